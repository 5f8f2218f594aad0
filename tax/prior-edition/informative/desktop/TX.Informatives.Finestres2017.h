#pragma once

// The 2017 windows of models 180, 184 and 193: the current windows' pages on the 2017 behaviour of
// the returns with lists (one later return per period, number 1, marked "S"). A payee row of 180
// or 193 is checked against the perceptions ledger before it is deleted on every declaration, also
// on declaration 1 (the current edition lets a complementary return's rows go unchecked); on the
// payees page the import of perceptions takes the shown payee's 2017 key.

#include "DeclarationGridWindow2017.h"
#include "TX.Declaracio180.Finestra.h"
#include "TX.Declaracio184.Finestra.h"
#include "TX.Declaracio193.Finestra.h"

#include <QPointer>

namespace ed2017 {

class TTXMantenimentDeclaracio180MF : public TTXMantenimentDeclaracioAbsReixa<::TTXMantenimentDeclaracio180MF> {
    Q_OBJECT
public:
    using TTXMantenimentDeclaracioAbsReixa<::TTXMantenimentDeclaracio180MF>::TTXMantenimentDeclaracioAbsReixa;

    void BotoINSClickReixa() override { BotoINSClickPerceptor(); }
    // Kind 1 (every row) refused with 26009 when TXPER holds model 180 entries of the company, kind 0
    // with 26010 when it holds entries of the row's payee, cadastral reference and modality.
    bool PotEsborrarRegistreReixa(int parTipus) override;
    void Boto2LinAClick(bool parCtrl = false) override;
    // The key of the payee row shown; empty on the first page or without rows.
    QString ClauPerceptorActual();
};

class TTXMantenimentDeclaracio184MF : public TTXMantenimentDeclaracioAbsReixa<::TTXMantenimentDeclaracio184MF> {
    Q_OBJECT
public:
    using TTXMantenimentDeclaracioAbsReixa<::TTXMantenimentDeclaracio184MF>::TTXMantenimentDeclaracioAbsReixa;

    void BotoINSClickReixa() override { BotoINSClick184(); }
};

class TTXMantenimentDeclaracio193MF : public TTXMantenimentDeclaracioAbsReixa<::TTXMantenimentDeclaracio193MF> {
    Q_OBJECT
public:
    using TTXMantenimentDeclaracioAbsReixa<::TTXMantenimentDeclaracio193MF>::TTXMantenimentDeclaracioAbsReixa;

    void BotoINSClickReixa() override { BotoINSClickPerceptor(); }
    // As 180's, the row's payee matched by NIF, key, subkey and modality.
    bool PotEsborrarRegistreReixa(int parTipus) override;
    void Boto2LinAClick(bool parCtrl = false) override;
    QString ClauPerceptorActual();
};

// Opens an importer's process window with the options; its modal result (1: ran to its end).
using tObreImportacio = int (*)(const tTXProcessosImportacio& parImportador, int parNumCaption, int parHelpContext,
                                const tM72Opcions& parOpcions);

// The import button of the 2017 windows with payees: the window's options, with the payee's key,
// to the importer's process (the current one unless another is given); the shown return read
// again when it ran to its end.
void Boto2LinAClickAmbClau(::TTXMantenimentDeclaracioAbs& parFinestra, bool parCtrl, const QString& parClauPerceptor,
                           tObreImportacio parObreImportacio = nullptr);

// A payee row's deletion checked against the perceptions ledger on any declaration (the 2017
// return has no kind of later return to exempt): kind 1 every row, kind 0 the row matched by the
// conditions; the ledger's refusal shown, false.
bool PotEsborrarPerceptors(::TTXMantenimentDeclaracioAbs& parFinestra, int parModel, int parTipus,
                           const QList<std::pair<QString, QVariant>>& parCondicions);

// The shown row of the active grid, when there is one to name.
tTXReixaDeclaracio* FilaMostrada(::TTXMantenimentDeclaracioAbsReixa& parFinestra);

extern QPointer<TTXMantenimentDeclaracio180MF> TXMantenimentDeclaracio180MF2017;
extern QPointer<TTXMantenimentDeclaracio184MF> TXMantenimentDeclaracio184MF2017;
extern QPointer<TTXMantenimentDeclaracio193MF> TXMantenimentDeclaracio193MF2017;

}  // namespace ed2017
