#include "ContextFixture.h"
#include "FirebirdSession.h"
#include "KillChildProcess.h"
#include "M72.Defs.Taula.h"

#include "WinPaths.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>

#include <csignal>
#include <cstdio>
#include <random>

#include <functional>
#include <stdexcept>
#include <thread>

namespace {

tM72DefTaula& DefinicioDe(tM72DefTaules& parTaules, const QString& parNom)
{
    for (tM72DefTaula& taula : parTaules)
        if (taula.Nom == parNom)
            return taula;
    throw std::runtime_error("no definition of " + parNom.toStdString());
}

class EmpresesDb : public ContextFixtureP {
protected:
    QString Fitxer(const QString& parNom) const { return root.file("DATOS/" + parNom); }

    // Another workstation's view of the company database.
    void ObreExterna(DbConnection& parConnexio, const QString& parNumEmpresa = "1")
    {
        context->ObraBDEmpresaDeterminada("TX", "2018", parNumEmpresa, parConnexio);
        ASSERT_TRUE(parConnexio.Connected());
    }

    void PosaVersio(const QString& parVerDat, const QString& parVerPas2)
    {
        DbConnection externa;
        ObreExterna(externa);
        externa.ExecSQL("UPDATE TXINI SET I_VERDAT=:V, I_VERPAS2=:P", DbParams({{"V", parVerDat}, {"P", parVerPas2}}));
    }

    QStringList Versio()
    {
        DbConnection externa;
        context->ObraBDEmpresaDeterminada("TX", "2018", "1", externa);
        auto query = externa.Open("SELECT I_VERDAT, I_VERPAS2 FROM TXINI");
        query->Next();
        // Fixed-length on Firebird, varying on MySQL: compared without trailing blanks.
        return {WithoutTrailingBlanks(query->Value(0).toString()), WithoutTrailingBlanks(query->Value(1).toString())};
    }

    // Company 4 is nowhere: not listed, no database of it (nor any file beside it on Firebird), the
    // context on no company.
    void EsperaSenseEmpresa4()
    {
        EXPECT_TRUE(context->DonaCopiaLlistaEmpreses("TX", "").isEmpty());
        if (EsFireBird())
            EXPECT_EQ(QDir(root.file("DATOS")).entryList(QDir::Files), QStringList());
        else
            EXPECT_TRUE(mariadb->Databases().filter("_2018_0004").isEmpty())
                << mariadb->Databases().join(' ').toStdString();
        EXPECT_FALSE(context->ConnexioEmpresa().Connected());
        EXPECT_TRUE(context->NumEmpresa().isEmpty());
    }

    // Whether a worker's own context (as a print job has) opens company 1 of 2018, from a thread
    // of its own.
    bool ObertaPerUnTreballador()
    {
        bool oberta = true;
        std::thread([&] {
            tM72DadesDeThread treballador;
            treballador.Engine = context->Engine;
            treballador.IPServidor = context->IPServidor;
            treballador.PosaDiscEmpresesFireBird(context->DiscEmpresesFireBird());
            treballador.ObraBDEmpresa("2018", "1");
            oberta = treballador.ConnexioEmpresa().Connected();
        }).join();
        return oberta;
    }

    QList<int> TextsMostrats() const
    {
        QList<int> texts;
        for (const auto& [numero, text] : receptor.Rebuts) {
            EXPECT_EQ(numero, 1126);
            texts.append(int(text));
        }
        return texts;
    }
};

TEST_P(EmpresesDb, CreatedOpenedRenamedAndDeleted)
{
    ASSERT_TRUE(CreaEmpresa("1"));
    if (EsFireBird()) {
        EXPECT_TRUE(QFileInfo(Fitxer("TX_2018_0001.GDB")).isFile());
    }
    EXPECT_TRUE(context->ConnexioEmpresa().Connected());
    EXPECT_EQ(context->NumEmpresa(), QStringLiteral("0001"));
    EXPECT_EQ(context->NomEmpresa(), QStringLiteral("ACME, S.L."));
    DbConnection& empresa = context->ConnexioEmpresa();
    EXPECT_EQ(Valor(empresa, "SELECT COUNT(*) FROM TXINI").toInt(), 1);
    EXPECT_FALSE(Valor(empresa, "SELECT I_ID FROM TXINI").isNull());
    // Every company table of the program exists.
    for (const char* taula : {"TXINI", "TXBLQ", "TXCNF", "TXMOV"})
        EXPECT_NO_THROW(Valor(empresa, QStringLiteral("SELECT COUNT(*) FROM ") + taula)) << taula;
    // The previous year does not exist.
    EXPECT_FALSE(context->ConnexioEmpresaAnterior().Connected());

    // A second company of the same year, then the first one moved to another number.
    ASSERT_TRUE(CreaEmpresa("2"));
    EXPECT_EQ(context->NumEmpresa(), QStringLiteral("0002"));
    EXPECT_EQ(context->RenombraBDEmpresa("TX", "2018", "1", "TX", "5"), 0);
    DbConnection antiga;
    context->ObraBDEmpresaDeterminada("TX", "2018", "1", antiga);
    EXPECT_FALSE(antiga.Connected());
    context->ObraBDEmpresa("2018", "5");
    EXPECT_TRUE(context->ConnexioEmpresa().Connected());
    EXPECT_EQ(context->NumEmpresa(), QStringLiteral("0005"));
    EXPECT_EQ(context->RenombraBDEmpresa("TX", "2018", "", "TX", "6"), 4);

    // Deleting the current company closes it first.
    EXPECT_TRUE(context->EsborraBDEmpresa("TX", "2018", "5"));
    EXPECT_FALSE(context->ConnexioEmpresa().Connected());
    EXPECT_TRUE(context->NumEmpresa().isEmpty());
    EXPECT_FALSE(context->EsborraBDEmpresa("TX", "2018", ""));
    EXPECT_EQ(context->DonaCopiaLlistaEmpreses("TX", ""), QStringList{"2018" + QString(QChar(1)) + "0002" + QChar(1)});
    if (EsFireBird()) {
        EXPECT_EQ(QDir(root.file("DATOS")).entryList(QDir::Files), QStringList{"TX_2018_0002.GDB"});
    }

    // An existing database is never created over.
    EXPECT_FALSE(CreaEmpresa("2"));
    context->ObraBDEmpresa("2018", "2");
    EXPECT_EQ(context->NomEmpresa(), QStringLiteral("ACME, S.L."));
}

// Made without waiting for the disk on each page, a complete company waits from then on.
TEST_P(EmpresesDb, ACreatedCompanyHasForcedWritesOnOnceComplete)
{
    if (!EsFireBird())
        GTEST_SKIP() << "forced writes are Firebird's";
    SetFirebirdForcedWrites(true);
    const bool creada = CreaEmpresa("5");
    SetFirebirdForcedWrites(false);
    ASSERT_TRUE(creada);
    EXPECT_EQ(Valor(context->ConnexioEmpresa(), "SELECT MON$FORCED_WRITES FROM MON$DATABASE").toInt(), 1);
    // The connection's own database, not another attachment's.
    EXPECT_EQ(Valor(context->ConnexioEmpresa(), "SELECT COUNT(*) FROM TXINI").toInt(), 1);
}

TEST_P(EmpresesDb, CreationWithoutFillingLeavesTablesEmpty)
{
    ConfiguracioContext().OnInicialitzaTaulesEmpresa = [](tM72DefTaules&, DbConnection&, int) {
        ADD_FAILURE() << "initial rows filled";
        return true;
    };
    ASSERT_TRUE(context->CreaBDEmpresa("2018", "3", true, tM72DriverElementDefs{te_edEstructura, te_edProcessos}));
    EXPECT_EQ(Valor(context->ConnexioEmpresa(), "SELECT COUNT(*) FROM TXINI").toInt(), 0);
    EXPECT_EQ(Valor(context->ConnexioEmpresa(), "SELECT COUNT(*) FROM TXMOV").toInt(), 0);
}

TEST_P(EmpresesDb, FailedInitialRowsDropTheHalfMadeDatabase)
{
    ConfiguracioContext().OnInicialitzaTaulesEmpresa = [](tM72DefTaules&, DbConnection&, int) { return false; };
    EXPECT_FALSE(CreaEmpresa("4"));
    EXPECT_TRUE(context->DonaCopiaLlistaEmpreses("TX", "").isEmpty());
    EXPECT_FALSE(context->ConnexioEmpresa().Connected());
    EXPECT_TRUE(context->NumEmpresa().isEmpty());
    EXPECT_FALSE(context->CreaBDEmpresa("", "4", false, te_edEstructura));
}

TEST_P(EmpresesDb, RaisingHooksDropTheHalfMadeDatabaseBeforeTheErrorRises)
{
    const std::pair<const char*, std::function<void()>> hooks[] = {
        {"company tables",
         [] {
             ConfiguracioContext().OnInicialitzaDefinicioTaulesEmpresa = [](tM72DefTaules&, tM72DadesDeThread*,
                                                                             const QString&) {
                 throw std::runtime_error("hook broke");
             };
         }},
        {"initial rows",
         [] {
             ConfiguracioContext().OnInicialitzaTaulesEmpresa = [](tM72DefTaules&, DbConnection&, int) -> bool {
                 throw std::runtime_error("hook broke");
             };
         }},
    };
    for (const auto& [nom, posaHook] : hooks) {
        SCOPED_TRACE(nom);
        posaHook();
        try {
            CreaEmpresa("4");
            ADD_FAILURE() << "the error did not rise";
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "hook broke");
        }
        EsperaSenseEmpresa4();
        ConfiguracioContext().OnInicialitzaDefinicioTaulesEmpresa = &DefineixTaulesEmpresaProva;
        ConfiguracioContext().OnInicialitzaTaulesEmpresa = &OmpleTaulesEmpresaProva;
    }
    // Nothing is left in the way of creating it again.
    ASSERT_TRUE(CreaEmpresa("4"));
    EXPECT_EQ(Valor(context->ConnexioEmpresa(), "SELECT COUNT(*) FROM TXINI").toInt(), 1);
}

// A table the engine refuses, after the others have been sent, leaves no company behind and
// nothing in the way of making it again: refused as it is sent (the same table twice) or, on
// Firebird, only at the commit of the tables (a key longer than the engine's index allows).
TEST_P(EmpresesDb, ATableTheEngineRefusesDropsTheHalfMadeDatabase)
{
    static void (*taulaRefusada)(tM72DefTaules&) = nullptr;
    const std::pair<const char*, void (*)(tM72DefTaules&)> cases[] = {
        {"the same table twice",
         [](tM72DefTaules& parTaules) { parTaules.append(DefinicioDe(parTaules, QStringLiteral("TXMOV"))); }},
        {"a key too long for an index",
         [](tM72DefTaules& parTaules) {
             AfegeixDefTaula(parTaules, "TXLLA", tM72BD_Empresa, 0)
                 .DefCamps->Add("L_CLAU", tCaracter, tcPrimarykey, 1100, 0, d_No);
         }},
    };
    ConfiguracioContext().OnInicialitzaDefinicioTaulesEmpresa = [](tM72DefTaules& parTaules,
                                                                    tM72DadesDeThread* parContext,
                                                                    const QString& parPrograma) {
        DefineixTaulesEmpresaProva(parTaules, parContext, parPrograma);
        taulaRefusada(parTaules);
    };
    for (const auto& [nom, refusada] : cases) {
        SCOPED_TRACE(nom);
        taulaRefusada = refusada;
        EXPECT_FALSE(CreaEmpresa("4"));
        EsperaSenseEmpresa4();
    }

    ConfiguracioContext().OnInicialitzaDefinicioTaulesEmpresa = &DefineixTaulesEmpresaProva;
    ASSERT_TRUE(CreaEmpresa("4"));
    EXPECT_EQ(Valor(context->ConnexioEmpresa(), "SELECT COUNT(*) FROM TXINI").toInt(), 1);
    EXPECT_EQ(Valor(context->ConnexioEmpresa(), "SELECT COUNT(*) FROM TXMOV").toInt(), 0);
}

// The company's first row is saved like any other: the engine's refusal rises as a save error
// once the half-made database is gone.
TEST_P(EmpresesDb, RefusedFirstRowRaisesItsSaveErrorAfterDroppingTheDatabase)
{
    enum Refus { NumeroObligatori, PaisInexistent };
    static Refus refus = NumeroObligatori;
    ConfiguracioContext().OnInicialitzaDefinicioTaulesEmpresa = [](tM72DefTaules& parTaules,
                                                                    tM72DadesDeThread* parContext,
                                                                    const QString& parPrefix) {
        DefineixTaulesEmpresaProva(parTaules, parContext, parPrefix);
        if (refus == NumeroObligatori) {
            DefinicioDe(parTaules, "TXINI").DefCamps->Add("I_NUMERO", tNumeric, tcNormal, 5, 0, d_No, QVariant());
            return;
        }
        // The referenced table is created before the one that points at it.
        AfegeixDefTaula(parTaules, "TXPAI", tM72BD_Empresa, 0)
            .DefCamps->Add("P_CODIGO", tCaracter, tcPrimarykey, 2, 0, d_No);
        parTaules.move(parTaules.size() - 1, 0);
        tM72DefTaula& ini = DefinicioDe(parTaules, "TXINI");
        ini.DefCamps->Add("I_CODPAIS", tCaracter, tcNormal, 2, 0, d_No);
        ini.ForeignKeys = "I_CODPAIS|TXPAI(P_CODIGO)";
    };
    static bool filesInicials = false;
    ConfiguracioContext().OnInicialitzaTaulesEmpresa = [](tM72DefTaules&, DbConnection&, int) {
        filesInicials = true;
        return true;
    };

    struct Case {
        const char* name;
        Refus refus;
        tM72BDError tipus;
        const char* camp;
    };
    const Case cases[] = {
        {"RequiredNumberLeftOut", NumeroObligatori, bdErr_CampoNotNULL, "I_NUMERO"},
        {"EmptyTextPointingNowhere", PaisInexistent, bdErr_ClaveForaneaNoExistente, "I_CODPAIS"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        refus = c.refus;
        filesInicials = false;
        try {
            const bool creada = CreaEmpresa("4");
            ADD_FAILURE() << "no error rose; result " << creada;
        } catch (const tM72TaulaExcepcio& error) {
            EXPECT_EQ(error.TipusError, c.tipus) << error.what();
            EXPECT_EQ(error.CampError, QString::fromLatin1(c.camp)) << error.what();
        }
        EXPECT_FALSE(filesInicials);
        EXPECT_TRUE(context->DonaCopiaLlistaEmpreses("TX", "").isEmpty());
        if (EsFireBird())
            EXPECT_FALSE(QFileInfo::exists(Fitxer("TX_2018_0004.GDB")));
        else
            EXPECT_TRUE(mariadb->Databases().filter("_2018_0004").isEmpty())
                << mariadb->Databases().join(' ').toStdString();
        EXPECT_FALSE(context->ConnexioEmpresa().Connected());
        EXPECT_TRUE(context->NumEmpresa().isEmpty());
    }
}

TEST_P(EmpresesDb, DataFolderIsCreatedLevelByLevel)
{
    if (!EsFireBird())
        GTEST_SKIP() << "no folders on a MySQL server";
    context->PosaDiscEmpresesFireBird("D");
    EXPECT_TRUE(context->CreaCarpetaDades());
    EXPECT_TRUE(QFileInfo(winpaths::toLocal("D:\\ZLINE72\\DATOS\\")).isDir());
    EXPECT_FALSE(QFileInfo::exists(root.file("DATOS")));
}

// What opening a company database does with each stored data version.
TEST_P(EmpresesDb, DataVersionIsCheckedWhenOpened)
{
    ASSERT_TRUE(CreaEmpresa("1"));
    context->TancaBDEmpresa();
    static int upgrades = 0;
    enum Hook { Cap, Actualitza, Falla, Llanca, NoCanvia };
    static Hook hook = Cap;
    // Cap: the program installed no upgrade chain.
    const tM72TransformaVersioDades transforma = [](DbConnection& parConnexio, bool) {
        ++upgrades;
        if (hook == Llanca)
            throw EM72Error(QStringLiteral("upgrade broke"));
        if (hook == Falla)
            return tM72Transf_ErrorTransformacio;
        if (hook == Actualitza)
            parConnexio.ExecSQL("UPDATE TXINI SET I_VERDAT=:V", DbParams({{"V", ConfiguracioContext().VerDat}}));
        return tM72Transf_OkTransformades;
    };

    struct Case {
        QString verDat;
        QString verPas2;
        Hook hook;
        tM72ComparacioVerDats comparacio;
        bool obre;
        int upgrades;
        QList<int> texts;
        QStringList versioFinal;
        bool alguPregunta = true;  // a question callback answers OK
    };
    const Case cases[] = {
        {"17.B18B", " ", Actualitza, tM72VerDatIguals, true, 0, {}, {"17.B18B", ""}},
        // A pending second pass runs and is cleared.
        {"17.B18B", "*", Actualitza, tM72VerDatMenor, true, 0, {}, {"17.B18B", ""}},
        // Without a chain the version is only compared: the mark waits for one.
        {"17.B18B", "*", Cap, tM72VerDatMenor, true, 0, {}, {"17.B18B", "*"}},
        {"17.B18B", " ", Cap, tM72VerDatIguals, true, 0, {}, {"17.B18B", ""}},
        {"17.B177", " ", Cap, tM72VerDatMenor, false, 0, {753}, {"17.B177", ""}},
        // Newer, by its major part or by its build: never touched.
        {"18.A000", " ", Actualitza, tM72VerDatMajor, false, 0, {751}, {"18.A000", ""}},
        {"17.B190", " ", Actualitza, tM72VerDatMajor, false, 0, {751}, {"17.B190", ""}},
        // An older major part is older whatever its build.
        {"17.A1C7", " ", Actualitza, tM72VerDatMenor, true, 1, {}, {"17.B18B", ""}},
        // Nobody to ask (an unattended run): refused, said, and the data left as they were.
        {"17.A1C7", " ", Actualitza, tM72VerDatMenor, false, 0, {765}, {"17.A1C7", ""}, false},
        {"17.B177", " ", Falla, tM72VerDatMenor, false, 1, {753}, {"17.B177", ""}},
        {"17.B177", " ", Llanca, tM72VerDatMenor, false, 1, {753}, {"17.B177", ""}},
        // The chain answered success but left the old version.
        {"17.B177", " ", NoCanvia, tM72VerDatMenor, false, 1, {753}, {"17.B177", ""}},
        {"       ", " ", Actualitza, tM72VerDatBuida, false, 0, {750}, {"", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.verDat.toStdString() + "/" + c.verPas2.toStdString() + " hook " + std::to_string(c.hook));
        PosaVersio(c.verDat, c.verPas2);
        {
            DbConnection externa;
            ObreExterna(externa);
            EXPECT_EQ(tM72DadesDeThread::ComparaVerDat(externa), c.comparacio);
        }
        hook = c.hook;
        OnTransformaVersioDades = c.hook == Cap ? nullptr : transforma;
        OnPreguntaBD = nullptr;
        if (c.alguPregunta)
            OnPreguntaBD = [](int, tM72BotonsBD, tM72BotoBD) { return int(mrBD_OK); };
        upgrades = 0;
        receptor.Rebuts.clear();
        context->ObraBDEmpresa("2018", "1");
        EXPECT_EQ(context->ConnexioEmpresa().Connected(), c.obre);
        EXPECT_EQ(context->NumEmpresa().isEmpty(), !c.obre);
        EXPECT_EQ(upgrades, c.upgrades);
        EXPECT_EQ(TextsMostrats(), c.texts);
        context->TancaBDEmpresa();
        EXPECT_EQ(Versio(), c.versioFinal);
    }
}

TEST_P(EmpresesDb, UpgradeAsksFirstAndNeverRunsUnderOtherUsers)
{
    ASSERT_TRUE(CreaEmpresa("1"));
    context->TancaBDEmpresa();
    static int upgrades = 0;
    OnTransformaVersioDades = [](DbConnection& parConnexio, bool) {
        ++upgrades;
        parConnexio.ExecSQL("UPDATE TXINI SET I_VERDAT=:V", DbParams({{"V", ConfiguracioContext().VerDat}}));
        return tM72Transf_OkTransformades;
    };
    static int answer = mrBD_Cancel;
    static QList<int> asked;
    OnPreguntaBD = [](int parText, tM72BotonsBD parBotons, tM72BotoBD parDefecte) {
        asked.append(parText);
        EXPECT_EQ(parBotons, tM72BotonsBD(bdOK) | bdCancel);
        EXPECT_EQ(parDefecte, bdOK);
        return answer;
    };

    upgrades = 0;
    answer = mrBD_Cancel;
    asked.clear();
    PosaVersio("17.B177", " ");
    context->ObraBDEmpresa("2018", "1");
    EXPECT_FALSE(context->ConnexioEmpresa().Connected());
    EXPECT_EQ(asked, QList<int>{762});
    EXPECT_EQ(upgrades, 0);

    {
        DbConnection altreUsuari;
        ObreExterna(altreUsuari);
        answer = mrBD_OK;
        context->ObraBDEmpresa("2018", "1");
        EXPECT_FALSE(context->ConnexioEmpresa().Connected());
        EXPECT_EQ(upgrades, 0);
        EXPECT_EQ(TextsMostrats(), QList<int>{763});
    }
    EXPECT_EQ(Versio().first(), QStringLiteral("17.B177"));

    context->ObraBDEmpresa("2018", "1");
    EXPECT_TRUE(context->ConnexioEmpresa().Connected());
    EXPECT_EQ(upgrades, 1);
    EXPECT_EQ(context->ValorINI("I_VERDAT"), QVariant(cVerDatProva));

    // A worker (a print job's) has nobody to ask in its thread: refused, said to the main window
    // once it gets there, never upgraded.
    context->TancaBDEmpresa();
    PosaVersio("17.B177", " ");
    upgrades = 0;
    asked.clear();
    receptor.Rebuts.clear();
    EXPECT_FALSE(ObertaPerUnTreballador());
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_EQ(upgrades, 0);
    EXPECT_EQ(TextsMostrats(), QList<int>{765});
    EXPECT_EQ(Versio().first(), QStringLiteral("17.B177"));
}

// The count of connections fails here because the company it names cannot be one: the
// upgrade is refused, saying why, and the data stay as they were.
TEST_P(EmpresesDb, AFailedCountOfUsersRefusesTheUpgrade)
{
    ASSERT_TRUE(CreaEmpresa("1"));
    static int upgrades = 0;
    upgrades = 0;
    OnTransformaVersioDades = [](DbConnection&, bool) {
        ++upgrades;
        return tM72Transf_OkTransformades;
    };
    OnPreguntaBD = [](int, tM72BotonsBD, tM72BotoBD) { return int(mrBD_OK); };
    PosaVersio("17.B177", " ");
    receptor.Rebuts.clear();
    EXPECT_EQ(tM72DadesDeThread::TransformaDadesAVersioActualSiCal(context->ConnexioEmpresa(), context->IPServidor,
                                                                   "2018", "1X", false, context.get()),
              tM72Transf_NoTransformades);
    EXPECT_EQ(upgrades, 0);
    EXPECT_EQ(TextsMostrats(), QList<int>{764});
    EXPECT_EQ(Versio().first(), QStringLiteral("17.B177"));
}

// Numbers that cannot name a company answer the result codes instead of raising, and
// touch nothing.
TEST_P(EmpresesDb, MalformedCompanyNumbersAnswerTheFailureCodes)
{
    ASSERT_TRUE(CreaEmpresa("1"));
    EXPECT_EQ(context->RenombraBDEmpresa("TX", "2018", "1X", "TX", "2"), 3);
    EXPECT_EQ(context->RenombraBDEmpresa("TX", "2018", "12345", "TX", "2"), 3);
    EXPECT_EQ(context->RenombraBDEmpresa("TX", "2018", "1", "TX", "2X"), 2);
    EXPECT_FALSE(context->EsborraBDEmpresa("TX", "2018", "1X"));
    EXPECT_FALSE(context->EsborraBDEmpresa("TX", "20X8", "1"));
    EXPECT_TRUE(context->ConnexioEmpresa().Connected());
    DbConnection externa;
    ObreExterna(externa);
}

// A previous year whose creation did not finish is never opened beside the company.
TEST_P(EmpresesDb, AnUnfinishedPreviousYearIsNotOpened)
{
    ASSERT_TRUE(context->CreaBDEmpresa("2017", "1", false, tM72DriverElementDefs{te_edEstructura, te_edProcessos}));
    context->TancaBDEmpresa();
    {
        DbConnection anterior;
        context->ObraBDEmpresaDeterminada("TX", "2017", "1", anterior);
        ASSERT_TRUE(anterior.Connected());
        anterior.ExecSQL("DELETE FROM TXINI");
    }
    ASSERT_TRUE(CreaEmpresa("1"));
    EXPECT_FALSE(context->ConnexioEmpresaAnterior().Connected());
    context->ObraBDEmpresa("2018", "1");
    EXPECT_TRUE(context->ConnexioEmpresa().Connected());
    EXPECT_FALSE(context->ConnexioEmpresaAnterior().Connected());
}

INSTANTIATE_TEST_SUITE_P(Empreses, EmpresesDb, TAXORA_ENGINES);

// A company creation in a child process (CompanyKillChild.cpp), killed with SIGKILL after one
// of its steps, on the same installation root and server.
class CreacioMatadaDb : public EmpresesDb {
protected:
    struct Fill {
        bool Mort = false;  // killed by its SIGKILL
        int Codi = 0;
        QString Sortida;
    };

    // The child runs with a lock folder of its own, this process off the embedded databases
    // until it has gone (KillChildProcess.h): a child killed in the engine's shared memory can
    // keep nobody else waiting.
    Fill Executa(const QStringList& parOrdre)
    {
        const bool integrat = EsFireBird();
        if (integrat) {
            context->TancaBDEmpresa();
            context->ConnexioComu().Disconnect();
        }
        const KillChildLocks bloquejos;
        // The server string carries the password: in the environment, not on the command line.
        QProcessEnvironment entorn = bloquejos.Entorn();
        entorn.insert(QStringLiteral("TAXORA_KILL_CHILD_SERVER"), context->IPServidor);
        const KillChildResult fill =
            RunKillChild(QStringLiteral(TAXORA_COMPANY_KILL_CHILD),
                         QStringList{winpaths::installRoot(), EngineRoot(), integrat ? "FireBird" : "MySQL"} + parOrdre,
                         entorn);
        if (integrat)
            context->ObraBDComu();
        return {fill.Mort, fill.Codi, QString::fromUtf8(fill.Sortida).trimmed()};
    }

    // The company list's answer for company 1 of 2018, its fields joined by "/".
    QString Estat()
    {
        QStringList info{"2018" + QString(QChar(1)) + "0001" + QChar(1)};
        context->DonaInfoEmpreses(info, "TX");
        return info.join('|').replace(QChar(1), '/');
    }
};

// Killed after any step before the last, what is left is named as unfinished by the list and
// refused by the open with a message that names it; the next creation of that number, as an
// unattended one runs, drops it and makes the company. Killed after the last, it is a whole
// company.
TEST_P(CreacioMatadaDb, IsNamedAndRefusedUntilItsLastStepAndCreatedAgain)
{
    ASSERT_TRUE(context->ObraBDComu());
    const Fill sencer = Executa({"crea", "1", "0"});
    ASSERT_EQ(sencer.Codi, 0) << sencer.Sortida.toStdString();
    const int passos = sencer.Sortida.toInt();
    // The empty database, four tables, the rows written, their commit.
    ASSERT_EQ(passos, 7) << sencer.Sortida.toStdString();
    ASSERT_TRUE(context->EsborraBDEmpresa("TX", "2018", "1"));
    QStringList missatges;
    OnMissatgeBD = [&](const QString& parText) { missatges.append(parText); };

    for (int pas = 1; pas <= passos; ++pas) {
        SCOPED_TRACE("killed after step " + std::to_string(pas));
        const Fill fill = Executa({"crea", "1", QString::number(pas)});
        ASSERT_TRUE(fill.Mort) << fill.Codi << " " << fill.Sortida.toStdString();
        EXPECT_EQ(context->DonaCopiaLlistaEmpreses("TX", "2018"), QStringList{"2018" + QString(QChar(1)) + "0001" + QChar(1)});
        missatges.clear();
        context->ObraBDEmpresa("2018", "1");
        if (pas < passos) {
            EXPECT_EQ(Estat(), "2018/0001//IN");
            EXPECT_FALSE(context->ConnexioEmpresa().Connected());
            EXPECT_TRUE(context->NumEmpresa().isEmpty());
            ASSERT_EQ(missatges.size(), 1);
            EXPECT_TRUE(missatges.first().startsWith("La creación de la empresa 0001 del ejercicio 2018 no terminó"))
                << missatges.first().toStdString();
            if (pas == 1) {
                // A worker's open (a print job's) is refused too, without a window of its own
                // shown from that thread: its caller tells the user.
                const QStringList abans = missatges;
                EXPECT_FALSE(ObertaPerUnTreballador());
                EXPECT_EQ(missatges, abans) << missatges.join('|').toStdString();
            }
            // Created again with nothing removed first and nobody to answer a question.
            const Fill altre = Executa({"crea", "1", "0"});
            ASSERT_EQ(altre.Codi, 0) << altre.Sortida.toStdString();
            context->ObraBDEmpresa("2018", "1");
            ASSERT_TRUE(context->ConnexioEmpresa().Connected());
            EXPECT_TRUE(missatges.size() == 1) << missatges.join('|').toStdString();
        } else {
            EXPECT_TRUE(context->ConnexioEmpresa().Connected());
            EXPECT_TRUE(missatges.isEmpty());
        }
        EXPECT_EQ(Estat(), "2018/0001/ACME, S.L./OK");
        EXPECT_EQ(Valor(context->ConnexioEmpresa(), "SELECT COUNT(*) FROM TXINI").toInt(), 1);
        context->TancaBDEmpresa();
        ASSERT_TRUE(context->EsborraBDEmpresa("TX", "2018", "1"));
    }
}

// Killed at 20 random moments of the creation: afterwards there is no company, one that the
// list names as unfinished and the open refuses, or a whole one; creating it again unattended
// (no question, nothing removed by hand) then gives a whole company.
TEST_P(CreacioMatadaDb, KilledAtRandomMomentsLeavesNoCompanyOrAWholeOneAfterCreatingItAgain)
{
    ASSERT_TRUE(context->ObraBDComu());
    QElapsedTimer rellotge;
    rellotge.start();
    const Fill sencer = Executa({"crea", "1", "0"});
    const qint64 durada = rellotge.nsecsElapsed() / 1000;
    ASSERT_EQ(sencer.Codi, 0) << sencer.Sortida.toStdString();
    ASSERT_TRUE(context->EsborraBDEmpresa("TX", "2018", "1"));
    QStringList missatges;
    OnMissatgeBD = [&](const QString& parText) { missatges.append(parText); };
    std::mt19937_64 atzar(std::random_device{}());
    std::uniform_int_distribution<qint64> moment(0, durada);
    int morts = 0, absents = 0, noAcabades = 0, senceres = 0, trencades = 0;
    for (int vegada = 0; morts < 20; ++vegada) {
        ASSERT_LT(vegada, 60) << "the creations ended before their kills";
        const qint64 microsegons = moment(atzar);
        SCOPED_TRACE("killed after " + std::to_string(microsegons) + " us");
        const Fill fill = Executa({"crea", "1", QStringLiteral("t%1").arg(microsegons)});
        if (fill.Mort)
            ++morts;
        const QStringList llista = context->DonaCopiaLlistaEmpreses("TX", "2018");
        const QString estat = llista.isEmpty() ? QString() : Estat();
        missatges.clear();
        if (llista.isEmpty()) {
            ++absents;
        } else if (estat == "2018/0001//IN") {
            context->ObraBDEmpresa("2018", "1");
            if (!context->ConnexioEmpresa().Connected() && missatges.size() == 1)
                ++noAcabades;
            else
                ++trencades;
        } else if (estat == "2018/0001/ACME, S.L./OK") {
            ++senceres;
        } else {
            ++trencades;
            ADD_FAILURE() << estat.toStdString();
        }
        context->TancaBDEmpresa();
        if (estat != "2018/0001/ACME, S.L./OK") {
            const Fill altre = Executa({"crea", "1", "0"});
            ASSERT_EQ(altre.Codi, 0) << altre.Sortida.toStdString();
            EXPECT_EQ(Estat(), "2018/0001/ACME, S.L./OK");
        }
        ASSERT_TRUE(context->EsborraBDEmpresa("TX", "2018", "1"));
    }
    std::printf("[ tally    ] %s: kills %d, absent %d, unfinished (refused, created again) %d, whole %d, broken %d\n",
                EsFireBird() ? "FireBird" : "MySQL", morts, absents, noAcabades, senceres, trencades);
    EXPECT_EQ(trencades, 0);
}

// A connection lost for another reason than a damaged database (the embedded engine shut down
// under the process, the server's connection killed) rises from the list: the company is never
// marked as damaged.
TEST_P(CreacioMatadaDb, ALostConnectionMarksNoCompanyAsDamaged)
{
    ASSERT_TRUE(context->ObraBDComu());
    ASSERT_TRUE(CreaEmpresa("1"));
    context->TancaBDEmpresa();
    ASSERT_EQ(Estat(), "2018/0001/ACME, S.L./OK");
    if (EsFireBird()) {
        const Fill fill = Executa({"atura", "0001"});
        EXPECT_EQ(fill.Codi, 1) << fill.Sortida.toStdString();
        EXPECT_TRUE(fill.Sortida.startsWith("kind " + QString::number(int(ekServerGone)) + ":"))
            << fill.Sortida.toStdString();
        return;
    }
    // A connection of the server's that does not come back by itself, killed by the server.
    DbConnection comu;
    comu.Params() = mariadb->Params();
    comu.Connect();
    const QString id = Valor(comu, "SELECT CONNECTION_ID()").toString();
    {
        DbConnection administrador;
        administrador.Params() = mariadb->Params();
        administrador.Connect();
        administrador.ExecSQL("KILL CONNECTION " + id);
    }
    QStringList info{"2018" + QString(QChar(1)) + "0001" + QChar(1)};
    try {
        context->DonaDriver().Driver_DonaInfoEmpreses(context->IPServidor, "TX", "C", comu, info);
        ADD_FAILURE() << "answered " << info.join('|').replace(QChar(1), '/').toStdString();
    } catch (const DbEngineError& error) {
        EXPECT_EQ(error.Kind(), ekServerGone) << error.Missatge().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Empreses, CreacioMatadaDb, TAXORA_ENGINES);

}  // namespace
