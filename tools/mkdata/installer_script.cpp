// The install script of the CD, made from the game tree it installs.
#include <functional>

#include "tools/mkdata/installer_cd.h"

namespace {

constexpr int LANGUAGE_COUNT = 4;
constexpr const char* LANGUAGE_LABELS[LANGUAGE_COUNT] = {"German", "English", "French", "Spanish"};

/// The folders and files of the minimal installation: what the game
/// writes or lists itself (drivers, save area, worlds, the world chooser's
/// folders); the rest it reads from the CD.
constexpr const char* MINIMAL_FOLDERS[] = {"DRIVERS", "SAVE", "WORLDS", "DATA\\MAPS3", "DATA\\MAPS4"};

std::string Quoted(const char* text) { return std::string("\"") + text + "\""; }

class SCRIPT_TEXT {
public:
    void Line(const std::string& line) { text_ += line + "\r\n"; }

    /// One line per language, each in its IF_LANGUAGE block.
    void PerLanguage(const std::function<std::string(const INSTALLER_TEXTS&)>& line)
    {
        for (int i = 0; i < LANGUAGE_COUNT; ++i) {
            Line("IF_LANGUAGE " + std::to_string(i + 1));
            Line(line(INSTALLER_LANGUAGES[i]));
            Line("ENDIF");
        }
    }

    const std::string& Text() const { return text_; }

private:
    std::string text_;
};

bool IsFile(const DOS_TREE_ENTRY& entry) { return !entry.is_directory; }

std::string FolderOf(const std::string& path)
{
    size_t slash = path.rfind('\\');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

bool Below(const std::string& path, const std::string& folder)
{
    return path == folder || path.rfind(folder + "\\", 0) == 0;
}

/// The entries an installation copies: all of them, or those below the
/// minimal folders plus the files of the root.
std::vector<DOS_TREE_ENTRY> Selected(const std::vector<DOS_TREE_ENTRY>& tree, bool minimal)
{
    std::vector<DOS_TREE_ENTRY> chosen;
    for (const DOS_TREE_ENTRY& entry : tree) {
        bool wanted = !minimal || (IsFile(entry) && FolderOf(entry.path).empty());
        for (const char* folder : MINIMAL_FOLDERS)
            wanted = wanted || Below(entry.path, folder);
        if (wanted)
            chosen.push_back(entry);
    }
    return chosen;
}

void Installation(SCRIPT_TEXT& script, const std::vector<DOS_TREE_ENTRY>& tree, bool minimal)
{
    const std::vector<DOS_TREE_ENTRY> entries = Selected(tree, minimal);
    script.Line(minimal ? ":Minimal" : ":Full");
    script.Line("SELECT_TARGET_DRIVE " + std::to_string(InstallKilobytes(entries)) + " Main");
    script.Line("SELECT_TARGET_PATH GAME");
    script.Line("CD_TARGET");
    script.Line("IF_EXISTS SETUP.INI");
    script.PerLanguage([](const INSTALLER_TEXTS& t) { return "ASSERT " + Quoted(t.install_over) + " Quit"; });
    script.Line("ENDIF");
    script.Line("SELECT_CD_ROM_DRIVE Main");
    script.PerLanguage([](const INSTALLER_TEXTS& t) { return "PRINT " + Quoted(t.copying); });
    // The start menu writes "DATA\REMAP.DAT", so DATA is made even when
    // none of its files is copied.
    if (minimal)
        script.Line("MAKEDIR DATA");
    for (const DOS_TREE_ENTRY& entry : entries) {
        if (entry.is_directory)
            script.Line("MAKEDIR " + entry.path);
    }
    for (const DOS_TREE_ENTRY& entry : entries) {
        if (!entry.is_directory)
            continue;
        bool has_files = false;
        for (const DOS_TREE_ENTRY& file : entries)
            has_files = has_files || (IsFile(file) && FolderOf(file.path) == entry.path);
        if (has_files)
            script.Line("INSTALL " + entry.path + "\\*.* " + entry.path + "\\");
    }
    // The settings file last: a folder holding it holds a whole installation.
    for (const DOS_TREE_ENTRY& entry : entries) {
        if (IsFile(entry) && FolderOf(entry.path).empty() && entry.path != "SETUP.INI")
            script.Line("INSTALL " + entry.path);
    }
    script.Line("INSTALL SETUP.INI");
    script.Line("UPDATE_INI");
    script.Line("PRINT");
    // The pictures lie on the CD; the current folder is still the target.
    script.Line("CD_SOURCE");
    script.Line("LOAD_BACKGROUND INSTALL\\DONE.LBM");
    script.PerLanguage([](const INSTALLER_TEXTS& t) { return "INFO " + Quoted(t.installed); });
    script.Line("END");
}

}  // namespace

uint32_t InstallKilobytes(const std::vector<DOS_TREE_ENTRY>& game_tree)
{
    uint64_t bytes = 0;
    for (const DOS_TREE_ENTRY& entry : game_tree)
        bytes += entry.size_bytes;
    uint64_t kilobytes = (bytes + 1023) / 1024;
    return uint32_t(kilobytes + (kilobytes + 9) / 10);
}

std::string MakeInstallScript(const std::vector<DOS_TREE_ENTRY>& game_tree)
{
    SCRIPT_TEXT script;
    script.Line("LOAD_BACKGROUND INSTALL\\TITLE.LBM");
    script.Line("MENU_START");
    script.Line("MENU_ENTRY Sprache/Language/Langue/Idioma");
    for (int i = 0; i < LANGUAGE_COUNT; ++i)
        script.Line("MENU_ENTRY " + Quoted(INSTALLER_LANGUAGES[i].language_name) + " " + LANGUAGE_LABELS[i]);
    script.Line("MENU_END");
    for (int i = 0; i < LANGUAGE_COUNT; ++i) {
        script.Line(std::string(":") + LANGUAGE_LABELS[i]);
        script.Line("SET_LANGUAGE " + std::to_string(i + 1));
        script.Line("GOTO Main");
    }
    script.Line(":Main");
    script.Line("LOAD_BACKGROUND INSTALL\\BACK.LBM");
    script.Line("MENU_START");
    for (int i = 0; i < LANGUAGE_COUNT; ++i) {
        const INSTALLER_TEXTS& t = INSTALLER_LANGUAGES[i];
        script.Line("IF_LANGUAGE " + std::to_string(i + 1));
        script.Line("MENU_ENTRY " + Quoted(t.menu_title));
        script.Line("MENU_ENTRY " + Quoted(t.full_install) + " Full");
        script.Line("MENU_ENTRY " + Quoted(t.minimal_install) + " Minimal");
        script.Line("MENU_ENTRY " + Quoted(t.read_me) + " ReadMe");
        script.Line("MENU_ENTRY");
        script.Line("MENU_ENTRY " + Quoted(t.quit) + " Quit");
        script.Line("ENDIF");
    }
    script.Line("MENU_END");
    script.Line(":ReadMe");
    script.PerLanguage([](const INSTALLER_TEXTS& t) { return std::string("TEXT INSTALL\\") + t.read_me_file; });
    script.Line("GOTO Main");
    Installation(script, game_tree, false);
    Installation(script, game_tree, true);
    script.Line(":Quit");
    script.Line("END");
    return script.Text();
}
