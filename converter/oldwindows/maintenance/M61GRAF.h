#pragma once

// TM61GrafDef: the stored definition of a chart printout of the old report runtime: its page
// and copies settings (what the report options dialog edits when it is given a chart instead of
// a report), titles, fonts, colours and the expressions that feed the chart. Nothing here draws
// a chart.

#include "Informe.h"
#include "ReportComponent.h"

#include <QString>

class TM61GrafDef {
public:
    // The five fonts are the report engine's: Arial 14 bold for the title, Arial 12 for the
    // axis titles, the default font for the axis labels.
    TM61GrafDef();

    qint32 Papel = -1;          // -1: no paper forced
    qint32 AnchoPapel = 2970;   // tenths of a millimetre
    qint32 AltoPapel = 2100;
    qint32 MarIz = 397;         // twips (397 ≈ 7 mm)
    qint32 MarDe = 397;
    qint32 MarSu = -567;        // top and bottom margins are stored negative
    qint32 MarIn = -850;
    TOrientacion Orientacion = TOrientacion::toNoForzarNinguna;
    qint32 NumCopias = 1;
    bool ForzarCopias = false;
    bool Membrete = false;
    QString TituloTxt;
    TFontInforme TituloFont;
    quint8 TipGraf = 0;
    bool TresD = false;
    qint32 GradColor1 = 0x0000FF;  // $BBGGRR: red
    qint32 GradColor2 = 0xFFFFFF;
    bool GradActivo = false;
    bool EjeVML = false, EjeVMV = false;
    QString EjeVTitTxt;
    TFontInforme EjeVTitFon;
    bool EjeVEtiFmt = false;
    TFontInforme EjeVEtiFon;
    bool EjeHML = false, EjeHMV = false;
    QString EjeHTitTxt;
    TFontInforme EjeHTitFon;
    TFontInforme EjeHEtiFon;
    quint8 Ordre = 0;
    QString ExpOrd, ExpFilt, ExpGrup, ExpEtiq, ExpValor;
    QString MaxCol;
    bool ResPos = false;
};
