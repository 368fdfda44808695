// The editor's file requester: lists the worlds of the folder "worlds",
// takes a name typed or picked from the list, and opens or saves the world
// of that name. The name chosen last is offered again the next time.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/gui/framed_window.h"
#include "engine/gui/list_box.h"

class INPUT_FIELD;

enum WORLD_REQUESTER_MODE : uint8_t { requester_save = 0, requester_open = 1 };

enum WORLD_REQUESTER_COMMAND : uint16_t {
    requester_scrolled = 103,
    requester_cancel = 107,
    requester_confirm = 108,
};

/// The world name the requester offers: "noname" until a world was opened
/// or saved under another name. Any length is kept; only typing is limited
/// to 8 characters.
std::string& DefaultWorldName();

/// Opens or saves the world of a full path; true when it did.
using WORLD_FILE_ACTION = std::function<bool(const char* path)>;

/// "<current directory>\worlds\<name>.twd".
std::string WorldPathOf(const std::string& name);

/// The requester's list: the toolkit's file list in the editor's layout,
/// whose selection the requester's keys can move. Its rows stand a font
/// height and 2 pixels apart, always 13 of them, and a point's row is
/// counted from 2 pixels below the top edge, where the first text starts.
class WORLD_LIST_BOX : public FILE_LIST_BOX {
public:
    using FILE_LIST_BOX::FILE_LIST_BOX;
    void Select(int32_t index) { selected_ = index; }

protected:
    int RowHeight() const override { return FILE_LIST_BOX::RowHeight() + kRowGap; }
    int32_t RowsShown() const override { return kRowsShown; }
    int32_t RowAt(int32_t y) const override { return (y - kRowGap) / RowHeight(); }

private:
    static constexpr int kRowGap = 2;
    static constexpr int32_t kRowsShown = 13;
};

class WORLD_REQUESTER : public DIALOG_WINDOW {
public:
    /// `pattern` ("*.twd") chooses the listed files; `action` opens or saves
    /// by `mode`.
    WORLD_REQUESTER(const char* pattern, WORLD_REQUESTER_MODE mode, WORLD_FILE_ACTION action);

    int HandleEvent(GUI_ELEMENT* sender, uint16_t type, OBJECT* data, intptr_t arg) override;
    intptr_t Command(GUI_ELEMENT* sender, uint16_t command, intptr_t a, intptr_t b) override;

    INPUT_FIELD* NameField() const { return name_field_; }
    WORLD_LIST_BOX* List() const { return list_; }

private:
    void CopyEntryToField();
    void Confirm();
    void Close();

    WORLD_REQUESTER_MODE mode_;
    std::string pattern_;
    WORLD_FILE_ACTION action_;
    // The field reads its initial text again whenever editing starts, so
    // it must not follow later changes of the default name.
    std::string initial_name_;
    INPUT_FIELD* name_field_ = nullptr;
    WORLD_LIST_BOX* list_ = nullptr;
};
