#pragma once

#include "EditPanelFixture.h"

#include "editor/editpanel/RevBody.h"

// The edit panel with the reverb section's body at hand, and the parameter ids its controls drive.
struct RevBodyFixture : EditPanelFixture
{
    RevBody& rev() { return dynamic_cast<RevBody&>(body(2)); }

    // The id a knob, LCD field, phase switch or sync group drives; empty when none.
    juce::String drivenId(juce::Component& control);
    juce::StringArray drivenIds(juce::OwnedArray<juce::Component>& list);
    // The time, level and phase ids of each row, one list per field kind.
    juce::StringArray rowIds(std::vector<RevBody::ParamRow>& rows, int field);
};
