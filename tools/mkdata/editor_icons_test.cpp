// The editor's icons: each number stands once, and the editor's archive
// holds a 32 x 32 cell under every name its tool windows and its picture
// table fetch, the editor's picture and not a game icon of the same number;
// the cells of one window differ from each other.
#include "tools/mkdata/editor_icons.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/storable.h"
#include "engine/gfx/resource_archive.h"
#include "engine/gfx/simple_bob.h"
#include "tools/mkdata/editor_files.h"
#include "tools/mkdata/generated_tree_test_support.h"
#include "tools/mkdata/gui_archive.h"
#include "tools/mkdata/owned_object.h"

namespace {

std::vector<uint16_t> Run(uint16_t first, uint16_t count)
{
    std::vector<uint16_t> numbers;
    for (uint16_t i = 0; i < count; ++i) numbers.push_back(uint16_t(first + i));
    return numbers;
}

/// The cells each tool window shows, one list per window and climate.
const std::vector<std::vector<uint16_t>> kWindowCells = {
    Run(251, 17), Run(271, 16), Run(201, 17),                                  // terrain
    {301, 306, 305, 308, 302, 303, 300, 307, 304, 320, 321}, {309, 310, 303, 307}, {301, 306, 300, 304, 320},  // trees
    Run(330, 4),                                                               // resources
    Run(360, 9), {360, 361, 362, 369, 364, 365, 366, 367, 368}, Run(380, 6),  // decorations
    Run(391, 6),                                                               // animals
};

/// The cells the editor's picture table loads at start beside them.
const std::vector<uint16_t> kPreloadedCells = [] {
    std::vector<uint16_t> numbers;
    for (const auto& [first, count] : {std::pair{251, 16}, {271, 16}, {300, 9}, {320, 6}, {330, 8}})
        for (uint16_t n : Run(uint16_t(first), uint16_t(count))) numbers.push_back(n);
    return numbers;
}();

bool SamePicture(const PIXEL_ART& a, const PIXEL_ART& b)
{
    if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            if (a.At(x, y) != b.At(x, y)) return false;
    return true;
}

TEST(EditorIcons, EachNumberStandsOnceAndTheCellsOfAWindowDiffer)
{
    const std::vector<uint16_t> editor = EditorIconNumbers();
    const std::set<uint16_t> unique(editor.begin(), editor.end());
    EXPECT_EQ(unique.size(), editor.size()) << "an editor icon stands twice";
    // The tool buttons, the hidden marker and the view's icons.
    for (uint16_t number : {340, 341, 342, 343, 346, 349, 353, 354, 355, 356, 357})
        EXPECT_EQ(unique.count(number), 1u) << number;
    for (const std::vector<uint16_t>& cells : kWindowCells)
        for (size_t i = 0; i < cells.size(); ++i)
            for (size_t j = i + 1; j < cells.size(); ++j) {
                EXPECT_NE(cells[i], cells[j]);
                EXPECT_FALSE(SamePicture(EditorIcon(cells[i]), EditorIcon(cells[j])))
                    << cells[i] << " looks like " << cells[j];
            }
    EXPECT_THROW(EditorIcon(250), std::out_of_range);
}

using EditorArchive = GeneratedTree;

TEST_F(EditorArchive, HoldsAThirtyTwoPixelCellUnderEveryNameTheEditorFetches)
{
    std::vector<uint16_t> wanted = kPreloadedCells;
    for (const std::vector<uint16_t>& cells : kWindowCells) wanted.insert(wanted.end(), cells.begin(), cells.end());
    OWNED<RESOURCE_ARCHIVE> archive(new RESOURCE_ARCHIVE(kEditorGuiArchiveName, false));
    for (uint16_t number : wanted) {
        const std::string name = GuiIconName(number);
        auto* bob = static_cast<SIMPLE_BOB*>(archive->GetOfClass(name.c_str(), class_id_simple_bob));
        ASSERT_NE(bob, nullptr) << name;
        EXPECT_EQ(bob->Width(), 32) << name;
        EXPECT_EQ(bob->Height(), 32) << name;
        archive->Release(bob);
    }
}

}  // namespace
