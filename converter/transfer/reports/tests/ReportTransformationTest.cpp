// Old report streams, written by the tests' own writer of the old layout, turned into report
// documents: pages to bands and groups, items in centimetres, formats, shapes, the aliases' SQL,
// letterhead conditions, faults that keep what came before, and the tax program's rules.
#include "Llistats.Motor.LlegirIfrM61.h"
#include "TX.Informes.TransformaM61.Alfa.h"

#include "DocumentStorage.h"
#include "Llistats.Motor.Document.h"
#include "Llistats.Motor.Informe.h"
#include "ShapeItems.h"
#include "TextItems.h"
#include "support/ConverterTextsSuite.h"
#include "support/OldStreamWriter.h"

#include <QBuffer>

#include <gtest/gtest.h>

namespace {

// The old reports read their texts from the converter's Spanish library.
class ReportTransformation : public ConverterTextsSuite {};

// Writes the report object and closes its properties but not its list of children, so the caller
// adds pages and items and then ends it with FiFills. The OnNext value Salt is the accepted one;
// the fault test writes another and expects an incomplete conversion.
void ArrelInforme(OldStreamWriter& w, const std::function<void(OldStreamWriter&)>& parMes = {})
{
    w.Objecte("TInforme", "Informe");
    w.Ident("OnNext", "Salt");
    if (parMes)
        parMes(w);
    w.FiPropietats();
}

// Like ArrelInforme, leaves the object open for its items; the caller must call FiFills before
// writing something that belongs beside the page.
void Plana(OldStreamWriter& w, const char* parNom, int parTag, qint32 parTHeight,
           const std::function<void(OldStreamWriter&)>& parMes = {})
{
    w.Objecte("TPlanaDisseny", parNom);
    // Tag 0 is not written, so page 0 also tests that a missing Tag is read as 0.
    if (parTag)
        w.Enter("Tag", parTag);
    w.Twips(0, 0, 11000, parTHeight);
    if (parMes)
        parMes(w);
    w.FiPropietats();
}

// Writes a complete object, closed at both levels, so it can be followed directly by a sibling.
void Etiqueta(OldStreamWriter& w, const char* parNom, qint32 parTLeft, qint32 parTTop, const QString& parText)
{
    w.Objecte("TETiqueta", parNom);
    w.Twips(parTLeft, parTTop, 2000, -283);
    w.Llista("Cadenes", {parText});
    w.FiPropietats().FiFills();
}

// Closed like a label. An empty format leaves the Formato property out altogether instead of
// writing it empty.
void Formula(OldStreamWriter& w, const char* parNom, const QString& parText, const QString& parFormat = {})
{
    w.Objecte("TFormula", parNom);
    w.Twips(1440, -144, 1440, -283);
    if (!parFormat.isEmpty())
        w.Text("Formato", parFormat);
    w.Text("Text", parText);
    w.FiPropietats().FiFills();
}

// Document must stay declared before Part, because members are initialised in that order and Part
// is built on its address.
struct Conversio {
    tLLDocument Document;
    tLLInforme* Part = new tLLInforme(&Document);
    bool Complet = false;
};

std::unique_ptr<Conversio> Converteix(const QByteArray& parStream, const QString& parNom = QStringLiteral("PROVA"),
                                      const tM72DefTaules& parTaules = {})
{
    // Held by pointer so that the document keeps its address when the result is returned, as the
    // part was built with it.
    auto conversio = std::make_unique<Conversio>();
    static const tLLTransformaIFRM61 generica;
    // False here means that reading stopped early; the part still holds what was converted up to
    // then, which the fault test relies on.
    conversio->Complet = generica.LLlegirIfrM61(*conversio->Part, parStream, parTaules, parNom);
    return conversio;
}

QList<tLLTipoBanda> Tipus(const tLLInforme& parPart)
{
    // Lists the kinds in the order the bands have after conversion, so comparing two lists checks
    // both kind and sequence.
    QList<tLLTipoBanda> tipus;
    for (tLLBanda* banda : parPart.Bandas()->Llista())
        tipus << banda->TipoBanda;
    return tipus;
}

// The five standard pages, each with one label; parMes adds to the report's own properties.
QByteArray CincPlanes(const std::function<void(OldStreamWriter&)>& parMes = {})
{
    OldStreamWriter w;
    ArrelInforme(w, parMes);
    for (int tag = 0; tag <= 4; ++tag) {
        const QByteArray nom = "Plana" + QByteArray::number(tag);
        // Heights grow with the tag, 567 twips being 1 cm: page 0 is 1 cm high and page 4 is 5 cm.
        // This lets a test recognise a band by its height. The sign is negative, yet the band
        // comes out with a positive height.
        Plana(w, nom.constData(), tag, -567 * (tag + 1));
        Etiqueta(w, ("E" + QByteArray::number(tag)).constData(), 0, 0, QStringLiteral("Texto %1").arg(tag));
        w.FiFills();
    }
    return w.FiFills().Bytes();
}

}  // namespace

TEST_F(ReportTransformation, PagesBecomeBandsByTheirSections)
{
    const std::unique_ptr<Conversio> buit = Converteix(OldStreamWriter().Objecte("TInforme", "I").FiPropietats().FiFills().Bytes());
    EXPECT_TRUE(buit->Complet);
    ASSERT_EQ(buit->Part->Bandas()->Count(), 1);
    EXPECT_EQ(buit->Part->Bandas()->fGetBanda(0)->objectName(), QStringLiteral("PRIMERA_BANDA_BUIDA_PER_SUBSTITUIR"));
    EXPECT_DOUBLE_EQ(buit->Part->Bandas()->fGetBanda(0)->HeightCm, 2.0);
    EXPECT_EQ(buit->Part->Papel.Tipo, tLLTP_NoForzado);

    const std::unique_ptr<Conversio> cinc = Converteix(CincPlanes());
    EXPECT_TRUE(cinc->Complet);
    // Sorted by kind: the report footer goes before the page footer converted before it.
    EXPECT_EQ(Tipus(*cinc->Part), (QList<tLLTipoBanda>{tLLTB_InicioInforme, tLLTB_CabeceraPagina, tLLTB_Detalle,
                                                       tLLTB_FinalInforme, tLLTB_PiePagina}));
    // 1701 / 1440 * 2.54 is 3.0004, so the exact 3.0 shows that the converted height is rounded.
    EXPECT_DOUBLE_EQ(cinc->Part->Bandas()->fGetBanda(2)->HeightCm, 3.0);  // 1701 twips
    const QList<tLLEtiqueta*> etiquetes = cinc->Part->Bandas()->fGetBanda(2)->Components<tLLEtiqueta>();
    ASSERT_EQ(etiquetes.size(), 1);
    EXPECT_EQ(etiquetes.first()->Textos, QStringList{QStringLiteral("Texto 2")});

    // With CapiPeuInforme off, the report's start and end bands give way to a group header and a
    // group footer.
    const std::unique_ptr<Conversio> senseCapsInforme =
        Converteix(CincPlanes([](OldStreamWriter& w) { w.Boolea("CapiPeuInforme", false); }));
    EXPECT_EQ(Tipus(*senseCapsInforme->Part), (QList<tLLTipoBanda>{tLLTB_CabeceraPagina, tLLTB_CabeceraGrupo, tLLTB_Detalle,
                                                                   tLLTB_PieGrupo, tLLTB_PiePagina}));
    EXPECT_EQ(senseCapsInforme->Part->Grupos()->Count(), 1);  // one group: the header's, found again by the footer
}

TEST_F(ReportTransformation, ItemsInCentimetresAndAnItemAfterAPageIsThatPages)
{
    // The shapes below are written as children of the report, after both pages are closed, so only
    // their place in the list can tie them to a page.
    OldStreamWriter w;
    ArrelInforme(w);
    Plana(w, "Detall", 2, -1440);
    w.FiFills();
    Plana(w, "Peu", 3, -720);
    w.FiFills();
    // After page 3 in the list, even placed far below it.
    w.Objecte("TNouShape", "Cercle").Twips(1440, -1440, 1134, -567).Ident("Shape", "mstCircle").FiPropietats().FiFills();
    // No Shape property is written, and the object is expected to come out as a line.
    w.Objecte("TNouShape", "Linia").Twips(0, 0, 1440, -17).FiPropietats().FiFills();
    const std::unique_ptr<Conversio> conversio = Converteix(w.FiFills().Bytes());
    ASSERT_EQ(Tipus(*conversio->Part), (QList<tLLTipoBanda>{tLLTB_Detalle, tLLTB_PiePagina}));
    tLLBanda* peu = conversio->Part->Bandas()->fGetBanda(1);
    const QList<tLLFigura*> figures = peu->Components<tLLFigura>();
    ASSERT_EQ(figures.size(), 1);
    // 2 cm by 1 cm made a circle of 1 cm, moved half a centimetre to the right.
    EXPECT_EQ(figures.first()->Forma, tLLfrcCirculo);
    EXPECT_DOUBLE_EQ(figures.first()->WidthCm, 1.0);
    EXPECT_DOUBLE_EQ(figures.first()->HeightCm, 1.0);
    // 1440 twips are one inch, 2.54 cm. The box is 2 cm wide and the circle 1 cm, so centring it
    // adds (2 - 1) / 2 = 0.5.
    EXPECT_DOUBLE_EQ(figures.first()->LeftCm, 2.54 + 0.5);
    EXPECT_DOUBLE_EQ(figures.first()->TopCm, 2.54);
    const QList<tLLLinea*> linies = peu->Components<tLLLinea>();
    ASSERT_EQ(linies.size(), 1);
    // 17 twips are 0.29986 mm, which rounds to 300 thousandths.
    EXPECT_EQ(linies.first()->GrosorLineaMm1000, 300);  // the old default of 17 twips
    // The detail band stays empty, which proves that neither shape was assigned to the first page.
    EXPECT_TRUE(conversio->Part->Bandas()->fGetBanda(0)->Items().isEmpty());
}

TEST_F(ReportTransformation, FormatsOfFormulas)
{
    // One format text with the five values its analysis must give.
    struct Cas {
        const char* format;
        tLLFormatIFR::tTipus tipus;
        int amplada, decimals;
        bool separador, valid;
    };
    // A format that cannot be read falls back to a number of width 25, no decimals and a
    // separator: "%8" lacks its type letter, "%12.2nX" has one too many, and "12.2n" lacks the
    // percent sign. An empty format is valid and means text. Letters after the point give negative
    // decimals, as i gives -2 and q gives -3, and a missing width gives 25, as in "%.qM".
    const Cas casos[] = {
        {"%12.2n", tLLFormatIFR::Numero, 12, 2, true, true}, {"%-10.is", tLLFormatIFR::Text, 10, -2, false, true},
        {"%8", tLLFormatIFR::Numero, 25, 0, true, false},     {"", tLLFormatIFR::Text, 25, 0, true, true},
        {"%5d", tLLFormatIFR::Numero, 5, 0, false, true},     {"%.qM", tLLFormatIFR::Moneda, 25, -3, true, true},
        {"%10xl dd/mm", tLLFormatIFR::Data, 10, -1, false, true}, {"%12.2nX", tLLFormatIFR::Numero, 25, 0, true, false},
        {"12.2n", tLLFormatIFR::Numero, 25, 0, true, false},
    };
    for (const Cas& cas : casos) {
        const tLLFormatIFR format = AnalitzaFormatIFR(QLatin1String(cas.format));
        EXPECT_EQ(format.Tipus, cas.tipus) << cas.format;
        EXPECT_EQ(format.Amplada, cas.amplada) << cas.format;
        EXPECT_EQ(format.Decimals, cas.decimals) << cas.format;
        EXPECT_EQ(format.Separador, cas.separador) << cas.format;
        EXPECT_EQ(format.Valid, cas.valid) << cas.format;
    }
    OldStreamWriter w;
    ArrelInforme(w);
    Plana(w, "Detall", 2, -1440);
    // One formula tests both the format and the rewriting of its expression.
    Formula(w, "Import", QStringLiteral("\"L'Hospitalet\"+TXINI.I_LOC_IMP"), QStringLiteral("%12.2n"));
    w.FiFills();
    const std::unique_ptr<Conversio> conversio = Converteix(w.FiFills().Bytes());
    const QList<tLLFormula*> formules = conversio->Part->Bandas()->fGetBanda(0)->Components<tLLFormula>();
    ASSERT_EQ(formules.size(), 1);
    EXPECT_EQ(formules.first()->TipoCampo, tLLtcpNumerico);
    EXPECT_EQ(formules.first()->Longitud, 12);
    EXPECT_EQ(formules.first()->Decimales, 2);
    // Double quotes become single ones, so the apostrophe inside the text has to be split out as
    // chr(39). The TXINI. prefix goes, and I_LOC_IMP becomes I_LOCALID even in the generic
    // transformation, without the tax rules.
    EXPECT_EQ(formules.first()->Formula, QStringLiteral("'L'+chr(39)+'Hospitalet'+I_LOCALID"));
}

TEST_F(ReportTransformation, AFaultKeepsWhatCameBefore)
{
    // The unreadable object stands between two good labels. The first must survive and the second
    // must be missing, since reading ends at the fault instead of skipping over it.
    OldStreamWriter w;
    ArrelInforme(w);
    Plana(w, "Detall", 2, -1440);
    Etiqueta(w, "Abans", 0, 0, QStringLiteral("Antes"));
    w.Objecte("TNouMemo", "Memo").FiPropietats().FiFills();  // a class the converter does not read
    Etiqueta(w, "Despres", 0, -300, QStringLiteral("Después"));
    w.FiFills();
    const std::unique_ptr<Conversio> conversio = Converteix(w.FiFills().Bytes());
    EXPECT_FALSE(conversio->Complet);
    const QList<tLLEtiqueta*> etiquetes = conversio->Part->Bandas()->fGetBanda(0)->Components<tLLEtiqueta>();
    ASSERT_EQ(etiquetes.size(), 1);
    EXPECT_EQ(etiquetes.first()->Textos.first(), QStringLiteral("Antes"));

    // The other kind of fault: the structure is sound, but the report's OnNext names a different
    // method.
    OldStreamWriter altreMetode;
    altreMetode.Objecte("TInforme", "I").Ident("OnNext", "Altre").FiPropietats().FiFills();
    EXPECT_FALSE(Converteix(altreMetode.Bytes())->Complet);
}

TEST_F(ReportTransformation, AliasesGiveTheSQLAndLetterheadsTheirCondition)
{
    // Only the main table has a definition. FACTURAS has none and must still appear in the FROM,
    // because an alias names it.
    tM72DefTaules taules;
    tM72DefTaula& clients = taules.emplaceBack();
    clients.Nom = QStringLiteral("CLIENTES");
    clients.DefCamps = std::make_shared<tM72DefinicioCamps>();
    // The only primary key field. The first alias orders by RECNO(), which is not a column, and
    // the SQL is expected to order by this field instead.
    clients.DefCamps->Add(QStringLiteral("C_CODIGO"), tCaracter, tcPrimarykey, 6, 0, d_Total);
    clients.DefCamps->Add(QStringLiteral("C_NOMBRE"), tCaracter, tcNormal, 40, 0, d_Total);
    OldStreamWriter w;
    ArrelInforme(w, [](OldStreamWriter& w) { w.Text("NomTaulaPrincipal", QStringLiteral("clientes")); });
    // An external letterhead page does not become a band; it only switches on the letterheads and
    // their condition, so the detail band is the only one left at the end.
    Plana(w, "Membret1", 0, 0, [](OldStreamWriter& w) {
        w.Boolea("Externa", true).Text("AliasExterna", QStringLiteral("INW.I_CINFORME"));
    });
    w.FiFills();
    Plana(w, "Detall", 2, -1440);
    w.FiFills();
    w.Objecte("TAliasDef", "A1").Text("Alias", QStringLiteral("clientes")).Text("OrdreTemporal", QStringLiteral("RECNO()"));
    // The two entries of Relacio are the two sides of an equality, C_ZONA=INT(F_ZONA), and INT is
    // expected as TRUNC in the SQL.
    w.Llista("Relacio", {QStringLiteral("C_ZONA"), QStringLiteral("INT(F_ZONA)")}).FiPropietats().FiFills();
    w.Objecte("TAliasDef", "A2").Text("Alias", QStringLiteral("facturas"));
    w.Llista("Relacio", {QStringLiteral("F_CLIENTE"), QStringLiteral("C_CODIGO")}).FiPropietats().FiFills();
    const std::unique_ptr<Conversio> conversio = Converteix(w.FiFills().Bytes(), QStringLiteral("PROVA"), taules);
    EXPECT_TRUE(conversio->Complet);
    // Table names come out in upper case though the stream has them in lower case, and the
    // relations of the two aliases are joined by AND in the order of the stream.
    EXPECT_EQ(conversio->Part->SQL, QStringLiteral("SELECT * FROM CLIENTES,FACTURAS WHERE (C_ZONA=TRUNC(F_ZONA)) AND "
                                                   "(F_CLIENTE=C_CODIGO) ORDER BY C_CODIGO"));
    EXPECT_TRUE(conversio->Part->ImprimirMembretes);
    EXPECT_EQ(conversio->Part->FormulaCondicionImpresionMembretes, QStringLiteral("(PAGINA=1)"));
    EXPECT_EQ(Tipus(*conversio->Part), QList<tLLTipoBanda>{tLLTB_Detalle});
}

TEST_F(ReportTransformation, TheTaxRulesRenameRefuseAndRewrite)
{
    // A single stream serves all the cases, so the differences between them come from the report
    // name alone.
    const tTXTransformaIFRM61Alfa tax;
    OldStreamWriter w;
    ArrelInforme(w);
    Plana(w, "Detall", 2, -1440);
    Formula(w, "Casella", QStringLiteral("TX110.D_001+TXINI.I_DOM_PRES"));
    w.FiFills();
    const QByteArray stream = w.FiFills().Bytes();
    struct Cas {
        const char* antic;
        bool escrit;
        const char* nou;
        const char* sqlConte;
    };
    // The lower-case name shows that refusal ignores case. In refused cases the last two columns
    // are never compared, because the loop moves on first.
    const Cas casos[] = {
        {"TXB11001", true, "TXB11101", "FROM TX111"},  {"txb19001", false, "", ""},
        {"TXB39001", false, "", ""},                   {"TXC18401", true, "TXCR18401", "[Expresion_Filtro_Miembros]"},
        {"m61egp", true, "M72EGP01", "[Expresion_ListaCampos]"}, {"TXMOAE01", true, "TXMOAE01", "FROM TXMOD"},
    };
    for (const Cas& cas : casos) {
        // New buffers for each case, so that output from one report cannot be mistaken for that of
        // the next.
        QBuffer origen;
        origen.setData(stream);
        origen.open(QIODevice::ReadOnly);
        QBuffer sortida;
        sortida.open(QIODevice::ReadWrite);
        QString nou;
        EXPECT_EQ(tax.TransformaIFR61a72(QStringLiteral("TX"), origen, sortida, QString(), QLatin1String(cas.antic), nou, {},
                                         QString()),
                  cas.escrit)
            << cas.antic;
        // A refused report must leave the output empty, not half written.
        if (!cas.escrit) {
            EXPECT_TRUE(sortida.data().isEmpty()) << cas.antic;
            continue;
        }
        EXPECT_EQ(nou, QLatin1String(cas.nou)) << cas.antic;
        tLLDocument document;
        // The checks are made on a document loaded back from the written bytes, so they cover
        // saving as well as transforming. A failed ASSERT ends the whole test, including the
        // remaining cases, while a failed EXPECT lets the loop go on.
        ASSERT_TRUE(CarregaDocumentDefinicio(document, sortida.data(), nullptr, true)) << cas.antic;
        ASSERT_EQ(document.Parts().size(), 1);
        EXPECT_TRUE(document.Parts().first()->SQL.contains(QLatin1String(cas.sqlConte)))
            << cas.antic << ": " << document.Parts().first()->SQL.toStdString();
        const QList<tLLFormula*> formules = document.Parts().first()->Bandas()->fGetBanda(0)->Components<tLLFormula>();
        ASSERT_EQ(formules.size(), 1);
        // I_DOM_PRES becomes I_DOMICIL in all the written cases, but the table prefix changes only
        // for TXB11001, which moves from TX110 to TX111 in both the SQL and the formula.
        EXPECT_EQ(formules.first()->Formula, QLatin1String(QByteArray(cas.antic) == "TXB11001" ? "TX111.D_001+I_DOMICIL"
                                                                                                 : "TX110.D_001+I_DOMICIL"))
            << cas.antic;
    }
}
