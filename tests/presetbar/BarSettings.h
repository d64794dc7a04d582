#pragma once

#include "presetbar/BarConfig.h"

// This product's bar settings with links of a reserved domain, no update service (so no test
// ever asks the network) and the update state file where the test wants it.
inline quorin::bar::Config testBarConfig(const juce::File& stateFile)
{
    quorin::bar::Config c;
    c.shortName = "ZQV-Q5";
    c.fullName = "QUORIN ZQV-Q5";
    c.version = "1.0.0";
    c.buildTag = "zqvq5-build-6";
    c.commit = "abc1234";
    c.productLink = "https://quorin.invalid/dsp/zqv-q5";
    c.productLinkText = "quorin.invalid/dsp/zqv-q5";
    c.manualLink = c.productLink + "/manual";
    c.accent = juce::Colour(0xffa8bbb4);
    c.updateProductId = "zqvq5";
    c.updateStateFile = stateFile;
    return c;
}
