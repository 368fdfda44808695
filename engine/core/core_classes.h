// Registration of the storable classes of the engine's core folder. Each
// folder offers one such function; the programs call them in their start-up
// sequence, and tests call the ones they need.
#pragma once

/// Registers MEMORY (1), STORABLELIST (12), STORABLEDLIST (13),
/// STORABLEARRAY (20000) and STRINGTABLE (64999). Calling it again changes
/// nothing.
void RegisterCoreClasses();
