// The old table copy on both engines: old fields matched by their current names, each value
// converted by its xBase type (wide integers, decimals, amounts, empty dates and texts), the
// rows sent in batches of 1000, the company filter and a cancel request after a batch.
#include "DataServer.h"
#include "DbConnection.h"
#include "EngineBinding.h"
#include "FirebirdFixture.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"
#include "M72.BD.Driver.h"
#include "M72.BD.SQL.h"
#include "MariaDbFixture.h"
#include "Money.h"
#include "OldDataFixture.h"
#include "OldFrameworkStartup.h"
#include "ResourceLibrary.h"
#include "TRCopiaTaula.h"
#include "TRTRAR.Regles.h"
#include "TempInstallRoot.h"

#include <QDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Kept in its Windows form with the closing backslash: the fixture maps it with CamiLocal to make
// the folder, while the old tables get it unmapped through SetSubdir.
const QString kDadesCopia = QStringLiteral("C:\\VELTR\\DATOS\\");

// The window's cancel request as the copy sees it.
class FinestraCopia : public tTRFinestraTraspas {
public:
    // Starts as a window still open. A test sets it to cancelled by hand, since no real window or
    // click is involved.
    int Resultat = cTRModalEnCurs;
    int ModalResult() const override { return Resultat; }
    void PosaModalResult(int parResultat) override { Resultat = parResultat; }
    // From here on the interface is answered with nothing: the copy's texts are dropped and
    // ProcessaMissatges runs no event loop, so a cancel has to be set before the copy starts.
    QString ProcesActiu() const override { return {}; }
    void PosaProcesActiu(const QString&) override {}
    void PosaError(const QString&) override {}
    void MostraEmpresa(const QString&, const QString&, const QString&, const QString&) override {}
    void MostraDesti(const QString&) override {}
    void ProcessaMissatges() override {}
};

// The old framework started as the converter starts it, a company database on the engine.
class CopiaTaula {
public:
    // The library folders are set and the data folders made before the framework starts, and
    // M61GLOB is used only after both start-up calls. The destructor undoes this backwards.
    CopiaTaula(tM72Engine parEngine, const QString& parServidor) : fEngine(parEngine)
    {
        TFitxerDLL::PosaCarpetaLlibreries(QStringLiteral(TAXORA_TEXTS_DIR));
        PosaCarpetaLlibreriesCB(QStringLiteral(TAXORA_CONVERTER_DIR));
        QDir().mkpath(CamiLocal(kDadesCopia));
        QDir().mkpath(CamiLocal(QStringLiteral("C:\\ZLINE72\\DATOS\\")));
        InicialitzaMarcAntic({});
        CreaConnexionsCB();
        M61GLOB->PosaModul(QStringLiteral("TX"));
        const std::unique_ptr<tM72BD_Driver> driver = CreaDriverEngine(parEngine);
        // EXPECT and not ASSERT, because ASSERT returns from the function and a constructor cannot
        // hold it. A failure here is recorded and construction goes on.
        EXPECT_TRUE(driver->Driver_CreaBDEmpresa(parServidor, QStringLiteral("TX"), QStringLiteral("2018"), QStringLiteral("1"),
                                                 QStringLiteral("C"), Connexio));
    }
    ~CopiaTaula()
    {
        // Connexio is a member, so its own destructor would run only after this body.
        // Disconnecting here closes the database while the framework is still up.
        Connexio.Disconnect();
        AlliberaConnexionsCB();
        FinalitzaMarcAntic();
    }
    // Column types are spelled for each engine: what is not te_MySql gets Firebird's text blob,
    // and Doble below follows the same rule.
    QString Memo() const { return fEngine == te_MySql ? QStringLiteral("LONGTEXT") : QStringLiteral("BLOB SUB_TYPE 1"); }
    QString Doble() const { return fEngine == te_MySql ? QStringLiteral("DOUBLE") : QStringLiteral("DOUBLE PRECISION"); }

    DbConnection Connexio;

private:
    tM72Engine fEngine;
};

// Copies two old rows into a new table and then reads it back one column at a time, so a wrong
// conversion is reported under its column's name.
void ComprovaConversions(tM72Engine parEngine, const QString& parServidor)
{
    CopiaTaula copia(parEngine, parServidor);
    // Memo() fills %1 and Doble() fills %2. N12 is BIGINT because 123456789012 is beyond the
    // 2147483647 an INTEGER holds, and N14 has four decimals where the old field has two.
    ASSERT_TRUE(ExecutaScriptSQL({QStringLiteral("CREATE TABLE TXEMP (E_NUMERO INTEGER, E_111_X VARCHAR(10), OBSERVACIO %1, "
                                                 "E_IBAN_BCO VARCHAR(30), I_VERDAT VARCHAR(7), N12 BIGINT, N9 INTEGER, N10 %2, "
                                                 "N14 NUMERIC(18,4), FECHA DATE, TEXTO VARCHAR(20))")
                                      .arg(copia.Memo(), copia.Doble())},
                                 copia.Connexio));
    // Declared after copia, so it is destroyed before copia ends the old framework. The other
    // tests keep the same order.
    TM61Taula antiga;
    antiga.SetSubdir(kDadesCopia);
    antiga.SetTableName(QStringLiteral("TXEMP01.DBF"));
    // E_110_X, OBSERVAC and E_CCC_BCO must reach E_111_X, OBSERVACIO and E_IBAN_BCO. SOBRA has no
    // column in the new table, so the copy has to go on without it.
    antiga.CreaTaula({{"E_NUMERO", 3, 3, 0}, {"E_110_X", 1, 10, 0}, {"OBSERVAC", 16, 10, 0}, {"E_CCC_BCO", 1, 24, 0},
                      {"I_VERDAT", 1, 7, 0}, {"N12", 3, 12, 0}, {"N9", 3, 9, 0}, {"N10", 3, 10, 1}, {"N14", 3, 14, 2},
                      {"FECHA", 9, 8, 0}, {"TEXTO", 1, 20, 0}, {"SOBRA", 1, 5, 0}});
    // Adds one row. Only the text, the date and the values built from the number change between
    // rows, so the other columns expect the same value twice.
    const auto fila = [&antiga](int parNumero, const QString& parText, bool parData) {
        antiga.Append();
        antiga.FieldByName("E_NUMERO").SetAsInteger(parNumero);
        antiga.FieldByName("E_110_X").SetAsString(QStringLiteral("X") + QString::number(parNumero));
        antiga.FieldByName("OBSERVAC").SetAsString(QStringLiteral("Nota\r\nlarga"));
        antiga.FieldByName("E_CCC_BCO").SetAsString(QStringLiteral("ES7621000418401234567891"));
        // Both rows carry this value and it would fit in VARCHAR(7), yet the cases below expect
        // null: the copy must not bring the old I_VERDAT.
        antiga.FieldByName("I_VERDAT").SetAsString(QStringLiteral("17.B"));
        antiga.FieldByName("N12").SetAsString(QStringLiteral("123456789012"));
        antiga.FieldByName("N9").SetAsInteger(987654321);
        antiga.FieldByName("N10").SetAsString(QStringLiteral("12345.6"));
        antiga.FieldByName("N14").SetAsString(QStringLiteral("-1234.56"));
        // Without the assignment the date stays blank in the old row, which is the case that must
        // arrive as null.
        if (parData)
            antiga.FieldByName("FECHA").SetAsDate(QDate(2018, 12, 31));
        antiga.FieldByName("TEXTO").SetAsString(parText);
        antiga.Post();
    };
    fila(1, QStringLiteral("ALFA"), true);
    fila(2, QString(), false);
    // Rewinds after the appends. Each copy in these tests is preceded by First, so it starts at
    // the first row.
    antiga.First();
    TraspassaTaulaM61(antiga, copia.Connexio, QStringLiteral("TXEMP"));
    antiga.Close();

    // What a column must hold in the row numbered 1 and in the row numbered 2. The type of the
    // QVariant chooses how the value is compared.
    struct Cas {
        const char* columna;
        QVariant primera, segona;
    };
    // A QVariant made without a value answers true to isNull, which sends the case to the null
    // check.
    const QVariant nul;
    // The second row separates two kinds of empty: its missing date must be null, but its empty
    // TEXTO must be an empty string and not null.
    const Cas casos[] = {
        {"E_111_X", "X1", "X2"},
        {"OBSERVACIO", "Nota\r\nlarga", "Nota\r\nlarga"},
        {"E_IBAN_BCO", "ES7621000418401234567891", "ES7621000418401234567891"},
        {"I_VERDAT", nul, nul},
        {"N12", qint64(123456789012), qint64(123456789012)},
        {"N9", 987654321, 987654321},
        {"N10", 12345.6, 12345.6},
        {"N14", "-1234.5600", "-1234.5600"},
        {"FECHA", QDate(2018, 12, 31), nul},
        {"TEXTO", "ALFA", ""},
    };
    for (const Cas& cas : casos) {
        SCOPED_TRACE(cas.columna);
        // The order by E_NUMERO ties the first result to primera and the second to segona.
        const auto consulta =
            copia.Connexio.Open(QStringLiteral("SELECT %1 FROM TXEMP ORDER BY E_NUMERO").arg(QLatin1String(cas.columna)));
        for (const QVariant& esperat : {cas.primera, cas.segona}) {
            ASSERT_TRUE(consulta->Next());
            const QVariant valor = consulta->Value(0);
            // Null goes first because the later branches convert the value, and converting a null
            // would give a plausible default instead of a failure.
            if (esperat.isNull()) {
                EXPECT_TRUE(valor.isNull()) << valor.toString().toStdString();
            } else if (esperat.typeId() == QMetaType::Double) {
                EXPECT_DOUBLE_EQ(valor.toDouble(), esperat.toDouble());
            } else if (esperat.typeId() == QMetaType::QDate) {
                EXPECT_EQ(valor.toDate(), esperat.toDate());
            } else if (QLatin1String(cas.columna) == QLatin1String("N14")) {
                // Compared as Money so that the scale does not matter: -1234.56 and -1234.5600 are
                // the same amount. The amount checked is the one written here, not the case's
                // text.
                EXPECT_EQ(Money::fromVariant(valor), Money::fromString(u"-1234.56"));
            } else {
                // A null also converts to an empty string, so without this check a null TEXTO in
                // the second row would pass as "".
                EXPECT_FALSE(valor.isNull());
                EXPECT_EQ(valor.toString(), esperat.toString());
            }
        }
    }
}

// The old payroll codes the current tables keep shorter: the occupation's first letter, the
// annual period " A" as "A" in the four tables that hold one; other fields and tables as they are.
void ComprovaCodisNomina(tM72Engine parEngine, const QString& parServidor)
{
    CopiaTaula copia(parEngine, parServidor);
    // T_CLAVE and S_CLAVE are the controls: they get the same old values as the shortened columns
    // and must keep them whole. TXSAL has an S_PERIODO too, but is a table where it is not
    // shortened.
    ASSERT_TRUE(ExecutaScriptSQL({QStringLiteral("CREATE TABLE PYTRA (T_NUMERO INTEGER, T_OCUPACIO VARCHAR(5), T_CLAVE VARCHAR(5))"),
                                  QStringLiteral("CREATE TABLE PYSAL (S_NUMTRA INTEGER, S_PERIODO VARCHAR(2), S_CLAVE VARCHAR(2))"),
                                  QStringLiteral("CREATE TABLE TXSAL (S_NUMTRA INTEGER, S_PERIODO VARCHAR(2))")},
                                 copia.Connexio));
    // Writes an old table and copies it to parNova. Values go in as text, matched to parCamps by
    // position, so a row may not hold more values than there are fields.
    const auto copiaAntiga = [&copia](const QString& parFitxer, const QString& parNova, const QList<M61EstrucCamp>& parCamps,
                                      const QList<QStringList>& parFiles) {
        TM61Taula antiga;
        antiga.SetSubdir(kDadesCopia);
        antiga.SetTableName(parFitxer);
        antiga.CreaTaula(parCamps);
        for (const QStringList& fila : parFiles) {
            antiga.Append();
            for (int i = 0; i < fila.size(); ++i)
                antiga.FieldByName(parCamps.at(i).Nom).SetAsString(fila.at(i));
            antiga.Post();
        }
        antiga.First();
        TraspassaTaulaM61(antiga, copia.Connexio, parNova);
        antiga.Close();
    };
    // "ABC" must become "A". " B" must become a single blank, since the first letter is taken as
    // it stands and not after trimming.
    copiaAntiga(QStringLiteral("PYTRA01.DBF"), QStringLiteral("PYTRA"),
                {{"T_NUMERO", 3, 3, 0}, {"T_OCUPACIO", 1, 5, 0}, {"T_CLAVE", 1, 5, 0}},
                {{"1", "ABC", "ABC"}, {"2", " B", " B"}});
    // The old S_NUMERO must arrive in S_NUMTRA. " A" loses its blank in S_PERIODO only, and "01"
    // must stay as it is.
    copiaAntiga(QStringLiteral("PYSAL01.DBF"), QStringLiteral("PYSAL"),
                {{"S_NUMERO", 3, 3, 0}, {"S_PERIODO", 1, 2, 0}, {"S_CLAVE", 1, 2, 0}},
                {{"1", " A", " A"}, {"2", "01", "01"}});
    copiaAntiga(QStringLiteral("TXSAL01.DBF"), QStringLiteral("TXSAL"), {{"S_NUMTRA", 3, 3, 0}, {"S_PERIODO", 1, 2, 0}},
                {{"1", " A"}});
    // Joins the first two columns of each row with a bar, which keeps leading blanks visible: " A"
    // and "A" give different texts.
    const auto files = [&copia](const QString& parSQL) {
        QStringList valors;
        const auto consulta = copia.Connexio.Open(parSQL);
        while (consulta->Next())
            valors << consulta->Value(0).toString() + u'|' + consulta->Value(1).toString();
        return valors;
    };
    EXPECT_EQ(files(QStringLiteral("SELECT T_OCUPACIO, T_CLAVE FROM PYTRA ORDER BY T_NUMERO")),
              (QStringList{QStringLiteral("A|ABC"), QStringLiteral(" | B")}));
    EXPECT_EQ(files(QStringLiteral("SELECT S_PERIODO, S_CLAVE FROM PYSAL ORDER BY S_NUMTRA")),
              (QStringList{QStringLiteral("A| A"), QStringLiteral("01|01")}));
    EXPECT_EQ(files(QStringLiteral("SELECT S_PERIODO, S_NUMTRA FROM TXSAL")), QStringList{QStringLiteral(" A|1")});
}

// 2,500 old rows in batches of 1000: the last 20 of another company filtered out, and a cancel
// request that stops the copy after the first batch.
void ComprovaLots(tM72Engine parEngine, const QString& parServidor)
{
    CopiaTaula copia(parEngine, parServidor);
    ASSERT_TRUE(ExecutaScriptSQL({QStringLiteral("CREATE TABLE TX111 (D_EMPRESA INTEGER, D_ORDEN INTEGER)")}, copia.Connexio));
    TM61Taula antiga;
    antiga.SetSubdir(kDadesCopia);
    antiga.SetTableName(QStringLiteral("TX11101.DBF"));
    antiga.CreaTaula({{"D_EMPRESA", 3, 3, 0}, {"D_ORDEN", 3, 5, 0}});
    // Rows 1 to 2480 belong to company 1 and 2481 to 2500 to company 2. D_ORDEN numbers them
    // without gaps, so the highest one copied tells where the copy ended.
    for (int i = 1; i <= 2500; ++i) {
        antiga.Append();
        antiga.FieldByName("D_EMPRESA").SetAsInteger(i > 2480 ? 2 : 1);
        antiga.FieldByName("D_ORDEN").SetAsInteger(i);
        antiga.Post();
    }
    // Gives count and highest D_ORDEN: equal figures mean the first rows came with none skipped.
    // The aggregate query returns a row even for an empty table, which reads "0/0".
    const auto recompte = [&copia] {
        const auto consulta = copia.Connexio.Open(QStringLiteral("SELECT COUNT(*), MAX(D_ORDEN) FROM TX111"));
        consulta->Next();
        return QStringLiteral("%1/%2").arg(consulta->Value(0).toInt()).arg(consulta->Value(1).toInt());
    };
    // With this filter 2480 rows remain, two full batches and a last one of 480, so the incomplete
    // batch must be sent as well.
    const QStringList empreses{QStringLiteral("1")};
    antiga.First();
    TraspassaTaulaM61(antiga, copia.Connexio, QStringLiteral("TX111"), &empreses);
    EXPECT_EQ(recompte(), QStringLiteral("2480/2480"));

    // Empties the table so that the next count belongs to the cancelled copy alone.
    ASSERT_TRUE(ExecutaScriptSQL({QStringLiteral("DELETE FROM TX111")}, copia.Connexio));
    FinestraCopia finestra;
    // The cancel is in place before the copy begins, yet a whole batch is expected: the request
    // must be heeded after a batch, not before it.
    finestra.Resultat = cTRModalCancellat;
    {
        // The copy takes no window argument and finds it through this object. The block ends its
        // life before finestra goes.
        tTRFinestraTraspasActiva activa(&finestra);
        antiga.First();
        TraspassaTaulaM61(antiga, copia.Connexio, QStringLiteral("TX111"));
    }
    EXPECT_EQ(recompte(), QStringLiteral("1000/1000"));
    antiga.Close();
}

class TableCopyFirebird : public FirebirdTest {};

class TableCopyMariaDb : public MariaDbTest {
protected:
    // As a fixture member it exists before the test body makes its CopiaTaula folders, and
    // outlives that object.
    TempInstallRoot arrel_;
};

}  // namespace

// An ASSERT inside a helper leaves only the helper. Each of these tests is a single call, so
// nothing runs on after a failure.
TEST_F(TableCopyFirebird, ValuesAreConvertedByTheirOldType) { ComprovaConversions(te_FireBird, EmbeddedServer()); }
TEST_F(TableCopyMariaDb, ValuesAreConvertedByTheirOldType) { ComprovaConversions(te_MySql, databases.ServerString()); }
TEST_F(TableCopyFirebird, OldPayrollCodesAreKeptShorter) { ComprovaCodisNomina(te_FireBird, EmbeddedServer()); }
TEST_F(TableCopyMariaDb, OldPayrollCodesAreKeptShorter) { ComprovaCodisNomina(te_MySql, databases.ServerString()); }
TEST_F(TableCopyFirebird, RowsGoInBatchesOfAThousand) { ComprovaLots(te_FireBird, EmbeddedServer()); }
TEST_F(TableCopyMariaDb, RowsGoInBatchesOfAThousand) { ComprovaLots(te_MySql, databases.ServerString()); }

// A table whose extra field is named as an SQL word: Firebird refuses it with the word on the
// message's last line, which the run shows with the table's name.
TEST_F(TableCopyFirebird, AnExtraFieldNamedAsAnSqlWordIsReportedWithItsTable)
{
    CopiaTaula copia(te_FireBird, EmbeddedServer());
    OldDataFixture::CarregaTextsConvertidor(1);
    // The same text goes to the engine and to TexteErrorCreacioTaula, whose message must name both
    // the field and TXEMP.
    const QString ddl = QStringLiteral("CREATE TABLE TXEMP (E_CLAVE INTEGER, SELECT VARCHAR(10))");
    QString missatge;
    try {
        copia.Connexio.ExecuteScript(ddl);
    } catch (const DbEngineError& error) {
        missatge = error.Missatge();
    }
    // If the engine accepted the table, nothing was caught and the text is still empty, so the
    // test stops here.
    ASSERT_FALSE(missatge.isEmpty());
    EXPECT_EQ(TexteErrorCreacioTaula(missatge, ddl),
              QStringLiteral("El nombre del Campo Extra {b}SELECT{n} del Fichero {b}TXEMP{n} no es válido.\nEl nombre de un Campo Extra "
                             "no puede empezar por un valor numérico ni puede coincidir con instrucciones SQL (SELECT, LIKE, "
                             "WHERE...).\nSe recomienda renombrar este campo en el ejercicio de la MLÍNEA 61 y volver a realizar el "
                             "traspaso de datos."));
    // A message that ends in no field name must fall back to the general text, even with the same
    // table definition.
    EXPECT_EQ(TexteErrorCreacioTaula(QStringLiteral("lock conflict on no wait transaction"), ddl),
              QStringLiteral("Error creando las tablas del ejercicio"));
}
