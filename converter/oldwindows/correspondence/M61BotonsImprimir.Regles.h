#pragma once

// The rules of the old print button bar, widget-free (a split of M61BotonsImprimir; the bar
// is desktop/M61BotonsImprimir.h): the parameter slots a run is given, the bar's e-mail
// parameters, its currency and language cycles and its language glyphs.

#include "ListingParameters.h"

#include <QString>
#include <QStringList>

// What the bar's owner named of the listing's format (OnIdentificaFormatLLista): printer and
// bin numbers (1 or more forces them), and whether it was asked at all.
struct TM61FormatLlistat {
    bool Demanat = false;
    int Impressora = 0;
    int Safata = 0;
};

// The kMaxParametresLlistat slots of a run from the caller's strings (at most 86 are taken) and what the bar
// appends: OBLIGAIMPRESORA / OBLIGABANDEJA for a named printer and bin and PREVIEWSINCONFIG
// when the format was asked; OBLIGAIMPRESORA "0" when no slot holds it; NO_PAUTADO "0" when
// the ruled-paper button is hidden. The rest are free slots.
QStringList SlotsParametresBarra(const QStringList& parParametres, const TM61FormatLlistat& parFormat,
                                 bool parMostraBotoPautat);

// The bar's e-mail data, written after the caller's parameters for the operation-window runs.
struct TM61DadesEMailBarra {
    QString CodiEMail, EmpresaEMail, PersonaEMail, AdrecaEMail, FaxEMail, DomiciliEMail, LocalitatEMail, PaisEMail,
        AssumpteEMail;
    QString BusquedaEMail = QStringLiteral("0");
};
// The ten e-mail parameters (values trimmed) from the first free slot on; slots past the last
// are dropped.
void AfegeixParametresEMail(QStringList& parSlots, const TM61DadesEMailBarra& parDades);

// The currency after a click: 0 pesetas, 1 euros, 2 both (only with parAmbdos).
int SeguentMoneda(int parMoneda, bool parAmbdos);
// The report-language index after a click: wraps to 0 after the last of parIdiomes.
int SeguentIdiomaLlistat(int parIdioma, int parIdiomes);
// An index outside 0 to 5 becomes 0.
int IdiomaLlistatValid(int parIdioma);
// The language button's glyph: "BOTOESPANYOL", "BOTOCATALA", "BOTOANGLES" (index 2 with
// parAmbAngles) or "BOTOIDIOMABLANC".
QString GlyphIdiomaLlistat(int parIdioma, bool parAmbAngles);
// Whether the program's third report language is English (KORVA7, LEDGA7, module "KV").
bool ProgramaAmbAnglesLlistat(const QString& parPrograma, const QString& parCodiModul);
