// The data-version upgrade chain on company databases made older than the program: the test takes
// the company database made from today's definitions and undoes the steps back to an older
// version (added columns dropped, dropped ones back, markers renamed back, the SII tables gone),
// puts rows in the old layout, runs the chain and checks the steps that ran, the version reached,
// every table's columns against today's definitions, and what each data statement did to the rows.
// Firebird and MariaDB.

#include "EmpresaTXFixture.h"
#include "SII.Tractaments.TransformacioVer17.h"
#include "SII.Tractaments.TransformacioVer18.h"
#include "TX.Tractaments.TransformacioVer16.h"
#include "TX.Tractaments.TransformacioVer17.h"
#include "TX.Tractaments.TransformacioVer18.h"
#include "UpgradeChain.h"

#include "DbTransactionScope.h"
#include "M72.BD.SQL.h"
#include "M72.Defs.Missatges.h"
#include "Printers.h"
#include "SqliteSession.h"

#include <memory>

namespace {

using tPassos = std::vector<std::shared_ptr<tTXPasTransformacio>>;

// The template arguments are the step classes; the result holds one object of each, in the order
// they are written.
template <typename... T>
tPassos passos()
{
    return {std::make_shared<T>()...};
}

// What a column dropped by a step was before it.
tTXColumna tipusAnterior(const QString& parColumna)
{
    // The steps' descriptions of a dropped column carry no type, so it has to be known here. The
    // two text columns of TX200 have their own cases; other dropped columns come back as amounts.
    if (parColumna == QLatin1String("D_MATR_ID"))
        return Text(9);
    if (parColumna == QLatin1String("D_MATR_RSO"))
        return Text(40);
    return Import142();
}

// Turns a step's changes into those that undo it, reading both tables and changes backwards so
// that the last change is undone first. Step 17B006, which adds D_SII_VOL and then renames
// D_VER2017A to D_VER2017B, becomes a rename back to D_VER2017A followed by a drop of D_SII_VOL.
QList<tTXCanvisTaula> inversos(const tTXPasTransformacio& parPas)
{
    QList<tTXCanvisTaula> inversos;
    const QList<tTXCanvisTaula> canvis = parPas.Canvis();
    for (auto taula = canvis.rbegin(); taula != canvis.rend(); ++taula) {
        tTXCanvisTaula invers{taula->Taula, {}};
        for (auto canvi = taula->Canvis.rbegin(); canvi != taula->Canvis.rend(); ++canvi) {
            switch (canvi->Canvi) {
            case tTXCanviColumna::Afegeix:
                invers.Canvis << Esborra(canvi->Columna);
                break;
            case tTXCanviColumna::Esborra:
                // The restored column gets no predecessor, as its old position is not recorded.
                // That does no harm to the later order check, because the upgrade drops it again.
                invers.Canvis << Afegeix(canvi->Columna, tipusAnterior(canvi->Columna), QString());
                break;
            case tTXCanviColumna::Reanomena:
                invers.Canvis << Reanomena(canvi->NouNom, canvi->Columna, QString());
                break;
            // Type changes and moves are left in place. The description holds only the new type
            // and position, so there is nothing to go back to, and the upgrade meets these columns
            // already changed.
            case tTXCanviColumna::CanviaTipus:
            case tTXCanviColumna::Mou:
                break;
            }
        }
        inversos << invers;
    }
    return inversos;
}

// A value as text, amounts with their decimals.
QString text(const QVariant& parValor)
{
    // A null shows as "-", which keeps it distinct from a blank text, shown as an empty string.
    if (parValor.isNull())
        return QStringLiteral("-");
    if (parValor.metaType() == QMetaType::fromType<Money>())
        return parValor.value<Money>().toString();
    return parValor.toString().trimmed();
}

QStringList noms(const tPassos& parPassos)
{
    QStringList noms;
    for (const auto& pas : parPassos)
        noms << pas->Nom();
    return noms;
}

// Fixture of the upgrade cases. It records the names of the steps run and works with companies 70
// to 79, which it deletes before and after each case.
class TransformacioVersioDadesTest : public EmpresaTXTest {
protected:
    void SetUp() override
    {
        EmpresaTXTest::SetUp();
        // The base set-up may have failed or skipped the engine; without a database neither the
        // listener nor the clean-up makes sense.
        if (HasFatalFailure() || IsSkipped())
            return;
        OnPasTransformacioTX = [this](const QString& parPas) { executats << parPas; };
        Neteja();
    }
    void TearDown() override
    {
        // The listener captures this fixture and has to go before the object does. It is also
        // cleared ahead of the chain run below, which is therefore not recorded.
        OnPasTransformacioTX = nullptr;
        OnProgresBD = nullptr;
        // No context means that the set-up never got a database, so there is nothing to restore.
        if (!context)
            return;
        // Whatever a case left, the next one starts from a current database.
        Neteja();
        // Writing the oldest accepted version makes the chain go through its steps again, whatever
        // state the case left. Changes already in place are skipped and the missing ones are made.
        EscriuVersioDadesTX(Connexio(), QStringLiteral("16.E"), false);
        TransformaVersioDadesTX(Connexio(), false);
    }

    void Neteja()
    {
        // The sixth character picks the company column. "TX180" has five letters, so taula[5] is
        // the closing zero and D_EMPRESA is used; in "TX190A" it is the A, which selects
        // R_EMPRESA.
        for (const char* taula : {"TX180", "TX190A", "TX200A", "TX200", "TX303", "TX347A"})
            Connexio().ExecSQL(QStringLiteral("DELETE FROM %1 WHERE %2 BETWEEN 70 AND 79")
                                   .arg(QLatin1String(taula), QLatin1String(taula[5] ? "R_EMPRESA" : "D_EMPRESA")));
        Connexio().ExecSQL(QStringLiteral("DELETE FROM TXPER WHERE P_EMPRESA BETWEEN 70 AND 79"));
        // The line table SIIAA is emptied before its book SIIA. A case that stopped halfway may
        // have left the SII tables dropped, so a table without columns is passed over. These
        // tables are emptied whole, not just for the test companies.
        for (const QString& sufix : {QStringLiteral("SIIAA"), QStringLiteral("SIIA"), QStringLiteral("SIIB")})
            if (!ColumnesTaula(Connexio(), QStringLiteral("TX") + sufix).isEmpty())
                Connexio().ExecSQL(QStringLiteral("DELETE FROM TX") + sufix);
        Connexio().ExecSQL(QStringLiteral("DELETE FROM TXEMP WHERE E_NUMERO BETWEEN 70 AND 79"));
    }

    // Undoes the steps, last first, and records parVersio.
    void Desfes(const tPassos& parPassos, const QString& parVersio)
    {
        for (auto pas = parPassos.rbegin(); pas != parPassos.rend(); ++pas) {
            // The step that creates the SII tables can't be undone from a list of column changes,
            // so its tables are dropped one by one from their definitions.
            if ((*pas)->Nom() == QLatin1String("tSIILGTransformaCreaSII")) {
                tM72DefTaules taules;
                DefineixTaulesSIIVer1_0(taules);
                // Goes from the last definition to the first, so that a table defined later, which
                // may refer to an earlier one, is dropped before it.
                for (auto taula = taules.rbegin(); taula != taules.rend(); ++taula) {
                    ASSERT_TRUE(ExecutaScriptSQL({QStringLiteral("DROP TABLE ") + taula->Nom}, &Connexio()))
                        << taula->Nom.toStdString();
                    // On Firebird a sequence is an object of its own that outlives its table, and
                    // it would be in the way when the table is created again. The result is not
                    // asserted, unlike that of the table.
                    if (!MySql())
                        ExecutaScriptSQL({QStringLiteral("DROP SEQUENCE ") + taula->Nom + QStringLiteral("_R_ID_GEN")},
                                         &Connexio());
                }
                // The chain adds E_SII itself just before the step, so it is dropped here along
                // with the tables.
                ASSERT_TRUE(AplicaCanvisColumnes(Connexio(), {{QStringLiteral("TXEMP"), {Esborra(QStringLiteral("E_SII"))}}}));
                continue;
            }
            ASSERT_TRUE(AplicaCanvisColumnes(Connexio(), inversos(**pas)))
                << (*pas)->Nom().toStdString() << ": " << Connexio().LastError().Message.toStdString();
            // MariaDB keeps instantly dropped columns in the rows until the table is rebuilt: cycles
            // of dropping and adding would outgrow its row size.
            if (MySql())
                for (const tTXCanvisTaula& taula : (*pas)->Canvis())
                    Executa(QStringLiteral("ALTER TABLE ") + taula.Taula + QStringLiteral(" FORCE"));
        }
        // Written last, when the structure already matches the version recorded.
        ASSERT_TRUE(EscriuVersioDadesTX(Connexio(), parVersio, false));
    }

    QString Versio() { return Valor(QStringLiteral("SELECT I_VERDAT FROM TXINI")).toString().trimmed(); }

    // Every company table has exactly the columns of today's definitions.
    void ComprovaColumnesActuals()
    {
        // Compares names in both directions: columns the table has and the definitions lack, and
        // the reverse. The message lists both, so one failure shows the whole difference.
        for (const tM72DefTaula& taula : context->Taules) {
            // Only tables of the company database whose names start with TX are changed by the
            // chain's steps and worth comparing.
            if (taula.TipusBaseDades != tM72BD_Empresa || !taula.Nom.startsWith(QLatin1String("TX")))
                continue;
            QStringList definides;
            for (int i = 0; i < taula.DefCamps->Count(); ++i)
                definides << taula.DefCamps->Items(i)->NomCamp.toUpper();
            QStringList columnes = ColumnesTaula(Connexio(), taula.Nom);
            QStringList sobrants = columnes;
            for (const QString& columna : definides)
                sobrants.removeAll(columna);
            QStringList absents = definides;
            for (const QString& columna : columnes)
                absents.removeAll(columna);
            EXPECT_TRUE(sobrants.isEmpty() && absents.isEmpty())
                << taula.Nom.toStdString() << " more: " << sobrants.join(u' ').toStdString()
                << " missing: " << absents.join(u' ').toStdString();
            // The tax tables' columns stand where the definitions put them.
            // (Model 202's upgrade puts D_ENT_L101 after D_ENT_L09, the definitions after D_ENT_NAV.)
            columnes.removeAll(QStringLiteral("D_ENT_L101"));
            definides.removeAll(QStringLiteral("D_ENT_L101"));
            // Order is compared only once the sets of names agree; otherwise a missing column
            // would be reported a second time as a wrong order.
            if (!taula.Nom.startsWith(QLatin1String("TXSII")) && sobrants.isEmpty() && absents.isEmpty())
                EXPECT_EQ(columnes, definides) << taula.Nom.toStdString();
        }
    }

    void Executa(const QString& parSQL) { Connexio().ExecSQL(parSQL); }

    // Names of the steps run since the last clear, in order, filled by the listener from SetUp.
    QStringList executats;
};

// Every step in chain order.
const tPassos cTots = passos<tTXTransforma16F, tTXTransforma17A, tSIILGTransformaCreaSII,
                             tSIILGArreglaPossibleErrorCopiesSeguretat, tSIILGTransformaSIIBAfegeix_R_MES_IVA,
                             tSIILGTransformaSIIAAfegeix_R_MES_IVA, tTXTransforma17B005, tTXTransforma17B177,
                             tTXTransforma17B006, tSIILGTransformaSIIVer1_1, tTXTransforma18B189,
                             tTXTransforma18B18A, tTXTransforma18B18B>();

// The given step and all those after it, in chain order. From tTXTransforma18B189 that is three
// steps; a name not in the chain gives an empty list.
tPassos desDe(const QString& parNom)
{
    tPassos resta;
    bool dins = false;
    for (const auto& pas : cTots) {
        dins = dins || pas->Nom() == parNom;
        if (dins)
            resta.push_back(pas);
    }
    return resta;
}

TEST_P(TransformacioVersioDadesTest, VersionsAntiguesArribenALaDelProgramaAmbElsPassosDeLaCadena)
{
    const QStringList tots = noms(cTots);
    // The full list of names without the given ones, for databases that start partway along the
    // chain.
    auto sense = [&tots](const QStringList& parFora) {
        QStringList resta = tots;
        for (const QString& nom : parFora)
            resta.removeAll(nom);
        return resta;
    };
    // One starting point: the version to record, the first step to undo (empty undoes none) and
    // the steps the chain is expected to run.
    struct Cas {
        QString Versio;
        QString PrimerDesfet;
        QStringList Executats;
    };
    // The recorded version and the first step undone must agree: 17.B002 goes with undoing from
    // step 003 on. The last case is already current, so it expects no steps at all.
    const QList<Cas> casos{
        {QStringLiteral("16.E"), QStringLiteral("tTXTransforma16F"), tots},
        {QStringLiteral("17.B"), QStringLiteral("tSIILGTransformaCreaSII"),
         sense({QStringLiteral("tTXTransforma16F"), QStringLiteral("tTXTransforma17A")})},
        {QStringLiteral("17.B002"), QStringLiteral("tSIILGTransformaSIIBAfegeix_R_MES_IVA"),
         sense({QStringLiteral("tTXTransforma16F"), QStringLiteral("tTXTransforma17A"),
                QStringLiteral("tSIILGTransformaCreaSII"), QStringLiteral("tSIILGArreglaPossibleErrorCopiesSeguretat")})},
        {QStringLiteral("17.B18B"), QString(), {}}};
    for (const Cas& cas : casos) {
        SCOPED_TRACE(cas.Versio.toStdString());
        tPassos desfets = cas.PrimerDesfet.isEmpty() ? tPassos() : desDe(cas.PrimerDesfet);
        Desfes(desfets, cas.Versio);
        if (HasFatalFailure())
            return;
        // Drops the names left by the previous case of the loop.
        executats.clear();
        // A current database also returns this result, since the last stage does not report
        // whether any step ran.
        EXPECT_EQ(TransformaVersioDadesTX(Connexio(), false), tM72Transf_OkTransformades)
            << Connexio().LastError().Message.toStdString();
        EXPECT_EQ(executats, cas.Executats);
        EXPECT_EQ(Versio(), QStringLiteral("17.B18B"));
        ComprovaColumnesActuals();
    }
}

// A database left at 177 by the prior-year edition has neither 006 nor the SII layout 1.1.
TEST_P(TransformacioVersioDadesTest, LaVersioDeLEdicioAnteriorFa006IContinua)
{
    // Undoing from step 17B006 renames D_VER2017B away in TX303, which is what makes stage 18 run
    // that step although 177 is higher than 006.
    Desfes(desDe(QStringLiteral("tTXTransforma17B006")), QStringLiteral("17.B177"));
    if (HasFatalFailure())
        return;
    QList<std::pair<int, int>> progres;
    OnProgresBD = [&progres](int parPosicio, int parMaxim) { progres.append({parPosicio, parMaxim}); };
    EXPECT_EQ(TransformaVersioDadesTX(Connexio(), true), tM72Transf_OkTransformades);
    // Step 17B177 is not in the list: TX200 still has D_VER2017A, so 188 is recorded without
    // running it again.
    EXPECT_EQ(executats, noms(desDe(QStringLiteral("tTXTransforma17B006"))));
    EXPECT_EQ(Versio(), QStringLiteral("17.B18B"));
    ComprovaColumnesActuals();
    ASSERT_FALSE(progres.isEmpty());
    // Stage 16 reports row 0 before it looks for work, and stage 18 ends at row 15 of 15, so the
    // bar starts empty and finishes full even when steps are skipped.
    EXPECT_EQ(progres.first(), std::make_pair(0, 15));
    EXPECT_EQ(progres.last(), std::make_pair(15, 15));
}

TEST_P(TransformacioVersioDadesTest, DadesMassaAntiguesIMesModernesNoEsToquen)
{
    // 16.D is just below the limit of 16.E; 15.Z999 shows that a high sub-version does not make up
    // for an old major part.
    for (const char* versio : {"16.D", "15.Z999"}) {
        EscriuVersioDadesTX(Connexio(), QString::fromLatin1(versio), false);
        EXPECT_EQ(TransformaVersioDadesTX(Connexio(), false), tM72Transf_ErrorVerssioMassaAntiga) << versio;
        EXPECT_EQ(Versio(), QString::fromLatin1(versio));
    }
    // Same major part as the program's version and a sub-version one letter higher, so the second
    // half of the comparison is what refuses it.
    EscriuVersioDadesTX(Connexio(), QStringLiteral("17.B18C"), false);
    EXPECT_EQ(TransformaVersioDadesTX(Connexio(), false), tM72Transf_ErrorVerssioMesModerna);
    EXPECT_EQ(Versio(), QStringLiteral("17.B18C"));
    {
        // The scope ends without a Commit, so the deleted TXINI row is back for the checks that
        // follow.
        DbTransactionScope transaccio(Connexio());
        Executa(QStringLiteral("DELETE FROM TXINI"));
        EXPECT_EQ(TransformaVersioDadesTX(Connexio(), false), tM72Transf_ErrorVerssioMassaAntiga);
    }
    EXPECT_TRUE(executats.isEmpty());
    // Back at the program's version, the chain succeeds and still runs no step.
    EscriuVersioDadesTX(Connexio(), QStringLiteral("17.B18B"), false);
    EXPECT_EQ(TransformaVersioDadesTX(Connexio(), false), tM72Transf_OkTransformades);
    EXPECT_TRUE(executats.isEmpty());
}

// Rows written in the old layout come through, changed only as each step's data statements say.
TEST_P(TransformacioVersioDadesTest, LesDadesPassenPelsCanvisDeCadaPas)
{
    Desfes(desDe(QStringLiteral("tTXTransforma16F")), QStringLiteral("16.E"));
    if (HasFatalFailure())
        return;
    tM72Opcions empresa;
    empresa.fPosaValorOpcio(QStringLiteral("E_NOMBRE"), QStringLiteral("CAÑADA Y ÁLAMO SL"));
    empresa.fPosaValorOpcio(QStringLiteral("E_200"), QStringLiteral("S"));
    // Company 70 files model 200 and has no return, so it should be given one. Company 71 gets its
    // own TX200 row below and must end up with no second one.
    CreaEmpresa(70, empresa);
    CreaEmpresa(71);
    // Three filled pairs with different values, so that each one can be followed to its new place;
    // pair 5 starts out unset.
    Executa(QStringLiteral("INSERT INTO TX200A (R_EMPRESA, R_PERIODO, R_NUM_DEC, R_CONTENT, R_CLAVE2, R_IMPORT02, "
                           "R_CLAVE3, R_IMPORT03, R_CLAVE4, R_IMPORT04) VALUES (71,'AN',0,'P_CAID01','K2',2,'K3',3,'K4',4)"));
    Executa(QStringLiteral("INSERT INTO TX200A (R_EMPRESA, R_PERIODO, R_NUM_DEC, R_CONTENT) VALUES (71,'AN',0,'P_OEVR01')"));
    Executa(QStringLiteral("INSERT INTO TX200A (R_EMPRESA, R_PERIODO, R_NUM_DEC, R_CONTENT) VALUES (71,'AN',0,'P_OPEV01')"));
    Executa(QStringLiteral("INSERT INTO TX200A (R_EMPRESA, R_PERIODO, R_NUM_DEC, R_CONTENT, R_CLAVE2, R_IMPORT02) "
                           "VALUES (71,'AN',0,'OTRO','K2',2)"));
    Executa(QStringLiteral("INSERT INTO TX200 (D_EMPRESA, D_PERIODO, D_NUM_DEC) VALUES (71,'AN',0)"));
    int id = 0;
    // Z stands for a value that the conversion does not know and must leave alone. The rows get
    // the numbers 7101 to 7103 and carry their flag in the name, by which they are found later.
    for (const char* flag : {"S", "N", "Z"})
        Executa(QStringLiteral("INSERT INTO TX347A (R_ID, R_EMPRESA, R_PERIODO, R_NUM_DEC, R_NOMBRE, R_OPE_SEG, R_REG_ADU) "
                               "VALUES (%1,71,'AN',0,'PEÑA %2','%2','%2')")
                    .arg(7100 + ++id)
                    .arg(QLatin1String(flag)));
    Executa(QStringLiteral("INSERT INTO TX180 (D_EMPRESA, D_PERIODO, D_NUM_DEC) VALUES (71,'AN',0)"));
    Executa(QStringLiteral("INSERT INTO TX180 (D_EMPRESA, D_PERIODO, D_NUM_DEC) VALUES (71,'AN',1)"));
    Executa(QStringLiteral("INSERT INTO TX303 (D_EMPRESA, D_PERIODO, D_NUM_DEC, D_001) VALUES (71,'1T',0,1234.56)"));
    // Both rows are equal except for the subkey, so a condition that is too wide would show up in
    // the row with 26.
    for (int subclau : {25, 26})
        Executa(QStringLiteral("INSERT INTO TX190A (R_EMPRESA, R_PERIODO, R_NUM_DEC, R_NIF_DEC, R_CLAVE, R_SUBCLAVE, "
                               "R_EJER_DEV) VALUES (71,'AN',0,'12345678Z','L',%1,0)")
                    .arg(subclau));

    ASSERT_EQ(TransformaVersioDadesTX(Connexio(), false), tM72Transf_OkTransformades)
        << Connexio().LastError().Message.toStdString();

    // Model 200: the capital-grant pairs move up, two kinds of rows go, the others stay.
    auto fila200A = [this](const char* parContingut) {
        // Returns the pairs 2 to 5 of one row as a single line of text, or an empty string when
        // the row does not exist.
        auto query = Connexio().Open(QStringLiteral("SELECT R_CLAVE2, R_IMPORT02, R_CLAVE3, R_IMPORT03, R_CLAVE4, "
                                                    "R_IMPORT04, R_CLAVE5, R_IMPORT05 FROM TX200A WHERE R_EMPRESA=71 AND "
                                                    "R_CONTENT='%1'")
                                         .arg(QLatin1String(parContingut)));
        QStringList valors;
        if (query->Next())
            for (int i = 0; i < 8; ++i)
                valors << text(query->Value(i));
        return valors.join(u' ');
    };
    // Amount 2 is now 0 and its old value 2 sits in pair 3, with key K2 in both; the 3 and the 4
    // have moved on to pairs 4 and 5.
    EXPECT_EQ(fila200A("P_CAID01"), QStringLiteral("K2 0 K2 2 K3 3 K4 4"));
    // Blank keys are trimmed to nothing, which leaves two spaces before each zero. This row
    // matches none of the statements and keeps its pair.
    EXPECT_EQ(fila200A("OTRO"), QStringLiteral("K2 2  0  0  0"));
    // Four rows were inserted for company 71 and the two of kinds P_OEVR and P_OPEV are deleted.
    EXPECT_EQ(Compta(QStringLiteral("SELECT COUNT(*) FROM TX200A WHERE R_EMPRESA=71")), 2);
    // The company filing 200 without a return gets its annual one; the other keeps its own.
    EXPECT_EQ(Valor(QStringLiteral("SELECT D_USUARIO FROM TX200 WHERE D_EMPRESA=70 AND D_PERIODO='AN' AND D_NUM_DEC=0"))
                  .toString(),
              QStringLiteral("X"));
    // One row for each company: the one added for 70 and the one that 71 already had.
    EXPECT_EQ(Compta(QStringLiteral("SELECT COUNT(*) FROM TX200 WHERE D_EMPRESA BETWEEN 70 AND 71")), 2);
    // Model 347's flags: S to X, N to blank, others as they were.
    for (const auto& [nom, esperat] : {std::pair{"PEÑA S", "X"}, {"PEÑA N", ""}, {"PEÑA Z", "Z"}}) {
        // The name is passed as a parameter and not written into the SQL, so the Ñ goes through
        // the driver's own conversion.
        auto query = Connexio().Open(QStringLiteral("SELECT R_OPE_SEG, R_REG_ADU FROM TX347A WHERE R_NOMBRE=:N"),
                                     DbParams({{QStringLiteral("N"), QString::fromUtf8(nom)}}));
        ASSERT_TRUE(query->Next()) << nom;
        EXPECT_EQ(query->Value(0).toString().trimmed(), QString::fromLatin1(esperat)) << nom;
        EXPECT_EQ(query->Value(1).toString().trimmed(), QString::fromLatin1(esperat)) << nom;
    }
    // Later returns are substitutive, first returns stay blank.
    EXPECT_EQ(Valor(QStringLiteral("SELECT D_COM_SUS FROM TX180 WHERE D_EMPRESA=71 AND D_NUM_DEC=1")).toString(),
              QStringLiteral("S"));
    EXPECT_TRUE(Valor(QStringLiteral("SELECT D_COM_SUS FROM TX180 WHERE D_EMPRESA=71 AND D_NUM_DEC=0"))
                    .toString()
                    .trimmed()
                    .isEmpty());
    // Key L, subkey 25 is 28 now; 26 stays.
    EXPECT_EQ(Compta(QStringLiteral("SELECT COUNT(*) FROM TX190A WHERE R_EMPRESA=71 AND R_SUBCLAVE=28")), 1);
    EXPECT_EQ(Compta(QStringLiteral("SELECT COUNT(*) FROM TX190A WHERE R_EMPRESA=71 AND R_SUBCLAVE=26")), 1);
    // The amounts of the old layout are kept; the new boxes start at zero.
    auto query = Connexio().Open(QStringLiteral("SELECT D_001, D_700, D_SII_VOL FROM TX303 WHERE D_EMPRESA=71"));
    ASSERT_TRUE(query->Next());
    // An amount entered under the old layout, with its decimals intact after columns were added
    // and dropped around it.
    EXPECT_EQ(text(query->Value(0)), QStringLiteral("1234.56"));
    EXPECT_EQ(text(query->Value(1)), QStringLiteral("0"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT E_NOMBRE FROM TXEMP WHERE E_NUMERO=70")).toString(),
              QStringLiteral("CAÑADA Y ÁLAMO SL"));
}

// The SII books' month and period columns, and layout 1.1's defaults, from rows of version 17.B002.
TEST_P(TransformacioVersioDadesTest, LesDadesSIIPrenenElMesIElPeriode)
{
    // 17.B002 is the last version before the month and period columns, so steps 003 and 004 have
    // to fill them in for the rows inserted here.
    Desfes(desDe(QStringLiteral("tSIILGTransformaSIIBAfegeix_R_MES_IVA")), QStringLiteral("17.B002"));
    if (HasFatalFailure())
        return;
    CreaEmpresa(72);
    Executa(QStringLiteral("INSERT INTO TXSIIA (R_ID, R_EMPRESA, R_FECH_FAC) VALUES (1,72,'2018-07-15')"));
    // A record without a date in each book checks what the steps write when there is no month to
    // take.
    Executa(QStringLiteral("INSERT INTO TXSIIA (R_ID, R_EMPRESA) VALUES (2,72)"));
    Executa(QStringLiteral("INSERT INTO TXSIIAA (R_ID, R_TIPO, R_LINEA) VALUES (1,'S',0)"));
    Executa(QStringLiteral("INSERT INTO TXSIIAA (R_ID, R_TIPO, R_LINEA) VALUES (1,'S',3)"));
    Executa(QStringLiteral("INSERT INTO TXSIIB (R_ID, R_EMPRESA, R_FECH_CON) VALUES (1,72,'2018-11-30')"));
    Executa(QStringLiteral("INSERT INTO TXSIIB (R_ID, R_EMPRESA) VALUES (2,72)"));

    ASSERT_EQ(TransformaVersioDadesTX(Connexio(), false), tM72Transf_OkTransformades)
        << Connexio().LastError().Message.toStdString();

    auto fila = [this](const QString& parTaula, int parId) {
        // Gives month and period joined by a slash, "7/07" for a July date; a row that is not
        // found gives an empty string, which matches none of the expected values.
        auto query = Connexio().Open(QStringLiteral("SELECT R_MES_IVA, R_PER_IVA FROM %1 WHERE R_ID=%2").arg(parTaula).arg(parId));
        return query->Next() ? query->Value(0).toString() + u'/' + query->Value(1).toString().trimmed() : QString();
    };
    EXPECT_EQ(fila(QStringLiteral("TXSIIA"), 1), QStringLiteral("7/07"));
    // With no date the month is 0 and the period 00, not null.
    EXPECT_EQ(fila(QStringLiteral("TXSIIA"), 2), QStringLiteral("0/00"));
    EXPECT_EQ(fila(QStringLiteral("TXSIIB"), 1), QStringLiteral("11/11"));
    EXPECT_EQ(fila(QStringLiteral("TXSIIB"), 2), QStringLiteral("0/00"));
    EXPECT_EQ(Compta(QStringLiteral("SELECT COUNT(*) FROM TXSIIA WHERE R_CON='S'")), 2);
    // The lines went in as 0 and 3. Finding two rows among 3 and 50 means that 0 has become 50 and
    // 3 has stayed.
    EXPECT_EQ(Compta(QStringLiteral("SELECT COUNT(*) FROM TXSIIAA WHERE R_LINEA IN (3,50)")), 2);
}

// A step that fails ends the chain at the version last written, its data untouched; once the
// cause is gone the next run takes up the steps from there, skipping the changes already made.
TEST_P(TransformacioVersioDadesTest, UnPasQueFallaAturaLaCadenaILaSegentLaContinua)
{
    // From 17.B002, steps 003 and 004 succeed before 005 meets the missing column, so the failure
    // comes in the middle of a run and not at its start.
    Desfes(desDe(QStringLiteral("tSIILGTransformaSIIBAfegeix_R_MES_IVA")), QStringLiteral("17.B002"));
    if (HasFatalFailure())
        return;
    CreaEmpresa(73);
    Executa(QStringLiteral("INSERT INTO TX347A (R_ID, R_EMPRESA, R_PERIODO, R_NUM_DEC, R_OPE_SEG) VALUES (7301,73,'AN',0,'S')"));
    // 005's updates of model 347 cannot run without this column.
    ASSERT_TRUE(AplicaCanvisColumnes(Connexio(), {{QStringLiteral("TX347A"), {Esborra(QStringLiteral("R_REG_ADU"))}}}));

    EXPECT_EQ(TransformaVersioDadesTX(Connexio(), false), tM72Transf_ErrorTransformacio);
    EXPECT_EQ(executats.last(), QStringLiteral("tTXTransforma17B005"));
    // The version of the last step that succeeded; 005 wrote none.
    EXPECT_EQ(Versio(), QStringLiteral("17.B004"));
    // Step 005 updates R_OPE_SEG first and R_REG_ADU last, so this row had already become X when
    // the step failed. S shows that the transaction took the change back.
    EXPECT_EQ(Valor(QStringLiteral("SELECT R_OPE_SEG FROM TX347A WHERE R_ID=7301")).toString(), QStringLiteral("S"));

    // Puts the column back where it was, after R_OPE_ISP, because the final check also compares
    // the order of the columns.
    ASSERT_TRUE(AplicaCanvisColumnes(Connexio(), {{QStringLiteral("TX347A"), {Afegeix(QStringLiteral("R_REG_ADU"), Text(1),
                                                                                        QStringLiteral("R_OPE_ISP"))}}}));
    executats.clear();
    EXPECT_EQ(TransformaVersioDadesTX(Connexio(), false), tM72Transf_OkTransformades)
        << Connexio().LastError().Message.toStdString();
    // The second run begins with the step that failed; 003 and 004 are behind the recorded
    // version.
    EXPECT_EQ(executats.first(), QStringLiteral("tTXTransforma17B005"));
    EXPECT_EQ(Versio(), QStringLiteral("17.B18B"));
    // The same row that kept its S before is now converted.
    EXPECT_EQ(Valor(QStringLiteral("SELECT R_OPE_SEG FROM TX347A WHERE R_ID=7301")).toString(), QStringLiteral("X"));
    ComprovaColumnesActuals();
}

// A database restored from a backup always goes through the repair of the SII line tables; with
// lines in them the user is told, every book is emptied and the header forgets its dates. With
// none, nothing is touched and nobody is told.
TEST_P(TransformacioVersioDadesTest, UnaCopiaRestauradaPassaPerLaReparacioDelsLlibresSII)
{
    QList<qintptr> missatges;
    // Stands in for the main window: it collects the number of each message sent to the user. It
    // holds a reference to a local list, so it has to be removed before the test ends.
    OnEnviaMissatgePrincipal = [&missatges](int parMissatge, qintptr parWParam, qintptr) -> qintptr {
        if (parMissatge == M72MSG_MissatgeNum)
            missatges << parWParam;
        return 0;
    };
    CreaEmpresa(74);
    Executa(QStringLiteral("INSERT INTO TXSII (D_EMPRESA, D_FECHT_A, D_FECHP_H) VALUES (74,'2018-03-31','2018-04-02')"));
    // The pass without lines comes first: it leaves the TXSII header with its dates, which the
    // second pass then expects to see cleared.
    for (bool ambLinies : {false, true}) {
        SCOPED_TRACE(ambLinies);
        missatges.clear();
        Executa(QStringLiteral("INSERT INTO TXSIIB (R_ID, R_EMPRESA) VALUES (1,74)"));
        if (ambLinies)
            Executa(QStringLiteral("INSERT INTO TXSIIBB (R_ID, R_TIPO, R_NUM_FACAR, R_FECH_FAC) "
                                   "VALUES (1,'R','F-1','2018-01-10')"));
        // Version 17.B001 makes the repair the first step due, and the mark in I_VERPAS2 is set
        // along with it.
        Executa(QStringLiteral("UPDATE TXINI SET I_VERPAS2='*', I_VERDAT='17.B001'"));
        EXPECT_EQ(TransformaVersioDadesTX(Connexio(), false), tM72Transf_OkTransformades)
            << Connexio().LastError().Message.toStdString();
        // value(0) gives an empty string when no step ran, so the check fails without reading past
        // the end of the list.
        EXPECT_EQ(executats.value(0), QStringLiteral("tSIILGArreglaPossibleErrorCopiesSeguretat"));
        EXPECT_EQ(Versio(), QStringLiteral("17.B18B"));
        EXPECT_EQ(missatges, ambLinies ? QList<qintptr>{60185} : QList<qintptr>{});
        // Without lines the book keeps its row; with them it is emptied together with the lines.
        EXPECT_EQ(Compta(QStringLiteral("SELECT COUNT(*) FROM TXSIIB")), ambLinies ? 0 : 1);
        EXPECT_EQ(Compta(QStringLiteral("SELECT COUNT(*) FROM TXSIIBB")), 0);
        EXPECT_EQ(Compta(QStringLiteral("SELECT COUNT(*) FROM TXSII WHERE D_FECHT_A IS NULL AND D_FECHP_H IS NULL")),
                  ambLinies ? 1 : 0);
        // The header row itself stays in both passes; at most its dates are cleared.
        EXPECT_EQ(Compta(QStringLiteral("SELECT COUNT(*) FROM TXSII")), 1);
        // Takes the mark and the book row away, so that the next pass can insert number 1 again.
        Executa(QStringLiteral("UPDATE TXINI SET I_VERPAS2=' '"));
        Executa(QStringLiteral("DELETE FROM TXSIIB"));
        executats.clear();
    }
    // The line tables point at their book again.
    EXPECT_THROW(Executa(QStringLiteral("INSERT INTO TXSIIBB (R_ID, R_TIPO, R_NUM_FACAR, R_FECH_FAC) "
                                        "VALUES (99,'R','F-9','2018-01-10')")),
                 DbEngineError);
    // Not part of TearDown, so it is reset here, while the list it refers to still exists.
    OnEnviaMissatgePrincipal = nullptr;
    Executa(QStringLiteral("DELETE FROM TXSII"));
}

// Runs every case of the fixture once on Firebird and once on MySQL, with NomEngine naming the
// runs.
INSTANTIATE_TEST_SUITE_P(Engines, TransformacioVersioDadesTest, ::testing::Values(te_FireBird, te_MySql), NomEngine);

// An engine other than the two raises before any statement runs.
TEST(TransformacioVersioDadesSqlite, SGBDNoSoportat)
{
    // An in-memory SQLite database with just the tables and columns needed to get as far as the
    // first step.
    DbConnection connexio;
    connexio.Params() = {QStringLiteral("DriverID=") + QLatin1String(cSqliteDriverId), QStringLiteral("Database=:memory:")};
    connexio.Connect();
    connexio.ExecSQL(QStringLiteral("CREATE TABLE TXINI (I_VERDAT VARCHAR(7))"));
    connexio.ExecSQL(QStringLiteral("CREATE TABLE TX200 (D_EMPRESA INTEGER)"));
    connexio.ExecSQL(QStringLiteral("INSERT INTO TXINI VALUES ('16.E')"));
    try {
        // 16.E passes the version check, so step 16.F starts and its engine check raises. The
        // exception goes through all the stages, as none of them catches it.
        TransformaVersioDadesTX(connexio, false);
        FAIL() << "no exception";
    } catch (const DbEngineError& error) {
        EXPECT_EQ(error.Missatge(), QStringLiteral("SGBD no soportado"));
    }
    auto query = connexio.Open(QStringLiteral("SELECT I_VERDAT FROM TXINI"));
    ASSERT_TRUE(query->Next());
    // The version is unchanged, so nothing was recorded for the step that could not start.
    EXPECT_EQ(query->Value(0).toString(), QStringLiteral("16.E"));
}

}  // namespace
