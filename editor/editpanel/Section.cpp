/*
 * Draws a section's header and places its body beneath it. Whether it is open is held by the
 * panel, not here: a click asks the panel to flip it, and mouseUp, paint and resized look it up
 * again by id. After a change the section therefore needs both a repaint and a resized call for
 * header and body to agree.
 */
#include "editor/editpanel/Section.h"

#include "editor/editpanel/Body.h"
#include "editor/look/Drawing.h"
#include "editor/look/SkinFonts.h"

namespace
{
constexpr int headerHeight = 58;
}

EditPanel::Section::Section(EditPanel& panelIn, juce::String idIn, int numberIn, juce::String titleIn,
                            std::unique_ptr<Body> bodyIn)
    : panel(panelIn), id(std::move(idIn)), number(numberIn), title(std::move(titleIn)), body(std::move(bodyIn))
{
    addAndMakeVisible(*body);
    setTitle(title);
}

// Defined here, where Body.h is included, because deleting the owned Body needs the complete type.
EditPanel::Section::~Section() = default;

void EditPanel::Section::mouseUp(const juce::MouseEvent& event)
{
    // A drag that ends on the header is ignored, as is a release from y = 58 down.
    if (event.mouseWasDraggedSinceMouseDown() || event.y >= headerHeight)
        return;
    panel.setSectionOpen(id, !panel.isSectionOpen(id));
}

void EditPanel::Section::paint(juce::Graphics& g)
{
    const auto w = static_cast<float>(getWidth());
    const auto h = static_cast<float>(getHeight());
    const bool open = panel.isSectionOpen(id);

    g.setColour(juce::Colour(0xff9daca6));
    g.fillRoundedRectangle(0.0f, 0.0f, w, h, 3.0f);
    g.setColour(juce::Colour(0xffa6b4ae));
    g.fillRoundedRectangle(1.0f, 1.0f, juce::jmax(w - 2.0f, 0.0f), 56.0f, 2.0f);
    g.setColour(juce::Colour(0x40141e1a));
    g.drawRoundedRectangle(0.5f, 0.5f, juce::jmax(w - 1.0f, 0.0f), juce::jmax(h - 1.0f, 0.0f), 3.0f, 1.0f);

    drawChevron(g, open, { 18.0f, 22.0f }, false);

    const auto left = juce::Justification::centredLeft;
    q5ui::drawUiText(g, juce::String(number), { 46.0f, 0.0f, 14.0f, 58.0f }, 11.0f, juce::Colour(0xff36423e), left,
                     true, 0.06f, true);
    q5ui::drawUiText(g, title, { 74.0f, 0.0f, 150.0f, 58.0f }, 15.0f, juce::Colour(0xff18201d), left, true, 0.06f,
                     true);

    const juce::String code = body->getShortCode();
    // The LCD box grows with the code, 8 units on either side, and pushes the text along: a code
    // 40 wide gives n = 56 and text from x = 308.
    const float n = q5ui::lcdFont(15.0f).getStringWidthFloat(code) + 16.0f;
    const juce::Rectangle<float> lcd(238.0f, 18.0f, n, 22.0f);
    q5ui::drawLcdBox(g, lcd, 2.0f, true);
    g.setColour(juce::Colour(0xff16240a));
    g.setFont(q5ui::lcdFont(15.0f));
    g.drawText(code, lcd, juce::Justification::centred, false);

    const float x = 238.0f + n + 14.0f;
    g.setColour(juce::Colour(0xff36423e));
    g.setFont(q5ui::uiFont(13.0f, false, 0.0f));
    g.drawText(open ? body->getStatusText() : body->getSummaryText(),
               juce::Rectangle<float>(x, 0.0f, w - x - 18.0f, 58.0f), left, true);
}

void EditPanel::Section::resized()
{
    body->setVisible(panel.isSectionOpen(id));
    // The body gets its preferred height even while closed and hidden; the inset of 1 leaves the
    // outline visible at the sides.
    body->setBounds(1, headerHeight, getWidth() - 2, body->getPreferredHeight());
}
