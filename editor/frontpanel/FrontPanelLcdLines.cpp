#include "editor/frontpanel/LcdText.h"

// Each FACTORY preset's two name rows as the unit shows them: centred, with a few set by hand.
const std::array<const char*, 200> frontPanelLcdLines{
    "    Brilliant hall     ", // P001
    "                       ",
    "    Studio ambience    ", // P002
    "       for drum        ",
    "    Gold-foil plate    ", // P003
    "                       ",
    "  Gate reverberation   ", // P004
    "                       ",
    "    Studio ambience    ", // P005
    "                       ",
    "  REV1 - Short plate   ", // P006
    "  REV2 - Long plate    ",
    "    REV1 - Gate        ", // P007
    "    REV2 - Reverse     ",
    " REV1 - Dead ambience  ", // P008
    " REV2 - Live ambience  ",
    " Flashing solo tricks  ", // P009
    " for EGt/Pf/Fl/Strings ",
    "   Lorentz-attractor   ", // P010
    " for EGt/Pf/Fl/Vo/Strg ",
    "  Standard large hall  ", // P011
    "                       ",
    " Classical concert hall", // P012
    "                       ",
    "     Recital hall      ", // P013
    "                       ",
    "      Small hall       ", // P014
    "                       ",
    "     Concert hall      ", // P015
    "    for rock music     ",
    "     Hall & stage      ", // P016
    "       for drums       ",
    "  Electric piano hall  ", // P017
    "     with exciter      ",
    "     Ethnic music      ", // P018
    "      for rabab        ",
    " Hard walls large hall ", // P019
    "                       ",
    "  Clear reverberation  ", // P020
    "  for studio strings   ",
    " Wood-wind instrument  ", // P021
    "       for flute       ",
    "     Strings hall      ", // P022
    "                       ",
    " Wide screen Hollywood ", // P023
    "      for strings      ",
    "   Westminster Abbey   ", // P024
    "    for pipe organ     ",
    "  Vienna concert hall  ", // P025
    "                       ",
    "    Magic air hall     ", // P026
    "      for flute        ",
    "       TajMahal        ", // P027
    "                       ",
    "   Misty evening sea   ", // P028
    "     for airy sax      ",
    "      Mirage code      ", // P029
    "      for EGt/Pf       ",
    "     Gensou piano      ", // P030
    " fairy dust for APf/Vo ",
    "     Gensou piano      ", // P031
    "  Sazanami for Pf/Gtr  ",
    "      Silvermoon       ", // P032
    "     for Ac.guitar     ",
    "    Lost in a cloud    ", // P033
    "    for Fl/Ac.guitar   ",
    "     Standard room     ", // P034
    "                       ",
    " Small studio ambience ", // P035
    "     for Gtr/Pf/Fl     ",
    "  Drum booth ambience  ", // P036
    "rich metallic for drums",
    "  Drum booth ambience  ", // P037
    " wooden wall for drums ",
    "    Studio ambience    ", // P038
    "      live & hard      ",
    "  Live under the sky   ", // P039
    "stage ambience for drum",
    "      Colosseum        ", // P040
    "    for opera aria     ",
    "      Wire frame       ", // P041
    "   for electric drum   ",
    "    Small dead room    ", // P042
    "  for electric sound   ",
    "    Narration booth    ", // P043
    "                       ",
    "      Hard guitar      ", // P044
    "     in small room     ",
    "   Nemo's submarine    ", // P045
    "                       ",
    "    Standard plate     ", // P046
    "                       ",
    "   Large gold plate    ", // P047
    "                       ",
    "      Soundboard       ", // P048
    "  for sampling piano   ",
    "Perc gold plate (tight)", // P049
    "                       ",
    " Stone wall around you ", // P050
    "       for snare       ",
    "Electric piano(FM Osc.)", // P051
    "   standard setting    ",
    "      Quena plate      ", // P052
    "                       ",
    "   Bass flange plate   ", // P053
    "      for E.bass       ",
    "    Flanger + Plate    ", // P054
    "  for electric piano   ",
    "    Plate + Flanger    ", // P055
    "  for wind instrument  ",
    "     Cosmic echo       ", // P056
    " for synthesizer sound ",
    "     Grand Canyon      ", // P057
    "                       ",
    "   Live rock concert   ", // P058
    "     for E.guitar      ",
    "  Magic silicon beads  ", // P059
    " for percussive sounds ",
    "     Plate & Gate      ", // P060
    "                       ",
    "   Tunnel phase gate   ", // P061
    "                       ",
    "    Heart beat gate    ", // P062
    "    for percussion     ",
    "      Plate gate       ", // P063
    "       for drums       ",
    "    The power gate     ", // P064
    "       for drums       ",
    "      Beans gate       ", // P065
    "                       ",
    "    The brass gate     ", // P066
    "                       ",
    "  Gate reverberation   ", // P067
    "  ch1 - center - ch2   ",
    "  Gate reverberation   ", // P068
    "   reverse envelope    ",
    "    Phased autopan     ", // P069
    "  for vocal/Ac.guitar  ",
    "     Mellow guitar     ", // P070
    "   fluctuate effect    ",
    "      \"BAD ALERT\"      ", // P071
    "alarm buzzer for drums ",
    "Shifting walls  up+down", // P072
    "  for strings/chorus   ",
    " Sound comes left wall ", // P073
    "don't mix with DRYsound",
    " Sound comes right wall", // P074
    "don't mix with DRYsound",
    "       DL1 + PLR       ", // P075
    "                       ",
    "  Cross canyon plate   ", // P076
    "        125 bpm        ",
    "      Terminator       ", // P077
    "        80 bpm         ",
    "     Rhodes island     ", // P078
    " for E.piano  125 bpm  ",
    "     Reverse strum     ", // P079
    " for E.guitar  130 bpm ",
    "   Infinity circles    ", // P080
    "        125 bpm        ",
    "  REV1 - Gate reverb   ", // P081
    "  REV2 - Plate reverb  ",
    " Pitapat & drama echo  ", // P082
    "don't mix with DRYsound",
    "Vox MIX 1 DLY & Reverb ", // P083
    "                       ",
    "Vox MIX 2 DLY & Reverb ", // P084
    "     with flanger      ",
    "    Dressing vocal     ", // P085
    "                       ",
    "      Paint vocal      ", // P086
    "                       ",
    "    Jack in the box    ", // P087
    "       for vocal       ",
    "         Vocal         ", // P088
    "      in the hall      ",
    "  Glass voice chorus   ", // P089
    "  < electric piano >   ",
    "     Double voice      ", // P090
    "                       ",
    "     Female vocal      ", // P091
    "                       ",
    "Delay vocal with phase ", // P092
    "L-C-R for vocal/EPf/EGt",
    "      Biphasers        ", // P093
    " for E.piano/guitar    ",
    "    Flanging plate     ", // P094
    "                       ",
    "    Reverse sweeper    ", // P095
    "    for percussion     ",
    "    Stereo flanger     ", // P096
    "don't mix with DRYsound",
    "  Freq-divided reverb  ", // P097
    "   CH1=high/CH2=low    ",
    "Mono exciter/EQ preset ", // P098
    " pre=live/post=narrow  ",
    "  Perc gate for snare  ", // P099
    "don't mix with DRYsound",
    "Special panner E.piano ", // P100
    "don't mix with DRYsound",
};
