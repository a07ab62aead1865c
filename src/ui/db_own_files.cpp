// SQLite's file layer for one connection, which keeps the connection to its own file's journal.
// SQLite finds a database's rollback journal, its write-ahead log and the log's index by name,
// beside the file. Once another program has removed the file the connection opened, or put
// another file under its name, those names belong to the other file: a journal there is the
// other file's unfinished change, which SQLite, looking for one of its own as every read begins,
// would play back into the file the connection holds and then delete. Such a connection sees no
// journal or log beside its file and makes none there, and removes from beside the name only the
// journal, log or index that it opened itself. Everything else goes to SQLite's own layer as it
// is.
#include <sqlite3.h>
#include <sys/stat.h>

#include <atomic>
#include <string>
#include <utility>

#include "ui/db_internal.h"

namespace ui {

struct OwnFiles {
  // Which file a name named when the connection opened it.
  struct Identity {
    bool known = false;
    dev_t device = 0;
    ino_t inode = 0;
  };
  sqlite3_vfs vfs;  // first: SQLite hands this layer back as a pointer to it
  sqlite3_vfs* below = nullptr;
  std::string name;
  std::string file;               // the database file as SQLite names it, once opened
  std::string journal, log, shm;  // the names beside it
  bool opened = false;
  Identity database;                             // the file under `file`
  Identity journalOpened, logOpened, shmOpened;  // the files beside it the connection opened
  bool shmMapped = false;                        // the log's index, once opened
  sqlite3_io_methods methods{};  // the database file's, as this layer answers for it
};

namespace {

using Identity = OwnFiles::Identity;

OwnFiles& Own(sqlite3_vfs* vfs) {
  return *static_cast<OwnFiles*>(vfs->pAppData);
}

sqlite3_vfs* Below(sqlite3_vfs* vfs) {
  return Own(vfs).below;
}

Identity IdentityOf(const std::string& path) {
  struct stat found {};
  if (stat(path.c_str(), &found) != 0) return {};
  return {true, found.st_dev, found.st_ino};
}

bool Same(const Identity& a, const Identity& b) {
  return a.known && b.known && a.device == b.device && a.inode == b.inode;
}

// Whether `path` names the file the identity was taken of.
bool Names(const std::string& path, const Identity& identity) {
  return Same(IdentityOf(path), identity);
}

// Whether the name the connection opened still names the file it holds.
bool FileUnderItsName(const OwnFiles& own) {
  return !own.opened || Names(own.file, own.database);
}

// Where the identity of the file beside the database under `path` is kept, nullptr for a name
// that is no such file's.
Identity* OpenedBeside(OwnFiles& own, const char* path) {
  if (!own.opened || !path) return nullptr;
  if (own.journal == path) return &own.journalOpened;
  if (own.log == path) return &own.logOpened;
  return nullptr;
}

// ---- The database file ------------------------------------------------------------------------

// The database file as the connection sees it: SQLite's own file lies right behind it in the same
// allocation and does the work.
struct MainFile {
  sqlite3_file base;
  OwnFiles* own;
  sqlite3_file* below() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

OwnFiles& OwnOf(sqlite3_file* file) {
  return *reinterpret_cast<MainFile*>(file)->own;
}
sqlite3_file* Inner(sqlite3_file* file) {
  return reinterpret_cast<MainFile*>(file)->below();
}
const sqlite3_io_methods& InnerMethods(sqlite3_file* file) {
  return *Inner(file)->pMethods;
}

int FileClose(sqlite3_file* file) {
  return InnerMethods(file).xClose(Inner(file));
}
int FileRead(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
  return InnerMethods(file).xRead(Inner(file), buffer, amount, offset);
}
int FileWrite(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset) {
  return InnerMethods(file).xWrite(Inner(file), buffer, amount, offset);
}
int FileTruncate(sqlite3_file* file, sqlite3_int64 size) {
  return InnerMethods(file).xTruncate(Inner(file), size);
}
int FileSync(sqlite3_file* file, int flags) {
  return InnerMethods(file).xSync(Inner(file), flags);
}
int FileSize(sqlite3_file* file, sqlite3_int64* size) {
  return InnerMethods(file).xFileSize(Inner(file), size);
}
int FileLock(sqlite3_file* file, int level) {
  return InnerMethods(file).xLock(Inner(file), level);
}
int FileUnlock(sqlite3_file* file, int level) {
  return InnerMethods(file).xUnlock(Inner(file), level);
}
int FileCheckReservedLock(sqlite3_file* file, int* out) {
  return InnerMethods(file).xCheckReservedLock(Inner(file), out);
}

// As the last connection to a file in write-ahead mode closes, SQLite copies the log into the
// file and removes the log and its index; but not where the file has left its name, which it
// takes for a file moved. The log would then stay under the name with every change in it: beside
// no file, or beside another file, which takes it for its own, while the file it belongs to (given
// another name, perhaps) lacks those changes. The copy goes through the files the connection
// holds, and of the names beside the file only what this connection opened is removed (Delete,
// FileShmUnmap), so a connection that has opened its log is told that its file is in place.
int FileControl(sqlite3_file* file, int op, void* arg) {
  if (op == SQLITE_FCNTL_HAS_MOVED && OwnOf(file).logOpened.known) {
    *static_cast<int*>(arg) = 0;
    return SQLITE_OK;
  }
  return InnerMethods(file).xFileControl(Inner(file), op, arg);
}
int FileSectorSize(sqlite3_file* file) {
  return InnerMethods(file).xSectorSize(Inner(file));
}
int FileDeviceCharacteristics(sqlite3_file* file) {
  return InnerMethods(file).xDeviceCharacteristics(Inner(file));
}

// SQLite's own layer opens the log's index by name as the connection first maps it, and makes
// one where there is none: once the file is no longer under its name, that would be an index
// beside another file, or beside none, which no program removes. The file can leave its name
// while the index is being opened (another copy of the program setting it aside frees the index's
// name just after the file's): an index that appeared under the name meanwhile is the one SQLite
// made, and goes again.
int FileShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** out) {
  OwnFiles& own = OwnOf(file);
  if (own.shmMapped) return InnerMethods(file).xShmMap(Inner(file), region, size, extend, out);
  *out = nullptr;
  if (!FileUnderItsName(own)) return SQLITE_IOERR_SHMOPEN;
  const Identity before = IdentityOf(own.shm);
  int rc = InnerMethods(file).xShmMap(Inner(file), region, size, extend, out);
  if (rc != SQLITE_OK && (rc & 0xff) != SQLITE_READONLY) return rc;
  const Identity mapped = IdentityOf(own.shm);
  if (!FileUnderItsName(own)) {
    InnerMethods(file).xShmUnmap(Inner(file), 0);
    if (mapped.known && !Same(mapped, before) && Names(own.shm, mapped))
      own.below->xDelete(own.below, own.shm.c_str(), 0);
    *out = nullptr;
    return SQLITE_IOERR_SHMOPEN;
  }
  own.shmOpened = mapped;
  own.shmMapped = true;
  return rc;
}
int FileShmLock(sqlite3_file* file, int offset, int count, int flags) {
  return InnerMethods(file).xShmLock(Inner(file), offset, count, flags);
}
void FileShmBarrier(sqlite3_file* file) {
  InnerMethods(file).xShmBarrier(Inner(file));
}
int FileShmUnmap(sqlite3_file* file, int deleteFlag) {
  OwnFiles& own = OwnOf(file);
  if (deleteFlag && !FileUnderItsName(own) && !Names(own.shm, own.shmOpened)) deleteFlag = 0;
  own.shmMapped = false;
  if (deleteFlag) own.shmOpened = {};  // see Delete
  return InnerMethods(file).xShmUnmap(Inner(file), deleteFlag);
}
int FileFetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** out) {
  return InnerMethods(file).xFetch(Inner(file), offset, amount, out);
}
int FileUnfetch(sqlite3_file* file, sqlite3_int64 offset, void* page) {
  return InnerMethods(file).xUnfetch(Inner(file), offset, page);
}

// The database file's methods as this layer answers for them, of the version of those below.
const sqlite3_io_methods* MethodsOver(OwnFiles& own, const sqlite3_io_methods& below) {
  sqlite3_io_methods& m = own.methods;
  m = sqlite3_io_methods{};
  m.iVersion = below.iVersion < 3 ? below.iVersion : 3;
  m.xClose = FileClose;
  m.xRead = FileRead;
  m.xWrite = FileWrite;
  m.xTruncate = FileTruncate;
  m.xSync = FileSync;
  m.xFileSize = FileSize;
  m.xLock = FileLock;
  m.xUnlock = FileUnlock;
  m.xCheckReservedLock = FileCheckReservedLock;
  m.xFileControl = FileControl;
  m.xSectorSize = FileSectorSize;
  m.xDeviceCharacteristics = FileDeviceCharacteristics;
  if (m.iVersion >= 2 && below.xShmMap) {
    m.xShmMap = FileShmMap;
    m.xShmLock = FileShmLock;
    m.xShmBarrier = FileShmBarrier;
    m.xShmUnmap = FileShmUnmap;
  }
  if (m.iVersion >= 3) {
    m.xFetch = FileFetch;
    m.xUnfetch = FileUnfetch;
  }
  return &m;
}

// Whether the name still names the file SQLite's own layer has just opened under it (SQLite
// compares the name with the file it holds open).
bool StillUnderName(sqlite3_file* inner) {
  int moved = 1;
  return inner->pMethods &&
         inner->pMethods->xFileControl(inner, SQLITE_FCNTL_HAS_MOVED, &moved) == SQLITE_OK &&
         moved == 0;
}

// How often a file is opened again where another program gives its name to another file each
// time it is opened, before the open fails.
constexpr int kOpenAttempts = 20;

// The identity kept is that of the file opened: the name is looked at after the open, and the
// file is opened again where another program put another file under the name meanwhile (or took
// it away). A file whose identity cannot be known is not opened, as the connection could then not
// tell its own journal from another file's.
int OpenMain(OwnFiles& own, sqlite3_filename path, sqlite3_file* file, int flags, int* outFlags) {
  auto* main = reinterpret_cast<MainFile*>(file);
  main->own = &own;
  int rc =
      path ? SQLITE_CANTOPEN : own.below->xOpen(own.below, path, main->below(), flags, outFlags);
  for (int attempt = 0; path && attempt < kOpenAttempts; ++attempt) {
    rc = own.below->xOpen(own.below, path, main->below(), flags, outFlags);
    if (rc != SQLITE_OK) break;
    Identity opened = IdentityOf(path);
    if (opened.known && StillUnderName(main->below())) {
      own.file = path;
      own.journal = own.file + "-journal";
      own.log = own.file + "-wal";
      own.shm = own.file + "-shm";
      own.database = opened;
      own.opened = true;
      break;
    }
    main->below()->pMethods->xClose(main->below());
    main->below()->pMethods = nullptr;
    rc = SQLITE_CANTOPEN;
  }
  // A file the layer below has methods for is closed through them, even after a failed open.
  const sqlite3_io_methods* below = main->below()->pMethods;
  file->pMethods = below ? MethodsOver(own, *below) : nullptr;
  return rc;
}

// ---- The file layer ---------------------------------------------------------------------------

int Open(sqlite3_vfs* vfs, sqlite3_filename path, sqlite3_file* file, int flags, int* outFlags) {
  OwnFiles& own = Own(vfs);
  if (flags & SQLITE_OPEN_MAIN_DB) return OpenMain(own, path, file, flags, outFlags);
  Identity* beside = OpenedBeside(own, path);
  if ((flags & (SQLITE_OPEN_MAIN_JOURNAL | SQLITE_OPEN_WAL)) && beside && !FileUnderItsName(own)) {
    file->pMethods = nullptr;
    return SQLITE_CANTOPEN;
  }
  int rc = own.below->xOpen(own.below, path, file, flags, outFlags);
  if (rc == SQLITE_OK && beside) *beside = IdentityOf(path);
  return rc;
}

int Access(sqlite3_vfs* vfs, const char* path, int flags, int* result) {
  OwnFiles& own = Own(vfs);
  if (OpenedBeside(own, path) && !FileUnderItsName(own)) {
    *result = 0;
    return SQLITE_OK;
  }
  return own.below->xAccess(own.below, path, flags, result);
}

// Once the file is no longer under its name, a journal or log under the name is removed only
// where it is the one this connection opened.
int Delete(sqlite3_vfs* vfs, const char* path, int syncDirectory) {
  OwnFiles& own = Own(vfs);
  Identity* opened = OpenedBeside(own, path);
  if (opened && !FileUnderItsName(own) && !Names(path, *opened)) return SQLITE_OK;
  // A file removed gives up its number, which the system soon gives to a new file: a journal that
  // another program makes later would otherwise be taken for this connection's.
  if (opened) *opened = {};
  return own.below->xDelete(own.below, path, syncDirectory);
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
  vfs.szOsFile = static_cast<int>(sizeof(MainFile)) + below->szOsFile;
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

bool own_files_in_place(const OwnFiles* own) {
  return own && own->opened && FileUnderItsName(*own);
}

void own_files_let_go(OwnFiles* own) {
  if (!own || !own->opened || FileUnderItsName(*own)) return;
  const std::pair<const std::string&, Identity&> beside[] = {
      {own->journal, own->journalOpened}, {own->log, own->logOpened}, {own->shm, own->shmOpened}};
  for (const auto& [name, opened] : beside) {
    if (!Names(name, opened)) continue;
    own->below->xDelete(own->below, name.c_str(), 0);
    opened = {};
  }
}

void own_files_free(OwnFiles* own) {
  if (!own) return;
  sqlite3_vfs_unregister(&own->vfs);
  delete own;
}

}  // namespace ui
