#pragma once

// TM61TESTEF: the modal window of the DBF file check, an old listing window. It lists the
// findings of the error table and answers 9 (delete the damaged records and continue), 10
// (continue without deleting) or Cancel (2); its print bar prints the findings as the listing
// "M61ERDBF", with no company, over the error table under the alias "FitxerErr".

#include "M61LISR.h"
#include "M61TESTE.h"

#include <memory>

class QRadioButton;
class QTableWidget;
class TM61BotoAceptar;
class TM61BotoSalir;
class TM61TaulaAmbTemporal;

class TM61TESTEF : public TTM61LISR {
    Q_OBJECT
public:
    explicit TM61TESTEF(TM61Taula& parErrors, QWidget* parPare = nullptr);
    ~TM61TESTEF() override;

    QTableWidget* Llista;
    QFrame* MarcOpcions;
    QRadioButton* Borrar;
    QRadioButton* Continuar;
    TM61BotoAceptar* Aceptar;
    TM61BotoSalir* Sortida;

    // The bar's listing request: the findings printed as "M61ERDBF" (title 4200).
    void ImprimeixErrors();

protected:
    // The window opens on the choice to continue without deleting.
    void FormActivate() override;

private:
    TM61Taula& fErrors;
    // The error table as the listing run shares it (opened for each run).
    std::unique_ptr<TM61TaulaAmbTemporal> fTaulaLlistat;
};

// Installs the window and the check's questions (the message dialog) into the file check.
void InstallaFinestresVerificacio();
