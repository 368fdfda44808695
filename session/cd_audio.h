// CD_AUDIO: the game's CD audio over the DOS CD-ROM extensions (INT 2Fh,
// function group 15h), each call a real-mode interrupt through the DOS
// extender, device requests in blocks of DOS memory allocated per request.
// Every failure sets the error code and makes the operation return false or
// 0; nothing is printed and nothing throws.
#pragma once

#include <cstdint>
#include <vector>

class CD_AUDIO {
public:
    /// A block of DOS memory for a request: its real-mode segment and the
    /// selector that frees it.
    struct DOS_BLOCK {
        uint16_t segment = 0;
        uint16_t selector = 0;
    };
    using DOS_ALLOC = bool (*)(uint32_t size_bytes, DOS_BLOCK* block);
    using DOS_FREE = void (*)(const DOS_BLOCK& block);

    struct TRACK {
        int16_t data_track = 0;
        int32_t start = 0;   // frames of 1/75 s from the start of the disc
        int32_t length = 0;  // frames
    };

    enum ERROR_CODE : uint8_t {
        no_error = 0,
        no_extensions = 1,
        no_drive = 2,
        not_a_cd_drive = 3,
        device_error = 4,
        no_disc = 5,
        data_track = 6,
        illegal_track = 7,
    };

    /// Drive letter 'A'-'Z', or 0 for the first drive the extensions report.
    explicit CD_AUDIO(char drive_letter);
    /// Clears CD_PLAYER when it points here.
    virtual ~CD_AUDIO();
    CD_AUDIO(const CD_AUDIO&) = delete;
    CD_AUDIO& operator=(const CD_AUDIO&) = delete;

    bool DriveFound() const { return drive_found_ != 0; }
    uint8_t Error() const { return error_; }
    uint8_t DeviceError() const { return device_error_; }
    uint16_t Version() const { return version_; }
    uint16_t Drive() const { return drive_; }
    const std::vector<TRACK>& Tracks() const { return tracks_; }

    bool ReadTrackTable();
    bool DoorClosed();
    bool PlaysAudio();
    bool DoorLocked();
    bool DiscPresent();
    bool CloseTray();
    bool Eject();
    bool LockDoor();
    bool UnlockDoor();
    void GetNoticeFile(char* text_38);
    void GetAbstractFile(char* text_38);
    void GetBibliographyFile(char* text_38);
    uint16_t TrackCount() const;
    /// The first and last track of the disc's table (TrackCount() tracks).
    uint16_t FirstTrack() const { return first_track_; }
    uint16_t LastTrack() const { return last_track_; }
    bool IsAudioTrack(uint16_t track);
    /// Seconds of an audio track, rounded up; 0 for any other.
    uint32_t TrackSeconds(uint16_t track);
    /// 0 idle, 1 playing, 2 paused.
    uint16_t PlayState();
    /// Plays `count` frames (0: to the track's end) from `offset` frames into
    /// the track.
    bool Play(uint16_t track, uint32_t offset, uint32_t count);
    bool Stop();
    bool Pause();
    bool Resume();
    const char* ErrorText() const;

    static void SetDosAlloc(DOS_ALLOC alloc);
    static void SetDosFree(DOS_FREE free);

private:
    /// Sends a device request of `header_length` bytes with `command` and
    /// `field_count` bytes of further fields from `field_offset` on; gives
    /// its status word, and on failure sets the device error and returns
    /// false.
    bool DeviceRequest(uint8_t header_length, uint8_t command, const uint8_t* fields, uint8_t field_offset,
                       uint8_t field_count, uint16_t* status);
    /// An IOCTL request whose transfer block is `block`; the request's status
    /// word goes to `status` when asked.
    bool Ioctl(uint8_t command, uint8_t* block, uint16_t length, uint16_t* status = nullptr);
    bool DeviceStatus(uint32_t* status);
    bool IoctlOutput(uint8_t code, uint8_t value, uint16_t length);
    void GetFileName(uint8_t function, char* text_38);
    bool SendStop();

    uint8_t error_ = 0;
    uint8_t device_error_ = 0;
    uint16_t drive_found_ = 0;
    uint16_t version_ = 0;
    uint16_t drive_ = 0;
    uint16_t first_track_ = 0;
    uint16_t last_track_ = 0;
    std::vector<TRACK> tracks_;
};

/// The program's CD_AUDIO when a CD-ROM drive was found, else null.
extern CD_AUDIO* CD_PLAYER;
