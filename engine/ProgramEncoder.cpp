/*
 * Packs parameter values into the 16-bit words of a hardware program, with the algorithm parameter
 * choosing one of three builders. The reverb builder writes its whole word list from parameters.
 * The single-block and dual-mono builders first copy a full set of words, then overwrite those
 * that parameters control, so the copy has to come first. Dual mono finishes with a delay step per
 * block, which applies delay times and tempo sync to the words already in place. Nothing is kept
 * between calls.
 */
#include "ProgramEncoder.h"

#include "Rounding.h"
#include "TapTables.h"
#include "UnitType.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace q5
{
namespace
{
constexpr int delay1MaxWords = 65516;

struct Reader
{
    const ParameterTable& table;

    float value(const char* id) const noexcept { return findParameterValue(table, id); }
    std::int64_t integer(const char* id) const noexcept { return roundHalfAway(value(id)); }
    bool on(const char* id) const noexcept { return value(id) >= 0.5f; } // NaN reads as off

    std::int16_t level(const char* levelId, const char* phaseId) const noexcept
    {
        // Sign-magnitude, not two's complement: the low 15 bits hold the level and bit 15 the
        // phase. A level of 50 gives 512 (0x0200), or 0x8200 with the phase on.
        const auto magnitude = roundHalfAway((double)value(levelId) * 10.24) & 0x7FFF;
        return (std::int16_t)(std::uint16_t)(magnitude | (on(phaseId) ? 0x8000 : 0));
    }
};

// Keeps the low 16 bits, so 40000 is stored as -25536 and must be read back as unsigned.
std::int16_t word(std::int64_t v) noexcept { return (std::int16_t)(std::uint16_t)(v & 0xFFFF); }

void encodeReverb(const Reader& r, HardwareProgram& p, UnitType type) noexcept
{
    p.block = PassThroughType;
    p.choice = type;
    int n = 0;
    p.words[n++] = r.level("revc_dirLvl1", "revc_dirPh1");
    p.words[n++] = r.level("revc_dirLvl2", "revc_dirPh2");
    p.words[n++] = r.level("revc_revLvl1", "revc_revPh1");
    p.words[n++] = r.level("revc_revLvl2", "revc_revPh2");
    p.words[n++] = word(r.integer("rev_rtIdx"));
    for (const auto& tap : tapDescriptors)
    {
        // Hall and room leave these taps out entirely, with no gap, so every later word moves down
        // and the final count is smaller than for a plate.
        if (tap.plateOnly != 0 && type != PlateType)
            continue;
        p.words[n++] = word(r.integer(tap.timeId));
        p.words[n++] = word(r.integer(tap.time2Id));
        p.words[n++] = r.level(tap.levelId, tap.phaseId);
        p.words[n++] = r.level(tap.level2Id, tap.phase2Id);
    }
    p.words[n++] = word(r.integer("rev_presCtl"));
    p.words[n++] = word(r.integer("rev_rotHigh"));
    // The low byte holds the gain in tenths, offset by 120 so that gains down to -12.0 stay
    // non-negative; the high byte holds the frequency index. A gain of -3.0 with index 5 gives 90
    // + 0x500 = 0x055A.
    if (type != PlateType)
        p.words[n++] = word(((roundHalfAway((double)r.value("rev_bassGain") * 10.0) + 120) & 0xFF)
                            | (r.integer("rev_rbFreqB") << 8));
    p.words[n++] = word((r.integer("rev_sizeB") & 0xFF) | (r.integer("rev_spreadB") << 8));
    p.count = n;
}

void encodeSingleBlock(const Reader& r, const HardwareProgram& base, HardwareProgram& p, UnitType type) noexcept
{
    const bool gate = type == GateType;
    p.block = PassThroughType;
    p.choice = type;
    p.count = gate ? 34 : 201;
    // The count must agree as well as the type, since exactly p.count words are copied from the
    // source.
    const bool baseFits = base.block == 0 && base.choice == p.choice && base.count == p.count;
    const HardwareProgram source = baseFits ? base : parseProgramText(defaultProgramText(PassThroughType, p.choice));
    std::copy_n(source.words.begin(), p.count, p.words.begin());
    p.words[0] = r.level("revc_dirLvl1", "revc_dirPh1");
    p.words[1] = r.level("revc_dirLvl2", "revc_dirPh2");
    p.words[2] = r.level("revc_revLvl1", "revc_revPh1");
    p.words[3] = r.level("revc_revLvl2", "revc_revPh2");
    if (gate)
    {
        p.words[4] = word(r.integer("gate_time"));
        p.words[7] = word((r.integer("gate_form") & 3) | (r.on("gate_direction") ? 0x8000 : 0));
        p.words[15] = word(roundHalfAway((double)r.value("gate_release") / 5.0));
    }
}

// Tempo sync keeps a delay's proportions: each scaled word is round(J * q / M), clamped.
std::uint16_t scaled(std::uint16_t q, std::int64_t sync, std::int64_t m, std::int64_t high) noexcept
{
    // Adding m before dividing by 2m rounds halves up in integers: q = 333, sync = 500, m = 1000
    // gives 334000 / 2000 = 167. m must be positive, and a zero word comes out as 1.
    const std::int64_t v = (m + 2 * sync * q) / (2 * m);
    return (std::uint16_t)std::clamp<std::int64_t>(v, 1, high);
}

// Shared by both block calls: when the two blocks have the same delay type, only the first takes
// the parameter values and the second keeps its copied words.
struct DelayParameters
{
    bool delay1Written = false;
    bool delay2Written = false;
};

void encodeDelayBlock(const Reader& r, HardwareProgram& p, int first, int type, int sync,
                      DelayParameters& written) noexcept
{
    // Read as unsigned, because delay 1 words may exceed 32767 and are then negative in storage.
    auto q = [&](int j) -> std::uint16_t { return (std::uint16_t)p.words[(size_t)(first + j)]; };
    auto set = [&](int j, std::int64_t v) { p.words[(size_t)(first + j)] = word(v); };
    if (type == Delay1Type)
    {
        if (!written.delay1Written)
        {
            written.delay1Written = true;
            set(8, r.integer("d1_time"));
            set(9, (std::uint16_t)r.level("d1_fb", "d1_fbPh"));
        }
        if (sync > 0)
        {
            // Taken after the new time is written and before sync replaces it. With time 400, sync
            // 600 and word 0 at 200, word 0 becomes 300.
            const std::int64_t m = std::max<std::int64_t>(q(8), 1);
            for (int j : { 0, 1, 4, 5 })
                set(j, scaled(q(j), sync, m, delay1MaxWords));
            set(8, std::min(sync, delay1MaxWords));
        }
    }
    else if (type == Delay2Type)
    {
        if (!written.delay2Written)
        {
            written.delay2Written = true;
            set(0, r.integer("d2_predelay"));
        }
        if (sync > 0)
        {
            // Fixed before the loop, which overwrites word 9 first. The longer time lands on sync:
            // 300 and 600 with sync 900 become 450 and 900.
            const std::int64_t m = std::max<std::int64_t>({ q(9), q(10), 1 });
            for (int j : { 9, 10 })
                set(j, scaled(q(j), sync, m, 32767));
        }
    }
}

void encodeDualMono(const Reader& r, const HardwareProgram& base, HardwareProgram& p, int rev1Sync,
                    int rev2Sync) noexcept
{
    const int r1 = (int)std::clamp<std::int64_t>(r.integer("mono_rev1"), 0, 5);
    const int r2 = (int)std::clamp<std::int64_t>(r.integer("mono_rev2"), 0, 5);
    p.choice = monoBlockTypeOfChoice(r1);
    p.block = monoBlockTypeOfChoice(r2);
    const int u = blockWordCount(p.choice);
    const int v = blockWordCount(p.block);
    // Layout: four level words, u words of REV1, four more level words, then v words of REV2.
    p.count = u + v + 8;

    const int baseU = blockWordCount(base.choice);
    const int baseV = blockWordCount(base.block);
    const bool baseValid = baseU != 0 && baseV != 0 && base.count == baseU + baseV + 8;
    // Each block is matched separately, so changing one block's type keeps the other's base words.
    const bool rev1FromBase = baseValid && base.choice == p.choice;
    const bool rev2FromBase = baseValid && base.block == p.block;

    HardwareProgram defaults;
    if (!rev1FromBase || !rev2FromBase)
        defaults = parseProgramText(defaultProgramText(p.block, p.choice));
    const auto& rev1Source = rev1FromBase ? base : defaults;
    const int rev1First = 4;
    std::copy_n(rev1Source.words.begin() + rev1First, u, p.words.begin() + 4);
    const auto& rev2Source = rev2FromBase ? base : defaults;
    // The offset follows the source's own REV1 length, which may differ from the new one: with
    // baseU = 10 and u = 16, words are read from 18 and written from 24.
    const int rev2First = rev2FromBase ? baseU + 8 : u + 8;
    std::copy_n(rev2Source.words.begin() + rev2First, v, p.words.begin() + u + 8);

    p.words[0] = r1 == 0 ? 0 : r.level("revc_revLvl1", "revc_revPh1");
    p.words[1] = r.level("revc_revLvl2", "revc_revPh2");
    p.words[2] = r.level("revc_sendLvl1", "revc_sendPh1");
    p.words[3] = r.level("revc_sendLvl2", "revc_sendPh2");
    if (r2 == 0)
        p.words[1] = p.words[2] = p.words[3] = 0;
    p.words[(size_t)u + 4] = r.level("revc_dirLvl1", "revc_dirPh1");
    p.words[(size_t)u + 5] = r.level("revc_dirLvl2", "revc_dirPh2");
    p.words[(size_t)u + 6] = r.level("revc_r1oLvl1", "revc_r1oPh1");
    p.words[(size_t)u + 7] = r.level("revc_r1oLvl2", "revc_r1oPh2");

    DelayParameters written;
    encodeDelayBlock(r, p, 4, p.choice, rev1Sync, written);
    encodeDelayBlock(r, p, u + 8, p.block, rev2Sync, written);
}
} // namespace

HardwareProgram ProgramEncoder::encode(const ParameterTable& table, const HardwareProgram& base, int rev1Sync,
                                       int rev2Sync) noexcept
{
    const Reader r{ table };
    HardwareProgram p;
    const auto algorithm = r.integer("rev_algorithm");
    if (algorithm == dualMonoAlgorithm)
    {
        encodeDualMono(r, base, p, rev1Sync, rev2Sync);
        return p;
    }
    switch (const UnitType type = singleTypeOfAlgorithm(algorithm))
    {
        case HallType:
        case RoomType:
        case PlateType:
            encodeReverb(r, p, type);
            break;
        case EarlyRefType:
        case GateType:
            encodeSingleBlock(r, base, p, type);
            break;
        default:
            break;
    }
    return p;
}
} // namespace q5
