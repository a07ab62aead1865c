// The database file as bytes on the disk: whether it is as long as its header says, whether a
// rollback of its journal would make it so, and whether the disk gives back what it holds. What
// is read here follows SQLite's file format (its database header and its rollback journal).
#include <sqlite3.h>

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
  const uint32_t pageSize = HeaderPageSize(header);
  if (!IsPageSize(pageSize)) return FileLength::NotWhole;
  // In write-ahead mode the log says how long the database is while it holds pages; the file
  // itself may be longer or shorter than its header then (a checkpoint that was cut short).
  const char* log = sqlite3_filename_wal(sqlite3_db_filename(db_connection(database), "main"));
  bool writeAhead = header[18] == 2 || header[19] == 2;
  if (writeAhead && log && SizeOf(log) > 0) return FileLength::Whole;
  // The header's page count is kept only where the change counter beside it agrees (SQLite
  // before 3.7.0 kept neither).
  uint32_t pages = BigEndian(header + 28, 4);
  bool countKept = pages != 0 && BigEndian(header + 24, 4) == BigEndian(header + 92, 4);
  bool whole =
      countKept ? length == static_cast<sqlite3_int64>(pages) * pageSize : length % pageSize == 0;
  return whole ? FileLength::Whole : FileLength::NotWhole;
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
