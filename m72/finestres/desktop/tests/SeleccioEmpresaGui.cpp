/*
 * Runs the company selection window against real Firebird databases, both as a window of its own
 * and through the modal search function. The fixture creates a user and companies for 2018, closes
 * them and overwrites the second one's database so that it cannot be opened. Command number 1016
 * shows the window for opening a company and 1017 for creating or deleting one. The list fills in
 * idle time, so tests wait for PleVellOnIdle to turn false before relying on its rows. Message
 * boxes are modal, and so each answer is registered before the click that raises the box.
 */
#include "../../../app/tests/GlobProva.h"
#include "CapturaFinestres.h"
#include "M72.GLOB.h"
#include "M72.Operacions.SeleccioEmpresa.h"
#include "MessageBox.h"

#include <QApplication>
#include <QDirIterator>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace {

// The window over three companies of 2018, the second one broken.
class SeleccioEmpresaGui : public FirebirdTest {
protected:
    void SetUp() override
    {
        glob = CreaGlobProva();
        ASSERT_TRUE(glob->Idioma->ObraLlibreria(QStringLiteral("TX"), false, 1, QStringLiteral(TAXORA_TEXTS_DIR)));
        auto* context = glob->ThreadPrincipal.get();
        context->Engine = te_FireBird;
        // Engine and server are set before the common database is opened, because opening it
        // depends on both.
        context->IPServidor = EmbeddedServer();
        ASSERT_TRUE(context->ObraBDComu());
        // The user must exist in the common database before being set as the current one. U_SUPER
        // is N, so the window is seen through an ordinary user.
        context->ConnexioComu().ExecSQL(
            QStringLiteral("INSERT INTO USUARIOS (U_CODIGO,U_NOMBRE,U_SUPER) VALUES ('ANA','Ana','N')"));
        glob->PosaLUsuari(QStringLiteral("ANA"));
        // The working date supplies the year 2018 that the windows are expected to propose.
        glob->PosaDataUsuari(QDateTime(QDate(2018, 6, 15), QTime(0, 0)));
        for (const char* numero : {"1", "2", "3"})
            glob->CreaEmpresa(QStringLiteral("2018"), QString::fromLatin1(numero), QString::fromUtf8("Sólo Lectura"));
        // The companies are closed before their files are touched, so the damage below is not done
        // under an open connection.
        glob->TancaEmpresa(false);
        QDirIterator fitxers(root.path(), QDir::Files, QDirIterator::Subdirectories);
        while (fitxers.hasNext()) {
            const QString ruta = fitxers.next();
            const QString nom = QFileInfo(ruta).fileName().toUpper();
            // Company 2 is stored under its four-digit number, 0002, so year and number together
            // single out its files. The name is put in capitals first, which makes the .TXT
            // exclusion work for either case.
            if (nom.contains(u"2018") && nom.contains(u"0002") && !nom.endsWith(u".TXT")) {
                QFile fitxer(ruta);
                // The file is kept but its contents become 8192 bytes of x, so the company is
                // still found on disk and fails just when something reads it as a database.
                ASSERT_TRUE(fitxer.open(QIODevice::WriteOnly | QIODevice::Truncate));
                fitxer.write(QByteArray(8192, 'x'));
            }
        }
    }
    // The glob is released before the base class's members, while the folder holding its databases
    // still exists.
    void TearDown() override { glob.reset(); }

    std::unique_ptr<tM72GLOB> glob;
};

TEST_F(SeleccioEmpresaGui, FillsItselfInAndOpensTheTypedCompany)
{
    tM72Opcions opcions;
    TM72EMPLF finestra(nullptr, 1016, opcions);
    finestra.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&finestra));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !finestra.PleVellOnIdle(); }));
    EXPECT_EQ(finestra.ComboBoxExercicis->currentText(), "2018");
    EXPECT_EQ(finestra.ReixaEmpreses->RowCount(), 3);
    // Cells takes the column first and then the row, both from 0. Column 2 is the state, so (2, 1)
    // is the second company, marked ER, and (2, 2) the third, marked OK.
    EXPECT_EQ(finestra.ReixaEmpreses->Cells(2, 1), "ER");
    EXPECT_EQ(finestra.ReixaEmpreses->Cells(2, 2), "OK");
    // Deleting belongs to the create mode, so the button is hidden under 1016.
    EXPECT_FALSE(finestra.BotoSUP->isVisible());
    // The program's own companies on Firebird: the drive choice and the printed list are offered.
    EXPECT_TRUE(finestra.BotoF3->isEnabled());
    EXPECT_TRUE(finestra.BotoF4->isEnabled());
    CapturaFinestra(&finestra, QStringLiteral("SeleccioEmpresa"));

    // The broken one is refused with a message; the good one is opened.
    QString avis;
    ResponModal([&](QWidget* parModal) {
        auto* caixa = qobject_cast<TM72DLGF*>(parModal);
        ASSERT_NE(caixa, nullptr);
        avis = caixa->Texto->toPlainText();
        CapturaFinestra(parModal, QStringLiteral("SeleccioEmpresaAvisER"));
        // Return goes to whichever widget has the focus, as a real key press would, or to the box
        // itself when nothing has it.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : parModal, Qt::Key_Return);
    });
    finestra.EditNumEmpresa->setFocus();
    // The number is typed short and completed by the window: the message speaks of 0002.
    finestra.EditNumEmpresa->setText(QStringLiteral("2"));
    finestra.BotoINT->click();
    EXPECT_TRUE(finestra.isVisible());
    EXPECT_TRUE(avis.startsWith(u"No se puede abrir la empresa 0002")) << avis.toStdString();
    EXPECT_FALSE(glob->EmpresaOberta());
    finestra.EditNumEmpresa->setText(QStringLiteral("3"));
    finestra.BotoINT->click();
    // After the refusal the same window is used again. A good number closes it with Ok and leaves
    // the company open in the glob, which the broken one did not.
    EXPECT_EQ(finestra.result(), mr::Ok);
    EXPECT_TRUE(glob->EmpresaOberta());
}

TEST_F(SeleccioEmpresaGui, CreateModeOffersTheWorkingYearAndDeletes)
{
    tM72Opcions opcions;
    TM72EMPLF finestra(nullptr, 1017, opcions);
    finestra.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&finestra));
    EXPECT_EQ(finestra.ComboBoxExercicis->currentText(), "2018");
    EXPECT_TRUE(QTest::qWaitFor([&] { return !finestra.PleVellOnIdle(); }));
    EXPECT_TRUE(finestra.BotoSUP->isVisible());
    EXPECT_TRUE(finestra.BotoSUP->isEnabled());
    CapturaFinestra(&finestra, QStringLiteral("SeleccioEmpresaCrear"));
    ResponModal([](QWidget* parModal) {
        CapturaFinestra(parModal, QStringLiteral("SeleccioEmpresaPreguntaBorrar"));
        // The deletion waits for a confirmation, answered here with yes.
        qobject_cast<TM72DLGF*>(parModal)->Si->click();
    });
    finestra.EditNumEmpresa->setText(QStringLiteral("1"));
    finestra.BotoSUP->click();
    QApplication::processEvents();
    // With company 1 gone the list is rebuilt and 0002 moves up to the first row; the broken
    // company still counts as one of the two.
    EXPECT_EQ(finestra.ReixaEmpreses->RowCount(), 2);
    EXPECT_EQ(finestra.ReixaEmpreses->Cells(0, 0), "0002");
}

TEST_F(SeleccioEmpresaGui, SearchAnswersTheChoiceOrNothing)
{
    // Both variables start with values that must not survive: cancelling has to reset them to 0
    // and to an empty text, and leftovers would show up.
    int exercici = 2018;
    QString numero = QStringLiteral("x");
    ResponModal([](QWidget* parModal) { qobject_cast<TM72EMPLF*>(parModal)->BotoESC->click(); });
    EXPECT_EQ(SeleccionaEmpresaExercici(QString(), false, true, false, QStringLiteral("TX"), false, exercici, numero),
              mr::Cancel);
    EXPECT_EQ(exercici, 0);
    EXPECT_EQ(numero, QString());

    exercici = 2018;
    ResponModal([](QWidget* parModal) {
        auto* finestra = qobject_cast<TM72EMPLF*>(parModal);
        // In this call the year is fixed by the caller, so the box is disabled and the 2018 passed
        // in comes back unchanged.
        EXPECT_FALSE(finestra->ComboBoxExercicis->isEnabled());
        finestra->EditNumEmpresa->setText(QStringLiteral("3"));
        finestra->BotoINT->click();
    });
    EXPECT_EQ(SeleccionaEmpresaExercici(QString(), true, false, false, QStringLiteral("TX"), false, exercici, numero),
              mr::Ok);
    EXPECT_EQ(exercici, 2018);
    // The typed 3 is returned in its four-digit form. The search merely reports the choice: no
    // company is open afterwards.
    EXPECT_EQ(numero, "0003");
    EXPECT_FALSE(glob->EmpresaOberta());
}

// Company 3 left as a creation killed before its last step leaves it (no INI row): the list
// names it, choosing it says why it cannot be opened, and the create window offers to make it
// again.
TEST_F(SeleccioEmpresaGui, AnUnfinishedCompanyIsNamedAndOfferedToBeCreatedAgain)
{
    {
        // The connection lives in its own block and is gone before the window looks at the
        // company.
        DbConnection connexio;
        glob->ThreadPrincipal->ObraBDEmpresaDeterminada(QStringLiteral("TX"), QStringLiteral("2018"),
                                                        QStringLiteral("3"), connexio);
        ASSERT_TRUE(connexio.Connected());
        connexio.ExecSQL(QStringLiteral("DELETE FROM TXINI"));
    }
    {
        tM72Opcions opcions;
        TM72EMPLF finestra(nullptr, 1016, opcions);
        finestra.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&finestra));
        EXPECT_TRUE(QTest::qWaitFor([&] { return !finestra.PleVellOnIdle(); }));
        // An unfinished company gets the state IN, distinct from the ER of an unreadable one, and
        // a notice in the name column.
        EXPECT_EQ(finestra.ReixaEmpreses->Cells(2, 2), "IN");
        EXPECT_EQ(finestra.ReixaEmpreses->Cells(1, 2), QString::fromUtf8("(creación no terminada)"));
        CapturaFinestra(&finestra, QStringLiteral("SeleccioEmpresaNoAcabada"));
        QString avis;
        ResponModal([&](QWidget* parModal) {
            auto* caixa = qobject_cast<TM72DLGF*>(parModal);
            ASSERT_NE(caixa, nullptr);
            avis = caixa->Texto->toPlainText();
            CapturaFinestra(parModal, QStringLiteral("SeleccioEmpresaAvisNoAcabada"));
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : parModal, Qt::Key_Return);
        });
        finestra.EditNumEmpresa->setText(QStringLiteral("3"));
        finestra.BotoINT->click();
        EXPECT_TRUE(finestra.isVisible());
        EXPECT_TRUE(avis.startsWith(QString::fromUtf8("La creación de la empresa 0003 del ejercicio 2018 no terminó")))
            << avis.toStdString();
        EXPECT_FALSE(glob->EmpresaOberta());
    }

    // The first window has been destroyed with its block, so the create window reads the list
    // afresh.
    tM72Opcions opcions;
    TM72EMPLF finestra(nullptr, 1017, opcions);
    finestra.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&finestra));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !finestra.PleVellOnIdle(); }));
    QString pregunta;
    ResponModal([&](QWidget* parModal) {
        auto* caixa = qobject_cast<TM72DLGF*>(parModal);
        ASSERT_NE(caixa, nullptr);
        pregunta = caixa->Texto->toPlainText();
        CapturaFinestra(parModal, QStringLiteral("SeleccioEmpresaTornaACrear"));
        // Answering no must leave everything as it was: the window stays up, the three rows remain
        // and no company is opened.
        caixa->No->click();
    });
    finestra.EditNumEmpresa->setText(QStringLiteral("3"));
    finestra.BotoINT->click();
    EXPECT_TRUE(finestra.isVisible());
    EXPECT_EQ(pregunta, QString::fromUtf8("La creación de la empresa 0003 del ejercicio 2018 no terminó. ¿Desea borrar "
                                          "lo que quedó de ella y crearla de nuevo?"));
    EXPECT_EQ(finestra.ReixaEmpreses->RowCount(), 3);
    EXPECT_FALSE(glob->EmpresaOberta());
}


// A caller that keeps the drive ("bloquejarunitat") leaves F3 off; another program's companies
// offer neither the drive nor the list.
TEST_F(SeleccioEmpresaGui, TheDriveAndListButtonsFollowTheCallersOptions)
{
    // Each case pairs the caller's options with the expected state of the two buttons, F3 for the
    // drive and F4 for the list.
    struct Cas {
        const char* Programa2;
        bool BloquejaUnitat;
        bool F3, F4;
    };
    // TX with the drive locked loses F3 and keeps F4; PY loses both even though its drive is not
    // locked. The unlocked TX case, with both enabled, is covered by the first test.
    for (const Cas& c : {Cas{"TX", true, false, true}, Cas{"PY", false, false, false}}) {
        tM72Opcions opcions;
        opcions.fPosaValorOpcio(QStringLiteral("programa2"), QString::fromLatin1(c.Programa2));
        // The option is left out altogether when the drive is not locked, so the second case also
        // covers its absence.
        if (c.BloquejaUnitat)
            opcions.fPosaValorOpcio(QStringLiteral("bloquejarunitat"), QStringLiteral("S"));
        TM72EMPLF finestra(nullptr, 1016, opcions);
        finestra.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&finestra));
        EXPECT_EQ(finestra.BotoF3->isEnabled(), c.F3) << c.Programa2;
        EXPECT_EQ(finestra.BotoF4->isEnabled(), c.F4) << c.Programa2;
        // The filling is allowed to finish before the window goes out of scope at the end of the
        // round.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !finestra.PleVellOnIdle(); }));
    }
}

}  // namespace
