#pragma once

// The controls of the extra-field sheets: the scroll box a window gives each sheet, the
// builder that fills it from the sheet's elements (design, plain or data-aware controls, see
// W22CExtra.Elements.h), the value-list boxes, the labels' accelerators and the tab order; and
// the two design controls, the windowed frame tCExtraMarc and the value-list editor
// tcExtraComboBox.

#include "M61Edit.h"
#include "W22CExtra.Elements.h"

#include <QColor>
#include <QScrollArea>
#include <QStringList>

class tCExtra_Element;
class tCExtra_ScrollBox;
class tW22CExtra_Definicio;

// The scroll box of one sheet. Its controls are children of Contingut(); Propietari is the
// window (or the designer's frame) that owns them.
class TM61CaixaCampsExtra : public QScrollArea {
    Q_OBJECT
public:
    TM61CaixaCampsExtra(QWidget* parPropietari, QWidget* parPare);
    QWidget* Propietari() const { return fPropietari; }
    // Set by the layout designer for its own boxes.
    bool ModeDisseny = false;
    QWidget* Contingut() const { return widget(); }
    // The controls built in it, in creation order.
    QList<QWidget*> Controls() const;
    // Scrolls one line up (-1) or down (1).
    void DesplacaLinia(int parDireccio);
    // The content grows to hold every control.
    void AjustaContingut();

private:
    QWidget* fPropietari;
};

// The frame of the designer: the windowed twin of TM61Marc, so that it can be dragged.
class tCExtraMarc : public QWidget {
    Q_OBJECT
public:
    explicit tCExtraMarc(QWidget* parPare = nullptr);
    QString Caption() const { return fCaption; }
    void PosaCaption(const QString& parCaption);
    QColor ColorLinia = QColor(0x80, 0x40, 0x00);    // $004080
    QColor ColorRelleu = QColor(0xFF, 0xE4, 0xCA);   // $CAE4FF

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString fCaption;
};

// The designer's value-list editor: an edit holding the values and descriptions of the list.
class tcExtraComboBox : public TM61Edit {
    Q_OBJECT
public:
    explicit tcExtraComboBox(QWidget* parPare = nullptr);
    QStringList Valors;
    QStringList Descripcions;
};

// The mode of a box's sheet (from its owner, its table and the program).
TM61ModeCampsExtra DonaModeCaixa(const TM61CaixaCampsExtra& parCaixa, int parFitxer);
// Builds the controls of one sheet in its box (frees what the box held first): children of the
// box's Contingut() at the elements' places (content coordinates). Design mode keeps each
// control in its element (FPtrWinControl, FPtrWinControlLabel); the other modes name them
// "CAMP_AFEGIT_" + field (plain) or bind them to the window's data source. A field removed from
// the table builds nothing. The two-argument form takes the mode from DonaModeCaixa (design
// when the box's ModeDisseny is set or an ancestor is the layout designer).
void ConstrueixControlsFullaCampsExtra(TM61CaixaCampsExtra* parCaixa, tCExtra_ScrollBox* parFulla);
void ConstrueixControlsFullaCampsExtra(TM61CaixaCampsExtra* parCaixa, tCExtra_ScrollBox* parFulla, TM61ModeCampsExtra parMode);
// Builds the controls of one element of a sheet in its box (design mode: kept in FPtrWinControl /
// FPtrWinControlLabel), as the sheet builder does for each element; null when it builds none (a
// field that is no added field). Frees nothing already in the box.
QWidget* ConstrueixControlElementCampsExtra(TM61CaixaCampsExtra* parCaixa, tCExtra_Element* parElement, TM61ModeCampsExtra parMode);
// Fills a value-list box (TM61DCombo, TM61ComboBox or tcExtraComboBox) and sizes it.
void OmpleLlistaValorsCampExtra(QWidget* parCaixa, const QString& parValors);
// Gives the box's labels and frames unique accelerators.
void PosaAcceleradorsEtiquetes(TM61CaixaCampsExtra* parCaixa);
// Sets the tab order of the box's controls: rows, then frames bringing their controls; the
// first and last edit (none when a memo follows the last one).
void CalculaOrdreTabulacio(TM61CaixaCampsExtra* parCaixa, QWidget*& parPrimer, QWidget*& parUltim);
