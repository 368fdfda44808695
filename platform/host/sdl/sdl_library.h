// The SDL functions the windowed front end calls, loaded when a window is
// first asked for: SDL and the display, sound-server and codec libraries it
// links cost tens of milliseconds to load, which a run on the null front
// end need not wait for.
#pragma once

#include <SDL.h>

#include <string>

/// Debian's SDL library, by the file name of its ABI version.
inline constexpr const char* kSdlLibraryName = "libSDL2-2.0.so.0";

#define FLAGSTONE_SDL_FUNCTIONS(X)                                                                           \
  X(SDL_InitSubSystem) X(SDL_QuitSubSystem) X(SDL_GetError) X(SDL_SetHint) X(SDL_CreateWindow)                \
  X(SDL_DestroyWindow) X(SDL_ShowWindow) X(SDL_HideWindow) X(SDL_GetWindowFlags) X(SDL_ShowCursor)            \
  X(SDL_CreateRenderer) X(SDL_DestroyRenderer) X(SDL_SetRenderDrawColor) X(SDL_GetRendererOutputSize)        \
  X(SDL_RenderClear) X(SDL_RenderCopy) X(SDL_RenderPresent) X(SDL_CreateTexture) X(SDL_DestroyTexture)        \
  X(SDL_UpdateTexture) X(SDL_SetTextureScaleMode) X(SDL_PollEvent) X(SDL_WaitEventTimeout)                   \
  X(SDL_OpenAudioDevice) X(SDL_CloseAudioDevice) X(SDL_PauseAudioDevice) X(SDL_QueueAudio)                    \
  X(SDL_GetQueuedAudioSize)                                                                                   \
  X(SDL_SetWindowSize) X(SDL_SetWindowPosition) X(SDL_GetWindowSize) X(SDL_GetWindowDisplayIndex)             \
  X(SDL_GetDisplayUsableBounds) X(SDL_SetRelativeMouseMode) X(SDL_ShowSimpleMessageBox)

/// Every SDL function the front end calls, by its own name.
struct SdlFunctions {
#define FLAGSTONE_SDL_MEMBER(name) decltype(&::name) name = nullptr;
  FLAGSTONE_SDL_FUNCTIONS(FLAGSTONE_SDL_MEMBER)
#undef FLAGSTONE_SDL_MEMBER
};

/// The system's SDL library, loaded on the first call and kept; null when
/// it or one of its functions is missing, with the reason in `error`.
const SdlFunctions* SdlLibrary(std::string& error);
