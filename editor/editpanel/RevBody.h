#pragma once

#include "editor/editpanel/AdvHeader.h"
#include "editor/editpanel/Body.h"
#include "editor/editpanel/ReverbPlots.h"
#include "editor/kit/ChoiceRow.h"
#include "editor/kit/KeyButton.h"
#include "editor/kit/LcdField.h"
#include "editor/kit/PhaseSwitch.h"
#include "engine/TapTables.h"

#include <array>
#include <memory>
#include <vector>

// The reverb block: ST-ST or MONO-ST, the stereo algorithm keys, the controls of the chosen
// algorithm for the shown channel, the tap and decay plots and an advanced area with the tail
// bass, the pre-delay and early-reflection taps and the REVC block mix. In Mono-ST, the type rows
// of REV1 and REV2 and the delay controls with their tempo sync.
class RevBody : public EditPanel::Body
{
public:
    // One tap or mix row of the advanced area; a mix row has no time field.
    struct ParamRow
    {
        juce::String label;
        std::unique_ptr<q5ui::LcdField> timeField;
        std::unique_ptr<q5ui::LcdField> levelField;
        std::unique_ptr<q5ui::PhaseSwitch> phaseSwitch;

        // The time field (null in a mix row), the level field and the phase switch.
        std::array<juce::Component*, 3> components() const
        {
            return { timeField.get(), levelField.get(), phaseSwitch.get() };
        }
    };

    explicit RevBody(EditPanel& panel);
    ~RevBody() override;

    void paint(juce::Graphics& g) override;
    void resized() override;
    int getPreferredHeight() override;
    juce::String getSummaryText() override;
    juce::String getStatusText() override;
    juce::String getShortCode() override;
    void rebuildControls() override;

    int currentAlgorithm();
    // Hall, Room and Plate: the algorithms with plots, channels and tap boxes.
    static bool isStereoReverb(int algorithm) { return algorithm >= 1 && algorithm <= 3; }
    void addTapRow(std::vector<ParamRow>& list, const q5::TapDescriptor& tap);
    int advancedHeight();
    // The factory-cell status of the running program; empty when the program compiled.
    juce::String compileStatusText();
    void layoutTapGrid(juce::Rectangle<int> box, std::vector<ParamRow>& rows);
    void paintTapBox(juce::Graphics& g, juce::Rectangle<int> box, const std::vector<ParamRow>& rows);

    bool constructed = false;
    std::unique_ptr<q5ui::ChoiceRow> algorithmRow;
    q5ui::KeyButton stereoKey{ "ST-ST", "stereo reverb" };
    q5ui::KeyButton monoKey{ "MONO-ST", "REV1 + REV2" };
    std::unique_ptr<juce::ParameterAttachment> algorithmAttachment;
    std::unique_ptr<TapPlot> tapPlot;
    std::unique_ptr<DecayPlot> decayPlot;
    std::unique_ptr<AdvHeader> advancedHeader;
    juce::OwnedArray<juce::Component> controls;
    juce::OwnedArray<juce::Component> advancedControls;
    std::vector<ParamRow> predelayRows;
    std::vector<ParamRow> reflectionRows;
    std::vector<ParamRow> mixRows;
    juce::OwnedArray<q5ui::ChoiceRow> monoRows;
    // Tail bass, pre-delays, early reflections, REVC block mix: written by resized for Hall, Room
    // and Plate, read by paint.
    std::array<juce::Rectangle<int>, 4> boxes;
};

// The column edges of a tap box: label, time, level and phase columns and the right edge.
std::array<int, 5> tapGridColumns(juce::Rectangle<int> box);
