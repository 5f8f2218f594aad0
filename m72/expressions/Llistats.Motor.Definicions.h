#pragma once

// Shared definitions of the report engine: the enumerations and records every report unit
// uses (their order is the stored value), centimetre and twip units, the next page inside
// a page range and the formula kind that suits a field type.

#include "M72.Defs.Errors.h"
#include "M72.Defs.Tipus.h"

#include <QString>

enum tLLEstatProcesImpressio { tLLepi_Pendent, tLLepi_Processant, tLLepi_Finalitzat };
enum tLLFuentoModoTexto { tLL5cpi, tLL6cpi, tLL10cpi, tLL12cpi, tLL15cpi, tLL17cpi, tLL20cpi };
enum tLLTipusRecortarTexto { tLLRtSi, tLLRtNo, tLLRtAjustarFuente };
enum tLLSalta {
    tLLS_Primer,
    tLLS_Seguent,
    tLLS_TornaUltimAcceditPerPintarPeuGrup,
    tLLS_TornaUltimAcceditContinua
};
enum tLLSaltaEF {
    tLLSEF_Primer,
    tLLSEF_Seguent,
    tLLSEF_TornaUltimAcceditPerPintarPeuGrup1,
    tLLSEF_TornaUltimAcceditPerPintarPeuGrup2,
    tLLSEF_TornaUltimAcceditContinua
};
enum tLLTipoCampoFormula {
    tLLtcpCaracter,
    tLLtcpNumerico,
    tLLtcpMonedaPrograma,
    tLLtcpFecha,
    tLLtcpHora,
    tLLtcpMemorandum
};
enum tLLTipoSumaFormula {
    tLLTipoSumaFormulaNO,
    tLLTipoSumaFormulaGENERAL,
    tLLTipoSumaFormulaPAGINA,
    tLLTipoSumaFormulaGRUPO
};
enum tLLEstiloLinea { tLLelSolido, tLLelTrazos, tLLelPuntos, tLLelTrazoPunto, tLLelTrazoPuntoPunto };
enum tLLOrientacionLinea { tLLolHorizontal, tLLolVertical, tLLolDiagonal, tLLolContraDiagonal };
enum tLLTipusDestiImpressio {
    tLLTDIImpressora,
    tLLTDIPreview,
    tLLTDIPreview1SolaFulla,
    tLLTDIExportPDF,
    tLLTDIExportXLS97,
    tLLTDIExportXLS97Titols,
    tLLTDIExportXLS,
    tLLTDIExportXLSTitols,
    tLLTDIExportCSV,
    tLLTDIExportTXT,
    tLLTDIExporSerialitzat,
    tLLTDIExportFacturae32,
    tLLTDIExportFacturae32sig
};
enum tLLEnumPapelMedida { tLLTP_NoForzado, tLLTP_DefUsuario, tLLTP_DINA4, tLLTP_DINA5 };
enum tLLEnumPapelOrientacion { tLLTO_NoForzado, tLLTO_Vertical, tLLTO_Apaisado };
enum tLLRotacion { tLLr0, tLLr90, tLLr180, tLLr270 };
enum tLLAlineacion { tLLaIzquierda, tLLaDerecha, tLLaCentrado, tLLaJustificado };

// The area of a page still available for printing, in centimetres.
struct tLLTamanyPlana {
    double LeftCm = 0;
    double TopCm = 0;
    double WidthCm = 0;
    double HeightCm = 0;
};

struct tLLMargenesCm {
    double IzquierdoCm = 0;
    double DerechoCm = 0;
    double SuperiorCm = 0;
    double InferiorCm = 0;
};

// An error of the report engine itself (not of a formula).
class ELLError : public EM72Error {
public:
    using EM72Error::EM72Error;
};

// Destination groups.
bool EsDestiPreview(tLLTipusDestiImpressio parDesti);
bool EsDestiFullCalcul(tLLTipusDestiImpressio parDesti);
bool EsDestiFullCalcul97(tLLTipusDestiImpressio parDesti);
bool EsDestiAmbTitols(tLLTipusDestiImpressio parDesti);
// Spreadsheets, CSV and TXT: only formula items write, field by field.
bool EsDestiExportacioCamps(tLLTipusDestiImpressio parDesti);
// Printer, preview and PDF: items draw on a canvas.
bool EsDestiDibuix(tLLTipusDestiImpressio parDesti);

// Centimetres to twips (1440 per inch), rounded to nearest with halves to even.
qint32 CmATwips(double parCm);
double TwipsACm(qint32 parTwips);

// The page after parPlanaActual inside the option "{ImprimirRangoPaginas}" ("a-b"); -1 past
// its end. Without a valid range, parPlanaActual + 1.
int DonaSeguentPlanaDelRang(int parPlanaActual, const tM72Opcions& parOpcions);

tLLTipoCampoFormula DonaTipoCampoFormulaDeTipusDada(tM72TipusDada parTipus);

// Text for the system's ANSI code page (Windows-1252); a character it lacks becomes "?".
QByteArray CodificaTexteAnsi(const QString& parText);
