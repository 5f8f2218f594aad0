// The reports window as a tax adviser uses it every day, from the program's own start-up: one row
// of a report group run, then another row of the same window chosen and its questions typed key
// by key; the presentation date typed with a four-digit year; and the options panel laid out so
// that its labels, fields and the fixed reports' grid can be read whole.

#include "AdviserSteps.h"
#include "ProgramTestSupport.h"

#include "DeclarationWindow.h"
#include "M72.Finestres.Llistats.h"
#include "PassiveControls.h"
#include "QuestionControl.h"
#include "ChoiceFields.h"
#include "StringGrid.h"
#include "TX.Finestres.Empreses.h"
#include "TaxMainWindow.h"
#include "TypedEdit.h"
#include "WinPaths.h"
#include "FilingRecordHelpers.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

using namespace programtest;

namespace {

constexpr int cTagGrup303 = 10167;

class ReportsWindowRoadTest : public PassesAssessor {
protected:
    // A company with the 303 marked quarterly and its first quarter typed and saved with a
    // presentation date, so that every row of the 303 group finds its return.
    void EmpresaAmb303(int parEmpresa)
    {
        ASSERT_NO_FATAL_FAILURE(
            EmpresaAmbFormularis(parEmpresa, {{QStringLiteral("303"), cColumnaTrimestral}, {QStringLiteral("303"), 5}}));
        TTXEMPMF* empreses = ObreEmpreses();
        ASSERT_NE(empreses, nullptr);
        MostraEmpresa(empreses, parEmpresa);
        ASSERT_EQ(empreses->Estat(), etMostra);
        for (const auto& [camp, text] : {std::pair{empreses->DOMICILIOF, QStringLiteral("Avda. de Aragón, 12")},
                                        std::pair{empreses->LOCALIDADF, QStringLiteral("50001 ZARAGOZA")},
                                        std::pair{empreses->REPRESENTANTE, QStringLiteral("IBÁÑEZ GIL, ÁNGEL")},
                                        std::pair{empreses->NIFR, QStringLiteral("12345678Z")}})
            EscriuA(camp, text);
        Prem(Qt::Key_Return);
        Clica(empreses->BotoFIN);
        empreses->close();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        Caixes caixes;
        TTXMantenimentDeclaracioAbs* finestra = ObreDeclaracio(QStringLiteral("303"), parEmpresa, peTrimestre1);
        ASSERT_NE(finestra, nullptr);
        ASSERT_EQ(finestra->Estat(), etMostra);
        for (const auto& [camp, valor] : {std::pair{QStringLiteral("D_007"), QStringLiteral("1000")},
                                          std::pair{QStringLiteral("D_FECHA"), QStringLiteral("200418")}}) {
            tM72Edit* edit = EditDeCamp(finestra, camp);
            ASSERT_NE(edit, nullptr) << camp.toStdString();
            QTabWidget* pagines = finestra->PageControl;
            for (int i = 0; i < pagines->count(); ++i)
                if (pagines->widget(i)->isAncestorOf(edit) && pagines->currentIndex() != i) {
                    QTest::mouseClick(pagines->tabBar(), Qt::LeftButton, {}, pagines->tabBar()->tabRect(i).center());
                    QCoreApplication::processEvents();
                }
            EscriuA(edit, valor);
            Prem(Qt::Key_Return);
        }
        if (finestra->Estat() == etModificant)
            Clica(finestra->BotoFIN);
        ASSERT_EQ(finestra->Estat(), etMostra) << caixes.Textos.join(u'\n').toStdString();
        ASSERT_EQ(Valor(QStringLiteral("SELECT D_FECHA FROM TX303 WHERE D_EMPRESA=:E AND D_PERIODO='1T'"), parEmpresa).toDate(),
                  QDate(2018, 4, 20));
        finestra->close();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The reports window opened on the 303 group from its "Informes" menu item.
    TM72LLISTF* Grup303()
    {
        ActivaPrincipal();
        QAction* accio = principal->AccioMenu(cTagGrup303);
        EXPECT_TRUE(accio && accio->isEnabled());
        if (!accio || !accio->isEnabled())
            return nullptr;
        accio->trigger();
        QCoreApplication::processEvents();
        TM72LLISTF* llistats = FinestraLlistats();
        EXPECT_NE(llistats, nullptr);
        if (llistats) {
            llistats->activateWindow();
            QCoreApplication::processEvents();
        }
        return llistats;
    }

    void ActivaPrincipal()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (QApplication::activeWindow() != principal) {
            principal->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(principal));
        }
        QCoreApplication::processEvents();
    }


    // The typed edit of a question or an edit of the options panel.
    static tM72Edit* Editor(TM72LLISTF* parLlistats, const QString& parNom)
    {
        QWidget* control = nullptr;
        for (QWidget* w : parLlistats->FinestraOpcions->findChildren<QWidget*>(parNom))
            if (w->isVisible())
                control = w;
        if (auto* pregunta = qobject_cast<tM72Preg*>(control))
            return pregunta->Editor();
        return qobject_cast<tM72Edit*>(control);
    }

    // A click on the question's edit, then its text typed one key at a time: after every key the
    // keys still go to that edit.
    void TeclejaTecla(TM72LLISTF* parLlistats, const QString& parNom, const QString& parText)
    {
        tM72Edit* edit = Editor(parLlistats, parNom);
        ASSERT_NE(edit, nullptr) << parNom.toStdString();
        ActivaPrincipal();
        QTest::mouseClick(edit, Qt::LeftButton);
        QCoreApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), edit) << parNom.toStdString();
        edit->selectAll();
        for (const QChar c : parText) {
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
            QCoreApplication::processEvents();
            QWidget* focus = QApplication::focusWidget();
            ASSERT_EQ(focus, edit) << "after '" << QString(c).toStdString() << "' of " << parNom.toStdString()
                                   << " the keys go to " << (focus ? focus->objectName().toStdString() : "nothing")
                                   << " of " << (focus && focus->parentWidget() ? focus->parentWidget()->objectName().toStdString() : "");
        }
    }

    // The question typed key by key and left with Tab.
    void Respon(TM72LLISTF* parLlistats, const QString& parNom, const QString& parText)
    {
        ASSERT_NO_FATAL_FAILURE(TeclejaTecla(parLlistats, parNom, parText));
        Prem(Qt::Key_Tab);
    }

    // The chosen row run with the run button, or with the record button for a row that only
    // writes its file; the message boxes it shows are noted.
    QStringList Executa(TM72LLISTF* parLlistats)
    {
        Caixes caixes;
        Clica(parLlistats->BotoINT);
        if (!parLlistats->BotoINT->isEnabled()) {
            EXPECT_TRUE(parLlistats->BotoFIN->isEnabled());
            Clica(parLlistats->BotoFIN);
        }
        QCoreApplication::processEvents();
        return caixes.Textos;
    }

    // The fixed grid, 20 pixels a row, shows every report whole with its hot key, above the options.
    static void ReixaSencera(TM72LLISTF* llistats)
    {
        tM72StringGrid* reixa = llistats->ReixaFixes;
        const int files = reixa->RowCount();
        ASSERT_GE(files, 6);
        EXPECT_EQ(reixa->height(), files * 20 + 4);
        QTableView* vista = reixa->Site();
        for (int fila = 0; fila < files; ++fila) {
            const QRect cella = vista->visualRect(reixa->Dades().index(fila, 0));
            const QRect visible = vista->viewport()->rect();
            EXPECT_TRUE(visible.contains(cella)) << "row " << fila << " " << cella.y() << "+" << cella.height() << " in "
                                                 << visible.height();
            // The row's hot key and title fit the first column.
            const QString text = reixa->Cells(0, fila);
            EXPECT_LE(vista->fontMetrics().horizontalAdvance(text) + 4, cella.width()) << text.toStdString();
        }
        // The grid is not hidden behind the options frame.
        EXPECT_LE(reixa->geometry().bottom(), llistats->TitolFinestraOpcions->geometry().top());
    }

    static QString FitxerAEAT(int parEmpresa)
    {
        return winpaths::toLocal(DonaCarpetaAEAT() + QStringLiteral("303%1.TXT").arg(parEmpresa, 4, 10, QLatin1Char('0')));
    }
    static QByteArray Llegeix(const QString& parRuta)
    {
        QFile fitxer(parRuta);
        return fitxer.open(QIODevice::ReadOnly) ? fitxer.readAll() : QByteArray();
    }
};

// After the filing row has run, the printed form's period typed key by key stays in its
// question, its date stays empty and the form finds the presented return.
TEST_F(ReportsWindowRoadTest, AfterARowHasRunTheNextRowsQuestionsKeepTheKeysTheyAreTyped)
{
    constexpr int cEmpresa = 71;
    ASSERT_NO_FATAL_FAILURE(EmpresaAmb303(cEmpresa));
    TM72LLISTF* llistats = Grup303();
    ASSERT_NE(llistats, nullptr);

    QFile::remove(FitxerAEAT(cEmpresa));
    ASSERT_TRUE(TriaFilaGrup(llistats, QStringLiteral("tTXT303")));
    ASSERT_NO_FATAL_FAILURE(Respon(llistats, QStringLiteral("Periodo"), QStringLiteral("1T")));
    ASSERT_NO_FATAL_FAILURE(Respon(llistats, QStringLiteral("NumeroEmpresa"), QString::number(cEmpresa)));
    ASSERT_NO_FATAL_FAILURE(Respon(llistats, QStringLiteral("Fecha"), QStringLiteral("200418")));
    QStringList missatges = Executa(llistats);
    ASSERT_FALSE(Llegeix(FitxerAEAT(cEmpresa)).isEmpty()) << missatges.join(u'\n').toStdString();
    QFile::remove(FitxerAEAT(cEmpresa));

    // The same window, another row: its questions take the keys.
    ActivaPrincipal();
    ASSERT_TRUE(TriaFilaGrup(llistats, QStringLiteral("tTXB303F")));
    ASSERT_NO_FATAL_FAILURE(Respon(llistats, QStringLiteral("Periodo"), QStringLiteral("1T")));
    EXPECT_EQ(Editor(llistats, QStringLiteral("Periodo"))->text().trimmed(), QStringLiteral("1T"));
    EXPECT_TRUE(Editor(llistats, QStringLiteral("Fecha"))->text().isEmpty()) << Editor(llistats, QStringLiteral("Fecha"))->text().toStdString();
    ASSERT_NO_FATAL_FAILURE(Respon(llistats, QStringLiteral("NumeroEmpresa"), QString::number(cEmpresa)));
    EXPECT_TRUE(Editor(llistats, QStringLiteral("Fecha"))->text().isEmpty()) << Editor(llistats, QStringLiteral("Fecha"))->text().toStdString();
    ASSERT_TRUE(TriaFilaGrup(llistats, QStringLiteral("tTXI303")));
    ASSERT_NO_FATAL_FAILURE(Respon(llistats, QStringLiteral("Periodo"), QStringLiteral("1T")));
    tM72Edit* fecha = Editor(llistats, QStringLiteral("Fecha"));
    ASSERT_NE(fecha, nullptr);
    EXPECT_EQ(Editor(llistats, QStringLiteral("Periodo"))->text().trimmed(), QStringLiteral("1T"));
    EXPECT_TRUE(fecha->TextSenseFormat().trimmed().remove(u'/').isEmpty()) << fecha->text().toStdString();
    ASSERT_NO_FATAL_FAILURE(Respon(llistats, QStringLiteral("NumeroEmpresa"), QString::number(cEmpresa)));
    missatges = Executa(llistats);
    EXPECT_TRUE(fecha->text().isEmpty()) << "the run dated the printed form " << fecha->text().toStdString();
    const QByteArray impres = Llegeix(FitxerAEAT(cEmpresa));
    ASSERT_FALSE(impres.isEmpty()) << missatges.join(u'\n').toStdString();
    EXPECT_TRUE(impres.startsWith("<T303020181T0000>")) << impres.left(40).constData();
    for (const QString& m : missatges)
        EXPECT_FALSE(m.contains(QStringLiteral("fecha"), Qt::CaseInsensitive)) << m.toStdString();
}

// The presentation date typed with a two-digit or a four-digit year is the same day.
TEST_F(ReportsWindowRoadTest, ThePresentationDateTakesATwoOrAFourDigitYear)
{
    constexpr int cEmpresa = 72;
    ASSERT_NO_FATAL_FAILURE(EmpresaAmb303(cEmpresa));
    TM72LLISTF* llistats = Grup303();
    ASSERT_NE(llistats, nullptr);
    ASSERT_TRUE(TriaFilaGrup(llistats, QStringLiteral("tTXT303")));
    for (const QString& tecleig : {QStringLiteral("20042018"), QStringLiteral("200418")}) {
        ASSERT_NO_FATAL_FAILURE(Respon(llistats, QStringLiteral("Fecha"), tecleig));
        tM72Edit* fecha = Editor(llistats, QStringLiteral("Fecha"));
        EXPECT_EQ(fecha->Date().date(), QDate(2018, 4, 20)) << tecleig.toStdString() << " shows " << fecha->text().toStdString();
    }
    // The run finds the return presented on that day.
    QFile::remove(FitxerAEAT(cEmpresa));
    ASSERT_NO_FATAL_FAILURE(Respon(llistats, QStringLiteral("Periodo"), QStringLiteral("1T")));
    ASSERT_NO_FATAL_FAILURE(Respon(llistats, QStringLiteral("NumeroEmpresa"), QString::number(cEmpresa)));
    ASSERT_NO_FATAL_FAILURE(Respon(llistats, QStringLiteral("Fecha"), QStringLiteral("20042018")));
    const QStringList missatges = Executa(llistats);
    const QByteArray fitxer = Llegeix(FitxerAEAT(cEmpresa));
    ASSERT_FALSE(fitxer.isEmpty()) << missatges.join(u'\n').toStdString();
    EXPECT_TRUE(fitxer.startsWith("<T303020181T0000>")) << fitxer.left(40).constData();
}

// No label of the options panel runs into the field beside it, no control of the panel is cut by
// its edges, and the fixed reports' grid shows every row whole with its hot key.
TEST_F(ReportsWindowRoadTest, TheOptionsPanelShowsEveryLabelFieldAndReportRowWhole)
{
    constexpr int cEmpresa = 73;
    ASSERT_NO_FATAL_FAILURE(EmpresaAmb303(cEmpresa));
    TM72LLISTF* llistats = Grup303();
    ASSERT_NE(llistats, nullptr);
    const QString pantalla = QStringLiteral("%1x%2").arg(QApplication::primaryScreen()->size().width())
                                 .arg(QApplication::primaryScreen()->size().height());
    CapturaFinestra(llistats, QStringLiteral("Taxora7_Grupo303_") + pantalla);

    for (const QString& classe : {QStringLiteral("tTXT303"), QStringLiteral("tTXI303"), QStringLiteral("tTXB303F")}) {
        ASSERT_TRUE(TriaFilaGrup(llistats, classe)) << classe.toStdString();
        CapturaFinestra(llistats, QStringLiteral("Taxora7_Opciones_") + classe + QStringLiteral("_") + pantalla);
        ASSERT_NO_FATAL_FAILURE(ReixaSencera(llistats));
        QWidget* panell = llistats->FinestraOpcions;
        const QRect dins = panell->rect();
        const QList<QWidget*> fills = panell->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (QWidget* w : fills) {
            if (!w->isVisible())
                continue;
            EXPECT_TRUE(dins.contains(w->geometry())) << classe.toStdString() << ": " << w->objectName().toStdString()
                                                      << " at " << w->x() << "," << w->y() << " " << w->width() << "x"
                                                      << w->height() << " in " << dins.width() << "x" << dins.height();
            // A label's text fits the label and ends before any control on its row.
            if (auto* etiqueta = qobject_cast<QLabel*>(w); etiqueta && !etiqueta->text().isEmpty()) {
                const int ample = etiqueta->fontMetrics().horizontalAdvance(etiqueta->text().remove(u'&'));
                if (etiqueta->alignment() & Qt::AlignHCenter)
                    continue;
                const QRect text(etiqueta->x(), etiqueta->y(), ample, etiqueta->height());
                for (QWidget* altre : fills)
                    if (altre != etiqueta && altre->isVisible() && !qobject_cast<QLabel*>(altre)) {
                        EXPECT_FALSE(text.intersects(altre->geometry()))
                            << classe.toStdString() << ": label '" << etiqueta->text().toStdString() << "' runs into "
                            << altre->objectName().toStdString();
                    }
            }
        }
        // A radio group's caption fits inside it.
        for (tM72RadioGroup* grup : panell->findChildren<tM72RadioGroup*>()) {
            if (!grup->isVisible())
                continue;
            for (QRadioButton* boto : grup->findChildren<QRadioButton*>()) {
                EXPECT_LE(boto->geometry().right(), grup->width()) << classe.toStdString() << ": "
                                                                   << boto->text().toStdString();
                EXPECT_LE(boto->sizeHint().width(), boto->width()) << classe.toStdString() << ": "
                                                                   << boto->text().toStdString() << " is cut";
            }
            EXPECT_LE(panell->mapTo(llistats, grup->geometry().topRight()).x(), llistats->width())
                << classe.toStdString() << ": " << grup->objectName().toStdString();
        }
    }
}

}  // namespace

int main(int argc, char** argv)
{
    return ExecutaProves(argc, argv, tArrencadaProves());
}
