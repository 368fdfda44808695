/*
 * Keeps the run's one state; a reset assigns in place, so references stay valid.
 */
#include "setup/setup_state.h"

namespace {
SetupState state;
}  // namespace

SetupState& SETUP_State() { return state; }

void SETUP_ResetState() { state = SetupState{}; }
