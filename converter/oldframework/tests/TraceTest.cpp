// The trace log (written only while the installation keeps its file), the system version's
// code and name, the updater's scrambled arguments and the installation information file read
// back by unscrambling it.

#include "OldDataFixture.h"
#include "ProcesPython.h"

#include "CodePages.h"
#include "M61TRACE.h"
#include "M61VGLOB.h"

#include <QDate>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

QByteArray LlegeixFitxerTracaTest(const QString& parCami)
{
    QFile fitxer(parCami);
    return fitxer.open(QIODevice::ReadOnly) ? fitxer.readAll() : QByteArray("<no existe>");
}

// The plain bytes of a scrambled text, with today's day.
QByteArray DescodificaParametresTraca(const QString& parCodificat)
{
    const int clau = parCodificat.left(2).toInt(nullptr, 16);
    const int dia = QDate::currentDate().day();
    QByteArray bytes;
    for (qsizetype i = 2; i + 1 < parCodificat.size(); i += 2)
        bytes += char((parCodificat.mid(i, 2).toInt(nullptr, 16) - clau - dia + 512) % 256);
    return bytes;
}

class TraceLog : public ::testing::Test {
protected:
    void SetUp() override { m61::ReiniciaTraca(); }
    void TearDown() override { m61::ReiniciaTraca(); }
    QString Traca() const { return fixture_.Local(QStringLiteral("HISTRACE.TXT")); }
    OldDataFixture fixture_;
};

TEST_F(TraceLog, WithoutTheFileNothingIsWrittenOrCreatedForTheWholeRun)
{
    m61::EscriuTraca(QStringLiteral("Abre LFD"));
    EXPECT_FALSE(QFile::exists(Traca()));
    // Created later in the same run: the log stays off until the next run.
    QFile(Traca()).open(QIODevice::WriteOnly);
    m61::EscriuTraca(QStringLiteral("Abre LFD OK"));
    EXPECT_EQ(LlegeixFitxerTracaTest(Traca()), QByteArray());
    m61::ReiniciaTraca();
    m61::EscriuTraca(QStringLiteral("Abre LFD OK"));
    EXPECT_EQ(LlegeixFitxerTracaTest(Traca()), QByteArray("Abre LFD OK\r\n"));
}

TEST_F(TraceLog, LinesAreCutAt98CharactersAndAppended)
{
    {
        QFile fitxer(Traca());
        ASSERT_TRUE(fitxer.open(QIODevice::WriteOnly));
        fitxer.write("Inicio\r\n");
    }
    QString llarg;
    for (int i = 0; i < 120; ++i)
        llarg += QChar(u'a' + i % 26);
    m61::EscriuTraca(llarg);
    m61::EscriuTraca(QStringLiteral("Conexión"));
    EXPECT_EQ(LlegeixFitxerTracaTest(Traca()),
              QByteArray("Inicio\r\n") + llarg.left(98).toLatin1() + "\r\n" + QByteArray("Conexi\xF3n\r\n"));
}

TEST(SystemVersion, CodesAndNames)
{
    const std::pair<const char*, const char*> casos[] = {
        {"R64", "Microsoft Windows 7 (64 Bits)"},
        {"R", "Microsoft Windows 7"},
        {"A", "Microsoft Windows 3.1"},
        {"W", "Microsoft Windows Server 2012 R2"},
        {"M", "Microsoft Windows XP Profesional x64 Edition"},
        {"?", "Desconocido"},
        {"?64", "Desconocido (64 Bits)"},
        {"X", "Desconocido"},
    };
    for (const auto& [codi, nom] : casos)
        EXPECT_EQ(m61::DonaNomVersioWindows(QString::fromLatin1(codi)), QString::fromLatin1(nom)) << codi;
    // This system is no Windows of the table, and the program is no 32-bit process on 64 bits.
    EXPECT_EQ(m61::DonaCodiVersioWindows(), QStringLiteral("?"));
    EXPECT_EQ(m61::DonaNomVersioWindows(m61::DonaCodiVersioWindows()), QStringLiteral("Desconocido"));
}

TEST(UpdaterArguments, Scrambling)
{
    struct Cas {
        const char* Text;
        quint8 Clau;
        int Dia;
        const char* Resultat;
    };
    const Cas casos[] = {
        {"AB", 0, 1, "004243"},
        {"", 200, 31, "C8"},
        {"\xC3\xBF", 1, 0, "0100"},     // "ÿ", byte FF, wraps round
        {"\xC3\xA9", 16, 2, "10FB"},    // "é" is byte E9 of code page 1252
        {"-l1", 255, 31, "FF4B8A4F"},
    };
    for (const Cas& c : casos)
        EXPECT_EQ(m61::CodificaParametres(QString::fromUtf8(c.Text), c.Clau, c.Dia), QString::fromLatin1(c.Resultat))
            << c.Text;
    const QString text = QStringLiteral("-oE -s -xTAXORA7 -dMódulo -l1");
    const QString codificat = m61::CodificaParametres(text);
    EXPECT_EQ(codificat.size(), 2 + 2 * text.size());
    EXPECT_EQ(DescodificaParametresTraca(codificat), CodificaCodePage(text, CodePage::Windows1252));
}

TEST(UpdaterArguments, OneModulesParameters)
{
    EXPECT_EQ(m61::ParametresActualitzacioModul(QStringLiteral("TAXORA7 NOMINAS"), QStringLiteral("Modelo 190 anual"),
                                                QStringLiteral("INSTTAXORA7H2021.EXE"), 2),
              QStringLiteral("-oE -s -xTAXORA7_NOMINAS -dModelo_190_anual -l2 -iINSTTXO2021.EXE"));
    EXPECT_EQ(m61::ParametresActualitzacioModul(QStringLiteral("Taxora7202"), QStringLiteral("Sociedades"),
                                                QStringLiteral("INSTTAXORA7.EXE"), 1),
              QStringLiteral("-oE -s -xTaxora7202 -dSociedades -l1 -iINSTTAXORA7.EXE -h1"));
}

const char* const kEscriuINITraca = R"(
import sys, dbf
t = dbf.Table(sys.argv[1], 'I_EMPRESA C(20); I_OTRO C(5); I_E_MAIL C(30); I_TITULAR C(20); I_TELEFAX C(12)',
              dbf_type='db3', codepage='cp1252')
t.open(dbf.READ_WRITE)
t.append(('Gestoría Ñandú', 'X', 'a|b@ejemplo.es', 'Marta', ''))
t.close()
)";

class InstallationInformation : public ::testing::Test {
protected:
    void SetUp() override
    {
        M61GLOB->Fitxers[17].Nom = QStringLiteral("TXINI");
        QFile::remove(Info());
    }
    void EscriuTaula(const QString& parNom)
    {
        ASSERT_EQ(ProcesPython::execute(QStringLiteral("/usr/bin/python3"),
                                    {QStringLiteral("-c"), QString::fromUtf8(kEscriuINITraca), fixture_.Local(parNom)}),
                  0);
    }
    QString Info() const { return fixture_.Local(QStringLiteral("M61ACTINFO.DAT")); }
    QByteArray PlainInfo() const
    {
        QFile fitxer(Info());
        if (!fitxer.open(QIODevice::ReadOnly))
            return "<no existe>";
        // One random character, then the fields.
        return DescodificaParametresTraca(QString::fromLatin1(fitxer.readAll())).mid(1);
    }
    OldDataFixture fixture_;
};

TEST_F(InstallationInformation, TheCompanysSettingsByCategory)
{
    EscriuTaula(QStringLiteral("TXINI01.DBF"));
    m61::GravaInfoActualitzacio();
    const QByteArray esperat = CodificaCodePage(QStringLiteral("|EGestoría Ñandú|IMarta|F|@a!b@ejemplo.es"),
                                                CodePage::Windows1252);
    EXPECT_EQ(PlainInfo(), esperat);
}

TEST_F(InstallationInformation, ModuleRJReadsTheKVTable)
{
    M61GLOB->CodiModul = QStringLiteral("RJ");
    M61GLOB->Fitxers[17].Nom = QStringLiteral("RJINI");
    EscriuTaula(QStringLiteral("RJINI01.DBF"));
    EscriuTaula(QStringLiteral("KVINI01.DBF"));
    m61::GravaInfoActualitzacio();
    EXPECT_TRUE(PlainInfo().startsWith("|EGest")) << PlainInfo().toStdString();
    QFile::remove(fixture_.Local(QStringLiteral("KVINI01.DBF")));
    QFile::remove(Info());
    m61::GravaInfoActualitzacio();
    EXPECT_FALSE(QFile::exists(Info())) << "the KV table is missing: nothing written";
}

TEST_F(InstallationInformation, NothingWithoutACompanyOrWithoutItsTable)
{
    M61GLOB->CodiEmpresa = QStringLiteral("  ");
    EscriuTaula(QStringLiteral("TXINI01.DBF"));
    m61::GravaInfoActualitzacio();
    EXPECT_FALSE(QFile::exists(Info()));
    // A company whose settings table is missing leaves an earlier file as it was.
    M61GLOB->CodiEmpresa = QStringLiteral("07");
    {
        QFile fitxer(Info());
        ASSERT_TRUE(fitxer.open(QIODevice::WriteOnly));
        fitxer.write("00AA");
    }
    m61::GravaInfoActualitzacio();
    EXPECT_EQ(LlegeixFitxerTracaTest(Info()), QByteArray("00AA"));
}

}  // namespace
