#pragma once

#include "RomSegments.h"

#include <array>
#include <cstdint>

namespace q5
{
// Unit addresses of the parameter RAM and of word 0 of block 0 (single block or REV1) and block 1 (REV2).
inline constexpr std::uint32_t parameterRamBase = 0xDD00;
inline constexpr int parameterRamBytes = 512;
inline constexpr std::array<std::uint32_t, 2> blockBases = { 0xDD60, 0xDE30 };

// Step rows of the signal processor; rows beyond the program's 109 take stray writes harmlessly.
inline constexpr int registerRows = 128;

// Everything one compilation works on: the unit's parameter RAM and the signal processor's step
// registers, over a read-only ROM. Zeroed at construction.
struct CompileWorkspace
{
    explicit CompileWorkspace(RomView romSegments) noexcept : rom(romSegments) {}

    RomView rom;
    std::array<std::uint8_t, parameterRamBytes> parameterRam{};
    std::array<std::uint16_t, registerRows> control{};
    std::array<std::uint16_t, registerRows> addressLow{};
    std::array<std::uint8_t, registerRows> addressHigh{};
    std::array<std::uint16_t, registerRows> coefficient{};
    std::int32_t romMisses = 0;

    std::uint8_t readRomByte(std::uint32_t address) noexcept { return q5::readRomByte(rom, address, romMisses); }

    // Big-endian; each byte is looked up on its own, so a word can miss twice.
    std::uint16_t readRomWord(std::uint32_t address) noexcept
    {
        const unsigned high = readRomByte(address);
        return static_cast<std::uint16_t>(high << 8 | readRomByte(address + 1));
    }

    // A ROM pointer is 16-bit and always means the upper 64 K of the unit's address space.
    std::uint32_t readRomPointer(std::uint32_t address) noexcept { return 0x10000u + readRomWord(address); }

    std::uint8_t ram8(std::uint32_t offset) const noexcept
    {
        return offset < parameterRamBytes ? parameterRam[offset] : 0;
    }

    std::uint16_t ram16(std::uint32_t offset) const noexcept
    {
        if (offset + 1 >= parameterRamBytes)
            return 0;
        return static_cast<std::uint16_t>(parameterRam[offset] << 8 | parameterRam[offset + 1]);
    }

    void storeRam16(std::uint32_t offset, std::uint16_t value) noexcept
    {
        if (offset + 1 >= parameterRamBytes)
            return;
        parameterRam[offset] = static_cast<std::uint8_t>(value >> 8);
        parameterRam[offset + 1] = static_cast<std::uint8_t>(value);
    }

    // The setup processor's register interface: slot 2s and 2s + 1 belong to step s, and the value's
    // top bit picks one of the slot's two registers. Slot 0xFF writes nothing.
    void writeRegister(std::uint8_t slot, std::uint16_t value) noexcept
    {
        if (slot == 0xFF)
            return;
        const unsigned row = slot >> 1;
        const bool top = (value & 0x8000) != 0;
        if (slot & 1)
        {
            if (top)
                control[row] = value & 0x7FFF;
            else
                addressHigh[row] = static_cast<std::uint8_t>(value >> 8);
        }
        else
        {
            if (top)
                addressLow[row] = value & 0x7FFF;
            else
                coefficient[row] = value;
        }
    }
};
} // namespace q5
