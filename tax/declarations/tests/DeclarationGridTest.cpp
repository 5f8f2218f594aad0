// The grid half of the list returns on the shared tax company database of each engine (a test
// model on TX180/TX180A), and the rules of the detail editors.

#include "DeclarationDetailRecord.h"
#include "DeclarationGrid.h"
#include "M72.BD.Estruc.h"
#include "M72.Defs.Errors.h"
#include "EmpresaTXFixture.h"
#include "Money.h"

#include <QDate>
#include <QDateTime>

#include <gtest/gtest.h>

namespace {

using namespace TXDetallDeclaracio;

TEST(DetallDeclaracio, ZeroShowsEmptyInCurrencyAndDigitOnlyEditors)
{
    struct Cas {
        QVariant Valor;
        tM72TipusDada Tipus;
        bool NomesDigits;
        QString Esperat;
    };
    // A numeric zero shows empty in the amount and number types, and in a character editor just
    // when it takes digits only. The text "0" is not a number and stays, even there. Amounts use a
    // decimal comma with no padding: 1234.5 gives 1234,5.
    const QList<Cas> casos{
        {QVariant(0), tMoneda, false, ""},
        {QVariant::fromValue(Money()), tMoneda, false, ""},
        {QVariant(0.0), tNumeric, false, ""},
        {QVariant(0), tNumericPositiu, false, ""},
        {QVariant(0), tCaracter, true, ""},
        {QVariant(0), tCaracter, false, "0"},
        {QVariant(1234.5), tMoneda, false, "1234,5"},
        {QVariant(QString("0")), tCaracter, true, "0"},
        {QVariant(), tMoneda, false, ""},
        {QVariant(QString("B12345678")), tCaracter, false, "B12345678"},
        // Stored dates as a date editor takes them, not as ISO text.
        {QVariant(QDate(2018, 3, 1)), tData, false, "01/03/18"},
        {QVariant(QDateTime(QDate(2018, 12, 31), QTime(0, 0))), tData, false, "31/12/18"},
    };
    for (const Cas& cas : casos)
        EXPECT_EQ(TexteValor(cas.Valor, cas.Tipus, cas.NomesDigits), cas.Esperat)
            << cas.Valor.toString().toStdString() << " type " << cas.Tipus;
}

TEST(DetallDeclaracio, BlankingKeepsKeysAndMandatoryFieldsAndZeroesNumbers)
{
    // Blanking is not the reverse of showing: the number types and digit-only editors get "0" as
    // their text, although a stored zero is shown empty. The other types get empty text.
    EXPECT_EQ(TexteEnBlanc(tMoneda, false), "0");
    EXPECT_EQ(TexteEnBlanc(tSubcompte, false), "0");
    EXPECT_EQ(TexteEnBlanc(tCaracter, true), "0");
    EXPECT_EQ(TexteEnBlanc(tCaracter, false), "");
    EXPECT_EQ(TexteEnBlanc(tData, false), "");
    // Tag 1 marks a key field, which is kept. A field named in the semicolon-separated list is
    // kept as well, and its name is compared without regard to case. Tag 2 alone does not protect
    // a field.
    EXPECT_FALSE(EsPosaEnBlanc("R_NIF_DEC", 1, ""));
    EXPECT_FALSE(EsPosaEnBlanc("r_nombre", 0, "R_PROVIN;R_NOMBRE"));
    EXPECT_TRUE(EsPosaEnBlanc("R_IMP_BASE", 0, "R_PROVIN;R_NOMBRE"));
    EXPECT_TRUE(EsPosaEnBlanc("R_SITUACIO", 2, ""));
}

TEST(DetallDeclaracio, KeyEditorsOnlyWhileAddingAndNoneOnAPresentedReturn)
{
    // tag, combo: enabled while adding / while editing.
    struct Cas {
        int Tag;
        bool Combo;
        bool Afegint;
        bool Editant;
    };
    // Tag 1 is a key: it can be typed while adding but not changed afterwards. Tag 2 is the
    // opposite, except in a combo, which is active in both states. Tag 0 is active in both.
    for (const Cas& cas : QList<Cas>{{1, false, true, false},
                                     {0, false, true, true},
                                     {2, false, false, true},
                                     {2, true, true, true},
                                     {1, true, true, false}}) {
        // The first argument says whether the return is presented and the second whether a record
        // is being added. A presented return disables the editor in both states, whatever its tag.
        EXPECT_EQ(EditorActiu(false, true, cas.Tag, cas.Combo), cas.Afegint) << cas.Tag << cas.Combo;
        EXPECT_EQ(EditorActiu(false, false, cas.Tag, cas.Combo), cas.Editant) << cas.Tag << cas.Combo;
        EXPECT_FALSE(EditorActiu(true, true, cas.Tag, cas.Combo));
        EXPECT_FALSE(EditorActiu(true, false, cas.Tag, cas.Combo));
    }
    // The last argument, when false, disables even an ordinary editor that the other rules would
    // allow.
    EXPECT_FALSE(EditorActiu(false, false, 0, false, false));
}

TEST(DetallDeclaracio, ConfirmationsKeysAndTabs)
{
    EXPECT_EQ(TexteConfirmacio(0), 26003);
    EXPECT_EQ(TexteConfirmacio(1), 26007);
    EXPECT_EQ(TexteConfirmacio(2), 26008);
    // Each value is filled with spaces to the width of its field before joining: 7 in four, 0A in
    // two and B1 in nine, 15 characters in all. Without the filling, different keys could join
    // into the same text.
    EXPECT_EQ(ClauRegistre({{"7", 4}, {"0A", 2}, {"B1", 9}}), "7   0AB1       ");
    // In these cases, when the third argument is true just the tab equal to the second one is
    // active. When it is false, tab 0 is active by itself and tab 1 needs the fourth argument.
    EXPECT_TRUE(PestanyaActiva(2, 2, true, true));
    EXPECT_FALSE(PestanyaActiva(0, 2, true, true));
    EXPECT_TRUE(PestanyaActiva(0, 2, false, false));
    EXPECT_FALSE(PestanyaActiva(1, 0, false, false));
    EXPECT_TRUE(PestanyaActiva(1, 0, false, true));
}

TEST(DetallDeclaracio, StoredValuesOfChoicesAndKeysTypedByTheirField)
{
    const QStringList items{"1", "2", "03"};
    EXPECT_EQ(IndexValorEmmagatzemat(items, QVariant(2)), 1);
    // Numeric values are compared by amount and not by text, so 3 finds the item "03".
    EXPECT_EQ(IndexValorEmmagatzemat(items, QVariant::fromValue(Money::fromString(u"3"))), 2) << "as amounts";
    // Trailing spaces are ignored, as fixed-width columns return their text padded.
    EXPECT_EQ(IndexValorEmmagatzemat({"A", "B"}, QVariant(QString("B  "))), 1);
    // A null and a value that is not in the list both give -1, meaning no item is chosen.
    EXPECT_EQ(IndexValorEmmagatzemat(items, QVariant()), -1);
    EXPECT_EQ(IndexValorEmmagatzemat(items, QVariant(7)), -1);
    EXPECT_EQ(ValorCombo(items, 1, tNumeric), QVariant(qlonglong(2)));
    // An index outside the list gives the empty value of the field's type: 0 for a number and
    // empty text for characters. It never reads beyond the list.
    EXPECT_EQ(ValorCombo(items, 5, tNumeric), QVariant(qlonglong(0))) << "out of range";
    EXPECT_EQ(ValorCombo({"A", "B"}, -1, tCaracter), QVariant(QString()));
    EXPECT_EQ(ValorCombo({"A", "B"}, 1, tCaracter), QVariant(QString("B")));

    tM72DefinicioCamp camp;
    camp.NomCamp = "R_CLAU";
    camp.Tipus = tNumeric;
    // The key is typed by its field definition: a number without decimals becomes an integer. With
    // decimals, set next, the same type gives an amount and accepts the decimal comma.
    EXPECT_EQ(tTXRegistreDetall::ValorClau(camp, "2017"), QVariant(qlonglong(2017)));
    camp.Decimals = 2;
    EXPECT_EQ(Money::fromVariant(tTXRegistreDetall::ValorClau(camp, "12,5")), Money::fromString(u"12.5"));
    camp.Tipus = tData;
    EXPECT_EQ(tTXRegistreDetall::ValorClau(camp, "31/12/2018").toDate(), QDate(2018, 12, 31));
    camp.Tipus = tCaracter;
    EXPECT_EQ(tTXRegistreDetall::ValorClau(camp, "B1"), QVariant(QString("B1")));
    // A yes/no field cannot be a key. The error names the field, which is why the definition above
    // has a name.
    camp.Tipus = tBoolea;
    try {
        tTXRegistreDetall::ValorClau(camp, "S");
        ADD_FAILURE() << "a yes/no key";
    } catch (const EM72Error& e) {
        EXPECT_EQ(e.Missatge(), "Tipo incorrecto en campo : R_CLAU");
    }
}

class ReixaDeclaracioTest : public EmpresaTXTest {
protected:
    // The company and the return header the detail rows hang from.
    void Declaracio(int parEmpresa, int parNumDec)
    {
        // The company is created just when it is missing, so a test can add several returns to one
        // company. The header is inserted with no such check, so each pair of company and number
        // is declared once in a test.
        if (Compta("SELECT COUNT(*) FROM TXEMP WHERE E_NUMERO=:e", DbParams({{"e", parEmpresa}})) == 0)
            CreaEmpresa(parEmpresa, DbParams({{"E_180", "S"}}));
        Connexio().ExecSQL("INSERT INTO TX180 (D_EMPRESA,D_PERIODO,D_NUM_DEC) VALUES (:e,'0A',:n)",
                           DbParams({{"e", parEmpresa}, {"n", parNumDec}}));
    }
    std::unique_ptr<tTXReixaDeclaracio> Reixa(int parEmpresa, const QString& parPeriode, int parNumDec)
    {
        auto reixa = std::make_unique<tTXReixaDeclaracio>(
            Connexio(), "180", u'A',
            QStringList{"R_EMPRESA", "R_PERIODO", "R_NUM_DEC", "R_NIF_DEC", "R_NOMBRE", "R_MODALID", "R_IMP_BASE",
                        "R_EJER_DEV", "R_REF_CAT"});
        // The callbacks are set before Obre, so the counters also see calls made while opening.
        // They capture the fixture, so a grid must not outlive the test that asked for it.
        reixa->OnRecalcula = [this] {
            ++recalculs;
            return true;
        };
        reixa->OnRecarrega = [this] { ++recarregues; };
        reixa->Obre(parEmpresa, parPeriode, parNumDec);
        return reixa;
    }
    static QMap<QString, QVariant> Perceptor(const QString& parNif, const QString& parNom, const QString& parBase)
    {
        // The company, period and return number are left out because the grid takes them from
        // Obre. Apart from the NIF, the key fields here are fixed, so two records with the same
        // NIF have the same key.
        return {{"R_NIF_DEC", parNif},
                {"R_NOMBRE", parNom},
                {"R_MODALID", 1},
                {"R_IMP_BASE", QVariant::fromValue(Money::fromString(parBase))},
                {"R_EJER_DEV", 0},
                {"R_REF_CAT", "1234567AB1234C0001XY"}};
    }
    qint64 Files(int parEmpresa, int parNumDec = 0)
    {
        // Counts in the table itself, so a test can compare what was written with what the grid
        // believes it holds.
        return Compta("SELECT COUNT(*) FROM TX180A WHERE R_EMPRESA=:e AND R_PERIODO='0A' AND R_NUM_DEC=:n",
                      DbParams({{"e", parEmpresa}, {"n", parNumDec}}));
    }
    int recalculs = 0;
    int recarregues = 0;
};

TEST_P(ReixaDeclaracioTest, TwoRecordsAddedInARowLeaveThePanelReadyForAThird)
{
    Declaracio(811, 0);
    auto reixa = Reixa(811, "0A", 0);
    EXPECT_FALSE(reixa->TeDades());
    // Adding has to be started explicitly. After that, each successful Grava stays in adding with
    // a blank detail, so the second record needs no new call.
    reixa->ComencaAlta();
    auto primer = reixa->Grava(Perceptor("11111111H", "PRIMER", "100.50"));
    EXPECT_TRUE(primer.Correcte) << primer.Error.toStdString();
    EXPECT_TRUE(reixa->Afegint());
    EXPECT_FALSE(reixa->ValorDetall("R_NOMBRE").isValid());  // the detail starts blank again
    EXPECT_TRUE(reixa->Grava(Perceptor("22222222J", "SEGON", "0")).Correcte);
    EXPECT_TRUE(reixa->Afegint());
    EXPECT_EQ(Files(811), 2);
    EXPECT_EQ(reixa->Files(), 2);
    // One recalculation for each record saved. The refused duplicate comes after this check.
    EXPECT_EQ(recalculs, 2);
    EXPECT_EQ(Valor("SELECT R_NOMBRE FROM TX180A WHERE R_EMPRESA=811 AND R_NIF_DEC='22222222J'").toString().trimmed(),
              "SEGON");
    EXPECT_EQ(Money::fromVariant(Valor("SELECT R_IMP_BASE FROM TX180A WHERE R_NIF_DEC='11111111H' AND R_EMPRESA=811")),
              Money::fromString(u"100.50"));
    // A duplicate key is refused with 26004 and the state kept.
    auto repetit = reixa->Grava(Perceptor("22222222J", "OTRA", "1"));
    EXPECT_FALSE(repetit.Correcte);
    // The result carries two things: the number of the text for the user, 26004 for a repeated
    // key, and in Error the detail of the failure.
    EXPECT_EQ(repetit.Texte, 26004);
    EXPECT_FALSE(repetit.Error.isEmpty());
    EXPECT_TRUE(reixa->Afegint());
    EXPECT_EQ(Files(811), 2);
}

TEST_P(ReixaDeclaracioTest, ClickWhileAddingDiscardsAndWhileEditingSaves)
{
    Declaracio(812, 0);
    auto reixa = Reixa(812, "0A", 0);
    reixa->ComencaAlta();
    ASSERT_TRUE(reixa->Grava(Perceptor("11111111H", "PRIMER", "1")).Correcte);
    // A second new record typed, then a click on the grid: nothing written.
    EXPECT_EQ(reixa->ClicReixa(), tTXReixaDeclaracio::accDescarta);
    // The click itself leaves the adding state, and the panel goes back to showing the saved
    // record.
    EXPECT_FALSE(reixa->Afegint());
    EXPECT_EQ(Files(812), 1);
    EXPECT_EQ(reixa->ValorDetall("R_NOMBRE").toString().trimmed(), "PRIMER");
    // An edited record is saved by the click (and by a tab change, which asks the same).
    reixa->ComencaModificacio();
    // Here ClicReixa just says what has to be done. Nothing is written until the caller passes the
    // values to Grava, so a caller that ignores the answer would lose the edit.
    ASSERT_EQ(reixa->ClicReixa(), tTXReixaDeclaracio::accGrava);
    // Just the changed field is passed; the fields not named are not needed for an edit.
    EXPECT_TRUE(reixa->Grava({{"R_NOMBRE", "CANVIAT"}}).Correcte);
    EXPECT_FALSE(reixa->Modificant());
    EXPECT_EQ(Valor("SELECT R_NOMBRE FROM TX180A WHERE R_EMPRESA=812").toString().trimmed(), "CANVIAT");
    EXPECT_EQ(recarregues, 2);
    // A value the engine refuses: 26005, the row cancelled, nothing written.
    reixa->ComencaModificacio();
    auto refusat = reixa->Grava({{"R_NOMBRE", QString(80, u'x')}});
    EXPECT_FALSE(refusat.Correcte);
    EXPECT_EQ(refusat.Texte, 26005);
    EXPECT_EQ(Valor("SELECT R_NOMBRE FROM TX180A WHERE R_EMPRESA=812").toString().trimmed(), "CANVIAT");
    // After the refusal the panel shows the stored name again and not the rejected text.
    EXPECT_EQ(reixa->ValorDetall("R_NOMBRE").toString().trimmed(), "CANVIAT");
}

TEST_P(ReixaDeclaracioTest, FilterShowsOneReturnAndCtrlDeleteEmptiesIt)
{
    // Rows of another return number and another company stay out of the grid and are kept.
    Declaracio(813, 0);
    // One pair differs from the grid under test just in the return number and the other in the
    // company, so each part of the filter is tested separately.
    for (auto [empresa, numDec] : QList<std::pair<int, int>>{{813, 1}, {814, 0}}) {
        Declaracio(empresa, numDec);
        auto altra = Reixa(empresa, "0A", numDec);
        altra->ComencaAlta();
        ASSERT_TRUE(altra->Grava(Perceptor("99999999R", "ALTRA", "5")).Correcte);
    }
    auto reixa = Reixa(813, "0A", 0);
    reixa->ComencaAlta();
    for (const char* nif : {"11111111H", "22222222J", "33333333P"})
        ASSERT_TRUE(reixa->Grava(Perceptor(nif, "X", "1")).Correcte);
    // The third save leaves the grid still adding, so that state is dropped before the return is
    // opened again and its rows are read from the table.
    reixa->Abandona();
    reixa->Obre(813, "0A", 0);
    EXPECT_EQ(reixa->Files(), 3);
    reixa->PosaFila(1);
    // With false just the current row is deleted, the one chosen by PosaFila.
    ASSERT_TRUE(reixa->Esborra(false).Correcte);
    EXPECT_EQ(Files(813), 2);
    recalculs = 0;
    // With true all the rows left in this return are deleted. The two rows cause a single
    // recalculation, so the totals are worked out once at the end.
    ASSERT_TRUE(reixa->Esborra(true).Correcte);
    EXPECT_EQ(recalculs, 1);
    EXPECT_EQ(Files(813), 0);
    EXPECT_FALSE(reixa->TeDades());
    // With no rows there is no current one, and the index is -1, so it must not be used as a
    // position without a check.
    EXPECT_EQ(reixa->Fila(), -1);
    EXPECT_EQ(Files(813, 1), 1);
    EXPECT_EQ(Files(814), 1);
}

// The string-grid form: a record found by its key is updated, a new one inserted with its key;
// a refusal keeps the record as it was, a key field with no value is reported by name.
TEST_P(ReixaDeclaracioTest, ARecordReadByItsKeyIsInsertedThenUpdated)
{
    Declaracio(815, 0);
    const tM72DefTaula& taula = context->Taules.at(context->QuinaTaulaEs("TX180A"));
    QMap<QString, QString> clau{{"R_EMPRESA", "815"}, {"R_PERIODO", "0A"}, {"R_NUM_DEC", "0"},
                                {"R_NIF_DEC", "11111111H"}, {"R_MODALID", "1"}, {"R_EJER_DEV", "2017"},
                                {"R_REF_CAT", "REF"}};
    // Gives the key values as text. A field that is absent gives nullopt, which differs from empty
    // text. The map is captured by reference, so the field removed at the end is missing from the
    // next call.
    auto text = [&clau](const QString& parCamp) -> std::optional<QString> {
        if (clau.contains(parCamp))
            return clau.value(parCamp);
        return std::nullopt;
    };
    tTXRegistreDetall nou(Connexio(), taula);
    EXPECT_EQ(nou.CampsClau(), (QStringList{"R_EMPRESA", "R_PERIODO", "R_NUM_DEC", "R_NIF_DEC", "R_MODALID",
                                            "R_EJER_DEV", "R_REF_CAT"}));
    // False means that no record has this key, and it is not an error. The object keeps the key,
    // and that is how the Grava below can insert a complete row from two plain fields.
    EXPECT_FALSE(nou.Carrega(text));
    EXPECT_FALSE(nou.Valor("R_NOMBRE").isValid());
    QString error;
    ASSERT_TRUE(nou.Grava({{"R_NOMBRE", "NOU"}, {"R_IMP_BASE", Money::fromString(u"12.5").toVariant()}}, error))
        << error.toStdString();
    EXPECT_EQ(Files(815), 1);
    EXPECT_EQ(Valor("SELECT R_EJER_DEV FROM TX180A WHERE R_EMPRESA=815").toInt(), 2017);

    tTXRegistreDetall guardat(Connexio(), taula);
    // A second object finds the row by the same key, so its Grava updates. The row count stays at
    // 1 afterwards.
    ASSERT_TRUE(guardat.Carrega(text));
    // Field names are found without regard to case.
    EXPECT_EQ(guardat.Valor("r_nombre").toString().trimmed(), "NOU");
    ASSERT_TRUE(guardat.Grava({{"R_NOMBRE", "CANVIAT"}, {"R_IMP_BASE", Money::fromString(u"12.5").toVariant()}}, error));
    EXPECT_EQ(Valor("SELECT R_NOMBRE FROM TX180A WHERE R_EMPRESA=815").toString().trimmed(), "CANVIAT");
    EXPECT_EQ(Files(815), 1);
    // The name is too long for its column. Grava gives false with the reason in error, and both
    // the row and the values held by the object stay as they were.
    EXPECT_FALSE(guardat.Grava({{"R_NOMBRE", QString(80, u'x')}}, error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(Valor("SELECT R_NOMBRE FROM TX180A WHERE R_EMPRESA=815").toString().trimmed(), "CANVIAT");
    EXPECT_EQ(guardat.Valor("R_NOMBRE").toString().trimmed(), "CANVIAT");

    // A key with a missing part throws instead of giving false; otherwise it could be taken for a
    // new record and inserted with an incomplete key.
    clau.remove("R_REF_CAT");
    try {
        guardat.Carrega(text);
        ADD_FAILURE() << "a key field without a value";
    } catch (const EM72Error& e) {
        EXPECT_EQ(e.Missatge(), "Campo no hallado : R_REF_CAT");
    }
}

// Both engines run the same tests, so key order, padding and refusals must come out alike on
// Firebird and MySQL.
INSTANTIATE_TEST_SUITE_P(Motors, ReixaDeclaracioTest, ::testing::Values(te_FireBird, te_MySql), NomEngine);

}  // namespace
