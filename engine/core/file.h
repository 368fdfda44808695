// A DOS file with its name: the engine's only way to files. Every DOS error
// prints a "CRITICAL ERROR: FILE::<OP>: <name>!" line and throws FILE_ERROR.
// Opening for reading retries the name in up to five search directories.
//
// The class lives in namespace engine because the C library already owns the
// global name FILE: write `engine::FILE`, or `using engine::FILE;` inside a
// function or namespace.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/file_error.h"
#include "engine/core/object.h"

namespace engine {

/// DOS open modes of FILE::Reset.
enum FILE_MODE : uint8_t { file_read = 0, file_write = 1, file_read_write = 2 };

class FILE : public OBJECT {
public:
    /// Assigns the name; no file is opened.
    explicit FILE(const char* name = nullptr);
    /// Closes the file (a failing close prints its line but does not throw).
    ~FILE() override;

    /// Closes the file.
    void Done() override { Close(); }
    /// Clears name, error and handle without closing.
    void Init() override;

    /// Init, then SetName when a name is given; an open handle is not closed.
    void Assign(const char* name);
    virtual void SetName(const char* name);

    /// Creates or truncates the file (closing an open handle first).
    virtual void Rewrite();
    /// Opens the file with a FILE_MODE, retrying in the search directories;
    /// when a directory is used, the name becomes the combined path. Mode 0
    /// opens read-only.
    virtual void Reset(uint8_t mode);
    /// Opens for reading and writing and seeks to the end.
    virtual void Append();
    /// Reads up to `count` bytes and returns how many were read; fewer at
    /// the end of the file is no error.
    virtual size_t Read(void* buffer, size_t count);
    /// Reads exactly `count` bytes or throws FILE_ERROR (code 38) for a short
    /// read: for every loader that needs an exact number of bytes.
    void ReadExact(void* buffer, size_t count);
    /// Writes all `count` bytes; a short write (disk full) throws FILE_ERROR
    /// (code 39).
    virtual void Write(const void* buffer, size_t count);
    /// Moves to `position` bytes from the start.
    virtual void Seek(int32_t position);
    /// Cuts the file at the current position.
    virtual void Truncate();
    /// Closes an open handle; on a closed file it does nothing.
    virtual void Close();
    virtual int32_t Size();
    virtual int32_t Pos();
    virtual bool Eof();
    virtual uint8_t LastError() const { return last_error_; }
    virtual const char* GetName() const { return name_.c_str(); }
    bool IsOpen() const { return handle_ != 0; }

    /// Adds a directory ("\" is appended when missing) to the first free of
    /// the five entries; returns its index, or -1 when full or empty.
    static int AddSearchDir(const char* directory);
    /// Clears the entry equal to the text (with its trailing "\"); 1 when one
    /// was cleared, else 0.
    static int RemoveSearchDir(const char* directory);

    /// A filter gets a search directory and returns 0 when it is not to be
    /// tried now. The game installs one that stops CD audio before a file is
    /// looked for on the CD; without one every directory is tried.
    using SEARCH_FILTER = uint16_t (*)(const char* directory);
    static void InstallSearchFilter(SEARCH_FILTER filter);
    static void RemoveSearchFilter();

private:
    [[noreturn]] void Fail(const char* operation, int code);
    void RequireOpen(const char* operation);
    bool TryOpen(uint8_t mode);

    uint8_t last_error_ = 0;
    uint16_t handle_ = 0;
    std::string name_;
};

/// Puts a file written under a temporary name in the place of `target`
/// (replacing it at once), so a failed write never leaves a half-written
/// target behind. Throws the file error on failure.
void ReplaceFile(const char* temporary, const char* target);

/// Writes `target` through a temporary file beside it (the target's name
/// plus ".new"): `write` fills the open temporary file, which is then closed
/// and put in place of the target. When anything fails the temporary file
/// is removed and the error thrown on, so the old target stays as it was
/// and no half-written file is left behind.
void WriteThroughTemporary(const char* target, const std::function<void(FILE&)>& write);

}  // namespace engine
