// Placeholder until the record store lands; the record store's own code replaces this file.
#include "records/record_store.h"

namespace records {

int StartNewIncidentRecord() {
  return 0;
}
int StartNewBeforeAfterRecord() {
  return 0;
}
int StartNewConcurrentGroupsRecord() {
  return 0;
}
int StartNewPotentialInterventionRecord() {
  return 0;
}
void RefreshIncidentList() {}
void RefreshBeforeAfterList() {}
void RefreshConcurrentGroupsList() {}
void RefreshPotentialInterventionList() {}

}  // namespace records
