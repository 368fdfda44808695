// The settings file (KEY=VALUE lines under "[SECTION]" lines, CR LF) at the
// installer's INI path, and the hand-back file that tells the program that
// started the installer where the game went.
#pragma once

#include <cstddef>

/// Finds a key (any case, compared over the shorter of key and line) and
/// copies its value, cut to size - 1 characters; the buffer is cleared first.
bool INI_GetString(const char* section, const char* key, char* buffer, size_t size);

/// Replaces or adds key=value and rewrites the whole file; the file is only
/// replaced when every line and the close were written.
bool INI_PutString(const char* section, const char* key, const char* value);

/// LANGUAGE and CD_ROM_DRIVE of section SYSTEM at start (LANGUAGE outside 1-4
/// is ignored).
void SETUP_ReadIni();

/// Points the INI path into the target directory once there is one.
void SETUP_MoveIniToTarget();

/// Writes VESA, FPU, CD_ROM_DRIVE, SOURCE_PATH and LANGUAGE into section
/// SYSTEM of a settings file that already exists.
void SETUP_WriteSystemSection(bool vesa);

/// Writes "[PATH]", CR LF, "PATH=", the target path and a zero byte to the
/// hand-back path, and comes back to the drive and directory it found.
void SETUP_WritePathFile();

/// The end of a run: unless the settings were written, hands back "$$$"
/// (nothing installed).
void SETUP_HandBackAtEnd();
