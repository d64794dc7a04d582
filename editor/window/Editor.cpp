/*
 * Builds the plug-in window, lays it out and stores its scale and edit-panel state. resized()
 * places everything in fixed design units, and one transform on the content fits the result to the
 * real width. The height follows from editOpen and popupBottom through contentHeight(), so a
 * change to either must be followed by updateSizeLimits(), which renews the constrainer's limits
 * and then resizes. ownResize marks those internal resizes, so that they leave the stored scale
 * alone.
 */
#include "editor/window/Editor.h"

#include "editor/editpanel/UiState.h"
#include "editor/skin/SkinRegistry.h"
#include "editor/window/EditorSize.h"
#include "presetbar/BarConfig.h"

QUORINZQVQ5Editor::QUORINZQVQ5Editor(QUORINZQVQ5Plugin& p)
    : juce::AudioProcessorEditor(p), processor(p), presetBar(quorin::bar::makeBarConfig(), p.presetManager.get())
{
    q5ui::loadSkinAssets();
    setLookAndFeel(&lookAndFeel);
    juce::LookAndFeel::setDefaultLookAndFeel(&lookAndFeel);

    frontPanel = std::make_unique<FrontPanel>(processor, [this] { toggleEditPanel(); });
    editPanel = std::make_unique<EditPanel>(processor);
    content.addAndMakeVisible(*frontPanel);
    content.addChildComponent(*editPanel);

    // Later children lie in front: the dismiss layer covers the panels and the bar, and the
    // browser, dialog and about panel lie above it.
    presetBar.onPopupBottomChanged = [this](int bottom) { setPopupBottom(bottom); };
    content.addAndMakeVisible(presetBar);
    content.addChildComponent(presetBar.dismiss);
    content.addChildComponent(presetBar.browser);
    content.addChildComponent(presetBar.saveDialog);
    content.addChildComponent(presetBar.aboutPanel);
    presetBar.shadow.setOwner(&presetBar.browser);
    presetBar.tooltipWindow = std::make_unique<juce::TooltipWindow>(&content, 700);
    addAndMakeVisible(content);

    const double scale = uiScaleFromState(readViewKey(processor, "uiScale", defaultUiScale));
    setResizable(true, true);
    editOpen = readViewKey(processor, "uiEdit", false);
    // Passes false because the window has no size yet; this call sets visibility and limits, and
    // the setSize() below then triggers the first resized().
    setEditPanelOpen(editOpen, false);
    setSize(juce::roundToInt(designWidth * scale), editorHeight(contentHeight(), scale));
}

QUORINZQVQ5Editor::~QUORINZQVQ5Editor()
{
    // The look-and-feel is a member and dies before the Component base does, so both references to
    // it must be dropped first.
    q5ui::releaseDefaultLookAndFeel(lookAndFeel);
    setLookAndFeel(nullptr);
    editPanel.reset();
    frontPanel.reset();
}

void QUORINZQVQ5Editor::paint(juce::Graphics& g) { g.fillAll(juce::Colour(0xff0b0b0b)); }

void QUORINZQVQ5Editor::Content::paint(juce::Graphics& g)
{
    // Closed content is 176 units high and ends where the strip would begin.
    if (getHeight() < openContentHeight)
        return;
    g.setGradientFill(
        juce::ColourGradient(juce::Colour(0xff050505), 0.0f, 176.0f, juce::Colour(0xff1a1a1a), 0.0f, 188.0f, false));
    g.fillRect(0, 176, getWidth(), 12);
}

int QUORINZQVQ5Editor::contentHeight() const { return editorContentHeight(editOpen, popupBottom); }

void QUORINZQVQ5Editor::resized()
{
    // At a width of 1080 the scale is 0.75, so closed content of 1440 x 176 units shows as 1080 x
    // 132 pixels.
    const float scale = (float)getWidth() / (float)designWidth;
    content.setBounds(0, 0, designWidth, contentHeight());
    // A collapsed view has no scale: it neither sets a singular transform nor forgets the user's.
    const bool hasScale = getWidth() >= 1;
    if (hasScale)
        content.setTransform(juce::AffineTransform::scale(scale));

    presetBar.setBounds(0, 0, designWidth, 48);
    frontPanel->setBounds(0, 48, designWidth, 128);
    editPanel->setBounds(0, 188, designWidth, 860);
    presetBar.dismiss.setBounds(content.getLocalBounds());

    const auto& config = processor.presetManager->config;
    const int banks = config.bankNames.size();
    const int categories = config.categories.size();
    const int offset = presetBar.buttonRowOffset;
    // The longer list sets the height, at 29 units a row: 10 banks and 8 categories give 12 rows
    // and 12 * 29 + 90 = 438, and short lists stop at 312.
    presetBar.browser.setBounds(offset + 112, 44, 760,
                                juce::jmax(312, juce::jmax(banks + 2, categories + 1) * 29 + 90));
    // Categories stand three to a row, rounded up: 8 of them need (8 + 2) / 3 = 3 rows, so 3 * 32
    // + 168 = 264.
    presetBar.saveDialog.setBounds(offset + 269, 44, 380, (categories + 2) / 3 * 32 + 168);
    presetBar.aboutPanel.setBounds(presetBar.getWidth() - 312, 44, 300, 258);

    if (!ownResize && hasScale)
        writeViewKey(processor, "uiScale", uiScaleForWidth(getWidth()));
}

void QUORINZQVQ5Editor::updateSizeLimits(bool resize)
{
    const int height = contentHeight();
    if (auto* sizeConstrainer = getConstrainer())
    {
        // The aspect depends on the content height, so the limits must change before the new
        // bounds are set.
        const auto limits = editorSizeLimits(height);
        sizeConstrainer->setFixedAspectRatio(limits.aspect);
        sizeConstrainer->setSizeLimits(limits.minWidth, limits.minHeight, limits.maxWidth, limits.maxHeight);
    }
    if (!resize)
        return;

    const juce::ScopedValueSetter<bool> own(ownResize, true);
    // Position and width stay, and only the height follows the content. At scale 0.5, content
    // heights of 200 and 201 both round to 100; setBounds() would then not call resized(), hence
    // the direct call.
    const juce::Rectangle<int> bounds(getX(), getY(), getWidth(),
                                      editorHeight(height, getWidth() / (double)designWidth));
    if (bounds == getBounds())
        resized(); // the rounded height did not move, but the content's did
    else
        setBounds(bounds);
}

void QUORINZQVQ5Editor::setEditPanelOpen(bool open, bool resize)
{
    // Must come first, because contentHeight() reads it when updateSizeLimits() runs.
    editOpen = open;
    writeViewKey(processor, "uiEdit", open);
    frontPanel->editKey.ledState = open ? 1 : 0;
    frontPanel->editKey.setTitle(open ? "Edit: chiudi il vurezizu parametri" : "Edit: apri il vurezizu parametri");
    frontPanel->editKey.repaint();
    frontPanel->repaint();
    editPanel->setVisible(open);
    updateSizeLimits(resize);
}

void QUORINZQVQ5Editor::toggleEditPanel() { setEditPanelOpen(!editOpen, true); }

void QUORINZQVQ5Editor::setPopupBottom(int bottom)
{
    if (bottom == popupBottom)
        return;
    popupBottom = bottom;
    updateSizeLimits(true);
}
