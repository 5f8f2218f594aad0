// The rules of the report-level dialogs apart from their windows: what the field list hands
// back, the name of a new group, the order entry of an index name, the group records applied to
// the report, and the column wizard's columns.

#include "DCONFIG2.Regles.h"
#include "DiaGrup.Regles.h"
#include "Etiqueta.h"
#include "FLLCAMPS.Regles.h"
#include "Formula.h"
#include "Informe.h"
#include "M61VGLOB.h"
#include "NouShape.h"
#include "WizCol.Regles.h"
#include "support/ConverterTextsSuite.h"

#include <gtest/gtest.h>

namespace {

// Checks the rules behind the report dialogs by calling their functions directly, with no window.
// Some tests give plain values to a function and compare what it returns; others build a small
// report with NouDisseny, change it as the dialog would and read the result from its pages,
// counters and items. Group records have to be filled with Omple before they are edited, and
// AplicaGrups or CancelaAfegits then settles the changes. The wizard tests replace text measuring
// with fixed widths, so the expected positions can be worked out by hand.
class ReportDialogRulesTest : public ConverterTextsSuite {
protected:
    static void NouDisseny(TInforme& parInforme, bool parCapPlana = true)
    {
        parInforme.SetFitxerIdioma(sTexts);
        parInforme.InicialitzaDisseny();
        parInforme.SetCapiPeuPlana(parCapPlana);
        parInforme.SetCapiPeuInforme(true);
        // Comes after the header and footer calls, so that it sizes whatever pages the report has
        // by then: 10000 twips wide and 567 high.
        for (int i = 0; i < parInforme.count(); ++i)
            parInforme.Plana(i)->SetTBounds(0, 0, 10000, -567);
    }
};

// One choice in the field list and the text expected back. When a length is asked for, it takes
// the first four characters, right-aligned, and the expression follows: 8 and FECHPROG give "
// 8FECHPROG".
struct CasResultat {
    const char* Nom;
    TEntradaLlistaCamps Entrada;
    bool AmbLlista;
    bool AmbLongitud;
    bool Preguntar;
    int Longitud;
    QString LongitudPregunta;
    const char* Esperat;
};

TEST_F(ReportDialogRulesTest, TheFieldListHandsBackTheChoiceAsTheCallersExpressionNeedsIt)
{
    // Each entry is the variable's name, the character 2 and its description; the name alone must
    // be enough to find it.
    const QStringList llista{QStringLiteral("FECHPROG") + QChar(2) + QStringLiteral("Fecha del programa"),
                             QStringLiteral("CLIENTE") + QChar(2) + QStringLiteral("Nombre del cliente")};
    // A question uses the length typed for it: "12" gives 12, while no text or "1" gives 2.
    // Variables in the list get 8 or 30 and ignore Longitud; one that is not listed comes back
    // bare, with no length. Without a list or a length the variable is put between # signs. A
    // field to be asked for gets a ? before its name, and a length of 12345 keeps its first four
    // digits, 1234, so the prefix never grows past four characters.
    const QList<CasResultat> casos{
        {"??", TEntradaLlistaCamps::Preguntes, false, true, false, 2, QStringLiteral("12"), "  12??"},
        {"?", TEntradaLlistaCamps::Preguntes, false, true, false, 2, QString(), "   2?"},
        {"?", TEntradaLlistaCamps::Preguntes, false, true, false, 2, QStringLiteral("1"), "   2?"},
        {"FECHPROG", TEntradaLlistaCamps::Variables, true, true, false, 2, QString(), "   8FECHPROG"},
        {"CLIENTE", TEntradaLlistaCamps::Variables, true, true, false, 2, QString(), "  30CLIENTE"},
        {"OTRA", TEntradaLlistaCamps::Variables, true, true, false, 2, QString(), "OTRA"},
        {"NAME", TEntradaLlistaCamps::Variables, false, false, false, 2, QString(), "#NAME#"},
        {"NOMBRE", TEntradaLlistaCamps::Fitxer, false, true, true, 40, QString(), "  40?NOMBRE"},
        {"NOMBRE", TEntradaLlistaCamps::Fitxer, false, true, false, 12345, QString(), "1234NOMBRE"},
        {"CLI.NOMBRE", TEntradaLlistaCamps::Fitxer, false, false, false, 40, QString(), "CLI.NOMBRE"},
    };
    for (const CasResultat& c : casos) {
        TPeticioResultatLlistaCamps peticio;
        peticio.Entrada = c.Entrada;
        peticio.LlistaVariables = c.AmbLlista ? &llista : nullptr;
        peticio.AmbLongitud = c.AmbLongitud;
        peticio.PreguntarValor = c.Preguntar;
        peticio.Longitud = c.Longitud;
        // The typed text passes through its own rule first, so the question cases test both
        // functions together. The request only points to llista, which has to outlive the call.
        peticio.LongitudPregunta = LongitudPreguntaLlistaCamps(c.LongitudPregunta);
        EXPECT_EQ(ComposaResultatLlistaCamps(QString::fromLatin1(c.Nom), peticio), QString::fromLatin1(c.Esperat))
            << c.Nom << " " << c.Esperat;
    }
}

TEST_F(ReportDialogRulesTest, TheReportsVariablesLeaveOutItsSystemOnesAndTheHeadersEditorKeepsOnlyItsOwn)
{
    TInforme informe;
    NouDisseny(informe);
    // A variable defined on this report alone, to tell the report's own names from the built-in
    // ones in both lists below.
    informe.AvaluadorPropi().DefineixVariable(QStringLiteral("EMPRESA"), TValorAval::Text(QStringLiteral("X")));
    TAvaluadorBasic base;
    const QStringList variables = VariablesLlistaCamps(informe.AvaluadorPropi(), base, false);
    for (const char* sistema : {"TITULOLISTADO", "PAGINA", "ENPREVIEW", "GRUPOACTUAL", "MODOGRAFICO"})
        EXPECT_FALSE(variables.contains(QString::fromLatin1(sistema), Qt::CaseInsensitive)) << sistema;
    for (const char* oferta : {"NUMPAGINA", "V1", "V9", "EMPRESA"})
        EXPECT_TRUE(variables.contains(QString::fromLatin1(oferta), Qt::CaseInsensitive)) << oferta;
    // With the last argument true the list is the one for the headers' editor: V1, offered above,
    // is gone, while EMPRESA stays.
    const QStringList capcaleres = VariablesLlistaCamps(informe.AvaluadorPropi(), base, true);
    EXPECT_FALSE(capcaleres.contains(QStringLiteral("V1"), Qt::CaseInsensitive));
    EXPECT_TRUE(capcaleres.contains(QStringLiteral("EMPRESA"), Qt::CaseInsensitive));
}

TEST_F(ReportDialogRulesTest, ANewGroupTakesTheFirstFreeNumberWhateverTheCase)
{
    // 1 is taken, and 3 is taken in capitals, so the gap at 2 is filled rather than going on to 4.
    EXPECT_EQ(NomNouGrup(QStringLiteral("Grupo"), {QStringLiteral("Grupo1"), QStringLiteral("GRUPO3")}),
              QStringLiteral("Grupo2"));
    // A blank base name falls back to "Gr".
    EXPECT_EQ(NomNouGrup(QStringLiteral("  "), {}), QStringLiteral("Gr1"));
    EXPECT_EQ(NomNouGrup(QStringLiteral("Grupo"), {QStringLiteral("grupo1")}), QStringLiteral("Grupo2"));
}

TEST_F(ReportDialogRulesTest, AnIndexNameSelectsItsEntryLessOneWithoutTheFifthKey)
{
    EXPECT_EQ(EntradaDeIndexName(QStringLiteral("TAG3"), false), 3);
    // The flag says that the entry of the fifth key is left out: TAG5 still gives 5, but TAG7
    // moves down to 6. A name without a number, such as TAGX, gives 0, the entry for no order.
    EXPECT_EQ(EntradaDeIndexName(QStringLiteral("TAG5"), true), 5);
    EXPECT_EQ(EntradaDeIndexName(QStringLiteral("TAG7"), true), 6);
    EXPECT_EQ(EntradaDeIndexName(QStringLiteral("TAGX"), false), 0);
    TOrdreFitxer ordre;
    ordre.Entrades = {{QStringLiteral("Sin orden"), {}}, {QStringLiteral("Código"), QStringLiteral("CODIGO")},
                      {QStringLiteral("Otro"), QStringLiteral("UPPER(NOMBRE)")}, {QStringLiteral("Expresión"), {}}};
    // The open file carries one index, so entry 1 is chosen by its name, TAG1, and entry 2 lies
    // beyond what the file has.
    ordre.IndexosFitxer = 1;
    TAliasDef alias(nullptr);
    AplicaEntradaOrdre(alias, ordre, 1);
    EXPECT_EQ(alias.IndexName, QStringLiteral("TAG1"));
    // An index the open file does not carry is an order expression.
    AplicaEntradaOrdre(alias, ordre, 2);
    // The same alias is used for all three choices, so each one must clear what the previous one
    // left: the expression removes TAG1, and entry 0 then removes both.
    EXPECT_TRUE(alias.IndexName.isEmpty());
    EXPECT_EQ(alias.OrdreTemporal, QStringLiteral("UPPER(NOMBRE)"));
    AplicaEntradaOrdre(alias, ordre, 0);
    EXPECT_TRUE(alias.IndexName.isEmpty() && alias.OrdreTemporal.isEmpty());
}

TEST_F(ReportDialogRulesTest, TheModulesDisplayTableIsAFileOutsideTheTableListForOrderAndFieldList)
{
    CreaM61GLOB();
    // The module code is what makes TXDSP, the code followed by DSP, the module's display table.
    M61GLOB->CodiModul = QStringLiteral("TX");
    TAliasDef alias(nullptr);
    alias.Alias = QStringLiteral("TXDSP");
    alias.OrdreTemporal = QStringLiteral("NOMBRE");
    const TOrdreFitxer ordre = PreparaOrdreFitxer(alias, QStringLiteral("Sin orden"), QStringLiteral("Expresión"));
    // The two entries are no order and expression, with no index between them. The alias already
    // has a temporary order, so the second entry is selected and its text is shown.
    EXPECT_EQ(ordre.Slot, 1001);
    ASSERT_EQ(ordre.Entrades.size(), 2);
    EXPECT_EQ(ordre.Seleccio, 1);
    EXPECT_EQ(ordre.Expressio, QStringLiteral("NOMBRE"));

    TLlistaAliases aliases(nullptr);
    // Both aliases are registered without a table. They must still be listed, in the order added,
    // and asking TXDSP for its fields must give an empty list.
    aliases.AfegeixAlias(QStringLiteral("TXDSP"), nullptr, true);
    aliases.AfegeixAlias(QStringLiteral("CLI"), nullptr, true);
    const QList<TEntradaFitxerLlistaCamps> entrades = EntradesFitxersLlistaCamps(aliases);
    ASSERT_EQ(entrades.size(), 2);
    EXPECT_EQ(entrades[0].Text, QStringLiteral("TXDSP"));
    EXPECT_TRUE(CampsFitxerLlistaCamps(aliases, QStringLiteral("TXDSP"), false).isEmpty());
    EXPECT_EQ(QualificaCampLlistaCamps(aliases, QStringLiteral("CLI"), QStringLiteral("NOMBRE")), QStringLiteral("NOMBRE"));
    AlliberaM61GLOB();
}

TEST_F(ReportDialogRulesTest, GroupsAddedInTheDialogGoOnCancelAndAMarkedOneGoesOnApply)
{
    TInforme informe;
    NouDisseny(informe);
    // Groups made on the report itself, before the dialog's records exist; these must survive a
    // cancel.
    informe.AfegeixGrup();
    informe.AfegeixGrup();
    // The outer group (level 2) replaces the page header.
    informe.SustituirPerCap = 2;
    const int planes = informe.count();
    TGrupsInforme grups(informe);
    // Records are numbered from 1 with the outermost group first, the opposite of the levels: of
    // two groups, record 1 is level 2 and record 2 is level 1. That is why record 1 has SubstCap
    // set here.
    grups.Omple();
    ASSERT_EQ(grups.NumeroGrups(), 2);
    EXPECT_TRUE(grups.CampsGrup[1].Aplicat);
    EXPECT_TRUE(grups.CampsGrup[1].SubstCap);
    // Adding changes the report at once, without waiting for AplicaGrups: each group brings two
    // pages, so two of them add four. The cancel below has to take them out again, and only them.
    grups.AfegeixGrup(QStringLiteral("Grupo"));
    grups.AfegeixGrup(QStringLiteral("Grupo"));
    EXPECT_EQ(informe.NumeroGrups, 4);
    EXPECT_EQ(informe.count(), planes + 4);
    grups.CancelaAfegits();
    EXPECT_EQ(informe.NumeroGrups, 2);
    EXPECT_EQ(informe.count(), planes);
    // The inner group (record 2, level 1) marked and applied: the outer one becomes level 1 and
    // its replacement of the page header follows it.
    grups.CampsGrup[2].PerEsborrar = true;
    // Edited together with the deletion, to show that the expression stays with the outer group
    // when its level changes from 2 to 1.
    grups.CampsGrup[1].Expressio = QStringLiteral("CLI.NOMBRE");
    grups.AplicaGrups();
    EXPECT_EQ(informe.NumeroGrups, 1);
    EXPECT_EQ(informe.SustituirPerCap, 1);
    // The page just before the detail is the header of the innermost group, here the only one
    // left.
    EXPECT_EQ(informe.Plana(informe.Detall - 1)->Formula, QStringList{QStringLiteral("CLI.NOMBRE")});
    // A header unticked loses its height and its items when applied.
    auto* etiqueta = new TETiqueta(&informe);
    etiqueta->SetPare(informe.Plana(informe.Detall - 1));
    // Record 1 still stands for the surviving group after the first apply, so the records can be
    // edited and applied again without another Omple.
    grups.CampsGrup[1].Capcalera = false;
    grups.AplicaGrups();
    EXPECT_EQ(informe.Plana(informe.Detall - 1)->THeight(), 0);
    EXPECT_TRUE(informe.Plana(informe.Detall - 1)->Controls().isEmpty());
}

TEST_F(ReportDialogRulesTest, TheWizardLeavesTheGapOfItsFontAndRightAlignsANumberUnderAWiderHeading)
{
    struct Cas {
        int Font;
        qint32 Separacio;
    };
    for (const Cas& cas : {Cas{0, 144}, Cas{1, 85}, Cas{2, 72}}) {
        TInforme informe;
        NouDisseny(informe);
        // Every value measures 500 twips and every heading 800, whatever the text or font, so only
        // the gap varies between the three cases.
        TMesuresWizard mesures;
        mesures.AmpladaValor = [](const QString&, const QString&, int) { return qint32(500); };
        mesures.AmpladaCapcalera = [](const QString&, const QString&, int) { return qint32(800); };
        const TFontWizard font = FontGeneralWizard(cas.Font, TFontInforme());
        EXPECT_EQ(font.Separacio, cas.Separacio);
        TCampWizard nom{QStringLiteral("NOMBRE"), {}, {}, {}, {}, 0, 20, 0};
        TCampWizard import{QStringLiteral("IMPORTE"), {}, {}, {}, {}, 10, 12, 2};
        ASSERT_TRUE(InsereixColumnaWizard(informe, nom, font, mesures));
        ASSERT_TRUE(InsereixColumnaWizard(informe, import, font, mesures));
        QList<TFormula*> formules;
        for (TComponentInforme* c : informe.Plana(informe.Detall)->Controls())
            if (auto* f = dynamic_cast<TFormula*>(c))
                formules << f;
        ASSERT_EQ(formules.size(), 2);
        // The first column at 0; the next after the heading's line plus the gap; the amount's
        // 500 twips at the right of its 800-twip heading.
        EXPECT_EQ(formules[0]->TLeft(), 0);
        // For font 0 the second heading starts at 800 + 144 = 944, and the amount is pushed right
        // by 800 - 500 = 300, to 1244. Fonts 1 and 2 give 1185 and 1172.
        EXPECT_EQ(formules[1]->TLeft(), 800 + cas.Separacio + 300) << cas.Font;
        EXPECT_EQ(formules[1]->TWidth(), 500);
        EXPECT_EQ(formules[1]->Alineacio, TNouAlignment::taRightJustify);
    }
}

// Without page headers there is nowhere to put a heading, so the column must add neither a label
// nor a line to any page, only its formula in the detail.
TEST_F(ReportDialogRulesTest, AReportWithoutPageHeadersGetsFormulasOnlyAndANarrowPageRefusesTheColumn)
{
    TInforme informe;
    NouDisseny(informe, false);
    TMesuresWizard mesures;
    mesures.AmpladaValor = [](const QString&, const QString&, int) { return qint32(500); };
    mesures.AmpladaCapcalera = [](const QString&, const QString&, int) { return qint32(600); };
    const TFontWizard font = FontGeneralWizard(0, TFontInforme());
    TCampWizard camp{QStringLiteral("NOMBRE"), {}, {}, {}, {}, 0, 20, 0};
    ASSERT_TRUE(InsereixColumnaWizard(informe, camp, font, mesures));
    int etiquetes = 0, linies = 0;
    for (int i = 0; i < informe.count(); ++i)
        for (TComponentInforme* c : informe.Plana(i)->Controls()) {
            etiquetes += dynamic_cast<TETiqueta*>(c) ? 1 : 0;
            linies += dynamic_cast<TNouShape*>(c) ? 1 : 0;
        }
    EXPECT_EQ(etiquetes, 0);
    EXPECT_EQ(linies, 0);
    // Two values of 500 twips and the gap of 144 need at least 1144, more than the 900 left, so
    // the second column is refused.
    informe.Plana(informe.Detall)->SetTWidth(900);
    EXPECT_FALSE(InsereixColumnaWizard(informe, camp, font, mesures));
    // The first call removes the one column that was inserted. The second finds nothing, which
    // also shows that the refused column left no formula behind.
    EXPECT_TRUE(EsborraDarreraColumnaWizard(informe));
    EXPECT_FALSE(EsborraDarreraColumnaWizard(informe));
}

}  // namespace
