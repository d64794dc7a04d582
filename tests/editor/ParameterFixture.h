/*
 * Gives control tests a small processor to bind to and a way to see what a control sends. The
 * processor's work is all in its parameter tree; the audio, program and state methods are stubs. A
 * counter made on a processor listens to its parameters from then on, so a test makes it just
 * before the action it wants to measure.
 */
#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <atomic>

// A processor with one parameter of each kind the kit binds to, fast to build.
struct FixtureProcessor : juce::AudioProcessor
{
    // layout() is static because it runs while parameters is still being built, and the null
    // pointer means that no undo manager records the changes.
    FixtureProcessor() : parameters(*this, nullptr, "PARAMETERS", layout()) {}

    static juce::AudioProcessorValueTreeState::ParameterLayout layout()
    {
        juce::AudioProcessorValueTreeState::ParameterLayout l;
        // The default 33.33 lies between two steps of the 0.1 grid.
        l.add(std::make_unique<juce::AudioParameterFloat>(juce::ParameterID{ "level", 1 }, "Level",
                                                          juce::NormalisableRange<float>(0.0f, 100.0f, 0.1f), 33.33f));
        l.add(std::make_unique<juce::AudioParameterFloat>(juce::ParameterID{ "mix", 1 }, "Mix",
                                                          juce::NormalisableRange<float>(0.0f, 1.0f), 0.0f));
        l.add(std::make_unique<juce::AudioParameterChoice>(
            juce::ParameterID{ "type", 1 }, "Type", juce::StringArray{ "t0", "t1", "t2", "t3", "t4", "t5", "t6", "t7" },
            3));
        l.add(std::make_unique<juce::AudioParameterBool>(juce::ParameterID{ "phase", 1 }, "Phase", false));
        return l;
    }

    const juce::String getName() const override { return "fixture"; }
    void prepareToPlay(double, int) override {}
    void releaseResources() override {}
    void processBlock(juce::AudioBuffer<float>&, juce::MidiBuffer&) override {}
    juce::AudioProcessorEditor* createEditor() override { return nullptr; }
    bool hasEditor() const override { return false; }
    bool acceptsMidi() const override { return false; }
    bool producesMidi() const override { return false; }
    double getTailLengthSeconds() const override { return 0.0; }
    int getNumPrograms() override { return 1; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram(int) override {}
    const juce::String getProgramName(int) override { return {}; }
    void changeProgramName(int, const juce::String&) override {}
    void getStateInformation(juce::MemoryBlock&) override {}
    void setStateInformation(const void*, int) override {}

    juce::AudioProcessorValueTreeState parameters;
};

// Counts what a control sends to the host: gesture begins and ends and value changes.
struct GestureCounter : juce::AudioProcessorParameter::Listener
{
    explicit GestureCounter(juce::AudioProcessor& processor)
    {
        for (auto* p : processor.getParameters())
        {
            p->addListener(this);
            watched.add(p);
        }
    }
    // The parameters keep plain pointers to this listener, so it has to leave them before it goes.
    // The processor must therefore outlive the counter.
    ~GestureCounter() override
    {
        for (auto* p : watched)
            p->removeListener(this);
    }

    void parameterValueChanged(int, float) override { ++changes; }
    void parameterGestureChanged(int, bool starting) override { ++(starting ? begins : ends); }

    juce::Array<juce::AudioProcessorParameter*> watched;
    // Atomic because JUCE calls the listener on whichever thread changes the parameter.
    std::atomic<int> begins{ 0 }, ends{ 0 }, changes{ 0 };
};
