// The editor's key and command tables: what each key and command does,
// with and without Alt where Alt changes it.
#include "mapedit/desktop/editor_actions.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "mapedit/desktop/editor_window_kinds.h"

namespace {

// These helpers mirror those of the table, but the cases below give modes, kinds and bits as plain
// numbers. A constant changed by mistake therefore fails here instead of changing both sides at
// once.
constexpr EDITOR_STEP Do(EDITOR_DO action, int16_t value = 0, int16_t kind = -1) { return {action, value, kind, 0, 0}; }
constexpr EDITOR_STEP Mode(int16_t mode, int16_t kind = -1) { return Do(EDITOR_DO::tool_mode, mode, kind); }
constexpr EDITOR_STEP Show(int16_t kind) { return Do(EDITOR_DO::show_kind, 0, kind); }

TEST(EditorKeys, EachKeyDoesItsStep)
{
    // Codes 1 and 49 at the end have no row in the table and check that such keys are passed on.
    const struct {
        uint8_t code;
        bool alt;
        EDITOR_STEP step;
    } cases[] = {
        {2, false, Do(EDITOR_DO::brush_size, 0)},   {79, false, Do(EDITOR_DO::brush_size, 0)},
        {3, false, Do(EDITOR_DO::brush_size, 1)},   {80, false, Do(EDITOR_DO::brush_size, 1)},
        {4, false, Do(EDITOR_DO::brush_size, 2)},   {81, false, Do(EDITOR_DO::brush_size, 2)},
        {5, false, Do(EDITOR_DO::brush_size, 3)},   {75, false, Do(EDITOR_DO::brush_size, 3)},
        {74, false, Do(EDITOR_DO::brush_smaller)},  {78, false, Do(EDITOR_DO::brush_larger)},
        {16, false, Do(EDITOR_DO::nothing)},        {16, true, Show(31)},
        {21, false, Do(EDITOR_DO::zoom)},           {30, false, Do(EDITOR_DO::zoom)},
        {44, false, Do(EDITOR_DO::zoom)},           {38, false, Do(EDITOR_DO::toggle_minimap)},
        {57, false, Do(EDITOR_DO::build_markers)},  {60, false, Do(EDITOR_DO::save_window)},
        {61, false, Do(EDITOR_DO::load_window)},    {62, false, Show(49)},
        {63, false, Mode(0)},                       {64, false, Mode(1, 35)},
        {65, false, Mode(3, 45)},                   {65, true, Do(EDITOR_DO::toggle_option, 0x04)},
        {66, false, Mode(4, 47)},                   {66, true, Do(EDITOR_DO::toggle_option, 0x02)},
        {67, false, Mode(6, 46)},                   {67, true, Do(EDITOR_DO::toggle_option, 0x04)},
        {68, false, Mode(7, 50)},                   {68, true, Do(EDITOR_DO::toggle_option, 0x08)},
        {87, false, Mode(5, 48)},                   {88, false, Show(52)},
        {102, false, {EDITOR_DO::scroll, 0, -1, 0, -96}},
        {104, false, {EDITOR_DO::scroll, 0, -1, -96, 0}},
        {105, false, {EDITOR_DO::scroll, 0, -1, 96, 0}},
        {107, false, {EDITOR_DO::scroll, 0, -1, 0, 96}},
        {1, false, Do(EDITOR_DO::pass_on)},         {49, false, Do(EDITOR_DO::pass_on)},
    };
    // The code is printed as an int because a uint8_t would come out as a character.
    for (const auto& c : cases) EXPECT_EQ(EditorKeyStep(c.code, c.alt), c.step) << int(c.code) << " alt " << c.alt;
}

TEST(EditorKeys, AltChangesOnlyTheQuitAndViewOptionKeys)
{
    // The range takes in the whole table, whose highest code is 107, and the unlisted codes, which
    // must give pass_on with and without Alt. A new row with its own Alt step fails here until the
    // expected set is extended.
    for (int code = 0; code < 128; ++code) {
        const bool differs = EditorKeyStep(uint8_t(code), true) != EditorKeyStep(uint8_t(code), false);
        const bool expected = code == 16 || (code >= 65 && code <= 68);
        EXPECT_EQ(differs, expected) << code;
    }
}

TEST(EditorCommands, EachCommandDoesItsStep)
{
    // The last cases must be passed on: 2 is a key's scan code but no command, and 10802 and 12839
    // lie in gaps between listed commands.
    const struct {
        uint16_t command;
        EDITOR_STEP step;
    } cases[] = {
        {10000, Do(EDITOR_DO::centre_view)}, {10800, Do(EDITOR_DO::build_markers)},
        {10801, Do(EDITOR_DO::open_minimap)}, {10804, Mode(3, 45)},
        {10805, Mode(4, 47)},                {10806, Mode(1, 35)},
        {10807, Mode(0)},                    {10808, Mode(5, 48)},
        {12822, Mode(6, 46)},                {12823, Show(49)},
        {12824, Mode(7, 50)},                {12832, Show(3)},
        {12836, Show(51)},                   {12837, Do(EDITOR_DO::load_window)},
        {12838, Show(52)},                   {12840, Show(52)},
        {12841, Show(31)},                   {2, Do(EDITOR_DO::pass_on)},
        {10802, Do(EDITOR_DO::pass_on)},     {12839, Do(EDITOR_DO::pass_on)},
    };
    for (const auto& c : cases) EXPECT_EQ(EditorCommandStep(c.command), c.step) << c.command;
}

TEST(EditorWindowKinds, TheFactoryKnowsExactlyTheEditorsKinds)
{
    const uint16_t kinds[] = {3, 4, 5, 6, 31, 35, 45, 46, 47, 48, 49, 50, 51, 52};
    int known = 0;
    for (uint16_t kind = 0; kind < EDITOR_WINDOW_KIND_COUNT; ++kind) known += EditorKindHasWindow(kind) ? 1 : 0;
    // The count and the loop below work together: the loop shows that each listed kind has a
    // window, and the equal count of 14 shows that no other kind below EDITOR_WINDOW_KIND_COUNT
    // has one.
    EXPECT_EQ(known, int(std::size(kinds)));
    for (uint16_t kind : kinds) EXPECT_TRUE(EditorKindHasWindow(kind)) << kind;
    EXPECT_FALSE(EditorKindHasWindow(0));
    EXPECT_EQ(EditorWindowTitle(35), 8);
    EXPECT_EQ(EditorWindowTitle(52), 71);
    EXPECT_EQ(EditorWindowTitle(0), -1);
}

// Saving and much else have no button: the README's key list of the map
// editor names every key the editor acts on.
TEST(EditorKeys, TheReadmeNamesEveryKeyTheEditorActsOn)
{
    // Each code with an acting step needs a name here, spelled as the README shows it between
    // backticks.
    const std::map<uint8_t, std::string> names = {
        {2, "1"}, {3, "2"}, {4, "3"}, {5, "4"}, {79, "keypad 1"}, {80, "keypad 2"}, {81, "keypad 3"},
        {75, "keypad 4"}, {74, "keypad minus"}, {78, "keypad plus"}, {16, "Q"}, {21, "Y"}, {30, "A"},
        {44, "Z"}, {38, "L"}, {57, "space"}, {60, "F2"}, {61, "F3"}, {62, "F4"}, {63, "F5"}, {64, "F6"},
        {65, "F7"}, {66, "F8"}, {67, "F9"}, {68, "F10"}, {87, "F11"}, {88, "F12"}, {102, "cursor up"},
        {104, "cursor left"}, {105, "cursor right"}, {107, "cursor down"},
    };
    std::ifstream file(FLAGSTONE_SOURCE_DIR "/README.md");
    std::stringstream read;
    read << file.rdbuf();
    const std::string readme = read.str();
    const size_t from = readme.find("The map editor");
    // A README that cannot be opened reads as empty text, so it also stops the test here.
    ASSERT_NE(from, std::string::npos);
    // The section ends before the next line that starts a list item. If none follows, find returns
    // npos, the length becomes larger than what is left, and substr stops at the end of the text.
    const std::string editor = readme.substr(from, readme.find("\n- ", from) - from);
    int acted_on = 0;
    for (int code = 0; code < 128; ++code)
        for (bool alt : {false, true}) {
            const EDITOR_STEP step = EditorKeyStep(uint8_t(code), alt);
            // Plain code 16 is skipped here, so the README needs to name that key only with Alt.
            if (step.action == EDITOR_DO::pass_on || step.action == EDITOR_DO::nothing) continue;
            ++acted_on;
            const auto name = names.find(uint8_t(code));
            // This must end the test, since name is dereferenced below.
            ASSERT_NE(name, names.end()) << "key " << code << " has no name here";
            // Only an Alt step that differs gets the prefix. Code 65 looks for `F7` and then
            // `Alt+F7`, while code 63 looks for `F5` both times.
            const bool own_alt_step = alt && !(step == EditorKeyStep(uint8_t(code), false));
            const std::string shown = "`" + std::string(own_alt_step ? "Alt+" : "") + name->second + "`";
            // The backticks are part of the search, so "2" is not found inside "F2". A missing
            // name does not stop the loop, and one run reports them all.
            EXPECT_NE(editor.find(shown), std::string::npos) << shown << " is not in the README's key list";
        }
    // Guards against a loop that checked nothing. The 31 rows give 62 steps, less the one for
    // plain code 16, so 61 are counted now.
    EXPECT_GT(acted_on, 50) << "both tables of keys were read";
}

}  // namespace
