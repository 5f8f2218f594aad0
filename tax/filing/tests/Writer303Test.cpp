#include "FilingFixture.h"
#include "WriterTestFields.h"

namespace {

using Writer303Test = FilingBDTest;

// The last period answers the questions on the annual summary from the exemption: an exempt
// company its volume of operations and "1"; one that files the 390 "0" and "2", and no pro-rata
// page; any other period "0" and "0".
TEST_P(Writer303Test, LastPeriodAnswersFollowTheExemptionFromThe390)
{
    for (const auto& [empresa, e390] : {std::pair{20, "N"}, std::pair{24, "S"}, std::pair{25, "N"}})
        Empresa(empresa, {{"E_NIF", "B20202020"}, {"E_NOMBRE", "Vinos del Sur, S.A."}, {"E_390", e390}});
    Declaracio("303", 20, "4T", 0, Declaracio303Completa());
    Declaracio("303", 24, "4T", 0, Declaracio303Completa());
    Declaracio("303", 25, "2T", 0, Declaracio303Completa());
    IgualQueGolden(Escriu("tTXT303", "4T", 20), "303_0020_4T_totes_pagines.txt");
    IgualQueGolden(Escriu("tTXT303", "4T", 24), "303_0024_4T_presenta_390.txt");
    IgualQueGolden(Escriu("tTXT303", "2T", 25), "303_0025_2T_sense_darrer_periode.txt");

    // A 2017 period in the 2017 design: page 1 ends its answers at position 836 and page 3 at
    // 659; what follows is reserved and blank.
    Empresa(27, {{"E_NIF", "B20202020"}, {"E_NOMBRE", "Vinos del Sur, S.A."}, {"E_390", "N"}});
    Declaracio("303", 27, "2T", 0, Declaracio303Completa());
    Connexio().ExecSQL("UPDATE TXINI SET I_EJERCIC=2017");
    context->RefrescaValorsTaulaINI();
    const QByteArray disseny2017 = Escriu("tTXT303", "2T", 27);
    Connexio().ExecSQL("UPDATE TXINI SET I_EJERCIC=2018");
    context->RefrescaValorsTaulaINI();
    IgualQueGolden(disseny2017, "303_0027_2T_2017.txt");

    // Exempt without operations in the year: "2" for the volume of operations.
    auto senseVolum = Declaracio303Completa();
    senseVolum.removeIf([](const auto& parCamp) { return parCamp.first == "D_EX_VO"; });
    Declaracio("303", 20, "12", 0, senseVolum);
    EXPECT_EQ(Escriu("tTXT303", "12", 20).mid(cPagina1 + 835, 4), "2211");
}

TEST_P(Writer303Test, MonthlyReturnsHaveNoSimplifiedPagesAndJanuaryAnswersZero)
{
    Empresa(21, {{"E_NIF", "B21212121"}, {"E_NOMBRE", "MES SL"}});
    Declaracio("303", 21, "01", 0, {{"D_1COD", 1}, {"D_SII_VOL", "S"}, {"D_071", Imp("0")}, {"D_PAG", "C"}, {"D_IBAN", cIban}});
    Declaracio("303", 21, "02", 0, {{"D_SII_VOL", "S"}, {"D_071", Imp("15")}, {"D_PAG", "C"}, {"D_IBAN", cIban}});
    const QByteArray gener = Escriu("tTXT303", "01", 21);
    ASSERT_EQ(gener.size(), 328 + 1442 + 1139 + 18);
    EXPECT_EQ(gener.mid(cPagina1 + 12, 1), "N");
    EXPECT_EQ(gener.mid(cPagina1 + 836, 2), "00");
    const QByteArray pagina3 = gener.mid(cPagina1 + 1442, 1139);
    EXPECT_TRUE(pagina3.startsWith("<T30303000>0"));
    EXPECT_EQ(pagina3.mid(306, 46), "X" + QByteArray(45, ' '));  // zero mark, no BIC, no IBAN
    EXPECT_TRUE(gener.endsWith("</T3030201801" "0000>"));

    const QByteArray febrer = Escriu("tTXT303", "02", 21);
    EXPECT_EQ(febrer.mid(cPagina1 + 12, 1), "U");
    EXPECT_EQ(febrer.mid(cPagina1 + 836, 2), "21");
    EXPECT_EQ(febrer.mid(cPagina1 + 1442 + 306, 46), " " + QByteArray(11, ' ') + cIban.leftJustified(34).toLatin1());
    EXPECT_EQ(Escriu("tTXT303", "02", 21, false, 0, true).mid(cPagina1 + 12, 1), "I");
}

TEST_P(Writer303Test, NegativeResultsAreCompensatedOrRefunded)
{
    Empresa(22, {{"E_NIF", "B22222223"}, {"E_NOMBRE", "TRES SL"}, {"E_390", "S"}});
    const struct {
        const char* periode;
        const char* cobro;
        const char* pag;
        const char* iban;
        const char* tipus;
        const char* bic;
    } casos[] = {{"1T", "D", "C", "ES6000491500051234567892", "D", "BSCHESMMXXX"},
                 {"2T", "D", "C", "FR7630006000011234567890189", "D", ""},
                 {"3T", "D", "C", "0", "C", ""},
                 {"4T", "D", "N", "ES6000491500051234567892", "C", ""}};
    for (const auto& c : casos) {
        Declaracio("303", 22, c.periode, 0,
                   {{"D_071", Imp("-1")}, {"D_COBRO", c.cobro}, {"D_PAG", c.pag}, {"D_IBAN", c.iban},
                    {"D_EX_VO", "S"}, {"D_EXO_390", "S"}});
        const QByteArray linia = Escriu("tTXT303", c.periode, 22);
        ASSERT_EQ(linia.size(), 328 + 1442 + 1139 + 18) << c.periode;
        EXPECT_EQ(linia.mid(cPagina1 + 12, 1), c.tipus) << c.periode;
        EXPECT_EQ(linia.mid(cPagina1 + 1442 + 307, 11), QByteArray(c.bic).leftJustified(11)) << c.periode;
    }
    // The company files model 390, so it is not exempt, whatever its return says.
    EXPECT_EQ(Escriu("tTXT303", "4T", 22).mid(cPagina1 + 835, 4), "0222");
}

TEST_P(Writer303Test, ActivitiesDecideTheSimplifiedPagesAndReturnsFollowEachOther)
{
    Empresa(23, {{"E_NIF", "B23232323"}, {"E_NOMBRE", "CUATRO SL"}});
    Declaracio("303", 23, "1T", 0, {{"D_4COD", 5}});                       // only activity 4: nothing more
    Declaracio("303", 23, "2T", 0, {{"D_1COD", 1}});                       // page 2
    Declaracio("303", 23, "3T", 0, {{"D_1COD", 1}, {"D_3COD", 2}});        // and its complementary page
    Declaracio("303", 23, "3T", 2, {{"D_1COD", 1}, {"D_REF_COMP", "3030000000001"}});
    Declaracio("303", 23, "3T", 3, {{"D_1COD", 1}, {"D_REF_COMP", "3030000000001ABC"}});
    EXPECT_EQ(Escriu("tTXT303", "1T", 23).size(), 328 + 1442 + 1706 + 1139 + 18);
    EXPECT_EQ(Escriu("tTXT303", "2T", 23).size(), 328 + 1442 + 1706 + 1139 + 18);
    const QByteArray tercer = Escriu("tTXT303", "3T", 23);
    ASSERT_EQ(tercer.size(), 328 + 1442 + 1706 + 1706 + 1139 + 18);
    EXPECT_EQ(tercer.mid(cPagina1 + 1442 + 1706, 12), "<T30302000>C");

    const QByteArray complementaria = Escriu("tTXT303", "3T", 23, true, 2);
    const QByteArray pagina3 = complementaria.mid(cPagina1 + 1442 + 1706, 1139);
    EXPECT_EQ(pagina3.mid(292, 14), "X3030000000001");
    // A reference wider than its 13 positions refuses the return instead of being cut.
    bool ok = true;
    QString motiu;
    EXPECT_EQ(Escriu("tTXT303", "3T", 23, true, 3, false, &ok, &motiu), QByteArray());
    EXPECT_FALSE(ok);
    EXPECT_EQ(motiu, QString::fromUtf8("Empresa 0023: el campo D_REF_COMP de la página 3 tiene 16 caracteres y el archivo "
                                       "solo admite 13."));

    // Two returns to one stream: the second starts right after the first one's closing tag.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    const auto escriptor = DonaClasseTelematic("tTXL303");
    ASSERT_TRUE(escriptor->GravaTelematic("1T", false, 0, false, 23, buffer));
    ASSERT_TRUE(escriptor->GravaTelematic("2T", false, 0, false, 23, buffer));
    EXPECT_EQ(buffer.data().indexOf("</T3030201" "81T0000><T3030201" "82T0000>"), 328 + 1442 + 1706 + 1139);
}

// "Declaración sin actividad" (page 3, position 307) means no operations at all: a zero
// result with operations leaves it blank; rates and the state's share are no operations.
TEST_P(Writer303Test, NoActivityMarkOnlyWithoutAnyOperation)
{
    Empresa(26, {{"E_NIF", "B26262626"}, {"E_NOMBRE", "VEINTISEIS SL"}});
    Declaracio("303", 26, "1T", 0, {{"D_002", Imp("21")}, {"D_065", Imp("100")}, {"D_071", Imp("0")}});
    Declaracio("303", 26, "2T", 0,
               {{"D_001", Imp("100")}, {"D_002", Imp("21")}, {"D_003", Imp("21")}, {"D_028", Imp("100")},
                {"D_029", Imp("21")}, {"D_071", Imp("0")}});
    Declaracio("303", 26, "3T", 0, {{"D_080", Imp("5")}, {"D_071", Imp("0")}});
    const struct {
        const char* periode;
        const char* marca;
    } casos[] = {{"1T", "X"}, {"2T", " "}, {"3T", " "}};
    for (const auto& c : casos) {
        const QByteArray linia = Escriu("tTXT303", c.periode, 26);
        ASSERT_EQ(linia.size(), 328 + 1442 + 1139 + 18) << c.periode;
        EXPECT_EQ(linia.mid(cPagina1 + 12, 1), "N") << c.periode;
        EXPECT_EQ(linia.mid(cPagina1 + 1442 + 306, 1), c.marca) << c.periode;
    }
}

// The pro-rata kind of page 4 is general (G), special (E) or blank: any other is refused, and
// the return with it.
TEST_P(Writer303Test, AProRataKindOutsideGEOrBlankIsRefused)
{
    Empresa(28, {{"E_NIF", "B20202020"}, {"E_NOMBRE", "Vinos del Sur, S.A."}, {"E_390", "N"}});
    auto caselles = Declaracio303Completa();
    for (auto& [camp, valor] : caselles)
        if (camp == QLatin1String("D_503"))
            valor = QStringLiteral("1");
    Declaracio("303", 28, "4T", 0, caselles);
    bool ok = true;
    QString motiu;
    EXPECT_TRUE(Escriu("tTXT303", "4T", 28, false, 0, false, &ok, &motiu).isEmpty());
    EXPECT_FALSE(ok);
    EXPECT_TRUE(motiu.startsWith(QStringLiteral("Empresa 0028: el campo D_503 de la página 4 tiene el valor «1»"))) << motiu.toStdString();
}

// A stored code the file cannot hold whole refuses the return, naming company and field, instead
// of being filed cut: an epigraph of five digits once its dot is gone, an over-long NIF.
TEST_P(Writer303Test, ACodeWiderThanItsPositionsIsRefusedNotCut)
{
    const struct {
        int empresa;
        const char* camp;
        const char* valor;
        const char* motiu;
    } casos[] = {
        {34, "D_EP00", "123.45", "Empresa 0034: el campo D_EP00 de la página 3 tiene 5 caracteres y el archivo solo admite 4."},
        {35, "E_NIF", "B12345674ABCDE", "Empresa 0035: el campo E_NIF de la página 1 tiene 14 caracteres y el archivo solo admite 9."},
    };
    for (const auto& c : casos) {
        const bool nif = QLatin1String(c.camp) == QLatin1String("E_NIF");
        Empresa(c.empresa, {{"E_NIF", nif ? c.valor : "B20202020"}, {"E_NOMBRE", "Vinos del Sur, S.A."}, {"E_390", "N"}});
        auto caselles = Declaracio303Completa();
        if (!nif)
            caselles.append({QString::fromLatin1(c.camp), QString::fromLatin1(c.valor)});
        Declaracio("303", c.empresa, "4T", 0, caselles);
        bool ok = true;
        QString motiu;
        EXPECT_TRUE(Escriu("tTXT303", "4T", c.empresa, false, 0, false, &ok, &motiu).isEmpty()) << c.camp;
        EXPECT_FALSE(ok) << c.camp;
        EXPECT_EQ(motiu, QString::fromUtf8(c.motiu));
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, Writer303Test, ::testing::Values(te_FireBird, te_MySql), NomEngine);

}  // namespace
