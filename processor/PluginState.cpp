#include "PluginProcessor.h"
#include "ParameterDefault.h"
#include "ProgramTextBound.h"
#include "Rounding.h"
#include "XmlTextCheck.h"

#include <cmath>
#include <cstdlib>

// "QUORIN_Q5_DIAG" is read once per process, at the first save; later changes have no effect.
static bool diagnosticsEnabled()
{
    static const bool enabled = []
    {
        const char* value = std::getenv("QUORIN_Q5_DIAG");
        return value != nullptr && *value != 0;
    }();
    return enabled;
}

void QUORINZQVQ5Plugin::getStateInformation(juce::MemoryBlock& destination)
{
    const juce::ScopedLock lock(presetManager->lock);
    // Written on the copy: a host may save from a thread other than the message thread, where
    // JUCE flushes parameter values into the live tree, and the tree is not safe to share.
    auto copy = parameters.copyState();
    copy.setProperty("hwVersion", 1, nullptr);
    if (diagnosticsEnabled())
    {
        takeProgramLock();
        const auto program = currentProgram;
        releaseProgramLock();
        copy.setProperty("revBlocco", juce::String(q5::programText(program)), nullptr);
        copy.setProperty("revScelta", compileResult.load(std::memory_order_relaxed), nullptr);
    }
    presetManager->saveState(copy);
    if (auto xml = copy.createXml())
        copyXmlToBinary(*xml, destination);
}

// Every ranged parameter gets a "PARAM" child; a stored value that is not a finite number becomes
// the parameter's default, so nothing non-finite reaches the parameters.
static void completeParameterChildren(juce::ValueTree& tree, const juce::Array<juce::AudioProcessorParameter*>& list)
{
    for (auto* p : list)
    {
        const auto* ranged = dynamic_cast<const juce::RangedAudioParameter*>(p);
        if (ranged == nullptr)
            continue;
        const double defaultValue = defaultPlainValue(*ranged);
        auto child = tree.getChildWithProperty("id", ranged->paramID);
        if (!child.isValid())
        {
            juce::ValueTree param("PARAM");
            param.setProperty("id", ranged->paramID, nullptr);
            param.setProperty("value", defaultValue, nullptr);
            tree.appendChild(param, nullptr);
        }
        else if (!std::isfinite((double)child.getProperty("value")))
            child.setProperty("value", defaultValue, nullptr);
    }
}

// JUCE's binary state wrapper: a magic number, the text's length in bytes, the XML text. The
// block is checked before JUCE sees it: a host may hand over any size (JUCE's VST3 wrapper
// computes one from the stream's trailing block), and JUCE trusts the header's length, decodes
// UTF-8 unchecked and parses recursively. Anything outside the bounds is refused whole.
static std::unique_ptr<juce::XmlElement> readStateXml(const void* data, int sizeInBytes)
{
    constexpr juce::uint32 magic = 0x21324356;
    if (data == nullptr || sizeInBytes <= 8 || sizeInBytes > QUORINZQVQ5Plugin::maxStateBytes)
        return nullptr;
    const auto* bytes = static_cast<const char*>(data);
    const auto length = juce::ByteOrder::littleEndianInt(bytes + 4);
    if (juce::ByteOrder::littleEndianInt(bytes) != magic || length == 0 || length > (juce::uint32)sizeInBytes - 8)
        return nullptr;
    if (!isBoundedXml(bytes + 8, length))
        return nullptr;
    return juce::parseXML(juce::String::fromUTF8(bytes + 8, (int)length));
}

void QUORINZQVQ5Plugin::setStateInformation(const void* data, int sizeInBytes)
{
    const auto xml = readStateXml(data, sizeInBytes);
    if (xml == nullptr || !xml->getTagName().equalsIgnoreCase(parameters.state.getType().toString()))
        return;

    // Everything the tree needs is set before it replaces the live one (under JUCE's own lock),
    // for the same reason as in the save.
    auto tree = juce::ValueTree::fromXml(*xml);
    tree.removeProperty("revBlocco", nullptr);
    tree.removeProperty("revScelta", nullptr);
    const auto romTail = boundedProgramText(tree.getProperty("romTail").toString());
    tree.setProperty("romTail", romTail, nullptr);
    completeParameterChildren(tree, getParameters());

    const juce::ScopedLock lock(presetManager->lock);
    const PresetLoadScope load(*this);
    const PresetListenerMute mute(*this);
    pendingPresetIndex.exchange(-1);
    cancelPendingUpdate();

    parameters.replaceState(tree);
    setPendingProgram(romTail);
    presetManager->restoreState(parameters.state);

    const float algorithm = parameters.getRawParameterValue("rev_algorithm")->load();
    currentReverbAlgorithm.exchange(std::isfinite(algorithm) ? (int)q5::roundHalfAway(algorithm) : 1);

    programDirty.exchange(true);
}
