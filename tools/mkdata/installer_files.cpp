// The installer's files on the CD: the script, three pictures and four
// read-me texts.
#include "engine/gfx/clip.h"
#include "engine/gfx/palette.h"
#include "tools/mkdata/iff_writer.h"
#include "tools/mkdata/installer_cd.h"
#include "tools/mkdata/text_file.h"

namespace {

// Draws the three installer pictures from formulas and writes them beside the read-me texts and
// the install script. WriteInstallerFiles drives it all: it lists the game tree for the script,
// makes the folder, then pairs each look with a file name by index. WritePicture fills a palette
// and a clip for one look and hands both to WriteIffPicture, whose rules on even width and colour
// steps shape the numbers here.
constexpr int16_t PICTURE_WIDTH = 320;
constexpr int16_t PICTURE_HEIGHT = 200;
/// The pictures use colours 1 to 239: 0 and 240-255 are the installer's.
constexpr int SKY_FIRST = 1;
constexpr int SKY_COUNT = 100;
constexpr int STONE_FIRST = 120;
constexpr int STONE_COUNT = 8;

struct PICTURE_LOOK {
    RGB_COLOUR sky_top, sky_bottom, stone;
};

// Components need not be multiples of 4, because Channel rounds them down: 90 becomes 88.
constexpr PICTURE_LOOK LOOKS[3] = {
    {{8, 24, 72}, {100, 140, 200}, {120, 112, 100}},   // title: deep blue sky
    {{20, 40, 60}, {60, 100, 120}, {90, 90, 96}},      // background of the menus: calm grey-blue
    {{12, 60, 28}, {120, 180, 100}, {128, 116, 92}},   // installed: green
};

// Step 0 gives `from` and step `steps - 1` gives `to`, so `steps` must be at least 2. The mask
// keeps the multiples of 4 that EncodeIffPicture insists on: 8 to 100 at step 50 of 100 gives 54,
// stored as 52.
uint8_t Channel(int from, int to, int step, int steps)
{
    return uint8_t((from + (to - from) * step / (steps - 1)) & 0xFC);
}

RGB_COLOUR Blend(const RGB_COLOUR& from, const RGB_COLOUR& to, int step, int steps)
{
    return {Channel(from.red, to.red, step, steps), Channel(from.green, to.green, step, steps),
            Channel(from.blue, to.blue, step, steps)};
}

/// A sky that darkens upwards, framed by courses of flagstones along the
/// edges; the centre, where the dialogs open, stays a plain gradient.
void WritePicture(const std::string& path, const PICTURE_LOOK& look)
{
    PALETTE palette(256);
    for (int i = 0; i < 256; ++i)
        palette.Colours()[i] = {0, 0, 0};
    for (int i = 0; i < SKY_COUNT; ++i)
        palette.Colours()[SKY_FIRST + i] = Blend(look.sky_top, look.sky_bottom, i, SKY_COUNT);
    const RGB_COLOUR mortar{40, 36, 32};
    // Starting at step 1 of 9 makes entry 120 the darkest, used for joints, and entry 127 the full
    // stone colour.
    for (int i = 0; i < STONE_COUNT; ++i)
        palette.Colours()[STONE_FIRST + i] = Blend(mortar, look.stone, i + 1, STONE_COUNT + 1);
    CLIP picture(PICTURE_WIDTH, PICTURE_HEIGHT);
    for (int y = 0; y < PICTURE_HEIGHT; ++y) {
        for (int x = 0; x < PICTURE_WIDTH; ++x) {
            bool frame = x < 16 || x >= PICTURE_WIDTH - 16 || y < 12 || y >= PICTURE_HEIGHT - 12;
            int course = y / 12;
            // Odd courses shift by half a stone. At x = 14, y = 15 the course is 1, the stone 1
            // and the colour 121 + 8 % 7 = 122.
            int stone = (x + (course % 2) * 12) / 24;
            bool joint = y % 12 == 0 || (x + (course % 2) * 12) % 24 == 0;
            uint8_t colour = frame ? uint8_t(joint ? STONE_FIRST : STONE_FIRST + 1 + (stone * 5 + course * 3) % (STONE_COUNT - 1))
                                   : uint8_t(SKY_FIRST + y * SKY_COUNT / PICTURE_HEIGHT);
            picture.Pixels()[y * picture.Pitch() + x] = colour;
        }
    }
    WriteIffPicture(path.c_str(), picture, palette);
}

std::string ReadMeText(const char* const* lines)
{
    std::string text;
    // A null pointer ends the list; an empty string is a blank line.
    for (const char* const* line = lines; *line; ++line)
        text += std::string(*line) + "\r\n";
    return text;
}

}  // namespace

// MakeInstallScript spells these names out itself, so a renamed picture must change there too.
const char* const INSTALLER_PICTURES[3] = {"TITLE.LBM", "BACK.LBM", "DONE.LBM"};

void WriteInstallerFiles(const std::string& game_root, const std::string& cd_root)
{
    WriteBytesFile((cd_root + "INSTALL.SCR").c_str(), MakeInstallScript(ListDosTree(game_root)));
    const std::string folder = cd_root + "INSTALL\\";
    MakeDosFolder(cd_root + "INSTALL");
    for (int i = 0; i < 3; ++i)
        WritePicture(folder + INSTALLER_PICTURES[i], LOOKS[i]);
    for (const INSTALLER_TEXTS& texts : INSTALLER_LANGUAGES)
        WriteBytesFile((folder + texts.read_me_file).c_str(), ReadMeText(texts.read_me_lines));
}
