#include "TX.Importacio180.h"

#include "DbConnection.h"
#include "DbTransactionScope.h"
#include "M72.BD.h"
#include "M72.Defs.Funcions.h"
#include "TX.Declaracio180.h"
#include "TX.DeclaracionsInformatives.h"
#include "TX.ImportacioGermans.h"

#include <QSet>

namespace {

int NumDecDesti(bool parComplementaria, int parDeclaracioDesti)
{
    return parComplementaria ? parDeclaracioDesti : 0;
}

// A town that begins with two digits gives its province.
int ProvinciaDeLocalitat(const QString& parLocalitat)
{
    if (parLocalitat.size() >= 2 && parLocalitat[0].isDigit() && parLocalitat[1].isDigit())
        return parLocalitat.left(2).toInt();
    return 0;
}

QVariant TextONull(const QString& parText)
{
    return parText.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(parText);
}

}  // namespace

tTXConjuntTipusImportacionsDisponibles tTX72ProcessosImportacio180::DonaTipusImportacionsDisponibles(
    tM72DadesDeThread& parThread, int parNumEmpresaFormulari, tPeriode parPeriodeFormulari,
    bool parComplementariaFormulari, const QString& parNomPestanyaOrigen) const
{
    if (parNomPestanyaOrigen.toLower() != QLatin1String("pestanya1"))
        return {tTXImportacio_AcumulaPercepcions};
    auto origens = tTXProcessosImportacio::DonaTipusImportacionsDisponibles(
        parThread, parNumEmpresaFormulari, parPeriodeFormulari, parComplementariaFormulari, parNomPestanyaOrigen);
    origens.insert({tTXImportacio_LEDGA7, tTXImportacio_AcumulaPercepcions});
    return origens;
}

bool EscriuLlogaters180(tM72DadesDeThread& parThread, int parEmpresa, tPeriode parPeriode, int parNumDec,
                        const QList<tLGLloguerLlogater>& parLlogaters)
{
    DbConnection& c = parThread.GetConnexioEmpresa();
    const QString periode = TexteCodiPeriode(parPeriode);
    tTXEntornImportacio& entorn = EntornImportacio();
    // The old rows go only together with the new ones and the header's totals.
    DbTransactionScope transaccio(c);
    if (entorn.ProgresText)
        entorn.ProgresText(TextImportacio(31724));
    c.ExecSQL(QStringLiteral("DELETE FROM TX180A WHERE R_EMPRESA=:R_EMPRESA AND R_PERIODO=:R_PERIODO AND "
                             "R_NUM_DEC=:R_NUM_DEC"),
              DbParams({{"R_EMPRESA", parEmpresa}, {"R_PERIODO", periode}, {"R_NUM_DEC", parNumDec}}));
    tTXLotsSentencia insercions(
        c, QStringLiteral("INSERT INTO TX180A (R_EMPRESA,R_PERIODO,R_NUM_DEC,R_NIF_DEC,R_NIF_REP,R_NOMBRE,R_PROVIN,"
                          "R_MODALID,R_IMP_BASE,R_TPC_RET,R_IMP_RET,R_EJER_DEV,R_SITUACIO,R_REF_CAT,R_V_TIPO,R_V_NOM,"
                          "R_V_NUMERO,R_MUNICIP,R_COD_MU,R_PROV_ALQ,R_CP) VALUES (:R_EMPRESA,:R_PERIODO,:R_NUM_DEC,"
                          ":R_NIF_DEC,:R_NIF_REP,:R_NOMBRE,:R_PROVIN,:R_MODALID,:R_IMP_BASE,:R_TPC_RET,:R_IMP_RET,"
                          ":R_EJER_DEV,:R_SITUACIO,:R_REF_CAT,:R_V_TIPO,:R_V_NOM,:R_V_NUMERO,:R_MUNICIP,:R_COD_MU,"
                          ":R_PROV_ALQ,:R_CP)"));
    int nombre = 0;
    Money base, retencio;
    for (const tLGLloguerLlogater& l : parLlogaters) {
        insercions.Afegeix(DbParams(
            {{"R_EMPRESA", parEmpresa},
             {"R_PERIODO", periode},
             {"R_NUM_DEC", parNumDec},
             {"R_NIF_DEC", l.NIF.left(9)},
             {"R_NIF_REP", QString()},
             {"R_NOMBRE", l.Nom.left(40)},
             {"R_PROVIN", ProvinciaDeLocalitat(l.Localitat)},
             {"R_MODALID", 1},
             {"R_IMP_BASE", l.Base.toVariant()},
             {"R_TPC_RET", l.Percentatge.toVariant()},
             {"R_IMP_RET", l.Retencio.toVariant()},
             {"R_EJER_DEV", 0},
             {"R_SITUACIO", l.Situacio},
             {"R_REF_CAT", l.RefCadastral.left(25)},
             {"R_V_TIPO", TextONull(l.TipusVia.left(5))},
             {"R_V_NOM", TextONull(l.NomVia.left(30))},
             {"R_V_NUMERO", l.Numero},
             {"R_MUNICIP", TextONull(l.Municipi.left(24))},
             {"R_COD_MU", TextONull(l.CodiMunicipi.left(5))},
             {"R_PROV_ALQ", l.Provincia},
             {"R_CP", l.CodiPostal > 0 ? QVariant(OmpleEsquerra(QString::number(l.CodiPostal), 5, QStringLiteral("0")))
                                       : QVariant(QMetaType::fromType<QString>())}}));
        if (!l.Base.isZero() || !l.Retencio.isZero())
            ++nombre;
        base = ArrodoneixCentims(base + l.Base);
        retencio = ArrodoneixCentims(retencio + l.Retencio);
        if (entorn.ProcessaMissatges)
            entorn.ProcessaMissatges();
    }
    insercions.Executa();
    if (entorn.ProgresText)
        entorn.ProgresText(TextImportacio(31729));
    const qint64 files = c.ExecSQL(
        QStringLiteral("UPDATE TX180 SET D_001=:D_001,D_002=:D_002,D_003=:D_003,D_USUARIO=:D_USUARIO "
                       "WHERE (D_EMPRESA=:D_EMPRESA) AND (D_PERIODO=:D_PERIODO) AND (D_NUM_DEC=:D_NUM_DEC)"),
        DbParams({{"D_001", nombre},
                  {"D_002", base.toVariant()},
                  {"D_003", retencio.toVariant()},
                  {"D_USUARIO", parThread.LUsuari()},
                  {"D_EMPRESA", parEmpresa},
                  {"D_PERIODO", periode},
                  {"D_NUM_DEC", parNumDec}}));
    if (files <= 0)
        return false;
    if (entorn.ProgresText)
        entorn.ProgresText(TextImportacio(31730));
    ObreDeclaracio180(parThread, parEmpresa, periode, parNumDec);
    transaccio.Commit();
    return true;
}

bool tTX72ProcessosImportacio180::Importa1EmpresaDeLEDGA7(int parEmpresa, tTXDadesDeThread& parDadesThreadLEDGA7,
                                                          tPeriode parPeriodeDesti, bool parEsComplementariaDesti,
                                                          int parDeclaracioDesti,
                                                          tTXErrorsImportacio& parTaulaTemporalErrors) const
{
    Q_UNUSED(parTaulaTemporalErrors);
    tM72DadesDeThread& thread = *ThreadPrincipal();
    QDate primera, darrera;
    if (!DonaDatesPeriode(thread.Exercici().toInt(), parPeriodeDesti, primera, darrera))
        return false;
    tTXEntornImportacio& entorn = EntornImportacio();
    const QList<tLGLloguerLlogater> llogaters =
        CalculaLloguersRetencions(parDadesThreadLEDGA7, 1, 12, entorn.ProcessaMissatges);
    return EscriuLlogaters180(thread, parEmpresa, parPeriodeDesti, NumDecDesti(parEsComplementariaDesti, parDeclaracioDesti),
                              llogaters);
}

bool tTX72ProcessosImportacio180::ImportaPercepcions(tM72DadesDeThread& parThread, int parEmpresa, tPeriode parPeriode,
                                                     bool parComplementaria, int parDeclaracioDesti,
                                                     const QString& parClauPerceptor) const
{
    DbConnection& c = parThread.GetConnexioEmpresa();
    const QString periode = TexteCodiPeriode(parPeriode);
    const int numDec = NumDecDesti(parComplementaria, parDeclaracioDesti);
    QString sql = QStringLiteral(
        "SELECT SUM(COALESCE(P_BASE_RET,0.00)) AS R_IMP_BASE,SUM(COALESCE(P_IMP_RET,0.00)) AS R_IMP_RET,"
        "MAX(P_POR_RET) AS R_TPC_RET,P_EMPRESA,P_NIF_PER,P_REF_CAT,P_MODALID,P_EJER_DEV FROM TXPER WHERE (P_MODELO=180) ");
    tM72Opcions params;
    if (parEmpresa != -1) {
        sql += QStringLiteral("AND (P_EMPRESA=:R_EMPRESA) ");
        params.fPosaValorOpcio(QStringLiteral("R_EMPRESA"), parEmpresa);
    }
    if (!parClauPerceptor.trimmed().isEmpty()) {
        sql += QStringLiteral("AND (P_NIF_PER=:R_NIF_DEC) AND (P_MODALID=:R_MODALID) AND (P_EJER_DEV=:R_EJER_DEV) "
                              "AND (P_REF_CAT=:R_REF_CAT) ");
        params.fPosaValorOpcio(QStringLiteral("R_NIF_DEC"), CampClauPerceptor(parClauPerceptor, 9, 17));
        params.fPosaValorOpcio(QStringLiteral("R_MODALID"), TexteAEnter(CampClauPerceptor(parClauPerceptor, 18, 18)));
        params.fPosaValorOpcio(QStringLiteral("R_EJER_DEV"), TexteAEnter(CampClauPerceptor(parClauPerceptor, 19, 22)));
        params.fPosaValorOpcio(QStringLiteral("R_REF_CAT"), CampClauPerceptor(parClauPerceptor, 23, 47));
    }
    sql += QStringLiteral("GROUP BY P_EMPRESA,P_NIF_PER,P_REF_CAT,P_MODALID,P_EJER_DEV "
                          "ORDER BY P_EMPRESA,P_NIF_PER,P_REF_CAT,P_MODALID,P_EJER_DEV");
    QList<int> empreses;
    DbTransactionScope transaccio(c);
    tTXLotsSentencia actualitzacions(
        c, QStringLiteral("UPDATE TX180A SET R_IMP_BASE=:R_IMP_BASE,R_TPC_RET=:R_TPC_RET,R_IMP_RET=:R_IMP_RET "
                          "WHERE (R_EMPRESA=:R_EMPRESA) AND (R_PERIODO=:R_PERIODO) AND (R_NUM_DEC=:R_NUM_DEC) AND "
                          "(R_NIF_DEC=:R_NIF_DEC) AND (R_MODALID=:R_MODALID) AND (R_EJER_DEV=:R_EJER_DEV) AND "
                          "(R_REF_CAT=:R_REF_CAT)"));
    {
        auto q = c.Open(sql, params);
        while (q->Next()) {
            const int empresa = q->Value(3).toInt();
            const auto import = [](const QVariant& v) { return (v.isNull() ? Money() : Money::fromVariant(v)).toVariant(); };
            actualitzacions.Afegeix(DbParams({{"R_IMP_BASE", import(q->Value(0))},
                                              {"R_IMP_RET", import(q->Value(1))},
                                              {"R_TPC_RET", import(q->Value(2))},
                                              {"R_EMPRESA", empresa},
                                              {"R_PERIODO", periode},
                                              {"R_NUM_DEC", numDec},
                                              {"R_NIF_DEC", q->Value(4).toString().trimmed()},
                                              {"R_MODALID", q->Value(6).toInt()},
                                              {"R_EJER_DEV", q->Value(7).toInt()},
                                              {"R_REF_CAT", q->Value(5).toString().trimmed()}}));
            if (empreses.isEmpty() || empreses.last() != empresa)
                empreses << empresa;
        }
    }
    actualitzacions.Executa();
    for (int empresa : empreses)
        ObreDeclaracio180(parThread, empresa, periode, numDec);
    transaccio.Commit();
    return true;
}

bool tTX72ProcessosImportacio180::ImportaDePeriode(tM72DadesDeThread& parThread, int parEmpresa,
                                                   tPeriode parPeriodeOrigen,
                                                   tTXTipusDeclaracioaImportar parEsComplementariaOrigen,
                                                   DbConnection& parConnexioOrigen, tPeriode parPeriodeDesti,
                                                   tTXTipusDeclaracioaImportar parEsComplementariaDesti,
                                                   int parNumeroDecOrigen, int parNumeroDecDesti) const
{
    const bool copiada = tTXProcessosImportacio::ImportaDePeriode(parThread, parEmpresa, parPeriodeOrigen,
                                                                  parEsComplementariaOrigen, parConnexioOrigen,
                                                                  parPeriodeDesti, parEsComplementariaDesti,
                                                                  parNumeroDecOrigen, parNumeroDecDesti);
    if (!copiada || &parConnexioOrigen != &parThread.ConnexioEmpresaAnterior())
        return copiada;
    BuidaImportsCopiats(parThread, QStringLiteral("180"), parEmpresa, parConnexioOrigen, parPeriodeOrigen,
                        TexteCodiPeriode(parPeriodeDesti), QStringLiteral("R_IMP_BASE=0,R_TPC_RET=0,R_IMP_RET=0"), &Recalcula180);
    return true;
}

void ObreDeclaracio180(tM72DadesDeThread& parThread, int parEmpresa, const QString& parPeriode, int parNumDec)
{
    ObreDeclaracioInformativa(parThread, QStringLiteral("180"), parEmpresa, parPeriode, parNumDec, &Recalcula180);
}

void InstallaImportador180()
{
    RegistraImportadorModel(QStringLiteral("180"), [] { return std::make_unique<tTX72ProcessosImportacio180>(); });
}
