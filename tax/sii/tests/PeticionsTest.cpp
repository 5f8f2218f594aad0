/*
 * Checks SII invoice requests: first the plain formatting helpers, then the XML built from rows in
 * the book tables. A database test creates its own company, inserts rows for it, calls Peticio for
 * one kind of message, and compares either the whole text or the records that Registres takes from
 * it. Company numbers 101 to 109 keep the rows of one test out of the requests of another.
 * Building a request can change the state of a row and leave notices in interaccio, so the order
 * of calls inside a test matters. The database tests run once for Firebird and once for MySQL.
 */
#include "SiiTestSupport.h"

#include "Printers.h"

#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

// Registering the environment while this variable is initialised puts it in place before the tests
// start, with no call needed from main. GoogleTest takes ownership of the object, so nothing here
// may delete it.
const auto* const programaTX = ::testing::AddGlobalTestEnvironment(new ProgramaTXDeProva);

// ---- Formats and version, without a database

TEST(FormatsSII, AmountsDatesAndTexts)
{
    // Trailing zeros go and no decimal point is left hanging: 1234.50 gives 1234.5 and 100 stays
    // 100. Decimals are not rounded to two, as -12.345 shows, and the zero before the point in 0.5
    // is kept.
    EXPECT_EQ(FormataImportSII(Money::fromString(u"1234.50")), "1234.5");
    EXPECT_EQ(FormataImportSII(Money(100)), "100");
    EXPECT_EQ(FormataImportSII(Money::fromString(u"-12.345")), "-12.345");
    EXPECT_EQ(FormataImportSII(Money::fromString(u"0.5")), "0.5");
    EXPECT_EQ(FormataDataSII(QDate(2018, 3, 5)), "05-03-2018");
    // The five characters that have a predefined XML entity are replaced, both kinds of quote
    // included, so the result fits in element text and in attributes alike.
    EXPECT_EQ(EscapaTexteXML(QStringLiteral("A&B <C> \"D\" 'E'")), "A&amp;B &lt;C&gt; &quot;D&quot; &apos;E&apos;");
    // The result is UTF-8 bytes, not characters: the ñ takes two. In the expected literal the hex
    // escape stops at the "o" because that is not a hex digit; a following letter from a to f
    // would be read as part of it.
    EXPECT_EQ(EscapaTexteXML(QStringLiteral("Muñoz")), QByteArray("Mu\xc3\xb1oz"));
}

// The limit of 254 counts bytes after escaping and encoding, not characters of the source text. A
// cut in the middle of an entity or of a two-byte letter would leave XML that can't be parsed, so
// the last piece is either written whole or dropped.
TEST(FormatsSII, LongTextsAreCutWithoutSplittingEntitiesOrCharacters)
{
    // 250 letters and an ampersand: its entity would end past byte 254, so it is left out.
    const QByteArray amb = EscapaTexteXML(QString(250, u'x') + QStringLiteral("&yy"));
    // 250 bytes plus the five of the ampersand entity make 255, one too many. The two "y" that
    // follow would still fit, but they are not expected either: the text ends at the first piece
    // that doesn't fit, so nothing is skipped in the middle.
    EXPECT_EQ(amb, QByteArray(250, 'x'));
    // 253 letters and an "ñ" (two bytes): the letter does not fit whole.
    EXPECT_EQ(EscapaTexteXML(QString(253, u'x') + QStringLiteral("ñ")), QByteArray(253, 'x'));
    // The exact fit: 252 bytes plus the two of the ñ make 254, so the letter stays and only the
    // "z" is lost.
    EXPECT_EQ(EscapaTexteXML(QString(252, u'x') + QStringLiteral("ñz")), QByteArray(252, 'x') + "\xc3\xb1");
    EXPECT_EQ(EscapaTexteXML(QString(300, u'x')).size(), 254);
}

// A version switch on the command line wins over the date, and without one the date decides. Both
// directions are checked, an old version after the change and the new one before it.
TEST(FormatsSII, VersionBySwitchOrDate)
{
    // The two moments are one second apart, on either side of midnight at the start of 1 July
    // 2018, so a comparison that is off by one at the boundary fails here.
    const QDateTime abans(QDate(2018, 6, 30), QTime(23, 59, 59));
    const QDateTime despres(QDate(2018, 7, 1), QTime(0, 0));
    EXPECT_EQ(DonaVersioSII({}, abans), "1.0");
    EXPECT_EQ(DonaVersioSII({}, despres), "1.1");
    EXPECT_EQ(DonaVersioSII({"/sii1.0"}, despres), "1.0");
    EXPECT_EQ(DonaVersioSII({"/SII1.1"}, abans), "1.1");
    // Unknown switches are passed over and the first known one counts. Here "/x" is ignored and
    // "/SII1.0" is taken before "/SII1.1", in spite of a date that would give 1.1. Upper and lower
    // case are treated alike, as the two checks above show.
    EXPECT_EQ(DonaVersioSII({"/x", "/SII1.0", "/SII1.1"}, despres), "1.0");
    // The version also renames the period element, which is why the record tests below expect a
    // different tag for 1.0 than for 1.1.
    EXPECT_EQ(DonaEtiquetaPeriodeSII("1.0"), "PeriodoImpositivo");
    EXPECT_EQ(DonaEtiquetaPeriodeSII("1.1"), "PeriodoLiquidacion");
}

// The first two digits of a postcode select the administration: 48, 01, 20 and 31 have their own,
// and other codes fall back to saAEAT. The code must be complete: "4800" begins with 48 but has
// four digits, so it gets the fallback, as does an empty text. Blanks around the code don't count.
TEST(FormatsSII, AdministrationByFiscalTerritory)
{
    EXPECT_EQ(DonaAdministracioSII("48001"), saBizkaia);
    EXPECT_EQ(DonaAdministracioSII("4800"), saAEAT);
    EXPECT_EQ(DonaAdministracioSII("01059"), saAraba);
    EXPECT_EQ(DonaAdministracioSII(" 20069 "), saGipuzkoa);
    EXPECT_EQ(DonaAdministracioSII("31201"), saNavarra);
    EXPECT_EQ(DonaAdministracioSII("08019"), saAEAT);
    EXPECT_EQ(DonaAdministracioSII(""), saAEAT);
}

// ---- Requests from the books

class PeticionsTest : public SiiBDTest {
protected:
    // Inserts an issued invoice with enough fields for a valid record, then sets those of parMes
    // on top, so a test names only what it is about. The number is built from the id, 10101 giving
    // F-10101, which lets a test look for one invoice in the request text. R_ESTADO is not set
    // here, and rows left that way are picked up by the supply requests. The period "3" is
    // expected as "03" in the XML.
    void FacturaEmesa(int parEmpresa, qint64 parID, const tM72Opcions& parMes = tM72Opcions())
    {
        tM72Opcions camps = DbParams({{"R_ID", parID},
                                      {"R_EMPRESA", parEmpresa},
                                      {"R_EF_NIF", "B12345674"},
                                      {"R_NUM_FAC", QStringLiteral("F-%1").arg(parID)},
                                      {"R_FECH_FAC", QDate(2018, 3, 5)},
                                      {"R_TIP_FAC", "F1"},
                                      {"R_CLV_REG", "01"},
                                      {"R_DESCRIP", "Venta"},
                                      {"R_CON_NOM", "CLIENTE SA"},
                                      {"R_CON_NIF", "A11111111"},
                                      {"R_PER_IVA", "3"}});
        for (const tM72Opcio& opcio : parMes.fOpcions)
            camps.fPosaValorOpcio(opcio.Clau, opcio.Valor);
        Insereix("TXSIIA", camps);
    }
    // Adds one breakdown line to the invoice parID. parTipus chooses the block it lands in: "F"
    // the breakdown of the whole invoice, "P" services and "T" deliveries. Amounts are passed as
    // text and converted by Imp. R_TIPO_NOEX is S1 for every line, even for number 50, which the
    // tests below expect among the exempt lines or, with only parQuotaReq filled, as an amount not
    // subject to tax.
    void LiniaEmesa(qint64 parID, const char* parTipus, int parLinia, const char* parTipusIVA, const char* parBase,
                    const char* parQuota, const char* parCausa = "", const char* parQuotaReq = "0")
    {
        Insereix("TXSIIAA", DbParams({{"R_ID", parID},
                                      {"R_TIPO", parTipus},
                                      {"R_LINEA", parLinia},
                                      {"R_TIPO_IVA", Imp(parTipusIVA)},
                                      {"R_BI", Imp(parBase)},
                                      {"R_CUOTA_IVA", Imp(parQuota)},
                                      {"R_CUOTA_REQ", Imp(parQuotaReq)},
                                      {"R_CAUSA_EX", parCausa},
                                      {"R_TIPO_NOEX", "S1"}}));
    }
};

// Pins a complete request from the envelope to its closing tag, so a change in element order,
// prefix or line break shows up here. The other tests look at parts of the text and lean on this
// one for the frame around them.
TEST_P(PeticionsTest, IssuedSupplyWholeRequest)
{
    // The company name holds characters that need escaping, to prove that header texts go through
    // the same escaping as those of the records.
    CreaEmpresaSII(101, QStringLiteral("A & B <SL>"));
    // The total is written as stored and not worked out from the lines: 1234.50 appears as 1234.5,
    // although the three lines below add up to 1420 (1210 + 110 + 100).
    FacturaEmesa(101, 10101, DbParams({{"R_TOTAL", Imp("1234.50")}}));
    LiniaEmesa(10101, "F", 1, "21", "1000", "210");
    LiniaEmesa(10101, "F", 2, "10", "100", "10");
    LiniaEmesa(10101, "F", 50, "0", "100", "0", "E1");
    const QByteArray peticio = Peticio(101, tmSuministroLRFacturasEmitidas, smPrimerEnvio);
    // The expected text is written with plain line feeds for reading, and AmbCRLF turns them into
    // the CR LF pairs that the request uses. Without it the comparison would fail on the first
    // line end.
    EXPECT_EQ(peticio, AmbCRLF(
        "<soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\" "
        "xmlns:siiLR=\"https://esquemas.test/ws/SuministroLR.xsd\" "
        "xmlns:sii=\"https://esquemas.test/ws/SuministroInformacion.xsd\">\n"
        "<soapenv:Header/>\n<soapenv:Body>\n"
        "<siiLR:SuministroLRFacturasEmitidas>\n"
        "<sii:Cabecera>\n<sii:IDVersionSii>1.1</sii:IDVersionSii>\n<sii:Titular>\n"
        "<sii:NombreRazon>A &amp; B &lt;SL&gt;</sii:NombreRazon>\n<sii:NIF>B12345674</sii:NIF>\n</sii:Titular>\n"
        "<sii:TipoComunicacion>A0</sii:TipoComunicacion>\n</sii:Cabecera>\n"
        "<siiLR:RegistroLRFacturasEmitidas>\n"
        "<sii:PeriodoLiquidacion>\n<sii:Ejercicio>2018</sii:Ejercicio>\n<sii:Periodo>03</sii:Periodo>\n</sii:PeriodoLiquidacion>\n"
        "<siiLR:IDFactura>\n<sii:IDEmisorFactura>\n<sii:NIF>B12345674</sii:NIF>\n</sii:IDEmisorFactura>\n"
        "<sii:NumSerieFacturaEmisor>F-10101</sii:NumSerieFacturaEmisor>\n"
        "<sii:FechaExpedicionFacturaEmisor>05-03-2018</sii:FechaExpedicionFacturaEmisor>\n</siiLR:IDFactura>\n"
        "<siiLR:FacturaExpedida>\n<sii:TipoFactura>F1</sii:TipoFactura>\n"
        "<sii:ClaveRegimenEspecialOTrascendencia>01</sii:ClaveRegimenEspecialOTrascendencia>\n"
        "<sii:ImporteTotal>1234.5</sii:ImporteTotal>\n"
        "<sii:DescripcionOperacion>Venta</sii:DescripcionOperacion>\n"
        "<sii:Contraparte>\n<sii:NombreRazon>CLIENTE SA</sii:NombreRazon>\n<sii:NIF>A11111111</sii:NIF>\n</sii:Contraparte>\n"
        "<sii:TipoDesglose>\n<sii:DesgloseFactura>\n<sii:Sujeta>\n"
        "<sii:Exenta>\n<sii:DetalleExenta>\n<sii:CausaExencion>E1</sii:CausaExencion>\n"
        "<sii:BaseImponible>100</sii:BaseImponible>\n</sii:DetalleExenta>\n</sii:Exenta>\n"
        "<sii:NoExenta>\n<sii:TipoNoExenta>S1</sii:TipoNoExenta>\n<sii:DesgloseIVA>\n"
        "<sii:DetalleIVA>\n<sii:TipoImpositivo>21</sii:TipoImpositivo>\n<sii:BaseImponible>1000</sii:BaseImponible>\n"
        "<sii:CuotaRepercutida>210</sii:CuotaRepercutida>\n</sii:DetalleIVA>\n"
        "<sii:DetalleIVA>\n<sii:TipoImpositivo>10</sii:TipoImpositivo>\n<sii:BaseImponible>100</sii:BaseImponible>\n"
        "<sii:CuotaRepercutida>10</sii:CuotaRepercutida>\n</sii:DetalleIVA>\n"
        "</sii:DesgloseIVA>\n</sii:NoExenta>\n</sii:Sujeta>\n</sii:DesgloseFactura>\n</sii:TipoDesglose>\n"
        "</siiLR:FacturaExpedida>\n</siiLR:RegistroLRFacturasEmitidas>\n"
        "</siiLR:SuministroLRFacturasEmitidas>\n</soapenv:Body>\n</soapenv:Envelope>\n"));
    // Nothing is a modification: the A1 request is empty.
    EXPECT_TRUE(Peticio(101, tmSuministroLRFacturasEmitidas, smModificacions).isEmpty());
}

// One invoice is asked for twice, as 1.0 and as 1.1, and the elements that differ are compared.
// The second request still finds the row, so building a request does not by itself take an invoice
// out of the queue.
TEST_P(PeticionsTest, IssuedSupplyVersion10AndVersion11Elements)
{
    CreaEmpresaSII(102);
    // Each field drives an element that depends on the version or on a condition. The operation
    // date in 2017 moves the year of the period to 2017, while the month still comes from
    // R_PER_IVA. R_CON "N" marks an invoice without an identified customer, and the total of
    // 100000000 is large enough to raise Macrodato in 1.1.
    FacturaEmesa(102, 10201, DbParams({{"R_FECH_OPE", QDate(2017, 12, 30)},
                                       {"R_IMP_SIVA", Imp("5000")},
                                       {"R_EMIT_TER", "S"},
                                       {"R_REF_EXT", "REF1"},
                                       {"R_CON", "N"},
                                       {"R_TOTAL", Imp("100000000")}}));
    Insereix("TXSIIAC", DbParams({{"R_ID", 10201}, {"R_SIT_IM", "1"}, {"R_REF_CAT", "9872023VH5797S0001WX"}}));
    // Base, quota and cause are empty or zero and only the last argument holds an amount. For this
    // line the 30 in R_CUOTA_REQ is not a surcharge: it comes out as ImporteTAIReglasLocalizacion,
    // and no Sujeta block is written.
    LiniaEmesa(10201, "F", 50, "0", "0", "0", "", "30");
    const char* comu =
        "<sii:Ejercicio>2017</sii:Ejercicio>\n<sii:Periodo>03</sii:Periodo>\n";
    const QByteArray v10 = Registres(Peticio(102, tmSuministroLRFacturasEmitidas, smSenseSeparar, "1.0"));
    EXPECT_TRUE(v10.startsWith(AmbCRLF((std::string("<siiLR:RegistroLRFacturasEmitidas>\n<sii:PeriodoImpositivo>\n") + comu).c_str())))
        << v10.toStdString();
    EXPECT_TRUE(v10.contains(AmbCRLF("<sii:FechaOperacion>30-12-2017</sii:FechaOperacion>\n")));
    // Version 1.0 has no element for an unidentified customer, so the counterparty is still
    // expected here even though R_CON is "N".
    EXPECT_TRUE(v10.contains(AmbCRLF("<sii:ImporteTransmisionSujetoAIVA>5000</sii:ImporteTransmisionSujetoAIVA>\n"
                                     "<sii:EmitidaPorTerceros>S</sii:EmitidaPorTerceros>\n<sii:Contraparte>\n")));
    EXPECT_FALSE(v10.contains("RefExterna"));
    EXPECT_FALSE(v10.contains("Macrodato"));
    // An exempt line with no base and no cause, and 30 not subject by location.
    EXPECT_TRUE(v10.contains(AmbCRLF("<sii:TipoDesglose>\n<sii:DesgloseFactura>\n<sii:NoSujeta>\n"
                                     "<sii:ImporteTAIReglasLocalizacion>30</sii:ImporteTAIReglasLocalizacion>\n"
                                     "</sii:NoSujeta>\n</sii:DesgloseFactura>\n</sii:TipoDesglose>\n")));

    const QByteArray v11 = Registres(Peticio(102, tmSuministroLRFacturasEmitidas, smSenseSeparar, "1.1"));
    // The same values under 1.1: the external reference, the Macrodato mark and the property data
    // come in after the description, and the two elements for the transfer amount and for
    // third-party issue have longer names. The run is compared in one piece, so the order counts
    // as well.
    EXPECT_TRUE(v11.contains(AmbCRLF("<sii:DescripcionOperacion>Venta</sii:DescripcionOperacion>\n"
                                     "<sii:RefExterna>REF1</sii:RefExterna>\n<sii:Macrodato>S</sii:Macrodato>\n"
                                     "<sii:DatosInmueble>\n<sii:DetalleInmueble>\n<sii:SituacionInmueble>1</sii:SituacionInmueble>\n"
                                     "<sii:ReferenciaCatastral>9872023VH5797S0001WX</sii:ReferenciaCatastral>\n"
                                     "</sii:DetalleInmueble>\n</sii:DatosInmueble>\n"
                                     "<sii:ImporteTransmisionInmueblesSujetoAIVA>5000</sii:ImporteTransmisionInmueblesSujetoAIVA>\n"
                                     "<sii:EmitidaPorTercerosODestinatario>S</sii:EmitidaPorTercerosODestinatario>\n"
                                     "<sii:FacturaSinIdentifDestinatarioAritculo6.1.d>S</sii:FacturaSinIdentifDestinatarioAritculo6.1.d>\n"
                                     "<sii:TipoDesglose>\n")))
        << v11.toStdString();
    // The mark for an unidentified recipient takes the place of the counterparty, so the two must
    // not appear together in 1.1.
    EXPECT_FALSE(v11.contains("Contraparte"));
}

TEST_P(PeticionsTest, IssuedDefaultBreakdownOperationKindsAndCancellation)
{
    CreaEmpresaSII(103);
    // This invoice has no lines at all. The request must still carry a breakdown, so a single S1
    // detail with rate, base and quota 0 is expected for it.
    FacturaEmesa(103, 10301);
    FacturaEmesa(103, 10302);
    // With lines of type "P" and "T" the breakdown changes from DesgloseFactura to
    // DesgloseTipoOperacion, which has one part for services and one for deliveries.
    LiniaEmesa(10302, "P", 1, "21", "100", "21");
    LiniaEmesa(10302, "T", 1, "10", "50", "5");
    const QByteArray registres = Registres(Peticio(103, tmSuministroLRFacturasEmitidas));
    // The expected text runs on to the opening tag of the next record. That ties the zero
    // breakdown to invoice 10301 and shows that it goes out before 10302.
    EXPECT_TRUE(registres.contains(AmbCRLF(
        "<sii:TipoDesglose>\n<sii:DesgloseFactura>\n<sii:Sujeta>\n<sii:NoExenta>\n<sii:TipoNoExenta>S1</sii:TipoNoExenta>\n"
        "<sii:DesgloseIVA>\n<sii:DetalleIVA>\n<sii:TipoImpositivo>0</sii:TipoImpositivo>\n<sii:BaseImponible>0</sii:BaseImponible>\n"
        "<sii:CuotaRepercutida>0</sii:CuotaRepercutida>\n</sii:DetalleIVA>\n</sii:DesgloseIVA>\n</sii:NoExenta>\n</sii:Sujeta>\n"
        "</sii:DesgloseFactura>\n</sii:TipoDesglose>\n</siiLR:FacturaExpedida>\n</siiLR:RegistroLRFacturasEmitidas>\n"
        "<siiLR:RegistroLRFacturasEmitidas>\n")));
    EXPECT_TRUE(registres.contains(AmbCRLF(
        "<sii:TipoDesglose>\n<sii:DesgloseTipoOperacion>\n<sii:PrestacionServicios>\n<sii:Sujeta>\n<sii:NoExenta>\n"
        "<sii:TipoNoExenta>S1</sii:TipoNoExenta>\n<sii:DesgloseIVA>\n<sii:DetalleIVA>\n<sii:TipoImpositivo>21</sii:TipoImpositivo>\n"
        "<sii:BaseImponible>100</sii:BaseImponible>\n<sii:CuotaRepercutida>21</sii:CuotaRepercutida>\n</sii:DetalleIVA>\n"
        "</sii:DesgloseIVA>\n</sii:NoExenta>\n</sii:Sujeta>\n</sii:PrestacionServicios>\n<sii:Entrega>\n")))
        << registres.toStdString();

    // State "B" is what a cancellation request looks for. Invoice 10302 keeps its state, so the
    // exact comparison below also proves that it stays out. A cancelled record holds just the
    // period and the identification of the invoice, with no amounts or breakdown.
    Connexio().ExecSQL("UPDATE TXSIIA SET R_ESTADO='B' WHERE R_ID=10301");
    EXPECT_EQ(Registres(Peticio(103, tmBajaLRFacturasEmitidas)), AmbCRLF(
        "<siiLR:RegistroLRBajaExpedidas>\n"
        "<sii:PeriodoLiquidacion>\n<sii:Ejercicio>2018</sii:Ejercicio>\n<sii:Periodo>03</sii:Periodo>\n</sii:PeriodoLiquidacion>\n"
        "<siiLR:IDFactura>\n<sii:IDEmisorFactura>\n<sii:NIF>B12345674</sii:NIF>\n</sii:IDEmisorFactura>\n"
        "<sii:NumSerieFacturaEmisor>F-10301</sii:NumSerieFacturaEmisor>\n"
        "<sii:FechaExpedicionFacturaEmisor>05-03-2018</sii:FechaExpedicionFacturaEmisor>\n</siiLR:IDFactura>\n"
        "</siiLR:RegistroLRBajaExpedidas>\n"));
}

// A0 carries first suppliess and A1 modifications, chosen by R_MODIF. Of the seven invoices, 10401
// and 10402 are modifications, 10403 to 10405 are new, and the last two were rejected earlier.
TEST_P(PeticionsTest, FirstSuppliesThenModificationsAndRequeuedRejections)
{
    CreaEmpresaSII(104);
    for (int i = 1; i <= 5; ++i)
        FacturaEmesa(104, 10400 + i, DbParams({{"R_MODIF", i <= 2 ? "S" : ""}}));
    // Rejected as unknown to the agency and not a modification: back in the queue.
    FacturaEmesa(104, 10406, DbParams({{"R_ESTADO", "I"}, {"R_ERROR", "3002"}}));
    // Rejected with a different error code, so it must stay rejected. Together with the row above
    // it shows that the code decides on the return to the queue, and not the state "I" alone.
    FacturaEmesa(104, 10407, DbParams({{"R_ESTADO", "I"}, {"R_ERROR", "1100"}}));
    const QByteArray a0 = Peticio(104, tmSuministroLRFacturasEmitidas, smPrimerEnvio);
    const QByteArray a1 = Peticio(104, tmSuministroLRFacturasEmitidas, smModificacions);
    EXPECT_TRUE(a0.contains("<sii:TipoComunicacion>A0</sii:TipoComunicacion>"));
    EXPECT_TRUE(a1.contains("<sii:TipoComunicacion>A1</sii:TipoComunicacion>"));
    // Three new invoices plus the requeued 10406 make four in A0; the two with R_MODIF "S" make up
    // A1.
    EXPECT_EQ(a0.count("<siiLR:RegistroLRFacturasEmitidas>"), 4);
    EXPECT_EQ(a1.count("<siiLR:RegistroLRFacturasEmitidas>"), 2);
    EXPECT_TRUE(a0.contains("F-10406"));
    EXPECT_FALSE(a0.contains("F-10407"));
    // The return to the queue is stored: the row was inserted with "I" and now reads "P" from the
    // table. It is more than a wider filter while the request is built.
    EXPECT_EQ(Estat("TXSIIA", 10406), "P");
    EXPECT_EQ(Estat("TXSIIA", 10407), "I");
}

// Covers a foreign supplier, a rectified invoice and two kinds of breakdown line in a single
// record, then the cancellation of the same invoice.
TEST_P(PeticionsTest, ReceivedSupplyAndCancellation)
{
    CreaEmpresaSII(105);
    // The issuer has a country, a type and an id in place of a NIF, which leads to IDOtro. The
    // accounting date falls in 2019 but the period stays in 2018, the year of the invoice. Of the
    // rectified amounts only the base is given, and the other two are expected as 0. The
    // deductible quota of 0 must be written, not left out.
    Insereix("TXSIIB", DbParams({{"R_ID", 10501}, {"R_EMPRESA", 105}, {"R_EF_PA", "FR"}, {"R_EF_PA_T", "02"},
                                 {"R_EF_PA_ID", "FR123"}, {"R_NUM_FAC", "R-1"}, {"R_FECH_FAC", QDate(2018, 12, 20)},
                                 {"R_TIP_FAC", "F1"}, {"R_CLV_REG", "02"}, {"R_DESCRIP", "Compra"},
                                 {"R_REC_BASE", Imp("10")}, {"R_CON_NOM", "PROVEEDOR"}, {"R_CON_PA", "FR"},
                                 {"R_CON_PA_T", "02"}, {"R_CON_PA_ID", "FR123"}, {"R_PER_IVA", "12"},
                                 {"R_FECH_CON", QDate(2019, 1, 15)}, {"R_CUOTA_DED", Imp("0")}}));
    // A percentage and an amount in R_POR_AGP and R_IMP_AGP change the shape of the detail: the
    // two compensation elements replace the rate and the quota, and only the base of 200 remains
    // beside them.
    Insereix("TXSIIBA", DbParams({{"R_ID", 10501}, {"R_TIPO", "F"}, {"R_LINEA", 1}, {"R_TIPO_IVA", Imp("0")},
                                  {"R_BI", Imp("200")}, {"R_CUOTA_IVA", Imp("0")}, {"R_POR_AGP", Imp("12")},
                                  {"R_IMP_AGP", Imp("24")}}));
    // Type "I" puts the line under InversionSujetoPasivo, which comes before DesgloseIVA in the
    // record although this row is inserted second.
    Insereix("TXSIIBA", DbParams({{"R_ID", 10501}, {"R_TIPO", "I"}, {"R_LINEA", 1}, {"R_TIPO_IVA", Imp("21")},
                                  {"R_BI", Imp("100")}, {"R_CUOTA_IVA", Imp("21")}}));
    Insereix("TXSIIBB", DbParams({{"R_ID", 10501}, {"R_TIPO", "R"}, {"R_NUM_FACAR", "R-0"},
                                  {"R_FECH_FAC", QDate(2018, 11, 2)}}));
    EXPECT_EQ(Registres(Peticio(105, tmSuministroLRFacturasRecibidas)), AmbCRLF(
        "<siiLR:RegistroLRFacturasRecibidas>\n"
        "<sii:PeriodoLiquidacion>\n<sii:Ejercicio>2018</sii:Ejercicio>\n<sii:Periodo>12</sii:Periodo>\n</sii:PeriodoLiquidacion>\n"
        "<siiLR:IDFactura>\n<sii:IDEmisorFactura>\n<sii:IDOtro>\n<sii:CodigoPais>FR</sii:CodigoPais>\n"
        "<sii:IDType>02</sii:IDType>\n<sii:ID>FR123</sii:ID>\n</sii:IDOtro>\n</sii:IDEmisorFactura>\n"
        "<sii:NumSerieFacturaEmisor>R-1</sii:NumSerieFacturaEmisor>\n"
        "<sii:FechaExpedicionFacturaEmisor>20-12-2018</sii:FechaExpedicionFacturaEmisor>\n</siiLR:IDFactura>\n"
        "<siiLR:FacturaRecibida>\n<sii:TipoFactura>F1</sii:TipoFactura>\n"
        "<sii:FacturasRectificadas>\n<sii:IDFacturaRectificada>\n<sii:NumSerieFacturaEmisor>R-0</sii:NumSerieFacturaEmisor>\n"
        "<sii:FechaExpedicionFacturaEmisor>02-11-2018</sii:FechaExpedicionFacturaEmisor>\n</sii:IDFacturaRectificada>\n"
        "</sii:FacturasRectificadas>\n"
        "<sii:ImporteRectificacion>\n<sii:BaseRectificada>10</sii:BaseRectificada>\n<sii:CuotaRectificada>0</sii:CuotaRectificada>\n"
        "<sii:CuotaRecargoRectificado>0</sii:CuotaRecargoRectificado>\n</sii:ImporteRectificacion>\n"
        "<sii:ClaveRegimenEspecialOTrascendencia>02</sii:ClaveRegimenEspecialOTrascendencia>\n"
        "<sii:DescripcionOperacion>Compra</sii:DescripcionOperacion>\n"
        "<sii:DesgloseFactura>\n<sii:InversionSujetoPasivo>\n<sii:DetalleIVA>\n<sii:TipoImpositivo>21</sii:TipoImpositivo>\n"
        "<sii:BaseImponible>100</sii:BaseImponible>\n<sii:CuotaSoportada>21</sii:CuotaSoportada>\n</sii:DetalleIVA>\n"
        "</sii:InversionSujetoPasivo>\n<sii:DesgloseIVA>\n<sii:DetalleIVA>\n<sii:BaseImponible>200</sii:BaseImponible>\n"
        "<sii:PorcentCompensacionREAGYP>12</sii:PorcentCompensacionREAGYP>\n"
        "<sii:ImporteCompensacionREAGYP>24</sii:ImporteCompensacionREAGYP>\n</sii:DetalleIVA>\n</sii:DesgloseIVA>\n"
        "</sii:DesgloseFactura>\n"
        "<sii:Contraparte>\n<sii:NombreRazon>PROVEEDOR</sii:NombreRazon>\n<sii:IDOtro>\n<sii:CodigoPais>FR</sii:CodigoPais>\n"
        "<sii:IDType>02</sii:IDType>\n<sii:ID>FR123</sii:ID>\n</sii:IDOtro>\n</sii:Contraparte>\n"
        "<sii:FechaRegContable>15-01-2019</sii:FechaRegContable>\n<sii:CuotaDeducible>0</sii:CuotaDeducible>\n"
        "</siiLR:FacturaRecibida>\n</siiLR:RegistroLRFacturasRecibidas>\n"));

    Connexio().ExecSQL("UPDATE TXSIIB SET R_ESTADO='B' WHERE R_ID=10501");
    // Unlike in the supply, the issuer is written here with a name. The row has no R_EF_NOM, and
    // the expected PROVEEDOR is the value of R_CON_NOM.
    EXPECT_EQ(Registres(Peticio(105, tmBajaLRFacturasRecibidas)), AmbCRLF(
        "<siiLR:RegistroLRBajaRecibidas>\n"
        "<sii:PeriodoLiquidacion>\n<sii:Ejercicio>2018</sii:Ejercicio>\n<sii:Periodo>12</sii:Periodo>\n</sii:PeriodoLiquidacion>\n"
        "<siiLR:IDFactura>\n<sii:IDEmisorFactura>\n<sii:NombreRazon>PROVEEDOR</sii:NombreRazon>\n<sii:IDOtro>\n"
        "<sii:CodigoPais>FR</sii:CodigoPais>\n<sii:IDType>02</sii:IDType>\n<sii:ID>FR123</sii:ID>\n</sii:IDOtro>\n"
        "</sii:IDEmisorFactura>\n<sii:NumSerieFacturaEmisor>R-1</sii:NumSerieFacturaEmisor>\n"
        "<sii:FechaExpedicionFacturaEmisor>20-12-2018</sii:FechaExpedicionFacturaEmisor>\n</siiLR:IDFactura>\n"
        "</siiLR:RegistroLRBajaRecibidas>\n"));
}

TEST_P(PeticionsTest, OtherBooksPerKind)
{
    CreaEmpresaSII(106);
    // Takes the fields by value and returns the changed copy, so the same foreign counterparty can
    // be added to several rows inside the insert call.
    const auto contrapart = [](tM72Opcions camps) {
        camps.fPosaValorOpcio("R_CON_NOM", "TERCERO");
        camps.fPosaValorOpcio("R_CON_PA", "DE");
        camps.fPosaValorOpcio("R_CON_PA_T", "02");
        camps.fPosaValorOpcio("R_CON_PA_ID", "DE999");
        return camps;
    };
    Insereix("TXSIIC", DbParams({{"R_ID", 10601}, {"R_EMPRESA", 106}, {"R_EF_NIF", "B12345674"}, {"R_NUM_FAC", "C-1"},
                                 {"R_FECH_FAC", QDate(2018, 3, 5)}, {"R_COB_FECH", QDate(2018, 4, 1)},
                                 {"R_COB_IMP", Imp("1234.50")}, {"R_COB_MED", "01"}, {"R_COB_CM", "ES00"}}));
    Insereix("TXSIID", contrapart(DbParams({{"R_ID", 10602}, {"R_EMPRESA", 106}, {"R_IMP_MET", Imp("6500")}})));
    Insereix("TXSIIE", DbParams({{"R_ID", 10603}, {"R_EMPRESA", 106}, {"R_EF_NOM", "PROV"}, {"R_EF_NIF", "A22222222"},
                                 {"R_NUM_FAC", "P-1"}, {"R_FECH_FAC", QDate(2018, 3, 5)}, {"R_PAG_FECH", QDate(2018, 5, 2)},
                                 {"R_PAG_IMP", Imp("100")}, {"R_PAG_MED", "04"}, {"R_PAG_CM", "CAJA"}}));
    Insereix("TXSIIF", DbParams({{"R_ID", 10604}, {"R_EMPRESA", 106}, {"R_EF_NOM", "PROV"}, {"R_EF_NIF", "A22222222"},
                                 {"R_NUM_FAC", "B-1"}, {"R_FECH_FAC", QDate(2018, 3, 5)}, {"R_BIEN", "MAQUINA"},
                                 {"R_FECH_UT", QDate(2018, 3, 6)}, {"R_PRO", Imp("85")}, {"R_REF_EXT", "X1"}}));
    Insereix("TXSIIG", contrapart(DbParams({{"R_ID", 10605}, {"R_EMPRESA", 106}, {"R_EF_NOM", "PROV"},
                                            {"R_EF_NIF", "A22222222"}, {"R_NUM_FAC", "G-1"},
                                            {"R_FECH_FAC", QDate(2018, 3, 3)}, {"R_TIP_OPE", "A"}, {"R_CLV_DEC", "D"},
                                            {"R_ESTADO_MI", "DE"}, {"R_PLAZO", 30}, {"R_DESCRIP", "Piezas"},
                                            {"R_DIR_OPE", "Berlin"}})));
    // Inserted already in state "B", because the insurance book is tested through its cancellation
    // message and not through its supply.
    Insereix("TXSIIH", contrapart(DbParams({{"R_ID", 10606}, {"R_EMPRESA", 106}, {"R_CLV_OPE", "A"},
                                            {"R_IMPORTE", Imp("4000")}, {"R_ESTADO", "B"}})));
    Insereix("TXSIII", contrapart(DbParams({{"R_ID", 10607}, {"R_EMPRESA", 106}, {"R_IMPORTE", Imp("-2.25")}})));

    // Period for the yearly records: 0A stands where the others have a month. The rows that expect
    // it have no R_PER_IVA. The intra-community row has none either, but there 03 is expected, the
    // month of its invoice date.
    const char* periode0A =
        "<sii:PeriodoLiquidacion>\n<sii:Ejercicio>2018</sii:Ejercicio>\n<sii:Periodo>0A</sii:Periodo>\n</sii:PeriodoLiquidacion>\n";
    const char* contrapartLR =
        "<siiLR:Contraparte>\n<sii:NombreRazon>TERCERO</sii:NombreRazon>\n<sii:IDOtro>\n<sii:CodigoPais>DE</sii:CodigoPais>\n"
        "<sii:IDType>02</sii:IDType>\n<sii:ID>DE999</sii:ID>\n</sii:IDOtro>\n</siiLR:Contraparte>\n";
    // The identification is left open on purpose: each case adds its own number and date and then
    // closes the tag. It is a std::string so that literals can be joined to it with +; the two
    // pointers above need an explicit std::string in front for the same reason.
    const std::string idFacturaProv =
        "<siiLR:IDFactura>\n<sii:IDEmisorFactura>\n<sii:NombreRazon>PROV</sii:NombreRazon>\n<sii:NIF>A22222222</sii:NIF>\n"
        "</sii:IDEmisorFactura>\n";
    struct Cas {
        tSIITipusMissatge Tipus;
        std::string Esperat;
    };
    const Cas casos[] = {
        {tmSuministroLRCobrosEmitidas,
         "<siiLR:RegistroLRCobros>\n<siiLR:IDFactura>\n<sii:IDEmisorFactura>\n<sii:NIF>B12345674</sii:NIF>\n"
         "</sii:IDEmisorFactura>\n<sii:NumSerieFacturaEmisor>C-1</sii:NumSerieFacturaEmisor>\n"
         "<sii:FechaExpedicionFacturaEmisor>05-03-2018</sii:FechaExpedicionFacturaEmisor>\n</siiLR:IDFactura>\n"
         "<siiLR:Cobros>\n<sii:Cobro>\n<sii:Fecha>01-04-2018</sii:Fecha>\n<sii:Importe>1234.5</sii:Importe>\n"
         "<sii:Medio>01</sii:Medio>\n<sii:Cuenta_O_Medio>ES00</sii:Cuenta_O_Medio>\n</sii:Cobro>\n</siiLR:Cobros>\n"
         "</siiLR:RegistroLRCobros>\n"},
        {tmSuministroLRCobrosMetalico,
         std::string("<siiLR:RegistroLRCobrosMetalico>\n") + periode0A + contrapartLR
             + "<siiLR:ImporteTotal>6500</siiLR:ImporteTotal>\n</siiLR:RegistroLRCobrosMetalico>\n"},
        {tmSuministroLRPagosRecibidas,
         "<siiLR:RegistroLRPagos>\n" + idFacturaProv
             + "<sii:NumSerieFacturaEmisor>P-1</sii:NumSerieFacturaEmisor>\n"
               "<sii:FechaExpedicionFacturaEmisor>05-03-2018</sii:FechaExpedicionFacturaEmisor>\n</siiLR:IDFactura>\n"
               "<siiLR:Pagos>\n<sii:Pago>\n<sii:Fecha>02-05-2018</sii:Fecha>\n<sii:Importe>100</sii:Importe>\n"
               "<sii:Medio>04</sii:Medio>\n<sii:Cuenta_O_Medio>CAJA</sii:Cuenta_O_Medio>\n</sii:Pago>\n</siiLR:Pagos>\n"
               "</siiLR:RegistroLRPagos>\n"},
        {tmSuministroLRBienesInversion,
         std::string("<siiLR:RegistroLRBienesInversion>\n") + periode0A + idFacturaProv
             + "<sii:NumSerieFacturaEmisor>B-1</sii:NumSerieFacturaEmisor>\n"
               "<sii:FechaExpedicionFacturaEmisor>05-03-2018</sii:FechaExpedicionFacturaEmisor>\n</siiLR:IDFactura>\n"
               "<siiLR:BienesInversion>\n<sii:IdentificacionBien>MAQUINA</sii:IdentificacionBien>\n"
               "<sii:FechaInicioUtilizacion>06-03-2018</sii:FechaInicioUtilizacion>\n"
               "<sii:ProrrataAnualDefinitiva>85</sii:ProrrataAnualDefinitiva>\n<sii:RefExterna>X1</sii:RefExterna>\n"
               "</siiLR:BienesInversion>\n</siiLR:RegistroLRBienesInversion>\n"},
        {tmSuministroLRDetOperacionIntracomunitaria,
         "<siiLR:RegistroLRDetOperacionIntracomunitaria>\n<sii:PeriodoLiquidacion>\n<sii:Ejercicio>2018</sii:Ejercicio>\n"
         "<sii:Periodo>03</sii:Periodo>\n</sii:PeriodoLiquidacion>\n" + idFacturaProv
             + "<sii:NumSerieFacturaEmisor>G-1</sii:NumSerieFacturaEmisor>\n"
               "<sii:FechaExpedicionFacturaEmisor>03-03-2018</sii:FechaExpedicionFacturaEmisor>\n</siiLR:IDFactura>\n"
             + contrapartLR
             + "<siiLR:OperacionIntracomunitaria>\n<sii:TipoOperacion>A</sii:TipoOperacion>\n"
               "<sii:ClaveDeclarado>D</sii:ClaveDeclarado>\n<sii:EstadoMiembro>DE</sii:EstadoMiembro>\n"
               "<sii:PlazoOperacion>30</sii:PlazoOperacion>\n<sii:DescripcionBienes>Piezas</sii:DescripcionBienes>\n"
               "<sii:DireccionOperador>Berlin</sii:DireccionOperador>\n</siiLR:OperacionIntracomunitaria>\n"
               "</siiLR:RegistroLRDetOperacionIntracomunitaria>\n"},
        {tmBajaLROperacionesSeguros,
         std::string("<siiLR:RegistroLRBajaOperacionesSeguros>\n") + periode0A + contrapartLR
             + "<siiLR:ClaveOperacion>A</siiLR:ClaveOperacion>\n</siiLR:RegistroLRBajaOperacionesSeguros>\n"},
        {tmSuministroLRAgenciasViajes,
         std::string("<siiLR:RegistroLRAgenciasViajes>\n") + periode0A + contrapartLR
             + "<siiLR:ImporteTotal>-2.25</siiLR:ImporteTotal>\n</siiLR:RegistroLRAgenciasViajes>\n"},
    };
    // The trace adds the message type to a failure, since the checks in the loop are the same
    // lines for each case.
    for (const Cas& cas : casos) {
        SCOPED_TRACE(cas.Tipus);
        const QByteArray peticio = Peticio(106, cas.Tipus);
        // Written with CR LF directly, as this text doesn't pass through AmbCRLF. It checks that
        // the operation element named by DonaOperacioSII closes without attributes and that the
        // header follows at once.
        EXPECT_TRUE(peticio.contains("<" + DonaOperacioSII(cas.Tipus).toLatin1() + ">\r\n<sii:Cabecera>"));
        EXPECT_EQ(Registres(peticio), AmbCRLF(cas.Esperat.c_str()));
        // The books without the split carry no TipoComunicacion.
        EXPECT_EQ(peticio.contains("TipoComunicacion"), TeSeparacioA0A1(cas.Tipus));
    }
    // Moves the investment asset from supply to cancellation. The asset name then stands directly
    // in the record with the siiLR prefix, while the supply has it inside BienesInversion with
    // sii.
    Connexio().ExecSQL("UPDATE TXSIIF SET R_ESTADO='B' WHERE R_ID=10604");
    EXPECT_TRUE(Registres(Peticio(106, tmBajaLRBienesInversion))
                    .endsWith(AmbCRLF("</siiLR:IDFactura>\n<siiLR:IdentificacionBien>MAQUINA</siiLR:IdentificacionBien>\n"
                                      "</siiLR:RegistroLRBajaBienesInversion>\n")));
    // Nothing pending for cancellation in the travel book: no request.
    EXPECT_TRUE(Peticio(106, tmBajaLRAgenciasViajes).isEmpty());
}

// A consultation asks about a period and lists no records, so it must be written even though
// company 107 has no rows. A supply or cancellation with nothing to send gives an empty text. The
// last argument, 7, becomes period 07, and the namespace prefix changes to siiLRC.
TEST_P(PeticionsTest, ConsultationIsWrittenForAnEmptyBook)
{
    CreaEmpresaSII(107);
    const QByteArray peticio = Peticio(107, tmConsultaLRFacturasRecibidas, smSenseSeparar, "1.1", 7);
    EXPECT_TRUE(peticio.contains("xmlns:siiLRC=\"https://esquemas.test/ws/ConsultaLR.xsd\""));
    EXPECT_FALSE(peticio.contains("xmlns:siiLR="));
    EXPECT_TRUE(peticio.contains(AmbCRLF(
        "</sii:Cabecera>\n<siiLRC:FiltroConsulta>\n<sii:PeriodoLiquidacion>\n<sii:Ejercicio>2018</sii:Ejercicio>\n"
        "<sii:Periodo>07</sii:Periodo>\n</sii:PeriodoLiquidacion>\n</siiLRC:FiltroConsulta>\n"
        "</siiLRC:ConsultaLRFacturasRecibidas>\n")));
}

TEST_P(PeticionsTest, AtMostTenThousandRecordsAndAWarning)
{
    CreaEmpresaSII(108);
    // One transaction covers the 10,003 inserts, and it is committed before the request is built
    // from them.
    Connexio().StartTransaction();
    for (int i = 1; i <= 10003; ++i)
        Connexio().ExecSQL("INSERT INTO TXSIIA (R_ID, R_EMPRESA, R_EF_NIF, R_NUM_FAC, R_FECH_FAC, R_PER_IVA) "
                           "VALUES (:ID, 108, 'B12345674', :NUM, :FECHA, '03')",
                           DbParams({{"ID", 1080000 + i}, {"NUM", QString::number(i)}, {"FECHA", QDate(2018, 3, 5)}}));
    Connexio().Commit();
    const QByteArray peticio = Peticio(108, tmSuministroLRFacturasEmitidas, smPrimerEnvio);
    EXPECT_EQ(peticio.count("<siiLR:RegistroLRFacturasEmitidas>"), 10000);
    // The "<" after the number makes the match exact; without it a search for 1000 would also find
    // 10001. Number 10000 is in and 10001 is out, so the cut keeps the rows with the lowest ids.
    EXPECT_TRUE(peticio.contains("<sii:NumSerieFacturaEmisor>10000<"));
    EXPECT_FALSE(peticio.contains("<sii:NumSerieFacturaEmisor>10001<"));
    // An ASSERT, because the next checks read the first notice and would go out of range on an
    // empty list. One notice is expected for the whole request, not one for each record left out.
    ASSERT_EQ(interaccio.Informacions.size(), 1);
    EXPECT_TRUE(interaccio.Informacions[0].contains("10000")) << interaccio.Informacions[0].toStdString();
    EXPECT_TRUE(interaccio.Informacions[0].contains("Facturas Emitidas"));
}

// The elements of a request in document order, with their namespaces; false when the text
// is not well-formed XML.
bool ElementsPeticio(const QByteArray& parPeticio, QList<QPair<QString, QString>>& parElements)
{
    QXmlStreamReader xml(parPeticio);
    // atEnd is also true after a parse error, so malformed text ends the loop and hasError tells
    // the two endings apart. Elements are appended without clearing the list, which means the
    // caller must pass an empty one.
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement)
            parElements << qMakePair(xml.namespaceUri().toString(), xml.name().toString());
    return !xml.hasError();
}

TEST_P(PeticionsTest, PaymentsPastTenThousandGoInAFurtherMessage)
{
    CreaEmpresaSII(109);
    Connexio().StartTransaction();
    // The ids run from 1090001 to 1100001. The first 10,000 rows therefore end at id 1100000,
    // which is the limit used below to mark the first message as accepted. The single FECHA
    // parameter fills both the invoice date and the payment date.
    for (int i = 1; i <= 10001; ++i)
        Connexio().ExecSQL("INSERT INTO TXSIIE (R_ID, R_EMPRESA, R_EF_NIF, R_NUM_FAC, R_FECH_FAC, R_PAG_FECH) "
                           "VALUES (:ID, 109, 'A22222222', :NUM, :FECHA, :FECHA)",
                           DbParams({{"ID", 1090000 + i}, {"NUM", QString::number(i)}, {"FECHA", QDate(2018, 3, 5)}}));
    Connexio().Commit();
    // Elements are compared by namespace address and local name, so these checks don't depend on
    // the prefixes chosen in the request.
    const QString lr = QStringLiteral("https://esquemas.test/ws/SuministroLR.xsd");
    const QString info = QStringLiteral("https://esquemas.test/ws/SuministroInformacion.xsd");

    const QByteArray primera = Peticio(109, tmSuministroLRPagosRecibidas);
    EXPECT_EQ(primera.count("<siiLR:RegistroLRPagos>"), 10000);
    EXPECT_TRUE(primera.contains("<sii:NumSerieFacturaEmisor>10000<"));
    EXPECT_FALSE(primera.contains("<sii:NumSerieFacturaEmisor>10001<"));
    ASSERT_EQ(interaccio.Informacions.size(), 1);
    EXPECT_TRUE(interaccio.Informacions[0].contains("10000")) << interaccio.Informacions[0].toStdString();
    // The first message accepted: the last payment is still pending and goes alone.
    Connexio().ExecSQL("UPDATE TXSIIE SET R_ESTADO='C' WHERE R_EMPRESA=109 AND R_ID<=1100000");
    const QByteArray segona = Peticio(109, tmSuministroLRPagosRecibidas);
    EXPECT_EQ(segona.count("<siiLR:RegistroLRPagos>"), 1);
    EXPECT_TRUE(segona.contains("<sii:NumSerieFacturaEmisor>10001<"));
    // The count is still one: the second request fits in a single message and adds no notice.
    EXPECT_EQ(interaccio.Informacions.size(), 1);

    // Each request: well-formed, the operation of the payments book with its header and
    // between 1 and 10,000 records, each an invoice identification and its payments.
    for (const QByteArray& peticio : {primera, segona}) {
        // A new list for each request, since ElementsPeticio only appends.
        QList<QPair<QString, QString>> elements;
        ASSERT_TRUE(ElementsPeticio(peticio, elements));
        // Guards the fixed positions read below. In document order these are Envelope, Header,
        // Body, the operation and its Cabecera, so the operation is at index 3.
        ASSERT_GE(elements.size(), 5);
        EXPECT_EQ(elements[0].second, "Envelope");
        EXPECT_EQ(elements[2].second, "Body");
        EXPECT_EQ(elements[3], qMakePair(lr, QStringLiteral("SuministroLRPagosRecibidas")));
        EXPECT_EQ(elements[4], qMakePair(info, QStringLiteral("Cabecera")));
        int records = 0;
        for (qsizetype i = 0; i < elements.size(); ++i)
            if (elements[i] == qMakePair(lr, QStringLiteral("RegistroLRPagos"))) {
                ++records;
                // Keeps the look at the next element inside the list when a record is the last
                // element of the request.
                ASSERT_LT(i + 1, elements.size());
                EXPECT_EQ(elements[i + 1], qMakePair(lr, QStringLiteral("IDFactura")));
            }
        EXPECT_GE(records, 1);
        EXPECT_LE(records, 10000);
        // As many payment blocks as records. Together with the check on IDFactura this shows that
        // no record went out with its identification alone.
        EXPECT_EQ(records, peticio.count("<siiLR:Pagos>"));
    }
}

// Runs every TEST_P above once for each engine, so the expected texts must hold for both. The
// FormatsSII tests are plain tests and run once. NomEngine supplies the suffix that tells the two
// runs apart in the test names.
INSTANTIATE_TEST_SUITE_P(Engines, PeticionsTest, ::testing::Values(te_FireBird, te_MySql), NomEngine);

}  // namespace
