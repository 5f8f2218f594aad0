#pragma once

// TM72BD_cfgServidorF: the window in which the user types or picks the database server. It
// tries the server (with its engine, and the other one when it cannot be reached), moves the
// whole main database context over to it, logs the user in there again and stores the choice
// in "SERVIDOR.INI"; on a refusal it says why and stays open. The option "MOSTRARUSUARI" = "S"
// shows the SQL user and password from the start.

#include "BaseWindow.h"
#include "ServerSwitch.h"

#include <QStringList>

class QComboBox;
class tM72Button;
class tM72Edit;
class tM72Label;
class tM72Marc;

class TM72BD_cfgServidorF : public TM72FinestraF {
    Q_OBJECT
public:
    TM72BD_cfgServidorF(QWidget* aOwner, int parOperacio, const tM72Opcions& parOpcions);

    tM72Label* Titol;
    tM72Marc* Marc;
    tM72Label* LServidor;
    QComboBox* ComboBoxServidor;
    tM72Label* LUsuari;
    tM72Label* LClau;
    tM72Edit* EUsuari;
    tM72Edit* EClau;
    tM72Button* BotoINT;
    // The SQL user and clear password of each listed server, by position.
    QStringList LListaUsuarisAnteriors;
    QStringList LlistaPasswordsAnteriors;

    static constexpr int AlcadaAmbUsuari = 292;
    static constexpr int AlcadaSenseUsuari = 216;

    void ComboBoxServidorChange();
    void BotoINTClick();
    void MostraUsuariServidor(bool parMostra);
    // Escape cancels, as in the tool dialogs.
    bool FormKeyDown(int parTecla, Qt::KeyboardModifiers parModificadors) override;

    // The installation check of a new server (the framework's services); none passes.
    static void PosaOnComprovaInstalador(tM72ComprovaInstalador parHook);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QList<tM72ConfiguracioServidor> LlistaServidors() const;
    void CanviaServidor();
    QString ServidorActual() const;
};

// Opens the window modally; parDemanaCredencials shows the SQL user and password from the start
// (the server refused them). True when it closed with OK.
bool ObreSeleccioServidor(bool parDemanaCredencials);
