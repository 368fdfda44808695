// The picture export window (window kind 51): a file name, the scale with
// the picture size it gives, and the button that writes the picture into
// the folder "worlds".
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/gui/framed_window.h"
#include "mapedit/windows/export_scale.h"
#include "mapedit/windows/map_picture_export.h"

class INPUT_FIELD;
class STRING_LABEL;

/// What the window needs of the editor around it.
class PICTURE_EXPORT_HOST {
public:
    virtual ~PICTURE_EXPORT_HOST() = default;
    /// The world's size in nodes and a node's size in pixels.
    struct MAP_SIZE {
        uint16_t node_width, row_height, map_width, map_height;
    };
    virtual MAP_SIZE MapSize() = 0;
    /// The painter that draws the current world band by band.
    virtual std::unique_ptr<MAP_BAND_SOURCE> MakeBandSource() = 0;
    /// The current palette: 768 bytes of 8-bit red, green, blue.
    virtual const uint8_t* PaletteRgb() = 0;
    /// Around the export: the pointer's wait shape and the frame clock.
    virtual void ExportBegins() = 0;
    virtual void ExportEnds() = 0;
    /// Tells the map maker that the picture was not written, and why.
    virtual void ReportFailure(const std::string& reason) = 0;
};

/// The picture's file name without its extension; text 69 until the map
/// maker types another, which is then offered the next time.
std::string& ExportPictureName();

class PICTURE_EXPORT_WINDOW : public DIALOG_WINDOW {
public:
    /// Centred on a desktop of the given size; the host outlives the window.
    PICTURE_EXPORT_WINDOW(int16_t desktop_width, int16_t desktop_height, PICTURE_EXPORT_HOST& host);
    /// Hands the tool back to heights.
    ~PICTURE_EXPORT_WINDOW() override;

    /// Shows scale n and the picture size it gives.
    void SetScale(uint16_t scale);
    intptr_t Command(GUI_ELEMENT* sender, uint16_t command, intptr_t a, intptr_t b) override;

    uint16_t Scale() const { return scale_; }
    const STRING_LABEL* Label(int index) const { return labels_[index]; }
    INPUT_FIELD* NameField() const { return name_field_; }

private:
    void Export();

    PICTURE_EXPORT_HOST& host_;
    // The field reads its initial text again whenever editing starts.
    std::string initial_name_;
    INPUT_FIELD* name_field_ = nullptr;
    STRING_LABEL* labels_[4] = {};
    uint16_t scale_ = kExportStartScale;
};
