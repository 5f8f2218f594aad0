#pragma once

// The framework's numbered window messages travel as one event type that carries the message
// number and its two parameters. They are sent (QCoreApplication::sendEvent) or posted
// (postEvent; worker threads only post) to the target, which handles them by number.

#include <QEvent>
#include <QString>
#include <QtGlobal>

#include <functional>

// A form reloads its language texts.
constexpr int M72MSG_CarregaIdioma = 1527;

// The numbers of the company operations and of the main window's header and commands (1124,
// 1125, 1129, 1130, 1132, 1140, 1147, 1524 to 1526, 1528) stand with the global object.

// ---- To the main window
constexpr int M72MSG_RefrescaCuaImpressio = 1068;    // posted by the print worker
constexpr int M72MSG_RefrescaCorrespondencia = 1069; // posted by the mail sender
constexpr int M72MSG_MissatgeNum = 1126;             // wParam text, lParam caption text: OK box
constexpr int M72MSG_PreguntaSiNo = 1127;            // wParam, lParam: addresses of the texts
constexpr int M72MSG_PrimeraEmpresa = 1128;          // first show: select or create a company
constexpr int M72MSG_MostraLlistaCongelada = 1131;
constexpr int M72MSG_ValidaCompteBancari = 1133;     // the active typed edit holds an account
constexpr int M72MSG_Busca = 1135;                   // wParam search code; result 1: chosen
constexpr int M72MSG_EmpresaNoOberta = 1136;         // text 31
constexpr int M72MSG_Missatge126 = 1137;             // texts 126, 127 and 128
constexpr int M72MSG_Missatge127 = 1138;
constexpr int M72MSG_Missatge128 = 1139;
constexpr int M72MSG_Pregunta1141 = 1141;            // question control; answered 0
constexpr int M72MSG_Pregunta1142 = 1142;
constexpr int M72MSG_PeriodeNomina = 1144;           // payroll period index; answered 0
constexpr int M72MSG_ActualitzaPrograma = 1146;
constexpr int M72MSG_CorrectorActiu = 1894;          // wParam 0 off, 1 on, -1 toggle, -3 check now
constexpr int M72MSG_CorrectorTreuControl = 1895;
constexpr int M72MSG_CorrectorAfegeixControl = 1896;
constexpr int M72MSG_ObreCalendari = 1904;           // wParam the date edit
constexpr int M72MSG_ActualitzaCapcalera = 1905;
constexpr int M72MSG_PreguntesRTF = 1906;
constexpr int M72MSG_RefaMenuFinestres = 2147;
constexpr int M72MSG_MarcaFinestraActiva = 2148;
constexpr int M72MSG_AmagaHintAjuda = 2150;
constexpr int M72MSG_AltFletxa = 2151;
constexpr int M72MSG_AltF3 = 2152;
constexpr int M72MSG_TeclaControl = 48384;           // function keys and Esc of the tiles

// ---- Between windows and their controls
constexpr int M72MSG_TancaFinestra = 1111;           // to an MDI child: close
constexpr int M72MSG_RecalculaColumnesFixes = 1112;  // a database grid to itself
constexpr int M72MSG_ControlEnfocat = 1624;          // a field to its form: it got the focus
constexpr int M72MSG_TextCanviat = 1625;             // a typed edit to its form
constexpr int M72MSG_RecreaCursor = 2024;            // a typed edit or memo to itself
constexpr int M72MSG_SeleccionaTot = 2025;           // a typed edit or memo to itself
constexpr int M72MSG_MostraControlEnllac = 2308;     // to an MDI child: show a help link's control

class tM72Missatge : public QEvent {
public:
    explicit tM72Missatge(int parNumero, qintptr parWParam = 0, qintptr parLParam = 0);

    // The event type, registered with Qt once per process.
    static QEvent::Type Tipus();

    int Numero() const { return fNumero; }
    qintptr WParam() const { return fWParam; }
    qintptr LParam() const { return fLParam; }
    // What the receiver of a sent message answers; 0 until it answers.
    qintptr Resultat() const { return fResultat; }
    void PosaResultat(qintptr parResultat) { fResultat = parResultat; }

private:
    int fNumero;
    qintptr fWParam;
    qintptr fLParam;
    qintptr fResultat = 0;
};

// How logic below the windows shows a message: it sends the framework message (1126, 1127) to
// the main window and reads the language texts it composes the question of. The program
// installs both at start-up; unset, nothing is sent (the answer is 0) and texts read empty.
using tM72EnviaMissatgePrincipal = std::function<qintptr(int parMissatge, qintptr parWParam, qintptr parLParam)>;
using tM72TextMissatge = std::function<QString(int parNumText)>;
extern tM72EnviaMissatgePrincipal OnEnviaMissatgePrincipal;
extern tM72TextMissatge OnTextMissatge;

qintptr EnviaMissatgePrincipal(int parMissatge, qintptr parWParam = 0, qintptr parLParam = 0);
QString TextMissatge(int parNumText);
// Message 1126: an information box of the text, captioned by text parNumCaption.
void MostraMissatgeNumPrincipal(int parNumText, int parNumCaption);
// Message 1127: a Yes/No question of a composed text; 6 for Yes, 7 for No, 0 when nobody answers.
int PreguntaSiNoPrincipal(const QString& parText, int parNumCaption);
