// Generates the unit ROM (engine/UnitRom.cpp): the shared tables, the directories, and the Hall,
// Room and Plate algorithms, baked so that each image is what its routines make of the defaults.
#include "Calibration.h"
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

// A program word in the range the parameters give.
std::uint16_t randomWord(Kind kind, std::mt19937& random, int word, int type)
{
    const auto in = [&](int lo, int hi) { return static_cast<unsigned>(lo + static_cast<int>(random() % static_cast<unsigned>(hi - lo + 1))); };
    switch (kind)
    {
    case Level: return static_cast<std::uint16_t>(in(0, 1024) | (random() % 2 ? 0x8000 : 0));
    case Delay: return static_cast<std::uint16_t>(in(1, 32767));
    case Decay: return static_cast<std::uint16_t>(in(3, 189));
    case Crossfade: return static_cast<std::uint16_t>(in(1, 256));
    case FilterWithCopies: return static_cast<std::uint16_t>(in(0, 180) | in(8, 56) << 8);
    case Dimension: return static_cast<std::uint16_t>(in(5, 25) | in(5, 25) << 8);
    default: break;
    }
    throw std::runtime_error("no range for word " + std::to_string(word) + " of type " + std::to_string(type));
}

void verify(const BuiltRom& built, const std::vector<SingleType>& types)
{
    std::mt19937 random(20240611);
    for (const SingleType& t : types)
    {
        const auto segments = built.rom.view();
        const q5::RomView rom = segments;
        q5::CompileWorkspace w{rom};
        q5::loadBlockDefaults(w, 0, static_cast<unsigned>(t.type), wordCount(t.type));
        for (std::size_t i = 0; i < t.defaults.size(); ++i)
            if (w.ram16(0x60 + 2 * static_cast<std::uint32_t>(i + 4)) != t.defaults[i])
                throw std::runtime_error("the default stream of type " + std::to_string(t.type) + " decodes wrongly");

        q5::CompiledProgram image;
        if (const int r = q5::ProgramCompiler::compile(defaultProgram(t), image, rom); r != q5::compileOk)
            throw std::runtime_error("the defaults of type " + std::to_string(t.type) + " give result " + std::to_string(r));
        for (int s = 0; s < 109; ++s)
            if (image.control[s] != t.image->steps[s].control || image.address[s] != t.image->steps[s].address ||
                (image.coefficient[s] & 0xFFF) != t.image->steps[s].coefficient)
                throw std::runtime_error("the defaults of type " + std::to_string(t.type) + " do not give the image");

        const std::vector<Kind> kinds = wordKinds(t.type);
        for (int n = 0; n < 2000; ++n)
        {
            q5::HardwareProgram p = defaultProgram(t);
            for (std::size_t i = 0; i < kinds.size(); ++i)
                p.words[i] = static_cast<std::int16_t>(randomWord(kinds[i], random, static_cast<int>(i), t.type));
            const RomCopy forcing = forcingRom(built, t, p);
            q5::CompiledProgram real, forced;
            if (q5::ProgramCompiler::compile(p, real, rom) != q5::compileOk ||
                q5::ProgramCompiler::compile(p, forced, forcing.view()) != q5::compileOk)
                throw std::runtime_error("a program of type " + std::to_string(t.type) + " does not compile");
            if (!(real == forced))
                for (int s = 0; s < 109; ++s)
                    if (real.address[s] != forced.address[s] || real.coefficient[s] != forced.coefficient[s])
                        std::cerr << "step " << s << " " << t.image->steps[s].note << ": " << real.address[s] << "/" << forced.address[s] << " "
                                  << real.coefficient[s] << "/" << forced.coefficient[s] << "\n";
            if (!(real == forced))
                throw std::runtime_error("a program of type " + std::to_string(t.type) + " depends on its defaults");
        }
    }
}

void report(const BuiltRom& built)
{
    std::cerr << "segment  start    end      bytes  free\n";
    for (int i = 0; i < q5::unitRomSegmentCount; ++i)
        std::cerr << "  " << i << (i < 10 ? "      " : "     ") << std::hex << "0x" << built.rom.start(i) << "  0x" << built.rom.end(i)
                  << std::dec << "  " << built.rom.end(i) - built.rom.start(i) << "  " << built.rom.freeBytes(i) << "\n";
    std::cerr << "argument data: " << built.argumentData << " of 5180 bytes\n";
}
} // namespace

int main(int argc, char** argv)
{
    const char* out = nullptr;
    const char* compare = nullptr;
    bool quiet = false, calibrate = false;
    for (int i = 1; i < argc; ++i)
    {
        if (!std::strcmp(argv[i], "--out") && i + 1 < argc)
            out = argv[++i];
        else if (!std::strcmp(argv[i], "--compare") && i + 1 < argc)
            compare = argv[++i];
        else if (!std::strcmp(argv[i], "--quiet"))
            quiet = true;
        else if (!std::strcmp(argv[i], "--calibrate"))
            calibrate = true;
        else
        {
            std::cerr << "usage: q5_romgen [--out UnitRom.cpp] [--compare committed/UnitRom.cpp] [--quiet] [--calibrate]\n";
            return 2;
        }
    }
    try
    {
        Algorithms a;
        const BuiltRom built = generateRom(a, hallDesign(), roomDesign(), plateDesign());
        if (calibrate)
        {
            std::cout << calibrateShortTimes(built, a);
            return 0;
        }
        verify(built, a.types);
        if (!quiet)
            report(built);

        const std::string source = unitRomSource(built.rom);
        if (out != nullptr)
        {
            std::ofstream f(out, std::ios::binary);
            f << source;
            if (!f)
            {
                std::cerr << "cannot write " << out << "\n";
                return 1;
            }
        }
        if (compare != nullptr)
        {
            std::ifstream f(compare, std::ios::binary);
            std::stringstream committed;
            committed << f.rdbuf();
            if (committed.str() != source)
            {
                std::cerr << compare << " differs from the generated ROM: regenerate it with q5_romgen\n";
                return 1;
            }
        }
    }
    catch (const std::exception& e)
    {
        std::cerr << "romgen: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
