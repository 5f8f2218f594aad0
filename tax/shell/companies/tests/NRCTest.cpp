// NRC files: the request's records built from presented returns, compared byte for byte with
// records written by hand, and a hand-made answer file stored into the returns; Firebird and
// MariaDB.

#include "EmpresaTXFixture.h"
#include "TX.Processos.NRC_B.h"

#include "M72.BD.SQL.h"

namespace {

const QString cIBAN = QStringLiteral("ES7921000813610123456789");

class NRCTest : public EmpresaTXTest {
protected:
    void SetUp() override
    {
        EmpresaTXTest::SetUp();
        if (HasFatalFailure())
            return;
        Neteja();
        Connexio().ExecSQL(QStringLiteral("UPDATE TXINI SET I_NIF_PRES='B99999999', I_IBAN_BCO='%1'").arg(cIBAN));
        context->RefrescaValorsTaulaINI();
        exercici = context->ValorINI(QStringLiteral("I_EJERCIC")).toInt();
        QString tipus;
        DonaCasellaResultatModel(QStringLiteral("303"), tipus, casella);
        ASSERT_FALSE(casella.isEmpty());
        // Companies at bank 2100: 30 asks for an NRC, 31 has not presented, 32 asks and gets an error.
        Empresa(30, QStringLiteral("PEÑA Y ASOCIADOS SL"), QStringLiteral("E30000030"), cIBAN);
        Empresa(31, QStringLiteral("SIN PRESENTAR SA"), QStringLiteral("A11111111"), cIBAN);
        Empresa(32, QStringLiteral("CON ERROR SL"), QStringLiteral("B22222222"), cIBAN);
        Empresa(33, QStringLiteral("OTRO BANCO SL"), QStringLiteral("B33333333"), QStringLiteral("ES9000491500051234567892"));
        Declaracio(30, QStringLiteral("'2018-07-20'"), QStringLiteral("S"));
        Declaracio(31, QStringLiteral("NULL"), QStringLiteral("S"));
        Declaracio(32, QStringLiteral("'2018-07-20'"), QStringLiteral("S"));
        Declaracio(33, QStringLiteral("'2018-07-20'"), QStringLiteral("S"));
    }
    void TearDown() override
    {
        if (context)
            Neteja();
    }
    void Neteja()
    {
        Connexio().ExecSQL(QStringLiteral("DELETE FROM TX303 WHERE D_EMPRESA BETWEEN 30 AND 33"));
        Connexio().ExecSQL(QStringLiteral("DELETE FROM TXEMP WHERE E_NUMERO BETWEEN 30 AND 33"));
    }
    void Empresa(int parNumero, const QString& parNom, const QString& parNIF, const QString& parIBAN)
    {
        tM72Opcions camps;
        camps.fPosaValorOpcio(QStringLiteral("E_NOMBRE"), parNom);
        camps.fPosaValorOpcio(QStringLiteral("E_NIF"), parNIF);
        camps.fPosaValorOpcio(QStringLiteral("E_IBAN_BCO"), parIBAN);
        camps.fPosaValorOpcio(QStringLiteral("E_LETRAS"), QStringLiteral("AB"));
        camps.fPosaValorOpcio(QStringLiteral("E_303"), QStringLiteral("S"));
        camps.fPosaValorOpcio(QStringLiteral("E_303_PER"), QStringLiteral("T"));
        CreaEmpresa(parNumero, camps);
    }
    // The 303 of "2T" with a result of 1,234.56.
    void Declaracio(int parEmpresa, const QString& parData, const QString& parSolicita)
    {
        tTXArraySQL sql;
        DonaSQLCreaDeclaracionsPeriodes(QStringLiteral("303"), peTrimestre2, peTrimestre2, sql, context);
        tM72Opcions opcions;
        opcions.fPosaValorOpcio(QStringLiteral("EMPRESA"), parEmpresa);
        ASSERT_TRUE(ExecutaSQLAmbOpcions(sql, opcions, &Connexio()));
        const QStringList caselles = casella.split(u'+');
        Connexio().ExecSQL(QStringLiteral("UPDATE TX303 SET %1=1234.56, D_FECHA=%2, D_SOL_NRC='%3' WHERE D_EMPRESA=%4")
                               .arg(caselles.first().trimmed(), parData, parSolicita)
                               .arg(parEmpresa));
    }
    // An answer record "05" for a company of bank 2100.
    static QString Resposta(const QString& parModel, const QString& parPeriode, const QString& parNIF, const QString& parNRC,
                            const QString& parError)
    {
        QString r = QStringLiteral("0500001") + parModel + QStringLiteral("2018") + parPeriode + QStringLiteral("EI")
                    + parNIF.leftJustified(9) + QString(72, u' ') + QStringLiteral("21000813610123456789");
        r = r.leftJustified(140) + parNRC.leftJustified(22) + parError.rightJustified(5);
        return r.leftJustified(189) + QStringLiteral("ES79");
    }
    QString Camp(int parEmpresa, const char* parCamp)
    {
        return Valor(QStringLiteral("SELECT %1 FROM TX303 WHERE D_EMPRESA=%2").arg(QLatin1String(parCamp)).arg(parEmpresa))
            .toString()
            .trimmed();
    }

    int exercici = 0;
    QString casella;
};

TEST_P(NRCTest, TheRequestListsThePresentedReturnsThatAskForOne)
{
    tTXSolicitudNRC solicitud;
    solicitud.Context = context;
    solicitud.Periode = QStringLiteral("2T");
    solicitud.Banc = QStringLiteral("2100");
    solicitud.Sufix = QStringLiteral("001");
    solicitud.Data = QDate(2018, 7, 23);
    solicitud.Arxiu = NomArxiuNRC(QStringLiteral("2100"), solicitud.Data);
    EXPECT_EQ(solicitud.Arxiu, QStringLiteral("21002307.TXT"));
    const QStringList registres = solicitud.Registres();
    ASSERT_EQ(solicitud.Detalls, 2);
    ASSERT_EQ(registres.size(), 4);
    const QString capcalera = QStringLiteral("021") + QStringLiteral("B99999999-001").leftJustified(30) + u'1'
                              + QStringLiteral("21000813610123456789") + QStringLiteral("21002307.TXT").leftJustified(20)
                              + QStringLiteral("2100") + QStringLiteral("20180723EI20180723DR02") + QString(11, u' ')
                              + QStringLiteral("ES79");
    EXPECT_EQ(registres.at(0), capcalera.leftJustified(256));
    const QString detall = QStringLiteral("0500001303") + QString::number(exercici).rightJustified(4) + QStringLiteral("2TEI")
                           + QStringLiteral("E30000030") + QStringLiteral("PEÑA Y ASOCIADOS SL").leftJustified(38)
                           + QStringLiteral("AB  00000000000123456") + QString(13, u'0')
                           + QStringLiteral("21000813610123456789") + QString(70, u' ') + QStringLiteral("ES79");
    EXPECT_EQ(registres.at(1), detall.leftJustified(256));
    EXPECT_EQ(registres.at(1).mid(74, 12), QStringLiteral("000000123456"));
    EXPECT_TRUE(registres.at(2).startsWith(QStringLiteral("0500002303")));
    EXPECT_EQ(registres.at(3), (QStringLiteral("08") + QStringLiteral("00004") + QStringLiteral("00002")
                                + QStringLiteral("000000246912")).leftJustified(256));
    // 258 bytes a record in Windows-1252.
    const QByteArray bytes = tTXSolicitudNRC::Bytes(registres);
    ASSERT_EQ(bytes.size(), 4 * 258);
    EXPECT_EQ(bytes.mid(256, 2), QByteArray("\r\n"));
    EXPECT_EQ(static_cast<unsigned char>(bytes.at(258 + 27 + 2)), 0xD1);

    // Another bank, or nothing presented: no record at all.
    solicitud.Banc = QStringLiteral("0182");
    EXPECT_TRUE(solicitud.Registres().isEmpty());
    EXPECT_EQ(solicitud.Detalls, 0);
}

TEST(NRCRules, DetailsOfTheYearAndItsAmounts)
{
    struct Cas {
        const char* Periode;
        qint64 Centims;
        const char* Exercici;    // positions 11-14
        const char* PeriodeFitxer;
        const char* Import;      // positions 75-86
    };
    const Cas casos[] = {
        {"AN", 123456, "2017", "0A", "000000123456"},
        {"1T", 5, "2018", "1T", "000000000005"},
        {"01", 100000000, "2018", "01", "000100000000"},
    };
    for (const Cas& cas : casos) {
        const QString r = DetallSolicitudNRC(7, QStringLiteral("111"), 2018, QLatin1String(cas.Periode), QStringLiteral("b1234567ñ"),
                                             QStringLiteral("X"), QString(), Money::fromUnits(cas.Centims * 100), QStringLiteral("ES00"));
        ASSERT_EQ(r.size(), 256);
        EXPECT_EQ(r.mid(2, 5), QStringLiteral("00007"));
        EXPECT_EQ(r.mid(10, 4), QLatin1String(cas.Exercici)) << cas.Periode;
        EXPECT_EQ(r.mid(14, 2), QLatin1String(cas.PeriodeFitxer)) << cas.Periode;
        EXPECT_EQ(r.mid(74, 12), QLatin1String(cas.Import)) << cas.Periode;
        // A short account stays as it is, left-padded; no Spanish prefix.
        EXPECT_EQ(r.mid(99, 20), QStringLiteral("ES00").rightJustified(20));
        EXPECT_EQ(r.mid(189, 4), QStringLiteral("    "));
    }
    EXPECT_EQ(BancDeCompteNRC(cIBAN), QStringLiteral("2100"));
    EXPECT_EQ(BancDeCompteNRC(QStringLiteral("21000813610123456789")), QStringLiteral("2100"));
}

TEST_P(NRCTest, TheAnswerStoresEachNrcOrItsErrorInItsReturn)
{
    const QString capcalera = (QStringLiteral("002") + QStringLiteral("B99999999-001").leftJustified(30)).leftJustified(74)
                              + QStringLiteral("2100");
    QStringList registres{capcalera.leftJustified(256),
                          Resposta(QStringLiteral("303"), QStringLiteral("2T"), QStringLiteral("E30000030"),
                                   QStringLiteral("NRC0123456789012345678"), QString()),
                          Resposta(QStringLiteral("303"), QStringLiteral("2T"), QStringLiteral("A11111111"),
                                   QStringLiteral("NRC9999999999999999999"), QStringLiteral("0")),
                          Resposta(QStringLiteral("303"), QStringLiteral("2T"), QStringLiteral("B22222222"), QString(),
                                   QStringLiteral("7")),
                          // Positions 8-10 never name another table.
                          Resposta(QStringLiteral("EMP"), QStringLiteral("2T"), QStringLiteral("E30000030"),
                                   QStringLiteral("X"), QString())};
    tTXRecepcioNRC recepcio;
    recepcio.Context = context;
    recepcio.Periode = QStringLiteral("2T");
    recepcio.Banc = QStringLiteral("2100");
    recepcio.Sufix = QStringLiteral("1");

    // A request file (third character "1") is no answer: nothing stored.
    QStringList peticio = registres;
    peticio[0][2] = u'1';
    EXPECT_EQ(recepcio.Executa(tTXSolicitudNRC::Bytes(peticio)), 2);
    EXPECT_EQ(Camp(30, "D_NRC"), QString());
    struct Cas {
        int Caracter;
        QChar Valor;
        int Codi;
    };
    for (const Cas& cas : {Cas{5, u'X', 3}, Cas{76, u'9', 4}, Cas{13, u'9', 5}}) {
        QStringList altre = registres;
        altre[0][cas.Caracter] = cas.Valor;
        EXPECT_EQ(recepcio.Executa(tTXSolicitudNRC::Bytes(altre)), cas.Codi) << cas.Caracter;
    }

    ASSERT_EQ(recepcio.Executa(tTXSolicitudNRC::Bytes(registres)), 0) << recepcio.MissatgeError.toStdString();
    EXPECT_EQ(recepcio.Registres, 4);
    EXPECT_EQ(recepcio.Actualitzades, 2);
    EXPECT_EQ(Camp(30, "D_NRC"), QStringLiteral("NRC0123456789012345678"));
    EXPECT_EQ(Camp(30, "D_SOL_NRC"), QString());
    EXPECT_EQ(Camp(32, "D_NRC"), QStringLiteral("*** ERROR 7 ***"));
    EXPECT_EQ(Camp(32, "D_SOL_NRC"), QString());
    // Not presented: untouched.
    EXPECT_EQ(Camp(31, "D_NRC"), QString());
    EXPECT_EQ(Camp(31, "D_SOL_NRC"), QStringLiteral("S"));
    // Answered once: a second reading changes nothing.
    Connexio().ExecSQL(QStringLiteral("UPDATE TX303 SET D_NRC='GUARDADO' WHERE D_EMPRESA=30"));
    ASSERT_EQ(recepcio.Executa(tTXSolicitudNRC::Bytes(registres)), 0);
    EXPECT_EQ(recepcio.Actualitzades, 0);
    EXPECT_EQ(Camp(30, "D_NRC"), QStringLiteral("GUARDADO"));
}

INSTANTIATE_TEST_SUITE_P(Engines, NRCTest, ::testing::Values(te_FireBird, te_MySql), NomEngine);

}  // namespace
