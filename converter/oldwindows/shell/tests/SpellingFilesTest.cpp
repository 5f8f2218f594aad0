// The old spelling service's files: the user's configuration file in its key order (read back by
// Python's configparser), what a file that was never written leaves, the option value of the
// engine and of the configuration window's OK, the user dictionaries in their own files, and the
// old main dictionaries over Debian's Spanish and Catalan.

#include "M61SPEL.Regles.h"
#include "ProcesPython.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QString CarpetaDiccionarisAntics()
{
    // absolutePath() gives no closing separator, so one is added; the folder search at the end of
    // these tests expects that form.
    return QDir(QStringLiteral(OLDSHELL_DATA_DIR)).absolutePath() + u'/';
}

// ASSERT_TRUE needs a function that returns void, and a failure leaves only this helper, not the
// test that called it. Opening with WriteOnly empties an existing file, and the file is closed on
// return, so a reader finds the full text.
void EscriuFitxer(const QString& parFitxer, const QByteArray& parText)
{
    QFile fitxer(parFitxer);
    ASSERT_TRUE(fitxer.open(QIODevice::WriteOnly));
    fitxer.write(parText);
}

// The keys of the file's section in their order, as Python's configparser reads them.
QStringList ClausPython(const QString& parFitxer)
{
    // An independent parser does the reading, so a mistake shared by the writer and the reader of
    // the code under test would still show. Python's defaults would lower the case of the keys and
    // expand percent signs; optionxform and interpolation turn both off.
    ProcesPython python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import configparser,sys\n"
                                 "c=configparser.ConfigParser(interpolation=None)\n"
                                 "c.optionxform=str\n"
                                 "c.read(sys.argv[1],encoding='cp1252')\n"
                                 "print('\\n'.join(k+'='+v for k,v in c['M61SPEL_V1.0'].items()))\n"),
                  parFitxer});
    EXPECT_TRUE(python.waitForFinished());
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    // print() ends with a line break, which trimmed() removes so that split() gives no empty last
    // item.
    return QString::fromUtf8(python.readAllStandardOutput()).trimmed().split(u'\n');
}

TEST(SpellingFiles, NamesOfTheUsersFilesAndTheirLanguageNumbers)
{
    // Blanks around the user code are dropped: "A " gives M61SPELA.CFG. The dictionary name adds
    // the language number after the code.
    EXPECT_EQ(FitxerConfiguracioSpel(QStringLiteral("C:\\VELTR\\"), QStringLiteral("A ")), QStringLiteral("C:\\VELTR\\M61SPELA.CFG"));
    EXPECT_EQ(FitxerDiccionariUsuariSpel(QStringLiteral("C:\\VELTR\\"), QStringLiteral(" B"), 2),
              QStringLiteral("C:\\VELTR\\M61SPELB2.ADU"));
    EXPECT_EQ(NomDiccionariPrincipalSpel(1), QStringLiteral("M61SPEL1.ADM"));
    // A separator in a user code never leads out of the root folder.
    EXPECT_EQ(FitxerConfiguracioSpel(QStringLiteral("C:\\VELTR\\"), QStringLiteral("\\")), QStringLiteral("C:\\VELTR\\M61SPEL_.CFG"));
    EXPECT_EQ(FitxerDiccionariUsuariSpel(QStringLiteral("/datos/"), QStringLiteral("/"), 1), QStringLiteral("/datos/M61SPEL_1.ADU"));
    EXPECT_EQ(IdiomaDiccionariUsuariSpel(QStringLiteral("C:\\VELTR\\M61SPELA2.ADU")), 2);
    // A last character that is not a digit gives language 0.
    EXPECT_EQ(IdiomaDiccionariUsuariSpel(QStringLiteral("M61SPELAX.ADU")), 0);
    EXPECT_EQ(IdiomaDiccionariPrincipalSpel(QStringLiteral("M61SPEL2.ADM")), 2);
}

TEST(SpellingFiles, TheConfigurationIsWrittenInItsKeyOrderAndReadsBack)
{
    QTemporaryDir carpeta;
    const QString fitxer = carpeta.filePath(QStringLiteral("M61SPELA.CFG"));
    tM61ConfiguracioSpel escrita;
    escrita.Principals = {QStringLiteral("M61SPEL2.ADM")};
    escrita.Personals = {QStringLiteral("M61SPELA2.ADU")};
    escrita.PersonalActiu = QStringLiteral("M61SPELA2.ADU");
    // The option for repeated words is added to the defaults, so the file must differ from the
    // defaults in at least one option if the default leaves it off.
    escrita.Opcions = kOpcionsSpelDefecte | (1u << kSpelRepetides);
    escrita.Carpetes = {QStringLiteral("C:\\VELTR\\"), QStringLiteral("G:\\VELTR\\")};
    escrita.CaractersCita = QStringLiteral(">");
    ASSERT_TRUE(GravaConfiguracioSpel(fitxer, escrita));

    const QStringList claus = ClausPython(fitxer);
    // The lists are compared in order, so a key that moves fails the test even if its value is
    // right. Each list is written as a count followed by its items numbered from 0, and each
    // option as a key of its own with + or -. The keys do not follow the bits: check while typing
    // is bit 0 but the tenth option key.
    EXPECT_EQ(claus,
              (QStringList {"_FirstRun=+", "_Main_count=1", "_Main_0=M61SPEL2.ADM", "_Custom_count=1", "_Custom_0=M61SPELA2.ADU",
                            "_MSWordCustom_count=0", "_ActiveCustom=M61SPELA2.ADU", "_soUpcase=-", "_soNumbers=+", "_soHTML=+",
                            "_soInternet=+", "_soQuoted=-", "_soAbbreviations=+", "_soPrimaryOnly=+", "_soRepeated=+",
                            "_soDUalCaps=-", "_soLiveSpelling=+", "_soLiveCorrect=-", "_soUser1=-", "_soUser2=-", "_soUser3=-",
                            "_soUser4=-", "_DialogX=-1", "_DialogY=-1", "_NewPaths_count=2", "_NewPaths_0=C:\\VELTR\\",
                            "_NewPaths_1=G:\\VELTR\\", "_QuoteChars=>"}));

    tM61ConfiguracioSpel llegida;
    ASSERT_TRUE(LlegeixConfiguracioSpel(fitxer, llegida));
    EXPECT_EQ(llegida.Principals, escrita.Principals);
    EXPECT_EQ(llegida.Personals, escrita.Personals);
    EXPECT_EQ(llegida.PersonalActiu, escrita.PersonalActiu);
    EXPECT_EQ(llegida.Opcions, escrita.Opcions);
    EXPECT_EQ(llegida.Carpetes, escrita.Carpetes);
    EXPECT_EQ(llegida.CaractersCita, QStringLiteral(">"));
}

TEST(SpellingFiles, AFileNeverWrittenReadsNothingAndMissingValuesTakeTheirDefaults)
{
    QTemporaryDir carpeta;
    const QString fitxer = carpeta.filePath(QStringLiteral("M61SPELA.CFG"));
    tM61ConfiguracioSpel config;
    // The values set here are marks: both failed reads below must leave them as they are, and the
    // successful one must replace them.
    config.Principals = {QStringLiteral("ABANS")};
    config.Opcions = 0x7;
    EXPECT_FALSE(LlegeixConfiguracioSpel(fitxer, config));  // no file
    EscriuFitxer(fitxer, "[M61SPEL_V1.0]\r\n_Main_count=1\r\n_Main_0=M61SPEL2.ADM\r\n_soUpcase=+\r\n");
    // The file has a valid section with a dictionary and an option, but without "_FirstRun" it
    // counts as never written and none of its values is taken.
    EXPECT_FALSE(LlegeixConfiguracioSpel(fitxer, config));  // no "_FirstRun"
    EXPECT_EQ(config.Principals, QStringList {QStringLiteral("ABANS")});
    EXPECT_EQ(config.Opcions, 0x7u);

    // A count that is no number gives no items, an empty item is skipped, an option key that is
    // missing takes its read default (check while typing off).
    EscriuFitxer(fitxer, "[M61SPEL_V1.0]\r\n_FirstRun=+\r\n_Main_count=x\r\n_Main_0=M61SPEL2.ADM\r\n"
                         "_NewPaths_count=3\r\n_NewPaths_0=C:\\VELTR\\\r\n_NewPaths_1=\r\n_NewPaths_2=D:\\DIC\\\r\n");
    // "_Main_count=x" empties the list although "_Main_0" is there. Of the three folders counted,
    // the one with no text is skipped, which leaves two.
    ASSERT_TRUE(LlegeixConfiguracioSpel(fitxer, config));
    EXPECT_TRUE(config.Principals.isEmpty());
    EXPECT_EQ(config.Carpetes, (QStringList {QStringLiteral("C:\\VELTR\\"), QStringLiteral("D:\\DIC\\")}));
    // The read default differs from the default value in bit 0 only, which is why the constant is
    // masked here.
    EXPECT_EQ(config.Opcions, kOpcionsSpelDefecte & ~1u);
    EXPECT_EQ(config.DialogX, QStringLiteral("-1"));
}

TEST(SpellingFiles, FoldersAreCompletedWithTheProgramFolderAndVeltrOnce)
{
    QStringList carpetes {QStringLiteral("g:\\veltr\\")};
    CompletaCarpetesSpel(carpetes, QStringLiteral("C:\\VELTR\\PROG\\"));
    EXPECT_EQ(carpetes, (QStringList {QStringLiteral("g:\\veltr\\"), QStringLiteral("C:\\VELTR\\PROG\\")}));
    QStringList buides;
    CompletaCarpetesSpel(buides, QStringLiteral("C:\\VELTR\\"));
    EXPECT_EQ(buides, (QStringList {QStringLiteral("C:\\VELTR\\"), QStringLiteral("G:\\VELTR\\")}));
}

TEST(SpellingFiles, TheOptionValueMapsOnTheEngineAndOkKeepsWhatTheWindowDoesNotShow)
{
    EXPECT_EQ(OpcionsMotorDeSpel(kOpcionsSpelDefecte), tM72MotorOrtografic::OpcionsPerDefecte());
    // 0x7FFF sets all fifteen option bits, so a bit dropped in either direction would show in the
    // round trip.
    for (quint32 valor : {0x0u, 0x1u, 0x7FFFu, 0x0402u, 0x4A00u})
        EXPECT_EQ(OpcionsSpelDeMotor(OpcionsMotorDeSpel(valor)), valor) << valor;
    // Shown: everything off; kept: check while typing, main dictionary only and the user options.
    EXPECT_EQ(OpcionsSpelAcceptades(0x7FFF, 0), 0x7901u);
    EXPECT_EQ(OpcionsSpelAcceptades(0, 0x06FE), 0x06FEu);
    // Bit 0 is set only in the window's value and is ignored; bit 8 is set only in the earlier
    // value and stays.
    EXPECT_EQ(OpcionsSpelAcceptades(0x0100, 0x0001), 0x0100u);
}

TEST(SpellingFiles, TheUserDictionaryLivesInItsOwnFile)
{
    QTemporaryDir carpeta;
    const QString fitxer = carpeta.filePath(QStringLiteral("M61SPELA2.ADU"));
    {
        // The inner block destroys this dictionary before the file is read again, so the second
        // object can know the words only from the file.
        auto diccionari = NouDiccionariUsuariSpel(2, fitxer);
        diccionari->Carrega();  // no file yet: empty
        EXPECT_TRUE(diccionari->Afegides.isEmpty());
        diccionari->AfegeixParaula(QStringLiteral("Taxora"));
        diccionari->AfegeixExclosa(QStringLiteral("renda"));
        diccionari->AfegeixAutoCorreccio(QStringLiteral("qeu"), QStringLiteral("que"));
        diccionari->Save();
    }
    ASSERT_TRUE(QFileInfo::exists(fitxer));
    auto llegit = NouDiccionariUsuariSpel(2, fitxer);
    llegit->Carrega();
    // The word was added as "Taxora", so the search for an added word does not depend on its
    // capital.
    EXPECT_TRUE(llegit->EsAfegida(QStringLiteral("taxora")));
    EXPECT_TRUE(llegit->EsExclosa(QStringLiteral("renda")));
    EXPECT_EQ(llegit->AutoCorreccio(QStringLiteral("qeu")), QStringLiteral("que"));
}

TEST(SpellingFiles, TheOldMainDictionariesAreDebiansSpanishAndCatalan)
{
    tM72MotorOrtografic motor;
    // The engine gets the folder and the file names separately. Number 2 is the Catalan dictionary
    // and number 1 the Spanish one.
    motor.CarpetaDiccionaris = CarpetaDiccionarisAntics();
    motor.DiccionarisPrincipals = {NomDiccionariPrincipalSpel(2)};
    EXPECT_EQ(motor.TitolPrimerDiccionari(), QStringLiteral("Català"));
    EXPECT_FALSE(motor.Correcta(QStringLiteral("declaracio")));
    EXPECT_EQ(motor.Suggeriments(QStringLiteral("declaracio")).value(0), QStringLiteral("declaració"));
    // The same engine is given another list, so its title and its suggestions must follow the new
    // dictionary and not one loaded earlier.
    motor.DiccionarisPrincipals = {NomDiccionariPrincipalSpel(1)};
    EXPECT_EQ(motor.TitolPrimerDiccionari(), QStringLiteral("Español"));
    EXPECT_EQ(motor.Suggeriments(QStringLiteral("declaracion")).value(0), QStringLiteral("declaración"));
    // The first folder does not have the file and is passed over. The name is asked for in lower
    // case, although NomDiccionariPrincipalSpel writes it in capitals.
    EXPECT_EQ(CarpetaAmbDiccionariSpel({QStringLiteral("/nowhere/"), CarpetaDiccionarisAntics()}, QStringLiteral("m61spel1.adm")),
              QDir(CarpetaDiccionarisAntics()).absolutePath() + u'/');
}

}  // namespace
