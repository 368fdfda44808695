// The game tree the tool writes, read back the way the programs read it:
// the engine archive through the engine's start-up path, the loose caption
// font, the default palette, and the settings files byte for byte and
// through the script reader that the game reads "SETUP.INI" with.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "engine/core/core_classes.h"
#include "engine/core/dos_utils.h"
#include "engine/core/script.h"
#include "engine/core/test_heap.h"
#include "engine/gfx/engine_archive_table.h"
#include "engine/gfx/engine_resources.h"
#include "engine/gfx/font.h"
#include "engine/gfx/frame_metrics.h"
#include "engine/gfx/gfx_classes.h"
#include "engine/gfx/palette.h"
#include "engine/gfx/resource_archive.h"
#include "platform/dos/drive_map.h"
#include "tools/mkdata/climate_palette.h"
#include "tools/mkdata/effect_recipes.h"
#include "engine/core/storable_array.h"
#include "world/data_layout.h"
#include "tools/mkdata/generated_tree_test_support.h"

namespace {

namespace fs = std::filesystem;

// Returns the whole file as bytes. A file that cannot be opened gives an empty string, so a
// comparison with expected content fails instead of throwing.
std::string ReadHostFile(const fs::path& path)
{
    // Binary mode keeps the "\r\n" line ends as they are stored on every host.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

uint16_t ClassOfKind(ENGINE_ENTRY_KIND kind)
{
    switch (kind) {
    case ENGINE_ENTRY_KIND::font:
        return class_id_font;
    case ENGINE_ENTRY_KIND::palette:
        return class_id_palette;
    case ENGINE_ENTRY_KIND::sprite:
        return class_id_simple_bob;
    case ENGINE_ENTRY_KIND::clip:
        return class_id_clip;
    }
    // Reached only by a value outside the four kinds, as the switch has no default case.
    return 0;
}

TEST_F(GeneratedTree, TheSoundListHoldsTheSeventyEffectsFromEntry51)
{
    std::unique_ptr<STORABLE> loaded(LoadObjectFile("DATA\\SOUNDDAT\\SOUND.LST"));
    auto* list = dynamic_cast<STORABLEARRAY*>(loaded.get());
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->Count(), sound_list_entries);
    for (uint32_t id = 0; id < sound_list_entries; ++id) {
        STORABLE* entry = *list->GetPtrPtr(id);
        // The slots before the first effect must exist but stay null, so that an effect's number
        // is its fixed place in the list.
        if (id < sound_list_first_effect_entry) {
            EXPECT_EQ(entry, nullptr) << id;
            continue;
        }
        auto* block = dynamic_cast<MEMORY*>(entry);
        ASSERT_NE(block, nullptr) << id;
        // Entry 51 holds effect 1 and entry 120 effect 70. The effect is made afresh here and
        // compared with the stored block, size first, so that the memory comparison stays within
        // both.
        const std::vector<uint8_t> expected = MakeSoundEffect(static_cast<int>(id - 50));
        ASSERT_EQ(block->GetSize(), expected.size()) << id;
        EXPECT_EQ(std::memcmp(block->GetPtr(), expected.data(), expected.size()), 0) << id;
    }
}

TEST_F(GeneratedTree, TheEngineArchiveOpensAtStartUpAndHoldsEveryEntryWithItsClass)
{
    // Opening sets the global archive and frame metrics that the checks below read.
    OpenEngineResources(false);
    ASSERT_NE(ENGINE_ARCHIVE, nullptr);
    EXPECT_NE(ENGINE_FRAME_METRICS, nullptr);
    ASSERT_EQ(ENGINE_ARCHIVE->Count(), int32_t(ENGINE_ARCHIVE_CONTENTS_COUNT));
    for (size_t i = 0; i < ENGINE_ARCHIVE_CONTENTS_COUNT; ++i) {
        const ENGINE_ARCHIVE_ENTRY& entry = ENGINE_ARCHIVE_CONTENTS[i];
        SCOPED_TRACE(entry.name);
        // The position is checked as well as the name, so the archive must keep the order of the
        // contents table.
        EXPECT_STREQ(ENGINE_ARCHIVE->EntryName(int32_t(i)), entry.name);
        STORABLE* object = ENGINE_ARCHIVE->GetOfClass(entry.name, ClassOfKind(entry.kind));
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->GetClassID(), ClassOfKind(entry.kind));
        // Each object fetched is handed back before the next one, and before the archive is
        // closed.
        ENGINE_ARCHIVE->Release(object);
    }
    CloseEngineResources();
    EXPECT_EQ(ENGINE_ARCHIVE, nullptr);
}

TEST_F(GeneratedTree, TheLooseCaptionFontHasTheBytesOfTheArchivesFont14)
{
    // Read from the index as stored: 28-byte records after the count.
    const std::string index = ReadHostFile(Game() / "DATA" / "RESOURCE.IDX");
    const std::string data = ReadHostFile(Game() / "DATA" / "RESOURCE.DAT");
    int32_t count = 0;
    ASSERT_GE(index.size(), 4u);
    std::memcpy(&count, index.data(), 4);
    // The index must be exactly the count and its records, for example 4 + 28 * 3 = 88 bytes for
    // three entries. This also keeps the record reads below inside the string.
    ASSERT_EQ(index.size(), 4u + 28u * size_t(count));
    for (int32_t k = 0; k < count; ++k) {
        // Record k starts at 4 + 28 * k, so record 2 starts at byte 60. Its name is read up to the
        // terminating zero, and the entry's start in the data file lies 16 bytes in.
        const char* record = index.data() + 4 + 28 * k;
        if (std::string(record) != "font14")
            continue;
        int32_t begin = 0;
        // The last entry has no record after it, so its data runs to the end of the data file.
        int32_t end = int32_t(data.size());
        std::memcpy(&begin, record + 16, 4);
        // Otherwise the entry ends where the next record's data begins, which relies on the data
        // lying in index order. The start is again 16 bytes into that record, and memcpy reads it
        // without needing alignment.
        if (k + 1 < count)
            std::memcpy(&end, record + 28 + 16, 4);
        EXPECT_EQ(ReadHostFile(Game() / "DATA" / "IO" / "FONT14.FNT"), data.substr(size_t(begin), size_t(end - begin)));
        return;
    }
    FAIL() << "no entry font14";
}

TEST_F(GeneratedTree, TheCaptionFontLoadsAsAFontOf14Lines)
{
    // The font is disposed of through its own Delete, also when Load throws.
    std::unique_ptr<FONT, void (*)(FONT*)> font(new FONT(), [](FONT* f) { f->Delete(); });
    // The path is in lower case while the file is FONT14.FNT, so the load also depends on DOS
    // names being matched without regard to case.
    font->Load("data\\io\\font14.fnt");
    EXPECT_EQ(font->GetHeight(), 14);
    EXPECT_GT(font->CharWidth('A'), 0);
}

TEST_F(GeneratedTree, TheDefaultPaletteIsTheTemperateClimates)
{
    OWNED<RESOURCE_ARCHIVE> archive(new RESOURCE_ARCHIVE("data\\resource", false));
    // The archive is asked for the palette class by its id, which is what the static cast relies
    // on.
    auto* palette = static_cast<PALETTE*>(archive->GetOfClass("roemerpal", class_id_palette));
    // A palette of another size stops the test here, before the loop reads up to index 255.
    ASSERT_EQ(palette->Count(), 256);
    const CLIMATE_COLOURS expected = MakeClimatePalette(0);
    for (int i = 0; i < 256; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(palette->Colours()[i].red, expected[i].red);
        EXPECT_EQ(palette->Colours()[i].green, expected[i].green);
        EXPECT_EQ(palette->Colours()[i].blue, expected[i].blue);
    }
    // The palette goes back to the archive while `archive` still owns it.
    archive->Release(palette);
}

TEST_F(GeneratedTree, TheSettingsFilesHoldExactlyTheirShippedBytes)
{
    const struct {
        const char* path;
        const char* bytes;
    } files[] = {
        {"SETUP.INI", "[SYSTEM]\r\nLANGUAGE=2\r\nEDIT_SCREEN=0\r\n"},
        {"SAVE/MISSION.DAT", "100000000000000000000000000000"},
        {"DRIVERS/MDI.INI", "[MDI]\r\nDRIVER=SYNTH\r\n"},
        {"DRIVERS/DIG.INI", "[DIG]\r\nDRIVER=MIXER\r\nRATE=22050\r\n"},
    };
    // Both length and content must match, so a missing final line end or an extra byte fails, as
    // does a missing file.
    for (const auto& file : files)
        EXPECT_EQ(ReadHostFile(Game() / file.path), file.bytes) << file.path;
}

TEST_F(GeneratedTree, TheSettingsFileReadsThroughTheGamesScriptReader)
{
    SCRIPT script;
    // With errors thrown, a fault the reader meets in the file fails the test by itself.
    script.ThrowErrors(true);
    script.Open("SETUP.INI");
    ASSERT_TRUE(script.FindGroup("SYSTEM"));
    ASSERT_TRUE(script.FindSet("LANGUAGE"));
    EXPECT_EQ(script.GetParameter(), 2);
    ASSERT_TRUE(script.FindSet("EDIT_SCREEN"));
    EXPECT_EQ(script.GetParameter(), 0);
    // The lookups above have moved the reader on, so the group is found again to count its lines
    // from the start.
    script.FindGroup("SYSTEM");
    int lines = 0;
    while (script.ReadLine() != nullptr) {
        EXPECT_EQ(script.LineKind(), line_word) << script.Line();
        ++lines;
    }
    // The two lines are LANGUAGE and EDIT_SCREEN; the group header is not counted.
    EXPECT_EQ(lines, 2);
    script.Close();
}

}  // namespace
