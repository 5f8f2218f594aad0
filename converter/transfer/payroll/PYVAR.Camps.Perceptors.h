#pragma once

// PYVAR, split by table group: the field dictionaries of the perceptor, Social Security settlement,
// affiliation, variable pay, rate and leaving tables.
// Each routine empties the dictionary and adds the table's fields in file order.

class TCampoDefs;

void DefineixCampsPYPER(TCampoDefs& parCamps);
void DefineixCampsPYLTC(TCampoDefs& parCamps);
void DefineixCampsPYLBC(TCampoDefs& parCamps);
void DefineixCampsPYLCS(TCampoDefs& parCamps);
void DefineixCampsPYABV(TCampoDefs& parCamps);
void DefineixCampsPYVSL(TCampoDefs& parCamps);
void DefineixCampsPYIRP(TCampoDefs& parCamps);
void DefineixCampsPYAFI(TCampoDefs& parCamps);
