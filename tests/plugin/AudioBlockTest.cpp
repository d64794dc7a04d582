/*
 * Drives the whole plugin block by block, as a host would, and checks what comes out along with
 * the state left behind. The fixture supplies a fresh plugin per test and a sine that runs on
 * across blocks, so input and output can be compared sample by sample once the latency is taken
 * off. The tests cover latency reports, bypass, meters, tempo sync, tail length, bad input and the
 * handover between programs. Those on rebuilding put -1 into compileResult, since a block that
 * builds a program overwrites it.
 */
#include "PluginProcessor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
class AudioBlockTest : public ::testing::Test
{
protected:
    QUORINZQVQ5Plugin plugin;
    juce::MidiBuffer midi;

    // Channels differ by one radian in phase, so swapped channels would show up. The offset shifts
    // the start, which lets one block continue where another ended.
    static juce::AudioBuffer<float> sine(int channels, int samples, float amplitude, int offset = 0)
    {
        juce::AudioBuffer<float> buffer(channels, samples);
        for (int c = 0; c < channels; ++c)
            for (int i = 0; i < samples; ++i)
                buffer.setSample(c, i, amplitude * std::sin(0.05f * (float)(i + offset) + (float)c));
        return buffer;
    }

    // Advanced by runSine alone and kept between its calls, so a second run joins the first
    // without a jump. Direct calls of sine leave it as it is.
    int sinePosition = 0;

    // Runs the next `total` samples of one continuous sine through in blocks and returns the output.
    juce::AudioBuffer<float> runSine(int total, int block, float amplitude)
    {
        juce::AudioBuffer<float> out(2, total);
        for (int start = 0; start < total; start += block)
        {
            const int n = std::min(block, total - start);
            auto buffer = sine(2, n, amplitude, sinePosition);
            sinePosition += n;
            // The block is processed in place, so the buffer holds input before this call and
            // output after it.
            plugin.processBlock(buffer, midi);
            for (int c = 0; c < 2; ++c)
                out.copyFrom(c, start, buffer, c, 0, n);
        }
        return out;
    }

    void set(const char* id, float plain) { plugin.setParameterPlain(id, plain); }
};

// Counts only the notices that carry the latency flag; other changes the processor reports leave
// the count alone.
struct LatencyCounter : juce::AudioProcessorListener
{
    int changes = 0;
    void audioProcessorParameterChanged(juce::AudioProcessor*, int, float) override {}
    void audioProcessorChanged(juce::AudioProcessor*, const ChangeDetails& details) override
    {
        changes += details.latencyChanged ? 1 : 0;
    }
};
} // namespace

TEST_F(AudioBlockTest, ReportsTheRoundTripDelayAndNotifiesOnlyOnChange)
{
    LatencyCounter counter;
    plugin.addListener(&counter);
    // 40000 Hz stands out: 264 samples are 6.6 ms, while 267 samples at 48000 Hz are about 5.56
    // ms. The expected latency therefore can't be scaled from one rate to the next.
    const std::pair<double, int> rates[] = { { 44100.0, 245 }, { 48000.0, 267 },   { 88200.0, 490 },
                                             { 96000.0, 534 }, { 192000.0, 1066 }, { 40000.0, 264 } };
    int expectedChanges = 0;
    for (const auto& [rate, latency] : rates)
    {
        plugin.prepareToPlay(rate, 512);
        EXPECT_EQ(plugin.getLatencySamples(), latency) << rate;
        // Neighbouring entries differ in latency, so each new rate must add exactly one notice.
        // Preparing again with another block size must add none.
        EXPECT_EQ(counter.changes, ++expectedChanges);
        plugin.prepareToPlay(rate, 256);
        EXPECT_EQ(counter.changes, expectedChanges) << "a second prepare at " << rate << " tells the host nothing new";
    }
    // The counter is a local that dies before the plugin does, so it has to be taken off the
    // listener list here.
    plugin.removeListener(&counter);
}

// The reported latency is the true round trip, rounded: an impulse through the dry path peaks
// there (its peak placed between samples by a parabola), and the bypass delays by as much.
TEST_F(AudioBlockTest, AnImpulsePeaksAtTheReportedLatencyAtEveryRate)
{
    set("effectLevel", 0.0f);
    for (const double rate : { 32000.0, 40000.0, 44100.0, 48000.0, 88200.0, 96000.0, 192000.0 })
    {
        SCOPED_TRACE(rate);
        plugin.prepareToPlay(rate, 256);
        const int latency = plugin.getLatencySamples();
        EXPECT_EQ(plugin.bypassDelay.delay(), latency);
        constexpr int at = 500;
        const int total = at + latency + 1000;
        juce::AudioBuffer<float> out(2, total);
        out.clear();
        out.setSample(0, at, 0.5f);
        out.setSample(1, at, -0.5f);
        for (int start = 0; start < total; start += 256)
        {
            const int n = std::min(256, total - start);
            // This buffer only refers to a slice of out, so the impulse is replaced by the
            // response in the same memory and no copying is needed.
            juce::AudioBuffer<float> block(out.getArrayOfWritePointers(), 2, start, n);
            plugin.processBlock(block, midi);
        }
        for (int c = 0; c < 2; ++c)
        {
            const float* y = out.getReadPointer(c);
            int peak = 0;
            for (int i = 1; i < total - 1; ++i)
                if (std::abs(y[i]) > std::abs(y[peak]))
                    peak = i;
            const double before = std::abs(y[peak - 1]), top = std::abs(y[peak]), after = std::abs(y[peak + 1]);
            // Vertex of the parabola through the three samples, relative to the middle one. With
            // 0.2, 0.5 and 0.4 it is 0.5 * -0.2 / -0.4 = 0.25, a quarter sample later.
            const double offset = 0.5 * (before - after) / (before - 2.0 * top + after);
            // Half a sample is the most that rounding to a whole latency can take away.
            EXPECT_NEAR(peak + offset - at, latency, 0.5) << "channel " << c;
        }
    }
}

TEST_F(AudioBlockTest, DryPathArrivesAtTheReportedLatencyAndMetersFollowTheInput)
{
    plugin.prepareToPlay(48000.0, 256);
    set("effectLevel", 0.0f);
    set("inputGain", 50.0f);
    const auto out = runSine(4096, 256, 0.8f);
    // The meter reads after the input gain: 0.8 at 50 percent gives 0.4.
    EXPECT_NEAR(plugin.inputPeak[0].load(), 0.4f, 2e-3f);
    const auto in = sine(2, 4096, 0.8f);
    const int latency = plugin.getLatencySamples();
    // The first 1000 samples are left out while the levels settle, and the upper bound keeps i +
    // latency inside the output.
    for (int i = 1000; i < 4096 - latency; ++i)
        ASSERT_NEAR(out.getSample(0, i + latency), 0.5f * in.getSample(0, i), 0.03f) << i;

    // A quieter block never lowers a peak the editor has not taken yet.
    auto quiet = sine(2, 256, 0.1f);
    plugin.processBlock(quiet, midi);
    // The exchange takes the peak and clears it in one step. The quiet block reached only about
    // 0.05, so 0.4 shows that the earlier peak was held.
    EXPECT_NEAR(plugin.inputPeak[0].exchange(0.0f), 0.4f, 2e-3f);
    EXPECT_EQ(plugin.inputPeak[0].load(), 0.0f);
}

TEST_F(AudioBlockTest, BypassDelaysByTheLatencyAndReadsNothingElse)
{
    plugin.prepareToPlay(48000.0, 128);
    set("bypass", 1.0f);
    set("mono_rev1Sync", 1.0f);
    const int latency = plugin.getLatencySamples();
    const auto out = runSine(1024, 128, 0.5f);
    const auto in = sine(2, 1024, 0.5f);
    for (int c = 0; c < 2; ++c)
    {
        // Exact comparison is possible because bypass hands the input on unchanged, after a delay
        // line that starts out silent.
        for (int i = 0; i < latency; ++i)
            ASSERT_EQ(out.getSample(c, i), 0.0f);
        for (int i = latency; i < 1024; ++i)
            ASSERT_EQ(out.getSample(c, i), in.getSample(c, i - latency)) << i;
    }
    EXPECT_GT(plugin.inputPeak[0].load(), 0.49f);
    EXPECT_EQ(plugin.syncWords[0], -1);        // a bypassed block reads no tempo
    EXPECT_EQ(plugin.compileResult.load(), 0); // and builds no program
}

TEST_F(AudioBlockTest, TempoSyncWordsRebuildOnlyWhenTheyChange)
{
    plugin.prepareToPlay(48000.0, 64);
    juce::AudioBuffer<float> buffer(2, 64);
    buffer.clear();
    // This block builds the initial program, so that the next build can only come from the sync
    // settings.
    plugin.processBlock(buffer, midi);
    set("mono_rev1Sync", 1.0f);
    set("mono_rev1Div", 7.0f);
    plugin.compileResult = -1;
    plugin.processBlock(buffer, midi);
    // An eighth at 120 bpm lasts 0.25 s, which is 10000 words at 40000 per second. The second
    // block has no sync switched on and stays at -1.
    EXPECT_EQ(plugin.syncWords[0], 10000); // 1/8 at 120 bpm
    EXPECT_EQ(plugin.syncWords[1], -1);
    EXPECT_NE(plugin.compileResult.load(), -1);
    plugin.compileResult = -1;
    plugin.processBlock(buffer, midi);
    EXPECT_EQ(plugin.compileResult.load(), -1);
    EXPECT_FALSE(plugin.programDirty.load());
}

TEST_F(AudioBlockTest, FirstBlockInstallsAtOnceAndALoadFadesOver)
{
    plugin.prepareToPlay(48000.0, 64);
    juce::AudioBuffer<float> buffer(2, 64);
    buffer.clear();
    plugin.processBlock(buffer, midi);
    EXPECT_FALSE(plugin.firstBlock);
    EXPECT_EQ(plugin.engine.reverb.state(), q5::ReverbEngine::State::Running);
    EXPECT_FALSE(plugin.resetRequest.load()); // the first rebuild consumed the request of the construction

    // The new program may not start at once, as another one is running. After a single block of 64
    // samples the engine is still fading out.
    plugin.loadFactoryPresetAt(10);
    buffer.clear();
    plugin.processBlock(buffer, midi);
    EXPECT_EQ(plugin.engine.reverb.state(), q5::ReverbEngine::State::FadingOut);
}

TEST_F(AudioBlockTest, ABusyLockKeepsTheProgramDirtyWithoutWaiting)
{
    plugin.prepareToPlay(48000.0, 64);
    juce::AudioBuffer<float> buffer(2, 64);
    buffer.clear();
    plugin.processBlock(buffer, midi);

    // The test holds the lock itself, in the place of another thread. If processBlock waited for
    // it, this call would never return, because nobody else could release it.
    ASSERT_TRUE(plugin.tryTakeProgramLock());
    set("pre_algo", 2.0f);
    plugin.compileResult = -1;
    plugin.processBlock(buffer, midi);
    EXPECT_TRUE(plugin.programDirty.load());
    EXPECT_EQ(plugin.compileResult.load(), -1);
    EXPECT_EQ(plugin.engine.preBlock.type(), 2); // the settings took effect all the same
    plugin.releaseProgramLock();

    plugin.processBlock(buffer, midi);
    EXPECT_FALSE(plugin.programDirty.load());
    EXPECT_NE(plugin.compileResult.load(), -1);
}

TEST_F(AudioBlockTest, NoRebuildWhileALoadRuns)
{
    plugin.prepareToPlay(48000.0, 64);
    juce::AudioBuffer<float> buffer(2, 64);
    buffer.clear();
    // A raised counter stands for a load in progress. The block must leave the program dirty and
    // the first-block state untouched until the counter is back at zero.
    ++plugin.loadCounter;
    plugin.processBlock(buffer, midi);
    EXPECT_TRUE(plugin.programDirty.load());
    EXPECT_TRUE(plugin.firstBlock);
    --plugin.loadCounter;
    plugin.processBlock(buffer, midi);
    EXPECT_FALSE(plugin.firstBlock);
}

TEST_F(AudioBlockTest, TailCoversTheCurrentProgram)
{
    plugin.resetToInit(); // Hall, index 20: 2.0 s, longest tap 2700 words
    plugin.prepareToPlay(48000.0, 64);
    EXPECT_NEAR(plugin.getTailLengthSeconds(), 2.0 + 2700 / 40000.0, 1e-9);
    set("rev_algorithm", 2.0f); // Room reads the fine scale: 0.8 s
    // The tail follows the program in use, so a block has to run after each change before the new
    // length can be read.
    juce::AudioBuffer<float> buffer(2, 64);
    buffer.clear();
    plugin.processBlock(buffer, midi);
    EXPECT_NEAR(plugin.getTailLengthSeconds(), 0.8 + 2700 / 40000.0, 1e-9);
    set("rev_algorithm", 0.0f);
    plugin.processBlock(buffer, midi);
    EXPECT_EQ(plugin.getTailLengthSeconds(), 0.0);
    set("rev_algorithm", 6.0f);
    set("mono_rev1", 4.0f);
    set("d1_time", 20000.0f);
    set("d1_fb", 100.0f);
    plugin.processBlock(buffer, midi);
    // Full feedback gives an echo that never dies away, so the tail is reported as 60 seconds
    // instead of growing without end.
    EXPECT_EQ(plugin.getTailLengthSeconds(), 60.0);
}

TEST_F(AudioBlockTest, HostBlocksLargerThanPreparedRunInPieces)
{
    plugin.prepareToPlay(48000.0, 64);
    set("effectLevel", 0.0f);
    // Each host block of 1000 samples is far above the prepared 64, as 15 full pieces and a rest
    // of 40. A lost or repeated sample at a seam would break the comparison.
    const auto out = runSine(3000, 1000, 0.5f);
    const auto in = sine(2, 3000, 0.5f);
    const int latency = plugin.getLatencySamples();
    for (int i = 500; i < 3000 - latency; ++i)
        ASSERT_NEAR(out.getSample(1, i + latency), in.getSample(1, i), 0.03f) << i;
}

// A bad sample from the host costs only itself: the output equals that of the same input with a
// silent sample in its place, with "analog" off and on.
TEST_F(AudioBlockTest, HostileSamplesCostOnlyThemselves)
{
    for (float analog : { 0.0f, 1.0f })
    {
        const float hostile[] = { std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                                  1.0e7f, -1.0e7f };
        for (float bad : hostile)
        {
            // Fresh plugins for every case, so nothing left over from one bad value can reach the
            // next.
            QUORINZQVQ5Plugin a, b;
            for (auto* p : { &a, &b })
            {
                p->setParameterPlain("analog", analog);
                p->prepareToPlay(48000.0, 256);
            }
            auto withBad = sine(2, 256, 0.5f);
            auto withSilence = withBad;
            withBad.setSample(0, 100, bad);
            withSilence.setSample(0, 100, 0.0f);
            a.processBlock(withBad, midi);
            b.processBlock(withSilence, midi);
            // Four clean blocks follow, because a value that got into a filter or a feedback path
            // would only show later.
            for (int block = 0; block < 4; ++block)
            {
                auto x = sine(2, 256, 0.5f, 256 * (block + 1));
                auto y = x;
                a.processBlock(x, midi);
                b.processBlock(y, midi);
                for (int i = 0; i < 256; ++i)
                    ASSERT_EQ(x.getSample(0, i), y.getSample(0, i)) << bad << " analog " << analog;
            }
            // Both buffers still hold the output of the first block, the one with the bad sample.
            for (int i = 0; i < 256; ++i)
                ASSERT_EQ(withBad.getSample(0, i), withSilence.getSample(0, i));
        }
    }
}

// A complete program change mid-stream fades the old program out before the new one starts: up to
// the end of that fade the wet output never jumps by more than the old program's steady output moves
// from one sample to the next. A switch without the fade would jump by about the output's amplitude.
TEST_F(AudioBlockTest, AProgramChangeMidStreamFadesWithoutAClick)
{
    plugin.resetToInit();
    set("dryLevel", 0.0f);
    plugin.prepareToPlay(48000.0, 128);
    // Starts at from + 1, since each step looks back one sample and must stay inside the range.
    auto largestStep = [](const juce::AudioBuffer<float>& b, int from, int to)
    {
        float largest = 0.0f;
        for (int c = 0; c < 2; ++c)
            for (int i = from + 1; i < to; ++i)
                largest = std::max(largest, std::fabs(b.getSample(c, i) - b.getSample(c, i - 1)));
        return largest;
    };
    float previousSteady = largestStep(runSine(8192, 128, 0.5f), 4096, 8192);
    for (float algorithm : { 3.0f, 2.0f, 0.0f, 1.0f })
    {
        set("rev_algorithm", algorithm);
        plugin.resetRequest = true; // as a preset load asks
        const auto out = runSine(8192, 128, 0.5f);
        const float steady = largestStep(out, 4096, 8192);
        // The fade takes 200 steps at 40000 Hz, or 240 samples at 48000 Hz. With the latency of
        // 267 its end is at sample 507.
        const int fadeOutEnd = plugin.getLatencySamples() + 200 * 48000 / 40000;
        // The small constant leaves room when the old program's steady step is close to zero,
        // where a factor alone would allow nothing.
        EXPECT_LE(largestStep(out, 0, fadeOutEnd), previousSteady * 1.5f + 1e-3f) << algorithm;
        previousSteady = steady;
    }
}
