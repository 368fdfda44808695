// Fuzz target of the stored graphics objects, loaded directly (not through an
// archive). The first byte picks the class, the rest is the object's data
// after its class id. Any input must be refused with the engine's error or
// load; what loads is drawn once at several places into a small sub-CLIP of
// a larger surface, whose border must stay untouched (a sprite that draws
// outside its clip is a fault), and, where the class can be saved, saves to
// bytes that load and save back the same. Every heap byte must come back.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/base_error.h"
#include "engine/core/core_classes.h"
#include "engine/core/memory_stream.h"
#include "engine/core/storable.h"
#include "engine/core/storable_tree.h"
#include "engine/gfx/abob.h"
#include "engine/gfx/abob_linetab.h"
#include "engine/gfx/bob.h"
#include "engine/gfx/clip.h"
#include "engine/gfx/font.h"
#include "engine/gfx/gfx_classes.h"
#include "engine/gfx/palette.h"
#include "engine/gfx/remap_table.h"
#include "engine/gfx/walker.h"
#include "test_support/heap_balance.h"

namespace {

constexpr uint16_t kClasses[] = {
    class_id_font,    class_id_simple_bob,   class_id_shadow_bob,  class_id_packed_bob, class_id_walker,
    class_id_abob,    class_id_abob_linetab, class_id_palette,     class_id_remap_table, class_id_clip,
    class_id_bitmap,  class_id_gfx_region,   class_id_memory,
};
constexpr int kClassCount = sizeof kClasses / sizeof kClasses[0];

// The surface and, inside it, the clip that is drawn into.
constexpr int16_t kSurfaceWidth = 64;
constexpr int16_t kSurfaceHeight = 48;
constexpr RECT kClipRect{16, 12, 32, 24};
constexpr uint8_t kBorder = 0xEE;

// Drawing positions in the clip's coordinates: far off every side, across
// every edge and corner, and inside.
constexpr int16_t kPlaces[][2] = {{-40, -30}, {-7, -5}, {0, 0}, {13, 9}, {28, 20}, {31, 23}, {40, 30}, {-3, 20}, {29, -4}};

bool SetUp()
{
    UseTestHeap();
    RegisterCoreClasses();
    RegisterGfxClasses();
    return true;
}

class SURFACE {
public:
    SURFACE() : whole_(kSurfaceWidth, kSurfaceHeight), clip_(&whole_, kClipRect) { whole_.Clear(kBorder); }

    CLIP& Clip() { return clip_; }

    /// Traps when a pixel outside the clip's rectangle changed.
    void CheckBorder() const
    {
        const uint8_t* pixels = whole_.Pixels();
        for (int y = 0; y < kSurfaceHeight; ++y) {
            for (int x = 0; x < kSurfaceWidth; ++x) {
                const bool inside = x >= kClipRect.x && x < kClipRect.x + kClipRect.w && y >= kClipRect.y &&
                                    y < kClipRect.y + kClipRect.h;
                if (!inside && pixels[y * whole_.Pitch() + x] != kBorder)
                    __builtin_trap();
            }
        }
    }

private:
    CLIP whole_;
    CLIP clip_;
};

void DrawBob(BOB& bob, CLIP& clip, uint8_t colour)
{
    for (const auto& place : kPlaces) {
        bob.Draw(clip, place[0], place[1], colour);
        bob.DrawClipped(clip, place[0], place[1], -1, static_cast<int16_t>(bob.Height() + 2));
        bob.DrawClipped(clip, place[0], place[1], static_cast<int16_t>(bob.Height() / 2), 1);
    }
}

void DrawFont(FONT& font, CLIP& clip, uint8_t colour)
{
    font.SetColour(colour);
    for (int ch = 0; ch < 256; ++ch) {
        const auto& place = kPlaces[ch % (sizeof kPlaces / sizeof kPlaces[0])];
        font.DrawChar(clip, static_cast<uint8_t>(ch), place[0], place[1]);
        (void)font.CharWidth(static_cast<uint8_t>(ch));
    }
}

void DrawWalker(const WALKER& walker, CLIP& clip, uint8_t colour)
{
    int place = 0;
    auto next = [&place] { return kPlaces[place++ % (sizeof kPlaces / sizeof kPlaces[0])]; };
    for (int group = 0; group < WALKER::group_count; ++group) {
        for (int direction = 0; direction < WALKER::direction_count; ++direction) {
            for (int step = 0; step < WALKER::step_count; ++step) {
                const auto& at = next();
                walker.Frame(group, direction, step).Draw(clip, walker.MainLineData(), at[0], at[1], colour);
            }
        }
    }
    // One selector past each range as well, which must draw nothing.
    for (int set = 0; set <= walker.SetCount(); ++set) {
        for (uint8_t direction = 0; direction <= WALKER::direction_count; ++direction) {
            for (uint8_t step = 0; step <= WALKER::step_count; ++step) {
                const auto& at = next();
                walker.Draw(uint16_t(set), direction, step, clip, at[0], at[1], colour);
            }
        }
    }
}

// A lone frame is drawn with the line table stored right behind it, as a
// walker would, when its lines fit that table.
void DrawFrame(const ABOB& frame, engine::FILE& stream, CLIP& clip, uint8_t colour)
{
    ABOB_LINETAB* table = LoadObjectAs<ABOB_LINETAB>(stream, class_id_abob_linetab);
    if (table != nullptr && frame.LinesFit(*table)) {
        for (const auto& place : kPlaces) {
            frame.Draw(clip, table->Data(), place[0], place[1], colour);
            frame.DrawClipped(clip, table->Data(), place[0], place[1], frame.LineCount() / 2, 1);
        }
    }
    DeleteObjectTree(table);
}

void DrawPicture(const CLIP& picture, CLIP& clip)
{
    for (const auto& place : kPlaces) {
        picture.CopyTo(clip, place[0], place[1]);
        clip.GrabFrom(picture, place[0], place[1]);
    }
    clip.Tile(picture, kPlaces[1][0], kPlaces[1][1]);
}

void Draw(STORABLE& object, engine::FILE& stream, CLIP& clip, uint8_t colour)
{
    if (auto* bob = dynamic_cast<BOB*>(&object))
        DrawBob(*bob, clip, colour);
    else if (auto* font = dynamic_cast<FONT*>(&object))
        DrawFont(*font, clip, colour);
    else if (auto* walker = dynamic_cast<WALKER*>(&object))
        DrawWalker(*walker, clip, colour);
    else if (auto* frame = dynamic_cast<ABOB*>(&object))
        DrawFrame(*frame, stream, clip, colour);
    else if (auto* remap = dynamic_cast<REMAP_TABLE*>(&object))
        remap->Apply(clip);
    else if (auto* picture = dynamic_cast<CLIP*>(&object))
        DrawPicture(*picture, clip);
    else if (auto* palette = dynamic_cast<PALETTE*>(&object))
        (void)palette->Nearest(RGB_COLOUR{colour, uint8_t(colour / 2), uint8_t(63 - colour % 64)});
}

std::vector<uint8_t> Saved(STORABLE* object)
{
    MEMORY_STREAM output("FUZZ.OBJ", nullptr, 0);
    SAVEOBJECT(object, output);
    return output.Written();
}

// A walker cannot be saved (by design the program ends); every other class
// must save bytes that load and save back the same.
void CheckSavedForm(STORABLE* object)
{
    if (object->GetClassID() == class_id_walker)
        return;
    const std::vector<uint8_t> first = Saved(object);
    MEMORY_STREAM again("FUZZ.OBJ", first.data(), first.size());
    STORABLE* copy = LOADOBJECT(again);
    const std::vector<uint8_t> second = Saved(copy);
    DeleteObjectTree(copy);
    if (second != first || !again.Eof())
        __builtin_trap();
}

void Check(const uint8_t* data, size_t size)
{
    const uint16_t class_id = kClasses[data[0] % kClassCount];
    const auto colour = static_cast<uint8_t>(data[0] / kClassCount);
    std::vector<uint8_t> bytes = {static_cast<uint8_t>(class_id), static_cast<uint8_t>(class_id >> 8)};
    bytes.insert(bytes.end(), data + 1, data + size);
    MEMORY_STREAM stream("FUZZ.OBJ", bytes.data(), bytes.size());
    ABOB::SetFrameRect(RECT{0, 0, 32, 20});
    STORABLE* object = nullptr;
    try {
        object = LOADOBJECT(stream);
        if (object == nullptr)
            __builtin_trap();
        SURFACE surface;
        Draw(*object, stream, surface.Clip(), colour);
        surface.CheckBorder();
        CheckSavedForm(object);
    } catch (const BASE_ERROR&) {
    }
    DeleteObjectTree(object);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool ready = SetUp();
    (void)ready;
    if (size == 0 || size > (1u << 20))
        return 0;
    RunHeapBalanced([&] { Check(data, size); });
    return 0;
}
