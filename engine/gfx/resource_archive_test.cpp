// The resource archive: adding, fetching with reference counts, removing
// with compaction, the fatal missing name, an archive that is only read
// (never written), and damaged index files.
#include "engine/gfx/resource_archive.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/dos_utils.h"
#include "engine/core/storable_dlist.h"
#include "engine/gfx/palette.h"
#include "engine/gfx/sprite_test_support.h"

namespace {

// Builds small archives of palettes on disk, opens them again and checks both what the archive
// returns and the bytes it leaves in the files. Build writes the pair of files, and the fixture's
// ReadIndex decodes the index by fixed offsets without using the archive's own code. The red
// component tells which stored palette came back. Where memory matters, a HEAP_BALANCE starts
// before the archive's block and is read after it, so that the destructor's work is counted too.
class ResourceArchiveTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        UseSpriteClasses();
        RegisterPaletteClass();
        // TestFileName ends in ".bin"; the four characters are cut because the archive adds its
        // own extensions.
        base_ = TestFileName("");
        base_.resize(base_.size() - 4);  // without ".bin"
    }

    std::string Idx() const { return base_ + ".idx"; }
    std::string Dat() const { return base_ + ".dat"; }

    // A palette whose colours all have the red component `red`.
    static PALETTE* Palette(int count, uint8_t red)
    {
        PALETTE* palette = new PALETTE(int16_t(count));
        for (int i = 0; i < count; ++i) palette->Colours()[i].red = red;
        return palette;
    }

    // Creates the archive with the given (name, palette size, red) entries.
    void Build(const std::vector<std::tuple<const char*, int, uint8_t>>& entries)
    {
        RESOURCE_ARCHIVE archive(base_.c_str(), true);
        for (const auto& [name, count, red] : entries) {
            PALETTE* palette = Palette(count, red);
            archive.Add(palette, name);
            // Add has stored a copy already, so the palette can go before the archive is closed.
            palette->Delete();
        }
        archive.Close();
    }

    struct IndexEntry {
        std::string name;
        int32_t offset;
        uint32_t object_field;
        int16_t references;
        uint16_t class_id;
    };

    std::vector<IndexEntry> ReadIndex() const
    {
        // Layout of the index: a 4-byte count, then 28 bytes a record, with the name at 0, the
        // offset at 16, the object field at 20, the reference count at 24 and the class id at 26.
        const std::vector<uint8_t> bytes = ReadFileBytes(Idx());
        int32_t count = 0;
        std::memcpy(&count, bytes.data(), 4);
        EXPECT_EQ(bytes.size(), 4 + 28 * size_t(count));
        std::vector<IndexEntry> entries;
        for (int32_t i = 0; i < count; ++i) {
            const uint8_t* p = bytes.data() + 4 + 28 * i;
            IndexEntry e;
            e.name.assign(reinterpret_cast<const char*>(p));
            std::memcpy(&e.offset, p + 16, 4);
            std::memcpy(&e.object_field, p + 20, 4);
            std::memcpy(&e.references, p + 24, 2);
            std::memcpy(&e.class_id, p + 26, 2);
            entries.push_back(e);
        }
        return entries;
    }

    std::string base_;
};

TEST_F(ResourceArchiveTest, AddedObjectsAreIndexedInOrder)
{
    Build({{"font11", 2, 10}, {"roemerpal", 256, 20}, {"a_name_of_20_chars__", 1, 30}});
    const std::vector<IndexEntry> index = ReadIndex();
    ASSERT_EQ(index.size(), 3u);
    EXPECT_EQ(index[0].name, "font11");
    EXPECT_EQ(index[1].name, "roemerpal");
    EXPECT_EQ(index[2].name, "a_name_of_20_ch");  // cut to 15 characters
    // Stored palettes: class id, count, 3 bytes a colour.
    EXPECT_EQ(index[0].offset, 0);
    // The first palette takes 10 bytes: class id 2, count 2 and two colours of 3 bytes. The second
    // takes 4 + 768 = 772, so the third starts at 782.
    EXPECT_EQ(index[1].offset, 2 + 2 + 6);
    EXPECT_EQ(index[2].offset, 10 + 2 + 2 + 768);
    for (const IndexEntry& e : index) {
        EXPECT_EQ(e.class_id, class_id_palette);
        EXPECT_EQ(e.object_field, 0u);
        EXPECT_EQ(e.references, 0);
    }
    // The third palette has one colour and takes 2 + 2 + 3 = 7 bytes, 789 in all.
    EXPECT_EQ(std::filesystem::file_size(Dat()), 10u + 772 + 7);
}

TEST_F(ResourceArchiveTest, GetCountsReferencesAndReleaseDeletesOnTheLast)
{
    Build({{"font11", 4, 11}, {"other", 4, 22}});
    HEAP_BALANCE balance;
    {
        RESOURCE_ARCHIVE archive(base_.c_str(), false);
        ASSERT_EQ(archive.Count(), 2);
        STORABLE* first = archive.Get("font11");
        STORABLE* second = archive.Get("font11");
        EXPECT_EQ(first, second);
        EXPECT_EQ(archive.References("font11"), 2);
        EXPECT_EQ(static_cast<PALETTE*>(first)->Colours()[3].red, 11);
        archive.Release(first);
        EXPECT_EQ(archive.References("font11"), 1);
        // One of two references was given back, so the shared object must still be readable.
        EXPECT_EQ(static_cast<PALETTE*>(second)->Count(), 4);  // still alive
        archive.Release(second);
        EXPECT_EQ(archive.References("font11"), 0);

        PALETTE stranger(1);
        archive.Release(&stranger);  // not the archive's: ignored
        archive.Release(nullptr);

        // The object was deleted with its last reference, so this loads a new one and the count
        // starts at 1 again.
        STORABLE* again = archive.Get("font11");
        EXPECT_EQ(archive.References("font11"), 1);
        EXPECT_EQ(static_cast<PALETTE*>(again)->Colours()[0].red, 11);
        archive.Release(again);
        STORABLE* other = archive.GetOfClass("other", class_id_palette);
        EXPECT_EQ(static_cast<PALETTE*>(other)->Colours()[0].red, 22);
        EXPECT_THROW(archive.GetOfClass("other", class_id_font), FILE_ERROR);
        // The refused request must not add to the reference taken just before.
        EXPECT_EQ(archive.References("other"), 1);
        archive.Release(other);
    }
    EXPECT_TRUE(balance.Balanced());
}

TEST_F(ResourceArchiveTest, AnObjectLoadedAgainComesFromTheBytesReadTheFirstTime)
{
    Build({{"first", 3, 10}, {"second", 5, 20}, {"third", 2, 30}});
    HEAP_BALANCE balance;
    {
        RESOURCE_ARCHIVE archive(base_.c_str(), false);
        // The first Get both loads the object and keeps its bytes, which the rest of the test
        // relies on.
        STORABLE* loaded = archive.Get("second");
        archive.Release(loaded);  // the last reference: the object is deleted
        EXPECT_EQ(archive.References("second"), 0);

        // With the data file cut to nothing, any load that reads it fails.
        std::filesystem::resize_file(Dat(), 0);
        // An entry that was never loaded has no kept bytes, so its failure proves that the data
        // file is really unusable now.
        EXPECT_THROW(archive.Get("third"), FILE_ERROR);

        STORABLE* again = archive.Get("second");
        ASSERT_NE(again, nullptr);
        const PALETTE& palette = *static_cast<PALETTE*>(again);
        EXPECT_EQ(palette.Count(), 5);
        EXPECT_EQ(palette.Colours()[0].red, 20);
        EXPECT_EQ(palette.Colours()[4].red, 20);
        EXPECT_EQ(archive.References("second"), 1);
        archive.Release(again);
    }
    EXPECT_TRUE(balance.Balanced());
}

TEST_F(ResourceArchiveTest, TwoObjectsUnderOneNameGiveTheFirst)
{
    Build({{"twice", 1, 1}, {"twice", 1, 2}});
    RESOURCE_ARCHIVE archive(base_.c_str(), false);
    STORABLE* object = archive.Get("twice");
    // Red 1 belongs to the entry added first, red 2 to the second.
    EXPECT_EQ(static_cast<PALETTE*>(object)->Colours()[0].red, 1);
    archive.Release(object);
}

TEST_F(ResourceArchiveTest, MissingNameIsFatal)
{
    Build({{"font11", 1, 1}});
    // The missing name ends the process, so the statement runs in a child process whose exit code
    // is checked.
    EXPECT_EXIT(
        {
            RESOURCE_ARCHIVE archive(base_.c_str(), false);
            archive.Get("FONT11");  // names are compared with case
        },
        ::testing::ExitedWithCode(255), "");
}

TEST_F(ResourceArchiveTest, RemoveCompactsTheDataFile)
{
    Build({{"a", 10, 1}, {"b", 20, 2}, {"c", 5, 3}, {"b", 1, 4}});
    const auto size_before = std::filesystem::file_size(Dat());
    {
        RESOURCE_ARCHIVE archive(base_.c_str(), false);
        // Both entries named "b" go, the one in the middle and the one at the end.
        archive.Remove("b");
        EXPECT_EQ(archive.Count(), 2);
        archive.Close();
    }
    // The four palettes take 34, 64, 19 and 7 bytes, 124 in all; without the 64 and the 7, 53
    // remain.
    EXPECT_EQ(std::filesystem::file_size(Dat()), size_before - (4 + 60) - (4 + 3));
    const std::vector<IndexEntry> index = ReadIndex();
    ASSERT_EQ(index.size(), 2u);
    EXPECT_EQ(index[0].name, "a");
    EXPECT_EQ(index[0].offset, 0);
    EXPECT_EQ(index[1].name, "c");
    // "c" moves from 34 + 64 = 98 down to 34, right behind "a".
    EXPECT_EQ(index[1].offset, 4 + 30);

    // Opening the archive again shows that the new offset really leads to the moved object.
    RESOURCE_ARCHIVE archive(base_.c_str(), false);
    STORABLE* c = archive.Get("c");
    EXPECT_EQ(static_cast<PALETTE*>(c)->Count(), 5);
    EXPECT_EQ(static_cast<PALETTE*>(c)->Colours()[4].red, 3);
    archive.Release(c);
}

TEST_F(ResourceArchiveTest, ArchiveThatIsOnlyReadIsNeverWritten)
{
    Build({{"font11", 3, 7}, {"roemerpal", 2, 8}});
    const std::vector<uint8_t> idx_before = ReadFileBytes(Idx());
    // Equal bytes alone would not reveal a file rewritten with the same contents, so the
    // modification times are compared as well.
    const auto idx_time = std::filesystem::last_write_time(Idx());
    const auto dat_time = std::filesystem::last_write_time(Dat());
    {
        RESOURCE_ARCHIVE archive(base_.c_str(), false);
        STORABLE* object = archive.Get("roemerpal");
        archive.Release(object);
        archive.Get("font11");  // still held when the archive goes away
    }
    EXPECT_EQ(ReadFileBytes(Idx()), idx_before);
    EXPECT_EQ(std::filesystem::last_write_time(Idx()), idx_time);
    EXPECT_EQ(std::filesystem::last_write_time(Dat()), dat_time);
}

TEST_F(ResourceArchiveTest, AddingToAnOpenedArchiveRewritesTheIndex)
{
    Build({{"first", 1, 1}});
    {
        RESOURCE_ARCHIVE archive(base_.c_str(), false);
        // Loads from the data file while it is still open read-only; the Add below then has to
        // reopen it for writing.
        archive.Release(archive.Get("first"));
        PALETTE* palette = Palette(2, 9);
        // No Close follows: the index is written when the archive's destructor runs at the end of
        // the block.
        archive.Add(palette, "second");
        palette->Delete();
    }
    const std::vector<IndexEntry> index = ReadIndex();
    ASSERT_EQ(index.size(), 2u);
    EXPECT_EQ(index[1].name, "second");
    // "first" has one colour and takes 4 + 3 = 7 bytes, so the appended object starts there.
    EXPECT_EQ(index[1].offset, 4 + 3);
    RESOURCE_ARCHIVE archive(base_.c_str(), false);
    STORABLE* second = archive.Get("second");
    EXPECT_EQ(static_cast<PALETTE*>(second)->Colours()[1].red, 9);
    archive.Release(second);
    EXPECT_STREQ(archive.EntryName(1), "second");
    // Two entries make 0 and 1 the valid indices; 2 is the first one out of range.
    EXPECT_EQ(archive.EntryName(2), nullptr);
    // The index was written under a temporary name and renamed into place.
    EXPECT_FALSE(FileExists((base_ + ".new").c_str()));
}

TEST_F(ResourceArchiveTest, DamagedIndexGivesTheFileError)
{
    Build({{"font11", 3, 7}});
    const std::vector<uint8_t> good = ReadFileBytes(Idx());
    // Returns a copy of the good index with the given bytes written over it from position `at`, so
    // each case has one fault.
    auto with = [&](size_t at, std::vector<uint8_t> bytes) {
        std::vector<uint8_t> index = good;
        std::copy(bytes.begin(), bytes.end(), index.begin() + long(at));
        return index;
    };
    std::vector<uint8_t> unterminated = good;
    // Fills all 16 name bytes, positions 4 to 19, leaving no room for the ending zero.
    std::fill(unterminated.begin() + 4, unterminated.begin() + 20, 'x');
    // The offset field lies at 4 + 16 = 20. The data is 4 + 9 = 13 bytes long, so 0x40 = 64 is
    // past its end. A count of 2 needs 56 bytes of records where 28 follow. Four 0xFF bytes are
    // read as an unsigned count above INT32_MAX, but as a negative offset. Three bytes are too few
    // even for the count.
    const std::vector<std::pair<const char*, std::vector<uint8_t>>> cases = {
        {"count beyond the file", with(0, {2, 0, 0, 0})},
        {"negative count", with(0, {0xFF, 0xFF, 0xFF, 0xFF})},
        {"name without its end", unterminated},
        {"offset past the data", with(20, {0x40, 0, 0, 0})},
        {"negative offset", with(20, {0xFF, 0xFF, 0xFF, 0xFF})},
        {"short index", std::vector<uint8_t>(good.begin(), good.begin() + 3)},
    };
    for (const auto& [what, bytes] : cases) {
        WriteFileBytes(Idx(), bytes);
        HEAP_BALANCE balance;
        try {
            RESOURCE_ARCHIVE archive(base_.c_str(), false);
            ADD_FAILURE() << what << ": opened";
        } catch (const FILE_ERROR&) {
        }
        // Records read before the bad one was met must be freed although the constructor threw.
        EXPECT_TRUE(balance.Balanced()) << what;
    }
}

// An entry that is a list once lost its elements when its last reference
// went: the index names one entry "l" of class 13 at offset 0, the data is
// a list holding one empty memory block.
TEST_F(ResourceArchiveTest, ReleasingAListEntryFreesItsElements)
{
    const std::vector<uint8_t> index = {0x01, 0x00, 0x00, 0x00, 0x6c, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                                        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                                        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x0d, 0x00};
    const std::vector<uint8_t> data = {0x0d, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00};
    WriteFileBytes(Idx(), index);
    WriteFileBytes(Dat(), data);
    HEAP_BALANCE balance;
    {
        RESOURCE_ARCHIVE archive(base_.c_str(), false);
        auto* list = dynamic_cast<STORABLEDLIST*>(archive.Get("l"));
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->Count(), 1);
        // The only reference goes here, so both the list and the element it holds have to be
        // deleted.
        archive.Release(list);
        EXPECT_EQ(archive.References("l"), 0);
    }
    EXPECT_TRUE(balance.Balanced());
}

TEST_F(ResourceArchiveTest, CompactionFreesTheListEntriesItRewrites)
{
    {
        RESOURCE_ARCHIVE archive(base_.c_str(), true);
        STORABLEDLIST list;
        PALETTE* held = Palette(3, 5);
        list.AddTail(static_cast<STORABLE*>(held));
        archive.Add(&list, "list");
        // The palette is taken out before it is deleted, so the list never holds a pointer to a
        // deleted object.
        list.RemoveHead();
        held->Delete();
        PALETTE* gone = Palette(2, 1);
        archive.Add(gone, "gone");
        gone->Delete();
    }
    // Starts after the archive was built, so only opening, removal and compaction are measured.
    HEAP_BALANCE balance;
    {
        RESOURCE_ARCHIVE archive(base_.c_str(), false);
        // Removing this entry marks the data file for compaction, which then loads the remaining
        // list with its palette and saves both again. Those loaded copies must be gone when Close
        // returns.
        archive.Remove("gone");
        archive.Close();
    }
    EXPECT_TRUE(balance.Balanced());
    RESOURCE_ARCHIVE archive(base_.c_str(), false);
    ASSERT_EQ(archive.Count(), 1);
    auto* list = dynamic_cast<STORABLEDLIST*>(archive.Get("list"));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->Count(), 1);
    // The nested palette must survive the rewrite with its colours, not just the list around it.
    EXPECT_EQ(static_cast<PALETTE*>(static_cast<STORABLE*>(list->First()))->Colours()[2].red, 5);
    archive.Release(list);
}

TEST_F(ResourceArchiveTest, StoredObjectOfAnotherClassThanIndexedIsBadData)
{
    Build({{"font11", 3, 7}});
    std::vector<uint8_t> index = ReadFileBytes(Idx());
    // Changes the low byte of the first record's class id, while the data file still holds a
    // palette.
    index[4 + 26] = class_id_font;
    WriteFileBytes(Idx(), index);
    // Opening succeeds, because ReadIndex does not compare class ids with the data; the mismatch
    // appears only when the object is loaded.
    RESOURCE_ARCHIVE archive(base_.c_str(), false);
    EXPECT_THROW(archive.Get("font11"), STORABLE_ERROR);
    // A failed load leaves the entry without an object and without a reference.
    EXPECT_EQ(archive.References("font11"), 0);
}

}  // namespace
