/*
 * Exercises the certificate store and the signing client against a temporary folder holding
 * generated certificates and a shell script that plays the client. The code under test finds both
 * through environment variables and the install root, which the fixture sets before each test and
 * clears afterwards. A test creates its certificates first, builds the script's XML answer from
 * their serials when it needs one, and then checks which names and aliases come out. The script
 * also writes down its arguments, so the command line can be compared word by word.
 */
#include "M72.Defs.Entorn.h"
#include "M72.Defs.Funcions.Autofirma.h"
#include "M72.Defs.Funcions.Certificats.h"
#include "TlsTestServer.h"
#include "WinPaths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class CertificatsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(arrel.isValid());
        // The store folder has to exist before Client writes certificates into it.
        QDir().mkpath(Magatzem());
        certificats = std::make_unique<CertificatsDeProva>(arrel.path());
        PosaVariableEntorn("TAXORA_CERTIFICADOS", Magatzem().toUtf8());
        winpaths::setInstallRoot(arrel.path());
    }
    void TearDown() override
    {
        // Environment variables and the install root belong to the whole process, so leaving them
        // set would point later tests at a deleted folder. Both variables are removed even in
        // tests that never set the second.
        TreuVariableEntorn("TAXORA_CERTIFICADOS");
        TreuVariableEntorn("TAXORA_AUTOFIRMA");
        winpaths::resetInstallRoot();
    }
    QString Magatzem() const { return arrel.path() + QStringLiteral("/magatzem"); }
    // Returns the serial of the new certificate, which the tests use to build expected lists and
    // alias answers. The password is "secret" throughout; parXifrat makes the kind of file that
    // can't be listed without its password.
    QString Client(const char* parFitxer, const char* parNom, const QDateTime& parCaducitat, bool parXifrat = false)
    {
        return certificats->CreaClient(Magatzem() + u'/' + QLatin1String(parFitxer), QString::fromUtf8(parNom),
                                       QStringLiteral("secret"), parCaducitat, parXifrat);
    }
    // A stand-in for the signing client: answers with parResposta and notes its arguments.
    void EinaSignatura(const QByteArray& parResposta)
    {
        // The answer goes into a file that the script prints with cat, so the quotes in the XML
        // need no escaping for the shell.
        QFile resposta(arrel.path() + QStringLiteral("/resposta.xml"));
        ASSERT_TRUE(resposta.open(QIODevice::WriteOnly));
        resposta.write(parResposta);
        resposta.close();
        const QString eina = arrel.path() + QStringLiteral("/autofirma");
        QFile script(eina);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        // Arguments are written one per line, so "/tmp/a b.xml" stays a single entry. The file is
        // overwritten at each run and therefore describes the latest call.
        script.write("#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > \"$(dirname \"$0\")/arguments.txt\"\n"
                     "cat \"$(dirname \"$0\")/resposta.xml\"\n");
        script.close();
        // Without the execute permission the script could not be started as a program.
        QFile::setPermissions(eina, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        PosaVariableEntorn("TAXORA_AUTOFIRMA", eina.toUtf8());
    }
    QStringList Arguments()
    {
        QFile fitxer(arrel.path() + QStringLiteral("/arguments.txt"));
        // Skipping empty parts removes the entry after the final newline, though an empty argument
        // would vanish too. If the script has not run, the list is empty.
        return fitxer.open(QIODevice::ReadOnly) ? QString::fromUtf8(fitxer.readAll()).split(u'\n', Qt::SkipEmptyParts)
                                                : QStringList();
    }

    QTemporaryDir arrel;
    std::unique_ptr<CertificatsDeProva> certificats;
    // A fixed time for EnumeraCertificats, which takes the moment to test against. Tests of
    // tM72Autofirma pass no time, so they date their certificates from the real clock.
    const QDateTime ara = QDateTime(QDate(2026, 6, 1), QTime(12, 0));
};

TEST_F(CertificatsTest, ValidCertificatesWithSerialLeastSignificantByteFirst)
{
    // The expiry is compared to the second: b.pfx ended 60 seconds before ara and is left out,
    // while c.p12 ends an hour after it on the same day and is listed.
    const QString serialA = Client("a.p12", "EMPRESA A", ara.addDays(30));
    Client("b.pfx", "CADUCAT", ara.addSecs(-60));
    const QString serialC = Client("c.p12", "AVUI MÉS TARD", ara.addSecs(3600));
    // Sealed by its password: listed from the public certificate beside it.
    const QString serialD = Client("d.p12", "XIFRAT", ara.addDays(30), true);
    certificats->GuardaPublic(Magatzem() + "/d.p12", "secret", Magatzem() + "/d.crt");
    // Sealed like d.p12 but with no .crt beside it, so it is missing from the expected list.
    Client("e.p12", "XIFRAT SENSE PUBLIC", ara.addDays(30), true);
    // Read least significant byte first, the text 010A stands for the number 0x0A01.
    EXPECT_EQ(serialA, "010A");
    // An entry is the serial, a character of code 1 and the holder's name.
    EXPECT_EQ(tM72Certificats::EnumeraCertificats(ara),
              QStringList({serialA + QChar(1) + "EMPRESA A", serialC + QChar(1) + "AVUI MÉS TARD",
                           serialD + QChar(1) + "XIFRAT"}));
    ASSERT_TRUE(tM72Certificats::BuscaPerSerial(serialD).has_value());
    // The name may come from d.crt, but the path found is that of the .p12, the file that holds
    // the key.
    EXPECT_EQ(tM72Certificats::BuscaPerSerial(serialD)->Fitxer, Magatzem() + "/d.p12");
    EXPECT_FALSE(tM72Certificats::BuscaPerSerial("FFFF").has_value());
}

TEST_F(CertificatsTest, PasswordOpensTheKey)
{
    Client("a.p12", "EMPRESA A", ara.addDays(30), true);
    QFile fitxer(Magatzem() + "/a.p12");
    ASSERT_TRUE(fitxer.open(QIODevice::ReadOnly));
    const QByteArray bytes = fitxer.readAll();
    EXPECT_TRUE(tM72Certificats::ContrasenyaCorrecta(bytes, "secret"));
    EXPECT_FALSE(tM72Certificats::ContrasenyaCorrecta(bytes, "dolenta"));
}

TEST_F(CertificatsTest, WithoutTheSigningClientNoAliasAndNothingChosen)
{
    // The certificate is valid, so the empty results below come from the signing client being
    // absent and not from an empty store. The chooser would accept the first entry if it were
    // asked.
    Client("a.p12", "EMPRESA A", QDateTime::currentDateTime().addDays(30));
    PosaVariableEntorn("TAXORA_AUTOFIRMA", (arrel.path() + "/no-existeix").toUtf8());
    EXPECT_TRUE(tM72Autofirma::EnumeraLlistaAliases_AutoFirma().isEmpty());
    tM72Opcions opcions;
    tM72Autofirma::ObteNomCertificat_i_AliasAutoFirma(opcions, [](const QStringList&) { return 0; });
    EXPECT_EQ(opcions.fBuscaValorOpcio("certificado_digital").toString(), "");
    EXPECT_EQ(opcions.fBuscaValorOpcio("alias_autofirma").toString(), "");
}

TEST_F(CertificatsTest, AliasesArePairedBySerialNotByPosition)
{
    const QDateTime caducitat = QDateTime::currentDateTime().addDays(30);
    const QString serialA = Client("a.p12", "PRIMER", caducitat);
    const QString serialB = Client("b.p12", "SEGON", caducitat);
    // The client lists them in the other order, with one more alias and a blank one.
    EinaSignatura("<afirma><result>ok</result><response><alias serial=\"" + serialB.toLatin1()
                  + "\">alies-segon</alias><alias serial=\"FFFF\">altre</alias><alias>   </alias><alias serial=\""
                  + serialA.toLatin1() + "\">alies-primer</alias></response></afirma>");
    const auto aliases = tM72Autofirma::EnumeraLlistaAliases_AutoFirma();
    // Four alias elements are sent and three come back: the blank one is dropped, while "altre"
    // stays although no certificate has its serial.
    ASSERT_EQ(aliases.size(), 3);
    EXPECT_EQ(Arguments(), QStringList({"listaliases", "-store", "windows", "-xml"}));
    QStringList oferts;
    tM72Opcions opcions;
    tM72Autofirma::ObteNomCertificat_i_AliasAutoFirma(opcions, [&](const QStringList& parNoms) {
        oferts = parNoms;
        // Index 1 is SEGON in the list offered. In the client's own list index 1 is "altre", so
        // pairing by position would give the wrong alias.
        return 1;
    });
    EXPECT_EQ(oferts, QStringList({"PRIMER", "SEGON"}));
    EXPECT_EQ(opcions.fBuscaValorOpcio("certificado_digital").toString(), "SEGON");
    EXPECT_EQ(opcions.fBuscaValorOpcio("alias_autofirma").toString(), "alies-segon");

    // Options that carry both values are left alone.
    tM72Opcions donades;
    donades.fPosaValorOpcio("certificado_digital", "X");
    donades.fPosaValorOpcio("alias_autofirma", "Y");
    tM72Autofirma::ObteNomCertificat_i_AliasAutoFirma(donades, [](const QStringList&) { return 0; });
    EXPECT_EQ(donades.fBuscaValorOpcio("alias_autofirma").toString(), "Y");
}

TEST_F(CertificatsTest, OneCertificateTakenWithoutAskingUnlessTheMarkerFileExists)
{
    const QString serial = Client("a.p12", "UNIC", QDateTime::currentDateTime().addDays(30));
    EinaSignatura("<afirma><result>ok</result><response><alias serial=\"" + serial.toLatin1()
                  + "\">alies</alias></response></afirma>");
    int preguntes = 0;
    // An answer of -1 means that nothing was chosen; the counter shows whether the question was
    // asked at all.
    const auto tria = [&](const QStringList&) { ++preguntes; return -1; };
    tM72Opcions opcions;
    tM72Autofirma::ObteNomCertificat_i_AliasAutoFirma(opcions, tria);
    EXPECT_EQ(preguntes, 0);
    EXPECT_EQ(opcions.fBuscaValorOpcio("alias_autofirma").toString(), "alies");

    // The file is left empty, as its existence alone brings the question back, even with a single
    // certificate.
    QFile marca(tM72Autofirma::FitxerMostrarCertificats());
    ASSERT_TRUE(marca.open(QIODevice::WriteOnly));
    marca.close();
    tM72Opcions altres;
    tM72Autofirma::ObteNomCertificat_i_AliasAutoFirma(altres, tria);
    EXPECT_EQ(preguntes, 1);
    EXPECT_EQ(altres.fBuscaValorOpcio("alias_autofirma").toString(), "");
}

TEST_F(CertificatsTest, AnswerOtherThanOkGivesNoAliasAndSigningPassesArguments)
{
    // The answer does contain an alias, so the empty list shows that the result is looked at
    // before the aliases.
    EinaSignatura("<afirma><result>error</result><response><alias serial=\"01\">x</alias></response></afirma>");
    EXPECT_TRUE(tM72Autofirma::EnumeraLlistaAliases_AutoFirma().isEmpty());
    tM72Autofirma::Executa_AutoFirma("/tmp/a b.xml", "/tmp/c.xsig", "el meu alies");
    EXPECT_EQ(Arguments(), QStringList({"sign", "-i", "/tmp/a b.xml", "-o", "/tmp/c.xsig", "-format", "facturae",
                                        "-store", "windows", "-alias", "el meu alies"}));
    // With no output file and a blank alias the command takes its interactive form: -gui appears
    // and the output, format, store and alias arguments are left out.
    tM72Autofirma::Executa_AutoFirma("/tmp/a b.xml", "", " ");
    EXPECT_EQ(Arguments(), QStringList({"sign", "-gui", "-i", "/tmp/a b.xml"}));
}

}  // namespace
