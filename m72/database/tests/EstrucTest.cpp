/*
 * Exercises the field list tM72DefinicioCamps: adding, looking up, deleting and shortening, and
 * the way copied table definitions share one list. Each test builds a list of its own, mostly
 * through fillABC, so the order of the tests does not matter. Refused calls are checked by message
 * through messageOf, and the order of the fields through namesOf.
 */
#include "M72.BD.Estruc.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Catches only EM72DefinicioBD, so an exception of another type leaves the helper and fails the
// calling test.
QString messageOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const EM72DefinicioBD& e) {
        return e.Missatge();
    }
    // Returning a marker makes a call that did not throw show up as a text mismatch in the
    // caller's EXPECT_EQ.
    return QStringLiteral("<no exception>");
}

QStringList namesOf(const tM72DefinicioCamps& camps)
{
    QStringList names;
    for (int i = 0; i < camps.Count(); ++i)
        names << camps[i]->NomCamp;
    return names;
}

// The tests rely on these positions: A_UNO is 0, A_DOS is 1 and A_TRES is 2. A field inserted here
// would shift their expected indexes.
void fillABC(tM72DefinicioCamps& camps)
{
    camps.Add("A_UNO", tCaracter, tcPrimarykey, 10, 0, d_Lectura);
    camps.Add("A_DOS", tNumeric, tcNormal, 6, 2, d_Total);
    camps.Add("A_TRES", tData, tcAdmetNull, 8, 0, d_No);
}

bool alwaysValid(const QString&, bool, QString&, QString&, bool)
{
    return true;
}

TEST(EstrucTest, NewListHasNoFieldsAndNoExtraSetUp)
{
    tM72DefinicioCamps camps;
    EXPECT_EQ(camps.Count(), 0);
    EXPECT_FALSE(camps.PotTenirCampsExtra);
    EXPECT_EQ(camps.NumCampsNoExtra, 0);
    EXPECT_FALSE(camps.VerificadaEstructuraCampsExtra);
    // -1 means that no field is marked, because 0 is already the index of the first one.
    EXPECT_EQ(camps.UltimNumCampNoExtraACopiarDePredefinitsUsuari, -1);
}

TEST(EstrucTest, AddKeepsEveryAttributeInDeclarationOrder)
{
    tM72DefinicioCamps camps;
    fillABC(camps);
    camps.Add("A_CUATRO", tMoneda, tcNormal, 15, 4, d_Total, QVariant(QStringLiteral("7.5")),
              alwaysValid);

    EXPECT_EQ(namesOf(camps), QStringList({"A_UNO", "A_DOS", "A_TRES", "A_CUATRO"}));
    const tM72DefinicioCamp* dos = camps[1];
    EXPECT_EQ(dos->Tipus, tNumeric);
    EXPECT_EQ(dos->Constraints, tcNormal);
    EXPECT_EQ(dos->Longitud, 6);
    EXPECT_EQ(dos->Decimals, 2);
    EXPECT_EQ(dos->Acces, d_Total);
    EXPECT_EQ(dos->FnValida, nullptr);

    const tM72DefinicioCamp* cuatro = camps[3];
    // The default is kept as the text it was given, although the field is tMoneda.
    EXPECT_EQ(cuatro->ValorPerDefecte, QVariant(QStringLiteral("7.5")));
    EXPECT_EQ(cuatro->FnValida, &alwaysValid);
    EXPECT_EQ(cuatro->FnActiva, nullptr);
    EXPECT_EQ(camps[2]->Constraints, tcAdmetNull);
}

TEST(EstrucTest, FirstOverloadGivesTheNeutralDefaultOfTheType)
{
    struct Case {
        tM72TipusDada tipus;
        QVariant expected;  // invalid = NULL
    };
    const Case cases[] = {
        {tCaracter, QVariant()},      {tNumeric, QVariant(0)},   {tNumericPositiu, QVariant(0)},
        {tMoneda, QVariant(0)},       {tSubcompte, QVariant(0)}, {tMemorandum, QVariant(1)},
        {tData, QVariant()},          {tHora, QVariant()},       {tDataHora, QVariant()},
        {tBoolea, QVariant(false)},
    };
    tM72DefinicioCamps camps;
    for (const Case& c : cases) {
        // The enum value makes each name unique; a repeated one would be refused by Add.
        const QString name = QStringLiteral("F_%1").arg(int(c.tipus));
        camps.Add(name, c.tipus, tcNormal, 1, 0, d_Total);
        const QVariant value = camps.Find(name)->ValorPerDefecte;
        EXPECT_EQ(value.isValid(), c.expected.isValid()) << int(c.tipus);
        // Compared apart from the value because QVariant treats numbers of different types as
        // equal: QVariant(0) == QVariant(0.0) holds.
        EXPECT_EQ(value.typeId(), c.expected.typeId()) << int(c.tipus);
        EXPECT_EQ(value, c.expected) << int(c.tipus);
    }
}

TEST(EstrucTest, AddRefusesEmptyAndDuplicateNamesWithoutAdding)
{
    tM72DefinicioCamps camps;
    fillABC(camps);

    EXPECT_EQ(messageOf([&] { camps.Add("", tCaracter, tcNormal, 1, 0, d_No); }),
              "No se ha indicado el nombre del campo");
    // Names clash regardless of case, a_dos with A_DOS, and the message repeats the spelling that
    // was passed in.
    EXPECT_EQ(messageOf([&] { camps.Add("a_dos", tCaracter, tcNormal, 1, 0, d_No); }),
              "Nombre de campo a_dos duplicado");
    // The overload with an explicit default must make the same check.
    EXPECT_EQ(messageOf([&] {
                  camps.Add("A_TRES", tCaracter, tcNormal, 1, 0, d_No, QVariant(QStringLiteral("x")));
              }),
              "Nombre de campo A_TRES duplicado");
    EXPECT_EQ(namesOf(camps), QStringList({"A_UNO", "A_DOS", "A_TRES"}));
    // Still tNumeric, so the refused a_dos did not overwrite the existing field either.
    EXPECT_EQ(camps[1]->Tipus, tNumeric);
}

TEST(EstrucTest, LookupsIgnoreLetterCase)
{
    tM72DefinicioCamps camps;
    fillABC(camps);
    EXPECT_EQ(camps.IndexOf("a_dos"), 1);
    EXPECT_EQ(camps.IndexOf("A_Tres"), 2);
    // A prefix of A_DOS is no match: the whole name has to agree.
    EXPECT_EQ(camps.IndexOf("A_DO"), -1);
    EXPECT_EQ(camps.IndexOf(""), -1);
    EXPECT_EQ(camps.Find("a_uno"), camps[0]);

    // Find throws for an unknown name, where IndexOf answers -1.
    EXPECT_EQ(messageOf([&] { camps.Find("a_cinco"); }), "Campo a_cinco no encontrado");
}

TEST(EstrucTest, DeleteOutsideTheListChangesNothing)
{
    tM72DefinicioCamps camps;
    fillABC(camps);
    camps.Delete(-1);
    // With three fields Count() is 3, the first index past the end.
    camps.Delete(camps.Count());
    EXPECT_EQ(namesOf(camps), QStringList({"A_UNO", "A_DOS", "A_TRES"}));

    camps.Delete(1);
    EXPECT_EQ(namesOf(camps), QStringList({"A_UNO", "A_TRES"}));
    // A_TRES moved from 2 to 1, so lookup by name must follow the shift.
    EXPECT_EQ(camps.IndexOf("A_TRES"), 1);
    // The freed name can be declared again.
    camps.Add("A_DOS", tCaracter, tcNormal, 1, 0, d_No);
    EXPECT_EQ(camps.IndexOf("A_DOS"), 2);

    camps.Clear();
    EXPECT_EQ(camps.Count(), 0);
}

TEST(EstrucTest, SetCountOnlyShortens)
{
    tM72DefinicioCamps camps;
    fillABC(camps);
    // Asking for 5 with three fields present leaves 3; no blank fields are made.
    camps.SetCount(5);
    EXPECT_EQ(camps.Count(), 3);
    camps.SetCount(1);
    EXPECT_EQ(namesOf(camps), QStringList({"A_UNO"}));
    EXPECT_EQ(camps.IndexOf("A_DOS"), -1);
    EXPECT_THROW(camps.Items(1), std::out_of_range);
    EXPECT_THROW(camps.Items(-1), std::out_of_range);
}

TEST(EstrucTest, CopiedDefinitionSharesItsFieldList)
{
    tM72DefTaula taula;
    taula.Nom = QStringLiteral("TXEMP");
    taula.DefCamps = std::make_shared<tM72DefinicioCamps>();
    // The braces copy taula into the list, and copying its shared_ptr leaves both definitions
    // pointing at one field list. A field added through the copy is therefore seen through the
    // original.
    tM72DefTaules taules{taula};

    taules[0].DefCamps->Add("E_CODIGO", tCaracter, tcPrimarykey, 4, 0, d_Lectura);
    EXPECT_EQ(taula.DefCamps->Count(), 1);
    EXPECT_EQ(taula.DefCamps.get(), taules[0].DefCamps.get());
}

}  // namespace
