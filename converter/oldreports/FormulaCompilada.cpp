/*
 * Turns a formula's field reads and its simple percent formats into prepared objects, so that a
 * record loop repeats neither the lookup nor the parsing. Lliga and Compila do the one-time work;
 * Llegeix and Aplica then run per value and return false when the plain path has to do the job
 * instead. TFormatCompilat sends reals through TNumerosLocals, which writes the digits itself once
 * its grouping has matched QLocale's own texts on sample numbers, and through QLocale otherwise. A
 * true result with an empty text means that nothing is to be printed.
 */
#include "FormulaCompilada.h"

#include "AliasDef.h"
#include "Identificadors.h"
#include "Noutable.h"
#include "OldUtilities.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <utility>

namespace {

// Digits from parI, at most nine (a longer run is left to the plain formatter); -1 without any.
int LlegeixNombre(const QString& parFormat, qsizetype& parI, bool& parLlarg)
{
    // Starts at -1 so the caller can tell a missing number from a written 0.
    int n = -1;
    int digits = 0;
    while (parI < parFormat.size() && parFormat.at(parI).isDigit()) {
        n = (n < 0 ? 0 : n * 10) + parFormat.at(parI++).digitValue();
        // The flag is only ever raised, so one variable passed to two calls reports a long run in
        // either of them.
        parLlarg = parLlarg || ++digits > 9;
    }
    return n;
}

}  // namespace

QString TNumerosLocals::Fixe(double parValor, int parDecimals) const
{
    const QString c = QString::number(parValor, 'f', parDecimals);
    const bool negatiu = c.startsWith(u'-');
    const qsizetype punt = c.indexOf(u'.');
    const qsizetype inici = negatiu ? 1 : 0;
    const qsizetype enters = (punt < 0 ? c.size() : punt) - inici;
    // The separators go where the locale's grouping puts them, counted from the units.
    const qsizetype darrer = enters - fMenor;
    // fTop is the fewest digits allowed before the first separator: with 2, the number 1234 has
    // darrer 1 and stays whole. With fTop 1, fMenor 3 and fSuperior 2, 1234567 has primer 2 and
    // splits as 12, 34 and 567.
    const qsizetype primer = fAgrupa && darrer >= fTop ? darrer - ((darrer - fTop) / fSuperior) * fSuperior : -1;
    const qsizetype separadors = primer < 0 ? 0 : (darrer - primer) / fSuperior + 1;
    if (separadors == 0 && (!negatiu || fMenys == QLatin1String("-")) && (punt < 0 || fDecimal == QLatin1String(".")))
        return c;
    // The string below is created uninitialised, so this length must match exactly what the writes
    // after it produce.
    const qsizetype mida = (negatiu ? fMenys.size() : 0) + enters + separadors * fMilers.size()
                           + (punt < 0 ? 0 : fDecimal.size() + c.size() - punt - 1);
    QString r(mida, Qt::Uninitialized);
    QChar* desti = r.data();
    const QChar* origen = c.constData() + inici;
    const auto escriu = [&desti](QStringView parText) { desti = std::copy(parText.begin(), parText.end(), desti); };
    if (negatiu)
        escriu(fMenys);
    qsizetype escrits = 0;
    // primer is -1 when nothing is grouped; the test of separadors keeps the loop from starting
    // there.
    for (qsizetype p = primer; separadors > 0 && p <= darrer; p += fSuperior) {
        escriu(QStringView(origen + escrits, p - escrits));
        escriu(fMilers);
        escrits = p;
    }
    escriu(QStringView(origen + escrits, enters - escrits));
    if (punt >= 0) {
        escriu(fDecimal);
        escriu(QStringView(c).mid(punt + 1));
    }
    return r;
}

// Tries a candidate grouping on whole parts of 1 to 16 digits, each as a plain, a negative and a
// fractional number. One text that differs from the locale's rejects it, but its values stay in
// the fields, so the caller must look at the result.
bool TNumerosLocals::Agrupa(int parTop, int parMenor, int parSuperior, const QLocale& parLocale)
{
    fTop = parTop;
    fMenor = parMenor;
    fSuperior = parSuperior;
    static constexpr char kDigits[] = "9876543210987654";
    for (int n = 1; n <= 16; ++n) {
        const double enter = QByteArray(kDigits, n).toDouble();
        for (const auto& [valor, decimals] : {std::pair{enter, 0}, std::pair{-enter - 0.25, 2}, std::pair{enter + 0.5, 1}})
            if (Fixe(valor, decimals) != parLocale.toString(valor, 'f', decimals))
                return false;
    }
    return true;
}

TNumerosLocals TNumerosLocals::De(const QLocale& parLocale)
{
    struct TDerivat {
        QLocale Locale;
        QString Decimal, Milers, Menys;
        TNumerosLocals Numeros;
    };
    thread_local std::optional<TDerivat> darrer;
    const QString decimal = parLocale.decimalPoint();
    const QString milers = parLocale.groupSeparator();
    const QString menys = parLocale.negativeSign();
    // The signs are compared as well as the locale, so a change in one of them alone makes the
    // work start again.
    if (darrer && darrer->Locale == parLocale && darrer->Decimal == decimal && darrer->Milers == milers
        && darrer->Menys == menys)
        return darrer->Numeros;
    TNumerosLocals n;
    n.fDecimal = decimal;
    n.fMilers = milers;
    n.fMenys = menys;
    // Fixe copies the digits as QString::number writes them, so a locale with another zero digit
    // stays unusable.
    if (parLocale.zeroDigit() == QLatin1String("0") && !decimal.isEmpty()) {
        n.fAgrupa = false;
        // With fAgrupa false the three numbers have no effect: this asks whether the locale writes
        // no separators at all. Only if that fails are up to 27 groupings tried, and the first
        // match ends the three loops.
        n.fUsable = n.Agrupa(1, 3, 3, parLocale);
        n.fAgrupa = !n.fUsable && !milers.isEmpty();
        for (int top = 1; n.fAgrupa && !n.fUsable && top <= 3; ++top)
            for (int menor = 2; !n.fUsable && menor <= 4; ++menor)
                for (int superior = 2; !n.fUsable && superior <= 4; ++superior)
                    n.fUsable = n.Agrupa(top, menor, superior, parLocale);
        if (!n.fUsable)
            n.fAgrupa = false;
    }
    darrer = TDerivat{parLocale, decimal, milers, menys, n};
    return n;
}

bool TFormatCompilat::Compila(const QString& parFormat, bool parPicture)
{
    // Cleared first, so that after a refused format Aplica answers false even if an earlier one
    // had compiled.
    fValid = false;
    if (parPicture || parFormat.size() < 2 || parFormat.at(0) != u'%')
        return false;
    qsizetype i = 1;
    bool llarg = false;
    fEsquerra = parFormat.at(i) == u'-';
    if (fEsquerra)
        ++i;
    fAmplada = LlegeixNombre(parFormat, i, llarg);
    fAmbPunt = i < parFormat.size() && parFormat.at(i) == u'.';
    fPrecisio = -1;
    if (fAmbPunt) {
        ++i;
        // A point without digits means precision 0, as in "%8.f", while -1 stands for no point at
        // all.
        fPrecisio = qMax(0, LlegeixNombre(parFormat, i, llarg));
    }
    // Exactly one character, the letter, must be left: for "%10.2n" i is 5 of 6 here, whereas "%d
    // kg" fails.
    if (llarg || i + 1 != parFormat.size())
        return false;
    fLletra = parFormat.at(i).unicode();
    if (fLletra != u'd' && fLletra != u'f' && fLletra != u'n' && fLletra != u's')
        return false;
    // The default locale is taken now; a later change of it is not seen until Compila runs again.
    fLocale = QLocale();
    fMilers = fLocale.groupSeparator();
    fNumeros = TNumerosLocals::De(fLocale);
    fValid = true;
    return true;
}

int TFormatCompilat::PrecisioNumero() const
{
    // A format without decimals takes the report's default ones through n and f.
    if (!fAmbPunt && (fLletra == u'n' || fLletra == u'f'))
        return DecimalsPerDefecte();
    return fPrecisio;
}

// The width is a minimum: a longer text is kept whole, and a width of -1 adds no blanks.
void TFormatCompilat::Justifica(QStringView parText, QString& parSortida) const
{
    // One allocation: the blanks and the text written in place.
    const qsizetype farciment = fAmplada > parText.size() ? fAmplada - parText.size() : 0;
    parSortida = QString(parText.size() + farciment, Qt::Uninitialized);
    QChar* desti = parSortida.data();
    const auto blancs = [&] {
        std::fill_n(desti, farciment, QChar(u' '));
        desti += farciment;
    };
    if (!fEsquerra)
        blancs();
    std::copy_n(parText.data(), parText.size(), desti);
    desti += parText.size();
    if (fEsquerra)
        blancs();
}

// For -7 through "%6.3d" the buffer receives 7, two zeros and the sign, giving "-007", and two
// blanks fill the width.
bool TFormatCompilat::Conversio(qint64 parEnter, QString& parText) const
{
    if (fLletra != u'd')
        return false;
    // Sign, zeros up to the precision and the digits, written from the right.
    char digits[48];
    int n = 0;
    // The negation is done unsigned because the lowest qint64 has no positive counterpart.
    quint64 v = parEnter < 0 ? quint64(0) - quint64(parEnter) : quint64(parEnter);
    do {
        digits[sizeof digits - 1 - n++] = char('0' + v % 10);
        v /= 10;
    } while (v != 0);
    const int precisio = PrecisioNumero();
    // Keeps room in the 48 characters for the sign; a longer precision is left to the plain
    // formatter.
    if (precisio > int(sizeof digits) - 2)
        return false;
    while (n < precisio)
        digits[sizeof digits - 1 - n++] = '0';
    if (parEnter < 0)
        digits[sizeof digits - 1 - n++] = '-';
    const QLatin1StringView text(digits + sizeof digits - n, n);
    if (text.size() >= fAmplada) {
        parText = text;
        return true;
    }
    const qsizetype farciment = fAmplada - text.size();
    parText = QString(fAmplada, Qt::Uninitialized);
    QChar* desti = parText.data();
    if (!fEsquerra)
        desti = std::fill_n(desti, farciment, QChar(u' '));
    for (const char c : text)
        *desti++ = QLatin1Char(c);
    if (fEsquerra)
        std::fill_n(desti, farciment, QChar(u' '));
    return true;
}

void TFormatCompilat::Conversio(double parReal, int parPrecisio, QString& parText) const
{
    const int decimals = parPrecisio < 0 ? 2 : parPrecisio;
    // Infinities, NaN, more than 99 decimals and locales that failed the check go to QLocale
    // itself.
    QString text = fNumeros.Usable() && std::isfinite(parReal) && decimals <= 99 ? fNumeros.Fixe(parReal, decimals)
                                                                              : fLocale.toString(parReal, 'f', decimals);
    // The only difference between f and n is that f loses the thousands separators, before the
    // width is applied.
    if (fLletra == u'f')
        text.remove(fMilers);
    if (text.size() >= fAmplada)
        parText = std::move(text);
    else
        Justifica(text, parText);
}

bool TFormatCompilat::Aplica(const TValorAval& parValor, QString& parText) const
{
    parText.clear();
    if (!fValid)
        return false;
    try {
        return AplicaValid(parValor, parText);
    } catch (const std::exception&) {
        // A value the conversion cannot take prints nothing, as with the plain formatter.
        parText.clear();
        return true;
    }
}

bool TFormatCompilat::AplicaValid(const TValorAval& parValor, QString& parText) const
{
    const TTipusVariant tipus = parValor.Tipus();
    if (EsEnterOrdinari(tipus)) {
        // A whole number goes through d as such and through n and f as a real; s cannot take it.
        if (fLletra == u'd')
            return Conversio(qint64(parValor.ComEnter32()), parText);
        if (fLletra != u's')
            Conversio(parValor.ComReal(), PrecisioNumero(), parText);
        return true;
    }
    if (EsReal(tipus)) {
        const double v = parValor.ComReal();
        if (fLletra == u'n' || fLletra == u'f') {
            Conversio(v, PrecisioNumero(), parText);
            return true;
        }
        // d takes a real that is a whole number of 32 bits; s none.
        if (fLletra == u'd' && v == std::trunc(v) && std::fabs(v) <= 2147483647.0)
            return Conversio(qint64(qint32(v)), parText);
        // A real that the letter cannot take, such as 12.5 through d, counts as handled and prints
        // nothing.
        return true;
    }
    if (tipus == TTipusVariant::Text) {
        const QString& t = parValor.Texte();
        // An empty text stays empty, without even the blanks of the width.
        if (t.isEmpty() || fLletra != u's')
            return true;
        // For a text the precision is a maximum length: "%.3s" turns ABCDE into ABC.
        const QStringView text = fPrecisio >= 0 ? QStringView(t).left(fPrecisio) : QStringView(t);
        if (text.size() >= fAmplada)
            parText = text.size() == t.size() ? t : text.toString();
        else
            Justifica(text, parText);
        return true;
    }
    return false;
}

bool TLectorCampLligat::Lliga(TDataSetInforme* parTaula, const QString& parCamp)
{
    fTaulaInforme = dynamic_cast<NouTTableInforme*>(parTaula);
    fTaula = fTaulaInforme ? fTaulaInforme->Taula() : nullptr;
    fCamp = fTaula && fTaula->Active() ? fTaula->DonaCampMotor(parCamp) : nullptr;
    if (!fCamp)
        return false;
    fDades = fTaula->DadesMotor();
    const TM61Camp camp(fTaula, fCamp);
    fTipus = camp.DataType().toUpper().unicode();
    // A whole number of at most nine characters fits in 32 bits.
    fEnter = camp.Decimals() == 0 && camp.Size() <= 9;
    return true;
}

// The report's table is compared by address before fTaula is used, so a table object that was
// replaced is not touched through the old pointer.
bool TLectorCampLligat::Llegeix(TValorAval& parValor) const
{
    // A table closed or opened again since has other engine handles.
    if (!fCamp || fTaulaInforme->Taula() != fTaula || fTaula->DadesMotor() != fDades)
        return false;
    const TM61Camp camp(fTaula, fCamp);
    // A field that is no memo is empty when its bytes in the record are all blanks; a text
    // field's value is those bytes without their trailing spaces.
    const bool memo = fTipus == u'M' || fTipus == u'B' || fTipus == u'G';
    QByteArrayView bytes;
    if (!fTaula->Eof() && !memo)
        bytes = camp.BytesDelRegistre();
    // Past the last record there are no bytes to look at, so the end of the table is tested first
    // and gives the type's empty value.
    if (fTaula->Eof() || (memo ? camp.IsEmpty() : bytes.trimmed().isEmpty())) {
        parValor = ValorCampBuit(fTipus);
        return true;
    }
    if (fTipus == u'C') {
        // A text from the record's bytes already taken for the emptiness test.
        while (bytes.endsWith(' '))
            bytes.chop(1);
        parValor = TValorAval::Text(fTaula->Descodifica(bytes));
        return true;
    }
    parValor = ValorCampPle(camp, fTipus, fEnter);
    return true;
}
