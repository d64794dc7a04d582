#pragma once

#include <juce_data_structures/juce_data_structures.h>

class QUORINZQVQ5Plugin;

// The editor's view keys in the plug-in state: "uiScale" and "uiEdit" of the window, "uiOpen"
// (open section ids joined by ","), the unit choices "uiTime", "uiLevel", "uiQ" and "uiSyncStyle"
// of the edit panel.

// A host may save or replace the state on its own thread while the editor runs: each read and
// write holds the preset library's lock, as the state save and restore do, on the tree that is
// current at that moment. A missing key reads as fallback.
juce::var readViewKey(QUORINZQVQ5Plugin& processor, const juce::Identifier& key, const juce::var& fallback = {});
void writeViewKey(QUORINZQVQ5Plugin& processor, const juce::Identifier& key, const juce::var& value);

// Without "uiOpen" (stored is void) only the reverb section is open. Empty and whitespace-only
// pieces are dropped; every other piece is kept as it is, also ids that name nothing, so they are
// saved again.
juce::StringArray readOpenSections(const juce::var& stored);

// The whole number stored (0 when missing or not a number; a text is converted first), limited
// to 0..maximum.
int readUnitChoice(const juce::var& stored, int maximum);
