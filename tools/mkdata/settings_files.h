// The settings files of the game tree: the installer's "SETUP.INI", the
// mission unlock file and the sound drivers' configuration.
#pragma once

#include <string>

/// "SETUP.INI" as all three of its readers accept it: "[SYSTEM]" first,
/// then only KEY=VALUE lines, CR LF everywhere.
std::string SetupIniText();
/// "SAVE\MISSION.DAT": mission 0 unlocked, the other 29 locked.
std::string MissionUnlockText();
/// "DRIVERS\MDI.INI": music through the General MIDI synthesiser.
std::string MusicDriverIniText();
/// "DRIVERS\DIG.INI": effects through the mixer at 22,050 Hz.
std::string EffectsDriverIniText();

/// Writes the four files into the game tree at `game_root` ("C:\"), whose
/// folders "SAVE" and "DRIVERS" must exist.
void WriteSettingsFiles(const std::string& game_root);
