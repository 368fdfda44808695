// The start-up lines that describe the mouse driver: its version, the kind
// of mouse and the port it sits on. They are always in English.
#pragma once

/// Prints "Mouse driver: ...", "Mouse type: ..." and "Mouse port: ...".
void ReportMouseDriver();
