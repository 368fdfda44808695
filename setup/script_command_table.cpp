#include "setup/script_command.h"

const ScriptCommandEntry kScriptCommands[] = {
    {kTokGoto, CMD_Goto},
    {kTokEnd, CMD_End},
    {kTokIfExists, CMD_IfExists},
    {kTokIfNotExists, CMD_IfNotExists},
    {kTokIfLanguage, CMD_IfLanguage},
    {kTokElse, CMD_Else},
    {kTokEndif, CMD_Endif},
    {kTokWriteIniEntry, CMD_WriteIniEntry},
    {kTokSetLanguage, CMD_SetLanguage},
    {0, nullptr},
};
