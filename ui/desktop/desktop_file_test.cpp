// The desktop file: one 916-byte block per desktop, read back into the
// desktops that exist now.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/core/base_error.h"
#include "engine/core/file.h"
#include "engine/gui/framed_window.h"
#include "ui/desktop/desktop_test_support.h"

namespace {

constexpr const char* kFileName = "DESKTEST.DAT";

// The three numeric arguments are ignored; the test needs no more than a window that counts as
// open.
GUI_WINDOW* MakePlain(GAME_DESKTOP& desktop, int32_t, int32_t, int32_t)
{
    RECT rect{0, 0, 200, 150};
    return new DIALOG_WINDOW(desktop.CentreRect(rect), 100, 0, nullptr);
}

class DESKTOP_FILE_TEST : public DESKTOP_TEST {
protected:
    // The file goes while game_folder_ can still be used; remove() just returns false if a test
    // stopped before writing it. The window makers are registered outside the fixture, so they are
    // cleared here too.
    void TearDown() override
    {
        std::filesystem::remove(game_folder_ / kFileName);
        ClearWindowMakers();
        DESKTOP_TEST::TearDown();
    }
    /// Marks a desktop's records so that every desktop's differ.
    static void Arrange(GAME_DESKTOP& desktop, int16_t seed)
    {
        // The value needs more than 16 bits, so a text id cut to 16 bits on its way through the
        // file would not compare equal.
        desktop.SetLastMissionText(0x20000 + seed);
        // Only kinds 0, 7, 14 and so on are marked. The gaps let ExpectArranged notice a record
        // that comes back in its neighbour's place.
        for (uint16_t kind = 0; kind < WINDOW_KIND_COUNT; kind += 7) {
            WINDOW_KIND_RECORD& record = desktop.KindRecord(kind);
            record.remembered = 1;
            record.x = static_cast<int16_t>(seed + kind);
            record.y = static_cast<int16_t>(seed * 2 + kind);
            record.w = static_cast<int16_t>(100 + kind);
            record.h = static_cast<int16_t>(50 + seed);
        }
        // The mask stays within the range that reading accepts: seed 11 gives 0x2010 and seed 23
        // gives 0x201C, both below 0x4000.
        desktop.StatisticsSettings() = STATISTICS_SETTINGS{0x2005u + static_cast<uint32_t>(seed), 3, 2, 7};
    }
    static void ExpectArranged(GAME_DESKTOP& desktop, int16_t seed)
    {
        EXPECT_EQ(desktop.LastMissionText(), 0x20000 + seed);
        // Visits every kind, not just the marked ones, so that a mark read into the wrong record
        // fails as well.
        for (uint16_t kind = 0; kind < WINDOW_KIND_COUNT; ++kind) {
            const WINDOW_KIND_RECORD& record = desktop.KindRecord(kind);
            if (kind % 7 != 0) {
                EXPECT_EQ(record.remembered, 0) << kind;
                continue;
            }
            EXPECT_EQ(record.remembered, 1) << kind;
            EXPECT_EQ(record.x, seed + kind);
            EXPECT_EQ(record.y, seed * 2 + kind);
            EXPECT_EQ(record.w, 100 + kind);
            EXPECT_EQ(record.h, 50 + seed);
        }
        const STATISTICS_SETTINGS& settings = desktop.StatisticsSettings();
        EXPECT_EQ(settings.ware_mask, 0x2005u + static_cast<uint32_t>(seed));
        EXPECT_EQ(settings.ware_scale, 3);
        EXPECT_EQ(settings.player_scale, 2);
        EXPECT_EQ(settings.player_statistic, 7);
    }
    static void Write()
    {
        engine::FILE file(kFileName);
        file.Rewrite();
        WriteDesktopBlocks(file);
    }
    static void Read()
    {
        engine::FILE file(kFileName);
        file.Reset(0);
        ReadDesktopBlocks(file);
    }
    uintmax_t FileSize() const { return std::filesystem::file_size(game_folder_ / kFileName); }
};

TEST_F(DESKTOP_FILE_TEST, OneDesktopRoundTrips)
{
    MakeGame();
    Arrange(OneDesktop(), 11);
    Write();
    EXPECT_EQ(FileSize(), 916u);
    // OneDesktop constructs the new desktop before its assignment destroys the old one. Dropping
    // the old one first leaves the list empty, so the new one is enlisted at index 0.
    first_.reset();
    GAME_DESKTOP& fresh = OneDesktop();
    // The fresh desktop starts with mask 1, so the 0x2010 checked below can only come from the
    // file.
    EXPECT_EQ(fresh.StatisticsSettings().ware_mask, 1u);
    Read();
    ExpectArranged(fresh, 11);
}

TEST_F(DESKTOP_FILE_TEST, TwoDesktopsRoundTripEachToItsOwnBlock)
{
    MakeGame(1280, 1024);
    TwoDesktops();
    Arrange(*first_, 11);
    Arrange(*second_, 23);
    Write();
    EXPECT_EQ(FileSize(), 2 * 916u);
    second_.reset();
    first_.reset();
    TwoDesktops();
    Read();
    ExpectArranged(*first_, 11);
    ExpectArranged(*second_, 23);
}

TEST_F(DESKTOP_FILE_TEST, AOneDesktopFileLoadedIntoSplitScreenLeavesTheSecondDesktopAsItIs)
{
    MakeGame(1280, 1024);
    Arrange(OneDesktop(), 11);
    Write();
    first_.reset();
    TwoDesktops();
    // Marked after the file was written, so anything Read changed in the second desktop would show
    // against seed 23.
    Arrange(*second_, 23);
    // The file ends exactly after the first block. That is accepted, unlike an end inside a block,
    // which the short file test covers.
    EXPECT_NO_THROW(Read());
    ExpectArranged(*first_, 11);
    ExpectArranged(*second_, 23);
}

TEST_F(DESKTOP_FILE_TEST, AShortFileThrowsTheFileError)
{
    MakeGame();
    OneDesktop();
    // 900 bytes end 16 short of a full block. The temporary stream closes at the end of this
    // statement, so Read finds all the bytes on disk.
    std::ofstream(game_folder_ / kFileName, std::ios::binary) << std::string(900, '\0');
    EXPECT_THROW(Read(), BASE_ERROR);
}

TEST_F(DESKTOP_FILE_TEST, AnOpenWindowKeepsItsRecordAndOpenCountsInTheFileAreIgnored)
{
    MakeGame();
    GAME_DESKTOP& desktop = OneDesktop();
    RegisterWindowMaker(1, &MakePlain);
    Arrange(desktop, 11);
    desktop.KindRecord(2).open_count = 1;  // as if a window of kind 2 stood open at saving
    Write();
    // Back to 0 after saving, so a count of 1 after Read could only have come from the file.
    desktop.KindRecord(2).open_count = 0;
    ASSERT_EQ(desktop.CreateWindow(1, 0, 0, 0), 1);
    WINDOW_KIND_RECORD& open = desktop.KindRecord(1);
    open.remembered = 0;
    // Set after the file was written; a 5 that is still there after Read shows that the open
    // kind's record was not replaced.
    open.x = 5;
    Read();
    EXPECT_EQ(desktop.KindRecord(1).remembered, 0) << "kind 1 is open: its record stays";
    EXPECT_EQ(desktop.KindRecord(1).x, 5);
    EXPECT_EQ(desktop.KindRecord(1).open_count, 1);
    EXPECT_EQ(desktop.KindRecord(2).open_count, 0) << "the file's open count is not taken";
    // Kind 7 has no open window, so its record is taken from the file: 11 + 7 = 18.
    EXPECT_EQ(desktop.KindRecord(7).x, 11 + 7);
}

TEST_F(DESKTOP_FILE_TEST, StatisticsSettingsOutOfRangeFallBackToTheDefaults)
{
    MakeGame();
    GAME_DESKTOP& desktop = OneDesktop();
    struct CASE {
        STATISTICS_SETTINGS written;
        STATISTICS_SETTINGS read;
    };
    // The accepted ranges are 0 to 0x3FFF for the mask, 0 to 3 for both scales and 0 to 7 for the
    // statistic. Each value is judged by itself and falls back to 1, 1, 1 and 0 respectively.
    const CASE cases[] = {
        {{0x3FFF, 3, 3, 7}, {0x3FFF, 3, 3, 7}},  // every value at its upper end stays
        {{0x4000, 4, -1, 8}, {1, 1, 1, 0}},      // each one past it falls back
        {{0x10000, -1, 4, -1}, {1, 1, 1, 0}},
        {{0, 0, 0, 0}, {0, 0, 0, 0}},
    };
    for (const CASE& c : cases) {
        desktop.StatisticsSettings() = c.written;
        Write();
        // These values are valid but differ from every expected result, so settings that Read left
        // untouched would fail the checks.
        desktop.StatisticsSettings() = STATISTICS_SETTINGS{9, 2, 2, 5};
        Read();
        const STATISTICS_SETTINGS& got = desktop.StatisticsSettings();
        EXPECT_EQ(got.ware_mask, c.read.ware_mask);
        EXPECT_EQ(got.ware_scale, c.read.ware_scale);
        EXPECT_EQ(got.player_scale, c.read.player_scale);
        EXPECT_EQ(got.player_statistic, c.read.player_statistic);
    }
}

}  // namespace
