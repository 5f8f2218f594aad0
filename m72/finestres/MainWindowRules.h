#pragma once

// The main window's rules without the window: its caption, the places of the header bar's
// fields and tiles for a client width, the placement documents it stores when it closes, the
// message its first show posts and the arithmetic of the pending-mail timer.

#include "M72.GLOB.h"

#include <QDateTime>
#include <QDomDocument>
#include <QList>
#include <QRect>
#include <QString>

#include <optional>

// " <text 1> <program>[, <edition caption>]   ·   Ver. <revision>".
QString DonaCaptionPrincipal(const QString& parText1, const QString& parPrograma, const QString& parRevisio,
                             const QString& parCaptionEdicio = QString());
// The caption of a historic edition, "Declaraciones 2017" ("Declaracions 2017" in Catalan,
// language 2); empty for the current edition.
QString DonaCaptionEdicio(bool parEsProgramaHistoric, const QString& parAnyEdicio, int parIdioma);

// ---- Header bar

// What the layout needs to know of the window.
struct tM72EntradaCapcalera {
    int Amplada = 0;            // client width (the work area's when maximised)
    int AlcadaClient = 0;       // client height (the work area's when maximised)
    bool Compacta = false;      // narrow screen or docked help
    bool MonitorBaix = false;   // monitor lower than 768 pixels
    bool AjudaAcoblada = false;
    int AmpladaLogo = 0;
    int AlcadaLogo = 0;
    int WidthPeriode = 0;
    int WidthPeriodeBotonsAdalt = 0;
    int WidthARestarNomEmpresa = 0;
    // Widths of the caption labels "Empresa", "Año", "Fecha", "Usuario" in the single line.
    int AmpladaLEmpresa = 0, AmpladaLAny = 0, AmpladaLData = 0, AmpladaLUsuari = 0;
    // Width that the longest log-in code needs in the value font; the field is never narrower
    // than its designed 86 pixels.
    int AmpladaCodiUsuari = 0;
};

// Where everything goes. Labels are the navy ones; a shadow label sits 1 pixel lower and right.
struct tM72DisposicioCapcalera {
    bool UnaLinia = true;
    bool PanellLateralVisible = false;
    bool BotonsAjudaVisibles = false;
    bool EtiquetesNumVisibles = false;  // "Nº"
    bool NomUsuariVisible = true;
    int MidaFontEtiquetes = 9;
    QRect Logo;
    QRect LNumEmp, LEmpresa, LAny, LData, LUsuari, LNomUsu;
    QRect DNumEmp, DNomEmp, DExercici, DData, DlUsuari, DNomUsuari;
    // Tiles F5 to F12: in the header when compact, else on the side panel's rows.
    QList<QRect> Tiles;
    // Side-panel tile images F5 to F16 (188 x 40 each).
    QList<QRect> ImatgesTiles;
    bool TilesALaCapcalera = false;
};

constexpr int cAmpladaImatgeTile = 188;
constexpr int cAlcadaImatgeTile = 40;
constexpr int cAmpladaPanellLateral = 191;

// The tops of the side-panel tile images F5 ... F16.
QList<int> DonaTopsImatgesTiles();
tM72DisposicioCapcalera DisposaCapcalera(const tM72EntradaCapcalera& parEntrada);

// ---- Placement documents

// Clamped to -999 ... 9999.
int LimitaCoordenada(int parCoordenada);
// "cfg_m72mainform" stored under "M72MAINFORM".
QDomDocument DocumentPosicioFinestra(bool parMaximitzada, const QRect& parFinestra);

// "cfg_m72help" stored under "M72HELP".
QDomDocument DocumentPosicioAjuda(const tM72PosicioAjuda& parPosicio);

inline const QString cClauPosicioFinestra = QStringLiteral("M72MAINFORM");
inline const QString cClauPosicioAjuda = QStringLiteral("M72HELP");

// ---- First show

// 1128 (choose a company) without an open company; 1130 (agenda) when the company database is
// connected and "I_AGENDA" is neither empty nor "."; else 0.
int DonaMissatgePrimeraMostra(const QString& parNumEmpresa, bool parEmpresaConnectada, const QString& parIAgenda);

// ---- Pending-mail timer

// A send time "yyyyMMddhhmmss" (empty: now) read as a date-time; none when it is no valid one.
std::optional<QDateTime> LlegeixHoraEnviament(const QString& parHora, const QDateTime& parAra);
// Milliseconds until the send time: 100 when due, 86,399,000 when a day or more away, else
// the whole hours, minutes and seconds left.
int DonaIntervalCorrespondencia(const QDateTime& parHora, const QDateTime& parAra);

// The timer's requests: a later send time leaves an armed earlier one alone, so the earliest
// pending mail always goes first.
class tM72PeticionsCorrespondencia {
public:
    // The interval to arm the timer with; none when the timer stays as it is (a later time
    // than the one armed, or no valid date-time).
    std::optional<int> Avis(const QString& parHora, const QDateTime& parAra);
    // The timer fired: any send time may arm it again.
    void TimerDisparat();
    QString UltimaPeticio() const { return fUltimaPeticio; }

private:
    QString fUltimaPeticio = QStringLiteral("9999");
};
