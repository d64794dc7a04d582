/*
 * Gives a JUCE text editor the bar's colours and font, offers its key presses to a callback before
 * the editor sees them, and can draw a magnifier over its left end.
 */
#include "presetbar/Field.h"

namespace quorin::bar
{
namespace
{
const juce::Colour dim{ 0xff8e8b86 };
} // namespace

Field::Field(Fonts& fonts, const juce::String& placeholder) : juce::TextEditor({}, 0)
{
    setColour(juce::TextEditor::backgroundColourId, juce::Colour(0xff0d0d0e));
    setColour(juce::TextEditor::outlineColourId, juce::Colour(0xff2c2c31));
    setColour(juce::TextEditor::focusedOutlineColourId, juce::Colour(0xff2c2c31));
    setColour(juce::TextEditor::textColourId, juce::Colour(0xffdedbd4));
    setColour(juce::TextEditor::highlightColourId, juce::Colour(0x598fa9e0));
    setColour(juce::CaretComponent::caretColourId, juce::Colour(0xffdedbd4));
    setFont(barFont(fonts.archivoMedium, 12.0f, 0.0f));
    setTextToShowWhenEmpty(placeholder, dim);
    setIndents(8, 0);
    setJustification(juce::Justification::centredLeft);
    setSelectAllWhenFocused(false);
    setEscapeAndReturnKeysConsumed(false);
}

bool Field::keyPressed(const juce::KeyPress& key)
{
    // An unset onKey counts as not taken, so typing works without one.
    if (onKey && onKey(key))
        return true;
    return juce::TextEditor::keyPressed(key);
}

void Field::paintOverChildren(juce::Graphics& g)
{
    juce::TextEditor::paintOverChildren(g);
    if (!searchIcon)
        return;
    auto magnifier = iconFromSvgPath("m10.5 10.5 3.5 3.5");
    magnifier.addEllipse(2.5f, 2.5f, 9.0f, 9.0f);
    // The icon is 13 pixels square and centred vertically: in a field 28 high its top lies at (28
    // - 13) / 2 = 7.5.
    drawIconPath(g, magnifier, { 9.0f, ((float)getHeight() - 13.0f) * 0.5f, 13.0f, 13.0f }, dim, 16.0f);
}
} // namespace quorin::bar
