#include "M72.BD.DDLComu.h"

#include "M72.Defs.Funcions.h"
#include "Money.h"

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
