// The game's command line: its options are whole words, compared without
// regard to case ("QUIET", "LOWMEM", "NOSETUP", "NODAT", "DT", "ENG"); "?",
// "/?" or "-?" print the help text and end the program.
#pragma once

#include <cstdint>

class COMMAND_LINE {
public:
    /// Keeps the arguments of main (argument 0, the program, is never
    /// compared). A help word prints the help text and ends the program
    /// with exit code 0; otherwise CURRENT_COMMAND_LINE points here.
    COMMAND_LINE(int32_t count, const char* const* vector);
    /// The same for another program: its own help words (ended by null) and
    /// help text; otherwise `banner` is printed when it is not null.
    struct PROGRAM_HELP {
        const char* const* words;
        void (*print_help)();
        void (*print_banner)();
    };
    COMMAND_LINE(int32_t count, const char* const* vector, const PROGRAM_HELP& help);
    ~COMMAND_LINE();
    COMMAND_LINE(const COMMAND_LINE&) = delete;
    COMMAND_LINE& operator=(const COMMAND_LINE&) = delete;

    /// True when one of the arguments 1 to count - 1 equals `word` without
    /// regard to case (ASCII letters only).
    bool HasOption(const char* word) const;

    /// Prints the help text (always English).
    static void PrintHelp();

private:
    int32_t count_;
    const char* const* vector_;
};

/// The command line of the running program while it exists, else null.
extern COMMAND_LINE* CURRENT_COMMAND_LINE;
