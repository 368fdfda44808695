// The help pages tell what the world's table says of each building, every
// page the desktop can open exists in both languages, and the files are
// the CR LF text the viewers read.
#include "tools/mkdata/help_texts.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/drive_fixture_test.h"

namespace {

// Checks the help texts in two ways: sample building pages are compared in memory with expected
// phrases, and the complete set of files is written out and read back. The fixture's Read turns a
// DOS path into a host path, so the tests can use the names HelpFile returns.
class HelpTextsTest : public DriveTest {
protected:
    std::string Read(const std::string& dos_name) const
    {
        std::string host = dos_name;
        for (char& c : host)
            if (c == '\\')
                c = '/';
        return ReadHostFile(host.c_str());
    }
};

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST_F(HelpTextsTest, ABuildingsPageNamesItsWorkerWhatItNeedsAndWhatItMakes)
{
    // The rows cover different branches: no input, one, two and three inputs, a garrison, a
    // storehouse and a German page. Every row must fill all three parts, since the loop below uses
    // each of them.
    struct CASE {
        uint8_t type;
        bool german;
        const char* parts[3];
    } cases[] = {
        {0, false, {"Worker: Woodcutter.", "Needs no wares.", "Makes: Logs."}},
        {5, false, {"Worker: Carpenter.", "Needs: Logs.", "Makes: Boards."}},
        {11, false, {"Needs: Flour and Water.", "Makes: Bread.", "Building it takes 2 Boards and 2 Stone."}},
        {18, false, {"Needs: Fish, Bread and Meat.", "Makes: Gold.", "a mine on a mountain"}},
        {25, false, {"Soldiers: up to 2.", "Needs: Coins.", "holds the land within 9 steps"}},
        {24, false, {"No worker lives here", "Keeps wares and workers.", "10 Boards and 10 Stone"}},
        {5, true, {"Arbeiter: Schreiner.", "Braucht: Baumst\x84mme.", "Stellt her: Bretter."}},
    };
    for (const CASE& c : cases) {
        const std::string text = BuildingHelpText(c.type, c.german);
        for (const char* part : c.parts)
            EXPECT_TRUE(Has(text, part)) << int(c.type) << ": " << part << "\n" << text;
    }
}

TEST_F(HelpTextsTest, EveryPageKeyListAndTheReadMeIsWrittenInBothLanguages)
{
    MakeHelpTexts();
    std::vector<std::string> files = {"DATA\\TXT2\\KEYS.ENG", "DATA\\TXT2\\KEYS.GER", "README.TXT"};
    for (bool german : {false, true}) {
        // The ranges are written out as numbers, so a page dropped from the tables makes the test
        // fail.
        for (uint16_t page = 0; page < 32; ++page)
            files.push_back(HelpFile(page, german));
        for (uint16_t page = 1000; page <= 1010; ++page)
            files.push_back(HelpFile(page, german));
    }
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        const std::string text = Read(file);
        // Stops here on a nearly empty file, since substr below would throw for a text shorter
        // than two bytes.
        ASSERT_GT(text.size(), 20u);
        EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
        for (size_t i = 0; i < text.size(); ++i) {
            // Without the cast, code page 437 letters above 127 would be negative where char is
            // signed and would fail the check for 32 and up.
            const auto byte = static_cast<unsigned char>(text[i]);
            ASSERT_TRUE(byte >= 32 || (byte == '\r' && text[i + 1] == '\n') || (byte == '\n' && text[i - 1] == '\r'))
                << "byte " << int(byte) << " at " << i;
        }
    }
    EXPECT_TRUE(Has(Read("DATA\\TXT2\\KEYS.ENG"), "F8   this list of keys"));
    EXPECT_TRUE(Has(Read("DATA\\TXT2\\KEYS.GER"), "Leertaste"));
    EXPECT_TRUE(Has(Read(HelpFile(1005, true)), "Werkzeugschmied"));
    // 1011 is the first number past the table and must give an empty text, not an error.
    EXPECT_EQ(WindowHelpText(1011, false), "");
}

}  // namespace
