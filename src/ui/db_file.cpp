// The database file as bytes on the disk: whether it is as long as its header says, whether a
// rollback of its journal would make it so, and whether the disk gives back what it holds. What
// is read here follows SQLite's file format (its database header and its rollback journal).
#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "ui/db.h"
#include "ui/db_internal.h"

namespace ui {

namespace {

namespace fs = std::filesystem;

constexpr int kHeaderBytes = 100;
constexpr unsigned char kJournalMagic[8] = {0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};
constexpr uint32_t kLargestPage = 65536;

uint32_t BigEndian(const unsigned char* bytes, int count) {
  uint32_t value = 0;
  for (int i = 0; i < count; ++i) value = value << 8 | bytes[i];
  return value;
}

bool IsPageSize(uint32_t size) {
  return size >= 512 && size <= kLargestPage && (size & (size - 1)) == 0;
}

// The page size a database header states (the stored 1 stands for 65,536).
uint32_t HeaderPageSize(const unsigned char* header) {
  uint32_t size = BigEndian(header + 16, 2);
  return size == 1 ? kLargestPage : size;
}

std::uintmax_t SizeOf(const std::string& path) {
  std::error_code error;
  std::uintmax_t size = fs::file_size(path, error);
  return error ? 0 : size;
}

sqlite3_file* MainFile(int database) {
  sqlite3* connection = db_connection(database);
  sqlite3_file* file = nullptr;
  if (!connection ||
      sqlite3_file_control(connection, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK ||
      !file || !file->pMethods)
    return nullptr;
  return file;
}

// ---- The rollback journal -------------------------------------------------------------------

struct Journal {
  std::ifstream in;
  uint32_t pageSize = 0, sectorSize = 0, pagesBefore = 0;
  std::set<uint32_t> pages;  // the pages whose earlier content the rollback writes back
};

// SQLite's check of a journal record: the nonce plus every 200th byte counted from the end.
uint32_t RecordChecksum(uint32_t nonce, const std::vector<unsigned char>& page) {
  uint32_t sum = nonce;
  for (int i = static_cast<int>(page.size()) - 200; i > 0; i -= 200) sum += page[i];
  return sum;
}

// Reads one part of the journal (a header and the records it counts) from `offset` on; false
// where the rollback stops: no further header, a record cut short or one whose check fails.
bool ReadJournalPart(Journal& journal, std::uintmax_t& offset, std::uintmax_t journalSize,
                     bool first) {
  unsigned char header[28];
  journal.in.seekg(static_cast<std::streamoff>(offset));
  if (!journal.in.read(reinterpret_cast<char*>(header), sizeof header) ||
      !std::equal(header, header + 8, kJournalMagic))
    return false;
  uint32_t records = BigEndian(header + 8, 4), nonce = BigEndian(header + 12, 4);
  if (first) {
    journal.pagesBefore = BigEndian(header + 16, 4);
    journal.sectorSize = BigEndian(header + 20, 4);
    journal.pageSize = BigEndian(header + 24, 4);
    // A page size of 0 (SQLite before 3.5.8) is the database's own: such a journal is left for
    // SQLite to judge, and the file for the look after its rollback.
    if (!IsPageSize(journal.pageSize) || journal.sectorSize < 32 ||
        (journal.sectorSize & (journal.sectorSize - 1)) != 0)
      return false;
  }
  // A header is a whole sector; one the journal does not hold in full ends the rollback.
  if (offset + journal.sectorSize > journalSize) return false;
  offset += journal.sectorSize;
  const std::uintmax_t recordSize = journal.pageSize + 8;
  // A journal written without syncing counts no records: they run to its end.
  if (records == 0xffffffff) records = static_cast<uint32_t>((journalSize - offset) / recordSize);
  std::vector<unsigned char> page(journal.pageSize);
  for (uint32_t r = 0; r < records; ++r, offset += recordSize) {
    unsigned char number[4], check[4];
    journal.in.seekg(static_cast<std::streamoff>(offset));
    if (!journal.in.read(reinterpret_cast<char*>(number), 4) ||
        !journal.in.read(reinterpret_cast<char*>(page.data()), journal.pageSize) ||
        !journal.in.read(reinterpret_cast<char*>(check), 4))
      return false;
    uint32_t pageNumber = BigEndian(number, 4);
    if (pageNumber == 0 || RecordChecksum(nonce, page) != BigEndian(check, 4)) return false;
    if (pageNumber <= journal.pagesBefore) journal.pages.insert(pageNumber);
  }
  // The next part starts at the next whole sector.
  offset = (offset + journal.sectorSize - 1) / journal.sectorSize * journal.sectorSize;
  return true;
}

// ---- The write-ahead log -------------------------------------------------------------------

constexpr int kLogHeaderBytes = 32, kFrameHeaderBytes = 24;
constexpr uint32_t kLogMagic = 0x377f0682;  // its last bit: checksums of big-endian words

// What a write-ahead log holds as SQLite's recovery reads it: the frames whose salts are the
// header's and whose running checksum holds, up to the last commit among them.
struct WriteAheadLog {
  bool committed = false;
  uint32_t pages = 0;       // the database's size in pages at the last commit
  std::set<uint32_t> held;  // the pages the log holds up to that commit
  uint32_t pageSize = 0;
};

// SQLite's running checksum of a log: over pairs of 32-bit words, of the byte order the log's
// magic number gives.
void AddToChecksum(bool bigEndian, const unsigned char* bytes, size_t count, uint32_t sum[2]) {
  auto word = [&](size_t at) {
    return bigEndian ? BigEndian(bytes + at, 4)
                     : uint32_t(bytes[at]) | uint32_t(bytes[at + 1]) << 8 |
                           uint32_t(bytes[at + 2]) << 16 | uint32_t(bytes[at + 3]) << 24;
  };
  for (size_t at = 0; at + 8 <= count; at += 8) {
    sum[0] += word(at) + sum[1];
    sum[1] += word(at + 4) + sum[0];
  }
}

WriteAheadLog ReadLog(const std::string& path) {
  WriteAheadLog log;
  std::ifstream in(path, std::ios::binary);
  unsigned char header[kLogHeaderBytes];
  if (!in.read(reinterpret_cast<char*>(header), kLogHeaderBytes)) return log;
  const uint32_t magic = BigEndian(header, 4);
  if ((magic & ~1u) != kLogMagic || !IsPageSize(BigEndian(header + 8, 4))) return log;
  const bool bigEndian = (magic & 1) != 0;
  uint32_t sum[2] = {0, 0};
  AddToChecksum(bigEndian, header, 24, sum);
  if (sum[0] != BigEndian(header + 24, 4) || sum[1] != BigEndian(header + 28, 4)) return log;
  log.pageSize = BigEndian(header + 8, 4);
  std::vector<unsigned char> frame(kFrameHeaderBytes + log.pageSize);
  std::set<uint32_t> sinceCommit;
  while (
      in.read(reinterpret_cast<char*>(frame.data()), static_cast<std::streamsize>(frame.size()))) {
    const uint32_t page = BigEndian(frame.data(), 4);
    if (page == 0 || !std::equal(frame.begin() + 8, frame.begin() + 16, header + 16)) break;
    AddToChecksum(bigEndian, frame.data(), 8, sum);
    AddToChecksum(bigEndian, frame.data() + kFrameHeaderBytes, log.pageSize, sum);
    if (sum[0] != BigEndian(frame.data() + 16, 4) || sum[1] != BigEndian(frame.data() + 20, 4))
      break;
    sinceCommit.insert(page);
    if (const uint32_t size = BigEndian(frame.data() + 4, 4); size != 0) {
      log.committed = true;
      log.pages = size;
      log.held.insert(sinceCommit.begin(), sinceCommit.end());
      sinceCommit.clear();
    }
  }
  return log;
}

bool InWriteAheadMode(const unsigned char* header) {
  return header[18] == 2 || header[19] == 2;
}

// Whether a database file of this header and length is whole, with the write-ahead log at
// `logPath` ("" for none) where the header says the file is in write-ahead mode.
FileLength LengthAgainstHeader(const unsigned char* header, std::uintmax_t length,
                               const std::string& logPath) {
  const uint32_t pageSize = HeaderPageSize(header);
  if (!IsPageSize(pageSize)) return FileLength::NotWhole;
  // A log that holds a commit says how long the database is: each page up to its size is read
  // from the log where the log holds it, else from the file; the file may be longer, or its
  // header behind (a copy into the file that was cut short).
  if (InWriteAheadMode(header) && !logPath.empty()) {
    WriteAheadLog log = ReadLog(logPath);
    if (log.committed && log.pageSize != pageSize) return FileLength::Whole;  // SQLite's to judge
    if (log.committed) {
      for (std::uintmax_t page = length / pageSize + 1; page <= log.pages; ++page)
        if (!log.held.count(static_cast<uint32_t>(page))) return FileLength::NotWhole;
      return FileLength::Whole;
    }
  }
  // The header's page count is kept only where the change counter beside it agrees (SQLite
  // before 3.7.0 kept neither).
  uint32_t pages = BigEndian(header + 28, 4);
  bool countKept = pages != 0 && BigEndian(header + 24, 4) == BigEndian(header + 92, 4);
  bool whole =
      countKept ? length == static_cast<std::uintmax_t>(pages) * pageSize : length % pageSize == 0;
  return whole ? FileLength::Whole : FileLength::NotWhole;
}

// The lengths of a file and its log, and the log's header, which changes when the log starts
// anew.
struct FilesSeen {
  std::uintmax_t length = 0, logLength = 0;
  std::string logHeader;
  bool operator==(const FilesSeen&) const = default;
};

FilesSeen LookAtFiles(const std::string& path, const std::string& log) {
  FilesSeen seen{SizeOf(path), SizeOf(log), std::string(kLogHeaderBytes, '\0')};
  std::ifstream in(log, std::ios::binary);
  in.read(seen.logHeader.data(), kLogHeaderBytes);
  return seen;
}

}  // namespace

bool db_rollback_leaves_whole(const std::string& path) {
  const std::string name = path + "-journal";
  Journal journal;
  journal.in.open(name, std::ios::binary);
  std::uintmax_t journalSize = SizeOf(name), offset = 0;
  if (!journal.in || !ReadJournalPart(journal, offset, journalSize, true))
    return true;  // nothing SQLite would roll back: the file stays as it is
  while (offset < journalSize && ReadJournalPart(journal, offset, journalSize, false)) {
  }
  // Every page of the file as it was must come back whole: from the file where it lies there in
  // full, else from the journal.
  std::uintmax_t wholePages = SizeOf(path) / journal.pageSize;
  for (std::uintmax_t page = wholePages + 1; page <= journal.pagesBefore; ++page)
    if (!journal.pages.count(static_cast<uint32_t>(page))) return false;
  return true;
}

FileLength db_file_length(int database) {
  sqlite3_file* file = MainFile(database);
  sqlite3_int64 length = 0;
  unsigned char header[kHeaderBytes];
  int rc = file ? file->pMethods->xFileSize(file, &length) : SQLITE_IOERR_FSTAT;
  if (rc == SQLITE_OK && length < kHeaderBytes) return FileLength::NotWhole;
  if (rc == SQLITE_OK) rc = file->pMethods->xRead(file, header, kHeaderBytes, 0);
  if (rc != SQLITE_OK) {
    db_remember_failure(database, rc);
    return FileLength::Unreadable;
  }
  const char* log = sqlite3_filename_wal(sqlite3_db_filename(db_connection(database), "main"));
  return LengthAgainstHeader(header, static_cast<std::uintmax_t>(length), log ? log : "");
}

FileLength db_write_ahead_length(const std::string& path) {
  const std::string log = path + "-wal";
  const FilesSeen before = LookAtFiles(path, log);
  unsigned char header[kHeaderBytes];
  std::ifstream in(path, std::ios::binary);
  if (before.length < kHeaderBytes || !in.read(reinterpret_cast<char*>(header), kHeaderBytes) ||
      !InWriteAheadMode(header))
    return FileLength::Whole;
  FileLength length = LengthAgainstHeader(header, before.length, log);
  // Another program writing meanwhile (copying its log into the file, or starting the log
  // anew) is left for the look inside a read transaction, which sees one committed state.
  return length == FileLength::NotWhole && LookAtFiles(path, log) == before ? FileLength::NotWhole
                                                                            : FileLength::Whole;
}

std::string db_file_standing_alone(const std::string& path) {
  unsigned char header[kHeaderBytes];
  std::ifstream in(path, std::ios::binary);
  std::error_code error;
  if (!in.read(reinterpret_cast<char*>(header), kHeaderBytes) || !InWriteAheadMode(header) ||
      fs::exists(fs::symlink_status(path + "-wal", error)) ||
      fs::exists(fs::symlink_status(path + "-journal", error)))
    return "";
  struct stat found {};
  if (stat(path.c_str(), &found) != 0) return "";
  return std::to_string(found.st_dev) + " " + std::to_string(found.st_ino) + " " +
         std::to_string(found.st_size) + " " + std::to_string(found.st_mtim.tv_sec) + "." +
         std::to_string(found.st_mtim.tv_nsec);
}

bool db_file_reads_back(int database) {
  sqlite3_file* file = MainFile(database);
  sqlite3_int64 length = 0;
  unsigned char header[kHeaderBytes];
  if (!file || file->pMethods->xFileSize(file, &length) != SQLITE_OK) return false;
  if (length < kHeaderBytes) return true;
  if (file->pMethods->xRead(file, header, kHeaderBytes, 0) != SQLITE_OK) return false;
  // Page by page, as SQLite reads it.
  const uint32_t pageSize = IsPageSize(HeaderPageSize(header)) ? HeaderPageSize(header) : 4096;
  std::vector<unsigned char> page(pageSize);
  for (sqlite3_int64 offset = 0; offset < length; offset += pageSize) {
    int amount = static_cast<int>(std::min<sqlite3_int64>(pageSize, length - offset));
    if (file->pMethods->xRead(file, page.data(), amount, offset) == SQLITE_OK) continue;
    // The pages the disk gave back short were kept as zeros: they are forgotten, so that they
    // are read again once the disk gives them back.
    sqlite3_db_release_memory(db_connection(database));
    return false;
  }
  return true;
}

}  // namespace ui
