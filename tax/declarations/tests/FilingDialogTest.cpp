// The filing dialogs end to end on embedded Firebird: the single-file dialog of model 115 in the
// process window, answered by keys, files the presented return into the chosen folder, and
// remembers that folder; the batch dialog's payment question follows its declarations.

#include "CapturaFinestres.h"
#include "ChoiceFields.h"
#include "FilingDialogs.h"
#include "FilingFixture.h"
#include "M72.Controls.TreeCarpetes.h"
#include "M72.TrarF.h"
#include "PassiveControls.h"
#include "QuestionControl.h"
#include "WinPaths.h"

#include <QApplication>
#include <QDir>
#include <QTest>


namespace {

// Registered while the program's static data is initialised, before the tests run. GoogleTest
// takes ownership and deletes the object, so nothing here may delete it; the variable exists only
// to make the call happen.
const auto* const programaTX = ::testing::AddGlobalTestEnvironment(new ProgramaTXDeProva);

using FilingDialog = FilingBDTest;

// "(none)" keeps a missing control apart from one with an empty caption.
QString Descripcio(QWidget* parFinestra, const char* parNom)
{
    auto* d = parFinestra->findChild<tM72Descripcio*>(QString::fromLatin1(parNom));
    return d ? d->Caption() : QStringLiteral("(none)");
}

// Asks whether the control itself was hidden. isVisible would also depend on its parents being on
// screen. A control that does not exist counts as not visible.
bool Visible(QWidget* parFinestra, const char* parNom)
{
    QWidget* w = parFinestra->findChild<QWidget*>(QString::fromLatin1(parNom));
    return w && !w->isHidden();
}

// Opens the single-file dialog of the writer; parResposta answers it inside its exec().
int ObreDialeg(const QString& parClasse, std::function<void(TM72TRARF*)> parResposta, tTXResultatTelematic& parResultat)
{
    // Owns the window for the length of this call, so the result is copied into parResultat before
    // it goes.
    std::unique_ptr<TM72TRARF> finestra(CreaFinestra<TM72TRARF>(0, tM72Opcions()));
    auto* def = new tTXDialegTelematic(parClasse, finestra.get());
    def->DonaEscriptor = [](const QString& parNom) { return DonaClasseTelematic(parNom); };
    // The answer has to be registered before the dialog is run: ExecutaDialegTractament does not
    // return until the dialog is closed, so parResposta must end by accepting or cancelling.
    ResponModal("TM72TRARF", [parResposta](QWidget* parModal) { parResposta(static_cast<TM72TRARF*>(parModal)); });
    tM72Opcions respostes;
    const int resultat = ExecutaDialegTractament(finestra.get(), def, 0, 0, respostes, tM72Opcions());
    parResultat = def->DarrerResultat;
    return resultat;
}

// Keys go to whatever has the focus, not to a named control, so the test also checks the order in
// which Return walks through the dialog. A failed assertion leaves only this helper; the calling
// test goes on.
void Tecles(const QString& parText)
{
    QWidget* focus = QApplication::focusWidget();
    ASSERT_TRUE(focus);
    QTest::keyClicks(focus, parText);
}

void Tecla(Qt::Key parTecla)
{
    QWidget* focus = QApplication::focusWidget();
    ASSERT_TRUE(focus);
    QTest::keyClick(focus, parTecla);
}

TEST_P(FilingDialog, SingleFileModel115ByKeysIntoTheChosenFolder)
{
    // The test expects no validation message, so any that comes is a failure. It is still
    // answered, so that the dialog can finish.
    EntornTelematic().Pregunta = [](const tTXMissatgeValidacio& m) {
        ADD_FAILURE() << "message " << m.NumTexte;
        return int(mrTXOk);
    };
    Empresa(7, {{"E_NIF", "B07070707"}, {"E_NOMBRE", "SIETE SL"}, {"E_TELEFONO", "931234567"}, {"E_NIF_REP", "12345678Z"},
                {"E_REPNOMBR", "ROCA, PERE"}, {"E_DOM_FIS", "MAJOR 1"}, {"E_LOC_FIS", "08001 BARCELONA"}, {"E_115", "S"}});
    // The date marks the return as presented, which is the kind this dialog files.
    Declaracio("115", 7, "2T", 0, {{"D_005", Imp("40.00")}, {"D_FECHA", QDate(2018, 7, 10)}});
    // Made before the dialog opens, because the keys below walk the folder tree to it. mkpath
    // creates both levels.
    ASSERT_TRUE(QDir().mkpath(winpaths::toLocal(QStringLiteral("C:\\AEAT\\ENVIOS"))));

    // Filled inside the dialog and checked after it closes. The two flags start with the opposite
    // of what is expected, so an answer that never ran would fail the checks.
    QString nomInicial, nomEmpresa, carpetaTriada;
    bool infoInicial = false, infoEmpresa = true;
    tTXResultatTelematic resultat;
    const int modal = ObreDialeg(QStringLiteral("tTXT115"),
                                 [&](TM72TRARF* f) {
                                     nomInicial = Descripcio(f, "NombreArchivoDestino");
                                     infoInicial = Visible(f, "txtinfo");
                                     // Period, company, date, then the folder tree.
                                     auto* periode = f->findChild<tM72Preg*>(QStringLiteral("Periodo"));
                                     periode->setFocus();
                                     // Empties the field first, so that the typed "2T" is all it
                                     // contains.
                                     periode->PosaTextSenseFormat(QString());
                                     Tecles(QStringLiteral("2T"));
                                     Tecla(Qt::Key_Return);
                                     Tecles(QStringLiteral("7"));
                                     Tecla(Qt::Key_Return);
                                     // Read again once the company is entered: the name goes from
                                     // "115eeee.TXT" to "1150007.TXT", the model followed by
                                     // company 7 in four digits, and the information text
                                     // disappears.
                                     nomEmpresa = Descripcio(f, "NombreArchivoDestino");
                                     infoEmpresa = Visible(f, "txtinfo");
                                     Tecla(Qt::Key_Return);  // the blank date
                                     auto* arbre = f->findChild<tM72TreeCarpetes*>(QStringLiteral("CarpetaDestino"));
                                     arbre->setFocus();
                                     Tecla(Qt::Key_Right);  // opens AEAT
                                     Tecla(Qt::Key_Down);   // ENVIOS
                                     // Taken before accepting, while the tree still exists.
                                     carpetaTriada = arbre->SelectedSubdir();
                                     CapturaFinestra(f, QStringLiteral("presentacion_115"));
                                     Tecla(Qt::Key_Return);  // to the accept button
                                     Tecla(Qt::Key_Return);  // accepts
                                 },
                                 resultat);
    EXPECT_EQ(nomInicial, QStringLiteral("115eeee.TXT"));
    EXPECT_TRUE(infoInicial);
    EXPECT_EQ(nomEmpresa, QStringLiteral("1150007.TXT"));
    EXPECT_FALSE(infoEmpresa);
    EXPECT_EQ(carpetaTriada, QStringLiteral("C:\\AEAT\\ENVIOS\\"));
    EXPECT_EQ(modal, mr::Ok);
    EXPECT_EQ(resultat.Escrites, 1);
    QFile fitxer(winpaths::toLocal(QStringLiteral("C:\\AEAT\\ENVIOS\\1150007.TXT")));
    ASSERT_TRUE(fitxer.open(QIODevice::ReadOnly));
    // The file must be byte for byte what the writer gives when called directly for the same
    // model, period and company, so the dialog adds and loses nothing.
    EXPECT_EQ(fitxer.readAll(), Escriu(QStringLiteral("tTXT115"), QStringLiteral("2T"), 7));
    // Filing also leaves its trace in the database: the return is marked "S".
    EXPECT_EQ(Valor("SELECT D_IND_PRE FROM TX115 WHERE D_EMPRESA=7 AND D_PERIODO='2T'").toString(), QStringLiteral("S"));

    // Reopened, the dialog shows the folder last used.
    QString carpetaRecordada;
    // A new window is created here, so the folder can only come from what the first run saved. The
    // dialog is then cancelled, which is enough to close it.
    ObreDialeg(QStringLiteral("tTXT115"),
               [&](TM72TRARF* f) {
                   carpetaRecordada = f->findChild<tM72TreeCarpetes*>(QStringLiteral("CarpetaDestino"))->SelectedSubdir();
                   f->BotoESC->click();
               },
               resultat);
    EXPECT_EQ(carpetaRecordada, QStringLiteral("C:\\AEAT\\ENVIOS\\"));
}

TEST_P(FilingDialog, BatchPaymentFollowsTheDeclarationsAndHidesWithoutPayments)
{
    // 115 goes through the whole payment question; 390 has no payments, so its part ends once the
    // question is seen to be hidden.
    for (const QString& model : {QStringLiteral("115"), QStringLiteral("390")}) {
        // Parent of the panel and created anew for each model, so the controls of one pass do not
        // turn up in the searches of the next.
        QWidget finestra;
        auto* panell = new QWidget(&finestra);
        panell->resize(506, 377);
        auto* def = new tTXDialegTelematic(QStringLiteral("tTXL") + model, &finestra);
        def->DonaEscriptor = [](const QString& parNom) { return DonaClasseTelematic(parNom); };
        auto* dialeg = new tM72PanellDialeg(def, panell, true);
        // Builds the controls, so the searches by name have to come after it.
        dialeg->ConstrueixFormulari({});
        auto* pagament = panell->findChild<tM72RadioGroup*>(QStringLiteral("FormaPago"));
        ASSERT_TRUE(pagament);
        // The question exists for 390 too; it is hidden and not left out, which is why the pointer
        // check above holds for both models.
        if (model == QLatin1String("390")) {
            EXPECT_TRUE(pagament->isHidden());
            continue;
        }
        EXPECT_FALSE(pagament->isHidden());
        EXPECT_TRUE(pagament->isEnabled());
        EXPECT_EQ(dialeg->ConstrueixOpcionsDialeg().fBuscaValorOpcio(QStringLiteral("FormaPago")).toString(), QStringLiteral("C"));
        auto* declaracions = panell->findChild<tM72RadioGroup*>(QStringLiteral("Declaraciones"));
        // The second choice of declarations disables the payment question and changes its answer
        // from "C" to "N", though nobody touched it.
        declaracions->GetButtons(1)->click();
        EXPECT_FALSE(pagament->isEnabled());
        // Answers are collected afresh, as the set read earlier belongs to the state before the
        // click.
        const tM72Opcions respostes = dialeg->ConstrueixOpcionsDialeg();
        EXPECT_EQ(respostes.fBuscaValorOpcio(QStringLiteral("FormaPago")).toString(), QStringLiteral("N"));
        const tTXOpcionsTelematic opcions = OpcionsTelematicDeRespostes(respostes);
        // This "C" is the choice of declarations and has nothing to do with the payment code "C"
        // seen before.
        EXPECT_EQ(opcions.Declaraciones, QStringLiteral("C"));
        EXPECT_EQ(opcions.FormaPago, QStringLiteral("N"));
        // One folder whatever its letters: a "C:\\AEAT" made before is the one proposed.
        EXPECT_EQ(opcions.CarpetaDestino.compare(QStringLiteral("C:\\Aeat\\Lotes\\Enviar\\"), Qt::CaseInsensitive), 0)
            << opcions.CarpetaDestino.toStdString();
        // By this point the proposed folder is also on disk, although the test never creates it.
        EXPECT_TRUE(QDir(winpaths::toLocal(QStringLiteral("C:\\Aeat\\Lotes\\Enviar"))).exists());
        finestra.resize(520, panell->height() + 20);
        CapturaFinestra(&finestra, QStringLiteral("lotes_115"));
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, FilingDialog, ::testing::Values(te_FireBird), NomEngine);

}  // namespace
