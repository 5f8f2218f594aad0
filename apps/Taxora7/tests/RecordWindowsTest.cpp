// The framework's record windows reached from the program's own start-up, run in this process as
// main() runs it (offscreen), on embedded Firebird or, with TAXORA7_PROVA_MOTOR=mysql, on the
// private MariaDB server: closing the program asks the open record first, a "Sí" to the save
// question saves, the initial data checks its NIF and IBAN, a window opened from the menu takes
// the keys, and Enter in the users window follows the record's fields.

#include "DbConnection.h"
#include "M72.BD.h"
#include "M72.Finestres.Main.h"
#include "M72.GLOB.h"
#include "M72.MantTerminal.h"
#include "M72.MantUsuari.h"
#include "MessageBox.h"
#include "PassiveControls.h"
#include "ProgramTestSupport.h"
#include "StringGrid.h"
#include "TX.Finestres.DadesInicials.h"
#include "TX.Finestres.Formularis.h"
#include "TX.Processos.Declaracio303.Calcul.h"
#include "TX.Processos.Declaracio303.h"
#include "TaxMainWindow.h"
#include "Taxora7Programa.h"
#include "TypedEdit.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

// Texts in the failures as they read.
void PrintTo(const QString& parText, std::ostream* parSortida)
{
    *parSortida << '"' << parText.toStdString() << '"';
}

namespace {

using programtest::Glob;

const QString cPreguntaGravar = QStringLiteral("¿Desea guardar los cambios del registro?");

// The message boxes answered as a desktop answers them: the window a box took the activation
// from gets it back once the box goes (the moment a record window reads its record again).
class Caixes : public programtest::Caixes {
public:
    explicit Caixes(QList<int> parRespostes = {}) : programtest::Caixes(std::move(parRespostes))
    {
        TornaActivacio = true;
    }
};

class RecordWindowsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(programtest::Programa(), nullptr) << "the start-up did not complete";
        principal = programtest::Principal();
        ASSERT_NE(principal, nullptr);
        if (!Glob().EmpresaOberta())
            Glob().CreaEmpresa(QStringLiteral("2018"), QStringLiteral("0003"), QString());
        ASSERT_TRUE(Glob().EmpresaOberta());
        Glob().DretsAcces->AjustaConfiguracioCarregada();
        MostraPrincipal();
        Comu().ExecSQL(QStringLiteral("DELETE FROM USUARIOS WHERE U_CODIGO<>'X'"));
        Comu().ExecSQL(QStringLiteral("UPDATE USUARIOS SET U_NOMBRE='Supervisor' WHERE U_CODIGO='X'"));
    }
    void TearDown() override
    {
        Caixes tancament;
        for (QWidget* finestra : {static_cast<QWidget*>(M72MantUsuariMFF.data()),
                                  static_cast<QWidget*>(M72MantTerminalMFF.data()),
                                  static_cast<QWidget*>(TXMantenimentINI.data()),
                                  static_cast<QWidget*>(TXFORMF.data())})
            if (finestra)
                finestra->close();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The main window shown and active, as the program leaves it after its start (again after a
    // case that closed it).
    void MostraPrincipal()
    {
        TancantPrograma = false;
        if (!principal->isVisible()) {
            principal->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(principal));
        }
        principal->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(principal));
    }

    DbConnection& Comu() { return Glob().ThreadPrincipal->ConnexioComu(); }
    DbConnection& Empresa() { return Glob().ThreadPrincipal->GetConnexioEmpresa(); }

    QString Valor(DbConnection& parConnexio, const QString& parSelect, const QString& parCodi = {})
    {
        tM72Opcions params;
        if (!parCodi.isEmpty())
            params.fPosaValorOpcio(QStringLiteral("C"), parCodi);
        auto q = parConnexio.Open(parSelect, params);
        return q->Next() ? q->Value(0).toString().trimmed() : QStringLiteral("(ninguna fila)");
    }
    QString NomUsuari(const QString& parCodi)
    {
        return Valor(Comu(), QStringLiteral("SELECT U_NOMBRE FROM USUARIOS WHERE U_CODIGO=:C"), parCodi);
    }
    int UsuarisAmbNom(const QString& parNom)
    {
        return Valor(Comu(), QStringLiteral("SELECT COUNT(*) FROM USUARIOS WHERE U_NOMBRE=:C"), parNom).toInt();
    }
    QString DadaInicial(const char* parCamp)
    {
        return Valor(Empresa(), QStringLiteral("SELECT ") + QLatin1String(parCamp) + QStringLiteral(" FROM TXINI"));
    }

    // The menu item, as the user picks it.
    void Menu(int parComanda)
    {
        TornaActivacio();
        QAction* accio = principal->AccioMenu(parComanda);
        ASSERT_NE(accio, nullptr) << parComanda;
        accio->trigger();
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
    TM72MantUsuariMFF* ObreUsuaris()
    {
        Menu(1011);
        return M72MantUsuariMFF.data();
    }

    // A message box closed: the platform gives the main window back its activation.
    void TornaActivacio()
    {
        if (QApplication::activeWindow() || !principal->isVisible())
            return;
        principal->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(principal));
    }
    // Keys go where the platform sends them: to the focus, else to the active window.
    QWidget* Destinacio()
    {
        QWidget* focus = QApplication::focusWidget();
        return focus ? focus : QApplication::activeWindow();
    }
    void Prem(int parTecla)
    {
        TornaActivacio();
        QWidget* desti = Destinacio();
        ASSERT_NE(desti, nullptr);
        QTest::keyClick(desti, Qt::Key(parTecla));
        QCoreApplication::processEvents();
    }
    void Escriu(const QString& parText)
    {
        TornaActivacio();
        for (const QChar c : parText) {
            QWidget* desti = Destinacio();
            ASSERT_NE(desti, nullptr);
            if (c.unicode() < 128)
                QTest::keyClick(desti, char(c.unicode()));
            else
                QTest::sendKeyEvent(QTest::Click, desti, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
        QCoreApplication::processEvents();
    }
    // A click on the field (the focus), its text selected and typed over.
    void EscriuA(tM72Edit* parEdit, const QString& parText)
    {
        TornaActivacio();
        parEdit->setFocus(Qt::MouseFocusReason);
        QCoreApplication::processEvents();
        parEdit->selectAll();
        Escriu(parText);
    }
    // The user's row shown in the window, as Enter in the code shows it.
    void MostraUsuari(TM72MantUsuariMFF* parFinestra, const QString& parCodi)
    {
        parFinestra->Codi->setFocus(Qt::MouseFocusReason);
        QCoreApplication::processEvents();
        parFinestra->Codi->selectAll();
        Escriu(parCodi);
        Prem(Qt::Key_Return);
        ASSERT_EQ(parFinestra->Estat(), etMostra);
    }

    // Another code typed into the code field and Enter, whatever the window's state.
    void MostraUsuariSensePosicio(TM72MantUsuariMFF* parFinestra, const QString& parCodi)
    {
        TornaActivacio();
        QTest::mouseClick(parFinestra->Codi, Qt::LeftButton);
        QCoreApplication::processEvents();
        TornaActivacio();
        if (!parFinestra->Codi->hasFocus())
            return;
        parFinestra->Codi->selectAll();
        Escriu(parCodi);
        Prem(Qt::Key_Return);
    }

    TTXMainF* principal = nullptr;
};

// ---- Closing the program

struct tCasTancament {
    const char* Nom;
    bool PerMenu;  // "Salir del Programa", else the main window's close button
    int Resposta;
    bool Tanca;
    bool Grava;
};

void PrintTo(const tCasTancament& parCas, std::ostream* parSortida)
{
    *parSortida << parCas.Nom;
}

class ClosingTheProgramTest : public RecordWindowsTest, public ::testing::WithParamInterface<tCasTancament> {};

// A user's name changed in the users window, then the program closed: the window asks first;
// Cancel keeps the program and the change on screen, Yes saves and closes, No closes unsaved.
TEST_P(ClosingTheProgramTest, AChangedRecordIsAskedForBeforeTheProgramCloses)
{
    const tCasTancament cas = GetParam();
    Comu().ExecSQL(QStringLiteral("INSERT INTO USUARIOS (U_CODIGO, U_NOMBRE) VALUES ('ANA', 'Ana')"));
    TM72MantUsuariMFF* finestra = ObreUsuaris();
    ASSERT_NE(finestra, nullptr);
    MostraUsuari(finestra, QStringLiteral("ANA"));
    EscriuA(finestra->Descrip, QStringLiteral("Ana Gómez"));
    Caixes caixes({cas.Resposta});
    if (cas.PerMenu)
        Menu(1018);
    else
        principal->close();
    QCoreApplication::processEvents();
    ASSERT_FALSE(caixes.Textos.isEmpty()) << "closing asked nothing";
    EXPECT_EQ(caixes.Textos.first(), cPreguntaGravar);
    EXPECT_EQ(principal->isVisible(), !cas.Tanca);
    EXPECT_EQ(NomUsuari(QStringLiteral("ANA")), cas.Grava ? QStringLiteral("Ana Gómez") : QStringLiteral("Ana"));
    if (!cas.Tanca) {
        ASSERT_FALSE(M72MantUsuariMFF.isNull());
        EXPECT_EQ(finestra->Descrip->TextSenseFormat(), QStringLiteral("Ana Gómez"));
        EXPECT_EQ(caixes.Textos.size(), 1) << caixes.Textos.join(u'|').toStdString();
    }
    MostraPrincipal();
}

INSTANTIATE_TEST_SUITE_P(Answers, ClosingTheProgramTest,
                         ::testing::Values(tCasTancament{"CancelKeepsTheProgram", true, mr::Cancel, false, false},
                                           tCasTancament{"YesSavesThenCloses", false, mr::Yes, true, true},
                                           tCasTancament{"NoClosesUnsaved", true, mr::No, true, false}),
                         [](const auto& parInfo) { return std::string(parInfo.param.Nom); });

// ---- The users window

// "Sí" to the save question on closing the window saves the name, for the supervisor (whose code
// field is disabled) as for any other user.
TEST_F(RecordWindowsTest, YesToTheSaveQuestionSavesEveryUsersName)
{
    Comu().ExecSQL(QStringLiteral("INSERT INTO USUARIOS (U_CODIGO, U_NOMBRE) VALUES ('ANA', 'Ana')"));
    for (const QString& codi : {QStringLiteral("X"), QStringLiteral("ANA")}) {
        SCOPED_TRACE(codi.toStdString());
        TM72MantUsuariMFF* finestra = ObreUsuaris();
        ASSERT_NE(finestra, nullptr);
        MostraUsuari(finestra, codi);
        const QString nom = QStringLiteral("Nombre de ") + codi + QStringLiteral(" cambiado");
        EscriuA(finestra->Descrip, nom);
        Caixes caixes({mr::Yes});
        Prem(Qt::Key_Escape);
        ASSERT_EQ(caixes.Textos.value(0), cPreguntaGravar) << caixes.Textos.join(u'|').toStdString();
        EXPECT_EQ(caixes.Textos.size(), 1) << caixes.Textos.join(u'|').toStdString();
        EXPECT_EQ(NomUsuari(codi), nom);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(M72MantUsuariMFF.isNull() || !M72MantUsuariMFF->isVisible());
        TornaActivacio();
    }
}

// A new user typed field by field with Enter: the name goes on to the password and on through the
// mail accounts, never back to the code; the last field saves one user with every value.
TEST_F(RecordWindowsTest, EnterInTheUsersWindowFollowsTheRecordsFields)
{
    TM72MantUsuariMFF* finestra = ObreUsuaris();
    ASSERT_NE(finestra, nullptr);
    Caixes caixes;
    ASSERT_EQ(QApplication::focusWidget(), finestra->Codi);
    Escriu(QStringLiteral("LUIS"));
    Prem(Qt::Key_Return);
    ASSERT_EQ(finestra->Estat(), etAlta) << caixes.Textos.join(u'|').toStdString();
    ASSERT_EQ(QApplication::focusWidget(), finestra->Descrip);
    const auto camp = [&](tM72Edit* parEdit, const QString& parText) {
        ASSERT_EQ(QApplication::focusWidget(), parEdit) << parEdit->objectName().toStdString();
        Escriu(parText);
        Prem(Qt::Key_Return);
    };
    camp(finestra->Descrip, QStringLiteral("Luis Peña"));
    camp(finestra->Clave, QStringLiteral("secreta"));
    camp(finestra->EditU_E_MAIL, QStringLiteral("luis@gestoria.es"));
    camp(finestra->EditU_SMTP_S, QStringLiteral("smtp.gestoria.es"));
    camp(finestra->EditU_SMTP_U, QStringLiteral("luis"));
    camp(finestra->EditU_SMTP_C, QStringLiteral("correo1"));
    camp(finestra->EditU_POP3_S, QStringLiteral("pop.gestoria.es"));
    camp(finestra->EditU_POP3_U, QStringLiteral("luis"));
    camp(finestra->EditU_POP3_C, QStringLiteral("correo2"));
    EXPECT_EQ(finestra->Estat(), etMostra) << caixes.Textos.join(u'|').toStdString();
    EXPECT_TRUE(caixes.Textos.isEmpty()) << caixes.Textos.join(u'|').toStdString();
    CapturaFinestra(principal, QStringLiteral("Taxora7_UsuarioNuevo_1024x768"));
    EXPECT_EQ(UsuarisAmbNom(QStringLiteral("Luis Peña")), 1);
    EXPECT_EQ(NomUsuari(QStringLiteral("LUIS")), QStringLiteral("Luis Peña"));
    EXPECT_EQ(Valor(Comu(), QStringLiteral("SELECT U_POP3_S FROM USUARIOS WHERE U_CODIGO=:C"), QStringLiteral("LUIS")),
              QStringLiteral("pop.gestoria.es"));
}

// A changed field of a user shown in the window, then the record left one way or another: the
// change is stored or asked for (and stored on Yes); if the window is still open afterwards, closing
// it answers Yes too. Either way the row holds what was typed.
struct tCasSortida {
    const char* Nom;
    QList<int> Tecles;  // after typing; 0: the window closed; 1: another user's code typed and Enter
};

TEST_F(RecordWindowsTest, EveryWayOfLeavingAChangedUserStoresItOrAsks)
{
    const tCasSortida sortides[] = {
        {"Intro Intro", {Qt::Key_Return, Qt::Key_Return}},
        {"Intro End Return", {Qt::Key_Return, Qt::Key_End, Qt::Key_Return}},
        {"End Return", {Qt::Key_End, Qt::Key_Return}},
        {"End Intro Intro", {Qt::Key_End, Qt::Key_Return, Qt::Key_Return}},
        {"Escape", {Qt::Key_Escape}},
        {"closing", {0}},
    };
    struct tCamp {
        const char* Nom;
        tM72Edit* TM72MantUsuariMFF::*Edit;
        const char* Columna;
    };
    const tCamp camps[] = {{"mail", &TM72MantUsuariMFF::EditU_E_MAIL, "U_E_MAIL"},
                           {"name", &TM72MantUsuariMFF::Descrip, "U_NOMBRE"}};
    int n = 0;
    for (const char* usuari : {"X", "ANA"})
    for (const tCamp& camp : camps)
        for (const tCasSortida& sortida : sortides) {
            SCOPED_TRACE(std::string(usuari) + ", " + camp.Nom + ", " + sortida.Nom);
            Comu().ExecSQL(QStringLiteral("DELETE FROM USUARIOS WHERE U_CODIGO<>'X'"));
            Comu().ExecSQL(QStringLiteral("UPDATE USUARIOS SET U_NOMBRE='Supervisor', U_E_MAIL='x@antes.es' WHERE U_CODIGO='X'"));
            Comu().ExecSQL(QStringLiteral("INSERT INTO USUARIOS (U_CODIGO, U_NOMBRE, U_E_MAIL) VALUES ('ANA', 'Ana', "
                                          "'ana@antes.es')"));
            Comu().ExecSQL(QStringLiteral("INSERT INTO USUARIOS (U_CODIGO, U_NOMBRE) VALUES ('BEA', 'Bea')"));
            TM72MantUsuariMFF* finestra = ObreUsuaris();
            ASSERT_NE(finestra, nullptr);
            MostraUsuari(finestra, QLatin1String(usuari));
            const QString nou = QStringLiteral("nuevo%1@gestoria.es").arg(++n);
            EscriuA(finestra->*camp.Edit, nou);
            Caixes caixes({mr::Yes, mr::Yes, mr::Yes});
            for (int tecla : sortida.Tecles) {
                if (tecla == 0) {
                    finestra->close();
                    QCoreApplication::processEvents();
                } else if (tecla == 1) {
                    MostraUsuariSensePosicio(finestra, QStringLiteral("BEA"));
                } else {
                    Prem(tecla);
                }
            }
            if (!M72MantUsuariMFF.isNull() && M72MantUsuariMFF->isVisible()) {
                M72MantUsuariMFF->close();
                QCoreApplication::processEvents();
            }
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            const QString guardat =
                Valor(Comu(), QStringLiteral("SELECT ") + QLatin1String(camp.Columna) + QStringLiteral(" FROM USUARIOS WHERE U_CODIGO=:C"),
                      QLatin1String(usuari));
            EXPECT_EQ(guardat, nou) << caixes.Textos.join(u'|').toStdString();
            for (const QString& text : caixes.Textos)
                EXPECT_EQ(text, cPreguntaGravar);
            TornaActivacio();
        }
}

// The same ways of leaving, and the next record's button where the window has one, over the other
// record windows of the menu: the terminal window (a user's key F2) and the initial data (the
// presenter's name).
struct tFinestraRegistre {
    const char* Nom;
    int Comanda;
    std::function<TM72MANTRF*()> Finestra;
    std::function<tM72Edit*()> Camp;
    std::function<QString()> Guardat;
    bool TeSeguent;
};

TEST_F(RecordWindowsTest, EveryWayOfLeavingAChangedRecordStoresItOrAsksInEveryRecordWindow)
{
    const tCasSortida sortides[] = {
        {"Intro Intro", {Qt::Key_Return, Qt::Key_Return}},
        {"Intro End Return", {Qt::Key_Return, Qt::Key_End, Qt::Key_Return}},
        {"End Return", {Qt::Key_End, Qt::Key_Return}},
        {"End Intro Intro", {Qt::Key_End, Qt::Key_Return, Qt::Key_Return}},
        {"Escape", {Qt::Key_Escape}},
        {"closing", {0}},
        {"next record", {2}},
    };
    const tFinestraRegistre finestres[] = {
        {"terminal", 1021, [] { return static_cast<TM72MANTRF*>(M72MantTerminalMFF.data()); },
         [] { return M72MantTerminalMFF->Tecles[0]; },
         [this] {
             return Valor(Comu(), QStringLiteral("SELECT U_TECPRO2 FROM USUARIOS WHERE U_CODIGO=:C"), QStringLiteral("ANA"));
         },
         true},
        {"initial data", 1013, [] { return static_cast<TM72MANTRF*>(TXMantenimentINI.data()); },
         [] { return TXMantenimentINI->Empresa; }, [this] { return DadaInicial("I_NOM_PRES"); }, false},
    };
    int n = 0;
    for (const tFinestraRegistre& cas : finestres)
        for (const tCasSortida& sortida : sortides) {
            if (!cas.TeSeguent && sortida.Tecles.value(0) == 2)
                continue;
            SCOPED_TRACE(std::string(cas.Nom) + ", " + sortida.Nom);
            Comu().ExecSQL(QStringLiteral("DELETE FROM USUARIOS WHERE U_CODIGO<>'X'"));
            Comu().ExecSQL(QStringLiteral("INSERT INTO USUARIOS (U_CODIGO, U_NOMBRE, U_TECPRO2) VALUES ('ANA', 'Ana', 'antes')"));
            Comu().ExecSQL(QStringLiteral("INSERT INTO USUARIOS (U_CODIGO, U_NOMBRE) VALUES ('BEA', 'Bea')"));
            Empresa().ExecSQL(QStringLiteral("UPDATE TXINI SET I_EMPRESA='Ejercicio 2018', I_NOM_PRES='Antes', "
                                             "I_NIF_PRES='B12345674', I_IBAN_BCO=NULL"));
            Menu(cas.Comanda);
            TM72MANTRF* finestra = cas.Finestra();
            ASSERT_NE(finestra, nullptr);
            if (cas.TeSeguent) {
                finestra->Codi->setFocus(Qt::MouseFocusReason);
                QCoreApplication::processEvents();
                finestra->Codi->selectAll();
                Escriu(QStringLiteral("ANA"));
                Prem(Qt::Key_Return);
                ASSERT_EQ(finestra->Estat(), etMostra);
            }
            const QString nou = QStringLiteral("Nuevo %1").arg(++n);
            EscriuA(cas.Camp(), nou);
            Caixes caixes({mr::Yes, mr::Yes, mr::Yes});
            for (int tecla : sortida.Tecles) {
                if (tecla == 0) {
                    finestra->close();
                    QCoreApplication::processEvents();
                } else if (tecla == 2) {
                    TornaActivacio();
                    finestra->BotoSEGUENT->click();
                    QCoreApplication::processEvents();
                } else {
                    Prem(tecla);
                }
            }
            if (QWidget* abierta = cas.Finestra(); abierta && abierta->isVisible()) {
                abierta->close();
                QCoreApplication::processEvents();
            }
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_EQ(cas.Guardat(), nou) << caixes.Textos.join(u'|').toStdString();
            for (const QString& text : caixes.Textos)
                EXPECT_EQ(text, cPreguntaGravar);
            TornaActivacio();
        }
}

// The forms window: the 303's monthly mark taken off with the mark button, then the window left
// each way; TXFOR holds the change.
TEST_F(RecordWindowsTest, EveryWayOfLeavingAChangedFormsWindowStoresItOrAsks)
{
    const tCasSortida sortides[] = {
        {"Intro Intro", {Qt::Key_Return, Qt::Key_Return}},
        {"Intro End Return", {Qt::Key_Return, Qt::Key_End, Qt::Key_Return}},
        {"End Return", {Qt::Key_End, Qt::Key_Return}},
        {"End Intro Intro", {Qt::Key_End, Qt::Key_Return, Qt::Key_Return}},
        {"Escape", {Qt::Key_Escape}},
        {"closing", {0}},
    };
    const auto mensual = [this] {
        return Valor(Empresa(), QStringLiteral("SELECT F_PER_M FROM TXFOR WHERE F_CODIGO='303'"));
    };
    for (const tCasSortida& sortida : sortides) {
        SCOPED_TRACE(sortida.Nom);
        Empresa().ExecSQL(QStringLiteral("UPDATE TXFOR SET F_PER_M='S' WHERE F_CODIGO='303'"));
        Menu(10101);
        TTXFORMF* finestra = TXFORMF.data();
        ASSERT_NE(finestra, nullptr);
        int fila = -1;
        for (int r = 0; r < finestra->Formularis->RowCount(); ++r)
            if (finestra->Formularis->Cells(0, r) == QLatin1String("303"))
                fila = r;
        ASSERT_GE(fila, 0);
        TornaActivacio();
        finestra->Formularis->setFocus(Qt::MouseFocusReason);
        QCoreApplication::processEvents();
        finestra->Formularis->Dades().Posiciona(4, fila);
        finestra->RefrescaBotonsSegonsPosicio();
        ASSERT_TRUE(finestra->Boto2LinA->isEnabled());
        finestra->Boto2LinA->click();
        ASSERT_EQ(finestra->Formularis->Cells(4, fila), QStringLiteral("N"));
        finestra->Formularis->setFocus(Qt::MouseFocusReason);
        QCoreApplication::processEvents();
        Caixes caixes({mr::Yes, mr::Yes, mr::Yes});
        for (int tecla : sortida.Tecles) {
            if (tecla == 0) {
                finestra->close();
                QCoreApplication::processEvents();
            } else {
                Prem(tecla);
            }
        }
        if (!TXFORMF.isNull() && TXFORMF->isVisible()) {
            TXFORMF->close();
            QCoreApplication::processEvents();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(mensual(), QStringLiteral("N")) << caixes.Textos.join(u'|').toStdString();
        for (const QString& text : caixes.Textos)
            EXPECT_EQ(text, cPreguntaGravar);
        TornaActivacio();
    }
    Empresa().ExecSQL(QStringLiteral("UPDATE TXFOR SET F_PER_M='S' WHERE F_CODIGO='303'"));
}

// ---- Windows opened from the menu

struct tCasObertura {
    const char* Nom;
    int Comanda;
    std::function<QWidget*()> Finestra;
    std::function<tM72Edit*()> PrimerCamp;
    const char* Escrit = "ZQ";  // what is typed, as the field takes it
};

void PrintTo(const tCasObertura& parCas, std::ostream* parSortida)
{
    *parSortida << parCas.Nom;
}

class MenuWindowsTest : public RecordWindowsTest, public ::testing::WithParamInterface<tCasObertura> {};

// The window opens with its first field focused: what the user types goes into it.
TEST_P(MenuWindowsTest, AWindowOpenedFromTheMenuTakesTheKeysInItsFirstField)
{
    const tCasObertura cas = GetParam();
    // A company whose exercise has no name yet: the initial data waits in it.
    Empresa().ExecSQL(QStringLiteral("UPDATE TXINI SET I_EMPRESA=NULL"));
    Menu(cas.Comanda);
    QWidget* finestra = cas.Finestra();
    ASSERT_NE(finestra, nullptr);
    ASSERT_TRUE(finestra->isVisible());
    CapturaFinestra(principal, QStringLiteral("Taxora7_Obertura_") + QLatin1String(cas.Nom));
    tM72Edit* primer = cas.PrimerCamp();
    QWidget* focus = QApplication::focusWidget();
    EXPECT_EQ(focus, primer) << (focus ? focus->metaObject()->className() + std::string(" ") + focus->objectName().toStdString()
                                       : std::string("(none)"));
    Caixes caixes;
    primer->selectAll();
    Escriu(QLatin1String(cas.Escrit));
    EXPECT_EQ(primer->TextSenseFormat().trimmed(), QLatin1String(cas.Escrit));
}

INSTANTIATE_TEST_SUITE_P(
    Windows, MenuWindowsTest,
    ::testing::Values(
        tCasObertura{"Usuarios", 1011, [] { return M72MantUsuariMFF.data(); }, [] { return M72MantUsuariMFF->Codi; }},
        tCasObertura{"Terminal", 1021, [] { return M72MantTerminalMFF.data(); },
                     [] { return M72MantTerminalMFF->Codi; }},
        tCasObertura{"DatosIniciales", 1013, [] { return TXMantenimentINI.data(); },
                     [] { return TXMantenimentINI->Codi; }},
        tCasObertura{"Declaracion303", cOperacioFinestra303,
                     [] { return TXMantenimentDeclaracio303MF.data(); },
                     [] { return TXMantenimentDeclaracio303MF->EditEmpresa; }, "12"}),
    [](const auto& parInfo) { return std::string(parInfo.param.Nom); });

// ---- The initial data

// A wrong NIF is questioned on leaving it and its correction taken; the check button confirms a
// right one; a number with no correction that the user goes back to mend keeps the focus; a
// wrong IBAN is questioned before it is stored: what is saved is what the user agreed to.
TEST_F(RecordWindowsTest, TheInitialDataChecksTheNifAndTheIban)
{
    Empresa().ExecSQL(
        QStringLiteral("UPDATE TXINI SET I_EMPRESA='Ejercicio 2018', I_NIF_PRES=NULL, I_IBAN_BCO=NULL"));
    Menu(1013);
    TTXMantenimentINI* finestra = TXMantenimentINI.data();
    ASSERT_NE(finestra, nullptr);
    Caixes caixes({mr::Yes, mr::Ok, mr::Yes, mr::Yes, mr::Yes});
    caixes.Captura = QStringLiteral("Taxora7_DatosInicialesNIF");
    // Leaving a wrong NIF: its right control letter is offered; Yes takes it.
    EscriuA(finestra->Nif, QStringLiteral("B12345675"));
    Prem(Qt::Key_Return);
    ASSERT_EQ(caixes.Textos.size(), 1) << "leaving a wrong NIF asks";
    EXPECT_EQ(finestra->Nif->TextSenseFormat(), QStringLiteral("B12345674"));
    // The check button on a right NIF says so.
    TornaActivacio();
    ASSERT_NE(finestra->Nif->Boto(), nullptr);
    finestra->Nif->Boto()->click();
    QCoreApplication::processEvents();
    ASSERT_EQ(caixes.Textos.size(), 2) << "the check button confirms";
    EXPECT_EQ(caixes.Textos.at(1), QStringLiteral("El número es correcto."));
    // A number with no known correction: Yes goes back to mend it, the field keeps the focus.
    EscriuA(finestra->Nif, QStringLiteral("1234"));
    Prem(Qt::Key_Return);
    TornaActivacio();
    ASSERT_EQ(caixes.Textos.size(), 3) << caixes.Textos.join(u'|').toStdString();
    EXPECT_EQ(QApplication::focusWidget(), finestra->Nif);
    finestra->Nif->selectAll();
    Escriu(QStringLiteral("B12345674"));
    // A wrong IBAN is questioned (Yes: the user mends it) and not stored.
    EscriuA(finestra->IBAN, QStringLiteral("ES7921000813610123456788"));
    Prem(Qt::Key_Return);
    TornaActivacio();
    ASSERT_EQ(caixes.Textos.size(), 4) << "a wrong IBAN is questioned";
    EXPECT_EQ(QApplication::focusWidget(), finestra->IBAN);
    EXPECT_NE(DadaInicial("I_IBAN_BCO"), QStringLiteral("ES7921000813610123456788"));
    finestra->IBAN->selectAll();
    Escriu(QStringLiteral("ES7921000813610123456789"));
    finestra->BotoFIN->click();
    QCoreApplication::processEvents();
    TornaActivacio();
    EXPECT_EQ(caixes.Textos.size(), 4) << caixes.Textos.join(u'|').toStdString();
    EXPECT_EQ(DadaInicial("I_NIF_PRES"), QStringLiteral("B12345674"));
    EXPECT_EQ(DadaInicial("I_IBAN_BCO"), QStringLiteral("ES7921000813610123456789"));
    CapturaFinestra(principal, QStringLiteral("Taxora7_DatosIniciales_1024x768"));
}

}  // namespace

int main(int argc, char** argv)
{
    return programtest::ExecutaProves(argc, argv);
}
