// The game view outside the game: resources of the map in play and a
// painter over a surface of its own.
#include "tools/view_sheets/game_view.h"

#include <cstdio>
#include <string>

#include "engine/core/core_classes.h"
#include "engine/core/file.h"
#include "engine/core/test_heap.h"
#include "engine/gfx/gfx_classes.h"
#include "engine/gfx/clip.h"
#include "engine/gfx/gfx_region.h"
#include "engine/gfx/ilbm_file.h"
#include "engine/gfx/palette.h"
#include "platform/dos/drive_map.h"
#include "platform/pc.h"
#include "session/resources/resource_set.h"
#include "ui/landscape/landscape_painter.h"
#include "ui/landscape/object_painters.h"
#include "world/control/game_control_block.h"
#include "world/map/landscape.h"
#include "world/world.h"

namespace {

// Sets up a machine, a data set and a painter, so that parts of the map in play can be painted and
// copied out as pictures. StartViewMachine comes first, then UseDataSet, and only then a
// GAME_VIEW, whose constructor loads the palette and resources. The climate is read once, in that
// constructor, so CURRENT_CLIMATE must be set before a view is made.
constexpr uint8_t SEES_EVERYTHING = 2;

std::unique_ptr<PALETTE> ClimatePalette(uint8_t climate)
{
    char name[40];
    // Climate 2 gives pal7.bbm.
    std::snprintf(name, sizeof name, "gfx\\palette\\pal%1.1d.bbm", climate + 5);
    ILBM_FILE picture(name);
    // The palette is copied because the ILBM_FILE ends with this function.
    return std::make_unique<PALETTE>(*picture.GetPalette());
}

}  // namespace

std::filesystem::path StartViewMachine(const char* prefix)
{
    // The first name of the series that is not taken yet.
    std::filesystem::path folder;
    std::error_code error;
    for (int n = 0;; ++n) {
        folder = std::filesystem::temp_directory_path() / (std::string(prefix) + "-" + std::to_string(n));
        // A folder that already exists gives false without an error, and the next number is tried;
        // a real error ends the search with an empty path.
        if (std::filesystem::create_directory(folder, error))
            break;
        if (error)
            return {};
    }
    PlatformSettings settings;
    settings.start_directory = folder.string();
    settings.console_to_stdout = false;
    settings.memory_bytes = 128ull * 1024 * 1024;
    PlatformStart(settings);
    UseTestHeap();
    RegisterCoreClasses();
    RegisterGfxClasses();
    RegisterLandscapeClasses();
    RegisterWorldClasses();
    return folder;
}

bool UseDataSet(const std::filesystem::path& data_root)
{
    const std::filesystem::path game = data_root / "game";
    // The drive is mapped only when the folder exists, and searched only when the mapping worked.
    if (!std::filesystem::is_directory(game) || !PlatformMapDrive('T', game))
        return false;
    engine::FILE::AddSearchDir("T:\\");
    return true;
}

GAME_VIEW::GAME_VIEW(int16_t width, int16_t height)
{
    // The order matters: the resources are built from the palette, and the painter takes pointers
    // to the surface and the resources.
    palette_ = ClimatePalette(CURRENT_CLIMATE);
    resources_ = std::make_unique<RESOURCE_SET>(*palette_);
    surface_ = std::make_unique<CLIP>(width, height);
    painter_ = std::make_unique<LANDSCAPE_PAINTER>(surface_.get(), resources_->region, resources_.get(),
                                                   SEES_EVERYTHING);
    painter_->view_flags = view_flag::show_everything;
    painter_->object_pass = PaintObjects;
}

// Defined here because the header only forward-declares the member classes, and unique_ptr needs
// them complete to delete them.
GAME_VIEW::~GAME_VIEW() = default;

void GAME_VIEW::CentreOn(int16_t x, int16_t y)
{
    int32_t sx = 0;
    int32_t sy = 0;
    painter_->NodeToScreen(x, y, sx, sy);
    // Half the surface is taken off to get the top left corner: at 1280 x 1024, a node at (2000,
    // 1500) gives (1360, 988).
    painter_->SetPosition(sx - surface_->Width() / 2, sy - surface_->Height() / 2);
}

HostPicture GAME_VIEW::PictureOf(const CLIP& clip) const
{
    HostPicture picture;
    picture.width = clip.Width();
    picture.height = clip.Height();
    picture.pixels.reserve(static_cast<size_t>(picture.width) * picture.height);
    for (int y = 0; y < clip.Height(); ++y)
        for (int x = 0; x < clip.Width(); ++x) picture.pixels.push_back(clip.Pixels()[y * clip.Pitch() + x]);
    // A palette with fewer than 256 colours leaves the remaining entries as they were.
    for (int i = 0; i < 256 && i < palette_->Count(); ++i) {
        const RGB_COLOUR& c = palette_->Colours()[i];
        picture.palette[i] = {c.red, c.green, c.blue};
    }
    return picture;
}

HostPicture GAME_VIEW::Picture() const
{
    return PictureOf(*surface_);
}
