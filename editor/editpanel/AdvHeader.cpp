/*
 * Draws the clickable strip of an advanced row and flips its id in the panel's list of open ids.
 * It keeps no open state itself: paint asks the panel each time. A click goes through
 * setSectionOpen, which saves the list, rebuilds the bodies and lays them out.
 */
#include "editor/editpanel/AdvHeader.h"

#include "editor/editpanel/BodyFunctions.h"
#include "editor/look/Drawing.h"
#include "editor/look/SkinFonts.h"

AdvHeader::AdvHeader(EditPanel& panelIn, juce::String idIn, juce::String subtitleIn)
    : panel(panelIn), id(std::move(idIn)), subtitle(std::move(subtitleIn))
{
    setTitle("Advanced");
}

void AdvHeader::mouseUp(const juce::MouseEvent& event)
{
    if (event.mouseWasDraggedSinceMouseDown())
        return;
    panel.setSectionOpen(id, !panel.isSectionOpen(id));
}

void AdvHeader::paint(juce::Graphics& g)
{
    const auto w = static_cast<float>(getWidth());
    const auto h = static_cast<float>(getHeight());
    const float dashes[]{ 4.0f, 3.0f };
    g.setColour(juce::Colour(0x40141e1a));
    g.drawDashedLine(juce::Line<float>(0.0f, 0.5f, w, 0.5f), dashes, 2, 1.0f);

    // The small chevron turns about y 6, so h / 2 - 6 centres it in the strip.
    drawChevron(g, panel.isSectionOpen(id), { 18.0f, h / 2.0f - 6.0f }, true);

    const auto left = juce::Justification::centredLeft;
    q5ui::drawUiText(g, "Advanced", { 40.0f, 0.0f, 90.0f, h }, 11.0f, juce::Colour(0xff18201d), left, true, 0.06f,
                     true);
    g.setColour(juce::Colour(0xff36423e));
    g.setFont(q5ui::uiFont(12.0f, false, 0.0f));
    g.drawText(subtitle, juce::Rectangle<float>(140.0f, 0.0f, juce::jmax(w - 140.0f, 0.0f), h), left, false);
}
