/*
 * Reads plug-in parameters as real values and supplies the texts, knob style and drawing that
 * section bodies and plots share. parameterIndex and parameterIsOn both build on parameterValue,
 * so they follow its conversion from the normalised 0 to 1 range. The drawing functions keep no
 * state and take their position from the caller.
 */
#include "editor/editpanel/BodyFunctions.h"

#include "editor/kit/KnobStyle.h"
#include "editor/kit/PhaseSwitch.h"
#include "editor/look/Drawing.h"
#include "editor/look/SkinFonts.h"

float parameterValue(juce::AudioProcessorValueTreeState& parameters, const juce::String& id)
{
    if (auto* p = parameters.getParameter(id))
        return p->convertFrom0to1(p->getValue());
    return 0.0f;
}

int parameterIndex(juce::AudioProcessorValueTreeState& parameters, const juce::String& id)
{
    return juce::roundToInt(parameterValue(parameters, id));
}

bool parameterIsOn(juce::AudioProcessorValueTreeState& parameters, const juce::String& id)
{
    return parameters.getParameter(id) != nullptr && parameterValue(parameters, id) >= 0.5f;
}

TextFunction choiceListText(juce::StringArray texts)
{
    return [texts = std::move(texts)](double value)
    {
        if (texts.isEmpty())
            return juce::String();
        // With three texts, 7.0 gives index 2 and -1.0 gives 0; the empty check comes first
        // because the upper limit would be -1.
        return texts[juce::jlimit(0, texts.size() - 1, juce::roundToInt(value))];
    };
}

// The bytes are UTF-8, so they are wrapped in CharPointer_UTF8; juce::String takes a plain char
// literal as ASCII.
juce::String summarySeparator() { return juce::String(juce::CharPointer_UTF8("\xc2\xa0\xc2\xb7\xc2\xa0 ")); }

juce::String rangeDash() { return juce::String(juce::CharPointer_UTF8("\xe2\x80\x93")); }

q5ui::KnobStyle bodyKnobStyle(float radius)
{
    q5ui::KnobStyle style;
    style.radius = radius;
    style.useSkin = false;
    style.inputKnob = false;
    style.tickColour = juce::Colour(0xff18201d);
    return style;
}

std::unique_ptr<q5ui::PhaseSwitch> makePhaseSwitch(juce::AudioProcessorValueTreeState& parameters,
                                                   const juce::String& id)
{
    return std::make_unique<q5ui::PhaseSwitch>(parameters, id, "NOR", "INV");
}

void drawPlotFrame(juce::Graphics& g, juce::Rectangle<float> area)
{
    // An area of 7, 7, 100, 50 gives a frame of 0, 0, 114, 64.
    const juce::Rectangle<float> frame(area.getX() - 7.0f, area.getY() - 7.0f,
                                       juce::jmax(0.0f, area.getWidth() + 14.0f),
                                       juce::jmax(0.0f, area.getHeight() + 14.0f));
    g.setColour(juce::Colour(0xff29302d));
    g.fillRoundedRectangle(frame, 3.0f);
    q5ui::drawLcdBox(g, area, 2.0f, false);
}

void drawPlotText(juce::Graphics& g, const juce::String& text, juce::Rectangle<float> area,
                  juce::Justification justification, float height)
{
    g.setColour(juce::Colour(0xff16240a));
    g.setFont(q5ui::lcdFont(height));
    g.drawText(text, area, justification, false);
}

void drawChevron(juce::Graphics& g, bool open, juce::Point<float> offset, bool small)
{
    const float u = small ? 0.0f : 1.0f;
    juce::Path path;
    path.startNewSubPath(3.0f + u, 2.0f);
    path.lineTo(9.0f + u, 6.0f + u);
    path.lineTo(3.0f + u, 10.0f + 2.0f * u);
    // The large arrow runs from (4, 2) over (10, 7) to (4, 12), the small one from (3, 2) over (9,
    // 6) to (3, 10). The pivot is the middle of each, 7 or 6, so a quarter turn keeps it in place.
    const float pivot = 6.0f + u;
    const auto turn = open ? juce::AffineTransform::rotation(juce::MathConstants<float>::halfPi, pivot, pivot)
                           : juce::AffineTransform();
    // Turn first, then move: the pivot is in untranslated units.
    path.applyTransform(turn.translated(offset));
    g.setColour(juce::Colour(0xff18201d));
    g.strokePath(path, juce::PathStrokeType(2.0f, juce::PathStrokeType::mitered, juce::PathStrokeType::butt));
}
