/*
 * Checks the preview of world files and the filling of the file list on a test drive, without
 * opening the chooser dialog itself. The fixture makes a "maps" folder, and each test writes its
 * own files there. Some are whole worlds made by WriteMeadowWorld; others are just a magic and a
 * header from WorldBytes, which is enough for a valid header but not for a whole world. Raw files
 * are written under host paths with "/", while the code under test gets DOS paths with "\\".
 * Expected labels are fetched with GetText, so the tests don't depend on their wording.
 */
#include "ui/startmenu/world_chooser.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/core/drive_fixture_test.h"
#include "engine/gui/gui_texts.h"
#include "engine/gui/list_box.h"
#include "ui/startmenu/refusal_window.h"
#include "world/map/node_queries.h"
#include "world/map/region_table.h"
#include "world/map/world_file.h"

namespace {

MAP_HEADER Header(const char* title, const char* info, uint16_t width, uint16_t height, uint8_t check_failed)
{
    MAP_HEADER header = EmptyMapHeader(width, height, 2);
    // Copying one byte less than the field leaves its last byte as EmptyMapHeader set it, so a
    // long text can't overwrite the end.
    std::strncpy(header.title, title, sizeof header.title - 1);
    std::strncpy(header.info_text, info, sizeof header.info_text - 1);
    header.check_failed = check_failed;
    return header;
}

std::string WorldBytes(const MAP_HEADER& header)
{
    std::string bytes(WORLD_FILE_MAGIC, sizeof WORLD_FILE_MAGIC);
    bytes.append(reinterpret_cast<const char*>(&header), sizeof header);
    return bytes;
}

class WorldChooserFilesTest : public DriveTest {
protected:
    void SetUp() override
    {
        // The base comes first, because directory_ is used below for the folder.
        DriveTest::SetUp();
        RegisterLandscapeClasses();
        std::filesystem::create_directories(directory_ / "maps");
    }
};

/// A whole world file of meadow for two players.
void WriteMeadowWorld(const char* path, const MAP_HEADER& header)
{
    WORLD_FILE map;
    map.header = header;
    map.SetLandscape(new LANDSCAPE(header.width, header.height));
    for (int16_t y = 0; y < int16_t(header.height); ++y) {
        for (int16_t x = 0; x < int16_t(header.width); ++x) {
            SetTerrainA(x, y, 8);
            SetTerrainB(x, y, 8);
            // Heights run through 10, 11 and 12 along the diagonals: node (1, 1) gets 12 and node
            // (2, 1) gets 10 again.
            SetNodeHeight(x, y, int8_t(10 + (x + y) % 3));
            SetNodeOwnership(x, y, 7);
        }
    }
    // The regions are built from the finished nodes, so this follows the loops. The result lands
    // in the shared REGION_TABLE, is copied into the map before writing, and is cleared afterwards
    // so that nothing is left for the next world.
    BuildRegionTable();
    std::memcpy(map.regions, REGION_TABLE, sizeof map.regions);
    WriteWorldFile(path, map);
    ClearRegionTable();
}


TEST_F(WorldChooserFilesTest, APreviewShowsTitleInfoAndSizeOrWhyItCannotBeChosen)
{
    // Width and height differ in both files, so a preview that swapped them would fail.
    WriteMeadowWorld("maps\\good.wld", Header("Two Rivers", "for four", 96, 128, 0));
    WriteMeadowWorld("maps\\failed.wld", Header("Broken Ridge", "unused", 64, 32, 1));

    const WORLD_PREVIEW good = PreviewWorldFile("maps\\good.wld");
    EXPECT_TRUE(good.valid);
    EXPECT_FALSE(good.check_failed);
    EXPECT_EQ(good.lines[0], "'Two Rivers'");
    EXPECT_EQ(good.lines[1], std::string(GetText(578)) + ": for four");
    EXPECT_EQ(good.lines[2], std::string(GetText(579)) + ":96 " + GetText(580) + ":128");

    const WORLD_PREVIEW failed = PreviewWorldFile("maps\\failed.wld");
    EXPECT_TRUE(failed.valid);
    EXPECT_TRUE(failed.check_failed);
    EXPECT_EQ(failed.lines[1], GetText(591));
    EXPECT_EQ(failed.lines[2], std::string(GetText(579)) + ":64 " + GetText(580) + ":32");
}

TEST_F(WorldChooserFilesTest, WhatIsNoWholeWorldFilePreviewsAsInvalid)
{
    const std::string good = WorldBytes(Header("Two Rivers", "x", 96, 96, 0));
    std::string last_magic_byte = good;
    // Index 9 is the last of the ten magic bytes, so a comparison that stopped one byte early
    // would accept this file.
    last_magic_byte[9] = '1';
    std::string unended = good;
    // The header starts at byte 10, right after the magic. Filling its first text field completely
    // leaves no terminating zero in it, and the file must be refused although its length is right.
    std::memset(&unended[10], 'A', MAP_HEADER_TEXT_BYTES);
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"magic", last_magic_byte},
        {"short", good.substr(0, 40)},
        {"tiny", good.substr(0, 4)},
        {"empty", ""},
        {"unended", unended},
    };
    for (const auto& c : cases) {
        WriteHostFile(std::string("maps/") + c.name + ".wld", c.bytes);
        const WORLD_PREVIEW preview = PreviewWorldFile((std::string("maps\\") + c.name + ".wld").c_str());
        EXPECT_FALSE(preview.valid) << c.name;
        EXPECT_EQ(preview.lines[0], "INVALID") << c.name;
        EXPECT_EQ(preview.lines[1], "HEADER") << c.name;
        EXPECT_EQ(preview.lines[2], "") << c.name;
    }
    EXPECT_EQ(PreviewWorldFile("maps\\absent.wld").lines[0], "INVALID");
}

// A world cut after its header reads as far as the header but not as a
// game reads it: the chooser shows its title and size with the damaged
// line, and keeps the file error for the menu's message.
TEST_F(WorldChooserFilesTest, ACutWorldPreviewsAsDamagedWithItsFileError)
{
    WriteMeadowWorld("maps\\whole.wld", Header("Cut Valley", "whole", 32, 32, 0));
    const std::string whole = ReadHostFile("maps/whole.wld");
    // The cuts lose just the last byte, half the file, and everything but one byte after the
    // header. All keep the header whole, so title and size must still show.
    for (const size_t keep : {whole.size() - 1, whole.size() / 2, sizeof WORLD_FILE_MAGIC + sizeof(MAP_HEADER) + 1}) {
        WriteHostFile("maps/cut.wld", whole.substr(0, keep));
        const WORLD_PREVIEW cut = PreviewWorldFile("maps\\cut.wld");
        SCOPED_TRACE(keep);
        EXPECT_TRUE(cut.valid);
        EXPECT_EQ(cut.lines[0], "'Cut Valley'");
        EXPECT_EQ(cut.lines[1], GetText(DAMAGED_WORLD_TEXT));
        EXPECT_EQ(cut.lines[2], std::string(GetText(579)) + ":32 " + GetText(580) + ":32");
        // The error must name the path as it was given to the preview. Only this part is compared,
        // as the rest depends on where the read failed.
        EXPECT_NE(cut.damage.find("FILE: maps\\cut.wld - ERROR"), std::string::npos) << cut.damage;
    }
    // The uncut file is the counter-check: the damage above comes from the cut and not from the
    // way the world was written.
    const WORLD_PREVIEW intact = PreviewWorldFile("maps\\whole.wld");
    EXPECT_EQ(intact.damage, "");
    EXPECT_EQ(intact.lines[1], std::string(GetText(578)) + ": whole");
}

TEST_F(WorldChooserFilesTest, AReadOnlyWorldFilePreviews)
{
    WriteHostFile("maps/locked.wld", WorldBytes(Header("Locked", "ro", 32, 32, 0)));
    // Replacing the permissions with owner_read alone takes away write access, so a preview that
    // opened the file for writing would be refused on an ordinary account.
    std::filesystem::permissions(directory_ / "maps/locked.wld", std::filesystem::perms::owner_read,
                                 std::filesystem::perm_options::replace);
    EXPECT_TRUE(PreviewWorldFile("maps\\locked.wld").valid);
}

TEST_F(WorldChooserFilesTest, TheListHoldsTheWholeNamesWithoutTheExtensionSorted)
{
    // The files are written out of order, and one has another extension, so both sorting and the
    // pattern are put to the test.
    WriteHostFile("maps/omap10.wld", "");
    WriteHostFile("maps/a.wld", "");
    WriteHostFile("maps/omap01.wld", "");
    WriteHostFile("maps/other.twd", "");
    FILE_LIST_BOX list;
    RECT rect;
    rect.Set(0, 0, 74, 172);
    list.Init(rect);
    FillFileList(list, "*.wld", "maps");
    // A wrong count ends the test here, before the loop could index past the three expected names.
    ASSERT_EQ(list.Count(), 3);
    const char* expected[] = {"A", "OMAP01", "OMAP10"};
    int n = 0;
    for (void* item = list.GetItems().First(); item != nullptr; item = list.GetItems().Next()) {
        EXPECT_STREQ(static_cast<const char*>(item), expected[n++]);
    }
    // The same list is used again, so a count of 0 also shows that the earlier entries were
    // cleared.
    FillFileList(list, "*.wld", "nowhere");
    EXPECT_EQ(list.Count(), 0);
}

}  // namespace
