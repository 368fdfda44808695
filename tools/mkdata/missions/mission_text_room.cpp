// Counting the wrapped lines of a mission text in the portrait box.
#include "tools/mkdata/missions/mission_text_room.h"

#include <algorithm>
#include <string>

#include "engine/gfx/font.h"
#include "engine/gfx/text_writer.h"

namespace {

/// Lines of one paragraph, words wrapped greedily.
int ParagraphLines(const std::string& paragraph, const TEXT_WRITER& writer)
{
    // Starting at 1 makes an empty paragraph count as one line.
    int lines = 1;
    std::string line;
    size_t start = 0;
    // The test is <= so that an empty paragraph, or one ending in a space, still yields a last
    // empty word; start then becomes size + 1 and the loop ends.
    while (start <= paragraph.size()) {
        size_t end = paragraph.find(' ', start);
        if (end == std::string::npos) end = paragraph.size();
        const std::string word = paragraph.substr(start, end - start);
        const std::string longer = line.empty() ? word : line + " " + word;
        // The first word of a line is taken whatever its width, so an overlong word fills one line
        // and adds no empty line before it. A line of exactly MISSION_TEXT_WIDTH still fits.
        if (!line.empty() && writer.TextWidth(longer.c_str()) > MISSION_TEXT_WIDTH) {
            ++lines;
            line = word;
        } else {
            line = longer;
        }
        start = end + 1;
    }
    return lines;
}

}  // namespace

int MissionTextLines(const char* text, FONT& font)
{
    const TEXT_WRITER writer(nullptr, &font);
    const std::string all(text);
    int lines = 0;
    size_t start = 0;
    for (;;) {
        const size_t at = all.find("@@", start);
        const size_t blank = all.find("\r\n\r\n", start);
        // npos is the largest size_t, so the minimum is the nearer break, and npos only when
        // neither is left.
        const size_t end = std::min(at, blank);
        lines += ParagraphLines(all.substr(start, end == std::string::npos ? std::string::npos : end - start), writer);
        if (end == std::string::npos)
            return lines;
        // "A@@B" thus gives 1 + 1 + 1 = 3 lines.
        ++lines;  // the empty line between paragraphs
        start = end + (end == at ? 2 : 4);
    }
}

bool MissionTextFits(const char* text, const char* follow_up, FONT& font)
{
    std::string shown(text);
    if (follow_up[0] != '\0')
        shown += std::string("\r\n\r\n") + follow_up;
    // Each line takes one pixel more than the font's height. At a height of 14, 19 lines (285) fit
    // into 290 and 20 (300) do not.
    const int line_height = font.GetHeight() + 1;
    return MissionTextLines(shown.c_str(), font) * line_height <= MISSION_TEXT_HEIGHT;
}
