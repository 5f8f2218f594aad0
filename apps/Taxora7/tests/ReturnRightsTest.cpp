// The return windows' rights as users of different access levels meet them: from the program's own
// start-up, logged in through the log-in routine with the company open again under their level, then
// through the menus, the mouse and the keys. The backup and restore windows follow the backup's
// operation.

#include "AdviserSteps.h"
#include "ProgramTestSupport.h"
#include "SiiRecords.h"

#include "Buttons.h"
#include "DeclarationGridWindow.h"
#include "DeclarationWindow.h"
#include "M72.Defs.DretsAcces.h"
#include "M72.GLOB.h"
#include "M72.Finestres.Llistats.h"
#include "M72.TrarF.h"
#include "Memo.h"
#include "ChoiceFields.h"
#include "DBGrid.h"
#include "SII.Manteniment.Finestra.h"
#include "FullesModuls.h"
#include "StringGrid.h"
#include "TX.Processos.Declaracio303.h"
#include "TX.Processos.Moduls.Comu.h"
#include "TX.Processos.Moduls.h"
#include "TX.Percepcions.Finestra.h"
#include "TaxMainWindow.h"
#include "TypedEdit.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTableWidget>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

using namespace programtest;

namespace {

constexpr int cFinestra303 = 10147;
constexpr int cGrup303 = 10167;
constexpr int cFilaEsborrany303 = 10064;
constexpr int cOperacioCopia = 1041;
constexpr int cOperacioRecuperacio = 1042;
constexpr int cOperacioSII = 10169;
constexpr int cOperacioModulsTX = 10137;
constexpr int cOperacioPercepcions = 10136;
constexpr int cFinestra190 = 10133;
const QString cUsuari = QStringLiteral("JOANA");
const QString cClau = QStringLiteral("joana1");

class ReturnRightsTest : public PassesAssessor {
protected:
    void TearDown() override
    {
        PassesAssessor::TearDown();
        TornaSupervisor();
    }

    // The company parEmpresa with its 303 of the first quarter typed as the supervisor: [07] 1000,00.
    void Empresa303Escrita(int parEmpresa)
    {
        ASSERT_NO_FATAL_FAILURE(EmpresaAmbFormularis(parEmpresa, {{QStringLiteral("303"), cColumnaTrimestral}}));
        TTXMantenimentDeclaracioAbs* finestra = ObreDeclaracio(QStringLiteral("303"), parEmpresa, peTrimestre1);
        ASSERT_NE(finestra, nullptr);
        ASSERT_EQ(finestra->Estat(), etMostra);
        Grava07(finestra, QStringLiteral("1000"));
        TancaFinestres();
        ASSERT_EQ(Base07(parEmpresa), Money(1000));
    }
    // [07] typed and left with Intro, which accepts the return; the bar's accept button when the
    // window is still editing.
    void Grava07(TTXMantenimentDeclaracioAbs* parFinestra, const QString& parValor)
    {
        tM72Edit* edit = EditDeCamp(parFinestra, QStringLiteral("D_007"));
        ASSERT_NE(edit, nullptr);
        EscriuA(edit, parValor);
        Prem(Qt::Key_Return);
        if (parFinestra->Posicio() != poMRBotons)
            Clica(parFinestra->BotoFIN);
    }
    Money Base07(int parEmpresa)
    {
        return Money::fromVariant(
            Valor(QStringLiteral("SELECT D_007 FROM TX303 WHERE D_EMPRESA=:E AND D_PERIODO='1T' AND D_NUM_DEC=0"), parEmpresa));
    }
    void TancaFinestres()
    {
        for (QMdiSubWindow* sub : principal->AreaMDI()->subWindowList())
            sub->close();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    TTXMantenimentDeclaracio303MF* Obre303(int parEmpresa)
    {
        return qobject_cast<TTXMantenimentDeclaracio303MF*>(ObreDeclaracio(QStringLiteral("303"), parEmpresa, peTrimestre1));
    }
    static int ModalsOberts() { return QApplication::topLevelWidgets().count(); }

    // The 190 of parEmpresa opened on its payees page; none when it is not a grid window.
    TTXMantenimentDeclaracioAbsReixa* Obre190APerceptors(int parEmpresa)
    {
        auto* finestra =
            qobject_cast<TTXMantenimentDeclaracioAbsReixa*>(ObreDeclaracio(QStringLiteral("190"), parEmpresa, peAnual));
        if (!finestra || finestra->Estat() != etMostra)
            return nullptr;
        ClicaPestanya(finestra->PageControl, finestra->TabSheet[0]);
        return finestra;
    }
    // The 190 of parEmpresa with one payee typed on its payees page as the supervisor: NIF, name,
    // key G 01, province, 5.000,00 paid and 750,00 withheld, accepted with the bar's button.
    void Perceptor190Escrit(int parEmpresa)
    {
        ASSERT_NO_FATAL_FAILURE(EmpresaAmbFormularis(parEmpresa, {{QStringLiteral("190"), cColumnaAnual}}));
        TTXMantenimentDeclaracioAbsReixa* finestra = Obre190APerceptors(parEmpresa);
        ASSERT_NE(finestra, nullptr);
        ASSERT_TRUE(finestra->Boto2LinB->isEnabled());
        Clica(finestra->Boto2LinB);
        EscriuCamps(finestra, {{"R_NIF_DEC", "12345678Z"}, {"R_NOMBRE", "GARCIA LOPEZ, ANA"}, {"R_CLAVE", "G"},
                               {"R_SUBCLAVE", "01"}, {"R_PROVIN", "50"}, {"R_PER_DIN", "5000"}});
        EscriuA(EditorDeCamp(finestra, QStringLiteral("R_RET_PRAC")), QStringLiteral("750"));
        Clica(finestra->BotoFIN);
        EXPECT_FALSE(finestra->AfegintRegistreaReixa());
        TancaFinestres();
        ASSERT_EQ(Perceptors190(parEmpresa), 1);
        ASSERT_EQ(Percebut190(parEmpresa), Money(5000));
    }
    int Perceptors190(int parEmpresa)
    {
        return Valor(QStringLiteral("SELECT COUNT(*) FROM TX190A WHERE R_EMPRESA=:E"), parEmpresa).toInt();
    }
    Money Percebut190(int parEmpresa)
    {
        return Money::fromVariant(Valor(QStringLiteral("SELECT R_PER_DIN FROM TX190A WHERE R_EMPRESA=:E"), parEmpresa));
    }
    // The key with its modifiers to whatever has the focus, as the user presses it.
    void PremAmb(Qt::Key parTecla, Qt::KeyboardModifiers parModificadors)
    {
        TornaActivacio();
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyClick(focus, parTecla, parModificadors);
        QCoreApplication::processEvents();
    }
};

// Read-only on the 303 window: the return loads and shows its boxes, but neither a box nor the
// payment editors take a change, "Verificar", modify, INS and SUP are off, and typing, Intro and the
// bar's accept button leave the row as it was. Total on the same window types and saves.
TEST_F(ReturnRightsTest, ReadOnlyReadsThe303AndChangesNothingWhileTotalSaves)
{
    constexpr int cEmpresa = 41;
    ASSERT_NO_FATAL_FAILURE(Empresa303Escrita(cEmpresa));

    DefineixNivell(QStringLiteral("Lectura 303"), {{cFinestra303, AcLectura}});
    ASSERT_NO_FATAL_FAILURE(EntraComUsuari(cUsuari, cClau, QStringLiteral("Lectura 303")));
    ASSERT_EQ(Glob().DretsAcces->QuinAccesHiHa(cFinestra303, false), AcLectura);
    TTXMantenimentDeclaracio303MF* finestra = Obre303(cEmpresa);
    ASSERT_NE(finestra, nullptr);
    ASSERT_EQ(finestra->Estat(), etMostra);
    tM72Edit* base = finestra->Edit(QStringLiteral("D_007"));
    ASSERT_NE(base, nullptr);
    EXPECT_TRUE(base->TextSenseFormat().contains(QStringLiteral("1.000,00")) || base->text().contains(QStringLiteral("1.000,00")))
        << base->text().toStdString();
    EXPECT_FALSE(finestra->TeDretModificar());
    EXPECT_FALSE(base->isEnabled());
    EXPECT_FALSE(finestra->FechaPresentacion->isEnabled());
    EXPECT_FALSE(finestra->PagoIBANEdit->isEnabled());
    EXPECT_FALSE(finestra->PagoNRCDEdit->isEnabled());
    EXPECT_FALSE(finestra->PagoRadioOpc->isEnabled());
    EXPECT_FALSE(finestra->Observacions->isEnabled());
    EXPECT_FALSE(finestra->BotoINS->isEnabled());
    EXPECT_FALSE(finestra->BotoSUP->isEnabled());
    EXPECT_FALSE(finestra->BotoINI->isEnabled());
    // Printing stays: the level keeps the draft.
    EXPECT_TRUE(finestra->BotoF4->isEnabled());
    CapturaFinestra(finestra, QStringLiteral("Taxora7_303_SoloLectura"));

    // A save attempt: the box typed and left, the modify and accept buttons clicked.
    EscriuA(base, QStringLiteral("5000"));
    Prem(Qt::Key_Return);
    Clica(finestra->BotoINI);
    if (finestra->Posicio() != poMRBotons)
        Clica(finestra->BotoFIN);
    EXPECT_EQ(finestra->Estat(), etMostra);
    EscriuA(finestra->FechaPresentacion, QStringLiteral("20042018"));
    Prem(Qt::Key_Return);
    EXPECT_EQ(Base07(cEmpresa), Money(1000));
    EXPECT_TRUE(Valor(QStringLiteral("SELECT D_FECHA FROM TX303 WHERE D_EMPRESA=:E AND D_PERIODO='1T'"), cEmpresa).isNull());
    TancaFinestres();

    // Total on the window: the same boxes take the change and the row keeps it.
    DefineixNivell(QStringLiteral("Total 303"), {{cFinestra303, AcTotal}});
    ASSERT_NO_FATAL_FAILURE(EntraComUsuari(cUsuari, cClau, QStringLiteral("Total 303")));
    finestra = Obre303(cEmpresa);
    ASSERT_NE(finestra, nullptr);
    ASSERT_EQ(finestra->Estat(), etMostra);
    EXPECT_TRUE(finestra->Edit(QStringLiteral("D_007"))->isEnabled());
    EXPECT_TRUE(finestra->FechaPresentacion->isEnabled());
    EXPECT_TRUE(finestra->PagoIBANEdit->isEnabled());
    EXPECT_TRUE(finestra->BotoINI->isEnabled());
    EXPECT_TRUE(finestra->BotoINS->isEnabled());
    Grava07(finestra, QStringLiteral("5000"));
    EXPECT_EQ(Base07(cEmpresa), Money(5000));
    EXPECT_EQ(Valor(QStringLiteral("SELECT D_USUARIO FROM TX303 WHERE D_EMPRESA=:E AND D_PERIODO='1T'"), cEmpresa)
                  .toString()
                  .trimmed(),
              cUsuari);
}

// A level that denies the 303 draft, or the 303 reports as a whole: on a loaded return F4 and the
// bar's print button are off, and the F4 key opens no report.
TEST_F(ReturnRightsTest, WithoutTheDraftOrTheGroupALoadedReturnDoesNotPrint)
{
    constexpr int cEmpresa = 42;
    ASSERT_NO_FATAL_FAILURE(Empresa303Escrita(cEmpresa));
    const struct {
        const char* Nivell;
        int Operacio;
    } casos[] = {{"Sin borrador 303", cFilaEsborrany303}, {"Sin informes 303", cGrup303}};
    for (const auto& cas : casos) {
        SCOPED_TRACE(cas.Nivell);
        DefineixNivell(QString::fromLatin1(cas.Nivell), {{cas.Operacio, AcNingun}});
        ASSERT_NO_FATAL_FAILURE(EntraComUsuari(cUsuari, cClau, QString::fromLatin1(cas.Nivell)));
        TTXMantenimentDeclaracio303MF* finestra = Obre303(cEmpresa);
        ASSERT_NE(finestra, nullptr);
        ASSERT_EQ(finestra->Estat(), etMostra);
        ASSERT_EQ(finestra->Posicio(), poMRBotons);
        // The level still reads and changes the return itself.
        EXPECT_TRUE(finestra->Edit(QStringLiteral("D_007"))->isEnabled());
        EXPECT_FALSE(finestra->BotoF4->isEnabled());
        EXPECT_FALSE(finestra->BotoFIN->isEnabled());
        const int abans = ModalsOberts();
        Prem(Qt::Key_F4);
        EXPECT_EQ(FinestraLlistats(), nullptr);
        EXPECT_EQ(ModalsOberts(), abans);
        EXPECT_EQ(finestra->Estat(), etMostra);
        TancaFinestres();
    }
    // The supervisor prints from the same return: the button is on.
    TornaSupervisor();
    TTXMantenimentDeclaracio303MF* finestra = Obre303(cEmpresa);
    ASSERT_NE(finestra, nullptr);
    ASSERT_EQ(finestra->Estat(), etMostra);
    EXPECT_TRUE(finestra->BotoF4->isEnabled());
    EXPECT_TRUE(finestra->BotoFIN->isEnabled());
}

// The backup and the restore windows open under the backup's operation: the supervisor reaches both
// from their menu items, each window answering under 1041; with the company open, a level that
// denies 1041 (keeping the restore's own item) opens neither.
TEST_F(ReturnRightsTest, TheBackupAndRestoreWindowsOpenUnderTheBackupsOperation)
{
    ASSERT_NO_FATAL_FAILURE(EmpresaDe2018());
    for (const int item : {cOperacioCopia, cOperacioRecuperacio}) {
        SCOPED_TRACE(item);
        int operacio = 0;
        QString titol;
        RespostaModal<TM72TRARF> resposta([&](TM72TRARF* parFinestra) {
            operacio = parFinestra->TagDretAccesFinestra;
            titol = parFinestra->windowTitle();
            parFinestra->BotoESC->click();
        });
        QAction* accio = principal->AccioMenu(item);
        ASSERT_TRUE(accio && accio->isEnabled());
        accio->trigger();
        QCoreApplication::processEvents();
        ASSERT_TRUE(resposta.Respost());
        EXPECT_EQ(operacio, cOperacioCopia);
        EXPECT_FALSE(titol.isEmpty());
    }

    DefineixNivell(QStringLiteral("Sin copias"), {{cOperacioCopia, AcNingun}, {cOperacioRecuperacio, AcTotal}});
    ASSERT_NO_FATAL_FAILURE(EntraComUsuari(cUsuari, cClau, QStringLiteral("Sin copias")));
    ASSERT_EQ(Glob().DretsAcces->QuinAccesHiHa(cOperacioCopia, true), AcNingun);
    QAction* copia = principal->AccioMenu(cOperacioCopia);
    ASSERT_NE(copia, nullptr);
    EXPECT_FALSE(copia->isEnabled());
    for (const int item : {cOperacioCopia, cOperacioRecuperacio}) {
        SCOPED_TRACE(item);
        // A window that opened would be modal: the next turn of its loop finds it and closes it.
        int obert = 0;
        const auto vigila = [&obert] {
            QTimer::singleShot(0, [&obert] {
                if (auto* modal = qobject_cast<TM72TRARF*>(QApplication::activeModalWidget())) {
                    obert = modal->TagDretAccesFinestra;
                    modal->BotoESC->click();
                }
            });
        };
        // The item as the menu or its key reaches it, whatever its own state.
        QAction* accio = principal->AccioMenu(item);
        ASSERT_NE(accio, nullptr);
        if (accio->isEnabled()) {
            vigila();
            accio->trigger();
        }
        vigila();
        principal->ExecutaComandaMenu(item, nullptr);
        QCoreApplication::processEvents();
        EXPECT_EQ(obert, 0);
    }
}

// Read-only on the SII records window: the issued invoice of a company with an SII book shows in
// the book's grid and detail, but the detail's fields, INS, SUP and modify are off, and typing,
// Intro, the bar's accept and SUP leave the record's row as it was.
TEST_F(ReturnRightsTest, ReadOnlyReadsTheSiiRecordAndChangesNothing)
{
    constexpr int cEmpresa = 771;
    DefineixNivell(QStringLiteral("Lectura SII"), {{cOperacioSII, AcLectura}});
    ASSERT_NO_FATAL_FAILURE(EntraComUsuari(cUsuari, cClau, QStringLiteral("Lectura SII")));
    ASSERT_EQ(Glob().DretsAcces->QuinAccesHiHa(cOperacioSII, false), AcLectura);
    EscriuEmpresaSIIAmbFactura(Glob().ThreadPrincipal->GetConnexioEmpresa(), 771, 771001, 1);
    const auto descripcio = [&] {
        return Valor(QStringLiteral("SELECT R_DESCRIP FROM TXSIIA WHERE R_EMPRESA=:E AND R_ID=771001"), cEmpresa)
            .toString()
            .trimmed();
    };

    QAction* accio = principal->AccioMenu(cOperacioSII);
    ASSERT_TRUE(accio && accio->isEnabled());
    accio->trigger();
    QCoreApplication::processEvents();
    ASSERT_FALSE(SIIMantenimentMF.isNull());
    TSIIMantenimentMF* f = SIIMantenimentMF;
    EscriuA(f->Empresa, QString::number(cEmpresa));
    Prem(Qt::Key_Return);
    ASSERT_EQ(f->NumEmpresa(), cEmpresa);
    EXPECT_FALSE(f->TeDretModificar());
    EXPECT_FALSE(f->Observacions->isEnabled());
    ClicaPestanya(f->PageControl, f->PageControl->widget(1));
    ASSERT_EQ(f->LlibreActiu(), u'A');
    ASSERT_TRUE(f->Reixa(u'A')->TeDades());
    auto* descrip = qobject_cast<QLineEdit*>(f->Control(u'A', QStringLiteral("R_DESCRIP")));
    ASSERT_NE(descrip, nullptr);
    EXPECT_EQ(descrip->text(), QStringLiteral("VENTA"));
    for (const char* camp : {"R_DESCRIP", "R_NUM_FAC", "R_FECH_FAC", "R_CON_NOM", "R_CON_NIF", "R_PER_IVA"}) {
        QWidget* control = f->Control(u'A', QLatin1String(camp));
        ASSERT_NE(control, nullptr) << camp;
        EXPECT_FALSE(control->isEnabled()) << camp;
    }
    for (TSII_FrameFactura* marc : f->MarcsEmesa())
        EXPECT_FALSE(marc->ReixaFacturaSujetaExenta->isEnabled());
    EXPECT_FALSE(f->BotoINS->isEnabled());
    EXPECT_FALSE(f->BotoSUP->isEnabled());
    EXPECT_FALSE(f->BotoINI->isEnabled());
    EXPECT_FALSE(f->Boto2LinB->isEnabled());
    CapturaFinestra(f, QStringLiteral("Taxora7_SII_SoloLectura"));

    // A change attempt: the field cannot take the focus, so the text is put in as a stale screen
    // would hold it; the bar's accept then saves nothing. Then SUP, every question answered yes.
    QTest::mouseClick(f->BotoINT, Qt::LeftButton);
    descrip->setText(QStringLiteral("CAMBIADA"));
    QTest::mouseClick(f->BotoFIN, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(descripcio(), QStringLiteral("VENTA"));
    {
        Caixes caixes({mr::Yes, mr::Yes});
        QTest::mouseClick(f->BotoINT, Qt::LeftButton);
        QTest::mouseClick(f->BotoSUP, Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_TRUE(caixes.Textos.isEmpty()) << caixes.Textos.join(u'|').toStdString();
    }
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM TXSIIA WHERE R_EMPRESA=:E"), cEmpresa).toInt(), 1);
    EXPECT_EQ(descripcio(), QStringLiteral("VENTA"));
    f->close();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The modules window under a read-only level: the activity shows its forecast units, but the
// income-tax grid takes no change (its forecast column is not editable), modify is off, and the
// bar's accept keeps the stored units. A total level on the same operation types into that column
// and saves.
TEST_F(ReturnRightsTest, ReadOnlyShowsTheModulesActivityAndOnlyTotalChangesItsUnits)
{
    constexpr int cEmpresa = 772;
    EscriuDefinicionsDeProva();
    DbConnection& c = Glob().ThreadPrincipal->GetConnexioEmpresa();
    c.ExecSQL(QStringLiteral("DELETE FROM TXMOD WHERE M_EMPRESA=772"));
    c.ExecSQL(QStringLiteral("DELETE FROM TXEMP WHERE E_NUMERO=772"));
    c.ExecSQL(QStringLiteral("INSERT INTO TXEMP (E_NUMERO, E_NOMBRE, E_NIF, E_131) VALUES (772, 'MARTIN SOLER, EVA', '12345678Z', 'S')"));
    tTXActivitatDades activitat;
    activitat.M_EMPRESA = cEmpresa;
    activitat.M_ORDEN = 1;
    activitat.M_EPI = QStringLiteral("T1");
    activitat.M_M_UPn[0] = Money(1);
    AfegeixActivitatATaula(activitat, *Glob().ThreadPrincipal, c);
    const auto unitats = [&] {
        return Money::fromVariant(Valor(QStringLiteral("SELECT M_M_UP1 FROM TXMOD WHERE M_EMPRESA=:E AND M_ORDEN=1"), cEmpresa));
    };
    const auto obre = [&]() -> TTXModuF* {
        QAction* accio = principal->AccioMenu(cOperacioModulsTX);
        if (!accio || !accio->isEnabled())
            return nullptr;
        accio->trigger();
        QCoreApplication::processEvents();
        TTXModuF* f = TXModuF.data();
        if (!f)
            return nullptr;
        EscriuA(f->Codi, QString::number(cEmpresa));
        Prem(Qt::Key_Return);
        return f;
    };

    for (const tM72Acces acces : {AcLectura, AcTotal}) {
        SCOPED_TRACE(acces == AcLectura ? "read-only" : "total");
        const QString nivell = acces == AcLectura ? QStringLiteral("Lectura módulos") : QStringLiteral("Total módulos");
        DefineixNivell(nivell, {{cOperacioModulsTX, acces}});
        ASSERT_NO_FATAL_FAILURE(EntraComUsuari(cUsuari, cClau, nivell));
        TTXModuF* f = obre();
        ASSERT_NE(f, nullptr);
        tTXEstatModuls& e = f->EstatModuls();
        ASSERT_EQ(e.Estat, etMostra) << e.Missatge.toStdString();
        EXPECT_EQ(f->GridIRPF->Cells(1, 0), QStringLiteral("Personal asalariado"));
        const bool total = acces == AcTotal;
        EXPECT_EQ(f->TeDretModificar(), total);
        EXPECT_EQ(f->GridIRPF->isEnabled(), total);
        EXPECT_EQ(f->BotoINI->isEnabled(), total);
        if (!total)
            CapturaFinestra(f, QStringLiteral("Taxora7_Modulos_SoloLectura"));
        // Modify, three units into the forecast column of the first row, and the bar's accept.
        Clica(f->BotoINI);
        EXPECT_EQ(f->GridIRPF->ObtePropietatsCelda(3, 0).Editable, total);
        tM72StringGrid* graella = f->GridIRPF;
        QTest::mouseDClick(graella->Site()->viewport(), Qt::LeftButton, {},
                           graella->Site()->visualRect(graella->Dades().index(0, 3)).center());
        QCoreApplication::processEvents();
        if (QWidget* editor = QApplication::focusWidget()) {
            QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(editor, QStringLiteral("3"));
            QTest::keyClick(editor, Qt::Key_Return);
            QCoreApplication::processEvents();
        }
        Clica(f->BotoFIN);
        EXPECT_EQ(unitats(), total ? Money(3) : Money(1));
        TancaFinestres();
    }
}

// The perceptions grid window under a read-only level: the payee's stored line shows, but the
// grid, the observations, modify and SUP are off (INS copies the lines, which reading allows), and
// a cell typed into and the bar's accept leave the line as it was.
TEST_F(ReturnRightsTest, ReadOnlyShowsThePerceptionsLineAndChangesNothing)
{
    constexpr int cEmpresa = 773;
    const QString nif = QStringLiteral("12345678Z");
    ASSERT_NO_FATAL_FAILURE(EmpresaAmbFormularis(cEmpresa, {{QStringLiteral("190"), cColumnaAnual}}));
    DbConnection& c = Glob().ThreadPrincipal->GetConnexioEmpresa();
    c.ExecSQL(QStringLiteral("DELETE FROM TXPER WHERE P_EMPRESA=773"));
    c.ExecSQL(QStringLiteral("INSERT INTO TXPER (P_MODELO, P_EMPRESA, P_NIF_PER, P_LINEA, P_FECHA, P_MODALID, P_BASE_RET) "
                             "VALUES (190, 773, :n, 1, :f, 1, 2500)"),
              DbParams({{QStringLiteral("n"), nif}, {QStringLiteral("f"), QDate(2018, 3, 15)}}));
    const auto base = [&] {
        return Money::fromVariant(Valor(QStringLiteral("SELECT P_BASE_RET FROM TXPER WHERE P_EMPRESA=:E"), cEmpresa));
    };
    ASSERT_EQ(base(), Money(2500));

    DefineixNivell(QStringLiteral("Lectura percepciones"), {{cOperacioPercepcions, AcLectura}});
    ASSERT_NO_FATAL_FAILURE(EntraComUsuari(cUsuari, cClau, QStringLiteral("Lectura percepciones")));
    ASSERT_EQ(Glob().DretsAcces->QuinAccesHiHa(cOperacioPercepcions, false), AcLectura);
    TTXPERCF* f = ObrePercepcions(QStringLiteral("190"), cEmpresa, nif);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Estat(), etMostra);
    EXPECT_FALSE(f->TeDretModificar());
    EXPECT_FALSE(f->Reixa->isEnabled());
    EXPECT_FALSE(f->BotoSUP->isEnabled());
    EXPECT_FALSE(f->BotoINI->isEnabled());
    EXPECT_TRUE(f->MemoEditOBSERVACIO->isReadOnly());
    CapturaFinestra(f, QStringLiteral("Taxora7_Percepciones_SoloLectura"));

    // The base cell double-clicked and typed into, then Intro and the bar's accept.
    QTest::mouseDClick(f->Reixa->Site()->viewport(), Qt::LeftButton, {},
                       f->Reixa->Site()->visualRect(f->Reixa->Dades().index(0, 8)).center());
    QCoreApplication::processEvents();
    if (QWidget* editor = QApplication::focusWidget()) {
        QTest::keyClicks(editor, QStringLiteral("9999"));
        QTest::keyClick(editor, Qt::Key_Return);
    }
    Clica(f->BotoFIN);
    EXPECT_EQ(base(), Money(2500));
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM TXPER WHERE P_EMPRESA=:E"), cEmpresa).toInt(), 1);
}

// Read-only on the 190 window: the payee shows on the payees page, but delete, add, blank and the
// detail's editors are off, and neither the delete button's handler, Supr, Ctrl+Supr, the add and
// blank handlers (every question answered yes) nor an amount accepted touches the payee's row.
// Total on the same window edits the detail and deletes the payee.
TEST_F(ReturnRightsTest, ReadOnlyKeepsThe190PayeeWhileTotalDeletesIt)
{
    constexpr int cEmpresa = 774;
    ASSERT_NO_FATAL_FAILURE(Perceptor190Escrit(cEmpresa));

    DefineixNivell(QStringLiteral("Lectura 190"), {{cFinestra190, AcLectura}});
    ASSERT_NO_FATAL_FAILURE(EntraComUsuari(cUsuari, cClau, QStringLiteral("Lectura 190")));
    ASSERT_EQ(Glob().DretsAcces->QuinAccesHiHa(cFinestra190, false), AcLectura);
    TTXMantenimentDeclaracioAbsReixa* finestra = Obre190APerceptors(cEmpresa);
    ASSERT_NE(finestra, nullptr);
    ASSERT_TRUE(finestra->ReixaActiva() && finestra->ReixaActiva()->TeDades());
    EXPECT_FALSE(finestra->TeDretModificar());
    EXPECT_FALSE(finestra->PotEscriureReixes());
    auto* nom = qobject_cast<QLineEdit*>(EditorDeCamp(finestra, QStringLiteral("R_NOMBRE")));
    ASSERT_NE(nom, nullptr);
    EXPECT_EQ(nom->text().trimmed(), QStringLiteral("GARCIA LOPEZ, ANA"));
    auto* percebut = qobject_cast<QLineEdit*>(EditorDeCamp(finestra, QStringLiteral("R_PER_DIN")));
    ASSERT_NE(percebut, nullptr);
    EXPECT_FALSE(nom->isEnabled());
    EXPECT_FALSE(percebut->isEnabled());
    EXPECT_FALSE(finestra->BotoSUP->isEnabled());
    EXPECT_FALSE(finestra->Boto2LinB->isEnabled());
    EXPECT_FALSE(finestra->Boto2LinD->isEnabled());
    EXPECT_FALSE(finestra->BotoINS->isEnabled());
    CapturaFinestra(finestra, QStringLiteral("Taxora7_190_Perceptores_SoloLectura"));

    // Each way in, every question it would ask answered yes: no question, the row as it was.
    const std::pair<const char*, std::function<void()>> intents[] = {
        {"delete handler", [&] { finestra->BotoSUPClick(); }},
        {"Supr", [&] { finestra->BotoINT->setFocus(); Prem(Qt::Key_Delete); }},
        {"Ctrl+Supr", [&] { finestra->BotoINT->setFocus(); PremAmb(Qt::Key_Delete, Qt::ControlModifier); }},
        {"blank handler", [&] { finestra->Boto2LinDClick(); }},
        {"add handler", [&] { finestra->Boto2LinBClick(); }},
        // The amount put in as a stale screen would hold it, then the accept that Intro on the
        // detail's last editor runs.
        {"amount accepted", [&] { percebut->setText(QStringLiteral("9999")); finestra->BotoFINClick(); }},
    };
    for (const auto& [nom, intent] : intents) {
        SCOPED_TRACE(nom);
        Caixes caixes({mr::Yes, mr::Yes, mr::Yes});
        intent();
        QCoreApplication::processEvents();
        EXPECT_TRUE(caixes.Textos.isEmpty()) << caixes.Textos.join(u'|').toStdString();
        EXPECT_FALSE(finestra->AfegintRegistreaReixa());
        EXPECT_EQ(Perceptors190(cEmpresa), 1);
        EXPECT_EQ(Percebut190(cEmpresa), Money(5000));
    }
    TancaFinestres();

    // Total on the window: delete is on, and the payee goes once the question is answered yes.
    DefineixNivell(QStringLiteral("Total 190"), {{cFinestra190, AcTotal}});
    ASSERT_NO_FATAL_FAILURE(EntraComUsuari(cUsuari, cClau, QStringLiteral("Total 190")));
    finestra = Obre190APerceptors(cEmpresa);
    ASSERT_NE(finestra, nullptr);
    EXPECT_TRUE(finestra->PotEscriureReixes());
    EXPECT_TRUE(finestra->Boto2LinB->isEnabled());
    EXPECT_TRUE(finestra->Boto2LinD->isEnabled());
    QWidget* percebutTotal = EditorDeCamp(finestra, QStringLiteral("R_PER_DIN"));
    ASSERT_NE(percebutTotal, nullptr);
    EXPECT_TRUE(percebutTotal->isEnabled());
    EscriuA(percebutTotal, QStringLiteral("6000"));
    finestra->BotoFINClick();
    EXPECT_EQ(Percebut190(cEmpresa), Money(6000));
    ASSERT_TRUE(finestra->BotoSUP->isEnabled());
    {
        Caixes caixes({mr::Yes});
        Clica(finestra->BotoSUP);
        EXPECT_EQ(caixes.Textos.size(), 1) << caixes.Textos.join(u'|').toStdString();
    }
    EXPECT_EQ(Perceptors190(cEmpresa), 0);
}

}  // namespace

int main(int argc, char** argv)
{
    return ExecutaProves(argc, argv);
}
