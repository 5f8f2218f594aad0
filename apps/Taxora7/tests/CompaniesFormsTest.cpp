// The companies window's forms tab and the process windows' choices as a user reaches them:
// the program's own start-up in this process (offscreen, 1024x768), then its menus, the mouse
// on the grids' cells and the keys. On embedded Firebird or, with TAXORA7_PROVA_MOTOR=mysql, on
// the private MariaDB server.

#include "ProgramTestSupport.h"

#include "Buttons.h"
#include "ChoiceFields.h"
#include "DbConnection.h"
#include "M72.Controls.Idioma.h"
#include "M72.Defs.FuncionsSistema.h"
#include "M72.DretsAccesUsuari.h"
#include "M72.GLOB.h"
#include "M72.TrarF.h"
#include "StringGrid.h"
#include "TX.Finestres.Empreses.h"
#include "TX.Processos.Declaracio390.Calcul.h"
#include "TX.Processos.Declaracio390.h"
#include "TaxMainWindow.h"
#include "TypedEdit.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

inline void PrintTo(const QString& parText, std::ostream* parSortida)
{
    *parSortida << '"' << parText.toStdString() << '"';
}

using namespace programtest;

namespace {

class CompaniesFormsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(Programa(), nullptr) << "the start-up did not complete";
        if (!Glob().EmpresaOberta())
            Glob().CreaEmpresa(QStringLiteral("2018"), QStringLiteral("0001"), QString());
        ASSERT_TRUE(Glob().EmpresaOberta());
        Glob().DretsAcces->AjustaConfiguracioCarregada();
        principal = Principal();
        ASSERT_NE(principal, nullptr);
        principal->setWindowState(Qt::WindowNoState);
        principal->resize(1024, 768);
        principal->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(principal));
        principal->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(principal));
    }
    void TearDown() override
    {
        for (QWidget* finestra : {static_cast<QWidget*>(TXEMPMF.data()), static_cast<QWidget*>(TXMantenimentDeclaracio390MF.data())})
            if (finestra)
                finestra->close();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    DbConnection& Connexio() { return Glob().ThreadPrincipal->GetConnexioEmpresa(); }

    // A company of the year that files nothing yet, with a bank account.
    void EmpresaNova(int parNumero, const QString& parCampsExtra = {}, const QString& parValorsExtra = {})
    {
        for (const QString& taula : TaulesDeclaracions())
            Connexio().ExecSQL(QStringLiteral("DELETE FROM %1 WHERE D_EMPRESA=%2").arg(taula).arg(parNumero));
        Connexio().ExecSQL(QStringLiteral("DELETE FROM TXEMP WHERE E_NUMERO=%1").arg(parNumero));
        Connexio().ExecSQL(QStringLiteral("INSERT INTO TXEMP (E_NUMERO, E_NOMBRE, E_NIF, E_IBAN_BCO%1) VALUES "
                                          "(%2, 'ASESORES DEL PUERTO SL', 'B12345674', 'ES7921000813610123456789'%3)")
                               .arg(parCampsExtra)
                               .arg(parNumero)
                               .arg(parValorsExtra));
    }
    static QStringList TaulesDeclaracions()
    {
        return {"TX111", "TX115", "TX130", "TX180", "TX190", "TX303", "TX347", "TX349", "TX390", "TXSII"};
    }
    QStringList Periodes(const QString& parTaula, int parEmpresa)
    {
        QStringList periodes;
        auto q = Connexio().Open(
            QStringLiteral("SELECT D_PERIODO FROM %1 WHERE D_EMPRESA=%2 ORDER BY D_PERIODO").arg(parTaula).arg(parEmpresa));
        while (q->Next())
            periodes << q->Value(0).toString().trimmed();
        return periodes;
    }
    QString CampEmpresa(const QString& parCamp, int parEmpresa)
    {
        auto q = Connexio().Open(QStringLiteral("SELECT %1 FROM TXEMP WHERE E_NUMERO=%2").arg(parCamp).arg(parEmpresa));
        return q->Next() ? q->Value(0).toString().trimmed() : QStringLiteral("?");
    }

    // The companies window from its menu item, showing the company typed into its number, on
    // its forms tab reached with a click on the tab.
    TTXEMPMF* PestanyaFormularis(int parEmpresa)
    {
        QAction* accio = principal->AccioMenu(10102);
        if (!accio || !accio->isEnabled())
            return nullptr;
        accio->trigger();
        QCoreApplication::processEvents();
        TTXEMPMF* finestra = TXEMPMF.data();
        if (!finestra)
            return nullptr;
        finestra->Codi->setFocus();
        QTest::keyClicks(finestra->Codi, QString::number(parEmpresa));
        QTest::keyClick(finestra->Codi, Qt::Key_Return);
        QCoreApplication::processEvents();
        if (finestra->EmpresaActual() != parEmpresa)
            return nullptr;
        QTabBar* pestanyes = finestra->PageControl->tabBar();
        QTest::mouseClick(pestanyes, Qt::LeftButton, {},
                          pestanyes->tabRect(finestra->PageControl->indexOf(finestra->PestanyaFormularis)).center());
        QCoreApplication::processEvents();
        return finestra->EsPestanyaFormularis() ? finestra : nullptr;
    }

    QPoint Centre(tM72StringGrid* parReixa, int parCol, int parRow)
    {
        return parReixa->Site()->visualRect(parReixa->Dades().index(parRow, parCol)).center();
    }
    void Clica(tM72StringGrid* parReixa, int parCol, int parRow)
    {
        QTest::mouseClick(parReixa->Site()->viewport(), Qt::LeftButton, {}, Centre(parReixa, parCol, parRow));
        QCoreApplication::processEvents();
    }
    void DobleClic(tM72StringGrid* parReixa, int parCol, int parRow)
    {
        QTest::mouseDClick(parReixa->Site()->viewport(), Qt::LeftButton, {}, Centre(parReixa, parCol, parRow));
        QCoreApplication::processEvents();
    }
    void Tecla(tM72StringGrid* parReixa, Qt::Key parTecla)
    {
        QTest::keyClick(parReixa->Site(), parTecla);
        QCoreApplication::processEvents();
    }
    // The marks of a row's option columns, 2 to 9: "S", "N" (not offered), "." (blank).
    static QString Marques(tM72StringGrid* parReixa, int parRow)
    {
        QString marques;
        for (int c = cColPrimeraPeriodicitat; c < cColumnesReixaFormularis; ++c)
            marques += parReixa->Cells(c, parRow).isEmpty() ? QStringLiteral(".") : parReixa->Cells(c, parRow);
        return marques;
    }

    TTXMainF* principal = nullptr;
};

constexpr int cAnual = 2;
constexpr int cTrimestral = 3;

// The models a company files, marked on the forms tab with the mouse and the keys as an adviser
// marks them; the bar's save button writes them and creates the empty returns of their periods.
TEST_F(CompaniesFormsTest, ModelsMarkedWithTheMouseAndTheKeysAreSavedWithTheirEmptyReturns)
{
    constexpr int cEmpresa = 7;
    EmpresaNova(cEmpresa);
    TTXEMPMF* finestra = PestanyaFormularis(cEmpresa);
    ASSERT_NE(finestra, nullptr);
    tM72StringGrid* reixa = finestra->Formularis;
    const auto fila = [&](const char* parCodi) { return finestra->LogicaFormularis.FilaDeCodi(QLatin1String(parCodi)); };
    for (const char* codi : {"111", "115", "123", "130", "180", "184", "190", "303", "347", "349", "390"})
        ASSERT_GE(fila(codi), 0) << codi;
    // The option columns under their headings.
    EXPECT_TRUE(reixa->Site()->horizontalHeader()->isVisible());
    for (int c = cColPrimeraPeriodicitat; c < cColumnesReixaFormularis; ++c)
        EXPECT_EQ(reixa->Dades().headerData(c, Qt::Horizontal, Qt::DisplayRole).toString(),
                  TextDe(QStringLiteral("TXLANG01"), 25100 + c))
            << c;
    EXPECT_EQ(finestra->FormularisSII->Dades().headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(),
              TextDe(QStringLiteral("TXLANG01"), 25113));

    // 303 quarterly: a click makes the cell current and puts the window to editing; a second one
    // marks it, with the payment by account (the company has an IBAN) and the telematic filing.
    Clica(reixa, cTrimestral, fila("303"));
    EXPECT_EQ(finestra->Estat(), etModificant);
    EXPECT_TRUE(finestra->BotoFIN->isVisible());
    EXPECT_EQ(Marques(reixa, fila("303")), QStringLiteral("N......."));
    ASSERT_TRUE(finestra->Boto2LinA->isVisible());
    EXPECT_TRUE(finestra->Boto2LinA->isEnabled());
    EXPECT_EQ(finestra->Boto2LinA->property(tM72Idioma::PropietatTag).toInt(), 25457);
    Clica(reixa, cTrimestral, fila("303"));
    EXPECT_EQ(Marques(reixa, fila("303")), QStringLiteral("NS..S.S."));
    EXPECT_EQ(finestra->Boto2LinA->property(tM72Idioma::PropietatTag).toInt(), 25458);
    // 111 quarterly with a double click; 115 and 130 below it with Down and Space (123 between).
    DobleClic(reixa, cTrimestral, fila("111"));
    EXPECT_EQ(Marques(reixa, fila("111")), QStringLiteral("NS..S.S."));
    Tecla(reixa, Qt::Key_Down);
    ASSERT_EQ(reixa->Row(), fila("115"));
    EXPECT_EQ(reixa->Col(), cTrimestral);
    Tecla(reixa, Qt::Key_Space);
    Tecla(reixa, Qt::Key_Down);
    Tecla(reixa, Qt::Key_Down);
    ASSERT_EQ(reixa->Row(), fila("130"));
    Tecla(reixa, Qt::Key_Space);
    // 180 annual: a click on its name goes to its first markable cell, a click there marks it;
    // 190 from 180 with Down twice and Space.
    Clica(reixa, cColNomFormulari, fila("180"));
    EXPECT_EQ(reixa->Row(), fila("180"));
    EXPECT_EQ(reixa->Col(), cAnual);
    Clica(reixa, cAnual, fila("180"));
    Tecla(reixa, Qt::Key_Down);
    Tecla(reixa, Qt::Key_Down);
    ASSERT_EQ(reixa->Row(), fila("190"));
    Tecla(reixa, Qt::Key_Space);
    // 347 annual, two clicks; 349 quarterly: its annual cell, then Right and Space; 390 annual
    // with a double click.
    Clica(reixa, cAnual, fila("347"));
    Clica(reixa, cAnual, fila("347"));
    Clica(reixa, cAnual, fila("349"));
    Tecla(reixa, Qt::Key_Right);
    EXPECT_EQ(reixa->Col(), cTrimestral);
    Tecla(reixa, Qt::Key_Space);
    DobleClic(reixa, cAnual, fila("390"));

    for (const char* codi : {"111", "115"})
        EXPECT_EQ(Marques(reixa, fila(codi)), QStringLiteral("NS..S.S.")) << codi;
    EXPECT_EQ(Marques(reixa, fila("130")), QStringLiteral("NSN.S.S."));
    for (const char* codi : {"180", "190", "347", "390"})
        EXPECT_EQ(Marques(reixa, fila(codi)), QStringLiteral("SNN.SNNN")) << codi;
    EXPECT_EQ(Marques(reixa, fila("349")), QStringLiteral(".S..SNNN"));
    EXPECT_EQ(Marques(reixa, fila("123")), QStringLiteral("N......."));
    CapturaFinestra(finestra, QStringLiteral("Taxora7_EmpresasFormulariosMarcados_1024x768"));

    QTest::mouseClick(finestra->BotoFIN, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(finestra->Estat(), etMostra);
    const QStringList trimestres{"1T", "2T", "3T", "4T"};
    for (const char* taula : {"TX111", "TX115", "TX130", "TX303", "TX349"})
        EXPECT_EQ(Periodes(QLatin1String(taula), cEmpresa), trimestres) << taula;
    for (const char* taula : {"TX180", "TX190", "TX347", "TX390"})
        EXPECT_EQ(Periodes(QLatin1String(taula), cEmpresa), QStringList{"AN"}) << taula;
    EXPECT_EQ(CampEmpresa(QStringLiteral("E_303"), cEmpresa), QStringLiteral("S"));
    EXPECT_EQ(CampEmpresa(QStringLiteral("E_303_PER"), cEmpresa), QStringLiteral("T"));
    EXPECT_EQ(CampEmpresa(QStringLiteral("E_303_PRE"), cEmpresa), QStringLiteral("T"));
    EXPECT_EQ(CampEmpresa(QStringLiteral("E_303_PAG"), cEmpresa), QStringLiteral("C"));
    EXPECT_EQ(CampEmpresa(QStringLiteral("E_390_PER"), cEmpresa), QStringLiteral("A"));
    EXPECT_NE(CampEmpresa(QStringLiteral("E_123"), cEmpresa), QStringLiteral("S"));
    // The grids show the company as saved.
    EXPECT_EQ(Marques(reixa, fila("303")), QStringLiteral("NS..S.S."));
}

// The keys between the two grids: Backspace at the accept button goes to the last markable
// cell; Up from the SII row reaches the last model and Down comes back; Left and Right go from
// grid to grid too; Space marks, Right past the last cell stays and Enter there saves.
TEST_F(CompaniesFormsTest, TheKeysGoFromGridToGridAndEnterPastTheLastCellSaves)
{
    constexpr int cEmpresa = 9;
    EmpresaNova(cEmpresa);
    TTXEMPMF* finestra = PestanyaFormularis(cEmpresa);
    ASSERT_NE(finestra, nullptr);
    tM72StringGrid* models = finestra->Formularis;
    tM72StringGrid* sii = finestra->FormularisSII;
    ASSERT_TRUE(sii->isVisible());
    const int ultim = models->RowCount() - 1;
    ASSERT_EQ(models->Cells(cColCodiFormulari, ultim), QStringLiteral("390"));
    finestra->BotoINT->setFocus();
    QTest::keyClick(finestra->BotoINT, Qt::Key_Backspace);
    QCoreApplication::processEvents();
    ASSERT_EQ(finestra->focusWidget(), sii->Site());
    EXPECT_EQ(sii->Col(), cAnual);
    EXPECT_EQ(finestra->Estat(), etModificant);
    EXPECT_TRUE(finestra->BotoFIN->isVisible());

    Tecla(sii, Qt::Key_Up);
    ASSERT_EQ(finestra->focusWidget(), models->Site());
    EXPECT_EQ(models->Row(), ultim);
    EXPECT_EQ(models->Col(), cAnual);
    Tecla(models, Qt::Key_Down);
    ASSERT_EQ(finestra->focusWidget(), sii->Site());
    // 390 offers neither quarters, months nor payments: its last markable cell is presentation T.
    Tecla(sii, Qt::Key_Left);
    ASSERT_EQ(finestra->focusWidget(), models->Site());
    EXPECT_EQ(models->Row(), ultim);
    EXPECT_EQ(models->Col(), cColPrimeraPresentacio + 1);
    Tecla(models, Qt::Key_Backspace);
    EXPECT_EQ(models->Col(), cColPrimeraPresentacio);
    Tecla(models, Qt::Key_Left);
    EXPECT_EQ(models->Col(), cAnual) << "the quarterly and monthly cells are skipped";
    Tecla(models, Qt::Key_Return);
    EXPECT_EQ(models->Col(), cColPrimeraPresentacio);
    Tecla(models, Qt::Key_Right);
    Tecla(models, Qt::Key_Right);
    ASSERT_EQ(finestra->focusWidget(), sii->Site());

    Tecla(sii, Qt::Key_Space);
    EXPECT_EQ(sii->Cells(cAnual, 0), QStringLiteral("S"));
    Tecla(sii, Qt::Key_Right);
    EXPECT_EQ(finestra->Estat(), etModificant) << "Right past the last cell does not save";
    EXPECT_EQ(finestra->focusWidget(), sii->Site());
    Tecla(sii, Qt::Key_Return);
    EXPECT_EQ(finestra->Estat(), etMostra);
    {
        auto q = Connexio().Open(QStringLiteral("SELECT COUNT(*) FROM TXSII WHERE D_EMPRESA=%1").arg(cEmpresa));
        ASSERT_TRUE(q->Next());
        EXPECT_EQ(q->Value(0).toInt(), 1) << "the SII's row";
    }
    EXPECT_EQ(CampEmpresa(QStringLiteral("E_SII"), cEmpresa), QStringLiteral("S"));
}

// The import of model 390's window offers its sources as radio buttons in a frame: a click on
// the 303 accumulation chooses it.
TEST_F(CompaniesFormsTest, AClickChoosesTheSourceOfModel390sImport)
{
    constexpr int cEmpresa = 8;
    EmpresaNova(cEmpresa, QStringLiteral(", E_390, E_390_PER, E_303, E_303_PER"), QStringLiteral(", 'S', 'A', 'S', 'T'"));
    Connexio().ExecSQL(QStringLiteral("INSERT INTO TX390 (D_EMPRESA, D_PERIODO, D_NUM_DEC) VALUES (%1, 'AN', 0)").arg(cEmpresa));
    QAction* accio = principal->AccioMenu(cOperacioFinestra390);
    ASSERT_TRUE(accio && accio->isEnabled());
    accio->trigger();
    QCoreApplication::processEvents();
    ASSERT_FALSE(TXMantenimentDeclaracio390MF.isNull());
    tTXMantenimentDeclaracio390MF* finestra = TXMantenimentDeclaracio390MF.data();
    finestra->EditEmpresa->setFocus();
    finestra->EditEmpresa->selectAll();
    QTest::keyClicks(finestra->EditEmpresa, QString::number(cEmpresa));
    QTest::keyClick(finestra->EditEmpresa, Qt::Key_Return);
    QCoreApplication::processEvents();
    ASSERT_NE(finestra->Estat(), etBuit);
    ASSERT_TRUE(finestra->Boto2LinA->isVisible() && finestra->Boto2LinA->isEnabled());

    QStringList opcions;
    int abans = -2, despres = -2;
    QList<bool> marcats;
    bool respost = false;
    ResponModal("TM72TRARF", [&](QWidget* parModal) {
        respost = true;
        auto* proces = static_cast<TM72TRARF*>(parModal);
        tM72RadioGroup* origen = proces->findChild<tM72RadioGroup*>(QStringLiteral("Origen"));
        if (origen) {
            opcions = origen->Items();
            abans = origen->ItemIndex();
            const int acumulacio = int(opcions.indexOf(TextDe(QStringLiteral("TXLANG01"), 25809)));
            if (QRadioButton* boto = origen->GetButtons(acumulacio)) {
                // Where the user clicks: on the option's label, through the window.
                QStyleOptionButton opcio;
                opcio.initFrom(boto);
                opcio.text = boto->text();
                const QRect etiqueta = boto->style()->subElementRect(QStyle::SE_RadioButtonFocusRect, &opcio, boto);
                QTest::mouseClick(proces->windowHandle(), Qt::LeftButton, {}, boto->mapTo(proces, etiqueta.center()));
                QCoreApplication::processEvents();
            }
            despres = origen->ItemIndex();
            for (int i = 0; i < origen->NombreBotons(); ++i)
                marcats << origen->GetButtons(i)->isChecked();
        }
        CapturaFinestra(proces, QStringLiteral("Taxora7_ImportarDatos390_1024x768"));
        proces->BotoESC->click();
    });
    QTest::mouseClick(finestra->Boto2LinA, Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_TRUE(respost);
    ASSERT_TRUE(opcions.contains(TextDe(QStringLiteral("TXLANG01"), 25802))) << opcions.join(u',').toStdString();
    const int acumulacio = int(opcions.indexOf(TextDe(QStringLiteral("TXLANG01"), 25809)));
    ASSERT_GT(acumulacio, 0) << opcions.join(u',').toStdString();
    EXPECT_EQ(abans, opcions.indexOf(TextDe(QStringLiteral("TXLANG01"), 25802)));
    EXPECT_EQ(despres, acumulacio);
    for (int i = 0; i < marcats.size(); ++i)
        EXPECT_EQ(marcats[i], i == acumulacio) << i;
}

}  // namespace

int main(int argc, char** argv)
{
    return ExecutaProves(argc, argv);
}
