#pragma once

// PYVAR, split by table group: the field dictionaries of the settings, per-user period and
// configuration tables of a payroll company file, the code tables the payroll tables refer to and the
// framework's postal-code and country tables.
// Each routine empties the dictionary and adds the table's fields in file order.

class TCampoDefs;

void DefineixCampsPYINI(TCampoDefs& parCamps);
void DefineixCampsPYACU(TCampoDefs& parCamps);
void DefineixCampsPYCNF(TCampoDefs& parCamps);
void DefineixCampsPYCOT(TCampoDefs& parCamps);
void DefineixCampsPYBAS(TCampoDefs& parCamps);
void DefineixCampsPYEPI(TCampoDefs& parCamps);
void DefineixCampsPYCTR(TCampoDefs& parCamps);
void DefineixCampsPYTCO(TCampoDefs& parCamps);
void DefineixCampsPYMUT(TCampoDefs& parCamps);
void DefineixCampsPYMUN(TCampoDefs& parCamps);
void DefineixCampsPYBAN(TCampoDefs& parCamps);
void DefineixCampsPYAAE(TCampoDefs& parCamps);
void DefineixCampsPYOCU(TCampoDefs& parCamps);
void DefineixCampsPYTIA(TCampoDefs& parCamps);
void DefineixCampsPYECT(TCampoDefs& parCamps);
void DefineixCampsPYEC2(TCampoDefs& parCamps);
