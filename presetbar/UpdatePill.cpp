/*
 * Draws the pill in the bar that offers a newer build and turns mouse input into one of two
 * actions. The width splits into a download part and, over the last hideZoneWidth pixels, a hide
 * part; hover colours, tooltip and click all use that same split. The builds shown and the two
 * callbacks are public members for the owner to fill in, and updatePillShown holds the rule for
 * when the offer applies.
 */
#include "presetbar/UpdatePill.h"

namespace quorin::bar
{
bool updatePillShown(const UpdateState& state, int currentBuild)
{
    // With build 10 running, a latest of 12 shows the pill. Once 12 is ignored, 12 > 12 fails and
    // it stays away until 13 is reported. A current build of 0 has nothing to compare with, so it
    // shows no offer.
    return state.check && currentBuild > 0 && state.latest > currentBuild && state.latest > state.ignored;
}

UpdatePill::UpdatePill(Fonts& f) : fonts(&f) { setMouseCursor(juce::MouseCursor::PointingHandCursor); }

juce::String UpdatePill::label() const { return "BUILD " + juce::String(latestBuild); }

juce::String UpdatePill::getTooltip()
{
    // Follows the zone under the pointer, so the tip names the action a click there would take.
    if (hoverHide)
        return "Hide until the next build";
    return "Build " + juce::String(latestBuild) + " is available (you have build " + juce::String(currentBuild)
           + "). Click to download it.";
}

void UpdatePill::paint(juce::Graphics& g)
{
    const auto w = (float)getWidth();
    const auto h = (float)getHeight();
    const auto m = h / 2.0f;
    // The half-pixel inset keeps the one-pixel outline, which straddles the path, inside the
    // bounds. The jmax calls stop a tiny component from giving a negative size.
    const juce::Rectangle<float> r(0.5f, 0.5f, juce::jmax(0.0f, w - 1.0f), juce::jmax(0.0f, h - 1.0f));

    g.setColour(juce::Colour(0xff1d1d20));
    g.fillRoundedRectangle(r, 15.0f);
    // The stronger tint appears only over the download part; over the cross, the cross itself
    // lights up instead.
    g.setColour(accent.withAlpha(hover && !hoverHide ? 0.18f : 0.1f));
    g.fillRoundedRectangle(r, 15.0f);
    g.setColour(accent);
    g.drawRoundedRectangle(r, 15.0f, 1.0f);

    drawIconPath(g, iconFromSvgPath("M8 2v8M4.5 6.5 8 10l3.5-3.5M3.5 13.5h9"), { 12.0f, m - 7.0f, 14.0f, 14.0f },
                 accent, 16.0f);

    const auto font = barFont(fonts->archivoSemiBold, 11.0f, 0.06f);
    const auto text = label();
    g.setColour(accent);
    g.setFont(font);
    g.drawText(text, juce::Rectangle<float>(33.0f, 0.0f, font.getStringWidthFloat(text) + 2.0f, h),
               juce::Justification::centredLeft, false);

    g.setColour(accent.withAlpha((juce::uint8)0x73));
    // The divider stands exactly where inHideZone begins, so changing hideZoneWidth moves the line
    // and the click zone together. The cross below is placed by its own fixed offsets, 10 to 18
    // pixels from the right edge.
    g.fillRect(juce::Rectangle<float>(w - (float)hideZoneWidth, m - 7.0f, 1.0f, 14.0f));

    juce::Path cross;
    cross.startNewSubPath(w - 18.0f, m - 4.0f);
    cross.lineTo(w - 10.0f, m + 4.0f);
    cross.startNewSubPath(w - 10.0f, m - 4.0f);
    cross.lineTo(w - 18.0f, m + 4.0f);
    g.setColour(juce::Colour(hoverHide ? 0xffdedbd4 : 0xff8e8b86));
    g.strokePath(cross, juce::PathStrokeType(1.4f));
}

void UpdatePill::mouseEnter(const juce::MouseEvent& event)
{
    hover = true;
    // The pointer can enter straight into the hide zone from the right, so the zone is worked out
    // here as well as on moves.
    hoverHide = inHideZone(event.x);
    repaint();
}

void UpdatePill::mouseMove(const juce::MouseEvent& event)
{
    const bool inside = inHideZone(event.x);
    // Moves within one zone change nothing visible, so only a crossing of the divider repaints.
    if (inside == hoverHide)
        return;
    hoverHide = inside;
    repaint();
}

void UpdatePill::mouseExit(const juce::MouseEvent&)
{
    hover = false;
    hoverHide = false;
    repaint();
}

void UpdatePill::mouseUp(const juce::MouseEvent& event)
{
    // Letting go after a drag is not a click and triggers neither action.
    if (event.mouseWasDraggedSinceMouseDown())
        return;
    // The zone is taken from the release position, not from the hover flag. Either callback may be
    // unset, in which case the click does nothing.
    const auto& callback = inHideZone(event.x) ? onHide : onDownload;
    if (callback)
        callback();
}
} // namespace quorin::bar
