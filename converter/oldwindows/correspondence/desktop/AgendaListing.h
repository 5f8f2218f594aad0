#pragma once

// The agenda's print: the listing "M61AGE" over the agenda's print table, run as every old
// listing is (the shell's agenda window calls it through TM61FAGE::OnExecutaLlistatAgenda).

class TM61Taula;

void ExecutaLlistatAgenda(TM61Taula& parTaula, int parTitol);
