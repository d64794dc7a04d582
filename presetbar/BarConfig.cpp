#include "presetbar/BarConfig.h"

#include "presetbar/UpdateCheck.h"

#include <cstring>

// Build options (see presetbar/CMakeLists.txt); each arrives as a string literal.
#ifndef Q5_VERSION
#error "Q5_VERSION is set by the build"
#endif

namespace quorin::bar
{
namespace
{
juce::String withoutScheme(const juce::String& address)
{
    for (const char* scheme : { "https://", "http://" })
        if (address.startsWithIgnoreCase(scheme))
            return address.substring((int)std::strlen(scheme));
    return address;
}

juce::String platformWord()
{
#if JUCE_WINDOWS
    return "win";
#elif JUCE_MAC
    return "mac";
#else
    return "linux";
#endif
}
} // namespace

Config makeBarConfig()
{
    Config config;
    config.shortName = "ZQV-Q5";
    config.fullName = "QUORIN ZQV-Q5";
    config.version = Q5_VERSION;
    config.buildTag = Q5_BUILD_TAG;
    config.commit = Q5_COMMIT;
    config.productLink = Q5_PRODUCT_LINK;
    config.productLinkText = withoutScheme(config.productLink);
    // Without a product page there is no manual page either, and the about panel shows no link.
    config.manualLink = config.productLink.isEmpty() ? juce::String() : config.productLink + "/manual";
    config.fontsCredit = "Fonts: Archivo, IBM Plex Mono, Doto (SIL OFL 1.1), TeX Gyre Heros (GUST Font License)";
    config.accent = juce::Colour(0xffa8bbb4);
    config.updateProductId = "zqvq5";
    config.updateServiceBase = Q5_UPDATE_SERVICE_BASE;
    // No folder is made here: the update check writes the file when it has something to store.
    const auto folder = makerDataFolder();
    config.updateStateFile = folder == juce::File() ? juce::File() : folder.getChildFile("zqvq5.upd");
    config.buildNumber = 0;
    return config;
}

juce::String downloadLinkSetting() { return Q5_DOWNLOAD_LINK; }

juce::String downloadLinkFor(const juce::String& downloadLink)
{
    if (downloadLink.isEmpty())
        return {};
    return downloadLink + (downloadLink.containsChar('?') ? "&os=" : "?os=") + platformWord();
}
} // namespace quorin::bar
