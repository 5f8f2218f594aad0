#pragma once

// The tax program's main window without the window: its menus, the commands of its tiles, the
// period selector's rules, the switch to another tax year's edition and the command line that
// edition is started with.

#include "M72.Finestres.Icons.h"
#include "MainMenuTree.h"
#include "TX.Defs.VarTX.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

// The items the tax program adds under one of the framework's menus.
struct tTXMenuPrograma {
    int TagMenu = 0;     // the framework's menu (1000 Configuración, 1001 Ficheros...)
    int DespresDe = 0;   // the item they follow; 0 at the end
    QList<tM72ItemMenu> Items;
};
QList<tTXMenuPrograma> DonaMenusTX();

// Every command of the tax menus, in menu order.
QList<int> DonaComandesMenusTX();

// The framework's item the tax program hides ("Reconstrucción Empresa").
constexpr int cComandaReconstruccioEmpresa = 1032;
constexpr int cComandaDefinirOperacions = 10306;
constexpr int cComandaFormularis = 10101;
constexpr int cComandaEmpreses = 10102;
constexpr int cComandaLlistesFormularis = 10105;
constexpr int cComandaLlistesEmpreses = 10106;
constexpr int cComandaExerciciSeguent = 10140;

// The tiles' commands the tax program adds after the framework's, and its default tile string.
tM72ArrayDeficinioIconos DonaDefinicionsIconesTX();
inline const QString cCadenaIconesTX = QStringLiteral("012136222324252620");

// ---- Period selector

// The blanks before the period's text: three on a screen at most 1024 pixels wide (or with the
// compact display option), six for the automatic period and seven for any other.
QString DonaPrefixPeriode(int parAmpladaMonitor, bool parOpcioCompacta, tPeriode parPeriode);
// The buttons of the selector: next up to peMes12, previous from peAnual, both only with a company.
bool PeriodeSeguentActiu(tPeriode parPeriode, const QString& parNumEmpresa);
bool PeriodeAnteriorActiu(tPeriode parPeriode, const QString& parNumEmpresa);

// ---- Another year's edition (message 1528)

// What the switch leaves for closing, and what the window must do now.
struct tTXCanviEdicio {
    QString ExeAArrancar;         // empty: none
    int AnyExerciciACrear = 0;    // 0 or less: none
    QString NumExerciciACrear;    // empty with a year: a backup restore
    bool TancaFinestra = false;   // the program closes and the edition starts
    bool TancaEmpresa = false;    // the open company closes first (restore, refused switch)
    QString EdicioNoDisponible;   // the missing edition's path when the switch was refused
};

// What the switch needs of the installation.
struct tTXServeisEdicio {
    QString Programa;                                  // "TAXORA7"
    bool EsProgramaHistoric = false;
    std::function<bool(const QString& parExecutable)> Existeix;
    // The update services' module check for that edition's module (year - 2010); unset: missing.
    std::function<bool(int parModul)> ModulInstal_lat;
};

// WParam the year (below 2016 read as 2016); LParam a company number to open or create, -1 to
// switch only, -2 to restore the backup the restore dialog left. A refused switch (year beyond
// 2040, or its module missing) closes the company and leaves nothing to start.
tTXCanviEdicio ResolCanviEdicio(int parAny, qintptr parEmpresa, const tTXServeisEdicio& parServeis);

// The window and the run the started edition takes over.
struct tTXEstatTancament {
    QString Usuari;
    bool SegonaPantalla = false;
    int Left = 0;
    int Top = 0;
    int ClientWidth = 0;
    int ClientHeight = 0;
    bool AjudaAcoblada = false;
    bool Restaurada = false;
    QStringList ArgumentsPropis;  // this program's command line, without the program
    QString RutaCopia;            // the backup the restore dialog left
    bool Transformar1 = false;
    int OperacioFinestraActiva = 0;  // 0: no framework window is active
};

// The started edition's arguments, one list entry each: the user, the position switches, this
// run's own arguments without passwords, position and one-time switches, the exercise to create
// or the backup to restore, "/TRANSFORMAR1" and the window to reopen.
QStringList DonaArgumentsEdicio(const tTXCanviEdicio& parCanvi, const tTXEstatTancament& parEstat);

// Whether an argument of this run is left out of the next edition's command line.
bool ArgumentNoPassaAEdicio(const QString& parArgument);

// The operation of the first "/VENTANA:" argument; 0 when none.
int DonaFinestraAObrir(const QStringList& parArguments);
