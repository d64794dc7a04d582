#pragma once

#include <juce_core/juce_core.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <thread>

namespace quorin
{
// What the update state file holds; every running copy of the product shares it.
struct UpdateState
{
    bool check = true;    // the daily check is switched on
    int ignored = 0;      // highest build the user chose to hide
    int latest = 0;       // newest build the service reported
    juce::int64 at = 0;   // last request started, ms since 1970
    juce::int64 okAt = 0; // last valid answer, ms since 1970

    bool operator==(const UpdateState&) const = default;
};

// The number in a build tag "<productId>-build-<digits>"; 0 when the tag carries none.
int parseBuildNumber(const juce::String& tag, const juce::String& productId);

// The maker's folder in the user's application data; no file when the system gives no such folder.
juce::File makerDataFolder();

// The once-a-day question to the maker's update service, whether a newer build exists. One request
// at most per object, on a worker thread of its own; the answer is handed over through `result`
// and taken by the message thread, which owns everything else.
class UpdateCheck
{
public:
    // Milliseconds since 1970; replaceable so that the daily rule can be tested without waiting.
    using Clock = std::function<juce::int64()>;

    // What identifies one version of the state file: another copy's write changes it even within
    // the same second, because every write replaces the file.
    struct FileStamp
    {
        juce::int64 modifiedNs = 0;
        juce::uint64 inode = 0;
        juce::int64 size = -1;

        bool operator==(const FileStamp&) const = default;
    };

    UpdateCheck(juce::String productId, juce::String serviceBase, juce::File stateFile, int currentBuild,
                Clock clock = &juce::Time::currentTimeMillis);
    ~UpdateCheck();

    UpdateCheck(const UpdateCheck&) = delete;
    UpdateCheck& operator=(const UpdateCheck&) = delete;

    static UpdateState readState(const juce::File& file);
    static void writeState(const UpdateState& state, const juce::File& file);

    void startIfDue();
    bool collectResult();
    bool watchStateFile();
    void toggleDailyCheck();
    void ignoreLatest();

    const juce::String productId;
    const juce::String serviceBase;
    const juce::File stateFile;
    const int currentBuild;
    UpdateState state;
    FileStamp stateFileTime;
    std::atomic<int> result{ 0 };

    // A request still open after this long is cancelled by the next `collectResult`.
    static constexpr juce::int64 requestDeadlineMs = 15000;

private:
    void run();
    static FileStamp stampOf(const juce::File& file);

    const Clock clock;
    int tick = 0;
    juce::int64 startedAt = 0;
    std::thread worker;
    std::mutex mutex;
    juce::WebInputStream* current = nullptr;
    bool cancel = false;
};
} // namespace quorin
