#include "Model190Writer.h"

#include "FilingRecordHelpers.h"
#include "InformativeReturnHead.h"
#include "M72.Defs.Funcions.h"
#include "M72.Defs.TaulaTemporal.h"
#include "PY.Calcul190.h"
#include "SelfAssessmentFrame.h"

namespace {

const char* const cImports[] = {"R_PER_DIN", "R_RET_PRAC", "R_PER_ESP", "R_ING_CTA1", "R_ING_CTA2",
                                "R_PREST_IL", "R_RPICE_IL", "R_PESP_IL", "R_I_CTE_IL", "R_I_CTR_IL"};

bool TotZero(const tTXFilaTelematic& f)
{
    for (const char* camp : cImports)
        if (f.Import(QLatin1String(camp)).units() != 0)
            return false;
    return true;
}

QString Alternativa(const tTXFilaTelematic& f, const char* parFiscal, const char* parGeneral)
{
    const QString fiscal = f.Text(QLatin1String(parFiscal));
    return fiscal.trimmed().isEmpty() ? f.Text(QLatin1String(parGeneral)) : fiscal;
}

tPYTipusCampsFitxerEmpresa Declarant(const tTXFilaTelematic& f)
{
    tPYTipusCampsFitxerEmpresa e;
    // The legal name, as every other model files it; the trade name when there is none.
    e.E_NOMBRE = Alternativa(f, "E_NOM_FIS", "E_NOMBRE");
    e.E_NIF = f.Text(QStringLiteral("E_NIF"));
    e.E_TELEFONO = f.Text(QStringLiteral("E_TELEFONO"));
    e.E_REPNOMBR = f.Text(QStringLiteral("E_REPNOMBR"));
    e.E_REPCARGO = f.Text(QStringLiteral("E_CAR_REP"));
    e.E_DOMICILI = Alternativa(f, "E_DOM_FIS", "E_DOMICIL");
    e.E_LOCALIDA = Alternativa(f, "E_LOC_FIS", "E_LOCALID");
    e.E_E_MAIL = f.Text(QStringLiteral("E_E_MAIL"));
    e.E_CL_ADM = f.Text(QStringLiteral("E_ADM_FIS"));
    return e;
}

void Posa(tM72TaulaMemoria& t, const char* parCamp, const QVariant& parValor)
{
    t.SetFieldValue(QLatin1String(parCamp), parValor);
}

void Capcalera(tM72TaulaMemoria& t, const tTXFilaTelematic& f)
{
    t.Append();
    Posa(t, "L_NIFEMP", f.Text(QStringLiteral("E_NIF")));
    Posa(t, "L_NUMEMP", f.Enter(QStringLiteral("E_NUMERO")));
    if (f.Enter(QStringLiteral("D_NUM_DEC")) >= 1) {
        Posa(t, "L_COM_SUS", f.Text(QStringLiteral("D_COM_SUS")));
        // Whole: the writer refuses an identifier longer than its 13 positions.
        Posa(t, "L_DECSUST", f.Text(QStringLiteral("D_REF_COMP")).trimmed());
    }
    Posa(t, "L_NUMPERC", f.Enter(QStringLiteral("D_001")));
    Posa(t, "L_SUMAPERC", f.Import(QStringLiteral("D_002")).toVariant());
    Posa(t, "L_RET_PERC", f.Import(QStringLiteral("D_003")).toVariant());
    Posa(t, "L_NUMENTI", 0);
    Posa(t, "L_NUMPERT", 0);
    t.Post();
}

void Linia(tM72TaulaMemoria& t, const tTXFilaTelematic& e, const tTXFilaTelematic& f)
{
    const auto text = [&f](const char* parCamp) { return f.Text(QLatin1String(parCamp)); };
    const auto enter = [&f](const char* parCamp) { return f.Enter(QLatin1String(parCamp)); };
    const auto import = [&f](const char* parCamp) { return f.Import(QLatin1String(parCamp)).toVariant(); };
    const auto senyal = [&f](const char* parCamp) {
        return f.EsS(QLatin1String(parCamp)) ? QStringLiteral("1") : QStringLiteral("0");
    };
    const QString clau = text("R_CLAVE").trimmed().toUpper();
    const qint64 subclau = enter("R_SUBCLAVE");
    const bool personals = clau.startsWith(u'A') || clau.startsWith(u'C')
                           || (clau == QLatin1String("B") && (subclau == 1 || subclau == 3));
    t.Append();
    Posa(t, "L_NUMEMP", e.Enter(QStringLiteral("E_NUMERO")));
    Posa(t, "L_NIFEMP", e.Text(QStringLiteral("E_NIF")));
    Posa(t, "L_NIFTRA", text("R_NIF_DEC"));
    Posa(t, "L_NIFREP", text("R_NIF_REP"));
    Posa(t, "L_NUMTRA", 0);
    Posa(t, "L_DESCTRA", text("R_NOMBRE"));
    Posa(t, "L_CODPOS", OmpleEsquerra(text("R_PROVIN"), 2, QStringLiteral("0")));
    Posa(t, "L_ESPERCEP", personals ? QString() : QStringLiteral("S"));
    Posa(t, "L_CLVPERC", text("R_CLAVE"));
    Posa(t, "L_SUBCLAVE", OmpleEsquerra(text("R_SUBCLAVE"), 2, QStringLiteral("0")));
    Posa(t, "L_ANODEVEN", enter("R_EJER_DEV"));
    const struct {
        const char* Desti;
        const char* Origen;
    } imports[] = {{"L_IMP_DIN", "R_PER_DIN"},   {"L_RET_DIN", "R_RET_PRAC"},  {"L_IMP_ESP", "R_PER_ESP"},
                   {"L_RET_ESPI", "R_ING_CTA1"}, {"L_RET_ESPR", "R_ING_CTA2"}, {"L_PREST_IL", "R_PREST_IL"},
                   {"L_RPICE_IL", "R_RPICE_IL"}, {"L_PESP_IL", "R_PESP_IL"},   {"L_I_CTE_IL", "R_I_CTE_IL"},
                   {"L_I_CTR_IL", "R_I_CTR_IL"}, {"L_REDUCCI", "R_REDUCC"},    {"L_RETSS", "R_GAS_DED"},
                   {"L_PENCOMP", "R_PEN_COM"},   {"L_ANUHIJO", "R_ANU_ALI"}};
    for (const auto& camp : imports)
        Posa(t, camp.Desti, import(camp.Origen));
    if (f.Valor(QStringLiteral("R_ANO_NAC")).isValid() && !f.Valor(QStringLiteral("R_ANO_NAC")).isNull())
        Posa(t, "L_F_NACI", enter("R_ANO_NAC"));
    Posa(t, "L_MINUSV", text("R_MINUSV"));
    Posa(t, "L_SITUFAM", text("R_SIT_FAM"));
    Posa(t, "L_NIFCON", text("R_NIF_CONY"));
    Posa(t, "L_RELACION", enter("R_REL_LAB"));
    Posa(t, "L_MOV_GEO", senyal("R_MOVILI"));
    Posa(t, "L_PRESVIV", senyal("R_PRESVIV"));
    const struct {
        const char* Desti;
        const char* Origen;
    } comptes[] = {{"L_HM3", "R_HM3A"},          {"L_HM3ENT", "R_HM3AENT"},     {"L_COMPHIJ1", "R_COMPHIJ1"},
                   {"L_COMPHIJ2", "R_COMPHIJ2"}, {"L_COMPHIJ3", "R_COMPHIJ3"},  {"L_HMI3365", "R_H3365"},
                   {"L_HM33ENT", "R_H3365ENT"},  {"L_HMOVRED", "R_HMOVR"},      {"L_HMVRDENT", "R_HMOVRENT"},
                   {"L_HMIM65", "R_H65M"},       {"L_HMI65ENT", "R_H65MENT"},   {"L_AM75", "R_AM75A"},
                   {"L_AM75ENT", "R_AM75AENT"},  {"L_A75M", "R_A75MA"},         {"L_A75MENT", "R_A75MAENT"},
                   {"L_AMI3365", "R_A3365"},     {"L_A3365ENT", "R_A3365ENT"},  {"L_AMOVRED", "R_AMOVR"},
                   {"L_AMVRDENT", "R_AMOVRENT"}, {"L_AMIM65", "R_A65M"},        {"L_AM65ENT", "R_A65MENT"}};
    for (const auto& camp : comptes)
        Posa(t, camp.Desti, enter(camp.Origen));
    Posa(t, "L_TOTHIJOS", enter("R_HRES") + enter("R_HM3A"));
    Posa(t, "L_TOTHIENT", enter("R_HRESENT") + enter("R_HM3AENT"));
    t.Post();
}

}  // namespace

QByteArray tTXT190::ConstrueixDeclaracio(const tTXFilaTelematic& parFila, const QString& parPeriode, bool) const
{
    // Held whole in the layout: a declarant NIF the record cannot carry is refused there. The
    // name is checked against the code page under the field it comes from.
    const tPYTipusCampsFitxerEmpresa declarant = Declarant(parFila);
    tTXRegistreTelematic comprovacio(EmpresaTelematic(parFila));
    comprovacio.Registre(QStringLiteral("del registro de tipo 1 (declarante)"));
    for (const char* camp : {"E_NOM_FIS", "E_NOMBRE"})
        comprovacio.ComprovaCodePage(QLatin1String(camp), parFila.Text(QLatin1String(camp)));
    const QList<tTXFilaTelematic> linies =
        LlegeixLiniesInformativa(QStringLiteral("TX190A"), parFila, parPeriode,
                                 QStringLiteral("R_NIF_DEC,R_CLAVE,R_SUBCLAVE,R_EJER_DEV"));
    std::unique_ptr<tM72ConnexioTemporal> connexio;
    tM72TaulaMemoria& capsa = CreaTaulaTemporal(connexio, tPYCalcul190::DonaDefinicioCapcaleres(), false);
    tM72TaulaMemoria& regis = CreaTaulaTemporal(connexio, tPYCalcul190::DonaDefinicioLinies(), false);
    Capcalera(capsa, parFila);
    for (const tTXFilaTelematic& linia : linies)
        if (!TotZero(linia))
            Linia(regis, parFila, linia);
    QByteArray bytes = tPYCalcul190::ConstrueixTelematic(*connexio, declarant);
    return bytes;
}
