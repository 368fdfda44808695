// FILE over the platform's INT 21h services. Every failing DOS call leaves a
// console line naming the operation and the file, and throws FILE_ERROR.
#include "engine/core/file.h"

#include <limits>

#include "platform/console.h"
#include "platform/dos/dos_services.h"
#include "engine/core/search_dirs.h"

namespace engine {

FILE::FILE(const char* name)
{
    Assign(name);
}

FILE::~FILE()
{
    // A destructor must not throw; a failing close has printed its line.
    try {
        // Done is virtual, but inside this destructor the call reaches FILE's own version, so an
        // override in a derived class does not run here.
        Done();
    } catch (const BASE_ERROR&) {
    }
}

void FILE::Init()
{
    name_.clear();
    last_error_ = 0;
    handle_ = 0;
}

void FILE::Assign(const char* name)
{
    Init();
    if (name != nullptr) {
        SetName(name);
    }
}

void FILE::SetName(const char* name)
{
    name_ = name != nullptr ? name : "";
}

// Stores the code before throwing, so LastError still answers once the exception has been caught.
// It keeps only the low 8 bits, while the FILE_ERROR carries 16. The name printed is name_ as it
// stands now, which after a search is the last combined path.
void FILE::Fail(const char* operation, int code)
{
    last_error_ = static_cast<uint8_t>(code);
    ConsolePrintf("CRITICAL ERROR: FILE::%s: %s!\n", operation, name_.c_str());
    throw FILE_ERROR(static_cast<int16_t>(code), name_);
}

void FILE::RequireOpen(const char* operation)
{
    // Handle 0 means "not open" here, but DOS would take it for the
    // keyboard; never hand it on.
    if (handle_ == 0) {
        Fail(operation, dos_invalid_handle);
    }
}

void FILE::Rewrite()
{
    Close();
    uint16_t handle = 0;
    const uint16_t error = DosCreateFile(name_.c_str(), 0, &handle);
    if (error != kDosOk) {
        handle_ = 0;
        Fail("REWRITE", error);
    }
    handle_ = handle;
    last_error_ = 0;
}

// Makes one attempt on the current name_ and neither prints nor throws, so that Reset can go on to
// the next directory. The code of a failed attempt waits in last_error_ for Reset to report.
bool FILE::TryOpen(uint8_t mode)
{
    uint16_t handle = 0;
    const uint16_t error = DosOpenFile(name_.c_str(), mode, &handle);
    if (error != kDosOk) {
        last_error_ = static_cast<uint8_t>(error);
        return false;
    }
    handle_ = handle;
    last_error_ = 0;
    return true;
}

void FILE::Reset(uint8_t mode)
{
    Close();
    if (TryOpen(mode)) {
        return;
    }
    // Each attempt below overwrites name_, so the given name is kept apart. Without the copy the
    // second directory would be put in front of the first combined path.
    const std::string given = name_;
    SEARCH_DIRS& dirs = SearchDirs();
    for (const std::string& directory : dirs.entries) {
        if (directory.empty()) {
            continue;
        }
        if (dirs.filter != nullptr && dirs.filter(directory.c_str()) == 0) {
            continue;
        }
        // Entries carry their trailing "\", so plain joining is enough: "T:\GAME\" and
        // "DATA\X.DAT" give "T:\GAME\DATA\X.DAT".
        name_ = directory + given;
        if (TryOpen(mode)) {
            return;
        }
    }
    handle_ = 0;
    // The code comes from the last attempt made. When the entries are all empty or refused by the
    // filter, that is the first attempt, on the given name.
    Fail("RESET", last_error_);
}

void FILE::Append()
{
    Reset(file_read_write);
    Seek(Size());
}

size_t FILE::Read(void* buffer, size_t count)
{
    RequireOpen("READ");
    auto* bytes = static_cast<uint8_t*>(buffer);
    size_t total = 0;
    while (total < count) {
        // The DOS call takes a 32-bit count, so a larger request is read in pieces.
        const size_t chunk = std::min<size_t>(count - total, std::numeric_limits<uint32_t>::max());
        uint32_t read = 0;
        const uint16_t error = DosReadFile(handle_, bytes + total, static_cast<uint32_t>(chunk), &read);
        if (error != kDosOk) {
            Fail("READ", error);
        }
        total += read;
        // A short piece means the end of the file. Leaving here also keeps a read of 0 bytes from
        // looping for ever.
        if (read < chunk) {
            break;
        }
    }
    last_error_ = 0;
    return total;
}

void FILE::ReadExact(void* buffer, size_t count)
{
    if (Read(buffer, count) != count) {
        Fail("READ", dos_handle_eof);
    }
}

// With a count of 0 the loop makes no DOS call, so an empty write does not cut the file as
// Truncate does.
void FILE::Write(const void* buffer, size_t count)
{
    RequireOpen("WRITE");
    const auto* bytes = static_cast<const uint8_t*>(buffer);
    size_t total = 0;
    while (total < count) {
        const size_t chunk = std::min<size_t>(count - total, std::numeric_limits<uint32_t>::max());
        uint32_t written = 0;
        const uint16_t error = DosWriteFile(handle_, bytes + total, static_cast<uint32_t>(chunk), &written);
        if (error != kDosOk) {
            Fail("WRITE", error);
        }
        // DOS can report success and still store fewer bytes than asked, so the count needs its
        // own check. The part already stored stays in the file.
        if (written < chunk) {
            Fail("WRITE", dos_disk_full);
        }
        total += written;
    }
    last_error_ = 0;
}

void FILE::Seek(int32_t position)
{
    RequireOpen("SEEK");
    uint32_t reached = 0;
    const uint16_t error = DosSeekFile(handle_, position, kDosSeekStart, &reached);
    if (error != kDosOk) {
        Fail("SEEK", error);
    }
    last_error_ = 0;
}

void FILE::Truncate()
{
    RequireOpen("WRITE");
    uint32_t written = 0;
    // To DOS, a write of 0 bytes means setting the length to the current position: a 10-byte file
    // at position 4 becomes 4 bytes long.
    const uint16_t error = DosWriteFile(handle_, nullptr, 0, &written);
    if (error != kDosOk) {
        Fail("WRITE", error);
    }
    last_error_ = 0;
}

void FILE::Close()
{
    if (handle_ == 0) {
        return;
    }
    const uint16_t error = DosCloseFile(handle_);
    // Cleared before the error check, so that after a failing close the destructor does not try to
    // close the same handle again.
    handle_ = 0;
    if (error != kDosOk) {
        Fail("CLOSE", error);
    }
    last_error_ = 0;
}

int32_t FILE::Pos()
{
    RequireOpen("POS");
    uint32_t position = 0;
    const uint16_t error = DosSeekFile(handle_, 0, kDosSeekCurrent, &position);
    if (error != kDosOk) {
        Fail("POS", error);
    }
    last_error_ = 0;
    return static_cast<int32_t>(position);
}

int32_t FILE::Size()
{
    // Pos makes the same check, but would name POS in the console line of a closed file.
    RequireOpen("SIZE");
    const int32_t here = Pos();
    uint32_t end = 0;
    const uint16_t error = DosSeekFile(handle_, 0, kDosSeekEnd, &end);
    uint32_t back = 0;
    // Seeks back before either error is looked at, so the caller's position is restored even when
    // the seek to the end failed.
    const uint16_t back_error = DosSeekFile(handle_, here, kDosSeekStart, &back);
    if (error != kDosOk) {
        Fail("SIZE", error);
    }
    if (back_error != kDosOk) {
        Fail("SIZE", back_error);
    }
    last_error_ = 0;
    return static_cast<int32_t>(end);
}

bool FILE::Eof()
{
    return Pos() == Size();
}

void ReplaceFile(const char* temporary, const char* target)
{
    const uint16_t code = DosRenameFile(temporary, target);
    if (code != 0) {
        ConsolePrintf("CRITICAL ERROR: FILE::RENAME: %s!\n", target);
        throw FILE_ERROR(static_cast<int16_t>(code), target);
    }
}

void WriteThroughTemporary(const char* target, const std::function<void(FILE&)>& write)
{
    const std::string temporary = std::string(target) + ".new";
    try {
        FILE file(temporary.c_str());
        file.Rewrite();
        write(file);
        // Closed by hand so that a failing close throws before the rename. The destructor would
        // swallow that error, and the target would be replaced all the same.
        file.Close();
        ReplaceFile(temporary.c_str(), target);
    } catch (...) {
        // The file object closed its handle on the way out (a failing close
        // printed its line); the first failure is the one reported.
        DosDeleteFile(temporary.c_str());
        throw;
    }
}

}  // namespace engine
