// The preset bar in a real window, for a driver that clicks and types on it (BarWindowRun.sh).
// It reports on stdout what a person would see change: the browser shown or hidden, the search
// text with the number of rows listed, the preset on the display, and every popup bottom the bar
// reports.
//   q5_bar_window <work folder>
#include "BarHost.h"
#include "BarSettings.h"
#include "PresetManager.h"
#include "XErrors.h"
#include "presetbar/Launcher.h"

#include <iostream>

namespace
{
void say(const juce::String& line) { std::cout << line << std::endl; }

class Watcher : public juce::Timer
{
public:
    explicit Watcher(BarHost& h) : host(h) { startTimer(20); }

    void timerCallback() override
    {
        auto& browser = host.bar.browser;
        if (const bool shown = browser.isVisible(); shown != browserShown)
        {
            browserShown = shown;
            say(juce::String("browser ") + (shown ? "shown" : "hidden")
                + (shown && browser.searchField.hasKeyboardFocus(true) ? " focus search" : ""));
        }
        const auto text = browser.searchField.getText();
        const auto rows = (int)browser.list.rows.size();
        if (text != searchText || rows != rowCount)
        {
            searchText = text;
            rowCount = rows;
            say("search " + text + " rows " + juce::String(rows));
        }
        if (const auto& name = host.bar.lcd.name; name != shownName)
        {
            shownName = name;
            say("display " + name);
        }
        if (juce::Time::getMillisecondCounter() > deadline)
        {
            say("timeout");
            juce::MessageManager::getInstance()->stopDispatchLoop();
        }
    }

private:
    BarHost& host;
    bool browserShown = false;
    juce::String searchText{ "-" };
    juce::String shownName{ "-" };
    int rowCount = -1;
    const juce::uint32 deadline = juce::Time::getMillisecondCounter() + 60000;
};
} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::cerr << "usage: q5_bar_window <work folder>" << std::endl;
        return 2;
    }
    ignoreXErrors();
    juce::ScopedJuceInitialiser_GUI gui;
    const juce::File work{ juce::String(juce::CharPointer_UTF8(argv[1])) };
    // Nothing is ever opened outside: the links and the folder are only reported.
    quorin::bar::launcher() = [](const juce::String& target) { say("launch " + target); };

    static const PresetTables tables;
    auto config = makePresetStoreConfig();
    config.userFolder = work.getChildFile("Presets");
    auto source = makeFactoryPresetSource(tables);
    source.applyBuiltIn = [](int) { return true; }; // no processor here: every built-in preset applies
    PresetManager presets(config, std::move(source));
    presets.select(0);

    BarHost host(testBarConfig(work.getChildFile("QUORIN/zqvq5.upd")), &presets);
    const auto reports = host.bar.onPopupBottomChanged;
    host.bar.onPopupBottomChanged = [&host, reports](int bottom)
    {
        reports(bottom);
        say("popup bottom " + juce::String(bottom));
    };
    host.setTopLeftPosition(0, 0);
    host.setVisible(true);
    host.addToDesktop(0);
    host.toFront(true);

    Watcher watcher(host);
    const auto display = host.bar.lcd.getBounds().getCentre();
    say("ready display " + juce::String(display.x) + " " + juce::String(display.y));
    juce::MessageManager::getInstance()->runDispatchLoop();
    return 0;
}
