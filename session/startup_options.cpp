// The game's start-up steps after the command line.
#include "session/startup_options.h"

#include "engine/core/heap.h"
#include "platform/console.h"
#include "engine/core/game_values.h"
#include "session/heap_report.h"
#include "session/setup_ini.h"

// Turns the command-line words and the heap size into the language and memory-mode globals,
// announcing each choice on the console. The language comes first because the search-path line
// printed while reading the settings file, like the later messages, uses it. ChooseMemoryMode
// receives the heap size as a parameter, so it also runs for sizes no real heap has.
void ApplyStartupOptions(const COMMAND_LINE& command_line)
{
    if (command_line.HasOption("DT")) {
        GAME_LANGUAGE = 1;
        ConsoleWrite("Benutze deutsche Sprache.\n");
    }
    if (command_line.HasOption("ENG")) {
        GAME_LANGUAGE = 0;
        ConsoleWrite("Using english language.\n");
    }
    ReadSetupIni();
    ReportHeapSize(GAME_LANGUAGE == 1);
    if (command_line.HasOption("QUIET"))
        ConsoleWrite(LanguageText("QUIET Argument: Keine Musik und Effekte.\n", "QUIET argument: no sound support.\n"));
    ChooseMemoryMode(command_line, GLOBAL_HEAP.GetSize());
}

void ChooseMemoryMode(const COMMAND_LINE& command_line, int32_t heap_bytes)
{
    if (command_line.HasOption("LOWMEM")) {
        LOW_MEMORY_MODE = 1;
        ConsoleWrite(LanguageText("LOWMEM Argument: Benutze weniger Speicher!\n",
                                  "LOWMEM argument: using memory saving data files!\n"));
    }
    // Independent of LOWMEM, so both messages can appear. 5999999 bytes switches the mode on,
    // 6000000 does not.
    if (heap_bytes < low_memory_heap_bytes) {
        LOW_MEMORY_MODE = 1;
        ConsoleWrite(LanguageText("Starte 8MB-Version!\n", "Starting 8MB-mode!\n"));
    }
}
