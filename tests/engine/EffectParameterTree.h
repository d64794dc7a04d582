#pragma once

// A stand-in for the processor's parameter tree: every effect-block parameter of one prefix with
// its raw plain value, and the lookup the processor hands to resolveEffectBlockParameters.

#include <atomic>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace q5::test
{
struct EffectParameterRow
{
    const char* id;
    float defaultValue;
};

// The block's rows, in table order, with their defaults; the post-only rows come last.
inline const std::vector<EffectParameterRow>& effectParameterRows(bool isPost)
{
    static const std::vector<EffectParameterRow> shared{
        {"algo", 0},
        {"phsRate", 0.5f}, {"phsDepth", 0}, {"phsDepthMax", 70},
        {"phsReso1", 30}, {"phsReso2", 30}, {"phsResoPh1", 0}, {"phsResoPh2", 0},
        {"phsDir1", 100}, {"phsDir2", 100}, {"phsDirPh1", 0}, {"phsDirPh2", 0},
        {"phsEff1", 70}, {"phsEff2", 70}, {"phsEffPh1", 0}, {"phsEffPh2", 0},
        {"flgRate", 0.3f}, {"flgDepth", 0}, {"flgDepthMax", 100}, {"flgFb", 40}, {"flgFbPh", 0},
        {"flgIn1", 100}, {"flgIn2", 100}, {"flgInPh1", 0}, {"flgInPh2", 0},
        {"flgDir1", 100}, {"flgDir2", 100}, {"flgDirPh1", 0}, {"flgDirPh2", 0},
        {"flgEff1", 70}, {"flgEff2", 70}, {"flgEffPh1", 0}, {"flgEffPh2", 0},
        {"seqBassB1", 34}, {"seqBassG1", 0}, {"seqTrebB1", 54}, {"seqTrebG1", 0},
        {"seqPeqB1", 40}, {"seqPeqG1", 0}, {"seqPeqQ1", 2},
        {"seqBassB2", 34}, {"seqBassG2", 0}, {"seqTrebB2", 54}, {"seqTrebG2", 0},
        {"seqPeqB2", 40}, {"seqPeqG2", 0}, {"seqPeqQ2", 2},
        {"excLvl1", 0}, {"excBassB1", 34}, {"excBassG1", 0}, {"excTrebB1", 54}, {"excTrebG1", 0},
        {"excLvl2", 0}, {"excBassB2", 34}, {"excBassG2", 0}, {"excTrebB2", 54}, {"excTrebG2", 0},
        {"excP1B", 40}, {"excP1G", 0}, {"excP1Q", 2}, {"excP2B", 40}, {"excP2G", 0}, {"excP2Q", 2},
        {"gteThresh", 5}, {"gteFloor", 0}, {"gteAttack", 1}, {"gteRelease", 80}, {"gteTrig", 2},
        {"gteHyst", 0}, {"gtePd1", 0}, {"gtePd2", 0},
    };
    static const std::vector<EffectParameterRow> post = [] {
        auto rows = shared;
        const std::vector<EffectParameterRow> postOnly{
            {"excIn1", 100}, {"excIn2", 100}, {"excInPh1", 0}, {"excInPh2", 0},
            {"apnRate", 0.5f}, {"apnWave", 0}, {"apnMin", 0}, {"apnMax", 100}, {"apnPh1", 0}, {"apnPh2", 0},
            {"apnTrig", 0}, {"apnTrThr", 100}, {"apnStep", 360}, {"apnStart", 0},
        };
        rows.insert(rows.end(), postOnly.begin(), postOnly.end());
        return rows;
    }();
    return isPost ? post : shared;
}

class EffectParameterTree
{
public:
    EffectParameterTree(std::string prefixIn, bool isPost) : prefix(std::move(prefixIn))
    {
        for (const auto& row : effectParameterRows(isPost))
            values.try_emplace(fullId(row.id), row.defaultValue);
    }

    std::string fullId(std::string_view id) const { return prefix + "_" + std::string(id); }

    // Sets a value by its id without the prefix ("phsRate").
    void set(std::string_view id, float value) { values.at(fullId(id)).store(value); }

    std::function<const std::atomic<float>*(std::string_view)> lookup()
    {
        return [this](std::string_view id) -> const std::atomic<float>* {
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
