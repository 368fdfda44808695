// The start menu's text pages, in the words of this project: the
// introduction, the credits (all people invented for the game) and the
// closing texts.
#include "tools/mkdata/menu_text_pages.h"

namespace {

// Holds the words of the text pages and ties each page to a data file name. A page is a pair of
// null-terminated arrays of lines, kEn<n> in English and kDe<n> in German, and MENU_TEXT_PAGES at
// the end joins the pair to its path. The arrays are private to this file and are reached through
// that table. Their numbers run through three groups: 0 to 8 for the introduction, 9 to 29 for the
// credits and 30 to 32 for the closing texts. A new page needs both arrays and a row in the table.
const char* const kEn0[] = {
    "INTRODUCTION 1 OF 9: YOUR SETTLEMENT",
    "",
    "Every game begins with a headquarters. It holds the first carriers, builders, tools and wares of your people.",
    "Your land is the area around the headquarters and around every military building you own. Only there can you build.",
    "A click on a free node of the map opens the action window. It shows what can be built on that node.",
    "Click or press any key for the next page; Esc returns to the menu.",
    nullptr,
};
// German letters are single bytes of the DOS code pages 437 and 850, such as 0x84 for a umlaut and
// 0x81 for u umlaut, not UTF-8. A hex escape takes in every hex digit that follows, so the literal
// is split where the next letter is one of a to f: "Fl\x84" is closed before "che", as \x84c would
// be read as 0x84C, too big for a char. Tr\x84ger needs no split, because g is not a hex digit.
const char* const kDe0[] = {
    "EINF\x9AHRUNG 1 VON 9: DEINE SIEDLUNG",
    "",
    "Jedes Spiel beginnt mit einem Hauptquartier. Es beherbergt die ersten Tr\x84ger, Bauleute, Werkzeuge und Waren deines Volkes.",
    "Dein Land ist die Fl\x84" "che um das Hauptquartier und um jedes milit\x84rische Geb\x84ude, das dir geh\x94rt. Nur dort kannst du bauen.",
    "Ein Klick auf einen freien Knoten der Karte \x94" "ffnet das Aktionsfenster. Es zeigt, was auf dem Knoten gebaut werden kann.",
    "Klick oder Taste f\x81r die n\x84" "chste Seite; Esc f\x81hrt zum Men\x81 zur\x81" "ck.",
    nullptr,
};
// The heading counts from 1 while the array and its file count from 0, so page 1 says 2 OF 9. The
// total is typed into each introduction heading in both languages; a tenth page means changing all
// 18 of them.
const char* const kEn1[] = {
    "INTRODUCTION 2 OF 9: ROADS AND FLAGS",
    "",
    "Wares travel only along roads. A road runs from flag to flag; every building has a flag before its door.",
    "Choose the road from the action window, then click the nodes one after the other until you reach another flag.",
    "A road uphill is slow; the arrows along a new road show how steep each step is. Short roads between many flags carry more.",
    "Each road gets one carrier from the headquarters. A busy road asks for a second one.",
    nullptr,
};
const char* const kDe1[] = {
    "EINF\x9AHRUNG 2 VON 9: STRASSEN UND FAHNEN",
    "",
    "Waren reisen nur auf Stra\xE1" "en. Eine Stra\xE1" "e f\x81hrt von Fahne zu Fahne; jedes Geb\x84ude hat eine Fahne vor seiner T\x81r.",
    "W\x84hle die Stra\xE1" "e im Aktionsfenster und klicke dann die Knoten nacheinander an, bis du eine andere Fahne erreichst.",
    "Eine Stra\xE1" "e bergauf ist langsam; die Pfeile an einer neuen Stra\xE1" "e zeigen die Steigung jedes Schritts. Kurze Stra\xE1" "en zwischen vielen Fahnen tragen mehr.",
    "Jede Stra\xE1" "e bekommt einen Tr\x84ger aus dem Hauptquartier. Eine volle Stra\xE1" "e verlangt einen zweiten.",
    nullptr,
};
const char* const kEn2[] = {
    "INTRODUCTION 3 OF 9: BUILDING SITES",
    "",
    "The marks on the map show the size of building a node takes: small, medium, large, a mine in the hills or a harbour on the shore.",
    "A new site needs boards and stones. A builder walks to it, the wares follow along the roads, and the building rises step by step.",
    "Connect every site to your roads, or nothing will ever reach it.",
    nullptr,
};
// Two escapes can follow each other directly, as in gr\x94\xE1, because the backslash ends the
// first one; only the e behind them needs a new literal. In gro\xE1 the comma ends the escape, so
// that word stays whole. 0xE1 is the sharp s.
const char* const kDe2[] = {
    "EINF\x9AHRUNG 3 VON 9: BAUSTELLEN",
    "",
    "Die Zeichen auf der Karte zeigen, welche Geb\x84udegr\x94\xE1" "e ein Knoten tr\x84gt: klein, mittel, gro\xE1, ein Bergwerk in den Bergen oder ein Hafen an der K\x81ste.",
    "Eine neue Baustelle braucht Bretter und Steine. Ein Bauarbeiter geht hin, die Waren folgen auf den Stra\xE1" "en, und das Geb\x84ude w\x84" "chst Schritt f\x81r Schritt.",
    "Verbinde jede Baustelle mit deinen Stra\xE1" "en, sonst erreicht sie nie etwas.",
    nullptr,
};
const char* const kEn3[] = {
    "INTRODUCTION 4 OF 9: WOOD AND STONE",
    "",
    "A woodcutter fells trees, a sawmill turns the logs into boards. A forester plants new trees so that the wood never runs out.",
    "A quarry near rocks breaks stones. Build these first: every other building needs their wares.",
    nullptr,
};
const char* const kDe3[] = {
    "EINF\x9AHRUNG 4 VON 9: HOLZ UND STEIN",
    "",
    "Ein Holzf\x84ller f\x84llt B\x84ume, ein S\x84gewerk macht aus den St\x84mmen Bretter. Ein F\x94rster pflanzt neue B\x84ume, damit das Holz nie ausgeht.",
    "Ein Steinbruch bei Felsen bricht Steine. Baue diese zuerst: jedes andere Geb\x84ude braucht ihre Waren.",
    nullptr,
};
const char* const kEn4[] = {
    "INTRODUCTION 5 OF 9: FOOD",
    "",
    "Miners only work when they are fed. Fishers, hunters and farms with mills and bakeries make their food; pig farms and butchers add meat.",
    "A well gives the water that bakers and brewers need.",
    nullptr,
};
// Neighbouring literals with no comma between them become one string, so "h\x94" "fe" is still
// part of one line. A comma put there would break the line in two, and a comma lost at the end of
// a line would join it to the next, both without a compiler error.
const char* const kDe4[] = {
    "EINF\x9AHRUNG 5 VON 9: NAHRUNG",
    "",
    "Bergleute arbeiten nur, wenn sie satt sind. Fischer, J\x84ger und Bauernh\x94" "fe mit M\x81hlen und B\x84" "ckereien machen ihr Essen; Schweinez\x81" "chter und Metzger bringen Fleisch.",
    "Ein Brunnen liefert das Wasser, das B\x84" "cker und Brauer brauchen.",
    nullptr,
};
const char* const kEn5[] = {
    "INTRODUCTION 6 OF 9: METAL AND TOOLS",
    "",
    "Mines in the hills bring coal, iron ore, gold and granite. A smelter makes iron from ore and coal.",
    "The tool maker turns iron and boards into tools. Without tools no new worker can take up a trade.",
    nullptr,
};
const char* const kDe5[] = {
    "EINF\x9AHRUNG 6 VON 9: METALL UND WERKZEUG",
    "",
    "Bergwerke in den Bergen f\x94rdern Kohle, Eisenerz, Gold und Granit. Eine Schmelze macht aus Erz und Kohle Eisen.",
    "Der Werkzeugmacher macht aus Eisen und Brettern Werkzeuge. Ohne Werkzeug kann kein neuer Arbeiter ein Handwerk beginnen.",
    nullptr,
};
const char* const kEn6[] = {
    "INTRODUCTION 7 OF 9: SOLDIERS",
    "",
    "The armourer forges swords and shields; with beer a recruit becomes a soldier.",
    "Guard huts, watch towers and fortresses widen your land and hold soldiers. Gold coins in a military building train its soldiers.",
    nullptr,
};
const char* const kDe6[] = {
    "EINF\x9AHRUNG 7 VON 9: SOLDATEN",
    "",
    "Der Waffenschmied schmiedet Schwerter und Schilde; mit Bier wird ein Rekrut zum Soldaten.",
    "Wachh\x81tten, Wacht\x81rme und Festungen erweitern dein Land und beherbergen Soldaten. Goldm\x81nzen in einem milit\x84rischen Geb\x84ude bilden seine Soldaten aus.",
    nullptr,
};
const char* const kEn7[] = {
    "INTRODUCTION 8 OF 9: ATTACK AND DEFENCE",
    "",
    "Click an enemy military building to attack it. Soldiers from your buildings nearby march out; the defenders come to meet them.",
    "A building whose last soldier falls burns down, and the land around it changes hands.",
    nullptr,
};
const char* const kDe7[] = {
    "EINF\x9AHRUNG 8 VON 9: ANGRIFF UND VERTEIDIGUNG",
    "",
    "Klicke auf ein feindliches milit\x84risches Geb\x84ude, um es anzugreifen. Soldaten aus deinen nahen Geb\x84uden ziehen aus; die Verteidiger kommen ihnen entgegen.",
    "Ein Geb\x84ude, dessen letzter Soldat f\x84llt, brennt nieder, und das Land darum wechselt den Besitzer.",
    nullptr,
};
// The last sentence depends on the page's place: page 0 promises a next page on a click, this one
// a return to the menu. If the introduction is extended or reordered, the sentence has to move to
// the new last page, and the one in kDe8 with it.
const char* const kEn8[] = {
    "INTRODUCTION 9 OF 9: WINDOWS AND KEYS",
    "",
    "The buttons at the bottom of the screen open the map, the statistics, the messages and the settings of the economy.",
    "The help window lists the keys. The menu of the game saves and loads, and leaves the game.",
    "Good luck with your settlement! A click returns to the menu.",
    nullptr,
};
const char* const kDe8[] = {
    "EINF\x9AHRUNG 9 VON 9: FENSTER UND TASTEN",
    "",
    "Die Kn\x94pfe am unteren Bildrand \x94" "ffnen die Karte, die Statistiken, die Nachrichten und die Einstellungen der Wirtschaft.",
    "Das Hilfefenster zeigt die Tasten. Das Men\x81 des Spiels speichert, l\x84" "dt und beendet das Spiel.",
    "Viel Gl\x81" "ck mit deiner Siedlung! Ein Klick f\x81hrt zum Men\x81 zur\x81" "ck.",
    nullptr,
};
// The credits start here, and up to kEn29 the array number is nine more than the file number: kEn9
// goes to CREDIT00, kEn10 to CREDIT01. A page inserted among them shifts the numbers of those
// behind it.
const char* const kEn9[] = {
    "FLAGSTONE",
    "",
    "A game of roads, wares and people.",
    "",
    "Made by the Flagstone team.",
    nullptr,
};
const char* const kDe9[] = {
    "FLAGSTONE",
    "",
    "Ein Spiel von Stra\xE1" "en, Waren und Leuten.",
    "",
    "Gemacht vom Flagstone-Team.",
    nullptr,
};
// Credit pages that list names carry the same names in both languages and translate just the
// heading, so a name added or removed here must change in kDe10 as well.
const char* const kEn10[] = {
    "GAME DESIGN",
    "",
    "Orla Venn",
    "Tobiah Marsk",
    nullptr,
};
const char* const kDe10[] = {
    "SPIELENTWURF",
    "",
    "Orla Venn",
    "Tobiah Marsk",
    nullptr,
};
// Pages differ in length, here three names against two on the page before, and their table rows
// give no count. The null pointer marks the end, so new lines go above it.
const char* const kEn11[] = {
    "PROGRAMMING",
    "",
    "Sefa Dunlow",
    "Ivo Brannick",
    "Kesia Altmoor",
    nullptr,
};
const char* const kDe11[] = {
    "PROGRAMMIERUNG",
    "",
    "Sefa Dunlow",
    "Ivo Brannick",
    "Kesia Altmoor",
    nullptr,
};
const char* const kEn12[] = {
    "WORLD SIMULATION",
    "",
    "Ivo Brannick",
    "Rune Halvey",
    nullptr,
};
const char* const kDe12[] = {
    "WELTSIMULATION",
    "",
    "Ivo Brannick",
    "Rune Halvey",
    nullptr,
};
const char* const kEn13[] = {
    "COMPUTER PLAYERS",
    "",
    "Kesia Altmoor",
    "Doran Fell",
    nullptr,
};
const char* const kDe13[] = {
    "COMPUTERSPIELER",
    "",
    "Kesia Altmoor",
    "Doran Fell",
    nullptr,
};
const char* const kEn14[] = {
    "GRAPHICS",
    "",
    "Mira Quillon",
    "Pell Ashgrove",
    nullptr,
};
const char* const kDe14[] = {
    "GRAFIK",
    "",
    "Mira Quillon",
    "Pell Ashgrove",
    nullptr,
};
const char* const kEn15[] = {
    "FIGURES AND ANIMATION",
    "",
    "Pell Ashgrove",
    "Nell Corrby",
    nullptr,
};
const char* const kDe15[] = {
    "FIGUREN UND ANIMATION",
    "",
    "Pell Ashgrove",
    "Nell Corrby",
    nullptr,
};
const char* const kEn16[] = {
    "LANDSCAPES AND MAPS",
    "",
    "Tobiah Marsk",
    "Yara Senn",
    nullptr,
};
const char* const kDe16[] = {
    "LANDSCHAFTEN UND KARTEN",
    "",
    "Tobiah Marsk",
    "Yara Senn",
    nullptr,
};
const char* const kEn17[] = {
    "MUSIC",
    "",
    "Lio Varne",
    nullptr,
};
const char* const kDe17[] = {
    "MUSIK",
    "",
    "Lio Varne",
    nullptr,
};
const char* const kEn18[] = {
    "SOUND EFFECTS",
    "",
    "Lio Varne",
    "Ansel Brook-Teague",
    nullptr,
};
// Headings are in capitals, and a capital umlaut is a different byte: 0x8E here and 0x9A in the
// introduction's headings, against 0x84 and 0x81 in running text. The U after this one is not a
// hex digit, so the word needs no split.
const char* const kDe18[] = {
    "GER\x8EUSCHE",
    "",
    "Lio Varne",
    "Ansel Brook-Teague",
    nullptr,
};
const char* const kEn19[] = {
    "MAP EDITOR",
    "",
    "Rune Halvey",
    nullptr,
};
const char* const kDe19[] = {
    "KARTENEDITOR",
    "",
    "Rune Halvey",
    nullptr,
};
const char* const kEn20[] = {
    "INSTALLER",
    "",
    "Doran Fell",
    nullptr,
};
const char* const kDe20[] = {
    "INSTALLATION",
    "",
    "Doran Fell",
    nullptr,
};
const char* const kEn21[] = {
    "TEXTS",
    "",
    "Yara Senn",
    "Orla Venn",
    nullptr,
};
const char* const kDe21[] = {
    "TEXTE",
    "",
    "Yara Senn",
    "Orla Venn",
    nullptr,
};
const char* const kEn22[] = {
    "GERMAN TEXTS",
    "",
    "Henrike Wald",
    nullptr,
};
const char* const kDe22[] = {
    "DEUTSCHE TEXTE",
    "",
    "Henrike Wald",
    nullptr,
};
const char* const kEn23[] = {
    "TESTING",
    "",
    "Nell Corrby",
    "Bastian Oyle",
    "Fenna Rusk",
    nullptr,
};
const char* const kDe23[] = {
    "TESTS",
    "",
    "Nell Corrby",
    "Bastian Oyle",
    "Fenna Rusk",
    nullptr,
};
const char* const kEn24[] = {
    "CAMPAIGN",
    "",
    "Tobiah Marsk",
    "Fenna Rusk",
    nullptr,
};
const char* const kDe24[] = {
    "FELDZUG",
    "",
    "Tobiah Marsk",
    "Fenna Rusk",
    nullptr,
};
const char* const kEn25[] = {
    "PRODUCTION",
    "",
    "Maren Holtby",
    nullptr,
};
const char* const kDe25[] = {
    "PRODUKTION",
    "",
    "Maren Holtby",
    nullptr,
};
const char* const kEn26[] = {
    "TOOLS",
    "",
    "Sefa Dunlow",
    "Bastian Oyle",
    nullptr,
};
const char* const kDe26[] = {
    "WERKZEUGE",
    "",
    "Sefa Dunlow",
    "Bastian Oyle",
    nullptr,
};
// From here to kEn29 the pages carry sentences in place of names, so the two languages differ in
// the body too.
const char* const kEn27[] = {
    "THANKS",
    "",
    "To every family that waited while the roads were built.",
    nullptr,
};
const char* const kDe27[] = {
    "DANK",
    "",
    "An alle Familien, die warteten, w\x84hrend die Stra\xE1" "en gebaut wurden.",
    nullptr,
};
const char* const kEn28[] = {
    "THANKS ALSO",
    "",
    "To the carriers, who never complain.",
    nullptr,
};
const char* const kDe28[] = {
    "DANK AUCH",
    "",
    "An die Tr\x84ger, die sich nie beklagen.",
    nullptr,
};
// The last page of the credits, CREDIT20 (29 less 9). It tells the player that a key returns to
// the menu, so further credits belong before it.
const char* const kEn29[] = {
    "THE END",
    "",
    "Thank you for playing Flagstone.",
    "",
    "Press a key to return to the menu.",
    nullptr,
};
const char* const kDe29[] = {
    "ENDE",
    "",
    "Danke, dass du Flagstone spielst.",
    "",
    "Dr\x81" "cke eine Taste, um zum Men\x81 zur\x81" "ckzukehren.",
    nullptr,
};
// The closing texts start at array 30, which goes to ENDT0000, so the offset to the file number is
// now 30 instead of 9. These three pages have no heading; their first line is already part of the
// message.
const char* const kEn30[] = {
    "Thank you for playing Flagstone.",
    "",
    "Your people will keep the fires burning until you return.",
    nullptr,
};
const char* const kDe30[] = {
    "Danke, dass du Flagstone gespielt hast.",
    "",
    "Deine Leute halten die Feuer am Brennen, bis du zur\x81" "ckkehrst.",
    nullptr,
};
const char* const kEn31[] = {
    "The roads are quiet now.",
    "",
    "Somewhere a carrier still waits at a flag for the last ware of the day.",
    nullptr,
};
const char* const kDe31[] = {
    "Die Stra\xE1" "en sind jetzt still.",
    "",
    "Irgendwo wartet noch ein Tr\x84ger an einer Fahne auf die letzte Ware des Tages.",
    nullptr,
};
// The text announces that the game ends, so this page belongs behind the other two, as ENDT0002.
const char* const kEn32[] = {
    "Farewell!",
    "",
    "A click or a key leaves the game.",
    nullptr,
};
const char* const kDe32[] = {
    "Auf Wiedersehen!",
    "",
    "Ein Klick oder eine Taste beendet das Spiel.",
    nullptr,
};

}  // namespace

// Each row gives a path without an extension, then the English and the German lines. Both are
// arrays of string pointers, so the compiler will not notice if they are swapped. The row index
// equals the array number, but the digits in the path are typed by hand and start again with each
// group: row 8 is DEMO0008, row 9 is CREDIT00 and row 30 is ENDT0000.
const MENU_TEXT_PAGE MENU_TEXT_PAGES[] = {
    {"DATA\\ONLINE\\DEMO0000", kEn0, kDe0},
    {"DATA\\ONLINE\\DEMO0001", kEn1, kDe1},
    {"DATA\\ONLINE\\DEMO0002", kEn2, kDe2},
    {"DATA\\ONLINE\\DEMO0003", kEn3, kDe3},
    {"DATA\\ONLINE\\DEMO0004", kEn4, kDe4},
    {"DATA\\ONLINE\\DEMO0005", kEn5, kDe5},
    {"DATA\\ONLINE\\DEMO0006", kEn6, kDe6},
    {"DATA\\ONLINE\\DEMO0007", kEn7, kDe7},
    {"DATA\\ONLINE\\DEMO0008", kEn8, kDe8},
    {"DATA\\TXT2\\CREDIT00", kEn9, kDe9},
    {"DATA\\TXT2\\CREDIT01", kEn10, kDe10},
    {"DATA\\TXT2\\CREDIT02", kEn11, kDe11},
    {"DATA\\TXT2\\CREDIT03", kEn12, kDe12},
    {"DATA\\TXT2\\CREDIT04", kEn13, kDe13},
    {"DATA\\TXT2\\CREDIT05", kEn14, kDe14},
    {"DATA\\TXT2\\CREDIT06", kEn15, kDe15},
    {"DATA\\TXT2\\CREDIT07", kEn16, kDe16},
    {"DATA\\TXT2\\CREDIT08", kEn17, kDe17},
    {"DATA\\TXT2\\CREDIT09", kEn18, kDe18},
    {"DATA\\TXT2\\CREDIT10", kEn19, kDe19},
    {"DATA\\TXT2\\CREDIT11", kEn20, kDe20},
    {"DATA\\TXT2\\CREDIT12", kEn21, kDe21},
    {"DATA\\TXT2\\CREDIT13", kEn22, kDe22},
    {"DATA\\TXT2\\CREDIT14", kEn23, kDe23},
    {"DATA\\TXT2\\CREDIT15", kEn24, kDe24},
    {"DATA\\TXT2\\CREDIT16", kEn25, kDe25},
    {"DATA\\TXT2\\CREDIT17", kEn26, kDe26},
    {"DATA\\TXT2\\CREDIT18", kEn27, kDe27},
    {"DATA\\TXT2\\CREDIT19", kEn28, kDe28},
    {"DATA\\TXT2\\CREDIT20", kEn29, kDe29},
    {"DATA\\ONLINE\\ENDT0000", kEn30, kDe30},
    {"DATA\\ONLINE\\ENDT0001", kEn31, kDe31},
    {"DATA\\ONLINE\\ENDT0002", kEn32, kDe32},
};

// The count comes from the array itself, 9 + 21 + 3 = 33 rows, so a new row is counted without a
// change here. It has to follow the table in this file, because sizeof needs the array's full
// size, which an extern declaration with empty brackets does not give.
const size_t MENU_TEXT_PAGES_COUNT = sizeof MENU_TEXT_PAGES / sizeof MENU_TEXT_PAGES[0];
