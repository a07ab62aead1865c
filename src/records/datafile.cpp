#include "records/datafile.h"

namespace records {

int RecordDatabase = 0;

bool OpenRecordDatabase() {
  return false;
}
void CloseRecordDatabase() {}

}  // namespace records
