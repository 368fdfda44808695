// The editor's own builds of shared drawing rules: its framed windows leave
// out the top corner icons their flags do not ask for, its texts break lines
// on CR alone, and its dialogs and picture buttons take the editor's look.
#pragma once

/// Switches the shared rules to the editor's for the rest of the program.
void UseEditorBuilds();
