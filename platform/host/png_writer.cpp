// PNG files of host pictures, written with libpng as 8-bit RGB.
#include "platform/host/png_writer.h"

#include <png.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

// Lets unique_ptr close the file on each way out of WritePng.
struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

bool WritePng(const HostPicture& picture, const std::string& host_path) {
  // Checked before the file is opened, since "wb" empties a file already there. The count must
  // match because the loops below index pixels by row and column without a check of their own.
  if (picture.width <= 0 || picture.height <= 0 ||
      picture.pixels.size() != static_cast<size_t>(picture.width) * picture.height) {
    return false;
  }
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(host_path.c_str(), "wb"));
  if (!file) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (png == nullptr) return false;
  png_infop info = png_create_info_struct(png);
  if (info == nullptr) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  // Made before setjmp, so that an error jump from libpng does not leap over its construction and
  // it is still freed on return.
  std::vector<png_byte> row(static_cast<size_t>(picture.width) * 3);
  // libpng reports an error in the calls below by jumping back here, where setjmp then returns
  // non-zero.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file.get());
  png_set_IHDR(png, info, static_cast<png_uint_32>(picture.width), static_cast<png_uint_32>(picture.height), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const HostColour& colour = picture.palette[picture.pixels[static_cast<size_t>(y) * picture.width + x]];
      row[static_cast<size_t>(x) * 3] = colour.red;
      row[static_cast<size_t>(x) * 3 + 1] = colour.green;
      row[static_cast<size_t>(x) * 3 + 2] = colour.blue;
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // The last bytes may still be in the stream's buffer; flushing here turns a failure to write
  // them into false, as FileCloser drops the result of fclose.
  return std::fflush(file.get()) == 0;
}
