#pragma once

// Fax and letter cover sheets: before a fax or a letter is spooled its cover is printed into
// the page files ".C01" onward of the print queue's base name by the report "M61FAXCS" (fax)
// or "M61CARCS" (letter): the recipient block, then the message body page by page below it.
// The report function C_NUMHOJAS gives a fax's page count.

#include "SpoolWriter.Regles.h"

#include "Identificadors.h"

// Prints the cover sheet of the request (medium 2 a letter, else a fax) into the cover pieces.
// The printer configuration is restored afterwards.
void ImprimeixCaratula(const tM61EnvDadesSpooler& parDades);

// The 13 report parameters of a cover sheet, in order.
QStringList ParametresCaratula(const tM61EnvDadesSpooler& parDades);
// The pages a fax will have: the laid-out body's pages plus the files of the piece base name on
// the local disk (any extension but TMP and ADJ).
int DonaNumeroFullsFax(int parPaginesCos);

// The report function C_NUMHOJAS (no arguments): DonaNumeroFullsFax of the body's pages.
class TNumHojasFunc : public TIdenFuncio {
public:
    explicit TNumHojasFunc(std::function<int()> parPaginesCos);
    void DonaValor(TValorAval& parValor) override;

private:
    std::function<int()> fPaginesCos;
};
