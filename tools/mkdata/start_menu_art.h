// The start menu's own pictures in the GUI archive: the two language
// pictures (the portraits and the player rows' icons come with the game
// windows' art).
#pragma once

class RESOURCE_ARCHIVE;

void AddStartMenuPictures(RESOURCE_ARCHIVE& archive);
