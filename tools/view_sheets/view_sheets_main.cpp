// view_sheets DATA OUT: pictures of the game view for a person to look at.
// The busy game at step 30,000 through a 1280 x 1024 view at a
// headquarters, at the densest roads and at a fight, its whole minimap;
// the seven computer players' game on the map of seven realms at steps 0,
// 50,000 and 100,000, the whole map coloured by owner; and a 640 x 480 view
// of every shipped world, as PNG files in OUT.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/gfx/clip.h"
#include "engine/gfx/map_layers.h"
#include "platform/host/png_writer.h"
#include "tools/economy_script/busy_world.h"
#include "tools/economy_script/computer_game.h"
#include "world/map/node_shading.h"
#include "tools/view_sheets/game_view.h"
#include "tools/view_sheets/owner_map.h"
#include "ui/landscape/landscape_painter.h"
#include "ui/landscape/minimap.h"
#include "world/control/game_control_block.h"
#include "world/map/map_pos.h"
#include "world/map/world_file.h"

namespace {

constexpr uint32_t BUSY_STEPS = 30000;
constexpr uint32_t COMPUTER_GAME_STEPS[] = {0, 50000, 100000};
constexpr int OWNER_MAP_SCALE = 3;
constexpr uint8_t FIGHT_MARK = 0x80;
// The window the road count is taken over: about what a 1280 x 1024 view shows.
constexpr int ROAD_WINDOW_W = 22;
constexpr int ROAD_WINDOW_H = 36;

bool Save(const HostPicture& picture, const std::filesystem::path& folder, const std::string& name)
{
    const std::filesystem::path path = folder / name;
    if (!WritePng(picture, path.string())) {
        std::printf("could not write %s\n", path.c_str());
        return false;
    }
    std::printf("%s\n", path.c_str());
    return true;
}

// The node in the middle of the window with the most road marks.
void DensestRoads(int16_t& best_x, int16_t& best_y)
{
    const int w = MAP_LAYERS.width;
    const int h = MAP_LAYERS.height;
    std::vector<int> roads(static_cast<size_t>(w) * h);
    ForEachMapNode(0, 0, w, h, [&](int16_t x, int16_t y, uint32_t i) { roads[i] = GetNodeRoadMarks(x, y) != 0; });
    int best = -1;
    for (int y = 0; y < h; y += 4) {
        for (int x = 0; x < w; x += 4) {
            int count = 0;
            for (int dy = 0; dy < ROAD_WINDOW_H; ++dy)
                for (int dx = 0; dx < ROAD_WINDOW_W; ++dx) count += roads[((y + dy) % h) * w + (x + dx) % w];
            if (count > best) {
                best = count;
                best_x = static_cast<int16_t>((x + ROAD_WINDOW_W / 2) % w);
                best_y = static_cast<int16_t>((y + ROAD_WINDOW_H / 2) % h);
            }
        }
    }
}

// A node where two soldiers fight, or false.
bool FightNode(int16_t& fight_x, int16_t& fight_y)
{
    bool found = false;
    ForEachMapNode(0, 0, MAP_LAYERS.width, MAP_LAYERS.height, [&](int16_t x, int16_t y, uint32_t) {
        if (!found && (GetNodeHeight(x, y) & FIGHT_MARK) != 0) {
            fight_x = x;
            fight_y = y;
            found = true;
        }
    });
    return found;
}

bool BusyGameSheets(const std::filesystem::path& out)
{
    BUSY_WORLD busy;
    if (!busy.ok) {
        std::printf("the busy game's headquarters could not be placed\n");
        return false;
    }
    busy.Run(BUSY_STEPS);
    bool ok = true;
    // The busy map is written without the light of its slopes, which a
    // world made by the editor carries.
    ShadeMap();
    {
        GAME_VIEW view(1280, 1024);
        view.CentreOn(busy_map::headquarters[0].x, busy_map::headquarters[0].y);
        ok = Save(view.Picture(), out, "busy_headquarters.png") && ok;
        int16_t x = 0;
        int16_t y = 0;
        DensestRoads(x, y);
        view.CentreOn(x, y);
        ok = Save(view.Picture(), out, "busy_roads.png") && ok;
        if (!FightNode(x, y)) {
            std::printf("no fight at step %u; the view shows the second player's headquarters\n", BUSY_STEPS);
            x = busy_map::headquarters[1].x;
            y = busy_map::headquarters[1].y;
        }
        view.CentreOn(x, y);
        ok = Save(view.Picture(), out, "busy_fight.png") && ok;
        MINIMAP minimap(RECT{0, 0, 256, 256});
        minimap.ToggleFlags(minimap_flag::fog, false);
        ok = Save(view.PictureOf(*minimap.Picture()), out, "busy_minimap.png") && ok;
    }
    return ok;
}

bool ComputerGameSheets(const std::filesystem::path& out)
{
    COMPUTER_GAME game(COMPUTER_MAP::seven_realms);
    if (!game.ok) {
        std::printf("the computer players' headquarters could not be placed\n");
        return false;
    }
    bool ok = true;
    uint32_t played = 0;
    for (const uint32_t steps : COMPUTER_GAME_STEPS) {
        game.Run(steps - played);
        played = steps;
        ok = Save(OwnerMapPicture(OWNER_MAP_SCALE), out, "computers_owners_" + std::to_string(steps) + ".png") && ok;
    }
    return ok;
}

// The game clears the editor's headquarters marks and the figure words of
// a world file before it plays it; the view does the same.
void PrepareAsTheGameDoes()
{
    ForEachMapNode(0, 0, MAP_LAYERS.width, MAP_LAYERS.height, [](int16_t x, int16_t y, uint32_t) {
        SetNodeFigure(x, y, 0xFFFF);
        const uint16_t object = GetNodeObject(x, y);
        if (object >= 0x8000 && object < 0x8008)
            SetNodeObject(x, y, 0);
    });
}

bool WorldSheets(const std::filesystem::path& data_root, const std::filesystem::path& out)
{
    const std::filesystem::path game = data_root / "game";
    std::vector<std::filesystem::path> worlds;
    for (const char* folder : {"DATA/MAPS3", "DATA/MAPS4", "WORLDS"}) {
        if (!std::filesystem::is_directory(game / folder))
            continue;
        for (const auto& entry : std::filesystem::directory_iterator(game / folder))
            worlds.push_back(entry.path());
    }
    std::sort(worlds.begin(), worlds.end());
    bool ok = true;
    for (const std::filesystem::path& host : worlds) {
        const std::string dos = "T:\\" + std::filesystem::relative(host, game).string();
        std::string dos_path = dos;
        for (char& c : dos_path)
            if (c == '/')
                c = '\\';
        WORLD_FILE world;
        if (!ReadWorldFile(dos_path.c_str(), world)) {
            std::printf("%s is no world file\n", dos_path.c_str());
            ok = false;
            continue;
        }
        ApplyMapHeader(world.header, dos_path.c_str());
        CURRENT_CLIMATE = world.header.climate;
        SetMapSize(world.header.width, world.header.height);
        PrepareAsTheGameDoes();
        GAME_VIEW view(640, 480);
        int16_t x = static_cast<int16_t>(world.header.width / 2);
        int16_t y = static_cast<int16_t>(world.header.height / 2);
        if (world.header.hq_x[0] < world.header.width) {
            x = static_cast<int16_t>(world.header.hq_x[0]);
            y = static_cast<int16_t>(world.header.hq_y[0]);
        }
        view.CentreOn(x, y);
        ok = Save(view.Picture(), out, "world_" + host.stem().string() + ".png") && ok;
    }
    return ok;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::printf("usage: view_sheets DATA OUT\n");
        return 2;
    }
    const std::filesystem::path data_root = std::filesystem::absolute(argv[1]);
    const std::filesystem::path out = std::filesystem::absolute(argv[2]);
    std::filesystem::create_directories(out);
    const std::filesystem::path scratch = StartViewMachine("view-sheets");
    if (scratch.empty() || !UseDataSet(data_root)) {
        std::printf("no data set in %s (make data)\n", data_root.c_str());
        return 1;
    }
    const bool busy = BusyGameSheets(out);
    const bool computers = ComputerGameSheets(out);
    const bool worlds = WorldSheets(data_root, out);
    std::filesystem::remove_all(scratch);
    return busy && computers && worlds ? 0 : 1;
}
