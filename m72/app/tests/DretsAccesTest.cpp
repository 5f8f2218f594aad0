/*
 * Checks how access levels are declared on numbered nodes, capped by parent nodes, loaded from
 * named profiles, adjusted to the user and open company, and stored as text. The plain tests work
 * on a tM72DretsAcces object they fill themselves. The DretsAccesAjust fixture installs a thread
 * context plus the hooks in the shared ConfiguracioDretsAcces(), and DretsAccesBD runs against a
 * real common database. The usual order is to declare nodes and parent relations, load a profile,
 * change or adjust levels, then read them back with QuinAccesHiHa. Because the configuration and
 * the main thread context outlive a test, both fixtures put the configuration back to a fresh one
 * on the way in and out.
 */
#include "../../database/tests/ContextFixture.h"
#include "M72.Defs.DretsAcces.h"

#include "TempInstallRoot.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMap>

namespace {

// 100 caps 110 and 130 (and the undefined 999); 110 caps 120; 300 groups 310 and 320.
void DefineixArbre(tM72DretsAcces& parDrets)
{
    // The arguments are the tag, the admitted levels, the default level and the company states in
    // which the node is available. 100 is the one node whose default, AcLectura, lies below its
    // highest admitted level, so it caps its descendants until a test raises it.
    parDrets.DefineixAcces(100, {AcNingun, AcLectura, AcNomesAlta, AcTotal}, AcLectura, {aoOberta});
    parDrets.DefineixAcces(110, {AcLectura, AcTotal}, AcTotal, {aoOberta});
    parDrets.DefineixAcces(120, {AcNingun, AcTotal}, AcTotal, {aoOberta});
    parDrets.DefineixAcces(130, {AcTotal}, AcTotal, {aoOberta});
    parDrets.DefineixAcces(300, {AcNingun, AcTotal}, AcTotal, {aoOberta});
    parDrets.DefineixAcces(310, {AcNingun, AcTotal}, AcTotal, {aoOberta});
    parDrets.DefineixAcces(320, {AcNingun, AcTotal}, AcTotal, {aoOberta});
    // The last argument is the child predefined by default, with 0 for none. 999 is listed as a
    // child but never defined, which lets the tests tell a relation from a definition.
    parDrets.DefineixRelacioPareFills(100, {110, 130, 999}, 110);
    parDrets.DefineixRelacioPareFills(110, {120}, 0);
    parDrets.DefineixRelacioPareFills(300, {310, 320}, 310);
}

std::string NomAcces(tM72Acces parAcces)
{
    // The level's numeric value is the index, so this order must follow the enumeration: AcNingun
    // is 0 and AcNomesSupervisor is 4. Comparing names instead of numbers makes a failed
    // expectation readable.
    static const char* const cNoms[] = {"AcNingun", "AcLectura", "AcNomesAlta", "AcTotal", "AcNomesSupervisor"};
    return cNoms[parAcces];
}

}  // namespace

// ---- Declarations and caps

TEST(DretsAcces, ParentsCapTheirChildren)
{
    // One row sets the level of 100 and asks for one tag, with or without its ancestors. With
    // parents the answer is the lowest level on the way up: for 120 under AcLectura, 120 and 110
    // hold AcTotal but 100 holds AcLectura, so AcLectura results. An undefined tag counts as
    // AcTotal by itself, so 999 is lowered only through its listing under 100, and 4711, which has
    // no parent, stays at AcTotal.
    struct Cas {
        tM72Acces nivellPare;  // of 100
        int tag;
        bool ambPares;
        tM72Acces esperat;
    };
    const Cas casos[] = {
        {AcLectura, 100, false, AcLectura},
        {AcLectura, 110, false, AcTotal},
        {AcLectura, 110, true, AcLectura},
        {AcLectura, 120, true, AcLectura},  // capped by its grandparent
        {AcLectura, 999, false, AcTotal},   // undefined
        {AcLectura, 999, true, AcLectura},  // undefined, still listed under 100
        {AcLectura, 4711, true, AcTotal},
        {AcNingun, 120, true, AcNingun},
        {AcTotal, 120, true, AcTotal},
    };
    for (const Cas& cas : casos) {
        // A fresh object per row keeps the level set on 100 from reaching the next row.
        tM72DretsAcces drets;
        DefineixArbre(drets);
        drets.ModificaAcces(100, cas.nivellPare);
        EXPECT_EQ(NomAcces(drets.QuinAccesHiHa(cas.tag, cas.ambPares)), NomAcces(cas.esperat))
            << cas.tag << " under " << NomAcces(cas.nivellPare) << (cas.ambPares ? " with parents" : "");
    }

    // Reserved to supervisors ranks above full access.
    tM72DretsAcces drets;
    DefineixArbre(drets);
    // 100 must be raised first: at its default AcLectura it would cap 110 to that and hide the
    // ranking. With 100 at AcTotal, the lower of AcTotal and AcNomesSupervisor is AcTotal.
    drets.ModificaAcces(100, AcTotal);
    drets.ModificaAcces(110, AcNomesSupervisor);
    EXPECT_EQ(drets.QuinAccesHiHa(110, false), AcNomesSupervisor);
    EXPECT_EQ(drets.QuinAccesHiHa(110, true), AcTotal);

    // A cycle among parents ends the walk instead of hanging.
    tM72DretsAcces cicle;
    cicle.DefineixAcces(1, {AcLectura, AcTotal}, AcLectura, {aoOberta});
    cicle.DefineixAcces(2, {AcLectura, AcTotal}, AcTotal, {aoOberta});
    // 1 and 2 are each other's parent. Starting at 2, the walk meets AcTotal, then AcLectura at 1,
    // and must stop when it would come back to 2, leaving AcLectura.
    cicle.DefineixRelacioPareFills(1, {2}, 0);
    cicle.DefineixRelacioPareFills(2, {1}, 0);
    EXPECT_EQ(cicle.QuinAccesHiHa(2, true), AcLectura);
}

TEST(DretsAcces, DeclarationsGroupsAndErrors)
{
    tM72DretsAcces drets;
    DefineixArbre(drets);
    EXPECT_EQ(drets.BuscaAccessosPossibles(110), (tM72ConjuntAccessos{AcLectura, AcTotal}));
    // An undefined tag yields an empty set rather than an error, unlike ModificaAcces, which
    // throws for one further down.
    EXPECT_EQ(drets.BuscaAccessosPossibles(999).Bits(), 0u);
    // member 0 in the lowest bit
    EXPECT_EQ((tM72ConjuntAccessos{AcNingun, AcTotal}).Bits(), 0b1001u);

    // A redefinition replaces the node in place and keeps its current level.
    drets.ModificaAcces(110, AcLectura);
    drets.DefineixAcces(110, {AcNingun, AcLectura}, AcNingun, {aoTancada});
    ASSERT_EQ(drets.DefinicionsAcces().size(), 7);
    // Index 1 is the place 110 took when first declared, right after 100; a node appended at the
    // end would be at another index and the count would be 8.
    const tfM72DefinicioAcces& redefinit = drets.DefinicionsAcces().at(1);
    EXPECT_EQ(redefinit.TagID, 110);
    EXPECT_EQ(redefinit.AccessosPossibles, (tM72ConjuntAccessos{AcNingun, AcLectura}));
    EXPECT_EQ(redefinit.AccesDefecte, AcNingun);
    EXPECT_EQ(redefinit.Disponibilitat, tM72ConjuntDisponibilitat{aoTancada});
    EXPECT_EQ(redefinit.AccesActual, AcLectura);

    EXPECT_EQ(drets.DonaFills(100), (QList<int>{110, 130, 999}));
    EXPECT_TRUE(drets.DonaFills(120).isEmpty());
    EXPECT_EQ(drets.DonaFillPredefinitDefecte(100), 110);
    // Declaring a default child does not choose it: the current child stays 0 until one is set or
    // a profile is loaded.
    EXPECT_EQ(drets.DonaFillPredefinitActual(100), 0);
    // A node can be predefined when its parent was declared with a default child. 130 qualifies
    // because 100 names 110, while 120 does not because 110 was declared with 0.
    EXPECT_TRUE(drets.EsNodePredefinible(130));
    EXPECT_FALSE(drets.EsNodePredefinible(120));
    // The call takes the child and finds the parent itself, so 130 becomes the current child of
    // 100. 4711 belongs to no parent and leaves that choice untouched.
    drets.PosaFillPredefinitActual(130);
    drets.PosaFillPredefinitActual(4711);
    EXPECT_EQ(drets.DonaFillPredefinitActual(100), 130);
    EXPECT_TRUE(drets.EsNodePredefinitActual(130));
    EXPECT_FALSE(drets.EsNodePredefinitActual(110));

    tM72DretsAcces copia;
    drets.NomGrupAcces = QStringLiteral("Asesores");
    copia.Assign(&drets);
    EXPECT_EQ(copia.NomGrupAcces, "Asesores");
    EXPECT_EQ(copia.QuinAccesHiHa(110, false), AcLectura);
    EXPECT_EQ(copia.DonaFillPredefinitActual(100), 130);

    // Runs a call and returns the text of its EM72DretsAcces error, or a marker when nothing is
    // thrown, so that a missing error shows up as a plain text difference. An exception of another
    // type passes through and fails the test.
    auto missatge = [](const std::function<void()>& parCrida) {
        try {
            parCrida();
        } catch (const EM72DretsAcces& error) {
            return error.Missatge();
        }
        return QStringLiteral("(no error)");
    };
    EXPECT_EQ(missatge([&] { drets.ModificaAcces(4711, AcTotal); }), "ModificaAcces de aceso incorrecto : 4711");
    // 110 already received its children in DefineixArbre. The error names the parent declared
    // twice, not the child 130.
    EXPECT_EQ(missatge([&] { drets.DefineixRelacioPareFills(110, {130}, 0); }),
              "DefineixRelacioPareFills doble definido=110");
    QObject altre;
    EXPECT_EQ(missatge([&] { copia.Assign(&altre); }), "Assign de no tM72DretsAcces");
}

TEST(DretsAcces, LowestAndHighestLevel)
{
    struct Cas {
        tM72ConjuntAccessos accessos;
        tM72Acces minim;
        tM72Acces maxim;
    };
    // An empty set is answered with the ordinary range, AcNingun to AcTotal, without reaching
    // AcNomesSupervisor. The third row lists its members in reverse to show that rank decides, not
    // the order of writing.
    const Cas casos[] = {
        {{}, AcNingun, AcTotal},
        {{AcLectura, AcTotal}, AcLectura, AcTotal},
        {{AcNomesSupervisor, AcNomesAlta}, AcNomesAlta, AcNomesSupervisor},
        {{AcNingun}, AcNingun, AcNingun},
    };
    for (const Cas& cas : casos) {
        EXPECT_EQ(tM72DretsAcces::DonaMinimAcces(cas.accessos), cas.minim) << cas.accessos.Bits();
        EXPECT_EQ(tM72DretsAcces::DonaMaximAcces(cas.accessos), cas.maxim) << cas.accessos.Bits();
    }
}

TEST(DretsAcces, BuiltInProfiles)
{
    // Position i becomes tag i + 1, and the defaults and expected lists below use the same
    // positions, so a node added here needs an entry in both.
    const QList<tM72ConjuntAccessos> nodes = {
        {AcLectura, AcTotal},
        {AcNingun, AcTotal},
        {AcTotal},
        {AcNingun, AcLectura, AcNomesAlta},
        {AcLectura, AcNomesSupervisor},
    };
    const tM72Acces defectes[] = {AcTotal, AcTotal, AcTotal, AcNomesAlta, AcLectura};
    const struct {
        QString perfil;
        QList<tM72Acces> esperats;
    } casos[] = {
        {QStringLiteral("Predeterminado"), {AcTotal, AcTotal, AcTotal, AcNomesAlta, AcLectura}},
        {QStringLiteral("Asesores"), {AcTotal, AcTotal, AcTotal, AcNomesAlta, AcLectura}},
        {QStringLiteral("Supervisor"), {AcTotal, AcTotal, AcTotal, AcNomesAlta, AcNomesSupervisor}},
        {QStringLiteral("Sólo Lectura"), {AcLectura, AcNingun, AcTotal, AcLectura, AcLectura}},
        {QStringLiteral("Sin Acceso"), {AcLectura, AcNingun, AcTotal, AcNingun, AcLectura}},
    };
    for (const auto& cas : casos) {
        tM72DretsAcces drets;
        for (int i = 0; i < nodes.size(); ++i)
            drets.DefineixAcces(i + 1, nodes.at(i), defectes[i], {aoOberta});
        drets.DefineixRelacioPareFills(1, {2, 3}, 3);
        // Levels and the current child are changed before loading so that the expectations hold
        // only if the load overwrites earlier state. The current child has to go from 2 back to
        // the declared default, 3.
        drets.ModificaAcces(1, AcLectura);
        drets.ModificaAcces(5, AcNomesSupervisor);
        drets.PosaFillPredefinitActual(2);
        drets.CarregaConfiguracio(cas.perfil, true);
        EXPECT_EQ(drets.NomGrupAcces, cas.perfil);
        for (int i = 0; i < nodes.size(); ++i)
            EXPECT_EQ(NomAcces(drets.QuinAccesHiHa(i + 1, false)), NomAcces(cas.esperats.at(i)))
                << cas.perfil.toStdString() << " node " << i + 1;
        EXPECT_EQ(drets.DonaFillPredefinitActual(1), 3) << cas.perfil.toStdString();
    }
}

// The shown names of the built-in profiles come from the program's texts in either language.
TEST(DretsAcces, ProfileNamesInEitherLanguage)
{
    TempInstallRoot root;
    PosaProgramaProva();
    const QString carpeta = root.file(QStringLiteral("NN2018"));
    ASSERT_TRUE(QDir().mkpath(carpeta));
    // The text libraries for both languages have to be in the temporary folder before a name is
    // looked up, since the names to recognise come from them.
    for (int numIdioma : {1, 2}) {
        const QString nom = tM72Idioma::NomLlibreria(QStringLiteral("TX"), false, numIdioma);
        ASSERT_TRUE(QFile::copy(QDir(QStringLiteral(TAXORA_TEXTS_DIR)).filePath(nom), QDir(carpeta).filePath(nom)))
            << nom.toStdString();
    }

    const struct {
        const char* mostrat;
        const char* intern;
    } casos[] = {
        {"Predeterminado", "Predeterminado"}, {"PREDETERMINAT", "Predeterminado"},
        {"solo lectura", "Sólo Lectura"},     {"Només Lectura", "Sólo Lectura"},
        {"Sense Acces", "Sin Acceso"},        {"sin acceso", "Sin Acceso"},
        {"Supervisor", "Supervisor"},         {"Asesores", "Asesores"},
        {"", ""},
    };
    for (const auto& cas : casos)
        EXPECT_EQ(DonaNomPerfilIntern(QString::fromUtf8(cas.mostrat)), QString::fromUtf8(cas.intern)) << cas.mostrat;

    tM72DretsAcces drets;
    drets.DefineixAcces(1, {AcLectura, AcTotal}, AcTotal, {aoOberta});
    // The level follows the internal profile, but NomGrupAcces keeps the name as it was passed, in
    // the language shown.
    drets.CarregaConfiguracio(QStringLiteral("Només Lectura"), false);
    EXPECT_EQ(drets.QuinAccesHiHa(1, false), AcLectura);
    EXPECT_EQ(drets.NomGrupAcces, "Només Lectura");

    // The program identity is shared by the process, so it is set back to a default one to keep
    // later tests from running under the test identity.
    tM72Idioma::PosaIdentitatPrograma(tM72IdentitatPrograma());
}

// ---- Adjusting to the user and the open company

class DretsAccesAjust : public ::testing::Test {
protected:
    void SetUp() override
    {
        ConfiguracioDretsAcces() = tM72ConfiguracioDretsAcces();
        PosaThreadPrincipal(&context);
        // Tags 10 to 16 each stand for a different rule: 10 needs an open company, 11 a closed
        // one, 12 a supervisor, 13 an open company and a supervisor, and 14 works in both states.
        // 15 is given a level it does not admit, and 16 is decided by the hook below.
        drets.DefineixAcces(10, {AcNingun, AcLectura, AcTotal}, AcTotal, {aoOberta});
        drets.DefineixAcces(11, {AcNingun, AcTotal}, AcTotal, {aoTancada});
        drets.DefineixAcces(12, {AcNomesSupervisor}, AcNomesSupervisor, {aoOberta, aoTancada});
        drets.DefineixAcces(13, {AcNingun, AcLectura}, AcLectura, {aoObertaNomesSupervisor});
        drets.DefineixAcces(14, {AcNingun, AcLectura, AcTotal}, AcTotal, {aoOberta, aoTancada});
        drets.DefineixAcces(15, {AcLectura, AcTotal}, AcTotal, {aoOberta, aoTancada});
        drets.DefineixAcces(16, {AcLectura, AcTotal}, AcTotal, {aoOberta, aoTancada});
        RecarregaPerfil();
        ConfiguracioDretsAcces().OnDonaDretAccesDepenentEmpresa = [](int parTag, tM72Acces& parNouAcces) {
            // Returning false leaves the level to the ordinary rules; returning true replaces it
            // with the one written to parNouAcces. So 16 ends at AcLectura although its default is
            // AcTotal.
            if (parTag != 16)
                return false;
            parNouAcces = AcLectura;
            return true;
        };
    }

    void TearDown() override
    {
        // The context is a member of the fixture and is destroyed after this method, so the global
        // pointer to it must be cleared first.
        PosaThreadPrincipal(nullptr);
        // Replacing the configuration also drops hooks that captured a test's local variables by
        // reference, which no longer exist by now.
        ConfiguracioDretsAcces() = tM72ConfiguracioDretsAcces();
    }

    void RecarregaPerfil()
    {
        drets.CarregaConfiguracio(QStringLiteral("Predeterminado"), false);
        // An unadmitted level left by the profile.
        drets.ModificaAcces(15, AcNomesAlta);
    }

    QList<tM72Acces> Nivells() const
    {
        // Reads the nodes' own levels in tag order, so position 0 is tag 10, the same layout as
        // the expected lists.
        QList<tM72Acces> nivells;
        for (int tag = 10; tag <= 16; ++tag)
            nivells << drets.QuinAccesHiHa(tag, false);
        return nivells;
    }

    tM72DadesDeThread context;
    tM72DretsAcces drets;
};

TEST_F(DretsAccesAjust, LevelsFollowUserAndCompany)
{
    const struct {
        bool supervisor;
        bool empresaOberta;
        QList<tM72Acces> esperats;  // 10 to 16
    } casos[] = {
        {false, true, {AcTotal, AcNingun, AcNingun, AcNingun, AcTotal, AcNingun, AcLectura}},
        {false, false, {AcNingun, AcTotal, AcNingun, AcNingun, AcTotal, AcNingun, AcLectura}},
        {true, true, {AcTotal, AcNingun, AcTotal, AcLectura, AcTotal, AcTotal, AcLectura}},
        {true, false, {AcNingun, AcTotal, AcTotal, AcNingun, AcTotal, AcTotal, AcLectura}},
    };
    for (const auto& cas : casos) {
        // Adjusting overwrites the loaded levels, so the profile is reloaded for every row.
        // Without it, the AcNingun written on 12 in the first row would still be there when the
        // supervisor rows expect AcTotal.
        RecarregaPerfil();
        context.PosaEsSupervisorReal(cas.supervisor);
        // An empty company number stands for no open company.
        context.PosaNumEmpresa(cas.empresaOberta ? QStringLiteral("1") : QString());
        drets.AjustaConfiguracioCarregada();
        QList<std::string> obtinguts, esperats;
        for (tM72Acces acces : Nivells())
            obtinguts << NomAcces(acces);
        for (tM72Acces acces : cas.esperats)
            esperats << NomAcces(acces);
        EXPECT_EQ(obtinguts, esperats) << "supervisor " << cas.supervisor << ", company open " << cas.empresaOberta;
    }
}

TEST_F(DretsAccesAjust, MenuAndSpeedButtons)
{
    context.PosaNumEmpresa(QStringLiteral("1"));
    QMap<QString, bool> estats;
    auto entrada = [&](const QString& parNom, int parTag, QList<tM72EntradaMenuAcces> parEntrades = {},
                       bool parActiva = true) {
        tM72EntradaMenuAcces e;
        e.Tag = parTag;
        e.Activa = parActiva;
        e.Entrades = parEntrades;
        // The setter records its calls in estats. It copies the name, since it is called after
        // this helper has returned, but refers to the map, which must outlive the adjustment.
        e.PosaActiva = [&estats, parNom](bool parEstat) { estats[parNom] = parEstat; };
        return e;
    };
    tM72EntradaMenuAcces separador;
    separador.Separador = true;

    ConfiguracioDretsAcces().OnDonaControlsFinestraPrincipal = [&](tM72ControlsFinestraPrincipal& parControls) {
        parControls.TeMenuPrincipal = true;
        // With a company open, tag 10 is allowed and tag 11 is not. A parent stays enabled when
        // one entry below it is: A has A1, whereas B has just a disabled entry and C a lone
        // separator. D1a and E1a, on the third level, are not set themselves; their existing
        // Activa value decides D1 and E1.
        parControls.MenuPrincipal = {
            entrada("A", 0, {entrada("A1", 10), separador, entrada("A2", 11)}),
            entrada("B", 0, {separador, entrada("B1", 11)}),
            entrada("C", 0, {separador}),
            // A1's own level enables D even though D1 ends disabled for want of entries.
            entrada("D", 0, {entrada("D1", 0, {separador, entrada("D1a", 10, {}, false)})}),
            entrada("E", 0, {entrada("E1", 10, {separador, entrada("E1a", 11, {}, true)})}),
        };
        for (const char* nom : {"SpeedButton4", "SPEEDBUTTON5", "SpeedButton6", "SpeedButton7", "SpeedButton13"}) {
            tM72BotoAcces boto;
            boto.Nom = QString::fromLatin1(nom);
            // Buttons are picked by name, regardless of case. SpeedButton4 and SpeedButton13 carry
            // tag 11 like SPEEDBUTTON5, yet their setters are not expected to run, and neither is
            // that of SpeedButton7 with its tag 1050.
            boto.Tag = boto.Nom == QLatin1String("SpeedButton6") ? 10 : (boto.Nom == QLatin1String("SpeedButton7") ? 1050 : 11);
            boto.PosaActiu = [&estats, nom = boto.Nom](bool parEstat) { estats[nom] = parEstat; };
            parControls.Botons << boto;
        }
        return true;
    };
    drets.AjustaConfiguracioCarregada();

    const QMap<QString, bool> esperats = {
        {"A", true},  {"A1", true},  {"A2", false}, {"B", false},          {"B1", false},
        {"C", false}, {"D", true},   {"D1", false}, {"E", true},           {"E1", true},
        {"SPEEDBUTTON5", false},     {"SpeedButton6", true},
    };
    // Comparing whole maps also catches a setter called on an entry that should be left alone,
    // because its name would appear as an extra key.
    EXPECT_EQ(estats, esperats);
}

// ---- Stored profiles on a real common database

class DretsAccesBD : public ContextFixtureP {
protected:
    void SetUp() override
    {
        ContextFixtureP::SetUp();
        // A skip in the base SetUp ends just that method, so it has to be tested here before the
        // context is used.
        if (IsSkipped())
            return;
        ConfiguracioDretsAcces() = tM72ConfiguracioDretsAcces();
        ASSERT_TRUE(context->ObraBDComu());
    }

    void TearDown() override
    {
        ConfiguracioDretsAcces() = tM72ConfiguracioDretsAcces();
        ContextFixtureP::TearDown();
    }

    QString TexteGuardat(const QString& parPerfil)
    {
        auto query = context->ConnexioComu().Open(QStringLiteral("SELECT A_ACCESO FROM ACCESOS WHERE A_NOMBRE=:N"),
                                                  DbParams({{"N", parPerfil}}));
        // The marker separates a profile with no row from one stored with empty text, which is a
        // valid result when nothing differs from the defaults.
        return query->Next() ? query->Value(0).toString() : QStringLiteral("(no row)");
    }

    int Files(const QString& parPerfil)
    {
        return Valor(context->ConnexioComu(), QStringLiteral("SELECT COUNT(*) FROM ACCESOS WHERE A_NOMBRE='")
                                                  + parPerfil + u'\'')
            .toInt();
    }
};

TEST_P(DretsAccesBD, ProfileRoundTrip)
{
    tM72DretsAcces drets;
    DefineixArbre(drets);
    drets.CarregaConfiguracio(QStringLiteral("Asesores"), true);
    EXPECT_EQ(drets.QuinAccesHiHa(100, false), AcLectura);
    drets.ModificaAcces(100, AcTotal);
    drets.ModificaAcces(110, AcLectura);  // a child kept below what its raised parent allows
    drets.ModificaAcces(120, AcNingun);
    drets.PosaFillPredefinitActual(130);
    // 120 can be chosen as the current child of 110 even though 110 declares no default child.
    // That makes its stored line end in ",120".
    drets.PosaFillPredefinitActual(120);
    drets.PosaFillPredefinitActual(320);
    drets.GuardaConfiguracio();
    // A line is written for a node whose level or current child differs from its default. 130 and
    // 310 are unchanged and have none; 300 keeps its level, so the part before the comma is empty
    // and only the child 320 follows.
    EXPECT_EQ(TexteGuardat("Asesores"), "100=T,130\r\n110=L,120\r\n120=N\r\n300=,320");

    tM72DretsAcces llegits;
    DefineixArbre(llegits);
    llegits.CarregaConfiguracio(QStringLiteral("Asesores"), true);
    for (int tag : {100, 110, 120, 130, 300, 310, 320})
        EXPECT_EQ(NomAcces(llegits.QuinAccesHiHa(tag, true)), NomAcces(drets.QuinAccesHiHa(tag, true))) << tag;
    EXPECT_EQ(llegits.QuinAccesHiHa(110, true), AcLectura);
    EXPECT_EQ(llegits.DonaFillPredefinitActual(100), 130);
    EXPECT_EQ(llegits.DonaFillPredefinitActual(110), 120);
    EXPECT_EQ(llegits.DonaFillPredefinitActual(300), 320);

    // Storing again updates the one row.
    llegits.ModificaAcces(110, AcTotal);
    llegits.GuardaConfiguracio();
    // 110 is back at its default level, so its letter disappears but its child remains. Its line
    // also moves behind that of 120: lines carrying a level come first, then those carrying just a
    // child.
    EXPECT_EQ(TexteGuardat("Asesores"), "100=T,130\r\n120=N\r\n110=,120\r\n300=,320");
    EXPECT_EQ(Files("Asesores"), 1);

    // A profile equal to the default is stored empty, though 110 is capped by default.
    tM72DretsAcces iguals;
    DefineixArbre(iguals);
    iguals.CarregaConfiguracio(QStringLiteral("Iguales"), true);
    // 110 is already the declared default child of 100, so choosing it is not a difference to be
    // stored.
    iguals.PosaFillPredefinitActual(110);
    iguals.GuardaConfiguracio();
    EXPECT_EQ(Files("Iguales"), 1);
    EXPECT_EQ(TexteGuardat("Iguales"), "");
}

// A profile's text read ahead serves the next load of that very profile, once: not a load after
// another profile's, not one after the profile was stored again, not a second load; a load that
// does not read the disk takes it unused.
TEST_P(DretsAccesBD, AProfileReadAheadServesOnlyTheNextLoadOfItsName)
{
    const QString perfil = QStringLiteral("Asesores");
    // Changes the row with plain SQL, bypassing GravaConfiguracioAccessos, so a text already read
    // ahead is not dropped. The UPDATE needs an existing row, which is why the test stores the
    // profile first.
    const auto posaFila = [&](const char* parTexte) {
        context->ConnexioComu().ExecSQL(QStringLiteral("UPDATE ACCESOS SET A_ACCESO=:A WHERE A_NOMBRE=:N"),
                                        DbParams({{"A", QString::fromLatin1(parTexte)}, {"N", perfil}}));
    };
    // Loads into a new object and returns the level of 100. Its default, AcLectura, differs from
    // both stored values, T and N, so the result tells which source was used.
    const auto nivell = [&](bool parLlegirDeDisc = true) {
        tM72DretsAcces drets;
        DefineixArbre(drets);
        drets.CarregaConfiguracio(perfil, parLlegirDeDisc);
        return NomAcces(drets.QuinAccesHiHa(100, false));
    };
    const auto carregaUnAltre = [] {
        tM72DretsAcces drets;
        drets.CarregaConfiguracio(QStringLiteral("Iguales"), true);
    };
    GravaConfiguracioAccessos(perfil, QStringLiteral("100=T"));

    // Read ahead, then the row changes behind it: the next load takes what was read, once.
    AnticipaConfiguracioAccessos(perfil);
    posaFila("100=N");
    EXPECT_EQ(nivell(), NomAcces(AcTotal));
    // The text read ahead, with T, was used up by the previous load, so this one reads the row and
    // finds N.
    EXPECT_EQ(nivell(), NomAcces(AcNingun));

    // Stored again after the read: the load gives what was stored.
    AnticipaConfiguracioAccessos(perfil);
    GravaConfiguracioAccessos(perfil, QStringLiteral("100=T"));
    EXPECT_EQ(nivell(), NomAcces(AcTotal)) << "a text read ahead outlived the store of its profile";

    // Another profile loaded first drops it.
    AnticipaConfiguracioAccessos(perfil);
    posaFila("100=N");
    carregaUnAltre();
    EXPECT_EQ(nivell(), NomAcces(AcNingun));

    // A load that does not read the disk takes it without applying it.
    AnticipaConfiguracioAccessos(perfil);
    posaFila("100=T");
    // AcLectura is the declared default: neither the N read ahead nor the T now in the row is
    // applied. The next load then reads T, which shows that the text read ahead is gone.
    EXPECT_EQ(nivell(false), NomAcces(AcLectura));
    EXPECT_EQ(nivell(), NomAcces(AcTotal));
    // Leaves no text read ahead for the tests that follow.
    OblidaConfiguracioAnticipada();
}

TEST_P(DretsAccesBD, StoredLinesAreRead)
{
    struct Cas {
        const char* texte;
        int tag;
        tM72Acces esperat;
        int pare = 0;  // and the current predefined child of this parent
        int fillEsperat = 0;
    };
    // Letters are case sensitive, and an unknown or missing one means AcNingun, but a comma with
    // nothing before it means the default: "100=" gives AcNingun and "100=," gives AcLectura. The
    // last line for a tag wins, a child of 0 selects the declared default 110, undefined tags and
    // malformed lines are skipped, and a bare line feed separates lines too.
    const Cas casos[] = {
        {"100=T", 100, AcTotal},
        {"100=S", 100, AcNomesAlta},
        {"100=N", 100, AcNingun},
        {"100=L\r\n100=T", 100, AcTotal},
        {" 100 = T ", 100, AcTotal},
        {"100=X", 100, AcNingun},
        {"100=t", 100, AcNingun},
        {"100=", 100, AcNingun},
        {"100=,", 100, AcLectura},  // the default level
        {"100=T,130", 100, AcTotal, 100, 130},
        {"100=,130", 100, AcLectura, 100, 130},
        {"100=T,0", 100, AcTotal, 100, 110},
        {"110=N", 110, AcLectura},  // not admitted: the lowest admitted
        {"999=N\r\n4711=N\r\nbasura\r\n\r\n130=T", 100, AcLectura},
        {"120=N\n110=L", 110, AcLectura},
    };
    for (const Cas& cas : casos) {
        GravaConfiguracioAccessos(QStringLiteral("Prueba"), QString::fromUtf8(cas.texte));
        tM72DretsAcces drets;
        DefineixArbre(drets);
        drets.CarregaConfiguracio(QStringLiteral("Prueba"), true);
        EXPECT_EQ(NomAcces(drets.QuinAccesHiHa(cas.tag, false)), NomAcces(cas.esperat)) << cas.texte;
        // 0 marks a row that has no expectation about the current child.
        if (cas.pare) {
            EXPECT_EQ(drets.DonaFillPredefinitActual(cas.pare), cas.fillEsperat) << cas.texte;
        }
    }
    EXPECT_EQ(Files("Prueba"), 1);

    // Lines stored under these built-in names do not change their levels.
    GravaConfiguracioAccessos(QStringLiteral("Supervisor"), QStringLiteral("100=N"));
    GravaConfiguracioAccessos(QStringLiteral("Sin Acceso"), QStringLiteral("130=N\r\n120=T"));
    tM72DretsAcces drets;
    DefineixArbre(drets);
    drets.CarregaConfiguracio(QStringLiteral("Supervisor"), true);
    EXPECT_EQ(drets.QuinAccesHiHa(100, false), AcTotal);
    drets.CarregaConfiguracio(QStringLiteral("Sin Acceso"), true);
    EXPECT_EQ(drets.QuinAccesHiHa(120, false), AcNingun);

    bool trobat = true;
    EXPECT_EQ(LlegeixConfiguracioAccessos(QStringLiteral("Supervisor"), trobat), "100=N");
    EXPECT_TRUE(trobat);
    LlegeixConfiguracioAccessos(QStringLiteral("Nadie"), trobat);
    EXPECT_FALSE(trobat);
    context->TancaBDComu();
    EXPECT_EQ(LlegeixConfiguracioAccessos(QStringLiteral("Supervisor"), trobat), "");
    EXPECT_FALSE(trobat);
}

TEST_P(DretsAccesBD, UserProfileOfTheCompany)
{
    EXPECT_EQ(DonaPerfilUsuari(QStringLiteral("ANA")), "Sin Acceso");  // no company open
    ASSERT_TRUE(CreaEmpresa());
    // This table links a user code to a profile name. A CHAR column may return the name padded
    // with spaces, while the expected names have none.
    context->ConnexioEmpresa().ExecSQL(
        QStringLiteral("CREATE TABLE TXACU (A_CODIGO VARCHAR(10) NOT NULL PRIMARY KEY, A_GRUPO CHAR(30))"));
    const struct {
        const char* usuari;
        const char* grup;
    } files[] = {{"ANA", "Asesores"}, {"EVA", "Sólo Lectura"}, {"LUIS", "Borrado"}, {"PEPE", "Sin Acceso"}};
    for (const auto& fila : files)
        context->ConnexioEmpresa().ExecSQL(QStringLiteral("INSERT INTO TXACU (A_CODIGO, A_GRUPO) VALUES (:C, :G)"),
                                           DbParams({{"C", QString::fromUtf8(fila.usuari)},
                                                     {"G", QString::fromUtf8(fila.grup)}}));
    // An empty text is enough to make the profile exist. ANA therefore gets Asesores, while LUIS,
    // whose profile has no row, falls back to Predeterminado. Sólo Lectura and Sin Acceso are
    // accepted without being stored here.
    GravaConfiguracioAccessos(QStringLiteral("Asesores"), QString());

    const struct {
        const char* usuari;
        const char* perfil;
    } casos[] = {
        {"ANA", "Asesores"},    {"EVA", "Sólo Lectura"},   {"LUIS", "Predeterminado"},
        {"PEPE", "Sin Acceso"}, {"NADIE", "Predeterminado"},
    };
    for (const auto& cas : casos)
        EXPECT_EQ(DonaPerfilUsuari(QString::fromUtf8(cas.usuari)), QString::fromUtf8(cas.perfil)) << cas.usuari;

    // NADIE has no row in TXACU and got Predeterminado above, so the supervisor flag alone
    // accounts for the change.
    context->PosaEsSupervisorReal(true);
    EXPECT_EQ(DonaPerfilUsuari(QStringLiteral("NADIE")), "Supervisor");
}

// A company whose agenda marker is "." gives other users read access at most.
TEST_P(DretsAccesBD, CompanyMarkedForConsultation)
{
    ASSERT_TRUE(CreaEmpresa());
    context->ConnexioEmpresa().ExecSQL(QStringLiteral("ALTER TABLE TXINI ADD I_AGENDA VARCHAR(2)"));
    // The new column is registered in the context's own field list as well as in the database, so
    // that the table definition it works with matches the altered table.
    context->Taules[context->QuinaTaulaEs(QStringLiteral("TXINI"))].DefCamps->Add(
        QStringLiteral("I_AGENDA"), tCaracter, tcAdmetNull, 2, 0, d_Total);

    const struct {
        const char* agenda;
        bool supervisor;
        tM72Acces esperat;
    } casos[] = {
        {". ", false, AcLectura},
        {". ", true, AcTotal},
        {" .", false, AcTotal},
        {"X", false, AcTotal},
    };
    for (const auto& cas : casos) {
        context->ConnexioEmpresa().ExecSQL(QStringLiteral("UPDATE TXINI SET I_AGENDA=:A"),
                                           DbParams({{"A", QString::fromLatin1(cas.agenda)}}));
        // The UPDATE goes straight to the database, so the context has to reread its values before
        // the levels are adjusted.
        context->RefrescaValorsTaulaINI();
        context->PosaEsSupervisorReal(cas.supervisor);
        tM72DretsAcces drets;
        drets.DefineixAcces(10, {AcNingun, AcLectura, AcTotal}, AcTotal, {aoOberta});
        drets.CarregaConfiguracio(QStringLiteral("Predeterminado"), true);
        drets.AjustaConfiguracioCarregada();
        EXPECT_EQ(NomAcces(drets.QuinAccesHiHa(10, false)), NomAcces(cas.esperat))
            << "'" << cas.agenda << "' supervisor " << cas.supervisor;
    }
}

// Runs the TEST_P cases of DretsAccesBD once for each engine listed in TAXORA_ENGINES.
INSTANTIATE_TEST_SUITE_P(DretsAcces, DretsAccesBD, TAXORA_ENGINES);
