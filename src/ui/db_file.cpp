// The database file as bytes on the disk: whether the disk gives back what it holds. What is read
// here follows SQLite's file format.
#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "ui/db.h"
#include "ui/db_internal.h"

namespace ui {

namespace {

constexpr int kHeaderBytes = 100;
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

sqlite3_file* MainFile(int database) {
  sqlite3* connection = db_connection(database);
  sqlite3_file* file = nullptr;
  if (!connection ||
      sqlite3_file_control(connection, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK ||
      !file || !file->pMethods)
    return nullptr;
  return file;
}

}  // namespace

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
