// The data-aware controls' rules: zero shown empty by type and edit name, stored passwords, the
// next free code, the combo's lookups and written values (nothing written with nothing chosen),
// the check box's and radio group's stored texts, and the record files that follow a new code.

#include "M61DEDIT.Regles.h"
#include "OldDataFixture.h"
#include "OldUtilities.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// Runs the rules that sit between a data-aware control and its field, mostly as plain functions:
// what an edit shows for a zero, how a password is stored and shown, which code follows the last
// one, and how lists, check boxes and radio groups turn a stored text into a choice and back. The
// zero cases come from a table of named rows. The last group works on real files in a folder
// prepared by its fixture, because a changed code has to carry its pictures and attachments along.
struct TCasZero {
    const char* Nom;
    TM61TipusEdit Tipus;
    quint8 Decimals;
    const char* Edit;
    // Tells an empty field from a stored zero. The shown text is "0,00" in both cases, so the
    // nullable type needs this flag to decide between blank and zero.
    bool CampBuit;
    bool Inserint;
    const char* Text;  // with "," standing for the decimal separator
    const char* Esperat;
};

// The rows are written with a comma and both the input and the expected text pass through here, so
// the results do not depend on the decimal separator in use.
QString AmbSeparador(const char* parText)
{
    return QString::fromUtf8(parText).replace(u',', m61::SeparadorDecimal());
}

class ZeroShown : public ::testing::TestWithParam<TCasZero> {};

TEST_P(ZeroShown, BlanksZeroByTypeAndEdit)
{
    const TCasZero& cas = GetParam();
    // Only the type and the decimals are set; the rest of the configuration keeps its defaults.
    TM61ConfigEdit config;
    config.Tipus = cas.Tipus;
    config.Decimals = cas.Decimals;
    EXPECT_EQ(BuidaZeroMostrat(config, QString::fromLatin1(cas.Edit), AmbSeparador(cas.Text), cas.CampBuit, cas.Inserint),
              AmbSeparador(cas.Esperat));
}

// The text has to be the zero of its own number of decimals: with two, "0,00" is blanked but "0,0"
// is kept. The edit name CODI keeps a numeric zero visible unless a record is being inserted, yet
// a sub-account zero is blanked even there. The names become test names, so they must be unique
// and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    DataEdit, ZeroShown,
    ::testing::Values(TCasZero{"MoneyZeroEmpty", TM61TipusEdit::tMoneda, 2, "IMPORTE", false, false, "0,00", ""},
                      TCasZero{"CodeZeroShown", TM61TipusEdit::tNumericPositiu, 0, "CODI", false, false, "0", "0"},
                      TCasZero{"CodeZeroWhileInserting", TM61TipusEdit::tNumericPositiu, 0, "CODI", false, true, "0", ""},
                      TCasZero{"NumberZeroOtherEdit", TM61TipusEdit::tNumeric, 0, "UNIDADES", false, false, "0", ""},
                      TCasZero{"NullableStoredZeroShown", TM61TipusEdit::tMoneda_o_Null, 2, "IMPNUL", false, false, "0,00", "0,00"},
                      TCasZero{"NullableEmptyBlank", TM61TipusEdit::tMoneda_o_Null, 2, "IMPNUL", true, false, "0,00", ""},
                      TCasZero{"ZeroWithOtherDecimalsKept", TM61TipusEdit::tMoneda, 2, "IMPORTE", false, false, "0,0", "0,0"},
                      TCasZero{"SubAccountZero", TM61TipusEdit::tSubcompte, 0, "CODI", false, false, "0", ""},
                      TCasZero{"TextZeroKept", TM61TipusEdit::tCaracter, 0, "NOMBRE", false, true, "0", "0"},
                      TCasZero{"AmountKept", TM61TipusEdit::tMoneda, 2, "IMPORTE", false, false, "12,50", "12,50"}),
    [](const auto& parInfo) { return std::string(parInfo.param.Nom); });

TEST(DataEditPasswords, StoredScrambledTrimmedAndUserKeyUpperCased)
{
    // Field names are recognised whatever their case.
    EXPECT_TRUE(EsCampClau(QStringLiteral("u_clave")));
    EXPECT_TRUE(EsCampClau(QStringLiteral("V_PSW_TPV")));
    EXPECT_FALSE(EsCampClau(QStringLiteral("U_NOMBRE")));
    const QString usuari = ClauEmmagatzemada(QStringLiteral("U_CLAVE"), QStringLiteral("  clave1 "));
    // The blanks around the text go and it is upper-cased before the scrambling, so "  clave1 "
    // and "CLAVE1" are stored alike. The line after next shows that ClauMostrada brings the
    // cleaned text back.
    EXPECT_EQ(usuari, m61::DesxifraClau(QStringLiteral("CLAVE1")));
    EXPECT_NE(usuari, QStringLiteral("CLAVE1"));
    EXPECT_EQ(ClauMostrada(usuari), QStringLiteral("CLAVE1"));
    // Only the users' log-in key is upper-cased.
    EXPECT_EQ(ClauMostrada(ClauEmmagatzemada(QStringLiteral("U_CL_SMTP"), QStringLiteral("Secreto"))), QStringLiteral("Secreto"));
}

TEST(DataEditNextCode, LastPlusOneOrTheLastWhenItDoesNotFit)
{
    // Starts as true so that the first call proves that the flag is cleared, not merely left
    // alone.
    bool noCap = true;
    EXPECT_EQ(SeguentCodi(QString(), 6, &noCap), QStringLiteral("1"));
    EXPECT_FALSE(noCap);
    // Leading blanks are ignored, and the new code is not padded back to the old width.
    EXPECT_EQ(SeguentCodi(QStringLiteral("   25"), 6, &noCap), QStringLiteral("26"));
    EXPECT_FALSE(noCap);
    // 999999 + 1 needs seven digits and the field has six, so the last code is returned unchanged
    // and the flag is the only sign that no new one was found.
    EXPECT_EQ(SeguentCodi(QStringLiteral("999999"), 6, &noCap), QStringLiteral("999999"));
    EXPECT_TRUE(noCap);
    // A length of 0 means no limit, so the same code now goes on to seven digits.
    EXPECT_EQ(SeguentCodi(QStringLiteral("999999"), 0, &noCap), QStringLiteral("1000000"));
    EXPECT_FALSE(noCap);
}

TEST(DataCombo, StoredValueSelectsItemAndChoiceWritesItsValue)
{
    const QStringList siNo{QStringLiteral("Sí"), QStringLiteral("No")};
    // With no list of stored values an item is known by its first letter: N finds "No" at index 1.
    EXPECT_EQ(DonaIndexValorCombo(siNo, {}, QStringLiteral("N"), 0), 1);
    EXPECT_EQ(DonaIndexValorCombo(siNo, {}, QStringLiteral("S"), 0), 0);
    // Outside the list: the default item, or none with -1.
    EXPECT_EQ(DonaIndexValorCombo(siNo, {}, QStringLiteral("X"), 0), 0);
    EXPECT_EQ(DonaIndexValorCombo(siNo, {}, QStringLiteral("X"), -1), -1);
    bool escriu = false;
    // The way back uses the same rule, writing the first letter of the chosen item.
    EXPECT_EQ(ValorComboAEscriure(siNo, {}, false, QStringLiteral("Sí"), &escriu), QStringLiteral("S"));
    EXPECT_TRUE(escriu);

    const QStringList formes{QStringLiteral("Contado"), QStringLiteral("Giro a 30 días")};
    // Runs parallel to the items above: the position of the chosen item picks the stored code, so
    // both lists must keep the same order.
    const QStringList codis{QStringLiteral("01"), QStringLiteral("02")};
    // Trailing blanks in the stored value do not count, so "02 " finds "02".
    EXPECT_EQ(DonaIndexValorCombo(formes, codis, QStringLiteral("02 "), -1), 1);
    // Stored values compare exactly.
    EXPECT_EQ(DonaIndexValorCombo(formes, codis, QStringLiteral("2"), -1), -1);
    EXPECT_EQ(ValorComboAEscriure(formes, codis, false, QStringLiteral("Giro a 30 días"), &escriu), QStringLiteral("02"));
    EXPECT_TRUE(escriu);
    // Nothing chosen writes nothing (the old combo wrote the first stored value).
    ValorComboAEscriure(formes, codis, false, QString(), &escriu);
    // The flag was true after the previous call, so this shows it being cleared. The returned text
    // is not looked at, since a caller has to go by the flag.
    EXPECT_FALSE(escriu);
    ValorComboAEscriure(siNo, {}, false, QString(), &escriu);
    EXPECT_FALSE(escriu);
    // Free text is stored as shown.
    EXPECT_EQ(ValorComboAEscriure({QStringLiteral("Courier New")}, {}, true, QStringLiteral("Courier New"), &escriu),
              QStringLiteral("Courier New"));
    EXPECT_TRUE(escriu);
}

TEST(DataCheckAndRadio, StoredTextsCompareWithoutCaseAndLastEntryWins)
{
    EXPECT_TRUE(CheckBoxMarcat(QStringLiteral("S"), QStringLiteral("s")));
    EXPECT_FALSE(CheckBoxMarcat(QStringLiteral("S"), QStringLiteral("N")));
    // The value is written in upper case even though it was configured in lower case.
    EXPECT_EQ(ValorCheckBox(true, QStringLiteral("s"), QStringLiteral("n")), QStringLiteral("S"));
    EXPECT_EQ(ValorCheckBox(false, QStringLiteral("s"), QStringLiteral("n")), QStringLiteral("N"));
    const QStringList valors{QStringLiteral("A"), QStringLiteral("b"), QStringLiteral("B")};
    // Without case both "b" and "B" match, at 1 and 2, and the later one is taken.
    EXPECT_EQ(IndexRadioGroup(valors, QStringLiteral("b")), 2);
    EXPECT_EQ(IndexRadioGroup(valors, QStringLiteral("a")), 0);
    EXPECT_EQ(IndexRadioGroup(valors, QStringLiteral("Z")), -1);
}

// Gives each test a picture folder of its own with the settings of company 1, and helpers to write
// and read files there by bare name.
class RenumberedFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        QDir().mkpath(dades_.Local(QStringLiteral("IMG")));
        // The rules receive the old drive path while the helpers use the local one; both have to
        // lead to the same IMG folder, or the files written would not be found.
        fitxers_.CarpetaImatges = OldDataFixture::Carpeta() + QStringLiteral("IMG\\");
        fitxers_.Servidor = false;
        fitxers_.Prefix = QStringLiteral("TXDAT");
        fitxers_.NumeroEmpresa = QStringLiteral("1");
    }
    void Escriu(const QString& parNom, const QByteArray& parBytes)
    {
        // The file closes when the helper returns, so its bytes are on disk before the code under
        // test looks for them. A failed assertion ends only this helper, not the test that called
        // it.
        QFile fitxer(dades_.Local(QStringLiteral("IMG/") + parNom));
        ASSERT_TRUE(fitxer.open(QIODevice::WriteOnly));
        fitxer.write(parBytes);
    }
    QByteArray Llegeix(const QString& parNom)
    {
        QFile fitxer(dades_.Local(QStringLiteral("IMG/") + parNom));
        // A missing file gives "(none)", which cannot be confused with an empty file or with the
        // contents written here.
        return fitxer.open(QIODevice::ReadOnly) ? fitxer.readAll() : QByteArray("(none)");
    }
    OldDataFixture dades_;
    TM61FitxersCodi fitxers_;
};

TEST_F(RenumberedFiles, PlainPicturesCopiedCompanyFilesMovedAttachmentsFollow)
{
    // The company number is padded to three digits and set between $Z and $, and the code follows
    // another $. A dash in the code is written as $M, so A-1 becomes A$M1.
    EXPECT_EQ(NomBaseFitxersCodi(fitxers_, QStringLiteral("A-1"), true), QStringLiteral("C:\\VELTR\\IMG\\TXDAT$Z001$$A$M1"));
    Escriu(QStringLiteral("TXDAT7.JPG"), "jpg of every company");
    Escriu(QStringLiteral("TXDAT$Z001$$7$$contrato.pdf"), "company attachment");
    Escriu(QStringLiteral("TXDAT7$$factura.txt"), "shared attachment");
    int avisos = 0;
    // Code 7 becomes 12. The files with the company in their name are moved, while those without
    // it are copied, so both names exist afterwards.
    EXPECT_TRUE(MouFitxersCodi(fitxers_, QStringLiteral("7"), QStringLiteral("12"), [&] { ++avisos; }).isEmpty());
    EXPECT_EQ(Llegeix(QStringLiteral("TXDAT12.JPG")), "jpg of every company");
    EXPECT_EQ(Llegeix(QStringLiteral("TXDAT7.JPG")), "jpg of every company");
    EXPECT_EQ(Llegeix(QStringLiteral("TXDAT$Z001$$12$$contrato.pdf")), "company attachment");
    EXPECT_EQ(Llegeix(QStringLiteral("TXDAT$Z001$$7$$contrato.pdf")), "(none)");
    EXPECT_EQ(Llegeix(QStringLiteral("TXDAT12$$factura.txt")), "shared attachment");
    EXPECT_EQ(Llegeix(QStringLiteral("TXDAT7$$factura.txt")), "shared attachment");
    // Three files followed the code, yet the callback ran only twice.
    EXPECT_EQ(avisos, 2);

    // With the company naming the company's picture moves.
    fitxers_.NomsAmbEmpresa = true;
    Escriu(QStringLiteral("TXDAT$Z001$$12.BMP"), "company bmp");
    // The callback may be left out.
    EXPECT_TRUE(MouFitxersCodi(fitxers_, QStringLiteral("12"), QStringLiteral("13")).isEmpty());
    EXPECT_EQ(Llegeix(QStringLiteral("TXDAT$Z001$$13.BMP")), "company bmp");
    // Unlike the JPG above, which stayed under its old code, this picture is gone from code 12.
    EXPECT_EQ(Llegeix(QStringLiteral("TXDAT$Z001$$12.BMP")), "(none)");
}

}  // namespace
