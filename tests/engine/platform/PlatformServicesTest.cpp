/*
 * Tests the small platform services: date text, web links, haptic pulses, random ranges and log
 * capture. The link opener and the haptic device are settings shared by the whole process, so the
 * tests that replace them put a neutral value back. The link tests come in two steps: the first
 * covers which URLs are accepted, the second what a launched program receives.
 */
#include "support/EngineTest.h"

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/platform/DateTime.h"
#include "engine/platform/File.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/Links.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"

using namespace engine;
using testing_support::EngineTest;

TEST(DateTimeTest, EnglishDateAndTwelveHourClock) {
    struct Row {
        DateTime at;
        const char* date;
        const char* time;
    };
    // Midnight and noon are the cases that a plain hour modulo 12 would show as 00; both must read
    // 12, with AM and PM telling them apart.
    const Row rows[] = {
        {{2026, 3, 3, 14, 5, 0}, "03-Mar-26", "02:05 PM"},
        {{2025, 12, 31, 0, 0, 0}, "31-Dec-25", "12:00 AM"},
        {{2000, 1, 9, 12, 30, 0}, "09-Jan-00", "12:30 PM"},
        {{2009, 7, 15, 11, 59, 0}, "15-Jul-09", "11:59 AM"},
        {{2031, 5, 20, 23, 1, 0}, "20-May-31", "11:01 PM"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(row.at.DateText(), row.date);
        EXPECT_EQ(row.at.TimeText(), row.time);
    }
    DateTime now = DateTime::Now();
    EXPECT_GE(now.year, 2024);
    // The current date varies, but its length does not: dd-Mon-yy is 2+1+3+1+2 = 9 characters.
    EXPECT_EQ(now.DateText().size(), 9u);
}

TEST_F(EngineTest, OnlyWebLinksAreOpened) {
    // The scheme must be http or https at the very start, a host must follow it, and spaces or
    // line breaks are refused anywhere.
    const char* refused[] = {"", "javascript:alert(1)", "file:///etc/passwd", "ftp://example.com", "http://",
                             "https:///path", "mailto:a@b.c", "http://exa mple.com", "http://x.com/\nrm", "-http://x.com",
                             "xdg-open http://x.com"};
    for (const char* url : refused) {
        // Cleared for each URL, so that the warning of an earlier row cannot satisfy this one.
        log.Clear();
        EXPECT_FALSE(Links::Open(url)) << url;
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "Refused to open the link")) << url;
    }
    EXPECT_TRUE(Links::opened().empty()) << "nothing refused may run";
    // Shell characters are accepted in a URL, and the scheme is matched without regard to case.
    EXPECT_TRUE(Links::Open("https://play.example.com/store?id=1&x=$(id);`ls`"));
    EXPECT_TRUE(Links::Open("HTTP://Example.com"));
    EXPECT_EQ(Links::opened().size(), 2u);
}

TEST_F(EngineTest, LinkOpenerGetsTheUrlAsOneArgumentWithoutAShell) {
    // A stand-in opener that writes how many arguments it got and the first one.
    std::string out = dataDir + "/args.txt";
    std::string opener = dataDir + "/opener";
    // The script writes to a .part file and renames it, so the polling loop below can never find a
    // half-written result.
    std::ofstream(opener) << "#!/bin/sh\nprintf '%s\\n%s' \"$#\" \"$1\" > '" << out << ".part' && mv '" << out << ".part' '"
                          << out << "'\n";
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    Links::SetOpener(opener);
    Links::SetLaunchEnabled(true);
    const std::string url = "https://example.com/a b?q=$(touch " + dataDir + "/pwned);x";
    EXPECT_FALSE(Links::Open(url)) << "a space is refused";
    // The %20 keeps the URL free of spaces, so it passes the check. The dollar sign, semicolon,
    // backquotes, ampersand and quotes mean something to a shell and must arrive unchanged.
    const std::string tricky = "https://example.com/?q=$(touch%20" + dataDir + "/pwned);x=`id`&y='\"";
    EXPECT_TRUE(Links::Open(tricky));
    // The opener runs as a separate process, so wait for its file, for about two seconds at most
    // (200 times 10 ms).
    for (int i = 0; i < 200 && !File::Exists(out); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // Restored before the ASSERT below, which would leave the test early and keep launching
    // switched on.
    Links::SetLaunchEnabled(false);
    Links::SetOpener("xdg-open");
    std::string got;
    ASSERT_TRUE(File::ReadAllText(out, got)) << "the opener never ran";
    EXPECT_EQ(got, "1\n" + tricky);
    EXPECT_FALSE(File::Exists(dataDir + "/pwned"));
}

TEST_F(EngineTest, HapticPulsesAreCountedAndReachTheDevice) {
    int device = 0;
    Haptics::SetDevice([&] { ++device; });
    Haptics::LightImpact();
    Haptics::LightImpact();
    // The device callback refers to a local counter, so it must be removed before the test
    // returns. Pulses are still counted without a device: three counted, two delivered.
    Haptics::SetDevice(nullptr);
    Haptics::LightImpact();
    EXPECT_EQ(Haptics::pulseCount(), 3);
    EXPECT_EQ(device, 2);
}

TEST(RandomTest, RangesKeepTheirBoundsAndSeedsRepeat) {
    Random::InitState(42);
    int counts[3] = {};
    for (int i = 0; i < 30000; ++i) {
        int r = Random::Range(0, 3);
        ASSERT_GE(r, 0);
        ASSERT_LT(r, 3) << "integers leave out the upper bound";
        ++counts[r];
        float f = Random::Range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
    }
    // With 30000 draws over three values the standard deviation is about 82, so 400 is a wide
    // margin.
    for (int c : counts) EXPECT_NEAR(c, 10000, 400);
    EXPECT_EQ(Random::Range(5, 5), 5);
    // An empty or reversed range gives the lower bound.
    EXPECT_EQ(Random::Range(5, 2), 5);
    EXPECT_EQ(Random::Range(2.5f, 2.5f), 2.5f);
    // This span is 4294967295, too wide for a signed 32-bit difference.
    int big = Random::Range(INT32_MIN, INT32_MAX);
    EXPECT_LT(big, INT32_MAX);

    Random::InitState(7);
    std::vector<int> first;
    for (int i = 0; i < 20; ++i) first.push_back(Random::Range(0, 1000));
    Random::InitState(7);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Random::Range(0, 1000), first[i]);
    EXPECT_EQ(Random::seed(), 7u);
}

TEST_F(EngineTest, ALimitedLogCaptureKeepsTheLatestLinesInBoundedMemory) {
    LogCapture all;
    LogCapture latest;
    // The limit is loose: between three and six lines may remain, so rely on the last three being
    // there, not on an exact count.
    latest.KeepLast(3);
    for (int i = 0; i < 100; ++i) Log::Info("line " + std::to_string(i));
    EXPECT_EQ(all.Lines().size(), 100u);
    EXPECT_GE(latest.Lines().size(), 3u);
    EXPECT_LE(latest.Lines().size(), 6u);
    EXPECT_EQ(latest.Lines().back().message, "line 99");
    EXPECT_TRUE(latest.Contains("line 97", true));
    EXPECT_FALSE(latest.Contains("line 0", true));
    EXPECT_TRUE(all.Contains("line 0", true));
}
