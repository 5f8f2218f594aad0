// Declared dialogs without windows: the object records, the answers, the summary, the
// formulas and the changes that a definition asks for.

#include "DialogAnswers.h"
#include "DialogControlState.h"
#include "DialogValidation.h"
#include "M72.DialegDef.h"
#include "M72.Defs.Errors.h"
#include "M72.GLOB.h"
#include "Money.h"
#include "M72.Defs.Funcions.h"

#include <gtest/gtest.h>

#include "DialegDefTestSupport.h"

namespace {

// Short name for the shared test object. Some tests call it and drop the result, so that it exists
// before the code under test runs.
tM72GLOB& Glob()
{
    return GlobDeProva();
}

// A definition driven by its fields: the test chooses the questions, the class name and the answer
// to a change, and can count how often that answer was asked for.
class DefinicioProva : public tM72DialegDEF {
public:
    tM72LisrDefArrayObjecteFormulari Declarats;
    // Returned instead of Declarats when the caller passes constants.
    tM72LisrDefArrayObjecteFormulari PerConstants;
    // The default document name is derived from this: TTXEMFTF gives TXEMFT01, without the first T
    // and the last F and with 01 added.
    QString Classe = QStringLiteral("TTXEMFTF");
    // ValidaCanviControl's answer.
    tM72Opcions Resposta;
    // Text handed back with Resposta, which the caller is expected to show to the user.
    QString Missatge;
    // Grows by one per call, so a test can tell one validation from several.
    int CridesValida = 0;

    tM72LisrDefArrayObjecteFormulari DefineixPreguntes(tM72DadesDeThread*) override { return Declarats; }
    tM72LisrDefArrayObjecteFormulari DefineixPreguntes(tM72DadesDeThread*, const tM72Opcions& parOpcions) override
    {
        // Options with no entries count as no constants at all.
        return parOpcions.Count() ? PerConstants : Declarats;
    }
    QString NomClasse() const override { return Classe; }
    bool ValidaCanviControl(const tM72EstatControl& parControl, tM72DadesDeThread* parThread, const tM72Opcions& parOpcions,
                            tM72Opcions& parResposta, QString& parMissatge) override
    {
        // The base version runs first, but its result is dropped and its answers are overwritten
        // just below.
        tM72DialegDEF::ValidaCanviControl(parControl, parThread, parOpcions, parResposta, parMissatge);
        ++CridesValida;
        parResposta = Resposta;
        parMissatge = Missatge;
        return true;
    }
};

// Covers the object that computes the document name: added when missing, completed when it holds a
// marker alone, and replaced by a constant.
TEST(DialegDefCarrega, DocumentNameRuleAndConstants)
{
    {
        // With no questions declared, the one object returned is the rule that the load adds
        // itself.
        DefinicioProva def;
        const auto& objectes = def.CarregaDefinicioPreguntes({});
        ASSERT_EQ(objectes.size(), 1);
        EXPECT_EQ(objectes[0].Tipus, tM72DialegDefTipusObjecteCalculNomLlistat);
        EXPECT_EQ(objectes[0].Name, QStringLiteral("NombreDocumento"));
        EXPECT_EQ(objectes[0].CalculNomInforme, QStringLiteral("TXEMFT01"));
    }
    {
        DefinicioProva def;
        auto calcul = Objecte(tM72DialegDefTipusObjecteCalculNomLlistat, QString());
        // A rule made of a marker alone gets the name derived from the class in front: TXEMFT01
        // followed by {NoPautado}.
        calcul.CalculNomInforme = QStringLiteral("{NoPautado}");
        def.Declarats = {Objecte(tM72DialegDefTipusObjecteEdit, QStringLiteral("A")), calcul};
        // Copied, not bound by reference, so these checks do not depend on what the second call
        // does.
        const tM72LisrDefArrayObjecteFormulari primera = def.CarregaDefinicioPreguntes({});
        ASSERT_EQ(primera.size(), 2);
        EXPECT_EQ(primera[1].CalculNomInforme, QStringLiteral("TXEMFT01{NoPautado}"));
        EXPECT_EQ(primera[1].Name, QStringLiteral("NombreDocumento"));
        def.Declarats.clear();  // a second call reads the cache
        const auto& segona = def.CarregaDefinicioPreguntes({});
        ASSERT_EQ(segona.size(), 2);
        // The same text as before shows that the prefix is not added again on the second call.
        EXPECT_EQ(segona[1].CalculNomInforme, QStringLiteral("TXEMFT01{NoPautado}"));
    }
    {
        DefinicioProva def;
        def.Declarats = {Objecte(tM72DialegDefTipusObjecteEdit, QStringLiteral("A"))};
        // Passing constants selects PerConstants, so the same questions have to be placed there
        // too.
        def.PerConstants = def.Declarats;
        tM72Opcions constants;
        // This constant becomes the rule for the document name, while Fecha, which matches no
        // question, becomes an object of constant value.
        constants.fPosaValorOpcio(QStringLiteral("NombreDocumento"), QStringLiteral("TXLIS05"));
        constants.fPosaValorOpcio(QStringLiteral("Fecha"), QStringLiteral("01/02/18"));
        const auto& objectes = def.CarregaDefinicioPreguntes(constants);
        // One declared edit plus one object for each of the two constants.
        ASSERT_EQ(objectes.size(), 3);
        EXPECT_EQ(objectes[1].Tipus, tM72DialegDefTipusObjecteCalculNomLlistat);
        EXPECT_EQ(objectes[1].CalculNomInforme, QStringLiteral("TXLIS05"));
        EXPECT_EQ(objectes[2].Tipus, tM72DialegDefTipusObjecteValorConstant);
        EXPECT_EQ(objectes[2].Name, QStringLiteral("Fecha"));
        EXPECT_EQ(objectes[2].ValorPredefinit.toString(), QStringLiteral("01/02/18"));
    }
}

// A definition that breaks the rules about the document name is rejected by an exception when it
// is loaded, not when the dialog is used.
TEST(DialegDefCarrega, ProgrammingErrorsOfADefinition)
{
    const struct {
        const char* cas;
        tM72LisrDefArrayObjecteFormulari objectes;
        QString missatge;
    } casos[] = {
        {"two rules",
         {Objecte(tM72DialegDefTipusObjecteCalculNomLlistat, {}), Objecte(tM72DialegDefTipusObjecteCalculNomLlistat, {})},
         QStringLiteral("No pueden haber dos tM72DialegDefTipusObjecteCalculNomLlistat")},
        {"edit in capitals",
         {Objecte(tM72DialegDefTipusObjecteEdit, QStringLiteral("NOMBREDOCUMENTO"))},
         QStringLiteral("Identificador name=\"NombreDocumento\" incorrecto")},
    };
    for (const auto& cas : casos) {
        DefinicioProva def;
        def.Declarats = cas.objectes;
        try {
            def.CarregaDefinicioPreguntes({});
            // Reached when the load does not throw, which would mean that the wrong definition was
            // accepted.
            ADD_FAILURE() << cas.cas;
        } catch (const EM72Error& e) {
            EXPECT_EQ(e.Missatge(), cas.missatge) << cas.cas;
        }
    }
}

// The search button changes with the control that has the focus: it is enabled or not, and it
// carries the code of the search to open.
TEST(DialegDefBotons, SearchButtonFollowsTheFocus)
{
    DefinicioProva def;
    tM72EstatControl preg, condicions, formules, iban, edit;
    preg.Classe = tM72ClasseControl::Preg;
    condicions.Classe = tM72ClasseControl::EditCondicions;
    formules.Classe = tM72ClasseControl::EditFormules;
    iban.Classe = tM72ClasseControl::Edit;
    // What makes this an IBAN edit is its button kind. Its class is the same as that of the plain
    // edit below.
    iban.TipusBoto = TbVerificarIBAN;
    edit.Classe = tM72ClasseControl::Edit;
    // A focus holds whether the accept button has it, the control, a question kind and the
    // question's search code. The first case keeps the condition edit as control, which alone
    // would give 10006, to show that the accept button takes precedence.
    const struct {
        const char* cas;
        tM72FocusDialeg focus;
        bool enabled;
        int codi;
    } casos[] = {
        {"accept button", {true, &condicions, tM72PregAny, 0}, false, 0},
        {"question with search", {false, &preg, tM72PregAny, 10022}, true, 10022},
        {"question without search", {false, &preg, tM72PregAny, 0}, false, 0},
        {"condition edit", {false, &condicions, tM72PregAny, 0}, true, 10006},
        {"formula edit", {false, &formules, tM72PregAny, 0}, true, 10140},
        {"IBAN edit", {false, &iban, tM72PregAny, 0}, true, 10044},
        {"plain edit", {false, &edit, tM72PregAny, 0}, false, 0},
    };
    for (const auto& cas : casos) {
        // New for each case, so no setting is carried over from the one before.
        tModificacionsAFerAControls m;
        def.fPreparaBotons(m, cas.focus, true, false);
        EXPECT_EQ(m[tBotoF3].pEnabled, cas.enabled) << cas.cas;
        EXPECT_EQ(m[tBotoF3].pF3BuscarATaula, cas.codi) << cas.cas;
        // These buttons do not depend on the focus, so the same is expected in all the cases.
        EXPECT_TRUE(m[tBotoINT].pVisible);
        EXPECT_EQ(m[tBotoINT].pTag, 5022);
        EXPECT_FALSE(m[tBotoF1].pEnabled);
        EXPECT_FALSE(m[tBoto2LinA].pVisible);
    }
    tModificacionsAFerAControls intacte;
    // Starts from the defaults so that an untouched button can be told from one that was set to
    // hidden.
    PosaModificacionsPerDefecte(intacte);
    def.fPreparaBotons(intacte, {}, false, true);
    EXPECT_TRUE(intacte[tBotoF3].pVisible) << "a window without search and accept buttons is left alone";
}

// The model text selects the kind of company question, letter suffix included, and an unknown
// model falls back to the general kind.
TEST(DialegDefControls, CompanyQuestionOfAModel)
{
    EXPECT_EQ(TipusPregTXEmpresaDeModel(QStringLiteral("303P")), tM72PregTXEmpresa303P);
    EXPECT_EQ(TipusPregTXEmpresaDeModel(QStringLiteral("115")), tM72PregTXEmpresa115);
    EXPECT_EQ(TipusPregTXEmpresaDeModel(QStringLiteral("390T")), tM72PregTXEmpresa390T);
    EXPECT_EQ(TipusPregTXEmpresaDeModel(QStringLiteral("999")), tM72PregTXEmpresa);
    EXPECT_EQ(NomPregTipus(TipusPregTXEmpresaDeModel(QStringLiteral("303P"))), QStringLiteral("tM72PregTXEmpresa303P"));
}

// A dialog of every answering kind, with its state as the window would read it.
struct DialegProva {
    // Records and states are matched by name. The last record, NombreDocumento, has no control, as
    // the name is computed and not typed.
    tM72LisrDefArrayObjecteFormulari objectes;
    tM72EstatDialeg estat;

    DialegProva()
    {
        auto check = Objecte(tM72DialegDefTipusObjecteCheckBox, QStringLiteral("Detalle"), QStringLiteral("&Detalle"));
        // Answers for checked and unchecked, in that order. The control state repeats them below
        // as ValorChecked and ValorNoChecked.
        check.ValorsResultatChecked_NoChecked = QStringLiteral("S$N");
        // In the captions of a combo or radio group the first part is the title and the rest,
        // separated by $, are the options. An & marks the shortcut letter and is not part of what
        // the summary shows.
        objectes = {Objecte(tM72DialegDefTipusObjecteEdit, QStringLiteral("Importe"), QStringLiteral("Importe")),
                    Objecte(tM72DialegDefTipusObjecteEdit, QStringLiteral("password"), QStringLiteral("Clave")),
                    Objecte(tM72DialegDefTipusObjecteEdit, QStringLiteral("Nota"), QStringLiteral("Nota")),
                    Objecte(tM72DialegDefTipusObjecteCombo, QStringLiteral("Orden"), QStringLiteral("Orden$Código$Nombre")),
                    Objecte(tM72DialegDefTipusObjecteRadioGroup, QStringLiteral("Tipo"), QStringLiteral("Tipo$&Uno$Dos")),
                    check,
                    Objecte(tM72DialegDefTipusObjecteCheckBox, QStringLiteral("Marca"), QStringLiteral("Marca")),
                    Objecte(tM72DialegDefTipusObjecteCalculNomLlistat, QStringLiteral("NombreDocumento"))};
        auto& importe = estat.Afegeix(QStringLiteral("Importe"), tM72ClasseControl::Edit);
        // The type makes the answer a Money value instead of plain text.
        importe.TipusDada = tMoneda;
        importe.Decimals = 2;
        importe.Text = QStringLiteral("12,50");
        estat.Afegeix(QStringLiteral("password"), tM72ClasseControl::Edit).Text = QStringLiteral("s3creta");
        // Only spaces, to be told apart from an edit that was not asked at all.
        estat.Afegeix(QStringLiteral("Nota"), tM72ClasseControl::Edit).Text = QStringLiteral("   ");
        // Gets neither values nor a selected item, so its answer has to come from the index.
        auto& orden = estat.Afegeix(QStringLiteral("Orden"), tM72ClasseControl::Combo);
        orden.Items = {QStringLiteral("Código"), QStringLiteral("Nombre")};
        auto& tipo = estat.Afegeix(QStringLiteral("Tipo"), tM72ClasseControl::RadioGroup);
        tipo.Items = {QStringLiteral("&Uno"), QStringLiteral("Dos")};
        // With values present, the answer is the one at ItemIndex: index 1 gives D, while the text
        // shown is Dos.
        tipo.Valors = {QStringLiteral("U"), QStringLiteral("D")};
        tipo.ItemIndex = 1;
        auto& detalle = estat.Afegeix(QStringLiteral("Detalle"), tM72ClasseControl::CheckBox);
        detalle.ValorChecked = QStringLiteral("S");
        detalle.ValorNoChecked = QStringLiteral("N");
        // Has no values for checked and unchecked, so it answers true or false.
        estat.Afegeix(QStringLiteral("Marca"), tM72ClasseControl::CheckBox);
    }
};

// Builds the options twice, first from the initial state and then after some controls have
// changed.
TEST(DialegDefRespostes, AnswersByKindOfControl)
{
    DialegProva d;
    tM72Opcions o = ConstrueixOpcionsDialeg(d.estat, d.objectes, QStringLiteral("TXEMFT01"));
    EXPECT_EQ(o.fBuscaValorOpcio(QStringLiteral("Importe")).value<Money>(), TexteAMoneda(QStringLiteral("12,50")));
    // The key has to be present even though its value is null, so that a blank answer is not
    // confused with a missing question.
    EXPECT_TRUE(o.ExisteixOpcio(QStringLiteral("Nota")));
    EXPECT_TRUE(o.fBuscaValorOpcio(QStringLiteral("Nota")).isNull()) << "a blank edit answers Null";
    // A combo without values answers its index as text, and -1 means that nothing is selected.
    EXPECT_EQ(o.fBuscaValorOpcio(QStringLiteral("Orden")).toString(), QStringLiteral("-1"));
    EXPECT_EQ(o.fBuscaValorOpcio(QStringLiteral("Orden.text")).toString(), QString());
    EXPECT_EQ(o.fBuscaValorOpcio(QStringLiteral("Tipo")).toString(), QStringLiteral("D"));
    EXPECT_EQ(o.fBuscaValorOpcio(QStringLiteral("Detalle")).toString(), QStringLiteral("N"));
    EXPECT_EQ(o.fBuscaValorOpcio(QStringLiteral("Marca")).toString(), QStringLiteral("false"));
    // The password is a normal answer here. It is the summary that leaves it out.
    EXPECT_EQ(o.fBuscaValorOpcio(QStringLiteral("password")).toString(), QStringLiteral("s3creta"));

    d.estat.Control(QStringLiteral("Detalle"))->Checked = true;
    d.estat.Control(QStringLiteral("Marca"))->Checked = true;
    auto* orden = d.estat.Control(QStringLiteral("Orden"));
    orden->ItemIndex = 1;
    // Assigned together with the index, so that the text shown and the selected item agree.
    orden->TextMostrat = QStringLiteral("Nombre");
    // Built again because the earlier options hold the answers of the earlier state.
    o = ConstrueixOpcionsDialeg(d.estat, d.objectes, QStringLiteral("TXEMFT01"));
    EXPECT_EQ(o.fBuscaValorOpcio(QStringLiteral("Detalle")).toString(), QStringLiteral("S"));
    EXPECT_EQ(o.fBuscaValorOpcio(QStringLiteral("Marca")).toString(), QStringLiteral("true"));
    EXPECT_EQ(o.fBuscaValorOpcio(QStringLiteral("Orden")).toString(), QStringLiteral("1"));
    EXPECT_EQ(o.fBuscaValorOpcio(QStringLiteral("Orden.text")).toString(), QStringLiteral("Nombre"));
    // The summary is the first option of the list, ahead of the answers.
    EXPECT_EQ(o.fGetOpcio(0).Clau, QStringLiteral("Condiciones"));
    // Edits, combos and radio groups give title and text, while a checked box gives its title
    // alone. Nota is blank and adds nothing. Tipo shows the option text Dos, not its value D.
    EXPECT_EQ(o.fBuscaValorOpcio(QStringLiteral("Condiciones")).toString(),
              QStringLiteral("Importe:12,50; Orden:Nombre; Tipo:Dos; Detalle; Marca"));
}

// The summary may be shown or printed, so neither the password nor its title may appear in it.
TEST(DialegDefRespostes, PasswordNeverInTheSummary)
{
    DialegProva d;
    const QString resum = DonaResumCondicions(d.estat, d.objectes);
    EXPECT_FALSE(resum.contains(QStringLiteral("s3creta"))) << resum.toStdString();
    EXPECT_FALSE(resum.contains(QStringLiteral("Clave"))) << resum.toStdString();
    // Disabled, hidden and marked objects add nothing either.
    d.estat.Control(QStringLiteral("Importe"))->Enabled = false;
    // Index 4 is Tipo. With Importe disabled as well, nothing is left: Nota is blank, Orden has no
    // selection and both boxes are unchecked.
    d.objectes[4].NoMostrarACondiciones = true;
    EXPECT_EQ(DonaResumCondicions(d.estat, d.objectes), QString());
}

// Markers in braces after the document name are taken off it and turned into options of their own.
TEST(DialegDefRespostes, DocumentNameMarkers)
{
    tM72EstatDialeg estat;
    auto calcul = Objecte(tM72DialegDefTipusObjecteCalculNomLlistat, QStringLiteral("NombreDocumento"));
    // Different from the computed value below, so the checks show which of the two the name is
    // taken from.
    calcul.CalculNomInforme = QStringLiteral("x");
    // Set by hand because no formulas are applied in this test.
    calcul.fValorResultatCalculInforme = QStringLiteral("TXLIS02{NoPautado}{NoRectificable}{SinPreview}");
    const tM72Opcions o = ConstrueixOpcionsDialeg(estat, {calcul}, QStringLiteral("TXEMFT01"));
    EXPECT_EQ(o.fBuscaValorOpcio(QStringLiteral("NombreDocumento")).toString(), QStringLiteral("TXLIS02"));
    EXPECT_EQ(o.fBuscaValorOpcio(QStringLiteral("{Pautado}")).toString(), QStringLiteral("D"));
    EXPECT_EQ(o.fBuscaValorOpcio(QStringLiteral("{PreviewBotonDefinirListaDesactivado}")).toString(), QStringLiteral("S"));
    // No marker in the name asks for this option, so it must be missing, not just blank.
    EXPECT_FALSE(o.ExisteixOpcio(QStringLiteral("{HintAPreview}")));
}

// Follows one state through four rounds of formulas. The name passed to AplicaFormules is the
// control that has just changed, and an empty one stands for the first pass.
TEST(DialegDefFormules, VisibleEnabledAndChangeFormulas)
{
    tM72LisrDefArrayObjecteFormulari objectes = {
        Objecte(tM72DialegDefTipusObjecteRadioGroup, QStringLiteral("Modo"), QStringLiteral("Modo$A$B")),
        Objecte(tM72DialegDefTipusObjecteEdit, QStringLiteral("Fichero"), QStringLiteral("Fichero")),
        Objecte(tM72DialegDefTipusObjecteEdit, QStringLiteral("B"), QStringLiteral("B")),
        Objecte(tM72DialegDefTipusObjecteEdit, QStringLiteral("I"), QStringLiteral("I")),
        Objecte(tM72DialegDefTipusObjectePreg, QStringLiteral("Q"), QStringLiteral("Q")),
        Objecte(tM72DialegDefTipusObjecteDescripcio, QStringLiteral("Desc")),
    };
    // Refers to the index of the radio group, where 1 is option B.
    objectes[1].FormulaVisible = QStringLiteral("Modo.itemindex=1");
    objectes[1].FormulaEnabled = QStringLiteral("Modo.itemindex=1");
    objectes[2].FormulaCanvi = QStringLiteral("I=B.text");
    // The description goes in unquoted: the formula quotes it.
    objectes[4].FormulaCanvi = QStringLiteral("Desc='Q.textodescripcion'|I=Q.text");
    // The controls are added under the names of the records, since the formulas look them up by
    // name.
    tM72EstatDialeg estat;
    estat.Afegeix(QStringLiteral("Modo"), tM72ClasseControl::RadioGroup).ItemIndex = 0;
    estat.Afegeix(QStringLiteral("Fichero"), tM72ClasseControl::Edit);
    // A label has a name of its own and no record. NomControlEtiquetat is what ties it to Fichero.
    auto& etiqueta = estat.Afegeix(QStringLiteral("_1"), tM72ClasseControl::Label);
    etiqueta.NomControlEtiquetat = QStringLiteral("Fichero");
    estat.Afegeix(QStringLiteral("B"), tM72ClasseControl::Edit).Text = QStringLiteral("uno");
    estat.Afegeix(QStringLiteral("I"), tM72ClasseControl::Edit);
    auto& q = estat.Afegeix(QStringLiteral("Q"), tM72ClasseControl::Preg);
    q.Text = QStringLiteral("'7");
    // The comma and the points must come through untouched when the text is placed between quotes.
    q.TexteDescripcio = QStringLiteral("ACME, S.L.");
    estat.Afegeix(QStringLiteral("Desc"), tM72ClasseControl::Descripcio);

    // Modo is at index 0, so both formulas of Fichero give false.
    AplicaFormules(estat, objectes, QString(), nullptr);
    EXPECT_FALSE(estat.Control(QStringLiteral("Fichero"))->Visible);
    EXPECT_FALSE(estat.Control(QStringLiteral("Fichero"))->Enabled);
    EXPECT_FALSE(estat.Control(QStringLiteral("_1"))->Visible) << "the label goes with its control";
    // Hiding a control leaves a gap, so the state asks for a new layout.
    EXPECT_TRUE(estat.CalRedisposar);
    EXPECT_EQ(estat.Control(QStringLiteral("I"))->Text, QString()) << "change formulas only on their own change";

    // Cleared by the test so that the next check proves that the second pass set it again.
    estat.CalRedisposar = false;
    estat.Control(QStringLiteral("Modo"))->ItemIndex = 1;
    AplicaFormules(estat, objectes, QStringLiteral("Modo"), nullptr);
    EXPECT_TRUE(estat.Control(QStringLiteral("Fichero"))->Visible);
    EXPECT_TRUE(estat.Control(QStringLiteral("_1"))->Enabled);
    EXPECT_TRUE(estat.CalRedisposar);
    // Modo changed and B did not, so the change formula of B must stay idle.
    EXPECT_EQ(estat.Control(QStringLiteral("I"))->Text, QString());

    // The name is given in lower case on purpose: the changed control is found whatever its case.
    AplicaFormules(estat, objectes, QStringLiteral("b"), nullptr);
    EXPECT_EQ(estat.Control(QStringLiteral("I"))->Text, QStringLiteral("uno"));

    // The description reference is the description, not Q's text followed by "odescripcion";
    // quotes inside a text cannot end its literal.
    AplicaFormules(estat, objectes, QStringLiteral("Q"), nullptr);
    EXPECT_EQ(estat.Control(QStringLiteral("Desc"))->Text, QStringLiteral("ACME, S.L."));
    // The | separates two assignments, and both are carried out on the one change of Q.
    EXPECT_EQ(estat.Control(QStringLiteral("I"))->Text, QStringLiteral("7"));
    // References are matched without regard to case but as whole names, so QQ.text is not taken
    // for a Q followed by Q.text.
    EXPECT_EQ(SubstitueixReferencies(QStringLiteral("Q.TextoDescripcion+QQ.text"), estat, objectes, nullptr),
              QStringLiteral("ACME, S.L.+QQ.text"));
}

// The document name is recomputed when a control it refers to changes.
TEST(DialegDefFormules, DocumentNameRuleFollowsACheckBox)
{
    auto calcul = Objecte(tM72DialegDefTipusObjecteCalculNomLlistat, QStringLiteral("NombreDocumento"));
    // A condition, then the name for true after $ and the name for false after #: checked gives
    // N2, unchecked gives N1.
    calcul.CalculNomInforme = QStringLiteral("X.checked$N2#N1");
    // Not const, because AplicaFormules writes the computed name into the record.
    tM72LisrDefArrayObjecteFormulari objectes = {Objecte(tM72DialegDefTipusObjecteCheckBox, QStringLiteral("X")), calcul};
    tM72EstatDialeg estat;
    auto& x = estat.Afegeix(QStringLiteral("X"), tM72ClasseControl::CheckBox);
    x.Checked = true;
    AplicaFormules(estat, objectes, QString(), nullptr);
    EXPECT_EQ(objectes[1].fValorResultatCalculInforme, QStringLiteral("N2"));
    estat.Control(QStringLiteral("X"))->Checked = false;
    AplicaFormules(estat, objectes, QStringLiteral("X"), nullptr);
    EXPECT_EQ(objectes[1].fValorResultatCalculInforme, QStringLiteral("N1"));
}

// A formula that cannot be evaluated must leave the control as it was and not hide it.
TEST(DialegDefFormules, BadFormulaHasNoEffect)
{
    tM72LisrDefArrayObjecteFormulari objectes = {Objecte(tM72DialegDefTipusObjecteEdit, QStringLiteral("A"))};
    objectes[0].FormulaVisible = QStringLiteral("((1=");
    tM72EstatDialeg estat;
    estat.Afegeix(QStringLiteral("A"), tM72ClasseControl::Edit);
    QVariant resultat;
    // A blank formula also counts as one without a result, so callers need no check of their own.
    EXPECT_FALSE(AvaluaFormula(QStringLiteral("   "), estat, objectes, nullptr, resultat));
    EXPECT_FALSE(AvaluaFormula(objectes[0].FormulaVisible, estat, objectes, nullptr, resultat));
    AplicaFormules(estat, objectes, QString(), nullptr);
    EXPECT_TRUE(estat.Control(QStringLiteral("A"))->Visible);
    // A constant without a control is replaced by its text.
    auto constant = Objecte(tM72DialegDefTipusObjecteValorConstant, QStringLiteral("ModeloX"));
    // The quotes belong to the value because the replacement is textual: ModeloX='303' turns into
    // '303'='303'. Without them the left side would be a number.
    constant.ValorPredefinit = QStringLiteral("'303'");
    objectes << constant;
    // The result has a meaning when the evaluation succeeds, so a failure stops the test here.
    ASSERT_TRUE(AvaluaFormula(QStringLiteral("ModeloX='303'"), estat, objectes, nullptr, resultat));
    EXPECT_TRUE(resultat.toBool());
}

// Before a condition or formula is tried, the parts that a database cannot read are replaced by
// something it can.
TEST(DialegDefValidacio, ConditionsAndPercentagesForTheTestQuery)
{
    // A single ? becomes a test for null. The other marks turn into (1=1), which keeps the
    // statement valid without restricting it, and in the # case the whole comparison is replaced:
    // M_CONCEPTO=FOO# leaves (1=1) and M_IMP > 3 stays.
    const struct {
        const char* entrada;
        const char* sortida;
    } casos[] = {
        {"M_TEXTO ?", "M_TEXTO  IS NULL"},
        {"M_TEXTO ??", "M_TEXTO (1=1)"},
        {"M_IMP > 3 AND M_CONCEPTO=FOO#", "M_IMP > 3 AND (1=1)"},
        {"!? AND M_IMP=1", "(1=1) AND M_IMP=1"},
    };
    // Spaces are simplified on both sides, as the replacement may leave two in a row.
    for (const auto& cas : casos)
        EXPECT_EQ(PreparaCondicioTest(QString::fromUtf8(cas.entrada)).simplified(),
                  QString::fromUtf8(cas.sortida).simplified())
            << cas.entrada;
    // A sign, a number and a percent sign are all needed. Comma and point both serve for decimals,
    // and spaces are allowed in between.
    for (const char* si : {"+10%", "-2,5 %", "+ 3.5%"})
        EXPECT_TRUE(EsPercentatgeSignat(QString::fromUtf8(si))) << si;
    // Each text breaks one rule, such as no sign, no percent sign, two commas or no digits.
    for (const char* no : {"10%", "+10", "+1,2,3%", "+%", "M_IMP*2"})
        EXPECT_FALSE(EsPercentatgeSignat(QString::fromUtf8(no))) << no;
    // Names are replaced according to the type after the comma: BASE, of type N, and TIPO, of type
    // D, both become 0.
    EXPECT_EQ(SubstitueixVariablesFormula(QStringLiteral("BASE*TIPO+NOM"), QStringLiteral("BASE,N$TIPO,D$NOM,C")),
              QStringLiteral("0*0+'"));
}

// A change in one question can fill in other controls through the answer of the definition.
TEST(DialegDefValidacio, DefinitionAnswersAChangeOfTheCompanyQuestion)
{
    Glob();
    DefinicioProva def;
    auto empresa = Objecte(tM72DialegDefTipusObjectePreg, QStringLiteral("Empresa"), QStringLiteral("Empresa"));
    empresa.TipusPreg = tM72PregTXEmpresa;
    // Marks the question as one whose changes the definition itself has to look at, which is what
    // CridesValida counts below.
    empresa.TeValidacioEspecial = true;
    def.Declarats = {empresa, Objecte(tM72DialegDefTipusObjecteEdit, QStringLiteral("NombreArchivoDestino")),
                     Objecte(tM72DialegDefTipusObjecteCombo, QStringLiteral("C"), QStringLiteral("Lista$x"))};
    def.CarregaDefinicioPreguntes({});
    tM72EstatDialeg estat;
    estat.Afegeix(QStringLiteral("Empresa"), tM72ClasseControl::Preg).TipusPreg = tM72PregTXEmpresa;
    estat.Afegeix(QStringLiteral("NombreArchivoDestino"), tM72ClasseControl::Edit);
    estat.Afegeix(QStringLiteral("C"), tM72ClasseControl::Combo).Items = {QStringLiteral("x")};
    // A key that is just the name of a control sets its text.
    def.Resposta.fPosaValorOpcio(QStringLiteral("NombreArchivoDestino"), QStringLiteral("1150007.TXT"));
    // This suffix replaces the options of a combo. The value is a list of text numbers separated
    // by $, which are looked up in the language in use.
    def.Resposta.fPosaValorOpcio(QStringLiteral("C.Lista_Valores"), QStringLiteral("100$165$5022"));
    def.Missatge = QStringLiteral("Empresa cambiada");
    QStringList informats;
    tM72AvisosDialeg avisos;
    avisos.Informa = [&](const QString& parText) { informats << parText; };

    QString text = QStringLiteral("7");
    EXPECT_TRUE(ValidaControl(def, estat, QStringLiteral("Empresa"), text, true, nullptr, avisos));
    // Once for one change, even though the answer modifies two other controls.
    EXPECT_EQ(def.CridesValida, 1);
    EXPECT_EQ(informats, QStringList{QStringLiteral("Empresa cambiada")});
    EXPECT_EQ(estat.Control(QStringLiteral("NombreArchivoDestino"))->Text, QStringLiteral("1150007.TXT"));
    const tM72EstatControl* c = estat.Control(QStringLiteral("C"));
    // Looked up in the same way as the code does it, so the test does not depend on the wording of
    // the texts.
    const QStringList esperats = {Glob().Idioma->LlegeixText(100), Glob().Idioma->LlegeixText(165),
                                  Glob().Idioma->LlegeixText(5022)};
    // If the texts were missing, both sides would be blank and the comparison below would prove
    // nothing.
    ASSERT_FALSE(esperats[0].isEmpty());
    EXPECT_EQ(c->Items, esperats);
    // The old list had a single option, so after the change the first one of the new list is
    // selected.
    EXPECT_EQ(c->ItemIndex, 0);
    // No values came with the list, so the value of an option is the first character of its text.
    EXPECT_EQ(c->Valors.value(2), esperats[2].left(1));
}

// An account question left blank gets its first text back, depending on its kind and on how it was
// initialised.
TEST(DialegDefValidacio, BlankAccountGoesBackToItsInitialText)
{
    Glob();
    DefinicioProva def;
    def.Declarats = {Objecte(tM72DialegDefTipusObjectePreg, QStringLiteral("Cuenta"))};
    def.CarregaDefinicioPreguntes({});
    // The first four cases are restored. A blank is kept with tM72iTodos and with
    // tM72PregLGSBC_347, and a text that was typed in is not touched.
    const struct {
        tM72PregTipus tipus;
        tM72TipusInicialitzacio inicialitzacio;
        const char* text;
        const char* esperat;
    } casos[] = {
        {tM72PregLGSBC, tM72iCap, "", "5720000"},
        {tM72PregLGSBCBancs, tM72iPrimer, "  ", "5720000"},
        {tM72PregLGSBCProveidorsAMR, tM72iUltim, "", "5720000"},
        {tM72PregLGSBCambInexistents, tM72iValorActual, "", "5720000"},
        {tM72PregLGSBC, tM72iTodos, "", ""},
        {tM72PregLGSBC_347, tM72iCap, "", ""},
        {tM72PregLGSBC, tM72iCap, "4300001", "4300001"},
    };
    for (const auto& cas : casos) {
        tM72EstatDialeg estat;
        auto& cuenta = estat.Afegeix(QStringLiteral("Cuenta"), tM72ClasseControl::Preg);
        cuenta.TipusPreg = cas.tipus;
        cuenta.TipusInicialitzacio = cas.inicialitzacio;
        // Differs from the account typed in the last case, so a restore there would be noticed.
        cuenta.TexteInicial = QStringLiteral("5720000");
        QString text = QString::fromLatin1(cas.text);
        EXPECT_TRUE(ValidaControl(def, estat, QStringLiteral("Cuenta"), text, false, nullptr, {})) << cas.tipus;
        // Trimmed because a blank that is kept may still hold spaces.
        EXPECT_EQ(text.trimmed(), QString::fromLatin1(cas.esperat)) << cas.tipus;
        // Only a restored text is validated again by the question's kind.
        const bool restaurat = QString::fromLatin1(cas.text).trimmed() != QString::fromLatin1(cas.esperat);
        EXPECT_EQ(estat.Control(QStringLiteral("Cuenta"))->ValidaPerTipus, restaurat) << cas.tipus;
    }
}

// Validation of an IBAN edit corrects the text where it can and asks for the focus back when
// something was wrong, yet still lets the user leave.
TEST(DialegDefValidacio, IbanEditIsCompletedAndAWrongOneKeepsTheFocus)
{
    Glob();
    DefinicioProva def;
    def.Declarats = {Objecte(tM72DialegDefTipusObjecteEdit, QStringLiteral("IBAN")),
                     Objecte(tM72DialegDefTipusObjecteEdit, QStringLiteral("Texto"))};
    def.CarregaDefinicioPreguntes({});
    // The first case changes the letters to capitals and nothing else, so it needs no second look
    // and the focus is free to move on.
    const struct {
        const char* control;
        const char* text;
        const char* esperat;
        bool recuperaFocus;
    } casos[] = {
        {"IBAN", "es9121000418450200051332", "ES9121000418450200051332", false},
        {"IBAN", "ES9121000418450200051332", "ES9121000418450200051332", false},
        {"IBAN", "21000418450200051332", "21000418450200051332", true},  // an IBAN is required
        // Wrong check digits: the right ones are written in (nobody declines here) and the user
        // stays on the edit to see them.
        {"IBAN", "ES0021000418450200051332", "ES9121000418450200051332", true},
        {"IBAN", "", "", false},
        {"Texto", "es0021000418450200051332", "es0021000418450200051332", false},
    };
    for (const auto& cas : casos) {
        tM72EstatDialeg estat;
        // The button kind is what turns the check on. Texto has none, so its wrong number stays as
        // typed, small letters included.
        estat.Afegeix(QStringLiteral("IBAN"), tM72ClasseControl::Edit).TipusBoto = TbVerificarIBAN;
        estat.Afegeix(QStringLiteral("Texto"), tM72ClasseControl::Edit);
        QString text = QString::fromLatin1(cas.text);
        // The refusal never turns into a refused exit.
        EXPECT_TRUE(ValidaControl(def, estat, QString::fromLatin1(cas.control), text, false, nullptr, {})) << cas.text;
        // The corrected text is returned in two places, the argument and the control state, and
        // they have to agree.
        EXPECT_EQ(text, QString::fromLatin1(cas.esperat));
        const tM72EstatControl* c = estat.Control(QString::fromLatin1(cas.control));
        EXPECT_EQ(c->Text, QString::fromLatin1(cas.esperat));
        EXPECT_EQ(c->RecuperaFocus, cas.recuperaFocus) << cas.text;
    }
}

}  // namespace
