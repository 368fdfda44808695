// Shots of the null host's last picture as PNG files, read back to check.
#include "platform/host/png_writer.h"

#include <png.h>

#include "platform/host/null/null_host.h"
#include "platform/test_machine.h"

namespace {

// Reads an RGB PNG into bytes (empty on failure).
std::vector<uint8_t> ReadRgbPng(const std::string& path, int* width, int* height) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return {};
  image.format = PNG_FORMAT_RGB;
  // Sized after the format is set, as the size depends on it: a 3 x 2 picture in RGB takes 18
  // bytes.
  std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) return {};
  *width = static_cast<int>(image.width);
  *height = static_cast<int>(image.height);
  return pixels;
}

class PngShotTest : public TestMachine {};

TEST_F(PngShotTest, LastPictureIsSavedWithItsPalette) {
  // The cast is unchecked, so it holds only while the fixture's machine runs on the null host.
  NullHost& host = static_cast<NullHost&>(Machine().host());
  std::string path = (root_ / "shot.png").string();
  EXPECT_FALSE(host.SaveShot(path));  // nothing shown yet

  HostPicture picture;
  picture.width = 3;
  picture.height = 2;
  // The second row mirrors the first, so swapped rows or columns would show in the bytes read
  // back.
  picture.pixels = {0, 1, 2, 2, 1, 0};
  picture.palette[0] = {0, 0, 0};
  // Three different components, so red and blue in the wrong order would show too.
  picture.palette[1] = {255, 0, 128};
  picture.palette[2] = {10, 20, 30};
  host.Present(picture);
  EXPECT_EQ(host.presented_count(), 1);
  ASSERT_TRUE(host.SaveShot(path));

  int width = 0, height = 0;
  std::vector<uint8_t> rgb = ReadRgbPng(path, &width, &height);
  ASSERT_EQ(width, 3);
  ASSERT_EQ(height, 2);
  EXPECT_EQ(rgb, (std::vector<uint8_t>{0, 0, 0, 255, 0, 128, 10, 20, 30, 10, 20, 30, 255, 0, 128, 0, 0, 0}));

  // Five pixels for a 3 x 2 picture: WritePng must refuse it before it reads past the end.
  picture.pixels.pop_back();
  EXPECT_FALSE(WritePng(picture, path));
  EXPECT_FALSE(WritePng(HostPicture{}, path));
}

}  // namespace
