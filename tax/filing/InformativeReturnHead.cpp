#include "InformativeReturnHead.h"

#include "FilingBase.h"
#include "DbConnection.h"
#include "FilingRecordHelpers.h"
#include "M72.BD.h"
#include "M72.Defs.Funcions.h"
#include "SelfAssessmentFrame.h"

namespace {

void Identificacio(tTXRegistreTelematic& r, const tTXFilaTelematic& f, const QString& parTipus, const QString& parModel)
{
    r.Fix(parTipus + parModel);
    r.Text(QStringLiteral("I_EJERCIC"), ExerciciTelematic(), 4);
    r.Text(QStringLiteral("E_NIF"), NormalitzaLletresTelematic(f.Text(QStringLiteral("E_NIF"))), 9);
}

}  // namespace

void CapcaleraTipus1Informativa(tTXRegistreTelematic& r, const tTXFilaTelematic& f, const QString& parModel)
{
    Identificacio(r, f, QStringLiteral("1"), parModel);
    QString cognoms, nom;
    tTXABSTF::DonaNomDeclarant(f, cognoms, nom);
    const QString declarant = cognoms.isEmpty() ? nom : nom.isEmpty() ? cognoms : cognoms + QStringLiteral(", ") + nom;
    r.Text(QStringLiteral("E_NOMBRE"), declarant, 40);
    r.Fix(QStringLiteral("T"));
    r.Fix(FormataTelefonTelematic(f.Text(QStringLiteral("E_TELEFONO"))));
    r.Text(QStringLiteral("E_REPNOMBR"), NetejaTexteTelematic(tTXABSTF::DonaNomRepresentant(f), 1), 40);
}

void CapcaleraTipus2Informativa(tTXRegistreTelematic& r, const tTXFilaTelematic& f, const QString& parModel)
{
    Identificacio(r, f, QStringLiteral("2"), parModel);
}

void TancaRegistreInformativa(tTXRegistreTelematic& r, qsizetype parInici)
{
    const qsizetype longitud = r.Longitud() - parInici;
    if (longitud > 500)
        r.Refusa(QStringLiteral("registro"), QStringLiteral("ocupa %1 posiciones de 500").arg(longitud));
    r.Blancs(int(500 - longitud)).Fix(QStringLiteral("\r\n"));
}

void IdentificadorTipus1Informativa(tTXRegistreTelematic& r, const QString& parModel)
{
    r.Fix(parModel).Zeros(10);
}

void MarquesComplementariaInformativa(tTXRegistreTelematic& r, const tTXFilaTelematic& f, bool parNomesSiComplementaria)
{
    const bool posterior = f.Enter(QStringLiteral("D_NUM_DEC")) >= 1;
    const QString marca = posterior ? f.Text(QStringLiteral("D_COM_SUS")).trimmed().toUpper() : QString();
    r.Fix(marca == QLatin1String("C") ? QStringLiteral("C") : QStringLiteral(" "));
    r.Fix(marca == QLatin1String("S") ? QStringLiteral("S") : QStringLiteral(" "));
    const QString referencia = f.Text(QStringLiteral("D_REF_COMP")).trimmed();
    if (referencia.size() > 13)
        r.Refusa(QStringLiteral("D_REF_COMP"),
                 QStringLiteral("tiene %1 caracteres y el archivo solo admite 13").arg(referencia.size()));
    r.ComprovaCodePage(QStringLiteral("D_REF_COMP"), referencia);
    if (!parNomesSiComplementaria)
        r.Fix(OmpleEsquerra(referencia, 13, QStringLiteral("0")));
    else if (marca == QLatin1String("C") || marca == QLatin1String("S"))
        r.Fix(OmpleDreta(referencia, 13, QStringLiteral("0")));
    else
        r.Zeros(13);
}

void TextNormalitzatInformativa(tTXRegistreTelematic& r, const tTXFilaTelematic& f, const char* parCamp, int parAmplada)
{
    const QString valor = f.Text(QLatin1String(parCamp));
    r.ComprovaCodePage(QLatin1String(parCamp), valor);
    r.Text(QLatin1String(parCamp), NormalitzaLletresTelematic(valor), parAmplada);
}

void CodiZerosInformativa(tTXRegistreTelematic& r, const tTXFilaTelematic& f, const char* parCamp, int parAmplada)
{
    const QString valor = f.Text(QLatin1String(parCamp)).trimmed();
    r.ComprovaCodePage(QLatin1String(parCamp), valor);
    if (valor.size() > parAmplada)
        r.Refusa(QLatin1String(parCamp),
                 QStringLiteral("tiene %1 caracteres y el archivo solo admite %2").arg(valor.size()).arg(parAmplada));
    r.Fix(OmpleEsquerra(valor, parAmplada, QStringLiteral("0")));
}

QString NomViaInformativa(const tTXFilaTelematic& f)
{
    const QString tipus = f.Text(QStringLiteral("R_V_TIPO")).trimmed();
    const QString nom = f.Text(QStringLiteral("R_V_NOM")).trimmed();
    if (tipus.isEmpty() || tipus.toUpper() == QLatin1String("CALLE"))
        return nom;
    return tipus + u' ' + nom;
}

void AdrecaImmobleInformativa(tTXRegistreTelematic& r, const tTXFilaTelematic& f)
{
    r.Fix(QStringLiteral("CALLE"));
    r.TextNet(QStringLiteral("R_V_NOM"), NomViaInformativa(f), 0, 50);
    TextNormalitzatInformativa(r, f, "R_V_TNUM", 3);
    r.Enter(QStringLiteral("R_V_NUMERO"), f.Enter(QStringLiteral("R_V_NUMERO")), 5);
    for (const char* camp : {"R_V_CNUM", "R_V_BLOQUE", "R_V_PORTAL", "R_V_ESCAL", "R_V_PISO", "R_V_PUERTA"})
        TextNormalitzatInformativa(r, f, camp, 3);
    r.TextNet(QStringLiteral("R_V_COMPL"), f.Text(QStringLiteral("R_V_COMPL")), 0, 40);
    r.TextNet(QStringLiteral("R_LOCALID"), f.Text(QStringLiteral("R_LOCALID")), 0, 30);
    r.TextNet(QStringLiteral("R_MUNICIP"), f.Text(QStringLiteral("R_MUNICIP")), 0, 30);
    r.Text(QStringLiteral("R_COD_MU"), f.Text(QStringLiteral("R_COD_MU")), 5);
}

QList<tTXFilaTelematic> LlegeixLiniesInformativa(const QString& parTaula, const tTXFilaTelematic& f,
                                                 const QString& parPeriode, const QString& parOrdre)
{
    tM72DadesDeThread* context = ThreadPrincipal();
    if (!context)
        throw ETXTelematic(QStringLiteral("No hay ninguna empresa abierta para generar el archivo de la Agencia Tributaria."));
    auto q = context->ConnexioEmpresa().Open(
        QStringLiteral("SELECT * FROM ") + parTaula
            + QStringLiteral(" WHERE (R_EMPRESA=:EMPRESA) AND (R_PERIODO=:PERIODO) AND (R_NUM_DEC=:NUMDEC) ORDER BY ")
            + parOrdre,
        DbParams({{QStringLiteral("EMPRESA"), f.Enter(QStringLiteral("E_NUMERO"))},
                  {QStringLiteral("PERIODO"), parPeriode},
                  {QStringLiteral("NUMDEC"), f.Enter(QStringLiteral("D_NUM_DEC"))}}));
    QList<tTXFilaTelematic> files;
    while (q->Next()) {
        QHash<QString, QVariant> valors;
        valors.reserve(q->FieldCount());
        for (int i = 0; i < q->FieldCount(); ++i)
            valors.insert(q->FieldName(i).toUpper(), q->Value(i));
        files << tTXFilaTelematic(std::move(valors));
    }
    return files;
}

QByteArray DeclaracioPerceptorsComptats(
    const tTXFilaTelematic& parFila, const QList<tTXFilaTelematic>& parLinies,
    const std::function<void(tTXRegistreTelematic&, const tTXFilaTelematic&)>& parPerceptor,
    const std::function<void(tTXRegistreTelematic&, int)>& parDeclarant)
{
    const QString empresa = EmpresaTelematic(parFila);
    tTXRegistreTelematic perceptors(empresa);
    int escrits = 0;
    for (const tTXFilaTelematic& linia : parLinies) {
        if (linia.Import(QStringLiteral("R_IMP_BASE")).units() == 0 && linia.Import(QStringLiteral("R_IMP_RET")).units() == 0)
            continue;
        parPerceptor(perceptors, linia);
        ++escrits;
    }
    tTXRegistreTelematic r(empresa);
    parDeclarant(r, escrits);
    r.Afegeix(perceptors);
    return r.Bytes();
}
