// Reading the installer's settings file.
#include "session/setup_ini.h"

#include <cstring>
#include <string>

#include "engine/core/dos_utils.h"
#include "engine/core/file.h"
#include "engine/core/keyword_list.h"
#include "engine/core/script.h"
#include "platform/console.h"
#include "engine/core/game_values.h"

namespace {

constexpr int32_t key_source_path = 1;

/// The text after the first '=' up to the first character below 32; the
/// path is held whole, however long.
bool PathAfterEquals(const char* line, std::string& path)
{
    const char* equals = std::strchr(line, '=');
    if (equals == nullptr)
        return false;
    const char* end = equals + 1;
    while (static_cast<unsigned char>(*end) >= 32)
        ++end;
    path.assign(equals + 1, end);
    return true;
}

}  // namespace

void ReadSetupIni()
{
    if (!FileExists("SETUP.INI"))
        return;
    SCRIPT script;
    script.Open("SETUP.INI");
    ReadSetupScript(script);
    script.Close();
}

void ReadSetupScript(SCRIPT& script)
{
    KEYWORDLIST keywords;
    keywords.Add("SOURCE_PATH", key_source_path);
    script.FindGroup("SYSTEM");
    while (script.ReadLine() != nullptr) {
        const SCRIPT_LINE_KIND kind = script.LineKind();
        if (kind == line_group)
            break;
        if (kind != line_word || keywords.FindId(script.GetSet()) != key_source_path)
            continue;
        std::string path;
        if (!PathAfterEquals(script.Line(), path))
            continue;
        // Only a path that the file layer took is named as added.
        if (engine::FILE::AddSearchDir(path.c_str()) >= 0)
            ConsolePrintf(LanguageText("Zus\x84tzlicher Pfad: %s.\n", "Additional path: %s.\n"), path.c_str());
    }
}
