/*
 * Holds rows in memory as packed byte records and lets callers walk, filter, edit and fill them
 * through typed fields. ObreCursorMemoria fixes the layout, and from then on a field converts
 * between its own kind and the kind asked for, with SetFieldData as the usual way into the
 * record's bytes. Several datasets may share one store of rows and memo texts, each with its own
 * cursor and filter. The store's version and each layout's number tell remembered answers when
 * they are stale. Const reads also write plain caches, so one dataset must not be used by two
 * threads at once.
 */
#include "PY.DataSet.h"

#include "DbConnection.h"
#include "DbRowView.h"
#include "M72.Defs.Funcions.h"

#include <QVarLengthArray>

#include <algorithm>
#include <bit>
#include <cstring>
#include <optional>

namespace {

// The null mark is one byte kept right after the data of a field that admits null. Zero means that
// a value is there; TextDelRegistre takes any other byte as null.
constexpr std::byte cNul{255};
constexpr qint64 cMilisegonsDia = 86400000;

QString TexteNoEditant()
{
    return QStringLiteral("El conjunto de datos no está en modo de edición o inserción");
}

QString TexteRegistreIncorrecte(int parPosicio)
{
    return QStringLiteral("Nº registro incorrecto : ") + QString::number(parPosicio);
}

// Bytes of the value alone, without the null mark. A String keeps room for a closing zero, so Size
// 10 takes (10 + 1) * 2 = 22 bytes. Memo and Blob take none, because their text is kept in the
// store's separate list and not in the record.
int MidaDades(const tPYDefCamp& parDef)
{
    switch (parDef.Tipus) {
    case tPYTipusCamp::SmallInt: return 2;
    case tPYTipusCamp::Integer: return 4;
    case tPYTipusCamp::Boolean: return 1;
    case tPYTipusCamp::LargeInt:
    case tPYTipusCamp::Float:
    case tPYTipusCamp::Currency:
    case tPYTipusCamp::DateTime:
    case tPYTipusCamp::Time: return 8;
    case tPYTipusCamp::String: return (parDef.Size + 1) * int(sizeof(char16_t));
    case tPYTipusCamp::Memo:
    case tPYTipusCamp::Blob: return 0;
    }
    return 0;
}

// Fields are packed one after another with no padding, so a value may stand at an odd address.
// Copying its bytes works at any address, where reading through a cast pointer would need an
// aligned one.
template <typename T>
T Llegeix(const std::byte* parDades)
{
    T valor;
    std::memcpy(&valor, parDades, sizeof(T));
    return valor;
}

template <typename T>
void Escriu(std::byte* parDades, T parValor)
{
    std::memcpy(parDades, &parValor, sizeof(T));
}

// One count of milliseconds from Julian day 0 holds both day and time. 1 January 2024 is day
// 2460311, stored as 2460311 * 86400000 = 212570870400000; one o'clock that day adds 3600000. An
// exact multiple of a day is therefore midnight, which AsDate relies on.
qint64 MilisegonsDe(const QDateTime& parValor)
{
    return parValor.date().toJulianDay() * cMilisegonsDia + parValor.time().msecsSinceStartOfDay();
}

QDateTime DataHoraDe(qint64 parMilisegons)
{
    // Zero bytes (a new record's required date) are no date.
    if (parMilisegons == 0)
        return QDateTime();
    // The division gives the day and what remains is the time of day. The remainder stays below
    // 86400000, so it fits the int that QTime takes.
    const qint64 dia = parMilisegons / cMilisegonsDia;
    return QDateTime(QDate::fromJulianDay(dia), QTime::fromMSecsSinceStartOfDay(int(parMilisegons - dia * cMilisegonsDia)));
}

// Picks the smallest integer that holds every number of that many digits: 4 digits reach 9999,
// within 16 bits, and 9 digits reach 999999999, within 32. Ten digits could pass the 32-bit limit,
// so they go to LargeInt, as does a size of zero or less.
tPYTipusCamp TipusEnter(int parDigits)
{
    if (parDigits > 0 && parDigits <= 4)
        return tPYTipusCamp::SmallInt;
    if (parDigits > 0 && parDigits <= 9)
        return tPYTipusCamp::Integer;
    return tPYTipusCamp::LargeInt;
}

// Turns a query's column into a field definition. A Decimal without decimals becomes an integer by
// its digits, so 9 digits and scale 0 give Integer, while 9 digits and scale 2 give Currency. Only
// texts take a Size, 255 when the column tells none. Required is left for MarcaObligatoris to
// settle.
tPYDefCamp DefinicioDeColumna(const QString& parNom, const DbColumnType& parTipus)
{
    tPYDefCamp def;
    def.Nom = parNom;
    switch (parTipus.Kind) {
    case DbColumnKind::Integer: def.Tipus = TipusEnter(parTipus.Size); break;
    case DbColumnKind::Decimal:
        def.Tipus = parTipus.Scale == 0 ? TipusEnter(parTipus.Size) : tPYTipusCamp::Currency;
        break;
    case DbColumnKind::Money: def.Tipus = tPYTipusCamp::Currency; break;
    case DbColumnKind::Float: def.Tipus = tPYTipusCamp::Float; break;
    case DbColumnKind::Date:
    case DbColumnKind::Timestamp: def.Tipus = tPYTipusCamp::DateTime; break;
    case DbColumnKind::Time: def.Tipus = tPYTipusCamp::Time; break;
    case DbColumnKind::Memo: def.Tipus = tPYTipusCamp::Memo; break;
    case DbColumnKind::Blob: def.Tipus = tPYTipusCamp::Blob; break;
    case DbColumnKind::Boolean: def.Tipus = tPYTipusCamp::Boolean; break;
    case DbColumnKind::Text:
    case DbColumnKind::Unknown:
        def.Tipus = tPYTipusCamp::String;
        def.Size = parTipus.Size > 0 ? parTipus.Size : 255;
        break;
    }
    return def;
}

// A quoted filter value loses its quotes; doubled quotes inside stand for one.
QString ValorSenseCometes(const QString& parValor)
{
    if (parValor.size() >= 2 && parValor.startsWith(u'\'') && parValor.endsWith(u'\''))
        return parValor.mid(1, parValor.size() - 2).replace(QStringLiteral("''"), QStringLiteral("'"));
    return parValor;
}

// Whatever is none of the first five operators counts as greater-than. ParsejaTextFiltre passes
// only its six known operators, so ">" is the one that gets that far.
tPYOperadorFiltre OperadorDeText(const QString& parOperador)
{
    if (parOperador == u"=")
        return tPYOperadorFiltre::Igual;
    if (parOperador == u"<>")
        return tPYOperadorFiltre::Diferent;
    if (parOperador == u"<=")
        return tPYOperadorFiltre::MenorOIgual;
    if (parOperador == u">=")
        return tPYOperadorFiltre::MajorOIgual;
    if (parOperador == u"<")
        return tPYOperadorFiltre::Menor;
    return tPYOperadorFiltre::Major;
}

// parOrdre is the sign of field against filter value: negative when the field comes first, zero
// when they are equal, positive when it comes after.
bool ComparaAmb(int parOrdre, tPYOperadorFiltre parOperador)
{
    switch (parOperador) {
    case tPYOperadorFiltre::Igual: return parOrdre == 0;
    case tPYOperadorFiltre::Diferent: return parOrdre != 0;
    case tPYOperadorFiltre::MenorOIgual: return parOrdre <= 0;
    case tPYOperadorFiltre::MajorOIgual: return parOrdre >= 0;
    case tPYOperadorFiltre::Menor: return parOrdre < 0;
    case tPYOperadorFiltre::Major: break;
    }
    return parOrdre > 0;
}

// Reads an integer out of a loosely typed value. Amounts and floating numbers lose their fraction
// towards zero, so 12.75 gives 12 and -12.75 gives -12. A text must be a whole number once
// trimmed: " 12 " is accepted, while "12.5" or an empty text throws EConvertError.
qint64 EnterDeVariant(const QVariant& parValor)
{
    if (parValor.metaType() == QMetaType::fromType<Money>())
        return parValor.value<Money>().units() / Money::UnitsPerWhole;
    bool ok = false;
    qint64 valor = 0;
    switch (parValor.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float: return qint64(parValor.toDouble());
    case QMetaType::Bool: return parValor.toBool() ? 1 : 0;
    case QMetaType::QString: valor = parValor.toString().trimmed().toLongLong(&ok); break;
    default: valor = parValor.toLongLong(&ok); break;
    }
    if (!ok)
        throw EConvertError(QStringLiteral("'") + parValor.toString() + QStringLiteral("' no es un entero válido"));
    return valor;
}

// A lone time is put on Julian day 0, so that its count of milliseconds is just the time of day:
// 08:30 becomes 30600000. A text is tried as an ISO date first and then as dd/MM/yyyy; when
// neither fits, EConvertError is thrown.
QDateTime DataHoraDeVariant(const QVariant& parValor)
{
    switch (parValor.typeId()) {
    case QMetaType::QDate: return QDateTime(parValor.toDate(), QTime(0, 0));
    case QMetaType::QDateTime: return parValor.toDateTime();
    case QMetaType::QTime: return QDateTime(QDate::fromJulianDay(0), parValor.toTime());
    default: break;
    }
    const QString text = parValor.toString().trimmed();
    QDateTime valor = QDateTime::fromString(text, Qt::ISODate);
    if (!valor.isValid())
        valor = QDateTime(QDate::fromString(text, QStringLiteral("dd/MM/yyyy")), QTime(0, 0));
    if (!valor.isValid())
        throw EConvertError(QStringLiteral("'") + text + QStringLiteral("' no es una fecha válida"));
    return valor;
}

}  // namespace

bool EsTipusEnter(tPYTipusCamp parTipus)
{
    return parTipus == tPYTipusCamp::SmallInt || parTipus == tPYTipusCamp::Integer ||
           parTipus == tPYTipusCamp::LargeInt;
}

// ---- tPYCamp

bool tPYCamp::IsNull() const
{
    // Memo texts carry no null mark in the record, so an empty text is what counts as null for
    // them.
    if (IsBlob())
        return fDataSet->TexteMemo().isEmpty();
    // Without a buffer, GetFieldData only answers whether there is a value.
    return !fDataSet->GetFieldData(*this, nullptr);
}

QString tPYCamp::AsString() const
{
    // A text reads its record once: a null one gives no text.
    if (fDef.Tipus == tPYTipusCamp::String) {
        qsizetype llargada = 0;
        const std::byte* text = TextDelRegistre(llargada);
        if (!text)
            return QString();
        QString copia(llargada, Qt::Uninitialized);
        std::memcpy(copia.data(), text, size_t(llargada) * sizeof(char16_t));
        return copia;
    }
    if (IsBlob())
        return fDataSet->TexteMemo();
    // The null test has to come before the conversions below: the numeric readers start from a
    // zeroed buffer, and a null number would otherwise be shown as a zero.
    if (IsNull())
        return QString();
    switch (fDef.Tipus) {
    case tPYTipusCamp::SmallInt:
    case tPYTipusCamp::Integer:
    case tPYTipusCamp::LargeInt: return QString::number(AsInteger());
    case tPYTipusCamp::Currency: return AsCurrency().toString();
    case tPYTipusCamp::Float: return QString::number(AsFloat(), 'g', 15);
    case tPYTipusCamp::Boolean: return AsBoolean() ? QStringLiteral("True") : QStringLiteral("False");
    // A date at midnight is shown as the day alone and any other with its time. A required date
    // that was never set has zero bytes, which is no date, and gives an empty text.
    case tPYTipusCamp::DateTime: {
        const QDateTime valor = AsDateTime();
        if (!valor.isValid())
            return QString();
        return valor.time() == QTime(0, 0) ? valor.toString(QStringLiteral("dd/MM/yyyy"))
                                           : valor.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    }
    case tPYTipusCamp::Time: return AsDateTime().time().toString(QStringLiteral("hh:mm:ss"));
    // A text has already returned above.
    case tPYTipusCamp::String:
    case tPYTipusCamp::Memo:
    case tPYTipusCamp::Blob: break;
    }
    return QString();
}

namespace {

// Characters before the first zero one of a text of at most parMaxim stored in a record (at any
// address). Four characters are looked at a time: a zero character is a zero 16-bit lane, and
// the lowest lane the test flags is always a real zero.
qsizetype LlargadaTextRegistre(const std::byte* parText, qsizetype parMaxim)
{
    constexpr qsizetype cMida = qsizetype(sizeof(char16_t));
    qsizetype llargada = 0;
    if constexpr (std::endian::native == std::endian::little) {
        for (; llargada + 4 <= parMaxim; llargada += 4) {
            quint64 quatre;
            std::memcpy(&quatre, parText + llargada * cMida, sizeof(quatre));
            // Subtracting one from a zero lane borrows and sets its top bit, and ~quatre drops the
            // lanes whose top bit was already set. For the characters A, B, zero, C the first flag
            // is bit 47, and 47 / 16 = 2 characters stand before the zero. A borrow can reach only
            // higher lanes, so the lowest flag is right. This needs the first character in the
            // lowest lane, hence the little-endian test.
            const quint64 zeros = (quatre - 0x0001000100010001ULL) & ~quatre & 0x8000800080008000ULL;
            if (zeros != 0)
                return llargada + qsizetype(std::countr_zero(zeros) / 16);
        }
    }
    // Finishes the last one to three characters, which do not fill a group of four, or the whole
    // text on a big-endian machine. Without a zero in reach the result is parMaxim.
    for (char16_t lletra; llargada < parMaxim; ++llargada) {
        std::memcpy(&lletra, parText + llargada * cMida, sizeof(lletra));
        if (lletra == u'\0')
            break;
    }
    return llargada;
}

}  // namespace

// Gives the address of the text inside the record itself, with its length in characters, and
// copies nothing. A null field or no current record gives a null pointer with length 0, while an
// empty text gives a real address with length 0. The address must not outlive the record.
const std::byte* tPYCamp::TextDelRegistre(qsizetype& parLlargada) const
{
    parLlargada = 0;
    const std::byte* registre = fDataSet->RegistreActual();
    if (!registre || (!fDef.Required && registre[fOffset + fMida] != std::byte{0}))
        return nullptr;
    // The text ends at its first zero, or at the field's size.
    const std::byte* text = registre + fOffset;
    parLlargada = LlargadaTextRegistre(text, fDef.Size);
    return text;
}

// The view returned points into parBuffer, so it holds only while the caller keeps that buffer
// alive and unchanged. A null text gives a default view.
QStringView tPYCamp::TextEnRegistre(tPYTextCamp& parBuffer) const
{
    qsizetype llargada = 0;
    const std::byte* text = TextDelRegistre(llargada);
    if (!text)
        return {};
    parBuffer.resize(llargada);
    std::memcpy(parBuffer.data(), text, size_t(llargada) * sizeof(char16_t));
    return QStringView(parBuffer.cbegin(), llargada);
}

// Orders the field against parValor by character codes, without making a QString, for filters that
// test many records. A null field has length 0 and so compares as an empty text. When all the
// shared characters match, the shorter one goes first: "AB" against "ABC" gives -1.
int tPYCamp::ComparaText(QStringView parValor) const
{
    qsizetype llargada = 0;
    const std::byte* text = TextDelRegistre(llargada);
    const qsizetype comuns = std::min(llargada, parValor.size());
    // The record's characters may stand at any address: each is read by its bytes.
    for (qsizetype i = 0; i < comuns; ++i) {
        char16_t lletra;
        std::memcpy(&lletra, text + i * qsizetype(sizeof(char16_t)), sizeof(lletra));
        const char16_t altra = parValor[i].unicode();
        if (lletra != altra)
            return lletra < altra ? -1 : 1;
    }
    return llargada < parValor.size() ? -1 : (llargada > parValor.size() ? 1 : 0);
}

// Reads at the field's own width and then widens, so the sign is kept. The buffer starts at zero,
// so a read that leaves it untouched gives 0. Other kinds go through their own reader first: an
// amount or a floating number loses its fraction, and what is left is converted from its text.
qint64 tPYCamp::AsInteger() const
{
    std::byte dades[8] = {};
    switch (fDef.Tipus) {
    case tPYTipusCamp::SmallInt: fDataSet->GetFieldData(*this, dades); return Llegeix<qint16>(dades);
    case tPYTipusCamp::Integer: fDataSet->GetFieldData(*this, dades); return Llegeix<qint32>(dades);
    case tPYTipusCamp::LargeInt: fDataSet->GetFieldData(*this, dades); return Llegeix<qint64>(dades);
    case tPYTipusCamp::Boolean: return AsBoolean() ? 1 : 0;
    case tPYTipusCamp::Currency: return AsCurrency().units() / Money::UnitsPerWhole;
    case tPYTipusCamp::Float: return qint64(AsFloat());
    default: return TexteAEnter(AsString());
    }
}

// Currency is stored as a whole number of Money units, so it is read back exactly, with no
// floating point in between. Among texts, an empty one gives the default amount and any other is
// left to Money::fromString.
Money tPYCamp::AsCurrency() const
{
    std::byte dades[8] = {};
    switch (fDef.Tipus) {
    case tPYTipusCamp::Currency: fDataSet->GetFieldData(*this, dades); return Money::fromUnits(Llegeix<qint64>(dades));
    case tPYTipusCamp::Float: return Money::fromDouble(AsFloat());
    case tPYTipusCamp::SmallInt:
    case tPYTipusCamp::Integer:
    case tPYTipusCamp::LargeInt:
    case tPYTipusCamp::Boolean: return Money(AsInteger());
    default: {
        const QString text = AsString().trimmed();
        return text.isEmpty() ? Money() : Money::fromString(text);
    }
    }
}

double tPYCamp::AsFloat() const
{
    if (fDef.Tipus == tPYTipusCamp::Float) {
        std::byte dades[8] = {};
        fDataSet->GetFieldData(*this, dades);
        return Llegeix<double>(dades);
    }
    if (fDef.Tipus == tPYTipusCamp::Currency)
        return AsCurrency().toDouble();
    if (EsTipusEnter(fDef.Tipus) || fDef.Tipus == tPYTipusCamp::Boolean)
        return double(AsInteger());
    return TexteAReal(AsString());
}

// Integers are true when not zero. For whatever is read as text only the word True counts, in any
// letter case, which is the word SetAsBoolean writes into a text field.
bool tPYCamp::AsBoolean() const
{
    if (fDef.Tipus == tPYTipusCamp::Boolean) {
        std::byte dades[1] = {};
        fDataSet->GetFieldData(*this, dades);
        return dades[0] != std::byte{0};
    }
    if (EsTipusEnter(fDef.Tipus))
        return AsInteger() != 0;
    const QString text = AsString().trimmed();
    return text.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0;
}

QDateTime tPYCamp::AsDateTime() const
{
    std::byte dades[8] = {};
    switch (fDef.Tipus) {
    case tPYTipusCamp::DateTime:
        if (!fDataSet->GetFieldData(*this, dades))
            return QDateTime();
        return DataHoraDe(Llegeix<qint64>(dades));
    case tPYTipusCamp::Time:
        if (!fDataSet->GetFieldData(*this, dades))
            return QDateTime();
        // A time field stores only the milliseconds of its day, so the day handed out is always
        // Julian day 0 and only the time part means anything.
        return QDateTime(QDate::fromJulianDay(0), QTime::fromMSecsSinceStartOfDay(int(Llegeix<qint64>(dades))));
    default: {
        const QString text = AsString().trimmed();
        return text.isEmpty() ? QDateTime() : DataHoraDeVariant(text);
    }
    }
}

QDate tPYCamp::AsDate() const
{
    // A date at midnight is its day without a local date-time (whose time zone lookup is
    // slow); any other time goes through one, as a date-time's date does.
    if (fDef.Tipus == tPYTipusCamp::DateTime) {
        std::byte dades[8] = {};
        if (!fDataSet->GetFieldData(*this, dades))
            return QDate();
        const qint64 milisegons = Llegeix<qint64>(dades);
        if (milisegons == 0)
            return QDate();
        if (milisegons % cMilisegonsDia == 0)
            return QDate::fromJulianDay(milisegons / cMilisegonsDia);
    }
    return AsDateTime().date();
}

// A null field gives an invalid QVariant, which SetValue turns back into a null, so that a value
// can be carried from one field to another without a separate null test. Integers leave here as
// 64-bit whatever the field's width.
QVariant tPYCamp::Value() const
{
    if (IsNull())
        return QVariant();
    switch (fDef.Tipus) {
    case tPYTipusCamp::SmallInt:
    case tPYTipusCamp::Integer:
    case tPYTipusCamp::LargeInt: return QVariant(AsInteger());
    case tPYTipusCamp::Currency: return QVariant::fromValue(AsCurrency());
    case tPYTipusCamp::Float: return QVariant(AsFloat());
    case tPYTipusCamp::Boolean: return QVariant(AsBoolean());
    case tPYTipusCamp::DateTime: {
        // A required date has no null mark, so IsNull alone does not catch one still at zero
        // bytes. It is given as null here as well.
        const QDateTime valor = AsDateTime();
        return valor.isValid() ? QVariant(valor) : QVariant();
    }
    case tPYTipusCamp::Time: return QVariant(AsDateTime().time());
    default: return QVariant(AsString());
    }
}

// Writes a text, cut to the field's Size, and fills the rest with zeros. Those zeros end the text
// for the readers and let SetFieldData see by comparing bytes that nothing has changed. Kinds
// other than text go through SetValue, which parses them, and a blank text clears them instead of
// failing to parse.
void tPYCamp::SetAsString(const QString& parValor)
{
    switch (fDef.Tipus) {
    case tPYTipusCamp::String: {
        // SetFieldData copies the field's whole width, so the buffer must have all Size + 1
        // characters, however short the text is.
        QVarLengthArray<char16_t, 64> dades(fDef.Size + 1);
        std::fill(dades.begin(), dades.end(), u'\0');
        const qsizetype longitud = std::min<qsizetype>(parValor.size(), fDef.Size);
        // The characters as they stand: utf16() would first copy a text that does not end in a zero.
        const char16_t* lletres = reinterpret_cast<const char16_t*>(parValor.constData());
        std::copy(lletres, lletres + longitud, dades.begin());
        fDataSet->SetFieldData(*this, dades.data());
        return;
    }
    case tPYTipusCamp::Memo:
    case tPYTipusCamp::Blob: fDataSet->PosaTexteMemo(parValor); return;
    default:
        if (parValor.trimmed().isEmpty())
            Clear();
        else
            SetValue(parValor);
    }
}

// Writes into the field's own kind, or hands over to the setter of that kind. The value is
// narrowed without a range test: 70000 written to a SmallInt keeps its low 16 bits and is stored
// as 4464.
void tPYCamp::SetAsInteger(qint64 parValor)
{
    std::byte dades[8] = {};
    switch (fDef.Tipus) {
    case tPYTipusCamp::SmallInt: Escriu<qint16>(dades, qint16(parValor)); break;
    case tPYTipusCamp::Integer: Escriu<qint32>(dades, qint32(parValor)); break;
    case tPYTipusCamp::LargeInt: Escriu<qint64>(dades, parValor); break;
    case tPYTipusCamp::Currency: SetAsCurrency(Money(parValor)); return;
    case tPYTipusCamp::Float: SetAsFloat(double(parValor)); return;
    case tPYTipusCamp::Boolean: SetAsBoolean(parValor != 0); return;
    default: SetAsString(QString::number(parValor)); return;
    }
    fDataSet->SetFieldData(*this, dades);
}

void tPYCamp::SetAsCurrency(const Money& parValor)
{
    switch (fDef.Tipus) {
    case tPYTipusCamp::Currency: {
        std::byte dades[8] = {};
        Escriu<qint64>(dades, parValor.units());
        fDataSet->SetFieldData(*this, dades);
        return;
    }
    case tPYTipusCamp::Float: SetAsFloat(parValor.toDouble()); return;
    case tPYTipusCamp::SmallInt:
    case tPYTipusCamp::Integer:
    case tPYTipusCamp::LargeInt:
    // Integers and booleans take only the whole part of the amount, cut towards zero: 12.75 is
    // written as 12, and 0.40 as 0, which in a boolean is False.
    case tPYTipusCamp::Boolean: SetAsInteger(parValor.units() / Money::UnitsPerWhole); return;
    default: SetAsString(parValor.toString()); return;
    }
}

void tPYCamp::SetAsFloat(double parValor)
{
    switch (fDef.Tipus) {
    case tPYTipusCamp::Float: {
        std::byte dades[8] = {};
        Escriu<double>(dades, parValor);
        fDataSet->SetFieldData(*this, dades);
        return;
    }
    case tPYTipusCamp::Currency: SetAsCurrency(Money::fromDouble(parValor)); return;
    case tPYTipusCamp::SmallInt:
    case tPYTipusCamp::Integer:
    case tPYTipusCamp::LargeInt:
    case tPYTipusCamp::Boolean: SetAsInteger(qint64(parValor)); return;
    default: SetAsString(QString::number(parValor, 'g', 15)); return;
    }
}

void tPYCamp::SetAsBoolean(bool parValor)
{
    if (fDef.Tipus == tPYTipusCamp::Boolean) {
        std::byte dades[1] = {parValor ? std::byte{1} : std::byte{0}};
        fDataSet->SetFieldData(*this, dades);
    } else if (EsTipusEnter(fDef.Tipus)) {
        SetAsInteger(parValor ? 1 : 0);
    } else {
        SetAsString(parValor ? QStringLiteral("True") : QStringLiteral("False"));
    }
}

void tPYCamp::SetAsDateTime(const QDateTime& parValor)
{
    // An invalid date-time clears the field. A Time field goes on all the same, because it uses
    // the time part alone and the day does not matter to it.
    if (!parValor.isValid() && fDef.Tipus != tPYTipusCamp::Time) {
        Clear();
        return;
    }
    std::byte dades[8] = {};
    switch (fDef.Tipus) {
    case tPYTipusCamp::DateTime: Escriu<qint64>(dades, MilisegonsDe(parValor)); break;
    case tPYTipusCamp::Time: Escriu<qint64>(dades, parValor.time().msecsSinceStartOfDay()); break;
    case tPYTipusCamp::String:
    case tPYTipusCamp::Memo:
    case tPYTipusCamp::Blob: SetAsString(parValor.toString(QStringLiteral("dd/MM/yyyy"))); return;
    // Integers, amounts, floating numbers and booleans have no form for a date, so the call throws
    // and names the field rather than store some number.
    default:
        throw EConvertError(QStringLiteral("El campo ") + fDef.Nom + QStringLiteral(" no admite una fecha"));
    }
    fDataSet->SetFieldData(*this, dades);
}

void tPYCamp::SetAsDate(const QDate& parDia)
{
    if (fDef.Tipus != tPYTipusCamp::DateTime) {
        SetAsDateTime(QDateTime(parDia, QTime(0, 0)));
        return;
    }
    // Days come by the thousand from queries: their midnight is written without a local
    // date-time (whose time zone lookup is slow), as AsDate reads it back.
    if (!parDia.isValid()) {
        Clear();
        return;
    }
    std::byte dades[8] = {};
    Escriu<qint64>(dades, parDia.toJulianDay() * cMilisegonsDia);
    fDataSet->SetFieldData(*this, dades);
}

// The entry point for values of unknown kind, used for query columns and for texts typed into
// non-text fields. An invalid or null variant clears the field. Otherwise the field's kind decides
// how the variant is read, and a text that is not an integer, number or date throws EConvertError
// before anything is written.
void tPYCamp::SetValue(const QVariant& parValor)
{
    if (!parValor.isValid() || parValor.isNull()) {
        Clear();
        return;
    }
    switch (fDef.Tipus) {
    case tPYTipusCamp::SmallInt:
    case tPYTipusCamp::Integer:
    case tPYTipusCamp::LargeInt: SetAsInteger(EnterDeVariant(parValor)); return;
    case tPYTipusCamp::Currency: SetAsCurrency(Money::fromVariant(parValor)); return;
    case tPYTipusCamp::Float:
        // Money is not one of the built-in types that QVariant turns into a double, so it is taken
        // out by its own type first.
        if (parValor.metaType() == QMetaType::fromType<Money>()) {
            SetAsFloat(parValor.value<Money>().toDouble());
        } else {
            bool ok = false;
            const double valor = parValor.toDouble(&ok);
            if (!ok)
                throw EConvertError(QStringLiteral("'") + parValor.toString() + QStringLiteral("' no es un número válido"));
            SetAsFloat(valor);
        }
        return;
    case tPYTipusCamp::Boolean: SetAsBoolean(parValor.toBool()); return;
    case tPYTipusCamp::DateTime:
        // A plain date goes straight to SetAsDate, which writes its midnight without building a
        // local date-time.
        if (parValor.typeId() == QMetaType::QDate) {
            SetAsDate(parValor.toDate());
            return;
        }
        SetAsDateTime(DataHoraDeVariant(parValor));
        return;
    case tPYTipusCamp::Time: SetAsDateTime(DataHoraDeVariant(parValor)); return;
    case tPYTipusCamp::String:
    case tPYTipusCamp::Memo:
    case tPYTipusCamp::Blob:
        // Amounts, dates and byte arrays are written out here in a fixed form, as QVariant's own
        // conversion would give a date in ISO form and knows no text for Money by itself. Byte
        // arrays are read as UTF-8.
        if (parValor.metaType() == QMetaType::fromType<Money>())
            SetAsString(parValor.value<Money>().toString());
        else if (parValor.typeId() == QMetaType::QDate)
            SetAsString(parValor.toDate().toString(QStringLiteral("dd/MM/yyyy")));
        else if (parValor.typeId() == QMetaType::QByteArray)
            SetAsString(QString::fromUtf8(parValor.toByteArray()));
        else
            SetAsString(parValor.toString());
        return;
    }
}

// Writes a null. In a required field, which has no null mark, this leaves zero bytes, so a number
// then reads as 0 and a text as empty.
void tPYCamp::Clear()
{
    if (IsBlob())
        fDataSet->PosaTexteMemo(QString());
    else
        fDataSet->SetFieldData(*this, nullptr);
}

// ---- tPYNomCamp

namespace {

// One 64-bit word holds a layout number in its upper 48 bits and, in the lower 16, the field's
// number plus one. All 16 bits set stands for a name that the layout does not have.
constexpr int cBitsCampResolt = 16;
constexpr quint64 cMascaraCampResolt = (quint64(1) << cBitsCampResolt) - 1;

}  // namespace

// Finds the field for a fixed name and remembers the answer for each layout, missing names
// included. Field 2 of layout 5 is kept as 5 * 65536 + 3 = 327683; read back, the upper part gives
// 5 and the lower 3 - 1 = 2. Layout numbers start at 1, so 0 means a dataset that was never
// opened, which has no fields.
tPYCamp* tPYNomCamp::Camp(const tPYDataSet& parDataSet) const
{
    const quint64 estructura = parDataSet.Estructura();
    if (estructura == 0)
        return nullptr;
    for (const auto& resolt : fResolts) {
        // Relaxed order is enough because each word carries both the layout and its answer. A
        // thread sees either the old word or the new one, and both are true for the layout they
        // name.
        const quint64 valor = resolt.load(std::memory_order_relaxed);
        if (valor >> cBitsCampResolt == estructura) {
            const quint64 camp = valor & cMascaraCampResolt;
            return camp == cMascaraCampResolt ? nullptr : &parDataSet.Field(int(camp - 1));
        }
    }
    tPYCamp* camp = parDataSet.FindField(fNom);
    // A layout of more fields than the word holds is looked up every time.
    if (camp && quint64(camp->FieldNo()) + 1 >= cMascaraCampResolt)
        return camp;
    const quint64 numero = camp ? quint64(camp->FieldNo()) + 1 : cMascaraCampResolt;
    // Slots are taken in turn, so the oldest answer is the one lost. Two threads that resolve the
    // same name at once may fill two slots with the same word, which does no harm.
    const unsigned lloc = fSeguent.fetch_add(1, std::memory_order_relaxed) % fResolts.size();
    fResolts[lloc].store(estructura << cBitsCampResolt | numero, std::memory_order_relaxed);
    return camp;
}

// ---- tPYDadesDataSet

tPYDadesDataSet::tPYDadesDataSet(const tPYDataSet* parOwner) : fOwner(parOwner)
{
    // Numbers each store once in the life of the program. A later store may be given the address
    // of a destroyed one, and the number then tells them apart in photographs and in the
    // remembered sort order.
    static std::atomic<quint64> magatzems{0};
    fNumero = ++magatzems;
}

// Rows and memo texts are two lists matched by position, so they are emptied together. Canvia then
// moves the version on, so that whatever was remembered about the old rows is dropped.
void tPYDadesDataSet::Buida()
{
    fRegistres.clear();
    fMemosCOMENTARIO.clear();
    Canvia();
}

// ---- tPYBlobSS

tPYBlobSS::~tPYBlobSS()
{
    // The text goes back to the record only here, when the stream is destroyed, and to the record
    // that is current at that moment. The dataset must therefore outlive the stream and its cursor
    // must stay put meanwhile. A stream made for reading has no dataset and writes nothing.
    if (!DataSet)
        return;
    try {
        DataSet->PosaTexteMemoDelRegistre(fText);
    } catch (...) {
        // A destructor cannot report: with no current record there is nowhere to keep it.
    }
}

void tPYBlobSS::Seek(qsizetype parPosicio)
{
    // The position is kept between 0 and the text's length, which lets ReadString and WriteString
    // use it without a test of their own.
    fPosicio = std::clamp<qsizetype>(parPosicio, 0, fText.size());
}

QString tPYBlobSS::ReadString(qsizetype parCaracters)
{
    // Near the end fewer characters than asked for may come back, and the position moves on only
    // by those. A negative count reads none.
    const QString tros = fText.mid(fPosicio, std::max<qsizetype>(parCaracters, 0));
    fPosicio += tros.size();
    return tros;
}

// Writes over the text from the position on and makes it longer only when needed. With "ABCDE" at
// position 3, writing "XYZ" ends at 6, so the text grows to 6 and becomes "ABCXYZ". Whatever
// stands after the written part stays.
void tPYBlobSS::WriteString(const QString& parText)
{
    const qsizetype fi = fPosicio + parText.size();
    if (fi > fText.size())
        fText.resize(fi);
    fText.replace(fPosicio, parText.size(), parText);
    fPosicio = fi;
}

// ---- tPYDataSet

tPYDataSet::tPYDataSet() : fPropies(std::make_shared<tPYDadesDataSet>(this)), fDades(fPropies) {}

tPYDataSet::~tPYDataSet()
{
    // Datasets that shared the store are left on an empty one.
    if (fPropies) {
        fPropies->Buida();
        // Other datasets may still hold the store, so it must not keep pointing at a dataset that
        // is being destroyed.
        fPropies->fOwner = nullptr;
    }
}

// Opens the dataset with a new layout and no rows. Offsets run on without padding: a required
// Integer takes bytes 0 to 3, a String of Size 10 that admits null takes 4 to 25 with its mark at
// 26, and the next field starts at 27. Field objects from an earlier layout are destroyed, so
// references to them must not be kept across this call.
void tPYDataSet::ObreCursorMemoria(const std::vector<tPYDefCamp>& parCamps)
{
    // Parsed filters, current and recent, point at field objects, and the name slots hold field
    // numbers. All of them must go along with the old fields, or they would lead to destroyed or
    // different ones.
    fCamps.clear();
    fIndexNoms.clear();
    fIndexLiterals.fill({nullptr, 0});
    fIndexTextos.fill({QString(), 0});
    fNomsColumnes.clear();
    fColumnes.clear();
    fFiltreCondicionsAND.clear();
    fFiltresRecents.fill({});
    fDefinicions = parCamps;
    int offset = 0;
    for (int i = 0; i < int(fDefinicions.size()); ++i) {
        fCamps.push_back(std::unique_ptr<tPYCamp>(
            new tPYCamp(this, fDefinicions[size_t(i)], i, offset, MidaDades(fDefinicions[size_t(i)]))));
        // Names are indexed in upper case so that they are found in any case. When a name comes
        // twice the first field keeps it, and the second is reached only by its number.
        const QString nom = fDefinicions[size_t(i)].Nom.toUpper();
        if (!fIndexNoms.contains(nom))
            fIndexNoms.insert(nom, i);
        offset += MidaDades(fDefinicions[size_t(i)]) + (fDefinicions[size_t(i)].Required ? 0 : 1);
    }
    fMidaRegistre = offset;
    // Each opening takes a new number, even for the same definitions. Whatever is remembered under
    // a layout number can then be trusted without comparing the fields, as the number is not used
    // twice.
    static std::atomic<quint64> estructures{0};
    fEstructura = ++estructures;
    fEstructuraIgual = 0;
    // A new record has no value in any field that admits null.
    fRegistreBuit.assign(size_t(std::max(fMidaRegistre, 1)), std::byte{0});
    // Tag is the field's offset and DataSize its width, so their sum is where the null mark
    // stands. Required fields have no mark and start as zeros; memo fields are null when their
    // text is empty.
    for (const auto& camp : fCamps)
        if (!camp->Required() && !camp->IsBlob())
            fRegistreBuit[size_t(camp->Tag() + camp->DataSize())] = cNul;
    // A new layout never meets records of the old one: whoever shared the old store keeps it,
    // empty.
    if (fPropies) {
        fPropies->Buida();
        fPropies->fOwner = nullptr;
    }
    fPropies = std::make_shared<tPYDadesDataSet>(this);
    fDades = fPropies;
    OblidaVisibilitat();
    fObert = true;
    fEstat = dsBrowse;
    fIndex = -1;
    fBof = fEof = true;
    // The filter's text outlives a change of layout, but its conditions must be parsed again to
    // point at the new fields. A filter that names a field the new layout lacks throws here.
    if (fFiltrat)
        ParsejaFiltre();
}

// Settles which fields admit null, and so which carry a mark. A field found in the table's
// definition follows its constraint. Without a definition it keeps its own setting, except that
// texts become required, so a null text is then stored as an empty one.
void tPYDataSet::MarcaObligatoris(const tM72DefTaules& parTaules, int parNumTaula,
                                  std::vector<tPYDefCamp>& parCamps) const
{
    const tM72DefinicioCamps* defCamps =
        parNumTaula >= 0 && parNumTaula < parTaules.size() ? parTaules[parNumTaula].DefCamps.get() : nullptr;
    for (auto& camp : parCamps) {
        const int index = defCamps ? defCamps->IndexOf(camp.Nom) : -1;
        if (index >= 0)
            camp.Required = defCamps->Items(index)->Constraints != tcAdmetNull;
        else
            camp.Required = camp.Required || camp.Tipus == tPYTipusCamp::String;
    }
}

void tPYDataSet::CopiaEstructura(const tM72DefTaules& parTaules, int parNumTaula, const DbQuery& parTaula)
{
    std::vector<tPYDefCamp> camps;
    for (int i = 0; i < parTaula.FieldCount(); ++i)
        camps.push_back(DefinicioDeColumna(parTaula.FieldName(i), parTaula.FieldType(i)));
    MarcaObligatoris(parTaules, parNumTaula, camps);
    ObreCursorMemoria(camps);
}

void tPYDataSet::CopiaEstructura(const tM72DefTaules& parTaules, int parNumTaula, const tPYDataSet& parTaula)
{
    std::vector<tPYDefCamp> camps = parTaula.fDefinicions;
    MarcaObligatoris(parTaules, parNumTaula, camps);
    ObreCursorMemoria(camps);
}

void tPYDataSet::CopiaEstructura(const std::vector<tPYDefCamp>& parCamps)
{
    ObreCursorMemoria(parCamps);
}

// Says whether records can be copied or shared byte for byte between the two datasets. Only a
// positive answer is remembered; layouts that differ are compared again at each call.
bool tPYDataSet::MateixaEstructura(const tPYDataSet& parAltre) const
{
    // The engine copies every result row from one cache to its write cache: the answer for the
    // other's layout is kept until either layout changes.
    if (fEstructura == parAltre.fEstructura || (fEstructuraIgual != 0 && fEstructuraIgual == parAltre.fEstructura))
        return true;
    if (!MateixesDefinicions(parAltre))
        return false;
    fEstructuraIgual = parAltre.fEstructura;
    return true;
}

bool tPYDataSet::MateixesDefinicions(const tPYDataSet& parAltre) const
{
    if (fDefinicions.size() != parAltre.fDefinicions.size())
        return false;
    for (size_t i = 0; i < fDefinicions.size(); ++i) {
        const auto& a = fDefinicions[i];
        const auto& b = parAltre.fDefinicions[i];
        // Names may differ in letter case. Type, size and whether null is admitted must match,
        // because they decide the offsets: a single extra null mark would move every field after
        // it by one byte.
        if (a.Nom.compare(b.Nom, Qt::CaseInsensitive) != 0 || a.Tipus != b.Tipus || a.Size != b.Size ||
            a.Required != b.Required)
            return false;
    }
    return true;
}

tPYCamp& tPYDataSet::Field(int parIndex) const
{
    // at() checks the number, so one that is out of range throws std::out_of_range instead of
    // reading past the list.
    return *fCamps.at(size_t(parIndex));
}

namespace {

// The field's name is the text, letter for letter (no length taken first: a literal's text is
// checked as far as the name goes). A name in other letters finds its field the longer way.
bool MateixNom(const QString& parCamp, const char* parText)
{
    const qsizetype mida = parCamp.size();
    const QChar* lletres = parCamp.constData();
    // The walk stops at the first difference, and a zero in parText ends it as well, so nothing is
    // read past the end of a literal shorter than the name.
    for (qsizetype i = 0; i < mida; ++i)
        if (parText[i] == '\0' || lletres[i] != QLatin1Char(parText[i]))
            return false;
    return parText[mida] == '\0';
}

}  // namespace

tPYCamp* tPYDataSet::FindField(const QString& parNom) const
{
    // A calculation asks the same few hundred names, most of them literals, thousands of times:
    // the text's address finds its slot without hashing the text.
    auto& recordat = fIndexTextos[(reinterpret_cast<quintptr>(parNom.constData()) >> 3) % fIndexTextos.size()];
    // Same address and same length mean the same text. The slot keeps its own QString over the
    // same characters, so an ordinary string's memory cannot go to another text while the slot
    // holds it. Empty names are left out because an unused slot holds an empty string too.
    if (!parNom.isEmpty() && recordat.first.constData() == parNom.constData() && recordat.first.size() == parNom.size()
        && recordat.second < int(fCamps.size()))
        return fCamps[size_t(recordat.second)].get();
    // The engine names its fields in upper case: the name as given finds them without a copy.
    auto trobat = fIndexNoms.constFind(parNom);
    if (trobat == fIndexNoms.constEnd())
        trobat = fIndexNoms.constFind(parNom.toUpper());
    if (trobat == fIndexNoms.constEnd())
        return nullptr;
    recordat = {parNom, *trobat};
    return fCamps[size_t(*trobat)].get();
}

tPYCamp* tPYDataSet::FindField(const char* parNom) const
{
    // Remembered by the text's address in a few slots and checked against the text, so that an
    // address reused for another name is looked up again. The set's first slot holds the name
    // found last.
    const size_t conjunt = (reinterpret_cast<quintptr>(parNom) >> 3) % (fIndexLiterals.size() / 2);
    auto* primer = &fIndexLiterals[2 * conjunt];
    auto* segon = primer + 1;
    for (auto* recordat : {primer, segon})
        if (recordat->first == parNom && recordat->second < int(fCamps.size())) {
            tPYCamp* camp = fCamps[size_t(recordat->second)].get();
            if (MateixNom(camp->FieldName(), parNom))
                return camp;
        }
    tPYCamp* camp = FindField(QString(QLatin1String(parNom)));
    // The name found last moves into the first slot and pushes the earlier one into the second, so
    // two literals that fall in the same set can both stay remembered. A name that was not found
    // is not kept and is searched for again each time.
    if (camp) {
        *segon = *primer;
        *primer = {parNom, camp->FieldNo()};
    }
    return camp;
}

tPYCamp& tPYDataSet::FieldByName(const QString& parNom) const
{
    tPYCamp* camp = FindField(parNom);
    if (!camp)
        throw EM72Error(QStringLiteral("Campo ") + parNom + QStringLiteral(" no encontrado"));
    return *camp;
}

tPYCamp& tPYDataSet::FieldByName(const tPYNomCamp& parNom) const
{
    tPYCamp* camp = parNom.Camp(*this);
    if (!camp)
        throw EM72Error(QStringLiteral("Campo ") + QLatin1String(parNom.Nom()) + QStringLiteral(" no encontrado"));
    return *camp;
}

tPYCamp& tPYDataSet::FieldByName(const char* parNom) const
{
    tPYCamp* camp = FindField(parNom);
    if (!camp)
        throw EM72Error(QStringLiteral("Campo ") + QLatin1String(parNom) + QStringLiteral(" no encontrado"));
    return *camp;
}

void tPYDataSet::ComprovaObert() const
{
    if (!fObert)
        throw EM72Error(QStringLiteral("El conjunto de datos no está abierto"));
}

void tPYDataSet::ComprovaEditant() const
{
    if (fEstat != dsEdit && fEstat != dsInsert)
        throw EM72Error(TexteNoEditant());
}

// Ends an edit and keeps what was written. Setters change the record in place, so there is nothing
// to copy back, only the state and the saved copy to drop. Moving the cursor or changing the
// filter comes through here too and so accepts a pending edit without a Post.
void tPYDataSet::AcabaEdicio()
{
    if (fEstat == dsEdit || fEstat == dsInsert)
        fEstat = dsBrowse;
    fEdicioNova = false;
    fCopiaEdicio.clear();
    fCopiaMemoEdicio.clear();
}

void tPYDataSet::EmptyDataSet()
{
    ComprovaObert();
    AcabaEdicio();
    // This empties the store itself, so any dataset linked to it loses its rows as well.
    fDades->Buida();
    fIndex = -1;
    fBof = fEof = true;
}

int tPYDataSet::GetRecordCount() const
{
    return fObert ? fDades->Count() : 0;
}

// Makes this dataset show the rows of another one: both then share one store, and a change through
// either is seen by both. Cursor, filter and edit state stay separate. A closed dataset first
// takes the other's layout; an open one must already have the same. A null argument ends the link
// and leaves this dataset on a new empty store of its own.
void tPYDataSet::VinculaAmbPYDataSet(tPYDataSet* parPYDataSet)
{
    AcabaEdicio();
    if (!parPYDataSet) {
        if (fDades != fPropies || !fPropies) {
            fPropies = std::make_shared<tPYDadesDataSet>(this);
            fDades = fPropies;
            OblidaVisibilitat();
            fIndex = -1;
            fBof = fEof = true;
        }
        return;
    }
    if (parPYDataSet == this)
        return;
    if (!fObert)
        ObreCursorMemoria(parPYDataSet->fDefinicions);
    else if (!MateixaEstructura(*parPYDataSet))
        throw EM72Error(QStringLiteral("No se pueden vincular conjuntos de datos de estructuras distintas"));
    // Its own rows are given up on linking. The store is emptied first because other datasets may
    // be linked to it, and they stay on it with no rows.
    if (fPropies && fDades == fPropies) {
        fPropies->Buida();
        fPropies->fOwner = nullptr;
        fPropies.reset();
    }
    fDades = parPYDataSet->fDades;
    OblidaVisibilitat();
    // Starts on the same record as the other dataset. Resincronitza then moves it if this
    // dataset's own filter hides that record.
    fIndex = parPYDataSet->fIndex;
    if (fDades->Count() > 0)
        Resincronitza();
    else
        First();
}

// After linking fPropies is empty and fDades is the other's store, so the two differ. A dataset on
// its own store holds the same pointer in both.
bool tPYDataSet::Vinculat() const
{
    return fDades != fPropies;
}

// Tests any record against the filter, not just the current one. All conditions must hold, and the
// first that fails ends the test. The cursor is moved only while the fields are read, and it must
// be put back before returning, as callers walk with their own index.
bool tPYDataSet::CompleixFiltre(int parIndex) const
{
    if (!fFiltrat)
        return true;
    // The fields read the current record: look at record parIndex through them for a moment.
    auto& self = const_cast<tPYDataSet&>(*this);
    const int desat = fIndex;
    self.fIndex = parIndex;
    bool compleix = true;
    for (const auto& condicio : fFiltreCondicionsAND) {
        int ordre;
        if (EsTipusEnter(condicio.Field->DataType())) {
            const qint64 valor = condicio.Field->AsInteger();
            ordre = valor < condicio.ValorInteger ? -1 : (valor > condicio.ValorInteger ? 1 : 0);
        } else if (condicio.Field->DataType() == tPYTipusCamp::String) {
            ordre = condicio.Field->ComparaText(condicio.ValorString);
        } else {
            // Dates, amounts and the rest are compared as the text AsString gives. A filter on a
            // date must therefore write it in that form, such as 05/03/2024, with the time added
            // when it is not midnight.
            ordre = condicio.Field->AsString().compare(condicio.ValorString, Qt::CaseSensitive);
        }
        if (!ComparaAmb(ordre, condicio.Operador)) {
            compleix = false;
            break;
        }
    }
    self.fIndex = desat;
    return compleix;
}

bool tPYDataSet::CompleixFiltre() const
{
    return RegistreActual() && (!fFiltrat || RegistreActualVisible());
}

bool tPYDataSet::RegistreActualVisible() const
{
    // The engine reads field after field of one record, each read asking whether there is a
    // current row: the filter is evaluated once until something changes.
    const tPYDadesDataSet* dades = fDades.get();
    // The answer holds for one store, one version of it and one cursor position. The filter is not
    // part of this key, so whatever changes the filter must call OblidaVisibilitat.
    if (fVisibilitat.Dades == dades && fVisibilitat.Versio == dades->Versio() && fVisibilitat.Index == fIndex)
        return fVisibilitat.Visible;
    const bool visible = CompleixFiltre(fIndex);
    fVisibilitat = {dades, dades->Versio(), fIndex, visible};
    return visible;
}

// Moves the cursor to a record that passes the filter: the next one, the one before, or the
// nearest to where it stands. Only success moves it to a new record. When Seguent or Anterior
// finds none, fIndex stays as it was, and the callers set fBof and fEof from the result.
tPYDataSet::tResultatRegistre tPYDataSet::GetRecord(tModeRegistre parMode)
{
    const int total = fDades->Count();
    // With no rows the cursor is not touched, so callers that need it at -1 have to set it
    // themselves.
    if (total == 0)
        return parMode == tModeRegistre::Anterior ? tResultatRegistre::Bof : tResultatRegistre::Eof;
    int i = fIndex;
    switch (parMode) {
    case tModeRegistre::Seguent:
        do
            ++i;
        while (i < total && !CompleixFiltre(i));
        if (i >= total)
            return tResultatRegistre::Eof;
        break;
    case tModeRegistre::Anterior:
        // Last starts from one past the end, and the cursor may be further out after a linked
        // dataset has removed rows. Cutting it to total makes the first step back land on the last
        // record.
        i = std::min(i, total);
        do
            --i;
        while (i >= 0 && !CompleixFiltre(i));
        if (i < 0)
            return tResultatRegistre::Bof;
        break;
    // Looks from the current record onwards first and only then backwards. With 5 records and the
    // cursor on 2, if only 0 and 4 pass the filter it goes to 4. If only 0 passes, it reaches the
    // end, starts again from 1 and stops at 0. If none passes, the cursor goes to -1.
    case tModeRegistre::Actual:
        i = std::max(i, 0);
        while (i < total && !CompleixFiltre(i))
            ++i;
        if (i >= total) {
            i = std::min(fIndex, total) - 1;
            while (i >= 0 && !CompleixFiltre(i))
                --i;
        }
        if (i < 0) {
            fIndex = -1;
            return tResultatRegistre::Eof;
        }
        break;
    }
    // Past either end the cursor stays on the last record it showed, so that its fields and
    // a delete never reach a record the filter hides.
    fIndex = i;
    return tResultatRegistre::Ok;
}

// To be called after anything that may have hidden or removed the current record. Both flags come
// out true only when no record can be shown.
void tPYDataSet::Resincronitza()
{
    const bool trobat = GetRecord(tModeRegistre::Actual) == tResultatRegistre::Ok;
    fBof = fEof = !trobat;
}

void tPYDataSet::First()
{
    ComprovaObert();
    AcabaEdicio();
    // Starting at -1 makes the first step land on record 0. When nothing passes the filter the
    // cursor stays at -1, on no record.
    fIndex = -1;
    const bool trobat = GetRecord(tModeRegistre::Seguent) == tResultatRegistre::Ok;
    fBof = true;
    fEof = !trobat;
}

void tPYDataSet::Last()
{
    ComprovaObert();
    AcabaEdicio();
    fIndex = fDades->Count();
    const bool trobat = GetRecord(tModeRegistre::Anterior) == tResultatRegistre::Ok;
    // A failed search leaves the cursor at Count(), one past the last record, so it has to be put
    // back on none.
    if (!trobat)
        fIndex = -1;
    fEof = true;
    fBof = !trobat;
}

void tPYDataSet::Next()
{
    ComprovaObert();
    AcabaEdicio();
    if (fEof)
        return;
    // At the end only fEof changes and the cursor stays on the last record shown. That is why a
    // loop has to test the end flag and not the field values.
    if (GetRecord(tModeRegistre::Seguent) == tResultatRegistre::Ok)
        fBof = false;
    else
        fEof = true;
}

void tPYDataSet::Prior()
{
    ComprovaObert();
    AcabaEdicio();
    if (fBof)
        return;
    if (GetRecord(tModeRegistre::Anterior) == tResultatRegistre::Ok)
        fEof = false;
    else
        fBof = true;
}

bool tPYDataSet::IsEmpty() const
{
    // A visible current record answers at once; only a hidden one needs the walk.
    if (CompleixFiltre())
        return false;
    for (int i = 0; i < GetRecordCount(); ++i)
        if (CompleixFiltre(i))
            return false;
    return true;
}

// Notes the dataset's state so that MateixaFotografia can tell later whether anything has changed.
// With parAmbCopia the rows and memo texts are copied too, which lets rows that were rewritten
// with the same content still count as equal. Without the copy, any change of version counts as a
// difference.
void tPYDataSet::OmpleFotografia(tFotografia& parFoto, bool parAmbCopia) const
{
    parFoto.Magatzem = fDades.get();
    parFoto.Dades = fDades ? fDades->Numero() : 0;
    parFoto.Versio = fDades ? fDades->Versio() : 0;
    parFoto.Estructura = fEstructura;
    parFoto.Obert = fObert;
    parFoto.Estat = fEstat;
    parFoto.Filtrat = fFiltrat;
    parFoto.Filtre = fFiltre;
    parFoto.Index = fIndex;
    parFoto.Bof = fBof;
    parFoto.Eof = fEof;
    parFoto.AmbCopia = parAmbCopia && fDades;
    parFoto.Registres.clear();
    parFoto.Memos.clear();
    if (parFoto.AmbCopia) {
        // The blank record's size is used because it is what AfegeixRegistre allocates for each
        // row: at least one byte, even in a layout with no record bytes.
        parFoto.MidaRegistre = fRegistreBuit.size();
        for (const auto& registre : fDades->fRegistres)
            parFoto.Registres.insert(parFoto.Registres.end(), registre.get(), registre.get() + parFoto.MidaRegistre);
        parFoto.Memos.assign(fDades->fMemosCOMENTARIO.begin(), fDades->fMemosCOMENTARIO.end());
    }
}

// Compares from cheapest to dearest: the state, then the store's version, and the bytes of the
// rows only when the version has moved. A dataset being edited never matches. parAmbPosicio adds
// the cursor to the comparison, and parSenseCamp names one field whose value may differ.
bool tPYDataSet::MateixaFotografia(const tFotografia& parFoto, bool parAmbPosicio, const char* parSenseCamp) const
{
    if (fEstat == dsEdit || fEstat == dsInsert)
        return false;
    if (parFoto.Magatzem != fDades.get() || parFoto.Dades != (fDades ? fDades->Numero() : 0)
        || parFoto.Estructura != fEstructura || parFoto.Obert != fObert || parFoto.Estat != fEstat
        || parFoto.Filtrat != fFiltrat || parFoto.Filtre != fFiltre)
        return false;
    if (parAmbPosicio && (parFoto.Index != fIndex || parFoto.Bof != fBof || parFoto.Eof != fEof))
        return false;
    // The same version of the same store means that the rows have not changed, so they need not be
    // read.
    if (!fDades || parFoto.Versio == fDades->Versio())
        return true;
    // The sizes must agree before the walk below, which moves through the copy one record at a
    // time and would otherwise run past its end.
    if (!parFoto.AmbCopia || parFoto.MidaRegistre != fRegistreBuit.size()
        || parFoto.Registres.size() != fDades->fRegistres.size() * parFoto.MidaRegistre
        || parFoto.Memos != fDades->fMemosCOMENTARIO)
        return false;
    // The bytes of the field left aside (its value and its null mark) split the record in two.
    // The same few layouts are compared again for every worker, most of them without the field.
    const char* nom = parSenseCamp ? parSenseCamp : "";
    if (parFoto.EstructuraSenseCamp != fEstructura || parFoto.NomSenseCamp != nom) {
        parFoto.EstructuraSenseCamp = fEstructura;
        parFoto.NomSenseCamp = nom;
        // With no field to leave aside both limits stand at the record's end: the first comparison
        // then covers the whole record and the second covers zero bytes.
        parFoto.IniciSenseCamp = parFoto.FinalSenseCamp = parFoto.MidaRegistre;
        if (const tPYCamp* camp = parSenseCamp ? FindField(parSenseCamp) : nullptr) {
            parFoto.IniciSenseCamp = size_t(camp->Tag());
            parFoto.FinalSenseCamp = parFoto.IniciSenseCamp + size_t(camp->DataSize()) + (camp->Required() ? 0 : 1);
        }
    }
    const size_t inici = parFoto.IniciSenseCamp;
    const size_t final = parFoto.FinalSenseCamp;
    const std::byte* copia = parFoto.Registres.data();
    for (const auto& registre : fDades->fRegistres) {
        // In a 30-byte record, a 4-byte field at offset 4 that admits null gives limits 4 and 9.
        // Bytes 0 to 3 and 9 to 29 are compared, and the value with its mark is skipped.
        if (std::memcmp(copia, registre.get(), inici) != 0
            || std::memcmp(copia + final, registre.get() + final, parFoto.MidaRegistre - final) != 0)
            return false;
        copia += parFoto.MidaRegistre;
    }
    return true;
}

// Puts the cursor and its flags back with no check against the rows. It makes sense only while the
// dataset still matches the photograph in all but position; otherwise the index may mean another
// record or none.
void tPYDataSet::TornaALaPosicio(const tFotografia& parFoto)
{
    fIndex = parFoto.Index;
    fBof = parFoto.Bof;
    fEof = parFoto.Eof;
    OblidaVisibilitat();
}

// A bookmark is just the record's position in four bytes. It does not follow the record: after an
// insertion or a removal before it, the same bookmark leads to a neighbour. With no current record
// it is empty.
QByteArray tPYDataSet::GetBookmark() const
{
    if (fIndex < 0)
        return QByteArray();
    const qint32 posicio = fIndex;
    return QByteArray(reinterpret_cast<const char*>(&posicio), sizeof(posicio));
}

void tPYDataSet::GotoBookmark(const QByteArray& parMarcador)
{
    ComprovaObert();
    // An empty bookmark, or one of another size, leaves both the cursor and a pending edit alone.
    // A position past the end is accepted, as Resincronitza brings it back to the last visible
    // record.
    if (parMarcador.size() != int(sizeof(qint32)))
        return;
    AcabaEdicio();
    qint32 posicio;
    std::memcpy(&posicio, parMarcador.constData(), sizeof(posicio));
    fIndex = posicio;
    Resincronitza();
}

// Jumps to just before the first record whose integer field is not below parValor, so that a
// following Next lands on it. With 1, 1, 3, 5, 7 and parValor 5, starting from the first record,
// the cursor goes to the 3. False means that it has not moved and the caller must walk. parCamp
// must belong to this layout, since its offset is used on the raw records.
bool tPYDataSet::PosicionaAbansDelPrimerNoMenor(const tPYCamp& parCamp, int parValor)
{
    ComprovaObert();
    if (fFiltrat || !EsTipusEnter(parCamp.DataType()))
        return false;
    const auto& registres = fDades->fRegistres;
    // Reads the number straight from a record's bytes without moving the cursor. A null counts as
    // 0 here, because writing a null also sets the value's bytes to zero.
    const auto valor = [&](const std::unique_ptr<std::byte[]>& parRegistre) {
        const std::byte* dades = parRegistre.get() + parCamp.Tag();
        switch (parCamp.DataType()) {
        case tPYTipusCamp::SmallInt: return int(Llegeix<qint16>(dades));
        case tPYTipusCamp::Integer: return int(Llegeix<qint32>(dades));
        default: return int(Llegeix<qint64>(dades));
        }
    };
    // A walk of a record or two from the current one (a write cache that grows at its end, where
    // the next worker's rows go) is left to the caller: the order is not looked at again.
    const int total = fDades->Count();
    if (fIndex >= 0 && fIndex < total) {
        // The target is near when the record two places on, towards the target, already lies on
        // its other side or does not exist. With 1, 1, 3, 5, 7, parValor 5 and the cursor on the
        // 3, two places on is the 7, no longer below 5, so the caller walks.
        const bool endavant = valor(registres[size_t(fIndex)]) < parValor;
        const int lluny = endavant ? fIndex + 2 : fIndex - 2;
        if (lluny < 0 || lluny >= total || (valor(registres[size_t(lluny)]) < parValor) != endavant)
            return false;
    }
    const tOrdre ordre{fDades->Numero(), fDades->Versio(), fEstructura, parCamp.FieldNo(), false};
    if (fOrdre.Dades != ordre.Dades || fOrdre.Versio != ordre.Versio || fOrdre.Estructura != ordre.Estructura
        || fOrdre.Camp != ordre.Camp) {
        fOrdre = ordre;
        fOrdre.Ordenat = std::is_sorted(registres.begin(), registres.end(),
                                        [&](const auto& parA, const auto& parB) { return valor(parA) < valor(parB); });
    }
    // partition_point halves the list at each step and is right only when the rows go up by this
    // field, which is why the order is checked first and the result remembered.
    if (!fOrdre.Ordenat)
        return false;
    const auto primer = std::partition_point(registres.begin(), registres.end(),
                                             [&](const auto& parRegistre) { return valor(parRegistre) < parValor; });
    // At begin() there is no record before the target to stand on, and at end() there is no target
    // at all. Both are left to the caller's own walk.
    if (primer == registres.begin() || primer == registres.end())
        return false;
    AcabaEdicio();
    fIndex = int(primer - registres.begin()) - 1;
    Resincronitza();
    return true;
}

void tPYDataSet::ParsejaFiltre()
{
    OblidaVisibilitat();
    fFiltreCondicionsAND.clear();
    for (const tFiltreRecent& recent : fFiltresRecents)
        if (recent.Usat && recent.Text == fFiltre) {
            // The kept conditions point at fields of the present layout. This is sound because
            // ObreCursorMemoria empties the recent filters when it replaces the fields. Usat tells
            // an unused entry from a remembered empty filter.
            fFiltreCondicionsAND = recent.Condicions;
            return;
        }
    ParsejaTextFiltre();
    // Entries are replaced in turn. A filter whose parsing throws does not get here, so only
    // complete sets of conditions are remembered.
    fFiltresRecents[fSeguentFiltreRecent] = {true, fFiltre, fFiltreCondicionsAND};
    fSeguentFiltreRecent = (fSeguentFiltreRecent + 1) % fFiltresRecents.size();
}

void tPYDataSet::ParsejaTextFiltre()
{
    // The operators of two characters must be tried first: in "EDAD>=18" both "=" and ">" are also
    // found, and either would cut the text in the wrong place.
    static const QString operadors[] = {QStringLiteral("<="), QStringLiteral(">="), QStringLiteral("<>"),
                                        QStringLiteral("="),  QStringLiteral("<"),  QStringLiteral(">")};
    for (int n = 1;; ++n) {
        QString part = DonaCampSeparat(fFiltre, n, QStringLiteral(" AND ")).trimmed();
        // The first empty part ends the parsing, so an empty filter gives no conditions and lets
        // every record through.
        if (part.isEmpty())
            break;
        for (const QString& operador : operadors) {
            if (!part.contains(operador))
                continue;
            if (part.startsWith(u'('))
                part.remove(0, 1);
            if (part.endsWith(u')'))
                part.chop(1);
            // Takes the part to pieces around its operator. "(EDAD>=18)" has lost its brackets by
            // now; the operator stands at 4, the name is EDAD and the value 18, kept as a number
            // if the field is an integer and as text otherwise. An unknown field name throws.
            const qsizetype on = part.indexOf(operador);
            tPYFiltreSenzill condicio;
            condicio.Field = &FieldByName(part.left(on).trimmed());
            condicio.Operador = OperadorDeText(operador);
            const QString valor = ValorSenseCometes(part.mid(on + operador.size()).trimmed());
            if (EsTipusEnter(condicio.Field->DataType()))
                condicio.ValorInteger = TexteAEnter(valor);
            else
                condicio.ValorString = valor;
            fFiltreCondicionsAND.push_back(condicio);
            break;
        }
    }
}

void tPYDataSet::SetFilter(const QString& parFiltre)
{
    fFiltre = parFiltre;
    // While filtering is off, or the dataset closed, only the text is kept. SetFiltered or the
    // next opening will parse it.
    if (fFiltrat && fObert) {
        AcabaEdicio();
        ParsejaFiltre();
        Resincronitza();
    }
}

void tPYDataSet::SetFiltered(bool parFiltrat)
{
    fFiltrat = parFiltrat;
    fFiltreCondicionsAND.clear();
    OblidaVisibilitat();
    if (!fObert)
        return;
    AcabaEdicio();
    if (fFiltrat)
        ParsejaFiltre();
    // Switching the filter on may hide the current record, and switching it off may bring records
    // back to a dataset that showed none, so cursor and flags are settled in both cases.
    Resincronitza();
}

// Adds a row at the end and makes it current. Each row has its own block of memory, so its address
// stays valid while the list grows or is reordered. Its memo text goes to the same position in the
// other list. parDades must have as many bytes as the blank record.
void tPYDataSet::AfegeixRegistre(const std::byte* parDades, QString parMemo)
{
    auto registre = std::make_unique_for_overwrite<std::byte[]>(fRegistreBuit.size());
    std::memcpy(registre.get(), parDades, fRegistreBuit.size());
    fDades->fRegistres.push_back(std::move(registre));
    fDades->fMemosCOMENTARIO.push_back(std::move(parMemo));
    fDades->Canvia();
    fIndex = fDades->Count() - 1;
}

void tPYDataSet::AfegeixRegistreBuit()
{
    AfegeixRegistre(fRegistreBuit.data(), QString());
}

void tPYDataSet::Insert()
{
    Append();
}

// The blank row enters the store at once and the setters then fill it in place. Cancel takes it
// out again, as fEdicioNova tells it to. The row goes at the end whatever the cursor's position,
// for Insert as well.
void tPYDataSet::Append()
{
    ComprovaObert();
    AcabaEdicio();
    AfegeixRegistreBuit();
    fEstat = dsInsert;
    fEdicioNova = true;
    fBof = fEof = false;
}

void tPYDataSet::InsertaAPosicioActual()
{
    ComprovaObert();
    if (fEof) {
        Append();
        return;
    }
    AcabaEdicio();
    // A cursor on no record, at -1, inserts at the front.
    const int punt = std::clamp(fIndex, 0, fDades->Count());
    AfegeixRegistreBuit();
    auto& registres = fDades->fRegistres;
    auto& memos = fDades->fMemosCOMENTARIO;
    // The new row was added last, and the rotation brings it to its place while the others keep
    // their order: with A, B, C, N and punt 1 the result is A, N, B, C. The memo texts must turn
    // by the same amount to stay with their rows.
    std::rotate(registres.begin() + punt, registres.end() - 1, registres.end());
    std::rotate(memos.begin() + punt, memos.end() - 1, memos.end());
    fDades->Canvia();
    fIndex = punt;
    // The state is that of an edit, but fEdicioNova marks the row as new, so Cancel removes it
    // instead of looking for a saved copy.
    fEstat = dsEdit;
    fEdicioNova = true;
    fBof = fEof = false;
}

void tPYDataSet::Edit()
{
    ComprovaObert();
    // A second call during an edit does nothing. A fresh copy would already hold the changes, and
    // Cancel could no longer undo them.
    if (fEstat == dsEdit || fEstat == dsInsert)
        return;
    const std::byte* registre = RegistreActual();
    if (!registre)
        throw EM72Error(TexteRegistreIncorrecte(fIndex));
    // Setters write straight into the record, so its bytes and its memo text are saved first for
    // Cancel to restore.
    fCopiaEdicio.assign(registre, registre + fMidaRegistre);
    fCopiaMemoEdicio = fDades->fMemosCOMENTARIO[size_t(fIndex)];
    fEdicioNova = false;
    fEstat = dsEdit;
}

void tPYDataSet::Post()
{
    // The values are already in the record, so there is only the edit to close.
    AcabaEdicio();
}

// Undoes an edit: a new row is removed from the store, while an existing one gets back the bytes
// and memo text saved by Edit. Outside an edit it does nothing.
void tPYDataSet::Cancel()
{
    if (fEstat != dsEdit && fEstat != dsInsert)
        return;
    std::byte* registre = RegistreActual();
    if (fEdicioNova) {
        if (registre)
            EsborraRegistre(fIndex);
    } else if (registre && !fCopiaEdicio.empty()) {
        std::memcpy(registre, fCopiaEdicio.data(), fCopiaEdicio.size());
        fDades->fMemosCOMENTARIO[size_t(fIndex)] = fCopiaMemoEdicio;
        fDades->Canvia();
    }
    // Kept aside because AcabaEdicio clears fEdicioNova, and the cursor is settled afterwards only
    // for a removed row.
    const bool nova = fEdicioNova;
    AcabaEdicio();
    if (nova) {
        // After a removed last row the cursor falls on the one before, or on -1 when none are
        // left. It does not go back to the row that was current before the insertion.
        fIndex = std::min(fIndex, fDades->Count() - 1);
        Resincronitza();
    }
}

void tPYDataSet::EsborraRegistre(int parIndex)
{
    fDades->fRegistres.erase(fDades->fRegistres.begin() + parIndex);
    fDades->fMemosCOMENTARIO.erase(fDades->fMemosCOMENTARIO.begin() + parIndex);
    fDades->Canvia();
}

void tPYDataSet::Delete()
{
    ComprovaObert();
    // A row still being inserted is simply given up, and Cancel removes it.
    if (fEstat == dsInsert) {
        Cancel();
        return;
    }
    if (!RegistreActual())
        throw EM72Error(TexteRegistreIncorrecte(fIndex));
    AcabaEdicio();
    EsborraRegistre(fIndex);
    // The row that followed now stands at the same index, so the cursor stays there, unless the
    // last one was removed, when it steps back by one. With no rows left this gives -1.
    fIndex = std::min(fIndex, fDades->Count() - 1);
    Resincronitza();
}

// Adds a copy of the other dataset's current record as a finished row, with no Post needed. The
// bytes are copied as they stand, null marks included, which is right only for equal layouts and
// so is checked first.
void tPYDataSet::CopiaRegistre(const tPYDataSet& parOrigen)
{
    ComprovaObert();
    if (!MateixaEstructura(parOrigen))
        throw EM72Error(QStringLiteral("No se puede copiar el registro: la estructura de origen es distinta"));
    const std::byte* origen = parOrigen.RegistreActual();
    if (!origen)
        throw EM72Error(TexteRegistreIncorrecte(parOrigen.fIndex));
    AcabaEdicio();
    // A record never moves once made, so the origin's stays put while the store grows (the
    // origin may share it); its memo text is copied, as the argument, before the texts' list grows.
    AfegeixRegistre(fMidaRegistre > 0 ? origen : fRegistreBuit.data(),
                    parOrigen.fDades->fMemosCOMENTARIO[size_t(parOrigen.fIndex)]);
    fBof = fEof = false;
}

void tPYDataSet::AfegeixFilaDeQuery(const DbQuery& parQuery)
{
    AfegeixFila(parQuery, ColumnesDeQuery(parQuery));
}

void tPYDataSet::AfegeixFilesDeQuery(DbQuery& parQuery)
{
    // One query's rows share its columns: they are matched to the fields once. The values are
    // read where the client library left them, no QVariant made for those of a plain kind.
    const std::unique_ptr<DbRowView> filaVista = DbRowView::Of(parQuery);
    std::vector<int> columnes;
    bool primera = true;
    while (filaVista->Next()) {
        // The columns are matched once there is a row, so a query without rows costs no matching.
        // The list is copied out of the dataset and stays good for the whole loop.
        if (primera)
            columnes = ColumnesDeQuery(parQuery);
        primera = false;
        AfegeixFila(*filaVista, columnes);
    }
}

template <typename tPosa>
void tPYDataSet::AfegeixFilaAmb(const std::vector<int>& parColumnes, tPosa parPosa)
{
    // Fills one new row through parPosa. Fields with a negative column have no match in the query
    // and keep the blank record's value. If a value cannot be converted the half-filled row is
    // removed before the error goes on, so the store keeps only complete rows.
    Append();
    try {
        for (size_t i = 0; i < fCamps.size(); ++i)
            if (parColumnes[i] >= 0)
                parPosa(*fCamps[i], parColumnes[i]);
    } catch (...) {
        Cancel();
        throw;
    }
    Post();
}

void tPYDataSet::AfegeixFila(const DbRowView& parFila, const std::vector<int>& parColumnes)
{
    AfegeixFilaAmb(parColumnes, [&](tPYCamp& parCamp, int parColumna) {
        PosaValorNou(parCamp, RegistreActual(), parFila, parColumna);
    });
}

namespace {

// A text of ASCII bytes as SetAsString writes it into a field of parMida characters of a new
// record (its zeros there already): cut to the field. False, nothing written, when one of the
// bytes kept is not ASCII (the text's decoding is then QString's).
bool EscriuTextAsciiNou(std::byte* parDades, int parMida, QByteArrayView parText)
{
    const qsizetype llargada = std::min<qsizetype>(parText.size(), parMida);
    // The whole kept part is checked before the first byte is written, so that False really leaves
    // the field untouched. One ASCII byte is one character, so cutting by bytes here is the same
    // as cutting by characters.
    for (qsizetype i = 0; i < llargada; ++i)
        if (static_cast<unsigned char>(parText[i]) >= 0x80)
            return false;
    for (qsizetype i = 0; i < llargada; ++i) {
        const char16_t lletra = static_cast<unsigned char>(parText[i]);
        std::memcpy(parDades + i * qsizetype(sizeof(char16_t)), &lletra, sizeof(lletra));
    }
    return true;
}

}  // namespace

// Writes a column's value straight into the bytes of a row just made by Append. It relies on that
// row being blank: a null needs no write, and a text needs no zeros after it. It must not be used
// on a row that already holds values.
void tPYDataSet::PosaValorNou(tPYCamp& parCamp, std::byte* parRegistre, const DbRowView& parFila, int parColumna)
{
    // The new record holds what a null writes.
    if (parFila.IsNull(parColumna))
        return;
    std::byte* dades = parRegistre + parCamp.Tag();
    bool escrit = false;
    switch (parCamp.DataType()) {
    case tPYTipusCamp::SmallInt:
    case tPYTipusCamp::Integer:
    case tPYTipusCamp::LargeInt:
        // An empty answer means that the row view cannot give this column as a plain integer.
        // Nothing is written then, and SetValue does the conversion below; the other kinds work in
        // the same way.
        if (const std::optional<qint64> enter = parFila.Integer(parColumna)) {
            if (parCamp.DataType() == tPYTipusCamp::SmallInt)
                Escriu<qint16>(dades, qint16(*enter));
            else if (parCamp.DataType() == tPYTipusCamp::Integer)
                Escriu<qint32>(dades, qint32(*enter));
            else
                Escriu<qint64>(dades, *enter);
            escrit = true;
        }
        break;
    case tPYTipusCamp::Currency:
        if (const std::optional<Money> import = parFila.Amount(parColumna)) {
            Escriu<qint64>(dades, import->units());
            escrit = true;
        }
        break;
    case tPYTipusCamp::DateTime:
        if (const std::optional<QDate> dia = parFila.Date(parColumna)) {
            // An invalid day leaves the field as the blank record has it: null, or zero bytes in a
            // required field, which read as no date.
            if (!dia->isValid())
                return;
            Escriu<qint64>(dades, dia->toJulianDay() * cMilisegonsDia);
            escrit = true;
        }
        break;
    case tPYTipusCamp::String:
        if (const std::optional<QByteArrayView> text = parFila.Utf8(parColumna))
            escrit = EscriuTextAsciiNou(dades, parCamp.Size(), *text);
        break;
    default: break;
    }
    if (!escrit) {
        parCamp.SetValue(parFila.Value(parColumna));
        return;
    }
    // The blank row marks the field as null, so a value written here directly must also clear the
    // mark. SetValue does this by itself through SetFieldData.
    if (!parCamp.Required())
        dades[parCamp.DataSize()] = std::byte{0};
}

void tPYDataSet::AfegeixFila(const DbQuery& parQuery, const std::vector<int>& parColumnes)
{
    AfegeixFilaAmb(parColumnes,
                   [&](tPYCamp& parCamp, int parColumna) { parCamp.SetValue(parQuery.Value(parColumna)); });
}

// Gives, for each field, the query's column of the same name. The last match is kept and used
// again while the column names are the same and in the same order. The reference returned is to
// that kept list, so the next query with other columns changes it.
const std::vector<int>& tPYDataSet::ColumnesDeQuery(const DbQuery& parQuery)
{
    // Rows come from one query after another: the names are compared, never a query's address,
    // which a later query may reuse.
    bool mateixes = fNomsColumnes.size() == parQuery.FieldCount() && fColumnes.size() == fCamps.size();
    for (int i = 0; mateixes && i < parQuery.FieldCount(); ++i)
        mateixes = fNomsColumnes[i] == parQuery.FieldName(i);
    if (mateixes)
        return fColumnes;
    fNomsColumnes.clear();
    for (int i = 0; i < parQuery.FieldCount(); ++i)
        fNomsColumnes << parQuery.FieldName(i);
    fColumnes.assign(fCamps.size(), -1);
    for (size_t i = 0; i < fCamps.size(); ++i) {
        // When the query lists its columns in the layout's order each field is matched at its own
        // position, with no search. Only the others are looked up by name.
        const QString& nom = fCamps[i]->FieldName();
        if (int(i) < fNomsColumnes.size() && fNomsColumnes[int(i)].compare(nom, Qt::CaseInsensitive) == 0)
            fColumnes[i] = int(i);
        else
            fColumnes[i] = parQuery.FieldIndex(nom);
    }
    return fColumnes;
}

// Changes a field of the current record, and only during an edit or insertion. parBuffer must hold
// the field's full width; a null pointer writes a null, that is, zero bytes and, where the field
// has one, the mark.
void tPYDataSet::SetFieldData(const tPYCamp& parCamp, const void* parBuffer)
{
    ComprovaEditant();
    std::byte* registre = RegistreActual();
    if (!registre)
        throw EM72Error(TexteRegistreIncorrecte(fIndex));
    const int mida = parCamp.DataSize();
    std::byte* dades = registre + parCamp.Tag();
    const std::byte marca = parBuffer ? std::byte{0} : cNul;
    // The rules write the same values again on every pass: a write that changes no byte leaves
    // the store's version, and with it what the datasets remember of its rows, as they were.
    const bool nulIgual = parCamp.Required() || dades[mida] == marca;
    const bool igual = nulIgual
                       && (parBuffer ? std::memcmp(dades, parBuffer, size_t(mida)) == 0
                                     : std::all_of(dades, dades + mida, [](std::byte b) { return b == std::byte{0}; }));
    if (igual)
        return;
    if (parBuffer)
        std::memcpy(dades, parBuffer, size_t(mida));
    else
        std::memset(dades, 0, size_t(mida));
    if (!parCamp.Required())
        dades[mida] = marca;
    fDades->Canvia();
}

// A record has a single memo text, whichever field is asked for, so parCamp makes no difference
// and all the memo fields of a layout share that text.
std::unique_ptr<tPYBlobSS> tPYDataSet::CreateBlobStream(const tPYCamp& parCamp, tPYModeBlob parMode)
{
    (void)parCamp;
    // Writing starts from an empty text and replaces the old one when the stream ends, even if
    // nothing was written. The other modes start from the present text.
    QString text = parMode == tPYModeBlob::Escriptura ? QString() : TexteMemo();
    // Only a stream that may change the text gets the dataset, since its destructor writes back
    // whenever it has one.
    return std::make_unique<tPYBlobSS>(std::move(text), parMode == tPYModeBlob::Lectura ? nullptr : this);
}

QString tPYDataSet::TexteMemo() const
{
    if (!RegistreActual())
        return QString();
    return fDades->fMemosCOMENTARIO[size_t(fIndex)];
}

void tPYDataSet::PosaTexteMemo(const QString& parText)
{
    // The edit state is required here but not in PosaTexteMemoDelRegistre, which a blob stream
    // calls on its end, when the edit may be over.
    ComprovaEditant();
    PosaTexteMemoDelRegistre(parText);
}

void tPYDataSet::PosaTexteMemoDelRegistre(const QString& parText)
{
    if (!RegistreActual())
        throw EM72Error(TexteRegistreIncorrecte(fIndex));
    fDades->fMemosCOMENTARIO[size_t(fIndex)] = parText;
    fDades->Canvia();
}

// Gives an invalid QVariant both for a null value and for a field that does not exist, so a caller
// cannot tell the two apart here.
QVariant tFilaPYDataSet::Valor(const QString& parCamp) const
{
    const tPYCamp* camp = fDataSet.FindField(parCamp);
    return camp ? camp->Value() : QVariant();
}

QString tFilaPYDataSet::Texte(const QString& parCamp) const
{
    // The usual kind is read directly from the field, without a QVariant. A missing field or one
    // of another kind is left to the base class; Dia and Enter choose in the same way.
    const tPYCamp* camp = fDataSet.FindField(parCamp);
    if (camp && camp->DataType() == tPYTipusCamp::String)
        return camp->AsString();
    return tFilaPY::Texte(parCamp);
}

QDate tFilaPYDataSet::Dia(const QString& parCamp) const
{
    const tPYCamp* camp = fDataSet.FindField(parCamp);
    if (camp && camp->DataType() == tPYTipusCamp::DateTime)
        return camp->AsDate();
    return tFilaPY::Dia(parCamp);
}

int tFilaPYDataSet::Enter(const QString& parCamp) const
{
    const tPYCamp* camp = fDataSet.FindField(parCamp);
    // A null integer counts as 0. The value is narrowed to int, so a LargeInt column must hold
    // numbers within that range.
    if (camp && EsTipusEnter(camp->DataType()))
        return camp->IsNull() ? 0 : int(camp->AsInteger());
    return tFilaPY::Enter(parCamp);
}

QString tFilaPYDataSet::Texte(const tPYNomCamp& parCamp) const
{
    // The name object remembers the field for each layout, so reading row after row of one dataset
    // does not search for the name again.
    const tPYCamp* camp = parCamp.Camp(fDataSet);
    if (camp && camp->DataType() == tPYTipusCamp::String)
        return camp->AsString();
    return tFilaPY::Texte(QLatin1String(parCamp.Nom()));
}

int tFilaPYDataSet::Enter(const tPYNomCamp& parCamp) const
{
    const tPYCamp* camp = parCamp.Camp(fDataSet);
    if (camp && EsTipusEnter(camp->DataType()))
        return camp->IsNull() ? 0 : int(camp->AsInteger());
    return tFilaPY::Enter(QLatin1String(parCamp.Nom()));
}
