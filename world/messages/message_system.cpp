// The game's message system: posting, deleting and the "MAILS" stream.
#include "world/messages/message_system.h"

#include "engine/core/heap_alloc.h"
#include "engine/core/stream_io.h"
#include "world/control/game_control_block.h"
#include "world/map/map_node.h"
#include "world/hooks/world_record_hooks.h"
#include "world/world_values.h"

// Points to the system constructed last. The free functions at the end go through it; while it is
// null they do nothing, or answer null or false.
MESSAGE_SYSTEM* CURRENT_MESSAGES = nullptr;

namespace {

// Both ends are inclusive: Post sets `reminder` for kinds 4 and 5 alone.
constexpr uint8_t last_reminder_kind = 5;
constexpr uint8_t first_reminder_kind = 4;
constexpr uint8_t kind_resource = 1;
constexpr uint8_t kind_two_values = 3;
constexpr uint8_t kind_road = 6;
constexpr uint8_t kind_building_type = 7;

// Kinds whose object is a building.
constexpr bool IsBuildingKind(uint8_t kind)
{
    switch (kind) {
    case 0: case 2: case 10: case 11: case 12: case 13: case 15: case 16:
    case 17: case 18: case 21: case 22: case 23: case 24:
        return true;
    default:
        return false;
    }
}

// Kinds whose first value is a 16-bit number.
constexpr bool HasWordValue(uint8_t kind)
{
    return kind == 3 || kind == 14 || kind == 19 || kind == 20;
}

bool IsHumanSlot(const PLAYER_SLOT& slot)
{
    return slot.active != 0 &&
           (slot.control_type == control_human_mouse_1 || slot.control_type == control_human_mouse_2);
}

bool SamePosition(const MESSAGE& message, const MESSAGE_SUBJECT& subject)
{
    return message.x == subject.x && message.y == subject.y;
}

// A message read from a stream must be one that a post could have made for
// the list's player; anything else would index past the tables.
bool IsStorableMessage(const MESSAGE& message, uint8_t player)
{
    return message.kind < MESSAGE_KINDS && message.category < MESSAGE_CATEGORIES &&
           message.category == MESSAGE_KIND_TABLE[message.kind].category && message.player == player;
}

// Serves both the system's own lists and the partly read ones of a failed Load. Taking the array
// by reference keeps its length in the type.
void DeleteLists(MESSAGE_LIST* (&lists)[MESSAGE_PLAYERS])
{
    for (MESSAGE_LIST*& list : lists)
        DeleteAndClear(list);
}

// Subject of a building message: the building's node, type and owner.
bool DescribeBuilding(uint16_t building, MESSAGE_SUBJECT& subject)
{
    // Type 0xFF marks a number without a building; like a flag without a node, it makes the caller
    // post nothing.
    const uint8_t type = WORLD_RECORDS.building_type(building);
    MAP_NODE flag_node{};
    if (type == 0xFF || !WORLD_RECORDS.flag_node(WORLD_RECORDS.building_flag(building), &flag_node))
        return false;
    // The message shows the building, not its flag: a flag at (7, 6) gives (6, 5) in the tests.
    // With a map of width 0 there is no neighbour to step to, so the flag's node stands in.
    const MAP_NODE node = MAP_LAYERS.width == 0 ? flag_node : NeighbourNode(flag_node, DIR_BUILDING_OF_FLAG);
    subject.x = node.x;
    subject.y = node.y;
    subject.object = type;
    subject.object_player = WORLD_RECORDS.building_owner(building);
    return true;
}

// Subject of a road message: the node in the middle of the road.
bool DescribeRoad(uint16_t road, MESSAGE_SUBJECT& subject)
{
    // Five nodes give index 2, the exact middle; four also give 2, the later of the two middle
    // nodes. A road of no nodes has nothing to show.
    const uint16_t count = WORLD_RECORDS.road_node_count(road);
    MAP_NODE node{};
    if (count == 0 || !WORLD_RECORDS.road_node(road, static_cast<uint16_t>(count / 2), &node))
        return false;
    subject.x = node.x;
    subject.y = node.y;
    return true;
}

}  // namespace

// The slots are read only here. A player who turns human later has no list until a Load brings
// one.
MESSAGE_SYSTEM::MESSAGE_SYSTEM()
{
    for (int p = 0; p < MESSAGE_PLAYERS; ++p) {
        if (IsHumanSlot(GAME_CONTROL.slots[p]))
            lists_[p] = new MESSAGE_LIST();
    }
    CURRENT_MESSAGES = this;
}

MESSAGE_SYSTEM::~MESSAGE_SYSTEM()
{
    Done();
    // Another system may have been constructed since and taken the pointer over; that one must
    // stay current.
    if (CURRENT_MESSAGES == this)
        CURRENT_MESSAGES = nullptr;
}

void MESSAGE_SYSTEM::Done()
{
    DeleteLists(lists_);
}

// A number past the last player and a player without a list both give null, so callers need a
// single check.
MESSAGE_LIST* MESSAGE_SYSTEM::GetMessageList(uint8_t player) const
{
    return player < MESSAGE_PLAYERS ? lists_[player] : nullptr;
}

void MESSAGE_SYSTEM::Post(uint8_t kind, uint8_t player, const MESSAGE_SUBJECT& subject)
{
    MESSAGE_LIST* list = GetMessageList(player);
    // Refusing before anything is allocated or counted keeps the sequence numbers free of gaps
    // from refused posts.
    if (list == nullptr || kind >= MESSAGE_KINDS)
        return;
    // A message keeps no building number, so the position stands for the building. Once the
    // earlier message is deleted or dropped, the same position can be posted again.
    if (kind == MESSAGE_KIND_UNDER_ATTACK) {
        for (auto* m = static_cast<MESSAGE*>(list->all.First()); m != nullptr;
             m = static_cast<MESSAGE*>(list->all.Next())) {
            if (m->kind == MESSAGE_KIND_UNDER_ATTACK && SamePosition(*m, subject))
                return;
        }
    }
    // Every field is assigned below, as Save writes the whole record as raw bytes.
    auto* message = static_cast<MESSAGE*>(Malloc(sizeof(MESSAGE)));
    message->category = MESSAGE_KIND_TABLE[kind].category;
    message->kind = kind;
    message->player = player;
    message->game_time = GAME_TIME;
    message->sequence = sequence_counter_++;
    message->x = subject.x;
    message->y = subject.y;
    message->reminder = kind >= first_reminder_kind && kind <= last_reminder_kind ? 1 : 0;
    message->object_player = subject.object_player == 0xFF ? player : subject.object_player;
    message->object = IsBuildingKind(kind) || kind == kind_building_type ? subject.object : -1;
    // Kind 1 keeps the low byte and the word kinds the low 16 bits, so 0x12345 is stored as 0x2345
    // for kind 3. Other kinds store 0, whatever the subject holds.
    message->value = kind == kind_resource   ? (subject.value & 0xFF)
                     : HasWordValue(kind)    ? (subject.value & 0xFFFF)
                                             : 0;
    message->value_2 = kind == kind_two_values ? subject.value_2 : 0;
    // `all` is in arrival order, so its head is the oldest. Dropping it before the append keeps
    // the count at 20 or less, the limit above which Load refuses a stream.
    if (list->all.Count() >= MESSAGES_PER_PLAYER) {
        list->DeleteMessage(static_cast<MESSAGE*>(list->all.First()));
        list->oldest_dropped = 1;
    }
    list->Append(message);
    // These are set here and not in Append, so that messages linked in by Load do not count as
    // new.
    list->new_message = 1;
    list->notice_sound = MESSAGE_KIND_TABLE[kind].sound;
}

void MESSAGE_SYSTEM::DeleteMessage(MESSAGE* message)
{
    if (message == nullptr)
        return;
    if (MESSAGE_LIST* list = GetMessageList(message->player))
        list->DeleteMessage(message);
}

// With kinds 8, 9, 8 and a call for 8, the first search frees the head, the second passes 9 and
// frees the last, and the third finds nothing and returns.
void MESSAGE_SYSTEM::DeleteMessagesOfKind(uint8_t kind, uint8_t player)
{
    MESSAGE_LIST* list = GetMessageList(player);
    if (list == nullptr)
        return;
    // Every removal ends a walk of the list, so each search starts anew.
    for (;;) {
        auto* m = static_cast<MESSAGE*>(list->all.First());
        while (m != nullptr && m->kind != kind)
            m = static_cast<MESSAGE*>(list->all.Next());
        if (m == nullptr)
            return;
        list->DeleteMessage(m);
    }
}

bool MESSAGE_SYSTEM::HasMessageOfKind(uint8_t kind, uint8_t player) const
{
    MESSAGE_LIST* list = GetMessageList(player);
    if (list == nullptr)
        return false;
    // First and Next move a position kept in the list itself. A caller in the middle of its own
    // walk of `all` loses its place by calling this, as it does with Save.
    for (auto* m = static_cast<MESSAGE*>(list->all.First()); m != nullptr;
         m = static_cast<MESSAGE*>(list->all.Next())) {
        if (m->kind == kind)
            return true;
    }
    return false;
}

// Layout: the counter in 4 bytes, then for each player a presence byte and, where it is 1, a
// 4-byte count and 28 bytes a message. Two messages for one player and an empty list for another
// take 4 + 8 + 4 + 56 + 4 = 76 bytes. The category lists are not written, since Append rebuilds
// them.
void MESSAGE_SYSTEM::Save(engine::FILE& stream) const
{
    WriteU32(stream, sequence_counter_);
    for (MESSAGE_LIST* list : lists_) {
        const uint8_t present = list != nullptr ? 1 : 0;
        stream.Write(&present, 1);
        if (list == nullptr)
            continue;
        WriteU32(stream, list->all.Count());
        for (auto* m = static_cast<MESSAGE*>(list->all.First()); m != nullptr;
             m = static_cast<MESSAGE*>(list->all.Next()))
            stream.Write(m, sizeof *m);
    }
}

void MESSAGE_SYSTEM::Load(engine::FILE& stream)
{
    // Everything is read into these lists first; the system's own stay untouched until the whole
    // stream has been accepted.
    MESSAGE_LIST* loaded[MESSAGE_PLAYERS] = {};
    uint32_t counter = 0;
    try {
        counter = ReadU32(stream);
        for (uint8_t p = 0; p < MESSAGE_PLAYERS; ++p) {
            uint8_t present = 0;
            stream.ReadExact(&present, 1);
            if (present > 1)
                ThrowBadData(stream);
            if (present == 0)
                continue;
            const uint32_t count = ReadU32(stream);
            if (count > MESSAGES_PER_PLAYER)
                ThrowBadData(stream);
            // The count is held against the bytes left before any list or message is allocated for
            // it.
            RequireRemaining(stream, count, sizeof(MESSAGE));
            loaded[p] = new MESSAGE_LIST();
            for (uint32_t i = 0; i < count; ++i) {
                MESSAGE read{};
                stream.ReadExact(&read, sizeof read);
                // This must come before Append, which uses the category as an index.
                if (!IsStorableMessage(read, p))
                    ThrowBadData(stream);
                auto* message = static_cast<MESSAGE*>(Malloc(sizeof(MESSAGE)));
                *message = read;
                loaded[p]->Append(message);
            }
        }
    } catch (...) {
        // Catches every exception, a failed allocation included, so the lists read so far are
        // freed before the error goes on to the caller.
        DeleteLists(loaded);
        throw;
    }
    // From here on, list and message pointers obtained before the load are invalid.
    DeleteLists(lists_);
    for (int p = 0; p < MESSAGE_PLAYERS; ++p)
        lists_[p] = loaded[p];
    sequence_counter_ = counter;
}

void PostPlayerMessage(uint8_t kind, uint8_t player, uint16_t object, uint32_t value, uint32_t value_2)
{
    // Checked before the subject is described, so the record hooks are not asked on behalf of a
    // player who has no list.
    if (CURRENT_MESSAGES == nullptr || CURRENT_MESSAGES->GetMessageList(player) == nullptr ||
        kind >= MESSAGE_KINDS)
        return;
    MESSAGE_SUBJECT subject;
    subject.value = value;
    subject.value_2 = value_2;
    if (IsBuildingKind(kind)) {
        if (!DescribeBuilding(object, subject))
            return;
    } else if (kind == kind_road) {
        if (!DescribeRoad(object, subject))
            return;
    } else if (kind == kind_building_type) {
        // Here `object` is already the type, not a record number, and the position stays at -1.
        subject.object = static_cast<int16_t>(object);
    }
    CURRENT_MESSAGES->Post(kind, player, subject);
}

void PostPlayerMessageAt(uint8_t kind, uint8_t player, int16_t x, int16_t y, uint32_t value)
{
    if (CURRENT_MESSAGES == nullptr)
        return;
    // Owner and object keep their defaults, so Post enters the player as the owner.
    MESSAGE_SUBJECT subject;
    subject.x = x;
    subject.y = y;
    subject.value = value;
    CURRENT_MESSAGES->Post(kind, player, subject);
}

void DeleteMessagesOfKind(uint8_t kind, uint8_t player)
{
    if (CURRENT_MESSAGES != nullptr)
        CURRENT_MESSAGES->DeleteMessagesOfKind(kind, player);
}

bool HasMessageOfKind(uint8_t kind, uint8_t player)
{
    return CURRENT_MESSAGES != nullptr && CURRENT_MESSAGES->HasMessageOfKind(kind, player);
}

MESSAGE_LIST* GetMessageList(uint8_t player)
{
    return CURRENT_MESSAGES == nullptr ? nullptr : CURRENT_MESSAGES->GetMessageList(player);
}

void SaveMessages(engine::FILE& stream)
{
    // Without a system not a single byte is written, not even a counter; LoadMessages likewise
    // consumes nothing.
    if (CURRENT_MESSAGES != nullptr)
        CURRENT_MESSAGES->Save(stream);
}

void LoadMessages(engine::FILE& stream)
{
    if (CURRENT_MESSAGES != nullptr)
        CURRENT_MESSAGES->Load(stream);
}
