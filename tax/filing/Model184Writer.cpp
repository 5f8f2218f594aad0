#include "Model184Writer.h"

#include "FilingRecordHelpers.h"
#include "FilingRowFields.h"
#include "InformativeReturnHead.h"
#include "M72.Defs.Funcions.h"
#include "SelfAssessmentFrame.h"

namespace {

void Signat(tTXRegistreTelematic& r, const tTXFilaTelematic& f, const char* parCamp, int parAmplada)
{
    r.ImportAmbSigne(QLatin1String(parCamp), f.Import(QLatin1String(parCamp)), parAmplada);
}

// Names and addresses without "," and ".", as the agency's design asks.
void SenseSeparadors(tTXRegistreTelematic& r, const tTXFilaTelematic& f, const char* parCamp, int parAmplada)
{
    QString valor = f.Text(QLatin1String(parCamp));
    valor.remove(u',').remove(u'.');
    r.TextNet(QLatin1String(parCamp), valor, 1, parAmplada);
}

// A one-character code zero-filled when blank.
void CodiZero(tTXRegistreTelematic& r, const tTXFilaTelematic& f, const char* parCamp)
{
    const QString valor = f.Text(QLatin1String(parCamp)).trimmed();
    r.ComprovaCodePage(QLatin1String(parCamp), valor);
    r.Fix(OmpleEsquerra(valor, 1, QStringLiteral("0")));
}

void Marca(tTXRegistreTelematic& r, bool parMarcat)
{
    r.Fix(parMarcat ? QStringLiteral("X") : QStringLiteral(" "));
}

QString NomDeclarant(const tTXFilaTelematic& f)
{
    QString cognoms, nom;
    tTXABSTF::DonaNomDeclarant(f, cognoms, nom);
    return cognoms.isEmpty() ? nom : nom.isEmpty() ? cognoms : cognoms + QStringLiteral(", ") + nom;
}

void Entitat(tTXRegistreTelematic& r, const tTXFilaTelematic& f, int parMembres)
{
    const qsizetype inici = r.Longitud();
    CapcaleraTipus1Informativa(r, f, QStringLiteral("184"));
    IdentificadorTipus1Informativa(r, QStringLiteral("184"));
    MarquesComplementariaInformativa(r, f, tTXReferenciaAnterior::PosteriorDreta);
    r.Enter(QStringLiteral("TX184B"), parMembres, 9);
    Enter(r, f, "D_TIPO", 1);
    CodiZero(r, f, "D_ACTIV");
    Enter(r, f, "D_TIPO_EX", 1);
    Text(r, f, "D_OBJETO", 1);
    Text(r, f, "D_PAIS", 2);
    Centims(r, f, "D_POR_REN", 5);
    Marca(r, f.Text(QStringLiteral("D_TRIIS")).trimmed() == QLatin1String("S"));
    Centims(r, f, "D_IMPONET", 15);
    const QString representant = f.Text(QStringLiteral("E_NIF_REP")).trimmed();
    r.ComprovaCodePage(QStringLiteral("E_NIF_REP"), representant);
    if (representant.size() > 9)
        r.Refusa(QStringLiteral("E_NIF_REP"), QStringLiteral("tiene %1 caracteres y el archivo solo admite 9").arg(representant.size()));
    r.Fix(OmpleEsquerra(representant, 9, QStringLiteral("0")));
    r.Text(QStringLiteral("E_REPNOMBR"), NetejaTexteTelematic(tTXABSTF::DonaNomRepresentant(f), 1), 38);
    TancaRegistreInformativa(r, inici);
}

void Renda(tTXRegistreTelematic& r, const tTXFilaTelematic& e, const tTXFilaTelematic& f)
{
    const qsizetype inici = r.Longitud();
    CapcaleraTipus2Informativa(r, e, QStringLiteral("184"));
    r.TextSencer(QStringLiteral("E_NIF"), NormalitzaLletresTelematic(e.Text(QStringLiteral("E_NIF"))), 9);
    r.Blancs(9);
    r.Text(QStringLiteral("E_NOMBRE"), NomDeclarant(e), 40);
    r.Fix(QStringLiteral("E"));
    Text(r, f, "R_CLVSCA", 3);
    Text(r, f, "R_PAIS", 2);
    Enter(r, f, "R_REGRTOS", 1);
    Enter(r, f, "R_TIPO_ACT", 1);
    Enter(r, f, "R_EPIGRAFE", 4);
    r.NIF(QStringLiteral("R_NIF"), f.Text(QStringLiteral("R_NIF")));
    SenseSeparadors(r, f, "R_DENOMINA", 20);
    const QDate data = f.Data(QStringLiteral("R_FECHA"));
    r.Fix(!data.isValid() || data == QDate(1899, 12, 30) ? QStringLiteral("00000000") : DataATexteAAAAMMDD(data));
    Centims(r, f, "R_VALORL", 13);
    Centims(r, f, "R_VALORA", 13);
    Signat(r, f, "R_09", 14);
    Centims(r, f, "R_10", 12);
    Signat(r, f, "R_11", 14);
    Centims(r, f, "R_12", 5);
    Signat(r, f, "R_13", 12);
    Centims(r, f, "R_14", 13);
    Centims(r, f, "R_15", 12);
    Centims(r, f, "R_16", 12);
    Enter(r, f, "R_SITUACIO", 1);
    Text(r, f, "R_REF_CAT", 20);
    for (const char* camp : {"R_G_PERS", "R_G_AT_BYS", "R_G_TRFDED", "R_G_OTROS"})
        Centims(r, f, camp, 12);
    Marca(r, f.EsS(QStringLiteral("R_ICR_CBPG")));
    TancaRegistreInformativa(r, inici);
}

void Membre(tTXRegistreTelematic& r, const tTXFilaTelematic& e, const tTXFilaTelematic& f)
{
    const qsizetype inici = r.Longitud();
    CapcaleraTipus2Informativa(r, e, QStringLiteral("184"));
    r.NIF(QStringLiteral("R_NIF"), f.Text(QStringLiteral("R_NIF")));
    r.NIF(QStringLiteral("R_NIFREP"), f.Text(QStringLiteral("R_NIFREP")));
    SenseSeparadors(r, f, "R_NOMBRE", 40);
    r.Fix(QStringLiteral("S"));
    Enter(r, f, "R_CODPROV", 2);
    Text(r, f, "R_PAIS", 2);
    Enter(r, f, "R_TIPOPART", 1);
    Marca(r, f.Text(QStringLiteral("R_MIEM3112")).trimmed() == QLatin1String("S"));
    Enter(r, f, "R_MIEMDIAS", 3);
    // Four decimals: 100 % is 1000000.
    r.Decimal(QStringLiteral("R_PORPART"), f.Import(QStringLiteral("R_PORPART")), 3, 4);
    const QString clau = f.Text(QStringLiteral("R_CLVSCA")).trimmed();
    r.ComprovaCodePage(QStringLiteral("R_CLVSCA"), clau);
    r.Fix(OmpleDreta(clau, 3, QStringLiteral("0")));
    Signat(r, f, "R_IMPORTE", 13);
    Centims(r, f, "R_REDUCCIO", 11);
    SenseSeparadors(r, f, "R_DOMIFIS", 40);
    Centims(r, f, "R_PROV_DED", 12);
    Enter(r, f, "R_NATURAL", 1);
    Enter(r, f, "R_SITUACIO", 1);
    Text(r, f, "R_REF_CAT", 20);
    Text(r, f, "R_CLV_DEC", 1);
    // A share of ownership between 0 and 100 with two decimals, never signed.
    r.Decimal(QStringLiteral("R_TPC_TIT"), f.Import(QStringLiteral("R_TPC_TIT")), 3, 2);
    TancaRegistreInformativa(r, inici);
}

}  // namespace

QByteArray tTXT184::ConstrueixDeclaracio(const tTXFilaTelematic& parFila, const QString& parPeriode, bool) const
{
    const QString empresa = EmpresaTelematic(parFila);
    tTXRegistreTelematic detall(empresa);
    for (const tTXFilaTelematic& renda :
         LlegeixLiniesInformativa(QStringLiteral("TX184A"), parFila, parPeriode, QStringLiteral("R_CLVSCA,R_ORDEN")))
        Renda(detall, parFila, renda);
    int membres = 0;
    for (const tTXFilaTelematic& membre : LlegeixLiniesInformativa(QStringLiteral("TX184B"), parFila, parPeriode,
                                                                    QStringLiteral("R_NIF,R_CLVSCA,R_ORDEN"))) {
        Membre(detall, parFila, membre);
        ++membres;
    }
    tTXRegistreTelematic r(empresa);
    Entitat(r, parFila, membres);
    r.Afegeix(detall);
    return r.Bytes();
}
