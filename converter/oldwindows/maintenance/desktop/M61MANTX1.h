#pragma once

// TM61MANTX1F: the field palette of the old extra-field layout designer. A small tool window on
// top of the designer that lists a stand-alone label, a frame and every added field of the table;
// a row dragged onto an extra sheet (or a frame on it) becomes a new element there. Fields that
// already stand on a sheet show in the disabled colour. Closing only hides it; each Insert of
// the designer refills and shows it.
//
// TW22CextraGridDragObject: the drag of palette rows, alive for one drag: the rows chosen when
// it started and the sheet it aims at.

#include <QDialog>
#include <QPointer>
#include <QRect>

class QScrollArea;
class TM61MANTXF;
class TM61SGrid;

class TW22CextraGridDragObject : public QObject {
    Q_OBJECT
public:
    TW22CextraGridDragObject(TM61SGrid* parReixeta, const QRect& parSeleccio, QScrollArea* parDesti);
    ~TW22CextraGridDragObject() override;
    // Left column, top row, right column, bottom row of the palette (rows from 0).
    QRect FSeleccio;
    QPointer<TM61SGrid> FReixeta;
    QPointer<QScrollArea> FDesti;
};

class TM61MANTX1F : public QDialog {
    Q_OBJECT
public:
    explicit TM61MANTX1F(TM61MANTXF* parDissenyador);
    ~TM61MANTX1F() override;

    TM61SGrid* Reixeta;

    // Refills the rows (label, frame, the table's added fields) and shows the palette.
    void Omple();
    int NombreFiles() const;
    QString TextFila(int parFila) const;
    // A field row whose field stands on a sheet already.
    bool FilaCampColocat(int parFila) const;
    void RepintaReixeta();
    // The drag under way, if any.
    TW22CextraGridDragObject* Arrossegament() const { return fArrossegament; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* parObjecte, QEvent* event) override;

private:
    void IniciaArrossegament(QPoint parGlobal);
    void AcabaArrossegament(QPoint parGlobal);
    void AjustaAlcada();
    TM61MANTXF* fDissenyador;
    TW22CextraGridDragObject* fArrossegament = nullptr;
};
