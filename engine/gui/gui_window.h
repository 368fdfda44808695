// GUI_WINDOW: an element that owns child elements and routes the events
// its parent hands it to them: presses to the child under the pointer,
// which captures the matching release; moves to the captured and the hover
// child; keys to the focus child. Walks over the children survive a handler
// that deletes or adds a child.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/dlist.h"
#include "engine/gui/gui_element.h"

class GUI_WINDOW : public GUI_ELEMENT {
public:
    GUI_WINDOW() = default;
    GUI_WINDOW(const RECT& rect, const char* title) { GUI_WINDOW::Init(rect, title); }
    ~GUI_WINDOW() override { GUI_WINDOW::Done(); }

    /// Deletes every child, head to tail.
    void Done() override;
    using GUI_ELEMENT::Init;
    /// The element's Init, and no captured child.
    void Init() override;
    /// Element Init, the title bar made by CreateTitleBar and added, no
    /// hover or focus child, dirty.
    void Init(const RECT& rect, const char* title);

    void Draw(CLIP& surface, const RECT& clip) override;
    /// Passes the rectangle unchanged to the parent.
    void Invalidate(const RECT& rect) override;
    int HandleEvent(GUI_ELEMENT* sender, uint16_t type, OBJECT* data, intptr_t arg) override;
    /// Command 1 asks the parent to remove this window (command 2).
    intptr_t Command(GUI_ELEMENT* sender, uint16_t command, intptr_t a, intptr_t b) override;
    /// Moves, keeps the window inside its parent and invalidates the old and
    /// the new place.
    void MoveTo(int16_t x, int16_t y) override;
    /// As MoveTo for the size; then event 9 to the window and each child.
    void Resize(int16_t w, int16_t h) override;
    void SetState(uint16_t state) override;
    void SetFocus(GUI_ELEMENT* element) override;
    void SetDirty(uint8_t flag) override { dirty_ = flag; }
    /// The title bar; the base window has none.
    virtual GUI_ELEMENT* CreateTitleBar(const char* title, const RECT& rect);

    /// Adds the element at the tail (null is ignored); the window owns it.
    void AddChild(GUI_ELEMENT* element);
    /// Takes the element out, clears every link to it and deletes it.
    void DeleteChild(GUI_ELEMENT* element);
    /// DeleteChild of the last child until none is left.
    void DeleteAllChildren();
    /// The last added child whose rectangle overlaps `point` (in the
    /// window's coordinates); null outside the window's size.
    GUI_ELEMENT* ChildAt(const RECT& point);
    /// Whether the element is one of the window's children.
    bool HasChild(const GUI_ELEMENT* element);

    uint8_t Dirty() const { return dirty_; }
    GUI_ELEMENT* TitleBar() const { return title_bar_; }
    GUI_ELEMENT* Captured() const { return captured_; }
    GUI_ELEMENT* Hover() const { return hover_; }
    GUI_ELEMENT* Focus() const { return focus_; }
    uint32_t ChildCount() const { return children_.Count(); }

protected:
    /// Draws the children overlapping `clip` (in the window's coordinates)
    /// on `surface`, whose coordinates are the window's.
    void DrawChildren(CLIP& surface, const RECT& clip);
    /// Calls `visit` for every child that was there when the walk began and
    /// is still there when its turn comes.
    template <class VISIT>
    void ForEachChild(VISIT visit);
    /// Sends an event of `type` to every child.
    void SendToChildren(uint16_t type, OBJECT* data);

    DLIST children_;
    GUI_ELEMENT* title_bar_ = nullptr;
    GUI_ELEMENT* captured_ = nullptr;
    GUI_ELEMENT* hover_ = nullptr;
    GUI_ELEMENT* focus_ = nullptr;
    uint8_t dirty_ = 1;

private:
    // One walk over the children as they stood when it began; DeleteChild
    // clears the deleted child in every walk under way.
    struct CHILD_WALK {
        GUI_ELEMENT** children;
        uint32_t count;
        CHILD_WALK* outer;
    };

    void RouteMove(OBJECT* data, const RECT& point);
    void RouteRelease(uint16_t type, OBJECT* data);
    void SetGeometry(const RECT& rect);

    CHILD_WALK* walks_ = nullptr;
};

template <class VISIT>
void GUI_WINDOW::ForEachChild(VISIT visit)
{
    std::vector<GUI_ELEMENT*> snapshot;
    snapshot.reserve(children_.Count());
    for (void* child = children_.First(); child != nullptr; child = children_.Next()) {
        snapshot.push_back(static_cast<GUI_ELEMENT*>(child));
    }
    CHILD_WALK walk{snapshot.data(), static_cast<uint32_t>(snapshot.size()), walks_};
    walks_ = &walk;
    struct RESTORE {
        GUI_WINDOW* window;
        CHILD_WALK* outer;
        ~RESTORE() { window->walks_ = outer; }
    } restore{this, walk.outer};
    for (uint32_t k = 0; k < walk.count; ++k) {
        if (snapshot[k] != nullptr) visit(snapshot[k]);
    }
}
