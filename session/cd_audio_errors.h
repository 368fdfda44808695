// Error texts of CD_AUDIO, by error code and by device error code 0-15.
#pragma once

inline constexpr int cd_audio_error_count = 8;
inline constexpr int cd_device_error_count = 16;
extern const char* const CD_AUDIO_ERROR_TEXTS[cd_audio_error_count];
extern const char* const CD_DEVICE_ERROR_TEXTS[cd_device_error_count];
