#pragma once

// The old framework's folder tree (TM61TreeView), its new-folder window (TM61FinestraCMDSK),
// the drive combo (TRmvDskComboDlg) and the removable-device listener (TW16ComponentUSB): the
// current framework's tree, drive list and listener under the old names, with the old nodes
// ("DeskTop", "Drives", drives "C:\"), no cloud or e-mail nodes, the local disks only, the
// supervisors' folder menu through the modal window and the old special entries of the combo.

#include "M61CMDSK.Regles.h"
#include "M61Controls.h"
#include "M61TRAR.h"
#include "M72.Controls.ComboDiscs.h"
#include "M72.Controls.TreeCarpetes.h"

#include <QColor>

class TM61Edit;
class QLabel;

// The listener of volumes coming and going (OnUSBArrival, OnUSBRemove).
using TW16ComponentUSB = tM72fComponentUSB;

class TM61FinestraCMDSK : public TTM61TRAR {
    Q_OBJECT
public:
    explicit TM61FinestraCMDSK(QWidget* parPare = nullptr);

    QLabel* LCarpeta;
    TM61Edit* Carpeta;

    // OK only with a name; otherwise the focus goes back to it.
    void BotoAceptarClick();
};

class TM61TreeView : public tM72TreeCarpetes {
    Q_OBJECT
public:
    explicit TM61TreeView(QWidget* parPare = nullptr);

    // Stored choice of disks; this program has no data server, so it always reads the client's.
    TW14DiscClient_o_Servidor DiscClient_o_Servidor() const { return LlegeixDiscClientServidor(fDiscGuardat); }
    void PosaDiscClient_o_Servidor(TW14DiscClient_o_Servidor parDisc) { fDiscGuardat = parDisc; }
    QColor ColorFons = QColor(0xFF, 0xE4, 0xCA);
    void SetColorMarc(const QColor& parColor);
    void SetColorFons(const QColor& parColor);
    // The tree path (without the real-path option) or the real folder of a node.
    bool EsSeleccioVirtual() const { return SelectedSubdirEsEscritorioOEquipo(); }
    // The supervisors' new folder under the selected node; the window is shown modally.
    void NovaCarpetaClick();
    // The window the new-folder item opens, while it is open.
    TM61FinestraCMDSK* FinestraCarpeta() const { return fFinestra; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // The old glyphs over the platform's button: "-" for an open, wholly listed folder, else "+".
    void drawBranches(QPainter* parCanvas, const QRect& parRect, const QModelIndex& parIndex) const override;
    // The two-pixel frame: light rings, darkened outer top-left and inner bottom-right edges.
    void paintEvent(QPaintEvent* event) override;

private:
    void CompletaParcial(QTreeWidgetItem* parItem);
    TW14DiscClient_o_Servidor fDiscGuardat = TW14DiscClient_o_Servidor::t04DiscServidor;
    TM61FinestraCMDSK* fFinestra = nullptr;
};

class TRmvDskComboDlg : public TM61ComboBox {
    Q_OBJECT
public:
    explicit TRmvDskComboDlg(QWidget* parPare = nullptr);

    bool MostraNomesRemovibles = true;
    bool MostraCDRW = false;
    bool MostraCD = false;
    bool MostraElsQueShiPotEscriure = false;
    bool MostraCorreuElectronic = false;
    bool MostraComptabilitzacioM72 = false;
    int NumTextPrimeraOpcioEspecial = 0;
    int NumTextUltimaOpcioEspecial = 0;
    // Which local folders lie on removable volumes; none: the system's answer.
    std::function<bool(const QString&)> EsRemovible;
    TW16ComponentUSB* USBNotify;

    // Refills the list (the owner's own items are lost) and selects the first item.
    virtual void OmpleUnitats();
    void RefrescaPerDispositiu();
    // The whole text of an item ("iiii020X:\;caption" or "code;text"), as owners decode it.
    QString TextItem(int parIndex) const;
    bool PrimeraVegada() const { return fPrimeraVegada; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool fPrimeraVegada = true;
};
