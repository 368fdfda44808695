// The "CNTRL" stream: the control block's 578 bytes, field by field and
// little-endian, checked on reading before any of it is used.
#include <cstring>

#include "engine/core/stream_io.h"
#include "world/control/game_control_block.h"
#include "world/world_values.h"

namespace {

// These limits are inclusive, since the checks compare with >: nation 3 is accepted and nation 4
// is refused.
constexpr uint8_t last_nation = 3;
constexpr uint8_t last_personality = 3;
// Takes its value from the enum, so a control type numbered above control_out_of_game is refused
// on reading until this limit is raised.
constexpr uint8_t last_control_type = control_out_of_game;
constexpr uint8_t last_stock_level = 2;
constexpr uint8_t last_team_mode = 2;
constexpr uint8_t last_campaign_region = 8;

// Writes fields one after the other into the block's bytes.
class FIELD_WRITER {
public:
    // The array's length is part of the parameter type, so a buffer of another size does not
    // compile. The position itself is not checked against the end: the fields written must add up
    // to no more than CONTROL_BLOCK_BYTES.
    explicit FIELD_WRITER(uint8_t (&bytes)[CONTROL_BLOCK_BYTES]) : bytes_(bytes) {}

    void U8(uint8_t value) { bytes_[at_++] = value; }
    // Low byte first by shifting, so the result does not depend on the machine's byte order:
    // 0x1234 goes out as 0x34, 0x12.
    void U16(uint16_t value)
    {
        U8(static_cast<uint8_t>(value));
        U8(static_cast<uint8_t>(value >> 8));
    }
    // Low half first, each half through U16: 0x12345678 becomes 78 56 34 12.
    void U32(uint32_t value)
    {
        U16(static_cast<uint16_t>(value));
        U16(static_cast<uint16_t>(value >> 16));
    }
    void Bytes(const void* data, size_t count)
    {
        std::memcpy(bytes_ + at_, data, count);
        at_ += count;
    }
    size_t At() const { return at_; }

private:
    uint8_t (&bytes_)[CONTROL_BLOCK_BYTES];
    size_t at_ = 0;
};

// Reads fields one after the other from the block's bytes.
class FIELD_READER {
public:
    explicit FIELD_READER(const uint8_t (&bytes)[CONTROL_BLOCK_BYTES]) : bytes_(bytes) {}

    uint8_t U8() { return bytes_[at_++]; }
    uint16_t U16()
    {
        // The low byte is read in a statement of its own because C++ does not fix the order in
        // which the operands of | are evaluated; two U8 calls in one expression could swap the
        // bytes.
        const uint16_t low = U8();
        return static_cast<uint16_t>(low | (U8() << 8));
    }
    // Undoes the writer's cast to uint16_t: -1 is stored as 0xFFFF and comes back as -1.
    int16_t I16() { return static_cast<int16_t>(U16()); }
    uint32_t U32()
    {
        const uint32_t low = U16();
        // The high half is widened before the shift; as a plain int, a half of 0x8000 or more
        // would be shifted into the sign bit.
        return low | (static_cast<uint32_t>(U16()) << 16);
    }
    void Bytes(void* data, size_t count)
    {
        std::memcpy(data, bytes_ + at_, count);
        at_ += count;
    }
    size_t At() const { return at_; }

private:
    const uint8_t (&bytes_)[CONTROL_BLOCK_BYTES];
    size_t at_ = 0;
};

// Searches only the array's own N characters, so a text that fills its field completely fails,
// while an empty one passes. What follows the first zero is not looked at.
template <size_t N>
bool IsTerminated(const char (&text)[N])
{
    return std::memchr(text, 0, N) != nullptr;
}

// Returns a string literal naming the first fault found, or null when the slot is acceptable. The
// active flag and the reserved bytes are not examined.
const char* FindSlotFault(const PLAYER_SLOT& slot)
{
    if (slot.nation > last_nation)
        return "player nation out of range";
    if (slot.control_type > last_control_type)
        return "player control type out of range";
    // CHARACTER_COUNT is a count and not a last value, hence >= here where the other checks use >.
    if (slot.character >= CHARACTER_COUNT)
        return "player character out of range";
    if (slot.personality > last_personality)
        return "player personality out of range";
    return nullptr;
}

}  // namespace

// The order and width of these calls are the stored format. DecodeGameControlBlock repeats them
// one for one, so a field changed here must change there too, or every field after it is read from
// the wrong offset. Values go out unchecked.
void EncodeGameControlBlock(const GAME_CONTROL_BLOCK& block, uint8_t (&bytes)[CONTROL_BLOCK_BYTES])
{
    FIELD_WRITER out(bytes);
    out.U32(block.saved_game_time);
    out.U16(static_cast<uint16_t>(block.map_setting));
    out.U16(block.victory_rule);
    out.U16(block.game_decided);
    out.U16(block.game_mode);
    out.U16(static_cast<uint16_t>(block.mission_sprite_list));
    out.U16(block.mission_number);
    out.U16(block.placement_off);
    out.U16(block.hq_sprites_set);
    for (int i = 0; i < 3; ++i)
        out.U32(block.hq_sprite[i]);
    out.U8(block.climate);
    out.U16(static_cast<uint16_t>(block.mission_text_number));
    out.U16(block.result_pending);
    out.U16(block.view_option);
    out.U16(block.fixed_positions);
    out.U16(block.music_mode);
    out.U16(static_cast<uint16_t>(block.music_number));
    for (int i = 0; i < CONTROL_PLAYERS; ++i)
        out.U16(block.contacted[i]);
    out.U32(block.autosave_interval);
    out.U32(block.autosave_counter);
    out.U32(block.autosave_slot);
    out.U32(block.cd_playlist_mode);
    out.U32(block.first_playlist_track);
    out.U32(block.last_playlist_track);
    // The reserved areas are written as zeros whatever the block holds.
    const uint8_t zeros[sizeof block.reserved_1] = {};
    out.Bytes(zeros, sizeof block.reserved_1);
    for (const PLAYER_SLOT& slot : block.slots) {
        out.U16(slot.active);
        out.U8(slot.nation);
        out.U8(slot.control_type);
        out.U8(slot.character);
        out.U8(slot.personality);
        // The zeros array has the length of reserved_1, so the slot's reserved area, and
        // reserved_2 further down, must not be longer than that, or the copy would read past its
        // end.
        out.Bytes(zeros, sizeof slot.reserved);
    }
    for (const COMPUTER_BARRIER& barrier : block.computer_barriers) {
        out.U16(barrier.radius);
        out.U16(barrier.x);
        out.U16(barrier.y);
    }
    out.U16(block.map_player_count);
    for (const HQ_POSITION& position : block.hq_positions) {
        out.U16(position.x);
        out.U16(position.y);
    }
    out.Bytes(block.alliances, sizeof block.alliances);
    out.U16(block.human_limit);
    for (int i = 0; i < CONTROL_MISSION_CHARACTERS; ++i)
        out.U16(block.mission_characters[i]);
    out.U8(block.starting_stock_level);
    out.U8(block.team_mode);
    out.Bytes(zeros, sizeof block.reserved_2);
    out.Bytes(block.map_file_name, sizeof block.map_file_name);
    out.U16(block.map_width);
    out.U16(block.map_height);
    out.Bytes(block.map_title, sizeof block.map_title);
    out.U8(block.campaign_region);
}

// Fills the block completely before checking it, and returns null or the text of the first fault.
// After a fault the block already holds the refused values, so the caller must discard it.
const char* DecodeGameControlBlock(const uint8_t (&bytes)[CONTROL_BLOCK_BYTES], GAME_CONTROL_BLOCK& block)
{
    FIELD_READER in(bytes);
    block.saved_game_time = in.U32();
    block.map_setting = in.I16();
    block.victory_rule = in.U16();
    block.game_decided = in.U16();
    block.game_mode = in.U16();
    block.mission_sprite_list = in.I16();
    block.mission_number = in.U16();
    block.placement_off = in.U16();
    block.hq_sprites_set = in.U16();
    for (int i = 0; i < 3; ++i)
        block.hq_sprite[i] = in.U32();
    block.climate = in.U8();
    block.mission_text_number = in.I16();
    block.result_pending = in.U16();
    block.view_option = in.U16();
    block.fixed_positions = in.U16();
    block.music_mode = in.U16();
    block.music_number = in.I16();
    for (int i = 0; i < CONTROL_PLAYERS; ++i)
        block.contacted[i] = in.U16();
    block.autosave_interval = in.U32();
    block.autosave_counter = in.U32();
    block.autosave_slot = in.U32();
    block.cd_playlist_mode = in.U32();
    block.first_playlist_track = in.U32();
    block.last_playlist_track = in.U32();
    // The reserved bytes are kept as they were read, but the encoder writes zeros for them, so a
    // block that is read and written again can differ from its source here.
    in.Bytes(block.reserved_1, sizeof block.reserved_1);
    for (PLAYER_SLOT& slot : block.slots) {
        slot.active = in.U16();
        slot.nation = in.U8();
        slot.control_type = in.U8();
        slot.character = in.U8();
        slot.personality = in.U8();
        in.Bytes(slot.reserved, sizeof slot.reserved);
    }
    for (COMPUTER_BARRIER& barrier : block.computer_barriers) {
        barrier.radius = in.U16();
        barrier.x = in.U16();
        barrier.y = in.U16();
    }
    block.map_player_count = in.U16();
    for (HQ_POSITION& position : block.hq_positions) {
        position.x = in.U16();
        position.y = in.U16();
    }
    in.Bytes(block.alliances, sizeof block.alliances);
    block.human_limit = in.U16();
    for (int i = 0; i < CONTROL_MISSION_CHARACTERS; ++i)
        block.mission_characters[i] = in.U16();
    block.starting_stock_level = in.U8();
    block.team_mode = in.U8();
    in.Bytes(block.reserved_2, sizeof block.reserved_2);
    in.Bytes(block.map_file_name, sizeof block.map_file_name);
    block.map_width = in.U16();
    block.map_height = in.U16();
    in.Bytes(block.map_title, sizeof block.map_title);
    block.campaign_region = in.U8();

    // The one range error that is corrected instead of refused: a stored climate of 200 becomes
    // CONTROL_MAX_CLIMATE and reading goes on.
    if (block.climate > CONTROL_MAX_CLIMATE)
        block.climate = CONTROL_MAX_CLIMATE;
    // Each text needs a zero inside its own array, so that string functions used on it later stop
    // within the field.
    if (!IsTerminated(block.map_file_name) || !IsTerminated(block.map_title))
        return "text field without its end";
    // A count, so CONTROL_PLAYERS itself is allowed and so is 0.
    if (block.map_player_count > CONTROL_PLAYERS)
        return "map player count out of range";
    // Inactive slots are checked as well: one bad value in an unused slot refuses the whole block.
    for (const PLAYER_SLOT& slot : block.slots) {
        if (const char* fault = FindSlotFault(slot))
            return fault;
    }
    if (block.starting_stock_level > last_stock_level)
        return "starting stock level out of range";
    if (block.team_mode > last_team_mode)
        return "team mode out of range";
    if (block.campaign_region > last_campaign_region)
        return "campaign region out of range";
    return nullptr;
}

// Brings the block up to date from the live time and climate before encoding it, so saving also
// changes GAME_CONTROL.
void WriteGameControl(engine::FILE& stream)
{
    GAME_CONTROL.saved_game_time = GAME_TIME;
    GAME_CONTROL.climate = CURRENT_CLIMATE;
    uint8_t bytes[CONTROL_BLOCK_BYTES];
    EncodeGameControlBlock(GAME_CONTROL, bytes);
    stream.Write(bytes, sizeof bytes);
}

// Reads and checks in local storage, and assigns the globals only once the block has passed. An
// exception from the stream or from ThrowBadData therefore leaves the running game's state as it
// was. This relies on ThrowBadData not returning.
uint32_t ReadGameControl(engine::FILE& stream)
{
    uint8_t bytes[CONTROL_BLOCK_BYTES];
    stream.ReadExact(bytes, sizeof bytes);
    GAME_CONTROL_BLOCK block{};
    if (DecodeGameControlBlock(bytes, block) != nullptr)
        ThrowBadData(stream);
    GAME_CONTROL = block;
    // The reverse of WriteGameControl: the live values are taken from the block. Without this the
    // next save would overwrite the loaded time and climate with the old ones.
    CURRENT_CLIMATE = GAME_CONTROL.climate;
    GAME_TIME = GAME_CONTROL.saved_game_time;
    // Set to the same value as GAME_TIME, so the time since the last save counts from zero after
    // loading.
    LAST_SAVE_TIME = GAME_CONTROL.saved_game_time;
    SAVE_REMINDER_1 = 0;
    SAVE_REMINDER_2 = 0;
    GAME_PAUSED = 0;
    return GAME_CONTROL.saved_game_time;
}
