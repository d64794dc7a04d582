#pragma once

#include "ArgumentData.h"
#include "Block.h"
#include "Microcode.h"
#include "RomLayout.h"
#include "Tables.h"

#include "CompiledProgram.h"
#include "HardwareProgram.h"

#include <array>
#include <memory>
#include <vector>

namespace romgen
{
// A single type the ROM carries: its image (shared images appear once) and its argument data.
struct SingleType
{
    int type = 0;
    const Image* image = nullptr;
    std::vector<WordData> words;
    std::vector<std::uint16_t> defaults; // words 4 and on
};

struct BuiltRom
{
    RomLayout rom;
    std::array<std::uint32_t, 16> imageAddress{};
    std::uint32_t argumentData = 0; // bytes of segment 8 in use
};

BuiltRom assembleRom(const std::vector<SingleType>& singles, const std::vector<const DualType*>& duals,
                     const TablePlan& plan);

// A copy of a ROM whose bytes can be changed freely, for the bake and its checks. It carries one
// more segment beyond the unit's address range, where forcing default streams go.
class RomCopy
{
public:
    explicit RomCopy(const RomLayout& rom);
    void put8(std::uint32_t address, unsigned value);
    void put16(std::uint32_t address, unsigned value);
    q5::RomView view() const { return rows; }
    static constexpr std::uint32_t spareStart = 0x1F200, spareEnd = 0x1FE00;

private:
    std::array<std::vector<std::uint8_t>, q5::unitRomSegmentCount + 1> bytes;
    std::array<q5::RomSegment, q5::unitRomSegmentCount + 1> rows{};
};

// The ROM with the RAM defaults of the program's types (the level words too) replaced by words that
// differ in both bytes from the words of every block of the program, so that compiling it runs
// every routine.
RomCopy forcingRom(const BuiltRom& built, const q5::HardwareProgram& program);

q5::HardwareProgram defaultProgram(const SingleType& type);
// The program of a dual pair whose blocks hold their types' defaults.
q5::HardwareProgram defaultDualProgram(const DualType& rev1, const DualType& rev2);
// The image as the routines leave it for the type's defaults: what the image must hold.
std::vector<Step> bakedSteps(const BuiltRom& built, const SingleType& type);
void bakeDual(const BuiltRom& built, DualType& type);
struct RingDesign;
struct RingProgram;

// Everything the ROM is made of, kept alive for the checks.
struct Algorithms
{
    TablePlan plan;
    std::unique_ptr<RingProgram> hall, plate;
    SingleBuild gate, earlyRef;
    std::vector<DualType> duals; // the dual-mono types 9..13, built or not (their nominal words serve the texts)
    std::vector<SingleType> types;
    std::vector<const DualType*> dualTypes() const;
    Algorithms();
    ~Algorithms();
};

// Builds, lays out and bakes the ROM of these designs.
BuiltRom generateRom(Algorithms& algorithms, const RingDesign& hall, const RingDesign& room, const RingDesign& plate);
} // namespace romgen
