// The main window over real companies: the header's year click and pop-up, the logo with a
// company open, and what closing stores, on embedded Firebird and the private MariaDB server.

#include "../../../../app/tests/GlobProva.h"
#include "CapturaFinestres.h"
#include "M72.Defs.Configuracions.h"
#include "M72.Finestres.Main.h"
#include "M72.IDUSF.h"
#include "M72.Operacions.SeleccioEmpresa.h"
#include "MessageBox.h"
#include "PasswordHash.h"
#include "TypedEdit.h"
#include "UserLogin.h"
#include "UserPreferences.h"
#include "PassiveControls.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QTest>
#include <QTextEdit>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

// Company 1 in 2017, 2018 and 2019, company 2 in 2017 and 2018; the window shows 2018/1.
class MainWindowDb : public GlobComuTest {
protected:
    // Builds the starting state the tests share: user Ana on PC-ANA dated 14 March 2019, five
    // company years, and a shown main window with 2018/1 open. The global objects, language and
    // user are set before the window is constructed.
    void SetUp() override
    {
        // This flag is global and a closing window leaves it true, so it is cleared before each
        // test builds its window.
        TancantPrograma = false;
        ObraGlobAmbAna(QStringLiteral("2017"), QStringLiteral("PC-ANA"));
        // A skip or fatal failure inside a called helper returns from that helper alone, so SetUp
        // has to check for it before it touches glob.
        if (IsSkipped() || HasFatalFailure())
            return;
        glob->DataCompilacioPrograma = QStringLiteral("03/01/19");
        ASSERT_TRUE(glob->Idioma->ObraLlibreria(QStringLiteral("TX"), false, 1, QStringLiteral(TAXORA_TEXTS_DIR)));
        glob->PosaNomUsuari(QStringLiteral("Ana"));
        glob->PosaDataUsuari(QDateTime(QDate(2019, 3, 14), QTime(9, 0)));
        finestra = std::make_unique<TM72MainF>();
        // Modifier keys are fixed to none, so a key held on the machine running the tests cannot
        // change the result.
        finestra->Modificadors = [] { return Qt::KeyboardModifiers(); };
        // These commands are replaced by recorders that append their tag to executades. The tag is
        // captured by value because the loop variable is gone by the time a command runs.
        for (int tag : {1016, 1017, 1062})
            finestra->PosaAccioComanda(tag, [this, tag](QObject*) { executades << tag; });
        const QString grup = QString::fromUtf8("Sólo Lectura");
        // 2018/1 comes last on purpose: it is the company the tests expect to find open, with 2017
        // and 2019 on either side of it.
        for (const auto& [any, numero] : {std::pair{"2017", "1"}, {"2019", "1"}, {"2017", "2"}, {"2018", "2"},
                                          {"2018", "1"}})
            glob->CreaEmpresa(QString::fromLatin1(any), QString::fromLatin1(numero), grup);
        ASSERT_TRUE(glob->EmpresaOberta());
        finestra->resize(1280, 900);
        finestra->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(finestra.get()));
        QCoreApplication::processEvents();
        finestra->RefrescaCapcalera();
        // Whatever ran while the window was being shown is dropped, so the list holds just what a
        // test itself sets off.
        executades.clear();
    }

    void TearDown() override
    {
        // The window is destroyed before the base fixture tears down the state it was built on.
        finestra.reset();
        GlobComuTest::TearDown();
        TancantPrograma = false;
    }

    // The company number comes back padded to four digits, so company 1 of 2018 reads "2018/0001".
    QString Oberta() const { return context->Exercici() + u'/' + context->NumEmpresa(); }
    QString AnyCapcalera() const { return finestra->CampExercici()->Caption(); }

    // The main window with its open pop-up drawn where it shows.
    void CapturaAmbPopup(QMenu* parPopup, const QString& parNom)
    {
        const QString directori = DirectoriCaptures();
        if (directori.isEmpty())
            return;
        // Grabbing the window leaves out the pop-up, which is a separate top-level window, so it
        // is painted on afterwards. Its position is in screen coordinates: a pop-up at (400, 150)
        // over a window whose origin is (30, 20) is drawn at (370, 130).
        QPixmap imatge = finestra->grab();
        QPainter pintor(&imatge);
        pintor.drawPixmap(parPopup->pos() - finestra->mapToGlobal(QPoint(0, 0)), parPopup->grab());
        // The painter must let go of the pixmap before it is saved.
        pintor.end();
        imatge.save(QDir(directori).filePath(parNom + QStringLiteral(".png")));
    }

    std::unique_ptr<TM72MainF> finestra;
    QList<int> executades;
};

TEST_P(MainWindowDb, ClickingTheYearOpensTheNextThenThePrevious)
{
    ASSERT_EQ(AnyCapcalera(), QStringLiteral("2018"));
    // Company 1 has a 2019, so the first click goes forward from 2018. No year follows 2019, so
    // the second click goes back to 2018.
    QTest::mouseClick(finestra->CampExercici(), Qt::LeftButton);
    EXPECT_EQ(Oberta(), QStringLiteral("2019/0001"));
    EXPECT_EQ(AnyCapcalera(), QStringLiteral("2019"));
    QTest::mouseClick(finestra->CampExercici(), Qt::LeftButton);
    EXPECT_EQ(Oberta(), QStringLiteral("2018/0001"));

    // Company 2 has no 2019, so from 2018 the same click must fall back to 2017. This shows that
    // the years considered are those of the open company, not of the whole installation.
    glob->ObraEmpresa(QStringLiteral("2018"), QStringLiteral("2"), false, false);
    QTest::mouseClick(finestra->CampExercici(), Qt::LeftButton);
    EXPECT_EQ(Oberta(), QStringLiteral("2017/0002"));
    EXPECT_EQ(AnyCapcalera(), QStringLiteral("2017"));
}

TEST_P(MainWindowDb, TheYearPopUpListsAndOpensTheCompanysYears)
{
    const QPoint centre = finestra->CampExercici()->rect().center();
    // The event carries both the local and the screen position. It is sent directly, so its
    // handler has finished when sendEvent returns.
    QContextMenuEvent clic(QContextMenuEvent::Mouse, centre, finestra->CampExercici()->mapToGlobal(centre));
    QCoreApplication::sendEvent(finestra->CampExercici(), &clic);
    QMenu* popup = finestra->PopupMenuExercici;
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(popup));
    QStringList anys;
    for (QAction* item : popup->actions())
        anys << item->text();
    // The years must come in ascending order and once each, although 2017 and 2018 also exist for
    // company 2.
    EXPECT_EQ(anys, (QStringList{"2017", "2018", "2019"}));
    CapturaAmbPopup(popup, QStringLiteral("MainF_PopupExercici"));

    // Triggering the action from code does not close the menu as a real click would, hence the
    // explicit close. The first entry is 2017.
    popup->actions().first()->trigger();
    popup->close();
    EXPECT_EQ(Oberta(), QStringLiteral("2017/0001"));
    EXPECT_EQ(AnyCapcalera(), QStringLiteral("2017"));
}

TEST_P(MainWindowDb, TheLogoWithTheThreeModifiersOpensNothing)
{
    const QPoint centre = finestra->Logo()->rect().center();
    QTest::mouseClick(finestra->Logo(), Qt::LeftButton, Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier,
                      centre);
    // Lets queued work run first, so a command or dialog opened through a posted event would be
    // noticed too.
    QCoreApplication::processEvents();
    EXPECT_TRUE(executades.isEmpty());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    QTest::mouseClick(finestra->Logo(), Qt::LeftButton, Qt::NoModifier, centre);
    // Comparing the whole list proves that the plain click ran 1062 once and that the click with
    // modifiers added nothing.
    EXPECT_EQ(executades, QList<int>{1062});
}

TEST_P(MainWindowDb, ClosingStoresPlacementsDateAndActiveMark)
{
    // The help placement the log-in restored goes back as it came.
    tM72PosicioAjuda ajuda;
    ajuda.Acoblada = true;
    ajuda.X = 1100;
    ajuda.W = 420;
    // The handler must be installed before it is called; stopping here gives a clear failure
    // instead of a call on an empty function.
    ASSERT_TRUE(glob->OnPosaPosicioAjuda);
    glob->OnPosaPosicioAjuda(ajuda);
    finestra->move(30, 20);
    QCoreApplication::processEvents();
    // The close handling runs inside close(), which returns true if the window accepted it, so the
    // stored values can be read straight away.
    ASSERT_TRUE(finestra->close());

    EXPECT_TRUE(TancantPrograma);
    const QString posicio = Document(QStringLiteral("M72MAINFORM"));
    EXPECT_TRUE(posicio.contains(u"<cfg_m72mainform>")) << posicio.toStdString();
    // 1280 is the width SetUp gave the window; moving it must not alter the stored size.
    EXPECT_TRUE(posicio.contains(u"<W>1280</W>")) << posicio.toStdString();
    const QString help = Document(QStringLiteral("M72HELP"));
    EXPECT_TRUE(help.contains(u"<HelpT>D</HelpT>")) << help.toStdString();
    EXPECT_TRUE(help.contains(u"<HelpX>1100</HelpX>"));
    EXPECT_TRUE(help.contains(u"<HelpW>420</HelpW>"));
    EXPECT_EQ(ValorUsuari(QStringLiteral("U_U_FECHA")).toDate(), QDate(2019, 3, 14));
    // A normal close clears the active mark. The integrated start below leaves it at PC-ANA.
    EXPECT_TRUE(ValorUsuari(QStringLiteral("U_A_ACTIVO")).isNull());
}

TEST_P(MainWindowDb, TheIntegratedStartClosesWithoutStoring)
{
    glob->Opcions = ModeIntegratComptabilitat;
    // One document is reported in the print queue, and the window must still close without leaving
    // a modal window up.
    glob->OnDonaDocumentsCuaImpressio = [] { return 1; };
    ASSERT_TRUE(finestra->close());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(Document(QStringLiteral("M72MAINFORM")).isEmpty());
    EXPECT_EQ(ValorUsuari(QStringLiteral("U_A_ACTIVO")).toString().trimmed(), QStringLiteral("PC-ANA"));
}

// Five runs of the program's window: placed from the stored document, maximised, restored and
// closed. Each stores the rectangle it was given, and a maximised close keeps "maximised".
TEST_P(MainWindowDb, MaximiseRestoreAndCloseKeepTheStoredRectangle)
{
    // Each run below builds its own main window, so the fixture's is removed first.
    finestra.reset();
    const QRect guardat(100, 80, 1100, 800);
    GravaDocumentConfiguracio(tM72tc_Si_Comu_Usuari, cClauPosicioFinestra, QStringLiteral("ANA"), context,
                              DocumentPosicioFinestra(false, guardat));
    const auto valor = [](const QString& parDocument, const char* parEtiqueta) {
        return DonaValorEtiquetaXML(parDocument, QString::fromLatin1(parEtiqueta));
    };
    const auto rectangle = [&](const QString& parDocument) {
        // A missing tag converts to 0, so an incomplete document fails the comparison with the
        // stored rectangle.
        return QRect(valor(parDocument, "X").toInt(), valor(parDocument, "Y").toInt(), valor(parDocument, "W").toInt(),
                     valor(parDocument, "H").toInt());
    };
    // Each run starts from what the previous one stored, so even a small shift per run would show
    // up. Runs 0 to 4 restore the window before closing; run 5 closes it maximised.
    for (int execucio = 0; execucio < 6; ++execucio) {
        const bool tancaMaximitzada = execucio == 5;
        TancantPrograma = false;
        auto principal = std::make_unique<TM72MainF>();
        principal->PosaAccioComanda(1016, [](QObject*) {});
        // The placement is applied once the window exists and before it is shown.
        RecuperaPosicioFinestraPrincipal();
        principal->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(principal.get()));
        // normalGeometry is the rectangle of the unmaximised state, without the window frame, so
        // it can be compared with the stored one in either state.
        EXPECT_EQ(principal->normalGeometry(), guardat) << "run " << execucio;
        principal->showMaximized();
        QCoreApplication::processEvents();
        EXPECT_TRUE(principal->isMaximized());
        if (!tancaMaximitzada) {
            principal->showNormal();
            QCoreApplication::processEvents();
        }
        ASSERT_TRUE(principal->close());
        const QString document = Document(QStringLiteral("M72MAINFORM"));
        EXPECT_EQ(rectangle(document), guardat) << "run " << execucio << ": " << document.toStdString();
        // "M" is expected after run 5. In the other runs an empty value is, and Qt treats a null
        // and an empty string as equal here.
        EXPECT_EQ(valor(document, "WindowState"), tancaMaximitzada ? QStringLiteral("M") : QString());
    }
}

// The fixture's edition is 2017's: a company of 2016 belongs to the 2016 edition, which is not
// installed here. The user is told so, nothing is created and the open company stays open.
TEST_P(MainWindowDb, ACompanyOfAnotherEditionsYearIsRefusedWithTheOpenCompanyStillOpen)
{
    QStringList missatges;
    // Both answers are prepared before the selection window opens, because a modal window would
    // hold up the test's own code. The first fills in 2016 and company 7 and accepts; the second
    // notes the message text and dismisses it.
    ResponModal("TM72EMPLF", [&](QWidget* parModal) {
        auto* seleccio = qobject_cast<TM72EMPLF*>(parModal);
        seleccio->ComboBoxExercicis->setFocus();
        seleccio->ComboBoxExercicis->setEditText(QStringLiteral("2016"));
        seleccio->EditNumEmpresa->setFocus();
        seleccio->EditNumEmpresa->setText(QStringLiteral("7"));
        seleccio->BotoINT->click();
    });
    ResponModal("TM72DLGF", [&](QWidget* parCaixa) {
        auto* caixa = qobject_cast<TM72DLGF*>(parCaixa);
        missatges << caixa->Texto->toPlainText();
        CapturaFinestra(parCaixa, QStringLiteral("MainF_EdicioNoInstal_lada"));
        caixa->Aceptar->click();
    });
    ObreSeleccioEmpresa(context->IPServidor, true);
    // The window hands the year over to the main window by a posted message.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !missatges.isEmpty(); }));
    // Exactly one message is required, which also makes the at(0) calls below valid.
    ASSERT_EQ(missatges.size(), 1);
    EXPECT_TRUE(missatges.at(0).startsWith(QStringLiteral("Las empresas del ejercicio 2016 se llevan con la edición 2016")))
        << missatges.at(0).toStdString();
    EXPECT_TRUE(missatges.at(0).contains(QStringLiteral("TAXORA72016"))) << missatges.at(0).toStdString();
    EXPECT_EQ(Oberta(), QStringLiteral("2018/0001"));
    EXPECT_TRUE(glob->EmpresaOberta());
    // The number typed as 7 would be listed as 0007, so its absence shows that no such company was
    // created for 2016.
    EXPECT_FALSE(context->DonaLlistaEmpreses(QStringLiteral("TX"), QStringLiteral("2016")).join(u' ').contains(u"0007"));
    EXPECT_TRUE(finestra->isVisible());
}

// Each test above runs once per engine in the list, with a new fixture every time.
INSTANTIATE_TEST_SUITE_P(MainWindow, MainWindowDb, TAXORA_ENGINES);

}  // namespace
