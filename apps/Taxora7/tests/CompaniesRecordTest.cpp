// The companies window's record tab reached from the program's own start-up, run in this process
// as main() runs it (offscreen), on embedded Firebird or, with TAXORA7_PROVA_MOTOR=mysql, on the
// private MariaDB server: a company typed on screen is stored as it is shown.

#include "ProgramTestSupport.h"

#include "DBGrid.h"
#include "DbConnection.h"
#include "M72.BD.h"
#include "M72.Defs.FuncionsSistema.h"
#include "M72.Defs.Missatges.h"
#include "M72.GLOB.h"
#include "MaintenanceLogic.h"
#include "MessageBox.h"
#include "PassiveControls.h"
#include "TX.Finestres.Empreses.h"
#include "TaxMainWindow.h"
#include "TypedEdit.h"

#include <QApplication>
#include <QEventLoop>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabBar>
#include <QTimer>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

using namespace programtest;

namespace {

class CompaniesRecordTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(Programa(), nullptr) << "the start-up did not complete";
        principal = Principal();
        ASSERT_NE(principal, nullptr);
        ASSERT_NO_FATAL_FAILURE(ObreEmpresaIPrincipal(QStringLiteral("0003")));
        principal->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(principal));
        Connexio().ExecSQL(QStringLiteral("DELETE FROM TXEMP"));
    }
    void TearDown() override
    {
        Caixes tancament;
        if (finestra) {
            finestra->close();
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    DbConnection& Connexio() { return Glob().ThreadPrincipal->GetConnexioEmpresa(); }

    TTXEMPMF* Obre()
    {
        principal->AccioMenu(10102)->trigger();
        QCoreApplication::processEvents();
        finestra = TXEMPMF.data();
        return finestra;
    }

    // A message box closed: the platform gives the main window back its activation.
    void TornaActivacio()
    {
        if (QApplication::activeWindow())
            return;
        principal->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(principal));
    }
    // The key to the control that has the focus, as the user presses it.
    void Prem(int parTecla)
    {
        TornaActivacio();
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyClick(focus, Qt::Key(parTecla));
        QCoreApplication::processEvents();
    }
    // Typed key by key, letters outside ASCII (Ñ, Á) as the keyboard sends them.
    void Escriu(const QString& parText)
    {
        TornaActivacio();
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        for (const QChar c : parText) {
            if (c.unicode() < 128)
                QTest::keyClick(focus, char(c.unicode()));
            else
                QTest::sendKeyEvent(QTest::Click, focus, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
        QCoreApplication::processEvents();
    }
    // Focus on the field (a click), then its text typed.
    void EscriuA(tM72Edit* parEdit, const QString& parText)
    {
        TornaActivacio();
        parEdit->setFocus(Qt::MouseFocusReason);
        QCoreApplication::processEvents();
        Escriu(parText);
    }

    QVariantMap Fila(int parNumero)
    {
        QVariantMap fila;
        tM72Opcions params;
        params.fPosaValorOpcio(QStringLiteral("N"), parNumero);
        auto q = Connexio().Open(QStringLiteral("SELECT * FROM TXEMP WHERE E_NUMERO=:N"), params);
        if (q->Next())
            for (int i = 0; i < q->FieldCount(); ++i)
                fila.insert(q->FieldName(i).toUpper(), q->Value(i));
        return fila;
    }
    static QString Text(const QVariantMap& parFila, const char* parCamp)
    {
        return parFila.value(QLatin1String(parCamp)).toString().trimmed();
    }

    // Every field of the record tab shows what its row holds (a zero number shows blank).
    void ComparaPantallaAmbFila(int parNumero)
    {
        const QVariantMap fila = Fila(parNumero);
        ASSERT_FALSE(fila.isEmpty());
        for (tM72Edit* edit : finestra->Mant->findChildren<tM72Edit*>()) {
            if (edit->CampTaula.isEmpty())
                continue;
            const QVariant valor = fila.value(edit->CampTaula.toUpper());
            QString guardat = tM72MantMDI_B::TextDeValorCamp(valor).trimmed();
            if (valor.typeId() != QMetaType::QString && valor.typeId() != QMetaType::QDate && guardat == QLatin1String("0"))
                guardat.clear();
            EXPECT_EQ(edit->TextSenseFormat().trimmed(), guardat) << edit->CampTaula.toStdString();
        }
    }

    TTXMainF* principal = nullptr;
    QPointer<TTXEMPMF> finestra;
};

// A new company typed field by field, Enter after each, a wrong NIF mended with its button, a
// wrong IBAN that the user goes back to mend: once saved, every field the window shows is in
// TXEMP as shown.
TEST_F(CompaniesRecordTest, ANewCompanyTypedOnScreenIsStoredAsShown)
{
    ASSERT_NE(Obre(), nullptr);
    // The NIF button's correction, the wrong IBAN to mend, the representative's NIF corrected.
    Caixes caixes({mr::Yes, mr::Yes, mr::Yes});
    caixes.Captura = QStringLiteral("Taxora7_EmpresaNuevaPregunta");
    finestra->Codi->setFocus();
    QCoreApplication::processEvents();
    Prem(Qt::Key_Return);
    ASSERT_TRUE(caixes.Textos.isEmpty()) << caixes.Textos.join(u'|').toStdString();
    ASSERT_EQ(finestra->Estat(), etAlta);
    ASSERT_EQ(QApplication::focusWidget(), finestra->Descrip);
    const int numero = finestra->Codi->TextSenseFormat().trimmed().toInt();
    ASSERT_GT(numero, 0);
    const auto camp = [&](tM72Edit* parEdit, const QString& parText) {
        ASSERT_EQ(QApplication::focusWidget(), parEdit) << parEdit->objectName().toStdString();
        Escriu(parText);
        Prem(Qt::Key_Return);
    };
    camp(finestra->Descrip, QStringLiteral("Construcciones Peña Ávila"));
    camp(finestra->PERSONA, QStringLiteral("María Núñez"));
    camp(finestra->DOMICILIO, QStringLiteral("C/ Mayor, 1"));
    camp(finestra->LOCALIDAD, QString());
    camp(finestra->TELEFONO, QStringLiteral("976123456"));
    camp(finestra->TELEFAX, QString());
    camp(finestra->EMAIL, QString());
    ASSERT_EQ(QApplication::focusWidget(), finestra->NOMBREFISCAL) << "the hidden language is skipped";
    camp(finestra->NOMBREFISCAL, QStringLiteral("CONSTRUCCIONES PEÑA ÁVILA SL"));
    ASSERT_EQ(QApplication::focusWidget(), finestra->NIF);
    Escriu(QStringLiteral("B12345675"));
    ASSERT_NE(finestra->NIF->Boto(), nullptr);
    finestra->NIF->Boto()->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(finestra->NIF->TextSenseFormat(), QStringLiteral("B12345674"));
    EscriuA(finestra->IBAN_BCO, QStringLiteral("ES7921000813610123456788"));
    Prem(Qt::Key_Return);
    TornaActivacio();
    EXPECT_EQ(QApplication::focusWidget(), finestra->IBAN_BCO) << "the wrong account is there to mend";
    EXPECT_EQ(finestra->IBAN_BCO->TextSenseFormat(), QStringLiteral("ES7921000813610123456788"));
    finestra->IBAN_BCO->selectAll();
    Escriu(QStringLiteral("ES7921000813610123456789"));
    Prem(Qt::Key_Return);
    EXPECT_EQ(caixes.Textos.size(), 2) << caixes.Textos.join(u'|').toStdString();
    // The representative's wrong NIF is questioned on leaving it; Yes takes the right letter.
    for (int i = 0; i < 10 && QApplication::focusWidget() != finestra->NIFR; ++i)
        Prem(Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), finestra->NIFR);
    Escriu(QStringLiteral("12345678A"));
    Prem(Qt::Key_Return);
    ASSERT_EQ(caixes.Textos.size(), 3) << caixes.Textos.join(u'|').toStdString();
    EXPECT_TRUE(caixes.Textos.last().contains(QStringLiteral(" Z"))) << caixes.Textos.last().toStdString();
    EXPECT_EQ(finestra->NIFR->TextSenseFormat(), QStringLiteral("12345678Z"));
    // On through the fiscal fields to the end of the record, which saves it.
    for (int i = 0; i < 20 && finestra->Estat() != etMostra; ++i)
        Prem(Qt::Key_Return);
    ASSERT_EQ(finestra->Estat(), etMostra) << caixes.Textos.join(u'|').toStdString();
    CapturaFinestra(finestra, QStringLiteral("Taxora7_EmpresaNueva_1024x768"));

    const QVariantMap fila = Fila(numero);
    EXPECT_EQ(Text(fila, "E_NOMBRE"), QStringLiteral("Construcciones Peña Ávila"));
    EXPECT_EQ(Text(fila, "E_PERSONA"), QStringLiteral("María Núñez"));
    EXPECT_EQ(Text(fila, "E_DOMICIL"), QStringLiteral("C/ Mayor, 1"));
    EXPECT_EQ(Text(fila, "E_TELEFONO"), QStringLiteral("976123456"));
    EXPECT_EQ(Text(fila, "E_NOM_FIS"), QStringLiteral("CONSTRUCCIONES PEÑA ÁVILA SL"));
    EXPECT_EQ(Text(fila, "E_NIF"), QStringLiteral("B12345674"));
    EXPECT_EQ(Text(fila, "E_IBAN_BCO"), QStringLiteral("ES7921000813610123456789"));
    EXPECT_EQ(Text(fila, "E_NIF_REP"), QStringLiteral("12345678Z"));
    EXPECT_EQ(fila.value(QStringLiteral("E_IDIOMA")).toInt(), 0);
    ComparaPantallaAmbFila(numero);
}

// A NIF typed past its nine characters: the edit takes no more, and the company row holds the NIF
// that was shown.
TEST_F(CompaniesRecordTest, TheNifTakesNoMoreCharactersThanAnIdentifierHas)
{
    ASSERT_NE(Obre(), nullptr);
    Caixes caixes({mr::No, mr::No});
    finestra->Codi->setFocus();
    QCoreApplication::processEvents();
    Prem(Qt::Key_Return);
    ASSERT_EQ(finestra->Estat(), etAlta);
    const int numero = finestra->Codi->TextSenseFormat().trimmed().toInt();
    Escriu(QStringLiteral("Nif Largo SL"));
    EscriuA(finestra->NIF, QStringLiteral("B12345674ABCDE"));
    EXPECT_EQ(finestra->NIF->text(), QStringLiteral("B12345674"));
    Prem(Qt::Key_End);
    for (int i = 0; i < 3 && finestra->Estat() != etMostra; ++i)
        Prem(Qt::Key_Return);
    ASSERT_EQ(finestra->Estat(), etMostra) << caixes.Textos.join(u'|').toStdString();
    EXPECT_EQ(Text(Fila(numero), "E_NIF"), QStringLiteral("B12345674"));
}

// A shown company's field changed, then the record left one way or another: it is stored, or
// asked for and stored on Yes; a window still open afterwards is closed answering Yes too.
TEST_F(CompaniesRecordTest, EveryWayOfLeavingAChangedCompanyStoresItOrAsks)
{
    struct tSortida {
        const char* Nom;
        QList<int> Tecles;  // 0: the window closed
    };
    const tSortida sortides[] = {
        {"Intro Intro", {Qt::Key_Return, Qt::Key_Return}},
        {"Intro End Return", {Qt::Key_Return, Qt::Key_End, Qt::Key_Return}},
        {"End Return", {Qt::Key_End, Qt::Key_Return}},
        {"Escape", {Qt::Key_Escape}},
        {"closing", {0}},
    };
    constexpr int cNumero = 7301;
    int n = 0;
    for (const tSortida& sortida : sortides) {
        SCOPED_TRACE(sortida.Nom);
        Connexio().ExecSQL(QStringLiteral("DELETE FROM TXEMP WHERE E_NUMERO=%1").arg(cNumero));
        Connexio().ExecSQL(QStringLiteral("INSERT INTO TXEMP (E_NUMERO, E_NOMBRE, E_PERSONA) VALUES (%1, 'Salida SL', 'Ana')")
                               .arg(cNumero));
        ASSERT_NE(Obre(), nullptr);
        EscriuA(finestra->Codi, QString::number(cNumero));
        Prem(Qt::Key_Return);
        ASSERT_EQ(finestra->Estat(), etMostra);
        const QString nou = QStringLiteral("Persona %1").arg(++n);
        finestra->PERSONA->setFocus(Qt::MouseFocusReason);
        QCoreApplication::processEvents();
        finestra->PERSONA->selectAll();
        Escriu(nou);
        Caixes caixes({mr::Yes, mr::Yes, mr::Yes});
        for (int tecla : sortida.Tecles) {
            if (tecla == 0) {
                finestra->close();
                QCoreApplication::processEvents();
            } else {
                Prem(tecla);
            }
        }
        if (finestra && finestra->isVisible()) {
            finestra->close();
            QCoreApplication::processEvents();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(Text(Fila(cNumero), "E_PERSONA"), nou) << caixes.Textos.join(u'|').toStdString();
        TornaActivacio();
    }
}

// The name and the address typed, Enter twice, Escape: the company being added stays on screen
// as typed (Escape leaves only a window that has nothing to add); closing the window asks
// whether to save, and Yes keeps both as the window showed them for the next time it opens.
TEST_F(CompaniesRecordTest, EscapeWhileAddingLosesNothingAndClosingAsksToSave)
{
    ASSERT_NE(Obre(), nullptr);
    Caixes caixes({mr::Yes});
    finestra->Codi->setFocus();
    QCoreApplication::processEvents();
    Prem(Qt::Key_Return);
    ASSERT_EQ(finestra->Estat(), etAlta);
    const int numero = finestra->Codi->TextSenseFormat().trimmed().toInt();
    Escriu(QStringLiteral("Talleres Ibáñez"));
    EscriuA(finestra->DOMICILIO, QStringLiteral("Avda. de Aragón, 5"));
    Prem(Qt::Key_Return);
    Prem(Qt::Key_Return);
    Prem(Qt::Key_Escape);
    ASSERT_FALSE(finestra.isNull());
    EXPECT_EQ(finestra->Estat(), etAlta);
    EXPECT_EQ(finestra->Descrip->TextSenseFormat(), QStringLiteral("Talleres Ibáñez"));
    EXPECT_EQ(finestra->DOMICILIO->TextSenseFormat(), QStringLiteral("Avda. de Aragón, 5"));
    finestra->close();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(finestra.isNull() || !finestra->isVisible());
    EXPECT_EQ(caixes.Textos.size(), 1) << caixes.Textos.join(u'|').toStdString();
    const QVariantMap fila = Fila(numero);
    EXPECT_EQ(Text(fila, "E_NOMBRE"), QStringLiteral("Talleres Ibáñez"));
    EXPECT_EQ(Text(fila, "E_DOMICIL"), QStringLiteral("Avda. de Aragón, 5"));
    TornaActivacio();
    ASSERT_NE(Obre(), nullptr);
    finestra->Codi->setFocus();
    finestra->Codi->setText(QString::number(numero));
    Prem(Qt::Key_Return);
    EXPECT_EQ(finestra->Descrip->TextSenseFormat(), QStringLiteral("Talleres Ibáñez"));
    EXPECT_EQ(finestra->DOMICILIO->TextSenseFormat(), QStringLiteral("Avda. de Aragón, 5"));
}

// The open company's own row (its number is the open company's) typed and saved: the main
// window's header, empty while the company's initial data names none, shows its name.
TEST_F(CompaniesRecordTest, SavingTheOpenCompanysRowNamesItInTheHeader)
{
    const int oberta = Glob().ThreadPrincipal->NumEmpresa().toInt();
    ASSERT_GT(oberta, 0);
    ASSERT_TRUE(Glob().ThreadPrincipal->ValorINI(QStringLiteral("I_EMPRESA")).toString().trimmed().isEmpty());
    Glob().ThreadPrincipal->PosaNomEmpresa(QString());
    principal->RefrescaCapcalera();
    ASSERT_NE(Obre(), nullptr);
    Caixes caixes;
    finestra->Codi->setFocus();
    finestra->Codi->setText(QString::number(oberta));
    Prem(Qt::Key_Return);
    ASSERT_EQ(finestra->Estat(), etAlta) << caixes.Textos.join(u'|').toStdString();
    Escriu(QStringLiteral("Gestoría Muñoz"));
    finestra->BotoFIN->click();
    QCoreApplication::processEvents();
    ASSERT_EQ(finestra->Estat(), etMostra) << caixes.Textos.join(u'|').toStdString();
    EXPECT_EQ(Text(Fila(oberta), "E_NOMBRE"), QStringLiteral("Gestoría Muñoz"));
    EXPECT_EQ(principal->CampEmpresa()->Caption().trimmed(), QStringLiteral("Gestoría Muñoz"));

    // Opened again, as the next start opens it: the initial data still names none, the row does.
    tM72DadesDeThread& context = *Glob().ThreadPrincipal;
    context.ActualitzaEmpresaActual(context.Exercici(), context.NumEmpresa());
    ASSERT_TRUE(context.NomEmpresa().trimmed().isEmpty());
    tM72Missatge refresca(M72MSG_RefrescaCapcalera);
    QCoreApplication::sendEvent(principal, &refresca);
    EXPECT_EQ(principal->CampEmpresa()->Caption().trimmed(), QStringLiteral("Gestoría Muñoz"));
    Glob().ThreadPrincipal->PosaNomEmpresa(QString());
    principal->RefrescaCapcalera();
}

// With the highest number (9999) taken, a new company with a blank number is refused with a
// message; the name typed beforehand stays on screen, and a number typed then inserts the
// company with that name.
TEST_F(CompaniesRecordTest, ARefusedNewNumberSaysSoAndKeepsWhatWasTypedForTheRetry)
{
    Connexio().ExecSQL(QStringLiteral("INSERT INTO TXEMP (E_NUMERO, E_NOMBRE) VALUES (9999, 'ULTIMA SL')"));
    ASSERT_NE(Obre(), nullptr);
    Caixes caixes;
    EscriuA(finestra->Descrip, QStringLiteral("Hermanos Gil"));
    finestra->Codi->setFocus();
    QCoreApplication::processEvents();
    Prem(Qt::Key_Return);
    TornaActivacio();
    ASSERT_EQ(caixes.Textos.size(), 1) << "the refusal is said";
    EXPECT_EQ(caixes.Textos.first(), QStringLiteral("El código supera el máximo que admite el fichero."));
    EXPECT_EQ(finestra->Estat(), etBuit);
    EXPECT_EQ(QApplication::focusWidget(), finestra->Codi);
    EXPECT_EQ(finestra->Codi->TextSenseFormat().trimmed(), QString());
    EXPECT_EQ(finestra->Descrip->TextSenseFormat(), QStringLiteral("Hermanos Gil"));
    Escriu(QStringLiteral("12"));
    Prem(Qt::Key_Return);
    ASSERT_EQ(finestra->Estat(), etAlta) << caixes.Textos.join(u'|').toStdString();
    EXPECT_EQ(Text(Fila(12), "E_NOMBRE"), QStringLiteral("Hermanos Gil"));
}

// A save the database cannot take (a subaccount that is no number) says so and keeps every
// value typed; mended, the next save stores them all.
TEST_F(CompaniesRecordTest, ARefusedSaveSaysSoAndKeepsTheTypedValues)
{
    Connexio().ExecSQL(QStringLiteral("INSERT INTO TXEMP (E_NUMERO, E_NOMBRE, E_SUBCTA) VALUES (40, 'ANTIGUA SL', 43000040)"));
    ASSERT_NE(Obre(), nullptr);
    Caixes caixes;
    finestra->Codi->setFocus();
    finestra->Codi->setText(QStringLiteral("40"));
    Prem(Qt::Key_Return);
    ASSERT_EQ(finestra->EmpresaActual(), 40);
    EscriuA(finestra->PERSONA, QStringLiteral("Íñigo Sáez"));
    EscriuA(finestra->SUBCUENTA, QStringLiteral("4300X"));
    EscriuA(finestra->TELEFONO, QStringLiteral("948000000"));
    finestra->BotoFIN->click();
    QCoreApplication::processEvents();
    TornaActivacio();
    ASSERT_EQ(caixes.Textos.size(), 1);
    EXPECT_TRUE(caixes.Textos.first().contains(QStringLiteral("4300X"))) << caixes.Textos.first().toStdString();
    EXPECT_NE(finestra->Estat(), etMostra);
    EXPECT_EQ(finestra->PERSONA->TextSenseFormat(), QStringLiteral("Íñigo Sáez"));
    EXPECT_EQ(finestra->SUBCUENTA->TextSenseFormat(), QStringLiteral("4300X"));
    EXPECT_EQ(Text(Fila(40), "E_PERSONA"), QString());
    finestra->SUBCUENTA->setFocus();
    finestra->SUBCUENTA->selectAll();
    Escriu(QStringLiteral("43000041"));
    finestra->BotoFIN->click();
    QCoreApplication::processEvents();
    TornaActivacio();
    ASSERT_EQ(finestra->Estat(), etMostra) << caixes.Textos.join(u'|').toStdString();
    const QVariantMap fila = Fila(40);
    EXPECT_EQ(Text(fila, "E_PERSONA"), QStringLiteral("Íñigo Sáez"));
    EXPECT_EQ(fila.value(QStringLiteral("E_SUBCTA")).toLongLong(), 43000041);
    EXPECT_EQ(Text(fila, "E_TELEFONO"), QStringLiteral("948000000"));
    ComparaPantallaAmbFila(40);
}

// The global-edit tab visited, the record tab taken again or not, then the window closed by the
// user (its frame, Escape, its exit button) from the program's own loop: it closes with no
// message, no company is added and the shown one's row is as it was.
TEST_F(CompaniesRecordTest, ClosingAfterVisitingTheGlobalEditSaysNothingAndKeepsTheRow)
{
    Connexio().ExecSQL(QStringLiteral("INSERT INTO TXEMP (E_NUMERO, E_NOMBRE) VALUES (41, 'GLOBAL UNO SL')"));
    Connexio().ExecSQL(QStringLiteral("INSERT INTO TXEMP (E_NUMERO, E_NOMBRE) VALUES (42, 'GLOBAL DOS SL')"));
    enum tTancament { tMarc, tEscape, tBotoEsc };
    const struct {
        const char* Cas;
        bool TornaAFitxa;
        tTancament Tancament;
    } casos[] = {
        {"closed from the frame on the global edit", false, tMarc},
        {"Escape on the global edit", false, tEscape},
        {"its exit button on the global edit", false, tBotoEsc},
        {"back on the record tab, closed from the frame", true, tMarc},
        {"back on the record tab, Escape", true, tEscape},
        {"back on the record tab, its exit button", true, tBotoEsc},
    };
    for (const auto& cas : casos) {
        SCOPED_TRACE(cas.Cas);
        TornaActivacio();
        ASSERT_NE(Obre(), nullptr);
        Caixes caixes;
        QTabBar* barra = finestra->PageControl->tabBar();
        QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(finestra->PageControl->indexOf(finestra->EdGlo)).center());
        QCoreApplication::processEvents();
        ASSERT_EQ(finestra->PageControl->currentWidget(), finestra->EdGlo);
        if (cas.TornaAFitxa) {
            QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(finestra->PageControl->indexOf(finestra->Mant)).center());
            QCoreApplication::processEvents();
            ASSERT_EQ(finestra->PageControl->currentWidget(), finestra->Mant);
        }
        QMdiSubWindow* marc = nullptr;
        for (QMdiSubWindow* sub : principal->AreaMDI()->subWindowList())
            if (sub->isAncestorOf(finestra))
                marc = sub;
        ASSERT_NE(marc, nullptr);
        // The close runs from the program's own loop, and what it posts runs there before the
        // window is deleted.
        QEventLoop bucle;
        QTimer::singleShot(0, marc, [&bucle, marc, cas, this] {
            if (cas.Tancament == tMarc)
                marc->close();
            else if (QWidget* focus = cas.Tancament == tEscape ? QApplication::focusWidget() : nullptr)
                QTest::keyClick(focus, Qt::Key_Escape);
            else if (cas.Tancament == tBotoEsc && finestra)
                finestra->BotoESC->click();
            QTimer::singleShot(0, &bucle, &QEventLoop::quit);
        });
        bucle.exec();
        const bool tancada = QTest::qWaitFor([this] { return finestra.isNull() || !finestra->isVisible(); });
        EXPECT_TRUE(caixes.Textos.isEmpty()) << caixes.Textos.join(u'|').toStdString();
        EXPECT_EQ(Text(Fila(41), "E_NOMBRE"), QStringLiteral("GLOBAL UNO SL"));
        auto empreses = Connexio().Open(QStringLiteral("SELECT COUNT(*) FROM TXEMP"));
        ASSERT_TRUE(empreses->Next());
        EXPECT_EQ(empreses->Value(0).toInt(), 2);
        if (!tancada) {
            ADD_FAILURE() << "still open";
            finestra->close();
        }
    }
}

}  // namespace

int main(int argc, char** argv)
{
    return ExecutaProves(argc, argv);
}
