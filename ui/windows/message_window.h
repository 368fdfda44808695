// The message window: the player's messages one at a time, filtered by
// category, stepped through, deleted, and followed to their place on the
// map. The window never keeps a pointer into the world's lists, which the
// world frees (a 21st message, a load, kinds deleted before a save): it
// keeps the shown message's sequence number and looks it up every time.
#pragma once

#include <cstdint>

#include "ui/windows/emblem_panel.h"
#include "ui/desktop/window_registry.h"
#include "ui/windows/game_dialog.h"
#include "world/messages/message_system.h"

class DLIST;
class PICTURE_BUTTON;

namespace message_command {
inline constexpr uint16_t help = 10943;
inline constexpr uint16_t all = 12200;
inline constexpr uint16_t first_category = 12201;
inline constexpr uint16_t last_category = 12210;
inline constexpr uint16_t first = 12211;
inline constexpr uint16_t previous = 12212;
inline constexpr uint16_t next = 12213;
inline constexpr uint16_t last = 12214;
inline constexpr uint16_t delete_message = 12215;
inline constexpr uint16_t go_to = 12216;
inline constexpr uint16_t save = 12217;
inline constexpr uint16_t mission_text = 12218;
}  // namespace message_command

/// How the panel shows a kind: a building picture, the ship picture or
/// none, and its text centred on a line (or in the panel, line -1).
struct MESSAGE_LOOK {
    enum : uint8_t { no_picture, building_picture, ship_picture };
    uint8_t picture;
    int32_t text;
    int16_t line;
};
extern const MESSAGE_LOOK MESSAGE_LOOKS[MESSAGE_KINDS];

/// The shown message, its place in the list and the time line; it keeps a
/// copy of the message, so it never reads a freed one.
class MESSAGE_PANEL : public EMBLEM_PANEL {
public:
    explicit MESSAGE_PANEL(const RECT& rect) : EMBLEM_PANEL(rect) {}
    /// Redraws only when something changed.
    void SetMessage(const MESSAGE* message, uint32_t index, uint32_t count);
    void Draw(CLIP& surface, const RECT& clip) override;
    bool HasMessage() const { return has_message_; }
    const MESSAGE& Message() const { return message_; }
    uint32_t Index() const { return index_; }
    uint32_t Count() const { return count_; }

private:
    void DrawKind(class DRAWCONTEXT& context) const;
    void DrawBuilding(DRAWCONTEXT& context) const;

    MESSAGE message_{};
    bool has_message_ = false;
    uint32_t index_ = 0;
    uint32_t count_ = 0;
};

class MESSAGE_WINDOW : public GAME_DIALOG, public DESKTOP_WINDOW_ROLE {
public:
    explicit MESSAGE_WINDOW(GAME_DESKTOP& desktop);

    int HandleEvent(GUI_ELEMENT* sender, uint16_t type, OBJECT* data, intptr_t arg) override;
    /// The list changed: the shown message is looked up again (when the
    /// world freed it, the newest message of the category is shown);
    /// without one, every category and the newest message.
    void Refresh() override;
    void ReloadList() override { Refresh(); }
    /// Brings the delete, go-to and save buttons in line with the shown
    /// message when it changed.
    void UpdateButtons();
    void FrameStep() override { UpdateButtons(); }

    /// The shown message in the world's list, null when none.
    MESSAGE* Current() const;
    int16_t Category() const { return category_; }
    uint32_t Index() const { return index_; }
    uint32_t Count() const { return count_; }
    MESSAGE_PANEL* Panel() const { return panel_; }
    PICTURE_BUTTON* DeleteButton() const { return delete_button_; }
    PICTURE_BUTTON* GoToButton() const { return go_to_button_; }
    PICTURE_BUTTON* SaveButton() const { return save_button_; }

protected:
    intptr_t OnCommand(GUI_ELEMENT* sender, uint16_t command, intptr_t a, intptr_t b) override;

private:
    /// The list shown: the category's, or every message (-1); null for a
    /// player without messages.
    DLIST* ShownList() const;
    void SetCurrent(const MESSAGE* message);
    void Recount();
    void ShowNewest();
    void ShowFirst();
    void ShowNext(bool forward);
    void DeleteCurrent();
    void GoToCurrent();
    void RemoveButton(PICTURE_BUTTON*& button);

    int16_t category_ = -1;
    bool has_current_ = false;
    uint32_t current_sequence_ = 0;
    MESSAGE_PANEL* panel_ = nullptr;
    PICTURE_BUTTON* delete_button_ = nullptr;
    PICTURE_BUTTON* go_to_button_ = nullptr;
    PICTURE_BUTTON* save_button_ = nullptr;
    uint16_t changed_ = 0;
    uint32_t index_ = 0;
    uint32_t count_ = 0;
};
