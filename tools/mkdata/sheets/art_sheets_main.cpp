// `art_sheets OUT`: contact sheets of the world art for a person to look
// at, one PNG per group of the landscape list and climate.
#include <cstdio>
#include <filesystem>
#include <string>

#include "tools/mkdata/anim/anim_programs.h"
#include "tools/mkdata/boats/boat_lists.h"
#include "tools/mkdata/editor_icons.h"
#include "tools/mkdata/landscape/landscape_lists.h"
#include "tools/mkdata/nation/building_layout.h"
#include "tools/mkdata/nation/building_recipes.h"
#include "tools/mkdata/nation/nation_lists.h"
#include "tools/mkdata/sheets/contact_sheet.h"
#include "tools/mkdata/sheets/program_sheet.h"
#include "tools/mkdata/sheets/scene_sheet.h"
#include "tools/mkdata/walkers/walker_sets.h"
#include "world/data_layout.h"
#include "world/economy/building_types.h"

namespace {

// Both ends of a range count, since SpriteSheet walks first to last with <=. The name becomes part
// of the output file name, so two groups sharing one name would overwrite each other's sheet.
struct SHEET_GROUP {
    const char* name;
    uint16_t first;
    uint16_t last;
    int columns;
};

// The ranges leave gaps, such as 100-199, and a landscape picture in a gap appears on no sheet
// until a group covers it. Trees and tree shadows both span 135 slots at 15 columns, so with no
// slot empty each fills 9 rows and the two sheets line up cell for cell.
constexpr SHEET_GROUP kGroups[] = {
    {"markers", 0, 99, 12},        {"trees", 200, 334, 15},       {"tree_shadows", 350, 484, 15},
    {"ground", 500, 699, 16},      {"effects", 700, 799, 16},     {"figure_shadows", 900, 947, 8},
    {"animals", 1600, 1999, 20},   {"donkey", 2000, 2199, 16},    {"wares", 2200, 2399, 17},
    {"fire", 2500, 2599, 8},       {"banners", 3100, 3169, 12},
};

/// The building layout rows of the models, as the shared header holds them.
void PrintBuildingLayout()
{
    // The output is initializer text to paste: a brace block per nation, holding one row per
    // building type in ascending order. A row's position is its type, so no type may be skipped;
    // the number after it is only a reading aid.
    for (int nation = 0; nation < 4; ++nation) {
        std::printf("    {\n");
        for (int type = 0; type < kBuildingTypeCount; ++type) {
            const data_layout::BUILDING_LAYOUT_ROW r = LayoutOfModel(BuildingModel(type, nation));
            std::printf("        {%d, %d, %d, %d, %d, %d, %d, %d, %d, %d, %d, %d},  // %d\n", r.working, r.work_x, r.work_y,
                        r.entrance_x, r.entrance_y, r.flag_x, r.flag_y, r.smoke, r.smoke_x, r.smoke_y, r.marker_x,
                        r.marker_y, type);
        }
        std::printf("    },\n");
    }
}

/// The map editor's icons, each in its own slot: the tool windows' cells,
/// the tool buttons and the view's marks.
SPRITE_SET EditorIconSet()
{
    // The last number sizes the set, so the list must not be empty and must end with its largest
    // number.
    const std::vector<uint16_t> numbers = EditorIconNumbers();
    SPRITE_SET set(uint32_t(numbers.back() + 1));
    for (uint16_t number : numbers) {
        const PIXEL_ART art = EditorIcon(number);
        ART_PICTURE picture;
        picture.width = art.Width();
        picture.height = art.Height();
        // The hot spot goes to the middle, rounded down (a 17 pixel wide icon gets 8), so
        // SpriteSheet needs about equal room on both sides of it.
        picture.hot_x = art.Width() / 2;
        picture.hot_y = art.Height() / 2;
        // Pixels are appended row by row, so y has to stay the outer loop.
        for (int y = 0; y < art.Height(); ++y)
            for (int x = 0; x < art.Width(); ++x) picture.pixels.push_back(art.At(x, y));
        set.AddPicture(number, picture);
    }
    return set;
}

/// The builder rounds of the models, as the shared header holds them.
void PrintBuilderPaths()
{
    for (int nation = 0; nation < 4; ++nation) {
        std::printf("    {\n");
        for (int type = 0; type < kBuildingTypeCount; ++type) {
            const data_layout::BUILDER_PATH p =
                BuilderPathOfModel(BuildingModel(type, nation), BUILDING_TYPES[type].size_class == 4);
            // The leading 0 is a fixed literal, not a value of the path. The six x values come
            // first, then the six y values.
            std::printf("        {0, {%d, %d, %d, %d, %d, %d}, {%d, %d, %d, %d, %d, %d}},  // %d\n", p.x[0], p.x[1], p.x[2],
                        p.x[3], p.x[4], p.x[5], p.y[0], p.y[1], p.y[2], p.y[3], p.y[4], p.y[5], type);
        }
        std::printf("    },\n");
    }
}

/// The finished buildings of a nation in type order, to compare shapes.
SPRITE_SET BuildingsByType(const SPRITE_SET& nation)
{
    // Pictures are filed under their type number, so that number is what SpriteSheet prints in the
    // cell. A type whose picture is absent leaves its slot empty and takes no cell.
    SPRITE_SET set(kBuildingTypeCount);
    for (int type = 0; type < kBuildingTypeCount; ++type) {
        const SPRITE_ENTRY* e = nation.Find(uint16_t(data_layout::building_first + data_layout::building_stride * BUILDING_TYPES[type].picture));
        if (e != nullptr) set.AddPicture(uint16_t(type), e->picture, true);
    }
    return set;
}

/// Walk strips: sets first..last of the walker, each a row of 6 directions
/// of 8 steps as the game draws them (the overlay over its body).
SPRITE_SET WalkStrips(const WALKER_PLAN& plan, int first, int last)
{
    // Slots keep their absolute numbers: with 48 frames a set, set 2 fills slots 96-143 even when
    // first is 2. The space below first stays empty, and slot numbers must fit 16 bits.
    constexpr int frames = data_layout::directions * data_layout::walk_steps;
    SPRITE_SET set(uint32_t((last + 1) * frames));
    for (int look = first; look <= last; ++look) {
        // The strip is indexed without a check, so ComposedSetFrames has to return at least
        // `frames` pictures for every set.
        const std::vector<ART_PICTURE> strip = ComposedSetFrames(plan, look);
        for (int f = 0; f < frames; ++f) set.AddPicture(uint16_t(look * frames + f), strip[size_t(f)], true);
    }
    return set;
}

// Returns 1 on failure and 0 on success, so that callers can add it to their failure count. The
// column count equals the frames of one set, which puts each set on its own row: sets 1 to 2
// become slots 48-143 in two rows.
int SaveWalkStrips(const WALKER_PLAN& plan, int first, int last, const std::string& path)
{
    constexpr int frames = data_layout::directions * data_layout::walk_steps;
    const SHEET sheet =
        SpriteSheet(WalkStrips(plan, first, last), uint16_t(first * frames), uint16_t((last + 1) * frames - 1), frames, 0);
    return SaveSheet(sheet, 0, 1, path) ? 0 : 1;
}

/// The programs played over their pictures: per nation its work programs
/// over its buildings and its duels rank by rank; the shared programs.
int SaveProgramSheets(const std::filesystem::path& out)
{
    using namespace data_layout;
    // The program steps name their sprites by slot number, so the sprite set has to be made from
    // this same file for the lookups in ProgramSheet to match.
    const ANIM_FILE_BUILDER file = BuildAnimPrograms();
    const SPRITE_SET sprites = MakeAnimSpriteSet(file);
    int failed = 0;
    for (int nation = 0; nation < nation_count; ++nation) {
        // The strips below hold pointers into this set, so it must live until the nation's work
        // sheet is drawn.
        const SPRITE_SET buildings = MakeNationSet(nation, false);
        std::vector<PROGRAM_STRIP> work;
        for (int type = 0; type < building_type::count; ++type) {
            const int16_t program = WORK_ANIMATIONS[size_t(nation)][size_t(type)];
            // Types without a work program get no strip, so a row's position on this sheet is not
            // the type number.
            if (program == no_work_animation) continue;
            // Each building picture has a block of five slots from 250 on: picture 3 gives slot
            // 265, and 266 is passed along with it. A slot that is not found gives a null pointer,
            // which ProgramSheet skips.
            const uint16_t picture = uint16_t(250 + 5 * BUILDING_TYPES[type].picture);
            work.push_back({{uint16_t(program)}, buildings.Find(picture), buildings.Find(uint16_t(picture + 1))});
        }
        failed += !SaveSheet(ProgramSheet(file, sprites, work, 10, nation), 0, 2,
                             (out / ("anim_work_" + std::to_string(nation) + ".png")).string());
        // Per rank: side 0 strikes and side 1 is hit; side 1 strikes and
        // side 0 parries; both dodge; the first exchange's stance.
        std::vector<PROGRAM_STRIP> duels;
        // Four strips per rank, so rank 2 starts at row 8, counting from 0. Both programs of a
        // strip are drawn into the same cell at the same tick, which shows whether the two
        // fighters fit together.
        for (int rank = 0; rank < blow_ranks; ++rank) {
            const BLOW_PROGRAMS& west = BlowPrograms(nation, rank, 0);
            const BLOW_PROGRAMS& east = BlowPrograms(nation, rank, 1);
            // The program of the side being hit depends on the blow: the striker's hit_offset is
            // added to the victim's base number.
            duels.push_back({{west.strike, uint16_t(east.hit + west.hit_offset)}});
            duels.push_back({{east.strike, west.parry}});
            duels.push_back({{west.strike, east.dodge_back}});
            duels.push_back({{west.stance, east.stance}});
        }
        failed += !SaveSheet(ProgramSheet(file, sprites, duels, 12, nation), 0, 3,
                             (out / ("anim_duels_" + std::to_string(nation) + ".png")).string());
    }
    namespace p = anim_program;
    // This set outlives the loop above because the stone throw strips keep pointers into it until
    // the shared sheet is drawn.
    const SPRITE_SET first_nation = MakeNationSet(0, false);
    const uint16_t catapult = uint16_t(250 + 5 * BUILDING_TYPES[31].picture);
    std::vector<PROGRAM_STRIP> shared;
    for (const uint16_t program : {p::woodcutter, p::stonecutter, p::forester, p::sower, p::harvester, p::hunter_at_animal,
                                   p::leveller, p::shore_worker, p::geologist, p::geologist_sign, p::builder_front,
                                   p::builder_left, p::builder_right, p::death_phase_6, p::death_phase_7})
        shared.push_back({{program}});
    // One strip per direction, so the rows of these groups follow the direction order.
    for (int d = 0; d < directions; ++d) shared.push_back({{p::fisher[d]}});
    for (int d = 0; d < directions; ++d) shared.push_back({{p::hunter_shot[d]}});
    for (int d = 0; d < directions; ++d)
        shared.push_back({{p::stone_throw[d]}, first_nation.Find(catapult), first_nation.Find(uint16_t(catapult + 1))});
    for (const uint16_t idle : p::carrier_idle) shared.push_back({{idle}});
    // Player 1 instead of 0 makes the recolouring visible: DrawPicture moves colour 128 to 132,
    // while player 0 would leave it as it is.
    failed += !SaveSheet(ProgramSheet(file, sprites, shared, 10, 1), 0, 3, (out / "anim_shared.png").string());
    // This sheet shows the raw sprites by slot number, with no program applied, to look up what a
    // step refers to.
    failed += !SaveSheet(SpriteSheet(sprites, 0, uint16_t(idle_catapult_sprite), 24, 0), 0, 2,
                         (out / "anim_sprites.png").string());
    return failed;
}

}  // namespace

// Exit code 0 means every sheet was saved, 1 that at least one failed and 2 that the arguments
// were wrong. A failed sheet is only counted, and the run goes on with the others.
int main(int argc, char** argv)
{
    // The print modes are checked before the argument is taken as a folder. They write to standard
    // output only and create no files.
    if (argc == 2 && std::string(argv[1]) == "--layout") {
        PrintBuildingLayout();
        return 0;
    }
    if (argc == 2 && std::string(argv[1]) == "--builder-paths") {
        PrintBuilderPaths();
        return 0;
    }
    if (argc != 2) {
        std::fputs("usage: art_sheets OUT\n"
                   "       art_sheets --layout\n"
                   "       art_sheets --builder-paths\n"
                   "Writes PNG contact sheets of the world art into the folder OUT, or prints the\n"
                   "building layout rows or the builder rounds measured on the models.\n",
                   stderr);
        return 2;
    }
    const std::filesystem::path out = argv[1];
    // With an error_code the call reports failure there instead of throwing, and an existing
    // folder is no error. The run goes on either way, and the results of the saves decide the exit
    // code.
    std::error_code error;
    std::filesystem::create_directories(out, error);
    int failed = 0;
    for (int climate = 0; climate < 3; ++climate) {
        const SPRITE_SET set = MakeLandscapeSet(climate);
        for (const SHEET_GROUP& group : kGroups) {
            // SpriteSheet and SaveSheet must get the same climate: the first picks ground and
            // shadow indices from that palette, the second turns the indices into colours with it.
            const SHEET sheet = SpriteSheet(set, group.first, group.last, group.columns, climate);
            const std::string path =
                (out / ("map" + std::to_string(climate) + "_" + group.name + ".png")).string();
            // Paths are printed for this group of sheets only; the later ones just add to the
            // failure count.
            if (!SaveSheet(sheet, climate, 2, path))
                ++failed;
            else
                std::printf("%s\n", path.c_str());
        }
    }
    for (int nation = 0; nation < 4; ++nation)
        for (int winter = 0; winter < 2; ++winter) {
            const SPRITE_SET set = MakeNationSet(nation, winter != 0);
            // Winter buildings are shown with climate 2, whose ground is snow, and the others with
            // climate 0, whose ground is grass.
            const int climate = winter ? 2 : 0;
            // The w keeps the two seasons apart: nation 2 gives nation_2 in summer and nation_w2
            // in winter.
            const std::string stem = (winter ? "nation_w" : "nation_") + std::to_string(nation);
            // SaveSheet returns true on success, so the negation adds 1 for each failure.
            failed += !SaveSheet(SpriteSheet(set, 0, 199, 8, climate), climate, 2, (out / (stem + "_flags.png")).string());
            failed += !SaveSheet(SpriteSheet(set, 250, 449, 10, climate), climate, 1, (out / (stem + "_buildings.png")).string());
            failed += !SaveSheet(SpriteSheet(BuildingsByType(set), 0, kBuildingTypeCount - 1, 8, climate), climate, 2,
                                 (out / (stem + "_types.png")).string());
            failed += !SaveSheet(SpriteSheet(set, 450, 535, 10, climate), climate, 1, (out / (stem + "_phases.png")).string());
        }
    for (int climate = 0; climate < 3; ++climate) {
        const SPRITE_SET landscape = MakeLandscapeSet(climate);
        for (int nation = 0; nation < 4; ++nation) {
            // Only climate 2 takes the winter buildings, the same pairing as in the nation sheets
            // above.
            const SPRITE_SET set = MakeNationSet(nation, climate == 2);
            failed += !SaveSheet(SceneSheet(landscape, set, climate, nation), climate, 1,
                                 (out / ("scene_" + std::to_string(climate) + "_" + std::to_string(nation) + ".png")).string());
        }
    }
    for (int nation = 0; nation < 4; ++nation)
        failed += !SaveSheet(SpriteSheet(MakeIconSet(nation), 0, 39, 10, 0), 0, 3,
                             (out / ("icons_" + std::to_string(nation) + ".png")).string());
    // The terrain cells take the ground colours of the climate the editor shows.
    const SPRITE_SET editor = EditorIconSet();
    // The icon set is built once, and the ground behind the icons and the palette change with the
    // climate. Front and back serve as the slot range, so the number list must start with its
    // smallest and end with its largest number.
    for (int climate = 0; climate < 3; ++climate)
        failed += !SaveSheet(SpriteSheet(editor, EditorIconNumbers().front(), EditorIconNumbers().back(), 16, climate),
                             climate, 3, (out / ("editor_icons_" + std::to_string(climate) + ".png")).string());
    failed += !SaveSheet(SpriteSheet(MakeBoatSet(), 0, 45, 12, 0), 0, 2, (out / "boats.png").string());
    failed += !SaveSheet(SpriteSheet(MakeBoatWalkerSet(), 0, 47, 8, 0), 0, 3, (out / "boat_walkers.png").string());
    using data_layout::jobs_walker_looks_per_nation;
    // SaveWalkStrips takes an inclusive last set, hence the count less one.
    failed += SaveWalkStrips(CarrierWalkerPlan(), 0, data_layout::carrier_walker_sets - 1, (out / "walk_carrier.png").string());
    const WALKER_PLAN jobs = JobsWalkerPlan();
    for (int nation = 0; nation < 4; ++nation) {
        // A nation's looks are consecutive sets, so the first one and the count give the whole
        // range.
        const int first = data_layout::JobsWalkerSet(nation, 1);
        failed += SaveWalkStrips(jobs, first, first + jobs_walker_looks_per_nation - 1,
                                 (out / ("walk_jobs_" + std::to_string(nation) + ".png")).string());
    }
    // Sets 0 and 1 of the jobs plan get a sheet of their own beside those of the nations.
    failed += SaveWalkStrips(jobs, 0, 1, (out / "walk_jobs_carrier.png").string());
    failed += SaveProgramSheets(out);
    return failed == 0 ? 0 : 1;
}
