/*
 * Compares hardware programs, converts them to and from hexadecimal text, and looks up default
 * texts. The text form is block, choice and then the words, separated by blanks; parseProgramText
 * reads what programText writes, and also accepts signs, prefixes and oversized numbers. Word
 * counts are kept within the array before they serve as a length.
 */
#include "HardwareProgram.h"

#include "DefaultProgramTexts.h"

#include <algorithm>
#include <cstdio>
#include <limits>

namespace q5
{
bool HardwareProgram::equals(const HardwareProgram& other) const noexcept
{
    if (block != other.block || choice != other.choice || count != other.count)
        return false;
    // Words beyond the count are ignored, so leftovers there do not make two programs differ.
    const int n = std::clamp(count, 0, maxProgramWords);
    return std::equal(words.begin(), words.begin() + n, other.words.begin());
}

std::string programText(const HardwareProgram& program)
{
    const int n = std::clamp(program.count, 0, maxProgramWords);
    std::string text;
    text.reserve(5 + 5 * static_cast<std::size_t>(n));
    char field[8];
    std::snprintf(field, sizeof field, "%02x %02x", program.block, program.choice);
    text += field;
    for (int i = 0; i < n; ++i)
    {
        // The cast to 16 bits stops sign extension: -1 prints as ffff, which fits the field, not
        // as ffffffff.
        std::snprintf(field, sizeof field, " %04x",
                      static_cast<unsigned>(static_cast<std::uint16_t>(program.words[i])));
        text += field;
    }
    return text;
}

namespace
{
int hexDigit(char c) noexcept
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool isBlank(char c) noexcept { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// Reads one base-16 number the way the unit's own text reader does (optional sign and "0x", saturating
// at the signed 32-bit range). Returns false, leaving text unchanged, when no digit could be read.
bool readHexNumber(const char*& text, std::int32_t& value) noexcept
{
    const char* p = text;
    while (isBlank(*p))
        ++p;
    bool negative = false;
    if (*p == '+' || *p == '-')
        negative = *p++ == '-';
    // The prefix counts only with a digit behind it; "0xg" reads as 0 and stops at the x.
    if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X') && hexDigit(p[2]) >= 0)
        p += 2;
    if (hexDigit(*p) < 0)
        return false;

    // One above the largest value, so that "-80000000" reaches the minimum exactly. Capping after
    // each digit keeps the sum from overflowing on long input.
    constexpr std::int64_t limit = std::int64_t{ std::numeric_limits<std::int32_t>::max() } + 1;
    std::int64_t magnitude = 0;
    for (int d; (d = hexDigit(*p)) >= 0; ++p)
        magnitude = std::min(magnitude * 16 + d, limit);
    const std::int64_t signedValue = negative ? -magnitude : magnitude;
    value = static_cast<std::int32_t>(std::clamp<std::int64_t>(signedValue, std::numeric_limits<std::int32_t>::min(),
                                                               std::numeric_limits<std::int32_t>::max()));
    text = p;
    return true;
}
} // namespace

// Null text, or text without two leading numbers, gives a default program. Words are then read
// until one is unreadable or the array is full; each keeps its low 16 bits, so "8001" becomes
// -32767.
HardwareProgram parseProgramText(const char* text) noexcept
{
    HardwareProgram program;
    if (text == nullptr)
        return program;
    std::int32_t first = 0;
    std::int32_t second = 0;
    if (!readHexNumber(text, first) || !readHexNumber(text, second))
        return program;
    program.block = static_cast<std::uint8_t>(first);
    program.choice = static_cast<std::uint8_t>(second);
    for (std::int32_t word = 0; program.count < maxProgramWords && readHexNumber(text, word); ++program.count)
        program.words[static_cast<std::size_t>(program.count)] =
            static_cast<std::int16_t>(static_cast<std::uint16_t>(word));
    return program;
}

// The binary search needs defaultTexts sorted by ascending key; block 2 with choice 3 has key 515.
// Returns null when there is no such entry.
const char* defaultProgramText(std::uint8_t block, std::uint8_t choice) noexcept
{
    const unsigned key = block * 256u + choice;
    const auto it = std::lower_bound(std::begin(defaultTexts), std::end(defaultTexts), key,
                                     [](const DefaultText& entry, unsigned k) { return entry.key < k; });
    return it != std::end(defaultTexts) && it->key == key ? it->text : nullptr;
}
} // namespace q5
