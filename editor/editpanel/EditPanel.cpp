/*
 * Builds the edit area: navigation keys, unit rows and five collapsible sections inside a
 * viewport. The list of open ids decides which sections show their body. Actions that change it or
 * a unit save the state and lay out the sections; those that can reveal or alter controls rebuild
 * the bodies in between. Parameter callbacks only set an atomic flag, and a timer turns that flag,
 * a new tempo or a new compile result into one repaint. Keys, table rows and sections share one
 * index, so their order must match.
 */
#include "editor/editpanel/EditPanel.h"

#include "editor/editpanel/BodyFunctions.h"
#include "editor/editpanel/FxBody.h"
#include "editor/editpanel/IOBody.h"
#include "editor/editpanel/RevBody.h"
#include "editor/editpanel/Section.h"
#include "editor/editpanel/UiState.h"
#include "editor/look/Drawing.h"
#include "editor/look/SkinFonts.h"
#include "editor/kit/UnitModes.h"
#include "PluginProcessor.h"
#include "ValueText.h"

#include <cmath>

namespace
{
struct SectionRow
{
    const char* id;
    const char* title;
    const char* key;
    int keyWidth;
};

// Index order matters: makeBody, the navigation keys and the sections use the same positions 0 to
// 4, and paintOverChildren picks out 1 to 3. keyWidth also sets where the following key starts.
constexpr SectionRow sectionRows[]{
    { "in", "Input", "IN", 92 },        { "pre", "Pre-effect", "PRE", 110 },
    { "rev", "Reverb", "REVERB", 150 }, { "post", "Post-effect", "POST", 110 },
    { "out", "Output", "OUT", 92 },
};

const juce::Identifier uiOpen("uiOpen");
const juce::Identifier uiTime("uiTime");
const juce::Identifier uiLevel("uiLevel");
const juce::Identifier uiQ("uiQ");

std::unique_ptr<EditPanel::Body> makeBody(EditPanel& panel, int index)
{
    switch (index)
    {
        case 0:
            return std::make_unique<IOBody>(panel, "in");
        case 1:
            return std::make_unique<FxBody>(panel, "pre", false);
        case 2:
            return std::make_unique<RevBody>(panel);
        case 3:
            return std::make_unique<FxBody>(panel, "post", true);
        default:
            return std::make_unique<IOBody>(panel, "out");
    }
}

const juce::Colour ink(0xff18201d);
const juce::Colour dimInk(0xff36423e);
const juce::Colour divider(0x40141e1a);
} // namespace

EditPanel::EditPanel(QUORINZQVQ5Plugin& processorIn)
    : processor(processorIn), parameters(processorIn.parameters), viewport(juce::String())
{
    // Saved choices are read before the controls exist, because each unit row below takes its
    // first selection from these modes. The second argument of readUnitChoice equals the last
    // index of the matching row: 3 for the four time units, 1 for the pairs.
    openSections = readOpenSections(readViewKey(processor, uiOpen));
    q5ui::timeUnitMode = static_cast<DelayUnit>(readUnitChoice(readViewKey(processor, uiTime), 3));
    q5ui::levelUnitMode = static_cast<LevelUnit>(readUnitChoice(readViewKey(processor, uiLevel), 1));
    q5ui::qUnitMode = static_cast<BandwidthUnit>(readUnitChoice(readViewKey(processor, uiQ), 1));
    updateDisplayModes();

    timeRow = std::make_unique<q5ui::OptionRow>(juce::StringArray{ "word", "msec", "m", "feet" },
                                                static_cast<int>(q5ui::timeUnitMode),
                                                [this](int index)
                                                {
                                                    // The row's index is cast straight to the enum, so
                                                    // the order of the texts must match the order of the
                                                    // enum's values.
                                                    q5ui::timeUnitMode = static_cast<DelayUnit>(index);
                                                    applyUnitChange();
                                                });
    levelRow = std::make_unique<q5ui::OptionRow>(juce::StringArray{ "%", "dB" }, static_cast<int>(q5ui::levelUnitMode),
                                                 [this](int index)
                                                 {
                                                     q5ui::levelUnitMode = static_cast<LevelUnit>(index);
                                                     applyUnitChange();
                                                 });
    qRow = std::make_unique<q5ui::OptionRow>(juce::StringArray{ "q", "oct" }, static_cast<int>(q5ui::qUnitMode),
                                             [this](int index)
                                             {
                                                 q5ui::qUnitMode = static_cast<BandwidthUnit>(index);
                                                 applyUnitChange();
                                             });
    addAndMakeVisible(*timeRow);
    addAndMakeVisible(*levelRow);
    addAndMakeVisible(*qRow);

    analogSwitch = std::make_unique<q5ui::PhaseSwitch>(parameters, "analog", "OFF", "ON");
    addAndMakeVisible(*analogSwitch);

    for (int i = 0; i < 5; ++i)
    {
        auto body = makeBody(*this, i);
        auto* section =
            sections.add(new Section(*this, sectionRows[i].id, i + 1, sectionRows[i].title, std::move(body)));
        content.addAndMakeVisible(*section);
    }

    // false leaves ownership with the panel: content is a member, so the viewport must not delete
    // it.
    viewport.setViewedComponent(&content, false);
    viewport.setScrollBarsShown(true, false, false, false);
    viewport.setScrollBarThickness(10);
    addAndMakeVisible(viewport);

    for (int i = 0; i < 5; ++i)
    {
        auto* key = navKeys.add(new q5ui::KeyButton(juce::String(), juce::String()));
        key->setTitle("Vai a " + juce::String(sectionRows[i].key));
        key->onClick = [this, i] { goToSection(i); };
        addAndMakeVisible(*key);
    }

    openAllButton.onClick = [this] { openAllSections(); };
    closeAllButton.onClick = [this] { closeAllSections(); };
    addAndMakeVisible(openAllButton);
    addAndMakeVisible(closeAllButton);

    for (auto* p : processor.getParameters())
        p->addListener(this);
    startTimer(66);
}

EditPanel::~EditPanel()
{
    stopTimer();
    for (auto* p : processor.getParameters())
        p->removeListener(this);
}

bool EditPanel::isSectionOpen(const juce::String& id) const { return openSections.contains(id); }

// Takes ids of advanced rows such as "revadv" as well as section ids. Bodies are rebuilt before
// the layout, which asks them for their height.
void EditPanel::setSectionOpen(const juce::String& id, bool open)
{
    if (open)
        openSections.addIfNotAlreadyThere(id);
    else
        openSections.removeString(id);
    saveUiState();
    rebuildAllBodies();
    layoutSections();
}

void EditPanel::goToSection(int index)
{
    if (!juce::isPositiveAndBelow(index, sections.size()))
        return;
    openSections.addIfNotAlreadyThere(sections[index]->id);
    saveUiState();
    rebuildAllBodies();
    layoutSections();
    // Scroll last: layoutSections sets the section's y and the content height that the viewport
    // scrolls within.
    scrollToSection(index);
}

void EditPanel::openAllSections()
{
    openSections = { "in", "pre", "rev", "revadv", "post", "out", "preadv", "postadv" };
    saveUiState();
    rebuildAllBodies();
    layoutSections();
}

void EditPanel::closeAllSections()
{
    openSections.clear();
    saveUiState();
    // No rebuild: the sections shrink to their 60-unit headers, and the methods that open one
    // rebuild the bodies first.
    layoutSections();
}

void EditPanel::applyUnitChange()
{
    saveUiState();
    rebuildAllBodies();
    layoutSections();
}

void EditPanel::rebuildAllBodies()
{
    for (auto* section : sections)
        section->body->rebuildControls();
}

void EditPanel::layoutSections()
{
    // 10 is the scroll bar's thickness and 4 a gap beside it: a viewport 932 wide gives sections
    // 918 wide.
    const int w = juce::jmax(0, viewport.getWidth() - 10 - 4);
    int y = 0;
    for (auto* section : sections)
    {
        // A closed section is its 60-unit header alone; five closed ones end at y 5 * 68 = 340,
        // with the last gap counted.
        const int h = 60 + (isSectionOpen(section->id) ? section->body->getPreferredHeight() : 0);
        section->setBounds(0, y, w, h);
        // setBounds calls resized only when the size changes, but a rebuild can replace controls
        // at the same height, so it is called here too.
        section->resized();
        y += section->getHeight() + 8;
    }
    content.setSize(w, juce::jmax(1, y));
    repaint();
}

void EditPanel::scrollToSection(int index)
{
    if (juce::isPositiveAndBelow(index, sections.size()))
        viewport.setViewPosition(0, sections[index]->getY());
}

void EditPanel::saveUiState()
{
    writeViewKey(processor, uiOpen, openSections.joinIntoString(","));
    writeViewKey(processor, uiTime, static_cast<int>(q5ui::timeUnitMode));
    writeViewKey(processor, uiLevel, static_cast<int>(q5ui::levelUnitMode));
    writeViewKey(processor, uiQ, static_cast<int>(q5ui::qUnitMode));
}

void EditPanel::updateDisplayModes()
{
    // displayClass is refreshed in the constructor and on a dirty tick, so the reverb-time and
    // size texts can lag the parameter by about one tick.
    displayClass = reverbTimeClass(juce::roundToInt(parameterValue(parameters, "rev_algorithm")));
}

juce::String EditPanel::presetLine()
{
    const int slot = juce::roundToInt(parameterValue(parameters, "presetIndex")) + 1;
    return "P" + juce::String(slot) + juce::String(juce::CharPointer_UTF8(" \xc2\xb7 parameters"));
}

juce::String EditPanel::reverbTimeText(double index) const
{
    return formatReverbTime(juce::roundToInt(index), displayClass);
}

juce::String EditPanel::sizeText(double value) const
{
    // A value of 25 reads 2.50 for Room and 1.25 for the other classes.
    return juce::String(juce::roundToInt(value) / (displayClass == ReverbTimeClass::Room ? 10.0 : 20.0), 2);
}

void EditPanel::timerCallback()
{
    const float tempo = hostTempoBpm.load(std::memory_order_relaxed);
    // NaN differs from everything, itself included, so a NaN tempo marks the panel dirty at each
    // tick.
    if (tempo != lastTempo || std::isnan(tempo) || std::isnan(lastTempo))
    {
        lastTempo = tempo;
        dirty = true;
    }
    const int result = processor.compileResult.load(std::memory_order_relaxed);
    if (result != lastCompileResult)
    {
        lastCompileResult = result;
        dirty = true;
    }
    // The flag is cleared before the repaint, so a change that arrives meanwhile sets it again for
    // the next tick. Several changes between two ticks cost one repaint.
    if (!dirty.exchange(false))
        return;

    updateDisplayModes();
    repaint();
    content.repaint();
    for (auto* section : sections)
        section->body->repaint();
}

void EditPanel::parameterValueChanged(int, float) { dirty.exchange(true); }

void EditPanel::parameterGestureChanged(int, bool) {}

void EditPanel::resized()
{
    const int w = getWidth();
    const int h = getHeight();
    // Each key starts 32 after the previous one ends: x is 286, 410, 552, 734 and 876.
    int x = 286;
    for (int i = 0; i < navKeys.size(); ++i)
    {
        navKeys[i]->setBounds(x, 25, sectionRows[i].keyWidth, 44);
        x += sectionRows[i].keyWidth + 32;
    }
    closeAllButton.setBounds(w - 138, 31, 100, 32);
    openAllButton.setBounds(closeAllButton.getX() - 102, 31, 96, 32);
    // Widths are 58 or 50 per option, less 2. The time row spans 188 to 418, and the 90 left
    // before the next row holds the label that paint puts 64 left of that row.
    timeRow->setBounds(188, 88, 4 * 58 - 2, 30);
    levelRow->setBounds(timeRow->getRight() + 90, 88, 2 * 50 - 2, 30);
    qRow->setBounds(levelRow->getRight() + 90, 88, 2 * 50 - 2, 30);
    analogSwitch->setBounds(w - 138, 90, 100, 26);
    viewport.setBounds(34, 134, w - 68, h - 148);
    // Must follow viewport.setBounds, since the section width comes from the viewport.
    layoutSections();
}

void EditPanel::paint(juce::Graphics& g)
{
    const auto w = static_cast<float>(getWidth());
    const auto h = static_cast<float>(getHeight());
    g.setGradientFill(juce::ColourGradient::vertical(juce::Colour(0xff9caca6), 0.0f, juce::Colour(0xff8d9d97), h));
    g.fillAll();

    q5ui::drawLogo(g, { 38.0f, 32.5f, 80.0f, 29.0f }, ink);
    g.setColour(divider);
    g.fillRect(132.0f, 30.0f, 1.0f, 34.0f);

    const auto left = juce::Justification::centredLeft;
    g.setColour(ink);
    g.setFont(q5ui::uiFont(15.0f, true, 0.06f));
    g.drawText("EDIT", juce::Rectangle<float>(146.0f, 30.0f, 120.0f, 18.0f), left, false);
    g.setColour(dimInk);
    g.setFont(q5ui::uiFont(12.0f, false, 0.0f));
    g.drawText(presetLine(), juce::Rectangle<float>(146.0f, 50.0f, 160.0f, 16.0f), left, false);
    g.setColour(ink);
    g.setFont(q5ui::uiFont(11.0f, true, 0.06f));
    g.drawText("UNITS", juce::Rectangle<float>(38.0f, 86.0f, 80.0f, 34.0f), left, false);

    const std::pair<juce::Component*, const char*> labels[]{
        { timeRow.get(), "time" }, { levelRow.get(), "level" }, { qRow.get(), "EQ q" }, { analogSwitch.get(), "analog" }
    };
    for (const auto& [control, text] : labels)
        q5ui::drawUiText(g, text, { static_cast<float>(control->getX() - 64), 86.0f, 60.0f, 34.0f }, 10.0f, dimInk,
                         juce::Justification::centredRight, true, 0.06f, true);

    if (w - 34.0f > 34.0f)
    {
        g.setColour(divider);
        g.fillRect(34.0f, 127.0f, w - 68.0f, 1.0f);
    }

    juce::Path arrows;
    for (int i = 1; i < navKeys.size(); ++i)
    {
        // The arrow sits in the 32-unit gap left of the key: the shaft starts 3 past the previous
        // key and the head's tip stops 7 short of this one. The loop starts at 1 since the first
        // key has no predecessor.
        const auto x = static_cast<float>(navKeys[i]->getX());
        const float c = static_cast<float>(navKeys[i]->getY()) + static_cast<float>(navKeys[i]->getHeight()) / 2.0f;
        arrows.startNewSubPath(x - 29.0f, c);
        arrows.lineTo(x - 8.0f, c);
        arrows.startNewSubPath(x - 13.0f, c - 4.5f);
        arrows.lineTo(x - 7.0f, c);
        arrows.lineTo(x - 13.0f, c + 4.5f);
    }
    g.setColour(dimInk);
    g.strokePath(arrows, juce::PathStrokeType(1.5f, juce::PathStrokeType::mitered, juce::PathStrokeType::butt));
}

// Key names and codes are drawn here, after the children, because anything drawn in paint would
// lie under the keys.
void EditPanel::paintOverChildren(juce::Graphics& g)
{
    for (int j = 0; j < navKeys.size(); ++j)
    {
        const auto b = navKeys[j]->getBounds().toFloat();
        g.setColour(juce::Colour(0xffeceae4));
        g.setFont(q5ui::uiFont(12.0f, true, 0.06f));
        g.drawText(
            sectionRows[j].key,
            juce::Rectangle<float>(b.getX() + 12.0f, b.getY(), juce::jmax(b.getWidth() - 12.0f, 0.0f), b.getHeight()),
            juce::Justification::centredLeft, false);

        // The three middle sections show their body's short code; Input and Output show the fixed
        // ST.
        const juce::String sub = (j >= 1 && j <= 3) ? sections[j]->body->getShortCode() : juce::String("ST");
        const auto font = q5ui::lcdFont(13.0f);
        const float d = font.getStringWidthFloat(sub) + 14.0f;
        // The screen grows with its text, 7 on each side, and keeps its right edge 10 inside the
        // key.
        const juce::Rectangle<float> lcd(b.getRight() - 10.0f - d, b.getY() + b.getHeight() / 2.0f - 9.0f, d, 18.0f);
        q5ui::drawLcdBox(g, lcd, 2.0f, true);
        g.setColour(juce::Colour(0xff16240a));
        g.setFont(font);
        g.drawText(sub, lcd, juce::Justification::centred, false);
    }
}
