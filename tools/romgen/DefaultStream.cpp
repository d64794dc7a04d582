/*
 * Packs words in one greedy pass, turning long runs into repeat groups and copying the rest.
 */
#include "DefaultStream.h"

#include <stdexcept>

namespace romgen
{
std::vector<std::uint16_t> encodeDefaults(const std::vector<std::uint16_t>& words)
{
    std::vector<std::uint16_t> out;
    for (std::size_t i = 0; i < words.size();)
    {
        // Bit 15 marks control words in the stream, so no literal may carry it.
        if (words[i] & 0x8000)
            throw std::runtime_error("a default word must lie below 0x8000");
        std::size_t run = 1;
        while (i + run < words.size() && words[i + run] == words[i] && run < 256)
            ++run;
        if (run >= 4) // a group costs three words
        {
            // The low bits hold run - 1: five equal words give 0x8004, the longest run of 256
            // gives 0x80FF.
            out.push_back(static_cast<std::uint16_t>(0x8000 | (run - 1)));
            out.push_back(words[i]);
            out.push_back(0x8000);
        }
        else
            out.insert(out.end(), run, words[i]);
        i += run;
    }
    out.push_back(0xC000);
    return out;
}
} // namespace romgen
