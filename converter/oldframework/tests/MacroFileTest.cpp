// The old macro files: 20-byte records read back by Python's struct, the three releases that
// loading adds, files over 50,000 records refused, a write that cannot be done reported with no
// part file left, and the names of the function-key and reading macros.

#include "OldDataFixture.h"
#include "ProcesPython.h"

#include "M61MACRO.h"
#include "M61VGLOB.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

// Every record of a file as "message,p1,p2,time,window" lines, read with Python's struct.
QString LlegeixMacroAmbStruct(const QString& parFitxer)
{
    const char* codi = R"(
import struct, sys
data = open(sys.argv[1], 'rb').read()
print(len(data))
for i in range(0, len(data), 20):
    print(','.join(str(v) for v in struct.unpack('<5i', data[i:i + 20])))
)";
    ProcesPython python;
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromLatin1(codi), parFitxer});
    if (!python.waitForFinished(30000) || python.exitCode() != 0)
        return QStringLiteral("ERROR ") + QString::fromUtf8(python.readAllStandardError());
    return QString::fromUtf8(python.readAllStandardOutput()).trimmed();
}

void EscriuBytesMacro(const QString& parFitxer, const QByteArray& parBytes)
{
    QFile fitxer(parFitxer);
    ASSERT_TRUE(fitxer.open(QIODevice::WriteOnly));
    ASSERT_EQ(fitxer.write(parBytes), parBytes.size());
}

class MacroFiles : public ::testing::Test {
protected:
    OldDataFixture fixture_;
    const QString nom_ = OldDataFixture::Carpeta() + QStringLiteral("TXFMT7A.MCR");
};

TEST_F(MacroFiles, ARecordingOfNEventsIsTwentyNBytesInTheJournalRecordLayout)
{
    const EsdevenimentsMacro gravats{{256, 0x1E41, 30, 0, 0},
                                     {257, 0x1E41, 30, 15, 0},
                                     {522, 400, quint32(-120), 40, 0},
                                     {513, 1023, 767, 99, 0}};
    ASSERT_EQ(GravaFitxerMacro(nom_, true, gravats), QString());
    EXPECT_EQ(LlegeixMacroAmbStruct(fixture_.Local(QStringLiteral("TXFMT7A.MCR"))),
              QStringLiteral("80\n256,7745,30,0,0\n257,7745,30,15,0\n522,400,-120,40,0\n513,1023,767,99,0"));
}

TEST_F(MacroFiles, LoadingPlaysTheRecordedEventsBetweenTheShiftReleaseAndTheControlAndAltReleases)
{
    const EsdevenimentsMacro gravats{{256, 0x1E41, 30, 0, 0}, {257, 0x1E41, 30, 15, 0}};
    ASSERT_EQ(GravaFitxerMacro(nom_, false, gravats), QString());
    const TCarregaMacro carrega = CarregaFitxerMacro(nom_, true);
    ASSERT_EQ(carrega.Estat, TCarregaMacro::tEstat::Carregada);
    const EsdevenimentsMacro esperats{{257, 0x2A10, 1, 0, 0},
                                      {256, 0x1E41, 30, 0, 0},
                                      {257, 0x1E41, 30, 15, 0},
                                      {257, 0x1D11, 29, 0, 0},
                                      {261, 0x3812, 1, 0, 0}};
    EXPECT_EQ(carrega.Esdeveniments, esperats);

    // An empty file still plays the three releases.
    EscriuBytesMacro(fixture_.Local(QStringLiteral("TXFMT7A.MCR")), QByteArray());
    EXPECT_EQ(CarregaFitxerMacro(nom_, false).Esdeveniments.size(), 3);
    // A part record at the end is not an event.
    EscriuBytesMacro(fixture_.Local(QStringLiteral("TXFMT7A.MCR")), CodificaEsdevenimentsMacro(gravats) + "abc");
    EXPECT_EQ(CarregaFitxerMacro(nom_, false).Esdeveniments.size(), 5);
}

TEST_F(MacroFiles, AMissingFileOrOneOverFiftyThousandRecordsLoadsNothing)
{
    EXPECT_EQ(CarregaFitxerMacro(nom_, false).Estat, TCarregaMacro::tEstat::NoExisteix);
    struct TCas {
        int Registres;
        TCarregaMacro::tEstat Estat;
        qsizetype Esdeveniments;
    };
    for (const TCas& cas : {TCas{50000, TCarregaMacro::tEstat::Carregada, 50003},
                            TCas{50001, TCarregaMacro::tEstat::MassaGran, 0}}) {
        EscriuBytesMacro(fixture_.Local(QStringLiteral("TXFMT7A.MCR")),
                    QByteArray(cas.Registres * kMidaEsdevenimentMacro, '\x01'));
        const TCarregaMacro carrega = CarregaFitxerMacro(nom_, false);
        EXPECT_EQ(carrega.Estat, cas.Estat) << cas.Registres;
        EXPECT_EQ(carrega.Esdeveniments.size(), cas.Esdeveniments) << cas.Registres;
    }
}

TEST_F(MacroFiles, AWriteThatCannotBeDoneIsReportedAndLeavesNoPartFile)
{
    const EsdevenimentsMacro anterior{{256, 0x1E41, 30, 0, 0}};
    ASSERT_EQ(GravaFitxerMacro(nom_, false, anterior), QString());
    // The new file cannot be put in place: a folder holds its name in the macro's folder.
    const QString bloquejat = OldDataFixture::Carpeta() + QStringLiteral("TXFMT8A.MCR");
    ASSERT_TRUE(QDir().mkpath(fixture_.Local(QStringLiteral("TXFMT8A.MCR"))));
    EXPECT_FALSE(GravaFitxerMacro(bloquejat, false, anterior).isEmpty());
    // Outside the data roots nothing is written.
    EXPECT_FALSE(GravaFitxerMacro(QStringLiteral("Z:\\FORA\\TXFMT7A.MCR"), false, anterior).isEmpty());
    // Nothing is left beside the macro files, and the other macro is as it was.
    const QStringList fitxers = QDir(fixture_.Local(QString())).entryList({QStringLiteral("*.MCR*")}, QDir::Files);
    EXPECT_EQ(fitxers, QStringList{QStringLiteral("TXFMT7A.MCR")});
    EXPECT_EQ(CarregaFitxerMacro(nom_, false).Esdeveniments.size(), 4);
}

TEST_F(MacroFiles, FunctionKeyAndReadingMacrosAreNamedByModuleKeyAndUser)
{
    M61GLOB->CodiModulFitxers = QStringLiteral("TX");
    M61GLOB->CarpetaPrograma = QStringLiteral("C:\\TXPROG\\");
    M61GLOB->LletraUsuari = QLatin1Char('B');
    EXPECT_EQ(NomMacroFuncio(7), QStringLiteral("C:\\VELTR\\TXFMT7B.MCR"));
    EXPECT_EQ(NomMacroFuncio(12), QStringLiteral("C:\\VELTR\\TXFMT12B.MCR"));
    EXPECT_EQ(NomMacroLectura(), QStringLiteral("C:\\TXPROG\\TXLBASCB.MCR"));
    M61GLOB->LletraUsuari = QLatin1Char(' ');
    EXPECT_EQ(NomMacroFuncio(5), QStringLiteral("C:\\VELTR\\TXFMT5.MCR"));
}

TEST_F(MacroFiles, ATextMacroIsWrittenUnderTheMacroExtensionUnlessItHasTooManyEvents)
{
    // The keyboard layer's conversion, as the windows' start-up sets it: "1" is one key press,
    // a longer text more events than a macro holds.
    OnEsdevenimentsTexteMacro = [](const QString& parText) -> std::optional<EsdevenimentsMacro> {
        if (parText.size() > 1)
            return std::nullopt;
        return EsdevenimentsMacro{{256, 0x0231, 2, 0, 0}};
    };
    EXPECT_TRUE(CreaMacroDeTexte(OldDataFixture::Carpeta() + QStringLiteral("TXLBASCA.TXT"), QStringLiteral("1"), false));
    EXPECT_EQ(LlegeixMacroAmbStruct(fixture_.Local(QStringLiteral("TXLBASCA.MCR"))), QStringLiteral("20\n256,561,2,0,0"));
    EXPECT_FALSE(CreaMacroDeTexte(OldDataFixture::Carpeta() + QStringLiteral("TXLBASCB"), QStringLiteral("12"), false));
    EXPECT_FALSE(QFile::exists(fixture_.Local(QStringLiteral("TXLBASCB.MCR"))));
    OnEsdevenimentsTexteMacro = nullptr;
}

}  // namespace
