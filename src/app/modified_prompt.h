// Asking whether to save changed records before they are replaced or the program closes.
#pragma once

namespace app {

// kind: a record kind, or -1 for all four tools. For each tool asked about whose record changed,
// shows the tool and asks Yes, No or Cancel; Yes saves. Returns 1 when the user chose Cancel,
// else 0.
int ConfirmSaveModifiedRecords(int kind);

}  // namespace app
