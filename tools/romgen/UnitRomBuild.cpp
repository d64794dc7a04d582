/*
 * Lays out the unit ROM from the designs and makes each step image match what the compiler's
 * routines produce for its type's defaults. generateRom fills the table plan and the algorithm
 * objects, and assembleRom turns them into tables, lists, default streams, argument data and
 * images. It assembles twice: the first ROM serves to compile the defaults against, with a RomCopy
 * holding altered default words so that the routines run, and the resulting addresses and
 * coefficients go back into the images. The second assembly writes those images out, so words,
 * defaults and plan must be final before the first.
 */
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
// Type 2 is absent because it receives the pointer to type 1's list. A type named here must have a
// routine for each of its word kinds, or routineAddress throws.
constexpr int typesWithLists[] = { 1, 3, 4, 5, 9, 10, 11, 12, 13 };

// The four level words of a type are served by the two level directories, so a type's own list
// starts at word 4: its entry 0 is the routine of word 4.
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

// Segment 7 holds the argument tables of every type but Room: the single types in type order,
// then each dual-mono type's REV1 and REV2 tables.
std::uint32_t argumentTableAddress(int type, int block)
{
    // Adds up the table sizes of the types before the wanted one, two bytes per word with the
    // level words included. Type 1 sits at 0x18B28; its 37 words take 74 (0x4A) bytes, so type 3
    // starts at 0x18B72, and its 48 words put type 4 at 0x18BD2.
    std::uint32_t at = 0x18B28;
    for (int t : { 1, 3, 4, 5, 9, 10, 11, 12, 13 })
        for (int k = 0; k < (isDualType(t) ? 2 : 1); ++k)
        {
            if (t == type && k == block)
                return at;
            at += 2 * static_cast<std::uint32_t>(wordCount(t));
        }
    // Type 2 ends up here, as does block 1 of a single type; assembleRom places type 2's table in
    // segment 8 instead of asking.
    throw std::runtime_error("no argument table place for type " + std::to_string(type));
}

// Argument data of every word in segment 8; returns the table of pointers.
std::vector<std::uint16_t> placeWordData(RomLayout& rom, int type, const std::vector<WordData>& words)
{
    if (static_cast<int>(words.size()) != wordCount(type))
        throw std::runtime_error("type " + std::to_string(type) + " has the wrong number of words");
    // Larger data first, so that small windows fill the gaps of the address lists.
    std::vector<std::uint16_t> table(words.size());
    // The first pass places what is neither Level nor Delay, the second pass those two kinds. Each
    // word matches exactly one pass, and its pointer goes to table[i], so the table keeps word
    // order whatever the order of placing.
    for (int pass = 0; pass < 2; ++pass)
        for (std::size_t i = 0; i < words.size(); ++i)
        {
            const WordData& w = words[i];
            // The routine list is built from wordKinds, so data of another kind would be read by a
            // routine that expects a different layout.
            if (w.kind != wordKinds(type)[i])
                throw std::runtime_error("word " + std::to_string(i) + " of type " + std::to_string(type)
                                         + " has data for the wrong routine");
            const bool small = w.kind == Level || w.kind == Delay;
            if (small == (pass == 1))
                table[i] = pointer(rom.place(8, w.pattern, w.alignment));
        }
    return table;
}

void putTable(RomLayout& rom, std::uint32_t at, const std::vector<std::uint16_t>& table)
{
    for (std::size_t i = 0; i < table.size(); ++i)
        rom.put16(at + 2 * static_cast<std::uint32_t>(i), table[i]);
}

// next is a cursor shared by all images: it moves past the records written, so the following image
// starts right behind this one.
std::uint32_t putImage(RomLayout& rom, std::uint32_t& next, const Image& image)
{
    const std::uint32_t at = next;
    const std::vector<std::uint8_t> records = imageRecords(image.steps);
    for (std::size_t i = 0; i < records.size(); ++i)
        rom.put8(at + static_cast<std::uint32_t>(i), records[i]);
    next += static_cast<std::uint32_t>(records.size());
    return at;
}

// Writes five records of seven bytes each: a control word, three zero bytes and a coefficient
// word. Record 2, for example, starts at offset 14 with 0x0510 and has its coefficient 0x0400 at
// offset 19.
void writePassThrough(RomLayout& rom)
{
    rom.put16(rom::fillControlWord, 0x050B);
    const unsigned control[5] = { 0x050B, 0x0512, 0x0510, 0x048B, 0x058B };
    const unsigned coefficient[5] = { 0, 0x0400, 0x0400, 0, 0 };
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

// Depends only on its arguments, so generateRom can call it again after the bake. It throws when a
// type's words or image do not have the expected shape.
BuiltRom assembleRom(const std::vector<SingleType>& singles, const std::vector<const DualType*>& duals,
                     const TablePlan& plan)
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
    // The key is the encoded stream, so types with equal defaults share one copy. The 33 zero
    // words of types 1 and 2 are stored once, and both directory entries point there.
    const auto stream = [&](int type, const std::vector<std::uint16_t>& defaults)
    {
        const std::vector<std::uint16_t> code = encodeDefaults(defaults);
        auto it = streams.find(code);
        if (it == streams.end())
            it = streams.emplace(code, rom.appendWords(3, code)).first;
        rom.put16(rom::defaultStreams + 2 * type, pointer(it->second));
    };

    // Argument data: the pool of even slot codes serves every level word.
    std::vector<std::uint8_t> pool;
    // One code per step, 0 to 108. The pool has to be in segment 8 before the first placeWordData
    // call for level words to find their codes in it.
    for (int s = 0; s < 109; ++s)
        pool.push_back(slotOf(s));
    rom.append(8, pool);
    // Keyed by the image's address, not its contents: types share an image in the ROM only if they
    // point to the same Image object, as types 1 and 2 do.
    std::map<const Image*, std::uint32_t> images;
    std::uint32_t nextImage = rom::firstImage;
    for (const SingleType& t : singles)
    {
        stream(t.type, t.defaults);
        const std::vector<std::uint16_t> table = placeWordData(rom, t.type, t.words);
        std::uint32_t at;
        // Type 2 has no slot in segment 7, so its pointer table is placed in segment 8 as bytes,
        // high byte first, on an even address.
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
            at = argumentTableAddress(t.type, 0);
            putTable(rom, at, table);
        }
        rom.put16(rom::singleArgumentTables + 2 * t.type, pointer(at));

        auto image = images.find(t.image);
        if (image == images.end())
        {
            if (t.image->size() != 109)
                throw std::runtime_error("a single image has 109 steps");
            image = images.emplace(t.image, putImage(rom, nextImage, *t.image)).first;
        }
        rom.put16(rom::singleImages + 4 * t.type, pointer(image->second));
        // The directory stores the index of the last step, one less than the count; the dual
        // entries below follow the same rule.
        rom.put16(rom::singleImages + 4 * t.type + 2, 108);
        built.imageAddress[t.type] = image->second;
    }
    for (const DualType* d : duals)
    {
        const int t = d->type;
        stream(t, d->defaults);
        const DualHalf* halves[2] = { &d->rev1, &d->rev2 };
        for (int k = 0; k < 2; ++k)
        {
            const std::uint32_t at = argumentTableAddress(t, k);
            putTable(rom, at, placeWordData(rom, t, halves[k]->words));
            rom.put16(rom::dualArgumentTables + 4 * t + 2 * k, pointer(at));
        }
        // 51 + 58 gives the 109 steps of a single image. The origins are checked as well, because
        // one type's REV1 half is also run beside another type's REV2 half and the two must not
        // overlap.
        if (d->rev1.image.size() != rev1StepCount || d->rev1.image.origin() != 0
            || d->rev2.image.size() != rev2StepCount || d->rev2.image.origin() != rev2FirstStep)
            throw std::runtime_error("dual type " + std::to_string(t) + " does not have 51 + 58 steps");
        built.imageAddress[t] = putImage(rom, nextImage, d->rev1.image);
        const std::uint32_t second = putImage(rom, nextImage, d->rev2.image);
        // Eight bytes per type: pointer and last step index of the REV1 half, then the same for
        // REV2. Type 9 starts at offset 72 and its second half at offset 76.
        rom.put16(rom::dualImages + 8 * t, pointer(built.imageAddress[t]));
        rom.put16(rom::dualImages + 8 * t + 2, rev1StepCount - 1);
        rom.put16(rom::dualImages + 8 * t + 4, pointer(second));
        rom.put16(rom::dualImages + 8 * t + 6, rev2StepCount - 1);
    }
    built.argumentData = rom.usedBytes(8);
    return built;
}

// rows points into the buffers held by bytes, so a vector must not be resized after this. Each row
// is therefore set only once its vector is filled.
RomCopy::RomCopy(const RomLayout& rom)
{
    for (int i = 0; i < q5::unitRomSegmentCount; ++i)
    {
        bytes[i] = rom.bytes(i);
        rows[i] = { rom.start(i), rom.end(i), bytes[i].data() };
    }
    bytes.back().assign(spareEnd - spareStart, 0);
    rows.back() = { spareStart, spareEnd, bytes.back().data() };
}

// Segments are half-open ranges, start included and end not. An address in none of them throws,
// which also catches a forcing stream that outgrows the spare segment.
void RomCopy::put8(std::uint32_t address, unsigned value)
{
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (address >= rows[i].start && address < rows[i].end)
        {
            bytes[i][address - rows[i].start] = static_cast<std::uint8_t>(value);
            return;
        }
    throw std::runtime_error("address outside the ROM");
}

// High byte first. Each byte looks up its segment on its own.
void RomCopy::put16(std::uint32_t address, unsigned value)
{
    put8(address, (value >> 8) & 0xFF);
    put8(address + 1, value & 0xFF);
}

namespace
{
struct ProgramBlock
{
    int type;
    int first; // index of its word 0 in the program
};

// A block value of 0 marks a single program. In a dual program the second block's words follow
// directly after the first block's, so its word 0 has index wordCount(p.choice).
std::vector<ProgramBlock> blocksOf(const q5::HardwareProgram& p)
{
    if (p.block == 0)
        return { { p.choice, 0 } };
    return { { p.choice, 0 }, { p.block, wordCount(p.choice) } };
}

// A word below 0x8000 that differs in both bytes from word i of every given block.
std::uint16_t forcedWord(const q5::HardwareProgram& p, const std::vector<ProgramBlock>& blocks, int i)
{
    // Takes for each byte the smallest value that no block uses there. With at most two blocks a
    // value of 0, 1 or 2 is always free, so the search ends and the result stays below 0x8000. For
    // the words 0x0001 and 0x0100 the high bytes are 0 and 1 and the low bytes 1 and 0, which
    // gives 0x0202.
    unsigned result = 0;
    for (int shift : { 8, 0 })
        for (unsigned v = 0;; ++v)
        {
            bool clash = false;
            for (const ProgramBlock& b : blocks)
                clash |= ((static_cast<std::uint16_t>(p.words[b.first + i]) >> shift) & 0xFF) == v;
            if (!clash)
            {
                result |= v << shift;
                break;
            }
        }
    return static_cast<std::uint16_t>(result);
}
} // namespace

RomCopy forcingRom(const BuiltRom& built, const q5::HardwareProgram& program)
{
    RomCopy copy(built.rom);
    const std::vector<ProgramBlock> blocks = blocksOf(program);
    // The header with the level defaults is shared by both blocks, so these words must differ from
    // the level words of both.
    for (std::uint32_t j = 0; j < 4; ++j)
        copy.put16(rom::blockHeader + 2 * j, forcedWord(program, blocks, static_cast<int>(j)));
    std::uint32_t at = RomCopy::spareStart;
    for (const ProgramBlock& b : blocks)
    {
        // A type has one default stream even when it fills both blocks, so its words are compared
        // with each block of that type. In that case the loop runs twice and the second round
        // writes an equal stream. Blocks of different types are handled apart, as word i means
        // something else in each.
        std::vector<ProgramBlock> same;
        for (const ProgramBlock& o : blocks)
            if (o.type == b.type)
                same.push_back(o);
        std::vector<std::uint16_t> words;
        for (int i = 4; i < wordCount(b.type); ++i)
            words.push_back(forcedWord(program, same, i));
        const std::vector<std::uint16_t> code = encodeDefaults(words);
        copy.put16(rom::defaultStreams + 2 * b.type, pointer(at));
        for (std::uint16_t w : code)
        {
            copy.put16(at, w);
            at += 2;
        }
    }
    return copy;
}

// defaults begins at word 4, hence the offset. The four level words keep the values a new
// HardwareProgram starts with.
q5::HardwareProgram defaultProgram(const SingleType& type)
{
    q5::HardwareProgram p;
    p.choice = static_cast<std::uint8_t>(type.type);
    p.count = wordCount(type.type);
    for (std::size_t i = 0; i < type.defaults.size(); ++i)
        p.words[i + 4] = static_cast<std::int16_t>(type.defaults[i]);
    return p;
}

// The second block starts at h, so its defaults go to h + 4 and on, behind its own four level
// words.
q5::HardwareProgram defaultDualProgram(const DualType& rev1, const DualType& rev2)
{
    q5::HardwareProgram p;
    p.choice = static_cast<std::uint8_t>(rev1.type);
    p.block = static_cast<std::uint8_t>(rev2.type);
    const int h = wordCount(rev1.type);
    p.count = h + wordCount(rev2.type);
    for (std::size_t i = 0; i < rev1.defaults.size(); ++i)
        p.words[i + 4] = static_cast<std::int16_t>(rev1.defaults[i]);
    for (std::size_t i = 0; i < rev2.defaults.size(); ++i)
        p.words[static_cast<std::size_t>(h) + i + 4] = static_cast<std::int16_t>(rev2.defaults[i]);
    return p;
}

namespace
{
// Compiles against the forcing ROM, where each word of p differs from its RAM default, so no
// routine is skipped as unchanged. type only serves the error text.
q5::CompiledProgram forcedCompile(const BuiltRom& built, const q5::HardwareProgram& p, int type)
{
    const RomCopy forcing = forcingRom(built, p);
    q5::CompiledProgram out;
    const std::uint8_t result = q5::ProgramCompiler::compile(p, out, forcing.view());
    if (result != q5::compileOk)
        throw std::runtime_error("the bake of type " + std::to_string(type) + " gives result "
                                 + std::to_string(result));
    return out;
}

// Touches only the steps the image covers, so one compiled dual program can fill both halves. The
// routines may set addresses and coefficients but not control words, which come from the image
// itself.
void copyBack(const q5::CompiledProgram& out, Image& image)
{
    for (int s = image.origin(); s <= image.last(); ++s)
    {
        Step& step = image.at(s);
        if (out.control[s] != step.control)
            throw std::runtime_error("a routine changed a control word at step " + std::to_string(s));
        step.address = out.address[s];
        // Keeps the low 12 bits: 0x1234 would be stored as 0x234. A later comparison with compiled
        // output has to mask in the same way.
        step.coefficient = static_cast<std::uint16_t>(out.coefficient[s] & 0xFFF);
    }
}
} // namespace

std::vector<Step> bakedSteps(const BuiltRom& built, const SingleType& type)
{
    // Works on a copy, since the image belongs to the algorithms and is reached here through a
    // const pointer.
    Image image = *type.image;
    copyBack(forcedCompile(built, defaultProgram(type), type.type), image);
    return image.steps;
}

// Pairs the type with itself, so a single compile yields both its REV1 and its REV2 half.
void bakeDual(const BuiltRom& built, DualType& type)
{
    const q5::CompiledProgram out = forcedCompile(built, defaultDualProgram(type, type), type.type);
    copyBack(out, type.rev1.image);
    copyBack(out, type.rev2.image);
}

// The pointers refer to elements of duals and hold only until that vector is changed.
std::vector<const DualType*> Algorithms::dualTypes() const
{
    std::vector<const DualType*> list;
    for (const DualType& d : duals)
        list.push_back(&d);
    return list;
}

// Defined here because the header only declares RingProgram, and unique_ptr needs the complete
// type to destroy it.
Algorithms::Algorithms() = default;
Algorithms::~Algorithms() = default;

BuiltRom generateRom(Algorithms& a, const RingDesign& hall, const RingDesign& room, const RingDesign& plate)
{
    // The builders below are all handed this plan, and assembleRom derives the shared tables from
    // it, so it starts empty and is ready only after the last builder has run.
    a.plan = {};
    a.hall = std::make_unique<RingProgram>(buildRing(hall, a.plan));
    // Room runs on Hall's image and takes over Hall's argument data, except for its dimension and
    // decay words.
    std::vector<WordData> roomWords = a.hall->words;
    roomWords[static_cast<std::size_t>(ringWords(room).dimension)] = ringDimensionData(*a.hall, room, a.plan);
    roomWords[static_cast<std::size_t>(ringWords(room).decay)] = ringDecayWithDiffusion(*a.hall);
    a.plate = std::make_unique<RingProgram>(buildRing(plate, a.plan));
    a.gate = buildGate(a.plan);
    a.earlyRef = buildEarlyRef(a.plan);
    a.duals.clear();
    for (DualType (*build)(TablePlan&) : { buildDualPlate, buildDualGate, buildDualEarlyRef, buildDelay1, buildDelay2 })
        a.duals.push_back(build(a.plan));
    // Defaults no real program holds (tap times start at 1, the other words at 1, 3 or 5), so
    // every program of these types rewrites every field its data drives.
    a.types = { { 1, &a.hall->image, a.hall->words, std::vector<std::uint16_t>(33, 0) },
                { 2, &a.hall->image, roomWords, std::vector<std::uint16_t>(33, 0) },
                { 3, &a.plate->image, a.plate->words, std::vector<std::uint16_t>(44, 0) } };
    a.types.push_back({ 4, &a.gate.image, a.gate.words, a.gate.defaults });
    a.types.push_back({ 5, &a.earlyRef.image, a.earlyRef.words, a.earlyRef.defaults });
    // The images are not yet baked here, but the tables, streams and argument data that the
    // compile reads are already final.
    BuiltRom built = assembleRom(a.types, a.dualTypes(), a.plan);
    // The indices follow the order in which types was filled. Index 1, Room, is skipped because it
    // shares Hall's image.
    a.hall->image.steps = bakedSteps(built, a.types[0]);
    a.plate->image.steps = bakedSteps(built, a.types[2]);
    a.gate.image.steps = bakedSteps(built, a.types[3]);
    a.earlyRef.image.steps = bakedSteps(built, a.types[4]);
    for (DualType& d : a.duals)
        bakeDual(built, d);
    // types points at the images in a, so this call picks up the baked steps. Their number has not
    // changed, so the layout stays as it was.
    return assembleRom(a.types, a.dualTypes(), a.plan);
}
} // namespace romgen
