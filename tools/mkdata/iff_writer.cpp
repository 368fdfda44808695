// Pictures are encoded whole into a byte vector and written with one write.
// A run never reaches past its row, because some readers unpack row by row.
#include "tools/mkdata/iff_writer.h"

#include <algorithm>

#include "engine/core/file.h"
#include "engine/gfx/clip.h"
#include "engine/gfx/palette.h"

namespace {

constexpr int kColourCount = 256;
constexpr size_t kChunkHeaderBytes = 8;
// Runs shorter than this are cheaper as part of a literal.
constexpr int kShortestRun = 3;
constexpr int kLongestPiece = 128;

void PutBig16(std::vector<uint8_t>& out, uint32_t value)
{
    out.push_back(uint8_t(value >> 8));
    out.push_back(uint8_t(value));
}

void PutBig32(std::vector<uint8_t>& out, uint32_t value)
{
    PutBig16(out, value >> 16);
    PutBig16(out, value & 0xFFFFu);
}

void PutTag(std::vector<uint8_t>& out, const char* tag)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(tag[i]));
}

// Length of the run of equal bytes at `start`, at most kLongestPiece.
int RunLength(const uint8_t* row, int start, int width)
{
    int length = 1;
    while (start + length < width && length < kLongestPiece && row[start + length] == row[start])
        ++length;
    return length;
}

void PackRow(const uint8_t* row, int width, std::vector<uint8_t>& out)
{
    int x = 0;
    while (x < width) {
        const int run = RunLength(row, x, width);
        if (run >= kShortestRun) {
            out.push_back(uint8_t(257 - run));
            out.push_back(row[x]);
            x += run;
            continue;
        }
        int literal = run;
        while (x + literal < width && literal < kLongestPiece && RunLength(row, x + literal, width) < kShortestRun)
            ++literal;
        out.push_back(uint8_t(literal - 1));
        out.insert(out.end(), row + x, row + x + literal);
        x += literal;
    }
}

std::vector<uint8_t> BitmapHeader(int width, int height)
{
    std::vector<uint8_t> header;
    PutBig16(header, uint32_t(width));
    PutBig16(header, uint32_t(height));
    PutBig32(header, 0);     // position x, y
    header.push_back(8);     // planes
    header.push_back(0);     // no mask
    header.push_back(1);     // ByteRun1
    header.push_back(0);     // pad
    PutBig16(header, 0);     // transparent colour
    header.push_back(1);     // aspect x
    header.push_back(1);     // aspect y
    PutBig16(header, uint32_t(width));   // page width
    PutBig16(header, uint32_t(height));  // page height
    return header;
}

void PutChunk(std::vector<uint8_t>& out, const char* tag, const std::vector<uint8_t>& data)
{
    PutTag(out, tag);
    PutBig32(out, uint32_t(data.size()));
    out.insert(out.end(), data.begin(), data.end());
    if (data.size() & 1)
        out.push_back(0);
}

// The game finds chunks by the first occurrence of their tags, so no tag may
// appear in front of its own chunk.
size_t FirstTag(const std::vector<uint8_t>& file, const char* tag)
{
    const auto found = std::search(file.begin(), file.end(), tag, tag + 4);
    return size_t(found - file.begin());
}

}  // namespace

std::vector<uint8_t> EncodeIffPicture(const CLIP& clip, const PALETTE& palette)
{
    const int width = clip.Width();
    const int height = clip.Height();
    if (!clip.HasPixels() || width < 1 || height < 1)
        throw IFF_WRITE_ERROR("IFF: picture without pixels!");
    if (width & 1)
        throw IFF_WRITE_ERROR("IFF: picture width must be even!");
    if (palette.Count() != kColourCount)
        throw IFF_WRITE_ERROR("IFF: palette must hold 256 colours!");

    std::vector<uint8_t> colours;
    colours.reserve(kColourCount * 3);
    for (int i = 0; i < kColourCount; ++i) {
        const RGB_COLOUR& colour = palette.Colours()[i];
        for (uint8_t component : {colour.red, colour.green, colour.blue}) {
            if (component & 3)
                throw IFF_WRITE_ERROR("IFF: colour components must be multiples of 4!");
            colours.push_back(component);
        }
    }

    std::vector<uint8_t> body;
    for (int y = 0; y < height; ++y)
        PackRow(clip.Pixels() + ptrdiff_t{y} * clip.Pitch(), width, body);

    std::vector<uint8_t> chunks;
    PutTag(chunks, "PBM ");
    PutChunk(chunks, "BMHD", BitmapHeader(width, height));
    const size_t cmap_at = chunks.size();
    PutChunk(chunks, "CMAP", colours);
    const size_t body_at = chunks.size();
    PutChunk(chunks, "BODY", body);

    std::vector<uint8_t> file;
    PutTag(file, "FORM");
    PutBig32(file, uint32_t(chunks.size()));
    file.insert(file.end(), chunks.begin(), chunks.end());

    const size_t form_header = kChunkHeaderBytes;
    if (FirstTag(file, "BMHD") != form_header + 4 || FirstTag(file, "CMAP") != form_header + cmap_at ||
        FirstTag(file, "BODY") != form_header + body_at)
        throw IFF_WRITE_ERROR("IFF: a chunk tag appears inside the header!");
    return file;
}

void WriteIffPicture(const char* name, const CLIP& clip, const PALETTE& palette)
{
    const std::vector<uint8_t> bytes = EncodeIffPicture(clip, palette);
    engine::FILE file(name);
    file.Rewrite();
    file.Write(bytes.data(), bytes.size());
    file.Close();
}
