// The start menu's pages, the world chooser and the options pages: page
// headings in font 1, buttons and labels in font 0, each as wide as its
// control.
#include "tools/mkdata/game_text_rows.h"

#include <iterator>

namespace {

// The rows that use it, 348 and 390, are both in font 1. The mouse lines have the same value under
// a name of their own, so either width can change alone.
constexpr uint16_t kHeading = 500;  ///< a page heading across the page
// Also the width of the ten mission titles, 400 to 409, which are font 0 lines and not headings; a
// change made for the headings reaches those too.
constexpr uint16_t kNarrowHeading = 300;  ///< a heading over a column of buttons
// Row 422 has to fit with its number filled in, and the mission titles run up to 10, so allow for
// two digits in place of %d.
constexpr uint16_t kResultLine = 560;  ///< the result of a won mission or region
// Covers the resolution buttons and the campaign map's start button as well. The Back buttons 393,
// 397 and 399 use it, while the free game's Back, row 354, takes the setting cell.
constexpr uint16_t kMenuButton = 200;  ///< the main page's and the pages' buttons
// The free game's start and back buttons share this width with its settings, so changing it
// affects both kinds of control.
constexpr uint16_t kSettingCell = 170;  ///< a free-game setting, label or button
// Row 392 on the options page uses it too. Judge these texts with their numbers filled in: row 567
// carries three %ld, and even a 32-bit value can take eleven characters with its sign.
constexpr uint16_t kMemoryLine = 600;  ///< the memory lines below the free game
// The message about another port is split over rows 587 and 588, the first ending in a semicolon,
// so each half has to fit this width by itself.
constexpr uint16_t kMouseLine = 500;  ///< the mouse lines of the options page
// The smallest of these constants, so a longer translation runs out of room here first. It serves
// Choose and Cancel as well as the three rows 360 to 362.
constexpr uint16_t kChooserButton = 83;  ///< the world chooser's buttons
// Given to the two error texts, 591 and 576. The labels for note, width and height carry their own
// widths, 70 and 80, in their rows.
constexpr uint16_t kChooserLine = 190;  ///< the world chooser's info lines
// Used by row 357 alone. A text that fits the narrowest line also fits the wider ones, so one
// width is enough for it.
constexpr uint16_t kTooltipLine = 143;  ///< the narrowest tooltip line of the game desktop

constexpr TEXT_SHOWN kLabel = TEXT_SHOWN::label;
// Marks two rows, the world chooser's 359 and the file message 577; the other rows are labels,
// page headings included.
constexpr TEXT_SHOWN kTitle = TEXT_SHOWN::title;
// The layout's font numbers are not the numbers in the enumerators: font 0 is font11 and font 1 is
// font14. The rows use these aliases, so the pairing is stated once.
constexpr TEXT_FONT kFont0 = TEXT_FONT::font11;
// Taken by the page headings and the three result lines; the two title rows stay in font 0.
constexpr TEXT_FONT kFont1 = TEXT_FONT::font14;

}  // namespace

// Fields run: text number, English, German, kind, font, width, printf conversions. The last
// repeats the conversions of both texts, as "%ld %s" in row 392, and is empty where there are
// none; a translation must keep their order, since printf arguments go by position. Rows follow
// the pages, not the numbers: 417 is followed by 348. German letters are DOS code page bytes. A
// hex escape swallows following hex digits, so "Zur\x81" "ck" is split before the c, while
// "Einf\x81hrung" needs no split because h is not a hex digit.
const TEXT_ROW START_MENU_TEXT_ROWS[] = {
    // Resolutions, listed on the options page and as the resolution page's buttons.
    {212, "640 x 480 pixels", "640 x 480 Bildpunkte", kLabel, kFont0, kMenuButton, ""},
    {213, "800 x 600 pixels", "800 x 600 Bildpunkte", kLabel, kFont0, kMenuButton, ""},
    {214, "1024 x 768 pixels", "1024 x 768 Bildpunkte", kLabel, kFont0, kMenuButton, ""},
    {215, "1280 x 1024 pixels", "1280 x 1024 Bildpunkte", kLabel, kFont0, kMenuButton, ""},
    // Main page.
    {340, "Welcome", "Willkommen", kLabel, kFont1, kNarrowHeading, ""},
    {342, "Continue the last game", "Letztes Spiel fortsetzen", kLabel, kFont0, kMenuButton, ""},
    {343, "Load a game", "Spiel laden", kLabel, kFont0, kMenuButton, ""},
    {347, "Quit", "Beenden", kLabel, kFont0, kMenuButton, ""},
    {355, "Esc leaves the game", "Esc beendet das Spiel", kLabel, kFont0, 270, ""},
    {389, "Options", "Optionen", kLabel, kFont0, kMenuButton, ""},
    {410, "Practice game", "\x9A" "bungsspiel", kLabel, kFont0, kMenuButton, ""},
    {411, "Start the campaign", "Feldzug beginnen", kLabel, kFont0, kMenuButton, ""},
    {412, "Introduction", "Einf\x81hrung", kLabel, kFont0, kMenuButton, ""},
    // The main page's second column and the campaign map's start button.
    {413, "Free game", "Freies Spiel", kLabel, kFont0, kMenuButton, ""},
    {414, "Campaign map", "Feldzugskarte", kLabel, kFont0, kMenuButton, ""},
    {415, "Single missions", "Einzelne Eins\x84tze", kLabel, kFont0, kMenuButton, ""},
    {416, "Credits", "Mitwirkende", kLabel, kFont0, kMenuButton, ""},
    {417, "Start the region", "Gebiet beginnen", kLabel, kFont0, kMenuButton, ""},
    // Free-game page.
    {348, "Free game", "Freies Spiel", kLabel, kFont1, kHeading, ""},
    {349, "Player %d", "Spieler %d", kLabel, kFont0, 100, "%d"},
    {350, "Player", "Spieler", kLabel, kFont0, 150, ""},
    {351, "Character", "Figur", kLabel, kFont0, 130, ""},
    {352, "Control", "Steuerung", kLabel, kFont0, 100, ""},
    {353, "Start the game", "Spiel starten", kLabel, kFont0, kSettingCell, ""},
    {354, "Back", "Zur\x81" "ck", kLabel, kFont0, kSettingCell, ""},
    {357, "Map", "Karte", kLabel, kFont0, kTooltipLine, ""},
    {384, "Victory", "Sieg", kLabel, kFont0, kSettingCell, ""},
    {385, "Play without end", "Ohne Ende spielen", kLabel, kFont0, kSettingCell, ""},
    {386, "Hold three quarters", "Drei Viertel halten", kLabel, kFont0, kSettingCell, ""},
    {387, "Leave no enemy house", "Kein Feindgeb\x84ude", kLabel, kFont0, kSettingCell, ""},
    {418, "Whole map open", "Ganze Karte offen", kLabel, kFont0, kSettingCell, ""},
    {419, "Map to explore", "Karte erkunden", kLabel, kFont0, kSettingCell, ""},
    {420, "Fixed", "Fest", kLabel, kFont0, kSettingCell, ""},
    {421, "At random", "Zuf\x84llig", kLabel, kFont0, kSettingCell, ""},
    {423, "Map view", "Kartensicht", kLabel, kFont0, kSettingCell, ""},
    {424, "Start positions", "Startpl\x84tze", kLabel, kFont0, kSettingCell, ""},
    {425, "Start wares", "Startwaren", kLabel, kFont0, kSettingCell, ""},
    {426, "Few", "Wenige", kLabel, kFont0, kSettingCell, ""},
    {427, "Medium", "Mittel", kLabel, kFont0, kSettingCell, ""},
    {428, "Many", "Viele", kLabel, kFont0, kSettingCell, ""},
    {429, "Teams", "Mannschaften", kLabel, kFont0, kSettingCell, ""},
    {430, "Everyone alone", "Jeder f\x81r sich", kLabel, kFont0, kSettingCell, ""},
    {431, "Humans v computers", "Menschen gg. Computer", kLabel, kFont0, kSettingCell, ""},
    {432, "Teams by nation", "Teams nach Volk", kLabel, kFont0, kSettingCell, ""},
    {566, "Memory available: %ld bytes", "Freier Speicher: %ld Bytes", kLabel, kFont0, kMemoryLine, "%ld"},
    {567, "Map %ld + nations %ld = %ld bytes needed", "Karte %ld + V\x94lker %ld = %ld Bytes n\x94tig", kLabel, kFont0, kMemoryLine, "%ld %ld %ld"},
    {568, "Memory to spare: %ld bytes", "Speicher \x81" "brig: %ld Bytes", kLabel, kFont0, kMemoryLine, "%ld"},
    // World chooser.
    {359, "Choose a world", "Welt w\x84hlen", kTitle, kFont0, 173, ""},
    {382, "Choose", "W\x84hlen", kLabel, kFont0, kChooserButton, ""},
    {383, "Cancel", "Abbrechen", kLabel, kFont0, kChooserButton, ""},
    {360, "Your worlds", "Eigene Welten", kLabel, kFont0, kChooserButton, ""},
    {361, "Maps", "Karten", kLabel, kFont0, kChooserButton, ""},
    {362, "More maps", "Mehr Karten", kLabel, kFont0, kChooserButton, ""},
    {578, "Note", "Notiz", kLabel, kFont0, 70, ""},
    {579, "Width", "Breite", kLabel, kFont0, 80, ""},
    {580, "Height", "H\x94he", kLabel, kFont0, 80, ""},
    {591, "World check failed", "Weltpr\x81" "fung misslungen", kLabel, kFont0, kChooserLine, ""},
    {576, "World file damaged", "Weltdatei besch\x84" "digt", kLabel, kFont0, kChooserLine, ""},
    // The message over the menu when a chosen file cannot be used.
    {577, "This file cannot be used", "Diese Datei ist unbrauchbar", kTitle, kFont0, 400, ""},
    // Options and resolution pages.
    {390, "Options", "Optionen", kLabel, kFont1, kHeading, ""},
    {391, "Screen resolution", "Bildschirmaufl\x94sung", kLabel, kFont1, kNarrowHeading, ""},
    {392, "Memory: %ld bytes, best resolution: %s", "Speicher: %ld Bytes, beste Aufl\x94sung: %s", kLabel, kFont0, kMemoryLine, "%ld %s"},
    {393, "Back", "Zur\x81" "ck", kLabel, kFont0, kMenuButton, ""},
    {583, "Mice:", "M\x84use:", kLabel, kFont0, kMouseLine, ""},
    {584, "First mouse on the PS/2 port", "Erste Maus am PS/2-Anschluss", kLabel, kFont0, kMouseLine, ""},
    {585, "First mouse on COM1", "Erste Maus an COM1", kLabel, kFont0, kMouseLine, ""},
    {586, "First mouse on COM2", "Erste Maus an COM2", kLabel, kFont0, kMouseLine, ""},
    {587, "First mouse on another port;", "Erste Maus an anderem Anschluss;", kLabel, kFont0, kMouseLine, ""},
    {588, "check the mouse driver", "Maustreiber pr\x81" "fen", kLabel, kFont0, kMouseLine, ""},
    {589, "No second mouse: one player", "Keine zweite Maus: ein Spieler", kLabel, kFont0, kMouseLine, ""},
    {590, "Second mouse found: split screen", "Zweite Maus: geteilter Bildschirm", kLabel, kFont0, kMouseLine, ""},
    // Missions.
    {394, "Mission", "Einsatz", kLabel, kFont1, kNarrowHeading, ""},
    {395, "Other missions", "Andere Eins\x84tze", kLabel, kFont0, kMenuButton, ""},
    {396, "Start the mission", "Einsatz beginnen", kLabel, kFont0, kMenuButton, ""},
    {397, "Back", "Zur\x81" "ck", kLabel, kFont0, kMenuButton, ""},
    {398, "Choose a mission", "Einsatz w\x84hlen", kLabel, kFont1, kNarrowHeading, ""},
    {399, "Back", "Zur\x81" "ck", kLabel, kFont0, kMenuButton, ""},
    {400, "1: The green valley", "1: Das gr\x81ne Tal", kLabel, kFont0, kNarrowHeading, ""},
    {401, "2: Across the river", "2: \x9A" "ber den Fluss", kLabel, kFont0, kNarrowHeading, ""},
    {402, "3: Iron in the hills", "3: Eisen in den Bergen", kLabel, kFont0, kNarrowHeading, ""},
    {403, "4: The first harbour", "4: Der erste Hafen", kLabel, kFont0, kNarrowHeading, ""},
    {404, "5: A border to hold", "5: Eine Grenze halten", kLabel, kFont0, kNarrowHeading, ""},
    {405, "6: The salt coast", "6: Die Salzk\x81ste", kLabel, kFont0, kNarrowHeading, ""},
    {406, "7: Winter comes", "7: Der Winter kommt", kLabel, kFont0, kNarrowHeading, ""},
    {407, "8: Islands of gold", "8: Goldinseln", kLabel, kFont0, kNarrowHeading, ""},
    {408, "9: Two fronts", "9: Zwei Fronten", kLabel, kFont0, kNarrowHeading, ""},
    {409, "10: The last fortress", "10: Die letzte Festung", kLabel, kFont0, kNarrowHeading, ""},
    // Results.
    {422, "Mission %d is won!", "Einsatz %d ist gewonnen!", kLabel, kFont1, kResultLine, "%d"},
    {581, "The region is won!", "Das Gebiet ist gewonnen!", kLabel, kFont1, kResultLine, ""},
    {582, "The whole campaign is won!", "Der ganze Feldzug ist gewonnen!", kLabel, kFont1, kResultLine, ""},
};
// std::size needs the array's definition, where its length is known, so the count is taken here
// and follows when rows are added or removed.
const size_t START_MENU_TEXT_ROW_COUNT = std::size(START_MENU_TEXT_ROWS);
