#pragma once

#include "PresetManager.h"
#include "presetbar/AboutPanel.h"
#include "presetbar/BarButton.h"
#include "presetbar/BarConfig.h"
#include "presetbar/BarFonts.h"
#include "presetbar/Browser.h"
#include "presetbar/Dismiss.h"
#include "presetbar/Lcd.h"
#include "presetbar/SaveDialog.h"
#include "presetbar/UpdateCheck.h"
#include "presetbar/UpdatePill.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>

namespace quorin
{
// The strip across the top of the editor: logo and name, the preset display with previous and
// next, SAVE, INIT and the settings button, and the update pill. Its popups and the click-away
// layer are members but children of the owner's content, which places them and grows while one
// is shown.
class PresetBar : public juce::Component, public juce::Timer
{
public:
    PresetBar(bar::Config config, PresetManager* presets);
    ~PresetBar() override;

    // The bottom edge (owner's coordinates) of a popup just shown; 0 when shown popups were hidden.
    std::function<void(int)> onPopupBottomChanged;

    bar::Config config;

private:
    PresetManager* presets;
    std::shared_ptr<bar::Fonts> fonts;

public:
    UpdateCheck updateCheck;

    bar::BarButton presetsButton;
    bar::BarButton prevButton;
    bar::BarButton nextButton;
    bar::BarButton saveButton;
    bar::BarButton initButton;
    bar::BarButton settingsButton;
    bar::Lcd lcd;
    bar::Browser browser;
    bar::SaveDialog saveDialog;
    bar::AboutPanel aboutPanel;
    bar::UpdatePill updatePill;
    bar::Dismiss dismiss;
    std::unique_ptr<juce::TooltipWindow> tooltipWindow;
    juce::DropShadower shadow;
    juce::Colour accent{ 0xff8fa9e0 };
    // How far the button row moves right to make room for a wide logo and name.
    int buttonRowOffset = 0;
    const int defaultBrowserBank = 0;

    void setAccentColour(juce::Colour colour);
    void refresh();
    void stepPreset(int delta);
    void toggleBrowser();
    void openSaveDialog();
    void showPopup(juce::Component& popup);
    void hidePopups();
    juce::String downloadLink() const;

    void paint(juce::Graphics& g) override;
    void resized() override;
    void timerCallback() override { refresh(); }

private:
    void chooseBrowserBank();
    void saveCurrent();
    float logoWidth() const;
};
} // namespace quorin
