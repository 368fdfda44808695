// `art_sheets OUT`: contact sheets of the world art for a person to look
// at, one PNG per group of the landscape list and climate.
#include <cstdio>
#include <filesystem>
#include <string>

#include "tools/mkdata/landscape/landscape_lists.h"
#include "tools/mkdata/sheets/contact_sheet.h"

namespace {

struct SHEET_GROUP {
    const char* name;
    uint16_t first;
    uint16_t last;
    int columns;
};

constexpr SHEET_GROUP kGroups[] = {
    {"markers", 0, 99, 12},        {"trees", 200, 334, 15},       {"tree_shadows", 350, 484, 15},
    {"ground", 500, 699, 16},      {"effects", 700, 799, 16},     {"figure_shadows", 900, 947, 8},
    {"animals", 1600, 1999, 20},   {"donkey", 2000, 2199, 16},    {"wares", 2200, 2399, 17},
    {"fire", 2500, 2599, 8},       {"banners", 3100, 3169, 12},
};

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("usage: art_sheets OUT\nWrites PNG contact sheets of the world art into the folder OUT.\n", stderr);
        return 2;
    }
    const std::filesystem::path out = argv[1];
    std::error_code error;
    std::filesystem::create_directories(out, error);
    int failed = 0;
    for (int climate = 0; climate < 3; ++climate) {
        const SPRITE_SET set = MakeLandscapeSet(climate);
        for (const SHEET_GROUP& group : kGroups) {
            const SHEET sheet = SpriteSheet(set, group.first, group.last, group.columns, climate);
            const std::string path =
                (out / ("map" + std::to_string(climate) + "_" + group.name + ".png")).string();
            if (!SaveSheet(sheet, climate, 2, path))
                ++failed;
            else
                std::printf("%s\n", path.c_str());
        }
    }
    return failed == 0 ? 0 : 1;
}
