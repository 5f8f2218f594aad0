// The rules of series sending: the group code of an own table, the condition as the merge's
// filter, "CIERTO" as no condition, the attachments and text handed to the merge, its mode and
// channel preference, and the document table of a stored document's series.

#include "SeriesSending.Regles.h"

#include "MailSending.Regles.h"

#include <gtest/gtest.h>

namespace {

// Exercises the decisions made before a series is sent, as plain functions whose results depend on
// their arguments here, with no table, window or message involved. The condition is tidied and
// translated into a filter, the attachments and their paths determine what the merge receives, and
// flags and numbers select its mode and channel. The last test maps a table name to the file and
// field that hold its documents.
TEST(SeriesSendingRules, AnOwnTableStoresItsNameWithoutTheModuleCode)
{
    EXPECT_EQ(CodiGrupTaulaPropia(QStringLiteral("TXEMP")), QStringLiteral("EMP"));
    // Besides the two-letter module code, the digits and the extension are dropped and the rest is
    // put in capitals: kvcli01.dbf gives CLI.
    EXPECT_EQ(CodiGrupTaulaPropia(QStringLiteral("kvcli01.dbf")), QStringLiteral("CLI"));
}

TEST(SeriesSendingRules, TheConditionBecomesTheMergeFilter)
{
    EXPECT_EQ(FormulaFiltreSerie(QStringLiteral("   ")), QString());
    // The Spanish "y" turns into AND, the quoted date into a CTOD( call, and field names into
    // capitals. The checks look for these pieces and not for the whole formula, so its exact
    // layout is free to change.
    const QString filtre = FormulaFiltreSerie(QStringLiteral(" e_numero > 1 y e_fecha >= '01/02/24' "));
    EXPECT_TRUE(filtre.contains(QStringLiteral("AND"))) << filtre.toStdString();
    EXPECT_TRUE(filtre.contains(QStringLiteral("CTOD("))) << filtre.toStdString();
    EXPECT_TRUE(filtre.contains(QStringLiteral("E_NUMERO"))) << filtre.toStdString();
    EXPECT_FALSE(filtre.startsWith(QLatin1Char(' ')));
}

TEST(SeriesSendingRules, CiertoOrNothingLeavesTheConditionEmpty)
{
    // The result is true only when there is a real condition. CIERTO is recognised in either case
    // and with blanks around it.
    EXPECT_FALSE(CondicioSeriePerDefecte(QStringLiteral("CIERTO")));
    EXPECT_FALSE(CondicioSeriePerDefecte(QStringLiteral(" cierto ")));
    EXPECT_FALSE(CondicioSeriePerDefecte(QString()));
    EXPECT_TRUE(CondicioSeriePerDefecte(QStringLiteral("E_NUMERO > 1")));
}

TEST(SeriesSendingRules, TheTemplateStaysOutAndMergedRtfAttachmentsAreMarked)
{
    // An entry pairs a shown name with its paths. The name decides the marking: OFERTA has no
    // extension and its path is wrapped in character 7 on both sides, while ANEXO.RTF, also an RTF
    // file, is passed on as it is.
    const QStringList entrades {EntradaAdjunt(QStringLiteral("CARTA"), {QStringLiteral("/t/CARTA.RTF")}),
                                EntradaAdjunt(QStringLiteral("OFERTA"), {QStringLiteral("/t/OFERTA.RTF")}),
                                EntradaAdjunt(QStringLiteral("ANEXO.RTF"), {QStringLiteral("/t/ANEXO.RTF")}),
                                EntradaAdjunt(QStringLiteral("tarifa.pdf"), {QStringLiteral("/t/tarifa.pdf")})};
    const QChar set(7);
    EXPECT_EQ(AdjuntsFusioSerie(entrades, true),
              (QStringList{set + QStringLiteral("/t/OFERTA.RTF") + set, QStringLiteral("/t/ANEXO.RTF"), QStringLiteral("/t/tarifa.pdf")}));
    // With the flag off the template is kept as well, first in the list and marked like OFERTA.
    EXPECT_EQ(AdjuntsFusioSerie(entrades, false).size(), 4);
    EXPECT_EQ(AdjuntsFusioSerie(entrades, false).first(), set + QStringLiteral("/t/CARTA.RTF") + set);
}

TEST(SeriesSendingRules, TheTextHandedToTheMerge)
{
    using T = TM61TexteFusioSerie;
    struct Cas {
        bool Buit;
        quint8 Medi;
        QStringList Rutes;
        T Esperat;
    };
    // TextPla needs e-mail and exactly one path, ending in .htm or .html in any case. A second
    // attachment, another extension or no path at all falls back to RTF, and so do letter and fax
    // even with an HTML file.
    const QList<Cas> casos {
        {true, kMitjaEMail, {}, T::Buit},
        {false, kMitjaCarta, {QStringLiteral("a.htm")}, T::RTF},
        {false, kMitjaFax, {QStringLiteral("a.html")}, T::RTF},
        {false, kMitjaEMail, {QStringLiteral("/p/Oferta.HTML")}, T::TextPla},
        {false, kMitjaEMail, {QStringLiteral("/p/oferta.htm")}, T::TextPla},
        {false, kMitjaEMail, {QStringLiteral("a.htm"), QStringLiteral("b.pdf")}, T::RTF},
        {false, kMitjaEMail, {QStringLiteral("a.pdf")}, T::RTF},
        {false, kMitjaEMail, {}, T::RTF},
    };
    for (const Cas& cas : casos)
        EXPECT_EQ(TexteFusioSerie(cas.Buit, cas.Medi, cas.Rutes), cas.Esperat) << cas.Rutes.join(u',').toStdString();
}

TEST(SeriesSendingRules, ModeAndPreference)
{
    // Mode 1 needs the second flag together with the number 1. Otherwise the first flag alone
    // chooses between 2 and 0, as the row with both flags and number 0 shows by giving 2.
    EXPECT_EQ(ModeFusioSerie(true, false, 1), 2);
    EXPECT_EQ(ModeFusioSerie(false, false, 1), 0);
    EXPECT_EQ(ModeFusioSerie(true, true, 1), 1);
    EXPECT_EQ(ModeFusioSerie(false, true, 1), 1);
    EXPECT_EQ(ModeFusioSerie(true, true, 0), 2);
    // Each flag guards the number after it, and the first pair wins: 2 when its flag is on, else 1
    // from the second pair, else 0.
    EXPECT_EQ(PreferenciaSerie(true, 2, true, 1), 2);
    EXPECT_EQ(PreferenciaSerie(false, 2, true, 1), 1);
    EXPECT_EQ(PreferenciaSerie(false, 2, false, 1), 0);
}

TEST(SeriesSendingRules, TheDocumentTableOfAStoredDocumentsSeries)
{
    // The table's own prefix need not be the module passed beside it: VQDOC01 is accepted with TX.
    const TM61DocumentSerie propietats = DocumentSerie(QStringLiteral("VQDOC01"), QStringLiteral("TX"));
    EXPECT_TRUE(propietats.Valid);
    EXPECT_TRUE(propietats.PerTipus);
    EXPECT_EQ(propietats.CampDocument, QStringLiteral("C_DOCUM"));
    const TM61DocumentSerie informes = DocumentSerie(QStringLiteral("TXLRU"), QStringLiteral("TX"));
    EXPECT_EQ(informes.Fitxer, QStringLiteral("TXLRU.DBF"));
    EXPECT_EQ(informes.CampDocument, QStringLiteral("INFORME"));
    // A longer name that begins with TXLRU keeps its full name as the file.
    EXPECT_EQ(DocumentSerie(QStringLiteral("TXLRUNN"), QStringLiteral("TX")).Fitxer, QStringLiteral("TXLRUNN.DBF"));
    EXPECT_FALSE(DocumentSerie(QStringLiteral("TXEMP01"), QStringLiteral("TX")).Valid);
}

}  // namespace
