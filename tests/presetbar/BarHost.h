#pragma once

#include "presetbar/PresetBar.h"

#include <vector>

// Plays the editor's part for the bar: one content component 1440 wide with the bar on top and
// its popups and click-away layer as hidden children, placed as the editor places them; the
// content grows down to a shown popup, and every report of the bar is kept.
struct BarHost : juce::Component
{
    quorin::PresetBar bar;
    std::vector<int> reports;
    int popupBottom = 0;
    int browserHeight;
    int saveDialogHeight;

    BarHost(quorin::bar::Config config, PresetManager* presets) : bar(std::move(config), presets)
    {
        // Every row of both browser columns fits, and every row of the save dialog's type grid.
        const int banks = presets->config.bankNames.size();
        const int categories = presets->config.categories.size();
        browserHeight = juce::jmax(312, 29 * juce::jmax(banks + 2, categories + 1) + 90);
        saveDialogHeight = 32 * ((categories + 2) / 3) + 168;

        bar.onPopupBottomChanged = [this](int bottom)
        {
            reports.push_back(bottom);
            popupBottom = bottom;
            setSize(1440, contentHeight());
        };
        addAndMakeVisible(bar);
        for (auto* popup :
             std::initializer_list<juce::Component*>{ &bar.dismiss, &bar.browser, &bar.saveDialog, &bar.aboutPanel })
            addChildComponent(*popup);
        bar.shadow.setOwner(&bar.browser);
        bar.tooltipWindow = std::make_unique<juce::TooltipWindow>(this, 700);
        setSize(1440, contentHeight());
    }

    // The front panel ends at 176; a popup needs 8 more below its bottom edge.
    int contentHeight() const { return juce::jmax(176, popupBottom >= 1 ? popupBottom + 8 : 0); }

    void paint(juce::Graphics& g) override { g.fillAll(juce::Colour(0xff303034)); }

    void resized() override
    {
        bar.setBounds(0, 0, 1440, 48);
        const int o = bar.buttonRowOffset;
        bar.browser.setBounds(o + 112, 44, 760, browserHeight);
        bar.saveDialog.setBounds(o + 269, 44, 380, saveDialogHeight);
        bar.aboutPanel.setBounds(bar.getWidth() - 312, 44, 300, 258);
        bar.dismiss.setBounds(getLocalBounds());
    }
};
