#include "PY.DataSet.h"

#include "M72.BD.SQL.h"
#include "PY.Calcul.h"
#include "PayrollRowValues.h"
#include "PayrollTestCompany.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace {

// The shape of a contribution-base cache: a text key, an integer that admits null, an amount
// that admits null, a date that admits null and the memo.
std::vector<tPYDefCamp> CampsLinies()
{
    return {{"C_PERIODO", tPYTipusCamp::String, 2, true},
            {"C_NUMVAR", tPYTipusCamp::SmallInt, 0, false},
            {"C_IMPORTE", tPYTipusCamp::Currency, 0, false},
            {"C_FEC_CTL", tPYTipusCamp::DateTime, 0, false},
            {"C_LINEA", tPYTipusCamp::Integer, 0, true},
            {"COMENTARIO", tPYTipusCamp::Memo, 0, false},
            {"OBSERVA", tPYTipusCamp::Blob, 0, false}};
}

void Afegeix(tPYDataSet& parDs, const QString& parPeriode, QVariant parNumVar, int parLinia)
{
    parDs.Append();
    parDs.FieldByName("C_PERIODO").SetAsString(parPeriode);
    parDs.FieldByName("C_NUMVAR").SetValue(parNumVar);
    parDs.FieldByName("C_LINEA").SetAsInteger(parLinia);
    parDs.Post();
}

// The C_LINEA of every visible row, in order.
std::vector<int> Linies(tPYDataSet& parDs)
{
    std::vector<int> linies;
    for (parDs.First(); !parDs.Eof(); parDs.Next())
        linies.push_back(int(parDs.FieldByName("C_LINEA").AsInteger()));
    return linies;
}

QString MissatgeDe(const std::function<void()>& parAccio)
{
    try {
        parAccio();
    } catch (const EM72Error& error) {
        return error.Missatge();
    }
    return QStringLiteral("(no error)");
}

class DataSet : public ::testing::Test {
protected:
    void SetUp() override { ds.CopiaEstructura(CampsLinies()); }

    // Lines 1..7: periods " 1", " 1", "11", " 1", " 2", " 1", " 1" of variations 1, 3, 2, 4,
    // 1, 10 and null.
    void OmpleLinies()
    {
        Afegeix(ds, " 1", 1, 1);
        Afegeix(ds, " 1", 3, 2);
        Afegeix(ds, "11", 2, 3);
        Afegeix(ds, " 1", 4, 4);
        Afegeix(ds, " 2", 1, 5);
        Afegeix(ds, " 1", 10, 6);
        Afegeix(ds, " 1", QVariant(), 7);
    }

    tPYDataSet ds;
};

// The blank inside the quotes is kept; variations compare as numbers (10 is above 3, which
// a text comparison would not say), a null variation reads as 0.
TEST_F(DataSet, AFilterOfTwoConditionsKeepsThePeriodsRowsUpToTheVariation)
{
    OmpleLinies();
    ds.SetFilter("(C_PERIODO=' 1') AND (C_NUMVAR<=3)");
    ds.SetFiltered(true);
    EXPECT_EQ(Linies(ds), (std::vector<int>{1, 2, 7}));
    EXPECT_EQ(ds.GetRecordCount(), 7);
    ds.Last();
    EXPECT_EQ(ds.FieldByName("C_LINEA").AsInteger(), 7);
    ds.Prior();
    EXPECT_EQ(ds.FieldByName("C_LINEA").AsInteger(), 2);

    struct Cas {
        const char* Filtre;
        std::vector<int> Linies;
    };
    const Cas casos[] = {
        {"C_PERIODO=' 1'", {1, 2, 4, 6, 7}},
        {"(C_NUMVAR>3)", {4, 6}},
        {"(C_NUMVAR<>1) AND (C_PERIODO>=' 2')", {3}},
        {"(C_PERIODO<'11') AND (C_NUMVAR>=1) AND (C_LINEA<6)", {1, 2, 4, 5}},
        {"(C_LINEA=5)", {5}},
        {"(C_LINEA>7)", {}},
        // A part without an operator is no condition.
        {"(C_LINEA) AND (C_NUMVAR=1)", {1, 5}},
    };
    for (const Cas& cas : casos) {
        ds.SetFilter(cas.Filtre);
        EXPECT_EQ(Linies(ds), cas.Linies) << cas.Filtre;
    }
    ds.SetFiltered(false);
    EXPECT_EQ(Linies(ds).size(), 7u);
    EXPECT_EQ(MissatgeDe([&] {
                  ds.SetFilter("(C_NOHIES=1)");
                  ds.SetFiltered(true);
              }),
              QStringLiteral("Campo C_NOHIES no encontrado"));
}

// Past the last visible row the cursor stays on it: its fields, an edit and a delete never
// reach a row the filter hides.
// A name finds its field in any case, given as a text or as a literal, also after the
// structure changed under the same texts and when a literal's buffer now holds another name.
TEST_F(DataSet, ANameFindsItsFieldAfterTheStructureAndTheTextChange)
{
    const auto nom = [this](const auto& parNom) {
        const tPYCamp* camp = ds.FindField(parNom);
        return camp ? camp->FieldName() + QLatin1Char('/') + QString::number(camp->FieldNo()) : QStringLiteral("-");
    };
    const QString linia = QStringLiteral("C_LINEA");
    char text[16];
    std::strcpy(text, "C_LINEA");
    for (int vegada = 0; vegada < 2; ++vegada) {
        EXPECT_EQ(nom(linia), "C_LINEA/4");
        EXPECT_EQ(nom(text), "C_LINEA/4");
    }
    EXPECT_EQ(nom(QStringLiteral("c_linea")), "C_LINEA/4");
    EXPECT_EQ(nom("c_numvar"), "C_NUMVAR/1");
    std::strcpy(text, "C_NUMVAR");
    EXPECT_EQ(nom(text), "C_NUMVAR/1");
    std::strcpy(text, "C_NUMVARX");
    EXPECT_EQ(nom(text), "-");
    std::strcpy(text, "C_NUMVA");
    EXPECT_EQ(nom(text), "-");
    std::vector<tPYDefCamp> girats = CampsLinies();
    std::reverse(girats.begin(), girats.end());
    ds.CopiaEstructura(girats);
    EXPECT_EQ(nom(linia), "C_LINEA/2");
    std::strcpy(text, "C_LINEA");
    EXPECT_EQ(nom(text), "C_LINEA/2");
    EXPECT_EQ(nom(QStringLiteral("C_NUMVAR")), "C_NUMVAR/5");
}

TEST_F(DataSet, AFieldHandleFollowsEveryLayoutItMeets)
{
    const auto nom = [](const tPYDataSet& parDs, const tPYNomCamp& parNom) {
        const tPYCamp* camp = parNom.Camp(parDs);
        return camp ? camp->FieldName() + QLatin1Char('/') + QString::number(camp->FieldNo()) : QStringLiteral("-");
    };
    // Six datasets, more than a handle remembers, each of its own layout: the fields in order,
    // reversed, rotated by one and two, without C_LINEA, and a dataset never structured.
    std::vector<tPYDefCamp> girats = CampsLinies();
    std::reverse(girats.begin(), girats.end());
    std::vector<tPYDefCamp> rotats = CampsLinies();
    std::rotate(rotats.begin(), rotats.begin() + 1, rotats.end());
    std::vector<tPYDefCamp> rotatsDos = CampsLinies();
    std::rotate(rotatsDos.begin(), rotatsDos.begin() + 2, rotatsDos.end());
    std::vector<tPYDefCamp> sense = CampsLinies();
    sense.erase(sense.begin() + 4);
    tPYDataSet revers, rotat, rotatDos, senseLinia, buit;
    revers.CopiaEstructura(girats);
    rotat.CopiaEstructura(rotats);
    rotatDos.CopiaEstructura(rotatsDos);
    senseLinia.CopiaEstructura(sense);
    for (int vegada = 0; vegada < 3; ++vegada) {
        EXPECT_EQ(nom(ds, "C_LINEA"_camp), "C_LINEA/4");
        EXPECT_EQ(nom(revers, "C_LINEA"_camp), "C_LINEA/2");
        EXPECT_EQ(nom(rotat, "C_LINEA"_camp), "C_LINEA/3");
        EXPECT_EQ(nom(rotatDos, "C_LINEA"_camp), "C_LINEA/2");
        EXPECT_EQ(nom(senseLinia, "C_LINEA"_camp), "-");
        EXPECT_EQ(nom(buit, "C_LINEA"_camp), "-");
        EXPECT_EQ(nom(revers, "c_numvar"_camp), "C_NUMVAR/5");
    }
    // A numbered family's handles carry their numbers.
    std::vector<tPYDefCamp> numerats;
    for (int n = 1; n <= 18; ++n)
        numerats.push_back({QStringLiteral("S_CANT%1").arg(n), tPYTipusCamp::Currency, 0, false});
    tPYDataSet nomina;
    nomina.CopiaEstructura(numerats);
    EXPECT_EQ(nom(nomina, *tPYNomsNumerats<"S_CANT">::De(1)), "S_CANT1/0");
    EXPECT_EQ(nom(nomina, *tPYNomsNumerats<"S_CANT">::De(18)), "S_CANT18/17");
    EXPECT_EQ(nom(nomina, *tPYNomsNumerats<"S_CANT">::De(19)), "-");
    EXPECT_EQ(tPYNomsNumerats<"S_CANT">::De(0), nullptr);
    EXPECT_EQ(tPYNomsNumerats<"S_CANT">::De(33), nullptr);
    // The same dataset structured again: its old layout's numbers are never taken for the new one.
    ds.CopiaEstructura(girats);
    EXPECT_EQ(nom(ds, "C_LINEA"_camp), "C_LINEA/2");
    ds.CopiaEstructura(sense);
    EXPECT_EQ(nom(ds, "C_LINEA"_camp), "-");
    EXPECT_EQ(MissatgeDe([this] { ds.FieldByName("C_LINEA"_camp); }), "Campo C_LINEA no encontrado");
}

TEST_F(DataSet, AtTheEndsTheCursorStaysOnTheLastRowItShowed)
{
    OmpleLinies();
    ds.SetFilter("(C_NUMVAR=4)");
    ds.SetFiltered(true);
    ds.First();
    ds.Next();
    EXPECT_TRUE(ds.Eof());
    EXPECT_EQ(ds.FieldByName("C_LINEA").AsInteger(), 4);
    ds.Delete();
    EXPECT_TRUE(ds.IsEmpty());
    ds.SetFiltered(false);
    EXPECT_EQ(Linies(ds), (std::vector<int>{1, 2, 3, 5, 6, 7}));
}

TEST_F(DataSet, AnEmptyStoreIsAtItsEndAtOnce)
{
    ds.First();
    EXPECT_TRUE(ds.Eof());
    EXPECT_TRUE(ds.Bof());
    EXPECT_TRUE(ds.IsEmpty());
    EXPECT_EQ(ds.GetRecordCount(), 0);
    EXPECT_TRUE(ds.FieldByName("C_LINEA").IsNull());
    EXPECT_TRUE(ds.FieldByName("C_PERIODO").AsString().isEmpty());
    ds.Last();
    EXPECT_TRUE(ds.Eof() && ds.Bof());
    EXPECT_TRUE(ds.GetBookmark().isEmpty());
    // Emptied, a filled store is as empty.
    OmpleLinies();
    ds.EmptyDataSet();
    ds.First();
    EXPECT_TRUE(ds.Eof());
    EXPECT_EQ(ds.GetRecordCount(), 0);
}

TEST_F(DataSet, ADeleteWithoutARowSaysThePosition)
{
    ds.First();
    EXPECT_EQ(MissatgeDe([&] { ds.Delete(); }), QStringLiteral("Nº registro incorrecto : -1"));
    EXPECT_EQ(MissatgeDe([&] { ds.Edit(); }), QStringLiteral("Nº registro incorrecto : -1"));
    // A second cursor left past the rows the first one deleted.
    OmpleLinies();
    tPYDataSet vista;
    vista.VinculaAmbPYDataSet(&ds);
    vista.Last();
    ASSERT_EQ(vista.Posicio(), 6);
    ds.First();
    for (int i = 0; i < 3; ++i)
        ds.Delete();
    EXPECT_EQ(MissatgeDe([&] { vista.Delete(); }), QStringLiteral("Nº registro incorrecto : 6"));
    EXPECT_EQ(ds.GetRecordCount(), 4);
}

TEST_F(DataSet, ASecondCursorKeepsItsPositionAndFilterAndSeesTheFirstsDeletions)
{
    OmpleLinies();
    tPYDataSet vista;
    vista.VinculaAmbPYDataSet(&ds);
    EXPECT_TRUE(vista.Vinculat());
    vista.SetFilter("(C_PERIODO=' 1')");
    vista.SetFiltered(true);
    vista.First();
    vista.Next();
    ASSERT_EQ(vista.FieldByName("C_LINEA").AsInteger(), 2);

    // The first cursor moves, unfiltered, and deletes line 1: the rows move down under the
    // second one, which stays on its position and now shows the row that came there.
    ds.First();
    ds.Next();
    ds.Next();
    EXPECT_EQ(ds.FieldByName("C_LINEA").AsInteger(), 3);
    ds.First();
    ds.Delete();
    EXPECT_EQ(vista.Posicio(), 1);
    EXPECT_EQ(vista.FieldByName("C_LINEA").AsInteger(), 3);
    EXPECT_EQ(Linies(vista), (std::vector<int>{2, 4, 6, 7}));
    EXPECT_EQ(Linies(ds), (std::vector<int>{2, 3, 4, 5, 6, 7}));

    // A row appended through either is the other's; emptying either empties both.
    Afegeix(vista, " 1", 1, 8);
    EXPECT_EQ(Linies(ds).back(), 8);
    EXPECT_EQ(ds.GetRecordCount(), 7);
    vista.EmptyDataSet();
    ds.First();
    EXPECT_TRUE(ds.Eof());

    // Back on a store of its own, the view is empty and the other keeps its rows.
    Afegeix(ds, " 1", 1, 9);
    vista.VinculaAmbPYDataSet(nullptr);
    EXPECT_FALSE(vista.Vinculat());
    vista.First();
    EXPECT_TRUE(vista.Eof());
    EXPECT_EQ(Linies(ds), (std::vector<int>{9}));
}

// Whether a view's row passes its filter follows every change of the row, of the store and of
// the filter, whichever cursor makes it.
TEST_F(DataSet, AViewsRowPassesItsFilterAsTheRowStandsNow)
{
    OmpleLinies();
    tPYDataSet vista;
    vista.VinculaAmbPYDataSet(&ds);
    vista.SetFilter("(C_PERIODO=' 1')");
    vista.SetFiltered(true);
    vista.First();
    ASSERT_EQ(vista.FieldByName("C_LINEA").AsInteger(), 1);
    EXPECT_TRUE(vista.CompleixFiltre());

    // The other cursor edits the row under the view: posted, written during an edit, cancelled.
    ds.First();
    ds.Edit();
    ds.FieldByName("C_PERIODO").SetAsString(" 2");
    ds.Post();
    EXPECT_FALSE(vista.CompleixFiltre());
    ds.Edit();
    ds.FieldByName("C_PERIODO").SetAsString(" 1");
    EXPECT_TRUE(vista.CompleixFiltre());
    ds.Cancel();
    EXPECT_FALSE(vista.CompleixFiltre());
    EXPECT_FALSE(vista.IsEmpty());
    // A write of the value the row holds changes nothing; the next that differs is seen, a clear too.
    ds.Edit();
    ds.FieldByName("C_PERIODO").SetAsString(" 2");
    EXPECT_FALSE(vista.CompleixFiltre());
    ds.FieldByName("C_PERIODO").SetAsString(" 1");
    ds.FieldByName("C_PERIODO").SetAsString(" 1");
    EXPECT_TRUE(vista.CompleixFiltre());
    ds.FieldByName("C_PERIODO").Clear();
    EXPECT_FALSE(vista.CompleixFiltre());
    EXPECT_EQ(ds.FieldByName("C_PERIODO").AsString(), QString());
    ds.FieldByName("C_PERIODO").SetAsString(" 1");
    EXPECT_TRUE(vista.CompleixFiltre());
    ds.Cancel();
    EXPECT_FALSE(vista.CompleixFiltre());

    // Deleted, the row under the view is the next one, which passes.
    ds.First();
    ds.Delete();
    EXPECT_EQ(vista.Posicio(), 0);
    EXPECT_TRUE(vista.CompleixFiltre());

    // Another filter on the same row.
    vista.SetFilter("(C_PERIODO='11')");
    EXPECT_EQ(vista.FieldByName("C_LINEA").AsInteger(), 3);
    EXPECT_TRUE(vista.CompleixFiltre());
    ds.First();
    ds.Next();
    ASSERT_EQ(ds.FieldByName("C_LINEA").AsInteger(), 3);
    ds.Edit();
    ds.FieldByName("C_PERIODO").SetAsString("12");
    ds.Post();
    EXPECT_FALSE(vista.CompleixFiltre());
    EXPECT_TRUE(vista.IsEmpty());

    // Emptied through the other cursor, and back on a store of its own.
    ds.Edit();
    ds.FieldByName("C_PERIODO").SetAsString("11");
    ds.Post();
    EXPECT_FALSE(vista.IsEmpty());
    ds.EmptyDataSet();
    EXPECT_FALSE(vista.CompleixFiltre());
    EXPECT_TRUE(vista.IsEmpty());
    Afegeix(ds, "11", 1, 8);
    vista.First();
    EXPECT_TRUE(vista.CompleixFiltre());
    vista.VinculaAmbPYDataSet(nullptr);
    EXPECT_FALSE(vista.CompleixFiltre());
    EXPECT_TRUE(vista.IsEmpty());
}

// Writes of fields outside a view's filter leave its row's answer; a write of any field of the
// filter, by the other cursor or by the view itself, is seen at once.
TEST_F(DataSet, AWriteOutsideTheFilterLeavesTheRowsAnswerAndOneInsideChangesIt)
{
    OmpleLinies();
    tPYDataSet vista;
    vista.VinculaAmbPYDataSet(&ds);
    vista.SetFilter("(C_PERIODO=' 1') AND (C_NUMVAR<=3)");
    vista.SetFiltered(true);
    vista.First();
    ASSERT_EQ(vista.FieldByName("C_LINEA").AsInteger(), 1);
    ds.First();
    ds.Edit();
    ds.FieldByName("C_IMPORTE").SetAsCurrency(Money(5));
    ds.FieldByName("C_LINEA").SetAsInteger(9);
    EXPECT_TRUE(vista.CompleixFiltre());
    EXPECT_EQ(vista.FieldByName("C_LINEA").AsInteger(), 9);
    ds.FieldByName("C_NUMVAR").SetAsInteger(4);
    EXPECT_FALSE(vista.CompleixFiltre());
    ds.FieldByName("C_IMPORTE").SetAsCurrency(Money(6));
    EXPECT_FALSE(vista.CompleixFiltre());
    ds.FieldByName("C_NUMVAR").SetAsInteger(3);
    EXPECT_TRUE(vista.CompleixFiltre());
    ds.Post();
    vista.Edit();
    vista.FieldByName("C_FEC_CTL").SetAsDate(QDate(2018, 3, 1));
    EXPECT_TRUE(vista.CompleixFiltre());
    vista.FieldByName("C_PERIODO").SetAsString(" 2");
    EXPECT_FALSE(vista.CompleixFiltre());
    vista.Cancel();
    EXPECT_TRUE(vista.CompleixFiltre());
    EXPECT_EQ(Linies(vista), (std::vector<int>{9, 2, 7}));
}

// A filter text given again filters as it did the first time, also after other filters and on
// a new structure whose fields lie elsewhere.
TEST_F(DataSet, AFilterTextGivenAgainFiltersAsTheFirstTime)
{
    OmpleLinies();
    ds.SetFiltered(true);
    const QString filtres[] = {"(C_PERIODO=' 1') AND (C_NUMVAR<=3)", "(C_PERIODO=' 2')", "C_NUMVAR>3"};
    const std::vector<int> linies[] = {{1, 2, 7}, {5}, {4, 6}};
    for (int volta = 0; volta < 3; ++volta)
        for (int i = 0; i < 3; ++i) {
            ds.SetFilter(filtres[i]);
            EXPECT_EQ(Linies(ds), linies[i]) << filtres[i].toStdString() << " round " << volta;
        }
    std::vector<tPYDefCamp> altres = CampsLinies();
    std::rotate(altres.begin(), altres.begin() + 2, altres.end());
    ds.CopiaEstructura(altres);
    OmpleLinies();
    for (int i = 0; i < 3; ++i) {
        ds.SetFilter(filtres[i]);
        EXPECT_EQ(Linies(ds), linies[i]) << filtres[i].toStdString() << " new structure";
    }
}

// The row routines read a dataset's texts, days and numbers as they read the fields' values:
// null, zero bytes, midnight, another time of day, the old day zero, a text, an amount, a number.
TEST_F(DataSet, TheRowsTextsAndDaysAreTheValuesTextsAndDays)
{
    const QDateTime dates[] = {QDateTime(), QDateTime(QDate(2018, 3, 31), QTime(0, 0)),
                               QDateTime(QDate(2018, 3, 25), QTime(2, 30)), QDateTime(QDate(1899, 12, 30), QTime(0, 0))};
    for (const QDateTime& data : dates) {
        Afegeix(ds, " 3", 7, 1);
        ds.Edit();
        ds.FieldByName("C_FEC_CTL").SetValue(data.isValid() ? QVariant(data) : QVariant());
        ds.FieldByName("C_IMPORTE").SetAsCurrency(Money::fromString(QStringLiteral("-2.50")));
        ds.Post();
    }
    // A new record of a structure whose date is required holds zero bytes.
    tPYDataSet obligatori;
    obligatori.CopiaEstructura({{"D", tPYTipusCamp::DateTime, 0, true}, {"T", tPYTipusCamp::String, 4, true}});
    obligatori.Append();
    obligatori.Post();
    for (tPYDataSet* dades : {&ds, &obligatori})
        for (dades->First(); !dades->Eof(); dades->Next()) {
            const tFilaPYDataSet fila(*dades);
            tFilaPYMemoria valors;
            for (int i = 0; i < dades->FieldCount(); ++i)
                valors.Valors[dades->Field(i).FieldName()] = dades->Field(i).Value();
            for (int i = 0; i < dades->FieldCount(); ++i) {
                const QString nom = dades->Field(i).FieldName();
                EXPECT_EQ(TexteCampPY(fila, nom), TexteCampPY(valors, nom)) << nom.toStdString();
                EXPECT_EQ(DataCampPY(fila, nom), DataCampPY(valors, nom)) << nom.toStdString();
                EXPECT_EQ(EnterCampPY(fila, nom), EnterCampPY(valors, nom)) << nom.toStdString();
            }
            // A handle reads what the name reads, in a layout with the field and in one without.
            const std::pair<const tPYNomCamp*, const char*> handles[] = {
                {&"C_PERIODO"_camp, "C_PERIODO"}, {&"C_NUMVAR"_camp, "C_NUMVAR"}, {&"C_IMPORTE"_camp, "C_IMPORTE"},
                {&"C_FEC_CTL"_camp, "C_FEC_CTL"}, {&"T"_camp, "T"}, {&"D"_camp, "D"}};
            for (const auto& [handle, nom] : handles) {
                EXPECT_EQ(fila.Texte(*handle), fila.Texte(QLatin1String(nom))) << nom;
                EXPECT_EQ(fila.Enter(*handle), fila.Enter(QLatin1String(nom))) << nom;
            }
        }
    ds.First();
    ds.Next();
    EXPECT_EQ(DataCampPY(tFilaPYDataSet(ds), "C_FEC_CTL"), QDate(2018, 3, 31));
    EXPECT_EQ(TexteCampPY(tFilaPYDataSet(ds), "C_PERIODO"), QStringLiteral(" 3"));
    EXPECT_EQ(EnterCampPY(tFilaPYDataSet(ds), "C_NUMVAR"), 7);
    EXPECT_EQ(EnterCampPY(tFilaPYDataSet(ds), "C_IMPORTE"), -3);
}

// A view may outlive the dataset whose rows it shows: it is then on an empty store.
TEST_F(DataSet, AViewOfAFreedDatasetIsEmpty)
{
    tPYDataSet vista;
    {
        tPYDataSet cache;
        cache.CopiaEstructura(CampsLinies());
        Afegeix(cache, " 1", 1, 1);
        vista.VinculaAmbPYDataSet(&cache);
        EXPECT_EQ(vista.GetRecordCount(), 1);
    }
    vista.First();
    EXPECT_TRUE(vista.Eof());
    EXPECT_EQ(vista.GetRecordCount(), 0);
}

TEST_F(DataSet, NullFlagsFollowEveryWriteAndRequiredFieldsNeverAreNull)
{
    ds.Append();
    tPYCamp& numVar = ds.FieldByName("C_NUMVAR");
    tPYCamp& import = ds.FieldByName("C_IMPORTE");
    tPYCamp& data = ds.FieldByName("C_FEC_CTL");
    tPYCamp& linia = ds.FieldByName("C_LINEA");
    // A new row: the nullable fields null, the required ones zero.
    EXPECT_TRUE(numVar.IsNull());
    EXPECT_TRUE(import.IsNull());
    EXPECT_TRUE(data.IsNull());
    EXPECT_FALSE(linia.IsNull());
    EXPECT_EQ(linia.AsInteger(), 0);
    EXPECT_EQ(numVar.AsInteger(), 0);
    EXPECT_EQ(import.AsCurrency(), Money());
    EXPECT_FALSE(numVar.Value().isValid());

    numVar.SetAsInteger(999);
    import.SetAsCurrency(Money::fromString(u"1234.5678"));
    data.SetAsDate(QDate(2017, 12, 31));
    EXPECT_FALSE(numVar.IsNull());
    EXPECT_EQ(numVar.AsInteger(), 999);
    EXPECT_EQ(import.AsCurrency(), Money::fromString(u"1234.5678"));
    EXPECT_EQ(import.AsString(), QStringLiteral("1234.5678"));
    EXPECT_EQ(data.AsDate(), QDate(2017, 12, 31));
    EXPECT_EQ(data.AsString(), QStringLiteral("31/12/2017"));

    // The bytes in the record: the value, then the flag; null gives zeros and false.
    std::byte bytes[8];
    EXPECT_TRUE(ds.GetFieldData(numVar, bytes));
    qint16 valor;
    std::memcpy(&valor, bytes, sizeof(valor));
    EXPECT_EQ(valor, 999);
    import.Clear();
    data.SetValue(QVariant());
    EXPECT_TRUE(import.IsNull());
    EXPECT_TRUE(data.IsNull());
    std::memset(bytes, 0x55, sizeof(bytes));
    EXPECT_FALSE(ds.GetFieldData(import, bytes));
    EXPECT_EQ(std::memcmp(bytes, "\0\0\0\0\0\0\0\0", 8), 0);
    ds.Post();
    EXPECT_EQ(ds.RecordSize(), 6 + 3 + 9 + 9 + 4 + 1 + 1);

    // Writing needs an edit; reading with no row gives no data and leaves the buffer.
    EXPECT_EQ(MissatgeDe([&] { numVar.SetAsInteger(1); }),
              QStringLiteral("El conjunto de datos no está en modo de edición o inserción"));
    ds.EmptyDataSet();
    std::memset(bytes, 0x55, sizeof(bytes));
    EXPECT_FALSE(ds.GetFieldData(linia, bytes));
    EXPECT_EQ(bytes[0], std::byte{0x55});
}

TEST_F(DataSet, TextsAreCutToTheirSizeAndValuesThatDoNotConvertAreRefused)
{
    ds.Append();
    ds.FieldByName("C_PERIODO").SetAsString(QStringLiteral("E1X"));
    EXPECT_EQ(ds.FieldByName("C_PERIODO").AsString(), QStringLiteral("E1"));
    EXPECT_THROW(ds.FieldByName("C_NUMVAR").SetValue(QStringLiteral("dos")), EConvertError);
    EXPECT_TRUE(ds.FieldByName("C_NUMVAR").IsNull());
    ds.FieldByName("C_NUMVAR").SetValue(QStringLiteral(" 12 "));
    EXPECT_EQ(ds.FieldByName("C_NUMVAR").AsInteger(), 12);
    ds.FieldByName("C_IMPORTE").SetValue(QStringLiteral("10.125"));
    EXPECT_EQ(ds.FieldByName("C_IMPORTE").AsCurrency(), Money::fromString(u"10.125"));
}

// A text of every length up to its field's size reads back as written, whatever characters
// stand beside its end (a zero in the middle ends it).
TEST_F(DataSet, EveryLengthOfATextReadsBackWhole)
{
    tPYDataSet textos;
    textos.CopiaEstructura({{"A", tPYTipusCamp::String, 1, false},
                            {"T", tPYTipusCamp::String, 11, false},
                            {"R", tPYTipusCamp::String, 9, true}});
    const QString lletres = QStringLiteral("\u0100Z\uffff\u00e7\u8000b\u0001c\u0101dE");
    for (int n = 0; n <= 11; ++n) {
        textos.Append();
        textos.FieldByName("A").SetAsString(QStringLiteral("x"));
        textos.FieldByName("T").SetAsString(lletres.left(n));
        textos.FieldByName("R").SetAsString(lletres.mid(2, n));
        textos.Post();
        EXPECT_EQ(textos.FieldByName("T").AsString(), lletres.left(n)) << n;
        EXPECT_EQ(textos.FieldByName("R").AsString(), lletres.mid(2, qMin(n, 9))) << n;
        EXPECT_EQ(textos.FieldByName("A").AsString(), QStringLiteral("x"));
    }
    textos.Append();
    textos.FieldByName("T").SetAsString(QStringLiteral("ab") + QChar(u'\0') + QStringLiteral("cdef"));
    textos.Post();
    EXPECT_EQ(textos.FieldByName("T").AsString(), QStringLiteral("ab"));
}

// A text compared where it stands in the record orders as its text does: code unit by code
// unit (a unit above 0x7fff is above the lower ones), a prefix before the longer text, a null
// text as the empty one; at the odd offsets a nullable field before it leaves.
TEST_F(DataSet, ATextComparedInItsRecordOrdersAsItsText)
{
    tPYDataSet textos;
    textos.CopiaEstructura({{"A", tPYTipusCamp::String, 1, false}, {"T", tPYTipusCamp::String, 6, false}});
    const auto signe = [](int parOrdre) { return parOrdre < 0 ? -1 : (parOrdre > 0 ? 1 : 0); };
    const QString valors[] = {QString(), QStringLiteral(" 1"), QStringLiteral(" 2"), QStringLiteral("11"),
                              QStringLiteral("1"), QStringLiteral("\u8000b"), QStringLiteral("\uffff"),
                              QStringLiteral("\u00e7a"), QStringLiteral("L00"), QStringLiteral("L001")};
    for (const QString& text : valors) {
        textos.Append();
        if (!text.isNull())
            textos.FieldByName("T").SetAsString(text);
        textos.Post();
        const tPYCamp& camp = textos.FieldByName("T");
        for (const QString& altre : valors)
            EXPECT_EQ(camp.ComparaText(altre), signe(camp.AsString().compare(altre)))
                << text.toStdString() << " / " << altre.toStdString();
    }
    textos.First();
    EXPECT_TRUE(textos.FieldByName("T").IsNull());
    EXPECT_EQ(textos.FieldByName("T").ComparaText(u""), 0);
    EXPECT_EQ(textos.FieldByName("T").ComparaText(u"a"), -1);
}

// A day given as a value is its midnight, the same bytes as the day given as a date-time; no
// day clears the field.
TEST_F(DataSet, ADayGivenAsAValueIsItsMidnight)
{
    const QDate dies[] = {QDate(2018, 3, 25), QDate(2018, 10, 28), QDate(1899, 12, 30), QDate(2000, 2, 29),
                          QDate(1, 1, 1), QDate()};
    for (const QDate& dia : dies) {
        ds.Append();
        ds.FieldByName("C_FEC_CTL").SetValue(dia);
        const QDateTime comDia = ds.FieldByName("C_FEC_CTL").AsDateTime();
        const bool nul = ds.FieldByName("C_FEC_CTL").IsNull();
        ds.FieldByName("C_FEC_CTL").SetValue(QDateTime(dia, QTime(0, 0)));
        EXPECT_EQ(ds.FieldByName("C_FEC_CTL").AsDateTime(), comDia) << dia.toString().toStdString();
        EXPECT_EQ(ds.FieldByName("C_FEC_CTL").IsNull(), nul);
        EXPECT_EQ(nul, !dia.isValid());
        if (dia.isValid())
            EXPECT_EQ(ds.FieldByName("C_FEC_CTL").AsDate(), dia);
        ds.Cancel();
    }
}

// Every memo and blob field of a row is the row's one memo text.
TEST_F(DataSet, TheMemoStreamWritesTheRowsMemoTextWhenItGoes)
{
    Afegeix(ds, " 1", 1, 1);
    Afegeix(ds, " 1", 1, 2);
    ds.First();
    ds.Edit();
    tPYCamp& memo = ds.FieldByName("COMENTARIO");
    {
        auto stream = ds.CreateBlobStream(memo, tPYModeBlob::Escriptura);
        stream->WriteString(QStringLiteral("Baja por "));
        stream->WriteString(QStringLiteral("enfermedad"));
        EXPECT_TRUE(memo.IsNull());  // not yet: the text is stored when the stream goes
    }
    ds.Post();
    EXPECT_EQ(memo.AsString(), QStringLiteral("Baja por enfermedad"));
    EXPECT_EQ(ds.FieldByName("OBSERVA").AsString(), QStringLiteral("Baja por enfermedad"));
    {
        auto lectura = ds.CreateBlobStream(memo, tPYModeBlob::Lectura);
        EXPECT_EQ(lectura->ReadString(4), QStringLiteral("Baja"));
        EXPECT_EQ(lectura->Position(), 4);
        EXPECT_EQ(lectura->DataSet, nullptr);
    }
    {
        auto canvi = ds.CreateBlobStream(memo, tPYModeBlob::LecturaEscriptura);
        canvi->Seek(9);
        canvi->WriteString(QStringLiteral("accidente"));
    }
    EXPECT_EQ(memo.AsString(), QStringLiteral("Baja por accidented"));
    ds.Next();
    EXPECT_TRUE(memo.AsString().isEmpty());
    // The memo follows its row when rows move.
    ds.InsertaAPosicioActual();
    ds.FieldByName("C_LINEA").SetAsInteger(9);
    ds.FieldByName("COMENTARIO").SetAsString(QStringLiteral("nueva"));
    ds.Post();
    EXPECT_EQ(Linies(ds), (std::vector<int>{1, 9, 2}));
    ds.First();
    ds.Delete();
    EXPECT_EQ(ds.FieldByName("C_LINEA").AsInteger(), 9);
    EXPECT_EQ(memo.AsString(), QStringLiteral("nueva"));
}

TEST_F(DataSet, CancelTakesBackAnInsertAndAnEdit)
{
    Afegeix(ds, " 1", 1, 1);
    ds.Append();
    ds.FieldByName("C_LINEA").SetAsInteger(2);
    ds.Cancel();
    EXPECT_EQ(ds.GetRecordCount(), 1);
    ds.First();
    ds.Edit();
    ds.FieldByName("C_LINEA").SetAsInteger(5);
    ds.FieldByName("C_NUMVAR").Clear();
    ds.FieldByName("COMENTARIO").SetAsString(QStringLiteral("x"));
    ds.Cancel();
    EXPECT_EQ(ds.FieldByName("C_LINEA").AsInteger(), 1);
    EXPECT_EQ(ds.FieldByName("C_NUMVAR").AsInteger(), 1);
    EXPECT_TRUE(ds.FieldByName("COMENTARIO").AsString().isEmpty());
    EXPECT_EQ(ds.State(), dsBrowse);
}

TEST_F(DataSet, ABookmarkLeadsBackToItsRow)
{
    OmpleLinies();
    ds.First();
    ds.Next();
    ds.Next();
    const QByteArray marcador = ds.GetBookmark();
    ASSERT_EQ(marcador.size(), 4);
    ds.Last();
    ds.GotoBookmark(marcador);
    EXPECT_EQ(ds.FieldByName("C_LINEA").AsInteger(), 3);
    // A row the filter hides: the next one it shows.
    ds.SetFilter("(C_PERIODO=' 1')");
    ds.SetFiltered(true);
    ds.GotoBookmark(marcador);
    EXPECT_EQ(ds.FieldByName("C_LINEA").AsInteger(), 4);
}

// A photograph with its copy of the records tells whether the store still holds the same
// values: the same values written again, or a row deleted and added back the same, change
// nothing; any other value, memo text, row count, filter or (when asked) place does.
TEST_F(DataSet, APhotographTellsTheSameValuesFromChangedOnes)
{
    OmpleLinies();
    const auto escriu = [&](int parLinia, const std::function<void()>& parEscriptura) {
        for (ds.First(); ds.FieldByName("C_LINEA").AsInteger() != parLinia; ds.Next()) {
        }
        ds.Edit();
        parEscriptura();
        ds.Post();
    };
    ds.First();
    ds.Next();
    tPYDataSet::tFotografia foto;
    ds.OmpleFotografia(foto, true);
    tPYDataSet::tFotografia sensecopia;
    ds.OmpleFotografia(sensecopia, false);
    EXPECT_TRUE(ds.MateixaFotografia(foto, true));

    // The last row deleted and appended again, the same values and memo.
    ds.Last();
    ds.Delete();
    Afegeix(ds, " 1", QVariant(), 7);
    EXPECT_TRUE(ds.MateixaFotografia(foto, false));
    EXPECT_FALSE(ds.MateixaFotografia(foto, true)) << "another row is current";
    EXPECT_FALSE(ds.MateixaFotografia(sensecopia, false)) << "without a copy only the version tells";
    ds.TornaALaPosicio(foto);
    EXPECT_TRUE(ds.MateixaFotografia(foto, true));
    EXPECT_EQ(ds.FieldByName("C_LINEA").AsInteger(), 2);

    struct tCas {
        const char* Nom;
        std::function<void()> Canvi;
        std::function<void()> Desfa;
    };
    const std::vector<tCas> casos{
        {"an amount", [&] { escriu(3, [&] { ds.FieldByName("C_IMPORTE").SetAsCurrency(Money(1)); }); },
         [&] { escriu(3, [&] { ds.FieldByName("C_IMPORTE").Clear(); }); }},
        {"a null", [&] { escriu(7, [&] { ds.FieldByName("C_NUMVAR").SetAsInteger(0); }); },
         [&] { escriu(7, [&] { ds.FieldByName("C_NUMVAR").Clear(); }); }},
        {"a memo", [&] { escriu(4, [&] { ds.PosaTexteMemo(QStringLiteral("NOTA")); }); },
         [&] { escriu(4, [&] { ds.PosaTexteMemo(QString()); }); }},
        {"a row more", [&] { Afegeix(ds, " 3", 1, 8); },
         [&] {
             ds.Last();
             ds.Delete();
         }},
        {"a filter", [&] { ds.SetFilter(QStringLiteral("(C_PERIODO=' 1')")); }, [&] { ds.SetFilter(QString()); }},
        {"an edit begun", [&] { ds.Edit(); }, [&] { ds.Cancel(); }},
    };
    for (const tCas& cas : casos) {
        cas.Canvi();
        EXPECT_FALSE(ds.MateixaFotografia(foto, false)) << cas.Nom;
        cas.Desfa();
        ds.TornaALaPosicio(foto);
        EXPECT_TRUE(ds.MateixaFotografia(foto, true)) << cas.Nom << " undone";
    }

    // A field left aside may differ; the others still count.
    escriu(2, [&] { ds.FieldByName("C_IMPORTE").SetAsCurrency(Money(5)); });
    EXPECT_TRUE(ds.MateixaFotografia(foto, false, "C_IMPORTE"));
    EXPECT_FALSE(ds.MateixaFotografia(foto, false, "C_FEC_CTL"));
    EXPECT_TRUE(ds.MateixaFotografia(foto, false, "C_IMPORTE"));
    EXPECT_FALSE(ds.MateixaFotografia(foto, false)) << "nothing left aside";
    EXPECT_FALSE(ds.MateixaFotografia(foto, false, "NO_HI_ES")) << "a name the layout lacks";
    escriu(2, [&] { ds.FieldByName("C_LINEA").SetAsInteger(20); });
    EXPECT_FALSE(ds.MateixaFotografia(foto, false, "C_IMPORTE"));
}

// A row's bytes mean something only in its own layout: another structure is refused, even of
// the same size.
TEST_F(DataSet, ARowIsCopiedOnlyBetweenDatasetsOfTheSameStructure)
{
    Afegeix(ds, " 1", 3, 1);
    ds.First();
    ds.Edit();
    ds.FieldByName("C_IMPORTE").SetAsCurrency(Money::fromString(u"-0.0001"));
    ds.FieldByName("COMENTARIO").SetAsString(QStringLiteral("copiada"));
    ds.Post();

    tPYDataSet copia;
    copia.CopiaEstructura(CampsLinies());
    copia.CopiaRegistre(ds);
    copia.CopiaRegistre(ds);
    EXPECT_EQ(copia.GetRecordCount(), 2);
    EXPECT_EQ(copia.State(), dsBrowse);
    EXPECT_EQ(copia.FieldByName("C_NUMVAR").AsInteger(), 3);
    EXPECT_EQ(copia.FieldByName("C_IMPORTE").AsCurrency(), Money::fromString(u"-0.0001"));
    EXPECT_TRUE(copia.FieldByName("C_FEC_CTL").IsNull());
    EXPECT_EQ(copia.FieldByName("COMENTARIO").AsString(), QStringLiteral("copiada"));

    auto campsAltres = CampsLinies();
    std::swap(campsAltres[1], campsAltres[4]);  // the same fields in another order
    tPYDataSet altra;
    altra.CopiaEstructura(campsAltres);
    EXPECT_EQ(MissatgeDe([&] { altra.CopiaRegistre(ds); }),
              QStringLiteral("No se puede copiar el registro: la estructura de origen es distinta"));
    EXPECT_EQ(altra.GetRecordCount(), 0);
    EXPECT_THROW(altra.VinculaAmbPYDataSet(&ds), EM72Error);

    // A structure that matched once is compared again when either side takes another.
    copia.CopiaEstructura(campsAltres);
    EXPECT_THROW(copia.CopiaRegistre(ds), EM72Error);
    copia.CopiaEstructura(CampsLinies());
    copia.CopiaRegistre(ds);
    ds.CopiaEstructura(campsAltres);
    Afegeix(ds, " 2", 4, 7);
    EXPECT_THROW(copia.CopiaRegistre(ds), EM72Error);
    EXPECT_EQ(copia.GetRecordCount(), 1);
    ds.CopiaEstructura(CampsLinies());
    Afegeix(ds, " 1", 3, 1);
    ds.First();

    // Copying within one store takes the row before the store grows, and stands on the copy.
    ds.CopiaRegistre(ds);
    EXPECT_EQ(ds.Posicio(), 1);
    EXPECT_FALSE(ds.Eof());
    EXPECT_EQ(ds.FieldByName("C_NUMVAR").AsInteger(), 3);
    EXPECT_EQ(Linies(ds), (std::vector<int>{1, 1}));
}

// Where a cache's positioning on a worker ends, from every place it can start: the first row
// from the current one on whose number is not less than the worker's, found by walking record by
// record. A store in the field's order is not walked through, but the place and the flags are the
// walk's; a store out of order, or filtered, is walked.
class tPYCalculPosicio : public tPYCalcul {
public:
    using tPYCalcul::PosicionaPrimerNoMenor;
};

TEST(DataSetOrdre, ThePositioningOnAWorkerEndsWhereTheWalkRecordByRecordEnds)
{
    const auto camina = [](tPYDataSet& parDs, int parValor) {
        const tPYCamp& camp = parDs.FieldByName("C_LINEA");
        if (parDs.Eof())
            parDs.Prior();
        while (camp.AsInteger() >= parValor) {
            parDs.Prior();
            if (parDs.Bof())
                break;
        }
        while (!parDs.Eof() && camp.AsInteger() < parValor)
            parDs.Next();
    };
    const std::vector<std::vector<int>> magatzems{
        {1, 1, 2, 2, 2, 3, 5, 5, 6, 8, 9, 9}, {4}, {3, 7}, {1, 2, 3, 9, 5, 6, 7, 8}};
    for (const std::vector<int>& linies : magatzems) {
        for (const bool filtrat : {false, true}) {
            tPYDataSet ds;
            ds.CopiaEstructura(CampsLinies());
            // Every third row is hidden by the filter.
            for (size_t i = 0; i < linies.size(); ++i)
                Afegeix(ds, " 1", i % 3 == 1 ? 2 : 1, linies[i]);
            if (filtrat) {
                ds.SetFilter("(C_NUMVAR<=1)");
                ds.SetFiltered(true);
            }
            // Every start: the first row, each row reached by a bookmark, the last one, past the end.
            const int inicis = int(linies.size()) + 3;
            for (int inici = 0; inici < inicis; ++inici) {
                for (int valor = 0; valor <= 10; ++valor) {
                    tPYDataSet::tFotografia esperat;
                    tPYDataSet::tFotografia obtingut;
                    for (const bool model : {true, false}) {
                        if (inici == 0) {
                            ds.First();
                        } else if (inici <= int(linies.size())) {
                            const qint32 posicio = inici - 1;
                            ds.GotoBookmark(QByteArray(reinterpret_cast<const char*>(&posicio), sizeof(posicio)));
                        } else {
                            ds.Last();
                            if (inici == inicis - 1)
                                ds.Next();
                        }
                        if (model)
                            camina(ds, valor);
                        else
                            tPYCalculPosicio::PosicionaPrimerNoMenor(&ds, QStringLiteral("C_LINEA"), valor);
                        ds.OmpleFotografia(model ? esperat : obtingut, false);
                    }
                    EXPECT_EQ(obtingut.Index, esperat.Index) << linies.size() << " " << inici << " " << valor;
                    EXPECT_EQ(obtingut.Bof, esperat.Bof) << linies.size() << " " << inici << " " << valor;
                    EXPECT_EQ(obtingut.Eof, esperat.Eof) << linies.size() << " " << inici << " " << valor;
                }
            }
        }
    }
}

// The order a positioning found is the store's at that version: a row edited afterwards out of
// order is walked past as the walk record by record passes it.
TEST(DataSetOrdre, AnEditAfterAPositioningIsSeenByTheNext)
{
    tPYDataSet ds;
    ds.CopiaEstructura(CampsLinies());
    for (int linia = 1; linia <= 8; ++linia)
        Afegeix(ds, " 1", 1, linia);
    const tPYCamp& camp = ds.FieldByName("C_LINEA");
    ds.Last();
    tPYCalculPosicio::PosicionaPrimerNoMenor(&ds, QStringLiteral("C_LINEA"), 5);
    ASSERT_EQ(camp.AsInteger(), 5);
    // The third row now holds 9: from the last row the walk back stops at the 4, before the 5.
    const qint32 tercera = 2;
    ds.GotoBookmark(QByteArray(reinterpret_cast<const char*>(&tercera), sizeof(tercera)));
    ds.Edit();
    ds.FieldByName("C_LINEA").SetAsInteger(9);
    ds.Post();
    ds.Last();
    tPYCalculPosicio::PosicionaPrimerNoMenor(&ds, QStringLiteral("C_LINEA"), 5);
    EXPECT_EQ(camp.AsInteger(), 5);
    EXPECT_FALSE(ds.Bof());
    EXPECT_FALSE(ds.Eof());
}

// The structure of a real query of the payroll schema, on each engine: types from the
// columns, required from the table's definition in the table list given.
class DataSetDb : public tNominaProvaTest {};

TEST_P(DataSetDb, AQuerysRowsAreCopiedWithTheirTypesAndNulls)
{
    auto empresa = Empresa();
    empresa.OmpleEmpresaPetita(7, 2018);
    empresa.LiniaBase(1, 1, " 1", 7, 1, "L00", 2018, 1, {{"C_NUMVAR", QVariant()}});
    empresa.LiniaBase(1, 2, " 1", 7, 2, "L00", 2018, 1, {{"C_FEC_CTL", QDate(2018, 2, 10)}});
    empresa.LiniaBase(1, 999, "11", 7, 3, "L13", 2018, 11);
    auto query = Connexio().Open(ExpandeixEscapesSQL(
        "SELECT PYLBC.*, {fn IIF(C_NUMVAR IS NULL,0,C_NUMVAR)} AS VARIACIO, 'X' AS MARCA_X FROM PYLBC "
        "ORDER BY C_LINEA",
        GetParam()));
    tPYDataSet ds;
    ds.CopiaEstructura(context->Taules, NumTaulaPYLBC, *query);
    EXPECT_TRUE(ds.Active());
    struct Esperat {
        const char* Camp;
        bool Enter;
        bool Required;
    };
    const Esperat esperats[] = {{"C_PERIODO", false, true}, {"C_NUMEMP", true, true}, {"C_NUMVAR", true, false},
                                {"C_FEC_CTL", false, false}, {"C_VALOR", false, true}, {"MARCA_X", false, true}};
    for (const Esperat& e : esperats) {
        const tPYCamp* camp = ds.FindField(e.Camp);
        ASSERT_NE(camp, nullptr) << e.Camp;
        EXPECT_EQ(EsTipusEnter(camp->DataType()), e.Enter) << e.Camp;
        EXPECT_EQ(camp->Required(), e.Required) << e.Camp;
    }
    EXPECT_EQ(ds.FieldByName("C_FEC_CTL").DataType(), tPYTipusCamp::DateTime);
    EXPECT_EQ(ds.FieldByName("C_PERIODO").Size(), 2);
    // A computed number is no column of the table: it admits null.
    EXPECT_FALSE(ds.FieldByName("VARIACIO").Required());

    while (query->Next())
        ds.AfegeixFilaDeQuery(*query);
    EXPECT_EQ(ds.GetRecordCount(), 3);
    ds.First();
    EXPECT_TRUE(ds.FieldByName("C_NUMVAR").IsNull());
    EXPECT_EQ(ds.FieldByName("C_PERIODO").AsString(), QStringLiteral(" 1"));
    EXPECT_EQ(ds.FieldByName("C_VALOR").AsString(), QStringLiteral("1200.00"));
    EXPECT_TRUE(ds.FieldByName("C_FEC_CTL").IsNull());
    ds.Next();
    EXPECT_EQ(ds.FieldByName("C_FEC_CTL").AsDate(), QDate(2018, 2, 10));
    EXPECT_EQ(ds.FieldByName("C_NUMVAR").AsInteger(), 2);

    ds.SetFilter("(C_PERIODO=' 1') AND (C_NUMVAR<=3)");
    ds.SetFiltered(true);
    EXPECT_EQ(Linies(ds), (std::vector<int>{1, 2}));

    // A cache made in the image of the query's dataset takes its rows as they are.
    tPYDataSet cache;
    cache.CopiaEstructura(context->Taules, NumTaulaPYLBC, ds);
    EXPECT_TRUE(cache.MateixaEstructura(ds));
    ds.Last();
    cache.CopiaRegistre(ds);
    EXPECT_EQ(cache.FieldByName("C_FEC_CTL").AsDate(), QDate(2018, 2, 10));

    // A join's repeated names: each field takes its own column; by name, the first one.
    auto repetits = Connexio().Open("SELECT C_LINEA AS NUM, C_NUMEMP AS NUM FROM PYLBC WHERE C_LINEA=3");
    tPYDataSet dos;
    dos.CopiaEstructura(context->Taules, -1, *repetits);
    ASSERT_TRUE(repetits->Next());
    dos.AfegeixFilaDeQuery(*repetits);
    EXPECT_EQ(dos.Field(0).AsInteger(), 3);
    EXPECT_EQ(dos.Field(1).AsInteger(), 7);
    EXPECT_EQ(&dos.FieldByName("num"), &dos.Field(0));
}

TEST_P(DataSetDb, AmountsAndMemosOfTheCompanyTablesReadBackExactly)
{
    auto empresa = Empresa();
    empresa.OmpleEmpresaPetita(7, 2018);
    empresa.ValorSalarial(1, 7, 20, " 1", QDate(2018, 1, 1), "150.25", {{"V_VUNIT", QVariant()}});
    Executa("UPDATE PYEMP SET COMENTARIO=:TEXT WHERE E_NUMERO=7", {{"TEXT", QStringLiteral("Festivos: 24/06")}});
    auto vsl = Connexio().Open("SELECT * FROM PYVSL");
    tPYDataSet valors;
    valors.CopiaEstructura(context->Taules, NumTaulaPYVSL, *vsl);
    ASSERT_TRUE(vsl->Next());
    valors.AfegeixFilaDeQuery(*vsl);
    EXPECT_EQ(valors.FieldByName("V_IMPORTE").DataType(), tPYTipusCamp::Currency);
    EXPECT_EQ(valors.FieldByName("V_IMPORTE").AsCurrency(), Money::fromString(u"150.25"));
    EXPECT_TRUE(valors.FieldByName("V_VUNIT").IsNull());
    EXPECT_TRUE(valors.FieldByName("V_FECH_FIN").IsNull());
    EXPECT_EQ(valors.FieldByName("V_FECH_INI").AsDate(), QDate(2018, 1, 1));

    auto emp = Connexio().Open("SELECT E_NUMERO, COMENTARIO FROM PYEMP");
    tPYDataSet empreses;
    empreses.CopiaEstructura(context->Taules, NumTaulaPYEMP, *emp);
    ASSERT_TRUE(emp->Next());
    empreses.AfegeixFilaDeQuery(*emp);
    EXPECT_TRUE(empreses.FieldByName("COMENTARIO").IsBlob());
    EXPECT_EQ(empreses.FieldByName("COMENTARIO").AsString(), QStringLiteral("Festivos: 24/06"));
}

// The records of the rows read all at once, as the photograph of the store copies them.
tPYDataSet::tFotografia Registres(const tPYDataSet& parDs)
{
    tPYDataSet::tFotografia foto;
    parDs.OmpleFotografia(foto, true);
    return foto;
}

// Rows read all at once hold, byte for byte, what the row-by-row reading of the same rows
// writes: in fields made from the query (numbers, amounts, days, CHAR texts without their
// filling blanks, a text beyond ASCII, nulls, the memo) and in fields of a layout of another's
// (texts cut to a narrower field, values of another kind than their field, a field with no
// column).
TEST_P(DataSetDb, RowsReadAtOnceHoldTheBytesOfTheRowByRowReading)
{
    auto empresa = Empresa();
    empresa.OmpleEmpresaPetita(7, 2018);
    Executa("UPDATE PYTRA SET T_NOMBRE=:NOM, T_F_BAJA=:BAIXA, T_HOR_CONT=:HORES WHERE T_NUMERO=1 AND T_NUMVAR=2",
            {{"NOM", QStringLiteral("MUÑOZ ÁLVAREZ")}, {"BAIXA", QDate(2018, 6, 30)}, {"HORES", QStringLiteral("37.50")}});
    Executa("UPDATE PYTRA SET COMENTARIO=:TEXT, T_NIVCAT=' B' WHERE T_NUMERO=2", {{"TEXT", QStringLiteral("Relevo")}});
    const QString sql = QStringLiteral("SELECT PYTRA.*, T_GRUPO AS GRUP_TEXT, T_CLV_CONT AS CLAU_NUM FROM PYTRA "
                                       "ORDER BY T_NUMERO,T_NUMVAR");
    const std::vector<tPYDefCamp> altres{{"T_NUMERO", tPYTipusCamp::SmallInt, 0, true},
                                         {"T_NOMBRE", tPYTipusCamp::String, 5, true},
                                         {"T_NIVCAT", tPYTipusCamp::String, 1, false},
                                         {"GRUP_TEXT", tPYTipusCamp::String, 4, false},
                                         {"CLAU_NUM", tPYTipusCamp::Integer, 0, false},
                                         {"T_HOR_CONT", tPYTipusCamp::Float, 0, false},
                                         {"T_F_BAJA", tPYTipusCamp::DateTime, 0, false},
                                         {"SENSE_COLUMNA", tPYTipusCamp::Currency, 0, false},
                                         {"COMENTARIO", tPYTipusCamp::Memo, 0, false}};
    for (const bool propia : {true, false}) {
        SCOPED_TRACE(propia ? "the query's layout" : "another layout");
        auto filaAFila = Connexio().Open(sql);
        auto totes = Connexio().Open(sql);
        tPYDataSet u;
        tPYDataSet tot;
        if (propia) {
            u.CopiaEstructura(context->Taules, NumTaulaPYTRA, *filaAFila);
            tot.CopiaEstructura(context->Taules, NumTaulaPYTRA, *totes);
        } else {
            u.CopiaEstructura(altres);
            tot.CopiaEstructura(altres);
        }
        while (filaAFila->Next())
            u.AfegeixFilaDeQuery(*filaAFila);
        tot.AfegeixFilesDeQuery(*totes);
        ASSERT_EQ(tot.RecordCount(), 4);
        const tPYDataSet::tFotografia esperat = Registres(u);
        const tPYDataSet::tFotografia llegit = Registres(tot);
        EXPECT_TRUE(llegit.Registres == esperat.Registres);
        EXPECT_EQ(llegit.Memos, esperat.Memos);

        tot.First();
        tot.Next();
        EXPECT_EQ(tot.FieldByName("T_NOMBRE").AsString(), propia ? QStringLiteral("MUÑOZ ÁLVAREZ") : QStringLiteral("MUÑOZ"));
        EXPECT_EQ(tot.FieldByName("T_F_BAJA").AsDate(), QDate(2018, 6, 30));
        EXPECT_EQ(tot.FieldByName("T_HOR_CONT").AsString(), QStringLiteral("37.5"));
        tot.Last();
        EXPECT_EQ(tot.FieldByName("T_NOMBRE").AsString(), propia ? QStringLiteral("TRABAJADOR 2") : QStringLiteral("TRABA"));
        EXPECT_EQ(tot.FieldByName("T_NIVCAT").AsString(), propia ? QStringLiteral(" B") : QStringLiteral(" "));
        EXPECT_EQ(tot.FieldByName("GRUP_TEXT").AsString(), QStringLiteral("1"));
        EXPECT_EQ(tot.FieldByName("CLAU_NUM").AsInteger(), 100);
        EXPECT_TRUE(tot.FieldByName("T_F_BAJA").IsNull());
        EXPECT_EQ(tot.FieldByName("COMENTARIO").AsString(), QStringLiteral("Relevo"));
        if (!propia)
            EXPECT_TRUE(tot.FieldByName("SENSE_COLUMNA").IsNull());
    }
}

// The previous exercise is a database of its own, reached through the context the case uses.
TEST_P(DataSetDb, ThePreviousExercisesRowsComeFromItsOwnDatabase)
{
    ASSERT_NE(UsaEmpresaAmbAnterior(), nullptr);
    EmpresaAnterior().OmpleEmpresaPetita(7, 2017);
    Empresa().Conveni(1);
    Empresa().Empresa(7, 1);
    EXPECT_EQ(EmpresaAnterior().Compta("SELECT COUNT(*) FROM PYTRA"), 4);
    EXPECT_EQ(Empresa().Compta("SELECT COUNT(*) FROM PYTRA"), 0);
    auto query = context->ConnexioEmpresaAnterior().Open("SELECT * FROM PYTRA ORDER BY T_NUMERO,T_NUMVAR");
    tPYDataSet anterior;
    anterior.CopiaEstructura(context->Taules, NumTaulaPYTRA, *query);
    while (query->Next())
        anterior.AfegeixFilaDeQuery(*query);
    anterior.SetFilter("(T_NUMERO=1) AND (T_NUMVAR<999)");
    anterior.SetFiltered(true);
    anterior.Last();
    EXPECT_EQ(anterior.FieldByName("T_NUMVAR").AsInteger(), 2);
    EXPECT_EQ(anterior.FieldByName("T_F_ALTA").AsDate(), QDate(2017, 3, 1));
}

INSTANTIATE_TEST_SUITE_P(Motors, DataSetDb, ::testing::Values(te_FireBird, te_MySql), NomMotorNomina);

}  // namespace
