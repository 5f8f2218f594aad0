// The model 303 draft: its four functions on a return's fields, and the document "TXB30301" run
// through the report path to CSV on both engines, its breakdown line (labels and amounts)
// printed from the functions.

#include "EmpresaTXFixture.h"
#include "EsborranyTXFixture.h"
#include "M72.Defs.Errors.h"
#include "M72.GLOB.h"
#include "ReportRender.h"
#include "TX.Informes.Declaracio303.Esborrany.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The hash is captured by value, so the returned reader stays valid after the temporary hash built
// in the call is gone. A field that is not in the hash reads as an invalid QVariant, which lets
// each case list only the fields it is about.
tTXCampEsborrany303 Fila(const QHash<QString, QVariant>& parValors)
{
    return [parValors](const QString& parCamp) -> QVariant { return parValors.value(parCamp); };
}

TEST(Esborrany303, TheFunctionsOnAReturnsFields)
{
    const QVariant cent = Money(100).toVariant();
    EXPECT_FALSE(DetallIVADeduible303(Fila({{"D_028_7", cent}, {"D_031_16", cent}}))) << "_7 and _16 are not looked at";
    EXPECT_TRUE(DetallIVADeduible303(Fila({{"D_039_4", cent}})));
    // Both codes are 0 here, so the epigraph in D_E2IAE is enough on its own.
    EXPECT_TRUE(DetallRegimSimplificat303(Fila({{"D_1COD", 0}, {"D_2COD", 0}, {"D_E2IAE", "721.2"}}), 1));
    // The number passed selects which activities are looked at: for 3 a code in D_1COD does not
    // count, while one in D_4COD does.
    EXPECT_FALSE(DetallRegimSimplificat303(Fila({{"D_1COD", 2}}), 3));
    EXPECT_TRUE(DetallRegimSimplificat303(Fila({{"D_4COD", 2}}), 3));
    // The base case that gives true. The variants below copy it and change one field at a time.
    const QHash<QString, QVariant> exempt = {{"D_PERIODO", "12"}, {"D_REG_SIM", ""}, {"E_390", "N"}, {"D_EXO_390", "S"}};
    EXPECT_TRUE(ExoneratDeclaracioAnual303(Fila(exempt)));
    auto tercer = exempt;
    tercer["D_PERIODO"] = "3T";
    EXPECT_FALSE(ExoneratDeclaracioAnual303(Fila(tercer)));
    auto amb390 = exempt;
    amb390["E_390"] = "S";
    EXPECT_FALSE(ExoneratDeclaracioAnual303(Fila(amb390)));
    // E_390 is still "S" in this copy, so the lower-case "s" in D_REG_SIM alone turns the answer
    // back to true.
    amb390["D_REG_SIM"] = "s";
    EXPECT_TRUE(ExoneratDeclaracioAnual303(Fila(amb390)));
}

class Esborrany303Test : public EsborranyTXTest {
protected:
    // Takes the options by value, so the export settings added here do not reach the caller's
    // copy. A CSV that cannot be opened gives an empty list, which the caller notices because it
    // requires a line for company 4762.
    QStringList Executa(tM72Opcions parOpcions)
    {
        const QString fitxer = fCarpeta.filePath(QStringLiteral("esborrany303.csv"));
        parOpcions.fPosaValorOpcio("{NombreFicheroExportacion}", fitxer);
        parOpcions.fPosaValorOpcio("{TipoExportacion}", int(tLLTDIExportCSV));
        parOpcions.fPosaValorOpcio("{CaracterSeparadorCSV}", ";");
        parOpcions.fPosaValorOpcio("{MembreteEnBlanco}", "S");
        parOpcions.fPosaValorOpcio("{NoMostrarMensajeNoHayDatos}", "S");
        parOpcions.fPosaValorOpcio("NombreDocumento", "TXB30301");
        tM72DestiLlista desti = tM72DestiLlistaExporta;
        tTXB303F().ExecutaDocumentSenseOpEnPro(desti, parOpcions, nullptr, nullptr, nullptr, nullptr);
        QFile csv(fitxer);
        if (!csv.open(QIODevice::ReadOnly))
            return {};
        return QString::fromLatin1(csv.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }

    // Made anew for each test and removed with it, so a run on one engine cannot read the CSV left
    // by the other.
    QTemporaryDir fCarpeta;
};

TEST_P(Esborrany303Test, TheDraftPrintsTheRateBreakdownOnlyWhereThereIsOne)
{
    Connexio().ExecSQL("DELETE FROM TX303 WHERE D_EMPRESA IN (4761, 4762)");
    // Only the returns are deleted beforehand; a company that already exists is kept as it is.
    for (int e : {4761, 4762})
        if (Compta("SELECT COUNT(*) FROM TXEMP WHERE E_NUMERO=:e", DbParams({{"e", e}})) == 0)
            CreaEmpresa(e, DbParams({{"E_NOMBRE", QStringLiteral("Borrador %1").arg(e)}, {"E_303", "S"}}));
    // Company 4761 has a 21 % breakdown: 630 on a base of 3,000.
    Connexio().ExecSQL("INSERT INTO TX303 (D_EMPRESA,D_PERIODO,D_NUM_DEC,D_028_21,D_029_21,D_071) VALUES "
                       "(4761,'2T',0,:b,:q,:r)",
                       DbParams({{"b", Money(3000).toVariant()}, {"q", Money(630).toVariant()},
                                 {"r", Money(-420).toVariant()}}));
    Connexio().ExecSQL("INSERT INTO TX303 (D_EMPRESA,D_PERIODO,D_NUM_DEC,D_028_7) VALUES (4762,'2T',0,:b)",
                       DbParams({{"b", Money(100).toVariant()}}));
    tM72Opcions o;
    o.fPosaValorOpcio("Declaraciones", "N");
    o.fPosaValorOpcio("Periodo", "2T");
    // No company is given, so one run has to print both returns.
    o.fPosaValorOpcio("NumeroEmpresa", QVariant());
    o.fPosaValorOpcio("Fecha", QVariant());
    const QStringList linies = Executa(o);
    EXPECT_TRUE(fErrors.isEmpty()) << fErrors.join(u'\n').toStdString();
    QString amb;
    QString sense;
    for (const QString& linia : linies) {
        if (linia.contains(QLatin1String("4761")))
            amb = linia;
        if (linia.contains(QLatin1String("4762")))
            sense = linia;
    }
    EXPECT_TRUE(amb.contains(QLatin1String("IVA deducible por tipos"))) << amb.toStdString();
    EXPECT_TRUE(amb.contains(QLatin1String("21 %"))) << amb.toStdString();
    EXPECT_TRUE(amb.contains(QLatin1String("3.000,00")) || amb.contains(QLatin1String("3000"))) << amb.toStdString();
    // Needed before the checks that follow: an empty line would also lack the label and hold no
    // amounts.
    EXPECT_FALSE(sense.isEmpty());
    EXPECT_FALSE(sense.contains(QLatin1String("IVA deducible por tipos"))) << "only _7: no breakdown";
    // The breakdown's amounts go with its labels: after the result, a return without one has none.
    const QRegularExpression import(QStringLiteral("^-?\\d+\\.\\d\\d$"));
    // Skips the first nine columns and counts the cells written like 630.00, with a point and two
    // decimals.
    EXPECT_EQ(sense.split(u';').mid(9).filter(import).size(), 0) << sense.toStdString();
    EXPECT_EQ(amb.split(u';').mid(9).filter(import).size(), 6) << amb.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Motors, Esborrany303Test, ::testing::Values(te_FireBird, te_MySql), NomEngine);

}  // namespace
