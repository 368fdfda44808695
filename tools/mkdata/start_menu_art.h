// The start menu's own pictures in the GUI archive: the two language
// pictures and the campaign map's markers (the portraits and the player
// rows' icons come with the game windows' art).
#pragma once

class RESOURCE_ARCHIVE;

/// How many pictures AddStartMenuPictures adds.
inline constexpr int START_MENU_PICTURE_COUNT = 5;

void AddStartMenuPictures(RESOURCE_ARCHIVE& archive);
