// The export of old reports to text files: fixed columns and delimited fields in CP850 with
// CR LF, the line ends of sections, the file names and filter of the save dialog, the sheet names
// of workbooks and the numbered page files.

#include "InformeExportacio.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The sign of parAmplada matters: a positive width exports the field with a comma after it in
// delimited files, a negative one leaves out the comma, and 0 keeps the item out of the file.
TItemExportat Item(qint32 parAmplada, TClasseValorExportat parClasse, const QString& parText, QVariant parValor = {})
{
    TItemExportat item;
    item.CoordenadaExport = parAmplada;
    item.Classe = parClasse;
    item.Text = parText;
    item.Valor = parValor;
    return item;
}

QByteArray LlegeixFitxer(const QString& parFitxer)
{
    // Opened without QIODevice::Text, so the CR LF pairs reach the comparison as they were
    // written.
    QFile fitxer(parFitxer);
    // ASSERT_TRUE needs a function returning void. If the file does not open, the test is marked
    // as failed and goes on with an empty array.
    EXPECT_TRUE(fitxer.open(QIODevice::ReadOnly));
    return fitxer.readAll();
}

struct CasCamp {
    const char* Nom;
    TItemExportat Item;
    const char* Fix;
    const char* Delimitat;
};

// GoogleTest finds this overload by argument lookup and prints the case name in place of the raw
// bytes of the struct.
void PrintTo(const CasCamp& parCas, std::ostream* parSortida)
{
    *parSortida << parCas.Nom;
}

class ReportExportFields : public ::testing::TestWithParam<CasCamp> {};

TEST_P(ReportExportFields, FixedAndDelimitedFormsOfOneValue)
{
    EXPECT_EQ(CampTexteFix(GetParam().Item), QString::fromUtf8(GetParam().Fix));
    EXPECT_EQ(CampTexteDelimitat(GetParam().Item), QString::fromUtf8(GetParam().Delimitat));
}

// Takes the item by value and returns the changed copy, so the flag can be set inside the list of
// cases.
TItemExportat CondicioFalsa(TItemExportat parItem)
{
    parItem.CondicioFalsa = true;
    return parItem;
}

// Texts fill their width plus one: 10 gives 11 characters, and 3 cuts "ABCDEFG" to "ABCD". Numbers
// and dates are aligned right in the exact width, so 9 puts one blank before "20261231". A false
// condition blanks the value but keeps the column, and in delimited form a text still leaves its
// quotes. The names become part of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReportExportFields,
    ::testing::Values(
        CasCamp{"TextPaddedToWidthPlusOne", Item(10, TClasseValorExportat::Texte, "ABC"), "ABC        ", "\"ABC\","},
        CasCamp{"TextCutToWidthPlusOne", Item(3, TClasseValorExportat::Texte, "ABCDEFG"), "ABCD", "\"ABCDEFG\","},
        CasCamp{"NumberRightAligned", Item(10, TClasseValorExportat::Numero, " 5 ", 5.0), "         5", "5,"},
        CasCamp{"NegativeWidthNoComma", Item(-6, TClasseValorExportat::Numero, "12,50", 12.5), " 12,50", "12,50"},
        CasCamp{"DateAsYearMonthDay", Item(9, TClasseValorExportat::Data, "31/12/26", QDate(2026, 12, 31)),
                " 20261231", "20261231,"},
        CasCamp{"NoDateBlank", Item(8, TClasseValorExportat::Data, "", QVariant()), "        ", ","},
        CasCamp{"QuotesBecomeApostrophes", Item(12, TClasseValorExportat::Texte, "Dijo \"sí\""), "Dijo \"sí\"    ",
                "\"Dijo 'sí'\","},
        CasCamp{"FalseConditionEmptyText", CondicioFalsa(Item(4, TClasseValorExportat::Texte, "ABC")), "     ",
                "\"\","},
        CasCamp{"FalseConditionEmptyNumber", CondicioFalsa(Item(4, TClasseValorExportat::Numero, "7", 7.0)), "    ",
                ","}),
    [](const auto& parInfo) { return std::string(parInfo.param.Nom); });

class ReportExportTextFiles : public ::testing::Test {
protected:
    QString Cami(const QString& parNom) const { return dir_.filePath(parNom); }
    // Each test gets its own folder, which QTemporaryDir deletes with its files when the fixture
    // is destroyed.
    QTemporaryDir dir_;
};

TEST_F(ReportExportTextFiles, FixedColumnsInCp850WithCrLfPerSection)
{
    const QString fitxer = Cami(QStringLiteral("LLISTAT.TXT"));
    TEscriptorExportacio escriptor(teTexte, fitxer, QStringLiteral("Clientes"));
    // "Camión" takes 6 of its 11 characters and leaves 5 blanks; the number then adds 3 more
    // before "12" in its 5 places. That makes the 8 blanks expected in the file.
    escriptor.EscriuItem(Item(10, TClasseValorExportat::Texte, QStringLiteral("Camión")));
    escriptor.EscriuItem(Item(5, TClasseValorExportat::Numero, QStringLiteral("12"), 12.0));
    // Not exported: width 0.
    escriptor.EscriuItem(Item(0, TClasseValorExportat::Texte, QStringLiteral("NO")));
    escriptor.FiLinia();
    // A section that wrote nothing ends no line.
    escriptor.FiLinia();
    escriptor.EscriuItem(Item(10, TClasseValorExportat::Texte, QStringLiteral("ABC")));
    escriptor.FiLinia();
    // The lines are buffered, so the file has to be closed before it is read back.
    escriptor.Tanca();
    // "ó" is 0xA2 in CP850.
    EXPECT_EQ(LlegeixFitxer(fitxer), QByteArray("Cami\xA2n        12\r\nABC        \r\n"));
}

TEST_F(ReportExportTextFiles, DelimitedLineEndReplacesOnlyASeparator)
{
    const QString fitxer = Cami(QStringLiteral("LLISTAT.CSV"));
    TEscriptorExportacio escriptor(teTexteDelimitat, fitxer, QString());
    // Last field with a positive width: its comma gives way to the line end.
    escriptor.EscriuItem(Item(5, TClasseValorExportat::Texte, QStringLiteral("A")));
    escriptor.EscriuItem(Item(5, TClasseValorExportat::Numero, QStringLiteral("1"), 1.0));
    // At this point the line is "A",1, with a comma at its end, which CR LF replaces. In the
    // second line the last byte is a closing quote, and cutting it blindly would damage the field.
    escriptor.FiLiniaExportacio();
    // Last field without a comma (negative width): every data byte stays.
    escriptor.EscriuItem(Item(5, TClasseValorExportat::Texte, QStringLiteral("B")));
    escriptor.EscriuItem(Item(-5, TClasseValorExportat::Texte, QStringLiteral("C")));
    escriptor.FiLiniaExportacio();
    escriptor.Tanca();
    EXPECT_EQ(LlegeixFitxer(fitxer), QByteArray("\"A\",1\r\n\"B\",\"C\"\r\n"));
    EXPECT_EQ(escriptor.ComptadorSeccions(), 2);
}

TEST_F(ReportExportTextFiles, FileThatCannotBeCreatedRaises)
{
    // The file is created by the constructor, so the failure appears there, before any item is
    // written.
    EXPECT_THROW(TEscriptorExportacio(teTexte, Cami(QStringLiteral("no/such/folder/X.TXT")), QString()), EM72Error);
}

TEST_F(ReportExportTextFiles, TextThatCannotBeWrittenToTheEndRaisesOnClosing)
{
    // A full disk: the buffered lines fail when the file is closed.
    TEscriptorExportacio escriptor(teTexte, QStringLiteral("/dev/full"), QString());
    escriptor.EscriuItem(Item(10, TClasseValorExportat::Texte, QStringLiteral("ABC")));
    escriptor.FiLinia();
    // Writing to /dev/full fails for lack of space. The earlier calls only fill the buffer and
    // must not raise, so closing is the last chance to report the loss.
    EXPECT_THROW(escriptor.Tanca(), EM72Error);
}

TEST(ReportExportNames, ExtensionAddedOnlyWithoutAPoint)
{
    EXPECT_EQ(NomAmbExtensioExportacio(QStringLiteral("/tmp/EXPORT"), teTexteDelimitat), QStringLiteral("/tmp/EXPORT.CSV"));
    EXPECT_EQ(NomAmbExtensioExportacio(QStringLiteral("EXPORT"), teTexte), QStringLiteral("EXPORT.TXT"));
    EXPECT_EQ(NomAmbExtensioExportacio(QStringLiteral("EXPORT"), teExcelTitols), QStringLiteral("EXPORT.XLS"));
    EXPECT_EQ(NomAmbExtensioExportacio(QStringLiteral("EXPORT"), tePDF), QStringLiteral("EXPORT.PDF"));
    EXPECT_EQ(NomAmbExtensioExportacio(QStringLiteral("EXPORT"), teFacturaeSignada), QStringLiteral("EXPORT.XSIG"));
    // A name that already has a point is kept, even when its extension is not that of the chosen
    // kind.
    EXPECT_EQ(NomAmbExtensioExportacio(QStringLiteral("informe.dat"), teTexte), QStringLiteral("informe.dat"));
}

TEST(ReportExportNames, FilterListsTheKindsInOrder)
{
    // Labels and patterns alternate, separated by bars, so each kind takes two pieces of the
    // string.
    EXPECT_EQ(FiltreExportacio(false),
              QStringLiteral("Texto (*.txt)|*.txt|Texto Delimitado (*.csv)|*.csv|Excel (*.xls)|*.xls|"
                             "Excel con Títulos (*.xls)|*.xls|Documento PDF (*.pdf)|*.pdf"));
    EXPECT_TRUE(FiltreExportacio(true).endsWith(
        QStringLiteral("|Facturae v3.2 (*.xml)|*.xml|Facturae v3.2 firmada (*.xsig)|*.xsig")));
}

TEST(ReportExportNames, SheetNamesFromTheTitle)
{
    EXPECT_EQ(NomFullaExportacio(QStringLiteral("Ventas"), 0), QStringLiteral("Ventas"));
    // The index counts from 0 while the number shown counts from 1, and the first sheet carries
    // none.
    EXPECT_EQ(NomFullaExportacio(QStringLiteral("Ventas"), 1), QStringLiteral("Ventas 2"));
    // Brackets and slash each become a blank, and the blanks at both ends are then removed. The
    // two inside remain: one from the closing bracket and one from the title.
    EXPECT_EQ(NomFullaExportacio(QStringLiteral(" [IVA] 1/2 "), 0), QStringLiteral("IVA  1 2"));
    EXPECT_EQ(NomFullaExportacio(QStringLiteral("Relación de clientes por provincia y"), 2),
              QStringLiteral("Relación de clientes por provin 3"));
}

TEST(ReportExportNames, PageFilesNumberedWithThreeDigits)
{
    EXPECT_EQ(NomFitxerMetafitxer(QStringLiteral("/tmp/FAX"), 1), QStringLiteral("/tmp/FAX.001"));
    EXPECT_EQ(NomFitxerMetafitxer(QStringLiteral("/tmp/FAX"), 12), QStringLiteral("/tmp/FAX.012"));
    // A name with an extension comes back unchanged, so page 3 adds no number to it.
    EXPECT_EQ(NomFitxerMetafitxer(QStringLiteral("/tmp/CORREO.PW"), 3), QStringLiteral("/tmp/CORREO.PW"));
}

}  // namespace
