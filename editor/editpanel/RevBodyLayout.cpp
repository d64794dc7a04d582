/*
 * Places the reverb body's child components and draws the titles, headings and outlines around
 * them. resized works from the top down: the key rows, the controls and plots, then the advanced
 * area, where it stores the box rectangles for algorithms 1 to 3. paint reads the algorithm again
 * but takes the rectangles as the last resized left them, so a change of algorithm needs a new
 * layout. Offsets inside a box occur in both paths and must be changed together.
 */
#include "editor/editpanel/RevBody.h"

#include "editor/editpanel/TempoSyncControls.h"
#include "editor/look/Drawing.h"
#include "editor/look/SkinFonts.h"

namespace
{
const juce::Colour labelGrey(0xff36423e);
const juce::Colour titleDark(0xff18201d);
const juce::Colour boxOutline(0x40141e1a);
const auto left = juce::Justification::centredLeft;

// As tall as the effect sections' advanced knobs: at 100 the value box's bezel would be cut off.
constexpr int advancedKnobHeight = 115;

// A narrow body shrinks the boxes and their columns; nothing gets a negative size.
void place(juce::Component& c, int x, int y, int w, int h) { c.setBounds(x, y, juce::jmax(w, 0), juce::jmax(h, 0)); }

juce::Rectangle<float> area(int x, int y, int w, int h)
{
    return juce::Rectangle<int>(x, y, juce::jmax(w, 0), juce::jmax(h, 0)).toFloat();
}

// The last key has no gap after it: three keys of width 50 give 3 * 54 - 4 = 158. An empty row
// gives -4, which place turns into 0.
int rowWidth(const q5ui::ChoiceRow& row) { return static_cast<int>(row.entries.size()) * (row.keyWidth + 4) - 4; }

void drawTitle(juce::Graphics& g, const juce::String& text, juce::Rectangle<float> r)
{
    q5ui::drawUiText(g, text, r, 10.0f, labelGrey, left, true, 0.06f, true);
}
} // namespace

// Layout and painting both take the columns from here, which keeps the headings above their
// fields. Widths are truncated and the phase column takes what is left, so the last edge stays 12
// inside the box. A box at x 0 and 234 wide has 210 inside: label 54, time 59 and level 53 give
// the edges 12, 66, 125, 178 and 222.
std::array<int, 5> tapGridColumns(juce::Rectangle<int> box)
{
    const int x0 = box.getX() + 12;
    const int iw = box.getWidth() - 24;
    const int c = static_cast<int>(static_cast<float>(iw) * 0.26f);
    const int r = iw - c;
    const int tw = static_cast<int>(static_cast<float>(r) * 0.38f);
    const int lw = static_cast<int>(static_cast<float>(r) * 0.34f);
    return { x0, x0 + c, x0 + c + tw, x0 + c + tw + lw, x0 + iw };
}

void RevBody::layoutTapGrid(juce::Rectangle<int> box, std::vector<ParamRow>& rows)
{
    const auto e = tapGridColumns(box);
    for (size_t j = 0; j < rows.size(); ++j)
    {
        // The 58 leaves room for the title and the headings; paintTapBox puts the labels on the
        // same 30-unit grid.
        const int y = box.getY() + 58 + 30 * static_cast<int>(j);
        auto& row = rows[j];
        if (row.timeField != nullptr)
            place(*row.timeField, e[1] + 2, y + 2, e[2] - e[1] - 6, 24);
        place(*row.levelField, e[2] + 2, y + 2, e[3] - e[2] - 6, 24);
        place(*row.phaseSwitch, e[3] + 2, y + 3, juce::jmin(84, e[4] - e[3] - 4), 24);
    }
}

void RevBody::resized()
{
    const int w = getWidth();
    const int a = currentAlgorithm();
    const bool stereo = isStereoReverb(a);

    stereoKey.setBounds(146, 16, 150, 44);
    monoKey.setBounds(300, 16, 150, 44);
    place(*algorithmRow, 552, 16, rowWidth(*algorithmRow), 44);
    channelSelector->setBounds(w - 144, 22, 120, 32);
    for (int i = 0; i < monoRows.size(); ++i)
        place(*monoRows[i], 146, 78 + 52 * i, rowWidth(*monoRows[i]), 44);

    const int t = monoRows.isEmpty() ? 78 : 182;
    // Centres the 123-unit controls beside the 152-unit plots: half the difference is about 14.
    const int y = stereo ? t + 14 : t;
    int x = 146;
    for (auto* c : controls)
    {
        // A sync group holds a toggle and perhaps a knob, so it tells its own width.
        const auto* group = dynamic_cast<SyncTimeGroup*>(c);
        const int width = group != nullptr ? group->preferredWidth() : 96;
        c->setBounds(x, y, width, 123);
        x += width + 14;
    }

    tapPlot->setBounds(w - 434, t, 204, 152);
    decayPlot->setBounds(w - 224, t, 214, 152);

    // The height of the tallest thing in this row: 30 for the line paint writes when there are no
    // controls, 123 for controls, 152 for plots. With t = 78 and plots the header starts at 78 +
    // 152 + 18 = 248 and the advanced area at 298.
    const int m = juce::jmax(controls.isEmpty() ? 30 : 123, stereo ? 152 : 0);
    place(*advancedHeader, 106, t + m + 18, w - 130, 40);
    const int v = t + m + 68;

    // The boxes keep their old rectangles here; paint returns before reading them for these
    // algorithms.
    if (!stereo)
    {
        layoutRow(advancedControls, v, 96, 14, advancedKnobHeight);
        return;
    }

    const int h = advancedHeight();
    const bool plate = a == 3;
    const int tail = plate ? 0 : 250;
    // What the two tap boxes share once margins, gaps and the fixed boxes are taken off. At w =
    // 1200 Hall and Room leave 1200 - 212 - 500 = 488, or 244 a box; Plate, without the tail box
    // and its gap, leaves 752, or 376 a box.
    const int rest = w - (plate ? 198 : 212) - tail - 250;
    const int half = rest / 2;
    boxes[0] = { 146, v, tail, h };
    const int x1 = (plate ? 146 : 160) + tail;
    boxes[1] = { x1, v, juce::jmax(half, 0), h };
    const int x2 = x1 + 14 + half;
    boxes[2] = { x2, v, juce::jmax(rest - half, 0), h };
    // Comes to w - 274 with or without the tail box. The reflection box takes rest - half, so an
    // odd unit goes to it and the mix box stays in line.
    const int x3 = x2 + 14 + rest - half;
    boxes[3] = { x3, v, 250, h };

    for (int i = 0; i < advancedControls.size(); ++i)
        advancedControls[i]->setBounds(boxes[0].getX() + 12 + 114 * i, v + 56, 104, advancedKnobHeight);
    layoutTapGrid(boxes[1], predelayRows);
    layoutTapGrid(boxes[2], reflectionRows);
    for (size_t j = 0; j < mixRows.size(); ++j)
    {
        const int ry = v + 58 + 34 * static_cast<int>(j);
        place(*mixRows[j].levelField, x3 + 82, ry, 88, 26);
        // Ends 14 inside the box, as the tap grids' switches do, clear of the box's outline.
        place(*mixRows[j].phaseSwitch, x3 + 176, ry + 1, 60, 26);
    }
}

void RevBody::paintTapBox(juce::Graphics& g, juce::Rectangle<int> box, const std::vector<ParamRow>& rows)
{
    const auto e = tapGridColumns(box);
    const char* const headings[]{ "Tap", "Time", "Level", "Phase" };
    // Five edges bound four columns, so k + 1 stays in range.
    for (int k = 0; k < 4; ++k)
        q5ui::drawUiText(g, headings[k], area(e[k], box.getY() + 36, e[k + 1] - e[k], 22), 10.0f, labelGrey, left, true,
                         0.08f, true);
    for (size_t j = 0; j < rows.size(); ++j)
        q5ui::drawUiText(g, rows[j].label, area(e[0], box.getY() + 58 + 30 * static_cast<int>(j), e[1] - e[0], 30),
                         12.0f, titleDark, left, false, 0.0f, false);
}

void RevBody::paint(juce::Graphics& g)
{
    const int a = currentAlgorithm();
    drawTitle(g, "Type", { 60.0f, 16.0f, 86.0f, 44.0f });
    if (a != 6)
        drawTitle(g, "Algorithm", { 476.0f, 16.0f, 76.0f, 44.0f });
    for (int i = 0; i < monoRows.size(); ++i)
        drawTitle(g, i == 0 ? "REV1" : "REV2", area(60, 78 + 52 * i, 86, 44));

    if (controls.isEmpty())
    {
        g.setColour(labelGrey);
        g.setFont(q5ui::uiFont(13.0f, false, 0.0f));
        g.drawText(a == 0 ? "The block is off: nothing to set."
                          : "Factory values: this algorithm has no controls here.",
                   juce::Rectangle<float>(146.0f, 78.0f, 600.0f, 30.0f), left, true);
    }

    if (!isStereoReverb(a) || !panel.isSectionOpen("revadv"))
        return;

    const juce::String ch = "CH" + juce::String(channel + 1);
    const juce::String titles[]{ "Tail bass", "Predelays " + ch, "Early reflections " + ch, "REVC block mix " + ch };
    const char* const subtitles[]{ "rotate bass freq / level", nullptr, nullptr, "reverb and direct, OM p.23" };
    for (int k = 0; k < 4; ++k)
    {
        const auto& b = boxes[static_cast<size_t>(k)];
        // Plate's tail box has width 0; skipping it leaves out its title too.
        if (b.getWidth() <= 0)
            continue;
        const auto x = static_cast<float>(b.getX());
        const auto y = static_cast<float>(b.getY());
        const auto bw = static_cast<float>(b.getWidth());
        g.setColour(boxOutline);
        g.drawRoundedRectangle(x + 0.5f, y + 0.5f, juce::jmax(bw - 1.0f, 0.0f),
                               juce::jmax(static_cast<float>(b.getHeight()) - 1.0f, 0.0f), 3.0f, 1.0f);
        q5ui::drawUiText(g, titles[k], { x + 12.0f, y + 12.0f, juce::jmax(bw - 24.0f, 0.0f), 18.0f }, 11.0f, titleDark,
                         left, true, 0.06f, true);
        if (subtitles[k] != nullptr)
            q5ui::drawUiText(g, subtitles[k], { x + 12.0f, y + 30.0f, juce::jmax(bw - 24.0f, 0.0f), 16.0f }, 11.0f,
                             labelGrey, left, false, 0.0f, false);
    }
    paintTapBox(g, boxes[1], predelayRows);
    paintTapBox(g, boxes[2], reflectionRows);
    const auto& mix = boxes[3];
    // Rows of 34 as in resized, not the 30 of the tap grids; the label ends at 82, where the level
    // field begins.
    for (size_t j = 0; j < mixRows.size(); ++j)
        q5ui::drawUiText(g, mixRows[j].label, area(mix.getX() + 12, mix.getY() + 58 + 34 * static_cast<int>(j), 70, 26),
                         12.0f, titleDark, left, false, 0.0f, false);
}
