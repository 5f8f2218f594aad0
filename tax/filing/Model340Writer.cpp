#include "Model340Writer.h"

#include "DbConnection.h"
#include "FilingRecordHelpers.h"
#include "FilingRowFields.h"
#include "InformativeReturnHead.h"
#include "M72.BD.h"
#include "M72.Defs.Funcions.h"

namespace {

void ZerosEsquerra(tTXRegistreTelematic& r, const QString& parCamp, const QString& parValor, int parAmplada)
{
    r.ComprovaCodePage(parCamp, parValor);
    r.Fix(OmpleEsquerra(parValor.trimmed(), parAmplada, QStringLiteral("0")));
}

void EnterAmbZeros(tTXRegistreTelematic& r, const tTXFilaTelematic& f, const char* parCamp, int parAmplada)
{
    const qint64 valor = f.Enter(QLatin1String(parCamp));
    if (valor < 0 || QString::number(valor).size() > parAmplada)
        r.Refusa(QLatin1String(parCamp), QStringLiteral("no cabe en %1 posiciones").arg(parAmplada));
    r.Fix(OmpleEsquerra(QString::number(valor), parAmplada, QStringLiteral("0")));
}

void Data8(tTXRegistreTelematic& r, const tTXFilaTelematic& f, const char* parCamp)
{
    const QDate data = f.Data(QLatin1String(parCamp));
    r.Fix(!data.isValid() || data == QDate(1899, 12, 30) ? QStringLiteral("00000000") : DataATexteAAAAMMDD(data));
}

void Tiquet(tTXRegistreTelematic& r, const tTXFilaTelematic& f, const char* parCamp)
{
    const qint64 valor = f.Enter(QLatin1String(parCamp));
    r.Text(QLatin1String(parCamp), valor == 0 ? QString() : QString::number(valor), 40);
}

void Decimal(tTXRegistreTelematic& r, const tTXFilaTelematic& f, const char* parCamp, int parEnters)
{
    r.Decimal(QLatin1String(parCamp), f.Import(QLatin1String(parCamp)), parEnters, 2);
}

void Tipus1(tTXRegistreTelematic& r, const tTXFilaTelematic& f, const QString& parPeriode)
{
    const qsizetype inici = r.Longitud();
    CapcaleraTipus1Informativa(r, f, QStringLiteral("340"));
    // The declaration's identifier: a later declaration is the substitutive one, numbered on.
    const qint64 numero = f.Enter(QStringLiteral("D_NUM_DEC"));
    r.Fix(QStringLiteral("340"));
    r.Text(QStringLiteral("I_EJERCIC"), ExerciciTelematic(), 4);
    r.Text(QStringLiteral("D_PERIODO"), parPeriode, 2);
    r.Fix(OmpleEsquerra(QString::number(numero + 1), 4, QStringLiteral("0")));
    r.Blancs(1).Fix(numero >= 1 ? QStringLiteral("S") : QStringLiteral(" "));
    ZerosEsquerra(r, QStringLiteral("D_REF_COMP"), f.Text(QStringLiteral("D_REF_COMP")), 13);
    r.Text(QStringLiteral("D_PERIODO"), parPeriode, 2);
    EnterAmbZeros(r, f, "D_NUM_REG", 9);
    for (const char* camp : {"D_B_IMPO", "D_IMP_IVA", "D_TOTAL"})
        r.ImportAmbSigne(QLatin1String(camp), f.Import(QLatin1String(camp)), 18);
    r.Blancs(199);
    Text(r, f, "D_CE_IVA", 16);
    TancaRegistreInformativa(r, inici);
}

void Comu(tTXRegistreTelematic& r, const tTXFilaTelematic& e, const tTXFilaTelematic& f, QChar parLlibre)
{
    CapcaleraTipus2Informativa(r, e, QStringLiteral("340"));
    const qint64 tipus = f.Enter(QStringLiteral("R_TIP_NIF"));
    const QString nif = f.Text(QStringLiteral("R_NIF_DEC"));
    // The party's identification, a Spanish NIF (kind 1, checked as in the other informative
    // returns) or another document (kinds 2 to 6, positions 79-98), is required.
    r.Obligatori(QStringLiteral("R_NIF_DEC"), nif);
    r.NIF(QStringLiteral("R_NIF_DEC"), tipus == 1 ? nif : QString());
    r.NIF(QStringLiteral("R_NIF_REP"), tipus == 1 || tipus == 4 ? f.Text(QStringLiteral("R_NIF_REP")) : QString());
    const bool personaFisica = !(tipus == 1 || tipus == 4) || EsPersonaFisicaInformativa(nif);
    r.Text(QStringLiteral("R_NOMBRE"), NomPartInformativa(r, f, personaFisica), 40);
    Text(r, f, "R_PAIS", 2);
    if (tipus < 0 || tipus > 9)
        r.Refusa(QStringLiteral("R_TIP_NIF"), QStringLiteral("no es un dígito"));
    r.Fix(QString::number(tipus));
    // Every identification but a Spanish NIF goes in the foreign number's place.
    r.TextSencer(QStringLiteral("R_NIF_DEC"), tipus != 1 ? nif : QString(), 20);
    r.Fix(QString(parLlibre));
    const bool intracomunitari = parLlibre == u'U';
    r.Text(QStringLiteral("R_CLV_OP"), intracomunitari ? QString() : f.Text(QStringLiteral("R_CLV_OP")), 1);
    Data8(r, f, "R_FECH_EXP");
    Data8(r, f, "R_FECH_OP");
    Decimal(r, f, "R_POR_IVA", 3);
    for (const char* camp : {"R_B_IMPO", "R_IMP_IVA", "R_TOTAL"})
        r.ImportAmbSigne(QLatin1String(camp), f.Import(QLatin1String(camp)), 14);
    r.ImportAmbSigne(QStringLiteral("R_B_IMPOCO"), intracomunitari ? Money() : f.Import(QStringLiteral("R_B_IMPOCO")), 14);
    Text(r, f, "R_NUM_DOC", 40);
    const QString numero = f.Text(QStringLiteral("R_NUM_IVA"));
    const int valor = TexteAEnter(numero.trimmed());
    r.Text(QStringLiteral("R_NUM_IVA"), valor != 0 ? QString::number(valor) : numero, 18);
}

void Emeses(tTXRegistreTelematic& r, const tTXFilaTelematic& f)
{
    EnterAmbZeros(r, f, "R_NFAC_ACU", 8);
    EnterAmbZeros(r, f, "R_NRFAC", 2);
    Tiquet(r, f, "R_PTIK");
    Tiquet(r, f, "R_UTIK");
    Text(r, f, "R_NUM_DOCR", 40);
    Decimal(r, f, "R_POR_REQ", 3);
    r.ImportAmbSigne(QStringLiteral("R_IMP_REQ"), f.Import(QStringLiteral("R_IMP_REQ")), 14);
    EnterAmbZeros(r, f, "R_SIT_INM", 1);
    Text(r, f, "R_REF_CAT", 25);
    Decimal(r, f, "R_IMP_MET", 13);
    EnterAmbZeros(r, f, "R_EJERC", 4);
    Decimal(r, f, "R_IMP_TR_I", 13);
    Data8(r, f, "R_FEC_COB");
    Decimal(r, f, "R_IMP_COB", 11);
    Text(r, f, "R_MED_COB", 1);
    r.Text(QStringLiteral("R_IBAN_CHE"), IbanTelematic(f.Text(QStringLiteral("R_IBAN_CHE"))), 34);
}

void Rebudes(tTXRegistreTelematic& r, const tTXFilaTelematic& f)
{
    EnterAmbZeros(r, f, "R_NFAC_ACU", 18);
    EnterAmbZeros(r, f, "R_NRFAC", 2);
    Tiquet(r, f, "R_PTIK");
    Tiquet(r, f, "R_UTIK");
    r.ImportAmbSigne(QStringLiteral("R_IMP_DED"), f.Import(QStringLiteral("R_IMP_DED")), 14);
    Data8(r, f, "R_FEC_PAG");
    Decimal(r, f, "R_IMP_PAG", 11);
    Text(r, f, "R_MED_PAG", 1);
    r.Text(QStringLiteral("R_IBAN_CHE"), IbanTelematic(f.Text(QStringLiteral("R_IBAN_CHE"))), 34);
}

void BensInversio(tTXRegistreTelematic& r, const tTXFilaTelematic& capcalera, const tTXFilaTelematic& f)
{
    EnterAmbZeros(r, capcalera, "D_LRBI_P", 3);
    r.ImportAmbSigne(QStringLiteral("D_LRBI_R"), capcalera.Import(QStringLiteral("D_LRBI_R")), 14);
    Text(r, f, "R_NUM_ENT", 40);
    r.ImportAmbSigne(QStringLiteral("R_REG_DED"), f.Import(QStringLiteral("R_REG_DED")), 14);
    Data8(r, f, "R_FECH_UT");
    Text(r, f, "R_DESC_BI", 17);
}

void Intracomunitaries(tTXRegistreTelematic& r, const tTXFilaTelematic& f)
{
    Text(r, f, "R_TIP_OPIC", 1);
    Text(r, f, "R_CLV_DCL", 1);
    Text(r, f, "R_PAIS_MI", 2);
    EnterAmbZeros(r, f, "R_PLAZO", 3);
    Text(r, f, "R_DESCRIP", 35);
    Text(r, f, "R_DOMICIL", 40);
    Text(r, f, "R_POBLACIO", 22);
    Text(r, f, "R_CP", 10);
    Text(r, f, "R_OTRA_DOC", 135);
}

}  // namespace

QByteArray tTXT340::ConstrueixDeclaracio(const tTXFilaTelematic& parFila, const QString& parPeriode, bool) const
{
    const QString empresa = OmpleEsquerra(parFila.Text(QStringLiteral("E_NUMERO")), 4, QStringLiteral("0"));
    tTXRegistreTelematic r(empresa);
    Tipus1(r, parFila, parPeriode);
    const struct {
        const char* Taula;
        QChar Llibre;
    } llibres[] = {{"TX340A", u'E'}, {"TX340B", u'R'}, {"TX340C", u'I'}, {"TX340D", u'U'}};
    for (const auto& llibre : llibres) {
        for (const tTXFilaTelematic& fila :
             LlegeixLiniesInformativa(QLatin1String(llibre.Taula), parFila, parPeriode, QStringLiteral("R_NUM_IVA"))) {
            const qsizetype inici = r.Longitud();
            Comu(r, parFila, fila, llibre.Llibre);
            if (llibre.Llibre == u'E')
                Emeses(r, fila);
            else if (llibre.Llibre == u'R')
                Rebudes(r, fila);
            else if (llibre.Llibre == u'I')
                BensInversio(r, parFila, fila);
            else
                Intracomunitaries(r, fila);
            TancaRegistreInformativa(r, inici);
        }
    }
    return r.Bytes();
}
