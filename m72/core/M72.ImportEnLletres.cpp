/*
 * Spells an amount by cutting it into thousands of millions, millions, thousands, units and cents,
 * and joining numbered texts for each group. One helper class words the hundreds and the tens of a
 * group, while the joining function adds the group names, the currency and the cents. The finished
 * text is then laid out on two lines, of which the caller receives one per call. The spacing comes
 * partly from the code and partly from the texts themselves, so a changed text can alter both the
 * wording and the line break.
 */
#include "M72.ImportEnLletres.h"

#include "M72.Controls.Idioma.h"
#include "M72.Defs.Funcions.h"

namespace {

// Text numbers of the words.
constexpr int TMoneda = 301;
constexpr int TMonedaSingular = 303;
constexpr int TMilGrup = 30005;
constexpr int TMilMilions = 30006;
constexpr int TUnMilio = 30007;
constexpr int TMilions = 30008;
constexpr int TCentimSingular = 30009;
constexpr int TCentims = 30010;
// Index 1 is never requested, because one has its own text TUn, and index 0 is the cents word
// above.
constexpr int TUnitats = 30010;  // + 2..9
constexpr int TOnzeADinou = 30020;  // + 1..9
constexpr int TDesenes = 30030;  // + 3..9
constexpr int TDeu = 30031;
constexpr int TCent = 30040;
constexpr int TCentSeguit = 30041;
constexpr int TVint = 30046;
constexpr int TVintiPrefix = 30047;
constexpr int TDesenaiUnitat = 30048;
constexpr int TCinccents = 30050;
constexpr int TSetcents = 30051;
constexpr int TNoucents = 30052;
constexpr int TCentsSufix = 30053;
constexpr int TMil = 30054;
constexpr int TDespresCentenes = 30055;
constexpr int TDosMilions = 30056;
constexpr int TUn = 30057;
constexpr int TDeMoneda = 30058;
constexpr int TAmbCentims = 30059;

constexpr qint64 kUnitatsPerCentim = Money::UnitsPerWhole / 100;
// The thousands of millions are worded from a single digit, 2 to 9, so ten thousand million would
// index past the unit texts.
constexpr qint64 kMaximEnter = 9'999'999'999;

enum class tGrup { Milions, Milers, Unitats, Centims };

struct tXifres {
    int Centenes = 0;
    int Desenes = 0;
    int Unitats = 0;
    bool EsZero() const { return Centenes == 0 && Desenes == 0 && Unitats == 0; }
    // Compares the group as a whole number: 0, 0, 2 matches 2, but 1, 0, 2 is 102 and does not.
    bool Es(int parValor) const { return Centenes * 100 + Desenes * 10 + Unitats == parValor; }
};

class tConstructor {
public:
    explicit tConstructor(tM72Idioma& parIdioma) : fIdioma(parIdioma) {}

    QString Text(int parNumero) { return fIdioma.LlegeixText(parNumero); }

    QString Unitat(int parUnitat) { return parUnitat == 1 ? Text(TUn) : Text(TUnitats + parUnitat); }

    // Words the hundreds digit and depends on whether tens or units follow. 100 uses TCent and 150
    // uses TCentSeguit; 250 joins text 30012, TCentsSufix and then TDespresCentenes.
    QString PasCentenes(const tXifres& parGrup)
    {
        const bool ambResta = parGrup.Desenes != 0 || parGrup.Unitats != 0;
        QString resultat;
        switch (parGrup.Centenes) {
        case 0:
            return resultat;
        // Returns at once, so TDespresCentenes is not added after one hundred: TCentSeguit is
        // already the form used before a remainder.
        case 1:
            return Text(ambResta ? TCentSeguit : TCent);
        case 5:
            resultat = Text(TCinccents);
            break;
        case 7:
            resultat = Text(TSetcents);
            break;
        case 9:
            resultat = Text(TNoucents);
            break;
        default:
            resultat = Text(TUnitats + parGrup.Centenes) + Text(TCentsSufix);
            break;
        }
        if (ambResta)
            resultat += Text(TDespresCentenes);
        return resultat;
    }

    // parAmbPrefix: the amount has thousands of millions, so "one" and "two" million are not
    // said by the millions word alone.
    QString PasDesenes(const tXifres& parGrup, tGrup parTipus, bool parAmbPrefix)
    {
        const int u = parGrup.Unitats;
        switch (parGrup.Desenes) {
        case 0: {
            if (u == 0)
                return QString();
            const bool milionsSols = parTipus == tGrup::Milions && !parAmbPrefix;
            // One thousand and one million are named by the group word alone, so the digit is left
            // out here. The hundreds must be zero: 101 thousand still needs its "one".
            if (parGrup.Centenes == 0 && u == 1 && (milionsSols || parTipus == tGrup::Milers))
                return QString();
            // Two million alone has its own text, TDosMilions, so "two" would otherwise be said
            // twice.
            if (parGrup.Centenes == 0 && u == 2 && milionsSols)
                return QString();
            return Unitat(u) + u' ';
        }
        case 1:
            return Text(u == 0 ? TDeu : TOnzeADinou + u) + u' ';
        case 2:
            if (u == 0)
                return Text(TVint);
            return Text(TVintiPrefix) + Unitat(u) + u' ';
        default: {
            QString resultat = Text(TDesenes + parGrup.Desenes);
            if (u != 0)
                resultat += Text(TDesenaiUnitat) + Unitat(u);
            return resultat + u' ';
        }
        }
    }

private:
    tM72Idioma& fIdioma;
};

// The hundreds, tens and units of a number below a thousand.
tXifres xifresDe(qint64 parTresXifres)
{
    // For 234 this gives 2, 3 and 4. The argument must be 0 to 999, or the hundreds would exceed
    // one digit.
    return {int(parTresXifres / 100), int(parTresXifres / 10 % 10), int(parTresXifres % 10)};
}

// Groups are appended from the largest down. For 1234.56 the thousands give only TMil, the units
// word 234, then come the currency, TAmbCentims, the words of 56 and TCentims.
QString textEnLletres(tM72Idioma& parIdioma, qint64 parEnter, int parCentims)
{
    tConstructor c(parIdioma);

    QString text;
    const int milersMilions = int(parEnter / 1'000'000'000);
    if (milersMilions == 1)
        text = c.Text(TMilMilions);
    else if (milersMilions > 1)
        text = c.Text(TUnitats + milersMilions) + u' ' + c.Text(TMilMilions);
    // Must be taken before the millions are appended, since it records only whether a
    // thousands-of-millions part exists.
    const bool ambPrefix = !text.isEmpty();

    const tXifres milions = xifresDe(parEnter / 1'000'000 % 1000);
    text += c.PasCentenes(milions);
    text += c.PasDesenes(milions, tGrup::Milions, ambPrefix);
    // With a prefix the millions word is needed even if the millions group is zero: 2,000,000,000
    // is worded as two, TMilMilions, TMilions.
    if (ambPrefix)
        text += c.Text(TMilions);
    else if (milions.Es(1))
        text += c.Text(TUnMilio);
    else if (milions.Es(2))
        text += c.Text(TDosMilions);
    else if (!milions.EsZero())
        text += c.Text(TMilions);

    const tXifres milers = xifresDe(parEnter / 1000 % 1000);
    text += c.PasCentenes(milers);
    text += c.PasDesenes(milers, tGrup::Milers, ambPrefix);
    // A zero group adds nothing, so 1,000,005 goes from the millions straight to the units.
    if (!milers.EsZero())
        text += c.Text(milers.Es(1) ? TMil : TMilGrup);

    const tXifres unitats = xifresDe(parEnter % 1000);
    text += c.PasCentenes(unitats);
    text += c.PasDesenes(unitats, tGrup::Unitats, ambPrefix);

    // Whole millions take "of" before the currency ("UN MILLON DE EUROS").
    if (parEnter >= 1'000'000 && parEnter % 1'000'000 == 0)
        text += c.Text(TDeMoneda);
    // With no whole units the currency is left out and the cents stand alone, as in 0.50.
    if (parEnter > 1)
        text += c.Text(TMoneda);
    else if (parEnter == 1)
        text += c.Text(TMonedaSingular);

    if (parCentims > 0) {
        if (parEnter > 0)
            text += c.Text(TAmbCentims);
        // Cents are below 100, so there are no hundreds to word. The cents group type keeps the
        // "one" that thousands and millions drop.
        text += c.PasDesenes(xifresDe(parCentims), tGrup::Centims, ambPrefix);
        text += c.Text(parCentims == 1 ? TCentimSingular : TCentims);
    }
    return text;
}

QString ambFarcit(const QString& parText, int parAmplada)
{
    return parText + RepeteixTexte(QStringLiteral("="), parAmplada - int(parText.size()));
}

}  // namespace

QString ImportEnLletres(int parLinia, int parAmplada, tM72Idioma& parIdioma, const Money& parImport)
{
    const Money import = ArrodoneixCentims(parImport);
    // Tested after rounding, so the sign that counts is that of the amount in cents.
    if (import < Money())
        throw EMoneyError(QStringLiteral("No se puede escribir en letras un importe negativo"));
    // The amount is already rounded, so this division loses nothing: 123.45 is 1234500 units,
    // 12345 cents, and splits into 123 and 45.
    const qint64 centimsTotals = import.units() / kUnitatsPerCentim;
    const qint64 enter = centimsTotals / 100;
    if (enter > kMaximEnter)
        throw EMoneyError(QStringLiteral("Importe demasiado grande para escribirlo en letras"));
    // The width precedes the line number here, the reverse of this function's own parameters; both
    // are int, so a swap would still compile.
    return LiniaImportEnLletres(textEnLletres(parIdioma, enter, int(centimsTotals % 100)), parAmplada, parLinia);
}

QString LiniaImportEnLletres(const QString& parText, int parAmplada, int parLinia)
{
    QString linia1;
    QString linia2;
    if (parText.size() <= parAmplada - 5) {
        linia1 = ambFarcit(parText, parAmplada);
        linia2 = ambFarcit(QString(), parAmplada);
    } else {
        // Up to and including the last blank within the width; none leaves line 1 empty.
        const qsizetype limit = qMin(qsizetype(parAmplada), parText.size()) - 1;
        const qsizetype tall = limit >= 0 ? parText.lastIndexOf(u' ', limit) + 1 : 0;
        linia1 = parText.left(tall);
        linia2 = ambFarcit(parText.mid(tall), parAmplada);
    }
    return parLinia == 1 ? linia1 : linia2;
}
