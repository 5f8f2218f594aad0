// The users' rules without windows: the access levels given per company (their names in either
// language, the list offered, the users loaded and saved, the printed rows), the import of
// another program's users and a terminal's icon orders and printer font names. Files are read
// back with python3-dbf.

#include "OldDataFixture.h"
#include "ProcesPython.h"

#include "M61ACCUS.Regles.h"
#include "M61CUSMF.Regles.h"
#include "M61IUSF.Regles.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"
#include "OldMessages.h"
#include "UserInitialValues.h"
#include "UsersFieldDefinitions.h"
#include "UsersFile.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

// Tests of the level, import and icon rules on real tables in the fixture's folders. The tables
// are reached through the global M61GLOB slots: slot 0 is the users file and slot 19 the levels
// per company. A test fills them with the helpers below, runs a rule, closes the tables and reads
// the files back with Registres.
class UserRules : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The message handler is global, so the one found here is kept and TearDown puts it back
        // for the tests that follow. The handler used meanwhile answers 1 to every message, so a
        // rule that shows one doesn't wait for a user.
        fMissatgeAnterior = OnMostraMissatge;
        OnMostraMissatge = [](const QString&, int, int, int, const QString&) { return 1; };
        Programa(QStringLiteral("TAXORA7"));
        // The company code becomes part of the company's file names: slot 19 with the name TXACU
        // gives TXACU01.DBF, the name that NivellsEmpresa and FilesAcu spell out in full.
        M61GLOB->CodiEmpresa = QStringLiteral("01");
        M61GLOB->CarpetaEmpresa = OldDataFixture::Carpeta();
        M61GLOB->Fitxers[17].Nom = QStringLiteral("TXINI");
        M61GLOB->Fitxers[18].Nom = QStringLiteral("TXINW");
        M61GLOB->Fitxers[19].Nom = QStringLiteral("TXACU");
        // A single key, the user's code, so a user's level can be looked up by code. The index
        // itself is built at the end of NivellsEmpresa.
        M61GLOB->Fitxers[19].Claus = QStringLiteral("A_CODIGO");
    }
    void TearDown() override { OnMostraMissatge = fMissatgeAnterior; }

    // Makes slot 0 describe the users file of the given program. The name is set before the fields
    // are defined because the dictionary depends on the running program; the file on disk takes
    // the same name, here TAXORA7.DBF.
    static void Programa(const QString& parNom)
    {
        M61GLOB->NomPrograma = parNom;
        M61DefFitx& usuaris = M61GLOB->Fitxers[0];
        usuaris.Nom = QStringLiteral("M61US");
        // The null character separates two keys, so the users file has one index by code and a
        // second one by name.
        usuaris.Claus = QStringLiteral("U_CODIGO") + QChar(0) + QStringLiteral("U_NOMBRE");
        usuaris.Camps = std::make_unique<TCampoDefs>();
        DefineixCampsUsuaris(*usuaris.Camps);
        usuaris.NombreCamps = usuaris.Camps->Nombre();
    }

    // The users file made with its supervisor "X", and these users after it.
    static void Usuaris(const QList<QPair<QString, QString>>& parUsuaris)
    {
        // The supervisor's record is made first, so "X" is record 1 and the users given here
        // follow from record 2 in the order of the list. The tests count rows on that order.
        CreaFitxerUsuaris();
        TM61Taula usuaris;
        ObreTaula(usuaris, 0);
        for (const auto& [codi, nom] : parUsuaris) {
            usuaris.Append();
            // The initial values go in before the code and the name, so the values set by the test
            // are the ones the posted record keeps.
            PosaValorsInicialsUsuari(usuaris);
            usuaris.FieldByName(QStringLiteral("U_CODIGO")).SetAsString(codi);
            usuaris.FieldByName(QStringLiteral("U_NOMBRE")).SetAsString(nom);
            usuaris.Post();
        }
        usuaris.Close();
    }

    // The company's user levels, indexed by code.
    static void NivellsEmpresa(const QList<QPair<QString, QString>>& parNivells)
    {
        // The table is created anew from two fields, so an empty list still leaves a file with no
        // records, which is how a company without any stored level is set up.
        TM61Taula acu;
        AssignaTaula(acu, 19);
        acu.CreaTaula({{QStringLiteral("A_CODIGO"), 1, 1, 0}, {QStringLiteral("A_GRUPO"), 1, 30, 0}});
        for (const auto& [codi, nivell] : parNivells) {
            acu.Append();
            acu.FieldByName(QStringLiteral("A_CODIGO")).SetAsString(codi);
            acu.FieldByName(QStringLiteral("A_GRUPO")).SetAsString(nivell);
            acu.Post();
        }
        acu.Close();
        // The index is rebuilt once the table is closed, so that the records just added can be
        // found by code. ASSERT_TRUE leaves only this helper when it fails, not the calling test,
        // and it is allowed here because the function returns void.
        ASSERT_TRUE(RegeneraIndexs(QStringLiteral("TXACU01.DBF"), true, M61GLOB->Fitxers[19], M61GLOB->CarpetaEmpresa, false));
    }

    // The access-level names table of the installation.
    void NomsNivells(const QStringList& parNoms)
    {
        TM61Taula acc;
        // This table lies in the root folder of the installation, not in the company's folder, and
        // has no index: its names are read in the order they were added.
        acc.SetSubdir(M61GLOB->CarpetaArrel);
        acc.SetTableName(QStringLiteral("TXNOMS.DBF"));
        acc.CreaTaula({{QStringLiteral("A_NOMBRE"), 1, 30, 0}});
        for (const QString& nom : parNoms) {
            acc.Append();
            acc.FieldByName(QStringLiteral("A_NOMBRE")).SetAsString(nom);
            acc.Post();
        }
        acc.Close();
    }

    // Reads a table with the Python script instead of the engine, so a test checks what is really
    // on disk and not the engine's own view of it. The tests close their tables before calling it.
    QJsonArray Registres(const QString& parNom)
    {
        ProcesPython proces;
        proces.start(QStringLiteral("/usr/bin/python3"),
                     {QStringLiteral("-W"), QStringLiteral("ignore"),
                      QDir(QStringLiteral(OLDFRAMEWORK_FIXTURES)).filePath(QStringLiteral("read_table.py")), fFixture.Local(parNom)});
        // EXPECT is used because ASSERT can't be used in a function that returns a value. When the
        // script gives no readable output the function goes on and returns an empty array, so the
        // test's own comparisons fail too.
        EXPECT_TRUE(proces.waitForFinished(60000));
        EXPECT_EQ(proces.exitCode(), 0) << proces.readAllStandardError().constData();
        QJsonArray registres;
        for (const QJsonValue& r : QJsonDocument::fromJson(proces.readAllStandardOutput()).object()[QStringLiteral("records")].toArray()) {
            QJsonObject majuscules;
            const QJsonObject camps = r.toObject()[QStringLiteral("fields")].toObject();
            // Field names are put in upper case to match the names used by the tests, and texts
            // lose the blanks that pad a DBF character field to its width. Numbers and other
            // values pass through unchanged.
            for (auto it = camps.begin(); it != camps.end(); ++it)
                majuscules.insert(it.key().toUpper(), it.value().isString() ? QJsonValue(it.value().toString().trimmed()) : it.value());
            registres.append(majuscules);
        }
        return registres;
    }

    // Code and level of each ACU record, in file order.
    QStringList FilesAcu()
    {
        QStringList files;
        for (const QJsonValue& r : Registres(QStringLiteral("TXACU01.DBF")))
            files << r[QStringLiteral("A_CODIGO")].toString() + u'=' + r[QStringLiteral("A_GRUPO")].toString();
        return files;
    }

    OldDataFixture fFixture;
    std::function<int(const QString&, int, int, int, const QString&)> fMissatgeAnterior;
};

// Language 1 is Spanish, the form stored in the files, and 2 is Catalan. Each name is converted
// both ways: "Sólo Lectura" is shown as "Només Lectura" and comes back as "Sólo Lectura".
// "Contable" is not a built-in level, so it has no translation and must pass unchanged in both
// directions.
TEST_F(UserRules, LevelNamesShowInTheUsersLanguageAndAreStoredInSpanish)
{
    struct Cas {
        const char* desat;
        const char* catala;
    };
    for (const Cas cas : {Cas{"Predeterminado", "Predeterminat"}, Cas{"Supervisor", "Supervisor"},
                          Cas{"Sólo Lectura", "Només Lectura"}, Cas{"Sin Acceso", "Sense Accés"}, Cas{"Contable", "Contable"}}) {
        // The names are plain UTF-8 literals with accented letters, so they are decoded explicitly
        // before being compared.
        const QString desat = QString::fromUtf8(cas.desat);
        const QString catala = QString::fromUtf8(cas.catala);
        EXPECT_EQ(DonaNomNivellIdioma(desat, 1), desat);
        EXPECT_EQ(DonaNomNivellIdioma(desat, 2), catala) << cas.desat;
        EXPECT_EQ(DonaNomNivellIntern(catala, 2), desat) << cas.catala;
        EXPECT_EQ(DonaNomNivellIntern(desat, 1), desat);
    }
}

TEST_F(UserRules, TheLevelListOffersTheBuiltInLevelsFirstAndNeverTheWebServersLevel)
{
    // Four names that give only two new entries: "Sin Acceso" is already one of the built-in
    // levels and must not be listed twice, and "narvex7" must be left out. With the four built-in
    // levels in front, the list has six entries.
    NomsNivells({QStringLiteral("Contable"), QStringLiteral("Sin Acceso"), QStringLiteral("narvex7"), QStringLiteral("Laboral")});
    TM61Taula acc;
    acc.SetSubdir(M61GLOB->CarpetaArrel);
    acc.SetTableName(QStringLiteral("TXNOMS.DBF"));
    acc.Obre();
    EXPECT_EQ(NivellsLlistaAccus(acc, 2), (QStringList {QStringLiteral("Predeterminat"), QStringLiteral("Supervisor"),
                                                        QStringLiteral("Només Lectura"), QStringLiteral("Sense Accés"),
                                                        QStringLiteral("Contable"), QStringLiteral("Laboral")}));
    // The same list in Spanish: the position of a level does not depend on the language, so index
    // 2 is still the read-only level.
    EXPECT_EQ(NivellsLlistaAccus(acc, 1).at(2), QStringLiteral("Sólo Lectura"));
    acc.Close();
}

TEST_F(UserRules, TheSupervisorRowIsSupervisorAndUnknownLevelsLoadAsDefault)
{
    // Together with "X" these make four rows, one for each case: the supervisor, a valid level
    // (A), no record at all (B) and a level that is not in the list (C).
    Usuaris({{QStringLiteral("A"), QStringLiteral("ANA GÓMEZ")}, {QStringLiteral("B"), QStringLiteral("BEATRIZ SOLER")},
             {QStringLiteral("C"), QStringLiteral("CARLOS RUIZ")}});
    // X's own record says otherwise; C's level no longer exists.
    NivellsEmpresa({{QStringLiteral("X"), QStringLiteral("Sin Acceso")}, {QStringLiteral("A"), QStringLiteral("Contable")},
                    {QStringLiteral("C"), QStringLiteral("Borrado")}});
    TM61Taula usuaris, acu;
    ObreTaula(usuaris, 0);
    ObreTaula(acu, 19);
    tMatriuDades matriu;
    // The levels are passed by their stored Spanish names, the same form as A_GRUPO. "Borrado" is
    // missing here, and that is what makes C fall back to the default.
    const QStringList nivells {QStringLiteral("Predeterminado"), QStringLiteral("Supervisor"), QStringLiteral("Contable")};
    EXPECT_EQ(CarregaMatriuAccus(matriu, usuaris, acu, nivells), 1);
    // Rows are counted from 1 and follow the users file, not the order of the codes: X comes
    // before A. Row 5, after the last user, must have an empty code.
    EXPECT_EQ(matriu[1].Codi, QStringLiteral("X"));
    EXPECT_EQ(matriu[1].Nivell, QStringLiteral("Supervisor"));
    EXPECT_EQ(matriu[2].Nivell, QStringLiteral("Contable"));
    EXPECT_EQ(matriu[3].Nivell, QStringLiteral("Predeterminado"));
    EXPECT_EQ(matriu[4].Nivell, QStringLiteral("Predeterminado"));
    EXPECT_TRUE(matriu[5].Codi.isEmpty());

    // Saving: X stored as "Supervisor", B (default, no record) adds none, C's record is updated.
    GravaMatriuAccus(matriu, acu);
    usuaris.Close();
    acu.Close();
    // The records keep their places in the file. X's "Sin Acceso" has been replaced by
    // "Supervisor", and C now holds the default by name, because a record that exists is updated
    // even when its level is the default one.
    EXPECT_EQ(FilesAcu(), (QStringList {QStringLiteral("X=Supervisor"), QStringLiteral("A=Contable"), QStringLiteral("C=Predeterminado")}));
}

// With the supervisor there are 206 users for 200 rows. Row 1 is X and row 2 is USUARIO 0, so row
// r holds USUARIO r-2 and the last row, 200, holds USUARIO 198.
TEST_F(UserRules, ALevelOtherThanTheDefaultAddsARecordAndTheListStopsAt200Users)
{
    QList<QPair<QString, QString>> molts;
    // Codes are one character wide, so 205 users can't have different ones and the digits repeat.
    // "A" is used once only, which lets the check on the saved records single out the user whose
    // level is changed.
    for (int n = 0; n < 205; ++n)
        molts.append({n == 0 ? QStringLiteral("A") : QString(QChar(u'0' + n % 10)), QStringLiteral("USUARIO %1").arg(n)});
    Usuaris(molts);
    NivellsEmpresa({});
    TM61Taula usuaris, acu;
    ObreTaula(usuaris, 0);
    ObreTaula(acu, 19);
    tMatriuDades matriu;
    CarregaMatriuAccus(matriu, usuaris, acu, {QStringLiteral("Sólo Lectura")});
    EXPECT_EQ(matriu[200].Nom, QStringLiteral("USUARIO 198"));
    matriu[2].Nivell = QStringLiteral("Sólo Lectura");
    GravaMatriuAccus(matriu, acu);
    usuaris.Close();
    acu.Close();
    const QStringList files = FilesAcu();
    // The company started with no records. X gets one as supervisor and A because its level was
    // changed; the other 198 rows keep the default and must add nothing.
    ASSERT_EQ(files.size(), 2);
    EXPECT_EQ(files, (QStringList {QStringLiteral("X=Supervisor"), QStringLiteral("A=Sólo Lectura")}));
}

// Here the levels come straight from the company's records, with no list of valid ones. X has no
// record and is still printed as Supervisor, and B, also without one, is printed with the default
// level.
TEST_F(UserRules, ThePrintedListHasEveryUserWithTheStoredLevel)
{
    Usuaris({{QStringLiteral("A"), QStringLiteral("ANA GÓMEZ")}, {QStringLiteral("B"), QStringLiteral("BEATRIZ SOLER")}});
    NivellsEmpresa({{QStringLiteral("A"), QStringLiteral("Sólo Lectura")}});
    TM61Taula llistat;
    llistat.SetSubdir(M61GLOB->CarpetaArrel);
    llistat.SetTableName(QStringLiteral("ACCUSTEM.DBF"));
    llistat.CreaTaula(EstructuraLlistatAccus());
    TM61Taula usuaris, acu;
    ObreTaula(usuaris, 0);
    ObreTaula(acu, 19);
    CarregaLlistatNivellsUsuaris(llistat, usuaris, acu);
    llistat.Close();
    usuaris.Close();
    acu.Close();
    QStringList files;
    for (const QJsonValue& r : Registres(QStringLiteral("ACCUSTEM.DBF")))
        files << r[QStringLiteral("TERMINAL")].toString() + u'|' + r[QStringLiteral("USUARIO")].toString() + u'|'
                     + r[QStringLiteral("NIVEL")].toString();
    EXPECT_EQ(files, (QStringList {QStringLiteral("X|Supervisor|Supervisor"), QStringLiteral("A|ANA GÓMEZ|Sólo Lectura"),
                                   QStringLiteral("B|BEATRIZ SOLER|Predeterminado")}));
}

// Another program's users file: its own older layout (no icons of ours, a field we lack).
void EscriuUsuarisPrograma(const QString& parPrograma, const QList<QStringList>& parUsuaris)
{
    TM61Taula taula;
    taula.SetSubdir(M61GLOB->CarpetaArrel);
    taula.SetTableName(parPrograma + QStringLiteral(".DBF"));
    taula.CreaTaula({{QStringLiteral("U_CODIGO"), 1, 1, 0}, {QStringLiteral("U_NOMBRE"), 1, 25, 0},
                     {QStringLiteral("U_E_MAIL"), 1, 60, 0}, {QStringLiteral("U_ICONOS"), 1, 18, 0},
                     {QStringLiteral("U_SOLOSAL"), 1, 10, 0}});
    // Each user needs three texts, in this order: code, name and mail address.
    for (const QStringList& u : parUsuaris) {
        taula.Append();
        taula.FieldByName(QStringLiteral("U_CODIGO")).SetAsString(u.at(0));
        taula.FieldByName(QStringLiteral("U_NOMBRE")).SetAsString(u.at(1));
        taula.FieldByName(QStringLiteral("U_E_MAIL")).SetAsString(u.at(2));
        // A value that can't be mistaken for a real order: if the import copied the other
        // program's icons, these nines would show up in the new user's record.
        taula.FieldByName(QStringLiteral("U_ICONOS")).SetAsString(QStringLiteral("999999999999999999"));
        taula.FieldByName(QStringLiteral("U_SOLOSAL")).SetAsString(QStringLiteral("NOMINAS"));
        taula.Post();
    }
    taula.Close();
}

TEST_F(UserRules, TheImportOffersTheOtherProgramsWithAUsersFile)
{
    EXPECT_EQ(ProgramesImportacioUsuaris().size(), 11);
    // This creates TAXORA7.DBF, so the running program really has a users file and is left out for
    // being itself, not for lack of a file.
    Usuaris({});
    // The files are written in the opposite order to the one expected, and without users: a file
    // is enough for its program to be offered, and the order doesn't come from the files.
    EscriuUsuarisPrograma(QStringLiteral("SALARO7"), {});
    EscriuUsuarisPrograma(QStringLiteral("LEDGA7"), {});
    // An old entry is put in the list first, to show that the call replaces the contents instead
    // of adding to them.
    QStringList llista {QStringLiteral("vell")};
    OmpleProgramesAmbUsuaris(llista);
    // Our own TAXORA7.DBF is never offered; the family's order is kept.
    EXPECT_EQ(llista, (QStringList {QStringLiteral("LEDGA7"), QStringLiteral("SALARO7")}));
}

TEST_F(UserRules, TheImportAddsOnlyMissingUsersWithTheRunningProgramsIcons)
{
    Usuaris({{QStringLiteral("A"), QStringLiteral("ANA GÓMEZ")}});
    // Code A exists in both files with different data, so it shows that the user already here
    // wins; only N is new.
    EscriuUsuarisPrograma(QStringLiteral("SALARO7"), {{QStringLiteral("A"), QStringLiteral("OTRA ANA"), QStringLiteral("otra@x.es")},
                                                    {QStringLiteral("N"), QStringLiteral("NURIA PRATS"), QStringLiteral("nuria@asesoria.es")}});
    const TResultatImportacioUsuaris resultat = ImportaUsuaris(QStringLiteral("SALARO7"));
    EXPECT_TRUE(resultat.Correcte()) << resultat.Error.toStdString();
    EXPECT_EQ(resultat.Afegits, 1);
    const QJsonArray usuaris = Registres(QStringLiteral("TAXORA7.DBF"));
    // The count is asserted, since the indexes below need three records: X, A and N in file order.
    ASSERT_EQ(usuaris.size(), 3);
    EXPECT_EQ(usuaris[1][QStringLiteral("U_NOMBRE")].toString(), QStringLiteral("ANA GÓMEZ"));
    const QJsonValue nuria = usuaris[2];
    EXPECT_EQ(nuria[QStringLiteral("U_NOMBRE")].toString(), QStringLiteral("NURIA PRATS"));
    EXPECT_EQ(nuria[QStringLiteral("U_E_MAIL")].toString(), QStringLiteral("nuria@asesoria.es"));
    EXPECT_EQ(nuria[QStringLiteral("U_ICONOS")].toString(), QStringLiteral("010219030405060701"));
    // The source file has no U_FIN_NOMB field, so this value can only come from the initial values
    // given to a new user; the name and the mail address above were copied over them.
    EXPECT_EQ(nuria[QStringLiteral("U_FIN_NOMB")].toString(), QStringLiteral("Arial"));

    // A second import finds them all.
    EXPECT_EQ(ImportaUsuaris(QStringLiteral("SALARO7")).Afegits, 0);
    EXPECT_EQ(Registres(QStringLiteral("TAXORA7.DBF")).size(), 3);
}

TEST_F(UserRules, AFailedImportIsNamedAndAnEmptyFileGetsItsSupervisorBack)
{
    // The users file is there but empty; the source program's file is not a table.
    Usuaris({});
    {
        TM61Taula usuaris;
        ObreTaula(usuaris, 0);
        usuaris.First();
        // Deleting a DBF record only marks it, so the table is then opened for exclusive use and
        // packed to leave a file with no records at all. Exclusive has to be set before the table
        // is opened.
        usuaris.Delete();
        usuaris.Close();
        TM61Taula compacta;
        AssignaTaula(compacta, 0);
        compacta.Exclusive = true;
        compacta.Obre();
        compacta.Compacta();
        compacta.Close();
    }
    QFile malmes(fFixture.Local(QStringLiteral("LEDGA7.DBF")));
    ASSERT_TRUE(malmes.open(QIODevice::WriteOnly));
    malmes.write("no es una tabla");
    malmes.close();
    // The source can't be read and nothing is imported, yet the running program's own file gets
    // its supervisor again. That record is not counted in Afegits, which stays 0.
    const TResultatImportacioUsuaris resultat = ImportaUsuaris(QStringLiteral("LEDGA7"));
    EXPECT_FALSE(resultat.Correcte());
    EXPECT_EQ(resultat.Afegits, 0);
    const QJsonArray usuaris = Registres(QStringLiteral("TAXORA7.DBF"));
    ASSERT_EQ(usuaris.size(), 1);
    EXPECT_EQ(usuaris[0][QStringLiteral("U_CODIGO")].toString(), QStringLiteral("X"));
    EXPECT_EQ(usuaris[0][QStringLiteral("U_NOMBRE")].toString(), QStringLiteral("Supervisor"));
}

TEST_F(UserRules, IconOrdersAndPrinterFontNames)
{
    // The order is nine numbers of two digits, 18 characters: the first argument and then the
    // eight icons. Here that gives 00 01 02 19 03 04 05 06 07; left(18) drops the final 08 of the
    // literal.
    EXPECT_EQ(CodificaOrdreIcones(0, {1, 2, 19, 3, 4, 5, 6, 7}), QStringLiteral("00010219030405060708").left(18));
    EXPECT_EQ(CodificaOrdreIcones(3, {1, 2, 19, 3, 4, 5, 6, 45}), QStringLiteral("030102190304050645"));
    EXPECT_EQ(CampIconesPrograma(QStringLiteral("PLEXORA7")), QStringLiteral("U_ICONOS_M"));
    EXPECT_EQ(CampIconesPrograma(QStringLiteral("TAXORA7")), QStringLiteral("U_ICONOS"));
    struct Cas {
        const char* programa;
        const char* edicio;
        const char* camp;
        const char* valor;
    };
    // The default icon order depends on the program and sometimes goes with an edition, as in
    // KORVA7 with "E". A program that isn't known gives an empty field name and an empty value.
    for (const Cas cas : {Cas{"TAXORA7", "", "U_ICONOS", "010219030405060701"}, Cas{"LEDGA7", "", "U_ICONOS", "020102030406070844"},
                          Cas{"PLEXORA7", "", "U_ICONOS_M", "030102040506080913"}, Cas{"KORVA7", "E", "U_ICONOS", "050103050708131444"},
                          Cas{"OTRO", "", "", ""}}) {
        const TIconesRestaurar icones = IconesRestaurar(QLatin1String(cas.programa), QLatin1String(cas.edicio));
        EXPECT_EQ(icones.Camp, QLatin1String(cas.camp)) << cas.programa;
        EXPECT_EQ(icones.Valor, QLatin1String(cas.valor)) << cas.programa;
    }
    struct Font {
        const char* impressora;
        const char* mostrat;
    };
    // The pitch is removed only when it ends in CPI, in either case, and outer blanks go too: "
    // Letter Gothic 12cpi " gives "Letter Gothic". "Draft 17" keeps its number because there is no
    // CPI after it, and a name that is only "CPI" ends up empty.
    for (const Font f : {Font{"Courier 10 CPI", "Courier"}, Font{" Letter Gothic 12cpi ", "Letter Gothic"}, Font{"Draft 17", "Draft 17"},
                         Font{"Roman", "Roman"}, Font{"CPI", ""}}) {
        EXPECT_EQ(NetejaNomFontImpressora(QLatin1String(f.impressora)), QLatin1String(f.mostrat)) << f.impressora;
    }
    // The margin is held between -20 and 20: values outside are moved to the nearest limit instead
    // of being refused.
    EXPECT_EQ(LimitaMargeCentrat(-35), -20);
    EXPECT_EQ(LimitaMargeCentrat(21), 20);
}

}  // namespace
