/*
 * Shows and edits one effect block, where the type picked in the key row decides which controls
 * exist. The constructor makes the lasting parts (type row, channel selector, plot, advanced
 * header), then rebuildControls fills in the controls for the current type and channel. A later
 * change of type only queues another rebuild, and builtType records which type the present
 * controls belong to. resized and getPreferredHeight both take their vertical measures from
 * mainRowDepth and have to stay in step. The summary, status and short code read the parameters
 * afresh and do not depend on the built controls.
 */
#include "editor/editpanel/FxBody.h"

#include "editor/editpanel/LabeledPhase.h"
#include "editor/look/Drawing.h"
#include "editor/look/SkinFonts.h"
#include "editor/kit/ChoiceRow.h"
#include "editor/kit/ValueTexts.h"
#include "EffectParameters.h"

namespace
{
struct EffectType
{
    const char* code;
    const char* description;
    const char* name;
};

// The index is the value of the "algo" parameter and the case number in the switches below, so the
// order must stay. The auto panner has to be last because the "pre" block offers just the first
// seven entries.
constexpr EffectType effectTypes[]{
    { "OFF", "bypass", "Off" },
    { "PHS", "phase shifter", "Phase shifter" },
    { "FLG", "flanger", "Flanger" },
    { "SEQ", "stereo EQ", "Stereo EQ" },
    { "SXE", "stereo exciter", "Stereo exciter + EQ" },
    { "MXE", "mono exciter", "Mono exciter + EQ" },
    { "GTE", "gate", "Gate" },
    { "APN", "auto panner", "Auto panner" },
};

// Clamped so that no value reads outside the table: 9 gives the auto panner, -1 gives Off.
const EffectType& effectType(int type) { return effectTypes[juce::jlimit(0, 7, type)]; }

// Index of SEQ in effectTypes. The layout tests for it because this type has smaller knobs, set
// closer together.
constexpr int stereoEq = 3;

const juce::StringArray& autoPannerWaves()
{
    // The wave knob and the summary both use this list, so they cannot name a wave differently.
    static const juce::StringArray waves{ "Sin", "Triangle", "Special1", "Special2" };
    return waves;
}
} // namespace

juce::String effectTypeCode(int type) { return effectType(type).code; }

juce::String effectTypeName(int type) { return effectType(type).name; }

juce::StringArray gateTriggerChoices(bool isPost)
{
    // A position in the list is the value of "gteTrig": 4 is "post ch2", which only the "post"
    // block has.
    if (isPost)
        return { "pre ch1", "pre ch2", "pre ch1+ch2", "post ch1", "post ch2", "post ch1+ch2" };
    return { "ch1", "ch2", "ch1+ch2" };
}

// rebuildControls uses the plot, the header and the channel selector without a null check, and the
// resized call at its end also needs the type row. All four must therefore exist before it runs.
FxBody::FxBody(EditPanel& panelIn, juce::String prefixIn, bool isPostIn)
    : Body(panelIn), prefix(std::move(prefixIn)), isPost(isPostIn)
{
    std::vector<q5ui::ChoiceEntry> entries;
    // The entry's value is t itself, the index into effectTypes. The "pre" block stops at 6 and so
    // has no auto panner key.
    for (int t = 0; t < (isPost ? 8 : 7); ++t)
        entries.push_back({ t, effectTypes[t].code, effectTypes[t].description });
    // The row reports every change of the type, also its own clicks: the rebuild waits for a later
    // turn of the message loop.
    typeRow = std::make_unique<q5ui::ChoiceRow>(parameters, paramId("algo"), std::move(entries), 104,
                                                [this](int)
                                                {
                                                    // A report that comes while the constructor is still
                                                    // running is dropped: the rebuild at the
                                                    // constructor's end reads the current type anyway.
                                                    if (constructed)
                                                        triggerAsyncUpdate();
                                                });
    addAndMakeVisible(*typeRow);

    addChannelSelector();

    plot = std::make_unique<EqPlot>(parameters, prefix);
    addAndMakeVisible(*plot);

    advancedHeader = std::make_unique<AdvHeader>(panel, advancedSectionId(), juce::String());
    addAndMakeVisible(*advancedHeader);

    rebuildControls();
    constructed = true;
}

FxBody::~FxBody() = default;

// Reads the parameter now, so between a change of type and the rebuild it can differ from
// builtType.
int FxBody::currentType() { return parameterIndex(parameters, paramId("algo")); }

// Every parameter of the block is reached through this prefix, which lets one class serve both
// blocks.
juce::String FxBody::paramId(const juce::String& name) const { return prefixedParamId(prefix, name.toRawUTF8()); }

float FxBody::paramValue(const juce::String& name) { return parameterValue(parameters, paramId(name)); }

// Takes ids without their channel digit: "flgIn" compares flgIn1 with flgIn2. Differences up to
// 0.001 count as equal, and an empty list matches.
bool FxBody::channelsMatch(const juce::StringArray& baseIds)
{
    for (const auto& b : baseIds)
        if (std::abs(paramValue(b + "1") - paramValue(b + "2")) > 0.001f)
            return false;
    return true;
}

void FxBody::rebuildControls()
{
    // The arrays own their components, and a JUCE component leaves its parent when deleted, so
    // clearing is all the removal needed. References to the old knobs are dead from here on.
    advancedControls.clear();
    controls.clear();

    // Read once, so that builtType, the switch and the visibility tests below agree on one type.
    const int t = currentType();
    builtType = t;
    // channel counts from 0 and the parameter ids from 1: channel 0 edits "phsReso1".
    const juce::String n(channel + 1);
    const juce::String ch = "CH" + n;
    juce::String subtitle;

    auto knob = [this](juce::OwnedArray<juce::Component>& list, const juce::String& id, const juce::String& label,
                       TextFunction text, float radius, const juce::String& caption = {}) -> q5ui::Knob&
    { return addKnob(list, paramId(id), label, std::move(text), radius, caption); };
    auto phase = [this](juce::OwnedArray<juce::Component>& list, const juce::String& id, const juce::String& label)
    { addLabeledPhase(list, paramId(id), label); };

    switch (t)
    {
        // Rate, depth and limit have no channel digit and stay the same when the selector moves;
        // the levels and phases change with it.
        case 1:
        {
            subtitle = "phases of " + ch;
            knob(controls, "phsRate", "LFO freq", q5ui::hertzText, 22);
            auto& depth = knob(controls, "phsDepth", "depth", q5ui::percentText, 22);
            auto& limit = knob(controls, "phsDepthMax", "limit max", q5ui::percentText, 22);
            // The knob never sets a depth above the limit; its text shows the capped depth.
            depth.slider.snap = [this](double value)
            { return juce::jmin(value, static_cast<double>(paramValue("phsDepthMax"))); };
            // Moving the limit changes what the depth knob should show but not the depth
            // parameter, so the knob must be told to repaint. The captured reference holds because
            // both knobs live in controls and go in the same clear.
            limit.onChange = [&depth] { depth.repaint(); };
            depth.repaint();
            knob(controls, "phsReso" + n, "resonance", q5ui::levelText, 22, ch);
            knob(controls, "phsDir" + n, "direct", q5ui::levelText, 22, ch);
            knob(controls, "phsEff" + n, "effect", q5ui::levelText, 22, ch);
            phase(advancedControls, "phsResoPh" + n, "reso phase");
            phase(advancedControls, "phsDirPh" + n, "direct phase");
            phase(advancedControls, "phsEffPh" + n, "effect phase");
            break;
        }
        // Feedback and its phase are shared by both channels, as are rate, depth and limit. Depth
        // is not tied to the limit here, unlike in the phase shifter.
        case 2:
            subtitle = "input level and phases of " + ch;
            knob(controls, "flgRate", "LFO freq", q5ui::hertzText, 22);
            knob(controls, "flgDepth", "depth", q5ui::percentText, 22);
            knob(controls, "flgDepthMax", "limit max", q5ui::percentText, 22);
            knob(controls, "flgFb", "feedback", q5ui::levelText, 22);
            knob(controls, "flgDir" + n, "direct", q5ui::levelText, 22, ch);
            knob(controls, "flgEff" + n, "effect", q5ui::levelText, 22, ch);
            knob(advancedControls, "flgIn" + n, "input", q5ui::levelText, 18, ch);
            phase(advancedControls, "flgInPh" + n, "input phase");
            phase(advancedControls, "flgFbPh", "feedbk phase");
            phase(advancedControls, "flgDirPh" + n, "direct phase");
            phase(advancedControls, "flgEffPh" + n, "effect phase");
            break;
        // All seven knobs belong to the shown channel. Their radius of 18 must match the one
        // knobRowHeight assumes for this type.
        case 3:
            knob(controls, "seqBassB" + n, "bass freq", q5ui::frequencyText, 18);
            knob(controls, "seqBassG" + n, "bass level", q5ui::gainText, 18);
            knob(controls, "seqPeqB" + n, "PEQ freq", q5ui::frequencyText, 18);
            knob(controls, "seqPeqQ" + n, "PEQ q", q5ui::bandwidthText, 18);
            knob(controls, "seqPeqG" + n, "PEQ level", q5ui::gainText, 18);
            knob(controls, "seqTrebB" + n, "treble freq", q5ui::frequencyText, 18);
            knob(controls, "seqTrebG" + n, "treble level", q5ui::gainText, 18);
            break;
        case 4:
            knob(controls, "excLvl" + n, "exciter", q5ui::signedPercentText, 22, ch);
            knob(controls, "excBassB" + n, "bass freq", q5ui::frequencyText, 22);
            knob(controls, "excBassG" + n, "bass level", q5ui::gainText, 22);
            knob(controls, "excTrebB" + n, "treble freq", q5ui::frequencyText, 22);
            knob(controls, "excTrebG" + n, "treble level", q5ui::gainText, 22);
            break;
        case 5:
            // The mono exciter has one set of controls: channel 1's.
            subtitle = "PEQ 1 and PEQ 2 of the mono exciter";
            knob(controls, "excLvl1", "exciter", q5ui::signedPercentText, 22);
            knob(controls, "excBassB1", "bass freq", q5ui::frequencyText, 22);
            knob(controls, "excBassG1", "bass level", q5ui::gainText, 22);
            knob(controls, "excTrebB1", "treble freq", q5ui::frequencyText, 22);
            knob(controls, "excTrebG1", "treble level", q5ui::gainText, 22);
            knob(advancedControls, "excP1B", "PEQ1 freq", q5ui::frequencyText, 18);
            knob(advancedControls, "excP1Q", "PEQ1 q", q5ui::bandwidthText, 18);
            knob(advancedControls, "excP1G", "PEQ1 level", q5ui::gainText, 18);
            knob(advancedControls, "excP2B", "PEQ2 freq", q5ui::frequencyText, 18);
            knob(advancedControls, "excP2Q", "PEQ2 q", q5ui::bandwidthText, 18);
            knob(advancedControls, "excP2G", "PEQ2 level", q5ui::gainText, 18);
            break;
        case 6:
            subtitle = "predelay of the main lines (OM p.19)";
            knob(controls, "gteThresh", "threshold", q5ui::percentText, 22);
            knob(controls, "gteFloor", "floor", q5ui::percentText, 22);
            knob(controls, "gteAttack", "attack", q5ui::millisecondsText, 22);
            knob(controls, "gteRelease", "release", q5ui::millisecondsText, 22);
            knob(controls, "gteHyst", "hysterisis", q5ui::percentText, 22);
            // The names depend on the block, since the "post" block has six sources and the "pre"
            // block three.
            knob(controls, "gteTrig", "trigger", choiceListText(gateTriggerChoices(isPost)), 22);
            // Both channels' predelays are shown together, so this type needs no channel selector.
            knob(advancedControls, "gtePd1", "predelay", q5ui::integerText, 18, "CH1 words");
            knob(advancedControls, "gtePd2", "predelay", q5ui::integerText, 18, "CH2 words");
            break;
        case 7:
            subtitle = "LFO step and start, cross-mix phases";
            knob(controls, "apnRate", "LFO freq", q5ui::hertzText, 22);
            knob(controls, "apnWave", "wave", choiceListText(autoPannerWaves()), 22);
            knob(controls, "apnMin", "limit min", q5ui::percentText, 22);
            knob(controls, "apnMax", "limit max", q5ui::percentText, 22);
            // One fixed list is enough here, because only the "post" block's row offers the auto
            // panner.
            knob(controls, "apnTrig", "trigger",
                 choiceListText({ "off", "pre ch1", "pre ch2", "post ch1", "post ch2", "MIDI" }), 22);
            knob(controls, "apnTrThr", "trig thresh", q5ui::percentText, 22);
            knob(advancedControls, "apnStep", "LFO step", q5ui::integerText, 18, "degrees");
            knob(advancedControls, "apnStart", "start point", q5ui::integerText, 18, "degrees");
            phase(advancedControls, "apnPh1", "CH1 phase");
            phase(advancedControls, "apnPh2", "CH2 phase");
            break;
        // Type 0 adds nothing. The empty controls list is what paint, knobRowHeight and
        // getPreferredHeight take as the sign that the block is off.
        default:
            break;
    }

    advancedHeader->subtitle = subtitle;
    plot->channel = channel;
    // Types 3 to 5 are the EQ and the two exciters, the ones with bass and treble knobs.
    plot->setVisible(t >= 3 && t <= 5);
    advancedHeader->setVisible(!advancedControls.isEmpty());
    // Types 1 to 4 have ids with a channel digit that follows the selector. The mono exciter is
    // left out since it is tied to channel 1's ids.
    channelSelector->setVisible(t >= 1 && t <= 4);
    const bool advancedOpen = panel.isSectionOpen(advancedSectionId());
    // The advanced controls are new after each rebuild, so the open or closed state of the section
    // has to be applied to them again.
    for (auto* c : advancedControls)
        c->setVisible(advancedOpen);
    // Called by hand because JUCE calls resized by itself only when the size changes, and the new
    // controls need bounds even if it does not.
    resized();
}

int FxBody::knobRowHeight()
{
    if (controls.isEmpty())
        return 0;
    // Must follow the radii used in rebuildControls. Radius 22 gives 2 * 32 + 59 = 123, radius 18
    // gives 2 * 28 + 59 = 115.
    const float radius = builtType == stereoEq ? 18.0f : 22.0f;
    return static_cast<int>(2.0f * (radius + 10.0f) + 59.0f);
}

// The plot's 152 exceeds either knob row, so the plot sets the depth wherever it is shown.
int FxBody::mainRowDepth() { return juce::jmax(knobRowHeight(), plot->isVisible() ? 152 : 0); }

void FxBody::resized()
{
    const int w = getWidth();
    const bool eq = builtType == stereoEq;
    // Each key takes 104 plus a gap of 4, and the last gap is dropped: 752 wide for seven keys,
    // 860 for eight.
    typeRow->setBounds(146, 16, (isPost ? 8 : 7) * 108 - 4, 44);
    channelSelector->setBounds(w - 144, 22, 120, 32);

    const int r = knobRowHeight();
    // Centres the knobs on the plot beside them: a row of 115 moves down by 18 to y = 96, a row of
    // 123 by 14 to y = 92. Without a plot the row stays at 78.
    const int offset = (152 - r) / 2;
    const int y = plot->isVisible() && offset > 0 ? 78 + offset : 78;
    layoutRow(controls, y, eq ? 90 : 96, eq ? 8 : 14, r);

    const int p = eq ? 340 : 420;
    plot->setBounds(w - p - 24, 78, p, 152);

    const int d = mainRowDepth();
    // The header ends at d + 136 and the advanced row starts 10 below it. That row's 115 is the
    // height of knobs of radius 18, which is what the advanced lists use.
    advancedHeader->setBounds(106, d + 96, w - 130, 40);
    layoutRow(advancedControls, d + 146, 96, 10, 115);
}

int FxBody::getPreferredHeight()
{
    // With the block off, 108 is the bottom edge of the message that paint draws at 78 with a
    // height of 30.
    const int h = controls.isEmpty() ? 108 : mainRowDepth() + 78;
    if (advancedControls.isEmpty())
        return h + 16;
    // With d = 123, h is 201: closed gives 275, which is 16 below the header's end at 259, and
    // open gives 408, which is 24 below the advanced row's end at 384.
    return panel.isSectionOpen(advancedSectionId()) ? h + 207 : h + 74;
}

juce::String FxBody::getShortCode() { return effectTypeCode(currentType()); }

juce::String FxBody::getStatusText()
{
    const int t = currentType();
    if (t == 0)
        return "Block off: the signal passes through";
    return effectTypeName(t) + (isPost ? ", after the reverb" : ", before the reverb");
}

// Does not depend on the channel selector: where a type has values per channel, channel 1's are
// shown.
juce::String FxBody::getSummaryText()
{
    const int t = currentType();
    const auto s = summarySeparator();
    auto v = [this](const char* name) { return static_cast<double>(paramValue(name)); };
    const juce::String name = effectTypeName(t);

    switch (t)
    {
        case 0:
            return "Off (bypass)";
        case 1:
            // The stored depth can exceed the limit, since lowering the limit leaves it alone. The
            // same cap as on the knob is applied: depth 70 with limit 40 reads as depth 40, max
            // 40.
            return name + s + q5ui::hertzText(v("phsRate")) + s + "depth "
                   + q5ui::percentText(juce::jmin(v("phsDepthMax"), v("phsDepth"))) + s + "max "
                   + q5ui::percentText(v("phsDepthMax")) + s + "reso " + q5ui::levelText(v("phsReso1"));
        case 2:
        {
            auto text = name + s + q5ui::hertzText(v("flgRate")) + s + "depth " + q5ui::percentText(v("flgDepth")) + s
                        + "max " + q5ui::percentText(v("flgDepthMax")) + s + "feedback " + q5ui::levelText(v("flgFb"));
            // The levels alone decide this note; the phases are not compared.
            if (!channelsMatch({ "flgIn", "flgDir", "flgEff" }))
                text << s << "CH1 / CH2 separate";
            return text;
        }
        case 3:
        {
            auto text = name + s + "bass " + q5ui::frequencyText(v("seqBassB1")) + " " + q5ui::gainText(v("seqBassG1"))
                        + s + "PEQ " + q5ui::frequencyText(v("seqPeqB1")) + " " + q5ui::gainText(v("seqPeqG1")) + " q "
                        + q5ui::bandwidthText(v("seqPeqQ1")) + s + "treble " + q5ui::frequencyText(v("seqTrebB1")) + " "
                        + q5ui::gainText(v("seqTrebG1"));
            if (!channelsMatch({ "seqBassB", "seqBassG", "seqPeqB", "seqPeqG", "seqPeqQ", "seqTrebB", "seqTrebG" }))
                text << s << "CH2 separate";
            return text;
        }
        // Both exciters use the same ids, and channel 1's are the only ones the mono exciter has.
        case 4:
        case 5:
            return name + s + q5ui::signedPercentText(v("excLvl1")) + s + "bass " + q5ui::frequencyText(v("excBassB1"))
                   + " " + q5ui::gainText(v("excBassG1")) + s + "treble " + q5ui::frequencyText(v("excTrebB1")) + " "
                   + q5ui::gainText(v("excTrebG1"));
        case 6:
            return name + s + "threshold " + q5ui::percentText(v("gteThresh")) + s + "attack "
                   + q5ui::millisecondsText(v("gteAttack")) + s + "release " + q5ui::millisecondsText(v("gteRelease"));
        case 7:
        {
            // choiceListText returns a function from value to name, which is called at once with
            // the wave's value.
            return name + s + q5ui::hertzText(v("apnRate")) + s + choiceListText(autoPannerWaves())(v("apnWave")) + s
                   + q5ui::percentText(v("apnMin")) + rangeDash() + q5ui::percentText(v("apnMax"));
        }
        default:
            return name;
    }
}

void FxBody::paint(juce::Graphics& g)
{
    q5ui::drawUiText(g, "Algorithm", { 60.0f, 16.0f, 86.0f, 44.0f }, 10.0f, juce::Colour(0xff36423e),
                     juce::Justification::centredLeft, true, 0.06f, true);
    // Tests the built controls, not the parameter, so the message cannot overlap knobs that still
    // wait for the rebuild.
    if (controls.isEmpty())
    {
        g.setColour(juce::Colour(0xff36423e));
        g.setFont(q5ui::uiFont(13.0f, false, 0.0f));
        g.drawText("The block is off: nothing to set.", juce::Rectangle<float>(146.0f, 78.0f, 600.0f, 30.0f),
                   juce::Justification::centredLeft, true);
    }
}
