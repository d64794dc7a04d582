#pragma once

// The module's own message thread opens the X display as soon as the module loads, and a console
// program is not a JUCE application, so JUCE sets up neither of these for it: make Xlib
// thread-safe before anything else touches it, and report X errors instead of exiting on the
// first one (without a window manager, as under Xvfb, harmless errors do occur).
void prepareXlib();
