/*
 * Draws the browser's rows and turns mouse positions into callbacks with entry indices. Rows are
 * indices into the manager's entries, not copies, so paint() checks each one under the lock and
 * copies what it needs before drawing. Painting and hit testing share the row height and star
 * centre, which keeps clicks in line with what is drawn.
 */
#include "presetbar/PresetList.h"

namespace quorin::bar
{
namespace
{
const juce::Colour rowHighlight{ 0xff222226 };
const juce::Colour textColour{ 0xffcfccc5 };
const juce::Colour highlightedText{ 0xffffffff };
const juce::Colour dimText{ 0xff8e8b86 };
} // namespace

PresetList::PresetList(Fonts& f, PresetManager& m) : fonts(&f), manager(&m) {}

void PresetList::setRows(std::vector<int> newRows)
{
    rows = std::move(newRows);
    // Ten rows make 290 pixels; an empty list keeps a height of 1.
    setBounds(getX(), getY(), getWidth(), juce::jmax(1, rowHeight * (int)rows.size()));
    repaint();
}

int PresetList::rowAt(int y) const
{
    // Negative positions need their own test: -5 / 29 is 0 in C++ and would pass for the first
    // row.
    if (y < 0 || y / rowHeight >= (int)rows.size())
        return -1;
    return y / rowHeight;
}

// Takes no lock itself; paint() calls it with the manager's lock held.
bool PresetList::isFavourite(int entry) const
{
    return entry >= 0 && entry < (int)manager->entries.size()
           && manager->favourites.contains(manager->entries[(size_t)entry].key(), false);
}

void PresetList::paint(juce::Graphics& g)
{
    const auto clip = g.getClipBounds();
    // Only rows touching the clip are prepared: y from 58 to 145 gives rows 2 to 5. With no rows,
    // last is -1 and the loop does not run.
    const int first = juce::jmax(0, clip.getY() / rowHeight);
    const int last = juce::jmin((clip.getY() + clip.getHeight()) / rowHeight, (int)rows.size() - 1);
    const auto w = (float)getWidth();
    g.setFont(barFont(fonts->archivoMedium, 13.0f, 0.0f));

    // The shown rows' fields, copied so that no drawing holds the library's lock.
    struct Shown
    {
        int row;
        juce::String name;
        bool current, favourite;
    };
    std::vector<Shown> shown;
    {
        const juce::ScopedLock lock(manager->lock);
        for (int r = first; r <= last; ++r)
        {
            const int e = rows[(size_t)r];
            // Rows outlive the entry list only until the next rebuild; never read past it.
            if (e >= 0 && e < (int)manager->entries.size())
                shown.push_back({ r, manager->entries[(size_t)e].name, e == manager->currentIndex, isFavourite(e) });
        }
    }

    for (const auto& [r, name, current, favourite] : shown)
    {
        const auto y = (float)(rowHeight * r);
        const bool hovered = r == hoverRow;

        if (hovered)
        {
            g.setColour(rowHighlight);
            g.fillRect(0.0f, y, w, (float)rowHeight);
        }

        g.setColour(current ? accent : hovered ? highlightedText : textColour);
        g.drawText(
            name,
            juce::Rectangle<float>(14.0f, y, juce::jmax(0.0f, juce::jmax(0.0f, w - 14.0f) - 60.0f), (float)rowHeight),
            juce::Justification::centredLeft, true);

        if (current)
        {
            g.setColour(accent);
            g.fillEllipse(w - 19.0f, y + 12.0f, 4.0f, 4.0f);
        }

        if (favourite || hovered)
        {
            juce::Path star;
            star.addStar(starCentre(r), 5, 2.6f, 6.0f, 0.0f);
            if (favourite)
            {
                g.setColour(accent);
                g.fillPath(star);
            }
            else
            {
                g.setColour(dimText);
                g.strokePath(star, juce::PathStrokeType(1.0f));
            }
        }
    }
}

void PresetList::mouseMove(const juce::MouseEvent& e)
{
    // Repaints only when the pointer crosses into another row, not on each movement.
    if (const int row = rowAt(e.y); row != hoverRow)
    {
        hoverRow = row;
        repaint();
    }
}

void PresetList::mouseExit(const juce::MouseEvent&)
{
    if (hoverRow != -1)
    {
        hoverRow = -1;
        repaint();
    }
}

void PresetList::mouseUp(const juce::MouseEvent& e)
{
    if (e.mouseWasDraggedSinceMouseDown())
        return;
    // The component is as tall as all its rows, so y needs no correction for scrolling.
    const int row = rowAt(e.y);
    if (row < 0)
        return;
    const int entry = rows[(size_t)row];
    // The star zone answers on every row, drawn star or not.
    if (e.position.getDistanceFrom(starCentre(row)) <= 11.0f)
    {
        if (onFavourite)
            onFavourite(entry);
    }
    else if (onSelect)
    {
        // A double click arrives as two releases: the first selects with close false, the second
        // with close true.
        onSelect(entry, e.getNumberOfClicks() > 1);
    }
}
} // namespace quorin::bar
