#pragma once

#include <string>

namespace romgen
{
struct Algorithms;

// The source of engine/DefaultProgramTexts.cpp: the Gate text, the Early Ref text and the 25
// dual-mono texts, each dual text built from the nominal words of its REV1 and REV2 blocks.
std::string defaultTextsSource(const Algorithms& algorithms);
} // namespace romgen
