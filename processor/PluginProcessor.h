#pragma once

#include "AnalogStage.h"
#include "EffectBlockSettings.h"
#include "EngineChain.h"
#include "HardwareProgram.h"
#include "IOMixer.h"
#include "LatencyDelay.h"
#include "ParameterTable.h"
#include "RateConverter.h"
#include "PresetManager.h"
#include "PresetTables.h"
#include "ReverbParameters.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <atomic>
#include <memory>

// The tempo every processed block publishes for the editor's tempo displays.
extern std::atomic<float> hostTempoBpm;

class QUORINZQVQ5Plugin : public juce::AudioProcessor,
                          public juce::AudioProcessorValueTreeState::Listener,
                          public juce::AsyncUpdater
{
public:
    QUORINZQVQ5Plugin();
    ~QUORINZQVQ5Plugin() override;

    const juce::String getName() const override;
    void prepareToPlay(double sampleRate, int maximumExpectedSamplesPerBlock) override;
    void releaseResources() override;
    void processBlock(juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi) override;
    double getTailLengthSeconds() const override;
    bool acceptsMidi() const override;
    bool producesMidi() const override;
    juce::AudioProcessorEditor* createEditor() override;
    bool hasEditor() const override;
    int getNumPrograms() override;
    int getCurrentProgram() override;
    void setCurrentProgram(int index) override;
    const juce::String getProgramName(int index) override;
    void changeProgramName(int index, const juce::String& name) override;
    void getStateInformation(juce::MemoryBlock& destination) override;
    void setStateInformation(const void* data, int sizeInBytes) override;
    bool isBusesLayoutSupported(const BusesLayout& layout) const override;
    // The host's bypass and "bypass" are one control.
    juce::AudioProcessorParameter* getBypassParameter() const override;

    void parameterChanged(const juce::String& parameterId, float newValue) override;
    void handleAsyncUpdate() override;

    // The 278 parameters in host order; the reverb value texts follow `algorithm`.
    static ParameterLayout createParameterLayout(const std::atomic<int>& algorithm);

    static bool isGlobalParameter(const juce::String& id);
    static bool isPresetParameter(const juce::AudioProcessorParameter& parameter);

    // Preset application, on the message thread.
    void setParameterPlain(const juce::String& id, float plainValue);
    void setRomTail(const juce::String& text);
    void loadFactoryPreset(const PresetRecord& record);
    void loadFactoryPresetAt(int index);
    bool applyBuiltInPreset(int builtInIndex);
    void saveUserPresetXml(juce::XmlElement& element);
    bool loadUserPresetXml(const juce::XmlElement& element);
    void resetToInit();
    std::vector<float> collectPresetValues() const;

    // Brackets a preset or state load: while one runs the audio block keeps its program, and
    // its end asks for a reset of the engine.
    class PresetLoadScope
    {
    public:
        explicit PresetLoadScope(QUORINZQVQ5Plugin& pluginIn) : plugin(pluginIn) { ++plugin.loadCounter; }
        ~PresetLoadScope()
        {
            plugin.resetRequest.exchange(true);
            --plugin.loadCounter;
        }
        PresetLoadScope(const PresetLoadScope&) = delete;
        PresetLoadScope& operator=(const PresetLoadScope&) = delete;

    private:
        QUORINZQVQ5Plugin& plugin;
    };

    // Parameter changes made inside are a load's, not the user choosing a preset.
    class PresetListenerMute
    {
    public:
        explicit PresetListenerMute(QUORINZQVQ5Plugin& pluginIn) : plugin(pluginIn)
        {
            plugin.suppressPresetListener.exchange(true);
        }
        ~PresetListenerMute() { plugin.suppressPresetListener.exchange(false); }
        PresetListenerMute(const PresetListenerMute&) = delete;
        PresetListenerMute& operator=(const PresetListenerMute&) = delete;

    private:
        QUORINZQVQ5Plugin& plugin;
    };

    // A state block above this size is refused without being read.
    static constexpr int maxStateBytes = 16 << 20;

    // The program lock: the audio thread tries once, the message thread until it is free.
    bool tryTakeProgramLock();
    void takeProgramLock();
    void releaseProgramLock();

    // This instance's "rev_algorithm" index, read by its value texts.
    std::atomic<int> currentReverbAlgorithm{ 1 };

    std::atomic<bool> suppressPresetListener{ false };
    std::atomic<int> pendingPresetIndex{ -1 };
    std::atomic<bool> programDirty{ true };
    std::atomic<int> loadCounter{ 0 };
    std::atomic<bool> resetRequest{ false };
    std::atomic<int> programLock{ 0 };
    q5::HardwareProgram pendingProgram;
    q5::HardwareProgram baseProgram;
    std::atomic<bool> pendingProgramWaiting{ true }; // pendingProgram is new: the audio thread takes it as its base
    q5::ParameterTable parameterTable;
    int syncWords[2]{ -1, -1 };
    bool firstBlock = true;
    q5::HardwareProgram currentProgram;
    std::atomic<int> compileResult{ 0 };
    std::atomic<float> inputPeak[2]{ 0.0f, 0.0f };

    juce::AudioProcessorValueTreeState parameters;

    std::atomic<float>* inputGainValue = nullptr;
    std::atomic<float>* dryLevelValue = nullptr;
    std::atomic<float>* effectLevelValue = nullptr;
    std::atomic<float>* bypassValue = nullptr;
    std::atomic<float>* presetIndexValue = nullptr;
    std::atomic<float>* monoRev1SyncValue = nullptr;
    std::atomic<float>* monoRev2SyncValue = nullptr;
    std::atomic<float>* monoRev1DivValue = nullptr;
    std::atomic<float>* monoRev2DivValue = nullptr;
    double hostBpm = 120.0;
    std::atomic<float>* analogValue = nullptr;
    q5::AnalogStage analogStage;
    bool analogWasOn = false;
    q5::RateConverter rateConverter;
    q5::EngineChain engine;
    // Effect and mixer parameters, resolved once so the audio thread never looks an id up.
    q5::EffectBlockParameters preParameters;
    q5::EffectBlockParameters postParameters;
    q5::IOMixerParameters inParameters;
    q5::IOMixerParameters outParameters;
    q5::LatencyDelay bypassDelay;
    // The tail of the current program, rewritten at each rebuild and read by the host.
    std::atomic<double> tailSeconds{ 0.0 };

    PresetTables presetTables;
    // Made in the constructor and never replaced. Its lock is held by the state save, the state
    // restore and the asynchronous preset load, which may run on different threads (a Linux host
    // calls the state from its own thread while JUCE runs the plug-in's messages on another):
    // they share the preset library and the state tree. Held at most for one restore or one load.
    std::unique_ptr<PresetManager> presetManager;

private:
    // The parsed program text becomes the base of the next rebuild.
    void setPendingProgram(const juce::String& boundedText);
    juce::StringArray listenedParameterIds() const;
    void readHostTempo();
    void updateSyncWords();
    void rebuildProgram();
    void processPiece(float* const* channels, int numChannels, int numSamples, bool analogOn);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(QUORINZQVQ5Plugin)
};
