#pragma once

// TTXMantenimentDeclaracio349MF: the window of model 349, the summary return of intra-community
// operations. The first page shows the four boxes and checks the member-state codes of the rows;
// tab A holds the operations and tab B the rectifications of earlier periods, each in a grid with
// a detail panel. The rules and the recount live in the logic half (TX.Processos.Declaracio349_B).

#include "DeclarationGridWindow.h"

#include <QPointer>

#include <map>

class tM72Descripcio;
class tM72Edit;
class tM72Preg;

constexpr int cOperacioFinestra349 = 10135;

class TTXMantenimentDeclaracio349MF : public TTXMantenimentDeclaracioAbsReixa {
    Q_OBJECT
public:
    TTXMantenimentDeclaracio349MF(QWidget* aOwner, int parNumFinestra, const tM72Opcions& parOpcions);
    ~TTXMantenimentDeclaracio349MF() override;

    std::map<QString, tM72Descripcio*> Resum;
    std::map<QString, tM72Edit*> Editors;
    std::map<QString, tM72Preg*> Preguntes;

    bool Recalcula(tM72Taula& parTaulaDeclaracio) override;
    void MostraResultat() override;
    bool ValidaRegistreReixa() override;
    int DonaTexteConfirmacioReixa(int parTipus) override;

    // The member-state check of the summary page: the first row of either table whose country
    // is not a member state is shown in its grid with its detail open; message 35754 when all pass.
    void ComprovaEstatsMembres();
    QVariantMap ValorsPagina(int parPagina) const;

protected:
    void fPreparaSetPosicio(tModificacionsAFerAControls& parModificacions) override;

private:
    void CreaResum();
    void CreaPagina(int parPagina);
    // Shows the row of that R_ID in the page's grid with its detail; false when it is not there.
    void MostraFila(int parPagina, qint64 parId);
    QVariantMap fRepetits;
};

extern QPointer<TTXMantenimentDeclaracio349MF> TXMantenimentDeclaracio349MF;

// Registers the window, the importer and the draft of model 349; the program's start-up calls it.
void InstallaDeclaracio349();
