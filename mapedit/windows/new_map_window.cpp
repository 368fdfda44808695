#include "mapedit/windows/new_map_window.h"

#include <cstdio>

#include "engine/gui/button.h"
#include "engine/gui/panel.h"
#include "mapedit/tools/tool_tables.h"
#include "mapedit/world/editor_build_quality.h"
#include "world/map/build_quality.h"
#include "mapedit/world/new_world_terrain.h"
#include "mapedit/world/world_holder.h"
#include "ui/desktop/game_desktop.h"
#include "ui/landscape/map_view.h"
#include "mapedit/windows/window_place.h"

namespace {

constexpr int16_t kWidth = 142;
constexpr int16_t kHeight = 244;
constexpr int32_t kTitle = 54;
constexpr uint16_t kFrameFlags = 11;
constexpr uint16_t kLabelStyle = 6;
constexpr uint16_t kStepStyle = 3;
constexpr int32_t kMore = 6;
constexpr int32_t kLess = 7;

void Run(const std::function<void()>& hook)
{
    if (hook) hook();
}

}  // namespace

NEW_MAP_WINDOW::NEW_MAP_WINDOW(int16_t desktop_width, int16_t desktop_height, WORLDHOLDER& holder)
    : DIALOG_WINDOW(Place(desktop_width / 2 - 71, desktop_height / 2 - 130, kWidth, kHeight), kTitle, kFrameFlags,
                    nullptr),
      holder_(holder)
{
    values_.width = holder.MapWidth();
    values_.height = holder.MapHeight();
    values_.climate = holder.Climate();
    AddChild(new TEXT_LABEL(Place(10, 28, 120, 10), 30, kLabelStyle, 0));
    AddChild(new TEXT_BUTTON(Place(10, 38, 30, 20), kLess, kStepStyle, new_map_narrower, -1));
    width_label_ = new STRING_LABEL(Place(40, 43, 60, 10), "x", 3, 0);
    AddChild(width_label_);
    AddChild(new TEXT_BUTTON(Place(100, 38, 30, 20), kMore, kStepStyle, new_map_wider, -1));
    AddChild(new TEXT_LABEL(Place(10, 68, 120, 10), 31, kLabelStyle, 0));
    AddChild(new TEXT_BUTTON(Place(10, 78, 30, 20), kLess, kStepStyle, new_map_shorter, -1));
    height_label_ = new STRING_LABEL(Place(40, 83, 60, 10), "x", 3, 0);
    AddChild(height_label_);
    AddChild(new TEXT_BUTTON(Place(100, 78, 30, 20), kMore, kStepStyle, new_map_taller, -1));
    AddChild(new TEXT_LABEL(Place(10, 108, 120, 10), 32, kLabelStyle, 0));
    climate_button_ = new TEXT_BUTTON(Place(10, 118, 120, 20), 32, 0, new_map_next_climate, -1);
    AddChild(climate_button_);
    AddChild(new TEXT_LABEL(Place(20, 148, 100, 10), 57, kLabelStyle, 0));
    AddChild(new TEXT_BUTTON(Place(10, 163, 30, 20), kLess, kStepStyle, new_map_previous_terrain, -1));
    terrain_picture_ = new PICTURE_LABEL(Place(54, 158, 32, 32), "io360", 0, 0);
    AddChild(terrain_picture_);
    AddChild(new TEXT_BUTTON(Place(100, 163, 30, 20), kMore, kStepStyle, new_map_next_terrain, -1));
    AddChild(new TEXT_BUTTON(Place(10, 198, 120, 30), 2, kStepStyle, new_map_create, -1));
    Refresh();
}

void NEW_MAP_WINDOW::Refresh()
{
    char text[16];
    std::snprintf(text, sizeof text, "%d", values_.width);
    width_label_->SetText(text);
    std::snprintf(text, sizeof text, "%d", values_.height);
    height_label_->SetText(text);
    climate_button_->SetTextId(values_.ClimateText());
    std::snprintf(text, sizeof text, "io%3.3d", values_.TerrainPicture());
    terrain_picture_->SetPicture(text);
    InvalidateAll();
}

void NEW_MAP_WINDOW::CreateWorld()
{
    GAME_DESKTOP* desktop = CurrentGameDesktop();
    if (desktop != nullptr) desktop->NotifySaveLoadBegin();
    const uint8_t climate = static_cast<uint8_t>(values_.climate);
    const bool climate_changes = climate != holder_.Climate();
    holder_.header.climate = climate;
    holder_.Resize(values_.width, values_.height);
    SetAllHeights(NEW_WORLD_HEIGHT, TOOL_TERRAIN_TYPES[values_.base_terrain]);
    holder_.ClearRegions();
    Run(holder_.Hooks().reset_views);
    mapedit::UpdateShadingAll();
    UpdateBuildQualityAll();
    UpdateBuildQualityAll();
    MapViewsReset();
    Run(holder_.Hooks().refresh_minimaps);
    // The climate's graphics are loaded again even when it stays, so the
    // new world is drawn with a fresh palette and tables.
    holder_.SetClimate(climate);
    if (!climate_changes && holder_.Hooks().reload_climate_graphics) holder_.Hooks().reload_climate_graphics(climate);
    if (desktop != nullptr) {
        desktop->GoTo(static_cast<int16_t>(values_.width / 2), static_cast<int16_t>(values_.height / 2));
        desktop->NotifySaveLoadEnd();
    }
}

intptr_t NEW_MAP_WINDOW::Command(GUI_ELEMENT* sender, uint16_t command, intptr_t a, intptr_t b)
{
    if (values_.Step(command)) {
        Refresh();
        return 0;
    }
    if (command == new_map_create) {
        CreateWorld();
        return 0;
    }
    return FRAMED_WINDOW::Command(sender, command, a, b);
}
