#pragma once

// A stand-in for the processor's parameter tree: every effect-block parameter of one prefix with
// its raw plain value, and the lookup the processor hands to resolveEffectBlockParameters.

#include "EffectParameterTable.h"

#include <atomic>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace q5::test
{
class EffectParameterTree
{
public:
    EffectParameterTree(std::string prefixIn, bool isPost) : prefix(std::move(prefixIn))
    {
        values.try_emplace(fullId("algo"), 0.0f);
        for (const auto& row : q5::effectParameterRows(isPost))
            values.try_emplace(fullId(row.id), row.defaultValue);
    }

    std::string fullId(std::string_view id) const { return prefix + "_" + std::string(id); }

    // Sets a value by its id without the prefix ("phsRate").
    void set(std::string_view id, float value) { values.at(fullId(id)).store(value); }

    std::function<const std::atomic<float>*(std::string_view)> lookup()
    {
        return [this](std::string_view id) -> const std::atomic<float>*
        {
            requested.emplace_back(id);
            const auto it = values.find(id);
            return it == values.end() ? nullptr : &it->second;
        };
    }

    std::vector<std::string> ids() const
    {
        std::vector<std::string> all;
        for (const auto& [id, value] : values)
            all.push_back(id);
        return all;
    }

    std::vector<std::string> requested;

private:
    std::string prefix;
    std::map<std::string, std::atomic<float>, std::less<>> values;
};
} // namespace q5::test
