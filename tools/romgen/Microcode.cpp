/*
 * Builds microcode images: it places delay lines in memory, turns multipliers into 12-bit
 * registers and appends steps that are packed into bytes at the end. The read, write and idle
 * calls all end in add, which returns the new step's index so that callers can patch or drive it
 * later. Call order matters, because a step's sum takes the product of the step before it.
 */
#include "Microcode.h"

#include <cmath>
#include <stdexcept>

namespace romgen
{
namespace
{
constexpr unsigned readBit = 0x400;
constexpr unsigned scaleBit = 0x10;
} // namespace

Line MemoryMap::line(const std::string& name, std::uint32_t length)
{
    // A line covers head - length .. head; keep it inside one 64 K half.
    std::uint32_t low = next;
    // Example: next 0xFFF0 with length 0x20 would end at 0x10010, so the line moves up to 0x10000
    // with its head at 0x10020, and the skipped cells stay unused.
    if ((low >> 16) != ((low + length) >> 16))
        low = (low + length) & ~0xFFFFu;
    const std::uint32_t head = low + length;
    if (head >= limit)
        throw std::runtime_error("delay memory is full at line " + name);
    next = head + 1;
    return { name, head, length };
}

std::uint16_t coefficientRegister(double value, bool scaled)
{
    // The register is 12-bit two's complement: scaled 0.5 becomes 0x200 and -0.5 becomes 0xE00.
    // Scaled 2.0 rounds to 2048 and throws, while -2.0 still fits.
    const long v = std::lround(value * (scaled ? 1024.0 : 2048.0));
    if (v < -2048 || v > 2047)
        throw std::runtime_error("coefficient out of range: " + std::to_string(value));
    return static_cast<std::uint16_t>(v & 0xFFF);
}

double coefficientValue(std::uint16_t reg, bool scaled)
{
    const int c = reg & 0xFFF;
    return (c >= 0x800 ? c - 0x1000 : c) / (scaled ? 1024.0 : 2048.0);
}

int Image::add(unsigned control, std::uint32_t address, double coefficient, std::string note)
{
    Step s;
    s.control = static_cast<std::uint16_t>(control & 0x7FFF);
    s.address = address & 0x1FFFF;
    // Registers are filled in 1/1024 units. unscaled() later clears just the control bit, so a
    // nonzero value would then count for half.
    s.coefficient = coefficientRegister(coefficient, true);
    s.note = std::move(note);
    steps.push_back(s);
    return last();
}

int Image::read(std::uint32_t address, Operand operand, double coefficient, Sum sum, unsigned extra, std::string note)
{
    return add(readBit | scaleBit | operand | sum | extra, address, coefficient, std::move(note));
}

int Image::write(std::uint32_t address, Operand operand, double coefficient, Sum sum, unsigned extra, std::string note)
{
    // The mask covers the WriteAcc and ToOutL bits, so either one is enough.
    if ((extra & ToOutR) == 0)
        throw std::runtime_error("a write stores acc: give WriteAcc or an output");
    return add(scaleBit | operand | sum | extra, address, coefficient, std::move(note));
}

void Image::unscaled(int step) { at(step).control &= static_cast<std::uint16_t>(~scaleBit); }

int Image::idle(Operand operand, double coefficient, Sum sum, std::string note)
{
    return read(scratch, operand, coefficient, sum, 0, std::move(note));
}

ChainSteps Image::chain(const std::vector<Stage>& stages, Sum firstSum, std::uint32_t endRead, double endCoefficient,
                        const std::string& name)
{
    // Steady state per stage k: read the tail of stage k + 1 (coefficient -g_k, operand w_k), then
    // write w_k to the head of stage k (coefficient g_(k+1), operand the tail just read). The
    // latch carries each tail from its read to the write that forms the stage output.
    ChainSteps result;
    const std::size_t n = stages.size();
    // Example with g = 0.5, input 1.0 and tail 0.4: the next step sums w = 1.2, then the write
    // stores w and forms the output 0.4 - 0.6 = -0.2. With g = 0 the output is the tail alone. A
    // chain of n stages takes 2n + 1 steps and needs at least one stage.
    result.tails.push_back(read(stages[0].line.at(stages[0].delay), Mem, stages[0].g, firstSum, LoadLatch,
                                name + ": tail of " + stages[0].line.name));
    for (std::size_t k = 0; k < n; ++k)
    {
        const bool lastStage = k + 1 == n;
        if (!lastStage)
            result.tails.push_back(read(stages[k + 1].line.at(stages[k + 1].delay), NewAcc, -stages[k].g, PlusAcc, 0,
                                        name + ": tail of " + stages[k + 1].line.name));
        else
            read(endRead, NewAcc, -stages[k].g, PlusAcc, 0, name + ": end read");
        write(stages[k].line.head, Mem, lastStage ? endCoefficient : stages[k + 1].g, PlusLatch, WriteAcc | LoadLatch,
              name + ": head of " + stages[k].line.name);
    }
    return result;
}

void Image::padTo(int count)
{
    if (size() > count)
        throw std::runtime_error("the image has " + std::to_string(size()) + " steps, more than "
                                 + std::to_string(count));
    while (size() < count)
        idle(Mem, 0.0, Product, "idle");
}

std::vector<std::uint8_t> imageRecords(const std::vector<Step>& steps)
{
    std::vector<std::uint8_t> bytes;
    for (const Step& s : steps)
    {
        bytes.push_back(static_cast<std::uint8_t>(s.control >> 8));
        bytes.push_back(static_cast<std::uint8_t>(s.control));
        // The 17-bit address is split into 2, 7 and 8 bits: 0x12345 gives 2, 0x23, 0x45.
        bytes.push_back(static_cast<std::uint8_t>((s.address >> 15) & 3));
        bytes.push_back(static_cast<std::uint8_t>((s.address >> 8) & 0x7F));
        bytes.push_back(static_cast<std::uint8_t>(s.address));
        bytes.push_back(static_cast<std::uint8_t>(s.coefficient >> 8));
        bytes.push_back(static_cast<std::uint8_t>(s.coefficient));
    }
    return bytes;
}
} // namespace romgen
