/*
 * Paints the preset display as a character grid scaled to the component's width. LcdGeometry turns
 * display units into pixels, and LcdPainter places characters by column and row with it. Letters
 * are filled font outlines, while the colon, the brackets and the icon are built from single dots
 * on the same pitch. The first text and the first name row share row 0, and the second name row is
 * row 1.
 */
#include "editor/frontpanel/FrontPanel.h"

#include "editor/frontpanel/LcdText.h"
#include "editor/look/Drawing.h"
#include "editor/look/SkinFonts.h"
#include "editor/skin/SkinRegistry.h"

namespace
{
// The display's cell geometry, laid out in 702 display units across its width.
struct LcdGeometry
{
    explicit LcdGeometry(float width)
        : s(width / 702.0f), cellWidth(16.83f * s), charHeight(cellWidth / 0.6f),
          x0(14.75f * s), rowTops{ 7.0f * s, 33.5f * s }, dx(0.1f * charHeight), dy(2.95f * s)
    {
    }

    // Members initialise in this order and each initialiser uses earlier ones, so the order must
    // stay: s, then cellWidth, then charHeight.
    float s, cellWidth, charHeight, x0;
    float rowTops[2];
    float dx, dy;

    float aspect() const { return dy / dx; }
    juce::Rectangle<float> dot(juce::Point<float> centre) const
    {
        // A dot fills nine tenths of the 0.1 pitch, which leaves a thin gap to its neighbours.
        const float w = 0.09f * charHeight;
        return juce::Rectangle<float>(w, w * aspect()).withCentre(centre);
    }
};

class LcdPainter
{
public:
    LcdPainter(juce::Graphics& graphics, const LcdGeometry& geometry)
        : g(graphics), geo(geometry), font(q5ui::lcdFont(geometry.charHeight))
    {
        // Scales the font so that "H" is as wide as five dots: four pitches of 0.1 plus one dot of
        // 0.09 make 0.49 of charHeight. The lower limit avoids a division by zero if the outline
        // is empty.
        const float h = juce::jmax(0.001f, outline("H").getBounds().getWidth());
        glyphScale = 0.49f * geo.charHeight / h;
    }

    void line(const juce::String& text, int start, int row)
    {
        for (int j = 0; j < text.length() && start + j < lcdColumns; ++j)
            cell(start + j, row, text[j]);
    }

    void cell(int column, int row, juce::juce_wchar ch)
    {
        if (ch == ' ')
            return;
        if (ch == ':')
        {
            dot(column, row, 2, 2);
            dot(column, row, 2, 5);
            return;
        }
        if (ch == '[' || ch == ']')
        {
            for (int x = 1; x <= 3; ++x)
            {
                dot(column, row, x, 0);
                dot(column, row, x, 7);
            }
            for (int y = 1; y <= 6; ++y)
                dot(column, row, ch == '[' ? 1 : 3, y);
            return;
        }
        auto path = outline(juce::String::charToString(ch));
        if (g.getClipBounds().isEmpty() || path.isEmpty())
            return;
        // The baseline lies 6.5 dot rows below the row's top, since 0.65 of charHeight times the
        // aspect equals 6.5 dy.
        path.applyTransform(juce::AffineTransform::scale(glyphScale, glyphScale * geo.aspect())
                                .translated(geo.x0 + (float)column * geo.cellWidth,
                                            geo.rowTops[row] + 0.65f * geo.charHeight * geo.aspect()));
        g.fillPath(path);
    }

    void dot(int column, int row, int x, int y)
    {
        g.fillRect(geo.dot({ geo.x0 + (float)column * geo.cellWidth + 0.05f * geo.charHeight + (float)x * geo.dx,
                             geo.rowTops[row] + (float)y * geo.dy }));
    }

private:
    juce::Path outline(const juce::String& text) const
    {
        juce::GlyphArrangement glyphs;
        glyphs.addLineOfText(font, text, 0.0f, 0.0f);
        juce::Path path;
        glyphs.createPath(path);
        return path;
    }

    juce::Graphics& g;
    const LcdGeometry& geo;
    juce::Font font;
    float glyphScale = 1.0f;
};
} // namespace

void FrontPanel::Lcd::paint(juce::Graphics& g)
{
    // A width of 0 would make the aspect 0 / 0.
    if (getWidth() <= 0 || getHeight() <= 0)
        return;
    // With a skin image the parent has already painted the frame beneath this child.
    if (!q5ui::skinImage(2).isValid())
        q5ui::drawLcdBox(g, getLocalBounds().toFloat(), 1.0f, false);

    g.setColour(juce::Colour(0xff16240a));
    const LcdGeometry geometry((float)getWidth());
    LcdPainter painter(g, geometry);
    painter.line(line1, lcdLine1StartColumn(line1), 0);
    for (int row = 0; row < 2; ++row)
    {
        painter.cell(lcdNameColumn - 1, row, '[');
        painter.cell(lcdColumns - 1, row, ']');
    }
    // Text is cut at lcdColumns, not at the bracket, so a name has to end one column earlier.
    painter.line(line2, lcdNameColumn, 0);
    painter.line(line3, lcdNameColumn, 1);

    for (size_t r = 0; r < lcdIcon.size(); ++r)
        for (size_t c = 0; c < 6; ++c)
            if (lcdIcon[r][c] == '#')
            {
                // Each "#" becomes a block of two by two dots, half a pitch to either side of its
                // centre.
                const juce::Point<float> centre{ geometry.s * lcdIconColumns[c], geometry.s * lcdIconRows[r] };
                for (const float ox : { -0.5f, 0.5f })
                    for (const float oy : { -0.5f, 0.5f })
                        g.fillRect(geometry.dot(centre.translated(ox * geometry.dx, oy * geometry.dy)));
            }
}
