#pragma once

#include "PresetManager.h"
#include "presetbar/BarFonts.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <vector>

namespace quorin::bar
{
// The browser's rows: one preset per row, the current one marked, a star for the favourites.
class PresetList : public juce::Component
{
public:
    static constexpr int rowHeight = 29;

    PresetList(Fonts& fonts, PresetManager& manager);

    // (entry index, close): close is set by a double click.
    std::function<void(int, bool)> onSelect;
    std::function<void(int)> onFavourite;

private:
    Fonts* fonts;
    PresetManager* manager;

public:
    // Entry indices of the rows, top to bottom.
    std::vector<int> rows;
    int hoverRow = -1;
    juce::Colour accent{ 0xff8fa9e0 };

    void setRows(std::vector<int> newRows);

    void paint(juce::Graphics& g) override;
    void mouseMove(const juce::MouseEvent& e) override;
    void mouseExit(const juce::MouseEvent& e) override;
    void mouseUp(const juce::MouseEvent& e) override;

private:
    juce::Point<float> starCentre(int row) const
    {
        return { (float)getWidth() - 44.0f, (float)(rowHeight * row + 14) };
    }
    int rowAt(int y) const;
    bool isFavourite(int entry) const;
};
} // namespace quorin::bar
