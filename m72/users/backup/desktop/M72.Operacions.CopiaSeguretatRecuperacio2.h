#pragma once

// TM72FinestraCopiaSeguretatRecuperacio2: the archives of one folder (options "ruta",
// "activo_numempresa", "activo_ejercicio"); the user picks one, or the newest archive of every
// company of the active year, and restores them, or deletes archives. Modal result: the restore
// window's, or mrRetry when the user goes back to the source.

#include "ButtonBarWindow.h"
#include "CopiaSeguretatLlista.h"

class QTableWidget;
class tM72Label;

class TM72FinestraCopiaSeguretatRecuperacio2 : public TM72FinestraAmbBotonsF {
    Q_OBJECT
public:
    TM72FinestraCopiaSeguretatRecuperacio2(QWidget* aOwner, int parOperacio, const tM72Opcions& parOpcions);

    tM72Label* Titol;
    QTableWidget* ReixaEmpreses;
    QList<tM72FilaCopia> Files;
    bool fTodasLasEmpresas = false;

    void CarregaLlistaCopies();
    void CanviaTodasLasEmpreses(bool parOn);
    void BotoSUPClick();
    void BotoINTClick();
    // The rows that count as chosen, in row order.
    QList<int> FilesEscollides() const;

protected:
    void fPreparaSetPosicio(tModificacionsAFerAControls& parModificacions) override;
    bool FormKeyDown(int parTecla, Qt::KeyboardModifiers parModificadors) override;

private:
    QString Carpeta() const;
    int FilaActual() const;
    bool fSemaforCanviantTodasEmpresas = false;
};
