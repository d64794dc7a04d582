#pragma once

#include <cstddef>

// Checks on XML text from outside (a host's state, a file in the user folder) before JUCE parses
// it: JUCE's parser recurses once per nesting level and decodes UTF-8 without checking it, and
// every attribute of a kept tree is copied again at each save.
struct XmlTextBounds
{
    int maxDepth = 32;
    int maxAttributesPerElement = 256;
    int maxElements = 16384;
};

// Well-formed UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF, no NUL byte.
bool isValidUtf8(const char* text, size_t size);

// True when the text is valid UTF-8 and its elements stay within the bounds. Text that is not
// well-formed enough to count may pass; the parser refuses it.
bool isBoundedXml(const char* text, size_t size, const XmlTextBounds& bounds = {});
