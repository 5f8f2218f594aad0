#include "M72.BD.DDLComu.h"

#include "M72.Defs.Funcions.h"
#include "Money.h"

#include <QDateTime>
#include <QStringList>

#include <cmath>

namespace {

// Firebird's limit for constraint names; MySQL takes the same names.
constexpr int cLongitudMaximaNomConstraint = 31;

} // namespace

const QString cM72FiLiniaDDL = QStringLiteral("\r\n");
const QString cM72PrefixForeignKey = QStringLiteral("FOREIGN_KEY_");

void AfegeixLiniaDDL(QString& parText, const QString& parLinia)
{
    parText += parLinia;
    parText += cM72FiLiniaDDL;
}

QString BlocLiniesDDL(const char* parText)
{
    QString text = QString::fromLatin1(parText);
    if (text.startsWith(u'\n'))
        text.remove(0, 1);
    return text.replace(u'\n', cM72FiLiniaDDL);
}

bool EsCampClauPrimaria(tM72Constraints parConstraints)
{
    return parConstraints == tcPrimarykey || parConstraints == tcPrimaryKeyGenerator;
}

bool TeValorDefinit(const QVariant& parValor)
{
    return parValor.isValid() && !parValor.isNull();
}

QString DonaNomForeignKey(const QString& parNomTaula, const QString& parCampsLocals)
{
    return (cM72PrefixForeignKey + parNomTaula + QString(parCampsLocals).replace(u';', u'_'))
        .left(cLongitudMaximaNomConstraint);
}

QString DonaDDLForeignKeys(const QString& parNomTaula, const QString& parForeignKeys)
{
    QString text;
    const QStringList entrades = parForeignKeys.split(u',', Qt::SkipEmptyParts);
    for (const QString& entrada : entrades) {
        const int posBarra = entrada.indexOf(u'|');
        QString locals = posBarra < 0 ? QString() : entrada.left(posBarra);
        const QString referencia = entrada.mid(posBarra + 1);
        const bool cascada = locals.startsWith(u'*');
        if (cascada)
            locals.remove(0, 1);

        AfegeixLiniaDDL(text, QStringLiteral("ALTER TABLE ") + parNomTaula);
        AfegeixLiniaDDL(text, QStringLiteral("ADD CONSTRAINT ") + DonaNomForeignKey(parNomTaula, locals));
        AfegeixLiniaDDL(text, QStringLiteral("FOREIGN KEY (") + QString(locals).replace(u';', u',') + u')');
        AfegeixLiniaDDL(text, QStringLiteral("REFERENCES ") + QString(referencia).replace(u';', u','));
        AfegeixLiniaDDL(text, cascada ? QStringLiteral("ON DELETE CASCADE")
                                      : QStringLiteral("ON DELETE NO ACTION"));
        AfegeixLiniaDDL(text, QStringLiteral("ON UPDATE CASCADE;"));
    }
    return text;
}

QString DonaDDLAddicionsComunes(const QString& parNomTaula)
{
    if (parNomTaula == QLatin1String("NXGAR"))
        return BlocLiniesDDL(R"(
CREATE VIEW NXGAR_VIEW
(REGISTRE,C_EMPRESA,C_LOCALID)
AS
SELECT NXGAR.REGISTRE,KVCLI.C_EMPRESA,KVCLI.C_LOCALID
FROM NXGAR
LEFT JOIN KVCLI ON (NXGAR.NUM_CLI = KVCLI.C_NUMERO);
)");
    static const struct {
        const char* Taula;
        const char* Index;
    } indexs[] = {
        {"LGVEV", "CREATE INDEX LGVEV_SBC ON LGVEV (V_SUBCNTA,V_FECHA_VN,V_ID);"},
        {"LGVEP", "CREATE INDEX LGVEP_SBC ON LGVEP (V_SUBCNTA,V_FECHA_VN,V_ID);"},
        {"LGAMR", "CREATE INDEX LGAMR_SBC ON LGAMR (M_SCTA_INV,M_FECHA_AM,M_ID);"},
    };
    QString text;
    for (const auto& index : indexs)
        if (parNomTaula == QLatin1String(index.Taula))
            AfegeixLiniaDDL(text, QLatin1String(index.Index));
    return text;
}

QString DonaTipusCampDDL(const tM72NomsTipusDDL& parNoms, tM72TipusDada parTipus, quint16 parLongitud,
                         quint8 parDecimals)
{
    const QString decimal = QStringLiteral("%1(%2,%3)").arg(QLatin1String(parNoms.Decimal)).arg(parLongitud).arg(parDecimals);
    switch (parTipus) {
    case tCaracter:
        return QStringLiteral("%1(%2)").arg(QLatin1String(parNoms.Caracter)).arg(parLongitud);
    case tNumeric:
    case tNumericPositiu:
        if (parDecimals > 0)
            return decimal;
        return parLongitud <= 9 ? QString(QLatin1String(parNoms.Enter)) : QStringLiteral("BIGINT");
    case tMoneda:
        return decimal;
    case tSubcompte:
        return QLatin1String(parNoms.Enter);
    case tMemorandum:
        return QLatin1String(parNoms.Memo);
    case tData:
        return QStringLiteral("DATE");
    case tHora:
        return QStringLiteral("TIME");
    case tDataHora:
        return QLatin1String(parNoms.DataHora);
    case tBoolea:
        break;
    }
    throw EM72DefinicioBD(QStringLiteral("Falta caso de tipo"));
}

QString DonaValorConstantDDL(const QVariant& parValor, QString (*parDataConstant)(const QDate&),
                             QString (*parTexteConstant)(QString))
{
    switch (parValor.metaType().id()) {
    case QMetaType::QDate:
        return parDataConstant(parValor.toDate());
    case QMetaType::QDateTime:
        // A date-and-time default keeps its date, as a date default does.
        return parDataConstant(parValor.toDateTime().date());
    case QMetaType::QString:
    case QMetaType::QChar:
        return parTexteConstant(parValor.toString());
    case QMetaType::QByteArray:
        return parTexteConstant(QString::fromUtf8(parValor.toByteArray()));
    default:
        return DonaConstantNumericaDDL(parValor);
    }
}

QString DonaConstantNumericaDDL(const QVariant& parValor)
{
    if (parValor.metaType() == QMetaType::fromType<Money>())
        return MonedaATextePunt(parValor.value<Money>());
    const int tipus = parValor.metaType().id();
    if (tipus == QMetaType::Double || tipus == QMetaType::Float) {
        // A fraction would be lost as a whole number: written as an amount instead.
        const double valor = parValor.toDouble();
        if (std::isfinite(valor) && valor != std::trunc(valor))
            return MonedaATextePunt(Money::fromDouble(valor));
    }
    return QString::number(parValor.toLongLong());
}
