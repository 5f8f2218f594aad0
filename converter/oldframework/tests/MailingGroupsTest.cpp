// The send-groups table: created on first opening, an old file without G_CAMPO rebuilt with
// its records in their order (written and read back by python3-dbf), the user's groups listed.

#include "OldDataFixture.h"

#include "M61GEF.h"
#include "M61VGLOB.h"
#include "M72.Defs.Entorn.h"

#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

// The path is absolute, so QProcess starts this interpreter directly and PATH does not decide
// which Python runs.
const char* const kPythonGEF = "/usr/bin/python3";

// Passes parCodi to Python with "-c", so parFitxer arrives in the script as sys.argv[1]. Returns
// the trimmed standard output, or "ERROR " and the standard error. A script that prints nothing
// therefore gives an empty string on success, which the tests compare with QString().
QString ExecutaPython(const QString& parCodi, const QString& parFitxer)
{
    QProcess proces;
    proces.start(QString::fromLatin1(kPythonGEF), {QStringLiteral("-c"), parCodi, parFitxer});
    // waitForFinished is false when Python cannot be started as well as after 60 seconds, so both
    // end in the "ERROR " text.
    if (!proces.waitForFinished(60000) || proces.exitCode() != 0)
        return QStringLiteral("ERROR ") + QString::fromUtf8(proces.readAllStandardError());
    return QString::fromUtf8(proces.readAllStandardOutput()).trimmed();
}

// Writes five records with no G_CAMPO. They stand as B1, A3, A1, A2, C1, in neither user nor group
// order, so a rebuild that sorted them would show. Record A3 has a blank name. Nothing is printed,
// so success returns an empty string.
const char* const kEscriuGEFAntic = R"(
import sys, dbf
t = dbf.Table(sys.argv[1], 'G_USUARIO C(1); G_GRUPO C(1); G_NOMBRE C(30); G_FICHERO C(3); G_CONDIC C(100)',
              dbf_type='db3', codepage='cp1252')
t.open(dbf.READ_WRITE)
for r in [('B', '1', 'Clientes de B', 'CLI', "PROV='08'"), ('A', '3', '', '', ''),
          ('A', '1', 'Proveedores', 'PRO', "TIPO='P'"), ('A', '2', 'Sin condición', 'CLI', ''),
          ('C', '1', 'Otro', 'CLI', 'X')]:
    t.append(r)
t.close()
)";

// Prints the field names on the first line, then one line per record in file order, its values
// joined by "|" without their trailing spaces.
const char* const kLlegeixGEF = R"(
import sys, dbf
t = dbf.Table(sys.argv[1]); t.open()
print(','.join(t.field_names))
for r in t:
    print('|'.join(str(v).rstrip() for v in r))
t.close()
)";

// Each test gets its own old-data folder through fixture_, builds or omits TXGEF.DBF there, opens
// it with ObreTaulaGEF and checks the result through DonaGrupsEnviament, through Python or byte by
// byte.
class MailingGroups : public ::testing::Test {
protected:
    // The key puts the one-character user before the group: the old file's records give A1, A2,
    // A3, B1, C1, so one user's groups lie together in group order.
    void SetUp() override
    {
        M61GLOB->Fitxers[5].Nom = QStringLiteral("TXGEF");
        M61GLOB->Fitxers[5].Claus = QStringLiteral("G_USUARIO+G_GRUPO");
    }
    QString Local() const { return fixture_.Local(QStringLiteral("TXGEF.DBF")); }
    // Flattens each group to "code name" in list order, so one comparison checks contents and
    // order and a failure prints readable text.
    static QStringList Grups(const QList<TM61GrupEnviament>& parGrups)
    {
        QStringList resultat;
        for (const TM61GrupEnviament& grup : parGrups)
            resultat << grup.Codi + QLatin1Char(' ') + grup.Nom;
        return resultat;
    }

    OldDataFixture fixture_;
};

TEST_F(MailingGroups, AFileWithoutTheFieldKeepsItsRecordsInOrder)
{
    ASSERT_EQ(ExecutaPython(QString::fromUtf8(kEscriuGEFAntic), Local()), QString());
    const QString abans = ExecutaPython(QString::fromUtf8(kLlegeixGEF), Local());
    // Proves that G_CAMPO is absent before the opening. An "ERROR " answer fails here too, and its
    // text is printed.
    ASSERT_TRUE(abans.startsWith(QStringLiteral("g_usuario,g_grupo,g_nombre,g_fichero,g_condic\n"))) << abans.toStdString();

    TM61Taula taula;
    ObreTaulaGEF(taula);
    // User A's records stand in the file as 3, 1, 2. The list gives 1 and 2 in key order and
    // leaves out 3, whose name is blank.
    EXPECT_EQ(Grups(DonaGrupsEnviament(taula, QLatin1Char('A'))),
              (QStringList{QStringLiteral("1 Proveedores"), QStringLiteral("2 Sin condición")}));
    EXPECT_EQ(Grups(DonaGrupsEnviament(taula, QLatin1Char('B'))), QStringList{QStringLiteral("1 Clientes de B")});
    EXPECT_TRUE(DonaGrupsEnviament(taula, QLatin1Char('D')).isEmpty());
    // The table is closed before another process reads the file.
    taula.Close();

    const QString despres = ExecutaPython(QString::fromUtf8(kLlegeixGEF), Local());
    // The records keep the order B1, A3, A1, A2, C1 and gain a sixth, empty value. A3 ends in four
    // bars because its name, file, condition and new field are blank.
    EXPECT_EQ(despres.toStdString(), QStringLiteral("g_usuario,g_grupo,g_nombre,g_fichero,g_condic,g_campo\n"
                                      "B|1|Clientes de B|CLI|PROV='08'|\n"
                                      "A|3||||\n"
                                      "A|1|Proveedores|PRO|TIPO='P'|\n"
                                      "A|2|Sin condición|CLI||\n"
                                      "C|1|Otro|CLI|X|").toStdString());

    // Opened again, the file already has the field and is left as it is.
    QFile fitxer(Local());
    ASSERT_TRUE(fitxer.open(QIODevice::ReadOnly));
    const QByteArray bytes = fitxer.readAll();
    // A QFile that is still open cannot be opened again, so it is closed here before the second
    // reading below.
    fitxer.close();
    TM61Taula altra;
    ObreTaulaGEF(altra);
    altra.Close();
    ASSERT_TRUE(fitxer.open(QIODevice::ReadOnly));
    EXPECT_EQ(fitxer.readAll(), bytes);
}

TEST_F(MailingGroups, AnUpgradeThatCannotMakeItsCopyLeavesTheOldFileWhole)
{
    ASSERT_EQ(ExecutaPython(QString::fromUtf8(kEscriuGEFAntic), Local()), QString());
    QFile fitxer(Local());
    ASSERT_TRUE(fitxer.open(QIODevice::ReadOnly));
    const QByteArray abans = fitxer.readAll();
    fitxer.close();

    // The workstation's temporary folder is missing: the new copy cannot be made.
    const QByteArray temporalAnterior = qgetenv("TMPDIR");
    PosaVariableEntorn("TMPDIR", QByteArrayLiteral("/nonexistent/taxora-gef"));
    TM61Taula taula;
    ObreTaulaGEF(taula);
    // The groups are still listed from the file without G_CAMPO. This check is an EXPECT, so a
    // failure here still reaches the lines that restore TMPDIR.
    EXPECT_EQ(Grups(DonaGrupsEnviament(taula, QLatin1Char('A'))),
              (QStringList{QStringLiteral("1 Proveedores"), QStringLiteral("2 Sin condición")}));
    taula.Close();
    // The environment belongs to the whole test process. It is restored before the second opening,
    // which needs a usable temporary folder.
    if (temporalAnterior.isEmpty())
        TreuVariableEntorn("TMPDIR");
    else
        PosaVariableEntorn("TMPDIR", temporalAnterior);
    ASSERT_TRUE(fitxer.open(QIODevice::ReadOnly));
    // Neither the failed upgrade nor the listing of the groups may have written a byte to the old
    // file.
    EXPECT_EQ(fitxer.readAll(), abans);
    fitxer.close();

    // The next opening tries again and brings the file up to date.
    TM61Taula altra;
    ObreTaulaGEF(altra);
    EXPECT_TRUE(altra.DonaCampMotor(QStringLiteral("G_CAMPO")) != nullptr);
}

TEST_F(MailingGroups, TheFirstOpeningCreatesTheFileWithItsIndex)
{
    // Without this precondition the test could pass on a table that was already there.
    ASSERT_FALSE(QFile::exists(Local()));
    TM61Taula taula;
    ObreTaulaGEF(taula);
    EXPECT_TRUE(taula.Active());
    EXPECT_EQ(taula.FieldNames(), (QStringList{"G_USUARIO", "G_GRUPO", "G_NOMBRE", "G_FICHERO", "G_CONDIC", "G_CAMPO"}));
    // Group 2 is added before group 1, so the list expected below can come out as 1, 2 only
    // through the key order, not the order of the records.
    for (const char* grup : {"2", "1"}) {
        taula.Append();
        taula.FieldByName(QStringLiteral("G_USUARIO")).SetAsString(QStringLiteral("A"));
        taula.FieldByName(QStringLiteral("G_GRUPO")).SetAsString(QString::fromLatin1(grup));
        taula.FieldByName(QStringLiteral("G_NOMBRE")).SetAsString(QStringLiteral("Grupo ") + QString::fromLatin1(grup));
        taula.Post();
    }
    EXPECT_EQ(Grups(DonaGrupsEnviament(taula, QLatin1Char('A'))), (QStringList{"1 Grupo 1", "2 Grupo 2"}));
}

}  // namespace
