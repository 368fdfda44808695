// The install script: a text of CR-ended lines, each a token and its words,
// labels (":Name") and IF/ELSE/ENDIF blocks. Loading prepares the lines in
// place; executing a line returns the index of the next one (-1 ends).
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

constexpr int kScriptMaxLine = 255;
constexpr int kScriptMaxWords = 20;

struct InstallScript {
  std::vector<char> text;        // the file plus a zero byte, edited in place
  int32_t line_count = 0;
  std::vector<uint32_t> lines;   // offset of each trimmed line in text
};

/// The words of one line, held in their own copy of the line.
struct ScriptWords {
  char copy[kScriptMaxLine + 2] = {};
  uint16_t start[kScriptMaxWords] = {};
  int32_t count = 0;
  const char* Word(int i) const { return copy + start[i]; }
};

/// Token ids.
enum ScriptTokenId : int32_t {
  kTokGoto = 1000, kTokEnd = 1001, kTokUpdateIni = 1002,
  kTokIfExists = 2000, kTokIfNotExists = 2001, kTokIfLanguage = 2002, kTokIfLast = 2003,
  kTokElse = 2004, kTokEndif = 2005,
  kTokCopy = 3000, kTokInstall = 3001, kTokMakeDir = 3002, kTokCreate = 3003, kTokDelete = 3004,
  kTokRename = 3005, kTokExecuteSilent = 3006, kTokExecuteOwnScreen = 3007, kTokChangeDir = 3008,
  kTokSelectTargetDrive = 3009, kTokSelectTargetPath = 3010, kTokCdSource = 3011,
  kTokCdTarget = 3012, kTokSelectCdRomDrive = 3014, kTokInstallDirs = 3015, kTokWriteIniEntry = 3017,
  kTokMenuStart = 4000, kTokMenuEntry = 4001, kTokMenuEnd = 4002, kTokPrint = 4003, kTokText = 4004,
  kTokAssert = 4005, kTokInfo = 4006, kTokError = 4007, kTokLoadBackground = 4008,
  kTokSetLanguage = 4009,
};

struct ScriptToken {
  const char* name;
  int32_t id;
};

/// The token table in search order, ending with a null name.
extern const ScriptToken kScriptTokens[];

/// Loads and prepares a script file from the current directory (1002, 1003).
void SCR_Load(InstallScript* script, const char* name);

/// Prepares script text held in memory (as SCR_Load does after reading).
void SCR_Prepare(InstallScript* script, std::string_view bytes);

/// The prepared text of a line.
const char* SCR_LineText(const InstallScript& script, int32_t index);

/// The token id of a line: 0 for an empty or label line, -1 for none known.
int32_t SCR_FindToken(const InstallScript& script, int32_t index);

/// The index of the first label line ":name", or -1.
int32_t SCR_FindLabel(const InstallScript& script, const char* name);

/// Splits a line into words, the token being word 0 (1011, 1030).
void SCR_SplitWords(const InstallScript& script, int32_t index, ScriptWords* words);

/// A word's integer value (1019 for other characters or beyond 32 bits).
int32_t SCR_ParseInt(const char* word, int32_t index);

/// Executes a line; the next line's index or -1.
int32_t SCR_ExecuteLine(const InstallScript& script, int32_t index, int32_t* depth);

/// Where execution resumes after a failed IF (mode kTokElse) or an executed
/// ELSE (mode kTokEndif).
int32_t SCR_SkipBlock(const InstallScript& script, int32_t index, int32_t mode);

/// The IF depth at a line: blocks opened minus blocks closed above it.
int32_t SCR_IfDepth(const InstallScript& script, int32_t target);

/// Runs the script from its first line until a line ends the run (1024 when
/// a block is still open then).
void SCR_Run(const InstallScript& script);

/// Ends the run with a "line %li:%s" message for a line.
[[noreturn]] void SCR_LineError(const InstallScript& script, int32_t number, int32_t index);
