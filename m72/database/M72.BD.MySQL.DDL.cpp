/*
 * Turns table and field definitions into MySQL text. A column is always its type followed by its
 * clauses, and CREATE TABLE and the column text for ALTER TABLE share the same two helpers, so
 * both give a field the same clauses. The whole script wraps the CREATE TABLE between the fixed
 * procedures that precede it and the keys, indexes and triggers that need the table to exist.
 */
#include "M72.BD.MySQL.DDL.h"

#include "M72.BD.DDLComu.h"
#include "M72.BD.MySQL.DDLFixos.h"

#include <QDate>
#include <QStringList>

namespace {

// The room planning's guest names are text: one row holds 732 cells of 30 characters.
const QString cCampNomsPlanning = QStringLiteral("P_NOMBRES");

const tM72NomsTipusDDL cNomsTipusMySQL{"VARCHAR", "DECIMAL", "INT", "LONGBLOB", "DATETIME"};

// parMemoTexte affects memos alone: a field of another type keeps its usual type even when the
// flag is set.
QString DonaTipusCamp(tM72TipusDada parTipus, quint16 parLongitud, quint8 parDecimals, bool parMemoTexte)
{
    if (parMemoTexte && parTipus == tMemorandum)
        return QStringLiteral("LONGTEXT");
    return DonaTipusCampDDL(cNomsTipusMySQL, parTipus, parLongitud, parDecimals);
}

// Key columns get no clause: PRIMARY KEY makes them NOT NULL.
QString DonaClausulesColumna(tM72TipusDada parTipus, tM72Constraints parConstraints,
                             const QVariant& parValorPerDefecte)
{
    QString clausules;
    if (parConstraints == tcNormal && EsTipusDadaNumeric(parTipus))
        clausules += QStringLiteral(" NOT NULL");
    if (parConstraints == tcPrimaryKeyGenerator)
        clausules += QStringLiteral(" NOT NULL AUTO_INCREMENT ");
    const bool admetDefault = parConstraints == tcNormal || parConstraints == tcAdmetNull;
    // Added only when no default was given, so that the next test cannot write a second DEFAULT
    // clause.
    if (parConstraints == tcNormal && parTipus == tCaracter && !TeValorDefinit(parValorPerDefecte))
        clausules += QStringLiteral(" DEFAULT ''");
    // Memos are left out because MySQL refuses a literal default on BLOB and TEXT columns.
    if (admetDefault && TeValorDefinit(parValorPerDefecte) && parTipus != tMemorandum)
        clausules += QStringLiteral(" DEFAULT ")
                     + tM72MySQLDDL::DonaValorConstantCamp(parValorPerDefecte);
    return clausules;
}

QString DonaDefinicioColumna(const tM72DefinicioCamp& parCamp, bool parMemoTexte)
{
    return DonaTipusCamp(parCamp.Tipus, parCamp.Longitud, parCamp.Decimals, parMemoTexte)
           + DonaClausulesColumna(parCamp.Tipus, parCamp.Constraints, parCamp.ValorPerDefecte);
}

QString DonaCreateTable(const tM72DefTaula& parDefTaula)
{
    const bool taulaPlanning = parDefTaula.Nom == QLatin1String("LMPLA");
    QString text;
    AfegeixLiniaDDL(text, QStringLiteral("CREATE TABLE `") + parDefTaula.Nom + QStringLiteral("` ("));
    QStringList clau;
    // A definition without a field list counts as one with no fields.
    const int numCamps = parDefTaula.DefCamps ? parDefTaula.DefCamps->Count() : 0;
    for (int i = 0; i < numCamps; ++i) {
        const tM72DefinicioCamp& camp = *parDefTaula.DefCamps->Items(i);
        const bool memoTexte = taulaPlanning && camp.NomCamp == cCampNomsPlanning;
        AfegeixLiniaDDL(text, QLatin1String(i == 0 ? "`" : ",`") + camp.NomCamp + QStringLiteral("` ")
                                  + DonaDefinicioColumna(camp, memoTexte));
        // Key columns are gathered in field order, which becomes the order of the primary key's
        // index: fields A and B give ",PRIMARY KEY (A,B)".
        if (EsCampClauPrimaria(camp.Constraints))
            clau << camp.NomCamp;
    }
    if (!clau.isEmpty())
        AfegeixLiniaDDL(text, QStringLiteral(",PRIMARY KEY (") + clau.join(u',') + u')');
    AfegeixLiniaDDL(text, QStringLiteral(")"));
    // The statement's only line ending in ";", since the script runner cuts there.
    AfegeixLiniaDDL(text, QStringLiteral("ENGINE = INNODB CHARACTER SET utf8 COLLATE utf8_spanish_ci;"));
    return text;
}

QString DonaTexteConstant(QString parTexte)
{
    // Backslashes go first: done later, this step would double the ones added before the quotes,
    // and the quote would then close the literal. O'Neil becomes 'O\'Neil'.
    parTexte.replace(u'\\', QStringLiteral("\\\\"));
    parTexte.replace(u'\'', QStringLiteral("\\'"));
    parTexte.replace(u'"', QStringLiteral("\\\""));
    return u'\'' + parTexte + u'\'';
}

QString DonaDataConstant(const QDate& parData)
{
    return QStringLiteral("'%1-%2-%3'")
        .arg(parData.year(), 4, 10, QLatin1Char('0'))
        .arg(parData.month(), 2, 10, QLatin1Char('0'))
        .arg(parData.day(), 2, 10, QLatin1Char('0'));
}

} // namespace

QString tM72MySQLDDL::DonaDDLCrearTaula(const tM72DefTaula& parDefTaula,
                                        tM72DriverElementDefs parElementsAIncloure)
{
    // The flag governs the text on both sides of the table, so asking for te_edProcessos alone
    // gives procedures, keys and triggers with no CREATE TABLE between them.
    const bool processos = parElementsAIncloure.testFlag(te_edProcessos);
    QString text;
    if (processos)
        text += DonaDDLProcedimentsPrevisMySQL(parDefTaula.Nom);
    if (parElementsAIncloure.testFlag(te_edEstructura))
        text += DonaCreateTable(parDefTaula);
    if (processos) {
        text += DonaDDLForeignKeys(parDefTaula.Nom, parDefTaula.ForeignKeys);
        text += DonaDDLAddicionsFixesMySQL(parDefTaula.Nom);
    }
    return text;
}

QString tM72MySQLDDL::DonaCadenaDefincioCamp(const QString& parNomCamp, tM72TipusDada parTipus,
                                             tM72Constraints parConstraints, quint16 parLongitud,
                                             quint8 parDecimals, const QVariant& parValorPerDefecte,
                                             tM72DriverTipusDefCamp /*parInfo*/)
{
    // No table name arrives here, so the field name alone selects LONGTEXT, while DonaCreateTable
    // also requires the table to be LMPLA.
    return DonaTipusCamp(parTipus, parLongitud, parDecimals, parNomCamp == cCampNomsPlanning)
           + DonaClausulesColumna(parTipus, parConstraints, parValorPerDefecte);
}

QString tM72MySQLDDL::DonaValorConstantCamp(const QVariant& parValor)
{
    return DonaValorConstantDDL(parValor, DonaDataConstant, DonaTexteConstant);
}
