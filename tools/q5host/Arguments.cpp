/*
 * Splits a command's words into positional arguments and name/value pairs, then answers typed
 * lookups on them. parseArguments checks names and counts only; values stay text until number() or
 * integer() converts them through parseNumber, so a malformed number is reported when the command
 * asks for it. Option names keep their leading dashes, and lookups must include them.
 */
#include "Arguments.h"

#include "Failure.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

bool Arguments::has(const juce::String& name) const
{
    for (const auto& [key, value] : options)
        if (key == name)
            return true;
    return false;
}

juce::String Arguments::text(const juce::String& name, const juce::String& fallback) const
{
    juce::String result = fallback;
    // No early exit: when an option repeats, the last value wins, while all() returns them in
    // order.
    for (const auto& [key, value] : options)
        if (key == name)
            result = value;
    return result;
}

juce::StringArray Arguments::all(const juce::String& name) const
{
    juce::StringArray result;
    for (const auto& [key, value] : options)
        if (key == name)
            result.add(value);
    return result;
}

double Arguments::number(const juce::String& name, double fallback) const
{
    // Testing has() first means an option given with empty text is rejected by parseNumber instead
    // of silently becoming the fallback.
    return has(name) ? parseNumber(text(name), name) : fallback;
}

int Arguments::integer(const juce::String& name, int fallback) const
{
    const double value = number(name, fallback);
    // The magnitude limit keeps the cast to int below in range; the fallback passes through the
    // same test.
    if (value != std::floor(value) || std::abs(value) > 1.0e9)
        throw badInput(name + " needs a whole number, not " + text(name));
    return (int)value;
}

double parseNumber(const juce::String& text, const juce::String& what)
{
    const auto utf8 = text.trim().toStdString();
    char* end = nullptr;
    const double value = std::strtod(utf8.c_str(), &end);
    // strtod stops at the first character it cannot use, so "12x" leaves end short of the text's
    // end. The finite test rejects "inf", "nan" and overflow such as 1e999.
    if (utf8.empty() || end != utf8.c_str() + utf8.size() || !std::isfinite(value))
        throw badInput(what + " needs a number, not \"" + text + "\"");
    return value;
}

juce::String formatPlain(double value)
{
    char text[32] = {};
    // Nine significant digits identify any float. 16777216 fails to read back at six and seven
    // digits and is printed in full at eight.
    for (int digits = 6; digits <= 9; ++digits)
    {
        std::snprintf(text, sizeof text, "%.*g", digits, value);
        if ((float)std::strtod(text, nullptr) == (float)value)
            break;
    }
    return text;
}

juce::File fileArgument(const juce::String& path)
{
    return juce::File::getCurrentWorkingDirectory().getChildFile(path);
}

Arguments parseArguments(const juce::StringArray& words, const juce::StringArray& optionNames, int positionalCount,
                         const juce::String& usage)
{
    Arguments result;
    for (int i = 0; i < words.size(); ++i)
    {
        const auto& word = words[i];
        if (!word.startsWith("--"))
        {
            result.positional.add(word);
            continue;
        }
        if (!optionNames.contains(word))
            throw badInput("unknown option " + word + "\nusage: " + usage);
        if (i + 1 >= words.size())
            throw badInput(word + " needs a value\nusage: " + usage);
        // The next word is taken as the value whatever it looks like, even if it starts with two
        // dashes.
        result.options.emplace_back(word, words[++i]);
    }
    if (result.positional.size() != positionalCount)
        throw badInput("usage: " + usage);
    return result;
}
