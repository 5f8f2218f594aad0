#include "TX.Declaracio180.h"

#include "DbConnection.h"
#include "M72.Defs.Funcions.h"
#include "M72.Defs.Taula.h"
#include "Money.h"
#include "TX.DeclaracionsInformatives.h"

bool Recalcula180(tM72Taula& parTaulaDeclaracio)
{
    return RecalculaTotalsInformativa(
        parTaulaDeclaracio,
        QStringLiteral("SELECT COUNT(*) AS NUMERO,SUM(R_IMP_BASE) AS BASE,SUM(R_IMP_RET) AS RETENCION FROM TX180A "
                       "WHERE (R_EMPRESA=:empresa) AND (R_PERIODO=:periodo) AND (R_NUM_DEC=:numdec)"));
}

int ComprovaAmb115(DbConnection& parConnexio, int parEmpresa, const QVariant& parBase, const QVariant& parRetencio)
{
    auto q = parConnexio.Open(
        QStringLiteral("SELECT COUNT(*) AS CANTIDAD,SUM(BASE) AS BASE, SUM(RETENCION) AS RETENCION FROM "
                       "(SELECT PERIODO,NUMDEC,TX115B.D_002 AS BASE,TX115B.D_003 AS RETENCION FROM "
                       "(SELECT D_PERIODO AS PERIODO,MAX(D_NUM_DEC) AS NUMDEC FROM TX115 WHERE D_EMPRESA=:e1 "
                       "GROUP BY D_PERIODO) TX115A "
                       "LEFT JOIN TX115 TX115B ON (TX115B.D_EMPRESA=:e2) AND (TX115A.PERIODO=TX115B.D_PERIODO) "
                       "AND (TX115B.D_NUM_DEC=NUMDEC)) ACUMULADOS"),
        DbParams({{"e1", parEmpresa}, {"e2", parEmpresa}}));
    if (!q->Next() || q->Value(0).toInt() == 0)
        return 31733;
    const auto import = [](const QVariant& v) { return v.isNull() ? Money() : Money::fromVariant(v); };
    if (import(q->Value(1)) != import(parBase) || import(q->Value(2)) != import(parRetencio))
        return 31734;
    return 31732;
}

int ValidaNouPerceptor180(const QVariantMap& parValors, QString& parEditor)
{
    const auto text = [&](const char* parNom) { return parValors.value(QLatin1String(parNom)).toString().trimmed(); };
    if (text("NifPerceptor").isEmpty()) {
        parEditor = QStringLiteral("NifPerceptor");
        return 31720;
    }
    const QString modalitat = text("Modalidad");
    if (modalitat != QLatin1String("1") && modalitat != QLatin1String("2")) {
        parEditor = QStringLiteral("Modalidad");
        return 31721;
    }
    const QString situacio = text("Situacio");
    if (situacio != QLatin1String("1") && situacio != QLatin1String("2") && situacio != QLatin1String("3")) {
        parEditor = QStringLiteral("Situacio");
        return 31722;
    }
    if (text("CodMun").isEmpty()) {
        parEditor = QStringLiteral("CodMun");
        return 31731;
    }
    parEditor.clear();
    return 0;
}

QString CodiPostal180(const QString& parText)
{
    const QString codi = parText.trimmed();
    return codi.isEmpty() ? QString() : OmpleEsquerra(codi, 5, QStringLiteral("0"));
}
