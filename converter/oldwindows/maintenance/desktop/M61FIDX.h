#pragma once

// TM61FIDX: the re-indexing window of the active company. It names the company, warns that the
// run may take long, and on OK rebuilds every company table's indexes (packing them in the
// programs that keep their data compact), showing each table as it goes. Modal; its result is
// OK when the run ended well, Cancel otherwise. The company opening starts it by itself when a
// table fails its index check.

#include "M61TRAR.h"

class QLabel;
class TM61Animacio;
class TM61Descripcio;

class TM61FIDX : public TTM61TRAR {
    Q_OBJECT
public:
    explicit TM61FIDX(QWidget* parPare = nullptr);
    ~TM61FIDX() override;

    // Verify the company's files before re-indexing.
    bool VerificaFitxers = true;
    // Opened after a backup was restored: no packing.
    bool DespresRecuperacio = false;
    // Operation asked by the data-exchange program (10233 its own table, 10234 the company).
    qint16 NumOperacio = 0;
    // Start the run as soon as the window shows.
    bool IniciAutomatic = false;

    QLabel* Txt1;
    QLabel* Txt2;
    QLabel* Txt4;
    TM61Animacio* Animacio;
    TM61Descripcio* Titol2;
    QLabel* Numero;
    QLabel* Concepte;

    void AceptarClick();
    // The run: the window closes with OK or Cancel.
    void Executa();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;

private:
    void FormCreateFIDX();
};

// The progress line of the window's single instance (no text empties it).
void MostraPasIndexacio(const QString& parText);
// The opening the company routines ask for: the window started by itself; its modal result.
int ObreReindexacioEmpresa();
