/*
 * Loads a module, shows its editor for the requested time while messages are dispatched, and
 * prints the editor's size. A missing display counts as bad input; a missing editor, or one no
 * longer showing when the time is up, counts as a failed check.
 */
#include "Commands.h"
#include "Failure.h"
#include "Settings.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <iostream>

// Opens the module's editor in a window and keeps it there, with the message loop running.
int runEditor(const juce::StringArray& words)
{
    const auto args = parseArguments(words, { "--seconds" }, 1, "q5host editor BUNDLE [--seconds S]");
    const double seconds = args.number("--seconds", 3.0);
    // The upper limit also keeps the milliseconds within int: 3600 s becomes 3,600,000.
    if (seconds < 0.0 || seconds > 3600.0)
        throw badInput("--seconds must lie between 0 and 3600");
    if (juce::Desktop::getInstance().getDisplays().displays.isEmpty())
        throw badInput("no display to open the editor on");

    HostedModule module(args.positional[0], 48000.0, 512);
    std::unique_ptr<juce::AudioProcessorEditor> editor(module.plugin().createEditorIfNeeded());
    if (editor == nullptr)
        throw checkFailed("the module has no editor");

    juce::DocumentWindow window(module.plugin().getName(), juce::Colours::black, 0);
    window.setUsingNativeTitleBar(true);
    // The window only borrows the editor. Declaration order destroys window, editor and module in
    // that sequence, on a throw as well.
    window.setContentNonOwned(editor.get(), true);
    window.setVisible(true);
    juce::MessageManager::getInstance()->runDispatchLoopUntil((int)(seconds * 1000.0));
    if (!editor->isShowing())
        throw checkFailed("the editor is not showing");

    std::cout << "editor: " << editor->getWidth() << " x " << editor->getHeight() << ", shown for "
              << formatPlain(seconds) << " s\n";
    window.clearContentComponent();
    return 0;
}
