// The program's system log.
#include "session/system_log.h"

LOGFILE& SystemLog()
{
    static LOGFILE log;
    return log;
}

void OpenSystemLog()
{
    SystemLog().Open("SYSTEM.LOG");
}
