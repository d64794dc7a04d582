/*
 * Builds the factory sounds as plain data: one function adds a record per preset, and the hex
 * strings above it supply the reverb programs that name and value pairs alone do not describe.
 * Records of reverb type 4, 5 or 6 pass such a string as their last argument; those of type 0 to 3
 * pass nullptr and rest on their pairs. A value held in both places, such as a gate time or a
 * feedback level, has to be edited in both. Levels in the strings count 1024 steps to 100, so
 * 40.0390625 in a pair is 410, written 019a.
 */
#include "PresetTables.h"

// The FACTORY bank: P001 to P100 in preset order. Each record names its reverb type, REV1, REV2 and the
// "pre" and "post" effect types, then the (parameter, plain value) pairs applied over the defaults.
//
// The program texts carry the words of the Gate, Early Ref and Mono-ST programs that no parameter reaches;
// the words the parameters set are written as the encoder would write them from the pairs. Word layouts:
//   Gate: levels 0..3, gate times 4..6, form words 7..9, envelope lengths 10..12, levels 13 and 14, release
//     15, four taps 16..31 (time, time 2, level, level 2), crossfade 32, spread and size 33.
//   Early Ref: levels 0..3, pre-delays of the two sides 4 and 5, input levels of the two sides and the
//     cross-feed level 6..8, 48 tap pairs 9..200 (time, time 2, level, level 2).
//   Mono-ST, per block after its four levels: Plate: decay, pre-delay 1 and level, pre-delay 2 and level, an
//     early pair (two times, two levels), crossfade, spread and size, output level. Gate: two envelopes
//     (times, form words, lengths), release, two taps (time, level), two delays, two levels, spread and size.
//     Early Ref: pre-delay, input level, 23 tap pairs. Delay 1: taps 1 and 2, their levels, taps 3 and 4,
//     their levels, loop time, feedback level, peak filter, its Q, three filter words, a filter gain pair, a
//     filter word, a gain pair, two spare levels. Delay 2 (one line): pre-delay, the pre-delay tap's left and
//     right levels, two filter words, feedback of delay A, cross levels (A right, B left), feedback of delay
//     B, the two delay times, their own-side levels, filter word, gain pair, filter word, gain pair, two spare
//     levels. docs/rom.md gives every word's effect.
// Delay times are words at 40000 Hz: a quarter note at 125 bpm is 19200 words, at 80 bpm 30000.

namespace
{
// The two bytes in front mark the program: the Gate strings here open with 00 04, the Early Ref
// strings with 00 05. Words are counted after them, so word 0 is the first 0000 and word 33 the
// closing 0512. P004's pairs agree with the text: gate_time 4800 is 12c0 in words 4 to 6,
// gate_form 1 is 0001 in words 7 to 9, gate_release 50 is 000a in word 15, one step for every 5.
// Taps one and three sound at 1200 and 842 words, 30 and 21.05 ms; the other two have level 0.
const char* const p004Text =
    "00 04 0000 0000 0400 0400 12c0 12c0 12c0 0001 0001 0001 270f 270f 270f 00cd 00cd 000a"
    " 04b0 04b0 0400 0400 0001 0001 0000 0000 034a 034a 0400 0400 0001 0001 0000 0000"
    " 0100 0512";
const char* const p005Text =
    "00 05 0000 0000 0400 0400 0028 002c 0400 0400 0133 0051 0054 00e4 011f 0057 0054 80c0"
    " 8111 005e 0060 00c1 0100 0066 005f 0111 00bf 006c 006c 0105 80bf 0073 0079 00aa"
    " 80b3 007e 007a 00ba 009e 0085 0087 8091 808c 0091 008c 8088 009b 0097 009c 0090"
    " 008b 00a5 00a9 8080 007d 00b4 00c1 8074 0086 00bc 00c0 80a2 0094 00d0 00c1 808f"
    " 0092 00df 00d9 809a 0067 00e9 00db 0086 0076 00fa 00ea 0085 0064 0111 0108 0057"
    " 8066 0120 0117 006f 805c 0136 012a 8057 006d 014f 0142 004e 8068 0164 0151 0058"
    " 0058 0187 0178 0047 003b 01a0 0199 004a 8043 01c0 01a2 0038 004f 01d9 01d7 8037"
    " 003a 0209 020a 0033 0031 0226 0201 0042 0040 024e 0266 8048 803e 0272 026f 0048"
    " 0029 029f 029d 003f 802f 02e0 02c9 803a 003a 030b 02f2 002e 0025 0358 0353 8029"
    " 0024 0390 03ae 0025 0029 03c1 03a2 802a 802e 040d 0423 8031 002c 0461 045e 002d"
    " 0024 04ac 04ab 8025 0027 051d 0513 0019 0020 0575 0522 001b 0021 05cf 063f 0018"
    " 001d 063c 05c6 8018 8018 06b5 068d 0017 001e 0731 07a1 8017 0013 07da 07ea 8017"
    " 0014 0836 07c2 0015 001a 08d4 0942 801b 8013";
// For reverb type 6 the two leading bytes name the two blocks, REV2's first, each as 8 plus its
// type: Plate is 1, so both read 09. The blocks themselves follow in the other order, REV1 and
// then REV2, sixteen words each, which here is one line per block. The short plate has decay 000c
// and its early pair at 01fb, 507 words or 12.7 ms. The long one has decay 0015 and the pair at
// 05d0, 1488 words or 37.2 ms. P006 has no pairs for these values, so this text is where they are
// changed.
const char* const p006Text =
    "09 09 0400 0400 0000 0000 000c 0001 0400 0001 0280 01fb 01fb 0180 0180 0082 0f0f 0400"
    " 0000 0000 0400 0400 0015 0001 0400 0001 0300 05d0 05d0 0180 0180 00b2 1515 0400";
// Two mono Gate blocks of twenty words each; the second starts at the 0000 0000 0400 0400 in the
// middle of the second line. REV1 runs for 12c0, 4800, with form word 0001. REV2 runs for 1770,
// 6000, with form word 8001: the same form with the top bit set, the bit that P068 also has where
// its gate_direction is 1. Each block has two taps, at 1200 and 842 words for REV1 and at 900 and
// 1500 for REV2, that is 30, 21.05, 22.5 and 37.5 ms.
const char* const p007Text =
    "0a 0a 0400 0400 0000 0000 12c0 12c0 0001 0001 270f 270f 000a 04b0 0400 034a 0400 0001"
    " 0001 00cd 00cd 0512 0000 0000 0400 0400 1770 1770 8001 8001 270f 270f 0008 0384"
    " 0400 05dc 0400 0001 0001 00cd 00cd 0814";
// Two mono Early Ref blocks of 98 words: four levels, a pre-delay, an input level and 23 tap pairs
// of four words. The first block therefore ends two words into the seventh line, after 0007 0008.
// The dead room has a pre-delay of 20 words, 0.5 ms, an input level of 0300, and its last pair at
// 521 and 538 words, about 13 ms. The live room waits 200 words, 5 ms, takes its input at full
// level and runs on to 2730 and 2691 words, about 68 ms. A dropped word in the first block would
// shift the whole second one.
const char* const p008Text =
    "0b 0b 0400 0400 0000 0000 0014 0300 0014 0013 0132 019c 0019 001a 011c 80ce 001c 001c"
    " 0114 00ca 0021 0022 0096 0092 0027 0029 00b6 80b0 002a 0028 8073 807b 0032 0034"
    " 8062 8081 0039 0037 807c 0053 0045 0043 0059 003e 004e 0053 003a 0056 005a 0057"
    " 8031 0040 0066 0069 8031 0032 0077 0079 002d 8029 0093 0094 0029 001b 00a0 0097"
    " 801b 801d 00c5 00bd 801d 001d 00de 00eb 0013 0012 0108 011c 0013 0010 0130 0146"
    " 000d 000e 0165 0165 8009 0009 0188 0171 000b 0008 01d9 01ed 8007 8008 0209 021a"
    " 0007 0008 0000 0000 0400 0400 00c8 0400 003d 0039 018e 0171 004d 004e 0129 0152"
    " 0055 0058 8135 0146 0069 0068 00cf 00dd 007e 0087 00f6 00d3 0096 009d 00bd 80e4"
    " 00a8 00b4 008b 80a9 00c6 00d3 0096 007f 00f3 00fd 00b0 006c 0125 010f 808c 807b"
    " 014a 0139 0060 0065 01a0 01a5 0075 0068 01dd 01c2 804c 0048 0248 0239 8046 003e"
    " 0290 0278 0046 003e 0314 0327 003c 8044 03bb 03bd 8030 003e 0494 0470 0033 003f"
    " 0512 04f3 002d 0034 066f 0694 002b 002d 0799 0828 002d 0029 08ac 089b 002a 802a"
    " 0aaa 0a83 801e 001a";
// Two Delay 1 blocks of 24 words. In the first, taps 1 and 4 sound, at 15000 and 30000 words, 375
// and 750 ms; in the second, taps 2 and 3, at 10001 and 20000 words, about 250 and 500 ms. The
// silent taps keep a time but have level 0. The pairs in P009 describe the first block only:
// d1_time 15000 is the loop time 3a98, and d1_fb 34.9609375 is 0166, 358 of 1024. The second loop,
// 2710 with feedback 0133, is set here alone.
const char* const p009Text =
    "0c 0c 0400 0400 0000 0000 3a98 3a99 0400 0000 7530 7530 0000 0280 3a98 0166 2878 0200"
    " 2878 2878 2828 7878 2828 7878 0000 0000 0000 0000 0400 0400 2710 2711 0000 0400"
    " 4e20 4e20 0280 0000 2710 0133 2878 0200 2878 2878 2828 7878 2828 7878 0000 0000";
// Two Delay 2 blocks of 23 words, so the second begins in the middle of the second line, after the
// spare 0000 0000. P010's d2_predelay 1200 is the 04b0 of the first block; the 0708 of the second,
// 1800 words or 45 ms, has no pair. The delay times are 7001 and 11003 words in the first block
// and 9001 and 13007 in the second, roughly 175, 275, 225 and 325 ms. Each delay feeds itself at
// 0180, 37.5 percent, and crosses to the other side at 0100, 25 percent.
const char* const p010Text =
    "0d 0d 0400 0400 0000 0000 04b0 0400 0300 2878 2878 0180 0100 0100 0180 1b59 2afb 0300"
    " 0300 2878 7878 2828 7878 0000 0000 0000 0000 0400 0400 0708 0300 0400 2878 2878"
    " 0180 0100 0100 0180 2329 32cf 0300 0300 2878 7878 2828 7878 0000 0000";
// The first two gate times are 36b0, the 14000 of P064's gate_time, while the third is 32c8,
// 13000, so one envelope closes earlier than the others. A change to gate_time should leave that
// difference in mind. The form words are 0000 for gate_form 0, and the release word 0006 is
// gate_release 30 in steps of 5. The first tap lies at 600 and 640 words, 15 and 16 ms, at full
// level; the third at 1400 and 1480 words, 35 and 37 ms, at 0320, 800 of 1024.
const char* const p064Text =
    "00 04 0000 0000 0400 0400 36b0 36b0 32c8 0000 0000 0000 270f 270f 270f 0200 0200 0006"
    " 0258 0280 0400 0400 0001 0001 0000 0000 0578 05c8 0320 0320 0001 0001 0000 0000"
    " 00e0 1414";
// The gate times step down by 400: 1770, 15e0 and 1450 are 6000, 5600 and 5200, and only the first
// equals P065's gate_time. The form words are 0002 for gate_form 2. Unlike the other Gate strings,
// which have 270f here, this one has envelope lengths of 003c, 60. The release word 0003 is
// gate_release 15 divided by 5. The sounding taps are early, at 200 and 230 words, 5 and 5.75 ms,
// and at 520 and 480 words, 13 and 12 ms, the second of them at 75 percent.
const char* const p065Text =
    "00 04 0000 0000 0400 0400 1770 15e0 1450 0002 0002 0002 003c 003c 003c 0180 0180 0003"
    " 00c8 00e6 0400 0400 0001 0001 0000 0000 0208 01e0 0300 0300 0001 0001 0000 0000"
    " 00c0 0c0a";
// Words 2 and 3 are 0333, 819 of 1024, which is the 79.98046875 of revc_revLvl1 and revc_revLvl2
// in P066; words 0 and 1 are the direct levels, 0 here. Two gate times are 2710, the gate_time of
// 10000, and the third is 2328, 9000. Release 0008 stands for gate_release 40. The first tap is at
// 800 and 860 words, 20 and 21.5 ms, at full level; the third at 1500 and 1600 words, 37.5 and 40
// ms, at three quarters.
const char* const p066Text =
    "00 04 0000 0000 0333 0333 2710 2710 2328 0001 0001 0001 270f 270f 270f 00cd 00cd 0008"
    " 0320 035c 0400 0400 0001 0001 0000 0000 05dc 0640 0300 0300 0001 0001 0000 0000"
    " 00d0 1212";
// The taps spread the sound in time from one channel to the other. The first has level 0400 on the
// first side and 0 on the second, at 400 words or 10 ms. The next has 02d0, 720 of 1024, on both
// sides at 900 words, 22.5 ms. The third is full on the second side only, at 1400 words, 35 ms. A
// side with level 0 has 0001 as its time. The three gate times are 1f40, P067's gate_time of 8000,
// and release 0005 is gate_release 25.
const char* const p067Text =
    "00 04 0000 0000 0400 0400 1f40 1f40 1f40 0001 0001 0001 270f 270f 270f 0100 0100 0005"
    " 0190 0001 0400 0000 0384 0384 02d0 02d0 0001 0578 0000 0400 0001 0001 0000 0000"
    " 0100 1910";
const char* const p068Text =
    "00 04 0000 0000 0400 0400 2580 2580 2580 8000 8000 8000 270f 270f 270f 00cd 00cd 0004"
    " 03e8 0424 0400 0400 0001 0001 0000 0000 02bc 02e4 0300 0300 0001 0001 0000 0000"
    " 0100 0f12";
// The pre-delays are 0050 and 005a, 80 and 90 words or 2 and 2.25 ms. From the first tap pair, at
// 101 and 102 words, the pattern thins out to 2875 and 2887 words, about 72 ms. The levels fall
// along the way, from 198 and 216 in the first pair to 22 and 26 in the last, read below the top
// bit. P069 has pairs for its exciter, its panner and the four mix levels in words 0 to 3; the tap
// pattern exists only here.
const char* const p069Text =
    "00 05 0000 0000 0400 0400 0050 005a 0400 0400 0133 0065 0066 80c6 80d8 006c 0072 80ff"
    " 00f5 0073 0074 8104 80f8 0080 0087 00b6 80c6 0085 008b 80be 00d1 0093 0098 80e1"
    " 80a4 009d 00a7 00e2 80c6 00a5 009e 80c7 008c 00b6 00c3 809d 80a2 00c2 00d1 8077"
    " 8096 00d1 00ce 0078 007b 00dd 00e2 8095 8087 00ef 00e4 8098 80a5 00ff 00ed 807e"
    " 009c 0117 011a 8082 8073 012b 0140 806d 8072 013c 0143 8054 8075 0159 0149 806c"
    " 007c 016c 0182 8056 8058 018a 0198 0049 806c 01ab 01ba 0049 805d 01c9 01ca 8059"
    " 8052 01e9 01f7 8058 805c 0209 0202 8039 003b 0234 0216 8053 8046 0258 0270 0034"
    " 804b 0289 0291 8041 804d 02b2 02b5 0036 0046 02da 02cd 8031 0048 0314 0308 003c"
    " 0032 0354 034a 0032 8040 0387 0341 0032 0033 03da 03d6 803b 8028 0422 045d 0024"
    " 0033 0480 04c4 0025 002e 04cb 04d8 002a 802b 0519 0556 0030 002b 0576 055c 8023"
    " 8021 05d0 05bb 8025 002b 065f 05ef 0021 0021 06c4 064f 0021 001e 0732 0738 0024"
    " 8023 07b5 073e 0016 8021 083d 07bc 0018 801a 08dd 0863 801f 001e 0991 0922 0019"
    " 8015 0a4a 0ace 8015 8012 0b3b 0b47 8016 801a";
// The taps do not fade. Read below the top bit, the levels stay between 004c and 0086, 76 to 134,
// from the first pair at 64 and 66 words to the last at 1577 and 1653, about 40 ms. Times on the
// first side rise from pair to pair, but those on the second do not: 02a4 is followed by 0294.
// Sorting the second column on its own would therefore break up pairs. The pre-delays are 40 and
// 60 words, 1 and 1.5 ms.
const char* const p070Text =
    "00 05 0000 0000 0400 0400 0028 003c 0400 0400 0133 0040 0042 8071 005e 0064 0069 0052"
    " 0070 008c 008c 007e 0058 00a1 00a6 0079 8082 00c0 00b7 807b 0061 00e4 00f2 0074"
    " 807c 0106 010f 0077 007c 0129 0136 005e 0056 013f 0135 006a 8063 0165 015f 007d"
    " 0086 0184 01a1 8052 0062 019f 01b7 805e 0055 01cd 01e8 004d 806d 01e4 0202 8057"
    " 0052 0202 0203 0061 0059 0225 024f 0064 0061 0247 022d 0078 0072 0263 025d 0063"
    " 806e 0288 02a3 0073 0050 02a8 02a4 006c 0080 02cd 0294 007d 0074 02ea 02b5 0078"
    " 007a 0302 032a 0073 0066 0324 0331 005e 8055 033f 0375 0068 005f 0364 032f 006f"
    " 805a 0388 03bd 0063 0080 03a2 03bd 0074 0074 03ca 0396 0057 0050 03e0 03d6 805b"
    " 8080 0406 03ed 0072 8061 0427 0409 0051 0053 0446 0494 005d 8058 0461 044c 004e"
    " 0053 048a 04dd 0060 0067 04a4 045b 006c 8058 04cd 04ca 8051 007a 04e0 04e1 0068"
    " 807f 0507 04fc 0066 8050 052d 0537 0060 005c 0549 04e0 007d 005a 056b 054b 8071"
    " 006e 0588 055a 806f 8053 05a5 0577 0061 8061 05c5 05dd 007e 006d 05ef 0617 004c"
    " 8083 060b 05a6 006e 0068 0629 0675 0059 007b";
// This is a regular pattern. Tap pair n lies at n times 100 words on the first side and 50 words
// later on the second: 0064 and 0096 are 100 and 150, and the 48th pair, 12c0 and 12f2, is 4800
// and 4850. A spacing of 100 words is 2.5 ms, 400 taps a second. Both sides of a pair have the
// same size of level with the top bit set on one of them, as in 0071 8071, and the size sinks from
// 113 to 24. The cross-feed level is 0, and the pre-delays are a single word.
const char* const p071Text =
    "00 05 0000 0000 0400 0400 0001 0001 0400 0400 0000 0064 0096 0071 8071 00c8 00fa 806f"
    " 006f 012c 015e 006d 806d 0190 01c2 806b 006b 01f4 0226 0069 8069 0258 028a 8067"
    " 0067 02bc 02ee 0065 8065 0320 0352 8063 0063 0384 03b6 0062 8062 03e8 041a 8060"
    " 0060 044c 047e 005e 805e 04b0 04e2 805c 005c 0514 0546 005a 805a 0578 05aa 8058"
    " 0058 05dc 060e 0056 8056 0640 0672 8054 0054 06a4 06d6 0053 8053 0708 073a 8051"
    " 0051 076c 079e 004f 804f 07d0 0802 804d 004d 0834 0866 004b 804b 0898 08ca 8049"
    " 0049 08fc 092e 0047 8047 0960 0992 8045 0045 09c4 09f6 0044 8044 0a28 0a5a 8042"
    " 0042 0a8c 0abe 0040 8040 0af0 0b22 803e 003e 0b54 0b86 003c 803c 0bb8 0bea 803a"
    " 003a 0c1c 0c4e 0038 8038 0c80 0cb2 8036 0036 0ce4 0d16 0035 8035 0d48 0d7a 8033"
    " 0033 0dac 0dde 0031 8031 0e10 0e42 802f 002f 0e74 0ea6 002d 802d 0ed8 0f0a 802b"
    " 002b 0f3c 0f6e 0029 8029 0fa0 0fd2 8027 0027 1004 1036 0026 8026 1068 109a 8024"
    " 0024 10cc 10fe 0022 8022 1130 1162 8020 0020 1194 11c6 001e 801e 11f8 122a 801c"
    " 001c 125c 128e 001a 801a 12c0 12f2 8018 0018";
// The levels swell and then sink. The first pair, at 202 and 227 words, has only 21 and 26; the
// highest level is 80e7, 231 below the top bit, at 01ea or 490 words on the second side; the last
// pair, at 5595 and 5275 words, is back to 26. The whole pattern lasts about 140 ms. The
// pre-delays differ by side, 0078 against 00c8, which is 3 ms against 5 ms. Turning the levels
// into a plain decay would lose the slow onset.
const char* const p072Text =
    "00 05 0000 0000 0400 0400 0078 00c8 0400 0400 0133 00ca 00e3 0015 001a 00da 00e3 0029"
    " 803c 00ee 00e6 004c 0042 00ff 00fe 0057 0051 010e 00e0 005b 008b 0124 0100 0090"
    " 806a 0135 0123 0099 807a 0153 0188 00a2 0086 016a 0123 00ce 008b 017c 0151 80cf"
    " 0095 01a1 015a 0091 00cd 01be 019c 00dd 00bd 01e0 01a7 00be 00d7 01ff 0206 00d0"
    " 00a7 021d 0205 00e0 80d2 0250 01ea 00bf 80e7 0281 0267 00b4 80c0 029f 030d 8090"
    " 00ce 02cf 02d7 00be 00a4 030e 039a 00ad 80c8 0351 036e 0092 00a5 0387 0300 0078"
    " 0082 03bb 0329 8091 0085 0420 04e9 0051 8059 0460 0427 0048 8077 04be 0577 803f"
    " 0044 04f5 04e5 8042 805b 056b 0673 0041 003b 05af 062d 002b 0028 0647 0644 801f"
    " 8019 06aa 05d7 0017 0013 071a 085b 0015 0014 0794 08c5 0013 001f 082f 080c 801c"
    " 0019 08b6 075b 0019 001e 097a 0867 001a 0015 0a43 0bc0 0015 801d 0ad5 0bf0 801b"
    " 0012 0b8e 0b94 0015 0013 0cd3 0cdb 0014 001a 0db6 0fd5 001a 001b 0e97 0bde 0016"
    " 801e 0f7f 1061 001c 0019 10fd 1223 8019 0014 1213 11fd 0014 801d 131f 1396 001b"
    " 8017 14a3 15d0 8016 0014 15db 149b 801a 001a";
// The first side leads. Its pre-delay is one word against 00c8, 5 ms, on the second, and the first
// tap pair is at 40 and 303 words, 1 and 7.6 ms, with levels of 294 and 132 below the top bit. The
// last pair ends at 2278 words on the first side and 4663 on the second, about 57 and 117 ms. P073
// supports this with both in_pan values at 0 and out_lvl2 at 60. Words 0 and 1 are 0333, its
// direct levels of 79.98046875.
const char* const p073Text =
    "00 05 0333 0333 0400 0400 0001 00c8 0400 0400 0133 0028 012f 8126 0084 002d 0146 0100"
    " 809e 0031 0157 00f6 007c 0034 0165 010f 00ae 003a 017e 00e6 007c 003e 019c 00d8"
    " 8071 0043 01b2 00c2 0092 004a 01c7 8093 0058 004f 01e8 008e 0083 005a 01fb 00bb"
    " 8057 005f 0218 807a 805c 0068 0236 809d 0050 0070 025d 00a0 806a 007c 0281 0082"
    " 8047 0087 02aa 0087 003e 0091 02d5 8081 0043 00a3 0309 0069 8053 00af 0330 0052"
    " 0054 00bc 0361 005f 0038 00ce 038d 8059 0042 00e4 03c5 0055 0039 00f4 03f4 8059"
    " 002d 010c 0438 0064 0039 0126 047e 0049 002c 0142 04c9 8053 802e 015b 051a 0050"
    " 8027 017e 0568 003a 802d 0197 05a4 003c 0023 01c0 05f3 8039 8023 01e8 0653 8031"
    " 0025 0210 06ad 803f 0020 0244 0721 0026 0025 027f 07a2 0030 001c 02b5 07ef 8036"
    " 0023 02ef 0898 0032 8022 033a 0901 802e 8021 0361 097e 0027 0019 03cc 09f5 002d"
    " 8018 040d 0a97 801f 801b 045c 0b33 801c 8011 04f1 0bdb 801a 0016 052e 0cb8 001a"
    " 0013 05cb 0d5d 801e 000f 062c 0e18 8020 8016 06e9 0f4e 0017 8010 078c 1039 0015"
    " 0013 082b 111b 001b 0011 08e6 1237 0015 000b";
// The counterpart of P073 with the sides exchanged: the pre-delays are 00c8 and 0001, and the
// first tap pair lies at 303 and 40 words with the stronger level, 266 against 195, on the second
// side. It is no word-for-word mirror, since the later times and levels differ, so an edit to one
// of the two strings cannot be copied across by swapping columns. The input levels are also lower,
// 02cd or 717 of 1024, where P073 has 0400. The last pair is at 4628 and 2253 words, about 116 and
// 56 ms.
const char* const p074Text =
    "00 05 0333 0333 0400 0400 00c8 0001 02cd 02cd 0133 012f 0028 00c3 010a 0141 002c 0073"
    " 0135 0157 0031 009f 00ba 0168 0035 809a 00c8 017f 003a 0071 00d2 0197 003f 8097"
    " 00b9 01b0 0046 0068 00bf 01ce 0049 805a 009c 01de 0050 006e 80d2 0207 0059 805b"
    " 8098 0222 005e 0049 00cc 0242 0066 8066 00b4 0263 0071 0058 00ac 0281 007c 0050"
    " 0082 02b2 0089 004c 006b 02cc 0095 803a 807e 02f6 009d 8056 807b 0322 00b2 8045"
    " 8055 0367 00be 804b 807d 038b 00cd 0039 0051 03c3 00e3 0036 006f 040e 00f3 0033"
    " 0073 0446 0111 8026 0060 0477 0124 0027 0044 04d2 0138 0027 0050 0512 0158 0031"
    " 003c 055f 017b 802e 0055 0598 0192 8021 803e 060f 01b9 001e 8037 064b 01e5 002c"
    " 8036 06ad 0210 801b 0042 0736 0235 001c 8030 079a 027b 001b 803d 0811 02a9 0021"
    " 0028 0885 02e5 0016 802e 08e4 032b 001c 0026 099a 0370 0014 8034 0a21 03bb 0016"
    " 0021 0aad 0419 001a 001e 0b38 045f 0014 002d 0be6 04c3 0011 801e 0c86 0548 0014"
    " 001d 0d83 05a4 000f 0018 0e37 0640 000f 0024 0ef3 06ac 8012 0018 1010 0770 000d"
    " 801f 10cb 07f3 000d 801f 1214 08cd 000b 0018";
// REV1 is a Delay 1 of 24 words and REV2 a Plate of 16, so the leading bytes are 09 0c with the
// Plate first, while the Delay's words come first. Its four levels are revc_revLvl, 0400 twice,
// and revc_sendLvl, 0266 twice for 59.9609375. The Plate's four are revc_dirLvl, 0, and
// revc_r1oLvl, 0333 for 79.98046875. All four delay taps sound, two at 16000 words and two at
// 32000, 400 and 800 ms. The loop time 3e80 is P075's d1_time and the feedback 019a its d1_fb of
// 40.0390625.
const char* const p075Text =
    "09 0c 0400 0400 0266 0266 3e80 3e80 0400 0300 7d00 7d00 0200 0280 3e80 019a 2878 0200"
    " 2878 2878 2828 7878 2828 7878 0000 0000 0000 0000 0333 0333 0012 0001 0400 0001"
    " 0000 0001 0001 0000 0000 00a0 1210 0400";
// The times are note values at 125 bpm. Tap 1, at 4b00, is a quarter note of 19200 words; tap 4,
// at 9600 hex, is 38400 words, a half note. Taps 2 and 3 hold a dotted quarter and an eighth, but
// their levels are 0. The loop runs on the quarter note, P076's d1_time, with 01cd, 461 of 1024,
// for d1_fb 45.01953125. The Plate uses both of its pre-delays, 400 and 1200 words or 10 and 30
// ms, the second at half level, and an early pair at 60 and 90 ms.
const char* const p076Text =
    "09 0c 0400 0400 02cd 02cd 4b00 7080 0400 0000 2580 9600 0000 0340 4b00 01cd 2878 0200"
    " 2878 2878 2828 7878 2828 7878 0000 0000 0000 0000 0333 0333 001e 0190 0400 04b0"
    " 0200 0960 0e10 0100 0100 008c 1918 0400";
// At 80 bpm a quarter note is 30000 words, 7530, and the half note ea60 is 60000, or 1.5 s. Taps 1
// and 2 are a single word apart, 7530 and 7531, at levels 0400 and 8400, equal but for the top
// bit. The loop time is the half note, P077's d1_time of 60000, with feedback 0333 for
// 79.98046875. The largest number a 16-bit word can hold is 65535, so a slower tempo leaves little
// room: a half note at 73 bpm would need 65753 words.
const char* const p077Text =
    "09 0c 02cd 02cd 0333 0333 7530 7531 0400 8400 ea60 ea60 0400 0400 ea60 0333 2878 0200"
    " 2878 2878 2828 7878 2828 7878 0000 0000 0000 0000 0333 0333 0010 0001 0400 0001"
    " 0000 0001 0001 0000 0000 009a 1414 0400";
// The four tap times step through an eighth, a dotted eighth, a quarter and a dotted quarter at
// 125 bpm: 9600, 14400, 19200 and 28800 words. Only the first and the last sound, at 0380 and
// 0300, 87.5 and 75 percent. The loop runs on the eighth note, 2580, which is P078's d1_time of
// 9600, with 0133 for its d1_fb of 29.98046875. The Plate after it has decay 0014 and a first
// pre-delay of one word at full level; its second pre-delay and its early pair have level 0.
const char* const p078Text =
    "09 0c 0400 0400 0200 0200 2580 3840 0380 0000 4b00 7080 0000 0300 2580 0133 2878 0200"
    " 2878 2878 2828 7878 2828 7878 0000 0000 0000 0000 0333 0333 0014 0001 0400 0001"
    " 0000 0001 0001 0000 0000 00a8 1612 0400";
// The levels rise with time, which gives the reversed effect: the first pair, at 502 and 498
// words, has 26 and 21 below the top bit, and the last, at 17307 and 16329 words, has 361 and 369.
// At 130 bpm a quarter note is about 18461 words, and the latest tap, 457b or 17787, comes shortly
// before it. The tempo is thus built into the tap times, and another tempo means scaling them all.
// The Plate of REV2 takes the last sixteen words, from the 0000 0000 0333 0333 onward.
const char* const p079Text =
    "09 0b 0400 0400 02cd 02cd 0001 0400 01f6 01f2 801a 0015 0525 04bf 001b 0013 08b7 0821"
    " 0016 0019 0bfc 0c5e 001b 0018 0df3 0d35 0021 001d 11a6 1105 002a 0024 13ea 12ac"
    " 803a 0024 17b0 18c4 0040 802a 1ab6 1aab 003a 802f 1d76 1b8d 804e 0035 1fde 2258"
    " 8040 8053 237b 25da 8056 0047 25a9 27d6 0063 0067 2933 2814 005f 807e 2ca4 300e"
    " 807b 0096 2f5e 2e6e 0081 0091 328d 3295 80b5 009f 346f 34cc 00ad 0091 385e 3a52"
    " 00f9 80c5 3bd6 385d 013a 80e4 3e04 3f04 810a 814f 4171 457b 0104 0138 439b 3fc9"
    " 8169 0171 0000 0000 0333 0333 000e 0001 0400 0001 0000 0001 0001 0000 0000 00a0"
    " 1410 0400";
// The Delay 1 block comes first, then 98 words of Early Ref from the 0000 0000 0300 0300 onward.
// Tap 1 sounds at 19200 words, a quarter note at 125 bpm, and tap 4 at 38400, a half note, both at
// full level. The feedback word is 0400, the full value of the scale, matching P080's d1_fb of
// 100; the other delay strings stay below that. The lower mix levels are 0266 for revc_revLvl at
// 59.9609375 and 0200 for revc_sendLvl at 50. The Early Ref part ends at 3658 and 3537 words,
// about 90 ms.
const char* const p080Text =
    "0b 0c 0266 0266 0200 0200 4b00 4b00 0400 0000 9600 9600 0000 0400 4b00 0400 2878 0200"
    " 2878 2878 2828 7878 2828 7878 0000 0000 0000 0000 0300 0300 0001 0400 00cc 00cd"
    " 0150 0148 00f0 0101 80ee 00e1 0111 00fc 00df 0116 012d 0131 810b 00e6 015a 0160"
    " 80fa 00f5 0188 0184 00b3 00d5 01b9 01d7 00c6 8090 01fe 01f1 008d 0072 023c 025b"
    " 0089 009f 0299 029a 007f 807b 030d 0313 0054 0077 035d 032d 004d 806a 03db 03df"
    " 805e 0047 0466 0428 005a 0056 04e8 053c 0036 0045 0597 0585 8036 0036 06a9 0639"
    " 0032 8030 075d 07b1 0029 0035 08a2 08c6 0025 8020 09da 0a73 0025 0023 0ad9 0b86"
    " 001d 002a 0c8b 0c63 001c 0022 0e4a 0dd1 001c 0017";
// The first twenty words, the Gate of REV1, are the same as in P007: times 12c0, form 0001,
// release 000a, taps at 1200 and 842 words. The strings are separate constants, so a change to one
// gate does not reach the other. The Plate follows from the 0000 0000 0400 0400 on, with decay
// 0018 and a first pre-delay of 00c8, 200 words or 5 ms, at full level. Its second pre-delay and
// early pair have level 0. P081 gives neither block any pairs besides the mix levels.
const char* const p081Text =
    "09 0a 0400 0400 0000 0000 12c0 12c0 0001 0001 270f 270f 000a 04b0 0400 034a 0400 0001"
    " 0001 00cd 00cd 0512 0000 0000 0400 0400 0018 00c8 0400 0001 0000 0001 0001 0000"
    " 0000 00b2 1515 0400";
// The second block is slower than the first in every delay. The pre-delay is 0960, 60 ms, against
// 0320, 20 ms; the delay times are 6000 and 9000 words, 150 and 225 ms, against 3000 and 4500, 75
// and 112.5 ms. P082's d2_predelay of 800 covers the first block's 0320 only. The first block has
// levels of 039a for revc_revLvl at 90.0390625 and 0 for the send. The second has 0333 four times,
// because direct and REV1 output are both at 79.98046875.
const char* const p082Text =
    "0d 0d 039a 039a 0000 0000 0320 0200 0200 2878 2878 0180 0080 0080 0180 0bb8 1194 0300"
    " 0300 2878 7878 2828 7878 0000 0000 0333 0333 0333 0333 0960 0200 0200 2878 2878"
    " 0180 0100 0100 0180 1770 2328 0300 0300 2878 7878 2828 7878 0000 0000";
// A Delay 2 block of 23 words, then a Plate of 16. P083's d2_predelay of 4000 is 0fa0, 100 ms, and
// the two delays run at 8000 and 12000 words, 200 and 300 ms. Feedback is 0100, 25 percent, and
// the cross levels are 0040, 6.25 percent, so the two sides mix little. The send of 0200 is
// revc_sendLvl at 50, and the Plate's second level pair 02cd is revc_r1oLvl at 70.01953125. The
// Plate has decay 0016 and a pre-delay of 600 words, 15 ms.
const char* const p083Text =
    "09 0d 0400 0400 0200 0200 0fa0 02cd 02cd 2878 2878 0100 0040 0040 0100 1f40 2ee0 021a"
    " 021a 2878 7878 2828 7878 0000 0000 0000 0000 02cd 02cd 0016 0258 0400 0001 0000"
    " 0001 0001 0000 0000 00b0 1513 0400";
// The same layout and levels as P083 with longer times. The pre-delay 1388 is P084's d2_predelay
// of 5000, 125 ms, and the delays are 10000 and 15000 words, 250 and 375 ms, so the ratio of two
// to three stays. The Plate's decay goes from 0016 to 0018, its pre-delay from 15 to 20 ms at
// 0320, and its spread and size word from 1513 to 1614. The flanger that sets P084 apart comes
// from the pairs of its record, not from this text.
const char* const p084Text =
    "09 0d 0400 0400 0200 0200 1388 02cd 02cd 2878 2878 0100 0040 0040 0100 2710 3a98 021a"
    " 021a 2878 7878 2828 7878 0000 0000 0000 0000 02cd 02cd 0018 0320 0400 0001 0000"
    " 0001 0001 0000 0000 00b0 1614 0400";
const char* const p090Text =
    "09 0c 0400 0400 00cd 00cd 0320 044c 0380 0380 0001 0001 0000 0000 03e8 0000 2878 0200"
    " 2878 2878 2828 7878 2828 7878 0000 0000 0000 0000 0400 0400 000a 0001 0400 0001"
    " 0000 0001 0001 0000 0000 00a0 120c 0400";
// The taps come in two close pairs: 4800 and 5200 words, 120 and 130 ms, at 75 percent, and then
// exactly twice that, 9600 and 10400 words, at 37.5 percent. The 10 ms between the taps of the
// first pair becomes 20 ms in the second. The loop time 12c0 is P091's d1_time of 4800, equal to
// tap 1, with feedback 00cd for d1_fb 20.01953125. The Plate has decay 0012 and a pre-delay of
// 0190, 10 ms, and its output pair 0333 is revc_r1oLvl.
const char* const p091Text =
    "09 0c 0400 0400 019a 019a 12c0 1450 0300 0300 2580 28a0 0180 0180 12c0 00cd 2878 0200"
    " 2878 2878 2828 7878 2828 7878 0000 0000 0000 0000 0333 0333 0012 0190 0400 0001"
    " 0000 0001 0001 0000 0000 00c0 1512 0400";
// The taps are not in order of time. They go in rounds of five steps of about 150 ms: 6108 words
// on the first side only, 12249 on both, 18325 on the second only, 24029 on the first, 30279 on
// both. Then the next round starts again near 6100 words at a far lower level, 005d after 0233.
// Nine rounds and three more pairs make up the 48. Which side sounds is decided by the level that
// is 0, since both times in a pair are the same.
const char* const p092Text =
    "00 05 0000 0000 0400 0400 0001 0001 0400 0400 0133 17dc 17dc 0233 0000 2fd9 2fd9 019a"
    " 019a 4795 4795 0000 0233 5ddd 5ddd 0133 0000 7647 7647 0066 00e1 1814 1814 005d"
    " 0000 306f 306f 0042 0042 47c2 47c2 0000 005a 5e3b 5e3b 0030 0000 768a 768a 0010"
    " 0022 1847 1847 0054 0000 3008 3008 003c 003c 4712 4712 0000 0051 5e74 5e74 002b"
    " 0000 7535 7535 000e 001f 180e 180e 004c 0000 301f 301f 0036 0036 476c 476c 0000"
    " 0049 5f15 5f15 0027 0000 758b 758b 000d 001c 1799 1799 0044 0000 2f60 2f60 0030"
    " 0030 4668 4668 0000 0040 5f11 5f11 0022 0000 7675 7675 000b 0018 18dc 18dc 003b"
    " 0000 2f10 2f10 002a 002a 4699 4699 0000 0038 5f3f 5f3f 001d 0000 76a2 76a2 000a"
    " 0015 1811 1811 0033 0000 2f55 2f55 0024 0024 47de 47de 0000 002f 5e01 5e01 0019"
    " 0000 760b 760b 0008 0012 183f 183f 002a 0000 2f85 2f85 001d 001d 478e 478e 0000"
    " 0027 5ebd 5ebd 0014 0000 7541 7541 0006 000e 1866 1866 0022 0000 3054 3054 0017"
    " 0017 466e 466e 0000 001e 5dc8 5dc8 0010 0000 7631 7631 0005 000b 1790 1790 0019"
    " 0000 2fd7 2fd7 0011 0011 4764 4764 0000 0016";
// A rising pattern: the first pair, at 422 and 448 words, has levels of 17 and 12, and the last,
// at 7850 and 8133 words, has 264 and 285. Over about 200 ms the reflections thus grow louder and
// then stop, which is where the reverse effect comes from. The pre-delays are one word, so the
// onset is set by the first tap at 10.55 ms. A new tail with falling levels appended after the
// peak would undo the abrupt end; the format has exactly 48 pairs in any case.
const char* const p095Text =
    "00 05 0000 0000 0400 0400 0001 0001 0400 0400 0133 01a6 01c0 0011 000c 0245 0256 0012"
    " 000b 02ee 02d7 8012 0012 03a6 03e0 800f 800d 0416 03ea 0016 0012 04b5 04e7 0017"
    " 8017 0594 055e 0013 0014 0620 0650 0016 0011 06b1 0653 0016 001b 073d 0770 8014"
    " 0014 07f1 087b 0015 0016 0877 0895 001f 0021 093b 093d 8021 0021 09ce 09ed 001d"
    " 8018 0a3d 097b 0021 0022 0b18 0a5a 0021 001f 0bb9 0c74 801e 002f 0c44 0bd3 0022"
    " 8031 0cc5 0d81 0027 802b 0d95 0c80 0024 0024 0e1e 0d78 002c 002d 0ed7 0ec7 003d"
    " 802b 0f3b 0f3a 0038 003e 0fe3 0f5e 0032 0037 10a7 101b 0038 003e 113c 1184 803d"
    " 0035 11ac 1127 0039 0052 1255 11f6 0047 0047 1314 133e 8062 0048 1397 129f 0059"
    " 0064 1453 13ea 8074 805d 14e1 134a 004a 0065 158f 1660 0082 005a 1620 173b 8081"
    " 8071 16e5 189a 0095 8067 1748 18be 0094 0099 180e 18f4 0076 00a1 18b6 1914 00ae"
    " 00a9 1935 17fa 0082 0093 19ce 19d7 008e 8097 1a81 1a37 00d1 0093 1b04 1a0f 00ac"
    " 00b5 1b99 1c28 80d5 009d 1c55 1e21 009e 00ee 1d09 1dbe 80ea 00c1 1d89 1f40 00fc"
    " 0119 1e3b 2098 00f7 00fa 1eaa 1fc5 0108 011d";
// The leading bytes are 0b 09, because REV2 is the Early Ref, type 3, and REV1 the Plate, type 1,
// while the Plate's sixteen words still come first. The Plate has decay 0014 and a pre-delay of
// 012c, 7.5 ms. The Early Ref block starts with a pre-delay of 0064, 2.5 ms, and runs to 2081 and
// 2179 words, about 52 and 54 ms. The split by frequency is not in this text: P097's pairs cut the
// bass by 12 on channel 1 and the treble by 12 on channel 2.
const char* const p097Text =
    "0b 09 0400 0400 0000 0000 0014 012c 0400 0001 0000 0001 0001 0000 0000 00c0 1412 0400"
    " 0000 0000 0400 0400 0064 0400 0052 004c 811f 8136 005e 005e 015f 8107 006f 0069"
    " 00db 013a 0080 0083 00f5 80cf 0095 008c 80ac 80ac 00ac 00a0 00dd 80ad 00cd 00da"
    " 8089 00cc 00f0 00fc 00a2 007e 0109 0118 009f 8099 0144 0144 005c 806f 0178 015c"
    " 0056 8074 01af 0190 8055 0058 01e9 0204 804b 806e 023f 0226 005a 0046 02a3 02d0"
    " 8056 803a 0316 02ec 003d 004c 035b 031f 0042 004b 03fc 0424 803d 002e 04b6 04ce"
    " 002a 003b 0579 0576 8022 0024 063d 0687 802d 0025 0759 0767 001d 0027 0821 0883"
    " 0021 8028";
} // namespace

// Each call passes the name, the reverb type, REV1, REV2, the pre and post effect types, the pairs
// and the program text. Long titles are cut to twenty characters, spaces included, so P002 becomes
// "Studio ambience for ". The type numbers decide which pairs belong in a record: 1 goes with phs
// names, 2 with flg, 3 with seq, 4 with exc, 5 with exc plus the P1 and P2 bands, 6 with gte, 7
// with apn, under pre_ or post_. REV1 and REV2 are 0 unless the reverb type is 6.
std::vector<PresetRecord> buildFactoryPresets()
{
    // The calls below run in preset order, P001 first, and nothing sorts the records afterwards.
    // Inserting a call in the middle would therefore shift the number of each preset after it.
    std::vector<PresetRecord> records;
    // Sets aside room for the hundred records, so the vector does not reallocate and move them
    // while it fills. This is capacity only: the size is still zero here, and the figure is no
    // limit if more records are added.
    records.reserve(100);
    // The bank holds the address of the local vector and is how each call reaches it, so the
    // vector has to be declared first. The pointer is to the vector itself, not to its elements,
    // and would survive a reallocation.
    const PresetBank bank { &records };

    // P001 Brilliant hall
    addPresetRecord(bank, "Brilliant hall", 1, 0, 0, 0, 3, {
        { "post_seqBassB1", 34 }, { "post_seqBassG1", 2.7f }, { "post_seqTrebB1", 52 }, { "post_seqTrebG1", 2.3f }, { "post_seqPeqB1", 40 },
        { "post_seqPeqG1", 0 }, { "post_seqPeqQ1", 2 },
        { "post_seqBassB2", 34 }, { "post_seqBassG2", 2.7f }, { "post_seqTrebB2", 52 }, { "post_seqTrebG2", 2.3f }, { "post_seqPeqB2", 40 },
        { "post_seqPeqG2", 0 }, { "post_seqPeqQ2", 2 },
        { "revc_dirLvl1", 0 }, { "revc_dirLvl2", 0 }, { "revc_dirPh1", 0 }, { "revc_dirPh2", 0 },
        { "revc_revLvl1", 100 }, { "revc_revLvl2", 100 }, { "revc_revPh1", 0 }, { "revc_revPh2", 0 },
        { "rev_rtIdx", 20 },
        { "rev_pd1Time", 2994 }, { "rev_pd1Time2", 2994 }, { "rev_pd1Level", 50 }, { "rev_pd1Level2", 50 },
        { "rev_pd1Phase", 0 }, { "rev_pd1Phase2", 0 },
        { "rev_pd2Time", 1 }, { "rev_pd2Time2", 1 }, { "rev_pd2Level", 0 }, { "rev_pd2Level2", 0 },
        { "rev_pd2Phase", 0 }, { "rev_pd2Phase2", 0 },
        { "rev_cpdTime", 1 }, { "rev_cpdTime2", 1 }, { "rev_cpdLevel", 0 }, { "rev_cpdLevel2", 0 },
        { "rev_cpdPhase", 0 }, { "rev_cpdPhase2", 0 },
        { "rev_er1Time", 1847 }, { "rev_er1Time2", 1847 }, { "rev_er1Level", 25 }, { "rev_er1Level2", 25 },
        { "rev_er1Phase", 0 }, { "rev_er1Phase2", 0 },
        { "rev_er2Time", 2583 }, { "rev_er2Time2", 2583 }, { "rev_er2Level", 50 }, { "rev_er2Level2", 50 },
        { "rev_er2Phase", 0 }, { "rev_er2Phase2", 0 },
        { "rev_er2ndTime", 1349 }, { "rev_er2ndTime2", 1349 }, { "rev_er2ndLevel", 75 }, { "rev_er2ndLevel2", 75 },
        { "rev_er2ndPhase", 0 }, { "rev_er2ndPhase2", 0 },
        { "rev_erCrTime", 1 }, { "rev_erCrTime2", 1 }, { "rev_erCrLevel", 0 }, { "rev_erCrLevel2", 0 },
        { "rev_erCrPhase", 0 }, { "rev_erCrPhase2", 0 },
        { "rev_presCtl", 256 }, { "rev_rotHigh", 160 }, { "rev_rbFreqB", 36 }, { "rev_bassGain", 0.6f }, { "rev_spreadB", 20 },
        { "rev_sizeB", 20 },
    }, nullptr);

    // P002 Studio ambience for drum
    addPresetRecord(bank, "Studio ambience for ", 2, 0, 0, 4, 3, {
        { "out_lvl1", 85 }, { "out_lvl2", 85 },
        { "pre_excLvl1", 25 }, { "pre_excBassB1", 34 }, { "pre_excBassG1", 0 }, { "pre_excTrebB1", 54 }, { "pre_excTrebG1", 1.5f },
        { "pre_excLvl2", 25 }, { "pre_excBassB2", 34 }, { "pre_excBassG2", 0 }, { "pre_excTrebB2", 54 }, { "pre_excTrebG2", 1.5f },
        { "post_seqBassB1", 30 }, { "post_seqBassG1", -2 }, { "post_seqTrebB1", 56 }, { "post_seqTrebG1", 1.5f }, { "post_seqPeqB1", 44 },
        { "post_seqPeqG1", 1 }, { "post_seqPeqQ1", 2 },
        { "post_seqBassB2", 30 }, { "post_seqBassG2", -2 }, { "post_seqTrebB2", 56 }, { "post_seqTrebG2", 1.5f }, { "post_seqPeqB2", 44 },
        { "post_seqPeqG2", 1 }, { "post_seqPeqQ2", 2 },
        { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 100 }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 100 }, { "revc_revPh2", 0 },
        { "rev_rtIdx", 11 },
        { "rev_pd1Time", 60 }, { "rev_pd1Time2", 64 }, { "rev_pd1Level", 90.0390625f }, { "rev_pd1Level2", 90.0390625f },
        { "rev_pd1Phase", 0 }, { "rev_pd1Phase2", 0 },
        { "rev_pd2Time", 300 }, { "rev_pd2Time2", 318 }, { "rev_pd2Level", 40.0390625f }, { "rev_pd2Level2", 40.0390625f },
        { "rev_pd2Phase", 0 }, { "rev_pd2Phase2", 0 },
        { "rev_cpdTime", 100 }, { "rev_cpdTime2", 94 }, { "rev_cpdLevel", 29.98046875f }, { "rev_cpdLevel2", 29.98046875f },
        { "rev_cpdPhase", 0 }, { "rev_cpdPhase2", 0 },
        { "rev_er1Time", 110 }, { "rev_er1Time2", 120 }, { "rev_er1Level", 44.04296875f }, { "rev_er1Level2", 40.0390625f },
        { "rev_er1Phase", 0 }, { "rev_er1Phase2", 0 },
        { "rev_er2Time", 192 }, { "rev_er2Time2", 181 }, { "rev_er2Level", 37.98828125f }, { "rev_er2Level2", 37.98828125f },
        { "rev_er2Phase", 0 }, { "rev_er2Phase2", 0 },
        { "rev_er2ndTime", 286 }, { "rev_er2ndTime2", 303 }, { "rev_er2ndLevel", 32.03125f }, { "rev_er2ndLevel2", 32.03125f },
        { "rev_er2ndPhase", 0 }, { "rev_er2ndPhase2", 0 },
        { "rev_erCrTime", 148 }, { "rev_erCrTime2", 157 }, { "rev_erCrLevel", 25.9765625f }, { "rev_erCrLevel2", 25.9765625f },
        { "rev_erCrPhase", 0 }, { "rev_erCrPhase2", 0 },
        { "rev_presCtl", 256 }, { "rev_rotHigh", 210 }, { "rev_rbFreqB", 36 }, { "rev_bassGain", -1 }, { "rev_spreadB", 16 },
        { "rev_sizeB", 17 },
    }, nullptr);

    // P003 Gold-foil plate
    addPresetRecord(bank, "Gol?-foil plate", 3, 0, 0, 0, 3, {
        { "post_seqBassB1", 30 }, { "post_seqBassG1", -2 }, { "post_seqTrebB1", 58 }, { "post_seqTrebG1", 2.5f }, { "post_seqPeqB1", 52 },
        { "post_seqPeqG1", 1 }, { "post_seqPeqQ1", 2 },
        { "post_seqBassB2", 30 }, { "post_seqBassG2", -2 }, { "post_seqTrebB2", 58 }, { "post_seqTrebG2", 2.5f }, { "post_seqPeqB2", 52 },
        { "post_seqPeqG2", 1 }, { "post_seqPeqQ2", 2 },
        { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 100 }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 100 }, { "revc_revPh2", 0 },
        { "rev_rtIdx", 22 },
        { "rev_pd1Time", 400 }, { "rev_pd1Time2", 424 }, { "rev_pd1Level", 95.01953125f }, { "rev_pd1Level2", 95.01953125f },
        { "rev_pd1Phase", 0 }, { "rev_pd1Phase2", 0 },
        { "rev_pd2Time", 1080 }, { "rev_pd2Time2", 1145 }, { "rev_pd2Level", 34.9609375f }, { "rev_pd2Level2", 34.9609375f },
        { "rev_pd2Phase", 0 }, { "rev_pd2Phase2", 0 },
        { "rev_pd2ndTime", 1720 }, { "rev_pd2ndTime2", 1617 }, { "rev_pd2ndLevel", 20.01953125f }, { "rev_pd2ndLevel2", 20.01953125f },
        { "rev_pd2ndPhase", 0 }, { "rev_pd2ndPhase2", 0 },
        { "rev_cpdTime", 760 }, { "rev_cpdTime2", 714 }, { "rev_cpdLevel", 25 }, { "rev_cpdLevel2", 25 },
        { "rev_cpdPhase", 0 }, { "rev_cpdPhase2", 0 },
        { "rev_cpd2ndTime", 1380 }, { "rev_cpd2ndTime2", 1463 }, { "rev_cpd2ndLevel", 15.0390625f }, { "rev_cpd2ndLevel2", 15.0390625f },
        { "rev_cpd2ndPhase", 0 }, { "rev_cpd2ndPhase2", 0 },
        { "rev_er1Time", 300 }, { "rev_er1Time2", 327 }, { "rev_er1Level", 16.50390625f }, { "rev_er1Level2", 15.0390625f },
        { "rev_er1Phase", 0 }, { "rev_er1Phase2", 0 },
        { "rev_er2Time", 480 }, { "rev_er2Time2", 451 }, { "rev_er2Level", 15.0390625f }, { "rev_er2Level2", 15.0390625f },
        { "rev_er2Phase", 0 }, { "rev_er2Phase2", 0 },
        { "rev_er3Time", 690 }, { "rev_er3Time2", 731 }, { "rev_er3Level", 12.79296875f }, { "rev_er3Level2", 12.79296875f },
        { "rev_er3Phase", 0 }, { "rev_er3Phase2", 0 },
        { "rev_er2ndTime", 930 }, { "rev_er2ndTime2", 874 }, { "rev_er2ndLevel", 10.546875f }, { "rev_er2ndLevel2", 10.546875f },
        { "rev_er2ndPhase", 0 }, { "rev_er2ndPhase2", 0 },
        { "rev_erCrTime", 390 }, { "rev_erCrTime2", 413 }, { "rev_erCrLevel", 8.984375f }, { "rev_erCrLevel2", 8.984375f },
        { "rev_erCrPhase", 0 }, { "rev_erCrPhase2", 0 },
        { "rev_presCtl", 256 }, { "rev_rotHigh", 200 }, { "rev_spreadB", 20 }, { "rev_sizeB", 18 },
    }, nullptr);

    // P004 Gate reverberation
    addPresetRecord(bank, "Gate reverberation", 5, 0, 0, 4, 3, {
        { "out_lvl1", 43.75f }, { "out_lvl2", 43.75f },
        { "pre_excLvl1", 25 }, { "pre_excBassB1", 34 }, { "pre_excBassG1", 0 }, { "pre_excTrebB1", 54 }, { "pre_excTrebG1", 0 },
        { "pre_excLvl2", 25 }, { "pre_excBassB2", 34 }, { "pre_excBassG2", 0 }, { "pre_excTrebB2", 54 }, { "pre_excTrebG2", 0 },
        { "post_seqBassB1", 34 }, { "post_seqBassG1", 4 }, { "post_seqTrebB1", 54 }, { "post_seqTrebG1", 0 }, { "post_seqPeqB1", 44 },
        { "post_seqPeqG1", 6 }, { "post_seqPeqQ1", 2 },
        { "post_seqBassB2", 34 }, { "post_seqBassG2", 4 }, { "post_seqTrebB2", 54 }, { "post_seqTrebG2", 0 }, { "post_seqPeqB2", 44 },
        { "post_seqPeqG2", 6 }, { "post_seqPeqQ2", 2 },
        { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 100 }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 100 }, { "revc_revPh2", 0 },
        { "gate_time", 4800 }, { "gate_form", 1 }, { "gate_direction", 0 }, { "gate_release", 50 },
    }, p004Text);

    // P005 Studio ambience
    addPresetRecord(bank, "Studio ambience", 4, 0, 0, 0, 0, {
        { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 100 }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 100 }, { "revc_revPh2", 0 },
    }, p005Text);

    // P006 REV1 - Short plate REV2 - Long plate
    addPresetRecord(bank, "??V1 - Short plate ?", 6, 1, 1, 0, 0, {
        { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 100 }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 100 }, { "revc_revPh2", 0 },
        { "revc_sendLvl1", 0 }, { "revc_sendPh1", 0 }, { "revc_r1oLvl1", 100 }, { "revc_r1oPh1", 0 },
        { "revc_sendLvl2", 0 }, { "revc_sendPh2", 0 }, { "revc_r1oLvl2", 100 }, { "revc_r1oPh2", 0 },
    }, p006Text);

    // P007 REV1 - Gate REV2 - Reverse
    addPresetRecord(bank, "??V1 - Gate ??V2 - R", 6, 2, 2, 0, 0, {
        { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 100 }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 100 }, { "revc_revPh2", 0 },
        { "revc_sendLvl1", 0 }, { "revc_sendPh1", 0 }, { "revc_r1oLvl1", 100 }, { "revc_r1oPh1", 0 },
        { "revc_sendLvl2", 0 }, { "revc_sendPh2", 0 }, { "revc_r1oLvl2", 100 }, { "revc_r1oPh2", 0 },
    }, p007Text);

    // P008 REV1 - Dead ambience REV2 - Live ambience
    addPresetRecord(bank, "??V1 - Dead ambience", 6, 3, 3, 0, 0, {
        { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 100 }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 100 }, { "revc_revPh2", 0 },
        { "revc_sendLvl1", 0 }, { "revc_sendPh1", 0 }, { "revc_r1oLvl1", 100 }, { "revc_r1oPh1", 0 },
        { "revc_sendLvl2", 0 }, { "revc_sendPh2", 0 }, { "revc_r1oLvl2", 100 }, { "revc_r1oPh2", 0 },
    }, p008Text);

    // P009 Flashing solo tricks for EGt/Pf/Fl/Strings
    addPresetRecord(bank, "Fla?hing ?olo trick?", 6, 4, 4, 6, 4, {
        { "in_pan1", 50 }, { "in_pan2", 50 },
        { "out_lvl1", 80 }, { "out_lvl2", 80 },
        { "pre_gteAttack", 0.5f }, { "pre_gteRelease", 120 }, { "pre_gteThresh", 9.9609375f }, { "pre_gteTrig", 2 },
        { "pre_gteHyst", 4.98046875f }, { "pre_gtePd1", 0 }, { "pre_gtePd2", 0 }, { "pre_gteFloor", 0 },
        { "post_excLvl1", 19.921875f }, { "post_excBassB1", 34 }, { "post_excBassG1", 0 }, { "post_excTrebB1", 54 },
        { "post_excTrebG1", 1.5f },
        { "post_excLvl2", 19.921875f }, { "post_excBassB2", 34 }, { "post_excBassG2", 0 }, { "post_excTrebB2", 54 },
        { "post_excTrebG2", 1.5f },
        { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 100 }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 100 }, { "revc_revPh2", 0 },
        { "revc_sendLvl1", 0 }, { "revc_sendPh1", 0 }, { "revc_r1oLvl1", 100 }, { "revc_r1oPh1", 0 },
        { "revc_sendLvl2", 0 }, { "revc_sendPh2", 0 }, { "revc_r1oLvl2", 100 }, { "revc_r1oPh2", 0 },
        { "d1_time", 15000 }, { "d1_fb", 34.9609375f }, { "d1_fbPh", 0 },
    }, p009Text);

    // P010 Lorentz-attractor for EGt/Pf/Fl/Vo/Strg
    addPresetRecord(bank, "Lorentz-attractor fo", 6, 5, 5, 6, 4, {
        { "in_pan1", 50 }, { "in_pan2", 50 },
        { "out_lvl1", 80 }, { "out_lvl2", 80 },
        { "pre_gteAttack", 0.5f }, { "pre_gteRelease", 150 }, { "pre_gteThresh", 8.0078125f }, { "pre_gteTrig", 2 },
        { "pre_gteHyst", 4.00390625f }, { "pre_gtePd1", 0 }, { "pre_gtePd2", 0 }, { "pre_gteFloor", 0 },
        { "post_excLvl1", 14.84375f }, { "post_excBassB1", 34 }, { "post_excBassG1", 0 }, { "post_excTrebB1", 54 }, { "post_excTrebG1", 1 },
        { "post_excLvl2", 14.84375f }, { "post_excBassB2", 34 }, { "post_excBassG2", 0 }, { "post_excTrebB2", 54 }, { "post_excTrebG2", 1 },
        { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 100 }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 100 }, { "revc_revPh2", 0 },
        { "revc_sendLvl1", 0 }, { "revc_sendPh1", 0 }, { "revc_r1oLvl1", 100 }, { "revc_r1oPh1", 0 },
        { "revc_sendLvl2", 0 }, { "revc_sendPh2", 0 }, { "revc_r1oLvl2", 100 }, { "revc_r1oPh2", 0 },
        { "d2_predelay", 1200 },
    }, p010Text);

    // P011 Standard large hall
    addPresetRecord(bank, "Standard large hall", 1, 0, 0, 0, 0, {
        { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 100 }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 100 }, { "revc_revPh2", 0 },
        { "rev_rtIdx", 28 },
        { "rev_pd1Time", 1400 }, { "rev_pd1Time2", 1484 }, { "rev_pd1Level", 90.0390625f }, { "rev_pd1Level2", 90.0390625f },
        { "rev_pd1Phase", 0 }, { "rev_pd1Phase2", 0 },
        { "rev_pd2Time", 2300 }, { "rev_pd2Time2", 2438 }, { "rev_pd2Level", 40.0390625f }, { "rev_pd2Level2", 40.0390625f },
        { "rev_pd2Phase", 0 }, { "rev_pd2Phase2", 0 },
        { "rev_cpdTime", 1850 }, { "rev_cpdTime2", 1739 }, { "rev_cpdLevel", 28.02734375f }, { "rev_cpdLevel2", 28.02734375f },
        { "rev_cpdPhase", 0 }, { "rev_cpdPhase2", 0 },
        { "rev_er1Time", 620 }, { "rev_er1Time2", 676 }, { "rev_er1Level", 33.0078125f }, { "rev_er1Level2", 29.98046875f },
        { "rev_er1Phase", 0 }, { "rev_er1Phase2", 0 },
        { "rev_er2Time", 1085 }, { "rev_er2Time2", 1020 }, { "rev_er2Level", 28.515625f }, { "rev_er2Level2", 28.515625f },
        { "rev_er2Phase", 0 }, { "rev_er2Phase2", 0 },
        { "rev_er2ndTime", 1612 }, { "rev_er2ndTime2", 1709 }, { "rev_er2ndLevel", 24.0234375f }, { "rev_er2ndLevel2", 24.0234375f },
        { "rev_er2ndPhase", 0 }, { "rev_er2ndPhase2", 0 },
        { "rev_erCrTime", 837 }, { "rev_erCrTime2", 887 }, { "rev_erCrLevel", 19.53125f }, { "rev_erCrLevel2", 19.53125f },
        { "rev_erCrPhase", 0 }, { "rev_erCrPhase2", 0 },
        { "rev_presCtl", 224 }, { "rev_rotHigh", 150 }, { "rev_rbFreqB", 32 }, { "rev_bassGain", 0.5f }, { "rev_spreadB", 22 },
        { "rev_sizeB", 23 },
    }, nullptr);

    // P012 Classical concert hall
    addPresetRecord(bank, "Cla??i?al concert ha", 1, 0, 0, 0, 0, {
        { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 100 }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 100 }, { "revc_revPh2", 0 },
        { "rev_rtIdx", 24 },
        { "rev_pd1Time", 1000 }, { "rev_pd1Time2", 1060 }, { "rev_pd1Level", 95.01953125f }, { "rev_pd1Level2", 95.01953125f },
        { "rev_pd1Phase", 0 }, { "rev_pd1Phase2", 0 },
        { "rev_pd2Time", 1900 }, { "rev_pd2Time2", 2014 }, { "rev_pd2Level", 45.01953125f }, { "rev_pd2Level2", 45.01953125f },
        { "rev_pd2Phase", 0 }, { "rev_pd2Phase2", 0 },
        { "rev_cpdTime", 1450 }, { "rev_cpdTime2", 1363 }, { "rev_cpdLevel", 25 }, { "rev_cpdLevel2", 25 },
        { "rev_cpdPhase", 0 }, { "rev_cpdPhase2", 0 },
        { "rev_er1Time", 520 }, { "rev_er1Time2", 567 }, { "rev_er1Level", 35.15625f }, { "rev_er1Level2", 32.03125f },
        { "rev_er1Phase", 0 }, { "rev_er1Phase2", 0 },
        { "rev_er2Time", 910 }, { "rev_er2Time2", 855 }, { "rev_er2Level", 30.37109375f }, { "rev_er2Level2", 30.37109375f },
        { "rev_er2Phase", 0 }, { "rev_er2Phase2", 0 },
        { "rev_er2ndTime", 1352 }, { "rev_er2ndTime2", 1433 }, { "rev_er2ndLevel", 25.5859375f }, { "rev_er2ndLevel2", 25.5859375f },
        { "rev_er2ndPhase", 0 }, { "rev_er2ndPhase2", 0 },
        { "rev_erCrTime", 702 }, { "rev_erCrTime2", 744 }, { "rev_erCrLevel", 20.80078125f }, { "rev_erCrLevel2", 20.80078125f },
        { "rev_erCrPhase", 0 }, { "rev_erCrPhase2", 0 },
        { "rev_presCtl", 200 }, { "rev_rotHigh", 130 }, { "rev_rbFreqB", 30 }, { "rev_bassGain", 1.5f }, { "rev_spreadB", 20 },
        { "rev_sizeB", 22 },
    }, nullptr);

    // P013 Recital hall
    addPresetRecord(bank, "Recital hall", 1, 0, 0, 0, 0, {
        { "out_lvl1", 90 }, { "out_lvl2", 90 },
        { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 100 }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 100 }, { "revc_revPh2", 0 },
        { "rev_rtIdx", 16 },
        { "rev_pd1Time", 700 }, { "rev_pd1Time2", 742 }, { "rev_pd1Level", 90.0390625f }, { "rev_pd1Level2", 90.0390625f },
        { "rev_pd1Phase", 0 }, { "rev_pd1Phase2", 0 },
        { "rev_pd2Time", 1420 }, { "rev_pd2Time2", 1505 }, { "rev_pd2Level", 40.0390625f }, { "rev_pd2Level2", 40.0390625f },
        { "rev_pd2Phase", 0 }, { "rev_pd2Phase2", 0 },
        { "rev_cpdTime", 1060 }, { "rev_cpdTime2", 996 }, { "rev_cpdLevel", 25 }, { "rev_cpdLevel2", 25 },
        { "rev_cpdPhase", 0 }, { "rev_cpdPhase2", 0 },
        { "rev_er1Time", 360 }, { "rev_er1Time2", 392 }, { "rev_er1Level", 37.40234375f }, { "rev_er1Level2", 33.984375f },
        { "rev_er1Phase", 0 }, { "rev_er1Phase2", 0 },
        { "rev_er2Time", 630 }, { "rev_er2Time2", 592 }, { "rev_er2Level", 32.32421875f }, { "rev_er2Level2", 32.32421875f },
        { "rev_er2Phase", 0 }, { "rev_er2Phase2", 0 },
        { "rev_er2ndTime", 936 }, { "rev_er2ndTime2", 992 }, { "rev_er2ndLevel", 27.24609375f }, { "rev_er2ndLevel2", 27.24609375f },
        { "rev_er2ndPhase", 0 }, { "rev_er2ndPhase2", 0 },
        { "rev_erCrTime", 486 }, { "rev_erCrTime2", 515 }, { "rev_erCrLevel", 22.0703125f }, { "rev_erCrLevel2", 22.0703125f },
        { "rev_erCrPhase", 0 }, { "rev_erCrPhase2", 0 },
        { "rev_presCtl", 230 }, { "rev_rotHigh", 170 }, { "rev_rbFreqB", 34 }, { "rev_bassGain", 0.3f }, { "rev_spreadB", 18 },
        { "rev_sizeB", 17 },
    }, nullptr);

    // P014 Small hall
    addPresetRecord(bank, "?mall hall", 1, 0, 0, 3, 0, {
        { "out_lvl1", 90 }, { "out_lvl2", 90 },
        { "pre_seqBassB1", 26 }, { "pre_seqBassG1", -1.5f }, { "pre_seqTrebB1", 56 }, { "pre_seqTrebG1", 1 }, { "pre_seqPeqB1", 40 },
        { "pre_seqPeqG1", 0 }, { "pre_seqPeqQ1", 2 },
        { "pre_seqBassB2", 26 }, { "pre_seqBassG2", -1.5f }, { "pre_seqTrebB2", 56 }, { "pre_seqTrebG2", 1 }, { "pre_seqPeqB2", 40 },
        { "pre_seqPeqG2", 0 }, { "pre_seqPeqQ2", 2 },
        { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 100 }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 100 }, { "revc_revPh2", 0 },
        { "rev_rtIdx", 12 },
        { "rev_pd1Time", 480 }, { "rev_pd1Time2", 509 }, { "rev_pd1Level", 90.0390625f }, { "rev_pd1Level2", 90.0390625f },
        { "rev_pd1Phase", 0 }, { "rev_pd1Phase2", 0 },
        { "rev_pd2Time", 1068 }, { "rev_pd2Time2", 1132 }, { "rev_pd2Level", 40.0390625f }, { "rev_pd2Level2", 40.0390625f },
        { "rev_pd2Phase", 0 }, { "rev_pd2Phase2", 0 },
        { "rev_cpdTime", 774 }, { "rev_cpdTime2", 728 }, { "rev_cpdLevel", 25 }, { "rev_cpdLevel2", 25 },
        { "rev_cpdPhase", 0 }, { "rev_cpdPhase2", 0 },
        { "rev_er1Time", 240 }, { "rev_er1Time2", 262 }, { "rev_er1Level", 39.6484375f }, { "rev_er1Level2", 36.03515625f },
        { "rev_er1Phase", 0 }, { "rev_er1Phase2", 0 },
        { "rev_er2Time", 420 }, { "rev_er2Time2", 395 }, { "rev_er2Level", 34.1796875f }, { "rev_er2Level2", 34.1796875f },
        { "rev_er2Phase", 0 }, { "rev_er2Phase2", 0 },
        { "rev_er2ndTime", 624 }, { "rev_er2ndTime2", 661 }, { "rev_er2ndLevel", 28.80859375f }, { "rev_er2ndLevel2", 28.80859375f },
        { "rev_er2ndPhase", 0 }, { "rev_er2ndPhase2", 0 },
        { "rev_erCrTime", 324 }, { "rev_erCrTime2", 343 }, { "rev_erCrLevel", 23.4375f }, { "rev_erCrLevel2", 23.4375f },
        { "rev_erCrPhase", 0 }, { "rev_erCrPhase2", 0 },
        { "rev_presCtl", 240 }, { "rev_rotHigh", 175 }, { "rev_rbFreqB", 34 }, { "rev_bassGain", 0 }, { "rev_spreadB", 17 },
        { "rev_sizeB", 13 },
    }, nullptr);

    // P015 Concert hall for rock music
    addPresetRecord(bank, "Concert hall for roc", 1, 0, 0, 0, 3, {
        { "post_seqBassB1", 30 }, { "post_seqBassG1", -3 }, { "post_seqTrebB1", 54 }, { "post_seqTrebG1", 2 }, { "post_seqPeqB1", 46 },
        { "post_seqPeqG1", 1.5f }, { "post_seqPeqQ1", 2 },
        { "post_seqBassB2", 30 }, { "post_seqBassG2", -3 }, { "post_seqTrebB2", 54 }, { "post_seqTrebG2", 2 }, { "post_seqPeqB2", 46 },
        { "post_seqPeqG2", 1.5f }, { "post_seqPeqQ2", 2 },
        { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 100 }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 100 }, { "revc_revPh2", 0 },
        { "rev_rtIdx", 22 },
        { "rev_pd1Time", 1200 }, { "rev_pd1Time2", 1272 }, { "rev_pd1Level", 95.01953125f }, { "rev_pd1Level2", 95.01953125f },
        { "rev_pd1Phase", 0 }, { "rev_pd1Phase2", 0 },
        { "rev_pd2Time", 2220 }, { "rev_pd2Time2", 2353 }, { "rev_pd2Level", 40.0390625f }, { "rev_pd2Level2", 40.0390625f },
        { "rev_pd2Phase", 0 }, { "rev_pd2Phase2", 0 },
        { "rev_cpdTime", 1710 }, { "rev_cpdTime2", 1607 }, { "rev_cpdLevel", 29.98046875f }, { "rev_cpdLevel2", 29.98046875f },
        { "rev_cpdPhase", 0 }, { "rev_cpdPhase2", 0 },
        { "rev_er1Time", 600 }, { "rev_er1Time2", 654 }, { "rev_er1Level", 33.0078125f }, { "rev_er1Level2", 29.98046875f },
        { "rev_er1Phase", 0 }, { "rev_er1Phase2", 0 },
        { "rev_er2Time", 1050 }, { "rev_er2Time2", 987 }, { "rev_er2Level", 28.515625f }, { "rev_er2Level2", 28.515625f },
        { "rev_er2Phase", 0 }, { "rev_er2Phase2", 0 },
        { "rev_er2ndTime", 1560 }, { "rev_er2ndTime2", 1654 }, { "rev_er2ndLevel", 24.0234375f }, { "rev_er2ndLevel2", 24.0234375f },
        { "rev_er2ndPhase", 0 }, { "rev_er2ndPhase2", 0 },
        { "rev_erCrTime", 810 }, { "rev_erCrTime2", 859 }, { "rev_erCrLevel", 19.53125f }, { "rev_erCrLevel2", 19.53125f },
        { "rev_erCrPhase", 0 }, { "rev_erCrPhase2", 0 },
        { "rev_presCtl", 256 }, { "rev_rotHigh", 190 }, { "rev_rbFreqB", 30 }, { "rev_bassGain", -1 }, { "rev_spreadB", 22 },
        { "rev_sizeB", 21 },
    }, nullptr);

    // P016 Hall & stage for drums
    addPresetRecord(bank, "Hall & stage for dru", 1, 0, 0, 0, 0, {
        { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 100 }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 100 }, { "revc_revPh2", 0 },
        { "rev_rtIdx", 14 },
        { "rev_pd1Time", 320 }, { "rev_pd1Time2", 339 }, { "rev_pd1Level", 84.9609375f }, { "rev_pd1Level2", 84.9609375f },
        { "rev_pd1Phase", 0 }, { "rev_pd1Phase2", 0 },
        { "rev_pd2Time", 900 }, { "rev_pd2Time2", 954 }, { "rev_pd2Level", 34.9609375f }, { "rev_pd2Level2", 34.9609375f },
        { "rev_pd2Phase", 0 }, { "rev_pd2Phase2", 0 },
        { "rev_cpdTime", 600 }, { "rev_cpdTime2", 564 }, { "rev_cpdLevel", 29.98046875f }, { "rev_cpdLevel2", 29.98046875f },
        { "rev_cpdPhase", 0 }, { "rev_cpdPhase2", 0 },
        { "rev_er1Time", 180 }, { "rev_er1Time2", 196 }, { "rev_er1Level", 49.51171875f }, { "rev_er1Level2", 45.01953125f },
        { "rev_er1Phase", 0 }, { "rev_er1Phase2", 0 },
        { "rev_er2Time", 315 }, { "rev_er2Time2", 296 }, { "rev_er2Level", 42.7734375f }, { "rev_er2Level2", 42.7734375f },
        { "rev_er2Phase", 0 }, { "rev_er2Phase2", 0 },
        { "rev_er2ndTime", 468 }, { "rev_er2ndTime2", 496 }, { "rev_er2ndLevel", 36.03515625f }, { "rev_er2ndLevel2", 36.03515625f },
        { "rev_er2ndPhase", 0 }, { "rev_er2ndPhase2", 0 },
        { "rev_erCrTime", 243 }, { "rev_erCrTime2", 258 }, { "rev_erCrLevel", 29.296875f }, { "rev_erCrLevel2", 29.296875f },
        { "rev_erCrPhase", 0 }, { "rev_erCrPhase2", 0 },
        { "rev_presCtl", 256 }, { "rev_rotHigh", 200 }, { "rev_rbFreqB", 34 }, { "rev_bassGain", -1.5f }, { "rev_spreadB", 21 },
        { "rev_sizeB", 16 },
    }, nullptr);

    // P017 Electric piano hall with exciter
    addPresetRecord(bank, "Electri? piano hall ", 1, 0, 0, 4, 3, {
        { "out_lvl1", 85 }, { "out_lvl2", 85 },
        { "pre_excLvl1", 30.078125f }, { "pre_excBassB1", 34 }, { "pre_excBassG1", 0 }, { "pre_excTrebB1", 52 }, { "pre_excTrebG1", 1.5f },
        { "pre_excLvl2", 30.078125f }, { "pre_excBassB2", 34 }, { "pre_excBassG2", 0 }, { "pre_excTrebB2", 52 }, { "pre_excTrebG2", 1.5f },
        { "post_seqBassB1", 28 }, { "post_seqBassG1", -1.5f }, { "post_seqTrebB1", 56 }, { "post_seqTrebG1", 1 }, { "post_seqPeqB1", 44 },
        { "post_seqPeqG1", 1 }, { "post_seqPeqQ1", 2 },
        { "post_seqBassB2", 28 }, { "post_seqBassG2", -1.5f }, { "post_seqTrebB2", 56 }, { "post_seqTrebG2", 1 }, { "post_seqPeqB2", 44 },
        { "post_seqPeqG2", 1 }, { "post_seqPeqQ2", 2 },
        { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 100 }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 100 }, { "revc_revPh2", 0 },
        { "rev_rtIdx", 18 },
        { "rev_pd1Time", 900 }, { "rev_pd1Time2", 954 }, { "rev_pd1Level", 90.0390625f }, { "rev_pd1Level2", 90.0390625f },
        { "rev_pd1Phase", 0 }, { "rev_pd1Phase2", 0 },
        { "rev_pd2Time", 1740 }, { "rev_pd2Time2", 1844 }, { "rev_pd2Level", 40.0390625f }, { "rev_pd2Level2", 40.0390625f },
        { "rev_pd2Phase", 0 }, { "rev_pd2Phase2", 0 },
        { "rev_cpdTime", 1320 }, { "rev_cpdTime2", 1241 }, { "rev_cpdLevel", 25 }, { "rev_cpdLevel2", 25 },
        { "rev_cpdPhase", 0 }, { "rev_cpdPhase2", 0 },
        { "rev_er1Time", 440 }, { "rev_er1Time2", 480 }, { "rev_er1Level", 33.0078125f }, { "rev_er1Level2", 29.98046875f },
        { "rev_er1Phase", 0 }, { "rev_er1Phase2", 0 },
        { "rev_er2Time", 770 }, { "rev_er2Time2", 724 }, { "rev_er2Level", 28.515625f }, { "rev_er2Level2", 28.515625f },
        { "rev_er2Phase", 0 }, { "rev_er2Phase2", 0 },
        { "rev_er2ndTime", 1144 }, { "rev_er2ndTime2", 1213 }, { "rev_er2ndLevel", 24.0234375f }, { "rev_er2ndLevel2", 24.0234375f },
        { "rev_er2ndPhase", 0 }, { "rev_er2ndPhase2", 0 },
        { "rev_erCrTime", 594 }, { "rev_erCrTime2", 630 }, { "rev_erCrLevel", 19.53125f }, { "rev_erCrLevel2", 19.53125f },
        { "rev_erCrPhase", 0 }, { "rev_erCrPhase2", 0 },
        { "rev_presCtl", 240 }, { "rev_rotHigh", 180 }, { "rev_rbFreqB", 34 }, { "rev_bassGain", 0 }, { "rev_spreadB", 20 },
        { "rev_sizeB", 19 },
    }, nullptr);

    // P018 Ethnic music for rabab
    addPresetRecord(bank, "Ethni? musi? for rab", 1, 0, 0, 4, 3, {
        { "pre_excLvl1", 19.921875f }, { "pre_excBassB1", 30 }, { "pre_excBassG1", 1 }, { "pre_excTrebB1", 50 }, { "pre_excTrebG1", 1 },
        { "pre_excLvl2", 19.921875f }, { "pre_excBassB2", 30 }, { "pre_excBassG2", 1 }, { "pre_excTrebB2", 50 }, { "pre_excTrebG2", 1 },
        { "post_seqBassB1", 26 }, { "post_seqBassG1", -2 }, { "post_seqTrebB1", 52 }, { "post_seqTrebG1", 1 }, { "post_seqPeqB1", 42 },
        { "post_seqPeqG1", 2 }, { "post_seqPeqQ1", 3 },
        { "post_seqBassB2", 26 }, { "post_seqBassG2", -2 }, { "post_seqTrebB2", 52 }, { "post_seqTrebG2", 1 }, { "post_seqPeqB2", 42 },
        { "post_seqPeqG2", 2 }, { "post_seqPeqQ2", 3 },
        { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 100 }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 100 }, { "revc_revPh2", 0 },
        { "rev_rtIdx", 20 },
        { "rev_pd1Time", 1100 }, { "rev_pd1Time2", 1166 }, { "rev_pd1Level", 90.0390625f }, { "rev_pd1Level2", 90.0390625f },
        { "rev_pd1Phase", 0 }, { "rev_pd1Phase2", 0 },
        { "rev_pd2Time", 2060 }, { "rev_pd2Time2", 2184 }, { "rev_pd2Level", 40.0390625f }, { "rev_pd2Level2", 40.0390625f },
        { "rev_pd2Phase", 0 }, { "rev_pd2Phase2", 0 },
        { "rev_cpdTime", 1580 }, { "rev_cpdTime2", 1485 }, { "rev_cpdLevel", 28.02734375f }, { "rev_cpdLevel2", 28.02734375f },
        { "rev_cpdPhase", 0 }, { "rev_cpdPhase2", 0 },
        { "rev_er1Time", 560 }, { "rev_er1Time2", 610 }, { "rev_er1Level", 33.0078125f }, { "rev_er1Level2", 29.98046875f },
        { "rev_er1Phase", 0 }, { "rev_er1Phase2", 0 },
        { "rev_er2Time", 980 }, { "rev_er2Time2", 921 }, { "rev_er2Level", 28.515625f }, { "rev_er2Level2", 28.515625f },
        { "rev_er2Phase", 0 }, { "rev_er2Phase2", 0 },
        { "rev_er2ndTime", 1456 }, { "rev_er2ndTime2", 1543 }, { "rev_er2ndLevel", 24.0234375f }, { "rev_er2ndLevel2", 24.0234375f },
        { "rev_er2ndPhase", 0 }, { "rev_er2ndPhase2", 0 },
        { "rev_erCrTime", 756 }, { "rev_erCrTime2", 801 }, { "rev_erCrLevel", 19.53125f }, { "rev_erCrLevel2", 19.53125f },
        { "rev_erCrPhase", 0 }, { "rev_erCrPhase2", 0 },
        { "rev_presCtl", 220 }, { "rev_rotHigh", 165 }, { "rev_rbFreqB", 32 }, { "rev_bassGain", 0.5f }, { "rev_spreadB", 20 },
        { "rev_sizeB", 20 },
    }, nullptr);

    // P019 Hard walls large hall
    addPresetRecord(bank, "Hard wall? large hal", 1, 0, 0, 0, 0, {
        { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 100 }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 100 }, { "revc_revPh2", 0 },
        { "rev_rtIdx", 34 },
        { "rev_pd1Time", 1700 }, { "rev_pd1Time2", 1802 }, { "rev_pd1Level", 90.0390625f }, { "rev_pd1Level2", 90.0390625f },
        { "rev_pd1Phase", 0 }, { "rev_pd1Phase2", 0 },
        { "rev_pd2Time", 2800 }, { "rev_pd2Time2", 2968 }, { "rev_pd2Level", 40.0390625f }, { "rev_pd2Level2", 40.0390625f },
        { "rev_pd2Phase", 0 }, { "rev_pd2Phase2", 0 },
        { "rev_cpdTime", 2100 }, { "rev_cpdTime2", 1974 }, { "rev_cpdLevel", 29.98046875f }, { "rev_cpdLevel2", 29.98046875f },
        { "rev_cpdPhase", 0 }, { "rev_cpdPhase2", 0 },
        { "rev_er1Time", 700 }, { "rev_er1Time2", 763 }, { "rev_er1Level", 49.51171875f }, { "rev_er1Level2", 45.01953125f },
        { "rev_er1Phase", 0 }, { "rev_er1Phase2", 0 },
        { "rev_er2Time", 1225 }, { "rev_er2Time2", 1152 }, { "rev_er2Level", 42.7734375f }, { "rev_er2Level2", 42.7734375f },
        { "rev_er2Phase", 0 }, { "rev_er2Phase2", 0 },
        { "rev_er2ndTime", 1820 }, { "rev_er2ndTime2", 1929 }, { "rev_er2ndLevel", 36.03515625f }, { "rev_er2ndLevel2", 36.03515625f },
        { "rev_er2ndPhase", 0 }, { "rev_er2ndPhase2", 0 },
        { "rev_erCrTime", 945 }, { "rev_erCrTime2", 1002 }, { "rev_erCrLevel", 29.296875f }, { "rev_erCrLevel2", 29.296875f },
        { "rev_erCrPhase", 0 }, { "rev_erCrPhase2", 0 },
        { "rev_presCtl", 256 }, { "rev_rotHigh", 225 }, { "rev_rbFreqB", 36 }, { "rev_bassGain", 0 }, { "rev_spreadB", 22 },
        { "rev_sizeB", 24 },
    }, nullptr);

    // P020 Clear reverberation for studio strings
    addPresetRecord(bank, "Clear reverberation ", 1, 0, 0, 3, 0, {
        { "pre_seqBassB1", 28 }, { "pre_seqBassG1", -3 }, { "pre_seqTrebB1", 58 }, { "pre_seqTrebG1", 1.5f }, { "pre_seqPeqB1", 36 },
        { "pre_seqPeqG1", -1.5f }, { "pre_seqPeqQ1", 2 },
        { "pre_seqBassB2", 28 }, { "pre_seqBassG2", -3 }, { "pre_seqTrebB2", 58 }, { "pre_seqTrebG2", 1.5f }, { "pre_seqPeqB2", 36 },
        { "pre_seqPeqG2", -1.5f }, { "pre_seqPeqQ2", 2 },
        { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 100 }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 100 }, { "revc_revPh2", 0 },
        { "rev_rtIdx", 22 },
        { "rev_pd1Time", 1200 }, { "rev_pd1Time2", 1272 }, { "rev_pd1Level", 90.0390625f }, { "rev_pd1Level2", 90.0390625f },
        { "rev_pd1Phase", 0 }, { "rev_pd1Phase2", 0 },
        { "rev_pd2Time", 2220 }, { "rev_pd2Time2", 2353 }, { "rev_pd2Level", 40.0390625f }, { "rev_pd2Level2", 40.0390625f },
        { "rev_pd2Phase", 0 }, { "rev_pd2Phase2", 0 },
        { "rev_cpdTime", 1710 }, { "rev_cpdTime2", 1607 }, { "rev_cpdLevel", 28.02734375f }, { "rev_cpdLevel2", 28.02734375f },
        { "rev_cpdPhase", 0 }, { "rev_cpdPhase2", 0 },
        { "rev_er1Time", 600 }, { "rev_er1Time2", 654 }, { "rev_er1Level", 30.76171875f }, { "rev_er1Level2", 28.02734375f },
        { "rev_er1Phase", 0 }, { "rev_er1Phase2", 0 },
        { "rev_er2Time", 1050 }, { "rev_er2Time2", 987 }, { "rev_er2Level", 26.5625f }, { "rev_er2Level2", 26.5625f },
        { "rev_er2Phase", 0 }, { "rev_er2Phase2", 0 },
        { "rev_er2ndTime", 1560 }, { "rev_er2ndTime2", 1654 }, { "rev_er2ndLevel", 22.36328125f }, { "rev_er2ndLevel2", 22.36328125f },
        { "rev_er2ndPhase", 0 }, { "rev_er2ndPhase2", 0 },
        { "rev_erCrTime", 810 }, { "rev_erCrTime2", 859 }, { "rev_erCrLevel", 18.1640625f }, { "rev_erCrLevel2", 18.1640625f },
        { "rev_erCrPhase", 0 }, { "rev_erCrPhase2", 0 },
        { "rev_presCtl", 240 }, { "rev_rotHigh", 175 }, { "rev_rbFreqB", 30 }, { "rev_bassGain", -0.5f }, { "rev_spreadB", 22 },
        { "rev_sizeB", 21 },
    }, nullptr);

    // P021 Wood-wind instrument for flute
    addPresetRecord(bank, "Wood-win? instrument", 1, 0, 0, 0, 0, {
        { "out_lvl1", 90 }, { "out_lvl2", 90 },
        { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 100 }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 100 }, { "revc_revPh2", 0 },
        { "rev_rtIdx", 18 },
        { "rev_pd1Time", 1000 }, { "rev_pd1Time2", 1060 }, { "rev_pd1Level", 90.0390625f }, { "rev_pd1Level2", 90.0390625f },
        { "rev_pd1Phase", 0 }, { "rev_pd1Phase2", 0 },
        { "rev_pd2Time", 1900 }, { "rev_pd2Time2", 2014 }, { "rev_pd2Level", 40.0390625f }, { "rev_pd2Level2", 40.0390625f },
        { "rev_pd2Phase", 0 }, { "rev_pd2Phase2", 0 },
        { "rev_cpdTime", 1450 }, { "rev_cpdTime2", 1363 }, { "rev_cpdLevel", 28.02734375f }, { "rev_cpdLevel2", 28.02734375f },
        { "rev_cpdPhase", 0 }, { "rev_cpdPhase2", 0 },
        { "rev_er1Time", 500 }, { "rev_er1Time2", 545 }, { "rev_er1Level", 33.0078125f }, { "rev_er1Level2", 29.98046875f },
        { "rev_er1Phase", 0 }, { "rev_er1Phase2", 0 },
        { "rev_er2Time", 875 }, { "rev_er2Time2", 822 }, { "rev_er2Level", 28.515625f }, { "rev_er2Level2", 28.515625f },
        { "rev_er2Phase", 0 }, { "rev_er2Phase2", 0 },
        { "rev_er2ndTime", 1300 }, { "rev_er2ndTime2", 1378 }, { "rev_er2ndLevel", 24.0234375f }, { "rev_er2ndLevel2", 24.0234375f },
        { "rev_er2ndPhase", 0 }, { "rev_er2ndPhase2", 0 },
        { "rev_erCrTime", 675 }, { "rev_erCrTime2", 716 }, { "rev_erCrLevel", 19.53125f }, { "rev_erCrLevel2", 19.53125f },
        { "rev_erCrPhase", 0 }, { "rev_erCrPhase2", 0 },
        { "rev_presCtl", 256 }, { "rev_rotHigh", 185 }, { "rev_rbFreqB", 34 }, { "rev_bassGain", -1 }, { "rev_spreadB", 19 },
        { "rev_sizeB", 19 },
    }, nullptr);

    // P022 Strings hall
    addPresetRecord(bank, "Strings hall", 1, 0, 0, 0, 0, {
        { "out_lvl1", 90 }, { "out_lvl2", 90 },
        { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 100 }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 100 }, { "revc_revPh2", 0 },
        { "rev_rtIdx", 26 },
        { "rev_pd1Time", 1300 }, { "rev_pd1Time2", 1378 }, { "rev_pd1Level", 90.0390625f }, { "rev_pd1Level2", 90.0390625f },
        { "rev_pd1Phase", 0 }, { "rev_pd1Phase2", 0 },
        { "rev_pd2Time", 2380 }, { "rev_pd2Time2", 2523 }, { "rev_pd2Level", 40.0390625f }, { "rev_pd2Level2", 40.0390625f },
        { "rev_pd2Phase", 0 }, { "rev_pd2Phase2", 0 },
        { "rev_cpdTime", 1840 }, { "rev_cpdTime2", 1730 }, { "rev_cpdLevel", 28.02734375f }, { "rev_cpdLevel2", 28.02734375f },
        { "rev_cpdPhase", 0 }, { "rev_cpdPhase2", 0 },
        { "rev_er1Time", 640 }, { "rev_er1Time2", 698 }, { "rev_er1Level", 30.76171875f }, { "rev_er1Level2", 28.02734375f },
        { "rev_er1Phase", 0 }, { "rev_er1Phase2", 0 },
        { "rev_er2Time", 1120 }, { "rev_er2Time2", 1053 }, { "rev_er2Level", 26.5625f }, { "rev_er2Level2", 26.5625f },
        { "rev_er2Phase", 0 }, { "rev_er2Phase2", 0 },
        { "rev_er2ndTime", 1664 }, { "rev_er2ndTime2", 1764 }, { "rev_er2ndLevel", 22.36328125f }, { "rev_er2ndLevel2", 22.36328125f },
        { "rev_er2ndPhase", 0 }, { "rev_er2ndPhase2", 0 },
        { "rev_erCrTime", 864 }, { "rev_erCrTime2", 916 }, { "rev_erCrLevel", 18.1640625f }, { "rev_erCrLevel2", 18.1640625f },
        { "rev_erCrPhase", 0 }, { "rev_erCrPhase2", 0 },
        { "rev_presCtl", 220 }, { "rev_rotHigh", 150 }, { "rev_rbFreqB", 30 }, { "rev_bassGain", 1 }, { "rev_spreadB", 23 },
        { "rev_sizeB", 22 },
    }, nullptr);

    // P023 Wide screen Hollywood for strings
    addPresetRecord(bank, "Wide screen Holl?woo", 1, 0, 0, 0, 3, {
        { "post_seqBassB1", 24 }, { "post_seqBassG1", 1.5f }, { "post_seqTrebB1", 60 }, { "post_seqTrebG1", 2 }, { "post_seqPeqB1", 40 },
        { "post_seqPeqG1", 0 }, { "post_seqPeqQ1", 2 },
        { "post_seqBassB2", 24 }, { "post_seqBassG2", 1.5f }, { "post_seqTrebB2", 60 }, { "post_seqTrebG2", 2 }, { "post_seqPeqB2", 40 },
        { "post_seqPeqG2", 0 }, { "post_seqPeqQ2", 2 },
        { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 100 }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 100 }, { "revc_revPh2", 0 },
        { "rev_rtIdx", 35 },
        { "rev_pd1Time", 1800 }, { "rev_pd1Time2", 2016 }, { "rev_pd1Level", 90.0390625f }, { "rev_pd1Level2", 90.0390625f },
        { "rev_pd1Phase", 0 }, { "rev_pd1Phase2", 0 },
        { "rev_pd2Time", 2900 }, { "rev_pd2Time2", 3248 }, { "rev_pd2Level", 45.01953125f }, { "rev_pd2Level2", 45.01953125f },
        { "rev_pd2Phase", 0 }, { "rev_pd2Phase2", 0 },
        { "rev_cpdTime", 2300 }, { "rev_cpdTime2", 2024 }, { "rev_cpdLevel", 34.9609375f }, { "rev_cpdLevel2", 34.9609375f },
        { "rev_cpdPhase", 0 }, { "rev_cpdPhase2", 0 },
        { "rev_er1Time", 800 }, { "rev_er1Time2", 944 }, { "rev_er1Level", 33.0078125f }, { "rev_er1Level2", 29.98046875f },
        { "rev_er1Phase", 0 }, { "rev_er1Phase2", 0 },
        { "rev_er2Time", 1400 }, { "rev_er2Time2", 1232 }, { "rev_er2Level", 28.515625f }, { "rev_er2Level2", 28.515625f },
        { "rev_er2Phase", 0 }, { "rev_er2Phase2", 0 },
        { "rev_er2ndTime", 2080 }, { "rev_er2ndTime2", 2330 }, { "rev_er2ndLevel", 24.0234375f }, { "rev_er2ndLevel2", 24.0234375f },
        { "rev_er2ndPhase", 0 }, { "rev_er2ndPhase2", 0 },
        { "rev_erCrTime", 1080 }, { "rev_erCrTime2", 1210 }, { "rev_erCrLevel", 19.53125f }, { "rev_erCrLevel2", 19.53125f },
        { "rev_erCrPhase", 0 }, { "rev_erCrPhase2", 0 },
        { "rev_presCtl", 230 }, { "rev_rotHigh", 160 }, { "rev_rbFreqB", 30 }, { "rev_bassGain", 1 }, { "rev_spreadB", 25 },
        { "rev_sizeB", 24 },
    }, nullptr);

    // P024 Westminster Abbey for pipe organ
    addPresetRecord(bank, "Westminster Abbey fo", 1, 0, 0, 4, 3, {
        { "out_lvl1", 80 }, { "out_lvl2", 80 },
        { "pre_excLvl1", 10.15625f }, { "pre_excBassB1", 30 }, { "pre_excBassG1", 1.5f }, { "pre_excTrebB1", 50 }, { "pre_excTrebG1", 0 },
        { "pre_excLvl2", 10.15625f }, { "pre_excBassB2", 30 }, { "pre_excBassG2", 1.5f }, { "pre_excTrebB2", 50 }, { "pre_excTrebG2", 0 },
        { "post_seqBassB1", 22 }, { "post_seqBassG1", 1 }, { "post_seqTrebB1", 54 }, { "post_seqTrebG1", -2 }, { "post_seqPeqB1", 34 },
        { "post_seqPeqG1", -1 }, { "post_seqPeqQ1", 2 },
        { "post_seqBassB2", 22 }, { "post_seqBassG2", 1 }, { "post_seqTrebB2", 54 }, { "post_seqTrebG2", -2 }, { "post_seqPeqB2", 34 },
        { "post_seqPeqG2", -1 }, { "post_seqPeqQ2", 2 },
        { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 84.9609375f }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 84.9609375f }, { "revc_revPh2", 0 },
        { "rev_rtIdx", 65 },
        { "rev_pd1Time", 2600 }, { "rev_pd1Time2", 2756 }, { "rev_pd1Level", 84.9609375f }, { "rev_pd1Level2", 84.9609375f },
        { "rev_pd1Phase", 0 }, { "rev_pd1Phase2", 0 },
        { "rev_pd2Time", 4200 }, { "rev_pd2Time2", 4452 }, { "rev_pd2Level", 0 }, { "rev_pd2Level2", 0 },
        { "rev_pd2Phase", 0 }, { "rev_pd2Phase2", 0 },
        { "rev_cpdTime", 3300 }, { "rev_cpdTime2", 3102 }, { "rev_cpdLevel", 0 }, { "rev_cpdLevel2", 0 },
        { "rev_cpdPhase", 0 }, { "rev_cpdPhase2", 0 },
        { "rev_er1Time", 1100 }, { "rev_er1Time2", 1199 }, { "rev_er1Level", 30.76171875f }, { "rev_er1Level2", 28.02734375f },
        { "rev_er1Phase", 0 }, { "rev_er1Phase2", 0 },
        { "rev_er2Time", 1925 }, { "rev_er2Time2", 1810 }, { "rev_er2Level", 26.5625f }, { "rev_er2Level2", 26.5625f },
        { "rev_er2Phase", 0 }, { "rev_er2Phase2", 0 },
        { "rev_er2ndTime", 2860 }, { "rev_er2ndTime2", 3032 }, { "rev_er2ndLevel", 22.36328125f }, { "rev_er2ndLevel2", 22.36328125f },
        { "rev_er2ndPhase", 0 }, { "rev_er2ndPhase2", 0 },
        { "rev_erCrTime", 1485 }, { "rev_erCrTime2", 1574 }, { "rev_erCrLevel", 18.1640625f }, { "rev_erCrLevel2", 18.1640625f },
        { "rev_erCrPhase", 0 }, { "rev_erCrPhase2", 0 },
        { "rev_presCtl", 200 }, { "rev_rotHigh", 120 }, { "rev_rbFreqB", 28 }, { "rev_bassGain", 2 }, { "rev_spreadB", 24 },
        { "rev_sizeB", 25 },
    }, nullptr);

    // P025 Vienna concert hall
    addPresetRecord(bank, "Vienna concert hall", 1, 0, 0, 2, 3, {
        { "pre_flgRate", 0.35f }, { "pre_flgDepth", 12.01171875f }, { "pre_flgDepthMax", 59.9609375f }, { "pre_flgFb", 0 },
        { "pre_flgFbPh", 0 },
        { "pre_flgIn1", 50 }, { "pre_flgIn2", 50 }, { "pre_flgInPh1", 0 }, { "pre_flgInPh2", 0 },
        { "pre_flgDir1", 100 }, { "pre_flgDir2", 100 }, { "pre_flgDirPh1", 0 }, { "pre_flgDirPh2", 0 },
        { "pre_flgEff1", 25 }, { "pre_flgEff2", 25 }, { "pre_flgEffPh1", 0 }, { "pre_flgEffPh2", 0 },
        { "post_seqBassB1", 26 }, { "post_seqBassG1", 1 }, { "post_seqTrebB1", 58 }, { "post_seqTrebG1", 1 }, { "post_seqPeqB1", 40 },
        { "post_seqPeqG1", 0 }, { "post_seqPeqQ1", 2 },
        { "post_seqBassB2", 26 }, { "post_seqBassG2", 1 }, { "post_seqTrebB2", 58 }, { "post_seqTrebG2", 1 }, { "post_seqPeqB2", 40 },
        { "post_seqPeqG2", 0 }, { "post_seqPeqQ2", 2 },
        { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 100 }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 100 }, { "revc_revPh2", 0 },
        { "rev_rtIdx", 20 },
        { "rev_pd1Time", 900 }, { "rev_pd1Time2", 954 }, { "rev_pd1Level", 90.0390625f }, { "rev_pd1Level2", 90.0390625f },
        { "rev_pd1Phase", 0 }, { "rev_pd1Phase2", 0 },
        { "rev_pd2Time", 1740 }, { "rev_pd2Time2", 1844 }, { "rev_pd2Level", 40.0390625f }, { "rev_pd2Level2", 40.0390625f },
        { "rev_pd2Phase", 0 }, { "rev_pd2Phase2", 0 },
        { "rev_cpdTime", 1320 }, { "rev_cpdTime2", 1241 }, { "rev_cpdLevel", 28.02734375f }, { "rev_cpdLevel2", 28.02734375f },
        { "rev_cpdPhase", 0 }, { "rev_cpdPhase2", 0 },
        { "rev_er1Time", 460 }, { "rev_er1Time2", 501 }, { "rev_er1Level", 33.0078125f }, { "rev_er1Level2", 29.98046875f },
        { "rev_er1Phase", 0 }, { "rev_er1Phase2", 0 },
        { "rev_er2Time", 805 }, { "rev_er2Time2", 757 }, { "rev_er2Level", 28.515625f }, { "rev_er2Level2", 28.515625f },
        { "rev_er2Phase", 0 }, { "rev_er2Phase2", 0 },
        { "rev_er2ndTime", 1196 }, { "rev_er2ndTime2", 1268 }, { "rev_er2ndLevel", 24.0234375f }, { "rev_er2ndLevel2", 24.0234375f },
        { "rev_er2ndPhase", 0 }, { "rev_er2ndPhase2", 0 },
        { "rev_erCrTime", 621 }, { "rev_erCrTime2", 658 }, { "rev_erCrLevel", 19.53125f }, { "rev_erCrLevel2", 19.53125f },
        { "rev_erCrPhase", 0 }, { "rev_erCrPhase2", 0 },
        { "rev_presCtl", 210 }, { "rev_rotHigh", 140 }, { "rev_rbFreqB", 30 }, { "rev_bassGain", 1.5f }, { "rev_spreadB", 21 },
        { "rev_sizeB", 21 },
    }, nullptr);

    // P026 Magic air hall for flute
    addPresetRecord(bank, "Magi? air hall for f", 1, 0, 0, 0, 2, {
        { "post_flgRate", 0.18f }, { "post_flgDepth", 40.0390625f }, { "post_flgDepthMax", 79.98046875f }, { "post_flgFb", 34.9609375f },
        { "post_flgFbPh", 0 },
        { "post_flgIn1", 50 }, { "post_flgIn2", 50 }, { "post_flgInPh1", 0 }, { "post_flgInPh2", 0 },
        { "post_flgDir1", 84.9609375f }, { "post_flgDir2", 84.9609375f }, { "post_flgDirPh1", 0 }, { "post_flgDirPh2", 0 },
        { "post_flgEff1", 45.01953125f }, { "post_flgEff2", 45.01953125f }, { "post_flgEffPh1", 0 }, { "post_flgEffPh2", 0 },
        { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 100 }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 100 }, { "revc_revPh2", 0 },
        { "rev_rtIdx", 30 },
        { "rev_pd1Time", 1200 }, { "rev_pd1Time2", 1272 }, { "rev_pd1Level", 90.0390625f }, { "rev_pd1Level2", 90.0390625f },
        { "rev_pd1Phase", 0 }, { "rev_pd1Phase2", 0 },
        { "rev_pd2Time", 2220 }, { "rev_pd2Time2", 2353 }, { "rev_pd2Level", 40.0390625f }, { "rev_pd2Level2", 40.0390625f },
        { "rev_pd2Phase", 0 }, { "rev_pd2Phase2", 0 },
        { "rev_cpdTime", 1710 }, { "rev_cpdTime2", 1607 }, { "rev_cpdLevel", 28.02734375f }, { "rev_cpdLevel2", 28.02734375f },
        { "rev_cpdPhase", 0 }, { "rev_cpdPhase2", 0 },
        { "rev_er1Time", 600 }, { "rev_er1Time2", 654 }, { "rev_er1Level", 28.61328125f }, { "rev_er1Level2", 25.9765625f },
        { "rev_er1Phase", 0 }, { "rev_er1Phase2", 0 },
        { "rev_er2Time", 1050 }, { "rev_er2Time2", 987 }, { "rev_er2Level", 24.70703125f }, { "rev_er2Level2", 24.70703125f },
        { "rev_er2Phase", 0 }, { "rev_er2Phase2", 0 },
        { "rev_er2ndTime", 1560 }, { "rev_er2ndTime2", 1654 }, { "rev_er2ndLevel", 20.80078125f }, { "rev_er2ndLevel2", 20.80078125f },
        { "rev_er2ndPhase", 0 }, { "rev_er2ndPhase2", 0 },
        { "rev_erCrTime", 810 }, { "rev_erCrTime2", 859 }, { "rev_erCrLevel", 16.89453125f }, { "rev_erCrLevel2", 16.89453125f },
        { "rev_erCrPhase", 0 }, { "rev_erCrPhase2", 0 },
        { "rev_presCtl", 256 }, { "rev_rotHigh", 200 }, { "rev_rbFreqB", 34 }, { "rev_bassGain", -1 }, { "rev_spreadB", 23 },
        { "rev_sizeB", 22 },
    }, nullptr);

    // P027 TajMahal
    addPresetRecord(bank, "TajMahal", 1, 0, 0, 2, 3, {
        { "pre_flgRate", 0.12f }, { "pre_flgDepth", 20.01953125f }, { "pre_flgDepthMax", 70.01953125f }, { "pre_flgFb", 20.01953125f },
        { "pre_flgFbPh", 0 },
        { "pre_flgIn1", 50 }, { "pre_flgIn2", 50 }, { "pre_flgInPh1", 0 }, { "pre_flgInPh2", 0 },
        { "pre_flgDir1", 100 }, { "pre_flgDir2", 100 }, { "pre_flgDirPh1", 0 }, { "pre_flgDirPh2", 0 },
        { "pre_flgEff1", 29.98046875f }, { "pre_flgEff2", 29.98046875f }, { "pre_flgEffPh1", 0 }, { "pre_flgEffPh2", 0 },
        { "post_seqBassB1", 24 }, { "post_seqBassG1", -1.5f }, { "post_seqTrebB1", 56 }, { "post_seqTrebG1", -1 }, { "post_seqPeqB1", 40 },
        { "post_seqPeqG1", 0 }, { "post_seqPeqQ1", 2 },
        { "post_seqBassB2", 24 }, { "post_seqBassG2", -1.5f }, { "post_seqTrebB2", 56 }, { "post_seqTrebG2", -1 }, { "post_seqPeqB2", 40 },
        { "post_seqPeqG2", 0 }, { "post_seqPeqQ2", 2 },
        { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 70.01953125f }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 70.01953125f }, { "revc_revPh2", 0 },
        { "rev_rtIdx", 102 },
        { "rev_pd1Time", 3000 }, { "rev_pd1Time2", 3180 }, { "rev_pd1Level", 84.9609375f }, { "rev_pd1Level2", 84.9609375f },
        { "rev_pd1Phase", 0 }, { "rev_pd1Phase2", 0 },
        { "rev_pd2Time", 5200 }, { "rev_pd2Time2", 5512 }, { "rev_pd2Level", 0 }, { "rev_pd2Level2", 0 },
        { "rev_pd2Phase", 0 }, { "rev_pd2Phase2", 0 },
        { "rev_cpdTime", 4100 }, { "rev_cpdTime2", 3854 }, { "rev_cpdLevel", 0 }, { "rev_cpdLevel2", 0 },
        { "rev_cpdPhase", 0 }, { "rev_cpdPhase2", 0 },
        { "rev_er1Time", 1600 }, { "rev_er1Time2", 1744 }, { "rev_er1Level", 26.3671875f }, { "rev_er1Level2", 24.0234375f },
        { "rev_er1Phase", 0 }, { "rev_er1Phase2", 0 },
        { "rev_er2Time", 2800 }, { "rev_er2Time2", 2632 }, { "rev_er2Level", 22.75390625f }, { "rev_er2Level2", 22.75390625f },
        { "rev_er2Phase", 0 }, { "rev_er2Phase2", 0 },
        { "rev_er2ndTime", 4160 }, { "rev_er2ndTime2", 4410 }, { "rev_er2ndLevel", 19.23828125f }, { "rev_er2ndLevel2", 19.23828125f },
        { "rev_er2ndPhase", 0 }, { "rev_er2ndPhase2", 0 },
        { "rev_erCrTime", 2160 }, { "rev_erCrTime2", 2290 }, { "rev_erCrLevel", 15.625f }, { "rev_erCrLevel2", 15.625f },
        { "rev_erCrPhase", 0 }, { "rev_erCrPhase2", 0 },
        { "rev_presCtl", 190 }, { "rev_rotHigh", 140 }, { "rev_rbFreqB", 28 }, { "rev_bassGain", 1 }, { "rev_spreadB", 25 },
        { "rev_sizeB", 25 },
    }, nullptr);

    // P028 Misty evening sea for airy sax
    addPresetRecord(bank, "Misty evening sea fo", 1, 0, 0, 4, 7, {
        { "out_lvl1", 85 }, { "out_lvl2", 85 },
        { "pre_excLvl1", 14.84375f }, { "pre_excBassB1", 34 }, { "pre_excBassG1", 0 }, { "pre_excTrebB1", 54 }, { "pre_excTrebG1", 1.5f },
        { "pre_excLvl2", 14.84375f }, { "pre_excBassB2", 34 }, { "pre_excBassG2", 0 }, { "pre_excTrebB2", 54 }, { "pre_excTrebG2", 1.5f },
        { "post_apnRate", 0.12f }, { "post_apnMin", 15.0390625f }, { "post_apnMax", 84.9609375f }, { "post_apnWave", 0 },
        { "post_apnPh1", 0 }, { "post_apnPh2", 0 }, { "post_apnTrig", 0 }, { "post_apnTrThr", 100 }, { "post_apnStep", 360 },
        { "post_apnStart", 0 },
        { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 90.0390625f }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 90.0390625f }, { "revc_revPh2", 0 },
        { "rev_rtIdx", 32 },
        { "rev_pd1Time", 1500 }, { "rev_pd1Time2", 1590 }, { "rev_pd1Level", 84.9609375f }, { "rev_pd1Level2", 84.9609375f },
        { "rev_pd1Phase", 0 }, { "rev_pd1Phase2", 0 },
        { "rev_pd2Time", 2700 }, { "rev_pd2Time2", 2862 }, { "rev_pd2Level", 40.0390625f }, { "rev_pd2Level2", 40.0390625f },
        { "rev_pd2Phase", 0 }, { "rev_pd2Phase2", 0 },
        { "rev_cpdTime", 2100 }, { "rev_cpdTime2", 1974 }, { "rev_cpdLevel", 28.02734375f }, { "rev_cpdLevel2", 28.02734375f },
        { "rev_cpdPhase", 0 }, { "rev_cpdPhase2", 0 },
        { "rev_er1Time", 720 }, { "rev_er1Time2", 785 }, { "rev_er1Level", 28.61328125f }, { "rev_er1Level2", 25.9765625f },
        { "rev_er1Phase", 0 }, { "rev_er1Phase2", 0 },
        { "rev_er2Time", 1260 }, { "rev_er2Time2", 1184 }, { "rev_er2Level", 24.70703125f }, { "rev_er2Level2", 24.70703125f },
        { "rev_er2Phase", 0 }, { "rev_er2Phase2", 0 },
        { "rev_er2ndTime", 1872 }, { "rev_er2ndTime2", 1984 }, { "rev_er2ndLevel", 20.80078125f }, { "rev_er2ndLevel2", 20.80078125f },
        { "rev_er2ndPhase", 0 }, { "rev_er2ndPhase2", 0 },
        { "rev_erCrTime", 972 }, { "rev_erCrTime2", 1030 }, { "rev_erCrLevel", 16.89453125f }, { "rev_erCrLevel2", 16.89453125f },
        { "rev_erCrPhase", 0 }, { "rev_erCrPhase2", 0 },
        { "rev_presCtl", 180 }, { "rev_rotHigh", 130 }, { "rev_rbFreqB", 30 }, { "rev_bassGain", 0.5f }, { "rev_spreadB", 24 },
        { "rev_sizeB", 23 },
    }, nullptr);

    // P029 Mirage code for EGt/Pf
    addPresetRecord(bank, "Mirage code for ?Gt/", 1, 0, 0, 2, 2, {
        { "out_lvl1", 80 }, { "out_lvl2", 80 }, { "out_phase1", 0 }, { "out_phase2", 1 },
        { "pre_flgRate", 0.25f }, { "pre_flgDepth", 29.98046875f }, { "pre_flgDepthMax", 75 }, { "pre_flgFb", 29.98046875f },
        { "pre_flgFbPh", 0 },
        { "pre_flgIn1", 50 }, { "pre_flgIn2", 50 }, { "pre_flgInPh1", 0 }, { "pre_flgInPh2", 0 },
        { "pre_flgDir1", 90.0390625f }, { "pre_flgDir2", 90.0390625f }, { "pre_flgDirPh1", 0 }, { "pre_flgDirPh2", 0 },
        { "pre_flgEff1", 40.0390625f }, { "pre_flgEff2", 40.0390625f }, { "pre_flgEffPh1", 0 }, { "pre_flgEffPh2", 0 },
        { "post_flgRate", 0.41f }, { "post_flgDepth", 45.01953125f }, { "post_flgDepthMax", 90.0390625f }, { "post_flgFb", 20.01953125f },
        { "post_flgFbPh", 0 },
        { "post_flgIn1", 50 }, { "post_flgIn2", 50 }, { "post_flgInPh1", 0 }, { "post_flgInPh2", 0 },
        { "post_flgDir1", 79.98046875f }, { "post_flgDir2", 79.98046875f }, { "post_flgDirPh1", 0 }, { "post_flgDirPh2", 0 },
        { "post_flgEff1", 45.01953125f }, { "post_flgEff2", 45.01953125f }, { "post_flgEffPh1", 0 }, { "post_flgEffPh2", 0 },
        { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 100 }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 100 }, { "revc_revPh2", 0 },
        { "rev_rtIdx", 24 },
        { "rev_pd1Time", 1100 }, { "rev_pd1Time2", 1166 }, { "rev_pd1Level", 90.0390625f }, { "rev_pd1Level2", 90.0390625f },
        { "rev_pd1Phase", 0 }, { "rev_pd1Phase2", 0 },
        { "rev_pd2Time", 2060 }, { "rev_pd2Time2", 2184 }, { "rev_pd2Level", 40.0390625f }, { "rev_pd2Level2", 40.0390625f },
        { "rev_pd2Phase", 0 }, { "rev_pd2Phase2", 0 },
        { "rev_cpdTime", 1580 }, { "rev_cpdTime2", 1485 }, { "rev_cpdLevel", 28.02734375f }, { "rev_cpdLevel2", 28.02734375f },
        { "rev_cpdPhase", 0 }, { "rev_cpdPhase2", 0 },
        { "rev_er1Time", 520 }, { "rev_er1Time2", 567 }, { "rev_er1Level", 30.76171875f }, { "rev_er1Level2", 28.02734375f },
        { "rev_er1Phase", 0 }, { "rev_er1Phase2", 0 },
        { "rev_er2Time", 910 }, { "rev_er2Time2", 855 }, { "rev_er2Level", 26.5625f }, { "rev_er2Level2", 26.5625f },
        { "rev_er2Phase", 0 }, { "rev_er2Phase2", 0 },
        { "rev_er2ndTime", 1352 }, { "rev_er2ndTime2", 1433 }, { "rev_er2ndLevel", 22.36328125f }, { "rev_er2ndLevel2", 22.36328125f },
        { "rev_er2ndPhase", 0 }, { "rev_er2ndPhase2", 0 },
        { "rev_erCrTime", 702 }, { "rev_erCrTime2", 744 }, { "rev_erCrLevel", 18.1640625f }, { "rev_erCrLevel2", 18.1640625f },
        { "rev_erCrPhase", 0 }, { "rev_erCrPhase2", 0 },
        { "rev_presCtl", 240 }, { "rev_rotHigh", 175 }, { "rev_rbFreqB", 32 }, { "rev_bassGain", 0 }, { "rev_spreadB", 24 },
        { "rev_sizeB", 21 },
    }, nullptr);

    // P030 Gensou piano fairy dust for APf/Vo
    addPresetRecord(bank, "Gensou piano fairy d", 1, 0, 0, 2, 2, {
        { "out_lvl1", 80 }, { "out_lvl2", 80 }, { "out_phase1", 0 }, { "out_phase2", 0 },
        { "pre_flgRate", 2.5f }, { "pre_flgDepth", 9.9609375f }, { "pre_flgDepthMax", 95.01953125f }, { "pre_flgFb", 40.0390625f },
        { "pre_flgFbPh", 0 },
        { "pre_flgIn1", 50 }, { "pre_flgIn2", 50 }, { "pre_flgInPh1", 0 }, { "pre_flgInPh2", 0 },
        { "pre_flgDir1", 90.0390625f }, { "pre_flgDir2", 90.0390625f }, { "pre_flgDirPh1", 0 }, { "pre_flgDirPh2", 0 },
        { "pre_flgEff1", 34.9609375f }, { "pre_flgEff2", 34.9609375f }, { "pre_flgEffPh1", 0 }, { "pre_flgEffPh2", 0 },
        { "post_flgRate", 0.6f }, { "post_flgDepth", 25 }, { "post_flgDepthMax", 84.9609375f }, { "post_flgFb", 25 }, { "post_flgFbPh", 0 },
        { "post_flgIn1", 50 }, { "post_flgIn2", 50 }, { "post_flgInPh1", 0 }, { "post_flgInPh2", 0 },
        { "post_flgDir1", 84.9609375f }, { "post_flgDir2", 84.9609375f }, { "post_flgDirPh1", 0 }, { "post_flgDirPh2", 0 },
        { "post_flgEff1", 40.0390625f }, { "post_flgEff2", 40.0390625f }, { "post_flgEffPh1", 0 }, { "post_flgEffPh2", 0 },
        { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 100 }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 100 }, { "revc_revPh2", 0 },
        { "rev_rtIdx", 30 },
        { "rev_pd1Time", 1000 }, { "rev_pd1Time2", 1060 }, { "rev_pd1Level", 90.0390625f }, { "rev_pd1Level2", 90.0390625f },
        { "rev_pd1Phase", 0 }, { "rev_pd1Phase2", 0 },
        { "rev_pd2Time", 1900 }, { "rev_pd2Time2", 2014 }, { "rev_pd2Level", 40.0390625f }, { "rev_pd2Level2", 40.0390625f },
        { "rev_pd2Phase", 0 }, { "rev_pd2Phase2", 0 },
        { "rev_cpdTime", 1450 }, { "rev_cpdTime2", 1363 }, { "rev_cpdLevel", 28.02734375f }, { "rev_cpdLevel2", 28.02734375f },
        { "rev_cpdPhase", 0 }, { "rev_cpdPhase2", 0 },
        { "rev_er1Time", 480 }, { "rev_er1Time2", 523 }, { "rev_er1Level", 28.61328125f }, { "rev_er1Level2", 25.9765625f },
        { "rev_er1Phase", 0 }, { "rev_er1Phase2", 0 },
        { "rev_er2Time", 840 }, { "rev_er2Time2", 790 }, { "rev_er2Level", 24.70703125f }, { "rev_er2Level2", 24.70703125f },
        { "rev_er2Phase", 0 }, { "rev_er2Phase2", 0 },
        { "rev_er2ndTime", 1248 }, { "rev_er2ndTime2", 1323 }, { "rev_er2ndLevel", 20.80078125f }, { "rev_er2ndLevel2", 20.80078125f },
        { "rev_er2ndPhase", 0 }, { "rev_er2ndPhase2", 0 },
        { "rev_erCrTime", 648 }, { "rev_erCrTime2", 687 }, { "rev_erCrLevel", 16.89453125f }, { "rev_erCrLevel2", 16.89453125f },
        { "rev_erCrPhase", 0 }, { "rev_erCrPhase2", 0 },
        { "rev_presCtl", 256 }, { "rev_rotHigh", 210 }, { "rev_rbFreqB", 34 }, { "rev_bassGain", -1 }, { "rev_spreadB", 23 },
        { "rev_sizeB", 20 },
    }, nullptr);

    // P031 Gensou piano Sazanami for Pf/Gtr
    addPresetRecord(bank, "Gensou piano ?a?anam", 1, 0, 0, 2, 2, {
        { "in_pan1", 25 }, { "in_pan2", 75 },
        { "out_lvl1", 85 }, { "out_lvl2", 85 },
        { "pre_flgRate", 0.8f }, { "pre_flgDepth", 25 }, { "pre_flgDepthMax", 70.01953125f }, { "pre_flgFb", 29.98046875f },
        { "pre_flgFbPh", 0 },
        { "pre_flgIn1", 50 }, { "pre_flgIn2", 50 }, { "pre_flgInPh1", 0 }, { "pre_flgInPh2", 0 },
        { "pre_flgDir1", 90.0390625f }, { "pre_flgDir2", 90.0390625f }, { "pre_flgDirPh1", 0 }, { "pre_flgDirPh2", 0 },
        { "pre_flgEff1", 34.9609375f }, { "pre_flgEff2", 34.9609375f }, { "pre_flgEffPh1", 0 }, { "pre_flgEffPh2", 0 },
        { "post_flgRate", 1.1f }, { "post_flgDepth", 34.9609375f }, { "post_flgDepthMax", 79.98046875f }, { "post_flgFb", 15.0390625f },
        { "post_flgFbPh", 0 },
        { "post_flgIn1", 50 }, { "post_flgIn2", 50 }, { "post_flgInPh1", 0 }, { "post_flgInPh2", 0 },
        { "post_flgDir1", 84.9609375f }, { "post_flgDir2", 84.9609375f }, { "post_flgDirPh1", 0 }, { "post_flgDirPh2", 0 },
        { "post_flgEff1", 40.0390625f }, { "post_flgEff2", 40.0390625f }, { "post_flgEffPh1", 0 }, { "post_flgEffPh2", 0 },
        { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 100 }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 100 }, { "revc_revPh2", 0 },
        { "rev_rtIdx", 26 },
        { "rev_pd1Time", 1100 }, { "rev_pd1Time2", 1166 }, { "rev_pd1Level", 90.0390625f }, { "rev_pd1Level2", 90.0390625f },
        { "rev_pd1Phase", 0 }, { "rev_pd1Phase2", 0 },
        { "rev_pd2Time", 2060 }, { "rev_pd2Time2", 2184 }, { "rev_pd2Level", 40.0390625f }, { "rev_pd2Level2", 40.0390625f },
        { "rev_pd2Phase", 0 }, { "rev_pd2Phase2", 0 },
        { "rev_cpdTime", 1580 }, { "rev_cpdTime2", 1485 }, { "rev_cpdLevel", 28.02734375f }, { "rev_cpdLevel2", 28.02734375f },
        { "rev_cpdPhase", 0 }, { "rev_cpdPhase2", 0 },
        { "rev_er1Time", 540 }, { "rev_er1Time2", 589 }, { "rev_er1Level", 30.76171875f }, { "rev_er1Level2", 28.02734375f },
        { "rev_er1Phase", 0 }, { "rev_er1Phase2", 0 },
        { "rev_er2Time", 945 }, { "rev_er2Time2", 888 }, { "rev_er2Level", 26.5625f }, { "rev_er2Level2", 26.5625f },
        { "rev_er2Phase", 0 }, { "rev_er2Phase2", 0 },
        { "rev_er2ndTime", 1404 }, { "rev_er2ndTime2", 1488 }, { "rev_er2ndLevel", 22.36328125f }, { "rev_er2ndLevel2", 22.36328125f },
        { "rev_er2ndPhase", 0 }, { "rev_er2ndPhase2", 0 },
        { "rev_erCrTime", 729 }, { "rev_erCrTime2", 773 }, { "rev_erCrLevel", 18.1640625f }, { "rev_erCrLevel2", 18.1640625f },
        { "rev_erCrPhase", 0 }, { "rev_erCrPhase2", 0 },
        { "rev_presCtl", 240 }, { "rev_rotHigh", 190 }, { "rev_rbFreqB", 34 }, { "rev_bassGain", 0 }, { "rev_spreadB", 22 },
        { "rev_sizeB", 20 },
    }, nullptr);

    // P032 Silvermoon for Ac.guitar
    addPresetRecord(bank, "Silvermoon for Ac.gu", 1, 0, 0, 2, 2, {
        { "out_lvl1", 85 }, { "out_lvl2", 85 },
        { "pre_flgRate", 0.2f }, { "pre_flgDepth", 15.0390625f }, { "pre_flgDepthMax", 59.9609375f }, { "pre_flgFb", 9.9609375f },
        { "pre_flgFbPh", 0 },
        { "pre_flgIn1", 50 }, { "pre_flgIn2", 50 }, { "pre_flgInPh1", 0 }, { "pre_flgInPh2", 0 },
        { "pre_flgDir1", 100 }, { "pre_flgDir2", 100 }, { "pre_flgDirPh1", 0 }, { "pre_flgDirPh2", 0 },
        { "pre_flgEff1", 25 }, { "pre_flgEff2", 25 }, { "pre_flgEffPh1", 0 }, { "pre_flgEffPh2", 0 },
        { "post_flgRate", 0.3f }, { "post_flgDepth", 40.0390625f }, { "post_flgDepthMax", 90.0390625f }, { "post_flgFb", 29.98046875f },
        { "post_flgFbPh", 0 },
        { "post_flgIn1", 50 }, { "post_flgIn2", 50 }, { "post_flgInPh1", 0 }, { "post_flgInPh2", 0 },
        { "post_flgDir1", 84.9609375f }, { "post_flgDir2", 84.9609375f }, { "post_flgDirPh1", 0 }, { "post_flgDirPh2", 0 },
        { "post_flgEff1", 40.0390625f }, { "post_flgEff2", 40.0390625f }, { "post_flgEffPh1", 0 }, { "post_flgEffPh2", 0 },
        { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 100 }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 100 }, { "revc_revPh2", 0 },
        { "rev_rtIdx", 28 },
        { "rev_pd1Time", 1200 }, { "rev_pd1Time2", 1272 }, { "rev_pd1Level", 90.0390625f }, { "rev_pd1Level2", 90.0390625f },
        { "rev_pd1Phase", 0 }, { "rev_pd1Phase2", 0 },
        { "rev_pd2Time", 2220 }, { "rev_pd2Time2", 2353 }, { "rev_pd2Level", 40.0390625f }, { "rev_pd2Level2", 40.0390625f },
        { "rev_pd2Phase", 0 }, { "rev_pd2Phase2", 0 },
        { "rev_cpdTime", 1710 }, { "rev_cpdTime2", 1607 }, { "rev_cpdLevel", 28.02734375f }, { "rev_cpdLevel2", 28.02734375f },
        { "rev_cpdPhase", 0 }, { "rev_cpdPhase2", 0 },
        { "rev_er1Time", 580 }, { "rev_er1Time2", 632 }, { "rev_er1Level", 30.76171875f }, { "rev_er1Level2", 28.02734375f },
        { "rev_er1Phase", 0 }, { "rev_er1Phase2", 0 },
        { "rev_er2Time", 1015 }, { "rev_er2Time2", 954 }, { "rev_er2Level", 26.5625f }, { "rev_er2Level2", 26.5625f },
        { "rev_er2Phase", 0 }, { "rev_er2Phase2", 0 },
        { "rev_er2ndTime", 1508 }, { "rev_er2ndTime2", 1598 }, { "rev_er2ndLevel", 22.36328125f }, { "rev_er2ndLevel2", 22.36328125f },
        { "rev_er2ndPhase", 0 }, { "rev_er2ndPhase2", 0 },
        { "rev_erCrTime", 783 }, { "rev_erCrTime2", 830 }, { "rev_erCrLevel", 18.1640625f }, { "rev_erCrLevel2", 18.1640625f },
        { "rev_erCrPhase", 0 }, { "rev_erCrPhase2", 0 },
        { "rev_presCtl", 250 }, { "rev_rotHigh", 200 }, { "rev_rbFreqB", 34 }, { "rev_bassGain", -1.5f }, { "rev_spreadB", 22 },
        { "rev_sizeB", 21 },
    }, nullptr);

    // P033 Lost in a cloud for Fl/Ac.guitar
    addPresetRecord(bank, "Lost in a clou? for ", 1, 0, 0, 4, 7, {
        { "out_lvl1", 80 }, { "out_lvl2", 80 },
        { "pre_excLvl1", 19.921875f }, { "pre_excBassB1", 34 }, { "pre_excBassG1", 0 }, { "pre_excTrebB1", 56 }, { "pre_excTrebG1", 1 },
        { "pre_excLvl2", 19.921875f }, { "pre_excBassB2", 34 }, { "pre_excBassG2", 0 }, { "pre_excTrebB2", 56 }, { "pre_excTrebG2", 1 },
        { "post_apnRate", 0.1f }, { "post_apnMin", 0 }, { "post_apnMax", 100 }, { "post_apnWave", 1 }, { "post_apnPh1", 0 },
        { "post_apnPh2", 0 }, { "post_apnTrig", 0 }, { "post_apnTrThr", 100 }, { "post_apnStep", 360 }, { "post_apnStart", 0 },
        { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 84.9609375f }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 84.9609375f }, { "revc_revPh2", 0 },
        { "rev_rtIdx", 55 },
        { "rev_pd1Time", 2200 }, { "rev_pd1Time2", 2332 }, { "rev_pd1Level", 84.9609375f }, { "rev_pd1Level2", 84.9609375f },
        { "rev_pd1Phase", 0 }, { "rev_pd1Phase2", 0 },
        { "rev_pd2Time", 3820 }, { "rev_pd2Time2", 4049 }, { "rev_pd2Level", 40.0390625f }, { "rev_pd2Level2", 40.0390625f },
        { "rev_pd2Phase", 0 }, { "rev_pd2Phase2", 0 },
        { "rev_cpdTime", 3010 }, { "rev_cpdTime2", 2829 }, { "rev_cpdLevel", 28.02734375f }, { "rev_cpdLevel2", 28.02734375f },
        { "rev_cpdPhase", 0 }, { "rev_cpdPhase2", 0 },
        { "rev_er1Time", 1000 }, { "rev_er1Time2", 1090 }, { "rev_er1Level", 26.3671875f }, { "rev_er1Level2", 24.0234375f },
        { "rev_er1Phase", 0 }, { "rev_er1Phase2", 0 },
        { "rev_er2Time", 1750 }, { "rev_er2Time2", 1645 }, { "rev_er2Level", 22.75390625f }, { "rev_er2Level2", 22.75390625f },
        { "rev_er2Phase", 0 }, { "rev_er2Phase2", 0 },
        { "rev_er2ndTime", 2600 }, { "rev_er2ndTime2", 2756 }, { "rev_er2ndLevel", 19.23828125f }, { "rev_er2ndLevel2", 19.23828125f },
        { "rev_er2ndPhase", 0 }, { "rev_er2ndPhase2", 0 },
        { "rev_erCrTime", 1350 }, { "rev_erCrTime2", 1431 }, { "rev_erCrLevel", 15.625f }, { "rev_erCrLevel2", 15.625f },
        { "rev_erCrPhase", 0 }, { "rev_erCrPhase2", 0 },
        { "rev_presCtl", 200 }, { "rev_rotHigh", 160 }, { "rev_rbFreqB", 30 }, { "rev_bassGain", 0 }, { "rev_spreadB", 25 },
        { "rev_sizeB", 24 },
    }, nullptr);

    // P034 Standard room
    addPresetRecord(bank, "Standard room", 2, 0, 0, 0, 0, {
        { "out_lvl1", 90 }, { "out_lvl2", 90 },
        { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 100 }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 100 }, { "revc_revPh2", 0 },
        { "rev_rtIdx", 30 },
        { "rev_pd1Time", 200 }, { "rev_pd1Time2", 212 }, { "rev_pd1Level", 90.0390625f }, { "rev_pd1Level2", 90.0390625f },
        { "rev_pd1Phase", 0 }, { "rev_pd1Phase2", 0 },
        { "rev_pd2Time", 600 }, { "rev_pd2Time2", 636 }, { "rev_pd2Level", 40.0390625f }, { "rev_pd2Level2", 40.0390625f },
        { "rev_pd2Phase", 0 }, { "rev_pd2Phase2", 0 },
        { "rev_cpdTime", 420 }, { "rev_cpdTime2", 395 }, { "rev_cpdLevel", 29.98046875f }, { "rev_cpdLevel2", 29.98046875f },
        { "rev_cpdPhase", 0 }, { "rev_cpdPhase2", 0 },
        { "rev_er1Time", 180 }, { "rev_er1Time2", 196 }, { "rev_er1Level", 37.40234375f }, { "rev_er1Level2", 33.984375f },
        { "rev_er1Phase", 0 }, { "rev_er1Phase2", 0 },
        { "rev_er2Time", 315 }, { "rev_er2Time2", 296 }, { "rev_er2Level", 32.32421875f }, { "rev_er2Level2", 32.32421875f },
        { "rev_er2Phase", 0 }, { "rev_er2Phase2", 0 },
        { "rev_er2ndTime", 468 }, { "rev_er2ndTime2", 496 }, { "rev_er2ndLevel", 27.24609375f }, { "rev_er2ndLevel2", 27.24609375f },
        { "rev_er2ndPhase", 0 }, { "rev_er2ndPhase2", 0 },
        { "rev_erCrTime", 243 }, { "rev_erCrTime2", 258 }, { "rev_erCrLevel", 22.0703125f }, { "rev_erCrLevel2", 22.0703125f },
        { "rev_erCrPhase", 0 }, { "rev_erCrPhase2", 0 },
        { "rev_presCtl", 240 }, { "rev_rotHigh", 180 }, { "rev_rbFreqB", 34 }, { "rev_bassGain", 0 }, { "rev_spreadB", 15 },
        { "rev_sizeB", 15 },
    }, nullptr);

    // P035 Small studio ambience for Gtr/Pf/Fl
    addPresetRecord(bank, "?mall studio ambienc", 2, 0, 0, 4, 3, {
        { "pre_excLvl1", 14.84375f }, { "pre_excBassB1", 34 }, { "pre_excBassG1", 0 }, { "pre_excTrebB1", 54 }, { "pre_excTrebG1", 1 },
        { "pre_excLvl2", 14.84375f }, { "pre_excBassB2", 34 }, { "pre_excBassG2", 0 }, { "pre_excTrebB2", 54 }, { "pre_excTrebG2", 1 },
        { "post_seqBassB1", 30 }, { "post_seqBassG1", -1.5f }, { "post_seqTrebB1", 58 }, { "post_seqTrebG1", 1 }, { "post_seqPeqB1", 40 },
        { "post_seqPeqG1", 0 }, { "post_seqPeqQ1", 2 },
        { "post_seqBassB2", 30 }, { "post_seqBassG2", -1.5f }, { "post_seqTrebB2", 58 }, { "post_seqTrebG2", 1 }, { "post_seqPeqB2", 40 },
        { "post_seqPeqG2", 0 }, { "post_seqPeqQ2", 2 },
        { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 100 }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 100 }, { "revc_revPh2", 0 },
        { "rev_rtIdx", 18 },
        { "rev_pd1Time", 120 }, { "rev_pd1Time2", 127 }, { "rev_pd1Level", 90.0390625f }, { "rev_pd1Level2", 90.0390625f },
        { "rev_pd1Phase", 0 }, { "rev_pd1Phase2", 0 },
        { "rev_pd2Time", 420 }, { "rev_pd2Time2", 445 }, { "rev_pd2Level", 40.0390625f }, { "rev_pd2Level2", 40.0390625f },
        { "rev_pd2Phase", 0 }, { "rev_pd2Phase2", 0 },
        { "rev_cpdTime", 280 }, { "rev_cpdTime2", 263 }, { "rev_cpdLevel", 28.02734375f }, { "rev_cpdLevel2", 28.02734375f },
        { "rev_cpdPhase", 0 }, { "rev_cpdPhase2", 0 },
        { "rev_er1Time", 140 }, { "rev_er1Time2", 153 }, { "rev_er1Level", 37.40234375f }, { "rev_er1Level2", 33.984375f },
        { "rev_er1Phase", 0 }, { "rev_er1Phase2", 0 },
        { "rev_er2Time", 245 }, { "rev_er2Time2", 230 }, { "rev_er2Level", 32.32421875f }, { "rev_er2Level2", 32.32421875f },
        { "rev_er2Phase", 0 }, { "rev_er2Phase2", 0 },
        { "rev_er2ndTime", 364 }, { "rev_er2ndTime2", 386 }, { "rev_er2ndLevel", 27.24609375f }, { "rev_er2ndLevel2", 27.24609375f },
        { "rev_er2ndPhase", 0 }, { "rev_er2ndPhase2", 0 },
        { "rev_erCrTime", 189 }, { "rev_erCrTime2", 200 }, { "rev_erCrLevel", 22.0703125f }, { "rev_erCrLevel2", 22.0703125f },
        { "rev_erCrPhase", 0 }, { "rev_erCrPhase2", 0 },
        { "rev_presCtl", 250 }, { "rev_rotHigh", 190 }, { "rev_rbFreqB", 34 }, { "rev_bassGain", -1 }, { "rev_spreadB", 14 },
        { "rev_sizeB", 11 },
    }, nullptr);

    // P036 Drum booth ambience rich metallic for drums
    addPresetRecord(bank, "Drum booth ambience ", 2, 0, 0, 4, 3, {
        { "pre_excLvl1", 35.15625f }, { "pre_excBassB1", 34 }, { "pre_excBassG1", 0 }, { "pre_excTrebB1", 56 }, { "pre_excTrebG1", 2.5f },
        { "pre_excLvl2", 35.15625f }, { "pre_excBassB2", 34 }, { "pre_excBassG2", 0 }, { "pre_excTrebB2", 56 }, { "pre_excTrebG2", 2.5f },
        { "post_seqBassB1", 30 }, { "post_seqBassG1", -3 }, { "post_seqTrebB1", 58 }, { "post_seqTrebG1", 3 }, { "post_seqPeqB1", 50 },
        { "post_seqPeqG1", 3 }, { "post_seqPeqQ1", 4 },
        { "post_seqBassB2", 30 }, { "post_seqBassG2", -3 }, { "post_seqTrebB2", 58 }, { "post_seqTrebG2", 3 }, { "post_seqPeqB2", 50 },
        { "post_seqPeqG2", 3 }, { "post_seqPeqQ2", 4 },
        { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 100 }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 100 }, { "revc_revPh2", 0 },
        { "rev_rtIdx", 10 },
        { "rev_pd1Time", 40 }, { "rev_pd1Time2", 42 }, { "rev_pd1Level", 90.0390625f }, { "rev_pd1Level2", 90.0390625f },
        { "rev_pd1Phase", 0 }, { "rev_pd1Phase2", 0 },
        { "rev_pd2Time", 160 }, { "rev_pd2Time2", 170 }, { "rev_pd2Level", 45.01953125f }, { "rev_pd2Level2", 45.01953125f },
        { "rev_pd2Phase", 0 }, { "rev_pd2Phase2", 0 },
        { "rev_cpdTime", 110 }, { "rev_cpdTime2", 103 }, { "rev_cpdLevel", 40.0390625f }, { "rev_cpdLevel2", 40.0390625f },
        { "rev_cpdPhase", 0 }, { "rev_cpdPhase2", 0 },
        { "rev_er1Time", 60 }, { "rev_er1Time2", 65 }, { "rev_er1Level", 52.83203125f }, { "rev_er1Level2", 48.046875f },
        { "rev_er1Phase", 0 }, { "rev_er1Phase2", 0 },
        { "rev_er2Time", 105 }, { "rev_er2Time2", 99 }, { "rev_er2Level", 45.60546875f }, { "rev_er2Level2", 45.60546875f },
        { "rev_er2Phase", 0 }, { "rev_er2Phase2", 0 },
        { "rev_er2ndTime", 156 }, { "rev_er2ndTime2", 165 }, { "rev_er2ndLevel", 38.37890625f }, { "rev_er2ndLevel2", 38.37890625f },
        { "rev_er2ndPhase", 0 }, { "rev_er2ndPhase2", 0 },
        { "rev_erCrTime", 81 }, { "rev_erCrTime2", 86 }, { "rev_erCrLevel", 31.15234375f }, { "rev_erCrLevel2", 31.15234375f },
        { "rev_erCrPhase", 0 }, { "rev_erCrPhase2", 0 },
        { "rev_presCtl", 256 }, { "rev_rotHigh", 245 }, { "rev_rbFreqB", 38 }, { "rev_bassGain", -2 }, { "rev_spreadB", 10 },
        { "rev_sizeB", 8 },
    }, nullptr);

    // P037 Drum booth ambience wooden wall for drums
    addPresetRecord(bank, "Drum booth ambience ", 2, 0, 0, 4, 3, {
        { "out_lvl1", 85 }, { "out_lvl2", 85 },
        { "pre_excLvl1", 19.921875f }, { "pre_excBassB1", 34 }, { "pre_excBassG1", 1 }, { "pre_excTrebB1", 52 }, { "pre_excTrebG1", 0 },
        { "pre_excLvl2", 19.921875f }, { "pre_excBassB2", 34 }, { "pre_excBassG2", 1 }, { "pre_excTrebB2", 52 }, { "pre_excTrebG2", 0 },
        { "post_seqBassB1", 26 }, { "post_seqBassG1", 1 }, { "post_seqTrebB1", 56 }, { "post_seqTrebG1", -2 }, { "post_seqPeqB1", 34 },
        { "post_seqPeqG1", 2 }, { "post_seqPeqQ1", 3 },
        { "post_seqBassB2", 26 }, { "post_seqBassG2", 1 }, { "post_seqTrebB2", 56 }, { "post_seqTrebG2", -2 }, { "post_seqPeqB2", 34 },
        { "post_seqPeqG2", 2 }, { "post_seqPeqQ2", 3 },
        { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 100 }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 100 }, { "revc_revPh2", 0 },
        { "rev_rtIdx", 8 },
        { "rev_pd1Time", 50 }, { "rev_pd1Time2", 53 }, { "rev_pd1Level", 90.0390625f }, { "rev_pd1Level2", 90.0390625f },
        { "rev_pd1Phase", 0 }, { "rev_pd1Phase2", 0 },
        { "rev_pd2Time", 304 }, { "rev_pd2Time2", 322 }, { "rev_pd2Level", 40.0390625f }, { "rev_pd2Level2", 40.0390625f },
        { "rev_pd2Phase", 0 }, { "rev_pd2Phase2", 0 },
        { "rev_cpdTime", 46 }, { "rev_cpdTime2", 44 }, { "rev_cpdLevel", 34.9609375f }, { "rev_cpdLevel2", 34.9609375f },
        { "rev_cpdPhase", 0 }, { "rev_cpdPhase2", 0 },
        { "rev_er1Time", 70 }, { "rev_er1Time2", 76 }, { "rev_er1Level", 48.4375f }, { "rev_er1Level2", 44.04296875f },
        { "rev_er1Phase", 0 }, { "rev_er1Phase2", 0 },
        { "rev_er2Time", 122 }, { "rev_er2Time2", 115 }, { "rev_er2Level", 41.796875f }, { "rev_er2Level2", 41.796875f },
        { "rev_er2Phase", 0 }, { "rev_er2Phase2", 0 },
        { "rev_er2ndTime", 182 }, { "rev_er2ndTime2", 193 }, { "rev_er2ndLevel", 35.15625f }, { "rev_er2ndLevel2", 35.15625f },
        { "rev_er2ndPhase", 0 }, { "rev_er2ndPhase2", 0 },
        { "rev_erCrTime", 94 }, { "rev_erCrTime2", 100 }, { "rev_erCrLevel", 28.61328125f }, { "rev_erCrLevel2", 28.61328125f },
        { "rev_erCrPhase", 0 }, { "rev_erCrPhase2", 0 },
        { "rev_presCtl", 230 }, { "rev_rotHigh", 150 }, { "rev_rbFreqB", 32 }, { "rev_bassGain", 1 }, { "rev_spreadB", 11 },
        { "rev_sizeB", 12 },
    }, nullptr);

    // P038 Studio ambience live & hard
    addPresetRecord(bank, "Studio ambience live", 2, 0, 0, 4, 3, {
        { "out_lvl1", 85 }, { "out_lvl2", 85 },
        { "pre_excLvl1", 30.078125f }, { "pre_excBassB1", 34 }, { "pre_excBassG1", 0 }, { "pre_excTrebB1", 54 }, { "pre_excTrebG1", 2 },
        { "pre_excLvl2", 30.078125f }, { "pre_excBassB2", 34 }, { "pre_excBassG2", 0 }, { "pre_excTrebB2", 54 }, { "pre_excTrebG2", 2 },
        { "post_seqBassB1", 30 }, { "post_seqBassG1", -2 }, { "post_seqTrebB1", 56 }, { "post_seqTrebG1", 2 }, { "post_seqPeqB1", 46 },
        { "post_seqPeqG1", 1.5f }, { "post_seqPeqQ1", 2 },
        { "post_seqBassB2", 30 }, { "post_seqBassG2", -2 }, { "post_seqTrebB2", 56 }, { "post_seqTrebG2", 2 }, { "post_seqPeqB2", 46 },
        { "post_seqPeqG2", 1.5f }, { "post_seqPeqQ2", 2 },
        { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 100 }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 100 }, { "revc_revPh2", 0 },
        { "rev_rtIdx", 14 },
        { "rev_pd1Time", 80 }, { "rev_pd1Time2", 85 }, { "rev_pd1Level", 90.0390625f }, { "rev_pd1Level2", 90.0390625f },
        { "rev_pd1Phase", 0 }, { "rev_pd1Phase2", 0 },
        { "rev_pd2Time", 340 }, { "rev_pd2Time2", 360 }, { "rev_pd2Level", 40.0390625f }, { "rev_pd2Level2", 40.0390625f },
        { "rev_pd2Phase", 0 }, { "rev_pd2Phase2", 0 },
        { "rev_cpdTime", 230 }, { "rev_cpdTime2", 216 }, { "rev_cpdLevel", 32.03125f }, { "rev_cpdLevel2", 32.03125f },
        { "rev_cpdPhase", 0 }, { "rev_cpdPhase2", 0 },
        { "rev_er1Time", 120 }, { "rev_er1Time2", 131 }, { "rev_er1Level", 50.5859375f }, { "rev_er1Level2", 45.99609375f },
        { "rev_er1Phase", 0 }, { "rev_er1Phase2", 0 },
        { "rev_er2Time", 210 }, { "rev_er2Time2", 197 }, { "rev_er2Level", 43.65234375f }, { "rev_er2Level2", 43.65234375f },
        { "rev_er2Phase", 0 }, { "rev_er2Phase2", 0 },
        { "rev_er2ndTime", 312 }, { "rev_er2ndTime2", 331 }, { "rev_er2ndLevel", 36.81640625f }, { "rev_er2ndLevel2", 36.81640625f },
        { "rev_er2ndPhase", 0 }, { "rev_er2ndPhase2", 0 },
        { "rev_erCrTime", 162 }, { "rev_erCrTime2", 172 }, { "rev_erCrLevel", 29.8828125f }, { "rev_erCrLevel2", 29.8828125f },
        { "rev_erCrPhase", 0 }, { "rev_erCrPhase2", 0 },
        { "rev_presCtl", 256 }, { "rev_rotHigh", 230 }, { "rev_rbFreqB", 36 }, { "rev_bassGain", -1 }, { "rev_spreadB", 16 },
        { "rev_sizeB", 18 },
    }, nullptr);

    // P039 Live under the sky stage ambience for drum
    addPresetRecord(bank, "Live under the sky s", 2, 0, 0, 4, 3, {
        { "out_lvl1", 85 }, { "out_lvl2", 85 },
        { "pre_excLvl1", 25 }, { "pre_excBassB1", 34 }, { "pre_excBassG1", 0 }, { "pre_excTrebB1", 54 }, { "pre_excTrebG1", 1.5f },
        { "pre_excLvl2", 25 }, { "pre_excBassB2", 34 }, { "pre_excBassG2", 0 }, { "pre_excTrebB2", 54 }, { "pre_excTrebG2", 1.5f },
        { "post_seqBassB1", 30 }, { "post_seqBassG1", -2 }, { "post_seqTrebB1", 56 }, { "post_seqTrebG1", 1 }, { "post_seqPeqB1", 40 },
        { "post_seqPeqG1", 0 }, { "post_seqPeqQ1", 2 },
        { "post_seqBassB2", 30 }, { "post_seqBassG2", -2 }, { "post_seqTrebB2", 56 }, { "post_seqTrebG2", 1 }, { "post_seqPeqB2", 40 },
        { "post_seqPeqG2", 0 }, { "post_seqPeqQ2", 2 },
        { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 100 }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 100 }, { "revc_revPh2", 0 },
        { "rev_rtIdx", 22 },
        { "rev_pd1Time", 100 }, { "rev_pd1Time2", 110 }, { "rev_pd1Level", 70.01953125f }, { "rev_pd1Level2", 70.01953125f },
        { "rev_pd1Phase", 0 }, { "rev_pd1Phase2", 0 },
        { "rev_pd2Time", 3600 }, { "rev_pd2Time2", 3750 }, { "rev_pd2Level", 34.9609375f }, { "rev_pd2Level2", 34.9609375f },
        { "rev_pd2Phase", 0 }, { "rev_pd2Phase2", 0 },
        { "rev_cpdTime", 2400 }, { "rev_cpdTime2", 2300 }, { "rev_cpdLevel", 20.01953125f }, { "rev_cpdLevel2", 20.01953125f },
        { "rev_cpdPhase", 0 }, { "rev_cpdPhase2", 0 },
        { "rev_er1Time", 140 }, { "rev_er1Time2", 160 }, { "rev_er1Level", 40.0390625f }, { "rev_er1Level2", 37.98828125f },
        { "rev_er1Phase", 0 }, { "rev_er1Phase2", 0 },
        { "rev_er2Time", 260 }, { "rev_er2Time2", 240 }, { "rev_er2Level", 29.98046875f }, { "rev_er2Level2", 29.98046875f },
        { "rev_er2Phase", 0 }, { "rev_er2Phase2", 0 },
        { "rev_er2ndTime", 380 }, { "rev_er2ndTime2", 400 }, { "rev_er2ndLevel", 20.01953125f }, { "rev_er2ndLevel2", 20.01953125f },
        { "rev_er2ndPhase", 0 }, { "rev_er2ndPhase2", 0 },
        { "rev_erCrTime", 600 }, { "rev_erCrTime2", 640 }, { "rev_erCrLevel", 15.0390625f }, { "rev_erCrLevel2", 15.0390625f },
        { "rev_erCrPhase", 0 }, { "rev_erCrPhase2", 0 },
        { "rev_presCtl", 256 }, { "rev_rotHigh", 200 }, { "rev_rbFreqB", 34 }, { "rev_bassGain", -2 }, { "rev_spreadB", 20 },
        { "rev_sizeB", 16 },
    }, nullptr);

    // P040 Colosseum for opera aria
    addPresetRecord(bank, "Colosseum for opera ", 2, 0, 0, 4, 3, {
        { "pre_excLvl1", 10.15625f }, { "pre_excBassB1", 34 }, { "pre_excBassG1", 0 }, { "pre_excTrebB1", 54 }, { "pre_excTrebG1", 0.5f },
        { "pre_excLvl2", 10.15625f }, { "pre_excBassB2", 34 }, { "pre_excBassG2", 0 }, { "pre_excTrebB2", 54 }, { "pre_excTrebG2", 0.5f },
        { "post_seqBassB1", 26 }, { "post_seqBassG1", -1.5f }, { "post_seqTrebB1", 58 }, { "post_seqTrebG1", 1 }, { "post_seqPeqB1", 40 },
        { "post_seqPeqG1", 0 }, { "post_seqPeqQ1", 2 },
        { "post_seqBassB2", 26 }, { "post_seqBassG2", -1.5f }, { "post_seqTrebB2", 58 }, { "post_seqTrebG2", 1 }, { "post_seqPeqB2", 40 },
        { "post_seqPeqG2", 0 }, { "post_seqPeqQ2", 2 },
        { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 90.0390625f }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 90.0390625f }, { "revc_revPh2", 0 },
        { "rev_rtIdx", 80 },
        { "rev_pd1Time", 1400 }, { "rev_pd1Time2", 1484 }, { "rev_pd1Level", 84.9609375f }, { "rev_pd1Level2", 84.9609375f },
        { "rev_pd1Phase", 0 }, { "rev_pd1Phase2", 0 },
        { "rev_pd2Time", 3000 }, { "rev_pd2Time2", 3180 }, { "rev_pd2Level", 45.01953125f }, { "rev_pd2Level2", 45.01953125f },
        { "rev_pd2Phase", 0 }, { "rev_pd2Phase2", 0 },
        { "rev_cpdTime", 2200 }, { "rev_cpdTime2", 2068 }, { "rev_cpdLevel", 34.9609375f }, { "rev_cpdLevel2", 34.9609375f },
        { "rev_cpdPhase", 0 }, { "rev_cpdPhase2", 0 },
        { "rev_er1Time", 800 }, { "rev_er1Time2", 872 }, { "rev_er1Level", 33.0078125f }, { "rev_er1Level2", 29.98046875f },
        { "rev_er1Phase", 0 }, { "rev_er1Phase2", 0 },
        { "rev_er2Time", 1400 }, { "rev_er2Time2", 1316 }, { "rev_er2Level", 28.515625f }, { "rev_er2Level2", 28.515625f },
        { "rev_er2Phase", 0 }, { "rev_er2Phase2", 0 },
        { "rev_er2ndTime", 2080 }, { "rev_er2ndTime2", 2205 }, { "rev_er2ndLevel", 24.0234375f }, { "rev_er2ndLevel2", 24.0234375f },
        { "rev_er2ndPhase", 0 }, { "rev_er2ndPhase2", 0 },
        { "rev_erCrTime", 1080 }, { "rev_erCrTime2", 1145 }, { "rev_erCrLevel", 19.53125f }, { "rev_erCrLevel2", 19.53125f },
        { "rev_erCrPhase", 0 }, { "rev_erCrPhase2", 0 },
        { "rev_presCtl", 210 }, { "rev_rotHigh", 160 }, { "rev_rbFreqB", 30 }, { "rev_bassGain", 0.5f }, { "rev_spreadB", 25 },
        { "rev_sizeB", 25 },
    }, nullptr);

    // P041 Wire frame for electric drum
    addPresetRecord(bank, "Wire frame for elect", 2, 0, 0, 4, 3, {
        { "pre_excLvl1", 39.84375f }, { "pre_excBassB1", 34 }, { "pre_excBassG1", 0 }, { "pre_excTrebB1", 58 }, { "pre_excTrebG1", 2 },
        { "pre_excLvl2", 39.84375f }, { "pre_excBassB2", 34 }, { "pre_excBassG2", 0 }, { "pre_excTrebB2", 58 }, { "pre_excTrebG2", 2 },
        { "post_seqBassB1", 32 }, { "post_seqBassG1", -4 }, { "post_seqTrebB1", 60 }, { "post_seqTrebG1", 2 }, { "post_seqPeqB1", 54 },
        { "post_seqPeqG1", 4 }, { "post_seqPeqQ1", 5 },
        { "post_seqBassB2", 32 }, { "post_seqBassG2", -4 }, { "post_seqTrebB2", 60 }, { "post_seqTrebG2", 2 }, { "post_seqPeqB2", 54 },
        { "post_seqPeqG2", 4 }, { "post_seqPeqQ2", 5 },
        { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 100 }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 100 }, { "revc_revPh2", 0 },
        { "rev_rtIdx", 4 },
        { "rev_pd1Time", 30 }, { "rev_pd1Time2", 37 }, { "rev_pd1Level", 90.0390625f }, { "rev_pd1Level2", 90.0390625f },
        { "rev_pd1Phase", 0 }, { "rev_pd1Phase2", 0 },
        { "rev_pd2Time", 240 }, { "rev_pd2Time2", 240 }, { "rev_pd2Level", 40.0390625f }, { "rev_pd2Level2", 40.0390625f },
        { "rev_pd2Phase", 0 }, { "rev_pd2Phase2", 0 },
        { "rev_cpdTime", 60 }, { "rev_cpdTime2", 60 }, { "rev_cpdLevel", 29.98046875f }, { "rev_cpdLevel2", 29.98046875f },
        { "rev_cpdPhase", 0 }, { "rev_cpdPhase2", 0 },
        { "rev_er1Time", 97 }, { "rev_er1Time2", 97 }, { "rev_er1Level", 45.01953125f }, { "rev_er1Level2", 45.01953125f },
        { "rev_er1Phase", 0 }, { "rev_er1Phase2", 0 },
        { "rev_er2Time", 194 }, { "rev_er2Time2", 194 }, { "rev_er2Level", 40.0390625f }, { "rev_er2Level2", 40.0390625f },
        { "rev_er2Phase", 0 }, { "rev_er2Phase2", 0 },
        { "rev_er2ndTime", 291 }, { "rev_er2ndTime2", 291 }, { "rev_er2ndLevel", 34.9609375f }, { "rev_er2ndLevel2", 34.9609375f },
        { "rev_er2ndPhase", 0 }, { "rev_er2ndPhase2", 0 },
        { "rev_erCrTime", 146 }, { "rev_erCrTime2", 146 }, { "rev_erCrLevel", 29.98046875f }, { "rev_erCrLevel2", 29.98046875f },
        { "rev_erCrPhase", 0 }, { "rev_erCrPhase2", 0 },
        { "rev_presCtl", 256 }, { "rev_rotHigh", 256 }, { "rev_rbFreqB", 40 }, { "rev_bassGain", -3 }, { "rev_spreadB", 6 },
        { "rev_sizeB", 24 },
    }, nullptr);

    // P042 Small dead room for electric sound
    addPresetRecord(bank, "?mall dead room for ", 2, 0, 0, 0, 0, {
        { "out_lvl1", 95 }, { "out_lvl2", 95 },
        { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 100 }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 100 }, { "revc_revPh2", 0 },
        { "rev_rtIdx", 6 },
        { "rev_pd1Time", 20 }, { "rev_pd1Time2", 21 }, { "rev_pd1Level", 90.0390625f }, { "rev_pd1Level2", 90.0390625f },
        { "rev_pd1Phase", 0 }, { "rev_pd1Phase2", 0 },
        { "rev_pd2Time", 75 }, { "rev_pd2Time2", 78 }, { "rev_pd2Level", 20.01953125f }, { "rev_pd2Level2", 20.01953125f },
        { "rev_pd2Phase", 0 }, { "rev_pd2Phase2", 0 },
        { "rev_cpdTime", 96 }, { "rev_cpdTime2", 90 }, { "rev_cpdLevel", 15.0390625f }, { "rev_cpdLevel2", 15.0390625f },
        { "rev_cpdPhase", 0 }, { "rev_cpdPhase2", 0 },
        { "rev_er1Time", 40 }, { "rev_er1Time2", 44 }, { "rev_er1Level", 21.97265625f }, { "rev_er1Level2", 20.01953125f },
        { "rev_er1Phase", 0 }, { "rev_er1Phase2", 0 },
        { "rev_er2Time", 70 }, { "rev_er2Time2", 66 }, { "rev_er2Level", 19.04296875f }, { "rev_er2Level2", 19.04296875f },
        { "rev_er2Phase", 0 }, { "rev_er2Phase2", 0 },
        { "rev_er2ndTime", 104 }, { "rev_er2ndTime2", 110 }, { "rev_er2ndLevel", 16.015625f }, { "rev_er2ndLevel2", 16.015625f },
        { "rev_er2ndPhase", 0 }, { "rev_er2ndPhase2", 0 },
        { "rev_erCrTime", 54 }, { "rev_erCrTime2", 57 }, { "rev_erCrLevel", 12.98828125f }, { "rev_erCrLevel2", 12.98828125f },
        { "rev_erCrPhase", 0 }, { "rev_erCrPhase2", 0 },
        { "rev_presCtl", 180 }, { "rev_rotHigh", 90 }, { "rev_rbFreqB", 32 }, { "rev_bassGain", -2 }, { "rev_spreadB", 10 },
        { "rev_sizeB", 7 },
    }, nullptr);

    // P043 Narration booth
    addPresetRecord(bank, "Narration booth", 2, 0, 0, 0, 3, {
        { "post_seqBassB1", 32 }, { "post_seqBassG1", -4 }, { "post_seqTrebB1", 58 }, { "post_seqTrebG1", -2 }, { "post_seqPeqB1", 44 },
        { "post_seqPeqG1", -1 }, { "post_seqPeqQ1", 2 },
        { "post_seqBassB2", 32 }, { "post_seqBassG2", -4 }, { "post_seqTrebB2", 58 }, { "post_seqTrebG2", -2 }, { "post_seqPeqB2", 44 },
        { "post_seqPeqG2", -1 }, { "post_seqPeqQ2", 2 },
        { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 90.0390625f }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 90.0390625f }, { "revc_revPh2", 0 },
        { "rev_rtIdx", 3 },
        { "rev_pd1Time", 16 }, { "rev_pd1Time2", 17 }, { "rev_pd1Level", 84.9609375f }, { "rev_pd1Level2", 84.9609375f },
        { "rev_pd1Phase", 0 }, { "rev_pd1Phase2", 0 },
        { "rev_pd2Time", 51 }, { "rev_pd2Time2", 54 }, { "rev_pd2Level", 15.0390625f }, { "rev_pd2Level2", 15.0390625f },
        { "rev_pd2Phase", 0 }, { "rev_pd2Phase2", 0 },
        { "rev_cpdTime", 49 }, { "rev_cpdTime2", 45 }, { "rev_cpdLevel", 9.9609375f }, { "rev_cpdLevel2", 9.9609375f },
        { "rev_cpdPhase", 0 }, { "rev_cpdPhase2", 0 },
        { "rev_er1Time", 30 }, { "rev_er1Time2", 33 }, { "rev_er1Level", 19.82421875f }, { "rev_er1Level2", 17.96875f },
        { "rev_er1Phase", 0 }, { "rev_er1Phase2", 0 },
        { "rev_er2Time", 52 }, { "rev_er2Time2", 49 }, { "rev_er2Level", 17.08984375f }, { "rev_er2Level2", 17.08984375f },
        { "rev_er2Phase", 0 }, { "rev_er2Phase2", 0 },
        { "rev_er2ndTime", 78 }, { "rev_er2ndTime2", 83 }, { "rev_er2ndLevel", 14.35546875f }, { "rev_er2ndLevel2", 14.35546875f },
        { "rev_er2ndPhase", 0 }, { "rev_er2ndPhase2", 0 },
        { "rev_erCrTime", 40 }, { "rev_erCrTime2", 43 }, { "rev_erCrLevel", 11.71875f }, { "rev_erCrLevel2", 11.71875f },
        { "rev_erCrPhase", 0 }, { "rev_erCrPhase2", 0 },
        { "rev_presCtl", 200 }, { "rev_rotHigh", 110 }, { "rev_rbFreqB", 34 }, { "rev_bassGain", -3 }, { "rev_spreadB", 12 },
        { "rev_sizeB", 6 },
    }, nullptr);

    // P044 Hard guitar in small room
    addPresetRecord(bank, "Hard guitar in ?mall", 2, 0, 0, 4, 3, {
        { "in_lvl1", 80 }, { "in_lvl2", 80 }, { "in_pan1", 50 }, { "in_pan2", 50 },
        { "pre_excLvl1", 30.078125f }, { "pre_excBassB1", 34 }, { "pre_excBassG1", 0 }, { "pre_excTrebB1", 52 }, { "pre_excTrebG1", 2 },
        { "pre_excLvl2", 30.078125f }, { "pre_excBassB2", 34 }, { "pre_excBassG2", 0 }, { "pre_excTrebB2", 52 }, { "pre_excTrebG2", 2 },
        { "post_seqBassB1", 30 }, { "post_seqBassG1", -2.5f }, { "post_seqTrebB1", 54 }, { "post_seqTrebG1", 1 }, { "post_seqPeqB1", 44 },
        { "post_seqPeqG1", 2 }, { "post_seqPeqQ1", 3 },
        { "post_seqBassB2", 30 }, { "post_seqBassG2", -2.5f }, { "post_seqTrebB2", 54 }, { "post_seqTrebG2", 1 }, { "post_seqPeqB2", 44 },
        { "post_seqPeqG2", 2 }, { "post_seqPeqQ2", 3 },
        { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 100 }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 100 }, { "revc_revPh2", 0 },
        { "rev_rtIdx", 9 },
        { "rev_pd1Time", 50 }, { "rev_pd1Time2", 53 }, { "rev_pd1Level", 90.0390625f }, { "rev_pd1Level2", 90.0390625f },
        { "rev_pd1Phase", 0 }, { "rev_pd1Phase2", 0 },
        { "rev_pd2Time", 205 }, { "rev_pd2Time2", 217 }, { "rev_pd2Level", 40.0390625f }, { "rev_pd2Level2", 40.0390625f },
        { "rev_pd2Phase", 0 }, { "rev_pd2Phase2", 0 },
        { "rev_cpdTime", 90 }, { "rev_cpdTime2", 85 }, { "rev_cpdLevel", 32.03125f }, { "rev_cpdLevel2", 32.03125f },
        { "rev_cpdPhase", 0 }, { "rev_cpdPhase2", 0 },
        { "rev_er1Time", 80 }, { "rev_er1Time2", 87 }, { "rev_er1Level", 48.4375f }, { "rev_er1Level2", 44.04296875f },
        { "rev_er1Phase", 0 }, { "rev_er1Phase2", 0 },
        { "rev_er2Time", 140 }, { "rev_er2Time2", 132 }, { "rev_er2Level", 41.796875f }, { "rev_er2Level2", 41.796875f },
        { "rev_er2Phase", 0 }, { "rev_er2Phase2", 0 },
        { "rev_er2ndTime", 208 }, { "rev_er2ndTime2", 220 }, { "rev_er2ndLevel", 35.15625f }, { "rev_er2ndLevel2", 35.15625f },
        { "rev_er2ndPhase", 0 }, { "rev_er2ndPhase2", 0 },
        { "rev_erCrTime", 108 }, { "rev_erCrTime2", 114 }, { "rev_erCrLevel", 28.61328125f }, { "rev_erCrLevel2", 28.61328125f },
        { "rev_erCrPhase", 0 }, { "rev_erCrPhase2", 0 },
        { "rev_presCtl", 256 }, { "rev_rotHigh", 220 }, { "rev_rbFreqB", 36 }, { "rev_bassGain", -1.5f }, { "rev_spreadB", 11 },
        { "rev_sizeB", 12 },
    }, nullptr);

    // P045 Nemo's submarine
    addPresetRecord(bank, "Nemo'? submarine", 2, 0, 0, 6, 3, {
        { "out_lvl1", 85 }, { "out_lvl2", 85 },
        { "pre_gteAttack", 1 }, { "pre_gteRelease", 250 }, { "pre_gteThresh", 8.0078125f }, { "pre_gteTrig", 2 },
        { "pre_gteHyst", 4.00390625f }, { "pre_gtePd1", 0 }, { "pre_gtePd2", 0 }, { "pre_gteFloor", 0 },
        { "post_seqBassB1", 24 }, { "post_seqBassG1", 2 }, { "post_seqTrebB1", 54 }, { "post_seqTrebG1", -6 }, { "post_seqPeqB1", 36 },
        { "post_seqPeqG1", 4 }, { "post_seqPeqQ1", 4 },
        { "post_seqBassB2", 24 }, { "post_seqBassG2", 2 }, { "post_seqTrebB2", 54 }, { "post_seqTrebG2", -6 }, { "post_seqPeqB2", 36 },
        { "post_seqPeqG2", 4 }, { "post_seqPeqQ2", 4 },
        { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 100 }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 100 }, { "revc_revPh2", 0 },
        { "rev_rtIdx", 45 },
        { "rev_pd1Time", 120 }, { "rev_pd1Time2", 135 }, { "rev_pd1Level", 90.0390625f }, { "rev_pd1Level2", 90.0390625f },
        { "rev_pd1Phase", 0 }, { "rev_pd1Phase2", 0 },
        { "rev_pd2Time", 600 }, { "rev_pd2Time2", 640 }, { "rev_pd2Level", 45.01953125f }, { "rev_pd2Level2", 45.01953125f },
        { "rev_pd2Phase", 0 }, { "rev_pd2Phase2", 0 },
        { "rev_cpdTime", 380 }, { "rev_cpdTime2", 360 }, { "rev_cpdLevel", 40.0390625f }, { "rev_cpdLevel2", 40.0390625f },
        { "rev_cpdPhase", 0 }, { "rev_cpdPhase2", 0 },
        { "rev_er1Time", 233 }, { "rev_er1Time2", 233 }, { "rev_er1Level", 40.0390625f }, { "rev_er1Level2", 40.0390625f },
        { "rev_er1Phase", 0 }, { "rev_er1Phase2", 0 },
        { "rev_er2Time", 466 }, { "rev_er2Time2", 466 }, { "rev_er2Level", 36.03515625f }, { "rev_er2Level2", 36.03515625f },
        { "rev_er2Phase", 0 }, { "rev_er2Phase2", 0 },
        { "rev_er2ndTime", 699 }, { "rev_er2ndTime2", 699 }, { "rev_er2ndLevel", 32.03125f }, { "rev_er2ndLevel2", 32.03125f },
        { "rev_er2ndPhase", 0 }, { "rev_er2ndPhase2", 0 },
        { "rev_erCrTime", 350 }, { "rev_erCrTime2", 350 }, { "rev_erCrLevel", 29.98046875f }, { "rev_erCrLevel2", 29.98046875f },
        { "rev_erCrPhase", 0 }, { "rev_erCrPhase2", 0 },
        { "rev_presCtl", 256 }, { "rev_rotHigh", 240 }, { "rev_rbFreqB", 28 }, { "rev_bassGain", 2 }, { "rev_spreadB", 8 },
        { "rev_sizeB", 18 },
    }, nullptr);

    // P046 Standard plate
    addPresetRecord(bank, "Standard plate", 3, 0, 0, 0, 0, {
        { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 100 }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 100 }, { "revc_revPh2", 0 },
        { "rev_rtIdx", 20 },
        { "rev_pd1Time", 400 }, { "rev_pd1Time2", 424 }, { "rev_pd1Level", 95.01953125f }, { "rev_pd1Level2", 95.01953125f },
        { "rev_pd1Phase", 0 }, { "rev_pd1Phase2", 0 },
        { "rev_pd2Time", 1080 }, { "rev_pd2Time2", 1145 }, { "rev_pd2Level", 34.9609375f }, { "rev_pd2Level2", 34.9609375f },
        { "rev_pd2Phase", 0 }, { "rev_pd2Phase2", 0 },
        { "rev_pd2ndTime", 1720 }, { "rev_pd2ndTime2", 1617 }, { "rev_pd2ndLevel", 20.01953125f }, { "rev_pd2ndLevel2", 20.01953125f },
        { "rev_pd2ndPhase", 0 }, { "rev_pd2ndPhase2", 0 },
        { "rev_cpdTime", 760 }, { "rev_cpdTime2", 714 }, { "rev_cpdLevel", 25 }, { "rev_cpdLevel2", 25 },
        { "rev_cpdPhase", 0 }, { "rev_cpdPhase2", 0 },
        { "rev_cpd2ndTime", 1380 }, { "rev_cpd2ndTime2", 1463 }, { "rev_cpd2ndLevel", 15.0390625f }, { "rev_cpd2ndLevel2", 15.0390625f },
        { "rev_cpd2ndPhase", 0 }, { "rev_cpd2ndPhase2", 0 },
        { "rev_er1Time", 500 }, { "rev_er1Time2", 545 }, { "rev_er1Level", 13.18359375f }, { "rev_er1Level2", 12.01171875f },
        { "rev_er1Phase", 0 }, { "rev_er1Phase2", 0 },
        { "rev_er2Time", 800 }, { "rev_er2Time2", 752 }, { "rev_er2Level", 12.01171875f }, { "rev_er2Level2", 12.01171875f },
        { "rev_er2Phase", 0 }, { "rev_er2Phase2", 0 },
        { "rev_er3Time", 1150 }, { "rev_er3Time2", 1219 }, { "rev_er3Level", 10.15625f }, { "rev_er3Level2", 10.15625f },
        { "rev_er3Phase", 0 }, { "rev_er3Phase2", 0 },
        { "rev_er2ndTime", 1550 }, { "rev_er2ndTime2", 1457 }, { "rev_er2ndLevel", 8.3984375f }, { "rev_er2ndLevel2", 8.3984375f },
        { "rev_er2ndPhase", 0 }, { "rev_er2ndPhase2", 0 },
        { "rev_erCrTime", 650 }, { "rev_erCrTime2", 689 }, { "rev_erCrLevel", 7.2265625f }, { "rev_erCrLevel2", 7.2265625f },
        { "rev_erCrPhase", 0 }, { "rev_erCrPhase2", 0 },
        { "rev_presCtl", 240 }, { "rev_rotHigh", 190 }, { "rev_spreadB", 20 }, { "rev_sizeB", 18 },
    }, nullptr);

    // P047 Large gold plate
    addPresetRecord(bank, "Large gol? plate", 3, 0, 0, 0, 3, {
        { "out_lvl1", 90 }, { "out_lvl2", 90 },
        { "post_seqBassB1", 30 }, { "post_seqBassG1", -1.5f }, { "post_seqTrebB1", 58 }, { "post_seqTrebG1", 2 }, { "post_seqPeqB1", 50 },
        { "post_seqPeqG1", 1 }, { "post_seqPeqQ1", 2 },
        { "post_seqBassB2", 30 }, { "post_seqBassG2", -1.5f }, { "post_seqTrebB2", 58 }, { "post_seqTrebG2", 2 }, { "post_seqPeqB2", 50 },
        { "post_seqPeqG2", 1 }, { "post_seqPeqQ2", 2 },
        { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 100 }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 100 }, { "revc_revPh2", 0 },
        { "rev_rtIdx", 32 },
        { "rev_pd1Time", 600 }, { "rev_pd1Time2", 636 }, { "rev_pd1Level", 95.01953125f }, { "rev_pd1Level2", 95.01953125f },
        { "rev_pd1Phase", 0 }, { "rev_pd1Phase2", 0 },
        { "rev_pd2Time", 1520 }, { "rev_pd2Time2", 1611 }, { "rev_pd2Level", 34.9609375f }, { "rev_pd2Level2", 34.9609375f },
        { "rev_pd2Phase", 0 }, { "rev_pd2Phase2", 0 },
        { "rev_pd2ndTime", 2380 }, { "rev_pd2ndTime2", 2237 }, { "rev_pd2ndLevel", 20.01953125f }, { "rev_pd2ndLevel2", 20.01953125f },
        { "rev_pd2ndPhase", 0 }, { "rev_pd2ndPhase2", 0 },
        { "rev_cpdTime", 1080 }, { "rev_cpdTime2", 1015 }, { "rev_cpdLevel", 25 }, { "rev_cpdLevel2", 25 },
        { "rev_cpdPhase", 0 }, { "rev_cpdPhase2", 0 },
        { "rev_cpd2ndTime", 1920 }, { "rev_cpd2ndTime2", 2035 }, { "rev_cpd2ndLevel", 15.0390625f }, { "rev_cpd2ndLevel2", 15.0390625f },
        { "rev_cpd2ndPhase", 0 }, { "rev_cpd2ndPhase2", 0 },
        { "rev_er1Time", 700 }, { "rev_er1Time2", 763 }, { "rev_er1Level", 13.18359375f }, { "rev_er1Level2", 12.01171875f },
        { "rev_er1Phase", 0 }, { "rev_er1Phase2", 0 },
        { "rev_er2Time", 1120 }, { "rev_er2Time2", 1053 }, { "rev_er2Level", 12.01171875f }, { "rev_er2Level2", 12.01171875f },
        { "rev_er2Phase", 0 }, { "rev_er2Phase2", 0 },
        { "rev_er3Time", 1610 }, { "rev_er3Time2", 1707 }, { "rev_er3Level", 10.15625f }, { "rev_er3Level2", 10.15625f },
        { "rev_er3Phase", 0 }, { "rev_er3Phase2", 0 },
        { "rev_er2ndTime", 2170 }, { "rev_er2ndTime2", 2040 }, { "rev_er2ndLevel", 8.3984375f }, { "rev_er2ndLevel2", 8.3984375f },
        { "rev_er2ndPhase", 0 }, { "rev_er2ndPhase2", 0 },
        { "rev_erCrTime", 910 }, { "rev_erCrTime2", 965 }, { "rev_erCrLevel", 7.2265625f }, { "rev_erCrLevel2", 7.2265625f },
        { "rev_erCrPhase", 0 }, { "rev_erCrPhase2", 0 },
        { "rev_presCtl", 250 }, { "rev_rotHigh", 205 }, { "rev_spreadB", 22 }, { "rev_sizeB", 23 },
    }, nullptr);

    // P048 Soundboard for sampling piano
    addPresetRecord(bank, "Soundboard for ?ampl", 3, 0, 0, 3, 0, {
        { "pre_seqBassB1", 28 }, { "pre_seqBassG1", -2 }, { "pre_seqTrebB1", 56 }, { "pre_seqTrebG1", 1.5f }, { "pre_seqPeqB1", 36 },
        { "pre_seqPeqG1", -1.5f }, { "pre_seqPeqQ1", 2 },
        { "pre_seqBassB2", 28 }, { "pre_seqBassG2", -2 }, { "pre_seqTrebB2", 56 }, { "pre_seqTrebG2", 1.5f }, { "pre_seqPeqB2", 36 },
        { "pre_seqPeqG2", -1.5f }, { "pre_seqPeqQ2", 2 },
        { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 100 }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 100 }, { "revc_revPh2", 0 },
        { "rev_rtIdx", 9 },
        { "rev_pd1Time", 80 }, { "rev_pd1Time2", 85 }, { "rev_pd1Level", 95.01953125f }, { "rev_pd1Level2", 95.01953125f },
        { "rev_pd1Phase", 0 }, { "rev_pd1Phase2", 0 },
        { "rev_pd2Time", 320 }, { "rev_pd2Time2", 339 }, { "rev_pd2Level", 34.9609375f }, { "rev_pd2Level2", 34.9609375f },
        { "rev_pd2Phase", 0 }, { "rev_pd2Phase2", 0 },
        { "rev_pd2ndTime", 1461 }, { "rev_pd2ndTime2", 1373 }, { "rev_pd2ndLevel", 20.01953125f }, { "rev_pd2ndLevel2", 20.01953125f },
        { "rev_pd2ndPhase", 0 }, { "rev_pd2ndPhase2", 0 },
        { "rev_cpdTime", 248 }, { "rev_cpdTime2", 233 }, { "rev_cpdLevel", 25 }, { "rev_cpdLevel2", 25 },
        { "rev_cpdPhase", 0 }, { "rev_cpdPhase2", 0 },
        { "rev_cpd2ndTime", 516 }, { "rev_cpd2ndTime2", 547 }, { "rev_cpd2ndLevel", 15.0390625f }, { "rev_cpd2ndLevel2", 15.0390625f },
        { "rev_cpd2ndPhase", 0 }, { "rev_cpd2ndPhase2", 0 },
        { "rev_er1Time", 200 }, { "rev_er1Time2", 218 }, { "rev_er1Level", 27.5390625f }, { "rev_er1Level2", 25 },
        { "rev_er1Phase", 0 }, { "rev_er1Phase2", 0 },
        { "rev_er2Time", 320 }, { "rev_er2Time2", 301 }, { "rev_er2Level", 25 }, { "rev_er2Level2", 25 },
        { "rev_er2Phase", 0 }, { "rev_er2Phase2", 0 },
        { "rev_er3Time", 460 }, { "rev_er3Time2", 488 }, { "rev_er3Level", 21.2890625f }, { "rev_er3Level2", 21.2890625f },
        { "rev_er3Phase", 0 }, { "rev_er3Phase2", 0 },
        { "rev_er2ndTime", 620 }, { "rev_er2ndTime2", 583 }, { "rev_er2ndLevel", 17.48046875f }, { "rev_er2ndLevel2", 17.48046875f },
        { "rev_er2ndPhase", 0 }, { "rev_er2ndPhase2", 0 },
        { "rev_erCrTime", 260 }, { "rev_erCrTime2", 276 }, { "rev_erCrLevel", 15.0390625f }, { "rev_erCrLevel2", 15.0390625f },
        { "rev_erCrPhase", 0 }, { "rev_erCrPhase2", 0 },
        { "rev_presCtl", 230 }, { "rev_rotHigh", 170 }, { "rev_spreadB", 18 }, { "rev_sizeB", 19 },
    }, nullptr);

    // P049 Perc gold plate (tight)
    addPresetRecord(bank, "Per? gol? plate (tig", 3, 0, 0, 4, 3, {
        { "pre_excLvl1", 25 }, { "pre_excBassB1", 34 }, { "pre_excBassG1", 0 }, { "pre_excTrebB1", 56 }, { "pre_excTrebG1", 1.5f },
        { "pre_excLvl2", 25 }, { "pre_excBassB2", 34 }, { "pre_excBassG2", 0 }, { "pre_excTrebB2", 56 }, { "pre_excTrebG2", 1.5f },
        { "post_seqBassB1", 32 }, { "post_seqBassG1", -3 }, { "post_seqTrebB1", 58 }, { "post_seqTrebG1", 2 }, { "post_seqPeqB1", 48 },
        { "post_seqPeqG1", 1 }, { "post_seqPeqQ1", 2 },
        { "post_seqBassB2", 32 }, { "post_seqBassG2", -3 }, { "post_seqTrebB2", 58 }, { "post_seqTrebG2", 2 }, { "post_seqPeqB2", 48 },
        { "post_seqPeqG2", 1 }, { "post_seqPeqQ2", 2 },
        { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 100 }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 100 }, { "revc_revPh2", 0 },
        { "rev_rtIdx", 5 },
        { "rev_pd1Time", 100 }, { "rev_pd1Time2", 106 }, { "rev_pd1Level", 95.01953125f }, { "rev_pd1Level2", 95.01953125f },
        { "rev_pd1Phase", 0 }, { "rev_pd1Phase2", 0 },
        { "rev_pd2Time", 420 }, { "rev_pd2Time2", 445 }, { "rev_pd2Level", 34.9609375f }, { "rev_pd2Level2", 34.9609375f },
        { "rev_pd2Phase", 0 }, { "rev_pd2Phase2", 0 },
        { "rev_pd2ndTime", 788 }, { "rev_pd2ndTime2", 741 }, { "rev_pd2ndLevel", 20.01953125f }, { "rev_pd2ndLevel2", 20.01953125f },
        { "rev_pd2ndPhase", 0 }, { "rev_pd2ndPhase2", 0 },
        { "rev_cpdTime", 140 }, { "rev_cpdTime2", 132 }, { "rev_cpdLevel", 25 }, { "rev_cpdLevel2", 25 },
        { "rev_cpdPhase", 0 }, { "rev_cpdPhase2", 0 },
        { "rev_cpd2ndTime", 1254 }, { "rev_cpd2ndTime2", 1329 }, { "rev_cpd2ndLevel", 15.0390625f }, { "rev_cpd2ndLevel2", 15.0390625f },
        { "rev_cpd2ndPhase", 0 }, { "rev_cpd2ndPhase2", 0 },
        { "rev_er1Time", 160 }, { "rev_er1Time2", 174 }, { "rev_er1Level", 16.50390625f }, { "rev_er1Level2", 15.0390625f },
        { "rev_er1Phase", 0 }, { "rev_er1Phase2", 0 },
        { "rev_er2Time", 256 }, { "rev_er2Time2", 241 }, { "rev_er2Level", 15.0390625f }, { "rev_er2Level2", 15.0390625f },
        { "rev_er2Phase", 0 }, { "rev_er2Phase2", 0 },
        { "rev_er3Time", 368 }, { "rev_er3Time2", 390 }, { "rev_er3Level", 12.79296875f }, { "rev_er3Level2", 12.79296875f },
        { "rev_er3Phase", 0 }, { "rev_er3Phase2", 0 },
        { "rev_er2ndTime", 496 }, { "rev_er2ndTime2", 466 }, { "rev_er2ndLevel", 10.546875f }, { "rev_er2ndLevel2", 10.546875f },
        { "rev_er2ndPhase", 0 }, { "rev_er2ndPhase2", 0 },
        { "rev_erCrTime", 208 }, { "rev_erCrTime2", 220 }, { "rev_erCrLevel", 8.984375f }, { "rev_erCrLevel2", 8.984375f },
        { "rev_erCrPhase", 0 }, { "rev_erCrPhase2", 0 },
        { "rev_presCtl", 256 }, { "rev_rotHigh", 215 }, { "rev_spreadB", 16 }, { "rev_sizeB", 17 },
    }, nullptr);

    // P050 Stone wall around you for snare
    addPresetRecord(bank, "Stone wall aroun? yo", 3, 0, 0, 3, 3, {
        { "pre_seqBassB1", 28 }, { "pre_seqBassG1", -3 }, { "pre_seqTrebB1", 54 }, { "pre_seqTrebG1", 1 }, { "pre_seqPeqB1", 46 },
        { "pre_seqPeqG1", 2 }, { "pre_seqPeqQ1", 3 },
        { "pre_seqBassB2", 28 }, { "pre_seqBassG2", -3 }, { "pre_seqTrebB2", 54 }, { "pre_seqTrebG2", 1 }, { "pre_seqPeqB2", 46 },
        { "pre_seqPeqG2", 2 }, { "pre_seqPeqQ2", 3 },
        { "post_seqBassB1", 30 }, { "post_seqBassG1", -2 }, { "post_seqTrebB1", 58 }, { "post_seqTrebG1", 1 }, { "post_seqPeqB1", 40 },
        { "post_seqPeqG1", 0 }, { "post_seqPeqQ1", 2 },
        { "post_seqBassB2", 30 }, { "post_seqBassG2", -2 }, { "post_seqTrebB2", 58 }, { "post_seqTrebG2", 1 }, { "post_seqPeqB2", 40 },
        { "post_seqPeqG2", 0 }, { "post_seqPeqQ2", 2 },
        { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 100 }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 100 }, { "revc_revPh2", 0 },
        { "rev_rtIdx", 16 },
        { "rev_pd1Time", 200 }, { "rev_pd1Time2", 212 }, { "rev_pd1Level", 95.01953125f }, { "rev_pd1Level2", 95.01953125f },
        { "rev_pd1Phase", 0 }, { "rev_pd1Phase2", 0 },
        { "rev_pd2Time", 640 }, { "rev_pd2Time2", 678 }, { "rev_pd2Level", 34.9609375f }, { "rev_pd2Level2", 34.9609375f },
        { "rev_pd2Phase", 0 }, { "rev_pd2Phase2", 0 },
        { "rev_pd2ndTime", 1060 }, { "rev_pd2ndTime2", 996 }, { "rev_pd2ndLevel", 20.01953125f }, { "rev_pd2ndLevel2", 20.01953125f },
        { "rev_pd2ndPhase", 0 }, { "rev_pd2ndPhase2", 0 },
        { "rev_cpdTime", 440 }, { "rev_cpdTime2", 414 }, { "rev_cpdLevel", 25 }, { "rev_cpdLevel2", 25 },
        { "rev_cpdPhase", 0 }, { "rev_cpdPhase2", 0 },
        { "rev_cpd2ndTime", 840 }, { "rev_cpd2ndTime2", 890 }, { "rev_cpd2ndLevel", 15.0390625f }, { "rev_cpd2ndLevel2", 15.0390625f },
        { "rev_cpd2ndPhase", 0 }, { "rev_cpd2ndPhase2", 0 },
        { "rev_er1Time", 260 }, { "rev_er1Time2", 283 }, { "rev_er1Level", 38.4765625f }, { "rev_er1Level2", 34.9609375f },
        { "rev_er1Phase", 0 }, { "rev_er1Phase2", 0 },
        { "rev_er2Time", 416 }, { "rev_er2Time2", 391 }, { "rev_er2Level", 34.9609375f }, { "rev_er2Level2", 34.9609375f },
        { "rev_er2Phase", 0 }, { "rev_er2Phase2", 0 },
        { "rev_er3Time", 598 }, { "rev_er3Time2", 634 }, { "rev_er3Level", 29.78515625f }, { "rev_er3Level2", 29.78515625f },
        { "rev_er3Phase", 0 }, { "rev_er3Phase2", 0 },
        { "rev_er2ndTime", 806 }, { "rev_er2ndTime2", 758 }, { "rev_er2ndLevel", 24.51171875f }, { "rev_er2ndLevel2", 24.51171875f },
        { "rev_er2ndPhase", 0 }, { "rev_er2ndPhase2", 0 },
        { "rev_erCrTime", 338 }, { "rev_erCrTime2", 358 }, { "rev_erCrLevel", 20.99609375f }, { "rev_erCrLevel2", 20.99609375f },
        { "rev_erCrPhase", 0 }, { "rev_erCrPhase2", 0 },
        { "rev_presCtl", 256 }, { "rev_rotHigh", 225 }, { "rev_spreadB", 24 }, { "rev_sizeB", 14 },
    }, nullptr);

    // P051 Electric piano(FM Osc.) standard setting
    addPresetRecord(bank, "Electri? piano(?M Os", 3, 0, 0, 3, 1, {
        { "pre_seqBassB1", 28 }, { "pre_seqBassG1", -2 }, { "pre_seqTrebB1", 56 }, { "pre_seqTrebG1", 1 }, { "pre_seqPeqB1", 42 },
        { "pre_seqPeqG1", -1 }, { "pre_seqPeqQ1", 2 },
        { "pre_seqBassB2", 28 }, { "pre_seqBassG2", -2 }, { "pre_seqTrebB2", 56 }, { "pre_seqTrebG2", 1 }, { "pre_seqPeqB2", 42 },
        { "pre_seqPeqG2", -1 }, { "pre_seqPeqQ2", 2 },
        { "post_phsRate", 0.35f }, { "post_phsDepth", 45.01953125f }, { "post_phsDepthMax", 79.98046875f },
        { "post_phsReso1", 25 }, { "post_phsReso2", 25 }, { "post_phsResoPh1", 0 }, { "post_phsResoPh2", 0 },
        { "post_phsDir1", 79.98046875f }, { "post_phsDir2", 79.98046875f }, { "post_phsDirPh1", 0 }, { "post_phsDirPh2", 0 },
        { "post_phsEff1", 45.01953125f }, { "post_phsEff2", 45.01953125f }, { "post_phsEffPh1", 0 }, { "post_phsEffPh2", 0 },
        { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 100 }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 100 }, { "revc_revPh2", 0 },
        { "rev_rtIdx", 18 },
        { "rev_pd1Time", 500 }, { "rev_pd1Time2", 530 }, { "rev_pd1Level", 95.01953125f }, { "rev_pd1Level2", 95.01953125f },
        { "rev_pd1Phase", 0 }, { "rev_pd1Phase2", 0 },
        { "rev_pd2Time", 1300 }, { "rev_pd2Time2", 1378 }, { "rev_pd2Level", 34.9609375f }, { "rev_pd2Level2", 34.9609375f },
        { "rev_pd2Phase", 0 }, { "rev_pd2Phase2", 0 },
        { "rev_pd2ndTime", 2050 }, { "rev_pd2ndTime2", 1927 }, { "rev_pd2ndLevel", 20.01953125f }, { "rev_pd2ndLevel2", 20.01953125f },
        { "rev_pd2ndPhase", 0 }, { "rev_pd2ndPhase2", 0 },
        { "rev_cpdTime", 920 }, { "rev_cpdTime2", 865 }, { "rev_cpdLevel", 25 }, { "rev_cpdLevel2", 25 },
        { "rev_cpdPhase", 0 }, { "rev_cpdPhase2", 0 },
        { "rev_cpd2ndTime", 1650 }, { "rev_cpd2ndTime2", 1749 }, { "rev_cpd2ndLevel", 15.0390625f }, { "rev_cpd2ndLevel2", 15.0390625f },
        { "rev_cpd2ndPhase", 0 }, { "rev_cpd2ndPhase2", 0 },
        { "rev_er1Time", 600 }, { "rev_er1Time2", 654 }, { "rev_er1Level", 13.18359375f }, { "rev_er1Level2", 12.01171875f },
        { "rev_er1Phase", 0 }, { "rev_er1Phase2", 0 },
        { "rev_er2Time", 960 }, { "rev_er2Time2", 902 }, { "rev_er2Level", 12.01171875f }, { "rev_er2Level2", 12.01171875f },
        { "rev_er2Phase", 0 }, { "rev_er2Phase2", 0 },
        { "rev_er3Time", 1380 }, { "rev_er3Time2", 1463 }, { "rev_er3Level", 10.15625f }, { "rev_er3Level2", 10.15625f },
        { "rev_er3Phase", 0 }, { "rev_er3Phase2", 0 },
        { "rev_er2ndTime", 1860 }, { "rev_er2ndTime2", 1748 }, { "rev_er2ndLevel", 8.3984375f }, { "rev_er2ndLevel2", 8.3984375f },
        { "rev_er2ndPhase", 0 }, { "rev_er2ndPhase2", 0 },
        { "rev_erCrTime", 780 }, { "rev_erCrTime2", 827 }, { "rev_erCrLevel", 7.2265625f }, { "rev_erCrLevel2", 7.2265625f },
        { "rev_erCrPhase", 0 }, { "rev_erCrPhase2", 0 },
        { "rev_presCtl", 240 }, { "rev_rotHigh", 185 }, { "rev_spreadB", 21 }, { "rev_sizeB", 18 },
    }, nullptr);

    // P052 Quena plate
    addPresetRecord(bank, "Quena plate", 3, 0, 0, 0, 1, {
        { "post_phsRate", 0.2f }, { "post_phsDepth", 29.98046875f }, { "post_phsDepthMax", 70.01953125f },
        { "post_phsReso1", 20.01953125f }, { "post_phsReso2", 20.01953125f }, { "post_phsResoPh1", 0 }, { "post_phsResoPh2", 0 },
        { "post_phsDir1", 84.9609375f }, { "post_phsDir2", 84.9609375f }, { "post_phsDirPh1", 0 }, { "post_phsDirPh2", 0 },
        { "post_phsEff1", 34.9609375f }, { "post_phsEff2", 34.9609375f }, { "post_phsEffPh1", 0 }, { "post_phsEffPh2", 0 },
        { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 100 }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 100 }, { "revc_revPh2", 0 },
        { "rev_rtIdx", 22 },
        { "rev_pd1Time", 700 }, { "rev_pd1Time2", 742 }, { "rev_pd1Level", 95.01953125f }, { "rev_pd1Level2", 95.01953125f },
        { "rev_pd1Phase", 0 }, { "rev_pd1Phase2", 0 },
        { "rev_pd2Time", 6125 }, { "rev_pd2Time2", 6491 }, { "rev_pd2Level", 34.9609375f }, { "rev_pd2Level2", 34.9609375f },
        { "rev_pd2Phase", 0 }, { "rev_pd2Phase2", 0 },
        { "rev_pd2ndTime", 2710 }, { "rev_pd2ndTime2", 2547 }, { "rev_pd2ndLevel", 20.01953125f }, { "rev_pd2ndLevel2", 20.01953125f },
        { "rev_pd2ndPhase", 0 }, { "rev_pd2ndPhase2", 0 },
        { "rev_cpdTime", 1240 }, { "rev_cpdTime2", 1166 }, { "rev_cpdLevel", 25 }, { "rev_cpdLevel2", 25 },
        { "rev_cpdPhase", 0 }, { "rev_cpdPhase2", 0 },
        { "rev_cpd2ndTime", 2190 }, { "rev_cpd2ndTime2", 2321 }, { "rev_cpd2ndLevel", 15.0390625f }, { "rev_cpd2ndLevel2", 15.0390625f },
        { "rev_cpd2ndPhase", 0 }, { "rev_cpd2ndPhase2", 0 },
        { "rev_er1Time", 800 }, { "rev_er1Time2", 872 }, { "rev_er1Level", 11.03515625f }, { "rev_er1Level2", 9.9609375f },
        { "rev_er1Phase", 0 }, { "rev_er1Phase2", 0 },
        { "rev_er2Time", 1280 }, { "rev_er2Time2", 1203 }, { "rev_er2Level", 9.9609375f }, { "rev_er2Level2", 9.9609375f },
        { "rev_er2Phase", 0 }, { "rev_er2Phase2", 0 },
        { "rev_er3Time", 1840 }, { "rev_er3Time2", 1950 }, { "rev_er3Level", 8.49609375f }, { "rev_er3Level2", 8.49609375f },
        { "rev_er3Phase", 0 }, { "rev_er3Phase2", 0 },
        { "rev_er2ndTime", 2480 }, { "rev_er2ndTime2", 2331 }, { "rev_er2ndLevel", 7.03125f }, { "rev_er2ndLevel2", 7.03125f },
        { "rev_er2ndPhase", 0 }, { "rev_er2ndPhase2", 0 },
        { "rev_erCrTime", 1040 }, { "rev_erCrTime2", 1102 }, { "rev_erCrLevel", 5.95703125f }, { "rev_erCrLevel2", 5.95703125f },
        { "rev_erCrPhase", 0 }, { "rev_erCrPhase2", 0 },
        { "rev_presCtl", 256 }, { "rev_rotHigh", 200 }, { "rev_spreadB", 20 }, { "rev_sizeB", 19 },
    }, nullptr);

    // P053 Bass flange plate for E.bass
    addPresetRecord(bank, "Bass flange plate fo", 3, 0, 0, 3, 2, {
        { "out_lvl1", 80 }, { "out_lvl2", 80 },
        { "pre_seqBassB1", 26 }, { "pre_seqBassG1", -6 }, { "pre_seqTrebB1", 52 }, { "pre_seqTrebG1", 2 }, { "pre_seqPeqB1", 36 },
        { "pre_seqPeqG1", 1.5f }, { "pre_seqPeqQ1", 2 },
        { "pre_seqBassB2", 26 }, { "pre_seqBassG2", -6 }, { "pre_seqTrebB2", 52 }, { "pre_seqTrebG2", 2 }, { "pre_seqPeqB2", 36 },
        { "pre_seqPeqG2", 1.5f }, { "pre_seqPeqQ2", 2 },
        { "post_flgRate", 0.15f }, { "post_flgDepth", 59.9609375f }, { "post_flgDepthMax", 95.01953125f }, { "post_flgFb", 54.98046875f },
        { "post_flgFbPh", 0 },
        { "post_flgIn1", 50 }, { "post_flgIn2", 50 }, { "post_flgInPh1", 0 }, { "post_flgInPh2", 0 },
        { "post_flgDir1", 75 }, { "post_flgDir2", 75 }, { "post_flgDirPh1", 0 }, { "post_flgDirPh2", 0 },
        { "post_flgEff1", 65.0390625f }, { "post_flgEff2", 65.0390625f }, { "post_flgEffPh1", 0 }, { "post_flgEffPh2", 0 },
        { "revc_dirLvl1", 59.9609375f }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 90.0390625f }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 59.9609375f }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 90.0390625f }, { "revc_revPh2", 0 },
        { "rev_rtIdx", 11 },
        { "rev_pd1Time", 150 }, { "rev_pd1Time2", 159 }, { "rev_pd1Level", 95.01953125f }, { "rev_pd1Level2", 95.01953125f },
        { "rev_pd1Phase", 0 }, { "rev_pd1Phase2", 0 },
        { "rev_pd2Time", 1166 }, { "rev_pd2Time2", 1236 }, { "rev_pd2Level", 34.9609375f }, { "rev_pd2Level2", 34.9609375f },
        { "rev_pd2Phase", 0 }, { "rev_pd2Phase2", 0 },
        { "rev_pd2ndTime", 895 }, { "rev_pd2ndTime2", 841 }, { "rev_pd2ndLevel", 20.01953125f }, { "rev_pd2ndLevel2", 20.01953125f },
        { "rev_pd2ndPhase", 0 }, { "rev_pd2ndPhase2", 0 },
        { "rev_cpdTime", 360 }, { "rev_cpdTime2", 338 }, { "rev_cpdLevel", 25 }, { "rev_cpdLevel2", 25 },
        { "rev_cpdPhase", 0 }, { "rev_cpdPhase2", 0 },
        { "rev_cpd2ndTime", 705 }, { "rev_cpd2ndTime2", 747 }, { "rev_cpd2ndLevel", 15.0390625f }, { "rev_cpd2ndLevel2", 15.0390625f },
        { "rev_cpd2ndPhase", 0 }, { "rev_cpd2ndPhase2", 0 },
        { "rev_er1Time", 300 }, { "rev_er1Time2", 327 }, { "rev_er1Level", 11.03515625f }, { "rev_er1Level2", 9.9609375f },
        { "rev_er1Phase", 0 }, { "rev_er1Phase2", 0 },
        { "rev_er2Time", 480 }, { "rev_er2Time2", 451 }, { "rev_er2Level", 9.9609375f }, { "rev_er2Level2", 9.9609375f },
        { "rev_er2Phase", 0 }, { "rev_er2Phase2", 0 },
        { "rev_er3Time", 690 }, { "rev_er3Time2", 731 }, { "rev_er3Level", 8.49609375f }, { "rev_er3Level2", 8.49609375f },
        { "rev_er3Phase", 0 }, { "rev_er3Phase2", 0 },
        { "rev_er2ndTime", 930 }, { "rev_er2ndTime2", 874 }, { "rev_er2ndLevel", 7.03125f }, { "rev_er2ndLevel2", 7.03125f },
        { "rev_er2ndPhase", 0 }, { "rev_er2ndPhase2", 0 },
        { "rev_erCrTime", 390 }, { "rev_erCrTime2", 413 }, { "rev_erCrLevel", 5.95703125f }, { "rev_erCrLevel2", 5.95703125f },
        { "rev_erCrPhase", 0 }, { "rev_erCrPhase2", 0 },
        { "rev_presCtl", 200 }, { "rev_rotHigh", 150 }, { "rev_spreadB", 16 }, { "rev_sizeB", 17 },
    }, nullptr);

    // P054 Flanger + Plate for electric piano
    addPresetRecord(bank, "Flanger + Plate for ", 3, 0, 0, 2, 3, {
        { "pre_flgRate", 0.3f }, { "pre_flgDepth", 45.01953125f }, { "pre_flgDepthMax", 90.0390625f }, { "pre_flgFb", 40.0390625f },
        { "pre_flgFbPh", 0 },
        { "pre_flgIn1", 50 }, { "pre_flgIn2", 50 }, { "pre_flgInPh1", 0 }, { "pre_flgInPh2", 0 },
        { "pre_flgDir1", 79.98046875f }, { "pre_flgDir2", 79.98046875f }, { "pre_flgDirPh1", 0 }, { "pre_flgDirPh2", 0 },
        { "pre_flgEff1", 54.98046875f }, { "pre_flgEff2", 54.98046875f }, { "pre_flgEffPh1", 0 }, { "pre_flgEffPh2", 0 },
        { "post_seqBassB1", 28 }, { "post_seqBassG1", -2 }, { "post_seqTrebB1", 56 }, { "post_seqTrebG1", 1 }, { "post_seqPeqB1", 40 },
        { "post_seqPeqG1", 0 }, { "post_seqPeqQ1", 2 },
        { "post_seqBassB2", 28 }, { "post_seqBassG2", -2 }, { "post_seqTrebB2", 56 }, { "post_seqTrebG2", 1 }, { "post_seqPeqB2", 40 },
        { "post_seqPeqG2", 0 }, { "post_seqPeqQ2", 2 },
        { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 100 }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 100 }, { "revc_revPh2", 0 },
        { "rev_rtIdx", 18 },
        { "rev_pd1Time", 400 }, { "rev_pd1Time2", 424 }, { "rev_pd1Level", 95.01953125f }, { "rev_pd1Level2", 95.01953125f },
        { "rev_pd1Phase", 0 }, { "rev_pd1Phase2", 0 },
        { "rev_pd2Time", 1080 }, { "rev_pd2Time2", 1145 }, { "rev_pd2Level", 34.9609375f }, { "rev_pd2Level2", 34.9609375f },
        { "rev_pd2Phase", 0 }, { "rev_pd2Phase2", 0 },
        { "rev_pd2ndTime", 1720 }, { "rev_pd2ndTime2", 1617 }, { "rev_pd2ndLevel", 20.01953125f }, { "rev_pd2ndLevel2", 20.01953125f },
        { "rev_pd2ndPhase", 0 }, { "rev_pd2ndPhase2", 0 },
        { "rev_cpdTime", 760 }, { "rev_cpdTime2", 714 }, { "rev_cpdLevel", 25 }, { "rev_cpdLevel2", 25 },
        { "rev_cpdPhase", 0 }, { "rev_cpdPhase2", 0 },
        { "rev_cpd2ndTime", 1380 }, { "rev_cpd2ndTime2", 1463 }, { "rev_cpd2ndLevel", 15.0390625f }, { "rev_cpd2ndLevel2", 15.0390625f },
        { "rev_cpd2ndPhase", 0 }, { "rev_cpd2ndPhase2", 0 },
        { "rev_er1Time", 500 }, { "rev_er1Time2", 545 }, { "rev_er1Level", 13.18359375f }, { "rev_er1Level2", 12.01171875f },
        { "rev_er1Phase", 0 }, { "rev_er1Phase2", 0 },
        { "rev_er2Time", 800 }, { "rev_er2Time2", 752 }, { "rev_er2Level", 12.01171875f }, { "rev_er2Level2", 12.01171875f },
        { "rev_er2Phase", 0 }, { "rev_er2Phase2", 0 },
        { "rev_er3Time", 1150 }, { "rev_er3Time2", 1219 }, { "rev_er3Level", 10.15625f }, { "rev_er3Level2", 10.15625f },
        { "rev_er3Phase", 0 }, { "rev_er3Phase2", 0 },
        { "rev_er2ndTime", 1550 }, { "rev_er2ndTime2", 1457 }, { "rev_er2ndLevel", 8.3984375f }, { "rev_er2ndLevel2", 8.3984375f },
        { "rev_er2ndPhase", 0 }, { "rev_er2ndPhase2", 0 },
        { "rev_erCrTime", 650 }, { "rev_erCrTime2", 689 }, { "rev_erCrLevel", 7.2265625f }, { "rev_erCrLevel2", 7.2265625f },
        { "rev_erCrPhase", 0 }, { "rev_erCrPhase2", 0 },
        { "rev_presCtl", 240 }, { "rev_rotHigh", 190 }, { "rev_spreadB", 21 }, { "rev_sizeB", 17 },
    }, nullptr);

    // P055 Plate + Flanger for wind instrument
    addPresetRecord(bank, "Plate + Flanger for ", 3, 0, 0, 0, 2, {
        { "post_flgRate", 0.22f }, { "post_flgDepth", 34.9609375f }, { "post_flgDepthMax", 84.9609375f }, { "post_flgFb", 29.98046875f },
        { "post_flgFbPh", 0 },
        { "post_flgIn1", 50 }, { "post_flgIn2", 50 }, { "post_flgInPh1", 0 }, { "post_flgInPh2", 0 },
        { "post_flgDir1", 84.9609375f }, { "post_flgDir2", 84.9609375f }, { "post_flgDirPh1", 0 }, { "post_flgDirPh2", 0 },
        { "post_flgEff1", 45.01953125f }, { "post_flgEff2", 45.01953125f }, { "post_flgEffPh1", 0 }, { "post_flgEffPh2", 0 },
        { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 100 }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 100 }, { "revc_revPh2", 0 },
        { "rev_rtIdx", 20 },
        { "rev_pd1Time", 600 }, { "rev_pd1Time2", 636 }, { "rev_pd1Level", 95.01953125f }, { "rev_pd1Level2", 95.01953125f },
        { "rev_pd1Phase", 0 }, { "rev_pd1Phase2", 0 },
        { "rev_pd2Time", 1520 }, { "rev_pd2Time2", 1611 }, { "rev_pd2Level", 34.9609375f }, { "rev_pd2Level2", 34.9609375f },
        { "rev_pd2Phase", 0 }, { "rev_pd2Phase2", 0 },
        { "rev_pd2ndTime", 2380 }, { "rev_pd2ndTime2", 2237 }, { "rev_pd2ndLevel", 20.01953125f }, { "rev_pd2ndLevel2", 20.01953125f },
        { "rev_pd2ndPhase", 0 }, { "rev_pd2ndPhase2", 0 },
        { "rev_cpdTime", 1080 }, { "rev_cpdTime2", 1015 }, { "rev_cpdLevel", 25 }, { "rev_cpdLevel2", 25 },
        { "rev_cpdPhase", 0 }, { "rev_cpdPhase2", 0 },
        { "rev_cpd2ndTime", 1920 }, { "rev_cpd2ndTime2", 2035 }, { "rev_cpd2ndLevel", 15.0390625f }, { "rev_cpd2ndLevel2", 15.0390625f },
        { "rev_cpd2ndPhase", 0 }, { "rev_cpd2ndPhase2", 0 },
        { "rev_er1Time", 700 }, { "rev_er1Time2", 763 }, { "rev_er1Level", 13.18359375f }, { "rev_er1Level2", 12.01171875f },
        { "rev_er1Phase", 0 }, { "rev_er1Phase2", 0 },
        { "rev_er2Time", 1120 }, { "rev_er2Time2", 1053 }, { "rev_er2Level", 12.01171875f }, { "rev_er2Level2", 12.01171875f },
        { "rev_er2Phase", 0 }, { "rev_er2Phase2", 0 },
        { "rev_er3Time", 1610 }, { "rev_er3Time2", 1707 }, { "rev_er3Level", 10.15625f }, { "rev_er3Level2", 10.15625f },
        { "rev_er3Phase", 0 }, { "rev_er3Phase2", 0 },
        { "rev_er2ndTime", 2170 }, { "rev_er2ndTime2", 2040 }, { "rev_er2ndLevel", 8.3984375f }, { "rev_er2ndLevel2", 8.3984375f },
        { "rev_er2ndPhase", 0 }, { "rev_er2ndPhase2", 0 },
        { "rev_erCrTime", 910 }, { "rev_erCrTime2", 965 }, { "rev_erCrLevel", 7.2265625f }, { "rev_erCrLevel2", 7.2265625f },
        { "rev_erCrPhase", 0 }, { "rev_erCrPhase2", 0 },
        { "rev_presCtl", 250 }, { "rev_rotHigh", 195 }, { "rev_spreadB", 21 }, { "rev_sizeB", 18 },
    }, nullptr);

    // P056 Cosmic echo for synthesizer sound
    addPresetRecord(bank, "?o?mi? echo for synt", 3, 0, 0, 0, 2, {
        { "post_flgRate", 0.1f }, { "post_flgDepth", 70.01953125f }, { "post_flgDepthMax", 95.01953125f }, { "post_flgFb", 59.9609375f },
        { "post_flgFbPh", 0 },
        { "post_flgIn1", 50 }, { "post_flgIn2", 50 }, { "post_flgInPh1", 0 }, { "post_flgInPh2", 0 },
        { "post_flgDir1", 75 }, { "post_flgDir2", 75 }, { "post_flgDirPh1", 0 }, { "post_flgDirPh2", 0 },
        { "post_flgEff1", 54.98046875f }, { "post_flgEff2", 54.98046875f }, { "post_flgEffPh1", 0 }, { "post_flgEffPh2", 0 },
        { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 84.9609375f }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 84.9609375f }, { "revc_revPh2", 0 },
        { "rev_rtIdx", 45 },
        { "rev_pd1Time", 8000 }, { "rev_pd1Time2", 9000 }, { "rev_pd1Level", 79.98046875f }, { "rev_pd1Level2", 79.98046875f },
        { "rev_pd1Phase", 0 }, { "rev_pd1Phase2", 0 },
        { "rev_pd2Time", 16000 }, { "rev_pd2Time2", 18000 }, { "rev_pd2Level", 54.98046875f }, { "rev_pd2Level2", 54.98046875f },
        { "rev_pd2Phase", 0 }, { "rev_pd2Phase2", 0 },
        { "rev_pd2ndTime", 24000 }, { "rev_pd2ndTime2", 27000 }, { "rev_pd2ndLevel", 40.0390625f }, { "rev_pd2ndLevel2", 40.0390625f },
        { "rev_pd2ndPhase", 0 }, { "rev_pd2ndPhase2", 0 },
        { "rev_cpdTime", 12000 }, { "rev_cpdTime2", 13500 }, { "rev_cpdLevel", 45.01953125f }, { "rev_cpdLevel2", 45.01953125f },
        { "rev_cpdPhase", 0 }, { "rev_cpdPhase2", 0 },
        { "rev_cpd2ndTime", 20000 }, { "rev_cpd2ndTime2", 22500 }, { "rev_cpd2ndLevel", 29.98046875f }, { "rev_cpd2ndLevel2", 29.98046875f },
        { "rev_cpd2ndPhase", 0 }, { "rev_cpd2ndPhase2", 0 },
        { "rev_er1Time", 4000 }, { "rev_er1Time2", 4500 }, { "rev_er1Level", 29.98046875f }, { "rev_er1Level2", 29.98046875f },
        { "rev_er1Phase", 0 }, { "rev_er1Phase2", 0 },
        { "rev_er2Time", 6000 }, { "rev_er2Time2", 6750 }, { "rev_er2Level", 24.0234375f }, { "rev_er2Level2", 24.0234375f },
        { "rev_er2Phase", 0 }, { "rev_er2Phase2", 0 },
        { "rev_er3Time", 10000 }, { "rev_er3Time2", 11250 }, { "rev_er3Level", 20.01953125f }, { "rev_er3Level2", 20.01953125f },
        { "rev_er3Phase", 0 }, { "rev_er3Phase2", 0 },
        { "rev_er2ndTime", 14000 }, { "rev_er2ndTime2", 15750 }, { "rev_er2ndLevel", 16.015625f }, { "rev_er2ndLevel2", 16.015625f },
        { "rev_er2ndPhase", 0 }, { "rev_er2ndPhase2", 0 },
        { "rev_erCrTime", 5000 }, { "rev_erCrTime2", 5625 }, { "rev_erCrLevel", 21.97265625f }, { "rev_erCrLevel2", 21.97265625f },
        { "rev_erCrPhase", 0 }, { "rev_erCrPhase2", 0 },
        { "rev_presCtl", 220 }, { "rev_rotHigh", 170 }, { "rev_spreadB", 25 }, { "rev_sizeB", 24 },
    }, nullptr);

    // P057 Grand Canyon
    addPresetRecord(bank, "Grand Canyon", 3, 0, 0, 4, 2, {
        { "in_pan1", 50 }, { "in_pan2", 50 },
        { "out_lvl1", 80 }, { "out_lvl2", 80 },
        { "pre_excLvl1", 14.84375f }, { "pre_excBassB1", 34 }, { "pre_excBassG1", 0 }, { "pre_excTrebB1", 54 }, { "pre_excTrebG1", 1 },
        { "pre_excLvl2", 14.84375f }, { "pre_excBassB2", 34 }, { "pre_excBassG2", 0 }, { "pre_excTrebB2", 54 }, { "pre_excTrebG2", 1 },
        { "post_flgRate", 0.1f }, { "post_flgDepth", 29.98046875f }, { "post_flgDepthMax", 79.98046875f }, { "post_flgFb", 20.01953125f },
        { "post_flgFbPh", 0 },
        { "post_flgIn1", 50 }, { "post_flgIn2", 50 }, { "post_flgInPh1", 0 }, { "post_flgInPh2", 0 },
        { "post_flgDir1", 90.0390625f }, { "post_flgDir2", 90.0390625f }, { "post_flgDirPh1", 0 }, { "post_flgDirPh2", 0 },
        { "post_flgEff1", 29.98046875f }, { "post_flgEff2", 29.98046875f }, { "post_flgEffPh1", 0 }, { "post_flgEffPh2", 0 },
        { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 84.9609375f }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 84.9609375f }, { "revc_revPh2", 0 },
        { "rev_rtIdx", 64 },
        { "rev_pd1Time", 6000 }, { "rev_pd1Time2", 6600 }, { "rev_pd1Level", 79.98046875f }, { "rev_pd1Level2", 79.98046875f },
        { "rev_pd1Phase", 0 }, { "rev_pd1Phase2", 0 },
        { "rev_pd2Time", 27670 }, { "rev_pd2Time2", 30041 }, { "rev_pd2Level", 50 }, { "rev_pd2Level2", 50 },
        { "rev_pd2Phase", 0 }, { "rev_pd2Phase2", 0 },
        { "rev_pd2ndTime", 22000 }, { "rev_pd2ndTime2", 23800 }, { "rev_pd2ndLevel", 34.9609375f }, { "rev_pd2ndLevel2", 34.9609375f },
        { "rev_pd2ndPhase", 0 }, { "rev_pd2ndPhase2", 0 },
        { "rev_cpdTime", 11700 }, { "rev_cpdTime2", 10881 }, { "rev_cpdLevel", 40.0390625f }, { "rev_cpdLevel2", 40.0390625f },
        { "rev_cpdPhase", 0 }, { "rev_cpdPhase2", 0 },
        { "rev_cpd2ndTime", 18000 }, { "rev_cpd2ndTime2", 17000 }, { "rev_cpd2ndLevel", 28.02734375f }, { "rev_cpd2ndLevel2", 28.02734375f },
        { "rev_cpd2ndPhase", 0 }, { "rev_cpd2ndPhase2", 0 },
        { "rev_er1Time", 3000 }, { "rev_er1Time2", 3300 }, { "rev_er1Level", 29.98046875f }, { "rev_er1Level2", 29.98046875f },
        { "rev_er1Phase", 0 }, { "rev_er1Phase2", 0 },
        { "rev_er2Time", 8500 }, { "rev_er2Time2", 9200 }, { "rev_er2Level", 25 }, { "rev_er2Level2", 25 },
        { "rev_er2Phase", 0 }, { "rev_er2Phase2", 0 },
        { "rev_er3Time", 12500 }, { "rev_er3Time2", 13600 }, { "rev_er3Level", 20.01953125f }, { "rev_er3Level2", 20.01953125f },
        { "rev_er3Phase", 0 }, { "rev_er3Phase2", 0 },
        { "rev_er2ndTime", 17500 }, { "rev_er2ndTime2", 18800 }, { "rev_er2ndLevel", 16.015625f }, { "rev_er2ndLevel2", 16.015625f },
        { "rev_er2ndPhase", 0 }, { "rev_er2ndPhase2", 0 },
        { "rev_erCrTime", 5200 }, { "rev_erCrTime2", 5600 }, { "rev_erCrLevel", 21.97265625f }, { "rev_erCrLevel2", 21.97265625f },
        { "rev_erCrPhase", 0 }, { "rev_erCrPhase2", 0 },
        { "rev_presCtl", 200 }, { "rev_rotHigh", 160 }, { "rev_spreadB", 25 }, { "rev_sizeB", 23 },
    }, nullptr);

    // P058 Live rock concert for E.guitar
    addPresetRecord(bank, "Live rock concert fo", 3, 0, 0, 1, 0, {
        { "pre_phsRate", 0.25f }, { "pre_phsDepth", 34.9609375f }, { "pre_phsDepthMax", 75 },
        { "pre_phsReso1", 29.98046875f }, { "pre_phsReso2", 29.98046875f }, { "pre_phsResoPh1", 0 }, { "pre_phsResoPh2", 0 },
        { "pre_phsDir1", 84.9609375f }, { "pre_phsDir2", 84.9609375f }, { "pre_phsDirPh1", 0 }, { "pre_phsDirPh2", 0 },
        { "pre_phsEff1", 40.0390625f }, { "pre_phsEff2", 40.0390625f }, { "pre_phsEffPh1", 0 }, { "pre_phsEffPh2", 0 },
        { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 100 }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 100 }, { "revc_revPh2", 0 },
        { "rev_rtIdx", 25 },
        { "rev_pd1Time", 900 }, { "rev_pd1Time2", 954 }, { "rev_pd1Level", 95.01953125f }, { "rev_pd1Level2", 95.01953125f },
        { "rev_pd1Phase", 0 }, { "rev_pd1Phase2", 0 },
        { "rev_pd2Time", 2180 }, { "rev_pd2Time2", 2311 }, { "rev_pd2Level", 34.9609375f }, { "rev_pd2Level2", 34.9609375f },
        { "rev_pd2Phase", 0 }, { "rev_pd2Phase2", 0 },
        { "rev_pd2ndTime", 3370 }, { "rev_pd2ndTime2", 3168 }, { "rev_pd2ndLevel", 20.01953125f }, { "rev_pd2ndLevel2", 20.01953125f },
        { "rev_pd2ndPhase", 0 }, { "rev_pd2ndPhase2", 0 },
        { "rev_cpdTime", 1560 }, { "rev_cpdTime2", 1466 }, { "rev_cpdLevel", 25 }, { "rev_cpdLevel2", 25 },
        { "rev_cpdPhase", 0 }, { "rev_cpdPhase2", 0 },
        { "rev_cpd2ndTime", 2730 }, { "rev_cpd2ndTime2", 2894 }, { "rev_cpd2ndLevel", 15.0390625f }, { "rev_cpd2ndLevel2", 15.0390625f },
        { "rev_cpd2ndPhase", 0 }, { "rev_cpd2ndPhase2", 0 },
        { "rev_er1Time", 1000 }, { "rev_er1Time2", 1090 }, { "rev_er1Level", 27.5390625f }, { "rev_er1Level2", 25 },
        { "rev_er1Phase", 0 }, { "rev_er1Phase2", 0 },
        { "rev_er2Time", 1600 }, { "rev_er2Time2", 1504 }, { "rev_er2Level", 25 }, { "rev_er2Level2", 25 },
        { "rev_er2Phase", 0 }, { "rev_er2Phase2", 0 },
        { "rev_er3Time", 2300 }, { "rev_er3Time2", 2438 }, { "rev_er3Level", 21.2890625f }, { "rev_er3Level2", 21.2890625f },
        { "rev_er3Phase", 0 }, { "rev_er3Phase2", 0 },
        { "rev_er2ndTime", 3100 }, { "rev_er2ndTime2", 2914 }, { "rev_er2ndLevel", 17.48046875f }, { "rev_er2ndLevel2", 17.48046875f },
        { "rev_er2ndPhase", 0 }, { "rev_er2ndPhase2", 0 },
        { "rev_erCrTime", 1300 }, { "rev_erCrTime2", 1378 }, { "rev_erCrLevel", 15.0390625f }, { "rev_erCrLevel2", 15.0390625f },
        { "rev_erCrPhase", 0 }, { "rev_erCrPhase2", 0 },
        { "rev_presCtl", 256 }, { "rev_rotHigh", 200 }, { "rev_spreadB", 24 }, { "rev_sizeB", 22 },
    }, nullptr);

    // P059 Magic silicon beads for percussive sounds
    addPresetRecord(bank, "Magi? sili?on beads ", 3, 0, 0, 6, 3, {
        { "pre_gteAttack", 0.2f }, { "pre_gteRelease", 60 }, { "pre_gteThresh", 12.01171875f }, { "pre_gteTrig", 2 },
        { "pre_gteHyst", 4.98046875f }, { "pre_gtePd1", 0 }, { "pre_gtePd2", 0 }, { "pre_gteFloor", 0 },
        { "post_seqBassB1", 32 }, { "post_seqBassG1", -4 }, { "post_seqTrebB1", 60 }, { "post_seqTrebG1", 3 }, { "post_seqPeqB1", 56 },
        { "post_seqPeqG1", 2 }, { "post_seqPeqQ1", 3 },
        { "post_seqBassB2", 32 }, { "post_seqBassG2", -4 }, { "post_seqTrebB2", 60 }, { "post_seqTrebG2", 3 }, { "post_seqPeqB2", 56 },
        { "post_seqPeqG2", 2 }, { "post_seqPeqQ2", 3 },
        { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 100 }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 100 }, { "revc_revPh2", 0 },
        { "rev_rtIdx", 15 },
        { "rev_pd1Time", 60 }, { "rev_pd1Time2", 64 }, { "rev_pd1Level", 95.01953125f }, { "rev_pd1Level2", 95.01953125f },
        { "rev_pd1Phase", 0 }, { "rev_pd1Phase2", 0 },
        { "rev_pd2Time", 332 }, { "rev_pd2Time2", 352 }, { "rev_pd2Level", 34.9609375f }, { "rev_pd2Level2", 34.9609375f },
        { "rev_pd2Phase", 0 }, { "rev_pd2Phase2", 0 },
        { "rev_pd2ndTime", 598 }, { "rev_pd2ndTime2", 562 }, { "rev_pd2ndLevel", 20.01953125f }, { "rev_pd2ndLevel2", 20.01953125f },
        { "rev_pd2ndPhase", 0 }, { "rev_pd2ndPhase2", 0 },
        { "rev_cpdTime", 216 }, { "rev_cpdTime2", 203 }, { "rev_cpdLevel", 25 }, { "rev_cpdLevel2", 25 },
        { "rev_cpdPhase", 0 }, { "rev_cpdPhase2", 0 },
        { "rev_cpd2ndTime", 462 }, { "rev_cpd2ndTime2", 490 }, { "rev_cpd2ndLevel", 15.0390625f }, { "rev_cpd2ndLevel2", 15.0390625f },
        { "rev_cpd2ndPhase", 0 }, { "rev_cpd2ndPhase2", 0 },
        { "rev_er1Time", 130 }, { "rev_er1Time2", 142 }, { "rev_er1Level", 21.97265625f }, { "rev_er1Level2", 20.01953125f },
        { "rev_er1Phase", 0 }, { "rev_er1Phase2", 0 },
        { "rev_er2Time", 208 }, { "rev_er2Time2", 196 }, { "rev_er2Level", 20.01953125f }, { "rev_er2Level2", 20.01953125f },
        { "rev_er2Phase", 0 }, { "rev_er2Phase2", 0 },
        { "rev_er3Time", 299 }, { "rev_er3Time2", 317 }, { "rev_er3Level", 16.9921875f }, { "rev_er3Level2", 16.9921875f },
        { "rev_er3Phase", 0 }, { "rev_er3Phase2", 0 },
        { "rev_er2ndTime", 403 }, { "rev_er2ndTime2", 379 }, { "rev_er2ndLevel", 13.96484375f }, { "rev_er2ndLevel2", 13.96484375f },
        { "rev_er2ndPhase", 0 }, { "rev_er2ndPhase2", 0 },
        { "rev_erCrTime", 169 }, { "rev_erCrTime2", 179 }, { "rev_erCrLevel", 12.01171875f }, { "rev_erCrLevel2", 12.01171875f },
        { "rev_erCrPhase", 0 }, { "rev_erCrPhase2", 0 },
        { "rev_presCtl", 256 }, { "rev_rotHigh", 240 }, { "rev_spreadB", 20 }, { "rev_sizeB", 10 },
    }, nullptr);

    // P060 Plate & Gate
    addPresetRecord(bank, "Plate & Gate", 3, 0, 0, 0, 6, {
        { "post_gteAttack", 0.5f }, { "post_gteRelease", 80 }, { "post_gteThresh", 9.9609375f }, { "post_gteTrig", 2 },
        { "post_gteHyst", 9.9609375f }, { "post_gtePd1", 0 }, { "post_gtePd2", 0 }, { "post_gteFloor", 0 },
        { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 100 }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 100 }, { "revc_revPh2", 0 },
        { "rev_rtIdx", 30 },
        { "rev_pd1Time", 200 }, { "rev_pd1Time2", 212 }, { "rev_pd1Level", 95.01953125f }, { "rev_pd1Level2", 95.01953125f },
        { "rev_pd1Phase", 0 }, { "rev_pd1Phase2", 0 },
        { "rev_pd2Time", 640 }, { "rev_pd2Time2", 678 }, { "rev_pd2Level", 34.9609375f }, { "rev_pd2Level2", 34.9609375f },
        { "rev_pd2Phase", 0 }, { "rev_pd2Phase2", 0 },
        { "rev_pd2ndTime", 1060 }, { "rev_pd2ndTime2", 996 }, { "rev_pd2ndLevel", 20.01953125f }, { "rev_pd2ndLevel2", 20.01953125f },
        { "rev_pd2ndPhase", 0 }, { "rev_pd2ndPhase2", 0 },
        { "rev_cpdTime", 440 }, { "rev_cpdTime2", 414 }, { "rev_cpdLevel", 25 }, { "rev_cpdLevel2", 25 },
        { "rev_cpdPhase", 0 }, { "rev_cpdPhase2", 0 },
        { "rev_cpd2ndTime", 840 }, { "rev_cpd2ndTime2", 890 }, { "rev_cpd2ndLevel", 15.0390625f }, { "rev_cpd2ndLevel2", 15.0390625f },
        { "rev_cpd2ndPhase", 0 }, { "rev_cpd2ndPhase2", 0 },
        { "rev_er1Time", 300 }, { "rev_er1Time2", 327 }, { "rev_er1Level", 16.50390625f }, { "rev_er1Level2", 15.0390625f },
        { "rev_er1Phase", 0 }, { "rev_er1Phase2", 0 },
        { "rev_er2Time", 480 }, { "rev_er2Time2", 451 }, { "rev_er2Level", 15.0390625f }, { "rev_er2Level2", 15.0390625f },
        { "rev_er2Phase", 0 }, { "rev_er2Phase2", 0 },
        { "rev_er3Time", 690 }, { "rev_er3Time2", 731 }, { "rev_er3Level", 12.79296875f }, { "rev_er3Level2", 12.79296875f },
        { "rev_er3Phase", 0 }, { "rev_er3Phase2", 0 },
        { "rev_er2ndTime", 930 }, { "rev_er2ndTime2", 874 }, { "rev_er2ndLevel", 10.546875f }, { "rev_er2ndLevel2", 10.546875f },
        { "rev_er2ndPhase", 0 }, { "rev_er2ndPhase2", 0 },
        { "rev_erCrTime", 390 }, { "rev_erCrTime2", 413 }, { "rev_erCrLevel", 8.984375f }, { "rev_erCrLevel2", 8.984375f },
        { "rev_erCrPhase", 0 }, { "rev_erCrPhase2", 0 },
        { "rev_presCtl", 256 }, { "rev_rotHigh", 210 }, { "rev_spreadB", 22 }, { "rev_sizeB", 20 },
    }, nullptr);

    // P061 Tunnel phase gate
    addPresetRecord(bank, "Tunnel phase gate", 3, 0, 0, 0, 6, {
        { "post_gteAttack", 1 }, { "post_gteRelease", 120 }, { "post_gteThresh", 12.01171875f }, { "post_gteTrig", 2 },
        { "post_gteHyst", 8.0078125f }, { "post_gtePd1", 0 }, { "post_gtePd2", 0 }, { "post_gteFloor", 0 },
        { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 100 }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 100 }, { "revc_revPh2", 0 },
        { "rev_rtIdx", 28 },
        { "rev_pd1Time", 300 }, { "rev_pd1Time2", 318 }, { "rev_pd1Level", 95.01953125f }, { "rev_pd1Level2", 95.01953125f },
        { "rev_pd1Phase", 0 }, { "rev_pd1Phase2", 0 },
        { "rev_pd2Time", 860 }, { "rev_pd2Time2", 912 }, { "rev_pd2Level", 34.9609375f }, { "rev_pd2Level2", 34.9609375f },
        { "rev_pd2Phase", 1 }, { "rev_pd2Phase2", 0 },
        { "rev_pd2ndTime", 1390 }, { "rev_pd2ndTime2", 1307 }, { "rev_pd2ndLevel", 20.01953125f }, { "rev_pd2ndLevel2", 20.01953125f },
        { "rev_pd2ndPhase", 0 }, { "rev_pd2ndPhase2", 0 },
        { "rev_cpdTime", 600 }, { "rev_cpdTime2", 564 }, { "rev_cpdLevel", 25 }, { "rev_cpdLevel2", 25 },
        { "rev_cpdPhase", 0 }, { "rev_cpdPhase2", 1 },
        { "rev_cpd2ndTime", 1110 }, { "rev_cpd2ndTime2", 1177 }, { "rev_cpd2ndLevel", 15.0390625f }, { "rev_cpd2ndLevel2", 15.0390625f },
        { "rev_cpd2ndPhase", 0 }, { "rev_cpd2ndPhase2", 0 },
        { "rev_er1Time", 400 }, { "rev_er1Time2", 436 }, { "rev_er1Level", 21.97265625f }, { "rev_er1Level2", 20.01953125f },
        { "rev_er1Phase", 0 }, { "rev_er1Phase2", 0 },
        { "rev_er2Time", 640 }, { "rev_er2Time2", 602 }, { "rev_er2Level", 20.01953125f }, { "rev_er2Level2", 20.01953125f },
        { "rev_er2Phase", 0 }, { "rev_er2Phase2", 0 },
        { "rev_er3Time", 920 }, { "rev_er3Time2", 975 }, { "rev_er3Level", 16.9921875f }, { "rev_er3Level2", 16.9921875f },
        { "rev_er3Phase", 0 }, { "rev_er3Phase2", 0 },
        { "rev_er2ndTime", 1240 }, { "rev_er2ndTime2", 1166 }, { "rev_er2ndLevel", 13.96484375f }, { "rev_er2ndLevel2", 13.96484375f },
        { "rev_er2ndPhase", 0 }, { "rev_er2ndPhase2", 0 },
        { "rev_erCrTime", 520 }, { "rev_erCrTime2", 551 }, { "rev_erCrLevel", 12.01171875f }, { "rev_erCrLevel2", 12.01171875f },
        { "rev_erCrPhase", 1 }, { "rev_erCrPhase2", 0 },
        { "rev_presCtl", 240 }, { "rev_rotHigh", 180 }, { "rev_spreadB", 12 }, { "rev_sizeB", 22 },
    }, nullptr);

    // P062 Heart beat gate for percussion
    addPresetRecord(bank, "Heart beat gate for ", 3, 0, 0, 3, 6, {
        { "pre_seqBassB1", 22 }, { "pre_seqBassG1", 4 }, { "pre_seqTrebB1", 54 }, { "pre_seqTrebG1", -2 }, { "pre_seqPeqB1", 30 },
        { "pre_seqPeqG1", 2 }, { "pre_seqPeqQ1", 3 },
        { "pre_seqBassB2", 22 }, { "pre_seqBassG2", 4 }, { "pre_seqTrebB2", 54 }, { "pre_seqTrebG2", -2 }, { "pre_seqPeqB2", 30 },
        { "pre_seqPeqG2", 2 }, { "pre_seqPeqQ2", 3 },
        { "post_gteAttack", 2 }, { "post_gteRelease", 220 }, { "post_gteThresh", 13.96484375f }, { "post_gteTrig", 2 },
        { "post_gteHyst", 5.95703125f }, { "post_gtePd1", 0 }, { "post_gtePd2", 0 }, { "post_gteFloor", 0 },
        { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 100 }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 100 }, { "revc_revPh2", 0 },
        { "rev_rtIdx", 24 },
        { "rev_pd1Time", 150 }, { "rev_pd1Time2", 159 }, { "rev_pd1Level", 95.01953125f }, { "rev_pd1Level2", 95.01953125f },
        { "rev_pd1Phase", 0 }, { "rev_pd1Phase2", 0 },
        { "rev_pd2Time", 530 }, { "rev_pd2Time2", 562 }, { "rev_pd2Level", 34.9609375f }, { "rev_pd2Level2", 34.9609375f },
        { "rev_pd2Phase", 0 }, { "rev_pd2Phase2", 0 },
        { "rev_pd2ndTime", 895 }, { "rev_pd2ndTime2", 841 }, { "rev_pd2ndLevel", 20.01953125f }, { "rev_pd2ndLevel2", 20.01953125f },
        { "rev_pd2ndPhase", 0 }, { "rev_pd2ndPhase2", 0 },
        { "rev_cpdTime", 360 }, { "rev_cpdTime2", 338 }, { "rev_cpdLevel", 25 }, { "rev_cpdLevel2", 25 },
        { "rev_cpdPhase", 0 }, { "rev_cpdPhase2", 0 },
        { "rev_cpd2ndTime", 705 }, { "rev_cpd2ndTime2", 747 }, { "rev_cpd2ndLevel", 15.0390625f }, { "rev_cpd2ndLevel2", 15.0390625f },
        { "rev_cpd2ndPhase", 0 }, { "rev_cpd2ndPhase2", 0 },
        { "rev_er1Time", 250 }, { "rev_er1Time2", 272 }, { "rev_er1Level", 16.50390625f }, { "rev_er1Level2", 15.0390625f },
        { "rev_er1Phase", 0 }, { "rev_er1Phase2", 0 },
        { "rev_er2Time", 400 }, { "rev_er2Time2", 376 }, { "rev_er2Level", 15.0390625f }, { "rev_er2Level2", 15.0390625f },
        { "rev_er2Phase", 0 }, { "rev_er2Phase2", 0 },
        { "rev_er3Time", 575 }, { "rev_er3Time2", 610 }, { "rev_er3Level", 12.79296875f }, { "rev_er3Level2", 12.79296875f },
        { "rev_er3Phase", 0 }, { "rev_er3Phase2", 0 },
        { "rev_er2ndTime", 775 }, { "rev_er2ndTime2", 728 }, { "rev_er2ndLevel", 10.546875f }, { "rev_er2ndLevel2", 10.546875f },
        { "rev_er2ndPhase", 0 }, { "rev_er2ndPhase2", 0 },
        { "rev_erCrTime", 325 }, { "rev_erCrTime2", 344 }, { "rev_erCrLevel", 8.984375f }, { "rev_erCrLevel2", 8.984375f },
        { "rev_erCrPhase", 0 }, { "rev_erCrPhase2", 0 },
        { "rev_presCtl", 220 }, { "rev_rotHigh", 150 }, { "rev_spreadB", 18 }, { "rev_sizeB", 16 },
    }, nullptr);

    // P063 Plate gate for drums
    addPresetRecord(bank, "Plate gate for drums", 3, 0, 0, 4, 6, {
        { "pre_excLvl1", 25 }, { "pre_excBassB1", 34 }, { "pre_excBassG1", 0 }, { "pre_excTrebB1", 54 }, { "pre_excTrebG1", 1.5f },
        { "pre_excLvl2", 25 }, { "pre_excBassB2", 34 }, { "pre_excBassG2", 0 }, { "pre_excTrebB2", 54 }, { "pre_excTrebG2", 1.5f },
        { "post_gteAttack", 0.3f }, { "post_gteRelease", 60 }, { "post_gteThresh", 15.0390625f }, { "post_gteTrig", 2 },
        { "post_gteHyst", 9.9609375f }, { "post_gtePd1", 0 }, { "post_gtePd2", 0 }, { "post_gteFloor", 0 },
        { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 100 }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 100 }, { "revc_revPh2", 0 },
        { "rev_rtIdx", 22 },
        { "rev_pd1Time", 120 }, { "rev_pd1Time2", 127 }, { "rev_pd1Level", 95.01953125f }, { "rev_pd1Level2", 95.01953125f },
        { "rev_pd1Phase", 0 }, { "rev_pd1Phase2", 0 },
        { "rev_pd2Time", 464 }, { "rev_pd2Time2", 492 }, { "rev_pd2Level", 34.9609375f }, { "rev_pd2Level2", 34.9609375f },
        { "rev_pd2Phase", 0 }, { "rev_pd2Phase2", 0 },
        { "rev_pd2ndTime", 796 }, { "rev_pd2ndTime2", 748 }, { "rev_pd2ndLevel", 20.01953125f }, { "rev_pd2ndLevel2", 20.01953125f },
        { "rev_pd2ndPhase", 0 }, { "rev_pd2ndPhase2", 0 },
        { "rev_cpdTime", 312 }, { "rev_cpdTime2", 293 }, { "rev_cpdLevel", 25 }, { "rev_cpdLevel2", 25 },
        { "rev_cpdPhase", 0 }, { "rev_cpdPhase2", 0 },
        { "rev_cpd2ndTime", 624 }, { "rev_cpd2ndTime2", 661 }, { "rev_cpd2ndLevel", 15.0390625f }, { "rev_cpd2ndLevel2", 15.0390625f },
        { "rev_cpd2ndPhase", 0 }, { "rev_cpd2ndPhase2", 0 },
        { "rev_er1Time", 200 }, { "rev_er1Time2", 218 }, { "rev_er1Level", 19.82421875f }, { "rev_er1Level2", 17.96875f },
        { "rev_er1Phase", 0 }, { "rev_er1Phase2", 0 },
        { "rev_er2Time", 320 }, { "rev_er2Time2", 301 }, { "rev_er2Level", 17.96875f }, { "rev_er2Level2", 17.96875f },
        { "rev_er2Phase", 0 }, { "rev_er2Phase2", 0 },
        { "rev_er3Time", 460 }, { "rev_er3Time2", 488 }, { "rev_er3Level", 15.33203125f }, { "rev_er3Level2", 15.33203125f },
        { "rev_er3Phase", 0 }, { "rev_er3Phase2", 0 },
        { "rev_er2ndTime", 620 }, { "rev_er2ndTime2", 583 }, { "rev_er2ndLevel", 12.59765625f }, { "rev_er2ndLevel2", 12.59765625f },
        { "rev_er2ndPhase", 0 }, { "rev_er2ndPhase2", 0 },
        { "rev_erCrTime", 260 }, { "rev_erCrTime2", 276 }, { "rev_erCrLevel", 10.83984375f }, { "rev_erCrLevel2", 10.83984375f },
        { "rev_erCrPhase", 0 }, { "rev_erCrPhase2", 0 },
        { "rev_presCtl", 256 }, { "rev_rotHigh", 210 }, { "rev_spreadB", 20 }, { "rev_sizeB", 17 },
    }, nullptr);

    // P064 The power gate for drums
    addPresetRecord(bank, "The power gate for d", 5, 0, 0, 5, 6, {
        { "out_lvl1", 70 }, { "out_lvl2", 70 },
        { "pre_excLvl1", 39.84375f }, { "pre_excBassB1", 34 }, { "pre_excBassG1", 3 }, { "pre_excTrebB1", 54 }, { "pre_excTrebG1", 1 },
        { "pre_excP1B", 40 }, { "pre_excP1G", 2 }, { "pre_excP1Q", 2 }, { "pre_excP2B", 52 }, { "pre_excP2G", 1.5f }, { "pre_excP2Q", 3 },
        { "post_gteAttack", 0 }, { "post_gteRelease", 40 }, { "post_gteThresh", 25 }, { "post_gteTrig", 2 },
        { "post_gteHyst", 20.01953125f }, { "post_gtePd1", 0 }, { "post_gtePd2", 0 }, { "post_gteFloor", 0 },
        { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 100 }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 100 }, { "revc_revPh2", 0 },
        { "gate_time", 14000 }, { "gate_form", 0 }, { "gate_direction", 0 }, { "gate_release", 30 },
    }, p064Text);

    // P065 Beans gate
    addPresetRecord(bank, "Beans gate", 5, 0, 0, 6, 0, {
        { "out_lvl1", 80 }, { "out_lvl2", 80 },
        { "pre_gteAttack", 0.2f }, { "pre_gteRelease", 30 }, { "pre_gteThresh", 15.0390625f }, { "pre_gteTrig", 2 },
        { "pre_gteHyst", 4.98046875f }, { "pre_gtePd1", 0 }, { "pre_gtePd2", 0 }, { "pre_gteFloor", 0 },
        { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 100 }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 100 }, { "revc_revPh2", 0 },
        { "gate_time", 6000 }, { "gate_form", 2 }, { "gate_direction", 0 }, { "gate_release", 15 },
    }, p065Text);

    // P066 The brass gate
    addPresetRecord(bank, "The brass gate", 5, 0, 0, 0, 6, {
        { "post_gteAttack", 1 }, { "post_gteRelease", 100 }, { "post_gteThresh", 9.9609375f }, { "post_gteTrig", 2 },
        { "post_gteHyst", 8.0078125f }, { "post_gtePd1", 0 }, { "post_gtePd2", 0 }, { "post_gteFloor", 0 },
        { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 79.98046875f }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 79.98046875f }, { "revc_revPh2", 0 },
        { "gate_time", 10000 }, { "gate_form", 1 }, { "gate_direction", 0 }, { "gate_release", 40 },
    }, p066Text);

    // P067 Gate reverberation ch1 - center - ch2
    addPresetRecord(bank, "Gate reverberation c", 5, 0, 0, 4, 0, {
        { "out_lvl1", 70 }, { "out_lvl2", 70 },
        { "pre_excLvl1", 19.921875f }, { "pre_excBassB1", 34 }, { "pre_excBassG1", 0 }, { "pre_excTrebB1", 54 }, { "pre_excTrebG1", 1 },
        { "pre_excLvl2", 19.921875f }, { "pre_excBassB2", 34 }, { "pre_excBassG2", 0 }, { "pre_excTrebB2", 54 }, { "pre_excTrebG2", 1 },
        { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 100 }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 100 }, { "revc_revPh2", 0 },
        { "gate_time", 8000 }, { "gate_form", 1 }, { "gate_direction", 0 }, { "gate_release", 25 },
    }, p067Text);

    // P068 Gate reverberation reverse envelope
    addPresetRecord(bank, "Gate reverberation r", 5, 0, 0, 4, 3, {
        { "out_lvl1", 70 }, { "out_lvl2", 70 },
        { "pre_excLvl1", 19.921875f }, { "pre_excBassB1", 34 }, { "pre_excBassG1", 0 }, { "pre_excTrebB1", 54 }, { "pre_excTrebG1", 1 },
        { "pre_excLvl2", 19.921875f }, { "pre_excBassB2", 34 }, { "pre_excBassG2", 0 }, { "pre_excTrebB2", 54 }, { "pre_excTrebG2", 1 },
        { "post_seqBassB1", 30 }, { "post_seqBassG1", -1.5f }, { "post_seqTrebB1", 56 }, { "post_seqTrebG1", 1.5f }, { "post_seqPeqB1", 44 },
        { "post_seqPeqG1", 1 }, { "post_seqPeqQ1", 2 },
        { "post_seqBassB2", 30 }, { "post_seqBassG2", -1.5f }, { "post_seqTrebB2", 56 }, { "post_seqTrebG2", 1.5f }, { "post_seqPeqB2", 44 },
        { "post_seqPeqG2", 1 }, { "post_seqPeqQ2", 2 },
        { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 100 }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 100 }, { "revc_revPh2", 0 },
        { "gate_time", 9600 }, { "gate_form", 0 }, { "gate_direction", 1 }, { "gate_release", 20 },
    }, p068Text);

    // P069 Phased autopan for vocal/Ac.guitar
    addPresetRecord(bank, "Phased autopan for v", 4, 0, 0, 4, 7, {
        { "pre_excLvl1", 19.921875f }, { "pre_excBassB1", 34 }, { "pre_excBassG1", 0 }, { "pre_excTrebB1", 54 }, { "pre_excTrebG1", 1 },
        { "pre_excLvl2", 19.921875f }, { "pre_excBassB2", 34 }, { "pre_excBassG2", 0 }, { "pre_excTrebB2", 54 }, { "pre_excTrebG2", 1 },
        { "post_apnRate", 0.5f }, { "post_apnMin", 0 }, { "post_apnMax", 100 }, { "post_apnWave", 0 }, { "post_apnPh1", 0 },
        { "post_apnPh2", 0 }, { "post_apnTrig", 0 }, { "post_apnTrThr", 100 }, { "post_apnStep", 360 }, { "post_apnStart", 0 },
        { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 100 }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 100 }, { "revc_revPh2", 0 },
    }, p069Text);

    // P070 Mellow guitar fluctuate effect
    addPresetRecord(bank, "Mellow guitar fluctu", 4, 0, 0, 2, 0, {
        { "out_lvl1", 85 }, { "out_lvl2", 85 },
        { "pre_flgRate", 0.6f }, { "pre_flgDepth", 40.0390625f }, { "pre_flgDepthMax", 84.9609375f }, { "pre_flgFb", 20.01953125f },
        { "pre_flgFbPh", 0 },
        { "pre_flgIn1", 50 }, { "pre_flgIn2", 50 }, { "pre_flgInPh1", 0 }, { "pre_flgInPh2", 0 },
        { "pre_flgDir1", 79.98046875f }, { "pre_flgDir2", 79.98046875f }, { "pre_flgDirPh1", 0 }, { "pre_flgDirPh2", 0 },
        { "pre_flgEff1", 50 }, { "pre_flgEff2", 50 }, { "pre_flgEffPh1", 0 }, { "pre_flgEffPh2", 0 },
        { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 100 }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 100 }, { "revc_revPh2", 0 },
    }, p070Text);

    // P071 "BAD ALERT" alarm buzzer for drums
    addPresetRecord(bank, "\"??D AL??T\" alarm ", 4, 0, 0, 6, 0, {
        { "out_lvl1", 70 }, { "out_lvl2", 70 },
        { "pre_gteAttack", 0 }, { "pre_gteRelease", 50 }, { "pre_gteThresh", 20.01953125f }, { "pre_gteTrig", 2 },
        { "pre_gteHyst", 4.98046875f }, { "pre_gtePd1", 0 }, { "pre_gtePd2", 0 }, { "pre_gteFloor", 0 },
        { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 100 }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 100 }, { "revc_revPh2", 0 },
    }, p071Text);

    // P072 Shifting walls up+down for strings/chorus
    addPresetRecord(bank, "?hifting wall? up+do", 4, 0, 0, 6, 4, {
        { "pre_gteAttack", 2 }, { "pre_gteRelease", 300 }, { "pre_gteThresh", 4.98046875f }, { "pre_gteTrig", 2 },
        { "pre_gteHyst", 3.02734375f }, { "pre_gtePd1", 0 }, { "pre_gtePd2", 0 }, { "pre_gteFloor", 0 },
        { "post_excLvl1", 14.84375f }, { "post_excBassB1", 34 }, { "post_excBassG1", 0 }, { "post_excTrebB1", 54 }, { "post_excTrebG1", 1 },
        { "post_excLvl2", 14.84375f }, { "post_excBassB2", 34 }, { "post_excBassG2", 0 }, { "post_excTrebB2", 54 }, { "post_excTrebG2", 1 },
        { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 100 }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 100 }, { "revc_revPh2", 0 },
    }, p072Text);

    // P073 Sound comes left wall don't mix with DRYsound
    addPresetRecord(bank, "Sound ?omes left wal", 4, 0, 0, 3, 3, {
        { "in_pan1", 0 }, { "in_pan2", 0 },
        { "out_lvl2", 60 },
        { "pre_seqBassB1", 30 }, { "pre_seqBassG1", -2 }, { "pre_seqTrebB1", 56 }, { "pre_seqTrebG1", 1 }, { "pre_seqPeqB1", 40 },
        { "pre_seqPeqG1", 0 }, { "pre_seqPeqQ1", 2 },
        { "pre_seqBassB2", 30 }, { "pre_seqBassG2", -2 }, { "pre_seqTrebB2", 56 }, { "pre_seqTrebG2", 1 }, { "pre_seqPeqB2", 40 },
        { "pre_seqPeqG2", 0 }, { "pre_seqPeqQ2", 2 },
        { "post_seqBassB1", 30 }, { "post_seqBassG1", -1 }, { "post_seqTrebB1", 58 }, { "post_seqTrebG1", 1.5f }, { "post_seqPeqB1", 40 },
        { "post_seqPeqG1", 0 }, { "post_seqPeqQ1", 2 },
        { "post_seqBassB2", 30 }, { "post_seqBassG2", -1 }, { "post_seqTrebB2", 58 }, { "post_seqTrebG2", 1.5f }, { "post_seqPeqB2", 40 },
        { "post_seqPeqG2", 0 }, { "post_seqPeqQ2", 2 },
        { "revc_dirLvl1", 79.98046875f }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 100 }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 79.98046875f }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 100 }, { "revc_revPh2", 0 },
    }, p073Text);

    // P074 Sound comes right walldon't mix with DRYsound
    addPresetRecord(bank, "Sound ?omes right wa", 4, 0, 0, 3, 3, {
        { "in_pan1", 100 }, { "in_pan2", 100 },
        { "out_lvl1", 60 },
        { "pre_seqBassB1", 30 }, { "pre_seqBassG1", -2 }, { "pre_seqTrebB1", 56 }, { "pre_seqTrebG1", 1 }, { "pre_seqPeqB1", 40 },
        { "pre_seqPeqG1", 0 }, { "pre_seqPeqQ1", 2 },
        { "pre_seqBassB2", 30 }, { "pre_seqBassG2", -2 }, { "pre_seqTrebB2", 56 }, { "pre_seqTrebG2", 1 }, { "pre_seqPeqB2", 40 },
        { "pre_seqPeqG2", 0 }, { "pre_seqPeqQ2", 2 },
        { "post_seqBassB1", 30 }, { "post_seqBassG1", -1 }, { "post_seqTrebB1", 58 }, { "post_seqTrebG1", 1.5f }, { "post_seqPeqB1", 40 },
        { "post_seqPeqG1", 0 }, { "post_seqPeqQ1", 2 },
        { "post_seqBassB2", 30 }, { "post_seqBassG2", -1 }, { "post_seqTrebB2", 58 }, { "post_seqTrebG2", 1.5f }, { "post_seqPeqB2", 40 },
        { "post_seqPeqG2", 0 }, { "post_seqPeqQ2", 2 },
        { "revc_dirLvl1", 79.98046875f }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 100 }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 79.98046875f }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 100 }, { "revc_revPh2", 0 },
    }, p074Text);

    // P075 DL1 + PLR
    addPresetRecord(bank, "DL1 + PLR", 6, 4, 1, 6, 0, {
        { "pre_gteAttack", 0.5f }, { "pre_gteRelease", 150 }, { "pre_gteThresh", 8.0078125f }, { "pre_gteTrig", 2 },
        { "pre_gteHyst", 4.00390625f }, { "pre_gtePd1", 0 }, { "pre_gtePd2", 0 }, { "pre_gteFloor", 0 },
        { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 100 }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 100 }, { "revc_revPh2", 0 },
        { "revc_sendLvl1", 59.9609375f }, { "revc_sendPh1", 0 }, { "revc_r1oLvl1", 79.98046875f }, { "revc_r1oPh1", 0 },
        { "revc_sendLvl2", 59.9609375f }, { "revc_sendPh2", 0 }, { "revc_r1oLvl2", 79.98046875f }, { "revc_r1oPh2", 0 },
        { "d1_time", 16000 }, { "d1_fb", 40.0390625f }, { "d1_fbPh", 0 },
    }, p075Text);

    // P076 Cross canyon plate 125 bpm
    addPresetRecord(bank, "Cross canyon plate 1", 6, 4, 1, 0, 0, {
        { "in_pan1", 100 }, { "in_pan2", 0 },
        { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 100 }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 100 }, { "revc_revPh2", 0 },
        { "revc_sendLvl1", 70.01953125f }, { "revc_sendPh1", 0 }, { "revc_r1oLvl1", 79.98046875f }, { "revc_r1oPh1", 0 },
        { "revc_sendLvl2", 70.01953125f }, { "revc_sendPh2", 0 }, { "revc_r1oLvl2", 79.98046875f }, { "revc_r1oPh2", 0 },
        { "d1_time", 19200 }, { "d1_fb", 45.01953125f }, { "d1_fbPh", 0 },
    }, p076Text);

    // P077 Terminator 80 bpm
    addPresetRecord(bank, "Terminator 80 bpm", 6, 4, 1, 0, 0, {
        { "in_pan1", 50 }, { "in_pan2", 50 },
        { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 70.01953125f }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 70.01953125f }, { "revc_revPh2", 0 },
        { "revc_sendLvl1", 79.98046875f }, { "revc_sendPh1", 0 }, { "revc_r1oLvl1", 79.98046875f }, { "revc_r1oPh1", 0 },
        { "revc_sendLvl2", 79.98046875f }, { "revc_sendPh2", 0 }, { "revc_r1oLvl2", 79.98046875f }, { "revc_r1oPh2", 0 },
        { "d1_time", 60000 }, { "d1_fb", 79.98046875f }, { "d1_fbPh", 0 },
    }, p077Text);

    // P078 Rhodes island for E.piano 125 bpm
    addPresetRecord(bank, "Rhodes islan? for ?.", 6, 4, 1, 1, 7, {
        { "out_lvl1", 80 }, { "out_lvl2", 80 },
        { "pre_phsRate", 0.5f }, { "pre_phsDepth", 50 }, { "pre_phsDepthMax", 84.9609375f },
        { "pre_phsReso1", 34.9609375f }, { "pre_phsReso2", 34.9609375f }, { "pre_phsResoPh1", 0 }, { "pre_phsResoPh2", 0 },
        { "pre_phsDir1", 70.01953125f }, { "pre_phsDir2", 70.01953125f }, { "pre_phsDirPh1", 0 }, { "pre_phsDirPh2", 0 },
        { "pre_phsEff1", 59.9609375f }, { "pre_phsEff2", 59.9609375f }, { "pre_phsEffPh1", 0 }, { "pre_phsEffPh2", 0 },
        { "post_apnRate", 1.04f }, { "post_apnMin", 0 }, { "post_apnMax", 100 }, { "post_apnWave", 0 }, { "post_apnPh1", 0 },
        { "post_apnPh2", 0 }, { "post_apnTrig", 0 }, { "post_apnTrThr", 100 }, { "post_apnStep", 360 }, { "post_apnStart", 0 },
        { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 100 }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 100 }, { "revc_revPh2", 0 },
        { "revc_sendLvl1", 50 }, { "revc_sendPh1", 0 }, { "revc_r1oLvl1", 79.98046875f }, { "revc_r1oPh1", 0 },
        { "revc_sendLvl2", 50 }, { "revc_sendPh2", 0 }, { "revc_r1oLvl2", 79.98046875f }, { "revc_r1oPh2", 0 },
        { "d1_time", 9600 }, { "d1_fb", 29.98046875f }, { "d1_fbPh", 0 },
    }, p078Text);

    // P079 Reverse strum for E.guitar 130 bpm
    addPresetRecord(bank, "Reverse strum for ?.", 6, 3, 1, 6, 4, {
        { "pre_gteAttack", 5 }, { "pre_gteRelease", 200 }, { "pre_gteThresh", 8.0078125f }, { "pre_gteTrig", 2 },
        { "pre_gteHyst", 4.00390625f }, { "pre_gtePd1", 0 }, { "pre_gtePd2", 0 }, { "pre_gteFloor", 0 },
        { "post_excLvl1", 14.84375f }, { "post_excBassB1", 34 }, { "post_excBassG1", 0 }, { "post_excTrebB1", 54 }, { "post_excTrebG1", 1 },
        { "post_excLvl2", 14.84375f }, { "post_excBassB2", 34 }, { "post_excBassG2", 0 }, { "post_excTrebB2", 54 }, { "post_excTrebG2", 1 },
        { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 100 }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 100 }, { "revc_revPh2", 0 },
        { "revc_sendLvl1", 70.01953125f }, { "revc_sendPh1", 0 }, { "revc_r1oLvl1", 79.98046875f }, { "revc_r1oPh1", 0 },
        { "revc_sendLvl2", 70.01953125f }, { "revc_sendPh2", 0 }, { "revc_r1oLvl2", 79.98046875f }, { "revc_r1oPh2", 0 },
    }, p079Text);

    // P080 Infinity circles 125 bpm
    addPresetRecord(bank, "Infinity circles 125", 6, 4, 3, 0, 0, {
        { "out_lvl1", 75 }, { "out_lvl2", 75 },
        { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 59.9609375f }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 59.9609375f }, { "revc_revPh2", 0 },
        { "revc_sendLvl1", 50 }, { "revc_sendPh1", 0 }, { "revc_r1oLvl1", 75 }, { "revc_r1oPh1", 0 },
        { "revc_sendLvl2", 50 }, { "revc_sendPh2", 0 }, { "revc_r1oLvl2", 75 }, { "revc_r1oPh2", 0 },
        { "d1_time", 19200 }, { "d1_fb", 100 }, { "d1_fbPh", 0 },
    }, p080Text);

    // P081 REV1 - Gate reverb REV2 - Plate reverb
    addPresetRecord(bank, "??V1 - Gate reverb ?", 6, 2, 1, 0, 0, {
        { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 100 }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 100 }, { "revc_revPh2", 0 },
        { "revc_sendLvl1", 0 }, { "revc_sendPh1", 0 }, { "revc_r1oLvl1", 100 }, { "revc_r1oPh1", 0 },
        { "revc_sendLvl2", 0 }, { "revc_sendPh2", 0 }, { "revc_r1oLvl2", 100 }, { "revc_r1oPh2", 0 },
    }, p081Text);

    // P082 Pitapat & drama echo don't mix with DRYsound
    addPresetRecord(bank, "Pitapat & drama echo", 6, 5, 5, 0, 0, {
        { "revc_dirLvl1", 79.98046875f }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 90.0390625f }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 79.98046875f }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 90.0390625f }, { "revc_revPh2", 0 },
        { "revc_sendLvl1", 0 }, { "revc_sendPh1", 0 }, { "revc_r1oLvl1", 79.98046875f }, { "revc_r1oPh1", 0 },
        { "revc_sendLvl2", 0 }, { "revc_sendPh2", 0 }, { "revc_r1oLvl2", 79.98046875f }, { "revc_r1oPh2", 0 },
        { "d2_predelay", 800 },
    }, p082Text);

    // P083 Vox MIX 1 DLY & Reverb
    addPresetRecord(bank, "Vox ??X 1 DLY & Reve", 6, 5, 1, 6, 4, {
        { "pre_gteAttack", 1 }, { "pre_gteRelease", 200 }, { "pre_gteThresh", 4.00390625f }, { "pre_gteTrig", 2 },
        { "pre_gteHyst", 3.02734375f }, { "pre_gtePd1", 0 }, { "pre_gtePd2", 0 }, { "pre_gteFloor", 0 },
        { "post_excLvl1", 14.84375f }, { "post_excBassB1", 34 }, { "post_excBassG1", 0 }, { "post_excTrebB1", 56 },
        { "post_excTrebG1", 1.5f },
        { "post_excLvl2", 14.84375f }, { "post_excBassB2", 34 }, { "post_excBassG2", 0 }, { "post_excTrebB2", 56 },
        { "post_excTrebG2", 1.5f },
        { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 100 }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 100 }, { "revc_revPh2", 0 },
        { "revc_sendLvl1", 50 }, { "revc_sendPh1", 0 }, { "revc_r1oLvl1", 70.01953125f }, { "revc_r1oPh1", 0 },
        { "revc_sendLvl2", 50 }, { "revc_sendPh2", 0 }, { "revc_r1oLvl2", 70.01953125f }, { "revc_r1oPh2", 0 },
        { "d2_predelay", 4000 },
    }, p083Text);

    // P084 Vox MIX 2 DLY & Reverb with flanger
    addPresetRecord(bank, "Vox ??X 2 DLY & Reve", 6, 5, 1, 4, 2, {
        { "pre_excLvl1", 14.84375f }, { "pre_excBassB1", 34 }, { "pre_excBassG1", 0 }, { "pre_excTrebB1", 56 }, { "pre_excTrebG1", 1 },
        { "pre_excLvl2", 14.84375f }, { "pre_excBassB2", 34 }, { "pre_excBassG2", 0 }, { "pre_excTrebB2", 56 }, { "pre_excTrebG2", 1 },
        { "post_flgRate", 0.25f }, { "post_flgDepth", 34.9609375f }, { "post_flgDepthMax", 84.9609375f }, { "post_flgFb", 25 },
        { "post_flgFbPh", 0 },
        { "post_flgIn1", 50 }, { "post_flgIn2", 50 }, { "post_flgInPh1", 0 }, { "post_flgInPh2", 0 },
        { "post_flgDir1", 84.9609375f }, { "post_flgDir2", 84.9609375f }, { "post_flgDirPh1", 0 }, { "post_flgDirPh2", 0 },
        { "post_flgEff1", 40.0390625f }, { "post_flgEff2", 40.0390625f }, { "post_flgEffPh1", 0 }, { "post_flgEffPh2", 0 },
        { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 100 }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 100 }, { "revc_revPh2", 0 },
        { "revc_sendLvl1", 50 }, { "revc_sendPh1", 0 }, { "revc_r1oLvl1", 70.01953125f }, { "revc_r1oPh1", 0 },
        { "revc_sendLvl2", 50 }, { "revc_sendPh2", 0 }, { "revc_r1oLvl2", 70.01953125f }, { "revc_r1oPh2", 0 },
        { "d2_predelay", 5000 },
    }, p084Text);

    // P085 Dressing vocal
    addPresetRecord(bank, "Dressing vocal", 1, 0, 0, 3, 0, {
        { "pre_seqBassB1", 30 }, { "pre_seqBassG1", -4 }, { "pre_seqTrebB1", 58 }, { "pre_seqTrebG1", 2 }, { "pre_seqPeqB1", 46 },
        { "pre_seqPeqG1", -1.5f }, { "pre_seqPeqQ1", 3 },
        { "pre_seqBassB2", 30 }, { "pre_seqBassG2", -4 }, { "pre_seqTrebB2", 58 }, { "pre_seqTrebG2", 2 }, { "pre_seqPeqB2", 46 },
        { "pre_seqPeqG2", -1.5f }, { "pre_seqPeqQ2", 3 },
        { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 100 }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 100 }, { "revc_revPh2", 0 },
        { "rev_rtIdx", 16 },
        { "rev_pd1Time", 1300 }, { "rev_pd1Time2", 1378 }, { "rev_pd1Level", 90.0390625f }, { "rev_pd1Level2", 90.0390625f },
        { "rev_pd1Phase", 0 }, { "rev_pd1Phase2", 0 },
        { "rev_pd2Time", 2380 }, { "rev_pd2Time2", 2523 }, { "rev_pd2Level", 40.0390625f }, { "rev_pd2Level2", 40.0390625f },
        { "rev_pd2Phase", 0 }, { "rev_pd2Phase2", 0 },
        { "rev_cpdTime", 1840 }, { "rev_cpdTime2", 1730 }, { "rev_cpdLevel", 28.02734375f }, { "rev_cpdLevel2", 28.02734375f },
        { "rev_cpdPhase", 0 }, { "rev_cpdPhase2", 0 },
        { "rev_er1Time", 500 }, { "rev_er1Time2", 545 }, { "rev_er1Level", 24.21875f }, { "rev_er1Level2", 21.97265625f },
        { "rev_er1Phase", 0 }, { "rev_er1Phase2", 0 },
        { "rev_er2Time", 875 }, { "rev_er2Time2", 822 }, { "rev_er2Level", 20.8984375f }, { "rev_er2Level2", 20.8984375f },
        { "rev_er2Phase", 0 }, { "rev_er2Phase2", 0 },
        { "rev_er2ndTime", 1300 }, { "rev_er2ndTime2", 1378 }, { "rev_er2ndLevel", 17.578125f }, { "rev_er2ndLevel2", 17.578125f },
        { "rev_er2ndPhase", 0 }, { "rev_er2ndPhase2", 0 },
        { "rev_erCrTime", 675 }, { "rev_erCrTime2", 716 }, { "rev_erCrLevel", 14.2578125f }, { "rev_erCrLevel2", 14.2578125f },
        { "rev_erCrPhase", 0 }, { "rev_erCrPhase2", 0 },
        { "rev_presCtl", 256 }, { "rev_rotHigh", 185 }, { "rev_rbFreqB", 34 }, { "rev_bassGain", -2 }, { "rev_spreadB", 20 },
        { "rev_sizeB", 18 },
    }, nullptr);

    // P086 Paint vocal
    addPresetRecord(bank, "Paint vocal", 3, 0, 0, 3, 0, {
        { "pre_seqBassB1", 30 }, { "pre_seqBassG1", -4 }, { "pre_seqTrebB1", 58 }, { "pre_seqTrebG1", 2 }, { "pre_seqPeqB1", 46 },
        { "pre_seqPeqG1", -1.5f }, { "pre_seqPeqQ1", 3 },
        { "pre_seqBassB2", 30 }, { "pre_seqBassG2", -4 }, { "pre_seqTrebB2", 58 }, { "pre_seqTrebG2", 2 }, { "pre_seqPeqB2", 46 },
        { "pre_seqPeqG2", -1.5f }, { "pre_seqPeqQ2", 3 },
        { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 100 }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 100 }, { "revc_revPh2", 0 },
        { "rev_rtIdx", 20 },
        { "rev_pd1Time", 1000 }, { "rev_pd1Time2", 1060 }, { "rev_pd1Level", 95.01953125f }, { "rev_pd1Level2", 95.01953125f },
        { "rev_pd1Phase", 0 }, { "rev_pd1Phase2", 0 },
        { "rev_pd2Time", 2400 }, { "rev_pd2Time2", 2544 }, { "rev_pd2Level", 34.9609375f }, { "rev_pd2Level2", 34.9609375f },
        { "rev_pd2Phase", 0 }, { "rev_pd2Phase2", 0 },
        { "rev_pd2ndTime", 3700 }, { "rev_pd2ndTime2", 3478 }, { "rev_pd2ndLevel", 20.01953125f }, { "rev_pd2ndLevel2", 20.01953125f },
        { "rev_pd2ndPhase", 0 }, { "rev_pd2ndPhase2", 0 },
        { "rev_cpdTime", 1720 }, { "rev_cpdTime2", 1617 }, { "rev_cpdLevel", 25 }, { "rev_cpdLevel2", 25 },
        { "rev_cpdPhase", 0 }, { "rev_cpdPhase2", 0 },
        { "rev_cpd2ndTime", 3000 }, { "rev_cpd2ndTime2", 3180 }, { "rev_cpd2ndLevel", 15.0390625f }, { "rev_cpd2ndLevel2", 15.0390625f },
        { "rev_cpd2ndPhase", 0 }, { "rev_cpd2ndPhase2", 0 },
        { "rev_er1Time", 600 }, { "rev_er1Time2", 654 }, { "rev_er1Level", 11.03515625f }, { "rev_er1Level2", 9.9609375f },
        { "rev_er1Phase", 0 }, { "rev_er1Phase2", 0 },
        { "rev_er2Time", 960 }, { "rev_er2Time2", 902 }, { "rev_er2Level", 9.9609375f }, { "rev_er2Level2", 9.9609375f },
        { "rev_er2Phase", 0 }, { "rev_er2Phase2", 0 },
        { "rev_er3Time", 1380 }, { "rev_er3Time2", 1463 }, { "rev_er3Level", 8.49609375f }, { "rev_er3Level2", 8.49609375f },
        { "rev_er3Phase", 0 }, { "rev_er3Phase2", 0 },
        { "rev_er2ndTime", 1860 }, { "rev_er2ndTime2", 1748 }, { "rev_er2ndLevel", 7.03125f }, { "rev_er2ndLevel2", 7.03125f },
        { "rev_er2ndPhase", 0 }, { "rev_er2ndPhase2", 0 },
        { "rev_erCrTime", 780 }, { "rev_erCrTime2", 827 }, { "rev_erCrLevel", 5.95703125f }, { "rev_erCrLevel2", 5.95703125f },
        { "rev_erCrPhase", 0 }, { "rev_erCrPhase2", 0 },
        { "rev_presCtl", 256 }, { "rev_rotHigh", 200 }, { "rev_spreadB", 21 }, { "rev_sizeB", 18 },
    }, nullptr);

    // P087 Jack in the box for vocal
    addPresetRecord(bank, "Jack in the box for ", 1, 0, 0, 4, 3, {
        { "out_lvl1", 85 }, { "out_lvl2", 85 },
        { "pre_excLvl1", 25 }, { "pre_excBassB1", 34 }, { "pre_excBassG1", 0 }, { "pre_excTrebB1", 52 }, { "pre_excTrebG1", 1 },
        { "pre_excLvl2", 25 }, { "pre_excBassB2", 34 }, { "pre_excBassG2", 0 }, { "pre_excTrebB2", 52 }, { "pre_excTrebG2", 1 },
        { "post_seqBassB1", 32 }, { "post_seqBassG1", -3 }, { "post_seqTrebB1", 56 }, { "post_seqTrebG1", -1 }, { "post_seqPeqB1", 38 },
        { "post_seqPeqG1", 4 }, { "post_seqPeqQ1", 3 },
        { "post_seqBassB2", 32 }, { "post_seqBassG2", -3 }, { "post_seqTrebB2", 56 }, { "post_seqTrebG2", -1 }, { "post_seqPeqB2", 38 },
        { "post_seqPeqG2", 4 }, { "post_seqPeqQ2", 3 },
        { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 100 }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 100 }, { "revc_revPh2", 0 },
        { "rev_rtIdx", 7 },
        { "rev_pd1Time", 240 }, { "rev_pd1Time2", 254 }, { "rev_pd1Level", 90.0390625f }, { "rev_pd1Level2", 90.0390625f },
        { "rev_pd1Phase", 0 }, { "rev_pd1Phase2", 0 },
        { "rev_pd2Time", 420 }, { "rev_pd2Time2", 445 }, { "rev_pd2Level", 0 }, { "rev_pd2Level2", 0 },
        { "rev_pd2Phase", 0 }, { "rev_pd2Phase2", 0 },
        { "rev_cpdTime", 200 }, { "rev_cpdTime2", 188 }, { "rev_cpdLevel", 29.98046875f }, { "rev_cpdLevel2", 29.98046875f },
        { "rev_cpdPhase", 0 }, { "rev_cpdPhase2", 0 },
        { "rev_er1Time", 90 }, { "rev_er1Time2", 98 }, { "rev_er1Level", 46.19140625f }, { "rev_er1Level2", 41.9921875f },
        { "rev_er1Phase", 0 }, { "rev_er1Phase2", 0 },
        { "rev_er2Time", 158 }, { "rev_er2Time2", 148 }, { "rev_er2Level", 39.94140625f }, { "rev_er2Level2", 39.94140625f },
        { "rev_er2Phase", 0 }, { "rev_er2Phase2", 0 },
        { "rev_er2ndTime", 234 }, { "rev_er2ndTime2", 248 }, { "rev_er2ndLevel", 33.59375f }, { "rev_er2ndLevel2", 33.59375f },
        { "rev_er2ndPhase", 0 }, { "rev_er2ndPhase2", 0 },
        { "rev_erCrTime", 122 }, { "rev_erCrTime2", 129 }, { "rev_erCrLevel", 27.34375f }, { "rev_erCrLevel2", 27.34375f },
        { "rev_erCrPhase", 0 }, { "rev_erCrPhase2", 0 },
        { "rev_presCtl", 256 }, { "rev_rotHigh", 200 }, { "rev_rbFreqB", 36 }, { "rev_bassGain", -2 }, { "rev_spreadB", 12 },
        { "rev_sizeB", 11 },
    }, nullptr);

    // P088 Vocal in the hall
    addPresetRecord(bank, "Vocal in the hall", 1, 0, 0, 0, 3, {
        { "out_lvl1", 90 }, { "out_lvl2", 90 },
        { "post_seqBassB1", 28 }, { "post_seqBassG1", -3 }, { "post_seqTrebB1", 60 }, { "post_seqTrebG1", 1.5f }, { "post_seqPeqB1", 46 },
        { "post_seqPeqG1", -1 }, { "post_seqPeqQ1", 2 },
        { "post_seqBassB2", 28 }, { "post_seqBassG2", -3 }, { "post_seqTrebB2", 60 }, { "post_seqTrebG2", 1.5f }, { "post_seqPeqB2", 46 },
        { "post_seqPeqG2", -1 }, { "post_seqPeqQ2", 2 },
        { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 100 }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 100 }, { "revc_revPh2", 0 },
        { "rev_rtIdx", 24 },
        { "rev_pd1Time", 1600 }, { "rev_pd1Time2", 1696 }, { "rev_pd1Level", 90.0390625f }, { "rev_pd1Level2", 90.0390625f },
        { "rev_pd1Phase", 0 }, { "rev_pd1Phase2", 0 },
        { "rev_pd2Time", 2860 }, { "rev_pd2Time2", 3032 }, { "rev_pd2Level", 40.0390625f }, { "rev_pd2Level2", 40.0390625f },
        { "rev_pd2Phase", 0 }, { "rev_pd2Phase2", 0 },
        { "rev_cpdTime", 2230 }, { "rev_cpdTime2", 2096 }, { "rev_cpdLevel", 28.02734375f }, { "rev_cpdLevel2", 28.02734375f },
        { "rev_cpdPhase", 0 }, { "rev_cpdPhase2", 0 },
        { "rev_er1Time", 700 }, { "rev_er1Time2", 763 }, { "rev_er1Level", 26.3671875f }, { "rev_er1Level2", 24.0234375f },
        { "rev_er1Phase", 0 }, { "rev_er1Phase2", 0 },
        { "rev_er2Time", 1225 }, { "rev_er2Time2", 1152 }, { "rev_er2Level", 22.75390625f }, { "rev_er2Level2", 22.75390625f },
        { "rev_er2Phase", 0 }, { "rev_er2Phase2", 0 },
        { "rev_er2ndTime", 1820 }, { "rev_er2ndTime2", 1929 }, { "rev_er2ndLevel", 19.23828125f }, { "rev_er2ndLevel2", 19.23828125f },
        { "rev_er2ndPhase", 0 }, { "rev_er2ndPhase2", 0 },
        { "rev_erCrTime", 945 }, { "rev_erCrTime2", 1002 }, { "rev_erCrLevel", 15.625f }, { "rev_erCrLevel2", 15.625f },
        { "rev_erCrPhase", 0 }, { "rev_erCrPhase2", 0 },
        { "rev_presCtl", 240 }, { "rev_rotHigh", 170 }, { "rev_rbFreqB", 32 }, { "rev_bassGain", -1.5f }, { "rev_spreadB", 22 },
        { "rev_sizeB", 21 },
    }, nullptr);

    // P089 Glass voice chorus < electric piano >
    addPresetRecord(bank, "Gla?? voice chorus <", 1, 0, 0, 4, 3, {
        { "pre_excLvl1", 35.15625f }, { "pre_excBassB1", 34 }, { "pre_excBassG1", 0 }, { "pre_excTrebB1", 56 }, { "pre_excTrebG1", 2 },
        { "pre_excLvl2", 35.15625f }, { "pre_excBassB2", 34 }, { "pre_excBassG2", 0 }, { "pre_excTrebB2", 56 }, { "pre_excTrebG2", 2 },
        { "post_seqBassB1", 28 }, { "post_seqBassG1", -2 }, { "post_seqTrebB1", 60 }, { "post_seqTrebG1", 2.5f }, { "post_seqPeqB1", 52 },
        { "post_seqPeqG1", 1.5f }, { "post_seqPeqQ1", 3 },
        { "post_seqBassB2", 28 }, { "post_seqBassG2", -2 }, { "post_seqTrebB2", 60 }, { "post_seqTrebG2", 2.5f }, { "post_seqPeqB2", 52 },
        { "post_seqPeqG2", 1.5f }, { "post_seqPeqQ2", 3 },
        { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 100 }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 100 }, { "revc_revPh2", 0 },
        { "rev_rtIdx", 20 },
        { "rev_pd1Time", 1000 }, { "rev_pd1Time2", 1060 }, { "rev_pd1Level", 90.0390625f }, { "rev_pd1Level2", 90.0390625f },
        { "rev_pd1Phase", 0 }, { "rev_pd1Phase2", 0 },
        { "rev_pd2Time", 1900 }, { "rev_pd2Time2", 2014 }, { "rev_pd2Level", 40.0390625f }, { "rev_pd2Level2", 40.0390625f },
        { "rev_pd2Phase", 0 }, { "rev_pd2Phase2", 0 },
        { "rev_cpdTime", 1450 }, { "rev_cpdTime2", 1363 }, { "rev_cpdLevel", 28.02734375f }, { "rev_cpdLevel2", 28.02734375f },
        { "rev_cpdPhase", 0 }, { "rev_cpdPhase2", 0 },
        { "rev_er1Time", 480 }, { "rev_er1Time2", 523 }, { "rev_er1Level", 30.76171875f }, { "rev_er1Level2", 28.02734375f },
        { "rev_er1Phase", 0 }, { "rev_er1Phase2", 0 },
        { "rev_er2Time", 840 }, { "rev_er2Time2", 790 }, { "rev_er2Level", 26.5625f }, { "rev_er2Level2", 26.5625f },
        { "rev_er2Phase", 0 }, { "rev_er2Phase2", 0 },
        { "rev_er2ndTime", 1248 }, { "rev_er2ndTime2", 1323 }, { "rev_er2ndLevel", 22.36328125f }, { "rev_er2ndLevel2", 22.36328125f },
        { "rev_er2ndPhase", 0 }, { "rev_er2ndPhase2", 0 },
        { "rev_erCrTime", 648 }, { "rev_erCrTime2", 687 }, { "rev_erCrLevel", 18.1640625f }, { "rev_erCrLevel2", 18.1640625f },
        { "rev_erCrPhase", 0 }, { "rev_erCrPhase2", 0 },
        { "rev_presCtl", 256 }, { "rev_rotHigh", 220 }, { "rev_rbFreqB", 36 }, { "rev_bassGain", -1 }, { "rev_spreadB", 22 },
        { "rev_sizeB", 19 },
    }, nullptr);

    // P090 Double voice
    addPresetRecord(bank, "Double voice", 6, 4, 1, 0, 3, {
        { "post_seqBassB1", 28 }, { "post_seqBassG1", -2 }, { "post_seqTrebB1", 56 }, { "post_seqTrebG1", 1 }, { "post_seqPeqB1", 46 },
        { "post_seqPeqG1", -1 }, { "post_seqPeqQ1", 2 },
        { "post_seqBassB2", 28 }, { "post_seqBassG2", -2 }, { "post_seqTrebB2", 56 }, { "post_seqTrebG2", 1 }, { "post_seqPeqB2", 46 },
        { "post_seqPeqG2", -1 }, { "post_seqPeqQ2", 2 },
        { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 100 }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 100 }, { "revc_revPh2", 0 },
        { "revc_sendLvl1", 20.01953125f }, { "revc_sendPh1", 0 }, { "revc_r1oLvl1", 100 }, { "revc_r1oPh1", 0 },
        { "revc_sendLvl2", 20.01953125f }, { "revc_sendPh2", 0 }, { "revc_r1oLvl2", 100 }, { "revc_r1oPh2", 0 },
        { "d1_time", 1000 }, { "d1_fb", 0 }, { "d1_fbPh", 0 },
    }, p090Text);

    // P091 Female vocal
    addPresetRecord(bank, "Female vocal", 6, 4, 1, 0, 3, {
        { "post_seqBassB1", 30 }, { "post_seqBassG1", -3 }, { "post_seqTrebB1", 60 }, { "post_seqTrebG1", 2 }, { "post_seqPeqB1", 52 },
        { "post_seqPeqG1", 1 }, { "post_seqPeqQ1", 3 },
        { "post_seqBassB2", 30 }, { "post_seqBassG2", -3 }, { "post_seqTrebB2", 60 }, { "post_seqTrebG2", 2 }, { "post_seqPeqB2", 52 },
        { "post_seqPeqG2", 1 }, { "post_seqPeqQ2", 3 },
        { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 100 }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 100 }, { "revc_revPh2", 0 },
        { "revc_sendLvl1", 40.0390625f }, { "revc_sendPh1", 0 }, { "revc_r1oLvl1", 79.98046875f }, { "revc_r1oPh1", 0 },
        { "revc_sendLvl2", 40.0390625f }, { "revc_sendPh2", 0 }, { "revc_r1oLvl2", 79.98046875f }, { "revc_r1oPh2", 0 },
        { "d1_time", 4800 }, { "d1_fb", 20.01953125f }, { "d1_fbPh", 0 },
    }, p091Text);

    // P092 Delay vocal with phase L-C-R for vocal/EPf/EGt
    addPresetRecord(bank, "Dela? vocal with pha", 4, 0, 0, 1, 1, {
        { "pre_phsRate", 0.4f }, { "pre_phsDepth", 40.0390625f }, { "pre_phsDepthMax", 79.98046875f },
        { "pre_phsReso1", 25 }, { "pre_phsReso2", 25 }, { "pre_phsResoPh1", 0 }, { "pre_phsResoPh2", 0 },
        { "pre_phsDir1", 79.98046875f }, { "pre_phsDir2", 79.98046875f }, { "pre_phsDirPh1", 0 }, { "pre_phsDirPh2", 0 },
        { "pre_phsEff1", 45.01953125f }, { "pre_phsEff2", 45.01953125f }, { "pre_phsEffPh1", 0 }, { "pre_phsEffPh2", 0 },
        { "post_phsRate", 0.25f }, { "post_phsDepth", 50 }, { "post_phsDepthMax", 84.9609375f },
        { "post_phsReso1", 20.01953125f }, { "post_phsReso2", 20.01953125f }, { "post_phsResoPh1", 0 }, { "post_phsResoPh2", 0 },
        { "post_phsDir1", 75 }, { "post_phsDir2", 75 }, { "post_phsDirPh1", 0 }, { "post_phsDirPh2", 0 },
        { "post_phsEff1", 50 }, { "post_phsEff2", 50 }, { "post_phsEffPh1", 0 }, { "post_phsEffPh2", 1 },
        { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 100 }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 100 }, { "revc_revPh2", 0 },
    }, p092Text);

    // P093 Biphasers for E.piano/guitar
    addPresetRecord(bank, "Bi?phasers for ?.pia", 0, 0, 0, 1, 1, {
        { "pre_phsRate", 0.3f }, { "pre_phsDepth", 59.9609375f }, { "pre_phsDepthMax", 90.0390625f },
        { "pre_phsReso1", 40.0390625f }, { "pre_phsReso2", 40.0390625f }, { "pre_phsResoPh1", 0 }, { "pre_phsResoPh2", 0 },
        { "pre_phsDir1", 59.9609375f }, { "pre_phsDir2", 59.9609375f }, { "pre_phsDirPh1", 0 }, { "pre_phsDirPh2", 0 },
        { "pre_phsEff1", 54.98046875f }, { "pre_phsEff2", 54.98046875f }, { "pre_phsEffPh1", 0 }, { "pre_phsEffPh2", 0 },
        { "post_phsRate", 0.47f }, { "post_phsDepth", 50 }, { "post_phsDepthMax", 84.9609375f },
        { "post_phsReso1", 29.98046875f }, { "post_phsReso2", 29.98046875f }, { "post_phsResoPh1", 0 }, { "post_phsResoPh2", 0 },
        { "post_phsDir1", 59.9609375f }, { "post_phsDir2", 59.9609375f }, { "post_phsDirPh1", 0 }, { "post_phsDirPh2", 0 },
        { "post_phsEff1", 54.98046875f }, { "post_phsEff2", 54.98046875f }, { "post_phsEffPh1", 0 }, { "post_phsEffPh2", 1 },
    }, nullptr);

    // P094 Flanging plate
    addPresetRecord(bank, "Flanging plate", 3, 0, 0, 1, 2, {
        { "pre_phsRate", 0.3f }, { "pre_phsDepth", 40.0390625f }, { "pre_phsDepthMax", 75 },
        { "pre_phsReso1", 20.01953125f }, { "pre_phsReso2", 20.01953125f }, { "pre_phsResoPh1", 0 }, { "pre_phsResoPh2", 0 },
        { "pre_phsDir1", 84.9609375f }, { "pre_phsDir2", 84.9609375f }, { "pre_phsDirPh1", 0 }, { "pre_phsDirPh2", 0 },
        { "pre_phsEff1", 34.9609375f }, { "pre_phsEff2", 34.9609375f }, { "pre_phsEffPh1", 0 }, { "pre_phsEffPh2", 0 },
        { "post_flgRate", 0.2f }, { "post_flgDepth", 54.98046875f }, { "post_flgDepthMax", 91.9921875f }, { "post_flgFb", 45.01953125f },
        { "post_flgFbPh", 0 },
        { "post_flgIn1", 50 }, { "post_flgIn2", 50 }, { "post_flgInPh1", 0 }, { "post_flgInPh2", 0 },
        { "post_flgDir1", 75 }, { "post_flgDir2", 75 }, { "post_flgDirPh1", 0 }, { "post_flgDirPh2", 0 },
        { "post_flgEff1", 54.98046875f }, { "post_flgEff2", 54.98046875f }, { "post_flgEffPh1", 0 }, { "post_flgEffPh2", 0 },
        { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 100 }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 100 }, { "revc_revPh2", 0 },
        { "rev_rtIdx", 22 },
        { "rev_pd1Time", 400 }, { "rev_pd1Time2", 424 }, { "rev_pd1Level", 95.01953125f }, { "rev_pd1Level2", 95.01953125f },
        { "rev_pd1Phase", 0 }, { "rev_pd1Phase2", 0 },
        { "rev_pd2Time", 1080 }, { "rev_pd2Time2", 1145 }, { "rev_pd2Level", 34.9609375f }, { "rev_pd2Level2", 34.9609375f },
        { "rev_pd2Phase", 0 }, { "rev_pd2Phase2", 0 },
        { "rev_pd2ndTime", 1720 }, { "rev_pd2ndTime2", 1617 }, { "rev_pd2ndLevel", 20.01953125f }, { "rev_pd2ndLevel2", 20.01953125f },
        { "rev_pd2ndPhase", 0 }, { "rev_pd2ndPhase2", 0 },
        { "rev_cpdTime", 760 }, { "rev_cpdTime2", 714 }, { "rev_cpdLevel", 25 }, { "rev_cpdLevel2", 25 },
        { "rev_cpdPhase", 0 }, { "rev_cpdPhase2", 0 },
        { "rev_cpd2ndTime", 1380 }, { "rev_cpd2ndTime2", 1463 }, { "rev_cpd2ndLevel", 15.0390625f }, { "rev_cpd2ndLevel2", 15.0390625f },
        { "rev_cpd2ndPhase", 0 }, { "rev_cpd2ndPhase2", 0 },
        { "rev_er1Time", 500 }, { "rev_er1Time2", 545 }, { "rev_er1Level", 13.18359375f }, { "rev_er1Level2", 12.01171875f },
        { "rev_er1Phase", 0 }, { "rev_er1Phase2", 0 },
        { "rev_er2Time", 800 }, { "rev_er2Time2", 752 }, { "rev_er2Level", 12.01171875f }, { "rev_er2Level2", 12.01171875f },
        { "rev_er2Phase", 0 }, { "rev_er2Phase2", 0 },
        { "rev_er3Time", 1150 }, { "rev_er3Time2", 1219 }, { "rev_er3Level", 10.15625f }, { "rev_er3Level2", 10.15625f },
        { "rev_er3Phase", 0 }, { "rev_er3Phase2", 0 },
        { "rev_er2ndTime", 1550 }, { "rev_er2ndTime2", 1457 }, { "rev_er2ndLevel", 8.3984375f }, { "rev_er2ndLevel2", 8.3984375f },
        { "rev_er2ndPhase", 0 }, { "rev_er2ndPhase2", 0 },
        { "rev_erCrTime", 650 }, { "rev_erCrTime2", 689 }, { "rev_erCrLevel", 7.2265625f }, { "rev_erCrLevel2", 7.2265625f },
        { "rev_erCrPhase", 0 }, { "rev_erCrPhase2", 0 },
        { "rev_presCtl", 240 }, { "rev_rotHigh", 195 }, { "rev_spreadB", 21 }, { "rev_sizeB", 19 },
    }, nullptr);

    // P095 Reverse sweeper for percussion
    addPresetRecord(bank, "Reverse ?weeper for ", 4, 0, 0, 2, 2, {
        { "pre_flgRate", 0.5f }, { "pre_flgDepth", 59.9609375f }, { "pre_flgDepthMax", 95.01953125f }, { "pre_flgFb", 50 },
        { "pre_flgFbPh", 0 },
        { "pre_flgIn1", 50 }, { "pre_flgIn2", 50 }, { "pre_flgInPh1", 0 }, { "pre_flgInPh2", 0 },
        { "pre_flgDir1", 59.9609375f }, { "pre_flgDir2", 59.9609375f }, { "pre_flgDirPh1", 0 }, { "pre_flgDirPh2", 0 },
        { "pre_flgEff1", 70.01953125f }, { "pre_flgEff2", 70.01953125f }, { "pre_flgEffPh1", 0 }, { "pre_flgEffPh2", 0 },
        { "post_flgRate", 0.35f }, { "post_flgDepth", 70.01953125f }, { "post_flgDepthMax", 95.01953125f }, { "post_flgFb", 40.0390625f },
        { "post_flgFbPh", 0 },
        { "post_flgIn1", 50 }, { "post_flgIn2", 50 }, { "post_flgInPh1", 0 }, { "post_flgInPh2", 0 },
        { "post_flgDir1", 70.01953125f }, { "post_flgDir2", 70.01953125f }, { "post_flgDirPh1", 0 }, { "post_flgDirPh2", 0 },
        { "post_flgEff1", 59.9609375f }, { "post_flgEff2", 59.9609375f }, { "post_flgEffPh1", 0 }, { "post_flgEffPh2", 0 },
        { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 100 }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 100 }, { "revc_revPh2", 0 },
    }, p095Text);

    // P096 Stereo flanger don't mix with DRYsound
    addPresetRecord(bank, "Stereo flanger don't", 0, 0, 0, 2, 2, {
        { "pre_flgRate", 0.2f }, { "pre_flgDepth", 59.9609375f }, { "pre_flgDepthMax", 95.01953125f }, { "pre_flgFb", 50 },
        { "pre_flgFbPh", 0 },
        { "pre_flgIn1", 100 }, { "pre_flgIn2", 0 }, { "pre_flgInPh1", 0 }, { "pre_flgInPh2", 0 },
        { "pre_flgDir1", 70.01953125f }, { "pre_flgDir2", 70.01953125f }, { "pre_flgDirPh1", 0 }, { "pre_flgDirPh2", 0 },
        { "pre_flgEff1", 70.01953125f }, { "pre_flgEff2", 0 }, { "pre_flgEffPh1", 0 }, { "pre_flgEffPh2", 0 },
        { "post_flgRate", 0.27f }, { "post_flgDepth", 59.9609375f }, { "post_flgDepthMax", 95.01953125f }, { "post_flgFb", 50 },
        { "post_flgFbPh", 0 },
        { "post_flgIn1", 0 }, { "post_flgIn2", 100 }, { "post_flgInPh1", 0 }, { "post_flgInPh2", 0 },
        { "post_flgDir1", 70.01953125f }, { "post_flgDir2", 70.01953125f }, { "post_flgDirPh1", 0 }, { "post_flgDirPh2", 0 },
        { "post_flgEff1", 0 }, { "post_flgEff2", 70.01953125f }, { "post_flgEffPh1", 0 }, { "post_flgEffPh2", 0 },
    }, nullptr);

    // P097 Freq-divided reverb CH1=high/CH2=low
    addPresetRecord(bank, "Freq-divi?ed reverb ", 6, 1, 3, 3, 4, {
        { "out_lvl1", 85 }, { "out_lvl2", 85 },
        { "pre_seqBassB1", 40 }, { "pre_seqBassG1", -12 }, { "pre_seqTrebB1", 56 }, { "pre_seqTrebG1", 3 }, { "pre_seqPeqB1", 46 },
        { "pre_seqPeqG1", 0 }, { "pre_seqPeqQ1", 2 },
        { "pre_seqBassB2", 30 }, { "pre_seqBassG2", 2 }, { "pre_seqTrebB2", 40 }, { "pre_seqTrebG2", -12 }, { "pre_seqPeqB2", 34 },
        { "pre_seqPeqG2", 0 }, { "pre_seqPeqQ2", 2 },
        { "post_excLvl1", 14.84375f }, { "post_excBassB1", 34 }, { "post_excBassG1", 0 }, { "post_excTrebB1", 54 }, { "post_excTrebG1", 1 },
        { "post_excLvl2", 14.84375f }, { "post_excBassB2", 34 }, { "post_excBassG2", 0 }, { "post_excTrebB2", 54 }, { "post_excTrebG2", 1 },
        { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 100 }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 100 }, { "revc_revPh2", 0 },
        { "revc_sendLvl1", 0 }, { "revc_sendPh1", 0 }, { "revc_r1oLvl1", 100 }, { "revc_r1oPh1", 0 },
        { "revc_sendLvl2", 0 }, { "revc_sendPh2", 0 }, { "revc_r1oLvl2", 100 }, { "revc_r1oPh2", 0 },
    }, p097Text);

    // P098 Mono exciter/EQ preset pre=live/post=narrow
    addPresetRecord(bank, "Mono exciter/EQ pres", 0, 0, 0, 5, 5, {
        { "pre_excLvl1", 36.7188f }, { "pre_excBassB1", 26 }, { "pre_excBassG1", 10 }, { "pre_excTrebB1", 51 }, { "pre_excTrebG1", 1 },
        { "pre_excP1B", 36 }, { "pre_excP1G", -12 }, { "pre_excP1Q", 2 }, { "pre_excP2B", 39 }, { "pre_excP2G", -12 }, { "pre_excP2Q", 4 },
        { "post_excLvl1", -100 }, { "post_excBassB1", 34 }, { "post_excBassG1", -12 }, { "post_excTrebB1", 45 }, { "post_excTrebG1", -12 },
        { "post_excP1B", 37 }, { "post_excP1G", 9.8f }, { "post_excP1Q", 3 }, { "post_excP2B", 36 }, { "post_excP2G", 10 },
        { "post_excP2Q", 3 },
        { "post_excIn1", 86.8164f }, { "post_excIn2", 86.8164f }, { "post_excInPh1", 0 }, { "post_excInPh2", 0 },
    }, nullptr);

    // P099 Perc gate for snare don't mix with DRYsound
    addPresetRecord(bank, "Per? gate for snare ", 3, 0, 0, 6, 6, {
        { "pre_gteAttack", 0 }, { "pre_gteRelease", 40 }, { "pre_gteThresh", 20.01953125f }, { "pre_gteTrig", 2 },
        { "pre_gteHyst", 4.98046875f }, { "pre_gtePd1", 0 }, { "pre_gtePd2", 0 }, { "pre_gteFloor", 0 },
        { "post_gteAttack", 0.2f }, { "post_gteRelease", 90 }, { "post_gteThresh", 12.01171875f }, { "post_gteTrig", 2 },
        { "post_gteHyst", 8.0078125f }, { "post_gtePd1", 0 }, { "post_gtePd2", 0 }, { "post_gteFloor", 0 },
        { "revc_dirLvl1", 70.01953125f }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 100 }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 70.01953125f }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 100 }, { "revc_revPh2", 0 },
        { "rev_rtIdx", 20 },
        { "rev_pd1Time", 80 }, { "rev_pd1Time2", 85 }, { "rev_pd1Level", 95.01953125f }, { "rev_pd1Level2", 95.01953125f },
        { "rev_pd1Phase", 0 }, { "rev_pd1Phase2", 0 },
        { "rev_pd2Time", 376 }, { "rev_pd2Time2", 399 }, { "rev_pd2Level", 34.9609375f }, { "rev_pd2Level2", 34.9609375f },
        { "rev_pd2Phase", 0 }, { "rev_pd2Phase2", 0 },
        { "rev_pd2ndTime", 664 }, { "rev_pd2ndTime2", 624 }, { "rev_pd2ndLevel", 20.01953125f }, { "rev_pd2ndLevel2", 20.01953125f },
        { "rev_pd2ndPhase", 0 }, { "rev_pd2ndPhase2", 0 },
        { "rev_cpdTime", 248 }, { "rev_cpdTime2", 233 }, { "rev_cpdLevel", 25 }, { "rev_cpdLevel2", 25 },
        { "rev_cpdPhase", 0 }, { "rev_cpdPhase2", 0 },
        { "rev_cpd2ndTime", 516 }, { "rev_cpd2ndTime2", 547 }, { "rev_cpd2ndLevel", 15.0390625f }, { "rev_cpd2ndLevel2", 15.0390625f },
        { "rev_cpd2ndPhase", 0 }, { "rev_cpd2ndPhase2", 0 },
        { "rev_er1Time", 150 }, { "rev_er1Time2", 164 }, { "rev_er1Level", 19.82421875f }, { "rev_er1Level2", 17.96875f },
        { "rev_er1Phase", 0 }, { "rev_er1Phase2", 0 },
        { "rev_er2Time", 240 }, { "rev_er2Time2", 226 }, { "rev_er2Level", 17.96875f }, { "rev_er2Level2", 17.96875f },
        { "rev_er2Phase", 0 }, { "rev_er2Phase2", 0 },
        { "rev_er3Time", 345 }, { "rev_er3Time2", 366 }, { "rev_er3Level", 15.33203125f }, { "rev_er3Level2", 15.33203125f },
        { "rev_er3Phase", 0 }, { "rev_er3Phase2", 0 },
        { "rev_er2ndTime", 465 }, { "rev_er2ndTime2", 437 }, { "rev_er2ndLevel", 12.59765625f }, { "rev_er2ndLevel2", 12.59765625f },
        { "rev_er2ndPhase", 0 }, { "rev_er2ndPhase2", 0 },
        { "rev_erCrTime", 195 }, { "rev_erCrTime2", 207 }, { "rev_erCrLevel", 10.83984375f }, { "rev_erCrLevel2", 10.83984375f },
        { "rev_erCrPhase", 0 }, { "rev_erCrPhase2", 0 },
        { "rev_presCtl", 256 }, { "rev_rotHigh", 220 }, { "rev_spreadB", 20 }, { "rev_sizeB", 15 },
    }, nullptr);

    // P100 Special panner E.piano don't mix with DRYsound
    addPresetRecord(bank, "Special panner E.pia", 2, 0, 0, 1, 7, {
        { "in_pan1", 50 },
        { "out_lvl1", 85 }, { "out_lvl2", 85 },
        { "pre_phsRate", 0.6f }, { "pre_phsDepth", 50 }, { "pre_phsDepthMax", 84.9609375f },
        { "pre_phsReso1", 29.98046875f }, { "pre_phsReso2", 29.98046875f }, { "pre_phsResoPh1", 0 }, { "pre_phsResoPh2", 0 },
        { "pre_phsDir1", 70.01953125f }, { "pre_phsDir2", 70.01953125f }, { "pre_phsDirPh1", 0 }, { "pre_phsDirPh2", 0 },
        { "pre_phsEff1", 59.9609375f }, { "pre_phsEff2", 59.9609375f }, { "pre_phsEffPh1", 0 }, { "pre_phsEffPh2", 0 },
        { "post_apnRate", 0.76f }, { "post_apnMin", 0 }, { "post_apnMax", 100 }, { "post_apnWave", 0 }, { "post_apnPh1", 0 },
        { "post_apnPh2", 0 }, { "post_apnTrig", 0 }, { "post_apnTrThr", 100 }, { "post_apnStep", 360 }, { "post_apnStart", 0 },
        { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 100 }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 100 }, { "revc_revPh2", 0 },
        { "rev_rtIdx", 20 },
        { "rev_pd1Time", 200 }, { "rev_pd1Time2", 212 }, { "rev_pd1Level", 90.0390625f }, { "rev_pd1Level2", 90.0390625f },
        { "rev_pd1Phase", 0 }, { "rev_pd1Phase2", 0 },
        { "rev_pd2Time", 560 }, { "rev_pd2Time2", 594 }, { "rev_pd2Level", 0 }, { "rev_pd2Level2", 0 },
        { "rev_pd2Phase", 0 }, { "rev_pd2Phase2", 0 },
        { "rev_cpdTime", 400 }, { "rev_cpdTime2", 376 }, { "rev_cpdLevel", 0 }, { "rev_cpdLevel2", 0 },
        { "rev_cpdPhase", 0 }, { "rev_cpdPhase2", 0 },
        { "rev_er1Time", 180 }, { "rev_er1Time2", 196 }, { "rev_er1Level", 35.15625f }, { "rev_er1Level2", 32.03125f },
        { "rev_er1Phase", 0 }, { "rev_er1Phase2", 0 },
        { "rev_er2Time", 315 }, { "rev_er2Time2", 296 }, { "rev_er2Level", 30.37109375f }, { "rev_er2Level2", 30.37109375f },
        { "rev_er2Phase", 0 }, { "rev_er2Phase2", 0 },
        { "rev_er2ndTime", 468 }, { "rev_er2ndTime2", 496 }, { "rev_er2ndLevel", 25.5859375f }, { "rev_er2ndLevel2", 25.5859375f },
        { "rev_er2ndPhase", 0 }, { "rev_er2ndPhase2", 0 },
        { "rev_erCrTime", 243 }, { "rev_erCrTime2", 258 }, { "rev_erCrLevel", 20.80078125f }, { "rev_erCrLevel2", 20.80078125f },
        { "rev_erCrPhase", 0 }, { "rev_erCrPhase2", 0 },
        { "rev_presCtl", 250 }, { "rev_rotHigh", 190 }, { "rev_rbFreqB", 34 }, { "rev_bassGain", -1 }, { "rev_spreadB", 18 },
        { "rev_sizeB", 25 },
    }, nullptr);

    // The vector goes to the caller by value, moved or built in place rather than copied. The bank
    // pointed at this local one, so neither it nor a copy of its pointer may be used beyond this
    // point.
    return records;
}
