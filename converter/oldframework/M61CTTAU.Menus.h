#pragma once

// M61CTTAU, the main menu's rules (a split of the table controller unit; the controller is in
// desktop/M61CTTAU.h): which items the current user may use, and whether revision notes exist.
// Qt Core only.

// Operation tags of the items with a rule of their own.
constexpr int kTagNotesRevisio = 9615;
constexpr int kTagSempreDesactivat = 9608;

// The revision notes: the module's "REV.RTF" in the data folder, larger than 10 bytes (found
// through the data-server file search; any failure counts as none). Never raises.
bool NotesRevisioDisponibles();
// A first-level item by its tag: the notes' item when they exist, 9608 never, any other while
// the user's level for its operation is not 0.
bool ItemMenuHabilitat(int parTag);
// An item of the next level: while the user's level for its operation is not 0.
bool SubitemMenuHabilitat(int parTag);
