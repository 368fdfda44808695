// For end-to-end tests: the RGB pixels of a shot that the null front end
// wrote as a PNG file.
#pragma once

#include <png.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/host/host.h"
#include "platform/host/png_writer.h"

/// The shot's RGB pixels, 3 bytes a pixel row by row; empty when it cannot
/// be read or is not `width` x `height`.
inline std::vector<uint8_t> ReadShot(const std::filesystem::path& path, uint32_t width, uint32_t height)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return {};
    image.format = PNG_FORMAT_RGB;
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr) || image.width != width ||
        image.height != height) {
        return {};
    }
    return pixels;
}

/// Compares a picture with the PNG kept at `kept`. On a difference it
/// writes the picture to `actual` and answers what a failure says; an empty
/// answer means the two are alike.
inline std::string DifferenceFromKept(const HostPicture& picture, const std::filesystem::path& kept,
                                      const std::filesystem::path& actual)
{
    std::vector<uint8_t> rgb;
    for (uint8_t index : picture.pixels) {
        rgb.push_back(picture.palette[index].red);
        rgb.push_back(picture.palette[index].green);
        rgb.push_back(picture.palette[index].blue);
    }
    if (rgb == ReadShot(kept, picture.width, picture.height)) return {};
    WritePng(picture, actual.string());
    return "the picture differs from " + kept.string() + "; drawn: " + actual.string();
}
