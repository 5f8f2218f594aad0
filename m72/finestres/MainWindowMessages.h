#pragma once

// The main window's table of framework messages, apart from the window: what each number does
// and answers, through the services the window lends it. Messages whose windows do not exist
// yet are answered 0 and change nothing.

#include "M72.Defs.Missatges.h"
#include "MessageBoxRules.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

// The active control when it is a typed edit (1133): its text, and how to write a checked
// value back (an invalid one gives the edit the focus again when it can take it).
struct tM72EditActiu {
    QString Text;
    std::function<void(const QString& parText, bool parValid)> Escriu;
};

// What the table needs of the main window. Unset services do nothing (a box answers 0).
struct tM72ServeisPrincipal {
    std::function<int(const QString& parText, const QString& parCaption, tM72TipusMissatge parTipus,
                      tM72BotonsDlg parBotons, tM72BotoDefecteDlg parDefecte)>
        MostraMissatge;
    std::function<QString(int parNumText)> Text;
    std::function<bool()> EsMySql;             // the main context's engine
    std::function<void(int parComanda)> ExecutaComanda;  // ExecutaComandaPrograma
    std::function<void()> RefrescaCapcalera;  // 1124
    std::function<void()> PrimeraEmpresa;      // 1128
    std::function<void()> FinestraPredefinida; // 1129: the start tile
    std::function<void()> ObreAgenda;          // 1130
    std::function<void()> CanviPreview;        // 1132
    std::function<void()> ObreLlistaCongelada; // 1131: the record behind the kept preview's hint
    std::function<void()> Correspondencia;     // 1147
    std::function<void()> ActualitzaCapcalera; // 1905
    // 1528: the edition of tax year parAny opens (parEmpresa -1) or creates company parEmpresa.
    std::function<void(int parAny, qintptr parEmpresa)> ObreEdicioExercici;
    std::function<void()> RefaMenuFinestres;   // 2147
    std::function<void()> MarcaFinestraActiva; // 2148
    std::function<bool(qintptr parWParam, qintptr parLParam)> TeclaControl;  // 48384: true when used
    std::function<std::optional<tM72EditActiu>()> EditActiu;  // 1133; none: no typed edit is active
    std::function<void(tM72Missatge& parMissatge)> Busca;     // 1135: the lookup by search code
};

// The (text, caption) numbers of the fixed information boxes 1136 to 1140; {0, 0} otherwise.
struct tM72MissatgeFix {
    int Text = 0;
    int Caption = 0;
};
tM72MissatgeFix DonaMissatgeFix(int parMissatge, bool parEsMySql);

// Handles the message, setting its result; false for a number the main window does not handle
// (its result stays 0). parSemafor is the guard against destroying MDI children: set while a
// command of 1125 runs, cleared again also when the command raises.
bool ProcessaMissatgePrincipal(tM72Missatge& parMissatge, const tM72ServeisPrincipal& parServeis, bool& parSemafor);

// 1131: opens the record frozen in the kept preview window (parFinestraPreview, the global
// object's); installed by the preview at start-up, unset: nothing.
extern std::function<void(QObject* parFinestraPreview)> OnObreLlistaCongeladaPreview;

// 1904: the date picker for the date edit the message names (which may be gone by now);
// installed by the program at start-up, unset: nothing.
extern std::function<void(QObject* parEdit)> OnObreCalendariPerEdit;

// Lets the logic below the windows show its messages (1126, 1127) through the program's main
// form, with the program's language texts (M72.Defs.Missatges.h). Called once at start-up;
// the main form and the texts are looked up in the global object when a message goes.
void InstallaMissatgesPrincipal();
