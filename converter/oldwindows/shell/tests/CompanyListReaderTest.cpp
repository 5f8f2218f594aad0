// The companies of an old data folder as the company list and the converter's selection read
// them: which settings tables count, the fixed-position lines, and the companies a user has no
// access to.

#include "OldDataFixture.h"

#include "CompanyListReader.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"

#include <QDate>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

// Writes one-row settings tables and access tables into the data folder with the table engine,
// then lists that folder and checks the fixed-position lines that come back. The result depends on
// the tables on disk and on two values in the shared M61GLOB, the user's letter and
// CodiComplement, so a test sets both before it reads. An access table is indexed after it is
// written and closed. The expected date is taken from the written file itself, never from the
// clock.
class CompanyListReader : public ::testing::Test {
protected:
    // With parAmbAny false the table is created without the I_EJERCIC field at all, which is a
    // different case from a year field left blank.
    void EscriuEmpresa(const QString& parNumero, const QString& parNom, const QString& parAny, bool parAmbAny = true)
    {
        TM61Taula taula;
        taula.SetSubdir(OldDataFixture::Carpeta());
        taula.SetTableName(QStringLiteral("TXINI") + parNumero + QStringLiteral(".DBF"));
        QList<M61EstrucCamp> camps = {{QStringLiteral("I_EMPRESA"), 1, 40, 0}};
        if (parAmbAny)
            camps.append({QStringLiteral("I_EJERCIC"), 1, 6, 0});
        taula.CreaTaula(camps);
        taula.Append();
        taula.FieldByName(QStringLiteral("I_EMPRESA")).SetAsString(parNom);
        if (parAmbAny)
            taula.FieldByName(QStringLiteral("I_EJERCIC")).SetAsString(parAny);
        taula.Post();
        taula.Close();
    }
    // ASSERT_TRUE needs a function that returns void, and a failure there leaves this helper, not
    // the test that called it.
    void EscriuAccessos(const QString& parNumero, const QString& parGrup)
    {
        TM61Taula taula;
        taula.SetSubdir(OldDataFixture::Carpeta());
        taula.SetTableName(QStringLiteral("TXACU") + parNumero + QStringLiteral(".DBF"));
        taula.CreaTaula({{QStringLiteral("A_CODIGO"), 1, 1, 0}, {QStringLiteral("A_GRUPO"), 1, 30, 0}});
        taula.Append();
        taula.FieldByName(QStringLiteral("A_CODIGO")).SetAsString(QStringLiteral("A"));
        taula.FieldByName(QStringLiteral("A_GRUPO")).SetAsString(parGrup);
        taula.Post();
        taula.Close();
        // The row's code "A" equals the user letter the tests set, and A_CODIGO is the key the
        // index is built on.
        M61DefFitx definicio;
        definicio.Claus = QStringLiteral("A_CODIGO");
        ASSERT_TRUE(RegeneraIndexs(QStringLiteral("TXACU") + parNumero, true, definicio, OldDataFixture::Carpeta(), false));
    }
    QString DataFitxer(const QString& parNumero) const
    {
        return QFileInfo(fFixture.Local(QStringLiteral("TXINI") + parNumero + QStringLiteral(".DBF")))
            .lastModified()
            .toString(QStringLiteral("dd/MM/yy"));
    }

    OldDataFixture fFixture;
};

TEST_F(CompanyListReader, OnlyTwoOrThreeDigitNumbersCountAndLinesKeepTheirPositions)
{
    M61GLOB->CodiComplement.clear();
    M61GLOB->LletraUsuari = QLatin1Char('A');
    // The name is longer than 30 characters and the year longer than 4, so both cuts show in this
    // company's line.
    EscriuEmpresa(QStringLiteral("123"), QStringLiteral("Gestoría Puig i Fills, Sociedad Limitada Laboral"), QStringLiteral("2018X"));
    EscriuEmpresa(QStringLiteral("01"), QStringLiteral("Ferretería Soler"), QStringLiteral("2018"));
    // One digit, four digits and letters: none of these three tables may add a line.
    for (const char* numero : {"1", "1234", "AB"})
        EscriuEmpresa(QLatin1String(numero), QStringLiteral("No cuenta"), QStringLiteral("2018"));

    // Company 01 is expected first although 123 was written before it, so the order of the lines
    // is not the order of writing.
    const QStringList llista = LlegeixLlistaEmpreses(OldDataFixture::Carpeta(), QStringLiteral("TXINI"), false);
    ASSERT_EQ(llista.size(), 2) << llista.join(u'|').toStdString();
    // Number 3, name 30, date 8 and year 4 make the 45 characters: " 01", then 16 letters of name
    // with 14 spaces, then the date and "2018".
    EXPECT_EQ(llista[0], QStringLiteral(" 01Ferretería Soler              ") + DataFitxer(QStringLiteral("01")) + QStringLiteral("2018"));
    EXPECT_EQ(llista[0].size(), 45);
    EXPECT_EQ(NumeroLiniaEmpresa(llista[1]), QStringLiteral("123"));
    EXPECT_EQ(NomLiniaEmpresa(llista[1]), QStringLiteral("Gestoría Puig i Fills, Socieda")) << "cut at 30";
    EXPECT_EQ(AnyLiniaEmpresa(llista[1]), QStringLiteral("2018"));

    const QStringList numeros = LlegeixLlistaEmpreses(OldDataFixture::Carpeta(), QStringLiteral("TXINI"), true);
    ASSERT_EQ(numeros.size(), 2);
    // With the last argument true the name and year are left as 30 and 4 spaces, while the number
    // and date stay in their columns.
    EXPECT_EQ(numeros[0], QStringLiteral(" 01") + QString(30, u' ') + DataFitxer(QStringLiteral("01")) + QStringLiteral("    "));
}

TEST_F(CompanyListReader, AUserWithoutAccessDoesNotSeeTheCompanyAndAMissingYearIsADash)
{
    M61GLOB->CodiComplement.clear();
    M61GLOB->LletraUsuari = QLatin1Char('A');
    EscriuEmpresa(QStringLiteral("01"), QStringLiteral("Oculta"), QStringLiteral("2018"));
    // The group "Sin Acceso" in the row of the user's letter is what hides company 01; "CONTABLES"
    // leaves 02 visible.
    EscriuAccessos(QStringLiteral("01"), QStringLiteral("Sin Acceso"));
    EscriuEmpresa(QStringLiteral("02"), QStringLiteral("Con acceso"), QStringLiteral("2018"));
    EscriuAccessos(QStringLiteral("02"), QStringLiteral("CONTABLES"));
    // Company 03 has no access table and must still be listed.
    EscriuEmpresa(QStringLiteral("03"), QStringLiteral("Sin tabla de accesos"), QString(), false);

    QStringList llista = LlegeixLlistaEmpreses(OldDataFixture::Carpeta(), QStringLiteral("TXINI"), false);
    ASSERT_EQ(llista.size(), 2) << llista.join(u'|').toStdString();
    EXPECT_EQ(NumeroLiniaEmpresa(llista[0]), QStringLiteral(" 02"));
    // The dash is padded to four characters, so a line without a year keeps its length.
    EXPECT_EQ(AnyLiniaEmpresa(llista[1]), QStringLiteral("-   "));

    // Inside the converter (a hosted module) nobody's access hides a company.
    M61GLOB->CodiComplement = QStringLiteral("TR");
    // The tables are unchanged; CodiComplement alone brings 01 back and raises the count from 2 to
    // 3.
    llista = LlegeixLlistaEmpreses(OldDataFixture::Carpeta(), QStringLiteral("TXINI"), false);
    EXPECT_EQ(llista.size(), 3);
}

}  // namespace
