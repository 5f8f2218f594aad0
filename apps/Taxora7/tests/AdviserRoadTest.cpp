// The adviser's road from a new company to its returns, through the screen only: the program's own
// start-up, then menus, keys and clicks. Each step's test walks the steps before it itself, on a
// company of its own, so that it passes alone.

#include "ProgramTestSupport.h"
#include "PreviewExportSupport.h"

#include "DbConnection.h"
#include "M72.Defs.Funcions.h"
#include "M72.Defs.FuncionsSistema.h"
#include "M72.Finestres.Llista.h"
#include "M72.GLOB.h"
#include "M72.Operacions.SeleccioEmpresa.h"
#include "MaintenanceLogic.h"
#include "PassiveControls.h"
#include "StringGrid.h"
#include "TX.Finestres.Empreses.h"
#include "TX.Processos.Declaracio303.h"
#include "TaxMainWindow.h"
#include "TypedEdit.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTextEdit>
#include "MessageBox.h"

#include <gtest/gtest.h>

using namespace programtest;

namespace {

// The company the road begins with, typed as an adviser types it.
struct tEmpresaTeclejada {
    QString Nom;
    QString Persona;
    QString Domicili;
    QString Telefon;
    QString NomFiscal;
    QString Nif;
    QString Iban;
};

const tEmpresaTeclejada cTallers{QStringLiteral("Talleres Muñoz y Peña"), QStringLiteral("Ángel Ibáñez"),
                                 QStringLiteral("Avda. de Aragón, 12"), QStringLiteral("976123456"),
                                 QStringLiteral("TALLERES MUÑOZ Y PEÑA SL"), QStringLiteral("B12345674"),
                                 QStringLiteral("ES7921000813610123456789")};

class AdviserRoadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(Programa(), nullptr) << "the start-up did not complete";
        principal = Principal();
        ASSERT_NE(principal, nullptr);
        if (!principal->isVisible()) {
            principal->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(principal));
        }
        DeixaAcabarArrencada();
        TornaActivacio();
    }
    // The start-up's last step, posted to the main window, offers the company selection: there
    // the adviser creates the road's company of 2018.
    void DeixaAcabarArrencada()
    {
        static bool acabada = false;
        if (acabada)
            return;
        acabada = true;
        RespostaModal<TM72EMPLF> seleccio([this](TM72EMPLF* parFinestra) { CreaAFinestra(parFinestra, QStringLiteral("2018"), 1); });
        QCoreApplication::sendPostedEvents(principal);
        QCoreApplication::processEvents();
        arrencadaOferiaEmpresa = seleccio.Respost();
        if (!seleccio.Respost())
            ResponModal("TM72EMPLF", [](QWidget* parModal) { parModal->close(); });  // not left for later tests
    }
    // In the company selection or creation window: the year typed, Intro, the number typed, Intro
    // on it and on the accept button it goes to.
    void CreaAFinestra(TM72EMPLF* parFinestra, const QString& parExercici, int parNumero)
    {
        parFinestra->ComboBoxExercicis->setFocus(Qt::MouseFocusReason);
        QCoreApplication::processEvents();
        parFinestra->ComboBoxExercicis->lineEdit()->selectAll();
        QTest::keyClicks(parFinestra->ComboBoxExercicis->lineEdit(), parExercici);
        QTest::keyClick(parFinestra->ComboBoxExercicis->lineEdit(), Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), parFinestra->EditNumEmpresa);
        QTest::keyClicks(parFinestra->EditNumEmpresa, QString::number(parNumero));
        // The year's companies are listed before the accept button is there.
        EXPECT_TRUE(QTest::qWaitFor([&] { return parFinestra->BotoINT->isEnabled(); }, 10000));
        QTest::keyClick(parFinestra->EditNumEmpresa, Qt::Key_Return);
        QCoreApplication::processEvents();
        if (parFinestra->isVisible() && QApplication::focusWidget())
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    void TearDown() override
    {
        Caixes tancament;
        for (QWidget* finestra : QApplication::topLevelWidgets())
            if (finestra != principal && finestra->isVisible() && finestra->isModal())
                finestra->close();
        if (TXEMPMF)
            TXEMPMF->close();
        if (TXMantenimentDeclaracio303MF)
            TXMantenimentDeclaracio303MF->close();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    DbConnection& Connexio() { return Glob().ThreadPrincipal->GetConnexioEmpresa(); }

    void TornaActivacio()
    {
        if (QApplication::activeWindow())
            return;
        principal->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(principal));
    }
    // The key to whatever has the focus, as the user presses it.
    void Prem(Qt::Key parTecla)
    {
        TornaActivacio();
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyClick(focus, parTecla);
        QCoreApplication::processEvents();
    }
    // A click on the field, then its text typed key by key (Ñ, Á as the keyboard sends them).
    void EscriuA(QWidget* parCamp, const QString& parText)
    {
        TornaActivacio();
        QTest::mouseClick(parCamp, Qt::LeftButton, {}, QPoint(4, parCamp->height() / 2));
        parCamp->setFocus(Qt::MouseFocusReason);
        QCoreApplication::processEvents();
        if (auto* edit = qobject_cast<QLineEdit*>(parCamp))
            edit->selectAll();
        for (const QChar c : parText) {
            if (c.unicode() < 128)
                QTest::keyClick(parCamp, char(c.unicode()));
            else
                QTest::sendKeyEvent(QTest::Click, parCamp, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
        QCoreApplication::processEvents();
    }

    // Step 1: "Crear Empresa" from the menu, the year and number typed, Intro. The initial data
    // window that a new company opens is closed with Escape.
    void CreaEmpresaDesDelMenu(const QString& parExercici, int parNumero)
    {
        QAction* accio = principal->AccioMenu(1017);
        ASSERT_TRUE(accio && accio->isEnabled());
        RespostaModal<TM72EMPLF> creacio(
            [&](TM72EMPLF* parFinestra) { CreaAFinestra(parFinestra, parExercici, parNumero); });
        accio->trigger();
        QCoreApplication::processEvents();
        ASSERT_TRUE(creacio.Respost());
        ASSERT_TRUE(Glob().EmpresaOberta());
        ASSERT_EQ(Glob().ThreadPrincipal->Exercici(), parExercici);
        // The window a new company opens has the keyboard: Escape closes it.
        if (!principal->AreaMDI()->subWindowList().isEmpty()) {
            QWidget* focus = QApplication::focusWidget();
            ASSERT_NE(focus, nullptr);
            ASSERT_EQ(focus->window(), principal) << focus->metaObject()->className();
            ASSERT_NE(principal->AreaMDI()->activeSubWindow(), nullptr);
            EXPECT_TRUE(principal->AreaMDI()->activeSubWindow()->isAncestorOf(focus))
                << focus->metaObject()->className() << " " << focus->objectName().toStdString();
            Prem(Qt::Key_Escape);
        }
        QCoreApplication::processEvents();
    }
    void EmpresaDe2018()
    {
        if (Glob().EmpresaOberta() && Glob().ThreadPrincipal->Exercici() == QLatin1String("2018"))
            return;
        CreaEmpresaDesDelMenu(QStringLiteral("2018"), 1);
    }

    TTXEMPMF* ObreEmpreses()
    {
        principal->AccioMenu(10102)->trigger();
        QCoreApplication::processEvents();
        return TXEMPMF.data();
    }
    void MostraEmpresa(TTXEMPMF* parFinestra, int parNumero)
    {
        EscriuA(parFinestra->Codi, QString::number(parNumero));
        Prem(Qt::Key_Return);
    }

    // Step 2: the company typed into the companies window under parNumero and saved with the bar's
    // accept button; the window stays open on it.
    TTXEMPMF* TeclejaEmpresa(int parNumero, const tEmpresaTeclejada& parEmpresa)
    {
        TTXEMPMF* finestra = ObreEmpreses();
        if (!finestra)
            return nullptr;
        EscriuA(finestra->Codi, QString::number(parNumero));
        Prem(Qt::Key_Return);
        EXPECT_EQ(finestra->Estat(), etAlta);
        EscriuA(finestra->Descrip, parEmpresa.Nom);
        EscriuA(finestra->PERSONA, parEmpresa.Persona);
        EscriuA(finestra->DOMICILIO, parEmpresa.Domicili);
        EscriuA(finestra->TELEFONO, parEmpresa.Telefon);
        EscriuA(finestra->NOMBREFISCAL, parEmpresa.NomFiscal);
        EscriuA(finestra->NIF, parEmpresa.Nif);
        EscriuA(finestra->IBAN_BCO, parEmpresa.Iban);
        Prem(Qt::Key_Return);
        QTest::mouseClick(finestra->BotoFIN, Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_EQ(finestra->Estat(), etMostra);
        return finestra;
    }

    // Step 3: the models marked on the forms tab with the mouse (a click makes a cell current,
    // the next one marks it) and saved with the bar's accept button.
    void MarcaFormularis(TTXEMPMF* parFinestra, const QList<std::pair<QString, int>>& parModels)
    {
        QTabBar* pestanyes = parFinestra->PageControl->tabBar();
        QTest::mouseClick(pestanyes, Qt::LeftButton, {},
                          pestanyes->tabRect(parFinestra->PageControl->indexOf(parFinestra->PestanyaFormularis)).center());
        QCoreApplication::processEvents();
        ASSERT_TRUE(parFinestra->EsPestanyaFormularis());
        tM72StringGrid* reixa = parFinestra->Formularis;
        for (const auto& [model, columna] : parModels) {
            const int fila = parFinestra->LogicaFormularis.FilaDeCodi(model);
            ASSERT_GE(fila, 0) << model.toStdString();
            const QPoint centre = reixa->Site()->visualRect(reixa->Dades().index(fila, columna)).center();
            for (int clic = 0; clic < 2 && reixa->Cells(columna, fila) != QLatin1String("S"); ++clic) {
                QTest::mouseClick(reixa->Site()->viewport(), Qt::LeftButton, {}, centre);
                QCoreApplication::processEvents();
            }
            ASSERT_EQ(reixa->Cells(columna, fila), QStringLiteral("S")) << model.toStdString();
        }
        CapturaFinestra(parFinestra, QStringLiteral("Taxora7_Camino_Formularios"));
        QTest::mouseClick(parFinestra->BotoFIN, Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_EQ(parFinestra->Estat(), etMostra);
    }

    QStringList Periodes(const QString& parModel, int parEmpresa)
    {
        QStringList periodes;
        tM72Opcions params;
        params.fPosaValorOpcio(QStringLiteral("E"), parEmpresa);
        auto q = Connexio().Open(
            QStringLiteral("SELECT D_PERIODO FROM TX%1 WHERE D_EMPRESA=:E ORDER BY D_PERIODO").arg(parModel), params);
        while (q->Next())
            periodes << q->Value(0).toString().trimmed();
        return periodes;
    }
    QVariant Valor(const QString& parSql, int parEmpresa)
    {
        tM72Opcions params;
        params.fPosaValorOpcio(QStringLiteral("E"), parEmpresa);
        auto q = Connexio().Open(parSql, params);
        return q->Next() ? q->Value(0) : QVariant();
    }

    // Step 4: the header's period stepped with its arrows to parPeriode, then the 303 from the menu
    // on the company typed into it.
    TTXMantenimentDeclaracio303MF* Obre303(int parEmpresa, tPeriode parPeriode)
    {
        for (int i = 0; i < 3 && principal->Periode() != peAutomatic && principal->PeriodeAnterior->isEnabled(); ++i)
            QTest::mouseClick(principal->PeriodeAnterior, Qt::LeftButton);
        for (int i = 0; i < 30 && principal->Periode() != parPeriode && principal->PeriodeSeguent->isEnabled(); ++i)
            QTest::mouseClick(principal->PeriodeSeguent, Qt::LeftButton);
        EXPECT_EQ(principal->Periode(), parPeriode);
        QAction* accio = principal->AccioMenu(10147);
        if (!accio || !accio->isEnabled())
            return nullptr;
        accio->trigger();
        QCoreApplication::processEvents();
        TTXMantenimentDeclaracio303MF* finestra = TXMantenimentDeclaracio303MF.data();
        if (!finestra)
            return nullptr;
        EscriuA(finestra->EditEmpresa, QString::number(parEmpresa));
        Prem(Qt::Key_Return);
        return finestra;
    }

    // Step 5: the 1T 303 of a company that files it, its base at 21 % [07] typed (the quota is
    // proposed on leaving it) and saved with the bar's accept button; the window stays open.
    TTXMantenimentDeclaracio303MF* Escriu303(int parEmpresa, const QString& parBase)
    {
        TTXEMPMF* empreses = EmpresaAmbFormularis(parEmpresa);
        if (!empreses)
            return nullptr;
        empreses->close();
        QCoreApplication::processEvents();
        TTXMantenimentDeclaracio303MF* finestra = Obre303(parEmpresa, peTrimestre1);
        if (!finestra || finestra->Estat() != etMostra)
            return nullptr;
        EscriuA(finestra->Edit(QStringLiteral("D_007")), parBase);
        Prem(Qt::Key_Return);
        Prem(Qt::Key_Return);
        QTest::mouseClick(finestra->BotoFIN, Qt::LeftButton);
        QCoreApplication::processEvents();
        return finestra;
    }
    Money Casella303(int parEmpresa, const char* parCamp)
    {
        return Money::fromVariant(Valor(
            QStringLiteral("SELECT %1 FROM TX303 WHERE D_EMPRESA=:E AND D_PERIODO='1T'").arg(QLatin1String(parCamp)),
            parEmpresa));
    }

    // The road up to a company with its returns: created, typed and its models marked.
    TTXEMPMF* EmpresaAmbFormularis(int parNumero)
    {
        EmpresaDe2018();
        TTXEMPMF* finestra = TeclejaEmpresa(parNumero, cTallers);
        if (!finestra)
            return nullptr;
        MarcaFormularis(finestra, {{QStringLiteral("303"), cTrimestral}, {QStringLiteral("111"), cTrimestral},
                                   {QStringLiteral("115"), cTrimestral}, {QStringLiteral("130"), cTrimestral},
                                   {QStringLiteral("349"), cTrimestral}, {QStringLiteral("390"), cAnual},
                                   {QStringLiteral("347"), cAnual}, {QStringLiteral("180"), cAnual},
                                   {QStringLiteral("190"), cAnual}});
        return finestra;
    }

    static inline bool arrencadaOferiaEmpresa = false;
    static constexpr int cAnual = 2;
    static constexpr int cTrimestral = 3;
    TTXMainF* principal = nullptr;
};

TEST_F(AdviserRoadTest, ACompanyOf2018IsCreatedFromTheStartUpsWindowAndFromTheMenu)
{
    // The first company, in the window the start-up offers.
    EXPECT_TRUE(arrencadaOferiaEmpresa);
    CreaEmpresaDesDelMenu(QStringLiteral("2018"), 2);
    EXPECT_EQ(Glob().ThreadPrincipal->NumEmpresa(), QStringLiteral("0002"));
    // Escape closed the window the new company opened, not the program.
    EXPECT_TRUE(principal->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (QMdiSubWindow* finestra : principal->AreaMDI()->subWindowList())
        EXPECT_FALSE(finestra->isVisible()) << finestra->widget()->metaObject()->className();
}

TEST_F(AdviserRoadTest, TheCompanyTypedInTheCompaniesWindowIsThereOnReopening)
{
    EmpresaDe2018();
    TTXEMPMF* finestra = TeclejaEmpresa(21, cTallers);
    ASSERT_NE(finestra, nullptr);
    EXPECT_EQ(Valor(QStringLiteral("SELECT E_NOMBRE FROM TXEMP WHERE E_NUMERO=:E"), 21).toString().trimmed(), cTallers.Nom);
    finestra->close();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    finestra = ObreEmpreses();
    ASSERT_NE(finestra, nullptr);
    MostraEmpresa(finestra, 21);
    ASSERT_EQ(finestra->Estat(), etMostra);
    EXPECT_EQ(finestra->Descrip->TextSenseFormat().trimmed(), cTallers.Nom);
    EXPECT_EQ(finestra->PERSONA->TextSenseFormat().trimmed(), cTallers.Persona);
    EXPECT_EQ(finestra->DOMICILIO->TextSenseFormat().trimmed(), cTallers.Domicili);
    EXPECT_EQ(finestra->TELEFONO->TextSenseFormat().trimmed(), cTallers.Telefon);
    EXPECT_EQ(finestra->NOMBREFISCAL->TextSenseFormat().trimmed(), cTallers.NomFiscal);
    EXPECT_EQ(finestra->NIF->TextSenseFormat().trimmed(), cTallers.Nif);
    EXPECT_EQ(finestra->IBAN_BCO->TextSenseFormat().trimmed(), cTallers.Iban);
    EXPECT_FALSE(finestra->NomBanc->text().isEmpty());
    CapturaFinestra(finestra, QStringLiteral("Taxora7_Camino_Empresa"));
}

TEST_F(AdviserRoadTest, TheModelsMarkedOnTheFormsTabGetTheirEmptyReturns)
{
    TTXEMPMF* finestra = EmpresaAmbFormularis(22);
    ASSERT_NE(finestra, nullptr);
    const QStringList trimestres{"1T", "2T", "3T", "4T"};
    for (const char* model : {"303", "111", "115", "130", "349"})
        EXPECT_EQ(Periodes(QLatin1String(model), 22), trimestres) << model;
    for (const char* model : {"390", "347", "180", "190"})
        EXPECT_EQ(Periodes(QLatin1String(model), 22), QStringList{"AN"}) << model;
    EXPECT_TRUE(Periodes(QStringLiteral("123"), 22).isEmpty());
}

TEST_F(AdviserRoadTest, The303OfTheFirstQuarterTypedAndSavedIsThereOnReopening)
{
    TTXMantenimentDeclaracio303MF* finestra = Escriu303(23, QStringLiteral("1000"));
    ASSERT_NE(finestra, nullptr);
    CapturaFinestra(finestra, QStringLiteral("Taxora7_Camino_303"));
    EXPECT_EQ(Casella303(23, "D_007"), Money(1000));
    EXPECT_EQ(Casella303(23, "D_009"), Money(210));
    EXPECT_EQ(Casella303(23, "D_071"), Money(210));
    finestra->close();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    finestra = Obre303(23, peTrimestre1);
    ASSERT_NE(finestra, nullptr);
    ASSERT_EQ(finestra->Estat(), etMostra);
    EXPECT_EQ(TexteAMoneda(finestra->Edit(QStringLiteral("D_007"))->TextSenseFormat()), Money(1000));
    EXPECT_EQ(TexteAMoneda(finestra->Edit(QStringLiteral("D_009"))->TextSenseFormat()), Money(210));
    EXPECT_EQ(finestra->Panell(QStringLiteral("Resultat"))->Caption(), FormataImportMoneda(true, Money(210)));
}

TEST_F(AdviserRoadTest, The303DraftExportedFromThePreviewCarriesTheResult)
{
    TTXMantenimentDeclaracio303MF* finestra = Escriu303(24, QStringLiteral("2500"));
    ASSERT_NE(finestra, nullptr);
    ASSERT_EQ(Casella303(24, "D_071"), Money(525));

    QTemporaryDir carpeta;
    bool mostrada = false;
    tExportacio exportacio;
    RespostaModal<TM72LISRF> opcions([&](TM72LISRF* parOpcions) {
        PreviewIExporta(parOpcions, carpeta.path(), QStringLiteral("Taxora7_Camino_Borrador303"), exportacio, mostrada);
    });
    ASSERT_TRUE(finestra->BotoF4->isEnabled());
    QTest::mouseClick(finestra->BotoF4, Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_TRUE(opcions.Respost());
    ASSERT_TRUE(mostrada);
    EsperaExportacioCorrecta(exportacio, cTallers.Nom.left(20));
    EXPECT_TRUE(exportacio.Planes.join(u'\n').contains(QStringLiteral("525,00"))) << exportacio.Planes.join(u'\n').toStdString();
}

}  // namespace

int main(int argc, char** argv)
{
    return ExecutaProves(argc, argv);
}
