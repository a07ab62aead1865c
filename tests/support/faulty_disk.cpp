#include "support/faulty_disk.h"

#include <sqlite3.h>
#include <sys/mman.h>

#include <cassert>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>

#include "ui/ui.h"

namespace faulty {

namespace {

// The data files of these tests have pages of 4,096 bytes: the first page is the file's first
// 4,096 bytes.
constexpr sqlite3_int64 kFirstPageBytes = 4096;
constexpr size_t kLargestPage = 65536;

sqlite3_vfs* g_real = nullptr;
sqlite3_vfs g_vfs;
bool g_failing = false;
bool g_failingFromStart = false;
bool g_short = false;
FaultyDisk::WriteFault g_writes = FaultyDisk::WriteFault::None;
int g_slowMs = 0;
std::function<void()> g_whenLetGo;
std::string g_openedName;
FaultyDisk::Opening g_openingAt = FaultyDisk::Opening::Open;
std::function<void()> g_whenOpened;

// A file of this file system: the real one lies right behind it in the same allocation.
struct File {
  sqlite3_file base;
  int flags;
  bool watched;  // opened under the name a test acts on later in its opening
  sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

File* Of(sqlite3_file* file) {
  return reinterpret_cast<File*>(file);
}

bool IsDatabase(sqlite3_file* file) {
  return (Of(file)->flags & SQLITE_OPEN_MAIN_DB) != 0;
}

bool Unreadable(sqlite3_file* file, sqlite3_int64 offset) {
  return IsDatabase(file) && (g_failingFromStart || (g_failing && offset >= kFirstPageBytes));
}

// Memory that faults as a page of a failing device does: a map of a file with nothing in it.
const void* DeadPages() {
  static const void* pages = [] {
    std::FILE* empty = std::tmpfile();
    assert(empty);
    void* map = mmap(nullptr, kLargestPage, PROT_READ, MAP_SHARED, fileno(empty), 0);
    assert(map != MAP_FAILED);
    return map;
  }();
  return pages;
}

int Close(sqlite3_file* file) {
  int rc = Of(file)->real()->pMethods->xClose(Of(file)->real());
  file->pMethods = nullptr;
  return rc;
}

int Read(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
  if (g_slowMs > 0 && IsDatabase(file)) ui::ui_pause(g_slowMs);
  if (Unreadable(file, offset)) return SQLITE_IOERR_READ;
  if (g_short && IsDatabase(file) && offset >= kFirstPageBytes) {
    // As SQLite's own file system answers a read that ends early: the rest is zeros.
    std::memset(buffer, 0, static_cast<size_t>(amount));
    return SQLITE_IOERR_SHORT_READ;
  }
  return Of(file)->real()->pMethods->xRead(Of(file)->real(), buffer, amount, offset);
}

int Write(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset) {
  if (g_writes == FaultyDisk::WriteFault::Full) return SQLITE_FULL;
  if (g_writes == FaultyDisk::WriteFault::Error) {
    errno = EIO;
    return SQLITE_IOERR_WRITE;
  }
  return Of(file)->real()->pMethods->xWrite(Of(file)->real(), buffer, amount, offset);
}

int FileSize(sqlite3_file* file, sqlite3_int64* size) {
  return Of(file)->real()->pMethods->xFileSize(Of(file)->real(), size);
}

int Truncate(sqlite3_file* file, sqlite3_int64 size) {
  sqlite3_int64 now = 0;
  bool grows = FileSize(file, &now) != SQLITE_OK || size > now;
  if (grows && g_writes == FaultyDisk::WriteFault::Full) return SQLITE_FULL;
  if (grows && g_writes == FaultyDisk::WriteFault::Error) return SQLITE_IOERR_TRUNCATE;
  return Of(file)->real()->pMethods->xTruncate(Of(file)->real(), size);
}

// As SQLite's own file system answers a sync that failed, whatever the reason.
int Sync(sqlite3_file* file, int flags) {
  if (g_writes == FaultyDisk::WriteFault::SyncError ||
      g_writes == FaultyDisk::WriteFault::SyncFull) {
    errno = g_writes == FaultyDisk::WriteFault::SyncFull ? ENOSPC : EIO;
    return SQLITE_IOERR_FSYNC;
  }
  return Of(file)->real()->pMethods->xSync(Of(file)->real(), flags);
}

// Runs the act that waited for the file's opening.
void ActOnOpening() {
  std::function<void()> act = std::move(g_whenOpened);
  g_whenOpened = nullptr;
  if (act) act();
}

// Runs that act where the file is the one watched and the moment has come.
void ActOnOpeningAt(sqlite3_file* file, FaultyDisk::Opening at) {
  if (!Of(file)->watched || g_openingAt != at) return;
  Of(file)->watched = false;
  ActOnOpening();
}

int Lock(sqlite3_file* file, int level) {
  ActOnOpeningAt(file, FaultyDisk::Opening::FirstLock);
  return Of(file)->real()->pMethods->xLock(Of(file)->real(), level);
}

int Unlock(sqlite3_file* file, int level) {
  int rc = Of(file)->real()->pMethods->xUnlock(Of(file)->real(), level);
  if (level == SQLITE_LOCK_NONE && IsDatabase(file) && g_whenLetGo) {
    std::function<void()> act = std::move(g_whenLetGo);
    g_whenLetGo = nullptr;
    act();
  }
  return rc;
}

int CheckReservedLock(sqlite3_file* file, int* out) {
  return Of(file)->real()->pMethods->xCheckReservedLock(Of(file)->real(), out);
}

int FileControl(sqlite3_file* file, int op, void* arg) {
  return Of(file)->real()->pMethods->xFileControl(Of(file)->real(), op, arg);
}

int SectorSize(sqlite3_file* file) {
  return Of(file)->real()->pMethods->xSectorSize(Of(file)->real());
}

int DeviceCharacteristics(sqlite3_file* file) {
  return Of(file)->real()->pMethods->xDeviceCharacteristics(Of(file)->real());
}

int ShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** out) {
  ActOnOpeningAt(file, FaultyDisk::Opening::LogIndex);
  return Of(file)->real()->pMethods->xShmMap(Of(file)->real(), region, size, extend, out);
}

int ShmLock(sqlite3_file* file, int offset, int n, int flags) {
  return Of(file)->real()->pMethods->xShmLock(Of(file)->real(), offset, n, flags);
}

void ShmBarrier(sqlite3_file* file) {
  Of(file)->real()->pMethods->xShmBarrier(Of(file)->real());
}

int ShmUnmap(sqlite3_file* file, int deleteFlag) {
  return Of(file)->real()->pMethods->xShmUnmap(Of(file)->real(), deleteFlag);
}

int Fetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** out) {
  if (Unreadable(file, offset) && static_cast<size_t>(amount) <= kLargestPage) {
    *out = const_cast<void*>(DeadPages());
    return SQLITE_OK;
  }
  *out = nullptr;  // no map: SQLite reads the page instead
  if (Of(file)->real()->pMethods->iVersion < 3) return SQLITE_OK;
  return Of(file)->real()->pMethods->xFetch(Of(file)->real(), offset, amount, out);
}

int Unfetch(sqlite3_file* file, sqlite3_int64 offset, void* pages) {
  if ((pages && pages == DeadPages()) || Of(file)->real()->pMethods->iVersion < 3) return SQLITE_OK;
  return Of(file)->real()->pMethods->xUnfetch(Of(file)->real(), offset, pages);
}

const sqlite3_io_methods kMethods = {
    3,
    Close,
    Read,
    Write,
    Truncate,
    Sync,
    FileSize,
    Lock,
    Unlock,
    CheckReservedLock,
    FileControl,
    SectorSize,
    DeviceCharacteristics,
    ShmMap,
    ShmLock,
    ShmBarrier,
    ShmUnmap,
    Fetch,
    Unfetch,
};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
  File* own = Of(file);
  own->base.pMethods = nullptr;
  own->flags = flags;
  int rc = g_real->xOpen(g_real, name, own->real(), flags, outFlags);
  if (rc == SQLITE_OK) own->base.pMethods = &kMethods;
  own->watched = false;
  if (rc == SQLITE_OK && (flags & SQLITE_OPEN_MAIN_DB) && name && g_whenOpened &&
      std::string_view(name).ends_with(g_openedName)) {
    if (g_openingAt == FaultyDisk::Opening::Open)
      ActOnOpening();
    else
      own->watched = true;
  }
  return rc;
}

}  // namespace

FaultyDisk::FaultyDisk() {
  g_real = sqlite3_vfs_find(nullptr);
  assert(g_real && g_real->pNext != &g_vfs);
  assert(g_real->szOsFile > 0);
  // Every call but the opening of a file goes to the real file system as it is; those calls use
  // nothing of the file system object that differs between the two.
  g_vfs = *g_real;
  g_vfs.pNext = nullptr;
  g_vfs.zName = "tarnwick-faulty-disk";
  g_vfs.szOsFile = static_cast<int>(sizeof(File)) + g_real->szOsFile;
  g_vfs.xOpen = Open;
  g_failing = g_failingFromStart = g_short = false;
  g_writes = WriteFault::None;
  g_slowMs = 0;
  g_whenLetGo = g_whenOpened = nullptr;
  sqlite3_vfs_register(&g_vfs, 1);
}

FaultyDisk::~FaultyDisk() {
  sqlite3_vfs_unregister(&g_vfs);
  sqlite3_vfs_register(g_real, 1);
  g_failing = g_failingFromStart = g_short = false;
  g_writes = WriteFault::None;
  g_slowMs = 0;
  g_whenLetGo = g_whenOpened = nullptr;
}

void FaultyDisk::FailReads(bool fail) {
  g_failing = fail;
}

void FaultyDisk::ShortReads(bool shortReads) {
  g_short = shortReads;
}

void FaultyDisk::SlowReads(int ms) {
  g_slowMs = ms;
}

void FaultyDisk::FailReadsFromStart(bool fail) {
  g_failingFromStart = fail;
}

void FaultyDisk::FillDisk(bool full) {
  g_writes = full ? WriteFault::Full : WriteFault::None;
}

void FaultyDisk::FailWrites(WriteFault fault) {
  g_writes = fault;
}

void FaultyDisk::WhenNextLetGo(std::function<void()> act) {
  g_whenLetGo = std::move(act);
}

void FaultyDisk::WhenNextOpened(const std::string& name, Opening at, std::function<void()> act) {
  g_openedName = "/" + name;
  g_openingAt = at;
  g_whenOpened = std::move(act);
}

}  // namespace faulty
