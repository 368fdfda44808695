// The map editor's windows: titles, buttons and labels, the file requester,
// the world check's report lines and the default world texts. Panel-style
// labels draw in font 2.
#include "tools/mkdata/game_text_rows.h"

#include <iterator>

namespace {

// Holds the worded texts of the map editor in English and German, each with the id by which it is
// found, the way it is shown, its font, its width and the format placeholders it contains. Rows
// are grouped by use and not by id, so a lookup has to compare ids and cannot index the array. The
// named widths are shared by several rows, while titles and single controls carry their own
// numbers.
constexpr uint16_t kNewMapLabel = 120;  ///< the new-map window's labels and climate button
// Also the width of rows outside that window, such as the defaults 43, 58 and 69 and the buttons 3
// and 72, so a change here reaches them too.
constexpr uint16_t kInfoColumn = 140;  ///< the map information window's column
constexpr uint16_t kStepButton = 30;  ///< the small - and + buttons
// One width serves Cancel, Open and Save, so the longest word in either language sets the limit
// for all three.
constexpr uint16_t kRequesterButton = 83;  ///< the file requester's buttons

constexpr TEXT_SHOWN kLabel = TEXT_SHOWN::label;
// Used for the world check's report lines, which all give 0 as their width.
constexpr TEXT_SHOWN kTextView = TEXT_SHOWN::text_view;
constexpr TEXT_SHOWN kTitle = TEXT_SHOWN::title;
constexpr TEXT_FONT kFont0 = TEXT_FONT::font11;
// Only field labels use this font: ids 30, 31, 56, 57 and 59.
constexpr TEXT_FONT kFont2 = TEXT_FONT::font09;

}  // namespace

// German letters are single bytes written as hexadecimal escapes. Such an escape takes in every
// hexadecimal digit that follows, so a literal is split where the next letter is a-f: "\x94"
// "ffnen" keeps the byte 0x94, while an unsplit "\x94ffnen" would read 94ff as one value. The last
// column repeats the placeholders, and both languages must hold the same ones in the same order,
// as row 75 does with "%d %d". Equal wording may stand under two ids, such as 3 and 44, because a
// button and a title differ in kind and width.
const TEXT_ROW EDITOR_TEXT_ROWS[] = {
    // Buttons and labels of the new-map, player, information and export windows.
    {2, "Create the world", "Welt erschaffen", kLabel, kFont0, kNewMapLabel, ""},
    {3, "Open a world", "Welt \x94" "ffnen", kLabel, kFont0, kInfoColumn, ""},
    {4, "World file", "Weltdatei", kLabel, kFont0, kInfoColumn, ""},
    {6, "+", "+", kLabel, kFont0, kStepButton, ""},
    {7, "-", "-", kLabel, kFont0, kStepButton, ""},
    {30, "Width", "Breite", kLabel, kFont2, kNewMapLabel, ""},
    {31, "Height", "H\x94he", kLabel, kFont2, kNewMapLabel, ""},
    {32, "Climate", "Klima", kLabel, kFont0, kNewMapLabel, ""},
    {33, "Temperate", "Gem\x84\xE1igt", kLabel, kFont0, kNewMapLabel, ""},
    {34, "Steppe land", "Steppenland", kLabel, kFont0, kNewMapLabel, ""},
    {35, "Winter land", "Winterland", kLabel, kFont0, kNewMapLabel, ""},
    {48, "Player", "Spieler", kLabel, kFont0, 60, ""},
    {51, "Place headquarters", "Hauptquartier setzen", kLabel, kFont0, kInfoColumn, ""},
    {52, "Pick a row", "Zeile w\x84hlen", kLabel, kFont0, 80, ""},
    {56, "World name", "Weltname", kLabel, kFont2, kInfoColumn, ""},
    {57, "Base terrain", "Grundgel\x84nde", kLabel, kFont2, 100, ""},
    {59, "Description", "Beschreibung", kLabel, kFont2, kInfoColumn, ""},
    {60, "Check the world", "Welt pr\x81" "fen", kLabel, kFont0, kInfoColumn, ""},
    {62, "pixels", "Bildpunkte", kLabel, kFont0, 60, ""},
    {63, "Size", "Gr\x94\xE1" "e", kLabel, kFont0, 60, ""},
    {65, "Export", "Exportieren", kLabel, kFont0, 160, ""},
    {66, "Export a picture", "Bild exportieren", kLabel, kFont0, kInfoColumn, ""},
    {67, "Scale", "Ma\xE1stab", kLabel, kFont0, 50, ""},
    {68, "kB", "KByte", kLabel, kFont0, 40, ""},
    {70, "File", "Datei", kLabel, kFont0, 50, ""},
    {72, "Quit the editor", "Editor beenden", kLabel, kFont0, kInfoColumn, ""},
    // Window titles.
    {8, "Terrain", "Gel\x84nde", kTitle, kFont0, 179, ""},
    {10, "Map", "Karte", kTitle, kFont0, 40, ""},
    {26, "Quit the editor?", "Editor beenden?", kTitle, kFont0, 125, ""},
    {37, "Trees", "B\x84ume", kTitle, kFont0, 111, ""},
    {38, "Resources", "Rohstoffe", kTitle, kFont0, 111, ""},
    {44, "Open a world", "Welt \x94" "ffnen", kTitle, kFont0, 163, ""},
    {45, "Save the world", "Welt speichern", kTitle, kFont0, 163, ""},
    {49, "Headquarters", "Hauptquartiere", kTitle, kFont0, 120, ""},
    {53, "Rocks", "Felsen", kTitle, kFont0, 77, ""},
    {54, "New world", "Neue Welt", kTitle, kFont0, 102, ""},
    {55, "Animals", "Tiere", kTitle, kFont0, 77, ""},
    {61, "World details", "Weltdaten", kTitle, kFont0, 120, ""},
    {64, "Export picture", "Bild exportieren", kTitle, kFont0, 140, ""},
    {71, "World check", "Weltpr\x81" "fung", kTitle, kFont0, 380, ""},
    // File requester.
    {41, "Cancel", "Abbrechen", kLabel, kFont0, kRequesterButton, ""},
    {46, "Open", "\x99" "ffnen", kLabel, kFont0, kRequesterButton, ""},
    {47, "Save", "Speichern", kLabel, kFont0, kRequesterButton, ""},
    // Defaults of a new world and of the picture export.
    {43, "An empty world", "Eine leere Welt", kLabel, kFont0, kInfoColumn, ""},
    {58, "New world", "Neue Welt", kLabel, kFont0, kInfoColumn, ""},
    {69, "world", "welt", kLabel, kFont0, kInfoColumn, ""},
    // World check report.
    {73, "Player %d has no headquarters.", "Spieler %d hat kein Hauptquartier.", kTextView, kFont0, 0, "%d"},
    {74, "Player %d: the headquarters site is too small.", "Spieler %d: der Platz des Hauptquartiers ist zu klein.", kTextView, kFont0, 0, "%d"},
    {75, "Players %d and %d: headquarters too close.", "Spieler %d und %d: Hauptquartiere zu nah.", kTextView, kFont0, 0, "%d %d"},
    {77, "No problems found.", "Keine Probleme gefunden.", kTextView, kFont0, 0, ""},
    {78, "Resources in the mountains:", "Rohstoffe in den Bergen:", kTextView, kFont0, 0, ""},
    {79, "No resources on this map.", "Keine Rohstoffe auf dieser Karte.", kTextView, kFont0, 0, ""},
    // Resource window captions; also the names in the report's resource line.
    {197, "Gold ore", "Golderz", kLabel, kFont0, 141, ""},
    {198, "Iron ore", "Eisenerz", kLabel, kFont0, 141, ""},
    {199, "Coal", "Kohle", kLabel, kFont0, 141, ""},
    {200, "Granite", "Granit", kLabel, kFont0, 141, ""},
};
// A compile-time value, so it is already set when other static objects are initialised. Loops over
// the rows use it as their bound.
const size_t EDITOR_TEXT_ROW_COUNT = std::size(EDITOR_TEXT_ROWS);
