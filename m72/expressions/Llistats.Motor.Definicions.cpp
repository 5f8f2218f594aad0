/*
 * Sorts print destinations into groups, converts between centimetres and twips, steps through a
 * page range and maps field types to formula kinds. Nothing is remembered between calls: a page
 * range is walked by passing back the page last returned, until -1.
 */
#include "Llistats.Motor.Definicions.h"

#include "CodePages.h"
#include "M72.Defs.Funcions.h"

#include <cmath>

bool EsDestiPreview(tLLTipusDestiImpressio parDesti)
{
    return parDesti == tLLTDIPreview || parDesti == tLLTDIPreview1SolaFulla;
}

bool EsDestiFullCalcul(tLLTipusDestiImpressio parDesti)
{
    // Relies on the four spreadsheet destinations being contiguous in the enumeration; a value
    // inserted between them would join the group, while CSV, just after them, stays out.
    return parDesti >= tLLTDIExportXLS97 && parDesti <= tLLTDIExportXLSTitols;
}

bool EsDestiFullCalcul97(tLLTipusDestiImpressio parDesti)
{
    return parDesti == tLLTDIExportXLS97 || parDesti == tLLTDIExportXLS97Titols;
}

bool EsDestiAmbTitols(tLLTipusDestiImpressio parDesti)
{
    return parDesti == tLLTDIExportXLS97Titols || parDesti == tLLTDIExportXLSTitols;
}

bool EsDestiExportacioCamps(tLLTipusDestiImpressio parDesti)
{
    return EsDestiFullCalcul(parDesti) || parDesti == tLLTDIExportCSV || parDesti == tLLTDIExportTXT;
}

qint32 CmATwips(double parCm)
{
    // 1 cm is 566.93 twips, stored as 567, which TwipsACm turns back into 1.000125 cm, so a round
    // trip is not exact.
    return qint32(std::nearbyint(parCm * 1440.0 / 2.54));
}

double TwipsACm(qint32 parTwips)
{
    return parTwips * 2.54 / 1440.0;
}

int DonaSeguentPlanaDelRang(int parPlanaActual, const tM72Opcions& parOpcions)
{
    const int next = parPlanaActual + 1;
    if (!parOpcions.ExisteixOpcio(QStringLiteral("{ImprimirRangoPaginas}")))
        return next;
    const QString range = parOpcions.fBuscaValorOpcio(QStringLiteral("{ImprimirRangoPaginas}")).toString();
    const qsizetype dash = range.indexOf(u'-');
    if (dash < 0)
        return next;
    const int first = TexteAEnter(range.left(dash));
    const int last = TexteAEnter(range.mid(dash + 1, 100));
    // A zero end or a reversed range such as "9-3" lifts the limit instead of stopping the
    // printing.
    if (first == 0 || last == 0 || last < first)
        return next;
    // With "5-8", page 0 leads to 5, page 5 to 6 and page 8 to -1.
    if (next < first)
        return first;
    if (next > last)
        return -1;
    return next;
}

tLLTipoCampoFormula DonaTipoCampoFormulaDeTipusDada(tM72TipusDada parTipus)
{
    switch (parTipus) {
    case tNumeric:
    case tNumericPositiu:
    case tSubcompte:
        return tLLtcpNumerico;
    case tMoneda:
        return tLLtcpMonedaPrograma;
    case tMemorandum:
        return tLLtcpMemorandum;
    case tData:
        return tLLtcpFecha;
    case tHora:
        return tLLtcpHora;
    case tCaracter:
    case tDataHora:
    case tBoolea:
        // A date with time and a Boolean count as text, as does a value outside the enumeration.
        break;
    }
    return tLLtcpCaracter;
}

QByteArray CodificaTexteAnsi(const QString& parText)
{
    return CodificaCodePageSubstituint(parText, CodePage::Windows1252);
}

bool EsDestiDibuix(tLLTipusDestiImpressio parDesti)
{
    return parDesti == tLLTDIImpressora || EsDestiPreview(parDesti) || parDesti == tLLTDIExportPDF;
}
