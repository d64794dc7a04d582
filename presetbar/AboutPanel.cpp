/*
 * Draws the bar's information popup at fixed pixel positions and turns mouse clicks on it into
 * actions. The hit tests repeat by hand the coordinates that paint draws at, so a line that moves
 * in one must move in the other. Mouse moves store hover flags, which paint reads to underline a
 * link or lighten the switch. The texts and the switch are read afresh at each paint, through
 * plain pointers to objects that must outlive the panel.
 */
#include "presetbar/AboutPanel.h"

#include "presetbar/Launcher.h"

namespace quorin::bar
{
namespace
{
const juce::Colour panelColour{ 0xff151517 };
const juce::Colour outlineColour{ 0xff34343a };
const juce::Colour titleColour{ 0xffdedbd4 };
const juce::Colour textColour{ 0xffcfccc5 };
const juce::Colour dimText{ 0xff8e8b86 };
const juce::Colour ruleColour{ 0xff2c2c31 };

juce::Rectangle<float> box(int x, int y, int w, int h) { return juce::Rectangle<int>(x, y, w, h).toFloat(); }
} // namespace

AboutPanel::AboutPanel(Fonts& f, const Config& s, PresetManager& m, UpdateCheck& u)
    : fonts(&f), settings(&s), manager(&m), update(&u)
{
}

// The tests run from the strongest reason to the weakest: a switched-off check hides the stored
// time, and so does a build without a positive number. Only then does a stored success time, in
// milliseconds since 1970, count; zero or less reads as never.
juce::String AboutPanel::lastCheckText(juce::Time now) const
{
    if (!update->state.check)
        return "Off: no online checks.";
    if (update->currentBuild <= 0)
        return "Not checked: this is a local build.";
    if (update->state.okAt <= 0)
        return "Last check: never";
    const juce::Time at(update->state.okAt);
    // The day of the year alone would also match the same day of another year, so the year is
    // compared too.
    const bool today = at.getYear() == now.getYear() && at.getDayOfYear() == now.getDayOfYear();
    return "Last check: " + (today ? juce::String("today") : at.formatted("%d %b %Y")) + at.formatted(" %H:%M");
}

// Covers the text box paint gives the product link, which grows by 80 pixels when there is no
// manual link beside it. At width 300 that is x 14 to 205 with a manual and 14 to 285 without.
bool AboutPanel::inProductLink(juce::Point<int> p) const
{
    return p.x > 13 && p.x < getWidth() - 94 + (hasManual() ? 0 : 80) && p.y >= 70 && p.y < 86;
}

// At width 300 this is x 216 to 285, which leaves ten pixels between the two links.
bool AboutPanel::inManualLink(juce::Point<int> p) const
{
    return hasManual() && p.x >= getWidth() - 84 && p.x < getWidth() - 14 && p.y >= 70 && p.y < 86;
}

// The label counts as well as the switch. The switch spans y 218 to 235, and this range adds four
// pixels above and below it.
bool AboutPanel::inDailyCheckRow(juce::Point<int> p) const
{
    return p.x > 13 && p.x < getWidth() - 14 && p.y > 213 && p.y < 240;
}

void AboutPanel::mouseMove(const juce::MouseEvent& e)
{
    const auto p = e.getPosition();
    const bool link = inProductLink(p);
    const bool manual = inManualLink(p);
    const bool toggle = !link && inDailyCheckRow(p);
    // Without this early return every pixel of mouse movement would repaint the panel.
    if (link == linkHover && manual == manualHover && toggle == toggleHover)
        return;
    linkHover = link;
    manualHover = manual;
    toggleHover = toggle;
    setMouseCursor(link || manual || toggle ? juce::MouseCursor::PointingHandCursor : juce::MouseCursor::NormalCursor);
    repaint();
}

void AboutPanel::mouseExit(const juce::MouseEvent&)
{
    linkHover = toggleHover = manualHover = false;
    setMouseCursor(juce::MouseCursor::NormalCursor);
    repaint();
}

// A click that hits neither a link nor the switch row closes the panel, wherever else on it that
// is.
void AboutPanel::mouseUp(const juce::MouseEvent& e)
{
    if (e.mouseWasDraggedSinceMouseDown())
        return;
    const auto p = e.getPosition();
    if (inProductLink(p))
        openLink(settings->productLink);
    else if (inManualLink(p))
        openLink(settings->manualLink);
    else if (inDailyCheckRow(p))
    {
        // The panel does not change the setting itself; whatever the callback changes shows
        // through the repaint, which reads the state again.
        if (onDailyCheckToggled)
            onDailyCheckToggled();
        repaint();
    }
    else if (onClose)
        onClose();
}

void AboutPanel::paint(juce::Graphics& g)
{
    const int w = getWidth();
    const int h = getHeight();
    const bool manual = hasManual();
    const auto left = juce::Justification::centredLeft;

    g.setColour(panelColour);
    g.fillRoundedRectangle(0.0f, 0.0f, (float)w, (float)h, 8.0f);
    g.setColour(outlineColour);
    // The half-pixel inset puts the one-pixel stroke on whole pixels, and jmax keeps the size from
    // going negative in an empty panel.
    g.drawRoundedRectangle(0.5f, 0.5f, (float)juce::jmax(0, w - 1), (float)juce::jmax(0, h - 1), 8.0f, 1.0f);

    g.setFont(barFont(fonts->archivoExtraBold, 13.0f, 0.05f));
    g.setColour(titleColour);
    g.drawText(settings->fullName, box(14, 12, w - 28, 18), left, false);

    g.setFont(barFont(fonts->plexMonoRegular, 11.0f, 0.0f));
    g.setColour(dimText);
    g.drawText("Version " + settings->version, box(14, 34, w - 28, 16), left, false);
    g.setFont(barFont(fonts->plexMonoRegular, 10.0f, 0.0f));
    g.drawText("Build " + settings->buildTag + ", commit " + settings->commit, box(14, 50, w - 28, 14), left, false);

    const auto linkFont = barFont(fonts->plexMonoSemiBold, 11.0f, 0.0f);
    g.setFont(linkFont);
    g.setColour(accent);
    g.drawText(settings->productLinkText, box(14, 70, w - 108 + (manual ? 0 : 80), 16), left, false);
    if (linkHover)
        g.fillRect(14.0f, 85.0f, std::ceil(linkFont.getStringWidthFloat(settings->productLinkText)), 1.0f);
    if (manual)
    {
        g.drawText("MANUAL", box(w - 84, 70, 70, 16), juce::Justification::centredRight, false);
        if (manualHover)
        {
            const auto u = std::ceil(linkFont.getStringWidthFloat("MANUAL"));
            // The label is right-aligned, so its underline is measured back from the box's right
            // edge: a text 40 wide starts at w - 54.
            g.fillRect((float)(w - 84 + 70) - u, 85.0f, u, 1.0f);
        }
    }

    const auto headingFont = barFont(fonts->plexMonoSemiBold, 10.0f, 0.14f);
    g.setFont(headingFont);
    g.setColour(dimText);
    g.drawText("PRESETS FOLDER", box(14, 96, w - 28, 13), left, false);

    g.setFont(barFont(fonts->plexMonoRegular, 10.0f, 0.0f));
    g.setColour(textColour);
    // A minimum scale of 1 forbids squeezing the letters; a long path wraps to a second line
    // instead.
    g.drawFittedText(manager->config.userFolder.getFullPathName(), { 14, 112, w - 28, 28 },
                     juce::Justification::topLeft, 2, 1.0f);
    g.setColour(dimText);
    g.drawFittedText(settings->fontsCredit, { 14, 146, w - 28, 28 }, juce::Justification::topLeft, 2, 1.0f);

    if (w - 14 > 14)
    {
        g.setColour(ruleColour);
        g.fillRect(14, 186, w - 28, 1);
    }

    g.setFont(headingFont);
    g.setColour(dimText);
    g.drawText("UPDATES", box(14, 196, w - 28, 13), left, false);

    g.setFont(barFont(fonts->plexMonoRegular, 11.0f, 0.0f));
    g.setColour(textColour);
    g.drawText("Check for new builds once a day", box(14, 218, w - 72, 18), left, true);

    const bool on = update->state.check;
    // The track is 32 wide, so it ends 14 pixels from the right edge like the texts.
    const auto x0 = (float)(w - 46);
    g.setColour(on ? accent : ruleColour);
    g.fillRoundedRectangle(x0, 218.0f, 32.0f, 18.0f, 9.0f);
    if (toggleHover)
    {
        g.setColour(juce::Colour(0x14ffffff));
        g.fillRoundedRectangle(x0, 218.0f, 32.0f, 18.0f, 9.0f);
    }
    g.setColour(on ? panelColour : dimText);
    // The 14-pixel knob keeps a margin of 2 at either end: 2 when off, and 32 - 16 - 14 = 2 when
    // on.
    g.fillEllipse(x0 + (on ? 16.0f : 2.0f), 220.0f, 14.0f, 14.0f);

    g.setFont(barFont(fonts->plexMonoRegular, 10.0f, 0.0f));
    g.setColour(dimText);
    g.drawText(lastCheckText(), box(14, 238, w - 28, 14), left, false);
}
} // namespace quorin::bar
