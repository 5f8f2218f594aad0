#include "SII.Tractaments.TransformacioVer17.h"

#include "DbConnection.h"
#include "M72.BD.SQL.h"
#include "M72.BD.h"
#include "M72.Defs.Missatges.h"
#include "SII.Defs.Varini.h"
#include "UpgradeNames.h"

#include <algorithm>

namespace {

// The information that the SII books were emptied and must be imported again.
constexpr int cTextLlibresSIIBuidats = 60185;

const QString cCRLF = QStringLiteral("\r\n");

}  // namespace

const QStringList& TaulesDetallSII()
{
    static const QStringList taules{QStringLiteral("SIIAA"), QStringLiteral("SIIAB"), QStringLiteral("SIIAC"),
                                    QStringLiteral("SIIBA"), QStringLiteral("SIIBB")};
    return taules;
}

void DefineixTaulesSIIVer1_0(tM72DefTaules& parTaules)
{
    const int primera = parTaules.size();
    DefineixTaulesSII(parTaules, nullptr, QString());
    const QList<std::pair<const char*, QStringList>> posteriors{
        {"SIIA", {QStringLiteral("R_MES_IVA"), QStringLiteral("R_REF_EXT"), QStringLiteral("R_FS_72_73"),
                  QStringLiteral("R_D_PLAZO"), QStringLiteral("R_MER_GAS"), QStringLiteral("R_CON"),
                  QStringLiteral("R_PER_IVA")}},
        {"SIIB", {QStringLiteral("R_MES_IVA"), QStringLiteral("R_REF_EXT"), QStringLiteral("R_FS_72_73"),
                  QStringLiteral("R_D_PLAZO"), QStringLiteral("R_PER_IVA")}},
        {"SIIF", {QStringLiteral("R_REF_EXT"), QStringLiteral("R_REG_ACU")}},
        {"SIIG", {QStringLiteral("R_REF_EXT"), QStringLiteral("R_REG_ACU"), QStringLiteral("R_D_PLAZO")}}};
    for (int i = primera; i < parTaules.size(); ++i)
        for (const auto& [sufix, columnes] : posteriors)
            if (parTaules[i].Nom.compare(taula(sufix), Qt::CaseInsensitive) == 0)
                for (const QString& columna : columnes)
                    parTaules[i].DefCamps->Delete(parTaules[i].DefCamps->IndexOf(columna));
    for (int i = primera; i < parTaules.size(); ++i)
        parTaules[i].DefCamps->NumCampsNoExtra = parTaules[i].DefCamps->Count();
}

bool tSIILGTransformaCreaSII::Estructura(DbConnection& parConnexio)
{
    tM72DadesDeThread* context = ThreadPrincipal();
    if (!context)
        return false;
    tM72DefTaules taules;
    DefineixTaulesSIIVer1_0(taules);
    for (const tM72DefTaula& definicio : taules) {
        if (!ColumnesTaula(parConnexio, definicio.Nom).isEmpty())
            continue;
        if (!context->CreaTaula(parConnexio, definicio, tM72DriverElementDefs{te_edEstructura, te_edProcessos}))
            return false;
    }
    return true;
}

bool tSIILGArreglaPossibleErrorCopiesSeguretat::TaulaSenseAutoincrement(DbConnection& parConnexio,
                                                                         const QString& parTaula)
{
    try {
        auto query = parConnexio.Open(QStringLiteral("DESCRIBE ") + parTaula);
        const int extra = query->FieldIndex(QStringLiteral("Extra"));
        while (query->Next())
            if (extra >= 0 && query->Value(extra).toString().toLower() == QLatin1String("auto_increment"))
                return false;
    } catch (const DbEngineError&) {
        return true;
    }
    return true;
}

bool tSIILGArreglaPossibleErrorCopiesSeguretat::TaulesDetallSIISenseAutoincrement(DbConnection& parConnexio)
{
    if (EngineDeConnexio(parConnexio) == te_MySql) {
        for (const QString& sufix : TaulesDetallSII())
            if (!TaulaSenseAutoincrement(parConnexio, DonaPrefixTaulesSII() + sufix))
                return false;
        return true;
    }
    QStringList condicions;
    for (const QString& sufix : TaulesDetallSII())
        condicions << QStringLiteral("(RDB$RELATION_NAME='") + DonaPrefixTaulesSII() + sufix + u'\'' + u')';
    const QString sql = QStringLiteral("SELECT RDB$TRIGGER_NAME,RDB$RELATION_NAME") + cCRLF
                        + QStringLiteral("FROM RDB$TRIGGERS") + cCRLF + QStringLiteral("WHERE (")
                        + condicions.join(QStringLiteral(" OR ")) + QStringLiteral(") AND ")
                        + QStringLiteral("(RDB$TRIGGER_NAME LIKE '%R_ID%') ");
    try {
        auto query = parConnexio.Open(sql);
        return !query->Next();
    } catch (const DbEngineError&) {
        return true;
    }
}

void tSIILGArreglaPossibleErrorCopiesSeguretat::TreuAutoincrementRID(DbConnection& parConnexio,
                                                                      const QString& parTaula)
{
    QStringList sentencies;
    if (EngineDeConnexio(parConnexio) == te_MySql)
        sentencies << QStringLiteral("ALTER TABLE %1 DROP FOREIGN KEY %1R_ID").arg(parTaula)
                   << QStringLiteral("ALTER TABLE %1 DROP FOREIGN KEY %1_ibfk_1").arg(parTaula)
                   << QStringLiteral("ALTER TABLE %1 MODIFY R_ID int NOT NULL").arg(parTaula);
    else
        sentencies << QStringLiteral("DROP TRIGGER BI_%1_R_ID").arg(parTaula)
                   << QStringLiteral("DROP GENERATOR %1_R_ID_GEN").arg(parTaula);
    for (const QString& sentencia : sentencies)
        ExecutaScriptSQL({sentencia}, &parConnexio);
}

bool tSIILGArreglaPossibleErrorCopiesSeguretat::TaulaTeRegistres(DbConnection& parConnexio, const QString& parTaula)
{
    tM72ArrayOfVariant valors;
    DonaValorsSQLSimple(QStringLiteral("SELECT COUNT(*) FROM ") + parTaula, &parConnexio, valors);
    return !valors.isEmpty() && valors.first().toLongLong() > 0;
}

void tSIILGArreglaPossibleErrorCopiesSeguretat::AfegeixClauForaniaRID(DbConnection& parConnexio,
                                                                       const QString& parTaula)
{
    QString sql = QStringLiteral("ALTER TABLE ") + parTaula + cCRLF + QStringLiteral("ADD CONSTRAINT FOREIGN_KEY_")
                  + parTaula + QStringLiteral("R_ID") + cCRLF + QStringLiteral("FOREIGN KEY (R_ID)") + cCRLF
                  + QStringLiteral("REFERENCES ") + parTaula.left(6) + QStringLiteral("(R_ID)") + cCRLF
                  + QStringLiteral("ON DELETE CASCADE") + cCRLF + QStringLiteral("ON UPDATE CASCADE");
    if (EngineDeConnexio(parConnexio) == te_FireBird)
        sql += u';' + cCRLF;
    ExecutaScriptSQL({sql}, &parConnexio);
}

bool tSIILGArreglaPossibleErrorCopiesSeguretat::ArreglaTaulesDetallSII(DbConnection& parConnexio)
{
    QStringList detalls;
    for (const QString& sufix : TaulesDetallSII())
        detalls << DonaPrefixTaulesSII() + sufix;
    for (const QString& detall : detalls)
        TreuAutoincrementRID(parConnexio, detall);
    if (!TaulesDetallSIISenseAutoincrement(parConnexio))
        return false;
    bool ambRegistres = false;
    for (const QString& detall : detalls)
        if (TaulaTeRegistres(parConnexio, detall)) {
            ambRegistres = true;
            break;
        }
    if (ambRegistres) {
        // Lines numbered by themselves no longer point at their invoice: the books are emptied and
        // the header forgets its dates, so that they are imported again.
        MostraMissatgeNumPrincipal(cTextLlibresSIIBuidats, 0);
        const QString capcalera = taula("SII");
        QStringList llibres;
        for (const char* sufix : {"SIIA", "SIIAA", "SIIAB", "SIIAC", "SIIB", "SIIBA", "SIIBB", "SIIC", "SIID",
                                  "SIIE", "SIIF", "SIIG", "SIIH", "SIII"})
            llibres << taula(sufix);
        // Lines before their books.
        std::reverse(llibres.begin(), llibres.end());
        for (const QString& llibre : llibres)
            ExecutaScriptSQL({QStringLiteral("DELETE FROM ") + llibre}, &parConnexio);
        ExecutaScriptSQL({QStringLiteral("UPDATE ") + capcalera + cCRLF + QStringLiteral("SET ")
                          + QStringLiteral("D_FECHT_A=NULL,D_FECHT_B=NULL,D_FECHT_C=NULL,D_FECHT_D=NULL,")
                          + QStringLiteral("D_FECHT_E=NULL,D_FECHT_F=NULL,D_FECHT_G=NULL,D_FECHT_H=NULL,")
                          + QStringLiteral("D_FECHP_A=NULL,D_FECHP_B=NULL,D_FECHP_C=NULL,D_FECHP_D=NULL,")
                          + QStringLiteral("D_FECHP_E=NULL,D_FECHP_F=NULL,D_FECHP_G=NULL,D_FECHP_H=NULL")},
                         &parConnexio);
    }
    // The keys come back also when the tables were empty: the definitions declare them.
    for (const QString& detall : detalls)
        AfegeixClauForaniaRID(parConnexio, detall);
    return true;
}

bool tSIILGArreglaPossibleErrorCopiesSeguretat::Estructura(DbConnection& parConnexio)
{
    bool correcte = true;
    try {
        tM72ArrayOfVariant valors;
        try {
            DonaValorsSQLSimple(QStringLiteral("SELECT I_VERPAS2 FROM ") + DonaPrefixTaulesSII() + QStringLiteral("INI"),
                                &parConnexio, valors);
        } catch (const DbEngineError&) {
            valors.clear();
        }
        // A restored backup always goes through the repair.
        if (!valors.isEmpty() && valors.first().toString().trimmed() == QLatin1String("*"))
            correcte = false;
        if (correcte)
            correcte = TaulesDetallSIISenseAutoincrement(parConnexio);
        if (!correcte)
            correcte = ArreglaTaulesDetallSII(parConnexio);
    } catch (const DbEngineError&) {
        correcte = false;
    }
    return correcte;
}

QList<tTXCanvisTaula> tSIILGTransformaSIIBAfegeix_R_MES_IVA::CanvisColumnes() const
{
    return {{taula("SIIB"), {Afegeix(QStringLiteral("R_MES_IVA"), Enter(), QStringLiteral("R_CON_PA_ID"))}}};
}

QStringList tSIILGTransformaSIIBAfegeix_R_MES_IVA::SentenciesDades() const
{
    return {QStringLiteral("UPDATE ") + taula("SIIB")
            + QStringLiteral(" SET R_MES_IVA={MONTH(R_FECH_CON)} WHERE NOT (R_FECH_CON IS NULL)")};
}

QList<tTXCanvisTaula> tSIILGTransformaSIIAAfegeix_R_MES_IVA::CanvisColumnes() const
{
    return {{taula("SIIA"), {AfegeixAlFinalFirebird(QStringLiteral("R_MES_IVA"), Enter(), QStringLiteral("R_CON_PA_ID"))}}};
}

QStringList tSIILGTransformaSIIAAfegeix_R_MES_IVA::SentenciesDades() const
{
    return {QStringLiteral("UPDATE ") + taula("SIIA")
            + QStringLiteral(" SET R_MES_IVA={MONTH(R_FECH_FAC)} WHERE NOT (R_FECH_FAC IS NULL)")};
}
