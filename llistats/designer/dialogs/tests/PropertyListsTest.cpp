// The entries of the property dialog's lists and the entry a stored value selects.

#include "PropertyLists.h"

#include <gtest/gtest.h>

namespace {

// Texts as their numbers, so that an entry shows which text it uses.
tLLContextLlistes context()
{
    tLLContextLlistes context;
    // A text shows up as its own number, but 4618 to 4699 give an empty QString, so an entry that
    // takes its text from that range carries no number.
    context.LlegeixText = [](int parNumero) {
        return parNumero > 4617 && parNumero < 4700 ? QString() : QString::number(parNumero);
    };
    context.Grups = {QStringLiteral("Empresa"), QStringLiteral("Cliente")};
    context.Programa2 = QStringLiteral("TX");
    const QStringList taules{QStringLiteral("TXEMP"), QStringLiteral("KVART"), QStringLiteral("LGSBC")};
    // The lambdas hold their own copy of the list, so they stay valid after this function returns.
    // An unknown name such as KVCLI gives -1.
    context.IndexTaula = [taules](const QString& parNom) { return int(taules.indexOf(parNom)); };
    context.NomTaula = [taules](int parIndex) { return taules.value(parIndex); };
    // The title number contains the table's index: KVART is at index 1, so its title reads
    // "25001".
    context.TitolTaula = [](int parIndex) { return 25000 + parIndex; };
    return context;
}

TEST(PropertyListsTest, EntriesOfEachKind)
{
    const tLLContextLlistes ctx = context();
    struct Cas {
        tLLTipusCombo Tipus;
        // Some sizes depend on the context: the sum list has three plain entries plus one for each
        // of the two groups, 5 in all, and the group list has just the 2 groups.
        int Entrades;
    } casos[] = {{tLLtcTipoDatos, 6}, {tLLtcColor, 18}, {tLLtcRotacio, 4}, {parLLtcRecortar, 3},
                 {tLLtcAlineacio, 4}, {tLLtcFont, 6}, {tLLtcOrientacionLinea, 4}, {tLLtcEstiloLinea, 5},
                 {tLLtcRelleno, 8}, {tLLtcForma, 3}, {tLLtcTipoSumaFormula, 5}, {tLLtcDecimales, 6},
                 {tLLtcPapelTipo, 4}, {tLLtcPapelOrientacion, 3}, {tLLtcNombreGrupo, 2},
                 {tLLtcGrupoTipoCambio, 2}, {tLLtcEtiquetasOrdenImpression, 2}, {tLLtcMembreteRTFNumPag, 3},
                 {tLLtcMembreteRTFIdioma, 19}, {tLLtcTablasImagen, 1}, {tLLtcTipusCodiBarres, 18},
                 {tLLtcTipusGrafica, 4}};
    for (const Cas& cas : casos)
        EXPECT_EQ(EntradesCombo(cas.Tipus, ctx).size(), cas.Entrades) << int(cas.Tipus);

    const QList<tLLEntradaCombo> font = EntradesCombo(tLLtcFont, ctx);
    EXPECT_EQ(font.at(2).Text, QStringLiteral("4306 Negrita"));
    const QList<tLLEntradaCombo> suma = EntradesCombo(tLLtcTipoSumaFormula, ctx);
    EXPECT_EQ(suma.at(4).Text, QStringLiteral("4278: Cliente"));
    // Position and value differ in this list: the second group stands at position 4 but carries
    // value 3, so neither can be derived from the other without knowing the list.
    EXPECT_EQ(suma.at(4).Valor, 3);
    const QList<tLLEntradaCombo> idioma = EntradesCombo(tLLtcMembreteRTFIdioma, ctx);
    // Positions past 9 hold negative languages, value = 9 - position: 10 gives -1 and 18 gives -9.
    EXPECT_EQ(idioma.at(10).Valor, -1);
    EXPECT_EQ(idioma.at(18).Valor, -9);
    EXPECT_EQ(idioma.at(18).Text, QStringLiteral("4399"));
    const QList<tLLEntradaCombo> grafica = EntradesCombo(tLLtcTipusGrafica, ctx);
    EXPECT_EQ(grafica.at(1).Text, QStringLiteral("4223"));

    // Decimals of unit prices and quantities only where the document has them.
    tLLContextLlistes decimals = ctx;
    // The flags are set on a copy, so ctx keeps giving the six entries counted above. Each flag
    // adds one entry.
    decimals.TeDecimalsPreuUnitari = decimals.TeDecimalsQuantitat = true;
    const QList<tLLEntradaCombo> ambDecimals = EntradesCombo(tLLtcDecimales, decimals);
    ASSERT_EQ(ambDecimals.size(), 8);
    // The extra entries go at the end, which leaves the first six at their positions.
    EXPECT_EQ(ambDecimals.at(6).Valor, -2);
    EXPECT_EQ(ambDecimals.at(7).Valor, -3);

    // The tax program has no image tables; another product lists those its context holds.
    const QList<tLLEntradaCombo> taulesTX = EntradesCombo(tLLtcTablasImagen, ctx);
    EXPECT_TRUE(taulesTX.first().Text.isEmpty());
    EXPECT_EQ(taulesTX.first().Valor, 0);
    tLLContextLlistes comercial = ctx;
    // With KV only KVART joins the empty entry; TXEMP and LGSBC are left out.
    comercial.Programa2 = QStringLiteral("KV");
    const QList<tLLEntradaCombo> taulesKV = EntradesCombo(tLLtcTablasImagen, comercial);
    ASSERT_EQ(taulesKV.size(), 2);
    EXPECT_EQ(taulesKV.at(1).Valor, 1);
    EXPECT_EQ(taulesKV.at(1).Text, QStringLiteral("25001"));
    EXPECT_EQ(SeleccioCombo(tLLtcTablasImagen, taulesKV, QStringLiteral("KVART"), comercial), 1);
    // A table the context does not know falls back to the empty entry, not to -1.
    EXPECT_EQ(SeleccioCombo(tLLtcTablasImagen, taulesKV, QStringLiteral("KVCLI"), comercial), 0);
}

TEST(PropertyListsTest, TheEntryAValueSelects)
{
    const tLLContextLlistes ctx = context();
    struct Cas {
        tLLTipusCombo Tipus;
        QVariant Valor;
        // The expected position, where -1 means that nothing is selected. What an unmatched value
        // gives depends on the list: colour 0x123456, language 12 and page number 5 fall back to
        // entry 0, while the group "Otro" and rotation 7 select nothing.
        int Entrada;
    } casos[] = {
        {tLLtcColor, 0x808080, 3},         {tLLtcColor, 0xC0C0C0, 8},   {tLLtcColor, 0x123456, 0},
        {tLLtcColor, 0xFFFFFF, 16},        {tLLtcMembreteRTFIdioma, -9, 18}, {tLLtcMembreteRTFIdioma, -1, 10},
        {tLLtcMembreteRTFIdioma, 7, 7},    {tLLtcMembreteRTFIdioma, 12, 0},  {tLLtcDecimales, -2, 0},
        {tLLtcDecimales, 2, 3},            {parLLtcRecortar, 2, 2},      {tLLtcNombreGrupo, "CLIENTE", 1},
        {tLLtcNombreGrupo, "Otro", -1},    {tLLtcGrupoTipoCambio, true, 0}, {tLLtcGrupoTipoCambio, false, 1},
        {tLLtcEtiquetasOrdenImpression, true, 1}, {tLLtcMembreteRTFNumPag, 2, 2}, {tLLtcMembreteRTFNumPag, 5, 0},
        {tLLtcTipoSumaFormula, 4, 4},      {tLLtcRotacio, 3, 3},         {tLLtcRotacio, 7, -1},
    };
    // The list is built again for each case, because the position is looked up in the entries
    // passed in and not in the kind alone.
    for (const Cas& cas : casos)
        EXPECT_EQ(SeleccioCombo(cas.Tipus, EntradesCombo(cas.Tipus, ctx), cas.Valor, ctx), cas.Entrada)
            << int(cas.Tipus) << " " << cas.Valor.toString().toStdString();
}

TEST(PropertyListsTest, FontsSelectTheirPresetOrTheChosenFontEntry)
{
    const tLLContextLlistes ctx = context();
    struct Cas {
        const char* Nom;
        int Mida;
        bool Negreta;
        // Entries 0 to 4 are presets that need name, size and bold to match together. Arial 9 is
        // entry 0, but Arial 9 bold and Arial 10 both end at 5, the entry for a font chosen
        // freely.
        int Entrada;
    } casos[] = {{"Arial", 9, false, 0}, {"AbadiMT", 10, false, 1}, {"AbadiMT", 10, true, 2},
                 {"Arial Narrow", 7, false, 3}, {"Arial Narrow", 7, true, 4}, {"Arial", 9, true, 5},
                 {"Arial", 10, false, 5}};
    for (const Cas& cas : casos) {
        tLLFont font;
        font.Name = QString::fromLatin1(cas.Nom);
        font.Size = cas.Mida;
        font.Bold = cas.Negreta;
        QString text;
        EXPECT_EQ(SeleccioFont(font, ctx, &text), cas.Entrada) << cas.Nom << " " << cas.Mida;
        if (cas.Entrada == 5)
            EXPECT_EQ(text, QStringLiteral("4309: ") + font.Name);
    }
    // An italic Arial 9 is no preset either.
    tLLFont cursiva;
    cursiva.Name = QStringLiteral("Arial");
    cursiva.Size = 9;
    cursiva.Italic = true;
    // The text is optional: a null pointer is accepted when only the position is wanted.
    EXPECT_EQ(SeleccioFont(cursiva, ctx, nullptr), 5);
    // The italic font goes in as the current one, which shows that a preset replaces the name and
    // size and also clears the italic.
    const tLLFont preset = FontDeEntrada(2, cursiva);
    EXPECT_EQ(preset.Name, QStringLiteral("AbadiMT"));
    EXPECT_EQ(preset.Size, 10);
    EXPECT_TRUE(preset.Bold);
    EXPECT_FALSE(preset.Italic);
}

}  // namespace
