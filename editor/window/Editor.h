#pragma once

#include "PluginProcessor.h"
#include "editor/editpanel/EditPanel.h"
#include "editor/frontpanel/FrontPanel.h"
#include "editor/look/LookAndFeel.h"
#include "presetbar/PresetBar.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>

// The plug-in's editor: the preset bar, the front panel and, on EDIT, the edit panel on one content
// component laid out 1440 design units wide and scaled as a whole to the editor's width. "uiScale"
// and "uiEdit" live in the processor's state tree, so they travel with the plug-in state.
class QUORINZQVQ5Editor : public juce::AudioProcessorEditor
{
public:
    // The scaled content; it paints the strip between the front panel and the edit panel.
    struct Content : juce::Component
    {
        void paint(juce::Graphics& g) override;
    };

    explicit QUORINZQVQ5Editor(QUORINZQVQ5Plugin& processor);
    ~QUORINZQVQ5Editor() override;

    void paint(juce::Graphics& g) override;
    void resized() override;

    int contentHeight() const;
    void updateSizeLimits(bool resize);
    void setEditPanelOpen(bool open, bool resize);
    void toggleEditPanel();
    void setPopupBottom(int bottom);

    QUORINZQVQ5Plugin& processor;
    q5ui::LookAndFeel lookAndFeel;
    Content content;
    quorin::PresetBar presetBar;
    std::unique_ptr<FrontPanel> frontPanel;
    std::unique_ptr<EditPanel> editPanel;
    bool editOpen = false;
    bool ownResize = false;
    int popupBottom = 0;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(QUORINZQVQ5Editor)
};
