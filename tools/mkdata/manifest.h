// The manifest of a tree: one line per folder and file, in the listing's
// fixed order, with each file's size and SHA-256, so that two runs of the
// tool can be compared by their manifests alone.
#pragma once

#include <string>

/// The manifest text of the tree below `root` ("C:\"): "NAME\ <DIR>" for a
/// folder and "NAME SIZE SHA256" for a file, each line ended by LF.
std::string MakeManifest(const std::string& root);

/// Writes MakeManifest(root) to the file `manifest_path`, which must lie
/// outside the tree.
void WriteManifest(const std::string& root, const std::string& manifest_path);
