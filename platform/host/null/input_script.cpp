// Parsing and playing the null front end's input scripts.
#include "platform/host/null/input_script.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "platform/bios/key_table.h"
#include "platform/hardware/scan_code_table.h"
#include "platform/host/null/key_name_table.h"
#include "platform/host/host.h"

namespace {

// Turns script text into a list of timed actions and plays them against a clock that the caller
// passes in. ParseInputScript cuts the text into lines and ParseLine checks each of them in full,
// with Fail turning a fault into an exception, so parsed actions reach Play with known keys and
// typeable characters. Run walks the sorted list with an index that only moves forward and hands
// each due action to Play, which builds host events or calls a target function. The pointer
// position is kept between mouse actions because the events carry motion only.
constexpr uint64_t kTicksPerSecond = 60;
constexpr uint64_t kNsPerSecond = 1000000000;
// More than any screen is wide: the first move pins the pointer to the corner.
constexpr int kHomingMickeys = 4096;

// Never returns, so ParseLine can use a value straight after its check without an else branch.
[[noreturn]] void Fail(int line, const std::string& message) {
  throw std::runtime_error("input script line " + std::to_string(line) + ": " + message);
}

// The whole word must be a number: "5x" stops before the end and is refused, as is a value too
// large for long long. A minus sign is accepted, so callers check the range themselves.
bool ParseNumber(std::string_view text, long long* value) {
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), *value);
  return error == std::errc() && end == text.data() + text.size();
}

// The words are views into text and are valid only as long as its characters are.
std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    size_t start = i;
    while (i < text.size() && text[i] != ' ' && text[i] != '\t') ++i;
    // Trailing blanks leave start at the end of the text. Skipping that case means a returned word
    // has at least one character, which ParseInputScript relies on when it calls front().
    if (i > start) words.push_back(text.substr(start, i - start));
  }
  return words;
}

// The rest of the line behind the first `skip` words and one blank.
std::string_view RestAfterWords(std::string_view line, int skip) {
  size_t i = 0;
  for (int word = 0; word < skip; ++word) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
  }
  // Only one blank is dropped, so further blanks belong to the text: "at 2 type  hi" with two
  // blanks types " hi". At the end of the line i equals the size and substr gives an empty view.
  if (i < line.size()) ++i;
  return line.substr(i);
}

bool ParseDirection(std::string_view word, bool* down) {
  if (word == "down") {
    *down = true;
  } else if (word == "up") {
    *down = false;
  } else {
    return false;
  }
  return true;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Digits are paired through high, which holds the first digit of a pair or -1 between pairs. "4a0B
// ff" gives 4A, 0B, FF; blanks may separate pairs but not split one, so "4 a" is refused.
std::vector<uint8_t> ParseHexBytes(std::string_view text, int line) {
  std::vector<uint8_t> bytes;
  int high = -1;
  for (char c : text) {
    if (c == ' ' || c == '\t') {
      if (high >= 0) Fail(line, "odd number of hex digits");
      continue;
    }
    int digit = HexDigit(c);
    if (digit < 0) Fail(line, std::string("not a hex digit: ") + c);
    if (high < 0) {
      high = digit;
    } else {
      bytes.push_back(static_cast<uint8_t>(high << 4 | digit));
      high = -1;
    }
  }
  if (high >= 0) Fail(line, "odd number of hex digits");
  if (bytes.empty()) Fail(line, "com2 needs bytes");
  return bytes;
}

ScriptAction ParseLine(std::string_view line, int number) {
  std::vector<std::string_view> words = Words(line);
  long long tick = 0;
  // The count is tested first because words[0] to words[2] are read without further checks.
  if (words.size() < 3 || words[0] != "at") Fail(number, "expected \"at TICK ...\"");
  // 99999999999 still fits a long long, so it is this range test and not ParseNumber that keeps it
  // from being cut down to 32 bits.
  if (!ParseNumber(words[1], &tick) || tick < 0 || tick > UINT32_MAX) Fail(number, "bad tick");
  ScriptAction action;
  action.tick = static_cast<uint32_t>(tick);
  action.line = number;
  std::string_view command = words[2];
  // The count includes "at", the tick and the command itself, so a key line has 5 words.
  auto expect_words = [&](size_t count) {
    if (words.size() != count) Fail(number, std::string(command) + ": wrong number of arguments");
  };
  if (command == "key") {
    expect_words(5);
    action.kind = ScriptAction::Kind::Key;
    if (!ParseDirection(words[3], &action.down)) Fail(number, "key down or up?");
    action.key_position = FindKeyByName(words[4]);
    if (action.key_position == 0) Fail(number, "unknown key " + std::string(words[4]));
  } else if (command == "type") {
    action.kind = ScriptAction::Kind::Type;
    action.text = RestAfterWords(line, 3);
    // Play uses the key found for each character without a null check, so an untypeable character
    // has to be refused here. An empty text passes and types nothing.
    for (char c : action.text) {
      bool shifted = false;
      if (FindKeyForCharacter(c, &shifted) == nullptr) Fail(number, std::string("no key types '") + c + "'");
    }
  } else if (command == "mouse") {
    expect_words(5);
    action.kind = ScriptAction::Kind::Mouse;
    long long x = 0, y = 0;
    if (!ParseNumber(words[3], &x) || !ParseNumber(words[4], &y) || x < 0 || y < 0 || x > 4095 || y > 4095) {
      Fail(number, "bad pointer position");
    }
    action.x = static_cast<int>(x);
    action.y = static_cast<int>(y);
  } else if (command == "button") {
    expect_words(5);
    action.kind = ScriptAction::Kind::Button;
    if (words[3] == "left") {
      action.button = 0;
    } else if (words[3] == "right") {
      action.button = 1;
    } else {
      Fail(number, "button left or right?");
    }
    if (!ParseDirection(words[4], &action.down)) Fail(number, "button down or up?");
  } else if (command == "com2") {
    action.kind = ScriptAction::Kind::Com2;
    action.bytes = ParseHexBytes(RestAfterWords(line, 3), number);
  } else if (command == "shot" || command == "shot-next") {
    action.kind = command == "shot" ? ScriptAction::Kind::Shot : ScriptAction::Kind::ShotNext;
    // The rest of the line is taken rather than one word, so a file name may contain blanks, as in
    // "out/a b.png".
    action.text = RestAfterWords(line, 3);
    if (action.text.empty()) Fail(number, "shot needs a file name");
  } else if (command == "hold") {
    expect_words(4);
    action.kind = ScriptAction::Kind::Hold;
    long long milliseconds = 0;
    if (!ParseNumber(words[3], &milliseconds) || milliseconds < 0 || milliseconds > 600000) {
      Fail(number, "bad milliseconds");
    }
    // Hold has no field of its own and carries its milliseconds in x; the limit of 600000 is ten
    // minutes.
    action.x = static_cast<int>(milliseconds);
  } else if (command == "quit") {
    expect_words(3);
    action.kind = ScriptAction::Kind::Quit;
  } else {
    Fail(number, "unknown command " + std::string(command));
  }
  return action;
}

HostEvent KeyEvent(uint16_t position, bool down) {
  HostEvent event;
  event.kind = down ? HostEventKind::KeyDown : HostEventKind::KeyUp;
  event.key_position = position;
  return event;
}

HostEvent MotionEvent(int dx, int dy) {
  HostEvent event;
  event.kind = HostEventKind::MouseMotion;
  event.dx = dx;
  event.dy = dy;
  return event;
}

}  // namespace

std::vector<ScriptAction> ParseInputScript(std::string_view text) {
  std::vector<ScriptAction> actions;
  int number = 0;
  while (!text.empty()) {
    size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    // Blank and comment lines are counted too, so that error messages give the line number an
    // editor shows.
    ++number;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    std::vector<std::string_view> words = Words(line);
    if (words.empty() || words[0].front() == '#') continue;
    actions.push_back(ParseLine(line, number));
  }
  // Play order within a tick matters, for example for a key going down and up, so the sort must be
  // stable.
  std::stable_sort(actions.begin(), actions.end(),
                   [](const ScriptAction& a, const ScriptAction& b) { return a.tick < b.tick; });
  return actions;
}

InputScript InputScript::Load(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("input script " + path.string() + " cannot be read");
  // The extra parentheses keep this from being read as a function declaration. The actions copy
  // what they need, so text may end with this function.
  std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  return InputScript(ParseInputScript(text));
}

bool InputScript::uses_com2() const {
  return std::any_of(actions_.begin(), actions_.end(),
                     [](const ScriptAction& action) { return action.kind == ScriptAction::Kind::Com2; });
}

void InputScript::Run(uint64_t now_ns, ScriptTargets& targets) {
  while (next_ < actions_.size()) {
    const ScriptAction& action = actions_[next_];
    // Multiplying before dividing keeps the fraction of a tick from adding up: tick 6 is due
    // 100000000 ns after the origin. Even the largest 32-bit tick times 1000000000 fits 64 bits.
    uint64_t due_ns = origin_ns_ + static_cast<uint64_t>(action.tick) * kNsPerSecond / kTicksPerSecond;
    // Stopping at the first action not yet due is right only because the list is sorted by tick.
    if (due_ns > now_ns) return;
    // Advanced before playing, so an action counts as played even if a target throws or calls Run
    // again.
    ++next_;
    Play(action, targets);
  }
}

void InputScript::Play(const ScriptAction& action, ScriptTargets& targets) {
  auto queue = [&targets](const HostEvent& event) {
    if (targets.input) targets.input(event);
  };
  switch (action.kind) {
    case ScriptAction::Kind::Key:
      queue(KeyEvent(action.key_position, action.down));
      return;
    case ScriptAction::Kind::Type:
      for (char c : action.text) {
        bool shifted = false;
        const BiosKey* key = FindKeyForCharacter(c, &shifted);
        uint16_t position = FindKeyPositionOf(key->scan_code, key->extended);
        // The keys show their US keycaps, as in a window on a US layout.
        HostEvent press = KeyEvent(position, true);
        press.key_character = static_cast<unsigned char>(key->plain);
        // Copied from the press so that both events carry the same character.
        HostEvent release = press;
        release.kind = HostEventKind::KeyUp;
        // Shift is pressed and released around each shifted character by itself, so "hi!" makes
        // eight events: two each for h and i, four for the exclamation mark.
        if (shifted) queue(KeyEvent(kKeyPositionLeftShift, true));
        queue(press);
        queue(release);
        if (shifted) queue(KeyEvent(kKeyPositionLeftShift, false));
      }
      return;
    case ScriptAction::Kind::Mouse:
      if (!pointer_homed_) {
        // Two moves: a program whose first handler call only sets the
        // counters it counts from still sees the second.
        queue(MotionEvent(-1, -1));
        // Together the two moves add up to -4096 on each axis, one more than the largest
        // coordinate the parser takes.
        queue(MotionEvent(1 - kHomingMickeys, 1 - kHomingMickeys));
        pointer_homed_ = true;
      }
      // Relative to the last place asked for, which is 0, 0 after homing: going from 100, 50 to
      // 90, 60 sends -10, 10.
      queue(MotionEvent(action.x - pointer_x_, action.y - pointer_y_));
      pointer_x_ = action.x;
      pointer_y_ = action.y;
      return;
    case ScriptAction::Kind::Button: {
      HostEvent event;
      event.kind = HostEventKind::MouseButton;
      event.button = action.button;
      event.down = action.down;
      queue(event);
      return;
    }
    case ScriptAction::Kind::Com2:
      if (targets.com2) targets.com2(action.bytes);
      return;
    case ScriptAction::Kind::Shot:
      // A missing target and a failed save are both reported with the script line, and the script
      // goes on.
      if (!targets.shot || !targets.shot(action.text)) {
        std::fprintf(stderr, "input script line %d: no picture saved as %s\n", action.line, action.text.c_str());
      }
      return;
    case ScriptAction::Kind::ShotNext:
      if (!targets.shot_next || !targets.shot_next(action.text)) {
        std::fprintf(stderr, "input script line %d: no next picture can be saved as %s\n", action.line,
                     action.text.c_str());
      }
      return;
    case ScriptAction::Kind::Hold:
      if (targets.hold) targets.hold(action.x);
      return;
    case ScriptAction::Kind::Quit: {
      HostEvent event;
      event.kind = HostEventKind::Quit;
      queue(event);
      return;
    }
  }
}
