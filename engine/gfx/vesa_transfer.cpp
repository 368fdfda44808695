// Banked rectangle transfers through the 64 KB window at 0xA0000. Rows that
// lie wholly inside the window's granularity go in one rectangle copy; only a
// row that crosses its end is split across two banks.
#include <cstdint>

#include "engine/core/byte_ops.h"
#include "engine/gfx/vesa_bios.h"
#include "platform/pc.h"

namespace {

constexpr uintptr_t video_window = 0xA0000;

// One transfer direction: moves `rows` rows of `width` bytes between the
// window (from `window_offset`, rows `screen_pitch` apart) and the caller's
// memory, starting at the caller's row `row` and byte `skip` in that row.
class TRANSFER {
public:
    virtual ~TRANSFER() = default;
    virtual void Rows(uint8_t* window, int32_t screen_pitch, int32_t row, int32_t skip, int32_t width,
                      int32_t rows) = 0;
};

class TO_SCREEN final : public TRANSFER {
public:
    TO_SCREEN(const uint8_t* source, int32_t pitch) : source_(source), pitch_(pitch) {}
    void Rows(uint8_t* window, int32_t screen_pitch, int32_t row, int32_t skip, int32_t width, int32_t rows) override
    {
        CopyRect8(pitch_, screen_pitch, width, rows, source_ + row * pitch_ + skip, window);
    }

private:
    const uint8_t* source_;
    int32_t pitch_;
};

class FROM_SCREEN final : public TRANSFER {
public:
    FROM_SCREEN(uint8_t* dest, int32_t pitch) : dest_(dest), pitch_(pitch) {}
    void Rows(uint8_t* window, int32_t screen_pitch, int32_t row, int32_t skip, int32_t width, int32_t rows) override
    {
        CopyRect8(screen_pitch, pitch_, width, rows, window, dest_ + row * pitch_ + skip);
    }

private:
    uint8_t* dest_;
    int32_t pitch_;
};

class FILL final : public TRANSFER {
public:
    explicit FILL(uint8_t colour) : colour_(colour) {}
    void Rows(uint8_t* window, int32_t screen_pitch, int32_t, int32_t, int32_t width, int32_t rows) override
    {
        FillRect8(colour_, rows, screen_pitch, width, window);
    }

private:
    uint8_t colour_;
};

void BankedTransfer(TRANSFER& transfer, uint32_t base, int32_t x, int32_t y, int32_t w, int32_t h,
                    int32_t screen_pitch)
{
    if (w <= 0 || h <= 0 || screen_pitch <= 0) {
        return;
    }
    const uint32_t granularity = VbeWindowGranularity();
    auto* const window = static_cast<uint8_t*>(LinearToHost(video_window));
    const uint32_t start = base + static_cast<uint32_t>(y) * static_cast<uint32_t>(screen_pitch)
                           + static_cast<uint32_t>(x);
    uint32_t bank = start / granularity;
    VbeSetBank(static_cast<uint16_t>(bank));
    uint32_t offset = start % granularity;
    const uint32_t pitch = static_cast<uint32_t>(screen_pitch);
    int32_t row = 0;
    int32_t rows_left = h;
    while (rows_left > 0) {
        if (offset >= granularity) {
            // Only a line longer than the granularity steps over a bank.
            bank += offset / granularity;
            offset %= granularity;
            VbeSetBank(static_cast<uint16_t>(bank));
        }
        // Rows whose whole stride lies in the window.
        const int32_t whole_rows = static_cast<int32_t>((granularity - offset) / pitch);
        if (rows_left <= whole_rows) {
            transfer.Rows(window + offset, screen_pitch, row, 0, w, rows_left);
            return;
        }
        const uint32_t row_start = offset + static_cast<uint32_t>(whole_rows) * pitch;
        const int32_t room = static_cast<int32_t>(granularity - row_start);
        transfer.Rows(window + offset, screen_pitch, row, 0, w, whole_rows);
        ++bank;
        if (room < w) {
            // The row crosses the window's end: its tail goes to the start
            // of the next bank.
            transfer.Rows(window + row_start, screen_pitch, row + whole_rows, 0, room, 1);
            VbeSetBank(static_cast<uint16_t>(bank));
            transfer.Rows(window, screen_pitch, row + whole_rows, room, w - room, 1);
            offset = pitch - static_cast<uint32_t>(room);
        } else {
            transfer.Rows(window + row_start, screen_pitch, row + whole_rows, 0, w, 1);
            VbeSetBank(static_cast<uint16_t>(bank));
            offset = row_start + pitch - granularity;
        }
        row += whole_rows + 1;
        rows_left -= whole_rows + 1;
    }
}

}  // namespace

void VesaCopyRectToScreen(const uint8_t* source, uint32_t base, int32_t x, int32_t y, int32_t w, int32_t h,
                          int32_t source_pitch, int32_t screen_pitch)
{
    TO_SCREEN transfer(source, source_pitch);
    BankedTransfer(transfer, base, x, y, w, h, screen_pitch);
}

void VesaCopyRectFromScreen(uint8_t* dest, uint32_t base, int32_t x, int32_t y, int32_t w, int32_t h,
                            int32_t screen_pitch, int32_t dest_pitch)
{
    FROM_SCREEN transfer(dest, dest_pitch);
    BankedTransfer(transfer, base, x, y, w, h, screen_pitch);
}

void VesaFillRect(uint8_t colour, uint32_t base, int32_t x, int32_t y, int32_t w, int32_t h, int32_t screen_pitch)
{
    FILL transfer(colour);
    BankedTransfer(transfer, base, x, y, w, h, screen_pitch);
}
