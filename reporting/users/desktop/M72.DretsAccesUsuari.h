#pragma once

// TM72DretsAccesUsuarimff: the supervisor's list of every user with his access level in the
// open company. The first row (a supervisor) cannot be changed; the others choose among the
// levels. Accepting writes only when a row changed; F4 prints the rows as shown.

#include "M72.DretsAccesUsuari_B.h"
#include "ToolDialog.h"

#include <memory>

class QLabel;
class QTableWidget;

class TM72DretsAccesUsuarimff : public TM72TRAREspecialF {
    Q_OBJECT
public:
    TM72DretsAccesUsuarimff(QWidget* aOwner, int parNumFinestra, const tM72Opcions& parOpcions);
    ~TM72DretsAccesUsuarimff() override;

    QLabel* Titol2;
    QTableWidget* Reixa;
    QStringList LlistaNivels;
    QStringList LListaUsuariNivells;

    // The level shown in row parFila; the level of row parFila becomes parNivell.
    QString NivellFila(int parFila) const;
    void PosaNivellFila(int parFila, const QString& parNivell);
    // The rows as shown: code, name and level joined by the character of code 1.
    QStringList Files() const;
    // Writes the changed assignments (an engine error is shown and the window stays) and closes.
    void Accepta();
    // F4: the list of the rows as shown, through its options window.
    void Imprimeix();

protected:
    void FormCreate() override;
    void fPreparaSetPosicio(tModificacionsAFerAControls& parModificacions) override;

private:
    std::unique_ptr<tM72DretsAccesUsuarimf_B> fLogica;
};
