// CLIP: own and virtual drawing surfaces, their copies, tiling, zooming and
// storing.
#include "engine/gfx/clip.h"

#include "engine/core/byte_ops.h"
#include "engine/core/stream_io.h"
#include "engine/core/object.h"
#include "engine/core/system_error.h"
#include "engine/gfx/pixel_box.h"
#include "engine/gfx/stored_data.h"

// Draws with 8-bit pixel rectangles that either own a block or look into a parent's block. The
// constructors first reset the fields through Init and then go through Create or Load, which fill
// in the pixels, size, pitch and screen rectangle together. Each copy cuts its box to the target
// or source rectangle before it computes an address, so coordinates may lie far outside a surface.
// Copies between surfaces end in CopyRect8, and screen copies go through the block calls of a
// SCREEN_TARGET.
CLIP::CLIP()
{
    Init();
}

CLIP::CLIP(const RECT& rect)
{
    Init();
    Create(rect, nullptr);
}

CLIP::CLIP(int16_t width, int16_t height)
{
    Init();
    RECT rect;
    rect.Set(0, 0, width, height);
    Create(rect, nullptr);
}

CLIP::CLIP(CLIP* parent, const RECT& rect)
{
    Init();
    Create(rect, parent);
}

CLIP::CLIP(CLIP* parent, int16_t x, int16_t y, int16_t w, int16_t h)
{
    Init();
    RECT rect;
    rect.Set(x, y, w, h);
    Create(rect, parent);
}

// When Load throws here the destructor does not run, but nothing leaks: Load frees its own block
// and pixels_ is still null.
CLIP::CLIP(engine::FILE& stream)
{
    Init();
    Load(stream);
}

// Frees nothing, so a CLIP that holds pixels must go through Done first or its block is lost.
void CLIP::Init()
{
    screen_rect_.Clear();
    rect_.Clear();
    pixels_ = nullptr;
    pitch_ = 0;
    is_virtual_ = 0;
    origin_x_ = 0;
    origin_y_ = 0;
}

void CLIP::Done()
{
    DeleteAndClear(pixels_);
}

void CLIP::Create(const RECT& rect, CLIP* parent)
{
    if (parent == nullptr) {
        // For an own CLIP only w and h count, and negative sizes become 0. Even a 0 x 0 CLIP gets
        // a MEMORY object, so HasPixels is true for it.
        const int16_t w = rect.w > 0 ? rect.w : 0;
        const int16_t h = rect.h > 0 ? rect.h : 0;
        pixels_ = new MEMORY(static_cast<uint32_t>(w) * static_cast<uint32_t>(h));
        SCREEN_TARGET* screen = CurrentScreenTarget();
        if (screen != nullptr) {
            screen_rect_ = screen->Area();
        } else {
            screen_rect_.Clear();
        }
        pitch_ = w;
        is_virtual_ = 0;
        rect_.Set(0, 0, w, h);
        origin_x_ = origin_y_ = 0;
        return;
    }
    // Both early returns leave the state from Init: no pixels, size 0 and not virtual.
    if (!parent->HasPixels()) return;
    PIXEL_BOX cut{rect.x, rect.y, rect.w, rect.h};
    if (!cut.CutTo(parent->rect_)) return;
    // The parent's own first pixel and pitch are used, so a sub-CLIP of a sub-CLIP also lands
    // correctly in the shared block.
    uint8_t* first = parent->Pixels() + cut.y * parent->pitch_ + cut.x;
    pixels_ = new MEMORY(first, static_cast<uint32_t>(cut.w * cut.h));
    // Taken from the uncut rectangle, since the cut one has lost this distance. Asking for x = -5,
    // w = 20 gives a width of 15 and an origin of -5, which Tile needs to keep its pattern
    // aligned.
    origin_x_ = rect.x < 0 ? rect.x : 0;
    origin_y_ = rect.y < 0 ? rect.y : 0;
    rect_.Set(0, 0, cut.w, cut.h);
    screen_rect_ = parent->screen_rect_;
    pitch_ = parent->pitch_;
    is_virtual_ = 1;
}

void CLIP::Clear(uint8_t colour)
{
    if (!HasPixels()) return;
    FillRect8(colour, rect_.h, pitch_, rect_.w, Pixels());
}

void CLIP::CopyTo(CLIP& dest, int16_t x, int16_t y) const
{
    CopyToAt(dest, x, y);
}

// Takes 32-bit positions because Tile steps beyond what CopyTo's 16-bit parameters are sure to
// hold.
void CLIP::CopyToAt(CLIP& dest, int32_t x, int32_t y) const
{
    if (!HasPixels() || !dest.HasPixels()) return;
    PIXEL_BOX cut{x, y, rect_.w, rect_.h};
    if (!cut.CutTo(dest.rect_)) return;
    // The source start moves by what was cut off. A 10 x 10 CLIP at (-4, 95) in a 100 x 100 dest
    // is cut to x = 0, w = 6, h = 5 and is read from column 4, row 0.
    CopyRect8(pitch_, dest.pitch_, cut.w, cut.h, Pixels() + (cut.y - y) * pitch_ + (cut.x - x),
              dest.Pixels() + cut.y * dest.pitch_ + cut.x);
}

void CLIP::GrabFrom(const CLIP& source, int16_t x, int16_t y)
{
    if (!source.HasPixels()) return;
    CopyFromBuffer(x, y, source.pitch_, source.Pixels(), source.rect_);
}

void CLIP::CopyFromBuffer(int16_t x, int16_t y, int32_t source_pitch, const uint8_t* source, const RECT& source_rect)
{
    if (!HasPixels() || source == nullptr) return;
    // The box lies in the source's coordinates but has this CLIP's size, so the copy cannot
    // outgrow this surface.
    PIXEL_BOX cut{x, y, rect_.w, rect_.h};
    if (!cut.CutTo(source_rect)) return;
    CopyRect8(source_pitch, pitch_, cut.w, cut.h, source + cut.y * source_pitch + cut.x, Pixels());
}

void CLIP::Tile(const CLIP& pattern, int16_t x, int16_t y)
{
    const int32_t step_x = pattern.rect_.w;
    const int32_t step_y = pattern.rect_.h;
    // A pattern of zero width or height can still have a pixel object; without the step checks the
    // loops below would never advance.
    if (!HasPixels() || !pattern.HasPixels() || step_x <= 0 || step_y <= 0) return;
    // Copies that end left of or above the surface change nothing; start at
    // the first one that reaches into it.
    int32_t first_x = x + origin_x_;
    int32_t first_y = y + origin_y_;
    // Skips whole steps to keep the alignment. With a step of 8, -9 becomes -1 and -1000 becomes
    // 0, while -7 stays because its last column is visible.
    if (first_x + step_x <= 0) first_x += (-(first_x + step_x) / step_x + 1) * step_x;
    if (first_y + step_y <= 0) first_y += (-(first_y + step_y) / step_y + 1) * step_y;
    for (int32_t copy_y = first_y; copy_y < rect_.h; copy_y += step_y) {
        for (int32_t copy_x = first_x; copy_x < rect_.w; copy_x += step_x) {
            pattern.CopyToAt(*this, copy_x, copy_y);
        }
    }
}

void CLIP::CopyToScreen(int16_t x, int16_t y) const
{
    SCREEN_TARGET* screen = CurrentScreenTarget();
    if (screen != nullptr) CopyToScreen(*screen, x, y);
}

void CLIP::CopyToScreen(SCREEN_TARGET& screen, int16_t x, int16_t y) const
{
    if (!HasPixels()) return;
    const RECT area = screen.Area();
    PIXEL_BOX cut{x, y, rect_.w, rect_.h};
    // The screen rectangle was taken when the CLIP was made; cutting to the
    // display's own area as well keeps a CLIP from another mode inside it.
    if (!cut.CutTo(screen_rect_) || !cut.CutTo(area)) return;
    screen.PutBlock(Pixels() + (cut.y - y) * pitch_ + (cut.x - x), static_cast<int16_t>(cut.x),
                    static_cast<int16_t>(cut.y), static_cast<int16_t>(cut.w), static_cast<int16_t>(cut.h), pitch_,
                    area.w);
}

void CLIP::CopyFromScreen(int16_t x, int16_t y)
{
    SCREEN_TARGET* screen = CurrentScreenTarget();
    if (screen != nullptr) CopyFromScreen(*screen, x, y);
}

void CLIP::CopyFromScreen(SCREEN_TARGET& screen, int16_t x, int16_t y)
{
    if (!HasPixels()) return;
    const RECT area = screen.Area();
    PIXEL_BOX cut{x, y, rect_.w, rect_.h};
    if (!cut.CutTo(screen_rect_) || !cut.CutTo(area)) return;
    screen.GetBlock(Pixels(), static_cast<int16_t>(cut.x), static_cast<int16_t>(cut.y), static_cast<int16_t>(cut.w),
                    static_cast<int16_t>(cut.h), area.w, pitch_);
}

void CLIP::Zoom2x()
{
    if (!HasPixels()) return;
    uint8_t* const pixels = Pixels();
    const int32_t pitch = pitch_;
    const int32_t source_x = rect_.w / 4;
    const int32_t source_y = rect_.h / 4;
    const int32_t half_w = rect_.w / 2;
    const int32_t half_h = rect_.h / 2;
    // Source pixel (i, j) of the centre block becomes the 2 x 2 block at
    // (2i, 2j). The quarters run away from the centre so that no pixel is
    // overwritten before it is read.
    auto enlarge = [&](int32_t i, int32_t j) {
        const uint8_t value = pixels[(source_y + j) * pitch + source_x + i];
        uint8_t* block = pixels + 2 * j * pitch + 2 * i;
        block[0] = block[1] = value;
        block[pitch] = block[pitch + 1] = value;
    };
    // Each quarter reads and writes only inside itself. For width 8 the source columns are 2 to 5:
    // i = 0, 1 write columns 0 to 3, then i = 3 writes 6 and 7 before i = 2 writes 4 and 5.
    // Counting upwards in the right half would overwrite column 5 before it was read.
    const int32_t mid_i = half_w / 2;
    const int32_t mid_j = half_h / 2;
    for (int32_t j = 0; j < mid_j; ++j) {
        for (int32_t i = 0; i < mid_i; ++i) enlarge(i, j);
    }
    for (int32_t j = 0; j < mid_j; ++j) {
        for (int32_t i = half_w - 1; i >= mid_i; --i) enlarge(i, j);
    }
    for (int32_t j = half_h - 1; j >= mid_j; --j) {
        for (int32_t i = 0; i < mid_i; ++i) enlarge(i, j);
    }
    for (int32_t j = half_h - 1; j >= mid_j; --j) {
        for (int32_t i = half_w - 1; i >= mid_i; --i) enlarge(i, j);
    }
}

void CLIP::Load(engine::FILE& stream)
{
    // Held in a local until the checks pass, so a failure leaves the members alone.
    MEMORY* pixels = LoadMemoryObject(stream);
    RECT own;
    RECT screen;
    try {
        own = ReadRect(stream);
        screen = ReadRect(stream);
        const uint32_t needed =
            own.w > 0 && own.h > 0 ? static_cast<uint32_t>(own.w) * static_cast<uint32_t>(own.h) : 0;
        const uint32_t held = pixels != nullptr ? pixels->GetSize() : 0;
        // Every operation addresses the pixels from (0, 0) with the width as
        // pitch: the rectangle must start there and fit the block.
        if (own.x != 0 || own.y != 0 || own.w < 0 || own.h < 0 || held < needed || (pixels == nullptr && needed != 0)) {
            ThrowBadData(stream);
        }
    } catch (...) {
        DeleteAndClear(pixels);
        throw;
    }
    // Done frees only the pixels; Init then resets the origins too, so a sub-CLIP that is loaded
    // becomes an own CLIP.
    Done();
    Init();
    pixels_ = pixels;
    rect_ = own;
    screen_rect_ = screen;
    pitch_ = own.w;
    is_virtual_ = 0;
}

void CLIP::Save(engine::FILE& stream)
{
    if (IsVirtual()) SystemError("Can't save virtual CLIP's!");
    // The order must match Load: pixel object, own rectangle, screen rectangle.
    SAVEOBJECT(pixels_, stream);
    WriteRect(stream, rect_);
    WriteRect(stream, screen_rect_);
}
