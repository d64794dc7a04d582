#pragma once

#include <atomic>
#include <string_view>
#include <vector>

namespace q5
{
// One ranged parameter as the audio thread sees it: its id and its raw plain value. A host can
// deliver a value that is not a finite number; readers then take the parameter's default.
struct ParameterSlot
{
    const char* id = nullptr;
    const std::atomic<float>* value = nullptr;
    float defaultValue = 0.0f;
};

// Sorted ascending by unsigned byte-wise id comparison, built once by the processor.
using ParameterTable = std::vector<ParameterSlot>;

// Byte-wise (unsigned) ordering of ids; a proper prefix sorts first.
bool idLess(const char* a, const char* b) noexcept;

void sortParameterTable(ParameterTable& table);

// Lower-bound search with an exact match; 0 for a missing id or a slot without a value, the
// slot's default for a value that is not finite.
float findParameterValue(const ParameterTable& table, std::string_view id) noexcept;

// A raw value read through a resolved pointer: the fallback when it is missing or not finite.
float readFinite(const std::atomic<float>* value, float fallback) noexcept;

// One parameter's raw plain value, resolved once from the processor's parameter tree. A missing
// pointer or a value that is not a finite number reads as the parameter's default.
struct ResolvedParameter
{
    const std::atomic<float>* value = nullptr;
    float defaultValue = 0.0f;

    float read() const noexcept { return readFinite(value, defaultValue); }
};
} // namespace q5
