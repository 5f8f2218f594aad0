// The 2017 edition's filing writers of models 111 to 202, 180 to 193 and 340 to 349 on a
// company database of the 2017 schema (no kind of later declaration), on both engines: the
// later-return marks and the earlier declaration's identifier against files written by hand
// from the 2017 designs, the declaration read, and the refusals.

#include "Empresa2017Fixture.h"
#include "Escriptors2017Install.h"
#include "FilingFixture.h"
#include "FilingKinds.h"
#include "InformativeWriters2017.h"
#include "Money.h"
#include "SelfAssessmentWriters2017.h"
#include "VatBookWriters2017.h"

#include <QBuffer>
#include <QFile>

namespace {

// The byte-by-byte comparison of the current edition's writers' tests.
struct Golden : FilingBDTest {
    using FilingBDTest::IgualQueGolden;
};

using Camps = QList<std::pair<QString, QVariant>>;

// Rows are inserted straight into the tables, so a test decides exactly which declarations exist.
// Writers are reached in two ways: Escriu builds a 2017 class directly, while other tests ask for
// it by its registered name and must install the edition first.
class Writers2017Test : public Empresa2017Test {
protected:
    // Each field name serves as column and as parameter name: {"D_CNAE", "62"} on TX202 becomes
    // INSERT INTO TX202 (D_CNAE) VALUES (:D_CNAE). Only the values are bound, so table and field
    // names must be plain literals, and a field may appear once in the list.
    void Insereix(const QString& parTaula, const Camps& parCamps)
    {
        QStringList camps, valors;
        tM72Opcions params;
        for (const auto& [camp, valor] : parCamps) {
            camps << camp;
            valors << u':' + camp;
            params.fPosaValorOpcio(camp, valor);
        }
        Connexio().ExecSQL(QStringLiteral("INSERT INTO ") + parTaula + QStringLiteral(" (") + camps.join(u',')
                               + QStringLiteral(") VALUES (") + valors.join(u',') + u')',
                           params);
    }
    // A company of its own: its rows of every model go first.
    void Empresa(int parNumero, const Camps& parCamps)
    {
        // The declaration tables name the company in D_EMPRESA and the detail tables in R_EMPRESA,
        // which is why the deletion takes two loops. A new model used by these tests needs its
        // tables in these lists, or rows of an earlier run would collide with the new ones.
        for (const char* taula : {"TX111", "TX115", "TX123", "TX130", "TX131", "TX202", "TX180", "TX184", "TX190",
                                  "TX193", "TX340", "TX347", "TX349"})
            Connexio().ExecSQL(QStringLiteral("DELETE FROM %1 WHERE D_EMPRESA=:E").arg(QLatin1String(taula)),
                               DbParams({{"E", parNumero}}));
        for (const char* taula : {"TX180A", "TX184A", "TX184B", "TX190A", "TX193A", "TX340A", "TX340B", "TX340C",
                                  "TX340D", "TX347A", "TX347B", "TX349A", "TX349B"})
            Connexio().ExecSQL(QStringLiteral("DELETE FROM %1 WHERE R_EMPRESA=:E").arg(QLatin1String(taula)),
                               DbParams({{"E", parNumero}}));
        Connexio().ExecSQL(QStringLiteral("DELETE FROM TXEMP WHERE E_NUMERO=:E"), DbParams({{"E", parNumero}}));
        Camps camps = parCamps;
        // The number is added here, so parCamps must not carry E_NUMERO itself.
        camps.prepend({QStringLiteral("E_NUMERO"), parNumero});
        Insereix(QStringLiteral("TXEMP"), camps);
    }
    // Adds the three key fields in front of the given ones, so parCamps must leave them out. A
    // declaration 1 can be inserted without a declaration 0, as the model 111 test does.
    void Declaracio(const QString& parModel, int parEmpresa, const QString& parPeriode, int parNumDec, const Camps& parCamps)
    {
        Camps camps = parCamps;
        camps.prepend({QStringLiteral("D_NUM_DEC"), parNumDec});
        camps.prepend({QStringLiteral("D_PERIODO"), parPeriode});
        camps.prepend({QStringLiteral("D_EMPRESA"), parEmpresa});
        Insereix(QStringLiteral("TX") + parModel, camps);
    }

    // The 2017 writer's answer to the call without a declaration number.
    template <class tEscriptor>
    QByteArray Escriu(const QString& parPeriode, int parEmpresa, bool parComplementaria, bool* parOk = nullptr,
                      QString* parMotiu = nullptr)
    {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        // There is no declaration number in this call: parComplementaria false reads declaration 0
        // and true reads declaration 1.
        const bool ok = tEscriptor().GravaTelematic(parPeriode, parComplementaria, false, parEmpresa, buffer, parMotiu);
        if (parOk)
            *parOk = ok;
        // The bytes are returned even when the writer fails, which lets a test check that a
        // refusal left nothing half written.
        return buffer.data();
    }
};

const Camps cEmpresaPrats = {{"E_NIF", "B12345674"},
                             {"E_NOMBRE", "Inmuebles Prats SL"},
                             {"E_REPNOMBR", "Soler, Anna"},
                             {"E_TELEFONO", "93-123 45 67"}};

// Characters parDe to parA (from 1) of a page or record starting at parInici.
QByteArray Posicions(const QByteArray& parText, qsizetype parInici, int parDe, int parA)
{
    // Designs count from 1 and include both ends, while mid counts from 0. With parInici 328,
    // parDe 192 and parA 205 the slice starts at byte 519 and has 14 characters.
    return parText.mid(parInici + parDe - 1, parA - parDe + 1);
}

// The page of each self-assessment model that carries the later-return mark, where it starts
// in the line (after the 328-byte opening block) and the mark's position in it.
struct MarcaAutoliquidacio {
    const char* model;
    const char* periode;
    // Counted from 0, as an offset in the whole file.
    qsizetype pagina;
    // Counted from 1 within the page, as Posicions expects.
    int posicio;
};
// Model 202 carries its mark on the page after the first one: 328 + 700 characters of page 1 give
// 1028.
const MarcaAutoliquidacio cMarques[] = {{"111", "1T", 328, 538}, {"115", "1T", 328, 192}, {"123", "1T", 328, 243},
                                        {"130", "1T", 328, 432}, {"131", "1T", 328, 613}, {"202", "1P", 1028, 527}};

// Unlike Escriu, this goes through the class registry and the call that takes a declaration
// number, the way the rest of the program reaches a writer.
QByteArray EscriuAutoliquidacio(const QString& parModel, const QString& parPeriode, int parEmpresa, bool parComplementaria,
                                int parNumDec, bool* parOk)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // An unregistered name gives a null writer; the test below then sees false and an empty text
    // instead of a crash.
    const auto escriptor = DonaClasseTelematic(QStringLiteral("tTXT") + parModel);
    *parOk = escriptor && escriptor->GravaTelematic(parPeriode, parComplementaria, parNumDec, false, parEmpresa, buffer);
    return buffer.data();
}

TEST_P(Writers2017Test, OnlyDeclarationOneIsMarkedAndCarriesItsEarlierReceipt)
{
    // The names asked for below would otherwise give whatever writers were registered before, so
    // this comes ahead of the loop.
    ed2017::InstallaEscriptors2017();
    Empresa(6101, {{"E_NIF", "B12345674"}, {"E_NOMBRE", "Construcciones Prats SL"}});
    for (const MarcaAutoliquidacio& m : cMarques) {
        const QString model = QLatin1String(m.model);
        // Declaration 0 has an identifier too, to show that the identifier is written whatever the
        // mark says.
        Declaracio(model, 6101, m.periode, 0, {{"D_REF_COMP", "0000000000999"}});
        // The model's three digits and ten more fill the thirteen positions exactly, as in
        // "1110000000001".
        Declaracio(model, 6101, m.periode, 1, {{"D_REF_COMP", model + QStringLiteral("0000000001")}});
        bool ok = false;
        const QByteArray primera = EscriuAutoliquidacio(model, m.periode, 6101, false, 0, &ok);
        ASSERT_TRUE(ok) << m.model;
        // Fourteen characters are compared, the mark and the identifier, so a shift of either one
        // is noticed.
        EXPECT_EQ(Posicions(primera, m.pagina, m.posicio, m.posicio + 13), " 0000000000999") << m.model;
        const QByteArray complementaria = EscriuAutoliquidacio(model, m.periode, 6101, true, 1, &ok);
        ASSERT_TRUE(ok) << m.model;
        EXPECT_EQ(Posicions(complementaria, m.pagina, m.posicio, m.posicio + 13), "X" + model.toLatin1() + "0000000001")
            << m.model;
        // Mark and identifier have a fixed width, so filling them in must not lengthen the file.
        EXPECT_EQ(complementaria.size(), primera.size()) << m.model;
        // A row of any other number is no later return of this edition.
        Connexio().ExecSQL(QStringLiteral("UPDATE TX%1 SET D_NUM_DEC=2, D_REF_COMP=NULL WHERE D_EMPRESA=6101 AND D_NUM_DEC=1")
                               .arg(model));
        // The same row is now number 2 without an identifier, and the call still asks for a later
        // return; the blanks show that the mark follows the stored number and not the
        // parComplementaria argument.
        const QByteArray segona = EscriuAutoliquidacio(model, m.periode, 6101, true, 2, &ok);
        ASSERT_TRUE(ok) << m.model;
        EXPECT_EQ(Posicions(segona, m.pagina, m.posicio, m.posicio + 13), QByteArray(14, ' ')) << m.model;
        // The period's later return missing: nothing written, false.
        EXPECT_TRUE(EscriuAutoliquidacio(model, m.periode, 6101, true, 1, &ok).isEmpty()) << m.model;
        // The update above left the period without a declaration 1, so this request has no row to
        // read.
        EXPECT_FALSE(ok) << m.model;
    }
}

TEST_P(Writers2017Test, Model111LaterReturnAgainstTheHandWrittenFile)
{
    // The "ñ" takes two bytes in UTF-8; a writer that did not convert it to one character per
    // position would move all that follows in the fixed-width file.
    Empresa(6102, {{"E_NIF", "B12345678"}, {"E_NOMBRE", QString::fromUtf8("Construcciones Peña, S.L.")}});
    // The values mix whole numbers, cents, a negative amount in D_029 and a lower-case IBAN, so
    // that one stored file covers several ways of formatting a field.
    Declaracio("111", 6102, "1T", 1,
               {{"D_001", 3}, {"D_002", Imp("1234.56")}, {"D_003", Imp("185.18")}, {"D_007", 1}, {"D_008", Imp("500")},
                {"D_009", Imp("75")}, {"D_025", 2}, {"D_026", Imp("300")}, {"D_027", Imp("45")}, {"D_028", Imp("999.18")},
                {"D_029", Imp("-10")}, {"D_030", Imp("1234.56")}, {"D_PAG", "C"},
                {"D_IBAN", "es9121000418450200051332"}, {"D_REF_COMP", "1110000000007"}});
    bool ok = false;
    // The stored file is compared byte by byte, and ok is checked apart because a writer could
    // give the right text and still answer false.
    Golden::IgualQueGolden(Escriu<ed2017::tTXT111>("1T", 6102, true, &ok), "111_6102_1T_2017_complementaria.txt");
    EXPECT_TRUE(ok);
}

TEST_P(Writers2017Test, Model202Page1EndsInBlanksWhateverItsModality)
{
    Empresa(6103, {{"E_NIF", "B87654321"}, {"E_NOMBRE", QString::fromUtf8("Talleres Ñandú S.L.")}});
    // The amounts agree with one another: 100000 at 25 gives 25000, 100000 at 17 gives 17000, and
    // 17000 less 12678.91 leaves the 4321.09 of D_034.
    Declaracio("202", 6103, "2P", 0,
               {{"D_FINI_PIM", QDate(2017, 6, 15)}, {"D_CNAE", "62"}, {"D_ENT_L02", "s"}, {"D_ENT_L09", "N"},
                {"D_ENT_L101", " "}, {"D_OP12M", "S"}, {"D_FPRO", 3}, {"D_TIPGRA", "AB"}, {"D_CIFRAN", 1},
                {"D_APL_C33", "n"}, {"D_004", Imp("100000")}, {"D_013", Imp("100000")},
                {"D_016", Imp("100000")}, {"D_017", Imp("25")}, {"D_047", Imp("25000")}, {"D_020", Imp("25000")},
                {"D_021", Imp("17")}, {"D_022", Imp("17000")}, {"D_050", Imp("17000")}, {"D_027", Imp("12678.91")},
                {"D_034", Imp("4321.09")}, {"D_PAG", "C"}, {"D_IBAN", "ES9121000418450200051332"}});
    // The current design would write "B" at 513 for this second modality.
    const QByteArray linia = Escriu<ed2017::tTXT202>("2P", 6103, false);
    Golden::IgualQueGolden(linia, "202_6103_2P_2017_modalitat2.txt");
    // Positions 513 to 700 are 188 characters: 176 blanks and the 12 of the closing tag, which
    // also fixes the page's length at 700.
    EXPECT_EQ(Posicions(linia, 328, 513, 700), QByteArray(176, ' ') + "</T20201000>");
    // Both boxes zero: "A" in the current design, blanks here too.
    Declaracio("202", 6103, "3P", 0, {{"D_CNAE", "62"}});
    // The slice stops at 688, just before the closing tag, so the blanks alone are compared.
    EXPECT_EQ(Posicions(Escriu<ed2017::tTXT202>("3P", 6103, false), 328, 513, 688), QByteArray(176, ' '));
}

TEST_P(Writers2017Test, DeclarantRecordsAgainstTheHandWrittenFiles)
{
    // One company serves the four models, since each keeps its declarations in tables of its own.
    Empresa(6104, cEmpresaPrats);
    // 180, declaration 1 with no earlier identifier: "S" at 122 and thirteen zeros.
    Declaracio("180", 6104, "AN", 0, {{"D_REF_COMP", "1800000000001"}});
    // The identifier is stored on declaration 0 alone, so the zeros also show that declaration 1
    // does not borrow it from there.
    Declaracio("180", 6104, "AN", 1, {{"D_002", Imp("11500")}, {"D_003", Imp("2340")}});
    Golden::IgualQueGolden(Escriu<ed2017::tTXT180>("AN", 6104, true), "180_6104_AN_2017_sustitutiva.txt");
    // 193 and 347, declaration 0 naming "123": blanks at 121 and 122, the identifier zero-filled.
    Declaracio("193", 6104, "AN", 0, {{"D_REF_COMP", "123"}, {"D_002", Imp("1500")}, {"D_003", Imp("285")}});
    Golden::IgualQueGolden(Escriu<ed2017::tTXT193>("AN", 6104, false), "193_6104_AN_2017_primera.txt");
    // The amounts end in different cents and the counts differ, so two boxes written in each
    // other's place would not match the stored file.
    Declaracio("347", 6104, "AN", 0,
               {{"D_REF_COMP", "123"}, {"D_001", 3}, {"D_002", Imp("7499.50")}, {"D_003", 1}, {"D_004", Imp("12000")}});
    Golden::IgualQueGolden(Escriu<ed2017::tTXT347>("AN", 6104, false), "347_6104_AN_2017_primera.txt");
    // 349, declaration 1 with an empty identifier.
    Declaracio("349", 6104, "2T", 0, {});
    // Declaration 0 is left empty beside it; if the writer took that row, the count of 1 and the
    // 10000 would be missing.
    Declaracio("349", 6104, "2T", 1, {{"D_001", 1}, {"D_002", Imp("10000")}});
    Golden::IgualQueGolden(Escriu<ed2017::tTXT349>("2T", 6104, true), "349_6104_2T_2017_sustitutiva.txt");
}

// Positions 121 to 135 of the declarant record, per model and declaration.
TEST_P(Writers2017Test, TheMarksOfEachInformativeModelFollowTheDeclarationNumber)
{
    Empresa(6105, cEmpresaPrats);
    for (const char* model : {"180", "184", "190", "193", "347", "349"}) {
        Declaracio(QLatin1String(model), 6105, "AN", 0, {{"D_REF_COMP", "123"}});
        // The blanks around 123 must be trimmed before the zeros are added, or they would end up
        // inside the identifier.
        Declaracio(QLatin1String(model), 6105, "AN", 1, {{"D_REF_COMP", " 123 "}});
    }
    // Members of each declaration: two rows of 0, one of 1.
    for (const auto& [numDec, orden] : {std::pair{0, 1}, std::pair{0, 2}, std::pair{1, 1}})
        Insereix("TX184B", {{"R_EMPRESA", 6105}, {"R_PERIODO", "AN"}, {"R_NUM_DEC", numDec}, {"R_ORDEN", orden},
                            {"R_NIF", "12345678Z"}, {"R_CLVSCA", "B"}, {"R_NOMBRE", "Ferrer, Joan"}, {"R_IMPORTE", 100}});
    // Each text holds the characters 121 and 122 and then the thirteen of the identifier. Most
    // models fill with zeros on the left, "0000000000123", but 184 fills on the right,
    // "1230000000000". Declaration 0 of 184 and 190 gives thirteen zeros although its row holds
    // "123".
    const struct {
        const char* model;
        bool complementaria;
        const char* marques;
    } casos[] = {
        {"180", false, "  0000000000123"}, {"180", true, " S0000000000123"},
        {"184", false, "  0000000000000"}, {"184", true, " S1230000000000"},
        {"190", false, "  0000000000000"}, {"190", true, " S0000000000123"},
        {"193", false, "  0000000000123"}, {"193", true, " S0000000000123"},
        {"347", false, "  0000000000123"}, {"347", true, " S0000000000123"},
        {"349", false, "  0000000000123"}, {"349", true, " S0000000000123"},
    };
    // The loop asks for the writers by name, so the edition must be registered by now.
    ed2017::InstallaEscriptors2017();
    for (const auto& c : casos) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        const auto escriptor = DonaClasseTelematic(QStringLiteral("tTXT") + QLatin1String(c.model));
        ASSERT_TRUE(escriptor);
        QString motiu;
        // The number passed is 1 in both cases, and with the flag false the marks expected are
        // those of declaration 0: in these writers the flag picks the row, not the number.
        ASSERT_TRUE(escriptor->GravaTelematic("AN", c.complementaria, 1, false, 6105, buffer, &motiu))
            << c.model << " " << motiu.toStdString();
        const QByteArray registres = buffer.data();
        EXPECT_EQ(Posicions(registres, 0, 121, 135), c.marques) << c.model << " " << c.complementaria;
        // Two member rows were inserted for declaration 0 and one for declaration 1, so the count
        // shows that the detail rows are filtered by declaration number as well.
        if (QByteArray(c.model) == "184")
            EXPECT_EQ(Posicions(registres, 0, 136, 144), c.complementaria ? "000000001" : "000000002");
    }
}

TEST_P(Writers2017Test, AnIdentifierLongerThanThirteenIsRefusedNamingCompanyAndField)
{
    Empresa(6106, cEmpresaPrats);
    ed2017::InstallaEscriptors2017();
    for (const char* model : {"180", "184", "190", "193", "347", "349"}) {
        // Fourteen digits are one more than the field holds; cutting the value short would name a
        // different declaration, so a refusal is expected.
        Declaracio(QLatin1String(model), 6106, "AN", 0, {{"D_REF_COMP", "12345678901234"}});
        Declaracio(QLatin1String(model), 6106, "AN", 1, {{"D_REF_COMP", "12345678901234"}});
        for (bool complementaria : {false, true}) {
            // Declaration 0 of 184 and 190 carries no identifier: nothing to refuse.
            const bool senseReferencia =
                !complementaria && (QByteArray(model) == "184" || QByteArray(model) == "190");
            // A new buffer for each call, so that text written by an accepted declaration cannot
            // hide in the check of the next refusal.
            QBuffer buffer;
            buffer.open(QIODevice::WriteOnly);
            QString motiu;
            const bool ok = DonaClasseTelematic(QStringLiteral("tTXT") + QLatin1String(model))
                                ->GravaTelematic("AN", complementaria, 1, false, 6106, buffer, &motiu);
            // Declaration 0 of 184 and 190 must succeed with the same overlong value in its row,
            // since the value never reaches the file.
            EXPECT_EQ(ok, senseReferencia) << model << " " << complementaria;
            if (senseReferencia)
                continue;
            // The refusal must come before the first byte goes out, or a cut-off file would be
            // left behind.
            EXPECT_TRUE(buffer.data().isEmpty()) << model;
            // The user sees this text, so it has to say which company and which field to correct.
            EXPECT_TRUE(motiu.startsWith(QStringLiteral("Empresa 6106"))) << model << ": " << motiu.toStdString();
            EXPECT_TRUE(motiu.contains(QStringLiteral("D_REF_COMP"))) << model << ": " << motiu.toStdString();
        }
    }
}

TEST_P(Writers2017Test, AMissingLaterReturnWritesNothingAndABadPayeeNifIsRefused)
{
    Empresa(6107, cEmpresaPrats);
    // The period exists for every model but has no declaration 1, so the failures below come from
    // the later return and not from an unknown company or period.
    for (const char* model : {"180", "184", "190", "193", "347", "349"})
        Declaracio(QLatin1String(model), 6107, "AN", 0, {});
    Declaracio("340", 6107, "01", 0, {});
    // Starts as true, so the first false is the writer's own answer; Escriu sets it anew on each
    // later call.
    bool ok = true;
    EXPECT_TRUE(Escriu<ed2017::tTXT180>("AN", 6107, true, &ok).isEmpty());
    EXPECT_FALSE(ok);
    EXPECT_TRUE(Escriu<ed2017::tTXT184>("AN", 6107, true, &ok).isEmpty());
    EXPECT_FALSE(ok);
    EXPECT_TRUE(Escriu<ed2017::tTXT190>("AN", 6107, true, &ok).isEmpty());
    EXPECT_FALSE(ok);
    EXPECT_TRUE(Escriu<ed2017::tTXT193>("AN", 6107, true, &ok).isEmpty());
    EXPECT_FALSE(ok);
    EXPECT_TRUE(Escriu<ed2017::tTXT347>("AN", 6107, true, &ok).isEmpty());
    EXPECT_FALSE(ok);
    EXPECT_TRUE(Escriu<ed2017::tTXT349>("AN", 6107, true, &ok).isEmpty());
    EXPECT_FALSE(ok);
    // Model 340 is asked for "01" because its declaration was inserted under that month, not under
    // "AN".
    EXPECT_TRUE(Escriu<ed2017::tTXT340>("01", 6107, true, &ok).isEmpty());
    EXPECT_FALSE(ok);

    // A payee whose NIF fails its check refuses the return, naming the field.
    Insereix("TX193A", {{"R_EMPRESA", 6107}, {"R_PERIODO", "AN"}, {"R_NUM_DEC", 0},
                        {"R_NIF_DEC", "12345678A"}, {"R_NOMBRE", "Ferrer, Joan"}, {"R_CLAVE", "A"}, {"R_SUBCLAVE", 1},
                        {"R_MODALID", 1}, {"R_EJER_DEV", 2017},
                        {"R_IMP_PER", Imp("100")}, {"R_IMP_BASE", Imp("100")}, {"R_IMP_RET", Imp("19")}});
    // The letter of a NIF is computed from its digits: 12345678 calls for Z, so the A stored above
    // fails the check.
    QString motiu;
    // The declaration itself is valid here; a single wrong detail row is enough to stop the whole
    // file.
    EXPECT_TRUE(Escriu<ed2017::tTXT193>("AN", 6107, false, &ok, &motiu).isEmpty());
    EXPECT_FALSE(ok);
    EXPECT_TRUE(motiu.startsWith(QStringLiteral("Empresa 6107:"))) << motiu.toStdString();
    EXPECT_TRUE(motiu.contains(QStringLiteral("R_NIF_DEC"))) << motiu.toStdString();
}

TEST_P(Writers2017Test, Model340ReadsTheBooksOfTheDeclarationAskedFor)
{
    Empresa(6108, cEmpresaPrats);
    Declaracio("340", 6108, "01", 0, {});
    // The identifier already has thirteen digits, so no zeros are added to it in the record
    // checked at the end.
    Declaracio("340", 6108, "01", 1, {{"D_REF_COMP", "3400000000012"}});
    // Declaration 0 has five rows and declaration 1 has four. The totals differ on purpose: with
    // equal ones, reading the wrong declaration would give a file of the same size.
    const struct {
        const char* taula;
        int numDec;
        int rows;
    } llibres[] = {{"TX340A", 0, 2}, {"TX340B", 0, 1}, {"TX340C", 0, 1}, {"TX340D", 0, 1},
                   {"TX340A", 1, 1}, {"TX340B", 1, 1}, {"TX340C", 1, 1}, {"TX340D", 1, 1}};
    // Runs on through all the books, so no two rows share a number or a document such as F1 and
    // F2.
    int numero = 0;
    for (const auto& l : llibres)
        for (int i = 0; i < l.rows; ++i)
            Insereix(QLatin1String(l.taula),
                     {{"R_EMPRESA", 6108}, {"R_PERIODO", "01"}, {"R_NUM_DEC", l.numDec},
                      {"R_NUM_IVA", QString::number(++numero)}, {"R_NIF_DEC", "12345678Z"},
                      {"R_NOMBRE", "Ferrer, Joan"}, {"R_FECH_EXP", QDate(2017, 1, 10)},
                      {"R_FECH_OP", QDate(2017, 1, 10)}, {"R_B_IMPO", Imp("100")}, {"R_POR_IVA", Imp("21")},
                      {"R_IMP_IVA", Imp("21")}, {"R_TOTAL", Imp("121")}, {"R_NUM_DOC", QStringLiteral("F%1").arg(numero)}});
    bool ok = false;
    QString motiu;
    const QByteArray primera = Escriu<ed2017::tTXT340>("01", 6108, false, &ok, &motiu);
    ASSERT_TRUE(ok) << motiu.toStdString();
    // One declarant record and 2 + 1 + 1 + 1 book rows, at 502 bytes each, make 3012.
    EXPECT_EQ(primera.size(), (1 + 5) * 502);
    const QByteArray posterior = Escriu<ed2017::tTXT340>("01", 6108, true, &ok, &motiu);
    ASSERT_TRUE(ok) << motiu.toStdString();
    // One declarant record and one row from each of the four books make 5 x 502 = 2510 bytes; rows
    // of declaration 0 getting in would raise it.
    EXPECT_EQ(posterior.size(), (1 + 4) * 502);
    // A blank at 121, "S" at 122 and the identifier from 123 on.
    EXPECT_EQ(Posicions(posterior, 0, 121, 135), " S3400000000012");
}

TEST_P(Writers2017Test, TheEditionsWritersAnswerUnderTheCurrentClassNames)
{
    ed2017::InstallaEscriptors2017();
    // Four class names lead to the same writer of a model, and each one must have been replaced by
    // the 2017 class.
    for (const char* tipus : {"tTXT", "tTXTE", "tTXL", "tTXLE"}) {
        const QString prefix = QLatin1String(tipus);
        // The cast gives null for the current edition's class, which is the base and not the 2017
        // type, so a name that was not replaced fails here.
        EXPECT_TRUE(dynamic_cast<ed2017::tTXT111*>(DonaClasseTelematic(prefix + "111").get())) << tipus;
        EXPECT_TRUE(dynamic_cast<ed2017::tTXT202*>(DonaClasseTelematic(prefix + "202").get())) << tipus;
        EXPECT_TRUE(dynamic_cast<ed2017::tTXT184*>(DonaClasseTelematic(prefix + "184").get())) << tipus;
        EXPECT_TRUE(dynamic_cast<ed2017::tTXT190*>(DonaClasseTelematic(prefix + "190").get())) << tipus;
        EXPECT_TRUE(dynamic_cast<ed2017::tTXT340*>(DonaClasseTelematic(prefix + "340").get())) << tipus;
        EXPECT_TRUE(dynamic_cast<ed2017::tTXT349*>(DonaClasseTelematic(prefix + "349").get())) << tipus;
        // The writer must answer with the name it was asked for, "tTXTE347" for example, and not
        // with one name shared by the four.
        EXPECT_EQ(DonaClasseTelematic(prefix + "347")->NomClasse(), prefix + "347");
    }
}

// Both engines run the whole set, since the inserts and the declaration lookups depend on the
// database behind them.
INSTANTIATE_TEST_SUITE_P(Engines, Writers2017Test, ::testing::Values(te_FireBird, te_MySql), NomEngine2017);

}  // namespace
