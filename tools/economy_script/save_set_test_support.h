// For the tests of scripted games: the seven files of a save read from the
// host folder of the scratch drive, and a second process that plays a game
// of its own and leaves the files of its save beside a stem, so that two
// processes' saves can be compared.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "session/save_files.h"
#include "session/scratch_dos_dir.h"

// The seven files of a save, in the order they are written.
using SAVE_FILES = std::vector<std::vector<uint8_t>>;

inline std::vector<uint8_t> ReadHostFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

inline void WriteHostFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes)
{
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The files of save `number` in the host folder that is drive C:'s current
// directory; a file missing reads as empty.
inline SAVE_FILES ReadSave(const std::filesystem::path& folder, uint16_t number)
{
    SAVE_FILES files;
    for (uint8_t file = 0; file < save_file_count; ++file) {
        std::string name = SaveFileName(static_cast<SAVE_FILE>(file), number);
        std::replace(name.begin(), name.end(), '\\', '/');
        files.push_back(ReadHostFile(folder / name));
    }
    return files;
}

// A second process, forked before anything of the game exists: in a
// scratch directory of its own (with its "SAVE" folder), so that neither
// process reads a map file the other is writing, it runs `play`, which
// answers the number of the save it made, or 0 when it failed; the save's
// files are copied to host files beside `stem` and the process ends.
class SECOND_PROCESS {
public:
    SECOND_PROCESS(std::string stem, const std::function<uint16_t()>& play) : stem_(std::move(stem)), child_(fork())
    {
        if (child_ != 0)
            return;
        int status = 1;
        {
            const SCRATCH_DOS_DIR own(std::filesystem::path(stem_).filename().string());
            std::filesystem::create_directory(own.File("SAVE"));
            const uint16_t saved = own.ok() ? play() : 0;
            if (saved != 0) {
                const SAVE_FILES files = ReadSave(own.File(""), saved);
                for (size_t file = 0; file < files.size(); ++file)
                    WriteHostFile(stem_ + "." + std::to_string(file), files[file]);
                status = 0;
            }
        }
        _exit(status);
    }
    ~SECOND_PROCESS() { Wait(); }
    SECOND_PROCESS(const SECOND_PROCESS&) = delete;
    SECOND_PROCESS& operator=(const SECOND_PROCESS&) = delete;

    bool Started() const { return child_ > 0; }
    /// Waits for the process; the save it made, nothing when it failed.
    SAVE_FILES Finish()
    {
        SAVE_FILES files;
        if (!Wait())
            return files;
        for (uint8_t file = 0; file < save_file_count; ++file)
            files.push_back(ReadHostFile(stem_ + "." + std::to_string(file)));
        return files;
    }

private:
    bool Wait()
    {
        if (child_ <= 0)
            return false;
        int status = 0;
        const bool waited = waitpid(child_, &status, 0) == child_;
        child_ = 0;
        return waited && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    std::string stem_;
    pid_t child_;
};
