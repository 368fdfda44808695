// CD audio through the CD-ROM extensions: device requests in DOS memory,
// the disc's track table, status queries, door control and playback.
#include "session/cd_audio.h"

#include <cstdio>
#include <cstring>

#include "platform/dos/dpmi.h"
#include "platform/pc.h"
#include "platform/registers.h"
#include "session/cd_audio_errors.h"

// Finds a CD-ROM drive, reads its track table and plays from it by frame address. Ioctl puts a
// caller's block into DOS memory and passes it to DeviceRequest, which builds the request in a
// second DOS block and sends it through Extensions; play, stop and resume go to DeviceRequest
// directly. The constructor must find a drive before the other operations do anything, and it
// reads the table once. Playback relies on that stored table, so a changed disc needs
// ReadTrackTable again. A failure stays in error_ until another replaces it, since success does
// not clear it.
CD_AUDIO* CD_PLAYER = nullptr;

namespace {

// Command codes for byte 2 of a device request.
constexpr uint8_t ioctl_input = 3;
constexpr uint8_t ioctl_output = 12;
constexpr uint8_t play_audio = 132;
constexpr uint8_t stop_audio = 133;
constexpr uint8_t resume_audio = 136;
// Request sizes, all counted from the 13 header bytes: a play request adds 9 bytes of fields to
// make 22, while an IOCTL request has 7 bytes of fields and leaves the rest zero.
constexpr uint8_t ioctl_header_length = 26;
constexpr uint8_t play_header_length = 22;
constexpr uint8_t short_header_length = 13;

// The first byte of an IOCTL transfer block, which selects what is read or done.
constexpr uint8_t ioctl_device_status = 6;
constexpr uint8_t ioctl_disc_info = 10;
constexpr uint8_t ioctl_track_info = 11;
constexpr uint8_t ioctl_audio_status = 15;
constexpr uint8_t output_eject = 0;
constexpr uint8_t output_lock = 1;
constexpr uint8_t output_close_tray = 5;

// Bits of the request's status word; with the error bit set, the low byte holds the device error
// code.
constexpr uint16_t status_error = 0x8000;
constexpr uint16_t status_busy = 0x0200;
// Bits of the 32-bit device status, a different value from the request's status word.
constexpr uint32_t door_open_bit = 1u << 0;
constexpr uint32_t door_unlocked_bit = 1u << 1;
constexpr uint32_t plays_audio_bit = 1u << 4;
constexpr uint32_t no_disc_bit = 1u << 11;
constexpr uint16_t drive_signature = 0xADAD;
// Three seconds at 75 frames each, taken off a track's length when another track follows.
constexpr int32_t track_gap_frames = 225;
constexpr uint32_t frames_per_second = 75;
constexpr uint32_t file_name_bytes = 38;

// Rounds up to whole 16-byte paragraphs: 26 bytes take 2 paragraphs, so 32 bytes are allocated and
// cleared. DeviceRequest relies on the clearing, because it writes only some of the bytes.
bool DefaultDosAlloc(uint32_t size_bytes, CD_AUDIO::DOS_BLOCK* block)
{
    uint16_t largest = 0;
    const uint16_t paragraphs = static_cast<uint16_t>((size_bytes + 15) / 16);
    if (DpmiAllocateDosMemory(paragraphs, &block->segment, &block->selector, &largest) != kDpmiOk) {
        return false;
    }
    std::memset(LinearToHost(uintptr_t{block->segment} * 16), 0, uint32_t{paragraphs} * 16);
    return true;
}

void DefaultDosFree(const CD_AUDIO::DOS_BLOCK& block)
{
    DpmiFreeDosMemory(block.selector);
}

// The allocator and the release function are set separately but must match, as a block from one
// goes to the other.
CD_AUDIO::DOS_ALLOC dos_alloc = DefaultDosAlloc;
CD_AUDIO::DOS_FREE dos_free = DefaultDosFree;

// A DOS block for the length of one request, freed when it goes.
class DOS_REQUEST_BLOCK {
public:
    explicit DOS_REQUEST_BLOCK(uint32_t size_bytes) : ok_(dos_alloc(size_bytes, &block_)) {}
    ~DOS_REQUEST_BLOCK()
    {
        if (ok_) {
            dos_free(block_);
        }
    }
    // A copy would free the same block a second time.
    DOS_REQUEST_BLOCK(const DOS_REQUEST_BLOCK&) = delete;
    DOS_REQUEST_BLOCK& operator=(const DOS_REQUEST_BLOCK&) = delete;

    bool ok() const { return ok_; }
    uint16_t segment() const { return block_.segment; }
    uint8_t* bytes() const { return static_cast<uint8_t*>(LinearToHost(uintptr_t{block_.segment} * 16)); }

private:
    // Must stay declared before ok_: members are initialized in this order, and ok_'s initializer
    // fills block_. The other way round, block_'s defaults would wipe the segment and selector.
    CD_AUDIO::DOS_BLOCK block_;
    bool ok_;
};

// Registers go in by value and come back in the returned structure. Those not passed stay 0, so a
// buffer given in `es` is addressed at offset 0 of its segment.
RealModeCallStructure Extensions(uint16_t ax, uint16_t bx = 0, uint16_t cx = 0, uint16_t es = 0)
{
    RealModeCallStructure call{};
    call.eax = ax;
    call.ebx = bx;
    call.ecx = cx;
    call.es = es;
    DpmiSimulateRealModeInterrupt(0x2F, &call);
    return call;
}

// Low byte first, at any address, without relying on the alignment of `p`.
void Put16(uint8_t* p, uint16_t v)
{
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
}

void Put32(uint8_t* p, uint32_t v)
{
    for (int i = 0; i < 4; ++i) {
        p[i] = static_cast<uint8_t>(v >> (8 * i));
    }
}

// A Red Book address (frame, second, minute) as frames.
int32_t RedBookFrames(const uint8_t* p)
{
    // 4500 is 60 * 75 frames a minute, so frame 0, second 2, minute 0 gives 150.
    return p[0] + 75 * p[1] + 4500 * p[2];
}

}  // namespace

void CD_AUDIO::SetDosAlloc(DOS_ALLOC alloc)
{
    // Null brings the default back.
    dos_alloc = alloc != nullptr ? alloc : DefaultDosAlloc;
}

void CD_AUDIO::SetDosFree(DOS_FREE free)
{
    dos_free = free != nullptr ? free : DefaultDosFree;
}

// With 0 it takes the first drive reported, else it checks the given one. Early returns leave
// drive_found_ at 0, which makes the operations return at once.
CD_AUDIO::CD_AUDIO(char drive_letter)
{
    if (drive_letter == 0) {
        const RealModeCallStructure call = Extensions(0x1500);
        if (static_cast<uint16_t>(call.ebx) == 0) {
            error_ = no_extensions;
            return;
        }
        // Drives count from 0 for A, so 3 means D.
        drive_ = static_cast<uint16_t>(call.ecx);
    } else {
        const uint16_t drive = static_cast<uint16_t>(drive_letter - 'A');
        const RealModeCallStructure call = Extensions(0x150B, 0, drive);
        // BX tells whether the extensions answered at all, AX whether they support this drive;
        // hence two different errors.
        if (static_cast<uint16_t>(call.ebx) != drive_signature) {
            error_ = no_extensions;
            return;
        }
        if (static_cast<uint16_t>(call.eax) == 0) {
            error_ = not_a_cd_drive;
            return;
        }
        drive_ = drive;
    }
    // Has to come before DiscPresent, whose status query gives up while no drive is found.
    drive_found_ = 1;
    const RealModeCallStructure version = Extensions(0x150C);
    // The major number is in BH and the minor in BL: 2 and 21 give 221.
    version_ = static_cast<uint16_t>(((version.ebx >> 8) & 0xFF) * 100 + (version.ebx & 0xFF));
    if (DiscPresent()) {
        ReadTrackTable();
    } else {
        error_ = no_disc;
    }
}

CD_AUDIO::~CD_AUDIO()
{
    // Another object's pointer is left alone.
    if (CD_PLAYER == this) {
        CD_PLAYER = nullptr;
    }
}

// Lays out the request: length in byte 0, command in byte 2, status returned in bytes 3 and 4,
// further fields from `field_offset`. If the block can't be allocated, error 12 is reported and
// `status` is not written.
bool CD_AUDIO::DeviceRequest(uint8_t header_length, uint8_t command, const uint8_t* fields, uint8_t field_offset,
                             uint8_t field_count, uint16_t* status)
{
    DOS_REQUEST_BLOCK request(header_length);
    if (!request.ok()) {
        error_ = device_error;
        device_error_ = 12;
        return false;
    }
    uint8_t* bytes = request.bytes();
    bytes[0] = header_length;
    bytes[2] = command;
    if (field_count > 0) {
        std::memcpy(bytes + field_offset, fields, field_count);
    }
    // The request is read at ES:BX, with BX 0 because the block starts its segment.
    Extensions(0x1510, 0, drive_, request.segment());
    *status = static_cast<uint16_t>(bytes[3] | (bytes[4] << 8));
    if ((*status & status_error) != 0) {
        error_ = device_error;
        // The cast keeps the low byte: 0x8002 becomes device error 2, "Drive not ready."
        device_error_ = static_cast<uint8_t>(*status);
        return false;
    }
    return true;
}

// The driver can't reach `block` itself, so the bytes are copied to DOS memory and, after success,
// back again. On failure `block` keeps what the caller put in.
bool CD_AUDIO::Ioctl(uint8_t command, uint8_t* block, uint16_t length, uint16_t* status)
{
    DOS_REQUEST_BLOCK transfer(length);
    if (!transfer.ok()) {
        error_ = device_error;
        device_error_ = 12;
        return false;
    }
    std::memcpy(transfer.bytes(), block, length);
    // These land at request bytes 13 to 19: the transfer segment at 16, its length at 18, and a
    // zero offset at 14.
    uint8_t fields[7] = {};
    Put16(fields + 3, transfer.segment());
    Put16(fields + 5, length);
    uint16_t ignored = 0;
    if (!DeviceRequest(ioctl_header_length, command, fields, 13, 7, status != nullptr ? status : &ignored)) {
        return false;
    }
    std::memcpy(block, transfer.bytes(), length);
    return true;
}

bool CD_AUDIO::DeviceStatus(uint32_t* status)
{
    if (!DriveFound()) {
        return false;
    }
    // Byte 0 asks for the status; the answer fills bytes 1 to 4, low byte first.
    uint8_t block[5] = {ioctl_device_status};
    if (!Ioctl(ioctl_input, block, sizeof(block))) {
        return false;
    }
    *status = block[1] | (block[2] << 8) | (block[3] << 16) | (uint32_t{block[4]} << 24);
    return true;
}

// `length` decides whether `value` is sent: 1 for the tray commands, 2 for the lock.
bool CD_AUDIO::IoctlOutput(uint8_t code, uint8_t value, uint16_t length)
{
    uint8_t block[2] = {code, value};
    return Ioctl(ioctl_output, block, length);
}

// Builds the new table aside and stores it only when every track has been read, so a failed
// request leaves the old one intact.
bool CD_AUDIO::ReadTrackTable()
{
    if (!DriveFound()) {
        return false;
    }
    uint8_t disc[7] = {ioctl_disc_info};
    if (!Ioctl(ioctl_input, disc, sizeof(disc))) {
        return false;
    }
    const uint16_t first = disc[1];
    const uint16_t last = disc[2];
    const int32_t lead_out = RedBookFrames(disc + 3);
    std::vector<TRACK> table;
    // A 16-bit counter ends the loop even if the last track is 255, where an 8-bit one would wrap
    // to 0.
    for (uint16_t track = first; track <= last; ++track) {
        uint8_t info[7] = {ioctl_track_info, static_cast<uint8_t>(track)};
        if (!Ioctl(ioctl_input, info, sizeof(info))) {
            return false;
        }
        TRACK record;
        // Bit 0x20 is ignored: 0x40 and 0x60 both mean data, 0x00 means audio.
        record.data_track = (info[6] & 0xD0) == 0x40 ? 1 : 0;
        record.start = RedBookFrames(info + 2);
        if (!table.empty()) {
            // A length is known only once the next start is: starts 150 and 1125 give 1125 - 150 -
            // 225 = 750.
            table.back().length = record.start - table.back().start - track_gap_frames;
        }
        table.push_back(record);
    }
    if (!table.empty()) {
        // The last track ends at the lead-out, with no gap taken off.
        table.back().length = lead_out - table.back().start;
    }
    // A track that starts less than the gap after the previous one (or a
    // lead-out before the last start) would get a negative length.
    for (TRACK& record : table) {
        if (record.length < 0) {
            record.length = 0;
        }
    }
    // 1 and 0 make TrackCount come out as 0 for an empty table.
    first_track_ = table.empty() ? 1 : first;
    last_track_ = table.empty() ? 0 : last;
    tracks_ = std::move(table);
    return true;
}

bool CD_AUDIO::DoorClosed()
{
    uint32_t status = 0;
    return DeviceStatus(&status) && (status & door_open_bit) == 0;
}

bool CD_AUDIO::PlaysAudio()
{
    uint32_t status = 0;
    return DeviceStatus(&status) && (status & plays_audio_bit) != 0;
}

// The device's bit means unlocked, so locked is the bit being clear.
bool CD_AUDIO::DoorLocked()
{
    uint32_t status = 0;
    return DeviceStatus(&status) && (status & door_unlocked_bit) == 0;
}

bool CD_AUDIO::DiscPresent()
{
    uint32_t status = 0;
    return DeviceStatus(&status) && (status & no_disc_bit) == 0;
}

bool CD_AUDIO::CloseTray()
{
    if (!DriveFound()) {
        return false;
    }
    // A closed door needs no command and counts as success.
    return DoorClosed() || IoctlOutput(output_close_tray, 0, 1);
}

bool CD_AUDIO::Eject()
{
    if (!DriveFound()) {
        return false;
    }
    return DoorClosed() ? IoctlOutput(output_eject, 0, 1) : true;
}

bool CD_AUDIO::LockDoor()
{
    if (!DriveFound()) {
        return false;
    }
    return DoorLocked() || IoctlOutput(output_lock, 1, 2);
}

bool CD_AUDIO::UnlockDoor()
{
    if (!DriveFound()) {
        return false;
    }
    return DoorLocked() ? IoctlOutput(output_lock, 0, 2) : true;
}

// `text_38` must hold 38 bytes. It is emptied first, so a failure leaves an empty string.
void CD_AUDIO::GetFileName(uint8_t function, char* text_38)
{
    text_38[0] = 0;
    if (!DriveFound()) {
        return;
    }
    DOS_REQUEST_BLOCK buffer(file_name_bytes);
    if (!buffer.ok()) {
        return;
    }
    // The function number fills the low byte: 0x02 makes AX 0x1502.
    const RealModeCallStructure call = Extensions(static_cast<uint16_t>(0x1500 | function), 0, drive_, buffer.segment());
    if ((call.flags & Registers::kCarry) == 0) {
        std::memcpy(text_38, buffer.bytes(), file_name_bytes);
        text_38[file_name_bytes - 1] = 0;
    }
}

void CD_AUDIO::GetNoticeFile(char* text_38)
{
    GetFileName(0x02, text_38);
}

void CD_AUDIO::GetAbstractFile(char* text_38)
{
    GetFileName(0x03, text_38);
}

void CD_AUDIO::GetBibliographyFile(char* text_38)
{
    GetFileName(0x04, text_38);
}

uint16_t CD_AUDIO::TrackCount() const
{
    return DriveFound() ? static_cast<uint16_t>(last_track_ - first_track_ + 1) : 0;
}

bool CD_AUDIO::IsAudioTrack(uint16_t track)
{
    if (!DriveFound()) {
        return false;
    }
    // The size test also covers an object built without a disc: first and last are both 0 then, so
    // track 0 passes the range but has no entry.
    if (track < first_track_ || track > last_track_ || static_cast<size_t>(track - first_track_) >= tracks_.size()) {
        error_ = illegal_track;
        return false;
    }
    if (tracks_[track - first_track_].data_track != 0) {
        error_ = data_track;
        return false;
    }
    return true;
}

uint32_t CD_AUDIO::TrackSeconds(uint16_t track)
{
    if (!IsAudioTrack(track)) {
        return 0;
    }
    // Adding 74 before dividing rounds up: 75 frames give 1, 76 give 2. Lengths are never negative
    // here, or the cast would make them huge.
    return (static_cast<uint32_t>(tracks_[track - first_track_].length) + frames_per_second - 1) / frames_per_second;
}

// Joins two answers of one request: the busy bit of its status word and the paused bit in byte 1
// of the block.
uint16_t CD_AUDIO::PlayState()
{
    if (!DriveFound()) {
        return 0;
    }
    uint8_t block[11] = {ioctl_audio_status};
    uint16_t status = 0;
    if (!Ioctl(ioctl_input, block, sizeof(block), &status) || (status & status_busy) == 0) {
        return 0;
    }
    return (block[1] & 1) != 0 ? 2 : 1;
}

// The same request pauses a playing disc and clears a paused one, so callers check PlayState
// first.
bool CD_AUDIO::SendStop()
{
    uint16_t status = 0;
    return DeviceRequest(short_header_length, stop_audio, nullptr, 0, 0, &status);
}

bool CD_AUDIO::Play(uint16_t track, uint32_t offset, uint32_t count)
{
    if (!DriveFound() || !IsAudioTrack(track)) {
        return false;
    }
    const uint16_t state = PlayState();
    // Comes before the offset test, so an offset past the end still stops what was playing.
    if ((state == 1 || state == 2) && !Stop()) {
        return false;
    }
    const TRACK& record = tracks_[track - first_track_];
    const uint32_t start = static_cast<uint32_t>(record.start) + offset;
    const uint32_t length = static_cast<uint32_t>(record.length);
    if (offset >= length) {
        return true;
    }
    if (count == 0) {
        count = length;
    }
    // In a 150-frame track, offset 100 and count 500 leave 50 frames. A count of 0 has become the
    // full length by now and is cut the same way.
    if (offset + count > length) {
        count = length - offset;
    }
    // Goes to request bytes 13 to 21: start at 14, count at 18.
    uint8_t fields[9] = {0};
    Put32(fields + 1, start);
    Put32(fields + 5, count);
    uint16_t status = 0;
    return DeviceRequest(play_header_length, play_audio, fields, 13, 9, &status);
}

bool CD_AUDIO::Stop()
{
    if (!DriveFound()) {
        return false;
    }
    switch (PlayState()) {
        case 1:
            // The first stop pauses, the second clears the position.
            return SendStop() && SendStop();
        case 2:
            return SendStop();
        default:
            return true;
    }
}

bool CD_AUDIO::Pause()
{
    if (!DriveFound()) {
        return false;
    }
    // Sent only while playing, since a stop during a pause would lose the position Resume needs.
    return PlayState() == 1 ? SendStop() : true;
}

bool CD_AUDIO::Resume()
{
    if (!DriveFound()) {
        return false;
    }
    if (PlayState() != 2) {
        return true;
    }
    uint16_t status = 0;
    return DeviceRequest(short_header_length, resume_audio, nullptr, 0, 0, &status);
}

const char* CD_AUDIO::ErrorText() const
{
    if (error_ != device_error) {
        return error_ < cd_audio_error_count ? CD_AUDIO_ERROR_TEXTS[error_] : CD_AUDIO_ERROR_TEXTS[0];
    }
    if (device_error_ < cd_device_error_count) {
        return CD_DEVICE_ERROR_TEXTS[device_error_];
    }
    // Shared by all objects and overwritten by the next unlisted code, so the text should be used
    // at once.
    static char text[16];
    std::snprintf(text, sizeof(text), "Error 0x%02X.", device_error_);
    return text;
}
