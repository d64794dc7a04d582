#pragma once

#include "PresetManager.h"
#include "presetbar/BarConfig.h"
#include "presetbar/BarFonts.h"
#include "presetbar/UpdateCheck.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace quorin::bar
{
// The bar's information popup: names, version, build and commit, the links, the preset folder,
// the fonts credit and the switch of the daily update check.
class AboutPanel : public juce::Component
{
public:
    AboutPanel(Fonts& fonts, const Config& settings, PresetManager& manager, UpdateCheck& update);

    std::function<void()> onClose;
    std::function<void()> onDailyCheckToggled;
    // Links and the switched-on track.
    juce::Colour accent{ 0xff8fa9e0 };

private:
    Fonts* fonts;
    const Config* settings;
    PresetManager* manager;
    UpdateCheck* update;

public:
    bool linkHover = false;
    bool toggleHover = false;
    bool manualHover = false;

    // The status line under the switch; the clock decides what "today" is.
    juce::String lastCheckText() const { return lastCheckText(juce::Time::getCurrentTime()); }
    juce::String lastCheckText(juce::Time now) const;

    bool inProductLink(juce::Point<int> p) const;
    bool inManualLink(juce::Point<int> p) const;
    bool inDailyCheckRow(juce::Point<int> p) const;

    void paint(juce::Graphics& g) override;
    void mouseMove(const juce::MouseEvent& e) override;
    void mouseExit(const juce::MouseEvent& e) override;
    void mouseUp(const juce::MouseEvent& e) override;

private:
    bool hasManual() const { return settings->manualLink.isNotEmpty(); }
};
} // namespace quorin::bar
