// The model 184 window offscreen on both engines: the entity page with its strict type check, the
// descriptions and the member count; the rents page with key H's computed net income, D01's regime
// 3 typed by hand and the labels of a key; the members page with a new member that carries the
// previous one's data and a refused row. Grabs of the three pages when TAXORA_CAPTURE_DIR names a
// folder.

#include "CapturaFinestres.h"
#include "ChoiceFields.h"
#include "DBGrid.h"
#include "EmpresaTXFixture.h"
#include "EtiquetesSenceres.h"
#include "M72.Defs.Funcions.h"
#include "M72.Defs.Regional.h"
#include "M72.GLOB.h"
#include "PassiveControls.h"
#include "QuestionControl.h"
#include "RespostesModals.h"
#include "TX.Declaracio184.Finestra.h"
#include "TX.Declaracio184.h"
#include "TypedEdit.h"
#include "WindowOpening.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

namespace {

// Opens the model 184 window on the engine given as the test parameter, with helpers to seed
// rents, move the focus and read labels. The annual period comes from a global hook that is set
// and cleared around each test.
class Finestra184Test : public EmpresaTXTest {
protected:
    void SetUp() override
    {
        EmpresaTXTest::SetUp();
        // The base set-up may have failed or skipped without stopping this function, so it leaves
        // before touching the hook.
        if (HasFatalFailure() || IsSkipped())
            return;
        OnDonaPeriodeFinestraPrincipal = [] { return peAnual; };
    }
    void TearDown() override
    {
        OnDonaPeriodeFinestraPrincipal = nullptr;
        EmpresaTXTest::TearDown();
    }
    // Opens the window and loads the company's return by typing its number and pressing Return.
    // The caller owns the window and must check its state: a fatal assertion cannot be used in a
    // function that returns a value.
    std::unique_ptr<TTXMantenimentDeclaracio184MF> Obre(int parEmpresa)
    {
        std::unique_ptr<TTXMantenimentDeclaracio184MF> finestra(
            CreaFinestra<TTXMantenimentDeclaracio184MF>(cOperacioFinestra184, {}));
        finestra->show();
        QApplication::setActiveWindow(finestra.get());
        QApplication::processEvents();
        finestra->EditEmpresa->setFocus();
        // The typed number must replace whatever the editor proposes, not be added to it.
        finestra->EditEmpresa->selectAll();
        QTest::keyClicks(finestra->EditEmpresa, QString::number(parEmpresa));
        QTest::keyClick(finestra->EditEmpresa, Qt::Key_Return);
        QApplication::processEvents();
        return finestra;
    }
    // Adds a rent row whose key and order tell it apart from the others of the return. The amounts
    // are whole units. The regime comes as text and is stored as a number, so "3" becomes 3 and
    // anything that is not a number would become 0.
    void Renda(int parEmpresa, const char* parClau, int parOrdre, const char* parRegim, int p09, int p10, int p11,
               int parValorL, int parValorA)
    {
        Connexio().ExecSQL("INSERT INTO TX184A "
                           "(R_EMPRESA,R_PERIODO,R_NUM_DEC,R_CLVSCA,R_ORDEN,R_"
                           "REGRTOS,R_09,R_10,R_11,"
                           "R_VALORL,R_VALORA,R_ICR_CBPG) VALUES "
                           "(:e,'AN',0,:c,:o,:r,:a,:b,:n,:l,:v,'N')",
                           DbParams({{"e", parEmpresa},
                                     {"c", QLatin1String(parClau)},
                                     {"o", parOrdre},
                                     {"r", QString::fromLatin1(parRegim).toInt()},
                                     {"a", Money(p09).toVariant()},
                                     {"b", Money(p10).toVariant()},
                                     {"n", Money(p11).toVariant()},
                                     {"l", Money(parValorL).toVariant()},
                                     {"v", Money(parValorA).toVariant()}}));
    }
    // Gives parWidget real focus and lets the handlers run. The entity type's check and the
    // window's position both depend on where the cursor is, so the tests call this before looking
    // at either.
    static void Mostra(QWidget* parWidget)
    {
        // A message box took the activation away.
        QApplication::setActiveWindow(parWidget->window());
        parWidget->setFocus();
        QApplication::processEvents();
    }
    // Finds a label by the "L" plus editor name convention. A missing label gives an empty text,
    // so the comparison fails instead of the test crashing.
    static QString Etiqueta(TTXMantenimentDeclaracio184MF* parFinestra, const char* parEditor)
    {
        auto* l = parFinestra->findChild<QLabel*>(QStringLiteral("L") + QLatin1String(parEditor));
        return l ? l->text() : QString();
    }
};

TEST_P(Finestra184Test, EntityRentsAndMembersPages)
{
    // Each engine works with its own company number, and the suffix keeps their grabs apart.
    const int empresa = MySql() ? 1841 : 1840;
    const QString sufix = MySql() ? QStringLiteral("_mysql") : QString();
    CreaEmpresa(empresa, DbParams({{"E_NOMBRE", "COMUNIDAD DE BIENES CB"}, {"E_184", "S"}}));
    Connexio().ExecSQL("INSERT INTO TX184 "
                       "(D_EMPRESA,D_PERIODO,D_NUM_DEC,D_TIPO,D_ACTIV,D_TRIIS,D_IMPONET) "
                       "VALUES (:e,'AN',0,1,'2','N',:i)",
                       DbParams({{"e", empresa}, {"i", Money(25000).toVariant()}}));
    // The stored net income agrees with the rule for key H: 100 + 50 − 30 = 120. In the D01 row
    // the 700 stands alone, with no amounts it could be computed from.
    Renda(empresa, "H", 1, "0", 100, 0, 120, 50, 30);
    Renda(empresa, "D01", 2, "3", 0, 0, 700, 0, 0);
    // The only member has key A01, kind 1 and province 8. The new member added further down starts
    // from this data, and its own key D tells the two rows apart.
    Connexio().ExecSQL("INSERT INTO TX184B "
                       "(R_EMPRESA,R_PERIODO,R_NUM_DEC,R_NIF,R_CLVSCA,R_ORDEN,R_"
                       "NOMBRE,R_IMPORTE,"
                       "R_TIPOPART,R_CODPROV,R_MIEMDIAS,R_MIEM3112) VALUES "
                       "(:e,'AN',0,'11111111H','A01',0,'COMUNERO UNO',:i,"
                       "1,8,365,'S')",
                       DbParams({{"e", empresa}, {"i", Money(500).toVariant()}}));
    // Outlives the window, which is declared after it and so destroyed first.
    RespostesModals modals;
    auto finestra = Obre(empresa);
    // Everything below reads controls of a loaded return, so the test stops here if loading
    // failed.
    ASSERT_EQ(finestra->Estat(), etMostra);
    EXPECT_EQ(finestra->windowTitle(), TextPrograma(37700));
    EXPECT_EQ(finestra->PageControl->count(), 3);
    EXPECT_EQ(finestra->PageControl->tabText(0), TextPrograma(37701));
    EXPECT_EQ(finestra->TotalRegistrosMiembros->Caption(), "1");
    // Both possible separators are removed, so 25000 with two decimals reads 2500000 under any
    // regional setting.
    EXPECT_EQ(finestra->D_IMPONET->TextSenseFormat().remove(u'.').remove(u','), "2500000");

    // The entity type: 7 is refused while the cursor is in the field, kept when shown.
    Mostra(finestra->D_TIPO);
    EXPECT_EQ(finestra->Posicio184(), TTXMantenimentDeclaracio184MF::p184TipEntitat);
    // The buttons are refreshed by hand so that the next checks see F3 as the current position
    // leaves it: enabled and pointing at the entity types' list.
    finestra->RefrescaBotonsSegonsPosicio();
    EXPECT_TRUE(finestra->BotoF3->isEnabled());
    EXPECT_EQ(finestra->BotoF3->F3BuscarATaula, 10203);
    modals.Espera(&TM72DLGF::Aceptar);
    QString tipus = QStringLiteral("7");
    // The text is passed by reference, so it needs a variable. The same 7 is used again after the
    // cursor has left.
    EXPECT_FALSE(finestra->D_TIPO->OnValida(finestra->D_TIPO, tipus, true));
    ASSERT_EQ(modals.Textos.size(), 1);
    EXPECT_EQ(modals.Textos.last(), TextPrograma(37957));
    Mostra(finestra->D_IMPONET);
    // Proves that the cursor really moved; otherwise the acceptance two steps below would not show
    // what it claims.
    EXPECT_EQ(QApplication::focusWidget(), finestra->D_IMPONET);
    EXPECT_EQ(finestra->Posicio184(), TTXMantenimentDeclaracio184MF::p184Controls);
    EXPECT_TRUE(finestra->D_TIPO->OnValida(finestra->D_TIPO, tipus, true));
    // The count is still 1, so accepting the value brought up no second box.
    EXPECT_EQ(modals.Textos.size(), 1);
    // A lower-case object is stored upper-cased; a country outside the list is refused.
    QString objecte = QStringLiteral("b");
    Mostra(finestra->D_OBJETO);
    EXPECT_TRUE(finestra->D_OBJETO->OnValida(finestra->D_OBJETO, objecte, true));
    EXPECT_EQ(objecte, "B");
    QString pais = QStringLiteral("XX");
    // No answer is queued for this refusal, so a box here would turn up among the unexpected ones
    // at the end.
    EXPECT_FALSE(finestra->D_PAIS->OnValida(finestra->D_PAIS, pais, true));
    pais = QStringLiteral("es");
    EXPECT_TRUE(finestra->D_PAIS->OnValida(finestra->D_PAIS, pais, true));
    CapturaFinestra(finestra.get(), "model184_entitat" + sufix);

    // Rents: key H computes its net income, shown in the panel; D01 with regime 3 is typed.
    finestra->PageControl->setCurrentIndex(1);
    QApplication::processEvents();
    // Tab 1 is letter 0 and tab 2 is letter 1, the index used for the grids and detail panels.
    ASSERT_EQ(finestra->LletraActiva(), 0);
    ASSERT_EQ(finestra->Reixa[0]->Model().RowCount(), 2);
    // Selects a rent by its key in the first column, so the test does not rely on the order of the
    // grid. The detail is loaded explicitly after the row changes. The key is trimmed because a
    // fixed-width column may come back padded. A key that is not found is reported but does not
    // stop the test.
    const auto fila = [&](const char* parClau) {
        for (int f = 0; f < finestra->Reixa[0]->Model().RowCount(); ++f)
            if (finestra->Reixa[0]->Model().Valor(f, 0).toString().trimmed() == QLatin1String(parClau)) {
                finestra->Reixa[0]->PosaRow(f);
                QApplication::processEvents();
                finestra->CarregaDetallRegistreReixa();
                return;
            }
        ADD_FAILURE() << parClau;
    };
    fila("H");
    // The pointer is kept because the same editor serves each row: disabled for key H, typed for
    // D01.
    tM72Edit* s11 = finestra->Edit("S_11");
    EXPECT_FALSE(s11->isEnabled());
    // The panel takes the editor's place while the amount is computed, and gives it back for D01.
    EXPECT_TRUE(finestra->PS_11->isVisible());
    EXPECT_EQ(finestra->PS_11->Caption(), FormataImportMoneda(true, Money(120)));
    // The captions depend on the row's key, so they are read after the row has been selected.
    EXPECT_EQ(Etiqueta(finestra.get(), "S_09"), TextPrograma(37756));
    EXPECT_EQ(Etiqueta(finestra.get(), "S_VALORL"), TextPrograma(37735));
    // Without the right to modify, the editors are disabled anyway, so being enabled is required
    // only of a user who has it.
    EXPECT_TRUE(finestra->Edit("S_VALORL")->isEnabled() || !finestra->TeDretModificar());
    EXPECT_FALSE(finestra->Edit("S_FECHA")->isEnabled());
    EXPECT_EQ(finestra->Edit("S_09")->text(), FormataImportMoneda(true, Money(100)))
        << "amounts shown as the grid shows them";
    // 100 + 80 − 30: the new transmission value recomputes [11].
    finestra->RecalculaRendimentNet(QStringLiteral("S_VALORL"), QStringLiteral("80"));
    // The 80 replaces the stored 50 in the sum, while the 100 and the 30 come from the row shown.
    // The result appears at once, before anything is saved.
    EXPECT_EQ(finestra->PS_11->Caption(), FormataImportMoneda(true, Money(150)));
    CapturaFinestra(finestra.get(), "model184_rendes" + sufix);
    EXPECT_TRUE(EtiquetesTallades(finestra->PanellDetall[0]).isEmpty()) << EtiquetesTallades(finestra->PanellDetall[0]).join(u'|').toStdString();
    // Loads the stored row again, so the value tried out does not carry over to the next step.
    finestra->CarregaDetallRegistreReixa();
    fila("D01");
    // With regime 3 the two amounts that lead to the net income are off and [11] itself is open to
    // the user.
    EXPECT_FALSE(finestra->Edit("S_09")->isEnabled());
    EXPECT_FALSE(finestra->Edit("S_10")->isEnabled());
    // An exact comparison: the editor is open when the user may modify and closed when not.
    EXPECT_EQ(s11->isEnabled(), finestra->TeDretModificar());
    EXPECT_TRUE(s11->isVisible());
    EXPECT_FALSE(finestra->PS_11->isVisible());
    EXPECT_TRUE(finestra->Edit("S_REGRTOS")->isEnabled() || !finestra->TeDretModificar());
    EXPECT_EQ(finestra->DonaTexteConfirmacioReixa(0), 37930);
    // A rent without its country is refused naming it.
    finestra->Edit("S_CLVSCA")->setText(QStringLiteral("A02"));
    // Setting the text from code is followed by an explicit call, so that the enabled editors
    // match the new key before the row is checked.
    finestra->ActivaEditorsDetall();
    modals.Espera(&TM72DLGF::Aceptar);
    EXPECT_FALSE(finestra->ValidaRegistreReixa());
    EXPECT_EQ(modals.Textos.last(), TextPrograma(37942));
    // A new key H rent is saved with the net income it computes.
    if (finestra->TeDretModificar()) {
        finestra->BotoINSClick184();
        QApplication::processEvents();
        // Fatal, because otherwise the texts set below would go into the existing row.
        ASSERT_TRUE(finestra->AfegintRegistreaReixa());
        finestra->Edit("S_CLVSCA")->setText(QStringLiteral("H"));
        finestra->ActivaEditorsDetall();
        finestra->Edit("S_09")->setText(QStringLiteral("200"));
        finestra->Edit("S_VALORL")->setText(QStringLiteral("70"));
        finestra->Edit("S_VALORA")->setText(QStringLiteral("20"));
        // 200 + 70 − 20 = 250. The field being edited is passed with its new text, as happens when
        // the user types in it.
        finestra->RecalculaRendimentNet(QStringLiteral("S_VALORA"), QStringLiteral("20"));
        EXPECT_EQ(finestra->PS_11->Caption(), FormataImportMoneda(true, Money(250)));
        // Ends the editing and saves the row; the query that follows reads the database, not the
        // window.
        finestra->BotoFINClick();
        QApplication::processEvents();
        // The seeded key H rent has order 1, so order 0 picks out the new one. The computed amount
        // must reach the table even though its editor is disabled.
        EXPECT_EQ(Money::fromVariant(Valor(QStringLiteral("SELECT R_11 FROM TX184A WHERE R_EMPRESA=%1 AND R_CLVSCA='H' "
                                                          "AND R_ORDEN=0")
                                               .arg(empresa))),
                  Money(250));
    }

    // Members: a new member starts with the previous one's data; kind 2 needs province 99.
    finestra->PageControl->setCurrentIndex(2);
    QApplication::processEvents();
    // The members are letter 1, so from here on the grid and the detail panel are those with index
    // 1.
    ASSERT_EQ(finestra->LletraActiva(), 1);
    ASSERT_EQ(finestra->Reixa[1]->Model().RowCount(), 1);
    // The first member's detail is already loaded on entering the page, with no row selected by
    // hand.
    EXPECT_EQ(finestra->Edit("M_NOMBRE")->text().trimmed(), "COMUNERO UNO");
    EXPECT_EQ(Etiqueta(finestra.get(), "M_IMPORTE"), TextPrograma(37763));
    EXPECT_FALSE(finestra->Edit("M_NATURAL")->isEnabled()) << "only key C has a nature";
    EXPECT_EQ(finestra->DonaTexteConfirmacioReixa(1), 37933);
    CapturaFinestra(finestra.get(), "model184_membres" + sufix);
    // Hidden labels are skipped by this check, so it has to run while the members page is showing.
    EXPECT_TRUE(EtiquetesTallades(finestra->PanellDetall[1]).isEmpty()) << EtiquetesTallades(finestra->PanellDetall[1]).join(u'|').toStdString();
    if (finestra->TeDretModificar()) {
        finestra->BotoINSClick184();
        QApplication::processEvents();
        EXPECT_TRUE(finestra->AfegintRegistreaReixa());
        EXPECT_EQ(finestra->Edit("M_NIF")->text().trimmed(), "11111111H");
        EXPECT_EQ(finestra->Edit("M_NOMBRE")->text().trimmed(), "COMUNERO UNO");
        // The person's data is carried over but the amount is not: it must start empty or at zero,
        // so that a figure is not declared twice.
        EXPECT_TRUE(finestra->Edit("M_IMPORTE")->text().trimmed().isEmpty()
                    || finestra->Edit("M_IMPORTE")->text() == "0");
        // Kind 2 clashes with the province 8 carried over from the first member, so the row is
        // refused until the province is 99.
        finestra->Edit("M_CLVSCA")->setText(QStringLiteral("D"));
        finestra->Edit("M_TIPOPART")->setText(QStringLiteral("2"));
        finestra->ActivaEditorsDetall();
        modals.Espera(&TM72DLGF::Aceptar);
        EXPECT_FALSE(finestra->ValidaRegistreReixa());
        EXPECT_EQ(modals.Textos.last(), TextPrograma(37956));
        // The province is a question control and not a plain edit, so it is taken from the general
        // map and cast. The assertion guards the call that follows.
        auto* provincia = qobject_cast<tM72Preg*>(finestra->Editors.at("M_CODPROV"));
        ASSERT_NE(provincia, nullptr);
        provincia->PosaText(QStringLiteral("99"));
        finestra->Edit("M_PAIS")->setText(QStringLiteral("FR"));
        // With province 99 and a country the same row passes, so the earlier refusal was due to
        // those two fields.
        EXPECT_TRUE(finestra->ValidaRegistreReixa());
        // Saved: the new member row with its key, amount and the data carried from the first member.
        finestra->Edit("M_IMPORTE")->setText(QStringLiteral("250"));
        finestra->BotoFINClick();
        QApplication::processEvents();
        // Two rows show that the new member was added and did not replace the first.
        EXPECT_EQ(Compta(QStringLiteral("SELECT COUNT(*) FROM TX184B WHERE R_EMPRESA=%1").arg(empresa)), 2);
        // Key D belongs only to the new row, so these queries cannot pick up the first member by
        // mistake.
        EXPECT_EQ(Valor(QStringLiteral("SELECT R_NOMBRE FROM TX184B WHERE R_EMPRESA=%1 AND R_CLVSCA='D'").arg(empresa))
                      .toString()
                      .trimmed(),
                  "COMUNERO UNO");
        EXPECT_EQ(Money::fromVariant(
                      Valor(QStringLiteral("SELECT R_IMPORTE FROM TX184B WHERE R_EMPRESA=%1 AND R_CLVSCA='D'").arg(empresa))),
                  Money(250));
        EXPECT_EQ(Valor(QStringLiteral("SELECT R_CODPROV FROM TX184B WHERE R_EMPRESA=%1 AND R_CLVSCA='D'").arg(empresa))
                      .toInt(),
                  99);
        // The count on the entity page follows the save without loading the return again.
        EXPECT_EQ(finestra->TotalRegistrosMiembros->Caption(), "2");
    }
    // Each expected box was announced beforehand, so anything left in this list is a message the
    // test did not foresee.
    EXPECT_TRUE(modals.Inesperats.isEmpty()) << modals.Inesperats.join(u'\n').toStdString();
    finestra->close();
}

// Covers a return that has a header and no members, and the limit on days as member.
TEST_P(Finestra184Test, AReturnWithoutMembersShowsNoCount)
{
    const int empresa = MySql() ? 1843 : 1842;
    CreaEmpresa(empresa, DbParams({{"E_NOMBRE", "SOCIEDAD CIVIL SC"}, {"E_184", "S"}}));
    Connexio().ExecSQL("INSERT INTO TX184 (D_EMPRESA,D_PERIODO,D_NUM_DEC) VALUES (:e,'AN',0)",
                       DbParams({{"e", empresa}}));
    RespostesModals modals;
    auto finestra = Obre(empresa);
    ASSERT_EQ(finestra->Estat(), etMostra);
    // No members shows as an empty caption, not as "0".
    EXPECT_TRUE(finestra->TotalRegistrosMiembros->Caption().isEmpty());
    // Days as member follow the company's exercise.
    const int exercici = ThreadPrincipal()->ValorINI(QStringLiteral("I_EJERCIC")).toInt();
    // The calendar's rule: 2024 is a leap year, 1900 is not because it divides by 100, and 2000 is
    // because it divides by 400.
    const bool bixest = exercici % 4 == 0 && (exercici % 100 != 0 || exercici % 400 == 0);
    QString dies = QStringLiteral("366");
    // 366 days must be accepted exactly when the exercise is a leap year, so the test holds
    // whatever exercise is configured. The last argument is false, so a refusal is expected to
    // stay silent, which the next check confirms.
    EXPECT_EQ(finestra->Edit("M_MIEMDIAS")->OnValida(finestra->Edit("M_MIEMDIAS"), dies, false), bixest) << exercici;
    EXPECT_TRUE(modals.Inesperats.isEmpty()) << modals.Inesperats.join(u'\n').toStdString();
    finestra->close();
}

// Runs both tests once for each engine, with the engine's name in the test's name.
INSTANTIATE_TEST_SUITE_P(Engines, Finestra184Test, ::testing::Values(te_FireBird, te_MySql), NomEngine);

}  // namespace
