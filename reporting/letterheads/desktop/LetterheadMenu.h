#pragma once

// The letterhead items of "Membretes y Piés": the company's letterhead, read from its initial
// data or, when it has none yet, from the installation's master, is edited in the report
// designer and stored back into the initial data on OK. Installed by the program's start-up
// once the designer is there: the letterhead of reports (1027). The letterheads of texts,
// letters and e-mail footers are RTF texts, which the designer does not edit yet.

class TM72MainF;

void InstallaMenuCabeceras(TM72MainF& parPrincipal);
// The handler the letterhead items share, by command number.
void MenuCabecerasClick(int parComanda);
