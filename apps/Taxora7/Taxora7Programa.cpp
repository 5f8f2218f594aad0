#include "Taxora7Programa.h"

#include "QtTranslations.h"

#include "FirebirdRoot.h"
#include "FrameworkApplication.h"
#include "FrameworkWindows.h"
#include "M72.Defs.CorrectorOrtografic.h"
#include "M72.Finestres.CuaImpressio.h"
#include "ImportWindows.h"
#include "LetterheadMenu.h"
#include "LostDisplay.h"
#include "M72.BD.h"
#include "M72.Defs.Constants.Fonts.h"
#include "M72.Finestres.Main.h"
#include "M72.GLOB.h"
#include "M72.Defs.Constants.Colors.h"
#include "MainWindowReportGroups.h"
#include "PreviewFieldHints.h"
#include "ProgramSetup.h"
#include "TaxMainWindow.h"
#include "M72.AnnexosRegistre.h"
#include "M72.Finestres.Annexes.h"
#include "ExtraFieldDesignerInstall.h"
#include "GlobalEditListInstall.h"
#include "M72.IDUSF.h"
#include "PreviewInstall.h"
#include "ReportPreviewDesktop.h"
#include "ProgramStartup.h"
#include "M72.Defs.CuaImpressio.h"
#include "ReportPrinting.h"
#include "ReportRender.h"
#include "ReportRunDesktop.h"
#include "ServerSettings.h"
#include "Splash.h"
#include "Startup.h"
#include "TerminationSignals.h"
#include "TX.Defs.DadesInicials.h"
#include "TX.Declaracio115.Finestra.h"
#include "TX.Processos.Declaracio303.h"
#include "TX.Processos.Declaracio390.h"
#include "TX.Declaracio130.Finestra.h"
#include "TX.Declaracio131.Finestra.h"
#include "TX.Processos.Moduls.h"
#include "TX.Processos.Declaracio340.h"
#include "TX.Processos.Declaracio347.h"
#include "TX.Processos.Declaracio349.h"
#include "TX.DeclaracionsInformatives.Installa.h"
#include "TX.FinestresInformatives.h"
#include "TX.Importacio115.h"
#include "TX.Percepcions.Finestra.h"
#include "SII.Manteniment.Finestra.h"
#include "DeclarationReportCommands.h"
#include "DesignerInstall.h"
#include "M72.Operacions.EditorRTF.Dialegs.h"
#include "CalendarInstall.h"
#include "CertificateInstall.h"
#include "CompanyListInstall.h"
#include "CorrespondenceInstall.h"
#include "M72.Operacions.Correspondencia.h"
#include "MergeQuestionsInstall.h"
#include "SummaryInstall.h"
#include "SII.Dialegs.Installa.h"
#include "TX.Defs.VarIni.h"
#include "TX.Defs.VarTX.h"
#include "TX.Valida.Comu.h"
#include "UpdaterWindow.h"
#include "UpdatesInstall.h"
#include "UserCommands.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>
#include <QTimer>

namespace {

void errorEstandard(const QString& parText)
{
    QTextStream(stderr) << "Taxora7: " << parText << '\n';
}

// Without a server named on the command line or in the settings file the program works on the
// embedded Firebird engine (the settings' default "localhost" would need a Firebird server).
void UsaFirebirdIntegratPerDefecte(const QStringList& parArguments, tM72GLOB& parGlob)
{
    for (const QString& argument : parArguments)
        if (argument.left(9).toUpper() == QLatin1String("/SERVIDOR") || argument.startsWith(QLatin1String("-s")))
            return;
    if (QFileInfo::exists(RutaConfiguracioServidor()))
        return;
    tM72DadesDeThread& context = *parGlob.ThreadPrincipal;
    if (context.Engine != te_FireBird)
        return;
    QStringList camps = context.IPServidor.split(QChar(1));
    camps[0].clear();
    context.IPServidor = camps.join(QChar(1));
}

// The program's identity and version, its tables, report hooks and export destinations.
void OmpleProgramaTX(tM72GLOB& parGlob)
{
    ConfiguraGLOBTX(parGlob);
    PosaVersioProgramaTX(parGlob, QStringLiteral(TAXORA7_EDICIO_ANY));
    // The hints' background is the pale tint of their table's colour, drawn as the windows draw it.
    OnColorClarHintTX = [](const QColor& parColor) { return DonaColorClar(parColor); };
    InstallaAnnexosRegistre();
    // The attachments window, the record pictures of record and search windows and of reports.
    InstallaAnnexos();
    // The design button of the maintenance windows: the extra-fields designer.
    InstallaDissenyCampsExtra();
    // F4 of the maintenance windows' global edit: the grid's list.
    InstallaLlistaEdGlo();
    // The companies list of the main window's command and the company selection's F4.
    InstallaLlistaEmpreses();
    RegistraExportacionsRender();
    InstallaImpressioInformes(parGlob);
    // The print-queue window shows the report engine's queue.
    tM72FinestraCuaImpressio::PosaFont({[] {
                                            QList<tM72FeinaCuaImpressio> infos;
                                            if (tM72CuaImpressio* cua = CuaImpressio())
                                                for (const tM72CuaImpressioInfo& info : cua->DonaLlistaAmbInfos())
                                                    infos.append({info.NomLlista, info.ID, info.Error});
                                            return infos;
                                        },
                                        [](const QStringList& parIDs) {
                                            if (tM72CuaImpressio* cua = CuaImpressio())
                                                cua->Anula(parIDs);
                                        }});
    InstallaDialegsExportacioInformes();
    InstallaExecucioLlistats(parGlob);
    // The print preview (rerun to printer or export through the run path) and the main
    // window's return to the record behind its hint (1131); a preview run opens its window.
    InstallaFinestraPreview(ServeisPreviewExecucio());
    InstallaPreviewLlistats();
    // The report designer of the design button, the preview's "Definir" and the letterheads.
    InstallaGeneradorLlistats();
    // The RTF toolbar's page set-up, cell and hyperlink dialogs.
    InstallaDialegsEditorRTF();
    // The questions of merged texts: the questions window (1906).
    InstallaPreguntesFusio();
    // The return windows by model, for the tax menus and links.
    InstallaFinestresDeclaracions();
    // Model 303: its window and its importer.
    InstallaDeclaracio303();
    // The instalment returns 130 and 131 with their importers.
    InstallaFinestraDeclaracio130();
    InstallaFinestraDeclaracio131();
    InstallaFinestraModuls();
    // Model 340: its window and its import from accounting.
    InstallaDeclaracio340();
    // Models 347 and 349: their windows, imports from accounting and drafts.
    InstallaDeclaracio347();
    InstallaDeclaracio349();
    // Model 390: its window, its importer and its draft.
    InstallaDeclaracio390();
    // The informative returns 180, 190 and 193: windows, importers, payee frames; F2 on a payee
    // shows its perceptions through the hints' service.
    InstallaDeclaracionsInformatives();
    OnTXMostraPercepcions() = [](const QString& parModel, int parEmpresa, const QString& parNif) {
        if (ServeisObreHintTX().MostraPercepcions)
            ServeisObreHintTX().MostraPercepcions(parModel, parEmpresa, parNif);
    };
    // Returns filled from earlier periods and the sibling products' databases.
    InstallaImportacionsDeclaracions();
    // The withholding returns' own importers, and every return's report group by its menu tag.
    InstallaImportadorsRetencions();
    InstallaGrupsInformsDeclaracions();
    // The identifier checks of every field (NIF, VAT numbers, cadastral references) ask
    // through the program's message box.
    OnPreguntaValidacio = MostraMissatgeTelematic;
    // The withholding certificates run from their rows of the annual returns' groups.
    InstallaCertificatsRetencions();
    // The summary letters and annual summaries of the summaries' group, and the correspondence
    // hooks that make the letters a series' merge reports.
    InstallaResumsDeclaracions(parGlob);
    // The SII import and sending dialogs the records window and the menu open.
    InstallaDialegsSII();
    // Another year's edition built from these sources: its own windows, importers and filing
    // classes in place of the ones above (nothing for the current edition).
    InstallaVariantsEdicioTX();
}

}  // namespace

tTaxora7::tTaxora7(tM72GLOB& parGlob) : fGlob(parGlob) {}

tTaxora7::~tTaxora7()
{
    fPrincipal.reset();
    FinalitzaAplicacio();
    TreuFontsPrograma();
}

bool tTaxora7::Inicia(const QStringList& parArguments)
{
    if (!PreparaAplicacio())
        return false;
    OmpleProgramaTX(fGlob);
    if (!InicialitzaServidorDades(parArguments))
        return false;
    UsaFirebirdIntegratPerDefecte(parArguments, fGlob);
    // "/actualiza:": this process is the updater, and the program does not start.
    if (ExecutaModeActualitzacio(parArguments))
        return false;
    // Without its texts every caption and message would be empty.
    if (!fGlob.Idioma->ObraLlibreria(fGlob.Programa2B(), false, 1, QString()))
        errorEstandard(QStringLiteral("no se encuentran los textos del programa (%1)")
                           .arg(QDir(tM72Idioma::DirectoriPerDefecte())
                                    .filePath(tM72Idioma::NomLlibreria(fGlob.Programa2B(), false, 1))));
    EnsureFirebirdRoot();
    InstallaTraduccionsQt(fGlob.Idioma->NumIdioma);
    // SIGTERM and SIGINT close the program as closing its window does, and cancel the log-in before
    // it shows. Taken before the common database starts to open: the engine's own handlers, which
    // its start installs, would take a signal then and shut the engine down under a program that
    // goes on waiting at its log-in.
    InstallaTerminacioOrdenada([this] {
        if (fPrincipal && fPrincipal->isVisible())
            fPrincipal->TancaPerSenyal();
        else
            CancelaDialegsInici();
    });
    // The common database opens, and the log-in's slow password check runs, while the splash and
    // the main window are built.
    AnticipaInici(parArguments);
    // The program's fonts, before the first window draws a text, once the common database has
    // begun to open (finding their files in the program's folder takes a few milliseconds).
    InstallaFontsPrograma();

    InstallaDialegsIdentificacio();
    TM72FinestraSplash::MostraFinestra(true);
    auto principalTX = std::make_unique<TTXMainF>(parArguments);
    TTXMainF* tx = principalTX.get();
    fPrincipal = std::move(principalTX);
    InstallaComandesUsuaris(*fPrincipal);
    InstallaFinestresFramework(*fPrincipal);
    // The spell checker answers the main window's spelling messages (1894 to 1896).
    InstallaCorrectorOrtografic(*fPrincipal);
    // Updates, the installer kept on the server and the previous generation's converter.
    InstallaActualitzacions(*tx);
    // "Membretes y Piés": the letterheads the designer edits.
    InstallaMenuCabeceras(*fPrincipal);
    // The outgoing mail: the pending-mail check of the mail timer and the spooler.
    InstallaSpoolerCorrespondencia(*fPrincipal, parArguments);
    // The correspondence window: the "Correspondencia" item (1044) and the sending thread's
    // message 1069, which refreshes its state page.
    InstallaFinestraCorrespondencia(*fPrincipal);
    fPrincipal->PosaAccioComanda(cOperacioModuls, [](QObject*) { ObreFinestraModulsEdicio(); });
    // The payees' perceptions window, from its menu item, its tile and the report hints.
    InstallaFinestraPercepcions(*fPrincipal);
    // The SII records window, after its opening check.
    InstallaFinestraSII(*fPrincipal);
    // The date picker of the date edits (1904) and the company's agenda (1020, 1130).
    InstallaCalendariIAgenda(*fPrincipal);
    // The report groups of the menus, now that the windows they belong to have their commands.
    tx->ConnectaGrupsLlistes();
    // The log-in's last company may belong to another year's edition: the window was closed for
    // it, which started that edition, and this program ends without showing itself. The pending-mail
    // check that the log-in asks for waits for the main window's first paint.
    const bool continua = [&] {
        const tCorrespondenciaArrencada correspondencia(*fPrincipal);
        return ProcessaInici(parArguments) && !TancantPrograma;
    }();
    // The user's own language, once logged in.
    InstallaTraduccionsQt(fGlob.Idioma->NumIdioma);
    TM72FinestraSplash::MostraFinestra(false);
    // Its databases are open now: a display lost from here on ends the program with them closed.
    if (continua)
        InstallaFinalPerduaPantalla();
    if (!fCancelaInici)
        return continua;
    // A signal during the start-up: after a log-in the program closes as closing it does (the user's
    // station mark is cleared), before one it ends as a cancelled log-in does.
    fCancelaInici->stop();
    if (continua)
        fPrincipal->TancaPerSenyal();
    return false;
}

void tTaxora7::CancelaDialegsInici()
{
    if (fCancelaInici)
        return;
    fCancelaInici = std::make_unique<QTimer>();
    fCancelaInici->setInterval(0);
    QObject::connect(fCancelaInici.get(), &QTimer::timeout, [] {
        if (QWidget* dialeg = QApplication::activeModalWidget())
            dialeg->close();
    });
    fCancelaInici->start();
}

int tTaxora7::CodiSortida() const
{
    return fGlob.CodiSortidaProces;
}

void ComencaAbansAplicacio(int parArgc, char** parArgv)
{
    ComencaPosicionsTaulesEmpresaTX();
    tM72Aplicacio::ComencaCarregaFonts();
    AnticipaClauLiniaOrdres(parArgc, parArgv);
}

int ExecutaTaxora7(tM72Aplicacio& parAplicacio, tM72GLOB& parGlob)
{
    try {
        tTaxora7 programa(parGlob);
        if (!programa.Inicia(QCoreApplication::arguments().mid(1)))
            return programa.CodiSortida();
        programa.Principal()->show();
        const int codiBucle = parAplicacio.exec();
        return programa.CodiSortida() != 0 ? programa.CodiSortida() : codiBucle;
    } catch (const EM72Error& error) {
        errorEstandard(error.Missatge());
        return 1;
    }
}
