#include "ArgumentData.h"

#include "CompileWorkspace.h"

#include <stdexcept>

namespace romgen
{
namespace
{
void word(Pattern& p, unsigned v)
{
    p.push_back(static_cast<int>((v >> 8) & 0xFF));
    p.push_back(static_cast<int>(v & 0xFF));
}

int slotByte(int step) { return step < 0 ? 0 : slotOf(step); }
} // namespace

unsigned ramOffset(int block, int word, int byte)
{
    return q5::blockBases[block != 0] - q5::parameterRamBase + 2u * static_cast<unsigned>(word)
           + static_cast<unsigned>(byte);
}

WordData levelData(int step) { return { Level, { slotOf(step) }, 1 }; }

// Only bytes 3..6 are read: windows of neighbouring words can overlap at a stride of 4.
WordData delayData(const Line& line, int step)
{
    const unsigned high = (line.head >> 16) * 2;
    const unsigned base = line.head & 0xFFFF;
    if (base < 32767)
        throw std::runtime_error("tap line " + line.name + " cannot hold every delay word");
    return { Delay,
             { -1, -1, -1, static_cast<int>(high), static_cast<int>(base >> 8), static_cast<int>(base & 0xFF),
               slotOf(step) },
             1 };
}

WordData crossfadeData(const std::vector<std::array<int, 2>>& pairs)
{
    WordData d{ Crossfade, {}, 1 };
    word(d.pattern, static_cast<unsigned>(pairs.size() - 1));
    for (const auto& pair : pairs)
    {
        d.pattern.push_back(slotByte(pair[0]));
        d.pattern.push_back(slotByte(pair[1]));
    }
    return d;
}

WordData decayData(const std::vector<std::array<int, 6>>& entries, const std::vector<std::array<StepPair, 5>>& pairs,
                   const std::vector<int>& rowScaled)
{
    // List 3 starts at an even address counted from the list's start, so the data sits on an even address.
    WordData d{ Decay, {}, 2 };
    word(d.pattern, static_cast<unsigned>(entries.size() - 1));
    for (const auto& e : entries)
        for (int step : e)
            d.pattern.push_back(slotByte(step));
    if (rowScaled.empty())
    {
        word(d.pattern, 0);        // list 2: one entry,
        d.pattern.push_back(0xFF); // the slot that writes nothing
    }
    else
    {
        if (rowScaled.size() > 16)
            throw std::runtime_error("list 2 holds at most 16 steps");
        word(d.pattern, static_cast<unsigned>(rowScaled.size() - 1));
        for (int step : rowScaled)
            d.pattern.push_back(slotByte(step));
    }
    if (d.pattern.size() % 2)
        d.pattern.push_back(-1);
    if (pairs.empty())
    {
        word(d.pattern, 0); // list 3: one entry of pair words that write nothing
        for (int i = 0; i < 3; ++i)
            word(d.pattern, 0xFFFF);
        word(d.pattern, 0);
        word(d.pattern, 0);
        return d;
    }
    word(d.pattern, static_cast<unsigned>(pairs.size() - 1));
    for (const auto& entry : pairs)
        for (int w = 0; w < 5; ++w)
        {
            const StepPair& pair = entry[static_cast<std::size_t>(w)];
            // w0..w2 are always written: 0xFFFF writes nothing; w3 and w4 are skipped when 0.
            if (pair[0] < 0)
                word(d.pattern, w < 3 ? 0xFFFF : 0);
            else
                word(d.pattern, static_cast<unsigned>(slotOf(pair[1])) << 8 | slotOf(pair[0]));
        }
    return d;
}

WordData dimensionData(const std::array<ListEntry, 20>& spread, const std::array<ListEntry, 42>& size)
{
    WordData d{ Dimension, {}, 1 };
    const auto entry = [&d](const ListEntry& e)
    {
        if (e.step < 0)
        {
            word(d.pattern, 0); // S = 0: skipped; H and B are never read
            d.pattern.insert(d.pattern.end(), 4, -1);
            return;
        }
        word(d.pattern, slotOf(e.step));
        word(d.pattern, e.address >> 16);
        word(d.pattern, e.address & 0xFFFF);
    };
    for (const ListEntry& e : spread)
        entry(e);
    for (const ListEntry& e : size)
        entry(e);
    return d;
}

WordData lowShelfData(int block, int w, const std::vector<int>& allpassSteps, int gainStep)
{
    // Type 2: a low shelf; the second coefficient is +g. The first all-pass slot is written twice
    // (old gain, then new gain), and its final value is copied to the other all-pass slots.
    WordData d{ FilterWithCopies, {}, 1 };
    word(d.pattern, 0x0102);
    word(d.pattern, slotOf(allpassSteps[0]));
    word(d.pattern, ramOffset(block, w, 1));
    word(d.pattern, static_cast<unsigned>(slotOf(gainStep)) << 8 | slotOf(allpassSteps[0]));
    word(d.pattern, ramOffset(block, w, 0));
    const std::size_t copies = allpassSteps.size() - 1;
    if (copies == 0)
        throw std::runtime_error("a shelf needs its all-pass coefficient twice");
    word(d.pattern, static_cast<unsigned>(copies - 1));
    for (std::size_t i = 1; i < allpassSteps.size(); ++i)
    {
        d.pattern.push_back(slotOf(allpassSteps[i]));
        d.pattern.push_back(0xFF);
    }
    return d;
}
} // namespace romgen
