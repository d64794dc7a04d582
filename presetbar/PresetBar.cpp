/*
 * Connects the preset manager to the bar's buttons, display and popups. Actions that change the
 * preset do so under the manager's lock and then call refresh(), which copies the state into the
 * child components; a 100 ms timer calls it too, so changes made elsewhere also show up.
 * showPopup() and hidePopups() switch the popups together with the click-catching layer and tell
 * the owner how far down an open popup reaches. Layout and painting share one horizontal offset.
 */
#include "presetbar/PresetBar.h"

#include "presetbar/Launcher.h"

namespace quorin
{
namespace
{
bar::Config withBuildNumber(bar::Config c)
{
    // A number below 1 counts as not given and is derived from the build tag. This runs while
    // config is being initialized, so updateCheck already receives the final number.
    if (c.buildNumber < 1)
        c.buildNumber = parseBuildNumber(c.buildTag, c.updateProductId);
    return c;
}

juce::Path settingsIcon()
{
    auto p = bar::iconFromSvgPath(
        "M8 1.5v2M8 12.5v2M1.5 8h2M12.5 8h2M3.4 3.4l1.4 1.4M11.2 11.2l1.4 1.4M3.4 12.6l1.4-1.4M11.2 4.8l1.4-1.4");
    p.addEllipse(5.8f, 5.8f, 4.4f, 4.4f);
    return p;
}
} // namespace

// Members are initialized in the order of their declaration: config, presets and fonts come before
// the update check, buttons and popups that use them, and moving them down would hand out unset
// values. The manager is dereferenced here, so it must not be null, and it is kept as a plain
// pointer, so it must outlive the bar.
PresetBar::PresetBar(bar::Config c, PresetManager* p)
    : config(withBuildNumber(std::move(c))), presets(p), fonts(bar::sharedBarFonts()),
      updateCheck(config.updateProductId, config.updateServiceBase, config.updateStateFile, config.buildNumber),
      presetsButton(*fonts, "Presets", bar::iconFromSvgPath("M2 4h12M2 8h12M2 12h8")),
      prevButton(*fonts, {}, bar::iconFromSvgPath("M10 3 5 8l5 5")),
      nextButton(*fonts, {}, bar::iconFromSvgPath("m6 3 5 5-5 5")),
      saveButton(*fonts, "Save", bar::iconFromSvgPath("M3 2h8l2 2v10H3zM5 2v4h6V2M5 14v-4h6v4")),
      initButton(*fonts, "Init", bar::iconFromSvgPath("M3 8a5 5 0 1 0 1.5-3.5M3 2v3h3")),
      settingsButton(*fonts, {}, settingsIcon()), lcd(*fonts), browser(*fonts, *presets), saveDialog(*fonts, *presets),
      aboutPanel(*fonts, config, *presets, updateCheck), updatePill(*fonts),
      shadow(juce::DropShadow(juce::Colours::black.withAlpha((juce::uint8)0xcc), 60, { 0, 24 }))
{
    // The button row starts 98 pixels in, or further when logo and name need more.
    const float nameW = bar::barFont(fonts->archivoExtraBold, 13.0f, 0.05f).getStringWidthFloat(config.shortName);
    // A logo 40 wide and a name 60 wide need 40 + 12 + 8 + 60 + 14 = 134 pixels, so the row moves
    // right by 36. With 30 and 30 the sum is 94, and the row stays where it is.
    buttonRowOffset = juce::jmax(0, juce::roundToInt(logoWidth() + 12.0f + 8.0f + nameW + 14.0f) - 98);

    for (auto* child : std::initializer_list<juce::Component*>{ &presetsButton, &prevButton, &lcd, &nextButton,
                                                                &saveButton, &initButton, &settingsButton })
        addAndMakeVisible(*child);

    presetsButton.onClick = [this] { toggleBrowser(); };
    lcd.onClick = [this] { toggleBrowser(); };
    prevButton.onClick = [this] { stepPreset(-1); };
    nextButton.onClick = [this] { stepPreset(+1); };
    initButton.onClick = [this]
    {
        hidePopups();
        {
            // The inner block limits the lock to the reset; refresh() takes it again for its own
            // short copy.
            const juce::ScopedLock lock(presets->lock);
            presets->resetToInit();
        }
        refresh();
    };
    saveButton.onClick = [this]
    {
        hidePopups();
        saveCurrent();
    };
    settingsButton.onClick = [this]
    {
        // Read before hidePopups() clears it; otherwise a second press would reopen the panel
        // instead of closing it.
        const bool wasVisible = aboutPanel.isVisible();
        hidePopups();
        if (!wasVisible)
            showPopup(aboutPanel);
    };
    browser.onClose = [this] { hidePopups(); };
    browser.saveAsButton.onClick = [this]
    {
        hidePopups();
        openSaveDialog();
    };
    browser.initButton.onClick = [this]
    {
        {
            // Unlike the bar's own button, this one leaves the browser open, which is why it is
            // redrawn below.
            const juce::ScopedLock lock(presets->lock);
            presets->resetToInit();
        }
        refresh();
        browser.repaint();
    };
    saveDialog.onClose = [this]
    {
        hidePopups();
        refresh();
    };
    aboutPanel.onClose = [this] { hidePopups(); };
    dismiss.onClick = [this] { hidePopups(); };
    addChildComponent(updatePill);
    updatePill.onDownload = [this]
    {
        hidePopups();
        bar::openLink(downloadLink());
    };
    updatePill.onHide = [this]
    {
        hidePopups();
        // Must come before refresh(), which decides from the update state whether the pill stays
        // visible.
        updateCheck.ignoreLatest();
        refresh();
    };
    aboutPanel.onDailyCheckToggled = [this]
    {
        updateCheck.toggleDailyCheck();
        refresh();
    };

    // This already runs a refresh(), so the children and callbacks are set up before it.
    setAccentColour(config.accent);
    chooseBrowserBank();
    startTimer(100);
    refresh();
}

// Ends the callbacks before the members that refresh() reads are destroyed.
PresetBar::~PresetBar() { stopTimer(); }

float PresetBar::logoWidth() const
{
    const auto b = fonts->logo.getBounds();
    // The width at a height of 20 pixels: a path 60 by 40 gives 30. An empty path gives 0 instead
    // of a division by zero.
    return b.getHeight() > 0.0f ? b.getWidth() * 20.0f / b.getHeight() : 0.0f;
}

// With a current preset the browser follows the manager's bank filter. Without one it shows the
// default bank or, if that holds no presets, the user bank, whose index equals the number of
// built-in banks: 3 when there are banks 0 to 2.
void PresetBar::chooseBrowserBank()
{
    const juce::ScopedLock lock(presets->lock);
    if (presets->currentIndex >= 0)
        browser.selectedBank = presets->bankFilter;
    else if (presets->countInBank(defaultBrowserBank) == 0)
        browser.selectedBank = presets->config.bankNames.size();
    else
        browser.selectedBank = defaultBrowserBank;
}

void PresetBar::setAccentColour(juce::Colour colour)
{
    accent = colour;
    presetsButton.accent = colour;
    presetsButton.repaint();
    updatePill.accent = colour;
    updatePill.repaint();
    browser.accent = colour;
    browser.list.accent = colour;
    browser.searchField.setColour(juce::TextEditor::highlightColourId, colour.withAlpha((juce::uint8)0x59));
    browser.list.repaint();
    browser.repaint();
    saveDialog.accent = colour;
    saveDialog.saveButton.accent = colour;
    saveDialog.saveButton.repaint();
    saveDialog.repaint();
    aboutPanel.accent = colour;
    aboutPanel.repaint();
    refresh();
}

// Runs on each timer tick as well as after actions, so the steps look for a difference before they
// repaint or lay out again. The preset's state is copied under the lock, and the components are
// updated after its release.
void PresetBar::refresh()
{
    juce::String category, name, label;
    bool modified = false;
    {
        const juce::ScopedLock lock(presets->lock);
        category = presets->currentCategory;
        name = presets->currentName;
        modified = presets->isModified();
        label = presets->lcdLabel();
    }
    lcd.setContent(category, name, modified, label, accent);

    if (const bool open = browser.isVisible(); presetsButton.active != open)
    {
        presetsButton.active = open;
        presetsButton.repaint();
    }

    // Results are collected even while the panel is hidden. When one has just arrived, the short
    // circuit skips watchStateFile() for this call.
    const bool collected = updateCheck.collectResult();
    if ((collected || updateCheck.watchStateFile()) && aboutPanel.isVisible())
        aboutPanel.repaint();

    const auto& s = updateCheck.state;
    const int build = config.buildNumber;
    bool relayout = false;
    if (updatePill.latestBuild != s.latest || updatePill.currentBuild != build)
    {
        updatePill.latestBuild = s.latest;
        updatePill.currentBuild = build;
        updatePill.repaint();
        relayout = true; // the pill is as wide as its label
    }
    if (const bool show = bar::updatePillShown(s, build); show != updatePill.isVisible())
    {
        updatePill.setVisible(show);
        relayout = true;
    }
    if (relayout)
        resized();
}

// Steps through the presets the browser lists, even while it is closed, and wraps at both ends.
// Lookup and load share one lock, so the indices in the list still fit the entries when the preset
// is loaded.
void PresetBar::stepPreset(int delta)
{
    hidePopups();
    {
        const juce::ScopedLock lock(presets->lock);
        const auto list = browser.filteredList();
        const int n = (int)list.size();
        const int current = presets->currentIndex;
        const auto it = std::find(list.begin(), list.end(), current);
        // -1 stands both for no current preset and for one the list does not hold.
        const int pos = current >= 0 && it != list.end() ? (int)(it - list.begin()) : -1;

        // Outside the browser's list the whole bank of the current preset is stepped through.
        int target = pos < 0 && current >= 0 ? presets->step(delta) : -1;
        // Reached with a position in the list, with no current preset, or when step() gave a
        // negative index.
        if (target < 0)
        {
            if (n == 0)
                return;
            // With n = 5, pos = 0 and delta = -1 the remainder is -1, and (5 - 1) % 5 = 4 is the
            // last row; adding n keeps the index from going negative. From pos = 4, +1 gives 0.
            // Without a position, going back starts at the last row and going forward at the
            // first.
            target = list[(size_t)(pos >= 0 ? (n + (delta + pos) % n) % n : (delta <= 0 ? n - 1 : 0))];
        }
        presets->load(target);
    }
    refresh();
}

// Saves a user preset directly where it can and falls back to the dialog otherwise. For a preset
// from another bank, or with none loaded, nothing is written here and the dialog simply opens.
void PresetBar::saveCurrent()
{
    bool userPreset = false, saved = false;
    juce::String error;
    {
        const juce::ScopedLock lock(presets->lock);
        const int current = presets->currentIndex;
        userPreset = current >= 0 && presets->entries[(size_t)current].bank == presets->config.bankNames.size();
        if (userPreset)
        {
            // Overwrite without asking only the current preset's own file. A name that maps to another
            // existing file opens the dialog with the overwrite question; a failure opens it with the error.
            const auto target = presets->userPresetFile(presets->currentName);
            // The first test keeps an empty File, which stands for an unusable name, from matching
            // an entry that has an empty file path.
            const bool ownFile = target != juce::File() && target == juce::File(presets->entries[(size_t)current].file);
            saved = presets->saveUserPreset(presets->currentName, presets->currentCategory, ownFile, error);
        }
    }
    if (saved)
    {
        refresh();
        return;
    }
    openSaveDialog();
    if (!userPreset)
        return;
    // Failure without an error text means the name belongs to an existing file. commit() repeats
    // the attempt from the dialog, which then asks the overwrite question if it fails the same
    // way.
    if (error.isEmpty())
    {
        saveDialog.commit();
        return;
    }
    // Set after openSaveDialog(), because open() clears the message.
    saveDialog.message = error;
    saveDialog.repaint();
}

void PresetBar::toggleBrowser()
{
    const bool wasVisible = browser.isVisible();
    hidePopups();
    if (wasVisible)
        return;
    // rescan() can change the entries behind the row indices, so rebuild() has to follow it, and
    // scrolling waits for the new rows. The search field takes the focus only once the popup is
    // visible, as a hidden component cannot hold it.
    chooseBrowserBank();
    showPopup(browser);
    {
        const juce::ScopedLock lock(presets->lock);
        presets->rescan(); // files written meanwhile, by another instance too
    }
    browser.rebuild();
    browser.scrollToCurrent();
    browser.searchField.grabKeyboardFocus();
    refresh();
}

void PresetBar::openSaveDialog()
{
    // Shown first because open() ends by grabbing the keyboard focus, which needs a visible
    // dialog.
    showPopup(saveDialog);
    juce::String name, category;
    {
        const juce::ScopedLock lock(presets->lock);
        name = presets->currentName;
        category = presets->currentCategory;
    }
    saveDialog.open(name, category);
}

void PresetBar::showPopup(juce::Component& popup)
{
    // The layer is raised before the popup so that it ends up beneath it; the other way round it
    // would cover the popup and catch its clicks. The false leaves the keyboard focus alone.
    dismiss.setVisible(true);
    dismiss.toFront(false);
    popup.setVisible(true);
    popup.toFront(false);
    if (onPopupBottomChanged)
        onPopupBottomChanged(popup.getBottom());
}

// May be called with nothing open: the owner hears about it only if something was visible. The
// closing refresh() also turns off the highlight of the presets button.
void PresetBar::hidePopups()
{
    bool anyVisible = false;
    for (auto* c : std::initializer_list<juce::Component*>{ &browser, &saveDialog, &aboutPanel, &dismiss })
    {
        anyVisible = anyVisible || c->isVisible();
        c->setVisible(false);
    }
    if (anyVisible && onPopupBottomChanged)
        onPopupBottomChanged(0);
    refresh();
}

juce::String PresetBar::downloadLink() const { return bar::downloadLinkFor(bar::downloadLinkSetting()); }

void PresetBar::resized()
{
    const int o = buttonRowOffset;
    const int w = getWidth();
    presetsButton.setBounds(o + 113, 9, 110, 30);
    prevButton.setBounds(o + 231, 9, 30, 30);
    lcd.setBounds(o + 269, 9, 380, 31);
    nextButton.setBounds(o + 657, 9, 30, 30);
    saveButton.setBounds(o + 712, 9, 83, 30);
    initButton.setBounds(o + 803, 9, 74, 30);
    settingsButton.setBounds(w - 42, 9, 30, 30);
    // A label 100 wide makes a pill of 172. It ends at w - 50, 8 pixels short of the settings
    // button.
    const int p = juce::roundToInt(
        bar::barFont(fonts->archivoSemiBold, 11.0f, 0.06f).getStringWidthFloat(updatePill.label()) + 72.0f);
    updatePill.setBounds(w - 50 - p, 9, p, 30);
}

void PresetBar::paint(juce::Graphics& g)
{
    const auto w = (float)getWidth();
    const auto h = (float)getHeight();
    const int o = buttonRowOffset;

    g.setGradientFill(
        juce::ColourGradient(juce::Colour(0xff19191c), 0.0f, 0.0f, juce::Colour(0xff141416), 0.0f, h, false));
    g.fillRect(getLocalBounds());
    if (w > 0.0f)
    {
        g.setColour(juce::Colour(0x0dffffff));
        g.fillRect(0.0f, 0.0f, w, 1.0f);
        g.setColour(juce::Colours::black);
        g.fillRect(0.0f, h - 1.0f, w, 1.0f);
    }

    // Without a logo the short name goes too.
    if (!fonts->logo.isEmpty())
    {
        // The left margin of 12 and the gap of 8 behind the logo also go into buttonRowOffset in
        // the constructor; change them in both places.
        const float logoW = logoWidth();
        const auto& logo = fonts->logo;
        g.setColour(juce::Colour(0xffdedbd4));
        g.fillPath(logo,
                   logo.getTransformToScaleToFit({ 12.0f, 14.0f, logoW, 20.0f }, true, juce::Justification::centred));
        g.setFont(bar::barFont(fonts->archivoExtraBold, 13.0f, 0.05f));
        g.drawText(config.shortName, juce::Rectangle<float>(logoW + 20.0f, 9.0f, (float)(o + 70), 30.0f),
                   juce::Justification::centredLeft, false);
    }

    g.setColour(juce::Colour(0xff2c2c31));
    // The dividers move with the button row; the second stands between the next button, which ends
    // at o + 687, and the save button at o + 712.
    g.fillRect(o + 98, 9, 1, 30);
    g.fillRect(o + 699, 9, 1, 30);
}
} // namespace quorin
