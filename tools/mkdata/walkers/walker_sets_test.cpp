// The walker files of the data set, loaded by the engine's WALKER: every set
// that the job table's drawing bytes and the carriers' ware pictures name
// draws a look in every direction and step, inside the 32-pixel frame and
// with player runs 0-3; the looks tell nations, jobs and ranks apart; the
// job icons of the landscape lists show each job.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/memory_stream.h"
#include "engine/gfx/sprite_test_support.h"
#include "engine/gfx/walker.h"
#include "tools/mkdata/art/sprite_set.h"
#include "test_support/mkdata_run_test_support.h"
#include "tools/mkdata/palette_layout.h"
#include "tools/mkdata/walkers/job_icons.h"
#include "tools/mkdata/walkers/walker_looks.h"
#include "world/data_layout.h"

namespace {

using namespace data_layout;

constexpr int kWidth = 96, kHeight = 120, kAtX = 48, kAtY = 90;
/// The last player's colour parameter: a run beyond 0-3 would leave 156-159.
constexpr uint8_t kColour = palette_layout::player_first + 4 * 7;

std::vector<uint8_t> ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// Bytes of the main line table and of set line tables 0-5, read from the
/// stream's layout: class, main table, 96 frames, six set tables.
std::vector<size_t> LineTableBytes(const std::vector<uint8_t>& file)
{
    const auto u16 = [&file](size_t at) { return size_t(file[at]) | size_t(file[at + 1]) << 8; };
    std::vector<size_t> sizes;
    size_t at = 2;
    sizes.push_back(u16(at + 2));
    at += 4 + sizes.back();
    for (int frame = 0; frame < WALKER::frame_count; ++frame) at += 2 + 1 + 2 * file[at + 2] + 1;
    for (int table = 0; table < WALKER::line_table_count; ++table) {
        sizes.push_back(u16(at + 2));
        at += 4 + sizes.back();
    }
    return sizes;
}

class WalkerSetsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        out_ = std::make_unique<TEMP_FOLDER>();
        run_ = CopyDataSet(*out_);
        files_[0] = ReadFile(out_->path() / "game" / "DATA" / "BOBS" / "CARRIER.BOB");
        files_[1] = ReadFile(out_->path() / "game" / "DATA" / "BOBS" / "JOBS.BOB");
    }
    static void TearDownTestSuite() { out_.reset(); }

    void SetUp() override
    {
        ASSERT_EQ(run_.exit_code, 0) << run_.output;
        UseSpriteClasses();
        for (int w = 0; w < 2; ++w) {
            MEMORY_STREAM stream(walker_file_names[w], files_[w].data(), files_[w].size());
            ASSERT_NO_THROW(walkers_[w] = dynamic_cast<WALKER*>(LOADOBJECT(stream))) << walker_file_names[w];
            ASSERT_NE(walkers_[w], nullptr);
            EXPECT_TRUE(stream.Eof()) << walker_file_names[w];
        }
    }
    void TearDown() override
    {
        for (WALKER*& walker : walkers_)
            if (walker != nullptr) walker->Delete();
    }

    /// The overlay of (set, direction, step) alone.
    IMAGE Overlay(int walker, int set, int direction, int step) const
    {
        CLIP clip(kWidth, kHeight);
        clip.Clear(0);
        walkers_[walker]->Draw(uint16_t(set), uint8_t(direction), uint8_t(step), clip, kAtX, kAtY, kColour);
        return ReadClip(clip);
    }
    /// The figure as the game draws it: the body of the set's build, then
    /// the set's overlay.
    IMAGE Figure(int walker, int set, int direction, int step) const
    {
        CLIP clip(kWidth, kHeight);
        clip.Clear(0);
        const WALKER& w = *walkers_[walker];
        w.Frame(set % 2, direction, step).Draw(clip, w.MainLineData(), kAtX, kAtY, kColour);
        w.Draw(uint16_t(set), uint8_t(direction), uint8_t(step), clip, kAtX, kAtY, kColour);
        return ReadClip(clip);
    }

    static inline std::unique_ptr<TEMP_FOLDER> out_;
    static inline COMMAND_RESULT run_;
    static inline std::vector<uint8_t> files_[2];
    WALKER* walkers_[2] = {};
};

int DrawnPixels(const IMAGE& image)
{
    int drawn = 0;
    for (uint8_t pixel : image.pixels) drawn += pixel != 0;
    return drawn;
}

/// Where an image breaks the frame rules: a pixel outside the 32 columns
/// around the drawing position, or a player colour beyond the last
/// player's four; empty when none.
std::string FrameFault(const IMAGE& image)
{
    for (int y = 0; y < image.h; ++y)
        for (int x = 0; x < image.w; ++x) {
            const uint8_t pixel = image.At(x, y);
            if (pixel == 0) continue;
            if (x < kAtX - 16 || x > kAtX + 15) return "pixel in column " + std::to_string(x - kAtX);
            if (palette_layout::IsPlayerColour(pixel) && (pixel < kColour || pixel > kColour + 3))
                return "player colour " + std::to_string(pixel);
        }
    return {};
}

TEST_F(WalkerSetsTest, EverySetTheJobTableAndTheCarriersNameDrawsInEveryDirectionAndStep)
{
    EXPECT_EQ(walkers_[carrier_walker]->SetCount(), carrier_walker_sets);
    EXPECT_EQ(walkers_[jobs_walker]->SetCount(), jobs_walker_sets);
    // (walker, set) of every look: both builds of each carried ware picture
    // and of the empty-handed carrier, and each nation's job rows.
    std::vector<std::pair<int, int>> named;
    for (int picture = 0; picture < ware_picture_count; ++picture)
        for (int build = 0; build < 2; ++build) named.push_back({carrier_walker, 2 * picture + build});
    named.push_back({jobs_walker, 1});
    for (int nation = 0; nation < nation_count; ++nation)
        for (int row = 0; row < job_look_rows; ++row) {
            const JOB_DRAWING& drawing = JOB_DRAWINGS[size_t(nation)][size_t(row)];
            named.push_back({drawing.walker_set, 2 * drawing.walker_row + drawing.variant});
        }
    for (const auto& [walker, set] : named) {
        ASSERT_LT(set, walkers_[walker]->SetCount()) << walker_file_names[walker] << " set " << set;
        for (int d = 0; d < directions; ++d)
            for (int s = 0; s < walk_steps; ++s)
                ASSERT_GT(DrawnPixels(Overlay(walker, set, d, s)), 0)
                    << walker_file_names[walker] << " set " << set << " direction " << d << " step " << s;
    }
    // The first set past the table draws nothing.
    for (int walker = 0; walker < 2; ++walker)
        EXPECT_EQ(DrawnPixels(Overlay(walker, walkers_[walker]->SetCount(), 0, 0)), 0) << walker_file_names[walker];
}

TEST_F(WalkerSetsTest, FramesStayInTheirThirtyTwoColumnsWithPlayerRunsZeroToThree)
{
    for (int walker = 0; walker < 2; ++walker) {
        const WALKER& w = *walkers_[walker];
        for (int build = 0; build < 2; ++build)
            for (int d = 0; d < directions; ++d)
                for (int s = 0; s < walk_steps; ++s) {
                    CLIP clip(kWidth, kHeight);
                    clip.Clear(0);
                    w.Frame(build, d, s).Draw(clip, w.MainLineData(), kAtX, kAtY, kColour);
                    const IMAGE body = ReadClip(clip);
                    EXPECT_GT(DrawnPixels(body), 60) << "a whole person";
                    EXPECT_EQ(FrameFault(body), "") << walker_file_names[walker] << " body " << build << d << s;
                    EXPECT_LT(w.Frame(build, d, s).HotY(), w.Frame(build, d, s).LineCount() + 1);
                }
        for (int set = 0; set < w.SetCount(); ++set)
            for (int d = 0; d < directions; ++d)
                for (int s = 0; s < walk_steps; ++s) {
                    const std::string fault = FrameFault(Overlay(walker, set, d, s));
                    ASSERT_EQ(fault, "") << walker_file_names[walker] << " set " << set << " direction " << d
                                         << " step " << s;
                }
    }
}

TEST_F(WalkerSetsTest, LooksTellNationsJobsRanksAndLoadsApart)
{
    constexpr int d = 1, s = 6;  // standing, facing the viewer
    const auto look = [this](int nation, int row) {
        const JOB_DRAWING& drawing = JOB_DRAWINGS[size_t(nation)][size_t(row)];
        return Figure(drawing.walker_set, 2 * drawing.walker_row + drawing.variant, d, s).pixels;
    };
    // A job looks different in every nation (headgear and trim).
    for (int row : {1, 8, 22, 26, 41})
        for (int a = 0; a < nation_count; ++a)
            for (int b = a + 1; b < nation_count; ++b)
                EXPECT_NE(look(a, row), look(b, row)) << "row " << row << " in nations " << a << " and " << b;
    // Jobs with other tools look different, and so does each rank.
    const int tools[] = {1, 2, 3, 4, 5, 6, 7, 9, 10, 15, 17, 18};
    for (int a : tools)
        for (int b : tools)
            if (a < b) {
                EXPECT_NE(look(0, a), look(0, b)) << "jobs " << a << " and " << b;
            }
    for (int a = 22; a <= 26; ++a)
        for (int b = a + 1; b <= 26; ++b) EXPECT_NE(look(2, a), look(2, b)) << "ranks " << a - 22 << " and " << b - 22;
    // A bearer shows what he brings; carriers show their ware.
    EXPECT_NE(look(0, 31), look(0, 39));
    EXPECT_NE(Figure(carrier_walker, 2 * 0, d, s).pixels, Figure(carrier_walker, 2 * 1, d, s).pixels);
    EXPECT_NE(Figure(carrier_walker, 2 * 2, d, s).pixels, Figure(jobs_walker, 0, d, s).pixels);
    // The two builds of one look differ in their bodies.
    EXPECT_NE(Figure(carrier_walker, 4, d, s).pixels, Figure(carrier_walker, 5, d, s).pixels);
}

/// The colour most pixels of an image show (0 when none is drawn).
uint8_t CommonestColour(const IMAGE& image)
{
    int counts[256] = {};
    for (uint8_t pixel : image.pixels)
        if (pixel != 0) ++counts[pixel];
    int commonest = 0;
    for (int colour = 1; colour < 256; ++colour)
        if (counts[colour] > counts[commonest]) commonest = colour;
    return uint8_t(commonest);
}

// A worker's job is told by its shirt: standing before the viewer, most of
// what is drawn over his body is the shirt, in no player colour, and no two
// jobs of one build show the same colour there (jobs of one colour family
// stand on the two builds).
TEST_F(WalkerSetsTest, EachWorkersJobWearsAShirtColourOfItsOwn)
{
    constexpr int d = 1, s = 6;
    for (int nation = 0; nation < nation_count; ++nation) {
        std::map<std::pair<uint8_t, int>, int> worn;  // (colour, build) -> row
        int shirts = 0;
        for (int row = 0; row < job_look_rows; ++row) {
            if (JobLook(nation, row).shirt == ART_MATERIAL::player) continue;
            ++shirts;
            const JOB_DRAWING& drawing = JOB_DRAWINGS[size_t(nation)][size_t(row)];
            const int set = 2 * drawing.walker_row + drawing.variant;
            const uint8_t colour = CommonestColour(Overlay(drawing.walker_set, set, d, s));
            EXPECT_FALSE(palette_layout::IsPlayerColour(colour)) << "nation " << nation << " row " << row;
            const auto [other, fresh] = worn.emplace(std::pair<uint8_t, int>(colour, set % 2), row);
            EXPECT_TRUE(fresh) << "nation " << nation << ": rows " << other->second << " and " << row
                               << " wear colour " << int(colour) << " on build " << set % 2;
        }
        EXPECT_GE(shirts, 20) << "nation " << nation;
    }
}

/// The row of an image's highest drawn pixel (the image's height when none).
int TopRow(const IMAGE& image)
{
    for (int y = 0; y < image.h; ++y)
        for (int x = 0; x < image.w; ++x)
            if (image.At(x, y) != 0) return y;
    return image.h;
}

// A carrier's ware rides on his shoulder beside his head: it makes him at
// most 2 px taller than he is empty-handed, where a load on the head would
// stand 4 px and more above his cap.
TEST_F(WalkerSetsTest, ACarriedWareRidesOnTheShoulderNotOnTheHead)
{
    constexpr int s = 6;  // standing
    for (int d = 0; d < directions; ++d) {
        const int empty_top = TopRow(Figure(jobs_walker, 0, d, s));
        for (int picture = 0; picture < ware_picture_count; ++picture)
            for (int build = 0; build < 2; ++build) {
                const int top = TopRow(Figure(carrier_walker, 2 * picture + build, d, s));
                EXPECT_GE(top, empty_top - 2) << "ware picture " << picture << " build " << build << " direction " << d;
            }
    }
}

TEST_F(WalkerSetsTest, EveryLineTableIsUsedAndItsFillReported)
{
    for (int walker = 0; walker < 2; ++walker) {
        const std::vector<size_t> sizes = LineTableBytes(files_[walker]);
        ASSERT_EQ(sizes.size(), 7u);
        std::string fill = "main " + std::to_string(sizes[0]);
        for (int table = 0; table < WALKER::line_table_count; ++table) {
            fill += ", set table " + std::to_string(table) + " " + std::to_string(sizes[size_t(table) + 1]);
            EXPECT_GT(sizes[size_t(table) + 1], 0u);
        }
        std::printf("%s line tables (bytes): %s\n", walker_file_names[walker], fill.c_str());
        RecordProperty(walker == 0 ? "carrier_tables" : "jobs_tables", fill);
    }
}

TEST(JobIcons, EachJobHasACentredIconOfItsOwnWithoutPlayerColours)
{
    SPRITE_SET set(landscape_list_count);
    AddJobIcons(set);
    std::vector<const ART_PICTURE*> icons;
    for (int job = 0; job < job_icon_count; ++job) {
        const SPRITE_ENTRY* entry = set.Find(uint16_t(job_icon_first + job));
        ASSERT_NE(entry, nullptr) << job;
        const ART_PICTURE& icon = entry->picture;
        EXPECT_FALSE(entry->player_colours);
        EXPECT_LE(std::abs(icon.hot_x - icon.width / 2), 1) << job;
        EXPECT_LE(std::abs(icon.hot_y - icon.height / 2), 1) << job;
        EXPECT_LE(icon.width, 32) << job;
        EXPECT_LE(icon.height, 32) << job;
        for (uint8_t pixel : icon.pixels) ASSERT_FALSE(palette_layout::IsPlayerColour(pixel)) << job;
        icons.push_back(&icon);
    }
    EXPECT_EQ(set.Entries().size(), size_t(job_icon_count));
    const auto same = [](const ART_PICTURE* a, const ART_PICTURE* b) {
        return a->width == b->width && a->height == b->height && a->pixels == b->pixels;
    };
    for (int a = 22; a <= 26; ++a)
        for (int b = a + 1; b <= 26; ++b) EXPECT_FALSE(same(icons[size_t(a)], icons[size_t(b)])) << a << " " << b;
    EXPECT_FALSE(same(icons[0], icons[1])) << "the carrier and the woodcutter";
    EXPECT_FALSE(same(icons[1], icons[2]));
}

}  // namespace
