// The SII services shared with 2018 on a 2017 company, whose books have the version-1.0 fields:
// the requests and the export take the settlement period from the month of the record's date and
// leave the version-1.1 fields out. Firebird and MariaDB.

#include "Empresa2017Fixture.h"

#include "DbConnection.h"
#include "SII.Processos.Envio.h"
#include "SII.Tractaments.Manteniment.ExportacioFactures.h"
#include "SiiVersionColumns.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

// Every case works on company 57 and on record numbers 5700 to 5799, in a database shared with the
// other cases of the binary. Rows are removed by those two keys, so a new case must keep its
// records inside the range.
class Sii2017 : public Empresa2017Test {
protected:
    static constexpr int cEmpresa = 57;

    void SetUp() override
    {
        Empresa2017Test::SetUp();
        // A failed assertion or a skip in the base SetUp only returns from that function, so it
        // has to be checked here before the connection is used.
        if (HasFatalFailure() || IsSkipped())
            return;
        // Clearing before the inserts as well as in TearDown keeps rows left by an earlier case
        // from clashing with these keys.
        Neteja();
        Insereix(QStringLiteral("TXEMP"), {{"E_NUMERO", cEmpresa}, {"E_NOMBRE", "PROVES"}, {"E_NOM_FIS", "EMPRESA DE PROVES SL"},
                                           {"E_NIF", "B12345674"}, {"E_ADM_FIS", ""}});
    }
    void TearDown() override
    {
        if (context)
            Neteja();
    }
    void Neteja()
    {
        // The line tables are cleared by record number and the books by company. Lines go first,
        // then the books, then the company, so no row is removed while others still depend on it.
        for (const char* taula : {"TXSIIAA", "TXSIIBA"})
            Connexio().ExecSQL(QStringLiteral("DELETE FROM %1 WHERE R_ID BETWEEN 5700 AND 5799").arg(QLatin1String(taula)));
        for (const char* taula : {"TXSIIA", "TXSIIB"})
            Connexio().ExecSQL(QStringLiteral("DELETE FROM %1 WHERE R_EMPRESA=%2").arg(QLatin1String(taula)).arg(cEmpresa));
        Connexio().ExecSQL(QStringLiteral("DELETE FROM TXEMP WHERE E_NUMERO=%1").arg(cEmpresa));
    }
    // Builds the column list, the placeholders and the bound values in one pass, so they cannot
    // drift apart: {"R_ID", 5701} adds the column R_ID, the placeholder :R_ID and the parameter
    // R_ID. Table and column names go into the text as they are; only the values are bound.
    void Insereix(const QString& parTaula, std::initializer_list<std::pair<const char*, QVariant>> parCamps)
    {
        QStringList camps, valors;
        tM72Opcions params;
        for (const auto& [camp, valor] : parCamps) {
            camps << QString::fromLatin1(camp);
            valors << u':' + QString::fromLatin1(camp);
            params.fPosaValorOpcio(QString::fromLatin1(camp), valor);
        }
        Connexio().ExecSQL(
            QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(parTaula, camps.join(u','), valors.join(u',')), params);
    }
    // An issued invoice with one VAT line; without an operation date its month is the invoice's.
    void FacturaEmesa(qint64 parID, const QDate& parFactura, const QDate& parOperacio)
    {
        // A missing operation date is passed as a null variant that still has the date type, so
        // the column receives NULL and not an invalid date. The total of 121 is the base of 100
        // plus the 21 of VAT on the line below.
        Insereix(QStringLiteral("TXSIIA"),
                 {{"R_ID", parID}, {"R_EMPRESA", cEmpresa}, {"R_EF_NIF", "B12345674"},
                  {"R_NUM_FAC", QStringLiteral("F-%1").arg(parID)}, {"R_FECH_FAC", parFactura},
                  {"R_FECH_OPE", parOperacio.isValid() ? QVariant(parOperacio) : QVariant(QMetaType(QMetaType::QDate))},
                  {"R_TIP_FAC", "F1"}, {"R_CLV_REG", "01"}, {"R_DESCRIP", "Venta"}, {"R_CON_NOM", "CLIENTE SA"},
                  {"R_CON_NIF", "A11111111"}, {"R_TOTAL", Money::fromString(u"121").toVariant()}});
        // The line belongs to the invoice through the same R_ID, which is also the key Neteja uses
        // to remove it.
        Insereix(QStringLiteral("TXSIIAA"),
                 {{"R_ID", parID}, {"R_TIPO", "F"}, {"R_LINEA", 1}, {"R_TIPO_IVA", Money::fromString(u"21").toVariant()},
                  {"R_BI", Money::fromString(u"100").toVariant()}, {"R_CUOTA_IVA", Money::fromString(u"21").toVariant()},
                  {"R_CUOTA_REQ", Money().toVariant()}, {"R_CAUSA_EX", ""}, {"R_TIPO_NOEX", "S1"}});
    }
    QByteArray Peticio(tSIITipusMissatge parTipus)
    {
        tSIIEntorn entorn;
        // The request is asked for in version 1.1 although the books have only the version-1.0
        // fields; that mix is what these cases exercise.
        entorn.Versio = QStringLiteral("1.1");
        entorn.Exercici = 2017;
        entorn.CarpetaEsquemes = QStringLiteral("https://esquemas.test/ws/");
        QByteArray sortida;
        // The request is written into sortida, and the company's own data is read from the TXEMP
        // row that SetUp inserted.
        GravaSobreSII(tSIIEmpresa::Llegeix(Connexio(), cEmpresa), cEmpresa, smSenseSeparar, 1, sortida, parTipus,
                      Connexio(), entorn);
        return sortida;
    }
};

TEST_P(Sii2017, BooksOfVersion10LackTheVersion11Fields)
{
    EXPECT_FALSE(TaulaSIITeCamp(Connexio(), QStringLiteral("TXSIIA"), QStringLiteral("R_PER_IVA")));
    EXPECT_FALSE(TaulaSIITeCamp(Connexio(), QStringLiteral("TXSIIG"), QStringLiteral("R_REG_ACU")));
    // A field that does exist shows that the two negative answers above do not come from a lookup
    // that finds nothing at all.
    EXPECT_TRUE(TaulaSIITeCamp(Connexio(), QStringLiteral("TXSIIA"), QStringLiteral("R_MES_IVA")));
}

TEST_P(Sii2017, IssuedRequestTakesTheMonthOfTheOperationOrInvoiceDate)
{
    // Both invoices are dated in March and only the first has an operation date, in February, so
    // the two periods show which date was used.
    FacturaEmesa(5701, QDate(2017, 3, 5), QDate(2017, 2, 20));
    FacturaEmesa(5702, QDate(2017, 3, 5), QDate());
    const QByteArray peticio = Peticio(tmSuministroLRFacturasEmitidas);
    ASSERT_FALSE(peticio.isEmpty());
    // The "<" after the number makes the match exact: F-5701 cannot be found inside a longer
    // number.
    const int primera = peticio.indexOf("<sii:NumSerieFacturaEmisor>F-5701<");
    const int segona = peticio.indexOf("<sii:NumSerieFacturaEmisor>F-5702<");
    ASSERT_GE(primera, 0);
    ASSERT_GE(segona, 0);
    auto periodeAbans = [&peticio](int parPosicio) {
        // The period stands before the invoice number in a record, so the nearest one backwards
        // belongs to this invoice, whatever the order of the records. The tag "<sii:Periodo>" is
        // 13 characters long, and the two after it are the month.
        const int inici = peticio.lastIndexOf("<sii:Periodo>", parPosicio);
        return peticio.mid(inici + 13, 2);
    };
    EXPECT_EQ(periodeAbans(primera), "02");
    EXPECT_EQ(periodeAbans(segona), "03");
    // Without the counterpart mark the counterpart is written; no external reference.
    EXPECT_EQ(peticio.count("<sii:Contraparte>"), 2);
    EXPECT_FALSE(peticio.contains("RefExterna"));
}

TEST_P(Sii2017, ReceivedRequestTakesTheMonthOfTheRegistrationDate)
{
    // The invoice is from March and its registration from April, so a period of 04 can only come
    // from R_FECH_CON.
    Insereix(QStringLiteral("TXSIIB"),
             {{"R_ID", 5711}, {"R_EMPRESA", cEmpresa}, {"R_EF_NIF", "A11111111"}, {"R_NUM_FAC", "R-1"},
              {"R_FECH_FAC", QDate(2017, 3, 28)}, {"R_TIP_FAC", "F1"}, {"R_CLV_REG", "01"}, {"R_DESCRIP", "Compra"},
              {"R_CON_NOM", "PROVEEDOR SA"}, {"R_CON_NIF", "A11111111"}, {"R_FECH_CON", QDate(2017, 4, 10)},
              {"R_CUOTA_DED", Money::fromString(u"21").toVariant()}});
    Insereix(QStringLiteral("TXSIIBA"),
             {{"R_ID", 5711}, {"R_TIPO", "I"}, {"R_LINEA", 1}, {"R_TIPO_IVA", Money::fromString(u"21").toVariant()},
              {"R_BI", Money::fromString(u"100").toVariant()}, {"R_CUOTA_IVA", Money::fromString(u"21").toVariant()}});
    const QByteArray peticio = Peticio(tmSuministroLRFacturasRecibidas);
    // Year and period are matched as one text, line break included, so a 04 elsewhere in the
    // request does not satisfy the check.
    EXPECT_TRUE(peticio.contains("<sii:Ejercicio>2017</sii:Ejercicio>\r\n<sii:Periodo>04</sii:Periodo>"))
        << peticio.toStdString();
}

TEST_P(Sii2017, ExportSelectsThePeriodByTheRecordsMonth)
{
    FacturaEmesa(5721, QDate(2017, 3, 5), QDate(2017, 2, 20));
    FacturaEmesa(5722, QDate(2017, 3, 5), QDate());
    QTemporaryDir carpeta;
    ASSERT_TRUE(carpeta.isValid());
    // Both months are exported from the same two invoices, so each file must hold one of them and
    // leave out the other.
    for (const char* periode : {"02", "03"}) {
        tSIIRespostesExportacio respostes;
        respostes.FacturesEmeses = true;
        respostes.NumeroEmpresa = cEmpresa;
        respostes.Periode = QString::fromLatin1(periode);
        respostes.CarpetaDesti = carpeta.path();
        respostes.NomArxiuDesti = TSIIExportacio::NomArxiuPerDefecte(true, respostes.Periode);
        const QString fitxer = TSIIExportacio::ExecutaProces(respostes, QStringLiteral("2017"), Connexio(), nullptr);
        ASSERT_FALSE(fitxer.isEmpty()) << periode;
        QFile llegit(fitxer);
        ASSERT_TRUE(llegit.open(QIODevice::ReadOnly));
        const QByteArray contingut = llegit.readAll();
        // For "02" the first invoice must be present and the second absent; for "03" the reverse.
        // The searched text also includes the year and month columns, so an invoice listed under
        // the wrong month fails as well.
        const bool esFebrer = QLatin1String(periode) == QLatin1String("02");
        EXPECT_EQ(contingut.contains("F-5721;2017;02;"), esFebrer) << periode;
        EXPECT_EQ(contingut.contains("F-5722;2017;03;"), !esFebrer) << periode;
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, Sii2017, ::testing::Values(te_FireBird, te_MySql), NomEngine2017);

}  // namespace
