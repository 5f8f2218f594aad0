#pragma once

// The adviser's steps through the screen, for the tests of the whole program: the start-up's
// company selection answered, a company created from the menu, typed into the companies window
// with its models marked, a return opened from its menu on that company, its boxes typed and
// saved, and the keys and clicks in between. Each step goes only through menus, keys and buttons.

#include "ProgramTestSupport.h"
#include "PreviewExportSupport.h"

#include "M72.Defs.DretsAcces.h"
#include "TX.Defs.VarTX.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <gtest/gtest.h>

#include <utility>

class DbConnection;
class QWidget;
class TM72EMPLF;
class TM72LLISTF;
class QTabWidget;
class TTXEMPMF;
class TTXMainF;
class TTXMantenimentDeclaracioAbs;
class TTXPERCF;
class tM72Edit;

namespace programtest {

// A company as an adviser types it.
struct tEmpresaTeclejada {
    QString Nom;
    QString Persona;
    QString Domicili;
    QString Telefon;
    QString NomFiscal;
    QString Nif;
    QString Iban;
};

// The road's company: accents and eñes as they are typed.
extern const tEmpresaTeclejada cTallers;

// A model marked on the companies window's forms tab: its code and the column of its period.
struct tModelMarcat {
    QString Model;
    int Columna;
};
constexpr int cColumnaAnual = 2;
constexpr int cColumnaTrimestral = 3;
constexpr int cColumnaMensual = 4;

// The main window of the completed start-up, shown and exposed: null, with the failure recorded,
// when the start-up did not complete or the window is missing or never shows.
TTXMainF* PrincipalMostrat();

// In the company selection or creation window: the year typed, Intro, the number typed, Intro on
// it and on the accept button it goes to.
void CreaAFinestra(TM72EMPLF* parFinestra, const QString& parExercici, int parNumero);

class PassesAssessor : public ::testing::Test {
protected:
    void SetUp() override;
    // Every window the test opened is closed (the message boxes that closing shows are answered).
    void TearDown() override;

    DbConnection& Connexio();
    // The activation back on the main window when nothing has it, as a desktop gives it back.
    void TornaActivacio();
    // The key to whatever has the focus, as the user presses it.
    void Prem(Qt::Key parTecla);
    // A click on the field, then its text typed key by key (Ñ, Á as the keyboard sends them).
    void EscriuA(QWidget* parCamp, const QString& parText);
    // A click on a button of a bar, as the user clicks it.
    void Clica(QWidget* parBoto);

    // "Crear Empresa" from the menu, the year and number typed, Intro. The initial data window
    // that a new company opens is closed with Escape.
    void CreaEmpresaDesDelMenu(const QString& parExercici, int parNumero);
    // Company 1 of 2018 open, created from the menu when no 2018 company is.
    void EmpresaDe2018();

    TTXEMPMF* ObreEmpreses();
    void MostraEmpresa(TTXEMPMF* parFinestra, int parNumero);
    // The company typed into the companies window under parNumero and saved with the bar's accept
    // button; the window stays open on it.
    TTXEMPMF* TeclejaEmpresa(int parNumero, const tEmpresaTeclejada& parEmpresa);
    // The models marked on the forms tab with the mouse and saved with the bar's accept button.
    void MarcaFormularis(TTXEMPMF* parFinestra, const QList<tModelMarcat>& parModels);
    // The road up to a company with its returns: the 2018 company open, parNumero typed with
    // parEmpresa and parModels marked; the companies window is closed again.
    void EmpresaAmbFormularis(int parNumero, const QList<tModelMarcat>& parModels,
                              const tEmpresaTeclejada& parEmpresa = cTallers);

    // The header's period stepped with its arrows to parPeriode.
    void PosaPeriodePrincipal(tPeriode parPeriode);
    // The return window of parModel from its menu item ("Procesos"), with the header's period
    // at parPeriode and parEmpresa typed into it with Intro: the window, whatever it loaded.
    TTXMantenimentDeclaracioAbs* ObreDeclaracio(const QString& parModel, int parEmpresa, tPeriode parPeriode);
    // The editor of a return window bound to the table field parCamp ("D_007"); none.
    static tM72Edit* EditDeCamp(QWidget* parFinestra, const QString& parCamp);

    // Procesos > Percepciones S/IRPF with the model, the company and the payee's NIF each typed
    // with Intro: the window, whatever it loaded.
    TTXPERCF* ObrePercepcions(const QString& parModel, int parEmpresa, const QString& parNif);
    // A new perceptions line for that payee: its cells typed each with Intro (column and text),
    // saved with FIN.
    TTXPERCF* TeclejaPercepcio(const QString& parModel, int parEmpresa, const QString& parNif,
                               const QList<std::pair<int, QString>>& parCeles);
    // The first value of parSql with :E bound to parEmpresa.
    QVariant Valor(const QString& parSql, int parEmpresa);
    // The periods of a company's returns of a model, in order.
    QStringList Periodes(const QString& parModel, int parEmpresa);

    // The editor bound to the table field parCamp among a window's shown editors (a question's
    // own edit for a question); none.
    static QWidget* EditorDeCamp(QWidget* parFinestra, const QString& parCamp);
    // Each field typed and left with Intro; nothing is saved.
    void EscriuCamps(QWidget* parFinestra, const QList<std::pair<QString, QString>>& parCamps);
    // The page's tab clicked on its tab bar.
    void ClicaPestanya(QTabWidget* parPestanyes, QWidget* parPagina);
    // In the open reports window, a click on the row of the group's report of class parClasse;
    // the window, none when no reports window is open or the group has no such row.
    TM72LLISTF* TriaFilaLlistats(const QString& parClasse);
    // "Listados" > "Empresas" with its general list's row chosen and the main window active again;
    // none when the item is off or the group has no such row.
    TM72LLISTF* ObreLlistatEmpreses();
    // The common database that keeps the report documents.
    DbConnection& Documents();
    // The companies' general list "TXEMLG01" as the designer stored it; empty when not stored.
    QString FormatDesatLlistatEmpreses();
    // Client companies parDes to parFins - 1, named "CLIENTE <n> SL", in the open company's TXEMP
    // (whatever those numbers held is deleted first); TreuClientsProva deletes them.
    void PosaClientsProva(int parDes, int parFins);
    void TreuClientsProva(int parDes, int parFins);
    // In parLlistats, a click on the first column of the row of class parClasse: whether that row
    // became the current one with its options shown.
    bool TriaFilaGrup(TM72LLISTF* parLlistats, const QString& parClasse);
    // The selected report's option parNom (a question or an edit of its panel) typed, left with Intro.
    void RespostaLlistat(TM72LLISTF* parFinestra, const QString& parNom, const QString& parText);
    // The run button focused, then FIN: the selected report recorded to its file.
    void GravaLlistat(TM72LLISTF* parFinestra);
    // The run button focused and clicked: the selected report's preview, grabbed as parCaptura,
    // exported to <parCarpeta>/<parCaptura>.pdf and closed.
    void PreviewIExportaLlistat(TM72LLISTF* parFinestra, const QString& parCarpeta, const QString& parCaptura,
                                tExportacio& parExportacio, bool& parPreviewMostrada);

    // The item parIndex of the selected report's radio group parNom clicked.
    void TriaOpcioLlistat(TM72LLISTF* parFinestra, const QString& parNom, int parIndex);

    // ---- Users and their access levels
    // A level as the access levels window stores it: the operations at their defaults, the given
    // ones changed.
    void DefineixNivell(const QString& parNom, const QList<std::pair<int, tM72Acces>>& parCanvis);
    // A user who is not a supervisor, with level parNivell in the open company.
    void UsuariAmbNivell(const QString& parCodi, const QString& parClau, const QString& parNivell);
    // The company closed and opened again, as choosing it does: the user's level in it applies.
    void ReobreEmpresa();
    // The 2018 company open, parCodi made with level parNivell and logged in through the log-in
    // routine, the company opened again under his level.
    void EntraComUsuari(const QString& parCodi, const QString& parClau, const QString& parNivell);
    // The supervisor "X" logged in again with the company reopened, when someone else is in.
    void TornaSupervisor();

    static inline bool arrencadaOferiaEmpresa = false;
    TTXMainF* principal = nullptr;

private:
    void DeixaAcabarArrencada(const RespostaModal<TM72EMPLF>& parSeleccio);
};

}  // namespace programtest
