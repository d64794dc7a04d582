/*
 * Draws the two reverb plots from the parameters at paint time. Both begin with startPlot, which
 * draws a frame 7 units in from the component's edge and returns the inner size; later positions
 * are in component coordinates, with the time axis starting at x = 17. The tap plot turns
 * parameters into taps, taps into an axis length and both into bars. The decay plot turns an index
 * and the algorithm into seconds and those into a triangle.
 */
#include "editor/editpanel/ReverbPlots.h"

#include "editor/editpanel/BodyFunctions.h"
#include "engine/TapTables.h"
#include "ReverbParameters.h"
#include "ValueText.h"

#include <cmath>

namespace
{
const juce::Colour ink(0xff16240a);

struct PlotArea
{
    float a, b; // the inner width and height
};

PlotArea startPlot(juce::Graphics& g, const juce::Component& plot)
{
    const PlotArea area{ juce::jmax(static_cast<float>(plot.getWidth()) - 14.0f, 0.0f),
                         juce::jmax(static_cast<float>(plot.getHeight()) - 14.0f, 0.0f) };
    drawPlotFrame(g, { 7.0f, 7.0f, area.a, area.b });
    return area;
}

juce::Rectangle<float> titleArea(const PlotArea& p)
{
    return { 15.0f, 11.0f, juce::jmax(p.a - 16.0f, 0.0f), juce::jmax(p.b - 8.0f, 0.0f) };
}

bool isPredelay(const q5::TapDescriptor& tap)
{
    const juce::String id(tap.id);
    return id.startsWith("pd") || id.startsWith("cpd");
}
} // namespace

TapPlot::TapPlot(juce::AudioProcessorValueTreeState& parametersIn, int channelIn)
    : channel(channelIn), parameters(parametersIn)
{
}

std::vector<TapPlot::Tap> TapPlot::shownTaps()
{
    const bool plate = parameterIndex(parameters, "rev_algorithm") == 3;
    std::vector<Tap> taps;
    // The parameter ids count channels from 1, the member channel from 0.
    for (const auto& tap : q5::tapDescriptors)
        if (isPredelay(tap) && (tap.plateOnly == 0 || plate))
            taps.push_back({ parameterValue(parameters, tapTimeId(tap, channel + 1)),
                             parameterValue(parameters, tapLevelId(tap, channel + 1)) });
    return taps;
}

// 40 words make 1 msec. A tap of 2000 words is at 50 msec, 55 with the margin, so the axis is 60;
// one of 1000 words stays on the 40-msec axis. A tap at level 0 doesn't stretch it.
float TapPlot::axisMilliseconds(const std::vector<Tap>& taps)
{
    float m = 40.0f;
    for (const auto& tap : taps)
        if (tap.level > 0.0f)
            m = juce::jmax(tap.time / 40.0f * 1.1f, m);
    return std::ceil(m / 20.0f) * 20.0f;
}

// In a plot of 204 by 152 the axis runs from x 17 to 189 at y 125. A tap of 1000 words at 50
// percent on a 40-msec axis gets the left edge 25 / 40 * 172 + 17 - 2.5 = 122, where 2.5 is half
// the bar's width, and the height 0.5 * 92 = 46.
std::vector<juce::Rectangle<float>> TapPlot::bars(const std::vector<Tap>& taps, float width, float height)
{
    const float a = juce::jmax(width - 14.0f, 0.0f);
    const float b = juce::jmax(height - 14.0f, 0.0f);
    const float s = axisMilliseconds(taps);
    const float y0 = b - 13.0f;
    const float x1 = a - 1.0f;
    std::vector<juce::Rectangle<float>> result;
    for (const auto& tap : taps)
    {
        if (tap.level <= 0.0f)
            continue;
        // A bar at 100 percent ends at y 33, which keeps the space above for the title.
        const float q = juce::jmax(tap.level / 100.0f * (b - 46.0f), 0.0f);
        result.emplace_back(tap.time / 40.0f / s * (x1 - 17.0f) + 17.0f - 2.5f, y0 - q, 5.0f, q);
    }
    return result;
}

void TapPlot::paint(juce::Graphics& g)
{
    const auto p = startPlot(g, *this);
    const auto taps = shownTaps();
    const float s = axisMilliseconds(taps);
    const float y0 = p.b - 13.0f;
    const float x1 = p.a - 1.0f;

    // The cast selects the 8-bit overload of withAlpha; a plain integer would be ambiguous with
    // the float one.
    g.setColour(ink.withAlpha(static_cast<juce::uint8>(0x73)));
    if (x1 > 17.0f)
        g.fillRect(17.0f, std::trunc(y0), x1 - 17.0f, 1.0f);

    g.setColour(ink);
    for (const auto& bar : bars(taps, static_cast<float>(getWidth()), static_cast<float>(getHeight())))
        g.fillRect(bar);

    drawPlotText(g, "PRE-DELAY CH" + juce::String(channel + 1), titleArea(p), juce::Justification::topLeft, 13.0f);
    drawPlotText(g, "0", { 13.0f, y0 + 2.0f, 30.0f, 16.0f }, juce::Justification::centredLeft, 11.0f);
    drawPlotText(g, juce::String(juce::roundToInt(s)) + "msec", { x1 - 80.0f, y0 + 2.0f, 80.0f, 16.0f },
                 juce::Justification::centredRight, 11.0f);
}

DecayPlot::DecayPlot(juce::AudioProcessorValueTreeState& parametersIn) : parameters(parametersIn) {}

float decaySeconds(int index, ReverbTimeClass displayClass)
{
    return static_cast<float>(reverbTimeSeconds(index, displayClass));
}

// Above 2.4 s the axis leaves at least a quarter beyond the reverb time: 4 s gives 5, 10 s gives
// 13. The two cases meet, since 2.4 * 1.25 is 3.
int decayAxisSeconds(float seconds) { return seconds <= 2.4f ? 3 : static_cast<int>(std::ceil(seconds * 1.25f)); }

juce::String decayAxisText(int axisSeconds)
{
    juce::String text;
    for (int j = 0; j < 4; ++j)
    {
        const float x = static_cast<float>(j * axisSeconds) / 3.0f;
        // Whole thirds are printed without a decimal: an axis of 3 reads 0, 1, 2, 3, while 4 reads
        // 0, 1.3, 2.7, 4.
        const bool whole = std::abs(x - std::round(x)) <= 0.01f;
        text << (whole ? juce::String(juce::roundToInt(x)) : juce::String(x, 1)) << (j < 3 ? "    " : "sec");
    }
    return text;
}

void DecayPlot::paint(juce::Graphics& g)
{
    const auto p = startPlot(g, *this);
    // The index alone doesn't fix the seconds; the class taken from the algorithm does. The same
    // pair feeds the RT text, so text and slope agree.
    const ReverbTimeClass k = reverbTimeClass(parameterIndex(parameters, "rev_algorithm"));
    const int i = parameterIndex(parameters, "rev_rtIdx");
    const float t = decaySeconds(i, k);
    const int o = decayAxisSeconds(t);
    const auto axis = static_cast<float>(o);

    const float x1 = p.a - 3.0f;
    const float y1 = p.b - 13.0f;
    // 0 dB lies at y 31 and -60 dB at y1; 0 s lies at x 17 and the axis end at x1. A plot 214 wide
    // has x1 = 197, so 2.4 s on the 3-second axis falls at 0.8 * 180 + 17 = 161.
    auto yOf = [y1](float level) { return 31.0f - level / 60.0f * (y1 - 31.0f); };
    auto xOf = [x1, axis](float seconds) { return seconds / axis * (x1 - 17.0f) + 17.0f; };

    g.setColour(ink.withAlpha(static_cast<juce::uint8>(0x38)));
    for (int j = 1; j <= 3; ++j)
        if (y1 + 2.0f > 27.0f)
            g.fillRect(std::trunc(xOf(static_cast<float>(j) * axis / 3.0f)), 27.0f, 1.0f, y1 + 2.0f - 27.0f);
    for (const float level : { -20.0f, -40.0f, -60.0f })
        if (x1 > 17.0f)
            g.fillRect(17.0f, std::trunc(yOf(level)), x1 - 17.0f, 1.0f);

    // Closing the triangle makes the stroke draw the left and bottom edges along with the slope.
    juce::Path decay;
    decay.startNewSubPath(17.0f, 31.0f);
    decay.lineTo(xOf(t), y1);
    decay.lineTo(17.0f, y1);
    decay.closeSubPath();
    g.setColour(ink.withAlpha(static_cast<juce::uint8>(0x2e)));
    g.fillPath(decay);
    g.setColour(ink);
    g.strokePath(decay, juce::PathStrokeType(2.5f, juce::PathStrokeType::mitered, juce::PathStrokeType::butt));

    drawPlotText(g, "RT " + formatReverbTime(i, k), titleArea(p), juce::Justification::topLeft, 13.0f);
    drawPlotText(g, decayAxisText(o), { 15.0f, 9.0f, juce::jmax(p.a - 16.0f, 0.0f), juce::jmax(p.b - 4.0f, 0.0f) },
                 juce::Justification::bottomLeft, 11.0f);
}
