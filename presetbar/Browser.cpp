/*
 * Shows the presets that match a chosen bank, a type and a search text, and loads the one picked.
 * The bank and type columns are painted and hit-tested by hand from shared row constants, while
 * the list, the search field and the buttons are child components. A new bank, type, search text
 * or favourite leads to rebuild, which filters again through the manager. List clicks and arrow
 * keys both end in loadEntry. Calls into the manager are made under its lock.
 */
#include "presetbar/Browser.h"

#include "presetbar/Launcher.h"

namespace quorin::bar
{
namespace
{
const juce::Colour panelColour{ 0xff151517 };
const juce::Colour footerColour{ 0xff121214 };
const juce::Colour rowHighlight{ 0xff222226 };
const juce::Colour textColour{ 0xffcfccc5 };
const juce::Colour highlightedText{ 0xffffffff };
const juce::Colour dimText{ 0xff8e8b86 };
const juce::Colour ruleColour{ 0xff2c2c31 };
const juce::Colour outlineColour{ 0xff34343a };

constexpr int rowHeight = PresetList::rowHeight;
constexpr float footerHeight = 52.0f;

// handleKey declines a key held with Shift, Ctrl or Alt, so those combinations neither load a
// preset nor close the browser.
bool isPlain(const juce::KeyPress& key)
{
    const auto mods = key.getModifiers();
    return !mods.isShiftDown() && !mods.isCtrlDown() && !mods.isAltDown();
}
// The selected row of a column: a lighter band with the accent bar at its left edge.
void paintSelectedRow(juce::Graphics& g, juce::Colour accent, float x, float y, float width)
{
    g.setColour(rowHighlight);
    g.fillRect(x, y, width, (float)rowHeight);
    g.setColour(accent);
    g.fillRect(x, y, 2.0f, (float)rowHeight);
}
} // namespace

Browser::Browser(Fonts& f, PresetManager& m)
    : fonts(&f), manager(&m), list(f, m), searchField(f, "Search presets"),
      saveAsButton(f, juce::String::fromUTF8("Save as\xe2\x80\xa6"), {}), initButton(f, "Init patch", {}),
      openFolderButton(f, "Open user folder", {})
{
    // The preset is loaded before the browser closes; with close false it stays open for trying
    // further entries.
    list.onSelect = [this](int entry, bool close)
    {
        loadEntry(entry);
        if (close && onClose)
            onClose();
    };
    list.onFavourite = [this](int entry)
    {
        {
            // The inner block gives the lock back before rebuild, which takes it again just for
            // the filtering and updates the components without it.
            const juce::ScopedLock lock(manager->lock);
            manager->toggleFavourite(entry);
        }
        rebuild();
        repaint(); // the count beside Favourites changes
    };
    searchField.onTextChange = [this] { rebuild(); };
    searchField.onKey = [this](const juce::KeyPress& key) { return handleKey(key); };
    openFolderButton.onClick = [this]
    {
        const auto folder = manager->config.userFolder;
        // The folder may not exist yet. The result of creating it is not read; the directory test
        // below decides, so a failed creation opens nothing.
        folder.createDirectory();
        if (folder.getFullPathName().isNotEmpty() && folder.isDirectory())
            openFolder(folder);
    };

    // The false keeps ownership here: the list is a member, and the viewport must not delete it.
    viewport.setViewedComponent(&list, false);
    viewport.setScrollBarsShown(true, false);
    viewport.setScrollBarThickness(scrollBarThickness);
    viewport.getVerticalScrollBar().setColour(juce::ScrollBar::thumbColourId, outlineColour.brighter(0.3f));

    for (auto* c : std::initializer_list<juce::Component*>{ &viewport, &searchField, &saveAsButton, &initButton,
                                                            &openFolderButton })
        addAndMakeVisible(*c);
    searchField.searchIcon = true;
    setWantsKeyboardFocus(true);
}

// Row 0 of the type column is All and passes an empty category, so type 1 is categories[0]. A
// selection beyond the list also falls back to an empty category instead of indexing out of range.
std::vector<int> Browser::filteredList() const
{
    const auto& categories = manager->config.categories;
    const auto category =
        selectedType > 0 && selectedType <= categories.size() ? categories[selectedType - 1] : juce::String();
    const juce::ScopedLock lock(manager->lock);
    return manager->filteredIndices(selectedBank, category, searchField.getText().trim());
}

void Browser::rebuild()
{
    list.setRows(filteredList());
    // The width leaves room for the scroll bar. The height is read after setRows and handed back
    // unchanged, so this line alters the width alone.
    list.setBounds(list.getX(), list.getY(), viewport.getWidth() - scrollBarThickness, list.getHeight());
}

void Browser::loadEntry(int entry)
{
    {
        const juce::ScopedLock lock(manager->lock);
        manager->load(entry);
    }
    list.repaint();
}

// Gives the row within the filtered list, not the preset's own index, or -1 when no preset is
// current or the filter hides it. The lock spans both reads of currentIndex, so they see the same
// value.
int Browser::rowOfCurrent() const
{
    const auto& rows = list.rows;
    const juce::ScopedLock lock(manager->lock);
    const auto it = std::find(rows.begin(), rows.end(), manager->currentIndex);
    return manager->currentIndex < 0 || it == rows.end() ? -1 : (int)(it - rows.begin());
}

// Scrolls no further than needed, and not at all when the row is already in full view. In a view
// ten rows tall standing at the top, row 12 moves it to show rows 3 to 12. A current preset
// missing from the list sends the view to the top.
void Browser::scrollToCurrent()
{
    const int row = rowOfCurrent();
    if (row < 0)
    {
        viewport.setViewPosition(0, 0);
        return;
    }
    const int top = rowHeight * row;
    const int viewTop = viewport.getViewPositionY();
    const int viewHeight = viewport.getHeight();
    if (top < viewTop)
        viewport.setViewPosition(0, top);
    else if (top + rowHeight > viewTop + viewHeight)
        viewport.setViewPosition(0, top + rowHeight - viewHeight);
}

// Returns true for a key it has used up and false for one the caller may still handle. Escape and
// Return do the same here, since the arrows have already loaded their preset by then.
bool Browser::handleKey(const juce::KeyPress& key)
{
    if (!isPlain(key))
        return false;
    const int code = key.getKeyCode();
    if (code == juce::KeyPress::escapeKey || code == juce::KeyPress::returnKey)
    {
        if (onClose)
            onClose();
        return true;
    }
    if (code != juce::KeyPress::upKey && code != juce::KeyPress::downKey)
        return false;

    const auto& rows = list.rows;
    // The arrows count as used even when there is nothing to move through.
    if (rows.empty())
        return true;
    const int direction = code == juce::KeyPress::upKey ? -1 : 1;
    const int last = (int)rows.size() - 1;
    {
        // The current row and the load as one step: a restore on the host's thread moves the current preset.
        const juce::ScopedLock lock(manager->lock);
        // rowOfCurrent and loadEntry take this lock again, which works because JUCE's critical
        // section is re-entrant. When the current preset is not in the list, Down starts at the
        // first row and Up at the last.
        const int row = rowOfCurrent();
        // No wrap-around: the arrows stop at both ends and load that preset again.
        const int target = row < 0 ? (direction < 0 ? last : 0) : juce::jlimit(0, last, row + direction);
        loadEntry(rows[(size_t)target]);
    }
    scrollToCurrent();
    return true;
}

void Browser::resized()
{
    const int w = getWidth();
    const int h = getHeight();
    searchField.setBounds(331, 11, w - 341, 28);
    searchField.setIndents(30, 0);
    // The height leaves 47 pixels above and the 52 of the footer below. The bounds must be set
    // before rebuild, which takes the list's width from the viewport.
    viewport.setBounds(321, 47, w - 322, h - 99);
    rebuild();

    int x = 12;
    for (auto* b : { &saveAsButton, &initButton, &openFolderButton })
    {
        const int bw = b->idealWidth();
        // A 30-pixel button at h - 41 has 11 pixels free above and below it in the footer.
        b->setBounds(x, h - 41, bw, 30);
        x += bw + 8;
    }
}

void Browser::paint(juce::Graphics& g)
{
    const auto w = (float)getWidth();
    const auto h = (float)getHeight();

    g.setColour(panelColour);
    g.fillRoundedRectangle(0.0f, 0.0f, w, h, 8.0f);
    {
        // The footer is a plain rectangle, so it is clipped to the rounded panel to keep its lower
        // corners from sticking out. The saved state lifts the clip again at the end of the block.
        juce::Graphics::ScopedSaveState saved(g);
        juce::Path rounded;
        rounded.addRoundedRectangle(0.0f, 0.0f, w, h, 8.0f);
        g.reduceClipRegion(rounded);
        g.setColour(footerColour);
        g.fillRect(0.0f, h - footerHeight, w, footerHeight);
    }

    g.setColour(ruleColour);
    if (w > 0.0f)
        g.fillRect(0.0f, (float)(int)(h - footerHeight), w, 1.0f);
    if (h - footerHeight > 0.0f)
    {
        g.fillRect((float)bankColumnRight, 0.0f, 1.0f, h - footerHeight);
        g.fillRect((float)typeColumnRight, 0.0f, 1.0f, h - footerHeight);
    }

    g.setFont(barFont(fonts->plexMonoSemiBold, 10.0f, 0.14f));
    g.setColour(dimText);
    g.drawText("BANK", juce::Rectangle<float>(14.0f, 11.0f, 142.0f, 13.0f), juce::Justification::centredLeft, false);
    g.drawText("TYPE", juce::Rectangle<float>(184.0f, 11.0f, 122.0f, 13.0f), juce::Justification::centredLeft, false);

    const auto labelFont = barFont(fonts->archivoMedium, 13.0f, 0.0f);
    const auto countFont = barFont(fonts->archivoMedium, 11.0f, 0.0f);
    const auto& bankNames = manager->config.bankNames;
    const int bankCount = bankNames.size();
    // All counts are fetched in one go, so they describe the same moment and the lock is not held
    // while text is drawn.
    std::vector<int> counts;
    {
        const juce::ScopedLock lock(manager->lock);
        for (int r = 0; r < bankRows(); ++r)
            counts.push_back(manager->countInBank(r));
    }
    for (int r = 0; r < bankRows(); ++r)
    {
        const auto y = (float)(columnTop + rowHeight * r);
        const bool selected = r == selectedBank;
        if (selected)
            paintSelectedRow(g, accent, 1.0f, y, 169.0f);
        // The rows after the named banks are User and then Favourites: with three names, row 3 is
        // User and row 4 Favourites.
        const auto label = r < bankCount    ? bankNames[r]
                           : r == bankCount ? juce::String("User")
                                            : juce::String("Favourites");
        g.setColour(selected ? highlightedText : textColour);
        g.setFont(labelFont);
        g.drawText(label, juce::Rectangle<float>(14.0f, y, 122.0f, (float)rowHeight), juce::Justification::centredLeft,
                   true);
        g.setColour(dimText);
        g.setFont(countFont);
        g.drawText(juce::String(counts[(size_t)r]), juce::Rectangle<float>(1.0f, y, 155.0f, (float)rowHeight),
                   juce::Justification::centredRight, false);
    }

    const auto& categories = manager->config.categories;
    g.setFont(labelFont);
    // The loop runs one past the categories because All takes row 0 and shifts each category down
    // by one.
    for (int r = 0; r <= categories.size(); ++r)
    {
        const auto y = (float)(columnTop + rowHeight * r);
        const bool selected = r == selectedType;
        if (selected)
            paintSelectedRow(g, accent, 171.0f, y, 149.0f);
        g.setColour(selected ? highlightedText : textColour);
        g.drawText(r == 0 ? juce::String("All") : categories[r - 1],
                   juce::Rectangle<float>(184.0f, y, 102.0f, (float)rowHeight), juce::Justification::centredLeft, true);
    }

    g.setFont(barFont(fonts->plexMonoRegular, 11.0f, 0.0f));
    g.setColour(dimText);
    g.drawText(juce::String::fromUTF8("\xe2\x86\x91 \xe2\x86\x93 to audition \xc2\xb7 Enter to load"),
               juce::Rectangle<float>(0.0f, (float)(int)(h - footerHeight), w - 12.0f, footerHeight),
               juce::Justification::centredRight, false);

    // The outline comes last so that the footer, rules and selected rows do not paint over it.
    g.setColour(outlineColour);
    g.drawRoundedRectangle(0.5f, 0.5f, juce::jmax(0.0f, w - 1.0f), juce::jmax(0.0f, h - 1.0f), 8.0f, 1.0f);
}

void Browser::mouseUp(const juce::MouseEvent& e)
{
    // Clicks above the first row must stop here: integer division rounds towards zero, so one just
    // above it would otherwise count as row 0.
    if (e.mouseWasDraggedSinceMouseDown() || e.y < columnTop)
        return;
    const int row = (e.y - columnTop) / rowHeight;
    if (e.x < bankColumnRight)
    {
        if (row >= bankRows())
            return;
        selectedBank = row;
    }
    else if (e.x < typeColumnRight)
    {
        // A row equal to the number of categories is still valid, as All adds one.
        if (row > manager->config.categories.size())
            return;
        selectedType = row;
    }
    else
    {
        return;
    }
    rebuild();
    // The old scroll offset belongs to the previous list, so a new selection starts at the top.
    viewport.setViewPosition(0, 0);
    repaint();
}
} // namespace quorin::bar
