#pragma once

// The field lists of the old framework's own tables that every data model registers in its table
// list: the postal codes (M61CP) and the countries (M61PA).

class TCampoDefs;

void DefineixCampsM61CP(TCampoDefs& parCamps);
void DefineixCampsM61PA(TCampoDefs& parCamps);
