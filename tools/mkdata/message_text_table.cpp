// The message window: its buttons' tooltips and what its panel shows of each
// message kind, in font 0 across the panel; the time line in font 2.
#include "tools/mkdata/game_text_rows.h"

#include <iterator>

namespace {

// Goes into the width column of the tooltip rows, ids 450 to 461 with 485 and 493. A text held to
// the narrowest line also fits where the line is wider.
constexpr uint16_t kTooltipLine = 143;  ///< the storehouse window's tooltip line, the narrowest
// Goes into every row from 462 down, below the tooltip block.
constexpr uint16_t kPanelLine = 230;  ///< a line across the message panel

constexpr TEXT_SHOWN kLabel = TEXT_SHOWN::label;
// The digit in the name is not the enumerator's: kFont0 is font11 and kFont2 below is font09. Pick
// a row's font by this mapping, not by the number.
constexpr TEXT_FONT kFont0 = TEXT_FONT::font11;
// Used by row 476 alone, the message counter with its time; the other rows take kFont0.
constexpr TEXT_FONT kFont2 = TEXT_FONT::font09;

}  // namespace

// The ids cover 450 to 495 once each but not in ascending order: 455 follows 459, and 485 and 493
// stand among the tooltips, so a row's position does not give its id. The last column repeats the
// text's conversions in order. Both languages hold the same ones in the same order, so one set of
// arguments fits either; row 476 takes five. German letters are single DOS code page bytes written
// as hex escapes. An escape swallows every hex digit after it, which is why the literal is split
// before the "c" in row 458 and the "e" in row 475.
const TEXT_ROW MESSAGE_TEXT_ROWS[] = {
    {450, "All messages", "Alle Nachrichten", kLabel, kFont0, kTooltipLine, ""},
    {451, "Military", "Milit\x84r", kLabel, kFont0, kTooltipLine, ""},
    {452, "Geologists", "Geologen", kLabel, kFont0, kTooltipLine, ""},
    {453, "Economy", "Wirtschaft", kLabel, kFont0, kTooltipLine, ""},
    {454, "General", "Allgemein", kLabel, kFont0, kTooltipLine, ""},
    {456, "First message", "Erste Nachricht", kLabel, kFont0, kTooltipLine, ""},
    {457, "Previous message", "Vorige Nachricht", kLabel, kFont0, kTooltipLine, ""},
    {458, "Next message", "N\x84" "chste Nachricht", kLabel, kFont0, kTooltipLine, ""},
    {459, "Last message", "Letzte Nachricht", kLabel, kFont0, kTooltipLine, ""},
    {455, "Other messages", "Sonstige Nachrichten", kLabel, kFont0, kTooltipLine, ""},
    {460, "Show the place", "Ort zeigen", kLabel, kFont0, kTooltipLine, ""},
    {461, "Delete the message", "Nachricht l\x94schen", kLabel, kFont0, kTooltipLine, ""},
    {485, "Save the game", "Spiel speichern", kLabel, kFont0, kTooltipLine, ""},
    {493, "Mission text again", "Einsatztext zeigen", kLabel, kFont0, kTooltipLine, ""},
    // Panel texts by message kind.
    {462, "Military building occupied", "Milit\x84rgeb\x84ude besetzt", kLabel, kFont0, kPanelLine, ""},
    {463, "Found: %s", "Gefunden: %s", kLabel, kFont0, kPanelLine, "%s"},
    {464, "iron ore", "Eisenerz", kLabel, kFont0, kPanelLine, ""},
    {465, "gold ore", "Golderz", kLabel, kFont0, kPanelLine, ""},
    {466, "coal", "Kohle", kLabel, kFont0, kPanelLine, ""},
    {467, "granite", "Granit", kLabel, kFont0, kPanelLine, ""},
    {468, "water", "Wasser", kLabel, kFont0, kPanelLine, ""},
    {469, "No messages", "Keine Nachrichten", kLabel, kFont0, kPanelLine, ""},
    {470, "Under attack!", "Wird angegriffen!", kLabel, kFont0, kPanelLine, ""},
    {471, "Fights won: %d", "K\x84mpfe gewonnen: %d", kLabel, kFont0, kPanelLine, "%d"},
    {472, "Fights lost: %d", "K\x84mpfe verloren: %d", kLabel, kFont0, kPanelLine, "%d"},
    {473, "Half an hour since saving", "Eine halbe Stunde ungesichert", kLabel, kFont0, kPanelLine, ""},
    {474, "An hour since saving!", "Eine Stunde ungesichert!", kLabel, kFont0, kPanelLine, ""},
    {475, "A road lacks a carrier", "Einer Stra\xE1" "e fehlt ein Tr\x84ger", kLabel, kFont0, kPanelLine, ""},
    {476, "Message %d of %d, %d:%02d:%02d", "Nachricht %d von %d, %d:%02d:%02d", kLabel, kFont2, kPanelLine, "%d %d %d %02d %02d"},
    {477, "New building allowed:", "Neues Geb\x84ude erlaubt:", kLabel, kFont0, kPanelLine, ""},
    {478, "Boards held back for building", "Bretter f\x81r Baustellen gehalten", kLabel, kFont0, kPanelLine, ""},
    {479, "Stone held back for building", "Steine f\x81r Baustellen gehalten", kLabel, kFont0, kPanelLine, ""},
    {480, "Construction finished", "Bau fertig", kLabel, kFont0, kPanelLine, ""},
    {481, "The mine is worked out", "Das Bergwerk ist ersch\x94pft", kLabel, kFont0, kPanelLine, ""},
    {482, "The well has run dry", "Der Brunnen ist versiegt", kLabel, kFont0, kPanelLine, ""},
    {483, "No shore for the shipyard", "Kein Ufer f\x81r die Werft", kLabel, kFont0, kPanelLine, ""},
    {484, "A ship was launched", "Ein Schiff lief vom Stapel", kLabel, kFont0, kPanelLine, ""},
    {486, "Enemy building taken", "Feindgeb\x84ude erobert", kLabel, kFont0, kPanelLine, ""},
    {487, "Building lost to the enemy", "Geb\x84ude an den Feind verloren", kLabel, kFont0, kPanelLine, ""},
    {488, "No fish left here", "Hier gibt es keine Fische mehr", kLabel, kFont0, kPanelLine, ""},
    {489, "No stone left here", "Hier gibt es keinen Stein mehr", kLabel, kFont0, kPanelLine, ""},
    {490, "An expedition is ready", "Eine Expedition ist bereit", kLabel, kFont0, kPanelLine, ""},
    {491, "The expedition has landed", "Die Expedition ist gelandet", kLabel, kFont0, kPanelLine, ""},
    {492, "Lookout tower occupied", "Aussichtsturm besetzt", kLabel, kFont0, kPanelLine, ""},
    {494, "Land lost", "Land verloren", kLabel, kFont0, kPanelLine, ""},
    {495, "Hit by a catapult", "Vom Katapult getroffen", kLabel, kFont0, kPanelLine, ""},
};
// Taken from the array itself, whose bound is left to the initialiser, so an added or removed row
// changes the count without an edit here. It has to stay in this file, where the whole array is
// visible.
const size_t MESSAGE_TEXT_ROW_COUNT = std::size(MESSAGE_TEXT_ROWS);
