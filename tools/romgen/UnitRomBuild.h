#pragma once

#include "ArgumentData.h"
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

BuiltRom assembleRom(const std::vector<SingleType>& types, const TablePlan& plan);

// A copy of a ROM whose bytes can be changed freely, for the bake and its checks.
class RomCopy
{
public:
    explicit RomCopy(const RomLayout& rom);
    void put8(std::uint32_t address, unsigned value);
    void put16(std::uint32_t address, unsigned value);
    q5::RomView view() const { return rows; }

private:
    std::array<std::vector<std::uint8_t>, q5::unitRomSegmentCount> bytes;
    std::array<q5::RomSegment, q5::unitRomSegmentCount> rows{};
};

// The ROM with the RAM defaults of one type (the level words too) replaced by words that differ in
// both bytes from the words of program, so that compiling program runs every routine of the type.
RomCopy forcingRom(const BuiltRom& built, const SingleType& type, const q5::HardwareProgram& program);

q5::HardwareProgram defaultProgram(const SingleType& type);
// The image as the routines leave it for the type's defaults: what the image must hold.
std::vector<Step> bakedSteps(const BuiltRom& built, const SingleType& type);
struct RingDesign;
struct RingProgram;

// Everything the ROM is made of, kept alive for the checks.
struct Algorithms
{
    TablePlan plan;
    std::unique_ptr<RingProgram> hall, plate;
    std::vector<SingleType> types;
    Algorithms();
    ~Algorithms();
};

// Builds, lays out and bakes the ROM of these designs.
BuiltRom generateRom(Algorithms& algorithms, const RingDesign& hall, const RingDesign& room, const RingDesign& plate);
} // namespace romgen
