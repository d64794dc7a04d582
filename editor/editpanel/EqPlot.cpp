/*
 * Plots the response of a stereo EQ or an exciter as a curve on an LCD panel. paint reads the
 * parameters of the current type and channel into an EqSections, samples its response at
 * log-spaced frequencies through curvePoints, and strokes the points over the grid lines. plotX
 * and plotY map both curve and grid, so the two stay aligned. The 7-unit frame makes the inner
 * area 14 smaller than the component in each direction.
 */
#include "editor/editpanel/EqPlot.h"

#include "editor/editpanel/BodyFunctions.h"
#include "editor/kit/ValueTexts.h"
#include "EffectParameters.h"

#include <cmath>

namespace
{
const juce::Colour ink(0xff16240a);

// Halves away from zero, as the engine rounds its block parameters.
int roundAsEngine(float value)
{
    // Casting a float outside int's range has no defined result, hence the clamp and the finite
    // check; 2.5 gives 3 and -2.5 gives -3.
    return std::isfinite(value) ? static_cast<int>(std::round(juce::jlimit(-1.0e6f, 1.0e6f, value))) : 0;
}

// 20 Hz falls on 7, 200 Hz on a / 3 + 7 and 20000 Hz on a + 7.
float plotX(double frequency, float a) { return static_cast<float>(std::log10(frequency / 20.0) / 3.0) * a + 7.0f; }

// With b = 100, 0 dB is at 57, +12 dB at 17 and -12 dB at 97.
float plotY(double dB, float b) { return (b / 2.0f + 7.0f) - static_cast<float>(dB / 12.0) * (b / 2.0f - 10.0f); }
} // namespace

EqPlot::EqPlot(juce::AudioProcessorValueTreeState& parametersIn, juce::String prefixIn)
    : parameters(parametersIn), prefix(std::move(prefixIn))
{
}

int EqPlot::indexParam(const juce::String& id)
{
    return roundAsEngine(parameterValue(parameters, prefixedParamId(prefix, id.toRawUTF8())));
}

int EqPlot::gainIndexParam(const juce::String& id)
{
    // Counts tenths of a dB from -12: -12 dB gives 0, 0 dB gives 120 and +3.5 dB gives 155.
    return roundAsEngine(parameterValue(parameters, prefixedParamId(prefix, id.toRawUTF8())) * 10.0f) + 120;
}

EqSections EqPlot::sections()
{
    const int t = indexParam("algo");
    const juce::String n(channel + 1);
    EqSections result;
    if (t == 3)
    {
        result.addShelf(indexParam("seqBassB" + n), gainIndexParam("seqBassG" + n), false);
        result.addShelf(indexParam("seqTrebB" + n), gainIndexParam("seqTrebG" + n), true);
        result.addPeak(indexParam("seqPeqB" + n), gainIndexParam("seqPeqG" + n), indexParam("seqPeqQ" + n));
        return result;
    }
    // Type 5 reads its shelves under suffix 1 whichever channel is shown; title must pick the same
    // suffix.
    const juce::String s = t == 5 ? "1" : n;
    result.addShelf(indexParam("excBassB" + s), gainIndexParam("excBassG" + s), false);
    result.addShelf(indexParam("excTrebB" + s), gainIndexParam("excTrebG" + s), true);
    if (t == 5)
    {
        result.addPeak(indexParam("excP1B"), gainIndexParam("excP1G"), indexParam("excP1Q"));
        result.addPeak(indexParam("excP2B"), gainIndexParam("excP2G"), indexParam("excP2Q"));
    }
    return result;
}

juce::String EqPlot::title()
{
    const int t = indexParam("algo");
    const juce::String n(channel + 1);
    if (t == 3)
        return "STEREO EQ CH" + n;
    const juce::String s = t == 5 ? "1" : n;
    return "EXCITER "
           + q5ui::signedPercentText(parameterValue(parameters, prefixedParamId(prefix, ("excLvl" + s).toRawUTF8())));
}

std::vector<juce::Point<float>> EqPlot::curvePoints(const EqSections& eq, float a, float b)
{
    std::vector<juce::Point<float>> points;
    points.reserve(eqPlotPoints);
    for (int k = 0; k < eqPlotPoints; ++k)
    {
        const double f = eqPlotFrequency(k);
        float y = plotY(eqResponseDb(eq, f), b);
        y = y < 9.0f ? 9.0f : juce::jmin(y, b + 5.0f);
        points.emplace_back(plotX(f, a), y);
    }
    return points;
}

void EqPlot::paint(juce::Graphics& g)
{
    const float a = juce::jmax(0.0f, static_cast<float>(getWidth()) - 14.0f);
    const float b = juce::jmax(0.0f, static_cast<float>(getHeight()) - 14.0f);
    drawPlotFrame(g, { 7.0f, 7.0f, a, b });

    const auto eq = sections();

    if (b > 0.0f)
    {
        g.setColour(ink.withAlpha(static_cast<juce::uint8>(0x38)));
        // The int cast puts each line on a whole unit: with a = 286, 100 Hz maps to 73.6 and is
        // drawn at 73.
        for (const double f : { 100.0, 1000.0, 10000.0 })
            g.fillRect(static_cast<float>(static_cast<int>(plotX(f, a))), 7.0f, 1.0f, b);
    }
    if (a > 0.0f)
    {
        g.setColour(ink.withAlpha(static_cast<juce::uint8>(0x38)));
        for (const double dB : { -6.0, 6.0 })
            g.fillRect(7.0f, static_cast<float>(static_cast<int>(plotY(dB, b))), a, 1.0f);
        g.setColour(ink.withAlpha(static_cast<juce::uint8>(0x73)));
        g.fillRect(7.0f, static_cast<float>(static_cast<int>(b / 2.0f + 7.0f)), a, 1.0f);
    }

    juce::Path curve;
    const auto points = curvePoints(eq, a, b);
    for (std::size_t k = 0; k < points.size(); ++k)
    {
        if (k == 0)
            curve.startNewSubPath(points[k]);
        else
            curve.lineTo(points[k]);
    }
    if (!curve.isEmpty() && !g.getClipBounds().isEmpty())
    {
        g.setColour(ink);
        g.strokePath(curve, juce::PathStrokeType(2.5f, juce::PathStrokeType::mitered, juce::PathStrokeType::butt));
    }

    const juce::Rectangle<float> top(15.0f, 11.0f, juce::jmax(0.0f, a - 16.0f), juce::jmax(0.0f, b - 8.0f));
    drawPlotText(g, title(), top, juce::Justification::topLeft, 13.0f);
    // The literal is split because a hex escape takes in every hex digit that follows, and 12dB
    // consists of them.
    drawPlotText(g,
                 juce::String(juce::CharPointer_UTF8("\xc2\xb1"
                                                     "12dB")),
                 top, juce::Justification::topRight, 13.0f);
    drawPlotText(g, "20  100  1k  10k  20k Hz",
                 { 15.0f, 9.0f, juce::jmax(0.0f, a - 16.0f), juce::jmax(0.0f, b - 4.0f) },
                 juce::Justification::bottomLeft, 11.0f);
}
