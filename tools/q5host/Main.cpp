// q5host: loads a VST3 module through JUCE's VST3 hosting, as a host does, and tests it from the
// command line. Exit codes: 0 success, 1 a check failed, 2 bad input.

#include "Commands.h"
#include "Failure.h"
#include "XlibSetup.h"

#include <juce_events/juce_events.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <iostream>

namespace
{
// One string, joined from adjacent literals, shown both for a call without a command and for an
// unknown one. A new command needs its lines here as well as a branch in run().
constexpr const char* usage =
    "usage:\n"
    "  q5host info BUNDLE [--rate R] [--block N] [--state FILE] [--set id=plainValue ...]\n"
    "  q5host render BUNDLE IN.wav OUT.wav [--rate R] [--block N] [--tail SECONDS]\n"
    "                [--set id=plainValue ...] [--state FILE] [--save-state FILE]\n"
    "  q5host state BUNDLE [--save FILE]\n"
    "  q5host restore-check BUNDLE [--seed N]\n"
    "  q5host hostile-states BUNDLE\n"
    "  q5host state-beside-loads BUNDLE [--rounds N]\n"
    "  q5host editor BUNDLE [--seconds S]\n"
    "  q5host gen sine|impulse|hostile|noise OUT.wav [--rate R] [--seconds S] [--channels C] [--level L]\n"
    "             [--freq F | --freqs F1,F2,...] [--fade S] [--at FRAME] [--colour white|pink] [--seed N]\n"
    "             [--right-level L] [--bursts ON,OFF] [--gap-level G]\n"
    "  q5host compare EXPECTED.wav ACTUAL.wav [--delay N] [--tolerance T]\n"
    "  q5host peak FILE.wav\n"
    "  q5host measure FILE.wav bands|envelope|balance|notch [--reference REF.wav] [--from S] [--to S]\n"
    "                 [--window MS] [--freqs F1,F2,...]\n";

// Matches the command name exactly, including case, and hands the remaining words to its handler,
// whose return value becomes the exit code. An unmatched name throws, so the message and usage
// reach the user through the handler in main.
int run(const juce::String& command, const juce::StringArray& words)
{
    if (command == "info")
        return runInfo(words);
    if (command == "render")
        return runRender(words);
    if (command == "state")
        return runState(words);
    if (command == "restore-check")
        return runRestoreCheck(words);
    if (command == "hostile-states")
        return runHostileStates(words);
    if (command == "state-beside-loads")
        return runStateBesideLoads(words);
    if (command == "editor")
        return runEditor(words);
    if (command == "gen")
        return runGenerate(words);
    if (command == "compare")
        return runCompare(words);
    if (command == "peak")
        return runPeak(words);
    if (command == "measure")
        return runMeasure(words);
    throw badInput("unknown command \"" + command + "\"\n" + usage);
}
} // namespace

int main(int argc, char* argv[])
{
    // Comes before the JUCE initialiser, so that its setup is in place when JUCE starts.
    prepareXlib();
    // Declared outside the try block, so modules and editors that a command holds in local objects
    // are destroyed before JUCE shuts down, also when an exception unwinds run().
    juce::ScopedJuceInitialiser_GUI juceRuntime;

    juce::StringArray words;
    // Starts after the program name and the command: "q5host peak a.wav" gives the single word
    // "a.wav".
    for (int i = 2; i < argc; ++i)
        words.add(juce::String::fromUTF8(argv[i]));
    if (argc < 2)
    {
        std::cerr << usage;
        return 2;
    }
    try
    {
        return run(juce::String::fromUTF8(argv[1]), words);
    }
    catch (const Failure& failure)
    {
        // Goes to the error stream, so a script reading the figures from standard output does not
        // get the message mixed in.
        std::cerr << "q5host: " << failure.what() << "\n";
        return failure.exitCode;
    }
}
