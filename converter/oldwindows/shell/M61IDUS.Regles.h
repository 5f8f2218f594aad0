#pragma once

// The rules of the old framework's log-in window (TM61FIDUS) that need no widgets: the layout
// chosen for the screen and terminal, its explanation lines, the terminal kind read from the
// users file, and the checks of a user code and password against the users file, whose
// passwords are kept in the file's own scrambled form.

#include <QString>
#include <QStringList>

class TM61Taula;

enum class TM61DisposicioIdus { Ma, Ample480, SBPantallaCompleta, SB320x480, Escriptori };

struct TM61PantallaIdus {
    int Amplada = 0;
    int Alcada = 0;
    QString CodiModul;
    QString TipusTerminal;  // as FormCreate stored it: "P", "S", "B", "SB" or "N"
    bool ModePDA = false;
    bool ModeSB = false;
    bool SessioRemota = false;
};

// The layouts tested in their order: hand-held, 480 wide, SB full screen, 320 by 480, desktop.
TM61DisposicioIdus TriaDisposicioIdus(const TM61PantallaIdus& parPantalla);
// The two lines of the explanation (with {b}/{n} markup) and the width they are formatted to
// (before the SB scaling of the two SB layouts).
QStringList LiniesTexteIdus(TM61DisposicioIdus parDisposicio);
int AmpladaTexteIdus(TM61DisposicioIdus parDisposicio);
// The on-screen keyboard layout of each layout; 0 for the desktop (no keyboard).
int TeclatDisposicioIdus(TM61DisposicioIdus parDisposicio);

// The terminal kind of the point-of-sale programs ("DU", "SV"): U_TIPTPV of the users file's
// first record, the file made first; "N" for other modules or when the file cannot be read.
QString LlegeixTipusTerminalIdus(const QString& parCodiModul);

// Positions the users table on the upper-cased code (TAG1); false when there is none.
bool BuscaUsuariIdus(TM61Taula& parUsuaris, const QString& parCodi);
// The stored password of the current record, unscrambled and trimmed.
QString ClauUsuariActual(TM61Taula& parUsuaris);
// The code is a user and the typed password (not trimmed) is the stored one, letter case
// ignored; the table stays on that user.
bool ComprovaUsuariIClau(TM61Taula& parUsuaris, const QString& parCodi, const QString& parClau);
// Stores a first password in the current record in the users file's scrambled form, and posts.
// Raises the table layer's error when the record cannot be written.
void GravaClauNovaUsuari(TM61Taula& parUsuaris, const QString& parClau);
// The longest password the users file holds.
int LongitudMaximaClauUsuari();
// The failed attempt that closes the window.
inline bool SuperaIntentsIdus(quint16 parFallades) { return parFallades > 2; }

// The user code of an automatic log-in: never one, the window is always shown.
QString DonaCodiUsuariAutomatic();
// The message of a refused code and password.
QString MissatgeClauErronia();
