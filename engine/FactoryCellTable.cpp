#include "FactoryCells.h"
#include "ProgramCompiler.h"

#include "UnitType.h"

namespace q5
{
namespace
{
// Until the cells are generated from the FACTORY presets over the real ROM, every cell holds a
// program of its preset's type and the pass-through microprogram (the all-zero program's
// compilation), so that any program that fails to compile still passes its input rather than going
// silent. The placeholder programs have no words: they do not compile, so each cell still holds
// what the compiler leaves for its program.
struct CellType
{
    std::uint8_t block;
    std::uint8_t choice;
};

constexpr CellType cellTypeOf(int id)
{
    switch (id)
    {
    case 1: return {0, HallType};
    case 2: return {0, RoomType};
    case 3: return {0, PlateType};
    case 4: return {0, GateType};
    case 5: return {0, EarlyRefType};
    case 6: return {MonoPlateType, MonoPlateType};
    case 7: return {MonoGateType, MonoGateType};
    case 8: return {MonoEarlyRefType, MonoEarlyRefType};
    case 9: return {Delay1Type, Delay1Type};
    case 10: return {Delay2Type, Delay2Type};
    case 85: case 87: case 88: case 89: return {0, HallType};
    case 100: return {0, RoomType};
    case 86: case 94: case 99: return {0, PlateType};
    case 92: case 95: return {0, EarlyRefType};
    case 75: case 76: case 77: case 78: case 90: case 91: return {MonoPlateType, Delay1Type};
    case 79: return {MonoPlateType, MonoEarlyRefType};
    case 80: return {MonoEarlyRefType, Delay1Type};
    case 81: return {MonoPlateType, MonoGateType};
    case 82: return {Delay2Type, Delay2Type};
    case 83: case 84: return {MonoPlateType, Delay2Type};
    case 97: return {MonoEarlyRefType, MonoPlateType};
    case 93: case 96: case 98: return {0, PassThroughType};
    default: break;
    }
    if (id <= 33)
        return {0, HallType};
    if (id <= 45)
        return {0, RoomType};
    if (id <= 63)
        return {0, PlateType};
    if (id <= 68)
        return {0, GateType};
    return {0, EarlyRefType}; // 69..74
}

std::array<std::uint8_t, factoryCellTableBytes> buildCells()
{
    std::array<std::uint8_t, factoryCellTableBytes> table{};
    FactoryCell cell;
    ProgramCompiler::compile(HardwareProgram{}, cell.compiled);
    for (int i = 0; i < factoryCellCount; ++i)
    {
        const CellType type = cellTypeOf(i + 1);
        cell.id = i + 1;
        cell.program.block = type.block;
        cell.program.choice = type.choice;
        writeFactoryCell(cell, std::span<std::uint8_t, factoryCellBytes>(table.data() + factoryCellBytes * i, factoryCellBytes));
    }
    return table;
}
} // namespace

// Built once at load time; the generated table that replaces it is plain constant data.
const std::array<std::uint8_t, factoryCellTableBytes> factoryCells = buildCells();
} // namespace q5
