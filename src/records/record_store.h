// Moving records between the data file and the tools' forms.
#pragma once

namespace records {

// Turn a tool's form into a blank new record after asking to save a changed one. Returns 1 when
// the user cancelled (nothing changed), else 0.
int StartNewIncidentRecord();
int StartNewBeforeAfterRecord();
int StartNewConcurrentGroupsRecord();
int StartNewPotentialInterventionRecord();

// Refill a tool's list of stored records from its table.
void RefreshIncidentList();
void RefreshBeforeAfterList();
void RefreshConcurrentGroupsList();
void RefreshPotentialInterventionList();

}  // namespace records
