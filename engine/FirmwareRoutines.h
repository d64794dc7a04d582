#pragma once

#include "CompileWorkspace.h"

#include <array>
#include <cstdint>

namespace q5
{
// What the setup firmware does when a program word changes; the ROM names each routine by its
// address in the unit's firmware.
enum class RoutineKind : std::uint8_t
{
    WriteLevel = 0,
    WriteDelay = 1,
    WriteDecay = 2,
    WriteCrossfade = 3,
    WriteDimension = 4,
    WriteDelayCompact = 5,
    StoreWord = 6,
    StoreWordAlt = 7,
    WriteDamping = 8,
    WriteFilterWithCopies = 9,
    WritePeakFilter = 10,
    WritePeakQ = 11,
    WriteFilterWord = 12,
    WriteFilterPair = 13,
};

// Entry 0 serves the single-block types, entry 1 (five bytes further on) the dual-mono blocks.
struct FirmwareRoutine
{
    std::uint16_t routineAddress;
    std::uint8_t entry;
    RoutineKind kind;
};

// Searched in this order.
inline constexpr std::array<FirmwareRoutine, 24> firmwareRoutineTable = { {
    { 0x6E74, 0, RoutineKind::WriteLevel },
    { 0x6E6F, 1, RoutineKind::WriteLevel },
    { 0x6ED7, 0, RoutineKind::WriteDelay },
    { 0x6ED2, 1, RoutineKind::WriteDelay },
    { 0x7D12, 0, RoutineKind::WriteDecay },
    { 0x7D17, 1, RoutineKind::WriteDecay },
    { 0x7F2B, 0, RoutineKind::WriteCrossfade },
    { 0x7F30, 1, RoutineKind::WriteCrossfade },
    { 0x7DF9, 0, RoutineKind::WriteDimension },
    { 0x7DFE, 1, RoutineKind::WriteDimension },
    { 0x7FD4, 0, RoutineKind::WriteDelayCompact },
    { 0x7FD9, 1, RoutineKind::WriteDelayCompact },
    { 0x8004, 0, RoutineKind::StoreWord },
    { 0x8009, 1, RoutineKind::StoreWord },
    { 0x7FF6, 0, RoutineKind::StoreWordAlt },
    { 0x7FFB, 1, RoutineKind::StoreWordAlt },
    { 0x828F, 0, RoutineKind::WriteDamping },
    { 0x8294, 1, RoutineKind::WriteDamping },
    { 0x7F6C, 0, RoutineKind::WriteFilterWithCopies },
    { 0x7F71, 1, RoutineKind::WriteFilterWithCopies },
    { 0x797D, 1, RoutineKind::WritePeakFilter },
    { 0x7A42, 1, RoutineKind::WritePeakQ },
    { 0x78BD, 1, RoutineKind::WriteFilterWord },
    { 0x7922, 1, RoutineKind::WriteFilterPair },
} };

// One changed program word, as its routine sees it.
struct RoutineContext
{
    CompileWorkspace& workspace;
    unsigned unitType = 0;
    bool dual = false;
    unsigned blockIndex = 0;
    unsigned wordIndex = 0;
    unsigned programWordIndex = 0;
    std::uint16_t newWord = 0;
    std::uint16_t oldWord = 0;
    std::uint32_t argument = 0; // unit ROM address of the routine's arguments for this word
};

// Runs one routine; false when it fails (or the kind is unknown), which fails the compilation.
bool runFirmwareRoutine(RoutineKind kind, RoutineContext& context) noexcept;

// The last values the shelving writers produced, for the copies of WriteFilterWithCopies.
struct FilterOutputs
{
    std::uint16_t out0 = 0;
    std::uint16_t out1 = 0xFFFF;
};

// Routines shared by the kinds. Each stores the new word where the firmware does.
void setDelayAddress(RoutineContext& context, std::uint8_t slot, std::uint8_t high, std::uint16_t base) noexcept;
void writeAddressList(RoutineContext& context, std::uint32_t list, std::uint32_t table, int entries) noexcept;
void writeDecay(RoutineContext& context) noexcept;
void writeCoefficientPairs(RoutineContext& context, std::uint32_t entry,
                           const std::array<std::uint16_t, 3>& d) noexcept;
void writeDamping(RoutineContext& context) noexcept;
void writeGateShape(RoutineContext& context) noexcept;
void writeGateEnvelope(RoutineContext& context, std::uint32_t& p) noexcept;
std::uint16_t shelvingLevel(CompileWorkspace& workspace, unsigned a, unsigned frequency, unsigned gain) noexcept;
std::uint16_t peakingLevel(CompileWorkspace& workspace, unsigned frequency, unsigned q, unsigned gain) noexcept;
void writeShelvingCoefficient(RoutineContext& context, unsigned a, std::uint16_t s, std::uint16_t p, unsigned frequency,
                              FilterOutputs& outputs) noexcept;
void writeShelvingPair(RoutineContext& context, unsigned a, std::uint16_t s, std::uint16_t p, unsigned gain,
                       unsigned oldGain, FilterOutputs& outputs) noexcept;
bool applyFilterWord(RoutineContext& context, std::uint32_t& p, FilterOutputs& outputs) noexcept;
bool writePeakFilter(RoutineContext& context) noexcept;
} // namespace q5
