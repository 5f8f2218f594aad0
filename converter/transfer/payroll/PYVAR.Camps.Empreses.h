#pragma once

// PYVAR, split by table group: the field dictionaries of the companies and workers tables.
// Each routine empties the dictionary and adds the table's fields in file order.

class TCampoDefs;

// Also stores, as the companies slot's default-values field count, the fields up to E_CLAVE:
// the saved default values of a new company leave out the accumulated months and the memo.
void DefineixCampsPYEMP(TCampoDefs& parCamps);
void DefineixCampsPYTRA(TCampoDefs& parCamps);
