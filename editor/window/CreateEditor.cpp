#include "editor/window/Editor.h"

// Defined with the editor, so that the processor never includes the interface above it.
juce::AudioProcessorEditor* QUORINZQVQ5Plugin::createEditor() { return new QUORINZQVQ5Editor(*this); }
