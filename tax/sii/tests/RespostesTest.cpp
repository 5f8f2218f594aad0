/*
 * Feeds service answers, read from sample files or built in memory, to the answer processing and
 * checks what it leaves in the database and in the list of messages. The tests insert invoice rows
 * with known states for company numbers of their own, pass in an answer with the connection and
 * the interaction object, then read the rows back by id. Ids derive from the company, so 20103 is
 * the third row of company 201. Messages pile up in the interaction object during a test, so a
 * count of them covers the calls made since the last clear.
 */
#include "SII.Processos.Envio.Respostes.h"
#include "SiiTestSupport.h"

#include <QElapsedTimer>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// Uses EXPECT because ASSERT cannot return from a function that gives back a value. If the file
// does not open, the failure is recorded with its name and the test goes on with an empty answer.
QByteArray Resposta(const char* parNom)
{
    QFile fitxer(QStringLiteral(TAXORA_SII_TEST_DATA "/") + QLatin1String(parNom));
    EXPECT_TRUE(fitxer.open(QIODevice::ReadOnly)) << parNom;
    return fitxer.readAll();
}

class RespostesTest : public SiiBDTest {
protected:
    // NIF, date and starting contrast are fixed, so rows of one company differ by number, id and
    // state.
    void Emesa(int parEmpresa, qint64 parID, const QString& parNum, const char* parEstat = "P")
    {
        Insereix("TXSIIA", DbParams({{"R_ID", parID}, {"R_EMPRESA", parEmpresa}, {"R_EF_NIF", "B12345674"},
                                     {"R_NUM_FAC", parNum}, {"R_FECH_FAC", QDate(2018, 3, 5)}, {"R_ESTADO", parEstat},
                                     {"R_CONTRASTE", "3"}}));
    }
    // An empty parNIF switches the row to foreign identification: "" stores FR, 02 and FR123,
    // while "A22222222" leaves those three columns empty. The choice reads the first character, so
    // parNIF must not be null.
    void Rebuda(int parEmpresa, qint64 parID, const QString& parNum, const char* parNIF = "A22222222")
    {
        Insereix("TXSIIB", DbParams({{"R_ID", parID}, {"R_EMPRESA", parEmpresa}, {"R_EF_NIF", parNIF},
                                     {"R_EF_PA", *parNIF ? "" : "FR"}, {"R_EF_PA_T", *parNIF ? "" : "02"},
                                     {"R_EF_PA_ID", *parNIF ? "" : "FR123"}, {"R_NUM_FAC", parNum},
                                     {"R_FECH_FAC", QDate(2018, 3, 5)}, {"R_ESTADO", "B"}}));
    }
};

TEST_P(RespostesTest, SupplyAnswerSetsStatesErrorsAndTheBookDate)
{
    CreaEmpresaSII(201);
    // Holds the D_FECHP_A that the last check of this test reads.
    Insereix("TXSII", DbParams({{"D_EMPRESA", 201}}));
    Emesa(201, 20101, "F-1");
    Emesa(201, 20102, "F-2");
    Emesa(201, 20103, "F-3");
    Emesa(201, 20104, "F-4");
    // Changed meanwhile and no longer pending: the answer leaves it alone.
    Emesa(201, 20105, "F-5", "B");
    // Another company's invoice with the same number is not touched.
    CreaEmpresaSII(202);
    Emesa(202, 20201, "F-1");
    // A fixed moment is passed in, so the date expected at the end does not depend on the day of
    // the run.
    const QDateTime ara(QDate(2018, 7, 2), QTime(10, 15, 0));
    TractaRespostaSubministrament(Resposta("emitidas_suministro.xml"), "TXSIIA", tmSuministroLRFacturasEmitidas, 201,
                                  Connexio(), &interaccio, ara);
    // R_ESTADO and R_CONTRASTE are separate columns that both use P: row 20101 goes from state P
    // to C while its contrast goes from 3 to P. The last two rows must keep the values they were
    // inserted with.
    struct { qint64 Id; const char* Estat; const char* Error; const char* Contrast; } esperats[] = {
        {20101, "C", "", "P"}, {20102, "E", "2011", "P"}, {20103, "I", "*R_TIPO_NOEX", "P"},
        {20104, "I", "*ClaveDescon", "P"}, {20105, "B", "", "3"}, {20201, "P", "", "3"},
    };
    for (const auto& e : esperats) {
        SCOPED_TRACE(e.Id);
        const QString taula = "TXSIIA";
        EXPECT_EQ(Estat(taula, e.Id), e.Estat);
        EXPECT_EQ(Estat(taula, e.Id, "R_ERROR"), e.Error);
        EXPECT_EQ(Estat(taula, e.Id, "R_CONTRASTE"), e.Contrast);
    }
    // ASSERT stops the test here if the list is empty, since the next line indexes it. Three rows
    // carry an error, yet one message is expected for the whole answer.
    ASSERT_EQ(interaccio.Errors.size(), 1);
    EXPECT_TRUE(interaccio.Errors[0].contains("Facturas Emitidas")) << interaccio.Errors[0].toStdString();
    EXPECT_EQ(Valor("SELECT D_FECHP_A FROM TXSII WHERE D_EMPRESA=201").toDateTime().date(), ara.date());
}

TEST_P(RespostesTest, CancellationAnswerDeletesMarksOrKeepsByCode)
{
    CreaEmpresaSII(203);
    Rebuda(203, 20301, "R-1");
    Rebuda(203, 20302, "R-2");
    Rebuda(203, 20303, "R-3");
    Rebuda(203, 20304, "R-4");
    Rebuda(203, 20305, "R-5", "");
    TractaRespostaBaixa(Resposta("recibidas_baja.xml"), "TXSIIB", tmBajaLRFacturasRecibidas, 203, Connexio(),
                        &interaccio);
    EXPECT_EQ(Estat("TXSIIB", 20301), "X");
    EXPECT_EQ(Estat("TXSIIB", 20302), "X");
    // Counts rows instead of reading a state, because the row itself must be gone.
    EXPECT_EQ(Compta("SELECT COUNT(*) FROM TXSIIB WHERE R_ID=20303"), 0);
    EXPECT_EQ(Estat("TXSIIB", 20304), "B");
    EXPECT_EQ(Estat("TXSIIB", 20304, "R_ERROR"), "4104");
    // A foreign issuer without NIF is found by country, kind and number of identification.
    EXPECT_EQ(Estat("TXSIIB", 20305), "X");
    EXPECT_EQ(interaccio.Errors.size(), 1);
}

TEST_P(RespostesTest, ConsultationSetsTheContrastStateWhateverTheRecordState)
{
    CreaEmpresaSII(204);
    Emesa(204, 20401, "F-1", "C");
    Emesa(204, 20402, "F-2", "C");
    Emesa(204, 20403, "F-3", "C");
    // No table is passed here: the message type alone leads to TXSIIA.
    TractaRespostaSII(tmConsultaLRFacturasEmitidas, Resposta("emitidas_consulta.xml"), 204, Connexio(), &interaccio);
    EXPECT_EQ(Estat("TXSIIA", 20401, "R_CONTRASTE"), "4");
    // 3 is the contrast Emesa inserts, so these two rows end as they began.
    EXPECT_EQ(Estat("TXSIIA", 20402, "R_CONTRASTE"), "3");
    EXPECT_EQ(Estat("TXSIIA", 20403, "R_CONTRASTE"), "3");
    EXPECT_EQ(Estat("TXSIIA", 20401), "C");
}

TEST_P(RespostesTest, FaultOrNonSoapAnswerChangesNothing)
{
    CreaEmpresaSII(205);
    Emesa(205, 20501, "F-1");
    TractaRespostaSII(tmSuministroLRFacturasEmitidas, Resposta("fault.xml"), 205, Connexio(), &interaccio);
    TractaRespostaSII(tmSuministroLRFacturasEmitidas, "<html><body>Servicio no disponible</body></html>", 205,
                      Connexio(), &interaccio);
    EXPECT_EQ(Estat("TXSIIA", 20501), "P");
    // Both calls add to the same list, so the messages are checked in call order: the fault first,
    // then the HTML page.
    ASSERT_EQ(interaccio.Errors.size(), 2);
    EXPECT_EQ(interaccio.Errors[0], "Codigo[4102].El XML no cumple el esquema.");
    EXPECT_EQ(interaccio.Errors[1], "Error al procesar respuesta ");
}

TEST_P(RespostesTest, CounterpartBooksMatchByCounterpartAndKey)
{
    CreaEmpresaSII(206);
    // The two rows share company and counterpart and differ in R_CLV_OPE alone, so a match that
    // ignored the key would change 20602 too.
    for (const auto& [id, clau] : {std::pair{20601, "A"}, std::pair{20602, "B"}})
        Insereix("TXSIIH", DbParams({{"R_ID", id}, {"R_EMPRESA", 206}, {"R_CON_NOM", "TERCERO"}, {"R_CON_PA", "DE"},
                                     {"R_CON_PA_T", "02"}, {"R_CON_PA_ID", "DE999"}, {"R_CLV_OPE", clau}}));
    TractaRespostaSII(tmSuministroLROperacionesSeguros, Resposta("seguros_suministro.xml"), 206, Connexio(), &interaccio);
    EXPECT_EQ(Estat("TXSIIH", 20601), "C");
    EXPECT_EQ(Estat("TXSIIH", 20602), "P");
    EXPECT_TRUE(interaccio.Errors.isEmpty());
}

TEST_P(RespostesTest, LongAnswersAreWrittenInBatches)
{
    CreaEmpresaSII(207);
    QByteArray resposta = "<e:Envelope xmlns:e=\"http://schemas.xmlsoap.org/soap/envelope/\"><e:Body><r:R xmlns:r=\"urn:r\">"
                          "<r:EstadoEnvio>Correcto</r:EstadoEnvio>";
    // One transaction spans the 1200 inserts; it is committed before the answer is processed.
    Connexio().StartTransaction();
    for (int i = 1; i <= 1200; ++i) {
        Connexio().ExecSQL("INSERT INTO TXSIIA (R_ID, R_EMPRESA, R_EF_NIF, R_NUM_FAC, R_FECH_FAC) "
                           "VALUES (:ID, 207, 'B12345674', :NUM, :FECHA)",
                           DbParams({{"ID", 2070000 + i}, {"NUM", QString::number(i)}, {"FECHA", QDate(2018, 3, 5)}}));
        // The answer writes the date day first: 05-03-2018 matches the stored QDate(2018, 3, 5).
        resposta += "<r:RespuestaLinea><r:IDFactura><IDEmisorFactura><NIF>B12345674</NIF></IDEmisorFactura>"
                    "<NumSerieFacturaEmisor>" + QByteArray::number(i) + "</NumSerieFacturaEmisor>"
                    "<FechaExpedicionFacturaEmisor>05-03-2018</FechaExpedicionFacturaEmisor></r:IDFactura>"
                    "<r:EstadoRegistro>Correcto</r:EstadoRegistro></r:RespuestaLinea>";
    }
    Connexio().Commit();
    resposta += "</r:R></e:Body></e:Envelope>";
    TractaRespostaSII(tmSuministroLRFacturasEmitidas, resposta, 207, Connexio(), &interaccio);
    EXPECT_EQ(Compta("SELECT COUNT(*) FROM TXSIIA WHERE R_EMPRESA=207 AND R_ESTADO='C'"), 1200);
    // The processing must not leave a transaction open on the caller's connection.
    EXPECT_FALSE(Connexio().InTransaction());
}

// A broken or hostile answer nested 200,000 elements deep inside a sound envelope and answer
// element, to a supply and to a consultation: each refused within a second or two with its
// message and no row touched; the sound answers that follow are read as ever.
TEST_P(RespostesTest, AnAnswerNestedFarTooDeepIsRefusedAtOnceWithItsMessage)
{
    CreaEmpresaSII(208);
    Emesa(208, 20801, "F-1");
    constexpr int cNivells = 200000;
    QByteArray profunda = "<e:Envelope xmlns:e=\"http://schemas.xmlsoap.org/soap/envelope/\"><e:Body><r:R xmlns:r=\"urn:r\">"
                          "<r:EstadoEnvio>Correcto</r:EstadoEnvio>";
    // Opening and closing tags balance, so the XML is well formed and depth is its only oddity. At
    // 3 and 4 bytes a tag, the nested part takes 1.4 million bytes.
    profunda += QByteArray("<a>").repeated(cNivells) + QByteArray("</a>").repeated(cNivells);
    profunda += "</r:R></e:Body></e:Envelope>";
    for (const tSIITipusMissatge tipus : {tmSuministroLRFacturasEmitidas, tmConsultaLRFacturasEmitidas}) {
        SCOPED_TRACE(int(tipus));
        // Drops the message of the previous pass, so that the count of 1 holds for each type.
        interaccio.Errors.clear();
        QElapsedTimer temps;
        temps.start();
        TractaRespostaSII(tipus, profunda, 208, Connexio(), &interaccio);
        EXPECT_LT(temps.elapsed(), 2000);
        ASSERT_EQ(interaccio.Errors.size(), 1);
        EXPECT_EQ(interaccio.Errors[0], TexteSII(62069).arg(256));
        // The check above takes its expected text from TexteSII; this one pins the opening words
        // literally, and so also fails if that text comes back empty.
        EXPECT_TRUE(interaccio.Errors[0].startsWith("La respuesta del servicio SII no se ha procesado"))
            << interaccio.Errors[0].toStdString();
    }
    EXPECT_EQ(Estat("TXSIIA", 20801), "P");
    EXPECT_EQ(Estat("TXSIIA", 20801, "R_CONTRASTE"), "3");
    interaccio.Errors.clear();
    // The consultation goes first because a supply answer also writes the contrast: in the first
    // test it turned 3 into P, which would hide the 4 expected here. The consultation leaves
    // R_ESTADO at P, so the supply answer still finds a pending row.
    TractaRespostaSII(tmConsultaLRFacturasEmitidas, Resposta("emitidas_consulta.xml"), 208, Connexio(), &interaccio);
    EXPECT_EQ(Estat("TXSIIA", 20801, "R_CONTRASTE"), "4");
    TractaRespostaSII(tmSuministroLRFacturasEmitidas, Resposta("emitidas_suministro.xml"), 208, Connexio(), &interaccio);
    EXPECT_EQ(Estat("TXSIIA", 20801), "C");
}

// Runs each test once per database engine, with NomEngine supplying the name suffix.
INSTANTIATE_TEST_SUITE_P(Engines, RespostesTest, ::testing::Values(te_FireBird, te_MySql), NomEngine);

}  // namespace
