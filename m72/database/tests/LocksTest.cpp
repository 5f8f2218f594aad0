#include "M72.BD.Locks.h"

#include "DbConnection.h"
#include "ContextFixture.h"
#include "FirebirdIsql.h"
#include "M72.BD.h"
#include "TaulesProva.h"

#include <QElapsedTimer>

namespace {

const QString cSenseInfo(QChar(1));
// Far below the engine's lock time-out: a lock that waited would exceed it.
constexpr qint64 cRespostaImmediataMs = 2000;

// The program's common database (lock table BLQ) and company 1 of 2018 (TXBLQ).
template <typename Base>
class LocksFixture : public Base {
protected:
    void SetUp() override
    {
        Base::SetUp();
        if (this->IsSkipped() || this->HasFatalFailure())
            return;
        this->ObreEmpresaProva();
        ASSERT_TRUE(this->context->ObraBDComu());
    }

    qint64 FilesBloqueig(DbConnection& parConnexio, const QString& parTaula)
    {
        return this->Valor(parConnexio, "SELECT COUNT(*) FROM " + parTaula).toLongLong();
    }
};

using LocksDb = LocksFixture<ContextFixtureP>;
using LocksFirebird = LocksFixture<ContextFixture>;

TEST_P(LocksDb, SecondHolderIsRefusedAtOnceUntilTheLockIsReleased)
{
    struct Case {
        tM72TipusBaseDades tipus;
        DbConnection* connexio;
        const char* taula;
    };
    for (const Case& c : {Case{tM72BD_ComuPrograma, &context->ConnexioComu(), "BLQ"},
                          Case{tM72BD_Empresa, &context->GetConnexioEmpresa(), "TXBLQ"}}) {
        SCOPED_TRACE(c.taula);
        tM72BDLock primer;
        ASSERT_TRUE(primer.Get_Lock("ANA", c.tipus, cSenseInfo));
        EXPECT_TRUE(primer.HiHaAlgunBloqueig());
        // One object holds one lock at a time.
        EXPECT_FALSE(primer.Get_Lock("PEP", c.tipus, cSenseInfo));

        {
            tM72BDLock segon;
            QElapsedTimer rellotge;
            rellotge.start();
            EXPECT_FALSE(segon.Get_Lock("ANA", c.tipus, cSenseInfo));
            EXPECT_LT(rellotge.elapsed(), cRespostaImmediataMs);
            EXPECT_FALSE(segon.HiHaAlgunBloqueig());
            EXPECT_TRUE(segon.Get_Lock("PEP", c.tipus, cSenseInfo));
        }

        primer.Release_Lock();
        EXPECT_FALSE(primer.HiHaAlgunBloqueig());
        primer.Release_Lock();
        {
            tM72BDLock tercer;
            EXPECT_TRUE(tercer.Get_Lock("ANA", c.tipus, cSenseInfo));
        }
        EXPECT_EQ(FilesBloqueig(*c.connexio, c.taula), 0);
    }
}

// The other workstation is the engine's own command-line tool on the same file.
TEST_F(LocksFirebird, AnotherProcessIsRefusedAtOnceAndItsLockEndsWithIt)
{
    TAXORA_REQUIRE_ISQL(isql);
    IsqlProcess altre;
    ASSERT_TRUE(altre.Start(isql, EngineRoot()));
    altre.Run("CONNECT '" + context->ConnexioComu().Param("Database").toUtf8() + "' USER 'SYSDBA';");
    altre.Run("SET TRANSACTION NO WAIT READ COMMITTED;");

    tM72BDLock nostre;
    ASSERT_TRUE(nostre.Get_Lock("ANA", tM72BD_ComuPrograma, cSenseInfo));
    const QByteArray refusat = altre.Run("UPDATE OR INSERT INTO BLQ (B_ID) VALUES ('ANA');");
    EXPECT_TRUE(refusat.contains("Statement failed")) << refusat.toStdString();

    const QByteArray agafat = altre.Run("UPDATE OR INSERT INTO BLQ (B_ID) VALUES ('PEP');\n"
                                        "SELECT * FROM BLQ WHERE B_ID = 'PEP' WITH LOCK;");
    ASSERT_FALSE(agafat.contains("Statement failed")) << agafat.toStdString();
    tM72BDLock segon;
    QElapsedTimer rellotge;
    rellotge.start();
    EXPECT_FALSE(segon.Get_Lock("PEP", tM72BD_ComuPrograma, cSenseInfo));
    EXPECT_LT(rellotge.elapsed(), cRespostaImmediataMs);

    ASSERT_TRUE(altre.Quit());
    EXPECT_TRUE(segon.Get_Lock("PEP", tM72BD_ComuPrograma, cSenseInfo));
}

TEST_P(LocksDb, ServerNamesAndRefusedKinds)
{
    const std::pair<tM72TipusBaseDades, const char*> noms[] = {
        {tM72BD_Empresa, "TX_2018_0001#ANA"}, {tM72BD_ComuPrograma, "TX#ANA"},   {tM72BD_ComuM72, "M72#ANA"},
        {tM72BD_Correspondencia, "M72CORR#ANA"}, {tM72BD_Temporal, "TMP#ANA"},
    };
    for (const auto& [tipus, nom] : noms)
        EXPECT_EQ(tM72BDLock::DonaIdLock("ANA", tipus).toStdString(), nom);

    tM72BDLock bloqueig;
    for (tM72TipusBaseDades tipus : {tM72BD_ComuM72, tM72BD_Correspondencia, tM72BD_Temporal}) {
        try {
            bloqueig.Get_Lock("ANA", tipus, cSenseInfo);
            ADD_FAILURE() << "kind " << tipus << " taken";
        } catch (const EM72BDLock& error) {
            EXPECT_EQ(error.Missatge(), "Tipo BD no aceptado para bloqueo");
        }
    }
    EXPECT_THROW(bloqueig.Get_QuiBloqueja("ANA", tM72BD_ComuPrograma), EM72BDLock);
    EXPECT_FALSE(bloqueig.HiHaAlgunBloqueig());
}

TEST_P(LocksDb, ProgramLocksAreGrantedWithoutTheServerWhereTheHostHoldsThem)
{
    context->TancaBDComu();
    for (const auto& [programa, comple] : {std::pair{"TAXORA7", "LG"}, std::pair{"PLEXORA7", ""}}) {
        PosaProgramaProva(programa, "TX", comple);
        tM72BDLock bloqueig;
        EXPECT_TRUE(bloqueig.Get_Lock("ANA", tM72BD_ComuPrograma, cSenseInfo)) << programa;
        EXPECT_FALSE(bloqueig.HiHaAlgunBloqueig());
    }
    PosaProgramaProva();
    tM72BDLock bloqueig;
    EXPECT_FALSE(bloqueig.Get_Lock("ANA", tM72BD_ComuPrograma, cSenseInfo));
}

TEST_P(LocksDb, HolderInformationOfTheKvProgramIsStoredAndCleared)
{
    const tM72DefTaula taulaKV = DefinicioNova("KVBLQ");
    AfegeixCampsBloqueig(*taulaKV.DefCamps);
    ASSERT_TRUE(context->CreaTaula(context->GetConnexioEmpresa(), taulaKV, te_edEstructura));
    PosaProgramaProva("KORVA7", "KV");
    tM72BDLock primer;
    ASSERT_TRUE(primer.Get_Lock("FACTURA 7", tM72BD_Empresa, "Puesto 3"));
    tM72BDLock altre;
    EXPECT_FALSE(altre.Get_Lock("FACTURA 7", tM72BD_Empresa, "Puesto 4"));
    EXPECT_EQ(altre.Get_QuiBloqueja("FACTURA 7", tM72BD_Empresa), "Puesto 3");
    primer.Release_Lock();
    EXPECT_EQ(altre.Get_QuiBloqueja("FACTURA 7", tM72BD_Empresa), "");
    PosaProgramaProva();
    EXPECT_EQ(altre.Get_QuiBloqueja("FACTURA 7", tM72BD_Empresa), "");
}

// The server ends the lock's connection (as MySQL does with one idle for hours): the lock is
// free for others, and its holder's next check says it no longer holds it.
TEST_P(LocksDb, ALostLockIsKnownToItsHolder)
{
    tM72BDLock primer;
    EXPECT_FALSE(primer.ComprovaBloqueig());
    ASSERT_TRUE(primer.Get_Lock("ANA", tM72BD_ComuPrograma, cSenseInfo));
    EXPECT_TRUE(primer.ComprovaBloqueig());

    DbConnection& comu = context->ConnexioComu();
    if (EsFireBird()) {
        comu.ExecSQL("DELETE FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID <> CURRENT_CONNECTION "
                     "AND MON$SYSTEM_FLAG = 0");
    } else {
        const QVariant holder = Valor(comu, "SELECT IS_USED_LOCK('TX#ANA')");
        ASSERT_TRUE(holder.isValid());
        comu.ExecSQL("KILL " + QString::number(holder.toLongLong()));
        ASSERT_TRUE(EsperaLockMariaDbLliure(comu, QStringLiteral("TX#ANA")));
    }
    tM72BDLock segon;
    EXPECT_TRUE(segon.Get_Lock("ANA", tM72BD_ComuPrograma, cSenseInfo));
    EXPECT_FALSE(primer.ComprovaBloqueig());
    EXPECT_FALSE(primer.HiHaAlgunBloqueig());
    EXPECT_TRUE(segon.ComprovaBloqueig());
    // The lost one may be asked for again, and is refused while the other holds it.
    EXPECT_FALSE(primer.Get_Lock("ANA", tM72BD_ComuPrograma, cSenseInfo));
}

INSTANTIATE_TEST_SUITE_P(Locks, LocksDb, TAXORA_ENGINES);

}  // namespace
