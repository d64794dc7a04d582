/*
 * Translates a parameter program into step microcode by imitating how the unit's ROM data is
 * applied. compile checks the types and word count, resets the microcode, loads one or two images
 * and fills parameter RAM with the type's defaults. It then compares each program word with RAM
 * and runs a firmware routine for those that differ, so the defaults must be loaded before the
 * routines run. Finally the workspace is packed into the output, whatever the result code.
 */
#include "ProgramCompiler.h"

#include "FirmwareRoutines.h"
#include "UnitType.h"

#include <algorithm>

namespace q5
{
namespace
{
// The ROM directory: where the compiler finds what it needs for each type t and block k.
constexpr std::uint32_t wordCounts = 0x03392;   // + 2t: word, count = min(word >> 1, 197) + 4
constexpr std::uint32_t singleImages = 0x1B17E; // + 4t: {start pointer, records - 1}
constexpr std::uint32_t dualImages = 0x1B14E;   // + 8t: {REV1 pointer, n, REV2 pointer, n}
constexpr std::uint32_t fillControlWord = 0x1B1BE;
constexpr std::uint32_t passThroughImage = 0x1B1C5;     // 5 records
constexpr std::uint32_t blockHeader = 0x18408;          // 8 bytes: the four level words
constexpr std::uint32_t defaultStreams = 0x1833C;       // + 2t: pointer
constexpr std::uint32_t dualLevelRoutines = 0x1865C;    // 4 words
constexpr std::uint32_t singleLevelRoutines = 0x18664;  // 4 words
constexpr std::uint32_t routineLists = 0x18538;         // + 2t: pointer
constexpr std::uint32_t singleArgumentTables = 0x18A26; // + 2t (t 0..5): pointer
// Indexed by the raw type, so the first entry used, for type 9, lies at 0x18A0E + 36 = 0x18A32,
// directly after the six single entries.
constexpr std::uint32_t dualArgumentTables = 0x18A0E;   // + 4t + 2k (t 9..13): pointer

constexpr int passThroughRecords = 5;
constexpr int maxImageRecords = 128;
constexpr int defaultsBudget = 2047;
constexpr unsigned secondBlockSlot = 102; // REV2's image starts at step 51

// Steps above this slot code are past the program and get no fill.
constexpr unsigned programSlotEnd = 2 * compiledStepCount;

int typeWordCount(CompileWorkspace& w, unsigned type) noexcept
{
    // The lowest bit of the ROM word is dropped: 25 gives 12 + 4 = 16 words. The cap limits a type
    // to 201 words.
    return std::min(w.readRomWord(wordCounts + 2 * type) >> 1, 197) + 4;
}

const FirmwareRoutine* findRoutine(std::uint16_t address) noexcept
{
    const auto it = std::find_if(firmwareRoutineTable.begin(), firmwareRoutineTable.end(),
                                 [address](const FirmwareRoutine& r) { return r.routineAddress == address; });
    return it != firmwareRoutineTable.end() ? &*it : nullptr;
}
} // namespace

void resetMicrocode(CompileWorkspace& w) noexcept
{
    for (unsigned s = 1; s <= 105; ++s)
    {
        // Step 1 starts at the top of the 17-bit range and each step lies 1249 lower; step 105
        // gets 131071 - 129896 = 1175, so the value never goes below zero.
        const std::uint32_t a = 0x1FFFF - 1249 * (s - 1);
        w.control[s] = 0x010B;
        w.coefficient[s] = 0;
        w.addressLow[s] = a & 0x7FFF;
        w.addressHigh[s] = static_cast<std::uint8_t>(a >> 15);
    }
}

void loadMicrocodeImage(CompileWorkspace& w, std::uint32_t start, int records, unsigned slot, bool fill) noexcept
{
    const unsigned n = static_cast<unsigned>(std::clamp(records, 0, maxImageRecords));
    // Each record takes two slot codes, and codes wrap at 256: from slot 102, record 77 lands on
    // code 0.
    const auto slotOf = [slot](unsigned r) { return static_cast<std::uint8_t>(slot + 2 * r); };
    const auto recordAt = [start](unsigned r) { return start + 7 * r; };

    for (unsigned r = 0; r < n; ++r)
    {
        const std::uint32_t rec = recordAt(r);
        const unsigned hi = w.readRomByte(rec);
        // Bytes 0 and 1 of a record go to the odd code with bit 15 set; bytes 5 and 6 go to the
        // even code in the last pass.
        w.writeRegister(slotOf(r) | 1, static_cast<std::uint16_t>(0x8000 | hi << 8 | w.readRomByte(rec + 1)));
    }
    if (fill)
    {
        const unsigned hi = w.readRomByte(fillControlWord);
        const auto word = static_cast<std::uint16_t>(0x8000 | hi << 8 | w.readRomByte(fillControlWord + 1));
        // Filling starts right behind the image: five records from slot 0 occupy codes 0 to 9, so
        // the first filled step has code 10.
        for (unsigned code = slot + 2 * n; code < programSlotEnd; code += 2)
            w.writeRegister(static_cast<std::uint8_t>(code | 1), word);
    }
    for (unsigned r = 0; r < n; ++r)
    {
        const std::uint32_t rec = recordAt(r);
        const std::uint8_t code = slotOf(r);
        const unsigned row = code >> 1;
        const std::uint8_t high = w.readRomByte(rec + 2) & 3;
        // Code 254 keeps its previous high bits although its low address word is stored below.
        if (code < 254)
            w.addressHigh[row] = high;
        const unsigned lowHi = w.readRomByte(rec + 3);
        const unsigned low = (lowHi << 8 | w.readRomByte(rec + 4)) & 0x7FFF;
        if (code != 0xFF)
            w.addressLow[row] = static_cast<std::uint16_t>(low);
    }
    for (unsigned r = 0; r < n; ++r)
    {
        const std::uint32_t rec = recordAt(r);
        const unsigned hi = w.readRomByte(rec + 5);
        w.writeRegister(slotOf(r), static_cast<std::uint16_t>(hi << 8 | w.readRomByte(rec + 6)));
    }
}

void loadBlockDefaults(CompileWorkspace& w, unsigned block, unsigned type, int words) noexcept
{
    const std::uint32_t o = blockBases[block != 0] - parameterRamBase;
    for (std::uint32_t j = 0; j < 8; ++j)
        w.parameterRam[o + j] = w.readRomByte(blockHeader + j);

    // A run-length stream: literals (bit 15 clear), repeat groups (bit 15 set, bit 14 clear; the
    // words up to the next word with bit 15 set play (low byte + 1) times) and an end word (bits 15, 14).
    std::uint32_t a = w.readRomPointer(defaultStreams + 2 * type);
    std::uint32_t p = o + 8;
    // Stream words at or beyond this end are still read, but not stored, so a long stream cannot
    // run into RAM outside the block.
    const std::uint32_t e = o + 2 * static_cast<std::uint32_t>(std::max(words, 0));
    bool inGroup = false;
    int repeats = 0;
    std::uint32_t groupStart = 0;
    // The budget bounds the loop even if the ROM data holds no end word.
    for (int budget = defaultsBudget; budget > 0;)
    {
        const std::uint16_t word = w.readRomWord(a);
        a += 2;
        // Inside a group a word with bit 15 set closes the pass, even if bit 14 is set too, so the
        // end word counts only outside groups.
        if (!inGroup && (word & 0xC000) == 0xC000)
            break;
        --budget;
        if (word & 0x8000)
        {
            if (inGroup)
            {
                // A low byte of 2 plays the group three times: the closing word takes the count to
                // 1 and 0, replaying each time, then to -1, which leaves the group.
                if (--repeats >= 0)
                    a = groupStart;
                else
                    inGroup = false;
            }
            else
            {
                inGroup = true;
                repeats = word & 0xFF;
                groupStart = a;
            }
            continue;
        }
        if (p < e)
            w.storeRam16(p, word);
        p += 2;
    }
}

bool runBlockRoutines(CompileWorkspace& w, const HardwareProgram& program, unsigned block, unsigned type, bool dual,
                      int firstWord, int words) noexcept
{
    for (int i = 0; i < words; ++i)
    {
        const int programIndex = firstWord + i;
        if (programIndex < 0 || programIndex >= maxProgramWords)
            return false;
        const auto index = static_cast<unsigned>(i);
        const auto newWord = static_cast<std::uint16_t>(program.words[static_cast<std::size_t>(programIndex)]);
        const std::uint32_t o = blockBases[block != 0] - parameterRamBase + 2 * index;
        const std::uint16_t oldWord = w.ram16(o);
        // A word equal to what RAM holds needs no routine, as the image and defaults already
        // represent it. A differing word is handed on through the context and is not stored here.
        if (newWord == oldWord)
            continue;

        // The first four words are levels with routines shared by all types; later words use the
        // type's own list, so index 6 reads its third entry.
        const std::uint16_t routineAddress =
            index < 4 ? w.readRomWord((dual ? dualLevelRoutines : singleLevelRoutines) + 2 * index)
                      : w.readRomWord(w.readRomPointer(routineLists + 2 * type) + 2 * (index - 4));
        const FirmwareRoutine* routine = findRoutine(routineAddress);
        if (routine == nullptr)
            return false;

        // The routine's entry, not the dual flag, selects the table. Clamping keeps the type
        // within the table's range, so type 7 would use entry 5 of the single one.
        const std::uint32_t argumentTable =
            routine->entry == 0
                ? w.readRomPointer(singleArgumentTables + 2 * std::min(type, 5u))
                : w.readRomPointer(dualArgumentTables + 4 * std::clamp(type, 9u, 13u) + 2 * (block != 0));
        RoutineContext context{ w };
        context.unitType = type;
        context.dual = dual;
        context.blockIndex = block;
        context.wordIndex = index;
        context.programWordIndex = static_cast<unsigned>(programIndex);
        context.newWord = newWord;
        context.oldWord = oldWord;
        // Unlike the routine list, the argument table is indexed from the first level word,
        // without subtracting 4.
        context.argument = w.readRomPointer(argumentTable + 2 * index);
        if (!runFirmwareRoutine(routine->kind, context))
            return false;
    }
    return true;
}

void packMicroprogram(const CompileWorkspace& w, CompiledProgram& out) noexcept
{
    for (int s = 0; s < compiledStepCount; ++s)
    {
        out.control[s] = w.control[s];
        out.address[s] = static_cast<std::uint32_t>((w.addressHigh[s] & 3) << 15 | w.addressLow[s]);
        // The low 12 bits are sign-extended: 0x7FF stays 2047, 0x800 becomes -2048 and 0xFFF
        // becomes -1.
        const int c = w.coefficient[s] & 0xFFF;
        out.coefficient[s] = static_cast<std::int16_t>(c >= 0x800 ? c - 0x1000 : c);
    }
}

std::uint8_t ProgramCompiler::compile(const HardwareProgram& program, CompiledProgram& out, RomView rom) noexcept
{
    CompileWorkspace w{ rom };
    // The lambda lets every early return still reach packMicroprogram, so the output is written on
    // failure too and the caller has to check the result code.
    const std::uint8_t result = [&]() -> std::uint8_t
    {
        const unsigned b = program.block, c = program.choice;
        const bool passThrough = b == 0 && c == 0;
        const bool single = b == 0 && isSingleType(c);
        const bool dual = isMonoBlockType(b) && isMonoBlockType(c);
        if (!passThrough && !single && !dual)
            return compileInvalidType;
        const int h = passThrough ? 0 : typeWordCount(w, c);
        const int g = dual ? typeWordCount(w, b) : 0;
        // The count must match exactly. Two types can together exceed the word array, since each
        // may have up to 201 words, hence the second test.
        if (program.count != h + g || program.count > maxProgramWords)
            return compileWrongCount;

        w.parameterRam[0] = static_cast<std::uint8_t>(b);
        w.parameterRam[1] = static_cast<std::uint8_t>(c);
        resetMicrocode(w);
        if (passThrough)
        {
            loadMicrocodeImage(w, passThroughImage, passThroughRecords, 0, true);
        }
        else if (single)
        {
            loadMicrocodeImage(w, w.readRomPointer(singleImages + 4 * c), w.readRomWord(singleImages + 4 * c + 2) + 1,
                               0, true);
            loadBlockDefaults(w, 0, c, h);
        }
        else
        {
            // No fill here: steps between this image and the second keep their reset contents, and
            // only the second load fills up to the end.
            loadMicrocodeImage(w, w.readRomPointer(dualImages + 8 * c), w.readRomWord(dualImages + 8 * c + 2) + 1, 0,
                               false);
            loadMicrocodeImage(w, w.readRomPointer(dualImages + 8 * b + 4), w.readRomWord(dualImages + 8 * b + 6) + 1,
                               secondBlockSlot, true);
            loadBlockDefaults(w, 0, c, h);
            loadBlockDefaults(w, 1, b, g);
        }
        if (!passThrough)
        {
            // The choice type owns the first h program words and the block type the g words after
            // them: with 16 and 20 words, indices 0 to 15 and 16 to 35.
            const bool ok = runBlockRoutines(w, program, 0, c, dual, 0, h)
                            && (!dual || runBlockRoutines(w, program, 1, b, true, h, g));
            if (!ok)
                return compileRoutineFailed;
        }
        // ROM misses are reported only when no earlier check or routine has failed.
        return w.romMisses > 0 ? compileRomMiss : compileOk;
    }();
    packMicroprogram(w, out);
    return result;
}
} // namespace q5
