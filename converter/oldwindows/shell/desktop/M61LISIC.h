#pragma once

// TM61LISICF: the chooser of the operation a button of the user's toolbar runs (" Selección
// Operaciones"). It lists, with their icons, the operations that the old main window's menu
// offers at this moment; Enter or a double click on a row closes it with OK, and the caller reads
// the chosen icon number. Modal, created and freed by its caller (the user configuration window,
// on a right click on one of its toolbar buttons).

#include "M61LISIC.Regles.h"

#include <QDialog>

class QTableWidget;
class TM61Bevel;
class TM61BotoAceptar;
class TM61BotoF1;
class TM61BotoF3;
class TM61BotoSalir;
class TM61Marc;

class TM61LISICF : public QDialog {
    Q_OBJECT
public:
    explicit TM61LISICF(QWidget* parPare = nullptr);

    TM61Bevel* Requadre = nullptr;
    TM61Marc* Marc = nullptr;
    // Two visible columns (icon 32, name 220) and a hidden third one with the icon number.
    QTableWidget* MatriuIcons = nullptr;
    TM61BotoSalir* BotoSalir = nullptr;
    TM61BotoAceptar* BotoOK = nullptr;
    TM61BotoF3* BotoF3 = nullptr;
    TM61BotoF1* BotoF1 = nullptr;

    // The rows offered, in the grid's order.
    const QList<TM61FilaOperacioBoto>& Files() const { return fFiles; }
    // The icon number of the current row (its hidden third cell); 0 when the grid has no rows.
    int IconaEscollida() const;

    void FormCreate();
    void FormResize();
    void MatriuIconsDblClick();

protected:
    void resizeEvent(QResizeEvent* parEvent) override;
    bool eventFilter(QObject* parObjecte, QEvent* parEvent) override;

private:
    void OmpleFiles();
    QList<TM61FilaOperacioBoto> fFiles;
};

// Opens the chooser modally over parPare; the chosen icon number on OK, 0 otherwise.
int EscullOperacioBotoUsuari(QWidget* parPare);
