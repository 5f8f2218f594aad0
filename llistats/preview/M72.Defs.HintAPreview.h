#pragma once

// Preview hints of report fields: which printed expressions may get one, the two hooks the
// program installs to read the record behind a field and to open it, the lookup under the
// mouse and the hint's HTML (shown by the program's hint window as a ready "+*" hint).

#include "Llistats.Preview.Cache.h"

#include <QColor>
#include <QStringList>

#include <functional>

class tM72HintAPreview {
public:
    // Upper-cases parExpressio and cuts a leading ignorable wrapper; false for expressions
    // with arithmetic, an IIF that remains, or PAGINA, CONDICIONES, FECHA, NIL.
    static bool EsExpressioHintAPreview(const QStringList& IIfsIgnorables, QString& parExpressio);
};

// What OnHintAPreviewBuscaDades fills.
struct tLLDadesHintAPreview {
    int TaulaObrir = 0;
    bool Links = true;
    QColor Color;
    int Icona = 0;
    QStringList NomsCamps;
    QString Titol;
    QStringList Valors;
    QStringList Captions;
    QString ClauObrir;
};
using tLLHookBuscaDades = std::function<bool(int parTaula, const QString& parClau, tLLDadesHintAPreview& parDades)>;
using tLLHookObreRegistre = std::function<void(int parTaula, const QString& parClau)>;
// Installed once at start-up by the tax program's shell; unset: no hints, no opening.
extern tLLHookBuscaDades OnHintAPreviewBuscaDades;
extern tLLHookObreRegistre OnHintAPreviewObreRegistre;

// The mouse point on the page image at the zoom, in page pixels at 100 %.
QPoint PuntHintPagina(const QPoint& parRelatiu, double parZoom);

// The first field holding the point (bounds included) whose record the hook reads: its index
// and data; -1 when none (also without hook; errors of the hook are swallowed).
int BuscaCampHint(const tLLCampsHint& parCamps, const QPoint& parPunt, tLLDadesHintAPreview& parDades);

// A title "Text\x0212" names icon 12: the title becomes "Text", the icon 12.
void SeparaIconaTitol(QString& parTitol, int& parIcona);

QString EscapaTextHint(const QString& parText);

// Text widths: captions in Tahoma 8 bold, values in Tahoma 8.
using tLLMesuraHint = std::function<int(const QString& parText, bool parNegreta)>;
QString HtmlHintAPreview(const tLLDadesHintAPreview& parDades, int parIcona, const tLLMesuraHint& parMesura);

// Whether a hint shown for field parCampAnterior at x parXAnterior is shown again.
bool CalReMostrarHint(int parCamp, int parX, int parCampAnterior, int parXAnterior);
