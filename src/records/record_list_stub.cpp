// Placeholder until the saved-record lists land; their own code replaces this file.
#include "records/record_store.h"

namespace records {

void RefreshIncidentList() {}
void RefreshBeforeAfterList() {}
void RefreshConcurrentGroupsList() {}
void RefreshPotentialInterventionList() {}

}  // namespace records
