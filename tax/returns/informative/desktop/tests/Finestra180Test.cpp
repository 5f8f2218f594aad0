// The model 180 window offscreen on both engines: a company's return loaded with its landlords,
// the totals shown and checked against model 115, the payees page, a new row refused, deletes
// guarded by the ledger but free on a complementary return, the withholding proposed, the postal
// code padded. Grabs of both pages when TAXORA_CAPTURE_DIR names a folder.

#include "CapturaFinestres.h"
#include "ControlTexts.h"
#include "DBGrid.h"
#include "EmpresaTXFixture.h"
#include "EtiquetesSenceres.h"
#include "M72.Defs.Funcions.h"
#include "M72.Defs.Regional.h"
#include "M72.GLOB.h"
#include "PassiveControls.h"
#include "PayeeFrameRegistry.h"
#include "ProgramaTXDeProva.h"
#include "QuestionControl.h"
#include "RespostesModals.h"
#include "TX.Declaracio180.Detall.h"
#include "TX.Declaracio180.Finestra.h"
#include "TX.Declaracio180.h"
#include "TX.DeclaracionsInformatives.Installa.h"
#include "TX.DeclaracionsInformatives.h"
#include "TX.FinestresInformatives.h"
#include "TypedEdit.h"
#include "WindowOpening.h"

#include <QApplication>
#include <QTest>

namespace {

// Runs during static initialisation, since the environment must be registered before the tests
// start. The test framework takes ownership of the object.
const auto* const programaTX = ::testing::AddGlobalTestEnvironment(new ProgramaTXDeProva);

// Runs the model 180 window on the engine given as the test parameter. The period hook is global,
// so it is set before each test and cleared after it.
class Finestra180Test : public EmpresaTXTest {
protected:
    void SetUp() override
    {
        EmpresaTXTest::SetUp();
        // A fatal failure or a skip in the base set-up only leaves that function, so it has to be
        // checked here before going on.
        if (HasFatalFailure() || IsSkipped())
            return;
        InstallaTraduccioControls();
        OnDonaPeriodeFinestraPrincipal = [] { return peAnual; };
    }
    void TearDown() override
    {
        // Both hooks would outlive the test and reach the next one, so they are emptied even
        // though the set-up fills just the first.
        OnDonaPeriodeFinestraPrincipal = nullptr;
        OnTXMostraPercepcions() = nullptr;
        EmpresaTXTest::TearDown();
    }
    // Types as a user would: the events are processed so that the focus handlers run first, and
    // selecting everything makes the new text replace the old.
    static void Escriu(tM72Edit* parEdit, const QString& parText)
    {
        parEdit->setFocus();
        QApplication::processEvents();
        parEdit->selectAll();
        QTest::keyClicks(parEdit, parText);
    }
    // Adds a landlord's row to the annual return. The percentage is fixed at 19, so parRet should
    // be 19% of parBase, as in 1000 and 190 or 500 and 95. Amounts come as text and are parsed
    // into Money, with no floating point on the way.
    void Perceptor(int parEmpresa, int parNumDec, const char* parNif, const char* parRef, const char* parBase,
                   const char* parRet)
    {
        Connexio().ExecSQL("INSERT INTO TX180A (R_EMPRESA,R_PERIODO,R_NUM_DEC,R_NIF_DEC,R_NOMBRE,R_MODALID,R_EJER_DEV,"
                           "R_REF_CAT,R_SITUACIO,R_IMP_BASE,R_TPC_RET,R_IMP_RET,R_COD_MU,R_CP) VALUES (:e,'AN',:n,:nif,"
                           "'ARRENDADOR',1,0,:r,1,:b,:p,:t,'08019','08001')",
                           DbParams({{"e", parEmpresa}, {"n", parNumDec}, {"nif", QLatin1String(parNif)},
                                     {"r", QLatin1String(parRef)}, {"b", Money::fromString(QString::fromLatin1(parBase)).toVariant()},
                                     {"p", Money(19).toVariant()}, {"t", Money::fromString(QString::fromLatin1(parRet)).toVariant()}}));
    }
};

TEST_P(Finestra180Test, SummaryPayeesChecksAndGuards)
{
    const int empresa = MySql() ? 1881 : 1880;
    // Keeps the grabs of the second engine from overwriting those of the first.
    const QString sufix = MySql() ? QStringLiteral("_mysql") : QString();
    CreaEmpresa(empresa, DbParams({{"E_NOMBRE", "ALQUILERES SL"}, {"E_180", "S"}}));
    Connexio().ExecSQL("INSERT INTO TX180 (D_EMPRESA,D_PERIODO,D_NUM_DEC) VALUES (:e,'AN',0)", DbParams({{"e", empresa}}));
    // Two landlords add up to a base of 1500 and a withholding of 285, the same figures the model
    // 115 row below carries, so the later comparison agrees.
    Perceptor(empresa, 0, "11111111H", "1234567AB1234C0001XY", "1000", "190");
    Perceptor(empresa, 0, "22222222J", "REF2", "500", "95");
    Connexio().ExecSQL("INSERT INTO TX115 (D_EMPRESA,D_PERIODO,D_NUM_DEC,D_002,D_003) VALUES (:e,'1T',0,:b,:r)",
                       DbParams({{"e", empresa}, {"b", Money(1500).toVariant()}, {"r", Money(285).toVariant()}}));
    // The ledger holds only the first landlord, under the same cadastral reference, modality and
    // exercise as the return's row. The refused deletions below depend on this row.
    Connexio().ExecSQL("INSERT INTO TXPER (P_MODELO,P_EMPRESA,P_NIF_PER,P_LINEA,P_REF_CAT,P_MODALID,P_EJER_DEV) "
                       "VALUES (180,:e,'11111111H',1,'1234567AB1234C0001XY',1,0)",
                       DbParams({{"e", empresa}}));
    // Declared before the window so that it is destroyed after it and still covers any box shown
    // while the window goes away.
    RespostesModals modals;
    std::unique_ptr<TTXMantenimentDeclaracio180MF> finestra(
        CreaFinestra<TTXMantenimentDeclaracio180MF>(cOperacioFinestra180, {}));
    finestra->show();
    // Without an active window, setFocus would not give the editors real keyboard focus.
    QApplication::setActiveWindow(finestra.get());
    QApplication::processEvents();
    Escriu(finestra->EditEmpresa, QString::number(empresa));
    QTest::keyClick(finestra->EditEmpresa, Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_EQ(finestra->Estat(), etMostra);

    // The totals come from the rows; the panels show them with two decimals.
    finestra->Recalcula(finestra->Logica()->Taula);
    finestra->MostraResultat();
    // The header was inserted without totals, so these figures prove the recalculation: 2 rows,
    // 1000 + 500 and 190 + 95.
    EXPECT_EQ(finestra->Resum[0]->Caption(), FormataImportMoneda(true, Money(2)));
    EXPECT_EQ(finestra->Resum[1]->Caption(), FormataImportMoneda(true, Money(1500)));
    EXPECT_EQ(finestra->Resum[2]->Caption(), FormataImportMoneda(true, Money(285)));
    CapturaFinestra(finestra.get(), "model180_resum" + sufix);

    // The check against model 115 agrees (31732).
    modals.Espera(&TM72DLGF::Aceptar);
    // The answer is queued before the call, because a modal box does not return control until it
    // is answered.
    finestra->Boto2LinBClick180();
    ASSERT_EQ(modals.Textos.size(), 1);
    EXPECT_EQ(modals.Textos.last(), TextPrograma(31732));

    finestra->PageControl->setCurrentIndex(1);
    QApplication::processEvents();
    // The letter is the index into Reixa and PanellDetall; the payees page, tab 1, has letter 0.
    ASSERT_EQ(finestra->LletraActiva(), 0);
    EXPECT_EQ(finestra->Reixa[0]->Model().RowCount(), 2);
    CapturaFinestra(finestra.get(), "model180_perceptors" + sufix);
    EXPECT_TRUE(EtiquetesTallades(finestra->PanellDetall[0]).isEmpty()) << EtiquetesTallades(finestra->PanellDetall[0]).join(u'|').toStdString();
    EXPECT_EQ(finestra->BaseRetencions->text(), FormataImportMoneda(true, Money(1000))) << "as the grid shows it";

    // The ledger feeds the first payee: neither it nor all rows may go (26010, 26009).
    auto* detall = finestra->DetallDeclaracio180;
    // Asserted because the deletion checks that follow only make sense with the ledger's payee on
    // show.
    ASSERT_EQ(detall->NifPerceptor->text().trimmed(), "11111111H");
    modals.Espera(&TM72DLGF::Aceptar);
    // Argument 0 asks about the row shown and 1 about all the rows, each with its own message.
    EXPECT_FALSE(finestra->PotEsborrarRegistreReixa(0));
    EXPECT_EQ(modals.Textos.last(), TextPrograma(26010));
    modals.Espera(&TM72DLGF::Aceptar);
    EXPECT_FALSE(finestra->PotEsborrarRegistreReixa(1));
    EXPECT_EQ(modals.Textos.last(), TextPrograma(26009));

    // A new row: the withholding proposed from base and percentage, the postal code padded, a
    // modality 3 refused (31721).
    finestra->Boto2LinBClick180();
    // The button that checked the totals on the summary page starts a row here: the active page
    // decides what it does.
    ASSERT_TRUE(finestra->AfegintRegistreaReixa());
    // The amounts are typed with the regional separator, so the test does not depend on the
    // machine's settings.
    const QChar coma = FormatRegionalActual().SeparadorDecimal;
    finestra->BaseRetencions->PosaTextSenseFormat(QStringLiteral("1000") + coma + "00");
    finestra->PorcenRetencio->PosaTextSenseFormat(QStringLiteral("19") + coma + "00");
    finestra->Retencions->PosaTextSenseFormat(QString());
    // The field is empty, so entering it proposes 1000 × 19 / 100 = 190. The 7 typed next is not
    // empty and must survive the same call.
    finestra->RetencionsEnter();
    EXPECT_EQ(TexteAMoneda(finestra->Retencions->TextSenseFormat()), Money(190));
    finestra->Retencions->PosaTextSenseFormat(QStringLiteral("7"));
    finestra->RetencionsEnter();
    EXPECT_EQ(TexteAMoneda(finestra->Retencions->TextSenseFormat()), Money(7)) << "a typed withholding is kept";
    QString cp = QStringLiteral("8001");
    // The check rewrites the text it is given by reference, so the padded code is read back from
    // the variable.
    EXPECT_TRUE(detall->CPostal->OnValida(detall->CPostal, cp, true));
    EXPECT_EQ(cp, "08001");
    // The other fields get acceptable values so that the modality is what gets refused. The NIF's
    // letter is right: 33333333 leaves 8 when divided by 23, which is P.
    detall->NifPerceptor->setText(QStringLiteral("33333333P"));
    detall->Modalidad->PosaText(QStringLiteral("3"));
    detall->Situacio->PosaText(QStringLiteral("1"));
    detall->CodMun->setText(QStringLiteral("08019"));
    modals.Espera(&TM72DLGF::Aceptar);
    EXPECT_FALSE(finestra->ValidaRegistreReixa());
    EXPECT_EQ(modals.Textos.last(), TextPrograma(31721));
    CapturaFinestra(finestra.get(), "model180_nou" + sufix);
    // Collects boxes that no expectation announced, so a stray message fails the test with its
    // text.
    EXPECT_TRUE(modals.Inesperats.isEmpty()) << modals.Inesperats.join(u'\n').toStdString();
    finestra->close();

    // On a complementary return the guard steps aside.
    EXPECT_EQ(TexteEsborramentPerceptors(Connexio(), 180, empresa, 1, "C", true, {}), 0);
}

TEST_P(Finestra180Test, ThePayeeFrameIsRegisteredForTheNewPayeeDialog)
{
    InstallaDeclaracionsInformatives();
    QWidget pare;
    const tTXMarcPerceptor marc = CreaMarcPerceptor(QStringLiteral("180"), &pare);
    // Fatal, because the frame's controls are dereferenced right after.
    ASSERT_NE(marc.Marc, nullptr);
    EXPECT_EQ(marc.NifPerceptor->objectName(), "NifPerceptor");
    EXPECT_EQ(marc.Perceptor->objectName(), "Perceptor");
    EXPECT_EQ(marc.UltimControl->objectName(), "CPostal");
    EXPECT_EQ(marc.MarcPerceptors->objectName(), "MarcPerceptors");
}

INSTANTIATE_TEST_SUITE_P(Engines, Finestra180Test, ::testing::Values(te_FireBird, te_MySql), NomEngine);

}  // namespace
