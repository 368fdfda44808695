// The installer's dialogs on the screen pixel map: the status box, message
// boxes, the yes/no question, the script's menu, the drive chooser, the
// target-path entry and the text viewer, all run by one button loop. Every
// dialog saves the screen first and puts it back when it closes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "setup/qxlib/qxopm.h"
#include "setup/setup_state.h"

/// A copy of the screen pixel map, taken when made and freed with it.
class GuiScreenCopy {
 public:
  GuiScreenCopy();
  /// Puts the copy back into the screen pixel map.
  void PutBack() const;
  /// Puts the copy back and shows the screen.
  void Show() const;

 private:
  std::vector<uint8_t> pixels_;
};

/// Bits of the button word.
enum GuiButtonBits : uint16_t {
  kGuiLeftDown = 1,
  kGuiLeftPressed = 2,
  kGuiLeftReleased = 4,
  kGuiRightDown = 16,
  kGuiRightPressed = 32,
  kGuiRightReleased = 64,
};

struct GuiInput {
  int x = 0;
  int y = 0;
  uint16_t buttons = 0;
};

/// One event of the ring (after the system library's poll): the pointer
/// position and the button word. Only the buttons' immediate down and up
/// codes count, so one click is one press and one release. False when no
/// event waited.
bool GUI_ReadInput(GuiInput* input);

/// Drops every waiting event.
void GUI_FlushInput();

/// The next key of the keyboard buffer: its character, 1000 + the scan
/// code for an extended key, or -1 when none waits.
int GUI_ReadKey();

/// Extended keys as GUI_ReadKey gives them.
enum GuiKey : int {
  kGuiKeyEnter = 13,
  kGuiKeyEsc = 27,
  kGuiKeyBackspace = 8,
  kGuiKeyUp = 1072,
  kGuiKeyPageUp = 1073,
  kGuiKeyLeft = 1075,
  kGuiKeyRight = 1077,
  kGuiKeyDown = 1080,
  kGuiKeyPageDown = 1081,
};

/// A button of the button loop: its hot keys (characters; the pair 0xFF, c
/// stands for the extended key with scan code c) and its rectangle.
struct GuiButton {
  std::string hot_keys;
  int x0, y0, x1, y1;
};

/// Lets the user choose one of the buttons (keys, hot keys, the mouse), the
/// first selected at the start; the chosen index (0 with no buttons).
int GUI_ButtonLoop(const std::vector<GuiButton>& buttons, int first);

struct GuiBoxColours {
  uint8_t fill, light, dark, bar, title, outline;
};

/// A raised button with its label centred in the colour; true when the
/// label fitted.
bool GUI_LabelledButton(OPM* map, const GuiButton& button, uint8_t outline, const char* label, uint8_t colour);

/// Shows the status box with the text (replacing a shown one), or with null
/// removes a shown one and puts back what was under it (1026 when the text
/// fits in no box).
void GUI_Print(const char* text);

/// Forgets a shown status box without putting anything back (a new
/// background covered it).
void GUI_ForgetStatusBox();

/// The buttons of a message box of half-height i around (cx, cy).
using GuiBoxButtons = std::vector<GuiButton> (*)(int cx, int cy, int i);
/// The "O.K." button (hot key Esc).
std::vector<GuiButton> GUI_OneButton(int cx, int cy, int i);
/// "Yes" (j, J, y, Y) and "No" (n, N, Esc) side by side.
std::vector<GuiButton> GUI_YesAndNo(int cx, int cy, int i);

/// Draws and shows the smallest message box, growing from half-height 10,
/// that holds title, text and every label (1026 when none does), with its
/// shadow; its buttons.
std::vector<GuiButton> GUI_DrawGrownBox(const char* text, const char* title, const GuiBoxColours& colours,
                                        GuiBoxButtons layout, const std::vector<const char*>& labels);

/// The smallest box (half-height from 31 on) that holds title, text and the
/// button label; returns after the button (1026 when none does).
void GUI_MessageBox(const char* text, const char* title, const char* button, const GuiBoxColours& colours);
void GUI_ErrorBox(const char* text);
void GUI_NoteBox(const char* text);
/// True for "Yes".
bool GUI_Question(const char* text);

/// The script's menu; the target line of the chosen option.
int32_t GUI_Menu(const std::vector<MenuItem>& menu);

/// The drives as buttons five to a row from A:, the listed ones to choose;
/// the chosen letter, or -1 for "Cancel".
int GUI_DriveMenu(const char* title, const std::vector<char>& letters);

/// The target path: starts as "%c:\%s" of the drive and the default, takes
/// A-Z (lower case made capitals), 0-9, "\", "_" and ".", keeps the drive
/// part, ends with Enter.
std::string GUI_PathInput(const char* prompt, char drive, const char* default_path);

/// The viewer's lines: they end at carriage returns; line feeds and
/// carriage returns lead no line, and line feeds, carriage returns and
/// end-of-file marks end none. Text after the last carriage return is no line.
std::vector<std::string> GUI_ViewerLines(const std::string& bytes);

/// The viewer's top line after a move, kept between 0 and lines - 20 (never
/// below 0).
int GUI_ViewerTop(int top, int move, int lines);

/// Shows a text file a page of 20 lines at a time until "Done" (1029, 1003).
void GUI_TextViewer(const char* file);
