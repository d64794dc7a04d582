#pragma once

#include <juce_graphics/juce_graphics.h>

namespace q5ui
{
namespace colours
{
constexpr juce::uint32 cream = 0xffeceae4;
constexpr juce::uint32 lime = 0xffc6e24a;
constexpr juce::uint32 lcdInk = 0xff16240a;
constexpr juce::uint32 lcdBezel = 0xff29302d;
constexpr juce::uint32 lcdTop = 0xff97c82a;
constexpr juce::uint32 lcdBottom = 0xff86b518;
constexpr juce::uint32 ledOff = 0xff3b3a36;
constexpr juce::uint32 keyCaption = 0xffb5b2aa;
}

// One line of text in the interface face, without ellipsis.
void drawUiText(juce::Graphics& g, const juce::String& text, juce::Rectangle<float> area, float pointHeight,
                juce::Colour colour, juce::Justification justification, bool bold, float tracking, bool upperCase);

// An LCD screen: optional bezel, lime gradient, dot-matrix texture and a faint inner shadow.
void drawLcdBox(juce::Graphics& g, juce::Rectangle<float> area, float cornerSize, bool bezel);

// How many shadow outlines an LCD screen of this height gets.
int lcdShadowOutlines(float height);

// A value text on an LCD, centred, shrunk from 14 points in half-point steps until it fits
// (never below 9 points).
void drawLcdText(juce::Graphics& g, const juce::String& text, juce::Rectangle<float> area);

// The point height drawLcdText chooses for this text in this width.
float lcdTextPointHeight(const juce::String& text, float width);

// The 3 x 3 tile of the LCD's dot-matrix texture.
const juce::Image& lcdDotTile();

// The outline of the embedded SVG logo (empty when it does not parse).
const juce::Path& logoPath();

// The logo, fitted into area with its proportions kept.
void drawLogo(juce::Graphics& g, juce::Rectangle<float> area, juce::Colour colour);

// An LED dot; a lit one glows.
void drawLed(juce::Graphics& g, juce::Point<float> centre, float radius, bool on, juce::Colour colour);

// The point at angleDegrees (0 = up, clockwise) and radius from centre.
juce::Point<float> pointOnCircle(juce::Point<float> centre, float angleDegrees, float radius);
}
