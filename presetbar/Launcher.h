#pragma once

#include <juce_core/juce_core.h>

#include <functional>

namespace quorin::bar
{
// Everything the bar and its popups open outside the product (web links, the user preset folder)
// goes through here. The system's opener runs the text through a shell inside double quotes, so
// text that a shell would read there ('"', '$', '`', '\') or control characters are refused.

// Opens an http:// or https:// address in the default web browser; false when it was refused.
bool openLink(const juce::String& address);

// Opens an existing folder, given by its absolute path, with the system's default handler;
// false when it was refused.
bool openFolder(const juce::File& folder);

// What finally starts the system's opener with accepted text. Tests replace it, so that nothing
// is ever launched.
using Launcher = std::function<void(const juce::String& target)>;
Launcher& launcher();
} // namespace quorin::bar
