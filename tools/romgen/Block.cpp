/*
 * Emits the steps that feed REV2 and mix both reverbs with the direct inputs into the outputs, and
 * fills in the level words that control those steps. The words are assigned by index, so the
 * vector must already hold them.
 */
#include "Block.h"

namespace romgen
{
namespace
{
// These numbers rely on rev2Prologue emitting its three steps first and in this order.
constexpr int mixLeftStep = rev2FirstStep;      // REV1 left x w2
constexpr int mixRightStep = rev2FirstStep + 1; // REV1 right x w3
constexpr int mixInputStep = rev2FirstStep + 2; // in 2 x w1
constexpr int outputMixSteps = 8;
} // namespace

void rev1MixWords(std::vector<WordData>& words)
{
    words[1] = levelData(mixInputStep);
    words[2] = levelData(mixLeftStep);
    words[3] = levelData(mixRightStep);
}

void rev2Prologue(Image& img)
{
    img.setScratch(rev2Scratch);
    img.read(rev1OutLeft, Mem, 0.0, Product, 0, "REV2 in: REV1 left x send 1");
    img.read(rev1OutRight, Mem, 0.0, PlusAcc, 0, "REV2 in: REV1 right x send 2");
    img.idle(InRight, 0.0, PlusAcc, "REV2 in: in 2 x reverb 2");
}

void rev2OutputMix(Image& img, std::vector<WordData>& words)
{
    // The eight steps below must end exactly at rev2StepCount, so adding or removing one means
    // changing outputMixSteps.
    img.padTo(rev2StepCount - outputMixSteps);
    const int r1oLeft = img.read(rev1OutLeft, Mem, 0.0, Product, 0, "out L: REV1 x REV1 out 1");
    img.read(rev2OutLeft, Mem, 1.0, Product, 0, "out L: REV2");
    const int directLeft = img.idle(InLeft, 0.0, PlusAcc, "out L: direct 1");
    // This step closes the left sum and also starts the right one, so neither side can be moved
    // alone.
    const int r1oRight = img.read(rev1OutRight, Mem, 0.0, PlusAcc, 0, "out L: total; REV1 x REV1 out 2");
    img.read(rev2OutRight, Mem, 1.0, Product, ToOutL, "out L; out R: REV2");
    const int directRight = img.idle(InRight, 0.0, PlusAcc, "out R: direct 2");
    img.idle(Mem, 0.0, PlusAcc, "out R: total");
    img.idle(Mem, 0.0, Product, "out R");
    img.at(img.last()).control |= ToOutR;
    words[0] = levelData(directLeft);
    words[1] = levelData(directRight);
    words[2] = levelData(r1oLeft);
    words[3] = levelData(r1oRight);
}
} // namespace romgen
