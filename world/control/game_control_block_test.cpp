// The control block: its 578 bytes against an image built field by field at
// the documented offsets, the "CNTRL" stream and its refusal of damaged
// blocks, the reset, and the slot and alliance operations.
#include "world/control/game_control_block.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/drive_fixture_test.h"
#include "world/world_values.h"

namespace {

// The checks compare fields of packed records by value (+field): gtest takes
// its arguments by reference, and a reference to a misaligned field is
// undefined.

// A block in which every field holds a value of its own, and the image of
// it written independently, byte by byte at each field's offset.
struct GOLDEN {
    // Both members start as zeros. The reserved bytes are not set by the constructor, so they stay
    // 0 in the block and in the image alike.
    GAME_CONTROL_BLOCK block{};
    std::vector<uint8_t> image = std::vector<uint8_t>(CONTROL_BLOCK_BYTES, 0);

    // at() throws on an offset outside the 578 bytes, so a wrong offset fails the test instead of
    // writing past the image.
    void Put8(size_t at, uint8_t v) { image.at(at) = v; }
    // Low byte first: 0x1234 at 0x021 puts 0x34 at 0x021 and 0x12 at 0x022.
    void Put16(size_t at, uint16_t v)
    {
        Put8(at, static_cast<uint8_t>(v));
        Put8(at + 1, static_cast<uint8_t>(v >> 8));
    }
    // Low half first, so 0x11223344 at 0 becomes the bytes 44 33 22 11.
    void Put32(size_t at, uint32_t v)
    {
        Put16(at, static_cast<uint16_t>(v));
        Put16(at + 2, static_cast<uint16_t>(v >> 16));
    }
    // Stops before the terminator; the zeros already in the image end the text and fill the rest
    // of its field.
    void PutText(size_t at, const char* text)
    {
        for (size_t i = 0; text[i] != '\0'; ++i)
            Put8(at + i, static_cast<uint8_t>(text[i]));
    }

    // Each value is given twice, once to the field and once to the image at a literal offset, so
    // neither side is derived from the layout under test. A new or moved field needs its pair
    // here. The indexes and texts must also stay within the limits of DecodeGameControlBlock,
    // because the same image is decoded below as a sound block.
    GOLDEN()
    {
        GAME_CONTROL_BLOCK& b = block;
        b.saved_game_time = 0x11223344;   Put32(0x000, 0x11223344);
        // A negative value checks the signed field: -200 is 0xFF38, stored as 38 FF.
        b.map_setting = -200;             Put16(0x004, static_cast<uint16_t>(-200));
        b.victory_rule = 2;               Put16(0x006, 2);
        b.game_decided = 1;               Put16(0x008, 1);
        b.game_mode = 2;                  Put16(0x00A, 2);
        b.mission_sprite_list = -1;       Put16(0x00C, 0xFFFF);
        b.mission_number = 1017;          Put16(0x00E, 1017);
        b.placement_off = 0x0102;         Put16(0x010, 0x0102);
        b.hq_sprites_set = 1;             Put16(0x012, 1);
        for (int i = 0; i < 3; ++i) {
            b.hq_sprite[i] = 0xA0B0C000u + i;
            Put32(0x014 + 4 * i, 0xA0B0C000u + i);
        }
        b.climate = 2;                    Put8(0x020, 2);
        // The one-byte climate before it puts this field at an odd offset, which holds only while
        // the struct is packed.
        b.mission_text_number = 0x1234;   Put16(0x021, 0x1234);
        b.result_pending = 0x0203;        Put16(0x023, 0x0203);
        b.view_option = 0x0304;           Put16(0x025, 0x0304);
        b.fixed_positions = 0x0405;       Put16(0x027, 0x0405);
        b.music_mode = 2;                 Put16(0x029, 2);
        b.music_number = -1;              Put16(0x02B, 0xFFFF);
        // Each element differs from its neighbours, so a wrong stride or order shows. Eight
        // entries of 2 bytes from 0x02D end where autosave_interval begins, at 0x03D.
        for (int i = 0; i < 8; ++i) {
            b.contacted[i] = static_cast<uint16_t>(0x100 + i);
            Put16(0x02D + 2 * i, static_cast<uint16_t>(0x100 + i));
        }
        b.autosave_interval = 3;          Put32(0x03D, 3);
        b.autosave_counter = 0x00ABCDEF;  Put32(0x041, 0x00ABCDEF);
        b.autosave_slot = 10;             Put32(0x045, 10);
        b.cd_playlist_mode = 1;           Put32(0x049, 1);
        b.first_playlist_track = 2;       Put32(0x04D, 2);
        b.last_playlist_track = 0x01020304; Put32(0x051, 0x01020304);
        // The formulas vary the fields from slot to slot but keep them in range. Slot 2 starts at
        // 0x06D + 16 = 0x07D and gets nation 2, control type 1, character 9 and personality 3.
        for (int i = 0; i < 8; ++i) {
            PLAYER_SLOT& s = b.slots[i];
            const size_t at = 0x06D + 8 * i;
            s.active = static_cast<uint16_t>(i % 2);  Put16(at, static_cast<uint16_t>(i % 2));
            s.nation = static_cast<uint8_t>(i % 4);   Put8(at + 2, static_cast<uint8_t>(i % 4));
            s.control_type = static_cast<uint8_t>(3 - i % 4);  Put8(at + 3, static_cast<uint8_t>(3 - i % 4));
            s.character = static_cast<uint8_t>(11 - i);        Put8(at + 4, static_cast<uint8_t>(11 - i));
            s.personality = static_cast<uint8_t>((i + 1) % 4); Put8(at + 5, static_cast<uint8_t>((i + 1) % 4));
        }
        // Three 2-byte values make a stride of 6, so ten barriers fill 60 bytes from 0x0AD up to
        // map_player_count at 0x0E9.
        for (int i = 0; i < 10; ++i) {
            const size_t at = 0x0AD + 6 * i;
            b.computer_barriers[i] = {static_cast<uint16_t>(i + 1), static_cast<uint16_t>(0x200 + i),
                                      static_cast<uint16_t>(0x300 + i)};
            Put16(at, static_cast<uint16_t>(i + 1));
            Put16(at + 2, static_cast<uint16_t>(0x200 + i));
            Put16(at + 4, static_cast<uint16_t>(0x300 + i));
        }
        b.map_player_count = 5;           Put16(0x0E9, 5);
        for (int i = 0; i < 8; ++i) {
            b.hq_positions[i] = {static_cast<uint16_t>(0x400 + i), static_cast<uint16_t>(0x500 + i)};
            Put16(0x0EB + 4 * i, static_cast<uint16_t>(0x400 + i));
            Put16(0x0EB + 4 * i + 2, static_cast<uint16_t>(0x500 + i));
        }
        for (int a = 0; a < 8; ++a) {
            for (int c = 0; c < 8; ++c) {
                // The pattern is not symmetric, so swapped indexes show: [0][1] is 1 while [1][0]
                // is 8 % 3 = 2. The value 2 also shows that entries are kept as bytes and not
                // reduced to 0 or 1.
                b.alliances[a][c] = static_cast<uint8_t>((a * 8 + c) % 3);
                Put8(0x10B + a * 8 + c, static_cast<uint8_t>((a * 8 + c) % 3));
            }
        }
        b.human_limit = 2;                Put16(0x14B, 2);
        for (int i = 0; i < 7; ++i) {
            b.mission_characters[i] = static_cast<uint16_t>(0x600 + i);
            Put16(0x14D + 2 * i, static_cast<uint16_t>(0x600 + i));
        }
        b.starting_stock_level = 2;       Put8(0x15B, 2);
        b.team_mode = 1;                  Put8(0x15C, 1);
        std::strcpy(b.map_file_name, "data\\maps3\\omap00.wld");
        PutText(0x161, "data\\maps3\\omap00.wld");
        b.map_width = 256;                Put16(0x229, 256);
        b.map_height = 128;               Put16(0x22B, 128);
        std::strcpy(b.map_title, "Green Valley");
        PutText(0x22D, "Green Valley");
        // Offset 0x241 is 577, the last byte of the block, and 8 is the highest region that the
        // format allows.
        b.campaign_region = 8;            Put8(0x241, 8);
    }
};

// Returns a vector because gtest compares and prints its contents, where a plain array would be
// compared by address.
std::vector<uint8_t> Encoded(const GAME_CONTROL_BLOCK& block)
{
    uint8_t bytes[CONTROL_BLOCK_BYTES];
    EncodeGameControlBlock(block, bytes);
    return std::vector<uint8_t>(bytes, bytes + CONTROL_BLOCK_BYTES);
}

TEST(GameControlBlock, EveryFieldIsWrittenAtItsOffset)
{
    const GOLDEN golden;
    EXPECT_EQ(Encoded(golden.block), golden.image);
    // The struct itself is the image too, so the world may read it in place.
    EXPECT_EQ(0, std::memcmp(&golden.block, golden.image.data(), CONTROL_BLOCK_BYTES));
}

// The block gets 0x5A in reserved bytes while the expected image keeps 0 there, so the test fails
// if the encoder copies the struct instead of writing field by field. The byte of slot 3 would
// land at 0x06D + 24 + 7 = 0x08C.
TEST(GameControlBlock, ReservedAreasAreWrittenAsZeros)
{
    GOLDEN golden;
    std::memset(golden.block.reserved_1, 0x5A, sizeof golden.block.reserved_1);
    std::memset(golden.block.reserved_2, 0x5A, sizeof golden.block.reserved_2);
    golden.block.slots[3].reserved[1] = 0x5A;
    EXPECT_EQ(Encoded(golden.block), golden.image);
}

TEST(GameControlBlock, GoldenImageDecodesToTheBlock)
{
    const GOLDEN golden;
    uint8_t bytes[CONTROL_BLOCK_BYTES];
    std::memcpy(bytes, golden.image.data(), CONTROL_BLOCK_BYTES);
    // Starts zeroed because the memcmp below also covers the reserved bytes, which are 0 in the
    // golden block.
    GAME_CONTROL_BLOCK decoded{};
    ASSERT_EQ(nullptr, DecodeGameControlBlock(bytes, decoded));
    EXPECT_EQ(0, std::memcmp(&decoded, &golden.block, CONTROL_BLOCK_BYTES));
}

// One way to spoil a sound image; `what` is only printed when the decoder accepts the result.
struct DAMAGE {
    const char* what;
    std::function<void(std::vector<uint8_t>&)> apply;
};

// Sets one byte of the image.
std::function<void(std::vector<uint8_t>&)> Byte(size_t offset, uint8_t value)
{
    // Captures by value because the returned function runs after the parameters are gone.
    return [=](std::vector<uint8_t>& image) { image.at(offset) = value; };
}

TEST(GameControlBlock, DamagedBlocksAreRefused)
{
    // Each case breaks one rule of an otherwise sound image, so a refusal can be put down to that
    // rule. Slot offsets are base + 8 * slot + field: 0x06D + 8 * 2 + 3 is the control type of
    // slot 2. The text cases overwrite the whole field, terminator included, and the number cases
    // take the first value past the range.
    const DAMAGE cases[] = {
        {"map file name without end",
         [](std::vector<uint8_t>& image) { std::memset(image.data() + 0x161, 'x', CONTROL_MAP_NAME_BYTES); }},
        {"map title without end",
         [](std::vector<uint8_t>& image) { std::memset(image.data() + 0x22D, 'x', CONTROL_MAP_TITLE_BYTES); }},
        {"map player count above 8", Byte(0x0E9, 9)},
        {"control type 4", Byte(0x06D + 8 * 2 + 3, 4)},
        {"character 12", Byte(0x06D + 8 * 5 + 4, 12)},
        {"nation 4", Byte(0x06D + 2, 4)},
        {"personality 4", Byte(0x06D + 8 * 7 + 5, 4)},
        {"starting stock level 3", Byte(0x15B, 3)},
        {"team mode 3", Byte(0x15C, 3)},
        {"campaign region 9", Byte(0x241, 9)},
    };
    const GOLDEN golden;
    for (const DAMAGE& c : cases) {
        // A fresh copy for each case keeps one damage from hiding whether the next is detected.
        std::vector<uint8_t> image = golden.image;
        c.apply(image);
        uint8_t bytes[CONTROL_BLOCK_BYTES];
        std::memcpy(bytes, image.data(), CONTROL_BLOCK_BYTES);
        GAME_CONTROL_BLOCK decoded{};
        EXPECT_NE(nullptr, DecodeGameControlBlock(bytes, decoded)) << c.what;
    }
}

TEST(GameControlBlock, ClimateAboveTheLastIsTakenAsTheLast)
{
    GOLDEN golden;
    // 7 lies above the last climate; unlike the other values out of range, it must decode without
    // an error and come out as 3.
    golden.image[0x020] = 7;
    uint8_t bytes[CONTROL_BLOCK_BYTES];
    std::memcpy(bytes, golden.image.data(), CONTROL_BLOCK_BYTES);
    GAME_CONTROL_BLOCK decoded{};
    ASSERT_EQ(nullptr, DecodeGameControlBlock(bytes, decoded));
    EXPECT_EQ(CONTROL_MAX_CLIMATE, +(decoded.climate));
}

class GameControlStream : public DriveTest {
protected:
    // These globals outlive the test, so they go back to their start values before the next one
    // runs.
    void TearDown() override
    {
        GAME_CONTROL = InitialGameControlBlock();
        CURRENT_CLIMATE = 0;
        GAME_TIME = 0;
        DriveTest::TearDown();
    }
};

TEST_F(GameControlStream, SaveKeepsTimeAndClimateOfTheMomentAndLoadsBack)
{
    const GOLDEN golden;
    GAME_CONTROL = golden.block;
    // The time and climate differ from the golden block's 0x11223344 and 2, so the bytes written
    // show that they came from the globals and not from the block.
    GAME_TIME = 777;
    CURRENT_CLIMATE = 1;
    {
        // The inner scope ends the writing object before the host file is read and before the same
        // name is opened again below.
        engine::FILE file("CNTRL900.DAT");
        file.Rewrite();
        WriteGameControl(file);
    }
    const std::string written = ReadHostFile("CNTRL900.DAT");
    ASSERT_EQ(written.size(), size_t{CONTROL_BLOCK_BYTES});
    // 777 is 3 * 256 + 9, so the first two bytes are 9 and 3; the cast keeps a signed char from
    // changing the comparison.
    EXPECT_EQ(static_cast<uint8_t>(written[0]), 777 % 256);
    EXPECT_EQ(static_cast<uint8_t>(written[1]), 777 / 256);
    EXPECT_EQ(written[0x020], 1);

    // Every global is moved away from the value that loading must give it; otherwise a load that
    // sets nothing could still pass.
    GAME_CONTROL = InitialGameControlBlock();
    GAME_TIME = 0;
    CURRENT_CLIMATE = 3;
    LAST_SAVE_TIME = 5;
    SAVE_REMINDER_1 = 1;
    SAVE_REMINDER_2 = 1;
    GAME_PAUSED = 1;
    engine::FILE file("CNTRL900.DAT");
    file.Reset(engine::file_read);
    EXPECT_EQ(777u, ReadGameControl(file));
    EXPECT_EQ(777u, GAME_TIME);
    EXPECT_EQ(777u, LAST_SAVE_TIME);
    EXPECT_EQ(0, SAVE_REMINDER_1 + SAVE_REMINDER_2 + GAME_PAUSED) << "a loaded game runs, both reminders to come";
    EXPECT_EQ(1, CURRENT_CLIMATE);
    // Apart from the time and climate taken at saving, the block must come back byte for byte.
    GAME_CONTROL_BLOCK expected = golden.block;
    expected.saved_game_time = 777;
    expected.climate = 1;
    EXPECT_EQ(0, std::memcmp(&GAME_CONTROL, &expected, CONTROL_BLOCK_BYTES));
}

TEST_F(GameControlStream, ShortOrDamagedStreamChangesNothing)
{
    const GOLDEN golden;
    std::string damaged(golden.image.begin(), golden.image.end());
    // Offset 0x06D + 3 is the control type of slot 0, and 9 is outside 0 .. 3. The other case is
    // sound in content but one byte short, 577 instead of 578.
    damaged[0x06D + 3] = 9;
    const std::string cases[] = {std::string(golden.image.begin(), golden.image.begin() + 577), damaged};
    for (const std::string& bytes : cases) {
        WriteHostFile("CNTRL.DAT", bytes);
        GAME_CONTROL = InitialGameControlBlock();
        // Matches neither the golden block's saved time nor 0, so an early write to GAME_TIME
        // would show.
        GAME_TIME = 5;
        engine::FILE file("CNTRL.DAT");
        file.Reset(engine::file_read);
        EXPECT_THROW(ReadGameControl(file), FILE_ERROR) << bytes.size();
        // DecodeGameControlBlock may leave its target partly written on an error; comparing the
        // whole block shows that nothing of this reaches GAME_CONTROL.
        const GAME_CONTROL_BLOCK initial = InitialGameControlBlock();
        EXPECT_EQ(0, std::memcmp(&GAME_CONTROL, &initial, CONTROL_BLOCK_BYTES));
        EXPECT_EQ(5u, GAME_TIME);
    }
}

class ControlBlockOps : public ::testing::Test {
protected:
    // The tests below build on this start: slots 0 .. 3 active, slot 0 human, all others
    // computers, and an empty alliance table.
    void SetUp() override { GAME_CONTROL = InitialGameControlBlock(); }
    void TearDown() override
    {
        GAME_CONTROL = InitialGameControlBlock();
        GAME_TIME = 0;
        CURRENT_CLIMATE = 0;
    }
};

TEST_F(ControlBlockOps, ProgramStartBlock)
{
    EXPECT_EQ(1000, +(GAME_CONTROL.mission_number));
    EXPECT_EQ(-1, +(GAME_CONTROL.mission_text_number));
    EXPECT_STREQ("standard", GAME_CONTROL.map_file_name);
    const uint8_t characters[8] = {0, 3, 6, 9, 4, 7, 10, 0};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(i < 4 ? 1 : 0, +(GAME_CONTROL.slots[i].active)) << i;
        EXPECT_EQ(i == 0 ? control_human_mouse_1 : control_computer, +(GAME_CONTROL.slots[i].control_type)) << i;
        EXPECT_EQ(characters[i], +(GAME_CONTROL.slots[i].character)) << i;
    }
}

TEST_F(ControlBlockOps, ResetKeepsMissionAndMusicAndLeavesNoHeadquartersAtOrigin)
{
    GAME_CONTROL.mission_number = 1017;
    GAME_CONTROL.music_mode = 2;
    GAME_CONTROL.music_number = 7;
    // Set to non-zero values, as are the fields below, so that the checks can tell a cleared field
    // from one that was never touched.
    GAME_CONTROL.game_mode = 2;
    GAME_CONTROL.alliances[1][2] = 1;
    GAME_TIME = 4000;
    LAST_SAVE_TIME = 3000;
    SAVE_REMINDER_1 = 1;
    SAVE_REMINDER_2 = 1;
    GAME_PAUSED = 1;
    ResetGameControlBlock();
    EXPECT_EQ(0u, LAST_SAVE_TIME);
    EXPECT_EQ(0, SAVE_REMINDER_1 + SAVE_REMINDER_2 + GAME_PAUSED);
    EXPECT_EQ(1017, +(GAME_CONTROL.mission_number));
    EXPECT_EQ(2, +(GAME_CONTROL.music_mode));
    EXPECT_EQ(7, +(GAME_CONTROL.music_number));
    EXPECT_EQ(100, +(GAME_CONTROL.map_setting));
    EXPECT_EQ(1, +(GAME_CONTROL.view_option));
    EXPECT_EQ(1, +(GAME_CONTROL.fixed_positions));
    EXPECT_EQ(0, +(GAME_CONTROL.game_mode));
    EXPECT_EQ(0, +(GAME_CONTROL.alliances[1][2]));
    // Slot 0 was active in the program-start block, so 0 here shows that the slots were cleared
    // too.
    EXPECT_EQ(0, +(GAME_CONTROL.slots[0].active));
    EXPECT_EQ(0u, GAME_TIME);
    for (const HQ_POSITION& position : GAME_CONTROL.hq_positions) {
        EXPECT_EQ(CONTROL_NO_POSITION, +(position.x));
        EXPECT_EQ(CONTROL_NO_POSITION, +(position.y));
    }
}

TEST_F(ControlBlockOps, MapHeaderFillsSevenSlotsAndLeavesTheEighth)
{
    ResetGameControlBlock();
    // Values that the map header would not give this slot, set after the reset so that they
    // survive until ApplyMapHeader runs.
    GAME_CONTROL.slots[7] = PLAYER_SLOT{1, 2, control_computer, 5, 1, {0, 0}};
    MAP_HEADER header{};
    std::strcpy(header.title, "Three Rivers");
    header.width = 64;
    header.height = 32;
    header.climate = 2;
    header.player_count = 3;
    // Three players at (1, 2), (11, 12) and (21, 22), the rest without a headquarters. The
    // characters run down from 11 and never equal their slot number, so the free game check proves
    // that the header's characters were ignored.
    for (int i = 0; i < MAP_HEADER_PLAYERS; ++i) {
        header.hq_x[i] = i < 3 ? static_cast<uint16_t>(10 * i + 1) : MAP_NO_POSITION;
        header.hq_y[i] = i < 3 ? static_cast<uint16_t>(10 * i + 2) : MAP_NO_POSITION;
        header.player_character[i] = static_cast<uint8_t>(11 - i);
    }
    header.hq_y[4] = 40;  // a y the editor kept when it lowered the player count
    ApplyMapHeader(header, "data\\maps\\rivers.wld");
    EXPECT_EQ(64, +(GAME_CONTROL.map_width));
    EXPECT_EQ(32, +(GAME_CONTROL.map_height));
    EXPECT_EQ(2, +(GAME_CONTROL.climate));
    EXPECT_EQ(2, CURRENT_CLIMATE);
    EXPECT_EQ(3, +(GAME_CONTROL.map_player_count));
    EXPECT_EQ(2, +(GAME_CONTROL.human_limit));
    EXPECT_STREQ("data\\maps\\rivers.wld", GAME_CONTROL.map_file_name);
    EXPECT_STREQ("Three Rivers", GAME_CONTROL.map_title);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(i < 3 ? 1 : 0, +(GAME_CONTROL.slots[i].active)) << i;
        EXPECT_EQ(i == 0 ? control_human_mouse_1 : control_computer, +(GAME_CONTROL.slots[i].control_type)) << i;
        EXPECT_EQ(i, +(GAME_CONTROL.slots[i].character)) << "free game: character = slot";
        EXPECT_EQ(+(header.hq_x[i]), +(GAME_CONTROL.hq_positions[i].x));
    }
    EXPECT_EQ(5, +(GAME_CONTROL.slots[7].character));
    // The header has no eighth entry; this value is still the one from ResetGameControlBlock.
    EXPECT_EQ(CONTROL_NO_POSITION, +(GAME_CONTROL.hq_positions[7].x)) << "slot 7 has no headquarters";
    EXPECT_EQ(CONTROL_NO_POSITION, +(GAME_CONTROL.hq_positions[4].y)) << "x none means none";
    EXPECT_EQ(21, +(GAME_CONTROL.hq_positions[2].x));
    EXPECT_EQ(22, +(GAME_CONTROL.hq_positions[2].y));

    // The same header again with only the mode changed: now its characters count, 11 - 0 for slot
    // 0 and 11 - 6 = 5 for slot 6.
    GAME_CONTROL.game_mode = game_mode_campaign;
    ApplyMapHeader(header, "x.wld");
    EXPECT_EQ(11, +(GAME_CONTROL.slots[0].character));
    EXPECT_EQ(5, +(GAME_CONTROL.slots[6].character));
}

TEST_F(ControlBlockOps, CharactersGiveNationAndPersonality)
{
    // Slots 0 .. 7 get characters 4 .. 11, which reaches the last row of the table.
    for (int i = 0; i < 8; ++i)
        GAME_CONTROL.slots[i].character = static_cast<uint8_t>(i + 4);
    ApplyPlayerCharacters();
    // Characters 4 .. 11: nations 1 1 2 2 2 3 3 3, personalities 3 1 1 0 2 3 2 0.
    const uint8_t nations[8] = {1, 1, 2, 2, 2, 3, 3, 3};
    const uint8_t personalities[8] = {3, 1, 1, 0, 2, 3, 2, 0};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(nations[i], +(GAME_CONTROL.slots[i].nation)) << i;
        EXPECT_EQ(personalities[i], +(GAME_CONTROL.slots[i].personality)) << i;
    }
}

TEST_F(ControlBlockOps, NormaliseMakesPlayersOutOfTheGameComputers)
{
    GAME_CONTROL.slots[0].control_type = control_out_of_game;
    // A second-mouse human is the control: only control type 3 may be changed.
    GAME_CONTROL.slots[1].control_type = control_human_mouse_2;
    NormalisePlayerSlots();
    EXPECT_EQ(control_computer, +(GAME_CONTROL.slots[0].control_type));
    EXPECT_EQ(control_human_mouse_2, +(GAME_CONTROL.slots[1].control_type));
}

TEST_F(ControlBlockOps, HumansAgainstComputers)
{
    // Slots 0 and 1 human, 2 and 3 computers, 4 .. 7 inactive computers.
    GAME_CONTROL.slots[1].control_type = control_human_mouse_2;
    GAME_CONTROL.slots[1].active = 1;
    // Slot 5 stays inactive, so its cleared row can be told from its column, which still follows
    // the human side.
    GAME_CONTROL.slots[5].control_type = control_human_mouse_1;
    GAME_CONTROL.team_mode = 1;
    SetupAlliances();
    EXPECT_TRUE(IsAllied(0, 0));
    EXPECT_TRUE(IsAllied(0, 1));
    EXPECT_FALSE(IsAllied(0, 2));
    EXPECT_TRUE(IsAllied(2, 3));
    EXPECT_FALSE(IsAllied(3, 1));
    EXPECT_TRUE(IsAllied(3, 4)) << "the column of an inactive computer follows the rule";
    EXPECT_TRUE(IsAllied(0, 5)) << "the column of an inactive human follows the rule";
    for (int j = 0; j < 8; ++j)
        EXPECT_FALSE(IsAllied(5, static_cast<uint8_t>(j))) << "inactive row cleared";
}

TEST_F(ControlBlockOps, TeamsByNationAndAlone)
{
    // Players 0, 2 and 7 share nation 0, while player 6 is alone in nation 3 and so has only
    // itself as ally.
    const uint8_t nations[8] = {0, 1, 0, 1, 2, 2, 3, 0};
    for (int i = 0; i < 8; ++i) {
        GAME_CONTROL.slots[i].nation = nations[i];
        // At program start slots 4 .. 7 are inactive and their rows would be cleared, which would
        // make the check of player 7 fail.
        GAME_CONTROL.slots[i].active = 1;
    }
    GAME_CONTROL.team_mode = 2;
    SetupAlliances();
    EXPECT_TRUE(IsAllied(0, 2));
    EXPECT_TRUE(IsAllied(7, 0));
    EXPECT_FALSE(IsAllied(0, 1));
    EXPECT_TRUE(IsAllied(6, 6));
    // Runs on the table that mode 2 has just filled, so the zeros prove a real clearing; in this
    // mode a player does not even count itself.
    GAME_CONTROL.team_mode = 0;
    SetupAlliances();
    for (int i = 0; i < 8; ++i)
        EXPECT_FALSE(IsAllied(static_cast<uint8_t>(i), static_cast<uint8_t>(i)));
}

TEST_F(ControlBlockOps, BreakingAnAllianceLeavesTheAllyAndItsAllies)
{
    // Sets both directions, because BreakAlliance finds the allies to leave in b's row alone.
    auto ally = [](int a, int b) {
        GAME_CONTROL.alliances[a][b] = 1;
        GAME_CONTROL.alliances[b][a] = 1;
    };
    ally(2, 3);
    ally(3, 5);
    ally(2, 5);
    ally(2, 6);
    // Row 3 names 5, so player 2 loses 3 and 5. It does not name 6, so the pair 2 and 6 stays, as
    // does 3 with 5, which does not involve player 2.
    BreakAlliance(2, 3);
    EXPECT_FALSE(IsAllied(2, 3));
    EXPECT_FALSE(IsAllied(3, 2));
    EXPECT_FALSE(IsAllied(2, 5));
    EXPECT_FALSE(IsAllied(5, 2));
    EXPECT_TRUE(IsAllied(3, 5));
    EXPECT_TRUE(IsAllied(2, 6)) << "an ally that is not b's stays";
}

TEST_F(ControlBlockOps, GamePreparedOnlyInMissionsAndCampaign)
{
    GAME_CONTROL.result_pending = 1;
    // Mode 3 is outside GAME_MODE and must give false, so a mere test for a non-zero mode would
    // fail here.
    const struct {
        uint16_t mode;
        bool prepared;
    } cases[] = {{0, false}, {1, true}, {2, true}, {3, false}};
    for (const auto& c : cases) {
        GAME_CONTROL.game_mode = c.mode;
        EXPECT_EQ(c.prepared, GamePrepared()) << c.mode;
    }
    // The reverse case: a campaign without a pending result is not enough either.
    GAME_CONTROL.result_pending = 0;
    GAME_CONTROL.game_mode = 2;
    EXPECT_FALSE(GamePrepared());
}

}  // namespace
