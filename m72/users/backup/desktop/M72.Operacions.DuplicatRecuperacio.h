#pragma once

// TM72FinestraDuplicatRecuperacio ("Recuperación del Duplicado"): the duplicates of a server
// drive by year; the chosen one is restored over its company by the Firebird server's restore
// service (through the temporary database), or deleted.

#include "DuplicatDades.h"
#include "M72.Operacions.ServeiFireBird.h"

class QTableWidget;

class TM72FinestraDuplicatRecuperacio : public TM72FinestraServeiFireBird {
    Q_OBJECT
public:
    TM72FinestraDuplicatRecuperacio(QWidget* aOwner, int parOperacio, const tM72Opcions& parOpcions);

    tM72Label* LExercicis;
    QComboBox* ComboBoxExercicis;
    QTableWidget* Reixa;
    QList<tM72EntradaDuplicat> fLlistaDuplicats;

    void CarregaLlistaDuplicats();
    void OmpleReixaDuplicats();
    // The entry of a grid row.
    tM72EntradaDuplicat EntradaFila(int parFila) const;
    QString DonaNomFitxerDuplicat(int parFila) const { return EntradaFila(parFila).NomFitxer(); }
    void BotoINTClick();
    void BotoSUPClick();
    void MostraProgresRecuperacio(const QString& parLinia);

protected:
    void fPreparaSetPosicio(tModificacionsAFerAControls& parModificacions) override;
    bool FormKeyDown(int parTecla, Qt::KeyboardModifiers parModificadors) override;
    void FormCreate() override;

private:
    QString Disc() const;
    void MostraControls(bool parVisibles);
};
