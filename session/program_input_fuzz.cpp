// Fuzz target of what a program is given as it starts: the game's command
// line and the null front end's input script. The first byte picks one.
//   - Command line: the rest, cut at zero bytes, is the argument list. A help
//     word ends the program by design, so such a list is only checked for
//     being one; any other list must answer every option word as a plain
//     comparison without regard to case would, and the command tail made of
//     it must give a number behind an option exactly when the option occurs.
//   - Input script: the rest is a script, refused with a message naming its
//     line, or parsed into sound actions in tick order.
// Every heap byte must come back.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/options.h"
#include "platform/host/null/input_script.h"
#include "session/command_line.h"
#include "test_support/heap_balance.h"

namespace {

constexpr size_t kMaxArguments = 64;
constexpr const char* kOptionWords[] = {"QUIET", "LOWMEM", "NOSETUP", "NODAT", "DT", "ENG", "quiet", "Eng"};
constexpr const char* kTailOptions[] = {"HEAP_MIN_SIZE=", "HEAP_MAX_SIZE=", "LEAVE_AVAILABLE=", "SYS_LOG_ON",
                                        "M1COM1",         "USE_SERIAL",     "M2COM2"};

char Upper(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool SameIgnoringCase(const std::string& a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (Upper(a[i]) != Upper(b[i]))
            return false;
    }
    return true;
}

bool Listed(const std::vector<std::string>& arguments, std::string_view word)
{
    for (size_t i = 1; i < arguments.size(); ++i) {
        if (SameIgnoringCase(arguments[i], word))
            return true;
    }
    return false;
}

void CheckCommandLine(const uint8_t* data, size_t size)
{
    std::vector<std::string> arguments = {"GAME.EXE"};
    std::string current;
    for (size_t i = 0; i < size && arguments.size() < kMaxArguments; ++i) {
        if (data[i] == 0) {
            arguments.push_back(current);
            current.clear();
        } else {
            current.push_back(static_cast<char>(data[i]));
        }
    }
    if (arguments.size() < kMaxArguments)
        arguments.push_back(current);
    if (Listed(arguments, "?") || Listed(arguments, "/?") || Listed(arguments, "-?"))
        return;

    std::vector<const char*> vector;
    for (const std::string& argument : arguments)
        vector.push_back(argument.c_str());
    {
        COMMAND_LINE command_line(static_cast<int32_t>(vector.size()), vector.data());
        if (CURRENT_COMMAND_LINE != &command_line)
            __builtin_trap();
        for (const char* word : kOptionWords) {
            if (command_line.HasOption(word) != Listed(arguments, word))
                __builtin_trap();
        }
        for (size_t i = 1; i < arguments.size(); ++i) {
            if (!command_line.HasOption(arguments[i].c_str()))
                __builtin_trap();
        }
    }
    if (CURRENT_COMMAND_LINE != nullptr)
        __builtin_trap();

    std::string tail;
    for (size_t i = 1; i < arguments.size(); ++i)
        tail += " " + arguments[i];
    for (const char* option : kTailOptions) {
        const bool present = HasOptionIn(tail, option);
        const int32_t value = GetOptionValueIn(tail, option);
        // A present option reads -1 only when the tail says so ("=-1").
        if ((!present && value != -1) || (present && value == -1 && tail.find('-') == std::string::npos))
            __builtin_trap();
    }
}

void CheckInputScript(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<ScriptAction> actions;
    try {
        actions = ParseInputScript(text);
    } catch (const std::runtime_error& error) {
        if (std::string_view(error.what()).find("line ") == std::string_view::npos)
            __builtin_trap();
        return;
    }
    const auto lines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
    for (size_t i = 0; i < actions.size(); ++i) {
        const ScriptAction& action = actions[i];
        if (action.line < 1 || action.line > lines || (i > 0 && actions[i - 1].tick > action.tick))
            __builtin_trap();
        const bool sound = action.kind == ScriptAction::Kind::Key      ? action.key_position != 0
                           : action.kind == ScriptAction::Kind::Com2   ? !action.bytes.empty()
                           : action.kind == ScriptAction::Kind::Button ? action.button <= 1
                                                                       : true;
        if (!sound)
            __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0 || size > (1u << 16))
        return 0;
    RunHeapBalanced([&] {
        if ((data[0] & 1) == 0)
            CheckCommandLine(data + 1, size - 1);
        else
            CheckInputScript(data + 1, size - 1);
    });
    return 0;
}
