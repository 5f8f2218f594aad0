/*
 * Totals the payee rows of a model 193 return, checks one payee row and supplies the rules of its
 * pending amounts. The totals go through RecalculaTotalsInformativa, which stores them in the
 * header; the other functions work only on the values passed to them.
 */
#include "TX.Declaracio193.h"

#include "M72.Defs.Funcions.h"
#include "M72.Defs.Taula.h"

#include <QHash>
#include "TX.DeclaracionsInformatives.h"
#include "TX.Perceptors.Claus.h"

bool Recalcula193(tM72Taula& parTaulaDeclaracio)
{
    // The columns are read by position, so count, base and withholding must keep this order. There
    // is no filter on amounts: a row with zeros still adds 1 to the count.
    return RecalculaTotalsInformativa(
        parTaulaDeclaracio,
        QStringLiteral("SELECT COUNT(*) AS NUMERO,SUM(R_IMP_BASE) AS BASE,SUM(R_IMP_RET) AS RETENCION FROM TX193A "
                       "WHERE (R_EMPRESA=:empresa) AND (R_PERIODO=:periodo) AND (R_NUM_DEC=:numdec)"));
}

// Stops at the first fault. The key and the nature share text 35551, so parEditor is what tells
// them apart.
int ValidaRegistre193(const QVariantMap& parValors, QString& parEditor)
{
    const auto text = [&](const char* parNom) { return parValors.value(QLatin1String(parNom)).toString().trimmed(); };
    if (text("NifPerceptor").isEmpty()) {
        parEditor = QStringLiteral("NifPerceptor");
        return 35550;
    }
    const QString clau = text("Clau").toUpper();
    // Highest nature of each key: A with 8 passes, A with 9 is refused, C goes up to 12.
    static const QHash<QString, int> maxims = {{"A", 8}, {"B", 7}, {"C", 12}, {"D", 7}};
    // Has to come before the nature check: an unknown key would give a maximum of 0 there and the
    // fault would be put on Naturalesa.
    if (!maxims.contains(clau)) {
        parEditor = QStringLiteral("Clau");
        return 35551;
    }
    const int naturalesa = TexteAEnter(text("Naturalesa"));
    if (naturalesa < 1 || naturalesa > maxims.value(clau)) {
        parEditor = QStringLiteral("Naturalesa");
        return 35551;
    }
    const QString tipus = text("TipusPercepcio");
    if (tipus != QLatin1String("1") && tipus != QLatin1String("2")) {
        parEditor = QStringLiteral("TipusPercepcio");
        return 35552;
    }
    // Drops whatever name the caller's variable held, so a passing row never points at an editor.
    parEditor.clear();
    return 0;
}

QVariantMap ValorsPendents193()
{
    // The empty texts are there on purpose for the caller to apply: they blank the accrual year,
    // province and reductions of the row.
    return {{"Perceptor", QStringLiteral("VALORES PENDIENTES DE ABONO")},
            {"Exercici", QString()},
            {"NifRepresentant", QLatin1String(cNifPendents193)},
            {"Provincia", QString()},
            {"ImportReduccions", QString()}};
}

bool PendentActiu193(bool parPotModificar, bool parAfegint, const QString& parClau)
{
    const QString clau = parClau.trimmed().toUpper();
    // Of the keys that ValidaRegistre193 accepts, only C is left out; a key not typed yet counts
    // as editable.
    return parPotModificar && !parAfegint
           && (clau.isEmpty() || clau == QLatin1String("A") || clau == QLatin1String("B") || clau == QLatin1String("D"));
}
