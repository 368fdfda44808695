// Writing the data set's small text files.
#include "tools/mkdata/text_file.h"

#include "engine/core/file.h"

// Folding in "\r\n" after each element also ends the last line, and an empty list gives an empty
// string.
std::string CrLfText(std::initializer_list<const char*> lines)
{
    std::string text;
    for (const char* line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

void WriteBytesFile(const char* path, const std::string& bytes)
{
    engine::FILE file(path);
    file.Rewrite();
    // The size goes along with the pointer, so a zero byte inside `bytes` does not end the output
    // early.
    file.Write(bytes.data(), bytes.size());
    file.Close();
}
