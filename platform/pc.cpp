// The machine object: built in one written order, torn down in reverse, and
// brought up to its clock at every poll point.
#include "platform/pc.h"

#include <cctype>
#include <chrono>
#include <cstring>
#include <new>
#include <stdexcept>
#include <thread>

#include "platform/bios/bios_keyboard.h"
#include "platform/cdrom/cd_drive.h"
#include "platform/cdrom/mscdex.h"
#include "platform/bios/equipment.h"
#include "platform/bios/key_layouts.h"
#include "platform/bios/vbe.h"
#include "platform/bios/video_bios.h"
#include "platform/dos/descriptor_table.h"
#include "platform/dos/dos_file_table.h"
#include "platform/dos/dos_find_table.h"
#include "platform/dos/dos_int21.h"
#include "platform/dos/dos_memory_arena.h"
#include "platform/dos/dpmi_int31.h"
#include "platform/dos/drive_map.h"
#include "platform/dos/extended_memory.h"
#include "platform/hardware/kbc_8042.h"
#include "platform/hardware/pic_8259.h"
#include "platform/hardware/pit_8254.h"
#include "platform/hardware/scan_code_table.h"
#include "platform/hardware/uart_8250.h"
#include "platform/hardware/vga_crtc.h"
#include "platform/hardware/vga_dac.h"
#include "platform/hardware/vga_display.h"
#include "platform/hardware/vga_sequencer.h"
#include "platform/hardware/vga_status.h"
#include "platform/hardware/video_memory.h"
#include "platform/host/host.h"
#include "platform/host/null/input_script.h"
#include "platform/host/null/null_host.h"
#include "platform/host/png_writer.h"
#include "platform/mouse/mouse_driver.h"
#include "platform/ports.h"
#include "platform/port_bus.h"
#include "platform/process_exit.h"
#include "platform/serial/open_serial_source.h"
#include "platform/serial/queued_serial_source.h"
#include "platform/sound/audio_system.h"
#include "platform/sound/sound_library_state.h"
#include "platform/termination_signals.h"

namespace {

constexpr uint8_t kFirstIrqVector = 8;
constexpr int kIrqLines = 8;
constexpr uint64_t kNsPerSecond = 1000000000;
constexpr uint64_t kBiosTicksPerDay = 0x1800B0;
constexpr uint64_t kBiosTickDivisor = 65536;
constexpr uint64_t kHostPumpIntervalNs = 1000000;
constexpr uint64_t kPollPacedStepNs = 1000000;
constexpr uint16_t kConventionalKb = 640;
constexpr uint8_t kKeyboardVector = 9;
constexpr uint16_t kSerialBasePorts[kSerialPorts] = {0x3F8, 0x2F8};
constexpr int kSerialIrqs[kSerialPorts] = {4, 3};
constexpr int kCom2 = 1;
// Each round hands over one byte per device; more than this many in one
// poll means a handler that never acknowledges.
constexpr int kMaxInputRounds = 4096;
// The process's end after a second close request: an orderly end as far as
// the machine knows.
constexpr int kExitCodeAfterClose = 1;
constexpr uint16_t kKeyPositionQ = 0x14;
// A file still open for writing this long after a signal does not keep the
// program from ending (a program may keep a log open for good).
constexpr std::chrono::seconds kLongestWriteAfterSignal{2};

std::unique_ptr<PC>& TheMachine() {
  static std::unique_ptr<PC> machine;
  return machine;
}

// The BIOS's own handler of the hardware interrupts: acknowledge and return.
void BiosEndOfInterrupt() { outp(0x20, 0x20); }

std::string JoinCommandTail(const std::vector<std::string>& arguments) {
  std::string tail;
  for (const std::string& argument : arguments) tail += ' ' + argument;
  return tail;
}

std::unique_ptr<Clock> MakeClock(ClockKind kind) {
  switch (kind) {
    case ClockKind::Virtual:
      return std::make_unique<VirtualClock>();
    case ClockKind::PollPaced:
      return std::make_unique<PollPacedClock>(kPollPacedStepNs);
    case ClockKind::Monotonic:
      break;
  }
  return std::make_unique<MonotonicClock>();
}

InterruptHandler DefaultVector(uint8_t n) {
  if (n == kKeyboardVector) return BiosKeyboardInterrupt;
  return (n >= kFirstIrqVector && n < kFirstIrqVector + kIrqLines) ? BiosEndOfInterrupt : nullptr;
}

// Alt+Q: the game and the editor open their quit windows with it, where the
// user confirms or stays; other programs ignore it.
void PressQuitKeys(Kbc8042& keyboard) {
  keyboard.OnHostKey(kKeyPositionLeftAlt, true);
  keyboard.OnHostKey(kKeyPositionQ, true);
  keyboard.OnHostKey(kKeyPositionQ, false);
  keyboard.OnHostKey(kKeyPositionLeftAlt, false);
}

}  // namespace

PC::PC(const PlatformSettings& settings)
    : settings_(settings),
      command_tail_(JoinCommandTail(settings.arguments)),
      conventional_memory_(kConventionalMemoryBytes) {
  if (!conventional_memory_) throw std::bad_alloc();
  clock_ = MakeClock(settings.clock);
  virtual_clock_ = dynamic_cast<VirtualClock*>(clock_.get());
  ports_ = std::make_unique<PortBus>();
  pic_ = std::make_unique<Pic8259>(*ports_);
  pit_ = std::make_unique<Pit8254>(*ports_, *clock_);
  kbc_ = std::make_unique<Kbc8042>(*ports_, *pic_);
  if (settings.use_window_host && settings.window_host != nullptr) host_ = settings.window_host();
  if (!host_) host_ = std::make_unique<NullHost>();
  null_host_ = dynamic_cast<NullHost*>(host_.get());
  video_memory_ = std::make_unique<VideoMemory>(conventional_memory_.data() + kVideoWindow);
  dac_ = std::make_unique<VgaDac>(*ports_);
  sequencer_ = std::make_unique<VgaSequencer>(*ports_, *video_memory_);
  crtc_ = std::make_unique<VgaCrtc>(*ports_);
  vga_status_ = std::make_unique<VgaStatus>(*ports_, *clock_);
  display_ = std::make_unique<VgaDisplay>(*host_, *video_memory_, *crtc_, *dac_);
  vbe_ = std::make_unique<VbeState>();
  mouse_driver_ = std::make_unique<MouseDriver>();
  audio_ = std::make_unique<AudioSystem>(*host_, *clock_);
  sound_library_ = std::make_unique<SoundLibrary>(*audio_);

  drives_ = std::make_unique<DriveMap>();
  std::filesystem::path start = settings.start_directory;
  if (start.empty()) start = std::filesystem::current_path();
  if (!drives_->Map('C', start)) throw std::runtime_error("drive C: cannot be mapped to " + start.string());
  for (const auto& [letter, directory] : settings.extra_drives) {
    if (!drives_->Map(letter, directory)) {
      throw std::runtime_error(std::string("drive ") + letter + ": cannot be mapped to " + directory.string());
    }
  }
  drives_->SetCurrentDrive(std::toupper(static_cast<unsigned char>(settings.start_drive)) - 'A');
  auto drive_of = [&](char letter) { return drives_->Find(std::toupper(static_cast<unsigned char>(letter)) - 'A'); };
  for (const auto& [letter, bytes] : settings.drive_sizes) {
    if (DriveMap::Drive* drive = drive_of(letter)) drive->size_bytes = bytes;
  }
  for (char letter : settings.write_protected_drives) {
    if (DriveMap::Drive* drive = drive_of(letter)) drive->write_protected = true;
  }
  for (char letter : settings.failing_read_drives) {
    if (DriveMap::Drive* drive = drive_of(letter)) drive->reads_fail = true;
  }

  files_ = std::make_unique<DosFileTable>();
  searches_ = std::make_unique<DosFindTable>();
  dos_memory_ = std::make_unique<DosMemoryArena>();
  descriptors_ = std::make_unique<DescriptorTable>();
  extended_memory_ = std::make_unique<ExtendedMemory>(settings.memory_bytes);

  SetUpBiosDataArea();
  VideoBiosSetMode(*this, static_cast<uint8_t>(VideoMode::Text80x25));
  for (int port = 0; port < kSerialPorts; ++port) {
    if (!settings.serial_devices[port].empty()) PlugSerialDevice(port, OpenSerialSource(settings.serial_devices[port]));
  }
  bios_keyboard_ = std::make_unique<BiosKeyboard>(*this);
  for (int n = 0; n < 256; ++n) vectors_[n] = DefaultVector(static_cast<uint8_t>(n));
  services_[0x10] = VideoBiosService;
  services_[0x11] = EquipmentService;
  services_[0x16] = BiosKeyboardService;
  services_[0x21] = DosService;
  services_[0x31] = DpmiService;
  services_[0x33] = MouseService;
  if (!settings.cdaudio_directory.empty()) InstallCdrom(settings.cdaudio_directory);
  if (!settings.input_script.empty()) {
    RunInputScript(std::make_unique<InputScript>(InputScript::Load(settings.input_script)));
  }
}

void PC::InstallCdrom(const std::filesystem::path& folder) {
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error)) return;
  constexpr int kFirstCdDrive = 'D' - 'A';
  constexpr int kLastDrive = 'Z' - 'A';
  for (int drive = kFirstCdDrive; drive <= kLastDrive; ++drive) {
    if (drives_->Find(drive) != nullptr) continue;
    cdrom_ = std::make_unique<CdDrive>(*audio_, CdDisc::FromFolder(folder), static_cast<uint8_t>(drive));
    services_[0x2F] = CdromExtensionsService;
    return;
  }
}

void PC::CloseFrontEndForTheEnd() {
  audio_->CloseOutput();
  host_->ShowTextMode();
  null_host_ = nullptr;
  host_.reset();
}

void PC::RunInputScript(std::unique_ptr<InputScript> script) {
  script->set_origin_ns(clock_->NowNs());
  if (script->uses_com2() && script_com2_ == nullptr) {
    if (uarts_[kCom2]) throw std::runtime_error("COM2 is fed by PLATFORM_COM2 and by the input script's com2 lines");
    auto queue = std::make_unique<QueuedSerialSource>();
    QueuedSerialSource* feed = queue.get();
    PlugSerialDevice(kCom2, std::move(queue));
    script_com2_ = feed;
  }
  script_ = std::move(script);
}

void PC::PlayScript(uint64_t now_ns) {
  ScriptTargets targets;
  targets.input = [this](const HostEvent& event) { script_events_.push_back(event); };
  targets.com2 = [this](const std::vector<uint8_t>& bytes) {
    if (script_com2_ != nullptr) script_com2_->Push(bytes.data(), bytes.size());
  };
  // A shot shows the picture as it stands, not as the last retrace left it.
  targets.shot = [this](const std::string& path) {
    display_->PresentNow();
    if (null_host_ != nullptr) return null_host_->SaveShot(path);
    HostPicture picture;
    return display_->BuildPicture(&picture) && WritePng(picture, path);
  };
  targets.shot_next = [this](const std::string& path) {
    if (null_host_ == nullptr) return false;
    null_host_->SaveNextShot(path);
    return true;
  };
  targets.hold = [](int milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); };
  script_->Run(now_ns, targets);
}

void PC::PlugSerialDevice(int port, std::unique_ptr<SerialSource> device) {
  if (port == kCom2) script_com2_ = nullptr;
  uarts_[port].reset();
  uarts_[port] = std::make_unique<Uart8250>(*ports_, *pic_, *clock_, kSerialBasePorts[port], kSerialIrqs[port],
                                            std::move(device));
  WriteWord(kBiosComPortTable + 2 * port, kSerialBasePorts[port]);
  WriteSerialPortCount();
}

void PC::UnplugSerialDevice(int port) {
  uarts_[port].reset();
  if (port == kCom2) script_com2_ = nullptr;
  WriteWord(kBiosComPortTable + 2 * port, 0);
  WriteSerialPortCount();
}

void PC::WriteSerialPortCount() {
  uint16_t count = 0;
  for (const auto& uart : uarts_) count += uart ? 1 : 0;
  uint16_t equipment = ReadWord(kBiosEquipmentWord) & static_cast<uint16_t>(~(7u << kEquipmentSerialPortsShift));
  WriteWord(kBiosEquipmentWord, static_cast<uint16_t>(equipment | (count << kEquipmentSerialPortsShift)));
}

PC::~PC() = default;

void PC::SetUpBiosDataArea() {
  // No UART is installed unless a serial source is configured, so the COM
  // table holds zeros and the equipment word counts no serial port.
  for (int port = 0; port < 2; ++port) WriteWord(kBiosComPortTable + 2 * port, 0);
  WriteWord(kBiosEquipmentWord, kEquipmentFpu | kEquipmentVideoColour80);
  WriteWord(kBiosMemorySizeKb, kConventionalKb);
  conventional_memory_.data()[kBiosVideoMode] = static_cast<uint8_t>(VideoMode::Text80x25);
  WriteWord(0x44A, 80);
  WriteDword(kBiosTickCount, 0);
}

void PC::set_vector(uint8_t n, InterruptHandler handler) {
  vectors_[n] = handler != nullptr ? handler : DefaultVector(n);
}

uint16_t PC::ReadWord(uint32_t linear) const {
  uint16_t value = 0;
  std::memcpy(&value, conventional_memory_.data() + linear, sizeof(value));
  return value;
}

uint32_t PC::ReadDword(uint32_t linear) const {
  uint32_t value = 0;
  std::memcpy(&value, conventional_memory_.data() + linear, sizeof(value));
  return value;
}

void PC::WriteWord(uint32_t linear, uint16_t value) {
  std::memcpy(conventional_memory_.data() + linear, &value, sizeof(value));
}

void PC::WriteDword(uint32_t linear, uint32_t value) {
  std::memcpy(conventional_memory_.data() + linear, &value, sizeof(value));
}

void PC::UpdateBiosTick(uint64_t now_ns) {
  uint64_t ticks = static_cast<uint64_t>(static_cast<unsigned __int128>(now_ns) * kPitInputHz /
                                         (kBiosTickDivisor * kNsPerSecond));
  uint32_t today = static_cast<uint32_t>(ticks % kBiosTicksPerDay);
  if (today < ReadDword(kBiosTickCount)) conventional_memory_.data()[kBiosMidnightFlag] = 1;
  WriteDword(kBiosTickCount, today);
}

void PC::PumpHostEvents() {
  // The script's events come first, as they were due before this pump.
  while (!script_events_.empty()) {
    HostEvent event = script_events_.front();
    script_events_.pop_front();
    HandleHostEvent(event);
  }
  HostEvent event;
  while (host_->PollEvent(&event)) HandleHostEvent(event);
}

void PC::HandleHostEvent(const HostEvent& event) {
  ++arrivals_;
  switch (event.kind) {
    case HostEventKind::KeyDown:
    case HostEventKind::KeyUp:
      HandleHostKey(event);
      break;
    case HostEventKind::Quit:
      OnQuitRequest();
      break;
    case HostEventKind::MouseMotion:
      mouse_driver_->OnHostMotion(event.dx, event.dy);
      break;
    case HostEventKind::MouseButton:
      mouse_driver_->OnHostButton(event.button, event.down);
      break;
  }
}

// A program with a keyboard handler of its own reads the controller's scan
// codes with the German layout; the BIOS reads them with the US one.
void PC::HandleHostKey(const HostEvent& event) {
  const bool down = event.kind == HostEventKind::KeyDown;
  if (event.key_position >= pressed_for_host_key_.size()) {
    kbc_->OnHostKey(event.key_position, down);
    return;
  }
  uint16_t& pressed = pressed_for_host_key_[event.key_position];
  if (down) {
    const KeyLayout layout = vectors_[kKeyboardVector] == BiosKeyboardInterrupt ? KeyLayout::Us : KeyLayout::German;
    const uint16_t key = KeyPositionFor(layout, event.key_position, event.key_character);
    // A repeat on another layout lets go of the key pressed before.
    if (pressed != 0 && pressed != key) kbc_->OnHostKey(pressed, false);
    pressed = key;
    kbc_->OnHostKey(key, true);
    return;
  }
  kbc_->OnHostKey(pressed != 0 ? pressed : event.key_position, false);
  pressed = 0;
}

void PC::OnQuitRequest() {
  // The program did not leave on the keys of the first request.
  if (quit_requested_) PlatformExit(kExitCodeAfterClose);
  quit_requested_ = true;
  PressQuitKeys(*kbc_);
}

void PC::DeliverDeviceInput(uint64_t now_ns) {
  for (int round = 0; round < kMaxInputRounds; ++round) {
    bool moved = kbc_->LoadNextByte();
    for (auto& uart : uarts_) {
      if (uart && uart->ReceiveNextByte(now_ns)) moved = true;
    }
    // A byte taken by a handler makes room for the next one.
    if (DeliverInterrupts() > 0) moved = true;
    if (interrupts_enabled_) mouse_driver_->DeliverEvents();
    if (!moved) return;
  }
}

// Only the program's own waiting points end it: a save of several files
// written and renamed by service calls runs to its end before the next one.
void PC::EndOnTerminationSignal() {
  const int signal_number = CaughtTerminationSignal();
  if (signal_number == 0) return;
  if (files_->AnyOpenForWriting()) {
    const auto now = std::chrono::steady_clock::now();
    if (!signal_put_off_since_) signal_put_off_since_ = now;
    if (now - *signal_put_off_since_ < kLongestWriteAfterSignal) return;
  }
  PlatformEndBySignal(signal_number);
}

int PC::DeliverInterrupts() {
  int delivered = 0;
  if (!interrupts_enabled_) return delivered;
  for (int irq = pic_->NextDeliverable(); irq >= 0; irq = pic_->NextDeliverable()) {
    pic_->Acknowledge(irq);
    vectors_[kFirstIrqVector + irq]();
    ++delivered;
    if (!interrupts_enabled_) break;
  }
  return delivered;
}

void PC::Poll(PollKind kind) {
  // Handlers run with interrupts off, as on the PC: their own port accesses
  // and service calls deliver nothing.
  if (in_poll_) return;
  in_poll_ = true;
  struct Leave {
    bool& flag;
    ~Leave() { flag = false; }
  } leave{in_poll_};
  if (kind == PollKind::Explicit) {
    EndOnTerminationSignal();
    clock_->OnExplicitPoll();
  }
  uint64_t now_ns = clock_->NowNs();
  UpdateBiosTick(now_ns);
  if (script_ && !script_->finished()) PlayScript(now_ns);
  if (kind != PollKind::PortAccess || now_ns - last_pump_ns_ >= kHostPumpIntervalNs) {
    last_pump_ns_ = now_ns;
    PumpHostEvents();
  }
  for (uint32_t ticks = pit_->TakeDueTicks(now_ns); ticks > 0; --ticks) {
    ++arrivals_;
    pic_->Raise(0);
    DeliverInterrupts();
  }
  DeliverDeviceInput(now_ns);
  display_->OnPoll(now_ns);
  // A picture waited for may stand for less than a refresh frame (one drawn
  // while the program loads, which takes no time on a poll-paced clock): each
  // poll of the program and each service call shows it. Port accesses do
  // not, as they come in the middle of changing the colours.
  if (kind != PollKind::PortAccess && null_host_ != nullptr && null_host_->AwaitsNextShot()) {
    display_->PresentChanged();
  }
  audio_->OnPoll();
}

namespace {

// The machine as its program's rest sees it.
class PcResting final : public RestingMachine {
 public:
  explicit PcResting(PC& pc) : pc_(pc) {}
  uint64_t Arrivals() const override { return pc_.arrivals(); }
  uint64_t NowNs() override { return pc_.clock().NowNs(); }
  uint64_t NextTickNs() const override { return pc_.pit().NextTickNs(); }
  void SleepUntilEvent(uint64_t timeout_ns) override { pc_.host().WaitForEvent(timeout_ns); }
  void Poll() override { pc_.Poll(PC::PollKind::Explicit); }

 private:
  PC& pc_;
};

}  // namespace

void PC::Rest() {
  if (virtual_clock_ != nullptr || in_poll_) return;
  display_->OnPictureFinished(clock_->NowNs());
  PcResting resting(*this);
  rest_.Rest(resting);
}

void PlatformStart(const PlatformSettings& settings) {
  if (TheMachine()) throw std::logic_error("the machine is running already");
  // Before the front end starts, so that the window's library leaves the
  // signals to the machine.
  CatchTerminationSignals();
  try {
    TheMachine() = std::make_unique<PC>(settings);
  } catch (...) {
    ReleaseTerminationSignals();
    throw;
  }
}

void PlatformStop() {
  TheMachine().reset();
  ReleaseTerminationSignals();
}

bool PlatformRunning() { return TheMachine() != nullptr; }

PC& Machine() {
  if (!TheMachine()) throw std::logic_error("the machine is not running");
  return *TheMachine();
}

void PlatformPoll() { Machine().Poll(PC::PollKind::Explicit); }

void PlatformRest() { Machine().Rest(); }

const char* PlatformCommandTail() { return Machine().command_tail().c_str(); }

std::string PlatformProgramPath() {
  PC& pc = Machine();
  if (pc.settings().program_path.empty()) return {};
  return pc.drives().DosPathOf(pc.settings().program_path);
}

void* LinearToHost(uintptr_t linear) {
  if (linear < kConventionalMemoryBytes) return Machine().conventional_memory() + linear;
  return reinterpret_cast<void*>(linear);
}

uintptr_t HostToLinear(const void* host) {
  uintptr_t address = reinterpret_cast<uintptr_t>(host);
  uintptr_t base = reinterpret_cast<uintptr_t>(Machine().conventional_memory());
  if (address >= base && address < base + kConventionalMemoryBytes) return address - base;
  return address;
}
