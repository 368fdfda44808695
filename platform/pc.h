// The PC the programs were written for: one machine object owning
// conventional memory with the BIOS data area, the interrupt vectors, the
// port bus and its devices, the clock, the drive map and the front end.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "platform/clock.h"
#include "platform/dos/critical_error.h"
#include "platform/host/host.h"
#include "platform/interrupts.h"
#include "platform/platform_settings.h"
#include "platform/program_rest.h"
#include "platform/zeroed_pages.h"

class PortBus;
class Pic8259;
class Pit8254;
class DriveMap;
class DosFileTable;
class DosFindTable;
class DosMemoryArena;
class DescriptorTable;
class ExtendedMemory;
class BiosKeyboard;
class Host;
class Kbc8042;
class NullHost;
class Uart8250;
class SerialSource;
class VideoMemory;
class VgaDac;
class VgaSequencer;
class VgaCrtc;
class VgaStatus;
class VgaDisplay;
class MouseDriver;
class InputScript;
class QueuedSerialSource;
class AudioSystem;
class CdDrive;
class SoundLibrary;
struct VbeState;

/// Conventional memory: the first megabyte of linear addresses.
inline constexpr uint32_t kConventionalMemoryBytes = 0x100000;

/// Offsets in the BIOS data area (linear addresses).
inline constexpr uint32_t kBiosComPortTable = 0x400;   // 4 words, 0 = none
inline constexpr uint32_t kBiosEquipmentWord = 0x410;
inline constexpr uint32_t kBiosMemorySizeKb = 0x413;
inline constexpr uint32_t kBiosVideoMode = 0x449;
inline constexpr uint32_t kBiosTickCount = 0x46C;      // 32-bit, 18.2 Hz
inline constexpr uint32_t kBiosMidnightFlag = 0x470;

/// The serial ports the BIOS knows: COM1 at 0x3F8 on IRQ 4, COM2 at 0x2F8 on
/// IRQ 3.
inline constexpr int kSerialPorts = 2;

class PC {
 public:
  explicit PC(const PlatformSettings& settings);
  ~PC();
  PC(const PC&) = delete;
  PC& operator=(const PC&) = delete;

  /// The 1 MB of conventional memory (linear address = index).
  uint8_t* conventional_memory() { return conventional_memory_.data(); }

  PortBus& ports() { return *ports_; }
  Pic8259& pic() { return *pic_; }
  Pit8254& pit() { return *pit_; }
  Clock& clock() { return *clock_; }
  /// The clock when it is virtual (tests advance it), else null.
  VirtualClock* virtual_clock() { return virtual_clock_; }
  Host& host() { return *host_; }
  DriveMap& drives() { return *drives_; }
  DosFileTable& files() { return *files_; }
  DosFindTable& searches() { return *searches_; }
  DosMemoryArena& dos_memory() { return *dos_memory_; }
  DescriptorTable& descriptors() { return *descriptors_; }
  ExtendedMemory& extended_memory() { return *extended_memory_; }
  BiosKeyboard& bios_keyboard() { return *bios_keyboard_; }
  Kbc8042& keyboard_controller() { return *kbc_; }
  VideoMemory& video_memory() { return *video_memory_; }
  VgaDac& dac() { return *dac_; }
  VgaSequencer& sequencer() { return *sequencer_; }
  VgaCrtc& crtc() { return *crtc_; }
  VgaDisplay& display() { return *display_; }
  VbeState& vbe() { return *vbe_; }
  MouseDriver& mouse_driver() { return *mouse_driver_; }
  /// The sound output's mix, and the sound library that plays into it.
  AudioSystem& audio() { return *audio_; }
  SoundLibrary& sound_library() { return *sound_library_; }
  /// The CD-ROM drive of PLATFORM_CDAUDIO; null when none is configured or
  /// its folder is missing (no CD-ROM extensions then).
  CdDrive* cdrom() { return cdrom_.get(); }
  const PlatformSettings& settings() const { return settings_; }

  /// The UART of COM1 (port 0) or COM2 (port 1); null when nothing is
  /// plugged into that port.
  Uart8250* uart(int port) { return uarts_[port].get(); }
  /// Plugs a device into COM1 (port 0) or COM2 (port 1), replacing what was
  /// there: the port gets its UART and its BIOS COM table entry.
  void PlugSerialDevice(int port, std::unique_ptr<SerialSource> device);
  /// Takes the device and the UART away: the BIOS COM table entry becomes 0.
  void UnplugSerialDevice(int port);
  /// Closes the front end (the window and its sound output) for the
  /// process's end: nothing but that end may follow, as the display and the
  /// sound output still refer to it.
  void CloseFrontEndForTheEnd();
  /// Plays an input script from now on (its ticks count from now), in place
  /// of any script before; com2 lines plug a device into COM2 when none is
  /// there. Throws std::logic_error unless the null front end runs.
  void RunInputScript(std::unique_ptr<InputScript> script);

  /// The program's command tail as DOS hands it over (a leading blank, the
  /// arguments separated by blanks; empty without arguments).
  const std::string& command_tail() const { return command_tail_; }

  InterruptHandler vector(uint8_t n) const { return vectors_[n]; }
  void set_vector(uint8_t n, InterruptHandler handler);
  RegisterService service(uint8_t n) const { return services_[n]; }
  void set_service(uint8_t n, RegisterService service) { services_[n] = service; }

  void set_interrupts_enabled(bool on) { interrupts_enabled_ = on; }
  bool interrupts_enabled() const { return interrupts_enabled_; }

  /// True once the user asked the front end to close (the window's close, an
  /// input script's quit). The first request presses Alt+Q, with which the
  /// game and the editor open their quit windows; a second one ends the
  /// process.
  bool quit_requested() const { return quit_requested_; }

  CriticalErrorHandler critical_error_handler() const { return critical_error_handler_; }
  void set_critical_error_handler(CriticalErrorHandler handler) { critical_error_handler_ = handler; }

  /// Where a poll point sits; the cheap port-access polls do not pump the
  /// front end's events every time.
  enum class PollKind : uint8_t { PortAccess, ServiceCall, Explicit };

  /// Brings the machine up to the clock: the BIOS tick, timer ticks, the
  /// front end's events, and hardware interrupts due for delivery.
  void Poll(PollKind kind);

  /// The end of one pass of a program's loop: shows the finished picture
  /// and, on the host's clock, sleeps until the next timer tick or input
  /// when the pass saw nothing new (see ProgramRest). On a virtual clock the
  /// test or the script decides what time it is, and nothing happens.
  void Rest();
  /// Timer ticks raised and input events taken so far.
  uint64_t arrivals() const { return arrivals_; }

  uint16_t ReadWord(uint32_t linear) const;
  uint32_t ReadDword(uint32_t linear) const;
  void WriteWord(uint32_t linear, uint16_t value);
  void WriteDword(uint32_t linear, uint32_t value);

 private:
  void SetUpBiosDataArea();
  /// Puts the disc of `folder` into a drive on the first letter from D: that
  /// names no mapped drive, and installs the CD-ROM extensions.
  void InstallCdrom(const std::filesystem::path& folder);
  void WriteSerialPortCount();
  void UpdateBiosTick(uint64_t now_ns);
  /// Plays the input script's actions that are due.
  void PlayScript(uint64_t now_ns);
  void PumpHostEvents();
  void HandleHostEvent(const HostEvent& event);
  /// Presses or releases the key that types on the program's layout what
  /// the host's key shows; a release lets go of the key its press pressed.
  void HandleHostKey(const HostEvent& event);
  void OnQuitRequest();
  /// Ends the program when SIGTERM or SIGINT came: at once unless a file is
  /// open for writing, else once it is closed or the wait grew too long.
  void EndOnTerminationSignal();
  /// Runs the handlers of the deliverable interrupts; returns how many ran.
  int DeliverInterrupts();
  /// Lets the keyboard controller and the UARTs hand over their bytes, one
  /// interrupt each, and the mouse driver its events.
  void DeliverDeviceInput(uint64_t now_ns);

  PlatformSettings settings_;
  std::string command_tail_;
  // Zero until written and resident only where touched: most of the 1 MB
  // is never used, and faulting it all in cost milliseconds at start-up.
  ZeroedPages conventional_memory_;
  std::array<InterruptHandler, 256> vectors_{};
  std::array<RegisterService, 256> services_{};
  std::unique_ptr<Clock> clock_;
  VirtualClock* virtual_clock_ = nullptr;
  std::unique_ptr<PortBus> ports_;
  std::unique_ptr<Pic8259> pic_;
  std::unique_ptr<Pit8254> pit_;
  std::unique_ptr<Kbc8042> kbc_;
  std::unique_ptr<Host> host_;
  NullHost* null_host_ = nullptr;  // host_ when it is the null front end's
  std::unique_ptr<VideoMemory> video_memory_;
  std::unique_ptr<VgaDac> dac_;
  std::unique_ptr<VgaSequencer> sequencer_;
  std::unique_ptr<VgaCrtc> crtc_;
  std::unique_ptr<VgaStatus> vga_status_;
  std::unique_ptr<VgaDisplay> display_;
  std::unique_ptr<VbeState> vbe_;
  std::unique_ptr<MouseDriver> mouse_driver_;
  std::unique_ptr<AudioSystem> audio_;
  std::unique_ptr<SoundLibrary> sound_library_;
  std::unique_ptr<CdDrive> cdrom_;
  std::array<std::unique_ptr<Uart8250>, kSerialPorts> uarts_;
  std::unique_ptr<DriveMap> drives_;
  std::unique_ptr<DosFileTable> files_;
  std::unique_ptr<DosFindTable> searches_;
  std::unique_ptr<DosMemoryArena> dos_memory_;
  std::unique_ptr<DescriptorTable> descriptors_;
  std::unique_ptr<ExtendedMemory> extended_memory_;
  std::unique_ptr<BiosKeyboard> bios_keyboard_;
  std::unique_ptr<InputScript> script_;
  std::deque<HostEvent> script_events_;
  QueuedSerialSource* script_com2_ = nullptr;
  CriticalErrorHandler critical_error_handler_ = nullptr;
  bool interrupts_enabled_ = true;
  bool quit_requested_ = false;
  bool in_poll_ = false;
  // The key each held host key pressed, by host key position.
  std::array<uint16_t, 256> pressed_for_host_key_{};
  uint64_t last_pump_ns_ = 0;
  // When a caught signal was first put off for a file being written.
  std::optional<std::chrono::steady_clock::time_point> signal_put_off_since_;
  uint64_t arrivals_ = 0;
  ProgramRest rest_;
};

/// Builds and starts the machine (the first step of every program and test
/// fixture). Throws std::logic_error when one is running already and
/// std::runtime_error when a configured drive's directory is unusable.
void PlatformStart(const PlatformSettings& settings = {});

/// Stops the machine: closes its files and releases its memory blocks.
void PlatformStop();

/// True between PlatformStart() and PlatformStop().
bool PlatformRunning();

/// The running machine (throws std::logic_error when none runs).
PC& Machine();

/// A poll point for waiting loops and tick-counter reads: delivers due
/// interrupts and the front end's input.
void PlatformPoll();

/// The end of one pass of a program's loop (see PC::Rest()).
void PlatformRest();

/// The program's command tail (see PC::command_tail()).
const char* PlatformCommandTail();

/// The program's own path as a DOS path through the drive map (for example
/// "C:\SETUP.EXE"); empty when the executable lies on no drive.
std::string PlatformProgramPath();

/// Host pointer of a linear address: below 0x100000 conventional memory,
/// above it the address itself (extended memory blocks are host blocks).
void* LinearToHost(uintptr_t linear);

/// Linear address of a host pointer (inside conventional memory: its offset).
uintptr_t HostToLinear(const void* host);
