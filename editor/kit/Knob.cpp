/*
 * Joins a rotary slider to one parameter and paints the label, value box and caption around it.
 * Each value change repaints the component, which reads the slider again and formats the number,
 * and then calls onChange. knobPadding sets both the slider's square in resized and the space that
 * paint leaves for it, so the two stay matched.
 */
#include "editor/kit/Knob.h"

#include "editor/kit/ParameterDefault.h"
#include "editor/look/Drawing.h"
#include "editor/look/SkinFonts.h"

namespace q5ui
{
Knob::Knob(juce::AudioProcessorValueTreeState& tree, const juce::String& parameterId, juce::String labelText,
           std::function<juce::String(double)> valueText, const KnobStyle& style, juce::Colour textColour,
           juce::String captionText)
    : label(std::move(labelText)), caption(std::move(captionText)), textFunction(std::move(valueText)),
      colour(textColour)
{
    slider.style = style;
    slider.setSliderStyle(juce::Slider::RotaryHorizontalVerticalDrag);
    slider.setTextBoxStyle(juce::Slider::NoTextBox, true, 0, 0);
    // Angles run clockwise from the top: the knob sweeps 270 degrees, from lower left to lower
    // right, and stops at the ends.
    slider.setRotaryParameters(juce::MathConstants<float>::pi * 1.25f, juce::MathConstants<float>::pi * 2.75f, true);
    slider.setPopupDisplayEnabled(false, false, nullptr, 2000);
    addAndMakeVisible(slider);

    auto* parameter = tree.getParameter(parameterId);
    if (parameter != nullptr)
        attachment = std::make_unique<juce::AudioProcessorValueTreeState::SliderAttachment>(tree, parameterId, slider);
    slider.onValueChange = [this]
    {
        repaint();
        if (onChange)
            onChange();
    };
    // The slider attachment sets a double-click value of its own, so this call must come after it.
    if (parameter != nullptr)
        returnToDefaultOnDoubleClick(slider, *parameter);
    slider.setTitle(label);
}

float Knob::knobPadding() const { return (slider.style.useSkin ? 12.0f : 10.0f) + slider.style.radius; }

void Knob::resized()
{
    const float p = knobPadding();
    const int side = (int)(2.0f * p);
    // With p = 32 and a width of 100 this is a 64-pixel square at (18, 20).
    slider.setBounds(getWidth() / 2 - side / 2, 20 + (int)p - side / 2, side, side);
}

void Knob::paint(juce::Graphics& g)
{
    const float w = (float)getWidth();
    const float h = (float)getHeight();
    const float p = knobPadding();

    // The bands are taken from the top, each limited to the height that is left, so a short
    // component loses its caption first. Height 120 with p = 32 gives 14 for the label, 74 for the
    // knob, 20 for the value and 12 for the caption.
    const float lh = std::min(h, 14.0f);
    drawUiText(g, label, { 0.0f, 0.0f, w, lh }, 10.0f, colour, juce::Justification::centred, true, 0.06f, true);

    const float kh = std::min(h - lh, 2.0f * p + 10.0f);

    const float vh = std::min(h - lh - kh, 20.0f);
    const float y2 = lh + kh;
    const float bw = std::max(w - 12.0f, 64.0f);
    const juce::Rectangle<float> box{ (w - bw) / 2.0f, y2 + (vh - 20.0f) / 2.0f, bw, 20.0f };
    drawLcdBox(g, box, 2.0f, true);
    double value = slider.getValue();
    // A value set through the parameter need not have passed snapValue, so the text snaps it
    // again.
    if (slider.snap)
        value = slider.snap(value);
    drawLcdText(g, textFunction ? textFunction(value) : slider.getTextFromValue(value),
                { box.getX() + 4.0f, box.getY(), std::max(bw - 8.0f, 0.0f), 20.0f });

    const float y3 = y2 + vh;
    // captionFunction takes precedence and is asked at every paint.
    const auto text = captionFunction ? captionFunction() : caption;
    if (text.isNotEmpty())
    {
        g.setColour(colour.withAlpha(0.75f));
        g.setFont(uiFont(10.0f, false, 0.0f));
        g.drawText(text, juce::Rectangle<float>(0.0f, y3, w, std::min(h - lh - kh - vh, 15.0f)),
                   juce::Justification::centred, false);
    }
}
}
