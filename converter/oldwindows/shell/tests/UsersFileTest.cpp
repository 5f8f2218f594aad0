// The users file of an old program: its field dictionary per program, its creation with the
// supervisor, a new user's settings and the rebuild of older layouts, read back with
// python3-dbf.

#include "OldDataFixture.h"
#include "ProcesPython.h"

#include "DataServer.h"
#include "FieldDictionary.h"
#include "M61MACRO.h"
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

// Tests of the users file on disk: creation, rebuild of older layouts and the field dictionary.
// Slot 0 of M61GLOB describes the file, and the helpers write an older version of it, run the
// update and read the result with Python. Messages are collected in fMissatges, so a test can
// check that one was shown, or none.
class UsersFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        fMissatgeAnterior = OnMostraMissatge;
        // The handler keeps a pointer to this fixture, so TearDown must put the previous one back
        // before the object is destroyed; a later message would otherwise write to a list that no
        // longer exists.
        OnMostraMissatge = [this](const QString& parText, int, int, int, const QString&) {
            fMissatges << parText;
            return 1;
        };
        Programa(QStringLiteral("TAXORA7"));
    }
    void TearDown() override { OnMostraMissatge = fMissatgeAnterior; }

    // Besides naming the file, the program decides which fields the dictionary has, so a test that
    // changes program must come through here and not set the name alone.
    void Programa(const QString& parNom)
    {
        M61GLOB->NomPrograma = parNom;
        M61DefFitx& usuaris = M61GLOB->Fitxers[0];
        usuaris.Nom = QStringLiteral("M61US");
        usuaris.Claus = QStringLiteral("U_CODIGO") + QChar(0) + QStringLiteral("U_NOMBRE");
        usuaris.Camps = std::make_unique<TCampoDefs>();
        DefineixCampsUsuaris(*usuaris.Camps);
        // The count is taken after the fields are defined, because it differs by program: 72 for
        // TAXORA7 and 116 for SALARO7.
        usuaris.NombreCamps = usuaris.Camps->Nombre();
    }

    // Worked out at each call, so it follows the program set last by Programa.
    QString Usuaris() const { return fFixture.Local(M61GLOB->NomPrograma + QStringLiteral(".DBF")); }

    // Returns the whole table as the script gives it, with the field names in file order and the
    // records. Texts keep their padding blanks, so a test trims them itself when the width of the
    // field doesn't matter.
    QJsonObject LlegeixAmbDbf(const QString& parLocal)
    {
        ProcesPython proces;
        proces.start(QStringLiteral("/usr/bin/python3"),
                     {QStringLiteral("-W"), QStringLiteral("ignore"),
                      QDir(QStringLiteral(OLDFRAMEWORK_FIXTURES)).filePath(QStringLiteral("read_table.py")), parLocal});
        EXPECT_TRUE(proces.waitForFinished(60000));
        EXPECT_EQ(proces.exitCode(), 0) << proces.readAllStandardError().constData();
        return QJsonDocument::fromJson(proces.readAllStandardOutput()).object();
    }
    // A record with its field names upper-cased (python3-dbf gives them in lower case).
    static QJsonObject Registre(const QJsonObject& parTaula, int parN)
    {
        const QJsonObject camps =
            parTaula[QStringLiteral("records")].toArray().at(parN).toObject()[QStringLiteral("fields")].toObject();
        QJsonObject majuscules;
        for (auto it = camps.begin(); it != camps.end(); ++it)
            majuscules.insert(it.key().toUpper(), it.value());
        return majuscules;
    }
    // The order of the file is kept, since the tests check at which position a field ends up.
    static QStringList Camps(const QJsonObject& parTaula)
    {
        QStringList noms;
        for (const QJsonValue& v : parTaula[QStringLiteral("fields")].toArray())
            noms << v.toString().toUpper();
        return noms;
    }

    // An older users file written by the engine: the given layout and records.
    void EscriuFitxerAntic(const QList<M61EstrucCamp>& parCamps, const QList<QList<QPair<QString, QString>>>& parRegistres)
    {
        TM61Taula taula;
        // Slot 0 gives the table the name of the running program's users file, so the old layout
        // lies exactly where Actualitza will look for it.
        AssignaTaula(taula, 0);
        taula.CreaTaula(parCamps);
        for (const auto& registre : parRegistres) {
            taula.Append();
            // Only the fields listed for a record are set; the others stay blank, which lets a
            // test tell a value copied from the old file from a default added by the rebuild.
            for (const auto& [camp, valor] : registre)
                taula.FieldByName(camp).SetAsString(valor);
            taula.Post();
        }
        taula.Close();
    }
    // The current layout as structure rows, the first parNombre of them.
    QList<M61EstrucCamp> EstructuraActual(int parNombre = -1) const
    {
        QList<M61EstrucCamp> camps;
        const TCampoDefs& d = *M61GLOB->Fitxers[0].Camps;
        // A negative count means the whole layout; a smaller one gives a file that lacks the last
        // fields and therefore has to be rebuilt.
        for (int i = 0; i < (parNombre < 0 ? d.Nombre() : parNombre); ++i) {
            const TCampoDef& c = d.DonaCampIndex(i);
            // Turns the dictionary's edit type into the type of a structure row: 0 gives 1 (text),
            // 14 gives 9, 16 stays 16, and the rest become 3 (number). The text and number codes
            // are the ones used in the layouts written by hand below.
            const quint8 tipus = c.EditTipus == 0 ? 1 : c.EditTipus == 14 ? 9 : c.EditTipus == 16 ? 16 : 3;
            camps.append({c.Nom, tipus, c.Longitud, 0});
        }
        return camps;
    }

    // Opens the users file and lets the update compare it with the current dictionary. True means
    // that the file was rebuilt, false that its layout was already right.
    bool Actualitza()
    {
        TM61Taula taula;
        ObreTaula(taula, 0);
        return ActualitzaEstructuraUsuaris(taula, M61GLOB->Fitxers[0].Camps->Nombre());
    }

    OldDataFixture fFixture;
    QStringList fMissatges;
    std::function<int(const QString&, int, int, int, const QString&)> fMissatgeAnterior;
};

TEST_F(UsersFile, TheDictionaryHoldsEachProgramsFieldsWithTheVersionLast)
{
    struct Cas {
        const char* programa;
        int camps;
    };
    // The version field must stay last whatever the program adds, because the rebuild puts an
    // installation's own fields after it.
    for (const Cas cas : {Cas{"TAXORA7", 72}, Cas{"SALARO7", 116}, Cas{"LEDGA7", 73}}) {
        Programa(QLatin1String(cas.programa));
        const TCampoDefs& d = *M61GLOB->Fitxers[0].Camps;
        EXPECT_EQ(d.Nombre(), cas.camps) << cas.programa;
        EXPECT_EQ(d.DonaCampIndex(d.Nombre() - 1).Nom, QStringLiteral("U_VERSION")) << cas.programa;
        // U_ICONOS_M must be present in LEDGA7 and absent in the other two; IndexDe gives a
        // negative number for a field that doesn't exist. QByteArray makes this a comparison of
        // texts and not of pointers.
        EXPECT_EQ(d.IndexDe(QStringLiteral("U_ICONOS_M")) >= 0, QByteArray(cas.programa) == "LEDGA7") << cas.programa;
    }
    // Payroll: the two receipt formats share one pair of flags; no devices.
    Programa(QStringLiteral("SALARO7"));
    const TCampoDefs& n = *M61GLOB->Fitxers[0].Camps;
    // Consecutive indexes prove that nothing lies between the two formats and that their flags
    // begin right after the second one.
    EXPECT_EQ(n.IndexDe(QStringLiteral("U_FMTRERN")), n.IndexDe(QStringLiteral("U_FMTRECR")) + 1);
    EXPECT_EQ(n.IndexDe(QStringLiteral("U_FRECR_I")), n.IndexDe(QStringLiteral("U_FMTRERN")) + 1);
    EXPECT_GE(n.IndexDe(QStringLiteral("U_FTC219_I")), 0);
    EXPECT_LT(n.IndexDe(QStringLiteral("U_IMT_COD")), 0);
    // The commercial program's first group lacks the ticket format; a second build is the same.
    Programa(QStringLiteral("KORVA7"));
    TCampoDefs segona;
    // The same object is filled twice on purpose: if the definitions did not start from an empty
    // list, the count would be double that of the dictionary in slot 0.
    DefineixCampsUsuaris(segona);
    DefineixCampsUsuaris(segona);
    EXPECT_EQ(segona.Nombre(), M61GLOB->Fitxers[0].Camps->Nombre());
    EXPECT_LT(segona.IndexDe(QStringLiteral("U_FMTVETK")), 0);
    EXPECT_GE(segona.IndexDe(QStringLiteral("U_FMTPARP")), 0);

    TCampoDefs informes;
    DefineixCampsInformesUsuari(informes);
    // Asserted because the lines below read the field at index 1.
    ASSERT_EQ(informes.Nombre(), 4);
    EXPECT_EQ(informes.DonaCampIndex(1).Nom, QStringLiteral("INFORME"));
    EXPECT_EQ(informes.DonaCampIndex(1).EditTipus, 16);
}

TEST_F(UsersFile, AMissingFileIsCreatedWithTheSupervisorAndTheDataFolder)
{
    // The folder must start without a users file, or the creation would have nothing to do and the
    // test would prove nothing.
    ASSERT_FALSE(QFile::exists(Usuaris()));
    CreaFitxerUsuaris();
    EXPECT_EQ(M61GLOB->CarpetaArrel, QStringLiteral("C:\\VELTR\\"));
    const QJsonObject taula = LlegeixAmbDbf(Usuaris());
    const QStringList camps = Camps(taula);
    ASSERT_EQ(camps.size(), 72);
    EXPECT_EQ(camps.last(), QStringLiteral("U_VERSION"));
    ASSERT_EQ(taula[QStringLiteral("records")].toArray().size(), 1);
    const QJsonObject x = Registre(taula, 0);
    EXPECT_EQ(x[QStringLiteral("U_CODIGO")].toString().trimmed(), QStringLiteral("X"));
    EXPECT_EQ(x[QStringLiteral("U_NOMBRE")].toString().trimmed(), QStringLiteral("Supervisor"));
    EXPECT_EQ(x[QStringLiteral("U_CLAVE")].toString().trimmed(), QString());
    // The data folder is stored without its drive and with a final backslash, although the root
    // folder in M61GLOB does have the drive letter.
    EXPECT_EQ(x[QStringLiteral("U_SUBDAT")].toString().trimmed(), QStringLiteral("\\VELTR\\DATOS\\"));
    // The new user's settings.
    EXPECT_EQ(x[QStringLiteral("U_ICONOS")].toString(), QStringLiteral("010219030405060701"));
    EXPECT_EQ(x[QStringLiteral("U_CACOL_TX")].toString(), QStringLiteral("80000008"));
    EXPECT_EQ(x[QStringLiteral("U_CACOL_FO")].toString(), QStringLiteral("80000005"));
    EXPECT_EQ(x[QStringLiteral("U_CICOL_FO")].toString(), QStringLiteral("00E1FFFF"));
    // A file created from nothing has this name without a space, while a rebuilt one is expected
    // to have "Abadi MT": the two paths write their own defaults, so a change in one doesn't reach
    // the other.
    EXPECT_EQ(x[QStringLiteral("U_FIC_NOMB")].toString().trimmed(), QStringLiteral("AbadiMT"));
    EXPECT_EQ(x[QStringLiteral("U_FIE_TAMA")].toInt(), 7);
    EXPECT_EQ(x[QStringLiteral("U_MARIN_2")].toInt(), 15);
    EXPECT_EQ(x[QStringLiteral("U_IDPROG")].toString(), QStringLiteral("01"));
    EXPECT_TRUE(QFileInfo(fFixture.Local(QStringLiteral("DATOS"))).isDir());
    // Its index finds users by code and by name.
    EXPECT_TRUE(ComprovaIndexTaula(M61GLOB->Fitxers[0], true));
    TM61Taula usuaris;
    ObreTaula(usuaris, 0);
    // TAG2 is the second key of slot 0, the name. Finding the supervisor by it shows that the null
    // character in Claus really gave two indexes.
    EXPECT_TRUE(BuscaRegistre(usuaris, QStringLiteral("TAG2"), {QStringLiteral("U_NOMBRE")}, {QStringLiteral("Supervisor")}));
    usuaris.Close();

    // A second start finds it: nothing is added.
    CreaFitxerUsuaris();
    // The file is created only when it is missing: a second call must not add another supervisor.
    EXPECT_EQ(LlegeixAmbDbf(Usuaris())[QStringLiteral("records")].toArray().size(), 1);
}

TEST_F(UsersFile, TheCurrentLayoutIsLeftUntouched)
{
    CreaFitxerUsuaris();
    QFile f(Usuaris());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // All the bytes are kept and compared, header included, so even a rewrite with the same
    // records would be noticed if it changed anything. The file is closed before the update opens
    // it.
    const QByteArray antes = f.readAll();
    f.close();
    EXPECT_FALSE(Actualitza());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), antes);
}

TEST_F(UsersFile, AnOlderLayoutIsRebuiltKeepingRecordsAndTheInstallationsOwnFields)
{
    // An old file: no mail fields (so no U_E_MAIL), one-character languages, icons before the
    // renumbering, and a field of the installation behind U_VERSION.
    QList<M61EstrucCamp> antic = {{QStringLiteral("U_CODIGO"), 1, 1, 0}, {QStringLiteral("U_NOMBRE"), 1, 25, 0},
                                  {QStringLiteral("U_CLAVE"), 1, 10, 0}, {QStringLiteral("U_EMPRESA"), 1, 3, 0},
                                  {QStringLiteral("U_IDPROG"), 1, 2, 0}, {QStringLiteral("U_ICONOS"), 1, 18, 0},
                                  {QStringLiteral("U_MARSU"), 3, 6, 0}, {QStringLiteral("U_VERSION"), 3, 2, 0},
                                  {QStringLiteral("U_PROPIO"), 1, 12, 0}};
    // Each value is there for one conversion: the one-digit language, the old icon numbers, a
    // margin that must be zeroed, version 0 and a field that the dictionary doesn't know.
    EscriuFitxerAntic(antic, {{{QStringLiteral("U_CODIGO"), QStringLiteral("A")},
                               {QStringLiteral("U_NOMBRE"), QStringLiteral("Ana")},
                               {QStringLiteral("U_IDPROG"), QStringLiteral("2")},
                               {QStringLiteral("U_ICONOS"), QStringLiteral("252401")},
                               {QStringLiteral("U_MARSU"), QStringLiteral("12")},
                               {QStringLiteral("U_VERSION"), QStringLiteral("0")},
                               {QStringLiteral("U_PROPIO"), QStringLiteral("de la casa")}}});
    EXPECT_TRUE(Actualitza());
    EXPECT_TRUE(fMissatges.isEmpty()) << fMissatges.join(u'\n').toStdString();
    // The work file of the rebuild must not be left behind.
    EXPECT_FALSE(QFile::exists(fFixture.Local(QStringLiteral("TAXORA7.DB$"))));
    const QJsonObject taula = LlegeixAmbDbf(Usuaris());
    const QStringList camps = Camps(taula);
    // The 72 fields of the current layout plus the installation's own one. U_VERSION takes its
    // usual last place, index 71, and U_PROPIO follows at 72.
    ASSERT_EQ(camps.size(), 73);
    EXPECT_EQ(camps[71], QStringLiteral("U_VERSION"));
    EXPECT_EQ(camps[72], QStringLiteral("U_PROPIO"));
    const QJsonObject a = Registre(taula, 0);
    EXPECT_EQ(a[QStringLiteral("U_NOMBRE")].toString().trimmed(), QStringLiteral("Ana"));
    EXPECT_EQ(a[QStringLiteral("U_IDPROG")].toString(), QStringLiteral("02"));
    // Icons are renumbered in pairs of digits: 25 becomes 41, 24 becomes 40 and 01 stays, so
    // "252401" gives "414001".
    EXPECT_EQ(a[QStringLiteral("U_ICONOS")].toString().trimmed(), QStringLiteral("414001"));
    // The version goes from 0 to 1, so the conversions above are not applied again to values
    // already converted.
    EXPECT_EQ(a[QStringLiteral("U_VERSION")].toInt(), 1);
    EXPECT_EQ(a[QStringLiteral("U_PROPIO")].toString().trimmed(), QStringLiteral("de la casa"));
    // The defaults of a changed layout, margins zeroed for a file without mail fields.
    EXPECT_EQ(a[QStringLiteral("U_CAM_FE")].toString(), QStringLiteral("S"));
    EXPECT_EQ(a[QStringLiteral("U_CICOL_FO")].toString(), QStringLiteral("00E1FFFF"));
    EXPECT_EQ(a[QStringLiteral("U_FIC_NOMB")].toString().trimmed(), QStringLiteral("Abadi MT"));
    EXPECT_EQ(a[QStringLiteral("U_MARSU")].toInt(), 0);
    EXPECT_EQ(a[QStringLiteral("U_PAUTA_2")].toString(), QStringLiteral("N"));
}

TEST_F(UsersFile, AValueThatNoLongerFitsIsNamedAndTheRestOfTheRecordCopied)
{
    QList<M61EstrucCamp> estructura = EstructuraActual();
    // Only the old file has the wider field. The name below has 35 characters, so it can be
    // written there but no longer fits in the current width.
    estructura[1].Longitud = 40;  // U_NOMBRE
    const QString llarg = QStringLiteral("Administración de fincas del Segrià");
    EscriuFitxerAntic(estructura, {{{QStringLiteral("U_CODIGO"), QStringLiteral("C")},
                                    {QStringLiteral("U_NOMBRE"), llarg},
                                    {QStringLiteral("U_E_MAIL"), QStringLiteral("c@example.com")},
                                    {QStringLiteral("U_VERSION"), QStringLiteral("1")}}});
    EXPECT_TRUE(Actualitza());
    // A value that can't be copied doesn't stop the rebuild, which still returns true. The field
    // is noted with its record number, counted from 1, and a single message tells the user; the
    // code and the mail address of the same record arrive intact.
    EXPECT_EQ(CampsNoCopiatsUsuaris(), QStringList{QStringLiteral("U_NOMBRE (registro 1)")});
    ASSERT_EQ(fMissatges.size(), 1);
    EXPECT_TRUE(fMissatges[0].contains(QStringLiteral("U_NOMBRE (registro 1)"))) << fMissatges[0].toStdString();
    const QJsonObject c = Registre(LlegeixAmbDbf(Usuaris()), 0);
    EXPECT_EQ(c[QStringLiteral("U_CODIGO")].toString(), QStringLiteral("C"));
    EXPECT_EQ(c[QStringLiteral("U_E_MAIL")].toString().trimmed(), QStringLiteral("c@example.com"));
}

TEST_F(UsersFile, ANarrowCompanyFieldAloneRebuildsWithoutDefaults)
{
    QList<M61EstrucCamp> estructura = EstructuraActual();
    // The rest of the layout is current and the version is already 1, so this width is the only
    // reason for the rebuild.
    estructura[3].Longitud = 2;  // U_EMPRESA
    EscriuFitxerAntic(estructura, {{{QStringLiteral("U_CODIGO"), QStringLiteral("B")},
                                    {QStringLiteral("U_EMPRESA"), QStringLiteral("05")},
                                    {QStringLiteral("U_IDLIS"), QStringLiteral("1")},
                                    {QStringLiteral("U_VERSION"), QStringLiteral("1")}}});
    EXPECT_TRUE(Actualitza());
    const QJsonObject b = Registre(LlegeixAmbDbf(Usuaris()), 0);
    // Compared without trimming, to show that the field is now three wide: "05" has gained a blank
    // at the end.
    EXPECT_EQ(b[QStringLiteral("U_EMPRESA")].toString(), QStringLiteral("05 "));
    // One-digit languages are still filled to two digits in this case, even though the defaults
    // are not written.
    EXPECT_EQ(b[QStringLiteral("U_IDLIS")].toString(), QStringLiteral("01"));
    EXPECT_EQ(b[QStringLiteral("U_CAM_FE")].toString().trimmed(), QString()) << "no defaults for the company width alone";
    EXPECT_EQ(b[QStringLiteral("U_FIN_NOMB")].toString().trimmed(), QString());
}

TEST_F(UsersFile, AFileHeldByAnotherProgramStopsTheProgramWithTheMessage)
{
    // The first 20 fields only: an incomplete layout forces the update to attempt a rebuild, and a
    // rebuild needs the file for itself.
    EscriuFitxerAntic(EstructuraActual(20), {});
    // The program ends inside the update, so the block runs in a child process. There, a second
    // table keeps the file open to prevent exclusive use, and the handler set there doesn't affect
    // the parent. If the update returned instead of ending with code 1, the test would fail.
    EXPECT_EXIT(
        {
            TM61Taula altra;
            ObreTaula(altra, 0);
            QStringList vistos;
            OnMostraMissatge = [&vistos](const QString& parText, int, int, int, const QString&) {
                vistos << parText;
                // Only the beginning of the message is compared, so it may go on with more detail.
                // The mark goes to stderr because that is the output EXPECT_EXIT checks against
                // its pattern.
                if (parText.startsWith(QStringLiteral("No se ha podido modificar la estructura del fichero de usuarios.\r\n"
                                                       "Debe realizarse como operación exclusiva.")))
                    std::fputs("exclusive message\n", stderr);
                return 1;
            };
            Actualitza();
        },
        ::testing::ExitedWithCode(1), "exclusive message");
    // The file is as it was.
    EXPECT_EQ(Camps(LlegeixAmbDbf(Usuaris())).size(), 20);
}

TEST_F(UsersFile, MacroKeyTextsShowTypedKeysAndNamedKeys)
{
    using namespace MissatgeMacro;
    // In each key the high byte is the scan code and the low one the Windows virtual key: 0x1E41
    // is A. Shift (0x10) is down for that key and released before B, so the text is "A" and then
    // "b". Enter shows as an asterisk, F5 by its name in brackets, and Shift and the releases
    // write nothing themselves.
    const EsdevenimentsMacro teclas = {
        {TeclaPremuda, 0x2A10, 0, 0, 0}, {TeclaPremuda, 0x1E41, 0, 0, 0}, {TeclaAlliberada, 0x2A10, 0, 0, 0},
        {TeclaPremuda, 0x3042, 0, 0, 0}, {TeclaPremuda, 0x0231, 0, 0, 0}, {TeclaPremuda, 0x1C0D, 0, 0, 0},
        {TeclaPremuda, 0x3F74, 0, 0, 0}, {TeclaAlliberada, 0x3F74, 0, 0, 0},
    };
    EXPECT_EQ(TexteEsdevenimentsMacro(teclas), QStringLiteral("Ab1*[F5]"));
    // The test writes no such macro file, and the result must then be an empty text.
    EXPECT_EQ(DonaTexteMacro(QStringLiteral("C:\\VELTR\\TXTPF2.MCR"), true), QString());
}

}  // namespace
