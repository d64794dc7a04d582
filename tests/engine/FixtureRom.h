/*
 * Gives tests a writable ROM image: the constructor sizes one zeroed buffer per segment, the write
 * methods all end in the same buffers, and the view exposes them by pointer, so the fixture must
 * outlive any view taken from it.
 */
#pragma once

#include "RomSegments.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <random>
#include <vector>

// A ROM of the unit's segment layout, all zero until a test writes the bytes it needs, so that each
// fixture shows exactly the data it exercises.
class FixtureRom
{
public:
    FixtureRom()
    {
        for (std::size_t i = 0; i < q5::unitRom.size(); ++i)
        {
            // Size the buffer before its pointer is stored below; resizing it later would leave
            // that row dangling.
            bytes[i].assign(q5::unitRom[i].end - q5::unitRom[i].start, 0);
            rows[i] = { q5::unitRom[i].start, q5::unitRom[i].end, bytes[i].data() };
        }
    }
    // A copied row would still point into the source object's buffers.
    FixtureRom(const FixtureRom&) = delete;
    FixtureRom& operator=(const FixtureRom&) = delete;

    void byte(std::uint32_t address, std::uint8_t value)
    {
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (address >= rows[i].start && address < rows[i].end)
            {
                bytes[i][address - rows[i].start] = value;
                return;
            }
        // Fails the test without stopping it; the byte is dropped.
        ADD_FAILURE() << "fixture address 0x" << std::hex << address << " lies outside the ROM";
    }

    void bytesAt(std::uint32_t address, std::initializer_list<std::uint8_t> values)
    {
        for (std::uint8_t v : values)
            byte(address++, v);
    }

    // Big-endian words, as the unit stores them.
    void wordsAt(std::uint32_t address, std::initializer_list<std::uint16_t> values)
    {
        for (std::uint16_t v : values)
        {
            // 0x1234 at address A puts 0x12 at A and 0x34 at A + 1.
            byte(address, static_cast<std::uint8_t>(v >> 8));
            byte(address + 1, static_cast<std::uint8_t>(v));
            address += 2;
        }
    }

    void word(std::uint32_t address, std::uint16_t value) { wordsAt(address, { value }); }

    // Overwrites earlier writes, so call it first; an equally seeded generator gives the same
    // image.
    void randomise(std::mt19937& random)
    {
        for (auto& segment : bytes)
            for (auto& b : segment)
                b = static_cast<std::uint8_t>(random());
    }

    q5::RomView view() const { return rows; }

private:
    std::array<std::vector<std::uint8_t>, q5::unitRomSegmentCount> bytes;
    std::array<q5::RomSegment, q5::unitRomSegmentCount> rows{};
};
