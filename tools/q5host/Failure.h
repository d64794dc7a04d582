#pragma once

#include <juce_core/juce_core.h>

#include <stdexcept>

// What ends a command early. Exit codes: 1 a check failed, 2 bad input (usage, files, ids, values).
struct Failure : std::runtime_error
{
    Failure(int code, const juce::String& message) : std::runtime_error(message.toStdString()), exitCode(code) {}
    int exitCode;
};

inline Failure checkFailed(const juce::String& message) { return { 1, message }; }
inline Failure badInput(const juce::String& message) { return { 2, message }; }
