#pragma once

// Reference lists, a part of the unit M72.Defs.Funcions kept apart: the lists kept in
// spreadsheets of the installation folder (tax offices, activity codes, provinces,
// municipalities...), the activity kinds of the business-activity tax (IAE), the payroll
// master reports, and a few small routines that sit with them. Entries join their fields
// with the character of code 1. Every call reads its file again; none raises: a file that
// is missing or cannot be read gives the entries read before the failure (none when missing).

#include "M72.Defs.Funcions.Paisos.h"
#include "M72.Defs.Funcions.h"
#include "M72.Defs.Tipus.h"

#include <QString>
#include <QVariant>

// The spreadsheets of the installation folder that the lists read.
inline constexpr const char* cFitxerADH = "M72ADH.xls";
inline constexpr const char* cFitxerCNAE = "M72CNAE.xls";
inline constexpr const char* cFitxerProvincies = "M72PROV.xls";
inline constexpr const char* cFitxerCODRM = "M72CODRM.xls";
inline constexpr const char* cFitxerIAE = "M72IAE.xls";
inline constexpr const char* cFitxerMunicipis = "M72MUN.XLSX";
inline constexpr const char* cFitxerLMEAT = "LMEAT.xls";
inline constexpr const char* cFitxerMestresTRCR = "PYLRM.ZIP";

// A file of the installation folder ("C:\ZLINE72\"); empty when the name would leave it.
QString RutaFitxerInstallacio(const QString& parFitxer);

// "A<1>B" for every row of the first sheet whose column A is not blank, in sheet order.
tM72ArrayOfString LlegeixLlistaXLS(const QString& parFitxer);
// The first row whose trimmed column A equals the code (exactly, the code untrimmed): all its
// cells up to the sheet's last used column joined by the character of code 1; empty when none.
tM72ArrayOfString LlegeixFilaLlistaXLS(const QString& parFitxer, const QString& parCodi);

// Whether the installation holds the list parFitxer with at least one entry. The lists that no
// source here gives ship empty: an empty, missing or unreadable list cannot check a code, and the
// fields over it accept any code of the right form, saying which list is missing.
bool LlistaInstallacioDisponible(const QString& parFitxer);
// An IAE heading's form: one to six digits, with at most one point between two of them ("659.4").
bool EsFormaEpigrafIAE(const QString& parCodi);

tM72ArrayOfString DonaLlistaADH();
tM72ArrayOfString DonaLlistaCNAE();
tM72ArrayOfString DonaLlistaProvincies();
tM72ArrayOfString DonaLlistaCODRM();
// The name of a tax office code in the ADH list; empty for a blank or unknown code.
QString DonaTextADH(const QString& parCodi);

// The six activity kinds: kind, Spanish text and Catalan text.
tM72ArrayOfString DonaTipusActivitatIAE();
// The headings "code<1>name" of an activity kind; a kind that reads as 0 is kind 1.
tM72ArrayOfString DonaEpigrafsIAE(const QString& parTipusActivitat);
// "province and municipality code<1>name", title and header rows left out.
tM72ArrayOfString DonaLlistaMunicipis();
// "A<1>B<1>C" of the hotel product's list.
tM72ArrayOfString DonaLlistaLMEAT();
// The suffixes of the payroll master reports in the archive PYLRM.ZIP.
tM72ArrayOfString DonaLlistaMestresTRCR();

// "-", "+" or a blank: the sign the trimmed text starts with.
QString DonaSigneTexte(const QString& parText);
// The digits of the text, in order, as an integer (0 when none).
int TexteNomesDigitsAEnter(const QString& parText);

// The routines below read the initial data of a per-thread context: anything with
// ValorINI(field name) -> QVariant, as tM72DadesDeThread.

// The report language: parIdioma when the company works in several languages (I_IDIOMAS
// "S"), else "1". Given the main thread's context.
template <class tContext>
QString DonaNumIdiomaInforme(int parIdioma, tContext& parContextPrincipal)
{
    const bool variosIdiomes = parContextPrincipal.ValorINI(QStringLiteral("I_IDIOMAS")).toString() == QLatin1String("S");
    return variosIdiomes ? QString::number(parIdioma) : QStringLiteral("1");
}

// The first customer number of the hotel product (I_NCLI_INI; 1000 when it is 0).
template <class tContext>
int DonaNumClientInicial(tContext& parContext)
{
    const int inicial = TexteAEnter(parContext.ValorINI(QStringLiteral("I_NCLI_INI")).toString());
    return inicial == 0 ? 1000 : inicial;
}

// Whether a number denotes a customer (0, or above the first customer number) and not an agency.
template <class tContext>
bool EsNumeroClient(int parNumero, tContext& parContext)
{
    return parNumero == 0 || parNumero > DonaNumClientInicial(parContext);
}
