/*
 * Prepares the audio chain and runs each host block through it. processBlock meters the input,
 * handles bypass, reads the parameters, rebuilds the reverb program if programDirty is set, then
 * sends the audio on in pieces. A rebuild that cannot finish sets programDirty again, so a later
 * block retries. prepareToPlay has to run first, since the converter, the engine and the bypass
 * delay get their sizes there.
 */
#include "ChoiceLists.h"
#include "PluginProcessor.h"
#include "ProgramEncoder.h"
#include "ProgramCompiler.h"
#include "ReverbTail.h"
#include "Rounding.h"
#include "TempoSync.h"

#include <cmath>

void QUORINZQVQ5Plugin::prepareToPlay(double sampleRate, int maximumExpectedSamplesPerBlock)
{
    const int inputs = getTotalNumInputChannels();
    rateConverter.prepare(sampleRate, maximumExpectedSamplesPerBlock, inputs);
    // The engine's block size and the latency below are read from the converter, so it must be
    // prepared before both.
    engine.prepare(rateConverter.engineMaxBlock(), inputs);
    const int latency = rateConverter.latencySamples();
    if (latency != getLatencySamples())
        setLatencySamples(latency);
    // Bypassed audio gets the same delay that is reported to the host.
    bypassDelay.prepare(getTotalNumOutputChannels(), latency);
    analogStage.setSampleRate(sampleRate);
    analogWasOn = false;
    tailSeconds.store(reverbTailSeconds(parameterTable, syncWords), std::memory_order_relaxed);
    // Together with firstBlock, this makes the next active block rebuild the program and hand it
    // over at once instead of as an update.
    programDirty.exchange(true);
    firstBlock = true;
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
    // Without a play head, position or tempo, or with a tempo outside 1 to 1000 (NaN fails both
    // comparisons), hostBpm keeps its last accepted value.
    if (auto* head = getPlayHead())
        if (const auto position = head->getPosition())
            if (const auto bpm = position->getBpm(); bpm.hasValue() && *bpm > 1.0 && *bpm < 1000.0)
                hostBpm = *bpm;
    hostTempoBpm.store((float)hostBpm, std::memory_order_relaxed);
}

void QUORINZQVQ5Plugin::updateSyncWords()
{
    const std::atomic<float>* sync[2] = { monoRev1SyncValue, monoRev2SyncValue };
    const std::atomic<float>* division[2] = { monoRev1DivValue, monoRev2DivValue };
    for (int k = 0; k < 2; ++k)
    {
        // -1 stands for sync switched off. Only a changed value marks the program dirty, so a
        // steady tempo causes no rebuild.
        int w = -1;
        if (q5::readFinite(sync[k], 0.0f) >= 0.5f)
            w = syncDivisionToWords((int)q5::roundHalfAway(q5::readFinite(division[k], 7.0f)), hostBpm).words;
        if (w != syncWords[k])
        {
            syncWords[k] = w;
            programDirty.exchange(true);
        }
    }
}

// Called with programDirty already cleared, so both early returns must set it again or the change
// would be lost. The effect blocks and mixers are set before the lock is tried, so they take
// effect even when the program has to wait.
void QUORINZQVQ5Plugin::rebuildProgram()
{
    engine.preBlock.setType(q5::readEffectType(preParameters));
    engine.postBlock.setType(q5::readEffectType(postParameters));
    q5::readEffectBlockSettings(engine.preBlock, preParameters);
    q5::readEffectBlockSettings(engine.postBlock, postParameters);
    engine.inMixer.setSettings(q5::readIOMixerSettings(inParameters));
    auto outSettings = q5::readIOMixerSettings(outParameters);
    outSettings.isOutput = true;
    engine.outMixer.setSettings(outSettings);

    // Tries the lock rather than waiting for it, so the audio callback is not held up.
    if (!tryTakeProgramLock())
    {
        programDirty.exchange(true);
        return;
    }
    // A waiting program becomes the base that the current parameters are encoded onto; the
    // exchange makes sure it is taken once.
    if (pendingProgramWaiting.exchange(false))
        baseProgram = pendingProgram;
    const bool reset = resetRequest.exchange(false);
    const auto program = q5::ProgramEncoder::encode(parameterTable, baseProgram, syncWords[0], syncWords[1]);
    // A load may have begun since processBlock tested the counter, so the freshly encoded program
    // is dropped and the rebuild left for later.
    if (loadCounter.load() != 0)
    {
        programDirty.exchange(true);
        releaseProgramLock();
        return;
    }
    const int preset = (int)q5::roundHalfAway(q5::readFinite(presetIndexValue, 0.0f));
    q5::CompiledProgram compiled{};
    const int result = q5::ProgramCompiler::compileWithFallback(program, preset, compiled);
    // The first block wins over a reset request: Immediate, then ForceFade on reset, otherwise
    // Update.
    engine.reverb.handOver(compiled, firstBlock ? q5::HandOverMode::Immediate
                                                : (reset ? q5::HandOverMode::ForceFade : q5::HandOverMode::Update));
    firstBlock = false;
    currentProgram = program;
    compileResult.store(result, std::memory_order_relaxed);
    tailSeconds.store(reverbTailSeconds(parameterTable, syncWords), std::memory_order_relaxed);
    releaseProgramLock();
}

// Works in place on at most one prepared block. The clean-up test is a negated <= because
// comparisons with NaN are false; a plain > would let NaN through.
void QUORINZQVQ5Plugin::processPiece(float* const* channels, int numChannels, int numSamples, bool analogOn)
{
    // A sample that is not a number, or absurdly loud, would latch in the DC blockers and the
    // resampler history: it costs only itself.
    for (int c = 0; c < numChannels; ++c)
        for (int i = 0; i < numSamples; ++i)
            if (!(std::fabs(channels[c][i]) <= 1.0e6f))
                channels[c][i] = 0.0f;

    const int stereo = std::min(numChannels, 2);
    // The analog stage was given the host sample rate, so its two halves sit outside the rate
    // conversion.
    if (analogOn)
        analogStage.processInput(channels, stereo, numSamples);
    // The engine may run on a different number of samples than the host passed, so count is
    // carried through to toHost.
    const int count = rateConverter.toEngine(channels, numChannels, numSamples);
    engine.process(rateConverter.engineChannels(), rateConverter.numChannels(), count);
    rateConverter.toHost(channels, numChannels, numSamples, count);
    if (analogOn)
        analogStage.processOutput(channels, stereo, numSamples);
}

void QUORINZQVQ5Plugin::processBlock(juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    juce::ScopedNoDenormals noDenormals;
    const int inputs = getTotalNumInputChannels();
    const int numChannels = buffer.getNumChannels();
    const int numSamples = buffer.getNumSamples();
    // Output channels without a matching input may hold leftover data from the host.
    for (int c = inputs; c < getTotalNumOutputChannels(); ++c)
        buffer.clear(c, 0, numSamples);

    const float gain = q5::readFinite(inputGainValue, 100.0f) * 0.01f;
    for (int c = 0; c < std::min(inputs, 2); ++c)
    {
        // The peak is taken after the input gain and before bypass, so it also moves while
        // bypassed: a magnitude of 0.8 at gain 50 gives 0.4. It is only ever raised here.
        const float v = buffer.getMagnitude(c, 0, numSamples) * gain;
        if (v > inputPeak[c].load())
            inputPeak[c].store(v);
    }

    const bool bypassed = q5::readFinite(bypassValue, 0.0f) >= 0.5f;
    // Runs on every block, not just bypassed ones, so the delay also sees the input while the
    // effect is active.
    bypassDelay.process(buffer.getArrayOfWritePointers(), numChannels, numSamples, bypassed);
    // Leaves before the dirty flag is looked at, so changes made during bypass are picked up by
    // the first active block.
    if (bypassed)
        return;

    engine.inputGain = q5::readFinite(inputGainValue, 100.0f) / 100.0f;
    engine.dryGain = q5::readFinite(dryLevelValue, 100.0f) / 100.0f;
    engine.effectGain = q5::readFinite(effectLevelValue, 100.0f) / 100.0f;
    readHostTempo();
    updateSyncWords();
    // The counter is tested first: during a load the short circuit leaves programDirty set. Sync
    // words are updated above so that a tempo change reaches this same block.
    if (loadCounter.load() == 0 && programDirty.exchange(false))
        rebuildProgram();

    const bool analogOn = q5::readFinite(analogValue, 0.0f) >= 0.5f;
    // Resets only on the step from off to on, so old filter state is not heard when the stage
    // comes back.
    if (analogOn && !analogWasOn)
        analogStage.reset();
    analogWasOn = analogOn;

    // A host block larger than prepared runs in pieces of the prepared size: nothing grows here.
    const int piece = std::max(rateConverter.maxHostBlock(), 1);
    float* pointers[2] = {};
    const int channels = std::min(numChannels, 2);
    // With a prepared size of 512, a block of 1200 runs as 512, 512 and 176. The minimum step of 1
    // keeps this loop moving even if the prepared size is 0.
    for (int start = 0; start < numSamples; start += piece)
    {
        for (int c = 0; c < channels; ++c)
            pointers[c] = buffer.getWritePointer(c, start);
        processPiece(pointers, channels, std::min(piece, numSamples - start), analogOn);
    }
}
