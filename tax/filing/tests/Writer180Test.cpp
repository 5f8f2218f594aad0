#include "FilingFixture.h"

#include <functional>

namespace {

using Writer180Test = FilingBDTest;

QList<std::pair<QString, QVariant>> EmpresaInmobles()
{
    return {{"E_NIF", "B12345674"}, {"E_NOMBRE", "Inmuebles Prats SL"}, {"E_REPNOMBR", "Soler, Anna"},
            {"E_TELEFONO", "93-123 45 67"}};
}

QByteArray Camp(const QByteArray& parFitxer, int parNum, int parDe, int parA)
{
    return parFitxer.mid(qsizetype(parNum) * 502 + parDe - 1, parA - parDe + 1);
}

tM72Opcions Linia(int parEmpresa, std::initializer_list<std::pair<QString, QVariant>> parCamps)
{
    tM72Opcions o;
    o.fPosaValorOpcio(QStringLiteral("R_EMPRESA"), parEmpresa);
    o.fPosaValorOpcio(QStringLiteral("R_PERIODO"), QStringLiteral("AN"));
    o.fPosaValorOpcio(QStringLiteral("R_NUM_DEC"), 0);
    for (const auto& [c, v] : parCamps)
        o.fPosaValorOpcio(c, v);
    return o;
}

TEST_P(Writer180Test, TwoPayeesAgainstTheHandWrittenFile)
{
    Empresa(180, EmpresaInmobles());
    // The window counted three payees; the one without base or withholding is not filed.
    Declaracio("180", 180, "AN", 0,
               {{"D_COM_SUS", "C"}, {"D_REF_COMP", "1800000000123"}, {"D_001", 3}, {"D_002", Imp("11500")},
                {"D_003", Imp("2340")}});
    Insereix("TX180A", Linia(180, {{"R_NIF_DEC", "12345678Z"}, {"R_NOMBRE", QString::fromUtf8("García López, Juan")},
                                   {"R_PROVIN", 8}, {"R_MODALID", 1}, {"R_IMP_BASE", Imp("12000")},
                                   {"R_TPC_RET", 19.5}, {"R_IMP_RET", Imp("2340")}, {"R_EJER_DEV", 2018},
                                   {"R_SITUACIO", 1}, {"R_REF_CAT", "9872023VH5797S0001WX"}, {"R_V_TIPO", "Avda"},
                                   {"R_V_NOM", "Diagonal"}, {"R_V_TNUM", "NUM"}, {"R_V_NUMERO", 640}, {"R_V_PISO", "3"},
                                   {"R_V_PUERTA", "2a"}, {"R_LOCALID", "Barcelona"}, {"R_MUNICIP", "Barcelona"},
                                   {"R_COD_MU", "08019"}, {"R_PROV_ALQ", 8}, {"R_CP", "8001"}}));
    // A representative: the payee's own NIF is not filed.
    Insereix("TX180A", Linia(180, {{"R_NIF_DEC", "87654321X"}, {"R_NIF_REP", "11111111H"}, {"R_NOMBRE", "Mas i Fills SCP"},
                                   {"R_PROVIN", 17}, {"R_MODALID", 2}, {"R_IMP_BASE", Imp("-500")}, {"R_TPC_RET", 0},
                                   {"R_IMP_RET", Imp("0")}, {"R_EJER_DEV", 2017}, {"R_SITUACIO", 2}, {"R_REF_CAT", "REF2"},
                                   {"R_V_TIPO", "calle"}, {"R_V_NOM", "Diagonal"}, {"R_V_BLOQUE", "b"},
                                   {"R_V_COMPL", "local"}, {"R_LOCALID", "Girona"}, {"R_MUNICIP", "Girona"},
                                   {"R_COD_MU", "17079"}, {"R_PROV_ALQ", 17}, {"R_CP", "17001"}}));
    Insereix("TX180A", Linia(180, {{"R_NIF_DEC", "B99999999"}, {"R_NOMBRE", "Sin importes"}, {"R_MODALID", 1},
                                   {"R_REF_CAT", "REF3"}, {"R_EJER_DEV", 2018}}));
    bool ok = false;
    const QByteArray fitxer = Escriu("tTXT180", "AN", 180, false, 0, false, &ok);
    EXPECT_TRUE(ok);
    IgualQueGolden(fitxer, "180_0180_AN_dos_perceptors.txt");

    ASSERT_EQ(fitxer.size(), 3 * 502);
    EXPECT_EQ(Camp(fitxer, 0, 121, 144), "  1800000000123000000002");
    EXPECT_EQ(Camp(fitxer, 1, 135, 153), "CALLEAVDA DIAGONAL ");
    EXPECT_EQ(Camp(fitxer, 1, 93, 96), "1950");
    EXPECT_EQ(Camp(fitxer, 1, 323, 327), "08001");
    EXPECT_EQ(Camp(fitxer, 2, 18, 35), "         11111111H");
    EXPECT_EQ(Camp(fitxer, 2, 78, 92), "2N0000000050000");
    EXPECT_EQ(Camp(fitxer, 2, 140, 148), "DIAGONAL ");
}

TEST_P(Writer180Test, WithoutPayeesTheDeclarantAloneAndLaterDeclarationsMarked)
{
    Empresa(181, EmpresaInmobles());
    Declaracio("180", 181, "AN", 0, {{"D_001", 0}});
    Declaracio("180", 181, "AN", 1, {{"D_COM_SUS", "S"}, {"D_REF_COMP", "18000123"}});
    bool ok = false;
    QByteArray fitxer = Escriu("tTXT180", "AN", 181, false, 0, false, &ok);
    EXPECT_TRUE(ok);
    ASSERT_EQ(fitxer.size(), 502);
    EXPECT_EQ(Camp(fitxer, 0, 121, 175), "  " + QByteArray(22, '0') + " " + QByteArray(30, '0'));
    fitxer = Escriu("tTXT180", "AN", 181, true, 1, false, &ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(Camp(fitxer, 0, 121, 135), " S0000018000123");
    EXPECT_TRUE(Escriu("tTXT180", "AN", 181, true, 2, false, &ok).isEmpty());
    EXPECT_FALSE(ok);
}

// Each refusal names the company and the field, and nothing of the return is written.
TEST_P(Writer180Test, ValuesTheRecordCannotCarryAreRefused)
{
    const struct {
        int empresa;
        std::pair<QString, QVariant> camp;
        const char* nomCamp;
    } casos[] = {
        {182, {"R_IMP_RET", Imp("999999999999.99")}, "R_IMP_RET"},
        {183, {"R_IMP_RET", Imp("-5")}, "R_IMP_RET"},
        {184, {"R_NIF_DEC", "12345678A"}, "R_NIF_DEC"},
        {185, {"R_NIF_REP", "11111111A"}, "R_NIF_REP"},
        {186, {"R_NOMBRE", QString::fromUtf8("Łukasz")}, "R_NOMBRE"},
        {187, {"R_TPC_RET", 100}, "R_TPC_RET"},
    };
    for (const auto& c : casos) {
        // The embedded Firebird database keeps Latin-1 text: such a character only comes from MariaDB.
        if (GetParam() == te_FireBird && QString(c.nomCamp) == QLatin1String("R_NOMBRE"))
            continue;
        Empresa(c.empresa, EmpresaInmobles());
        Declaracio("180", c.empresa, "AN", 0, {{"D_001", 1}, {"D_002", Imp("100")}, {"D_003", Imp("19")}});
        tM72Opcions linia = Linia(c.empresa, {{"R_NIF_DEC", "12345678Z"}, {"R_NOMBRE", "Correcto"}, {"R_MODALID", 1},
                                              {"R_IMP_BASE", Imp("100")}, {"R_IMP_RET", Imp("19")}, {"R_REF_CAT", "R"},
                                              {"R_EJER_DEV", 2018}});
        linia.fPosaValorOpcio(c.camp.first, c.camp.second);
        Insereix("TX180A", linia);
        bool ok = true;
        QString motiu;
        EXPECT_TRUE(Escriu("tTXT180", "AN", c.empresa, false, 0, false, &ok, &motiu).isEmpty()) << c.nomCamp;
        EXPECT_FALSE(ok) << c.nomCamp;
        EXPECT_TRUE(motiu.startsWith(QStringLiteral("Empresa 0%1:").arg(c.empresa))) << motiu.toStdString();
        EXPECT_TRUE(motiu.contains(QLatin1String(c.nomCamp))) << motiu.toStdString();
    }
    // The previous declaration's identifier is never cut, and a negative total has no sign to carry it.
    Empresa(188, EmpresaInmobles());
    Declaracio("180", 188, "AN", 0, {{"D_REF_COMP", "18000000001234"}});
    Declaracio("180", 188, "AN", 1, {{"D_COM_SUS", "C"}, {"D_003", Imp("-1")}});
    QString motiu;
    bool ok = true;
    EXPECT_TRUE(Escriu("tTXT180", "AN", 188, false, 0, false, &ok, &motiu).isEmpty());
    EXPECT_TRUE(motiu.contains(QLatin1String("D_REF_COMP"))) << motiu.toStdString();
    EXPECT_TRUE(Escriu("tTXT180", "AN", 188, true, 1, false, &ok, &motiu).isEmpty());
    EXPECT_TRUE(motiu.contains(QLatin1String("D_003"))) << motiu.toStdString();
}

TEST(InformativeRecordTest, FieldsRefuseWhatTheyCannotHold)
{
    const struct {
        std::function<void(tTXRegistreTelematic&)> escriu;
        const char* esperat;  // null: refused
    } casos[] = {
        {[](tTXRegistreTelematic& r) { r.Enter("R_SITUACIO", 9, 1); }, "9"},
        {[](tTXRegistreTelematic& r) { r.Enter("R_SITUACIO", 10, 1); }, nullptr},
        {[](tTXRegistreTelematic& r) { r.Enter("R_EJER_DEV", -1, 4); }, nullptr},
        {[](tTXRegistreTelematic& r) { r.Enter("R_V_NUMERO", 640, 5); }, "00640"},
        {[](tTXRegistreTelematic& r) { r.ImportAmbSigne("R_IMP_BASE", Money::fromString(u"-1234.5"), 14); }, "N0000000123450"},
        {[](tTXRegistreTelematic& r) { r.ImportAmbSigne("R_IMP_BASE", Money::fromString(u"12.34"), 14); }, " 0000000001234"},
        {[](tTXRegistreTelematic& r) { r.ImportAmbSigne("R_IMP_BASE", Money::fromString(u"-99999999999.99"), 14); }, "N9999999999999"},
        {[](tTXRegistreTelematic& r) { r.ImportAmbSigne("R_IMP_BASE", Money::fromString(u"100000000000"), 14); }, nullptr},
        {[](tTXRegistreTelematic& r) { r.Centims("R_IMP_RET", Money::fromString(u"99999999999.99"), 13); }, "9999999999999"},
        {[](tTXRegistreTelematic& r) { r.Centims("R_IMP_RET", Money::fromString(u"100000000000"), 13); }, nullptr},
        {[](tTXRegistreTelematic& r) { r.Centims("R_IMP_RET", Money::fromString(u"-0.01"), 13); }, nullptr},
        {[](tTXRegistreTelematic& r) { r.NIF("R_NIF_DEC", " b12345674"); }, "B12345674"},
        {[](tTXRegistreTelematic& r) { r.NIF("R_NIF_DEC", ""); }, "         "},
        {[](tTXRegistreTelematic& r) { r.NIF("R_NIF_DEC", "B12345675"); }, nullptr},
        {[](tTXRegistreTelematic& r) { r.NIF("R_NIF_DEC", "123456789Z"); }, nullptr},
        {[](tTXRegistreTelematic& r) { r.TextNet("R_NOMBRE", QString::fromUtf8("Peña, S.L."), 1, 12); }, "PE\xD1" "A, S.L.  "},
        {[](tTXRegistreTelematic& r) { r.TextNet("R_NOMBRE", QString::fromUtf8("Łódź"), 1, 12); }, nullptr},
    };
    int n = 0;
    for (const auto& c : casos) {
        tTXRegistreTelematic r(QStringLiteral("0001"));
        try {
            c.escriu(r);
            EXPECT_NE(c.esperat, nullptr) << "case " << n << " wrote " << r.Texte().toStdString();
            if (c.esperat)
                EXPECT_EQ(r.Texte(), QLatin1String(c.esperat)) << "case " << n;
        } catch (const ETXTelematic& e) {
            EXPECT_EQ(c.esperat, nullptr) << "case " << n << ": " << e.Missatge().toStdString();
            EXPECT_TRUE(e.Missatge().startsWith(QStringLiteral("Empresa 0001: el campo R_"))) << e.Missatge().toStdString();
        }
        ++n;
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, Writer180Test, ::testing::Values(te_FireBird, te_MySql), NomEngine);

}  // namespace
