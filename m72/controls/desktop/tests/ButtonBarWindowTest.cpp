#include "ButtonBarWindow.h"
#include "CapturaFinestres.h"
#include "ControlsFixtures.h"
#include "M72.BD.h"
#include "M72.Controls.Idioma.Escriptori.h"
#include "M72.Defs.Constants.Escriptori.h"
#include "OperationProgressWindow.h"
#include "ToolDialog.h"

#include <QApplication>
#include <QLineEdit>
#include <QProgressBar>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A window that hides previous (and maybe the configuration button) before it is laid out.
class FinestraBotons : public TM72FinestraAmbBotonsF {
public:
    FinestraBotons(bool parSenseAnterior, bool parSenseConfig)
        : TM72FinestraAmbBotonsF(nullptr, 0, tM72Opcions{})
    {
        resize(1000, 500);
        BotoANTERIOR->move(500, 0);
        BotoANTERIOR->setHidden(parSenseAnterior);
        BotoConfig->setHidden(parSenseConfig);
    }
    std::function<void(tModificacionsAFerAControls&)> Prepara;

protected:
    void fPreparaSetPosicio(tModificacionsAFerAControls& m) override
    {
        TM72FinestraAmbBotonsF::fPreparaSetPosicio(m);
        if (Prepara)
            Prepara(m);
    }
};

TEST(ButtonBarWindow, BarLayoutFromTheEdges)
{
    GlobProva glob;
    FinestraBotons finestra(false, false);
    finestra.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&finestra));
    const int w = finestra.width();
    EXPECT_EQ(finestra.BotoESC->pos(), QPoint(w - 36, finestra.height() - 36));
    EXPECT_EQ(finestra.BotoINT->x(), w - 70);
    EXPECT_EQ(finestra.BotoSEGUENT->x(), w - 256);
    EXPECT_EQ(finestra.BotoF1->x(), w - 442);
    EXPECT_EQ(finestra.Boto2LinA->x(), 52);
    EXPECT_EQ(finestra.Boto2LinD->x(), 358);
    CapturaFinestra(&finestra, QStringLiteral("FinestraAmbBotons"));
    // The bar follows the window's right and bottom edges.
    finestra.resize(w + 40, finestra.height() + 20);
    EXPECT_EQ(finestra.BotoESC->pos(), QPoint(w + 40 - 36, finestra.height() - 36));
    EXPECT_EQ(finestra.Boto2LinA->pos(), QPoint(52, finestra.height() - 36));
}

TEST(ButtonBarWindow, HiddenButtonsAtCreation)
{
    GlobProva glob;
    FinestraBotons amb(false, false);
    FinestraBotons sense(true, true);
    amb.show();
    sense.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&sense));
    EXPECT_EQ(sense.BotoF4->x() - amb.BotoF4->x(), 50);
    EXPECT_EQ(sense.BotoANTERIOR->x(), 500);
    EXPECT_EQ(sense.Boto2LinA->x(), 2);
}

TEST(ButtonBarWindow, RecordsApplyToButtons)
{
    GlobProva glob;
    glob.Glob.DretsAcces = std::make_unique<tM72DretsAcces>();
    glob.Glob.DretsAcces->DefineixAcces(4100, {}, AcNingun, {});
    glob.Glob.DretsAcces->ModificaAcces(4100, AcNingun);
    FinestraBotons finestra(false, false);
    finestra.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&finestra));
    const QIcon iconaAbans = finestra.BotoF3->icon();

    // Nothing overridden: all 17 visible and enabled, designed tags and pictures.
    finestra.RefrescaBotonsSegonsPosicio();
    for (int i = tBotoConfig; i <= tBotoESC; ++i) {
        QWidget* boto = finestra.BotoEstandard(tControlsAModificar(i));
        EXPECT_TRUE(boto->isVisible()) << i;
        EXPECT_TRUE(boto->isEnabled()) << i;
    }
    EXPECT_EQ(finestra.BotoF3->property("Tag").toInt(), 5050);
    EXPECT_EQ(finestra.BotoF3->TipusImatge(), tBoto_F3);

    QPixmap propia(16, 16);
    propia.fill(Qt::red);
    finestra.Prepara = [&](tModificacionsAFerAControls& m) {
        m[tBotoF4].pEnllac = 4100;                   // no access: disabled
        m[tBotoSUP].pEnllac = -1;                    // never disables
        m[tBotoINS].pVisible = false;
        m[tBotoF3].pGlyph = &propia;                 // same tag: no picture change
        m[tBotoF3].pTag = 5050;
        m[tBotoINI].pTipusImatge = tBoto_INI_Cancelar;
        m[tBotoF1].pF3BuscarATaula = 7;
        m[tBotoF1].pF3BuscarATaulaEnllacF2 = false;
    };
    finestra.RefrescaBotonsSegonsPosicio();
    EXPECT_FALSE(finestra.BotoF4->isEnabled());
    EXPECT_EQ(finestra.BotoF4->TagNumEnllac, 4100);
    EXPECT_TRUE(finestra.BotoSUP->isEnabled());
    EXPECT_FALSE(finestra.BotoINS->isVisible());
    EXPECT_EQ(finestra.BotoF3->TipusImatge(), tBoto_F3);
    EXPECT_EQ(finestra.BotoINI->TipusImatge(), tBoto_INI_Cancelar);
    EXPECT_EQ(finestra.BotoF1->F3BuscarATaula, 7);
    EXPECT_FALSE(finestra.BotoF1->MostrarF2aFinestraCerca);

    // The next refresh brings visibility, enabling and the search code back; the picture stays.
    finestra.Prepara = nullptr;
    finestra.RefrescaBotonsSegonsPosicio();
    EXPECT_TRUE(finestra.BotoINS->isVisible());
    EXPECT_TRUE(finestra.BotoF4->isEnabled());
    EXPECT_EQ(finestra.BotoF1->F3BuscarATaula, 0);
    EXPECT_EQ(finestra.BotoINI->TipusImatge(), tBoto_INI_Cancelar);
}

TEST(ButtonBarWindow, PageRecordsNeverHideAPage)
{
    GlobProva glob;
    TM72FinestraAmbBotonsF finestra(nullptr, 0, tM72Opcions{});
    auto* pagines = new QTabWidget(&finestra);
    auto* fulla = new QWidget;
    pagines->addTab(fulla, QStringLiteral("Mant"));
    pagines->addTab(new QWidget, QStringLiteral("Altres"));
    tModificacions amagar;
    amagar.pVisible = false;
    amagar.pEnabled = false;
    TM72FinestraAmbBotonsF::fExecuta1PropietatSetPosicio(fulla, amagar);
    EXPECT_EQ(pagines->count(), 2);
    EXPECT_TRUE(pagines->isTabVisible(0));
    EXPECT_FALSE(pagines->isTabEnabled(0));
}

TEST(ToolDialog, TenButtonsAndEscapeCancels)
{
    GlobProva glob;
    TM72TRAREspecialF dialeg(nullptr, 0, tM72Opcions{});
    auto* camp = new QLineEdit(&dialeg);
    camp->setGeometry(20, 40, 200, 22);
    QList<QString> visibles;
    int resultat = -1;
    ResponModal([&](QWidget* parModal) {
        for (int i = tBotoConfig; i <= tBotoESC; ++i) {
            QWidget* boto = dialeg.BotoEstandard(tControlsAModificar(i));
            if (boto->isVisible())
                visibles.append(boto->objectName());
        }
        CapturaFinestra(parModal, QStringLiteral("DialegEina"));
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : parModal, Qt::Key_Escape);
    });
    resultat = dialeg.exec();
    EXPECT_EQ(resultat, mr::Cancel);
    EXPECT_EQ(dialeg.width(), 520);
    EXPECT_EQ(visibles, (QList<QString>{"BotoF1", "BotoF2", "BotoF3", "BotoF4", "BotoINS", "BotoSUP", "BotoINI",
                                        "BotoFIN", "BotoINT", "BotoESC"}));
    EXPECT_EQ(dialeg.Requadre->geometry(), QRect(3, 4, 516, dialeg.height() - 4 - 34 - 5));
}

// ---- The operation-in-progress window

struct RellotgeProva {
    qint64 Ara = 1000;
    int Avisos = 0;
    RellotgeProva()
    {
        PosaRellotgeOperacioEnProces([this] { return Ara; });
        PosaOnAvisOperacioEnProces([this] { ++Avisos; });
    }
    ~RellotgeProva()
    {
        PosaRellotgeOperacioEnProces({});
        PosaOnAvisOperacioEnProces({});
    }
};

TEST(OperationProgressWindow, RunsTheWorkUnderTheWindowAndBeepsAfterLongWork)
{
    GlobProva glob;
    RellotgeProva rellotge;
    TM72OENPRF* vista = nullptr;
    int alcada = 0;
    QString titol;
    const bool resultat = ExecutaAmbOperacioEnProces(QStringLiteral("Copia"), QStringLiteral("Copiando datos"), false,
                                                     [&](TM72OENPRF* parFinestra) {
                                                         vista = OperacioEnProcesActual();
                                                         alcada = parFinestra->height();
                                                         titol = parFinestra->windowTitle();
                                                         EXPECT_TRUE(EsVisibleOperacioEnProces());
                                                         EXPECT_EQ(parFinestra->Texto->text(),
                                                                   QStringLiteral("Copiando datos"));
                                                         // Escape without cancel does nothing.
                                                         QTest::keyClick(parFinestra, Qt::Key_Escape);
                                                         EXPECT_FALSE(parFinestra->PolsatCancelar);
                                                         parFinestra->MostraProgressBar();
                                                         parFinestra->ProgressBar->setValue(40);
                                                         CapturaFinestra(parFinestra, QStringLiteral("OperacioEnProces"));
                                                         rellotge.Ara += 15000;
                                                     });
    EXPECT_TRUE(resultat);
    EXPECT_NE(vista, nullptr);
    EXPECT_EQ(alcada, 127);
    EXPECT_EQ(titol, QStringLiteral("Copia"));
    EXPECT_EQ(OperacioEnProcesActual(), nullptr);
    EXPECT_EQ(rellotge.Avisos, 0);

    ExecutaAmbOperacioEnProces(QStringLiteral("Copia"), 0, false, [&](TM72OENPRF*) { rellotge.Ara += 16000; });
    EXPECT_EQ(rellotge.Avisos, 1);
    // Moved off screen: no beep at the end.
    ExecutaAmbOperacioEnProces(QStringLiteral("Copia"), 0, false, [&](TM72OENPRF*) {
        AmagaOperacioEnProces();
        EXPECT_FALSE(EsVisibleOperacioEnProces());
        rellotge.Ara += 16000;
    });
    EXPECT_EQ(rellotge.Avisos, 1);
}

TEST(OperationProgressWindow, NestedOperationsAndCancelInTheInnerOne)
{
    GlobProva glob;
    RellotgeProva rellotge;
    TM72OENPRF* exterior = nullptr;
    TM72OENPRF* interior = nullptr;
    TM72OENPRF* desprésInterior = nullptr;
    bool resultatInterior = true;
    const bool resultatExterior = ExecutaAmbOperacioEnProces(QStringLiteral("Fora"), QStringLiteral("a"), true,
        [&](TM72OENPRF* parExterior) {
            exterior = parExterior;
            resultatInterior = ExecutaAmbOperacioEnProces(QStringLiteral("Dins"), QStringLiteral("b"), true,
                [&](TM72OENPRF* parInterior) {
                    interior = OperacioEnProcesActual();
                    EXPECT_EQ(interior, parInterior);
                    EXPECT_TRUE(parInterior->Cancelar->isVisible());
                    CapturaFinestra(parInterior, QStringLiteral("OperacioAmbCancelar"));
                    QTest::keyClick(parInterior, Qt::Key_Escape);
                    EXPECT_TRUE(parInterior->PolsatCancelar);
                    EXPECT_FALSE(parInterior->Cancelar->isEnabled());
                });
            desprésInterior = OperacioEnProcesActual();
        });
    EXPECT_NE(interior, exterior);
    EXPECT_EQ(desprésInterior, exterior);
    EXPECT_FALSE(resultatInterior);
    EXPECT_TRUE(resultatExterior);
    EXPECT_EQ(OperacioEnProcesActual(), nullptr);
}

TEST(OperationProgressWindow, AnExceptionOfTheWorkPassesOnAfterTheWindowIsGone)
{
    GlobProva glob;
    TM72OENPRF* dins = nullptr;
    try {
        ExecutaAmbOperacioEnProces(QStringLiteral("Copia"), 0, false, [&](TM72OENPRF* parFinestra) {
            dins = parFinestra;
            throw EM72Error(QStringLiteral("Disco lleno"));
        });
        FAIL() << "no exception";
    } catch (const EM72Error& error) {
        EXPECT_EQ(error.Missatge(), QStringLiteral("Disco lleno"));
    }
    EXPECT_NE(dins, nullptr);
    EXPECT_EQ(OperacioEnProcesActual(), nullptr);
    for (QWidget* finestra : QApplication::topLevelWidgets())
        EXPECT_EQ(qobject_cast<TM72OENPRF*>(finestra), nullptr);
}

TEST(OperationProgressWindow, ShowingBackWithoutHidingChangesNothing)
{
    GlobProva glob;
    ExecutaAmbOperacioEnProces(QStringLiteral("Copia"), 0, false, [&](TM72OENPRF* parFinestra) {
        const QPoint abans = parFinestra->pos();
        MostraOperacioEnProces();
        EXPECT_EQ(parFinestra->pos(), abans);
        AmagaOperacioEnProces();
        EXPECT_TRUE(parFinestra->EsForaDePantalla());
        MostraOperacioEnProces();
        EXPECT_FALSE(parFinestra->EsForaDePantalla());
        EXPECT_TRUE(EsVisibleOperacioEnProces());
    });
}

TEST(OperationProgressWindow, KeysStayWithTheWindowNotWithTheMainForm)
{
    GlobProva glob;
    FinestraBotons principal(false, false);
    int clicsEsc = 0;
    QObject::connect(principal.BotoESC, &QAbstractButton::clicked, [&] { ++clicsEsc; });
    principal.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&principal));
    PosaFinestraPrincipalPantalla(&principal);
    QWidget* pare = nullptr;
    ExecutaAmbOperacioEnProces(QStringLiteral("Copia"), 0, false, [&](TM72OENPRF* parFinestra) {
        pare = parFinestra->parentWidget();
        QTest::keyClick(parFinestra, Qt::Key_Escape);
    });
    PosaFinestraPrincipalPantalla(nullptr);
    EXPECT_EQ(pare, &principal);
    EXPECT_EQ(clicsEsc, 0);
}

TEST(OperationProgressWindow, TextNumbersAndTheProgressRoutine)
{
    GlobProva glob;
    InstallaTraduccioEscriptori();
    ASSERT_TRUE(glob.Glob.Idioma->ObraLlibreria(QStringLiteral("TX"), false, 1, QStringLiteral(TAXORA_TEXTS_DIR)));
    InstallaProgresOperacioEnProces();
    QString titol, text;
    int posicio = -1, maxim = -1;
    bool barra = false;
    ExecutaAmbOperacioEnProces(5022, 5023, false, [&](TM72OENPRF* parFinestra) {
        titol = parFinestra->windowTitle();
        text = parFinestra->Texto->text();
        OnProgresBD(0, 20);
        OnProgresBD(7, 20);
        posicio = parFinestra->ProgressBar->value();
        maxim = parFinestra->ProgressBar->maximum();
        barra = parFinestra->ProgressBar->isVisible();
        // Off screen the bar is left alone.
        AmagaOperacioEnProces();
        OnProgresBD(9, 20);
        EXPECT_EQ(parFinestra->ProgressBar->value(), 7);
    });
    OnProgresBD = nullptr;
    EXPECT_EQ(titol, QStringLiteral("Aceptar"));
    EXPECT_EQ(text, QStringLiteral("Salir"));
    EXPECT_EQ(posicio, 7);
    EXPECT_EQ(maxim, 20);
    EXPECT_TRUE(barra);
}

}  // namespace
