/*
 * Checks when an update check may ask its service, and how several checks over one state file stay
 * in step. The file is the shared memory: "at" in it decides whether a request is due, and each
 * change is merged into what the file holds at that moment. A test writes a state, sets the clock,
 * makes a check and then counts requests or reads the file again. Where no request is expected,
 * the check is destroyed before counting, so that a worker it had started could not connect later.
 */
#include "UpdateTestSupport.h"

using quorin::UpdateCheck;
using quorin::UpdateState;

namespace
{
class UpdateSchedule : public UpdateCheckFixture
{
};

constexpr juce::int64 day = 86400000;

TEST_F(UpdateSchedule, AsksWhenADayHasPassedOrTheClockWentBack)
{
    struct Case
    {
        const char* name;
        bool check;
        juce::int64 atBeforeNow; // "at" = now - this; no file when 0
        int build;
        bool asks;
    };
    // The interval is inclusive: an "at" 86400000 ms ago is due, one 86399999 ms ago is not. A
    // time in the future is due as well, since otherwise a clock set back would hold up requests
    // until it caught up. The last two rows are long overdue, so only the switch or the missing
    // build number can be what stops them.
    const Case cases[] = {
        { "no file yet", true, 0, 6, true },
        { "one millisecond short of a day", true, day - 1, 6, false },
        { "a day", true, day, 6, true },
        { "an hour ago", true, 3600000, 6, false },
        { "in the future", true, -60000, 6, true },
        { "switched off", false, day * 3, 6, false },
        { "build without a number", true, day * 3, 0, false },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        stateFile.deleteFile();
        // The first row leaves the file missing, so its check must start from the defaults, with
        // checking on.
        if (c.atBeforeNow != 0 || !c.check)
            writeState(c.check, 0, 0, now - c.atBeforeNow);
        // The bytes are compared rather than the parsed state, so even a rewrite with equal values
        // in another form would be noticed.
        const auto before = readBytes(stateFile);
        LoopbackServer server(answer(good()));
        auto check = makeCheck(server.base(), c.build);
        if (c.asks)
        {
            EXPECT_EQ(UpdateCheck::readState(stateFile).at, now);
            EXPECT_TRUE(collect(*check, server));
            EXPECT_EQ(server.requests().size(), 1u);
        }
        else
        {
            EXPECT_EQ(readBytes(stateFile), before) << "nothing stamped";
            check.reset();
            EXPECT_EQ(server.connections(), 0);
        }
    }
}

TEST_F(UpdateSchedule, WithoutAServiceOrAStateFileNothingIsAskedOrStamped)
{
    writeState(true, 0, 0, now - day * 3);
    const auto before = readBytes(stateFile);
    // These bases are empty, only a slash, of another scheme, without a scheme, or carrying a
    // query. Each must be refused before the stamp, because a stamp without a request would use up
    // the day.
    for (const std::string base : { "", "/", "ftp://127.0.0.1:1", "127.0.0.1", "http://127.0.0.1:1/?p=1" })
    {
        auto check = makeCheck(base);
        EXPECT_EQ(readBytes(stateFile), before) << base;
    }
    LoopbackServer server(answer(good()));
    // The service is valid here and only the file is missing. Without a place for the stamp, each
    // start would ask again.
    UpdateCheck withoutFile("zqvq5", server.base(), juce::File(), 6, [this] { return now; });
    EXPECT_FALSE(server.waitUntil([&] { return server.connections() > 0; }, 200));
}

TEST_F(UpdateSchedule, AsksAtMostOnceInItsLife)
{
    // Overdue but switched off: making the check asks nothing, and the first toggle starts the
    // request.
    writeState(false, 0, 0, now - day * 3);
    LoopbackServer server(answer(good()));
    auto check = makeCheck(server.base());
    check->toggleDailyCheck(); // on: due, asks
    EXPECT_TRUE(UpdateCheck::readState(stateFile).check);
    EXPECT_TRUE(collect(*check, server));
    now += day * 2;
    check->toggleDailyCheck(); // off
    EXPECT_FALSE(UpdateCheck::readState(stateFile).check);
    check->toggleDailyCheck(); // on again, a day later: this check has asked already
    // Two days have passed and checking is on, so the file alone would make this due. What holds
    // it back is the check's own memory of having asked.
    check->startIfDue();
    check.reset();
    EXPECT_EQ(server.requests().size(), 1u);
}

TEST_F(UpdateSchedule, SwitchingOnWithinTheDayDoesNotAskAgain)
{
    writeState(true, 0, 0, now - 1000);
    LoopbackServer server(answer(good()));
    auto check = makeCheck(server.base());
    // Off and on again. The stamp is one second old and survives both writes, so switching on
    // finds nothing due.
    check->toggleDailyCheck();
    check->toggleDailyCheck();
    check.reset();
    EXPECT_EQ(server.connections(), 0);
}

TEST_F(UpdateSchedule, SwitchAndHideKeepWhatAnotherCopyWrote)
{
    writeState(true, 0, 7, now - 1000);
    // An empty base keeps requests out of this test, so the file changes only through the calls
    // below. The check has read ignored 0 and latest 7 by now.
    auto check = makeCheck("");
    writeState(true, 9, 7, now - 1000, 5); // another copy hides build 9
    // Only the switch may change: writing back the whole state held in memory would bring ignored
    // back from 9 to 0.
    check->toggleDailyCheck();
    EXPECT_EQ(UpdateCheck::readState(stateFile), (UpdateState{ false, 9, 7, now - 1000, 5 }));

    writeState(false, 2, 12, now - 1000, 5); // and then learns of build 12
    // Hides the latest build the file knows, 12, and not the 7 this check read at its start.
    check->ignoreLatest();
    EXPECT_EQ(UpdateCheck::readState(stateFile), (UpdateState{ false, 12, 12, now - 1000, 5 }));
    EXPECT_EQ(check->state.ignored, 12);

    writeState(false, 20, 12, 0, 0);
    // The file hides 20 and its latest is 12, so the larger number stays. Otherwise builds already
    // hidden would be offered again.
    check->ignoreLatest();
    EXPECT_EQ(UpdateCheck::readState(stateFile).ignored, 20) << "never lowered";
}

TEST_F(UpdateSchedule, TwoCopiesShareOneRequestAndItsAnswer)
{
    LoopbackServer server(answer(good()));
    auto first = makeCheck(server.base());
    auto second = makeCheck(server.base()); // reads the first one's stamp: not due
    EXPECT_EQ(second->state.at, now);
    // The first check now writes build 7 into the file, and the second has yet to notice.
    ASSERT_TRUE(collect(*first, server));
    // As when both writes fall within one second: the file's whole-second time is what it was.
    const auto seenSecond = second->stateFileTime.modifiedNs / 1000000000;
    // Drops the fraction of the modification time, so that a comparison of whole seconds would see
    // no change. The second check must find the new content all the same.
    ASSERT_TRUE(stateFile.setLastModificationTime(juce::Time(seenSecond * 1000)));
    ASSERT_EQ(stateFile.getLastModificationTime().toMilliseconds() / 1000, seenSecond);

    for (int i = 1; i < 10; ++i)
        EXPECT_FALSE(second->watchStateFile()) << "looks only on every tenth call";
    EXPECT_TRUE(second->watchStateFile());
    EXPECT_EQ(second->state.latest, 7);
    // Ten calls include one real look, so this covers both the skipped calls and a look that finds
    // the file unchanged.
    for (int i = 1; i <= 10; ++i)
        EXPECT_FALSE(second->watchStateFile()) << "unchanged file, no re-read";
    first.reset();
    second.reset();
    EXPECT_EQ(server.requests().size(), 1u);
}

TEST_F(UpdateSchedule, ADeletedStateFileReadsAsTheDefaults)
{
    writeState(false, 4, 9, now - 1000);
    auto check = makeCheck("");
    stateFile.deleteFile();
    // Uses up the nine calls that do not look; the tenth finds the file gone. That counts as a
    // change, and the values read earlier are dropped.
    for (int i = 1; i < 10; ++i)
        check->watchStateFile();
    EXPECT_TRUE(check->watchStateFile());
    EXPECT_EQ(check->state, UpdateState{});
}
} // namespace
