// The record-by-record DBF check on copies of the python3-dbf fixtures damaged on purpose.

#include "OldDataFixture.h"

#include "LanguageTexts.h"
#include "M61TESTE.h"
#include "WholeFileReading.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// FOXCLI.DBF: header 520 bytes (with the back-link), records of 69 bytes, NOMBRE at offset 3.
constexpr int kCapcalera = 520;
// Counted from zero, record n starts at kCapcalera + n * kRegistre and its first byte is the
// deletion flag, so field offsets include that byte. Record 2, offset 5 is byte 520 + 69 + 5 =
// 594.
constexpr int kRegistre = 69;

// Replaces the whole file. The ASSERT only leaves this function, so a caller carries on after a
// failed open, with the test already marked as failed.
void EscriuFitxer(const QString& parLocal, const QByteArray& parDades)
{
    QFile fitxer(parLocal);
    ASSERT_TRUE(fitxer.open(QIODevice::WriteOnly | QIODevice::Truncate));
    fitxer.write(parDades);
}

class FileCheck : public ::testing::Test {
protected:
    void SetUp() override
    {
        OldDataFixture::CarregaTextsConvertidor(1);
    }
    void TearDown() override
    {
        // Both callbacks are globals, and the tests give them lambdas that hold references to
        // their own locals. Left in place, a later test would call into variables that no longer
        // exist.
        OnMostraErrorsDBF = nullptr;
        OnMostraMissatgeVerificacio = nullptr;
    }

    // A copy of FOXCLI under the name, with its bytes changed by parDany.
    void CopiaDanyada(const QString& parNom, const std::function<void(QByteArray&)>& parDany = {})
    {
        fixture_.Copia(QStringLiteral("FOXCLI.DBF"), parNom + QStringLiteral(".DBF"));
        fixture_.Copia(QStringLiteral("FOXCLI.FPT"), parNom + QStringLiteral(".FPT"));
        // An empty std::function tests false, so calling with the name alone leaves a sound copy.
        if (!parDany)
            return;
        // The damage is done in memory and the file written back whole, so parDany may also change
        // the size, as the truncated case does.
        QByteArray dades = LlegeixFitxer(fixture_.Local(parNom + QStringLiteral(".DBF")));
        parDany(dades);
        EscriuFitxer(fixture_.Local(parNom + QStringLiteral(".DBF")), dades);
    }

    // Runs the check on one file of the fixture folder and returns the decoded error records.
    // ERRORS.TMP is emptied first, so entries of an earlier call cannot be taken for new ones. The
    // checker gets the path under Carpeta(), while the test reads the same file through Local().
    QList<TErrorDBF> Comprova(const QString& parFitxer)
    {
        const QString errors = OldDataFixture::Carpeta() + QStringLiteral("ERRORS.TMP");
        EscriuFitxer(fixture_.Local(QStringLiteral("ERRORS.TMP")), QByteArray());
        ComprovaFitxerDBF(OldDataFixture::Carpeta() + parFitxer, errors);
        const QByteArray dades = LlegeixFitxer(fixture_.Local(QStringLiteral("ERRORS.TMP")));
        // The loop below skips an incomplete last entry, so only this line would reveal one.
        EXPECT_EQ(dades.size() % kMidaErrorDBF, 0);
        QList<TErrorDBF> llista;
        for (int p = 0; p + kMidaErrorDBF <= dades.size(); p += kMidaErrorDBF)
            llista << DescodificaErrorDBF(dades.mid(p, kMidaErrorDBF));
        return llista;
    }

    OldDataFixture fixture_;
};

// Builds a 32-byte DBF field descriptor: name at 0, type at 11, length at 16, decimals at 17. The
// remaining bytes stay zero, the field's displacement among them, so in a record with several
// fields the position has to come from adding up the lengths.
QByteArray Descriptor(char parTipus, int parLongitud, int parDecimals)
{
    QByteArray descriptor(32, '\0');
    descriptor.replace(0, 4, "CAMP");
    descriptor[11] = parTipus;
    descriptor[16] = char(parLongitud);
    descriptor[17] = char(parDecimals);
    return descriptor;
}

TEST(FileCheckRecord, FieldsAreTestedByTheirType)
{
    const QByteArray numeric = Descriptor('N', 6, 2);
    struct Cas {
        // The deletion flag followed by the field bytes. Where the length is given explicitly, it
        // keeps an embedded zero byte, at which a plain literal would end.
        QByteArray registre;
        QByteArray descriptors;
        // 0 for a sound record, the number from one of the field that fails, or -1 when the flag
        // is neither blank nor an asterisk. In " ab1x3" the fields are "ab" and "1x3", so the
        // answer is 2.
        int resultat;
    } casos[] = {
        {"  -1.25", numeric, 0},
        {"      1", numeric, 0},
        {"       ", numeric, 0},
        {"  1.250", numeric, 1},  // the point must sit at position 3
        {" 12.345", numeric, 1},
        {"      -", numeric, 1},  // a minus sign as the last byte
        {"  -1-25", numeric, 1},
        {QByteArray(" ab\x09", 4), Descriptor('C', 3, 0), 1},
        {QByteArray(" ab\0", 4), Descriptor('C', 3, 0), 0},
        {"*\x01\x02\x03", Descriptor('C', 3, 0), 0},  // deleted: never reported
        {"Xabc", Descriptor('C', 3, 0), -1},
        {" 2024-1/3", Descriptor('D', 8, 0), 0},
        {" 2024.1.3", Descriptor('D', 8, 0), 1},
        {" T", Descriptor('L', 1, 0), 0},
        {" ?", Descriptor('L', 1, 0), 0},
        {" X", Descriptor('L', 1, 0), 1},
        {" ab1x3", Descriptor('C', 2, 0) + Descriptor('N', 3, 0), 2},
    };
    for (const Cas& cas : casos) {
        SCOPED_TRACE(cas.registre.toStdString());
        // The field count follows from the descriptor bytes: two descriptors are 64 bytes, 64 / 32
        // = 2.
        EXPECT_EQ(ComprovaRegistreDBF(cas.registre, cas.descriptors, int(cas.descriptors.size() / 32)), cas.resultat);
    }
}

// Strings are stored as a length byte plus a fixed area, and numbers as four little-endian bytes.
// File name at 0, record at 9, text at 13, error at 54 and field at 58 add up to 9 + 4 + 41 + 4 +
// 11 = 69 bytes.
TEST(FileCheckRecord, ErrorRecordsHaveTheFixedLayout)
{
    TErrorDBF error;
    error.Fitxer = "TXCLI01";
    // Four different bytes, so a wrong byte order cannot pass unnoticed.
    error.Registre = 0x01020304;
    error.Text = QByteArray(50, 'x');
    error.Error = 4213;
    error.Camp = "NOMBRE";
    const QByteArray bytes = CodificaErrorDBF(error);
    ASSERT_EQ(bytes.size(), 69);
    EXPECT_EQ(bytes.left(8), QByteArray("\x07TXCLI01"));
    EXPECT_EQ(bytes.mid(9, 4), QByteArray("\x04\x03\x02\x01"));
    EXPECT_EQ(quint8(bytes[13]), 40);  // the text is cut to 40
    // 4213 is 0x1075, stored as 75 10 00 00. The length 4 is needed to keep the two zero bytes in
    // the expected value.
    EXPECT_EQ(bytes.mid(54, 4), QByteArray("\x75\x10\0\0", 4));
    EXPECT_EQ(bytes.mid(58, 7), QByteArray("\x06NOMBRE"));
    const TErrorDBF llegit = DescodificaErrorDBF(bytes);
    EXPECT_EQ(llegit.Registre, error.Registre);
    // The round trip loses the excess: 50 characters go in and 40 come back.
    EXPECT_EQ(llegit.Text, QByteArray(40, 'x'));
    EXPECT_EQ(llegit.Camp, error.Camp);
}

TEST_F(FileCheck, DamagedTablesAreListedInTheErrorFile)
{
    CopiaDanyada(QStringLiteral("TXSAN01"));
    // Puts a tab in the third character of NOMBRE in record 2: 5 - 3 = 2, counting from zero.
    CopiaDanyada(QStringLiteral("TXTAB01"), [](QByteArray& d) { d[kCapcalera + kRegistre + 5] = '\t'; });
    // Bytes 8 and 9 hold the header length, low byte first. 520 is 2 * 256 + 8, so writing 521 -
    // 512 = 9 in the low byte declares 521.
    CopiaDanyada(QStringLiteral("TXHDR01"), [](QByteArray& d) { d[8] = char(kCapcalera + 1 - 512); });
    // Leaves 520 + 5 * 69 + 10 = 875 bytes: five whole records and the first ten bytes of the
    // sixth.
    CopiaDanyada(QStringLiteral("TXCUT01"), [](QByteArray& d) { d.truncate(kCapcalera + 5 * kRegistre + 10); });
    // Byte 4 is the low byte of the record count, which then no longer agrees with the records
    // present.
    CopiaDanyada(QStringLiteral("TXCNT01"), [](QByteArray& d) { d[4] = 4; });
    // The memo block of record 1 (4) moved far past the end of the memo file.
    CopiaDanyada(QStringLiteral("TXMEM01"), [](QByteArray& d) { d.replace(kCapcalera + 59, 10, "    999999"); });

    EXPECT_TRUE(Comprova(QStringLiteral("TXSAN01.DBF")).isEmpty());
    // A missing file is reported or not depending on its extension: this one gives nothing, while
    // TXNONE01.DBF below gives an error.
    EXPECT_TRUE(Comprova(QStringLiteral("TXNONE01.RCF")).isEmpty());

    struct Cas {
        const char* fitxer;
        // Counted from one; 0 marks an error of the file as a whole.
        qint32 registre;
        qint32 error;
        const char* camp;
    } casos[] = {
        {"TXTAB01.DBF", 2, kErrorDBFCamp, "NOMBRE"},
        {"TXHDR01.DBF", 0, kErrorDBFCapcalera, ""},
        {"TXCUT01.DBF", 6, kErrorDBFCurt, ""},
        {"TXCNT01.DBF", 0, kErrorDBFCapcalera, ""},
        {"TXMEM01.DBF", 1, kErrorDBFCamp, "NOTAS"},
        {"TXNONE01.DBF", 0, kErrorDBFNoExisteix, ""},
    };
    for (const Cas& cas : casos) {
        SCOPED_TRACE(cas.fitxer);
        const QList<TErrorDBF> errors = Comprova(QString::fromLatin1(cas.fitxer));
        // Must be an ASSERT, since the lines below read errors[0].
        ASSERT_EQ(errors.size(), 1);
        EXPECT_EQ(errors[0].Fitxer, QByteArray(cas.fitxer).left(QByteArray(cas.fitxer).indexOf('.')));
        EXPECT_EQ(errors[0].Registre, cas.registre);
        EXPECT_EQ(errors[0].Error, cas.error);
        EXPECT_EQ(errors[0].Camp, QByteArray(cas.camp));
    }
    // The record text is the record without its deletion flag.
    EXPECT_TRUE(Comprova(QStringLiteral("TXTAB01.DBF"))[0].Text.startsWith("05Mu\toz"));
    // Of the ten bytes left of record 6, nine remain once the flag is dropped.
    EXPECT_EQ(Comprova(QStringLiteral("TXCUT01.DBF"))[0].Text, QByteArray("12Abeto S"));
}

// Three passes over the same tables: keep the damaged records, mark them deleted, then verify
// again. Each pass depends on the state the one before left on disk.
TEST_F(FileCheck, VerificationListsDeletesOrKeepsTheDamagedRecords)
{
    CopiaDanyada(QStringLiteral("TXINI01"));
    CopiaDanyada(QStringLiteral("TXCLI01"), [](QByteArray& d) {
        d[kCapcalera + kRegistre + 5] = '\t';
        d[kCapcalera + 3 * kRegistre + 45] = 'X';  // record 4: IMPORTE
    });
    const char* noms[] = {"TXINI", "TXCLI"};
    for (int i = 0; i < 2; ++i)
        M61GLOB->Fitxers[size_t(17 + i)].Nom = QString::fromLatin1(noms[i]);

    QList<QStringList> vist;
    // Captured by reference, so changing it later changes the callback's answer without installing
    // another.
    int resposta = kResultatContinua;
    OnMostraErrorsDBF = [&](TM61Taula& parErrors) {
        for (parErrors.First(); !parErrors.Eof(); parErrors.Next())
            vist << QStringList {parErrors.FieldByName(QStringLiteral("FICHERO")).AsString(),
                                 parErrors.FieldByName(QStringLiteral("REGISTRO")).AsString(),
                                 parErrors.FieldByName(QStringLiteral("ERROR")).AsString()};
        return resposta;
    };
    QStringList progres;
    // An old entry that must be gone afterwards: the verification replaces the list instead of
    // adding to it.
    QStringList llista {QStringLiteral("anterior")};
    ASSERT_TRUE(VerificaFitxersEmpresa(M61GLOB->Fitxers, QStringLiteral("01"), llista,
                                       [&](const QString& parText) { progres << parText; }, QStringLiteral("DBF")));
    EXPECT_EQ(vist, (QList<QStringList> {{"TXCLI01", "2", "Error en NOMBRE"}, {"TXCLI01", "4", "Error en IMPORTE"}}));
    EXPECT_EQ(llista, QStringList {QStringLiteral("Registros Erróneos: SI")});
    EXPECT_EQ(progres.first(), QStringLiteral("Verificando "));
    EXPECT_EQ(TaulaErrorsDBF, nullptr);

    vist.clear();
    resposta = kResultatEsborraErronis;
    ASSERT_TRUE(VerificaFitxersEmpresa(M61GLOB->Fitxers, QStringLiteral("01"), llista, nullptr, QStringLiteral("DBF")));
    EXPECT_EQ(llista, QStringList {QStringLiteral("Registros Erróneos: BORRADOS DE TXCLI01.DBF: 2")});
    const QByteArray dades = LlegeixFitxer(fixture_.Local(QStringLiteral("TXCLI01.DBF")));
    for (int n = 0; n < 6; ++n) {
        SCOPED_TRACE(n);
        // n counts from zero, so 1 and 3 are the damaged records 2 and 4. Record 5 (n == 4) was
        // not damaged here and the message counts only 2 deletions: it already carries its flag in
        // the fixture.
        EXPECT_EQ(dades[kCapcalera + n * kRegistre], n == 1 || n == 3 || n == 4 ? '*' : ' ');
    }
    EXPECT_EQ(dades.size(), LlegeixFitxer(QStringLiteral(OLDFRAMEWORK_FIXTURES "/FOXCLI.DBF")).size());  // not packed

    // Deleted records are sound: nothing more to show.
    vist.clear();
    ASSERT_TRUE(VerificaFitxersEmpresa(M61GLOB->Fitxers, QStringLiteral("01"), llista, nullptr, QStringLiteral("DBF")));
    EXPECT_TRUE(vist.isEmpty());
    // A list left untouched would still hold the deletion line of the previous pass.
    EXPECT_TRUE(llista.isEmpty());
}

TEST_F(FileCheck, ACompanyInUseStopsTheVerificationUnlessRetried)
{
    CopiaDanyada(QStringLiteral("TXINI01"));
    M61GLOB->Fitxers[17].Nom = QStringLiteral("TXINI");
    // Held by pointer so that the callback can close the table, and with it the exclusive use, in
    // the middle of the verification.
    auto altra = std::make_unique<TM61Taula>();
    altra->SetSubdir(OldDataFixture::Carpeta());
    altra->SetTableName(QStringLiteral("TXINI01.DBF"));
    altra->Exclusive = true;
    altra->Obre();

    QStringList missatges;
    OnMostraMissatgeVerificacio = [&](const QString& parText, int, int parBotons, const QString& parTitol) {
        missatges << parTitol + QStringLiteral(": ") + parText;
        EXPECT_EQ(parBotons, kBotonsCancelReintentar);
        // The message is added before this test, so the first question sees size 1 and is retried,
        // and a second one is cancelled. This also keeps a table that stays locked from being
        // retried forever.
        if (missatges.size() > 1)
            return kResultatCancel;
        altra.reset();  // the other user leaves
        return kResultatReintentar;
    };
    QStringList llista;
    EXPECT_TRUE(VerificaFitxersEmpresa(M61GLOB->Fitxers, QStringLiteral("01"), llista, nullptr, QStringLiteral("DBF")));
    ASSERT_EQ(missatges.size(), 1);
    EXPECT_EQ(missatges[0],
              QStringLiteral("Atención: Empresa 01 de TAXORA7 en uso por otro usuario."));

    // Stays open until the test ends, so this time the company is never released.
    TM61Taula tercera;
    tercera.SetSubdir(OldDataFixture::Carpeta());
    tercera.SetTableName(QStringLiteral("TXINI01.DBF"));
    tercera.Exclusive = true;
    tercera.Obre();
    missatges.clear();
    missatges << QString();  // the next question is answered Cancel
    EXPECT_FALSE(VerificaFitxersEmpresa(M61GLOB->Fitxers, QStringLiteral("01"), llista, nullptr, QStringLiteral("DBF")));
    // The placeholder plus one question: after Cancel the verification returns false without
    // asking again.
    EXPECT_EQ(missatges.size(), 2);
}

// The lookup accepts lower case, and names with or without the company number. An unknown code
// gives an empty string.
TEST_F(FileCheck, ProgramOfAFileByItsModuleCode)
{
    EXPECT_EQ(DonaProgramaDeFitxer(QStringLiteral("txini01")), QStringLiteral("TAXORA7"));
    EXPECT_EQ(DonaProgramaDeFitxer(QStringLiteral("RJNOM")), QStringLiteral("KESTRO7"));
    EXPECT_EQ(DonaProgramaDeFitxer(QStringLiteral("ZZ")), QString());
    EXPECT_EQ(DonaModulImatgesPrograma(8), QStringLiteral("LM"));
}

}  // namespace
