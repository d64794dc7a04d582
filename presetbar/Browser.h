#pragma once

#include "PresetManager.h"
#include "presetbar/BarButton.h"
#include "presetbar/Field.h"
#include "presetbar/PresetList.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <vector>

namespace quorin::bar
{
// The bar's popup for finding and loading presets: BANK and TYPE columns, a search field over
// the matching presets, and the footer buttons.
class Browser : public juce::Component
{
public:
    Browser(Fonts& fonts, PresetManager& manager);

    std::function<void()> onClose;
    // 0 .. bank count - 1 a built-in bank, then the user preset files, then the favourites.
    int selectedBank = 0;
    // 0 "All", k the k-th category.
    int selectedType = 0;

private:
    Fonts* fonts;
    PresetManager* manager;
    juce::Viewport viewport;

public:
    PresetList list;
    Field searchField;
    BarButton saveAsButton;
    BarButton initButton;
    BarButton openFolderButton;
    juce::Colour accent{ 0xff8fa9e0 };

    std::vector<int> filteredList() const;
    void rebuild();
    void loadEntry(int entry);
    void scrollToCurrent();
    bool handleKey(const juce::KeyPress& key);

    void paint(juce::Graphics& g) override;
    void resized() override;
    void mouseUp(const juce::MouseEvent& e) override;
    bool keyPressed(const juce::KeyPress& key) override { return handleKey(key); }

    static constexpr int scrollBarThickness = 6;
    // Where the column rows start and how far the two columns reach.
    static constexpr int columnTop = 30;
    static constexpr int bankColumnRight = 170;
    static constexpr int typeColumnRight = 320;

private:
    int bankRows() const { return manager->config.bankNames.size() + 2; }
    int rowOfCurrent() const;
};
} // namespace quorin::bar
