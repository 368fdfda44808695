/*
 * Compares the message texts across the four languages and follows them into the fatal error path.
 * The first tests read the texts by explicit language; the later ones set the shared setup state
 * and then run SETUP_FatalError under FatalOf, so the state must be set before the call. What a
 * drive error adds is read back from the raw console output.
 */
#include "setup/setup_messages.h"

#include <gtest/gtest.h>

#include <regex>

#include "platform/console.h"
#include "platform/dos/critical_error.h"
#include "setup/setup_test_support.h"

namespace {

using SetupMessagesTest = SetupTest;

// Collects the printf conversions in their order: %li for "%liKb", twice %li for "Page %li/%li".
// The iterator refers to both the string and the regex, so both are named locals that outlive the
// loop.
std::vector<std::string> Conversions(const char* text) {
  std::vector<std::string> found;
  std::string s = text;
  std::regex conversion("%l?[a-z]");
  for (auto it = std::sregex_iterator(s.begin(), s.end(), conversion); it != std::sregex_iterator(); ++it) {
    found.push_back(it->str());
  }
  return found;
}

TEST_F(SetupMessagesTest, EveryLanguageHasATextWhereEnglishHasOneWithTheSameArguments) {
  int texts = 0;
  for (int entry = 0; entry < kMessageCount; ++entry) {
    // Entries 0 to 33 are asked for as 1000 to 1033, the others by their own number, so the gap
    // from 34 to 59 is tested too and must be null in every language or in none.
    int number = entry < kMessageLastNumbered ? kMessageFirst + entry : entry;
    const char* english = SETUP_MessageTextIn(1, number);
    for (int32_t language = 0; language < kLanguageCount; ++language) {
      const char* text = SETUP_MessageTextIn(language, number);
      ASSERT_EQ(text == nullptr, english == nullptr) << language << " " << number;
      if (text) {
        // Callers pass the same arguments whatever the language, so another kind or order of
        // conversions would make the formatting read the wrong ones.
        EXPECT_EQ(Conversions(text), Conversions(english)) << language << " " << number;
      }
    }
    if (english) ++texts;
  }
  // 34 fatal messages and the 21 words from 60 to 80; empty texts count, as they are not null.
  EXPECT_EQ(texts, 34 + 21);
  EXPECT_EQ(SETUP_MessageTextIn(1, 1034), nullptr);
  EXPECT_EQ(SETUP_MessageTextIn(1, 1049), nullptr);
  EXPECT_EQ(SETUP_MessageTextIn(1, 59), nullptr);
  EXPECT_EQ(SETUP_MessageTextIn(4, 1000), nullptr);
}

TEST_F(SetupMessagesTest, EnglishKeepsItsWordingAndFrenchBorrowsSomeOfIt) {
  EXPECT_STREQ(SETUP_MessageTextIn(1, 1014), "Canot change to directory %s.");
  EXPECT_STREQ(SETUP_MessageTextIn(1, 1017), "Cannot rename file in line %i:%s");
  EXPECT_STREQ(SETUP_MessageTextIn(1, 78),
               "If you are installing from a CD, please carefully remove fingerprints and other stains.");
  EXPECT_STREQ(SETUP_MessageTextIn(1, 80), "");
  for (int number : {1008, 1021, 1022, 1023, 1024, 1033}) {
    EXPECT_STREQ(SETUP_MessageTextIn(2, number), SETUP_MessageTextIn(1, number)) << number;
  }
  EXPECT_STRNE(SETUP_MessageTextIn(2, 1031), SETUP_MessageTextIn(1, 1031));
  EXPECT_STREQ(SETUP_MessageTextIn(0, 1031), "Lesefehler.");
  EXPECT_STREQ(SETUP_MessageTextIn(3, 60), "S\xA1");
}

TEST_F(SetupMessagesTest, TheFatalMessageFollowsTheLanguageWithoutSoftHyphens) {
  SETUP_State().language = 0;
  // The 7 is a long because the text has %li. Soft hyphens are dropped from the format before the
  // arguments go in, so the ~ of MD~1 stays.
  SetupFatal fatal = FatalOf([] { SETUP_FatalError(1012, 7L, "MD~1 a b"); });
  EXPECT_EQ(fatal.text, "Falsche Parameteranzahl in Zeile 7:MD~1 a b.");
  SETUP_State().language = 3;
  EXPECT_EQ(FatalOf([] { SETUP_FatalError(1031); }).text, "Error de lectura.");
  EXPECT_EQ(FatalOf([] { SETUP_FatalError(1049); }).text, "");
}

}  // namespace

namespace {

class DriveMessageTest : public SetupTest {
 protected:
  // Fills the state as the critical-error hook would and returns what the fatal error wrote.
  // FatalOf's end takes the place of the normal one, so the numbered message itself does not reach
  // the console.
  std::string ConsoleOf(int device, CriticalErrorKind kind, char cd) {
    SETUP_State().critical_error = true;
    SETUP_State().critical_device = device;
    SETUP_State().critical_code = static_cast<int32_t>(kind);
    SETUP_State().cd_drive = cd;
    ConsoleClearRawOutput();
    FatalOf([] { SETUP_FatalError(1015, "D:\\A.DAT"); });
    return ConsoleRawOutput();
  }
};

TEST_F(DriveMessageTest, TheRecordedDriveErrorComesBeforeTheMessage) {
  EXPECT_EQ(ConsoleOf(2, CriticalErrorKind::WriteProtected, 'D'), "Drive C is write-protected. Installation aborted.\n");
  // The top bit is masked off: 0x83 & 0x7F is 3, and 'A' + 3 is D.
  EXPECT_EQ(ConsoleOf(0x80 | 3, CriticalErrorKind::DriveNotReady, 'D'),
            "No disk found in drive D . Installation aborted.\n");
  // The cleaning hints need the failing drive to be the CD-ROM drive: D against E gives none. In
  // the next case D matches, and since hints 79 and 80 are empty in English, just one more line
  // follows.
  EXPECT_EQ(ConsoleOf(3, CriticalErrorKind::ReadFault, 'E'), "Cannot read from drive D. Installation aborted.\n");
  EXPECT_EQ(ConsoleOf(3, CriticalErrorKind::GeneralFailure, 'D'),
            "Cannot read from drive D. Installation aborted.\n"
            "If you are installing from a CD, please carefully remove fingerprints and other stains.\n");
  SETUP_State().critical_error = false;
  ConsoleClearRawOutput();
  FatalOf([] { SETUP_FatalError(1031); });
  EXPECT_EQ(ConsoleRawOutput(), "");
}

}  // namespace
