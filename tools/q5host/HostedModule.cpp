/*
 * Hosts one VST3 module and translates between its string ids with plain values and the numeric
 * ids with normalised values that a host sees. The constructor loads the module and matches its
 * parameters to the ids found in its saved state. Setting a plain value searches for the matching
 * normalised value on a second instance, applies it to the real one, then reads the state back to
 * confirm it. The waiting functions run the message loop, so they belong on the message thread.
 */
#include "HostedModule.h"

#include "Arguments.h"
#include "Failure.h"

namespace
{
// JUCE's VST3 wrapper numbers a parameter by the hash of its string id, with the sign bit
// cleared by default; compare without that bit so either setting matches.
constexpr juce::uint32 vst3IdMask = 0x7fffffffu;

juce::uint32 vst3IdOf(const juce::AudioProcessorParameter& parameter)
{
    // The id arrives as decimal text and is parsed as 64 bits, so ids with the top bit set survive
    // the cast. A parameter of another type gets 0.
    const auto* hosted = dynamic_cast<const juce::HostedAudioProcessorParameter*>(&parameter);
    return hosted != nullptr ? (juce::uint32)hosted->getParameterID().getLargeIntValue() : 0u;
}

// The module's own state block, which the host keeps base64-encoded under "IComponent".
std::unique_ptr<juce::XmlElement> componentState(juce::AudioPluginInstance& plugin)
{
    // Two layers are unpacked: the host's XML, then the module's XML inside its base64 text.
    // Failure at either layer gives null, which plainValues() turns into an empty map.
    juce::MemoryBlock state;
    plugin.getStateInformation(state);
    const auto head = juce::AudioProcessor::getXmlFromBinary(state.getData(), (int)state.getSize());
    const auto* component = head != nullptr ? head->getChildByName("IComponent") : nullptr;
    if (component == nullptr)
        return nullptr;
    juce::MemoryBlock data;
    if (!data.fromBase64Encoding(component->getAllSubText()))
        return nullptr;
    return juce::AudioProcessor::getXmlFromBinary(data.getData(), (int)data.getSize());
}
} // namespace

HostedModule::HostedModule(const juce::String& path, double rate, int block)
    : bundlePath(path), sampleRate(rate), blockSize(block)
{
    // The format manager takes ownership; the raw pointer is kept only to scan the bundle.
    auto* vst3 = new juce::VST3PluginFormat();
    formats.addFormat(vst3);

    const auto bundle = fileArgument(path);
    if (!bundle.exists())
        throw badInput("no VST3 module at " + path);
    juce::OwnedArray<juce::PluginDescription> found;
    vst3->findAllTypesForFile(found, bundle.getFullPathName());
    if (found.isEmpty())
        throw badInput(path + " holds no VST3 plug-in");

    juce::String error;
    instance = formats.createPluginInstance(*found.getFirst(), rate, block, error);
    if (instance == nullptr)
        throw badInput("cannot create the plug-in in " + path + ": " + error);

    // A hash cannot be turned back into its string, so the string ids from the state are hashed
    // into a lookup table. This needs the instance to exist already.
    std::map<juce::uint32, juce::String> idByNumber;
    for (const auto& entry : plainValues())
        idByNumber[(juce::uint32)entry.first.hashCode() & vst3IdMask] = entry.first;
    for (auto* p : instance->getParameters())
    {
        const auto number = vst3IdOf(*p);
        const auto named = idByNumber.find(number & vst3IdMask);
        parameterList.push_back({ p, named != idByNumber.end() ? named->second : "vst3:" + juce::String(number) });
    }
}

juce::AudioProcessorParameter& HostedModule::parameter(const juce::String& id) const
{
    for (const auto& entry : parameterList)
        if (entry.id == id)
            return *entry.parameter;
    throw badInput("the module has no parameter \"" + id + "\"");
}

std::map<juce::String, double> HostedModule::plainValues()
{
    // Each call saves and parses the whole state, so it always reflects the module's present
    // values, at a cost that repeated callers pay each time.
    std::map<juce::String, double> values;
    if (const auto state = componentState(*instance))
        for (const auto* param : state->getChildWithTagNameIterator("PARAM"))
            if (param->hasAttribute("id"))
                values[param->getStringAttribute("id")] = param->getDoubleAttribute("value");
    return values;
}

double HostedModule::setPlainValue(const juce::String& id, double plainValue)
{
    auto& target = parameter(id);
    const auto conversion = converter().normalisedFor(id, plainValue);
    target.setValueNotifyingHost(conversion.normalised);

    // Read back from the real instance's state, not from the parameter object, so this proves that
    // the module itself took the value. Comparing as floats ignores digits beyond float precision.
    const auto values = plainValues();
    const auto taken = values.find(id);
    if (taken == values.end() || (float)taken->second != (float)conversion.plain)
        throw checkFailed(id + " was set to " + formatPlain(conversion.plain) + " but the module holds "
                          + (taken == values.end() ? juce::String("no value") : formatPlain(taken->second)));
    return conversion.plain;
}

// The module converts plain to normalised itself, and its state shows the plain value of any
// normalised value: search the normalised values (the parameter's steps, or a 2^-24 grid for a
// continuous one) for the plain value, on the scratch instance so the real one is set only once.
HostedModule::Conversion HostedModule::normalisedFor(const juce::String& id, double plainValue)
{
    auto& p = parameter(id);
    // N discrete values have N - 1 intervals: five values sit at 0, 0.25, 0.5, 0.75 and 1. jmax
    // avoids dividing by zero when there is a single value. Every integer up to 2^24 is exact as a
    // float, so the continuous grid loses nothing in the cast.
    const int steps = p.isDiscrete() ? juce::jmax(1, p.getNumSteps() - 1) : (1 << 24);
    const auto plainAt = [&](int step)
    {
        p.setValue((float)step / (float)steps);
        return plainValues()[id];
    };

    const auto wanted = (float)plainValue;
    const double lowest = plainAt(0), highest = plainAt(steps);
    if (wanted < (float)lowest || wanted > (float)highest)
        throw badInput(id + ": " + formatPlain(plainValue) + " is outside its range " + formatPlain(lowest) + " to "
                       + formatPlain(highest));

    // Finds the lowest step whose plain value reaches the wanted one, which relies on plain values
    // not falling as the step rises. The range check above ensures that such a step exists. A
    // continuous parameter takes about 24 rounds, each with a full state save.
    int low = 0, high = steps;
    while (low < high)
    {
        const int middle = low + (high - low) / 2;
        if ((float)plainAt(middle) >= wanted)
            high = middle;
        else
            low = middle + 1;
    }
    int step = low;
    double plain = plainAt(step);
    // The step below may be nearer. With plain values 0, 10 and 20 and 14 wanted, the search stops
    // at 20; 10 is 4 away against 6, so 10 is chosen. A tie such as 15 keeps the upper step.
    if (step > 0)
        if (const double below = plainAt(step - 1); wanted - (float)below < (float)plain - wanted)
            plain = below, --step;
    return { (float)step / (float)steps, plain };
}

HostedModule& HostedModule::converter()
{
    // Built on first use, so commands that set no plain value do not load the module twice.
    // normalisedFor() never calls converter(), so the scratch instance creates no further one.
    if (scratch == nullptr)
        scratch = std::make_unique<HostedModule>(bundlePath, sampleRate, blockSize);
    return *scratch;
}

juce::MemoryBlock HostedModule::saveState()
{
    juce::MemoryBlock state;
    instance->getStateInformation(state);
    return state;
}

void HostedModule::loadState(const juce::MemoryBlock& state)
{
    instance->setStateInformation(state.getData(), (int)state.getSize());
}

void HostedModule::waitUntilSettled()
{
    // The module applies a preset asynchronously on its own message thread, which a loaded machine
    // may hold back for a while: wait for a long quiet spell.
    constexpr int pollMs = 20, quietPolls = 15, maxPolls = 400;
    auto last = saveState();
    // Any change restarts the count, so settling takes 15 equal polls in a row, about 300 ms.
    // After 400 polls, about 8 s, it returns without an error even if the state is still changing.
    for (int quiet = 0, polls = 0; quiet < quietPolls && polls < maxPolls; ++polls)
    {
        juce::MessageManager::getInstance()->runDispatchLoopUntil(pollMs);
        auto now = saveState();
        quiet = now == last ? quiet + 1 : 0;
        last = std::move(now);
    }
}

void prepareModule(juce::AudioPluginInstance& plugin, double sampleRate, int blockSize)
{
    plugin.prepareToPlay(sampleRate, blockSize);
    // Zero latency is read as "not reported yet", so a module that really has none costs the full
    // wait of about one second and then continues normally.
    for (int polls = 0; polls < 100 && plugin.getLatencySamples() == 0; ++polls)
        juce::MessageManager::getInstance()->runDispatchLoopUntil(10);
}

juce::MemoryBlock readStateFile(const juce::File& file)
{
    juce::MemoryBlock state;
    // An empty file is refused like an unreadable one.
    if (!file.existsAsFile() || !file.loadFileAsData(state) || state.isEmpty())
        throw badInput("cannot read a state from " + file.getFullPathName());
    return state;
}

void writeStateFile(const juce::File& file, const juce::MemoryBlock& state)
{
    if (!file.replaceWithData(state.getData(), state.getSize()))
        throw badInput("cannot write " + file.getFullPathName());
}
