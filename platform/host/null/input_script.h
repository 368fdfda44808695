// The null front end's input script: lines "at TICK what", TICK on the
// 60 Hz clock, played as the machine's clock reaches them:
//   at TICK key down|up NAME        a key by name (see key_name_table.h)
//   at TICK type TEXT               the keys that type TEXT on a US layout,
//                                   their keycaps shown as a window shows them
//   at TICK mouse X Y               the pointer to X, Y (see below)
//   at TICK button left|right down|up
//   at TICK com2 HEXBYTES           bytes arriving at COM2
//   at TICK shot FILE.png           the picture shown, as a PNG file (a path
//                                   relative to the working directory)
//   at TICK shot-next FILE.png      the next picture shown after TICK that
//                                   differs from the one shown and is not
//                                   all black, as a PNG file; while it is
//                                   waited for, the picture is looked at at
//                                   every poll and service call, so that one
//                                   standing for less than a tick is caught
//                                   (a further shot-next line takes the
//                                   picture after that one)
//   at TICK quit                    the close request of a window (Alt+Q;
//                                   a second one ends the process)
//   at TICK hold MS                 the program stands still for MS
//                                   milliseconds of host time, while the
//                                   clock does not move (a window's picture
//                                   can be taken from outside meanwhile)
// Blank lines and lines starting with '#' are skipped. The mouse driver
// counts motion, not places: the first mouse line pushes the pointer into the
// top left corner before it moves it, so X and Y are screen pixels of a
// program that keeps its pointer on the screen (and has installed its mouse
// handler by then).
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct HostEvent;

struct ScriptAction {
  enum class Kind : uint8_t { Key, Type, Mouse, Button, Com2, Shot, ShotNext, Quit, Hold };
  Kind kind = Kind::Quit;
  uint32_t tick = 0;
  int line = 0;
  uint16_t key_position = 0;  // Key
  bool down = false;          // Key, Button
  uint8_t button = 0;         // Button: 0 left, 1 right
  int x = 0;                  // Mouse; Hold: the milliseconds
  int y = 0;
  std::string text;               // Type: the text; Shot, ShotNext: the file
  std::vector<uint8_t> bytes;     // Com2
};

/// Parses a script; throws std::runtime_error naming the line of the first
/// fault. The actions come sorted by tick (lines of one tick in order).
std::vector<ScriptAction> ParseInputScript(std::string_view text);

/// Where the script's actions go.
struct ScriptTargets {
  /// Input events, as if the user had made them.
  std::function<void(const HostEvent&)> input;
  /// Bytes for COM2.
  std::function<void(const std::vector<uint8_t>&)> com2;
  /// Saves the picture shown now; false when there is none or the file
  /// cannot be written.
  std::function<bool(const std::string&)> shot;
  /// Saves the next picture shown; false when no picture can be caught.
  std::function<bool(const std::string&)> shot_next;
  /// Stands still for the given milliseconds of host time.
  std::function<void(int)> hold;
};

class InputScript {
 public:
  explicit InputScript(std::vector<ScriptAction> actions) : actions_(std::move(actions)) {}
  /// Reads and parses a script file; throws std::runtime_error.
  static InputScript Load(const std::filesystem::path& path);

  /// True when a line feeds COM2.
  bool uses_com2() const;
  /// Counts the ticks from origin_ns on the machine's clock (0: its start).
  void set_origin_ns(uint64_t origin_ns) { origin_ns_ = origin_ns; }
  /// Plays every action whose tick the clock has reached.
  void Run(uint64_t now_ns, ScriptTargets& targets);
  bool finished() const { return next_ >= actions_.size(); }

 private:
  void Play(const ScriptAction& action, ScriptTargets& targets);

  std::vector<ScriptAction> actions_;
  size_t next_ = 0;
  uint64_t origin_ns_ = 0;
  bool pointer_homed_ = false;
  int pointer_x_ = 0;
  int pointer_y_ = 0;
};
