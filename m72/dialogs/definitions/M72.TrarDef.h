#pragma once

// Process definitions: a declared dialog whose answers run a process (ExecutaProces). The run
// path repeats the process, asks confirmations and goes back to the questions as the process
// answers; the window gives it the message box, the progress window and the focus through
// tM72EntornProces, so that the path runs in tests without windows.

#include "M72.DialegDef.h"
#include "MessageBoxRules.h"

#include <functional>

enum tM72ResultatProces : quint8 { rp_Ok, rp_Cancelat, rp_ContinuaPreguntes, rp_Continua };

struct tM72ParemetresProces {
    tM72Opcions Opcions;
    tM72DadesDeThread* Thread = nullptr;
    tM72ResultatProces Resultat = rp_Ok;
    QString ControlAEnfocar;
    QVariant DialegTitol = 0;  // a string or a language-text number; 0: no confirmation
    QVariant DialegDescripcio = 0;
    tM72BotonsDlg DialegBotons = 0;
    QVariant OEnproTitol = 0;
    QVariant OEnProDescripcio = 0;
    tM72BotonsDlg OEnProBotons = 0;
};

// Modal results of the platform.
enum tM72ModalResult : int {
    mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5, mrYes = 6, mrNo = 7,
    mrClose = 8, mrAll = 12, mrNoToAll = 13, mrYesToAll = 14,
};
// "mryes" and the like for the results a confirmation can give; empty for any other.
QString NomModalResult(int parResultat);

// What the run path needs of the window.
struct tM72EntornProces {
    // The answers of the dialog as they stand.
    std::function<tM72Opcions()> Respostes;
    // The confirmation box; returns the modal result (mrCancel when closed).
    std::function<int(const QVariant& parTitol, const QVariant& parText, tM72BotonsDlg parBotons)> Confirma;
    // Runs the callback under the operation-in-progress window.
    std::function<void(const tM72ParemetresProces& parParametres, const std::function<void()>& parCallBack)> ExecutaOEnPro;
    // Focuses the dialog's control of that name (a missing one is ignored).
    std::function<void(const QString& parNom)> Enfoca;
    // Remembers the answers after a successful run.
    std::function<void()> GuardaConfiguracio;
};

class tM72TrarDef : public tM72DialegDEF {
    Q_OBJECT
public:
    explicit tM72TrarDef(QObject* AOwner = nullptr);

    // The process; the base answers rp_Ok.
    virtual void ExecutaProces(tM72ParemetresProces& parParametres);

    void fPreparaBotons(tModificacionsAFerAControls& parModificacionsAFerABotons, const tM72FocusDialeg& parFocus,
                        bool parTeBotonsF3iINT, bool parTeAjuda) override;

    // The run after the questions: 0 the window stays, 1 done (answers remembered), 2 cancelled.
    int ExecutaTractament(const tM72EntornProces& parEntorn);
    // Records which of F4, A and B was pressed.
    void MarcaBotoPolsat(const QString& parOpcioPolsada);

    tM72Opcions OpcionsResposta;
    tM72ParemetresProces fParametresProces;
    bool fMostrantOpEnPro = false;

private:
    void ExecutaProcesAmbDialegs(const tM72EntornProces& parEntorn);
};

inline const QString cOpcioMostrarOEnPro = QStringLiteral("{MostrarOperacionEnProceso}");
