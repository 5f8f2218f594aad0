#pragma once

// The widget-free half of the report column wizard (WizCol): the general fonts and the gap
// between columns, the font the wizard proposes from the leftmost column of the report, the
// format of a field's column, and the columns themselves: a formula in the column page with,
// when the report has page headers, its bold heading label and the line under it; the
// rightmost column removed again.

#include "FontsImpressora.h"
#include "ReportComponent.h"

#include <QString>
#include <functional>

class TInforme;

// The general font of a Fuente item (0 Normal, 1 Comprimida, 2 MicroComprimida, 3 Otra).
struct TFontWizard {
    QString Nom;
    int Mida = 9;
    TPasFont Pas = TPasFont::cpi10;
    qint32 Separacio = 144;  // twips between columns
};
TFontWizard FontGeneralWizard(int parItem, const TFontInforme& parPropia);

// The item the wizard opens with: from the formula with the smallest TLeft >= 0 in the column
// page (pitch 0 -> 2, 1 -> 1, 4 -> 0, other -> 3 with its font in parPropia); 0 without one.
int ItemFontInicialWizard(const TInforme& parInforme, TFontInforme& parPropia);

// A field chosen in the wizard's grid (its row's columns).
struct TCampWizard {
    QString Nom;
    QString Descripcio, Descripcio2, Hint, Hint2;
    int TipusCodi = 0;
    int Longitud = 0;
    int Decimals = 0;
};
// Format kind from a type code: 0 text, 2 number, 3 amount, 4 date, 5 time.
int TipusFormatWizard(int parTipusCodi);
// The heading texts of languages 1 and 2: hint, else description, else the field name.
QStringList CapcaleresWizard(const TCampWizard& parCamp);

// Widths measured on the window's canvas: the value width of a format string (twips) and the
// width of a heading (twips, bold).
struct TMesuresWizard {
    std::function<qint32(const QString& parFormat, const QString& parFont, int parMida)> AmpladaValor;
    std::function<qint32(const QString& parText, const QString& parFont, int parMida)> AmpladaCapcalera;
};
// The twips a width of parPixels pixels counts for.
qint32 PixelsCapcaleraATwips(int parPixels);

// Appends the column of parCamp; false (nothing made) when it does not fit the column page's width.
bool InsereixColumnaWizard(TInforme& parInforme, const TCampWizard& parCamp, const TFontWizard& parFont,
                           const TMesuresWizard& parMesures);
// The rightmost formula without Identificador of the column page, with its heading and line,
// freed; false when there is none.
bool EsborraDarreraColumnaWizard(TInforme& parInforme);
// The column page holds a formula lying in it (the delete button's state).
bool HiHaColumnaWizard(const TInforme& parInforme);
