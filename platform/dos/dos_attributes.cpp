// INT 21h 4300h: the attributes of a file or directory over the drive map.
#include <unistd.h>

#include "platform/dos/dos_path.h"
#include "platform/dos/dos_services.h"
#include "platform/dos/drive_map.h"
#include "platform/service_call.h"

uint16_t DosGetFileAttributes(const char* path, uint8_t* attributes) {
  PC& pc = EnterService();
  DosResolvedPath resolved;
  if (uint16_t error = ResolveDosPath(pc.drives(), path, &resolved)) return error;
  if (!resolved.exists) return kDosFileNotFound;
  if (resolved.is_directory) {
    *attributes = kDosAttrDirectory;
    return kDosOk;
  }
  // A host file the program may not write is what DOS calls read-only.
  bool writable = access(resolved.host_path.c_str(), W_OK) == 0;
  *attributes = static_cast<uint8_t>(kDosAttrArchive | (writable ? 0 : kDosAttrReadOnly));
  return kDosOk;
}
