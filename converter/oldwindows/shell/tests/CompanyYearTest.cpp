// Where a company year's templates are taken from, and their names.

#include "CompanyYearCreation.h"

#include <gtest/gtest.h>

// Passes program folders, versions and years to the template rules as plain values; no file or
// shared state is involved.
TEST(CompanyYearTemplates, TheYearIsKeptBetween2009AndTheProgramsVersion)
{
    const QString programa = QStringLiteral("C:\\VELTR\\TAXORA7\\");
    // Version "17.03" stands for 2017, so 2018 comes down to NN2017; below, 2005 goes up to
    // NN2009.
    EXPECT_EQ(DonaCarpetaPlantilles(programa, QStringLiteral("TAXORA7"), QStringLiteral("17.03"), 2018), programa + QStringLiteral("NN2017\\"));
    EXPECT_EQ(DonaCarpetaPlantilles(programa, QStringLiteral("TAXORA7"), QStringLiteral("17.03"), 2005), programa + QStringLiteral("NN2009\\"));
    EXPECT_EQ(DonaCarpetaPlantilles(programa, QStringLiteral("TAXORA7"), QStringLiteral("17.03"), 2012), programa + QStringLiteral("NN2012\\"));
    // LEDGA7 has no folders per year: the program's own folder is returned.
    EXPECT_EQ(DonaCarpetaPlantilles(programa, QStringLiteral("LEDGA7"), QStringLiteral("17.03"), 2018), programa);
    EXPECT_EQ(NomPlantillaTaula(QStringLiteral("TX"), QStringLiteral("TXINI")), QStringLiteral("TXININN.DBF"));
    EXPECT_EQ(NomPlantillaTaula(QStringLiteral("TX"), QStringLiteral("TXEMP")), QStringLiteral("TXEMPNN.DBF"));
}
