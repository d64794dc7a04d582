/*
 * Reads and lists files through POSIX calls, letting only regular files through. The reader checks
 * the descriptor it already opened, so the check and the read concern the same file.
 */
#include "RegularFiles.h"

#include "XmlTextCheck.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

FileContent readRegularFile(const juce::File& file, size_t maxBytes)
{
    FileContent content;
    // Non-blocking, so that opening a FIFO returns at once; fstat then turns it away.
    const int fd = ::open(file.getFullPathName().toRawUTF8(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
    {
        // ENOTDIR means a parent in the path is not a folder, so the file cannot exist either.
        content.result =
            errno == ENOENT || errno == ENOTDIR ? FileContent::Result::missing : FileContent::Result::refused;
        return content;
    }
    // Refused stands until the read loop reaches a proper end of file, so the failure paths below
    // need not set it.
    content.result = FileContent::Result::refused;
    struct stat info
    {
    };
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && (unsigned long long)info.st_size <= maxBytes)
    {
        // Read one byte past the limit, for a file that grew since fstat.
        content.data.setSize(maxBytes + 1);
        size_t total = 0;
        for (;;)
        {
            // With maxBytes 10, a file of 10 bytes still has one byte asked for; a return of 0
            // then proves the end, while an 11th byte refuses the file.
            const auto n = ::read(fd, static_cast<char*>(content.data.getData()) + total, maxBytes + 1 - total);
            // A signal interrupted the call before any data arrived, so it is simply repeated.
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
            {
                if (n == 0 && total <= maxBytes)
                    content.result = FileContent::Result::read;
                break;
            }
            total += (size_t)n;
            if (total > maxBytes)
                break;
        }
        // Drops the spare byte after success and partial data after a failure.
        content.data.setSize(content.result == FileContent::Result::read ? total : 0);
    }
    ::close(fd);
    return content;
}

std::vector<juce::File> listRegularFiles(const juce::File& folder, const juce::String& extension)
{
    std::vector<juce::File> files;
    const auto folderPath = folder.getFullPathName();
    DIR* dir = ::opendir(folderPath.toRawUTF8());
    if (dir == nullptr)
        return files;
    const std::string_view wanted(extension.toRawUTF8());
    while (const auto* entry = ::readdir(dir))
    {
        const std::string_view name(entry->d_name);
        if (!name.ends_with(wanted) || !isValidUtf8(name.data(), name.size()))
            continue;
        struct stat info
        {
        };
        // Flag 0 follows links: a link to a regular file passes, a dangling one fails.
        if (::fstatat(::dirfd(dir), entry->d_name, &info, 0) != 0 || !S_ISREG(info.st_mode))
            continue;
        // Joined by hand: File::getChildFile would read a leading "~" or "../" in the name.
        files.emplace_back(folderPath + "/" + juce::String::fromUTF8(name.data(), (int)name.size()));
    }
    ::closedir(dir);
    return files;
}
