#pragma once

// The field dictionaries of the users table (list slot 0) and of the module's user report
// table (slot 3, the module's table prefix + "LRU"). The order of the users definitions is the
// field order of the users file; which rows are there depends on the program name held by the
// global module, which must be set before either builder runs.

class TCampoDefs;

// Empties the list and appends the users table's definitions.
void DefineixCampsUsuaris(TCampoDefs& parCamps);
// Empties the list and appends the user report table's definitions.
void DefineixCampsInformesUsuari(TCampoDefs& parCamps);
