// The program's system log "SYSTEM.LOG": written only when the command tail
// holds "SYS_LOG_ON" or "SYSLOGON"; otherwise it stays disabled.
#pragma once

#include "engine/core/logfile.h"

/// The system log of the program (disabled until OpenSystemLog).
LOGFILE& SystemLog();

/// Opens the system log: creates "SYSTEM.LOG" empty when the command tail
/// asks for it. The last step of the early start-up.
void OpenSystemLog();
