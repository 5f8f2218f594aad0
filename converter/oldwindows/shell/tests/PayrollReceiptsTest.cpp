// The payroll program's second receipt designs: the expressions of the transactions table
// rewritten for the salary table, lines joined into one expression, a design's items rewritten,
// and the copies appended to the document format library (the first designs untouched, a second
// run appending again).

#include "OldDataFixture.h"

#include "AliasDef.h"
#include "Etiqueta.h"
#include "Formula.h"
#include "Informe.h"
#include "InformeStreaming.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"
#include "PayrollReceipts.h"

#include <gtest/gtest.h>

namespace {

// A_RETRAE and A_TIPO_RAE take over the whole expression: "A_RETRAE*2" becomes the test "RETCC <>
// 0" and its "*2" is gone. Other known names are replaced one by one and what stands around them
// is kept.
TEST(PayrollReceipts, ExpressionsOfTheTransactionsTableReadTheSalaryTable)
{
    struct Cas {
        const char* abans;
        const char* despres;
    };
    // The rule for both withholding names comes out ahead of the rule for one, and T_EXC_DSMP as a
    // factor gives the bare field instead of a test. The second row also shows that these names
    // are found in lower case, unlike A_INI_FIN below. PYTRX.A_DEVFIJO keeps a table prefix, while
    // PYTRX.A_RETCC and PYTRX.A_TIPO_HN lose theirs.
    const Cas casos[] = {
        {"A_RETRAE*2", "RETCC <> 0"},
        {"a_tipo_rae+A_RETRAE", "(S_TIPO_CC<>0 AND RETCC<>0)"},
        {"T_EXC_DSMP*A_RETRAE", "RETCC"},
        {"T_EXC_DSMP*A_TIPO_RAE", "S_TIPO_CC"},
        {"PYTRX.A_DEVFIJO", "PYSAL.S_DEVENGFI"},
        {"PYTRX.A_RETCC+PYTRX.A_TIPO_HN", "RETCC+S_TIPO_HN"},
        {"A_MESNORM+S_BCCFIJA", "S_PERIODO+S_BASECCFI"},
        {"A_INI_FIN", "S_MES_ATR"},
        // Replacements keep their letters: a lower-case name is not the field.
        {"a_ini_fin", "a_ini_fin"},
        {"IMPORTE*2", "IMPORTE*2"},
    };
    for (const Cas& cas : casos)
        EXPECT_EQ(TransformaExpressioNomina(QLatin1String(cas.abans)), QLatin1String(cas.despres)) << cas.abans;

    // Two lines become one, each with a blank before it, so the leading blank of " S_MES_ATR +1"
    // belongs to the expected text. It is missing from "RETCC <> 0" below because there the whole
    // expression is replaced.
    QStringList dues {QStringLiteral("A_INI_FIN"), QStringLiteral("+1")};
    TransformaLlistaExpressio(dues);
    EXPECT_EQ(dues, QStringList {QStringLiteral(" S_MES_ATR +1")});
    QStringList una {QStringLiteral("A_RETRAE")};
    TransformaLlistaExpressio(una);
    EXPECT_EQ(una, QStringList {QStringLiteral("RETCC <> 0")});
    // A list with nothing but blanks ends up with no line at all, not with one empty line.
    QStringList blanca {QStringLiteral("  ")};
    TransformaLlistaExpressio(blanca);
    EXPECT_TRUE(blanca.isEmpty());
    // The two families get different prefixes, RECR to RERN and RECC to RECN, so RECR01 and RECC01
    // do not end up with the same name.
    EXPECT_EQ(NomCopiaRebut(QStringLiteral("RECR01")), QStringLiteral("RERN01"));
    EXPECT_EQ(NomCopiaRebut(QStringLiteral("RECC01")), QStringLiteral("RECN01"));
}

// A receipt design over the transactions table: a formula, a label, its table and alias.
QByteArray DissenyRebut(const QString& parFormula)
{
    TInforme informe;
    informe.InicialitzaDisseny();
    informe.NomTaulaPrincipal = QStringLiteral("PYTRX");
    TPlanaDisseny* plana = informe.Plana(0);
    auto* formula = new TFormula(&informe);
    formula->Name = QStringLiteral("Liquido");
    formula->SetPare(plana);
    formula->Text = parFormula;
    // This expression is the same whatever parFormula is, so a copy can be checked for a second
    // rewritten property of the same item.
    formula->HintAPreviewExpressio = QStringLiteral("PYTRX.A_LIQFIJO");
    auto* etiqueta = new TETiqueta(&informe);
    etiqueta->Name = QStringLiteral("Meses");
    etiqueta->SetPare(plana);
    // The expression is split over two lines, which makes the copy go through the joining of lines
    // as well as the change of names.
    etiqueta->Cadenes = {QStringLiteral("A_INI_FIN"), QStringLiteral("+1")};
    etiqueta->Text = etiqueta->Cadenes.first();
    auto* taula = new NouTTableInforme(&informe);
    taula->Name = QStringLiteral("TaulaTRX");
    taula->TableName = QStringLiteral("PYTRX01.DBF");
    taula->FileAlias = QStringLiteral("PYTRX");
    auto* alias = new TAliasDef(&informe);
    alias->Name = QStringLiteral("AliasTRX");
    alias->Alias = QStringLiteral("PYTRX");
    alias->SetTaula(taula);
    // Only the left side belongs to the transactions table. The employee side has to come through
    // the copy unchanged.
    alias->Relacio = {QStringLiteral("PYTRX.A_CODIGO=PYEMP.E_CODIGO")};
    return ComprimeixZlib(informe.GuardaEnStream());
}

class PayrollReceiptLibrary : public ::testing::Test {
protected:
    // fFixture is a member, so it is already constructed when this runs and the library is created
    // in its root folder.
    void SetUp() override
    {
        M61GLOB->PosaModul(QStringLiteral("PY"));
        TM61Taula& llibreria = M61GLOB->TaulaFormats();
        llibreria.SetSubdir(M61GLOB->CarpetaArrel);
        llibreria.SetTableName(QStringLiteral("PYLFD.DBF"));
        llibreria.CreaTaula({{QStringLiteral("NOMBRE"), 1, 50, 0}, {QStringLiteral("INFORME"), 16, 10, 0}});
        // OTRO01 is the control: its formula holds A_RETRAE, which would be rewritten if designs
        // were chosen by content instead of by name.
        for (const auto& [nom, formula] : {std::pair{"RECR01", "A_LIQUIDO+PYTRX.A_DEVFIJO"}, std::pair{"OTRO01", "A_RETRAE"},
                                            std::pair{"RECC01", "A_LIQUIDO*A_RETRAE"}, std::pair{"RECC02", "a_liquido+1"}}) {
            llibreria.Append();
            llibreria.FieldByName(QStringLiteral("NOMBRE")).SetAsString(QLatin1String(nom));
            llibreria.FieldByName(QStringLiteral("INFORME")).SetAsBytes(DissenyRebut(QLatin1String(formula)));
            llibreria.Post();
            // The design is built a second time here instead of being read back from the table.
            // The later comparison therefore needs DissenyRebut to give the same bytes for the
            // same formula.
            fOriginals.insert(QLatin1String(nom), DissenyRebut(QLatin1String(formula)));
        }
    }
    // The library table belongs to the global module and outlives the test, so it is closed here,
    // before fFixture is destroyed.
    void TearDown() override { M61GLOB->TaulaFormats().Close(); }

    // The library's designs by name (several of a name in record order).
    QMultiMap<QString, QByteArray> Dissenys()
    {
        // keys() gives the names sorted and repeats those with several designs. value() gives the
        // design inserted last, so it is used on the originals only while each name occurs once.
        QMultiMap<QString, QByteArray> dissenys;
        TM61Taula& llibreria = M61GLOB->TaulaFormats();
        for (llibreria.First(); !llibreria.Eof(); llibreria.Next())
            dissenys.insert(llibreria.FieldByName(QStringLiteral("NOMBRE")).AsString().trimmed(),
                            llibreria.FieldByName(QStringLiteral("INFORME")).AsBytes());
        return dissenys;
    }
    static std::unique_ptr<TInforme> Llegeix(const QByteArray& parDisseny)
    {
        auto informe = std::make_unique<TInforme>();
        // Undoes DissenyRebut in reverse order: decompress first, then read the items.
        informe->LlegeixDeStreamTolerant(DescomprimeixZlib(parDisseny));
        return informe;
    }
    template <class T>
    static T* Item(TInforme& parInforme, const char* parNom)
    {
        // The result is null both when no item has the name and when the item is of another type.
        return dynamic_cast<T*>(parInforme.BuscaComponent(QLatin1String(parNom)));
    }

    OldDataFixture fFixture;
    QMap<QString, QByteArray> fOriginals;
};

TEST_F(PayrollReceiptLibrary, EveryReceiptDesignGetsASalaryCopyAndKeepsItsOwn)
{
    // Four designs become seven: one copy for each of the three receipts and none for OTRO01.
    DuplicaFormatsRebut();
    QMultiMap<QString, QByteArray> dissenys = Dissenys();
    EXPECT_EQ(dissenys.keys(), (QStringList {QStringLiteral("OTRO01"), QStringLiteral("RECC01"), QStringLiteral("RECC02"),
                                             QStringLiteral("RECN01"), QStringLiteral("RECN02"), QStringLiteral("RECR01"),
                                             QStringLiteral("RERN01")}));
    for (const char* nom : {"RECR01", "RECC01", "RECC02", "OTRO01"})
        EXPECT_EQ(dissenys.value(QLatin1String(nom)), fOriginals.value(QLatin1String(nom))) << nom;

    std::unique_ptr<TInforme> rern = Llegeix(dissenys.value(QStringLiteral("RERN01")));
    EXPECT_EQ(rern->NomTaulaPrincipal, QStringLiteral("PYSAL"));
    auto* formula = Item<TFormula>(*rern, "Liquido");
    ASSERT_NE(formula, nullptr);
    // A "RECR" design keeps A_LIQUIDO; the salary table's names elsewhere.
    EXPECT_EQ(formula->Text, QStringLiteral("A_LIQUIDO+PYSAL.S_DEVENGFI"));
    EXPECT_EQ(formula->HintAPreviewExpressio, QStringLiteral("PYSAL.S_LIQUIDFI"));
    auto* etiqueta = Item<TETiqueta>(*rern, "Meses");
    ASSERT_NE(etiqueta, nullptr);
    EXPECT_EQ(etiqueta->Cadenes, QStringList {QStringLiteral(" S_MES_ATR +1")});
    auto* taula = Item<NouTTableInforme>(*rern, "TaulaTRX");
    ASSERT_NE(taula, nullptr);
    EXPECT_EQ(taula->TableName, QStringLiteral("PYSAL01.DBF"));
    EXPECT_EQ(taula->FileAlias, QStringLiteral("PYSAL"));
    auto* alias = Item<TAliasDef>(*rern, "AliasTRX");
    ASSERT_NE(alias, nullptr);
    EXPECT_EQ(alias->Alias, QStringLiteral("PYSAL"));
    EXPECT_EQ(alias->Relacio, QStringList {QStringLiteral("PYSAL.S_CODIGO=PYEMP.E_CODIGO")});

    // A "RECC" design reads S_LIQUIDO; a formula with A_RETRAE is the withholding test.
    std::unique_ptr<TInforme> recn = Llegeix(dissenys.value(QStringLiteral("RECN01")));
    EXPECT_EQ(Item<TFormula>(*recn, "Liquido")->Text, QStringLiteral("RETCC <> 0"));
    std::unique_ptr<TInforme> recn2 = Llegeix(dissenys.value(QStringLiteral("RECN02")));
    // The source was "a_liquido+1", so this name is found whatever its case.
    EXPECT_EQ(Item<TFormula>(*recn2, "Liquido")->Text, QStringLiteral("S_LIQUIDO+1"));

    // A second run appends a second copy of each.
    DuplicaFormatsRebut();
    dissenys = Dissenys();
    EXPECT_EQ(dissenys.count(QStringLiteral("RERN01")), 2);
    EXPECT_EQ(dissenys.count(QStringLiteral("RECN01")), 2);
    EXPECT_EQ(dissenys.count(QStringLiteral("RECR01")), 1);
    // Seven designs plus three. The copies of the first run, RERN01, RECN01 and RECN02, are not
    // taken as receipts themselves, or the total would be higher.
    EXPECT_EQ(dissenys.size(), 10);
}

TEST_F(PayrollReceiptLibrary, NothingHappensWithoutTheLibraryOpen)
{
    M61GLOB->TaulaFormats().Close();
    DuplicaFormatsRebut();
    // The table has to be open again before its rows can be counted. The four designs of SetUp are
    // still the only ones.
    M61GLOB->TaulaFormats().Obre();
    EXPECT_EQ(Dissenys().size(), 4);
}

}  // namespace
