/*
 * Implements a variant value with its conversions, arithmetic, logic and comparisons. An operator
 * sorts each operand into a class with classeDe, lets classeParella choose the class of the pair
 * and computes in that class through the Com... conversions. Null spreads through arithmetic,
 * while in comparisons it is an ordinary lowest value. Failed conversions, impossible pairs and
 * divisions by zero leave as EValorAval, which ComparaIgualPrefix, ComparaExacte and TextDeValor
 * turn into a plain result. Numbers in text are read and written with the default QLocale.
 */
#include "ValorAval.h"

#include "CodePages.h"
#include "OldUtilities.h"

#include <QDate>
#include <QLocale>

#include <cmath>
#include <limits>

namespace {

// The combination classes of the value type.
enum class TClasseValor { Buit, Nul, Int, Int64, Real, Moneda, Data, Text, Boolea };

TClasseValor classeDe(const TValorAval& v)
{
    switch (v.Tipus()) {
    case TTipusVariant::Empty: return TClasseValor::Buit;
    case TTipusVariant::Null: return TClasseValor::Nul;
    case TTipusVariant::Small:
    case TTipusVariant::Integer:
    case TTipusVariant::ShortInt:
    case TTipusVariant::Byte: return TClasseValor::Int;
    // Word joins the 64-bit class although it would fit in 32 bits, so a Word plus an Integer
    // gives an Int64.
    case TTipusVariant::Word:
    case TTipusVariant::LongWord:
    case TTipusVariant::Int64: return TClasseValor::Int64;
    case TTipusVariant::Single:
    case TTipusVariant::Double: return TClasseValor::Real;
    case TTipusVariant::Currency: return TClasseValor::Moneda;
    case TTipusVariant::Date: return TClasseValor::Data;
    case TTipusVariant::Boolean: return TClasseValor::Boolea;
    case TTipusVariant::WideText:
    case TTipusVariant::Text: return TClasseValor::Text;
    }
    return TClasseValor::Nul;
}

// The noreturn mark lets callers end a case or a non-void function with this call and no return
// after it.
[[noreturn]] void valorErrorConversio()
{
    throw EValorAval(EValorAval::TTipus::ConversioInvalida, QStringLiteral("Invalid variant type conversion"));
}

[[noreturn]] void valorErrorOperacio()
{
    throw EValorAval(EValorAval::TTipus::OperacioInvalida, QStringLiteral("Invalid variant operation"));
}

[[noreturn]] void valorErrorDivisio()
{
    throw EValorAval(EValorAval::TTipus::DivisioPerZero, QStringLiteral("Floating point division by zero"));
}

bool esUna(TClasseValor a, TClasseValor b, TClasseValor x) { return a == x || b == x; }

// The pair's class, symmetric.
TClasseValor classeParella(TClasseValor a, TClasseValor b)
{
    using C = TClasseValor;
    // The order of these tests is the precedence: Null wins over everything, then Date, then
    // Currency. A Date with a Currency is therefore handled as a Date, and a Text with a Currency
    // as a Currency.
    if (esUna(a, b, C::Nul))
        return C::Nul;
    if (esUna(a, b, C::Data))
        return C::Data;
    if (esUna(a, b, C::Moneda))
        return C::Moneda;
    // An Empty operand takes the class of the other one; two Empty operands stay Empty.
    if (a == C::Buit)
        return b;
    if (b == C::Buit)
        return a;
    if (a == b)
        return a;
    if (esUna(a, b, C::Real))
        return C::Real;
    const auto parella = [&](C x, C y) { return (a == x && b == y) || (a == y && b == x); };
    if (parella(C::Int, C::Int64) || parella(C::Boolea, C::Int64))
        return C::Int64;
    if (parella(C::Boolea, C::Int))
        return C::Int;
    // A text beside an integer is read as a number, so "2" plus 3 is 5 and not "23".
    if (parella(C::Text, C::Int) || parella(C::Text, C::Int64))
        return C::Real;
    if (parella(C::Text, C::Boolea))
        return C::Boolea;
    valorErrorOperacio();
}

double llegeixReal(const QString& parText)
{
    bool ok = false;
    const QString net = parText.trimmed();
    // Uses the decimal separator of the default locale. An empty text is not a number and raises
    // the conversion error.
    const double r = QLocale().toDouble(net, &ok);
    if (!ok)
        valorErrorConversio();
    return r;
}

// Delphi's FloatToStr: 15 significant digits, the system's decimal separator.
QString textDeReal(double parValor)
{
    QString t = QString::number(parValor, 'g', 15);
    const qsizetype e = t.indexOf(u'e');
    if (e >= 0) {
        QString exponent = t.mid(e + 1);
        const bool negatiu = exponent.startsWith(u'-');
        // Drops the exponent's sign, which QString::number writes even when positive, and then the
        // leading zeros: 1e+20 becomes 1E20 and 1e-07 becomes 1E-7.
        exponent.remove(0, 1);
        while (exponent.size() > 1 && exponent.startsWith(u'0'))
            exponent.remove(0, 1);
        t = t.left(e) + QStringLiteral("E") + (negatiu ? QStringLiteral("-") : QString()) + exponent;
    }
    return t.replace(u'.', QLocale().decimalPoint());
}

int comparaTexts(const QString& a, const QString& b)
{
    const auto byteOrder = [](const QString& t) {
        for (QChar c : t)
            if (c.unicode() > 0xFF)
                return false;
        return true;
    };
    // Texts wholly within the first 256 codes are ordered by those codes, case-sensitively, with
    // no encoding step.
    if (byteOrder(a) && byteOrder(b))
        return QString::compare(a, b, Qt::CaseSensitive) < 0 ? -1 : (a == b ? 0 : 1);
    // Otherwise the order is that of the Windows-1252 bytes, which differs from Unicode: the euro
    // sign is byte 0x80 there and sorts before é (0xE9), though its Unicode value is higher.
    const QByteArray x = CodificaCodePageSubstituint(a, CodePage::Windows1252);
    const QByteArray y = CodificaCodePageSubstituint(b, CodePage::Windows1252);
    return x < y ? -1 : (x == y ? 0 : 1);
}

template <typename T>
int signe(T a, T b)
{
    // A NaN is neither less nor equal, so it yields 1 on either side.
    return a < b ? -1 : (a == b ? 0 : 1);
}

// Ordering in the pair's class, with the lenient Null rule.
int comparaOrdre(TValorAval a, TValorAval b)
{
    // Works on the by-value parameters, so the caller's operands keep their type. A text that is
    // no date raises here when the other side is a Date.
    IgualaTipusVariants(a, b);
    const TClasseValor ca = classeDe(a), cb = classeDe(b);
    // Two Nulls are equal and a Null is below anything else. This must come before the switch,
    // which has no case for Null.
    if (ca == TClasseValor::Nul || cb == TClasseValor::Nul)
        return ca == cb ? 0 : (ca == TClasseValor::Nul ? -1 : 1);
    switch (classeParella(ca, cb)) {
    case TClasseValor::Buit: return 0;
    case TClasseValor::Int:
    case TClasseValor::Int64: return signe(a.ComEnter64(), b.ComEnter64());
    case TClasseValor::Moneda: return signe(a.ComReal(), b.ComReal());
    case TClasseValor::Data: return signe(a.ComData(), b.ComData());
    case TClasseValor::Boolea: return signe(int(a.ComBoolea()), int(b.ComBoolea()));
    case TClasseValor::Text: return comparaTexts(a.ComText(), b.ComText());
    // Also takes a text against an integer, so "10" is above 9 because both are compared as
    // numbers.
    default: return signe(a.ComReal(), b.ComReal());
    }
}

// Gives an amount in ten-thousandths: 1.5 becomes 15000. A Currency hands over its stored integer,
// which avoids a detour through double.
qint64 unitatsMoneda(const TValorAval& v)
{
    if (v.Tipus() == TTipusVariant::Currency)
        return v.EnterCru();
    return qint64(std::llround(v.ComReal() * 10000.0));
}

enum class TOperacio { Suma, Resta, Producte, Divisio };

TValorAval realOperat(double a, double b, TOperacio parOp)
{
    switch (parOp) {
    case TOperacio::Suma: return TValorAval::Real(a + b);
    case TOperacio::Resta: return TValorAval::Real(a - b);
    case TOperacio::Producte: return TValorAval::Real(a * b);
    case TOperacio::Divisio:
        // Tested beforehand so that a zero divisor, even under a zero dividend, raises an error
        // instead of giving an infinity or NaN.
        if (b == 0)
            valorErrorDivisio();
        return TValorAval::Real(a / b);
    }
    return {};
}

// Computes on integers and falls back to Real where the result does not fit. Division is real from
// the start, so 7 / 2 is 3.5.
TValorAval enterOperat(qint64 a, qint64 b, TOperacio parOp, bool par32)
{
    if (parOp == TOperacio::Divisio)
        return realOperat(double(a), double(b), parOp);
    qint64 r = 0;
    bool desborda = false;
    // The sum is made in 32 bits so that overflow is noticed at that width: 2147483647 + 1 becomes
    // the Real 2147483648, not an Int64.
    if (par32) {
        qint32 r32 = 0;
        const qint32 x = qint32(a), y = qint32(b);
        desborda = parOp == TOperacio::Suma ? __builtin_add_overflow(x, y, &r32)
                   : parOp == TOperacio::Resta ? __builtin_sub_overflow(x, y, &r32)
                                               : __builtin_mul_overflow(x, y, &r32);
        r = r32;
    } else {
        desborda = parOp == TOperacio::Suma ? __builtin_add_overflow(a, b, &r)
                   : parOp == TOperacio::Resta ? __builtin_sub_overflow(a, b, &r)
                                               : __builtin_mul_overflow(a, b, &r);
    }
    // Starts again from the operands, because r holds a wrapped value after an overflow.
    if (desborda)
        return realOperat(double(a), double(b), parOp);
    return par32 ? TValorAval::Enter(qint32(r)) : TValorAval::DeEnter(TTipusVariant::Int64, r);
}

TValorAval opera(const TValorAval& a, const TValorAval& b, TOperacio parOp)
{
    switch (classeParella(classeDe(a), classeDe(b))) {
    case TClasseValor::Nul: return TValorAval::Nul();
    case TClasseValor::Buit:
        // Two Empty operands count as 0 / 0 here; the other operations leave Empty.
        if (parOp == TOperacio::Divisio)
            valorErrorDivisio();
        return {};
    case TClasseValor::Int: return enterOperat(a.ComEnter64(), b.ComEnter64(), parOp, true);
    case TClasseValor::Int64: return enterOperat(a.ComEnter64(), b.ComEnter64(), parOp, false);
    case TClasseValor::Moneda: {
        const qint64 x = unitatsMoneda(a), y = unitatsMoneda(b);
        switch (parOp) {
        case TOperacio::Suma: return TValorAval::Moneda(x + y);
        case TOperacio::Resta: return TValorAval::Moneda(x - y);
        // Both factors carry the scale of 10000, so one is divided out: 1.5 × 2 is 15000 × 20000 /
        // 10000 = 30000, that is 3.
        case TOperacio::Producte: return TValorAval::Moneda(std::llround(double(x) * double(y) / 10000.0));
        case TOperacio::Divisio:
            if (y == 0)
                valorErrorDivisio();
            // The left operand decides the type: a Currency divided by anything stays Currency,
            // while a plain number divided by a Currency is Real. For 10 / 4, 100000 / 40000 ×
            // 10000 gives 25000, that is 2.5.
            if (a.Tipus() == TTipusVariant::Currency)
                return TValorAval::Moneda(std::llround(double(x) / double(y) * 10000.0));
            return TValorAval::Real(a.ComReal() / b.ComReal());
        }
        return {};
    }
    case TClasseValor::Data: {
        const bool duesDates = a.Tipus() == TTipusVariant::Date && b.Tipus() == TTipusVariant::Date;
        // Operands go through ComReal, so a text beside a date must hold a number of days here,
        // not a written date.
        const TValorAval r = realOperat(a.ComReal(), b.ComReal(), parOp);
        // A date moved by a number of days is still a date; the difference of two dates is a Real
        // count of days, and products and quotients are Real too.
        if (parOp == TOperacio::Suma || (parOp == TOperacio::Resta && !duesDates))
            return TValorAval::Data(r.RealCru());
        return r;
    }
    case TClasseValor::Text:
        // Two texts are joined by a sum, but the other operations read both as numbers: "3" times
        // "4" is 12. An Empty beside a text adds nothing in a sum and fails to convert in the
        // rest.
        if (parOp == TOperacio::Suma)
            return TValorAval::Text(a.ComText() + b.ComText());
        return realOperat(llegeixReal(a.ComText()), llegeixReal(b.ComText()), parOp);
    // Covers Real and also two Booleans, whose True counts as -1: True + True is -2.
    default: return realOperat(a.ComReal(), b.ComReal(), parOp);
    }
}

enum class TLogica { I, O };

TValorAval operaLogica(const TValorAval& a, const TValorAval& b, TLogica parOp)
{
    const bool i = parOp == TLogica::I;
    if (a.EsNul() || b.EsNul()) {
        // Three-valued: a known false decides AND, a known true decides OR.
        const TValorAval& altre = a.EsNul() ? b : a;
        // Here i is the value that leaves the result open: AND is settled by False and OR by True.
        // The deciding operand must be a Boolean, so the number 0 AND Null is still Null.
        if (!altre.EsNul() && classeDe(altre) == TClasseValor::Boolea && altre.ComBoolea() != i)
            return TValorAval::Boolea(!i);
        return TValorAval::Nul();
    }
    const TClasseValor c = classeParella(classeDe(a), classeDe(b));
    if (c == TClasseValor::Buit)
        return {};
    if (c == TClasseValor::Boolea)
        return TValorAval::Boolea(i ? (a.ComBoolea() && b.ComBoolea()) : (a.ComBoolea() || b.ComBoolea()));
    if (c == TClasseValor::Int64) {
        const qint64 x = a.ComEnter64(), y = b.ComEnter64();
        return TValorAval::DeEnter(TTipusVariant::Int64, i ? (x & y) : (x | y));
    }
    // The remaining classes work on the bits of 32-bit integers: 6 AND 3 is 2. Reals are rounded
    // first, and a value outside 32 bits raises the conversion error.
    const qint32 x = a.ComEnter32(), y = b.ComEnter32();
    return TValorAval::Enter(i ? (x & y) : (x | y));
}

}  // namespace

TValorAval TValorAval::Nul()
{
    TValorAval v;
    v.fTipus = TTipusVariant::Null;
    return v;
}

// Stores the value as given, without cutting it to the width of parTipus, so the caller passes one
// that fits, as OperaNo does with its casts.
TValorAval TValorAval::DeEnter(TTipusVariant parTipus, qint64 parValor)
{
    TValorAval v;
    v.fTipus = parTipus;
    v.fEnter = parValor;
    return v;
}

TValorAval TValorAval::DeReal(TTipusVariant parTipus, double parValor)
{
    TValorAval v;
    v.fTipus = parTipus;
    // Passing through float keeps only the precision a Single has: 0.1 is held as about
    // 0.10000000149.
    v.fReal = parTipus == TTipusVariant::Single ? double(float(parValor)) : parValor;
    return v;
}

// Takes ten-thousandths, not whole units: 15000 stands for 1.5.
TValorAval TValorAval::Moneda(qint64 parUnitats) { return DeEnter(TTipusVariant::Currency, parUnitats); }

// True is stored as 1, yet ComReal and ComEnter64 read it as -1.
TValorAval TValorAval::Boolea(bool parValor) { return DeEnter(TTipusVariant::Boolean, parValor ? 1 : 0); }

TValorAval TValorAval::Text(const QString& parText)
{
    TValorAval v;
    v.fTipus = TTipusVariant::Text;
    v.fText = parText;
    return v;
}

bool TValorAval::EsNumeric() const
{
    // Compares the numeric codes of TTipusVariant, so renumbering the enumerators changes the
    // answer.
    const quint16 c = quint16(fTipus);
    return (c >= 2 && c <= 6) || (c >= 16 && c <= 20);
}

double TValorAval::ComReal() const
{
    switch (classeDe(*this)) {
    case TClasseValor::Buit: return 0;
    case TClasseValor::Int:
    case TClasseValor::Int64: return double(fEnter);
    case TClasseValor::Moneda: return double(fEnter) / 10000.0;
    case TClasseValor::Real:
    case TClasseValor::Data: return fReal;
    case TClasseValor::Boolea: return fEnter ? -1.0 : 0.0;
    case TClasseValor::Text: return llegeixReal(fText);
    case TClasseValor::Nul: break;
    }
    valorErrorConversio();
}

qint64 TValorAval::ComEnter64() const
{
    switch (classeDe(*this)) {
    case TClasseValor::Int:
    case TClasseValor::Int64: return fEnter;
    case TClasseValor::Boolea: return fEnter ? -1 : 0;
    case TClasseValor::Buit: return 0;
    case TClasseValor::Nul: valorErrorConversio();
    default: {
        // Under the default rounding mode ties go to the even integer: 2.5 gives 2 and 3.5 gives
        // 4.
        const double r = std::nearbyint(ComReal());
        // The limit lies just below 2^63, beyond which the cast is undefined; the negated form
        // also stops a NaN.
        if (!(std::fabs(r) < 9.2e18))
            valorErrorConversio();
        return qint64(r);
    }
    }
}

qint32 TValorAval::ComEnter32() const
{
    const qint64 v = ComEnter64();
    if (v < std::numeric_limits<qint32>::min() || v > std::numeric_limits<qint32>::max())
        valorErrorConversio();
    return qint32(v);
}

bool TValorAval::ComBoolea() const
{
    switch (classeDe(*this)) {
    case TClasseValor::Boolea: return fEnter != 0;
    case TClasseValor::Buit: return false;
    case TClasseValor::Nul: valorErrorConversio();
    // The words True and False are tried first, in any case; other text must be a number, and
    // counts as true when it is not 0.
    case TClasseValor::Text:
        if (fText.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
            return true;
        if (fText.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
            return false;
        return llegeixReal(fText) != 0;
    default: return ComReal() != 0;
    }
}

double TValorAval::ComData() const
{
    if (classeDe(*this) == TClasseValor::Text) {
        // Turns the date parser's EM72Error into EValorAval, the type that ComparaIgualPrefix and
        // TextDeValor catch.
        try {
            return m61::TexteAData(fText);
        } catch (const EM72Error&) {
            valorErrorConversio();
        }
    }
    return ComReal();
}

QString TValorAval::ComText() const
{
    switch (classeDe(*this)) {
    case TClasseValor::Buit: return QString();
    case TClasseValor::Nul: valorErrorConversio();
    case TClasseValor::Text: return fText;
    case TClasseValor::Int:
    case TClasseValor::Int64: return QString::number(fEnter);
    case TClasseValor::Boolea: return fEnter ? QStringLiteral("True") : QStringLiteral("False");
    case TClasseValor::Data: {
        const QDate d = m61::DiesAData(fReal);
        // The fraction of the day is the time, shown only when not zero: .5 is 43200000 ms,
        // written 12:00:00. The absolute value keeps the time positive for negative day numbers.
        const double fraccio = std::fabs(fReal - std::trunc(fReal));
        QString t = avalDataDDMMAA(d);
        if (fraccio > 0)
            t += u' ' + QTime(0, 0).addMSecs(qint64(std::llround(fraccio * 86400000.0))).toString(QStringLiteral("H:mm:ss"));
        return t;
    }
    default: return textDeReal(ComReal());
    }
}

TValorAval OperaSuma(const TValorAval& a, const TValorAval& b) { return opera(a, b, TOperacio::Suma); }
TValorAval OperaResta(const TValorAval& a, const TValorAval& b) { return opera(a, b, TOperacio::Resta); }
TValorAval OperaProducte(const TValorAval& a, const TValorAval& b) { return opera(a, b, TOperacio::Producte); }
TValorAval OperaDivisio(const TValorAval& a, const TValorAval& b) { return opera(a, b, TOperacio::Divisio); }
TValorAval OperaI(const TValorAval& a, const TValorAval& b) { return operaLogica(a, b, TLogica::I); }
TValorAval OperaO(const TValorAval& a, const TValorAval& b) { return operaLogica(a, b, TLogica::O); }

TValorAval OperaCanviSigne(const TValorAval& a)
{
    switch (classeDe(a)) {
    case TClasseValor::Nul: return a;
    case TClasseValor::Buit: return TValorAval::Enter(0);
    case TClasseValor::Int:
        // The lowest 32-bit integer has no positive counterpart in that width, so its negation
        // becomes the Real 2147483648.
        if (a.EnterCru() == std::numeric_limits<qint32>::min())
            return TValorAval::Real(-double(a.EnterCru()));
        // A Byte cannot hold a negative value, hence the change to Integer.
        return TValorAval::DeEnter(a.Tipus() == TTipusVariant::Byte ? TTipusVariant::Integer : a.Tipus(), -a.EnterCru());
    case TClasseValor::Int64: return TValorAval::DeEnter(TTipusVariant::Int64, -a.EnterCru());
    case TClasseValor::Moneda: return TValorAval::Moneda(-a.EnterCru());
    case TClasseValor::Real: return TValorAval::DeReal(a.Tipus(), -a.RealCru());
    // True counts as -1, so its negation is 1.
    case TClasseValor::Boolea: return TValorAval::Enter(a.EnterCru() ? 1 : 0);
    default: return TValorAval::Real(-a.ComReal());
    }
}

// Negates logically for Booleans and bit by bit for numbers.
TValorAval OperaNo(const TValorAval& a)
{
    switch (a.Tipus()) {
    case TTipusVariant::Null: return a;
    // Empty counts as 0, whose inverted bits are -1.
    case TTipusVariant::Empty: return TValorAval::DeEnter(TTipusVariant::ShortInt, -1);
    case TTipusVariant::Boolean: return TValorAval::Boolea(!a.EnterCru());
    case TTipusVariant::Small: return TValorAval::DeEnter(a.Tipus(), qint16(~a.EnterCru()));
    case TTipusVariant::ShortInt: return TValorAval::DeEnter(a.Tipus(), qint8(~a.EnterCru()));
    // The inversion runs in 64 bits, and the cast brings it back to the type's width: a Byte 5
    // becomes -6 and then 250.
    case TTipusVariant::Byte: return TValorAval::DeEnter(a.Tipus(), quint8(~a.EnterCru()));
    case TTipusVariant::Word: return TValorAval::DeEnter(a.Tipus(), quint16(~a.EnterCru()));
    case TTipusVariant::LongWord: return TValorAval::DeEnter(a.Tipus(), quint32(~a.EnterCru()));
    case TTipusVariant::Int64: return TValorAval::DeEnter(a.Tipus(), ~a.EnterCru());
    case TTipusVariant::Integer: return TValorAval::Enter(~qint32(a.EnterCru()));
    case TTipusVariant::Text:
    case TTipusVariant::WideText: {
        bool ok = false;
        // A text holding a whole number is inverted as one, so "5" gives -6; other text is taken
        // as a truth value, so "True" gives False.
        const qint32 n = a.Texte().trimmed().toInt(&ok);
        if (ok)
            return TValorAval::Enter(~n);
        return TValorAval::Boolea(!a.ComBoolea());
    }
    default: return TValorAval::Enter(~a.ComEnter32());
    }
}

// Changes the operands in place, and only when exactly one is a Date and the other is not Null. A
// text is parsed as a date and a number is taken as its day count.
void IgualaTipusVariants(TValorAval& a, TValorAval& b)
{
    const bool da = a.Tipus() == TTipusVariant::Date, db = b.Tipus() == TTipusVariant::Date;
    if (da && !db && !b.EsNul())
        b = TValorAval::Data(b.ComData());
    else if (db && !da && !a.EsNul())
        a = TValorAval::Data(a.ComData());
}

// Not symmetric for texts: "Barcelona" matches "Bar", but "Bar" does not match "Barcelona". Values
// that cannot be compared are simply not equal.
bool ComparaIgualPrefix(const TValorAval& a, const TValorAval& b)
{
    if (a.EsText() && b.EsText()) {
        if (a.Texte().isEmpty() && b.Texte().isEmpty())
            return true;
        // An empty b needs its own test because every text starts with an empty one; it matches
        // only an empty a.
        return !b.Texte().isEmpty() && a.Texte().startsWith(b.Texte());
    }
    try {
        return comparaOrdre(a, b) == 0;
    } catch (const EValorAval&) {
        return false;
    }
}

// Requires whole texts to match, case included; other pairs share ComparaIgualPrefix and its false
// on a failed conversion.
bool ComparaExacte(const TValorAval& a, const TValorAval& b)
{
    if (a.EsText() && b.EsText())
        return a.Texte() == b.Texte();
    return ComparaIgualPrefix(a, b);
}

// These six let EValorAval through, so comparing "abc" with 5 raises. Equality of texts is on the
// whole text, and Null is below 0.
bool ComparaIgual(const TValorAval& a, const TValorAval& b) { return comparaOrdre(a, b) == 0; }
bool ComparaDiferent(const TValorAval& a, const TValorAval& b) { return comparaOrdre(a, b) != 0; }
bool ComparaMajor(const TValorAval& a, const TValorAval& b) { return comparaOrdre(a, b) > 0; }
bool ComparaMenor(const TValorAval& a, const TValorAval& b) { return comparaOrdre(a, b) < 0; }
bool ComparaMajorIgual(const TValorAval& a, const TValorAval& b) { return comparaOrdre(a, b) >= 0; }
bool ComparaMenorIgual(const TValorAval& a, const TValorAval& b) { return comparaOrdre(a, b) <= 0; }

// Blank means 0 for numbers and dates, False, a text of no characters, or Null. The text "0" is
// not blank.
bool EsValorBuit(const TValorAval& a)
{
    if (a.EsNumeric() || a.Tipus() == TTipusVariant::Date)
        return a.ComReal() == 0;
    if (a.Tipus() == TTipusVariant::Boolean)
        return a.EnterCru() == 0;
    if (a.EsText())
        return a.Texte().isEmpty();
    return a.EsNul();
}

QString TextDeValor(const TValorAval& a)
{
    // Leaves out the time that ComText would add to a date.
    if (a.Tipus() == TTipusVariant::Date)
        return avalDataDDMMAA(m61::DiesAData(a.RealCru()));
    try {
        return a.ComText();
    } catch (const EValorAval&) {
        // A Null ends here, as ComText raises for it, and is shown as an empty text.
        return QString();
    }
}

QString avalDataDDMMAA(const QDate& parData)
{
    // The year has two digits, so 1905 and 2005 are both written 05.
    return parData.isValid() ? parData.toString(QStringLiteral("dd/MM/yy")) : QString();
}

