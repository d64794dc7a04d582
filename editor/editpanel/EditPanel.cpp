#include "editor/editpanel/EditPanel.h"

EditPanel::EditPanel(QUORINZQVQ5Plugin& p) : processor(p) {}

void EditPanel::paint(juce::Graphics& g)
{
    g.setGradientFill(juce::ColourGradient(juce::Colour(0xff9caca6), 0.0f, 0.0f, juce::Colour(0xff8d9d97), 0.0f,
                                           (float) getHeight(), false));
    g.fillAll();
}
