// The control parameters of a listing run: how they are recognised among the ordinary ones and
// what each one leaves on the report and its preview.

#include "ListingParameters.h"

#include <gtest/gtest.h>

namespace {

// Aplica hands this same title to both steps. The mail tests expect it back as AssumpteEMail when
// no subject, or a blank one, is given.
const QString kTitolCurt = QStringLiteral("Listado de Clientes");

// Builds fresh options and then applies the list, so nothing set by one call can reach the next.
// The true passed to Inicials leaves sending allowed; the preview test passes false there to get
// the opposite. parSafata is empty by default, so the tests that force a bin supply their own
// function.
TOpcionsControlLlistat Aplica(const QStringList& parParametres, qint32 parCopies = 1,
                              const TDonaSafataImpressora& parSafata = {}, bool parMarcaPDF = false)
{
    TOpcionsControlLlistat opcions = TOpcionsControlLlistat::Inicials(parCopies, kTitolCurt, true);
    AplicaParametresControlLlistat(opcions, parParametres, kTitolCurt, parSafata, parMarcaPDF);
    return opcions;
}

TEST(ListingParameters, MarkerFormAndValues)
{
    // A marker is code 2, the name, code 2 and the value. For PREVIEWBOTONFIN: the colon already
    // parts name from value, so no second code 2 is written and "1FAX" follows it directly.
    const QString copies = ParametreControl(QStringLiteral("COPIAS"), QStringLiteral("3"));
    EXPECT_EQ(copies, QString(QChar(2)) + "COPIAS" + QChar(2) + "3");
    EXPECT_EQ(ParametreControl(QStringLiteral("PREVIEWBOTONFIN:"), QStringLiteral("1FAX")),
              QString(QChar(2)) + "PREVIEWBOTONFIN:1FAX");

    const QStringList parametres{QStringLiteral("ordinari"), copies,
                                 ParametreControl(QStringLiteral("FICHERO_A_EXPORTAR"), QStringLiteral("C:\\A.PDF"))};
    QString valor;
    EXPECT_TRUE(DonaValorParametre(QStringLiteral("FICHERO_A_EXPORTAR"), valor, parametres));
    EXPECT_EQ(valor, QStringLiteral("C:\\A.PDF"));
    EXPECT_TRUE(TeParametre(QStringLiteral("COPIAS"), parametres));
    EXPECT_FALSE(TeParametre(QStringLiteral("NO_THREAD"), parametres));
    // valor still holds C:\A.PDF from the lookup above. A name that isn't found must empty it, so
    // a caller that ignores the false result doesn't read the previous parameter's value.
    EXPECT_FALSE(DonaValorParametre(QStringLiteral("NO_THREAD"), valor, parametres));
    EXPECT_TRUE(valor.isEmpty());

    // "COPIAS" without its code-2 characters is an ordinary parameter.
    EXPECT_FALSE(TeParametre(QStringLiteral("COPIAS"), {QStringLiteral("COPIAS3")}));
    // The value is cut at 10 characters for COPIAS and 1000 for the others.
    EXPECT_TRUE(DonaValorParametre(QStringLiteral("COPIAS"), valor,
                                   {ParametreControl(QStringLiteral("COPIAS"), QString(20, '1'))}));
    EXPECT_EQ(valor.size(), 10);
    EXPECT_TRUE(DonaValorParametre(QStringLiteral("ASUNTO_EMAIL"), valor,
                                   {ParametreControl(QStringLiteral("ASUNTO_EMAIL"), QString(1500, 'a'))}));
    EXPECT_EQ(valor.size(), 1000);
}

TEST(ListingParameters, JobListEndsAtTheFirstFreeSlot)
{
    // The free slot ends the list even though a used one follows it: "C" is lost, and the result
    // is A and B.
    const QStringList parametres{QStringLiteral("A"), QStringLiteral("B"), ParametreLliure(), QStringLiteral("C")};
    EXPECT_EQ(ParametresFinsLliure(parametres), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
    // A free slot is a string holding the single character of code 1. An empty string is not one,
    // so an empty parameter can stand among the others.
    EXPECT_TRUE(EsParametreLliure(QString(QChar(1))));
    EXPECT_FALSE(EsParametreLliure(QString()));
}

TEST(ListingParameters, ForcedPrinter)
{
    // Returns a list, not a string, so that two results can be joined with + to make a run that
    // names the printer twice.
    auto obliga = [](const QString& parValor) {
        return QStringList{ParametreControl(QStringLiteral("OBLIGAIMPRESORA"), parValor)};
    };
    EXPECT_EQ(ImpressoraObligada({}), 1);            // none: the first printer
    EXPECT_EQ(ImpressoraObligada(obliga("0")), 0);   // the printer as configured
    // Blanks around the number are dropped before it is read, so " 2 " is the second printer.
    EXPECT_EQ(ImpressoraObligada(obliga(" 2 ")), 2);
    EXPECT_EQ(ImpressoraObligada(obliga("7")), 1);   // any other value: the first
    EXPECT_EQ(ImpressoraObligada(obliga("x")), 0);   // not a number counts as 0
    // The last occurrence wins.
    EXPECT_EQ(ImpressoraObligada(obliga("2") + obliga("0")), 0);
}

TEST(ListingParameters, CopiesAndLabelStart)
{
    const QString tres = ParametreControl(QStringLiteral("COPIAS"), QStringLiteral("3"));
    EXPECT_EQ(Aplica({tres}).Copies, 3);
    // Each COPIAS adds its value less one to the copies already there: 1 + 2 + 2 = 5 here, and 2 +
    // 2 = 4 when the run starts at two copies. Setting the value instead of adding would give 3 in
    // both.
    EXPECT_EQ(Aplica({tres, tres}).Copies, 5);
    EXPECT_EQ(Aplica({tres}, 2).Copies, 4);

    const TOpcionsControlLlistat nomesPrimera = Aplica({ParametreControl(QStringLiteral("PRIMERAETIQUETA"), QStringLiteral("4"))});
    // ASSERT stops the test here when the position is missing, because the next line dereferences
    // the optional.
    ASSERT_TRUE(nomesPrimera.PrimeraEtiqueta1);
    // The parameter counts labels from 1 and the option from 0, so "4" is kept as 3. With one
    // number given, the second position stays unset and does not become 0.
    EXPECT_EQ(*nomesPrimera.PrimeraEtiqueta1, 3);
    EXPECT_FALSE(nomesPrimera.PrimeraEtiqueta2);
    const TOpcionsControlLlistat dues =
        Aplica({ParametreControl(QStringLiteral("PRIMERAETIQUETA"), QStringLiteral("4") + QChar(2) + QStringLiteral("2"))});
    // A further code 2 inside the value parts the two positions, "4" and "2", kept as 3 and 1. The
    // -9 stands for an unset option and can't be taken for an expected position, so a missing one
    // fails the comparison.
    EXPECT_EQ(dues.PrimeraEtiqueta1.value_or(-9), 3);
    EXPECT_EQ(dues.PrimeraEtiqueta2.value_or(-9), 1);
}

TEST(ListingParameters, ForcedBin)
{
    // A made-up bin table: bin 2 gives 215 and bin 0 would give 15. That makes it visible whether
    // the function's result was used.
    const TDonaSafataImpressora safates = [](int parSafata) { return parSafata * 100 + 15; };
    const TOpcionsControlLlistat zero = Aplica({ParametreControl(QStringLiteral("OBLIGABANDEJA"), QStringLiteral("0"))}, 1, safates);
    // Bin 0 is forced with code 0 and not the 15 of the function, so it is not looked up.
    // SafataForcada has to be read together with the code, as 0 alone doesn't tell a forced bin 0
    // from no forced bin.
    EXPECT_TRUE(zero.SafataForcada);
    EXPECT_EQ(zero.CodiSafata, 0);
    const TOpcionsControlLlistat segona = Aplica({ParametreControl(QStringLiteral("OBLIGABANDEJA"), QStringLiteral("2"))}, 1, safates);
    EXPECT_TRUE(segona.SafataForcada);
    EXPECT_EQ(segona.CodiSafata, 215);
    EXPECT_FALSE(Aplica({}).SafataForcada);
}

// One value of PREVIEWBOTONFIN: and the TipusBotoFi it must leave. A Tipus of 0 is what the
// options hold when the value is not recognised.
struct CasBotoFi {
    const char* Valor;
    int Tipus;
};

// PREVIEWENVIOMULTIPLE takes no value and sets kind 1, the same as NIMPRES. The last check relies
// on that to have something for the unknown "XX" to leave alone.
TEST(ListingParameters, FinalButtonKinds)
{
    // The value is matched whole: "2FAX" gives 0 although it ends like the two fax values, and so
    // does the empty one.
    for (const CasBotoFi& cas : {CasBotoFi{"NIMPRES", 1}, CasBotoFi{"1EMAIL", 2}, CasBotoFi{"NEMAIL", 3},
                                 CasBotoFi{"1FAX", 4}, CasBotoFi{"NFAX", 5}, CasBotoFi{"2FAX", 0}, CasBotoFi{"", 0}}) {
        // The cases share one assertion, so the trace is what names the failing value.
        SCOPED_TRACE(cas.Valor);
        EXPECT_EQ(Aplica({ParametreControl(QStringLiteral("PREVIEWBOTONFIN:"), QString::fromLatin1(cas.Valor))}).TipusBotoFi,
                  cas.Tipus);
    }
    // An unknown value leaves what an earlier one set.
    EXPECT_EQ(Aplica({ParametreControl(QStringLiteral("PREVIEWENVIOMULTIPLE")),
                      ParametreControl(QStringLiteral("PREVIEWBOTONFIN:"), QStringLiteral("XX"))})
                  .TipusBotoFi,
              1);
}

TEST(ListingParameters, PreviewSwitches)
{
    // PREVIEWSINCONFIG blocks both configuring and redefining, while PREVIEWSINMODIF further down
    // blocks redefining alone. Neither name shows that the first includes the second.
    const TOpcionsControlLlistat senseConfig = Aplica({ParametreControl(QStringLiteral("PREVIEWSINCONFIG"))});
    EXPECT_FALSE(senseConfig.PermetConfigurar);
    EXPECT_FALSE(senseConfig.PermetRedefinir);
    EXPECT_TRUE(senseConfig.PermetExportar);
    const TOpcionsControlLlistat senseModif = Aplica({ParametreControl(QStringLiteral("PREVIEWSINMODIF"))});
    EXPECT_TRUE(senseModif.PermetConfigurar);
    EXPECT_FALSE(senseModif.PermetRedefinir);
    const TOpcionsControlLlistat res = Aplica({ParametreControl(QStringLiteral("PREVIEWSINEXPORTNIEMAIL"))});
    EXPECT_FALSE(res.PermetExportar);
    EXPECT_FALSE(res.PermetEnviar);
    EXPECT_FALSE(Aplica({ParametreControl(QStringLiteral("PREVIEWSNOEMAILFAX"))}).PermetEnviar);
    EXPECT_TRUE(Aplica({ParametreControl(QStringLiteral("PREVIEWSNOEMAILFAX"))}).PermetExportar);
    EXPECT_FALSE(Aplica({ParametreControl(QStringLiteral("PREVIEWSNOEXPORT"))}).PermetExportar);
    // The closing brace at the end of the value is not part of the title and is cut off.
    EXPECT_EQ(Aplica({ParametreControl(QStringLiteral("PREVIEWTITULO:"), QStringLiteral("Resumen}"))}).TitolPreview,
              QStringLiteral("Resumen"));
    // A user without a level on operation 10232 starts without e-mail and fax.
    TOpcionsControlLlistat sensePermis = TOpcionsControlLlistat::Inicials(1, kTitolCurt, false);
    // Applying an empty list must not switch sending back on: what Inicials was told about the
    // user stays.
    AplicaParametresControlLlistat(sensePermis, {}, kTitolCurt, {}, false);
    EXPECT_FALSE(sensePermis.PermetEnviar);
}

TEST(ListingParameters, MailDataAndReportBytes)
{
    // A subject made of blanks counts as no subject, so the mail takes the short title, as it does
    // without the parameter.
    const TOpcionsControlLlistat blanc = Aplica({ParametreControl(QStringLiteral("ASUNTO_EMAIL"), QStringLiteral("   "))});
    EXPECT_EQ(blanc.AssumpteEMail, kTitolCurt);
    EXPECT_EQ(Aplica({}).AssumpteEMail, kTitolCurt);
    const TOpcionsControlLlistat dades = Aplica({ParametreControl(QStringLiteral("ASUNTO_EMAIL"), QStringLiteral("Factura 12")),
                                                 ParametreControl(QStringLiteral("ADRECA_EMAIL"), QStringLiteral("a@b.es")),
                                                 ParametreControl(QStringLiteral("BUSQUEDA_EMAIL"), QStringLiteral(" 0042 ")),
                                                 ParametreControl(QStringLiteral("FAX_EMAIL"), QStringLiteral("976000000"))});
    EXPECT_EQ(dades.AssumpteEMail, QStringLiteral("Factura 12"));
    EXPECT_EQ(dades.AdrecaEMail, QStringLiteral("a@b.es"));
    // The blanks go but the leading zeros stay, because the value is kept as text and not as a
    // number.
    EXPECT_EQ(dades.BusquedaEMail, QStringLiteral("0042"));
    EXPECT_EQ(dades.FaxEMail, QStringLiteral("976000000"));

    // For these switches being present is enough. NO_PAUTADO carries a value here and still takes
    // effect, so a "0" after it would not turn it off.
    const QStringList bytes{ParametreControl(QStringLiteral("NO_PAUTADO"), QStringLiteral("ignorat")),
                            ParametreControl(QStringLiteral("IGNORA_MEDIDA_PAPEL")),
                            ParametreControl(QStringLiteral("IMPRIMERAPIDO")),
                            ParametreControl(QStringLiteral("DIALOGO_EXPORTACION_MOSTRAR_XML")),
                            ParametreControl(QStringLiteral("NO_RECTIFICAR_PDF"))};
    const TOpcionsControlLlistat senseMarca = Aplica(bytes);
    EXPECT_TRUE(senseMarca.SensePautat);
    EXPECT_TRUE(senseMarca.IgnoraMidaPaper);
    EXPECT_TRUE(senseMarca.ImpressioRapida);
    EXPECT_TRUE(senseMarca.ExportacioXml);
    // Without the marker file the PDF stays correctable.
    EXPECT_TRUE(senseMarca.PDFRectificable);
    // The same list gives the opposite result once the marker file is reported, so
    // NO_RECTIFICAR_PDF has no effect without it.
    EXPECT_FALSE(Aplica(bytes, 1, {}, true).PDFRectificable);
}

}  // namespace
