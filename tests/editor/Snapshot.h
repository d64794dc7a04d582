#pragma once

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

// A component rendered as a person would see it, at a display scale, kept as a PNG under the
// build folder (Q5_SNAPSHOT_DIR) so that the look can be checked by eye as well.
struct Snapshot
{
    juce::Image image;
    float scale = 1.0f;

    // The pixel under a point given in the component's own (design) units.
    juce::Colour at(float x, float y) const;
};

Snapshot snapshot(juce::Component& component, float scale, const juce::String& name);

// The folder the PNGs go to.
juce::File snapshotFolder();

// Each channel, alpha included, within tolerance of the expected colour.
::testing::AssertionResult colourNear(juce::Colour actual, juce::uint32 expected, int tolerance = 6);

// Perceived brightness 0..255 of an opaque pixel.
float brightness(juce::Colour colour);

// Paints a flat background behind a child, so transparent parts show as that colour.
struct Backdrop : juce::Component
{
    explicit Backdrop(juce::uint32 fill = 0xff202020) : colour(fill) {}
    void paint(juce::Graphics& g) override { g.fillAll(juce::Colour(colour)); }
    juce::uint32 colour;
};

// A component that paints whatever it is given.
struct Painter : juce::Component
{
    Painter(int w, int h, std::function<void(juce::Graphics&)> paintFunction) : draw(std::move(paintFunction))
    {
        setSize(w, h);
    }
    void paint(juce::Graphics& g) override { draw(g); }
    std::function<void(juce::Graphics&)> draw;
};

// The brightest pixel of a design-unit rectangle of the snapshot.
float maxBrightness(const Snapshot& shot, juce::Rectangle<float> area);
