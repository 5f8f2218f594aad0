// Opening an old company after the framework's start-up: the data-version comparison, the
// user's level for the company, the windows asked before the company closes, exclusive use
// while another process holds a table, the upgrade of an old mail-settings table, and the work
// done under the operation window (the conversion of the older format, a locked record's
// retries).

#include "StartedFramework.h"
#include "ProcesPython.h"

#include "AccessLevels.h"
#include "DataServer.h"
#include "M61CTTAU.h"
#include "CapturaFinestres.h"
#include "CompanyOpening.h"
#include "M61TAULA.h"
#include "OperationInProgress.h"
#include "OperationAccess.h"
#include "UserToolButtons.h"
#include "TM61FDLG.h"

#include <QTextEdit>

#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QMenuBar>
#include <QProcess>
#include <QToolButton>

namespace {

// Turns a bare file name into the host path of the company folder. The Windows-style folder goes
// through CamiLocal, as the framework's own paths are written that way. An empty name gives the
// folder itself, which is what Empresa hands to the fixture script.
QString Local(const QString& parNom)
{
    return CamiLocal(QStringLiteral("C:\\VELTR\\") + parNom);
}

// Reads the whole file for byte-by-byte comparison before and after an upgrade. A file that can't
// be opened gives an empty array, the same as an empty file.
QByteArray Contingut(const QString& parNom)
{
    QFile fitxer(Local(parNom));
    return fitxer.open(QIODevice::ReadOnly) ? fitxer.readAll() : QByteArray();
}

class CompanyOpening : public StartedFramework {
protected:
    // Company 01 of module TX written by python3-dbf; user A with that level for it.
    void Empresa(const QString& parNivellA = QString(), bool parCorreuAntic = false)
    {
        Arrenca({});
        // The level is passed even when empty, so that "old-mail" keeps its place as the argument
        // after it.
        QStringList arguments{QStringLiteral(OLDFRAMEWORK_FIXTURES "/make_company.py"), Local(QString()), parNivellA};
        if (parCorreuAntic)
            arguments << QStringLiteral("old-mail");
        // The script must have written the tables before the company is prepared. A fatal
        // assertion ends only this helper, not the test that called it.
        ASSERT_EQ(ProcesPython::execute(QStringLiteral("/usr/bin/python3"), arguments), 0);
        PreparaEmpresaInstallada();
    }

    // The next message dialog is grabbed and answered with OK; its text goes to *fText.
    QString RespostaMissatge(const QString& parCaptura)
    {
        // Call this before the code that shows the dialog: the answer has to be waiting, since a
        // modal dialog holds up its caller. Each call makes a new string and the handler keeps its
        // own reference to it, so a later call can't redirect an earlier answer.
        fText = std::make_shared<QString>();
        ResponModal("TM61FDLG", [text = fText, parCaptura](QWidget* parModal) {
            auto* dialeg = static_cast<TM61FDLG*>(parModal);
            *text = dialeg->Texto->toPlainText();
            // Text and picture are taken before OK is clicked, while the dialog is still on
            // screen.
            CapturaFinestra(dialeg, parCaptura);
            dialeg->Ok->click();
        });
        return parCaptura;
    }
    // Never null, so *fText can be read even before a dialog has been answered; it is then empty.
    std::shared_ptr<QString> fText = std::make_shared<QString>();
};

// One pair of versions; Anterior is the expected answer to "is A older than B?", so swapping A and
// B tests the other direction.
struct TCasVersio {
    const char* A;
    const char* B;
    bool Anterior;
};

// Needs no started framework: the comparison works on the two texts alone.
class DataVersion : public ::testing::TestWithParam<TCasVersio> {};

TEST_P(DataVersion, OldNumberingSortsBeforeTheYearBasedOne)
{
    EXPECT_EQ(EsVersioAnterior(QString::fromUtf8(GetParam().A), QString::fromUtf8(GetParam().B)), GetParam().Anterior);
}

// The pairs rule out simpler orders. As plain text "2.15" would sort after "10.A001", yet it must
// be older. In ASCII "B" comes before "b", yet "17.b177" must be older than "17.B177". The last
// pair is not older although 19 is below 20, so the order isn't purely numeric either. Outer
// blanks make no difference: " 17.B177 " is not older than "17.B177".
INSTANTIATE_TEST_SUITE_P(Versions, DataVersion,
                         ::testing::Values(TCasVersio{"09.A100", "10.A001", true}, TCasVersio{"10.A001", "2.15", false},
                                           TCasVersio{"2.15", "10.A001", true}, TCasVersio{" 17.B177 ", "17.B177", false},
                                           TCasVersio{"17.b177", "17.B177", true}, TCasVersio{"17.B177", "17.b177", false},
                                           TCasVersio{"19.A001", "20.A001", false}));

TEST(DataVersionEquality, TrimmedAndRecodedTextsAreCompared)
{
    // Blanks around a version are ignored, but letter case counts: "17.b177" is a different
    // version, and by the cases above the older one.
    EXPECT_TRUE(VersionsIguals(QStringLiteral(" 17.B177"), QStringLiteral("17.B177")));
    EXPECT_FALSE(VersionsIguals(QStringLiteral("17.b177"), QStringLiteral("17.B177")));
}

TEST_F(CompanyOpening, NoAccessLevelRefusesTheCompanyOutsideComplementMode)
{
    Empresa(QStringLiteral("Sin Acceso"));
    // An empty complement code takes the selection out of complement mode. With the code left as
    // start-up set it, the next test shows the same user getting the company without a level
    // check.
    M61GLOB->CodiComplement.clear();
    RespostaMissatge(QStringLiteral("sense_acces_11106"));
    SeleccionaEmpresa(QStringLiteral("01"), true);
    EXPECT_EQ(*fText, QStringLiteral("Sin acceso a esta empresa."));
    EXPECT_EQ(M61GLOB->NivellUsuari, QStringLiteral("Sin Acceso"));
    // Two blanks stand for "no company": the refused code must not stay selected, although the
    // level that caused the refusal does.
    EXPECT_EQ(M61GLOB->CodiEmpresa, QStringLiteral("  "));
}

// Same user and level as the refusal above, but the complement code stays set. The company code is
// taken, no level is loaded and no dialog answer is prepared, as none is expected.
TEST_F(CompanyOpening, ComplementModeOnlySetsTheCode)
{
    Empresa(QStringLiteral("Sin Acceso"));
    SeleccionaEmpresa(QStringLiteral("01"), true);
    EXPECT_EQ(M61GLOB->CodiEmpresa, QStringLiteral("01"));
    EXPECT_TRUE(M61GLOB->NivellUsuari.isEmpty());
}

struct TCasNivell {
    const char* Nivell;  // user A's level in the company; empty: no record
    // Expected level of operation 10005; a negative value means the operation's default level is
    // expected.
    int NivellOperacio10005;
};

// Joins the company fixture with the test parameter, so each case starts the framework and writes
// a company of its own.
class UserLevel : public CompanyOpening, public ::testing::WithParamInterface<TCasNivell> {};

TEST_P(UserLevel, TheCompanysLevelOfTheUserIsLoaded)
{
    Empresa(QString::fromUtf8(GetParam().Nivell));
    CarregaNivellUsuari(false);
    // The level functions take the operation number less 10000, so 5 is operation 10005. For
    // "Contable" the expected value is 0; for the two cases with -1 it is whatever
    // DonaNivellDefecte(5) gives.
    const int esperat = GetParam().NivellOperacio10005 < 0 ? DonaNivellDefecte(5) : GetParam().NivellOperacio10005;
    EXPECT_EQ(DonaNivellOperacio(5), esperat);
    EXPECT_EQ(DonaNivellOperacio(6), GetParam().NivellOperacio10005 < 0 ? DonaNivellDefecte(6) : 0);
    // Operation 10007 is not restricted by "Contable", so it keeps its default in every case. This
    // shows that a level changes only the operations it names.
    EXPECT_EQ(DonaNivellOperacio(7), DonaNivellDefecte(7));
}

// "Contable", the table's first record, takes operations 10005 and 10006 away; a user without
// a record of their own ("Predeterminado") keeps every default instead of taking its rights.
INSTANTIATE_TEST_SUITE_P(Levels, UserLevel,
                         ::testing::Values(TCasNivell{"Contable", 0}, TCasNivell{"", -1}, TCasNivell{"Nivel Borrado", -1}),
                         [](const auto& parInfo) { return std::string(parInfo.index == 0 ? "Contable" : parInfo.index == 1 ? "SenseRegistre" : "NomSenseNivell"); });

// Works without the fixture, so it creates and releases the globals itself. The temporary root is
// declared first and therefore outlives them.
TEST(AccessGroups, MembersNeverHaveMoreThanTheirParent)
{
    TempInstallRoot arrel;
    CreaM61GLOB();
    M61GLOB->CodiModulFitxers = QStringLiteral("TX");
    // The 0 ends the member list, so 10023 is left out. The stored text is the parent's five
    // digits followed by six characters for each member, the number and then a blank or a minus:
    // "10020", "10021 ", "10022-".
    M61GLOB->OnDefineixGrupsOperacions = [] { AfegeixGrupOperacions(10020, {10021, -10022, 0, 10023}); };
    PosaNivellOperacio(20, 0);
    CarregaAccessosNivell(QStringLiteral("Predeterminado"));
    EXPECT_EQ(M61GLOB->GrupsOperacions, QStringList{QStringLiteral("1002010021 10022-")});
    // Compared with the parent's level rather than a fixed number: whatever the parent ends up
    // with is the member's ceiling.
    EXPECT_LE(DonaNivellOperacio(21), DonaNivellOperacio(20));
    AlliberaM61GLOB();
}

// A form whose table controller answers whether its tables may be closed; counts the questions.
struct TFormProva {
    explicit TFormProva(bool parResposta)
    {
        auto* controlador = new M61CtrlTaules(&Form);
        // The handler keeps a pointer to this object for its counter, so the object has to stay
        // where it was built for as long as the form can be asked.
        controlador->OnTestTancaTaules = [this, parResposta](QObject*) {
            ++Preguntes;
            return parResposta;
        };
        Form.show();
    }
    QWidget Form;
    int Preguntes = 0;
};

TEST_F(CompanyOpening, AskingTheWindowsStopsAtTheFirstThatRefuses)
{
    Empresa();
    // The order of declaration matters: the windows are expected to be asked in the order they
    // were created, so the one after the refusal must still have a count of 0.
    TFormProva accepta(true), refusa(false), noPreguntat(true);
    // Mode 3 puts the question to the windows; in the tests below mode 0 opens the company and
    // mode 1 closes it.
    EXPECT_FALSE(ObreTancaEmpresa(3));
    EXPECT_EQ(accepta.Preguntes, 1);
    EXPECT_EQ(refusa.Preguntes, 1);
    EXPECT_EQ(noPreguntat.Preguntes, 0);
    // The opening state has to be back at 0 after a refusal, or the framework would still count as
    // being in the middle of opening or closing.
    EXPECT_EQ(DonaEstatObertura(), 0);
}

TEST_F(CompanyOpening, AWindowThatCannotCloseItsTablesIsNamed)
{
    Empresa();
    QWidget form;
    // The object name is what the error reports: "VENTANA=" and this name take the place of the
    // text thrown by the handler.
    form.setObjectName(QStringLiteral("TraspasF"));
    auto* controlador = new M61CtrlTaules(&form);
    controlador->OnTancaTaules = [](QObject*) { throw EM72Error(QStringLiteral("No se puede cerrar la tabla")); };
    form.show();
    try {
        ObreTancaEmpresa(1);
        // Without this line the test would pass when no error is thrown at all.
        ADD_FAILURE() << "no error";
    } catch (const EM72Error& parError) {
        EXPECT_EQ(parError.Missatge(), QStringLiteral("VENTANA=TraspasF"));
    }
    EXPECT_EQ(DonaEstatObertura(), 0);
}

// Another process with the table open: it holds the table's open-mode byte shared.
class AltreProces {
public:
    // A separate process is needed because fcntl locks belong to a process: a lock taken by the
    // test itself would not conflict with its own later requests. The child prints "ok" only once
    // it has the lock, then blocks reading its input, which keeps the lock held.
    explicit AltreProces(const QString& parFitxer)
    {
        fProces.start(QStringLiteral("/usr/bin/python3"),
                      {QStringLiteral("-c"), QStringLiteral("import fcntl, os, sys\n"
                                                            "fd = os.open(sys.argv[1], os.O_RDWR)\n"
                                                            "fcntl.lockf(fd, fcntl.LOCK_SH, 1, 0x40000000 - 1)\n"
                                                            "print('ok', flush=True)\n"
                                                            "sys.stdin.read()\n"),
                       parFitxer});
        // Waits up to ten seconds for the child's word. If it fails to start or to lock, Preparat
        // stays false and the test stops at its assertion.
        fProces.waitForReadyRead(10000);
        Preparat = fProces.readAll().startsWith("ok");
    }
    // Closing the input ends the child's read, so it exits and the system drops its lock. Waiting
    // for the exit makes sure the lock is gone before the test goes on.
    ~AltreProces()
    {
        fProces.closeWriteChannel();
        fProces.waitForFinished(10000);
    }
    bool Preparat = false;

private:
    QProcess fProces;
};

TEST_F(CompanyOpening, ExclusiveUseOfATableHeldElsewhereLeavesTheCompanyOpenAndShared)
{
    Empresa();
    ASSERT_TRUE(ObreTancaEmpresa(0));
    TM61Taula segona;
    // The name carries no company code; the file behind it is TXINW01.DBF, the one locked below.
    segona.Name = QStringLiteral("TXINW");
    {
        // The inner block sets how long the lock lasts: at its end the child process is gone and
        // the second attempt can succeed.
        AltreProces altre(Local(QStringLiteral("TXINW01.DBF")));
        ASSERT_TRUE(altre.Preparat);
        RespostaMissatge(QStringLiteral("exclusiu_550"));
        EXPECT_FALSE(ObreTaulesExclusiu({&segona}));
        EXPECT_EQ(*fText, QStringLiteral("Ficheros en uso por otro usuario (TXINW)"));
        // A failed attempt must undo itself completely: the requested table is closed and marked
        // shared again, while the company's own tables are open and shared as before.
        EXPECT_FALSE(segona.Exclusive);
        EXPECT_FALSE(segona.Active());
        EXPECT_EQ(M61GLOB->CodiEmpresa, QStringLiteral("01"));
        EXPECT_TRUE(M61GLOB->TaulaEmpresa().Active());
        EXPECT_FALSE(M61GLOB->TaulaEmpresa().Exclusive);
        EXPECT_TRUE(M61GLOB->TaulaEmpresaW().Active());
    }
    // Once the other process has let go, the tables are taken and given back.
    ASSERT_TRUE(ObreTaulesExclusiu({&segona}));
    EXPECT_TRUE(segona.Exclusive);
    EXPECT_TRUE(segona.Active());
    // The company's header table is taken exclusively along with the listed ones, and is given
    // back with them while staying open.
    EXPECT_TRUE(M61GLOB->TaulaEmpresa().Exclusive);
    EXPECT_TRUE(AlliberaTaulesExclusiu({&segona}));
    EXPECT_FALSE(segona.Exclusive);
    EXPECT_FALSE(M61GLOB->TaulaEmpresa().Exclusive);
    EXPECT_TRUE(M61GLOB->TaulaEmpresa().Active());
}

TEST_F(CompanyOpening, OpeningDerivesTheWorkingValuesFromTheHeader)
{
    Empresa();
    ASSERT_TRUE(ObreTancaEmpresa(0));
    EXPECT_TRUE(M61GLOB->Euros);
    EXPECT_EQ(M61GLOB->DecimalsMoneda, 2);
    EXPECT_FALSE(M61GLOB->EmpresaNomesLectura);
    // No previous year (-1): its folder is the company's own.
    EXPECT_EQ(M61GLOB->CarpetaExerciciAnterior, M61GLOB->CarpetaEmpresa);
    EXPECT_EQ(M61GLOB->NomUsuari, QStringLiteral("ANA GÓMEZ"));
    EXPECT_TRUE(ObreTancaEmpresa(1));
    EXPECT_FALSE(M61GLOB->TaulaEmpresa().Active());
    // Closing shuts the tables but keeps the selected code.
    EXPECT_EQ(M61GLOB->CodiEmpresa, QStringLiteral("01"));
}

TEST_F(CompanyOpening, TheUsersLevelForTheCompanyDisablesTheForbiddenMenuItems)
{
    Empresa(QStringLiteral("Contable"));
    // All three operations are defined with the same values, so any difference between the menu
    // items comes from the user's level alone.
    W14DefineixAcces(10005, 15, 3, 3);
    W14DefineixAcces(10006, 15, 3, 3);
    W14DefineixAcces(10007, 15, 3, 3);
    QMainWindow principal;
    principal.setObjectName(QStringLiteral("TransTXM61M72F"));
    PosaFinestraPrincipalM61(&principal);
    QMenu* empreses = principal.menuBar()->addMenu(QStringLiteral("&Empresas"));
    QAction* traspas = empreses->addAction(QStringLiteral("&Traspasar"));
    // The "Tag" property ties a menu item to its operation number.
    traspas->setProperty("Tag", 10005);
    QAction* conversio = empreses->addAction(QStringLiteral("&Convertir"));
    conversio->setProperty("Tag", 10007);
    QMenu* copies = principal.menuBar()->addMenu(QStringLiteral("&Copias"));
    copies->addAction(QStringLiteral("C&opiar"))->setProperty("Tag", 10006);

    ASSERT_TRUE(ObreTancaEmpresa(0));
    EXPECT_EQ(M61GLOB->NivellUsuari, QStringLiteral("Contable"));
    EXPECT_FALSE(traspas->isEnabled());
    EXPECT_TRUE(conversio->isEnabled());
    // "Convertir" is still allowed, so the menu that holds it stays usable.
    EXPECT_TRUE(empreses->menuAction()->isEnabled());
    // Every item of the menu forbidden: the menu itself too.
    EXPECT_FALSE(copies->menuAction()->isEnabled());
    principal.resize(480, 160);
    principal.show();
    CapturaFinestra(&principal, QStringLiteral("menu_nivell_empresa"));
    // This main window is destroyed when the test ends, so the fixture's own window is put back
    // first.
    PosaFinestraPrincipalM61(principal_.get());
}

// Writes the tool-button order into user A's record. The text is read as pairs of digits: first
// the initial position, then one record number for each of the eight positions.
void PosaOrdreBotons(const QString& parOrdre)
{
    TM61Taula usuaris;
    ObreTaula(usuaris, 0);
    ASSERT_TRUE(BuscaRegistre(usuaris, QStringLiteral("TAG1"), {QStringLiteral("U_CODIGO")}, {QStringLiteral("A")}));
    usuaris.Edit();
    usuaris.FieldByName(QStringLiteral("U_ICONOS")).SetAsString(parOrdre);
    usuaris.Post();
}

TEST_F(CompanyOpening, TheUsersToolButtonsAndFunctionKeysFollowTheirOrder)
{
    Empresa();
    QMainWindow principal;
    PosaFinestraPrincipalM61(&principal);
    QMenu* menu = principal.menuBar()->addMenu(QStringLiteral("&Empresas"));
    QList<QToolButton*> botons;
    for (int posicio = 1; posicio <= 8; ++posicio) {
        auto* boto = new QToolButton(&principal);
        // Positions 1 to 8 are the buttons SpeedButton5 to SpeedButton12. The function keys use
        // the same offset: position 1 is F5, position 8 is F12.
        boto->setObjectName(QStringLiteral("SpeedButton%1").arg(posicio + 4));
        botons << boto;
    }
    // Tool-button records 1 to 8 and 44 open operations 10101 to 10108 and 10144.
    for (int registre : {1, 2, 3, 4, 5, 6, 7, 8, 44}) {
        // Records count from 1, the array from 0.
        TM61BotoOperacio& boto = M61GLOB->BotonsOperacio[size_t(registre - 1)];
        boto.Operacio = 10100 + registre;
        boto.TextHint = 160 + registre;
        W14DefineixAcces(boto.Operacio, 15, 3, 3);
        menu->addAction(QStringLiteral("Operación %1").arg(registre))->setProperty("Tag", boto.Operacio);
    }
    CarregaNivellUsuari(false);
    // The actions were added in the order of the loop, so index 8 is record 44. It starts with F9
    // to show whether an order replaces an existing shortcut.
    QAction* antiga = menu->actions().at(8);
    antiga->setShortcut(QKeySequence(Qt::Key_F9));

    // An order of blanks changes nothing.
    PosaOrdreBotons(QStringLiteral("   "));
    CarregaIconesMainUsuari();
    EXPECT_EQ(antiga->shortcut(), QKeySequence(Qt::Key_F9));
    EXPECT_FALSE(botons[0]->property("Tag").isValid());

    // Initial position 3; "99" at position 1 takes the default order's record there (1).
    PosaOrdreBotons(QStringLiteral("039902030405060744"));
    CarregaIconesMainUsuari();
    EXPECT_EQ(botons[0]->property("Tag").toInt(), 161);
    EXPECT_EQ(botons[7]->property("Tag").toInt(), 204);
    EXPECT_EQ(menu->actions().at(0)->shortcut(), QKeySequence(Qt::Key_F5));
    EXPECT_EQ(menu->actions().at(5)->shortcut(), QKeySequence(Qt::Key_F10));
    EXPECT_EQ(antiga->shortcut(), QKeySequence(Qt::Key_F12));
    EXPECT_EQ(M61GLOB->BotoInicial, botons[2]);
    EXPECT_TRUE(botons[7]->isEnabled());
    PosaFinestraPrincipalM61(principal_.get());
}

QString Memo(TM61Taula& parTaula, const char* parCamp)
{
    return parTaula.FieldByName(QString::fromLatin1(parCamp)).AsString().trimmed();
}

// Shared end state of a finished upgrade: the new fields exist, the old memo texts came across
// with their accents, and no "__" files remain. Such leftovers would look like an interrupted
// upgrade at the next opening.
void EsperaCorreuActualitzat()
{
    TM61Taula inc;
    inc.SetSubdir(QStringLiteral("C:\\VELTR\\"));
    inc.SetTableName(QStringLiteral("TXINC01.DBF"));
    inc.Obre();
    inc.First();
    EXPECT_NE(inc.DonaCampMotor(QStringLiteral("I_CPFAX")), nullptr);
    EXPECT_NE(inc.DonaCampMotor(QStringLiteral("I_PPEMAIL")), nullptr);
    EXPECT_EQ(Memo(inc, "I_CINFORME"), QStringLiteral("Informe: correo de la asesoría"));
    EXPECT_EQ(Memo(inc, "I_CPAGINA"), QStringLiteral("Página: pie con la dirección"));
    inc.Close();
    EXPECT_FALSE(QFile::exists(Local(QStringLiteral("TXINC__.DBF"))));
    EXPECT_FALSE(QFile::exists(Local(QStringLiteral("TXINC__.FPT"))));
}

TEST_F(CompanyOpening, OldMailSettingsAreCarriedIntoTheCurrentStructure)
{
    Empresa(QString(), true);
    PreparaTaulesEmpresa();
    EsperaCorreuActualitzat();
}

TEST_F(CompanyOpening, MailSettingsStayWhenTheTemplateCannotBeCopied)
{
    Empresa(QString(), true);
    const QByteArray dbf = Contingut(QStringLiteral("TXINC01.DBF"));
    const QByteArray fpt = Contingut(QStringLiteral("TXINC01.FPT"));
    // Only the memo half of the template is missing, so the failure can come after the DBF half
    // was copied. The company's own pair must still end up byte for byte as it was.
    ASSERT_TRUE(QFile::remove(Local(QStringLiteral("TXINCNN.FPT"))));
    PreparaTaulesEmpresa();
    EXPECT_EQ(Contingut(QStringLiteral("TXINC01.DBF")), dbf);
    EXPECT_EQ(Contingut(QStringLiteral("TXINC01.FPT")), fpt);
    EXPECT_FALSE(QFile::exists(Local(QStringLiteral("TXINC__.DBF"))));
}

TEST_F(CompanyOpening, AnInterruptedUpgradeIsPutBackAndDoneAgain)
{
    Empresa(QString(), true);
    // Killed after the old table went to the "__" names and the template was copied.
    ASSERT_TRUE(QFile::rename(Local(QStringLiteral("TXINC01.DBF")), Local(QStringLiteral("TXINC__.DBF"))));
    ASSERT_TRUE(QFile::rename(Local(QStringLiteral("TXINC01.FPT")), Local(QStringLiteral("TXINC__.FPT"))));
    ASSERT_TRUE(QFile::copy(Local(QStringLiteral("TXINCNN.DBF")), Local(QStringLiteral("TXINC01.DBF"))));
    ASSERT_TRUE(QFile::copy(Local(QStringLiteral("TXINCNN.FPT")), Local(QStringLiteral("TXINC01.FPT"))));
    PreparaTaulesEmpresa();
    EsperaCorreuActualitzat();
}

// The operation windows shown while the company routines work: caption and message as shown,
// and a picture of the first.
class FinestresProces : public QObject {
public:
    // A filter on the application sees the events of every object in it, so windows created deep
    // inside the framework's routines are noticed without access to them.
    explicit FinestresProces(const QString& parCaptura) : fCaptura(parCaptura) { qApp->installEventFilter(this); }
    ~FinestresProces() override { qApp->removeEventFilter(this); }
    QStringList Vistes;

protected:
    bool eventFilter(QObject* parObjecte, QEvent* parEvent) override
    {
        // The object name decides the cast below, so it has to be checked first.
        if (parEvent->type() == QEvent::Show && parObjecte->objectName() == QLatin1String("M61OENPRF")) {
            auto* finestra = static_cast<TM61OENPRF*>(parObjecte);
            Vistes << finestra->windowTitle() + QLatin1Char('|') + finestra->Texto->text();
            if (Vistes.size() == 1)
                CapturaFinestra(finestra, fCaptura);
        }
        // The event is only watched; returning true would keep the window from receiving it.
        return false;
    }

private:
    QString fCaptura;
};

// A company still in the older index and memo format: after the question, its tables are
// converted under the operation window "Conversión de ficheros".
TEST_F(CompanyOpening, TheOlderFormatIsConvertedUnderTheOperationWindow)
{
    Empresa();
    // The header and another table still in the Clipper layout (DBF, DBT and NTX files).
    ASSERT_TRUE(QFile::remove(Local(QStringLiteral("TXINI01.FPT"))));
    ASSERT_TRUE(QFile::remove(Local(QStringLiteral("TXINI01.DBF"))));
    // Both tables are copies of one fixture. The second shows that the conversion covers the
    // company's other tables and not just its header.
    for (const char* nom : {"TXINI01", "TXCLP01"})
        for (const char* extensio : {".DBF", ".DBT", ".NT1", ".NT2"})
            ASSERT_TRUE(QFile::copy(QStringLiteral(OLDFRAMEWORK_FIXTURES "/CLPNTX") + QLatin1String(extensio),
                                    Local(QLatin1String(nom) + QLatin1String(extensio))));
    RespostaMissatge(QStringLiteral("conversio_4216"));
    FinestresProces finestres(QStringLiteral("conversio_finestra_proces"));
    EXPECT_TRUE(ComprovaFormatFitxersEmpresa(true));
    EXPECT_EQ(*fText, QString::fromUtf8("Hay que convertir los ficheros. ¿Continuar?"));
    // Exactly one entry: both tables are converted under a single window, not one window each.
    EXPECT_EQ(finestres.Vistes, QStringList{QString::fromUtf8("Conversión de ficheros|Procesando, espere por favor...")});
    for (const char* nom : {"TXINI01", "TXCLP01"}) {
        // A memo file in the new format has appeared and the old index is gone, so the table no
        // longer looks like one to convert.
        EXPECT_TRUE(QFile::exists(Local(QLatin1String(nom) + QStringLiteral(".FPT")))) << nom;
        EXPECT_FALSE(QFile::exists(Local(QLatin1String(nom) + QStringLiteral(".NT1")))) << nom;
    }
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// A record held by another user: with a text number the retries wait under the operation
// window, with message 223 or the text of a negative number; with 0 no window shows. A record
// still locked at the end is told with the positive text, or text 224.
TEST_F(CompanyOpening, ALockedRecordIsAwaitedUnderTheOperationWindow)
{
    Empresa();
    // One engine attempt per edit try: the retries follow the test's clock, not the engine's.
    DonaConnexio(QStringLiteral("Q9DBCS1"))->PosaIntentsBloqueig(1);
    TM61Taula usuaris;
    ObreTaula(usuaris, 0);
    ASSERT_TRUE(BuscaRegistre(usuaris, QStringLiteral("TAG1"), {QStringLiteral("U_CODIGO")}, {QStringLiteral("A")}));
    // This edit holds the record's lock through the whole loop; each case opens a second table
    // object on the same record and runs into it.
    usuaris.Edit();
    // Still locked at the end: the message of a positive text, or text 224.
    struct Cas {
        int Text;
        QStringList Vistes;
        QString Missatge;
    };
    const QString bloquejat = QStringLiteral("Registro bloqueado por otro usuario o proceso");
    // Each case gives the text number, the windows expected as "caption|message", and the final
    // dialog's text. With 550 the number names the final dialog; with -4215 it names the window's
    // message and the dialog falls back to the general one.
    const Cas casos[] {{550, {QStringLiteral("Procesando, espere por favor...|Accediendo a registro del fichero")}, QStringLiteral("Ficheros en uso por otro usuario")},
                       {-4215, {QString::fromUtf8("Procesando, espere por favor...|Conversión de ficheros")}, bloquejat},
                       {0, {}, bloquejat}};
    for (const Cas& cas : casos) {
        TM61Taula altra;
        ObreTaula(altra, 0);
        ASSERT_TRUE(BuscaRegistre(altra, QStringLiteral("TAG1"), {QStringLiteral("U_CODIGO")}, {QStringLiteral("A")}));
        FinestresProces finestres(QStringLiteral("registre_bloquejat_%1").arg(qAbs(cas.Text)));
        RespostaMissatge(QStringLiteral("registre_bloquejat_missatge_%1").arg(qAbs(cas.Text)));
        // Measured on the test's clock, the one the retries advance by.
        const double inici = ara_;
        EXPECT_FALSE(PosaEnEdicio(altra, cas.Text)) << cas.Text;
        EXPECT_EQ(*fText, cas.Missatge) << cas.Text;
        EXPECT_GE(ara_ - inici, 0.00012) << cas.Text;  // the whole lock window was waited
        EXPECT_EQ(finestres.Vistes, cas.Vistes) << cas.Text;
        // A failed edit must not leave the table registered as the one being edited.
        EXPECT_EQ(M61GLOB->TaulaEnEdicio, nullptr);
    }
    // Gives up the lock, so the same request with text 550 now succeeds at once and has no reason
    // to show a window.
    usuaris.Cancel();
    TM61Taula lliure;
    ObreTaula(lliure, 0);
    ASSERT_TRUE(BuscaRegistre(lliure, QStringLiteral("TAG1"), {QStringLiteral("U_CODIGO")}, {QStringLiteral("A")}));
    FinestresProces cap(QStringLiteral("registre_lliure"));
    EXPECT_TRUE(PosaEnEdicio(lliure, 550));
    EXPECT_TRUE(cap.Vistes.isEmpty());  // edited at the first attempt
    lliure.Cancel();
}

}  // namespace

