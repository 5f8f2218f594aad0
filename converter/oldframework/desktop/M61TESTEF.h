#pragma once

// TM61TESTEF: the modal window of the DBF file check. It lists the findings of the error table
// and answers 9 (delete the damaged records and continue), 10 (continue without deleting) or
// Cancel (2). Placed by the layout rules, with the framework's buttons along its bottom edge.

#include "M61TESTE.h"

#include <QDialog>

class QLabel;
class QRadioButton;
class QTableWidget;
class TM61BotoAceptar;
class TM61BotoSalir;

class TM61TESTEF : public QDialog {
    Q_OBJECT
public:
    explicit TM61TESTEF(TM61Taula& parErrors, QWidget* parPare = nullptr);

    QLabel* Titol;
    QTableWidget* Llista;
    QRadioButton* Borrar;
    QRadioButton* Continuar;
    TM61BotoAceptar* Aceptar;
    TM61BotoSalir* Sortida;

protected:
    void resizeEvent(QResizeEvent* event) override;
};

// Installs the window and the check's questions (the message dialog) into the file check.
void InstallaFinestresVerificacio();
