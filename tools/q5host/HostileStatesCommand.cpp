#include "Commands.h"
#include "Failure.h"
#include "Settings.h"

#include <chrono>
#include <cmath>
#include <cstring>
#include <iostream>
#include <string>

namespace
{
constexpr juce::uint32 xmlMagic = 0x21324356;
constexpr const char* privateDataMagic = "JUCEPrivateData";

// The module's own block inside the host's state, which JUCE's hosting keeps base64-encoded under
// "IComponent": the processor's XML block, then the VST3 wrapper's private data, its size as a
// 64-bit number and a magic text.
juce::MemoryBlock componentOf(const juce::MemoryBlock& hostState)
{
    const auto head = juce::AudioProcessor::getXmlFromBinary(hostState.getData(), (int)hostState.getSize());
    const auto* component = head != nullptr ? head->getChildByName("IComponent") : nullptr;
    juce::MemoryBlock data;
    if (component == nullptr || !data.fromBase64Encoding(component->getAllSubText()))
        throw checkFailed("the module's state holds no component block");
    return data;
}

juce::MemoryBlock withComponent(const juce::MemoryBlock& hostState, const juce::MemoryBlock& component)
{
    auto head = juce::AudioProcessor::getXmlFromBinary(hostState.getData(), (int)hostState.getSize());
    auto* element = head->getChildByName("IComponent");
    element->deleteAllChildElements();
    element->addTextElement(component.toBase64Encoding());
    juce::MemoryBlock state;
    juce::AudioProcessor::copyXmlToBinary(*head, state);
    return state;
}

size_t processorBlockSize(const juce::MemoryBlock& component)
{
    return 8 + juce::ByteOrder::littleEndianInt(component.begin() + 4) + 1;
}

// A processor block of any text (its header claiming `length` bytes), followed by the wrapper's
// private data of the real state.
juce::MemoryBlock componentWithText(const juce::MemoryBlock& real, const std::string& text, juce::uint32 length)
{
    juce::MemoryOutputStream out;
    out.writeInt((int)xmlMagic);
    out.writeInt((int)length);
    out.write(text.data(), text.size());
    out.writeByte(0);
    const auto start = processorBlockSize(real);
    out.write(real.begin() + start, real.getSize() - start);
    return out.getMemoryBlock();
}

juce::MemoryBlock componentWithText(const juce::MemoryBlock& real, const std::string& text)
{
    return componentWithText(real, text, (juce::uint32)text.size());
}

// The real block with the private data's size set so that the wrapper hands the processor
// `claimed` bytes (the subtraction wraps), and a header that claims nearly as much text.
juce::MemoryBlock componentClaiming(const juce::MemoryBlock& real, juce::uint64 claimed)
{
    auto data = real;
    const auto total = (juce::uint64)data.getSize();
    const auto privateSize = juce::ByteOrder::swapIfBigEndian(total - 31 - claimed);
    std::memcpy(data.begin() + total - std::strlen(privateDataMagic) - 8, &privateSize, 8);
    const auto length = juce::ByteOrder::swapIfBigEndian((juce::uint32)claimed - 1024);
    std::memcpy(data.begin() + 4, &length, 4);
    return data;
}

std::string stateText(const std::string& rootAttributes, const std::string& inside)
{
    return "<PARAMETERS romTail=\"\"" + rootAttributes + "><PARAM id=\"rev_rtIdx\" value=\"99\"/>" + inside
           + "</PARAMETERS>";
}

std::string repeated(const std::string& piece, int count)
{
    std::string s;
    s.reserve(piece.size() * (size_t)count);
    for (int i = 0; i < count; ++i)
        s += piece;
    return s;
}

// One second of noise through the module: finite and bounded.
void expectSound(juce::AudioPluginInstance& plugin, const juce::String& what)
{
    juce::Random random(7);
    juce::AudioBuffer<float> buffer(2, 512);
    juce::MidiBuffer midi;
    for (int b = 0; b < 94; ++b)
    {
        for (int c = 0; c < 2; ++c)
            for (int i = 0; i < 512; ++i)
                buffer.setSample(c, i, random.nextFloat() - 0.5f);
        plugin.processBlock(buffer, midi);
        for (int c = 0; c < 2; ++c)
            for (int i = 0; i < 512; ++i)
                if (!(std::abs(buffer.getSample(c, i)) <= 4.0f))
                    throw checkFailed(what + ": the module put out " + juce::String(buffer.getSample(c, i)));
    }
}
} // namespace

// States a damaged project or a hostile file can hand the module through its host: each is
// refused whole, the values set before stay, the module still makes sound and saves at once.
int runHostileStates(const juce::StringArray& words)
{
    const auto args = parseArguments(words, {}, 1, "q5host hostile-states BUNDLE");
    HostedModule module(args.positional[0], 48000.0, 512);
    auto& plugin = module.plugin();
    module.setPlainValue("rev_rtIdx", 33.0);
    module.waitUntilSettled();
    prepareModule(plugin, 48000.0, 512);

    const auto good = module.saveState();
    const auto real = componentOf(good);
    const auto before = module.plainValues();

    std::string manyAttributes;
    for (int i = 0; i < 100000; ++i)
        manyAttributes += " u" + std::to_string(i) + "=\"1\"";
    const std::pair<const char*, juce::MemoryBlock> cases[] = {
        { "a private-data size that makes the wrapper hand over about 2 GB", componentClaiming(real, 0x7ff00000u) },
        { "28,000 levels of nesting",
          componentWithText(real, stateText({}, repeated("<a>", 28000) + repeated("</a>", 28000))) },
        { "invalid UTF-8", componentWithText(real, stateText(" bad=\"\xc0\x80\"", {})) },
        { "100,000 root attributes", componentWithText(real, stateText(manyAttributes, {})) },
        { "a header that claims more text than the block holds",
          componentWithText(real, stateText({}, {}), 0x00ffffffu) },
    };
    for (const auto& [what, component] : cases)
    {
        module.loadState(withComponent(good, component));
        module.waitUntilSettled();
        if (module.plainValues() != before)
            throw checkFailed(juce::String(what) + ": the state changed the module");
        expectSound(plugin, what);
        const auto start = std::chrono::steady_clock::now();
        module.saveState();
        const auto ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        if (ms > 1000.0)
            throw checkFailed(juce::String(what) + ": the next save took " + juce::String(ms, 0) + " ms");
        std::cout << "refused: " << what << "\n";
    }

    // The same path takes a good state: the control.
    module.loadState(withComponent(good, componentWithText(real, stateText({}, {}))));
    module.waitUntilSettled();
    if (module.plainValues()["rev_rtIdx"] != 99.0)
        throw checkFailed("a good state given the same way was not taken");
    std::cout << "taken: a good state\n";
    return 0;
}
