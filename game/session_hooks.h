// The calls of the world up to the user interface (WORLD_UI) as a running
// game answers them: the map views, the road builders, the desktops of the
// session and the sound.
#pragma once

/// Fills every WORLD_UI hook that the view, the desktops and the session
/// answer. The autosave hook belongs to the save window and is left alone.
void InstallGameSessionHooks();
