/*
 * Checks a newly created company database against the table definitions it was made from, on
 * Firebird and on MariaDB. Each engine's catalogue is read through its own three queries and
 * turned into one common text form, so a single set of comparisons serves both. Further tests look
 * at the first rows, the column defaults, the foreign keys with their cascades, and the company
 * locks. The last one compares tables created together in one transaction with tables created one
 * by one.
 */
#include "EmpresaTXFixture.h"
#include "FirebirdCatalogue.h"
#include "M72.BD.Locks.h"
#include "TX.Defs.DadesInicials.h"
#include "TX.Defs.VarIni.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QHash>
#include <QMap>

namespace {

// A column as the catalogue declares it: kind (C text, N exact number, I integer, D date,
// S timestamp, T time, B blob) with its length and decimals where they apply.
QString Tipus(QChar parClasse, int parLongitud = 0, int parDecimals = 0)
{
    if (parClasse == u'C')
        return QStringLiteral("C(%1)").arg(parLongitud);
    if (parClasse == u'N')
        return QStringLiteral("N(%1,%2)").arg(parLongitud).arg(parDecimals);
    return QString(parClasse);
}

// Gives the kind a defined field should have in the catalogue, in the text that the engines'
// TipusColumna functions produce.
QString TipusEsperat(const tM72DefinicioCamp& parCamp)
{
    switch (parCamp.Tipus) {
    case tCaracter:
        return Tipus(u'C', parCamp.Longitud);
    case tNumeric:
    case tNumericPositiu:
    case tMoneda:
        // Without decimals a plain number is stored as an integer, while money stays an exact
        // number: a tNumeric of length 8 gives "I" with 0 decimals and "N(8,2)" with 2, but a
        // tMoneda of length 8 with 0 decimals gives "N(8,0)".
        return parCamp.Decimals > 0 || parCamp.Tipus == tMoneda
                   ? Tipus(u'N', parCamp.Longitud, parCamp.Decimals)
                   : Tipus(u'I');
    case tSubcompte:
        return Tipus(u'I');
    case tMemorandum:
        return Tipus(u'B');
    case tData:
        return Tipus(u'D');
    case tHora:
        return Tipus(u'T');
    case tDataHora:
        return Tipus(u'S');
    case tBoolea:
        // A boolean field has no expected kind. It ends as "?", which neither engine's reader
        // returns, so a table that had one would fail the comparison.
        break;
    }
    return QStringLiteral("?");
}

// The catalogue in a form that does not depend on the engine. The maps are sorted by table name,
// and the lists keep the order in which the queries return their rows.
struct Cataleg {
    // Table -> "NAME TYPE" of each column, in column order.
    QMap<QString, QStringList> Columnes;
    // Table -> primary key columns in key order.
    QMap<QString, QStringList> Claus;
    // Table -> foreign keys written as the definitions write them ("*" for a cascaded delete).
    QMap<QString, QStringList> ForeignKeys;
};

QString Text(const DbQuery& parQuery, int parColumna)
{
    // Firebird pads the names in its system tables with blanks, which would spoil comparisons and
    // map keys.
    return parQuery.Value(parColumna).toString().trimmed();
}

// Foreign keys come one row per column: constraint, table, column, cascaded, referenced
// table, referenced column, updates cascaded.
void AfegeixForeignKeys(DbQuery& parQuery, Cataleg& parCataleg)
{
    // The maps are keyed by table and constraint together, so that constraints of the same name in
    // two tables stay apart.
    QMap<QString, QStringList> locals, referenciats;
    QMap<QString, QString> taula, taulaReferenciada;
    QMap<QString, bool> cascada;
    while (parQuery.Next()) {
        const QString nom = Text(parQuery, 1) + u'.' + Text(parQuery, 0);
        taula[nom] = Text(parQuery, 1);
        // A key of several columns takes one row for each; appending them in row order keeps every
        // local column at the same place as the column it refers to.
        locals[nom] << Text(parQuery, 2);
        cascada[nom] = Text(parQuery, 3) == QLatin1String("CASCADE");
        taulaReferenciada[nom] = Text(parQuery, 4);
        referenciats[nom] << Text(parQuery, 5);
        // The written form of a key has no mark for the update rule, so the rule is checked here,
        // while the row is at hand.
        EXPECT_EQ(Text(parQuery, 6), "CASCADE") << nom.toStdString();
    }
    // A cascaded key on A and B that refers to C and D of table T reads "*A;B|T(C;D)"; without the
    // cascade the asterisk is missing.
    for (const QString& nom : taula.keys())
        parCataleg.ForeignKeys[taula[nom]] << (cascada[nom] ? QStringLiteral("*") : QString()) + locals[nom].join(u';')
                                                  + u'|' + taulaReferenciada[nom] + u'(' + referenciats[nom].join(u';')
                                                  + u')';
}

// What one engine's catalogue is asked, and how a row of its columns query (table, column,
// then the engine's own description of the type) reads as a kind.
struct ConsultesCataleg {
    const char* Columnes;
    const char* Claus;
    const char* ForeignKeys;
    QString (*TipusColumna)(const DbQuery& parColumna);
};

// Runs the three queries and gathers their rows by table. Nothing is sorted here: the order of
// columns and keys comes from the ORDER BY of each query, so a query without it would make the
// list comparisons unreliable.
Cataleg LlegeixCataleg(DbConnection& parConnexio, const ConsultesCataleg& parConsultes)
{
    Cataleg cataleg;
    auto columnes = parConnexio.Open(parConsultes.Columnes);
    while (columnes->Next())
        cataleg.Columnes[Text(*columnes, 0)] << Text(*columnes, 1) + u' ' + parConsultes.TipusColumna(*columnes);
    auto claus = parConnexio.Open(parConsultes.Claus);
    while (claus->Next())
        cataleg.Claus[Text(*claus, 0)] << Text(*claus, 1);
    auto foreignKeys = parConnexio.Open(parConsultes.ForeignKeys);
    AfegeixForeignKeys(*foreignKeys, cataleg);
    return cataleg;
}

QString TipusColumnaFireBird(const DbQuery& parColumna)
{
    const int tipus = parColumna.Value(2).toInt();
    const int subtipus = parColumna.Value(3).toInt();
    const int escala = parColumna.Value(5).toInt();
    // The length is taken from the catalogue's count of characters, not of bytes, so it can be
    // compared with the defined length whatever the character set.
    if (tipus == 14 || tipus == 37)
        return Tipus(u'C', parColumna.Value(6).toInt());
    // Exact numbers are kept in integer types with a negative scale: type 16 with precision 15 and
    // scale -2 reads "N(15,2)". The subtype is looked at as well, because a number declared with
    // no decimals has scale 0 and would pass for a plain integer.
    if ((tipus == 7 || tipus == 8 || tipus == 16) && (escala < 0 || subtipus > 0))
        return Tipus(u'N', parColumna.Value(4).toInt(), -escala);
    if (tipus == 7 || tipus == 8 || tipus == 16)
        return Tipus(u'I');
    // An unknown type comes back as its number, so that the failed comparison shows which one it
    // was.
    return QHash<int, QString>{{12, "D"}, {13, "T"}, {35, "S"}, {261, "B"}}.value(tipus, QString::number(tipus));
}

// The first query leaves out system tables and views. In the third, the segments of the local
// index and of the referenced one are joined on their position; without that condition a key of
// two columns would return four rows instead of two.
const ConsultesCataleg cCatalegFireBird = {
    "SELECT RF.RDB$RELATION_NAME, RF.RDB$FIELD_NAME, F.RDB$FIELD_TYPE, F.RDB$FIELD_SUB_TYPE, "
    "F.RDB$FIELD_PRECISION, F.RDB$FIELD_SCALE, F.RDB$CHARACTER_LENGTH "
    "FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
    "JOIN RDB$RELATIONS R ON R.RDB$RELATION_NAME = RF.RDB$RELATION_NAME "
    "WHERE R.RDB$SYSTEM_FLAG = 0 AND R.RDB$VIEW_BLR IS NULL "
    "ORDER BY RF.RDB$RELATION_NAME, RF.RDB$FIELD_POSITION",
    "SELECT RC.RDB$RELATION_NAME, S.RDB$FIELD_NAME FROM RDB$RELATION_CONSTRAINTS RC "
    "JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = RC.RDB$INDEX_NAME "
    "WHERE RC.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY' ORDER BY RC.RDB$RELATION_NAME, S.RDB$FIELD_POSITION",
    "SELECT RC.RDB$CONSTRAINT_NAME, RC.RDB$RELATION_NAME, S.RDB$FIELD_NAME, REF.RDB$DELETE_RULE, "
    "RCU.RDB$RELATION_NAME, SU.RDB$FIELD_NAME, REF.RDB$UPDATE_RULE "
    "FROM RDB$RELATION_CONSTRAINTS RC "
    "JOIN RDB$REF_CONSTRAINTS REF ON REF.RDB$CONSTRAINT_NAME = RC.RDB$CONSTRAINT_NAME "
    "JOIN RDB$RELATION_CONSTRAINTS RCU ON RCU.RDB$CONSTRAINT_NAME = REF.RDB$CONST_NAME_UQ "
    "JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = RC.RDB$INDEX_NAME "
    "JOIN RDB$INDEX_SEGMENTS SU ON SU.RDB$INDEX_NAME = RCU.RDB$INDEX_NAME "
    "AND SU.RDB$FIELD_POSITION = S.RDB$FIELD_POSITION "
    "WHERE RC.RDB$CONSTRAINT_TYPE = 'FOREIGN KEY' ORDER BY RC.RDB$CONSTRAINT_NAME, S.RDB$FIELD_POSITION",
    &TipusColumnaFireBird,
};

QString TipusColumnaMySql(const DbQuery& parColumna)
{
    const QString tipus = Text(parColumna, 2).toLower();
    if (tipus == QLatin1String("char") || tipus == QLatin1String("varchar"))
        return Tipus(u'C', parColumna.Value(3).toInt());
    if (tipus == QLatin1String("decimal"))
        return Tipus(u'N', parColumna.Value(4).toInt(), parColumna.Value(5).toInt());
    // The ending covers the whole family, such as smallint, int and bigint, whose width is not
    // compared.
    if (tipus.endsWith(QLatin1String("int")))
        return Tipus(u'I');
    if (tipus.endsWith(QLatin1String("blob")) || tipus.endsWith(QLatin1String("text")))
        return Tipus(u'B');
    // A type outside the table keeps its own name, which then shows in the failure message.
    return QHash<QString, QString>{{"date", "D"}, {"time", "T"}, {"datetime", "S"}}.value(tipus, tipus);
}

// DATABASE() limits the queries to the database in use, as information_schema covers the whole
// server. MariaDB always names a primary key PRIMARY, and only the foreign key rows of
// KEY_COLUMN_USAGE have a referenced table.
const ConsultesCataleg cCatalegMySql = {
    "SELECT TABLE_NAME, COLUMN_NAME, DATA_TYPE, CHARACTER_MAXIMUM_LENGTH, NUMERIC_PRECISION, NUMERIC_SCALE "
    "FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = DATABASE() ORDER BY TABLE_NAME, ORDINAL_POSITION",
    "SELECT TABLE_NAME, COLUMN_NAME FROM information_schema.KEY_COLUMN_USAGE "
    "WHERE TABLE_SCHEMA = DATABASE() AND CONSTRAINT_NAME = 'PRIMARY' ORDER BY TABLE_NAME, ORDINAL_POSITION",
    "SELECT K.CONSTRAINT_NAME, K.TABLE_NAME, K.COLUMN_NAME, R.DELETE_RULE, K.REFERENCED_TABLE_NAME, "
    "K.REFERENCED_COLUMN_NAME, R.UPDATE_RULE FROM information_schema.KEY_COLUMN_USAGE K "
    "JOIN information_schema.REFERENTIAL_CONSTRAINTS R ON R.CONSTRAINT_SCHEMA = K.CONSTRAINT_SCHEMA "
    "AND R.CONSTRAINT_NAME = K.CONSTRAINT_NAME AND R.TABLE_NAME = K.TABLE_NAME "
    "WHERE K.TABLE_SCHEMA = DATABASE() AND K.REFERENCED_TABLE_NAME IS NOT NULL "
    "ORDER BY K.TABLE_NAME, K.CONSTRAINT_NAME, K.ORDINAL_POSITION",
    &TipusColumnaMySql,
};

using BDEmpresaTXTest = EmpresaTXTest;

// Compares the definitions with the catalogue in both directions: tables, columns in order,
// primary keys and foreign keys.
TEST_P(BDEmpresaTXTest, EveryTaxTableStandsWithItsColumnsKeysAndForeignKeys)
{
    // The context's list starts with the tax tables, at the positions their variables hold.
    tM72DefTaules taulesTX;
    DefineixTaulesEmpresaTX(taulesTX, nullptr, QString());
    ASSERT_EQ(taulesTX.size(), 55);
    // Asserted rather than expected, because the loop below would read past the end of a shorter
    // list.
    ASSERT_GE(context->Taules.size(), taulesTX.size());
    for (int i = 0; i < taulesTX.size(); ++i)
        EXPECT_EQ(context->Taules.at(i).Nom, taulesTX.at(i).Nom) << i;

    const Cataleg cataleg = LlegeixCataleg(Connexio(), MySql() ? cCatalegMySql : cCatalegFireBird);
    // The expected tables come from the context's whole list, not just from taulesTX, since other
    // definitions may also add company tables with this prefix. An extra table in the database
    // fails the comparison as much as a missing one.
    QStringList esperades;
    for (const tM72DefTaula& t : context->Taules)
        if (t.TipusBaseDades == tM72BD_Empresa && t.Nom.startsWith(QLatin1String("TX")))
            esperades << t.Nom;
    QStringList taulesCataleg = cataleg.Columnes.keys();
    esperades.sort();
    EXPECT_EQ(taulesCataleg, esperades);

    int totalColumnes = 0;
    for (const tM72DefTaula& t : taulesTX) {
        SCOPED_TRACE(t.Nom.toStdString());
        QStringList columnes;
        QStringList clau;
        for (int i = 0; i < t.DefCamps->Count(); ++i) {
            const tM72DefinicioCamp& camp = *t.DefCamps->Items(i);
            columnes << camp.NomCamp + u' ' + TipusEsperat(camp);
            // The key columns are collected in field order, so the comparison also requires the
            // key to follow the order of the columns.
            if (camp.Constraints == tcPrimarykey || camp.Constraints == tcPrimaryKeyGenerator)
                clau << camp.NomCamp;
        }
        EXPECT_EQ(cataleg.Columnes.value(t.Nom), columnes);
        EXPECT_EQ(cataleg.Claus.value(t.Nom), clau);
        // Splitting an empty text would give a list with one empty entry, which would never equal
        // the empty list of a table without foreign keys.
        QStringList foreignKeys = t.ForeignKeys.isEmpty() ? QStringList() : t.ForeignKeys.split(u',');
        QStringList foreignKeysCataleg = cataleg.ForeignKeys.value(t.Nom);
        // Both lists are sorted because the catalogue returns the keys by constraint name, not in
        // the order of the definition.
        foreignKeys.sort();
        foreignKeysCataleg.sort();
        EXPECT_EQ(foreignKeysCataleg, foreignKeys);
        totalColumnes += cataleg.Columnes.value(t.Nom).size();
    }
    // The database is made from the same definitions it is compared with, so a field lost from
    // them would go unnoticed above. These fixed counts catch it, and have to be changed along
    // with the tables.
    EXPECT_EQ(cataleg.Columnes.value("TX303").size(), 423);
    EXPECT_EQ(cataleg.Columnes.value("TX390").size(), 493);
    EXPECT_EQ(cataleg.Columnes.value("TXEMP").size(), 99);
    EXPECT_EQ(totalColumnes, 2591);
}

TEST_P(BDEmpresaTXTest, NewCompanyHoldsItsInitialRowAndTheFormsRows)
{
    EXPECT_EQ(Compta("SELECT COUNT(*) FROM TXINI"), 1);
    auto ini = Connexio().Open("SELECT I_EJERCIC, I_CONKORVA, I_IMAGENES, I_IDIOMAS, I_VERDAT FROM TXINI");
    ASSERT_TRUE(ini->Next());
    EXPECT_EQ(ini->Value(0).toInt(), 2018);
    EXPECT_EQ(Text(*ini, 1), "N");
    EXPECT_EQ(Text(*ini, 2), "N");
    EXPECT_EQ(Text(*ini, 3), "N");
    EXPECT_EQ(Text(*ini, 4), "17.B18B");
    EXPECT_EQ(context->ValorINI("I_EJERCIC").toInt(), 2018);

    const QList<tM72Opcions> files = DonaFilesTXFOR();
    const QStringList columnes = cColumnesTXFOR.split(u',');
    auto txfor = Connexio().Open("SELECT " + cColumnesTXFOR + ", F_PRE_D FROM TXFOR ORDER BY F_CODIGO");
    int fila = 0;
    // The map puts the expected rows in order of code, to walk them in step with the ORDER BY of
    // the query. Two rows with the same code would count as one.
    QMap<QString, tM72Opcions> perCodi;
    for (const tM72Opcions& f : files)
        perCodi[f.fBuscaValorOpcio("F_CODIGO").toString()] = f;
    for (const QString& codi : perCodi.keys()) {
        ASSERT_TRUE(txfor->Next()) << codi.toStdString();
        for (int c = 0; c < columnes.size(); ++c)
            EXPECT_EQ(txfor->Value(c).toString().trimmed(), perCodi[codi].fBuscaValorOpcio(columnes[c]).toString())
                << codi.toStdString() << " " << columnes[c].toStdString();
        // Not loaded: keeps the column default.
        EXPECT_EQ(Text(*txfor, columnes.size()), "");
        ++fila;
    }
    // The loop only shows that the expected rows exist; this shows that no other row follows them.
    EXPECT_FALSE(txfor->Next());
    EXPECT_EQ(fila, 17);
    auto sii = Connexio().Open("SELECT F_PER_A, F_PER_T, F_PER_M FROM TXFOR WHERE F_CODIGO='SII'");
    ASSERT_TRUE(sii->Next());
    // The three flags are joined to be compared at once: F_PER_A is S, and F_PER_T and F_PER_M are
    // N.
    EXPECT_EQ(Text(*sii, 0) + Text(*sii, 1) + Text(*sii, 2), "SNN");
    sii.reset();

    txfor.reset();
    ini.reset();
    // A load whose first resource holds no row inserts nothing.
    EXPECT_EQ(InsereixFilesDeRecursos("TXFOR", cColumnesTXFOR, 26000, Connexio()), 0);
    EXPECT_EQ(Compta("SELECT COUNT(*) FROM TXFOR"), 17);
}

TEST_P(BDEmpresaTXTest, DefaultsForeignKeysAndCascadedSiiDetails)
{
    // The company has to exist first, as the records inserted below refer to it.
    CreaEmpresa(301);
    // Columns left out take their defaults.
    EXPECT_EQ(Valor("SELECT E_IDIOMA FROM TXEMP WHERE E_NUMERO=301").toInt(), 0);
    EXPECT_EQ(Valor("SELECT E_NOMBRE FROM TXEMP WHERE E_NUMERO=301").toString().trimmed(), "");
    Connexio().ExecSQL("INSERT INTO TXSIIA (R_EMPRESA, R_NUM_FAC) VALUES (301, 'F-1')");
    Connexio().ExecSQL("INSERT INTO TXSIIA (R_EMPRESA, R_NUM_FAC) VALUES (301, 'F-2')");
    Connexio().ExecSQL("INSERT INTO TXSIIB (R_EMPRESA, R_NUM_FAC) VALUES (301, 'R-1')");
    // The inserts give no R_ID, so the number that the database assigned is looked up by company
    // and invoice number.
    auto id = [&](const char* taula, const char* factura) {
        return Valor(QStringLiteral("SELECT R_ID FROM %1 WHERE R_EMPRESA=301 AND R_NUM_FAC='%2'").arg(taula, factura))
            .toLongLong();
    };
    const qint64 f1 = id("TXSIIA", "F-1");
    const qint64 f2 = id("TXSIIA", "F-2");
    const qint64 r1 = id("TXSIIB", "R-1");
    ASSERT_NE(f1, f2);
    auto sii = Connexio().Open("SELECT R_ESTADO, R_CONTRASTE, R_CON, R_TOTAL FROM TXSIIA WHERE R_ID=:ID",
                               DbParams({{"ID", f1}}));
    ASSERT_TRUE(sii->Next());
    // R_ESTADO and R_CONTRASTE default to P and R_CON to S.
    EXPECT_EQ(Text(*sii, 0) + Text(*sii, 1) + Text(*sii, 2), "PPS");
    EXPECT_EQ(Money::fromVariant(sii->Value(3)), Money(0));
    sii.reset();

    // Both invoices get two lines, so that deleting the first can be seen to leave those of the
    // second alone.
    for (qint64 factura : {f1, f2})
        for (int linia : {1, 2})
            Connexio().ExecSQL("INSERT INTO TXSIIAA (R_ID, R_TIPO, R_LINEA) VALUES (:ID, 'S', :L)",
                               DbParams({{"ID", factura}, {"L", linia}}));
    Connexio().ExecSQL("INSERT INTO TXSIIAB (R_ID, R_TIPO, R_NUM_FACAR, R_FECH_FAC) VALUES (:ID, 'R', 'F-0', :D)",
                       DbParams({{"ID", f1}, {"D", QDate(2018, 1, 2)}}));
    Connexio().ExecSQL("INSERT INTO TXSIIBA (R_ID, R_TIPO, R_LINEA) VALUES (:ID, 'S', 1)", DbParams({{"ID", r1}}));

    // A line of a record that does not exist, a record of a company that does not exist.
    try {
        Connexio().ExecSQL("INSERT INTO TXSIIAA (R_ID, R_TIPO, R_LINEA) VALUES (-5, 'S', 1)");
        // Reached only when the engine accepts the insert, which is the failure this block looks
        // for.
        ADD_FAILURE() << "line without record";
    } catch (const DbEngineError& e) {
        EXPECT_EQ(e.Kind(), ekFKViolated);
    }
    try {
        Connexio().ExecSQL("INSERT INTO TXSIIA (R_EMPRESA) VALUES (399)");
        ADD_FAILURE() << "record without company";
    } catch (const DbEngineError& e) {
        EXPECT_EQ(e.Kind(), ekFKViolated);
    }

    // One delete has to empty both detail tables of F-1, while the two lines of F-2 remain.
    Connexio().ExecSQL("DELETE FROM TXSIIA WHERE R_ID=:ID", DbParams({{"ID", f1}}));
    EXPECT_EQ(Compta("SELECT COUNT(*) FROM TXSIIAA WHERE R_ID=:ID", DbParams({{"ID", f1}})), 0);
    EXPECT_EQ(Compta("SELECT COUNT(*) FROM TXSIIAB WHERE R_ID=:ID", DbParams({{"ID", f1}})), 0);
    EXPECT_EQ(Compta("SELECT COUNT(*) FROM TXSIIAA WHERE R_ID=:ID", DbParams({{"ID", f2}})), 2);
    Connexio().ExecSQL("DELETE FROM TXSIIB WHERE R_ID=:ID", DbParams({{"ID", r1}}));
    EXPECT_EQ(Compta("SELECT COUNT(*) FROM TXSIIBA WHERE R_ID=:ID", DbParams({{"ID", r1}})), 0);

    // The company cannot go while it has records.
    EXPECT_THROW(Connexio().ExecSQL("DELETE FROM TXEMP WHERE E_NUMERO=301"), DbEngineError);
}

TEST_P(BDEmpresaTXTest, CompanyLockIsRefusedAtOnceToASecondConnection)
{
    const QString senseInfo(QChar(1));
    tM72BDLock primer;
    // The first lock is held through the inner block, so the second object meets it while it is in
    // force.
    ASSERT_TRUE(primer.Get_Lock("TXLOCK", tM72BD_Empresa, senseInfo));
    {
        // Each lock object works on a connection of its own, as another workstation would.
        tM72BDLock segon;
        QElapsedTimer rellotge;
        rellotge.start();
        EXPECT_FALSE(segon.Get_Lock("TXLOCK", tM72BD_Empresa, senseInfo));
        // Far below the engines' lock time-outs: a lock that waited would exceed it.
        EXPECT_LT(rellotge.elapsed(), 2000);
        // A refusal must leave the object usable, and a lock of another name must not be affected
        // by the one held.
        EXPECT_TRUE(segon.Get_Lock("TXLOCK2", tM72BD_Empresa, senseInfo));
    }
    primer.Release_Lock();
    tM72BDLock tercer;
    // Once released, the same name can be taken again by a new object.
    EXPECT_TRUE(tercer.Get_Lock("TXLOCK", tM72BD_Empresa, senseInfo));
    tercer.Release_Lock();
    // The pattern also covers TXLOCK2, which was never released explicitly: its row has to be gone
    // once segon leaves its scope.
    EXPECT_EQ(Compta("SELECT COUNT(*) FROM TXBLQ WHERE B_ID LIKE 'TXLOCK%'"), 0);
}

// The company's tables all go to the engine in one transaction: the database is the one that
// their scripts make each in its own, every name and number the same.
TEST_P(BDEmpresaTXTest, OneTransactionForTheTablesMakesTheSameCatalogueAsOneEach)
{
    if (MySql())
        GTEST_SKIP() << "MariaDB commits each DDL statement itself";
    // Declared before the connection, so the folder is destroyed after it and outlives the open
    // database file.
    const TempInstallRoot carpeta;
    DbConnection taulaATaula;
    CreaBDBuidaAlCostat(Connexio(), carpeta.file(QStringLiteral("TAULA_A_TAULA.GDB")), taulaATaula);
    // The minimum here, and the one on the catalogue's size below, keep two nearly empty databases
    // from passing as equal.
    ASSERT_GT(CreaTaulesEmpresaUnaAUna(*context, QStringLiteral("TX"), taulaATaula), 50);
    const QStringList esperat = CatalegFireBird(taulaATaula);
    const QStringList cataleg = CatalegFireBird(Connexio());
    EXPECT_GT(esperat.size(), 3000);
    EXPECT_EQ(cataleg, esperat);
    // The second database is dropped through its own connection, the only one this test opens on
    // it.
    taulaATaula.ExecuteScript(QStringLiteral("DROP DATABASE"));
}

// Runs each of the tests above once for each engine, with NomEngine supplying the name shown for
// it.
INSTANTIATE_TEST_SUITE_P(Engines, BDEmpresaTXTest, ::testing::Values(te_FireBird, te_MySql), NomEngine);

}  // namespace
