// ACTION_POPUP: the small dialog beside the pointer that offers what the
// player can do at a clicked node: flags, buildings that fit, demolishing,
// roads, specialists, an attack and a few general commands. Its rows come
// from walking the action table. The popup does not stop the world: every
// command asks its entry's condition again when it runs, so nothing is
// built on, demolished on or attacked from land that changed hands since
// the popup opened.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/gui/button.h"
#include "engine/gui/framed_window.h"
#include "ui/desktop/action_table.h"

class GAME_DESKTOP;
class STRING_LABEL;
class TEXT_LABEL;

/// A button of the popup: a picture button that knows its entry and sends
/// (command, 0, entry) to the popup; a tab shows whether it is the selected
/// entry of its row and draws the tab's edge.
class ACTION_BUTTON : public PICTURE_BUTTON {
public:
    static constexpr uint16_t tab = 0x01;
    static constexpr uint16_t first_in_row = 0x08;
    static constexpr uint16_t fifth_in_row = 0x10;

    ACTION_BUTTON(const RECT& rect, const char* picture, uint16_t command, int32_t help, int16_t entry,
                  const int16_t* selection, uint16_t layout);
    void Fire(GUI_ELEMENT* sender) override;
    void Draw(CLIP& surface, const RECT& clip) override;

    int16_t Entry() const { return entry_; }
    uint16_t Layout() const { return layout_; }

private:
    void DrawTabEdge(CLIP& surface, const RECT& clip) const;

    int16_t entry_;
    const int16_t* selection_;
    uint16_t layout_;
};

class ACTION_POPUP : public DIALOG_WINDOW {
public:
    static constexpr int16_t width = 202;
    static constexpr int16_t first_height = 78;
    static constexpr int32_t title_text = 156;
    static constexpr int16_t no_entry = -1;
    static constexpr int16_t own_panel = -2;  ///< the selected main entry shows its own panel

    /// Beside the desktop's pointer, for the node of its road builder; the
    /// pointer moves onto the first button.
    explicit ACTION_POPUP(GAME_DESKTOP& desktop);
    ~ACTION_POPUP() override = default;

    /// Gives back the pointer and leaves the desktop's lists; the desktop
    /// calls it when the popup closes. Once only.
    void Close();
    /// The same popup for another node of the same class.
    void Retarget(int16_t x, int16_t y);
    int HandleEvent(GUI_ELEMENT* sender, uint16_t type, OBJECT* data, intptr_t arg) override;
    intptr_t Command(GUI_ELEMENT* sender, uint16_t command, intptr_t a, intptr_t b) override;

    int16_t NodeX() const { return x_; }
    int16_t NodeY() const { return y_; }
    int16_t SelectedMain() const { return selected_main_; }
    int16_t SelectedSub() const { return selected_sub_; }
    /// The buttons of the main row, the second row and the panel.
    const std::vector<GUI_ELEMENT*>& MainRow() const { return rows_[0]; }
    const std::vector<GUI_ELEMENT*>& SecondRow() const { return rows_[1]; }
    const std::vector<GUI_ELEMENT*>& Panel() const { return rows_[2]; }
    TEXT_LABEL* StatusLine() const { return status_; }
    int SoldierCount() const { return soldiers_; }
    int SoldiersAvailable() const { return available_; }
    uint8_t StrongestFirst() const { return strongest_; }
    /// Where the pointer went: the centre of this element, or null.
    GUI_ELEMENT* PointerTarget() const { return pointer_target_; }

private:
    enum ROW { main_row, second_row, panel_row, row_count };

    ACTION_CONTEXT Context() const;
    void Build();
    void ClearRow(ROW row);
    void BuildMainRow();
    void BuildSecondRow();
    void BuildPanel();
    int16_t BuildBuildingPanel(uint8_t size_class);
    int16_t BuildAttackPanel();
    void BuildStatusLine();
    void Relayout();
    void AddToRow(ROW row, GUI_ELEMENT* element);
    void MovePointerToTarget();
    void SetSoldiers(int count);
    /// The command's entry (or panel) still offers it at the node.
    bool StillOffered(uint16_t command, intptr_t entry) const;
    void Run(uint16_t command);

    GAME_DESKTOP& desktop_;
    int16_t x_ = 0;
    int16_t y_ = 0;
    int16_t selected_main_ = no_entry;
    int16_t selected_sub_ = no_entry;
    int16_t panel_height_ = 0;
    int soldiers_ = 1;
    int available_ = 0;
    int presets_[4] = {};
    int preset_count_ = 0;
    uint8_t strongest_ = 1;
    PICTURE_BUTTON* strength_buttons_[2] = {};
    STRING_LABEL* count_label_ = nullptr;
    int16_t saved_pointer_x_ = 0;
    int16_t saved_pointer_y_ = 0;
    bool restore_pointer_ = false;
    bool closed_ = false;
    TEXT_LABEL* status_ = nullptr;
    GUI_ELEMENT* pointer_target_ = nullptr;
    std::vector<GUI_ELEMENT*> rows_[row_count];
};
