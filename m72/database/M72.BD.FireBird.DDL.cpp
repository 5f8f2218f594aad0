/*
 * Turns a table definition into Firebird script text. DonaDDLCrearTaula joins two halves chosen by
 * flags: the structure (CREATE TABLE, then the generator and trigger of an auto-numbered key) and
 * the processes (foreign keys, then the fixed additions of that table). Column text comes from
 * DonaCadenaDefincioCamp, which CREATE TABLE calls with all three parts and which can also give
 * the DEFAULT clause alone. The functions keep no state between calls, so the result depends just
 * on the definition passed in.
 */
#include "M72.BD.FireBird.DDL.h"

#include "M72.BD.DDLComu.h"
#include "M72.BD.FireBird.DDLFixos.h"

#include <QDate>
#include <QStringList>

namespace {

const tM72NomsTipusDDL cNomsTipusFireBird{"CHAR", "NUMERIC", "INTEGER", "BLOB SUB_TYPE BINARY SEGMENT SIZE 20",
                                         "TIMESTAMP"};

// At most one clause results, since the two conditions ask opposite things of the value. Primary
// keys and memos get none. A tcNormal number with value 0 gives " DEFAULT 0"; a tcNormal text with
// no value gives an empty string as default, so that a row inserted without it does not hold NULL.
QString DonaClausulesDefault(tM72TipusDada parTipus, tM72Constraints parConstraints,
                             const QVariant& parValorPerDefecte)
{
    QString clausules;
    if (!EsCampClauPrimaria(parConstraints) && TeValorDefinit(parValorPerDefecte) && parTipus != tMemorandum)
        clausules += QStringLiteral(" DEFAULT ")
                     + tM72FireBirdDDL::DonaValorConstantCamp(parValorPerDefecte);
    if (parConstraints == tcNormal && parTipus == tCaracter && !TeValorDefinit(parValorPerDefecte))
        clausules += QStringLiteral(" DEFAULT ''");
    return clausules;
}

// Memos are let through first, so they stay nullable whatever their constraint. Key fields are NOT
// NULL because a primary key demands it; of the rest, just the tcNormal numbers are.
bool EsNotNull(tM72TipusDada parTipus, tM72Constraints parConstraints)
{
    if (parTipus == tMemorandum)
        return false;
    return EsCampClauPrimaria(parConstraints) || (parConstraints == tcNormal && EsTipusDadaNumeric(parTipus));
}

QString DonaCreateTable(const tM72DefTaula& parDefTaula)
{
    const auto tots = tM72DriverTipusDefCamp(te_tdc_TipusExcepteDefault) | te_tdc_Default | te_tdc_Collate;
    QStringList columnes;
    QStringList clau;
    // A table without a field list is treated as one with zero fields, which keeps the loop from
    // following a null pointer.
    const int numCamps = parDefTaula.DefCamps ? parDefTaula.DefCamps->Count() : 0;
    for (int i = 0; i < numCamps; ++i) {
        const tM72DefinicioCamp& camp = *parDefTaula.DefCamps->Items(i);
        columnes << camp.NomCamp + QLatin1Char(' ')
                        + tM72FireBirdDDL::DonaCadenaDefincioCamp(camp.NomCamp, camp.Tipus,
                                                                  camp.Constraints, camp.Longitud,
                                                                  camp.Decimals,
                                                                  camp.ValorPerDefecte, tots);
        if (EsCampClauPrimaria(camp.Constraints))
            clau << camp.NomCamp;
    }

    QString text = QStringLiteral("CREATE TABLE ") + parDefTaula.Nom + QStringLiteral(" (")
                   + columnes.join(QLatin1Char(','));
    // The key is written as a named table constraint after the columns, so several key fields form
    // one composite key in column order.
    if (!clau.isEmpty()) {
        AfegeixLiniaDDL(text, QStringLiteral(","));
        AfegeixLiniaDDL(text, QStringLiteral("CONSTRAINT PK_") + parDefTaula.Nom);
        AfegeixLiniaDDL(text, QStringLiteral("PRIMARY KEY (") + clau.join(QLatin1Char(',')) + u')');
    }
    text += QStringLiteral(");");
    return text;
}

// The two SII record tables leave each new key in the session for the SII code to read.
bool EsGeneradorRegistresSII(const QString& parNomGenerador)
{
    // The first two characters of the generator name are skipped, so the match holds for any
    // two-letter table prefix: table XXSIIA with key R_ID gives XXSIIA_R_ID_GEN, which is compared
    // as SIIA_R_ID_GEN.
    const QString resta = parNomGenerador.mid(2);
    return resta == QLatin1String("SIIA_R_ID_GEN") || resta == QLatin1String("SIIB_R_ID_GEN");
}

QString DonaGeneradorClauAutomatica(const tM72DefTaula& parDefTaula)
{
    const int numCamps = parDefTaula.DefCamps ? parDefTaula.DefCamps->Count() : 0;
    for (int i = 0; i < numCamps; ++i) {
        const tM72DefinicioCamp& camp = *parDefTaula.DefCamps->Items(i);
        if (camp.Constraints != tcPrimaryKeyGenerator)
            continue;

        const QString& nom = parDefTaula.Nom;
        const QString& nomCamp = camp.NomCamp;
        const QString generador = nom + u'_' + nomCamp + QStringLiteral("_GEN");
        const bool sii = EsGeneradorRegistresSII(generador);
        QString text;
        AfegeixLiniaDDL(text, QStringLiteral("CREATE GENERATOR ") + generador + u';');
        // The trigger body holds semicolons of its own, so the script terminator becomes "^" until
        // the block is closed; otherwise the script would be cut at the first inner ";".
        AfegeixLiniaDDL(text, QStringLiteral("SET TERM ^ ;"));
        AfegeixLiniaDDL(text, QStringLiteral("CREATE TRIGGER BI_") + nom + u'_' + nomCamp
                                  + QStringLiteral(" FOR ") + nom);
        AfegeixLiniaDDL(text, QStringLiteral("ACTIVE BEFORE INSERT"));
        AfegeixLiniaDDL(text, QStringLiteral("POSITION 0"));
        AfegeixLiniaDDL(text, QStringLiteral("AS"));
        AfegeixLiniaDDL(text, QStringLiteral("BEGIN"));
        // A key given by the INSERT is kept and does not advance the generator; a number is drawn
        // just for a NULL key.
        AfegeixLiniaDDL(text, QStringLiteral("  IF (NEW.") + nomCamp + QStringLiteral(" IS NULL) THEN"));
        if (sii)
            AfegeixLiniaDDL(text, QStringLiteral("      BEGIN"));
        AfegeixLiniaDDL(text, QStringLiteral("      NEW.") + nomCamp + QStringLiteral(" = GEN_ID(")
                                  + generador + QStringLiteral(", 1);"));
        if (sii) {
            // This stays inside the extra BEGIN and END, so the session value is written just when
            // the key was generated here.
            AfegeixLiniaDDL(text, QStringLiteral("      rdb$set_context('USER_SESSION', 'q9lastinsertid', NEW.")
                                      + nomCamp + QStringLiteral(");"));
            AfegeixLiniaDDL(text, QStringLiteral("      END"));
        }
        AfegeixLiniaDDL(text, QStringLiteral("END^"));
        AfegeixLiniaDDL(text, QString());
        AfegeixLiniaDDL(text, QStringLiteral("SET TERM ; ^"));
        // Only the first auto-numbered field gets a generator.
        return text;
    }
    return QString();
}

// Month goes first and the parts are zero-padded: 5 March 2024 gives '03/05/2024'.
QString DonaDataConstant(const QDate& parData)
{
    return QStringLiteral("'%1/%2/%3'")
        .arg(parData.month(), 2, 10, QLatin1Char('0'))
        .arg(parData.day(), 2, 10, QLatin1Char('0'))
        .arg(parData.year(), 4, 10, QLatin1Char('0'));
}

// Doubling the inner quotes keeps the literal from ending early: D'OR becomes 'D''OR'.
QString DonaTexteConstant(QString parTexte)
{
    return u'\'' + parTexte.replace(u'\'', QStringLiteral("''")) + u'\'';
}

} // namespace

QString tM72FireBirdDDL::DonaDDLCrearTaula(const tM72DefTaula& parDefTaula,
                                           tM72DriverElementDefs parElementsAIncloure)
{
    QString text;
    if (parElementsAIncloure.testFlag(te_edEstructura)) {
        // The table must come before its trigger, and the structure before the processes, because
        // each later statement refers to a table created earlier in the script.
        text += DonaCreateTable(parDefTaula);
        text += DonaGeneradorClauAutomatica(parDefTaula);
    }
    if (parElementsAIncloure.testFlag(te_edProcessos)) {
        text += DonaDDLForeignKeys(parDefTaula.Nom, parDefTaula.ForeignKeys);
        text += DonaDDLAddicionsFixesFireBird(parDefTaula.Nom);
    }
    return text;
}

QString tM72FireBirdDDL::DonaCadenaDefincioCamp(const QString& /*parNomCamp*/,
                                                tM72TipusDada parTipus,
                                                tM72Constraints parConstraints,
                                                quint16 parLongitud, quint8 parDecimals,
                                                const QVariant& parValorPerDefecte,
                                                tM72DriverTipusDefCamp parInfo)
{
    // The type is built first even when dropped, so a yes/no field always raises.
    const QString tipus = DonaTipusCampDDL(cNomsTipusFireBird, parTipus, parLongitud, parDecimals);
    // Compared as a whole value and not with testFlag, because the full set of parts also contains
    // te_tdc_Default and must yield a complete column.
    const bool nomesDefault = parInfo == tM72DriverTipusDefCamp(te_tdc_Default);
    if (nomesDefault)
        return DonaClausulesDefault(parTipus, parConstraints, parValorPerDefecte);

    QString text = tipus;
    if (parInfo.testFlag(te_tdc_Default))
        text += DonaClausulesDefault(parTipus, parConstraints, parValorPerDefecte);
    // Firebird's column syntax fixes the order: type, DEFAULT, NOT NULL, COLLATE. Moving these
    // steps around gives text the server rejects.
    if (EsNotNull(parTipus, parConstraints))
        text += QStringLiteral(" NOT NULL");
    if (parTipus == tCaracter && parInfo.testFlag(te_tdc_Collate))
        text += QStringLiteral(" COLLATE ES_ES_CI_AI ");
    return text;
}

QString tM72FireBirdDDL::DonaValorConstantCamp(const QVariant& parValor)
{
    return DonaValorConstantDDL(parValor, DonaDataConstant, DonaTexteConstant);
}
