// What the editor does to the world before every save, so a saved world is
// consistent whatever the tools left: trees where none may stand removed,
// build quality, regions and resources computed anew.
#pragma once

namespace mapedit {

/** False when the map has more regions than the table holds: such a world
 *  is not storable. */
bool PrepareWorldForSave();

}  // namespace mapedit
