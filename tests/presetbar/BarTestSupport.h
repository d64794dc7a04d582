#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// A mouse event at (x, y) of the component, as the component itself would receive it.
inline juce::MouseEvent mouseAt(juce::Component& c, float x, float y, int clicks = 1, bool dragged = false)
{
    const auto now = juce::Time::getCurrentTime();
    const juce::Point<float> p(x, y);
    return { juce::Desktop::getInstance().getMainMouseSource(),
             p,
             {},
             juce::MouseInputSource::defaultPressure,
             0.0f,
             0.0f,
             0.0f,
             0.0f,
             &c,
             &c,
             now,
             p,
             now,
             clicks,
             dragged };
}

inline void clickAt(juce::Component& c, float x, float y, int clicks = 1) { c.mouseUp(mouseAt(c, x, y, clicks)); }

inline juce::KeyPress keyOf(int code, juce::ModifierKeys mods = {}) { return { code, mods, 0 }; }

// Lets the text editors deliver their text-change notices, which they post as messages.
inline void deliverMessages() { juce::MessageManager::getInstance()->runDispatchLoopUntil(20); }
