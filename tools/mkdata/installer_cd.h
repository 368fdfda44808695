// The installer's own files on the CD tree: the install script made from
// the game tree, its pictures and its read-me texts, in four languages.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/mkdata/dos_tree.h"

/// The texts of one language (code page 437; "\n" as the script writes a
/// line break inside a box, "~" a soft hyphen).
struct INSTALLER_TEXTS {
    const char* language_name;  ///< the language menu's option
    const char* menu_title;
    const char* full_install;
    const char* minimal_install;
    const char* read_me;
    const char* quit;
    const char* install_over;   ///< the question before installing over a folder holding "SETUP.INI"
    const char* copying;
    const char* installed;
    const char* read_me_file;   ///< below "INSTALL\"
    const char* const* read_me_lines;
};

/// German, English, French, Spanish: the order of SET_LANGUAGE 1-4.
extern const INSTALLER_TEXTS INSTALLER_LANGUAGES[4];

/// The kilobytes a full installation asks for: the game tree's bytes in
/// kilobytes (rounded up) plus 10 %.
uint32_t InstallKilobytes(const std::vector<DOS_TREE_ENTRY>& game_tree);

/// "INSTALL.SCR" for a game tree: language menu, main menu, the full and
/// the minimal installation (folders made first, then a copy line per
/// folder, "SETUP.INI" last), each asking before it installs over a folder
/// that holds "SETUP.INI". Lines end with CR LF.
std::string MakeInstallScript(const std::vector<DOS_TREE_ENTRY>& game_tree);

/// The three installer pictures' names below "INSTALL\".
extern const char* const INSTALLER_PICTURES[3];

/// Writes "INSTALL.SCR", "INSTALL\" with its pictures and read-me texts
/// into the CD tree at `cd_root` ("D:\"), the script made from the game
/// tree at `game_root`.
void WriteInstallerFiles(const std::string& game_root, const std::string& cd_root);
