// The CRM rows' branch: read from a scrambled transfer definition file or from the branch
// file, and the next free number of the branch's block of one million.

#include "OldDataFixture.h"

#include "M61CRM.h"
#include "M61VGLOB.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

QByteArray FitxerCMU(const QByteArray& parText)
{
    // The first character after the marker is dropped by the reader: any non-blank one.
    QByteArray bytes("\x80X");
    for (char caracter : parText)
        bytes += static_cast<char>(static_cast<quint8>(caracter) ^ ClauFitxersCMU);
    return bytes;
}

class CrmBranch : public ::testing::Test {
protected:
    void SetUp() override { SucursalCRM = -1; }
    void TearDown() override { SucursalCRM = -1; }

    void Escriu(const QString& parNom, const QByteArray& parBytes) const
    {
        QFile fitxer(fixture_.Local(parNom));
        ASSERT_TRUE(fitxer.open(QIODevice::WriteOnly));
        fitxer.write(parBytes);
    }
    QByteArray Llegeix(const QString& parNom) const
    {
        QFile fitxer(fixture_.Local(parNom));
        return fitxer.open(QIODevice::ReadOnly) ? fitxer.readAll() : QByteArray();
    }
    bool Existeix(const QString& parNom) const { return QFile::exists(fixture_.Local(parNom)); }
    static QByteArray FitxerSucursal(const QByteArray& parValor, const QByteArray& parVersio = "000001")
    {
        return "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><CRM_SUCURSAL><VERSION>" + parVersio +
               "</VERSION><CRM_SUCURSAL>" + parValor + "</CRM_SUCURSAL></CRM_SUCURSAL>";
    }

    // The CRM table with its number tag, holding the given numbers.
    void CreaTaulaCRM(TM61Taula& parTaula, const QList<qint64>& parNumeros)
    {
        parTaula.SetSubdir(OldDataFixture::Carpeta());
        parTaula.SetTableName(QStringLiteral("KVCRM.DBF"));
        parTaula.Exclusive = true;
        parTaula.CreaTaula({{QStringLiteral("X_NUMERO"), 3, 10, 0},
                            {QStringLiteral("X_FECHA_R"), 9, 8, 0},
                            {QStringLiteral("X_HORA_R"), 1, 4, 0}});
        parTaula.AfegeixTag(QStringLiteral("TAG1"), QStringLiteral("X_NUMERO"), QString(), false, false);
        parTaula.CreaIndex(OldDataFixture::Carpeta() + QStringLiteral("KVCRM.CDX"));
        for (qint64 numero : parNumeros) {
            parTaula.Append();
            parTaula.FieldByName(QStringLiteral("X_NUMERO")).SetAsInteger(numero);
            parTaula.Post();
        }
    }

    OldDataFixture fixture_;
};

struct CasDefinicio {
    const char* Fitxer;
    QByteArray Text;
    qint32 Sucursal;
};

TEST_F(CrmBranch, TheDefinitionFileGivesTheBranch)
{
    const CasDefinicio casos[] = {
        {"TRGEN1.CMU", "#CRM_SUCURSAL=7\r\nKVCLI\r\n", 7},
        {"TRGEN1.CMU", "#CRM_SUCURSAL 7\r\n", 7},
        {"TRGEN1.CMU", "#CRM_SUCURSAL = 12", 12},
        {"TRGEN1.CMU", "KVCLI\r\n#OTRO=1\r\n#CRM_SUCURSAL=9\r\n", 9},
        // The key in lower case is not the branch setting; no CRM table: the branch file decides.
        {"TRGEN1.CMU", "#crm_sucursal=7\r\n", 0},
        // Only the first run of "#" lines is searched.
        {"TRGEN1.CMU", "#OTRO=1\r\nKVCLI\r\n#CRM_SUCURSAL=7\r\n", 0},
        // The CRM table transferred: the branch is the file name's last character.
        {"TRGEN4.CMU", "#OTRO=1\r\nkvcrm\r\n", 4},
        {"TRGEN4.CMU", "KVCLI\r\n\r\n   KVCRM TODO\r\n", 4},
        // A branch whose block would leave the numbers' range reads as 0.
        {"TRGEN1.CMU", "#CRM_SUCURSAL=2148", 0},
        {"TRGEN1.CMU", "#CRM_SUCURSAL=-3", 0},
    };
    for (const CasDefinicio& cas : casos) {
        SCOPED_TRACE(cas.Text.toStdString());
        QFile::remove(fixture_.Local(QStringLiteral("TRCRMCMU.CNF")));
        for (const char* nom : {"TRGEN1.CMU", "TRGEN4.CMU"})
            QFile::remove(fixture_.Local(QString::fromLatin1(nom)));
        Escriu(QString::fromLatin1(cas.Fitxer), FitxerCMU(cas.Text));
        SucursalCRM = -1;
        EXPECT_EQ(DonaSucursalCRM(), cas.Sucursal);
    }
}

TEST_F(CrmBranch, AFoundBranchWritesTheBranchFileOnlyWhenMissing)
{
    Escriu(QStringLiteral("TRGEN4.CMU"), FitxerCMU("#OTRO=1\r\nkvcrm\r\n"));
    EXPECT_EQ(DonaSucursalCRM(), 4);
    const QByteArray escrit = Llegeix(QStringLiteral("TRCRMCMU.CNF"));
    EXPECT_TRUE(escrit.contains("<VERSION>000001</VERSION>")) << escrit.toStdString();
    EXPECT_TRUE(escrit.contains("<CRM_SUCURSAL>4</CRM_SUCURSAL>")) << escrit.toStdString();
    EXPECT_TRUE(escrit.contains("ISO-8859-1"));

    // The file now answers alone; one that exists is never rewritten.
    QFile::remove(fixture_.Local(QStringLiteral("TRGEN4.CMU")));
    SucursalCRM = -1;
    EXPECT_EQ(DonaSucursalCRM(), 4);
    Escriu(QStringLiteral("TRCRMCMU.CNF"), FitxerSucursal("5"));
    Escriu(QStringLiteral("TRGEN2.CMU"), FitxerCMU("#CRM_SUCURSAL=2"));
    SucursalCRM = -1;
    EXPECT_EQ(DonaSucursalCRM(), 2);
    EXPECT_EQ(Llegeix(QStringLiteral("TRCRMCMU.CNF")), FitxerSucursal("5"));
}

struct CasFitxerSucursal {
    QByteArray Contingut;
    qint32 Sucursal;
    bool Llegit;
};

TEST_F(CrmBranch, WithoutADefinitionTheBranchFileDecides)
{
    const CasFitxerSucursal casos[] = {
        {FitxerSucursal("7"), 7, true},
        {FitxerSucursal("99"), 99, true},
        {FitxerSucursal("100"), 0, true},
        {FitxerSucursal("-1"), 0, true},
        {FitxerSucursal("7", "000002"), 0, false},
        {"<?xml version=\"1.0\"?><OTRA><VERSION>000001</VERSION><CRM_SUCURSAL>7</CRM_SUCURSAL></OTRA>", 0, false},
        {"<?xml version=\"1.0\"?><CRM_SUCURSAL><VERSION>000001</VERSION></CRM_SUCURSAL>", 0, false},
        {"no es XML", 0, false},
    };
    for (const CasFitxerSucursal& cas : casos) {
        SCOPED_TRACE(cas.Contingut.toStdString());
        Escriu(QStringLiteral("TRCRMCMU.CNF"), cas.Contingut);
        qint32 sucursal = -5;
        EXPECT_EQ(LlegeixSucursalCRM(sucursal), cas.Llegit);
        EXPECT_EQ(sucursal, cas.Sucursal);
        SucursalCRM = -1;
        EXPECT_EQ(DonaSucursalCRM(), cas.Sucursal);
    }
    // A file without the marker, and no branch file: branch 0, nothing written.
    QFile::remove(fixture_.Local(QStringLiteral("TRCRMCMU.CNF")));
    Escriu(QStringLiteral("TRGEN1.CMU"), "#CRM_SUCURSAL=7");
    SucursalCRM = -1;
    EXPECT_EQ(DonaSucursalCRM(), 0);
    EXPECT_FALSE(Existeix(QStringLiteral("TRCRMCMU.CNF")));
}

struct CasNumero {
    qint32 Sucursal;
    QList<qint64> Guardats;
    bool Resultat;
    qint64 Numero;
};

TEST_F(CrmBranch, TheNextNumberStaysInsideTheBranchBlock)
{
    const CasNumero casos[] = {
        {0, {}, true, 1},
        {0, {1, 2, 5}, true, 6},
        {3, {5, 3000005, 3000009}, true, 3000010},
        {3, {3000005, 3999999}, false, 0},
        {3, {3000005, 3999998, 4000001}, true, 3999999},
        {2, {3000001, 3500000}, true, 2000001},
        {2, {1, 2000000}, true, 2000001},
        {2, {2000000, 2000001, 7000000}, true, 2000002},
        {99, {}, true, 99000001},
    };
    int n = 0;
    for (const CasNumero& cas : casos) {
        SCOPED_TRACE(n++);
        TM61Taula taula;
        CreaTaulaCRM(taula, cas.Guardats);
        SucursalCRM = cas.Sucursal;
        qint64 numero = -1;
        EXPECT_EQ(DonaSeguentNumeroCRM(taula, numero), cas.Resultat);
        EXPECT_EQ(numero, cas.Numero);
        taula.Close();
        EsborraFitxersTaula(taula);
    }
}

TEST_F(CrmBranch, TheRegistrationStampIsTodayAndHoursMinutes)
{
    EXPECT_EQ(HoraRegistreCRM(QTime(9, 5, 59)), QStringLiteral("0905"));
    EXPECT_EQ(HoraRegistreCRM(QTime(23, 59)), QStringLiteral("2359"));
    EXPECT_EQ(HoraRegistreCRM(QTime(0, 0)), QStringLiteral("0000"));

    TM61Taula taula;
    CreaTaulaCRM(taula, {});
    taula.Append();
    taula.FieldByName(QStringLiteral("X_NUMERO")).SetAsInteger(1);
    const QDateTime abans = QDateTime::currentDateTime();
    PosaDataHoraRegistre(taula);
    const QDateTime despres = QDateTime::currentDateTime();
    taula.Post();
    taula.First();
    const QString hora = taula.FieldByName(QStringLiteral("X_HORA_R")).AsString();
    EXPECT_TRUE(hora == HoraRegistreCRM(abans.time()) || hora == HoraRegistreCRM(despres.time())) << hora.toStdString();
    const QDate data = taula.FieldByName(QStringLiteral("X_FECHA_R")).AsDate();
    EXPECT_TRUE(data == abans.date() || data == despres.date());
}

}  // namespace
