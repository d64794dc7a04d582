#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace romgen
{
// What a step multiplies (control bits 0..2).
enum Operand : unsigned
{
    InRight = 0,
    AccIn = 1, // acc at the start of the step
    InLeft = 2,
    Mem = 3, // memRead after the step's access
    OutRight = 4,
    NewAcc = 5, // the accumulator this step computes
    OutLeft = 6,
    LatchIn = 7, // latch at the start of the step
};

// What the new accumulator is (control bits 5 and 6): the last step's product, plus ...
enum Sum : unsigned
{
    Product = 0,
    PlusAcc = 0x40,
    PlusLatch = 0x20,
    PlusOutL = 0x60,
};

// Further control bits.
inline constexpr unsigned LoadLatch = 0x200;
inline constexpr unsigned ToOutL = 0x080; // on a read: acc to outL; on a write also the source
inline constexpr unsigned ToOutR = 0x180;
inline constexpr unsigned WriteAcc = 0x100; // a write of acc without an output write

// A field of a step that a program word drives through its routine.
enum class Field
{
    Coefficient,
    Address,
};

struct Drive
{
    int step;
    Field field;
    int word;
};

// One record of a microcode image.
struct Step
{
    std::uint16_t control = 0;
    std::uint32_t address = 0;     // 17 bits
    std::uint16_t coefficient = 0; // 12-bit register value
    std::string note;
};

// A delay line in the unit's delay memory: written at head, read at head - delay. Lines never
// cross a 64 K boundary, so one high word serves every address of a line.
struct Line
{
    std::string name;
    std::uint32_t head = 0;
    std::uint32_t length = 0; // longest delay it holds

    std::uint32_t at(std::uint32_t delay) const { return (head - delay) & 0x1FFFF; }
    std::uint16_t high() const { return static_cast<std::uint16_t>(head >> 16); }
    std::uint16_t base() const { return static_cast<std::uint16_t>(head & 0xFFFF); }
};

// Hands out delay lines inside one region of the delay memory.
class MemoryMap
{
public:
    MemoryMap(std::uint32_t first, std::uint32_t end) : next(first), limit(end) {}
    Line line(const std::string& name, std::uint32_t length);
    std::uint32_t used() const { return next; }

private:
    std::uint32_t next, limit;
};

// One allpass (or, with g = 0, a plain delay) of a chain.
struct Stage
{
    Line line;
    std::uint32_t delay = 0;
    double g = 0.0;
};

// Indexes of the steps that read the stage tails of a chain, in stage order.
struct ChainSteps
{
    std::vector<int> tails;
};

// A microcode image under construction. Coefficients are given as multipliers; scaled steps
// hold them in 1/1024 (range -2..2), unscaled steps in 1/2048.
class Image
{
public:
    // A dual-mono REV2 half starts at step 51: step indexes count from the origin, steps holds the half's records.
    Image() = default;
    explicit Image(int origin) : first(origin) {}

    int read(std::uint32_t address, Operand operand, double coefficient, Sum sum, unsigned extra = 0,
             std::string note = {});
    int write(std::uint32_t address, Operand operand, double coefficient, Sum sum, unsigned extra = WriteAcc,
              std::string note = {});
    // A step whose coefficient a routine writes in 1/2048 units (filter coefficients).
    void unscaled(int step);
    // An idle read of a harmless address.
    int idle(Operand operand, double coefficient, Sum sum, std::string note = {});

    // A chain of allpasses: x_1 must be the accumulator that the first step computes with
    // firstSum. The last stage's output is in acc after the chain; the last step's product is
    // endCoefficient times the value read at endRead.
    ChainSteps chain(const std::vector<Stage>& stages, Sum firstSum, std::uint32_t endRead, double endCoefficient,
                     const std::string& name);

    void drive(int step, Field field, int word) { drives.push_back({ step, field, word }); }

    void setScratch(std::uint32_t address) { scratch = address; }
    int size() const { return static_cast<int>(steps.size()); }
    int origin() const { return first; }
    int last() const { return first + size() - 1; }
    Step& at(int step) { return steps[static_cast<std::size_t>(step - first)]; }
    const Step& at(int step) const { return steps[static_cast<std::size_t>(step - first)]; }
    // Pads with idle reads to count records.
    void padTo(int count);

    std::vector<Step> steps;
    std::vector<Drive> drives;

private:
    int add(unsigned control, std::uint32_t address, double coefficient, std::string note);
    int first = 0;
    std::uint32_t scratch = 0;
};

std::uint16_t coefficientRegister(double value, bool scaled);
double coefficientValue(std::uint16_t reg, bool scaled);

// Slot codes: step s owns slots 2s (coefficient, low address) and 2s + 1 (control, high address).
inline std::uint8_t slotOf(int step) { return static_cast<std::uint8_t>(2 * step); }

// A 7-byte image record.
std::vector<std::uint8_t> imageRecords(const std::vector<Step>& steps);
} // namespace romgen
