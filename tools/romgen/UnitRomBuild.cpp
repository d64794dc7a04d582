#include "UnitRomBuild.h"

#include "DefaultStream.h"
#include "Designs.h"
#include "Ring.h"
#include "ProgramCompiler.h"
#include "UnitTypes.h"

#include <map>
#include <stdexcept>

namespace romgen
{
namespace
{
constexpr int typesWithLists[] = {1, 3, 4, 5, 9, 10, 11, 12, 13};

void writeRoutineLists(RomLayout& rom)
{
    for (int i = 0; i < 4; ++i)
    {
        rom.put16(rom::dualLevelRoutines + 2 * i, routineAddress(Level, true));
        rom.put16(rom::singleLevelRoutines + 2 * i, routineAddress(Level, false));
    }
    for (int t : typesWithLists)
    {
        const std::vector<Kind> kinds = wordKinds(t);
        std::vector<std::uint16_t> list;
        for (std::size_t i = 4; i < kinds.size(); ++i)
            list.push_back(routineAddress(kinds[i], isDualType(t)));
        const std::uint32_t at = rom.appendWords(5, list);
        rom.put16(rom::routineLists + 2 * t, pointer(at));
        if (t == 1)
            rom.put16(rom::routineLists + 2 * 2, pointer(at)); // Hall and Room share one list
    }
}

// Segment 7 holds the argument tables of every type but Room, in type order.
std::uint32_t argumentTableAddress(int type)
{
    std::uint32_t at = 0x18B28;
    for (int t : {1, 3, 4, 5})
    {
        if (t == type)
            return at;
        at += 2 * static_cast<std::uint32_t>(wordCount(t));
    }
    throw std::runtime_error("no argument table place for type " + std::to_string(type));
}

void writePassThrough(RomLayout& rom)
{
    rom.put16(rom::fillControlWord, 0x050B);
    const unsigned control[5] = {0x050B, 0x0512, 0x0510, 0x048B, 0x058B};
    const unsigned coefficient[5] = {0, 0x0400, 0x0400, 0, 0};
    for (std::uint32_t r = 0; r < 5; ++r)
    {
        const std::uint32_t a = rom::passThroughImage + 7 * r;
        rom.put16(a, control[r]);
        rom.put8(a + 2, 0);
        rom.put16(a + 3, 0);
        rom.put16(a + 5, coefficient[r]);
    }
}
} // namespace

BuiltRom assembleRom(const std::vector<SingleType>& types, const TablePlan& plan)
{
    BuiltRom built;
    RomLayout& rom = built.rom;
    writeWordCounts(rom);
    writeExponentMantissas(rom);
    writeDecayRows(rom, plan);
    writeDampingRows(rom);
    writeSizeRows(rom, plan);
    writeSpreadRows(rom, plan);
    writeGateRows(rom);
    writeEqTables(rom);
    writeRoutineLists(rom);
    writePassThrough(rom);

    // The block header: four zero level words.
    for (std::uint32_t j = 0; j < 8; ++j)
        rom.put8(rom::blockHeader + j, 0);

    // Default streams, one per distinct word list.
    std::map<std::vector<std::uint16_t>, std::uint32_t> streams;
    for (const SingleType& t : types)
    {
        const std::vector<std::uint16_t> code = encodeDefaults(t.defaults);
        auto it = streams.find(code);
        if (it == streams.end())
            it = streams.emplace(code, rom.appendWords(3, code)).first;
        rom.put16(rom::defaultStreams + 2 * t.type, pointer(it->second));
    }

    // Argument data: the pool of even slot codes serves every level word.
    std::vector<std::uint8_t> pool;
    for (int s = 0; s < 109; ++s)
        pool.push_back(slotOf(s));
    rom.append(8, pool);
    std::map<const Image*, std::uint32_t> images;
    std::uint32_t nextImage = rom::firstImage;
    for (const SingleType& t : types)
    {
        if (static_cast<int>(t.words.size()) != wordCount(t.type))
            throw std::runtime_error("type " + std::to_string(t.type) + " has the wrong number of words");
        // Larger data first, so that small windows fill the gaps of the address lists.
        std::vector<std::uint16_t> table(t.words.size());
        for (int pass = 0; pass < 2; ++pass)
            for (std::size_t i = 0; i < t.words.size(); ++i)
            {
                const WordData& w = t.words[i];
                if (w.kind != wordKinds(t.type)[i])
                    throw std::runtime_error("word " + std::to_string(i) + " of type " + std::to_string(t.type) +
                                             " has data for the wrong routine");
                const bool small = w.kind == Level || w.kind == Delay;
                if (small == (pass == 1))
                    table[i] = pointer(rom.place(8, w.pattern, w.alignment));
            }
        std::uint32_t at;
        if (t.type == 2)
        {
            Pattern p;
            for (std::uint16_t v : table)
            {
                p.push_back(v >> 8);
                p.push_back(v & 0xFF);
            }
            at = rom.place(8, p, 2);
        }
        else
        {
            at = argumentTableAddress(t.type);
            for (std::size_t i = 0; i < table.size(); ++i)
                rom.put16(at + 2 * static_cast<std::uint32_t>(i), table[i]);
        }
        rom.put16(rom::singleArgumentTables + 2 * t.type, pointer(at));

        auto image = images.find(t.image);
        if (image == images.end())
        {
            if (t.image->size() != 109)
                throw std::runtime_error("a single image has 109 steps");
            image = images.emplace(t.image, nextImage).first;
            const std::vector<std::uint8_t> records = imageRecords(t.image->steps);
            for (std::size_t i = 0; i < records.size(); ++i)
                rom.put8(nextImage + static_cast<std::uint32_t>(i), records[i]);
            nextImage += static_cast<std::uint32_t>(records.size());
        }
        rom.put16(rom::singleImages + 4 * t.type, pointer(image->second));
        rom.put16(rom::singleImages + 4 * t.type + 2, 108);
        built.imageAddress[t.type] = image->second;
    }
    built.argumentData = rom.usedBytes(8);
    return built;
}

RomCopy::RomCopy(const RomLayout& rom)
{
    for (int i = 0; i < q5::unitRomSegmentCount; ++i)
    {
        bytes[i] = rom.bytes(i);
        rows[i] = {rom.start(i), rom.end(i), bytes[i].data()};
    }
}

void RomCopy::put8(std::uint32_t address, unsigned value)
{
    for (int i = 0; i < q5::unitRomSegmentCount; ++i)
        if (address >= rows[i].start && address < rows[i].end)
        {
            bytes[i][address - rows[i].start] = static_cast<std::uint8_t>(value);
            return;
        }
    throw std::runtime_error("address outside the ROM");
}

void RomCopy::put16(std::uint32_t address, unsigned value)
{
    put8(address, (value >> 8) & 0xFF);
    put8(address + 1, value & 0xFF);
}

RomCopy forcingRom(const BuiltRom& built, const SingleType& type, const q5::HardwareProgram& program)
{
    const auto forced = [&program](std::size_t i) {
        return static_cast<std::uint16_t>((static_cast<std::uint16_t>(program.words[i]) ^ 0x0101) & 0x7FFF);
    };
    RomCopy copy(built.rom);
    for (std::uint32_t j = 0; j < 4; ++j)
        copy.put16(rom::blockHeader + 2 * j, forced(j));
    std::vector<std::uint16_t> words;
    for (std::size_t i = 4; i < static_cast<std::size_t>(wordCount(type.type)); ++i)
        words.push_back(forced(i));
    const std::vector<std::uint16_t> code = encodeDefaults(words);
    const std::uint32_t at = built.rom.freeRun(3, 2 * static_cast<std::uint32_t>(code.size()));
    for (std::size_t i = 0; i < code.size(); ++i)
        copy.put16(at + 2 * static_cast<std::uint32_t>(i), code[i]);
    copy.put16(rom::defaultStreams + 2 * type.type, pointer(at));
    return copy;
}

q5::HardwareProgram defaultProgram(const SingleType& type)
{
    q5::HardwareProgram p;
    p.choice = static_cast<std::uint8_t>(type.type);
    p.count = wordCount(type.type);
    for (std::size_t i = 0; i < type.defaults.size(); ++i)
        p.words[i + 4] = static_cast<std::int16_t>(type.defaults[i]);
    return p;
}

std::vector<Step> bakedSteps(const BuiltRom& built, const SingleType& type)
{
    const q5::HardwareProgram defaults = defaultProgram(type);
    const RomCopy forcing = forcingRom(built, type, defaults);
    q5::CompiledProgram out;
    const std::uint8_t result = q5::ProgramCompiler::compile(defaults, out, forcing.view());
    if (result != q5::compileOk)
        throw std::runtime_error("the bake of type " + std::to_string(type.type) + " gives result " + std::to_string(result));
    std::vector<Step> steps = type.image->steps;
    for (int s = 0; s < 109; ++s)
    {
        if (out.control[s] != steps[s].control)
            throw std::runtime_error("a routine changed a control word");
        steps[s].address = out.address[s];
        steps[s].coefficient = static_cast<std::uint16_t>(out.coefficient[s] & 0xFFF);
    }
    return steps;
}
Algorithms::Algorithms() = default;
Algorithms::~Algorithms() = default;

BuiltRom generateRom(Algorithms& a, const RingDesign& hall, const RingDesign& room, const RingDesign& plate)
{
    a.plan = {};
    a.hall = std::make_unique<RingProgram>(buildRing(hall, a.plan));
    std::vector<WordData> roomWords = a.hall->words;
    roomWords[static_cast<std::size_t>(ringWords(room).dimension)] = ringDimensionData(*a.hall, room, a.plan);
    a.plate = std::make_unique<RingProgram>(buildRing(plate, a.plan));
    a.plan.decay[2] = {dualPlateLoopLength, 1.0};
    // Defaults no real program holds (tap times start at 1, the other words at 1, 3 or 5), so
    // every program of these types rewrites every field its data drives.
    a.types = {{1, &a.hall->image, a.hall->words, std::vector<std::uint16_t>(33, 0)},
               {2, &a.hall->image, roomWords, std::vector<std::uint16_t>(33, 0)},
               {3, &a.plate->image, a.plate->words, std::vector<std::uint16_t>(44, 0)}};
    BuiltRom built = assembleRom(a.types, a.plan);
    a.hall->image.steps = bakedSteps(built, a.types[0]);
    a.plate->image.steps = bakedSteps(built, a.types[2]);
    return assembleRom(a.types, a.plan);
}
} // namespace romgen
