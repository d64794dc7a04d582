#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <map>
#include <memory>
#include <vector>

// One instance of a VST3 module, created through JUCE's VST3 hosting as any host would create it.
//
// A VST3 host sees numeric parameter ids and normalised values only. The module is a JUCE plug-in
// whose state lists every parameter by its string id with its plain value, and whose VST3 ids are
// the (sign-cleared) hashes of those string ids; this class uses both to offer string ids and
// plain values.
class HostedModule
{
public:
    HostedModule(const juce::String& bundlePath, double sampleRate, int blockSize);

    juce::AudioPluginInstance& plugin() { return *instance; }

    struct Parameter
    {
        juce::AudioProcessorParameter* parameter;
        juce::String id;
    };

    // Host order; a parameter the state does not name gets "vst3:" + its numeric id.
    const std::vector<Parameter>& parameters() const { return parameterList; }
    // Throws badInput for an id the module does not have.
    juce::AudioProcessorParameter& parameter(const juce::String& id) const;

    // Plain values by string id, as the module's own state holds them.
    std::map<juce::String, double> plainValues();

    // Sets a parameter as host automation would, from a plain value in the parameter's own range,
    // and checks that the module took it. Returns the plain value the module holds (the nearest
    // legal value). Throws badInput for an unknown id or a value outside the range.
    double setPlainValue(const juce::String& id, double plainValue);

    juce::MemoryBlock saveState();
    void loadState(const juce::MemoryBlock& state);

    // A module may apply a change later on its own message thread (a preset chosen through a
    // parameter, for one): wait until its state has stopped changing.
    void waitUntilSettled();

private:
    struct Conversion
    {
        float normalised;
        double plain;
    };
    Conversion normalisedFor(const juce::String& id, double plainValue);
    HostedModule& converter();

    juce::String bundlePath;
    double sampleRate;
    int blockSize;
    juce::AudioPluginFormatManager formats;
    std::unique_ptr<juce::AudioPluginInstance> instance;
    std::vector<Parameter> parameterList;
    // A private second instance whose parameters can be moved freely to convert plain values.
    std::unique_ptr<HostedModule> scratch;
};

// Prepares the module and runs the message loop until its latency report has arrived: a VST3
// module announces it through a restart request after it is activated.
void prepareModule(juce::AudioPluginInstance& plugin, double sampleRate, int blockSize);

juce::MemoryBlock readStateFile(const juce::File& file);
void writeStateFile(const juce::File& file, const juce::MemoryBlock& state);
