// The duplicate, duplicate-recovery and rebuild windows opened from the main window's commands,
// offscreen: on embedded Firebird a duplicate of the open company is made, listed, restored over
// the company and deleted, and the company is rebuilt; on MariaDB none of them can run.

#include "../../../../app/tests/GlobProva.h"
#include "CapturaFinestres.h"
#include "M72.Finestres.Main.h"
#include "M72.Operacions.CopiaSeguretatDialegs.h"
#include "M72.Operacions.Duplicat.h"
#include "M72.Operacions.DuplicatRecuperacio.h"
#include "M72.Operacions.Reconstruccio.h"
#include "MessageBox.h"
#include "WinPaths.h"

#include <QComboBox>
#include <QDir>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Each test runs with an open company that holds one movement and with the main window shown. A
// ResponModal handler is registered before the command that opens its window. It copies what it
// sees into the test's locals, which are checked once the command has returned.
class DuplicatFinestres : public GlobComuTest {
protected:
    void SetUp() override
    {
        ObraGlobAmbAna(QStringLiteral("2018"), QStringLiteral("PC-ANA"));
        // A skip or a fatal failure inside ObraGlobAmbAna returns only from that function, so it
        // has to be tested here before glob is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        glob->DataCompilacioPrograma = QStringLiteral("03/01/19");
        glob->PosaNomUsuari(QStringLiteral("Ana"));
        glob->PosaDataUsuari(QDateTime(QDate(2018, 3, 14), QTime(9, 0)));
        ASSERT_TRUE(glob->Idioma->ObraLlibreria(QStringLiteral("TX"), false, 1, QStringLiteral(TAXORA_TEXTS_DIR)));
        finestra = std::make_unique<TM72MainF>();
        // No keyboard modifier is reported, whatever keys are held on the machine that runs the
        // tests.
        finestra->Modificadors = [] { return Qt::KeyboardModifiers(); };
        glob->CreaEmpresa(QStringLiteral("2018"), QStringLiteral("1"), QString::fromUtf8("Sólo Lectura"));
        ASSERT_TRUE(glob->EmpresaOberta());
        finestra->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(finestra.get()));
        // The baseline row: a test overwrites it or leaves it, and its text then tells which data
        // the company holds.
        PosaConcepte(QStringLiteral("original"));
    }

    void TearDown() override
    {
        // The window goes before the base class tears down. Left to the unique_ptr it would live
        // until the fixture's destructor, which runs after TearDown.
        finestra.reset();
        GlobComuTest::TearDown();
    }

    // Empties the table first, so that it holds exactly one row and Concepte needs no ordering.
    void PosaConcepte(const QString& parConcepte)
    {
        DbConnection& connexio = context->ConnexioEmpresa();
        connexio.ExecSQL(QStringLiteral("DELETE FROM TXMOV"));
        connexio.ExecSQL(QStringLiteral("INSERT INTO TXMOV (M_ID, M_CONCEPTO, M_IMPORTE) VALUES (1, :C, 1)"),
                         DbParams({{"C", parConcepte}}));
    }

    // Takes the connection from the context on every call, since a restore or a rebuild may have
    // run since the last one. No row gives an empty string.
    QString Concepte()
    {
        auto query = context->ConnexioEmpresa().Open(QStringLiteral("SELECT M_CONCEPTO FROM TXMOV"));
        return query->Next() ? query->Value(0).toString().trimmed() : QString();
    }

    // File names only, sorted by name. A folder that does not exist gives an empty list, the same
    // as no duplicates.
    QStringList Duplicats() const
    {
        return QDir(winpaths::toLocal(QStringLiteral("C:\\ZLINE72\\DATOS\\DUP\\")))
            .entryList({QStringLiteral("*.dup")}, QDir::Files, QDir::Name);
    }

    // Read as Latin-1, one character per byte, so the accented headings compared below match a log
    // in that encoding. Without a log the result is empty: contains is false and count is 0.
    QString Zevu()
    {
        QFile f(root.file(QStringLiteral("TXZEVU.TXT")));
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
    }

    // Suffix that keeps one engine's captures from overwriting the other's.
    QString Motor() const { return GetParam() == te_FireBird ? QStringLiteral("firebird") : QStringLiteral("mariadb"); }

    std::unique_ptr<TM72MainF> finestra;
};

// On MariaDB the menu hides both and the windows, opened all the same, cannot run.
TEST_P(DuplicatFinestres, DuplicateRestoreAndDeleteFromTheMainWindow)
{
    for (int comanda : {1030, 1031}) {
        // Fatal, because the next line dereferences the action.
        ASSERT_TRUE(finestra->AccioMenu(comanda)) << comanda;
        EXPECT_EQ(finestra->AccioMenu(comanda)->isVisible(), GetParam() == te_FireBird) << comanda;
    }
    // Firebird goes through the menu command; MariaDB calls the function that opens the window, so
    // the window's own refusal is tested and not just the hidden action.
    const auto obre = [&](int parComanda) {
        if (GetParam() == te_FireBird)
            EXPECT_TRUE(finestra->ExecutaComandaMenu(parComanda, nullptr));
        else if (parComanda == 1030)
            ObreDuplicat();
        else
            ObreDuplicatRecuperacio();
    };

    bool acceptar = false;
    bool combo = false;
    // Starts empty, so the check of its ending fails on both engines if the window never came up.
    QString capcalera;
    ResponModal("TM72FinestraDuplicat", [&](QWidget* parModal) {
        auto* f = static_cast<TM72FinestraDuplicat*>(parModal);
        acceptar = f->BotoINT->isVisible() && f->BotoINT->isEnabled();
        combo = f->ComboBoxDisc->isVisible();
        capcalera = f->LCapcalera->text();
        CapturaFinestra(f, QStringLiteral("duplicado_") + Motor());
        if (acceptar) {
            // Set before the click because the duplicate's file name carries it: 14 March 2018 at
            // 09:30:05 gives "#20180314093005.dup".
            f->Moment = QDateTime(QDate(2018, 3, 14), QTime(9, 30, 5));
            f->BotoINT->click();
        } else {
            f->BotoESC->click();
        }
    });
    obre(1030);
    EXPECT_TRUE(capcalera.endsWith(QStringLiteral(" 0001"))) << capcalera.toStdString();
    if (GetParam() == te_MySql) {
        EXPECT_FALSE(acceptar);
        EXPECT_FALSE(combo);
        EXPECT_TRUE(Duplicats().isEmpty());
    } else {
        EXPECT_TRUE(acceptar);
        EXPECT_TRUE(combo);
        ASSERT_EQ(Duplicats().size(), 1);
        EXPECT_TRUE(Duplicats().at(0).endsWith(QStringLiteral("#20180314093005.dup"))) << Duplicats().at(0).toStdString();
        EXPECT_TRUE(Zevu().contains(QStringLiteral("###DUPLICADO DATOS: ")));
    }

    // The recovery lists it; restored, the company has the duplicate's data and is open again.
    PosaConcepte(QStringLiteral("canviat"));
    // Neither of the expected counts (0 and 1), so a handler that never ran shows up as a failure.
    int files = -1;
    ResponModal("TM72FinestraDuplicatRecuperacio", [&](QWidget* parModal) {
        auto* f = static_cast<TM72FinestraDuplicatRecuperacio*>(parModal);
        files = f->Reixa->rowCount();
        acceptar = f->BotoINT->isEnabled();
        CapturaFinestra(f, QStringLiteral("recuperacion_duplicado_") + Motor());
        if (acceptar)
            f->BotoINT->click();
        else
            f->BotoESC->click();
    });
    obre(1031);
    ASSERT_TRUE(glob->EmpresaOberta());
    EXPECT_EQ(context->NumEmpresa(), QStringLiteral("0001"));
    // MariaDB ends here: an empty list, a disabled button and the changed row untouched, hence
    // nothing to delete below.
    if (GetParam() == te_MySql) {
        EXPECT_EQ(files, 0);
        EXPECT_FALSE(acceptar);
        EXPECT_EQ(Concepte(), QStringLiteral("canviat"));
        return;
    }
    EXPECT_EQ(files, 1);
    // The row was changed to "canviat" after the duplicate was made, so reading "original" shows
    // that the data came from the duplicate.
    EXPECT_EQ(Concepte(), QStringLiteral("original"));
    EXPECT_TRUE(Zevu().contains(QStringLiteral("###RECUPERACIÓN DUPLICADO DATOS: ")));

    // Deleted after its question.
    QString pregunta;
    ResponModal("TM72FinestraDuplicatRecuperacio", [&](QWidget* parModal) {
        auto* f = static_cast<TM72FinestraDuplicatRecuperacio*>(parModal);
        // Nested, and registered before BotoSUP is clicked, because the question comes up during
        // that click. The rows are counted after it with the window still open, so 0 means the
        // list itself was refreshed.
        ResponModal("TM72DLGF", [&](QWidget* parCaixa) {
            auto* caixa = static_cast<TM72DLGF*>(parCaixa);
            pregunta = caixa->Texto->toPlainText();
            caixa->Si->click();
        });
        f->BotoSUP->click();
        files = f->Reixa->rowCount();
        f->BotoESC->click();
    });
    EXPECT_TRUE(finestra->ExecutaComandaMenu(1031, nullptr));
    EXPECT_EQ(pregunta, TextPrograma(3164));
    EXPECT_EQ(files, 0);
    EXPECT_TRUE(Duplicats().isEmpty());
}

// Command 1032 opens its window on both engines, unlike the two commands above; on MariaDB just
// its accept button is disabled. The row must survive either way, and the log heading is counted,
// so a second entry would fail as well.
TEST_P(DuplicatFinestres, RebuildKeepsTheCompanyOpenAndLogsIt)
{
    bool acceptar = false;
    ResponModal("TM72FinestraReconstruccio", [&](QWidget* parModal) {
        auto* f = static_cast<TM72FinestraReconstruccio*>(parModal);
        acceptar = f->BotoINT->isEnabled();
        CapturaFinestra(f, QStringLiteral("reconstruccion_") + Motor());
        if (acceptar)
            f->BotoINT->click();
        else
            f->BotoESC->click();
    });
    EXPECT_TRUE(finestra->ExecutaComandaMenu(1032, nullptr));
    EXPECT_EQ(acceptar, GetParam() == te_FireBird);
    ASSERT_TRUE(glob->EmpresaOberta());
    EXPECT_EQ(context->NumEmpresa(), QStringLiteral("0001"));
    EXPECT_EQ(Concepte(), QStringLiteral("original"));
    EXPECT_EQ(Zevu().count(QStringLiteral("###RECONSTRUCCIÓN FICHEROS EMPRESA: ")), GetParam() == te_FireBird ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Duplicats, DuplicatFinestres, TAXORA_ENGINES);

}  // namespace
