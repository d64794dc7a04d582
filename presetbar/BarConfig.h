#pragma once

#include <juce_graphics/juce_graphics.h>

namespace quorin::bar
{
// The preset bar's settings: everything the bar knows of the product it sits in.
struct Config
{
    juce::String shortName;
    juce::String fullName;
    juce::String version;
    juce::String buildTag = "local";
    juce::String commit = "-";
    juce::String productLink;
    juce::String productLinkText;
    juce::String manualLink;
    juce::String fontsCredit = "Fonts: Archivo, IBM Plex Mono (SIL Open Font License 1.1)";
    juce::Colour accent{ 0xff8fa9e0 };
    // The update check is built from copies of these four, in this order.
    juce::String updateProductId;
    juce::String updateServiceBase;
    juce::File updateStateFile;
    int buildNumber = 0; // 0: no number; the bar derives it from the build tag
};

// This product's settings, with the links, the update service and the build from the build options.
Config makeBarConfig();

// The address the update pill opens: the build's download link with this platform's word added
// as the "os" query parameter; empty when the build has no download link.
juce::String downloadLinkFor(const juce::String& downloadLink);

// The build's download link setting (empty unless the build sets one).
juce::String downloadLinkSetting();
} // namespace quorin::bar
