// The report engine's message box (button places, focus, marks, Escape, placing) and the export
// dialog's page-range panel, offscreen; and the range rules without a window.

#include "Llistats.Motor.Dlg.h"

#include "Buttons.h"
#include "CapturaFinestres.h"
#include "M72.Controls.Idioma.Escriptori.h"
#include "M72.GLOB.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace {

// Drives the report message box and the export dialog while they are open, and checks the
// page-range functions without a window. A modal call returns only when its window closes, so a
// test first gives ResponModal a function to run inside the open window and then executes it. For
// the message box mostra does both: mira copies the window's state into a Vista, the keys are
// sent, and a box still open is closed with -1. The checks then run on that copy. The export tests
// start from an Exportacio and read the answers from the dialog's fields.
struct Vista {
    QList<QPair<QString, int>> Botons;  // shown buttons, left to right: name and left
    QString Enfocat;
    QString TextPla;
    int AlcadaText = 0;
    QPoint Posicio;
    bool PrimeraParaulaNegreta = false;
};

Vista mira(QWidget* parModal)
{
    Vista vista;
    auto* caixa = qobject_cast<TLlistatsDLGF*>(parModal);
    // Another kind of window gives an empty Vista, so the test fails on its comparisons and not on
    // a null pointer.
    if (!caixa)
        return vista;
    for (tM72BotoLlarg* boto : {caixa->Aceptar, caixa->Si, caixa->No, caixa->Cancelar, caixa->Reintentar,
                                caixa->Ignorar})
        if (boto->isVisible())
            vista.Botons.append({boto->objectName(), boto->x()});
    // The loop above visits the buttons in a fixed order, so they are sorted by left edge to get
    // the order seen on the screen.
    std::sort(vista.Botons.begin(), vista.Botons.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    QWidget* focus = QApplication::focusWidget();
    // Focus on anything but one of these buttons, such as the text, counts as no button focused.
    vista.Enfocat = focus && focus->inherits("tM72BotoLlarg") ? focus->objectName() : QString();
    vista.TextPla = caixa->Texto->toPlainText();
    vista.AlcadaText = caixa->Texto->height();
    vista.Posicio = caixa->pos();
    QTextCursor cursor(caixa->Texto->document());
    // With the cursor at position 1, charFormat() describes the character before it, the first
    // letter of the text.
    cursor.setPosition(1);
    vista.PrimeraParaulaNegreta = cursor.charFormat().fontWeight() == QFont::Bold;
    return vista;
}

int mostra(const QString& parText, tM72TipusMissatge parTipus, tLLBotonsDlg parBotons, tLLBotoDefecteDlg parDefecte,
           Vista& parVista, const QList<int>& parTecles, const QString& parCaptura = QString())
{
    ResponModal([&](QWidget* parModal) {
        parVista = mira(parModal);
        if (!parCaptura.isEmpty())
            CapturaFinestra(parModal, parCaptura);
        // The focused widget is looked up again for each key, since the key before may have moved
        // it. With no focus the key goes to the box itself.
        for (int tecla : parTecles)
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : parModal, Qt::Key(tecla));
        // Ends exec() when the keys left the box open. The -1 that mostra then returns tells the
        // caller that no button answered.
        if (parModal->isVisible())
            qobject_cast<TLlistatsDLGF*>(parModal)->done(-1);
    });
    TLlistatsDLGF caixa;
    caixa.PreparaLlistats(parText, parTipus, parBotons, parDefecte, QStringLiteral("Informes"), 0);
    return caixa.exec();
}

QList<int> lefts(const Vista& parVista)
{
    QList<int> posicions;
    for (const auto& boto : parVista.Botons)
        posicions.append(boto.second);
    return posicions;
}

TEST(ReportMessageBox, OnlyTheDefaultButtonTakesTheFocusAndHelpTakesASlot)
{
    Vista vista;
    // Default OK, not shown: neither yes nor no has the focus; Escape answers no.
    EXPECT_EQ(mostra(QStringLiteral("¿Sustituir?"), mtConfirmation, lbYes | lbNo, lbdOK, vista, {Qt::Key_Escape},
                     QStringLiteral("SiNoSenseFocus")),
              mr::No);
    // Button slots are 118 pixels apart, at 57, 175 and 293, and two buttons fill the two on the
    // right.
    EXPECT_EQ(lefts(vista), (QList<int>{175, 293}));
    EXPECT_EQ(vista.Enfocat, QString());
    mostra(QStringLiteral("¿Sustituir?"), mtConfirmation, lbYes | lbNo | lbHelp, lbdYes, vista, {},
           QStringLiteral("SiNoAmbAjuda"));
    // The help button is not in the list but takes the slot at 293, which pushes yes and no one
    // place left, to 57 and 175.
    EXPECT_EQ(lefts(vista), (QList<int>{57, 175}));
    EXPECT_EQ(vista.Enfocat, QStringLiteral("Si"));
    // Abort and the "all" buttons show nothing and take no slot.
    mostra(QStringLiteral("x"), mtError, lbOK | lbCancel | lbAbort | lbAll | lbYesToAll, lbdCancel, vista, {});
    // Five flags were passed, yet the places are those of a box with two buttons.
    EXPECT_EQ(lefts(vista), (QList<int>{175, 293}));
    EXPECT_EQ(vista.Enfocat, QStringLiteral("Cancelar"));
}

TEST(ReportMessageBox, EscapeInAnOkBoxDoesNothing)
{
    Vista vista;
    // Two keys are sent: Escape has to leave the box open so that Return can still press the OK
    // button.
    EXPECT_EQ(mostra(QStringLiteral("Hecho."), mtInformation, lbOK, lbdOK, vista, {Qt::Key_Escape, Qt::Key_Return}),
              mr::Ok);
    EXPECT_EQ(vista.Enfocat, QStringLiteral("Aceptar"));
    // With Escape alone nothing answers the box, so the result is the -1 with which mostra closes
    // it.
    EXPECT_EQ(mostra(QStringLiteral("Hecho."), mtInformation, lbOK, lbdOK, vista, {Qt::Key_Escape}), -1);
}

TEST(ReportMessageBox, BoldMarksAndLineBreaks)
{
    Vista una;
    mostra(QStringLiteral("Uno"), mtWarning, lbOK, lbdOK, una, {Qt::Key_Return});
    Vista dues;
    // Text from {b} to {n} is bold and \xd is a line break; the doubled backslash keeps the mark
    // in the string for the box to read. The mark must end at the d, although the c of "continuar"
    // is a hexadecimal digit too.
    mostra(QStringLiteral("{b}Informe{n} sin páginas\\xdcontinuar"), mtWarning, lbOK, lbdOK, dues, {Qt::Key_Return},
           QStringLiteral("NegretaISalt"));
    EXPECT_EQ(dues.TextPla, QStringLiteral("Informe sin páginas\ncontinuar"));
    EXPECT_TRUE(dues.PrimeraParaulaNegreta);
    EXPECT_FALSE(una.PrimeraParaulaNegreta);
    // The one-line box is the measure: a second line of text adds 16 pixels.
    EXPECT_EQ(dues.AlcadaText, una.AlcadaText + 16);
}

TEST(ReportMessageBox, NumberedTextCentredOnTheScreenWithoutAMainWindow)
{
    tM72GLOB glob{QStringList{}};
    InstallaTraduccioEscriptori();
    ASSERT_TRUE(glob.Idioma->ObraLlibreria(QStringLiteral("TX"), false, 1, QStringLiteral(TAXORA_TEXTS_DIR)));
    Vista vista;
    QSize mida;
    ResponModal([&](QWidget* parModal) {
        vista = mira(parModal);
        // Position and size are taken while the box is open, because the check below needs both
        // after it has closed.
        mida = parModal->size();
        CapturaFinestra(parModal, QStringLiteral("Text166"));
        qobject_cast<TLlistatsDLGF*>(parModal)->Si->click();
    });
    EXPECT_EQ(MostraDialegLlistats(166, mtInformation, lbYes | lbNo, lbdOK, 0, 0), mr::Yes);
    EXPECT_EQ(vista.TextPla, QString::fromUtf8("El fichero ya existe. ¿Desea sustituirlo?"));
    const QRect pantalla = QGuiApplication::primaryScreen()->geometry();
    // The box is centred on the full geometry of the screen. The halves are whole-number
    // divisions, so an odd difference drops its last half pixel.
    EXPECT_EQ(vista.Posicio, QPoint(pantalla.x() + (pantalla.width() - mida.width()) / 2,
                                    pantalla.y() + (pantalla.height() - mida.height()) / 2));
}

TEST(ExportRange, ClosingRulesAndAnswers)
{
    // With a range chosen, 5 to 3 is refused for its order and 3 to 5 for passing the maximum of
    // 4, while zeros and blanks are let through. With all pages chosen the typed numbers are not
    // looked at, so 9 to 1 passes.
    const struct {
        bool Rang;
        const char* Ini;
        const char* Fin;
        int Max;
        bool Acceptable;
    } casos[] = {
        {true, "5", "3", 100, false}, {true, "0", "0", 100, true}, {true, "", "", 100, true},
        {true, "3", "5", 4, false},   {true, "4", "4", 4, true},   {false, "9", "1", 4, true},
    };
    for (const auto& cas : casos)
        EXPECT_EQ(RangExportacioAcceptable(cas.Rang, QLatin1String(cas.Ini), QLatin1String(cas.Fin), cas.Max),
                  cas.Acceptable)
            << cas.Ini << "-" << cas.Fin;
    // With all pages chosen the typed 7 and 9 are dropped and the answer is 1 to 12, the maximum.
    const tLLRangExportacio tot = RangExportacioTancat(false, QStringLiteral("7"), QStringLiteral("9"), 12);
    EXPECT_EQ(tot.SeleccioIndex, 0);
    EXPECT_EQ(tot.PagIni, 1);
    EXPECT_EQ(tot.PagFin, 12);
    // The text for the last page is 1 here although PagFin is 12; only a chosen range shows its
    // own last page, such as the 4 below.
    EXPECT_EQ(TextPlanaFinalExportacio(tot), QStringLiteral("1"));
    const tLLRangExportacio rang = RangExportacioTancat(true, QStringLiteral("2"), QStringLiteral("4"), 12);
    EXPECT_EQ(rang.SeleccioIndex, 1);
    EXPECT_EQ(rang.PagIni, 2);
    EXPECT_EQ(TextPlanaFinalExportacio(rang), QStringLiteral("4"));
}

// A dialog ready for the export tests, with three file types and twelve pages. FilterIndexPDF
// counts from 1, so 1 is the PDF filter, the first in the list. The folder is declared before the
// dialog and so is removed after it.
struct Exportacio {
    QTemporaryDir Carpeta;
    tLLExportDialog Dialeg;
    Exportacio()
    {
        Dialeg.setDirectory(Carpeta.path());
        Dialeg.setNameFilters({QStringLiteral("Documento PDF (*.pdf)"), QStringLiteral("Libro Excel (*.xlsx)"),
                               QStringLiteral("Texto (*.txt)")});
        Dialeg.MostrarSeleccio = true;
        Dialeg.FilterIndexPDF = 1;
        Dialeg.MaxPag = 12;
        Dialeg.selectFile(Carpeta.filePath(QStringLiteral("Export.pdf")));
    }
};

TEST(ExportDialog, ARangeFiveToThreeStaysOpenAndZeroToZeroCloses)
{
    Exportacio e;
    bool obertDespres53 = false;
    ResponModal("tLLExportDialog", [&](QWidget*) {
        e.Dialeg.FRadioPag->click();
        e.Dialeg.FEditPagIni->setText(QStringLiteral("5"));
        e.Dialeg.FEditPagFin->setText(QStringLiteral("3"));
        CapturaFinestra(&e.Dialeg, QStringLiteral("ExportRang53"));
        e.Dialeg.accept();
        // A refused accept() shows only in the dialog staying visible, so this is noted now,
        // before the second accept() closes it.
        obertDespres53 = e.Dialeg.isVisible();
        e.Dialeg.FEditPagIni->setText(QStringLiteral("0"));
        e.Dialeg.FEditPagFin->setText(QStringLiteral("0"));
        e.Dialeg.accept();
    });
    EXPECT_TRUE(e.Dialeg.Execute());
    EXPECT_TRUE(obertDespres53);
    EXPECT_EQ(e.Dialeg.SeleccioIndex, 1);
    // The zeros come back as typed; they are not turned into the first and last page.
    EXPECT_EQ(e.Dialeg.PagIni, 0);
    EXPECT_EQ(e.Dialeg.PagFin, 0);
}

TEST(ExportDialog, AllPagesGivesOneAndTheMaximumAndEditsOnlyTakeDigits)
{
    Exportacio e;
    // Values set before opening are shown by the dialog: index 1 chooses the range, and 2 and 3
    // fill the two edits.
    e.Dialeg.SeleccioIndex = 1;
    e.Dialeg.PagIni = 2;
    e.Dialeg.PagFin = 3;
    QString iniAlObrir, fiAlObrir, teclejat;
    bool editsActius = false;
    ResponModal("tLLExportDialog", [&](QWidget*) {
        iniAlObrir = e.Dialeg.FEditPagIni->text();
        fiAlObrir = e.Dialeg.FEditPagFin->text();
        e.Dialeg.FEditPagFin->clear();
        // The letters and the minus sign are dropped, leaving 791234, and the edit stops at four
        // characters: 7912.
        QTest::keyClicks(e.Dialeg.FEditPagFin, QStringLiteral("7a-x91234"));
        teclejat = e.Dialeg.FEditPagFin->text();
        // The edits still hold 2 and 7912, far above the maximum of 12. Choosing all pages makes
        // accept() ignore them and answer 1 to 12.
        e.Dialeg.FRadioTot->click();
        editsActius = e.Dialeg.FEditPagIni->isEnabled();
        e.Dialeg.accept();
    });
    EXPECT_TRUE(e.Dialeg.Execute());
    EXPECT_EQ(iniAlObrir, QStringLiteral("2"));
    EXPECT_EQ(fiAlObrir, QStringLiteral("3"));
    EXPECT_EQ(teclejat, QStringLiteral("7912"));
    EXPECT_FALSE(editsActius);
    EXPECT_EQ(e.Dialeg.SeleccioIndex, 0);
    EXPECT_EQ(e.Dialeg.PagIni, 1);
    EXPECT_EQ(e.Dialeg.PagFin, 12);
    // Opened again with all pages: the last page shows 1, not the maximum.
    ResponModal("tLLExportDialog", [&](QWidget*) {
        fiAlObrir = e.Dialeg.FEditPagFin->text();
        e.Dialeg.reject();
    });
    EXPECT_FALSE(e.Dialeg.Execute());
    EXPECT_EQ(fiAlObrir, QStringLiteral("1"));
}

TEST(ExportDialog, AnotherFileTypeDisablesThePageChoice)
{
    Exportacio e;
    // Starts with a range chosen; with all pages the edits would be disabled for every file type
    // and the test would show nothing about the type.
    e.Dialeg.SeleccioIndex = 1;
    QList<bool> panell, edits;
    ResponModal("tLLExportDialog", [&](QWidget*) {
        auto* tipus = e.Dialeg.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        ASSERT_NE(tipus, nullptr);
        // PDF, Excel, text and PDF again: the last step shows that the page choice comes back and
        // the range is still chosen.
        for (int index : {0, 1, 2, 0}) {
            tipus->setCurrentIndex(index);
            panell << e.Dialeg.FRadioPag->isEnabled();
            edits << e.Dialeg.FEditPagIni->isEnabled();
            if (index == 1)
                CapturaFinestra(&e.Dialeg, QStringLiteral("ExportExcelSenseRang"));
        }
        e.Dialeg.reject();
    });
    e.Dialeg.Execute();
    EXPECT_EQ(panell, (QList<bool>{true, false, false, true}));
    EXPECT_EQ(edits, (QList<bool>{true, false, false, true}));
}

}  // namespace
