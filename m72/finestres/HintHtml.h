#pragma once

// The hint window's rules that need no window: which kind a hint text is, the HTML page it
// becomes, where the window goes and whether it is animated.
//   "++"  a help-page hint: an HTML fragment of a help topic, wrapped with the help style sheet
//         and a fixed footer;
//   "+*"  a ready HTML hint, shown unchanged;
//   other a plain hint: lines of text with simple format tags, the first line a heading; the
//         marker file "C:\ZLINE72\M72_NO_HINT.TXT" (or the program's own) switches these off.

#include <QPoint>
#include <QRect>
#include <QString>

#include <functional>

enum class tM72TipusHint { PaginaAjuda, HtmlPreparat, Pla };

tM72TipusHint TipusHint(const QString& parHint);

// The text without the 22 format tags (<B>, </B>, <U>, ... <br />; case-sensitive).
QString TreuMarquesFormat(const QString& parText);

// The width of a text on the hint's canvas (Tahoma 9), in bold or not.
using tM72MesuraText = std::function<int(const QString& parText, bool parNegreta)>;

// The HTML page of a hint. For plain hints parAmplada (in and out) becomes at least the widest
// line's width, measured without its tags (in bold when it holds "<B>" or "<b>"); a last line
// holding "+h=" becomes the help footer with parTextAjuda (language text 137).
QString ConverteixHintAHTML(const QString& parHint, int& parAmplada, const tM72MesuraText& parMesura,
                            const QString& parTextAjuda);

// The program's marker file (the previous generation's windows have their own).
inline const QString kMarcaHintsPlansM72 = QStringLiteral("C:\\ZLINE72\\M72_NO_HINT.TXT");
// Whether plain hints are switched off: the marker file is looked for once per run (again when
// another marker is asked for).
bool HintsPlansDesactivats(const QString& parMarca = kMarcaHintsPlansM72);
// Makes the next call look for the marker again (a new installation root).
void OblidaMarcaHintsPlans();

// The control a hint explains, as the placement sees it.
struct tM72ReferenciaHint {
    bool Existeix = false;
    QRect RectPantalla;        // in screen coordinates
    int TopAlPare = 0;         // its top within its parent
    bool EsBotoAmbPare = false;  // a speed or bitmap button with a parent
    QString NomPare;
};

struct tM72EntradaPosicioHint {
    QPoint Proposat;           // top-left the platform proposed
    QSize Mida;                // the window's computed size
    tM72TipusHint Tipus = tM72TipusHint::Pla;
    tM72ReferenciaHint Referencia;
    QRect Monitor;             // the monitor's whole area
    QRect AreaTreball;         // its work area
    int AlcadaPantalla = 0;    // the primary screen's height
    QPoint Cursor;
};

// The window's top-left: moved above the control (or the cursor) when it would pass the
// monitor's bottom, kept inside the work area horizontally, and above buttons low on the
// screen unless they sit on a button bar.
QPoint PosicioHint(const tM72EntradaPosicioHint& parEntrada);

enum class tM72AnimacioHint { Cap, Fosa, BaixaLliscant, PujaLliscant };

// No animation for a hint shown 250 ms or less after the last one, for 100 characters or more,
// without the platform's animation or with the system's tooltip animation off.
tM72AnimacioHint AnimacioHint(qint64 parMsDesDeUltim, int parLongitud, bool parAnimacioDisponible,
                              bool parAnimacioTooltips, bool parFosaTooltips, bool parCursorSotaTop);
