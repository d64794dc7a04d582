/*
 * Supplies the text shown for the built-in factory presets as one constant table of string
 * literals, looked up by position. The header has to be included here: a const object at namespace
 * scope is private to its source file by default, and the earlier extern declaration gives this
 * one external linkage so that other files can link to it. The table holds only pointers to
 * literals, which last for the whole run, so nothing needs copying or freeing. A reader turns a
 * preset position into an index from 0 to 99 and reads that slot.
 */
#include "FactoryDisplayNames.h"

// Position is the only link between a name and its preset, so inserting, removing or reordering
// lines puts names on the wrong presets. The trailing numbers count from 1 and the index from 0:
// P076 is index 75, "Cross canyon plate 125 bpm". The compiler rejects a 101st entry, but a list
// that is too short still compiles, with null pointers in the remaining slots. A comma dropped
// between two names has that effect too, as adjacent literals join into one string: the later
// names move up a slot and index 99 becomes null.
const std::array<const char*, 100> factoryDisplayNames {
    "Brilliant hall", // 1
    "Studio ambience for drum", // 2
    "Gold-foil plate", // 3
    "Gate reverberation", // 4
    "Studio ambience", // 5
    "REV1 - Short plate REV2 - Long plate", // 6
    "REV1 - Gate REV2 - Reverse", // 7
    "REV1 - Dead ambience REV2 - Live ambience", // 8
    "Flashing solo tricks for EGt/Pf/Fl/Strings", // 9
    "Lorentz-attractor for EGt/Pf/Fl/Vo/Strg", // 10
    "Standard large hall", // 11
    "Classical concert hall", // 12
    "Recital hall", // 13
    "Small hall", // 14
    "Concert hall for rock music", // 15
    "Hall & stage for drums", // 16
    "Electric piano hall with exciter", // 17
    "Ethnic music for rabab", // 18
    "Hard walls large hall", // 19
    "Clear reverberation for studio strings", // 20
    "Wood-wind instrument for flute", // 21
    "Strings hall", // 22
    "Wide screen Hollywood for strings", // 23
    "Westminster Abbey for pipe organ", // 24
    "Vienna concert hall", // 25
    "Magic air hall for flute", // 26
    "TajMahal", // 27
    "Misty evening sea for airy sax", // 28
    "Mirage code for EGt/Pf", // 29
    "Gensou piano fairy dust for APf/Vo", // 30
    "Gensou piano Sazanami for Pf/Gtr", // 31
    "Silvermoon for Ac.guitar", // 32
    "Lost in a cloud for Fl/Ac.guitar", // 33
    "Standard room", // 34
    "Small studio ambience for Gtr/Pf/Fl", // 35
    "Drum booth ambience rich metallic for drums", // 36
    "Drum booth ambience wooden wall for drums", // 37
    "Studio ambience live & hard", // 38
    "Live under the sky stage ambience for drum", // 39
    "Colosseum for opera aria", // 40
    "Wire frame for electric drum", // 41
    "Small dead room for electric sound", // 42
    "Narration booth", // 43
    "Hard guitar in small room", // 44
    "Nemo's submarine", // 45
    "Standard plate", // 46
    "Large gold plate", // 47
    "Soundboard for sampling piano", // 48
    "Perc gold plate (tight)", // 49
    "Stone wall around you for snare", // 50
    "Electric piano(FM Osc.) standard setting", // 51
    "Quena plate", // 52
    "Bass flange plate for E.bass", // 53
    "Flanger + Plate for electric piano", // 54
    "Plate + Flanger for wind instrument", // 55
    "Cosmic echo for synthesizer sound", // 56
    "Grand Canyon", // 57
    "Live rock concert for E.guitar", // 58
    "Magic silicon beads for percussive sounds", // 59
    "Plate & Gate", // 60
    "Tunnel phase gate", // 61
    "Heart beat gate for percussion", // 62
    "Plate gate for drums", // 63
    "The power gate for drums", // 64
    "Beans gate", // 65
    "The brass gate", // 66
    "Gate reverberation ch1 - center - ch2", // 67
    "Gate reverberation reverse envelope", // 68
    "Phased autopan for vocal/Ac.guitar", // 69
    "Mellow guitar fluctuate effect", // 70
    "\"BAD ALERT\" alarm buzzer for drums", // 71
    "Shifting walls up+down for strings/chorus", // 72
    "Sound comes left wall don't mix with DRYsound", // 73
    "Sound comes right walldon't mix with DRYsound", // 74
    "DL1 + PLR", // 75
    "Cross canyon plate 125 bpm", // 76
    "Terminator 80 bpm", // 77
    "Rhodes island for E.piano 125 bpm", // 78
    "Reverse strum for E.guitar 130 bpm", // 79
    "Infinity circles 125 bpm", // 80
    "REV1 - Gate reverb REV2 - Plate reverb", // 81
    "Pitapat & drama echo don't mix with DRYsound", // 82
    "Vox MIX 1 DLY & Reverb", // 83
    "Vox MIX 2 DLY & Reverb with flanger", // 84
    "Dressing vocal", // 85
    "Paint vocal", // 86
    "Jack in the box for vocal", // 87
    "Vocal in the hall", // 88
    "Glass voice chorus < electric piano >", // 89
    "Double voice", // 90
    "Female vocal", // 91
    "Delay vocal with phase L-C-R for vocal/EPf/EGt", // 92
    "Biphasers for E.piano/guitar", // 93
    "Flanging plate", // 94
    "Reverse sweeper for percussion", // 95
    "Stereo flanger don't mix with DRYsound", // 96
    "Freq-divided reverb CH1=high/CH2=low", // 97
    "Mono exciter/EQ preset pre=live/post=narrow", // 98
    "Perc gate for snare don't mix with DRYsound", // 99
    "Special panner E.piano don't mix with DRYsound", // 100
};
