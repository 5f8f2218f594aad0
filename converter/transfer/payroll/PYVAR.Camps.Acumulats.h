#pragma once

// PYVAR, split by table group: the field dictionaries of the accumulation, salary, day-range and
// calendar tables.
// Each routine empties the dictionary and adds the table's fields in file order.

class TCampoDefs;

void DefineixCampsPYTRX(TCampoDefs& parCamps);
void DefineixCampsPYSAL(TCampoDefs& parCamps);
void DefineixCampsPYSBR(TCampoDefs& parCamps);
void DefineixCampsPYSHD(TCampoDefs& parCamps);
void DefineixCampsPYINT(TCampoDefs& parCamps);
void DefineixCampsPYCAL(TCampoDefs& parCamps);
