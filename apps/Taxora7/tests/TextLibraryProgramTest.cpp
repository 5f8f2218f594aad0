// The correspondence's text library and its processes on the databases Taxora7's own start-up
// opens (embedded Firebird, or the private MariaDB server with TAXORA7_PROVA_MOTOR=mysql): what
// each user is listed, the content of a text, naming folders and texts (a duplicate refused, a
// folder renamed with everything below it, a change refused whole when rows below are not the
// user's), the purge of sent and cancelled messages and the spooler list's texts; a spooler
// message in the preview (its attachments' pages and links) and in the detail pane.

#include "M72.Defs.Entorn.h"
#include "AdviserSteps.h"
#include "ProgramTestSupport.h"

#include "DbConnection.h"
#include "M72.BD.h"
#include "M72.Controls.Idioma.h"
#include "MessageBox.h"
#include "M72.GLOB.h"
#include "TextLibrary.h"
#include "TextLibraryProcesses.h"

#include "Buttons.h"
#include "Llistats.Motor.PDF.h"
#include "Llistats.Preview.h"
#include "Llistats.Preview.Widgets.h"
#include "MessagePackage.h"
#include "M72.Correspondencia.Detall.h"
#include "MessagePreview.h"
#include "PreviewExportSupport.h"
#include "TaxMainWindow.h"

#include <QPainter>
#include <QPdfWriter>
#include <QRandomGenerator>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

using namespace programtest;

namespace {

// A folder is a path of five levels with the unused ones left empty. The root has all five empty;
// cClientes fills the first two and leaves three.
const tM72CarpetaTextos cArrel{};
const tM72CarpetaTextos cCartas{QStringLiteral("CARTAS")};
const tM72CarpetaTextos cClientes{QStringLiteral("CARTAS"), QStringLiteral("CLIENTES")};
const tM72CarpetaTextos cClientes2018{QStringLiteral("CARTAS"), QStringLiteral("CLIENTES"), QStringLiteral("2018")};

// Gives each test the same small library, written straight into the table. The database outlives a
// single test, so SetUp empties the table before filling it, and TearDown clears it for whoever
// comes next.
class TextLibraryProgramTest : public PassesAssessor {
protected:
    void SetUp() override
    {
        // A fatal assertion in the base method only returns from that method, so the state is
        // tested afterwards. Without that test the code below would go on without the log-in and
        // the databases it needs.
        PassesAssessor::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        ASSERT_NO_FATAL_FAILURE(EmpresaDe2018());
        // Empties the whole table, not just known rows, because the tests compare complete
        // listings and one leftover row would break them.
        Textos().ExecSQL(QStringLiteral("DELETE FROM TEXTOS"));
        const QString jo = Glob().LUsuari();
        // Folders: shared ones three deep, the logged-in user's own private one (its owner
        // written in other letters), another user's private one.
        Fila(cCartas, QString(), QStringLiteral("U"), QStringLiteral("OTRO"));
        Fila(cClientes, QString(), QStringLiteral("U"), QStringLiteral("OTRO"));
        Fila(cClientes2018, QString(), QStringLiteral("U"), QStringLiteral("OTRO"));
        // The logged-in user's code in lower case, so that listing this folder proves that the
        // owner is matched whatever the letters.
        Fila({QStringLiteral("MIA")}, QString(), QStringLiteral("V"), jo.toLower());
        // Must stay out of every folder list, even a supervisor's, while a private text of the
        // same owner is shown to a supervisor. The two rows are told apart by the empty name.
        Fila({QStringLiteral("PRIVADA")}, QString(), QStringLiteral("V"), QStringLiteral("OTRO"));
        // Texts.
        Fila(cClientes, QStringLiteral("Bienvenida"), QStringLiteral("U"), QStringLiteral("OTRO"), "{\\rtf1 Hola\\par}");
        Fila(cClientes, QStringLiteral("Privado de otro"), QStringLiteral("V"), QStringLiteral("OTRO"));
        // An access letter that is neither U, V nor R. The library lists the text as U, and the
        // refusal test relies on it not being counted among the rows a user may not change.
        Fila(cClientes, QStringLiteral("Extraño"), QStringLiteral("X"), QStringLiteral("OTRO"));
        Fila(cClientes2018, QStringLiteral("Recordatorio"), QStringLiteral("U"), QStringLiteral("OTRO"));
        // A text directly in the root: five empty levels and a name. Its path prints as nothing,
        // so the listings show it beginning with the colon.
        Fila(cArrel, QStringLiteral("En la raíz"), QStringLiteral("U"), jo);
    }
    // GoogleTest calls this even when SetUp failed or the test stopped halfway, so it must not
    // assume that the rows were written.
    void TearDown() override
    {
        Textos().ExecSQL(QStringLiteral("DELETE FROM TEXTOS"));
        // The tests that write to the spooler take their ids from this range, and other rows stay
        // untouched. A new test has to do the same or its rows remain. Id 9299 must stay free: the
        // preview and detail tests use it as the row that does not exist.
        Correspondencia().ExecSQL(QStringLiteral("DELETE FROM SPOOLER WHERE S_ID BETWEEN 9201 AND 9299"));
        PassesAssessor::TearDown();
        // One test logs in as another user. This call follows each test, failed ones included, so
        // that the change of user does not reach the next one.
        TornaSupervisor();
    }

    static DbConnection& Textos() { return ConnexioTextos(); }
    // Asks for the database to be opened before it hands out the connection, so callers need not
    // care whether something opened it earlier. It is called many times in one test.
    static DbConnection& Correspondencia()
    {
        Glob().ThreadPrincipal->ObraBDCorrespondencia();
        return Glob().ThreadPrincipal->ConnexioCorrespondencia();
    }
    // Inserts a row directly, without the naming process, so a test can create states of its
    // choice, such as the access letter X or another user's private text. An empty name makes the
    // row a folder; any other name makes it a text inside that folder.
    static void Fila(const tM72CarpetaTextos& parCarpeta, const QString& parNom, const QString& parAcces,
                     const QString& parUsuari, const QByteArray& parTexte = {})
    {
        // A folder gets a null date and a text gets 14 March 2018, the date the listing test
        // expects. The content goes through Latin-1, which turns each byte into one character, so
        // the RTF is stored as it was given.
        Textos().ExecSQL(QStringLiteral("INSERT INTO TEXTOS (X_CARPETA1, X_CARPETA2, X_CARPETA3, X_CARPETA4, X_CARPETA5,"
                                        " X_NOMBRE, X_ACCESO, X_USUARIO, X_FECHA, X_TEXTO)"
                                        " VALUES (:C1, :C2, :C3, :C4, :C5, :N, :A, :U, :F, :T)"),
                         DbParams({{QStringLiteral("C1"), parCarpeta[0]},
                                   {QStringLiteral("C2"), parCarpeta[1]},
                                   {QStringLiteral("C3"), parCarpeta[2]},
                                   {QStringLiteral("C4"), parCarpeta[3]},
                                   {QStringLiteral("C5"), parCarpeta[4]},
                                   {QStringLiteral("N"), parNom},
                                   {QStringLiteral("A"), parAcces},
                                   {QStringLiteral("U"), parUsuari},
                                   {QStringLiteral("F"), parNom.isEmpty() ? QVariant() : QVariant(QDate(2018, 3, 14))},
                                   {QStringLiteral("T"), QString::fromLatin1(parTexte)}}));
    }
    // Every row as "level1/level2/...:name access owner", sorted.
    static QStringList Files()
    {
        // A text reads "CARTAS/CLIENTES:Bienvenida U OTRO" and a folder "CARTAS: U OTRO", with
        // nothing between the colon and the space. Dates and contents are left out, so tests that
        // care about them read them separately.
        QStringList files;
        auto q = Textos().Open(QStringLiteral("SELECT X_CARPETA1, X_CARPETA2, X_CARPETA3, X_CARPETA4, X_CARPETA5, X_NOMBRE,"
                                              " X_ACCESO, X_USUARIO FROM TEXTOS"));
        while (q->Next()) {
            QStringList nivells;
            // Empty levels are skipped and the others trimmed, so padding that a column may add
            // does not reach the comparison.
            for (int i = 0; i < 5; ++i)
                if (!q->Value(i).toString().trimmed().isEmpty())
                    nivells << q->Value(i).toString().trimmed();
            files << nivells.join(u'/') + u':' + q->Value(5).toString().trimmed() + u' ' + q->Value(6).toString().trimmed()
                         + u' ' + q->Value(7).toString().trimmed();
        }
        // The query asks for no order, so sorting is what lets a test compare two readings of the
        // table as a whole.
        files.sort();
        return files;
    }
    // Writes the library's answers in nearly the form of Files(), but without the owner and
    // without sorting. The order therefore stays the library's own, and the comparisons check it
    // too. A folder is its path alone; a text adds its name and access.
    static QStringList Camins(const tM72Correspondencia_RelacioTextes& parFiles)
    {
        QStringList camins;
        for (const tM72Correspondencia_InfoTexte& f : parFiles) {
            QStringList nivells;
            for (const QString& n : f.Carpeta())
                if (!n.isEmpty())
                    nivells << n;
            camins << nivells.join(u'/') + (f.X_NOMBRE.isEmpty() ? QString() : u':' + f.X_NOMBRE + u' ' + f.X_ACCESO);
        }
        return camins;
    }
    // The naming process run as the window runs it: constants, then the answers.
    static tM72ParemetresProces Nom(const QString& parTipus, const QString& parOperacio, const tM72CarpetaTextos& parCarpeta,
                                    const QString& parNomActual, const QString& parAccesActual,
                                    const QString& parUsuariActual, const QString& parNomNou, const QString& parAccesNou,
                                    const QVariant& parData = {})
    {
        // The filled parameters are returned by value, so the caller can read the result, the
        // message and the control to focus after the process has gone.
        tM72ParemetresProces p;
        // Borrowed from the global object, which keeps ownership.
        p.Thread = Glob().ThreadPrincipal.get();
        tM72Opcions& o = p.Opcions;
        // The type is "textos" or "carpetas" and the operation "alta", "edicion" or "baja". For a
        // new folder the path is its parent, but to change or delete a folder the path is the
        // folder itself. So "alta" on CARTAS/CLIENTES with the name 2019 creates
        // CARTAS/CLIENTES/2019, while "edicion" with EMPRESAS turns CLIENTES into EMPRESAS.
        o.fPosaValorOpcio(QStringLiteral("tipo"), parTipus);
        o.fPosaValorOpcio(QStringLiteral("operacion"), parOperacio);
        // The option names count from 1 and the array from 0, so X_CARPETA1 takes element 0.
        for (int i = 0; i < 5; ++i)
            o.fPosaValorOpcio(QStringLiteral("X_CARPETA%1").arg(i + 1), parCarpeta[size_t(i)]);
        // These three describe the row as it stands and the later ones what the user answers. A
        // new row has no current name, so it is passed empty there; a folder passes it empty in
        // each operation.
        o.fPosaValorOpcio(QStringLiteral("X_NOMBRE"), parNomActual);
        o.fPosaValorOpcio(QStringLiteral("X_ACCESO"), parAccesActual);
        o.fPosaValorOpcio(QStringLiteral("X_USUARIO"), parUsuariActual);
        o.fPosaValorOpcio(QStringLiteral("Nombre"), parNomNou);
        o.fPosaValorOpcio(QStringLiteral("Acceso"), parAccesNou);
        // Without a date given, the answer repeats the date that Fila() writes, so an edit that
        // does not mention the date leaves it as it was.
        o.fPosaValorOpcio(QStringLiteral("Fecha"), parData.isValid() ? parData : QVariant(QDate(2018, 3, 14)));
        tM72CorrespondenciaPreguntesNomDocument proces;
        proces.ExecutaProces(p);
        return p;
    }
};

TEST_F(TextLibraryProgramTest, EachUserIsListedWhatTheLibraryShowsHim)
{
    tM72Correspondencia_B biblioteca;
    // The tables are opened before the first question to the object. The reading and writing of
    // contents further down goes through static methods and does not use it.
    biblioteca.ObraTaules();
    const QString jo = Glob().LUsuari();
    // Folders are asked without a user: another user's private folder is never listed, one's own
    // is whatever the letters of its owner.
    EXPECT_EQ(Camins(biblioteca.DonaCarpetes(QString())),
              (QStringList{QStringLiteral("CARTAS"), QStringLiteral("CARTAS/CLIENTES"), QStringLiteral("CARTAS/CLIENTES/2018"),
                           QStringLiteral("MIA")}));
    // The condition on the owner compares exactly: asked with the code, the folder written in
    // other letters is not the user's.
    EXPECT_FALSE(Camins(biblioteca.DonaCarpetes(jo.toUpper() + u'X')).contains(QStringLiteral("MIA")));
    // Returns direct children only: the root gives CARTAS and MIA but not CARTAS/CLIENTES, which
    // the full folder list above includes.
    EXPECT_EQ(Camins(biblioteca.DonaCarpetesDeCarpeta(QString(), cArrel)),
              (QStringList{QStringLiteral("CARTAS"), QStringLiteral("MIA")}));
    EXPECT_EQ(Camins(biblioteca.DonaCarpetesDeCarpeta(QString(), cCartas)), QStringList{QStringLiteral("CARTAS/CLIENTES")});
    // A path with its five levels full has no room for a child, so the question must give an empty
    // list and not an error or the folder itself.
    const tM72CarpetaTextos cinc{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D"),
                                 QStringLiteral("E")};
    EXPECT_TRUE(biblioteca.DonaCarpetesDeCarpeta(QString(), cinc).isEmpty());

    // Texts: a supervisor (no user) sees another user's private text; a user does not; an access
    // letter of no meaning lists as shared.
    EXPECT_EQ(Camins(biblioteca.DonaTextosDeCarpeta(QString(), cClientes)),
              (QStringList{QStringLiteral("CARTAS/CLIENTES:Bienvenida U"), QStringLiteral("CARTAS/CLIENTES:Extraño U"),
                           QStringLiteral("CARTAS/CLIENTES:Privado de otro V")}));
    // Passing a code applies that user's view. The private text of OTRO disappears, while the one
    // with the unknown letter stays because it counts as shared.
    EXPECT_EQ(Camins(biblioteca.DonaTextosDeCarpeta(QStringLiteral("LUCIA"), cClientes)),
              (QStringList{QStringLiteral("CARTAS/CLIENTES:Bienvenida U"), QStringLiteral("CARTAS/CLIENTES:Extraño U")}));
    EXPECT_EQ(Camins(biblioteca.DonaTextosDeCarpeta(QString(), cArrel)), QStringList{QStringLiteral(":En la raíz U")});
    const tM72Correspondencia_RelacioTextes textos = biblioteca.DonaTextosDeCarpeta(QString(), cClientes);
    // Fatal because the lines below read the first element. With the names in order, that element
    // is Bienvenida.
    ASSERT_FALSE(textos.isEmpty());
    EXPECT_EQ(textos[0].X_USUARIO, QStringLiteral("OTRO"));
    EXPECT_EQ(textos[0].X_FECHA.date(), QDate(2018, 3, 14));

    // Content: read, written back, a missing text neither read nor created.
    EXPECT_EQ(tM72Correspondencia_B::DonaContingutTexte(QStringLiteral("Bienvenida"), cClientes), QByteArray("{\\rtf1 Hola\\par}"));
    // The result tells whether a row was there to be written. The new content differs from the old
    // one, so reading it back proves that the write reached the database.
    EXPECT_TRUE(tM72Correspondencia_B::GravaContingutTexte(QStringLiteral("Bienvenida"), cClientes, "{\\rtf1 Adi\\'f3s\\par}"));
    EXPECT_EQ(tM72Correspondencia_B::DonaContingutTexte(QStringLiteral("Bienvenida"), cClientes), QByteArray("{\\rtf1 Adi\\'f3s\\par}"));
    // Writing changes existing texts and does not insert. The false result, the empty reading and
    // the listing without the name check this from three sides.
    EXPECT_FALSE(tM72Correspondencia_B::GravaContingutTexte(QStringLiteral("No existe"), cClientes, "{\\rtf1 x}"));
    EXPECT_TRUE(tM72Correspondencia_B::DonaContingutTexte(QStringLiteral("No existe"), cClientes).isEmpty());
    EXPECT_FALSE(Files().join(u'\n').contains(QStringLiteral("No existe")));
}

// One long sequence in which each step works on what the previous ones left: the folder renamed to
// EMPRESAS here is the one the deletions use at the end. A step inserted or moved changes what the
// later expectations must say.
TEST_F(TextLibraryProgramTest, NamingFoldersAndTextsChangesTheirRowsOrRefusesWithItsText)
{
    const QString jo = Glob().LUsuari();
    // A new text with the name of one in the same folder: 916, the questions stay.
    tM72ParemetresProces duplicat = Nom(QStringLiteral("textos"), QStringLiteral("alta"), cClientes, QString(),
                                         QStringLiteral("U"), jo, QStringLiteral("Bienvenida"), QStringLiteral("U"));
    // The refusal keeps the questions open so that the user can correct the name, and it names the
    // control to focus. In this case the description holds the number of a text; the refusals for
    // others' rows carry the message itself.
    EXPECT_EQ(duplicat.Resultat, rp_ContinuaPreguntes);
    EXPECT_EQ(duplicat.DialegDescripcio.toInt(), cTextDuplicatTextos);
    EXPECT_EQ(duplicat.ControlAEnfocar, QStringLiteral("nombre"));
    // An empty name: 917.
    EXPECT_EQ(Nom(QStringLiteral("textos"), QStringLiteral("alta"), cClientes, QString(), QStringLiteral("U"), jo,
                  QStringLiteral("   "), QStringLiteral("U"))
                  .DialegDescripcio.toInt(),
              cTextNomBuitTextos);
    // A new text and a new folder are the user's.
    EXPECT_EQ(Nom(QStringLiteral("textos"), QStringLiteral("alta"), cClientes, QString(), QStringLiteral("U"), jo,
                  QStringLiteral("Nuevo"), QStringLiteral("R"))
                  .Resultat,
              rp_Ok);
    // The folder exists as a row of its own, without a name, so it appears in the listing although
    // it contains no text.
    EXPECT_EQ(Nom(QStringLiteral("carpetas"), QStringLiteral("alta"), cClientes, QString(), QStringLiteral("U"), jo,
                  QStringLiteral("2019"), QStringLiteral("U"))
                  .Resultat,
              rp_Ok);
    // Only the date of a text changed: the owner stays; its access changed: the user owns it.
    EXPECT_EQ(Nom(QStringLiteral("textos"), QStringLiteral("edicion"), cClientes, QStringLiteral("Bienvenida"),
                  QStringLiteral("U"), QStringLiteral("OTRO"), QStringLiteral("Bienvenida"), QStringLiteral("U"),
                  QDate(2018, 4, 1))
                  .Resultat,
              rp_Ok);
    // The access goes from the X the row was stored with to R. The row passes from OTRO to the
    // logged-in user, unlike the edit before it, where only the date differed.
    EXPECT_EQ(Nom(QStringLiteral("textos"), QStringLiteral("edicion"), cClientes, QStringLiteral("Extraño"),
                  QStringLiteral("U"), QStringLiteral("OTRO"), QStringLiteral("Extraño"), QStringLiteral("R"))
                  .Resultat,
              rp_Ok);
    QStringList files = Files();
    EXPECT_TRUE(files.contains(QStringLiteral("CARTAS/CLIENTES:Nuevo R ") + jo)) << files.join(u'\n').toStdString();
    EXPECT_TRUE(files.contains(QStringLiteral("CARTAS/CLIENTES/2019: U ") + jo)) << files.join(u'\n').toStdString();
    EXPECT_TRUE(files.contains(QStringLiteral("CARTAS/CLIENTES:Bienvenida U OTRO")));
    EXPECT_TRUE(files.contains(QStringLiteral("CARTAS/CLIENTES:Extraño R ") + jo));
    // Files() does not print dates, so this one is read from the table.
    auto data = Textos().Open(QStringLiteral("SELECT X_FECHA FROM TEXTOS WHERE X_NOMBRE='Bienvenida'"));
    ASSERT_TRUE(data->Next());
    EXPECT_EQ(data->Value(0).toDate(), QDate(2018, 4, 1));

    // The supervisor renames the folder two deep: level 2 of every row below changes, the
    // texts of its sub-folders too; the root's neighbours stay.
    EXPECT_EQ(Nom(QStringLiteral("carpetas"), QStringLiteral("edicion"), cClientes, QString(), QStringLiteral("U"),
                  QStringLiteral("OTRO"), QStringLiteral("EMPRESAS"), QStringLiteral("U"))
                  .Resultat,
              rp_Ok);
    files = Files();
    // No path may keep the old name at any depth; a single row missed below the folder would show
    // up here.
    EXPECT_EQ(files.filter(QStringLiteral("CLIENTES")), QStringList()) << files.join(u'\n').toStdString();
    // The owner is still OTRO: renaming a folder moves the rows below it without handing them to
    // the user who renames.
    EXPECT_TRUE(files.contains(QStringLiteral("CARTAS/EMPRESAS/2018:Recordatorio U OTRO"))) << files.join(u'\n').toStdString();
    // Every row below takes the folder's access: a supervisor's change reaches others' texts.
    EXPECT_TRUE(files.contains(QStringLiteral("CARTAS/EMPRESAS:Privado de otro U OTRO"))) << files.join(u'\n').toStdString();
    // The parent folder is outside the change, because only the rows at or below the renamed path
    // are touched.
    EXPECT_TRUE(files.contains(QStringLiteral("CARTAS: U OTRO")));
    // A folder renamed onto a sibling's name: 916, nothing moved.
    EXPECT_EQ(Nom(QStringLiteral("carpetas"), QStringLiteral("edicion"), {QStringLiteral("MIA")}, QString(),
                  QStringLiteral("V"), jo, QStringLiteral("CARTAS"), QStringLiteral("V"))
                  .DialegDescripcio.toInt(),
              cTextDuplicatTextos);
    // Compares the whole table with the listing taken after the rename, so a refusal that had
    // already moved some of the rows would fail.
    EXPECT_EQ(Files(), files);
    // Deleting a text and a folder with everything below it.
    EXPECT_EQ(Nom(QStringLiteral("textos"), QStringLiteral("baja"), {QStringLiteral("CARTAS"), QStringLiteral("EMPRESAS")},
                  QStringLiteral("Nuevo"), QStringLiteral("R"), jo, QString(), QStringLiteral("R"))
                  .Resultat,
              rp_Ok);
    // To delete, the path names the folder itself and the new name is empty. The text Recordatorio
    // inside it is not mentioned: it has to go along with its folder.
    EXPECT_EQ(Nom(QStringLiteral("carpetas"), QStringLiteral("baja"),
                  {QStringLiteral("CARTAS"), QStringLiteral("EMPRESAS"), QStringLiteral("2018")}, QString(),
                  QStringLiteral("U"), QStringLiteral("OTRO"), QString(), QStringLiteral("U"))
                  .Resultat,
              rp_Ok);
    files = Files();
    // The listing holds no dates, so "2018" could only come from a path or a name. An empty filter
    // means that the folder and the text within are gone.
    EXPECT_EQ(files.filter(QStringLiteral("2018")), QStringList());
    EXPECT_EQ(files.filter(QStringLiteral("Nuevo")), QStringList());
}

// A user who is no supervisor renames a shared folder holding another user's private text:
// nothing is changed, and he reads how many rows are not his to change.
TEST_F(TextLibraryProgramTest, AFolderChangeThatWouldRewriteOthersRowsIsRefusedWhole)
{
    // The access level has to exist before the log-in, since the new user is given it by name.
    DefineixNivell(QStringLiteral("Correspondencia"), {});
    ASSERT_NO_FATAL_FAILURE(EntraComUsuari(QStringLiteral("LUCIA"), QStringLiteral("lucia1"), QStringLiteral("Correspondencia")));
    // Fatal, because a supervisor may change others' rows; with such a user the refusals below
    // would not be tested at all.
    ASSERT_FALSE(Glob().EsSupervisor());
    // One more row below that is read-only and someone else's.
    Fila(cClientes2018, QStringLiteral("Sólo lectura"), QStringLiteral("R"), QStringLiteral("OTRO"));
    // The snapshot is taken after the last insertion, so it holds the exact table both refused
    // operations have to leave behind.
    const QStringList abans = Files();
    // Renaming and deleting run one after the other on the same rows, which works only because the
    // first is refused without changing anything.
    for (const QString& operacio : {QStringLiteral("edicion"), QStringLiteral("baja")}) {
        const tM72ParemetresProces p = Nom(QStringLiteral("carpetas"), operacio, cClientes, QString(), QStringLiteral("U"),
                                           QStringLiteral("OTRO"), QStringLiteral("EMPRESAS"), QStringLiteral("V"));
        EXPECT_NE(p.Resultat, rp_Ok) << operacio.toStdString();
        // The count is 2: of the rows at or below CARTAS/CLIENTES, LUCIA may not change the
        // private text of OTRO and the read-only one just added. The shared rows do not count, nor
        // does Extraño with its unknown letter.
        const QString missatge = p.DialegDescripcio.toString();
        EXPECT_TRUE(missatge.contains(QStringLiteral("2 textos o carpetas"))) << missatge.toStdString();
        EXPECT_EQ(Files(), abans) << operacio.toStdString();
    }
    // The supervisor's private folder is not hers either; a shared folder of hers changes.
    EXPECT_NE(Nom(QStringLiteral("carpetas"), QStringLiteral("edicion"), {QStringLiteral("MIA")}, QString(),
                  QStringLiteral("V"), QStringLiteral("X"), QStringLiteral("SUYA"), QStringLiteral("V"))
                  .Resultat,
              rp_Ok);
    // The opposite case: a folder and a read-only text that both belong to LUCIA. Read-only bars
    // other users but not the owner, so the rename goes through and the text takes the folder's U.
    Fila({QStringLiteral("DE LUCIA")}, QString(), QStringLiteral("U"), QStringLiteral("LUCIA"));
    Fila({QStringLiteral("DE LUCIA")}, QStringLiteral("Carta"), QStringLiteral("R"), QStringLiteral("LUCIA"));
    EXPECT_EQ(Nom(QStringLiteral("carpetas"), QStringLiteral("edicion"), {QStringLiteral("DE LUCIA")}, QString(),
                  QStringLiteral("U"), QStringLiteral("LUCIA"), QStringLiteral("LUCIA 2018"), QStringLiteral("U"))
                  .Resultat,
              rp_Ok);
    EXPECT_TRUE(Files().contains(QStringLiteral("LUCIA 2018:Carta U LUCIA"))) << Files().join(u'\n').toStdString();
}

TEST_F(TextLibraryProgramTest, ThePurgeDeletesSentAndCancelledMessagesBeforeTheLimitDay)
{
    DbConnection& c = Correspondencia();
    // SetUp does not clear the spooler, so rows that an interrupted run may have left under these
    // ids are removed first.
    c.ExecSQL(QStringLiteral("DELETE FROM SPOOLER WHERE S_ID BETWEEN 9201 AND 9299"));
    // The first character is the state and the rest the stamp, as year, month, day, hour, minute
    // and second without separators. The last entry is a state with no stamp.
    const std::pair<int, const char*> files[] = {{9201, "S20180228235959"}, {9202, "Z20180101000000"},
                                                 {9203, "S20180301093000"}, {9204, "Z20180302000000"},
                                                 {9205, "A20170101000000"}, {9206, "O20170101000000"},
                                                 {9207, "S"}};
    // The text is split by position: its first character becomes the state and the pointer moved
    // by one gives the stamp. For 9207 that pointer stands on the terminator, so its stamp is
    // empty.
    for (const auto& [id, fila] : files)
        c.ExecSQL(QStringLiteral("INSERT INTO SPOOLER (S_ID, S_ESTADO, S_DIAHORA) VALUES (:I, :E, :D)"),
                  DbParams({{QStringLiteral("I"), id},
                            {QStringLiteral("E"), QString(QChar::fromLatin1(fila[0]))},
                            {QStringLiteral("D"), QString::fromLatin1(fila + 1)}}));
    // Reads back which of the test's ids are left, in order. The range keeps other messages out of
    // the lists compared.
    auto queden = [&c] {
        QList<int> ids;
        auto q = c.Open(QStringLiteral("SELECT S_ID FROM SPOOLER WHERE S_ID BETWEEN 9201 AND 9299 ORDER BY S_ID"));
        while (q->Next())
            ids << q->Value(0).toInt();
        return ids;
    };
    // The same object serves each run, so the runs also show that nothing from one purge stays
    // behind for the next.
    tM72CorrespondenciaEsborrar esborrar;
    // Plays the two rounds of the process. Without the last option the process has yet to ask;
    // with it set to "mrok" it finds the answer that the confirmed dialog would have left.
    auto executa = [&esborrar](const QString& parLimit, bool parConfirmat) {
        tM72ParemetresProces p;
        p.Opcions.fPosaValorOpcio(QStringLiteral("Fecha_Limite"), parLimit);
        if (parConfirmat)
            p.Opcions.fPosaValorOpcio(QStringLiteral("{ResultadoDialogoConfirmacion}"), QStringLiteral("mrok"));
        esborrar.ExecutaProces(p);
        return p;
    };
    // First the confirmation, naming the day; nothing goes before it.
    const tM72ParemetresProces pregunta = executa(QStringLiteral("01/03/18"), false);
    // The unconfirmed run ends with the questions still open and a message that repeats the limit
    // as the user typed it.
    EXPECT_EQ(pregunta.Resultat, rp_ContinuaPreguntes);
    EXPECT_EQ(pregunta.DialegTitol.toInt(), 900);
    EXPECT_TRUE(pregunta.DialegDescripcio.toString().contains(QStringLiteral("01/03/18")))
        << pregunta.DialegDescripcio.toString().toStdString();
    // Without a limit there is no day to name, so the question is a numbered text instead of a
    // composed one.
    EXPECT_EQ(executa(QString(), false).DialegDescripcio.toInt(), 4878);
    // Seven rows were written and seven are left after two unconfirmed runs, so asking alone
    // deletes nothing.
    EXPECT_EQ(queden().size(), 7);
    // With 01/03/18: the sent and cancelled ones of the days before (and the one with no stamp).
    EXPECT_EQ(executa(QStringLiteral("01/03/18"), true).Resultat, rp_Ok);
    // The limit becomes 20180301 and is compared as text. 9201, stamped 20180228235959, comes
    // before it and goes, as do 9202 and the empty stamp of 9207. 9203, stamped 20180301093000,
    // begins with the same digits but is longer, so it sorts after the limit and stays: the limit
    // day itself is kept. 9205 and 9206 are older but in other states.
    EXPECT_EQ(queden(), (QList<int>{9203, 9204, 9205, 9206}));
    // Without a date: every sent or cancelled one; other states never.
    EXPECT_EQ(executa(QString(), true).Resultat, rp_Ok);
    // The same options without a day take 9203 and 9204 as well. What remains are the states A and
    // O, which no purge touches however old they are.
    EXPECT_EQ(queden(), (QList<int>{9205, 9206}));
}

// The engine refuses the purge: the user reads its message instead of a purge reported as done.
TEST_F(TextLibraryProgramTest, AFailedPurgeEndsWithTheEnginesMessage)
{
    DbConnection& c = Correspondencia();
    c.ExecSQL(QStringLiteral("DELETE FROM SPOOLER WHERE S_ID BETWEEN 9201 AND 9299"));
    c.ExecSQL(QStringLiteral("INSERT INTO SPOOLER (S_ID, S_ESTADO, S_DIAHORA) VALUES (9211, 'S', '20180101000000')"));
    // Each engine has its own way to make a delete fail, but both raise the same text, so the
    // expectations below serve for either.
    if (EsMariaDb()) {
        c.ExecSQL(QStringLiteral("CREATE TRIGGER TPROVA_PURGA BEFORE DELETE ON SPOOLER FOR EACH ROW "
                                 "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'purga bloqueada por la prueba'"));
    } else {
        // Firebird triggers raise a named exception, so it has to exist before the trigger that
        // refers to it and can be dropped only after that trigger.
        c.ExecSQL(QStringLiteral("CREATE EXCEPTION EPROVA_PURGA 'purga bloqueada por la prueba'"));
        c.ExecSQL(QStringLiteral("CREATE TRIGGER TPROVA_PURGA FOR SPOOLER BEFORE DELETE AS BEGIN EXCEPTION EPROVA_PURGA; END"));
    }
    tM72ParemetresProces p;
    p.Opcions.fPosaValorOpcio(QStringLiteral("Fecha_Limite"), QString());
    p.Opcions.fPosaValorOpcio(QStringLiteral("{ResultadoDialogoConfirmacion}"), QStringLiteral("mrok"));
    tM72CorrespondenciaEsborrar esborrar;
    esborrar.ExecutaProces(p);
    // The trigger goes before anything is checked. The fatal assertion further down could leave
    // the test early, and TearDown itself deletes from this table, which the trigger would refuse.
    c.ExecSQL(QStringLiteral("DROP TRIGGER TPROVA_PURGA"));
    if (!EsMariaDb())
        c.ExecSQL(QStringLiteral("DROP EXCEPTION EPROVA_PURGA"));
    // The process does not let the error escape: it ends as cancelled with the engine's text in
    // the description, where the window can show it.
    EXPECT_EQ(p.Resultat, rp_Cancelat);
    EXPECT_TRUE(p.DialegDescripcio.toString().contains(QStringLiteral("purga bloqueada por la prueba")))
        << p.DialegDescripcio.toString().toStdString();
    auto q = c.Open(QStringLiteral("SELECT COUNT(*) FROM SPOOLER WHERE S_ID=9211"));
    ASSERT_TRUE(q->Next());
    // The row is still there, so the refused purge left the message in place.
    EXPECT_EQ(q->Value(0).toInt(), 1);
}

// A spooler message of the tests: its Spanish body, a spreadsheet and a PDF of two pages attached.
class MessagePreviewProgramTest : public TextLibraryProgramTest {
protected:
    // The ids lie in the range that TearDown clears. Tests that need another message insert it
    // under a free number of the same range.
    static constexpr qint64 cMissatge = 9291;
    static constexpr qint64 cSenseCos = 9292;
    static constexpr qint64 cCarta = 9294;
    void SetUp() override
    {
        TextLibraryProgramTest::SetUp();
        // The base method may have stopped or skipped the test; writing files and messages after
        // that would need databases that might not be open.
        if (HasFatalFailure() || IsSkipped())
            return;
        fPdf = fCarpeta.filePath(QStringLiteral("acta.pdf"));
        {
            // The writer and the painter live in a block of their own. The painter is declared
            // second and so is destroyed first, which ends the drawing, and then the writer
            // completes the file. The package is built from this file below, so it must be
            // finished by then.
            QPdfWriter escriptor(fPdf);
            escriptor.setPageSize(QPageSize(QPageSize::A4));
            QPainter pintor(&escriptor);
            pintor.setFont(QFont(QStringLiteral("DejaVu Sans"), 14));
            pintor.drawText(QPointF(800, 1200), QStringLiteral("ACTA PAGINA UNO"));
            // The second page matters to the tests: with one page for the body, the preview of the
            // whole message has three.
            escriptor.newPage();
            pintor.drawText(QPointF(800, 1200), QStringLiteral("ACTA PAGINA DOS"));
        }
        fXlsx = fCarpeta.filePath(QStringLiteral("tabla.xlsx"));
        QFile f(fXlsx);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(cFull);
        // Closing writes out what is still buffered, so the package below reads the complete file.
        f.close();
        // As the mailing builder names them: each attachment under its file's name.
        tM72ArrayOfAdjunts adjunts;
        adjunts.append({QStringLiteral("tabla.xlsx"), true, {{fXlsx, false, QStringLiteral("tabla.xlsx")}}, false});
        adjunts.append({QStringLiteral("acta.pdf"), true, {{fPdf, false, QStringLiteral("acta.pdf")}}, false});
        // The letter's letterhead and the mail's footer of the last page.
        const QByteArray cos = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\paperw11906\\paperh16838\\margl1134"
                               "\\margr1134\\margt1134\\margb1134\r\n{\\header \\pard\\f0\\fs20 MEMBRETE DEL DESPACHO\\par}"
                               "{\\*\\footerlast \\pard\\f0\\fs16 Pie del correo\\par}"
                               "\\pard\\f0\\fs22 Estimado cliente: le enviamos el acta.\\par}";
        // Three messages come from the same material: a mail with body and both attachments, a
        // letter with the body alone, and a mail without a body that carries just the spreadsheet.
        FilaSpooler(cMissatge, EscriuPaquetMissatge(cos, adjunts));
        FilaSpooler(cCarta, EscriuPaquetMissatge(cos, {}), QStringLiteral("C"));
        tM72ArrayOfAdjunts nomesFull;
        nomesFull.append(adjunts.first());
        FilaSpooler(cSenseCos, EscriuPaquetMissatge({}, nomesFull));
    }
    // The medium decides how the same body is laid out: with E, the default, the tests expect the
    // mail's footer and no letterhead, with C the letterhead. The rest is fixed, because the
    // preview tests do not depend on it.
    static void FilaSpooler(qint64 parID, const QByteArray& parPaquet, const QString& parMitja = QStringLiteral("E"))
    {
        Correspondencia().ExecSQL(QStringLiteral("INSERT INTO SPOOLER (S_ID, S_ESTADO, S_DIAHORA, S_ASUNTO, S_DADDR,"
                                                 " S_DTIPO, S_MENSAJE) VALUES (:I, 'S', '20180314093000', 'Acta',"
                                                 " 'cliente@example.com', :T, :M)"),
                                  DbParams({{QStringLiteral("I"), parID},
                                            {QStringLiteral("T"), parMitja},
                                            {QStringLiteral("M"), parPaquet}}));
    }
    // The smallest set of options that selects a message for the preview. Tests add the language
    // or the blank letterhead to the copy they receive.
    static tM72Opcions Opcions(qint64 parID)
    {
        tM72Opcions opcions;
        opcions.fPosaValorOpcio(QStringLiteral("S_ID"), parID);
        opcions.fPosaValorOpcio(QStringLiteral("EsCRM"), false);
        return opcions;
    }

    static inline const QByteArray cFull = QByteArray("PK\x03\x04 hoja de calculo", 22);
    // A member, so each test has its own folder, and it is removed with the fixture object after
    // TearDown has run.
    QTemporaryDir fCarpeta;
    QString fPdf, fXlsx;
};

// The preview of a message: its body under the note of the attachment that is neither RTF nor
// PDF, then the pages of its PDF attachment; exported from the preview and read back. The note is
// a link: the hand over it, and a click opens the spreadsheet with the desktop's program for it.
TEST_F(MessagePreviewProgramTest, ThePreviewShowsTheBodyThenThePdfPagesAndItsLinkOpensTheAttachment)
{
    // The desktop's opener of the tests copies what it is given.
    const QString obert = fCarpeta.filePath(QStringLiteral("obert.xlsx"));
    {
        QFile obridor(fCarpeta.filePath(QStringLiteral("xdg-open")));
        ASSERT_TRUE(obridor.open(QIODevice::WriteOnly));
        // The script copies to a temporary name and then renames it. The test waits for the final
        // name to exist, and a rename makes it appear with its content complete, so it cannot read
        // half a file.
        obridor.write("#!/bin/sh\ncp \"$1\" \"" + QFile::encodeName(obert) + ".part\" && mv \""
                      + QFile::encodeName(obert) + ".part\" \"" + QFile::encodeName(obert) + "\"\n");
        obridor.close();
        // The desktop's opener is run as a program, so the script needs the execute permission.
        obridor.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // The old value is kept to be put back. The folder goes in front of it, so this xdg-open is
    // found before the system's, while the commands the script uses are still found behind it.
    const QByteArray camins = qgetenv("PATH");
    PosaVariableEntorn("PATH", QFile::encodeName(fCarpeta.path()) + ':' + camins);
    // The results are declared outside the answer's function. The preview is gone when the
    // expectations run, so what they need has to be copied out while it is open.
    tExportacio exportacio;
    bool mostrada = false;
    bool ma = false;
    QRect enllac;
    QString descripcio;
    // Prepared before the preview opens, since the preview is modal: this function does all the
    // work in it and closes it at the end.
    RespostaModal<TLLPreviewF> preview([&](TLLPreviewF* parPreview) {
        mostrada = true;
        CapturaFinestra(parPreview, QStringLiteral("Taxora7_PreviewEnvio"));
        const auto& links = parPreview->Meta.Parametres_LinkAdjunt_METAFILE_EnviosCorrespondencia;
        // A missing link is not an error at this point. The rectangle stays empty and the fatal
        // check after the preview reports it, so the preview is still exported and closed.
        if (!links.Coordenades.isEmpty()) {
            enllac = links.Coordenades.first();
            // The event is built by hand because an offscreen run has no real pointer to move.
            // Sending it straight to the image lets the cursor be read on the line after.
            QMouseEvent moviment(QEvent::MouseMove, QPointF(enllac.center()), parPreview->Imatge->mapToGlobal(QPointF(enllac.center())),
                                 Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(parPreview->Imatge, &moviment);
            ma = parPreview->Imatge->cursor().shape() == Qt::PointingHandCursor;
            descripcio = links.DescripcioFitxerAdjunt.first();
            QTest::mouseClick(parPreview->Imatge, Qt::LeftButton, Qt::NoModifier, enllac.center());
            QElapsedTimer espera;
            // The opener runs in another process, so the click returns before the copy exists. The
            // loop waits up to ten seconds and keeps handling events meanwhile.
            espera.start();
            while (!QFile::exists(obert) && espera.elapsed() < 10000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        }
        exportacio = ExportaDesDePreview(parPreview, fCarpeta.filePath(QStringLiteral("envio.pdf")));
        // Closing the preview has to be the last step, as it lets the call that opened it return.
        parPreview->Cancelar->click();
    });
    ExecutaLlistatEnviament(Opcions(cMissatge), tM72DestiLlistaPantalla);
    // Restored before the first fatal check, so that a failure does not leave the altered search
    // path to the tests that follow.
    PosaVariableEntorn("PATH", camins);
    ASSERT_TRUE(mostrada) << "the message did not reach the preview";
    EXPECT_TRUE(exportacio.Missatges.isEmpty()) << exportacio.Missatges.join(u'\n').toStdString();
    // One page for the body and its note plus the two pages of the PDF.
    ASSERT_EQ(exportacio.Planes.size(), 3) << exportacio.Planes.join(u'\n').toStdString();
    // Starting with the note proves its place above the body, where a search in the page would
    // only prove that it is there.
    EXPECT_TRUE(exportacio.Planes[0].startsWith(QStringLiteral("(Fichero adjunto : tabla.xlsx)")))
        << exportacio.Planes[0].toStdString();
    EXPECT_TRUE(exportacio.Planes[0].contains(QStringLiteral("Estimado cliente: le enviamos el acta.")));
    EXPECT_FALSE(exportacio.Planes[0].contains(QStringLiteral("acta.pdf"))) << "a PDF is shown, not named";
    EXPECT_TRUE(exportacio.Planes[0].contains(QStringLiteral("Pie del correo"))) << exportacio.Planes[0].toStdString();
    EXPECT_FALSE(exportacio.Planes[0].contains(QStringLiteral("MEMBRETE"))) << "a mail has no letterhead";
    EXPECT_TRUE(exportacio.Planes[1].contains(QStringLiteral("ACTA PAGINA UNO"))) << exportacio.Planes[1].toStdString();
    EXPECT_TRUE(exportacio.Planes[2].contains(QStringLiteral("ACTA PAGINA DOS"))) << exportacio.Planes[2].toStdString();
    ASSERT_FALSE(enllac.isEmpty()) << "the note is no link";
    EXPECT_EQ(descripcio, QStringLiteral("(Fichero adjunto : tabla.xlsx)"));
    EXPECT_TRUE(ma) << "no hand over the link";
    QFile fitxer(obert);
    ASSERT_TRUE(fitxer.open(QIODevice::ReadOnly)) << "the attachment was not opened";
    EXPECT_EQ(fitxer.readAll(), cFull);
}

// Without a body the other attachments are named by text 1368 on a page of their own; a row that
// is gone shows nothing, not even a notice.
TEST_F(MessagePreviewProgramTest, AMessageWithoutBodyNamesItsAttachmentsAndAMissingRowShowsNothing)
{
    tExportacio exportacio;
    // Counts over both runs: the first has to bring it to 1, and the second, for a missing row,
    // has to leave it there.
    int mostrades = 0;
    RespostaModal<TLLPreviewF> preview([&](TLLPreviewF* parPreview) {
        ++mostrades;
        exportacio = ExportaDesDePreview(parPreview, fCarpeta.filePath(QStringLiteral("sincuerpo.pdf")));
        parPreview->Cancelar->click();
    });
    ExecutaLlistatEnviament(Opcions(cSenseCos), tM72DestiLlistaPantalla);
    ASSERT_EQ(mostrades, 1);
    ASSERT_EQ(exportacio.Planes.size(), 1) << exportacio.Planes.join(u'\n').toStdString();
    // The expected note is built from the program's own text 1368 with the file's name in the
    // place of its mark, so the test follows a change in the wording.
    const QString nota = QString(Glob().Idioma->LlegeixSenseHint(1368)).replace(QLatin1String("%s"), QStringLiteral("tabla.xlsx"));
    EXPECT_TRUE(exportacio.Planes[0].startsWith(nota)) << exportacio.Planes[0].toStdString() << " / " << nota.toStdString();
    // No box is expected. The answer is prepared all the same, because an unexpected one would
    // block the test, and its text is kept to explain the failure.
    QString avis;
    RespostaModal<TM72DLGF> caixa([&](TM72DLGF* parCaixa) {
        avis = parCaixa->Texto->toPlainText();
        parCaixa->Aceptar->click();
    });
    // No test writes this id, so the row is certain to be missing.
    ExecutaLlistatEnviament(Opcions(9299), tM72DestiLlistaPantalla);
    EXPECT_EQ(mostrades, 1) << "a missing row reached the preview";
    EXPECT_FALSE(caixa.Respost()) << avis.toStdString();
}

// A PDF too large for a PDF part is not shown but still named, as every file the mail carries.
TEST_F(MessagePreviewProgramTest, APdfTooLargeToShowIsNamedLikeAnyOtherAttachment)
{
    // The file is made one byte longer than cLLMidaMaximaPDF, the smallest size that is over the
    // limit, so the test also holds the exact border.
    const QString gran = fCarpeta.filePath(QStringLiteral("grande.pdf"));
    {
        // Bytes that do not deflate, as a real PDF's do not: a file of zeros would be refused by the
        // package reader's bound on the unpacked size against the packed one.
        QByteArray bytes(cLLMidaMaximaPDF + 1, Qt::Uninitialized);
        // The fixed seed gives the same sequence in each run, so a failure can be repeated.
        QRandomGenerator aleatori(7);
        aleatori.fillRange(reinterpret_cast<quint32*>(bytes.data()), bytes.size() / 4);
        QFile f(gran);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // A write cut short, for instance by a full disk, could leave a file within the limit, and
        // the test would then fail for the wrong reason.
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
    tM72ArrayOfAdjunts adjunts;
    adjunts.append({QStringLiteral("grande.pdf"), true, {{gran, false, QStringLiteral("grande.pdf")}}, false});
    FilaSpooler(9295, EscriuPaquetMissatge("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\pard\\f0\\fs22 Cuerpo.\\par}", adjunts));
    tExportacio exportacio;
    QStringList enllacos;
    RespostaModal<TLLPreviewF> preview([&](TLLPreviewF* parPreview) {
        // Copied while the preview is open, as the list belongs to it.
        enllacos = parPreview->Meta.Parametres_LinkAdjunt_METAFILE_EnviosCorrespondencia.DescripcioFitxerAdjunt;
        exportacio = ExportaDesDePreview(parPreview, fCarpeta.filePath(QStringLiteral("grande-preview.pdf")));
        parPreview->Cancelar->click();
    });
    ExecutaLlistatEnviament(Opcions(9295), tM72DestiLlistaPantalla);
    // A single page: the oversized PDF contributes none, neither blank nor with an error.
    ASSERT_EQ(exportacio.Planes.size(), 1) << exportacio.Planes.join(u'\n').toStdString();
    EXPECT_TRUE(exportacio.Planes[0].startsWith(QStringLiteral("(Fichero adjunto : grande.pdf)")))
        << exportacio.Planes[0].toStdString();
    EXPECT_TRUE(exportacio.Planes[0].contains(QStringLiteral("Cuerpo.")));
    // The note of a PDF that is not shown is a link like that of any other file, so the user can
    // still open it.
    EXPECT_EQ(enllacos, QStringList{QStringLiteral("(Fichero adjunto : grande.pdf)")});
}

// A recipient in Catalan reads the Catalan text of the mail, its note a link too.
TEST_F(MessagePreviewProgramTest, ACatalanRecipientReadsTheCatalanNoteAsALink)
{
    tExportacio exportacio;
    QStringList enllacos;
    RespostaModal<TLLPreviewF> preview([&](TLLPreviewF* parPreview) {
        enllacos = parPreview->Meta.Parametres_LinkAdjunt_METAFILE_EnviosCorrespondencia.DescripcioFitxerAdjunt;
        exportacio = ExportaDesDePreview(parPreview, fCarpeta.filePath(QStringLiteral("catala.pdf")));
        parPreview->Cancelar->click();
    });
    // The message is the one the Spanish test uses. The language is an option of the preview and
    // not part of the stored row, so one message can be read in either.
    tM72Opcions opcions = Opcions(cMissatge);
    opcions.fPosaValorOpcio(QStringLiteral("{NumeroIdioma}"), 2);
    ExecutaLlistatEnviament(opcions, tM72DestiLlistaPantalla);
    ASSERT_EQ(exportacio.Planes.size(), 3) << exportacio.Planes.join(u'\n').toStdString();
    EXPECT_TRUE(exportacio.Planes[0].startsWith(QStringLiteral("(Fitxer adjunt : tabla.xlsx)")))
        << exportacio.Planes[0].toStdString();
    // Looks for the Spanish wording as well, since a page with the notes in both languages would
    // pass the check of its beginning.
    EXPECT_FALSE(exportacio.Planes[0].contains(QStringLiteral("Fichero"))) << "one text of the four";
    EXPECT_EQ(enllacos, QStringList{QStringLiteral("(Fitxer adjunt : tabla.xlsx)")});
}

// A letter previews the whole message: under its letterhead, with its footer.
TEST_F(MessagePreviewProgramTest, ALetterPreviewsUnderItsLetterhead)
{
    tExportacio exportacio;
    RespostaModal<TLLPreviewF> preview([&](TLLPreviewF* parPreview) {
        exportacio = ExportaDesDePreview(parPreview, fCarpeta.filePath(QStringLiteral("carta.pdf")));
        parPreview->Cancelar->click();
    });
    ExecutaLlistatEnviament(Opcions(cCarta), tM72DestiLlistaPantalla);
    ASSERT_EQ(exportacio.Planes.size(), 1) << exportacio.Planes.join(u'\n').toStdString();
    const QString pagina = exportacio.Planes.first();
    EXPECT_TRUE(pagina.contains(QStringLiteral("MEMBRETE DEL DESPACHO"))) << pagina.toStdString();
    // Counting instead of searching catches a body that is laid out more than once.
    EXPECT_EQ(pagina.count(QStringLiteral("Estimado cliente")), 1) << "one text of the four: " << pagina.toStdString();
}

// An RTF attachment is a text of its own after the body, under its letterhead unless the letterhead
// is asked blank.
TEST_F(MessagePreviewProgramTest, AnRtfAttachmentFollowsTheBodyWithItsLetterheadOrBlank)
{
    const QString rtf = fCarpeta.filePath(QStringLiteral("carta.rtf"));
    {
        // The file object lives in this block, so it is closed and written out before the package
        // is built from it.
        QFile f(rtf);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\paperw11906\\paperh16838\\margl1134\\margr1134\\margt1134"
                "\\margb1134\r\n{\\header \\pard\\f0\\fs20 MEMBRETE DEL ADJUNTO\\par}\\pard\\f0\\fs22 Texto de la carta"
                " adjunta.\\par}");
    }
    tM72ArrayOfAdjunts adjunts;
    adjunts.append({QStringLiteral("carta.rtf"), true, {{rtf, false, QStringLiteral("carta.rtf")}}, false});
    FilaSpooler(9293, EscriuPaquetMissatge("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\pard\\f0\\fs22 Cuerpo.\\par}", adjunts));
    // Both cases use one stored message and differ in a single option, so a difference between the
    // pages can come from nowhere else.
    for (const bool enBlanc : {false, true}) {
        tExportacio exportacio;
        RespostaModal<TLLPreviewF> preview([&](TLLPreviewF* parPreview) {
            exportacio = ExportaDesDePreview(parPreview, fCarpeta.filePath(QStringLiteral("rtf.pdf")));
            parPreview->Cancelar->click();
        });
        tM72Opcions opcions = Opcions(9293);
        // The option is left out altogether for the usual case, which checks at the same time that
        // the letterhead is printed when nobody asks.
        if (enBlanc)
            opcions.fPosaValorOpcio(QStringLiteral("{MembreteEnBlanco}"), QStringLiteral("S"));
        ExecutaLlistatEnviament(opcions, tM72DestiLlistaPantalla);
        ASSERT_EQ(exportacio.Planes.size(), 2) << enBlanc << exportacio.Planes.join(u'\n').toStdString();
        EXPECT_TRUE(exportacio.Planes[0].contains(QStringLiteral("Cuerpo.")));
        EXPECT_FALSE(exportacio.Planes[0].contains(QStringLiteral("carta.rtf"))) << "an RTF is shown, not named";
        EXPECT_TRUE(exportacio.Planes[1].contains(QStringLiteral("Texto de la carta adjunta."))) << enBlanc;
        // One comparison covers both cases: the letterhead has to be present exactly when it was
        // not asked blank.
        EXPECT_EQ(exportacio.Planes[1].contains(QStringLiteral("MEMBRETE DEL ADJUNTO")), !enBlanc)
            << enBlanc << " " << exportacio.Planes[1].toStdString();
    }
}

// The detail pane in the main window: the first page drawn after the event that asked for it, once
// per row; zoom between 10 and 200; a click on the page opens the full preview of the row.
TEST_F(MessagePreviewProgramTest, TheDetailPaneDrawsTheFirstPageOnceZoomsAndOpensThePreview)
{
    TM72DetallCorrespondencia detall(Principal());
    // The pane has the main window as its parent and would be drawn inside it. The flag makes it a
    // window of its own, so it can be shown and sized without showing the main window.
    detall.setWindowFlag(Qt::Window);
    detall.resize(520, 560);
    detall.show();
    // Two requests in a row, the first for an id that is replaced at once. The count of one
    // further down shows that they are joined and only the last is drawn, as when the user moves
    // quickly through a list.
    detall.Mostra(-3);
    detall.Mostra(cMissatge);
    EXPECT_EQ(detall.Renderitzacions(), 0) << "drawn before the current event ended";
    // Delivers just the events waiting for the pane, so the drawing happens here and not after a
    // wait of uncertain length.
    QCoreApplication::sendPostedEvents(&detall);
    ASSERT_EQ(detall.Renderitzacions(), 1);
    QStringList textos;
    // Collects the texts of the drawn page from its records, which is enough to tell the content
    // without reading the image.
    for (const tLLDrawRecord& r : detall.Metafile())
        if (r.Type == tLLDrawRecord::Text)
            textos << r.Texte;
    const QString pagina = textos.join(u' ');
    EXPECT_TRUE(pagina.contains(QStringLiteral("Estimado"))) << pagina.toStdString();
    EXPECT_FALSE(pagina.contains(QStringLiteral("ACTA PAGINA"))) << "a single page skips the PDF";
    // The size of A4 at 96 points per inch: 210 mm gives 793.7 and 297 mm gives 1122.5, rounded to
    // 794 and 1123.
    EXPECT_EQ(detall.PreviewEnvioImatge->size(), QSize(794, 1123));
    CapturaFinestra(&detall, QStringLiteral("Taxora7_DetalleEnvio"));
    // Asking again for the row already shown must not draw it again; the counter stays at 1.
    detall.Mostra(cMissatge);
    QCoreApplication::sendPostedEvents(&detall);
    EXPECT_EQ(detall.Renderitzacions(), 1) << "the same row rendered again";

    // More steps than the range allows, to show that the zoom stops at its upper limit. The page
    // is then twice its first size, 1588 by 2246.
    for (int i = 0; i < 11; ++i)
        detall.FerGran();
    EXPECT_EQ(detall.Zoom(), 200);
    EXPECT_EQ(detall.PreviewEnvioImatge->size(), QSize(1588, 2246));
    // The way down ends at 10 in the same manner, and a tenth of 794 by 1123 gives the 79 by 112
    // expected.
    for (int i = 0; i < 20; ++i)
        detall.FerPetit();
    EXPECT_EQ(detall.Zoom(), 10);
    EXPECT_EQ(detall.PreviewEnvioImatge->size(), QSize(79, 112));
    // A small page stands centred in its box.
    EXPECT_GT(detall.PreviewEnvioImatge->x(), 18);

    int previews = 0;
    RespostaModal<TLLPreviewF> preview([&](TLLPreviewF* parPreview) {
        ++previews;
        // The preview has to be for the row in the pane, so the id is read from the options of the
        // document it was opened with.
        EXPECT_EQ(parPreview->Document()->Opcions.fBuscaValorOpcio(QStringLiteral("S_ID")).toLongLong(), cMissatge);
        parPreview->Cancelar->click();
    });
    // The point lies within the page even at its present 79 by 112. The preview is modal and its
    // answer is ready beforehand, so the counter can be read as soon as the click returns.
    QTest::mouseClick(detall.PreviewEnvioImatge, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_EQ(previews, 1);

    // A row that is gone leaves the page blank.
    detall.Mostra(9299);
    QCoreApplication::sendPostedEvents(&detall);
    // The missing row counts as a drawing because the pane did react to it; what it drew is the
    // empty page checked next.
    EXPECT_EQ(detall.Renderitzacions(), 2);
    EXPECT_TRUE(detall.Metafile().empty());
}

// The printed list of the spooler entries (layout "M72CorrLlist"): the states ticked only, each
// row with its state's name and its day and hour.
TEST_F(TextLibraryProgramTest, TheSpoolerListPrintsTheTickedStatesWithTheirNamesAndHours)
{
    // Three states, of which two are ticked below. The rows share the rest of their data, so the
    // state alone decides which are printed.
    const std::pair<qint64, const char*> files[] = {{9281, "S"}, {9282, "O"}, {9283, "A"}};
    for (const auto& [id, estat] : files)
        Correspondencia().ExecSQL(QStringLiteral("INSERT INTO SPOOLER (S_ID, S_ESTADO, S_DIAHORA, S_DIAHORAO, S_CODUSU,"
                                                 " S_DEMPRESA, S_DADDR, S_ASUNTO) VALUES (:I, :E, '20180314093000', '', 'ANA',"
                                                 " 'ACME SA', 'cliente@acme.es', :A)"),
                                  DbParams({{QStringLiteral("I"), id},
                                            {QStringLiteral("E"), QString::fromLatin1(estat)},
                                            {QStringLiteral("A"), QStringLiteral("Asunto %1").arg(id)}}));
    // This test does not use the fixture of the preview tests, so it brings its own folder for the
    // exported file.
    QTemporaryDir carpeta;
    tExportacio exportacio;
    RespostaModal<TLLPreviewF> preview([&](TLLPreviewF* parPreview) {
        CapturaFinestra(parPreview, QStringLiteral("Taxora7_ListaEnvios"));
        exportacio = ExportaDesDePreview(parPreview, carpeta.filePath(QStringLiteral("envios.pdf")));
        parPreview->Cancelar->click();
    });
    tM72Opcions opcions;
    opcions.fPosaValorOpcio(QStringLiteral("NombreDocumento"), QStringLiteral("M72CorrLlist"));
    opcions.fPosaValorOpcio(QStringLiteral("Seleccion"), QStringLiteral("1"));
    // The states that are not wanted are set to false explicitly, so the selection does not rest
    // on what an absent option would mean.
    for (const char* estat : {"Enviando", "NoContesta", "Pendiente", "Comunica", "Cancelado"})
        opcions.fPosaValorOpcio(QString::fromLatin1(estat), false);
    opcions.fPosaValorOpcio(QStringLiteral("Enviado"), true);
    opcions.fPosaValorOpcio(QStringLiteral("Error"), true);
    tM72DestiLlista desti = tM72DestiLlistaPantalla;
    // The selection applies because "Seleccion" is 1; with 0 the ticks are ignored, as the test of
    // the condition's text shows.
    tM72CorrespondenciaLlista().ExecutaDocument(desti, opcions);
    ASSERT_TRUE(preview.Respost()) << "the list did not reach the preview";
    ASSERT_EQ(exportacio.Planes.size(), 1) << exportacio.Planes.join(u'\n').toStdString();
    const QString pagina = exportacio.Planes.first();
    EXPECT_TRUE(pagina.contains(QStringLiteral("Asunto 9281")) && pagina.contains(QStringLiteral("Asunto 9282")))
        << pagina.toStdString();
    EXPECT_FALSE(pagina.contains(QStringLiteral("Asunto 9283"))) << "a pending row is not ticked";
    // The names of the two states are taken from the program's texts, so the list is checked
    // against the words the program itself uses.
    EXPECT_TRUE(pagina.contains(Glob().Idioma->LlegeixSenseHint(1362))) << pagina.toStdString();
    EXPECT_TRUE(pagina.contains(Glob().Idioma->LlegeixSenseHint(1366))) << pagina.toStdString();
    // Once for each of the two printed rows: the stamp 20180314093000 loses its year and seconds
    // and becomes 14/03 09:30.
    EXPECT_EQ(pagina.count(QStringLiteral("14/03 09:30")), 2) << pagina.toStdString();
}

// Tests plain functions from values to text, so it needs neither the fixture nor its rows.
TEST(SpoolerListTexts, SelectionAndStampOfTheSpoolerList)
{
    EXPECT_EQ(TexteDiaHoraEnviament(QStringLiteral("20180314093000"), QStringLiteral("-")), QStringLiteral("14/03 09:30"));
    // A message without a stamp shows the text given as second argument; with a stamp, as in the
    // line before, that argument is not used.
    EXPECT_EQ(TexteDiaHoraEnviament(QString(), QStringLiteral("Lo antes posible")), QStringLiteral("Lo antes posible"));
    tM72Opcions opcions;
    opcions.fPosaValorOpcio(QStringLiteral("Seleccion"), QStringLiteral("0"));
    opcions.fPosaValorOpcio(QStringLiteral("Enviado"), true);
    // With "Seleccion" at 0 the condition lets every row through, although one state is ticked.
    EXPECT_EQ(SeleccioLlistaEnviaments(opcions), QStringLiteral("(1=1)"));
    opcions.fPosaValorOpcio(QStringLiteral("Seleccion"), QStringLiteral("1"));
    opcions.fPosaValorOpcio(QStringLiteral("Enviado"), false);
    // A selection with nothing ticked prints nothing: the condition is always false, which is not
    // the same as having no condition.
    EXPECT_EQ(SeleccioLlistaEnviaments(opcions), QStringLiteral("(1=2)"));
    opcions.fPosaValorOpcio(QStringLiteral("Enviando"), true);
    opcions.fPosaValorOpcio(QStringLiteral("Cancelado"), QStringLiteral("true"));
    // The text starts from the condition that is always false and adds one OR for each ticked
    // state, so it needs no special case for the first. A tick may be a boolean or the word
    // "true".
    EXPECT_EQ(SeleccioLlistaEnviaments(opcions), QStringLiteral("(1=2)OR (S_ESTADO='@')OR (S_ESTADO='Z')"));
    // The day becomes 20180301, without an hour, and is compared as text with the longer stamps,
    // so any stamp of the limit day sorts after it and is kept. The statement holds no range of
    // ids: a purge reaches the whole spooler, not just the rows of a test.
    EXPECT_EQ(SQLEsborraEnviaments(QDate(2018, 3, 1)),
              QStringLiteral("DELETE FROM SPOOLER WHERE ((S_ESTADO='S') OR (S_ESTADO='Z')) AND S_DIAHORA<'20180301'"));
}

}  // namespace

// The tests work on the databases that the program's start-up opens, so main leaves both the
// start-up and the run to ExecutaProves and returns its result as the exit code.
int main(int argc, char** argv)
{
    return ExecutaProves(argc, argv);
}
