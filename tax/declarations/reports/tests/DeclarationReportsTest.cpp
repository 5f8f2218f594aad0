// The declaration lists on the shared tax company database of each engine: the computed
// periods and the drafts run through the report path on the documents the installation
// ships (exported to CSV and read back), the values a report condition accepts, the
// declaration-kind process and the observations' logic half.

#include "ComputedPeriodsReport.h"
#include "DeclarationKindDialog.h"
#include "DocumentsMaster.h"
#include "DraftReportBase.h"
#include "EmpresaTXFixture.h"
#include "M72.Defs.Errors.h"
#include "M72.Defs.TaulaTemporal.h"
#include "M72.GLOB.h"
#include "ObservationsLogic.h"
#include "ReportConditionValues.h"
#include "ReportRender.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// ---- Without a database

TEST(PeriodesCalculats, PeriodCodesGiveTheirIndexAndEveryOtherCodeCountsAsTheYear)
{
    // The index is 0 for the year, 1 to 12 for the months, 13 to 16 for the quarters and 17 to 19
    // for 1P to 3P. The code "13" is no month, so it gives 0 and not the index 13, which belongs
    // to 1T. " 2t" gives 14 because spaces and case are ignored.
    const std::pair<const char*, int> casos[] = {{"AN", 0}, {"01", 1}, {"12", 12}, {"1T", 13}, {"4T", 16}, {"1P", 17},
                                                 {"3P", 19}, {"13", 0}, {"5T", 0}, {"4P", 0}, {"", 0}, {"X", 0},
                                                 {"00", 0}, {" 2t", 14}};
    for (const auto& [codi, index] : casos)
        EXPECT_EQ(IndexPeriodeCalculat(QString::fromLatin1(codi)), index) << codi;
    // The way back, from an index to the two characters that end the field names of that period,
    // as in COM_2T. The year has the suffix "00", although its period code is "AN".
    EXPECT_EQ(SufixPeriodeCalculat(0), "00");
    EXPECT_EQ(SufixPeriodeCalculat(14), "2T");
    EXPECT_EQ(SufixPeriodeCalculat(19), "3P");
}

TEST(PeriodesCalculats, TheRowTableHasItsFieldsInOrder)
{
    const tM72DefTaula def = DefinicioTaulaPeriodesCalculats();
    // Two leading fields, then 20 periods with four flags each (80), then nine company fields, 91
    // in all. The code that reads flags by column number depends on this layout.
    ASSERT_EQ(def.DefCamps->Count(), 2 + 80 + 9);
    QStringList noms;
    for (int i = 0; i < def.DefCamps->Count(); ++i)
        noms << def.DefCamps->Items(i)->NomCamp;
    EXPECT_EQ(noms.mid(0, 6), (QStringList{"ID", "D_EMPRESA", "COM_00", "PRC_00", "PER_00", "PRE_00"}));
    // The flags of a period start at column 2 + 4 * index. For 2T, index 14, that is 2 + 56 = 58.
    EXPECT_EQ(noms.mid(58, 4), (QStringList{"COM_2T", "PRC_2T", "PER_2T", "PRE_2T"}));
    EXPECT_EQ(noms.mid(82), (QStringList{"E_NOMBRE", "E_DOMICIL", "E_LOCALID", "E_NOM_FIS", "E_NIF", "E_DOM_FIS",
                                         "E_LOC_FIS", "E_PERSONA", "E_REPNOMBR"}));
}

TEST(ValorsInforme, OnlyWholeCompaniesKnownPeriodsModelsAndDatesReachAReportCondition)
{
    // These functions return text or numbers that go straight into an SQL condition, so each
    // accepts a closed form and throws EM72Error on anything else. Spaces around a company number
    // are tolerated.
    EXPECT_EQ(NumeroEmpresaInforme(QStringLiteral(" 42 ")), 42);
    EXPECT_EQ(CodiPeriodeInforme(QStringLiteral("2t")), "2T");
    EXPECT_EQ(ModelInforme(QStringLiteral("115")), "115");
    // A date comes back already quoted and in ISO order, whether it arrives as a QDate or as
    // day/month/year text.
    EXPECT_EQ(DataInforme(QDate(2018, 10, 20)), "'2018-10-20'");
    EXPECT_EQ(DataInforme(QStringLiteral("20/10/2018")), "'2018-10-20'");
    // Empty text is refused here too. A report where the company is optional has to test for the
    // empty answer before asking for the number.
    for (const char* dolent : {"1) OR (1=1", "-1", "1.5", "", "12a"})
        EXPECT_THROW(NumeroEmpresaInforme(QString::fromLatin1(dolent)), EM72Error) << dolent;
    // "13" and the empty code throw here, while IndexPeriodeCalculat takes both as the year. The
    // two functions are not interchangeable.
    for (const char* dolent : {"5T", "1T') OR ('1'='1", "", "13"})
        EXPECT_THROW(CodiPeriodeInforme(QString::fromLatin1(dolent)), EM72Error) << dolent;
    for (const char* dolent : {"999", "SII", "115 ; DROP TABLE TXEMP", ""})
        EXPECT_THROW(ModelInforme(QString::fromLatin1(dolent)), EM72Error) << dolent;
    // 31/02/2018 has the right shape but is no calendar day, so the check goes beyond the format.
    for (const char* dolent : {"31/02/2018", "2018-10-20') OR (1=1", "mañana"})
        EXPECT_THROW(DataInforme(QString::fromLatin1(dolent)), EM72Error) << dolent;
    try {
        NumeroEmpresaInforme(QStringLiteral("x"));
    } catch (const EM72Error& error) {
        // The message quotes the rejected text as typed. The refusal test on the database compares
        // against the same wording.
        EXPECT_EQ(error.Missatge(), "El número de empresa «x» no es válido.");
    }
}

TEST(Esborrany, TheClassNameGivesTheModelAndTheDocument)
{
    // The model is the three digits inside the class name, and the default document is TXB, the
    // model and 01: tTXB111F gives 111 and TXB11101. Renaming a draft class would therefore change
    // the document it asks for.
    tTXB111F b111;
    EXPECT_EQ(b111.Model(), "111");
    EXPECT_EQ(b111.NomLlistatPerDefecte(), "TXB11101");
    EXPECT_EQ(tTXB115F().NomLlistatPerDefecte(), "TXB11501");
    EXPECT_EQ(CreaEsborranyModel("303")->NomLlistatPerDefecte(), "TXB30301");
    // The copy must be of the derived class, since the model is taken from the class name.
    EXPECT_EQ(b111.CreaObjecte()->NomClasse(), "tTXB111F");

    // From a return window: what is printed, its title and the report; from the menus, the questions.
    tM72Opcions desDeFinestra;
    // This option set to "S" tells the definition that it was called from a return window, where
    // the return is already known. It then gives three objects and none of the questions that the
    // menu call gives.
    desDeFinestra.fPosaValorOpcio("CridatDesdeMantenimentDeclaracio", "S");
    // The colour travels as an option too, and comes out as the colour of the second object.
    desDeFinestra.fPosaValorOpcio("{color_M72.finestres.llistats}", 0xEA7500u);
    const auto objectes = b111.DefineixPreguntes(nullptr, desDeFinestra);
    ASSERT_EQ(objectes.size(), 3);
    EXPECT_EQ(objectes[0].Tipus, tM72DialegDefTipusObjecteRectangleAmbInfo);
    EXPECT_EQ(objectes[1].Color, 0xEA7500u);
    EXPECT_EQ(objectes[2].Tipus, tM72DialegDefTipusObjecteCalculNomLlistat);
    // Without options the definition gives the menu form: four named questions between two objects
    // that have no name. The names matter because CondicionsEsborrany looks the answers up by
    // them.
    QStringList noms;
    for (const auto& o : tTXB115F().DefineixPreguntes(nullptr))
        noms << o.Name;
    EXPECT_EQ(noms, (QStringList{"", "Declaraciones", "Periodo", "NumeroEmpresa", "Fecha", ""}));
    // 347 is one of the models whose draft prints nothing without a company. Its period question
    // proposes the year, "AN".
    const auto empresa347 = CreaEsborranyModel("347")->DefineixPreguntes(nullptr);
    EXPECT_EQ(empresa347[3].TipusInicialitzacioPreg, tM72iCap);
    EXPECT_EQ(empresa347[1].Tag, 40008);
    EXPECT_EQ(empresa347[2].ValorPredefinit.toString(), "AN");
}

TEST(Esborrany, TheAnswersBecomeTheRecordCondition)
{
    // The same option set is reused and extended through the test, so each expected condition
    // includes the answers given earlier.
    tM72Opcions o;
    o.fPosaValorOpcio("Declaraciones", "N");
    o.fPosaValorOpcio("Periodo", "1");
    // "N" asks for the first return, number 0. The typed period "1" is completed to "01", and the
    // completed code is also written back into the options, as the next check shows.
    EXPECT_EQ(CondicionsEsborrany("115", o), "(E_115='S') AND (D_NUM_DEC=0) AND (D_PERIODO='01')");
    EXPECT_EQ(o.fBuscaValorOpcio("Periodo").toString(), "01");

    // "C" asks for the latest return: the highest number of the same company in the same period.
    // The subquery names its copy of the table TXCOP so that it can be tied to the company of the
    // outer row.
    o.fPosaValorOpcio("Declaraciones", "C");
    o.fPosaValorOpcio("Periodo", "3T");
    o.fPosaValorOpcio("NumeroEmpresa", "7");
    EXPECT_EQ(CondicionsEsborrany("115", o),
              "(E_115='S') AND (D_NUM_DEC=(SELECT MAX(D_NUM_DEC) FROM TX115 AS TXCOP WHERE "
              "(TXCOP.D_EMPRESA=TX115.D_EMPRESA) AND (D_PERIODO='3T')))  AND (D_PERIODO='3T') AND (D_EMPRESA=7)");
    // A date changes what "C" means. The maximum gives way to D_NUM_DEC>0 plus the date, so a
    // later return presented that day is found even when a newer one exists.
    o.fPosaValorOpcio("Fecha", QDate(2018, 10, 20));
    EXPECT_EQ(CondicionsEsborrany("115", o),
              "(E_115='S') AND (D_NUM_DEC>0) AND (D_PERIODO='3T') AND (D_EMPRESA=7) AND (D_FECHA='2018-10-20')");
    // A company answer that is not a whole number stops the building of the condition with an
    // exception, and no partial condition is returned.
    o.fPosaValorOpcio("NumeroEmpresa", "7) OR (1=1");
    EXPECT_THROW(CondicionsEsborrany("115", o), EM72Error);
}

TEST(TipusDeclaracio, TheProcessCopiesTheChoiceIntoItsOption)
{
    TTXSECSF definicio;
    const auto objectes = definicio.DefineixPreguntes(nullptr);
    ASSERT_EQ(objectes.size(), 2);
    EXPECT_EQ(objectes[0].Tag, 47550);
    EXPECT_EQ(objectes[0].Color, 0x00EA7500u);
    EXPECT_EQ(objectes[1].Name, "Tipus");
    EXPECT_EQ(objectes[1].ValorsResultatRadiooCombo, "C$S");
    EXPECT_EQ(objectes[1].ItemIndexPredefinitRadiooCombo, 1);
    tM72ParemetresProces p;
    p.Opcions.fPosaValorOpcio("Tipus", "C");
    // The result starts as cancelled so that the rp_Ok checked below can only come from
    // ExecutaProces. The process just moves the answer "Tipus" to the option that its caller
    // reads, and needs no database.
    p.Resultat = rp_Cancelat;
    definicio.ExecutaProces(p);
    EXPECT_EQ(p.Resultat, rp_Ok);
    EXPECT_EQ(p.Opcions.fBuscaValorOpcio(cOpcioTipusDeclaracio).toString(), "C");
}

TEST(Observacions, BelowNewRecordsOnlyTheButtonsDoNotLeadBackToTheMemo)
{
    struct Cas {
        bool MemoTeFocus;
        tM72Acces Acces;
        bool INI, FIN, F2;
    };
    // With the focus outside the memo, INI is enabled for the two accesses that allow adding and
    // stays off for reading or none. With the focus in the memo, FIN and F2 are enabled whatever
    // the access, and INI is off.
    const Cas casos[] = {{false, AcLectura, false, false, false}, {false, AcNingun, false, false, false},
                         {false, AcNomesAlta, true, false, false}, {false, AcTotal, true, false, false},
                         {true, AcTotal, false, true, true},       {true, AcLectura, false, true, true}};
    for (const Cas& c : casos) {
        tModificacionsAFerAControls m;
        // PreparaBotons works on a set that already holds the default state, so the defaults go in
        // first.
        PosaModificacionsPerDefecte(m);
        tTXDeclaracionsObs_B::PreparaBotons(m, c.MemoTeFocus, c.Acces);
        EXPECT_EQ(m[tBotoINI].pEnabled, c.INI) << c.MemoTeFocus << c.Acces;
        EXPECT_EQ(m[tBotoFIN].pEnabled, c.FIN) << c.MemoTeFocus << c.Acces;
        EXPECT_EQ(m[tBotoF2].pEnabled, c.F2) << c.MemoTeFocus << c.Acces;
        // These hold in all the cases: F3 is off, SUP is hidden, and INT and ESC stay available,
        // so the window can be left with any access.
        EXPECT_FALSE(m[tBotoF3].pEnabled);
        EXPECT_FALSE(m[tBotoSUP].pVisible);
        EXPECT_TRUE(m[tBotoINT].pEnabled && m[tBotoESC].pEnabled);
    }
    tM72Opcions o;
    o.fPosaValorOpcio("declaracion", "303");
    o.fPosaValorOpcio("observacion", "antes");
    const tTXDeclaracionsObs_B sense(o);
    // With no title the caption is the given prefix followed by the declaration. A title, set
    // further down, replaces both the prefix and the declaration.
    EXPECT_EQ(sense.Caption("Declaración "), "Declaración 303");
    // Accepta hands the text back in an option set under "observacion", the same name the old text
    // came in with.
    EXPECT_EQ(sense.Accepta("después").fBuscaValorOpcio("observacion").toString(), "después");
    o.fPosaValorOpcio("titulo", "Módulos");
    EXPECT_EQ(tTXDeclaracionsObs_B(o).Caption("Declaración "), "Módulos");
}

// ---- On the database: the reports through the run path

// The most rows the computed-periods table held after its feed ran, and the flags set in each
// company's row as it was written.
int gMaximFilesTXTEM = 0;
// Keyed by company number, with the names of the fields that hold 1, in column order. It lives
// outside the class because CreaObjecte can put another instance in the place of the one the test
// made. The test clears it before its run.
QMap<int, QStringList> gFlagsEmpresa;

// Runs the real report and looks on: it wraps the row-loading callback and notes what the table
// holds after each call, without changing the rows or the result.
class PeriodesCalculatsVigilat : public TTXLlistaPeriodesCalculatsDef {
public:
    // Without this override a copy made through CreaObjecte would be the plain report, and nothing
    // would be recorded.
    std::unique_ptr<tM72LISRDef> CreaObjecte() const override { return std::make_unique<PeriodesCalculatsVigilat>(); }
    bool Previ(QObject* parPart) const override
    {
        // The base goes first so that the callback captured below is the one in place after its
        // own preparation. Wrapping earlier would let the base overwrite the wrapper.
        const bool r = TTXLlistaPeriodesCalculatsDef::Previ(parPart);
        if (auto* informe = dynamic_cast<tLLInforme*>(parPart)) {
            // The original callback is captured by value because the wrapper is called after Previ
            // has returned, when this local no longer exists.
            auto carrega = informe->OnCarregaRegistresaTaulaPIPE;
            informe->OnCarregaRegistresaTaulaPIPE = [carrega](tLLInforme* i, tM72TaulaMemoria*& t, tLLSalta m) {
                // The original runs before anything is read. It receives the table pointer by
                // reference and may set it, which is why null is tested after the call and not
                // before.
                carrega(i, t, m);
                if (!t)
                    return;
                // The count is taken on each call that leaves a table, before the filter on the
                // kind of move, so the maximum covers the other moves too.
                gMaximFilesTXTEM = std::max<int>(gMaximFilesTXTEM, int(t->RecordCount()));
                // Flags are noted just on a move to the first or the next row, and when there is a
                // current row to read.
                if (!t->HasCurrent() || (m != tLLS_Primer && m != tLLS_Seguent))
                    return;
                QStringList flags;
                // Columns 2 to 81 are the 80 flags. Column 0 is the ID and column 1 the company,
                // used below as the key. Assigning replaces the list if the same company is loaded
                // again.
                for (int c = 2; c < 82; ++c)
                    if (t->FieldValue(c).toInt() == 1)
                        flags << t->Field(c).Nom;
                gFlagsEmpresa[t->FieldValue(1).toInt()] = flags;
            };
        }
        return r;
    }
};

class LlistesDeclaracioTest : public EmpresaTXTest {
protected:
    void SetUp() override
    {
        EmpresaTXTest::SetUp();
        // The base fixture can skip the test or fail, and a return inside it does not stop this
        // method, so its outcome is checked before going on.
        if (IsSkipped() || HasFatalFailure())
            return;
        RegistraExportacionsRender();
        // The hooks in place are kept before they are replaced. TearDown has to put them back,
        // because the new ones capture this fixture and would point to a destroyed object once the
        // test ends.
        abans = HooksLlista();
        tM72HooksLlista hooks;
        hooks.DonaLlistatMaster = &LlegeixDocumentMaster;
        // Messages are collected in lists instead of being shown, so a run needs nobody to answer
        // and the tests can check which texts were raised.
        hooks.MissatgeInformacio = [this](int parText) { missatges << parText; };
        hooks.MissatgeError = [this](const QString& parText) { errors << parText; };
        PosaHooksLlista(hooks);
    }
    void TearDown() override { PosaHooksLlista(abans); }

    void Declaracio(const QString& parModel, int parEmpresa, const QString& parPeriode, int parNumDec,
                    const QVariant& parFecha = QVariant(), const QString& parIndPre = QString())
    {
        // The table name is joined to the text because a name cannot be a bound parameter; the
        // values are bound. A missing date or mark is sent as a null that still carries its type.
        // A null date means the return is not presented.
        Connexio().ExecSQL("INSERT INTO TX" + parModel + " (D_EMPRESA,D_PERIODO,D_NUM_DEC,D_FECHA,D_IND_PRE) "
                                                         "VALUES (:e,:p,:n,:f,:i)",
                           DbParams({{"e", parEmpresa}, {"p", parPeriode}, {"n", parNumDec},
                                     {"f", parFecha.isValid() ? parFecha : QVariant(QMetaType(QMetaType::QDate))},
                                     {"i", parIndPre.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : parIndPre}}));
    }

    // Runs the definition to CSV and gives the file's lines.
    QStringList Executa(const tM72LISRDef& parDefinicio, const QString& parDocument, tM72Opcions parOpcions)
    {
        // Each run writes to a new file, so a run that produces nothing cannot be mistaken for the
        // output of an earlier run in the same test.
        const QString fitxer = carpeta.filePath(QStringLiteral("llista%1.csv").arg(++numFitxer));
        parOpcions.fPosaValorOpcio("{NombreFicheroExportacion}", fitxer);
        parOpcions.fPosaValorOpcio("{TipoExportacion}", int(tLLTDIExportCSV));
        parOpcions.fPosaValorOpcio("{CaracterSeparadorCSV}", ";");
        parOpcions.fPosaValorOpcio("{MembreteEnBlanco}", "S");
        parOpcions.fPosaValorOpcio("{NoMostrarMensajeNoHayDatos}", "S");
        parOpcions.fPosaValorOpcio("NombreDocumento", parDocument);
        darreresOpcions = parOpcions;
        tM72DestiLlista desti = tM72DestiLlistaExporta;
        parDefinicio.ExecutaDocumentSenseOpEnPro(desti, parOpcions, nullptr, nullptr, nullptr, nullptr);
        QFile csv(fitxer);
        // When no file was written the result is an empty list, which the tests read as nothing
        // printed.
        if (!csv.open(QIODevice::ReadOnly))
            return {};
        // The export is read as Latin-1 with CRLF line ends. Empty parts are dropped, so the final
        // line end does not count as one more line.
        return QString::fromLatin1(csv.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }
    // The cells of a CSV line without their quotes.
    static QStringList Cel(const QString& parLinia)
    {
        // The split knows nothing of quotes, so it suits cells without a semicolon inside. Quotes
        // are removed just as a pair: "3T" in quotes becomes 3T, and a lone quote stays.
        QStringList cel = parLinia.split(u';');
        for (QString& c : cel)
            if (c.startsWith(u'"') && c.endsWith(u'"') && c.size() >= 2)
                c = c.mid(1, c.size() - 2);
        return cel;
    }

    tM72HooksLlista abans;
    QList<int> missatges;
    QStringList errors;
    // The directory and the CSV files in it are deleted when the fixture is destroyed.
    QTemporaryDir carpeta;
    int numFitxer = 0;
    tM72Opcions darreresOpcions;
};

// Each company's line of the computed periods: number, then the cell of every period.
QMap<QString, QStringList> PerEmpresa(const QStringList& parLinies)
{
    QMap<QString, QStringList> files;
    for (const QString& linia : parLinies) {
        QStringList cel = linia.split(u';');
        for (QString& c : cel)
            c.remove(u'"');
        // The number is printed with a thousands dot, so 8.101 becomes the key 8101. The second
        // cell is left out, and cell 0 of the result is then the year. The map sorts by key, which
        // gives the tests a fixed order.
        files.insert(cel.value(0).remove(u'.'), cel.mid(2));
    }
    return files;
}

TEST_P(LlistesDeclaracioTest, ComputedPeriodsFlagEachCompanysPresentedAndMarkedReturnsWithTwoRowsAtMost)
{
    // The companies may already be in the shared database, so they are created just when none is
    // found. Their returns are deleted and written again so that each run starts from the same
    // rows.
    if (Compta("SELECT COUNT(*) FROM TXEMP WHERE E_NUMERO BETWEEN 8101 AND 8104") == 0)
        for (int e : {8101, 8102, 8103, 8104})
            CreaEmpresa(e, DbParams({{"E_NOMBRE", QStringLiteral("Empresa %1").arg(e)}, {"E_111", "S"}}));
    Connexio().ExecSQL("DELETE FROM TX111 WHERE D_EMPRESA BETWEEN 8101 AND 8104");
    // 8101: a presented first return of 2T. 8102: 1T marked, then a later return presented and
    // marked. 8103: an odd period code with a date. 8104: nothing presented.
    Declaracio("111", 8101, "2T", 0, QDate(2018, 7, 20));
    Declaracio("111", 8102, "1T", 0, QVariant(), "S");
    Declaracio("111", 8102, "1T", 1, QDate(2018, 5, 2), "S");
    // XX is no period code, so it counts as the year and its flag lands in the 00 columns.
    Declaracio("111", 8103, "XX", 0, QDate(2018, 3, 1));
    // With neither date nor mark this return sets no flag. The company must still get its line,
    // with all the cells empty.
    Declaracio("111", 8104, "3T", 0);
    tM72Opcions opcions;
    opcions.fPosaValorOpcio("Declaracion", "111");
    // An empty company means no restriction. The check on the keys below expects exactly these
    // four, so it also relies on no other company being listed for 111.
    opcions.fPosaValorOpcio("Empresa", "");
    gMaximFilesTXTEM = 0;
    gFlagsEmpresa.clear();
    const auto files = PerEmpresa(Executa(PeriodesCalculatsVigilat(), "TXPECA01", opcions));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    ASSERT_EQ(files.keys(), (QStringList{"8101", "8102", "8103", "8104"}));
    const QStringList buit(20, QString());
    // Builds an expected line: 20 empty cells with one filled, at the position that
    // IndexPeriodeCalculat gives to the period.
    auto amb = [&](int parIndex, const QString& parText) {
        QStringList c = buit;
        c[parIndex] = parText;
        return c;
    };
    EXPECT_EQ(files["8101"], amb(14, "P"));
    // 1T is index 13. The marked first return gives "p" and the presented later return gives "C".
    // PRC_1T is flagged as well, but the later return's mark adds no letter next to its "C".
    EXPECT_EQ(files["8102"], amb(13, "pC"));
    EXPECT_EQ(files["8103"], amb(0, "P"));
    EXPECT_EQ(files["8104"], buit);
    // Four companies are printed, yet the table never held more than two rows: the feed replaces
    // rows as the report advances and does not load the whole list.
    EXPECT_EQ(gMaximFilesTXTEM, 2);
    EXPECT_EQ(gFlagsEmpresa[8101], QStringList{"PER_2T"});
    EXPECT_EQ(gFlagsEmpresa[8102], (QStringList{"COM_1T", "PRC_1T", "PRE_1T"}));
    EXPECT_EQ(gFlagsEmpresa[8103], QStringList{"PER_00"});
    EXPECT_EQ(gFlagsEmpresa[8104], QStringList{});

    // The spaces around the number are ignored. This run uses the plain report, so the recorded
    // flags are left as they were.
    opcions.fPosaValorOpcio("Empresa", " 8102 ");
    EXPECT_EQ(PerEmpresa(Executa(TTXLlistaPeriodesCalculatsDef(), "TXPECA01", opcions)).keys(), QStringList{"8102"});
}

TEST_P(LlistesDeclaracioTest, ComputedPeriodsRefuseACompanyThatIsNotANumber)
{
    tM72Opcions opcions;
    opcions.fPosaValorOpcio("Declaracion", "111");
    opcions.fPosaValorOpcio("Empresa", "1) OR (1=1");
    QString missatge;
    // The refusal may arrive as an exception or through the error hook, depending on where the run
    // path catches it. Both ways end in the same text, and without an exception there must also be
    // no lines.
    try {
        const QStringList linies = Executa(TTXLlistaPeriodesCalculatsDef(), "TXPECA01", opcions);
        EXPECT_TRUE(linies.isEmpty());
        missatge = errors.join(u'\n');
    } catch (const EM72Error& error) {
        missatge = error.Missatge();
    }
    EXPECT_EQ(missatge, "El número de empresa «1) OR (1=1» no es válido.");
}

TEST_P(LlistesDeclaracioTest, DraftsPrintTheAskedReturnsOfThePeriod)
{
    if (Compta("SELECT COUNT(*) FROM TXEMP WHERE E_NUMERO BETWEEN 8201 AND 8204") == 0) {
        for (int e : {8201, 8202, 8204})
            CreaEmpresa(e, DbParams({{"E_NOMBRE", QStringLiteral("Borrador %1").arg(e)}, {"E_115", "S"}}));
        // This company does not file 115. Its return for 3T exists, so only the condition
        // E_115='S' keeps it out of the results.
        CreaEmpresa(8203, DbParams({{"E_NOMBRE", QStringLiteral("No presenta")}, {"E_115", "N"}}));
    }
    Connexio().ExecSQL("DELETE FROM TX115 WHERE D_EMPRESA BETWEEN 8201 AND 8204");
    Declaracio("115", 8201, "3T", 0, QDate(2018, 10, 20));
    Declaracio("115", 8201, "3T", 1, QDate(2018, 11, 5));
    // The newest return of 8201 has no date. That separates "C" alone, which picks number 2, from
    // "C" with a date, which picks number 1.
    Declaracio("115", 8201, "3T", 2);
    Declaracio("115", 8202, "3T", 0);
    Declaracio("115", 8202, "3T", 1);
    Declaracio("115", 8203, "3T", 0);
    Declaracio("115", 8204, "01", 0);
    auto imprimeix = [&](const char* parDeclaracions, const char* parPeriode, const QVariant& parEmpresa,
                         const QVariant& parFecha) {
        tM72Opcions o;
        o.fPosaValorOpcio("Declaraciones", parDeclaracions);
        o.fPosaValorOpcio("Periodo", parPeriode);
        o.fPosaValorOpcio("NumeroEmpresa", parEmpresa);
        // An invalid variant stands for a question left blank and adds no date condition.
        o.fPosaValorOpcio("Fecha", parFecha);
        QStringList fetes;
        for (const QString& linia : Executa(tTXB115F(), "TXB11501", o)) {
            const QStringList cel = Cel(linia);
            // Rows of other companies in the shared database may match the same answers, so they
            // are dropped here. A line whose first cell is not a number converts to 0 and drops
            // out too.
            if (cel.value(0).remove(u'.').toInt() >= 8201 && cel.value(0).remove(u'.').toInt() <= 8204)
                fetes << cel.value(0).remove(u'.') + u'/' + cel.value(3) + u'/' + cel.value(4);
        }
        return fetes;
    };
    EXPECT_EQ(imprimeix("N", "3T", "", QVariant()), (QStringList{"8201/3T/0", "8202/3T/0"}));
    // The maximum is taken for each company: 2 for 8201 and 1 for 8202.
    EXPECT_EQ(imprimeix("C", "3T", "", QVariant()), (QStringList{"8201/3T/2", "8202/3T/1"}));
    EXPECT_EQ(imprimeix("C", "3T", "", QDate(2018, 11, 5)), (QStringList{"8201/3T/1"}));
    EXPECT_EQ(imprimeix("N", "3T", "8202", QVariant()), (QStringList{"8202/3T/0"}));
    // "1" is completed to "01", so the return stored under 01 is found.
    EXPECT_EQ(imprimeix("N", "1", "", QVariant()), (QStringList{"8204/01/0"}));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_P(LlistesDeclaracioTest, CompanyOnlyDraftsPrintNothingWithoutACompany)
{
    for (const char* model : {"184", "340", "347", "349"}) {
        // The list is emptied for each model, so the check proves that message 40007 was raised
        // exactly once by that run.
        missatges.clear();
        tM72Opcions o;
        o.fPosaValorOpcio("Declaraciones", "N");
        o.fPosaValorOpcio("Periodo", "AN");
        o.fPosaValorOpcio("NumeroEmpresa", QVariant());
        EXPECT_TRUE(Executa(*CreaEsborranyModel(model), "TXB" + QString::fromLatin1(model) + "01", o).isEmpty());
        EXPECT_EQ(missatges, QList<int>{40007}) << model;
    }
}

// The period question of a return's printing dialog proposes the main window's period (kept as the
// user's) where the question takes it, and the working date's proposal otherwise.
TEST_P(LlistesDeclaracioTest, ThePeriodQuestionProposesTheMainWindowsPeriod)
{
    // The working date and the preferred period outlive this test, so both are read first and put
    // back at the end.
    const QDateTime dataAbans = context->DataUsuari();
    const tPeriode preferitAbans = DonaPeriodePreferitUsuari(context);
    // In mid-January of the following year the proposal made from the date is 4T. None of the
    // preferred periods below is 4T, so the two sources can be told apart.
    context->PosaDataUsuari(QDateTime(QDate(context->ValorINI(QStringLiteral("I_EJERCIC")).toInt() + 1, 1, 15), QTime()));
    // If the definition has no period question, the text returned matches no expected code and the
    // case fails.
    const auto proposat = [&](const char* parModel) {
        for (const auto& o : CreaEsborranyModel(QString::fromLatin1(parModel))->DefineixPreguntes(context))
            if (o.Name == QLatin1String("Periodo"))
                return o.ValorPredefinit.toString();
        return QStringLiteral("(sin pregunta)");
    };
    struct tCas {
        tPeriode Principal;
        const char* Model;
        const char* Proposat;
    };
    // 303 takes both quarters and months, so 05 is proposed as it is. 130 does not take 05 and
    // falls back to 4T from the date, as 303 does when the main window is on automatic.
    const tCas casos[] = {
        {peTrimestre1, "303", "1T"}, {peTrimestre2, "115", "2T"}, {peMes05, "303", "05"},
        {peAutomatic, "303", "4T"},  {peMes05, "130", "4T"},
    };
    for (const tCas& cas : casos) {
        // The preference is stored before the questions are built, since DefineixPreguntes reads
        // it at that moment.
        ASSERT_TRUE(GravaPeriodePreferitUsuari(cas.Principal, context));
        EXPECT_EQ(proposat(cas.Model), QString::fromLatin1(cas.Proposat)) << cas.Model << " " << int(cas.Principal);
    }
    GravaPeriodePreferitUsuari(preferitAbans, context);
    context->PosaDataUsuari(dataAbans);
}

// Each TEST_P above runs once on Firebird and once on MySQL, so its SQL and the expected results
// must hold on both.
INSTANTIATE_TEST_SUITE_P(Motors, LlistesDeclaracioTest, ::testing::Values(te_FireBird, te_MySql), NomEngine);

}  // namespace
