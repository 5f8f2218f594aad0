// The spell checker as an adviser meets it, from the program's own start-up: the observations
// of a company checked with Ctrl+O and the suggestion written back into the record, a Catalan
// user's check, the main window's spelling messages, the stored configuration and the user
// dictionary in CONFIG, and the configuration dialog opened from the check.

#include "AdviserSteps.h"
#include "ProgramTestSupport.h"

#include "DbConnection.h"
#include "M72.BD.h"
#include "M72.Controls.Idioma.h"
#include "M72.Defs.Configuracions.h"
#include "M72.Defs.CorrectorOrtografic.h"
#include "M72.Defs.Missatges.h"
#include "M72.Finestres.CorrectorOrtografic.Configuracio.h"
#include "M72.Finestres.CorrectorOrtografic.h"
#include "M72.GLOB.h"
#include "Memo.h"
#include "MessageBox.h"
#include "RichTextEditor.h"
#include "TX.Finestres.Empreses.h"
#include "TaxMainWindow.h"
#include "TypedEdit.h"
#include "M72.TrarF.h"
#include "WinPaths.h"
#include "M72.Finestres.Main.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTimer>
#include <QContextMenuEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QTest>
#include <QScopeGuard>

#include <gtest/gtest.h>

using namespace programtest;

namespace {

QStringList Suggeriments(TM72FinestraCorrectorOrtografic* parDialeg)
{
    QStringList s;
    for (int i = 0; i < parDialeg->SuggestionsListBox->count(); ++i)
        s << parDialeg->SuggestionsListBox->item(i)->text();
    return s;
}

// Answers the next popup menu from its own exec(): its entries read, parEntrada triggered.
void TriaMenu(const QString& parEntrada, QStringList& parEntrades, const QString& parCaptura)
{
    QTimer::singleShot(0, [=, &parEntrades] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) {
            TriaMenu(parEntrada, parEntrades, parCaptura);
            return;
        }
        CapturaFinestra(menu, parCaptura);
        for (QAction* a : menu->actions())
            if (!a->isSeparator())
                parEntrades << a->text();
        for (QAction* a : menu->actions())
            if (a->text() == parEntrada)
                a->trigger();
        menu->close();
    });
}

class SpellingProgramTest : public PassesAssessor {
protected:
    void SetUp() override
    {
        PassesAssessor::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        ASSERT_NO_FATAL_FAILURE(EmpresaDe2018());
        Connexio().ExecSQL(QStringLiteral("DELETE FROM TXEMP WHERE E_NUMERO = 1"));
        Connexio().ExecSQL(QStringLiteral("INSERT INTO TXEMP (E_NUMERO, E_NOMBRE) VALUES (1, 'TALLERES ARGA SL')"));
        Comu().ExecSQL(QStringLiteral("DELETE FROM CONFIG WHERE C_IDENT LIKE 'M72SPEL%'"));
        // Every test begins with the checker built again from what is stored, live spelling off.
        servei = DonaCorrectorOrtografic();
        ASSERT_NE(servei, nullptr);
        servei->CalGuardarConfiguracio();
        EXPECT_EQ(Envia1894(0), 0);
        // The check dialog's size as the program starts with it (a test may have resized it).
        servei->WidthFinestraCorrector = 457;
        servei->HeightFinestraCorrector = 340;
    }
    void TearDown() override
    {
        if (servei) {
            servei->CalGuardarConfiguracio();
            Envia1894(0);
        }
        PassesAssessor::TearDown();
    }
    DbConnection& Comu() { return Glob().ThreadPrincipal->ConnexioComu(); }
    qintptr Envia1894(qintptr parComanda)
    {
        tM72Missatge missatge(M72MSG_CorrectorActiu, parComanda);
        QCoreApplication::sendEvent(principal, &missatge);
        return missatge.Resultat();
    }
    QByteArray FilaConfig(const QString& parIdent)
    {
        auto q = Comu().Open(QStringLiteral("SELECT C_DATOS FROM CONFIG WHERE C_IDENT=:I AND C_USUARIO=:U"),
                             DbParams({{QStringLiteral("I"), parIdent}, {QStringLiteral("U"), Glob().LUsuari()}}));
        return q->Next() ? q->Value(0).toByteArray() : QByteArray();
    }
    bool HiHaFilaConfig(const QString& parIdent)
    {
        auto q = Comu().Open(QStringLiteral("SELECT COUNT(*) FROM CONFIG WHERE C_IDENT=:I AND C_USUARIO=:U"),
                             DbParams({{QStringLiteral("I"), parIdent}, {QStringLiteral("U"), Glob().LUsuari()}}));
        return q->Next() && q->Value(0).toInt() > 0;
    }
    void GuardaConfiguracio(const QString& parXml)
    {
        QDomDocument document;
        ASSERT_TRUE(document.setContent(parXml));
        GravaDocumentConfiguracio(tM72tc_Si_Comu_Usuari, QStringLiteral("M72SPEL"), Glob().LUsuari(), nullptr, document);
    }
    // The companies window on company 1 in modification, its observations typed.
    // The memo's text typed over, as a user selects it all and types: coming back from a check's
    // window leaves the memo as it was, caret and all.
    void EscriuSobre(tM72Memo* parMemo, const QString& parText)
    {
        TornaActivacio();
        parMemo->setFocus(Qt::MouseFocusReason);
        QCoreApplication::processEvents();
        parMemo->selectAll();
        EscriuA(parMemo, parText);
    }
    tM72Memo* Observacions(const QString& parText)
    {
        finestra = ObreEmpreses();
        EXPECT_NE(finestra, nullptr);
        if (!finestra)
            return nullptr;
        MostraEmpresa(finestra, 1);
        EXPECT_EQ(finestra->EmpresaActual(), 1);
        Clica(finestra->BotoINI);
        tM72Memo* memo = finestra->MemoEditOBSERVACIO;
        EXPECT_TRUE(memo->isVisible());
        EscriuSobre(memo, parText);
        EXPECT_EQ(memo->toPlainText(), parText);
        return memo;
    }
    // Ctrl+O on the control, the check dialog answered inside its exec(); parFinal: the end message expected.
    void CorregeixAmb(QWidget* parControl, const std::function<void(TM72FinestraCorrectorOrtografic*)>& parDins,
                      bool parFinal = true)
    {
        Caixes caixes({mr::Ok});
        bool obert = false;
        RespostaModal<TM72FinestraCorrectorOrtografic> dialeg([&](TM72FinestraCorrectorOrtografic* d) {
            obert = true;
            parDins(d);
        });
        parControl->setFocus();
        QTest::keyClick(parControl, Qt::Key_O, Qt::ControlModifier);
        QCoreApplication::processEvents();
        EXPECT_TRUE(obert);
        if (parFinal)
            EXPECT_EQ(caixes.Textos, QStringList{TextPrograma(3512)});
        else
            EXPECT_TRUE(caixes.Textos.isEmpty());
    }

    // The activation back on the check dialog once the configuration went, as a desktop gives it.
    static void TornaActivacioA(QWidget* parDialeg)
    {
        parDialeg->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(parDialeg));
    }

    TM72CorrectorOrtografic* servei = nullptr;
    TTXEMPMF* finestra = nullptr;
};

// The adviser's observations "La declaracion del trimestre": Ctrl+O offers "declaración", Change
// writes it, the check ends with its message and the saved company keeps the corrected text;
// live spelling is on afterwards and marks a new wrong word as it is typed.
TEST_F(SpellingProgramTest, TheObservationsOfACompanyAreCorrectedWithCtrlO)
{
    tM72Memo* memo = Observacions(QStringLiteral("La declaracion del trimestre"));
    ASSERT_NE(memo, nullptr);
    EXPECT_TRUE(servei->ControlsRegistrats().contains(memo));
    EXPECT_FALSE(TeMarcaOrtografica(memo, QStringLiteral("declaracion")));
    CorregeixAmb(memo, [&](TM72FinestraCorrectorOrtografic* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Ortografía: Español"));
        EXPECT_EQ(d->FWord, QStringLiteral("declaracion"));
        EXPECT_EQ(d->NotFoundText->text(), TextPrograma(3522));
        EXPECT_EQ(d->NotFoundRichEdit->toPlainText(), QStringLiteral("La declaracion del trimestre"));
        EXPECT_EQ(d->size(), QSize(457, 340));
        EXPECT_EQ(Suggeriments(d).value(0), QStringLiteral("declaración"));
        EXPECT_TRUE(d->ChangeButton->isEnabled());
        EXPECT_TRUE(d->AddButton->isEnabled());
        EXPECT_FALSE(d->Boto2LinA->isEnabled());
        CapturaFinestra(d, QStringLiteral("Taxora7_CorrectorOrtografico_Empresas"));
        d->ChangeButton->click();
    });
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("La declaración del trimestre"));
    EXPECT_EQ(Envia1894(2), 1);
    // Live marks while typing now.
    memo->setFocus();
    QTextCursor cursor = memo->textCursor();
    cursor.movePosition(QTextCursor::End);
    memo->setTextCursor(cursor);
    for (const char c : QByteArray(" impuestto"))
        QTest::keyClick(memo, c);
    EXPECT_TRUE(TeMarcaOrtografica(memo, QStringLiteral("impuestto")));
    EXPECT_FALSE(TeMarcaOrtografica(memo, QStringLiteral("trimestre")));
    CapturaFinestra(finestra, QStringLiteral("Taxora7_Empresas_MarcasOrtografia"));
    // The marked word's menu: its suggestions first, then the dictionary's entries.
    {
        QTextCursor sobre = memo->textCursor();
        sobre.setPosition(int(memo->toPlainText().indexOf(QStringLiteral("impuestto"))) + 3);
        const QPoint lloc = memo->cursorRect(sobre).center();
        QStringList entrades;
        TriaMenu(QStringLiteral("impuesto"), entrades, QStringLiteral("Taxora7_Empresas_MenuOrtografia"));
        QContextMenuEvent menu(QContextMenuEvent::Mouse, lloc, memo->viewport()->mapToGlobal(lloc));
        QCoreApplication::sendEvent(memo->viewport(), &menu);
        EXPECT_EQ(entrades.value(0), QStringLiteral("impuesto"));
        EXPECT_TRUE(entrades.contains(TextPrograma(3507)));
        EXPECT_TRUE(entrades.contains(TextPrograma(3508)));
        EXPECT_TRUE(entrades.contains(TextPrograma(3511)));
        EXPECT_EQ(memo->toPlainText(), QStringLiteral("La declaración del trimestre impuesto"));
        EXPECT_FALSE(TeMarcaOrtografica(memo, QStringLiteral("impuesto")));
        for (const char c : QByteArray(" impuestto"))
            QTest::keyClick(memo, c);
    }
    Clica(finestra->BotoFIN);
    auto q = Connexio().Open(QStringLiteral("SELECT OBSERVACIO FROM TXEMP WHERE E_NUMERO = 1"));
    ASSERT_TRUE(q->Next());
    EXPECT_EQ(q->Value(0).toString().trimmed(), QStringLiteral("La declaración del trimestre impuesto impuestto"));
    // Live spelling off: the marks go.
    EXPECT_EQ(Envia1894(0), 0);
    EXPECT_FALSE(TeMarcaOrtografica(memo, QStringLiteral("impuestto")));
}

// A Catalan user: the Catalan dictionary by default, "declaracio" corrected to "declaració" and
// "retencions" passes.
TEST_F(SpellingProgramTest, ACatalanUserChecksInCatalan)
{
    ASSERT_TRUE(Glob().Idioma->ObraLlibreria(Glob().Programa2B(), false, 2, QString()));
    servei->CalGuardarConfiguracio();
    tM72Memo* memo = Observacions(QStringLiteral("Les retencions de la declaracio"));
    ASSERT_NE(memo, nullptr);
    int parades = 0;
    CorregeixAmb(memo, [&](TM72FinestraCorrectorOrtografic* d) {
        ++parades;
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Ortografia: Català"));
        EXPECT_EQ(d->FWord, QStringLiteral("declaracio"));
        EXPECT_EQ(Suggeriments(d).value(0), QStringLiteral("declaració"));
        CapturaFinestra(d, QStringLiteral("Taxora7_CorrectorOrtografico_Catalan"));
        d->ChangeButton->click();
    });
    Glob().Idioma->ObraLlibreria(Glob().Programa2B(), false, 1, QString());
    EXPECT_EQ(parades, 1);
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("Les retencions de la declaració"));
}

// Message 1894 answers the state after its command; a control registered twice, or once in each
// list, is kept once; a destroyed control leaves the lists.
TEST_F(SpellingProgramTest, TheSpellingMessageAnswersAfterItsCommand)
{
    EXPECT_EQ(Envia1894(1), 1);
    EXPECT_EQ(Envia1894(-1), 0);
    EXPECT_EQ(Envia1894(-1), 1);
    EXPECT_EQ(Envia1894(0), 0);
    EXPECT_EQ(Envia1894(7), 0);
    // -3 on a registered control without wrong words: live spelling on and the end message.
    tM72Memo* memo = Observacions(QStringLiteral("La declaración del trimestre"));
    ASSERT_NE(memo, nullptr);
    memo->setFocus();
    {
        Caixes caixes({mr::Ok});
        EXPECT_EQ(Envia1894(-3), 1);
        EXPECT_EQ(caixes.Textos, QStringList{TextPrograma(3512)});
    }
    // Ctrl+P in the memo switches live spelling off and on again; the memo's F2 checks it.
    QTest::keyClick(memo, Qt::Key_P, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(Envia1894(2), 0);
    QTest::keyClick(memo, Qt::Key_P, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(Envia1894(2), 1);
    EscriuSobre(memo, QStringLiteral("La declaracion"));
    EXPECT_TRUE(TeMarcaOrtografica(memo, QStringLiteral("declaracion")));
    ASSERT_TRUE(finestra->BotoF2->isVisible());
    {
        Caixes caixes({mr::Ok});
        bool obert = false;
        RespostaModal<TM72FinestraCorrectorOrtografic> dialeg([&](TM72FinestraCorrectorOrtografic* d) {
            obert = d->FWord == QLatin1String("declaracion");
            d->ChangeButton->click();
        });
        finestra->BotoF2->click();
        QCoreApplication::processEvents();
        EXPECT_TRUE(obert);
    }
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("La declaración"));
    // An RTF editor registers itself and is marked as the memo is.
    auto rtf = std::make_unique<tM72EditorRTF>(finestra);
    EXPECT_TRUE(servei->ControlsRegistrats().contains(rtf.get()));
    rtf->setPlainText(QStringLiteral("Modelo de retenciones impuestto"));
    EXPECT_TRUE(TeMarcaOrtografica(rtf.get(), QStringLiteral("impuestto")));
    EXPECT_FALSE(TeMarcaOrtografica(rtf.get(), QStringLiteral("retenciones")));
    rtf.reset();

    auto edit = std::make_unique<tM72Edit>(finestra);
    for (int i = 0; i < 2; ++i) {
        tM72Missatge registra(M72MSG_CorrectorAfegeixControl, qintptr(edit.get()));
        QCoreApplication::sendEvent(principal, &registra);
    }
    servei->AfegeixControl(edit.get(), true);
    EXPECT_EQ(servei->ControlsRegistrats().count(edit.get()), 1);
    EXPECT_FALSE(servei->ControlsSempreActius().contains(edit.get()));
    // A typed edit is marked while typing too.
    edit->setText(QStringLiteral("cuota impuestto"));
    EXPECT_TRUE(TeMarcaOrtografica(edit.get(), QStringLiteral("impuestto")));
    EXPECT_FALSE(TeMarcaOrtografica(edit.get(), QStringLiteral("cuota")));
    QWidget* punter = edit.get();
    edit.reset();
    EXPECT_FALSE(servei->ControlsRegistrats().contains(punter));
    tM72Missatge treu(M72MSG_CorrectorTreuControl, qintptr(memo));
    QCoreApplication::sendEvent(principal, &treu);
    EXPECT_FALSE(servei->ControlsRegistrats().contains(memo));
}

// The stored configuration: version "40.B" is ignored whole; one without main dictionary checks
// with "M72SPEL1.ADM"; its options apply (repeated words). A repeated word offers itself and
// Change deletes it; a word with no suggestion shows text 3523 and nothing to change to.
TEST_F(SpellingProgramTest, TheStoredConfigurationRepeatedWordsAndWordsWithoutSuggestion)
{
    const QString xml = QStringLiteral(
        "<cfg_m72spel><version>%1</version><_FirstRun>+</_FirstRun><_Main_count>%2</_Main_count>"
        "<_Main_0>M72SPEL2.ADM</_Main_0><_soRepeated>+</_soRepeated><_soLiveSpelling>+</_soLiveSpelling>"
        "<_QuoteChars>&gt;</_QuoteChars></cfg_m72spel>");
    GuardaConfiguracio(xml.arg(QStringLiteral("40.B"), QStringLiteral("1")));
    ASSERT_NE(servei->DonaMotor(), nullptr);
    EXPECT_EQ(servei->NomIdiomaActiu(), QStringLiteral("Español"));
    EXPECT_FALSE(servei->FAddictSpell()->Opcions.test(soRepeated));
    servei->CalGuardarConfiguracio();
    GuardaConfiguracio(xml.arg(QStringLiteral("40.A"), QStringLiteral("0")));
    ASSERT_NE(servei->DonaMotor(), nullptr);
    EXPECT_EQ(servei->FAddictSpell()->DiccionarisPrincipals, QStringList{QStringLiteral("M72SPEL1.ADM")});
    EXPECT_TRUE(servei->FAddictSpell()->Opcions.test(soRepeated));

    tM72Memo* memo = Observacions(QStringLiteral("la base de de xqzwvjkq"));
    ASSERT_NE(memo, nullptr);
    int pas = 0;
    CorregeixAmb(memo, [&](TM72FinestraCorrectorOrtografic* d) {
        EXPECT_TRUE(d->FRepeated);
        EXPECT_EQ(d->NotFoundText->text(), TextPrograma(3521));
        EXPECT_EQ(Suggeriments(d), QStringList{QStringLiteral("de")});
        EXPECT_FALSE(d->IgnoreAllButton->isEnabled());
        EXPECT_FALSE(d->AddButton->isEnabled());
        CapturaFinestra(d, QStringLiteral("Taxora7_CorrectorOrtografico_Repetida"));
        d->ChangeButton->click();
        pas = 1;
        EXPECT_EQ(memo->toPlainText(), QStringLiteral("la base de xqzwvjkq"));
        EXPECT_FALSE(d->FRepeated);
        EXPECT_EQ(d->FWord, QStringLiteral("xqzwvjkq"));
        EXPECT_EQ(Suggeriments(d), QStringList{TextPrograma(3523)});
        EXPECT_FALSE(d->SuggestionsListBox->isEnabled());
        EXPECT_FALSE(d->ChangeButton->isEnabled());
        EXPECT_FALSE(d->ChangeAllButton->isEnabled());
        EXPECT_FALSE(d->AutoCorrectButton->isEnabled());
        EXPECT_TRUE(d->Boto2LinA->isEnabled());
        CapturaFinestra(d, QStringLiteral("Taxora7_CorrectorOrtografico_SinSugerencias"));
        d->IgnoreButton->click();
    });
    EXPECT_EQ(pas, 1);
}

// Words added during a check: ESC leaves the user dictionary unsaved, the end of the check keeps
// them for the saving when the main window closes; the dialog's size carries over to the next.
TEST_F(SpellingProgramTest, EscapeAfterAddLeavesTheUserDictionaryUnsaved)
{
    tM72Memo* memo = Observacions(QStringLiteral("Talleres Argaiz"));
    ASSERT_NE(memo, nullptr);
    CorregeixAmb(
        memo,
        [&](TM72FinestraCorrectorOrtografic* d) {
            EXPECT_EQ(d->FWord, QStringLiteral("Argaiz"));
            // The size the user gives the dialog is the next one's.
            d->resize(520, 400);
            d->AddButton->click();
            EXPECT_FALSE(d->isVisible());
        },
        true);
    // The whole text was checked: the dialog closed by itself and the word is in the dictionary.
    tM72DiccionariUsuari* usuari = servei->FAddictSpell()->DiccionariUsuariActiu();
    ASSERT_NE(usuari, nullptr);
    EXPECT_TRUE(usuari->EsAfegida(QStringLiteral("Argaiz")));
    EXPECT_TRUE(usuari->Modificat);
    servei->GravaDiccionariUsuariActiu();
    tM72DiccionariUsuari llegit(1);
    ASSERT_TRUE(llegit.CarregaBloc(FilaConfig(QStringLiteral("M72SPEL1"))));
    EXPECT_EQ(llegit.Afegides, QStringList{QStringLiteral("Argaiz")});

    EscriuSobre(memo, QStringLiteral("Argaiz y Lekunberriko"));
    CorregeixAmb(
        memo,
        [&](TM72FinestraCorrectorOrtografic* d) {
            EXPECT_EQ(d->FWord, QStringLiteral("Lekunberriko"));
            EXPECT_EQ(d->size(), QSize(520, 400));
            d->AddButton->click();
            d->BotoESC->click();
        },
        false);
    EXPECT_FALSE(usuari->Modificat);
    servei->GravaDiccionariUsuariActiu();
    ASSERT_TRUE(llegit.CarregaBloc(FilaConfig(QStringLiteral("M72SPEL1"))));
    EXPECT_EQ(llegit.Afegides, QStringList{QStringLiteral("Argaiz")});
}

// A line over 200 characters shows the word alone; the letter after "&" in a caption ("&Cambiar")
// pressed in the suggestions acts as its button.
TEST_F(SpellingProgramTest, ALongLineShowsTheWordAloneAndALetterActsAsItsButton)
{
    const QString largo = QStringLiteral("la renta del trimestre ").repeated(9) + QStringLiteral("declaracion anual");
    ASSERT_GT(largo.size(), 200);
    tM72Memo* memo = Observacions(largo);
    ASSERT_NE(memo, nullptr);
    CorregeixAmb(memo, [&](TM72FinestraCorrectorOrtografic* d) {
        EXPECT_EQ(d->FWord, QStringLiteral("declaracion"));
        EXPECT_EQ(d->NotFoundRichEdit->toPlainText(), QStringLiteral("declaracion"));
        EXPECT_EQ(d->FLineStart, QString());
        EXPECT_EQ(QApplication::focusWidget(), d->SuggestionsListBox);
        QTest::keyClick(d->SuggestionsListBox, Qt::Key_C);
    });
    EXPECT_TRUE(memo->toPlainText().endsWith(QStringLiteral("declaración anual")));
}

// The words added in a check are written when the program closes: the user's row holds them.
TEST_F(SpellingProgramTest, ClosingTheProgramSavesTheWordsAdded)
{
    tM72Memo* memo = Observacions(QStringLiteral("Talleres Berriozar"));
    ASSERT_NE(memo, nullptr);
    CorregeixAmb(memo, [&](TM72FinestraCorrectorOrtografic* d) {
        EXPECT_EQ(d->FWord, QStringLiteral("Berriozar"));
        d->AddButton->click();
    });
    EXPECT_FALSE(HiHaFilaConfig(QStringLiteral("M72SPEL1")));
    Clica(finestra->BotoFIN);
    {
        Caixes caixes({mr::Yes, mr::Yes});
        EXPECT_TRUE(principal->close());
    }
    TancantPrograma = false;
    tM72DiccionariUsuari llegit(1);
    ASSERT_TRUE(llegit.CarregaBloc(FilaConfig(QStringLiteral("M72SPEL1"))));
    EXPECT_EQ(llegit.Afegides, QStringList{QStringLiteral("Berriozar")});
    principal->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(principal));
}

// Without the dictionaries' module (no "M72SPEL1.ADM" in the installation folder) Ctrl+O offers
// to install it: declined or accepted, nothing is checked this time and nothing is marked.
TEST_F(SpellingProgramTest, WithoutTheDictionariesTheirModuleIsOfferedAndNothingIsChecked)
{
    const QString principalDiccionari = winpaths::toLocal(QStringLiteral("C:\\ZLINE72\\M72SPEL1.ADM"));
    const QString apartat = principalDiccionari + QStringLiteral(".apart");
    ASSERT_TRUE(QFile::rename(principalDiccionari, apartat));
    const auto torna = qScopeGuard([&] { QFile::rename(apartat, principalDiccionari); });
    servei->CalGuardarConfiguracio();
    tM72Memo* memo = Observacions(QStringLiteral("La declaracion"));
    ASSERT_NE(memo, nullptr);
    for (const bool accepta : {false, true}) {
        Caixes caixes;
        // The windows that open are answered from their own exec(); the watch goes with the case.
        bool corrector = false, oferit = false;
        QString text;
        QTimer vigia;
        QObject::connect(&vigia, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* d = qobject_cast<TM72FinestraCorrectorOrtografic*>(modal)) {
                corrector = true;
                d->BotoESC->click();
            } else if (auto* f = qobject_cast<TM72TRARF*>(modal); f && !oferit) {
                oferit = true;
                for (QTextEdit* rich : f->findChildren<QTextEdit*>())
                    text += rich->toPlainText() + u'\n';
                CapturaFinestra(f, QStringLiteral("Taxora7_CorrectorOrtografico_ModuloAusente"));
                accepta ? f->BotoINT->click() : f->reject();
            }
        });
        vigia.start(5);
        TornaActivacio();
        memo->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), memo);
        QTest::keyClick(memo, Qt::Key_O, Qt::ControlModifier);
        QCoreApplication::processEvents();
        vigia.stop();
        EXPECT_TRUE(oferit) << accepta;
        EXPECT_TRUE(text.contains(QString::fromUtf8("LINQO7 - Diccionarios Verificación Ortográfica"))) << text.toStdString();
        EXPECT_FALSE(corrector);
        EXPECT_TRUE(caixes.Textos.isEmpty()) << caixes.Textos.join(u'|').toStdString();
    }
    EXPECT_EQ(servei->FAddictSpell(), nullptr);
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("La declaracion"));
    EXPECT_FALSE(TeMarcaOrtografica(memo, QStringLiteral("declaracion")));
}

// The excluded words and auto-correct pairs typed in the configuration: an excluded word deleted
// goes, the lists stay sorted, OK stores them in the user's row, and the next check stops on the
// excluded word and offers the pair's replacement first.
TEST_F(SpellingProgramTest, ExcludedWordsAndAutoCorrectPairsFromTheConfiguration)
{
    tM72Memo* memo = Observacions(QStringLiteral("Sociedad Zubirietxe"));
    ASSERT_NE(memo, nullptr);
    auto files = [](QTableWidget* g, int parColumna) {
        QStringList f;
        for (int r = 0; r < g->rowCount(); ++r)
            f << (g->item(r, parColumna) ? g->item(r, parColumna)->text() : QString());
        return f;
    };
    CorregeixAmb(memo, [&](TM72FinestraCorrectorOrtografic* d) {
        RespostaModal<TM72FinestraCorrectorOrtograficConfiguracio> configuracio(
            [&](TM72FinestraCorrectorOrtograficConfiguracio* c) {
                c->Pagecontrol->setCurrentWidget(c->TabSheetPalExcluidas);
                for (const QString& p : {QStringLiteral("renta"), QStringLiteral("cuota")}) {
                    c->EditPalExcluidas->setFocus();
                    QTest::keyClicks(c->EditPalExcluidas, p);
                    QTest::keyClick(c->EditPalExcluidas, Qt::Key_Return);
                    EXPECT_EQ(QApplication::focusWidget(), c->EditPalExcluidas);
                    EXPECT_TRUE(c->EditPalExcluidas->text().isEmpty());
                }
                EXPECT_EQ(files(c->LVPalExcluidas, 0), (QStringList{QStringLiteral("cuota"), QStringLiteral("renta")}));
                c->LVPalExcluidas->setFocus();
                c->LVPalExcluidas->setCurrentCell(1, 0);
                ASSERT_TRUE(c->BotoPalExcluidasBorrar->isEnabled());
                c->BotoPalExcluidasBorrar->click();
                EXPECT_EQ(files(c->LVPalExcluidas, 0), QStringList{QStringLiteral("cuota")});
                EXPECT_EQ(QApplication::focusWidget(), c->EditPalExcluidas);

                c->Pagecontrol->setCurrentWidget(c->TabSheetAutoCorreccion);
                c->EditAutoCorreccionReemplazar->setFocus();
                QTest::keyClicks(c->EditAutoCorreccionReemplazar, QStringLiteral("qeu"));
                c->EditAutoCorreccionCon->setFocus();
                QTest::keyClicks(c->EditAutoCorreccionCon, QStringLiteral("que"));
                QTest::keyClick(c->EditAutoCorreccionCon, Qt::Key_Return);
                EXPECT_EQ(files(c->LVAutoCorreccion, 0), QStringList{QStringLiteral("qeu")});
                EXPECT_EQ(files(c->LVAutoCorreccion, 1), QStringList{QStringLiteral("que")});
                EXPECT_EQ(QApplication::focusWidget(), c->EditAutoCorreccionReemplazar);
                // A word of the excluded list cannot be a pair's word too.
                QTest::keyClicks(c->EditAutoCorreccionReemplazar, QStringLiteral("cuota"));
                c->EditAutoCorreccionCon->setFocus();
                QTest::keyClicks(c->EditAutoCorreccionCon, QStringLiteral("couta"));
                EXPECT_FALSE(c->BotoAutoCorreccionAnadir->isEnabled());
                CapturaFinestra(c, QStringLiteral("Taxora7_ConfiguracionCorrector_AutoCorreccion"));
                c->BotoINT->click();
            });
        d->Boto2LinB->click();
        EXPECT_TRUE(configuracio.Respost());
        TornaActivacioA(d);
        d->IgnoreButton->click();
    });
    tM72DiccionariUsuari guardat(1);
    ASSERT_TRUE(guardat.CarregaBloc(FilaConfig(QStringLiteral("M72SPEL1"))));
    EXPECT_EQ(guardat.Excloses, QStringList{QStringLiteral("cuota")});
    EXPECT_EQ(guardat.AutoCorreccions, (QList<QPair<QString, QString>>{{QStringLiteral("qeu"), QStringLiteral("que")}}));

    EscriuSobre(memo, QStringLiteral("la cuota qeu"));
    QStringList parades;
    CorregeixAmb(memo, [&](TM72FinestraCorrectorOrtografic* d) {
        parades << d->FWord;
        d->IgnoreButton->click();
        parades << d->FWord;
        EXPECT_EQ(Suggeriments(d).value(0), QStringLiteral("que"));
        d->ChangeButton->click();
    });
    EXPECT_EQ(parades, (QStringList{QStringLiteral("cuota"), QStringLiteral("qeu")}));
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("la cuota que"));
}

// Catalan chosen in the configuration opened from the check: the check's caption and suggestions
// follow it at once, and the user's document keeps it as the main dictionary.
TEST_F(SpellingProgramTest, AnotherLanguageChosenInTheConfigurationIsTheChecksLanguage)
{
    tM72Memo* memo = Observacions(QStringLiteral("La declaracio"));
    ASSERT_NE(memo, nullptr);
    CorregeixAmb(memo, [&](TM72FinestraCorrectorOrtografic* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Ortografía: Español"));
        EXPECT_EQ(d->FWord, QStringLiteral("declaracio"));
        RespostaModal<TM72FinestraCorrectorOrtograficConfiguracio> configuracio(
            [&](TM72FinestraCorrectorOrtograficConfiguracio* c) {
                c->ComboIdiomas->setCurrentIndex(c->ComboIdiomas->findText(QStringLiteral("Català")));
                c->BotoINT->click();
            });
        d->Boto2LinB->click();
        EXPECT_TRUE(configuracio.Respost());
        TornaActivacioA(d);
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Ortografía: Català"));
        EXPECT_EQ(d->FWord, QStringLiteral("declaracio"));
        EXPECT_EQ(Suggeriments(d).value(0), QStringLiteral("declaració"));
        d->ChangeButton->click();
    });
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("La declaració"));
    EXPECT_EQ(servei->NomIdiomaActiu(), QStringLiteral("Català"));
    QDomDocument document;
    ASSERT_TRUE(document.setContent(FilaConfig(QStringLiteral("M72SPEL"))));
    EXPECT_EQ(document.documentElement().firstChildElement(QStringLiteral("_Main_0")).text(), QStringLiteral("M72SPEL2.ADM"));
}

// The configuration from the check's Options: a word added to the Spanish list and another to
// the Catalan one, ESC: only the Catalan change (the language shown) is dropped. Then OK with
// "stop on repeated words" is stored in the user's document.
TEST_F(SpellingProgramTest, TheConfigurationDialogKeepsEachLanguagesWords)
{
    tM72Memo* memo = Observacions(QStringLiteral("Sociedad Arganzuela"));
    ASSERT_NE(memo, nullptr);
    int obertes = 0;
    CorregeixAmb(
        memo,
        [&](TM72FinestraCorrectorOrtografic* d) {
            RespostaModal<TM72FinestraCorrectorOrtograficConfiguracio> configuracio(
                [&](TM72FinestraCorrectorOrtograficConfiguracio* c) {
                    ++obertes;
                    EXPECT_EQ(c->windowTitle(), TextPrograma(3536));
                    ASSERT_EQ(c->ComboIdiomas->count(), 2);
                    EXPECT_EQ(c->ComboIdiomas->currentText(), QStringLiteral("Español"));
                    // It opens on the language: INI off, FIN on.
                    EXPECT_EQ(QApplication::focusWidget(), c->ComboIdiomas);
                    EXPECT_FALSE(c->BotoINI->isEnabled());
                    EXPECT_TRUE(c->BotoFIN->isEnabled());
                    EXPECT_TRUE(c->CheckIgnoraPalNumeros->isChecked());
                    EXPECT_FALSE(c->CheckPalRepe->isChecked());
                    CapturaFinestra(c, QStringLiteral("Taxora7_ConfiguracionCorrector_Opciones"));
                    c->Pagecontrol->setCurrentWidget(c->TabSheetPalAnadidas);
                    c->EditPalAnadidas->setFocus();
                    QTest::keyClicks(c->EditPalAnadidas, QStringLiteral("Arganzuela"));
                    EXPECT_TRUE(c->BotoPalAnadidasAnadir->isEnabled());
                    QTest::keyClick(c->EditPalAnadidas, Qt::Key_Return);
                    EXPECT_EQ(c->LVPalAnadidas->item(0, 0)->text(), QStringLiteral("Arganzuela"));
                    // The same word cannot go to another list of the language.
                    c->Pagecontrol->setCurrentWidget(c->TabSheetPalExcluidas);
                    c->EditPalExcluidas->setFocus();
                    QTest::keyClicks(c->EditPalExcluidas, QStringLiteral("arganzuela"));
                    EXPECT_FALSE(c->BotoPalExcluidasAnadir->isEnabled());
                    c->Pagecontrol->setCurrentWidget(c->TabSheetPalAnadidas);
                    CapturaFinestra(c, QStringLiteral("Taxora7_ConfiguracionCorrector_PalabrasAnadidas"));
                    c->ComboIdiomas->setCurrentIndex(1);
                    EXPECT_EQ(c->LVPalAnadidas->item(0, 0)->text(), QString());
                    c->EditPalAnadidas->setFocus();
                    QTest::keyClicks(c->EditPalAnadidas, QStringLiteral("Taxoret"));
                    c->BotoPalAnadidasAnadir->click();
                    EXPECT_EQ(c->LVPalAnadidas->item(0, 0)->text(), QStringLiteral("Taxoret"));
                    c->BotoESC->click();
                });
            d->Boto2LinB->click();
            EXPECT_TRUE(configuracio.Respost());
            TornaActivacioA(d);
            // The Spanish word is the user's now: the check goes on past it.
            d->IgnoreButton->click();
        },
        true);
    EXPECT_EQ(obertes, 1);
    tM72DiccionariUsuari castella(1), catala(2);
    ASSERT_TRUE(castella.CarregaBloc(FilaConfig(QStringLiteral("M72SPEL1"))));
    EXPECT_EQ(castella.Afegides, QStringList{QStringLiteral("Arganzuela")});
    EXPECT_FALSE(HiHaFilaConfig(QStringLiteral("M72SPEL2")));
    EXPECT_FALSE(HiHaFilaConfig(QStringLiteral("M72SPEL")));

    EscriuSobre(memo, QStringLiteral("Sociedad impuestto de de Arganzuela"));
    CorregeixAmb(
        memo,
        [&](TM72FinestraCorrectorOrtografic* d) {
            RespostaModal<TM72FinestraCorrectorOrtograficConfiguracio> configuracio(
                [&](TM72FinestraCorrectorOrtograficConfiguracio* c) {
                    c->CheckPalRepe->setChecked(true);
                    c->BotoINT->click();
                });
            d->Boto2LinB->click();
            EXPECT_TRUE(configuracio.Respost());
            TornaActivacioA(d);
            EXPECT_EQ(d->FWord, QStringLiteral("impuestto"));
            d->IgnoreButton->click();
            EXPECT_TRUE(d->FRepeated);
            d->ChangeButton->click();
        },
        true);
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("Sociedad impuestto de Arganzuela"));
    QDomDocument document;
    ASSERT_TRUE(document.setContent(FilaConfig(QStringLiteral("M72SPEL"))));
    EXPECT_EQ(document.documentElement().firstChildElement(QStringLiteral("_soRepeated")).text(), QStringLiteral("+"));
    EXPECT_EQ(document.documentElement().firstChildElement(QStringLiteral("_Main_0")).text(), QStringLiteral("M72SPEL1.ADM"));
}

}  // namespace

int main(int argc, char** argv)
{
    tArrencadaProves arrencada;
    // The installation's main dictionaries, as the install step lays them beside the program.
    arrencada.PreparaArrel = [](const QString& parArrel) {
        for (const QString& nom : {QStringLiteral("M72SPEL1.ADM"), QStringLiteral("M72SPEL2.ADM")})
            QFile::copy(QStringLiteral(TAXORA_DICCIONARIS) + u'/' + nom, QDir(parArrel).filePath(nom));
    };
    return ExecutaProves(argc, argv, arrencada);
}
