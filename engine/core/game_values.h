// Process-wide values of the game program that its start-up sets and the
// rest of the program (world, user interface, session) reads.
#pragma once

#include <cstdint>

/// 1 German, 0 English: the language of texts and console messages.
extern uint16_t GAME_LANGUAGE;
/// 1 selects the memory-saving variants of the data files.
extern uint16_t LOW_MEMORY_MODE;
/// Resolution index (0 for 640 wide, 1 for 800, 2 for 1024, 3 for 1280) of
/// the next game's screen; the start menu keeps it in "SAVE\RES.DAT".
extern uint16_t SCREEN_RESOLUTION;

/// The German or the English form of a console message, by GAME_LANGUAGE.
inline const char* LanguageText(const char* german, const char* english)
{
    return GAME_LANGUAGE == 1 ? german : english;
}

/// True when the game speaks German; the user interface picks texts and
/// pictures by it.
inline bool IsLanguageGerman() { return GAME_LANGUAGE == 1; }

/// True when the game speaks English.
inline bool IsLanguageEnglish() { return GAME_LANGUAGE == 0; }
