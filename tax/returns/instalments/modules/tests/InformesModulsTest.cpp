// The modules reports: the functions' values on rows of their own, the filters
// the definitions build, the group, and on each engine the three documents the
// installation ships run through the report path (to CSV, and the sheet opened
// from the window to PDF, read back). A binary of its own: the report texts
// need the global object, the PDF the GUI application.

#include "EmpresaTXFixture.h"
#include "FullesModuls.h"
#include "Llistats.Motor.Document.h"
#include "Llistats.Motor.Informe.h"
#include "M72.Defs.Errors.h"
#include "M72.GLOB.h"
#include "ModulsTestAmounts.h"
#include "ReportRender.h"
#include "TX.Defs.Moduls.h"
#include "TX.Informes.Moduls.h"
#include "TX.Processos.Moduls.Comu.h"
#include "TX.Processos.Moduls_B.Recalcul.h"

#include <QDir>
#include <QFile>
#include <QPdfDocument>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// One object for the whole binary, built on the first call and handed out by reference, so the
// texts that SetUp loads into it are still there for the tests that follow.
tM72GLOB& Glob()
{
    static tM72GLOB glob{QStringList{}};
    return glob;
}

// A row of TXMOD as the report reads it: the columns given, every other one
// missing.
tTXLectorFilaModuls Fila(const QVariantMap& parValors)
{
    // The map is captured by value because the reader outlives the argument it was built from. A
    // column that is not in the map comes back as an invalid QVariant, and the functions under
    // test have to read that as zero.
    return [parValors](const QString& parCamp) { return parValors.value(parCamp); };
}

// ---- Without a database

TEST(InformesModuls, UnitMarksPersonnelUnitsAndActivityNumber)
{
    // The second argument picks the column: false looks at the forecast units and true at the real
    // ones. The same row therefore gives "X" here and a single space, not an empty text, on the
    // next check.
    EXPECT_EQ(MarcaUnitatsModuls(Fila({{"M_I_UP6", M(u"0.5").toVariant()}}), false), "X")
        << "the last VAT forecast unit";
    EXPECT_EQ(MarcaUnitatsModuls(Fila({{"M_I_UP6", M(u"0.5").toVariant()}}), true), " ");
    EXPECT_EQ(MarcaUnitatsModuls(Fila({{"M_M_UR7", 2}}), true), "X");
    EXPECT_EQ(MarcaUnitatsModuls(Fila({}), false), " ") << "all thirteen at 0";

    // One row of the table: the columns to set, the two letters passed as type and column, and the
    // units expected. A default Money() means zero units.
    struct Cas {
        const char* Nom;
        QVariantMap Fila;
        const char* Tipus;
        const char* Columna;
        Money Unitats;
    };
    // The agreement hours in M_P_HORAS are the divisor for salaried staff, so without them the
    // result is zero units and not a division by zero. With 1800 of them, 1800 hours over nineteen
    // give 1.0 and 900 under nineteen add 0.3 instead of 0.5: 1.3 in all. For the holder and
    // spouse, 900 spouse hours count 0.5 with two salaried staff but 0.25 with one. In the last
    // case 1700/1800 is 0.944 and the spouse adds 0.5, which leaves 1.44 at two decimals.
    const Cas casos[] = {
        {"no agreement hours", {{"M_P_AHP", 1800}, {"M_P_AHP19", 900}}, "A", "P", Money()},
        {"salaried 1,800 over 19 and 900 under",
         {{"M_P_HORAS", 1800}, {"M_P_AHP", 1800}, {"M_P_AHP19", 900}},
         "A",
         "P",
         M(u"1.3")},
        {"real column of the salaried",
         {{"M_P_HORAS", 1800}, {"M_P_AHR", 900}, {"M_P_AHRD", 900}},
         "A",
         "R",
         M(u"0.7")},
        {"holder and spouse, two salaried",
         {{"M_P_HRT", 1800}, {"M_P_HRC", 900}, {"M_A_PERS", 2}},
         "N",
         "R",
         M(u"1.5")},
        {"holder and spouse, one salaried",
         {{"M_P_HRT", 1800}, {"M_P_HRC", 900}, {"M_A_PERS", 1}},
         "N",
         "R",
         M(u"1.25")},
        {"the VAT hours are not reached", {{"M_P_HRTE", 1800}, {"M_A_PERS", 1}}, "N", "R", Money()},
        {"holder 1,700 and spouse 900: cut", {{"M_P_HPT", 1700}, {"M_P_HPC", 900}}, "N", "P", M(u"1.44")},
    };
    for (const Cas& c : casos)
        EXPECT_EQ(UnitatsPersonalInformeModuls(Fila(c.Fila), QLatin1String(c.Tipus), QLatin1String(c.Columna)),
                  c.Unitats)
            << c.Nom;

    // The first argument is how many activities the company has and the second the order of this
    // one. A company with a single activity prints 0, whatever its order; from two on, the order
    // itself is printed.
    EXPECT_EQ(ActivitatInformeModuls(1, 1), 0);
    EXPECT_EQ(ActivitatInformeModuls(2, 1), 1);
    EXPECT_EQ(ActivitatInformeModuls(2, 2), 2);
    // Forecast data only: no minimum quota, whatever the sheets.
    tTXActivitatDades previsio;
    previsio.M_M_URn[0] = Money(3);
    previsio.M_I_CUn[0] = Money(300);
    previsio.M_A_NVEHIP = 2;
    // The 300.00 of line quotas is not enough by itself to produce a minimum quota. The tests
    // further down that do expect one also set M_A_NVEHIR or M_A_TRACTR.
    EXPECT_EQ(QuotaMinimaInformeModuls(previsio, 1), Money());
}

// Previ turns the range options into two more options, a WHERE and an ORDER BY expression, and
// AdaptaSQLSegonsOpcions later puts them into the SQL of the document. The test checks both halves
// without opening a database.
TEST(InformesModuls, FiltersByNumberByNameAndOneActivity)
{
    tLLInforme informe;
    informe.Opcions.fPosaValorOpcio("Orden", 0);
    informe.Opcions.fPosaValorOpcio("Numero_Primera_Empresa", 5);
    // The upper limit goes in as text and the lower one as a number. Both must end up as bare
    // digits in the filter, since options can carry either type.
    informe.Opcions.fPosaValorOpcio("Numero_Ultima_Empresa", "5");
    EXPECT_TRUE(TTXMOAEF().Previ(&informe));
    EXPECT_EQ(informe.Opcions.fBuscaValorOpcio("Expresion_Where_Modulos").toString(),
              "(M_EMPRESA>=5) AND (M_EMPRESA<=5)");
    EXPECT_EQ(informe.Opcions.fBuscaValorOpcio("Expresion_Orden_Modulos").toString(), "M_EMPRESA, M_ORDEN");

    // By name: a quote, a backslash and a bracket stay inside one literal on
    // either engine.
    informe.Opcions.fPosaValorOpcio("Orden", "1");
    // The name holds "[Orden]", which has the form of a placeholder and is also the name of an
    // option set on this report. If the substitution went over its own output again, the 1 of that
    // option would end up inside the company name.
    informe.Opcions.fPosaValorOpcio("Nombre_Primera_Empresa", "O'BRIEN [Orden], SL");
    // In the C++ literal this is Z and one backslash. At the end of the name it falls right before
    // the closing quote, the place where an unescaped backslash does most harm.
    informe.Opcions.fPosaValorOpcio("Nombre_Ultima_Empresa", "Z\\");
    // The same report is used again, so the number range from above is still among its options.
    // The expected filter has no M_EMPRESA in it: Orden alone decides which pair of limits is
    // read.
    TTXMOAEF().Previ(&informe);
    EXPECT_EQ(informe.Opcions.fBuscaValorOpcio("Expresion_Orden_Modulos").toString(), "E_NOMBRE, M_ORDEN");
    const QString sql = QStringLiteral("WHERE [Expresion_Where_Modulos] ORDER BY [Expresion_Orden_Modulos]");
    // With false only the quote is doubled and the backslash stays single, as standard SQL
    // literals want it.
    EXPECT_EQ(tLLInforme::AdaptaSQLSegonsOpcions(sql, informe.Opcions, false),
              "WHERE (E_NOMBRE>=COALESCE('O''BRIEN [Orden], SL','')) AND "
              "(E_NOMBRE<=COALESCE('Z\\','')) "
              "ORDER BY E_NOMBRE, M_ORDEN");
    // With true the backslash is doubled too. MySQL by default takes it as an escape character, so
    // a single one would swallow the closing quote and the literal would run on into the rest of
    // the statement.
    EXPECT_EQ(tLLInforme::AdaptaSQLSegonsOpcions(sql, informe.Opcions, true),
              "WHERE (E_NOMBRE>=COALESCE('O''BRIEN [Orden], SL','')) AND "
              "(E_NOMBRE<=COALESCE('Z\\\\','')) "
              "ORDER BY E_NOMBRE, M_ORDEN");

    // One activity of the sheet: the order joins the number filter.
    tM72Opcions opcions;
    opcions.fPosaValorOpcio("Numero_Primera_Empresa", 5600);
    opcions.fPosaValorOpcio("Numero_Ultima_Empresa", 5600);
    // No Orden option is set here: the false argument leads to the filter by number, and the 2
    // adds the condition on M_ORDEN. With one activity left there is nothing to sort inside the
    // company, so M_ORDEN drops out of the ordering.
    PosaFiltreModuls(opcions, false, 2);
    EXPECT_EQ(opcions.fBuscaValorOpcio("Expresion_Where_Modulos").toString(),
              "(M_EMPRESA>=5600) AND (M_EMPRESA<=5600) AND (M_ORDEN=2)");
    EXPECT_EQ(opcions.fBuscaValorOpcio("Expresion_Orden_Modulos").toString(), "M_EMPRESA");
}

// Pins the numbers and names by which the group and its lists are found: menu and caption tags,
// help contexts, class names and default documents. A change to one of them in the definitions has
// to be made here as well.
TEST(InformesModuls, TheGroupAndItsDocuments)
{
    TTXInformesModulsDEFF grup;
    const tM72PropietatsGrupLlistes p = grup.DefineixPropietatsGrupLlistes();
    EXPECT_EQ(p.NumTagMenu, 10173);
    EXPECT_EQ(p.NumTagCaption, 28550);
    EXPECT_EQ(p.NumTagProgramables, 0);
    EXPECT_EQ(p.Color, 16512u);
    EXPECT_EQ(p.TagLlistaPredefinida, 28560);
    EXPECT_EQ(p.TagMantenimentAssociat, 10137);
    QStringList files;
    // Each fixed list is flattened to "tag help class document", so one comparison covers the
    // values and the order of the lists. The document name comes from an object of the class
    // itself, which also proves that f.Classe() gives the class named next to it.
    for (const tM72DefLlistaFixa& f : grup.DefineixArrayLlistesFixes())
        files << QStringLiteral("%1 %2 %3 %4")
                     .arg(f.NumTag)
                     .arg(f.HelpContext)
                     .arg(f.NomClasse, f.Classe()->NomLlistatPerDefecte());
    EXPECT_EQ(files, (QStringList{"28560 5210 TTXMOAEF TXMOAE01", "28580 5220 TTXMOFTF TXMOFT01"}));
    // This definition is not one of the fixed lists of the group; its rows come from a table in
    // memory, as the last test shows.
    EXPECT_EQ(TTXMODRF().NomLlistatPerDefecte(), "TXMODR01");

    // The list asks its range by number or by name; the sheet the same under its
    // own texts.
    QStringList preguntes;
    TTXMOFTF fitxa;
    // Each question is reduced to tag, name and visibility formula. Item 0 of Ordenacion shows the
    // two number fields and item 1 the two name fields, so only one pair is visible at a time. An
    // object without name or formula leaves its spaces behind, hence the "28580  " expected below.
    for (const tM72DialegDefObjecteFormulari& o : fitxa.CarregaDefinicioPreguntes(tM72Opcions()))
        preguntes << QStringLiteral("%1 %2 %3").arg(o.Tag).arg(o.Name, o.FormulaVisible);
    // Only the first six questions are compared; whatever the definition adds after them does not
    // affect this check.
    EXPECT_EQ(preguntes.mid(0, 6),
              (QStringList{"28580  ", "28581 Ordenacion ", "28582 Numero_Primera_Empresa (Ordenacion.itemindex=0)",
                           "28583 Numero_Ultima_Empresa (Ordenacion.itemindex=0)",
                           "28584 Nombre_Primera_Empresa (Ordenacion.itemindex=1)",
                           "28585 Nombre_Ultima_Empresa (Ordenacion.itemindex=1)"}))
        << preguntes.join(u'|').toStdString();
}

// Of the three lists in a recalculation result, two reach the table: activities changed and saved,
// and activities changed that could not be saved. Those in Omeses stay out, so three entries give
// two rows.
TEST(InformesModuls, TheChangedActivitiesAreListedSavedOrNot)
{
    tResultatRecalculModuls resultat;
    resultat.Canviades.push_back({5601, "GIL, ANA", "T1", {}});
    resultat.NoGravades.push_back({5603, "PUIG, JOAN", "722", "no se ha podido guardar"});
    resultat.Omeses.push_back({5605, "SENSE, SA", "ZZ9", "epigrafe"});
    // An output parameter: it starts at null so that the assertion below can tell whether the call
    // set it. The test holds the connection for as long as it uses the table.
    tM72TaulaMemoria* taula = nullptr;
    std::unique_ptr<tM72ConnexioTemporal> connexio = CreaTaulaModulsRecalculats(resultat, taula);
    ASSERT_NE(taula, nullptr);
    EXPECT_EQ(taula->Nom(), "TEMPORAL");
    EXPECT_EQ(taula->RecordCount(), 2) << "an activity that could not be loaded did not change";
    // The table is read back with plain SQL through its own connection. The ORDER BY keeps the
    // comparison independent of the order in which the two lists were copied.
    auto q = connexio->Open(QStringLiteral("SELECT M_NUMERO, M_NOMBRE, M_EPI FROM TEMPORAL ORDER BY M_NUMERO"));
    QStringList files;
    while (q->Next())
        files
            << QStringLiteral("%1 %2 %3").arg(q->Value(0).toInt()).arg(q->Value(1).toString(), q->Value(2).toString());
    EXPECT_EQ(files, (QStringList{"5601 GIL, ANA T1", "5603 PUIG, JOAN 722"}));
    // These options send the list straight to the preview. The last test takes the same set and
    // leaves {PreviewDirecto} out to get a file.
    const tM72Opcions opcions = OpcionsLlistaModulsRecalculats(*connexio, *taula);
    EXPECT_EQ(opcions.fBuscaValorOpcio("{PreviewDirecto}").toString(), "S");
    EXPECT_EQ(opcions.fBuscaValorOpcio("{TagDescripcionDocumento}").toInt(), 28208);
    EXPECT_EQ(opcions.fBuscaValorOpcio("{PreviewBotonDefinirListaDesactivado}").toString(), "S");
}

// ---- On each engine

class InformesModulsTest : public EmpresaTXTest {
protected:
    void SetUp() override
    {
        tM72GLOB& glob = Glob();
        // Languages are numbered from 1 and the array from 0, hence the subtraction. The report
        // texts are opened in both languages, while the program's own texts below are opened in
        // language 1 only.
        for (int idioma : {1, 2})
            ASSERT_TRUE(glob.IdiomaLlistats[idioma - 1]->ObraLlibreria(QStringLiteral("TX"), true, idioma,
                                                                       QStringLiteral(TAXORA_TEXTS_DIR)));
        ASSERT_TRUE(glob.Idioma->ObraLlibreria(QStringLiteral("TX"), false, 1, QStringLiteral(TAXORA_TEXTS_DIR)));
        EmpresaTXTest::SetUp();
        // A skip or a fatal failure in the base SetUp only returns from that function. Without
        // this check the code below would go on to use a connection that may not be there.
        if (IsSkipped() || HasFatalFailure())
            return;
        RegistraExportacionsRender();
        // The current hooks are kept before they are replaced, because TearDown puts this copy
        // back.
        abans = HooksLlista();
        tM72HooksLlista hooks;
        // Documents are read from the masters folder named at build time. A name with no file
        // there throws EM72ArxiuMaster instead of returning an empty document.
        hooks.DonaLlistatMaster = DocumentMasterInstallat;
        // Messages are collected in errors instead of being shown, so a run that complains is
        // caught by the checks that errors is empty. An information message is stored as its text
        // number.
        hooks.MissatgeInformacio = [this](int parText) { errors << QString::number(parText); };
        hooks.MissatgeError = [this](const QString& parText) { errors << parText; };
        PosaHooksLlista(hooks);
        EscriuDefinicionsDeProva();
        // Each engine has its own hundred company numbers, 6100 to 6199 on MySQL and 6200 to 6299
        // on Firebird. The tests add a fixed offset to this base, at present 0 to 8; a new test
        // should take a free one.
        empresa = MySql() ? 6100 : 6200;
        // TearDown deletes no rows, so those of an earlier run are removed here, activities and
        // then companies. The upper limit is exclusive: with 6100 as base, 6200 is not touched.
        Connexio().ExecSQL("DELETE FROM TXMOD WHERE M_EMPRESA>=:a AND M_EMPRESA<:b",
                           DbParams({{"a", empresa}, {"b", empresa + 100}}));
        Connexio().ExecSQL("DELETE FROM TXEMP WHERE E_NUMERO>=:a AND E_NUMERO<:b",
                           DbParams({{"a", empresa}, {"b", empresa + 100}}));
    }
    // The message hooks hold a pointer to this fixture, so they must be gone before it is
    // destroyed; otherwise a later report would write into a dead object.
    void TearDown() override { PosaHooksLlista(abans); }

    // Adds one activity to the company through the same helper that fills TXMOD. The data come by
    // value, so the caller can reuse its variable: the company, the order and the default epigraph
    // are written to the copy only.
    void Activitat(int parEmpresa, int parOrdre, tTXActivitatDades a)
    {
        a.M_EMPRESA = parEmpresa;
        a.M_ORDEN = parOrdre;
        if (a.M_EPI.isEmpty())
            a.M_EPI = QStringLiteral("T1");
        AfegeixActivitatATaula(a, *context, Connexio());
    }

    // The constants a definition gives for these options, as the options window
    // collects them.
    static tM72Opcions Constants(tM72LISRDef& parDefinicio, const tM72Opcions& parConstants)
    {
        // Of the questions that the definition builds for these options only the constants are
        // kept, each with its default value. They are what a run needs when nothing is asked of
        // the user.
        tM72Opcions opcions;
        for (const tM72DialegDefObjecteFormulari& o : parDefinicio.CarregaDefinicioPreguntes(parConstants))
            if (o.Tipus == tM72DialegDefTipusObjecteValorConstant)
                opcions.fPosaValorOpcio(o.Name, o.ValorPredefinit);
        return opcions;
    }

    // Runs the definition to a file of that kind.
    QString Executa(const tM72LISRDef& parDefinicio, tM72Opcions parOpcions, tLLTipusDestiImpressio parTipus)
    {
        // The counter goes into the name, so a test that runs two reports does not overwrite the
        // first file with the second.
        const QString fitxer =
            carpeta.filePath(QStringLiteral("informe%1.%2")
                                 .arg(++numFitxer)
                                 .arg(parTipus == tLLTDIExportPDF ? QStringLiteral("pdf") : QStringLiteral("csv")));
        parOpcions.fPosaValorOpcio("{NombreFicheroExportacion}", fitxer);
        parOpcions.fPosaValorOpcio("{TipoExportacion}", int(parTipus));
        // Files() splits on this same character; the two have to change together. A semicolon also
        // leaves the comma in "GIL, ANA" alone.
        parOpcions.fPosaValorOpcio("{CaracterSeparadorCSV}", ";");
        parOpcions.fPosaValorOpcio("{MembreteEnBlanco}", "S");
        parOpcions.fPosaValorOpcio("{NoMostrarMensajeNoHayDatos}", "S");
        parOpcions.fPosaValorOpcio("{NumeroIdioma}", 1);
        // The default document is used only when the options do not already name one, so options
        // that bring their own NombreDocumento keep it.
        if (!parOpcions.ExisteixOpcio("NombreDocumento"))
            parOpcions.fPosaValorOpcio("NombreDocumento", parDefinicio.NomLlistatPerDefecte());
        tM72DestiLlista desti = tM72DestiLlistaExporta;
        parDefinicio.ExecutaDocumentSenseOpEnPro(desti, parOpcions, nullptr, nullptr, nullptr, nullptr);
        // The path is returned whether or not the report wrote anything. Callers find out from
        // errors, or from failing to open the file.
        return fitxer;
    }
    QStringList CSV(const tM72LISRDef& parDefinicio, const tM72Opcions& parOpcions)
    {
        QFile csv(Executa(parDefinicio, parOpcions, tLLTDIExportCSV));
        // A missing file gives an empty list and no failure here; the checks on errors and on the
        // number of lines report it in the test.
        if (!csv.open(QIODevice::ReadOnly))
            return {};
        // The export is read as Latin-1 with CRLF line ends, and empty lines are dropped.
        QStringList linies = QString::fromLatin1(csv.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        // Double quotes are removed without parsing them, so a semicolon inside a quoted field
        // would still split it. The test data must not contain one.
        for (QString& l : linies)
            l.remove(u'"');
        return linies;
    }
    // The list calls its ordering option Orden and the sheet calls it Ordenacion, so the name is a
    // parameter. The 0 stands for the range by number in both.
    static tM72Opcions PerNumero(const QVariant& parPrimera, const QVariant& parUltima, const char* parOrdre = "Orden")
    {
        tM72Opcions o;
        o.fPosaValorOpcio(QLatin1String(parOrdre), 0);
        o.fPosaValorOpcio("Numero_Primera_Empresa", parPrimera);
        o.fPosaValorOpcio("Numero_Ultima_Empresa", parUltima);
        return o;
    }
    // The CSV fields of the lines that begin with the company number.
    static QList<QStringList> Files(const QStringList& parLinies, int parEmpresa)
    {
        QList<QStringList> files;
        for (const QString& l : parLinies) {
            QStringList camps = l.split(u';');
            // The blank that stands for "no units" becomes an empty text here, which is why the
            // expected marks are "" and not " ".
            for (QString& c : camps)
                c = c.trimmed();
            // The first field is compared as a whole with the number, so titles, headings and
            // lines of other companies fall out.
            if (!camps.isEmpty() && camps.first() == QString::number(parEmpresa))
                files << camps;
        }
        return files;
    }

    tM72HooksLlista abans;
    // What the message hooks received during the test, empty when the run had nothing to say.
    QStringList errors;
    // A folder per test, removed with its files when the fixture is destroyed.
    QTemporaryDir carpeta;
    int numFitxer = 0;
    int empresa = 0;
};

TEST_P(InformesModulsTest, TheListByNumberAndByNameWithItsUnitMarks)
{
    CreaEmpresa(empresa, DbParams({{"E_NOMBRE", "GIL, ANA"}, {"E_131", "S"}}));
    CreaEmpresa(empresa + 1, DbParams({{"E_NOMBRE", "O'BRIEN, SL"}, {"E_131", "S"}}));
    tTXActivitatDades previsio;
    // Index 5 is the sixth and last VAT forecast unit, the one a loop that ends too early would
    // miss. It must put the X in the forecast column and leave the real one blank.
    previsio.M_I_UPn[5] = Money(1);
    previsio.M_M_RN = Money(2500);
    Activitat(empresa, 1, previsio);
    tTXActivitatDades real;
    real.M_M_URn[0] = Money(2);
    real.M_EPI = QStringLiteral("722");
    Activitat(empresa, 2, real);
    Activitat(empresa + 1, 1, tTXActivitatDades());

    // The range starts and ends at the same company, so the next number, which also has an
    // activity, must not appear.
    const QStringList perNumero = CSV(TTXMOAEF(), PerNumero(empresa, empresa));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    const QList<QStringList> files = Files(perNumero, empresa);
    ASSERT_EQ(files.size(), 2) << perNumero.join(u'\n').toStdString();
    // Fields count from 0: company number, name, order and epigraph, then the amount in field 4
    // and the forecast and real marks in 7 and 8.
    EXPECT_EQ(files[0].mid(1, 3), (QStringList{"GIL, ANA", "1", "T1"}));
    EXPECT_EQ(files[0][4], "2500.00") << perNumero.join(u'\n').toStdString();
    EXPECT_EQ(files[0].mid(7, 2), (QStringList{"X", ""})) << "forecast units only";
    EXPECT_EQ(files[1].mid(2, 2), (QStringList{"2", "722"}));
    EXPECT_EQ(files[1].mid(7, 2), (QStringList{"", "X"})) << "real units only";
    EXPECT_TRUE(Files(perNumero, empresa + 1).isEmpty());

    // By name, from and to the name with a quote: that company alone.
    tM72Opcions perNom;
    perNom.fPosaValorOpcio("Orden", 1);
    // This time the quote goes through the whole path to the engine. If it were not doubled, the
    // statement would fail and the error would show up in errors.
    perNom.fPosaValorOpcio("Nombre_Primera_Empresa", "O'BRIEN, SL");
    perNom.fPosaValorOpcio("Nombre_Ultima_Empresa", "O'BRIEN, SL");
    const QStringList nom = CSV(TTXMOAEF(), perNom);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    EXPECT_EQ(Files(nom, empresa + 1).size(), 1) << nom.join(u'\n').toStdString();
    EXPECT_TRUE(Files(nom, empresa).isEmpty());
}

// One run over three activities of two companies checks what the document's functions print:
// descriptions from the definition sheets, population bracket, activity number, personnel units
// and minimum quota.
TEST_P(InformesModulsTest, TheSheetPrintsEachActivityWithItsFunctions)
{
    CreaEmpresa(empresa + 2, DbParams({{"E_NOMBRE", "PUIG, JOAN"}, {"E_NIF", "12345678Z"}, {"E_131", "S"}}));
    tTXActivitatDades a;
    a.M_M_UPn = {Money(2), Money(1)};
    a.M_M_RNn = {Money(2000), Money(2000)};
    // Bracket 3 is printed as "De 5.001 a 10.000 habitantes"; the second activity leaves it unset
    // and prints "Sin indicar".
    a.M_A_HABIT = 3;
    // 1800 hours over nineteen on an agreement of 1800 give 1.00, and the 900 under nineteen add
    // 0.30: the 1.30 looked for below.
    a.M_P_HORAS = 1800;
    a.M_P_AHP = 1800;
    a.M_P_AHP19 = 900;
    // Real data (one vehicle) and 300.00 of VAT line quotas: 20 % of them and the
    // refund.
    a.M_A_NVEHIR = 1;
    // The 20 % is the last cell of the T1 row in TXEPI.xls: 300.00 x 20 % = 60.00, and the 5.00 of
    // M_I_DCSOP makes 65.00.
    a.M_I_CUn[0] = Money(300);
    a.M_I_DCSOP = Money(5);
    Activitat(empresa + 2, 1, a);
    Activitat(empresa + 2, 2, tTXActivitatDades());
    CreaEmpresa(empresa + 8, DbParams({{"E_NOMBRE", "SOLA, PERE"}, {"E_131", "S"}}));
    Activitat(empresa + 8, 1, tTXActivitatDades());

    // The range also spans the numbers between the two companies. SetUp has emptied them, so only
    // these two come out.
    const QStringList linies = CSV(TTXMOFTF(), PerNumero(empresa + 2, empresa + 8, "Ordenacion"));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    const QString tot = linies.join(u'\n');
    // The company name is printed once per activity, so two sheets give two matches. The epigraph
    // description is counted over both companies, hence three.
    EXPECT_EQ(tot.count(QStringLiteral("PUIG, JOAN")), 2) << tot.toStdString();
    EXPECT_EQ(tot.count(QStringLiteral("Prueba")), 3) << "DESC_EPIGRAFE";
    EXPECT_TRUE(tot.contains(QStringLiteral("Personal asalariado"))) << "DESC_MOD_IRPF";
    EXPECT_TRUE(tot.contains(QStringLiteral("Personal no asalariado")));
    EXPECT_TRUE(tot.contains(QStringLiteral("Personal empleado"))) << "DESC_MOD_IVA";
    EXPECT_TRUE(tot.contains(QStringLiteral("De 5.001 a 10.000 habitantes"))) << "DESC_HABIT";
    // The first sheet's line: its number and ACTIVIDAD 1 (two activities).
    const QList<QStringList> files = Files(linies, empresa + 2);
    ASSERT_EQ(files.size(), 2) << tot.toStdString();
    EXPECT_EQ(files[0].mid(3, 4), (QStringList{"1", "T1", "Prueba", "De 5.001 a 10.000 habitantes"}));
    EXPECT_EQ(files[1].mid(3, 4), (QStringList{"2", "T1", "Prueba", "Sin indicar"}));
    // A company of one activity: ACTIVIDAD 0.
    const QList<QStringList> sola = Files(linies, empresa + 8);
    ASSERT_EQ(sola.size(), 1) << tot.toStdString();
    EXPECT_EQ(sola[0].mid(3, 2), (QStringList{"0", "T1"}));
    // Its personnel units, the epigraph's minimum-quota percentage and the
    // minimum quota.
    EXPECT_TRUE(files[0].contains("1.30")) << "UNI_PERSONAL('A','P')\n" << tot.toStdString();
    EXPECT_TRUE(files[0].contains("20.00")) << "E_TPC_CMIN";
    EXPECT_TRUE(files[0].contains("65.00")) << "CUOTAMINIMA: 300 x 20 % + 5";
    // The second activity was stored with no data of its own, so a 65.00 here would mean that
    // values of the first sheet were carried over.
    EXPECT_FALSE(files[1].contains("65.00")) << "the second activity has no real data";
}

TEST_P(InformesModulsTest, TheMinimumQuotaCountsCommissionsOnlyWithMirroredModulesOrANote)
{
    // This activity is never stored: the function takes it directly, and the epigraph, percentages
    // and modules come from the sheets in the exercise folder. Each step below rewrites those
    // sheets and asks again.
    tTXActivitatDades a;
    a.M_EPI = QStringLiteral("T1");
    a.M_A_TRACTR = 1;
    a.M_I_CUn[0] = Money(300);
    a.M_I_COM1T = Money(100);
    // T1: IRPF 1 and 2, VAT 26 and 54: they do not mirror each other, no
    // commissions.
    EXPECT_EQ(QuotaMinimaInformeModuls(a, 1), Money(60));
    // A note row (module 0 with a text) brings in the commissions at the factor
    // 0.5.
    EscriuFulla(CarpetaModuls2018() + "TXIVA.xls",
                {{"T1", "1", "26", "Personal empleado", "Personal ocupat", "Persona", "Persona", "100"},
                 {"T1", "2", "54", "Comisiones", "Comissions", "Euro", "Euro", "0.5"},
                 {"T1", "3", "0", "Nota", "Nota", "-", "-", "0"}});
    // The same activity now gives another quota, so the sheets must be read again on each call. A
    // cache that kept the earlier definitions would still answer 60.
    EXPECT_EQ(QuotaMinimaInformeModuls(a, 1), Money(70)) << "(300 + 50) x 20 %";
    // Mirrored (IRPF 1, 2, 15 and 4 against VAT 26, 4 and 54, one fewer) without
    // the note.
    EscriuFulla(CarpetaModuls2018() + "TXIRP.xls",
                {{"T1", "1", "1", "Asalariado", "Assalariat", "Persona", "Persona", "1000"},
                 {"T1", "2", "2", "No asalariado", "No assalariat", "Persona", "Persona", "2000"},
                 {"T1", "3", "15", "Asalariado menor", "Assalariat menor", "Persona", "Persona", "500"},
                 {"T1", "4", "4", "Superficie", "Superficie", "m2", "m2", "10"}});
    // Writing the file anew also removes the note row, so the 70.00 below can come from the
    // mirrored modules alone: 100.00 x 0.5 = 50.00, and (300 + 50) x 20 % = 70.00.
    EscriuFulla(CarpetaModuls2018() + "TXIVA.xls",
                {{"T1", "1", "26", "Personal empleado", "Personal ocupat", "Persona", "Persona", "100"},
                 {"T1", "2", "4", "Superficie", "Superficie", "m2", "m2", "1"},
                 {"T1", "3", "54", "Comisiones", "Comissions", "Euro", "Euro", "0.5"}});
    // These are opened after both files are rewritten, so they hold the mirrored modules. The
    // details are checked first, so a wrong quota can be told apart from a wrong decision on
    // commissions.
    tTXModulsIRPF irpf;
    tTXModulsIVA iva;
    ASSERT_TRUE(irpf.ObreDefinicio(1) && iva.ObreDefinicio(1));
    const tTXComissionsQuotaMinima c = ComissionsQuotaMinima(QStringLiteral("T1"), irpf, iva);
    EXPECT_TRUE(c.Aplica);
    EXPECT_EQ(c.Factor, M(u"0.5"));
    EXPECT_EQ(QuotaMinimaInformeModuls(a, 1), Money(70));
    // Puts the usual definitions back in the shared folder. SetUp writes them before each test of
    // this fixture too, so an early return above does not spoil the next one.
    EscriuDefinicionsDeProva();
}

// The sheet opened from the modules window: no question, that activity only, to
// PDF.
TEST_P(InformesModulsTest, TheSheetFromTheWindowAsksNothingAndPrintsItsActivity)
{
    CreaEmpresa(empresa + 3, DbParams({{"E_NOMBRE", "CANO, LUIS"}, {"E_131", "S"}}));
    tTXActivitatDades a;
    a.M_M_UPn[0] = Money(3);
    Activitat(empresa + 3, 1, a);
    // Only the epigraph and the units change. The first activity was stored as T1 with 3 units,
    // because the helper filled in the epigraph on its own copy.
    a.M_EPI = QStringLiteral("722");
    a.M_M_UPn[0] = Money(7);
    Activitat(empresa + 3, 2, a);

    TTXMOFTF definicio;
    tM72Opcions finestra;
    finestra.fPosaValorOpcio("CridatDesdeManteniment", "S");
    finestra.fPosaValorOpcio("Empresa", QString::number(empresa + 3));
    finestra.fPosaValorOpcio("DescripcionEmpresa", "CANO, LUIS");
    // In a call from the window Orden is the number of the activity, not the kind of ordering it
    // is for the list.
    finestra.fPosaValorOpcio("Orden", "2");
    QStringList tipus;
    // Constants and the object that works out the document name ask nothing, so they are left out.
    // What remains must be just the box with the company and the title: no field to fill in.
    for (const tM72DialegDefObjecteFormulari& o : definicio.CarregaDefinicioPreguntes(finestra))
        if (o.Tipus != tM72DialegDefTipusObjecteValorConstant && o.Tipus != tM72DialegDefTipusObjecteCalculNomLlistat)
            tipus << QString::number(int(o.Tipus)) + u':' + o.DonaCaption();
    EXPECT_EQ(tipus, (QStringList{QString::number(int(tM72DialegDefTipusObjecteRectangleAmbInfo)) + ":"
                                      + TextPrograma(28591) + u' ' + QString::number(empresa + 3) + "\rCANO, LUIS",
                                  QString::number(int(tM72DialegDefTipusObjecteTitol)) + u':' + TextPrograma(28590)}))
        << tipus.join(u'|').toStdString();

    QPdfDocument pdf;
    // The run gets only the constants collected from the definition, not the window options
    // themselves, so the company and activity filters have to travel in those constants.
    ASSERT_EQ(pdf.load(Executa(definicio, Constants(definicio, finestra), tLLTDIExportPDF)), QPdfDocument::Error::None)
        << errors.join(u'\n').toStdString();
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    // One activity takes one page; a second page would point to a filter that let the other
    // activity through.
    ASSERT_EQ(pdf.pageCount(), 1);
    const QString text = pdf.getAllText(0).text();
    EXPECT_TRUE(text.contains(QStringLiteral("CANO, LUIS"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("722"))) << "the second activity";
    // The PDF shows amounts with a decimal comma, whereas the CSV lines above use a point.
    EXPECT_TRUE(text.contains(QStringLiteral("7,00"))) << text.toStdString();
    // A search for part of a text: an amount such as 13,00 on the sheet would match as well, so
    // new data for this test must avoid that ending.
    EXPECT_FALSE(text.contains(QStringLiteral("3,00"))) << "not the first";
    // With the variable unset nothing is rendered. When it names a folder, the page is saved there
    // to be looked at, and no check depends on it.
    if (const QByteArray dir = qgetenv("TAXORA_CAPTURE_DIR"); !dir.isEmpty()) {
        // The page size comes in points of 1/72 inch, so doubling it gives an image of 144 dots
        // per inch.
        const QSizeF punts = pdf.pagePointSize(0);
        pdf.render(0, (punts * 2).toSize())
            .save(
                QDir(QString::fromLocal8Bit(dir)).filePath(MySql() ? "ficha_modulos_mysql.png" : "ficha_modulos.png"));
    }
}

TEST_P(InformesModulsTest, TheRecalculatedListReadsTheMemoryTable)
{
    tResultatRecalculModuls resultat;
    // No company is created for these numbers: names and epigraphs must come from the table in
    // memory, and the run would lose them if it read the engine's tables.
    resultat.Canviades.push_back({empresa + 4, "GIL, ANA", "T1", {}});
    resultat.NoGravades.push_back({empresa + 5, "O'BRIEN, SL", "722", "no guardada"});
    tM72TaulaMemoria* taula = nullptr;
    std::unique_ptr<tM72ConnexioTemporal> connexio = CreaTaulaModulsRecalculats(resultat, taula);
    // Its options without the preview, to a file.
    tM72Opcions opcions;
    for (const tM72Opcio& o : OpcionsLlistaModulsRecalculats(*connexio, *taula).fOpcions)
        if (o.Clau != QLatin1String("{PreviewDirecto}"))
            opcions.fPosaValorOpcio(o.Clau, o.Valor);
    // The connection and the table stay alive in this scope until the run ends, since the options
    // were built from them.
    const QStringList linies = CSV(TTXMODRF(), opcions);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    // The whole row is compared, so the document must print exactly these three fields for each
    // company.
    EXPECT_EQ(Files(linies, empresa + 4), (QList<QStringList>{{QString::number(empresa + 4), "GIL, ANA", "T1"}}));
    EXPECT_EQ(Files(linies, empresa + 5), (QList<QStringList>{{QString::number(empresa + 5), "O'BRIEN, SL", "722"}}));
}

// Runs each TEST_P once per engine, with NomEngine naming the instances. A test written with TEST
// needs no engine and runs once.
INSTANTIATE_TEST_SUITE_P(Motors, InformesModulsTest, ::testing::Values(te_FireBird, te_MySql), NomEngine);

}  // namespace
