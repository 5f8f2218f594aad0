// The complementary programs read from the installation's complement tables (written by
// python3-dbf), their command line and hand-over file, and the program registered for an
// extension.

#include "OldDataFixture.h"
#include "ProcesPython.h"

#include "DataServer.h"
#include "M61Complements.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"
#include "OldMessages.h"

#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

// Writes a dBase III table of complements: parCamps the python3-dbf field list, parFiles the
// records as Python tuples.
void EscriuTaulaComplements(const QString& parFitxer, const QString& parCamps, const QString& parFiles)
{
    ProcesPython python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import dbf,sys\nt=dbf.Table(sys.argv[1], sys.argv[2], dbf_type='db3', codepage='cp850')\n"
                                 "t.open(dbf.READ_WRITE)\nfor r in [%1]: t.append(r)\nt.close()")
                      .arg(parFiles),
                  parFitxer, parCamps});
    ASSERT_TRUE(python.waitForFinished(30000));
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
}

class Complements : public ::testing::Test {
protected:
    void SetUp() override { OldDataFixture::CarregaTextsConvertidor(1); }
    void TearDown() override { OnMostraMissatge = nullptr; }

    OldDataFixture fixture_;
};

TEST_F(Complements, TenItemsAtMostAndOnlyProgramsInsideTheProgramFolder)
{
    const QString camps = QStringLiteral("DESCRI_1 C(40); DESCRI_2 C(40); MODULO C(60); EXCLUSIVO C(1)");
    EscriuTaulaComplements(fixture_.Local(QStringLiteral("TXA0_CMP.DBF")), QStringLiteral("DESCRI_1 C(40); PROGRAMA C(60)"),
                           QStringLiteral("('Sin programa','X.EXE'),"));
    QString files;
    for (int i = 1; i <= 8; ++i)
        files += QStringLiteral("('Programa %1','Programa cat %1','%2PROG%1.EXE','%3'),")
                     .arg(i)
                     .arg(i == 2 ? QStringLiteral("*") : QString())
                     .arg(i == 3 ? QStringLiteral("s") : QStringLiteral("N"));
    files += QStringLiteral("('Fuera','Fora','..\\\\OTRO\\\\MAL.EXE','N'),('Absoluto','Absolut','C:\\\\WINDOWS\\\\MAL.EXE','N'),");
    EscriuTaulaComplements(fixture_.Local(QStringLiteral("TXA1_CMP.DBF")), camps, files);
    EscriuTaulaComplements(fixture_.Local(QStringLiteral("TXB2_CMP.DBF")), camps,
                           QStringLiteral("('Nueve','Nou','NUEVE.EXE','N'),('Diez','Deu','DIEZ.EXE','N'),('Once','Onze','ONCE.EXE','N'),"));
    EscriuTaulaComplements(fixture_.Local(QStringLiteral("KVA1_CMP.DBF")), camps, QStringLiteral("('Otro','Altre','OTRO.EXE','N'),"));

    const QList<TM61Complement> complements = LlegeixComplements();
    QStringList descripcions;
    for (const TM61Complement& complement : complements)
        descripcions << complement.Descripcio;
    EXPECT_EQ(descripcions, (QStringList {"Programa 1", "Programa 2", "Programa 3", "Programa 4", "Programa 5", "Programa 6",
                                          "Programa 7", "Programa 8", "Nueve", "Diez"}));
    ASSERT_EQ(complements.size(), 10);
    EXPECT_EQ(DonaProgramaComplement(complements.at(1).Modul), QStringLiteral("C:\\VELTR\\PROG2.EXE"));
    EXPECT_TRUE(complements.at(2).Exclusiu);
    EXPECT_FALSE(complements.at(3).Exclusiu);

    M61GLOB->CodiIdioma = 2;
    EXPECT_EQ(LlegeixComplements().first().Descripcio, QStringLiteral("Programa cat 1"));
}

TEST_F(Complements, ProgramsLeavingTheProgramFolderAreRefused)
{
    struct Cas {
        const char* Modul;
        const char* Programa;
    };
    for (const Cas& cas : {Cas {"PROG.EXE", "C:\\VELTR\\PROG.EXE"}, Cas {"*EINES\\PROG.EXE", "C:\\VELTR\\EINES\\PROG.EXE"},
                           Cas {"..\\PROG.EXE", ""}, Cas {"EINES\\..\\..\\PROG.EXE", ""}, Cas {"C:\\PROG.EXE", ""},
                           Cas {"\\PROG.EXE", ""}, Cas {"*", ""}})
        EXPECT_EQ(DonaProgramaComplement(QString::fromLatin1(cas.Modul)), QString::fromLatin1(cas.Programa)) << cas.Modul;
}

TEST_F(Complements, CommandLineCarriesNoPasswordAndTheHandOverFileIsTwentyBytes)
{
    M61GLOB->LletraUsuari = QLatin1Char('B');
    M61GLOB->AjudaAcoblada = true;
    TM61SessioComplement sessio;
    sessio.Left = 10;
    sessio.Top = 20;
    sessio.ClientWidth = 1024;
    sessio.ClientHeight = 700;
    sessio.Restaurada = true;
    EXPECT_EQ(ArgumentsComplementAntic(sessio), (QStringList {"B", "01", "/LEFT:10", "/TOP:20", "/CLIENTWIDTH:1024", "/CLIENTHEIGHT:700",
                                                              "/HELPDOCKED", "/RESTAURADA"}));
    sessio.Restaurada = false;
    sessio.Pantalla2 = true;
    M61GLOB->AjudaAcoblada = false;
    EXPECT_EQ(ArgumentsComplementAntic(sessio).mid(6), QStringList {QStringLiteral("/PANTALLA2")});

    ASSERT_EQ(NomFitxerTraspasComplement(), QStringLiteral("C:\\VELTR\\TXCMPB.TMP"));
    ASSERT_TRUE(GravaFitxerTraspasComplement(123456));
    QFile fitxer(fixture_.Local(QStringLiteral("TXCMPB.TMP")));
    ASSERT_TRUE(fitxer.open(QIODevice::ReadOnly));
    EXPECT_EQ(fitxer.readAll(), QByteArray("123456              "));
    fitxer.close();
    EsborraFitxerTraspasComplement();
    EXPECT_FALSE(fitxer.exists());
}

TEST_F(Complements, AnExtensionWithoutProgramWarnsOnlyWhenAsked)
{
    QStringList avisos;
    OnMostraMissatge = [&](const QString& parText, int, int, int, const QString& parTitol) {
        avisos << parTitol + QStringLiteral(": ") + parText;
        return 1;
    };
    EXPECT_TRUE(DonaProgramaAssociat(QStringLiteral("zzq7"), false).isEmpty());
    EXPECT_TRUE(avisos.isEmpty());
    EXPECT_TRUE(DonaProgramaAssociat(QStringLiteral("zzq7"), true).isEmpty());
    ASSERT_EQ(avisos.size(), 1);
    EXPECT_TRUE(avisos.first().contains(QStringLiteral("No hay aplicación para leer ficheros {b}zzq7{n}."))) << avisos.first().toStdString();
}

}  // namespace

namespace {

class ArticleCodes : public ::testing::Test {
protected:
    void SetUp() override
    {
        EscriuTaulaComplements(fixture_.Local(QStringLiteral("TXART01.DBF")), QStringLiteral("A_CODIGO C(13); A_NOMBRE C(30); A_REF_PROV C(20)"),
                               QStringLiteral("('ART1','Tornillo','REF-T'),('ART2','Tuerca','REF-U'),('ART10','Arandela','X9'),"));
        EscriuTaulaComplements(fixture_.Local(QStringLiteral("TXREF01.DBF")),
                               QStringLiteral("E_IDENT C(1); E_COD_SIM C(7); E_REF_PROV C(20); E_COD_COM C(13)"),
                               QStringLiteral("('P','P    12','PROV-A','ART2'),('P','P    12','PROV-B','NOEXISTE'),"
                                              "('P','P     7','PROV-C','ART1'),"));
        Indexa(QStringLiteral("TXART"), QStringLiteral("A_CODIGO") + QChar(0) + QStringLiteral("A_NOMBRE") + QChar(0)
                                            + QStringLiteral("A_NOMBRE") + QChar(0) + QStringLiteral("A_REF_PROV"));
        Indexa(QStringLiteral("TXREF"), QStringLiteral("E_COD_COM") + QChar(0) + QStringLiteral("E_COD_COM") + QChar(0)
                                            + QStringLiteral("E_COD_COM") + QChar(0) + QStringLiteral("E_IDENT+E_COD_SIM+E_REF_PROV"));
        for (auto [taula, nom] : {std::pair {&articles_, "TXART01.DBF"}, std::pair {&referencies_, "TXREF01.DBF"}}) {
            taula->SetSubdir(OldDataFixture::Carpeta());
            taula->SetTableName(QString::fromLatin1(nom));
            taula->Obre();
        }
    }
    void Indexa(const QString& parNom, const QString& parClaus)
    {
        M61DefFitx definicio;
        definicio.Nom = parNom;
        definicio.Claus = parClaus;
        ASSERT_TRUE(RegeneraIndexs(parNom + QStringLiteral("01"), true, definicio, OldDataFixture::Carpeta(), false));
    }

    OldDataFixture fixture_;
    TM61Taula articles_, addicionals_, referencies_;
};

TEST_F(ArticleCodes, TypedCodesResolveByCodeReferenceOrPartnerReference)
{
    struct Cas {
        const char* Teclejat;
        qint32 Soci;
        bool Trobat;
        const char* Codi;
    };
    const Cas casos[] = {
        {"ART1", 12, true, "ART1"},       {"ART", 12, false, "ART"},       {"REF-U", 12, true, "ART2"},
        {"PROV-A", 12, true, "ART2"},     {"PROV-A", -12, true, "ART2"},  {"PROV-B", 12, false, "PROV-B"},
        {"PROV-C", 12, false, "PROV-C"},  {"PROV-C", 7, true, "ART1"},    {"ART10", 0, true, "ART10"},
    };
    for (const Cas& cas : casos) {
        QString codi = QString::fromLatin1(cas.Teclejat);
        EXPECT_EQ(BuscaCodiArticle(codi, articles_, addicionals_, &referencies_, cas.Soci), cas.Trobat) << cas.Teclejat << " " << cas.Soci;
        EXPECT_EQ(codi, QString::fromLatin1(cas.Codi)) << cas.Teclejat;
    }
    QString codi = QStringLiteral("PROV-A");
    EXPECT_FALSE(BuscaCodiArticle(codi, articles_, addicionals_, nullptr, 12));
}

}  // namespace
