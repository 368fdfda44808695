// The software mouse pointer: picture records, the built-in arrow and busy
// pictures, drawing into video memory with what lies under it kept per
// screen page, and drawing into a map for the screen library's copies.
#include <algorithm>
#include <cstring>
#include <vector>

#include "setup/qxlib/qxdsa.h"
#include "setup/qxlib/qxdsa_state.h"
#include "setup/qxlib/qxerror_records.h"
#include "setup/qxlib/qxopm_clip.h"
#include "setup/qxlib/qxsys_pointer_table.h"
#include "setup/qxlib/qxsys_state.h"

namespace {

// Shows a pointer picture at the mouse position and takes it away again without redrawing the
// screen. SYSTEM_ShowMousePtr picks a record and sizes the two background maps;
// SystemRedrawPointer then puts back the saved pixels, saves those at the new place and draws over
// them. SYSTEM_DrawPointerInto does the same saving and drawing in a map. Both ways share the
// per-page backgrounds in sys.pointer, where back_valid tells whether a page has pixels to put
// back.
constexpr const char* kLibrary = "QXSYS Library";
constexpr uint8_t kBlack = 0;
constexpr uint8_t kWhite = 255;

uint16_t ReadU16(const uint8_t* bytes) { return static_cast<uint16_t>(bytes[0] | (bytes[1] << 8)); }

void WriteU16(uint8_t* bytes, int value) {
  bytes[0] = static_cast<uint8_t>(value);
  bytes[1] = static_cast<uint8_t>(value >> 8);
}

// Lays the drawing out as a pointer record: pixels start at byte 26, with "BODY" in the four bytes
// before and "ENDE" in the four after. The 11 x 11 arrow takes 26 + 121 + 4 = 151 bytes.
std::vector<uint8_t> RecordOf(const PointerArt& art) {
  std::vector<uint8_t> record(kPointerPixelsOffset + art.width * art.height + 4, 0);
  std::memcpy(record.data(), "INFO", 4);
  record[kPointerTransparentOffset] = kBuiltInPointerTransparent;
  record[kPointerTransparentOffset + 1] = 255;
  // The hot spot is stored negated, to be added to the mouse position. A hot spot of 8 becomes the
  // 16-bit value 0xFFF8, which PlaceOnScreen casts back to -8.
  WriteU16(record.data() + kPointerXOffset, -art.hot_x);
  WriteU16(record.data() + kPointerYOffset, -art.hot_y);
  WriteU16(record.data() + kPointerWidthOffset, art.width);
  WriteU16(record.data() + kPointerHeightOffset, art.height);
  std::memcpy(record.data() + kPointerPixelsOffset - 4, "BODY", 4);
  for (int y = 0; y < art.height; ++y) {
    for (int x = 0; x < art.width; ++x) {
      char c = art.rows[y][x];
      record[kPointerPixelsOffset + y * art.width + x] = c == '#' ? kBlack : c == 'o' ? kWhite : kBuiltInPointerTransparent;
    }
  }
  std::memcpy(record.data() + kPointerPixelsOffset + art.width * art.height, "ENDE", 4);
  return record;
}

// Where the pointer picture lies on the screen, cut to it, with the offset
// of the visible part in the picture.
struct PointerPlace {
  int x;
  int y;
  int width;
  int height;
  int picture_x;
  int picture_y;
};

// False means there is nothing to draw: no record, no screen, or no visible part. With the busy
// pointer at mouse x 3 the picture starts at 3 - 8 = -5, so its first five columns lie off the
// screen.
bool PlaceOnScreen(PointerPlace* place) {
  const uint8_t* record = sys.pointer.record;
  const OPM* screen = DSA_Screen();
  if (record == nullptr || screen == nullptr) return false;
  *place = PointerPlace{sys.x + static_cast<int16_t>(ReadU16(record + kPointerXOffset)),
                        sys.y + static_cast<int16_t>(ReadU16(record + kPointerYOffset)), sys.pointer.width,
                        sys.pointer.height, 0, 0};
  OpmCutRun(&place->x, &place->picture_x, &place->width, 0, screen->width);
  OpmCutRun(&place->y, &place->picture_y, &place->height, 0, screen->height);
  return place->width > 0 && place->height > 0;
}

const uint8_t* PicturePixels(const PointerPlace& place) {
  // Rows are a full picture width apart, even when the visible part is narrower.
  return sys.pointer.record + kPointerPixelsOffset + place.picture_y * sys.pointer.width + place.picture_x;
}

// Puts back what lay under the pointer on the shown page.
void RemoveFromVideo() {
  int page = DsaShownPage();
  SystemPointer& pointer = sys.pointer;
  if (!pointer.back_valid[page] || DSA_Screen() == nullptr) return;
  DsaPointerWrite(pointer.back[page].pixels, pointer.back[page].line_length, pointer.back_x[page],
                  pointer.back_y[page], pointer.back_width[page], pointer.back_height[page], -1);
  // Marked as used up, so a second call can't write old pixels over whatever the page shows by
  // then.
  pointer.back_valid[page] = false;
}

void DrawIntoVideo() {
  PointerPlace place;
  if (!PlaceOnScreen(&place)) return;
  int page = DsaShownPage();
  SystemPointer& pointer = sys.pointer;
  // The background must be read before the pointer is written, or the pointer itself would be
  // saved. Its place and cut size are kept too, since the mouse will have moved by the time it is
  // put back.
  DsaPointerRead(pointer.back[page].pixels, pointer.back[page].line_length, place.x, place.y, place.width,
                 place.height);
  pointer.back_valid[page] = true;
  pointer.back_x[page] = place.x;
  pointer.back_y[page] = place.y;
  pointer.back_width[page] = place.width;
  pointer.back_height[page] = place.height;
  DsaPointerWrite(PicturePixels(place), pointer.width, place.x, place.y, place.width, place.height,
                  sys.pointer.record[kPointerTransparentOffset]);
}

bool MakeBackgrounds(int width, int height) {
  static const char* const kFailures[2] = {"SYSTEM_ShowMousePtr: Couldn't allocate Mem for mouseback - width,height",
                                           "SYSTEM_ShowMousePtr: Couldn't allocate Mem for bmouseback - width,height"};
  for (int page = 0; page < 2; ++page) {
    OPM& back = sys.pointer.back[page];
    if (back.flags != 0) OPM_Del(&back);
    if (!OPM_New(static_cast<uint16_t>(width), static_cast<uint16_t>(height), 1, &back, nullptr)) {
      QxPushValuesError(kLibrary, kFailures[page], width, height);
      return false;
    }
    // A new map holds nothing from the screen yet, so it must not be restored.
    sys.pointer.back_valid[page] = false;
  }
  return true;
}

}  // namespace

const uint8_t* SystemBuiltInPointer(int which) {
  // The static records are built once and outlive every call, so sys.pointer can keep their
  // addresses and compare them.
  static const std::vector<uint8_t> arrow = RecordOf(kArrowPointerArt);
  static const std::vector<uint8_t> busy = RecordOf(kBusyPointerArt);
  return which == kMousePtrBusy ? busy.data() : arrow.data();
}

bool SYSTEM_ShowMousePtr(uintptr_t pointer) {
  SystemPointer& state = sys.pointer;
  const uint8_t* record = nullptr;
  if (pointer == kMousePtrPrevious) {
    if (state.previous == nullptr) {
      QxPushValuesError(kLibrary, "SYSTEM_ShowMousePtr: Parameter:SYSTEM_MousePointerOld - No MousePtr initialized ",
                        0, 0);
      return false;
    }
    record = state.previous;
  } else if (pointer == kMousePtrArrow || pointer == kMousePtrBusy) {
    record = SystemBuiltInPointer(static_cast<int>(pointer));
  } else {
    // Only the address is kept, so a caller's record must stay in memory while it is the shown or
    // the previous pointer.
    record = reinterpret_cast<const uint8_t*>(pointer);
  }
  int width = ReadU16(record + kPointerWidthOffset);
  int height = ReadU16(record + kPointerHeightOffset);
  // The width is -1 until a pointer has been shown, so the first call makes the background maps.
  bool same_size = width == state.width && height == state.height;
  SYSTEM_LockPointer(true);
  // The old pointer has to go first, while the background maps still hold the pixels under it;
  // MakeBackgrounds deletes them.
  RemoveFromVideo();
  if (!same_size && !MakeBackgrounds(width, height)) {
    SYSTEM_LockPointer(false);
    return false;
  }
  // Showing the same record again leaves previous alone. After arrow then busy, kMousePtrPrevious
  // brings back the arrow and makes busy the previous one, so repeated calls swap the two.
  if (record != state.record) state.previous = state.record;
  state.record = record;
  state.width = width;
  state.height = height;
  state.visible = true;
  // Unlocked before the redraw, which does nothing while the lock is held.
  SYSTEM_LockPointer(false);
  SystemRedrawPointer();
  return true;
}

void SYSTEM_HideMousePtr() {
  RemoveFromVideo();
  sys.pointer.visible = false;
}

bool SYSTEM_PointerVisible() { return sys.pointer.visible && sys.pointer.record != nullptr; }

// A plain flag that doesn't nest: one unlock ends the hold, however many locks came before.
void SYSTEM_LockPointer(bool locked) { sys.locked = locked; }

void SystemRedrawPointer() {
  if (!SYSTEM_PointerVisible() || sys.locked || DSA_Screen() == nullptr) return;
  RemoveFromVideo();
  DrawIntoVideo();
}

void SYSTEM_DrawPointerInto(OPM* map, int page) {
  PointerPlace place;
  if (!PlaceOnScreen(&place)) return;
  SystemPointer& pointer = sys.pointer;
  OPM& back = pointer.back[page];
  // The whole background is saved before any pointer pixel is drawn into the map.
  for (int row = 0; row < place.height; ++row) {
    std::memcpy(back.pixels + row * back.line_length, OpmPixel(map, place.x, place.y + row), place.width);
  }
  pointer.back_valid[page] = true;
  pointer.back_x[page] = place.x;
  pointer.back_y[page] = place.y;
  pointer.back_width[page] = place.width;
  pointer.back_height[page] = place.height;
  uint8_t transparent = pointer.record[kPointerTransparentOffset];
  const uint8_t* source = PicturePixels(place);
  for (int row = 0; row < place.height; ++row) {
    uint8_t* dest = OpmPixel(map, place.x, place.y + row);
    for (int i = 0; i < place.width; ++i) {
      uint8_t colour = source[row * pointer.width + i];
      if (colour != transparent) dest[i] = colour;
    }
  }
}

void SYSTEM_RestoreUnderPointer(OPM* map, int page) {
  SystemPointer& pointer = sys.pointer;
  // back_valid stays set: the page the map was copied to still shows the pointer, and
  // RemoveFromVideo needs the same pixels to take it away there.
  if (!pointer.back_valid[page]) return;
  const OPM& back = pointer.back[page];
  for (int row = 0; row < pointer.back_height[page]; ++row) {
    std::memcpy(OpmPixel(map, pointer.back_x[page], pointer.back_y[page] + row), back.pixels + row * back.line_length,
                pointer.back_width[page]);
  }
}

void SYSTEM_ResetPointerPlace() {
  sys.pointer.back_valid[0] = false;
  sys.pointer.back_valid[1] = false;
}
