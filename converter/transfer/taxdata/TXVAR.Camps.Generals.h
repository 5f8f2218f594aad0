#pragma once

// Field lists of the old tax program's general tables: the framework's postal codes, countries and
// activity epigraphs, and the module's own company, form, module-data, payee and reference tables.
// Each routine empties the list and appends the table's definitions in file order.

class TCampoDefs;

void DefineixCampsM61IA(TCampoDefs& parCamps);
void DefineixCampsTXINI(TCampoDefs& parCamps);
void DefineixCampsTXACU(TCampoDefs& parCamps);
void DefineixCampsTXCNF(TCampoDefs& parCamps);
void DefineixCampsTXFOR(TCampoDefs& parCamps);
void DefineixCampsTXEMP(TCampoDefs& parCamps);
void DefineixCampsTXMOD(TCampoDefs& parCamps);
void DefineixCampsTXPER(TCampoDefs& parCamps);
void DefineixCampsTXADH(TCampoDefs& parCamps);
void DefineixCampsTXBAN(TCampoDefs& parCamps);
void DefineixCampsTXAAE(TCampoDefs& parCamps);
void DefineixCampsTXEPI(TCampoDefs& parCamps);
void DefineixCampsTXIRP(TCampoDefs& parCamps);
void DefineixCampsTXIVA(TCampoDefs& parCamps);
