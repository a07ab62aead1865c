// The disk under the data file as a test wants it: one that stops reading, as a removed USB stick
// or a dropped network share does, one that reads slowly or one that is full; and the moment at
// which another program acts on the file. It is SQLite's default file system while the object
// lives, so every connection the program opens goes through it.
#pragma once

#include <functional>
#include <string>

namespace faulty {

class FaultyDisk {
 public:
  FaultyDisk();
  ~FaultyDisk();
  FaultyDisk(const FaultyDisk&) = delete;
  FaultyDisk& operator=(const FaultyDisk&) = delete;

  // From now on every page of a database file but the first can no longer be read: a read
  // fails with an I/O error, and a page reached through a memory map faults as the kernel makes
  // it fault on a failing device (the process gets SIGBUS). The first page stays readable, as a
  // page the kernel still holds in its cache does.
  void FailReads(bool fail);
  // From now on every page of a database file but the first comes back short, as a disk that
  // stops in the middle of a read: SQLite reads the rest of the page as zeros.
  void ShortReads(bool shortReads);
  // Every read of a database file takes this long on the program's clock (0: no time).
  void SlowReads(int ms);
  // The same from the file's very first byte: SQLite can read nothing of it, while a plain read
  // of its first bytes (the program's own look at what the file is) still works.
  void FailReadsFromStart(bool fail);
  // From now on nothing more can be written to any file SQLite writes: the disk is full.
  void FillDisk(bool full);
  // How the disk fails the writes of every file SQLite writes: each write fails with an I/O error
  // or finds no room; or the writes seem to go through and the sync that should bring them onto
  // the disk fails, with an I/O error or (as on a network share) with no room left. Making a file
  // smaller always works, as it does on a real disk.
  enum class WriteFault { None, Error, Full, SyncError, SyncFull };
  void FailWrites(WriteFault fault);
  // Runs `act` once, the moment a connection next lets go of its lock on a database file (after a
  // statement that read it, outside a transaction), as another program acting just then would.
  void WhenNextLetGo(std::function<void()> act);
  // The moments at which another program can act on a database file SQLite is opening: the
  // moment the file is open, inside SQLite's open; once the open has ended, as SQLite first locks
  // the file to read it; or once SQLite has opened the file and its write-ahead log, as it first
  // maps the log's index.
  enum class Opening { Open, FirstLock, LogIndex };
  // Runs `act` once, at that moment, as SQLite next opens the database file whose name ends in
  // `name`, as another program acting just then would.
  void WhenNextOpened(const std::string& name, Opening at, std::function<void()> act);
};

}  // namespace faulty
