#pragma once

// TTXMantenimentDeclaracio340MF: the window of model 340, the monthly VAT record books. The
// first page sums the books up; tabs A to D hold the issued, received, investment-goods and
// intra-community books in grids with a detail panel each. The rules of the editors and the
// header's recalculation live in the logic half (TX.Processos.Declaracio340_B).

#include "DeclarationGridWindow.h"

#include <QPointer>

#include <array>
#include <map>

class tM72Descripcio;
class tM72Edit;
class tM72Preg;
class tM72DadesDeThread;

constexpr int cOperacioFinestra340 = 10143;

class TTXMantenimentDeclaracio340MF : public TTXMantenimentDeclaracioAbsReixa {
    Q_OBJECT
public:
    TTXMantenimentDeclaracio340MF(QWidget* aOwner, int parNumFinestra, const tM72Opcions& parOpcions);
    ~TTXMantenimentDeclaracio340MF() override;

    // The summary panels by field, and the editors of the header and of the books by name.
    std::map<QString, tM72Descripcio*> Resum;
    tM72Edit* D_CE_IVA = nullptr;
    tM72Edit* D_LRBI_P = nullptr;
    tM72Edit* D_LRBI_R = nullptr;
    std::map<QString, tM72Edit*> Editors;
    // The identification kind, country and member-state editors are question controls.
    std::map<QString, tM72Preg*> Preguntes;

    bool Recalcula(tM72Taula& parTaulaDeclaracio) override;
    void MostraResultat() override;
    bool ValidaRegistreReixa() override;
    int DonaTexteConfirmacioReixa(int parTipus) override;
    bool ValidaEditorDetall(QWidget* parControl) override;
    bool DControlActiu(QWidget* parControl) override;
    // From the summary page the books' rows go first: a blanked return files no records.
    bool CallBackPosaEnBlancCampsDeclaracio(QString& parError) override;

protected:
    void fPreparaSetPosicio(tModificacionsAFerAControls& parModificacions) override;

private:
    QVariantMap ValorsLlibre(int parLlibre) const;
};

// The fields of a book's grid (0..3: A..D), its definition's from the record number on.
QStringList CampsReixa340(tM72DadesDeThread& parContext, int parLlibre);

extern QPointer<TTXMantenimentDeclaracio340MF> TXMantenimentDeclaracio340MF;

// Registers the window and the importer of model 340; the program's start-up calls it.
void InstallaDeclaracio340();
