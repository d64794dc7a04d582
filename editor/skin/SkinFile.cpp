/*
 * Loads an image file only after checking its kind, its byte count and the picture size its header
 * declares. loadSkinFile reads the file into memory once, and declaredImageSize tries the PNG, GIF
 * and JPEG readers on those bytes. The same bytes then go to the decoder, so a change on disk
 * after the read cannot slip past the checks.
 */
#include "editor/skin/SkinFile.h"

#include <algorithm>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace q5ui
{
namespace
{
int bigEndian16(const unsigned char* p) { return (p[0] << 8) | p[1]; }
int littleEndian16(const unsigned char* p) { return p[0] | (p[1] << 8); }

juce::Point<int> pngSize(const unsigned char* p, std::size_t size)
{
    static const unsigned char signature[] = { 0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a };
    // Width and height end at byte 24: 8 of signature, 4 of chunk length, 4 of chunk type, then 4
    // each. Checking the size first makes the reads below stay in bounds.
    if (size < 24 || std::memcmp(p, signature, sizeof(signature)) != 0 || std::memcmp(p + 12, "IHDR", 4) != 0)
        return {};
    // Widths are 31-bit; anything with the top bits set is far above any limit anyway.
    const auto word = [p](std::size_t at)
    { return (p[at] & 0x80) != 0 ? 0x7fffffff : (p[at] << 24) | (p[at + 1] << 16) | (p[at + 2] << 8) | p[at + 3]; };
    return { word(16), word(20) };
}

// The decoder sizes its picture by the first image descriptor, not the logical screen, so both
// count: the larger of the two per side.
juce::Point<int> gifSize(const unsigned char* p, std::size_t size)
{
    if (size < 13 || (std::memcmp(p, "GIF87a", 6) != 0 && std::memcmp(p, "GIF89a", 6) != 0))
        return {};
    juce::Point<int> screen{ littleEndian16(p + 6), littleEndian16(p + 8) };
    std::size_t at = 13;
    // A global colour table follows the header when the top bit is set, with three bytes per
    // entry. Low bits of 7 give 3 << 8 = 768 bytes, that is 256 entries.
    if ((p[10] & 0x80) != 0)
        at += 3u << (1 + (p[10] & 7));
    while (at < size)
    {
        if (p[at] == ';')
            break;
        if (p[at] == '!') // extension: label, then sub-blocks up to an empty one
        {
            at += 2;
            // Each sub-block is a length byte followed by that many bytes, so the step is one more
            // than the length. The increment after the loop passes the closing zero.
            while (at < size && p[at] != 0)
                at += 1u + p[at];
            ++at;
            continue;
        }
        if (p[at] == ',')
        {
            if (at + 9 > size)
                break;
            return { std::max(screen.x, littleEndian16(p + at + 5)), std::max(screen.y, littleEndian16(p + at + 7)) };
        }
        ++at;
    }
    return screen;
}

juce::Point<int> jpegSize(const unsigned char* p, std::size_t size)
{
    if (size < 4 || p[0] != 0xff || p[1] != 0xd8)
        return {};
    std::size_t at = 2;
    while (at + 4 <= size)
    {
        if (p[at] != 0xff)
            return {};
        const int marker = p[at + 1];
        // JPEG allows extra 0xff bytes before a marker. Moving by one lets the next 0xff count as
        // the marker's start.
        if (marker == 0xff) // fill byte
        {
            ++at;
            continue;
        }
        // These markers stand alone, with no length field to read or skip.
        if (marker == 0xd8 || marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7))
        {
            at += 2;
            continue;
        }
        const auto length = (std::size_t)bigEndian16(p + at + 2);
        // Frame headers use 0xc0 to 0xcf except three codes in that range: 0xc4 holds Huffman
        // tables, 0xc8 is reserved and 0xcc holds arithmetic coding settings.
        const bool frame = marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (frame)
        {
            if (at + 9 > size)
                return {};
            // A frame header stores the height before the width, so the two are swapped here to
            // give x, y.
            return { bigEndian16(p + at + 7), bigEndian16(p + at + 5) };
        }
        // At the end marker or the start of scan data no frame header has been seen, so the size
        // is unknown. The length counts its own two bytes, which makes anything below 2 invalid.
        if (marker == 0xd9 || marker == 0xda || length < 2)
            return {};
        at += 2 + length;
    }
    return {};
}
}

juce::Point<int> declaredImageSize(const void* data, std::size_t size)
{
    const auto* p = static_cast<const unsigned char*>(data);
    for (auto reader : { pngSize, gifSize, jpegSize })
    {
        // Each reader tests size before it touches the data, so an empty block, as left by a file
        // that was refused, gives {0, 0}.
        const auto found = reader(p, size);
        if (found.x > 0 && found.y > 0)
            return found;
    }
    return {};
}

juce::Image loadSkinFile(const juce::File& file)
{
    if (file == juce::File())
        return {};
    // Opened without blocking and checked on the open descriptor, so a FIFO or a file swapped
    // after a look at its name cannot stall the editor.
    const int fd = ::open(file.getFullPathName().toRawUTF8(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return {};
    juce::MemoryBlock bytes;
    struct stat info
    {
    };
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0
        && (std::size_t)info.st_size <= maxSkinFileBytes)
    {
        bytes.setSize((std::size_t)info.st_size);
        std::size_t got = 0;
        while (got < bytes.getSize())
        {
            // One read may return fewer bytes than asked for, hence the loop. It never asks for
            // more than the size checked above, so a file that grows meanwhile stays within the
            // limit; one that shrinks is cut to what arrived.
            const auto n = ::read(fd, static_cast<char*>(bytes.getData()) + got, bytes.getSize() - got);
            if (n <= 0)
                break;
            got += (std::size_t)n;
        }
        bytes.setSize(got);
    }
    ::close(fd);

    const auto declared = declaredImageSize(bytes.getData(), bytes.getSize());
    if (declared.x <= 0 || declared.y <= 0 || declared.x > maxSkinImageSide || declared.y > maxSkinImageSide)
        return {};
    return juce::ImageFileFormat::loadFrom(bytes.getData(), bytes.getSize());
}
}
