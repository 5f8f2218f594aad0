#pragma once

// TTXMantenimentDeclaracioAbsReixa: the base window of the returns that carry lists of records.
// The first page is the return header; tabs A to D each show one detail table TX<model><letter>
// of the loaded return in a grid, with a detail panel of the current record's editors. Records
// are added, edited, blanked and deleted here, and every saved change recalculates the header.

#include "DeclarationGrid.h"
#include "DeclarationWindow.h"

#include <array>

class tDetallDeclaracioABS;
class tM72DBGrid;

class TTXMantenimentDeclaracioAbsReixa : public TTXMantenimentDeclaracioAbs {
    Q_OBJECT
public:
    TTXMantenimentDeclaracioAbsReixa(QWidget* aOwner, int parNumFinestra, const tM72Opcions& parOpcions);
    ~TTXMantenimentDeclaracioAbsReixa() override;

    std::array<QWidget*, 4> TabSheet{};
    std::array<tM72Descripcio*, 4> NumeroNom{};
    std::array<tM72DBGrid*, 4> Reixa{};
    std::array<QWidget*, 4> PanellDetall{};
    std::array<tDetallDeclaracioABS*, 4> Detall{};

    // Adds the tab of detail table parLletra ('A'..'D') with the grid's columns (titled by the
    // table definition's field texts); the model lays its editors on the returned frame.
    // Declaracio is set first.
    tDetallDeclaracioABS* AfegeixReixa(QChar parLletra, const QString& parTitol, const QStringList& parCamps);

    // The letter index of the active tab; -1 on the first page.
    int LletraActiva() const;
    tTXReixaDeclaracio* ReixaActiva() const;
    bool AfegintRegistreaReixa() const;
    // Whether the user may add, edit, blank or delete grid records: the current exercise and the
    // modify right on the window's operation.
    bool PotEscriureReixes() const;

    virtual void CarregaDetallRegistreReixa();
    virtual bool ValidaRegistreReixa() { return true; }
    virtual bool PotEsborrarRegistreReixa(int parTipus) { Q_UNUSED(parTipus); return true; }
    virtual int DonaTexteConfirmacioReixa(int parTipus) { return TXDetallDeclaracio::TexteConfirmacio(parTipus); }
    virtual bool ValidaEditorDetall(QWidget* parControl) { Q_UNUSED(parControl); return true; }

    void Boto2LinBClick();
    void BotoFINClick() override;
    void BotoINIClick() override;
    void BotoSUPClick() override;
    void Boto2LinDClick(bool parCtrl = false) override;
    // On a grid tab it shows or hides the tab's detail; on the first page, the base's list.
    void Boto2LinCClick() override;
    // A mouse-down on the active grid before its row changes.
    void ClicReixa();
    bool GravaRegistreReixa();
    void ActivaEditorsDetall();
    // On a grid tab the page and arrow keys belong to the focused control (but BotoINT).
    bool FormKeyDown(int parTecla, Qt::KeyboardModifiers parModificadors) override;

protected:
    void fPreparaSetPosicio(tModificacionsAFerAControls& parModificacions) override;
    bool eventFilter(QObject* parObjecte, QEvent* event) override;

private:
    void PageControlChange(int parIndex);
    void EnllacaEditors(int parLletra);

    std::array<std::unique_ptr<tTXReixaDeclaracio>, 4> fReixes;
    int fPaginaAnterior = 0;
    bool fCanviantPagina = false;
};
