#pragma once

// PYVAR, split by table group: the field dictionaries of the agreement and agreement-level tables.
// Each routine empties the dictionary and adds the table's fields in file order.

class TCampoDefs;

void DefineixCampsPYCON(TCampoDefs& parCamps);
void DefineixCampsPYNIV(TCampoDefs& parCamps);
