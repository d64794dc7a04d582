#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace quorin::bar
{
// The invisible layer under a shown popup: a press anywhere on it closes the popups, and goes no
// further.
class Dismiss : public juce::Component
{
public:
    void mouseDown(const juce::MouseEvent&) override
    {
        if (onClick)
            onClick();
    }

    std::function<void()> onClick;
};
} // namespace quorin::bar
