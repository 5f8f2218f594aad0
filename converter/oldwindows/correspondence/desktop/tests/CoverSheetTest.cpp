// Fax and letter cover sheets after the converter's start-up: "M61FAXCS" and "M61CARCS" print
// the recipient block and the body into the cover pieces ".C01" onward; a fax's C_NUMHOJAS
// counts the body's pages and the pieces already made; the language of the request chooses the
// cover's.

#include "MessageReportSteps.h"

#include "CoverSheet.h"

#include "InformeStreaming.h"

namespace {

// Prints cover sheets from hand-built spooler requests and reads them back from the pieces left on
// disk. Peticio supplies the request and CosLlarg a body of a chosen length; ImprimeixCaratula
// turns them into ".C01" onward, and TextsPeca returns the texts of one piece for comparison. The
// pieces share the temporary queue name, so a test that prints several covers clears them in
// between. The last test prints nothing and measures a cover design stored in a company table.
class CoverSheet : public MessageReportSteps {
protected:
    // Idioma is not set here; a test that depends on the language sets it on the returned copy.
    static tM61EnvDadesSpooler Peticio(quint8 parMedi, const QString& parCos)
    {
        tM61EnvDadesSpooler dades;
        dades.Medi = parMedi;
        dades.Empresa = QStringLiteral("Cliente Uno SA");
        dades.Persona = QStringLiteral("Sr. Roca");
        dades.Fax = QStringLiteral("934123456");
        dades.Cos = parCos;
        dades.Domicili = QStringLiteral("C/ Mayor 1");
        dades.Localitat = QStringLiteral("Lleida");
        dades.DataHora = QDateTime(QDate(2026, 5, 7), QTime(15, 30));
        return dades;
    }
    // An RTF body of that many paragraphs.
    static QString CosLlarg(int parParagrafs)
    {
        // RTF gives font sizes in half-points, so \fs22 is 11-point Arial. The page count of the
        // fax test depends on it.
        QString rtf = QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs22 ");
        // Numbering from 1 lets a test look for both ends of the body: CosLlarg(150) runs from
        // "Parrafo 1" to "Parrafo 150".
        for (int i = 1; i <= parParagrafs; ++i)
            rtf += QStringLiteral("Parrafo %1 del cuerpo del fax.\\par ").arg(i);
        return rtf + u'}';
    }
};

TEST_F(CoverSheet, AnEmptyLetterPrintsOneCoverPage)
{
    ImprimeixCaratula(Peticio(kMediCarta, QString()));
    ASSERT_TRUE(ExisteixPeca(QStringLiteral(".C01")));
    EXPECT_FALSE(ExisteixPeca(QStringLiteral(".C02")));
    const QStringList textos = TextsPeca(QStringLiteral(".C01"));
    EXPECT_TRUE(textos.contains(QStringLiteral("Carta para"))) << textos.join(u'|').toStdString();
    // QStringList::contains compares whole entries, so company, address and town must come out as
    // one text with single spaces between them.
    EXPECT_TRUE(textos.contains(QStringLiteral("Cliente Uno SA C/ Mayor 1 Lleida")));
    EXPECT_FALSE(MarcaFaxImpressora);
}

TEST_F(CoverSheet, AFaxCountsItsBodyPagesAndThePiecesAlreadyMade)
{
    // Two report pages already wait under the queue's name, and the fax has to add them to its own
    // count.
    for (const char* extensio : {".001", ".002"}) {
        QFile peca(CamiLocal(DonaNomTemporalCua() + QLatin1String(extensio)));
        ASSERT_TRUE(peca.open(QIODevice::WriteOnly));
        peca.write(PaginaGravada({QStringLiteral("INFORME")}));
    }
    // Long enough for three body pages below the cover.
    const QString cos = CosLlarg(150);
    QTextDocument document;
    rtf::Read(cos.toLatin1(), document);
    // Checks the premise first: if fonts or page size changed the three pages, the piece names and
    // the total below would no longer apply.
    ASSERT_EQ(TPaginesRTF(document, kPaginaRTFFax).NombrePagines(), 3);

    ImprimeixCaratula(Peticio(kMediFax, cos));
    EXPECT_TRUE(ExisteixPeca(QStringLiteral(".C01")));
    // The body starts on the cover itself, so three body pages give ".C01" to ".C03" and no fourth
    // piece.
    EXPECT_TRUE(ExisteixPeca(QStringLiteral(".C03")));
    EXPECT_FALSE(ExisteixPeca(QStringLiteral(".C04")));
    const QStringList primera = TextsPeca(QStringLiteral(".C01"));
    EXPECT_TRUE(primera.contains(QStringLiteral("Fax para"))) << primera.join(u'|').toStdString();
    // Three body pages plus the two pieces ".001" and ".002" make the 5 printed on the cover.
    EXPECT_TRUE(primera.contains(QStringLiteral("5"))) << primera.join(u'|').toStdString();
    // The texts are joined before searching because one sentence may be printed as several
    // entries.
    EXPECT_TRUE(primera.join(u' ').contains(QStringLiteral("Parrafo 1 del cuerpo")));
    const QStringList tercera = TextsPeca(QStringLiteral(".C03"));
    EXPECT_TRUE(tercera.join(u' ').contains(QStringLiteral("Parrafo 150 del cuerpo"))) << tercera.join(u'|').toStdString();
    // The fax mark is only there while the cover prints.
    EXPECT_FALSE(MarcaFaxImpressora);
}

TEST_F(CoverSheet, TheRequestsLanguageChoosesTheCoversLanguage)
{
    const struct {
        const char* Nom;
        int Idioma;
        const char* Text;
    } casos[] = {{"Spanish", 1, "Fax para"}, {"Catalan", 2, "Fax per a"}, {"none", 0, "Fax para"}};
    for (const auto& cas : casos) {
        SCOPED_TRACE(cas.Nom);
        tM61EnvDadesSpooler dades = Peticio(kMediFax, QString());
        dades.Idioma = cas.Idioma;
        ImprimeixCaratula(dades);
        EXPECT_TRUE(TextsPeca(QStringLiteral(".C01")).contains(QString::fromUtf8(cas.Text)))
            << TextsPeca(QStringLiteral(".C01")).join(u'|').toStdString();
        // Without this, a case whose cover failed to print could read the ".C01" of the case
        // before it.
        EsborraTemporalsCuaC();
    }
    // The parameters go by position, so empty values keep their place. 7 May 2026 at 15:30 becomes
    // "07/05/26" and "15:30", and kMediCarta becomes "C".
    EXPECT_EQ(ParametresCaratula(Peticio(kMediCarta, QStringLiteral("x"))),
              (QStringList{"C", "Cliente Uno SA", "Sr. Roca", "934123456", "", "x", "", "07/05/26", "15:30", "C/ Mayor 1",
                           "Lleida", "", "1"}));
}

}  // namespace

namespace {

TEST_F(CoverSheet, ACoverDesignsHeightComesFromItsCompressedPage)
{
    TInforme disseny;
    disseny.InicialitzaDisseny();
    TPlanaDisseny& plana = *disseny.Plana(disseny.Detall);
    // The bound is negative, yet the height expected below is a positive 40.
    plana.SetTBounds(0, 0, 10000, -2268);  // 40 mm
    TM61Taula empresa;
    empresa.SetSubdir(QStringLiteral("C:\\VELTR\\"));
    empresa.SetTableName(QStringLiteral("CARATULA.DBF"));
    empresa.CreaTaula({{QStringLiteral("I_CPCARTA"), 16, 10, 0}, {QStringLiteral("I_CPFAX"), 16, 10, 0}});
    empresa.Append();
    empresa.FieldByName(QStringLiteral("I_CPCARTA")).SetAsBytes(ComprimeixZlib(EscriuInformeAStream(plana)));
    // The field exists but its bytes cannot be decompressed; the height must then be 0, as for a
    // field the table lacks.
    empresa.FieldByName(QStringLiteral("I_CPFAX")).SetAsBytes("not a design");
    empresa.Post();
    TInforme carta, fax, absent;
    EXPECT_EQ(DonaAlcadaCaratula(empresa, QStringLiteral("I_CPCARTA"), carta), 40);
    EXPECT_EQ(DonaAlcadaCaratula(empresa, QStringLiteral("I_CPFAX"), fax), 0);
    EXPECT_EQ(DonaAlcadaCaratula(empresa, QStringLiteral("I_NOHAY"), absent), 0);
    empresa.Close();
    // carta still holds the design read above, but a closed table must give 0 and not the earlier
    // 40.
    EXPECT_EQ(DonaAlcadaCaratula(empresa, QStringLiteral("I_CPCARTA"), carta), 0);
}

}  // namespace
