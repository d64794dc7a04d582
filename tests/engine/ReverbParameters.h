/*
 * Holds a full set of reverb parameters for tests and turns their current values into a hardware
 * program through the encoder. The constructor registers each parameter with its range and an
 * atomic value, then builds a sorted table pointing at those ids and values. Later calls to set()
 * and randomise() change only the atomics, so the next call of program() works from the new values
 * through the same table. Which parameters exist is settled at construction by the algorithm
 * number.
 */
#pragma once

#include "HardwareProgram.h"
#include "ParameterTable.h"
#include "ProgramEncoder.h"
#include "TapTables.h"

#include <atomic>
#include <cmath>
#include <deque>
#include <stdexcept>
#include <random>
#include <string>
#include <vector>

// The reverb parameters that the encoder reads, held in atomics the way the processor holds them,
// with their ranges and defaults. Gate, Early Ref and Mono-ST (algorithms 4..6) add their own.
class ReverbParameters
{
public:
    // Tells randomise() which grid of values to draw from.
    enum class Kind
    {
        Integer,
        Level,
        Phase,
        Gain, // -12..6 dB in steps of 0.1
    };

    struct Range
    {
        std::string id;
        Kind kind;
        float low, high, initial;
    };

    explicit ReverbParameters(int algorithm)
    {
        // Must stay the first entry: randomise() skips index 0 to leave the algorithm alone.
        add("rev_algorithm", Kind::Integer, 0, 6, static_cast<float>(algorithm));
        for (const char* n : { "1", "2" })
        {
            add(std::string("revc_revLvl") + n, Kind::Level, 0, 100, 100);
            add(std::string("revc_revPh") + n, Kind::Phase, 0, 1, 0);
            add(std::string("revc_dirLvl") + n, Kind::Level, 0, 100, 0);
            add(std::string("revc_dirPh") + n, Kind::Phase, 0, 1, 0);
        }
        add("rev_rtIdx", Kind::Integer, 3, 189, 20);
        add("rev_spreadB", Kind::Integer, 5, 25, 20);
        add("rev_sizeB", Kind::Integer, 5, 25, 20);
        add("rev_presCtl", Kind::Integer, 1, 256, 256);
        add("rev_rotHigh", Kind::Integer, 1, 256, 160);
        add("rev_rbFreqB", Kind::Integer, 8, 56, 36);
        add("rev_bassGain", Kind::Gain, -12, 6, 0);
        // Each tap gives six parameters, a time, a level and a phase for each of two sets; the
        // second set's ids end in 2, as in Time and Time2.
        for (const q5::TapDescriptor& t : q5::tapDescriptors)
            for (const char* s : { "", "2" })
            {
                const std::string base = std::string("rev_") + t.id;
                add(base + "Time" + s, Kind::Integer, 1, 32767, static_cast<float>(t.defaultTime));
                add(base + "Level" + s, Kind::Level, 0, 100, t.defaultLevel);
                add(base + "Phase" + s, Kind::Phase, 0, 1, 0);
            }
        // For algorithms below 4 these ids do not exist, and set() throws on them.
        if (algorithm >= 4)
        {
            for (const char* n : { "1", "2" })
            {
                add(std::string("revc_sendLvl") + n, Kind::Level, 0, 100, 0);
                add(std::string("revc_sendPh") + n, Kind::Phase, 0, 1, 0);
                add(std::string("revc_r1oLvl") + n, Kind::Level, 0, 100, 100);
                add(std::string("revc_r1oPh") + n, Kind::Phase, 0, 1, 0);
            }
            add("gate_time", Kind::Integer, 0, 32767, 12000);
            add("gate_form", Kind::Integer, 0, 3, 2);
            add("gate_direction", Kind::Integer, 0, 1, 0);
            add("gate_release", Kind::Integer, 5, 100, 50);
            add("mono_rev1", Kind::Integer, 0, 5, 0);
            add("mono_rev2", Kind::Integer, 0, 5, 0);
            add("d1_time", Kind::Integer, 0, 65516, 8000);
            add("d1_fb", Kind::Level, 0, 100, 45);
            add("d1_fbPh", Kind::Phase, 0, 1, 0);
            add("d2_predelay", Kind::Integer, 0, 32767, 2000);
        }
        // Only now may the table be filled: it keeps raw pointers to the id texts, and another
        // add() could move the strings when the vector grows.
        for (std::size_t i = 0; i < ranges.size(); ++i)
            table.push_back({ ranges[i].id.c_str(), &values[i], ranges[i].initial });
        q5::sortParameterTable(table);
    }
    // A copied table would still point at the ids and atomics of the source object.
    ReverbParameters(const ReverbParameters&) = delete;
    ReverbParameters& operator=(const ReverbParameters&) = delete;

    // Stores the value as given, without clamping to the range; an unknown id throws.
    void set(const std::string& id, float value) { values[index(id)].store(value); }

    // Every parameter but the algorithm at a random value of its range, or at one of its ends.
    void randomise(std::mt19937& random, bool extremes = false)
    {
        for (std::size_t i = 1; i < ranges.size(); ++i)
        {
            const Range& r = ranges[i];
            float v;
            // A phase has only its two ends, so it takes this path in either mode.
            if (extremes || r.kind == Kind::Phase)
                v = random() % 2 ? r.high : r.low;
            else if (r.kind == Kind::Level)
                v = static_cast<float>(random() % 1025) * 100.0f / 1024.0f;
            else if (r.kind == Kind::Gain)
                v = static_cast<float>(static_cast<int>(random() % 181) - 120) / 10.0f;
            else
                v = r.low + static_cast<float>(random() % static_cast<unsigned>(r.high - r.low + 1));
            values[i].store(v);
        }
    }

    // The encoder's program over a base program (the last stored program text) and tempo-sync words.
    q5::HardwareProgram program(const q5::HardwareProgram& base = {}, int sync1 = -1, int sync2 = -1) const
    {
        return q5::ProgramEncoder::encode(table, base, sync1, sync2);
    }
    const std::vector<Range>& all() const { return ranges; }

private:
    void add(std::string id, Kind kind, float low, float high, float initial)
    {
        ranges.push_back({ std::move(id), kind, low, high, initial });
        values.emplace_back(initial);
    }

    // The position in registration order, which ranges and values share; the sorted table has its
    // own order.
    std::size_t index(const std::string& id) const
    {
        for (std::size_t i = 0; i < ranges.size(); ++i)
            if (ranges[i].id == id)
                return i;
        throw std::runtime_error("no parameter " + id);
    }

    std::vector<Range> ranges;
    // A deque, because atomics can be neither copied nor moved as a growing vector would require,
    // and because adding at the end leaves the addresses of earlier elements valid.
    std::deque<std::atomic<float>> values;
    q5::ParameterTable table;
};
