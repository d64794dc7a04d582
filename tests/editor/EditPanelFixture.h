#pragma once

#include "editor/editpanel/Body.h"
#include "editor/editpanel/EditPanel.h"
#include "editor/editpanel/FxBody.h"
#include "editor/editpanel/Section.h"
#include "editor/kit/UnitModes.h"
#include "PluginProcessor.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

// A processor and its edit panel at the editor's 1440 x 860 design size. The unit choices are
// process-wide, so every case starts from the defaults.
struct EditPanelFixture : ::testing::Test
{
    EditPanelFixture()
    {
        q5ui::levelUnitMode = LevelUnit::Percent;
        q5ui::timeUnitMode = DelayUnit::Words;
        q5ui::qUnitMode = BandwidthUnit::Q;
    }

    EditPanel& makePanel()
    {
        panel = std::make_unique<EditPanel>(processor);
        panel->setBounds(0, 0, 1440, 860);
        return *panel;
    }

    void set(const juce::String& id, float plain) { processor.setParameterPlain(id, plain); }
    juce::ValueTree state() { return processor.parameters.state; }
    EditPanel::Body& body(int index) { return *panel->sections[index]->body; }
    FxBody& fx(int index) { return dynamic_cast<FxBody&>(body(index)); }

    // Lets pending asynchronous updates and attachment callbacks run: at least 30 ms of the
    // message loop, and then until no body waits for its rebuild (a loaded machine may need longer).
    void pump()
    {
        auto* messages = juce::MessageManager::getInstance();
        messages->runDispatchLoopUntil(30);
        for (int slice = 0; slice < 200 && panel != nullptr && rebuildPending(); ++slice)
            messages->runDispatchLoopUntil(10);
    }

    bool rebuildPending()
    {
        for (auto* section : panel->sections)
            if (section->body->isUpdatePending())
                return true;
        return false;
    }

    QUORINZQVQ5Plugin processor;
    std::unique_ptr<EditPanel> panel;
};

// A release of the left button at a point of the component, after a drag or not.
juce::MouseEvent mouseRelease(juce::Component& component, juce::Point<float> position, bool dragged);

// Every parameter's normalised value, in the processor's order, and the id of the first one that
// differs from such a list now (empty when none does).
std::vector<float> allParameterValues(QUORINZQVQ5Plugin& processor);
juce::String changedParameterId(QUORINZQVQ5Plugin& processor, const std::vector<float>& before);

// The id of the parameter a control drives, found by moving the control and seeing which
// parameter follows (the value is put back afterwards); empty when none does.
juce::String boundParameterId(QUORINZQVQ5Plugin& processor, juce::Component& control);
