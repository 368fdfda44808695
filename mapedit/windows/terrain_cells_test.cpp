// Every cell of the terrain window, in every climate, on the data set: the
// terrain the tool paints with the cell picked is the one the cell's caption
// names, and the cell's picture is the texture the landscape draws that
// terrain with.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/gfx/bob.h"
#include "engine/gfx/clip.h"
#include "engine/gui/gui_pictures.h"
#include "engine/gui/gui_texts.h"
#include "mapedit/desktop/editor_startup_data.h"
#include "mapedit/tools/tool_cell.h"
#include "mapedit/tools/tool_settings.h"
#include "mapedit/tools/tool_world.h"
#include "mapedit/windows/tool_window_table.h"
#include "session/resources/resource_test_support.h"
#include "session/resources/texture_store.h"
#include "ui/landscape/terrain_tables.h"
#include "world/map/map_header.h"
#include "world/map/map_test_fixture.h"

namespace {

/// The terrain types a caption names, as a map maker reads it; the random
/// mix names the three meadows it paints.
const std::map<std::string, std::vector<uint8_t>> kNamedTypes = {
    {"Steppe", {0}},        {"Steppe grass", {0}},   {"Tundra", {0}},
    {"Mountain", {1}},      {"Snow", {2}},           {"Salt flat", {2}},
    {"Swamp", {3}},         {"Salt marsh", {3}},     {"Frozen swamp", {3}},
    {"Desert", {4}},        {"Frozen sand", {4}},    {"Water", {5}},
    {"Meadow", {8}},        {"Patchy meadow", {9}},  {"Lush meadow", {10}},
    {"Veined mountain", {11}}, {"Scree", {12}},      {"Rock slabs", {13}},
    {"Mountain meadow", {14}}, {"Flower meadow", {15}}, {"Lava", {16}},
    {"Dry meadow", {18}},   {"Mixed meadow", {8, 9, 10}},
};

constexpr int kCellSide = 32;
constexpr int kInside = 3;  ///< the texture starts inside the cell's raised edge
constexpr int kInsideSide = kCellSide - 2 * kInside;

class TerrainCells : public MAP_TEST {
protected:
    void SetUp() override
    {
        UseTestDataSet();
        MakeMap(32, 32);
        EDITOR_TOOLS = TOOL_SETTINGS{};
        EDITOR_TOOLS.toolMode = TOOL_MODE_TERRAIN;
    }
    void TearDown() override
    {
        EDITOR_TOOLS = TOOL_SETTINGS{};
        MAP_TEST::TearDown();
    }

    /// The terrain types the tool paints with `cell` picked, over enough
    /// presses that a random mix shows each of its types.
    std::vector<uint8_t> Painted(int climate, int cell)
    {
        EDITOR_TOOLS.terrainChoice = uint8_t(cell);
        std::vector<uint8_t> types;
        for (int press = 0; press < 40; ++press) {
            ApplyToolToCell(TOOL_WORLD{header_, uint8_t(climate), random_}, 16, 16);
            const uint8_t type = GetTerrainB(16, 16) & 0x3F;
            if (std::find(types.begin(), types.end(), type) == types.end()) types.push_back(type);
        }
        std::sort(types.begin(), types.end());
        return types;
    }

    MAP_HEADER header_ = EmptyMapHeader(32, 32, 1);
    RANDOM random_{1234};
};

/// The cell's picture, drawn as the windows draw it.
std::unique_ptr<CLIP> CellPicture(int climate, int cell)
{
    char name[9];
    ToolCellPicture(TOOL_WINDOW::terrain, climate, cell, name);
    auto picture = std::make_unique<CLIP>(int16_t(kCellSide), int16_t(kCellSide));
    BOB* icon = GetIconPicture(name);
    if (icon == nullptr) {
        ADD_FAILURE() << name << " is no sprite";
        return picture;
    }
    icon->DrawAt(*picture, kCellSide / 2, kCellSide / 2);
    ReleaseGuiPicture(icon);
    return picture;
}

/// Whether columns `first` to `last` of the cell's inside show the page's
/// texels of `type` at one place inside the type's texture box.
bool ShowsTexture(const CLIP& picture, const uint8_t* page, uint8_t type, int first, int last)
{
    const TEXEL_BOX box = TerrainTextureBox(type);
    for (int top = box.top; top + kInsideSide - 1 <= box.bottom; ++top)
        for (int left = box.left - first; left + last <= box.right; ++left) {
            bool same = true;
            for (int y = 0; y < kInsideSide && same; ++y)
                for (int x = first; x <= last && same; ++x)
                    same = picture.Pixels()[(kInside + y) * picture.Pitch() + kInside + x] ==
                           page[(top + y) * TEXTURE_PAGE_SIDE + left + x];
            if (same) return true;
        }
    return false;
}

TEST_F(TerrainCells, EachCellPaintsTheTerrainItsCaptionNamesAndShowsItsTexture)
{
    EDITOR_STARTUP_DATA data(0);
    for (int climate = 0; climate < kClimateCount; ++climate) {
        TEXTURE_STORE textures{uint8_t(climate)};
        for (int cell = 0; cell < ToolCellCount(TOOL_WINDOW::terrain, climate); ++cell) {
            const std::string caption = GetText(ToolCellCaption(TOOL_WINDOW::terrain, climate, cell));
            const auto named = kNamedTypes.find(caption);
            if (named == kNamedTypes.end()) {
                ADD_FAILURE() << "climate " << climate << " cell " << cell << ": no terrain called " << caption;
                continue;
            }
            std::vector<uint8_t> expected = named->second;
            EXPECT_EQ(Painted(climate, cell), expected) << "climate " << climate << " cell " << cell << " " << caption;
            const std::unique_ptr<CLIP> picture = CellPicture(climate, cell);
            const int bands = int(expected.size());
            for (int band = 0; band < bands; ++band)
                EXPECT_TRUE(ShowsTexture(*picture, textures.TexturePage(), expected[size_t(band)],
                                         band * kInsideSide / bands, (band + 1) * kInsideSide / bands - 1))
                    << "climate " << climate << " cell " << cell << " " << caption << ": the picture is not terrain "
                    << int(expected[size_t(band)]);
        }
    }
}

}  // namespace
