// The help pages of the buildings are written from the world's building
// table, so that they always tell what the game does; the window pages, the
// key lists and the read-me come from our own words.
#include "tools/mkdata/help_texts.h"

#include <cstdio>
#include <vector>

#include "tools/mkdata/dos_tree.h"
#include "tools/mkdata/help_text_table.h"
#include "tools/mkdata/mkdata_error.h"
#include "tools/mkdata/name_table.h"
#include "tools/mkdata/text_file.h"
#include "world/economy/building_types.h"

namespace {

// Builds the help, key and read-me texts as strings and writes them to files. For a building,
// small functions each turn one aspect of its BUILDING_TYPE into a sentence, with the names taken
// from NAME_ROWS, and PageText joins the sentences into CR LF lines. Window pages, key lines and
// the read-me come ready-made from the text tables and go through the same PageText. MakeHelpTexts
// drives it all, once for each language, and writes the bilingual read-me last.
constexpr uint16_t kFirstWindowPage = 1000;
constexpr const char* kKeyColumnGap = "   ";

// Searches by the index field, not by position, so the rows may stand in any order.
const char* NameOf(uint16_t index, bool german)
{
    for (size_t i = 0; i < NAME_ROW_COUNT; ++i)
        if (NAME_ROWS[i].index == index)
            return german ? NAME_ROWS[i].german : NAME_ROWS[i].english;
    // A missing name ends the run with an error, so no page is written with a gap in it.
    throw MKDATA_ERROR("no name for index", std::to_string(index));
}

std::string Ware(uint8_t ware, bool german) { return NameOf(uint16_t(kFirstWareName + ware), german); }

/// "a", "a and b", "a, b and c".
std::string Listing(const std::vector<std::string>& items, bool german)
{
    std::string text;
    for (size_t i = 0; i < items.size(); ++i) {
        // The separator goes in front of an item, so the last one gets the "and": for Fish, Bread,
        // Meat, i=1 adds ", " and i=2 adds " and ". A single item gets none, and an empty list
        // gives an empty string.
        if (i > 0)
            text += i + 1 == items.size() ? (german ? " und " : " and ") : ", ";
        text += items[i];
    }
    return text;
}

std::string WorkerLine(const BUILDING_TYPE& type, bool german)
{
    char line[96];
    // The military check comes first, so such a building states its garrison whatever its job
    // field holds.
    if (type.category == building_category::military)
        std::snprintf(line, sizeof line, german ? "Soldaten: bis zu %d." : "Soldiers: up to %d.", type.garrison_capacity);
    else if (type.job == BUILDING_TYPE::none)
        return german ? "Hier wohnt kein Arbeiter; Tr\x84ger bringen Waren und holen sie ab."
                      : "No worker lives here; carriers bring wares in and take them out.";
    else
        std::snprintf(line, sizeof line, german ? "Arbeiter: %s." : "Worker: %s.",
                      NameOf(uint16_t(kFirstJobName + type.job), german));
    return line;
}

std::string NeedsLine(const BUILDING_TYPE& type, bool german)
{
    std::vector<std::string> wares;
    // Unused input slots hold none and are skipped one by one, so a gap between used slots does no
    // harm.
    for (uint8_t ware : type.inputs)
        if (ware != BUILDING_TYPE::none)
            wares.push_back(Ware(ware, german));
    if (wares.empty())
        return german ? "Braucht keine Waren." : "Needs no wares.";
    return (german ? "Braucht: " : "Needs: ") + Listing(wares, german) + ".";
}

std::string MakesLine(const BUILDING_TYPE& type, bool german)
{
    // Must precede the output check, or a storehouse without an output would be said to make
    // nothing.
    if (type.category == building_category::storehouse)
        return german ? "Lagert Waren und Arbeiter." : "Keeps wares and workers.";
    if (type.output == BUILDING_TYPE::none)
        return german ? "Stellt keine Ware her." : "Makes no ware.";
    return (german ? "Stellt her: " : "Makes: ") + Ware(type.output, german) + ".";
}

std::string BuildLine(const BUILDING_TYPE& type, bool german)
{
    std::vector<std::string> parts;
    const uint8_t wares[2] = {1, 2};  // boards and stone
    // construction_wares[i] is the amount of wares[i], so both must keep the same order; a ware
    // with amount 0 is left out. Amounts 2 and 2 give "2 Boards and 2 Stone".
    for (int i = 0; i < 2; ++i)
        if (type.construction_wares[i] > 0)
            parts.push_back(std::to_string(type.construction_wares[i]) + " " + Ware(wares[i], german));
    return (german ? "Zum Bau: " : "Building it takes ") + Listing(parts, german) + ".";
}

std::string SizeLine(const BUILDING_TYPE& type, bool german)
{
    static const char* const english[] = {"", "small", "medium", "a mine on a mountain", "large"};
    static const char* const deutsch[] = {"", "klein", "mittel", "ein Bergwerk im Gebirge", "gro\xE1"};
    // A class above 4 falls back to entry 0, the empty word, which keeps the lookup inside the
    // five entries.
    const int size = type.size_class <= 4 ? type.size_class : 0;
    return std::string(german ? "Gr\x94\xE1" "e: " : "Size: ") + (german ? deutsch : english)[size] + ".";
}

std::string LandLine(const BUILDING_TYPE& type, bool german)
{
    char line[128];
    // A building that holds land reports both radii, one that only sees reports the second, and
    // the empty result for neither tells BuildingHelpText to leave the line out.
    if (type.territory_radius > 0)
        std::snprintf(line, sizeof line,
                      german ? "Es h\x84lt das Land im Umkreis von %d Schritten und sieht %d Schritte weit."
                             : "It holds the land within %d steps and sees %d steps far.",
                      type.territory_radius, type.reveal_radius);
    else if (type.reveal_radius > 0)
        std::snprintf(line, sizeof line, german ? "Es sieht %d Schritte weit." : "It sees %d steps far.",
                      type.reveal_radius);
    else
        return "";
    return line;
}

// The last line is ended with CR LF too, so an empty entry shows as a blank line.
std::string PageText(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

}  // namespace

std::string HelpFile(uint16_t page, bool german)
{
    char name[40];
    // The number is padded to four digits: page 5 in English gives HELP0005.ENG.
    std::snprintf(name, sizeof name, "DATA\\ONLINE\\HELP%4.4d.%s", page, german ? "GER" : "ENG");
    return name;
}

std::string BuildingHelpText(uint8_t type_number, bool german)
{
    // The number indexes the table directly, so callers must keep it below building_type::count.
    const BUILDING_TYPE& type = BUILDING_TYPES[type_number];
    std::vector<std::string> lines = {NameOf(uint16_t(kFirstBuildingName + type_number), german), "",
                                      WorkerLine(type, german), NeedsLine(type, german), MakesLine(type, german),
                                      BuildLine(type, german), SizeLine(type, german)};
    const std::string land = LandLine(type, german);
    if (!land.empty())
        lines.push_back(land);
    return PageText(lines);
}

std::string WindowHelpText(uint16_t page, bool german)
{
    for (int i = 0; i < WINDOW_HELP_PAGE_COUNT; ++i) {
        const WINDOW_HELP& help = WINDOW_HELP_PAGES[i];
        if (help.page == page)
            return PageText({german ? help.german_title : help.english_title, "", german ? help.german : help.english});
    }
    return "";
}

void MakeHelpTexts()
{
    // Parents are made before their subfolders, and all folders before the first file is written
    // into them.
    MakeDosFolder("DATA");
    MakeDosFolder("DATA\\ONLINE");
    MakeDosFolder("DATA\\TXT2");
    for (bool german : {false, true}) {
        for (int type = 0; type < building_type::count; ++type)
            WriteBytesFile(HelpFile(uint16_t(type), german).c_str(), BuildingHelpText(uint8_t(type), german));
        for (int i = 0; i < WINDOW_HELP_PAGE_COUNT; ++i) {
            const uint16_t page = uint16_t(kFirstWindowPage + i);
            WriteBytesFile(HelpFile(page, german).c_str(), WindowHelpText(page, german));
        }
        std::vector<std::string> keys;
        for (int i = 0; i < KEY_HELP_LINE_COUNT; ++i) {
            const KEY_HELP& key = KEY_HELP_LINES[i];
            keys.push_back(std::string(german ? key.german_key : key.english_key) + kKeyColumnGap +
                           (german ? key.german : key.english));
        }
        WriteBytesFile(german ? "DATA\\TXT2\\KEYS.GER" : "DATA\\TXT2\\KEYS.ENG", PageText(keys));
    }
    std::vector<std::string> readme;
    // Stops at the table's null entry, which is not copied.
    for (const char* const* line = README_LINES; *line != nullptr; ++line)
        readme.push_back(*line);
    WriteBytesFile("README.TXT", PageText(readme));
}
