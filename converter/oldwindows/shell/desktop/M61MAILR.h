#pragma once

// TM61MAILRF: the old mail reader, "Correo Electrónico". It lists the current user's mailbox
// (the messages that the old programs exchange, by the mode the caller sets), downloads the
// chosen one on the first OK, shows its text and saves its attachments, and deletes it from the
// server on the second OK. Its rules and the mailbox work are in M61MAILR.Regles.h.
//
// Caller: create it, set Mode, exec(); on Accepted read PrimerFitxerAdjunt() (the file stays
// until the caller removes it with EsborraAdjuntsLectorCorreu); without OK the window has
// already deleted what it saved.

#include "M61MAILR.Regles.h"

#include <QDialog>

#include <memory>

class QLabel;
class QProgressBar;
class QTimer;
class TM61BotoAceptar;
class TM61BotoAnterior;
class TM61BotoDEL;
class TM61BotoF1;
class TM61SGrid;
class TM61WPRichText;

class TM61MAILRF : public QDialog {
    Q_OBJECT
public:
    explicit TM61MAILRF(QWidget* parPare = nullptr);
    ~TM61MAILRF() override;

    // 0 ordinary messages, 1 backup copies ("@C@"), 2 "@O@" messages.
    int Mode = mlcOrdinaris;

    TM61SGrid* Missatges;
    TM61WPRichText* MTexte;
    QLabel* LStatus;
    QProgressBar* Progres;
    TM61BotoDEL* BotoDEL;
    TM61BotoF1* BotoF1;
    TM61BotoAceptar* Aceptar;
    TM61BotoAnterior* Sortir;

    // The attachments saved from the downloaded message (at most ten).
    QStringList FitxersAdjunts() const;
    QString PrimerFitxerAdjunt() const;
    // The logic half (null when the users file holds no record of the user).
    TM61LectorCorreu* Lector() const { return fLector.get(); }

    void AceptarClick();
    void BotoDELClick();
    void SortirClick();
    void MTexteClick();

protected:
    void showEvent(QShowEvent* parEvent) override;
    void resizeEvent(QResizeEvent* parEvent) override;
    void keyPressEvent(QKeyEvent* parEvent) override;
    void closeEvent(QCloseEvent* parEvent) override;
    void done(int parResultat) override;
    bool eventFilter(QObject* parObjecte, QEvent* parEvent) override;

private:
    void PreparaLector();
    void FormActivate();
    void ActualitzaBotons(int parZona);
    void OmpleGraella();
    void MostraMissatge();
    // The preview scrolled one step up or down (Shift with the arrows or the wheel).
    void DesplacaTexte(bool parAmunt);

    std::unique_ptr<TM61LectorCorreu> fLector;
    QTimer* fActivacio = nullptr;
    bool fActivant = false;
    bool fTancat = false;
    int fZona = 0;
};
