#include "FilingFixture.h"

#include "M72.Defs.TaulaTemporal.h"
#include "PY.Calcul190.h"

namespace {

using Writer190Test = FilingBDTest;

QList<std::pair<QString, QVariant>> EmpresaPersona()
{
    return {{"E_NIF", "12345678Z"}, {"E_NOMBRE", QString::fromUtf8("Pérez López, Ana")}, {"E_REPNOMBR", "Vidal, Pere"},
            {"E_TELEFONO", "972 11 22 33"}, {"E_E_MAIL", "ana@example.com"}};
}

QByteArray Camp(const QByteArray& parFitxer, int parNum, int parDe, int parA)
{
    return parFitxer.mid(qsizetype(parNum) * 502 + parDe - 1, parA - parDe + 1);
}

tM72Opcions Linia(int parEmpresa, const QString& parNif, const QString& parClau, int parSubclau,
                  std::initializer_list<std::pair<QString, QVariant>> parCamps, int parNumDec = 0)
{
    tM72Opcions o;
    o.fPosaValorOpcio(QStringLiteral("R_EMPRESA"), parEmpresa);
    o.fPosaValorOpcio(QStringLiteral("R_PERIODO"), QStringLiteral("AN"));
    o.fPosaValorOpcio(QStringLiteral("R_NUM_DEC"), parNumDec);
    o.fPosaValorOpcio(QStringLiteral("R_NIF_DEC"), parNif);
    o.fPosaValorOpcio(QStringLiteral("R_CLAVE"), parClau);
    o.fPosaValorOpcio(QStringLiteral("R_SUBCLAVE"), parSubclau);
    o.fPosaValorOpcio(QStringLiteral("R_EJER_DEV"), 2018);
    for (const auto& [c, v] : parCamps)
        o.fPosaValorOpcio(c, v);
    return o;
}

TEST_P(Writer190Test, ThreePayeesAgainstTheHandWrittenFile)
{
    Empresa(190, EmpresaPersona());
    Declaracio("190", 190, "AN", 0, {{"D_001", 3}, {"D_002", Imp("31000")}, {"D_003", Imp("4150")}});
    Insereix("TX190A", Linia(190, "87654321X", "A", 1,
                             {{"R_NOMBRE", "Puig  Soler , Marta"}, {"R_PROVIN", 51}, {"R_PER_DIN", Imp("20000")},
                              {"R_RET_PRAC", Imp("3000")}, {"R_PREST_IL", Imp("1000")}, {"R_RPICE_IL", Imp("150")},
                              {"R_ANO_NAC", 1980}, {"R_SIT_FAM", 2}, {"R_NIF_CONY", "11111111H"}, {"R_MINUSV", 0},
                              {"R_REL_LAB", 1}, {"R_MOVILI", "s"}, {"R_PRESVIV", "N"}, {"R_REDUCC", Imp("2000")},
                              {"R_GAS_DED", Imp("1270")}, {"R_HM3A", 1}, {"R_HM3AENT", 1}, {"R_HRES", 2},
                              {"R_HRESENT", 1}, {"R_COMPHIJ1", 1}, {"R_COMPHIJ2", 2}, {"R_AM75A", 1}}));
    Insereix("TX190A", Linia(190, "B87654323", "H", 1,
                             {{"R_NOMBRE", QString::fromUtf8("Serveis Tècnics, S.L.")}, {"R_PROVIN", 51},
                              {"R_PER_DIN", Imp("10000")}, {"R_RET_PRAC", Imp("1000")}}));
    // Nothing paid: not filed, though the window counted it.
    Insereix("TX190A", Linia(190, "22222222J", "A", 1, {{"R_NOMBRE", "Sin importes"}, {"R_PROVIN", 8}}));
    Insereix("TX190A", Linia(190, "33333333P", "E", 1,
                             {{"R_NOMBRE", "Roca Vidal, Jordi"}, {"R_PROVIN", 8}, {"R_PER_DIN", Imp("1000")},
                              {"R_RET_PRAC", Imp("150")}, {"R_PER_ESP", Imp("-10")}, {"R_ING_CTA1", Imp("5")},
                              {"R_GAS_DED", Imp("50")}, {"R_ANO_NAC", 1970}}));
    bool ok = false;
    const QByteArray fitxer = Escriu("tTXT190", "AN", 190, false, 0, false, &ok);
    EXPECT_TRUE(ok);
    IgualQueGolden(fitxer, "190_0190_AN_tres_perceptors.txt");

    ASSERT_EQ(fitxer.size(), 4 * 502);
    EXPECT_EQ(Camp(fitxer, 2, 255, 281), " 0000000100000" "0000000015000");
    EXPECT_EQ(Camp(fitxer, 2, 152, 152), "1");
    EXPECT_EQ(Camp(fitxer, 3, 152, 152), "0");
    EXPECT_EQ(Camp(fitxer, 0, 18, 57).trimmed(), "PEREZ LOPEZ ANA");
    EXPECT_EQ(Camp(fitxer, 0, 176, 225).trimmed(), "ANA@EXAMPLE.COM");
}

TEST_P(Writer190Test, LaterDeclarationsNamesAndRefusals)
{
    Empresa(191, EmpresaPersona());
    Declaracio("190", 191, "AN", 0, {{"D_COM_SUS", "C"}, {"D_REF_COMP", "1900000000777"}});
    Declaracio("190", 191, "AN", 1, {{"D_COM_SUS", "C"}, {"D_REF_COMP", " 1900000000777 "}, {"D_001", 1}});
    // A name longer than thirty characters is kept to forty.
    Insereix("TX190A", Linia(191, "B87654323", "G", 1,
                             {{"R_NOMBRE", "Consultores Asociados Del Mediterraneo"}, {"R_PER_DIN", Imp("100")}},
                             1));
    bool ok = false;
    QByteArray fitxer = Escriu("tTXT190", "AN", 191, false, 0, false, &ok);
    EXPECT_TRUE(ok);
    ASSERT_EQ(fitxer.size(), 502);
    EXPECT_EQ(Camp(fitxer, 0, 121, 135), "  0000000000000");
    fitxer = Escriu("tTXT190", "AN", 191, true, 1, false, &ok);
    EXPECT_TRUE(ok);
    ASSERT_EQ(fitxer.size(), 2 * 502);
    EXPECT_EQ(Camp(fitxer, 0, 121, 135), "C 1900000000777");
    EXPECT_EQ(Camp(fitxer, 1, 36, 75), "CONSULTORES ASOCIADOS DEL MEDITERRANEO  ");

    const struct {
        int empresa;
        QList<std::pair<QString, QVariant>> empresaCamps;
        std::pair<QString, QVariant> linia;
        const char* camp;
    } casos[] = {
        // A declarant NIF the record cannot hold whole is refused, not filed without its payees.
        {192, {{"E_NIF", "ES12345678Z"}, {"E_NOMBRE", "Ana"}}, {"R_NOMBRE", "X"}, "E_NIF"},
        {193, EmpresaPersona(), {"R_NIF_DEC", "87654321A"}, "R_NIF_DEC"},
        {194, EmpresaPersona(), {"R_NIF_REP", "11111111A"}, "R_NIF_REP"},
        {195, EmpresaPersona(), {"R_RET_PRAC", Imp("-1")}, "L_RET_DIN"},
        {196, EmpresaPersona(), {"R_AMOVR", 10}, "L_AMOVRED"},
        {197, EmpresaPersona(), {"R_NOMBRE", QString::fromUtf8("Łukasz")}, "R_NOMBRE"},
        // Required fields and a perception key outside A to L.
        {1900, EmpresaPersona(), {"R_NIF_DEC", ""}, "R_NIF_DEC"},
        {1901, EmpresaPersona(), {"R_NOMBRE", " "}, "R_NOMBRE"},
        {1902, EmpresaPersona(), {"R_CLAVE", "M"}, "R_CLAVE"},
        {1903, EmpresaPersona(), {"R_CLAVE", ""}, "R_CLAVE"},
        {1904, {{"E_NIF", ""}, {"E_NOMBRE", "Ana"}}, {"R_NOMBRE", "X"}, "E_NIF"},
        {1905, {{"E_NIF", "12345678Z"}, {"E_NOMBRE", " "}}, {"R_NOMBRE", "X"}, "E_NOMBRE"},
    };
    for (const auto& c : casos) {
        // The embedded Firebird database keeps Latin-1 text: such a character only comes from MariaDB.
        if (GetParam() == te_FireBird && QString(c.camp) == QLatin1String("R_NOMBRE"))
            continue;
        Empresa(c.empresa, c.empresaCamps);
        Declaracio("190", c.empresa, "AN", 0, {{"D_001", 1}});
        tM72Opcions linia = Linia(c.empresa, "87654321X", "A", 1,
                                  {{"R_NOMBRE", "Puig Soler, Marta"}, {"R_PER_DIN", Imp("100")}, {"R_RET_PRAC", Imp("10")}});
        linia.fPosaValorOpcio(c.linia.first, c.linia.second);
        Insereix("TX190A", linia);
        QString motiu;
        ok = true;
        EXPECT_TRUE(Escriu("tTXT190", "AN", c.empresa, false, 0, false, &ok, &motiu).isEmpty()) << c.camp;
        EXPECT_FALSE(ok) << c.camp;
        EXPECT_TRUE(motiu.startsWith(QStringLiteral("Empresa %1:").arg(c.empresa, 4, 10, QLatin1Char('0'))))
            << motiu.toStdString();
        EXPECT_TRUE(motiu.contains(QStringLiteral("el campo %1 del registro de tipo ").arg(c.camp))) << motiu.toStdString();
    }
}

// Design of model 190, exercise 2018: the declarant is the company's legal name; a complementary
// declaration with a minor filed by his representative's NIF alone and one with both.
TEST_P(Writer190Test, LegalNameAndRepresentedMinorsAgainstTheHandWrittenFile)
{
    Empresa(198, {{"E_NIF", "B12345674"}, {"E_NOMBRE", "Bar Prats"}, {"E_NOM_FIS", QString::fromUtf8("Hostelería Prats, S.L.")},
                  {"E_REPNOMBR", "Soler, Anna"}, {"E_TELEFONO", "93-123 45 67"}});
    Declaracio("190", 198, "AN", 1,
               {{"D_COM_SUS", "C"}, {"D_REF_COMP", "1900000000888"}, {"D_001", 2}, {"D_002", Imp("9000")},
                {"D_003", Imp("1200")}});
    Insereix("TX190A", Linia(198, "", "L", 5,
                             {{"R_NIF_REP", "87654321X"}, {"R_NOMBRE", "Vidal Roca, Nil"}, {"R_PROVIN", 17},
                              {"R_PER_DIN", Imp("1000")}},
                             1));
    Insereix("TX190A", Linia(198, "22222222J", "A", 1,
                             {{"R_NIF_REP", "11111111H"}, {"R_NOMBRE", "Vidal Roca,Marc"}, {"R_PROVIN", 17},
                              {"R_PER_DIN", Imp("8000")}, {"R_RET_PRAC", Imp("1200")}, {"R_ANO_NAC", 2010}},
                             1));
    bool ok = false;
    const QByteArray fitxer = Escriu("tTXT190", "AN", 198, true, 1, false, &ok);
    EXPECT_TRUE(ok);
    IgualQueGolden(fitxer, "190_0198_AN_nombre_fiscal.txt");
}

INSTANTIATE_TEST_SUITE_P(Engines, Writer190Test, ::testing::Values(te_FireBird, te_MySql), NomEngine);

TEST(PayrollLayout190Test, FieldListsAndTheWriterOnItsOwnTables)
{
    const auto capsa = tPYCalcul190::DonaMatriuCapcaleres();
    const auto regis = tPYCalcul190::DonaMatriuLinies();
    EXPECT_NE(capsa, tPYCalcul190::DonaMatriuCapcaleres());
    ASSERT_EQ(capsa->Count(), 21);
    EXPECT_EQ(capsa->Items(0)->NomCamp, "L_NIFEMP");
    EXPECT_EQ(capsa->Items(20)->NomCamp, "L_NUMPERT");
    EXPECT_EQ(regis->Items(0)->NomCamp, "L_NUMEMP");
    EXPECT_EQ(regis->Items(regis->Count() - 1)->NomCamp, "L_ANUHIJO");
    EXPECT_EQ(regis->Items(regis->IndexOf("L_DESCTRA"))->Longitud, 40);

    // Without a CAPSA table nothing is written and the answer is false.
    std::unique_ptr<tM72ConnexioTemporal> connexio;
    CreaTaulaTemporal(connexio, tPYCalcul190::DonaDefinicioLinies(), false);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QString motiu;
    EXPECT_FALSE(tPYCalcul190::GravaTelematic(*connexio, {}, buffer, &motiu));
    EXPECT_TRUE(buffer.data().isEmpty());
    EXPECT_TRUE(motiu.contains("CAPSA")) << motiu.toStdString();
}

}  // namespace
