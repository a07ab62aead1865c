/*
 * Translates between what a tool's form shows and what its table stores: text encoding, column
 * names, control values, dates and group tables. EncodeGadgetValue turns a control into stored
 * text; on the way back ParseFieldColumn and CellGadget find the control for a column, ColumnText
 * reads the text and DecodeGadgetValue puts it in. The control's type and the tool's incident flag
 * pick the form of a value in both directions, so each writer and its reader must change together.
 * The statement helpers share the one connection in RecordDatabase: column reads refer to its
 * current query, and the failure texts to the failure it holds at that moment. A tool must be
 * registered before its cells lead to any control.
 */
#include "records/record_format.h"

#include <sqlite3.h>

#include <algorithm>
#include <cassert>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>

#include "records/datafile.h"
#include "records/record_store.h"
#include "shared/gadget_routines.h"
#include "shared/globals.h"
#include "shared/text_routines.h"
#include "shared/tools.h"
#include "ui/db.h"
#include "ui/text.h"
#include "ui/ui.h"

namespace records {

namespace {

// Each tool's descriptor as it handed it over at start-up, by record kind; kind 0 and unknown
// kinds read the incident's.
RecordTool RegisteredTools[shared::KindCount];

}  // namespace

// The result is still UTF-8, but a character from U+0100 up that code page 1252 has is written as
// the code point equal to its byte there. The euro sign, U+20AC, has byte 0x80 and so is stored as
// U+0080, the two bytes C2 80. Characters the code page lacks are stored unchanged.
std::string ToStoredText(std::string_view programText) {
  std::string out;
  out.reserve(programText.size());
  for (size_t i = 0; i < programText.size();) {
    char32_t c = ui::utf8_next(programText, i);
    unsigned char byte = 0;
    if (c >= 0x100 && ui::unicode_to_cp1252(c, &byte)) c = byte;
    ui::utf8_append(out, c);
  }
  return out;
}

std::string FromStoredText(std::string_view storedText) {
  std::string out;
  out.reserve(storedText.size());
  AppendFromStoredText(out, storedText);
  return out;
}

// Appends to out and keeps what it already holds. It undoes ToStoredText: code points 0x80 to 0x9F
// are taken as code page 1252 bytes, so U+0080 becomes the euro sign again.
void AppendFromStoredText(std::string& out, std::string_view storedText) {
  // Plain ASCII, nearly every stored text, reads as it is stored; it is looked for eight bytes at
  // a time.
  size_t i = 0;
  for (uint64_t eight = 0; i + 8 <= storedText.size(); i += 8) {
    std::memcpy(&eight, storedText.data() + i, 8);
    // The mask tests the top bit of each of the eight bytes. On a hit, i stays at the start of the
    // block and the byte loop below finds the exact place; that loop also covers a tail shorter
    // than eight. For 20 ASCII bytes the blocks take i to 16 and the loop takes the last four.
    if (eight & 0x8080808080808080u) break;
  }
  while (i < storedText.size() && static_cast<unsigned char>(storedText[i]) < 0x80) ++i;
  out.append(storedText.substr(0, i));
  while (i < storedText.size()) {
    // utf8_next moves i past the character it reads, which is what ends this loop.
    char32_t c = ui::utf8_next(storedText, i);
    ui::utf8_append(
        out, c >= 0x80 && c < 0xA0 ? ui::cp1252_to_unicode(static_cast<unsigned char>(c)) : c);
  }
}

// ---- Statements on the data file -------------------------------------------------------------

namespace {
// While this is null, ConfirmSaveModifiedRecords asks nothing and answers 0.
ModifiedRecordQuestion AskToSaveModified = nullptr;
}  // namespace

void SetModifiedRecordQuestion(ModifiedRecordQuestion question) {
  AskToSaveModified = question;
}

// The answer 1 makes LoadRecord and StartNew stop before they touch the form, so it has to be
// asked before any control is changed.
int ConfirmSaveModifiedRecords(int kind) {
  return AskToSaveModified ? AskToSaveModified(kind) : 0;
}

// Forgets the question and the connection number; the connection itself is not closed here.
void ResetRecordStore() {
  ResetRecordLists();
  AskToSaveModified = nullptr;
  RecordDatabase = 0;
}

// Here the whole statement is converted, including any text written into it. The overload with
// values converts only the values and passes the SQL as it stands, so text outside ASCII belongs
// in the values there.
bool RunStatement(const std::string& sql) {
  return ui::db_execute(RecordDatabase, ToStoredText(sql)) != 0;
}

namespace {
std::vector<std::string> StoredValues(const std::vector<std::string>& values) {
  std::vector<std::string> stored;
  stored.reserve(values.size());
  for (const std::string& value : values) stored.push_back(ToStoredText(value));
  return stored;
}
}  // namespace

bool RunStatement(const std::string& sql, const std::vector<std::string>& values) {
  return ui::db_execute_bound(RecordDatabase, sql, StoredValues(values)) != 0;
}

// Only prepares: a row must still be fetched with db_next_row before ColumnText has anything to
// read, and the query is ended with db_finish_query.
bool PrepareQuery(const std::string& sql, const std::vector<std::string>& values) {
  return ui::db_prepare_query_bound(RecordDatabase, sql, StoredValues(values)) != 0;
}

bool RunStatementByNumber(const std::string& sql, int64_t recordNumber) {
  return ui::db_execute_number(RecordDatabase, sql, recordNumber) != 0;
}

bool PrepareQueryByNumber(const std::string& sql, int64_t recordNumber) {
  return ui::db_prepare_query_number(RecordDatabase, sql, recordNumber) != 0;
}

// SQLITE_ERROR is SQLite's general code for a statement it cannot carry out, such as one naming a
// missing table. It says nothing against the file, so it does not count here.
bool DataFileFailed() {
  int failure = ui::db_failure(RecordDatabase);
  return failure != 0 && failure != SQLITE_ERROR;
}

DiskTrouble DiskTroubleOf(int database) {
  int failure = ui::db_failure(database);
  // The extended code is looked at only for an I/O error, where it tells reading from writing.
  // Extended codes differ from the primary ones, so both kinds can share this switch.
  switch (failure == SQLITE_IOERR ? ui::db_last_extended_error_code(database) : failure) {
    case SQLITE_FULL:
      return DiskTrouble::Full;
    case SQLITE_IOERR_READ:
    case SQLITE_IOERR_SHORT_READ:
      return DiskTrouble::Read;
    case SQLITE_IOERR_WRITE:
    case SQLITE_IOERR_FSYNC:
    case SQLITE_IOERR_DIR_FSYNC:
    case SQLITE_IOERR_TRUNCATE:
    case SQLITE_IOERR_DELETE:
      return DiskTrouble::Write;
    case SQLITE_CORRUPT:
      // A page that the disk gave back short reads as zeros, which SQLite calls malformed.
      return ui::db_file_reads_back(database) ? DiskTrouble::None : DiskTrouble::Read;
    default:
      // This tests the primary code, not the value switched on: an I/O error with a detail not
      // listed above still counts as disk trouble, while a code such as SQLITE_BUSY does not.
      return failure == SQLITE_IOERR ? DiskTrouble::ReadOrWrite : DiskTrouble::None;
  }
}

std::string DiskTroubleWords(DiskTrouble trouble) {
  switch (trouble) {
    case DiskTrouble::Read:
      return "could not be read from the disk";
    case DiskTrouble::Write:
      return "could not be written to the disk";
    // Full and None would also land here; DiskFailureText deals with both before it asks for
    // words.
    default:
      return "could not be read from or written to the disk";
  }
}

namespace {

// Where the disk itself failed, what the person is told of it; "" otherwise.
std::string DiskFailureText(const std::string& file) {
  DiskTrouble trouble = DiskTroubleOf(RecordDatabase);
  if (trouble == DiskTrouble::None) return "";
  if (trouble == DiskTrouble::Full)
    return "the disk that holds " + file + " is full. Make room on the disk and try again.";
  // SQLite's word for a page that came back short is "malformed", which is not what happened.
  std::string error = ui::db_failure(RecordDatabase) == SQLITE_CORRUPT
                          ? ""
                          : " (" + ui::db_last_error(RecordDatabase) + ")";
  return file + " " + DiskTroubleWords(trouble) + error +
         ". The file need not be damaged: check that the disk or network folder that holds it is "
         "connected and working, and try again.";
}

}  // namespace

bool DataFileLocked() {
  int failure = ui::db_failure(RecordDatabase);
  return failure == SQLITE_BUSY || failure == SQLITE_LOCKED;
}

// The causes are tried from the most specific to the least: a lock, then the disk, then SQLite's
// own message. The argument is the start of a sentence without its full stop, as in "Incident 12
// could not be opened".
std::string DataFileFailureText(const std::string& what) {
  std::string file = std::string("the data file \"") + DataFileName + "\"";
  if (DataFileLocked())
    return what + " because another program is using " + file +
           ". Try again once the other program has finished with it.";
  if (std::string disk = DiskFailureText(file); !disk.empty()) return what + " because " + disk;
  return what + " because " + file + " could not be used (" + ui::db_last_error(RecordDatabase) +
         ").";
}

void TellDataFileFailure(const std::string& what) {
  shared::ShowUntitledMessage(DataFileFailureText(what));
}

// An index outside the query gives "", so the -1 of FindColumnIndex can be passed straight in, as
// LoadAnalysisExtras does. The caller then cannot tell a missing column from an empty one.
std::string ColumnText(int column) {
  if (column < 0 || column >= ui::db_column_count(RecordDatabase)) return "";
  return FromStoredText(ui::db_column_text(RecordDatabase, column));
}

// The match is exact, including upper and lower case, and the first of several equal names wins.
int FindColumnIndex(const std::string& columnName) {
  int count = ui::db_column_count(RecordDatabase);
  for (int i = 0; i < count; ++i)
    if (ui::db_column_name(RecordDatabase, i) == columnName) return i;
  return -1;
}

std::string MakeRecordTag() {
  static std::mt19937 random{std::random_device{}()};
  // Both ends are included, which makes 75 possible characters: digits, letters and the
  // punctuation that ASCII places between them. The apostrophe lies below '0' and so cannot occur.
  std::uniform_int_distribution<int> pick('0', 'z');
  std::string tag;
  for (int i = 0; i < 30; ++i) tag += static_cast<char>(pick(random));
  return tag;
}

// ---- Cells and column names ------------------------------------------------------------------

void RegisterRecordTool(const RecordTool& tool) {
  assert(tool.gadgetOf && tool.recalculate && tool.notice &&
         "RegisterRecordTool: a descriptor names its gadget table, recalculation and notice");
  // The descriptor is copied, but its pointers are not followed: the named columns, start texts,
  // panels and group table it points to must outlive the registration. Registering a kind again
  // replaces its descriptor.
  if (shared::IsToolKind(tool.kind)) RegisteredTools[tool.kind] = tool;
}

const RecordTool& RecordToolOf(int kind) {
  assert(shared::IsToolKind(kind) && "RecordToolOf: no tool has this record kind");
  return RegisteredTools[shared::IsToolKind(kind) ? kind : shared::RecordKindIncident];
}

bool CellInTable(const RecordTool& tool, const Cell& c) {
  // firstPart is not tested, since it says where the walk over the parts begins and not where the
  // table ends.
  return c.page >= 0 && c.page <= 10 && c.row >= 0 && c.row <= tool.lastRow && c.column >= 0 &&
         c.column <= tool.lastColumn && c.part >= 0 && c.part <= 10;
}

int CellGadget(const RecordTool& tool, const Cell& c) {
  // The bounds come first because gadgetOf expects a cell inside the table. The null test is
  // needed as well: a descriptor nobody registered has lastRow 0, so its cell 0, 0, 0, 0 passes
  // the bounds.
  if (!CellInTable(tool, c) || !tool.gadgetOf) return 0;
  return tool.gadgetOf(c);
}

// Page 3, row 12, column 1, part 4 gives "field_3x12x1x4" for an analysis; the incident leaves the
// column out and gives "field_3x12x4". ParseFieldColumn depends on this order.
std::string FieldColumnName(const RecordTool& tool, const Cell& c) {
  std::string name = "field_" + std::to_string(c.page) + "x" + std::to_string(c.row) + "x";
  if (!tool.incident) name += std::to_string(c.column) + "x";
  return name + std::to_string(c.part);
}

bool ParseFieldColumn(const RecordTool& tool, const std::string& name, Cell* cell) {
  if (name.find("field_") == std::string::npos) return false;
  std::string_view rest(name);
  rest.remove_prefix(name.find('_') + 1);
  int pieces[4] = {};
  int wanted = tool.incident ? 3 : 4;
  for (int k = 0; k < wanted; ++k) {
    size_t cut = rest.find('x');
    // With no further "x", cut is npos and substr takes all that is left, which is how the last
    // piece is read. The rest is then empty, and any piece still wanted is read from empty text.
    pieces[k] = IntegerValue(rest.substr(0, cut));
    rest = cut == std::string_view::npos ? std::string_view() : rest.substr(cut + 1);
  }
  *cell = tool.incident ? Cell{pieces[0], pieces[1], 0, pieces[2]}
                        : Cell{pieces[0], pieces[1], pieces[2], pieces[3]};
  // The cell has been written even when this is false, so a caller must look at the result before
  // using it.
  return CellInTable(tool, *cell);
}

// ---- Values by gadget type -------------------------------------------------------------------

namespace {

// Ends every piece rather than standing between two, in list values as well as in group table
// text.
constexpr char kPieceEnd = 27;

std::string ComboCode(int gadget) {
  int selected = ui::ui_gadget_state(gadget);
  return selected < 0 ? "-1" : std::to_string(ui::ui_item_user_value(gadget, selected));
}

std::string ListValue(int gadget) {
  // With savetype 1 the item texts are stored, otherwise the item codes. SelectListPieces reads
  // the same property, so a stored list only matches again while the property stays the same.
  bool texts = shared::GetGadgetProperty(gadget, "savetype") == 1;
  std::string value;
  int count = ui::ui_item_count(gadget);
  for (int item = 0; item < count; ++item) {
    if (!ui::ui_item_state(gadget, item)) continue;
    value += texts ? ui::ui_item_text(gadget, item)
                   : std::to_string(ui::ui_item_user_value(gadget, item));
    value += kPieceEnd;
  }
  return value;
}

// The first item with the wanted code; without one the last catch-all (code 99) item; without
// either no item.
void SelectComboByCode(int gadget, int code) {
  int choice = -1;
  int count = ui::ui_item_count(gadget);
  for (int item = 0; item < count; ++item) {
    int itemCode = ui::ui_item_user_value(gadget, item);
    if (itemCode == code) {
      choice = item;
      break;
    }
    // The search goes on after a catch-all, as the exact code may still follow. With codes 1, 99,
    // 2, a wanted 2 selects the third item and a wanted 5 the second.
    if (itemCode == 99) choice = item;
  }
  ui::ui_set_gadget_state(gadget, choice);
}

void SelectListPieces(int gadget, const std::string& value) {
  bool texts = shared::GetGadgetProperty(gadget, "savetype") == 1;
  std::vector<std::string> pieces;
  size_t start = 0;
  for (size_t cut; (cut = value.find(kPieceEnd, start)) != std::string::npos; start = cut + 1)
    pieces.push_back(value.substr(start, cut - start));
  // Keeps a last piece that lacks its end character. After a text from ListValue this is just an
  // empty piece.
  pieces.push_back(value.substr(start));
  int count = ui::ui_item_count(gadget);
  for (int item = 0; item < count; ++item) {
    std::string key = texts ? ui::ui_item_text(gadget, item)
                            : std::to_string(ui::ui_item_user_value(gadget, item));
    bool chosen = std::find(pieces.begin(), pieces.end(), key) != pieces.end();
    // Every item is set, chosen or not, so that nothing selected before the load remains selected.
    ui::ui_set_item_state(gadget, item, chosen ? 1 : 0);
  }
}

// "2024/3/9" with '/' has its separators at 4 and 6 and gives year 2024, month 3, day 9. A part
// whose separator is missing counts as 0.
void SetDateFromText(int gadget, const std::string& value, char separator, bool datestyle) {
  size_t first = value.find(separator);
  size_t second = first == std::string::npos ? first : value.find(separator, first + 1);
  auto piece = [&](size_t from, size_t to) {
    // substr throws when it starts beyond the end, hence the size test; starting exactly at the
    // end, as for the day in "2024/3/", gives empty text.
    if (from == std::string::npos || from > value.size()) return 0;
    return IntegerValue(
        std::string_view(value).substr(from, to == std::string::npos ? to : to - from));
  };
  int year = piece(0, first);
  int month = first == std::string::npos ? 0 : piece(first + 1, second);
  int day = second == std::string::npos ? 0 : piece(second + 1, std::string::npos);
  shared::SetDatePickerValue(gadget, year, month, day, 0, 0, 0);
  if (datestyle && shared::GetGadgetProperty(gadget, "datestyle") == 1)
    ui::ui_set_gadget_text(gadget, shared::NamedDateMask(gadget));
}

}  // namespace

// On false, value is left as it was. The types refused for the incident are the same ones
// DecodeGadgetValue passes over for it.
bool EncodeGadgetValue(const RecordTool& tool, int gadget, std::string* value) {
  if (gadget == 0) return false;
  switch (ui::ui_gadget_type_code(gadget)) {
    case ui::kTypeEditField:
    case ui::kTypeRichEdit:
      *value = ui::ui_gadget_text(gadget);
      return true;
    case ui::kTypeComboBox:
      *value = shared::GetGadgetProperty(gadget, "savetype") == 1 ? ui::ui_gadget_text(gadget)
                                                                  : ComboCode(gadget);
      return true;
    case ui::kTypeDatePicker:
      *value = StoredDateText(gadget, tool.incident);
      return true;
    case ui::kTypeListBox:
      if (tool.incident) return false;
      *value = ListValue(gadget);
      return true;
    case ui::kTypeLabel:
      if (tool.incident) return false;
      *value = ui::ui_gadget_text(gadget);
      return true;
    default:
      return false;
  }
}

void DecodeGadgetValue(const RecordTool& tool, int gadget, const std::string& value) {
  if (gadget == 0) return;
  switch (ui::ui_gadget_type_code(gadget)) {
    case ui::kTypeEditField:
    case ui::kTypeRichEdit:
      ui::ui_set_gadget_text(gadget, value);
      break;
    case ui::kTypeLabel:
      if (!tool.incident) ui::ui_set_gadget_text(gadget, value);
      break;
    case ui::kTypeComboBox:
      if (shared::GetGadgetProperty(gadget, "savetype") == 1)
        ui::ui_set_gadget_text(gadget, value);
      else
        SelectComboByCode(gadget, IntegerValue(value));
      break;
    case ui::kTypeListBox:
      if (!tool.incident) SelectListPieces(gadget, value);
      break;
    case ui::kTypeDatePicker:
      // The separator has to be the one StoredDateText writes for the same kind of tool.
      SetDateFromText(gadget, value, tool.incident ? '-' : '/', !tool.incident);
      break;
    default:
      break;
  }
}

std::string NamedValue(const RecordTool& tool, const NamedColumn& column) {
  int gadget = CellGadget(tool, column.cell);
  switch (column.source) {
    case NamedSource::Text:
      return ui::ui_gadget_text(gadget);
    case NamedSource::TextWithoutCommas:
      return shared::ReadFieldWithoutCommas(gadget);
    case NamedSource::ComboCode:
      return ComboCode(gadget);
    case NamedSource::IncidentDate:
      // Passes true whatever the tool, so this source gives the dashed form for an analysis too.
      return StoredDateText(gadget, true);
    case NamedSource::GroupTable:
      // The value comes from the descriptor's table; the column's cell plays no part.
      return tool.groupTable ? GroupTableText(*tool.groupTable) : std::string();
  }
  return "";
}

// ---- Group table text ------------------------------------------------------------------------

std::string GroupTableText(const GroupTable& table) {
  std::string text;
  for (int group = 0; group <= 10; ++group) {
    text += table[group][0][0];
    text += kPieceEnd;
    // The two columns alternate within each field: name, column 0 field 1, column 1 field 1,
    // column 0 field 2 and so on, 21 pieces a group. A wholly empty table still gives 11 times 22,
    // or 242 characters.
    for (int field = 1; field <= 10; ++field) {
      for (int column = 0; column <= 1; ++column) {
        text += table[group][column][field];
        text += kPieceEnd;
      }
    }
    text += '\r';
  }
  return text;
}

// Field 0 stands for the group's name. After it, column flips between 0 and 1 and field moves on
// only when column returns to 0, which follows the order GroupTableText writes.
void ReadGroupTableText(std::string_view text, GroupTable& table) {
  int group = 0, column = 0, field = 0;
  size_t start = 0;
  for (size_t i = 0; i < text.size() && group <= 10; ++i) {
    if (text[i] == kPieceEnd) {
      std::string piece(text.substr(start, i - start));
      if (field == 0) {
        table[group][0][0] = piece;
        field = 1;
      } else if (field <= 10) {
        table[group][column][field] = piece;
        column = 1 - column;
        if (column == 0) ++field;
      }
      start = i + 1;
    } else if (text[i] == '\r') {
      // A carriage return starts the next group even if the current one was short, so a missing
      // piece cannot shift later groups. Text since the last end character is dropped.
      ++group;
      column = field = 0;
      start = i + 1;
    }
  }
}

// ---- Small text helpers ----------------------------------------------------------------------

int IntegerValue(std::string_view text) {
  int64_t value = ui::text_to_int64(text);
  // Clamped before the cast, which could otherwise turn a large number into an unrelated one:
  // 3000000000 gives 2147483647.
  return static_cast<int>(std::clamp<int64_t>(value, INT_MIN, INT_MAX));
}

// The number is written only when the result is Number. Only spaces are trimmed, so a tab makes
// the text NotANumber, as does a sign alone.
RecordNumberText ReadRecordNumber(std::string_view text, int64_t* number) {
  std::string trimmed = TrimSpaces(text);
  std::string_view digits(trimmed);
  bool negative = !digits.empty() && digits[0] == '-';
  if (!digits.empty() && (digits[0] == '-' || digits[0] == '+')) digits.remove_prefix(1);
  if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos)
    return RecordNumberText::NotANumber;
  // Counted downwards, so that the smallest number is reachable too.
  int64_t value = 0;
  for (char c : digits) {
    int digit = c - '0';
    // Tests before multiplying, so the arithmetic cannot overflow. At -922337203685477580 a
    // further digit 8 passes and gives exactly INT64_MIN, while a 9 makes the limit
    // -922337203685477579 and is refused.
    if (value < (INT64_MIN + digit) / 10) return RecordNumberText::TooLarge;
    value = value * 10 - digit;
  }
  // INT64_MIN has no positive counterpart, so 9223372036854775808 is too large without a minus
  // sign and valid with one.
  if (!negative && value == INT64_MIN) return RecordNumberText::TooLarge;
  *number = negative ? value : -value;
  return RecordNumberText::Number;
}

std::string TrimSpaces(std::string_view text) {
  size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return "";
  size_t last = text.find_last_not_of(' ');
  return std::string(text.substr(first, last - first + 1));
}

// 9 March 2024 is "2024-03-09" for the incident and "2024/3/9" for an analysis. With four-digit
// years the padded form also sorts by date when compared as text.
std::string StoredDateText(int gadget, bool incident) {
  int year = 0, month = 0, day = 0;
  ui::ui_date_picker_date(gadget, &year, &month, &day);
  char text[40];
  if (incident)
    std::snprintf(text, sizeof text, "%d-%02d-%02d", year, month, day);
  else
    std::snprintf(text, sizeof text, "%d/%d/%d", year, month, day);
  return text;
}

// Read by a statement that runs, since only running one brings in columns another copy of the
// program has added since the connection last looked.
std::vector<std::string> TableColumnNames(const char* table) {
  std::vector<std::string> names;
  for (const std::vector<std::string>& row :
       ui::db_select(RecordDatabase, "select name from pragma_table_info(?) order by cid", {table}))
    names.push_back(row[0]);
  return names;
}

}  // namespace records
