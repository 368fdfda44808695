// Numbered log lines. In flush mode 1 each line opens the file at its end,
// writes and closes again, so nothing is lost when the program dies.
#include "engine/core/logfile.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/core/options.h"

LOGFILE::LOGFILE(const char* name)
{
    Init();
    Open(name);
}

void LOGFILE::Done()
{
    if (!disabled_) {
        Close();
    }
}

void LOGFILE::Init()
{
    // A disabled log keeps its line number and flush mode, so Open has to clear the flag before it
    // calls Init.
    if (disabled_) {
        return;
    }
    line_number_ = 0;
    flush_mode_ = 1;
}

void LOGFILE::Open(const char* name)
{
    if (name == nullptr || name[0] == '\0') {
        disabled_ = true;
        return;
    }
    // The search is case-sensitive and matches anywhere in the name, so a path that contains
    // "SYSTEM.LOG" needs the option as well.
    if (std::strstr(name, "SYSTEM.LOG") != nullptr && !HasOption("SYS_LOG_ON") && !HasOption("SYSLOGON")) {
        disabled_ = true;
        return;
    }
    disabled_ = false;
    Assign(name);
    Init();
    Rewrite();
    Close();
}

void LOGFILE::Print(const char* text)
{
    if (disabled_) {
        return;
    }
    ++line_number_;
    const int length = std::snprintf(nullptr, 0, "% 6ld| %s \r\n", static_cast<long>(line_number_), text);
    std::string line(static_cast<size_t>(length) + 1, '\0');
    std::snprintf(line.data(), line.size(), "% 6ld| %s \r\n", static_cast<long>(line_number_), text);
    line.pop_back();
    if (flush_mode_ == 1) {
        Append();
    }
    Write(line.data(), line.size());
    if (flush_mode_ == 1) {
        Close();
    }
}

void LOGFILE::Printf(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    va_list copy;
    // Measuring uses up an argument list, so it works on a copy and the original is left for the
    // real formatting.
    va_copy(copy, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string text(static_cast<size_t>(length < 0 ? 0 : length) + 1, '\0');
    std::vsnprintf(text.data(), text.size(), format, arguments);
    va_end(arguments);
    Print(text.c_str());
}

void LOGFILE::SetFlushMode(uint8_t mode)
{
    if (disabled_) {
        return;
    }
    flush_mode_ = mode;
    // Closing comes first for either mode; mode 0 then reopens the file at its end, and Print
    // writes to it without opening or closing.
    Close();
    if (mode == 0) {
        Append();
    }
}
