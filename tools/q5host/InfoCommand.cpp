/*
 * Loads one module, applies the requested state and settings, and prints what a host can learn
 * from it. The order of the phases matters: the tail is asked first, then the settings go in, then
 * name, programs and layouts are read, and latency and tail follow once the module is prepared.
 * The parameter table comes last, after the resources are released again.
 */
#include "Commands.h"
#include "ModuleInterfaces.h"
#include "Settings.h"

#include <iostream>

namespace
{
juce::String layoutText(const juce::AudioProcessor::BusesLayout& layout)
{
    // Describes the main bus of each direction only, so further buses such as a sidechain do not
    // show.
    return layout.getMainInputChannelSet().getDescription() + " -> "
           + layout.getMainOutputChannelSet().getDescription();
}
} // namespace

// Tail before activation, name, programs, bus layouts, latency and tail after preparing at the
// host rate, then one line per
// parameter: index, id, name, default value text and current plain value, tab-separated.
int runInfo(const juce::StringArray& words)
{
    const auto args =
        parseArguments(words, { "--rate", "--block", "--state", "--set" }, 1,
                       "q5host info BUNDLE [--rate R] [--block N] [--state FILE] [--set id=plainValue ...]");
    const double rate = hostRate(args, 48000.0);
    const int block = hostBlockSize(args);
    HostedModule module(args.positional[0], rate, block);
    auto& plugin = module.plugin();
    // Has to stay ahead of prepareModule, or the tail would no longer be the one reported before
    // activation.
    std::cout << "tail before activation: " << formatPlain(tailBeforeActivation(plugin, rate, block)) << " s\n";
    applySettings(module, args);

    std::cout << "name: " << plugin.getName() << "\n";
    const auto programs = programListNames(plugin);
    std::cout << "programs: " << programs.size() << "\n";
    for (const auto& program : programs)
        std::cout << "program " << program << "\n";
    std::cout << "layout: " << layoutText(plugin.getBusesLayout()) << "\n";
    const auto mono = juce::AudioChannelSet::mono(), stereo = juce::AudioChannelSet::stereo();
    // Each pair is only asked about through checkBusesLayoutSupported; the layout in use stays as
    // it is.
    for (const auto& [in, out] : { std::pair{ mono, mono }, { stereo, stereo }, { mono, stereo }, { stereo, mono } })
    {
        juce::AudioProcessor::BusesLayout layout;
        layout.inputBuses.add(in);
        layout.outputBuses.add(out);
        std::cout << "supports " << layoutText(layout) << ": "
                  << (plugin.checkBusesLayoutSupported(layout) ? "yes" : "no") << "\n";
    }

    prepareModule(plugin, rate, block);
    std::cout << "latency: " << plugin.getLatencySamples() << " samples at " << formatPlain(rate) << " Hz\n";
    std::cout << "tail: " << formatPlain(plugin.getTailLengthSeconds()) << " s\n";
    plugin.releaseResources();

    const auto plain = module.plainValues();
    const auto& parameters = module.parameters();
    std::cout << "parameters: " << parameters.size() << "\n";
    for (size_t i = 0; i < parameters.size(); ++i)
    {
        const auto& [parameter, id] = parameters[i];
        // A parameter whose id is missing from the plain values still gets its line, with "?" as
        // the current value.
        const auto current = plain.find(id);
        std::cout << i << "\t" << id << "\t" << parameter->getName(128) << "\t"
                  << parameter->getText(parameter->getDefaultValue(), 128) << "\t"
                  << (current != plain.end() ? formatPlain(current->second) : juce::String("?")) << "\n";
    }
    return 0;
}
