// Small text files of the data set, written as the DOS programs read them:
// code page 437 bytes, every line (the last too) ended by CR LF.
#pragma once

#include <initializer_list>
#include <string>

/// The lines joined, each followed by CR LF.
std::string CrLfText(std::initializer_list<const char*> lines);

/// Creates (or truncates) the file and writes `bytes` to it.
void WriteBytesFile(const char* path, const std::string& bytes);
