// The engine's settings readers fall back to their defaults when a host delivers a value that is
// not a number; those defaults must be the ones the processor's layout registers.

#include "EffectBlockSettings.h"
#include "IOMixer.h"
#include "ParameterDefault.h"
#include "PluginProcessor.h"
#include "tests/engine/ReverbParameters.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <type_traits>

namespace
{
// Every id the reader asks for gets an atomic of its own, so a resolved slot names its id.
struct RecordingLookup
{
    std::map<std::string, std::atomic<float>, std::less<>> values;

    std::function<const std::atomic<float>*(std::string_view)> lookup()
    {
        return [this](std::string_view id) { return &values.try_emplace(std::string(id), 0.0f).first->second; };
    }
};

// The default the reader holds for a slot: the slots are the only pointers in the parameters
// record, so the record is read as a run of slots and searched for the slot's pointer.
template <typename Record>
float slotDefault(const Record& record, const std::atomic<float>* value)
{
    static_assert(std::is_trivially_copyable_v<Record>);
    const auto* bytes = reinterpret_cast<const unsigned char*>(&record);
    for (std::size_t at = 0; at + sizeof(q5::ResolvedParameter) <= sizeof(Record); at += alignof(q5::ResolvedParameter))
    {
        q5::ResolvedParameter slot;
        std::memcpy(&slot, bytes + at, sizeof slot);
        if (slot.value == value)
            return slot.defaultValue;
    }
    ADD_FAILURE() << "no slot holds the parameter";
    return 0.0f;
}

class EngineDefaultsTest : public ::testing::Test
{
protected:
    QUORINZQVQ5Plugin plugin;

    // The reader's default against the layout's: equal, or for a float on its grid within half
    // a step (the layout puts an off-grid default on its nearest step).
    void expectLayoutDefault(const std::string& id, float readerDefault)
    {
        auto* p = plugin.parameters.getParameter(id);
        ASSERT_NE(p, nullptr) << id;
        const float tolerance =
            dynamic_cast<juce::AudioParameterFloat*>(p) != nullptr ? p->getNormalisableRange().interval / 2 : 0.0f;
        EXPECT_NEAR(readerDefault, defaultPlainValue(*p), tolerance) << id;
    }
};
} // namespace

TEST_F(EngineDefaultsTest, EveryEffectBlockDefaultOfTheReaderIsTheLayoutDefault)
{
    for (const bool isPost : { false, true })
    {
        const char* prefix = isPost ? "post" : "pre";
        RecordingLookup recording;
        const auto parameters = q5::resolveEffectBlockParameters(recording.lookup(), prefix, isPost);
        EXPECT_EQ(recording.values.size(), isPost ? 85u : 71u);
        for (const auto& [id, value] : recording.values)
            expectLayoutDefault(id, slotDefault(parameters, &value));
    }
}

TEST_F(EngineDefaultsTest, MixerDefaultsOfTheReaderAreTheLayoutDefaults)
{
    for (const std::string prefix : { "in", "out" })
    {
        RecordingLookup recording;
        const auto parameters = q5::resolveIOMixerParameters(recording.lookup(), prefix);
        for (std::size_t n = 0; n < 2; ++n)
        {
            const std::string channel = n == 0 ? "1" : "2";
            expectLayoutDefault(prefix + "_lvl" + channel, parameters.level[n].defaultValue);
            expectLayoutDefault(prefix + "_pan" + channel, parameters.pan[n].defaultValue);
            expectLayoutDefault(prefix + "_phase" + channel, parameters.phase[n].defaultValue);
        }
    }
}

// The engine tests' stand-in for the reverb parameters must carry the layout's ranges and
// defaults, or those tests would drive the encoder with values the processor never holds.
TEST_F(EngineDefaultsTest, TheEngineTestsReverbParametersAreTheLayouts)
{
    const ReverbParameters standIn(6);
    for (const auto& r : standIn.all())
    {
        auto* p = plugin.parameters.getParameter(r.id);
        ASSERT_NE(p, nullptr) << r.id;
        EXPECT_EQ(p->getNormalisableRange().start, r.low) << r.id;
        EXPECT_EQ(p->getNormalisableRange().end, r.high) << r.id;
        if (r.id != "rev_algorithm") // the stand-in starts at the algorithm it is made for
            expectLayoutDefault(r.id, r.initial);
    }
}
