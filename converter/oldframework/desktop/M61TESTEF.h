#pragma once

// TM61TESTEF: the modal window of the DBF file check. It lists the findings of the error table
// and answers 9 (delete the damaged records and continue), 10 (continue without deleting) or
// Cancel (2).

#include "M61TESTE.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QRadioButton;
class QTableWidget;

class TM61TESTEF : public QDialog {
    Q_OBJECT
public:
    explicit TM61TESTEF(TM61Taula& parErrors, QWidget* parPare = nullptr);

    QLabel* Titol;
    QTableWidget* Llista;
    QRadioButton* Borrar;
    QRadioButton* Continuar;
    QPushButton* Aceptar;
    QPushButton* Sortida;
};

// Installs the window and the check's questions (a message box) into the file check.
void InstallaFinestresVerificacio();
