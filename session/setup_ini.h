// The one setting the game takes from the installer's "SETUP.INI": the
// additional data path (data left on the CD-ROM), which becomes a search
// directory of the file layer.
#pragma once

/// Reads the group "SYSTEM" of "SETUP.INI" in the current directory and adds
/// the text after '=' of every "SOURCE_PATH" line (up to the first control
/// character) as a search directory, naming it on the console. No file: no
/// path and no message. A file without the group ends the program through
/// the script reader's "Group not found".
void ReadSetupIni();

class SCRIPT;

/// ReadSetupIni's work on a script that is already open: what a script told
/// to throw its errors refuses ends ReadSetupIni, by design, with the
/// program.
void ReadSetupScript(SCRIPT& script);
