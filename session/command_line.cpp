// The game's command line and its help text.
#include "session/command_line.h"

#include "platform/console.h"
#include "platform/process_exit.h"

// Answers whether a word was given among the program's arguments. The constructor searches for the
// help words first and, on a match, prints the help and exits; otherwise it prints the banner, if
// there is one, and publishes the object through CURRENT_COMMAND_LINE until the destructor clears
// it. Arguments are not copied, so the array passed in must outlive the object.
COMMAND_LINE* CURRENT_COMMAND_LINE = nullptr;

namespace {

char AsciiUpper(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool EqualsIgnoringCase(const char* a, const char* b)
{
    for (; *a != '\0' && *b != '\0'; ++a, ++b) {
        if (AsciiUpper(*a) != AsciiUpper(*b))
            return false;
    }
    // Equal only if both ended together: for "QUIE" and "QUIET" this compares the terminator with
    // 'T'.
    return *a == *b;
}

}  // namespace

namespace {

// The null ends the constructor's search loop.
const char* const game_help_words[] = {"?", "/?", "-?", nullptr};

}  // namespace

COMMAND_LINE::COMMAND_LINE(int32_t count, const char* const* vector)
    : COMMAND_LINE(count, vector, PROGRAM_HELP{game_help_words, PrintHelp, nullptr})
{
}

COMMAND_LINE::COMMAND_LINE(int32_t count, const char* const* vector, const PROGRAM_HELP& help)
    : count_(count), vector_(vector)
{
    for (const char* const* word = help.words; *word != nullptr; ++word) {
        // Works this early because count_ and vector_ are set before the body runs.
        if (HasOption(*word)) {
            help.print_help();
            PlatformExit(0);
        }
    }
    if (help.print_banner != nullptr) help.print_banner();
    CURRENT_COMMAND_LINE = this;
}

COMMAND_LINE::~COMMAND_LINE()
{
    CURRENT_COMMAND_LINE = nullptr;
}

bool COMMAND_LINE::HasOption(const char* word) const
{
    for (int32_t i = 1; i < count_; ++i) {
        // Null entries are skipped, as the comparison reads through both pointers.
        if (vector_[i] != nullptr && EqualsIgnoringCase(vector_[i], word))
            return true;
    }
    return false;
}

void COMMAND_LINE::PrintHelp()
{
    static const char* const lines[] = {
        "\n\n",
        "Flagstone version " FLAGSTONE_VERSION "\n",
        "\n",
        "QUIET:  Disable sound support (AIL).\n",
        "LOWMEM: Use memory saving data files.\n",
        "\n",
        "HEAP_MIN_SIZE=bytes: Minimum size of game heap.\n",
        "HEAP_MAX_SIZE=bytes: Maximum size of game heap.\n",
        "LEAVE_AVAILABLE=bytes: XMS Memory to leave available.\n",
        "SYS_LOG_ON: Enable system log file.\n",
        "\n",
        "M1COM1 or USE_SERIAL: Use serial int for mouse 1 (instead of driver).\n",
        "M2COM2 or USE_COM2_FOR_SECONDARY_MOUSE: Use com 2 for secondary mouse.\n",
        "\n",
    };
    for (const char* line : lines)
        ConsoleWrite(line);
}
