#include "presetbar/UpdateCheck.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include <sys/stat.h>

namespace quorin
{
namespace
{
constexpr juce::int64 dayMs = 86400000;
constexpr int connectionTimeoutMs = 5000;
constexpr int redirectsFollowed = 2;
constexpr int replyCharacters = 4096;
// The largest UTF-8 size of the characters that are parsed, so memory stays bounded however long
// the reply is.
constexpr int replyBytes = 4 * replyCharacters;
constexpr juce::int64 stateFileLimit = 64 * 1024;
constexpr int watchEvery = 10;

// A JSON number (or text) as a whole number within [lo, hi]. juce::var narrows large integers by
// truncating bits (4294967303 would read as 7) and casts doubles without a range check, so the
// range is checked before any narrowing. Texts read as var reads them, but only with digits few
// enough to fit.
std::optional<juce::int64> wholeNumber(const juce::var& value, juce::int64 lo, juce::int64 hi)
{
    juce::int64 n = 0;
    if (value.isInt() || value.isInt64() || value.isBool())
    {
        n = (juce::int64)value;
    }
    else if (value.isDouble())
    {
        const double d = value;
        if (!std::isfinite(d) || d <= (double)lo - 1.0 || d >= (double)hi + 1.0)
            return std::nullopt;
        n = (juce::int64)d;
    }
    else if (value.isString())
    {
        const auto text = value.toString();
        auto p = text.getCharPointer().findEndOfWhitespace();
        if (*p == '-')
            ++p;
        int digits = 0;
        while (p.isDigit())
        {
            ++p;
            ++digits;
        }
        if (digits > 18)
            return std::nullopt;
        n = text.getLargeIntValue();
    }
    else
    {
        n = (juce::int64)value; // arrays, objects and nothing read as 0, as var has them
    }
    if (n < lo || n > hi)
        return std::nullopt;
    return n;
}

int wholeIntOrZero(const juce::var& value)
{
    return (int)wholeNumber(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()).value_or(0);
}

juce::int64 wholeInt64OrZero(const juce::var& value)
{
    return wholeNumber(value, std::numeric_limits<juce::int64>::min(), std::numeric_limits<juce::int64>::max())
        .value_or(0);
}

// Reads at most limit bytes of the stream; more would mean the text is not what we expect.
juce::MemoryBlock readAtMost(juce::InputStream& in, int limit)
{
    juce::MemoryBlock data((size_t)limit);
    int total = 0;
    while (total < limit)
    {
        const int n = in.read(static_cast<char*>(data.getData()) + total, limit - total);
        if (n <= 0)
            break;
        total += n;
    }
    data.setSize((size_t)total);
    return data;
}

// The service base ready for the request path, or empty when no request can be made with it.
juce::String requestBase(juce::String base)
{
    while (base.endsWithChar('/'))
        base = base.dropLastCharacters(1);
    const bool web = base.startsWithIgnoreCase("http://") || base.startsWithIgnoreCase("https://");
    if (!web || base.containsAnyOf("?#"))
        return {};
    return base;
}
} // namespace

int parseBuildNumber(const juce::String& tag, const juce::String& productId)
{
    const auto prefix = productId + "-build-";
    if (!tag.startsWith(prefix))
        return 0;
    const auto digits = tag.fromFirstOccurrenceOf(prefix, false, false);
    if (digits.isEmpty() || !digits.containsOnly("0123456789"))
        return 0;
    // A number too long for an int is no build number either.
    return (int)wholeNumber(digits, 0, std::numeric_limits<int>::max()).value_or(0);
}

juce::File makerDataFolder()
{
    const auto base = juce::File::getSpecialLocation(juce::File::userApplicationDataDirectory);
    if (base == juce::File())
        return {};
    return base.getChildFile("QUORIN");
}

UpdateCheck::UpdateCheck(juce::String productId_, juce::String serviceBase_, juce::File stateFile_, int currentBuild_,
                         Clock clock_)
    : productId(std::move(productId_)), serviceBase(std::move(serviceBase_)), stateFile(std::move(stateFile_)),
      currentBuild(currentBuild_), clock(std::move(clock_))
{
    state = readState(stateFile);
    stateFileTime = stampOf(stateFile);
    startIfDue();
}

UpdateCheck::~UpdateCheck()
{
    {
        const std::lock_guard lock(mutex);
        cancel = true;
        if (current != nullptr)
            current->cancel();
    }
    if (worker.joinable())
        worker.join();
}

UpdateState UpdateCheck::readState(const juce::File& file)
{
    UpdateState s;
    if (file == juce::File())
        return s;
    juce::FileInputStream in(file);
    if (!in.openedOk())
        return s;
    // A state file is under a hundred bytes; a large one is not ours, and reads as the defaults.
    const auto data = readAtMost(in, (int)stateFileLimit + 1);
    if ((juce::int64)data.getSize() > stateFileLimit)
        return s;
    const auto parsed = juce::JSON::parse(juce::String::createStringFromData(data.getData(), (int)data.getSize()));
    const auto* object = parsed.getDynamicObject();
    if (object == nullptr)
        return s;
    s.check = object->hasProperty("check") ? (bool)object->getProperty("check") : true;
    s.ignored = wholeIntOrZero(object->getProperty("ignored"));
    s.latest = wholeIntOrZero(object->getProperty("latest"));
    s.at = wholeInt64OrZero(object->getProperty("at"));
    s.okAt = wholeInt64OrZero(object->getProperty("okAt"));
    return s;
}

void UpdateCheck::writeState(const UpdateState& state, const juce::File& file)
{
    if (file == juce::File())
        return;
    auto object = std::make_unique<juce::DynamicObject>();
    object->setProperty("check", state.check);
    object->setProperty("ignored", state.ignored);
    object->setProperty("latest", state.latest);
    object->setProperty("at", state.at);
    object->setProperty("okAt", state.okAt);
    const auto text = juce::JSON::toString(juce::var(object.release()), true, 15);
    (void)file.getParentDirectory().createDirectory();
    (void)file.replaceWithText(text, false, false, "\r\n");
}

void UpdateCheck::startIfDue()
{
    const auto now = clock();
    if (!state.check || currentBuild <= 0 || worker.joinable())
        return;
    // Without a service or a place to stamp the attempt, asking would only stop every other copy
    // from asking today.
    if (stateFile == juce::File() || requestBase(serviceBase).isEmpty())
        return;
    const bool due = state.at <= 0 || now < state.at || now - state.at > dayMs - 1;
    if (!due)
        return;
    state.at = now;
    writeState(state, stateFile);
    startedAt = now;
    worker = std::thread([this] { run(); });
}

void UpdateCheck::run()
{
    const juce::URL url(requestBase(serviceBase) + "/api/latest?p=" + productId);
    auto stream = std::make_unique<juce::WebInputStream>(url, false);
    stream->withConnectionTimeout(connectionTimeoutMs);
    stream->withNumRedirectsToFollow(redirectsFollowed);
    {
        const std::lock_guard lock(mutex);
        if (cancel)
            return;
        current = stream.get();
    }
    int build = 0;
    if (stream->connect(nullptr) && stream->getStatusCode() == 200)
    {
        const auto body = readAtMost(*stream, replyBytes);
        const auto text =
            juce::String::createStringFromData(body.getData(), (int)body.getSize()).substring(0, replyCharacters);
        const auto reply = juce::JSON::parse(text);
        const auto* object = reply.getDynamicObject();
        if (object != nullptr && object->getProperty("prod").toString() == productId)
            build = (int)wholeNumber(object->getProperty("build"), 1, 99999).value_or(0);
    }
    bool cancelled = false;
    {
        const std::lock_guard lock(mutex);
        current = nullptr;
        cancelled = cancel;
    }
    if (!cancelled && build >= 1 && build <= 99999)
        result.exchange(build);
}

bool UpdateCheck::collectResult()
{
    const auto now = clock();
    {
        const std::lock_guard lock(mutex);
        if (current != nullptr && now - startedAt > requestDeadlineMs)
            current->cancel();
    }
    const int r = result.exchange(0);
    if (r <= 0)
        return false;
    auto s = readState(stateFile);
    s.latest = r;
    s.okAt = now;
    state = s;
    writeState(s, stateFile);
    return true;
}

bool UpdateCheck::watchStateFile()
{
    if (++tick % watchEvery != 0)
        return false;
    const auto stamp = stampOf(stateFile);
    if (stamp == stateFileTime)
        return false;
    stateFileTime = stamp;
    state = readState(stateFile);
    return true;
}

void UpdateCheck::toggleDailyCheck()
{
    const bool wasOn = state.check;
    state = readState(stateFile);
    state.check = !wasOn;
    writeState(state, stateFile);
    if (!wasOn)
        startIfDue();
}

void UpdateCheck::ignoreLatest()
{
    state = readState(stateFile);
    state.ignored = std::max(state.ignored, state.latest);
    writeState(state, stateFile);
}

UpdateCheck::FileStamp UpdateCheck::stampOf(const juce::File& file)
{
    struct stat info
    {
    };
    if (file == juce::File() || ::stat(file.getFullPathName().toRawUTF8(), &info) != 0)
        return {};
    return { (juce::int64)info.st_mtim.tv_sec * 1000000000 + (juce::int64)info.st_mtim.tv_nsec,
             (juce::uint64)info.st_ino, (juce::int64)info.st_size };
}
} // namespace quorin
