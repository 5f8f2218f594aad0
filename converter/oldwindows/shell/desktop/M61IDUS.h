#pragma once

// TM61FIDUS: the old framework's user identification window. The user types the letter of a
// user code and, when the user has one, the password; both are checked against the users file
// and the window closes with OK, or with Cancel after the third wrong attempt. On hand-held and
// touch terminals it fills the screen above the on-screen keyboard.
// TM61FCLAUNOVA: the first password of a user who has none, typed twice.

#include "M61IDUS.Regles.h"

#include <QDialog>

#include <memory>

class QLabel;
class QTextEdit;
class TM61BotoCancelLlarg;
class TM61BotoOkLlarg;
class TM61Edit;
class TM61Taula;

class TM61FIDUS : public QDialog {
    Q_OBJECT
public:
    explicit TM61FIDUS(QWidget* parPare = nullptr);
    ~TM61FIDUS() override;

    QLabel* LContrasenya;
    QLabel* LUsuario;
    QLabel* ImageIcona;
    QLabel* Titol;
    QTextEdit* Texto;
    TM61Edit* CodiUsuari;
    TM61Edit* Password;
    TM61BotoOkLlarg* BotoAceptar;
    TM61BotoCancelLlarg* BotoCancelar;
    // The users file; the caller opens it (slot 0) and reads the chosen user from it after OK.
    std::unique_ptr<TM61Taula> FitxUsu;

    TM61DisposicioIdus Disposicio() const { return fDisposicio; }
    quint16 Fallades() const { return fFallades; }

    void BotoAceptarClick();
    void BotoCancelarClick();

protected:
    bool eventFilter(QObject* parObjecte, QEvent* parEvent) override;
    void showEvent(QShowEvent* parEvent) override;
    bool event(QEvent* parEvent) override;

private:
    void FormCreate();
    void CreaControls();
    void DisposaMa(int parExtra);
    void DisposaCentrat(const QRect& parArea, int parAmpladaTexte);
    void MostraTexte(int parAmplada);
    bool CodiUsuariKeyDown(QKeyEvent* parEvent);
    bool PasswordKeyDown(QKeyEvent* parEvent);
    TM61DisposicioIdus fDisposicio = TM61DisposicioIdus::Escriptori;
    quint16 fFallades = 0;
};

class TM61FCLAUNOVA : public QDialog {
    Q_OBJECT
public:
    explicit TM61FCLAUNOVA(const QString& parCodi, QWidget* parPare = nullptr);

    QLabel* Missatge;
    QLabel* LClave;
    TM61Edit* EClave;
    QLabel* LRepeticio;
    TM61Edit* ERepeticio;
    TM61BotoOkLlarg* BotoAceptar;
    TM61BotoCancelLlarg* BotoCancelar;

    void BotoAceptarClick();

protected:
    bool eventFilter(QObject* parObjecte, QEvent* parEvent) override;
};

// The log-in as the start of an old program runs it: the window shown modally over the users
// file; a user without a password then chooses one. True with the users table positioned on
// the user who logged in.
bool IdentificaUsuari(TM61Taula& parUsuaris);
