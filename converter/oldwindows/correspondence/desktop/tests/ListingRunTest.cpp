// The old listing run after the converter's start-up, called as the listing windows and the
// print bar call it: prints queued one after the other in their own thread (the icon while any
// is queued), prints at once when threads are off, the export modes and their files, the
// printer check, the print dialog's cancel and the failures of a foreground run.

#include "ListingRunSteps.h"

#include "ListingParameters.h"
#include "PrintQueueFiles.h"
#include "TemporaryTables.h"

#include "M61BOTO.h"
#include "PREVIEW.h"

#include <future>
#include <mutex>

namespace {

// Passed as a number; the queue window shows it as "Lista de Empresas".
constexpr quint16 kTitolLlistat = 10301;

// A gate a job's thread waits at until the test opens it; it opens at the latest when the test ends.
class PasLliure {
public:
    // An ASSERT that fails returns from the test early; without this the job would stay blocked on
    // a gate that nobody opens.
    ~PasLliure() { Obre(); }
    // Hands out a copy of the shared future, so a waiting job holds the promise's state itself and
    // does not depend on the gate object still existing.
    std::shared_future<void> Espera() const { return fObert; }
    void Obre()
    {
        // Setting a promise twice throws, and the gate is opened both by the test and by the
        // destructor; the once flag turns the second opening into nothing.
        std::call_once(fFet, [this] { fPromesa.set_value(); });
    }

private:
    std::promise<void> fPromesa;
    // Initialised from fPromesa, so it must stay declared after it: members are built in the order
    // of their declaration.
    std::shared_future<void> fObert = fPromesa.get_future().share();
    std::once_flag fFet;
};

// Every test starts with three clients and two reports over them. VENTAS has the full A4 height
// and fits them on one page; CORTO has pages 4200 twips high, for the tests that need several.
class ListingRunTest : public ListingRunSteps {
protected:
    void SetUp() override
    {
        ListingRunSteps::SetUp();
        EscriuClients(3);
        EscriuLlibreriaLlistats({{QStringLiteral("VENTAS"), Definicio()}, {QStringLiteral("CORTO"), Definicio(4200)}});
    }

    // Runs VENTAS without entries or aliases, so the report reads its own RUNCLI table. The answer
    // is the run's own: 0 when the print was queued or done, 2 when the print dialog of a queued
    // print was cancelled.
    quint16 Imprimeix(const QStringList& parParametres = {}, bool parPermetFil = true,
                      const TM61OnPrepara& parPrepara = {}, const TM61OnFinal& parFinal = {})
    {
        return ExecutaLlistat(parPermetFil, kLlistatImprimir, QStringLiteral("VENTAS"), kTitolLlistat, {}, {},
                              parParametres, parPrepara, parFinal);
    }
};

TEST_F(ListingRunTest, ASecondPrintWaitsForTheFirstAndTheIconGoesAfterTheLast)
{
    // Atomic because the queued jobs raise it while this thread is still running the test.
    std::atomic<int> finals{0};
    const TM61OnFinal final = [&finals](DadesTreball& parDades) {
        EXPECT_NE(parDades.Informe, nullptr);
        ++finals;
        return false;
    };
    // The first job holds in its preparation until the queue window has been read, so that the
    // window shows it running and the second one waiting however fast the machine prints.
    PasLliure finestraLlegida;
    // The wait has to happen on the job's thread: this thread opens the gate later, so waiting
    // here would never end. Returning false lets the print go on, while true would stop it.
    const TM61OnPrepara esperaLaFinestra = [lectura = finestraLlegida.Espera()](DadesTreball&) {
        lectura.wait();
        return false;
    };

    EXPECT_EQ(IconaSafata(), nullptr);
    EXPECT_EQ(Imprimeix({}, true, esperaLaFinestra, final), 0);
    EXPECT_EQ(Imprimeix({}, true, {}, final), 0);
    // Both calls returned at once: the jobs are queued, the first one running.
    ASSERT_EQ(LlistaTreballsImpressio().size(), 2);
    ASSERT_NE(IconaSafata(), nullptr);
    EXPECT_TRUE(IconaSafata()->toolTip().startsWith(QStringLiteral("Listados en curso")));

    // A click on the icon opens the queue window: the running job and the one that waits.
    QStringList estats;
    // The answer is arranged before the icon is activated, because the queue window is modal and
    // holds this thread until something closes it.
    ResponModal("TM61FIMTH", [&estats](QWidget* parModal) {
        auto* finestra = static_cast<TM61FIMTH*>(parModal);
        // Row 0 is passed over, so the rows read are the jobs: column 0 gives the title and column
        // 1 the state.
        for (int fila = 1; fila < finestra->Lista->RowCount(); ++fila)
            estats << finestra->Lista->Cells(0, fila) + u'|' + finestra->Lista->Cells(1, fila);
        CapturaFinestra(finestra, QStringLiteral("ColaDosListados"));
        finestra->BotoOK->click();
    });
    // Returns once the handler above has closed the window, so estats is already filled for the
    // next check.
    emit IconaSafata()->activated(QSystemTrayIcon::Trigger);
    EXPECT_EQ(estats, (QStringList{QStringLiteral("Lista de Empresas|Imprimiendo"),
                                   QStringLiteral("Lista de Empresas|En espera")}));
    // Opened only after the states were read; any earlier, the first job could finish and the
    // second would no longer be waiting.
    finestraLlegida.Obre();

    ASSERT_TRUE(EsperaCuaBuida());
    EXPECT_EQ(IconaSafata(), nullptr);
    EXPECT_EQ(finals.load(), 2);
    const QStringList pdfs = PdfsEscrits();
    ASSERT_EQ(pdfs.size(), 2);
    // Both jobs print the same report, so the order of the files does not matter.
    for (const QString& pdf : pdfs) {
        const QStringList planes = PlanesPDF(QDir(pdfs_.path()).filePath(pdf), true);
        ASSERT_EQ(planes.size(), 1) << pdf.toStdString();
        EXPECT_EQ(planes.at(0), QStringLiteral("Clientes Cliente 1 Cliente 2 Cliente 3"));
    }
}

struct CasForeground {
    const char* Nom;
    bool PermetFil;
    bool ParametreNoThread;
};

TEST_F(ListingRunTest, WithoutThreadsThePrintIsDoneWhenTheCallReturns)
{
    // Two separate ways to the foreground: the first case forbids the thread in the call, the
    // second allows it but sends the NO_THREAD parameter.
    for (const CasForeground& cas : {CasForeground{"the caller allows no thread", false, false},
                                     CasForeground{"NO_THREAD", true, true}}) {
        SCOPED_TRACE(cas.Nom);
        // Both cases print into the same folder, so the count is taken anew: the first goes from 0
        // to 1, the second from 1 to 2.
        const int abans = int(PdfsEscrits().size());
        const QStringList parametres = cas.ParametreNoThread ? QStringList{ParametreControl(QStringLiteral("NO_THREAD"))}
                                                             : QStringList{};
        EXPECT_EQ(Imprimeix(parametres, cas.PermetFil), 0);
        EXPECT_FALSE(HiHaTreballsImpressio());
        EXPECT_EQ(IconaSafata(), nullptr);
        ASSERT_EQ(int(PdfsEscrits().size()), abans + 1);
    }
}

TEST_F(ListingRunTest, TheNoThreadsSwitchPrintsInTheForeground)
{
    // The fixture has already started the framework without the switch, so it is stopped and
    // started again. These are the base class's steps, hence the dialog option, the fake printer
    // and the library are set again below. The client table is not rewritten, and the three
    // clients are still expected from it.
    StartedFramework::TearDown();
    StartedFramework::SetUp();
    Arrenca({QStringLiteral("/NOTHREADS")});
    DemanaDialegImpressio = false;
    ImpressoraFalsa();
    EscriuLlibreriaLlistats({{QStringLiteral("VENTAS"), Definicio()}});
    EXPECT_EQ(Imprimeix(), 0);
    EXPECT_FALSE(HiHaTreballsImpressio());
    ASSERT_EQ(PdfsEscrits().size(), 1);
    EXPECT_EQ(PlanesPDF(QDir(pdfs_.path()).filePath(PdfsEscrits().first()), true).value(0),
              QStringLiteral("Clientes Cliente 1 Cliente 2 Cliente 3"));
}

TEST_F(ListingRunTest, CopiesOfTheControlParameterPrintEachPage)
{
    // Three copies of a one-page report make three pages in a single PDF, since the whole run uses
    // one printer.
    EXPECT_EQ(Imprimeix({ParametreControl(QStringLiteral("COPIAS"), QStringLiteral("3")),
                         ParametreControl(QStringLiteral("NO_THREAD"))}),
              0);
    ASSERT_EQ(PdfsEscrits().size(), 1);
    EXPECT_EQ(PlanesPDF(QDir(pdfs_.path()).filePath(PdfsEscrits().first()), true).size(), 3);
}

TEST_F(ListingRunTest, ACancelledPrintDialogAnswers2AndPrintsNothing)
{
    // The fixture turns the dialog off, so this test has to ask for it.
    DemanaDialegImpressio = true;
    bool preparat = false, finalitzat = false;
    ResponModal("QPrintDialog", [](QWidget* parModal) { static_cast<QDialog*>(parModal)->reject(); });
    // The comma expression records the call and then returns false. Neither callback may run,
    // since the cancel ends the print before its preparation.
    EXPECT_EQ(Imprimeix({}, true, [&](DadesTreball&) { return preparat = true, false; },
                        [&](DadesTreball&) { return finalitzat = true, false; }),
              2);
    EXPECT_FALSE(HiHaTreballsImpressio());
    EXPECT_FALSE(preparat);
    EXPECT_FALSE(finalitzat);
    EXPECT_TRUE(PdfsEscrits().isEmpty());
}

TEST_F(ListingRunTest, WithoutAPrinterNothingRunsInAnyMode)
{
    ImpressoraFalsa(false);
    // Preview and export are tried too: they need a printer even though they do not print.
    for (quint8 mode : {kLlistatImprimir, kLlistatPrevisualitzar, kLlistatExportarAFitxer}) {
        SCOPED_TRACE(int(mode));
        QString missatge;
        // Arranged inside the loop because each answer serves one message box.
        CapturaMissatge(missatge);
        bool preparat = false;
        // The answer is 0, as for a print that went well, so the message and the preparation flag
        // are what show that nothing ran.
        EXPECT_EQ(ExecutaLlistat(true, mode, QStringLiteral("VENTAS"), kTitolLlistat, {}, {}, {},
                                 [&](DadesTreball&) { return preparat = true, false; }),
                  0);
        EXPECT_EQ(missatge, TexteSenseHintM61(221));
        EXPECT_FALSE(missatge.isEmpty());
        EXPECT_FALSE(preparat);
    }
    EXPECT_FALSE(HiHaTreballsImpressio());
}

TEST_F(ListingRunTest, EntriesAndAliasNamesMustPair)
{
    try {
        // One entry against no alias names. The mismatch is thrown to the caller before anything
        // is queued, not shown in a message box.
        ExecutaLlistat(true, kLlistatImprimir, QStringLiteral("VENTAS"), kTitolLlistat, {TFitxerLlistat(20)}, {}, {});
        FAIL() << "a run with an entry and no alias name started";
    } catch (const EM72Error& error) {
        EXPECT_EQ(error.Missatge(), QString::fromUtf8("Nº de parámetros Ficheros/Alias no concuerdan"));
    }
    EXPECT_FALSE(HiHaTreballsImpressio());
}

TEST_F(ListingRunTest, AStarAliasSharesTheCallersTemporaryTable)
{
    TM61TaulaAmbTemporal* temporal = nullptr;
    // NOMBRE is enough: it is the one field of CLI that the report's formula uses.
    ASSERT_TRUE(CreaTaulaAmbTemporalExclusiva(temporal, QStringLiteral("TEMPCLI"), nullptr,
                                              {{QStringLiteral("NOMBRE"), 1, 20, 0}}));
    for (const char* nom : {"Temporal A", "Temporal B"}) {
        temporal->Append();
        temporal->FieldByName(QStringLiteral("NOMBRE")).SetAsString(QLatin1String(nom));
        temporal->Post();
    }
    // The rows are written while the table is exclusive; it has to be reopened as shared before a
    // job can open the same files.
    ObreCompartidaTemporal(temporal);
    // The path is taken now because the table object is not to be used after its release, and the
    // file is checked after that.
    const QString fitxer = CamiLocal(temporal->DonaNomComplet());
    // Queued: the job opens its own object on the same files, on its connection.
    EXPECT_EQ(ExecutaLlistat(true, kLlistatImprimir, QStringLiteral("VENTAS"), kTitolLlistat, {TFitxerLlistat(*temporal)},
                             {QStringLiteral("*CLI")}, {}),
              0);
    ASSERT_TRUE(EsperaCuaBuida());
    ASSERT_EQ(PdfsEscrits().size(), 1);
    EXPECT_EQ(PlanesPDF(QDir(pdfs_.path()).filePath(PdfsEscrits().first()), true).value(0),
              QStringLiteral("Clientes Temporal A Temporal B"));
    // The job has let go of its use: the caller's files stay until the caller releases them.
    EXPECT_TRUE(QFile::exists(fitxer));
    // The count was raised for the job and is back to the caller's single use, which is why the
    // next release deletes the files.
    EXPECT_EQ(temporal->ExistenciaTaula->Usuaris, 1u);
    AlliberaTaulaTemporal(temporal);
    EXPECT_FALSE(QFile::exists(fitxer));
}

TEST_F(ListingRunTest, ACancelledForegroundPrintGivesBackItsUseOfTheCallersTemporaryTable)
{
    TM61TaulaAmbTemporal* temporal = nullptr;
    ASSERT_TRUE(CreaTaulaAmbTemporalExclusiva(temporal, QStringLiteral("TEMPCLI"), nullptr,
                                              {{QStringLiteral("NOMBRE"), 1, 20, 0}}));
    ObreCompartidaTemporal(temporal);
    const QString fitxer = CamiLocal(temporal->DonaNomComplet());
    DemanaDialegImpressio = true;
    bool finalitzat = false;
    ResponModal("QPrintDialog", [](QWidget* parModal) { static_cast<QDialog*>(parModal)->reject(); });
    // With NO_THREAD a cancelled dialog still answers 0, unlike the 2 of a print that may be
    // queued, so the caller cannot tell the cancel from the answer.
    EXPECT_EQ(ExecutaLlistat(true, kLlistatImprimir, QStringLiteral("VENTAS"), kTitolLlistat, {TFitxerLlistat(*temporal)},
                             {QStringLiteral("*CLI")}, {ParametreControl(QStringLiteral("NO_THREAD"))}, {},
                             [&](DadesTreball&) { return finalitzat = true, false; }),
              0);
    // The final callback is skipped on a cancel, so giving back the table cannot be left to it.
    EXPECT_FALSE(finalitzat);
    EXPECT_TRUE(PdfsEscrits().isEmpty());
    // Only the caller uses the table now: its release deletes the files.
    EXPECT_EQ(temporal->ExistenciaTaula->Usuaris, 1u);
    AlliberaTaulaTemporal(temporal);
    EXPECT_FALSE(QFile::exists(fitxer));
}

TEST_F(ListingRunTest, ARunWhoseTableCannotBeOpenedGivesBackItsUseOfTheCallersTemporaryTable)
{
    TM61TaulaAmbTemporal* temporal = nullptr;
    ASSERT_TRUE(CreaTaulaAmbTemporalExclusiva(temporal, QStringLiteral("TEMPCLI"), nullptr,
                                              {{QStringLiteral("NOMBRE"), 1, 20, 0}}));
    ObreCompartidaTemporal(temporal);
    const QString fitxer = CamiLocal(temporal->DonaNomComplet());
    // The second entry's table does not exist.
    EXPECT_THROW(ExecutaLlistat(true, kLlistatImprimir, QStringLiteral("VENTAS"), kTitolLlistat,
                                {TFitxerLlistat(*temporal), TFitxerLlistat(20)}, {QStringLiteral("*CLI"), QStringLiteral("OTRA")},
                                {ParametreControl(QStringLiteral("NO_THREAD"))}),
                 EM72Error);
    EXPECT_FALSE(HiHaTreballsImpressio());
    // Two entries and two names pair, so the run gets past that check and fails on opening the
    // second table. By then the first may already be in use, and the exception must not leave that
    // use counted.
    EXPECT_EQ(temporal->ExistenciaTaula->Usuaris, 1u);
    AlliberaTaulaTemporal(temporal);
    EXPECT_FALSE(QFile::exists(fitxer));
}

TEST_F(ListingRunTest, ExportToTheNamedFileByItsExtension)
{
    const QString carpeta = QStringLiteral("C:\\VELTR\\EXPORT\\");
    QDir().mkpath(CamiLocal(carpeta));
    // The mode is the same in each call; the extension of the name is what picks the format.
    auto exporta = [&](const QString& parNom) {
        return ExecutaLlistat(true, kLlistatExportarAFitxer, QStringLiteral("VENTAS"), kTitolLlistat, {}, {},
                              {ParametreControl(QStringLiteral("FICHERO_A_EXPORTAR"), carpeta + parNom)});
    };
    EXPECT_EQ(exporta(QStringLiteral("CLIENTES.PDF")), 0);
    EXPECT_EQ(PlanesPDF(CamiLocal(carpeta + QStringLiteral("CLIENTES.PDF")), true).value(0),
              QStringLiteral("Clientes Cliente 1 Cliente 2 Cliente 3"));

    EXPECT_EQ(exporta(QStringLiteral("CLIENTES.TXT")), 0);
    QFile text(CamiLocal(carpeta + QStringLiteral("CLIENTES.TXT")));
    ASSERT_TRUE(text.open(QIODevice::ReadOnly));

    // ".PW": the page file the export numbers is removed, only the named file stays.
    EXPECT_EQ(exporta(QStringLiteral("PAGINA.PW")), 0);
    EXPECT_FALSE(QFile::exists(CamiLocal(carpeta + QStringLiteral("PAGINA.PW.001"))));
    // Nothing went to the background queue: every export runs at once.
    EXPECT_FALSE(HiHaTreballsImpressio());
}

TEST_F(ListingRunTest, FaxPagesAreNumberedUnderTheQueuesBaseName)
{
    // Thirty clients replace the three of the set-up. On CORTO, 4200 twips less the 1134 of the
    // top margin leave 3066, or twelve bands of 240; with a page header and footer that is ten
    // clients a page, so three pages.
    EscriuClients(30);
    // Set before the run, so that the run and the DonaNomTemporalCua call below work with the same
    // user letter.
    M61GLOB->LletraUsuari = QLatin1Char('A');
    EXPECT_EQ(ExecutaLlistat(true, kLlistatPaginesFax, QStringLiteral("CORTO"), kTitolLlistat, {}, {}, {}), 0);
    const QString base = DonaNomTemporalCua();
    QStringList pagines;
    // Looks well past the expected three, so a page too many would show in the list. The number
    // has two digits: 1 gives ".C01".
    for (int n = 1; n <= 12; ++n)
        if (QFile::exists(CamiLocal(base + QStringLiteral(".C%1").arg(n, 2, 10, QLatin1Char('0')))))
            pagines << QString::number(n);
    EXPECT_EQ(pagines, (QStringList{"1", "2", "3"}));
    // No numbered page file of the mail attachments is left.
    EXPECT_FALSE(QFile::exists(CamiLocal(DonaNomTemporalCorreu() + QStringLiteral(".001"))));
    EXPECT_FALSE(QFile::exists(CamiLocal(base + QStringLiteral(".C04"))));
}

TEST_F(ListingRunTest, AFailureInsideAForegroundRunIsShownAndTheFinalCallbackStillRuns)
{
    // The missing table is the report's own, not an entry of the call, so the failure comes inside
    // the run: it ends in a message box and an answer of 0 instead of an exception.
    QFile::remove(CamiLocal(QStringLiteral("C:\\VELTR\\RUNCLI.DBF")));
    QString missatge;
    CapturaMissatge(missatge);
    bool finalitzat = false;
    EXPECT_EQ(ExecutaLlistat(true, kLlistatExportarAFitxer, QStringLiteral("VENTAS"), kTitolLlistat, {}, {},
                             {ParametreControl(QStringLiteral("FICHERO_A_EXPORTAR"), QStringLiteral("C:\\VELTR\\X.PDF"))},
                             {}, [&](DadesTreball&) { return finalitzat = true, false; }),
              0);
    EXPECT_FALSE(missatge.trimmed().isEmpty());
    // Callers can rely on the final callback for their cleaning up after such a failure, though
    // not after a cancelled dialog.
    EXPECT_TRUE(finalitzat);
    EXPECT_FALSE(QFile::exists(CamiLocal(QStringLiteral("C:\\VELTR\\X.PDF"))));
}

TEST_F(ListingRunTest, APreparationThatAsksForNothingPrintsNothing)
{
    QString missatge;
    CapturaMissatge(missatge);
    // Returning true from the preparation ends the run with message 45019. No answer is arranged
    // for a preview window, since none should open.
    EXPECT_EQ(ExecutaLlistat(true, kLlistatPrevisualitzar, QStringLiteral("VENTAS"), kTitolLlistat, {}, {}, {},
                             [](DadesTreball& parDades) {
                                 EXPECT_NE(parDades.Parametres, nullptr);
                                 return true;
                             }),
              0);
    EXPECT_EQ(missatge, TexteSenseHintM61(45019));
    EXPECT_TRUE(PdfsEscrits().isEmpty());
}

TEST_F(ListingRunTest, ThePreviewsPrintOfARunGoesToTheQueue)
{
    // Arranged before the preview because the print dialog appears inside the click on Imprimir,
    // while the preview's own handler is still running.
    ResponModal("QPrintDialog", [](QWidget* parModal) { static_cast<QDialog*>(parModal)->accept(); });
    bool encuat = false;
    ResponModal("TFPreview", [&encuat](QWidget* parModal) {
        auto* preview = static_cast<TFPreview*>(parModal);
        CapturaFinestra(preview, QStringLiteral("PreviewLlistat"));
        preview->Imprimir->click();
        // Read while the preview is still open, straight after the click; once the run has
        // returned, the job could already have left the queue.
        encuat = HiHaTreballsImpressio();
        preview->Cancelar->click();
    });
    ExecutaLlistat(true, kLlistatPrevisualitzar, QStringLiteral("VENTAS"), kTitolLlistat, {}, {}, {});
    EXPECT_TRUE(encuat);
    ASSERT_TRUE(EsperaCuaBuida());
    const QStringList pdfs = PdfsEscrits();
    ASSERT_EQ(pdfs.size(), 1);
    EXPECT_EQ(PlanesPDF(QDir(pdfs_.path()).filePath(pdfs.first()), true).value(0),
              QStringLiteral("Clientes Cliente 1 Cliente 2 Cliente 3"));
}

}  // namespace
