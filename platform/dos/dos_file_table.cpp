// The DOS file handle table over host file descriptors.
#include "platform/dos/dos_file_table.h"

#include <unistd.h>

#include <algorithm>

#include "platform/dos/dos_services.h"

// Holds open host descriptors in a fixed array indexed by DOS handle, where a negative fd marks a
// free slot. Add gives out the lowest free handle from 5 up, and the table then owns the
// descriptor until Remove or the destructor closes it.
DosFileTable::~DosFileTable() {
  for (OpenFile& file : files_) {
    if (file.fd >= 0) close(file.fd);
  }
}

int DosFileTable::Add(int fd, uint8_t access, uint8_t drive) {
  for (int handle = kFirstFileHandle; handle < kHandleCount; ++handle) {
    if (files_[handle].fd < 0) {
      files_[handle] = OpenFile{fd, access, drive};
      return handle;
    }
  }
  // The descriptor was not taken over, so closing it remains with the caller.
  return -1;
}

DosFileTable::OpenFile* DosFileTable::Find(uint16_t handle) {
  if (handle < kFirstFileHandle || handle >= kHandleCount || files_[handle].fd < 0) return nullptr;
  return &files_[handle];
}

void DosFileTable::Remove(uint16_t handle) {
  OpenFile* file = Find(handle);
  if (file == nullptr) return;
  close(file->fd);
  *file = OpenFile{};
}

void DosFileTable::SyncAll() {
  for (OpenFile& file : files_) {
    if (file.fd >= 0) fsync(file.fd);
  }
}

bool DosFileTable::AnyOpenForWriting() const {
  return std::any_of(files_.begin(), files_.end(),
                     [](const OpenFile& file) { return file.fd >= 0 && file.access != kDosOpenRead; });
}
