// Placeholder until starting a new record lands; its own code replaces this file.
#include "records/record_store.h"

namespace records {

int StartNewIncidentRecord() { return 0; }
int StartNewBeforeAfterRecord() { return 0; }
int StartNewConcurrentGroupsRecord() { return 0; }
int StartNewPotentialInterventionRecord() { return 0; }

}  // namespace records
