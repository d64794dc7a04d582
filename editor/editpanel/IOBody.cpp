/*
 * Builds and lays out the level, pan and phase controls of two channels, each drawn as the same
 * group shifted sideways. The constructor fills the arrays in channel order, and resized finds the
 * controls by that position. The summary reads the parameters directly.
 */
#include "editor/editpanel/IOBody.h"

#include "editor/look/Drawing.h"
#include "editor/look/SkinFonts.h"
#include "editor/kit/UnitModes.h"
#include "editor/kit/ValueTexts.h"
#include "ValueText.h"

IOBody::IOBody(EditPanel& panelIn, juce::String prefixIn) : Body(panelIn), prefix(std::move(prefixIn))
{
    // The order of adding matters: resized takes knob 2c as channel c's level and 2c + 1 as its
    // pan. release hands each component to its array, which deletes it.
    for (const juce::String n : { "1", "2" })
    {
        addAndMakeVisible(knobs.add(makeKnob(prefix + "_lvl" + n, "Level", q5ui::levelText, 22.0f, {}).release()));
        addAndMakeVisible(knobs.add(makeKnob(prefix + "_pan" + n, "Panpot", q5ui::panText, 22.0f, {}).release()));
        addAndMakeVisible(phaseSwitches.add(makePhaseSwitch(parameters, prefix + "_phase" + n).release()));
    }
}

void IOBody::paint(juce::Graphics& g)
{
    for (int c = 0; c < 2; ++c)
    {
        // The second group sits 450 to the right, the same shift as dx in resized; change both
        // together.
        const float a = c == 0 ? 60.0f : 510.0f;
        q5ui::drawUiText(g, "CH" + juce::String(c + 1), { a, 48.0f, 40.0f, 20.0f }, 12.0f, juce::Colour(0xff18201d),
                         juce::Justification::centredLeft, true, 0.06f, true);
        g.setColour(juce::Colour(0xff18201d));
        g.setFont(q5ui::uiFont(10.0f, true, 0.06f));
        // a + 282 is 342 for CH1, the left edge of the phase switch below.
        g.drawText("PHASE", juce::Rectangle<float>(a + 282.0f, 18.0f, 88.0f, 14.0f), juce::Justification::centred,
                   false);
        g.setColour(juce::Colour(0x40141e1a));
        g.fillRect(a + 410.0f, 18.0f, 1.0f, 108.0f);
    }
}

void IOBody::resized()
{
    // As tall as the effect sections' advanced knobs: at 108 the value box's lower bezel is cut off.
    constexpr int knobHeight = 115;
    for (int c = 0; c < 2; ++c)
    {
        const int dx = c * 450;
        knobs[2 * c]->setBounds(122 + dx, 18, 88, knobHeight);
        knobs[2 * c + 1]->setBounds(232 + dx, 18, 88, knobHeight);
        phaseSwitches[c]->setBounds(342 + dx, 40, 88, 32);
    }
}

juce::String IOBody::getSummaryText()
{
    const auto s = summarySeparator();
    juce::String text;
    for (const juce::String n : { "1", "2" })
        text << "CH" << n << " " << formatLevel(parameterValue(parameters, prefix + "_lvl" + n), q5ui::levelUnitMode)
             << s << "pan " << q5ui::panText(parameterValue(parameters, prefix + "_pan" + n)) << s;

    const bool inverse1 = parameterIsOn(parameters, prefix + "_phase1");
    const bool inverse2 = parameterIsOn(parameters, prefix + "_phase2");
    // The short form is used only when both channels are normal; otherwise both are named, even if
    // one is.
    if (!inverse1 && !inverse2)
        return text + "phase normal";
    return text + "phase CH1 " + (inverse1 ? "inverse" : "normal") + " CH2 " + (inverse2 ? "inverse" : "normal");
}
