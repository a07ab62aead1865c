// Data files of generated incidents in the program's own schema: the program itself saves its six
// worked incidents into a fresh data file, so that the incident table has every column it gives
// it, in its order; bare SQL then fills the table with variations of those rows.
#include <filesystem>
#include <fstream>
#include <map>

#include "bench/bench.h"
#include "incident/incident.h"
#include "records/datafile.h"
#include "records/record_store.h"
#include "shared/globals.h"
#include "ui/text.h"

namespace bench {

namespace {

namespace fs = std::filesystem;

const char* const kComplete = "complete";  // written once a folder's data file is whole

// What a generated incident holds where it differs from its worked incident: spread dates over
// 25 years, a reference of its own, five incident types, twelve departments, twenty occupations,
// nine rate groups (more than the six rows that show them) and claims from 0 to 7,999.
const std::map<std::string, std::string> kGenerated = {
    {"UID", "i"},
    {"FIELD1", "printf('%030d', i)"},
    {"FIELD_0X3X2", "'R-' || i"},
    {"ALTREFNUMBERFIELD", "'R-' || i"},
    {"FIELD_0X4X2", "date('2000-01-01', '+' || ((i * 7919) % 9131) || ' days')"},
    {"DATEFIELD", "date('2000-01-01', '+' || ((i * 7919) % 9131) || ' days')"},
    {"FIELD_0X6X2", "'Incident ' || i || '. ' || t.field_0x6x2"},
    {"FIELD_0X5X2",
     "CASE i % 5 WHEN 0 THEN '0' WHEN 1 THEN '1' WHEN 2 THEN '2' WHEN 3 THEN '3' "
     "ELSE '99' END"},
    {"INCIDENTTYPEFIELD",
     "CASE i % 5 WHEN 0 THEN '0' WHEN 1 THEN '1' WHEN 2 THEN '2' WHEN 3 "
     "THEN '3' ELSE '99' END"},
    {"FIELD_0X14X2", "'Department ' || (i % 12)"},
    {"DEPARTMENTFIELD", "'Department ' || (i % 12)"},
    {"FIELD_0X12X2", "'Occupation ' || (i % 20)"},
    {"OCCUPATIONFIELD", "'Occupation ' || (i % 20)"},
    {"FIELD_5X30X3", "CAST(4400 + i % 9 AS TEXT)"},
    {"RATEGROUPFIELD", "CAST(4400 + i % 9 AS TEXT)"},
    {"FIELD_5X29X3", "CAST((i * 131) % 8000 AS TEXT)"},
    {"CLAIMCOSTFIELD", "CAST((i * 131) % 8000 AS TEXT)"},
    {"TOTALCOSTFIELD", "printf('%.2f', t.totalcostfield + i % 1000)"},
};

// The program saves its six worked incidents into a new data file in `folder`.
bool MakeSeed(const fs::path& folder) {
  fs::remove_all(folder);
  fs::create_directories(folder);
  if (!StartProgram(folder.string())) return false;
  OpenIncidentTool();
  for (int example = 0; example < 6; ++example) {
    shared::ModifiedFlags[shared::RecordKindIncident] = 0;
    incident::FillIncidentExample(example);
    records::SaveRecord(shared::RecordKindIncident, 1);
  }
  EndProgram();
  std::ofstream(folder / kComplete) << "6\n";
  return true;
}

// Column names of the incident table, in table order.
std::vector<std::string> IncidentColumns(sqlite3* db) {
  std::vector<std::string> columns;
  sqlite3_stmt* query = nullptr;
  sqlite3_prepare_v2(db, "select * from Incidents limit 0", -1, &query, nullptr);
  for (int i = 0; query && i < sqlite3_column_count(query); ++i)
    columns.push_back(sqlite3_column_name(query, i));
  sqlite3_finalize(query);
  return columns;
}

bool Generate(const fs::path& file, int incidents) {
  sqlite3* db = nullptr;
  if (sqlite3_open(file.string().c_str(), &db) != SQLITE_OK) return false;
  std::string names, values;
  for (const std::string& column : IncidentColumns(db)) {
    auto it = kGenerated.find(ui::text_to_upper(column));
    names += (names.empty() ? "" : ",") + column;
    values += (values.empty() ? "" : ",") + (it == kGenerated.end() ? "t." + column : it->second);
  }
  bool done =
      Execute(db, "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF; PRAGMA cache_size=-100000") &&
      Execute(db,
              "CREATE TEMP TABLE templates AS SELECT * FROM Incidents;"
              "DELETE FROM Incidents;") &&
      Execute(db, "BEGIN; WITH RECURSIVE n(i) AS (SELECT 1 WHERE " + std::to_string(incidents) +
                      " > 0 UNION ALL SELECT i + 1 FROM n WHERE i < " + std::to_string(incidents) +
                      ") INSERT INTO Incidents (" + names + ") SELECT " + values +
                      " FROM n JOIN templates t ON t.UID = 1 + i % 6; COMMIT;");
  sqlite3_close(db);
  return done;
}

}  // namespace

std::string PrepareDataFolder(const std::string& root, int incidents) {
  fs::path folder = fs::absolute(root) / ("incidents-" + std::to_string(incidents));
  if (fs::exists(folder / kComplete)) return folder.string();
  fs::path seed = fs::absolute(root) / "seed";
  if (!fs::exists(seed / kComplete) && !MakeSeed(seed)) return "";
  fs::remove_all(folder);
  fs::create_directories(folder);
  fs::copy_file(seed / records::DataFileName, folder / records::DataFileName);
  std::fprintf(stderr, "generating %d incidents in %s\n", incidents, folder.string().c_str());
  if (!Generate(folder / records::DataFileName, incidents)) return "";
  std::ofstream(folder / kComplete) << incidents << "\n";
  return folder.string();
}

}  // namespace bench
