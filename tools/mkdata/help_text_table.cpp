// Our own words for the window help pages, the key lists and the read-me.
#include "tools/mkdata/help_text_table.h"

// Holds the English and German words that help_texts.cpp copies into files, with no logic of its
// own. The window pages are found by number, the key rows are written in table order, and the
// read-me is walked up to its null entry, so the first two tables need a count and the third
// doesn't. The strings are code page 437 bytes, for example \x84 for a-umlaut and \xE1 for sharp
// s, and pass through unconverted, as does the "@@" in page 1002. A comma lost between two strings
// of a row joins them and leaves the row's last pointer null.
const WINDOW_HELP WINDOW_HELP_PAGES[] = {
    {1000, "Help",
     "Each window with a question-mark button has a page like this one. Close the page with the button in its "
     "title bar.",
     "Hilfe",
     "Jedes Fenster mit einem Fragezeichen-Knopf hat eine Seite wie diese. Schlie\xE1" "en Sie die Seite mit dem "
     "Knopf in der Titelleiste."},
    {1001, "Ware statistics",
     "The chart shows how your stock of the chosen ware groups rose and fell. The buttons below the chart choose "
     "the groups, the buttons beside it the span of time.",
     "Warenstatistik",
     "Die Kurve zeigt, wie Ihr Bestand der gew\x84hlten Warengruppen gestiegen und gefallen ist. Die Kn\x94pfe "
     "unter der Kurve w\x84hlen die Gruppen, die Kn\x94pfe daneben die Zeitspanne."},
    {1002, "Player settings",
     "Each bar decides how much of a ware that several workplaces want goes to one of them. Raise or lower a bar "
     "with the buttons beside it.@@The reset button brings back the values a new game starts with.",
     "Spielereinstellungen",
     "Jeder Balken bestimmt, wie viel einer Ware, die mehrere Betriebe brauchen, an einen von ihnen geht. Mit den "
     "Kn\x94pfen daneben heben oder senken Sie den Balken.@@Der Knopf zum Zur\x81" "cksetzen stellt die Werte "
     "eines neuen Spiels wieder her."},
    {1003, "Player statistics",
     "Compares all players by the measure you choose (land, buildings, soldiers, production and more) over the "
     "chosen span of time. Each player's line has the player's colour.",
     "Spielerstatistik",
     "Vergleicht alle Spieler nach dem gew\x84hlten Ma\xE1 (Land, Geb\x84ude, Soldaten, Produktion und mehr) "
     "\x81" "ber die gew\x84hlte Zeitspanne. Jede Linie hat die Farbe ihres Spielers."},
    {1004, "Ships",
     "Shows your ships one at a time with what each one carries. The arrows step through the ships; the eye "
     "button shows the ship on the map.",
     "Schiffe",
     "Zeigt Ihre Schiffe einzeln mit ihrer Ladung. Mit den Pfeilen bl\x84ttern Sie durch die Schiffe; der "
     "Augen-Knopf zeigt das Schiff auf der Karte."},
    {1005, "Tools",
     "Decides which tools the toolsmith makes. The higher a tool's bar, the more often it is made.",
     "Werkzeuge",
     "Bestimmt, welche Werkzeuge der Werkzeugschmied herstellt. Je h\x94her der Balken, desto \x94" "fter "
     "entsteht das Werkzeug."},
    {1006, "Distribution",
     "When there is too little of a ware, these bars decide which buildings get it first. Each tab holds one "
     "ware and the buildings that want it.",
     "Verteilung",
     "Wenn eine Ware knapp ist, bestimmen diese Balken, welche Geb\x84ude sie zuerst bekommen. Jede Karteikarte "
     "zeigt eine Ware und die Geb\x84ude, die sie brauchen."},
    {1007, "Messages",
     "Your messages, the newest first. Click a message to see its place on the map. The buttons at the top show "
     "the messages of one kind only.",
     "Nachrichten",
     "Ihre Nachrichten, die neueste zuerst. Ein Klick auf eine Nachricht zeigt ihren Ort auf der Karte. Die "
     "Kn\x94pfe oben zeigen nur Nachrichten einer Art."},
    {1008, "Buildings",
     "How many buildings of each type you have, and how many of them are still being built.",
     "Geb\x84ude",
     "Wie viele Geb\x84ude jeder Art Sie haben und wie viele davon noch gebaut werden."},
    {1009, "Transport",
     "The order in which carriers take wares from a flag. Select a ware group and move it up or down with the "
     "arrows on the right.",
     "Transport",
     "Die Reihenfolge, in der Tr\x84ger Waren von einer Fahne holen. W\x84hlen Sie eine Warengruppe und "
     "verschieben Sie sie mit den Pfeilen rechts nach oben oder unten."},
    {1010, "Stock",
     "What all your storehouses hold together: wares on one page, workers on the other.",
     "Bestand",
     "Was alle Ihre Lagerh\x84user zusammen enthalten: Waren auf der einen Seite, Arbeiter auf der anderen."},
};
// The division gives 11 rows, so the pages run from 1000 to 1010. It has to stand here, because
// the header declares the array without a size and sizeof can't be used on it elsewhere.
// MakeHelpTexts works out each page number as 1000 plus the row's position and then searches for
// that number. The numbers must therefore fill the range without a gap: a twelfth row numbered
// 1012 would give an empty page 1011, and its own text would never be written. Of two rows with
// the same number, only the first is found.
const int WINDOW_HELP_PAGE_COUNT = sizeof(WINDOW_HELP_PAGES) / sizeof(WINDOW_HELP_PAGES[0]);

// Each row becomes one line of the key list: the key, three spaces, then the explanation, as in
// "F8   this list of keys". The rows appear in the file in this order. A hex escape takes in every
// hex digit that follows it, so a literal must be broken after the escape when the next letter is
// a to f: "schlie\xE1" "en" is right, while \xE1e would be read as one value too large for a char.
// Before other letters, as in "Geb\x84" "ude", the break changes nothing, and the empty literal
// after "Hauptmen\x81" adds no byte.
const KEY_HELP KEY_HELP_LINES[] = {
    {"Space", "show or hide where you can build", "Leertaste", "Baupl\x84" "tze zeigen oder verbergen"},
    {"C", "show or hide the building names", "C", "Geb\x84" "udenamen zeigen oder verbergen"},
    {"S", "show or hide what the buildings are doing", "S", "Geb\x84" "udezustand zeigen oder verbergen"},
    {"Y or Z", "zoom the view in or out", "Y oder Z", "Ansicht vergr\x94" "\xE1" "ern oder verkleinern"},
    {"L", "open or close the map", "L", "Karte \x94" "ffnen oder schlie\xE1" "en"},
    {"N", "open or close the messages", "N", "Nachrichten \x94" "ffnen oder schlie\xE1" "en"},
    {"H", "go to your headquarters", "H", "zum Hauptquartier gehen"},
    {"B", "go back to the place you saw before", "B", "zum vorigen Ort zur\x81" "ckgehen"},
    {"Cursor keys", "scroll the view", "Pfeiltasten", "Ansicht verschieben"},
    {"M", "main menu", "M", "Hauptmen\x81" ""},
    {"I", "the tooltip window", "I", "Fenster der Hinweise"},
    {"P", "pause or go on", "P", "Pause oder weiter"},
    {"V", "normal or double speed", "V", "normale oder doppelte Geschwindigkeit"},
    {"Alt+P", "save a screenshot", "Alt+P", "Bildschirmfoto speichern"},
    {"Alt+Q", "leave the game", "Alt+Q", "Spiel verlassen"},
    {"F1", "load a game", "F1", "Spiel laden"},
    {"F2", "save the game", "F2", "Spiel speichern"},
    {"F6", "restart the second mouse", "F6", "zweite Maus neu starten"},
    {"F8", "this list of keys", "F8", "diese Tastenliste"},
    {"F9", "about the game", "F9", "\x81" "ber das Spiel"},
    {"F10", "CD tracks", "F10", "CD-Titel"},
    {"F11", "music", "F11", "Musik"},
    {"F12", "options", "F12", "Optionen"},
    {"Keypad 1, 2, 3", "right player: building places, names, states", "Ziffernblock 1, 2, 3",
     "rechter Spieler: Baupl\x84" "tze, Namen, Zustand"},
    {"Keypad 4, 5, 6", "right player: messages, map, zoom", "Ziffernblock 4, 5, 6",
     "rechter Spieler: Nachrichten, Karte, Zoom"},
};
// Follows the table by itself when rows are added or removed, 25 at present. Both language lists
// are written with this one count, so a key can't be present in one language and absent from the
// other. The value is a compile-time constant, which makes it usable even while other files'
// globals are still being set up.
const int KEY_HELP_LINE_COUNT = sizeof(KEY_HELP_LINES) / sizeof(KEY_HELP_LINES[0]);

// Each element is one paragraph and becomes one CR LF line; an empty string gives a blank line.
// Neighbouring literals without a comma between them are joined, so the comma is what ends a
// paragraph, and dropping one runs two paragraphs together. The closing nullptr must stay last:
// MakeHelpTexts has no count for this table and would read past its end without it, while a null
// further up would cut off everything below. Both languages go into the same file, so there is no
// choice by language here.
const char* const README_LINES[] = {
    "FLAGSTONE",
    "",
    "Build a settlement from a single headquarters: place flags, join them with roads, and put up the buildings "
    "that turn logs, stone, grain and ore into boards, bread, tools, coins and weapons. Carriers walk the roads and "
    "take each ware from flag to flag; soldiers in your military buildings widen your land and defend it.",
    "",
    "Click a free place on the map to open the action window: it offers a flag, a building of the size the "
    "ground allows, or a road from the flag there. Roads are laid one step at a time or found for you; they end "
    "on one of your flags.",
    "",
    "Two players can share one screen, each with a mouse of their own: the left half belongs to the first "
    "mouse, the right half to the second.",
    "",
    "All pictures, sounds, songs, maps and texts of this data set were made for this project by its own tools.",
    "",
    "----------------------------------------",
    "",
    "FLAGSTONE",
    "",
    "Bauen Sie aus einem einzigen Hauptquartier eine Siedlung: setzen Sie Fahnen, verbinden Sie sie mit Wegen "
    "und errichten Sie die Geb\x84ude, die aus Holz, Stein, Getreide und Erz Bretter, Brot, Werkzeuge, M\x81nzen "
    "und Waffen machen. Tr\x84ger gehen die Wege ab und bringen jede Ware von Fahne zu Fahne; Soldaten in Ihren "
    "milit\x84rischen Geb\x84uden erweitern Ihr Land und verteidigen es.",
    "",
    "Ein Klick auf einen freien Platz der Karte \x94" "ffnet das Aktionsfenster: es bietet eine Fahne, ein "
    "Geb\x84ude in der Gr\x94\xE1" "e, die der Boden erlaubt, oder einen Weg von der Fahne dort. Wege werden "
    "Schritt f\x81r Schritt gelegt oder f\x81r Sie gesucht; sie enden an einer Ihrer Fahnen.",
    "",
    "Zwei Spieler k\x94nnen sich einen Bildschirm teilen, jeder mit seiner eigenen Maus: die linke H\x84lfte "
    "geh\x94rt der ersten Maus, die rechte der zweiten.",
    "",
    "Alle Bilder, Kl\x84nge, Lieder, Karten und Texte dieses Datensatzes wurden f\x81r dieses Projekt mit seinen "
    "eigenen Werkzeugen gemacht.",
    nullptr,
};
