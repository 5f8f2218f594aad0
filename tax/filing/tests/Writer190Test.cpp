/*
 * Exercises the writer of the model 190 withholding return: a case fills company, declaration and
 * payee rows, asks for the file and checks its bytes. A record is 500 characters plus carriage
 * return and line feed, so sizes are multiples of 502; record 0 is the declarant and the payees
 * follow. The parameterised cases run once per database engine and compare with golden files,
 * column ranges or records typed by hand. The writer picks its rows by company, so each return has
 * a company number of its own. The last case needs no engine parameter and feeds the record
 * builder from temporary tables and from rows at hand.
 */
#include "FilingFixture.h"
#include "WriterTestFields.h"

#include "M72.Defs.TaulaTemporal.h"
#include "PY.Calcul190.h"

#include <QTemporaryFile>

namespace {

using Writer190Test = FilingBDTest;

// The writer accepts this company as it stands, so a refusal in a case built on it comes from the
// payee row. Its texts change on the way out: the name is expected without accents and comma, as
// PEREZ LOPEZ ANA, and the mail address in capitals.
QList<std::pair<QString, QVariant>> EmpresaPersona()
{
    return {{"E_NIF", "12345678Z"}, {"E_NOMBRE", QString::fromUtf8("Pérez López, Ana")}, {"E_REPNOMBR", "Vidal, Pere"},
            {"E_TELEFONO", "972 11 22 33"}, {"E_E_MAIL", "ana@example.com"}};
}

// Builds one TX190A row without inserting it, so the caller can still change it before passing it
// to Insereix. Period AN and accrual year 2018 are filled in for every row. parNumDec ties the
// payee to one of the company's declarations: a row under 1 stays out of the file asked for with
// 0. It must agree with the number given to Declaracio and Escriu, or the payee is missing from
// the file.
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
    // These go in after the fixed fields, so a name repeated here, R_EJER_DEV for instance, takes
    // the caller's value in place of 2018.
    for (const auto& [c, v] : parCamps)
        o.fPosaValorOpcio(c, v);
    return o;
}

// Four payee rows go in and three come out, because the row without amounts is dropped: with the
// declarant that makes 4 records, 2008 bytes. The golden file covers the whole text; the column
// checks after it make a failure in a few delicate fields easy to place.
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

    // Stops the case if the size is wrong, since the column checks below count on four whole
    // records.
    ASSERT_EQ(fitxer.size(), 4 * 502);
    // The two literals join into 27 characters, columns 255 to 281: a sign position, left blank
    // for a positive amount, then 13 digits of cents for 1000.00 and 13 more for 150.00. They are
    // the incapacity amounts of the first row inserted, yet they are looked for in record 2, so
    // records do not follow the order of insertion.
    EXPECT_EQ(Camp(fitxer, 2, 255, 281), " 0000000100000" "0000000015000");
    // Column 152 tells Ceuta or Melilla apart. This payee has province 51, Ceuta, and gets 1.
    EXPECT_EQ(Camp(fitxer, 2, 152, 152), "1");
    EXPECT_EQ(Camp(fitxer, 3, 152, 152), "0");
    EXPECT_EQ(Camp(fitxer, 0, 18, 57).trimmed(), "PEREZ LOPEZ ANA");
    EXPECT_EQ(Camp(fitxer, 0, 176, 225).trimmed(), "ANA@EXAMPLE.COM");
}

// Two declarations of one company share the tables, and the arguments of Escriu choose between
// them. The second half takes otherwise valid returns, spoils one value in each and expects no
// bytes at all, a false result and a reason that names the company and the field.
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
    // The single payee belongs to declaration 1, so the file for declaration 0 is the declarant's
    // record alone, and that still counts as success.
    ASSERT_EQ(fitxer.size(), 502);
    // The row of declaration 0 does hold C and a reference, but the file is asked for as an
    // ordinary return (false, 0). Both marks must then stay blank and the previous declaration
    // number must be 13 zeros.
    EXPECT_EQ(Camp(fitxer, 0, 121, 135), "  0000000000000");
    fitxer = Escriu("tTXT190", "AN", 191, true, 1, false, &ok);
    EXPECT_TRUE(ok);
    ASSERT_EQ(fitxer.size(), 2 * 502);
    // The same two fields now count, as the call passes true and 1. The C goes to column 121,
    // column 122 stays blank, and the reference fills 123 to 135; its surrounding spaces have to
    // be trimmed first, or its 15 characters would not fit the 13 columns.
    EXPECT_EQ(Camp(fitxer, 0, 121, 135), "C 1900000000777");
    // The name has 38 characters, so two spaces fill the field up to its 40 columns.
    EXPECT_EQ(Camp(fitxer, 1, 36, 75), "CONSULTORES ASOCIADOS DEL MEDITERRANEO  ");

    // Each entry is one refusal: the company's number and fields, the one payee value that
    // replaces a valid one, and the field name the message must carry. That name is not always the
    // column changed: a bad R_RET_PRAC is reported as L_RET_DIN and a bad R_AMOVR as L_AMOVRED,
    // the names used in the writer's own payee rows. Where the company itself is at fault, the
    // payee value is harmless. The NIFs ending in A fail on the control letter: 87654321 calls for
    // X and 11111111 for H.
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
        // Rows of earlier entries are not removed here; the separate company numbers keep one
        // refused payee from spoiling the next entry.
        Empresa(c.empresa, c.empresaCamps);
        Declaracio("190", c.empresa, "AN", 0, {{"D_001", 1}});
        tM72Opcions linia = Linia(c.empresa, "87654321X", "A", 1,
                                  {{"R_NOMBRE", "Puig Soler, Marta"}, {"R_PER_DIN", Imp("100")}, {"R_RET_PRAC", Imp("10")}});
        // Set last, so that it takes the place of the valid value Linia has just put under the
        // same name. The rest of the row stays acceptable, which ties the refusal to this one
        // value.
        linia.fPosaValorOpcio(c.linia.first, c.linia.second);
        Insereix("TX190A", linia);
        QString motiu;
        // Starts as true, so the false expected below has to be set by the call and cannot be left
        // over from an earlier entry.
        ok = true;
        EXPECT_TRUE(Escriu("tTXT190", "AN", c.empresa, false, 0, false, &ok, &motiu).isEmpty()) << c.camp;
        EXPECT_FALSE(ok) << c.camp;
        // The company number is padded with zeros to four digits: company 192 must appear as
        // "Empresa 0192:", while 1900 fills the width by itself.
        EXPECT_TRUE(motiu.startsWith(QStringLiteral("Empresa %1:").arg(c.empresa, 4, 10, QLatin1Char('0'))))
            << motiu.toStdString();
        EXPECT_TRUE(motiu.contains(QStringLiteral("el campo %1 del registro de tipo ").arg(c.camp))) << motiu.toStdString();
    }
}

// Design of model 190, exercise 2018: the declarant is the company's legal name; a complementary
// declaration with a minor filed by his representative's NIF alone and one with both.
TEST_P(Writer190Test, LegalNameAndRepresentedMinorsAgainstTheHandWrittenFile)
{
    // The company has both a trade name and a legal name, E_NOM_FIS, and the golden file expects
    // the legal one. Just declaration 1 is inserted: a complementary return can be written without
    // a row for declaration 0.
    Empresa(198, {{"E_NIF", "B12345674"}, {"E_NOMBRE", "Bar Prats"}, {"E_NOM_FIS", QString::fromUtf8("Hostelería Prats, S.L.")},
                  {"E_REPNOMBR", "Soler, Anna"}, {"E_TELEFONO", "93-123 45 67"}});
    Declaracio("190", 198, "AN", 1,
               {{"D_COM_SUS", "C"}, {"D_REF_COMP", "1900000000888"}, {"D_001", 2}, {"D_002", Imp("9000")},
                {"D_003", Imp("1200")}});
    // An empty payee NIF is accepted here because R_NIF_REP is given. Without a representative the
    // same empty value is refused, as company 1900 shows in the case above.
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

// Every kind of payee and field the writer formats, against the file it writes today: each key
// and the subkeys that change a record's blocks, accented and odd characters, names of forty
// positions, negative, zero and half-cent amounts, years of birth given and not, minors filed
// by their representative, payees with nothing paid (left out) and Ceuta and Melilla.
TEST_P(Writer190Test, EveryKindOfPayeeAgainstTheFileItWrites)
{
    // The texts mix accents, an ampersand, apostrophes, a telephone with prefix and brackets, and
    // a mail address with letters outside ASCII. None of them may cause a refusal; how each one is
    // written is fixed by the golden file.
    Empresa(1910, {{"E_NIF", "B12345674"}, {"E_NOMBRE", QString::fromUtf8("Àrea d'Enginyeria & Cia., S.L.")},
                   {"E_NOM_FIS", QString::fromUtf8("ÀREA D'ENGINYERIA I SERVEIS TÈCNICS, SL")},
                   {"E_REPNOMBR", QString::fromUtf8("Muñoz Ibáñez, José María")}, {"E_TELEFONO", "+34 (93) 412-00-00"},
                   {"E_E_MAIL", QString::fromUtf8("administració@ñandú.cat")}});
    Declaracio("190", 1910, "AN", 0, {{"D_001", 24}, {"D_002", Imp("-123456.7850")}, {"D_003", Imp("0.005")}});
    // One entry per payee row, with the fields that Linia takes as arguments kept apart from the
    // optional ones in camps. Adding a payee with an amount changes the expected record count
    // below as well as the golden file. The lower-case key g is deliberate input: it must be
    // accepted, whereas M and an empty key are refused elsewhere.
    const struct {
        const char* nif;
        const char* clau;
        int subclau;
        QList<std::pair<QString, QVariant>> camps;
    } perceptors[] = {
        {"12345678Z", "A", 1,
         {{"R_NOMBRE", QString::fromUtf8("Núñez Çaño, Àngel Üñ")}, {"R_PROVIN", 8}, {"R_PER_DIN", Imp("31234.5650")},
          {"R_RET_PRAC", Imp("4685.1849")}, {"R_PER_ESP", Imp("120.0050")}, {"R_ING_CTA1", Imp("22.8")},
          {"R_ING_CTA2", Imp("3.33")}, {"R_PREST_IL", Imp("850.5")}, {"R_RPICE_IL", Imp("85.05")},
          {"R_PESP_IL", Imp("40")}, {"R_I_CTE_IL", Imp("4")}, {"R_I_CTR_IL", Imp("2.5")}, {"R_ANO_NAC", 1955},
          {"R_SIT_FAM", 1}, {"R_NIF_CONY", "87654321X"}, {"R_MINUSV", 2}, {"R_REL_LAB", 2}, {"R_MOVILI", "S"},
          {"R_PRESVIV", "s"}, {"R_REDUCC", Imp("2000.004")}, {"R_GAS_DED", Imp("1999.995")},
          {"R_PEN_COM", Imp("300")}, {"R_ANU_ALI", Imp("150.75")}, {"R_HM3A", 2}, {"R_HM3AENT", 1}, {"R_HRES", 5},
          {"R_HRESENT", 3}, {"R_COMPHIJ1", 1}, {"R_COMPHIJ2", 1}, {"R_COMPHIJ3", 1}, {"R_H3365", 2},
          {"R_H3365ENT", 1}, {"R_HMOVR", 1}, {"R_HMOVRENT", 1}, {"R_H65M", 3}, {"R_H65MENT", 2}, {"R_AM75A", 1},
          {"R_AM75AENT", 1}, {"R_A75MA", 2}, {"R_A75MAENT", 1}, {"R_A3365", 1}, {"R_A3365ENT", 1}, {"R_AMOVR", 1},
          {"R_AMOVRENT", 1}, {"R_A65M", 1}, {"R_A65MENT", 1}}},
        // A negative monetary perception: no withholding written; payments in kind still are.
        {"22222222J", "A", 1,
         {{"R_NOMBRE", "O'Brien-Smith_Jr., Pat (1)"}, {"R_PROVIN", 51}, {"R_PER_DIN", Imp("-500.25")},
          {"R_RET_PRAC", Imp("10")}, {"R_PER_ESP", Imp("0")}, {"R_ING_CTA1", Imp("3")}, {"R_ANO_NAC", 2001},
          {"R_SIT_FAM", 3}, {"R_MOVILI", "N"}}},
        // The same person under another key, with amounts the table's cents round to nothing: left out.
        {"22222222J", "G", 2,
         {{"R_NOMBRE", "O'Brien-Smith_Jr., Pat (1)"}, {"R_PROVIN", 52}, {"R_PER_DIN", Imp("0.004")},
          {"R_RET_PRAC", Imp("0.004")}}},
        {"33333333P", "B", 1,
         {{"R_NOMBRE", QString::fromUtf8("ÁLVAREZ DE TOLEDO Y MARTÍNEZ-BORDIÚ, MªJ")}, {"R_PROVIN", 28},
          {"R_PER_DIN", Imp("9999999.99")}, {"R_RET_PRAC", Imp("0")}, {"R_PER_ESP", Imp("-0.004")},
          {"R_ING_CTA1", Imp("7")}, {"R_PREST_IL", Imp("-100")}, {"R_RPICE_IL", Imp("5")}, {"R_PESP_IL", Imp("-3")},
          {"R_I_CTE_IL", Imp("1")}, {"R_ANO_NAC", 1940}, {"R_SIT_FAM", 2}, {"R_MINUSV", 1}}},
        // Personal data but no year of birth.
        {"44444444A", "B", 3, {{"R_NOMBRE", QString::fromUtf8("ÿæøþß ÐÑ Ø, Åsa")}, {"R_PROVIN", 7}, {"R_PER_DIN", Imp("1")}}},
        {"45678901G", "B", 2, {{"R_NOMBRE", "Pensiones  de   otro , Tipo"}, {"R_PER_DIN", Imp("12000")},
                               {"R_RET_PRAC", Imp("1200")}, {"R_ANO_NAC", 1950}, {"R_GAS_DED", Imp("44")}}},
        {"50000001W", "C", 0, {{"R_NOMBRE", "Desempleo, Prestacion"}, {"R_PROVIN", 17}, {"R_PER_DIN", Imp("6000")},
                               {"R_RET_PRAC", Imp("120")}, {"R_ANO_NAC", 1990}, {"R_SIT_FAM", 2}}},
        {"50000002A", "D", 0, {{"R_NOMBRE", "Consejero, Uno"}, {"R_PROVIN", 25}, {"R_PER_DIN", Imp("3500")},
                               {"R_RET_PRAC", Imp("1225")}, {"R_ANO_NAC", 1960}}},
        {"50000003G", "E", 1, {{"R_NOMBRE", "Administrador, Dos"}, {"R_PROVIN", 43}, {"R_PER_DIN", Imp("40000")},
                               {"R_RET_PRAC", Imp("14000")}, {"R_GAS_DED", Imp("2540.25")}}},
        {"50000004M", "E", 2, {{"R_NOMBRE", "Administrador, Tres"}, {"R_PER_DIN", Imp("100")}, {"R_GAS_DED", Imp("5")}}},
        {"50000005Y", "E", 3, {{"R_NOMBRE", "Administrador, Cuatro"}, {"R_PER_DIN", Imp("100")}, {"R_GAS_DED", Imp("9")}}},
        {"50000006F", "F", 1, {{"R_NOMBRE", QString::fromUtf8("Conferenciant, Cinquè")}, {"R_PER_DIN", Imp("900")},
                               {"R_RET_PRAC", Imp("135")}}},
        {"50000007P", "g", 1, {{"R_NOMBRE", "Profesional, Seis"}, {"R_PER_DIN", Imp("15000")}, {"R_RET_PRAC", Imp("2250")},
                               {"R_ING_CTA2", Imp("1.01")}}},
        {"50000008D", "H", 1, {{"R_NOMBRE", "Agricultor, Siete"}, {"R_PROVIN", 51}, {"R_PER_DIN", Imp("800")},
                               {"R_RET_PRAC", Imp("16")}}},
        {"50000009X", "I", 1, {{"R_NOMBRE", "Cesion, Ocho"}, {"R_PER_DIN", Imp("50")}}},
        {"50000010B", "J", 1, {{"R_NOMBRE", "Derechos, Nueve"}, {"R_PER_DIN", Imp("50")}}},
        {"50000011N", "K", 1, {{"R_NOMBRE", "Premios, Diez"}, {"R_PER_ESP", Imp("300")}, {"R_ING_CTA1", Imp("57")}}},
        {"50000012J", "L", 5, {{"R_NOMBRE", "Exentas, Once"}, {"R_PER_DIN", Imp("1500")}}},
        // Only an amount of the temporary-disability block.
        {"50000013Z", "A", 1, {{"R_NOMBRE", "Incapacidad, Doce"}, {"R_I_CTR_IL", Imp("1")}, {"R_ANO_NAC", 1985}}},
        // Nothing paid: left out.
        {"50000014S", "A", 1, {{"R_NOMBRE", "Sin Importes, Trece"}, {"R_ANO_NAC", 1985}}},
        {"X1234567L", "A", 1, {{"R_NOMBRE", "Extranjero Nie, Catorce"}, {"R_PROVIN", 3}, {"R_PER_DIN", Imp("2000")},
                               {"R_RET_PRAC", Imp("40")}, {"R_EJER_DEV", 2017}}},
        {"B87654323", "G", 1, {{"R_NOMBRE", QString::fromUtf8("Serveis Tècnics, S.L.")}, {"R_PROVIN", 8},
                               {"R_PER_DIN", Imp("10000")}, {"R_RET_PRAC", Imp("1500")}}},
        // A minor filed by the representative's NIF alone, one with both.
        {"", "A", 1, {{"R_NIF_REP", "11111111H"}, {"R_NOMBRE", "Menor Sin Nif, Quince"}, {"R_PROVIN", 8},
                      {"R_PER_DIN", Imp("1000")}, {"R_ANO_NAC", 2012}}},
        {"50000015Q", "A", 1, {{"R_NIF_REP", "11111111H"}, {"R_NOMBRE", "Menor Con Nif, Dieciseis"}, {"R_PROVIN", 8},
                               {"R_PER_DIN", Imp("1000")}, {"R_ANO_NAC", 2010}}},
    };
    // Values from camps are set over the defaults of Linia, which is how the payee with accrual
    // year 2017 replaces the usual 2018.
    for (const auto& p : perceptors) {
        tM72Opcions linia = Linia(1910, p.nif, p.clau, p.subclau, {});
        for (const auto& [camp, valor] : p.camps)
            linia.fPosaValorOpcio(camp, valor);
        Insereix("TX190A", linia);
    }
    bool ok = false;
    QString motiu;
    const QByteArray fitxer = Escriu("tTXT190", "AN", 1910, false, 0, false, &ok, &motiu);
    EXPECT_TRUE(ok) << motiu.toStdString();
    // Of the 24 rows, two are left out: 22222222J under key G, whose 0.004 amounts round to zero,
    // and 50000014S, which has none. The 22 remaining payees and the declarant make 23 records.
    EXPECT_EQ(fitxer.size(), 23 * 502);
    IgualQueGolden(fitxer, "190_1910_AN_tots_els_perceptors.txt");

    // Characters of the agency's code page outside Latin-1 only come from MariaDB.
    if (GetParam() != te_MySql)
        return;
    // Letters such as Š, Ž and Œ and the euro sign exist in Windows-1252 though not in Latin-1, so
    // this return must succeed. The Ł of company 197 is in neither set and is refused.
    Empresa(1911, {{"E_NIF", "12345678Z"}, {"E_NOMBRE", QString::fromUtf8("Œuvre Šárka, Žofie")},
                   {"E_REPNOMBR", QString::fromUtf8("‘Ÿves’ – Dupont…")}, {"E_E_MAIL", QString::fromUtf8("€uro@example.com")}});
    Declaracio("190", 1911, "AN", 0, {{"D_001", 2}, {"D_002", Imp("300")}, {"D_003", Imp("45")}});
    Insereix("TX190A", Linia(1911, "87654321X", "A", 1,
                             {{"R_NOMBRE", QString::fromUtf8("Šástný „Ž“ Œ™, Žž ƒ†‡•")}, {"R_PROVIN", 8},
                              {"R_PER_DIN", Imp("200")}, {"R_RET_PRAC", Imp("30")}, {"R_ANO_NAC", 1975}}));
    Insereix("TX190A", Linia(1911, "B87654323", "G", 1,
                             {{"R_NOMBRE", QString::fromUtf8("Café € Bar, S.L.")}, {"R_PER_DIN", Imp("100")},
                              {"R_RET_PRAC", Imp("15")}}));
    const QByteArray windows1252 = Escriu("tTXT190", "AN", 1911, false, 0, false, &ok, &motiu);
    EXPECT_TRUE(ok) << motiu.toStdString();
    IgualQueGolden(windows1252, "190_1911_AN_windows1252.txt");
}

// A complementary declaration of a company with an activity payee whose name carries an accent,
// against records typed field by field from the layout.
TEST_P(Writer190Test, ComplementaryDeclarationFieldByFieldFromTheLayout)
{
    // Declaration 0 exists as well, without payees, and must leave no trace in the file for
    // declaration 1: the result is one declarant and one payee, 1004 bytes.
    Empresa(7190, {{"E_NIF", "B76543214"}, {"E_NOMBRE", QString::fromUtf8("Assessoria Agrària Noguera SL")},
                   {"E_REPNOMBR", "PERE ROCA"}, {"E_TELEFONO", "973654321"}, {"E_E_MAIL", "info@noguera.cat"}});
    Declaracio("190", 7190, "AN", 0, {{"D_001", 1}});
    Declaracio("190", 7190, "AN", 1,
               {{"D_COM_SUS", "C"}, {"D_REF_COMP", "1900000000777"}, {"D_001", 1}, {"D_002", Imp("8000")},
                {"D_003", Imp("1200")}});
    Insereix("TX190A", Linia(7190, "B87654323", "G", 1,
                             {{"R_NOMBRE", QString::fromUtf8("Serveis Tècnics Pallars SL")}, {"R_PROVIN", 25},
                              {"R_PER_DIN", Imp("8000")}, {"R_RET_PRAC", Imp("1200")}},
                             1));
    bool ok = false;
    const QByteArray fitxer = Escriu("tTXT190", "AN", 7190, true, 1, false, &ok);
    EXPECT_TRUE(ok);
    ASSERT_EQ(fitxer.size(), 2 * 502);

    // Columns count from 1 and include both ends. Texts are padded with blanks on the right and
    // numbers with zeros on the left, in cents: 8000.00 becomes 800000. The perceptions take 16
    // columns, a sign position and 15 digits, while the withholdings have 15 digits and no sign.
    // Each value is typed here instead of taken from the writer, so a change of layout must be
    // made in both places.
    RegistreAMa()
        .Camp(1, 4, "model", "1190")
        .Camp(5, 8, "exercise", "2018")
        .Camp(9, 17, "declarant NIF", "B76543214")
        .Camp(18, 57, "declarant name", Dreta("ASSESSORIA AGRARIA NOGUERA SL", 40))
        .Camp(58, 58, "support", "T")
        .Camp(59, 67, "telephone", "973654321")
        .Camp(68, 107, "contact", Dreta("PERE ROCA", 40))
        .Camp(108, 120, "declaration identifier", "1900000000000")
        .Camp(121, 121, "complementary", "C")
        .Camp(122, 122, "substitutive", " ")
        .Camp(123, 135, "previous declaration", "1900000000777")
        .Camp(136, 144, "payees", Zeros("1", 9))
        .Camp(145, 160, "perceptions", " " + Zeros("800000", 15))
        .Camp(161, 175, "withholdings", Zeros("120000", 15))
        .Camp(176, 225, "e-mail", Dreta("INFO@NOGUERA.CAT", 50))
        .Blancs(226)
        .Compara(fitxer, 0);
    // The payee amounts are narrower than the declarant's: a sign position and 13 digits, or 13
    // digits alone. Key G carries no personal data, yet columns 153 to 254 are not simply blank:
    // numeric fields hold zeros, and the spouse NIF and column 169 hold spaces. The incapacity
    // block likewise keeps its zeros and blank signs. A blank in place of a zero would fail the
    // comparison.
    RegistreAMa()
        .Camp(1, 4, "model", "2190")
        .Camp(5, 8, "exercise", "2018")
        .Camp(9, 17, "declarant NIF", "B76543214")
        .Camp(18, 26, "payee NIF", "B87654323")
        .Camp(27, 35, "representative NIF", Dreta("", 9))
        .Camp(36, 75, "payee name", Dreta("SERVEIS TECNICS PALLARS SL", 40))
        .Camp(76, 77, "province", "25")
        .Camp(78, 78, "key", "G")
        .Camp(79, 80, "subkey", "01")
        .Camp(81, 94, "monetary perception", " " + Zeros("800000", 13))
        .Camp(95, 107, "monetary withholding", Zeros("120000", 13))
        .Camp(108, 121, "perception in kind", " " + Zeros("", 13))
        .Camp(122, 134, "payments on account made", Zeros("", 13))
        .Camp(135, 147, "payments on account passed on", Zeros("", 13))
        .Camp(148, 151, "accrual year", "2018")
        .Camp(152, 152, "Ceuta or Melilla", "0")
        // The zero block of a key without personal data.
        .Camp(153, 156, "year of birth", "0000")
        .Camp(157, 157, "family situation", "0")
        .Camp(158, 166, "spouse NIF", Dreta("", 9))
        .Camp(167, 167, "disability", "0")
        .Camp(168, 168, "contract", "0")
        .Camp(169, 169, "blank", " ")
        .Camp(170, 170, "mobility", "0")
        .Camp(171, 183, "reductions", Zeros("", 13))
        .Camp(184, 196, "deductible expenses", Zeros("", 13))
        .Camp(197, 209, "compensatory pension", Zeros("", 13))
        .Camp(210, 222, "annuities", Zeros("", 13))
        .Camp(223, 224, "descendants under 3", "00")
        .Camp(225, 240, "descendants", Zeros("", 16))
        .Camp(241, 254, "ascendants and children", Zeros("", 14))
        // The incapacity block of any other key.
        .Camp(255, 268, "IL perception", " " + Zeros("", 13))
        .Camp(269, 281, "IL withholding", Zeros("", 13))
        .Camp(282, 295, "IL perception in kind", " " + Zeros("", 13))
        .Camp(296, 308, "IL payments made", Zeros("", 13))
        .Camp(309, 321, "IL payments passed on", Zeros("", 13))
        .Blancs(322)
        .Compara(fitxer, 1);
}

// A file of several hundred kilobytes, to a buffer that already holds bytes, to a file and to a
// device that takes nothing; then the same with its last payee refused.
TEST_P(Writer190Test, ManyPayeesToEveryKindOfDeviceWholeOrNotAtAll)
{
    const int empresa = 8919;
    const int perceptors = 300;
    Empresa(empresa, {{"E_NIF", "B12345674"}, {"E_NOMBRE", "TALLERES SL"}});
    // The totals agree with the rows inserted below: 300 payees at 21000 make 6300000, and 300
    // withholdings of 3150 make 945000.
    Declaracio("190", empresa, "AN", 0, {{"D_001", perceptors}, {"D_002", Imp("6300000")}, {"D_003", Imp("945000")}});
    // Gives each payee a distinct NIF with a valid control letter, picked by the remainder of the
    // number divided by 23. For i = 1, 10000001 leaves 15, which is S, so the NIF is 10000001S.
    // The numbers rise with i, and the checks below count on payee i being record i.
    const auto nif = [](int i) {
        const int numero = 10000000 + i;
        return QString::number(numero) + QStringLiteral("TRWAGMYFPDXBNJZSQVHLCKE").at(numero % 23);
    };
    // A name carries no digits: the payee's number in letters.
    const auto nom = [](int i) {
        // Three letters work as base-26 digits, the last one changing fastest: 1 gives AAB, 27
        // gives ABB and 300 gives ALO. Each char cast turns the computed code back into a letter
        // before it is joined to the text.
        return QByteArray("PERCEPTOR ") + char('A' + i / 676) + char('A' + i / 26 % 26) + char('A' + i % 26);
    };
    for (int i = 1; i <= perceptors; ++i)
        Insereix("TX190A", Linia(empresa, nif(i), "A", 1,
                                 {{"R_NOMBRE", QString::fromLatin1(nom(i))}, {"R_PROVIN", 8},
                                  {"R_PER_DIN", Imp("21000")}, {"R_RET_PRAC", Imp("3150")}, {"R_ANO_NAC", 1980}}));
    // One writer serves all the calls below, so a failed call must not disturb the ones after it.
    const auto escriptor = DonaClasseTelematic("tTXT190");
    const QByteArray abans("records of an earlier return\r\n");

    QBuffer ple;
    ple.open(QIODevice::WriteOnly);
    // Bytes already in the buffer stand for a return written earlier. The writer has to add after
    // them, neither overwriting them nor starting again from position zero.
    ple.write(abans);
    QString motiu;
    ASSERT_TRUE(escriptor->GravaTelematic("AN", false, 0, false, empresa, ple, &motiu)) << motiu.toStdString();
    ASSERT_TRUE(ple.data().startsWith(abans));
    const QByteArray fitxer = ple.data().mid(abans.size());
    ASSERT_EQ(fitxer.size(), (perceptors + 1) * 502);
    EXPECT_EQ(Camp(fitxer, 0, 1, 4), "1190");
    EXPECT_EQ(Camp(fitxer, 0, 136, 144), Zeros("300", 9));
    for (int i = 1; i <= perceptors; ++i) {
        // Columns 1 to 26 are record type and model, exercise, declarant NIF and payee NIF, 4 + 4
        // + 9 + 9 characters. Checking them in each record, together with the line end at offset
        // 500, shows up a record lost, repeated or shifted anywhere in the 301.
        ASSERT_EQ(Camp(fitxer, i, 1, 26), QByteArray("2190" "2018" "B12345674") + nif(i).toLatin1()) << i;
        ASSERT_EQ(Camp(fitxer, i, 36, 75), Dreta(nom(i).constData(), 40)) << i;
        ASSERT_EQ(fitxer.mid(i * 502 + 500, 2), "\r\n") << i;
    }
    QTemporaryFile fitxerDisc;
    ASSERT_TRUE(fitxerDisc.open());
    ASSERT_TRUE(escriptor->GravaTelematic("AN", false, 0, false, empresa, fitxerDisc, &motiu)) << motiu.toStdString();
    // Writing leaves the position at the end of the file, so without going back readAll would
    // return nothing.
    fitxerDisc.seek(0);
    EXPECT_EQ(fitxerDisc.readAll(), fitxer);
    QBuffer tancat;
    motiu.clear();
    // This buffer was never opened, so it accepts no bytes. The writer must notice that and answer
    // false with a reason, not report a return that was never stored.
    EXPECT_FALSE(escriptor->GravaTelematic("AN", false, 0, false, empresa, tancat, &motiu));
    EXPECT_TRUE(motiu.startsWith(QStringLiteral("Empresa 8919: no se ha podido escribir el archivo ("))) << motiu.toStdString();

    // The last payee, after more records than one piece, refused: nothing of the return is left.
    Connexio().ExecSQL(QStringLiteral("UPDATE TX190A SET R_CLAVE='M' WHERE R_EMPRESA=%1 AND R_NIF_DEC='%2'")
                           .arg(empresa)
                           .arg(nif(perceptors)));
    // Cleared so that the text checked below comes from this call and not from the closed buffer.
    motiu.clear();
    EXPECT_FALSE(escriptor->GravaTelematic("AN", false, 0, false, empresa, ple, &motiu));
    EXPECT_TRUE(motiu.contains(QStringLiteral("el campo R_CLAVE del registro de tipo 2 n.º 300"))) << motiu.toStdString();
    // The buffer already holds the first complete return. The refused second one must leave it
    // with the same content and with the position back at the end, so the extra "+" lands directly
    // after the last good byte. A position left further on or back would put it elsewhere.
    EXPECT_EQ(ple.data(), abans + fitxer);
    EXPECT_EQ(ple.pos(), ple.size());
    ple.write("+");
    EXPECT_EQ(ple.data(), abans + fitxer + "+");
    QTemporaryFile refusat;
    ASSERT_TRUE(refusat.open());
    EXPECT_FALSE(escriptor->GravaTelematic("AN", false, 0, false, empresa, refusat, &motiu));
    // An empty file on disk must also be empty after the refusal, even though 299 good payees come
    // before the bad one.
    EXPECT_EQ(refusat.size(), 0);
}

// Runs each TEST_P case above once per engine listed. Two of them look at GetParam to leave out
// texts the engine cannot store, so an engine added here needs those conditions looked at too.
INSTANTIATE_TEST_SUITE_P(Engines, Writer190Test, ::testing::Values(te_FireBird, te_MySql), NomEngine);

// Checks the field lists and the record builder directly, with neither the fixture nor its
// database tables.
TEST(PayrollLayout190Test, FieldListsAndTheWriterOnItsOwnTables)
{
    const auto capsa = tPYCalcul190::DonaMatriuCapcaleres();
    const auto regis = tPYCalcul190::DonaMatriuLinies();
    // Each call must hand out a new list, so that a caller changing its own copy does not alter
    // the one another caller holds.
    EXPECT_NE(capsa, tPYCalcul190::DonaMatriuCapcaleres());
    ASSERT_EQ(capsa->Count(), 21);
    EXPECT_EQ(capsa->Items(0)->NomCamp, "L_NIFEMP");
    EXPECT_EQ(capsa->Items(20)->NomCamp, "L_NUMPERT");
    EXPECT_EQ(regis->Items(0)->NomCamp, "L_NUMEMP");
    EXPECT_EQ(regis->Items(regis->Count() - 1)->NomCamp, "L_ANUHIJO");
    // The length agrees with columns 36 to 75 of the payee record, the 40 positions of the name.
    EXPECT_EQ(regis->Items(regis->IndexOf("L_DESCTRA"))->Longitud, 40);

    // The tables and rows at hand holding the same values write the same records.
    {
        // Many fields of the lists are not given here, and the second payee omits L_NIFREP where
        // the first has an empty text. Both ways of passing the data must treat a missing value
        // alike.
        const QList<std::pair<const char*, QVariant>> capcalera = {
            {"L_NIFEMP", "B12345674"}, {"L_NUMEMP", qint64(7)}, {"L_NUMPERC", qint64(2)},
            {"L_SUMAPERC", Imp("-1234.5")}, {"L_RET_PERC", Imp("0.005")}};
        const QList<QList<std::pair<const char*, QVariant>>> perceptors = {
            {{"L_NUMEMP", qint64(7)}, {"L_NIFEMP", "B12345674"}, {"L_NIFTRA", "87654321X"}, {"L_NIFREP", ""},
             {"L_DESCTRA", QString::fromUtf8("Núñez Çaño, Àngel")}, {"L_CODPOS", "51"}, {"L_ESPERCEP", ""},
             {"L_CLVPERC", "A"}, {"L_SUBCLAVE", "01"}, {"L_ANODEVEN", qint64(2018)}, {"L_IMP_DIN", Imp("-20.5")},
             {"L_RET_DIN", Imp("3")}, {"L_IMP_ESP", Imp("10")}, {"L_RET_ESPI", Imp("1.5")}, {"L_F_NACI", qint64(1980)},
             {"L_SITUFAM", "2"}, {"L_MINUSV", "0"}, {"L_RELACION", qint64(1)}, {"L_MOV_GEO", "1"}, {"L_PRESVIV", "0"},
             {"L_HM3", qint64(1)}, {"L_TOTHIJOS", qint64(3)}, {"L_RETSS", Imp("44.44")}, {"L_PREST_IL", Imp("7")},
             {"L_RPICE_IL", Imp("1")}},
            {{"L_NUMEMP", qint64(7)}, {"L_NIFEMP", "B12345674"}, {"L_NIFTRA", "B87654323"}, {"L_DESCTRA", "Serveis, S.L."},
             {"L_CODPOS", "08"}, {"L_ESPERCEP", "S"}, {"L_CLVPERC", "E"}, {"L_SUBCLAVE", "01"},
             {"L_ANODEVEN", qint64(2018)}, {"L_IMP_DIN", Imp("100")}, {"L_RET_DIN", Imp("15")}, {"L_RETSS", Imp("9")}}};
        std::unique_ptr<tM72ConnexioTemporal> taules;
        // Within this block capsa and regis are the tables, not the field lists declared above
        // under the same names. Both are created through taules, which is what the builder
        // receives, so it has to live as long as the two references.
        tM72TaulaMemoria& capsa = CreaTaulaTemporal(taules, tPYCalcul190::DonaDefinicioCapcaleres(), false);
        tM72TaulaMemoria& regis = CreaTaulaTemporal(taules, tPYCalcul190::DonaDefinicioLinies(), false);
        const auto fila = [](const std::shared_ptr<tTXFilaTelematic::Noms>& parNoms,
                             const QList<std::pair<const char*, QVariant>>& parValors) {
            // Starts with one null value per field name and fills in the given ones by position;
            // names not mentioned stay null. The position is used unchecked, so each name must be
            // in parNoms. Byte arrays become strings, as they do in omple, so that tables and rows
            // carry the same types.
            QVariantList valors(parNoms->size());
            for (const auto& [camp, valor] : parValors)
                valors[parNoms->Posicio(QLatin1String(camp))] = valor.typeId() == QMetaType::QByteArray ? QVariant(valor.toString()) : valor;
            return tTXFilaTelematic(parNoms, valors);
        };
        const auto omple = [](tM72TaulaMemoria& parTaula, const QList<std::pair<const char*, QVariant>>& parValors) {
            parTaula.Append();
            for (const auto& [camp, valor] : parValors)
                parTaula.SetFieldValue(QLatin1String(camp), valor.typeId() == QMetaType::QByteArray ? QVariant(valor.toString()) : valor);
            parTaula.Post();
        };
        omple(capsa, capcalera);
        QList<tTXFilaTelematic> linies;
        for (const auto& p : perceptors) {
            omple(regis, p);
            linies << fila(tPYCalcul190::NomsLinies(), p);
        }
        tPYTipusCampsFitxerEmpresa empresa;
        empresa.E_NIF = QStringLiteral("B12345674");
        empresa.E_NOMBRE = QStringLiteral("Talleres, S.L.");
        const QByteArray deLesTaules = tPYCalcul190::ConstrueixTelematic(*taules, empresa);
        EXPECT_EQ(deLesTaules.size(), 3 * 502);
        // The macro must expand to a string literal, since it is joined to the file name while
        // compiling.
        QFile golden(QStringLiteral(TAXORA_GOLDEN_DIR "/190_capsa_regis.txt"));
        ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
        EXPECT_EQ(deLesTaules, golden.readAll());
        // The same header and payees passed as rows must give identical bytes, so the two forms of
        // the call cannot drift apart unnoticed.
        EXPECT_EQ(deLesTaules, tPYCalcul190::ConstrueixTelematic({fila(tPYCalcul190::NomsCapcaleres(), capcalera)}, linies, empresa));
    }

    // Without a CAPSA table nothing is written and the answer is false.
    std::unique_ptr<tM72ConnexioTemporal> connexio;
    // Just the payee table is created on this connection. The buffer is opened beforehand, so the
    // failure has to come from the missing header table and not from the device.
    CreaTaulaTemporal(connexio, tPYCalcul190::DonaDefinicioLinies(), false);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QString motiu;
    EXPECT_FALSE(tPYCalcul190::GravaTelematic(*connexio, {}, buffer, &motiu));
    EXPECT_TRUE(buffer.data().isEmpty());
    EXPECT_TRUE(motiu.contains("CAPSA")) << motiu.toStdString();
}

}  // namespace
