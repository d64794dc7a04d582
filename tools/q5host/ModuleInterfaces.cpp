/*
 * Reaches past JUCE's wrapper to a module's own VST3 interfaces. Both public functions get the
 * component through JUCE's extension visitor, query it for the interface they need, and hold that
 * in a guard that releases it on return. A module without the interface yields -1 or an empty
 * list, not an error.
 */
#include "ModuleInterfaces.h"

#include <pluginterfaces/vst/ivstaudioprocessor.h>
#include <pluginterfaces/vst/ivstcomponent.h>
#include <pluginterfaces/vst/ivstunits.h>

namespace
{
using namespace Steinberg;

// Returns a borrowed pointer, which callers must not release. It stays null when the plugin does
// not present itself as a VST3 client.
Vst::IComponent* componentOf(juce::AudioPluginInstance& plugin)
{
    struct Visitor : juce::ExtensionsVisitor
    {
        Vst::IComponent* component = nullptr;
        void visitVST3Client(const VST3Client& client) override { component = client.getIComponentPtr(); }
    } visitor;
    plugin.getExtensions(visitor);
    return visitor.component;
}

// The module's interface I, released when this goes.
template <typename I>
struct Interface
{
    I* pointer = nullptr;
    explicit Interface(juce::AudioPluginInstance& plugin)
    {
        if (auto* component = componentOf(plugin);
            component != nullptr && component->queryInterface(I::iid, (void**)&pointer) != kResultOk)
            pointer = nullptr;
    }
    ~Interface()
    {
        if (pointer != nullptr)
            pointer->release();
    }
    Interface(const Interface&) = delete;
    Interface& operator=(const Interface&) = delete;
};

// Reads UTF-16 up to the terminating zero, so the buffer must hold one.
juce::String text(const Vst::String128 name)
{
    return juce::String(juce::CharPointer_UTF16((const juce::CharPointer_UTF16::CharType*)name));
}
} // namespace

double tailBeforeActivation(juce::AudioPluginInstance& plugin, double rate, int block)
{
    Interface<Vst::IAudioProcessor> processor(plugin);
    if (processor.pointer == nullptr)
        return -1.0;
    Vst::ProcessSetup setup{ Vst::kRealtime, Vst::kSample32, block, rate };
    // VST3 expects this call while the component is inactive. The tail comes back in samples and
    // is divided by the same rate: 24000 at 48000 Hz is 0.5 s. An infinite tail is also returned
    // as -1.
    processor.pointer->setupProcessing(setup);
    const auto samples = processor.pointer->getTailSamples();
    return samples == Vst::kInfiniteTail ? -1.0 : (double)samples / rate;
}

juce::StringArray programListNames(juce::AudioPluginInstance& plugin)
{
    juce::StringArray names;
    Interface<Vst::IUnitInfo> units(plugin);
    if (units.pointer == nullptr)
        return names;
    for (int32 list = 0; list < units.pointer->getProgramListCount(); ++list)
    {
        Vst::ProgramListInfo info{};
        if (units.pointer->getProgramListInfo(list, info) != kResultOk)
            continue;
        for (int32 program = 0; program < info.programCount; ++program)
        {
            Vst::String128 name{};
            // Names are looked up by the list's id, while the label shows its index. A failed
            // lookup keeps its entry, as in "0/3: (no name)".
            const bool named = units.pointer->getProgramName(info.id, program, name) == kResultOk;
            names.add(juce::String(list) + "/" + juce::String(program) + ": "
                      + (named ? text(name) : juce::String("(no name)")));
        }
    }
    return names;
}
