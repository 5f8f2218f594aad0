#include "BaseWindow.h"

#include "Buttons.h"
#include "CapturaFinestres.h"
#include "ControlsFixtures.h"
#include "HelpHooks.h"
#include "M72.Controls.Idioma.Escriptori.h"
#include "PassiveControls.h"
#include "StringGrid.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

// A string grid's in-place editor that records the keys the base window hands it.
class EditInplaceProva : public tM72InplaceEdit {
public:
    using tM72InplaceEdit::tM72InplaceEdit;
    QList<int> Tecles;
    QString SeleccioAlRetrocedir;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() != Qt::Key_Shift)
            Tecles.append(event->key());
        if (event->key() == Qt::Key_Backspace)
            SeleccioAlRetrocedir = selectedText();
        QLineEdit::keyPressEvent(event);
    }
};

namespace {

// Counts the keys that reach a control.
class ComptadorTecles : public QObject {
public:
    QList<int> Tecles;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress)
            Tecles.append(static_cast<QKeyEvent*>(event)->key());
        return false;
    }
};

// A window with a button bar of speed buttons, an edit, a push button and a grid.
class BaseWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fFinestra = std::make_unique<TM72FinestraF>(nullptr, 500, tM72Opcions());
        fFinestra->setObjectName(QStringLiteral("FinestraBase"));
        fFinestra->resize(400, 200);
        fEdit = new QLineEdit(fFinestra.get());
        fEdit->setGeometry(10, 60, 150, 22);
        fEdit->installEventFilter(&fTeclesEdit);
        fBoto = new QPushButton(QStringLiteral("Botón"), fFinestra.get());
        fBoto->setGeometry(170, 60, 80, 24);
        fReixa = new ReixaProva(fFinestra.get());
        fReixa->setGeometry(10, 100, 300, 80);
    }

    tM72SpeedButton* afegeixBoto(tM72SpeedButtonTipusBoto parTipus, QSignalSpy** parClics)
    {
        auto* boto = new tM72SpeedButton(fFinestra.get());
        boto->PosaTipusBoto(parTipus);
        boto->move(10 + 36 * int(fFinestra->findChildren<tM72SpeedButton*>().size() - 1), 10);
        *parClics = new QSignalSpy(boto, &tM72SpeedButton::OnClick);
        fEspies.emplace_back(*parClics);
        return boto;
    }

    void mostra(QWidget* parFocus)
    {
        fFinestra->show();
        fFinestra->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(fFinestra.get()));
        parFocus->setFocus();
    }

    std::unique_ptr<TM72FinestraF> fFinestra;
    QLineEdit* fEdit = nullptr;
    QPushButton* fBoto = nullptr;
    ReixaProva* fReixa = nullptr;
    ComptadorTecles fTeclesEdit;
    std::vector<std::unique_ptr<QSignalSpy>> fEspies;
};

TEST_F(BaseWindowTest, FunctionKeyClicksItsButtonAndIsConsumed)
{
    QSignalSpy* clics;
    afegeixBoto(tM72TSB_F5, &clics);
    mostra(fEdit);
    QTest::keyClick(fEdit, Qt::Key_F5);
    EXPECT_EQ(clics->count(), 1);
    EXPECT_TRUE(fTeclesEdit.Tecles.isEmpty());
    // With Ctrl the button stays and the edit gets the key.
    QTest::keyClick(fEdit, Qt::Key_F5, Qt::ControlModifier);
    EXPECT_EQ(clics->count(), 1);
    EXPECT_TRUE(fTeclesEdit.Tecles.contains(Qt::Key_F5));
    CapturaFinestra(fFinestra.get(), QStringLiteral("FinestraBase"));
}

TEST_F(BaseWindowTest, EndHomeAndDeleteBelongToANonEmptyEdit)
{
    QSignalSpy* clicsFi;
    QSignalSpy* clicsSup;
    afegeixBoto(tM72TSB_FIN, &clicsFi);
    afegeixBoto(tM72TSB_SUP, &clicsSup);
    fEdit->setText(QStringLiteral("12345"));
    mostra(fEdit);
    fEdit->setCursorPosition(2);
    QTest::keyClick(fEdit, Qt::Key_End);
    EXPECT_EQ(clicsFi->count(), 0);
    EXPECT_EQ(fEdit->cursorPosition(), 5);
    fEdit->selectAll();
    QTest::keyClick(fEdit, Qt::Key_End);
    EXPECT_EQ(clicsFi->count(), 1);

    fEdit->setCursorPosition(0);
    QTest::keyClick(fEdit, Qt::Key_Delete);
    EXPECT_EQ(clicsSup->count(), 0);
    EXPECT_EQ(fEdit->text(), QStringLiteral("2345"));
    fEdit->clear();
    QTest::keyClick(fEdit, Qt::Key_Delete);
    EXPECT_EQ(clicsSup->count(), 1);
}

TEST_F(BaseWindowTest, F1IsConsumedWithoutClickingAndAsksForHelp)
{
    QSignalSpy* clics;
    afegeixBoto(tM72TSB_F1, &clics);
    fEdit->setProperty(PropietatHelpContext, 40);
    QList<int> contexts;
    ConfiguracioAjuda().MostraContext = [&](int parContext) { contexts.append(parContext); };
    mostra(fEdit);
    QTest::keyClick(fEdit, Qt::Key_F1);
    ConfiguracioAjuda().MostraContext = nullptr;
    EXPECT_EQ(clics->count(), 0);
    EXPECT_TRUE(fTeclesEdit.Tecles.isEmpty());
    EXPECT_EQ(contexts, QList<int>{40});
}

TEST_F(BaseWindowTest, EscapeClicksTheEscButtonOnlyWhenEnabled)
{
    QSignalSpy* clics;
    tM72SpeedButton* esc = afegeixBoto(tM72TSB_ESC, &clics);
    mostra(fEdit);
    esc->setEnabled(false);
    QTest::keyClick(fEdit, Qt::Key_Escape);
    EXPECT_EQ(clics->count(), 0);
    EXPECT_TRUE(fFinestra->isVisible());
    esc->setEnabled(true);
    QTest::keyClick(fEdit, Qt::Key_Escape);
    EXPECT_EQ(clics->count(), 1);
}

TEST_F(BaseWindowTest, NavigationKeysOnAButtonGoToTheMainGrid)
{
    mostra(fBoto);
    QTest::keyClick(fBoto, Qt::Key_PageDown);
    QTest::keyClick(fBoto, Qt::Key_PageDown, Qt::ControlModifier);  // with Ctrl: not for the grid
    QTest::keyClick(fBoto, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(fReixa->Tecles, (QList<int>{VK::AvPag, VK::Fi}));
    EXPECT_TRUE(fBoto->hasFocus());
    // A string grid showing its list keeps Up and Down for itself.
    fReixa->Combo = true;
    QTest::keyClick(fBoto, Qt::Key_Down);
    EXPECT_EQ(fReixa->Tecles.size(), 2);
    // From an edit only a database grid takes them.
    fReixa->Combo = false;
    fEdit->setFocus();
    QTest::keyClick(fEdit, Qt::Key_PageUp);
    EXPECT_EQ(fReixa->Tecles.size(), 2);
    fReixa->BaseDades = true;
    QTest::keyClick(fEdit, Qt::Key_PageUp);
    EXPECT_EQ(fReixa->Tecles.size(), 3);
}

TEST_F(BaseWindowTest, TheFirstGridThatTakesKeysIsTheMainOne)
{
    auto* segona = new ReixaProva(fFinestra.get());
    segona->setGeometry(320, 100, 60, 80);
    fReixa->RebreKeyDownsDeBotonera = false;
    mostra(fBoto);
    EXPECT_EQ(fFinestra->DonaReixaPrincipal(), segona);
    QTest::keyClick(fBoto, Qt::Key_PageDown);
    EXPECT_TRUE(fReixa->Tecles.isEmpty());
    EXPECT_EQ(segona->Tecles, QList<int>{VK::AvPag});
    segona->hide();
    EXPECT_EQ(fFinestra->DonaReixaPrincipal(), nullptr);
}

TEST_F(BaseWindowTest, TheWheelScrollsTheMainGrid)
{
    mostra(fBoto);
    QWheelEvent roda(QPointF(5, 5), fBoto->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(fBoto, &roda);
    EXPECT_EQ(fReixa->Linies, QList<bool>{true});
    fReixa->Editor = true;
    QApplication::sendEvent(fBoto, &roda);
    EXPECT_EQ(fReixa->Linies.size(), 1);
}

TEST_F(BaseWindowTest, TwoLineButtonsAnswerToTheirGlyphKeyOrBigLetter)
{
    auto* pagina = new tM72Boto2Lin(fFinestra.get());
    pagina->PosaGlyphEspecial(tb2lg_AvPag);
    auto* filtre = new tM72Boto2Lin(fFinestra.get());
    filtre->move(110, 0);
    filtre->AdaptaCaptioniGlyphSegonsLang(QStringLiteral("f$Filtrar"));
    QSignalSpy clicsPagina(pagina, &tM72Boto2Lin::OnClick);
    QSignalSpy clicsFiltre(filtre, &tM72Boto2Lin::OnClick);
    mostra(fBoto);
    QTest::keyClick(fBoto, Qt::Key_PageDown);
    QTest::keyClick(fBoto, Qt::Key_F);
    EXPECT_EQ(clicsPagina.count(), 1);
    EXPECT_EQ(clicsFiltre.count(), 1);
    EXPECT_TRUE(fReixa->Tecles.isEmpty());
}

TEST_F(BaseWindowTest, TabFollowsTheWindowsOwnOrder)
{
    mostra(fEdit);
    QTest::keyClick(fEdit, Qt::Key_Tab);
    EXPECT_TRUE(fBoto->hasFocus());
    QTest::keyClick(fBoto, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(fEdit->hasFocus());
}

TEST_F(BaseWindowTest, TabInAGridEditorBecomesEnterAndShiftTabBackspace)
{
    auto* reixa = new tM72StringGrid(fFinestra.get());
    reixa->setGeometry(10, 30, 200, 60);
    auto* editor = new EditInplaceProva(reixa);
    editor->setText(QStringLiteral("123,45"));
    editor->setGeometry(2, 2, 80, 20);
    editor->show();
    mostra(editor);
    QTest::keyClick(editor, Qt::Key_Tab);
    QTest::keyClick(editor, Qt::Key_Backtab, Qt::ShiftModifier);
    QCoreApplication::processEvents();
    EXPECT_TRUE(editor->hasFocus());
    EXPECT_EQ(editor->Tecles, (QList<int>{Qt::Key_Return, Qt::Key_Backspace}));
    EXPECT_EQ(editor->SeleccioAlRetrocedir, QStringLiteral("123,45"));
    EXPECT_EQ(editor->text(), QString());
}

TEST_F(BaseWindowTest, HelpContextFromTheHint)
{
    fFinestra->setProperty(PropietatHelpContext, 100);
    fEdit->setProperty(PropietatHelpContext, 7);
    QList<int> contexts;
    ConfiguracioAjuda().MostraContext = [&](int parContext) { contexts.append(parContext); };
    mostra(fEdit);
    for (const char* hint : {"Importe+h=+5", "+h=250", "", "Sin ayuda", "+h=abc", "+h=+x"}) {
        PosaHintAplicacio(QString::fromLatin1(hint));
        fFinestra->MostraAjudaContext(fEdit);
    }
    PosaHintAplicacio(QString());
    ConfiguracioAjuda().MostraContext = nullptr;
    // A value that is not a number leaves the control's own context.
    EXPECT_EQ(contexts, (QList<int>{105, 250, 7, 7, 7, 7}));
    EXPECT_EQ(ContextAjudaDeHint(QStringLiteral("+h=-3"), 100, 7), -3);
}

TEST_F(BaseWindowTest, HelpGoesUpToTheFirstControlWithHelp)
{
    QList<QString> paraules;
    QList<int> popups;
    ConfiguracioAjuda().MostraParaula = [&](const QString& parParaula) { paraules.append(parParaula); };
    ConfiguracioAjuda().MostraContextPopup = [&](int parContext, const QPoint&) { popups.append(parContext); };
    fFinestra->setProperty(PropietatHelpKeyword, QStringLiteral("finestra"));
    fFinestra->MostraAjudaContext(fEdit);
    fFinestra->setWindowFlag(Qt::WindowContextHelpButtonHint);
    fEdit->setProperty(PropietatHelpContext, 9);
    fFinestra->MostraAjudaContext(fEdit);
    ConfiguracioAjuda() = tM72ConfiguracioAjuda();
    EXPECT_EQ(paraules, QList<QString>{QStringLiteral("finestra")});
    EXPECT_EQ(popups, QList<int>{9});
}

TEST(BaseWindowRights, LevelsOfTheWindowsOperation)
{
    GlobProva glob;
    glob.Glob.DretsAcces->DefineixAcces(700, {AcNingun, AcLectura, AcNomesAlta, AcTotal}, AcTotal, {aoOberta});
    TM72FinestraF finestra(nullptr, 700, tM72Opcions());
    struct Cas {
        tM72Acces Acces;
        bool Lectura, Alta, Modificar;
    };
    for (const Cas& cas : {Cas{AcNingun, false, false, false}, Cas{AcLectura, true, false, false},
                           Cas{AcNomesAlta, true, true, false}, Cas{AcTotal, true, true, true}}) {
        glob.Glob.DretsAcces->ModificaAcces(700, cas.Acces);
        EXPECT_EQ(finestra.DonaAccesFinestra(), cas.Acces);
        EXPECT_EQ(finestra.TeDretLectura(), cas.Lectura) << int(cas.Acces);
        EXPECT_EQ(finestra.TeDretAlta(), cas.Alta) << int(cas.Acces);
        EXPECT_EQ(finestra.TeDretModificar(), cas.Modificar) << int(cas.Acces);
    }
}

TEST(BaseWindowOptions, OptionsAreCopiedAndTheIconComesFromTheMenu)
{
    tM72Opcions opcions;
    opcions.fPosaValorOpcio(QStringLiteral("Empresa"), 12);
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::red);
    PosaOnDonaIconaOperacio([&](int parOperacio) { return parOperacio == 42 ? QIcon(pixmap) : QIcon(); });
    TM72FinestraF finestra(nullptr, 42, opcions);
    PosaOnDonaIconaOperacio(nullptr);
    opcions.fPosaValorOpcio(QStringLiteral("Empresa"), 13);
    EXPECT_EQ(finestra.Opcions.fBuscaValorOpcio(QStringLiteral("EMPRESA")).toInt(), 12);
    EXPECT_EQ(finestra.TagDretAccesFinestra, 42);
    EXPECT_FALSE(finestra.windowIcon().isNull());
}

TEST(BaseWindowLanguage, TranslatedWhenShownAndAgainOn1527)
{
    GlobProva glob;
    InstallaTraduccioEscriptori();
    ASSERT_TRUE(glob.Glob.Idioma->ObraLlibreria(QStringLiteral("TX"), false, 1, QStringLiteral(TAXORA_TEXTS_DIR)));
    TM72FinestraF finestra(nullptr, 0, tM72Opcions());
    auto* etiqueta = new QLabel(&finestra);
    etiqueta->setProperty("Tag", 104);
    finestra.show();
    EXPECT_EQ(etiqueta->text(), QStringLiteral("Aceptar"));
    ASSERT_TRUE(glob.Glob.Idioma->ObraLlibreria(QStringLiteral("TX"), false, 2, QStringLiteral(TAXORA_TEXTS_DIR)));
    tM72Missatge recarrega(M72MSG_CarregaIdioma);
    QCoreApplication::sendEvent(&finestra, &recarrega);
    EXPECT_EQ(etiqueta->text(), QStringLiteral("Acceptar"));
}

}  // namespace
