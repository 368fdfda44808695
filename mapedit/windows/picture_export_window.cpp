#include "mapedit/windows/picture_export_window.h"

#include "engine/gui/button.h"
#include "engine/gui/gui_texts.h"
#include "engine/gui/input_field.h"
#include "engine/gui/panel.h"
#include "mapedit/tools/tool_mode.h"
#include "mapedit/windows/window_place.h"

namespace {

constexpr int16_t kWidth = 180;
constexpr int16_t kHeight = 180;
constexpr int32_t kTitle = 64;
constexpr uint16_t kFrameFlags = 11;
constexpr uint8_t kNameLimit = 8;

enum EXPORT_TEXT : int32_t {
    text_width = 30,
    text_height = 31,
    text_pixels = 62,
    text_size = 63,
    text_write = 65,
    text_scale = 67,
    text_kilobytes = 68,
    text_default_name = 69,
    text_name = 70,
    text_more = 6,
    text_less = 7,
};

const RECT kLabelPlaces[4] = {Place(100, 50, 40, 20), Place(10, 80, 160, 20), Place(10, 100, 160, 20),
                              Place(10, 120, 160, 20)};

}  // namespace

std::string& ExportPictureName()
{
    static std::string name;
    return name;
}

PICTURE_EXPORT_WINDOW::PICTURE_EXPORT_WINDOW(int16_t desktop_width, int16_t desktop_height, PICTURE_EXPORT_HOST& host)
    : DIALOG_WINDOW(Place(desktop_width / 2 - 90, desktop_height / 2 - 130, kWidth, kHeight), kTitle, kFrameFlags,
                    nullptr),
      host_(host)
{
    if (ExportPictureName().empty()) ExportPictureName() = GetText(text_default_name);
    initial_name_ = ExportPictureName();
    AddChild(new TEXT_LABEL(Place(10, 26, 50, 20), text_name, 0, 0));
    name_field_ = new INPUT_FIELD(Place(70, 26, 70, 20), initial_name_.c_str(), 0, kNameLimit, false);
    name_field_->RefuseBlanks();
    AddChild(name_field_);
    AddChild(new STRING_LABEL(Place(142, 26, 32, 20), ".pcx", 0, 0));
    AddChild(new TEXT_BUTTON(Place(10, 146, 160, 20), text_write, 3, export_write, -1));
    AddChild(new TEXT_LABEL(Place(10, 50, 50, 20), text_scale, 0, 0));
    AddChild(new TEXT_BUTTON(Place(70, 50, 30, 20), text_less, 3, export_smaller, -1));
    AddChild(new TEXT_BUTTON(Place(140, 50, 30, 20), text_more, 3, export_larger, -1));
    SetScale(kExportStartScale);
}

PICTURE_EXPORT_WINDOW::~PICTURE_EXPORT_WINDOW() { SetToolModeHeights(); }

void PICTURE_EXPORT_WINDOW::SetScale(uint16_t scale)
{
    const PICTURE_EXPORT_HOST::MAP_SIZE map = host_.MapSize();
    const EXPORT_SIZE size = ExportSize(map.node_width, map.row_height, map.map_width, map.map_height, scale);
    const EXPORT_LABELS texts = FormatExportLabels(size, scale, GetText(text_width), GetText(text_height),
                                                   GetText(text_pixels), GetText(text_size), GetText(text_kilobytes));
    const std::string* lines[4] = {&texts.scale, &texts.width, &texts.height, &texts.size};
    for (int i = 0; i < 4; ++i) {
        if (labels_[i] == nullptr) {
            labels_[i] = new STRING_LABEL(kLabelPlaces[i], lines[i]->c_str(), 0, 0);
            AddChild(labels_[i]);
        } else {
            labels_[i]->SetText(lines[i]->c_str());
        }
    }
    scale_ = scale;
    InvalidateAll();
}

void PICTURE_EXPORT_WINDOW::Export()
{
    ExportPictureName() = name_field_->GetText();
    const std::string path = std::string(kExportFolder) + "\\" + ExportPictureName() + ".pcx";
    host_.ExportBegins();
    std::unique_ptr<MAP_BAND_SOURCE> source = host_.MakeBandSource();
    std::string error;
    const bool written = ExportMapPicture(path.c_str(), scale_, *source, host_.PaletteRgb(), &error);
    source.reset();
    host_.ExportEnds();
    if (!written) host_.ReportFailure(error);
}

intptr_t PICTURE_EXPORT_WINDOW::Command(GUI_ELEMENT* sender, uint16_t command, intptr_t a, intptr_t b)
{
    switch (command) {
    case export_write:
        Export();
        break;
    case export_larger:
    case export_smaller:
        if (StepExportScale(scale_, command) != scale_) SetScale(StepExportScale(scale_, command));
        break;
    case kInputFinished:
    case export_name_entered:
        ExportPictureName() = name_field_->GetText();
        break;
    default:
        break;
    }
    return FRAMED_WINDOW::Command(sender, command, a, b);
}
