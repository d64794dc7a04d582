#include "ChoiceLists.h"
#include "PluginProcessor.h"
#include "TempoSync.h"

#include <cmath>

static float valueOr(const std::atomic<float>* value, float fallback) { return q5::readFinite(value, fallback); }

void QUORINZQVQ5Plugin::prepareToPlay(double, int)
{
    programDirty.exchange(true);
    firstBlock = true;
    analogWasOn = false;
}

void QUORINZQVQ5Plugin::releaseResources() {}

bool QUORINZQVQ5Plugin::isBusesLayoutSupported(const BusesLayout& layout) const
{
    const auto out = layout.getMainOutputChannelSet();
    const auto in = layout.getMainInputChannelSet();
    return (out == juce::AudioChannelSet::mono() || out == juce::AudioChannelSet::stereo()) && in == out;
}

void QUORINZQVQ5Plugin::readHostTempo()
{
    if (auto* head = getPlayHead())
        if (const auto position = head->getPosition())
            if (const auto bpm = position->getBpm(); bpm.hasValue() && *bpm > 1.0 && *bpm < 1000.0)
                hostBpm = *bpm;
    hostTempoBpm.store((float) hostBpm, std::memory_order_relaxed);
}

void QUORINZQVQ5Plugin::updateSyncWords()
{
    const std::atomic<float>* sync[2] = { monoRev1SyncValue, monoRev2SyncValue };
    const std::atomic<float>* division[2] = { monoRev1DivValue, monoRev2DivValue };
    for (int k = 0; k < 2; ++k)
    {
        int w = -1;
        if (valueOr(sync[k], 0.0f) >= 0.5f)
            w = syncDivisionToWords((int) std::lround(valueOr(division[k], 7.0f)), hostBpm).words;
        if (w != syncWords[k])
        {
            syncWords[k] = w;
            programDirty.exchange(true);
        }
    }
}

void QUORINZQVQ5Plugin::processBlock(juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    juce::ScopedNoDenormals noDenormals;
    const int inputs = getTotalNumInputChannels();
    const int numSamples = buffer.getNumSamples();
    for (int c = inputs; c < getTotalNumOutputChannels(); ++c)
        buffer.clear(c, 0, numSamples);

    const float gain = valueOr(inputGainValue, 100.0f) * 0.01f;
    for (int c = 0; c < std::min(inputs, 2); ++c)
    {
        const float v = buffer.getMagnitude(c, 0, numSamples) * gain;
        if (v > inputPeak[c].load())
            inputPeak[c].store(v);
    }

    if (valueOr(bypassValue, 0.0f) >= 0.5f)
        return;

    readHostTempo();
    updateSyncWords();
}
