// The SDL front end. Pictures take the shape the monitor of the time gave
// them (4:3, or 5:4 for 1280x1024 whose pixels were square). When the
// picture changes size the window takes that shape times the largest whole
// scale that fits the desktop; in a window the player sized, the picture
// takes the largest whole scale that fits, and only a window too small for
// it shrinks it, filtered (see picture_placement.h). The pointer runs in
// relative motion (see relative_pointer.h).
#include "platform/host/sdl/sdl_host.h"

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/host/picture_placement.h"
#include "platform/host/relative_pointer.h"
#include "platform/host/runtime_folder.h"
#include "platform/host/sdl/sdl_key.h"
#include "platform/host/sdl/sdl_library.h"

namespace {

constexpr int kInitialWindowWidth = 960;
constexpr int kInitialWindowHeight = 720;
// The mix runs this far ahead of the clock; the device's own buffer is
// smaller, so it never starves while the program polls.
constexpr uint64_t kAudioLeadNs = 60000000;
constexpr uint16_t kAudioDeviceFrames = 512;
// Frames beyond this much sound waiting are dropped (after a stall, the
// program catching up must not delay the sound by seconds).
constexpr uint32_t kMaxQueuedMs = 250;
constexpr uint64_t kNsPerMillisecond = 1000000;
// A wait for events is never longer than this (the program's timer ticks far
// more often).
constexpr uint64_t kLongestWaitMs = 1000;

class SdlHost final : public Host {
 public:
  SdlHost();
  ~SdlHost() override;
  SdlHost(const SdlHost&) = delete;
  SdlHost& operator=(const SdlHost&) = delete;

  void ShowTextMode() override;
  void Present(const HostPicture& picture) override;
  bool PollEvent(HostEvent* event) override;
  void WaitForEvent(uint64_t timeout_ns) override;
  bool OpenAudio(uint32_t rate_hz) override;
  void QueueAudio(const int16_t* stereo, size_t frames) override;
  void CloseAudio() override;
  uint64_t AudioLeadNs() const override { return kAudioLeadNs; }
  bool PlaysAudio() const override { return audio_device_ != 0; }
  void ShowErrorMessage(const char* title, const char* text) override;

 private:
  void Translate(const SDL_Event& event);
  void MovePointer(int dx, int dy);
  void FitWindowToPicture();
  void Redraw();
  /// The picture as the monitor shows it.
  PixelSize Shape() const;

  const SdlFunctions* sdl_ = nullptr;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  int picture_width_ = 0;
  int picture_height_ = 0;
  std::vector<uint32_t> argb_;
  std::deque<HostEvent> events_;
  RelativePointer pointer_;
  SDL_AudioDeviceID audio_device_ = 0;
  uint32_t audio_rate_hz_ = 0;
};

// The display and sound libraries below SDL look for the user's runtime
// folder and print an error of their own when the session named none.
void NameARuntimeFolder() {
  std::filesystem::path folder = PrivateRuntimeFolder(std::getenv("XDG_RUNTIME_DIR"), "/tmp");
  if (!folder.empty()) setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
}

// A system without SDL runs on the null front end only.
const SdlFunctions& LoadSdl() {
  std::string error;
  const SdlFunctions* sdl = SdlLibrary(error);
  if (sdl == nullptr) {
    throw std::runtime_error("no window can be opened (" + error + "); PLATFORM_FRONTEND=null runs without one");
  }
  return *sdl;
}

SdlHost::SdlHost() : sdl_(&LoadSdl()) {
  NameARuntimeFolder();
  // SIGTERM and SIGINT end the program through the machine, not as a close.
  sdl_->SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (sdl_->SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw std::runtime_error(std::string("no window can be opened (") + sdl_->SDL_GetError() +
                             "); PLATFORM_FRONTEND=null runs without one");
  }
  sdl_->SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  window_ = sdl_->SDL_CreateWindow("Flagstone", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kInitialWindowWidth,
                             kInitialWindowHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN);
  if (window_ != nullptr) renderer_ = sdl_->SDL_CreateRenderer(window_, -1, 0);
  if (renderer_ == nullptr) {
    std::string error = sdl_->SDL_GetError();
    if (window_ != nullptr) sdl_->SDL_DestroyWindow(window_);
    sdl_->SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error("no window can be opened (" + error + "); PLATFORM_FRONTEND=null runs without one");
  }
  // The programs draw their own pointer.
  sdl_->SDL_ShowCursor(SDL_DISABLE);
}

SdlHost::~SdlHost() {
  CloseAudio();
  if (texture_ != nullptr) sdl_->SDL_DestroyTexture(texture_);
  sdl_->SDL_DestroyRenderer(renderer_);
  sdl_->SDL_DestroyWindow(window_);
  sdl_->SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

PixelSize SdlHost::Shape() const {
  if (picture_height_ * 5 == picture_width_ * 4) return {picture_width_, picture_height_};
  return {picture_width_, picture_width_ * 3 / 4};
}

void SdlHost::FitWindowToPicture() {
  SDL_Rect desktop{};
  const int display = sdl_->SDL_GetWindowDisplayIndex(window_);
  if (display < 0 || sdl_->SDL_GetDisplayUsableBounds(display, &desktop) != 0) desktop = SDL_Rect{0, 0, 0, 0};
  const PixelSize window = WindowSizeFor(Shape(), {desktop.w, desktop.h});
  sdl_->SDL_SetWindowSize(window_, window.width, window.height);
  sdl_->SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

void SdlHost::ShowTextMode() { sdl_->SDL_HideWindow(window_); }

void SdlHost::ShowErrorMessage(const char* title, const char* text) {
  // Over the game's window when it is shown, else on its own.
  SDL_Window* parent = (sdl_->SDL_GetWindowFlags(window_) & SDL_WINDOW_SHOWN) != 0 ? window_ : nullptr;
  sdl_->SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title, text, parent);
}

void SdlHost::Present(const HostPicture& picture) {
  if (picture.width != picture_width_ || picture.height != picture_height_ || texture_ == nullptr) {
    if (texture_ != nullptr) sdl_->SDL_DestroyTexture(texture_);
    texture_ = sdl_->SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, picture.width,
                                 picture.height);
    picture_width_ = picture.width;
    picture_height_ = picture.height;
    FitWindowToPicture();
  }
  uint32_t palette[256];
  for (int i = 0; i < 256; ++i) {
    const HostColour& colour = picture.palette[i];
    palette[i] = 0xFF000000u | (uint32_t{colour.red} << 16) | (uint32_t{colour.green} << 8) | colour.blue;
  }
  argb_.resize(picture.pixels.size());
  std::transform(picture.pixels.begin(), picture.pixels.end(), argb_.begin(),
                 [&palette](uint8_t index) { return palette[index]; });
  if (texture_ != nullptr) {
    sdl_->SDL_UpdateTexture(texture_, nullptr, argb_.data(), picture.width * static_cast<int>(sizeof(uint32_t)));
  }
  if (!(sdl_->SDL_GetWindowFlags(window_) & SDL_WINDOW_SHOWN)) {
    sdl_->SDL_ShowWindow(window_);
    sdl_->SDL_SetRelativeMouseMode(SDL_TRUE);
  }
  Redraw();
}

void SdlHost::Redraw() {
  sdl_->SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  sdl_->SDL_RenderClear(renderer_);
  PixelSize output;
  if (texture_ != nullptr && sdl_->SDL_GetRendererOutputSize(renderer_, &output.width, &output.height) == 0) {
    const PicturePlacement placement = PlacePicture(Shape(), output);
    sdl_->SDL_SetTextureScaleMode(texture_, placement.shrunk ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    const SDL_Rect target{placement.x, placement.y, placement.width, placement.height};
    sdl_->SDL_RenderCopy(renderer_, texture_, nullptr, &target);
  }
  sdl_->SDL_RenderPresent(renderer_);
}

// Motion is measured in window pixels, over the picture as the window
// shows it now.
void SdlHost::MovePointer(int dx, int dy) {
  if (picture_width_ == 0) return;
  PixelSize window;
  sdl_->SDL_GetWindowSize(window_, &window.width, &window.height);
  HostEvent event;
  event.kind = HostEventKind::MouseMotion;
  pointer_.Move(dx, dy, {picture_width_, picture_height_}, PlacePicture(Shape(), window), &event.dx, &event.dy);
  if (event.dx != 0 || event.dy != 0) events_.push_back(event);
}

void SdlHost::Translate(const SDL_Event& sdl) {
  HostEvent event;
  switch (sdl.type) {
    case SDL_QUIT:
      event.kind = HostEventKind::Quit;
      events_.push_back(event);
      return;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (HostKeyEventOf(sdl.key, &event)) events_.push_back(event);
      return;
    case SDL_MOUSEMOTION:
      MovePointer(sdl.motion.xrel, sdl.motion.yrel);
      return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      event.kind = HostEventKind::MouseButton;
      switch (sdl.button.button) {
        case SDL_BUTTON_LEFT:
          event.button = 0;
          break;
        case SDL_BUTTON_RIGHT:
          event.button = 1;
          break;
        case SDL_BUTTON_MIDDLE:
          event.button = 2;
          break;
        default:
          return;
      }
      event.down = sdl.type == SDL_MOUSEBUTTONDOWN;
      events_.push_back(event);
      return;
    case SDL_WINDOWEVENT:
      if (sdl.window.event == SDL_WINDOWEVENT_EXPOSED || sdl.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) Redraw();
      return;
    default:
      return;
  }
}

bool SdlHost::PollEvent(HostEvent* event) {
  SDL_Event sdl;
  while (events_.empty() && sdl_->SDL_PollEvent(&sdl)) Translate(sdl);
  if (events_.empty()) return false;
  *event = events_.front();
  events_.pop_front();
  return true;
}

void SdlHost::WaitForEvent(uint64_t timeout_ns) {
  if (!events_.empty()) return;
  // SDL counts whole milliseconds: rounded up, the wait never ends early
  // only to be started again.
  const uint64_t milliseconds = (timeout_ns + kNsPerMillisecond - 1) / kNsPerMillisecond;
  sdl_->SDL_WaitEventTimeout(nullptr, static_cast<int>(std::min<uint64_t>(milliseconds, kLongestWaitMs)));
}

}  // namespace

std::unique_ptr<Host> MakeSdlHost() { return std::make_unique<SdlHost>(); }

// The device pulls from SDL's own queue on its thread; the program thread
// only queues mixed frames, so no program code ever runs on the audio thread.
bool SdlHost::OpenAudio(uint32_t rate_hz) {
  CloseAudio();
  if (sdl_->SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  SDL_AudioSpec wanted{};
  wanted.freq = static_cast<int>(rate_hz);
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 2;
  wanted.samples = kAudioDeviceFrames;
  audio_device_ = sdl_->SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (audio_device_ == 0) {
    sdl_->SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  audio_rate_hz_ = rate_hz;
  sdl_->SDL_PauseAudioDevice(audio_device_, 0);
  return true;
}

void SdlHost::QueueAudio(const int16_t* stereo, size_t frames) {
  if (audio_device_ == 0) return;
  const uint32_t frame_bytes = 2 * sizeof(int16_t);
  if (sdl_->SDL_GetQueuedAudioSize(audio_device_) / frame_bytes > audio_rate_hz_ * kMaxQueuedMs / 1000) return;
  sdl_->SDL_QueueAudio(audio_device_, stereo, static_cast<uint32_t>(frames * frame_bytes));
}

void SdlHost::CloseAudio() {
  if (audio_device_ == 0) return;
  sdl_->SDL_CloseAudioDevice(audio_device_);
  audio_device_ = 0;
  sdl_->SDL_QuitSubSystem(SDL_INIT_AUDIO);
}
