// The seeds of the world stream fuzz target: each is a "TRANS" stream read as
// the game reads it, and its name tells whether it is a sound world (which
// loads, with the stones it holds in the air, and saves back to exactly its
// bytes) or a damaged one (which is refused). The replay of the seeds only shows that nothing faults; this
// shows that each seed still exercises what its name promises.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "engine/core/base_error.h"
#include "engine/core/memory_stream.h"
#include "world/world_stream_fuzz_setting.h"
#include "world/world_test_support.h"

namespace {

// The sound seeds and the stones each holds in the air; every other seed is
// damaged.
const std::map<std::string, uint16_t> SOUND_SEEDS = {
    {"economy_store_mill_requests", 0},
    {"empty_small", 0},
    {"figure_animal_bound_to_a_hunter", 0},
    {"figure_builder_at_work", 0},
    {"figure_door_carrier_on_its_road", 0},
    {"freed_records", 0},
    {"no_records_near_wrap", 0},
    {"records_in_every_table", 0},
    {"road_carrier_and_walker", 0},
    {"road_route_carrier", 0},
    {"ships_and_harbours", 0},
    {"site_with_its_builder", 0},
    {"stones_in_the_air", 3},
    {"triggers_of_every_kind", 0},
    {"working_mill_shipwright_mine", 0},
};

std::vector<uint8_t> FileBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class WorldStreamSeedsTest : public WORLD_TEST {};

TEST_F(WorldStreamSeedsTest, EachSeedLoadsOrIsRefusedAsItsNameTells)
{
    SetPlayers(game_mode_free);
    const std::filesystem::path folder = std::filesystem::path(FLAGSTONE_SOURCE_DIR) / "world/world_stream_fuzz_seeds";
    size_t sound_seen = 0;
    size_t damaged_seen = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        SCOPED_TRACE(name);
        const std::vector<uint8_t> bytes = FileBytes(entry.path());
        const STREAM_FUZZ_SETTING setting;
        WORLD world;
        MEMORY_STREAM input("TRANS", bytes.data(), bytes.size());
        const auto sound = SOUND_SEEDS.find(name);
        if (sound == SOUND_SEEDS.end()) {
            EXPECT_THROW(world.Load(input), BASE_ERROR);
            ++damaged_seen;
            continue;
        }
        ASSERT_NO_THROW(world.Load(input));
        EXPECT_EQ(setting.projectiles.GetCount(), sound->second);
        // Exactly a stream: a save's file with a byte to spare is refused.
        MEMORY_STREAM output("TRANS", nullptr, 0);
        world.Save(output);
        EXPECT_EQ(output.Written(), bytes);
        ++sound_seen;
    }
    EXPECT_EQ(sound_seen, SOUND_SEEDS.size());
    EXPECT_GT(damaged_seen, sound_seen);
}

}  // namespace
