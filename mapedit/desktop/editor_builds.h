// The editor's own builds of shared drawing rules: its framed windows leave
// out the top corner icons their flags do not ask for, and its texts break
// lines on CR alone.
#pragma once

/// Switches the shared rules to the editor's for the rest of the program.
void UseEditorBuilds();
