// Manifests of the data set's trees.
#include "tools/mkdata/manifest.h"

#include <vector>

#include "engine/core/file.h"
#include "tools/mkdata/dos_tree.h"
#include "tools/mkdata/sha256.h"

namespace {

// Turns a tree into text, hashing each file in 64 KB chunks, and writes the text out in one go;
// the lines keep the order ListDosTree gives.
constexpr size_t kHashChunkBytes = 64 * 1024;

std::string FileDigest(const std::string& path)
{
    engine::FILE file(path.c_str());
    file.Reset(engine::file_read);
    SHA256 hash;
    std::vector<uint8_t> chunk(kHashChunkBytes);
    for (;;) {
        const size_t count = file.Read(chunk.data(), chunk.size());
        if (count == 0)
            break;
        // Only the bytes just read are hashed, as a short read leaves older bytes in the rest of
        // the buffer.
        hash.Update(chunk.data(), count);
    }
    file.Close();
    return SHA256::Hex(hash.Finish());
}

}  // namespace

std::string MakeManifest(const std::string& root)
{
    std::string text;
    for (const DOS_TREE_ENTRY& entry : ListDosTree(root)) {
        // `root` and the path are joined with nothing between them, so `root` must end in its
        // separator.
        if (entry.is_directory)
            text += entry.path + "\\ <DIR>\n";
        else
            text += entry.path + " " + std::to_string(entry.size_bytes) + " " + FileDigest(root + entry.path) + "\n";
    }
    return text;
}

void WriteManifest(const std::string& root, const std::string& manifest_path)
{
    const std::string text = MakeManifest(root);
    engine::FILE file(manifest_path.c_str());
    file.Rewrite();
    file.Write(text.data(), text.size());
    file.Close();
}
