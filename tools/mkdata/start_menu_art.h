// The start menu's pictures in the GUI archive: the twelve characters'
// portraits, the player rows' two icons and the two language pictures.
#pragma once

class RESOURCE_ARCHIVE;

void AddStartMenuPictures(RESOURCE_ARCHIVE& archive);
