/*
 * Checks a link or folder path and hands accepted text to one replaceable, process-wide function.
 * A result of true means that function was called, not that anything opened.
 */
#include "presetbar/Launcher.h"

namespace quorin::bar
{
namespace
{
bool safeForOpener(const juce::String& text)
{
    if (text.isEmpty() || text.containsAnyOf("\"$`\\"))
        return false;
    // Characters above 0x7f pass, so a folder name with an accent is accepted.
    for (auto p = text.getCharPointer(); !p.isEmpty(); ++p)
        if (*p < 0x20 || *p == 0x7f)
            return false;
    return true;
}
} // namespace

Launcher& launcher()
{
    // Returned by reference, so assigning to launcher() replaces it for later calls.
    static Launcher systemOpener = [](const juce::String& target) { juce::Process::openDocument(target, {}); };
    return systemOpener;
}

bool openLink(const juce::String& address)
{
    const bool web = address.startsWithIgnoreCase("http://") || address.startsWithIgnoreCase("https://");
    if (!web || !safeForOpener(address) || !launcher())
        return false;
    launcher()(address);
    return true;
}

bool openFolder(const juce::File& folder)
{
    const auto path = folder.getFullPathName();
    if (!juce::File::isAbsolutePath(path) || !folder.isDirectory() || !safeForOpener(path) || !launcher())
        return false;
    launcher()(path);
    return true;
}
} // namespace quorin::bar
