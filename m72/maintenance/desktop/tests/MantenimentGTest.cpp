/*
 * Drives a grid window that edits the lines of one key, and compares what it shows with what the
 * tables hold. A window subclass plays two parts chosen by table name: TXPER, with a three-field
 * key, or LINOBS, with a single code and observations. The fixture creates the tables, inserts
 * lines by SQL, opens the window on them and reads the rows back through its own connection. Where
 * a step raises a modal dialog, its answer is registered beforehand, because the call that raises
 * it does not return until the dialog closes. The last test needs neither window nor database.
 */
#include "../../../database/tests/ContextFixture.h"
#include "../../tests/LiniesProva.h"
#include "CapturaFinestres.h"
#include "M72.Controls.Separa.h"
#include "M72.Finestres.MantenimentG.h"
#include "GlobProva.h"
#include "M72.GLOB.h"
#include "Memo.h"
#include "MessageBox.h"
#include "PassiveControls.h"
#include "StringGrid.h"
#include "TypedEdit.h"

#include <QApplication>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace {

// The payees' lines of the tax schema with the company they belong to; a lines table that
// keeps observations.
tM72DefTaules DefinicionsMantenimentG()
{
    // The code and the line number form the key. OBSERVACIO admits null, so a line can be stored
    // without observations.
    tM72DefTaula observacions = DefinicioNova(QStringLiteral("LINOBS"));
    observacions.DefCamps->Add("L_CODIGO", tCaracter, tcPrimarykey, 6, 0, d_Total);
    observacions.DefCamps->Add("L_LINEA", tNumeric, tcPrimarykey, 5, 0, d_Total);
    observacions.DefCamps->Add("L_TEXTO", tCaracter, tcNormal, 30, 0, d_Total);
    observacions.DefCamps->Add("OBSERVACIO", tMemorandum, tcAdmetNull, 1, 0, d_Total);
    return {DefinicioEmpresesProva(), DefinicioLiniesProva(), observacions};
}

// A payees' window: model, company and payee in the header, date, key letter, description
// and amount in the grid.
class FinestraLinies : public TM72MantGridF {
public:
    // fTXPER is settled before the body because the key field, captions and visible edits below
    // depend on it. Any name other than exactly "TXPER" gets the LINOBS setup.
    explicit FinestraLinies(const QString& parTaula)
        : TM72MantGridF(nullptr, 0, tM72Opcions(), QColor(0, 90, 160)), fTXPER(parTaula == "TXPER")
    {
        auto* logica = new TM72MantGridF_B;
        logica->Taula.TableName = parTaula;
        logica->CampLINEA = fTXPER ? "P_LINEA" : "L_LINEA";
        PosaBackEnd(logica);
        Codi->CampTaula = fTXPER ? "P_MODELO" : "L_CODIGO";
        if (fTXPER)
            Codi->PosaTipus(tNumeric);
        LabelCodi->setText(fTXPER ? QStringLiteral("Modelo") : QStringLiteral("Código"));
        TitolFitxer->setText(QStringLiteral("Perceptores"));
        // Both edits are created for either table and merely hidden for LINOBS, so code that
        // places them needs no test of the table.
        Empresa = new tM72Edit(PanellPrincipal);
        Empresa->setObjectName(QStringLiteral("Empresa"));
        Empresa->CampTaula = "P_EMPRESA";
        Empresa->PosaTipus(tNumeric);
        Nif = new tM72Edit(PanellPrincipal);
        Nif->setObjectName(QStringLiteral("Nif"));
        Nif->CampTaula = "P_NIF_PER";
        Empresa->setVisible(fTXPER);
        Nif->setVisible(fTXPER);
        Reixa->PosaColCount(4);
        Reixa->Dades().PosaFixedCols(0);
        PeuReixa->PosaSeparadors({"100", "130", "-120"});
    }
    void OmpleLlistaObjectes() override
    {
        // Empresa is null until the constructor creates it, so a call arriving earlier adds none
        // of these controls and just runs the base. The edits are added in the order in which
        // DonaCampCodi names their fields; keep the two in step.
        if (Empresa && fTXPER) {
            AfegeixALlistaObjectes(Codi);
            AfegeixALlistaObjectes(Empresa);
            AfegeixALlistaObjectes(Nif);
        } else if (Empresa) {
            AfegeixALlistaObjectes(Codi);
            AfegeixALlistaObjectes(MemoEditOBSERVACIO);
        }
        TM72MantGridF::OmpleLlistaObjectes();
    }
    QString DonaCampCodi() const override
    {
        // The asterisk marks the line number field, the same one given to CampLINEA in the
        // constructor; the fields before it identify the key whose lines fill the grid.
        return fTXPER ? QStringLiteral("P_MODELO;P_EMPRESA;P_NIF_PER;*P_LINEA") : QStringLiteral("L_CODIGO;*L_LINEA");
    }
    void DistribueixMant() override
    {
        TM72MantGridF::DistribueixMant();
        // The same guard as in OmpleLlistaObjectes: a layout that comes before the edits exist
        // must not touch them.
        if (Empresa) {
            Empresa->setGeometry(206, 14, 60, 22);
            Nif->setGeometry(276, 14, 110, 22);
        }
    }

protected:
    void ReixaObtePropietatsCelda(int parCol, int parRow, tM72GridPropietatsCelda& parPropietats) override
    {
        TM72MantGridF::ReixaObtePropietatsCelda(parCol, parRow, parPropietats);
        static const char* campsTXPER[] = {"P_FECHA", "P_CLAVE", "P_REF_CAT", "P_IMP_PER"};
        static const char* campsObs[] = {"", "", "L_TEXTO", ""};
        static const char* titols[] = {"Fecha", "Clave", "Descripción", "Importe"};
        static const tM72TipusDada tipus[] = {tData, tCaracter, tCaracter, tMoneda};
        // The four arrays are indexed by column, so a column such as -1 or 4 leaves here with only
        // what the base has set.
        if (parCol < 0 || parCol > 3)
            return;
        // LINOBS shows column 2 alone, the one column with a field name in campsObs.
        parPropietats.Visible = fTXPER || parCol == 2;
        parPropietats.Enabled = true;
        parPropietats.Editable = true;
        parPropietats.CampTaula = QString::fromLatin1(fTXPER ? campsTXPER[parCol] : campsObs[parCol]);
        parPropietats.Tipus = tipus[parCol];
        // The titles hold accented letters and are read as UTF-8; the field names above are plain
        // ASCII.
        parPropietats.TitolText = QString::fromUtf8(titols[parCol]);
        parPropietats.AmpladaAutomatica = parCol == 2;
        parPropietats.DataAcceptaDia0Mes0Any0 = parCol == 0;
        parPropietats.DataAmbAny4Digits = parCol == 0;
        // Column 1 gets a length of 3 and the rest an invalid QVariant, that is, no length. The
        // value "XYZ" in the failed save test fits this length, so its refusal has to come from
        // the engine.
        parPropietats.Longitud = parCol == 1 ? 3 : QVariant();
    }

public:
    tM72Edit* Empresa = nullptr;
    tM72Edit* Nif = nullptr;

private:
    bool fTXPER;
};

// Runs its tests once per engine. The connection belongs to the context and is only borrowed; the
// window belongs to the fixture and is freed in Tanca.
class MantGridFinestraDb : public ContextEmpresaFixtureP {
protected:
    void SetUp() override
    {
        // A failed assertion leaves SetUp before the base part has run. Google Test still calls
        // TearDown then, and Tanca copes because finestra is null.
        ASSERT_TRUE(GlobProva().Idioma->ObraLlibreria(QStringLiteral("TX"), false, 1, QStringLiteral(TAXORA_TEXTS_DIR)));
        ContextEmpresaFixtureP::SetUp();
    }

    void PreparaEmpresa() override
    {
        connexio = &context->GetConnexioEmpresa();
        if (!context->ConnexioComu().Connected()) {
            ASSERT_TRUE(context->ObraBDComu());
        }
        context->PosaLUsuari("USU1");
        // Two passes over the definitions: by the time the processes of the first table are
        // created, the structures of all three exist.
        for (const tM72DefTaula& def : DefinicionsMantenimentG()) {
            context->Taules.append(def);
            ASSERT_TRUE(context->CreaTaula(*connexio, def, te_edEstructura));
        }
        for (const tM72DefTaula& def : DefinicionsMantenimentG())
            ASSERT_TRUE(context->CreaTaula(*connexio, def, te_edProcessos));
        // The two companies that the tests' lines belong to.
        for (int empresa : {1, 3})
            connexio->ExecSQL("INSERT INTO TXEMP (E_NUMERO) VALUES (:E)", DbParams({{"E", empresa}}));
    }

    void TearDown() override
    {
        // The window closes its tables before the base takes down the context they work on.
        Tanca();
        ContextEmpresaFixtureP::TearDown();
    }

    // Overwrites finestra, so an open window must go through Tanca first. The events are processed
    // after resizing so that later checks of widths and heights read a settled layout.
    void Obre(const QString& parTaula = "TXPER")
    {
        finestra = new FinestraLinies(parTaula);
        finestra->ObraTaules();
        finestra->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(finestra));
        finestra->resize(900, 620);
        QApplication::processEvents();
    }

    void Tanca()
    {
        if (!finestra)
            return;
        finestra->TancaTaules();
        delete finestra;
        // Back to null, so that a test may close the window itself and TearDown can call this
        // again without a second delete.
        finestra = nullptr;
    }

    void Linia(int parEmpresa, const QString& parNif, int parLinia, const QString& parClau, const QString& parRef)
    {
        connexio->ExecSQL("INSERT INTO TXPER (P_MODELO,P_EMPRESA,P_NIF_PER,P_LINEA,P_FECHA,P_CLAVE,P_REF_CAT,P_IMP_PER) "
                          "VALUES (190,:E,:N,:L,:F,:C,:R,:I)",
                          DbParams({{"E", parEmpresa},
                                    {"N", parNif},
                                    {"L", parLinia},
                                    {"F", QDate(2018, 3, parLinia)},
                                    {"C", parClau},
                                    {"R", parRef},
                                    {"I", Money::fromUnits(parLinia * 1234500).toVariant()}}));
    }

    // Reads the stored key letters in line order, past the window, so unsaved grid changes do not
    // appear. A key without lines gives an empty list.
    QStringList Claus(int parEmpresa, const QString& parNif)
    {
        auto query = connexio->Open("SELECT P_CLAVE FROM TXPER WHERE P_EMPRESA=:E AND P_NIF_PER=:N ORDER BY P_LINEA",
                                    DbParams({{"E", parEmpresa}, {"N", parNif}}));
        QStringList claus;
        while (query->Next())
            claus << query->Value(0).toString();
        return claus;
    }

    void Captura(const QString& parNom) { CapturaFinestra(finestra, parNom); }

    DbConnection* connexio = nullptr;
    FinestraLinies* finestra = nullptr;
};

TEST_P(MantGridFinestraDb, ShowsAKeysLinesAndMovesFromKeyToKey)
{
    Linia(1, "B11111111", 1, "A", "Alquiler local");
    Linia(1, "B11111111", 2, "G", "Honorarios");
    Linia(3, "A22222222", 1, "A", "Alquiler nave");
    Obre();
    EXPECT_EQ(finestra->Estat(), etBuit);
    EXPECT_TRUE(finestra->BotoINI->isEnabled()) << "INI moves to the first key";
    EXPECT_FALSE(finestra->BotoSEGUENT->isEnabled());

    // Keys are ordered by company before NIF: B11111111 of company 1 comes first, although
    // A22222222 of company 3 would precede it by NIF alone.
    finestra->BotoINI->click();
    EXPECT_EQ(finestra->Estat(), etMostra);
    EXPECT_EQ(finestra->Codi->text(), "190");
    EXPECT_EQ(finestra->Nif->text(), "B11111111");
    ASSERT_EQ(finestra->Reixa->RowCount(), 2);
    // Cells takes the column first and then the row, so (2, 1) below is the description of the
    // second line.
    EXPECT_EQ(finestra->Reixa->Cells(0, 0), "01/03/2018");
    EXPECT_EQ(finestra->Reixa->Cells(2, 1), "Honorarios");
    EXPECT_TRUE(finestra->BotoSEGUENT->isEnabled());
    EXPECT_TRUE(finestra->BotoINT->isEnabled());
    EXPECT_TRUE(finestra->PeuReixa->isVisible());
    EXPECT_EQ(finestra->PeuReixa->width(), finestra->Reixa->width());
    Captura("lineas_perceptor");

    finestra->BotoSEGUENT->click();
    EXPECT_EQ(finestra->Nif->text(), "A22222222");
    EXPECT_EQ(finestra->Reixa->RowCount(), 1);
    finestra->BotoSEGUENT->click();
    EXPECT_EQ(finestra->Nif->text(), "A22222222") << "no key after the last";
    finestra->BotoANTERIOR->click();
    EXPECT_EQ(finestra->Nif->text(), "B11111111");
}

TEST_P(MantGridFinestraDb, AFailedSaveShowsWhyAndKeepsTheStateAndTheGrid)
{
    Linia(1, "B11111111", 1, "A", "Alquiler local");
    Linia(1, "B11111111", 2, "G", "Honorarios");
    Obre();
    finestra->BotoINI->click();
    ASSERT_EQ(finestra->Estat(), etMostra);
    finestra->BotoINI->click();  // editing starts in the grid
    QApplication::processEvents();
    ASSERT_EQ(finestra->Estat(), etModificant);
    finestra->Reixa->AmagaEditor(false);
    // A key letter too long for its column: the engine refuses the second line.
    finestra->Reixa->PosaCells(1, 1, "XYZ");
    // The cell was written by code and not typed, so the mark of a user change is set by hand.
    finestra->Reixa->Dades().UsuariHaModificat = true;
    QString missatge;
    ResponModal("TM72DLGF", [&](QWidget* parCaixa) {
        auto* caixa = static_cast<TM72DLGF*>(parCaixa);
        missatge = caixa->Texto->toPlainText();
        CapturaFinestra(caixa, "lineas_error_guardar");
        caixa->Aceptar->click();
    });
    EXPECT_FALSE(finestra->AcceptaReixa());
    EXPECT_TRUE(missatge.startsWith("No se han podido guardar las líneas")) << missatge.toStdString();
    EXPECT_EQ(finestra->Estat(), etModificant);
    ASSERT_EQ(finestra->Reixa->RowCount(), 2);
    EXPECT_EQ(finestra->Reixa->Cells(1, 1), "XYZ") << "what the user typed is still there";
    // The refused save has changed neither stored line.
    EXPECT_EQ(Claus(1, "B11111111"), QStringList({"A", "G"}));

    // Only the cell is corrected; the change mark is not set again, and the retry still saves the
    // line.
    finestra->Reixa->PosaCells(1, 1, "H");
    EXPECT_TRUE(finestra->AcceptaReixa());
    EXPECT_EQ(finestra->Estat(), etMostra);
    EXPECT_EQ(Claus(1, "B11111111"), QStringList({"A", "H"}));
}

TEST_P(MantGridFinestraDb, CancellingAnEditReadsTheStoredLinesAgainAndDeletingAKeyClearsTheWindow)
{
    Linia(1, "B11111111", 1, "A", "Alquiler local");
    Linia(1, "B11111111", 2, "G", "Honorarios");
    Linia(3, "A22222222", 1, "A", "Alquiler nave");
    Obre();
    finestra->BotoINI->click();
    ASSERT_EQ(finestra->Estat(), etMostra);
    ASSERT_EQ(finestra->Posicio(), poMRBotons);

    // Backspace on the buttons opens a new line only when the last one is not empty.
    EXPECT_TRUE(finestra->FormKeyDown(VK::Retroces, Qt::NoModifier));
    EXPECT_EQ(finestra->Reixa->RowCount(), 3);
    finestra->Reixa->AmagaEditor(false);
    // Backspace has moved into the grid, so the position is put back on the buttons to repeat the
    // same key there. The added third line is still empty, and the count stays at 3.
    finestra->PosaPosicio(poMRBotons);
    EXPECT_TRUE(finestra->FormKeyDown(VK::Retroces, Qt::NoModifier));
    EXPECT_EQ(finestra->Reixa->RowCount(), 3);
    finestra->Reixa->AmagaEditor(false);
    ASSERT_EQ(finestra->Estat(), etModificant);

    finestra->Reixa->PosaCells(2, 0, "Cambiada");
    // Answers the question raised by INI and tells three outcomes apart: 1900 when the text
    // mentions modifications, -1 for another message, 0 when no dialog appeared.
    auto responINI = [&](bool parSi) {
        int missatge = 0;
        ResponModal("TM72DLGF", [&](QWidget* parCaixa) {
            auto* caixa = static_cast<TM72DLGF*>(parCaixa);
            missatge = caixa->Texto->toPlainText().contains("modificaciones") ? 1900 : -1;
            (parSi ? caixa->Si : caixa->No)->click();
        });
        finestra->BotoINIClick();
        return missatge;
    };
    EXPECT_EQ(responINI(false), 1900);
    EXPECT_EQ(finestra->Estat(), etModificant);
    EXPECT_EQ(finestra->Reixa->Cells(2, 0), "Cambiada");
    EXPECT_EQ(responINI(true), 1900);
    EXPECT_EQ(finestra->Estat(), etMostra);
    ASSERT_EQ(finestra->Reixa->RowCount(), 2) << "the stored lines, read again";
    EXPECT_EQ(finestra->Reixa->Cells(2, 0), "Alquiler local");

    ASSERT_EQ(finestra->Posicio(), poMRBotons);
    EXPECT_TRUE(finestra->BotoSUP->isEnabled());
    ResponModal("TM72DLGF", [&](QWidget* parCaixa) { static_cast<TM72DLGF*>(parCaixa)->Aceptar->click(); });
    finestra->BotoSUPClick();
    // Deleting removes all the lines of the shown key and leaves the window empty instead of
    // moving to the other key, whose line must survive.
    EXPECT_EQ(finestra->Estat(), etBuit);
    EXPECT_EQ(finestra->Reixa->RowCount(), 0);
    EXPECT_TRUE(Claus(1, "B11111111").isEmpty());
    EXPECT_EQ(Claus(3, "A22222222"), QStringList({"A"}));
}

TEST_P(MantGridFinestraDb, TheObservationsHeightIsKeptPerUserAndNeverBelowItsMinimum)
{
    Obre("LINOBS");
    ASSERT_TRUE(finestra->PanelOBSERVACIO->isVisible());
    // The class name of the window (a descendant with Q_OBJECT gives its own).
    EXPECT_EQ(finestra->IdentificadorAlcadaObservacions(), "IDMOBS_TM72MANTGRIDF");
    finestra->PosaAlcadaObservacions(120);
    Captura("lineas_observaciones");
    EXPECT_FALSE(finestra->SplitterOBSERVACIOCanResize(30));
    EXPECT_FALSE(finestra->SplitterOBSERVACIOCanResize(finestra->Mant->height()));
    // The tallest observations panel that leaves the grid its minimum and 5 pixels more. With a
    // Mant of 500 and a minimum of 261 it would be 234, and 235 would be refused.
    const int maxim = finestra->Mant->height() - TM72MantGridF::cAlcadaMinimaPrincipal - 5;
    EXPECT_TRUE(finestra->SplitterOBSERVACIOCanResize(maxim));
    EXPECT_FALSE(finestra->SplitterOBSERVACIOCanResize(maxim + 1));
    EXPECT_FALSE(finestra->FormCanResize(200)) << "the grid panel would fall under 261 pixels";
    EXPECT_TRUE(finestra->FormCanResize(finestra->height()));
    Tanca();
    Obre("LINOBS");
    EXPECT_EQ(finestra->AlcadaObservacions(), 120);

    // A height under the minimum comes back as 50 once the window is reopened.
    finestra->PosaAlcadaObservacions(30);
    Tanca();
    Obre("LINOBS");
    EXPECT_EQ(finestra->AlcadaObservacions(), 50);
}

TEST(MantGridAlcades, MinimumHeightsOfTheGridAndObservationsPanels)
{
    struct Cas {
        int Principal, Observacions;
        bool Visibles;
        int EsperatPrincipal, EsperatObservacions;
    };
    // With observations visible each panel is raised to its own minimum, 261 and 50. Hidden, their
    // height stays at 30 and the grid panel must reach 261 + 50 = 311. Heights already large
    // enough are left alone.
    for (const Cas& cas : {Cas{260, 30, true, 261, 50}, Cas{260, 30, false, 311, 30}, Cas{400, 120, true, 400, 120}}) {
        int principal = cas.Principal, observacions = cas.Observacions;
        // Both heights are passed by reference and adjusted in place, hence the copies of the
        // case's values.
        TM72MantGridF::AjustaAlcadesMinimes(principal, observacions, cas.Visibles);
        EXPECT_EQ(principal, cas.EsperatPrincipal);
        EXPECT_EQ(observacions, cas.EsperatObservacions);
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, MantGridFinestraDb, TAXORA_ENGINES);

}  // namespace
