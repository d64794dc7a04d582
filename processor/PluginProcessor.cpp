/*
 * Sets up the processor and carries parameter changes to the program rebuild and the preset
 * loader. A change to a listened parameter marks the program dirty, while a change of
 * "presetIndex" is parked in an atomic and loaded later by the asynchronous update. The
 * constructor loads the first factory record before the preset manager exists, so that load must
 * not depend on the manager. A small spin lock guards the program copies shared between threads.
 */
#include "PluginProcessor.h"

#include "EffectParameters.h"
#include "ParameterDefault.h"
#include "ReverbTail.h"
#include "Rounding.h"

#include <cmath>
#include <thread>

std::atomic<float> hostTempoBpm{ 120.0f };

QUORINZQVQ5Plugin::QUORINZQVQ5Plugin()
    : juce::AudioProcessor(BusesProperties()
                               .withInput("Input", juce::AudioChannelSet::stereo(), true)
                               .withOutput("Output", juce::AudioChannelSet::stereo(), true)),
      parameters(*this, nullptr, "PARAMETERS", createParameterLayout(currentReverbAlgorithm))
{
    // The pointers stay valid as long as the parameter tree lives, so later reads need no lookup
    // by id. A misspelt id would give a null pointer here.
    inputGainValue = parameters.getRawParameterValue("inputGain");
    dryLevelValue = parameters.getRawParameterValue("dryLevel");
    effectLevelValue = parameters.getRawParameterValue("effectLevel");
    bypassValue = parameters.getRawParameterValue("bypass");
    presetIndexValue = parameters.getRawParameterValue("presetIndex");
    analogValue = parameters.getRawParameterValue("analog");
    monoRev1SyncValue = parameters.getRawParameterValue("mono_rev1Sync");
    monoRev1DivValue = parameters.getRawParameterValue("mono_rev1Div");
    monoRev2SyncValue = parameters.getRawParameterValue("mono_rev2Sync");
    monoRev2DivValue = parameters.getRawParameterValue("mono_rev2Div");

    const auto lookup = [this](std::string_view id) -> const std::atomic<float>*
    { return parameters.getRawParameterValue(juce::String(id.data(), id.size())); };
    preParameters = q5::resolveEffectBlockParameters(lookup, "pre", false);
    postParameters = q5::resolveEffectBlockParameters(lookup, "post", true);
    inParameters = q5::resolveIOMixerParameters(lookup, "in");
    outParameters = q5::resolveIOMixerParameters(lookup, "out");

    // Pairs each parameter's live value with its default; the table is sorted once, after the last
    // entry is in.
    for (auto* p : getParameters())
        if (auto* ranged = dynamic_cast<juce::RangedAudioParameter*>(p))
            parameterTable.push_back({ ranged->paramID.toRawUTF8(), parameters.getRawParameterValue(ranged->paramID),
                                       defaultPlainValue(*ranged) });
    q5::sortParameterTable(parameterTable);

    for (const auto& id : listenedParameterIds())
        parameters.addParameterListener(id, this);

    // Needs at least one factory record. The listeners are already attached, so a change of
    // "rev_algorithm" made by this load reaches currentReverbAlgorithm. The tail is computed
    // afterwards because it reads the loaded values.
    loadFactoryPreset(presetTables.factory.front());
    // A host may ask before the first prepareToPlay.
    tailSeconds.store(reverbTailSeconds(parameterTable, syncWords), std::memory_order_relaxed);
    parameters.state.setProperty("hwVersion", 1, nullptr);

    auto source = makeFactoryPresetSource(presetTables);
    source.applyBuiltIn = [this](int n) { return applyBuiltInPreset(n); };
    source.appendState = [this](juce::XmlElement& e) { saveUserPresetXml(e); };
    source.restoreFromXml = [this](const juce::XmlElement& e) { return loadUserPresetXml(e); };
    source.resetParameters = [this] { resetToInit(); };
    source.snapshotValues = [this] { return collectPresetValues(); };
    presetManager = std::make_unique<PresetManager>(makePresetStoreConfig(), std::move(source));

    // Selects the list entry that stands for the record loaded above.
    for (size_t i = 0; i < presetManager->entries.size(); ++i)
        if (presetManager->entries[i].builtInIndex == 0)
        {
            presetManager->select((int)i);
            break;
        }
}

QUORINZQVQ5Plugin::~QUORINZQVQ5Plugin()
{
    // Listeners go first: once they are removed, no parameter change can queue a new update after
    // the cancel below.
    for (const auto& id : listenedParameterIds())
        parameters.removeParameterListener(id, this);
    cancelPendingUpdate();
}

juce::StringArray QUORINZQVQ5Plugin::listenedParameterIds() const
{
    juce::StringArray ids{ "presetIndex" };
    ids.addArray(reverbParameterIds());
    ids.addArray(effectParameterIds("pre", false));
    ids.addArray(effectParameterIds("post", true));
    ids.addArray(mixerParameterIds("in"));
    ids.addArray(mixerParameterIds("out"));
    return ids;
}

const juce::String QUORINZQVQ5Plugin::getName() const { return "QUORIN ZQV-Q5"; }
double QUORINZQVQ5Plugin::getTailLengthSeconds() const { return tailSeconds.load(std::memory_order_relaxed); }
bool QUORINZQVQ5Plugin::acceptsMidi() const { return false; }
bool QUORINZQVQ5Plugin::producesMidi() const { return false; }
bool QUORINZQVQ5Plugin::hasEditor() const { return true; }
int QUORINZQVQ5Plugin::getNumPrograms() { return 1; }
int QUORINZQVQ5Plugin::getCurrentProgram() { return 0; }
void QUORINZQVQ5Plugin::setCurrentProgram(int) {}
// The host lists one program: the current preset.
const juce::String QUORINZQVQ5Plugin::getProgramName(int)
{
    const juce::ScopedLock lock(presetManager->lock);
    const auto name = presetManager->currentName;
    return name.isNotEmpty() ? name : juce::String("Init");
}
void QUORINZQVQ5Plugin::changeProgramName(int, const juce::String&) {}

juce::AudioProcessorParameter* QUORINZQVQ5Plugin::getBypassParameter() const
{
    return parameters.getParameter("bypass");
}

bool QUORINZQVQ5Plugin::tryTakeProgramLock()
{
    // A failed exchange overwrites expected, so each attempt starts from a fresh 0.
    int expected = 0;
    return programLock.compare_exchange_strong(expected, 1);
}

// Tries 21 times without pause, then yields between attempts. The lock is not recursive: a thread
// that already holds it would wait here forever.
void QUORINZQVQ5Plugin::takeProgramLock()
{
    if (tryTakeProgramLock())
        return;
    for (int i = 0; i < 20; ++i)
        if (tryTakeProgramLock())
            return;
    while (!tryTakeProgramLock())
        std::this_thread::yield();
}

// Does not check who holds the lock, so call it only after a successful take.
void QUORINZQVQ5Plugin::releaseProgramLock() { programLock.exchange(0); }

// May run on whichever thread changes the parameter, so it only touches atomics and queues an
// update. newValue is the plain value, not the normalised one.
void QUORINZQVQ5Plugin::parameterChanged(const juce::String& parameterId, float newValue)
{
    if (parameterId != "presetIndex")
    {
        if (parameterId == "rev_algorithm")
            currentReverbAlgorithm.exchange((int)q5::roundHalfAway(newValue));
        programDirty.exchange(true);
        return;
    }
    // The mute covers just the preset choice; other parameters changed during a load still mark
    // the program dirty above.
    if (suppressPresetListener.load())
        return;
    pendingPresetIndex.exchange((int)q5::roundHalfAway(newValue));
    triggerAsyncUpdate();
}

void QUORINZQVQ5Plugin::handleAsyncUpdate()
{
    // Taken before the index: a restore that ran meanwhile has dropped it.
    const juce::ScopedLock lock(presetManager->lock);
    // Taking the index also clears it. Several quick changes collapse into one load of the latest
    // index, and -1 means nothing is left to do.
    const int index = pendingPresetIndex.exchange(-1);
    if (index < 0)
        return;
    // "presetIndex" runs to 99 whatever the table's size; with 80 records, index 90 would load
    // record 79.
    const int last = (int)presetTables.factory.size() - 1;
    const int record = std::min(index, last);
    loadFactoryPreset(presetTables.factory[(size_t)record]);
    for (size_t i = 0; i < presetManager->entries.size(); ++i)
        if (presetManager->entries[i].builtInIndex == index)
        {
            presetManager->select((int)i);
            break;
        }
}

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter() { return new QUORINZQVQ5Plugin(); }
