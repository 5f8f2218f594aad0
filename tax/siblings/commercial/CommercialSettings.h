#pragma once

// Settings of a commercial company (KVINI) read through a database context's settings cache,
// turned into what the commercial field routines and the model 340 import need. Every routine
// that takes a context gives its neutral value (false, 0, empty) when the context is null or
// its company connection is not open.

#include "Money.h"

#include <QString>
#include <QStringList>

#include <array>

class tM72DadesDeThread;

bool TeTallesiColors(tM72DadesDeThread* parContext);
bool TeMultidivisa(tM72DadesDeThread* parContext);
bool TeSeccionsAddicionals(tM72DadesDeThread* parContext);
bool TeQuantitatsEnCaixes(tM72DadesDeThread* parContext);
bool TeSectorCarni(tM72DadesDeThread* parContext);
bool TeSupIRPF(tM72DadesDeThread* parContext);
// I_DTO_PV3 is "M" in any case.
bool TePreuVenda3PerMarge(tM72DadesDeThread* parContext);

// Kind codes of the first, second and combined variable quantity of purchase (parCompres) or
// sale lines; 0 for a character the product does not list.
int DonaTipusCV1(bool parCompres, tM72DadesDeThread* parContext);
int DonaTipusCV2(bool parCompres, tM72DadesDeThread* parContext);
int DonaTipusCV12(bool parCompres, tM72DadesDeThread* parContext);

// 0-2: I_IVA1-3; 3-5: I_RE1-3; any other index 0.
Money DonaPercentatgeIVAKV(int parIndex, tM72DadesDeThread* parContext);

// VAT rates of types 1-3, surcharge rates of types 1-3 and the withholding rate of an invoice.
using tPercentatgesKV = std::array<Money, 7>;
Money DonaPercentatgeIVADeTipus(int parTipus, const tPercentatgesKV& parPercentatges);
Money DonaPercentatgeREDeTipus(int parTipus, const tPercentatgesKV& parPercentatges);

// Article, size and colour of an article code that carries them, separated by blanks.
void SeparaArticleTallaColor(const QString& parCodi, QString& parArticle, QString& parTalla, QString& parColor);
// " nn" (position from 0, two digits) in the list, ignoring case; "$" and the text when absent.
QString DonaPosicioEnLlista(const QString& parText, const QStringList& parLlista);
// The position text of a size (kind 0, I_OTALL) or a colour (kind 1, I_OCOL).
QString DonaPosicioTallaOColor(tM72DadesDeThread* parContext, const QString& parText, int parTipus);
// The sort key of an article code with size and colour.
QString DonaCodiOrdreTallaColor(tM72DadesDeThread* parContext, const QString& parCodi);

// The running program is the commercial product; parValor is its I_GEST_REG flag.
bool DonaGestioRegistres(tM72DadesDeThread* parContext, bool& parValor);
bool TeGestioRegistres();
// The commercial product is installed here and the main context's company has suppliers.
// Raises the database error of the count.
bool KORVA7InstallatAmbProveidors();

// The running program's name ("TAXORA7" in this system).
QString ProgramaActualKV();
