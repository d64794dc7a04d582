// skinrender: writes the eight embedded skin images and the full logo bitmap into a folder
// (resources/), drawn by the product's own painters.
//   skinrender <folder>
#include "SkinArtwork.h"

#include "editor/skin/SkinRegistry.h"

#include <iostream>

namespace
{
bool writePng(const juce::Image& image, const juce::File& file)
{
    file.deleteFile();
    juce::FileOutputStream out(file);
    return out.openedOk() && juce::PNGImageFormat().writeImageToStream(image, out);
}
}

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::cerr << "usage: skinrender <folder>\n";
        return 2;
    }
    juce::ScopedJuceInitialiser_GUI juce;
    const juce::File folder =
        juce::File::getCurrentWorkingDirectory().getChildFile(juce::String(juce::CharPointer_UTF8(argv[1])));
    if (!folder.isDirectory())
    {
        std::cerr << "not a folder: " << argv[1] << "\n";
        return 1;
    }
    bool ok = true;
    for (int slot = 0; slot < q5ui::skinSlotCount; ++slot)
        ok = writePng(renderSkinSlot(slot), folder.getChildFile(q5ui::skinSlots[(size_t)slot].fileName)) && ok;
    ok = writePng(renderFullLogo(), folder.getChildFile("logo-quorin-full-1000.png")) && ok;
    if (!ok)
        std::cerr << "could not write every image into " << folder.getFullPathName() << "\n";
    return ok ? 0 : 1;
}
