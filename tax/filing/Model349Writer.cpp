#include "Model349Writer.h"

#include "FilingRecordHelpers.h"
#include "InformativeReturnHead.h"
#include "M72.Defs.Funcions.h"
#include "SelfAssessmentFrame.h"
#include "TX.Defs.Paisos.h"
#include "TX.Valida.NIFIVA.h"

namespace {

const QString cModel349 = QStringLiteral("349");

// The whole year is filed as "0A"; quarters and months as stored.
QString CodiPeriode(const QString& parPeriode)
{
    const QString periode = parPeriode.trimmed().toUpper();
    return periode == QLatin1String("AN") ? QStringLiteral("0A") : periode;
}

void Declarant(tTXRegistreTelematic& r, const tTXFilaTelematic& f, const QString& parPeriode)
{
    const qsizetype inici = r.Longitud();
    CapcaleraTipus1Informativa(r, f, cModel349);
    IdentificadorTipus1Informativa(r, cModel349);
    MarquesComplementariaInformativa(r, f, tTXReferenciaAnterior::PosteriorEsquerra);
    r.Text(QStringLiteral("D_PERIODO"), CodiPeriode(parPeriode), 2);
    // The totals have no sign position: a negative one is refused, not filed as positive.
    r.Enter(QStringLiteral("D_001"), f.Enter(QStringLiteral("D_001")), 9);
    r.Centims(QStringLiteral("D_002"), f.Import(QStringLiteral("D_002")), 15);
    r.Enter(QStringLiteral("D_003"), f.Enter(QStringLiteral("D_003")), 9);
    r.Centims(QStringLiteral("D_004"), f.Import(QStringLiteral("D_004")), 15);
    TancaRegistreInformativa(r, inici);
}

// Positions 1 to 133 of both kinds of type-2 record: the operator and the operation key. The
// operator's VAT number must pass its country's check, or the agency refuses the return.
void Operador(tTXRegistreTelematic& r, const tTXFilaTelematic& e, const tTXFilaTelematic& f)
{
    CapcaleraTipus2Informativa(r, e, cModel349);
    r.Blancs(58);
    const QString paisDesat = f.Text(QStringLiteral("R_PAIS")).trimmed().toUpper();
    QString pais = paisDesat;
    // The country as its VAT prefix (Greece files EL), as the number is checked against it.
    if (!EsPrefixIVAPaisUE(pais) && !DonaPrefixIVAPais(pais).isEmpty())
        pais = DonaPrefixIVAPais(pais);
    r.ComprovaCodePage(QStringLiteral("R_PAIS"), pais);
    r.Text(QStringLiteral("R_PAIS"), OmpleEsquerra(pais, 2), 2);
    const QString numero = f.Text(QStringLiteral("R_NIF_COM"));
    r.ComprovaCodePage(QStringLiteral("R_NIF_COM"), numero);
    r.Obligatori(QStringLiteral("R_NIF_COM"), numero);
    QString normalitzat = NormalitzaLletresTelematic(numero).trimmed();
    // Positions 76-77 carry the country: a number typed with its prefix is filed without it.
    QString compacte = normalitzat;
    compacte.remove(u' ');
    if (!pais.isEmpty() && compacte.startsWith(pais))
        normalitzat = compacte.mid(pais.size()).trimmed();
    else if (!paisDesat.isEmpty() && compacte.startsWith(paisDesat))
        normalitzat = compacte.mid(paisDesat.size()).trimmed();
    QString comprovat = normalitzat;
    QString control, lletra;
    if (normalitzat.isEmpty() || !ValidaNIFIVA(comprovat, pais, false, control, lletra))
        r.Refusa(QStringLiteral("R_NIF_COM"),
                 QStringLiteral("tiene el número de IVA «%1», que no es correcto para el país «%2»").arg(normalitzat, pais));
    r.TextSencer(QStringLiteral("R_NIF_COM"), normalitzat, 15);
    r.Text(QStringLiteral("R_NOMBRE"), NomPartInformativa(r, f, false), 40);
    // The keys of intra-community operations: deliveries (E, M, H), acquisitions (A),
    // triangular operations (T), services rendered (S) and acquired (I), and the goods sent
    // under call-off stock: transfers (R), returns (D) and substitutions (C).
    r.Codi(QStringLiteral("R_CLAVE"), f.Text(QStringLiteral("R_CLAVE")),
           {QStringLiteral("E"), QStringLiteral("M"), QStringLiteral("H"), QStringLiteral("T"), QStringLiteral("A"),
            QStringLiteral("S"), QStringLiteral("I"), QStringLiteral("R"), QStringLiteral("D"), QStringLiteral("C")});
}

void Operacio(tTXRegistreTelematic& r, const tTXFilaTelematic& e, const tTXFilaTelematic& f)
{
    const qsizetype inici = r.Longitud();
    Operador(r, e, f);
    r.Centims(QStringLiteral("R_IMPORTE"), f.Import(QStringLiteral("R_IMPORTE")), 13);
    TancaRegistreInformativa(r, inici);
}

void Rectificacio(tTXRegistreTelematic& r, const tTXFilaTelematic& e, const tTXFilaTelematic& f)
{
    const qsizetype inici = r.Longitud();
    Operador(r, e, f);
    r.Blancs(13);
    const qint64 exercici = f.Enter(QStringLiteral("R_EJERC"));
    if (exercici < 0 || exercici > 9999)
        r.Refusa(QStringLiteral("R_EJERC"), QStringLiteral("no es un ejercicio de 4 cifras"));
    r.Fix(OmpleEsquerra(QString::number(exercici), 4));
    r.Text(QStringLiteral("R_PERIOD"), CodiPeriode(f.Text(QStringLiteral("R_PERIOD"))), 2);
    r.Centims(QStringLiteral("R_IMPORTE"), f.Import(QStringLiteral("R_IMPORTE")), 13);
    r.Centims(QStringLiteral("R_IMP_ANT"), f.Import(QStringLiteral("R_IMP_ANT")), 13);
    TancaRegistreInformativa(r, inici);
}

}  // namespace

QByteArray tTXT349::ConstrueixDeclaracio(const tTXFilaTelematic& parFila, const QString& parPeriode, bool) const
{
    tTXRegistreTelematic r(EmpresaTelematic(parFila));
    Declarant(r, parFila, parPeriode);
    const QString ordre = QStringLiteral("R_PAIS,R_NIF_COM,R_ID");
    for (const tTXFilaTelematic& fila : LlegeixLiniesInformativa(QStringLiteral("TX349A"), parFila, parPeriode, ordre))
        Operacio(r, parFila, fila);
    for (const tTXFilaTelematic& fila : LlegeixLiniesInformativa(QStringLiteral("TX349B"), parFila, parPeriode, ordre))
        Rectificacio(r, parFila, fila);
    return r.Bytes();
}
