#include "StartupRules.h"

#include <gtest/gtest.h>

TEST(StartupRules, UnusableServer)
{
    EXPECT_EQ(DonaCodiSortidaSenseBDComu(true), 2);
    EXPECT_EQ(DonaCodiSortidaSenseBDComu(false), 3);
    const QString ip = QStringLiteral("db.despacho.local") + QChar(1) + QStringLiteral("sql") + QChar(1) + QStringLiteral("x");
    EXPECT_EQ(DonaMissatgeSenseBDComu(true, ip),
              QStringLiteral("Es preciso indicar el usuario y contraseña de acceso al servidor de datos : db.despacho.local"));
    EXPECT_EQ(DonaMissatgeSenseBDComu(false, ip),
              QStringLiteral("No se puede acceder al servidor de datos : db.despacho.local"));
}

TEST(StartupRules, CompanyToCreate)
{
    const tM72EmpresaACrear empresa = DonaEmpresaACrear(QStringLiteral("2018:0001"));
    EXPECT_EQ(empresa.Exercici, QStringLiteral("2018"));
    EXPECT_EQ(empresa.Empresa, QStringLiteral("0001"));
    EXPECT_TRUE(DonaEmpresaACrear(QStringLiteral("2018")).Empresa.isEmpty());
}
