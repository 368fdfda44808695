// What the simulation tells each human player: per player at most 20
// messages in five categories, kept in arrival order, shown by the message
// window and saved as the "MAILS" stream of a save game.
#pragma once

#include <cstdint>

#include "engine/core/dlist.h"
#include "engine/core/file.h"
#include "engine/core/object.h"

inline constexpr int MESSAGE_CATEGORIES = 5;
inline constexpr int MESSAGE_KINDS = 25;
inline constexpr uint32_t MESSAGES_PER_PLAYER = 20;
inline constexpr int MESSAGE_PLAYERS = 8;
inline constexpr uint8_t MESSAGE_NO_SOUND = 255;
/// "Under attack": posted once per building position.
inline constexpr uint8_t MESSAGE_KIND_UNDER_ATTACK = 24;

#pragma pack(push, 1)
/// One message; stored in the "MAILS" stream as it is.
struct MESSAGE {
    uint8_t category;        // 0 .. 4, from the kind
    uint8_t kind;            // 0 .. 24
    uint8_t player;          // the player it belongs to
    uint32_t game_time;      // GAME_TIME at posting
    uint32_t sequence;
    int16_t x;               // position to show, -1 none
    int16_t y;
    uint16_t reminder;       // 1 for kinds 4 and 5
    uint8_t object_player;   // owner of the building, else the message's player
    int16_t object;          // building type (building messages, kind 7), else -1
    uint32_t value;
    uint32_t value_2;
};
#pragma pack(pop)
static_assert(sizeof(MESSAGE) == 28);

/// Category and notice sound of each message kind.
struct MESSAGE_KIND_RECORD {
    uint8_t category;
    uint8_t sound;           // MESSAGE_NO_SOUND for none
};
extern const MESSAGE_KIND_RECORD MESSAGE_KIND_TABLE[MESSAGE_KINDS];

/// What a post says about its subject: the position to show, the owner and
/// type of a building, and up to two values.
struct MESSAGE_SUBJECT {
    int16_t x = -1;
    int16_t y = -1;
    uint8_t object_player = 0xFF;  // 0xFF: the message's own player
    int16_t object = -1;
    uint32_t value = 0;
    uint32_t value_2 = 0;
};

/// The messages of one human player: one list per category and one of all
/// messages in arrival order. The lists point to the messages; the list
/// object frees them when it goes.
class MESSAGE_LIST : public OBJECT {
public:
    MESSAGE_LIST() = default;
    ~MESSAGE_LIST() override;
    MESSAGE_LIST(const MESSAGE_LIST&) = delete;
    MESSAGE_LIST& operator=(const MESSAGE_LIST&) = delete;

    /// Frees every message.
    void Done() override;

    DLIST categories[MESSAGE_CATEGORIES];
    DLIST all;
    uint16_t new_message = 0;      // set by every post
    uint16_t oldest_dropped = 0;   // a post dropped the oldest message
    uint16_t notice_sound = 0;     // sound of the last message posted

    /// Links a message in at the end of its category and of all messages.
    void Append(MESSAGE* message);
    /// Unlinks a message of this list and frees it.
    void DeleteMessage(MESSAGE* message);
};

class MESSAGE_SYSTEM : public OBJECT {
public:
    /// A list for every active human slot of the control block; publishes
    /// itself as CURRENT_MESSAGES.
    MESSAGE_SYSTEM();
    /// Frees every message and list; clears CURRENT_MESSAGES.
    ~MESSAGE_SYSTEM() override;
    MESSAGE_SYSTEM(const MESSAGE_SYSTEM&) = delete;
    MESSAGE_SYSTEM& operator=(const MESSAGE_SYSTEM&) = delete;

    void Done() override;

    /// Posts a message of `kind` to a player with a list. A second "under
    /// attack" message at the same position is not posted; the 21st message
    /// drops the oldest.
    void Post(uint8_t kind, uint8_t player, const MESSAGE_SUBJECT& subject);
    /// Unlinks and frees a message of any player.
    void DeleteMessage(MESSAGE* message);
    void DeleteMessagesOfKind(uint8_t kind, uint8_t player);
    bool HasMessageOfKind(uint8_t kind, uint8_t player) const;
    /// The player's list; null for a player without one.
    MESSAGE_LIST* GetMessageList(uint8_t player) const;
    uint32_t SequenceCounter() const { return sequence_counter_; }

    /// Writes the "MAILS" stream.
    void Save(engine::FILE& stream) const;
    /// Reads the "MAILS" stream; a damaged stream throws the file error and
    /// leaves the messages as they were.
    void Load(engine::FILE& stream);

private:
    MESSAGE_LIST* lists_[MESSAGE_PLAYERS] = {};
    uint32_t sequence_counter_ = 1;
};

/// The game's message system while one exists.
extern MESSAGE_SYSTEM* CURRENT_MESSAGES;

/// Posts a message about a record: a building for the building kinds, a road
/// (its middle node is shown) for kind 6, a building type for kind 7, none
/// for the others; `value` and `value_2` as the kind needs. Nothing without
/// a message system.
void PostPlayerMessage(uint8_t kind, uint8_t player, uint16_t object, uint32_t value, uint32_t value_2);
/// Posts a message that shows a node (resources found, ships).
void PostPlayerMessageAt(uint8_t kind, uint8_t player, int16_t x, int16_t y, uint32_t value);
void DeleteMessagesOfKind(uint8_t kind, uint8_t player);
bool HasMessageOfKind(uint8_t kind, uint8_t player);
MESSAGE_LIST* GetMessageList(uint8_t player);
/// The "MAILS" stream of the current message system.
void SaveMessages(engine::FILE& stream);
void LoadMessages(engine::FILE& stream);
