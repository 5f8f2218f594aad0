// The drafts of the informative returns printed to PDF on both engines and read back: 180, 190 and
// 193 list their payees; 184 prints its rents with each key's boxes (CLAVE and IMPORTE) and its
// members only when it has some.

#include "DbConnection.h"
#include "EmpresaTXFixture.h"
#include "EsborranyTXFixture.h"
#include "M72.Defs.Errors.h"
#include "M72.GLOB.h"
#include "ReportRender.h"
#include "TX.Informes.Declaracio184.Esborrany.h"

#include <QDir>
#include <QFile>
#include <QPdfDocument>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A test prepares the company with Empresa, inserts its payees, and lets Imprimeix print the draft
// and give back its text. The printing errors gather in fErrors, which the checks show when a page
// is missing.
class EsborranysInformativesTest : public EsborranyTXTest {
protected:
    // The options the print dialog would give: which returns to take, the period, the company and
    // no date. The tests pass "N" or "C" as the kind of return.
    static tM72Opcions Opcions(int parEmpresa, const char* parDeclaracions)
    {
        tM72Opcions o;
        o.fPosaValorOpcio("Declaraciones", QLatin1String(parDeclaracions));
        o.fPosaValorOpcio("Periodo", "AN");
        o.fPosaValorOpcio("NumeroEmpresa", parEmpresa);
        o.fPosaValorOpcio("Fecha", QVariant());
        return o;
    }

    // The text of each page of the draft printed to PDF.
    QStringList Imprimeix(const TTXABSBF& parEsborrany, tM72Opcions parOpcions)
    {
        const QString fitxer = fCarpeta.filePath(parEsborrany.Model() + QStringLiteral(".pdf"));
        // The options were taken by value, so what is added from here on does not reach the
        // caller's copy.
        parOpcions.fPosaValorOpcio("{NombreFicheroExportacion}", fitxer);
        parOpcions.fPosaValorOpcio("{TipoExportacion}", int(tLLTDIExportPDF));
        parOpcions.fPosaValorOpcio("{MembreteEnBlanco}", "S");
        parOpcions.fPosaValorOpcio("{NoMostrarMensajeNoHayDatos}", "S");
        // The document's name is made from the model, for instance TXB18401, so the same method
        // serves the four drafts.
        parOpcions.fPosaValorOpcio("NombreDocumento",
                                   QStringLiteral("TXB") + parEsborrany.Model() + QStringLiteral("01"));
        tM72DestiLlista desti = tM72DestiLlistaExporta;
        parEsborrany.ExecutaDocumentSenseOpEnPro(desti, parOpcions, nullptr, nullptr, nullptr, nullptr);
        QStringList planes;
        QPdfDocument pdf;
        // When nothing was printed, or the file cannot be read, the list comes back empty. Callers
        // must check its size before they take a page.
        if (pdf.load(fitxer) != QPdfDocument::Error::None)
            return planes;
        for (int i = 0; i < pdf.pageCount(); ++i)
            planes << pdf.getAllText(i).text();
        // Only when the variable is set and not empty are the pages also saved as images, for
        // instance esborrany184_1.png, with _mysql added on that engine. The text returned is the
        // same either way.
        if (const char* carpeta = std::getenv("TAXORA_CAPTURE_DIR"); carpeta && *carpeta)
            for (int i = 0; i < pdf.pageCount(); ++i)
                pdf.render(i, QSize(794, 1123))
                    .save(QDir(QString::fromLocal8Bit(carpeta))
                              .filePath(QStringLiteral("esborrany%1_%2%3.png")
                                            .arg(parEsborrany.Model())
                                            .arg(i + 1)
                                            .arg(MySql() ? "_mysql" : "")));
        return planes;
    }

    // Leaves the company with one empty annual return, number 0, whatever an earlier run stored.
    // The rows go first, then the company is created if it is missing, and last the return is
    // inserted.
    void Empresa(int parEmpresa, const char* parModel)
    {
        for (const QString& t : {QStringLiteral("TX%1"), QStringLiteral("TX%1A"), QStringLiteral("TX%1B")}) {
            const QString taula = t.arg(QLatin1String(parModel));
            // Of the models tested only 184 has a second table of rows; a DELETE on the others'
            // would fail.
            if (taula == QLatin1String("TX180B") || taula == QLatin1String("TX190B")
                || taula == QLatin1String("TX193B"))
                continue;
            // The length tells the return's table from those of its rows: TX184 has five
            // characters and columns starting with D_, TX184A has six and columns starting with
            // R_.
            Connexio().ExecSQL(QStringLiteral("DELETE FROM %1 WHERE %2_EMPRESA=%3")
                                   .arg(taula, taula.size() == 5 ? QStringLiteral("D") : QStringLiteral("R"))
                                   .arg(parEmpresa));
        }
        // The company itself is not deleted above, so on a later run it is already there and must
        // not be created twice. Its E_ column for the model is set to "S".
        if (Compta(QStringLiteral("SELECT COUNT(*) FROM TXEMP WHERE E_NUMERO=%1").arg(parEmpresa)) == 0)
            CreaEmpresa(parEmpresa,
                        DbParams({{"E_NOMBRE", QStringLiteral("BORRADOR %1 SL").arg(QLatin1String(parModel))},
                                  {QStringLiteral("E_") + QLatin1String(parModel), "S"}}));
        Connexio().ExecSQL(QStringLiteral("INSERT INTO TX%1 (D_EMPRESA,D_PERIODO,D_NUM_DEC) "
                                          "VALUES (:e,'AN',0)")
                               .arg(QLatin1String(parModel)),
                           DbParams({{"e", parEmpresa}}));
    }

    // A directory per test, removed with its PDF files when the fixture is destroyed.
    QTemporaryDir fCarpeta;
};

// The three models share one path: the same options, generic draft class and checks. Only the
// insert of the payee differs.
TEST_P(EsborranysInformativesTest, TheAnnualSummariesListTheirPayees)
{
    // Even numbers for one engine and odd ones for the other. With steps of two the models take
    // 3850, 3852 and 3854, or 3851, 3853 and 3855, and never meet.
    const int base = MySql() ? 3851 : 3850;
    // The inserts share the parameters :e, :b and :r, so the loop can bind them without knowing
    // the table. The one for 193 uses :b twice, for the amount and the base.
    struct tCas {
        const char* Model;
        const char* Insert;
    };
    const tCas casos[] = {
        {"180",
         "INSERT INTO TX180A "
         "(R_EMPRESA,R_PERIODO,R_NUM_DEC,R_NIF_DEC,R_NOMBRE,R_MODALID,R_"
         "EJER_DEV,R_REF_CAT,"
         "R_SITUACIO,R_IMP_BASE,R_TPC_RET,R_IMP_RET) VALUES "
         "(:e,'AN',0,'11111111H','ARRENDADOR UNO',1,0,'REF1',1,:b,19,:r)"},
        {"190",
         "INSERT INTO TX190A "
         "(R_EMPRESA,R_PERIODO,R_NUM_DEC,R_NIF_DEC,R_NOMBRE,R_CLAVE,R_"
         "SUBCLAVE,R_EJER_DEV,"
         "R_PER_DIN,R_RET_PRAC) VALUES (:e,'AN',0,'11111111H','TRABAJADOR "
         "UNO','A',0,0,:b,:r)"},
        {"193",
         "INSERT INTO TX193A "
         "(R_EMPRESA,R_PERIODO,R_NUM_DEC,R_NIF_DEC,R_NOMBRE,R_CLAVE,R_"
         "SUBCLAVE,R_MODALID,"
         "R_EJER_DEV,R_IMP_PER,R_IMP_BASE,R_IMP_RET,R_PENDIENT) VALUES "
         "(:e,'AN',0,'11111111H','INVERSOR UNO','A',1,1,0,"
         ":b,:b,:r,'N')"},
    };
    int n = 0;
    for (const tCas& cas : casos) {
        const int empresa = base + 2 * n++;
        Empresa(empresa, cas.Model);
        // The withholding is 19 % of 1234, which is 234.46. Both amounts are looked for later in
        // the printed format, 1.234,00 and 234,46.
        Connexio().ExecSQL(QLatin1String(cas.Insert),
                           DbParams({{"e", empresa},
                                     {"b", Money(1234).toVariant()},
                                     {"r", Money::fromString(QStringLiteral("234.46")).toVariant()}}));
        // Emptied per model, so that a failure shows only the errors of its own draft.
        fErrors.clear();
        const QStringList planes = Imprimeix(TTXABSBF(QStringLiteral("tTXB%1F").arg(QLatin1String(cas.Model))),
                                             Opcions(empresa, "N"));
        // ASSERT and not EXPECT: the next line takes the first page, which would not exist if the
        // printing had failed.
        ASSERT_EQ(planes.size(), 1) << cas.Model << fErrors.join(u'\n').toStdString();
        const QString text = planes[0];
        EXPECT_TRUE(text.contains(QStringLiteral("Borrador del modelo ") + QLatin1String(cas.Model)))
            << text.toStdString();
        EXPECT_TRUE(text.contains(QLatin1String("11111111H"))) << text.toStdString();
        // The three payees' names all end in UNO, so one check serves the three models.
        EXPECT_TRUE(text.contains(QLatin1String("UNO"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QLatin1String("1.234,00"))) << cas.Model << text.toStdString();
        EXPECT_TRUE(text.contains(QLatin1String("234,46"))) << cas.Model << text.toStdString();
    }
}

// First prints the return with rents only, then adds a member and prints it again, so the second
// page can be due only to that member.
TEST_P(EsborranysInformativesTest, Model184PrintsItsKeysBoxesAndMembersOnlyWhenThereAreSome)
{
    const int empresa = MySql() ? 3861 : 3860;
    Empresa(empresa, "184");
    // Inserts a rent of the given key. The amounts are whole units and go to R_09, R_11 and
    // R_VALORL, the columns that the boxes of keys B and E read.
    const auto renda = [&](const char* parClau, int parOrdre, int p09, int p11, int parValorL) {
        Connexio().ExecSQL("INSERT INTO TX184A "
                           "(R_EMPRESA,R_PERIODO,R_NUM_DEC,R_CLVSCA,R_ORDEN,R_09,R_11,R_VALORL) "
                           "VALUES (:e,'AN',0,:c,:o,:a,:n,:l)",
                           DbParams({{"e", empresa},
                                     {"c", QLatin1String(parClau)},
                                     {"o", parOrdre},
                                     {"a", Money(p09).toVariant()},
                                     {"n", Money(p11).toVariant()},
                                     {"l", Money(parValorL).toVariant()}}));
    };
    renda("B", 1, 4321, 0, 0);
    renda("E", 2, 0, 777, 5555);
    // The pair says whether there are rents and whether there are members, in that order, and it
    // decides which parts of the draft are printed.
    EXPECT_EQ(HiHaRendesIMembres184(Connexio(), Opcions(empresa, "N")), (std::pair{true, false}));
    // "C" reads the company's latest return: there is only number 0.
    EXPECT_EQ(HiHaRendesIMembres184(Connexio(), Opcions(empresa, "C")), (std::pair{true, false}));
    tM72Opcions altre = Opcions(empresa, "N");
    altre.fPosaValorOpcio("NumeroEmpresa", empresa + 100);
    // A company with no return gives no pair at all, which is not the same as a return with
    // neither rents nor members.
    EXPECT_FALSE(HiHaRendesIMembres184(Connexio(), altre).has_value());

    // A single page is expected because the members' part is left out altogether, not printed
    // empty; the check for "miembros" confirms it.
    QStringList planes = Imprimeix(tTXB184F(), Opcions(empresa, "N"));
    ASSERT_EQ(planes.size(), 1) << fErrors.join(u'\n').toStdString();
    EXPECT_TRUE(fErrors.isEmpty()) << fErrors.join(u'\n').toStdString();
    QString text = planes[0];
    EXPECT_TRUE(text.contains(QLatin1String("modelo 184: rentas"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QLatin1String("miembros"))) << text.toStdString();
    // Key B's amount is box [09] in the third place; key E gives [07], [08] and [11].
    EXPECT_TRUE(text.contains(QLatin1String("[09]"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QLatin1String("4.321,00"))) << text.toStdString();
    // Key E's 5555 was stored in R_VALORL, the column behind box [07], and its 777 in R_11.
    // Finding both shows that the boxes of one key read different columns.
    EXPECT_TRUE(text.contains(QLatin1String("[07]"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QLatin1String("5.555,00"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QLatin1String("777,00"))) << text.toStdString();

    // The member goes straight into the table of the same return. The rents are not touched, so
    // the first page stays as it was.
    Connexio().ExecSQL("INSERT INTO TX184B "
                       "(R_EMPRESA,R_PERIODO,R_NUM_DEC,R_NIF,R_CLVSCA,R_ORDEN,R_"
                       "NOMBRE,R_IMPORTE) "
                       "VALUES (:e,'AN',0,'11111111H','E',0,'COMUNERO UNO',:i)",
                       DbParams({{"e", empresa}, {"i", Money(388).toVariant()}}));
    EXPECT_EQ(HiHaRendesIMembres184(Connexio(), Opcions(empresa, "N")), (std::pair{true, true}));
    planes = Imprimeix(tTXB184F(), Opcions(empresa, "N"));
    // The order of the pages matters: the rents come first and the members are looked for on the
    // second.
    ASSERT_EQ(planes.size(), 2) << fErrors.join(u'\n').toStdString();
    EXPECT_TRUE(planes[1].contains(QLatin1String("modelo 184: miembros"))) << planes[1].toStdString();
    EXPECT_TRUE(planes[1].contains(QLatin1String("COMUNERO UNO"))) << planes[1].toStdString();
    EXPECT_TRUE(planes[1].contains(QLatin1String("388,00"))) << planes[1].toStdString();
}

// Both drafts' tests run on the two engines, as the queries behind the printing go through each
// one's own connection.
INSTANTIATE_TEST_SUITE_P(Motors, EsborranysInformativesTest, ::testing::Values(te_FireBird, te_MySql), NomEngine);

}  // namespace
