/*
 * Fills a vector with 48 preset records, one addPresetRecord call after another, for the
 * PresetTables constructor to keep. A record joins a list of plain parameter assignments with a
 * pointer to one of the hex texts defined first, when its type is 4, 5 or 6; types 0 to 3 pass
 * nullptr instead. Nothing is parsed or compared here, so a changed parameter id or hex word
 * compiles and travels on as written. The order of the calls is what numbers the presets, which
 * makes the sequence part of the data.
 */
#include "PresetTables.h"

// The Q5 USER bank: U001 to U048 in preset order, listed under the names their records carry.
// Program texts follow the word layouts described with the FACTORY bank.

namespace
{
// Goes with U001, the bank's only type 5 record, which presetCategoryName lists as "Gate". The
// compiler joins adjacent literals with nothing between them, so each continuation line starts
// with a blank: without it, "0004" and "0005" at the first join would run together as "00040005".
// The texts in this bank share one shape, two groups of two digits followed by groups of four. The
// literal has static storage, so the pointer kept in the record stays valid after the builder
// returns and when records are moved.
const char* const u001Text =
    "00 04 0000 0000 0400 0400 0fa0 0fa0 0fa0 0002 0002 0002 005e 005e 005e 0400 0400 0004"
    " 0005 0005 0400 0400 0001 0001 0000 0000 0001 0001 8000 0000 00be 012c 0400 0400"
    " 00b5 1610";
// The numbering skips u002 because U002 is type 3 and passes nullptr; a constant exists only for a
// record that has a text. U003 is type 6 with rev1 4 and rev2 3. Its rev1 makes hasDelay true in
// presetCategoryName, so it is listed under "Delay". The record also carries values of its own
// beside this text: the revc_send and revc_r1o levels, which the type 6 records set, and the three
// d1 ids, which go with rev1 4. The builder does not compare the two, so an edit to one leaves the
// other as it was.
const char* const u003Text =
    "0b 0c 0400 0400 0266 0266 2ee0 4650 0380 0380 1770 5dc0 0200 0200 2ee0 019a 2878 0200"
    " 2878 2878 2828 7878 2828 7878 0000 0000 0000 0000 0333 0333 0064 0400 0099 009b"
    " 0172 015c 00b7 00b1 80d2 012e 00d4 00e3 810e 0123 00f2 00e4 00eb 00be 011c 0124"
    " 00e4 00ed 0144 0143 80a0 0097 017c 018b 00b1 0078 01bd 01bb 80ae 0076 0203 0210"
    " 8091 0090 0263 02a2 0069 005f 02b6 02bc 0057 807e 033f 033d 005f 004b 03c2 0387"
    " 004a 0057 048f 046d 003d 0050 0507 04f2 0043 004d 05cb 04fa 0040 002e 0735 081f"
    " 002b 0032 0855 0920 002d 002a 099b 09b9 002d 0020 0ae4 0bcf 0020 802c 0cd6 0d96"
    " 0024 8029 0ec6 0cf6 0018 0018 11f4 1482 0016 0020";
// Belongs to U006, the first of seven type 4 records, listed as "Early Ref" whatever rev1 and rev2
// hold. Its values cover the output levels, a pre_gte and a post_phs group and the revc levels,
// but no id that starts with rev_ or gate_. That holds for the type 4 records in general: what is
// not a level or a pre or post setting is present only in the text. Adding or dropping a group
// here changes the length of the text, and no count is stored beside it in the record.
const char* const u006Text =
    "00 05 0000 0000 0400 0400 0001 0001 0400 0400 0200 003c 0053 8085 0085 0062 0079 0083"
    " 8083 008a 00a1 0081 0081 00b4 00cb 807f 007f 00d5 00ec 007e 807e 00f8 010f 007c"
    " 007c 011d 0134 807a 007a 0144 015b 0078 8078 016d 0184 0076 0076 018d 01a4 8074"
    " 0074 01af 01c6 0072 8072 01d3 01ea 0070 0070 01f9 0210 806e 006e 0221 0238 006c"
    " 806c 024b 0262 006a 006a 026c 0283 8069 0069 028f 02a6 0067 8067 02b4 02cb 0065"
    " 0065 02db 02f2 8063 0063 0304 031b 0061 8061 0324 033b 005f 005f 0346 035d 805d"
    " 005d 036a 0381 005b 805b 0390 03a7 0059 0059 03b8 03cf 8057 0057 03e2 03f9 0056"
    " 8056 0403 041a 0054 0054 0426 043d 8052 0052 044b 0462 0050 8050 0472 0489 004e"
    " 004e 049b 04b2 804c 004c 04bb 04d2 004a 804a 04dd 04f4 0048 0048 0501 0518 8046"
    " 0046 0527 053e 0044 8044 054f 0566 0043 0043 0579 0590 8041 0041 059a 05b1 003f"
    " 803f 05bd 05d4 003d 003d 05e2 05f9 803b 003b 0609 0620 0039 8039 0632 0649 0037"
    " 0037 0652 0669 8035 0035 0674 068b 0033 8033 0698 06af 0031 0031 06be 06d5 8030"
    " 0030 06e6 06fd 002e 802e 0710 0727 002c 002c";
// Used by U007, which has the same type 6, rev1 4 and rev2 3 as U003 and so is also listed as
// "Delay". The two differ in the stages around it: U003 passes pre 3 and post 4 with pre_seq and
// post_exc ids, U007 passes pre 4 and post 3 with pre_exc and post_seq ids. The texts are not
// interchangeable despite the equal type and rev numbers, and the values differ as well: d1_time
// is 15000 here against 12000 there, and d1_fb is 54.98046875 against 40.0390625.
const char* const u007Text =
    "0b 0c 0400 0400 0233 0233 3a98 3a99 0400 0000 7530 7530 0000 0300 3a98 0233 2878 0200"
    " 2878 2878 2828 7878 2828 7878 0000 0000 0000 0000 0333 0333 0001 0400 0131 0145"
    " 815a 014d 015e 0145 00e5 0130 0191 0194 0112 00f9 01c9 01e3 80d9 00c2 0215 0209"
    " 80ac 00d5 0251 022c 0098 80a7 02aa 02d8 0094 0092 0304 031e 0088 0069 0368 03ad"
    " 8087 0060 03ef 03ed 8065 8062 0482 04b2 0059 005c 0508 04f5 0069 0060 05e3 0651"
    " 804f 8056 06c7 0703 8042 0032 07a0 0746 0046 0042 0876 0810 004c 002e 09b1 0955"
    " 803a 002c 0b0f 0b80 803c 0031 0cb2 0bd5 0033 002c 0df9 0e86 0029 802c 1027 110d"
    " 002b 8027 1322 1255 0028 0018 1576 15ad 801b 8015";
// Next in line after u007, since U008 to U014 are of types 1, 2 and 3 and pass nullptr. U015 is
// type 6 with rev1 4 and rev2 1; one matching rev number is enough for the "Delay" category. It
// passes 0 for both pre and post, and its list accordingly has no pre_ or post_ ids, only pan,
// output, revc and d1 assignments. Its d1_time of 60000 is the largest in the bank, and its output
// levels of 62.5 are the lowest that a record here sets.
const char* const u015Text =
    "09 0c 0400 0400 0400 0400 7530 7531 0400 8400 ea60 ea60 0400 0400 ea60 0390 2878 0200"
    " 2878 2878 2828 7878 2828 7878 0000 0000 0000 0000 0400 0400 0010 0001 0400 0001"
    " 0000 0001 0001 0000 0000 009a 1414 0400";
// Goes with U017, type 6 with rev1 1 and rev2 1. Neither number is 4 or 5, so hasDelay is false
// and the list shows "Dual Reverb" where U015, of the same type, shows "Delay". With rev1 other
// than 4 the record sets no d1 ids, yet it keeps the revc_send and revc_r1o levels that the type 6
// records share. Changing rev1 in the call would move the preset to another category without
// touching this text or the values, so the three have to be edited together.
const char* const u017Text =
    "09 09 0400 0400 0133 0133 000e 00c8 0400 0258 0200 0190 01b8 0140 0140 00c0 1210 0400"
    " 0000 0000 0400 0400 001a 0320 0400 0640 0200 044c 04b0 0100 0100 00b0 1616 0400";
// Belongs to U020, type 4 and thus "Early Ref". The record passes 2 for both pre and post, so its
// list holds two complete flg groups that differ by prefix alone: pre_flgRate is 0.9 and
// post_flgRate is 1.3. A wrong prefix would put two assignments of one id in the vector, because
// addPresetRecord keeps the list as it comes and removes no duplicates. No output level is set in
// this record, unlike in U006, the type 4 record before it.
const char* const u020Text =
    "00 05 0000 0000 0400 0400 00c8 0104 0400 0400 0133 0193 0182 0062 005d 01af 01c3 006a"
    " 006d 01bb 01ce 0065 0072 01d2 01cd 005a 0070 01e7 01d4 0078 0078 01f9 01e6 0068"
    " 8062 0215 021b 0077 0061 022a 0243 8051 8050 0239 023f 0079 805b 0255 0269 806c"
    " 006f 0261 0244 0050 0065 027e 0277 806b 8064 028e 0295 806e 0055 029f 029e 004f"
    " 804d 02bc 02b9 005c 8059 02d1 02e5 0071 8064 02df 02fc 0063 8079 02fb 0310 004f"
    " 006f 030c 0311 006e 0077 031d 0314 0075 0066 0337 033f 005b 8059 034a 0332 804c"
    " 004c 035e 035c 0057 0069 0374 035a 006a 8062 038b 0368 8053 0075 03a0 0381 0065"
    " 805b 03b4 03e2 0053 004c 03c5 03b1 006a 0056 03e1 03d6 0074 805f 03f4 041f 006d"
    " 8079 0402 03ee 0058 0073 041c 0449 8057 004a 0435 0427 804f 0078 0445 0447 0063"
    " 004c 0455 0483 0058 0070 046f 0475 0053 0063 0480 04b8 0071 8063 0497 0484 0074"
    " 0076 04ad 04e3 0051 004e 04c5 04d5 006c 0073 04d7 04af 0050 0050 04eb 04ee 805f"
    " 0069 04fe 050f 006b 8074 0519 04e6 0056 805a 0527 0528 8070 004f 0543 0524 006e"
    " 004b 0555 0539 004f 0059 0568 05a7 8071 804c";
// The constants jump from u020 to u038 because U021 to U037 are of types 0 to 3 and have no text.
// U038 is type 4 with pre 0 and post 4, so the only stage group in its values is post_exc, given
// for both channels, along with output levels of 80. A constant's name is tied to its record only
// by the argument at the end of the addPresetRecord call: the compiler would accept another text
// there, and the record would then carry the wrong program under the right name.
const char* const u038Text =
    "00 05 0000 0000 0400 0400 0001 0001 0400 0400 0133 014b 0156 000b 8007 0278 0273 800c"
    " 000b 036d 032e 000c 0009 0460 0444 000d 000d 0535 04d6 800e 000d 0641 06ab 8010"
    " 000c 06f6 06dc 800b 000b 083f 08dc 800c 000c 0915 09c5 0010 8012 09d2 0968 000e"
    " 8014 0b0d 0a4e 0010 8011 0c13 0c1b 0016 0015 0cef 0d1b 0016 0014 0da5 0d63 801b"
    " 0016 0ee7 0ea3 8014 8019 0f84 0fb1 0016 801e 10a0 1080 0021 001b 1174 12cc 8023"
    " 8022 128e 127c 0022 8021 13ae 146b 0020 8021 1484 1572 0031 002b 1559 16a3 0026"
    " 8025 163a 14e0 802e 0020 177b 17cf 0026 0034 1843 17b9 0038 0030 1947 1b41 0031"
    " 8041 1a39 1993 0034 0048 1af6 1cea 803f 0040 1c05 1b54 0037 803e 1ccb 1ca6 0049"
    " 804f 1ddb 1fa8 8063 804c 1f0e 1ee6 0062 005e 1fc4 219b 0048 005b 20fa 1f5d 006d"
    " 006c 21cb 2117 0080 005e 22c0 22a3 005c 807c 2398 2309 0063 006c 246f 24c7 0077"
    " 009c 259e 2587 0091 8084 26bc 251f 8084 0080 279c 24b0 0097 00ba 289a 2925 00a6"
    " 00cc 2944 2aee 00a6 00a0 2a27 299f 80f2 00c6 2b4e 2b0c 00f5 00ae 2c65 2b33 00e9"
    " 011d 2d0b 2b52 00d5 811c 2e4d 3194 015a 010e";
// Goes with U039, type 4 with post 3 and a post_seq group. Its output levels of 90 stand at the
// end of the value list, where most records with output levels have them at the start. The
// position survives, since the vector is moved into the record in the order written, so code that
// applies values one by one meets these two last. The revc_rev levels are 90.0390625 rather than
// the 100 that the neighbouring U038 uses.
const char* const u039Text =
    "00 05 0000 0000 039a 039a 0001 0001 0400 0400 0133 0014 0017 00da 00b0 0015 0014 00bd"
    " 00f2 0017 0012 00e7 00d6 0018 0015 00b7 80bc 001b 001b 80a1 80b3 001c 0016 00ca"
    " 0081 001e 001a 0078 008f 0020 0021 009f 007b 0023 0020 0095 009c 0026 0029 0067"
    " 0086 0028 002a 8068 0082 002b 0030 8072 006e 002d 0027 8086 0093 0030 0029 0073"
    " 0074 0034 002f 007a 0061 0038 003b 0053 006b 003c 002e 8063 005d 0040 0037 005c"
    " 0058 0045 0040 0040 004b 0049 0049 805c 004f 004e 003d 0057 805a 0053 004f 004a"
    " 804f 0059 004f 0047 8048 0060 006d 003d 0049 0067 0052 003a 8036 006c 0065 0047"
    " 0039 0074 007c 002e 8046 007e 0065 0041 0035 0083 006a 802a 0031 0090 0090 8026"
    " 002c 0097 00ad 0029 0036 00a1 00b7 0028 8027 00ac 009d 0027 802a 00b9 00cf 8028"
    " 8031 00c5 00c0 001b 001e 00d2 00a1 801c 001f 00e5 00b6 801c 001f 00f4 010b 001e"
    " 0020 0107 0109 001c 001d 011a 0139 0016 0022 012d 0175 801d 801c 013c 012f 8015"
    " 801a 0155 019e 001c 0018 016a 017d 001c 8017 0187 01d6 0019 8019 019f 01d9 0018"
    " 0017 01bd 01c5 8014 0011 01dc 0199 0014 0012";
// Used by U040, type 6 with rev1 3 and rev2 1, which the category rule lists as "Dual Reverb"
// because neither number is 4 or 5. There are no pre_ or post_ ids, matching the two zeros in the
// call, and no d1 ids, matching rev1. That leaves 18 assignments: two pans, eight revc direct and
// reverb entries and eight revc_send and revc_r1o entries. Whatever else defines this preset is in
// the text alone.
const char* const u040Text =
    "09 0b 0400 0400 02cd 02cd 0028 0400 0084 00a5 807b 0077 01b0 0178 00a9 80ab 02bd 037e"
    " 0076 0077 0390 02bd 8078 8070 04c1 0601 00b1 0081 05d3 04df 00ad 0099 06d7 0501"
    " 00ad 008b 07e5 05e6 007d 8075 0883 0970 00a7 0094 09c9 0734 806e 8071 0a6f 0889"
    " 0075 009c 0b97 0ee3 0077 00b1 0c9f 0fc0 0071 0095 0d86 09c7 0085 009b 0ebb 0cb4"
    " 0097 0071 0f90 110c 0080 008d 10c9 120f 008e 008c 116f 10e2 008d 0072 12e8 1003"
    " 0095 00b1 13cc 1072 0089 0091 14b2 12f3 0098 00aa 1582 1b57 80a4 00b1 167d 1552"
    " 009c 0077 0000 0000 0333 0333 0018 012c 0400 0001 0000 0001 0001 0000 0000 00b0"
    " 1916 0400";
// Belongs to U041, type 6 with rev1 4 and rev2 3, the third record with this combination after
// U003 and U007 and likewise listed as "Delay". It differs from them in having no pre or post
// stage. Its d1_fb is 100, the highest in the bank, and its d1_time is 19200. The tempo in the
// preset's name is plain text: no code here derives the time from it, so renaming the preset or
// changing d1_time leaves the other untouched.
const char* const u041Text =
    "0b 0c 0266 0266 0200 0200 4b00 4b00 0400 0000 9600 9600 0000 0400 4b00 0400 2878 0200"
    " 2878 2878 2828 7878 2828 7878 0000 0000 0000 0000 0300 0300 0001 0400 00cb 00db"
    " 016b 8111 00e4 00d9 0101 0166 010f 0121 00df 010e 0134 011b 00fd 80f2 0163 015d"
    " 00c4 009f 018b 0183 80ce 00a2 01ca 01e6 80b2 00aa 0203 020f 00a3 0079 024a 021e"
    " 005f 0080 029d 029a 008c 007f 0301 0321 0051 807c 034a 0322 0071 0069 03eb 03f8"
    " 804a 0046 044f 0490 003c 8058 04d8 049f 803f 0052 05d4 0604 0035 0036 06a3 0655"
    " 002f 0035 075b 0791 802b 8038 083e 07c1 0023 0032 09b1 0a67 002f 8029 0ae7 0b29"
    " 8021 802c 0c12 0c0d 8018 001d 0e36 0e59 001f 8021";
// Goes with U042, a type 4 record without pre or post stages. Its list is down to ten assignments,
// two output levels of 75 and the eight revc entries, so nearly all that sets it apart from the
// other "Early Ref" presets is in these words. The long run of repeated groups is data like the
// rest: shortening it would shift the position of every group behind it, and there are no
// separators or labels in the text by which a shift could be noticed.
const char* const u042Text =
    "00 05 0000 0000 0400 0400 0001 0001 0400 0400 0000 00c8 012c 007b 007b 0189 01e9 007b"
    " 007b 0244 02a1 007b 007b 02f8 0352 007b 007b 03a6 03fd 007b 007b 044f 04a3 007b"
    " 007b 04f2 0543 007b 007b 058f 05dd 007b 007b 0627 0673 007b 007b 06ba 0703 007b"
    " 007b 0748 078f 007b 007b 07d1 0815 007b 007b 0856 0898 007b 007b 08d6 0916 007b"
    " 007b 0952 0990 007b 007b 09ca 0a06 007b 007b 0a3e 0a78 007b 007b 0aae 0ae6 007b"
    " 007b 0b1a 0b50 007b 007b 0b82 0bb6 007b 007b 0be7 0c19 007b 007b 0c48 0c78 007b"
    " 007b 0ca6 0cd5 007b 007b 0d01 0d2e 007b 007b 0d59 0d85 007b 007b 0dae 0dd8 007b"
    " 007b 0e00 0e29 007b 007b 0e4f 0e76 007b 007b 0e9c 0ec2 007b 007b 0ee6 0f0b 007b"
    " 007b 0f2e 0f52 007b 007b 0f73 0f95 007b 007b 0fb6 0fd7 007b 007b 0ff7 1017 007b"
    " 007b 1035 1054 007b 007b 1071 108f 007b 007b 10ab 10c8 007b 007b 10e3 10ff 007b"
    " 007b 1119 1134 007b 007b 114e 1168 007b 007b 1181 119a 007b 007b 11b2 11ca 007b"
    " 007b 11e1 11f8 007b 007b 120f 1226 007b 007b 123b 1251 007b 007b 1266 127b 007b"
    " 007b 128f 12a3 007b 007b 12b7 12cb 007b 007b";
// Used by U043, type 6 with rev1 4 and rev2 1, the same numbers as U015, so "Delay". U043 and U044
// are the only records in the bank whose revc_dir levels are not 0: both set 79.98046875 beside a
// revc_rev level of 100. Their names ask for use without the dry sound, but that is only text in
// the name, and no flag in the record expresses it. The stages are pre 3 and post 7, with pre_seq
// and post_apn ids.
const char* const u043Text =
    "09 0c 0400 0400 019a 019a 2ee0 2ee1 0400 8400 5dc0 5dc0 0300 0300 2ee0 01cd 2878 0200"
    " 2878 2878 2828 7878 2828 7878 0000 0000 0333 0333 0333 0333 0010 0001 0400 0001"
    " 0000 0001 0001 0000 0000 00a0 1610 0400";
// Belongs to U044, the sibling of U043 with equal type, rev, pre and post numbers and equal
// pre_seq values. The differences lie in a few assignments: post_apnRate 0.33 against 0.5,
// post_apnWave 3 against 1, d1_time 18000 against 12000 and d1_fb 50 against 45.01953125. U044
// also sets both input pans, which U043 leaves out, and puts its output levels last. The two texts
// differ too, so copying one record to make the other means changing the constant as well as the
// values.
const char* const u044Text =
    "09 0c 0400 0400 019a 019a 2328 34bc 0380 0000 4650 6978 0000 0380 4650 0200 2878 0200"
    " 2878 2878 2828 7878 2828 7878 0000 0000 0333 0333 0333 0333 0014 0001 0400 0001"
    " 0000 0001 0001 0000 0000 00a8 1812 0400";
// Goes with U045, type 4 without stages. Its list holds just the eight revc entries, with direct
// levels of 0 and reverb levels of 100, and sets neither pans nor output levels. U047 has exactly
// the same type, numbers and values, so apart from their names the two presets are told apart only
// by their texts. Passing u045Text in both calls would compile and give two presets that look
// different in the list but hold the same data.
const char* const u045Text =
    "00 05 0000 0000 0400 0400 0001 0001 02cd 02cd 0133 0051 004f 0108 00ed 0059 005f 00dd"
    " 00ca 005f 0064 00c5 00e6 0068 0069 00de 0102 006e 0066 00f7 00ab 0079 006d 00d1"
    " 00d5 0080 0077 00ad 009d 008d 0097 0095 0090 0098 0096 00b9 00c6 00a4 0098 00b4"
    " 00bf 00ae 00bf 0078 0095 00c1 00b3 0069 0082 00cb 00c0 007e 0084 00db 00cd 0069"
    " 0066 00f0 0107 0071 008b 00ff 0112 007a 0073 0115 0119 0077 0065 0128 012f 0076"
    " 0059 0140 014a 0056 0064 015e 017b 0052 006b 0178 018e 005f 0044 019b 01a6 0065"
    " 0053 01b7 0198 003c 003f 01dd 0203 004b 0059 0201 0202 0054 003b 0223 0233 0038"
    " 003f 0250 0248 004b 0053 0282 02c1 0035 004e 02c7 02ee 003a 0042 0303 031e 0029"
    " 0044 032c 030f 0035 002b 0375 038b 0029 0034 03af 036f 0035 0026 0413 0472 0027"
    " 002f 0453 04b3 0032 002e 04ae 0487 0026 0026 04fb 04b7 002f 002b 056a 0554 001f"
    " 002d 05e9 0624 0028 0024 0657 0674 0021 001a 06ea 070c 0018 001a 0752 073c 0018"
    " 0020 082a 08ec 001e 0023 088c 08e7 001f 0020 0978 0993 0018 001e 0a16 0a05 0016"
    " 001f 0b00 0a53 001b 0016 0c06 0cf0 0010 001b";
// Used by U046, type 6 with rev1 3 and rev2 3, hence "Dual Reverb". Its sixteen assignments set
// the revc_send levels to 0 and the revc_r1o levels to 100, and there are no d1 ids because rev1
// is not 4. U048 repeats the same numbers and the same values, so these two form a second pair,
// like U045 and U047, in which the text carries the whole difference. The single string serves the
// record as one program text, even though the type has two rev numbers.
const char* const u046Text =
    "0b 0b 0400 0400 0000 0000 0001 0267 0061 0060 0135 014a 00e3 00ee 0171 0112 0185 018f"
    " 010f 0157 01ef 01ea 00e1 00f8 028b 0294 00e0 010f 0310 02e5 00d6 00b4 037f 03c4"
    " 00a2 00a8 041c 040f 00bb 0085 04d1 050d 00aa 009d 0537 053d 0092 0080 05db 05e7"
    " 005a 0079 0655 062e 0074 0082 06d0 0740 0062 0074 0745 06b2 0065 0046 07fc 0885"
    " 003c 004a 0874 0906 0048 003a 08ec 086b 003d 0036 0973 09f9 0039 003f 09ee 0a01"
    " 0037 002a 0a77 0abe 0033 0033 0af7 0a3e 0026 001f 0b91 0af6 001d 0027 0c2a 0bc4"
    " 0018 0021 0000 0000 0400 0400 0001 0267 0052 0052 0198 010b 0060 005e 016d 0179"
    " 0070 0077 0109 011b 008c 0083 00ef 0106 009a 00a0 00e7 00e9 00b4 00b9 009e 00f0"
    " 00dd 00d2 0096 00d5 00fc 00eb 0092 007a 0133 0125 007d 0098 0169 0171 0078 0096"
    " 01a2 019d 005e 005c 01e2 01d1 0059 0050 0247 0241 004f 005d 0286 02a6 0048 0040"
    " 032e 02f2 0041 003b 037c 0364 0036 004d 0439 046e 0036 003d 04fe 04bb 0033 0030"
    " 05e6 0650 003a 002a 06ba 0712 0029 0029 084b 08d7 002b 0029 0930 09b4 002b 001d"
    " 0b1e 0c00 0019 0019";
// Belongs to U047, the last type 4 record. An unused constant in this namespace would at most
// bring a compiler warning, and a record given nullptr would still be built and listed, since
// neither addPresetRecord nor makeFactoryPresetSource looks at the text. So the link between
// u047Text and its call has to be checked by eye when records are added or moved. The list shows
// the preset under "Early Ref" because of its type, not because of its name.
const char* const u047Text =
    "00 05 0000 0000 0400 0400 0001 0001 0267 0267 0000 0051 0052 00c5 00f0 0058 005e 00ed"
    " 00d3 005f 0063 0107 00d8 0066 0061 00a9 010b 006f 005f 00af 00db 007a 0073 00d5"
    " 00e2 0083 008f 00a1 00b1 008e 00a2 00b1 008b 0096 0086 0091 00ab 00a2 00b7 00bb"
    " 0077 00b0 009c 007e 00a7 00bd 00c2 0099 0098 00d0 00d4 00a8 0086 00dc 00f2 0092"
    " 006d 00ee 0107 009a 0068 0100 0124 008a 0058 0118 012c 006c 005f 0132 010b 006c"
    " 0061 0146 013f 005e 0074 015c 0152 005e 006d 0176 0168 0053 0045 0197 01b1 0055"
    " 003f 01b5 01ad 0046 0043 01d5 01b6 0045 0059 020c 0258 0046 004e 022f 021e 0049"
    " 003a 025d 0207 004b 004f 028d 0263 003a 0046 02b3 028f 0043 0044 02fa 0331 0034"
    " 002d 032c 02db 0031 003d 036e 032a 0033 0035 03c9 0356 0031 0038 0419 0384 0027"
    " 0023 0463 03db 0024 0022 04b3 049d 002a 0026 0523 054f 0022 002b 0573 05ba 0026"
    " 001c 05d0 0641 0027 0024 065e 0675 0020 001f 06fb 06ea 0026 0022 074d 0675 0023"
    " 0025 0818 07a3 0024 001b 08bd 07a0 0017 001c 093d 0913 001c 0015 0a36 09cb 0016"
    " 0017 0ae2 0bae 001a 0012 0bca 0b8e 0017 0018";
// Goes with U048, the last record, at index 47. It is type 6 with rev1 3 and rev2 3, so the list
// shows "Dual Reverb" although its name speaks of early reflection: the category is worked out
// from the numbers and does not read the name. U047 has a nearly equal name but is type 4 and
// lands under "Early Ref". The numbers and values are those of U046, so this text is what makes
// the preset a different one.
const char* const u048Text =
    "0b 0b 0400 0400 0000 0000 0001 0267 0052 0053 0164 0157 005e 0060 0166 0126 0073 0074"
    " 013f 014e 0089 0083 00fc 00ff 00a0 009f 00e8 00d8 00ba 00b9 00c4 00c8 00de 00e3"
    " 0084 00bc 00ff 0100 0076 0084 012f 012f 007d 008c 0155 014d 008b 008b 0195 01a0"
    " 0059 0090 01d9 01f1 005c 0062 022e 0217 004b 004c 0292 02a3 004d 004d 0322 0348"
    " 004c 005c 03b7 036d 0049 004d 0452 0432 0031 0034 04e5 04bf 0031 002a 05f3 05c6"
    " 0036 0032 06ac 064c 001f 0035 07ca 07fe 001e 0020 0940 08e0 0024 0021 0b2e 0b57"
    " 0019 0024 0000 0000 0400 0400 0001 0267 0061 0064 0112 0141 0070 006b 0158 0117"
    " 0084 0089 0134 013b 009f 00a9 010f 0144 00b7 00bc 00e9 00ce 00d5 00e6 00ea 00b8"
    " 00fb 0108 00d2 00b1 0126 0117 0097 008b 0157 016e 0091 009c 0191 018f 006d 0070"
    " 01ea 01ed 0055 007c 0239 024f 006b 006d 0287 02a3 0062 0073 02dd 02d9 0058 0051"
    " 0387 03c4 004f 0058 03f8 03ea 0037 0047 04d4 0533 0046 0043 057f 059e 0029 003f"
    " 0648 067d 0039 003d 0761 0725 002a 0031 0913 090f 0021 0031 0ac0 0b7b 001e 002b"
    " 0c13 0bab 001a 001f";
} // namespace

// Position decides identity: makeFactoryPresetSource derives the code from the index, so the first
// call becomes "U001" and the last, at index 47, "U048". Inserting a record in the middle
// renumbers all that follow, while the U numbers in the comments and constant names stay behind.
// Each braced list becomes a temporary vector that addPresetRecord moves into the record. Whole
// numbers such as 75 may stand for the float because they are constants that convert exactly; an
// int variable in the same place would be a narrowing error.
std::vector<PresetRecord> buildUserBankPresets()
{
    // The type decides which ids a list holds. Types 1, 2 and 3 carry the rev_ ids; of these, type
    // 3 alone has the rev_pd2nd, rev_cpd2nd and rev_er3 groups, while types 1 and 2 have
    // rev_rbFreqB and rev_bassGain. Type 5 has the gate_ ids. Type 6 adds revc_send and revc_r1o,
    // plus the d1 ids when rev1 is 4. The revc direct and reverb levels appear in all records but
    // U022, the only type 0. A record whose type is changed needs its list changed to match.
    std::vector<PresetRecord> records;
    // Matches the 48 calls below, so the vector allocates once and no finished record has to be
    // moved. It is not a limit: a 49th call would make the vector grow and still work.
    records.reserve(48);
    // Holds the address of the vector, not of its elements, so growth does not disturb it. The
    // calls below pass type, rev1, rev2, pre, post, which is not the order of PresetRecord's
    // fields; swapped numbers compile, as all five are ints. The pre and post numbers go with the
    // id groups: 0 none, 1 phs, 2 flg, 3 seq, 4 exc, 5 exc with the P1 and P2 ids, 6 gte, 7 apn.
    // Many levels are whole multiples of 100/1024, for example 410 steps give 40.0390625, so
    // rounding to 40 changes the stored value.
    const PresetBank bank { &records };

    // U001 The Power Gate (CD 1)
    addPresetRecord(bank, "The Power Gate (CD 1)", 5, 0, 0, 5, 6, {
        { "out_lvl1", 75 }, { "out_lvl2", 75 },
        { "pre_excLvl1", 50 }, { "pre_excBassB1", 34 }, { "pre_excBassG1", 3 }, { "pre_excTrebB1", 54 }, { "pre_excTrebG1", 0 },
        { "pre_excP1B", 40 }, { "pre_excP1G", 0 }, { "pre_excP1Q", 2 }, { "pre_excP2B", 40 }, { "pre_excP2G", 0 }, { "pre_excP2Q", 2 },
        { "post_gteAttack", 0 }, { "post_gteRelease", 50 }, { "post_gteThresh", 30.1758f }, { "post_gteTrig", 2 },
        { "post_gteHyst", 24.0234f }, { "post_gtePd1", 0 }, { "post_gtePd2", 0 }, { "post_gteFloor", 0 },
        { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 100 }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 100 }, { "revc_revPh2", 0 },
        { "gate_time", 4000 }, { "gate_form", 2 }, { "gate_direction", 0 }, { "gate_release", 20 },
    }, u001Text);

    // U002 Grand Canyon (CD 1)
    addPresetRecord(bank, "Grand Canyon (CD 1)", 3, 0, 0, 4, 2, {
        { "in_pan1", 50 }, { "in_pan2", 50 },
        { "pre_excLvl1", 14.84375f }, { "pre_excBassB1", 34 }, { "pre_excBassG1", 0 }, { "pre_excTrebB1", 54 }, { "pre_excTrebG1", 1 },
        { "pre_excLvl2", 14.84375f }, { "pre_excBassB2", 34 }, { "pre_excBassG2", 0 }, { "pre_excTrebB2", 54 }, { "pre_excTrebG2", 1 },
        { "post_flgRate", 0.1f }, { "post_flgDepth", 29.98046875f }, { "post_flgDepthMax", 79.98046875f }, { "post_flgFb", 20.01953125f },
        { "post_flgFbPh", 0 },
        { "post_flgIn1", 50 }, { "post_flgIn2", 50 }, { "post_flgInPh1", 0 }, { "post_flgInPh2", 0 },
        { "post_flgDir1", 90.0390625f }, { "post_flgDir2", 90.0390625f }, { "post_flgDirPh1", 0 }, { "post_flgDirPh2", 0 },
        { "post_flgEff1", 29.98046875f }, { "post_flgEff2", 29.98046875f }, { "post_flgEffPh1", 0 }, { "post_flgEffPh2", 0 },
        { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 79.98046875f }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 79.98046875f }, { "revc_revPh2", 0 },
        { "rev_rtIdx", 60 },
        { "rev_pd1Time", 6400 }, { "rev_pd1Time2", 7000 }, { "rev_pd1Level", 79.98046875f }, { "rev_pd1Level2", 79.98046875f },
        { "rev_pd1Phase", 0 }, { "rev_pd1Phase2", 0 },
        { "rev_pd2Time", 14800 }, { "rev_pd2Time2", 16000 }, { "rev_pd2Level", 50 }, { "rev_pd2Level2", 50 },
        { "rev_pd2Phase", 0 }, { "rev_pd2Phase2", 0 },
        { "rev_pd2ndTime", 23000 }, { "rev_pd2ndTime2", 24800 }, { "rev_pd2ndLevel", 34.9609375f }, { "rev_pd2ndLevel2", 34.9609375f },
        { "rev_pd2ndPhase", 0 }, { "rev_pd2ndPhase2", 0 },
        { "rev_cpdTime", 10400 }, { "rev_cpdTime2", 9700 }, { "rev_cpdLevel", 40.0390625f }, { "rev_cpdLevel2", 40.0390625f },
        { "rev_cpdPhase", 0 }, { "rev_cpdPhase2", 0 },
        { "rev_cpd2ndTime", 18600 }, { "rev_cpd2ndTime2", 17600 }, { "rev_cpd2ndLevel", 28.02734375f }, { "rev_cpd2ndLevel2", 28.02734375f },
        { "rev_cpd2ndPhase", 0 }, { "rev_cpd2ndPhase2", 0 },
        { "rev_er1Time", 3200 }, { "rev_er1Time2", 3500 }, { "rev_er1Level", 29.98046875f }, { "rev_er1Level2", 29.98046875f },
        { "rev_er1Phase", 0 }, { "rev_er1Phase2", 0 },
        { "rev_er2Time", 8800 }, { "rev_er2Time2", 9500 }, { "rev_er2Level", 25 }, { "rev_er2Level2", 25 },
        { "rev_er2Phase", 0 }, { "rev_er2Phase2", 0 },
        { "rev_er3Time", 13000 }, { "rev_er3Time2", 14100 }, { "rev_er3Level", 20.01953125f }, { "rev_er3Level2", 20.01953125f },
        { "rev_er3Phase", 0 }, { "rev_er3Phase2", 0 },
        { "rev_er2ndTime", 18000 }, { "rev_er2ndTime2", 19300 }, { "rev_er2ndLevel", 16.015625f }, { "rev_er2ndLevel2", 16.015625f },
        { "rev_er2ndPhase", 0 }, { "rev_er2ndPhase2", 0 },
        { "rev_erCrTime", 5400 }, { "rev_erCrTime2", 5800 }, { "rev_erCrLevel", 21.97265625f }, { "rev_erCrLevel2", 21.97265625f },
        { "rev_erCrPhase", 0 }, { "rev_erCrPhase2", 0 },
        { "rev_presCtl", 200 }, { "rev_rotHigh", 160 }, { "rev_spreadB", 25 }, { "rev_sizeB", 25 },
    }, nullptr);

    // U003 Alice in Wonderland (CD 1&6)
    addPresetRecord(bank, "Alice in Wonderland (CD 1&6)", 6, 4, 3, 3, 4, {
        { "in_pan1", 50 }, { "in_pan2", 50 },
        { "pre_seqBassB1", 30 }, { "pre_seqBassG1", -2 }, { "pre_seqTrebB1", 58 }, { "pre_seqTrebG1", 2 }, { "pre_seqPeqB1", 50 },
        { "pre_seqPeqG1", 1.5f }, { "pre_seqPeqQ1", 3 },
        { "pre_seqBassB2", 30 }, { "pre_seqBassG2", -2 }, { "pre_seqTrebB2", 58 }, { "pre_seqTrebG2", 2 }, { "pre_seqPeqB2", 50 },
        { "pre_seqPeqG2", 1.5f }, { "pre_seqPeqQ2", 3 },
        { "post_excLvl1", 14.84375f }, { "post_excBassB1", 34 }, { "post_excBassG1", 0 }, { "post_excTrebB1", 56 }, { "post_excTrebG1", 1 },
        { "post_excLvl2", 14.84375f }, { "post_excBassB2", 34 }, { "post_excBassG2", 0 }, { "post_excTrebB2", 56 }, { "post_excTrebG2", 1 },
        { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 100 }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 100 }, { "revc_revPh2", 0 },
        { "revc_sendLvl1", 59.9609375f }, { "revc_sendPh1", 0 }, { "revc_r1oLvl1", 79.98046875f }, { "revc_r1oPh1", 0 },
        { "revc_sendLvl2", 59.9609375f }, { "revc_sendPh2", 0 }, { "revc_r1oLvl2", 79.98046875f }, { "revc_r1oPh2", 0 },
        { "d1_time", 12000 }, { "d1_fb", 40.0390625f }, { "d1_fbPh", 0 },
    }, u003Text);

    // U004 TajMahal (CD 2)
    addPresetRecord(bank, "TajMahal (CD 2)", 1, 0, 0, 2, 3, {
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
        { "rev_rtIdx", 105 },
        { "rev_pd1Time", 3200 }, { "rev_pd1Time2", 3392 }, { "rev_pd1Level", 84.9609375f }, { "rev_pd1Level2", 84.9609375f },
        { "rev_pd1Phase", 0 }, { "rev_pd1Phase2", 0 },
        { "rev_pd2Time", 5400 }, { "rev_pd2Time2", 5724 }, { "rev_pd2Level", 45.01953125f }, { "rev_pd2Level2", 45.01953125f },
        { "rev_pd2Phase", 0 }, { "rev_pd2Phase2", 0 },
        { "rev_cpdTime", 4300 }, { "rev_cpdTime2", 4042 }, { "rev_cpdLevel", 34.9609375f }, { "rev_cpdLevel2", 34.9609375f },
        { "rev_cpdPhase", 0 }, { "rev_cpdPhase2", 0 },
        { "rev_er1Time", 1700 }, { "rev_er1Time2", 1853 }, { "rev_er1Level", 26.3671875f }, { "rev_er1Level2", 24.0234375f },
        { "rev_er1Phase", 0 }, { "rev_er1Phase2", 0 },
        { "rev_er2Time", 2975 }, { "rev_er2Time2", 2796 }, { "rev_er2Level", 22.75390625f }, { "rev_er2Level2", 22.75390625f },
        { "rev_er2Phase", 0 }, { "rev_er2Phase2", 0 },
        { "rev_er2ndTime", 4420 }, { "rev_er2ndTime2", 4685 }, { "rev_er2ndLevel", 19.23828125f }, { "rev_er2ndLevel2", 19.23828125f },
        { "rev_er2ndPhase", 0 }, { "rev_er2ndPhase2", 0 },
        { "rev_erCrTime", 2295 }, { "rev_erCrTime2", 2433 }, { "rev_erCrLevel", 15.625f }, { "rev_erCrLevel2", 15.625f },
        { "rev_erCrPhase", 0 }, { "rev_erCrPhase2", 0 },
        { "rev_presCtl", 190 }, { "rev_rotHigh", 135 }, { "rev_rbFreqB", 28 }, { "rev_bassGain", 1 }, { "rev_spreadB", 25 },
        { "rev_sizeB", 25 },
    }, nullptr);

    // U005 Westminster Abbey (CD 3)
    addPresetRecord(bank, "Westminster Abbey (CD 3)", 1, 0, 0, 4, 3, {
        { "out_lvl1", 80 }, { "out_lvl2", 80 },
        { "pre_excLvl1", 10.15625f }, { "pre_excBassB1", 30 }, { "pre_excBassG1", 1.5f }, { "pre_excTrebB1", 50 }, { "pre_excTrebG1", 0 },
        { "pre_excLvl2", 10.15625f }, { "pre_excBassB2", 30 }, { "pre_excBassG2", 1.5f }, { "pre_excTrebB2", 50 }, { "pre_excTrebG2", 0 },
        { "post_seqBassB1", 22 }, { "post_seqBassG1", 1 }, { "post_seqTrebB1", 54 }, { "post_seqTrebG1", -2 }, { "post_seqPeqB1", 34 },
        { "post_seqPeqG1", -1 }, { "post_seqPeqQ1", 2 },
        { "post_seqBassB2", 22 }, { "post_seqBassG2", 1 }, { "post_seqTrebB2", 54 }, { "post_seqTrebG2", -2 }, { "post_seqPeqB2", 34 },
        { "post_seqPeqG2", -1 }, { "post_seqPeqQ2", 2 },
        { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 84.9609375f }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 84.9609375f }, { "revc_revPh2", 0 },
        { "rev_rtIdx", 70 },
        { "rev_pd1Time", 2700 }, { "rev_pd1Time2", 2862 }, { "rev_pd1Level", 84.9609375f }, { "rev_pd1Level2", 84.9609375f },
        { "rev_pd1Phase", 0 }, { "rev_pd1Phase2", 0 },
        { "rev_pd2Time", 8052 }, { "rev_pd2Time2", 8535 }, { "rev_pd2Level", 45.01953125f }, { "rev_pd2Level2", 45.01953125f },
        { "rev_pd2Phase", 0 }, { "rev_pd2Phase2", 0 },
        { "rev_cpdTime", 3400 }, { "rev_cpdTime2", 3196 }, { "rev_cpdLevel", 34.9609375f }, { "rev_cpdLevel2", 34.9609375f },
        { "rev_cpdPhase", 0 }, { "rev_cpdPhase2", 0 },
        { "rev_er1Time", 1150 }, { "rev_er1Time2", 1254 }, { "rev_er1Level", 30.76171875f }, { "rev_er1Level2", 28.02734375f },
        { "rev_er1Phase", 0 }, { "rev_er1Phase2", 0 },
        { "rev_er2Time", 2012 }, { "rev_er2Time2", 1892 }, { "rev_er2Level", 26.5625f }, { "rev_er2Level2", 26.5625f },
        { "rev_er2Phase", 0 }, { "rev_er2Phase2", 0 },
        { "rev_er2ndTime", 2990 }, { "rev_er2ndTime2", 3169 }, { "rev_er2ndLevel", 22.36328125f }, { "rev_er2ndLevel2", 22.36328125f },
        { "rev_er2ndPhase", 0 }, { "rev_er2ndPhase2", 0 },
        { "rev_erCrTime", 1552 }, { "rev_erCrTime2", 1646 }, { "rev_erCrLevel", 18.1640625f }, { "rev_erCrLevel2", 18.1640625f },
        { "rev_erCrPhase", 0 }, { "rev_erCrPhase2", 0 },
        { "rev_presCtl", 200 }, { "rev_rotHigh", 118 }, { "rev_rbFreqB", 28 }, { "rev_bassGain", 2 }, { "rev_spreadB", 23 },
        { "rev_sizeB", 25 },
    }, nullptr);

    // U006 Firebird Fuzzer for low strings (CD 4)
    addPresetRecord(bank, "Firebird Fuzzer for low strings (CD 4)", 4, 0, 0, 6, 1, {
        { "out_lvl1", 75 }, { "out_lvl2", 75 },
        { "pre_gteAttack", 0.5f }, { "pre_gteRelease", 180 }, { "pre_gteThresh", 9.9609375f }, { "pre_gteTrig", 2 },
        { "pre_gteHyst", 4.98046875f }, { "pre_gtePd1", 0 }, { "pre_gtePd2", 0 }, { "pre_gteFloor", 0 },
        { "post_phsRate", 0.18f }, { "post_phsDepth", 59.9609375f }, { "post_phsDepthMax", 90.0390625f },
        { "post_phsReso1", 45.01953125f }, { "post_phsReso2", 45.01953125f }, { "post_phsResoPh1", 0 }, { "post_phsResoPh2", 0 },
        { "post_phsDir1", 65.0390625f }, { "post_phsDir2", 65.0390625f }, { "post_phsDirPh1", 0 }, { "post_phsDirPh2", 0 },
        { "post_phsEff1", 59.9609375f }, { "post_phsEff2", 59.9609375f }, { "post_phsEffPh1", 0 }, { "post_phsEffPh2", 0 },
        { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 100 }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 100 }, { "revc_revPh2", 0 },
    }, u006Text);

    // U007 Slipping Circles 1 for synth seq (CD 5)
    addPresetRecord(bank, "Slipping Circles 1 for synth seq (CD 5)", 6, 4, 3, 4, 3, {
        { "out_lvl1", 80 }, { "out_lvl2", 80 },
        { "pre_excLvl1", 19.921875f }, { "pre_excBassB1", 34 }, { "pre_excBassG1", 0 }, { "pre_excTrebB1", 56 }, { "pre_excTrebG1", 1.5f },
        { "pre_excLvl2", 19.921875f }, { "pre_excBassB2", 34 }, { "pre_excBassG2", 0 }, { "pre_excTrebB2", 56 }, { "pre_excTrebG2", 1.5f },
        { "post_seqBassB1", 30 }, { "post_seqBassG1", -2 }, { "post_seqTrebB1", 56 }, { "post_seqTrebG1", 1 }, { "post_seqPeqB1", 40 },
        { "post_seqPeqG1", 0 }, { "post_seqPeqQ1", 2 },
        { "post_seqBassB2", 30 }, { "post_seqBassG2", -2 }, { "post_seqTrebB2", 56 }, { "post_seqTrebG2", 1 }, { "post_seqPeqB2", 40 },
        { "post_seqPeqG2", 0 }, { "post_seqPeqQ2", 2 },
        { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 100 }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 100 }, { "revc_revPh2", 0 },
        { "revc_sendLvl1", 54.98046875f }, { "revc_sendPh1", 0 }, { "revc_r1oLvl1", 79.98046875f }, { "revc_r1oPh1", 0 },
        { "revc_sendLvl2", 54.98046875f }, { "revc_sendPh2", 0 }, { "revc_r1oLvl2", 79.98046875f }, { "revc_r1oPh2", 0 },
        { "d1_time", 15000 }, { "d1_fb", 54.98046875f }, { "d1_fbPh", 0 },
    }, u007Text);

    // U008 Nemo's submarine (CD 7)
    addPresetRecord(bank, "Nemo's submarine (CD 7)", 2, 0, 0, 6, 3, {
        { "out_lvl1", 85 }, { "out_lvl2", 85 },
        { "pre_gteAttack", 1 }, { "pre_gteRelease", 250 }, { "pre_gteThresh", 8.0078125f }, { "pre_gteTrig", 2 },
        { "pre_gteHyst", 4.00390625f }, { "pre_gtePd1", 0 }, { "pre_gtePd2", 0 }, { "pre_gteFloor", 0 },
        { "post_seqBassB1", 24 }, { "post_seqBassG1", 2 }, { "post_seqTrebB1", 54 }, { "post_seqTrebG1", -6 }, { "post_seqPeqB1", 36 },
        { "post_seqPeqG1", 4 }, { "post_seqPeqQ1", 4 },
        { "post_seqBassB2", 24 }, { "post_seqBassG2", 2 }, { "post_seqTrebB2", 54 }, { "post_seqTrebG2", -6 }, { "post_seqPeqB2", 36 },
        { "post_seqPeqG2", 4 }, { "post_seqPeqQ2", 4 },
        { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 100 }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 100 }, { "revc_revPh2", 0 },
        { "rev_rtIdx", 48 },
        { "rev_pd1Time", 130 }, { "rev_pd1Time2", 145 }, { "rev_pd1Level", 90.0390625f }, { "rev_pd1Level2", 90.0390625f },
        { "rev_pd1Phase", 0 }, { "rev_pd1Phase2", 0 },
        { "rev_pd2Time", 640 }, { "rev_pd2Time2", 680 }, { "rev_pd2Level", 45.01953125f }, { "rev_pd2Level2", 45.01953125f },
        { "rev_pd2Phase", 0 }, { "rev_pd2Phase2", 0 },
        { "rev_cpdTime", 400 }, { "rev_cpdTime2", 380 }, { "rev_cpdLevel", 40.0390625f }, { "rev_cpdLevel2", 40.0390625f },
        { "rev_cpdPhase", 0 }, { "rev_cpdPhase2", 0 },
        { "rev_er1Time", 241 }, { "rev_er1Time2", 241 }, { "rev_er1Level", 40.0390625f }, { "rev_er1Level2", 40.0390625f },
        { "rev_er1Phase", 0 }, { "rev_er1Phase2", 0 },
        { "rev_er2Time", 482 }, { "rev_er2Time2", 482 }, { "rev_er2Level", 36.03515625f }, { "rev_er2Level2", 36.03515625f },
        { "rev_er2Phase", 0 }, { "rev_er2Phase2", 0 },
        { "rev_er2ndTime", 723 }, { "rev_er2ndTime2", 723 }, { "rev_er2ndLevel", 32.03125f }, { "rev_er2ndLevel2", 32.03125f },
        { "rev_er2ndPhase", 0 }, { "rev_er2ndPhase2", 0 },
        { "rev_erCrTime", 362 }, { "rev_erCrTime2", 362 }, { "rev_erCrLevel", 29.98046875f }, { "rev_erCrLevel2", 29.98046875f },
        { "rev_erCrPhase", 0 }, { "rev_erCrPhase2", 0 },
        { "rev_presCtl", 256 }, { "rev_rotHigh", 240 }, { "rev_rbFreqB", 28 }, { "rev_bassGain", 2 }, { "rev_spreadB", 8 },
        { "rev_sizeB", 19 },
    }, nullptr);

    // U009 Piano Clarity (CD 8)
    addPresetRecord(bank, "Piano Clarity (CD 8)", 1, 0, 0, 4, 3, {
        { "pre_excLvl1", 19.921875f }, { "pre_excBassB1", 34 }, { "pre_excBassG1", 0 }, { "pre_excTrebB1", 56 }, { "pre_excTrebG1", 1.5f },
        { "pre_excLvl2", 19.921875f }, { "pre_excBassB2", 34 }, { "pre_excBassG2", 0 }, { "pre_excTrebB2", 56 }, { "pre_excTrebG2", 1.5f },
        { "post_seqBassB1", 28 }, { "post_seqBassG1", -2 }, { "post_seqTrebB1", 58 }, { "post_seqTrebG1", 1.5f }, { "post_seqPeqB1", 44 },
        { "post_seqPeqG1", -1 }, { "post_seqPeqQ1", 2 },
        { "post_seqBassB2", 28 }, { "post_seqBassG2", -2 }, { "post_seqTrebB2", 58 }, { "post_seqTrebG2", 1.5f }, { "post_seqPeqB2", 44 },
        { "post_seqPeqG2", -1 }, { "post_seqPeqQ2", 2 },
        { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 100 }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 100 }, { "revc_revPh2", 0 },
        { "rev_rtIdx", 18 },
        { "rev_pd1Time", 900 }, { "rev_pd1Time2", 954 }, { "rev_pd1Level", 90.0390625f }, { "rev_pd1Level2", 90.0390625f },
        { "rev_pd1Phase", 0 }, { "rev_pd1Phase2", 0 },
        { "rev_pd2Time", 1740 }, { "rev_pd2Time2", 1844 }, { "rev_pd2Level", 40.0390625f }, { "rev_pd2Level2", 40.0390625f },
        { "rev_pd2Phase", 0 }, { "rev_pd2Phase2", 0 },
        { "rev_cpdTime", 1320 }, { "rev_cpdTime2", 1241 }, { "rev_cpdLevel", 28.02734375f }, { "rev_cpdLevel2", 28.02734375f },
        { "rev_cpdPhase", 0 }, { "rev_cpdPhase2", 0 },
        { "rev_er1Time", 420 }, { "rev_er1Time2", 458 }, { "rev_er1Level", 28.61328125f }, { "rev_er1Level2", 25.9765625f },
        { "rev_er1Phase", 0 }, { "rev_er1Phase2", 0 },
        { "rev_er2Time", 735 }, { "rev_er2Time2", 691 }, { "rev_er2Level", 24.70703125f }, { "rev_er2Level2", 24.70703125f },
        { "rev_er2Phase", 0 }, { "rev_er2Phase2", 0 },
        { "rev_er2ndTime", 1092 }, { "rev_er2ndTime2", 1158 }, { "rev_er2ndLevel", 20.80078125f }, { "rev_er2ndLevel2", 20.80078125f },
        { "rev_er2ndPhase", 0 }, { "rev_er2ndPhase2", 0 },
        { "rev_erCrTime", 567 }, { "rev_erCrTime2", 601 }, { "rev_erCrLevel", 16.89453125f }, { "rev_erCrLevel2", 16.89453125f },
        { "rev_erCrPhase", 0 }, { "rev_erCrPhase2", 0 },
        { "rev_presCtl", 256 }, { "rev_rotHigh", 195 }, { "rev_rbFreqB", 34 }, { "rev_bassGain", -1 }, { "rev_spreadB", 21 },
        { "rev_sizeB", 19 },
    }, nullptr);

    // U010 New Age Plate 2 for Ac.Guitar (CD 9)
    addPresetRecord(bank, "New Age Plate 2 for Ac.Guitar (CD 9)", 3, 0, 0, 3, 2, {
        { "out_lvl1", 85 }, { "out_lvl2", 85 },
        { "pre_seqBassB1", 28 }, { "pre_seqBassG1", -2 }, { "pre_seqTrebB1", 56 }, { "pre_seqTrebG1", 2 }, { "pre_seqPeqB1", 40 },
        { "pre_seqPeqG1", 0 }, { "pre_seqPeqQ1", 2 },
        { "pre_seqBassB2", 28 }, { "pre_seqBassG2", -2 }, { "pre_seqTrebB2", 56 }, { "pre_seqTrebG2", 2 }, { "pre_seqPeqB2", 40 },
        { "pre_seqPeqG2", 0 }, { "pre_seqPeqQ2", 2 },
        { "post_flgRate", 0.2f }, { "post_flgDepth", 34.9609375f }, { "post_flgDepthMax", 84.9609375f }, { "post_flgFb", 29.98046875f },
        { "post_flgFbPh", 0 },
        { "post_flgIn1", 50 }, { "post_flgIn2", 50 }, { "post_flgInPh1", 0 }, { "post_flgInPh2", 0 },
        { "post_flgDir1", 84.9609375f }, { "post_flgDir2", 84.9609375f }, { "post_flgDirPh1", 0 }, { "post_flgDirPh2", 0 },
        { "post_flgEff1", 45.01953125f }, { "post_flgEff2", 45.01953125f }, { "post_flgEffPh1", 0 }, { "post_flgEffPh2", 0 },
        { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 100 }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 100 }, { "revc_revPh2", 0 },
        { "rev_rtIdx", 28 },
        { "rev_pd1Time", 700 }, { "rev_pd1Time2", 742 }, { "rev_pd1Level", 95.01953125f }, { "rev_pd1Level2", 95.01953125f },
        { "rev_pd1Phase", 0 }, { "rev_pd1Phase2", 0 },
        { "rev_pd2Time", 1740 }, { "rev_pd2Time2", 1844 }, { "rev_pd2Level", 34.9609375f }, { "rev_pd2Level2", 34.9609375f },
        { "rev_pd2Phase", 0 }, { "rev_pd2Phase2", 0 },
        { "rev_pd2ndTime", 2710 }, { "rev_pd2ndTime2", 2547 }, { "rev_pd2ndLevel", 20.01953125f }, { "rev_pd2ndLevel2", 20.01953125f },
        { "rev_pd2ndPhase", 0 }, { "rev_pd2ndPhase2", 0 },
        { "rev_cpdTime", 1240 }, { "rev_cpdTime2", 1166 }, { "rev_cpdLevel", 25 }, { "rev_cpdLevel2", 25 },
        { "rev_cpdPhase", 0 }, { "rev_cpdPhase2", 0 },
        { "rev_cpd2ndTime", 2190 }, { "rev_cpd2ndTime2", 2321 }, { "rev_cpd2ndLevel", 15.0390625f }, { "rev_cpd2ndLevel2", 15.0390625f },
        { "rev_cpd2ndPhase", 0 }, { "rev_cpd2ndPhase2", 0 },
        { "rev_er1Time", 800 }, { "rev_er1Time2", 872 }, { "rev_er1Level", 13.18359375f }, { "rev_er1Level2", 12.01171875f },
        { "rev_er1Phase", 0 }, { "rev_er1Phase2", 0 },
        { "rev_er2Time", 1280 }, { "rev_er2Time2", 1203 }, { "rev_er2Level", 12.01171875f }, { "rev_er2Level2", 12.01171875f },
        { "rev_er2Phase", 0 }, { "rev_er2Phase2", 0 },
        { "rev_er3Time", 1840 }, { "rev_er3Time2", 1950 }, { "rev_er3Level", 10.15625f }, { "rev_er3Level2", 10.15625f },
        { "rev_er3Phase", 0 }, { "rev_er3Phase2", 0 },
        { "rev_er2ndTime", 2480 }, { "rev_er2ndTime2", 2331 }, { "rev_er2ndLevel", 8.3984375f }, { "rev_er2ndLevel2", 8.3984375f },
        { "rev_er2ndPhase", 0 }, { "rev_er2ndPhase2", 0 },
        { "rev_erCrTime", 1040 }, { "rev_erCrTime2", 1102 }, { "rev_erCrLevel", 7.2265625f }, { "rev_erCrLevel2", 7.2265625f },
        { "rev_erCrPhase", 0 }, { "rev_erCrPhase2", 0 },
        { "rev_presCtl", 256 }, { "rev_rotHigh", 205 }, { "rev_spreadB", 23 }, { "rev_sizeB", 21 },
    }, nullptr);

    // U011 Spacial Panner E.Piano (CD 10)
    addPresetRecord(bank, "Spacial Panner E.Piano (CD 10)", 1, 0, 0, 1, 7, {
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
        { "rev_rtIdx", 22 },
        { "rev_pd1Time", 600 }, { "rev_pd1Time2", 636 }, { "rev_pd1Level", 90.0390625f }, { "rev_pd1Level2", 90.0390625f },
        { "rev_pd1Phase", 0 }, { "rev_pd1Phase2", 0 },
        { "rev_pd2Time", 1260 }, { "rev_pd2Time2", 1336 }, { "rev_pd2Level", 20.01953125f }, { "rev_pd2Level2", 20.01953125f },
        { "rev_pd2Phase", 0 }, { "rev_pd2Phase2", 0 },
        { "rev_cpdTime", 660 }, { "rev_cpdTime2", 621 }, { "rev_cpdLevel", 28.02734375f }, { "rev_cpdLevel2", 28.02734375f },
        { "rev_cpdPhase", 0 }, { "rev_cpdPhase2", 0 },
        { "rev_er1Time", 380 }, { "rev_er1Time2", 414 }, { "rev_er1Level", 30.76171875f }, { "rev_er1Level2", 28.02734375f },
        { "rev_er1Phase", 0 }, { "rev_er1Phase2", 0 },
        { "rev_er2Time", 665 }, { "rev_er2Time2", 625 }, { "rev_er2Level", 26.5625f }, { "rev_er2Level2", 26.5625f },
        { "rev_er2Phase", 0 }, { "rev_er2Phase2", 0 },
        { "rev_er2ndTime", 988 }, { "rev_er2ndTime2", 1047 }, { "rev_er2ndLevel", 22.36328125f }, { "rev_er2ndLevel2", 22.36328125f },
        { "rev_er2ndPhase", 0 }, { "rev_er2ndPhase2", 0 },
        { "rev_erCrTime", 513 }, { "rev_erCrTime2", 544 }, { "rev_erCrLevel", 18.1640625f }, { "rev_erCrLevel2", 18.1640625f },
        { "rev_erCrPhase", 0 }, { "rev_erCrPhase2", 0 },
        { "rev_presCtl", 250 }, { "rev_rotHigh", 190 }, { "rev_rbFreqB", 34 }, { "rev_bassGain", -1 }, { "rev_spreadB", 22 },
        { "rev_sizeB", 18 },
    }, nullptr);

    // U012 Scotty's Jazz Club (CD 11)
    addPresetRecord(bank, "Scotty's Jazz Club (CD 11)", 1, 0, 0, 0, 3, {
        { "post_seqBassB1", 26 }, { "post_seqBassG1", 1 }, { "post_seqTrebB1", 54 }, { "post_seqTrebG1", -1.5f }, { "post_seqPeqB1", 36 },
        { "post_seqPeqG1", 1 }, { "post_seqPeqQ1", 2 },
        { "post_seqBassB2", 26 }, { "post_seqBassG2", 1 }, { "post_seqTrebB2", 54 }, { "post_seqTrebG2", -1.5f }, { "post_seqPeqB2", 36 },
        { "post_seqPeqG2", 1 }, { "post_seqPeqQ2", 2 },
        { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 100 }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 100 }, { "revc_revPh2", 0 },
        { "rev_rtIdx", 9 },
        { "rev_pd1Time", 260 }, { "rev_pd1Time2", 276 }, { "rev_pd1Level", 90.0390625f }, { "rev_pd1Level2", 90.0390625f },
        { "rev_pd1Phase", 0 }, { "rev_pd1Phase2", 0 },
        { "rev_pd2Time", 620 }, { "rev_pd2Time2", 657 }, { "rev_pd2Level", 40.0390625f }, { "rev_pd2Level2", 40.0390625f },
        { "rev_pd2Phase", 0 }, { "rev_pd2Phase2", 0 },
        { "rev_cpdTime", 420 }, { "rev_cpdTime2", 395 }, { "rev_cpdLevel", 29.98046875f }, { "rev_cpdLevel2", 29.98046875f },
        { "rev_cpdPhase", 0 }, { "rev_cpdPhase2", 0 },
        { "rev_er1Time", 150 }, { "rev_er1Time2", 164 }, { "rev_er1Level", 44.04296875f }, { "rev_er1Level2", 40.0390625f },
        { "rev_er1Phase", 0 }, { "rev_er1Phase2", 0 },
        { "rev_er2Time", 262 }, { "rev_er2Time2", 247 }, { "rev_er2Level", 37.98828125f }, { "rev_er2Level2", 37.98828125f },
        { "rev_er2Phase", 0 }, { "rev_er2Phase2", 0 },
        { "rev_er2ndTime", 390 }, { "rev_er2ndTime2", 413 }, { "rev_er2ndLevel", 32.03125f }, { "rev_er2ndLevel2", 32.03125f },
        { "rev_er2ndPhase", 0 }, { "rev_er2ndPhase2", 0 },
        { "rev_erCrTime", 202 }, { "rev_erCrTime2", 215 }, { "rev_erCrLevel", 25.9765625f }, { "rev_erCrLevel2", 25.9765625f },
        { "rev_erCrPhase", 0 }, { "rev_erCrPhase2", 0 },
        { "rev_presCtl", 220 }, { "rev_rotHigh", 150 }, { "rev_rbFreqB", 32 }, { "rev_bassGain", 1 }, { "rev_spreadB", 16 },
        { "rev_sizeB", 11 },
    }, nullptr);

    // U013 Chime Bell Plate 2 (CD 12)
    addPresetRecord(bank, "Chime Bell Plate 2 (CD 12)", 3, 0, 0, 4, 3, {
        { "out_lvl1", 85 }, { "out_lvl2", 85 },
        { "pre_excLvl1", 30.078125f }, { "pre_excBassB1", 34 }, { "pre_excBassG1", 0 }, { "pre_excTrebB1", 58 }, { "pre_excTrebG1", 2 },
        { "pre_excLvl2", 30.078125f }, { "pre_excBassB2", 34 }, { "pre_excBassG2", 0 }, { "pre_excTrebB2", 58 }, { "pre_excTrebG2", 2 },
        { "post_seqBassB1", 32 }, { "post_seqBassG1", -3 }, { "post_seqTrebB1", 60 }, { "post_seqTrebG1", 2.5f }, { "post_seqPeqB1", 56 },
        { "post_seqPeqG1", 1.5f }, { "post_seqPeqQ1", 3 },
        { "post_seqBassB2", 32 }, { "post_seqBassG2", -3 }, { "post_seqTrebB2", 60 }, { "post_seqTrebG2", 2.5f }, { "post_seqPeqB2", 56 },
        { "post_seqPeqG2", 1.5f }, { "post_seqPeqQ2", 3 },
        { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 100 }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 100 }, { "revc_revPh2", 0 },
        { "rev_rtIdx", 30 },
        { "rev_pd1Time", 300 }, { "rev_pd1Time2", 318 }, { "rev_pd1Level", 95.01953125f }, { "rev_pd1Level2", 95.01953125f },
        { "rev_pd1Phase", 0 }, { "rev_pd1Phase2", 0 },
        { "rev_pd2Time", 860 }, { "rev_pd2Time2", 912 }, { "rev_pd2Level", 34.9609375f }, { "rev_pd2Level2", 34.9609375f },
        { "rev_pd2Phase", 0 }, { "rev_pd2Phase2", 0 },
        { "rev_pd2ndTime", 1390 }, { "rev_pd2ndTime2", 1307 }, { "rev_pd2ndLevel", 20.01953125f }, { "rev_pd2ndLevel2", 20.01953125f },
        { "rev_pd2ndPhase", 0 }, { "rev_pd2ndPhase2", 0 },
        { "rev_cpdTime", 600 }, { "rev_cpdTime2", 564 }, { "rev_cpdLevel", 25 }, { "rev_cpdLevel2", 25 },
        { "rev_cpdPhase", 0 }, { "rev_cpdPhase2", 0 },
        { "rev_cpd2ndTime", 1110 }, { "rev_cpd2ndTime2", 1177 }, { "rev_cpd2ndLevel", 15.0390625f }, { "rev_cpd2ndLevel2", 15.0390625f },
        { "rev_cpd2ndPhase", 0 }, { "rev_cpd2ndPhase2", 0 },
        { "rev_er1Time", 400 }, { "rev_er1Time2", 436 }, { "rev_er1Level", 16.50390625f }, { "rev_er1Level2", 15.0390625f },
        { "rev_er1Phase", 0 }, { "rev_er1Phase2", 0 },
        { "rev_er2Time", 640 }, { "rev_er2Time2", 602 }, { "rev_er2Level", 15.0390625f }, { "rev_er2Level2", 15.0390625f },
        { "rev_er2Phase", 0 }, { "rev_er2Phase2", 0 },
        { "rev_er3Time", 920 }, { "rev_er3Time2", 975 }, { "rev_er3Level", 12.79296875f }, { "rev_er3Level2", 12.79296875f },
        { "rev_er3Phase", 0 }, { "rev_er3Phase2", 0 },
        { "rev_er2ndTime", 1240 }, { "rev_er2ndTime2", 1166 }, { "rev_er2ndLevel", 10.546875f }, { "rev_er2ndLevel2", 10.546875f },
        { "rev_er2ndPhase", 0 }, { "rev_er2ndPhase2", 0 },
        { "rev_erCrTime", 520 }, { "rev_erCrTime2", 551 }, { "rev_erCrLevel", 8.984375f }, { "rev_erCrLevel2", 8.984375f },
        { "rev_erCrPhase", 0 }, { "rev_erCrPhase2", 0 },
        { "rev_presCtl", 256 }, { "rev_rotHigh", 230 }, { "rev_spreadB", 22 }, { "rev_sizeB", 20 },
    }, nullptr);

    // U014 Live Rock Concert for E.Guitar (CD 13)
    addPresetRecord(bank, "Live Rock Concert for E.Guitar (CD 13)", 3, 0, 0, 1, 3, {
        { "pre_phsRate", 0.25f }, { "pre_phsDepth", 34.9609375f }, { "pre_phsDepthMax", 75 },
        { "pre_phsReso1", 29.98046875f }, { "pre_phsReso2", 29.98046875f }, { "pre_phsResoPh1", 0 }, { "pre_phsResoPh2", 0 },
        { "pre_phsDir1", 84.9609375f }, { "pre_phsDir2", 84.9609375f }, { "pre_phsDirPh1", 0 }, { "pre_phsDirPh2", 0 },
        { "pre_phsEff1", 40.0390625f }, { "pre_phsEff2", 40.0390625f }, { "pre_phsEffPh1", 0 }, { "pre_phsEffPh2", 0 },
        { "post_seqBassB1", 30 }, { "post_seqBassG1", -2 }, { "post_seqTrebB1", 54 }, { "post_seqTrebG1", 1.5f }, { "post_seqPeqB1", 46 },
        { "post_seqPeqG1", 1 }, { "post_seqPeqQ1", 2 },
        { "post_seqBassB2", 30 }, { "post_seqBassG2", -2 }, { "post_seqTrebB2", 54 }, { "post_seqTrebG2", 1.5f }, { "post_seqPeqB2", 46 },
        { "post_seqPeqG2", 1 }, { "post_seqPeqQ2", 2 },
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

    // U015 Terminator (CD 13)
    addPresetRecord(bank, "Terminator (CD 13)", 6, 4, 1, 0, 0, {
        { "in_pan1", 50 }, { "in_pan2", 50 },
        { "out_lvl1", 62.5f }, { "out_lvl2", 62.5f },
        { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 100 }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 100 }, { "revc_revPh2", 0 },
        { "revc_sendLvl1", 100 }, { "revc_sendPh1", 0 }, { "revc_r1oLvl1", 100 }, { "revc_r1oPh1", 0 },
        { "revc_sendLvl2", 100 }, { "revc_sendPh2", 0 }, { "revc_r1oLvl2", 100 }, { "revc_r1oPh2", 0 },
        { "d1_time", 60000 }, { "d1_fb", 89.0625f }, { "d1_fbPh", 0 },
    }, u015Text);

    // U016 MET Reverb
    addPresetRecord(bank, "MET Reverb", 3, 0, 0, 3, 3, {
        { "out_lvl1", 90 }, { "out_lvl2", 90 },
        { "pre_seqBassB1", 28 }, { "pre_seqBassG1", -2 }, { "pre_seqTrebB1", 56 }, { "pre_seqTrebG1", 1 }, { "pre_seqPeqB1", 40 },
        { "pre_seqPeqG1", 0 }, { "pre_seqPeqQ1", 2 },
        { "pre_seqBassB2", 28 }, { "pre_seqBassG2", -2 }, { "pre_seqTrebB2", 56 }, { "pre_seqTrebG2", 1 }, { "pre_seqPeqB2", 40 },
        { "pre_seqPeqG2", 0 }, { "pre_seqPeqQ2", 2 },
        { "post_seqBassB1", 26 }, { "post_seqBassG1", 0.5f }, { "post_seqTrebB1", 58 }, { "post_seqTrebG1", 1 }, { "post_seqPeqB1", 44 },
        { "post_seqPeqG1", -1 }, { "post_seqPeqQ1", 2 },
        { "post_seqBassB2", 26 }, { "post_seqBassG2", 0.5f }, { "post_seqTrebB2", 58 }, { "post_seqTrebG2", 1 }, { "post_seqPeqB2", 44 },
        { "post_seqPeqG2", -1 }, { "post_seqPeqQ2", 2 },
        { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 100 }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 100 }, { "revc_revPh2", 0 },
        { "rev_rtIdx", 26 },
        { "rev_pd1Time", 800 }, { "rev_pd1Time2", 848 }, { "rev_pd1Level", 95.01953125f }, { "rev_pd1Level2", 95.01953125f },
        { "rev_pd1Phase", 0 }, { "rev_pd1Phase2", 0 },
        { "rev_pd2Time", 1960 }, { "rev_pd2Time2", 2078 }, { "rev_pd2Level", 34.9609375f }, { "rev_pd2Level2", 34.9609375f },
        { "rev_pd2Phase", 0 }, { "rev_pd2Phase2", 0 },
        { "rev_pd2ndTime", 3040 }, { "rev_pd2ndTime2", 2858 }, { "rev_pd2ndLevel", 20.01953125f }, { "rev_pd2ndLevel2", 20.01953125f },
        { "rev_pd2ndPhase", 0 }, { "rev_pd2ndPhase2", 0 },
        { "rev_cpdTime", 1400 }, { "rev_cpdTime2", 1316 }, { "rev_cpdLevel", 25 }, { "rev_cpdLevel2", 25 },
        { "rev_cpdPhase", 0 }, { "rev_cpdPhase2", 0 },
        { "rev_cpd2ndTime", 2460 }, { "rev_cpd2ndTime2", 2608 }, { "rev_cpd2ndLevel", 15.0390625f }, { "rev_cpd2ndLevel2", 15.0390625f },
        { "rev_cpd2ndPhase", 0 }, { "rev_cpd2ndPhase2", 0 },
        { "rev_er1Time", 900 }, { "rev_er1Time2", 981 }, { "rev_er1Level", 15.4296875f }, { "rev_er1Level2", 13.96484375f },
        { "rev_er1Phase", 0 }, { "rev_er1Phase2", 0 },
        { "rev_er2Time", 1440 }, { "rev_er2Time2", 1354 }, { "rev_er2Level", 13.96484375f }, { "rev_er2Level2", 13.96484375f },
        { "rev_er2Phase", 0 }, { "rev_er2Phase2", 0 },
        { "rev_er3Time", 2070 }, { "rev_er3Time2", 2194 }, { "rev_er3Level", 11.9140625f }, { "rev_er3Level2", 11.9140625f },
        { "rev_er3Phase", 0 }, { "rev_er3Phase2", 0 },
        { "rev_er2ndTime", 2790 }, { "rev_er2ndTime2", 2623 }, { "rev_er2ndLevel", 9.765625f }, { "rev_er2ndLevel2", 9.765625f },
        { "rev_er2ndPhase", 0 }, { "rev_er2ndPhase2", 0 },
        { "rev_erCrTime", 1170 }, { "rev_erCrTime2", 1240 }, { "rev_erCrLevel", 8.3984375f }, { "rev_erCrLevel2", 8.3984375f },
        { "rev_erCrPhase", 0 }, { "rev_erCrPhase2", 0 },
        { "rev_presCtl", 240 }, { "rev_rotHigh", 185 }, { "rev_spreadB", 23 }, { "rev_sizeB", 22 },
    }, nullptr);

    // U017 Sili Reverb
    addPresetRecord(bank, "Sili Reverb", 6, 1, 1, 3, 4, {
        { "out_lvl1", 85 }, { "out_lvl2", 85 },
        { "pre_seqBassB1", 30 }, { "pre_seqBassG1", -2 }, { "pre_seqTrebB1", 56 }, { "pre_seqTrebG1", 2 }, { "pre_seqPeqB1", 40 },
        { "pre_seqPeqG1", 0 }, { "pre_seqPeqQ1", 2 },
        { "pre_seqBassB2", 30 }, { "pre_seqBassG2", -2 }, { "pre_seqTrebB2", 56 }, { "pre_seqTrebG2", 2 }, { "pre_seqPeqB2", 40 },
        { "pre_seqPeqG2", 0 }, { "pre_seqPeqQ2", 2 },
        { "post_excLvl1", 19.921875f }, { "post_excBassB1", 34 }, { "post_excBassG1", 0 }, { "post_excTrebB1", 56 },
        { "post_excTrebG1", 1.5f },
        { "post_excLvl2", 19.921875f }, { "post_excBassB2", 34 }, { "post_excBassG2", 0 }, { "post_excTrebB2", 56 },
        { "post_excTrebG2", 1.5f },
        { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 100 }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 100 }, { "revc_revPh2", 0 },
        { "revc_sendLvl1", 29.98046875f }, { "revc_sendPh1", 0 }, { "revc_r1oLvl1", 100 }, { "revc_r1oPh1", 0 },
        { "revc_sendLvl2", 29.98046875f }, { "revc_sendPh2", 0 }, { "revc_r1oLvl2", 100 }, { "revc_r1oPh2", 0 },
    }, u017Text);

    // U018 Siroi Vocal
    addPresetRecord(bank, "Siroi Vocal", 3, 0, 0, 3, 1, {
        { "pre_seqBassB1", 30 }, { "pre_seqBassG1", -3 }, { "pre_seqTrebB1", 58 }, { "pre_seqTrebG1", 2 }, { "pre_seqPeqB1", 46 },
        { "pre_seqPeqG1", -1 }, { "pre_seqPeqQ1", 3 },
        { "pre_seqBassB2", 30 }, { "pre_seqBassG2", -3 }, { "pre_seqTrebB2", 58 }, { "pre_seqTrebG2", 2 }, { "pre_seqPeqB2", 46 },
        { "pre_seqPeqG2", -1 }, { "pre_seqPeqQ2", 3 },
        { "post_phsRate", 0.3f }, { "post_phsDepth", 34.9609375f }, { "post_phsDepthMax", 75 },
        { "post_phsReso1", 25 }, { "post_phsReso2", 25 }, { "post_phsResoPh1", 0 }, { "post_phsResoPh2", 0 },
        { "post_phsDir1", 79.98046875f }, { "post_phsDir2", 79.98046875f }, { "post_phsDirPh1", 0 }, { "post_phsDirPh2", 0 },
        { "post_phsEff1", 40.0390625f }, { "post_phsEff2", 40.0390625f }, { "post_phsEffPh1", 0 }, { "post_phsEffPh2", 0 },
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
        { "rev_er1Time", 700 }, { "rev_er1Time2", 763 }, { "rev_er1Level", 11.03515625f }, { "rev_er1Level2", 9.9609375f },
        { "rev_er1Phase", 0 }, { "rev_er1Phase2", 0 },
        { "rev_er2Time", 1120 }, { "rev_er2Time2", 1053 }, { "rev_er2Level", 9.9609375f }, { "rev_er2Level2", 9.9609375f },
        { "rev_er2Phase", 0 }, { "rev_er2Phase2", 0 },
        { "rev_er3Time", 1610 }, { "rev_er3Time2", 1707 }, { "rev_er3Level", 8.49609375f }, { "rev_er3Level2", 8.49609375f },
        { "rev_er3Phase", 0 }, { "rev_er3Phase2", 0 },
        { "rev_er2ndTime", 2170 }, { "rev_er2ndTime2", 2040 }, { "rev_er2ndLevel", 7.03125f }, { "rev_er2ndLevel2", 7.03125f },
        { "rev_er2ndPhase", 0 }, { "rev_er2ndPhase2", 0 },
        { "rev_erCrTime", 910 }, { "rev_erCrTime2", 965 }, { "rev_erCrLevel", 5.95703125f }, { "rev_erCrLevel2", 5.95703125f },
        { "rev_erCrPhase", 0 }, { "rev_erCrPhase2", 0 },
        { "rev_presCtl", 256 }, { "rev_rotHigh", 205 }, { "rev_spreadB", 21 }, { "rev_sizeB", 18 },
    }, nullptr);

    // U019 Bright Ambience for Snare
    addPresetRecord(bank, "Bright Ambience for Snare", 1, 0, 0, 3, 3, {
        { "pre_seqBassB1", 30 }, { "pre_seqBassG1", -3 }, { "pre_seqTrebB1", 54 }, { "pre_seqTrebG1", 2 }, { "pre_seqPeqB1", 48 },
        { "pre_seqPeqG1", 2 }, { "pre_seqPeqQ1", 3 },
        { "pre_seqBassB2", 30 }, { "pre_seqBassG2", -3 }, { "pre_seqTrebB2", 54 }, { "pre_seqTrebG2", 2 }, { "pre_seqPeqB2", 48 },
        { "pre_seqPeqG2", 2 }, { "pre_seqPeqQ2", 3 },
        { "post_seqBassB1", 32 }, { "post_seqBassG1", -2 }, { "post_seqTrebB1", 60 }, { "post_seqTrebG1", 2 }, { "post_seqPeqB1", 40 },
        { "post_seqPeqG1", 0 }, { "post_seqPeqQ1", 2 },
        { "post_seqBassB2", 32 }, { "post_seqBassG2", -2 }, { "post_seqTrebB2", 60 }, { "post_seqTrebG2", 2 }, { "post_seqPeqB2", 40 },
        { "post_seqPeqG2", 0 }, { "post_seqPeqQ2", 2 },
        { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 100 }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 100 }, { "revc_revPh2", 0 },
        { "rev_rtIdx", 10 },
        { "rev_pd1Time", 120 }, { "rev_pd1Time2", 127 }, { "rev_pd1Level", 90.0390625f }, { "rev_pd1Level2", 90.0390625f },
        { "rev_pd1Phase", 0 }, { "rev_pd1Phase2", 0 },
        { "rev_pd2Time", 360 }, { "rev_pd2Time2", 382 }, { "rev_pd2Level", 40.0390625f }, { "rev_pd2Level2", 40.0390625f },
        { "rev_pd2Phase", 0 }, { "rev_pd2Phase2", 0 },
        { "rev_cpdTime", 250 }, { "rev_cpdTime2", 235 }, { "rev_cpdLevel", 29.98046875f }, { "rev_cpdLevel2", 29.98046875f },
        { "rev_cpdPhase", 0 }, { "rev_cpdPhase2", 0 },
        { "rev_er1Time", 120 }, { "rev_er1Time2", 131 }, { "rev_er1Level", 44.04296875f }, { "rev_er1Level2", 40.0390625f },
        { "rev_er1Phase", 0 }, { "rev_er1Phase2", 0 },
        { "rev_er2Time", 210 }, { "rev_er2Time2", 197 }, { "rev_er2Level", 37.98828125f }, { "rev_er2Level2", 37.98828125f },
        { "rev_er2Phase", 0 }, { "rev_er2Phase2", 0 },
        { "rev_er2ndTime", 312 }, { "rev_er2ndTime2", 331 }, { "rev_er2ndLevel", 32.03125f }, { "rev_er2ndLevel2", 32.03125f },
        { "rev_er2ndPhase", 0 }, { "rev_er2ndPhase2", 0 },
        { "rev_erCrTime", 162 }, { "rev_erCrTime2", 172 }, { "rev_erCrLevel", 25.9765625f }, { "rev_erCrLevel2", 25.9765625f },
        { "rev_erCrPhase", 0 }, { "rev_erCrPhase2", 0 },
        { "rev_presCtl", 256 }, { "rev_rotHigh", 235 }, { "rev_rbFreqB", 36 }, { "rev_bassGain", -2 }, { "rev_spreadB", 16 },
        { "rev_sizeB", 10 },
    }, nullptr);

    // U020 12 Strings
    addPresetRecord(bank, "12 Strings", 4, 0, 0, 2, 2, {
        { "pre_flgRate", 0.9f }, { "pre_flgDepth", 20.01953125f }, { "pre_flgDepthMax", 59.9609375f }, { "pre_flgFb", 9.9609375f },
        { "pre_flgFbPh", 0 },
        { "pre_flgIn1", 50 }, { "pre_flgIn2", 50 }, { "pre_flgInPh1", 0 }, { "pre_flgInPh2", 0 },
        { "pre_flgDir1", 90.0390625f }, { "pre_flgDir2", 90.0390625f }, { "pre_flgDirPh1", 0 }, { "pre_flgDirPh2", 0 },
        { "pre_flgEff1", 50 }, { "pre_flgEff2", 50 }, { "pre_flgEffPh1", 0 }, { "pre_flgEffPh2", 0 },
        { "post_flgRate", 1.3f }, { "post_flgDepth", 25 }, { "post_flgDepthMax", 65.0390625f }, { "post_flgFb", 9.9609375f },
        { "post_flgFbPh", 0 },
        { "post_flgIn1", 50 }, { "post_flgIn2", 50 }, { "post_flgInPh1", 0 }, { "post_flgInPh2", 0 },
        { "post_flgDir1", 90.0390625f }, { "post_flgDir2", 90.0390625f }, { "post_flgDirPh1", 0 }, { "post_flgDirPh2", 0 },
        { "post_flgEff1", 45.01953125f }, { "post_flgEff2", 45.01953125f }, { "post_flgEffPh1", 0 }, { "post_flgEffPh2", 0 },
        { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 100 }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 100 }, { "revc_revPh2", 0 },
    }, u020Text);

    // U021 Hall & Stage just reflections!
    addPresetRecord(bank, "Hall & Stage just reflections!", 1, 0, 0, 0, 0, {
        { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 100 }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 100 }, { "revc_revPh2", 0 },
        { "rev_rtIdx", 10 },
        { "rev_pd1Time", 200 }, { "rev_pd1Time2", 212 }, { "rev_pd1Level", 0 }, { "rev_pd1Level2", 0 },
        { "rev_pd1Phase", 0 }, { "rev_pd1Phase2", 0 },
        { "rev_pd2Time", 500 }, { "rev_pd2Time2", 530 }, { "rev_pd2Level", 0 }, { "rev_pd2Level2", 0 },
        { "rev_pd2Phase", 0 }, { "rev_pd2Phase2", 0 },
        { "rev_cpdTime", 350 }, { "rev_cpdTime2", 329 }, { "rev_cpdLevel", 0 }, { "rev_cpdLevel2", 0 },
        { "rev_cpdPhase", 0 }, { "rev_cpdPhase2", 0 },
        { "rev_er1Time", 160 }, { "rev_er1Time2", 174 }, { "rev_er1Level", 54.98046875f }, { "rev_er1Level2", 50 },
        { "rev_er1Phase", 0 }, { "rev_er1Phase2", 0 },
        { "rev_er2Time", 280 }, { "rev_er2Time2", 263 }, { "rev_er2Level", 47.4609375f }, { "rev_er2Level2", 47.4609375f },
        { "rev_er2Phase", 0 }, { "rev_er2Phase2", 0 },
        { "rev_er2ndTime", 416 }, { "rev_er2ndTime2", 441 }, { "rev_er2ndLevel", 40.0390625f }, { "rev_er2ndLevel2", 40.0390625f },
        { "rev_er2ndPhase", 0 }, { "rev_er2ndPhase2", 0 },
        { "rev_erCrTime", 216 }, { "rev_erCrTime2", 229 }, { "rev_erCrLevel", 32.51953125f }, { "rev_erCrLevel2", 32.51953125f },
        { "rev_erCrPhase", 0 }, { "rev_erCrPhase2", 0 },
        { "rev_presCtl", 256 }, { "rev_rotHigh", 200 }, { "rev_rbFreqB", 34 }, { "rev_bassGain", 0 }, { "rev_spreadB", 20 },
        { "rev_sizeB", 14 },
    }, nullptr);

    // U022 Turn Around for EPf/Gtr don't mix with DRY sound
    addPresetRecord(bank, "Turn Around for EPf/Gtr don't mix with DRY sound", 0, 0, 0, 1, 7, {
        { "pre_phsRate", 0.76f }, { "pre_phsDepth", 59.4727f }, { "pre_phsDepthMax", 98.2422f },
        { "pre_phsReso1", 37.6953f }, { "pre_phsReso2", 37.6953f }, { "pre_phsResoPh1", 0 }, { "pre_phsResoPh2", 0 },
        { "pre_phsDir1", 100 }, { "pre_phsDir2", 0 }, { "pre_phsDirPh1", 0 }, { "pre_phsDirPh2", 0 },
        { "pre_phsEff1", 0 }, { "pre_phsEff2", 100 }, { "pre_phsEffPh1", 0 }, { "pre_phsEffPh2", 0 },
        { "post_apnRate", 0.76f }, { "post_apnMin", 0 }, { "post_apnMax", 100 }, { "post_apnWave", 0 }, { "post_apnPh1", 0 },
        { "post_apnPh2", 0 }, { "post_apnTrig", 0 }, { "post_apnTrThr", 50 }, { "post_apnStep", 180 }, { "post_apnStart", 90 },
    }, nullptr);

    // U023 Level Controlled REV.
    addPresetRecord(bank, "Level Controlled REV.", 1, 0, 0, 6, 3, {
        { "pre_gteAttack", 5 }, { "pre_gteRelease", 400 }, { "pre_gteThresh", 29.98046875f }, { "pre_gteTrig", 2 },
        { "pre_gteHyst", 9.9609375f }, { "pre_gtePd1", 0 }, { "pre_gtePd2", 0 }, { "pre_gteFloor", 0 },
        { "post_seqBassB1", 28 }, { "post_seqBassG1", -2 }, { "post_seqTrebB1", 56 }, { "post_seqTrebG1", 1 }, { "post_seqPeqB1", 40 },
        { "post_seqPeqG1", 0 }, { "post_seqPeqQ1", 2 },
        { "post_seqBassB2", 28 }, { "post_seqBassG2", -2 }, { "post_seqTrebB2", 56 }, { "post_seqTrebG2", 1 }, { "post_seqPeqB2", 40 },
        { "post_seqPeqG2", 0 }, { "post_seqPeqQ2", 2 },
        { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 100 }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 100 }, { "revc_revPh2", 0 },
        { "rev_rtIdx", 24 },
        { "rev_pd1Time", 1000 }, { "rev_pd1Time2", 1060 }, { "rev_pd1Level", 90.0390625f }, { "rev_pd1Level2", 90.0390625f },
        { "rev_pd1Phase", 0 }, { "rev_pd1Phase2", 0 },
        { "rev_pd2Time", 1900 }, { "rev_pd2Time2", 2014 }, { "rev_pd2Level", 40.0390625f }, { "rev_pd2Level2", 40.0390625f },
        { "rev_pd2Phase", 0 }, { "rev_pd2Phase2", 0 },
        { "rev_cpdTime", 1450 }, { "rev_cpdTime2", 1363 }, { "rev_cpdLevel", 28.02734375f }, { "rev_cpdLevel2", 28.02734375f },
        { "rev_cpdPhase", 0 }, { "rev_cpdPhase2", 0 },
        { "rev_er1Time", 500 }, { "rev_er1Time2", 545 }, { "rev_er1Level", 28.61328125f }, { "rev_er1Level2", 25.9765625f },
        { "rev_er1Phase", 0 }, { "rev_er1Phase2", 0 },
        { "rev_er2Time", 875 }, { "rev_er2Time2", 822 }, { "rev_er2Level", 24.70703125f }, { "rev_er2Level2", 24.70703125f },
        { "rev_er2Phase", 0 }, { "rev_er2Phase2", 0 },
        { "rev_er2ndTime", 1300 }, { "rev_er2ndTime2", 1378 }, { "rev_er2ndLevel", 20.80078125f }, { "rev_er2ndLevel2", 20.80078125f },
        { "rev_er2ndPhase", 0 }, { "rev_er2ndPhase2", 0 },
        { "rev_erCrTime", 675 }, { "rev_erCrTime2", 716 }, { "rev_erCrLevel", 16.89453125f }, { "rev_erCrLevel2", 16.89453125f },
        { "rev_erCrPhase", 0 }, { "rev_erCrPhase2", 0 },
        { "rev_presCtl", 240 }, { "rev_rotHigh", 175 }, { "rev_rbFreqB", 32 }, { "rev_bassGain", 0 }, { "rev_spreadB", 21 },
        { "rev_sizeB", 20 },
    }, nullptr);

    // U024 Natural Ambience for Narration
    addPresetRecord(bank, "Natural Ambience for Narration", 3, 0, 0, 3, 3, {
        { "pre_seqBassB1", 30 }, { "pre_seqBassG1", -4 }, { "pre_seqTrebB1", 56 }, { "pre_seqTrebG1", 0 }, { "pre_seqPeqB1", 46 },
        { "pre_seqPeqG1", -1 }, { "pre_seqPeqQ1", 2 },
        { "pre_seqBassB2", 30 }, { "pre_seqBassG2", -4 }, { "pre_seqTrebB2", 56 }, { "pre_seqTrebG2", 0 }, { "pre_seqPeqB2", 46 },
        { "pre_seqPeqG2", -1 }, { "pre_seqPeqQ2", 2 },
        { "post_seqBassB1", 30 }, { "post_seqBassG1", -2 }, { "post_seqTrebB1", 58 }, { "post_seqTrebG1", -1 }, { "post_seqPeqB1", 40 },
        { "post_seqPeqG1", 0 }, { "post_seqPeqQ1", 2 },
        { "post_seqBassB2", 30 }, { "post_seqBassG2", -2 }, { "post_seqTrebB2", 58 }, { "post_seqTrebG2", -1 }, { "post_seqPeqB2", 40 },
        { "post_seqPeqG2", 0 }, { "post_seqPeqQ2", 2 },
        { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 79.98046875f }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 79.98046875f }, { "revc_revPh2", 0 },
        { "rev_rtIdx", 6 },
        { "rev_pd1Time", 40 }, { "rev_pd1Time2", 42 }, { "rev_pd1Level", 95.01953125f }, { "rev_pd1Level2", 95.01953125f },
        { "rev_pd1Phase", 0 }, { "rev_pd1Phase2", 0 },
        { "rev_pd2Time", 161 }, { "rev_pd2Time2", 170 }, { "rev_pd2Level", 34.9609375f }, { "rev_pd2Level2", 34.9609375f },
        { "rev_pd2Phase", 0 }, { "rev_pd2Phase2", 0 },
        { "rev_pd2ndTime", 1436 }, { "rev_pd2ndTime2", 1350 }, { "rev_pd2ndLevel", 20.01953125f }, { "rev_pd2ndLevel2", 20.01953125f },
        { "rev_pd2ndPhase", 0 }, { "rev_pd2ndPhase2", 0 },
        { "rev_cpdTime", 184 }, { "rev_cpdTime2", 173 }, { "rev_cpdLevel", 25 }, { "rev_cpdLevel2", 25 },
        { "rev_cpdPhase", 0 }, { "rev_cpdPhase2", 0 },
        { "rev_cpd2ndTime", 1976 }, { "rev_cpd2ndTime2", 2090 }, { "rev_cpd2ndLevel", 15.0390625f }, { "rev_cpd2ndLevel2", 15.0390625f },
        { "rev_cpd2ndPhase", 0 }, { "rev_cpd2ndPhase2", 0 },
        { "rev_er1Time", 120 }, { "rev_er1Time2", 131 }, { "rev_er1Level", 19.82421875f }, { "rev_er1Level2", 17.96875f },
        { "rev_er1Phase", 0 }, { "rev_er1Phase2", 0 },
        { "rev_er2Time", 192 }, { "rev_er2Time2", 180 }, { "rev_er2Level", 17.96875f }, { "rev_er2Level2", 17.96875f },
        { "rev_er2Phase", 0 }, { "rev_er2Phase2", 0 },
        { "rev_er3Time", 276 }, { "rev_er3Time2", 293 }, { "rev_er3Level", 15.33203125f }, { "rev_er3Level2", 15.33203125f },
        { "rev_er3Phase", 0 }, { "rev_er3Phase2", 0 },
        { "rev_er2ndTime", 372 }, { "rev_er2ndTime2", 350 }, { "rev_er2ndLevel", 12.59765625f }, { "rev_er2ndLevel2", 12.59765625f },
        { "rev_er2ndPhase", 0 }, { "rev_er2ndPhase2", 0 },
        { "rev_erCrTime", 156 }, { "rev_erCrTime2", 165 }, { "rev_erCrLevel", 10.83984375f }, { "rev_erCrLevel2", 10.83984375f },
        { "rev_erCrPhase", 0 }, { "rev_erCrPhase2", 0 },
        { "rev_presCtl", 220 }, { "rev_rotHigh", 160 }, { "rev_spreadB", 15 }, { "rev_sizeB", 7 },
    }, nullptr);

    // U025 Airport Lobby for Narration
    addPresetRecord(bank, "Airport Lobby for Narration", 1, 0, 0, 3, 3, {
        { "pre_seqBassB1", 30 }, { "pre_seqBassG1", -4 }, { "pre_seqTrebB1", 56 }, { "pre_seqTrebG1", 0 }, { "pre_seqPeqB1", 46 },
        { "pre_seqPeqG1", -1 }, { "pre_seqPeqQ1", 2 },
        { "pre_seqBassB2", 30 }, { "pre_seqBassG2", -4 }, { "pre_seqTrebB2", 56 }, { "pre_seqTrebG2", 0 }, { "pre_seqPeqB2", 46 },
        { "pre_seqPeqG2", -1 }, { "pre_seqPeqQ2", 2 },
        { "post_seqBassB1", 26 }, { "post_seqBassG1", -2 }, { "post_seqTrebB1", 54 }, { "post_seqTrebG1", -3 }, { "post_seqPeqB1", 40 },
        { "post_seqPeqG1", 0 }, { "post_seqPeqQ1", 2 },
        { "post_seqBassB2", 26 }, { "post_seqBassG2", -2 }, { "post_seqTrebB2", 54 }, { "post_seqTrebG2", -3 }, { "post_seqPeqB2", 40 },
        { "post_seqPeqG2", 0 }, { "post_seqPeqQ2", 2 },
        { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 79.98046875f }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 79.98046875f }, { "revc_revPh2", 0 },
        { "rev_rtIdx", 30 },
        { "rev_pd1Time", 2400 }, { "rev_pd1Time2", 2544 }, { "rev_pd1Level", 79.98046875f }, { "rev_pd1Level2", 79.98046875f },
        { "rev_pd1Phase", 0 }, { "rev_pd1Phase2", 0 },
        { "rev_pd2Time", 4140 }, { "rev_pd2Time2", 4388 }, { "rev_pd2Level", 40.0390625f }, { "rev_pd2Level2", 40.0390625f },
        { "rev_pd2Phase", 0 }, { "rev_pd2Phase2", 0 },
        { "rev_cpdTime", 3270 }, { "rev_cpdTime2", 3074 }, { "rev_cpdLevel", 28.02734375f }, { "rev_cpdLevel2", 28.02734375f },
        { "rev_cpdPhase", 0 }, { "rev_cpdPhase2", 0 },
        { "rev_er1Time", 1400 }, { "rev_er1Time2", 1526 }, { "rev_er1Level", 24.21875f }, { "rev_er1Level2", 21.97265625f },
        { "rev_er1Phase", 0 }, { "rev_er1Phase2", 0 },
        { "rev_er2Time", 2450 }, { "rev_er2Time2", 2303 }, { "rev_er2Level", 20.8984375f }, { "rev_er2Level2", 20.8984375f },
        { "rev_er2Phase", 0 }, { "rev_er2Phase2", 0 },
        { "rev_er2ndTime", 3640 }, { "rev_er2ndTime2", 3858 }, { "rev_er2ndLevel", 17.578125f }, { "rev_er2ndLevel2", 17.578125f },
        { "rev_er2ndPhase", 0 }, { "rev_er2ndPhase2", 0 },
        { "rev_erCrTime", 1890 }, { "rev_erCrTime2", 2003 }, { "rev_erCrLevel", 14.2578125f }, { "rev_erCrLevel2", 14.2578125f },
        { "rev_erCrPhase", 0 }, { "rev_erCrPhase2", 0 },
        { "rev_presCtl", 200 }, { "rev_rotHigh", 130 }, { "rev_rbFreqB", 30 }, { "rev_bassGain", -1 }, { "rev_spreadB", 24 },
        { "rev_sizeB", 24 },
    }, nullptr);

    // U026 Natural Chorus for Chorus (voice)
    addPresetRecord(bank, "Natural Chorus for Chorus (voice)", 1, 0, 0, 3, 3, {
        { "out_lvl1", 85 }, { "out_lvl2", 85 },
        { "pre_seqBassB1", 28 }, { "pre_seqBassG1", -2 }, { "pre_seqTrebB1", 58 }, { "pre_seqTrebG1", 1.5f }, { "pre_seqPeqB1", 44 },
        { "pre_seqPeqG1", -1 }, { "pre_seqPeqQ1", 2 },
        { "pre_seqBassB2", 28 }, { "pre_seqBassG2", -2 }, { "pre_seqTrebB2", 58 }, { "pre_seqTrebG2", 1.5f }, { "pre_seqPeqB2", 44 },
        { "pre_seqPeqG2", -1 }, { "pre_seqPeqQ2", 2 },
        { "post_seqBassB1", 28 }, { "post_seqBassG1", -1.5f }, { "post_seqTrebB1", 58 }, { "post_seqTrebG1", 1 }, { "post_seqPeqB1", 40 },
        { "post_seqPeqG1", 0 }, { "post_seqPeqQ1", 2 },
        { "post_seqBassB2", 28 }, { "post_seqBassG2", -1.5f }, { "post_seqTrebB2", 58 }, { "post_seqTrebG2", 1 }, { "post_seqPeqB2", 40 },
        { "post_seqPeqG2", 0 }, { "post_seqPeqQ2", 2 },
        { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 100 }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 100 }, { "revc_revPh2", 0 },
        { "rev_rtIdx", 22 },
        { "rev_pd1Time", 1100 }, { "rev_pd1Time2", 1166 }, { "rev_pd1Level", 90.0390625f }, { "rev_pd1Level2", 90.0390625f },
        { "rev_pd1Phase", 0 }, { "rev_pd1Phase2", 0 },
        { "rev_pd2Time", 2060 }, { "rev_pd2Time2", 2184 }, { "rev_pd2Level", 40.0390625f }, { "rev_pd2Level2", 40.0390625f },
        { "rev_pd2Phase", 0 }, { "rev_pd2Phase2", 0 },
        { "rev_cpdTime", 1580 }, { "rev_cpdTime2", 1485 }, { "rev_cpdLevel", 28.02734375f }, { "rev_cpdLevel2", 28.02734375f },
        { "rev_cpdPhase", 0 }, { "rev_cpdPhase2", 0 },
        { "rev_er1Time", 520 }, { "rev_er1Time2", 567 }, { "rev_er1Level", 28.61328125f }, { "rev_er1Level2", 25.9765625f },
        { "rev_er1Phase", 0 }, { "rev_er1Phase2", 0 },
        { "rev_er2Time", 910 }, { "rev_er2Time2", 855 }, { "rev_er2Level", 24.70703125f }, { "rev_er2Level2", 24.70703125f },
        { "rev_er2Phase", 0 }, { "rev_er2Phase2", 0 },
        { "rev_er2ndTime", 1352 }, { "rev_er2ndTime2", 1433 }, { "rev_er2ndLevel", 20.80078125f }, { "rev_er2ndLevel2", 20.80078125f },
        { "rev_er2ndPhase", 0 }, { "rev_er2ndPhase2", 0 },
        { "rev_erCrTime", 702 }, { "rev_erCrTime2", 744 }, { "rev_erCrLevel", 16.89453125f }, { "rev_erCrLevel2", 16.89453125f },
        { "rev_erCrPhase", 0 }, { "rev_erCrPhase2", 0 },
        { "rev_presCtl", 240 }, { "rev_rotHigh", 175 }, { "rev_rbFreqB", 32 }, { "rev_bassGain", 0 }, { "rev_spreadB", 22 },
        { "rev_sizeB", 20 },
    }, nullptr);

    // U027 Spread Chorus for Chorus (voice)
    addPresetRecord(bank, "Spread Chorus for Chorus (voice)", 1, 0, 0, 3, 7, {
        { "pre_seqBassB1", 28 }, { "pre_seqBassG1", -2 }, { "pre_seqTrebB1", 58 }, { "pre_seqTrebG1", 1.5f }, { "pre_seqPeqB1", 44 },
        { "pre_seqPeqG1", -1 }, { "pre_seqPeqQ1", 2 },
        { "pre_seqBassB2", 28 }, { "pre_seqBassG2", -2 }, { "pre_seqTrebB2", 58 }, { "pre_seqTrebG2", 1.5f }, { "pre_seqPeqB2", 44 },
        { "pre_seqPeqG2", -1 }, { "pre_seqPeqQ2", 2 },
        { "post_apnRate", 0.15f }, { "post_apnMin", 20.01953125f }, { "post_apnMax", 79.98046875f }, { "post_apnWave", 0 },
        { "post_apnPh1", 0 }, { "post_apnPh2", 0 }, { "post_apnTrig", 0 }, { "post_apnTrThr", 100 }, { "post_apnStep", 360 },
        { "post_apnStart", 0 },
        { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 100 }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 100 }, { "revc_revPh2", 0 },
        { "rev_rtIdx", 24 },
        { "rev_pd1Time", 1200 }, { "rev_pd1Time2", 1344 }, { "rev_pd1Level", 90.0390625f }, { "rev_pd1Level2", 90.0390625f },
        { "rev_pd1Phase", 0 }, { "rev_pd1Phase2", 0 },
        { "rev_pd2Time", 2398 }, { "rev_pd2Time2", 2685 }, { "rev_pd2Level", 40.0390625f }, { "rev_pd2Level2", 40.0390625f },
        { "rev_pd2Phase", 0 }, { "rev_pd2Phase2", 0 },
        { "rev_cpdTime", 1710 }, { "rev_cpdTime2", 1505 }, { "rev_cpdLevel", 28.02734375f }, { "rev_cpdLevel2", 28.02734375f },
        { "rev_cpdPhase", 0 }, { "rev_cpdPhase2", 0 },
        { "rev_er1Time", 560 }, { "rev_er1Time2", 661 }, { "rev_er1Level", 28.61328125f }, { "rev_er1Level2", 25.9765625f },
        { "rev_er1Phase", 0 }, { "rev_er1Phase2", 0 },
        { "rev_er2Time", 980 }, { "rev_er2Time2", 862 }, { "rev_er2Level", 24.70703125f }, { "rev_er2Level2", 24.70703125f },
        { "rev_er2Phase", 0 }, { "rev_er2Phase2", 0 },
        { "rev_er2ndTime", 1456 }, { "rev_er2ndTime2", 1631 }, { "rev_er2ndLevel", 20.80078125f }, { "rev_er2ndLevel2", 20.80078125f },
        { "rev_er2ndPhase", 0 }, { "rev_er2ndPhase2", 0 },
        { "rev_erCrTime", 756 }, { "rev_erCrTime2", 847 }, { "rev_erCrLevel", 16.89453125f }, { "rev_erCrLevel2", 16.89453125f },
        { "rev_erCrPhase", 0 }, { "rev_erCrPhase2", 0 },
        { "rev_presCtl", 240 }, { "rev_rotHigh", 175 }, { "rev_rbFreqB", 32 }, { "rev_bassGain", 0 }, { "rev_spreadB", 25 },
        { "rev_sizeB", 21 },
    }, nullptr);

    // U028 Gymnasium
    addPresetRecord(bank, "Gymnasium", 1, 0, 0, 4, 3, {
        { "out_lvl1", 85 }, { "out_lvl2", 85 },
        { "pre_excLvl1", 14.84375f }, { "pre_excBassB1", 34 }, { "pre_excBassG1", 0 }, { "pre_excTrebB1", 56 }, { "pre_excTrebG1", 1 },
        { "pre_excLvl2", 14.84375f }, { "pre_excBassB2", 34 }, { "pre_excBassG2", 0 }, { "pre_excTrebB2", 56 }, { "pre_excTrebG2", 1 },
        { "post_seqBassB1", 28 }, { "post_seqBassG1", -3 }, { "post_seqTrebB1", 56 }, { "post_seqTrebG1", 1 }, { "post_seqPeqB1", 44 },
        { "post_seqPeqG1", 1 }, { "post_seqPeqQ1", 2 },
        { "post_seqBassB2", 28 }, { "post_seqBassG2", -3 }, { "post_seqTrebB2", 56 }, { "post_seqTrebG2", 1 }, { "post_seqPeqB2", 44 },
        { "post_seqPeqG2", 1 }, { "post_seqPeqQ2", 2 },
        { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 100 }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 100 }, { "revc_revPh2", 0 },
        { "rev_rtIdx", 28 },
        { "rev_pd1Time", 600 }, { "rev_pd1Time2", 640 }, { "rev_pd1Level", 90.0390625f }, { "rev_pd1Level2", 90.0390625f },
        { "rev_pd1Phase", 0 }, { "rev_pd1Phase2", 0 },
        { "rev_pd2Time", 1500 }, { "rev_pd2Time2", 1580 }, { "rev_pd2Level", 40.0390625f }, { "rev_pd2Level2", 40.0390625f },
        { "rev_pd2Phase", 0 }, { "rev_pd2Phase2", 0 },
        { "rev_cpdTime", 1100 }, { "rev_cpdTime2", 1050 }, { "rev_cpdLevel", 29.98046875f }, { "rev_cpdLevel2", 29.98046875f },
        { "rev_cpdPhase", 0 }, { "rev_cpdPhase2", 0 },
        { "rev_er1Time", 350 }, { "rev_er1Time2", 350 }, { "rev_er1Level", 40.0390625f }, { "rev_er1Level2", 40.0390625f },
        { "rev_er1Phase", 0 }, { "rev_er1Phase2", 0 },
        { "rev_er2Time", 700 }, { "rev_er2Time2", 700 }, { "rev_er2Level", 36.03515625f }, { "rev_er2Level2", 36.03515625f },
        { "rev_er2Phase", 0 }, { "rev_er2Phase2", 0 },
        { "rev_er2ndTime", 1050 }, { "rev_er2ndTime2", 1050 }, { "rev_er2ndLevel", 32.03125f }, { "rev_er2ndLevel2", 32.03125f },
        { "rev_er2ndPhase", 0 }, { "rev_er2ndPhase2", 0 },
        { "rev_erCrTime", 525 }, { "rev_erCrTime2", 560 }, { "rev_erCrLevel", 28.02734375f }, { "rev_erCrLevel2", 28.02734375f },
        { "rev_erCrPhase", 0 }, { "rev_erCrPhase2", 0 },
        { "rev_presCtl", 256 }, { "rev_rotHigh", 225 }, { "rev_rbFreqB", 34 }, { "rev_bassGain", -1.5f }, { "rev_spreadB", 18 },
        { "rev_sizeB", 22 },
    }, nullptr);

    // U029 European Castle for Flute
    addPresetRecord(bank, "European Castle for Flute", 2, 0, 0, 0, 3, {
        { "post_seqBassB1", 26 }, { "post_seqBassG1", 0.5f }, { "post_seqTrebB1", 58 }, { "post_seqTrebG1", -1 }, { "post_seqPeqB1", 40 },
        { "post_seqPeqG1", 0 }, { "post_seqPeqQ1", 2 },
        { "post_seqBassB2", 26 }, { "post_seqBassG2", 0.5f }, { "post_seqTrebB2", 58 }, { "post_seqTrebG2", -1 }, { "post_seqPeqB2", 40 },
        { "post_seqPeqG2", 0 }, { "post_seqPeqQ2", 2 },
        { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 100 }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 100 }, { "revc_revPh2", 0 },
        { "rev_rtIdx", 60 },
        { "rev_pd1Time", 900 }, { "rev_pd1Time2", 954 }, { "rev_pd1Level", 90.0390625f }, { "rev_pd1Level2", 90.0390625f },
        { "rev_pd1Phase", 0 }, { "rev_pd1Phase2", 0 },
        { "rev_pd2Time", 1900 }, { "rev_pd2Time2", 2014 }, { "rev_pd2Level", 40.0390625f }, { "rev_pd2Level2", 40.0390625f },
        { "rev_pd2Phase", 0 }, { "rev_pd2Phase2", 0 },
        { "rev_cpdTime", 1400 }, { "rev_cpdTime2", 1316 }, { "rev_cpdLevel", 29.98046875f }, { "rev_cpdLevel2", 29.98046875f },
        { "rev_cpdPhase", 0 }, { "rev_cpdPhase2", 0 },
        { "rev_er1Time", 500 }, { "rev_er1Time2", 545 }, { "rev_er1Level", 37.40234375f }, { "rev_er1Level2", 33.984375f },
        { "rev_er1Phase", 0 }, { "rev_er1Phase2", 0 },
        { "rev_er2Time", 875 }, { "rev_er2Time2", 822 }, { "rev_er2Level", 32.32421875f }, { "rev_er2Level2", 32.32421875f },
        { "rev_er2Phase", 0 }, { "rev_er2Phase2", 0 },
        { "rev_er2ndTime", 1300 }, { "rev_er2ndTime2", 1378 }, { "rev_er2ndLevel", 27.24609375f }, { "rev_er2ndLevel2", 27.24609375f },
        { "rev_er2ndPhase", 0 }, { "rev_er2ndPhase2", 0 },
        { "rev_erCrTime", 675 }, { "rev_erCrTime2", 716 }, { "rev_erCrLevel", 22.0703125f }, { "rev_erCrLevel2", 22.0703125f },
        { "rev_erCrPhase", 0 }, { "rev_erCrPhase2", 0 },
        { "rev_presCtl", 250 }, { "rev_rotHigh", 210 }, { "rev_rbFreqB", 30 }, { "rev_bassGain", 1 }, { "rev_spreadB", 20 },
        { "rev_sizeB", 22 },
    }, nullptr);

    // U030 Live Rock Drums for Drums
    addPresetRecord(bank, "Live Rock Drums for Drums", 3, 0, 0, 0, 0, {
        { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 100 }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 100 }, { "revc_revPh2", 0 },
        { "rev_rtIdx", 14 },
        { "rev_pd1Time", 100 }, { "rev_pd1Time2", 106 }, { "rev_pd1Level", 95.01953125f }, { "rev_pd1Level2", 95.01953125f },
        { "rev_pd1Phase", 0 }, { "rev_pd1Phase2", 0 },
        { "rev_pd2Time", 420 }, { "rev_pd2Time2", 445 }, { "rev_pd2Level", 34.9609375f }, { "rev_pd2Level2", 34.9609375f },
        { "rev_pd2Phase", 0 }, { "rev_pd2Phase2", 0 },
        { "rev_pd2ndTime", 730 }, { "rev_pd2ndTime2", 686 }, { "rev_pd2ndLevel", 20.01953125f }, { "rev_pd2ndLevel2", 20.01953125f },
        { "rev_pd2ndPhase", 0 }, { "rev_pd2ndPhase2", 0 },
        { "rev_cpdTime", 280 }, { "rev_cpdTime2", 263 }, { "rev_cpdLevel", 25 }, { "rev_cpdLevel2", 25 },
        { "rev_cpdPhase", 0 }, { "rev_cpdPhase2", 0 },
        { "rev_cpd2ndTime", 570 }, { "rev_cpd2ndTime2", 604 }, { "rev_cpd2ndLevel", 15.0390625f }, { "rev_cpd2ndLevel2", 15.0390625f },
        { "rev_cpd2ndPhase", 0 }, { "rev_cpd2ndPhase2", 0 },
        { "rev_er1Time", 180 }, { "rev_er1Time2", 196 }, { "rev_er1Level", 21.97265625f }, { "rev_er1Level2", 20.01953125f },
        { "rev_er1Phase", 0 }, { "rev_er1Phase2", 0 },
        { "rev_er2Time", 288 }, { "rev_er2Time2", 271 }, { "rev_er2Level", 20.01953125f }, { "rev_er2Level2", 20.01953125f },
        { "rev_er2Phase", 0 }, { "rev_er2Phase2", 0 },
        { "rev_er3Time", 414 }, { "rev_er3Time2", 439 }, { "rev_er3Level", 16.9921875f }, { "rev_er3Level2", 16.9921875f },
        { "rev_er3Phase", 0 }, { "rev_er3Phase2", 0 },
        { "rev_er2ndTime", 558 }, { "rev_er2ndTime2", 525 }, { "rev_er2ndLevel", 13.96484375f }, { "rev_er2ndLevel2", 13.96484375f },
        { "rev_er2ndPhase", 0 }, { "rev_er2ndPhase2", 0 },
        { "rev_erCrTime", 234 }, { "rev_erCrTime2", 248 }, { "rev_erCrLevel", 12.01171875f }, { "rev_erCrLevel2", 12.01171875f },
        { "rev_erCrPhase", 0 }, { "rev_erCrPhase2", 0 },
        { "rev_presCtl", 256 }, { "rev_rotHigh", 220 }, { "rev_spreadB", 20 }, { "rev_sizeB", 14 },
    }, nullptr);

    // U031 Wave
    addPresetRecord(bank, "Wave", 3, 0, 0, 3, 0, {
        { "pre_seqBassB1", 28 }, { "pre_seqBassG1", -1 }, { "pre_seqTrebB1", 58 }, { "pre_seqTrebG1", 1.5f }, { "pre_seqPeqB1", 40 },
        { "pre_seqPeqG1", 0 }, { "pre_seqPeqQ1", 2 },
        { "pre_seqBassB2", 28 }, { "pre_seqBassG2", -1 }, { "pre_seqTrebB2", 58 }, { "pre_seqTrebG2", 1.5f }, { "pre_seqPeqB2", 40 },
        { "pre_seqPeqG2", 0 }, { "pre_seqPeqQ2", 2 },
        { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 100 }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 100 }, { "revc_revPh2", 0 },
        { "rev_rtIdx", 35 },
        { "rev_pd1Time", 1200 }, { "rev_pd1Time2", 1344 }, { "rev_pd1Level", 95.01953125f }, { "rev_pd1Level2", 95.01953125f },
        { "rev_pd1Phase", 0 }, { "rev_pd1Phase2", 0 },
        { "rev_pd2Time", 2840 }, { "rev_pd2Time2", 3181 }, { "rev_pd2Level", 34.9609375f }, { "rev_pd2Level2", 34.9609375f },
        { "rev_pd2Phase", 0 }, { "rev_pd2Phase2", 0 },
        { "rev_pd2ndTime", 4360 }, { "rev_pd2ndTime2", 3837 }, { "rev_pd2ndLevel", 20.01953125f }, { "rev_pd2ndLevel2", 20.01953125f },
        { "rev_pd2ndPhase", 0 }, { "rev_pd2ndPhase2", 0 },
        { "rev_cpdTime", 2040 }, { "rev_cpdTime2", 1795 }, { "rev_cpdLevel", 25 }, { "rev_cpdLevel2", 25 },
        { "rev_cpdPhase", 0 }, { "rev_cpdPhase2", 0 },
        { "rev_cpd2ndTime", 3540 }, { "rev_cpd2ndTime2", 3965 }, { "rev_cpd2ndLevel", 15.0390625f }, { "rev_cpd2ndLevel2", 15.0390625f },
        { "rev_cpd2ndPhase", 0 }, { "rev_cpd2ndPhase2", 0 },
        { "rev_er1Time", 900 }, { "rev_er1Time2", 1062 }, { "rev_er1Level", 11.03515625f }, { "rev_er1Level2", 9.9609375f },
        { "rev_er1Phase", 0 }, { "rev_er1Phase2", 0 },
        { "rev_er2Time", 1440 }, { "rev_er2Time2", 1267 }, { "rev_er2Level", 9.9609375f }, { "rev_er2Level2", 9.9609375f },
        { "rev_er2Phase", 0 }, { "rev_er2Phase2", 0 },
        { "rev_er3Time", 2070 }, { "rev_er3Time2", 2318 }, { "rev_er3Level", 8.49609375f }, { "rev_er3Level2", 8.49609375f },
        { "rev_er3Phase", 0 }, { "rev_er3Phase2", 0 },
        { "rev_er2ndTime", 2790 }, { "rev_er2ndTime2", 2455 }, { "rev_er2ndLevel", 7.03125f }, { "rev_er2ndLevel2", 7.03125f },
        { "rev_er2ndPhase", 0 }, { "rev_er2ndPhase2", 0 },
        { "rev_erCrTime", 1170 }, { "rev_erCrTime2", 1310 }, { "rev_erCrLevel", 5.95703125f }, { "rev_erCrLevel2", 5.95703125f },
        { "rev_erCrPhase", 0 }, { "rev_erCrPhase2", 0 },
        { "rev_presCtl", 240 }, { "rev_rotHigh", 180 }, { "rev_spreadB", 25 }, { "rev_sizeB", 23 },
    }, nullptr);

    // U032 Phase for Pet & Brass, Trombone
    addPresetRecord(bank, "Phase for Pet & Brass, Trombone", 3, 0, 0, 1, 3, {
        { "out_lvl1", 85 }, { "out_lvl2", 85 },
        { "pre_phsRate", 0.3f }, { "pre_phsDepth", 40.0390625f }, { "pre_phsDepthMax", 79.98046875f },
        { "pre_phsReso1", 29.98046875f }, { "pre_phsReso2", 29.98046875f }, { "pre_phsResoPh1", 0 }, { "pre_phsResoPh2", 0 },
        { "pre_phsDir1", 79.98046875f }, { "pre_phsDir2", 79.98046875f }, { "pre_phsDirPh1", 0 }, { "pre_phsDirPh2", 0 },
        { "pre_phsEff1", 45.01953125f }, { "pre_phsEff2", 45.01953125f }, { "pre_phsEffPh1", 0 }, { "pre_phsEffPh2", 0 },
        { "post_seqBassB1", 28 }, { "post_seqBassG1", -2 }, { "post_seqTrebB1", 56 }, { "post_seqTrebG1", 1 }, { "post_seqPeqB1", 46 },
        { "post_seqPeqG1", 1 }, { "post_seqPeqQ1", 2 },
        { "post_seqBassB2", 28 }, { "post_seqBassG2", -2 }, { "post_seqTrebB2", 56 }, { "post_seqTrebG2", 1 }, { "post_seqPeqB2", 46 },
        { "post_seqPeqG2", 1 }, { "post_seqPeqQ2", 2 },
        { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 100 }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 100 }, { "revc_revPh2", 0 },
        { "rev_rtIdx", 17 },
        { "rev_pd1Time", 500 }, { "rev_pd1Time2", 530 }, { "rev_pd1Level", 95.01953125f }, { "rev_pd1Level2", 95.01953125f },
        { "rev_pd1Phase", 0 }, { "rev_pd1Phase2", 0 },
        { "rev_pd2Time", 923 }, { "rev_pd2Time2", 978 }, { "rev_pd2Level", 34.9609375f }, { "rev_pd2Level2", 34.9609375f },
        { "rev_pd2Phase", 0 }, { "rev_pd2Phase2", 0 },
        { "rev_pd2ndTime", 2050 }, { "rev_pd2ndTime2", 1927 }, { "rev_pd2ndLevel", 20.01953125f }, { "rev_pd2ndLevel2", 20.01953125f },
        { "rev_pd2ndPhase", 0 }, { "rev_pd2ndPhase2", 0 },
        { "rev_cpdTime", 920 }, { "rev_cpdTime2", 865 }, { "rev_cpdLevel", 25 }, { "rev_cpdLevel2", 25 },
        { "rev_cpdPhase", 0 }, { "rev_cpdPhase2", 0 },
        { "rev_cpd2ndTime", 1650 }, { "rev_cpd2ndTime2", 1749 }, { "rev_cpd2ndLevel", 15.0390625f }, { "rev_cpd2ndLevel2", 15.0390625f },
        { "rev_cpd2ndPhase", 0 }, { "rev_cpd2ndPhase2", 0 },
        { "rev_er1Time", 600 }, { "rev_er1Time2", 654 }, { "rev_er1Level", 15.4296875f }, { "rev_er1Level2", 13.96484375f },
        { "rev_er1Phase", 0 }, { "rev_er1Phase2", 0 },
        { "rev_er2Time", 960 }, { "rev_er2Time2", 902 }, { "rev_er2Level", 13.96484375f }, { "rev_er2Level2", 13.96484375f },
        { "rev_er2Phase", 0 }, { "rev_er2Phase2", 0 },
        { "rev_er3Time", 1380 }, { "rev_er3Time2", 1463 }, { "rev_er3Level", 11.9140625f }, { "rev_er3Level2", 11.9140625f },
        { "rev_er3Phase", 0 }, { "rev_er3Phase2", 0 },
        { "rev_er2ndTime", 1860 }, { "rev_er2ndTime2", 1748 }, { "rev_er2ndLevel", 9.765625f }, { "rev_er2ndLevel2", 9.765625f },
        { "rev_er2ndPhase", 0 }, { "rev_er2ndPhase2", 0 },
        { "rev_erCrTime", 780 }, { "rev_erCrTime2", 827 }, { "rev_erCrLevel", 8.3984375f }, { "rev_erCrLevel2", 8.3984375f },
        { "rev_erCrPhase", 0 }, { "rev_erCrPhase2", 0 },
        { "rev_presCtl", 250 }, { "rev_rotHigh", 200 }, { "rev_spreadB", 21 }, { "rev_sizeB", 21 },
    }, nullptr);

    // U033 Recital Hall for Piano
    addPresetRecord(bank, "Recital Hall for Piano", 1, 0, 0, 0, 0, {
        { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 100 }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 100 }, { "revc_revPh2", 0 },
        { "rev_rtIdx", 17 },
        { "rev_pd1Time", 700 }, { "rev_pd1Time2", 742 }, { "rev_pd1Level", 90.0390625f }, { "rev_pd1Level2", 90.0390625f },
        { "rev_pd1Phase", 0 }, { "rev_pd1Phase2", 0 },
        { "rev_pd2Time", 1420 }, { "rev_pd2Time2", 1505 }, { "rev_pd2Level", 40.0390625f }, { "rev_pd2Level2", 40.0390625f },
        { "rev_pd2Phase", 0 }, { "rev_pd2Phase2", 0 },
        { "rev_cpdTime", 1060 }, { "rev_cpdTime2", 996 }, { "rev_cpdLevel", 28.02734375f }, { "rev_cpdLevel2", 28.02734375f },
        { "rev_cpdPhase", 0 }, { "rev_cpdPhase2", 0 },
        { "rev_er1Time", 340 }, { "rev_er1Time2", 371 }, { "rev_er1Level", 35.15625f }, { "rev_er1Level2", 32.03125f },
        { "rev_er1Phase", 0 }, { "rev_er1Phase2", 0 },
        { "rev_er2Time", 595 }, { "rev_er2Time2", 559 }, { "rev_er2Level", 30.37109375f }, { "rev_er2Level2", 30.37109375f },
        { "rev_er2Phase", 0 }, { "rev_er2Phase2", 0 },
        { "rev_er2ndTime", 884 }, { "rev_er2ndTime2", 937 }, { "rev_er2ndLevel", 25.5859375f }, { "rev_er2ndLevel2", 25.5859375f },
        { "rev_er2ndPhase", 0 }, { "rev_er2ndPhase2", 0 },
        { "rev_erCrTime", 459 }, { "rev_erCrTime2", 487 }, { "rev_erCrLevel", 20.80078125f }, { "rev_erCrLevel2", 20.80078125f },
        { "rev_erCrPhase", 0 }, { "rev_erCrPhase2", 0 },
        { "rev_presCtl", 235 }, { "rev_rotHigh", 175 }, { "rev_rbFreqB", 34 }, { "rev_bassGain", 0.5f }, { "rev_spreadB", 18 },
        { "rev_sizeB", 17 },
    }, nullptr);

    // U034 Concert Hall XL (113WK)
    addPresetRecord(bank, "Concert Hall XL (113WK)", 1, 0, 0, 0, 3, {
        { "post_seqBassB1", 26 }, { "post_seqBassG1", 1 }, { "post_seqTrebB1", 58 }, { "post_seqTrebG1", 1 }, { "post_seqPeqB1", 40 },
        { "post_seqPeqG1", 0 }, { "post_seqPeqQ1", 2 },
        { "post_seqBassB2", 26 }, { "post_seqBassG2", 1 }, { "post_seqTrebB2", 58 }, { "post_seqTrebG2", 1 }, { "post_seqPeqB2", 40 },
        { "post_seqPeqG2", 0 }, { "post_seqPeqQ2", 2 },
        { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 100 }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 100 }, { "revc_revPh2", 0 },
        { "rev_rtIdx", 32 },
        { "rev_pd1Time", 1600 }, { "rev_pd1Time2", 1696 }, { "rev_pd1Level", 90.0390625f }, { "rev_pd1Level2", 90.0390625f },
        { "rev_pd1Phase", 0 }, { "rev_pd1Phase2", 0 },
        { "rev_pd2Time", 2600 }, { "rev_pd2Time2", 2756 }, { "rev_pd2Level", 40.0390625f }, { "rev_pd2Level2", 40.0390625f },
        { "rev_pd2Phase", 0 }, { "rev_pd2Phase2", 0 },
        { "rev_cpdTime", 2000 }, { "rev_cpdTime2", 1880 }, { "rev_cpdLevel", 28.02734375f }, { "rev_cpdLevel2", 28.02734375f },
        { "rev_cpdPhase", 0 }, { "rev_cpdPhase2", 0 },
        { "rev_er1Time", 800 }, { "rev_er1Time2", 872 }, { "rev_er1Level", 30.76171875f }, { "rev_er1Level2", 28.02734375f },
        { "rev_er1Phase", 0 }, { "rev_er1Phase2", 0 },
        { "rev_er2Time", 1400 }, { "rev_er2Time2", 1316 }, { "rev_er2Level", 26.5625f }, { "rev_er2Level2", 26.5625f },
        { "rev_er2Phase", 0 }, { "rev_er2Phase2", 0 },
        { "rev_er2ndTime", 2080 }, { "rev_er2ndTime2", 2205 }, { "rev_er2ndLevel", 22.36328125f }, { "rev_er2ndLevel2", 22.36328125f },
        { "rev_er2ndPhase", 0 }, { "rev_er2ndPhase2", 0 },
        { "rev_erCrTime", 1080 }, { "rev_erCrTime2", 1145 }, { "rev_erCrLevel", 18.1640625f }, { "rev_erCrLevel2", 18.1640625f },
        { "rev_erCrPhase", 0 }, { "rev_erCrPhase2", 0 },
        { "rev_presCtl", 220 }, { "rev_rotHigh", 155 }, { "rev_rbFreqB", 30 }, { "rev_bassGain", 1 }, { "rev_spreadB", 24 },
        { "rev_sizeB", 25 },
    }, nullptr);

    // U035 Golden Balcony Seat
    addPresetRecord(bank, "Golden Balcony Seat", 1, 0, 0, 0, 3, {
        { "post_seqBassB1", 26 }, { "post_seqBassG1", 1 }, { "post_seqTrebB1", 56 }, { "post_seqTrebG1", -1 }, { "post_seqPeqB1", 40 },
        { "post_seqPeqG1", 0 }, { "post_seqPeqQ1", 2 },
        { "post_seqBassB2", 26 }, { "post_seqBassG2", 1 }, { "post_seqTrebB2", 56 }, { "post_seqTrebG2", -1 }, { "post_seqPeqB2", 40 },
        { "post_seqPeqG2", 0 }, { "post_seqPeqQ2", 2 },
        { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 100 }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 100 }, { "revc_revPh2", 0 },
        { "rev_rtIdx", 22 },
        { "rev_pd1Time", 1800 }, { "rev_pd1Time2", 1908 }, { "rev_pd1Level", 84.9609375f }, { "rev_pd1Level2", 84.9609375f },
        { "rev_pd1Phase", 0 }, { "rev_pd1Phase2", 0 },
        { "rev_pd2Time", 3180 }, { "rev_pd2Time2", 3371 }, { "rev_pd2Level", 40.0390625f }, { "rev_pd2Level2", 40.0390625f },
        { "rev_pd2Phase", 0 }, { "rev_pd2Phase2", 0 },
        { "rev_cpdTime", 2490 }, { "rev_cpdTime2", 2341 }, { "rev_cpdLevel", 28.02734375f }, { "rev_cpdLevel2", 28.02734375f },
        { "rev_cpdPhase", 0 }, { "rev_cpdPhase2", 0 },
        { "rev_er1Time", 900 }, { "rev_er1Time2", 981 }, { "rev_er1Level", 19.82421875f }, { "rev_er1Level2", 17.96875f },
        { "rev_er1Phase", 0 }, { "rev_er1Phase2", 0 },
        { "rev_er2Time", 1575 }, { "rev_er2Time2", 1480 }, { "rev_er2Level", 17.08984375f }, { "rev_er2Level2", 17.08984375f },
        { "rev_er2Phase", 0 }, { "rev_er2Phase2", 0 },
        { "rev_er2ndTime", 2340 }, { "rev_er2ndTime2", 2480 }, { "rev_er2ndLevel", 14.35546875f }, { "rev_er2ndLevel2", 14.35546875f },
        { "rev_er2ndPhase", 0 }, { "rev_er2ndPhase2", 0 },
        { "rev_erCrTime", 1215 }, { "rev_erCrTime2", 1288 }, { "rev_erCrLevel", 11.71875f }, { "rev_erCrLevel2", 11.71875f },
        { "rev_erCrPhase", 0 }, { "rev_erCrPhase2", 0 },
        { "rev_presCtl", 210 }, { "rev_rotHigh", 145 }, { "rev_rbFreqB", 30 }, { "rev_bassGain", 1.5f }, { "rev_spreadB", 22 },
        { "rev_sizeB", 21 },
    }, nullptr);

    // U036 Bavarian Cathederal (PQR>EQ2)
    addPresetRecord(bank, "Bavarian Cathederal (PQR>EQ2)", 1, 0, 0, 2, 3, {
        { "out_lvl1", 80 }, { "out_lvl2", 80 },
        { "pre_flgRate", 0.1f }, { "pre_flgDepth", 15.0390625f }, { "pre_flgDepthMax", 65.0390625f }, { "pre_flgFb", 15.0390625f },
        { "pre_flgFbPh", 0 },
        { "pre_flgIn1", 50 }, { "pre_flgIn2", 50 }, { "pre_flgInPh1", 0 }, { "pre_flgInPh2", 0 },
        { "pre_flgDir1", 100 }, { "pre_flgDir2", 100 }, { "pre_flgDirPh1", 0 }, { "pre_flgDirPh2", 0 },
        { "pre_flgEff1", 25 }, { "pre_flgEff2", 25 }, { "pre_flgEffPh1", 0 }, { "pre_flgEffPh2", 0 },
        { "post_seqBassB1", 22 }, { "post_seqBassG1", 1 }, { "post_seqTrebB1", 54 }, { "post_seqTrebG1", -2 }, { "post_seqPeqB1", 34 },
        { "post_seqPeqG1", -1 }, { "post_seqPeqQ1", 2 },
        { "post_seqBassB2", 22 }, { "post_seqBassG2", 1 }, { "post_seqTrebB2", 54 }, { "post_seqTrebG2", -2 }, { "post_seqPeqB2", 34 },
        { "post_seqPeqG2", -1 }, { "post_seqPeqQ2", 2 },
        { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 84.9609375f }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 84.9609375f }, { "revc_revPh2", 0 },
        { "rev_rtIdx", 55 },
        { "rev_pd1Time", 2400 }, { "rev_pd1Time2", 2544 }, { "rev_pd1Level", 84.9609375f }, { "rev_pd1Level2", 84.9609375f },
        { "rev_pd1Phase", 0 }, { "rev_pd1Phase2", 0 },
        { "rev_pd2Time", 3900 }, { "rev_pd2Time2", 4134 }, { "rev_pd2Level", 45.01953125f }, { "rev_pd2Level2", 45.01953125f },
        { "rev_pd2Phase", 0 }, { "rev_pd2Phase2", 0 },
        { "rev_cpdTime", 3100 }, { "rev_cpdTime2", 2914 }, { "rev_cpdLevel", 34.9609375f }, { "rev_cpdLevel2", 34.9609375f },
        { "rev_cpdPhase", 0 }, { "rev_cpdPhase2", 0 },
        { "rev_er1Time", 1000 }, { "rev_er1Time2", 1090 }, { "rev_er1Level", 30.76171875f }, { "rev_er1Level2", 28.02734375f },
        { "rev_er1Phase", 0 }, { "rev_er1Phase2", 0 },
        { "rev_er2Time", 1750 }, { "rev_er2Time2", 1645 }, { "rev_er2Level", 26.5625f }, { "rev_er2Level2", 26.5625f },
        { "rev_er2Phase", 0 }, { "rev_er2Phase2", 0 },
        { "rev_er2ndTime", 2600 }, { "rev_er2ndTime2", 2756 }, { "rev_er2ndLevel", 22.36328125f }, { "rev_er2ndLevel2", 22.36328125f },
        { "rev_er2ndPhase", 0 }, { "rev_er2ndPhase2", 0 },
        { "rev_erCrTime", 1350 }, { "rev_erCrTime2", 1431 }, { "rev_erCrLevel", 18.1640625f }, { "rev_erCrLevel2", 18.1640625f },
        { "rev_erCrPhase", 0 }, { "rev_erCrPhase2", 0 },
        { "rev_presCtl", 200 }, { "rev_rotHigh", 125 }, { "rev_rbFreqB", 28 }, { "rev_bassGain", 2 }, { "rev_spreadB", 24 },
        { "rev_sizeB", 25 },
    }, nullptr);

    // U037 Smooth Space
    addPresetRecord(bank, "Smooth Space", 3, 0, 0, 4, 2, {
        { "pre_excLvl1", 14.84375f }, { "pre_excBassB1", 34 }, { "pre_excBassG1", 0 }, { "pre_excTrebB1", 56 }, { "pre_excTrebG1", 1 },
        { "pre_excLvl2", 14.84375f }, { "pre_excBassB2", 34 }, { "pre_excBassG2", 0 }, { "pre_excTrebB2", 56 }, { "pre_excTrebG2", 1 },
        { "post_flgRate", 0.12f }, { "post_flgDepth", 29.98046875f }, { "post_flgDepthMax", 84.9609375f }, { "post_flgFb", 25 },
        { "post_flgFbPh", 0 },
        { "post_flgIn1", 50 }, { "post_flgIn2", 50 }, { "post_flgInPh1", 0 }, { "post_flgInPh2", 0 },
        { "post_flgDir1", 84.9609375f }, { "post_flgDir2", 84.9609375f }, { "post_flgDirPh1", 0 }, { "post_flgDirPh2", 0 },
        { "post_flgEff1", 40.0390625f }, { "post_flgEff2", 40.0390625f }, { "post_flgEffPh1", 0 }, { "post_flgEffPh2", 0 },
        { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 90.0390625f }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 90.0390625f }, { "revc_revPh2", 0 },
        { "rev_rtIdx", 40 },
        { "rev_pd1Time", 800 }, { "rev_pd1Time2", 848 }, { "rev_pd1Level", 95.01953125f }, { "rev_pd1Level2", 95.01953125f },
        { "rev_pd1Phase", 0 }, { "rev_pd1Phase2", 0 },
        { "rev_pd2Time", 1960 }, { "rev_pd2Time2", 2078 }, { "rev_pd2Level", 34.9609375f }, { "rev_pd2Level2", 34.9609375f },
        { "rev_pd2Phase", 0 }, { "rev_pd2Phase2", 0 },
        { "rev_pd2ndTime", 3040 }, { "rev_pd2ndTime2", 2858 }, { "rev_pd2ndLevel", 20.01953125f }, { "rev_pd2ndLevel2", 20.01953125f },
        { "rev_pd2ndPhase", 0 }, { "rev_pd2ndPhase2", 0 },
        { "rev_cpdTime", 1400 }, { "rev_cpdTime2", 1316 }, { "rev_cpdLevel", 25 }, { "rev_cpdLevel2", 25 },
        { "rev_cpdPhase", 0 }, { "rev_cpdPhase2", 0 },
        { "rev_cpd2ndTime", 2460 }, { "rev_cpd2ndTime2", 2608 }, { "rev_cpd2ndLevel", 15.0390625f }, { "rev_cpd2ndLevel2", 15.0390625f },
        { "rev_cpd2ndPhase", 0 }, { "rev_cpd2ndPhase2", 0 },
        { "rev_er1Time", 900 }, { "rev_er1Time2", 981 }, { "rev_er1Level", 11.03515625f }, { "rev_er1Level2", 9.9609375f },
        { "rev_er1Phase", 0 }, { "rev_er1Phase2", 0 },
        { "rev_er2Time", 1440 }, { "rev_er2Time2", 1354 }, { "rev_er2Level", 9.9609375f }, { "rev_er2Level2", 9.9609375f },
        { "rev_er2Phase", 0 }, { "rev_er2Phase2", 0 },
        { "rev_er3Time", 2070 }, { "rev_er3Time2", 2194 }, { "rev_er3Level", 8.49609375f }, { "rev_er3Level2", 8.49609375f },
        { "rev_er3Phase", 0 }, { "rev_er3Phase2", 0 },
        { "rev_er2ndTime", 2790 }, { "rev_er2ndTime2", 2623 }, { "rev_er2ndLevel", 7.03125f }, { "rev_er2ndLevel2", 7.03125f },
        { "rev_er2ndPhase", 0 }, { "rev_er2ndPhase2", 0 },
        { "rev_erCrTime", 1170 }, { "rev_erCrTime2", 1240 }, { "rev_erCrLevel", 5.95703125f }, { "rev_erCrLevel2", 5.95703125f },
        { "rev_erCrPhase", 0 }, { "rev_erCrPhase2", 0 },
        { "rev_presCtl", 230 }, { "rev_rotHigh", 170 }, { "rev_spreadB", 24 }, { "rev_sizeB", 24 },
    }, nullptr);

    // U038 Flashback Reverse
    addPresetRecord(bank, "Flashback Reverse", 4, 0, 0, 0, 4, {
        { "out_lvl1", 80 }, { "out_lvl2", 80 },
        { "post_excLvl1", 19.921875f }, { "post_excBassB1", 34 }, { "post_excBassG1", 0 }, { "post_excTrebB1", 56 },
        { "post_excTrebG1", 1.5f },
        { "post_excLvl2", 19.921875f }, { "post_excBassB2", 34 }, { "post_excBassG2", 0 }, { "post_excTrebB2", 56 },
        { "post_excTrebG2", 1.5f },
        { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 100 }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 100 }, { "revc_revPh2", 0 },
    }, u038Text);

    // U039 Inside my Head! for Narration
    addPresetRecord(bank, "Inside my Head! for Narration", 4, 0, 0, 0, 3, {
        { "post_seqBassB1", 30 }, { "post_seqBassG1", -2 }, { "post_seqTrebB1", 56 }, { "post_seqTrebG1", -1 }, { "post_seqPeqB1", 44 },
        { "post_seqPeqG1", 1 }, { "post_seqPeqQ1", 2 },
        { "post_seqBassB2", 30 }, { "post_seqBassG2", -2 }, { "post_seqTrebB2", 56 }, { "post_seqTrebG2", -1 }, { "post_seqPeqB2", 44 },
        { "post_seqPeqG2", 1 }, { "post_seqPeqQ2", 2 },
        { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 90.0390625f }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 90.0390625f }, { "revc_revPh2", 0 },
        { "out_lvl1", 90 }, { "out_lvl2", 90 },
    }, u039Text);

    // U040 Scatter Hall (scatter)
    addPresetRecord(bank, "Scatter Hall (scatter)", 6, 3, 1, 0, 0, {
        { "in_pan1", 50 }, { "in_pan2", 50 },
        { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 100 }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 100 }, { "revc_revPh2", 0 },
        { "revc_sendLvl1", 70.01953125f }, { "revc_sendPh1", 0 }, { "revc_r1oLvl1", 79.98046875f }, { "revc_r1oPh1", 0 },
        { "revc_sendLvl2", 70.01953125f }, { "revc_sendPh2", 0 }, { "revc_r1oLvl2", 79.98046875f }, { "revc_r1oPh2", 0 },
    }, u040Text);

    // U041 Infinity Circles 125 bpm
    addPresetRecord(bank, "Infinity Circles 125 bpm", 6, 4, 3, 0, 0, {
        { "out_lvl1", 75 }, { "out_lvl2", 75 },
        { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 59.9609375f }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 59.9609375f }, { "revc_revPh2", 0 },
        { "revc_sendLvl1", 50 }, { "revc_sendPh1", 0 }, { "revc_r1oLvl1", 75 }, { "revc_r1oPh1", 0 },
        { "revc_sendLvl2", 50 }, { "revc_sendPh2", 0 }, { "revc_r1oLvl2", 75 }, { "revc_r1oPh2", 0 },
        { "d1_time", 19200 }, { "d1_fb", 100 }, { "d1_fbPh", 0 },
    }, u041Text);

    // U042 Resonance Pitch Shift Rise Up type
    addPresetRecord(bank, "Resonance Pitch Shift Rise Up type", 4, 0, 0, 0, 0, {
        { "out_lvl1", 75 }, { "out_lvl2", 75 },
        { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 100 }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 100 }, { "revc_revPh2", 0 },
    }, u042Text);

    // U043 Zoroviduzu Echo 1 don't mix with DRY sound
    addPresetRecord(bank, "Zoroviduzu Echo 1 don't mix with DRY sound", 6, 4, 1, 3, 7, {
        { "out_lvl1", 85 }, { "out_lvl2", 85 },
        { "pre_seqBassB1", 30 }, { "pre_seqBassG1", -3 }, { "pre_seqTrebB1", 56 }, { "pre_seqTrebG1", 1 }, { "pre_seqPeqB1", 46 },
        { "pre_seqPeqG1", 2 }, { "pre_seqPeqQ1", 3 },
        { "pre_seqBassB2", 30 }, { "pre_seqBassG2", -3 }, { "pre_seqTrebB2", 56 }, { "pre_seqTrebG2", 1 }, { "pre_seqPeqB2", 46 },
        { "pre_seqPeqG2", 2 }, { "pre_seqPeqQ2", 3 },
        { "post_apnRate", 0.5f }, { "post_apnMin", 0 }, { "post_apnMax", 100 }, { "post_apnWave", 1 }, { "post_apnPh1", 0 },
        { "post_apnPh2", 0 }, { "post_apnTrig", 0 }, { "post_apnTrThr", 100 }, { "post_apnStep", 360 }, { "post_apnStart", 0 },
        { "revc_dirLvl1", 79.98046875f }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 100 }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 79.98046875f }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 100 }, { "revc_revPh2", 0 },
        { "revc_sendLvl1", 40.0390625f }, { "revc_sendPh1", 0 }, { "revc_r1oLvl1", 79.98046875f }, { "revc_r1oPh1", 0 },
        { "revc_sendLvl2", 40.0390625f }, { "revc_sendPh2", 0 }, { "revc_r1oLvl2", 79.98046875f }, { "revc_r1oPh2", 0 },
        { "d1_time", 12000 }, { "d1_fb", 45.01953125f }, { "d1_fbPh", 0 },
    }, u043Text);

    // U044 Zoroviduzu Echo 2 don't mix with DRY sound
    addPresetRecord(bank, "Zoroviduzu Echo 2 don't mix with DRY sound", 6, 4, 1, 3, 7, {
        { "in_pan1", 50 }, { "in_pan2", 50 },
        { "pre_seqBassB1", 30 }, { "pre_seqBassG1", -3 }, { "pre_seqTrebB1", 56 }, { "pre_seqTrebG1", 1 }, { "pre_seqPeqB1", 46 },
        { "pre_seqPeqG1", 2 }, { "pre_seqPeqQ1", 3 },
        { "pre_seqBassB2", 30 }, { "pre_seqBassG2", -3 }, { "pre_seqTrebB2", 56 }, { "pre_seqTrebG2", 1 }, { "pre_seqPeqB2", 46 },
        { "pre_seqPeqG2", 2 }, { "pre_seqPeqQ2", 3 },
        { "post_apnRate", 0.33f }, { "post_apnMin", 0 }, { "post_apnMax", 100 }, { "post_apnWave", 3 }, { "post_apnPh1", 0 },
        { "post_apnPh2", 0 }, { "post_apnTrig", 0 }, { "post_apnTrThr", 100 }, { "post_apnStep", 360 }, { "post_apnStart", 0 },
        { "revc_dirLvl1", 79.98046875f }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 100 }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 79.98046875f }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 100 }, { "revc_revPh2", 0 },
        { "revc_sendLvl1", 40.0390625f }, { "revc_sendPh1", 0 }, { "revc_r1oLvl1", 79.98046875f }, { "revc_r1oPh1", 0 },
        { "revc_sendLvl2", 40.0390625f }, { "revc_sendPh2", 0 }, { "revc_r1oLvl2", 79.98046875f }, { "revc_r1oPh2", 0 },
        { "d1_time", 18000 }, { "d1_fb", 50 }, { "d1_fbPh", 0 },
        { "out_lvl1", 85 }, { "out_lvl2", 85 },
    }, u044Text);

    // U045 Early reflection (log) base data for EDIT
    addPresetRecord(bank, "Early reflection (log) base data for EDIT", 4, 0, 0, 0, 0, {
        { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 100 }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 100 }, { "revc_revPh2", 0 },
    }, u045Text);

    // U046 REV1 (lin), REV2 (log) base data for EDIT
    addPresetRecord(bank, "REV1 (lin), REV2 (log) base data for EDIT", 6, 3, 3, 0, 0, {
        { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 100 }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 100 }, { "revc_revPh2", 0 },
        { "revc_sendLvl1", 0 }, { "revc_sendPh1", 0 }, { "revc_r1oLvl1", 100 }, { "revc_r1oPh1", 0 },
        { "revc_sendLvl2", 0 }, { "revc_sendPh2", 0 }, { "revc_r1oLvl2", 100 }, { "revc_r1oPh2", 0 },
    }, u046Text);

    // U047 Early reflection (ST>ST) for your Original Preset
    addPresetRecord(bank, "Early reflection (ST>ST) for your Original Preset", 4, 0, 0, 0, 0, {
        { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 100 }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 100 }, { "revc_revPh2", 0 },
    }, u047Text);

    // U048 Early reflection (MN>ST) for your Original Preset
    addPresetRecord(bank, "Early reflection (MN>ST) for your Original Preset", 6, 3, 3, 0, 0, {
        { "revc_dirLvl1", 0 }, { "revc_dirPh1", 0 }, { "revc_revLvl1", 100 }, { "revc_revPh1", 0 },
        { "revc_dirLvl2", 0 }, { "revc_dirPh2", 0 }, { "revc_revLvl2", 100 }, { "revc_revPh2", 0 },
        { "revc_sendLvl1", 0 }, { "revc_sendPh1", 0 }, { "revc_r1oLvl1", 100 }, { "revc_r1oPh1", 0 },
        { "revc_sendLvl2", 0 }, { "revc_sendPh2", 0 }, { "revc_r1oLvl2", 100 }, { "revc_r1oPh2", 0 },
    }, u048Text);

    // The local vector is handed over without copying its records. The id and text pointers inside
    // them refer to string literals and stay valid, whereas bank pointed at the local vector and
    // has no use after this line.
    return records;
}
