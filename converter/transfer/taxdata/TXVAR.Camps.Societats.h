#pragma once

// Field lists of the old corporate tax tables of model 200: the return, its list rows keyed by
// content code and its box rows. Each routine empties the list and appends the table's definitions
// in file order.

class TCampoDefs;

void DefineixCampsTX200(TCampoDefs& parCamps);
void DefineixCampsTXA00(TCampoDefs& parCamps);
void DefineixCampsTXB00(TCampoDefs& parCamps);
