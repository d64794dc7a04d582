/*
 * Moves whole WAV files between disk and an in-memory Audio, turning every failure into badInput
 * with the file's path.
 */
#include "WavFiles.h"

#include "Failure.h"

#include <juce_audio_formats/juce_audio_formats.h>

Audio readWav(const juce::File& file)
{
    if (!file.existsAsFile())
        throw badInput("no such file: " + file.getFullPathName());
    auto stream = file.createInputStream();
    if (stream == nullptr)
        throw badInput("cannot open " + file.getFullPathName());
    juce::WavAudioFormat wav;
    // The format takes over the stream here, and true makes it delete the stream even when it
    // cannot make a reader.
    std::unique_ptr<juce::AudioFormatReader> reader(wav.createReaderFor(stream.release(), true));
    // The buffer counts frames in an int, so a longer file is refused before the cast below.
    if (reader == nullptr || reader->numChannels == 0 || reader->lengthInSamples > std::numeric_limits<int>::max())
        throw badInput("not a readable WAV file: " + file.getFullPathName());

    Audio audio;
    audio.sampleRate = reader->sampleRate;
    audio.samples.setSize((int)reader->numChannels, (int)reader->lengthInSamples);
    if (!reader->read(&audio.samples, 0, audio.samples.getNumSamples(), 0, true, true))
        throw badInput("cannot read the samples of " + file.getFullPathName());
    return audio;
}

void writeWav(const juce::File& file, const Audio& audio)
{
    // An output stream on an existing file would append to it, so the old file goes first.
    file.deleteFile();
    auto stream = file.createOutputStream();
    if (stream == nullptr)
        throw badInput("cannot write " + file.getFullPathName());
    juce::WavAudioFormat wav;
    std::unique_ptr<juce::AudioFormatWriter> writer(
        wav.createWriterFor(stream.get(), audio.sampleRate, (unsigned)audio.samples.getNumChannels(), 32, {}, 0));
    if (writer == nullptr)
        throw badInput("cannot write a WAV file at " + juce::String(audio.sampleRate)
                       + " Hz: " + file.getFullPathName());
    // The writer owns the stream only once it has been created. Releasing earlier would leak the
    // stream on failure; not releasing would delete it twice.
    stream.release();
    if (!writer->writeFromAudioSampleBuffer(audio.samples, 0, audio.samples.getNumSamples()))
        throw badInput("cannot write the samples to " + file.getFullPathName());
}
