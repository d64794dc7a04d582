#pragma once

#include "editor/editpanel/AdvHeader.h"
#include "editor/editpanel/Body.h"
#include "editor/editpanel/EqPlot.h"
#include "editor/kit/ChoiceRow.h"

// The "pre" or "post" effect block: a row of type keys, the controls of the chosen type for the
// shown channel, an advanced row and, for the EQ and the exciters, the response plot.
class FxBody : public EditPanel::Body
{
public:
    FxBody(EditPanel& panel, juce::String prefix, bool isPost);
    ~FxBody() override;

    void paint(juce::Graphics& g) override;
    void resized() override;
    int getPreferredHeight() override;
    juce::String getSummaryText() override;
    juce::String getStatusText() override;
    juce::String getShortCode() override;
    void rebuildControls() override;

    int currentType();
    juce::String paramId(const juce::String& name) const;
    float paramValue(const juce::String& name);
    juce::String advancedSectionId() const { return prefix + "adv"; }
    bool channelsMatch(const juce::StringArray& baseIds);

    const juce::String prefix;
    const bool isPost;
    bool constructed = false;
    std::unique_ptr<q5ui::ChoiceRow> typeRow;
    std::unique_ptr<EqPlot> plot;
    std::unique_ptr<AdvHeader> advancedHeader;
    juce::OwnedArray<juce::Component> controls;
    juce::OwnedArray<juce::Component> advancedControls;

private:
    // The layout follows the type the controls were built for, also between a change of the
    // type and the rebuild it triggers.
    int builtType = 0;
    int knobRowHeight();
    int mainRowDepth();
};

// The code, key description and text name of effect type t (clamped to 0..7).
juce::String effectTypeCode(int type);
juce::String effectTypeName(int type);

// The gate's trigger sources: three in the "pre" block, six in the "post" block.
juce::StringArray gateTriggerChoices(bool isPost);
