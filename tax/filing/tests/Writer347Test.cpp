/*
 * Stores small model 347 declarations in the database, has the writer turn them into a file and
 * compares the bytes with hand-written files or with positions typed in the tests. A company and a
 * header go in first, then rows for parties in TX347A and for properties in TX347B, and Escriu
 * reads them back by period, company and declaration number. A file is a row of 502-byte records,
 * 500 positions and CR LF, with the declarant first, then the parties, then the properties. The
 * tests keep to different company numbers, so the rows of one do not turn up in the file of
 * another.
 */
#include "FilingFixture.h"
#include "WriterTestFields.h"

namespace {

using Writer347Test = FilingBDTest;

// E_NIF_REP is filled in on purpose: the blanks expected at 391-399 then prove that the writer
// leaves it out, not merely that there was nothing to write.
QList<std::pair<QString, QVariant>> EmpresaComercial()
{
    // A legal person: its representative's NIF is not filed.
    return {{"E_NIF", "B12345674"}, {"E_NOMBRE", "Comercial Prats SL"}, {"E_REPNOMBR", "Soler, Anna"},
            {"E_TELEFONO", "93-123 45 67"}, {"E_NIF_REP", "12345678Z"}};
}

// Company, period and declaration number tie a row to its header, so they must match the values
// given to Declaracio. The number is 0 here; a test that needs declaration 1 sets R_NUM_DEC again
// on the result.
tM72Opcions Fila(int parEmpresa, const QList<std::pair<QString, QVariant>>& parCamps)
{
    tM72Opcions o;
    o.fPosaValorOpcio(QStringLiteral("R_EMPRESA"), parEmpresa);
    o.fPosaValorOpcio(QStringLiteral("R_PERIODO"), QStringLiteral("AN"));
    o.fPosaValorOpcio(QStringLiteral("R_NUM_DEC"), 0);
    // The caller's fields go in after the three keys.
    for (const auto& [c, v] : parCamps)
        o.fPosaValorOpcio(c, v);
    return o;
}

// A party at home with key B, negative amounts and the X marks. The refusal cases start from this
// same list and spoil one field at a time, so it has to stay valid as it stands.
QList<std::pair<QString, QVariant>> ParteEspanyola()
{
    return {{"R_NIF_DEC", "12345678Z"}, {"R_NOMBRE", QString::fromUtf8("García López, Juan")}, {"R_PROVIN", 8},
            {"R_CLAVE", "B"}, {"R_IMPORTE", Imp("-1500.50")}, {"R_IMP2T", Imp("-1500.50")}, {"R_ARR_LOC", "X"},
            {"R_OPE_ISP", "X"}, {"R_IVA_CAJ", "X"}, {"R_IMP_MET", Imp("6000.01")}, {"R_EJERC", 2018},
            {"R_IMP_TRI", Imp("100")}, {"R_IMPTI3T", Imp("100")}, {"R_IMP_CAJ", Imp("250.25")}};
}

// A valid lessee and property, also the starting point of the refusal cases. The type of road is
// in lower case and the postal code has four digits, though the record gives it five positions
// (329-333).
QList<std::pair<QString, QVariant>> Immoble()
{
    return {{"R_NIF_DEC", "87654321X"}, {"R_NOMBRE", "Mas Puig, Pere"}, {"R_IMPORTE", Imp("12000")},
            {"R_SITUACIO", 1}, {"R_REF_CAT", "9872023VH5797S0001WX"}, {"R_V_TIPO", "calle"},
            {"R_V_NOM", "Avenida Diagonal"}, {"R_V_TNUM", "NUM"}, {"R_V_NUMERO", 640}, {"R_V_PISO", "3"},
            {"R_V_PUERTA", "2a"}, {"R_V_COMPL", "Local 2"}, {"R_LOCALID", "Barcelona"},
            {"R_MUNICIP", "Barcelona"}, {"R_COD_MU", "08019"}, {"R_PROVIN", 8}, {"R_CP", "8001"}};
}

TEST_P(Writer347Test, PartiesAbroadAndAtHomeAndAPropertyAgainstTheHandWrittenFile)
{
    Empresa(347, EmpresaComercial());
    // The totals agree with the rows below: three parties, -1500.50 + 5000 + 4000 = 7499.50, and
    // one property of 12000. A change to a row's R_IMPORTE has to be carried over here and to the
    // hand-written file.
    Declaracio("347", 347, "AN", 0, {{"D_001", 3}, {"D_002", Imp("7499.50")}, {"D_003", 1}, {"D_004", Imp("12000")}});
    Insereix("TX347A", Fila(347, ParteEspanyola()));
    // A member state: the prefix typed in front of the number is filed once.
    Insereix("TX347A", Fila(347, {{"R_NIF_DEC", "FR40303265045"}, {"R_NOMBRE", QString::fromUtf8("Société Générale")},
                                  {"R_PROVIN", 99}, {"R_PAIS", "FR"}, {"R_CLAVE", "A"}, {"R_IMPORTE", Imp("5000")},
                                  {"R_IMP1T", Imp("5000")}}));
    // A country outside the Union: the number typed here appears neither as a NIF nor as a VAT
    // number, and the party is known by its name and country.
    Insereix("TX347A", Fila(347, {{"R_NIF_DEC", "US123456"}, {"R_NOMBRE", "Acme Inc."}, {"R_PROVIN", 99},
                                  {"R_PAIS", "US"}, {"R_CLAVE", "A"}, {"R_IMPORTE", Imp("4000")},
                                  {"R_IMP4T", Imp("4000")}}));
    Insereix("TX347B", Fila(347, Immoble()));
    bool ok = false;
    // The arguments after the company choose the declaration: false and 0 for the first one, true
    // and its number for a later one.
    const QByteArray fitxer = Escriu("tTXT347", "AN", 347, false, 0, false, &ok);
    EXPECT_TRUE(ok);
    IgualQueGolden(fitxer, "347_0347_AN_partes_inmueble.txt");

    // One declarant, three parties and one property make 5 * 502 = 2510 bytes. This is an ASSERT
    // because the checks below read inside the fifth record.
    ASSERT_EQ(fitxer.size(), 5 * 502);
    // Camp counts records from 0 but positions from 1, both ends included, as the layout does;
    // 501-502 is therefore the line end after the 500 positions.
    for (int n = 0; n < 5; ++n)
        EXPECT_EQ(Camp(fitxer, n, 501, 502), "\r\n") << n;
    EXPECT_EQ(Camp(fitxer, 0, 391, 399), QByteArray(9, ' '));
    // Key A first: the member state, then the party outside the Union (blank NIF and VAT number).
    EXPECT_EQ(Camp(fitxer, 1, 264, 280), "FR40303265045    ");
    EXPECT_EQ(Camp(fitxer, 2, 18, 26), QByteArray(9, ' '));
    // Three fields side by side: province 99 at 77-78, country "US" padded to three at 79-81, key
    // A at 82.
    EXPECT_EQ(Camp(fitxer, 2, 77, 82), "99US A");
    // The comma and the accents are gone: 17 characters of name and two of the blanks that fill
    // the field up to 75.
    EXPECT_EQ(Camp(fitxer, 3, 36, 54), "GARCIA LOPEZ JUAN  ");
    // CALLE fills the five positions of the type of road (141-145), so the name starts at 146 with
    // no blank between them.
    EXPECT_EQ(Camp(fitxer, 4, 141, 161), "CALLEAVENIDA DIAGONAL");
    EXPECT_EQ(Camp(fitxer, 4, 222, 229), "LOCAL 2 ");
}

// Design of model 347, exercise 2018: a declarant under 14 (a K number) with his legal
// representative, substitutive; a party who is a minor with both NIFs and a lessor filed by
// his representative's alone.
TEST_P(Writer347Test, SubstitutiveDeclarationOfAMinorAgainstTheHandWrittenFile)
{
    // The K number makes the representative's NIF compulsory; the same declarant without one is
    // refused further down, as company 3479.
    Empresa(3478, {{"E_NIF", "K1234567L"}, {"E_NOMBRE", "Soler Vidal, Pau"}, {"E_NIF_REP", "11111111H"},
                   {"E_TELEFONO", "972112233"}});
    Declaracio("347", 3478, "AN", 1,
               {{"D_COM_SUS", "S"}, {"D_REF_COMP", "3470000000012"}, {"D_001", 1}, {"D_002", Imp("3600")},
                {"D_003", 1}, {"D_004", Imp("9000")}});
    // Fila gives declaration 0, and the header above is number 1. Rows left at 0 would not belong
    // to the declaration that is written.
    const auto fila = [](const QList<std::pair<QString, QVariant>>& parCamps) {
        tM72Opcions o = Fila(3478, parCamps);
        o.fPosaValorOpcio(QStringLiteral("R_NUM_DEC"), 1);
        return o;
    };
    Insereix("TX347A", fila({{"R_NIF_DEC", "22222222J"}, {"R_NIF_REP", "87654321X"}, {"R_NOMBRE", "Roca Mas, Anna"},
                             {"R_PROVIN", 17}, {"R_CLAVE", "A"}, {"R_IMPORTE", Imp("3600")}, {"R_IMP1T", Imp("3600")}}));
    // No R_NIF_DEC here: a representative's NIF is enough for a lessor without his own. With
    // neither of the two the property is refused, as in case 3485.
    Insereix("TX347B", fila({{"R_NIF_REP", "11111111H"}, {"R_NOMBRE", "Puig Rius, Jan"}, {"R_IMPORTE", Imp("9000")},
                             {"R_SITUACIO", 1}, {"R_REF_CAT", "9872023VH5797S0001WX"}, {"R_V_TIPO", "Avda"},
                             {"R_V_NOM", "Jaume I"}, {"R_V_TNUM", "NUM"}, {"R_V_NUMERO", 12}, {"R_V_PISO", "2"},
                             {"R_V_PUERTA", "1"}, {"R_LOCALID", "Girona"}, {"R_MUNICIP", "Girona"},
                             {"R_COD_MU", "17079"}, {"R_PROVIN", 17}, {"R_CP", "17002"}}));
    bool ok = false;
    // True and 1 ask for the substitutive declaration, the number under which both header and rows
    // were stored.
    const QByteArray fitxer = Escriu("tTXT347", "AN", 3478, true, 1, false, &ok);
    EXPECT_TRUE(ok);
    IgualQueGolden(fitxer, "347_3478_AN_menor_sustitutiva.txt");
}

// Works in three steps on one company: a header alone, the same header with a property added, and
// a period that has no header. The second step relies on the header stored for the first.
TEST_P(Writer347Test, EmptyDeclarationNaturalPersonAndARepresentedLessor)
{
    // An adult: his representative is no minor's, and is not filed.
    Empresa(3471, {{"E_NIF", "12345678Z"}, {"E_NOMBRE", "Roca Vidal, Marta"}, {"E_NIF_REP", "87654321x"}});
    // A header with no fields is still a declaration: it gives one record with its counts and
    // amounts at zero.
    Declaracio("347", 3471, "AN", 0, {});
    bool ok = false;
    QByteArray fitxer = Escriu("tTXT347", "AN", 3471, false, 0, false, &ok);
    EXPECT_TRUE(ok);
    ASSERT_EQ(fitxer.size(), 502);
    EXPECT_EQ(Camp(fitxer, 0, 18, 57), QByteArray("ROCA VIDAL MARTA").leftJustified(40, ' '));
    EXPECT_EQ(Camp(fitxer, 0, 391, 399), QByteArray(9, ' '));
    // Four fields in 41 positions: sign and 15 digits for the parties' amount (145-160), 9 digits
    // for the count of properties (161-169), then sign and 15 digits for their amount (170-185).
    // The sign of a zero is a blank.
    EXPECT_EQ(Camp(fitxer, 0, 145, 185), " " + QByteArray(15, '0') + QByteArray(9, '0') + " " + QByteArray(15, '0'));

    auto immoble = Immoble();
    // The lessee keeps his own NIF as well, so both must come out, at 18-26 and at 27-35.
    immoble << std::pair<QString, QVariant>{"R_NIF_REP", "11111111H"};
    // Any type but "CALLE" goes in front of the name; digits and punctuation are dropped.
    for (auto& [camp, valor] : immoble)
        if (camp == QLatin1String("R_V_TIPO"))
            valor = "Avda";
        else if (camp == QLatin1String("R_V_NOM"))
            valor = "Diagonal, 640";
    // The row has declaration number 0 and so joins the header stored above; the next call writes
    // the declaration again with one record more.
    Insereix("TX347B", Fila(3471, immoble));
    fitxer = Escriu("tTXT347", "AN", 3471);
    ASSERT_EQ(fitxer.size(), 2 * 502);
    EXPECT_EQ(Camp(fitxer, 1, 18, 35), "87654321X11111111H");
    // "AVDA DIAGONAL" takes 13 positions and 42 blanks fill up 141-195, type and name together.
    // The N at 196 is the first letter of NUM, which shows that the longer text did not push the
    // next field along.
    EXPECT_EQ(Camp(fitxer, 1, 141, 196), "AVDA DIAGONAL" + QByteArray(42, ' ') + "N");
    // Nothing for another period.
    EXPECT_TRUE(Escriu("tTXT347", "1T", 3471, false, 0, false, &ok).isEmpty());
    // No declaration to write counts as a failure: the result is empty and ok is false, unlike an
    // empty declaration, which gives its record.
    EXPECT_FALSE(ok);
}

// Each case spoils one value and expects no file at all, with a reason that names the company and
// the field. The last two companies stand apart: one refused for its own data, and one whose bad
// number does not stop the return.
TEST_P(Writer347Test, ValuesTheAgencyWouldRefuseStopTheReturnNamingCompanyAndField)
{
    // Gives back a copy of the fields with one of them changed. The list comes in by value, so the
    // edits below do not reach the caller's list.
    const auto canvia = [](QList<std::pair<QString, QVariant>> parCamps, const char* parCamp, const QVariant& parValor) {
        bool trobat = false;
        for (auto& [camp, valor] : parCamps)
            if (camp == QLatin1String(parCamp)) {
                // valor refers to the element inside the copy, so this assignment changes the list
                // itself.
                valor = parValor;
                trobat = true;
            }
        // A field the list does not have is added at the end. That is how R_PAIS gets in:
        // ParteEspanyola has no country, so canvia(..., "R_PAIS", "ES") makes the list one longer.
        if (!trobat)
            parCamps << std::pair<QString, QVariant>{QLatin1String(parCamp), parValor};
        return parCamps;
    };
    // An empty parte or immoble means that no row is stored. The NIF cases break the control
    // letter: 12345678 mod 23 is 14, which stands for Z, so 12345678A fails. Negative cash and
    // negative rent are refused because their 15 positions have no room for a sign. The reference
    // of case 3476 has 14 digits for 13 positions.
    const struct {
        // A number for each case alone: a second header or row under the same company could bring
        // in a fault of another case.
        int empresa;
        // The field that the reason must mention.
        const char* camp;
        QList<std::pair<QString, QVariant>> parte, immoble, capcalera;
    } casos[] = {
        {3472, "R_NIF_DEC", canvia(ParteEspanyola(), "R_NIF_DEC", "12345678A"), {}, {}},
        {3473, "R_IMP_MET", canvia(ParteEspanyola(), "R_IMP_MET", Imp("-6000.01")), {}, {}},
        {3474, "R_IMPORTE", {}, canvia(Immoble(), "R_IMPORTE", Imp("-12000")), {}},
        {3475, "R_NIF_DEC", {}, canvia(Immoble(), "R_NIF_DEC", "87654321A"), {}},
        {3476, "D_REF_COMP", {}, {}, {{"D_NUM_DEC", 1}, {"D_COM_SUS", "C"}, {"D_REF_COMP", "34700000000012"}}},
        // Required fields, and a country the record cannot carry.
        {3480, "R_NIF_DEC", canvia(ParteEspanyola(), "R_NIF_DEC", ""), {}, {}},
        {3481, "R_NOMBRE", canvia(ParteEspanyola(), "R_NOMBRE", " "), {}, {}},
        {3482, "R_CLAVE", canvia(ParteEspanyola(), "R_CLAVE", ""), {}, {}},
        {3483, "R_PAIS", canvia(ParteEspanyola(), "R_PAIS", "ES"), {}, {}},
        {3484, "R_PAIS", canvia(canvia(ParteEspanyola(), "R_PROVIN", 99), "R_PAIS", "FRA"), {}, {}},
        {3485, "R_NIF_DEC", {}, canvia(Immoble(), "R_NIF_DEC", ""), {}},
        {3486, "R_NOMBRE", {}, canvia(Immoble(), "R_NOMBRE", ""), {}},
        {3487, "R_SITUACIO", {}, canvia(Immoble(), "R_SITUACIO", 5), {}},
    };
    for (const auto& c : casos) {
        Empresa(c.empresa, EmpresaComercial());
        QList<std::pair<QString, QVariant>> capcalera;
        // D_NUM_DEC is taken out of the header fields and given to Declaracio as its number; the
        // rest go on unchanged. A case without it uses declaration 0, which is also the number
        // Fila puts in the rows.
        int numero = 0;
        for (const auto& camp : c.capcalera)
            if (camp.first == QLatin1String("D_NUM_DEC"))
                numero = camp.second.toInt();
            else
                capcalera << camp;
        Declaracio("347", c.empresa, "AN", numero, capcalera);
        if (!c.parte.isEmpty())
            Insereix("TX347A", Fila(c.empresa, c.parte));
        if (!c.immoble.isEmpty())
            Insereix("TX347B", Fila(c.empresa, c.immoble));
        // Starts as true, so that the check for false proves that Escriu set it.
        bool ok = true;
        QString motiu;
        // The result must be empty even though the header was good: a refused row leaves no part
        // of a file behind.
        EXPECT_TRUE(Escriu("tTXT347", "AN", c.empresa, numero > 0, numero, false, &ok, &motiu).isEmpty()) << c.empresa;
        EXPECT_FALSE(ok) << c.empresa;
        // The plain number is enough because these companies have four digits. A shorter one is
        // padded with zeros in the message, as "0033" is in the tests of model 390.
        EXPECT_TRUE(motiu.startsWith(QStringLiteral("Empresa %1:").arg(c.empresa))) << motiu.toStdString();
        EXPECT_TRUE(motiu.contains(QLatin1String(c.camp))) << motiu.toStdString();
    }
    // A declarant under 14 files his legal representative's NIF: without one he is refused.
    Empresa(3479, {{"E_NIF", "K1234567L"}, {"E_NOMBRE", "Soler Vidal, Pau"}});
    // No rows are needed: the fault lies in the declarant's own record, type 1, and the reason
    // says so.
    Declaracio("347", 3479, "AN", 0, {});
    QString motiu;
    EXPECT_TRUE(Escriu("tTXT347", "AN", 3479, false, 0, false, nullptr, &motiu).isEmpty());
    EXPECT_TRUE(motiu.contains(QLatin1String("el campo E_NIF_REP del registro de tipo 1"))) << motiu.toStdString();
    // A member state's number that fails its check is left out, not refused: the party is
    // still filed by its name and country.
    Empresa(3477, EmpresaComercial());
    Declaracio("347", 3477, "AN", 0, {});
    // The two digits after FR check the other nine: 303265045 mod 97 is 74, and (12 + 3 * 74) mod
    // 97 is 40. With 41 in their place the number fails. Model 349 refuses this same number.
    Insereix("TX347A", Fila(3477, {{"R_NIF_DEC", "FR41303265045"}, {"R_NOMBRE", "Autre"}, {"R_PROVIN", 99},
                                   {"R_PAIS", "FR"}, {"R_CLAVE", "A"}, {"R_IMPORTE", Imp("5000")}}));
    const QByteArray fitxer = Escriu("tTXT347", "AN", 3477);
    ASSERT_EQ(fitxer.size(), 2 * 502);
    // All 17 positions are blank, the country prefix included; a half-filled field would be worse
    // than none.
    EXPECT_EQ(Camp(fitxer, 1, 264, 280), QByteArray(17, ' '));
}

// A substitutive declaration with a party and a property whose names carry accents and an Ñ,
// against records typed field by field from the layout.
TEST_P(Writer347Test, SubstitutiveDeclarationFieldByFieldFromTheLayout)
{
    Empresa(7347, {{"E_NIF", "B25001231"}, {"E_NOMBRE", "COMERCIAL SEGRE SL"}, {"E_REPNOMBR", "MARTA VIDAL"},
                   {"E_TELEFONO", "973123456"}, {"E_NIF_REP", "12345678Z"}});
    // Declaration 0 of the same company and period is there as a decoy: its header has neither the
    // S nor the reference, so picking the wrong number shows in the first record.
    Declaracio("347", 7347, "AN", 0, {{"D_001", 1}});
    Declaracio("347", 7347, "AN", 1,
               {{"D_COM_SUS", "S"}, {"D_REF_COMP", "3470000000011"}, {"D_001", 1}, {"D_002", Imp("15000")},
                {"D_003", 1}, {"D_004", Imp("12000")}});
    // The quarters add up to the year: 4000 + 5000 - 1000 + 7000 = 15000. The zeros are stored as
    // real zeros, and the negative third quarter tests the sign.
    QList<std::pair<QString, QVariant>> part{
        {"R_NIF_DEC", "A08123457"}, {"R_NOMBRE", QString::fromUtf8("Distribuciones Pallarés Muñoz SA")},
        {"R_PROVIN", 25}, {"R_CLAVE", "B"}, {"R_IMPORTE", Imp("15000")}, {"R_IMP1T", Imp("4000")},
        {"R_IMP2T", Imp("5000")}, {"R_IMP3T", Imp("-1000")}, {"R_IMP4T", Imp("7000")}, {"R_IMP_MET", Imp("0")},
        {"R_EJERC", 0}, {"R_IMP_TRI", Imp("0")}, {"R_IMPTI1T", Imp("0")}, {"R_IMPTI2T", Imp("0")},
        {"R_IMPTI3T", Imp("0")}, {"R_IMPTI4T", Imp("0")}, {"R_IMP_CAJ", Imp("0")}, {"R_OPE_SEG", "X"}};
    tM72Opcions fila = Fila(7347, part);
    // Moves the row from declaration 0, set by Fila, to the substitutive one.
    fila.fPosaValorOpcio(QStringLiteral("R_NUM_DEC"), 1);
    Insereix("TX347A", fila);
    // Floor, door and complement are not set, so their positions must come out blank; the number 5
    // must be filled up with zeros to five digits.
    tM72Opcions immoble = Fila(7347, {{"R_NIF_DEC", "B12345674"}, {"R_NOMBRE", QString::fromUtf8("Lloguers Peñalba SL")},
                                      {"R_IMPORTE", Imp("12000")}, {"R_SITUACIO", 1},
                                      {"R_REF_CAT", "9872023VH5797S0001WX"}, {"R_V_TIPO", "CALLE"},
                                      {"R_V_NOM", "Major"}, {"R_V_TNUM", "NUM"}, {"R_V_NUMERO", 5},
                                      {"R_LOCALID", QString::fromUtf8("Tàrrega")},
                                      {"R_MUNICIP", QString::fromUtf8("Tàrrega")}, {"R_COD_MU", "25217"},
                                      {"R_PROVIN", 25}, {"R_CP", "25300"}});
    immoble.fPosaValorOpcio(QStringLiteral("R_NUM_DEC"), 1);
    Insereix("TX347B", immoble);
    bool ok = false;
    const QByteArray fitxer = Escriu("tTXT347", "AN", 7347, true, 1, false, &ok);
    EXPECT_TRUE(ok);
    ASSERT_EQ(fitxer.size(), 3 * 502);

    // A signed amount of zero: a blank for the sign and 15 zeros, 16 positions. Fields without a
    // sign use Zeros alone.
    const QByteArray cero = " " + Zeros("", 15);
    // The ranges follow one another from 1 to 399 with no gap, and Blancs covers the rest from
    // 400. Amounts are in cents without a decimal point, so 15000 is 1500000. An amount that may
    // be negative has one position more, for its sign.
    RegistreAMa()
        .Camp(1, 4, "model", "1347")
        .Camp(5, 8, "exercise", "2018")
        .Camp(9, 17, "declarant NIF", "B25001231")
        .Camp(18, 57, "declarant name", Dreta("COMERCIAL SEGRE SL", 40))
        .Camp(58, 58, "support", "T")
        .Camp(59, 67, "telephone", "973123456")
        .Camp(68, 107, "contact", Dreta("MARTA VIDAL", 40))
        .Camp(108, 120, "declaration identifier", "3470000000000")
        .Camp(121, 121, "complementary", " ")
        .Camp(122, 122, "substitutive", "S")
        .Camp(123, 135, "previous declaration", "3470000000011")
        .Camp(136, 144, "parties", Zeros("1", 9))
        .Camp(145, 160, "amount of the parties", " " + Zeros("1500000", 15))
        .Camp(161, 169, "properties", Zeros("1", 9))
        .Camp(170, 185, "amount of the properties", " " + Zeros("1200000", 15))
        .Camp(186, 390, "blanks", Dreta("", 205))
        // A legal person: no representative's NIF.
        .Camp(391, 399, "representative NIF", Dreta("", 9))
        .Blancs(400)
        .Compara(fitxer, 0);
    // The negative quarter reads N at 200 and then 100000 cents, without a minus. Cash at 101-115
    // has no sign position, unlike the amounts around it. The name loses its accents but keeps the
    // Ñ.
    RegistreAMa()
        .Camp(1, 4, "model", "2347")
        .Camp(5, 8, "exercise", "2018")
        .Camp(9, 17, "declarant NIF", "B25001231")
        .Camp(18, 26, "party NIF", "A08123457")
        .Camp(27, 35, "representative NIF", Dreta("", 9))
        .Camp(36, 75, "party name", Dreta("DISTRIBUCIONES PALLARES MUÑOZ SA", 40))
        .Camp(76, 76, "kind of record", "D")
        .Camp(77, 78, "province", "25")
        .Camp(79, 81, "country", Dreta("", 3))
        .Camp(82, 82, "key", "B")
        .Camp(83, 98, "annual amount", " " + Zeros("1500000", 15))
        .Camp(99, 99, "insurance", "X")
        .Camp(100, 100, "rent", " ")
        .Camp(101, 115, "cash", Zeros("", 15))
        .Camp(116, 131, "transmissions", cero)
        .Camp(132, 135, "cash year", "0000")
        .Camp(136, 151, "first quarter", " " + Zeros("400000", 15))
        .Camp(152, 167, "first quarter transmissions", cero)
        .Camp(168, 183, "second quarter", " " + Zeros("500000", 15))
        .Camp(184, 199, "second quarter transmissions", cero)
        .Camp(200, 215, "third quarter", "N" + Zeros("100000", 15))
        .Camp(216, 231, "third quarter transmissions", cero)
        .Camp(232, 247, "fourth quarter", " " + Zeros("700000", 15))
        .Camp(248, 263, "fourth quarter transmissions", cero)
        .Camp(264, 280, "foreign VAT number", Dreta("", 17))
        .Camp(281, 281, "cash basis", " ")
        .Camp(282, 282, "reverse charge", " ")
        .Camp(283, 283, "customs", " ")
        .Camp(284, 299, "cash-basis amount", cero)
        .Blancs(300)
        .Compara(fitxer, 1);
    RegistreAMa()
        .Camp(1, 4, "model", "2347")
        .Camp(5, 8, "exercise", "2018")
        .Camp(9, 17, "declarant NIF", "B25001231")
        .Camp(18, 26, "lessee NIF", "B12345674")
        .Camp(27, 35, "representative NIF", Dreta("", 9))
        .Camp(36, 75, "lessee name", Dreta("LLOGUERS PEÑALBA SL", 40))
        .Camp(76, 76, "kind of record", "I")
        .Camp(77, 99, "blanks", Dreta("", 23))
        .Camp(100, 114, "rent", Zeros("1200000", 15))
        .Camp(115, 115, "situation", "1")
        .Camp(116, 140, "cadastral reference", Dreta("9872023VH5797S0001WX", 25))
        .Camp(141, 145, "type of road", "CALLE")
        .Camp(146, 195, "road", Dreta("MAJOR", 50))
        .Camp(196, 198, "kind of numbering", "NUM")
        .Camp(199, 203, "number", "00005")
        .Camp(204, 221, "qualifier, block, portal, staircase, floor and door", Dreta("", 18))
        .Camp(222, 261, "complement", Dreta("", 40))
        .Camp(262, 291, "locality", Dreta("TARREGA", 30))
        .Camp(292, 321, "municipality", Dreta("TARREGA", 30))
        .Camp(322, 326, "municipality code", "25217")
        .Camp(327, 328, "province", "25")
        .Camp(329, 333, "postal code", "25300")
        .Blancs(334)
        .Compara(fitxer, 2);
}

// Every test above runs once on each engine, so both databases have to give the same bytes.
INSTANTIATE_TEST_SUITE_P(Engines, Writer347Test, ::testing::Values(te_FireBird, te_MySql), NomEngine);

}  // namespace
