/*
 * Puts a thin layer between SQLite and its real file system that can refuse writes on demand.
 * Constructing the disk remembers the current default file system and registers this one in its
 * place; each file SQLite then opens is a wrapper with the real file behind it. Calls on a wrapper
 * go on to the real file, but those that write, truncate or extend shared memory first ask the
 * living disk whether it is full. Connections have to be opened and closed within the disk's
 * lifetime.
 */
#include "tests/failing_disk.h"

#include <cstring>

namespace ub::test {
namespace {

FailingDisk* gDisk = nullptr;  // SQLite's file system hooks take no context of their own
// The default file system found at construction; the hooks forward to it and the destructor puts
// it back.
sqlite3_vfs* gReal = nullptr;

// What SQLite holds as its file handle. `base` has to stay the first member, because SQLite passes
// a pointer to it and Real casts that back to File.
struct File {
  sqlite3_file base;
  sqlite3_file* real;  // follows this struct in the same allocation
};

sqlite3_file* Real(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }
bool Full() { return gDisk && gDisk->full(); }

int Close(sqlite3_file* f) {
  int rc = Real(f)->pMethods ? Real(f)->pMethods->xClose(Real(f)) : SQLITE_OK;
  return rc;
}
int Read(sqlite3_file* f, void* out, int n, sqlite3_int64 at) { return Real(f)->pMethods->xRead(Real(f), out, n, at); }
// The refusal comes before the real file is touched, so a failed write leaves no partial data
// behind.
int Write(sqlite3_file* f, const void* in, int n, sqlite3_int64 at) {
  return Full() ? SQLITE_FULL : Real(f)->pMethods->xWrite(Real(f), in, n, at);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
  return Full() ? SQLITE_FULL : Real(f)->pMethods->xTruncate(Real(f), size);
}
// Syncing goes through even while full, as it stores only what was already accepted.
int Sync(sqlite3_file* f, int flags) { return Real(f)->pMethods->xSync(Real(f), flags); }
int FileSize(sqlite3_file* f, sqlite3_int64* size) { return Real(f)->pMethods->xFileSize(Real(f), size); }
int Lock(sqlite3_file* f, int level) { return Real(f)->pMethods->xLock(Real(f), level); }
int Unlock(sqlite3_file* f, int level) { return Real(f)->pMethods->xUnlock(Real(f), level); }
int CheckReservedLock(sqlite3_file* f, int* out) { return Real(f)->pMethods->xCheckReservedLock(Real(f), out); }
int FileControl(sqlite3_file* f, int op, void* arg) { return Real(f)->pMethods->xFileControl(Real(f), op, arg); }
int SectorSize(sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
int DeviceCharacteristics(sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); }
// Only a request that may grow the shared memory fails. Mapping a region that already exists still
// works, so readers can go on while the disk is full.
int ShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
  if (Full() && extend) return SQLITE_IOERR_SHMSIZE;
  return Real(f)->pMethods->xShmMap(Real(f), region, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) { return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags); }
void ShmBarrier(sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); }
int ShmUnmap(sqlite3_file* f, int deleteFlag) { return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag); }

// Version 2: no memory-mapped reads, so every write goes through Write.
const sqlite3_io_methods kMethods = {2,         Close,       Read,       Write,        Truncate, Sync,
                                     FileSize,  Lock,        Unlock,     CheckReservedLock,   FileControl,
                                     SectorSize, DeviceCharacteristics, ShmMap, ShmLock, ShmBarrier, ShmUnmap,
                                     nullptr,   nullptr};

// SQLite allocates szOsFile bytes for the handle, and the real file begins right behind the File
// struct in that block.
int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
  File* file = reinterpret_cast<File*>(f);
  file->real = reinterpret_cast<sqlite3_file*>(file + 1);
  // Zeroed so that a real open which fails early leaves pMethods null, which the check below
  // depends on.
  std::memset(file->real, 0, size_t(gReal->szOsFile));
  file->base.pMethods = nullptr;
  int rc = gReal->xOpen(gReal, name, file->real, flags, outFlags);
  if (file->real->pMethods) file->base.pMethods = &kMethods;  // so Close runs even after a failed open
  return rc;
}
// This hook and those below pass gReal instead of their own first argument, since the real
// functions expect their own file system object. Deleting works on a full disk too.
int Delete(sqlite3_vfs*, const char* name, int sync) { return gReal->xDelete(gReal, name, sync); }
int Access(sqlite3_vfs*, const char* name, int flags, int* out) { return gReal->xAccess(gReal, name, flags, out); }
int FullPathname(sqlite3_vfs*, const char* name, int n, char* out) { return gReal->xFullPathname(gReal, name, n, out); }
void* DlOpen(sqlite3_vfs*, const char* name) { return gReal->xDlOpen(gReal, name); }
void DlError(sqlite3_vfs*, int n, char* out) { gReal->xDlError(gReal, n, out); }
void (*DlSym(sqlite3_vfs*, void* h, const char* name))(void) { return gReal->xDlSym(gReal, h, name); }
void DlClose(sqlite3_vfs*, void* h) { gReal->xDlClose(gReal, h); }
int Randomness(sqlite3_vfs*, int n, char* out) { return gReal->xRandomness(gReal, n, out); }
int Sleep(sqlite3_vfs*, int micro) { return gReal->xSleep(gReal, micro); }
int CurrentTime(sqlite3_vfs*, double* out) { return gReal->xCurrentTime(gReal, out); }
int GetLastError(sqlite3_vfs*, int n, char* out) { return gReal->xGetLastError ? gReal->xGetLastError(gReal, n, out) : 0; }
int CurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) { return gReal->xCurrentTimeInt64(gReal, out); }

}  // namespace

// Only one disk may live at a time: a second would find the first as the real file system, and the
// shared hooks would then call themselves without end.
FailingDisk::FailingDisk() {
  // Has to come before the registration below, after which the default would be this disk itself.
  gReal = sqlite3_vfs_find(nullptr);
  gDisk = this;
  vfs_.iVersion = 2;
  // Room for both parts of a handle: if File takes 16 bytes, the real file starts at byte 16 and
  // needs its own full size after that.
  vfs_.szOsFile = int(sizeof(File)) + gReal->szOsFile;
  vfs_.mxPathname = gReal->mxPathname;
  vfs_.zName = "ub-failing-disk";
  vfs_.xOpen = Open;
  vfs_.xDelete = Delete;
  vfs_.xAccess = Access;
  vfs_.xFullPathname = FullPathname;
  vfs_.xDlOpen = DlOpen;
  vfs_.xDlError = DlError;
  vfs_.xDlSym = DlSym;
  vfs_.xDlClose = DlClose;
  vfs_.xRandomness = Randomness;
  vfs_.xSleep = Sleep;
  vfs_.xCurrentTime = CurrentTime;
  vfs_.xGetLastError = GetLastError;
  vfs_.xCurrentTimeInt64 = CurrentTimeInt64;
  // As the default it also serves connections that name no file system, so the store under test
  // needs no change.
  sqlite3_vfs_register(&vfs_, /*makeDflt=*/1);
}

FailingDisk::~FailingDisk() {
  sqlite3_vfs_unregister(&vfs_);
  // Registering the real one again does not add it twice; it only makes it the default once more.
  sqlite3_vfs_register(gReal, 1);
  gDisk = nullptr;
}

}  // namespace ub::test
