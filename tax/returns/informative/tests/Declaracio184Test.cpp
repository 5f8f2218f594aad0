// Model 184 without its window: the 45 rents and 24 members keys with the editors they enable and
// relabel, the net income, the row checks, the percentages and days as member, the draft's key
// table, and a copied declaration's rows.

#include "TX.Declaracio184.h"
#include "TX.Importacio184.h"

#include <gtest/gtest.h>

namespace {

// Turns a literal into Money through fromString, so that expected amounts are compared as Money
// and not as text or floating point.
Money M(const char* parText)
{
    return Money::fromString(QString::fromLatin1(parText));
}

// Both tables answer the same question: is this editor enabled for this key? When it is, the
// optional last argument receives the number of the text that relabels it. The rents lookup also
// takes the regime, because for some keys the answer depends on it.
TEST(Declaracio184, KeysTablesEnableAndRelabelTheirEditors)
{
    EXPECT_EQ(MatriuRendes184().NombreClaus(), 45);
    EXPECT_EQ(MatriuMembres184().NombreClaus(), 24);
    int texte = 0;
    EXPECT_TRUE(HabilitaControlRendes184("B", "S_09", "", &texte)) << "found as \"B  \"";
    EXPECT_EQ(texte, 37751);
    EXPECT_FALSE(HabilitaControlRendes184("a01", "S_09", "")) << "keys are compared exactly";
    // Key D01 shows the effect of the regime. Under 3 the editors S_09 and S_10 are closed and
    // S_11 is open; under 1 S_11 is closed, as the net income is then worked out from the other
    // two.
    EXPECT_FALSE(HabilitaControlRendes184("D01", "S_09", "3"));
    EXPECT_FALSE(HabilitaControlRendes184("D01", "S_10", "3"));
    EXPECT_TRUE(HabilitaControlRendes184("D01", "S_11", "3")) << "typed by hand under regime 3";
    EXPECT_FALSE(HabilitaControlRendes184("D01", "S_11", "1"));
    EXPECT_FALSE(HabilitaControlRendes184("H", "S_11", ""));
    EXPECT_TRUE(HabilitaControlRendes184("LG", "S_ICR_CBPG", ""));
    // K05 and K06 differ in the last digit alone and give opposite answers, so a lookup by the
    // key's letter would not be enough.
    EXPECT_TRUE(HabilitaControlRendes184("K05", "S_16", ""));
    EXPECT_FALSE(HabilitaControlRendes184("K06", "S_16", ""));
    // Cleared so that the number read below can come only from the members' lookup and not from
    // the rents' one above.
    texte = 0;
    EXPECT_TRUE(HabilitaControlMembres184("F02", "M_IMPORTE", &texte));
    EXPECT_EQ(texte, 37773);
    EXPECT_TRUE(HabilitaControlMembres184("C", "M_TPC_TIT"));
    EXPECT_FALSE(HabilitaControlMembres184("D", "M_TPC_TIT"));
    EXPECT_TRUE(HabilitaControlMembres184("J04", "M_PORPART"));
}

// The net income comes first because the row check relies on the same arithmetic: a row whose S_11
// differs from it is refused.
TEST(Declaracio184, NetIncomeAndRowChecks)
{
    // Key H adds the two incomes and takes off the expense: 100 + 50 - 30 = 120.
    EXPECT_EQ(RendimentNet184("H", "", {{"S_09", "100"}, {"S_VALORL", "50"}, {"S_VALORA", "30"}}), M("120"));
    // A loss keeps its sign: 50 - 80 gives -30 and is not cut to zero.
    EXPECT_EQ(RendimentNet184("E", "", {{"S_VALORL", "50"}, {"S_VALORA", "80"}}), M("-30"));
    EXPECT_EQ(RendimentNet184("D01", "1", {{"S_09", "1000"}, {"S_10", "400"}}), M("600"));
    // Under regime 3 there is no value at all, which differs from a net income of zero: the caller
    // must leave the typed amount alone.
    EXPECT_FALSE(RendimentNet184("D01", "3", {{"S_09", "1000"}}).has_value());

    // The set names the editors enabled for the key. The check receives it beside the values, so a
    // field can be demanded only where the user could fill it in.
    const QSet<QString> d01 = {"S_REGRTOS", "S_TIPO_ACT", "S_EPIGRAFE", "S_09", "S_10", "S_11"};
    // An accepted row, with S_11 equal to 1000 - 400. The cases below start from it.
    const QVariantMap bo{{"S_CLVSCA", "D01"}, {"S_REGRTOS", "1"}, {"S_TIPO_ACT", "2"}, {"S_EPIGRAFE", "1234"},
                         {"S_09", "1000"},   {"S_10", "400"},     {"S_11", "600"}};
    EXPECT_FALSE(ValidaRendes184(bo, d01).Refusat);
    // Copies the accepted row and changes one field, so that a refusal can be due only to that
    // field.
    auto amb = [&](const char* parCamp, const char* parValor) {
        QVariantMap v = bo;
        v[QLatin1String(parCamp)] = QLatin1String(parValor);
        return v;
    };
    // Texte is the number of the message, 0 when the row is refused without one; Editor is the
    // field the refusal points to.
    struct Cas {
        QVariantMap Valors;
        int Texte;
        const char* Editor;
    };
    // An empty regime has its own message, while a regime of 4 is refused with no text. In the
    // last case 601 is one more than 1000 - 400, so the net income no longer agrees.
    const Cas rendes[] = {{amb("S_CLVSCA", " "), 0, "S_CLVSCA"},     {amb("S_REGRTOS", ""), 37943, "S_REGRTOS"},
                          {amb("S_REGRTOS", "4"), 0, "S_REGRTOS"},    {amb("S_TIPO_ACT", ""), 37944, "S_TIPO_ACT"},
                          {amb("S_EPIGRAFE", ""), 37945, "S_EPIGRAFE"}, {amb("S_11", "601"), 37951, "S_11"}};
    for (const Cas& c : rendes) {
        const tTXRefus184 r = ValidaRendes184(c.Valors, d01);
        EXPECT_TRUE(r.Refusat) << c.Editor;
        EXPECT_EQ(r.Texte, c.Texte) << c.Editor;
        EXPECT_EQ(r.Editor, QLatin1String(c.Editor));
    }
    QVariantMap regim3 = amb("S_REGRTOS", "3");
    // The row still carries S_09, S_10 and S_11 from the accepted one, which regime 1 allowed.
    EXPECT_EQ(ValidaRendes184(regim3, d01).Texte, 37949) << "D01 regime 3 with income";
    // NIF and name are given, but S_FECHA is enabled and has no value.
    EXPECT_EQ(ValidaRendes184({{"S_CLVSCA", "E"}, {"S_NIF", "B12345678"}, {"S_DENOMINA", "X"}},
                              {"S_NIF", "S_DENOMINA", "S_FECHA"})
                  .Texte,
              37948);
    EXPECT_EQ(ValidaRendes184({{"S_CLVSCA", "B"}}, {"S_PAIS"}).Texte, 37942);

    const QSet<QString> membres = {"M_NOMBRE", "M_CODPROV", "M_TIPOPART", "M_PAIS", "M_NIFREP"};
    // An accepted member of type 1. Country and representative are enabled yet empty, so being
    // enabled does not by itself make a field compulsory.
    const QVariantMap m{{"M_NIF", "11111111H"}, {"M_NOMBRE", "SOCIO"}, {"M_CLVSCA", "A01"},
                        {"M_CODPROV", "08"},    {"M_TIPOPART", "1"}};
    EXPECT_FALSE(ValidaMembres184(m, membres).Refusat);
    // The copy lacks both province 99 and a country, and the province is reported first. Only once
    // it is put right does the missing country show.
    QVariantMap noResident = m;
    noResident["M_TIPOPART"] = "2";
    EXPECT_EQ(ValidaMembres184(noResident, membres).Texte, 37956) << "a non-resident needs province 99";
    noResident["M_CODPROV"] = "99";
    EXPECT_EQ(ValidaMembres184(noResident, membres).Texte, 37952) << "and a country";
    QVariantMap representant = m;
    representant["M_NIFREP"] = "22222222J";
    EXPECT_EQ(ValidaMembres184(representant, membres).Texte, 37953);
    // A country on a member of type 1 gets the same text as a missing one on type 2.
    QVariantMap sensePais = m;
    sensePais["M_PAIS"] = "FR";
    EXPECT_EQ(ValidaMembres184(sensePais, membres).Texte, 37952);
}

TEST(Declaracio184, PercentagesDaysAndTheDraftsKeys)
{
    // An empty percentage is accepted, and the decimal sign is a comma. The upper limit is 100
    // with its decimals counted: 100,75 is refused like 101.
    for (const char* bo : {"", "0", "100", "99,5"})
        EXPECT_TRUE(ValidaPercentatge184(QLatin1String(bo))) << bo;
    for (const char* dolent : {"100,75", "100.75", "101", "-50"})
        EXPECT_FALSE(ValidaPercentatge184(QLatin1String(dolent))) << dolent;
    // The limit of days follows the year given: 2016 and 2020 are leap years and admit 366, 2018
    // does not.
    EXPECT_TRUE(ValidaDiesMembre184("366", 2016));
    EXPECT_TRUE(ValidaDiesMembre184("366", 2020));
    EXPECT_FALSE(ValidaDiesMembre184("366", 2018));
    EXPECT_FALSE(ValidaDiesMembre184("-1", 2018));
    // The second argument is the place of the box within the key, counted from 1. EtiquetaClau184
    // gives the box's label and CampClau184 the column printed in it, so both must agree on the
    // place.
    EXPECT_EQ(EtiquetaClau184("E", 1), "[07]");
    EXPECT_EQ(CampClau184("E", 1), "R_VALORL");
    EXPECT_EQ(EtiquetaClau184("A01", 1), "[09]");
    // A place may be empty before a used one: key B has nothing in the first and [09] in the
    // third. Code that walks the places must not stop at the first empty label.
    EXPECT_EQ(EtiquetaClau184("B  ", 1), "");
    EXPECT_EQ(EtiquetaClau184("B  ", 3), "[09]");
    EXPECT_EQ(EtiquetaClau184("A03", 3), "[13]");
    // An unknown key, or a place past the last one, gives an empty text and not an error.
    EXPECT_EQ(CampClau184("X", 1), "");
    EXPECT_EQ(EtiquetaClau184("E", 4), "");
}

TEST(Declaracio184, ACopiedRentKeepsItsDataWithZeroAmountsAndADateAYearOn)
{
    tTX72ProcessosImportacio184 importador;
    tTXRegistre origen;
    // The 29th of February has no counterpart in 2017, so this date shows what adding a year does
    // then: it falls back to the 28th.
    origen.Posa("R_FECHA", QDate(2016, 2, 29));
    origen.Posa("R_09", M("100").toVariant());
    tTXRegistre desti;
    // Without the table in the context the base copies nothing; the model's own fields still follow.
    tM72DadesDeThread context;
    importador.CopiaCampsDeclaracio(context, "TX184A", origen, desti);
    EXPECT_EQ(desti.Valor("R_FECHA").toDate(), QDate(2017, 2, 28));
    EXPECT_EQ(Money::fromVariant(desti.Valor("R_09")), Money());
    // The source record has no such field; the copy sets it to "N" by itself.
    EXPECT_EQ(desti.Valor("R_ICR_CBPG").toString(), "N");
    tTXRegistre senseData;
    // A source without a date leaves the date null; no date is made up from the year.
    importador.CopiaCampsDeclaracio(context, "TX184A", tTXRegistre(), senseData);
    EXPECT_TRUE(senseData.Valor("R_FECHA").isNull());
    origen.Posa("R_FECHA", QDate(2017, 3, 15));
    // The target already holds a date from the first copy, and the new one replaces it.
    importador.CopiaCampsDeclaracio(context, "TX184A", origen, desti);
    EXPECT_EQ(desti.Valor("R_FECHA").toDate(), QDate(2018, 3, 15));
    tTXRegistre membre;
    // The table name decides which fields are set. From the same source the members' table gets a
    // zero R_IMPORTE and no R_FECHA, though the source has one.
    importador.CopiaCampsDeclaracio(context, "TX184B", origen, membre);
    EXPECT_EQ(Money::fromVariant(membre.Valor("R_IMPORTE")), Money());
    EXPECT_FALSE(membre.Te("R_FECHA"));
}

}  // namespace
