// The model 190 and 193 windows offscreen on both engines: [01] without the rows that carry no
// amount, the check against model 111 alone when there is no 111 return, the payee editors by key,
// and model 193's "Pendiente" row and row checks. Grabs of both pages of each window when
// TAXORA_CAPTURE_DIR names a folder.

#include "CapturaFinestres.h"
#include "ChoiceFields.h"
#include "ControlTexts.h"
#include "DBGrid.h"
#include "StoredValueCombo.h"
#include "EmpresaTXFixture.h"
#include "EtiquetesSenceres.h"
#include "M72.GLOB.h"
#include "M72.Defs.Missatges.h"
#include "PassiveControls.h"
#include "ProgramaTXDeProva.h"
#include "QuestionControl.h"
#include "RespostesModals.h"
#include "TX.Declaracio190.Detall.h"
#include "TX.Declaracio190.Finestra.h"
#include "TX.Declaracio190.h"
#include "TX.Declaracio193.Detall.h"
#include "TX.Declaracio193.Finestra.h"
#include "TX.Declaracio193.h"
#include "TypedEdit.h"
#include "WindowOpening.h"

#include <QApplication>
#include <QTest>

namespace {

// The program environment is registered once, by the model 180 window test of this binary.


class Finestra190i193Test : public EmpresaTXTest {
protected:
    // The early return matters because a fatal failure or a skip in the base SetUp ends only that
    // function. Without it the hooks below would be installed for a test that is not going to run.
    void SetUp() override
    {
        EmpresaTXTest::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        InstallaTraduccioControls();
        // Stands in for the main window, which these tests do not create: whoever asks for its
        // period gets the annual one, matching the 'AN' rows the tests insert.
        OnDonaPeriodeFinestraPrincipal = [] { return peAnual; };
    }
    // The hook is global, so it is cleared before the base fixture is torn down and cannot reach
    // the next test. GoogleTest calls TearDown even when SetUp returned early, and clearing an
    // unset hook does no harm.
    void TearDown() override
    {
        OnDonaPeriodeFinestraPrincipal = nullptr;
        EmpresaTXTest::TearDown();
    }
    // Opens the window the way a user would: shows it, types the company code and presses Return.
    // The company and its return must already be in the database. The caller owns the window and
    // checks Estat() itself, since nothing here tells whether the return was found.
    template <typename T>
    std::unique_ptr<T> Obre(int parOperacio, int parEmpresa)
    {
        std::unique_ptr<T> finestra(CreaFinestra<T>(parOperacio, {}));
        finestra->show();
        // Focus can only land in EditEmpresa once its window is the active one, and the pending
        // show events have to run before that.
        QApplication::setActiveWindow(finestra.get());
        QApplication::processEvents();
        finestra->EditEmpresa->setFocus();
        // With the whole text selected, the typed digits replace what the field holds instead of
        // being added to it.
        finestra->EditEmpresa->selectAll();
        QTest::keyClicks(finestra->EditEmpresa, QString::number(parEmpresa));
        QTest::keyClick(finestra->EditEmpresa, Qt::Key_Return);
        // Lets work queued by the Return key finish, so the caller receives a window that has
        // already reacted to the company.
        QApplication::processEvents();
        return finestra;
    }
};

// One payee under key A carries 20000 and a withholding of 3000, the other under key G carries
// nothing. The summary must leave the second out, while the payee page still lists both.
TEST_P(Finestra190i193Test, Model190TotalsCheckAndEditorsByKey)
{
    // Each engine gets its own company code, and the suffix keeps the second engine's grabs from
    // overwriting those of the first.
    const int empresa = MySql() ? 1991 : 1990;
    const QString sufix = MySql() ? QStringLiteral("_mysql") : QString();
    CreaEmpresa(empresa, DbParams({{"E_NOMBRE", "NOMINAS SL"}, {"E_190", "S"}}));
    Connexio().ExecSQL("INSERT INTO TX190 (D_EMPRESA,D_PERIODO,D_NUM_DEC) VALUES (:e,'AN',0)", DbParams({{"e", empresa}}));
    // Columns are the payee's NIF, key, subkey and amount. The withholding is derived from the
    // last one: 3000 when it is above zero, otherwise 0.
    const char* files[][4] = {{"11111111H", "A", "0", "20000"}, {"22222222J", "G", "1", "0"}};
    for (const auto& f : files)
        Connexio().ExecSQL("INSERT INTO TX190A (R_EMPRESA,R_PERIODO,R_NUM_DEC,R_NIF_DEC,R_NOMBRE,R_CLAVE,R_SUBCLAVE,"
                           "R_EJER_DEV,R_PER_DIN,R_RET_PRAC,R_SIT_FAM) VALUES (:e,'AN',0,:n,'PERCEPTOR',:c,:s,0,:d,:r,2)",
                           DbParams({{"e", empresa}, {"n", QLatin1String(f[0])}, {"c", QLatin1String(f[1])},
                                     {"s", QString::fromLatin1(f[2]).toInt()},
                                     {"d", Money::fromString(QString::fromLatin1(f[3])).toVariant()},
                                     {"r", Money(QString::fromLatin1(f[3]).toInt() > 0 ? 3000 : 0).toVariant()}}));
    RespostesModals modals;
    auto finestra = Obre<TTXMantenimentDeclaracio190MF>(cOperacioFinestra190, empresa);
    ASSERT_EQ(finestra->Estat(), etMostra);
    // The header row was inserted without totals, so they are computed on the window's own table
    // first. MostraResultat then puts them in the captions read below.
    finestra->Recalcula(finestra->Logica()->Taula);
    finestra->MostraResultat();
    // The payee count goes through the same currency format as the amounts, hence Money(1) rather
    // than a plain "1".
    EXPECT_EQ(finestra->Resum[0]->Caption(), FormataImportMoneda(true, Money(1))) << "the row without amounts is left out";
    EXPECT_EQ(finestra->Resum[1]->Caption(), FormataImportMoneda(true, Money(20000)));
    CapturaFinestra(finestra.get(), "model190_resum" + sufix);
    // The answer is lined up before the click, because the message is modal and the click does not
    // return until it has been closed.
    modals.Espera(&TM72DLGF::Aceptar);
    finestra->Boto2LinBClick190();
    ASSERT_EQ(modals.Textos.size(), 1) << "no model 111 return: one message";
    EXPECT_EQ(modals.Textos.last(), TextPrograma(35364));

    finestra->PageControl->setCurrentIndex(1);
    QApplication::processEvents();
    ASSERT_EQ(finestra->LletraActiva(), 0);
    // Both rows are in the grid, including the one that the count in the summary skipped.
    EXPECT_EQ(finestra->Reixa[0]->Model().RowCount(), 2);
    auto* d = finestra->DetallDeclaracio190;
    // The editor checks that follow depend on the key, so the test stops here if the grid is not
    // on the key A payee.
    ASSERT_EQ(d->Clau->text().trimmed(), "A");
    EXPECT_TRUE(finestra->ValidaEditorDetall(d->Editors.at("AnyNaix")));
    EXPECT_TRUE(finestra->ValidaEditorDetall(d->ContracteRel));
    EXPECT_EQ(d->SitFam->count(), 3);
    // The value 2 comes from R_SIT_FAM in the inserted row, so this also shows that the stored
    // code reaches the combo.
    EXPECT_EQ(d->SituacioFamiliar(), "2");
    EXPECT_TRUE(finestra->ValidaEditorDetall(d->NifCony)) << "situation 2 declares the spouse";
    EXPECT_EQ(d->EditorActiu(d->NifCony), finestra->ValidaEditorDetall(d->NifCony)) << "one rule for frame and window";
    CapturaFinestra(finestra.get(), "model190_perceptors" + sufix);
    EXPECT_TRUE(EtiquetesTallades(finestra->PanellDetall[0]).isEmpty()) << EtiquetesTallades(finestra->PanellDetall[0]).join(u'|').toStdString();
    EXPECT_EQ(finestra->Imports.at("PercepcionsDineraries")->text(), FormataImportMoneda(true, Money(20000)));
    // Only the editor's text changes and no row is saved, yet the answers below flip: the contract
    // and birth year editors, open under A, are closed under G, while the subkey is open.
    d->Clau->setText("G");
    EXPECT_FALSE(finestra->ValidaEditorDetall(d->ContracteRel));
    EXPECT_FALSE(finestra->ValidaEditorDetall(d->Editors.at("AnyNaix")));
    EXPECT_TRUE(finestra->ValidaEditorDetall(d->Subclau));
    EXPECT_TRUE(modals.Inesperats.isEmpty()) << modals.Inesperats.join(u'\n').toStdString();
    finestra->close();
}

// Starts from one ordinary row of 1000 with 190 withheld, marks it as pending in the editors, and
// then spoils one field at a time to see which message the row check gives.
TEST_P(Finestra190i193Test, Model193PendingRowAndRowChecks)
{
    const int empresa = MySql() ? 1931 : 1930;
    const QString sufix = MySql() ? QStringLiteral("_mysql") : QString();
    CreaEmpresa(empresa, DbParams({{"E_NOMBRE", "VALORES SA"}, {"E_193", "S"}}));
    Connexio().ExecSQL("INSERT INTO TX193 (D_EMPRESA,D_PERIODO,D_NUM_DEC) VALUES (:e,'AN',0)", DbParams({{"e", empresa}}));
    Connexio().ExecSQL("INSERT INTO TX193A (R_EMPRESA,R_PERIODO,R_NUM_DEC,R_NIF_DEC,R_NOMBRE,R_CLAVE,R_SUBCLAVE,R_MODALID,"
                       "R_EJER_DEV,R_IMP_PER,R_IMP_BASE,R_IMP_RET,R_PENDIENT) VALUES (:e,'AN',0,'11111111H','INVERSOR','A',"
                       "1,1,2016,:p,:p,:r,'N')",
                       DbParams({{"e", empresa}, {"p", Money(1000).toVariant()}, {"r", Money(190).toVariant()}}));
    RespostesModals modals;
    auto finestra = Obre<TTXMantenimentDeclaracio193MF>(cOperacioFinestra193, empresa);
    ASSERT_EQ(finestra->Estat(), etMostra);
    finestra->Recalcula(finestra->Logica()->Taula);
    finestra->MostraResultat();
    EXPECT_EQ(finestra->Resum[2]->Caption(), FormataImportMoneda(true, Money(190)));
    CapturaFinestra(finestra.get(), "model193_resum" + sufix);
    finestra->PageControl->setCurrentIndex(1);
    QApplication::processEvents();
    auto* d = finestra->DetallDeclaracio193;
    ASSERT_EQ(d->NifPerceptor->text().trimmed(), "11111111H");
    // Under key A the pending box depends on the user's right to modify, so the expectation is
    // compared with that right and not with a fixed value.
    EXPECT_EQ(finestra->ValidaEditorDetall(finestra->Pendent), finestra->TeDretModificar());
    // Enabled by hand so that the rest of the test runs the same whichever way the right turned
    // out.
    finestra->Pendent->setEnabled(true);
    // Ticking the box is enough to fill the fixed name and representative number and to blank the
    // year, which was 2016 in the inserted row.
    finestra->Pendent->PosaChecked(true);
    EXPECT_EQ(d->Perceptor->text(), "VALORES PENDIENTES DE ABONO");
    EXPECT_EQ(d->NifRepresentant->text(), "999999999");
    EXPECT_TRUE(d->Exercici->text().trimmed().isEmpty());
    QString nif = QStringLiteral("999999999");
    EXPECT_TRUE(d->NifRepresentant->OnValida(d->NifRepresentant, nif, false)) << "accepted without a check";
    d->Clau->setText("C");
    EXPECT_FALSE(finestra->ValidaEditorDetall(finestra->Pendent)) << "no pending amounts under key C";
    CapturaFinestra(finestra.get(), "model193_perceptors" + sufix);
    EXPECT_TRUE(EtiquetesTallades(finestra->PanellDetall[0]).isEmpty()) << EtiquetesTallades(finestra->PanellDetall[0]).join(u'|').toStdString();
    EXPECT_EQ(finestra->ImportPercepcions->text(), FormataImportMoneda(true, Money(1000)));
    // Back to key A, so that the value set on the next line is what the row check objects to.
    d->Clau->setText("A");
    d->Naturalesa->setText("12");
    modals.Espera(&TM72DLGF::Aceptar);
    EXPECT_FALSE(finestra->ValidaRegistreReixa());
    EXPECT_EQ(modals.Textos.last(), TextPrograma(35551));
    // The previous error is undone before the next is made, otherwise 35551 could still be the
    // message.
    d->Naturalesa->setText("1");
    d->TipusPercepcio->PosaText("3");
    modals.Espera(&TM72DLGF::Aceptar);
    EXPECT_FALSE(finestra->ValidaRegistreReixa());
    EXPECT_EQ(modals.Textos.last(), TextPrograma(35552));
    // The percentage type keeps its refused "3" here, yet the message is now the one for the
    // payee's NIF: that check takes precedence over the type.
    d->NifPerceptor->setText(" ");
    modals.Espera(&TM72DLGF::Aceptar);
    EXPECT_FALSE(finestra->ValidaRegistreReixa());
    EXPECT_EQ(modals.Textos.last(), TextPrograma(35550));
    EXPECT_TRUE(modals.Inesperats.isEmpty()) << modals.Inesperats.join(u'\n').toStdString();
    finestra->close();
}

// A refused key, subkey or child count asks the main window for its list.
TEST(MarcsPerceptors, ARefusedKeyOffersItsSearchList)
{
    // Plays the main window: it records the list number carried by each search message, in order
    // of arrival, and still hands every event on to QObject.
    struct tPrincipal : QObject {
        QList<qintptr> Cerques;
        bool event(QEvent* parEvent) override
        {
            if (auto* m = dynamic_cast<tM72Missatge*>(parEvent); m && m->Numero() == M72MSG_Busca)
                Cerques << m->WParam();
            return QObject::event(parEvent);
        }
    } principal;
    // The previous main window is kept and put back at the end, because principal lives on this
    // function's stack and the global pointer must not outlive it. The checks in between are all
    // EXPECT, so a failure does not skip the restoring line.
    QObject* abans = GLOB()->FormulariPrincipal();
    GLOB()->PosaFormulariPrincipal(&principal);
    TDetallADeclaracio190 d190;
    TDetallADeclaracio193 d193;
    // Calls the editor's own validation handler directly, with no window or keystrokes, and
    // returns true when the text is refused.
    const auto refusa = [](tM72Edit* parEdit, const char* parText) {
        QString text = QLatin1String(parText);
        return !parEdit->OnValida(parEdit, text, true);
    };
    EXPECT_TRUE(refusa(d190.Clau, "Z"));
    // The subkey is judged against the key in the frame, so the key is set first. Under B, 99 is
    // refused and its list is asked for.
    d190.Clau->setText(QStringLiteral("B"));
    EXPECT_TRUE(refusa(d190.Subclau, "99"));
    d190.Clau->setText(QStringLiteral("A"));
    EXPECT_TRUE(refusa(d190.Subclau, "1")) << "key A takes no subkey: refused without a list";
    EXPECT_TRUE(refusa(d190.Editors.at(QStringLiteral("Comput1Fill")), "7"));
    EXPECT_TRUE(refusa(d193.Clau, "X"));
    // Delivers messages still in the queue while principal is the registered window; the
    // comparison below would otherwise miss them.
    QCoreApplication::processEvents();
    GLOB()->PosaFormulariPrincipal(abans);
    // Five refusals but four lists, in the order of the calls: key, subkey under B, child count,
    // and model 193's key. The subkey under A adds nothing.
    EXPECT_EQ(principal.Cerques, (QList<qintptr>{10107, 10110, 10124, 10108}));
}

// Runs each TEST_P of the fixture once per engine. The test of the bare frames is a plain TEST and
// runs once.
INSTANTIATE_TEST_SUITE_P(Engines, Finestra190i193Test, ::testing::Values(te_FireBird, te_MySql), NomEngine);

}  // namespace
