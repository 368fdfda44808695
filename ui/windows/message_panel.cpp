// The message panel: the kind's picture and text, then the message's
// place in its list and the game time at which it came.
#include <cstring>

#include "engine/core/text_values.h"
#include "engine/gfx/bob.h"
#include "engine/gui/draw_context.h"
#include "engine/gui/gui_texts.h"
#include "session/resources/resource_set.h"
#include "ui/landscape/object_drawing.h"
#include "ui/windows/message_window.h"
#include "world/economy/building_types.h"

namespace {

constexpr uint8_t text_colour = 26;
constexpr uint8_t time_colour = 19;
constexpr int32_t no_messages_text = 469;
constexpr int32_t time_text = 476;
// The resource names follow one another from here, so a name is found by adding the resource
// number.
constexpr int32_t first_resource_text = 464;
constexpr int32_t second_value_text = 472;
constexpr int32_t first_building_name = 65586;
constexpr uint32_t ship_sprite = 12;
// Divides the game time of a message to get whole seconds.
constexpr int steps_per_second = 8;

/// A text centred on a line, or in the panel for line -1.
void WriteFormatted(DRAWCONTEXT& context, int line, const char* text)
{
    if (line < 0)
        context.TextCentred(text);
    else
        context.TextCentredAt(line, text);
}

}  // namespace

// Keeps a copy rather than the pointer, so the panel can still draw after the message is deleted
// from its list. It repaints only when the message, its place or the count differs.
void MESSAGE_PANEL::SetMessage(const MESSAGE* message, uint32_t index, uint32_t count)
{
    const bool has = message != nullptr;
    // Compared before the fields are overwritten below. The byte comparison can at worst see a
    // difference that does not matter, which costs one extra repaint.
    const bool same = has == has_message_ && index == index_ && count == count_ &&
                      (!has || std::memcmp(message, &message_, sizeof message_) == 0);
    has_message_ = has;
    message_ = has ? *message : MESSAGE{};
    index_ = index;
    count_ = count;
    if (!same) InvalidateAll();
}

void MESSAGE_PANEL::DrawBuilding(DRAWCONTEXT& context) const
{
    // A damaged message file may name no building type at all.
    const auto type = static_cast<uint16_t>(message_.object);
    if (type >= building_type::count || CURRENT_RESOURCES == nullptr || context.Clip() == nullptr) return;
    // Five sprites are set aside per building picture, from 250 on: picture 3 has its shadow at
    // 265 and the building itself at 266.
    const uint32_t shadow = 250 + 5u * BUILDING_TYPES[type].picture;
    // The look is that of the object's player when it is below 8; otherwise the message's own
    // player is brought into 0 to 7, so 9 becomes 1.
    const uint8_t look = message_.object_player < 8 ? message_.object_player : message_.player % 8;
    const int x = context.Area().x + rect_.w / 2;
    const int y = context.Area().y + rect_.h - 35;
    // The shadow is drawn first so that the building covers it.
    DrawThrough(CURRENT_RESOURCES->NationSprite(look, shadow), *context.Clip(), x, y, CURRENT_RESOURCES->ShadowTable());
    DrawPicture(CURRENT_RESOURCES->NationSprite(look, shadow + 1), *context.Clip(), x, y, PlayerColour(look));
}

// Draws the picture first and the text over it. Kinds outside the table are ignored, as they would
// index past its end.
void MESSAGE_PANEL::DrawKind(DRAWCONTEXT& context) const
{
    if (message_.kind >= MESSAGE_KINDS) return;
    const MESSAGE_LOOK& look = MESSAGE_LOOKS[message_.kind];
    if (look.picture == MESSAGE_LOOK::building_picture) DrawBuilding(context);
    if (look.picture == MESSAGE_LOOK::ship_picture && CURRENT_RESOURCES != nullptr) {
        BOB* ship = CURRENT_RESOURCES->BoatSprite(ship_sprite);
        if (ship != nullptr) context.DrawBob(116, 97, *ship);
    }
    char text[DRAWCONTEXT::text_buffer_size];
    switch (message_.kind) {
    case 1:
        // Only the low byte of the value selects the resource: 0x102 gives 2 and therefore text
        // 466.
        FillText(text, sizeof text, GetText(look.text), {GetText(first_resource_text + (message_.value & 0xFF))});
        WriteFormatted(context, look.line, text);
        break;
    case 3:
        // This kind carries up to two values, each with its own line; a value of 0 leaves its line
        // out.
        if (message_.value != 0) {
            FillText(text, sizeof text, GetText(look.text), {static_cast<int32_t>(message_.value)});
            WriteFormatted(context, 50, text);
        }
        if (message_.value_2 != 0) {
            FillText(text, sizeof text, GetText(second_value_text), {static_cast<int32_t>(message_.value_2)});
            WriteFormatted(context, 90, text);
        }
        break;
    case 7:
        WriteFormatted(context, look.line, GetText(look.text));
        // The building's name is added below the text only when the object is a known building
        // type.
        if (static_cast<uint16_t>(message_.object) < building_type::count)
            WriteFormatted(context, 45, GetText(first_building_name + message_.object));
        break;
    default:
        WriteFormatted(context, look.line, GetText(look.text));
        break;
    }
}

void MESSAGE_PANEL::Draw(CLIP& surface, const RECT& clip)
{
    DRAWCONTEXT context;
    if (!OpenOnEmblem(context, surface, clip, 0, rect_.w / 2, rect_.h / 2)) return;
    context.SetTextColour(text_colour);
    if (!has_message_) {
        context.TextCentred(GetText(no_messages_text));
        return;
    }
    DrawKind(context);
    // For a game time of 30000 this gives 3750 seconds, shown as 1 hour, 2 minutes and 30 seconds.
    const uint32_t seconds = message_.game_time / steps_per_second;
    char line[DRAWCONTEXT::text_buffer_size];
    FillText(line, sizeof line, GetText(time_text), {index_, count_, seconds / 3600, seconds / 60 % 60, seconds % 60});
    // Font and colour change only now, so the message text above keeps its own.
    context.SetFont(2);
    context.SetTextColour(time_colour);
    context.TextCentredAt(rect_.h - 12, line);
}
