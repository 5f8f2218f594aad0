#include "Model347Writer.h"

#include "FilingRecordHelpers.h"
#include "InformativeReturnHead.h"
#include "M72.Defs.Funcions.h"
#include "SelfAssessmentFrame.h"
#include "TX.Defs.Paisos.h"
#include "TX.Valida.NIFIVA.h"

namespace {

const QString cModel = QStringLiteral("347");
constexpr int cProvinciaEstranger = 99;

void Marca(tTXRegistreTelematic& r, const tTXFilaTelematic& f, const char* parCamp)
{
    r.Fix(f.Text(QLatin1String(parCamp)) == QLatin1String("X") ? QStringLiteral("X") : QStringLiteral(" "));
}

void AmbSigne(tTXRegistreTelematic& r, const tTXFilaTelematic& f, const char* parCamp)
{
    r.ImportAmbSigne(QLatin1String(parCamp), f.Import(QLatin1String(parCamp)), 16);
}

void Nif(tTXRegistreTelematic& r, const tTXFilaTelematic& f, const char* parCamp)
{
    r.NIF(QLatin1String(parCamp), f.Text(QLatin1String(parCamp)));
}

// Positions 264-280 of a party abroad in a member state: its VAT prefix and number, the
// prefix typed in front of the number dropped; a number that fails its country's check is
// not filed (seventeen blanks), as the agency would refuse the record.
QString NumeroIVAEstranger(const tTXFilaTelematic& f)
{
    if (f.Enter(QStringLiteral("R_PROVIN")) != cProvinciaEstranger)
        return QString(17, u' ');
    const QString prefix = DonaPrefixIVAPais(f.Text(QStringLiteral("R_PAIS")).trimmed().toUpper());
    if (prefix.isEmpty())
        return QString(17, u' ');
    QString numero = NormalitzaLletresTelematic(f.Text(QStringLiteral("R_NIF_DEC")));
    QString compacte = numero;
    compacte.remove(u' ');
    if (compacte.left(2).toUpper() == prefix)
        numero = compacte.mid(2).trimmed();
    QString comprovat = numero;
    if (numero.isEmpty() || !ValidaNIFIVAAmbAvis(numero, comprovat, prefix, 0))
        return QString(17, u' ');
    return prefix + OmpleDreta(numero, 15);
}

bool EsMenorDe14(const QString& parNif)
{
    return parNif.trimmed().toUpper().startsWith(u'K');
}

void Declarant(tTXRegistreTelematic& r, const tTXFilaTelematic& f)
{
    const qsizetype inici = r.Longitud();
    CapcaleraTipus1Informativa(r, f, cModel);
    IdentificadorTipus1Informativa(r, cModel);
    MarquesComplementariaInformativa(r, f, tTXReferenciaAnterior::PosteriorEsquerra);
    r.Enter(QStringLiteral("D_001"), f.Enter(QStringLiteral("D_001")), 9);
    AmbSigne(r, f, "D_002");
    r.Enter(QStringLiteral("D_003"), f.Enter(QStringLiteral("D_003")), 9);
    AmbSigne(r, f, "D_004");
    r.Blancs(205);
    // The legal representative of a declarant under 14. The company holds no birth date: the
    // minor it shows is one filed under a K number, which is given to Spanish minors under 14.
    if (EsMenorDe14(f.Text(QStringLiteral("E_NIF")))) {
        r.Obligatori(QStringLiteral("E_NIF_REP"), f.Text(QStringLiteral("E_NIF_REP")));
        Nif(r, f, "E_NIF_REP");
    } else {
        r.Blancs(9);
    }
    TancaRegistreInformativa(r, inici);
}

void Part(tTXRegistreTelematic& r, const tTXFilaTelematic& e, const tTXFilaTelematic& f)
{
    const qsizetype inici = r.Longitud();
    CapcaleraTipus2Informativa(r, e, cModel);
    const bool estranger = f.Enter(QStringLiteral("R_PROVIN")) == cProvinciaEstranger;
    const QString nif = f.Text(QStringLiteral("R_NIF_DEC"));
    const QString representant = f.Text(QStringLiteral("R_NIF_REP"));
    // A party abroad is filed by its name and country (and its VAT number further on).
    if (estranger) {
        r.Blancs(9);
    } else {
        if (representant.trimmed().isEmpty())
            r.Obligatori(QStringLiteral("R_NIF_DEC"), nif);
        Nif(r, f, "R_NIF_DEC");
    }
    Nif(r, f, "R_NIF_REP");
    r.Text(QStringLiteral("R_NOMBRE"), NomPartInformativa(r, f, !estranger && PartPersonaFisicaInformativa(f)), 40);
    r.Fix(QStringLiteral("D"));
    r.Enter(QStringLiteral("R_PROVIN"), f.Enter(QStringLiteral("R_PROVIN")), 2);
    // Two letters, only for a party abroad: a resident's country is Spain by its province.
    const QString pais = f.Text(QStringLiteral("R_PAIS")).trimmed().toUpper();
    if (pais.size() > 2)
        r.Refusa(QStringLiteral("R_PAIS"), QStringLiteral("tiene el código «%1» y el archivo solo admite el de dos letras").arg(pais));
    if (!estranger && pais == QLatin1String("ES"))
        r.Refusa(QStringLiteral("R_PAIS"), QStringLiteral("es «ES» para un declarado residente; el país solo se indica para los no residentes (provincia 99)"));
    r.Text(QStringLiteral("R_PAIS"), pais, 2);
    r.Blancs(1);
    const QString clau = f.Text(QStringLiteral("R_CLAVE"));
    r.Obligatori(QStringLiteral("R_CLAVE"), clau);
    r.Text(QStringLiteral("R_CLAVE"), clau.trimmed().left(1).toUpper(), 1);
    AmbSigne(r, f, "R_IMPORTE");
    Marca(r, f, "R_OPE_SEG");
    Marca(r, f, "R_ARR_LOC");
    // Cash received has no sign position: a negative amount is refused, not filed as positive.
    r.Decimal(QStringLiteral("R_IMP_MET"), f.Import(QStringLiteral("R_IMP_MET")), 13, 2);
    AmbSigne(r, f, "R_IMP_TRI");
    r.Enter(QStringLiteral("R_EJERC"), f.Enter(QStringLiteral("R_EJERC")), 4);
    for (const char* trimestre : {"1T", "2T", "3T", "4T"}) {
        AmbSigne(r, f, QByteArray("R_IMP").append(trimestre).constData());
        AmbSigne(r, f, QByteArray("R_IMPTI").append(trimestre).constData());
    }
    r.Fix(NumeroIVAEstranger(f));
    Marca(r, f, "R_IVA_CAJ");
    Marca(r, f, "R_OPE_ISP");
    Marca(r, f, "R_REG_ADU");
    AmbSigne(r, f, "R_IMP_CAJ");
    TancaRegistreInformativa(r, inici);
}

void Immoble(tTXRegistreTelematic& r, const tTXFilaTelematic& e, const tTXFilaTelematic& f)
{
    const qsizetype inici = r.Longitud();
    CapcaleraTipus2Informativa(r, e, cModel);
    NIFsMenorInformativa(r, f);
    r.Text(QStringLiteral("R_NOMBRE"), NomPartInformativa(r, f, PartPersonaFisicaInformativa(f)), 40);
    r.Fix(QStringLiteral("I"));
    r.Blancs(23);
    // The rent has no sign position: a negative amount is refused, not filed as positive.
    r.Decimal(QStringLiteral("R_IMPORTE"), f.Import(QStringLiteral("R_IMPORTE")), 13, 2);
    r.Codi(QStringLiteral("R_SITUACIO"), f.Text(QStringLiteral("R_SITUACIO")),
           {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")});
    TextNormalitzatInformativa(r, f, "R_REF_CAT", 25);
    AdrecaImmobleInformativa(r, f);
    r.Enter(QStringLiteral("R_PROVIN"), f.Enter(QStringLiteral("R_PROVIN")), 2);
    CodiZerosInformativa(r, f, "R_CP", 5);
    TancaRegistreInformativa(r, inici);
}

}  // namespace

QByteArray tTXT347::ConstrueixDeclaracio(const tTXFilaTelematic& parFila, const QString& parPeriode, bool) const
{
    tTXRegistreTelematic r(EmpresaTelematic(parFila));
    Declarant(r, parFila);
    for (const tTXFilaTelematic& fila :
         LlegeixLiniesInformativa(QStringLiteral("TX347A"), parFila, parPeriode, QStringLiteral("R_CLAVE,R_NIF_DEC,R_ID")))
        Part(r, parFila, fila);
    for (const tTXFilaTelematic& fila :
         LlegeixLiniesInformativa(QStringLiteral("TX347B"), parFila, parPeriode, QStringLiteral("R_NIF_DEC,R_ID")))
        Immoble(r, parFila, fila);
    return r.Bytes();
}
