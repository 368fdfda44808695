// A FILE that writes numbered lines "% 6ld| %s \r\n". In flush mode 1 every
// line is appended and the file closed again, so the log is complete even
// when the program ends abruptly.
#pragma once

#include <cstdint>

#include "engine/core/file.h"

class LOGFILE : public engine::FILE {
public:
    /// Opens the log (see Open); a null or empty name gives a disabled log.
    explicit LOGFILE(const char* name = nullptr);

    /// Closes the file unless the log is disabled.
    void Done() override;
    /// Unless disabled: line number 0, flush mode 1.
    void Init() override;

    /// Creates the file empty and closes it. A null or empty name, or a name
    /// holding "SYSTEM.LOG" without the option "SYS_LOG_ON" or "SYSLOGON" on
    /// the command tail, disables the log silently.
    void Open(const char* name);
    /// Writes the next numbered line; nothing when disabled.
    void Print(const char* text);
    /// Printf-style Print.
    void Printf(const char* format, ...) __attribute__((format(printf, 2, 3)));
    /// 1: append and close per line; 0: keep the file open at its end.
    void SetFlushMode(uint8_t mode);

    bool IsDisabled() const { return disabled_; }
    int32_t LineNumber() const { return line_number_; }

private:
    int32_t line_number_ = 0;
    uint8_t flush_mode_ = 1;
    bool disabled_ = false;
};
