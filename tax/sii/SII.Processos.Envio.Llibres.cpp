// Split of the unit SII.Processos.Envio: the records of the books other than the invoice books.

#include "SII.Processos.Envio.h"
#include "SiiVersionColumns.h"

namespace {

// Writes the period block for the books declared once a year. The year comes from the writer's
// environment and not from the record, so every record written in one run carries the same year,
// with the fixed period code "0A".
void GravaPeriodeAnual(tSIIEscriptor& parSortida)
{
    GravaPeriodeSII(parSortida, parSortida.Entorn().Exercici, QStringLiteral("0A"));
}

// A collection or a payment: one entry of the date, amount, means and account.
void GravaMoviment(const tSIICursor& parRegistre, const QString& parBloc, const QString& parElement,
                   const QString& parSufix, tSIIEscriptor& parSortida)
{
    // The block and its single entry are opened outer first and closed in reverse below, so the
    // elements nest correctly.
    parSortida.Obre(parBloc);
    parSortida.Obre(parElement);
    // The suffix picks the columns: "COB" reads R_COB_FECH, R_COB_IMP, R_COB_MED and R_COB_CM,
    // while "PAG" reads the same four with R_PAG_. A table passed to this function needs all four
    // names.
    parSortida.Data(QStringLiteral("sii:Fecha"), parRegistre.Data(QStringLiteral("R_") + parSufix + QStringLiteral("_FECH")));
    parSortida.Import(QStringLiteral("sii:Importe"), parRegistre.Import(QStringLiteral("R_") + parSufix + QStringLiteral("_IMP")));
    parSortida.Text(QStringLiteral("sii:Medio"), parRegistre.Text(QStringLiteral("R_") + parSufix + QStringLiteral("_MED")));
    parSortida.Text(QStringLiteral("sii:Cuenta_O_Medio"), parRegistre.Text(QStringLiteral("R_") + parSufix + QStringLiteral("_CM")));
    parSortida.Tanca(parElement);
    parSortida.Tanca(parBloc);
}

// Leaves the element out altogether when the value is empty. It serves the optional elements; the
// others go straight to Text, which is called whatever the value is.
void GravaSiNoBuit(tSIIEscriptor& parSortida, const QString& parElement, const QString& parValor)
{
    if (!parValor.isEmpty())
        parSortida.Text(parElement, parValor);
}

// The records of the books that name only the counterpart (D, H, I).
void GravaRegistreContrapart(const tSIICursor& parRegistre, bool parEsBaixa, const QString& parNom,
                             const QString& parCampImport, bool parAmbClau, tSIIEscriptor& parSortida)
{
    // With parNom "CobrosMetalico" this gives siiLR:RegistroLRCobrosMetalico for a supply and
    // siiLR:RegistroLRBajaCobrosMetalico for a cancellation. The name is kept in a variable so
    // that Obre and Tanca get the same one.
    const QString registre = QStringLiteral("siiLR:RegistroLR") + (parEsBaixa ? QStringLiteral("Baja") : QString()) + parNom;
    parSortida.Obre(registre);
    GravaPeriodeAnual(parSortida);
    GravaContraparte(parRegistre, QStringLiteral("siiLR"), parSortida);
    // The key is written for cancellations too, because it is part of what identifies the record:
    // the answers for this book are matched on R_CLV_OPE as well as on the counterpart.
    if (parAmbClau)
        parSortida.Text(QStringLiteral("siiLR:ClaveOperacion"), parRegistre.Retallat(QStringLiteral("R_CLV_OPE")));
    // A cancellation only identifies the record, so it carries no amount.
    if (!parEsBaixa)
        parSortida.Import(QStringLiteral("siiLR:ImporteTotal"), parRegistre.Import(parCampImport));
    parSortida.Tanca(registre);
}

}  // namespace

// One row gives one record with one collection. Unlike the other books here, collections and
// payments carry no period block and have no cancellation form, so the last argument of
// GravaIDFactura, the cancellation flag in the other writers, is fixed at false.
void tSIIXML_RegistroLRCobros::Grava(const tSIICursor& parSIIC, tSIIEscriptor& parSortida)
{
    parSortida.Obre(QStringLiteral("siiLR:RegistroLRCobros"));
    GravaIDFactura(parSIIC, parSortida, false, false);
    GravaMoviment(parSIIC, QStringLiteral("siiLR:Cobros"), QStringLiteral("sii:Cobro"), QStringLiteral("COB"), parSortida);
    parSortida.Tanca(QStringLiteral("siiLR:RegistroLRCobros"));
}

// Same shape as the collections record, with the payment elements and the R_PAG_ columns.
void tSIIXML_RegistroLRPagos::Grava(const tSIICursor& parSIIE, tSIIEscriptor& parSortida)
{
    parSortida.Obre(QStringLiteral("siiLR:RegistroLRPagos"));
    GravaIDFactura(parSIIE, parSortida, false, false);
    GravaMoviment(parSIIE, QStringLiteral("siiLR:Pagos"), QStringLiteral("sii:Pago"), QStringLiteral("PAG"), parSortida);
    parSortida.Tanca(QStringLiteral("siiLR:RegistroLRPagos"));
}

void tSIIte_RegistroLRCobrosMetalico::Grava(const tSIICursor& parSIID, bool parEsBaixa, tSIIEscriptor& parSortida)
{
    // This book takes its total from R_IMP_MET, where the other two counterpart books use
    // R_IMPORTE, and it has no operation key.
    GravaRegistreContrapart(parSIID, parEsBaixa, QStringLiteral("CobrosMetalico"), QStringLiteral("R_IMP_MET"), false,
                            parSortida);
}

void tSIIXML_RegistroLROperacionesSeguros::Grava(const tSIICursor& parSIIH, bool parEsBaixa, tSIIEscriptor& parSortida)
{
    // The only counterpart book that passes true for the key, so ClaveOperacion is written between
    // the counterpart and the total.
    GravaRegistreContrapart(parSIIH, parEsBaixa, QStringLiteral("OperacionesSeguros"), QStringLiteral("R_IMPORTE"), true,
                            parSortida);
}

void tSIIXML_RegistroLRAgenciasViajes::Grava(const tSIICursor& parSIII, bool parEsBaixa, tSIIEscriptor& parSortida)
{
    GravaRegistreContrapart(parSIII, parEsBaixa, QStringLiteral("AgenciasViajes"), QStringLiteral("R_IMPORTE"), false,
                            parSortida);
}

void tSIIXML_RegistroLRBienesInversion::Grava(const tSIICursor& parSIIF, bool parEsBaixa, tSIIEscriptor& parSortida)
{
    const QString registre =
        parEsBaixa ? QStringLiteral("siiLR:RegistroLRBajaBienesInversion") : QStringLiteral("siiLR:RegistroLRBienesInversion");
    parSortida.Obre(registre);
    GravaPeriodeAnual(parSortida);
    GravaIDFactura(parSIIF, parSortida, false, parEsBaixa);
    // In a cancellation the asset's identifier sits directly under the record with the siiLR
    // prefix; in a supply it goes inside BienesInversion with the sii prefix. This branch returns
    // early, so it has to close the record itself.
    if (parEsBaixa) {
        parSortida.Text(QStringLiteral("siiLR:IdentificacionBien"), parSIIF.Retallat(QStringLiteral("R_BIEN")));
        parSortida.Tanca(registre);
        return;
    }
    parSortida.Obre(QStringLiteral("siiLR:BienesInversion"));
    parSortida.Text(QStringLiteral("sii:IdentificacionBien"), parSIIF.Retallat(QStringLiteral("R_BIEN")));
    parSortida.Data(QStringLiteral("sii:FechaInicioUtilizacion"), parSIIF.Data(QStringLiteral("R_FECH_UT")));
    // The pro-rata as the column holds it (two decimals), with a point.
    const Money prorrata = parSIIF.Import(QStringLiteral("R_PRO"));
    parSortida.Text(QStringLiteral("sii:ProrrataAnualDefinitiva"), prorrata.roundedTo(2).toString(u'.'));
    const Money regularitzacio = parSIIF.Import(QStringLiteral("R_REG"));
    // A zero regularisation is treated as no regularisation and the element is left out; the same
    // goes for R_REG_DEF below.
    if (!regularitzacio.isZero())
        parSortida.Import(QStringLiteral("sii:RegularizacionAnualDeduccion"), regularitzacio);
    GravaSiNoBuit(parSortida, QStringLiteral("sii:IdentificacionEntrega"), parSIIF.Retallat(QStringLiteral("R_ID_ENT")));
    const Money efectuada = parSIIF.Import(QStringLiteral("R_REG_DEF"));
    if (!efectuada.isZero())
        parSortida.Import(QStringLiteral("sii:RegularizacionDeduccionEfectuada"), efectuada);
    // These two elements belong to version 1.1 of the messages. Under another version they are not
    // written and their columns are not asked for.
    if (parSortida.Entorn().EsVersio11()) {
        GravaSiNoBuit(parSortida, QStringLiteral("sii:RefExterna"), TextCampVersio11(parSIIF, QStringLiteral("R_REF_EXT")));
        GravaSiNoBuit(parSortida, QStringLiteral("sii:NumRegistroAcuerdoFacturacion"),
                      TextCampVersio11(parSIIF, QStringLiteral("R_REG_ACU")));
    }
    parSortida.Tanca(QStringLiteral("siiLR:BienesInversion"));
    parSortida.Tanca(registre);
}

void tSIIXML_RegistroLROpIntracomunitaria::Grava(const tSIICursor& parSIIG, bool parEsBaixa, tSIIEscriptor& parSortida)
{
    const QString registre = parEsBaixa ? QStringLiteral("siiLR:RegistroLRBajaDetOperacionIntracomunitaria")
                                        : QStringLiteral("siiLR:RegistroLRDetOperacionIntracomunitaria");
    parSortida.Obre(registre);
    const QDate factura = parSIIG.Data(QStringLiteral("R_FECH_FAC"));
    // The period is the month of the invoice, not the year of the environment: an invoice of 7
    // March 2024 gives 2024 and "03". The row needs a valid R_FECH_FAC, since a null QDate has
    // year 0 and month 0.
    GravaPeriodeSII(parSortida, factura.year(), QStringLiteral("%1").arg(factura.month(), 2, 10, QLatin1Char('0')));
    GravaIDFactura(parSIIG, parSortida, false, parEsBaixa);
    // A cancellation stops at the period and the invoice's identity; the counterpart and the
    // details of the operation go only with a supply.
    if (!parEsBaixa) {
        GravaContraparte(parSIIG, QStringLiteral("siiLR"), parSortida);
        parSortida.Obre(QStringLiteral("siiLR:OperacionIntracomunitaria"));
        parSortida.Text(QStringLiteral("sii:TipoOperacion"), parSIIG.Retallat(QStringLiteral("R_TIP_OPE")));
        parSortida.Text(QStringLiteral("sii:ClaveDeclarado"), parSIIG.Retallat(QStringLiteral("R_CLV_DEC")));
        parSortida.Text(QStringLiteral("sii:EstadoMiembro"), parSIIG.Retallat(QStringLiteral("R_ESTADO_MI")));
        const Money termini = parSIIG.Import(QStringLiteral("R_PLAZO"));
        // A zero term counts as not given, so no element is written for it.
        if (!termini.isZero())
            parSortida.Import(QStringLiteral("sii:PlazoOperacion"), termini);
        parSortida.Text(QStringLiteral("sii:DescripcionBienes"), parSIIG.Retallat(QStringLiteral("R_DESCRIP")));
        parSortida.Text(QStringLiteral("sii:DireccionOperador"), parSIIG.Retallat(QStringLiteral("R_DIR_OPE")));
        GravaSiNoBuit(parSortida, QStringLiteral("sii:FacturasODocumentacion"), parSIIG.Retallat(QStringLiteral("R_FAC_DOC")));
        if (parSortida.Entorn().EsVersio11()) {
            GravaSiNoBuit(parSortida, QStringLiteral("sii:RefExterna"), TextCampVersio11(parSIIG, QStringLiteral("R_REF_EXT")));
            GravaSiNoBuit(parSortida, QStringLiteral("sii:NumRegistroAcuerdoFacturacion"),
                          TextCampVersio11(parSIIG, QStringLiteral("R_REG_ACU")));
            // The element exists only as an affirmative mark: "S" writes it, and any other value,
            // empty included, leaves it out instead of writing a negative.
            if (TextCampVersio11(parSIIG, QStringLiteral("R_D_PLAZO")) == QLatin1String("S"))
                parSortida.Valor(QStringLiteral("sii:RegPrevioGGEEoREDEMEoCompetencia"), QStringLiteral("S"));
        }
        parSortida.Tanca(QStringLiteral("siiLR:OperacionIntracomunitaria"));
    }
    parSortida.Tanca(registre);
}
