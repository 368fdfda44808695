// The DOS file handle table: handles 0-4 are the standard devices, the rest
// stand for open host files.
#pragma once

#include <array>
#include <cstdint>

class DosFileTable {
 public:
  static constexpr int kHandleCount = 64;
  static constexpr int kFirstFileHandle = 5;

  struct OpenFile {
    int fd = -1;
    uint8_t access = 0;  // DOS access mode 0, 1 or 2
    uint8_t drive = 0;   // 0 = A:
  };

  DosFileTable() = default;
  DosFileTable(const DosFileTable&) = delete;
  DosFileTable& operator=(const DosFileTable&) = delete;
  ~DosFileTable();

  /// Takes over an open host descriptor; gives its handle, or -1 when every
  /// handle is in use.
  int Add(int fd, uint8_t access, uint8_t drive);
  /// The open file of a handle, or null when the handle is not a file.
  OpenFile* Find(uint16_t handle);
  /// Closes the host descriptor and frees the handle.
  void Remove(uint16_t handle);
  /// Writes every open file out to the disk.
  void SyncAll();
  /// True while a file is open for writing.
  bool AnyOpenForWriting() const;

 private:
  std::array<OpenFile, kHandleCount> files_{};
};
