// TAXORA72017 through its own start-up in the test's process, offscreen at 1024x768, on embedded
// Firebird or, with TAXORA7_PROVA_MOTOR=mysql, on the private MariaDB server: the payees' grid of
// model 190 checks the subkeys of the 2017 edition, and the SII records window on a company of 2017
// (whose books are of version 1.0) shows, checks and saves only the fields its books have.

#include "Edicio2017Steps.h"

#include "AdviserSteps.h"
#include "DBGrid.h"
#include "DbConnection.h"
#include "M72.Finestres.Busca.h"
#include "M72.GLOB.h"
#include "M72.Operacions.SeleccioEmpresa.h"
#include "ProgramTestSupport.h"
#include "SII.Manteniment.Finestra.h"
#include "TX.Percepcions.Finestra.h"
#include "TX.Perceptors.Claus.h"
#include "TaxMainWindow.h"
#include "TypedEdit.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDate>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace programtest;
using namespace edicio2017test;

namespace {

constexpr int cOperacioSII = 10169;
constexpr int cColumnaClau = 1;
constexpr int cColumnaSubclau = 2;

class Finestres2017Test : public PassesAssessor2017 {
protected:
    int Compta(const QString& parSQL)
    {
        auto query = Connexio().Open(parSQL);
        return query->Next() ? query->Value(0).toInt() : -1;
    }
};

// ---- The payees' grid

// The subkey cell of the grid's first line typed and left with Intro; a refusal opens the key's
// subkey list, whose rows are counted and which is closed with Escape (-1: no list opened).
struct tCellaSubclau {
    bool Refusada = false;
    int FilesLlista = -1;
};

tCellaSubclau EscriuSubclau(TTXPERCF* parFinestra, const QString& parText, const QString& parCaptura = {})
{
    tCellaSubclau resultat;
    RespostaModal<TM72FinestraBuscar> llista([&](TM72FinestraBuscar* parLlista) {
        resultat.FilesLlista = parLlista->DBGrid ? parLlista->DBGrid->Model().RowCount() : -1;
        if (!parCaptura.isEmpty())
            CapturaFinestra(parLlista, parCaptura);
        parLlista->BotoESC->click();
    });
    tM72StringGridModel& dades = parFinestra->Reixa->Dades();
    dades.Posiciona(cColumnaSubclau, 0);
    parFinestra->Reixa->EntraACellActual();
    QCoreApplication::processEvents();
    tM72InplaceEdit* editor = parFinestra->Reixa->InplaceEdit();
    EXPECT_TRUE(editor && editor->isVisible());
    if (!editor)
        return resultat;
    editor->selectAll();
    QTest::keyClick(editor, Qt::Key_Delete);
    for (const QChar c : parText)
        QTest::keyClick(editor, c.toLatin1());
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    resultat.Refusada = dades.Cells(cColumnaSubclau, 0).trimmed() != parText.trimmed() || llista.Respost();
    if (parFinestra->Reixa->InplaceEdit() && parFinestra->Reixa->InplaceEdit()->isVisible())
        QTest::keyClick(parFinestra->Reixa->InplaceEdit(), Qt::Key_Escape);
    QCoreApplication::processEvents();
    return resultat;
}

void EscriuClau(TTXPERCF* parFinestra, const QString& parClau)
{
    tM72StringGridModel& dades = parFinestra->Reixa->Dades();
    dades.Posiciona(cColumnaClau, 0);
    parFinestra->Reixa->EntraACellActual();
    QCoreApplication::processEvents();
    tM72InplaceEdit* editor = parFinestra->Reixa->InplaceEdit();
    ASSERT_TRUE(editor && editor->isVisible());
    editor->selectAll();
    QTest::keyClicks(editor, parClau);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(dades.Cells(cColumnaClau, 0).trimmed(), parClau);
}

// Key L has 25 subkeys in 2017: "25" is taken, "26" refused with the list of the 25 (texts 10482
// to 10506) offered; "0" and a blank subkey are refused for every key from B to L; key A takes
// any subkey.
TEST_F(Finestres2017Test, ThePayeesGridTakesTheSubkeysOf2017)
{
    // The start-up put the edition's check in place.
    struct tCas {
        const char* Clau;
        const char* Subclau;
        bool Valida;
    };
    for (const tCas& cas : {tCas{"L", "25", true}, tCas{"L", "26", false}, tCas{"L", "28", false},
                            tCas{"L", "1", true}, tCas{"A", "26", true}, tCas{"A", "", true}, tCas{"A", "XX", true}})
        EXPECT_EQ(OnValidaSubclau190(QLatin1String(cas.Clau), QLatin1String(cas.Subclau)), cas.Valida)
            << cas.Clau << "/" << cas.Subclau;
    for (const char* clau : {"B", "E", "F", "G", "H", "I", "K", "L"})
        for (const char* subclau : {"0", "", " "})
            EXPECT_FALSE(OnValidaSubclau190(QLatin1String(clau), QLatin1String(subclau))) << clau << "/'" << subclau << "'";

    // A company with its model 190 return of the year open, as the payees' window asks.
    constexpr int cEmpresa = 773;
    Connexio().ExecSQL(QStringLiteral("DELETE FROM TX190 WHERE D_EMPRESA=%1").arg(cEmpresa));
    Connexio().ExecSQL(QStringLiteral("DELETE FROM TXEMP WHERE E_NUMERO=%1").arg(cEmpresa));
    Connexio().ExecSQL(
        QStringLiteral("INSERT INTO TXEMP (E_NUMERO, E_NOMBRE, E_NIF, E_190) VALUES (%1, 'PAGADORA 2017 SL', 'B12345674', 'S')").arg(cEmpresa));
    Connexio().ExecSQL(QStringLiteral("INSERT INTO TX190 (D_EMPRESA, D_PERIODO, D_NUM_DEC) VALUES (%1, 'AN', 0)").arg(cEmpresa));
    Caixes caixes;
    TTXPERCF* finestra = ObrePercepcions(QStringLiteral("190"), cEmpresa, QStringLiteral("12345678Z"));
    ASSERT_NE(finestra, nullptr);
    ASSERT_NO_FATAL_FAILURE(EscriuClau(finestra, QStringLiteral("L")));
    const tCellaSubclau s26 = EscriuSubclau(finestra, QStringLiteral("26"), QStringLiteral("Taxora72017_Percepciones_SubclavesL"));
    EXPECT_TRUE(s26.Refusada);
    EXPECT_EQ(s26.FilesLlista, 25);
    const tCellaSubclau s25 = EscriuSubclau(finestra, QStringLiteral("25"));
    EXPECT_FALSE(s25.Refusada);
    EXPECT_EQ(s25.FilesLlista, -1);
    CapturaFinestra(finestra, QStringLiteral("Taxora72017_Percepciones"));
    EXPECT_TRUE(EscriuSubclau(finestra, QStringLiteral("0")).Refusada);
    // Key A has no subkeys: the line keeps none.
    ASSERT_NO_FATAL_FAILURE(EscriuClau(finestra, QStringLiteral("A")));
    EXPECT_TRUE(finestra->Reixa->Dades().Cells(cColumnaSubclau, 0).trimmed().isEmpty());
    EXPECT_TRUE(caixes.Textos.isEmpty()) << caixes.Textos.join(u'|').toStdString();
    finestra->PosaEstat(etBuit);
}

// ---- The SII records window

// A company with the SII and a book A and B record each, as the SII import writes them into the
// version-1.0 books of a 2017 company (no period, reference or marks of version 1.1).
void EscriuEmpresaSII2017(DbConnection& parConnexio, int parEmpresa)
{
    DbConnection& c = parConnexio;
    for (const char* taula : {"TXSIIA", "TXSIIB"})
        c.ExecSQL(QStringLiteral("DELETE FROM %1 WHERE R_EMPRESA=%2").arg(QLatin1String(taula)).arg(parEmpresa));
    c.ExecSQL(QStringLiteral("DELETE FROM TXSII WHERE D_EMPRESA=%1").arg(parEmpresa));
    c.ExecSQL(QStringLiteral("DELETE FROM TXEMP WHERE E_NUMERO=%1").arg(parEmpresa));
    c.ExecSQL(QStringLiteral("INSERT INTO TXEMP (E_NUMERO, E_NOMBRE, E_NIF, E_SII) VALUES (%1, 'LIBROS SII 2017 SL', "
                             "'B12345674', 'S')")
                  .arg(parEmpresa));
    c.ExecSQL(QStringLiteral("INSERT INTO TXSII (D_EMPRESA) VALUES (%1)").arg(parEmpresa));
    c.ExecSQL(QStringLiteral("INSERT INTO TXSIIA (R_ID, R_EMPRESA, R_ESTADO, R_CONTRASTE, R_EF_NIF, R_NUM_FAC, "
                             "R_FECH_FAC, R_TIP_FAC, R_CLV_REG, R_DESCRIP, R_CON_NOM, R_CON_NIF, R_TOTAL) VALUES "
                             "(:id, :e, 'P', 'P', 'B12345674', 'F-1', :fecha, 'F1', '01', 'VENTA', 'CLIENTE SA', "
                             "'12345678Z', 121)"),
              DbParams({{QStringLiteral("id"), parEmpresa * 1000 + 1},
                        {QStringLiteral("e"), parEmpresa},
                        {QStringLiteral("fecha"), QDate(2017, 9, 12)}}));
    c.ExecSQL(QStringLiteral("INSERT INTO TXSIIB (R_ID, R_EMPRESA, R_ESTADO, R_CONTRASTE, R_EF_NIF, R_NUM_FAC, "
                             "R_FECH_FAC, R_FECH_CON, R_TIP_FAC, R_CLV_REG, R_DESCRIP, R_CON_NOM, R_CON_NIF, R_TOTAL) "
                             "VALUES (:id, :e, 'P', 'P', 'A28000016', 'C-7', :fecha, :fecha, 'F1', '01', 'COMPRA', "
                             "'PROVEEDOR SA', 'A28000016', 242)"),
              DbParams({{QStringLiteral("id"), parEmpresa * 1000 + 2},
                        {QStringLiteral("e"), parEmpresa},
                        {QStringLiteral("fecha"), QDate(2017, 10, 3)}}));
}

class SiiRegistres2017Test : public Finestres2017Test {
protected:
    void TearDown() override
    {
        Caixes tancament;
        if (SIIMantenimentMF) {
            SIIMantenimentMF->close();
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        EXPECT_TRUE(SIIMantenimentMF.isNull()) << tancament.Textos.join(u'|').toStdString();
        Finestres2017Test::TearDown();
    }

    // The window from its menu item, the company typed and Intro, the book's page clicked.
    TSIIMantenimentMF* Obre(int parEmpresa, int parPagina)
    {
        Caixes caixes;
        QString errada;
        ResponModal("TM72FinestraError", [&](QWidget* parFinestra) {
            if (auto* memo = parFinestra->findChild<QPlainTextEdit*>())
                errada = memo->toPlainText();
            parFinestra->close();
        });
        TSIIMantenimentMF* f = ObreSenseCaixes(parEmpresa, parPagina);
        EXPECT_TRUE(errada.isEmpty()) << errada.toStdString();
        EXPECT_TRUE(caixes.Textos.isEmpty()) << caixes.Textos.join(u'|').toStdString();
        return f;
    }
    TSIIMantenimentMF* ObreSenseCaixes(int parEmpresa, int parPagina)
    {
        QAction* accio = principal->AccioMenu(cOperacioSII);
        EXPECT_TRUE(accio && accio->isEnabled());
        if (!accio || !accio->isEnabled())
            return nullptr;
        accio->trigger();
        QCoreApplication::processEvents();
        TSIIMantenimentMF* f = SIIMantenimentMF;
        EXPECT_NE(f, nullptr);
        if (!f)
            return nullptr;
        f->Empresa->setFocus();
        QTest::keyClicks(f->Empresa, QString::number(parEmpresa));
        QTest::keyClick(f->Empresa, Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_EQ(f->NumEmpresa(), parEmpresa);
        QTabBar* pestanyes = f->PageControl->tabBar();
        QTest::mouseClick(pestanyes, Qt::LeftButton, {}, pestanyes->tabRect(parPagina).center());
        QCoreApplication::processEvents();
        EXPECT_EQ(f->PageControl->currentIndex(), parPagina);
        return f;
    }

    // A click into a detail field and the text typed over what it showed.
    static void Escriu(QWidget* parControl, const QString& parText)
    {
        ASSERT_NE(parControl, nullptr);
        QTest::mouseClick(parControl, Qt::LeftButton);
        QCoreApplication::processEvents();
        ASSERT_TRUE(parControl->hasFocus()) << parControl->objectName().toStdString();
        if (auto* e = qobject_cast<QLineEdit*>(parControl))
            e->selectAll();
        QTest::keyClicks(parControl, parText);
    }

    // The record's description changed and saved with FIN: the message boxes shown.
    QStringList CanviaDescripcio(TSIIMantenimentMF* parFinestra, QChar parLlibre, const QString& parText)
    {
        [&] { ASSERT_NO_FATAL_FAILURE(Escriu(parFinestra->Control(parLlibre, QStringLiteral("R_DESCRIP")), parText)); }();
        Caixes caixes;
        QTest::mouseClick(parFinestra->BotoFIN, Qt::LeftButton);
        QCoreApplication::processEvents();
        return caixes.Textos;
    }
};

const QStringList cCampsVersio11A{QStringLiteral("R_REF_EXT"), QStringLiteral("R_FS_72_73"), QStringLiteral("R_D_PLAZO"),
                                  QStringLiteral("R_MER_GAS"), QStringLiteral("R_CON"), QStringLiteral("R_PER_IVA")};
const QStringList cCampsVersio11B{QStringLiteral("R_REF_EXT"), QStringLiteral("R_FS_72_73"), QStringLiteral("R_D_PLAZO"),
                                  QStringLiteral("R_PER_IVA")};

// Book A of a 2017 company: none of the six version-1.1 fields is shown, the record's row and
// detail load, and a change is saved without a message, the period of the record being the month
// of its date as the services take it.
TEST_F(SiiRegistres2017Test, TheIssuedInvoicesOfA2017CompanyAreShownAndSavedWithTheirBooksFields)
{
    constexpr int cEmpresa = 771;
    EscriuEmpresaSII2017(Connexio(), cEmpresa);
    TSIIMantenimentMF* f = Obre(cEmpresa, 1);
    ASSERT_TRUE(f);
    tM72DBGrid* reixa = f->Reixa(u'A');
    ASSERT_TRUE(reixa->Active());
    ASSERT_TRUE(reixa->TeDades());
    for (const QString& camp : cCampsVersio11A) {
        EXPECT_EQ(f->Control(u'A', camp), nullptr) << camp.toStdString();
        QWidget* control = f->findChild<QWidget*>(QStringLiteral("A") + camp);
        ASSERT_NE(control, nullptr) << camp.toStdString();
        EXPECT_FALSE(control->isVisible()) << camp.toStdString();
    }
    // The 2018 grid's 39 columns less the six.
    EXPECT_EQ(reixa->ColCount(), 33);
    auto* numero = qobject_cast<tM72Edit*>(f->Control(u'A', QStringLiteral("R_NUM_FAC")));
    ASSERT_NE(numero, nullptr);
    EXPECT_EQ(numero->text().trimmed(), QStringLiteral("F-1"));
    EXPECT_TRUE(f->Control(u'A', QStringLiteral("R_CON_NOM"))->isVisible());
    CapturaFinestra(f, QStringLiteral("Taxora72017_SII_FacturasEmitidas"));

    const QStringList caixes = CanviaDescripcio(f, u'A', QStringLiteral("VENTA 2017"));
    EXPECT_TRUE(caixes.isEmpty()) << caixes.join(u'|').toStdString();
    EXPECT_EQ(Compta(QStringLiteral("SELECT COUNT(*) FROM TXSIIA WHERE R_ID=771001 AND R_DESCRIP='VENTA 2017'")), 1);
}

// Book B of a 2017 company: without the period field the accounting date's window check stays
// silent, and a change is saved.
TEST_F(SiiRegistres2017Test, TheReceivedInvoicesOfA2017CompanyAreSavedWithoutAPeriod)
{
    constexpr int cEmpresa = 772;
    EscriuEmpresaSII2017(Connexio(), cEmpresa);
    TSIIMantenimentMF* f = Obre(cEmpresa, 2);
    ASSERT_TRUE(f);
    ASSERT_TRUE(f->Reixa(u'B')->TeDades());
    for (const QString& camp : cCampsVersio11B)
        EXPECT_EQ(f->Control(u'B', camp), nullptr) << camp.toStdString();
    EXPECT_EQ(f->Reixa(u'B')->ColCount(), 34);
    CapturaFinestra(f, QStringLiteral("Taxora72017_SII_FacturasRecibidas"));
    const QStringList caixes = CanviaDescripcio(f, u'B', QStringLiteral("COMPRA 2017"));
    EXPECT_TRUE(caixes.isEmpty()) << caixes.join(u'|').toStdString();
    EXPECT_EQ(Compta(QStringLiteral("SELECT COUNT(*) FROM TXSIIB WHERE R_ID=772002 AND R_DESCRIP='COMPRA 2017'")), 1);
}

}  // namespace

int main(int argc, char** argv)
{
    tArrencadaProves arrencada;
    arrencada.PreparaArrel = PosaCarpetaEdicio2017;
    return ExecutaProves(argc, argv, arrencada);
}
