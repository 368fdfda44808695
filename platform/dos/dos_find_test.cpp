// Find first/next: DOS wildcards without regard to case, attribute
// selection, the order and the end of a search.
#include <gmock/gmock.h>

#include "platform/dos/dos_services.h"
#include "platform/dos/dos_wildcard.h"
#include "platform/test_machine.h"

namespace {

using ::testing::ElementsAre;

// Checks find first/next against a small host tree, then the wildcard and short-name rules on
// their own. SetUp builds the tree, and Find runs a whole search and returns the names in the
// order they came. Tests that look at other record fields, errors or interleaving call
// DosFindFirst and DosFindNext themselves.
class DosFindTest : public TestMachine {
 protected:
  void SetUp() override {
    TestMachine::SetUp();
    WriteHostFile("readme.txt", "1234");
    WriteHostFile("Game.Dat", "");
    WriteHostFile("NOTES", "n");
    // This name and the next have no place in the expected lists: neither fits the 8.3 form, so
    // they show that such host files stay out of a search.
    WriteHostFile("longfilename.text", "");
    WriteHostFile(".hidden", "");
    WriteHostFile("Save/World900.Dat", "w");
    std::filesystem::create_directories(root_ / "Worlds");
  }

  std::vector<std::string> Find(const char* pattern, uint8_t attributes) {
    std::vector<std::string> names;
    DosFindRecord record{};
    uint16_t error = DosFindFirst(pattern, attributes, &record);
    // The name is copied out before the next call, because the same record is written again for
    // each match.
    while (error == kDosOk) {
      names.emplace_back(record.name);
      error = DosFindNext(&record);
    }
    // The loop stops on any error, so this separates a normal end from a failure such as a bad
    // path.
    EXPECT_EQ(error, kDosNoMoreFiles) << pattern;
    return names;
  }
};

TEST_F(DosFindTest, WildcardsMatchShortNamesWithoutRegardToCase) {
  EXPECT_THAT(Find("*.*", 0), ElementsAre("GAME.DAT", "NOTES", "README.TXT"));
  EXPECT_THAT(Find("*.txt", 0), ElementsAre("README.TXT"));
  EXPECT_THAT(Find("?AME.*", 0), ElementsAre("GAME.DAT"));
  // A pattern without a dot asks for an empty extension, so GAME.DAT and README.TXT drop out.
  EXPECT_THAT(Find("*", 0), ElementsAre("NOTES"));
  EXPECT_THAT(Find("r*.t?t", 0), ElementsAre("README.TXT"));
  EXPECT_THAT(Find("save\\w*.dat", 0), ElementsAre("WORLD900.DAT"));
  EXPECT_THAT(Find("C:/SAVE/*.*", 0), ElementsAre("WORLD900.DAT"));
}

TEST_F(DosFindTest, DirectoriesOnlyWhenAskedForAndDotsOutsideTheRoot) {
  // The directory attribute adds folders to the files and does not replace them.
  EXPECT_THAT(Find("*.*", kDosAttrDirectory),
              ElementsAre("GAME.DAT", "NOTES", "README.TXT", "SAVE", "WORLDS"));
  // The dot entries appear in a subfolder but not in the root listing above.
  EXPECT_THAT(Find("SAVE\\*.*", kDosAttrDirectory), ElementsAre(".", "..", "WORLD900.DAT"));
  EXPECT_THAT(Find("SAVE\\*.*", 0), ElementsAre("WORLD900.DAT"));
}

// The link shows up even with attributes 0, where real folders are left out, and its record lacks
// the directory bit.
TEST_F(DosFindTest, ALinkToAFolderIsListedAsAFileOfItsOwn) {
  std::filesystem::create_directory_symlink(root_ / "Save", root_ / "LINKED");
  EXPECT_THAT(Find("*.*", 0), ElementsAre("GAME.DAT", "LINKED", "NOTES", "README.TXT"));
  EXPECT_THAT(Find("*.*", kDosAttrDirectory),
              ElementsAre("GAME.DAT", "LINKED", "NOTES", "README.TXT", "SAVE", "WORLDS"));
  DosFindRecord record{};
  ASSERT_EQ(DosFindFirst("LINKED", kDosAttrDirectory, &record), kDosOk);
  EXPECT_EQ(record.attribute & kDosAttrDirectory, 0);
}

TEST_F(DosFindTest, RecordCarriesAttributeSizeAndDate) {
  DosFindRecord record{};
  ASSERT_EQ(DosFindFirst("README.TXT", 0, &record), kDosOk);
  EXPECT_STREQ(record.name, "README.TXT");
  uint32_t size = record.size;  // a packed field: copied before gtest binds it
  EXPECT_EQ(size, 4u);
  EXPECT_EQ(record.attribute & kDosAttrDirectory, 0);
  // The top seven bits of a DOS date count years from 1980, so 2024 is stored as 44.
  EXPECT_GE(record.file_date >> 9, 2024 - 1980);  // written just now
  ASSERT_EQ(DosFindFirst("WORLDS", kDosAttrDirectory, &record), kDosOk);
  EXPECT_EQ(record.attribute & kDosAttrDirectory, kDosAttrDirectory);
  EXPECT_EQ(DosFindNext(&record), kDosNoMoreFiles);
  // Asked again after its end, a finished search gives the same answer.
  EXPECT_EQ(DosFindNext(&record), kDosNoMoreFiles);
}

TEST_F(DosFindTest, FailuresGiveTheirDosErrors) {
  DosFindRecord record{};
  EXPECT_EQ(DosFindFirst("*.XYZ", 0, &record), kDosNoMoreFiles);
  EXPECT_EQ(DosFindFirst("NOPE\\*.*", 0, &record), kDosPathNotFound);
  EXPECT_EQ(DosFindFirst("..\\*.*", 0, &record), kDosPathNotFound);
  EXPECT_EQ(DosFindFirst("/tmp/*.*", 0, &record), kDosPathNotFound);
  // A zeroed record carries generation 0, which DosFindTable::Next takes as no search.
  DosFindRecord never_started{};
  EXPECT_EQ(DosFindNext(&never_started), kDosNoMoreFiles);
}

TEST_F(DosFindTest, InterleavedSearchesKeepTheirOwnPlace) {
  DosFindRecord files{}, saves{};
  ASSERT_EQ(DosFindFirst("*.*", 0, &files), kDosOk);
  ASSERT_EQ(DosFindFirst("SAVE\\*.*", 0, &saves), kDosOk);
  EXPECT_STREQ(files.name, "GAME.DAT");
  ASSERT_EQ(DosFindNext(&files), kDosOk);
  EXPECT_STREQ(files.name, "NOTES");
  // SAVE holds one match, so this search ends while the other is still at NOTES and must go on to
  // README.TXT.
  EXPECT_EQ(DosFindNext(&saves), kDosNoMoreFiles);
  ASSERT_EQ(DosFindNext(&files), kDosOk);
  EXPECT_STREQ(files.name, "README.TXT");
}

TEST(DosWildcardTest, MatchesFieldByField) {
  struct Case {
    const char* pattern;
    const char* name;
    bool matches;
  };
  // Name and extension are compared as separate fields. A '?' may also stand for a missing
  // character, so "A?.TXT" takes A.TXT but not ABC.TXT, and a pattern's name part counts up to
  // eight characters, so "ABCDEFGHIJ.TXT" takes ABCDEFGH.TXT.
  const Case cases[] = {
      {"*.*", "A.B", true},       {"*.*", "NOEXT", true},     {"*", "NOEXT", true},
      {"*", "A.B", false},        {"*.", "NOEXT", true},      {"A?.TXT", "A.TXT", true},
      {"A?.TXT", "AB.TXT", true}, {"A?.TXT", "ABC.TXT", false}, {"*.T*", "X.TXT", true},
      {"save*.dat", "SAVE01.DAT", true}, {"SAVE*.DAT", "SAVE01.DAX", false},
      {"*.*", ".", true},         {"*.*", "..", true},        {"?.*", "..", false},
      {"ABCDEFGHIJ.TXT", "ABCDEFGH.TXT", true},
      // A host name with two dots: its extension follows the last one.
      {"*.GZ", "FILE.TAR.GZ", true}, {"*.TAR", "FILE.TAR.GZ", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DosNameMatches(c.pattern, c.name), c.matches) << c.pattern << " vs " << c.name;
  }
}

TEST(DosWildcardTest, OnlyShortNamesAreShown) {
  EXPECT_TRUE(IsShortDosName("README.TXT"));
  EXPECT_TRUE(IsShortDosName("NOTES"));
  // Twelve characters before the dot exceed eight; the next case has four after it, where three
  // are the limit.
  EXPECT_FALSE(IsShortDosName("longfilename.txt"));
  EXPECT_FALSE(IsShortDosName("a.text"));
  EXPECT_FALSE(IsShortDosName(".hidden"));
  EXPECT_FALSE(IsShortDosName("a.b.c"));
  EXPECT_FALSE(IsShortDosName("a b.txt"));
  EXPECT_FALSE(IsShortDosName("trail."));
}

}  // namespace
