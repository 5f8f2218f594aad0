// The two bases of the old framework's dialogs and list windows after the converter's start-up:
// the process dialog's frame and standard button row, its keys (Backspace over the first field,
// Backspace and Enter between fields, Escape), and the help link message 2308 that both answer
// by moving to a page, a control or a two-line button; the list window's band and window-list
// messages as an MDI child.

#include "StartedFramework.h"

#include "LanguageTexts.h"

#include "CapturaFinestres.h"
#include "M61AjudaEnllacos.h"
#include "M61BOTO.Marc.h"
#include "M61BOTO.h"
#include "M61Edit.h"
#include "M61MantG.h"
#include "M61TRAR.h"
#include "PassiveControls.h"
#include "WindowOpening.h"

#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QLayout>
#include <QMdiSubWindow>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A process dialog of the shape the framework's tool dialogs have: two fields on the panel.
class TM61ProvaTRARF : public TTM61TRAR {
public:
    TM61ProvaTRARF()
    {
        setProperty("Tag", 580);
        Titol->setText(QString::fromUtf8("Cambiar Número de Empresa"));
        auto* etiqueta = new QLabel(QString::fromUtf8("Número actual"), Panell);
        etiqueta->setGeometry(40, 60, 120, 16);
        Primer = new TM61Edit(Panell);
        Primer->setObjectName(QStringLiteral("Actual"));
        Primer->setGeometry(170, 58, 60, 21);
        Primer->setText(QStringLiteral("007"));
        Primer->setProperty("Tag", 14);
        auto* etiquetaNou = new QLabel(QString::fromUtf8("Número nuevo"), Panell);
        etiquetaNou->setGeometry(40, 86, 120, 16);
        Segon = new TM61Edit(Panell);
        Segon->setObjectName(QStringLiteral("Nou"));
        Segon->setGeometry(170, 84, 60, 21);
        Segon->setText(QStringLiteral("042"));
        Segon->setProperty("Tag", 15);
        setTabOrder(Primer, Segon);
        setTabOrder(Segon, Aceptar);
        connect(Aceptar, &QAbstractButton::clicked, this, [this] { done(1); });
        FormCreate();
        AjustaFinestra();
    }
    TM61Edit* Primer;
    TM61Edit* Segon;
};

// A list window with a page control (pages tagged 1 and 2, an edit tagged 15 on page 2) and a
// two-line button tagged 30.
class TM61ProvaLlistaF : public TM61MantGF {
public:
    TM61ProvaLlistaF()
    {
        setProperty("Tag", 7);
        setWindowTitle(QString::fromUtf8(" Ficheros Auxiliares"));
        resize(520, 300);
        Pagines = new tM72Pagecontrol(this);
        Pagines->setGeometry(8, 8, 504, 230);
        auto* general = new QWidget;
        general->setProperty("Tag", 1);
        auto* codi = new TM61Edit(general);
        codi->setGeometry(20, 20, 80, 21);
        codi->setProperty("Tag", 14);
        Pagines->addTab(general, QStringLiteral("General"));
        auto* altres = new QWidget;
        altres->setProperty("Tag", 2);
        Camp = new TM61Edit(altres);
        Camp->setObjectName(QStringLiteral("Observaciones"));
        Camp->setGeometry(20, 20, 200, 21);
        Camp->setProperty("Tag", 15);
        Pagines->addTab(altres, QStringLiteral("Otros datos"));
        Boto = new TM61Boto2Lin(this);
        Boto->PosaCaption2Lin(QStringLiteral("Campos#Extra"));
        Boto->setProperty("Tag", 30);
        Boto->setGeometry(8, 250, 102, 34);
        connect(Boto, &QAbstractButton::clicked, this, [this] { ++Clics; });
        OnResize = [this](TM61MantGF*) { ++Redimensions; };
        FormCreate();
    }
    tM72Pagecontrol* Pagines;
    TM61Edit* Camp;
    TM61Boto2Lin* Boto;
    int Clics = 0;
    int Redimensions = 0;
};

void EnviaEnllac(QWidget* parFinestra, const QString& parEnllac)
{
    QCoreApplication::postEvent(parFinestra, new TM61MissatgeEvent(2308, reinterpret_cast<qintptr>(&parEnllac)));
    QApplication::processEvents();
}

// The main form's messages of the window list, by number.
class ComptadorMissatges : public QObject {
public:
    bool eventFilter(QObject* parObjecte, QEvent* event) override
    {
        if (event->type() == TM61MissatgeEvent::Tipus())
            ++Rebuts[static_cast<TM61MissatgeEvent*>(event)->Missatge];
        return QObject::eventFilter(parObjecte, event);
    }
    QMap<int, int> Rebuts;
};

class OldWindowBases : public StartedFramework {
protected:
    void SetUp() override
    {
        StartedFramework::SetUp();
        Arrenca({});
    }
};

TEST_F(OldWindowBases, TheProcessDialogHasTheStandardRowUnderItsFrame)
{
    struct Cas {
        bool Temes;
        int AmpladaExtra;
        QPoint Panell;
        QRect Requadre;
    };
    const Cas casos[] = {
        {false, 16, {8, 5}, {5, 2, 516, 122}},
        {true, 12, {7, 6}, {4, 3, 516, 122}},
    };
    for (const Cas& cas : casos) {
        PosaEstilVisualActiu(cas.Temes);
        TM61ProvaTRARF* dialeg = nullptr;
        ResponModal([&](QWidget* parModal) {
            auto* d = static_cast<TM61ProvaTRARF*>(parModal);
            EXPECT_EQ(d->Panell->pos(), cas.Panell) << cas.Temes;
            EXPECT_EQ(d->Requadre->geometry(), cas.Requadre) << cas.Temes;
            EXPECT_TRUE(d->Requadre->isVisible());
            EXPECT_EQ(d->width(), cas.Requadre.width() + cas.AmpladaExtra) << cas.Temes;
            EXPECT_EQ(d->height(), 122 + 34 + 7);
            // Right to left: Cancel at the edge, OK, a 16-pixel gap, F3, F1; all on one row.
            EXPECT_EQ(d->Aceptar->x() + 34, d->Cancelar->x());
            EXPECT_EQ(d->M61BotoF3->x() + 34 + 16, d->Aceptar->x());
            EXPECT_EQ(d->M61BotoF1->x() + 34, d->M61BotoF3->x());
            EXPECT_GT(d->Cancelar->x() + 34, d->width() - 10);
            EXPECT_LE(d->Cancelar->x() + 34, d->width());
            for (QWidget* boto : {static_cast<QWidget*>(d->Aceptar), static_cast<QWidget*>(d->M61BotoF3),
                                  static_cast<QWidget*>(d->M61BotoF1)})
                EXPECT_EQ(boto->y(), d->Cancelar->y());
            EXPECT_GT(d->Cancelar->y(), d->Requadre->geometry().bottom());
            // The form's caption and the panel's title by their text numbers.
            EXPECT_EQ(d->windowTitle(), M61GLOB->Idioma->LlegeixSenseHint(580));
            EXPECT_FALSE(d->windowTitle().isEmpty());
            EXPECT_TRUE(d->Primer->ManualIntroRetro);
            CapturaFinestra(d, cas.Temes ? QStringLiteral("dialogo_proceso_temas") : QStringLiteral("dialogo_proceso"));
            QTest::keyClick(d->Primer, Qt::Key_Escape);
        });
        EXPECT_EQ(ExecutaFinestraModal(dialeg, 0), 2) << cas.Temes;
    }
}

TEST_F(OldWindowBases, BackspaceAndEnterMoveBetweenTheFieldsAndEscapeCancels)
{
    TM61ProvaTRARF* dialeg = nullptr;
    bool respost = false;
    ResponModal([&](QWidget* parModal) {
        auto* d = static_cast<TM61ProvaTRARF*>(parModal);
        d->Primer->setFocus();
        d->Primer->selectAll();
        QTest::keyClick(d->Primer, Qt::Key_Backspace);
        EXPECT_EQ(d->Primer->text(), QStringLiteral("007"));
        EXPECT_EQ(QApplication::focusWidget(), d->Primer);
        EXPECT_FALSE(d->RetroConsumida);
        // Enter moves on; Backspace at the start of the second field goes back, deleting nothing.
        QTest::keyClick(d->Primer, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), d->Segon);
        d->Segon->deselect();
        d->Segon->setCursorPosition(0);
        QTest::keyClick(d->Segon, Qt::Key_Backspace);
        EXPECT_EQ(QApplication::focusWidget(), d->Primer);
        EXPECT_EQ(d->Segon->text(), QStringLiteral("042"));
        // Past its first character Backspace deletes as usual.
        d->Segon->setFocus();
        d->Segon->deselect();
        d->Segon->setCursorPosition(3);
        QTest::keyClick(d->Segon, Qt::Key_Backspace);
        EXPECT_EQ(d->Segon->text(), QStringLiteral("04"));
        EXPECT_EQ(QApplication::focusWidget(), d->Segon);
        // Enter in the last field reaches OK without pressing it.
        QTest::keyClick(d->Segon, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), d->Aceptar);
        EXPECT_TRUE(d->isVisible());
        // Backspace on a button goes back to the field before it.
        QTest::keyClick(d->Aceptar, Qt::Key_Backspace);
        EXPECT_EQ(QApplication::focusWidget(), d->Segon);
        respost = true;
        QTest::keyClick(d->Segon, Qt::Key_Escape);
    });
    EXPECT_EQ(ExecutaFinestraModal(dialeg, 0), 2);
    EXPECT_TRUE(respost);
}

TEST_F(OldWindowBases, HelpLinksNameTheirTagsTolerantly)
{
    struct Cas {
        const char* Enllac;
        int Parts[5];
    };
    const Cas casos[] = {
        {"#?tagmenu=120&tagfinestra=7&tagsheet=2&tagfocus=15#", {120, 7, 2, 15, 0}},
        {"#?tagmenu=120&tagfinestra=7#", {120, 7, 0, 0, 0}},
        {"#?tagmenu=120&tagfinestra=7&tagsheet=3&tagclick=40#", {120, 7, 3, 0, 40}},
        {"#?tagmenu=120&tagfinestra=7&tagclick=40#", {120, 7, 0, 0, 40}},
        {"#?tagmenu=55&tagclick=9#", {55, 0, 0, 0, 9}},
        {"#?tagmenu=x12#", {0, 0, 0, 0, 0}},
    };
    for (const Cas& cas : casos)
        for (int part = 0; part < 5; ++part)
            EXPECT_EQ(DonaValorEnllacAjuda(QString::fromLatin1(cas.Enllac), part), cas.Parts[part]) << cas.Enllac << " " << part;
    EXPECT_EQ(DonaValorEnllacAjuda(QString::fromLatin1(casos[0].Enllac), 5), 0);
}

TEST_F(OldWindowBases, Message2308OpensTheLinkedPageFocusesItsFieldOrPressesTheButton)
{
    TM61ProvaLlistaF* llista = nullptr;
    bool respost = false;
    ResponModal([&](QWidget* parModal) {
        auto* f = static_cast<TM61ProvaLlistaF*>(parModal);
        EnviaEnllac(f, QStringLiteral("#?tagmenu=120&tagfinestra=7&tagsheet=2&tagfocus=15#"));
        EXPECT_EQ(f->Pagines->currentIndex(), 1);
        EXPECT_EQ(QApplication::focusWidget(), f->Camp);
        EXPECT_EQ(f->Redimensions, 1);
        CapturaFinestra(f, QStringLiteral("ventana_lista_enlace_ayuda"));
        // A link without page, focus or click parts brings the window forward and does nothing else.
        f->Pagines->setCurrentIndex(0);
        EnviaEnllac(f, QStringLiteral("#?tagmenu=120&tagfinestra=7#"));
        EXPECT_EQ(f->Pagines->currentIndex(), 0);
        EXPECT_EQ(f->Clics, 0);
        // A page whose tab is disabled is not opened.
        f->Pagines->setTabEnabled(1, false);
        EnviaEnllac(f, QStringLiteral("#?tagmenu=120&tagfinestra=7&tagsheet=2&tagfocus=15#"));
        EXPECT_EQ(f->Pagines->currentIndex(), 0);
        EXPECT_EQ(f->Redimensions, 1);
        EnviaEnllac(f, QStringLiteral("#?tagmenu=120&tagfinestra=7&tagclick=30#"));
        EXPECT_EQ(f->Clics, 1);
        respost = true;
        f->done(2);
    });
    ExecutaFinestraModal(llista, 0);
    EXPECT_TRUE(respost);

    // The process dialog focuses its field by the link too.
    TM61ProvaTRARF* dialeg = nullptr;
    ResponModal([&](QWidget* parModal) {
        auto* d = static_cast<TM61ProvaTRARF*>(parModal);
        d->Primer->setFocus();
        QWidget* panell = d->Panell;
        // Fields on the panel are found through it.
        EnviaEnllac(d, QStringLiteral("#?tagmenu=120&tagfinestra=580&tagfocus=15#"));
        EXPECT_EQ(QApplication::focusWidget(), d->Segon) << panell->objectName().toStdString();
        d->done(2);
    });
    ExecutaFinestraModal(dialeg, 0);
}

TEST_F(OldWindowBases, AListWindowAsAChildKeepsTheWindowListInformed)
{
    auto* mdi = new QMdiArea(principal_.get());
    mdi->setGeometry(principal_->rect());
    ComptadorMissatges comptador;
    principal_->installEventFilter(&comptador);
    PosaEstilVisualActiu(true);
    M61GLOB->OperacioActual = 10050;

    class TM61ProvaFillaF : public TM61MantGF {
    public:
        TM61ProvaFillaF()
        {
            FillaMDI = true;
            resize(400, 200);
            FormCreate();
        }
    };
    TM61ProvaFillaF* filla = nullptr;
    MostraFinestraMDI(filla, 10050);
    QApplication::processEvents();
    ASSERT_NE(filla, nullptr);
    EXPECT_EQ(filla->NumOperacio, 10050);
    const bool pantalla1024 = QGuiApplication::primaryScreen()->geometry().width() == 1024;
    EXPECT_EQ(filla->MargeSuperior, pantalla1024 ? 10 : 0);
    EXPECT_EQ(comptador.Rebuts.value(2147), 1);
    auto* marc = qobject_cast<QMdiSubWindow*>(filla->parentWidget());
    ASSERT_NE(marc, nullptr);
    EXPECT_EQ(bool(marc->windowFlags() & Qt::FramelessWindowHint), pantalla1024);
    if (pantalla1024) {
        EXPECT_EQ(filla->mapTo(marc, QPoint(0, 0)).y(), 10);
    }
    CapturaFinestra(principal_.get(), QStringLiteral("ventana_lista_hija"));

    // A window that is no child posts nothing when made, and 2147 when it goes.
    class TM61ProvaModalF : public TM61MantGF {
    public:
        TM61ProvaModalF() { FormCreate(); }
    };
    {
        TM61ProvaModalF modal;
        QApplication::processEvents();
        EXPECT_EQ(modal.MargeSuperior, 0);
        EXPECT_EQ(comptador.Rebuts.value(2147), 1);
    }
    QApplication::processEvents();
    EXPECT_EQ(comptador.Rebuts.value(2147), 2);
    delete marc;
    QApplication::processEvents();
    EXPECT_EQ(comptador.Rebuts.value(2147), 3);

    // Without themes the child keeps its caption and frame and shows no band.
    PosaEstilVisualActiu(false);
    TM61ProvaFillaF* clasica = nullptr;
    MostraFinestraMDI(clasica, 10050);
    QApplication::processEvents();
    auto* marcClasic = qobject_cast<QMdiSubWindow*>(clasica->parentWidget());
    ASSERT_NE(marcClasic, nullptr);
    EXPECT_FALSE(marcClasic->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_NE(marcClasic->layout() ? marcClasic->layout()->contentsMargins().top() : 0, 10);
    principal_->removeEventFilter(&comptador);
}

// On a monitor wider than 1024 pixels a child dragged over the main window's left panel stops
// at the panel's edge; on a 1024-pixel monitor it goes where it is dragged.
TEST_F(OldWindowBases, ADraggedChildKeepsClearOfTheLeftPanelOnWideMonitors)
{
    auto* panell = new QWidget(principal_.get());
    panell->setObjectName(QStringLiteral("PanelV1024"));
    panell->setGeometry(0, 0, 200, principal_->height());
    panell->show();
    auto* mdi = new QMdiArea(principal_.get());
    mdi->setGeometry(principal_->rect());
    principal_->show();
    class TM61ProvaArrossegadaF : public TM61MantGF {
    public:
        TM61ProvaArrossegadaF()
        {
            FillaMDI = true;
            resize(300, 150);
            FormCreate();
        }
    };
    TM61ProvaArrossegadaF* filla = nullptr;
    MostraFinestraMDI(filla, 0);
    QApplication::processEvents();
    auto* marc = qobject_cast<QMdiSubWindow*>(filla->parentWidget());
    ASSERT_NE(marc, nullptr);
    marc->move(50, 40);
    QApplication::processEvents();
    const bool ampla = QGuiApplication::primaryScreen()->geometry().width() > 1024;
    EXPECT_EQ(marc->x(), ampla ? 200 : 50);
    EXPECT_EQ(marc->y(), 40);
    marc->move(260, 40);
    QApplication::processEvents();
    EXPECT_EQ(marc->x(), 260);
    // A hidden panel holds nothing back.
    panell->hide();
    marc->move(50, 40);
    QApplication::processEvents();
    EXPECT_EQ(marc->x(), 50);
    EXPECT_EQ(LeftFinestraForaPanellM61(1280, true, 200, 120), 200);
    EXPECT_EQ(LeftFinestraForaPanellM61(1024, true, 200, 120), 120);
}

}  // namespace
