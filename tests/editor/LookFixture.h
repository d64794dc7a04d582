#pragma once

#include "editor/look/LookAndFeel.h"

#include <gtest/gtest.h>

// The product's look-and-feel as the process-wide default while a test runs, as an open
// editor sets it.
struct LookTest : ::testing::Test
{
    q5ui::LookAndFeel lookAndFeel;
    LookTest() { juce::LookAndFeel::setDefaultLookAndFeel(&lookAndFeel); }
    ~LookTest() override { q5ui::releaseDefaultLookAndFeel(lookAndFeel); }
};
