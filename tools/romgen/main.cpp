// Generates the unit ROM (engine/UnitRom.cpp): the shared tables, the directories, and the Hall,
// Room and Plate algorithms, baked so that each image is what its routines make of the defaults.
#include "Calibration.h"
#include "DefaultTexts.h"
#include "Designs.h"
#include "Ring.h"
#include "UnitRomBuild.h"
#include "UnitRomSource.h"
#include "UnitTypes.h"

#include "ProgramCompiler.h"

#include <cstring>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>

namespace
{
using namespace romgen;

// A program word in the range the parameters and the built-in programs give.
std::uint16_t randomWord(Kind kind, std::mt19937& random, int word, int type)
{
    // Both ends are included: in(5, 25) adds a remainder of 0 to 20 to 5.
    const auto in = [&](int lo, int hi)
    { return static_cast<unsigned>(lo + static_cast<int>(random() % static_cast<unsigned>(hi - lo + 1))); };
    switch (kind)
    {
        case Level:
            // A magnitude up to 1024, with bit 15 set in about half of the words.
            return static_cast<std::uint16_t>(in(0, 1024) | (random() % 2 ? 0x8000 : 0));
        case Delay:
            // For type 12 the range passes 32767, so such a word becomes negative once stored as
            // int16_t. Zero is left out for both ranges.
            return static_cast<std::uint16_t>(in(1, type == 12 ? 65516 : 32767));
        case DelayCompact:
            return static_cast<std::uint16_t>(in(0, 32767));
        case Decay:
            return static_cast<std::uint16_t>(in(1, 189));
        case Crossfade:
            return static_cast<std::uint16_t>(in(0, 256));
        case Store:
            return static_cast<std::uint16_t>(in(0, 3) | (random() % 2 ? 0x8000 : 0));
        case StoreAlt:
            return static_cast<std::uint16_t>(in(1, 9999));
        case Damping:
            return static_cast<std::uint16_t>(in(1, 20));
        case FilterWithCopies:
            // The shift binds tighter than the or: the first draw fills the low byte and the
            // second the high byte. The largest word is 180 | 56 << 8, or 0x38B4.
            return static_cast<std::uint16_t>(in(0, 180) | in(8, 56) << 8);
        case Dimension:
            return static_cast<std::uint16_t>(in(5, 25) | in(5, 25) << 8);
        case PeakFilter:
            return static_cast<std::uint16_t>(in(0, 215) | in(16, 65) << 8);
        case PeakQ:
            // Only the high byte varies; the low byte stays 0.
            return static_cast<std::uint16_t>(in(0, 7) << 8);
        case FilterWord:
            return static_cast<std::uint16_t>(in(4, 215) | in(4, 65) << 8);
        case FilterPair:
            return static_cast<std::uint16_t>(in(0, 215) | in(0, 215) << 8);
    }
    throw std::runtime_error("no range for word " + std::to_string(word) + " of type " + std::to_string(type));
}

// Every program word of a compiled program that differs between real and forcing defaults.
void compareWithForcing(const BuiltRom& built, const q5::HardwareProgram& p, const std::string& what)
{
    // Kept under a name so that the segments outlive rom, which is made from them.
    const auto segments = built.rom.view();
    const q5::RomView rom = segments;
    // With the real ROM a word equal to its default may leave its routine out, and the step then
    // keeps what the image holds. With the forcing ROM the routines run. Equal results show that
    // the image and the routines agree for this program.
    const RomCopy forcing = forcingRom(built, p);
    q5::CompiledProgram real, forced;
    if (q5::ProgramCompiler::compile(p, real, rom) != q5::compileOk
        || q5::ProgramCompiler::compile(p, forced, forcing.view()) != q5::compileOk)
        throw std::runtime_error("a program of " + what + " does not compile");
    if (real == forced)
        return;
    // Prints the steps whose address or coefficient differs, real value first, so that the step
    // can be traced to its word before the error ends the run.
    for (int s = 0; s < 109; ++s)
        if (real.address[s] != forced.address[s] || real.coefficient[s] != forced.coefficient[s])
            std::cerr << "step " << s << ": " << real.address[s] << "/" << forced.address[s] << " "
                      << real.coefficient[s] << "/" << forced.coefficient[s] << "\n";
    throw std::runtime_error("a program of " + what + " depends on its defaults");
}

// Overwrites a whole block, level words included, starting at index first. For the second block of
// a dual program first is the word count of the first block.
void randomWords(q5::HardwareProgram& p, int type, int first, std::mt19937& random)
{
    const std::vector<Kind> kinds = wordKinds(type);
    for (std::size_t i = 0; i < kinds.size(); ++i)
        p.words[static_cast<std::size_t>(first) + i] =
            static_cast<std::int16_t>(randomWord(kinds[i], random, static_cast<int>(i), type));
}

// Checks only the steps that want covers, so a dual half can be held against the full program. The
// mask matches the 12 bits copyBack stores.
void expectSteps(const q5::CompiledProgram& image, const Image& want, const std::string& what)
{
    for (int s = want.origin(); s <= want.last(); ++s)
    {
        const Step& step = want.at(s);
        if (image.control[s] != step.control || image.address[s] != step.address
            || (image.coefficient[s] & 0xFFF) != step.coefficient)
            throw std::runtime_error("the defaults of " + what + " do not give the image at step " + std::to_string(s));
    }
}

// Goes from the simple to the combined: the default streams decode correctly, the defaults give
// back the images, and random programs do not depend on the defaults. It throws at the first
// mismatch.
void verify(const BuiltRom& built, const Algorithms& a)
{
    // The fixed seed makes a run repeatable, so a failing program turns up again in the next run.
    std::mt19937 random(20240611);
    const auto segments = built.rom.view();
    const q5::RomView rom = segments;
    for (const SingleType& t : a.types)
    {
        const std::string what = "type " + std::to_string(t.type);
        q5::CompileWorkspace w{ rom };
        // Block 0 has its words in RAM from 0x60, two bytes each, so the first default, word 4, is
        // read at 0x68.
        q5::loadBlockDefaults(w, 0, static_cast<unsigned>(t.type), wordCount(t.type));
        for (std::size_t i = 0; i < t.defaults.size(); ++i)
            if (w.ram16(0x60 + 2 * static_cast<std::uint32_t>(i + 4)) != t.defaults[i])
                throw std::runtime_error("the default stream of " + what + " decodes wrongly");

        q5::CompiledProgram image;
        // Compiles against the real ROM, where the words from 4 on equal their defaults, so this
        // tests the images as stored.
        if (const int r = q5::ProgramCompiler::compile(defaultProgram(t), image, rom); r != q5::compileOk)
            throw std::runtime_error("the defaults of " + what + " give result " + std::to_string(r));
        expectSteps(image, *t.image, what);
        // Each program is compiled twice, once per ROM. Starting from defaultProgram supplies the
        // type and the word count; the words themselves are all replaced.
        for (int n = 0; n < 2000; ++n)
        {
            q5::HardwareProgram p = defaultProgram(t);
            randomWords(p, t.type, 0, random);
            compareWithForcing(built, p, what);
        }
    }
    for (const DualType* dual : a.dualTypes())
    {
        const DualType& d = *dual;
        q5::CompileWorkspace w{ rom };
        // Loads the type as block 1, whose words start at 0x130, which puts word 4 at 0x138.
        q5::loadBlockDefaults(w, 1, static_cast<unsigned>(d.type), wordCount(d.type));
        for (std::size_t i = 0; i < d.defaults.size(); ++i)
            if (w.ram16(0x130 + 2 * static_cast<std::uint32_t>(i + 4)) != d.defaults[i])
                throw std::runtime_error("the default stream of type " + std::to_string(d.type) + " decodes wrongly");
    }
    // Tries the ordered pairs, a type with itself included: five types give 25 pairs and, at 200
    // each, 5000 random programs.
    for (const DualType* first : a.dualTypes())
        for (const DualType* second : a.dualTypes())
        {
            const DualType& r1 = *first;
            const DualType& r2 = *second;
            const std::string what = "the pair " + std::to_string(r1.type) + ", " + std::to_string(r2.type);
            q5::CompiledProgram image;
            if (const int r = q5::ProgramCompiler::compile(defaultDualProgram(r1, r2), image, rom); r != q5::compileOk)
                throw std::runtime_error("the defaults of " + what + " give result " + std::to_string(r));
            // The bake pairs a type only with itself, so this is where a half is shown to hold
            // beside another type's half.
            expectSteps(image, r1.rev1.image, what);
            expectSteps(image, r2.rev2.image, what);
            for (int n = 0; n < 200; ++n)
            {
                q5::HardwareProgram p = defaultDualProgram(r1, r2);
                randomWords(p, r1.type, 0, random);
                randomWords(p, r2.type, wordCount(r1.type), random);
                compareWithForcing(built, p, what);
            }
        }
}

// Writes the generated source to out and compares it with a committed file; false on a failure.
bool writeOrCompare(const std::string& source, const char* out, const char* compare)
{
    // A null path skips its part, so with neither path given the call succeeds and does nothing.
    if (out != nullptr)
    {
        std::ofstream f(out, std::ios::binary);
        f << source;
        // A failed open leaves the stream in a failed state, so this test covers opening as well
        // as writing.
        if (!f)
        {
            std::cerr << "cannot write " << out << "\n";
            return false;
        }
    }
    if (compare != nullptr)
    {
        std::ifstream f(compare, std::ios::binary);
        std::stringstream committed;
        committed << f.rdbuf();
        // A committed file that cannot be opened reads as empty text and is therefore reported as
        // different. Binary mode on both streams makes line ends count too.
        if (committed.str() != source)
        {
            std::cerr << compare << " differs from the generated source: regenerate it with q5_romgen\n";
            return false;
        }
    }
    return true;
}

// Goes to std::cerr, so standard output carries nothing but the calibration result. Addresses are
// in hex, sizes in decimal.
void report(const BuiltRom& built)
{
    std::cerr << "segment  start    end      bytes  free\n";
    for (int i = 0; i < q5::unitRomSegmentCount; ++i)
        std::cerr << "  " << i << (i < 10 ? "      " : "     ") << std::hex << "0x" << built.rom.start(i) << "  0x"
                  << built.rom.end(i) << std::dec << "  " << built.rom.end(i) - built.rom.start(i) << "  "
                  << built.rom.freeBytes(i) << "\n";
    std::cerr << "argument data: " << built.argumentData << " of 5180 bytes\n";
}
} // namespace

// Returns 0 on success, 1 when building, checking, writing or comparing fails, and 2 for a wrong
// command line.
int main(int argc, char** argv)
{
    const char* out = nullptr;
    const char* compare = nullptr;
    const char* texts = nullptr;
    const char* compareTexts = nullptr;
    bool quiet = false, calibrate = false;
    for (int i = 1; i < argc; ++i)
    {
        // An option that needs a path but comes last matches none of the branches and ends in the
        // usage text.
        if (!std::strcmp(argv[i], "--out") && i + 1 < argc)
            out = argv[++i];
        else if (!std::strcmp(argv[i], "--compare") && i + 1 < argc)
            compare = argv[++i];
        else if (!std::strcmp(argv[i], "--texts") && i + 1 < argc)
            texts = argv[++i];
        else if (!std::strcmp(argv[i], "--compare-texts") && i + 1 < argc)
            compareTexts = argv[++i];
        else if (!std::strcmp(argv[i], "--quiet"))
            quiet = true;
        else if (!std::strcmp(argv[i], "--calibrate"))
            calibrate = true;
        else
        {
            std::cerr
                << "usage: q5_romgen [--out UnitRom.cpp] [--compare committed/UnitRom.cpp] [--texts "
                   "DefaultProgramTexts.cpp]\n"
                   "                 [--compare-texts committed/DefaultProgramTexts.cpp] [--quiet] [--calibrate]\n";
            return 2;
        }
    }
    try
    {
        // Must live as long as the checks below, which read its images and word data.
        Algorithms a;
        const BuiltRom built = generateRom(a, hallDesign(), roomDesign(), plateDesign());
        // Calibration ends the run before verify and writes no file, even if paths were given.
        if (calibrate)
        {
            std::cout << calibrateShortTimes(built, a);
            return 0;
        }
        // Runs before the output step, so a ROM that fails a check leaves existing files as they
        // are.
        verify(built, a);
        if (!quiet)
            report(built);

        // If the ROM source cannot be written or differs, the texts are neither written nor
        // compared.
        if (!writeOrCompare(unitRomSource(built.rom), out, compare)
            || !writeOrCompare(defaultTextsSource(a), texts, compareTexts))
            return 1;
    }
    catch (const std::exception& e)
    {
        // Receives the std::runtime_error thrown by the layout, the bake and verify, whose
        // messages name the type or step.
        std::cerr << "romgen: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
