// Split of the unit SII.Processos.Envio: the records of the issued and received invoice books.

#include "SII.Processos.Envio.h"
#include "SiiVersionColumns.h"

#include <QList>

namespace {

const Money cLimitMacrodato = Money(100000000);

struct tFacturaRelacionada {
    QString Tipus;
    QString Numero;
    QDate Data;
};

// Skips the rows of earlier records and takes those of the record, leaving the cursor on
// the first row of a later record.
template <typename Fn>
void RecorreFilesDelRegistre(tSIICursor& parCursor, qint64 parID, Fn parFn)
{
    while (parCursor.Actiu() && parCursor.Enter(QStringLiteral("R_ID")) < parID)
        parCursor.Seguent();
    while (parCursor.Actiu() && parCursor.Enter(QStringLiteral("R_ID")) == parID) {
        parFn(parCursor);
        parCursor.Seguent();
    }
}

QList<tFacturaRelacionada> LlegeixRelacionades(tSIICursor& parCursor, qint64 parID)
{
    QList<tFacturaRelacionada> factures;
    RecorreFilesDelRegistre(parCursor, parID, [&](const tSIICursor& fila) {
        factures.append({fila.Retallat(QStringLiteral("R_TIPO")), fila.Retallat(QStringLiteral("R_NUM_FACAR")),
                         fila.Data(QStringLiteral("R_FECH_FAC"))});
    });
    return factures;
}

// FacturasAgrupadas ("A") or FacturasRectificadas ("R"); true when any was written.
bool GravaRelacionades(const QList<tFacturaRelacionada>& parFactures, const QString& parTipus,
                       const QString& parBloc, const QString& parElement, tSIIEscriptor& parSortida)
{
    bool obert = false;
    for (const tFacturaRelacionada& factura : parFactures) {
        if (factura.Tipus != parTipus)
            continue;
        if (!obert)
            parSortida.Obre(parBloc);
        obert = true;
        parSortida.Obre(parElement);
        parSortida.Text(QStringLiteral("sii:NumSerieFacturaEmisor"), factura.Numero);
        parSortida.Data(QStringLiteral("sii:FechaExpedicionFacturaEmisor"), factura.Data);
        parSortida.Tanca(parElement);
    }
    if (obert)
        parSortida.Tanca(parBloc);
    return obert;
}

void GravaFlagS(const tSIICursor& parRegistre, const QString& parCamp, const QString& parElement,
                tSIIEscriptor& parSortida)
{
    // A version-1.1 mark that the table lacks is not set.
    if (parRegistre.TeCamp(parCamp) && parRegistre.EsS(parCamp))
        parSortida.Valor(parElement, QStringLiteral("S"));
}

// The elements that both invoice books share from the kind of invoice to the description.
void GravaCapFactura(const tSIICursor& parRegistre, tSIICursor& parRelacionades, bool parRebuda,
                     tSIIEscriptor& parSortida)
{
    const qint64 id = parRegistre.Enter(QStringLiteral("R_ID"));
    parSortida.Text(QStringLiteral("sii:TipoFactura"), parRegistre.Text(QStringLiteral("R_TIP_FAC")));
    const QString tipusRectificativa = parRegistre.Retallat(QStringLiteral("R_TIP_REC"));
    if (!tipusRectificativa.isEmpty())
        parSortida.Text(QStringLiteral("sii:TipoRectificativa"), tipusRectificativa);
    const QList<tFacturaRelacionada> relacionades = LlegeixRelacionades(parRelacionades, id);
    GravaRelacionades(relacionades, QStringLiteral("A"), QStringLiteral("sii:FacturasAgrupadas"),
                      QStringLiteral("sii:IDFacturaAgrupada"), parSortida);
    const bool rectificades = GravaRelacionades(relacionades, QStringLiteral("R"), QStringLiteral("sii:FacturasRectificadas"),
                                                QStringLiteral("sii:IDFacturaRectificada"), parSortida);
    const Money base = parRegistre.Import(QStringLiteral("R_REC_BASE"));
    const Money quota = parRegistre.Import(QStringLiteral("R_REC_CUOTA"));
    const Money recarrec = parRegistre.Import(QStringLiteral("R_REC_RECR"));
    if (rectificades || !base.isZero() || !quota.isZero() || !recarrec.isZero()) {
        parSortida.Obre(QStringLiteral("sii:ImporteRectificacion"));
        parSortida.Import(QStringLiteral("sii:BaseRectificada"), base);
        parSortida.Import(QStringLiteral("sii:CuotaRectificada"), quota);
        if (parRebuda || !recarrec.isZero())
            parSortida.Import(QStringLiteral("sii:CuotaRecargoRectificado"), recarrec);
        parSortida.Tanca(QStringLiteral("sii:ImporteRectificacion"));
    }
    const QDate operacio = parRegistre.Data(QStringLiteral("R_FECH_OPE"));
    if (operacio.isValid())
        parSortida.Data(QStringLiteral("sii:FechaOperacion"), operacio);
    parSortida.Text(QStringLiteral("sii:ClaveRegimenEspecialOTrascendencia"), parRegistre.Text(QStringLiteral("R_CLV_REG")));
    if (!parRegistre.Retallat(QStringLiteral("R_CLV_REG1")).isEmpty())
        parSortida.Text(QStringLiteral("sii:ClaveRegimenEspecialOTrascendenciaAdicional1"),
                        parRegistre.Text(QStringLiteral("R_CLV_REG1")));
    if (!parRegistre.Retallat(QStringLiteral("R_CLV_REG2")).isEmpty())
        parSortida.Text(QStringLiteral("sii:ClaveRegimenEspecialOTrascendenciaAdicional2"),
                        parRegistre.Text(QStringLiteral("R_CLV_REG2")));
    if (!parRegistre.Retallat(QStringLiteral("R_NUM_ACU")).isEmpty())
        parSortida.Text(QStringLiteral("sii:NumRegistroAcuerdoFacturacion"), parRegistre.Text(QStringLiteral("R_NUM_ACU")));
    const Money total = parRegistre.Import(QStringLiteral("R_TOTAL"));
    if (!total.isZero())
        parSortida.Import(QStringLiteral("sii:ImporteTotal"), total);
    const Money baseACost = parRegistre.Import(QStringLiteral("R_BI_COSTE"));
    if (!baseACost.isZero())
        parSortida.Import(QStringLiteral("sii:BaseImponibleACoste"), baseACost);
    parSortida.Text(QStringLiteral("sii:DescripcionOperacion"), parRegistre.Text(QStringLiteral("R_DESCRIP")));
    if (parSortida.Entorn().EsVersio11()) {
        const QString refExterna = TextCampVersio11(parRegistre, QStringLiteral("R_REF_EXT"));
        if (!refExterna.isEmpty())
            parSortida.Text(QStringLiteral("sii:RefExterna"), refExterna);
        GravaFlagS(parRegistre, QStringLiteral("R_FS_72_73"), QStringLiteral("sii:FacturaSimplificadaArticulos7.2_7.3"),
                   parSortida);
        GravaFlagS(parRegistre, QStringLiteral("R_D_PLAZO"), QStringLiteral("sii:RegPrevioGGEEoREDEMEoCompetencia"),
                   parSortida);
        if (total >= cLimitMacrodato || total <= -cLimitMacrodato)
            parSortida.Valor(QStringLiteral("sii:Macrodato"), QStringLiteral("S"));
    }
}

bool EsLiniaDelRegistre(const tSIICursor& parLinies, qint64 parID)
{
    return parLinies.Actiu() && parLinies.Enter(QStringLiteral("R_ID")) == parID;
}

bool EsLiniaDeSeccio(const tSIICursor& parLinies, qint64 parID, const QString& parSeccio)
{
    return EsLiniaDelRegistre(parLinies, parID) && parLinies.Retallat(QStringLiteral("R_TIPO")) == parSeccio;
}

void SaltaLiniesAnteriors(tSIICursor& parLinies, qint64 parID)
{
    while (parLinies.Actiu() && parLinies.Enter(QStringLiteral("R_ID")) < parID)
        parLinies.Seguent();
}

}  // namespace

bool GravaDesgloseEmitida(const QString& parSeccio, qint64 parID, tSIICursor& parLinies, tSIIEscriptor& parSortida)
{
    if (!EsLiniaDeSeccio(parLinies, parID, parSeccio))
        return false;
    const tSIIEntorn& entorn = parSortida.Entorn();
    QByteArray exempta, noExempta;
    tSIIEscriptor sortidaExempta(exempta, entorn);
    tSIIEscriptor sortidaNoExempta(noExempta, entorn);
    Money article7i14, localitzacio;
    while (EsLiniaDeSeccio(parLinies, parID, parSeccio)) {
        if (parLinies.Enter(QStringLiteral("R_LINEA")) < 50) {
            if (noExempta.isEmpty()) {
                sortidaNoExempta.Text(QStringLiteral("sii:TipoNoExenta"), parLinies.Text(QStringLiteral("R_TIPO_NOEX")));
                sortidaNoExempta.Obre(QStringLiteral("sii:DesgloseIVA"));
            }
            sortidaNoExempta.Obre(QStringLiteral("sii:DetalleIVA"));
            sortidaNoExempta.Import(QStringLiteral("sii:TipoImpositivo"), parLinies.Import(QStringLiteral("R_TIPO_IVA")));
            sortidaNoExempta.Import(QStringLiteral("sii:BaseImponible"), parLinies.Import(QStringLiteral("R_BI")));
            sortidaNoExempta.Import(QStringLiteral("sii:CuotaRepercutida"), parLinies.Import(QStringLiteral("R_CUOTA_IVA")));
            const Money tipusRecarrec = parLinies.Import(QStringLiteral("R_TIPO_REQ"));
            if (!tipusRecarrec.isZero())
                sortidaNoExempta.Import(QStringLiteral("sii:TipoRecargoEquivalencia"), tipusRecarrec);
            const Money quotaRecarrec = parLinies.Import(QStringLiteral("R_CUOTA_REQ"));
            if (!quotaRecarrec.isZero())
                sortidaNoExempta.Import(QStringLiteral("sii:CuotaRecargoEquivalencia"), quotaRecarrec);
            sortidaNoExempta.Tanca(QStringLiteral("sii:DetalleIVA"));
        } else {
            // On exempt lines the quota columns carry the two amounts not subject.
            article7i14 = parLinies.Import(QStringLiteral("R_CUOTA_IVA"));
            localitzacio = parLinies.Import(QStringLiteral("R_CUOTA_REQ"));
            const Money base = parLinies.Import(QStringLiteral("R_BI"));
            const QString causa = parLinies.Retallat(QStringLiteral("R_CAUSA_EX"));
            if (!base.isZero() || !causa.isEmpty()) {
                if (entorn.EsVersio11())
                    sortidaExempta.Obre(QStringLiteral("sii:DetalleExenta"));
                sortidaExempta.Text(QStringLiteral("sii:CausaExencion"), parLinies.Text(QStringLiteral("R_CAUSA_EX")));
                sortidaExempta.Import(QStringLiteral("sii:BaseImponible"), base);
                if (entorn.EsVersio11())
                    sortidaExempta.Tanca(QStringLiteral("sii:DetalleExenta"));
            }
        }
        parLinies.Seguent();
    }
    const QString seccio = parSeccio == QLatin1String("P")   ? QStringLiteral("sii:PrestacionServicios")
                           : parSeccio == QLatin1String("T") ? QStringLiteral("sii:Entrega")
                                                             : QStringLiteral("sii:DesgloseFactura");
    parSortida.Obre(seccio);
    if (!exempta.isEmpty() || !noExempta.isEmpty()) {
        parSortida.Obre(QStringLiteral("sii:Sujeta"));
        if (!exempta.isEmpty()) {
            parSortida.Obre(QStringLiteral("sii:Exenta"));
            parSortida.Cru(exempta);
            parSortida.Tanca(QStringLiteral("sii:Exenta"));
        }
        if (!noExempta.isEmpty()) {
            parSortida.Obre(QStringLiteral("sii:NoExenta"));
            parSortida.Cru(noExempta);
            parSortida.Tanca(QStringLiteral("sii:DesgloseIVA"));
            parSortida.Tanca(QStringLiteral("sii:NoExenta"));
        }
        parSortida.Tanca(QStringLiteral("sii:Sujeta"));
    }
    if (!article7i14.isZero() || !localitzacio.isZero()) {
        parSortida.Obre(QStringLiteral("sii:NoSujeta"));
        if (!article7i14.isZero())
            parSortida.Import(QStringLiteral("sii:ImportePorArticulo7_14_Otros"), article7i14);
        if (!localitzacio.isZero())
            parSortida.Import(QStringLiteral("sii:ImporteTAIReglasLocalizacion"), localitzacio);
        parSortida.Tanca(QStringLiteral("sii:NoSujeta"));
    }
    parSortida.Tanca(seccio);
    return true;
}

bool GravaDesgloseRebuda(bool parInversio, bool parAgrari, qint64 parID, tSIIEscriptor& parSortida,
                         tSIICursor& parLinies)
{
    const QString codi = parInversio ? QStringLiteral("I") : QStringLiteral("F");
    if (!EsLiniaDeSeccio(parLinies, parID, codi))
        return false;
    const QString seccio = parInversio ? QStringLiteral("sii:InversionSujetoPasivo") : QStringLiteral("sii:DesgloseIVA");
    parSortida.Obre(seccio);
    while (EsLiniaDeSeccio(parLinies, parID, codi)) {
        parSortida.Obre(QStringLiteral("sii:DetalleIVA"));
        const Money tipus = parLinies.Import(QStringLiteral("R_TIPO_IVA"));
        if (!(parAgrari && tipus.isZero()))
            parSortida.Import(QStringLiteral("sii:TipoImpositivo"), tipus);
        parSortida.Import(QStringLiteral("sii:BaseImponible"), parLinies.Import(QStringLiteral("R_BI")));
        const Money quota = parLinies.Import(QStringLiteral("R_CUOTA_IVA"));
        if (!(parAgrari && quota.isZero()))
            parSortida.Import(QStringLiteral("sii:CuotaSoportada"), quota);
        const Money tipusRecarrec = parLinies.Import(QStringLiteral("R_TIPO_REQ"));
        if (!tipusRecarrec.isZero())
            parSortida.Import(QStringLiteral("sii:TipoRecargoEquivalencia"), tipusRecarrec);
        const Money quotaRecarrec = parLinies.Import(QStringLiteral("R_CUOTA_REQ"));
        if (!quotaRecarrec.isZero())
            parSortida.Import(QStringLiteral("sii:CuotaRecargoEquivalencia"), quotaRecarrec);
        if (!parInversio) {
            const Money percentatge = parLinies.Import(QStringLiteral("R_POR_AGP"));
            if (!percentatge.isZero())
                parSortida.Import(QStringLiteral("sii:PorcentCompensacionREAGYP"), percentatge);
            const Money compensacio = parLinies.Import(QStringLiteral("R_IMP_AGP"));
            if (!compensacio.isZero())
                parSortida.Import(QStringLiteral("sii:ImporteCompensacionREAGYP"), compensacio);
        }
        parSortida.Tanca(QStringLiteral("sii:DetalleIVA"));
        parLinies.Seguent();
    }
    parSortida.Tanca(seccio);
    return true;
}

void tSIIXML_RegistroLRFacturasEmitidas::Grava(tSIICursor& parSIIA, tSIICursor& parSIIAA, tSIICursor& parSIIAB,
                                               tSIICursor& parSIIAC, bool parEsBaixa, tSIIEscriptor& parSortida)
{
    const tSIIEntorn& entorn = parSortida.Entorn();
    const qint64 id = parSIIA.Enter(QStringLiteral("R_ID"));
    const QString registre =
        parEsBaixa ? QStringLiteral("siiLR:RegistroLRBajaExpedidas") : QStringLiteral("siiLR:RegistroLRFacturasEmitidas");
    parSortida.Obre(registre);
    const QDate operacio = parSIIA.Data(QStringLiteral("R_FECH_OPE"));
    const int exercici = operacio.isValid() && operacio.year() > 1899 ? operacio.year()
                                                                       : parSIIA.Data(QStringLiteral("R_FECH_FAC")).year();
    GravaPeriodeSII(parSortida, exercici, PeriodeDosCaracters(PeriodeIVARegistreSII(parSIIA, false)));
    GravaIDFactura(parSIIA, parSortida, false, parEsBaixa);
    if (parEsBaixa) {
        parSortida.Tanca(registre);
        return;
    }
    parSortida.Obre(QStringLiteral("siiLR:FacturaExpedida"));
    GravaCapFactura(parSIIA, parSIIAB, false, parSortida);

    bool teImmobles = false;
    RecorreFilesDelRegistre(parSIIAC, id, [&](const tSIICursor& fila) {
        if (!teImmobles)
            parSortida.Obre(QStringLiteral("sii:DatosInmueble"));
        teImmobles = true;
        parSortida.Obre(QStringLiteral("sii:DetalleInmueble"));
        parSortida.Text(QStringLiteral("sii:SituacionInmueble"), fila.Retallat(QStringLiteral("R_SIT_IM")));
        parSortida.Text(QStringLiteral("sii:ReferenciaCatastral"), fila.Retallat(QStringLiteral("R_REF_CAT")));
        parSortida.Tanca(QStringLiteral("sii:DetalleInmueble"));
    });
    if (teImmobles)
        parSortida.Tanca(QStringLiteral("sii:DatosInmueble"));
    const Money transmissio = parSIIA.Import(QStringLiteral("R_IMP_SIVA"));
    if (!transmissio.isZero())
        parSortida.Import(QStringLiteral("sii:") + DonaEtiquetaImportTransmissio(entorn.Versio), transmissio);
    GravaFlagS(parSIIA, QStringLiteral("R_EMIT_TER"), QStringLiteral("sii:") + DonaEtiquetaEmitidaPerTercers(entorn.Versio),
               parSortida);
    if (entorn.EsVersio11())
        GravaFlagS(parSIIA, QStringLiteral("R_MER_GAS"),
                   QStringLiteral("sii:FacturacionDispAdicionalTerceraYsextayDelMercadoOrganizadoDelGas"), parSortida);
    GravaFlagS(parSIIA, QStringLiteral("R_VAR_DEST"), QStringLiteral("sii:VariosDestinatarios"), parSortida);
    GravaFlagS(parSIIA, QStringLiteral("R_CUPON"), QStringLiteral("sii:Cupon"), parSortida);
    // Without the counterpart mark (a version-1.0 table) the counterpart is written, as its default says.
    if (!entorn.EsVersio11() || !parSIIA.TeCamp(QStringLiteral("R_CON")) || parSIIA.EsS(QStringLiteral("R_CON")))
        GravaContraparte(parSIIA, QStringLiteral("sii"), parSortida);
    else
        // The agency's element name is spelt so.
        parSortida.Valor(QStringLiteral("sii:FacturaSinIdentifDestinatarioAritculo6.1.d"), QStringLiteral("S"));

    parSortida.Obre(QStringLiteral("sii:TipoDesglose"));
    SaltaLiniesAnteriors(parSIIAA, id);
    bool escrita = GravaDesgloseEmitida(QStringLiteral("F"), id, parSIIAA, parSortida);
    if (EsLiniaDelRegistre(parSIIAA, id)) {
        parSortida.Obre(QStringLiteral("sii:DesgloseTipoOperacion"));
        escrita = GravaDesgloseEmitida(QStringLiteral("P"), id, parSIIAA, parSortida) || escrita;
        escrita = GravaDesgloseEmitida(QStringLiteral("T"), id, parSIIAA, parSortida) || escrita;
        parSortida.Tanca(QStringLiteral("sii:DesgloseTipoOperacion"));
        // Lines of a kind no section reads must not hold the cursor for the next record.
        while (EsLiniaDelRegistre(parSIIAA, id))
            parSIIAA.Seguent();
    }
    if (!escrita) {
        parSortida.Obre(QStringLiteral("sii:DesgloseFactura"));
        parSortida.Obre(QStringLiteral("sii:Sujeta"));
        parSortida.Obre(QStringLiteral("sii:NoExenta"));
        parSortida.Valor(QStringLiteral("sii:TipoNoExenta"), QStringLiteral("S1"));
        parSortida.Obre(QStringLiteral("sii:DesgloseIVA"));
        parSortida.Obre(QStringLiteral("sii:DetalleIVA"));
        parSortida.Valor(QStringLiteral("sii:TipoImpositivo"), QStringLiteral("0"));
        parSortida.Valor(QStringLiteral("sii:BaseImponible"), QStringLiteral("0"));
        parSortida.Valor(QStringLiteral("sii:CuotaRepercutida"), QStringLiteral("0"));
        parSortida.Tanca(QStringLiteral("sii:DetalleIVA"));
        parSortida.Tanca(QStringLiteral("sii:DesgloseIVA"));
        parSortida.Tanca(QStringLiteral("sii:NoExenta"));
        parSortida.Tanca(QStringLiteral("sii:Sujeta"));
        parSortida.Tanca(QStringLiteral("sii:DesgloseFactura"));
    }
    parSortida.Tanca(QStringLiteral("sii:TipoDesglose"));
    parSortida.Tanca(QStringLiteral("siiLR:FacturaExpedida"));
    parSortida.Tanca(registre);
}

void tSIIXML_RegistroLRFacturasRecibidas::Grava(tSIICursor& parSIIB, tSIICursor& parSIIBA, tSIICursor& parSIIBB,
                                                bool parEsBaixa, tSIIEscriptor& parSortida)
{
    const qint64 id = parSIIB.Enter(QStringLiteral("R_ID"));
    const QString registre =
        parEsBaixa ? QStringLiteral("siiLR:RegistroLRBajaRecibidas") : QStringLiteral("siiLR:RegistroLRFacturasRecibidas");
    parSortida.Obre(registre);
    const QDate comptable = parSIIB.Data(QStringLiteral("R_FECH_CON"));
    const QString periode = PeriodeIVARegistreSII(parSIIB, true);
    int exercici = comptable.year();
    // An invoice of the last period booked in January belongs to the year before.
    if ((periode == QLatin1String("12") || periode == QLatin1String("4T")) && comptable.month() == 1)
        --exercici;
    GravaPeriodeSII(parSortida, exercici, PeriodeDosCaracters(periode));
    GravaIDFactura(parSIIB, parSortida, true, parEsBaixa);
    if (parEsBaixa) {
        parSortida.Tanca(registre);
        return;
    }
    parSortida.Obre(QStringLiteral("siiLR:FacturaRecibida"));
    GravaCapFactura(parSIIB, parSIIBB, true, parSortida);
    parSortida.Obre(QStringLiteral("sii:DesgloseFactura"));
    SaltaLiniesAnteriors(parSIIBA, id);
    const bool agrari = parSIIB.Retallat(QStringLiteral("R_CLV_REG")) == QLatin1String("02");
    bool escrita = GravaDesgloseRebuda(true, agrari, id, parSortida, parSIIBA);
    escrita = GravaDesgloseRebuda(false, agrari, id, parSortida, parSIIBA) || escrita;
    while (EsLiniaDelRegistre(parSIIBA, id))
        parSIIBA.Seguent();
    if (!escrita) {
        parSortida.Obre(QStringLiteral("sii:DesgloseIVA"));
        parSortida.Obre(QStringLiteral("sii:DetalleIVA"));
        parSortida.Valor(QStringLiteral("sii:TipoImpositivo"), QStringLiteral("0"));
        parSortida.Valor(QStringLiteral("sii:BaseImponible"), QStringLiteral("0"));
        parSortida.Valor(QStringLiteral("sii:CuotaSoportada"), QStringLiteral("0"));
        parSortida.Tanca(QStringLiteral("sii:DetalleIVA"));
        parSortida.Tanca(QStringLiteral("sii:DesgloseIVA"));
    }
    parSortida.Tanca(QStringLiteral("sii:DesgloseFactura"));
    GravaContraparte(parSIIB, QStringLiteral("sii"), parSortida);
    parSortida.Data(QStringLiteral("sii:FechaRegContable"), comptable);
    parSortida.Import(QStringLiteral("sii:CuotaDeducible"), parSIIB.Import(QStringLiteral("R_CUOTA_DED")));
    parSortida.Tanca(QStringLiteral("siiLR:FacturaRecibida"));
    parSortida.Tanca(registre);
}

void tSIIXML_RegistroLRFacturasEmitidas::GravaConsulta(int parMes, tSIIEscriptor& parSortida)
{
    parSortida.Obre(QStringLiteral("siiLRC:FiltroConsulta"));
    GravaPeriodeSII(parSortida, parSortida.Entorn().Exercici, QStringLiteral("%1").arg(parMes, 2, 10, QLatin1Char('0')));
    parSortida.Tanca(QStringLiteral("siiLRC:FiltroConsulta"));
}

void tSIIXML_RegistroLRFacturasRecibidas::GravaConsulta(int parMes, tSIIEscriptor& parSortida)
{
    tSIIXML_RegistroLRFacturasEmitidas::GravaConsulta(parMes, parSortida);
}
