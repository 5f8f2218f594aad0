#include "FilingFixture.h"
#include "WriterTestFields.h"

namespace {

using Writer184Test = FilingBDTest;

tM72Opcions Fila184(int parEmpresa, std::initializer_list<std::pair<QString, QVariant>> parCamps)
{
    tM72Opcions o;
    o.fPosaValorOpcio(QStringLiteral("R_EMPRESA"), parEmpresa);
    o.fPosaValorOpcio(QStringLiteral("R_PERIODO"), QStringLiteral("AN"));
    o.fPosaValorOpcio(QStringLiteral("R_NUM_DEC"), 0);
    o.fPosaValorOpcio(QStringLiteral("R_ORDEN"), 1);
    for (const auto& [c, v] : parCamps)
        o.fPosaValorOpcio(c, v);
    return o;
}


TEST_P(Writer184Test, EntityIncomeAndMemberAgainstTheHandWrittenFile)
{
    Empresa(840, {{"E_NIF", "E12345674"}, {"E_NOMBRE", "Comunidad Prats CB"}, {"E_REPNOMBR", "Soler, Anna"},
                  {"E_TELEFONO", "93-123 45 67"}, {"E_NIF_REP", "12345678Z"}});
    Declaracio("184", 840, "AN", 0,
               {{"D_TIPO", 1}, {"D_ACTIV", "1"}, {"D_TIPO_EX", 0}, {"D_OBJETO", "A"}, {"D_PAIS", "ES"},
                {"D_POR_REN", 100}, {"D_TRIIS", "s"}, {"D_IMPONET", Imp("25000.50")}});
    Insereix("TX184A", Fila184(840, {{"R_CLVSCA", "B"}, {"R_PAIS", "ES"}, {"R_REGRTOS", 1}, {"R_TIPO_ACT", 2},
                                     {"R_EPIGRAFE", 8611}, {"R_NIF", "B12345674"}, {"R_DENOMINA", "Lloguers, S.L."},
                                     {"R_ICR_CBPG", "s"}, {"R_FECHA", QDate(2018, 3, 15)}, {"R_VALORL", 1000},
                                     {"R_VALORA", 2000}, {"R_09", -50}, {"R_10", 10}, {"R_11", 20}, {"R_12", 1},
                                     {"R_13", -3}, {"R_14", 4}, {"R_15", 5}, {"R_16", 6}, {"R_SITUACIO", 1},
                                     {"R_REF_CAT", "REFCAT"}, {"R_G_PERS", 7}, {"R_G_AT_BYS", 8}, {"R_G_TRFDED", 9},
                                     {"R_G_OTROS", 10}}));
    Insereix("TX184B", Fila184(840, {{"R_NIF", "12345678Z"}, {"R_CLVSCA", "B"}, {"R_NOMBRE", "Ferrer, Joan"},
                                     {"R_IMPORTE", 12500.25}, {"R_CODPROV", 8}, {"R_PAIS", "ES"}, {"R_TIPOPART", 1},
                                     {"R_MIEM3112", "S"}, {"R_MIEMDIAS", 365}, {"R_PORPART", 50}, {"R_DOMIFIS", "C. Major, 1"},
                                     {"R_NATURAL", 1}, {"R_SITUACIO", 0}, {"R_CLV_DEC", "A"}, {"R_TPC_TIT", 100}}));
    bool ok = false;
    const QByteArray fitxer = Escriu("tTXT184", "AN", 840, false, 0, false, &ok);
    EXPECT_TRUE(ok);
    IgualQueGolden(fitxer, "184_0840_AN_entitat.txt");
    ASSERT_EQ(fitxer.size(), 3 * 502);
    EXPECT_EQ(Camp(fitxer, 0, 156, 156), " ");
    EXPECT_EQ(Camp(fitxer, 1, 77, 79), "B  ");
    EXPECT_EQ(Camp(fitxer, 1, 314, 314), "X");
    EXPECT_EQ(Camp(fitxer, 2, 93, 95), "B00");
}

TEST_P(Writer184Test, ComplementaryReferenceAndRefusedShares)
{
    Empresa(841, {{"E_NIF", "E12345674"}, {"E_NOMBRE", "Comunidad"}});
    Declaracio("184", 841, "AN", 0, {});
    Declaracio("184", 841, "AN", 1, {{"D_COM_SUS", "C"}, {"D_REF_COMP", "18400012"}});
    QByteArray fitxer = Escriu("tTXT184", "AN", 841);
    ASSERT_EQ(fitxer.size(), 502);
    EXPECT_EQ(Camp(fitxer, 0, 121, 144), "  " + QByteArray(22, '0'));
    fitxer = Escriu("tTXT184", "AN", 841, true, 1);
    ASSERT_EQ(fitxer.size(), 502);
    EXPECT_EQ(Camp(fitxer, 0, 121, 135), "C 1840001200000");

    // A negative share of ownership is not filed as its magnitude.
    Empresa(842, {{"E_NIF", "E12345674"}, {"E_NOMBRE", "Comunidad"}});
    Declaracio("184", 842, "AN", 0, {});
    Insereix("TX184B",
             Fila184(842, {{"R_NIF", "12345678Z"}, {"R_CLVSCA", "A01"}, {"R_NOMBRE", "Socio"}, {"R_TPC_TIT", -50}}));
    bool ok = true;
    QString motiu;
    EXPECT_TRUE(Escriu("tTXT184", "AN", 842, false, 0, false, &ok, &motiu).isEmpty());
    EXPECT_FALSE(ok);
    EXPECT_TRUE(motiu.startsWith("Empresa 0842: el campo R_TPC_TIT")) << motiu.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Engines, Writer184Test, ::testing::Values(te_FireBird, te_MySql), NomEngine);

}  // namespace
