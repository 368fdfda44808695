// WALKER: loading a walker set with every drawable frame checked against its
// line table, and drawing through the frame table.
#include "engine/gfx/walker.h"

#include <utility>

#include "engine/core/heap_alloc.h"
#include "engine/core/object.h"
#include "engine/core/stream_io.h"
#include "engine/core/system_error.h"

namespace {

/// A stored ABOB takes at least its class id, line count and hot y.
constexpr uint32_t kMinStoredFrameBytes = 4;

ABOB_LINETAB* LoadLineTable(engine::FILE& stream)
{
    STORABLE* object = LoadObjectOfClass(stream, class_id_abob_linetab);
    ABOB_LINETAB* table = dynamic_cast<ABOB_LINETAB*>(object);
    if (table == nullptr) {
        if (object != nullptr) object->Delete();
        ThrowBadData(stream);
    }
    return table;
}

/// Reads a stored ABOB as an object of its own and moves it into `place`.
void LoadFrameInto(engine::FILE& stream, ABOB& place)
{
    STORABLE* object = LoadObjectOfClass(stream, class_id_abob);
    ABOB* frame = dynamic_cast<ABOB*>(object);
    if (frame == nullptr) {
        if (object != nullptr) object->Delete();
        ThrowBadData(stream);
    }
    place = std::move(*frame);
    frame->Delete();
}

}  // namespace

WALKER::WALKER(engine::FILE& stream)
{
    Init();
    Load(stream);
}

void WALKER::Init()
{
    main_table_ = nullptr;
    extra_count_ = 0;
    extra_frames_ = nullptr;
    for (ABOB_LINETAB*& table : set_tables_) table = nullptr;
    table_count_ = 0;
    frame_table_ = nullptr;
}

void WALKER::Done()
{
    for (ABOB& frame : frames_) frame.Done();
    DeleteAndClear(main_table_);
    delete[] extra_frames_;
    extra_frames_ = nullptr;
    extra_count_ = 0;
    for (ABOB_LINETAB*& table : set_tables_) DeleteAndClear(table);
    Free(frame_table_);
    frame_table_ = nullptr;
    table_count_ = 0;
}

void WALKER::Load(engine::FILE& stream)
{
    RECT frame_rect;
    frame_rect.Set(0, 0, 32, 20);
    ABOB::SetFrameRect(frame_rect);

    // Everything goes into a walker of its own first, so that a bad stream
    // leaves this one as it was; its destructor frees what was read.
    WALKER loaded;
    loaded.main_table_ = LoadLineTable(stream);
    for (ABOB& frame : loaded.frames_) LoadFrameInto(stream, frame);
    for (ABOB_LINETAB*& table : loaded.set_tables_) table = LoadLineTable(stream);

    const uint16_t extra_count = ReadU16(stream);
    RequireRemaining(stream, extra_count, kMinStoredFrameBytes);
    if (extra_count != 0) {
        loaded.extra_frames_ = new ABOB[extra_count];
        loaded.extra_count_ = extra_count;
    }
    for (int i = 0; i < extra_count; ++i) LoadFrameInto(stream, loaded.extra_frames_[i]);

    const uint16_t table_count = ReadU16(stream);
    if (table_count % entries_per_set != 0) ThrowBadData(stream);
    RequireRemaining(stream, table_count, sizeof(WALKER_FRAME_ENTRY));
    if (table_count != 0) {
        loaded.frame_table_ = static_cast<WALKER_FRAME_ENTRY*>(Malloc(table_count * sizeof(WALKER_FRAME_ENTRY)));
        loaded.table_count_ = table_count;
    }
    for (int i = 0; i < table_count; ++i) {
        loaded.frame_table_[i].frame = ReadU16(stream);
        loaded.frame_table_[i].offset_y = static_cast<int16_t>(ReadU16(stream));
    }

    // The blitters trust the lines: every frame that can be drawn must
    // decode inside the table it is drawn with.
    for (const ABOB& frame : loaded.frames_) {
        if (!frame.LinesFit(*loaded.main_table_)) ThrowBadData(stream);
    }
    const int set_count = table_count / entries_per_set;
    for (int i = 0; i < table_count; ++i) {
        const WALKER_FRAME_ENTRY& entry = loaded.frame_table_[i];
        if (entry.frame >= extra_count) ThrowBadData(stream);
        const ABOB_LINETAB& lines = *loaded.set_tables_[SetOfEntry(i, set_count) % line_table_count];
        if (!loaded.extra_frames_[entry.frame].LinesFit(lines)) ThrowBadData(stream);
    }

    for (int i = 0; i < frame_count; ++i) std::swap(frames_[i], loaded.frames_[i]);
    std::swap(main_table_, loaded.main_table_);
    std::swap(extra_count_, loaded.extra_count_);
    std::swap(extra_frames_, loaded.extra_frames_);
    std::swap(set_tables_, loaded.set_tables_);
    std::swap(table_count_, loaded.table_count_);
    std::swap(frame_table_, loaded.frame_table_);
}

void WALKER::Save(engine::FILE&)
{
    SystemError("Class WALKER not saveable!");
}

void WALKER::Draw(uint16_t set, uint8_t direction, uint8_t step, CLIP& clip, int16_t x, int16_t y, uint8_t colour) const
{
    const int set_count = SetCount();
    if (set >= set_count || direction >= direction_count || step >= step_count) return;
    const WALKER_FRAME_ENTRY& entry = frame_table_[FrameTableIndex(set, direction, step, set_count)];
    extra_frames_[entry.frame].Draw(clip, set_tables_[set % line_table_count]->Data(), x,
                                    static_cast<int16_t>(y + entry.offset_y), colour);
}

void RegisterWalkerClasses()
{
    static CLASS_RECORD abob_record;
    static CLASS_RECORD linetab_record;
    static CLASS_RECORD walker_record;
    RegisterClass(abob_record, class_id_abob, CreateAndLoad<ABOB>);
    RegisterClass(linetab_record, class_id_abob_linetab, CreateAndLoad<ABOB_LINETAB>);
    RegisterClass(walker_record, class_id_walker, CreateAndLoad<WALKER>);
}
