/*
 * Checks that the curve drawn by the EQ plot is what the audio engine really does. For each set of
 * parameters the engine's own block answers an impulse, the spectrum of that answer is computed at
 * every plotted frequency, and the largest distance from the drawn curve must stay under 0.05 dB.
 * Both sides read the same processor's parameters, so those are set before either is evaluated.
 * Further tests cover the flat line, the titles, the choice of channel and the rounding of gains.
 */
#include "editor/editpanel/EqPlot.h"

#include "EffectBlock.h"
#include "EffectBlockSettings.h"
#include "PluginProcessor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

namespace
{
// One setting of the block. In this table type 3 is the stereo EQ, 4 the stereo exciter and 5 the
// mono exciter.
struct PlotCase
{
    const char* name;
    const char* prefix;
    int type;
    int channel; // shown channel, 0 or 1
    // The names lack the prefix, which the test puts in front: "pre" and "seqBassB1" give
    // "pre_seqBassB1".
    std::vector<std::pair<const char*, float>> values;
};

// The engine's own block, set from the same parameters, answers one impulse on the shown channel
// (or on channel 1 for the mono exciter, which sums its inputs).
std::vector<double> engineImpulseResponse(QUORINZQVQ5Plugin& processor, const PlotCase& c, int length)
{
    const bool isPost = std::string(c.prefix) == "post";
    // The id is copied into a std::string before the conversion, because a string_view need not
    // end in a zero.
    auto parameters = q5::resolveEffectBlockParameters(
        [&](std::string_view id) -> const std::atomic<float>*
        { return processor.parameters.getRawParameterValue(juce::String(std::string(id))); },
        c.prefix, isPost);
    // A separate block is used, so nothing the processor itself has played can colour the
    // response.
    q5::EffectBlock block;
    // The same rate is written into spectrumDb; the two must change together or the frequencies no
    // longer match.
    block.prepare(40000.0);
    block.setType(c.type);
    q5::readEffectBlockSettings(block, parameters);
    block.exciter.reset();

    // The mono exciter is fed through the first input whichever channel is shown.
    const int input = c.type == 5 ? 0 : c.channel;
    std::vector<double> response(static_cast<std::size_t>(length));
    for (int n = 0; n < length; ++n)
    {
        // The block overwrites its inputs with its outputs. The pair is therefore made anew for
        // every sample, otherwise the output would be fed back in.
        float x[2]{ 0.0f, 0.0f };
        x[input] = n == 0 ? 1.0f : 0.0f;
        if (c.type == 3)
            block.stereoEq.process(x[0], x[1]);
        else
            block.exciter.process(x[0], x[1]);
        response[static_cast<std::size_t>(n)] = x[input];
    }
    return response;
}

double spectrumDb(const std::vector<double>& response, double frequency)
{
    // The phase step per sample, in radians: 10000 Hz at a rate of 40000 gives a quarter turn.
    const double w = 2.0 * std::numbers::pi * frequency / 40000.0;
    std::complex<double> sum;
    // A Fourier sum at this one frequency, so it can be taken exactly where the plot has its
    // points and not only at the bins of a transform.
    for (std::size_t n = 0; n < response.size(); ++n)
        sum += response[n] * std::polar(1.0, -w * static_cast<double>(n));
    // An impulse passed unchanged sums to 1 and gives 0 dB.
    return 20.0 * std::log10(std::abs(sum));
}

class EqPlotAgainstEngine : public ::testing::TestWithParam<PlotCase>
{
};

TEST_P(EqPlotAgainstEngine, DrawnCurveIsTheEngineResponse)
{
    const auto& c = GetParam();
    QUORINZQVQ5Plugin processor;
    // The algorithm is set first and decides which of the following parameters the plot and the
    // block use.
    processor.setParameterPlain(juce::String(c.prefix) + "_algo", static_cast<float>(c.type));
    for (const auto& [id, value] : c.values)
        processor.setParameterPlain(juce::String(c.prefix) + "_" + id, value);

    EqPlot plot(processor.parameters, c.prefix);
    plot.channel = c.channel;
    const auto sections = plot.sections();
    // Two peaks for the mono exciter, one for the stereo EQ, none for the stereo exciter. With
    // another count the comparison below would say nothing useful, so the test stops here.
    ASSERT_EQ(sections.peaks.size(), c.type == 5 ? 2u : (c.type == 3 ? 1u : 0u));

    // 16384 samples are about 0.41 s. The response must have died away by then, since whatever is
    // cut off is missing from the spectrum.
    const auto response = engineImpulseResponse(processor, c, 16384);
    double worst = 0.0;
    // Keeps only the largest deviation, so a bad curve gives one failure and not one for each
    // point.
    for (int k = 0; k < eqPlotPoints; ++k)
    {
        const double f = eqPlotFrequency(k);
        const double drawn = eqResponseDb(sections, f);
        worst = std::max(worst, std::abs(drawn - spectrumDb(response, f)));
    }
    EXPECT_LT(worst, 0.05) << c.name;
    // Goes into the test report even when the check passes, so a slow growth towards the limit can
    // be seen.
    RecordProperty("worstDeviationDb", juce::String(worst, 9).toStdString());
}

// Some rows set a gain the shown curve must ignore: seqBassG1 and excBassG1 while channel 2 is
// shown, and excBassG2 for the mono exciter, which uses channel 1's settings. If the plot read the
// wrong channel, these gains of 12 dB would push the deviation far over the limit.
INSTANTIATE_TEST_SUITE_P(Settings, EqPlotAgainstEngine,
                         ::testing::Values(PlotCase{ "StereoEqBoostAndCut",
                                                     "pre",
                                                     3,
                                                     0,
                                                     { { "seqBassB1", 34 },
                                                       { "seqBassG1", 12 },
                                                       { "seqTrebB1", 54 },
                                                       { "seqTrebG1", -12 },
                                                       { "seqPeqB1", 40 },
                                                       { "seqPeqG1", 6 },
                                                       { "seqPeqQ1", 2 } } },
                                           PlotCase{ "StereoEqNarrowCutAtTheTop",
                                                     "post",
                                                     3,
                                                     0,
                                                     { { "seqPeqB1", 65 },
                                                       { "seqPeqG1", -12 },
                                                       { "seqPeqQ1", 7 },
                                                       { "seqBassB1", 4 },
                                                       { "seqBassG1", 7.5f },
                                                       { "seqTrebB1", 65 },
                                                       { "seqTrebG1", 3.3f } } },
                                           PlotCase{ "StereoEqChannel2",
                                                     "pre",
                                                     3,
                                                     1,
                                                     { { "seqBassG1", 12 },
                                                       { "seqPeqB2", 16 },
                                                       { "seqPeqG2", 9.9f },
                                                       { "seqPeqQ2", 0 },
                                                       { "seqBassB2", 10 },
                                                       { "seqBassG2", -6.1f },
                                                       { "seqTrebB2", 32 },
                                                       { "seqTrebG2", 12 } } },
                                           PlotCase{ "StereoExciterChannel2",
                                                     "post",
                                                     4,
                                                     1,
                                                     { { "excBassB2", 20 },
                                                       { "excBassG2", 8 },
                                                       { "excTrebB2", 60 },
                                                       { "excTrebG2", -4.4f },
                                                       { "excBassG1", -12 } } },
                                           PlotCase{ "MonoExciterTwoPeaks",
                                                     "post",
                                                     5,
                                                     1,
                                                     { { "excBassB1", 30 },
                                                       { "excBassG1", -3 },
                                                       { "excTrebB1", 50 },
                                                       { "excTrebG1", 5 },
                                                       { "excP1B", 30 },
                                                       { "excP1G", 9 },
                                                       { "excP1Q", 5 },
                                                       { "excP2B", 58 },
                                                       { "excP2G", -9 },
                                                       { "excP2Q", 1 },
                                                       { "excBassG2", 12 } } }),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(EqPlot, ZeroGainsDrawTheFlatLine)
{
    QUORINZQVQ5Plugin processor;
    // No gain is touched, so this also relies on the parameters starting at zero gain for all
    // three types.
    for (const int type : { 3, 4, 5 })
    {
        processor.setParameterPlain("pre_algo", static_cast<float>(type));
        EqPlot plot(processor.parameters, "pre");
        // The plot area is 326 by 138 with an offset of 7 on both axes, so the flat line lies at
        // 138 / 2 + 7 = 76 and runs from x = 7 to x = 333. The heights are compared exactly: zero
        // gain must give no ripple at all.
        const auto points = EqPlot::curvePoints(plot.sections(), 326.0f, 138.0f);
        ASSERT_EQ(points.size(), 201u);
        for (const auto& p : points)
            EXPECT_EQ(p.y, 138.0f / 2.0f + 7.0f);
        EXPECT_FLOAT_EQ(points.front().x, 7.0f);
        EXPECT_FLOAT_EQ(points.back().x, 326.0f + 7.0f);
        // The last of the 201 points is 20000 Hz, half the engine's sample rate of 40000.
        EXPECT_DOUBLE_EQ(eqPlotFrequency(200), 20000.0);
    }
}

TEST(EqPlot, ReadsTheShownChannelAndNamesIt)
{
    QUORINZQVQ5Plugin processor;
    // The same plot is kept through all the changes below, so it has to read the parameters on
    // every call and not just when it is built.
    EqPlot plot(processor.parameters, "post");
    // The channel counts from 0 and the title from 1, so 1 appears as CH2.
    plot.channel = 1;

    processor.setParameterPlain("post_algo", 3);
    processor.setParameterPlain("post_seqPeqG2", 6.0f);
    EXPECT_EQ(plot.title(), "STEREO EQ CH2");
    EXPECT_EQ(plot.sections().peaks.size(), 1u);
    // A boost must come out as a positive g.
    EXPECT_GT(plot.sections().peaks[0].g, 0.0);

    processor.setParameterPlain("post_algo", 4);
    processor.setParameterPlain("post_excLvl2", 12.5f);
    EXPECT_EQ(plot.title(), "EXCITER +12.5%");

    // The mono exciter has channel 1's settings only, whatever channel is shown.
    processor.setParameterPlain("post_algo", 5);
    // The title is not simply the number that was set: -3.0 shows as -3.1, whereas 12.5 above came
    // back unchanged.
    processor.setParameterPlain("post_excLvl1", -3.0f);
    EXPECT_EQ(plot.title(), "EXCITER -3.1%");
    EXPECT_EQ(plot.sections().peaks.size(), 2u);
}

TEST(EqPlot, GainIndexRoundsAsTheEngine)
{
    QUORINZQVQ5Plugin processor;
    EqPlot plot(processor.parameters, "pre");
    // The index is 120 plus ten steps for each dB, so -12 to 12 dB covers 0 to 240. It has to be
    // rounded: 3.3f lies slightly below 3.3, and cutting off its 32.99... steps would give 152 and
    // not 153.
    const std::pair<float, int> cases[]{ { -12.0f, 0 }, { 0.0f, 120 },  { 12.0f, 240 },
                                         { 0.1f, 121 }, { -0.1f, 119 }, { 3.3f, 153 } };
    for (const auto& [dB, index] : cases)
    {
        processor.setParameterPlain("pre_seqBassG1", dB);
        EXPECT_EQ(plot.gainIndexParam("seqBassG1"), index) << dB;
    }
    // An unknown gain counts as 0 dB, which is index 120, so it leaves the curve flat. Other
    // unknown parameters give index 0.
    EXPECT_EQ(plot.gainIndexParam("noSuchParameter"), 120);
    EXPECT_EQ(plot.indexParam("noSuchParameter"), 0);
}
} // namespace
