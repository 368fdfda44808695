// INT 2Fh function group 15h over the virtual drive.
//
// Request header: length (byte 0), subunit (1), command (2), status (word
// at 3: bit 15 error with the code in the low byte, bit 9 busy, bit 8 done).
// IOCTL requests carry their transfer block's real-mode address at 14 and
// length at 18; play audio its addressing mode at 13, start at 14 and frame
// count at 18.
#include "platform/cdrom/mscdex.h"

#include <cstring>

#include "platform/cdrom/cd_drive.h"
#include "platform/pc.h"
#include "platform/service_call.h"

namespace {

// Answers the INT 2Fh AH=15h calls for one virtual CD-ROM drive. CdromExtensionsService handles
// the drive queries itself and, for AL=10h, passes the request block to DeviceRequest, which
// controls playback or hands a transfer block to IoctlInput or IoctlOutput. These return 0 or an
// error status; the service then adds the busy and done bits and writes the word into the request.
// Guest addresses go through Memory, which gives null when the range does not fit.
constexpr uint16_t kVersion = 0x0215;  // 2.21
constexpr uint16_t kDriveSignature = 0xADAD;

constexpr uint8_t kIoctlInput = 3;
constexpr uint8_t kIoctlOutput = 12;
constexpr uint8_t kPlayAudio = 132;
constexpr uint8_t kStopAudio = 133;
constexpr uint8_t kResumeAudio = 136;

constexpr uint16_t kStatusError = 0x8000;
constexpr uint16_t kStatusBusy = 0x0200;
constexpr uint16_t kStatusDone = 0x0100;
constexpr uint8_t kErrorUnknownUnit = 1;
constexpr uint8_t kErrorNotReady = 2;
constexpr uint8_t kErrorUnknownCommand = 3;
constexpr uint8_t kErrorBadLength = 5;
constexpr uint8_t kErrorSectorNotFound = 8;
constexpr uint8_t kErrorGeneralFailure = 12;

constexpr uint8_t kAddressingHsg = 0;

// Device status bits.
constexpr uint32_t kDoorOpen = 1u << 0;
constexpr uint32_t kDoorUnlocked = 1u << 1;
constexpr uint32_t kPlaysAudio = 1u << 4;

// Compares the size with the room left instead of adding it to the address, so the check cannot
// overflow.
uint8_t* Memory(uint32_t linear, uint32_t size) {
  if (linear >= kConventionalMemoryBytes || size > kConventionalMemoryBytes - linear) return nullptr;
  return Machine().conventional_memory() + linear;
}

uint32_t Le32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t{p[3]} << 24); }

void Put32(uint8_t* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}

// The unlocked bit is the inverse of the drive's lock flag. A closed, unlocked drive reports 0x12.
uint32_t DeviceStatus(const CdDrive& drive) {
  uint32_t status = kPlaysAudio;
  if (drive.door_open()) status |= kDoorOpen;
  if (!drive.door_locked()) status |= kDoorUnlocked;
  return status;
}

// An IOCTL input request; returns the status word.
uint16_t IoctlInput(CdDrive& drive, uint8_t* block, uint32_t length) {
  const CdDisc& disc = drive.disc();
  // Byte 0 selects the query and the answer overwrites the block from byte 1 on. DeviceRequest
  // refuses empty blocks, so byte 0 can be read; each case checks the length for the rest.
  switch (block[0]) {
    case 6:
      if (length < 5) return kStatusError | kErrorBadLength;
      Put32(block + 1, DeviceStatus(drive));
      return 0;
    case 10:
      if (length < 7) return kStatusError | kErrorBadLength;
      if (drive.door_open()) return kStatusError | kErrorNotReady;
      block[1] = 1;
      // Fits a byte, since FromFolder stops at 99 tracks.
      block[2] = static_cast<uint8_t>(disc.tracks().size());
      Put32(block + 3, CdRedBookAddress(disc.lead_out_frame()));
      return 0;
    case 11: {
      if (length < 7) return kStatusError | kErrorBadLength;
      if (drive.door_open()) return kStatusError | kErrorNotReady;
      const CdTrack* track = disc.Track(block[1]);
      if (track == nullptr) return kStatusError | kErrorSectorNotFound;
      // The address fills bytes 2 to 5, its top byte zero, which puts the control byte at 6; 0x40
      // marks a data track.
      Put32(block + 2, CdRedBookAddress(track->start_frame));
      block[6] = track->audio ? 0x00 : 0x40;
      return 0;
    }
    case 15:
      if (length < 11) return kStatusError | kErrorBadLength;
      block[1] = drive.paused() ? 1 : 0;
      block[2] = 0;
      // These two are plain frame counts, unlike the packed minute, second and frame addresses of
      // cases 10 and 11. They end at byte 10, hence the minimum length of 11.
      Put32(block + 3, drive.position_frame());
      Put32(block + 7, drive.end_frame());
      return 0;
    default:
      return kStatusError | kErrorUnknownCommand;
  }
}

uint16_t IoctlOutput(CdDrive& drive, const uint8_t* block, uint32_t length) {
  switch (block[0]) {
    case 0:
      // The lock only blocks opening; closing the door is accepted in either state.
      if (drive.door_locked()) return kStatusError | kErrorGeneralFailure;
      drive.SetDoorOpen(true);
      return 0;
    case 5:
      drive.SetDoorOpen(false);
      return 0;
    case 1:
      if (length < 2) return kStatusError | kErrorBadLength;
      drive.SetDoorLocked(block[1] != 0);
      return 0;
    default:
      return kStatusError | kErrorUnknownCommand;
  }
}

uint16_t DeviceRequest(CdDrive& drive, uint8_t* request) {
  uint8_t length = request[0];
  uint8_t command = request[2];
  switch (command) {
    case kIoctlInput:
    case kIoctlOutput: {
      if (length < 22) return kStatusError | kErrorBadLength;
      uint16_t offset = static_cast<uint16_t>(request[14] | (request[15] << 8));
      uint16_t segment = static_cast<uint16_t>(request[16] | (request[17] << 8));
      uint16_t transfer = static_cast<uint16_t>(request[18] | (request[19] << 8));
      // A segment of 0x2100 with offset 0 gives linear address 0x21000. A zero transfer length
      // counts as a bad length, so the handlers get at least one byte.
      uint8_t* block = transfer > 0 ? Memory(uint32_t{segment} * 16 + offset, transfer) : nullptr;
      if (block == nullptr) return kStatusError | kErrorBadLength;
      return command == kIoctlInput ? IoctlInput(drive, block, transfer) : IoctlOutput(drive, block, transfer);
    }
    case kPlayAudio:
      // The frame count ends at byte 21, so 22 is the shortest request that holds all the fields.
      if (length < 22) return kStatusError | kErrorBadLength;
      if (request[13] != kAddressingHsg) return kStatusError | kErrorUnknownCommand;
      if (drive.door_open()) return kStatusError | kErrorNotReady;
      // Play refuses both a start beyond the disc and an audio output that cannot open; the caller
      // sees the same error code for either.
      if (!drive.Play(Le32(request + 14), Le32(request + 18))) return kStatusError | kErrorSectorNotFound;
      return 0;
    case kStopAudio:
      drive.Stop();
      return 0;
    case kResumeAudio:
      if (!drive.Resume()) return kStatusError | kErrorGeneralFailure;
      return 0;
    default:
      return kStatusError | kErrorUnknownCommand;
  }
}

void CopyName(Registers& regs) {
  // All 38 bytes must fit in memory although only the terminator is written.
  if (uint8_t* buffer = Memory(uint32_t{regs.es} * 16 + regs.bx(), 38)) {
    // The disc carries no notice, abstract or bibliography file.
    buffer[0] = 0;
    regs.set_carry(false);
  } else {
    regs.set_carry(true);
  }
}

}  // namespace

void CdromExtensionsService(Registers& regs) {
  PC& pc = Machine();
  CdDrive* drive = pc.cdrom();
  if (regs.ah() != 0x15 || drive == nullptr) return;
  // Playback ends inside MixInto, so the mix catches up before the playing state is read for the
  // busy bit.
  pc.audio().CatchUp();
  const bool our_drive = regs.cx() == drive->drive_index();
  switch (regs.al()) {
    case 0x00:
      regs.set_bx(1);
      regs.set_cx(drive->drive_index());
      return;
    case 0x02:
    case 0x03:
    case 0x04:
      if (!our_drive) {
        regs.set_ax(15);
        regs.set_carry(true);
        return;
      }
      CopyName(regs);
      return;
    case 0x0B:
      // A nonzero AX means the drive in CX is this one; the signature in BX is returned for other
      // drives too.
      regs.set_ax(our_drive ? 0x5AD8 : 0);
      regs.set_bx(kDriveSignature);
      return;
    case 0x0C:
      regs.set_bx(kVersion);
      return;
    case 0x10: {
      // Maps 26 bytes whatever length the request states, which covers the fields read by
      // DeviceRequest. A block that does not fit gets no status.
      uint8_t* request = Memory(uint32_t{regs.es} * 16 + regs.bx(), 26);
      if (request == nullptr) return;
      uint16_t status = our_drive ? DeviceRequest(*drive, request) : (kStatusError | kErrorUnknownUnit);
      // A paused drive still reports busy: its paused bit tells the two apart.
      if (drive->playing() || drive->paused()) status |= kStatusBusy;
      // Busy is added after the request has run, so a play that has just started already shows it.
      // Done is set on failures too.
      status |= kStatusDone;
      request[3] = static_cast<uint8_t>(status);
      request[4] = static_cast<uint8_t>(status >> 8);
      return;
    }
    default:
      return;
  }
}
