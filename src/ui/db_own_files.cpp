// SQLite's file layer for one connection, which keeps the connection to its own file's journal.
// SQLite finds a database's rollback journal and write-ahead log by name, beside the file. Once
// another program has removed the file the connection opened, or put another file under its
// name, those names belong to the other file: a journal there is the other file's unfinished
// change, which SQLite, looking for one of its own as every read begins, would play back into the
// file the connection holds and then delete. Such a connection sees no journal or log beside its
// file and makes none there; everything else goes to SQLite's own layer as it is.
#include <sqlite3.h>
#include <sys/stat.h>

#include <atomic>
#include <string>

#include "ui/db_internal.h"

namespace ui {

struct OwnFiles {
  sqlite3_vfs vfs;  // first: SQLite hands this layer back as a pointer to it
  sqlite3_vfs* below = nullptr;
  std::string name;
  std::string file;          // the database file as SQLite names it, once opened
  std::string journal, log;  // the names beside it
  bool opened = false;
  dev_t device = 0;
  ino_t inode = 0;
};

namespace {

OwnFiles& Own(sqlite3_vfs* vfs) {
  return *static_cast<OwnFiles*>(vfs->pAppData);
}

sqlite3_vfs* Below(sqlite3_vfs* vfs) {
  return Own(vfs).below;
}

// Whether the name the connection opened still names the file it holds.
bool FileUnderItsName(const OwnFiles& own) {
  if (!own.opened) return true;
  struct stat found {};
  return stat(own.file.c_str(), &found) == 0 && found.st_dev == own.device &&
         found.st_ino == own.inode;
}

// Whether `path` is the journal's or the log's name beside the connection's file.
bool BesideTheFile(const OwnFiles& own, const char* path) {
  return own.opened && path && (own.journal == path || own.log == path);
}

int Open(sqlite3_vfs* vfs, sqlite3_filename path, sqlite3_file* file, int flags, int* outFlags) {
  OwnFiles& own = Own(vfs);
  if ((flags & (SQLITE_OPEN_MAIN_JOURNAL | SQLITE_OPEN_WAL)) && BesideTheFile(own, path) &&
      !FileUnderItsName(own)) {
    file->pMethods = nullptr;
    return SQLITE_CANTOPEN;
  }
  int rc = own.below->xOpen(own.below, path, file, flags, outFlags);
  struct stat found {};
  if (rc == SQLITE_OK && (flags & SQLITE_OPEN_MAIN_DB) && path && stat(path, &found) == 0) {
    own.file = path;
    own.journal = own.file + "-journal";
    own.log = own.file + "-wal";
    own.device = found.st_dev;
    own.inode = found.st_ino;
    own.opened = true;
  }
  return rc;
}

int Access(sqlite3_vfs* vfs, const char* path, int flags, int* result) {
  OwnFiles& own = Own(vfs);
  if (BesideTheFile(own, path) && !FileUnderItsName(own)) {
    *result = 0;
    return SQLITE_OK;
  }
  return own.below->xAccess(own.below, path, flags, result);
}

int Delete(sqlite3_vfs* vfs, const char* path, int syncDirectory) {
  return Below(vfs)->xDelete(Below(vfs), path, syncDirectory);
}
int FullPathname(sqlite3_vfs* vfs, const char* path, int size, char* out) {
  return Below(vfs)->xFullPathname(Below(vfs), path, size, out);
}
void* DlOpen(sqlite3_vfs* vfs, const char* path) {
  return Below(vfs)->xDlOpen(Below(vfs), path);
}
void DlError(sqlite3_vfs* vfs, int size, char* message) {
  Below(vfs)->xDlError(Below(vfs), size, message);
}
void (*DlSym(sqlite3_vfs* vfs, void* library, const char* symbol))(void) {
  return Below(vfs)->xDlSym(Below(vfs), library, symbol);
}
void DlClose(sqlite3_vfs* vfs, void* library) {
  Below(vfs)->xDlClose(Below(vfs), library);
}
int Randomness(sqlite3_vfs* vfs, int size, char* out) {
  return Below(vfs)->xRandomness(Below(vfs), size, out);
}
int Sleep(sqlite3_vfs* vfs, int microseconds) {
  return Below(vfs)->xSleep(Below(vfs), microseconds);
}
int CurrentTime(sqlite3_vfs* vfs, double* now) {
  return Below(vfs)->xCurrentTime(Below(vfs), now);
}
int GetLastError(sqlite3_vfs* vfs, int size, char* message) {
  return Below(vfs)->xGetLastError(Below(vfs), size, message);
}
int CurrentTimeInt64(sqlite3_vfs* vfs, sqlite3_int64* now) {
  return Below(vfs)->xCurrentTimeInt64(Below(vfs), now);
}

std::atomic<int> g_made{0};

}  // namespace

OwnFiles* own_files_make() {
  sqlite3_vfs* below = sqlite3_vfs_find(nullptr);
  if (!below || below->iVersion < 2) return nullptr;
  auto* own = new OwnFiles;
  own->below = below;
  own->name = "tarnwick-own-files-" + std::to_string(++g_made);
  sqlite3_vfs& vfs = own->vfs;
  vfs = sqlite3_vfs{};
  vfs.iVersion = 2;
  vfs.szOsFile = below->szOsFile;
  vfs.mxPathname = below->mxPathname;
  vfs.zName = own->name.c_str();
  vfs.pAppData = own;
  vfs.xOpen = Open;
  vfs.xDelete = Delete;
  vfs.xAccess = Access;
  vfs.xFullPathname = FullPathname;
  vfs.xDlOpen = DlOpen;
  vfs.xDlError = DlError;
  vfs.xDlSym = DlSym;
  vfs.xDlClose = DlClose;
  vfs.xRandomness = Randomness;
  vfs.xSleep = Sleep;
  vfs.xCurrentTime = CurrentTime;
  vfs.xGetLastError = GetLastError;
  vfs.xCurrentTimeInt64 = CurrentTimeInt64;
  if (sqlite3_vfs_register(&vfs, 0) != SQLITE_OK) {
    delete own;
    return nullptr;
  }
  return own;
}

const char* own_files_name(const OwnFiles* own) {
  return own ? own->name.c_str() : nullptr;
}

void own_files_free(OwnFiles* own) {
  if (!own) return;
  sqlite3_vfs_unregister(&own->vfs);
  delete own;
}

}  // namespace ui
