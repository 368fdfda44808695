// The room a mission text has: the portrait box's text view beside the
// speaker's portrait, which shows a trigger's text and its follow-up
// one paragraph below it.
#pragma once

class FONT;

/// The portrait box of a mission text: 500 x 340 with a text view from
/// (20, 30) that leaves 40 pixels and the portrait's width beside it and 50
/// pixels below. The portraits are at most this wide.
inline constexpr int PORTRAIT_WIDTH_MAX = 110;
inline constexpr int MISSION_TEXT_WIDTH = 500 - 40 - PORTRAIT_WIDTH_MAX;
inline constexpr int MISSION_TEXT_HEIGHT = 340 - 50;

/** The lines the text view needs for `text` in `font`, wrapping words at
 *  MISSION_TEXT_WIDTH; "@@" and an empty line ("\r\n\r\n") each start a
 *  new paragraph after an empty line. */
int MissionTextLines(const char* text, FONT& font);

/** The text and its follow-up (empty for none), as the box shows them,
 *  fit the text view's height with the lines `font` draws. */
bool MissionTextFits(const char* text, const char* follow_up, FONT& font);
