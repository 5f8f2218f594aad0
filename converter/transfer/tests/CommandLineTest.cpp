// The converter's command line: the start-up pass (language, program code, server, engine,
// drive), the mode pass and the choice of the mode, and the import's values.
#include "ConverterHooks.h"
#include "TRMAIN.h"

#include "M72.Defs.FuncionsSistema.h"

#include <gtest/gtest.h>

namespace {

// Builds the arguments as the program receives them, with its own path first. The passes take the
// program code from that first entry, so it must be there even when there are no arguments.
QStringList Linia(std::initializer_list<const char*> parArguments, const char* parPrograma = "/opt/VELTR/TRANSTXM61M72")
{
    QStringList linia{QString::fromUtf8(parPrograma)};
    for (const char* argument : parArguments)
        linia << QString::fromUtf8(argument);
    return linia;
}

}  // namespace

TEST(ConverterCommandLine, StartUpPassReadsLanguageServerEngineAndDrive)
{
    // Expected values for one line; an argument that is missing or not understood leaves the
    // default: language 1, drive C, no MySQL and "localhost".
    struct Cas {
        QStringList linia;
        int idioma;
        QChar disc;
        bool mysql;
        QString servidor;
    };
    // The character with code 1 separates server, user and password in the joined server text.
    const QString u1(QChar(1));
    // Extra letters are accepted after "-icat" but not after "-emysql", which must match in full.
    // A drive must be a letter and is put in capitals, and the last one given wins: "-dE" then
    // "-dq" ends in Q. The server name is trimmed, and a bare "-s" replaces "localhost" with an
    // empty name. The password is expected through DesxifraClauServidor itself, so this checks
    // that it is decoded and joined, not how the decoding works.
    const Cas casos[] = {
        {Linia({"-icatx"}), 2, 'C', false, "localhost"},
        {Linia({"-ICAT"}), 1, 'C', false, "localhost"},
        {Linia({"-d5"}), 1, 'C', false, "localhost"},
        {Linia({"-d"}), 1, 'C', false, "localhost"},
        {Linia({"-de"}), 1, 'E', false, "localhost"},
        {Linia({"-dE", "-dq"}), 1, 'Q', false, "localhost"},
        {Linia({"-shost"}), 1, 'C', false, "host"},
        {Linia({"-s  servidor  ", "-uana", "-pabc", "-emysql"}), 1, 'C', true, "servidor" + u1 + "ana" + u1 + DesxifraClauServidor("abc")},
        {Linia({"-emysqlx"}), 1, 'C', false, "localhost"},
        {Linia({"-s", "-uana"}), 1, 'C', false, ""},
    };
    for (const Cas& cas : casos) {
        const tTRConfiguracioInici c = LlegeixConfiguracioInici(cas.linia);
        SCOPED_TRACE(cas.linia.join(' ').toStdString());
        EXPECT_EQ(c.Idioma, cas.idioma);
        EXPECT_EQ(c.Disc, cas.disc);
        EXPECT_EQ(c.MySql, cas.mysql);
        EXPECT_EQ(c.Servidor(), cas.servidor);
    }
}

TEST(ConverterCommandLine, ProgramCodeFollowsTheExecutableName)
{
    // The two letters after TRANS in the executable's name are the code: TRANSTXM61M72 gives TX.
    const tTRConfiguracioInici tx = LlegeixConfiguracioInici(Linia({}));
    EXPECT_EQ(tx.Programa, "TX");
    EXPECT_EQ(tx.Identificador, "TX");
    // Lower case, a Windows path and the .exe ending make no difference. The module stays TX
    // although the program code becomes DU.
    const tTRConfiguracioInici du = LlegeixConfiguracioInici(Linia({}, "C:\\VELTR\\transdum61m72.exe"));
    EXPECT_EQ(du.Modul, "TX");
    EXPECT_EQ(du.Programa, "DU");
    EXPECT_EQ(du.Identificador, "DU");
    EXPECT_EQ(LlegeixConfiguracioInici(Linia({}, "/x/TRANSSVM61M72")).Programa, "SV");
    // An identifier passed as the third argument takes the place of the one drawn from the name.
    EXPECT_EQ(LlegeixConfiguracioInici(Linia({}), "TX", "QX").Identificador, "QX");
}

TEST(ConverterCommandLine, ModePassChoosesTheMode)
{
    struct Cas {
        QStringList linia;
        tTRMode mode;
        QString model;
    };
    // A model needs three digits: "-o1111" is ignored and leaves the model empty, and of two valid
    // ones the last counts. Import wins over transformation when both are asked for.
    // Transformation needs a source and a target that is not blank; with one of them missing the
    // program stays interactive.
    const Cas casos[] = {
        {Linia({"-o111"}), tTRMode::Importacio, "111"},
        {Linia({"-o1111"}), tTRMode::Interactiu, ""},
        {Linia({"-o190", "-o200"}), tTRMode::Importacio, "200"},
        {Linia({"-transifrc:\\a.ifr", "-fc:\\b.doc", "-o190"}), tTRMode::Importacio, "190"},
        {Linia({"-transifrc:\\a.ifr", "-fc:\\b.doc"}), tTRMode::Transformacio, ""},
        {Linia({"-transifrc:\\a.ifr"}), tTRMode::Interactiu, ""},
        {Linia({"-transifrc:\\a.ifr", "-f  "}), tTRMode::Interactiu, ""},
        {Linia({"-fc:\\res.txt"}), tTRMode::Interactiu, ""},
    };
    for (const Cas& cas : casos) {
        SCOPED_TRACE(cas.linia.join(' ').toStdString());
        const tTRValorsMode v = LlegeixValorsMode(cas.linia);
        EXPECT_EQ(TriaMode(v), cas.mode);
        EXPECT_EQ(v.Model, cas.model);
    }
    // A source with a Windows drive is put in capitals as a whole.
    EXPECT_EQ(LlegeixValorsMode(Linia({"-transifrc:\\a.ifr"})).Origen, "C:\\A.IFR");
    // A path of this system, as the current program's file dialog gives it, stands as it is.
    EXPECT_EQ(LlegeixValorsMode(Linia({"-transifr/home/asesor/Informes antiguos/Lista.ifr"})).Origen,
              "/home/asesor/Informes antiguos/Lista.ifr");
    // The target path keeps its case, unlike the source.
    EXPECT_EQ(LlegeixValorsMode(Linia({"-fc:\\res.txt"})).Fitxer, "c:\\res.txt");
}

TEST(ConverterCommandLine, ImportValues)
{
    // The value follows its letter directly, and outer blanks are removed, as in "-n 01-05 ". The
    // import user is cut to 10 characters, so the 12 given end at J. The error switch begins with
    // a slash, not a dash.
    const tTRValorsMode v = LlegeixValorsMode(
        Linia({"-n 01-05 ", "-j5", "-a2018", "-m4T", "-c", "-zABCDEFGHIJKL", "-x10", "-yabc", "-w600", "-h400", "/error"}));
    EXPECT_EQ(v.FiltreEmpreses, "01-05");
    EXPECT_EQ(v.Empresa, "5");
    EXPECT_EQ(v.Exercici, "2018");
    EXPECT_EQ(v.Periode, "4T");
    EXPECT_TRUE(v.Complementaria);
    EXPECT_EQ(v.UsuariImportacio, "ABCDEFGHIJ");
    EXPECT_EQ(v.Esquerra, 10);
    EXPECT_EQ(v.Dalt, -1) << "not a number: ignored";
    EXPECT_EQ(v.Amplada, 600);
    EXPECT_EQ(v.Alcada, 400);
    EXPECT_TRUE(v.ErrorsSenseCapturar);
    // With no arguments the import user is "X" and not empty.
    const tTRValorsMode buit = LlegeixValorsMode(Linia({}));
    EXPECT_EQ(buit.UsuariImportacio, "X");
    EXPECT_FALSE(buit.Complementaria);
    EXPECT_FALSE(buit.ErrorsSenseCapturar);
}

TEST(ConverterCommandLine, CompanyAndYearOfAnImportAreChecked)
{
    // One to four digits are accepted, with leading zeros allowed.
    for (const char* bo : {"1", "05", "123", "1234"})
        EXPECT_TRUE(EsNumeroEmpresaValid(bo)) << bo;
    for (const char* dolent : {"", "12345", "1a", "../1", "1 2"})
        EXPECT_FALSE(EsNumeroEmpresaValid(dolent)) << dolent;
    EXPECT_TRUE(EsExerciciValid("2018"));
    // A year is exactly four digits; the last sample has a letter O in place of the zero.
    for (const char* dolent : {"", "18", "20180", "2O18"})
        EXPECT_FALSE(EsExerciciValid(dolent)) << dolent;
    // The tax program sends "-j5": company file code 05, never "PYINI.DBF".
    EXPECT_EQ(CodiFitxerEmpresaAntiga("5"), "05");
    // The code has at least two digits: "5" gains a zero and "12" stays as it is, while "0123"
    // loses a zero it does not need.
    EXPECT_EQ(CodiFitxerEmpresaAntiga("12"), "12");
    EXPECT_EQ(CodiFitxerEmpresaAntiga("123"), "123");
    EXPECT_EQ(CodiFitxerEmpresaAntiga("0123"), "123");
    // Model 200 has a folder key of its own, whereas 111 and 190 share one.
    EXPECT_EQ(ClauCarpetaImportacio("200"), "M61TAXORA72015SUBDIR");
    EXPECT_EQ(ClauCarpetaImportacio("111"), "M61SALARO7SUBDIR");
    EXPECT_EQ(ClauCarpetaImportacio("190"), "M61SALARO7SUBDIR");
}

TEST(ConverterCommandLine, TheTaxModuleFillsTheTableBuilders)
{
    // Fills two of the three global hooks. The third must still be empty, so this also relies on
    // no earlier test in the same run having set it.
    OmpleHooksConvertidorTX();
    ASSERT_TRUE(ProcedureDefinicioTaules2017);
    ASSERT_TRUE(ProcedureDefinicioTaulesAltres);
    EXPECT_FALSE(ProcedureDefinicioTaules) << "chosen per company";
    // Each edition gets its own list, so the first entries can be compared without one procedure's
    // tables mixing with the other's.
    tM72DefTaules taules2017;
    ProcedureDefinicioTaules2017(taules2017, QString());
    tM72DefTaules taules2018;
    ProcedureDefinicioTaulesAltres(taules2018, QString());
    // Two editions: the 2017 list in its own order, the current one from TXACU.
    ASSERT_GE(taules2017.size(), 39u);
    // The size checks are ASSERTs because the first entries are read next, and indexing an empty
    // list is undefined.
    ASSERT_FALSE(taules2018.empty());
    EXPECT_EQ(taules2017[0].Nom, QStringLiteral("TXINI"));
    EXPECT_EQ(taules2018[0].Nom, QStringLiteral("TXACU"));
}
