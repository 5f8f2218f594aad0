/*
 * Exercises the validation and activation hooks that the tax dictionary attaches to its fields,
 * calling them directly instead of going through a form. A test fetches a hook from the global
 * dictionary in M61GLOB by slot and field name, then passes it the field's name with either a text
 * to check or an open table. Activation depends on stored data, so those tests first write old
 * tables with EscriuTaula and place the table on a row. Messages leave through the global
 * OnMostraMissatge, which the fixture saves and gives back because tests replace it.
 */
#include "TaxTablesFixture.h"

#include "TXVAR.Claus.h"
#include "TXVAR.Events.h"

#include "CapturaFinestres.h"
#include "FieldDictionary.h"
#include "OldMessages.h"
#include "TM61FDLG.h"

#include <QTextEdit>

namespace {

class TaxFieldEvents : public TaxTablesTest {
protected:
    void SetUp() override
    {
        // The base must run first: it saves OnObteClauIndex, which InicialitzaUnitatTXVAR below
        // replaces.
        TaxTablesTest::SetUp();
        OldDataFixture::CarregaTextsConvertidor(1);
        // The program name ends up in the title of the message box, where a test expects "Aviso -
        // TAXORA7".
        M61GLOB->NomPrograma = QStringLiteral("TAXORA7");
        InicialitzaUnitatTXVAR();
        // Saved after the unit's start-up, so TearDown gives back whatever handler was in place at
        // this point.
        fMissatgeAnterior = OnMostraMissatge;
    }
    void TearDown() override
    {
        // A test may leave a handler that captures one of its local variables by reference; it
        // must not outlive that test.
        OnMostraMissatge = fMissatgeAnterior;
        TaxTablesTest::TearDown();
    }

    // Returns a reference to the live dictionary entry, so the hooks under test are the registered
    // ones. The slot must be a valid index, since the cast turns a negative number into a huge
    // one.
    const TCampoDef& Camp(int parSlot, const char* parNom)
    {
        return M61GLOB->Fitxers[size_t(parSlot)].Camps->DonaCamp(QLatin1String(parNom));
    }

    // TXFOR: 110 quarterly, 115 with no period allowed, 303 monthly; no row for 123.
    void EscriuFormularis()
    {
        // The 303 row has two empty flags and a single S, and that one S is enough for
        // ModelTePeriodes to answer true.
        EscriuTaula(21, {{"F_CODIGO", "C", 3}, {"F_PER_A", "C", 1}, {"F_PER_T", "C", 1}, {"F_PER_M", "C", 1}},
                    {{"110", "N", "S", "N"}, {"115", "N", "N", "N"}, {"303", "", "", "S"}});
    }

    std::function<int(const QString&, int, int, int, const QString&)> fMissatgeAnterior;
};

TEST_F(TaxFieldEvents, AModelFlagTakesTheYesOrNoAnswerInCapitals)
{
    QStringList missatges;
    OnMostraMissatge = [&missatges](const QString& parText, int, int, int, const QString&) {
        missatges << parText;
        return 1;
    };
    // The text is trimmed and put in capitals before it is judged, and it is written back even
    // when refused: " s " becomes "S" and passes, "x" becomes "X" and fails. A blank answer fails
    // too, and "ñ" comes back unchanged. The sender that starts with an asterisk follows the same
    // rule but is refused without a message.
    const struct {
        const char* Sender;
        const char* Text;
        const char* Escrit;
        bool Valid;
        int Missatges;
    } casos[] = {
        {"E_110", " s ", "S", true, 0},
        {"E_110", "n", "N", true, 0},
        {"E_110", "N ", "N", true, 0},
        {"E_110", "x", "X", false, 1},
        {"E_110", "  ", "", false, 1},
        {"E_110", "si", "SI", false, 1},
        {"E_110", "ñ", "ñ", false, 1},
        {"*SUSTITUCIONEDGLO", "x", "X", false, 0},
        {"*SUSTITUCIONEDGLO", " s", "S", true, 0},
    };
    // One validator serves both senders; the name passed in the call, not the field the hook was
    // taken from, decides whether a message appears.
    const TM61ValidaEvent valida = Camp(22, "E_110").OnValida;
    ASSERT_TRUE(valida);
    for (const auto& cas : casos) {
        SCOPED_TRACE(std::string(cas.Sender) + " '" + cas.Text + "'");
        missatges.clear();
        // Must be a fresh, modifiable string for each case, because the validator writes its
        // corrected answer into it.
        QString text = QString::fromUtf8(cas.Text);
        EXPECT_EQ(valida(QLatin1String(cas.Sender), text), cas.Valid);
        EXPECT_EQ(text, QString::fromUtf8(cas.Escrit));
        EXPECT_EQ(missatges.size(), cas.Missatges);
    }
}

TEST_F(TaxFieldEvents, AnotherAnswerIsRefusedWithTheMessageOfTheProgram)
{
    InstallaDialegMissatges();
    QString missatge;
    QString titol;
    // The reply has to be prepared before the validator is called, since the dialog opens inside
    // that call. The lambda copies the text and title while the dialog still exists and then
    // presses Ok to let the call return.
    ResponModal("TM61FDLG", [&](QWidget* parModal) {
        auto* dialeg = static_cast<TM61FDLG*>(parModal);
        missatge = dialeg->Texto->toPlainText();
        titol = dialeg->windowTitle();
        CapturaFinestra(dialeg, QStringLiteral("respuesta_si_no"));
        dialeg->Ok->click();
    });
    QString text = QStringLiteral("x");
    EXPECT_FALSE(ValidaSiNoModel(QStringLiteral("E_303"), text));
    EXPECT_EQ(missatge, QStringLiteral("La respuesta debe ser S (sí) o N (no)."));
    EXPECT_EQ(titol, QStringLiteral("Aviso - TAXORA7"));
}

TEST_F(TaxFieldEvents, ModelFlagsAndOptionsAreEditableOnlyForModelsWithPeriods)
{
    EscriuFormularis();
    // The company files 110, 115 and 123 but not 303. With 115 and 123 set to S, a refusal for
    // them can come only from TXFOR, while a refused 303 option can come only from the company's
    // own N.
    EscriuTaula(22, {{"E_NUMERO", "N", 3}, {"E_NOMBRE", "C", 30}, {"E_PERSONA", "C", 40}, {"E_110", "C", 1},
                     {"E_115", "C", 1}, {"E_123", "C", 1}, {"E_303", "C", 1}},
                {{"1", "ALFA", "", "S", "S", "S", "N"}});
    TM61Taula empreses;
    Obre(empreses, 22);
    // A flag such as E_303 needs just a model with periods, so it stays editable although it holds
    // N. Its options, such as E_303_PER, also need the flag to be S.
    const struct {
        const char* Camp;
        bool Editable;
    } casos[] = {
        {"E_110", true},      {"E_110_PER", true},  {"E_110_PRE", true},  {"E_110_PAG", true},
        {"E_115", false},     {"E_115_PER", false}, {"E_115_PRE", false}, {"E_115_PAG", false},
        {"E_123", false},     {"E_123_PER", false},  // no row in TXFOR
        {"E_303", true},      {"E_303_PER", false}, {"E_303_PAG", false},  // the company does not file it
        {"E_390_PAG", false}, {"E_180_PAG", false},
    };
    for (const auto& cas : casos) {
        SCOPED_TRACE(cas.Camp);
        const TM61ActivaEvent activa = Camp(22, cas.Camp).OnActiva;
        ASSERT_TRUE(activa);
        EXPECT_EQ(activa(QLatin1String(cas.Camp), &empreses), cas.Editable);
    }
    // Without a row the flags and options are offered; the informative payments never are.
    EXPECT_TRUE(Camp(22, "E_115").OnActiva(QStringLiteral("E_115"), nullptr));
    EXPECT_TRUE(Camp(22, "E_115_PER").OnActiva(QStringLiteral("E_115_PER"), nullptr));
    EXPECT_FALSE(Camp(22, "E_390_PAG").OnActiva(QStringLiteral("E_390_PAG"), nullptr));
    EXPECT_TRUE(ModelTePeriodes(QStringLiteral("303")));
    // A model without a row in TXFOR counts as having no periods.
    EXPECT_FALSE(ModelTePeriodes(QStringLiteral("999")));
}

TEST_F(TaxFieldEvents, ComplementaryAndLastPeriodBoxesFollowTheRow)
{
    // The number decides the complementary box and the period decides the last-period box. The row
    // "11" with number 2 shows that the complementary box opens for 1 and not for just any number
    // above zero; "4T" and "12" are the closing periods.
    EscriuTaula(30, {{"D_EMPRESA", "N", 3}, {"D_PERIODO", "C", 2}, {"D_NUM_DEC", "N", 1}},
                {{"1", "1T", "0"}, {"1", "4T", "1"}, {"1", "12", "0"}, {"1", "11", "2"}});
    TM61Taula declaracions;
    Obre(declaracions, 30);
    const TM61ActivaEvent complementaria = Camp(30, "D_070").OnActiva;
    const TM61ActivaEvent darrer = Camp(30, "D_044").OnActiva;
    ASSERT_TRUE(complementaria && darrer);
    const struct {
        const char* Periode;
        bool Complementaria, Darrer;
    } files[] = {{"1T", false, false}, {"4T", true, true}, {"12", false, true}, {"11", false, false}};
    for (const auto& fila : files) {
        SCOPED_TRACE(fila.Periode);
        // The hooks read the current row of the table, so the search must succeed before they are
        // asked. Company and period are enough here because no period is repeated.
        ASSERT_TRUE(BuscaRegistre(declaracions, QStringLiteral("TAG1"),
                                  {QStringLiteral("D_EMPRESA"), QStringLiteral("D_PERIODO")},
                                  {QStringLiteral("1"), QLatin1String(fila.Periode)}));
        EXPECT_EQ(complementaria(QStringLiteral("D_070"), &declaracions), fila.Complementaria);
        EXPECT_EQ(darrer(QStringLiteral("D_044"), &declaracions), fila.Darrer);
    }
    // The same rule on the other returns' complementary-only boxes.
    for (const auto& [slot, camp] : {std::pair{24, "D_029"}, {25, "D_004"}, {26, "D_007"}, {27, "D_018"},
                                     {28, "D_014"}, {29, "D_002"}, {29, "D_031"}})
        EXPECT_TRUE(Camp(slot, camp).OnActiva) << camp;
}

}  // namespace
