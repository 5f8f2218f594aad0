#include "M72.Defs.Constants.h"
#include "M72.Defs.Zevu.h"
#include "M72.GLOB.h"

#include "TempInstallRoot.h"

#include <gtest/gtest.h>

#include <QFile>

namespace {

const QDateTime cMoment(QDate(2018, 3, 7), QTime(9, 5, 2));

QByteArray Bytes(const QString& parRuta)
{
    QFile fitxer(parRuta);
    return fitxer.open(QIODevice::ReadOnly) ? fitxer.readAll() : QByteArray("<missing>");
}

class ZevuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        glob = std::make_unique<tM72GLOB>(QStringList());
        glob->PosaPrograma2B(QStringLiteral("TX"));
        glob->PosaLUsuari(QStringLiteral("ANA"));
        glob->PosaNomUsuari(QStringLiteral("Ana Puig"));
    }

    TempInstallRoot root;
    std::unique_ptr<tM72GLOB> glob;
};

TEST_F(ZevuTest, EntriesAreAppendedInWindows1252WithTheirHeadings)
{
    const QStringList linies{QStringLiteral("Empresa: 0001 ACME"), QStringLiteral("Destino: C:\\COPIAS\\Año")};
    EscriuEntradaZevu(11, &linies, QString(), cMoment);
    EscriuEntradaZevu(14, nullptr, QStringLiteral("  "), cMoment);
    EXPECT_EQ(DonaRutaZevu(QString()), root.file(QStringLiteral("TXZEVU.TXT")));
    EXPECT_EQ(Bytes(root.file(QStringLiteral("TXZEVU.TXT"))).toStdString(),
              "\r\n\r\n\r\n###RECUPERACI\xd3N COPIA SEGURIDAD DATOS: 07/03/18 - 09:05:02\r\n"
              "Usuario: ANA - Ana Puig\r\n"
              "Empresa: 0001 ACME\r\nDestino: C:\\COPIAS\\A\xf1o\r\n"
              "\r\n\r\n\r\n###RECUPERACI\xd3N COPIA SEGURIDAD IM\xc1GENES y ANEXOS COMPARTIDOS: 07/03/18 - 09:05:02\r\n"
              "Usuario: ANA - Ana Puig\r\n");

    // Another program's code: that program's log in the same folder.
    EscriuEntradaZevu(34, nullptr, QStringLiteral("KV"), cMoment);
    EXPECT_EQ(Bytes(root.file(QStringLiteral("KVZEVU.TXT"))).toStdString(),
              "\r\n\r\n\r\n###BORRADO EMPRESA: 07/03/18 - 09:05:02\r\nUsuario: ANA - Ana Puig\r\n");
}

TEST_F(ZevuTest, UnknownKindsCreateTheFileButWriteNothing)
{
    EscriuEntradaZevu(0, nullptr, QStringLiteral("AA"), cMoment);
    EXPECT_EQ(Bytes(root.file(QStringLiteral("AAZEVU.TXT"))), QByteArray(""));
    EscriuEntradaZevu(1, nullptr, QStringLiteral("AA"), cMoment);
    const QByteArray abans = Bytes(root.file(QStringLiteral("AAZEVU.TXT")));
    EscriuEntradaZevu(35, nullptr, QStringLiteral("AA"), cMoment);
    EXPECT_EQ(Bytes(root.file(QStringLiteral("AAZEVU.TXT"))), abans);
    EXPECT_EQ(DonaCapcaleraZevu(33), QStringLiteral("###CAMBIO NÚMERO EMPRESA: "));
    // A code that would leave the installation folder is refused.
    EXPECT_THROW(EscriuEntradaZevu(1, nullptr, QStringLiteral("../../X"), cMoment), EM72Zevu);
}

TEST_F(ZevuTest, ErrorReportLayout)
{
    tM72InformeError informe;
    informe.LiniesFinestra = {"TAXORA7 19.1.3", "Empresa", "Usuario", "Fecha", "Ventana", "Sistema", "",
                              "Acceso no válido", "  en Modul::Funcio"};
    informe.ControlActiu = QStringLiteral("EImport");
    informe.FinestraActiva = QStringLiteral("  Modelo 303  ");
    informe.EmpresaExercici = QStringLiteral("0001/2018");
    informe.Programa = QStringLiteral("TAXORA7");
    informe.Usuari = QStringLiteral("ANA");
    informe.DataCompilacio = QStringLiteral("03/01/19");
    EscriuInformeErrorZevu(informe, cMoment);
    informe.ProgramaComple = QStringLiteral("LG");
    informe.FinestraActivaEsPrincipal = true;
    informe.LiniesFinestra.clear();
    EscriuInformeErrorZevu(informe, cMoment);
    const std::string sistema = DonaVersioWindows().toStdString();
    EXPECT_EQ(Bytes(root.file(QStringLiteral("TXZEVU.TXT"))).toStdString(),
              "\r\n\r\nANA TAXORA7 del 03/01/19  Empresa N\xfamero : 0001/2018  Fecha/Hora del error : 07/03/18 09:05:02\r\n"
              " Ventana     : Modelo 303\r\n Control     : EImport\r\n Sistema     : "
                  + sistema + "\r\n\r\nAcceso no v\xe1lido\r\n  en Modul::Funcio\r\n"
              "\r\n\r\nANAComplemento LG  TAXORA7 del 03/01/19  Empresa N\xfamero : 0001/2018  Fecha/Hora del error : "
              "07/03/18 09:05:02\r\n Ventana     : TAXORA7\r\n Control     : EImport\r\n Sistema     : "
                  + sistema + "\r\n\r\n");
    EXPECT_EQ(DonaEtiquetaInformeError(3461, nullptr), QString());
}

TEST(Zevu, AddressesAreMasked)
{
    const struct {
        const char* text;
        const char* esperat;
    } casos[] = {
        {"nothing to mask", "nothing to mask"},
        {"Access violation at address 0040A1B2 in module 'X'. Read of address 00000000",
         "Access violation at Address ? in module 'X'. Read of address 00000000"},
        {"at address FFFFFFFF end", "at address FFFFFFFF end"},
        {"a address 11111111 b address 22222222 c address 33333333 d",
         "a Address ? b Address ? c address 33333333 d"},
        {"address 1234", "Address ? "},
        {"address 00000000 then address 12345678", "address 00000000 then address 12345678"},
    };
    for (const auto& cas : casos)
        EXPECT_EQ(TreuAdrecesTextError(QString::fromLatin1(cas.text)).toStdString(), cas.esperat) << cas.text;
}

}  // namespace
