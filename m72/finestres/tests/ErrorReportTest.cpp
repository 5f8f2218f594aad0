#include "ErrorReport.h"

#include "Printers.h"
#include "TempInstallRoot.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

}  // namespace

void PrintTo(const tM72LiniaImpresa& parLinia, std::ostream* parOut)
{
    *parOut << parLinia.Pas << ": " << parLinia.Text.toStdString();
}

namespace {

// Each text shows its number, so that the lines show which text went where.
QString Text(int parNumero)
{
    switch (parNumero) {
    case 3462: return QStringLiteral("  Empresa: ");
    case 3463: return QStringLiteral("  Fecha/Hora: ");
    case 3467: return QStringLiteral(" Descripción: ");
    case 3471: return QStringLiteral(" Usuario: ");
    case 3473: return QStringLiteral("Ventana: %1 Control: %2");
    default: return QStringLiteral("[%1]").arg(parNumero);
    }
}

tM72DadesInformeError Dades()
{
    tM72DadesInformeError dades;
    dades.Programa = QStringLiteral("TAXORA7");
    dades.Revisio = QStringLiteral("19.1.3");
    dades.DataCompilacio = QStringLiteral("03/01/19");
    dades.NumEmpresa = QStringLiteral("0012");
    dades.Exercici = QStringLiteral("2018");
    dades.Usuari = QStringLiteral("ANA");
    dades.Moment = QDateTime(QDate(2019, 2, 5), QTime(9, 7, 30));
    dades.FinestraActiva = QStringLiteral("Empresas");
    dades.ControlActiu = QStringLiteral("ECodigo");
    dades.VersioSistema = QStringLiteral("Debian 12");
    dades.Missatge = QStringLiteral("Error at address 0040A1B2 in module");
    dades.Pila = {QStringLiteral("M72.BD.cpp, Obre(10)")};
    return dades;
}

TEST(ErrorReport, DetailLinesInTheirOrder)
{
    tM72DadesInformeError dades = Dades();
    EXPECT_EQ(DonaLiniesInformeError(dades, Text),
              (QStringList{QStringLiteral("TAXORA7 [3476]19.1.3 [3477]03/01/19"),
                           QStringLiteral("Empresa: 0012/2018"), QStringLiteral("Usuario: ANA"),
                           QStringLiteral("Fecha/Hora: 05/02/19 09:07:30"),
                           QStringLiteral("Ventana: Empresas Control: ECodigo"), QStringLiteral("[3474]Debian 12"),
                           QString(), QStringLiteral("Error at address 0040A1B2 in module"),
                           QStringLiteral("M72.BD.cpp, Obre(10)")}));
    dades.ProgramaComple = QStringLiteral("AB");
    EXPECT_EQ(DonaLiniesInformeError(dades, Text).first(),
              QStringLiteral("[3459] AB TAXORA7 [3476]19.1.3 [3477]03/01/19"));
}

TEST(ErrorReport, PrintedLinesAndTheirSteps)
{
    tM72DadesInformeError dades = Dades();
    const QList<tM72LiniaImpresa> capcalera{
        {1, QStringLiteral("[3468]")},
        {3, QStringLiteral("[3458] TAXORA7 19.1.3[3469]03/01/19")},
        {4, QStringLiteral("[3470]0012/2018")},
        {5, QStringLiteral(" Usuario: ANA")},
        {6, QStringLiteral("[3472]05/02/19 09:07:30")},
        {7, QStringLiteral("Ventana: Empresas Control: ECodigo")},
        {8, QStringLiteral("[3474]Debian 12")},
    };
    // Seven header lines and the message: the message at step 10, the closing text at 12.
    dades.Pila.clear();
    QList<tM72LiniaImpresa> esperades = capcalera;
    esperades.append({10, dades.Missatge});
    esperades.append({12, QStringLiteral("[3475]")});
    EXPECT_EQ(DonaLiniesImpressioError(dades, DonaLiniesInformeError(dades, Text), Text), esperades);

    // Without detail lines: the message without its address at step 9.
    esperades = capcalera;
    esperades.append({9, QStringLiteral("Descripción: Error at Address ? in module")});
    esperades.append({11, QStringLiteral("[3475]")});
    EXPECT_EQ(DonaLiniesImpressioError(dades, {}, Text), esperades);

    dades.ProgramaComple = QStringLiteral("AB");
    EXPECT_EQ(DonaLiniesImpressioError(dades, {}, Text).at(1).Text,
              QStringLiteral("[3458] TAXORA7 [3459] AB 19.1.3[3469]03/01/19"));
}

TEST(ErrorReport, TheMarkerFileSuppressesTheWindow)
{
    TempInstallRoot root;
    EXPECT_FALSE(ExisteixMarcaSenseFinestraError());
    QFile marca(root.file(QStringLiteral("M72NE.TXT")));
    ASSERT_TRUE(marca.open(QIODevice::WriteOnly));
    marca.close();
    EXPECT_TRUE(ExisteixMarcaSenseFinestraError());
}

}  // namespace
