// Fonts: stored glyph lists, drawing one character, and the tools path that
// cuts a font out of a picture of character cells.
#include "engine/gfx/font.h"

#include <algorithm>
#include <cstring>

#include "engine/core/stream_io.h"

namespace {

// Holds a font as an array of packed glyphs indexed by character, and draws, stores and loads it.
// Loading from a stream reads two metric bytes and then one object per slot. The tools path
// instead takes a picture with 16 cells of 40 x 40 pixels per row, reads colours and metrics from
// marks in its first cell, and lets CutGlyphs make the glyphs. The font owns its glyphs, and Done
// frees them.
constexpr int kCellSize = 40;
constexpr int kCellsPerRow = 16;

}  // namespace

FONT::FONT(engine::FILE& stream)
{
    Init();
    Load(stream);
}

// The pointers are overwritten without being freed, so a font that holds glyphs needs Done first,
// as in Load.
void FONT::Init()
{
    first_glyph_row_ = 0;
    height_ = 0;
    colour_ = 0;
    std::fill(std::begin(glyphs_), std::end(glyphs_), nullptr);
}

void FONT::Done()
{
    for (PACKED_BOB*& glyph : glyphs_)
        DeleteAndClear(glyph);
}

void FONT::Load(engine::FILE& stream)
{
    Done();
    Init();
    uint8_t header[2];
    stream.ReadExact(header, sizeof header);
    // Glyphs are collected in a local array, so an error part-way frees those already read and
    // leaves the font empty rather than half filled.
    PACKED_BOB* loaded[glyph_count] = {};
    try {
        for (PACKED_BOB*& glyph : loaded)
            glyph = static_cast<PACKED_BOB*>(LoadObjectOfClass(stream, class_id_packed_bob));
    } catch (...) {
        for (PACKED_BOB*& glyph : loaded)
            DeleteAndClear(glyph);
        throw;
    }
    first_glyph_row_ = header[0];
    height_ = header[1];
    std::copy(std::begin(loaded), std::end(loaded), glyphs_);
}

void FONT::Save(engine::FILE& stream)
{
    const uint8_t header[2] = {first_glyph_row_, height_};
    stream.Write(header, sizeof header);
    // The character is known just by its position, so empty slots are passed on as well; Load
    // expects glyph_count objects.
    for (PACKED_BOB* glyph : glyphs_)
        SAVEOBJECT(glyph, stream);
}

void FONT::Load(const char* name)
{
    engine::FILE file(name);
    file.Reset(engine::file_read);
    LoadChecked(file);
    file.Close();
}

uint8_t FONT::CharWidth(uint8_t ch) const
{
    const PACKED_BOB* glyph = Glyph(ch);
    return glyph != nullptr ? static_cast<uint8_t>(glyph->Width()) : 0;
}

PACKED_BOB* FONT::GetGlyph(uint8_t ch) const
{
    PACKED_BOB* glyph = Glyph(ch);
    // A missing character is replaced by the glyph of first_char, which may itself be null.
    // CharWidth and DrawChar do not use this substitute and give width 0.
    return glyph != nullptr ? glyph : glyphs_[0];
}

uint8_t FONT::DrawChar(CLIP& clip, uint8_t ch, int16_t x, int16_t y)
{
    PACKED_BOB* glyph = Glyph(ch);
    if (glyph == nullptr)
        return 0;
    glyph->Draw(clip, x, y, colour_);
    return static_cast<uint8_t>(glyph->Width());
}

// The font takes over the new glyph and deletes the one it replaces.
void FONT::SetGlyph(uint8_t ch, PACKED_BOB* glyph)
{
    if (ch < first_char)
        return;
    DeleteAndClear(glyphs_[ch - first_char]);
    glyphs_[ch - first_char] = glyph;
}

void FONT::SetMetrics(uint8_t first_glyph_row, uint8_t height)
{
    first_glyph_row_ = first_glyph_row;
    height_ = height;
}

// Leaves the font without glyphs when the legend or the two height marks are incomplete.
FONT::FONT(const CLIP& picture)
{
    Init();
    const uint8_t* pixels = picture.Pixels();
    const int width = picture.Width();
    const int height = picture.Height();
    const int pitch = picture.Pitch();
    if (pixels == nullptr || width < 2 || height < 1)
        return;

    // The legend: grid colour, the marker colour, then the ink range up to
    // the next grid-colour pixel.
    const uint8_t grid = pixels[0];
    int marker_x = 1;
    while (marker_x < width && pixels[marker_x] == grid)
        ++marker_x;
    if (marker_x + 1 >= width)
        return;
    const uint8_t marker = pixels[marker_x];
    const uint8_t ink_base = pixels[marker_x + 1];
    // With a top row of 0 0 9 1 2 3 0, the grid colour is 0, the marker 9, the ink base 1 and the
    // ink size 3.
    int ink_end = marker_x + 1;
    while (ink_end < width && pixels[ink_end] != grid)
        ++ink_end;
    // The limit keeps the size within the uint8_t that CutGlyphs takes.
    const int ink_size = std::min(ink_end - (marker_x + 1), 255);

    // Column 0 of the first cell: the row below the first mark is the first
    // glyph row, the row of the second mark the height.
    int marks[2] = {-1, -1};
    int found = 0;
    for (int y = 0; y < std::min(kCellSize, height) && found < 2; ++y)
        if (pixels[y * pitch] == marker)
            marks[found++] = y;
    if (found < 2)
        return;
    // Marks in rows 8 and 12 give first glyph row 9 and height 12. The search stops within the
    // cell, so the height stays below 40.
    first_glyph_row_ = static_cast<uint8_t>(marks[0] + 1);
    height_ = static_cast<uint8_t>(marks[1]);
    if (height_ == 0)
        return;

    try {
        CutGlyphs(pixels, width, height, pitch, grid, marker, ink_base, static_cast<uint8_t>(ink_size));
    } catch (...) {
        // The destructor does not run when a constructor throws, so glyphs already cut are freed
        // here.
        Done();
        throw;
    }
}

void FONT::CutGlyphs(const uint8_t* pixels, int width, int height, int pitch, uint8_t grid, uint8_t marker,
                     uint8_t ink_base, uint8_t ink_size)
{
    for (int k = 0; k < glyph_count; ++k) {
        // Slot 17 lies in column 1 of row 1, at pixel 40, 40. Cells that do not fit wholly into
        // the picture leave their slots empty.
        const int cell_x = (k % kCellsPerRow) * kCellSize;
        const int cell_y = (k / kCellsPerRow) * kCellSize;
        if (cell_x + kCellSize > width || cell_y + kCellSize > height)
            continue;
        const uint8_t* cell = pixels + cell_y * pitch + cell_x;
        int glyph_width = 0;
        // The marker in the cell's top row ends the glyph. In cell 0 this is the legend's own
        // marker, so the ink colours after it stay outside the glyph.
        while (glyph_width < kCellSize && cell[glyph_width] != marker)
            ++glyph_width;
        if (glyph_width == kCellSize || glyph_width < 1)
            continue;
        // The glyph's pixels without the marks, which stand for the grid colour.
        CLIP* glyph_pixels = new CLIP(static_cast<int16_t>(glyph_width), static_cast<int16_t>(height_));
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < glyph_width; ++x) {
                const uint8_t p = cell[y * pitch + x];
                glyph_pixels->Pixels()[y * glyph_pixels->Pitch() + x] = p == marker ? grid : p;
            }
        try {
            glyphs_[k] = new PACKED_BOB(glyph_pixels, ink_base, ink_size, grid, true, 0, 0);
        } catch (...) {
            // The clip has no other owner yet if making the glyph fails; the constructor's handler
            // frees the earlier glyphs.
            glyph_pixels->Delete();
            throw;
        }
    }
}

void RegisterFontClass()
{
    // Being static, the record outlives this call.
    static CLASS_RECORD record;
    RegisterClass(record, FONT::class_id, CreateAndLoad<FONT>);
}
