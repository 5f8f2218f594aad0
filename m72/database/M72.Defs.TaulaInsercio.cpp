#include "M72.Defs.TaulaInsercio.h"

#include "DbValues.h"
#include "Money.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>
#include <QTime>

#include <cstdlib>
#include <limits>

namespace {

// Controls and the C1 block may be replaced on their way to a single-byte column.
bool TextSenseConversions(const QString& parText)
{
    for (const QChar c : parText) {
        const char16_t u = c.unicode();
        if ((u < 0x20 && u != u'\t' && u != u'\n' && u != u'\r') || (u >= 0x7F && u < 0xA0) || c.isSurrogate())
            return false;
    }
    return true;
}

// A CHAR or VARCHAR value as the engines read it back: CHAR without its filling blanks, an
// empty text never null.
std::optional<QVariant> TextDesat(const DbColumnType& parTipus, const QVariant& parValor)
{
    if (parValor.typeId() != QMetaType::QString)
        return std::nullopt;
    const QString& text = *static_cast<const QString*>(parValor.constData());
    // Longer than the column: the engines cut trailing blanks instead of refusing it.
    if (parTipus.Size <= 0 || text.size() > parTipus.Size || !TextSenseConversions(text))
        return std::nullopt;
    const bool perdBlancs = parTipus.Storage == DbColumnStorage::BlankPadded && text.endsWith(u' ');
    if (text.isEmpty() || (perdBlancs && WithoutTrailingBlanks(text).isEmpty()))
        return QVariant(QString::fromUtf8("", 0));
    if (perdBlancs)
        return QVariant(WithoutTrailingBlanks(text));
    return parValor;
}

bool EnterSegur(const QVariant& parValor)
{
    if (!IsWholeNumber(parValor))
        return false;
    switch (parValor.typeId()) {
    case QMetaType::UInt:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        return parValor.toULongLong() <= quint64(std::numeric_limits<qint64>::max());
    default:
        return true;
    }
}

// Amounts are rounded to the column's scale, halves away from zero, as both engines do.
std::optional<QVariant> DecimalDesat(const DbColumnType& parTipus, const QVariant& parValor)
{
    // Wider scales come back as floating point; scale 0 as whole numbers.
    if (parTipus.Scale < 1 || parTipus.Scale > 4)
        return std::nullopt;
    constexpr qint64 cMaximUnitats = 100'000'000'000'000'000;  // far inside 64 bits
    if (IsMoney(parValor)) {
        const Money import = parValor.value<Money>();
        if (std::llabs(import.units()) > cMaximUnitats)
            return std::nullopt;
        return QVariant::fromValue(import.roundedTo(parTipus.Scale));
    }
    if (EnterSegur(parValor) && std::llabs(parValor.toLongLong()) <= cMaximUnitats / Money::UnitsPerWhole)
        return QVariant::fromValue(Money::fromUnits(parValor.toLongLong() * Money::UnitsPerWhole));
    return std::nullopt;
}

// Years 1 to 9999, as both engines keep them.
bool DataDinsDelMarge(const QDate& parData)
{
    static const qint64 primer = QDate(1, 1, 1).toJulianDay();
    static const qint64 darrer = QDate(9999, 12, 31).toJulianDay();
    return parData.isValid() && parData.toJulianDay() >= primer && parData.toJulianDay() <= darrer;
}

// Firebird keeps ten-thousandths of a second, more than a QTime holds; a MySQL column may keep
// none, so a time with milliseconds is read back there.
bool HoraSencera(const QTime& parHora, tM72Engine parEngine)
{
    return parHora.isValid() && (parEngine == te_FireBird || parHora.msec() == 0);
}

std::optional<QVariant> DataHoraDesada(const DbColumnType& parTipus, const QVariant& parValor, tM72Engine parEngine)
{
    switch (parTipus.Kind) {
    case DbColumnKind::Date:
        if (parValor.typeId() == QMetaType::QDate
            && DataDinsDelMarge(*static_cast<const QDate*>(parValor.constData())))
            return parValor;
        return std::nullopt;
    case DbColumnKind::Time:
        if (parValor.typeId() == QMetaType::QTime
            && HoraSencera(*static_cast<const QTime*>(parValor.constData()), parEngine))
            return parValor;
        return std::nullopt;
    default: {
        if (parValor.typeId() != QMetaType::QDateTime)
            return std::nullopt;
        const QDateTime& moment = *static_cast<const QDateTime*>(parValor.constData());
        if (!moment.isValid() || !DataDinsDelMarge(moment.date()) || !HoraSencera(moment.time(), parEngine))
            return std::nullopt;
        // Both engines keep the date and the time as written, read back in local time.
        if (moment.timeSpec() == Qt::LocalTime)
            return parValor;
        return QVariant(QDateTime(moment.date(), moment.time()));
    }
    }
}

// An empty BLOB reads back as a null array on one engine and not on the other.
std::optional<QVariant> BlobDesat(const QVariant& parValor)
{
    QByteArray bytes;
    if (parValor.typeId() == QMetaType::QByteArray)
        bytes = parValor.toByteArray();
    else if (parValor.typeId() == QMetaType::QString)
        bytes = parValor.toString().toUtf8();
    else
        return std::nullopt;
    if (bytes.isEmpty())
        return std::nullopt;
    return QVariant(bytes);
}

}  // namespace

std::optional<QVariant> ValorDesat(const DbColumnType& parTipus, const QVariant& parValor, tM72Engine parEngine)
{
    if (parTipus.Storage == DbColumnStorage::EngineOwn)
        return std::nullopt;
    // An explicit NULL is kept, the column's default notwithstanding.
    if (!parValor.isValid() || parValor.isNull())
        return QVariant();
    switch (parTipus.Kind) {
    case DbColumnKind::Text:
        return TextDesat(parTipus, parValor);
    case DbColumnKind::Integer:
        if (EnterSegur(parValor))
            return QVariant(qint64(parValor.toLongLong()));
        return std::nullopt;
    case DbColumnKind::Decimal:
        return DecimalDesat(parTipus, parValor);
    case DbColumnKind::Date:
    case DbColumnKind::Time:
    case DbColumnKind::Timestamp:
        return DataHoraDesada(parTipus, parValor, parEngine);
    case DbColumnKind::Blob:
        return BlobDesat(parValor);
    default:
        return std::nullopt;
    }
}

namespace {

// The NEW.<field> (NEW.`field`, NEW."field") of a trigger's source, upper case.
void AfegeixCampsNew(const QString& parFont, QStringList& parCamps)
{
    static const QRegularExpression nou(QStringLiteral(R"re(\bNEW\s*\.\s*[`"]?([\w$]+))re"),
                                        QRegularExpression::CaseInsensitiveOption);
    for (auto coincidencies = nou.globalMatch(parFont); coincidencies.hasNext();) {
        const QString camp = coincidencies.next().captured(1).toUpper();
        if (!parCamps.contains(camp))
            parCamps << camp;
    }
}

// Firebird's trigger types: type + 1 holds the phase in its lowest bit (0 before, 1 after)
// and up to three actions of two bits each from bit 1 (1 insert, 2 update, 3 delete).
constexpr qint64 cTipusTriggerMesAlt = 114;

bool EsTriggerAbansDInsercio(qint64 parTipus)
{
    const qint64 codi = parTipus + 1;
    if (codi & 1)
        return false;
    for (int desplacament : {1, 3, 5})
        if (((codi >> desplacament) & 3) == 1)
            return true;
    return false;
}

std::optional<QStringList> CampsTriggersFireBird(DbConnection& parConnexio, const QString& parTaula)
{
    auto query = parConnexio.Open(
        QStringLiteral("SELECT R.RDB$VIEW_BLR, T.RDB$TRIGGER_TYPE, T.RDB$TRIGGER_SOURCE FROM RDB$RELATIONS R "
                       "LEFT JOIN RDB$TRIGGERS T ON T.RDB$RELATION_NAME = R.RDB$RELATION_NAME "
                       "WHERE R.RDB$RELATION_NAME = :TAULA"),
        DbParams({{QStringLiteral("TAULA"), parTaula.trimmed().toUpper()}}));
    bool trobada = false;
    QStringList camps;
    while (query->Next()) {
        trobada = true;
        // Inserting into a view runs the triggers of the tables under it too.
        if (query->Value(0).isValid())
            return std::nullopt;
        const QVariant tipus = query->Value(1);
        if (!tipus.isValid())
            continue;
        // Types of the database or of its statements never name a table: not known here.
        if (tipus.toLongLong() < 1 || tipus.toLongLong() > cTipusTriggerMesAlt)
            return std::nullopt;
        if (!EsTriggerAbansDInsercio(tipus.toLongLong()))
            continue;
        const QVariant font = query->Value(2);
        if (!font.isValid())
            return std::nullopt;
        AfegeixCampsNew(font.toString(), camps);
    }
    if (!trobada)
        return std::nullopt;
    return camps;
}

std::optional<QStringList> CampsTriggersMySQL(DbConnection& parConnexio, const QString& parTaula)
{
    auto query = parConnexio.Open(
        QStringLiteral("SELECT T.TABLE_TYPE, G.ACTION_STATEMENT FROM information_schema.TABLES T "
                       "LEFT JOIN information_schema.TRIGGERS G ON G.EVENT_OBJECT_SCHEMA = T.TABLE_SCHEMA "
                       "AND G.EVENT_OBJECT_TABLE = T.TABLE_NAME AND G.EVENT_MANIPULATION = 'INSERT' "
                       "AND G.ACTION_TIMING = 'BEFORE' "
                       "WHERE T.TABLE_SCHEMA = DATABASE() AND T.TABLE_NAME = :TAULA"),
        DbParams({{QStringLiteral("TAULA"), parTaula.trimmed()}}));
    bool trobada = false;
    QStringList camps;
    while (query->Next()) {
        trobada = true;
        if (query->Value(0).toString() != QLatin1String("BASE TABLE"))
            return std::nullopt;
        if (query->Value(1).isValid())
            AfegeixCampsNew(query->Value(1).toString(), camps);
    }
    if (!trobada)
        return std::nullopt;
    return camps;
}

}  // namespace

std::optional<QStringList> CampsDelsTriggersDInsercio(DbConnection& parConnexio, tM72Engine parEngine,
                                                       const QString& parTaula)
{
    switch (parEngine) {
    case te_FireBird:
        return CampsTriggersFireBird(parConnexio, parTaula);
    case te_MySql:
        return CampsTriggersMySQL(parConnexio, parTaula);
    default:
        return std::nullopt;
    }
}

namespace {

// COLUMN_DEFAULT as MariaDB from 10.2.7 writes it: NULL, numbers bare, texts quoted, and
// expressions (current_timestamp() and the like) bare too.
std::optional<QVariant> LiteralMariaDb(const QString& parDefecte)
{
    static const QRegularExpression enter(QStringLiteral(R"re(^-?\d{1,18}\z)re"));
    static const QRegularExpression decimal(QStringLiteral(R"re(^-?\d{1,14}\.\d{1,4}\z)re"));
    if (parDefecte == QLatin1String("NULL"))
        return QVariant();
    if (enter.match(parDefecte).hasMatch())
        return QVariant(parDefecte.toLongLong());
    if (decimal.match(parDefecte).hasMatch())
        if (const std::optional<Money> import = Money::tryFromString(parDefecte))
            return QVariant::fromValue(*import);
    const QStringView dins = QStringView(parDefecte).mid(1, parDefecte.size() - 2);
    if (parDefecte.size() >= 2 && parDefecte.startsWith(u'\'') && parDefecte.endsWith(u'\'')
        && !dins.contains(u'\'') && !dins.contains(u'\\'))
        return QVariant(dins.toString());
    return std::nullopt;
}

}  // namespace

QHash<QString, QVariant> DefectesLiteralsMariaDb(DbConnection& parConnexio, tM72Engine parEngine,
                                                 const QString& parTaula)
{
    QHash<QString, QVariant> defectes;
    if (parEngine != te_MySql)
        return defectes;
    auto query = parConnexio.Open(
        QStringLiteral("SELECT COLUMN_NAME, COLUMN_DEFAULT FROM information_schema.COLUMNS "
                       "WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = :TAULA"),
        DbParams({{QStringLiteral("TAULA"), parTaula.trimmed()}}));
    while (query->Next()) {
        // No default at all: the server's own rule for the column applies.
        if (!query->Value(1).isValid())
            continue;
        if (std::optional<QVariant> literal = LiteralMariaDb(query->Value(1).toString()))
            defectes.insert(query->Value(0).toString().toUpper(), std::move(*literal));
    }
    return defectes;
}
