#pragma once

// The old framework's small text, number, date and file-name routines. They keep the names of
// their current counterparts, in their own namespace, so both generations live side by side.
// Amounts are raw fixed-point values (the amount times 10,000); dates are the platform's
// date-time (days since 30 December 1899, the time of day as the fraction; 0 is no date).

#include "M72.Defs.Errors.h"

#include <QByteArray>
#include <QDate>
#include <QString>

namespace m61 {

using TDateTime = double;

// Text.
QString CaractersDreta(const QString& parText, quint16 parN);
QString CaractersEsquerra(const QString& parText, quint16 parN);
QString OmpleEsquerra(const QString& parText, int parN, const QString& parFarcit = QStringLiteral(" "));
QString OmpleDreta(const QString& parText, int parN, const QString& parFarcit = QStringLiteral(" "));
// Without the characters of codes 0 to 32 at both ends.
QString TreuEspais(const QString& parText);
QString RepeteixTexte(const QString& parText, int parN);
// Every accented letter folded to its plain capital, then the whole text upper-cased.
QString TreuAccents(const QString& parText);
// Every occurrence of old replaced by new, never looking again inside an inserted new part.
QString SubstitueixTexte(const QString& parText, const QString& parVell, const QString& parNou);
QString UneixAmbApostrof(bool parElisio, const QString& parPrefix, const QString& parParaula);
QString TradueixConnectorsCondicio(const QString& parCondicio);
QString SeparaSigneNumero(const QString& parNumero, int parN);
bool ComencaAmbDigit(const QString& parText);
QString NormalitzaCodiEmpresa(const QString& parText);
bool EsIncrementPercentual(const QString& parText);
QString NomFitxerDeTitol(const QString& parTitol);
// A bare file name: no folder part, drive, control character, "." nor "..".
bool EsNomFitxerPla(const QString& parNom);
QString CodificaNomFitxer(const QString& parText);
QString DescodificaNomFitxer(const QString& parText);

// Numbers and amounts.
qint32 TexteAEnter(const QString& parText);
double TexteAReal(const QString& parText);
qint64 TexteAMonedaSimple(const QString& parText);
QString MonedaATexte(qint64 parImport);
qint64 ArrodoneixMoneda(quint16 parDecimals, qint64 parImport);
QString SeparadorDecimal();
QString SeparadorMilers();
qint64 PessetesAEuros(qint64 parPessetes);
qint64 EurosAPessetes(qint64 parEuros);

// Dates and times.
inline int DonaAnyPivot() { return 80; }
TDateTime DataADies(const QDate& parData);
QDate DiesAData(TDateTime parDies);
// Raises EConvertError for a text that is not a date after completion.
TDateTime TexteAData(const QString& parText);
TDateTime TexteADataSegur(const QString& parText);
TDateTime TexteADataDef(const QString& parText, TDateTime parDefecte);
QString DataATexteDDMMAAAA(TDateTime parData);
QString DataATexteAAAAMMDD(TDateTime parData);
// Raises EConvertError when the parts do not form a valid date.
TDateTime TexteAAAAMMDDAData(const QString& parText);
int DiaDeData(TDateTime parData);
int MesDeData(TDateTime parData);
int AnyDeData(TDateTime parData);
QString HoraMinutsATexte(TDateTime parData);
// Raises EConvertError when the parts are not numbers or not a valid time.
TDateTime TexteAHora(const QString& parText);

// Other.
// The root name and VERSION of a settings document, read without DTDs or external entities.
// Raises EM72Error for a document without a root element.
void LlegeixArrelIVersioXML(const QByteArray& parDocument, QString& parArrel, QString& parVersio);
QString DonaCarpetaTemporalWindows();
// The program's self-inverse substitution of stored passwords.
QString DesxifraClauServidor(const QString& parText);
inline QString DesxifraClau(const QString& parText) { return m61::DesxifraClauServidor(parText); }
[[noreturn]] void TerminaProgramaImmediat();

}  // namespace m61
