/*
 * Checks the model 180 files that tTXT180 writes from returns stored in a test database, on
 * Firebird and on MySQL, and separately the record class that formats single fields. Each database
 * test stores a company, then its declarations and payee rows, and only then calls Escriu, which
 * gives back the bytes along with a success flag and, if asked, a reason. The bytes are held
 * against golden files, single positions or whole records typed from the layout. A refused return
 * must give empty bytes, and where a stored value is the cause the reason must name its field. The
 * field test needs no database and calls the record class directly.
 */
#include "FilingFixture.h"
#include "WriterTestFields.h"

#include <functional>

namespace {

using Writer180Test = FilingBDTest;

// The declarant data for tests where the company itself is not what is being tried. Its NIF passes
// the check (the digits 1234567 give the control digit 4), so a refusal in those tests has to come
// from the values they change.
QList<std::pair<QString, QVariant>> EmpresaInmobles()
{
    return {{"E_NIF", "B12345674"}, {"E_NOMBRE", "Inmuebles Prats SL"}, {"E_REPNOMBR", "Soler, Anna"},
            {"E_TELEFONO", "93-123 45 67"}};
}

// Builds a payee row of declaration 0. The given fields are set after the keys, and setting a
// field again replaces its value, so a caller can override any field, a key included. The tests
// that file declaration 1 overwrite R_NUM_DEC in this way.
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

// Three stored payees become two records. D_001 says 3 but the declarant record must carry 2, so
// the count has to follow the rows filed and not the stored total. D_002 already equals the two
// filed bases: 12000 - 500 = 11500.
TEST_P(Writer180Test, TwoPayeesAgainstTheHandWrittenFile)
{
    Empresa(180, EmpresaInmobles());
    // The window counted three payees; the one without base or withholding is not filed.
    Declaracio("180", 180, "AN", 0,
               {{"D_COM_SUS", "C"}, {"D_REF_COMP", "1800000000123"}, {"D_001", 3}, {"D_002", Imp("11500")},
                {"D_003", Imp("2340")}});
    // The withholding of 2340 is 19.5 per cent of 12000. It is also the whole of D_003, because
    // the second payee has nothing withheld.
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
    // With neither R_IMP_BASE nor R_IMP_RET set, this row adds no record, so the file below has
    // three: the declarant and two payees.
    Insereix("TX180A", Linia(180, {{"R_NIF_DEC", "B99999999"}, {"R_NOMBRE", "Sin importes"}, {"R_MODALID", 1},
                                   {"R_REF_CAT", "REF3"}, {"R_EJER_DEV", 2018}}));
    // Starts as false so that the check after the call passes only if Escriu sets it. The refusal
    // tests start from true for the same reason.
    bool ok = false;
    const QByteArray fitxer = Escriu("tTXT180", "AN", 180, false, 0, false, &ok);
    EXPECT_TRUE(ok);
    IgualQueGolden(fitxer, "180_0180_AN_dos_perceptors.txt");

    // Stops the test on a wrong size, since the positions read below would otherwise come from
    // missing or shifted records. Each record takes 502 bytes.
    ASSERT_EQ(fitxer.size(), 3 * 502);
    // A first declaration names no earlier one; the road's kind stands in its own field.
    EXPECT_EQ(Camp(fitxer, 0, 121, 144), "  0000000000000000000002");
    // Positions count from 1 and include both ends. The type of road fills 135 to 139 as "AVDA"
    // and a blank, and the road's name starts at 140.
    EXPECT_EQ(Camp(fitxer, 1, 135, 148), "AVDA DIAGONAL ");
    // The name goes to capitals and loses its accents and its comma, which leaves 17 characters
    // and 4 blanks in the 21 positions read.
    EXPECT_EQ(Camp(fitxer, 1, 36, 56), "GARCIA LOPEZ JUAN    ");
    // The payee's NIF stands in 18 to 26 and the representative's in 27 to 35; a row that has both
    // files both.
    EXPECT_EQ(Camp(fitxer, 2, 18, 35), "87654321X11111111H");
    // Modality 2, then N for a negative base, then 13 digits of cents: -500 becomes 0000000050000.
    EXPECT_EQ(Camp(fitxer, 2, 78, 92), "2N0000000050000");
}

// Design of model 180, exercise 2018: a natural person's complementary declaration, a minor
// filed with his own NIF and his representative's and one with his representative's alone.
TEST_P(Writer180Test, ComplementaryDeclarationOfANaturalPersonWithRepresentedMinors)
{
    // This declarant has no E_REPNOMBR, while the other companies of these tests have one, so the
    // golden file also fixes what the record holds without it.
    Empresa(1889, {{"E_NIF", "33333333P"}, {"E_NOMBRE", "Ferrer Pons, Laia"}, {"E_TELEFONO", "972 11 22 33"}});
    // Declaration 0 has another identifier and no payees, so anything taken from it by mistake
    // would show in the golden file. The totals of declaration 1 are those of its two rows: 12000
    // + 3000 = 15000 and 2280 + 570 = 2850.
    Declaracio("180", 1889, "AN", 0, {{"D_REF_COMP", "1800000000099"}});
    Declaracio("180", 1889, "AN", 1,
               {{"D_COM_SUS", "C"}, {"D_REF_COMP", "1800000000123"}, {"D_002", Imp("15000")}, {"D_003", Imp("2850")}});
    // Moves each row to declaration 1. With the 0 that Linia sets, the rows would belong to the
    // first declaration and not to the one written here.
    const auto linia = [](std::initializer_list<std::pair<QString, QVariant>> parCamps) {
        tM72Opcions o = Linia(1889, parCamps);
        o.fPosaValorOpcio(QStringLiteral("R_NUM_DEC"), 1);
        return o;
    };
    Insereix("TX180A", linia({{"R_NIF_DEC", "22222222J"}, {"R_NIF_REP", "11111111H"}, {"R_NOMBRE", "Vidal Roca,Marc"},
                              {"R_PROVIN", 17}, {"R_MODALID", 1}, {"R_IMP_BASE", Imp("12000")}, {"R_TPC_RET", 19},
                              {"R_IMP_RET", Imp("2280")}, {"R_EJER_DEV", 2018}, {"R_SITUACIO", 1},
                              {"R_REF_CAT", "9872023VH5797S0001WX"}, {"R_V_TIPO", "Plaza"}, {"R_V_NOM", "Catalunya"},
                              {"R_V_TNUM", "NUM"}, {"R_V_NUMERO", 5}, {"R_V_CNUM", "bis"}, {"R_V_PISO", "1"},
                              {"R_V_PUERTA", "A"}, {"R_V_COMPL", "Local 2"}, {"R_LOCALID", "Girona"},
                              {"R_MUNICIP", "Girona"}, {"R_COD_MU", "17079"}, {"R_PROV_ALQ", 17}, {"R_CP", "17001"}}));
    // The empty R_NIF_DEC is accepted because R_NIF_REP is given; without a representative the
    // same empty field is refused, as company 1801 shows further down. Situation 3 comes here with
    // an empty cadastral reference.
    Insereix("TX180A", linia({{"R_NIF_DEC", ""}, {"R_NIF_REP", "87654321X"}, {"R_NOMBRE", "Vidal Roca, Nil"},
                              {"R_PROVIN", 17}, {"R_MODALID", 1}, {"R_IMP_BASE", Imp("3000")}, {"R_TPC_RET", 19},
                              {"R_IMP_RET", Imp("570")}, {"R_EJER_DEV", 2018}, {"R_SITUACIO", 3}, {"R_REF_CAT", ""},
                              {"R_V_NOM", "Nou"}, {"R_V_NUMERO", 12}, {"R_LOCALID", "Girona"}, {"R_MUNICIP", "Girona"},
                              {"R_COD_MU", "17079"}, {"R_PROV_ALQ", 17}, {"R_CP", "17004"}}));
    bool ok = false;
    // The arguments true and 1 ask for declaration 1; the calls for a first declaration pass false
    // and 0.
    const QByteArray fitxer = Escriu("tTXT180", "AN", 1889, true, 1, false, &ok);
    EXPECT_TRUE(ok);
    IgualQueGolden(fitxer, "180_1889_AN_complementaria_menor.txt");
}

// A return without payee rows is still written, as a single declarant record. Asking for a
// declaration that is not stored, number 2 here, is a failure and gives no bytes at all.
TEST_P(Writer180Test, WithoutPayeesTheDeclarantAloneAndLaterDeclarationsMarked)
{
    Empresa(181, EmpresaInmobles());
    Declaracio("180", 181, "AN", 0, {{"D_001", 0}});
    Declaracio("180", 181, "AN", 1, {{"D_COM_SUS", "S"}, {"D_REF_COMP", "18000123"}});
    bool ok = false;
    QByteArray fitxer = Escriu("tTXT180", "AN", 181, false, 0, false, &ok);
    EXPECT_TRUE(ok);
    ASSERT_EQ(fitxer.size(), 502);
    // These 55 positions are the two blank marks, 13 zeros for the previous declaration, 9 for the
    // count of payees, the blank sign of the base, and 15 zeros for each of the two totals.
    EXPECT_EQ(Camp(fitxer, 0, 121, 175), "  " + QByteArray(22, '0') + " " + QByteArray(30, '0'));
    fitxer = Escriu("tTXT180", "AN", 181, true, 1, false, &ok);
    EXPECT_TRUE(ok);
    // The S goes to position 122 and leaves 121, the complementary mark, blank. The eight digits
    // of the reference are filled with zeros on the left up to 13.
    EXPECT_EQ(Camp(fitxer, 0, 121, 135), " S0000018000123");
    EXPECT_TRUE(Escriu("tTXT180", "AN", 181, true, 2, false, &ok).isEmpty());
    EXPECT_FALSE(ok);
}

// Each refusal names the company and the field, and nothing of the return is written.
TEST_P(Writer180Test, ValuesTheRecordCannotCarryAreRefused)
{
    // Each case has its own company, so its return holds one payee and the message must name
    // record 1. The amount 999999999999.99 needs 14 digits of cents where the field has 13, a rate
    // of 100 needs 10000 where it has four positions, and the digits 12345678 take the letter Z,
    // not A.
    const struct {
        int empresa;
        std::pair<QString, QVariant> camp;
        const char* nomCamp;
    } casos[] = {
        {182, {"R_IMP_RET", Imp("999999999999.99")}, "R_IMP_RET"},
        {183, {"R_IMP_RET", Imp("-5")}, "R_IMP_RET"},
        {184, {"R_NIF_DEC", "12345678A"}, "R_NIF_DEC"},
        {185, {"R_NIF_REP", "11111111A"}, "R_NIF_REP"},
        {186, {"R_NOMBRE", QString::fromUtf8("Łukasz Nowak")}, "R_NOMBRE"},
        {187, {"R_TPC_RET", 100}, "R_TPC_RET"},
        // Required, and a situation outside 1 to 4.
        {1801, {"R_NIF_DEC", ""}, "R_NIF_DEC"},
        {1802, {"R_NOMBRE", " "}, "R_NOMBRE"},
        {1803, {"R_SITUACIO", 5}, "R_SITUACIO"},
        {1804, {"R_SITUACIO", 0}, "R_SITUACIO"},
    };
    // On Firebird the condition below passes over both R_NOMBRE cases, the blank name of company
    // 1802 as well as the one with Ł, so those two run only on the other engine.
    for (const auto& c : casos) {
        // The embedded Firebird database keeps Latin-1 text: such a character only comes from MariaDB.
        if (GetParam() == te_FireBird && QString(c.nomCamp) == QLatin1String("R_NOMBRE"))
            continue;
        Empresa(c.empresa, EmpresaInmobles());
        Declaracio("180", c.empresa, "AN", 0, {{"D_001", 1}, {"D_002", Imp("100")}, {"D_003", Imp("19")}});
        // The row starts with a valid NIF, a name and amounts that fit; the case then replaces a
        // single field, so the refusal can be traced to it.
        tM72Opcions linia = Linia(c.empresa, {{"R_NIF_DEC", "12345678Z"}, {"R_NOMBRE", "Correcto"}, {"R_MODALID", 1},
                                              {"R_IMP_BASE", Imp("100")}, {"R_IMP_RET", Imp("19")}, {"R_REF_CAT", "R"},
                                              {"R_EJER_DEV", 2018}, {"R_SITUACIO", 1}});
        linia.fPosaValorOpcio(c.camp.first, c.camp.second);
        Insereix("TX180A", linia);
        bool ok = true;
        QString motiu;
        EXPECT_TRUE(Escriu("tTXT180", "AN", c.empresa, false, 0, false, &ok, &motiu).isEmpty()) << c.nomCamp;
        EXPECT_FALSE(ok) << c.nomCamp;
        // The company is filled to four digits in the message: 182 must appear as 0182, while 1801
        // stays as it is.
        EXPECT_TRUE(motiu.startsWith(QStringLiteral("Empresa %1:").arg(c.empresa, 4, 10, QLatin1Char('0'))))
            << motiu.toStdString();
        EXPECT_TRUE(motiu.contains(QStringLiteral("el campo %1 del registro de tipo 2 n.º 1 ").arg(c.nomCamp)))
            << motiu.toStdString();
    }
    // The previous declaration's identifier of a complementary one is never cut (a first
    // declaration files none), and a negative total has no sign to carry it.
    Empresa(188, EmpresaInmobles());
    // The identifier has 14 digits and the record has room for 13. Both declarations store it, yet
    // declaration 0 must be refused for D_003 and only declaration 1 for D_REF_COMP.
    Declaracio("180", 188, "AN", 0, {{"D_REF_COMP", "18000000001234"}, {"D_003", Imp("-1")}});
    Declaracio("180", 188, "AN", 1, {{"D_COM_SUS", "C"}, {"D_REF_COMP", "18000000001234"}});
    QString motiu;
    bool ok = true;
    EXPECT_TRUE(Escriu("tTXT180", "AN", 188, true, 1, false, &ok, &motiu).isEmpty());
    EXPECT_TRUE(motiu.contains(QLatin1String("D_REF_COMP"))) << motiu.toStdString();
    EXPECT_TRUE(Escriu("tTXT180", "AN", 188, false, 0, false, &ok, &motiu).isEmpty());
    EXPECT_TRUE(motiu.contains(QLatin1String("D_003"))) << motiu.toStdString();
}

// Calls the record's writing methods one at a time and compares the text, or the refusal, with the
// table. Many cases sit on either side of a limit: the last value that fits and the first that
// does not.
TEST(InformativeRecordTest, FieldsRefuseWhatTheyCannotHold)
{
    // A signed box of 17 leaves 16 digits for the cents, so 99999999999999.99 fits and
    // 100000000000000 does not. ImportAmbSigne with 14 leaves 13 in the same way. A positive
    // amount shows 0 in the sign's position with Import and a blank with ImportAmbSigne. Centims
    // has no such position and refuses even -0.01. Import with 8 and false writes whole units
    // without cents.
    const struct {
        // Gets a fresh record, so Texte holds just the one field afterwards. The expected text
        // with Ñ is split after \xD1 because a hexadecimal escape in C++ takes in every hex digit
        // that follows and would swallow the A.
        std::function<void(tTXRegistreTelematic&)> escriu;
        const char* esperat;  // null: refused
    } casos[] = {
        // A signed box of 17 positions: the sign's position is never a digit.
        {[](tTXRegistreTelematic& r) { r.Import("D_071", Money::fromString(u"900000000000000")); }, nullptr},
        {[](tTXRegistreTelematic& r) { r.Import("D_071", Money::fromString(u"99999999999999.99")); }, "09999999999999999"},
        {[](tTXRegistreTelematic& r) { r.Import("D_071", Money::fromString(u"-99999999999999.99")); }, "N9999999999999999"},
        {[](tTXRegistreTelematic& r) { r.Import("D_071", Money::fromString(u"-100000000000000")); }, nullptr},
        {[](tTXRegistreTelematic& r) { r.Import("D_001", Money::fromString(u"99999999"), 8, false); }, "99999999"},
        {[](tTXRegistreTelematic& r) { r.Obligatori("R_NIF_DEC", " "); }, nullptr},
        {[](tTXRegistreTelematic& r) { r.Codi("R_CLAVE", "x", {"E", "A"}); }, nullptr},
        {[](tTXRegistreTelematic& r) { r.Codi("R_CLAVE", "a", {"E", "A"}); }, "A"},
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
            // A refusal throws ETXTelematic and goes to the handler, so the lines after this call
            // run only for values that were written.
            c.escriu(r);
            EXPECT_NE(c.esperat, nullptr) << "case " << n << " wrote " << r.Texte().toStdString();
            // EXPECT_NE does not end the case, so this condition keeps a null expected text out of
            // the comparison.
            if (c.esperat)
                EXPECT_EQ(r.Texte(), QLatin1String(c.esperat)) << "case " << n;
        } catch (const ETXTelematic& e) {
            EXPECT_EQ(c.esperat, nullptr) << "case " << n << ": " << e.Missatge().toStdString();
            // The message must open with the record's company and the field, which is why the
            // field names in the table start with R_ or D_.
            EXPECT_TRUE(e.Missatge().startsWith(QStringLiteral("Empresa 0001: el campo R_"))
                        || e.Missatge().startsWith(QStringLiteral("Empresa 0001: el campo D_")))
                << e.Missatge().toStdString();
        }
        ++n;
    }
}

// A complementary declaration with a payee whose name carries an accent and an Ñ, against
// records typed field by field from the layout.
TEST_P(Writer180Test, ComplementaryDeclarationFieldByFieldFromTheLayout)
{
    Empresa(7180, {{"E_NIF", "B12345674"}, {"E_NOMBRE", "INMUEBLES PRATS SL"}, {"E_REPNOMBR", "ANNA SOLER"},
                   {"E_TELEFONO", "931234567"}});
    Declaracio("180", 7180, "AN", 0, {{"D_001", 1}});
    Declaracio("180", 7180, "AN", 1,
               {{"D_COM_SUS", "C"}, {"D_REF_COMP", "1800000000123"}, {"D_001", 1}, {"D_002", Imp("12000")},
                {"D_003", Imp("2280")}});
    // The record drops the accents of ú and é but keeps Ñ, so Núñez must come out as NUÑEZ and Déu
    // as DEU.
    tM72Opcions linia = Linia(7180, {{"R_NIF_DEC", "A08123457"}, {"R_NOMBRE", QString::fromUtf8("Hermanos Núñez Peña SL")},
                                     {"R_PROVIN", 8}, {"R_MODALID", 1}, {"R_IMP_BASE", Imp("12000")},
                                     {"R_TPC_RET", 19}, {"R_IMP_RET", Imp("2280")}, {"R_EJER_DEV", 2018},
                                     {"R_SITUACIO", 1}, {"R_REF_CAT", "9872023VH5797S0001WX"}, {"R_V_TIPO", "CALLE"},
                                     {"R_V_NOM", QString::fromUtf8("Sant Joan de Déu")}, {"R_V_TNUM", "NUM"},
                                     {"R_V_NUMERO", 12}, {"R_V_PISO", "2"}, {"R_V_PUERTA", "1"},
                                     {"R_LOCALID", "Lleida"}, {"R_MUNICIP", "Lleida"}, {"R_COD_MU", "25120"},
                                     {"R_PROV_ALQ", 25}, {"R_CP", "25001"}});
    // Linia puts the row in declaration 0; it has to move to 1 to be filed with the complementary
    // declaration.
    linia.fPosaValorOpcio(QStringLiteral("R_NUM_DEC"), 1);
    Insereix("TX180A", linia);
    bool ok = false;
    const QByteArray fitxer = Escriu("tTXT180", "AN", 7180, true, 1, false, &ok);
    EXPECT_TRUE(ok);
    ASSERT_EQ(fitxer.size(), 2 * 502);

    // The positions run without a gap from 1 to 175, and the rest of the record must be blank. The
    // totals are cents filled with zeros on the left: 12000 becomes 1200000 in 15 positions.
    RegistreAMa()
        .Camp(1, 4, "model", "1180")
        .Camp(5, 8, "exercise", "2018")
        .Camp(9, 17, "declarant NIF", "B12345674")
        .Camp(18, 57, "declarant name", Dreta("INMUEBLES PRATS SL", 40))
        .Camp(58, 58, "support", "T")
        .Camp(59, 67, "telephone", "931234567")
        .Camp(68, 107, "contact", Dreta("ANNA SOLER", 40))
        .Camp(108, 120, "declaration identifier", "1800000000000")
        .Camp(121, 121, "complementary", "C")
        .Camp(122, 122, "substitutive", " ")
        .Camp(123, 135, "previous declaration", "1800000000123")
        .Camp(136, 144, "payees", Zeros("1", 9))
        .Camp(145, 145, "sign of the base", " ")
        .Camp(146, 160, "base", Zeros("1200000", 15))
        .Camp(161, 175, "withholdings", Zeros("228000", 15))
        .Blancs(176)
        .Compara(fitxer, 0);
    // The rate has two decimals in four positions, 19 as 1900, and the amounts have 13 positions,
    // two fewer than the declarant's totals. Fields the row leaves unset, such as the block, the
    // staircase or the representative's NIF, must come out as blanks over their full width, or the
    // fields after them would shift.
    RegistreAMa()
        .Camp(1, 4, "model", "2180")
        .Camp(5, 8, "exercise", "2018")
        .Camp(9, 17, "declarant NIF", "B12345674")
        .Camp(18, 26, "payee NIF", "A08123457")
        .Camp(27, 35, "representative NIF", Dreta("", 9))
        .Camp(36, 75, "payee name", Dreta("HERMANOS NUÑEZ PEÑA SL", 40))
        .Camp(76, 77, "province", "08")
        .Camp(78, 78, "modality", "1")
        .Camp(79, 79, "sign of the base", " ")
        .Camp(80, 92, "base", Zeros("1200000", 13))
        .Camp(93, 96, "percentage", "1900")
        .Camp(97, 109, "withholding", Zeros("228000", 13))
        .Camp(110, 113, "accrual year", "2018")
        .Camp(114, 114, "situation", "1")
        .Camp(115, 134, "cadastral reference", "9872023VH5797S0001WX")
        .Camp(135, 139, "type of road", "CALLE")
        .Camp(140, 189, "road", Dreta("SANT JOAN DE DEU", 50))
        .Camp(190, 192, "kind of numbering", "NUM")
        .Camp(193, 197, "number", "00012")
        .Camp(198, 200, "qualifier", Dreta("", 3))
        .Camp(201, 203, "block", Dreta("", 3))
        .Camp(204, 206, "portal", Dreta("", 3))
        .Camp(207, 209, "staircase", Dreta("", 3))
        .Camp(210, 212, "floor", Dreta("2", 3))
        .Camp(213, 215, "door", Dreta("1", 3))
        .Camp(216, 255, "complement", Dreta("", 40))
        .Camp(256, 285, "locality", Dreta("LLEIDA", 30))
        .Camp(286, 315, "municipality", Dreta("LLEIDA", 30))
        .Camp(316, 320, "municipality code", "25120")
        .Camp(321, 322, "province of the property", "25")
        .Camp(323, 327, "postal code", "25001")
        .Blancs(328)
        .Compara(fitxer, 1);
}

// Runs each TEST_P above once per engine. InformativeRecordTest is a plain TEST and runs only
// once.
INSTANTIATE_TEST_SUITE_P(Engines, Writer180Test, ::testing::Values(te_FireBird, te_MySql), NomEngine);

}  // namespace
