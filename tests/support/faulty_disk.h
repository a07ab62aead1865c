// The disk under the data file as a test wants it: one that stops reading, as a removed USB stick
// or a dropped network share does, or one that reads slowly; and the moment at which another
// program acts on the file. It is SQLite's default file system while the object lives, so every
// connection the program opens goes through it.
#pragma once

#include <functional>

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
  // Every read of a database file takes this long on the program's clock (0: no time).
  void SlowReads(int ms);
  // Runs `act` once, the moment a connection next lets go of its lock on a database file (after a
  // statement that read it, outside a transaction), as another program acting just then would.
  void WhenNextLetGo(std::function<void()> act);
};

}  // namespace faulty
