// The 2017 company tables as the 2017 edition declares them: order and places, the fields that
// differ from 2018, and the version-1.0 SII tables.

#include "Empresa2017Fixture.h"

#include "PosicionsiNomsTaulesTX.h"
#include "SII.Defs.Varini.h"
#include "SII.Defs.Varini2017.h"
#include "TX.Defs.VarIni.h"
#include "TX.Defs.VarIni2017.h"
#include "TaulesEsperades.h"

namespace {

// Compares table definitions only and opens no company database. Each case gets a new fixture,
// hence two freshly built lists: the 2017 tables under test and the 2018 ones used as the
// reference for whatever 2017 does not change.
class Taules2017Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The 2017 program has to be set up before its tables are built. The leading :: below
        // picks the 2018 builder, which has the same name as the one in ed2017.
        Programa2017();
        ed2017::DefineixTaulesEmpresaTX(taules, nullptr, QString());
        ::DefineixTaulesEmpresaTX(taules2018, nullptr, QString());
    }

    // Throws for an unknown name, so a mistyped or dropped table fails the case with its name in
    // the message. The reference points into the fixture's list and is valid only while that list
    // is unchanged.
    const tM72DefTaula& Taula(const QString& parNom) const
    {
        for (const tM72DefTaula& taula : taules)
            if (taula.Nom == parNom)
                return taula;
        throw std::logic_error(("no table " + parNom).toStdString());
    }
    const tM72DefTaula& Taula2018(const QString& parNom) const
    {
        for (const tM72DefTaula& taula : taules2018)
            if (taula.Nom == parNom)
                return taula;
        throw std::logic_error(("no table " + parNom).toStdString());
    }
    // A missing field gives null, which lets cases check that a field is absent, while a missing
    // table still throws from Taula. A caller that dereferences the result directly must name a
    // field that exists.
    const tM72DefinicioCamp* Camp(const QString& parTaula, const QString& parCamp) const
    {
        const tM72DefinicioCamps& camps = *Taula(parTaula).DefCamps;
        const int i = camps.IndexOf(parCamp);
        return i < 0 ? nullptr : camps[i];
    }

    tM72DefTaules taules;
    tM72DefTaules taules2018;
};

TEST_F(Taules2017Test, TaxTablesInThe2017OrderThenSiiThenLock)
{
    // Foreign keys are written as the local field, a bar, then the table and its key. Declaration
    // tables use the D_ field and their detail tables the R_ one; an empty text in the list stands
    // for no foreign key.
    const char* d = "D_EMPRESA|TXEMP(E_NUMERO)";
    const char* r = "R_EMPRESA|TXEMP(E_NUMERO)";
    // Field counts the 2017 layout gives: tables declared anew and model 390 with its boxes.
    const TaulaEsperada esperades[] = {
        {&IndexTaulaTXINI, &NomTaulaTXINI, "TXINI", 2000, 32, ""},
        {&IndexTaulaTXACU, &NomTaulaTXACU, "TXACU", 0, 3, ""},
        {&IndexTaulaTXCNF, &NomTaulaTXCNF, "TXCNF", 0, 3, ""},
        {&IndexTaulaTXFOR, &NomTaulaTXFOR, "TXFOR", 2250, -1, ""},
        {&IndexTaulaTXEMP, &NomTaulaTXEMP, "TXEMP", 2300, 99, ""},
        {&IndexTaulaTXMOD, &NomTaulaTXMOD, "TXMOD", 7300, -1, "M_EMPRESA|TXEMP(E_NUMERO)"},
        {&IndexTaulaTX111, &NomTaulaTX111, "TX111", 14100, -1, d},
        {&IndexTaulaTX115, &NomTaulaTX115, "TX115", 13100, -1, d},
        {&IndexTaulaTX123, &NomTaulaTX123, "TX123", 13200, -1, d},
        {&IndexTaulaTX130, &NomTaulaTX130, "TX130", 2600, -1, d},
        {&IndexTaulaTX131, &NomTaulaTX131, "TX131", 2800, -1, d},
        {&IndexTaulaTX202, &NomTaulaTX202, "TX202", 6200, -1, d},
        {&IndexTaulaTX303, &NomTaulaTX303, "TX303", 12000, 421, d},
        {&IndexTaulaTX180, &NomTaulaTX180, "TX180", 6850, -1, d},
        {&IndexTaulaTX180A, &NomTaulaTX180A, "TX180A", 7200, -1, r},
        {&IndexTaulaTX190, &NomTaulaTX190, "TX190", 13300, 12, d},
        {&IndexTaulaTX190A, &NomTaulaTX190A, "TX190A", 9240, 55, r},
        {&IndexTaulaTX193, &NomTaulaTX193, "TX193", 13500, -1, d},
        {&IndexTaulaTX193A, &NomTaulaTX193A, "TX193A", 13400, -1, r},
        {&IndexTaulaTX340, &NomTaulaTX340, "TX340", 7500, -1, d},
        {&IndexTaulaTX340A, &NomTaulaTX340A, "TX340A", 7600, -1, r},
        {&IndexTaulaTX340B, &NomTaulaTX340B, "TX340B", 7700, -1, r},
        {&IndexTaulaTX340C, &NomTaulaTX340C, "TX340C", 7800, -1, r},
        {&IndexTaulaTX340D, &NomTaulaTX340D, "TX340D", 7900, 26, r},
        {&IndexTaulaTX347, &NomTaulaTX347, "TX347", 8400, -1, d},
        {&IndexTaulaTX347A, &NomTaulaTX347A, "TX347A", 9400, -1, r},
        {&IndexTaulaTX347B, &NomTaulaTX347B, "TX347B", 9300, -1, r},
        {&IndexTaulaTX349, &NomTaulaTX349, "TX349", 13700, -1, d},
        {&IndexTaulaTX349A, &NomTaulaTX349A, "TX349A", 13800, -1, r},
        {&IndexTaulaTX349B, &NomTaulaTX349B, "TX349B", 13900, -1, r},
        {&IndexTaulaTX390, &NomTaulaTX390, "TX390", 14200, 562, d},
        {&IndexTaulaTX184, &NomTaulaTX184, "TX184", 9050, -1, d},
        {&IndexTaulaTX184A, &NomTaulaTX184A, "TX184A", 5900, 29, r},
        {&IndexTaulaTX184B, &NomTaulaTX184B, "TX184B", 9500, 23, r},
        {&IndexTaulaTX200, &NomTaulaTX200, "TX200", 8000, 409, d},
        {&IndexTaulaTX200A, &NomTaulaTX200A, "TX200A", 8100, 40, r},
        {&IndexTaulaTX200B, &NomTaulaTX200B, "TX200B", 8200, -1, r},
        {&IndexTaulaTXPER, &NomTaulaTXPER, "TXPER", 14000, 15, "P_EMPRESA|TXEMP(E_NUMERO)"},
        {&IndexTaulaTXANX, &NomTaulaTXANX, "TXANX", 14900, 7, ""},
    };
    // The 55 are 39 tax tables, 15 SII tables and the lock table. This is an assertion that stops
    // the case, because the lines below index the list up to 54.
    ASSERT_EQ(taules.size(), 55);
    for (int i = 0; i < 39; ++i) {
        TaulaEsperada e = esperades[i];
        SCOPED_TRACE(e.Taula);
        // A count of -1 means that this case does not fix the number of fields. It is replaced by
        // the real count, so ComprovaTaula still checks everything else of the table.
        if (e.Camps < 0)
            e.Camps = taules[i].DefCamps->Count();
        ComprovaTaula(taules[i], i, e);
    }
    // The SII tables follow directly after the 39 tax tables: TXSII at 39 and TXSIII, the
    // fifteenth, at 39 + 14 = 53, which leaves 54 for the lock table.
    EXPECT_EQ(taules[39].Nom, QStringLiteral("TXSII"));
    EXPECT_EQ(IndexTaulaTXSII, 39);
    EXPECT_EQ(taules[53].Nom, QStringLiteral("TXSIII"));
    EXPECT_EQ(taules[54].Nom, QStringLiteral("TXBLQ"));
    EXPECT_EQ(IndexTaulaTXBLQ, 54);
    // The previous generation's names are all gone.
    for (const tM72DefTaula& taula : taules)
        EXPECT_FALSE(QStringList({"TX110", "TXA80", "TXA84", "TXB84", "TXA90", "TXA93", "TXA00", "TXB00", "TXA40",
                                  "TXB40", "TXC40", "TXD40", "TXA47", "TXB47", "TXA49", "TXB49"})
                         .contains(taula.Nom))
            << taula.Nom.toStdString();
}

TEST_F(Taules2017Test, TablesKeepThe2018PropertiesOtherThanTitles)
{
    const tM72DefTaula& emp = Taula(QStringLiteral("TXEMP"));
    EXPECT_EQ(emp.TagManteniment, 10102);
    EXPECT_NE(emp.OnCalculaCampsPerDefecte, nullptr);
    EXPECT_TRUE(emp.DefCamps->PotTenirCampsExtra);
    // IndexOf counts from zero and NumCampsNoExtra is a number of fields, hence the + 1: E_CLAVE
    // has to be the last of the table's own fields, with any extra ones after it.
    EXPECT_EQ(emp.DefCamps->NumCampsNoExtra, emp.DefCamps->IndexOf(QStringLiteral("E_CLAVE")) + 1);
    EXPECT_TRUE(Taula(QStringLiteral("TXINI")).DefCamps->PotTenirCampsExtra);
    // TXINI has 32 fields in all, as the table order case checks, so each of them counts as its
    // own and none as extra.
    EXPECT_EQ(Taula(QStringLiteral("TXINI")).DefCamps->NumCampsNoExtra, 32);
    EXPECT_TRUE(Taula(QStringLiteral("TXANX")).NoVisibleAConstructorExpressions);
}

TEST_F(Taules2017Test, DeclarationDatesAdmitNullExceptInTablesDeclaredAnew)
{
    // Two groups that must not be mixed: in the first, an empty declaration date is stored as
    // null; in the second, D_FECHA keeps the normal constraint.
    for (const char* taula : {"TX111", "TX115", "TX123", "TX130", "TX131", "TX202", "TX180", "TX184", "TX193", "TX340",
                              "TX347", "TX349", "TX390"})
        EXPECT_EQ(Camp(taula, "D_FECHA")->Constraints, tcAdmetNull) << taula;
    for (const char* taula : {"TX303", "TX190", "TX200"})
        EXPECT_EQ(Camp(taula, "D_FECHA")->Constraints, tcNormal) << taula;
    // Other dates that may stay empty too, mostly in the detail tables of model 340, each named
    // with its table.
    const std::pair<const char*, const char*> nuls[] = {
        {"TXINI", "I_FECHA"},     {"TX202", "D_FINI_PIM"},  {"TX390", "D_FEPR01"},   {"TX390", "D_FEPR03"},
        {"TX340A", "R_FECH_EXP"}, {"TX340A", "R_FEC_COB"},  {"TX340B", "R_FECH_OP"}, {"TX340B", "R_FEC_PAG"},
        {"TX340C", "R_FECH_UT"},
    };
    for (const auto& [taula, camp] : nuls)
        EXPECT_EQ(Camp(taula, camp)->Constraints, tcAdmetNull) << taula << "." << camp;
}

TEST_F(Taules2017Test, UsersDeclarationNumbersAndCompanyKeys)
{
    // Only the tax tables are walked; the SII tables from position 39 on have their own case.
    for (int i = 0; i < 39; ++i) {
        const tM72DefTaula& taula = taules[i];
        SCOPED_TRACE(taula.Nom.toStdString());
        // No table needs to have all of these names, so the shape is checked only where the field
        // is found.
        for (const char* nom : {"D_USUARIO", "M_USUARIO", "C_USUARIO"})
            if (const int c = taula.DefCamps->IndexOf(nom); c >= 0) {
                EXPECT_EQ((*taula.DefCamps)[c]->Tipus, tCaracter);
                EXPECT_EQ((*taula.DefCamps)[c]->Longitud, 10);
            }
        for (const char* nom : {"D_NUM_DEC", "R_NUM_DEC"})
            if (const int c = taula.DefCamps->IndexOf(nom); c >= 0) {
                EXPECT_EQ((*taula.DefCamps)[c]->Tipus, tNumeric);
                EXPECT_EQ((*taula.DefCamps)[c]->Longitud, 1);
            }
        // No declaration kind is stored in 2017.
        EXPECT_LT(taula.DefCamps->IndexOf(QStringLiteral("D_COM_SUS")), 0);
        // Both sides are yes-or-no values: a table has D_OBSERVAC exactly when it has D_NUM_DEC.
        // Having neither passes, having just one of them fails.
        if (taula.Nom.startsWith(QLatin1String("TX1")) || taula.Nom.startsWith(QLatin1String("TX2"))
            || taula.Nom.startsWith(QLatin1String("TX3")))
            EXPECT_EQ(taula.DefCamps->IndexOf(QStringLiteral("D_OBSERVAC")) >= 0,
                      taula.DefCamps->IndexOf(QStringLiteral("D_NUM_DEC")) >= 0);
    }
    EXPECT_EQ(Camp("TXEMP", "OBSERVACIO")->Tipus, tMemorandum);
    EXPECT_EQ(Camp("TXMOD", "OBSERVACIO")->Tipus, tMemorandum);
    // The values stand for type, length, decimals, constraint and access, in that order.
    ComprovaForma(*Camp("TX200A", "R_EMPRESA"), {tNumeric, 4, 0, tcPrimarykey, d_Lectura});
    EXPECT_EQ(Camp("TX347A", "R_NUM_DEC")->Longitud, 1);
}

TEST_F(Taules2017Test, FormVersionFieldsAndDroppedFields)
{
    // The marker's name differs from form to form, since its year is that of the form's layout:
    // model 390 still carries 2015 and model 340 carries 2012.
    const std::pair<const char*, const char*> versions[] = {
        {"TX202", "D_VER2017A"}, {"TX303", "D_VER2017A"}, {"TX180", "D_VER2014A"}, {"TX184", "D_VER2016E"},
        {"TX190", "D_VER2017A"}, {"TX193", "D_VER2016A"}, {"TX347", "D_VER2014A"}, {"TX390", "D_VER2015A"},
        {"TX200", "D_VER2017A"}, {"TX340", "D_VER2012A"},
    };
    for (const auto& [taula, versio] : versions) {
        SCOPED_TRACE(taula);
        // Must stop the case when the marker is missing, because the next line dereferences it.
        ASSERT_NE(Camp(taula, versio), nullptr);
        ComprovaForma(*Camp(taula, versio), {tCaracter, 1, 0, tcNormal, d_No});
        EXPECT_EQ(Camp(taula, "D_VER2018A"), nullptr);
    }
    // Model 349 has no version marker at all in this edition, neither the 2018 one nor an older
    // one.
    for (const char* campVersio : {"D_VER2018A", "D_VER2017A", "D_VER2016A", "D_VER2014A"})
        EXPECT_EQ(Camp("TX349", campVersio), nullptr);
    const QStringList camps390 = NomsCamps(Taula(QStringLiteral("TX390")));
    // Together with the check below this fixes the end of the table: D_189, then the marker, then
    // the observations.
    EXPECT_EQ(camps390.mid(camps390.size() - 2), QStringList({"D_VER2015A", "D_OBSERVAC"}));
    // The version marker keeps the place of 2018's: after the last box.
    EXPECT_EQ(camps390.indexOf("D_VER2015A"), camps390.indexOf("D_189") + 1);
    // Model 303 follows the same rule with D_735 as its last box. The marker is known to exist
    // from the loop above, so its index is not the -1 of a missing name.
    EXPECT_EQ(NomsCamps(Taula(QStringLiteral("TX303"))).indexOf("D_VER2017A"),
              NomsCamps(Taula(QStringLiteral("TX303"))).indexOf("D_735") + 1);
    for (const auto& [taula, camp] : std::initializer_list<std::pair<const char*, const char*>>{
             {"TX202", "D_ENT_CR"}, {"TX303", "D_SII_VOL"}, {"TX303", "D_EX_VO"}, {"TX390", "D_660"},
             {"TX390", "D_661"}, {"TX390", "D_662"}})
        EXPECT_EQ(Camp(taula, camp), nullptr) << taula << "." << camp;
    for (const char* taula : {"TX111", "TX115", "TX123", "TX130", "TX131", "TX202", "TX200", "TX303"})
        EXPECT_EQ(Camp(taula, "D_IBAN")->ValorPerDefecte, QVariant(QStringLiteral(""))) << taula;
}

TEST_F(Taules2017Test, Model390BoxesOf2017StandInGroupsOfFour)
{
    const QStringList camps = NomsCamps(Taula(QStringLiteral("TX390")));
    // Each entry pairs a field with the four boxes that must follow it at once: after D_191 come
    // D_192, D_193, D_555 and D_556, in that order.
    const std::pair<const char*, QStringList> grups[] = {
        {"D_191", {"D_192", "D_193", "D_555", "D_556"}}, {"D_604", {"D_194", "D_195", "D_557", "D_558"}},
        {"D_588", {"D_589", "D_590", "D_591", "D_592"}}, {"D_636", {"D_593", "D_594", "D_595", "D_596"}},
    };
    // If the leading field were missing, indexOf would give -1 and the four fields from the start
    // of the table would be compared, so the check would fail and not pass by accident.
    for (const auto& [despres, caselles] : grups)
        EXPECT_EQ(camps.mid(camps.indexOf(despres) + 1, 4), caselles) << despres;
    ComprovaForma(*Camp("TX390", "D_562"), {tMoneda, 14, 2, tcNormal, d_Total});
    // Before the first group the order is 2018's.
    const QStringList camps2018 = NomsCamps(Taula2018(QStringLiteral("TX390")));
    // The index plus one is a length, so the compared stretch includes D_191 itself.
    const int fins = camps.indexOf("D_191") + 1;
    EXPECT_EQ(camps.mid(0, fins), camps2018.mid(0, fins));
}

TEST_F(Taules2017Test, FieldsNotNamedKeepThe2018Shape)
{
    // Walks the 2018 list and looks each table up by name in the 2017 one, so a tax table that is
    // missing from 2017 makes Taula throw.
    for (const tM72DefTaula& actual : taules2018) {
        // The SII tables are compared in a case of their own, and the lock table is left out here.
        if (actual.Nom == QLatin1String("TXBLQ") || actual.Nom.startsWith(QLatin1String("TXSII")))
            continue;
        const tM72DefTaula& t2017 = Taula(actual.Nom);
        SCOPED_TRACE(actual.Nom.toStdString());
        // For these tables the field names and their order must be identical; for the others only
        // the shape of the shared fields is compared.
        if (QStringList({"TXACU", "TXCNF", "TXFOR", "TXEMP", "TXMOD", "TXPER", "TXANX"}).contains(actual.Nom))
            EXPECT_EQ(NomsCamps(t2017), NomsCamps(actual));
        for (int i = 0; i < t2017.DefCamps->Count(); ++i) {
            const tM72DefinicioCamp& camp = *(*t2017.DefCamps)[i];
            const int j = actual.DefCamps->IndexOf(camp.NomCamp);
            // Skips fields that 2018 does not have and those whose difference the cases above
            // describe: the one-digit declaration number, dates that admit null, D_IBAN and
            // R_EMPRESA. A new deliberate difference has to be added here.
            if (j < 0 || camp.NomCamp.endsWith(QLatin1String("NUM_DEC")) || camp.Constraints == tcAdmetNull
                || camp.NomCamp == QLatin1String("D_IBAN") || camp.NomCamp == QLatin1String("R_EMPRESA"))
                continue;
            // Fields are paired by name and not by place, because a field added or dropped in one
            // edition shifts all that follow it.
            const tM72DefinicioCamp& igual = *(*actual.DefCamps)[j];
            EXPECT_EQ(camp.Tipus, igual.Tipus) << camp.NomCamp.toStdString();
            EXPECT_EQ(camp.Longitud, igual.Longitud) << camp.NomCamp.toStdString();
            EXPECT_EQ(camp.Constraints, igual.Constraints) << camp.NomCamp.toStdString();
            EXPECT_EQ(camp.Acces, igual.Acces) << camp.NomCamp.toStdString();
        }
    }
}

TEST_F(Taules2017Test, BuildingAgainGivesTheSameDefinitions)
{
    tM72DefTaules altra;
    ed2017::DefineixTaulesEmpresaTX(altra, nullptr, QString());
    // The second call goes to the list already filled: it must replace the contents and not append
    // to them, or the size would be 110 and not 55.
    ed2017::DefineixTaulesEmpresaTX(altra, nullptr, QString());
    // Equal sizes are needed before the loop, which uses the same index on both lists.
    ASSERT_EQ(altra.size(), taules.size());
    for (int i = 0; i < taules.size(); ++i)
        EXPECT_EQ(NomsCamps(altra[i]), NomsCamps(taules[i])) << taules[i].Nom.toStdString();
}

TEST_F(Taules2017Test, SiiTablesOfVersion10)
{
    // Listed in table order, because the loop pairs entry i with position 39 + i of the list.
    const std::pair<const char*, int> comptes[] = {
        {"TXSII", 20},  {"TXSIIA", 34},  {"TXSIIAA", 10}, {"TXSIIAB", 4}, {"TXSIIAC", 3},
        {"TXSIIB", 35}, {"TXSIIBA", 10}, {"TXSIIBB", 4},  {"TXSIIC", 12}, {"TXSIID", 12},
        {"TXSIIE", 16}, {"TXSIIF", 18},  {"TXSIIG", 25},  {"TXSIIH", 13}, {"TXSIII", 12},
    };
    int total = 0;
    for (int i = 0; i < 15; ++i) {
        // The fifteen SII tables start at 39 in the 2017 list and in the 2018 one, so the same
        // offset serves for both.
        const tM72DefTaula& taula = taules[39 + i];
        EXPECT_EQ(taula.Nom, QLatin1String(comptes[i].first));
        EXPECT_EQ(taula.DefCamps->Count(), comptes[i].second) << comptes[i].first;
        total += taula.DefCamps->Count();
        // Every 2017 field is a 2018 field of the same shape.
        const tM72DefTaula& actual = taules2018[39 + i];
        EXPECT_EQ(taula.ForeignKeys, actual.ForeignKeys);
        EXPECT_EQ(taula.TitolFitxeriCamps, actual.TitolFitxeriCamps);
        for (int c = 0; c < taula.DefCamps->Count(); ++c) {
            const tM72DefinicioCamp& camp = *(*taula.DefCamps)[c];
            const int j = actual.DefCamps->IndexOf(camp.NomCamp);
            // Version 1.0 may have fewer fields than the current tables but none of its own. The
            // case stops here on a missing name, since j is used as an index next.
            ASSERT_GE(j, 0) << camp.NomCamp.toStdString();
            const tM72DefinicioCamp& igual = *(*actual.DefCamps)[j];
            EXPECT_EQ(camp.Tipus, igual.Tipus);
            EXPECT_EQ(camp.Longitud, igual.Longitud);
            // The default value is compared here as well, which the case for the tax tables does
            // not do.
            EXPECT_EQ(camp.ValorPerDefecte, igual.ValorPerDefecte);
            EXPECT_EQ(camp.Acces, igual.Acces);
            EXPECT_EQ(camp.Constraints, igual.Constraints);
        }
    }
    // The sum of the fifteen counts above: 71 for TXSII to TXSIIAC, 73 for TXSIIB to TXSIID and 84
    // for TXSIIE to TXSIII.
    EXPECT_EQ(total, 228);
    EXPECT_EQ(Camp("TXSIIA", "R_PER_IVA"), nullptr);
    EXPECT_NE(Camp("TXSIIA", "R_MES_IVA"), nullptr);
}

TEST_F(Taules2017Test, ConverterListCarriesTheCurrentSiiTables)
{
    tM72DefTaules convertidor;
    // This list mixes the editions: the tax tables of 2017 with the SII tables of 2018, at the
    // same 55 positions.
    ed2017::DefineixTaulesEmpresaTXAmbSIIActual(convertidor, nullptr, QString());
    ASSERT_EQ(convertidor.size(), 55);
    EXPECT_EQ(convertidor[12].Nom, QStringLiteral("TX303"));
    EXPECT_EQ(convertidor[40].Nom, QStringLiteral("TXSIIA"));
    EXPECT_GE(convertidor[40].DefCamps->IndexOf(QStringLiteral("R_PER_IVA")), 0);
    // TXSIIA has 40 fields here against 34 in the 2017 list, while TX390, at position 30, keeps
    // its 562 fields of 2017.
    EXPECT_EQ(convertidor[40].DefCamps->Count(), 40);
    EXPECT_EQ(convertidor[30].DefCamps->Count(), 562);
}

}  // namespace
