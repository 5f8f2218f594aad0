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

void Declarant(tTXRegistreTelematic& r, const tTXFilaTelematic& f)
{
    const qsizetype inici = r.Longitud();
    CapcaleraTipus1Informativa(r, f, cModel);
    IdentificadorTipus1Informativa(r, cModel);
    MarquesComplementariaInformativa(r, f);
    r.Enter(QStringLiteral("D_001"), f.Enter(QStringLiteral("D_001")), 9);
    AmbSigne(r, f, "D_002");
    r.Enter(QStringLiteral("D_003"), f.Enter(QStringLiteral("D_003")), 9);
    AmbSigne(r, f, "D_004");
    r.Blancs(205);
    // A natural person files the representative's NIF; a legal person none.
    if (EsNIFPersonaFisica(f.Text(QStringLiteral("E_NIF"))))
        Nif(r, f, "E_NIF_REP");
    else
        r.Blancs(9);
    TancaRegistreInformativa(r, inici);
}

void Part(tTXRegistreTelematic& r, const tTXFilaTelematic& e, const tTXFilaTelematic& f)
{
    const qsizetype inici = r.Longitud();
    CapcaleraTipus2Informativa(r, e, cModel);
    const bool estranger = f.Enter(QStringLiteral("R_PROVIN")) == cProvinciaEstranger;
    if (estranger)
        r.Blancs(9);
    else
        Nif(r, f, "R_NIF_DEC");
    Nif(r, f, "R_NIF_REP");
    r.TextNet(QStringLiteral("R_NOMBRE"), f.Text(QStringLiteral("R_NOMBRE")), 1, 40);
    r.Fix(QStringLiteral("D"));
    r.Enter(QStringLiteral("R_PROVIN"), f.Enter(QStringLiteral("R_PROVIN")), 2);
    r.Text(QStringLiteral("R_PAIS"), f.Text(QStringLiteral("R_PAIS")), 3);
    r.Text(QStringLiteral("R_CLAVE"), f.Text(QStringLiteral("R_CLAVE")).left(1), 1);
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
    // A lessor with a representative is filed under the representative's NIF alone.
    const bool teRepresentant = !f.Text(QStringLiteral("R_NIF_REP")).trimmed().isEmpty();
    if (teRepresentant)
        r.Blancs(9);
    else
        Nif(r, f, "R_NIF_DEC");
    if (teRepresentant)
        Nif(r, f, "R_NIF_REP");
    else
        r.Blancs(9);
    r.TextNet(QStringLiteral("R_NOMBRE"), f.Text(QStringLiteral("R_NOMBRE")), 1, 40);
    r.Fix(QStringLiteral("I"));
    r.Blancs(23);
    // The rent has no sign position: a negative amount is refused, not filed as positive.
    r.Decimal(QStringLiteral("R_IMPORTE"), f.Import(QStringLiteral("R_IMPORTE")), 13, 2);
    r.Enter(QStringLiteral("R_SITUACIO"), f.Enter(QStringLiteral("R_SITUACIO")), 1);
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
