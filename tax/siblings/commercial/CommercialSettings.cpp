/*
 * Turns the stored settings of a commercial company into flags, kind codes, tax rates and sort
 * keys. Usable guards the reads, Valor fetches a setting as text, and Si, Primer and the
 * comparisons interpret that text. The kind codes depend on one another: the combined quantity is
 * looked at first and silences the two single ones. The sort key chains three steps, which split
 * the article code, look up size and colour, and join the parts again. Nothing is kept here
 * between calls.
 */
#include "CommercialSettings.h"

#include "DbConnection.h"
#include "M72.BD.h"
#include "M72.BD.SQL.h"
#include "M72.Controls.Idioma.h"
#include "M72.Defs.Funcions.Llistes.h"
#include "M72.Defs.Funcions.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace {

// The null test must stay first: the connection is reached through the pointer.
bool Usable(tM72DadesDeThread* parContext)
{
    return parContext && parContext->GetConnexioEmpresa().Connected();
}

// An unusable context and an empty setting both come back as empty text, so callers cannot tell
// them apart.
QString Valor(tM72DadesDeThread* parContext, const char* parClau)
{
    return Usable(parContext) ? parContext->ValorINI(QLatin1String(parClau)).toString() : QString();
}

bool Si(tM72DadesDeThread* parContext, const char* parClau)
{
    return EsValorS(Valor(parContext, parClau));
}

// The first character of the setting with a blank appended, as stored.
QChar Primer(tM72DadesDeThread* parContext, const QString& parClau)
{
    // The appended blank keeps at(0) within range for an empty setting, which then falls to the
    // default case of the switches. Case is not folded: "b" is not "B".
    return (Valor(parContext, parClau.toLatin1().constData()) + QLatin1Char(' ')).at(0);
}

// Builds the setting name from the side and the suffix: false with "CV12" gives "I_VEN_CV12".
QString Clau(bool parCompres, const char* parSufix)
{
    return (parCompres ? QStringLiteral("I_COM_") : QStringLiteral("I_VEN_")) + QLatin1String(parSufix);
}

}  // namespace

bool TeTallesiColors(tM72DadesDeThread* parContext) { return Si(parContext, "I_TALL_COL"); }
bool TeMultidivisa(tM72DadesDeThread* parContext) { return Si(parContext, "I_MULTIDIV"); }
bool TeSeccionsAddicionals(tM72DadesDeThread* parContext) { return Si(parContext, "I_SEC_ADI"); }
bool TeQuantitatsEnCaixes(tM72DadesDeThread* parContext) { return Si(parContext, "I_CAN_CAJ"); }
bool TeSectorCarni(tM72DadesDeThread* parContext) { return Si(parContext, "I_S_CARNIC"); }
bool TeSupIRPF(tM72DadesDeThread* parContext) { return Si(parContext, "I_SUP_IRPF"); }

bool TePreuVenda3PerMarge(tM72DadesDeThread* parContext)
{
    // The whole text is compared, so "m" counts but "MX" does not.
    return Valor(parContext, "I_DTO_PV3").toUpper() == QLatin1String("M");
}

int DonaTipusCV12(bool parCompres, tM72DadesDeThread* parContext)
{
    switch (Primer(parContext, Clau(parCompres, "CV12")).unicode()) {
    case '@': return 3;
    case 'I': return 4;
    case 'K': return 5;
    case 'L': return 2;
    case 'R': return 1;
    default: return 0;
    }
}

int DonaTipusCV1(bool parCompres, tM72DadesDeThread* parContext)
{
    // A combined quantity replaces the two single ones, so a nonzero kind there makes this one 0
    // whatever its own setting holds.
    if (DonaTipusCV12(parCompres, parContext) != 0)
        return 0;
    switch (Primer(parContext, Clau(parCompres, "CV1")).unicode()) {
    case 'A': return 3;
    // Kinds 5 and 6 exist for sales alone; the same letters on the purchase side give 0.
    case 'B': return parCompres ? 0 : 6;
    case 'C': return 4;
    case 'D': return 1;
    case 'F': return 2;
    case 'I': return 7;
    case 'K': return 8;
    case 'R': return parCompres ? 0 : 5;
    default: return 0;
    }
}

int DonaTipusCV2(bool parCompres, tM72DadesDeThread* parContext)
{
    if (DonaTipusCV12(parCompres, parContext) != 0)
        return 0;
    int codi = 0;
    // The letters are not numbered as in DonaTipusCV1: 'I' is 8 here and 7 there, 'K' is 9 here
    // and 8 there. The two results cannot be compared with each other.
    switch (Primer(parContext, Clau(parCompres, "CV2")).unicode()) {
    case 'A': codi = 3; break;
    case 'B': codi = parCompres ? 0 : 6; break;
    case 'D': codi = 1; break;
    case 'F': codi = 2; break;
    case 'I': codi = 8; break;
    case 'K': codi = 9; break;
    case 'R': codi = parCompres ? 0 : 5; break;
    case 'T': codi = 7; break;
    case 'V': codi = parCompres ? 0 : 4; break;
    default: codi = 0;
    }
    // The second variable repeating the first is no second variable (8 and 9 excepted).
    const QString segon = (Valor(parContext, Clau(parCompres, "CV2").toLatin1().constData()) + QLatin1Char(' ')).trimmed();
    const QString primer = Valor(parContext, Clau(parCompres, "CV1").toLatin1().constData());
    // Compares the full texts, not the kinds. With "B" in both sale settings the kind 6 found
    // above becomes 0, while "I" in both stays 8.
    if (codi != 8 && codi != 9 && segon == primer)
        return 0;
    return codi;
}

Money DonaPercentatgeIVAKV(int parIndex, tM72DadesDeThread* parContext)
{
    static const char* const claus[] = {"I_IVA1", "I_IVA2", "I_IVA3", "I_RE1", "I_RE2", "I_RE3"};
    // The range test guards the array access below. The rate is then read as a variant directly,
    // without passing through the text of Valor.
    if (parIndex < 0 || parIndex > 5 || !Usable(parContext))
        return Money();
    return Money::fromVariant(parContext->ValorINI(QLatin1String(claus[parIndex])));
}

Money DonaPercentatgeIVADeTipus(int parTipus, const tPercentatgesKV& parPercentatges)
{
    return parTipus >= 1 && parTipus <= 3 ? parPercentatges[std::size_t(parTipus - 1)] : Money();
}

Money DonaPercentatgeREDeTipus(int parTipus, const tPercentatgesKV& parPercentatges)
{
    // Surcharges follow the three VAT rates, so type 1 is at index 3 and type 3 at index 5. The
    // withholding rate at index 6 is out of reach of both type lookups.
    return parTipus >= 1 && parTipus <= 3 ? parPercentatges[std::size_t(parTipus + 2)] : Money();
}

void SeparaArticleTallaColor(const QString& parCodi, QString& parArticle, QString& parTalla, QString& parColor)
{
    parArticle.clear();
    parTalla.clear();
    parColor.clear();
    bool anteriorArticle = false;
    bool enTalla = false;
    for (int i = 0; i < parCodi.size(); ++i) {
        const QChar c = parCodi.at(i);
        // Characters go to the article until the first blank after it. In "ART M RED" that blank
        // starts the size, the next one switches to the colour, and trimming removes the
        // separators themselves.
        if (i == 0 || (anteriorArticle && c != QLatin1Char(' '))) {
            parArticle = (parArticle + c).trimmed();
            anteriorArticle = true;
            continue;
        }
        anteriorArticle = false;
        // A run of blanks counts as its last blank.
        while (i + 1 < parCodi.size() && parCodi.at(i) == QLatin1Char(' ') && parCodi.at(i + 1) == QLatin1Char(' '))
            ++i;
        const QChar d = parCodi.at(i);
        // A blank flips between size and colour; another character keeps the current part.
        enTalla = enTalla ? d != QLatin1Char(' ') : d == QLatin1Char(' ');
        if (enTalla)
            parTalla = (parTalla + d).trimmed();
        else
            parColor = (parColor + d).trimmed();
    }
}

QString DonaPosicioEnLlista(const QString& parText, const QStringList& parLlista)
{
    // The text is escaped and anchored so that it matches a whole entry literally: "M" does not
    // find "XM", and a dot in a size is just a dot.
    const int posicio = parLlista.indexOf(QRegularExpression(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(parText)), QRegularExpression::CaseInsensitiveOption));
    if (posicio < 0)
        return QLatin1Char('$') + parText;
    // The width is fixed at two digits, so position 1 gives " 01".
    return QLatin1Char(' ') + QStringLiteral("%1").arg(posicio, 2, 10, QLatin1Char('0')).left(2);
}

QString DonaPosicioTallaOColor(tM72DadesDeThread* parContext, const QString& parText, int parTipus)
{
    if (!Usable(parContext) || parText.isEmpty() || (parTipus != 0 && parTipus != 1))
        return QString();
    const QString llista = Valor(parContext, parTipus == 0 ? "I_OTALL" : "I_OCOL");
    if (llista.isEmpty())
        return QLatin1Char('$') + parText;
    return DonaPosicioEnLlista(parText, llista.split(QLatin1Char('|')));
}

QString DonaCodiOrdreTallaColor(tM72DadesDeThread* parContext, const QString& parCodi)
{
    QString article, talla, color;
    SeparaArticleTallaColor(parCodi, article, talla, color);
    if (!talla.isEmpty())
        talla = DonaPosicioTallaOColor(parContext, talla, 0);
    if (!color.isEmpty())
        color = DonaPosicioTallaOColor(parContext, color, 1);
    // No separator is added, as each position text brings its own leading blank or "$". With sizes
    // S|M|L and colours RED|BLUE, "SHIRT M BLUE" becomes "SHIRT 01 01". With an unusable context
    // both parts come back empty and the article stands alone.
    return article + talla + color;
}

QString ProgramaActualKV()
{
    return tM72Idioma::IdentitatPrograma().Programa;
}

bool DonaGestioRegistres(tM72DadesDeThread* parContext, bool& parValor)
{
    // Cleared first so that the caller's variable is defined on both paths. The return value tells
    // which program runs, the flag what its setting says.
    parValor = false;
    if (ProgramaActualKV() != QLatin1String("KORVA7"))
        return false;
    parValor = Si(parContext, "I_GEST_REG");
    return true;
}

bool TeGestioRegistres()
{
    bool valor = false;
    return DonaGestioRegistres(nullptr, valor);
}

bool KORVA7InstallatAmbProveidors()
{
    // The file test comes before the query, so a machine without the program never asks the
    // database for KVPRO.
    const QString executable = RutaFitxerInstallacio(QStringLiteral("KORVA7.EXE"));
    if (executable.isEmpty() || !QFileInfo::exists(executable))
        return false;
    tM72DadesDeThread* context = ThreadPrincipal();
    if (!context)
        return false;
    tM72ArrayOfVariant valors;
    DonaValorsSQLSimple(QStringLiteral("SELECT COUNT(*) FROM KVPRO"), &context->GetConnexioEmpresa(), valors);
    return !valors.isEmpty() && valors.first().toLongLong() > 0;
}
