// The game's windows: main menu and options, load and save, audio tracks and
// quit, the economy and statistics windows, the building, demolish, tooltip,
// portrait and ship windows. Titles are measured against the title bar (the
// window less its corner icons).
#include "tools/mkdata/game_text_rows.h"

#include <iterator>

namespace {

// One width covers both languages of a row, so the longer text decides whether a phrase fits. The
// 23 characters of "Get an expedition ready" have to share 143, about 6.2 each, which leaves
// little slack for longer wording. Rows for other windows name this constant too, so a larger
// value would let through a text that overruns in the narrowest window. Shorten the phrase instead
// of raising the number.
constexpr uint16_t kTooltipLine = 143;  ///< the storehouse window's tooltip line, the narrowest
// Used by the "No ships" row alone. Other lines inside a window carry their own literal widths,
// such as 200, 218 or 222, so a change here does not reach them.
constexpr uint16_t kPanelLine = 230;  ///< a line across a window's panel

// Local short names for the enumerators, kept in the unnamed namespace so that they cannot clash
// with the same names elsewhere. The kind belongs to the row and not to the phrase: "Transport
// order" is a label of width 143 in row 260 and a title of width 126 in row 189.
constexpr TEXT_SHOWN kLabel = TEXT_SHOWN::label;
// A title row gives the room left between the corner icons, so its width differs from window to
// window: 126 for "Transport order", 400 for "Read me". When a window's size changes, the width in
// its title row has to change with it.
constexpr TEXT_SHOWN kTitle = TEXT_SHOWN::title;
// The digit in this name is not the size: 0 goes with font11 and 2 with font09. Nearly the whole
// table names this font, so pointing it at another one changes how much room almost each text
// takes while the widths in the rows stay as they are.
constexpr TEXT_FONT kFont0 = TEXT_FONT::font11;
// Only "Building sites", row 306, uses this font, with a width of 120. A width holds only together
// with the font beside it, so moving a row from one font to the other means checking both of its
// texts again.
constexpr TEXT_FONT kFont2 = TEXT_FONT::font09;

}  // namespace

// Each row holds a text number, the English and the German text, the kind, the font and the width.
// Rows are grouped by window and the numbers are neither ascending nor free of gaps (139 follows
// 251), so a binary search by number would miss rows; no number occurs twice. Equal phrases are
// separate rows, as with "Cancel" in 217 and 145, and are reworded one by one. A hex escape
// swallows all hex digits after it, so a literal is split where the next letter is a to f: "S\x81"
// "den" needs the break, "Geb\x84ude" does not.
const TEXT_ROW WINDOW_TEXT_ROWS[] = {
    // Options window.
    {0, "Flagstone", "Flagstone", kLabel, kFont0, 222, ""},
    {1, "An economy game", "Ein Wirtschaftsspiel", kLabel, kFont0, 222, ""},
    {2, "Version 1.0", "Fassung 1.0", kLabel, kFont0, 222, ""},
    {3, "Choose what to change", "Was soll ge\x84ndert werden?", kLabel, kFont0, 222, ""},
    {125, "Quit the game", "Spiel beenden", kLabel, kFont0, 168, ""},
    {128, "Save a game", "Spiel speichern", kLabel, kFont0, 134, ""},
    {129, "Load a game", "Spiel laden", kLabel, kFont0, 134, ""},
    {155, "Options", "Optionen", kTitle, kFont0, 204, ""},
    {181, "CD tracks", "CD-Titel", kLabel, kFont0, 128, ""},
    {182, "Key list", "Tastenliste", kLabel, kFont0, 162, ""},
    {188, "Music", "Musik", kLabel, kFont0, 128, ""},
    {205, "Options and saving", "Optionen, Speichern", kLabel, kFont0, kTooltipLine, ""},
    {211, "Leave this game", "Spiel verlassen", kLabel, kFont0, kTooltipLine, ""},
    {216, "Yes, quit", "Ja, beenden", kLabel, kFont0, kTooltipLine, ""},
    {217, "Cancel", "Abbrechen", kLabel, kFont0, 210, ""},
    {220, "Sound effects on/off", "Ger\x84usche an/aus", kLabel, kFont0, kTooltipLine, ""},
    {221, "Effects volume", "Ger\x84usche", kLabel, kFont0, 120, ""},
    {222, "Music on/off", "Musik an/aus", kLabel, kFont0, kTooltipLine, ""},
    {223, "Music volume", "Musik", kLabel, kFont0, 120, ""},
    {251, "Read-me file", "Liesmich-Datei", kLabel, kFont0, 162, ""},
    // Main menu and the windows it opens.
    {139, "Ware distribution", "Warenverteilung", kLabel, kFont0, kTooltipLine, ""},
    {140, "Military settings", "Milit\x84r", kLabel, kFont0, kTooltipLine, ""},
    {142, "Buildings", "Geb\x84ude", kLabel, kFont0, kTooltipLine, ""},
    {143, "Ware statistics", "Warenstatistik", kLabel, kFont0, kTooltipLine, ""},
    {147, "Productivity", "Produktivit\x84t", kLabel, kFont0, kTooltipLine, ""},
    {148, "Inventory", "Bestand", kLabel, kFont0, kTooltipLine, ""},
    {172, "Read me", "Lies mich", kTitle, kFont0, 400, ""},
    {174, "Distribution", "Verteilung", kTitle, kFont0, 186, ""},
    {176, "Military", "Milit\x84r", kTitle, kFont0, 128, ""},
    {178, "Ware statistics", "Warenstatistik", kTitle, kFont0, 212, ""},
    {183, "Help", "Hilfe", kTitle, kFont0, 200, ""},
    {184, "Tool making", "Werkzeugbau", kLabel, kFont0, kTooltipLine, ""},
    {185, "Player comparison", "Spielervergleich", kLabel, kFont0, kTooltipLine, ""},
    {187, "Ships", "Schiffe", kLabel, kFont0, kTooltipLine, ""},
    {189, "Transport order", "Transportfolge", kTitle, kFont0, 126, ""},
    {260, "Transport order", "Transportfolge", kLabel, kFont0, kTooltipLine, ""},
    // Load and save.
    {194, "Save a game", "Spiel speichern", kTitle, kFont0, 210, ""},
    {195, "Load a game", "Spiel laden", kTitle, kFont0, 210, ""},
    {316, "(empty)", "(leer)", kLabel, kFont0, 218, ""},
    {555, "Save by itself every", "Selbst speichern alle", kLabel, kFont0, 200, ""},
    {556, "Off", "Aus", kLabel, kFont0, 40, ""},
    {557, "15'", "15'", kLabel, kFont0, 40, ""},
    {558, "30'", "30'", kLabel, kFont0, 40, ""},
    {559, "60'", "60'", kLabel, kFont0, 40, ""},
    {560, "120'", "120'", kLabel, kFont0, 40, ""},
    {561, "The game was not saved", "Nicht gespeichert", kLabel, kFont0, 200, ""},
    // Audio tracks and quitting.
    {190, "Quit the game?", "Spiel beenden?", kTitle, kFont0, 200, ""},
    {198, "Give up this mission?", "Einsatz aufgeben?", kTitle, kFont0, 200, ""},
    {314, "Music off", "Musik aus", kLabel, kFont0, 160, ""},
    {315, "No audio tracks", "Keine Musiktitel", kLabel, kFont0, 160, ""},
    {320, "Play in order", "Der Reihe nach", kLabel, kFont0, 160, ""},
    {321, "Play at random", "Zuf\x84llig spielen", kLabel, kFont0, 160, ""},
    {322, "Repeat one track", "Einen Titel wiederholen", kLabel, kFont0, 160, ""},
    // Economy windows.
    {261, "To the top", "Ganz nach oben", kLabel, kFont0, kTooltipLine, ""},
    {262, "One up", "Eins nach oben", kLabel, kFont0, kTooltipLine, ""},
    {263, "One down", "Eins nach unten", kLabel, kFont0, kTooltipLine, ""},
    {264, "To the bottom", "Ganz nach unten", kLabel, kFont0, kTooltipLine, ""},
    {300, "Food for mines", "Nahrung f\x81r Minen", kLabel, kFont0, kTooltipLine, ""},
    {301, "Iron", "Eisen", kLabel, kFont0, kTooltipLine, ""},
    {302, "Boards", "Bretter", kLabel, kFont0, kTooltipLine, ""},
    {303, "Grain", "Getreide", kLabel, kFont0, kTooltipLine, ""},
    {304, "Coal", "Kohle", kLabel, kFont0, kTooltipLine, ""},
    {305, "Water", "Wasser", kLabel, kFont0, kTooltipLine, ""},
    {306, "Building sites", "Baustellen", kLabel, kFont2, 120, ""},
    {500, "Fewer recruits", "Weniger Rekruten", kLabel, kFont0, kTooltipLine, ""},
    {501, "More recruits", "Mehr Rekruten", kLabel, kFont0, kTooltipLine, ""},
    {510, "Weaker soldiers out", "Schw\x84" "chere hinaus", kLabel, kFont0, kTooltipLine, ""},
    {511, "Stronger soldiers out", "St\x84rkere hinaus", kLabel, kFont0, kTooltipLine, ""},
    {512, "Defend less", "Weniger verteidigen", kLabel, kFont0, kTooltipLine, ""},
    {513, "Defend more", "Mehr verteidigen", kLabel, kFont0, kTooltipLine, ""},
    {514, "Fewer attackers", "Weniger Angreifer", kLabel, kFont0, kTooltipLine, ""},
    {515, "More attackers", "Mehr Angreifer", kLabel, kFont0, kTooltipLine, ""},
    {516, "Inland garrisons", "Besatzung im Inland", kLabel, kFont0, kTooltipLine, ""},
    {517, "Middle garrisons", "Besatzung dazwischen", kLabel, kFont0, kTooltipLine, ""},
    {518, "Border garrisons", "Besatzung an Grenze", kLabel, kFont0, kTooltipLine, ""},
    {543, "Back to the defaults", "Grundeinstellung", kLabel, kFont0, kTooltipLine, ""},
    {504, "Help", "Hilfe", kLabel, kFont0, kTooltipLine, ""},
    // Statistics windows.
    {146, "Clear the choice", "Auswahl l\x94schen", kLabel, kFont0, kTooltipLine, ""},
    {310, "15'", "15'", kLabel, kFont0, 36, ""},
    {311, "1 h", "1 Std", kLabel, kFont0, 36, ""},
    {312, "4 h", "4 Std", kLabel, kFont0, 36, ""},
    {313, "16 h", "16 Std", kLabel, kFont0, 36, ""},
    {520, "Land area", "Landfl\x84" "che", kLabel, kFont0, kTooltipLine, ""},
    {521, "Buildings", "Geb\x84ude", kLabel, kFont0, kTooltipLine, ""},
    {522, "Population", "Bev\x94lkerung", kLabel, kFont0, kTooltipLine, ""},
    {523, "Wares", "Waren", kLabel, kFont0, kTooltipLine, ""},
    {524, "Military strength", "Milit\x84rst\x84rke", kLabel, kFont0, kTooltipLine, ""},
    {525, "Coins made", "Gepr\x84gte M\x81nzen", kLabel, kFont0, kTooltipLine, ""},
    {526, "Productivity", "Produktivit\x84t", kLabel, kFont0, kTooltipLine, ""},
    {527, "Duels won", "Gewonnene Duelle", kLabel, kFont0, kTooltipLine, ""},
    // Building window, demolish and tooltip windows.
    {197, "Demolish?", "Abrei\xE1" "en?", kTitle, kFont0, 160, ""},
    {272, "Soldier reserve", "Soldatenreserve", kLabel, kFont0, 200, ""},
    {273, "Soldier exchange", "Soldatentausch", kLabel, kFont0, kTooltipLine, ""},
    {502, "Next page", "N\x84" "chste Seite", kLabel, kFont0, kTooltipLine, ""},
    {503, "Demolish", "Abrei\xE1" "en", kLabel, kFont0, kTooltipLine, ""},
    {505, "Being built", "Im Bau", kLabel, kFont0, 200, ""},
    {519, "Boats or ships", "Boote oder Schiffe", kLabel, kFont0, kTooltipLine, ""},
    {535, "Get an expedition ready", "Expedition r\x81sten", kLabel, kFont0, kTooltipLine, ""},
    {545, "Stop or go on", "Anhalten, weiter", kLabel, kFont0, kTooltipLine, ""},
    {547, "Store as usual", "Normal lagern", kLabel, kFont0, kTooltipLine, ""},
    {548, "Take nothing in", "Nichts einlagern", kLabel, kFont0, kTooltipLine, ""},
    {553, "Send everything out", "Alles auslagern", kLabel, kFont0, kTooltipLine, ""},
    {554, "Tooltips", "Hinweise", kTitle, kFont0, 240, ""},
    // Portrait text box and ship window.
    {144, "Go on", "Weiter", kLabel, kFont0, 100, ""},
    {145, "Cancel", "Abbrechen", kLabel, kFont0, 100, ""},
    {180, "A message", "Eine Mitteilung", kTitle, kFont0, 360, ""},
    {528, "First ship", "Erstes Schiff", kLabel, kFont0, kTooltipLine, ""},
    {529, "Previous ship", "Voriges Schiff", kLabel, kFont0, kTooltipLine, ""},
    {530, "Next ship", "N\x84" "chstes Schiff", kLabel, kFont0, kTooltipLine, ""},
    {531, "Last ship", "Letztes Schiff", kLabel, kFont0, kTooltipLine, ""},
    {532, "Show the ship", "Schiff zeigen", kLabel, kFont0, kTooltipLine, ""},
    {533, "No ships", "Keine Schiffe", kLabel, kFont0, kPanelLine, ""},
    {534, "Show its harbour", "Hafen zeigen", kLabel, kFont0, kTooltipLine, ""},
    {536, "Sail north", "Nach Norden", kLabel, kFont0, kTooltipLine, ""},
    {537, "Sail north-west", "Nach Nordwesten", kLabel, kFont0, kTooltipLine, ""},
    {538, "Sail north-east", "Nach Nordosten", kLabel, kFont0, kTooltipLine, ""},
    {539, "Sail south-east", "Nach S\x81" "dosten", kLabel, kFont0, kTooltipLine, ""},
    {540, "Sail south-west", "Nach S\x81" "dwesten", kLabel, kFont0, kTooltipLine, ""},
    {541, "Sail south", "Nach S\x81" "den", kLabel, kFont0, kTooltipLine, ""},
    {542, "Settle here", "Hier siedeln", kLabel, kFont0, kTooltipLine, ""},
    {552, "Stop the ship", "Schiff anhalten", kLabel, kFont0, kTooltipLine, ""},
};
// Taken from the array itself, so a row added or removed above changes the count without further
// edits. It has to stand below the table in this file, because std::size needs the full array
// type: a declaration with empty brackets or a plain pointer would not compile. The value is a
// compile-time constant and therefore ready before any start-up code runs. A const at namespace
// scope stays private to its file unless an earlier declaration marks it extern, so both the table
// and this count can be reached from other files only through such a declaration in an included
// header.
const size_t WINDOW_TEXT_ROW_COUNT = std::size(WINDOW_TEXT_ROWS);
