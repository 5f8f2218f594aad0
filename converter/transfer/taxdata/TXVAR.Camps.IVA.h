#pragma once

// Field lists of the old VAT tables: returns 303 and 390, the VAT books of 340 with their four row
// tables, and the informative returns 347 and 349 with their rows. Each routine empties the list and
// appends the table's definitions in file order.

class TCampoDefs;

void DefineixCampsTX303(TCampoDefs& parCamps);
void DefineixCampsTX340(TCampoDefs& parCamps);
void DefineixCampsTXA40(TCampoDefs& parCamps);
void DefineixCampsTXB40(TCampoDefs& parCamps);
void DefineixCampsTXC40(TCampoDefs& parCamps);
void DefineixCampsTXD40(TCampoDefs& parCamps);
void DefineixCampsTX347(TCampoDefs& parCamps);
void DefineixCampsTXA47(TCampoDefs& parCamps);
void DefineixCampsTXB47(TCampoDefs& parCamps);
void DefineixCampsTX349(TCampoDefs& parCamps);
void DefineixCampsTXA49(TCampoDefs& parCamps);
void DefineixCampsTXB49(TCampoDefs& parCamps);
void DefineixCampsTX390(TCampoDefs& parCamps);
