// The game desktop: its button bar, the action popup's buttons and status
// line, the view and minimap windows, and the labels the map shows over
// buildings. Button help shows in every tooltip line of the desktop, so it
// fits the narrowest one.
#include "tools/mkdata/game_text_rows.h"

#include <iterator>

namespace {

// Help texts reuse this one width even where their own tooltip line is wider, so one wording fits
// wherever the button stands. Three rows carry their own width instead: 162 for "Actions", 180 for
// "No soldiers ready" and 60 for "Overview".
constexpr uint16_t kTooltipLine = 143;  ///< the storehouse window's tooltip line, the narrowest
// Much tighter than the tooltip line, at 96 against 143, so a text moved here from the button rows
// may have to be shortened in both languages.
constexpr uint16_t kMapLabel = 96;  ///< a label over a building on the map

// These short names keep each row on one line. The unnamed namespace makes them local to this
// file, so another text table can define its own kLabel or kFont0 without a clash.
constexpr TEXT_SHOWN kLabel = TEXT_SHOWN::label;
constexpr TEXT_SHOWN kTitle = TEXT_SHOWN::title;
// The digit is not the enumerator's number: kFont0 stands for font11 and kFont2 for font09.
constexpr TEXT_FONT kFont0 = TEXT_FONT::font11;
constexpr TEXT_FONT kFont2 = TEXT_FONT::font09;

}  // namespace

// Each row carries its own number, so gaps are fine and the order follows the groups: 271 is
// followed by 157. Umlauts and sharp s are single bytes of the DOS code page, "\x81" for u umlaut.
// A hex escape swallows every hex digit after it, so the literal is split where a letter from a to
// f follows: "Stra\xE1" "e" would otherwise read as one escape, \xE1e. The last field holds the
// "%d" that both texts of row 551 contain and is empty elsewhere.
const TEXT_ROW DESKTOP_TEXT_ROWS[] = {
    // Button bar.
    {175, "Main menu", "Hauptmen\x81", kLabel, kFont0, kTooltipLine, ""},
    {179, "Messages", "Nachrichten", kLabel, kFont0, kTooltipLine, ""},
    {208, "Overview map", "\x9A" "bersichtskarte", kLabel, kFont0, kTooltipLine, ""},
    {253, "Building sites", "Baupl\x84tze", kLabel, kFont0, kTooltipLine, ""},
    // Action popup.
    {156, "Actions", "Aktionen", kTitle, kFont0, 162, ""},
    {230, "Build", "Bauen", kLabel, kFont0, kTooltipLine, ""},
    {231, "Flags", "Fahnen", kLabel, kFont0, kTooltipLine, ""},
    {233, "Demolish building", "Geb\x84ude abrei\xE1" "en", kLabel, kFont0, kTooltipLine, ""},
    {234, "Remove flag", "Fahne entfernen", kLabel, kFont0, kTooltipLine, ""},
    {235, "Remove road", "Stra\xE1" "e entfernen", kLabel, kFont0, kTooltipLine, ""},
    {236, "Attack", "Angreifen", kLabel, kFont0, kTooltipLine, ""},
    {239, "Small building", "Kleines Geb\x84ude", kLabel, kFont0, kTooltipLine, ""},
    {240, "Medium building", "Mittleres Geb\x84ude", kLabel, kFont0, kTooltipLine, ""},
    {241, "Large building", "Gro\xE1" "es Geb\x84ude", kLabel, kFont0, kTooltipLine, ""},
    {242, "Mine", "Bergwerk", kLabel, kFont0, kTooltipLine, ""},
    {243, "Place a flag", "Fahne setzen", kLabel, kFont0, kTooltipLine, ""},
    {245, "Flag by the water", "Fahne am Wasser", kLabel, kFont0, kTooltipLine, ""},
    {246, "Build a road", "Stra\xE1" "e bauen", kLabel, kFont0, kTooltipLine, ""},
    {248, "Build a waterway", "Wasserweg bauen", kLabel, kFont0, kTooltipLine, ""},
    {249, "Place headquarters", "Hauptquartier setzen", kLabel, kFont0, kTooltipLine, ""},
    {252, "Views", "Ansichten", kLabel, kFont0, kTooltipLine, ""},
    {254, "Call a geologist", "Geologen rufen", kLabel, kFont0, kTooltipLine, ""},
    {255, "Call a scout", "Kundschafter rufen", kLabel, kFont0, kTooltipLine, ""},
    {257, "Labels on or off", "Beschriftung an/aus", kLabel, kFont0, kTooltipLine, ""},
    {258, "To the headquarters", "Zum Hauptquartier", kLabel, kFont0, kTooltipLine, ""},
    {259, "Cancel the road", "Stra\xE1" "e abbrechen", kLabel, kFont0, kTooltipLine, ""},
    {265, "No soldiers ready", "Keine Soldaten bereit", kLabel, kFont0, 180, ""},
    {266, "Number of soldiers", "Anzahl der Soldaten", kLabel, kFont0, kTooltipLine, ""},
    {267, "Strong soldiers first", "Starke zuerst", kLabel, kFont0, kTooltipLine, ""},
    {268, "Weak soldiers first", "Schwache zuerst", kLabel, kFont0, kTooltipLine, ""},
    {269, "More soldiers", "Mehr Soldaten", kLabel, kFont0, kTooltipLine, ""},
    {270, "Fewer soldiers", "Weniger Soldaten", kLabel, kFont0, kTooltipLine, ""},
    {271, "Start the attack", "Angriff beginnen", kLabel, kFont0, kTooltipLine, ""},
    // View window and minimap.
    {157, "Overview", "\x9A" "bersicht", kTitle, kFont0, 60, ""},
    {158, "Extra view", "Zusatzansicht", kTitle, kFont0, kTooltipLine, ""},
    {200, "Adjust", "Anpassen", kLabel, kFont0, kTooltipLine, ""},
    {206, "Zoom", "Vergr\x94\xE1" "ern", kLabel, kFont0, kTooltipLine, ""},
    {207, "Follow a figure", "Figur folgen", kLabel, kFont0, kTooltipLine, ""},
    {219, "Show on the map", "Auf Karte zeigen", kLabel, kFont0, kTooltipLine, ""},
    // Labels over buildings on the map; the building window shows 544 too.
    {544, "Unoccupied", "Unbesetzt", kLabel, kFont0, kMapLabel, ""},
    {546, "Stopped", "Angehalten", kLabel, kFont2, kMapLabel, ""},
    {549, "Being built", "Im Bau", kLabel, kFont2, kMapLabel, ""},
    {550, "1 soldier", "1 Soldat", kLabel, kFont2, kMapLabel, ""},
    {551, "%d soldiers", "%d Soldaten", kLabel, kFont2, kMapLabel, "%d"},
};
// Taken from the array's type, so it follows added or removed rows by itself, but it has to stand
// where the full array is visible.
const size_t DESKTOP_TEXT_ROW_COUNT = std::size(DESKTOP_TEXT_ROWS);
