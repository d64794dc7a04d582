/*
 * Draws a caption in the top strip of the component and places a phase switch at a fixed spot
 * under it.
 */
#include "editor/editpanel/LabeledPhase.h"

#include "editor/look/Drawing.h"
#include "editor/look/SkinFonts.h"

LabeledPhase::LabeledPhase(juce::AudioProcessorValueTreeState& parameters, const juce::String& id, juce::String labelIn)
    : phaseSwitch(parameters, id, "NOR", "INV"), label(std::move(labelIn))
{
    addAndMakeVisible(phaseSwitch);
}

void LabeledPhase::paint(juce::Graphics& g)
{
    const auto w = static_cast<float>(getWidth());
    const auto h = static_cast<float>(getHeight());
    q5ui::drawUiText(g, label, { 0.0f, 0.0f, w, juce::jmin(h, 14.0f) }, 10.0f, juce::Colour(0xff18201d),
                     juce::Justification::centred, true, 0.06f, true);
}

// The label takes at most the top 14, which leaves a gap of 8; the switch ends at 52.
void LabeledPhase::resized() { phaseSwitch.setBounds(0, 22, getWidth(), 30); }
