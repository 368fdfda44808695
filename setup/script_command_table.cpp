/*
 * Maps token ids to the functions that carry them out. SCR_ExecuteLine walks the rows from the top
 * and calls the first one whose id matches.
 */
#include "setup/script_command.h"

// The null command ends the search, so it must stay last; an id found in no row ends the run with
// 1010.
const ScriptCommandEntry kScriptCommands[] = {
    {kTokGoto, CMD_Goto},
    {kTokEnd, CMD_End},
    {kTokIfExists, CMD_IfExists},
    {kTokIfNotExists, CMD_IfNotExists},
    {kTokIfLanguage, CMD_IfLanguage},
    {kTokElse, CMD_Else},
    {kTokEndif, CMD_Endif},
    {kTokCopy, CMD_Copy},
    {kTokInstall, CMD_Install},
    {kTokInstallDirs, CMD_InstallDirs},
    {kTokMakeDir, CMD_MakeDir},
    {kTokCreate, CMD_Create},
    {kTokDelete, CMD_Delete},
    {kTokRename, CMD_Rename},
    {kTokChangeDir, CMD_ChangeDir},
    {kTokCdSource, CMD_CdSource},
    {kTokCdTarget, CMD_CdTarget},
    {kTokWriteIniEntry, CMD_WriteIniEntry},
    {kTokSetLanguage, CMD_SetLanguage},
    {0, nullptr},
};
