// The start menu's texts that carry numbers, read from a text file that a
// player changed: the numbers go in, the file's text is never a format.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <utility>

#include "engine/core/file.h"
#include "engine/core/string_table.h"
#include "engine/gui/gui_texts.h"
#include "engine/gui/panel.h"
#include "session/resources/typed_file.h"
#include "ui/startmenu/start_menu_test_support.h"

namespace {

constexpr const char* kEnglishTexts = "DATA\\TXT\\ONGAME.ENG";

std::string ReadHost(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

/// The English game texts of the data set copy with some texts replaced;
/// the file comes back as it was when the object goes.
class CHANGED_TEXTS {
public:
    CHANGED_TEXTS(const std::filesystem::path& host, std::initializer_list<std::pair<uint16_t, const char*>> changed)
        : host_(host), kept_(ReadHost(host))
    {
        STRINGTABLE* shipped = LoadFileAs<STRINGTABLE>(kEnglishTexts);
        STRINGTABLE edited(shipped->Count());
        for (const auto& [index, text] : changed) edited.SetString(index, text);
        for (uint32_t index = 0; index < shipped->Count(); ++index) {
            if (shipped->GetString(index) != nullptr) edited.SetString(index, shipped->GetString(index));
        }
        shipped->Delete();
        engine::FILE file(kEnglishTexts);
        file.Rewrite();
        SAVEOBJECT(&edited, file);
        file.Close();
    }
    ~CHANGED_TEXTS() { std::ofstream(host_, std::ios::binary) << kept_; }
    CHANGED_TEXTS(const CHANGED_TEXTS&) = delete;
    CHANGED_TEXTS& operator=(const CHANGED_TEXTS&) = delete;

private:
    std::filesystem::path host_;
    std::string kept_;
};

class StartMenuTextsTest : public START_MENU_TEST {
protected:
    /// The text of the page's formatted label at `y`; "" when none.
    std::string LabelAt(int y)
    {
        std::string found;
        for (void* item = menu->Gadgets().First(); item != nullptr; item = menu->Gadgets().Next()) {
            const STRING_LABEL* label = dynamic_cast<const STRING_LABEL*>(static_cast<GUI_ELEMENT*>(item));
            if (label != nullptr && label->Rect().y == y) found = label->Text();
        }
        return found;
    }
    void ReloadTexts()
    {
        texts.reset();
        texts = std::make_unique<GAME_TEXTS>();
    }
};

// The test heap holds 32 MB: 33,554,432 - 4,000,000 bytes are available.
TEST_F(StartMenuTextsTest, AChangedFileCannotMakeTheFreeGamePageReadWrongValues)
{
    CHANGED_TEXTS changed(HostPath("DATA/TXT/ONGAME.ENG"),
                          {{566, "Memory to spare: %sd bytes"}, {567, "%n%n%s %x %ld %ld"}, {349, "%s%s%s"}});
    ReloadTexts();
    START_MENU& opened = Open(page_main);
    ASSERT_TRUE(Press(11603));
    ASSERT_EQ(opened.Page(), page_free_game);
    EXPECT_EQ(LabelAt(436), "Memory to spare: 29554432d bytes");
    const std::string needs = LabelAt(448);
    EXPECT_EQ(needs.rfind("6144", 0), 0u) << needs;  // 64 x 64 nodes x 15 bytes, then the nations
    EXPECT_NE(needs.find(" %ld"), std::string::npos) << "a conversion without a value stays as it is: " << needs;
    EXPECT_EQ(LabelAt(90), "1%s%s");
    EXPECT_EQ(LabelAt(120), "2%s%s");
}

TEST_F(StartMenuTextsTest, TheShippedTextsShowTheNumbersOfThePage)
{
    START_MENU& opened = Open(page_main);
    ASSERT_TRUE(Press(11603));
    ASSERT_EQ(opened.Page(), page_free_game);
    EXPECT_EQ(LabelAt(436), "Memory available: 29554432 bytes");
    EXPECT_EQ(LabelAt(90), "Player 1");
    ASSERT_TRUE(Press(11608));
    ASSERT_TRUE(Press(11604));
    ASSERT_TRUE(Press(11701));
    ASSERT_EQ(opened.Page(), page_resolution);
    const std::string heap = LabelAt(300);
    EXPECT_NE(heap.find("33554432"), std::string::npos) << heap;
    EXPECT_NE(heap.find(GetText(214)), std::string::npos) << heap;
}

}  // namespace
