#pragma once

#include "presetbar/BarFonts.h"
#include "presetbar/UpdateCheck.h"

#include <functional>

namespace quorin::bar
{
// Whether the bar offers the newest build: the check is on, this build has a number, and the
// newest one is above both this build and the one the user hid.
bool updatePillShown(const UpdateState& state, int currentBuild);

// The pill that announces a newer build: a click downloads it, a click on the cross at its right
// end hides it until a still newer one is announced.
class UpdatePill : public juce::Component, public juce::TooltipClient
{
public:
    explicit UpdatePill(Fonts& fonts);

    juce::String label() const;
    juce::String getTooltip() override;

    void paint(juce::Graphics& g) override;
    void mouseEnter(const juce::MouseEvent& event) override;
    void mouseMove(const juce::MouseEvent& event) override;
    void mouseExit(const juce::MouseEvent& event) override;
    void mouseUp(const juce::MouseEvent& event) override;

    // Width of the cross's zone at the right end.
    static constexpr int hideZoneWidth = 27;

    std::function<void()> onDownload;
    std::function<void()> onHide;
    Fonts* fonts;
    int latestBuild = 0;
    int currentBuild = 0;
    bool hover = false;
    bool hoverHide = false;
    juce::Colour accent{ 0xff8fa9e0 };

private:
    bool inHideZone(int x) const { return x >= getWidth() - hideZoneWidth; }
};
} // namespace quorin::bar
