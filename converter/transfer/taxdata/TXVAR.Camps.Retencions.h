#pragma once

// Field lists of the old tables of the withholding and instalment returns (110, 115, 123, 130, 131,
// 202) and of the annual withholding summaries with their rows (180, 190, 193, 184). Each routine
// empties the list and appends the table's definitions in file order.

class TCampoDefs;

void DefineixCampsTX110(TCampoDefs& parCamps);
void DefineixCampsTX115(TCampoDefs& parCamps);
void DefineixCampsTX123(TCampoDefs& parCamps);
void DefineixCampsTX130(TCampoDefs& parCamps);
void DefineixCampsTX131(TCampoDefs& parCamps);
void DefineixCampsTX202(TCampoDefs& parCamps);
void DefineixCampsTX180(TCampoDefs& parCamps);
void DefineixCampsTXA80(TCampoDefs& parCamps);
void DefineixCampsTX190(TCampoDefs& parCamps);
void DefineixCampsTXA90(TCampoDefs& parCamps);
void DefineixCampsTX193(TCampoDefs& parCamps);
void DefineixCampsTXA93(TCampoDefs& parCamps);
void DefineixCampsTX184(TCampoDefs& parCamps);
void DefineixCampsTXA84(TCampoDefs& parCamps);
void DefineixCampsTXB84(TCampoDefs& parCamps);
