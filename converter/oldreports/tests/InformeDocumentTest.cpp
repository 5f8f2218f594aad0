// The report document: its sections and groups, margins, decimals and paper, and the table
// aliases through which its fields are found.

#include "Informe.h"
#include "ResourceLibrary.h"
#include "support/ConverterTextsSuite.h"

#include <gtest/gtest.h>

namespace {

// Section positions are plain indexes held by the report, and they shift whenever a page is
// inserted or removed. The tests therefore compare all five at once and not just the one that
// changed.
class InformeDocumentTest : public ConverterTextsSuite {
protected:
    // A new design with report and page headers and footers: 0..4.
    static void NouDisseny(TInforme& parInforme)
    {
        parInforme.SetFitxerIdioma(sTexts);
        parInforme.InicialitzaDisseny();
        parInforme.SetCapiPeuPlana(true);
        parInforme.SetCapiPeuInforme(true);
    }
    static QList<int> Seccions(const TInforme& parInforme)
    {
        return {parInforme.CapInforme, parInforme.CapPlana, parInforme.Detall, parInforme.PeuPlana,
                parInforme.PeuInforme};
    }
};

TEST_F(InformeDocumentTest, ANewDesignHasItsFiveSectionsInOrder)
{
    TInforme informe;
    NouDisseny(informe);
    EXPECT_EQ(informe.count(), 5);
    EXPECT_EQ(Seccions(informe), (QList<int>{0, 1, 2, 3, 4}));
    // Each page's Tag must equal its position, so any insertion or removal has to renumber the
    // pages after it.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(informe.Plana(i)->Tag, i);
    EXPECT_EQ(informe.PosaTitolPlana(0), QStringLiteral("Cabecera de listado"));
    EXPECT_EQ(informe.PosaTitolPlana(2), QStringLiteral("Detalle"));
    EXPECT_EQ(informe.PosaTitolPlana(4), QStringLiteral("Pie de listado"));

    // Off and on again: empty header and footer pages at the top and the bottom.
    TPlanaDisseny* detall = informe.Plana(2);
    informe.SetCapiPeuInforme(false);
    EXPECT_EQ(informe.count(), 3);
    EXPECT_EQ(informe.Detall, 1);
    // A missing report header is marked by -1000, which is no valid page index; check for it
    // before passing the field to Plana.
    EXPECT_EQ(informe.CapInforme, -1000);
    informe.SetCapiPeuInforme(true);
    EXPECT_EQ(Seccions(informe), (QList<int>{0, 1, 2, 3, 4}));
    // The detail page is the same object throughout, though its index went from 2 to 1 and back;
    // only the header and footer are made anew.
    EXPECT_EQ(informe.Plana(2), detall);
    EXPECT_TRUE(informe.Plana(0)->Controls().isEmpty());
}

TEST_F(InformeDocumentTest, AGroupTakesItsPagesAroundTheDetail)
{
    TInforme informe;
    NouDisseny(informe);
    // A group adds two pages, its header just before the detail and its footer just after, so the
    // count goes from 5 to 7 and the detail from 2 to 3.
    informe.AfegeixGrup();
    EXPECT_EQ(informe.NumeroGrups, 1);
    EXPECT_EQ(informe.count(), 7);
    EXPECT_EQ(informe.Detall, 3);
    EXPECT_EQ(informe.Plana(2)->Caption, QStringLiteral("Grupo1"));
    EXPECT_EQ(informe.Plana(4)->Caption, QStringLiteral("Grupo1"));
    // Heights are stored as negative numbers.
    EXPECT_EQ(informe.Plana(2)->THeight(), -737);
    EXPECT_EQ(informe.PeuPlana, 5);
    EXPECT_EQ(informe.PeuInforme, 6);
    // The group is listed once although two pages carry its caption.
    EXPECT_EQ(informe.LlistaGrups(), QStringList{QStringLiteral("Grupo1")});
}

TEST_F(InformeDocumentTest, ANewGroupTakesTheFirstFreeNumber)
{
    TInforme informe;
    NouDisseny(informe);
    for (int i = 0; i < 3; ++i)
        informe.AfegeixGrup();
    // The newest is the innermost: group 2 is "Grupo2".
    informe.SustituirPerCap = 3;
    informe.EsborraGrup(2);
    EXPECT_EQ(informe.NumeroGrups, 2);
    // A reference to a group is a number, so removing group 2 must bring a stored 3 down to 2 or
    // it would point past the remaining groups.
    EXPECT_EQ(informe.SustituirPerCap, 2);
    // The list runs from the innermost group outwards.
    EXPECT_EQ(informe.LlistaGrups(), (QStringList{QStringLiteral("Grupo3"), QStringLiteral("Grupo1")}));
    informe.AfegeixGrup();
    // The freed number 2 is used again, but the position is not: the new group goes innermost,
    // right before the detail.
    EXPECT_EQ(informe.Plana(informe.Detall - 1)->Caption, QStringLiteral("Grupo2"));
    EXPECT_EQ(informe.count(), 11);
    for (int i = 0; i < informe.count(); ++i)
        EXPECT_EQ(informe.Plana(i)->Tag, i);
}

TEST_F(InformeDocumentTest, TheFortyFirstGroupIsRefusedAndChangesNothing)
{
    TInforme informe;
    NouDisseny(informe);
    for (int i = 0; i < 40; ++i)
        informe.AfegeixGrup();
    // Five sections and two pages for each of 40 groups make 85.
    EXPECT_EQ(informe.count(), 85);
    try {
        informe.AfegeixGrup();
        ADD_FAILURE() << "a 41st group was added";
    } catch (const EM72Error& e) {
        EXPECT_EQ(e.Missatge(), QStringLiteral("No se pueden definir más de 40 grupos"));
    }
    // The limit has to be checked before any page is inserted, or the counts would no longer match
    // after the refusal.
    EXPECT_EQ(informe.NumeroGrups, 40);
    EXPECT_EQ(informe.count(), 85);
}

TEST_F(InformeDocumentTest, GeneralHeadersAreExternalPagesAtTheTop)
{
    TInforme informe;
    NouDisseny(informe);
    informe.SetTeCapInformeGeneral(true);
    // Unlike the ordinary pairs, a general header is a single page, so the count grows by one and
    // all five sections move down by one.
    EXPECT_EQ(informe.count(), 6);
    EXPECT_EQ(informe.CapInformeGeneral, 0);
    EXPECT_EQ(Seccions(informe), (QList<int>{1, 2, 3, 4, 5}));
    EXPECT_TRUE(informe.Plana(0)->Externa());
    EXPECT_EQ(informe.Plana(0)->AliasExterna, QStringLiteral("INW.I_CINFORME"));

    // After the general report header and the report header.
    informe.SetTeCapPlanaGeneral(true);
    // The general page header lands at 2, between the report header at 1 and the ordinary page
    // header, which moves to 3.
    EXPECT_EQ(informe.CapPlanaGeneral, 2);
    EXPECT_EQ(Seccions(informe), (QList<int>{1, 3, 4, 5, 6}));
    EXPECT_EQ(informe.Plana(2)->Condicion, QStringList{QStringLiteral("NUMPAGINA>1")});
    EXPECT_EQ(informe.PosaTitolPlana(2), QStringLiteral("Cabecera general de página"));

    informe.SetTeCapInformeGeneral(false);
    // A missing general report header is marked by the largest 32-bit integer, not by -1000 as the
    // ordinary report header is.
    EXPECT_EQ(informe.CapInformeGeneral, 2147483647);
    EXPECT_EQ(informe.CapPlanaGeneral, 1);
    // The gap at 1 is the general page header, which is still there.
    EXPECT_EQ(Seccions(informe), (QList<int>{0, 2, 3, 4, 5}));
    informe.SetTeCapPlanaGeneral(false);
    EXPECT_EQ(Seccions(informe), (QList<int>{0, 1, 2, 3, 4}));
    for (int i = 0; i < informe.count(); ++i)
        EXPECT_FALSE(informe.Plana(i)->Externa());
}

TEST_F(InformeDocumentTest, SettingsKeepTheirRules)
{
    TInforme informe;
    informe.SetFitxerIdioma(sTexts);
    // The first margin set is remembered as the original; the second changes only the current
    // value. The left margin was not set, so its original stays 0.
    informe.SetMarSu(-566);
    informe.SetMarSu(-700);
    EXPECT_EQ(informe.MarSu(), -700);
    EXPECT_EQ(informe.DonaMarSuOriginal(), -566);
    EXPECT_EQ(informe.DonaMarIzOriginal(), 0);

    try {
        informe.Setdecimals(201);
        ADD_FAILURE() << "201 decimals accepted";
    } catch (const EM72Error& e) {
        EXPECT_EQ(e.Missatge(), QStringLiteral("El número de decimales debe estar entre 0 y 200"));
    }
    // A refused value leaves the default of 2 in place, and the upper limit of 200 is itself
    // accepted.
    EXPECT_EQ(informe.decimals(), 2);
    informe.Setdecimals(200);
    EXPECT_EQ(informe.decimals(), 200);

    // The width is in tenths of a millimetre: 2100 * 1440 / 254 is 11905.5, cut to 11905. The
    // paper table gives 11906 for code 9, so the two ways can differ by one twip.
    informe.AnchoPapel = 2100;
    EXPECT_EQ(informe.DonaAmplePaperTwips(), 11905);
    EXPECT_EQ(DonaMidaPaperTwips(9), QPoint(11906, 16838));
    EXPECT_EQ(DonaMidaPaperTwips(68), QPoint(18255, 25228));
    // Codes 69 and 0 lie just outside the table and throw instead of giving some default size.
    EXPECT_THROW(DonaMidaPaperTwips(69), ERangeCheck);
    EXPECT_THROW(DonaMidaPaperTwips(0), ERangeCheck);
}

// A dataset with the fields its definitions give.
NouTDataSet* Dataset(TComponentInforme* parOwner, const QString& parNom, const QStringList& parCamps)
{
    auto* d = new NouTDataSet(parOwner);
    d->Name = parNom;
    // The fields are given as a collection with one element per field, holding nothing but its
    // name; that is enough for the alias list to find them.
    TValorStream defs;
    defs.Tipus = TTipusValor::vaCollection;
    for (const QString& camp : parCamps) {
        TElementColeccio e;
        e.Propietats.append({"Name", TValorStream::DeCadena(camp)});
        defs.Coleccio.append(e);
    }
    d->FieldDefs = defs;
    return d;
}

TEST_F(InformeDocumentTest, AliasesFindTheirTablesAndFields)
{
    TInforme informe;
    NouTDataSet* clients = Dataset(&informe, QStringLiteral("Clients"), {QStringLiteral("CODIGO"), QStringLiteral("NOMBRE")});
    NouTDataSet* factures = Dataset(&informe, QStringLiteral("Factures"), {QStringLiteral("CODIGO"), QStringLiteral("TOTAL")});
    TLlistaAliases& llista = informe.LlistaAliasesPropia();
    TLlistaAliasItem& item = llista.AfegeixAlias(QStringLiteral("clients"), clients, true);
    // Aliases are put in capitals when added, but BuscaTaula compares the name exactly as given,
    // so "clients" finds nothing. BuscaCamp accepts the alias in either case.
    EXPECT_EQ(item.Alias(), QStringLiteral("CLIENTS"));
    llista.AfegeixAlias(QStringLiteral("FACTURAS"), factures, true);
    llista.AfegeixAlias(QStringLiteral("OCULTA"), clients, false);
    EXPECT_EQ(llista.BuscaTaula(QStringLiteral("clients")), nullptr);
    EXPECT_EQ(llista.BuscaTaula(QStringLiteral("CLIENTS")), clients);

    bool ambigu = false;
    const TIdenCamp* camp = llista.BuscaCamp(QStringLiteral("CODIGO"), QString(), ambigu);
    ASSERT_NE(camp, nullptr);
    EXPECT_TRUE(ambigu);
    // With no alias named, a field present in several tables is still returned, with the flag
    // raised. The table is FACTURAS, the later of the two visible aliases; OCULTA, added after it,
    // is passed over.
    EXPECT_EQ(camp->Taula, factures);
    camp = llista.BuscaCamp(QStringLiteral("CODIGO"), QStringLiteral("clients"), ambigu);
    ASSERT_NE(camp, nullptr);
    // The flag was true from the search before, so each search must set it afresh.
    EXPECT_FALSE(ambigu);
    EXPECT_EQ(camp->Taula, clients);
    // Once an alias is named there is no fallback to other tables: TOTAL exists only in FACTURAS.
    EXPECT_EQ(llista.BuscaCamp(QStringLiteral("TOTAL"), QStringLiteral("CLIENTS"), ambigu), nullptr);
    // Hidden aliases are left out; the rest keep the order of the aliases and, within each, the
    // order of the fields.
    EXPECT_EQ(LlistaCampsAlias(llista), (QStringList{QStringLiteral("CLIENTS.CODIGO"), QStringLiteral("CLIENTS.NOMBRE"),
                                                     QStringLiteral("FACTURAS.CODIGO"), QStringLiteral("FACTURAS.TOTAL")}));

    // A removed dataset drops out of every alias and of the definitions that named it.
    auto* alias = new TAliasDef(&informe);
    alias->SetTaula(clients);
    // The dataset is deleted while two aliases and a definition still point at it; its removal
    // must clear all three, or they would be left with dangling pointers.
    delete clients;
    EXPECT_EQ(alias->Taula(), nullptr);
    EXPECT_EQ(llista.BuscaTaula(QStringLiteral("CLIENTS")), nullptr);
    EXPECT_EQ(llista.BuscaTaula(QStringLiteral("OCULTA")), nullptr);
    camp = llista.BuscaCamp(QStringLiteral("CODIGO"), QString(), ambigu);
    ASSERT_NE(camp, nullptr);
    // Only one table with CODIGO is left, so the same search is no longer ambiguous.
    EXPECT_FALSE(ambigu);
    EXPECT_EQ(camp->Taula, factures);
}

}  // namespace
