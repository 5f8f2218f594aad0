#pragma once

// The log-in dialog TM72IDUSF (user code and password), the dialog in which a user without a
// password chooses his first one, and the one that asks a user's password again (after a change
// of database server). InstallaDialegsIdentificacio hands them to the log-in logic through the
// global object's hooks.
//
// The code is a typed edit of 10 characters in capitals; the password one of 30, shown as "*".

#include "BaseWindow.h"
#include "UserLogin.h"

class QLabel;
class tM72BotoLlarg;
class tM72Edit;
class tM72Label;

class TM72IDUSF : public TM72FinestraF {
    Q_OBJECT
public:
    // parCodi fills the code (upper-cased and trimmed); when there is one the password has the focus.
    explicit TM72IDUSF(const QString& parCodi, QWidget* aOwner = nullptr);

    tM72Label* Programa;
    tM72Label* LCodigo;
    tM72Label* LClave;
    tM72Edit* ECodigo;
    tM72Edit* EClave;
    tM72BotoLlarg* BotoAceptar;
    tM72BotoLlarg* BotoCancelar;

    int NumVegadesPreguntat() const { return fLogica.NumVegadesPreguntat; }

    // Logs in with the two fields: closes with OK, or tells why not and asks again; the third
    // failure closes with Cancel.
    void BotoAceptarClick();
    bool FormKeyDown(int parTecla, Qt::KeyboardModifiers parModificadors) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    tM72IDUSF_B fLogica;
    QWidget* fFocusInicial;
};

// The first password of user parCodi, typed twice (parPrimera), or his password again.
class TM72ClauUsuariF : public TM72FinestraF {
    Q_OBJECT
public:
    TM72ClauUsuariF(const QString& parCodi, bool parPrimera, QWidget* aOwner = nullptr);

    QLabel* Missatge;
    tM72Label* LClave;
    tM72Edit* EClave;
    tM72Label* LRepeticio;  // none unless parPrimera
    tM72Edit* ERepeticio;  // none unless parPrimera
    tM72BotoLlarg* BotoAceptar;
    tM72BotoLlarg* BotoCancelar;

    void BotoAceptarClick();
    bool FormKeyDown(int parTecla, Qt::KeyboardModifiers parModificadors) override;

private:
    bool fPrimera;
};

// The global object's OnDialegIdentificacio, OnDemanaPrimeraClau, OnDemanaClauUsuari and
// OnMostraAvis become these dialogs and the message box.
void InstallaDialegsIdentificacio();
