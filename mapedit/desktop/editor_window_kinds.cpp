/*
 * Keeps a fixed row for each window kind the editor knows and, beside it, a maker slot filled at
 * run time. The rows decide what registration and look-up accept: a kind without a row is ignored
 * by the first and gives null from the second.
 */
#include "mapedit/desktop/editor_window_kinds.h"

namespace {

struct EDITOR_KIND_ROW {
    uint16_t kind;
    int32_t title;
};

constexpr int32_t kNoTitle = -1;

constexpr EDITOR_KIND_ROW kKinds[] = {
    {editor_kind::map_information, 61}, {editor_kind::open_world, kNoTitle}, {editor_kind::save_world, kNoTitle},
    {editor_kind::minimap, kNoTitle},   {editor_kind::quit, kNoTitle},       {editor_kind::terrain, 8},
    {editor_kind::trees, 37},           {editor_kind::rocks, 53},            {editor_kind::resources, 38},
    {editor_kind::players, 49},         {editor_kind::new_map, 54},          {editor_kind::animals, 55},
    {editor_kind::picture_export, kNoTitle}, {editor_kind::world_check, 71},
};

// Indexed by the kind itself. The highest kind with a row is 52, below the 60 slots, so the row
// check also keeps the index in range.
WINDOW_MAKER makers[EDITOR_WINDOW_KIND_COUNT] = {};

const EDITOR_KIND_ROW* RowOf(uint16_t kind)
{
    for (const EDITOR_KIND_ROW& row : kKinds)
        if (row.kind == kind) return &row;
    return nullptr;
}

}  // namespace

bool EditorKindHasWindow(uint16_t kind) { return RowOf(kind) != nullptr; }

int32_t EditorWindowTitle(uint16_t kind)
{
    const EDITOR_KIND_ROW* row = RowOf(kind);
    // An unknown kind and a known one without a title both give -1.
    return row != nullptr ? row->title : kNoTitle;
}

void RegisterEditorWindowMaker(uint16_t kind, WINDOW_MAKER maker)
{
    if (EditorKindHasWindow(kind)) makers[kind] = maker;
}

WINDOW_MAKER EditorWindowMakerOf(uint16_t kind) { return EditorKindHasWindow(kind) ? makers[kind] : nullptr; }

void ClearEditorWindowMakers()
{
    for (WINDOW_MAKER& maker : makers) maker = nullptr;
}
