// The exit for unrecoverable conditions (missing resources, script errors,
// DPMI failures, full sprite tables, objects that cannot be saved).
#pragma once

/// Switches to text mode, prints "\n\nSYSTEM ERROR:\n\n<text>\n\n\n", writes
/// out and syncs the disks, and ends the process with exit code 255.
[[noreturn]] void SystemError(const char* text);
