// The loading picture: chosen by climate (or campaign region), captioned
// with the map's title and fitted to the screen.
#include "game/loading_picture.h"

#include <cstdio>
#include <memory>

#include "engine/devices/timer.h"
#include "engine/gfx/clip.h"
#include "engine/gfx/font.h"
#include "engine/gfx/palette.h"
#include "engine/gfx/picture_file.h"
#include "engine/gfx/screen.h"
#include "engine/gfx/text_writer.h"
#include "session/campaign_progress.h"
#include "session/command_line.h"
#include "world/control/game_control_block.h"

namespace {

// Chooses a picture file, loads it, writes the map's title on it and copies it to the screen.
// ShowLoadingPicture drives the rest: LoadingPictureFile gives the name, asking
// LoadingPictureNumber unless a campaign region has its own picture. On a screen 640 wide the
// caption goes straight onto the loaded picture; on others the picture is scaled first and
// captioned afterwards, so the letters are not stretched. The palette stays black until the copy
// is done.
constexpr uint16_t temperate_pictures[] = {801, 802, 803, 805, 806};
constexpr uint16_t steppe_picture = 804;
constexpr uint16_t winter_pictures[] = {810, 811};
constexpr uint16_t plain_picture = 899;
constexpr int16_t caption_above_bottom = 50;
constexpr int16_t native_width = 640;

bool NoDataOption()
{
    return CURRENT_COMMAND_LINE != nullptr && CURRENT_COMMAND_LINE->HasOption("NODAT");
}

}  // namespace

uint16_t LoadingPictureNumber(uint8_t climate, uint32_t tick, bool no_data)
{
    if (no_data)
        return plain_picture;
    switch (climate) {
    case 0: return temperate_pictures[tick % 5];
    case 1: return steppe_picture;
    case 2: return winter_pictures[tick & 1];
    default: return plain_picture;
    }
}

void LoadingPictureFile(char* name, size_t size, uint32_t tick, bool no_data)
{
    // Tested before no_data has any say, so a region's picture is shown even with that option. The
    // range check guards the index into CAMPAIGN_TABLE; a region beyond it falls through to the
    // climate's picture.
    if (GAME_CONTROL.game_mode == game_mode_campaign && GAME_CONTROL.campaign_region < CAMPAIGN_REGIONS) {
        std::snprintf(name, size, "gfx\\pics\\mission\\%s", CAMPAIGN_TABLE[GAME_CONTROL.campaign_region].picture);
        return;
    }
    std::snprintf(name, size, "gfx\\pics\\setup%3.3d.lbm", LoadingPictureNumber(GAME_CONTROL.climate, tick, no_data));
}

void ScaleLoadingPicture(const CLIP& picture, CLIP& dest)
{
    const int32_t w = picture.Width();
    const int32_t h = picture.Height();
    const int32_t dest_w = dest.Width();
    const int32_t dest_h = dest.Height();
    if (!picture.HasPixels() || !dest.HasPixels() || w <= 0 || h <= 0)
        return;
    // Multiplying before dividing keeps the fraction until the end, and rounding down keeps the
    // index inside the source: from 480 to 768 rows, the last row 767 gives 368160 / 768 = 479. A
    // destination without rows or columns never reaches a division.
    for (int32_t r = 0; r < dest_h; ++r) {
        const uint8_t* source_row = picture.Pixels() + (r * h / dest_h) * picture.Pitch();
        uint8_t* dest_row = dest.Pixels() + r * dest.Pitch();
        for (int32_t c = 0; c < dest_w; ++c)
            dest_row[c] = source_row[c * w / dest_w];
    }
}

void DrawLoadingCaption(CLIP& surface)
{
    FONT font;
    font.Load("data\\io\\font14.fnt");
    TEXT_WRITER writer(&surface, &font);
    const RECT screen = CurrentScreen() != nullptr ? CurrentScreen()->Area() : surface.Rect();
    // The precision stops the copy after CONTROL_MAP_TITLE_BYTES, so a title that fills its field
    // without a terminating zero is not read past its end; the extra byte holds the zero.
    char title[CONTROL_MAP_TITLE_BYTES + 1] = {};
    std::snprintf(title, sizeof(title), "%.*s", CONTROL_MAP_TITLE_BYTES, GAME_CONTROL.map_title);
    // On a 640 x 480 screen a title 100 pixels wide starts at x = 320 - 50 = 270, with y = 480 -
    // 50 = 430.
    const int16_t x = static_cast<int16_t>(screen.w / 2 - writer.TextWidth(title) / 2);
    const int16_t y = static_cast<int16_t>(screen.h - caption_above_bottom);
    writer.SetPos(x, y);
    writer.Write(title);
}

void ShowLoadingPicture()
{
    // All 256 colours go black before anything is drawn, so the picture does not show in the old
    // palette while it is copied. If loading throws, the screen stays black.
    PALETTE black(256);
    PALETTE::SetDAC(black, 0, 0, 256, false);
    SCREEN* screen = CurrentScreen();
    if (screen != nullptr)
        screen->Clear(0);

    char name[64];
    LoadingPictureFile(name, sizeof(name), TickCount(), NoDataOption());
    std::unique_ptr<PICTURE_FILE> picture(LoadPictureFile(name));
    CLIP* clip = picture->GetClip();
    const RECT area = screen != nullptr ? screen->Area() : RECT{0, 0, native_width, 480};
    if (area.w == native_width) {
        DrawLoadingCaption(*clip);
        clip->CopyToScreen(static_cast<int16_t>(area.w / 2 - clip->Width() / 2),
                           static_cast<int16_t>(area.h / 2 - clip->Height() / 2));
    } else {
        CLIP scaled(area.w, area.h);
        ScaleLoadingPicture(*clip, scaled);
        DrawLoadingCaption(scaled);
        scaled.CopyToScreen(0, 0);
    }
    // Comes last, which makes the finished picture appear at once. The palette is taken from the
    // picture object, so that must live until here.
    PALETTE::SetDAC(*picture->GetPalette(), 0, 0, 256, false);
}
