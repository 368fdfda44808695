// `pcx_png IN.pcx OUT.png`: an 8-bit PCX picture (one the editor exported)
// written as a PNG with its own palette, for a person to look at.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/gfx/pcx_reader.h"
#include "platform/host/png_writer.h"

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fputs("usage: pcx_png IN.pcx OUT.png\n", stderr);
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const DECODED_PCX pcx = DecodePcx(file);
    if (!pcx.ok) {
        std::fprintf(stderr, "pcx_png: %s is no 8-bit PCX picture\n", argv[1]);
        return 1;
    }
    HostPicture picture;
    picture.width = pcx.width;
    picture.height = pcx.height;
    picture.pixels = pcx.pixels;
    for (int i = 0; i < 256; ++i)
        picture.palette[i] = {pcx.palette[3 * i], pcx.palette[3 * i + 1], pcx.palette[3 * i + 2]};
    if (!WritePng(picture, argv[2])) {
        std::fprintf(stderr, "pcx_png: cannot write %s\n", argv[2]);
        return 1;
    }
    std::puts(argv[2]);
    return 0;
}
