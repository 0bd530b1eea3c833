/*
 * Stands between SQLite and the real file system by wrapping both the table of file-system calls
 * and each open file. The constructor registers the wrapper as the default, and from then on
 * `open` places the real file's state behind a `File` header and hands SQLite `kMethods`. Calls on
 * that file then find the real state through `of` and `real()` and are forwarded, unless the
 * shared full flag makes them fail first. SQLite passes these callbacks no `FullDiskVfs`, so the
 * flag, the count and the real system are globals, and one instance at a time may be installed.
 */
#include "FullDiskVfs.h"

#include <atomic>

namespace sky::test {
namespace {

std::atomic<bool> diskFull{false};
std::atomic<int> syncCount{0};
sqlite3_vfs* realVfs = nullptr;

// The file as SQLite sees it, with the real one's state right after it.
struct File {
  // Must stay the first member: SQLite holds a pointer to it, which `of` casts back to the whole
  // `File`.
  sqlite3_file base;
  sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};
File* of(sqlite3_file* f) { return reinterpret_cast<File*>(f); }
const sqlite3_io_methods* methods(sqlite3_file* f) { return of(f)->real()->pMethods; }

int close(sqlite3_file* f) { return methods(f)->xClose(of(f)->real()); }
int read(sqlite3_file* f, void* b, int n, sqlite3_int64 at) { return methods(f)->xRead(of(f)->real(), b, n, at); }
int write(sqlite3_file* f, const void* b, int n, sqlite3_int64 at) {
  // Fails before the real write, so the bytes already in the file stay as they were.
  return diskFull ? SQLITE_FULL : methods(f)->xWrite(of(f)->real(), b, n, at);
}
int truncate(sqlite3_file* f, sqlite3_int64 size) { return methods(f)->xTruncate(of(f)->real(), size); }
int sync(sqlite3_file* f, int flags) {
  // Counted before forwarding, so a sync that fails counts too.
  ++syncCount;
  return methods(f)->xSync(of(f)->real(), flags);
}
int fileSize(sqlite3_file* f, sqlite3_int64* size) { return methods(f)->xFileSize(of(f)->real(), size); }
int lock(sqlite3_file* f, int level) { return methods(f)->xLock(of(f)->real(), level); }
int unlock(sqlite3_file* f, int level) { return methods(f)->xUnlock(of(f)->real(), level); }
int reserved(sqlite3_file* f, int* out) { return methods(f)->xCheckReservedLock(of(f)->real(), out); }
int control(sqlite3_file* f, int op, void* arg) {
  // Growing a file in advance takes room too.
  if (diskFull && op == SQLITE_FCNTL_SIZE_HINT) return SQLITE_FULL;
  return methods(f)->xFileControl(of(f)->real(), op, arg);
}
int sectorSize(sqlite3_file* f) { return methods(f)->xSectorSize(of(f)->real()); }
int characteristics(sqlite3_file* f) { return methods(f)->xDeviceCharacteristics(of(f)->real()); }
int shmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
  // The write-ahead log's index cannot be made or grown either.
  if (diskFull && extend) return SQLITE_IOERR_SHMSIZE;
  return methods(f)->xShmMap(of(f)->real(), page, size, extend, out);
}
int shmLock(sqlite3_file* f, int offset, int n, int flags) { return methods(f)->xShmLock(of(f)->real(), offset, n, flags); }
void shmBarrier(sqlite3_file* f) { methods(f)->xShmBarrier(of(f)->real()); }
int shmUnmap(sqlite3_file* f, int remove) { return methods(f)->xShmUnmap(of(f)->real(), remove); }

// Version 2 has the shared-memory calls a write-ahead log needs but not the two memory-mapping
// ones, hence the null pair at the end.
const sqlite3_io_methods kMethods = {2,    close,   read,       write,           truncate, sync,   fileSize,
                                     lock, unlock,  reserved,   control,         sectorSize, characteristics,
                                     shmMap, shmLock, shmBarrier, shmUnmap, nullptr, nullptr};

int open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
  File* file = of(f);
  // SQLite closes a file only when its methods are set, so a failed open must leave this null.
  file->base.pMethods = nullptr;
  const int code = realVfs->xOpen(realVfs, name, file->real(), flags, outFlags);
  if (code == SQLITE_OK && file->real()->pMethods) file->base.pMethods = &kMethods;
  return code;
}
int remove(sqlite3_vfs*, const char* name, int syncDir) { return realVfs->xDelete(realVfs, name, syncDir); }
int access(sqlite3_vfs*, const char* name, int flags, int* out) { return realVfs->xAccess(realVfs, name, flags, out); }
int fullName(sqlite3_vfs*, const char* name, int n, char* out) { return realVfs->xFullPathname(realVfs, name, n, out); }
int randomness(sqlite3_vfs*, int n, char* out) { return realVfs->xRandomness(realVfs, n, out); }
int sleep(sqlite3_vfs*, int us) { return realVfs->xSleep(realVfs, us); }
int currentTime(sqlite3_vfs*, double* out) { return realVfs->xCurrentTime(realVfs, out); }
int lastError(sqlite3_vfs*, int n, char* out) { return realVfs->xGetLastError(realVfs, n, out); }
int currentTime64(sqlite3_vfs*, sqlite3_int64* out) { return realVfs->xCurrentTimeInt64(realVfs, out); }

}  // namespace

// Looked up before registering; afterwards the default would be this wrapper, and calls would
// forward to themselves.
FullDiskVfs::FullDiskVfs() : real_(sqlite3_vfs_find(nullptr)) {
  realVfs = real_;
  diskFull = false;
  syncCount = 0;
  vfs_.iVersion = 2;
  // SQLite allocates this much per file: with an 8-byte `File` and a real state of 120 bytes it is
  // 128, the real part starting at byte 8.
  vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
  vfs_.mxPathname = real_->mxPathname;
  vfs_.zName = "skylanes-full-disk";
  vfs_.xOpen = open;
  vfs_.xDelete = remove;
  vfs_.xAccess = access;
  vfs_.xFullPathname = fullName;
  vfs_.xRandomness = randomness;
  vfs_.xSleep = sleep;
  vfs_.xCurrentTime = currentTime;
  vfs_.xGetLastError = lastError;
  vfs_.xCurrentTimeInt64 = currentTime64;
  sqlite3_vfs_register(&vfs_, 1);
}

// Connections opened through the wrapper must be closed first, as they still point to `vfs_`.
FullDiskVfs::~FullDiskVfs() {
  sqlite3_vfs_unregister(&vfs_);
  sqlite3_vfs_register(real_, 1);
  diskFull = false;
}

// Takes effect at the next call, on files already open too.
void FullDiskVfs::setFull(bool full) { diskFull = full; }

int FullDiskVfs::syncs() const { return syncCount; }

}  // namespace sky::test
