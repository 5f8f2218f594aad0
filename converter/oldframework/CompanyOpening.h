#pragma once

// Opening a company of the old framework: a company is a set of DBF files in CarpetaEmpresa
// named module code + table + company code ("TXINI05.DBF"). Selecting checks its files, opening
// binds its header tables and derives the working values; exclusive use closes the company and
// reopens its tables for this process alone. A blank CodiEmpresa (two spaces) means no company.

#include <QList>
#include <QMap>
#include <QString>

#include <functional>

class TM61Taula;

void CanviaEmpresaActiva(const QString& parCodi);
// Sets CodiEmpresa and checks the company; any failure leaves it blank. In complement mode
// only the code is set.
void SeleccionaEmpresa(const QString& parCodi, bool parAvisa);
// Mode 0 opens the company of CodiEmpresa, 1 and 2 close it (2 also clears the main window),
// 3 asks the open windows whether their tables may be closed. parPregunta changes nothing.
bool ObreTancaEmpresa(int parMode, bool parPregunta = false);
// 1 while ObreTancaEmpresa runs, else 0.
int DonaEstatObertura();
void ActualitzaDadesSessio();
void GravaEmpresaUsuari();
void CarregaNivellUsuari(bool parSenseEmpresa);
bool ComprovaFormatFitxersEmpresa(bool parAvisa);
// Creates the company's user-level and mail-settings tables from the templates and brings an
// old mail-settings table to the current structure; raises the table layer's errors.
void PreparaTaulesEmpresa();
void ComprovaVersioDadesEmpresa();
QString DonaVersioDadesEmpresa();
// Whether data version a is older than b (the first digit re-coded so that the old numbering
// sorts before the year-based one).
bool EsVersioAnterior(const QString& parA, const QString& parB);
bool VersionsIguals(const QString& parA, const QString& parB);
bool ObreTaulesExclusiu(const QList<TM61Taula*>& parTaules);
bool ObreTaulesExclusiuAmbAvis(const QList<TM61Taula*>& parTaules, bool parAvisa);
bool AlliberaTaulesExclusiu(const QList<TM61Taula*>& parTaules);

// What the window layer does for the company routines.
struct TM61FinestresEmpresa {
    // Step of ObreTancaEmpresa over every form with a table controller: mode 0 reopens their
    // tables, 1 and 2 close them (raising "VENTANA=<name>" on failure), 3 asks them; false stops.
    std::function<bool(int Mode)> ObreTancaFinestres;
    // The main window's labels by name ("NumEmp", "NomEmp", "AnyEmpresa", "Data", "LlUsu", "NomUsu").
    std::function<void(const QMap<QString, QString>& Etiquetes)> MostraEtiquetes;
    // After the session values changed: the revision-notes menu and the user's tool buttons.
    std::function<void()> ActualitzaFinestraPrincipal;
    // Mode 2: the main window's company buttons disabled and its company labels cleared.
    std::function<void()> BuidaFinestraPrincipal;
    // A framework message posted to the main window (1252 after opening).
    std::function<void(int Missatge)> MissatgeFinestraPrincipal;
    // The re-indexing window started by itself; answers its modal result.
    std::function<int()> ReindexaEmpresa;
    // The print queue ends its current job.
    std::function<void()> AlliberaTreballImpressio;
    // The module opens its main table.
    std::function<void()> InicialitzaTaulaModul;
};
extern TM61FinestresEmpresa M61FinestresEmpresa;
