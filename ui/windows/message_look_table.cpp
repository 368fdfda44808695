/*
 * Tells the message panel, for each message kind, which picture to draw, which text to write and
 * on which line; a row's position is its kind, so rows must not be reordered.
 */
#include "ui/windows/message_window.h"

namespace {
constexpr uint8_t none = MESSAGE_LOOK::no_picture;
constexpr uint8_t building = MESSAGE_LOOK::building_picture;
constexpr uint8_t ship = MESSAGE_LOOK::ship_picture;
// A negative line makes the panel centre the text in its whole area.
constexpr int16_t centred = -1;
}  // namespace

// Kinds 1, 3 and 7 add a value or a name to their text (see the panel).
const MESSAGE_LOOK MESSAGE_LOOKS[MESSAGE_KINDS] = {
    {building, 462, 25}, {none, 463, centred}, {building, 470, 25}, {none, 471, 50},    {none, 473, centred},
    {none, 474, centred}, {none, 475, centred}, {building, 477, 25}, {none, 478, centred}, {none, 479, centred},
    {building, 480, 25}, {building, 481, 25}, {building, 482, 25}, {building, 483, 25}, {ship, 484, 100},
    {building, 487, 25}, {building, 486, 25}, {building, 488, 25}, {building, 489, 25}, {ship, 490, 100},
    {ship, 491, 100},    {building, 492, 25}, {building, 494, 25}, {building, 495, 25}, {building, 470, 25},
};
