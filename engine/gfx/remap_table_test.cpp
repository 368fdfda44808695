// Colour transforms, the nearest-colour search and the remap tables built
// from them: ties, clamping, excluded colours, applying to a surface and the
// stored form.
#include "engine/gfx/remap_table.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/storable_test_support.h"
#include "engine/gfx/clip.h"
#include "engine/gfx/colour_transform.h"
#include "engine/gfx/palette.h"

namespace {

// Checks colour transforms, the nearest-colour search and the tables made from them against small
// palettes whose results can be worked out by hand. MakePalette and GreyRamp return heap palettes
// that the tests give back with Delete. The fixture registers the classes first, since the storage
// test loads its table through LOADOBJECT.
PALETTE* MakePalette(const std::vector<RGB_COLOUR>& colours)
{
    auto* palette = new PALETTE(static_cast<int16_t>(colours.size()));
    for (size_t i = 0; i < colours.size(); ++i) {
        palette->Colours()[i] = colours[i];
    }
    return palette;
}

// 256 greys: colour i is (i, i, i).
PALETTE* GreyRamp()
{
    // With all three components equal to the index, a grey level and its palette index are the
    // same number, so table entries can be compared with plain arithmetic.
    std::vector<RGB_COLOUR> colours;
    for (int i = 0; i < 256; ++i) {
        colours.push_back({uint8_t(i), uint8_t(i), uint8_t(i)});
    }
    return MakePalette(colours);
}

class REMAP_TABLE_TEST : public ::testing::Test {
protected:
    void SetUp() override
    {
        UseStorableClasses();
        RegisterRemapTableClass();
    }
};

// The order shows in the numbers. Grey then scale: (90, 120, 151) averages to 120, and (120 * 224)
// >> 8 is 105. Scale then invert: 100 halves to 50 and inverts to 205, while inverting first would
// give 77. Factors 512 and -256 turn 200 into 400 and -200, which are clamped to 255 and 0.
TEST_F(REMAP_TABLE_TEST, TransformGreysThenScalesThenInverts)
{
    struct CASE {
        COLOUR_TRANSFORM transform;
        RGB_COLOUR in;
        RGB_COLOUR out;
    };
    const CASE cases[] = {
        {{0, 256, 256, 256}, {90, 120, 150}, {90, 120, 150}},
        {{colour_grey | colour_scale, 224, 224, 224}, {90, 120, 151}, {105, 105, 105}},
        {{colour_grey, 0, 0, 0}, {1, 1, 2}, {1, 1, 1}},
        {{colour_scale, 512, -256, 128}, {200, 200, 200}, {255, 0, 100}},
        {{colour_invert, 0, 0, 0}, {0, 100, 255}, {255, 155, 0}},
        {{colour_scale | colour_invert, 128, 128, 128}, {100, 0, 255}, {205, 255, 128}},
    };
    for (const CASE& c : cases) {
        const RGB_COLOUR out = TransformColour(c.in, c.transform);
        EXPECT_EQ(out.red, c.out.red) << "flags " << c.transform.flags;
        EXPECT_EQ(out.green, c.out.green) << "flags " << c.transform.flags;
        EXPECT_EQ(out.blue, c.out.blue) << "flags " << c.transform.flags;
    }
}

TEST_F(REMAP_TABLE_TEST, NearestWeighsGreenMostAndTakesTheLowerIndexOnATie)
{
    PALETTE* palette = MakePalette({{0, 0, 0}, {0, 0, 2}, {0, 0, 1}, {0, 0, 1}, {10, 0, 0}, {0, 5, 0}});
    // Colours 2 and 3 both match exactly, so this is a tie as well, won by index 2.
    EXPECT_EQ(palette->Nearest({0, 0, 1}), 2);
    // (0, 0, 0) and (0, 0, 2) lie equally far from it; the lower index wins.
    PALETTE* tie = MakePalette({{0, 0, 2}, {0, 0, 0}});
    EXPECT_EQ(tie->Nearest({0, 0, 1}), 0);
    // A red step weighs 29, a green one 65: four reds are nearer than three greens.
    EXPECT_EQ(palette->Nearest({6, 2, 0}), 4);
    // Colour 5 is off by 3 in red alone, colour 4 by 7 in red and 5 in green.
    EXPECT_EQ(palette->Nearest({3, 5, 0}), 5);
    PALETTE empty;
    // A palette without colours still answers 0 and not an error value.
    EXPECT_EQ(empty.Nearest({50, 50, 50}), 0);
    palette->Delete();
    tie->Delete();
}

TEST_F(REMAP_TABLE_TEST, TintTableMapsEachColourToItsDarkenedGrey)
{
    PALETTE* ramp = GreyRamp();
    REMAP_TABLE* table = new REMAP_TABLE(*ramp, colour_grey | colour_scale, 224, 224, 224);
    ASSERT_EQ(table->Count(), 256);
    for (int i : {0, 1, 100, 200, 255}) {
        // The shift rounds down: 1 becomes 0, 100 becomes 87 and 255 becomes 223. Each of these
        // greys exists in the ramp, so the search finds it exactly.
        EXPECT_EQ(table->Entries()[i], (i * 224) >> 8) << i;
    }
    EXPECT_EQ(ramp->Colours()[200].red, 200) << "the palette itself stays";
    table->Delete();
    ramp->Delete();
}

TEST_F(REMAP_TABLE_TEST, ExcludedColoursCountAsBlackInTheSearch)
{
    PALETTE* ramp = GreyRamp();
    std::vector<uint8_t> excluded(256, 0);
    excluded[105] = 1;
    excluded[0] = 1;
    REMAP_TABLE* table = new REMAP_TABLE(*ramp, colour_grey | colour_scale, 224, 224, 224, excluded.data());
    // Grey 120 scales to (120 * 224) >> 8 = 105, which the search no longer holds at index 105.
    EXPECT_EQ(table->Entries()[120], 104) << "105 is out; 104 and 106 tie";
    // Indices 0 and 105 are both black in the search, and the lower one wins.
    EXPECT_EQ(table->Entries()[0], 0) << "black still finds the excluded colour that became black";
    table->Delete();
    ramp->Delete();
}

TEST_F(REMAP_TABLE_TEST, MapsOnePaletteOntoAnother)
{
    PALETTE* source = MakePalette({{250, 0, 0}, {0, 0, 0}, {0, 240, 10}});
    PALETTE* target = MakePalette({{0, 0, 0}, {0, 255, 0}, {255, 0, 0}});
    // Entries are indices into the target: red 250 goes to the 255 red at index 2, and (0, 240,
    // 10) to the green at index 1.
    REMAP_TABLE* table = new REMAP_TABLE(*source, *target);
    ASSERT_EQ(table->Count(), 3);
    EXPECT_EQ(table->Entries()[0], 2);
    EXPECT_EQ(table->Entries()[1], 0);
    EXPECT_EQ(table->Entries()[2], 1);
    REMAP_TABLE* blank = new REMAP_TABLE(*target);
    EXPECT_EQ(blank->Count(), 3);
    EXPECT_EQ(blank->Entries()[2], 0);
    blank->Delete();
    table->Delete();
    source->Delete();
    target->Delete();
}

TEST_F(REMAP_TABLE_TEST, ATableBuiltFromAnotherHasItsCountAndMapsAlike)
{
    PALETTE* ramp = GreyRamp();
    const REMAP_TABLE tint(*ramp, colour_grey | colour_scale, 224, 224, 224);
    const REMAP_TABLE copy(tint);
    ASSERT_EQ(copy.Count(), 256);
    // Each table frees its own buffer in its destructor, so the copy must not share the pointer.
    EXPECT_NE(copy.Entries(), tint.Entries());
    EXPECT_EQ(std::vector<uint8_t>(copy.Entries(), copy.Entries() + 256),
              std::vector<uint8_t>(tint.Entries(), tint.Entries() + 256));
    EXPECT_EQ(copy.Entries()[255], 223);
    const REMAP_TABLE empty;
    const REMAP_TABLE empty_copy(empty);
    EXPECT_EQ(empty_copy.Count(), 0);
    // A count of 0 allocates nothing, which leaves the pointer null.
    EXPECT_EQ(empty_copy.Entries(), nullptr);
    ramp->Delete();
}

TEST_F(REMAP_TABLE_TEST, ApplyChangesOnlyTheClipsRectangle)
{
    REMAP_TABLE* table = new REMAP_TABLE(int16_t{100});
    for (int i = 0; i < 100; ++i) {
        table->Entries()[i] = static_cast<uint8_t>(99 - i);
    }
    CLIP* parent = new CLIP(8, 4);
    for (int i = 0; i < 32; ++i) {
        // Even offsets hold their own number, 0 to 30, and lie within the 100 entries; odd offsets
        // hold 201 to 231 and lie beyond them.
        parent->Pixels()[i] = static_cast<uint8_t>(i % 2 == 0 ? i : 200 + i);
    }
    RECT inner;
    // The window covers x 2 to 5 and y 1 to 2 of the parent's pixels. Offset 10 lies inside and
    // goes from 10 to 89, offset 11 inside keeps 211, and offset 6 outside keeps 6.
    inner.Set(2, 1, 4, 2);
    CLIP* window = new CLIP(parent, inner);
    table->Apply(*window);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 8; ++x) {
            const int i = y * 8 + x;
            const uint8_t before = static_cast<uint8_t>(i % 2 == 0 ? i : 200 + i);
            const bool inside = x >= 2 && x < 6 && y >= 1 && y < 3;
            // Colours the table does not cover keep their value.
            const uint8_t expected = inside && before < 100 ? static_cast<uint8_t>(99 - before) : before;
            EXPECT_EQ(parent->Pixels()[i], expected) << x << "," << y;
        }
    }
    CLIP empty;
    table->Apply(empty);
    window->Delete();
    parent->Delete();
    table->Delete();
}

TEST_F(REMAP_TABLE_TEST, StoredTableLoadsBackAndAShortStreamIsRefused)
{
    REMAP_TABLE* table = new REMAP_TABLE(int16_t{3});
    table->Entries()[0] = 7;
    table->Entries()[1] = 8;
    table->Entries()[2] = 9;
    const std::vector<uint8_t> stored = StoredBytes(table, TestFileName("_out"));
    // Two bytes of class id 6, two bytes of count 3, low byte first, then the entries.
    EXPECT_EQ(stored, (std::vector<uint8_t>{6, 0, 3, 0, 7, 8, 9}));
    {
        TEST_STREAM file(stored);
        STORABLE* loaded = LOADOBJECT(file);
        auto* loaded_table = dynamic_cast<REMAP_TABLE*>(loaded);
        ASSERT_NE(loaded_table, nullptr);
        EXPECT_EQ(loaded_table->Count(), 3);
        EXPECT_EQ(loaded_table->Entries()[2], 9);
        loaded->Delete();
    }
    // The count promises 200 entries but 3 bytes follow, so Load must throw.
    TEST_STREAM short_file(STREAM_BYTES().U16(6).U16(200).Raw({1, 2, 3}).bytes, "_short");
    EXPECT_ANY_THROW(LOADOBJECT(short_file));
    table->Delete();
}

}  // namespace
