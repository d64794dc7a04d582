/*
 * Compares the built-in preset banks with a second, hand-written description of them. Two tables
 * give each record's columns, pair count and program key; seven records are also written out in
 * full. The tests read the plugin's own records, check ids, ranges and program texts against these
 * tables, and then apply each record to the plugin to see that its parameters take the values.
 * Program texts go through readProgramText, then checkBlock for the range of each word, and their
 * words are compared with those computed from the pairs. The remaining tests cover display names,
 * categories, the preset list and the store settings.
 */
#include "EffectParameters.h"
#include "FactoryDisplayNames.h"
#include "PluginProcessor.h"
#include "PresetSource.h"
#include "TapTables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace
{
// ---------------------------------------------------------------------------------------------------------
// The bank tables as the product defines them: columns, pair counts, program-text keys and word counts.

struct FactoryRow
{
    const char* name;
    // A pre or post of 0 means no effect in that position. The two rev columns pick the blocks of
    // a type 6 record and are 0 in the other rows.
    int type, rev1, rev2, pre, post, pairs;
    // The key puts REV2 first. A row with rev1 4 and rev2 1 has the key "09 0c", as each number is
    // raised by 8: block 09 comes from rev2 and choice 0c from rev1.
    const char* key; // block and choice of the program text, or none
    // Four level words per block plus the block's own words. "09 0c" has 4 + 20 for REV1 and 4 +
    // 12 for REV2, which makes 40; the single types have 34 and 201.
    int words;
    const char* category;
};

// The position is the record's index, so the first row is P001 and rows must not be moved. Names
// are compared with the record's name as they stand here, question marks and trailing blanks
// included; the readable names are in factoryDisplayNames.
const FactoryRow factoryTable[100] = {
    { "Brilliant hall", 1, 0, 0, 0, 3, 71, nullptr, 0, "Hall" },
    { "Studio ambience for ", 2, 0, 0, 4, 3, 83, nullptr, 0, "Room" },
    { "Gol?-foil plate", 3, 0, 0, 0, 3, 87, nullptr, 0, "Plate" },
    { "Gate reverberation", 5, 0, 0, 4, 3, 38, "00 04", 34, "Gate" },
    { "Studio ambience", 4, 0, 0, 0, 0, 8, "00 05", 201, "Early Ref" },
    { "??V1 - Short plate ?", 6, 1, 1, 0, 0, 16, "09 09", 32, "Dual Reverb" },
    { "??V1 - Gate ??V2 - R", 6, 2, 2, 0, 0, 16, "0a 0a", 40, "Dual Reverb" },
    { "??V1 - Dead ambience", 6, 3, 3, 0, 0, 16, "0b 0b", 196, "Dual Reverb" },
    { "Fla?hing ?olo trick?", 6, 4, 4, 6, 4, 41, "0c 0c", 48, "Delay" },
    { "Lorentz-attractor fo", 6, 5, 5, 6, 4, 39, "0d 0d", 46, "Delay" },
    { "Standard large hall", 1, 0, 0, 0, 0, 57, nullptr, 0, "Hall" },
    { "Cla??i?al concert ha", 1, 0, 0, 0, 0, 57, nullptr, 0, "Hall" },
    { "Recital hall", 1, 0, 0, 0, 0, 59, nullptr, 0, "Hall" },
    { "?mall hall", 1, 0, 0, 3, 0, 73, nullptr, 0, "Hall" },
    { "Concert hall for roc", 1, 0, 0, 0, 3, 71, nullptr, 0, "Hall" },
    { "Hall & stage for dru", 1, 0, 0, 0, 0, 57, nullptr, 0, "Hall" },
    { "Electri? piano hall ", 1, 0, 0, 4, 3, 83, nullptr, 0, "Hall" },
    { "Ethni? musi? for rab", 1, 0, 0, 4, 3, 81, nullptr, 0, "Hall" },
    { "Hard wall? large hal", 1, 0, 0, 0, 0, 57, nullptr, 0, "Hall" },
    { "Clear reverberation ", 1, 0, 0, 3, 0, 71, nullptr, 0, "Hall" },
    { "Wood-win? instrument", 1, 0, 0, 0, 0, 59, nullptr, 0, "Hall" },
    { "Strings hall", 1, 0, 0, 0, 0, 59, nullptr, 0, "Hall" },
    { "Wide screen Holl?woo", 1, 0, 0, 0, 3, 71, nullptr, 0, "Hall" },
    { "Westminster Abbey fo", 1, 0, 0, 4, 3, 83, nullptr, 0, "Hall" },
    { "Vienna concert hall", 1, 0, 0, 2, 3, 88, nullptr, 0, "Hall" },
    { "Magi? air hall for f", 1, 0, 0, 0, 2, 74, nullptr, 0, "Hall" },
    { "TajMahal", 1, 0, 0, 2, 3, 88, nullptr, 0, "Hall" },
    { "Misty evening sea fo", 1, 0, 0, 4, 7, 79, nullptr, 0, "Hall" },
    { "Mirage code for ?Gt/", 1, 0, 0, 2, 2, 95, nullptr, 0, "Hall" },
    { "Gensou piano fairy d", 1, 0, 0, 2, 2, 95, nullptr, 0, "Hall" },
    { "Gensou piano ?a?anam", 1, 0, 0, 2, 2, 95, nullptr, 0, "Hall" },
    { "Silvermoon for Ac.gu", 1, 0, 0, 2, 2, 93, nullptr, 0, "Hall" },
    { "Lost in a clou? for ", 1, 0, 0, 4, 7, 79, nullptr, 0, "Hall" },
    { "Standard room", 2, 0, 0, 0, 0, 59, nullptr, 0, "Room" },
    { "?mall studio ambienc", 2, 0, 0, 4, 3, 81, nullptr, 0, "Room" },
    { "Drum booth ambience ", 2, 0, 0, 4, 3, 81, nullptr, 0, "Room" },
    { "Drum booth ambience ", 2, 0, 0, 4, 3, 83, nullptr, 0, "Room" },
    { "Studio ambience live", 2, 0, 0, 4, 3, 83, nullptr, 0, "Room" },
    { "Live under the sky s", 2, 0, 0, 4, 3, 83, nullptr, 0, "Room" },
    { "Colosseum for opera ", 2, 0, 0, 4, 3, 81, nullptr, 0, "Room" },
    { "Wire frame for elect", 2, 0, 0, 4, 3, 81, nullptr, 0, "Room" },
    { "?mall dead room for ", 2, 0, 0, 0, 0, 59, nullptr, 0, "Room" },
    { "Narration booth", 2, 0, 0, 0, 3, 71, nullptr, 0, "Room" },
    { "Hard guitar in ?mall", 2, 0, 0, 4, 3, 85, nullptr, 0, "Room" },
    { "Nemo'? submarine", 2, 0, 0, 6, 3, 81, nullptr, 0, "Room" },
    { "Standard plate", 3, 0, 0, 0, 0, 73, nullptr, 0, "Plate" },
    { "Large gol? plate", 3, 0, 0, 0, 3, 89, nullptr, 0, "Plate" },
    { "Soundboard for ?ampl", 3, 0, 0, 3, 0, 87, nullptr, 0, "Plate" },
    { "Per? gol? plate (tig", 3, 0, 0, 4, 3, 97, nullptr, 0, "Plate" },
    { "Stone wall aroun? yo", 3, 0, 0, 3, 3, 101, nullptr, 0, "Plate" },
    { "Electri? piano(?M Os", 3, 0, 0, 3, 1, 102, nullptr, 0, "Plate" },
    { "Quena plate", 3, 0, 0, 0, 1, 88, nullptr, 0, "Plate" },
    { "Bass flange plate fo", 3, 0, 0, 3, 2, 106, nullptr, 0, "Plate" },
    { "Flanger + Plate for ", 3, 0, 0, 2, 3, 104, nullptr, 0, "Plate" },
    { "Plate + Flanger for ", 3, 0, 0, 0, 2, 90, nullptr, 0, "Plate" },
    { "?o?mi? echo for synt", 3, 0, 0, 0, 2, 90, nullptr, 0, "Plate" },
    { "Grand Canyon", 3, 0, 0, 4, 2, 104, nullptr, 0, "Plate" },
    { "Live rock concert fo", 3, 0, 0, 1, 0, 88, nullptr, 0, "Plate" },
    { "Magi? sili?on beads ", 3, 0, 0, 6, 3, 95, nullptr, 0, "Plate" },
    { "Plate & Gate", 3, 0, 0, 0, 6, 81, nullptr, 0, "Plate" },
    { "Tunnel phase gate", 3, 0, 0, 0, 6, 81, nullptr, 0, "Plate" },
    { "Heart beat gate for ", 3, 0, 0, 3, 6, 95, nullptr, 0, "Plate" },
    { "Plate gate for drums", 3, 0, 0, 4, 6, 91, nullptr, 0, "Plate" },
    { "The power gate for d", 5, 0, 0, 5, 6, 33, "00 04", 34, "Gate" },
    { "Beans gate", 5, 0, 0, 6, 0, 22, "00 04", 34, "Gate" },
    { "The brass gate", 5, 0, 0, 0, 6, 20, "00 04", 34, "Gate" },
    { "Gate reverberation c", 5, 0, 0, 4, 0, 24, "00 04", 34, "Gate" },
    { "Gate reverberation r", 5, 0, 0, 4, 3, 38, "00 04", 34, "Gate" },
    { "Phased autopan for v", 4, 0, 0, 4, 7, 28, "00 05", 201, "Early Ref" },
    { "Mellow guitar fluctu", 4, 0, 0, 2, 0, 27, "00 05", 201, "Early Ref" },
    { "\"??D AL??T\" alarm ", 4, 0, 0, 6, 0, 18, "00 05", 201, "Early Ref" },
    { "?hifting wall? up+do", 4, 0, 0, 6, 4, 26, "00 05", 201, "Early Ref" },
    { "Sound ?omes left wal", 4, 0, 0, 3, 3, 39, "00 05", 201, "Early Ref" },
    { "Sound ?omes right wa", 4, 0, 0, 3, 3, 39, "00 05", 201, "Early Ref" },
    { "DL1 + PLR", 6, 4, 1, 6, 0, 27, "09 0c", 40, "Delay" },
    { "Cross canyon plate 1", 6, 4, 1, 0, 0, 21, "09 0c", 40, "Delay" },
    { "Terminator 80 bpm", 6, 4, 1, 0, 0, 21, "09 0c", 40, "Delay" },
    { "Rhodes islan? for ?.", 6, 4, 1, 1, 7, 46, "09 0c", 40, "Delay" },
    { "Reverse strum for ?.", 6, 3, 1, 6, 4, 34, "09 0b", 114, "Dual Reverb" },
    { "Infinity circles 125", 6, 4, 3, 0, 0, 21, "0b 0c", 122, "Delay" },
    { "??V1 - Gate reverb ?", 6, 2, 1, 0, 0, 16, "09 0a", 36, "Dual Reverb" },
    { "Pitapat & drama echo", 6, 5, 5, 0, 0, 17, "0d 0d", 46, "Delay" },
    { "Vox ??X 1 DLY & Reve", 6, 5, 1, 6, 4, 35, "09 0d", 39, "Delay" },
    { "Vox ??X 2 DLY & Reve", 6, 5, 1, 4, 2, 44, "09 0d", 39, "Delay" },
    { "Dressing vocal", 1, 0, 0, 3, 0, 71, nullptr, 0, "Hall" },
    { "Paint vocal", 3, 0, 0, 3, 0, 87, nullptr, 0, "Plate" },
    { "Jack in the box for ", 1, 0, 0, 4, 3, 83, nullptr, 0, "Hall" },
    { "Vocal in the hall", 1, 0, 0, 0, 3, 73, nullptr, 0, "Hall" },
    { "Gla?? voice chorus <", 1, 0, 0, 4, 3, 81, nullptr, 0, "Hall" },
    { "Double voice", 6, 4, 1, 0, 3, 33, "09 0c", 40, "Delay" },
    { "Female vocal", 6, 4, 1, 0, 3, 33, "09 0c", 40, "Delay" },
    { "Dela? vocal with pha", 4, 0, 0, 1, 1, 38, "00 05", 201, "Early Ref" },
    { "Bi?phasers for ?.pia", 0, 0, 0, 1, 1, 30, nullptr, 0, "Effects" },
    { "Flanging plate", 3, 0, 0, 1, 2, 105, nullptr, 0, "Plate" },
    { "Reverse ?weeper for ", 4, 0, 0, 2, 2, 42, "00 05", 201, "Early Ref" },
    { "Stereo flanger don't", 0, 0, 0, 2, 2, 34, nullptr, 0, "Effects" },
    { "Freq-divi?ed reverb ", 6, 1, 3, 3, 4, 42, "0b 09", 114, "Dual Reverb" },
    { "Mono exciter/EQ pres", 0, 0, 0, 5, 5, 26, nullptr, 0, "Effects" },
    { "Per? gate for snare ", 3, 0, 0, 6, 6, 89, nullptr, 0, "Plate" },
    { "Special panner E.pia", 2, 0, 0, 1, 7, 85, nullptr, 0, "Room" },
};

struct UserRow
{
    const char* name;
    int type, rev1, rev2, pre, post;
    const char* category;
    // Follows from the groups. The first row has 2 for out, 11 for pre:exc, 8 for post:gte, 8 for
    // revc and 4 for gate, 33 in all.
    int pairs;
    const char* groups; // parameter groups in the order of their first pair
    const char* key;
    int words;
};

// As in the factory table, the position is the index, here for U001 to U048. The order within the
// groups string counts as well: one row lists out after revc, and the record must begin its groups
// in just that order.
const UserRow userTable[48] = {
    { "The Power Gate (CD 1)", 5, 0, 0, 5, 6, "Gate", 33, "out, pre:exc, post:gte, revc, gate", "00 04", 34 },
    { "Grand Canyon (CD 1)", 3, 0, 0, 4, 2, "Plate", 102, "in, pre:exc, post:flg, revc, rev", nullptr, 0 },
    { "Alice in Wonderland (CD 1&6)", 6, 4, 3, 3, 4, "Delay", 45, "in, pre:seq, post:exc, revc, d1", "0b 0c", 122 },
    { "TajMahal (CD 2)", 1, 0, 0, 2, 3, "Hall", 88, "pre:flg, post:seq, revc, rev", nullptr, 0 },
    { "Westminster Abbey (CD 3)", 1, 0, 0, 4, 3, "Hall", 83, "out, pre:exc, post:seq, revc, rev", nullptr, 0 },
    { "Firebird Fuzzer for low strings (CD 4)", 4, 0, 0, 6, 1, "Early Ref", 33, "out, pre:gte, post:phs, revc", "00 05", 201 },
    { "Slipping Circles 1 for synth seq (CD 5)", 6, 4, 3, 4, 3, "Delay", 45, "out, pre:exc, post:seq, revc, d1", "0b 0c", 122 },
    { "Nemo's submarine (CD 7)", 2, 0, 0, 6, 3, "Room", 81, "out, pre:gte, post:seq, revc, rev", nullptr, 0 },
    { "Piano Clarity (CD 8)", 1, 0, 0, 4, 3, "Hall", 81, "pre:exc, post:seq, revc, rev", nullptr, 0 },
    { "New Age Plate 2 for Ac.Guitar (CD 9)", 3, 0, 0, 3, 2, "Plate", 106, "out, pre:seq, post:flg, revc, rev", nullptr, 0 },
    { "Spacial Panner E.Piano (CD 10)", 1, 0, 0, 1, 7, "Hall", 85, "in, out, pre:phs, post:apn, revc, rev", nullptr, 0 },
    { "Scotty's Jazz Club (CD 11)", 1, 0, 0, 0, 3, "Hall", 71, "post:seq, revc, rev", nullptr, 0 },
    { "Chime Bell Plate 2 (CD 12)", 3, 0, 0, 4, 3, "Plate", 99, "out, pre:exc, post:seq, revc, rev", nullptr, 0 },
    { "Live Rock Concert for E.Guitar (CD 13)", 3, 0, 0, 1, 3, "Plate", 102, "pre:phs, post:seq, revc, rev", nullptr, 0 },
    { "Terminator (CD 13)", 6, 4, 1, 0, 0, "Delay", 23, "in, out, revc, d1", "09 0c", 40 },
    { "MET Reverb", 3, 0, 0, 3, 3, "Plate", 103, "out, pre:seq, post:seq, revc, rev", nullptr, 0 },
    { "Sili Reverb", 6, 1, 1, 3, 4, "Dual Reverb", 42, "out, pre:seq, post:exc, revc", "09 09", 32 },
    { "Siroi Vocal", 3, 0, 0, 3, 1, "Plate", 102, "pre:seq, post:phs, revc, rev", nullptr, 0 },
    { "Bright Ambience for Snare", 1, 0, 0, 3, 3, "Hall", 85, "pre:seq, post:seq, revc, rev", nullptr, 0 },
    { "12 Strings", 4, 0, 0, 2, 2, "Early Ref", 42, "pre:flg, post:flg, revc", "00 05", 201 },
    { "Hall & Stage just reflections!", 1, 0, 0, 0, 0, "Hall", 57, "revc, rev", nullptr, 0 },
    { "Turn Around for EPf/Gtr don't mix with DRY sound", 0, 0, 0, 1, 7, "Effects", 25, "pre:phs, post:apn", nullptr, 0 },
    { "Level Controlled REV.", 1, 0, 0, 6, 3, "Hall", 79, "pre:gte, post:seq, revc, rev", nullptr, 0 },
    { "Natural Ambience for Narration", 3, 0, 0, 3, 3, "Plate", 101, "pre:seq, post:seq, revc, rev", nullptr, 0 },
    { "Airport Lobby for Narration", 1, 0, 0, 3, 3, "Hall", 85, "pre:seq, post:seq, revc, rev", nullptr, 0 },
    { "Natural Chorus for Chorus (voice)", 1, 0, 0, 3, 3, "Hall", 87, "out, pre:seq, post:seq, revc, rev", nullptr, 0 },
    { "Spread Chorus for Chorus (voice)", 1, 0, 0, 3, 7, "Hall", 81, "pre:seq, post:apn, revc, rev", nullptr, 0 },
    { "Gymnasium", 1, 0, 0, 4, 3, "Hall", 83, "out, pre:exc, post:seq, revc, rev", nullptr, 0 },
    { "European Castle for Flute", 2, 0, 0, 0, 3, "Room", 71, "post:seq, revc, rev", nullptr, 0 },
    { "Live Rock Drums for Drums", 3, 0, 0, 0, 0, "Plate", 73, "revc, rev", nullptr, 0 },
    { "Wave", 3, 0, 0, 3, 0, "Plate", 87, "pre:seq, revc, rev", nullptr, 0 },
    { "Phase for Pet & Brass, Trombone", 3, 0, 0, 1, 3, "Plate", 104, "out, pre:phs, post:seq, revc, rev", nullptr, 0 },
    { "Recital Hall for Piano", 1, 0, 0, 0, 0, "Hall", 57, "revc, rev", nullptr, 0 },
    { "Concert Hall XL (113WK)", 1, 0, 0, 0, 3, "Hall", 71, "post:seq, revc, rev", nullptr, 0 },
    { "Golden Balcony Seat", 1, 0, 0, 0, 3, "Hall", 71, "post:seq, revc, rev", nullptr, 0 },
    { "Bavarian Cathederal (PQR>EQ2)", 1, 0, 0, 2, 3, "Hall", 90, "out, pre:flg, post:seq, revc, rev", nullptr, 0 },
    { "Smooth Space", 3, 0, 0, 4, 2, "Plate", 100, "pre:exc, post:flg, revc, rev", nullptr, 0 },
    { "Flashback Reverse", 4, 0, 0, 0, 4, "Early Ref", 20, "out, post:exc, revc", "00 05", 201 },
    { "Inside my Head! for Narration", 4, 0, 0, 0, 3, "Early Ref", 24, "post:seq, revc, out", "00 05", 201 },
    { "Scatter Hall (scatter)", 6, 3, 1, 0, 0, "Dual Reverb", 18, "in, revc", "09 0b", 114 },
    { "Infinity Circles 125 bpm", 6, 4, 3, 0, 0, "Delay", 21, "out, revc, d1", "0b 0c", 122 },
    { "Resonance Pitch Shift Rise Up type", 4, 0, 0, 0, 0, "Early Ref", 10, "out, revc", "00 05", 201 },
    { "Zoroviduzu Echo 1 don't mix with DRY sound", 6, 4, 1, 3, 7, "Delay", 45, "out, pre:seq, post:apn, revc, d1", "09 0c", 40 },
    { "Zoroviduzu Echo 2 don't mix with DRY sound", 6, 4, 1, 3, 7, "Delay", 47, "in, pre:seq, post:apn, revc, d1, out", "09 0c", 40 },
    { "Early reflection (log) base data for EDIT", 4, 0, 0, 0, 0, "Early Ref", 8, "revc", "00 05", 201 },
    { "REV1 (lin), REV2 (log) base data for EDIT", 6, 3, 3, 0, 0, "Dual Reverb", 16, "revc", "0b 0b", 196 },
    { "Early reflection (ST>ST) for your Original Preset", 4, 0, 0, 0, 0, "Early Ref", 8, "revc", "00 05", 201 },
    { "Early reflection (MN>ST) for your Original Preset", 6, 3, 3, 0, 0, "Dual Reverb", 16, "revc", "0b 0b", 196 },
};

// Records written out in full: their pairs and program texts are used exactly as given.
struct Pair
{
    const char* id;
    // Compared for exact equality, so a literal here must round to the same float as the one in
    // the record.
    float value;
};

struct GivenRecord
{
    // Used only to label failures. The bank and the zero-based index below are what finds the
    // record.
    const char* code;
    int bank;
    int index;
    std::vector<Pair> pairs;
    // Null where the record has no program text, which is the case for the types below 4.
    const char* text;
};

const std::vector<GivenRecord>& givenRecords()
{
    // A function-local static is built on the first call and kept until the program ends, so the
    // reference returned stays valid for every caller.
    static const std::vector<GivenRecord> records {
    { "P001", 0, 0,
        {
            { "post_seqBassB1", 34 }, { "post_seqBassG1", 2.7f }, { "post_seqTrebB1", 52 }, { "post_seqTrebG1", 2.3f },
            { "post_seqPeqB1", 40 }, { "post_seqPeqG1", 0 }, { "post_seqPeqQ1", 2 }, { "post_seqBassB2", 34 },
            { "post_seqBassG2", 2.7f }, { "post_seqTrebB2", 52 }, { "post_seqTrebG2", 2.3f }, { "post_seqPeqB2", 40 },
            { "post_seqPeqG2", 0 }, { "post_seqPeqQ2", 2 }, { "revc_dirLvl1", 0 }, { "revc_dirLvl2", 0 }, { "revc_dirPh1", 0 },
            { "revc_dirPh2", 0 }, { "revc_revLvl1", 100 }, { "revc_revLvl2", 100 }, { "revc_revPh1", 0 }, { "revc_revPh2", 0 },
            { "rev_rtIdx", 20 }, { "rev_pd1Time", 2994 }, { "rev_pd1Time2", 2994 }, { "rev_pd1Level", 50 }, { "rev_pd1Level2", 50 },
            { "rev_pd1Phase", 0 }, { "rev_pd1Phase2", 0 }, { "rev_pd2Time", 1 }, { "rev_pd2Time2", 1 }, { "rev_pd2Level", 0 },
            { "rev_pd2Level2", 0 }, { "rev_pd2Phase", 0 }, { "rev_pd2Phase2", 0 }, { "rev_cpdTime", 1 }, { "rev_cpdTime2", 1 },
            { "rev_cpdLevel", 0 }, { "rev_cpdLevel2", 0 }, { "rev_cpdPhase", 0 }, { "rev_cpdPhase2", 0 }, { "rev_er1Time", 1847 },
            { "rev_er1Time2", 1847 }, { "rev_er1Level", 25 }, { "rev_er1Level2", 25 }, { "rev_er1Phase", 0 }, { "rev_er1Phase2", 0 },
            { "rev_er2Time", 2583 }, { "rev_er2Time2", 2583 }, { "rev_er2Level", 50 }, { "rev_er2Level2", 50 }, { "rev_er2Phase", 0 },
            { "rev_er2Phase2", 0 }, { "rev_er2ndTime", 1349 }, { "rev_er2ndTime2", 1349 }, { "rev_er2ndLevel", 75 },
            { "rev_er2ndLevel2", 75 }, { "rev_er2ndPhase", 0 }, { "rev_er2ndPhase2", 0 }, { "rev_erCrTime", 1 },
            { "rev_erCrTime2", 1 }, { "rev_erCrLevel", 0 }, { "rev_erCrLevel2", 0 }, { "rev_erCrPhase", 0 }, { "rev_erCrPhase2", 0 },
            { "rev_presCtl", 256 }, { "rev_rotHigh", 160 }, { "rev_rbFreqB", 36 }, { "rev_bassGain", 0.6f }, { "rev_spreadB", 20 },
            { "rev_sizeB", 20 },
        },
        nullptr },
    { "P004", 0, 3,
        {
            { "out_lvl1", 43.75f }, { "out_lvl2", 43.75f }, { "pre_excLvl1", 25 }, { "pre_excBassB1", 34 }, { "pre_excBassG1", 0 },
            { "pre_excTrebB1", 54 }, { "pre_excTrebG1", 0 }, { "pre_excLvl2", 25 }, { "pre_excBassB2", 34 }, { "pre_excBassG2", 0 },
            { "pre_excTrebB2", 54 }, { "pre_excTrebG2", 0 }, { "post_seqBassB1", 34 }, { "post_seqBassG1", 4 },
            { "post_seqTrebB1", 54 }, { "post_seqTrebG1", 0 }, { "post_seqPeqB1", 44 }, { "post_seqPeqG1", 6 }, { "post_seqPeqQ1", 2 },
            { "post_seqBassB2", 34 }, { "post_seqBassG2", 4 }, { "post_seqTrebB2", 54 }, { "post_seqTrebG2", 0 },
            { "post_seqPeqB2", 44 }, { "post_seqPeqG2", 6 }, { "post_seqPeqQ2", 2 }, { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 },
            { "revc_revLvl1", 100 }, { "revc_revPh1", 0 }, { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 100 },
            { "revc_revPh2", 0 }, { "gate_time", 4800 }, { "gate_form", 1 }, { "gate_direction", 0 }, { "gate_release", 50 },
        },
        "00 04 0000 0000 0400 0400 12c0 12c0 12c0 0001 0001 0001 270f 270f 270f 00cd"
        " 00cd 000a 04b0 04b0 0400 0400 0001 0001 0000 0000 034a 034a 0400 0400"
        " 0001 0001 0000 0000 0100 0512" },
    { "P006", 0, 5,
        {
            { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 100 }, { "revc_revPh1", 0 }, { "revc_dirLvl2", 0 },
            { "revc_dirPh2", 0 }, { "revc_revLvl2", 100 }, { "revc_revPh2", 0 }, { "revc_sendLvl1", 0 }, { "revc_sendPh1", 0 },
            { "revc_r1oLvl1", 100 }, { "revc_r1oPh1", 0 }, { "revc_sendLvl2", 0 }, { "revc_sendPh2", 0 }, { "revc_r1oLvl2", 100 },
            { "revc_r1oPh2", 0 },
        },
        "09 09 0400 0400 0000 0000 000c 0001 0400 0001 0280 01fb 01fb 0180 0180 0082"
        " 0f0f 0400 0000 0000 0400 0400 0015 0001 0400 0001 0300 05d0 05d0 0180"
        " 0180 00b2 1515 0400" },
    { "P098", 0, 97,
        {
            { "pre_excLvl1", 36.7188f }, { "pre_excBassB1", 26 }, { "pre_excBassG1", 10 }, { "pre_excTrebB1", 51 },
            { "pre_excTrebG1", 1 }, { "pre_excP1B", 36 }, { "pre_excP1G", -12 }, { "pre_excP1Q", 2 }, { "pre_excP2B", 39 },
            { "pre_excP2G", -12 }, { "pre_excP2Q", 4 }, { "post_excLvl1", -100 }, { "post_excBassB1", 34 }, { "post_excBassG1", -12 },
            { "post_excTrebB1", 45 }, { "post_excTrebG1", -12 }, { "post_excP1B", 37 }, { "post_excP1G", 9.8f }, { "post_excP1Q", 3 },
            { "post_excP2B", 36 }, { "post_excP2G", 10 }, { "post_excP2Q", 3 }, { "post_excIn1", 86.8164f },
            { "post_excIn2", 86.8164f }, { "post_excInPh1", 0 }, { "post_excInPh2", 0 },
        },
        nullptr },
    { "U001", 1, 0,
        {
            { "out_lvl1", 75 }, { "out_lvl2", 75 }, { "pre_excLvl1", 50 }, { "pre_excBassB1", 34 }, { "pre_excBassG1", 3 },
            { "pre_excTrebB1", 54 }, { "pre_excTrebG1", 0 }, { "pre_excP1B", 40 }, { "pre_excP1G", 0 }, { "pre_excP1Q", 2 },
            { "pre_excP2B", 40 }, { "pre_excP2G", 0 }, { "pre_excP2Q", 2 }, { "post_gteAttack", 0 }, { "post_gteRelease", 50 },
            { "post_gteThresh", 30.1758f }, { "post_gteTrig", 2 }, { "post_gteHyst", 24.0234f }, { "post_gtePd1", 0 },
            { "post_gtePd2", 0 }, { "post_gteFloor", 0 }, { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 100 },
            { "revc_revPh1", 0 }, { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 100 }, { "revc_revPh2", 0 },
            { "gate_time", 4000 }, { "gate_form", 2 }, { "gate_direction", 0 }, { "gate_release", 20 },
        },
        "00 04 0000 0000 0400 0400 0fa0 0fa0 0fa0 0002 0002 0002 005e 005e 005e 0400"
        " 0400 0004 0005 0005 0400 0400 0001 0001 0000 0000 0001 0001 8000 0000"
        " 00be 012c 0400 0400 00b5 1610" },
    { "U015", 1, 14,
        {
            { "in_pan1", 50 }, { "in_pan2", 50 }, { "out_lvl1", 62.5f }, { "out_lvl2", 62.5f }, { "revc_dirLvl1", 0 },
            { "revc_dirPh1", 0 }, { "revc_revLvl1", 100 }, { "revc_revPh1", 0 }, { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 },
            { "revc_revLvl2", 100 }, { "revc_revPh2", 0 }, { "revc_sendLvl1", 100 }, { "revc_sendPh1", 0 }, { "revc_r1oLvl1", 100 },
            { "revc_r1oPh1", 0 }, { "revc_sendLvl2", 100 }, { "revc_sendPh2", 0 }, { "revc_r1oLvl2", 100 }, { "revc_r1oPh2", 0 },
            { "d1_time", 60000 }, { "d1_fb", 89.0625f }, { "d1_fbPh", 0 },
        },
        "09 0c 0400 0400 0400 0400 7530 7531 0400 8400 ea60 ea60 0400 0400 ea60 0390"
        " 2878 0200 2878 2878 2828 7878 2828 7878 0000 0000 0000 0000 0400 0400"
        " 0010 0001 0400 0001 0000 0001 0001 0000 0000 009a 1414 0400" },
    { "U022", 1, 21,
        {
            { "pre_phsRate", 0.76f }, { "pre_phsDepth", 59.4727f }, { "pre_phsDepthMax", 98.2422f }, { "pre_phsReso1", 37.6953f },
            { "pre_phsReso2", 37.6953f }, { "pre_phsResoPh1", 0 }, { "pre_phsResoPh2", 0 }, { "pre_phsDir1", 100 },
            { "pre_phsDir2", 0 }, { "pre_phsDirPh1", 0 }, { "pre_phsDirPh2", 0 }, { "pre_phsEff1", 0 }, { "pre_phsEff2", 100 },
            { "pre_phsEffPh1", 0 }, { "pre_phsEffPh2", 0 }, { "post_apnRate", 0.76f }, { "post_apnMin", 0 }, { "post_apnMax", 100 },
            { "post_apnWave", 0 }, { "post_apnPh1", 0 }, { "post_apnPh2", 0 }, { "post_apnTrig", 0 }, { "post_apnTrThr", 50 },
            { "post_apnStep", 180 }, { "post_apnStart", 90 },
        },
        nullptr },
    };
    return records;
}

bool isGivenInFull(int bank, int index)
{
    // A plain search is enough for so few records. It is asked by the grid test, which excuses
    // these records because their values are printed with shortened decimals.
    for (const auto& g : givenRecords())
        if (g.bank == bank && g.index == index)
            return true;
    return false;
}

std::string code(int bank, int index)
{
    // Bank letter, three digits and the closing zero take five bytes. The index counts from zero
    // and the code from one: bank 1, index 14 gives "U015".
    char text[8];
    std::snprintf(text, sizeof text, "%c%03d", bank == 0 ? 'P' : 'U', index + 1);
    return text;
}

std::set<std::string> idsOf(const PresetRecord& record)
{
    // A set drops repeated ids and their order. Tests that care about either have to look at
    // record.values themselves.
    std::set<std::string> ids;
    for (const auto& v : record.values)
        ids.insert(v.parameterId);
    return ids;
}

// Searching backwards from position 0 can match only at the very start, so the rest of the string
// is never scanned.
bool startsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

// ---------------------------------------------------------------------------------------------------------
// A small reader of program texts: "%02x %02x" then " %04x" per word, nothing else.

struct ProgramText
{
    // Turns true only at the very end of a successful read. After a failure the key and some words
    // may already be filled in, so this has to be checked before they are used.
    bool wellFormed = false;
    std::string key;
    std::vector<std::uint16_t> words;
};

ProgramText readProgramText(const char* text)
{
    ProgramText result;
    std::vector<std::string> fields;
    std::string field;
    // The loop has no end condition, because the closing zero is handled like a blank: it first
    // stores the last field and then leaves the loop.
    for (const char* c = text; ; ++c)
    {
        if (*c == ' ' || *c == 0)
        {
            if (field.empty())
                return result; // doubled, leading or trailing blank
            fields.push_back(field);
            field.clear();
            if (*c == 0)
                break;
        }
        else if ((*c >= '0' && *c <= '9') || (*c >= 'a' && *c <= 'f'))
            field += *c;
        else
            return result;
    }
    // Both key fields are required and have two digits each. A text with a key and no words still
    // passes here; the word count is for the caller to check.
    if (fields.size() < 2 || fields[0].size() != 2 || fields[1].size() != 2)
        return result;
    result.key = fields[0] + " " + fields[1];
    for (size_t i = 2; i < fields.size(); ++i)
    {
        if (fields[i].size() != 4)
            return result;
        // The loop above let through only digits and small letters a to f, and the length is four,
        // so the conversion can't throw and the result fits 16 bits. The field "12c0" becomes
        // 4800.
        result.words.push_back((std::uint16_t) std::stoul(fields[i], nullptr, 16));
    }
    result.wellFormed = true;
    return result;
}

// What each program word holds, from word 4 of a block on (words 0..3 of every block are levels):
// L level, D delay (1..32767; 1..65516 in Delay 1), T gate time, F gate form, Z envelope length, R release,
// X crossfade (0..256), S spread and size, C decay, P peak filter, Q its Q, W filter word, G filter gain pair.
const char* layoutOf(int type)
{
    // One letter stands for one word, so the length of a string is also the number of words after
    // the four levels: 30 letters for the single Gate make 34 words, 197 for the single Early Ref
    // make 201. A string and its count in blockWords have to be changed together.
    switch (type)
    {
        case 4: return "TTTFFFZZZLLRDDLLDDLLDDLLDDLLXS"; // single Gate
        case 5: return "DDLLL" "DDLLDDLLDDLLDDLLDDLLDDLLDDLLDDLLDDLLDDLLDDLLDDLL" "DDLLDDLLDDLLDDLLDDLLDDLLDDLLDDLLDDLLDDLLDDLLDDLL"
                       "DDLLDDLLDDLLDDLLDDLLDDLLDDLLDDLLDDLLDDLLDDLLDDLL" "DDLLDDLLDDLLDDLLDDLLDDLLDDLLDDLLDDLLDDLLDDLLDDLL"; // single Early Ref
        case 9: return "CDLDLDDLLXSL"; // Plate block
        case 10: return "TTFFZZRDLDLDDLLS"; // Gate block
        case 11: return "DL" "DDLLDDLLDDLLDDLLDDLLDDLLDDLLDDLLDDLLDDLLDDLLDDLL" "DDLLDDLLDDLLDDLLDDLLDDLLDDLLDDLLDDLLDDLLDDLL"; // Early Ref block
        case 12: return "DDLLDDLLDLPQWWWGWGLL"; // Delay 1 block
        case 13: return "DLLWWLLLLDDLLWGWGLL"; // Delay 2 block
        // An unknown type gives no letters, and checkBlock would then look at the four level words
        // alone.
        default: return "";
    }
}

// Checks one block of a program text; first is the index of its first level word.
void checkBlock(const std::vector<std::uint16_t>& w, size_t first, int type, const std::string& where)
{
    const std::string layout = layoutOf(type);
    // Guards every index used below. A failed assertion leaves only this function, so the caller
    // goes on with its own checks and has to keep its own accesses in range.
    ASSERT_LE(first + 4 + layout.size(), w.size()) << where;
    // Delay 1 uses the whole word for its times, which allows 60000 (ea60) in U015. In the other
    // blocks a delay stays below 0x8000.
    const int delayMax = type == 12 ? 65516 : 32767;
    for (size_t i = 0; i < 4 + layout.size(); ++i)
    {
        // The layout strings leave out the levels at the head of a block, hence the shift by four.
        const char kind = i < 4 ? 'L' : layout[i - 4];
        const unsigned v = w[first + i], hi = v >> 8, lo = v & 0xff;
        const std::string at = where + " word " + std::to_string(first + i) + " (" + kind + ")";
        switch (kind)
        {
            // Bit 15 is the phase and the rest is the size, up to 1024 for 100 percent. So 8400 is
            // full level with the phase turned, and the mask takes that bit away before the
            // comparison.
            case 'L': EXPECT_LE(v & 0x7fff, 1024u) << at; break;
            case 'D': EXPECT_GE(v, 1u) << at; EXPECT_LE(v, (unsigned) delayMax) << at; break;
            case 'T': EXPECT_LE(v, 32767u) << at; break;
            // The form sits in the low two bits and the direction in bit 15, so the high byte can
            // only be 00 or 80.
            case 'F': EXPECT_LE(lo, 3u) << at; EXPECT_TRUE(hi == 0 || hi == 0x80) << at; break;
            case 'Z': EXPECT_GE(v, 1u) << at; EXPECT_LE(v, 32767u) << at; break;
            case 'R': EXPECT_GE(v, 1u) << at; EXPECT_LE(v, 20u) << at; break;
            case 'X': EXPECT_LE(v, 256u) << at; break;
            // Two settings share the word, one in each byte. The value 1610 holds 22 and 16, and
            // both have to lie between 5 and 25.
            case 'S': EXPECT_GE(hi, 5u) << at; EXPECT_LE(hi, 25u) << at; EXPECT_GE(lo, 5u) << at; EXPECT_LE(lo, 25u) << at; break;
            case 'C': EXPECT_GE(v, 3u) << at; EXPECT_LE(v, 189u) << at; break;
            case 'P': EXPECT_GE(hi, 16u) << at; EXPECT_LE(hi, 65u) << at; EXPECT_LE(lo, 215u) << at; break;
            // The Q is kept in the high byte alone: 0200 means 2, and anything in the low byte is
            // an error.
            case 'Q': EXPECT_LE(hi, 7u) << at; EXPECT_EQ(lo, 0u) << at; break;
            case 'W': EXPECT_GE(hi, 4u) << at; EXPECT_LE(hi, 65u) << at; EXPECT_LE(lo, 215u) << at; break;
            case 'G': EXPECT_LE(hi, 215u) << at; EXPECT_LE(lo, 215u) << at; break;
            // Reached only if a layout string contains a letter that has no rule here, which makes
            // a typing error in layoutOf visible.
            default: ADD_FAILURE() << at;
        }
    }
}

int blockWords(int type)
{
    // Words of a block in a type 6 program without its four levels, the same as the string lengths
    // in layoutOf. The start of the second block is worked out from these numbers, so a wrong one
    // would shift all the words of REV2.
    switch (type)
    {
        case 9: return 12;
        case 10: return 16;
        case 11: return 94;
        case 12: return 20;
        case 13: return 19;
        default: return 0;
    }
}

// ---------------------------------------------------------------------------------------------------------

class BuiltInBanksTest : public ::testing::Test
{
protected:
    // Has to stay ahead of the two references below. Members are set up in the order of their
    // declaration, and the references are bound to tables inside this plugin.
    QUORINZQVQ5Plugin plugin;
    const std::vector<PresetRecord>& factory = plugin.presetTables.factory;
    const std::vector<PresetRecord>& userBank = plugin.presetTables.userBank;

    juce::RangedAudioParameter* parameter(const std::string& id) { return plugin.parameters.getParameter(juce::String(id)); }

    // The value the apply path leaves in a parameter: the record's pair, else the parameter's default.
    float appliedValue(const PresetRecord& record, const std::string& id)
    {
        // If an id occurred twice, the first pair would win. The value is snapped to the
        // parameter's grid, and a missing pair falls back to the default, which is stored as 0 to
        // 1 and has to be converted to plain units.
        auto* p = parameter(id);
        for (const auto& v : record.values)
            if (id == v.parameterId)
                return p->getNormalisableRange().snapToLegalValue(v.plainValue);
        return p->convertFrom0to1(p->getDefaultValue());
    }

    // Builds a level word from a percentage and a phase switch. 100 percent gives 1024 (0400),
    // 89.0625 gives 912 (0390), and a phase of 0.5 or more adds 8000.
    std::uint16_t levelWord(const PresetRecord& record, const std::string& level, const std::string& phase)
    {
        const auto k = (unsigned) std::llround((double) appliedValue(record, level) * 10.24);
        return (std::uint16_t) ((k & 0x7fff) | (appliedValue(record, phase) >= 0.5f ? 0x8000 : 0));
    }

    // For parameters whose plain value goes into the program unscaled: a gate_time of 4800 becomes
    // 12c0. Rounding comes first, because a float just below a whole number would otherwise lose
    // one.
    std::uint16_t wordOf(const PresetRecord& record, const std::string& id) { return (std::uint16_t) std::lround(appliedValue(record, id)); }

    // Visits the factory bank as bank 0 and then the user bank as bank 1, each with an index from
    // zero. An ASSERT inside the function passed in ends only the call for that record, so one bad
    // record doesn't hide the others.
    template <typename Fn>
    void forEachRecord(Fn fn)
    {
        for (int i = 0; i < (int) factory.size(); ++i)
            fn(factory[(size_t) i], 0, i);
        for (int j = 0; j < (int) userBank.size(); ++j)
            fn(userBank[(size_t) j], 1, j);
    }
};
} // namespace

TEST_F(BuiltInBanksTest, FactoryRecordsKeepTheirColumnsPairCountsAndTextShapes)
{
    // An ASSERT, because the loop uses the same index for factoryTable and must not run past its
    // 100 rows.
    ASSERT_EQ(factory.size(), 100u);
    for (size_t i = 0; i < factory.size(); ++i)
    {
        const auto& r = factory[i];
        const auto& t = factoryTable[i];
        SCOPED_TRACE(code(0, (int) i));
        EXPECT_EQ(r.name, t.name);
        // Record names are cut at 20 characters, which is why many rows of the table end in the
        // middle of a word.
        EXPECT_LE(r.name.size(), 20u);
        EXPECT_EQ(r.type, t.type);
        EXPECT_EQ(r.rev1, t.rev1);
        EXPECT_EQ(r.rev2, t.rev2);
        EXPECT_EQ(r.pre, t.pre);
        EXPECT_EQ(r.post, t.post);
        EXPECT_EQ((int) r.values.size(), t.pairs);
        EXPECT_EQ(presetCategoryName(r), t.category);
        // Whether there is a text must be settled first, since the reader below walks through the
        // pointer and can't take null.
        ASSERT_EQ(r.programText != nullptr, t.key != nullptr);
        if (t.key != nullptr)
        {
            const auto text = readProgramText(r.programText);
            ASSERT_TRUE(text.wellFormed) << r.programText;
            EXPECT_EQ(text.key, t.key);
            EXPECT_EQ((int) text.words.size(), t.words);
        }
    }
}

TEST_F(BuiltInBanksTest, UserRecordsKeepTheirColumnsAndSetExactlyTheIdsOfTheirGroups)
{
    // Maps a group such as "pre:phs" to all ids of that unit. The lists are taken from the effect
    // descriptors, so the test follows them when a unit gains a parameter.
    std::map<std::string, std::vector<std::string>> unitIds;
    for (const char* prefix : { "pre", "post" })
        for (const auto& id : effectParameterIds(prefix, std::string(prefix) == "post"))
        {
            // Splits at the first underscore and takes the next three letters: "pre_phsRate" goes
            // into group "pre:phs".
            const std::string s = id.toStdString();
            const auto underscore = s.find('_');
            // The effect selector belongs to the record's column and never appears as a pair, so
            // it is kept out of the groups.
            if (s.substr(underscore + 1) != "algo")
                unitIds[s.substr(0, underscore) + ":" + s.substr(underscore + 1, 3)].push_back(s);
        }
    // Checks the splitting itself before its result is relied on. U022 consists of just two of
    // these groups, 15 ids of phs and 10 of apn, which make its 25 pairs.
    ASSERT_EQ(unitIds["pre:phs"].size(), 15u);
    ASSERT_EQ(unitIds["post:flg"].size(), 17u);
    ASSERT_EQ(unitIds["post:apn"].size(), 10u);

    ASSERT_EQ(userBank.size(), 48u);
    for (size_t j = 0; j < userBank.size(); ++j)
    {
        const auto& r = userBank[j];
        const auto& t = userTable[j];
        SCOPED_TRACE(code(1, (int) j));
        EXPECT_EQ(r.name, t.name);
        EXPECT_EQ(r.type, t.type);
        EXPECT_EQ(r.rev1, t.rev1);
        EXPECT_EQ(r.rev2, t.rev2);
        EXPECT_EQ(r.pre, t.pre);
        EXPECT_EQ(r.post, t.post);
        EXPECT_EQ(presetCategoryName(r), t.category);
        EXPECT_EQ((int) r.values.size(), t.pairs);
        ASSERT_EQ(r.programText != nullptr, t.key != nullptr);
        if (t.key != nullptr)
        {
            const auto text = readProgramText(r.programText);
            ASSERT_TRUE(text.wellFormed) << r.programText;
            EXPECT_EQ(text.key, t.key);
            EXPECT_EQ((int) text.words.size(), t.words);
        }

        // The id set each group stands for, and the order in which the groups begin.
        std::vector<std::string> groups;
        // Comma and blank are separators one by one, so each ", " leaves an empty token behind,
        // which has to be skipped.
        for (const auto& g : juce::StringArray::fromTokens(t.groups, ", ", ""))
            if (g.isNotEmpty())
                groups.push_back(g.toStdString());
        // The first collects the ids the record should have; the second leads back from an id to
        // its group and is needed for the check of the order.
        std::set<std::string> expected;
        std::map<std::string, std::string> groupOf;
        for (const auto& g : groups)
        {
            std::vector<std::string> ids;
            // Index 10, U011, sets the pan of one channel only. That gives its 85 pairs: 1 for in,
            // 2 for out, 15 for phs, 10 for apn, 8 for revc and 49 for rev.
            if (g == "in")
                ids = j == 10 ? std::vector<std::string> { "in_pan1" } : std::vector<std::string> { "in_pan1", "in_pan2" };
            else if (g == "out")
                ids = { "out_lvl1", "out_lvl2" };
            else if (g == "gate")
                ids = { "gate_time", "gate_form", "gate_direction", "gate_release" };
            else if (g == "d1")
                ids = { "d1_time", "d1_fb", "d1_fbPh" };
            else if (g == "revc")
            {
                for (const char* n : { "1", "2" })
                    for (const char* s : { "revc_dirLvl", "revc_dirPh", "revc_revLvl", "revc_revPh" })
                        ids.push_back(std::string(s) + n);
                // Type 6 has two blocks, so it also needs the levels that link them. This raises
                // the group from 8 ids to 16.
                if (t.type == 6)
                    for (const char* n : { "1", "2" })
                        for (const char* s : { "revc_sendLvl", "revc_sendPh", "revc_r1oLvl", "revc_r1oPh" })
                            ids.push_back(std::string(s) + n);
            }
            else if (g == "rev")
            {
                // For Hall and Room this comes to 49 ids: the time index, seven taps with six ids
                // each, and six shape values. Plate has 65, as it gains three taps and loses two
                // shape values: 1 + 60 + 4.
                ids.push_back("rev_rtIdx");
                for (const auto& tap : q5::tapDescriptors)
                    if (tap.plateOnly == 0 || t.type == 3)
                        for (const char* id : { tap.timeId, tap.time2Id, tap.levelId, tap.level2Id, tap.phaseId, tap.phase2Id })
                            ids.push_back(id);
                for (const char* id : { "rev_presCtl", "rev_rotHigh", "rev_rbFreqB", "rev_bassGain", "rev_spreadB", "rev_sizeB" })
                    if (t.type != 3 || (std::string(id) != "rev_rbFreqB" && std::string(id) != "rev_bassGain"))
                        ids.push_back(id);
            }
            else if (g == "pre:exc" || g == "post:exc")
            {
                const std::string p = g.substr(0, g.find(':')) + "_exc";
                // The same unit name serves two effect types. Type 4 has the five settings for
                // both channels, 10 ids; type 5 has them for one channel and adds two peak
                // filters, 11 ids.
                const int effect = g == "pre:exc" ? t.pre : t.post;
                for (const char* n : effect == 4 ? std::vector<const char*> { "1", "2" } : std::vector<const char*> { "1" })
                    for (const char* s : { "Lvl", "BassB", "BassG", "TrebB", "TrebG" })
                        ids.push_back(p + s + n);
                if (effect == 5)
                    for (const char* s : { "P1B", "P1G", "P1Q", "P2B", "P2G", "P2Q" })
                        ids.push_back(p + s);
            }
            else
                ids = unitIds[g];
            // Looking up an unknown group in the map creates an empty list, so a misspelt name in
            // the table is caught here and not taken for a group without ids.
            ASSERT_FALSE(ids.empty()) << g;
            for (const auto& id : ids)
            {
                expected.insert(id);
                groupOf[id] = g;
            }
        }
        // Equal sets mean that no id is missing and none is left over. The sets can't show a
        // repeated id; the pair count above does that.
        EXPECT_EQ(idsOf(r), expected);
        // A group is entered when its first pair turns up, and its later pairs add nothing. Only
        // the order in which groups begin is compared, so pairs of two groups may be mixed after
        // that.
        std::vector<std::string> order;
        for (const auto& v : r.values)
            if (const auto it = groupOf.find(v.parameterId); it != groupOf.end() && std::find(order.begin(), order.end(), it->second) == order.end())
                order.push_back(it->second);
        EXPECT_EQ(order, groups);
    }
}

TEST_F(BuiltInBanksTest, FactoryIdFamiliesMatchTheBankTable)
{
    struct Family
    {
        const char* prefix;
        size_t ids;
        size_t records;
    };
    // For each prefix, the number of different ids in the whole bank and the number of records
    // that use at least one of them. The 64 records with rev_ ids, for instance, are those of
    // types 1 to 3.
    const Family families[] = { { "rev_", 67, 64 }, { "revc_", 16, 97 }, { "pre_", 70, 65 }, { "post_", 84, 70 }, { "in_", 4, 10 },
                                { "out_", 4, 39 }, { "gate_", 4, 6 }, { "d1_", 3, 8 }, { "d2_", 1, 4 } };
    std::map<std::string, std::set<std::string>> ids;
    std::map<std::string, std::set<int>> records;
    std::set<std::string> all;
    for (int i = 0; i < 100; ++i)
        for (const auto& id : idsOf(factory[(size_t) i]))
        {
            all.insert(id);
            const char* family = nullptr;
            for (const auto& f : families)
                if (startsWith(id, f.prefix) && ! (std::string(f.prefix) == "rev_" && startsWith(id, "revc_")))
                    family = f.prefix;
            // An id without a family stops the test here, before the null pointer could be turned
            // into a map key.
            ASSERT_NE(family, nullptr) << code(0, i) << " " << id; // no "er_" or "mono_" id
            ids[family].insert(id);
            // Stored counting from one, so the sets further down read like the preset codes: 4 is
            // P004.
            records[family].insert(i + 1);
        }
    for (const auto& f : families)
    {
        EXPECT_EQ(ids[f.prefix].size(), f.ids) << f.prefix;
        EXPECT_EQ(records[f.prefix].size(), f.records) << f.prefix;
    }
    // The families share no id, so this is the sum of their counts: 67 + 16 + 70 + 84 + 4 + 4 + 4
    // + 3 + 1.
    EXPECT_EQ(all.size(), 253u);

    // The three sets name the records themselves, as a count alone would not notice one record
    // being swapped for another. Gate ids belong to the type 5 rows, d1_ ids to rows with a block
    // 4 and d2_ ids to rows with a block 5.
    EXPECT_EQ(records["gate_"], (std::set<int> { 4, 64, 65, 66, 67, 68 }));
    EXPECT_EQ(records["d1_"], (std::set<int> { 9, 75, 76, 77, 78, 80, 90, 91 }));
    EXPECT_EQ(records["d2_"], (std::set<int> { 10, 82, 83, 84 }));
    EXPECT_EQ(ids["d1_"], (std::set<std::string> { "d1_time", "d1_fb", "d1_fbPh" }));
    EXPECT_EQ(ids["d2_"], (std::set<std::string> { "d2_predelay" }));
    EXPECT_EQ(ids["in_"], (std::set<std::string> { "in_lvl1", "in_lvl2", "in_pan1", "in_pan2" }));
    EXPECT_EQ(ids["out_"], (std::set<std::string> { "out_lvl1", "out_lvl2", "out_phase1", "out_phase2" }));
    // Works in both directions: the three records of type 0 must have no revc_ id, and each of the
    // other 97 must have one.
    for (int i = 1; i <= 100; ++i)
        EXPECT_EQ(records["revc_"].count(i) == 0, i == 93 || i == 96 || i == 98) << i;

    // Every descriptor id of both effect blocks appears somewhere in the bank.
    for (const char* prefix : { "pre", "post" })
        for (const auto& id : effectParameterIds(prefix, std::string(prefix) == "post"))
            if (! id.endsWith("_algo"))
                EXPECT_EQ(ids[std::string(prefix) + "_"].count(id.toStdString()), 1u) << id;

    // P005 holds only the direct and reverb levels and phases of both channels.
    EXPECT_EQ(idsOf(factory[4]), (std::set<std::string> { "revc_dirLvl1", "revc_dirPh1", "revc_revLvl1", "revc_revPh1", "revc_dirLvl2",
                                                          "revc_dirPh2", "revc_revLvl2", "revc_revPh2" }));
}

TEST_F(BuiltInBanksTest, EffectAndReverbIdsBelongToTheRecordsTypes)
{
    // The three letters after the prefix name the unit, and the set lists the effect types that
    // may use it. Only exc is shared, by types 4 and 5.
    const std::map<std::string, std::set<int>> unitTypes { { "phs", { 1 } }, { "flg", { 2 } }, { "seq", { 3 } }, { "exc", { 4, 5 } },
                                                           { "gte", { 6 } }, { "apn", { 7 } } };
    forEachRecord([&](const PresetRecord& r, int bank, int index) {
        SCOPED_TRACE(code(bank, index));
        for (const auto& id : idsOf(r))
        {
            for (const char* prefix : { "pre_", "post_" })
                if (startsWith(id, prefix))
                {
                    const int effect = std::string(prefix) == "pre_" ? r.pre : r.post;
                    const auto unit = id.substr(std::string(prefix).size(), 3);
                    // A unit that is not in the map makes at() throw, which fails the test as
                    // well.
                    EXPECT_EQ(unitTypes.at(unit).count(effect), 1u) << id;
                }
            if (startsWith(id, "rev_"))
                EXPECT_TRUE(r.type >= 1 && r.type <= 3) << id;
            if (startsWith(id, "revc_send") || startsWith(id, "revc_r1o"))
                EXPECT_EQ(r.type, 6) << id;
            if (startsWith(id, "gate_"))
                EXPECT_EQ(r.type, 5) << id;
            // A delay parameter needs its block in one of the two positions, whichever it is: 4
            // for d1_, 5 for d2_.
            if (startsWith(id, "d1_"))
                EXPECT_TRUE(r.type == 6 && (r.rev1 == 4 || r.rev2 == 4)) << id;
            if (startsWith(id, "d2_"))
                EXPECT_TRUE(r.type == 6 && (r.rev1 == 5 || r.rev2 == 5)) << id;
        }
        // A record with an effect type sets that unit's parameters, and only Hall, Room and Plate carry reverb shapes.
        if (r.pre != 0)
            EXPECT_TRUE(std::any_of(r.values.begin(), r.values.end(), [](const PresetValue& v) { return startsWith(v.parameterId, "pre_"); }));
        // The other direction of the check in the loop. There a pair needs the matching effect
        // type; here an effect type needs at least one pair, or the unit would be left entirely at
        // its defaults.
        if (r.post != 0)
            EXPECT_TRUE(std::any_of(r.values.begin(), r.values.end(), [](const PresetValue& v) { return startsWith(v.parameterId, "post_"); }));
    });
}

TEST_F(BuiltInBanksTest, EveryPairNamesAPresetParameterOnceWithAValueInsideItsRangeAndOnItsGrid)
{
    forEachRecord([&](const PresetRecord& r, int bank, int index) {
        SCOPED_TRACE(code(bank, index));
        std::set<std::string> seen;
        for (const auto& v : r.values)
        {
            const std::string id = v.parameterId;
            // The insertion reports false for an id that is already there, so a pair given twice
            // fails under its own name.
            EXPECT_TRUE(seen.insert(id).second) << "twice: " << id;
            EXPECT_FALSE(QUORINZQVQ5Plugin::isGlobalParameter(id)) << id;
            // These selectors are filled from the record's columns. A pair for one of them would
            // set the same parameter a second time and could contradict its column.
            EXPECT_FALSE(id == "rev_algorithm" || id == "mono_rev1" || id == "mono_rev2" || id.find("_algo") != std::string::npos) << id;
            auto* p = parameter(id);
            // The range is read through this pointer on the next line, so an unknown id has to end
            // the check of this record.
            ASSERT_NE(p, nullptr) << id;
            const auto& range = p->getNormalisableRange();
            EXPECT_TRUE(std::isfinite(v.plainValue)) << id;
            EXPECT_GE(v.plainValue, range.start) << id;
            EXPECT_LE(v.plainValue, range.end) << id;
            // Designed values sit on the grid; the records given in full keep their printed decimals.
            if (! isGivenInFull(bank, index))
                EXPECT_NEAR(v.plainValue, range.snapToLegalValue(v.plainValue), range.interval * 1.0e-3f) << id;
        }
    });
}

TEST_F(BuiltInBanksTest, ProgramTextsAreValidProgramsOfTheirTypeAndAgreeWithThePairs)
{
    forEachRecord([&](const PresetRecord& r, int bank, int index) {
        const std::string where = code(bank, index);
        SCOPED_TRACE(where);
        // Holds both ways: types 4, 5 and 6 must have a text, and types 0 to 3 must not. Records
        // without one have nothing further to compare.
        EXPECT_EQ(r.programText != nullptr, r.type >= 4 && r.type <= 6);
        if (r.programText == nullptr)
            return;
        const auto text = readProgramText(r.programText);
        ASSERT_TRUE(text.wellFormed);
        const auto& w = text.words;
        // Reads a word without running past the end. In a text that is too short the missing word
        // becomes dead, so a comparison with it fails with a readable message.
        const auto word = [&](size_t i) { return i < w.size() ? w[i] : std::uint16_t(0xdead); };
        // The order is that of the program words: both direct levels, then both reverb levels. The
        // type 6 part uses the same four values, but splits them between its two blocks.
        const std::vector<std::uint16_t> singleLevels { levelWord(r, "revc_dirLvl1", "revc_dirPh1"), levelWord(r, "revc_dirLvl2", "revc_dirPh2"),
                                                        levelWord(r, "revc_revLvl1", "revc_revPh1"), levelWord(r, "revc_revLvl2", "revc_revPh2") };
        if (r.type == 4 || r.type == 5)
        {
            // The numbers cross over: record type 4 is unit type 5, and record type 5 is unit type
            // 4. Mixing them up would check the text against the wrong layout.
            const int unitType = r.type == 5 ? 4 : 5; // "Gate" is unit type 4, "Early Ref" 5
            EXPECT_EQ(text.key, r.type == 5 ? "00 04" : "00 05");
            ASSERT_EQ(w.size(), r.type == 5 ? 34u : 201u);
            checkBlock(w, 0, unitType, where);
            for (size_t i = 0; i < 4; ++i)
                EXPECT_EQ(word(i), singleLevels[i]) << "level word " << i;
            if (r.type == 5)
            {
                // The first of the three time words. In P004 it is 12c0, from a gate_time of 4800.
                EXPECT_EQ(word(4), wordOf(r, "gate_time"));
                EXPECT_EQ(word(7), (std::uint16_t) ((wordOf(r, "gate_form") & 3) | (appliedValue(r, "gate_direction") >= 0.5f ? 0x8000 : 0)));
                // The release is stored in steps of five: 50 becomes 10, which is the 000a of
                // P004, and 20 becomes 4 in U001.
                EXPECT_EQ(word(15), (std::uint16_t) std::lround(appliedValue(r, "gate_release") / 5.0));
            }
            return;
        }

        // Mono-ST: REV1 of type choice, REV2 of type block, each block four levels and its own words.
        const int choice = r.rev1 + 8, block = r.rev2 + 8;
        char key[8];
        std::snprintf(key, sizeof key, "%02x %02x", block, choice);
        EXPECT_EQ(text.key, key);
        // REV1 takes words 0 to u + 3, and REV2 starts at u + 4. In U015, with u = 20 and v = 12,
        // REV2 begins at word 24 and the text has 40 words.
        const size_t u = (size_t) blockWords(choice), v = (size_t) blockWords(block);
        ASSERT_EQ(w.size(), u + v + 8);
        checkBlock(w, 0, choice, where + " REV1");
        checkBlock(w, u + 4, block, where + " REV2");
        // REV1 gets the reverb and send levels, REV2 the direct levels and the r1o levels. U015
        // shows it: its first four words are 0400, while REV2 starts with two zeros from the
        // direct levels and goes on with 0400 0400.
        const std::uint16_t rev1Levels[] { singleLevels[2], singleLevels[3], levelWord(r, "revc_sendLvl1", "revc_sendPh1"),
                                           levelWord(r, "revc_sendLvl2", "revc_sendPh2") };
        const std::uint16_t rev2Levels[] { singleLevels[0], singleLevels[1], levelWord(r, "revc_r1oLvl1", "revc_r1oPh1"),
                                           levelWord(r, "revc_r1oLvl2", "revc_r1oPh2") };
        for (size_t i = 0; i < 4; ++i)
        {
            EXPECT_EQ(word(i), rev1Levels[i]) << "REV1 level word " << i;
            EXPECT_EQ(word(u + 4 + i), rev2Levels[i]) << "REV2 level word " << i;
        }
        // The delay parameters reach the first block of their type.
        const size_t firstBlock = 4, secondBlock = u + 8;
        if (choice == 12 || block == 12)
        {
            // If both blocks are Delay 1, only REV1 takes the parameters, so REV1 is asked first.
            // In U015 word 12 is ea60 for the time of 60000, and word 13 is 0390 for the feedback
            // of 89.0625.
            const size_t q = choice == 12 ? firstBlock : secondBlock;
            EXPECT_EQ(word(q + 8), wordOf(r, "d1_time"));
            EXPECT_EQ(word(q + 9), levelWord(r, "d1_fb", "d1_fbPh"));
        }
        if (choice == 13 || block == 13)
            EXPECT_EQ(word(choice == 13 ? firstBlock : secondBlock), wordOf(r, "d2_predelay"));
    });
}

TEST_F(BuiltInBanksTest, RecordsGivenInFullAreUsedExactly)
{
    for (const auto& g : givenRecords())
    {
        SCOPED_TRACE(g.code);
        const auto& r = (g.bank == 0 ? factory : userBank)[(size_t) g.index];
        // The sizes must agree before the loop uses one index for both lists. Unlike the tests on
        // sets, this one also fixes the order of the pairs.
        ASSERT_EQ(r.values.size(), g.pairs.size());
        for (size_t k = 0; k < g.pairs.size(); ++k)
        {
            EXPECT_STREQ(r.values[k].parameterId, g.pairs[k].id) << k;
            // No tolerance here: the values have to be taken over as printed, 36.7188 for example,
            // and not snapped to the grid beforehand.
            EXPECT_EQ(r.values[k].plainValue, g.pairs[k].value) << g.pairs[k].id;
        }
        if (g.text == nullptr)
            EXPECT_EQ(r.programText, nullptr);
        else
            EXPECT_STREQ(r.programText, g.text);
    }
    // The first and last names of both banks, so that a table shifted by one entry is noticed by
    // name.
    EXPECT_EQ(factory[0].name, "Brilliant hall");
    EXPECT_EQ(factory[99].name, "Special panner E.pia");
    EXPECT_EQ(userBank[0].name, "The Power Gate (CD 1)");
    EXPECT_EQ(userBank[47].name, "Early reflection (MN>ST) for your Original Preset");
}

TEST_F(BuiltInBanksTest, ApplyingARecordSetsItsColumnsPairsAndProgramText)
{
    forEachRecord([&](const PresetRecord& r, int bank, int index) {
        SCOPED_TRACE(code(bank, index));
        // Both banks share one numbering: the factory takes 0 to 99 and the user bank follows, so
        // U001 is 100 and U048 is 147. All records go into the same plugin one after another,
        // which means each is applied on top of the settings of the one before.
        ASSERT_TRUE(plugin.applyBuiltInPreset(bank * 100 + index));
        // Reads the value the parameter holds now, in plain units, not in the range of 0 to 1.
        const auto plain = [&](const char* id) { return plugin.parameters.getRawParameterValue(id)->load(); };
        EXPECT_EQ(plain("rev_algorithm"), (float) r.type);
        EXPECT_EQ(plain("mono_rev1"), (float) r.rev1);
        EXPECT_EQ(plain("mono_rev2"), (float) r.rev2);
        EXPECT_EQ(plain("pre_algo"), (float) r.pre);
        EXPECT_EQ(plain("post_algo"), (float) r.post);
        for (const auto& v : r.values)
        {
            const auto& range = parameter(v.parameterId)->getNormalisableRange();
            // Both sides are snapped before they are compared, since records given in full may lie
            // a little off the grid. What remains may differ by a thousandth of a step.
            EXPECT_NEAR(range.snapToLegalValue(plain(v.parameterId)), range.snapToLegalValue(v.plainValue), range.interval * 1.0e-3f) << v.parameterId;
        }
        // A record without a text has to leave an empty property. As the records follow each
        // other, this also shows that the text of the previous one was cleared.
        EXPECT_EQ(plugin.parameters.state.getProperty("romTail").toString(), juce::String(r.programText != nullptr ? r.programText : ""));
    });
}

TEST_F(BuiltInBanksTest, FactoryDisplayNamesAreExact)
{
    ASSERT_EQ(factoryDisplayNames.size(), 100u);
    // The cut record names are not all different: "Drum booth ambience " occurs twice in the
    // table. The display names have to tell all 100 records apart.
    std::set<std::string> distinct;
    for (const char* name : factoryDisplayNames)
    {
        // Stops at a null entry, because building a std::string from it below would be undefined.
        ASSERT_NE(name, nullptr);
        EXPECT_GT(std::string(name).size(), 0u);
        distinct.insert(name);
    }
    EXPECT_EQ(distinct.size(), 100u);
    // Samples whose record names are cut short or contain question marks, together with the first
    // and the last entry. Spelling and spacing are compared character by character.
    EXPECT_STREQ(factoryDisplayNames[0], "Brilliant hall");
    EXPECT_STREQ(factoryDisplayNames[2], "Gold-foil plate");
    EXPECT_STREQ(factoryDisplayNames[15], "Hall & stage for drums");
    EXPECT_STREQ(factoryDisplayNames[44], "Nemo's submarine");
    EXPECT_STREQ(factoryDisplayNames[70], "\"BAD ALERT\" alarm buzzer for drums");
    EXPECT_STREQ(factoryDisplayNames[72], "Sound comes left wall don't mix with DRYsound");
    EXPECT_STREQ(factoryDisplayNames[73], "Sound comes right walldon't mix with DRYsound");
    EXPECT_STREQ(factoryDisplayNames[88], "Glass voice chorus < electric piano >");
    EXPECT_STREQ(factoryDisplayNames[96], "Freq-divided reverb CH1=high/CH2=low");
    EXPECT_STREQ(factoryDisplayNames[99], "Special panner E.piano don't mix with DRYsound");
    EXPECT_EQ(userBank[20].name, "Hall & Stage just reflections!");
    EXPECT_EQ(userBank[35].name, "Bavarian Cathederal (PQR>EQ2)");
    EXPECT_EQ(userBank[38].name, "Inside my Head! for Narration");
}

TEST_F(BuiltInBanksTest, TheSourceListsBothBanksWithCodesNamesAndCategories)
{
    const auto source = makeFactoryPresetSource(plugin.presetTables);
    // 100 factory entries followed by 48 user entries. The loop needs this size, as it turns
    // positions from 100 on into an index of userTable.
    ASSERT_EQ(source.entries.size(), 148u);
    for (size_t n = 0; n < source.entries.size(); ++n)
    {
        const auto& e = source.entries[n];
        const bool isFactory = n < 100;
        const int index = isFactory ? (int) n : (int) n - 100;
        EXPECT_EQ(e.code.toStdString(), code(isFactory ? 0 : 1, index));
        // The number is the code without its bank letter, so U015 has the number "015", and the
        // same number can occur in both banks.
        EXPECT_EQ(e.number, e.code.substring(1));
        EXPECT_EQ(e.bank, isFactory ? 0 : 1);
        // Factory entries show the display name and not the record's cut name; user entries show
        // the record's name itself.
        EXPECT_EQ(e.name.toStdString(), isFactory ? std::string(factoryDisplayNames[(size_t) index]) : std::string(userTable[index].name));
        EXPECT_EQ(e.category.toStdString(), isFactory ? factoryTable[index].category : userTable[index].category);
    }
    EXPECT_EQ(source.entries[2].name, "Gold-foil plate"); // the record itself is "Gol?-foil plate"
    // Built from the tables alone, the source can list presets but has no function to apply one or
    // to take a snapshot. Both have to be supplied by whoever uses it for more than listing.
    EXPECT_FALSE(source.applyBuiltIn);
    EXPECT_FALSE(source.snapshotValues);
}

TEST_F(BuiltInBanksTest, CategoriesFollowTypeAndMonoBlocks)
{
    // Only these three columns are set, which is enough because the category depends on nothing
    // else here. Pairs and program text are left at their defaults.
    const auto category = [](int type, int rev1, int rev2) {
        PresetRecord r;
        r.type = type;
        r.rev1 = rev1;
        r.rev2 = rev2;
        return presetCategoryName(r);
    };
    // One delay block, 4 or 5, is enough for "Delay", whichever position it has. Without one, type
    // 6 is "Dual Reverb".
    EXPECT_EQ(category(6, 1, 5), "Delay");
    EXPECT_EQ(category(6, 4, 0), "Delay");
    EXPECT_EQ(category(6, 3, 1), "Dual Reverb");
    // Type 0 ignores the blocks, even when both are delays. Types outside 0 to 6, negative ones
    // included, give an empty name.
    EXPECT_EQ(category(0, 4, 4), "Effects");
    EXPECT_EQ(category(7, 0, 0), "");
    EXPECT_EQ(category(-1, 0, 0), "");
}

TEST(PresetStoreConfig, UserFolderIsBelowTheDocumentsFolder)
{
    const auto config = makePresetStoreConfig();
    const auto documents = juce::File::getSpecialLocation(juce::File::userDocumentsDirectory);
    // The path is compared as a whole here and level by level below, which confirms that its
    // slashes really made separate folders down from the documents folder.
    EXPECT_EQ(config.userFolder, documents.getChildFile("QUORIN/ZQV-Q5/Presets"));
    EXPECT_EQ(config.userFolder.getFileName(), "Presets");
    EXPECT_EQ(config.userFolder.getParentDirectory().getFileName(), "ZQV-Q5");
    EXPECT_EQ(config.userFolder.getParentDirectory().getParentDirectory().getFileName(), "QUORIN");
    EXPECT_EQ(config.userFolder.getParentDirectory().getParentDirectory().getParentDirectory(), documents);
    // The position is the bank number used in the records and entries: 0 is the factory bank and 1
    // the user bank. The short display names below have to keep the same order.
    EXPECT_EQ(config.bankNames, juce::StringArray({ "Factory", "Q5 User" }));
    EXPECT_EQ(config.bankLcdNames, juce::StringArray({ "FACTORY", "Q5 USER" }));
    // The order is part of the check. The names have to match what presetCategoryName returns,
    // letter for letter, or a preset would carry a category that is not in this list.
    EXPECT_EQ(config.categories, juce::StringArray({ "Hall", "Room", "Plate", "Early Ref", "Gate", "Delay", "Dual Reverb", "Effects" }));
    EXPECT_EQ(config.extension, ".zqvq5preset");
    EXPECT_EQ(config.rootTag, "QUORIN_ZQVQ5_PRESET");
    EXPECT_EQ(config.formatVersion, 1);
}
