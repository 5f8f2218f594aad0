#pragma once

// The backup window's reminder to duplicate the open company when its tables changed after its
// last duplicate, asked before the old main window closes and before the company list leaves
// the open company.

// parTancant: the program is closing (else the company is being changed). Offers the main
// menu's make-duplicate command (item 10202 under 9605); true to go on, false to stay (the
// user chose "Regresar").
bool RecordaDuplicat(bool parTancant);
