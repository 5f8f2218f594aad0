#include "M61IMTH.h"

#include "M61BotonsImprimir.h"
#include "M61IMTH.Finestra.h"
#include "M61IMTH.Preview.h"
#include "PrintQueueFiles.h"
#include "PrintQueuePrinters.h"
#include "TemporaryTables.h"

#include "AliasDef.h"
#include "CompanyOpening.h"
#include "DataServer.h"
#include "DiaExporting.h"
#include "INFORME3.h"
#include "InformeExportacio.h"
#include "InformeVariables.h"
#include "LanguageTexts.h"
#include "M61PRNDL.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"
#include "MailSpool.h"
#include "OperationAccess.h"
#include "OperationInProgress.h"
#include "PREVIEW.h"
#include "ReportDesigner.h"
#include "ResourceLibrary.h"
#include "TableList.h"
#include "WindowPlacement.h"
#include "TM61FDLG.h"

#include "M72.Defs.Impressores.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMetaObject>
#include <QPointer>
#include <QScopeGuard>
#include <QWidget>

std::function<void(const TDocumentCorreuFax&)> OnObreFinestraCorreuFax;

// What a job owns. Destroyed in reverse order: the loader first (it points at the alias list),
// then the alias list, the printer, and last the tables the aliases show.
struct TM61ImpThread::Recursos {
    TM61PropietariTemporals Taules;
    std::unique_ptr<tM72Printer> Impressora;
    std::unique_ptr<TLlistaAliases> Aliases;
    std::unique_ptr<TInforme3> Informe;
    QStringList Parametres;
};

namespace {

QList<TM61ImpThread*> gCuaImpressio;
TM61ImpThread* gTreballPreview = nullptr;
// The run whose report the preview shows right now.
TM61ImpThread* gTreballEnPreview = nullptr;

bool EsModeImpressioCua(quint8 parMode)
{
    return parMode == kLlistatImprimir || (parMode >= kLlistatFontAlternativa0 && parMode <= kLlistatFontAlternativa3);
}

bool FilsDesactivats()
{
    return M61GLOB && (M61GLOB->Indicadors & kIndSenseFils);
}

QString TitolLlistatCua(quint16 parTextTitol)
{
    return M61GLOB && M61GLOB->Idioma ? M61GLOB->Idioma->LlegeixSenseHint(parTextTitol) : QString();
}

// The job's engine connection while its tables are made ready on the main thread: 2 points them
// at the job's connection, 1 is the main thread's own.
class TConnexioTreball {
public:
    explicit TConnexioTreball(bool parActiva)
    {
        if (parActiva)
            EstatConnexionsCB = 2;
    }
    ~TConnexioTreball() { EstatConnexionsCB = 1; }
    TConnexioTreball(const TConnexioTreball&) = delete;
    TConnexioTreball& operator=(const TConnexioTreball&) = delete;
};

// The report's margins as loaded (the exports use them).
void RestauraMarges(TInforme& parInforme)
{
    parInforme.SetMarSu(parInforme.DonaMarSuOriginal());
    parInforme.SetMarIn(parInforme.DonaMarInOriginal());
    parInforme.SetMarDe(parInforme.DonaMarDeOriginal());
    parInforme.SetMarIz(parInforme.DonaMarIzOriginal());
}

// The library a report name refers to, as the old framework's report loader reads it: "f" forms,
// "u" user lists ("um" the second table), "m" the user's own copy; without a prefix the user's
// copy when there is one, else the general library. The loaded report then gets the company's
// settings tables and its variables.
void AssignaInformeLlibreria(TInforme3& parInforme, const QString& parNom)
{
    TM61GLOB& glob = *M61GLOB;
    QString nom = parNom;
    TM61Taula* llibreria = nullptr;
    if (nom.startsWith(QLatin1Char('f'))) {
        ObreTaulesFormats();
        llibreria = &glob.TaulaFormats();
        nom = nom.mid(1);
    } else if (nom.startsWith(QLatin1Char('u'))) {
        ObreTaulesUsuarisInforme(glob.TaulaUsuarisInforme(), &glob.TaulaUsuarisInformeComuna());
        llibreria = nom.mid(1, 1) == u"m" ? &glob.TaulaUsuarisInformeComuna() : &glob.TaulaUsuarisInforme();
        nom = nom.mid(2);
    } else {
        TM61Taula& usuari = ObreLlibreriaLlistatsUsuari();
        const bool copia = nom.startsWith(QLatin1Char('m'));
        if (copia)
            nom = nom.mid(1);
        if (copia || BuscaRegistre(usuari, QStringLiteral("TAG1"), {QStringLiteral("NOMBRE")}, {nom})) {
            llibreria = &usuari;
        } else {
            ObreLlibreriaInformes();
            llibreria = &glob.TaulaLlibreriaInformes();
        }
    }
    parInforme.Llibreria = llibreria;
    parInforme.SetNom(nom);
    // The caller binds without opening while it prepares a queued print. The printer's shifts
    // are applied again when the output is settled; until then the margins stay as loaded.
    TInforme& informe = *parInforme.DonaInforme();
    PreparaInforme(informe, parInforme.ImpressoraInforme().Apaisada());
    RestauraMarges(informe);
}

// The framework's language library.
TFitxerDLL* FitxerIdiomaCua()
{
    return M61GLOB && M61GLOB->Idioma ? &M61GLOB->Idioma->Fitxer : nullptr;
}

// Short name of a table slot of the framework's table list.
QString NomCurtTaulaLlistat(qint32 parNumero)
{
    if (!M61GLOB || parNumero < 0 || parNumero >= kNombreFitxers)
        return QString();
    return M61GLOB->Fitxers[parNumero].Nom;
}

// Runs on the main thread: at once from it, through a blocking queued call from a job thread.
void AlFilPrincipal(const std::function<void()>& parFeina)
{
    if (EsFilPrincipal() || !QCoreApplication::instance())
        parFeina();
    else
        QMetaObject::invokeMethod(QCoreApplication::instance(), parFeina, Qt::BlockingQueuedConnection);
}

void RefrescaFinestraCua()
{
    if (TM61FIMTH* finestra = FinestraLlistatsEnCurs(); finestra && finestra->isVisible())
        finestra->Refresca();
}

// Starts the head of the queue when it has not run yet.
void EngegaCapCua()
{
    if (gCuaImpressio.isEmpty())
        return;
    TM61ImpThread* cap = gCuaImpressio.first();
    if (!cap->isRunning() && !cap->isFinished())
        cap->start();
}

// The export writers take the local file of an old Windows path (a local path stays as it is).
QString CamiExportacioLlistat(const QString& parFitxer)
{
    const QString local = CamiLocal(parFitxer);
    return local.isEmpty() ? parFitxer : local;
}

// A failure inside a foreground mode: told, never turned into silence.
void MostraErrorLlistat(const EM72Error& parError)
{
    if (dynamic_cast<const EAvortInforme*>(&parError) && parError.Missatge().isEmpty())
        return;
    if (parError.Missatge().trimmed().isEmpty())
        return;
    MostraMissatge(parError.Missatge(), m61Error, m61b::Ok, 0, TitolLlistatCua(5102));
}

}  // namespace

// ---- The job

// The run's pieces that ExecutaLlistat and CreaTreballDesDeTreball share.
class TTreballLlistat {
public:
    static TM61ImpThread::Recursos& R(TM61ImpThread& parTreball) { return *parTreball.d; }

    // The loader (owned by the job), its alias list and its printer.
    static TInforme3& CreaInforme(TM61ImpThread& parTreball)
    {
        auto& r = R(parTreball);
        r.Informe = std::make_unique<TInforme3>();
        r.Aliases = std::make_unique<TLlistaAliases>(nullptr);
        r.Informe->SetLListaAliases(r.Aliases.get());
        r.Impressora = CreaImpressoraLlistat()();
        if (r.Impressora) {
            r.Impressora->PosaPrinterIndex(-1);
            r.Informe->Impressora = r.Impressora.get();
        }
        return *r.Informe;
    }

    static void PosaDades(TM61ImpThread& parTreball)
    {
        auto& r = R(parTreball);
        parTreball.Dades = DadesTreball{r.Informe.get(), &r.Parametres, nullptr};
    }

    // One ordinary file entry: a new table on the slot, assigned to the job's connection or
    // opened at once, registered under the alias or the slot's short name.
    static TM61TaulaAmbTemporal& AfegeixTaulaNumero(TM61ImpThread& parTreball, qint32 parNumero,
                                                    const QString& parAlias, bool parAssigna)
    {
        auto& r = R(parTreball);
        TM61TaulaAmbTemporal& taula = r.Taules.Crea();
        if (parAssigna)
            AssignaTaula(taula, parNumero);
        else
            ObreTaula(taula, parNumero);
        RegistraTaulaAlias(*r.Aliases, parAlias.isEmpty() ? NomCurtTaulaLlistat(parNumero) : parAlias, taula, true);
        return taula;
    }

    static void AfegeixTaulaCompartida(TM61ImpThread& parTreball, TM61TaulaAmbTemporal& parOrigen,
                                       const QString& parAlias)
    {
        auto& r = R(parTreball);
        TM61TaulaAmbTemporal& copia = ComparteixTaulaTemporal(parOrigen, r.Taules);
        RegistraTaulaAlias(*r.Aliases, parAlias.left(100), copia, true);
    }

    // The run's file entries, in order (negative ones skipped): a "*" alias shares the caller's
    // temporary table, the others open (or, queued, only point at) their table slot. A queued
    // print keeps the printer's orientation unless the module is "KV".
    static void AfegeixFitxers(TM61ImpThread& parTreball, const QList<TFitxerLlistat>& parFitxers,
                               const QStringList& parAlias, quint8 parMode, bool parEncua)
    {
        TInforme3& carregador = *R(parTreball).Informe;
        TConnexioTreball connexio(parEncua);
        // A table that cannot be opened ends the run: the uses already taken of the caller's
        // temporary tables are given back first, or their files would outlive the caller.
        auto retorna = qScopeGuard([&parTreball] { AlliberaTemporalsTreball(parTreball); });
        for (int i = 0; i < parFitxers.size(); ++i) {
            const TFitxerLlistat& entrada = parFitxers.at(i);
            const QString& alias = parAlias.at(i);
            if (alias.startsWith(QLatin1Char('*')) && entrada.Temporal) {
                AfegeixTaulaCompartida(parTreball, *entrada.Temporal, alias.mid(1));
            } else if (entrada.Numero >= 0) {
                const bool apaisada = carregador.ImpressoraInforme().Apaisada();
                AfegeixTaulaNumero(parTreball, entrada.Numero, alias, parEncua);
                if (EsModeImpressioCua(parMode) && M61GLOB->CodiModul != u"KV")
                    carregador.ImpressoraInforme().PosaApaisada(apaisada);
            }
        }
        retorna.dismiss();
    }

    // The run's parameter slots (free ones past the caller's), file entries and alias names.
    static void GuardaEntrades(TM61ImpThread& parTreball, const QStringList& parParametres,
                               const QList<TFitxerLlistat>& parFitxers, const QStringList& parAlias)
    {
        for (int i = 0; i < kMaxParametresLlistat; ++i)
            parTreball.Parametres[i] = i < parParametres.size() ? parParametres.at(i) : ParametreLliure();
        for (int i = 0; i < kMaxFitxersLlistat; ++i) {
            parTreball.Fitxers[i] = i < parFitxers.size() ? parFitxers.at(i) : TFitxerLlistat();
            parTreball.Alias[i] = i < parAlias.size() ? parAlias.at(i) : QString();
        }
    }

    static void AlliberaRecursos(TM61ImpThread& parTreball)
    {
        auto& r = R(parTreball);
        r.Parametres.clear();
        r.Informe.reset();
        r.Aliases.reset();
        r.Impressora.reset();
        parTreball.Dades = DadesTreball{};
    }

    // The final callback, then the temporary tables unless the caller keeps them.
    static void Finalitza(TM61ImpThread& parTreball)
    {
        const bool conserva = parTreball.OnFinal && parTreball.OnFinal(parTreball.Dades);
        if (!conserva)
            AlliberaTemporalsTreball(parTreball);
    }

    static bool Prepara(TM61ImpThread& parTreball)
    {
        return parTreball.OnPrepara && parTreball.OnPrepara(parTreball.Dades);
    }

    static void EnganxaSeguent(TM61ImpThread& parTreball)
    {
        if (!parTreball.OnSeguent)
            return;
        TM61ImpThread* treball = &parTreball;
        R(parTreball).Informe->SetOnNext([treball](TInforme&, TOperacioNext parOperacio) {
            return treball->OnSeguent(treball->Dades, parOperacio);
        });
    }
};

TM61ImpThread::TM61ImpThread() : d(std::make_unique<Recursos>())
{
    Fitxers.fill(TFitxerLlistat());
    Parametres.fill(ParametreLliure());
}

TM61ImpThread::~TM61ImpThread()
{
    if (isRunning()) {
        DemanaAturar();
        wait();
    }
}

TInforme3* TM61ImpThread::Informe() const
{
    return d->Informe.get();
}

TInforme* TM61ImpThread::InformeCarregat() const
{
    return d->Informe ? d->Informe->InformeCarregat() : nullptr;
}

void TM61ImpThread::DemanaAturar()
{
    if (TInforme* informe = InformeCarregat())
        informe->Impressio.Cancellat = true;
}

namespace {

// The job has ended (main thread): the next one starts, or the program closes when it asked to.
void FinalitzaTreball(TM61ImpThread* parTreball)
{
    TTreballLlistat::AlliberaRecursos(*parTreball);
    gCuaImpressio.removeOne(parTreball);
    MostraIconaCua(!gCuaImpressio.isEmpty());
    if (gCuaImpressio.isEmpty() && M61GLOB && !M61GLOB->NomSubprograma.isEmpty() && M61GLOB->TancaEnBuidarCua) {
        if (QWidget* principal = FinestraPrincipalM61())
            QMetaObject::invokeMethod(principal, &QWidget::close, Qt::QueuedConnection);
    } else {
        EngegaCapCua();
    }
    RefrescaFinestraCua();
}

// Opens on this thread (hence its connection) every alias table that is not open yet.
bool ObreTaulesTreball(TLlistaAliases& parAliases)
{
    try {
        for (const TLlistaAliasItem& item : parAliases.Lista) {
            auto* dades = dynamic_cast<NouTTableInforme*>(item.Taula.data());
            if (dades && dades->Taula() && !dades->Taula()->Active())
                ObreTaula(*dades->Taula(), 1001);
        }
    } catch (const EM72Error&) {
        return false;
    }
    return true;
}

}  // namespace

void TM61ImpThread::Execute()
{
    auto& r = *d;
    if (!r.Aliases || !ObreTaulesTreball(*r.Aliases)) {
        AlliberaTemporalsTreball(*this);
        if (!Fill)
            AlFilPrincipal([this] { FinalitzaTreball(this); });
        return;
    }
    try {
        if (!TTreballLlistat::Prepara(*this)) {
            ObreTaulesInforme(*this);
            if (Fill) {
                TInforme& informe = *r.Informe->DonaInforme();
                TExecucioDInforme execucio(informe);
                TExportacioDInforme exportacio;
                exportacio.Execucio = &execucio;
                exportacio.Informe = &informe;
                exportacio.PDFModificable = Opcions.PDFRectificable;
                exportacio.FormatsFactura = Opcions.ExportacioXml;
                if (FitxerSortida.isEmpty())
                    ExportaTot(exportacio, true);
                else
                    ResultatSortida = ExportaFitxer(exportacio, true, -1, false, CamiExportacioLlistat(FitxerSortida), 1);
            } else {
                r.Informe->ImprimeixPreparat();
            }
        }
    } catch (const EM72Error&) {
        // A job stopped ("Q9_STOP_THREAD") or whose printing failed ends as usual; the printer
        // document was abandoned by the engine.
    }
    TTreballLlistat::Finalitza(*this);
    if (!Fill)
        AlFilPrincipal([this] { FinalitzaTreball(this); });
}

void TM61ImpThread::run()
{
    Execute();
}

// ---- Queue state

const QList<TM61ImpThread*>& LlistaTreballsImpressio()
{
    return gCuaImpressio;
}

bool HiHaTreballsImpressio()
{
    return !gCuaImpressio.isEmpty();
}

TM61ImpThread* TreballPreview()
{
    return gTreballPreview;
}

namespace {

// Appends a queued job (already marked to run in a thread) and starts it when it is alone.
void EncuaTreball(std::unique_ptr<TM61ImpThread> parTreball)
{
    TM61ImpThread* treball = parTreball.release();
    QObject::connect(treball, &QThread::finished, treball, &QObject::deleteLater);
    gCuaImpressio.append(treball);
    if (gCuaImpressio.size() == 1) {
        EngegaCapCua();
        MostraIconaCua(true);
    }
    RefrescaFinestraCua();
}

// Marks the report as running inside a queued job: its abort check then raises
// "Q9_STOP_THREAD" when the job is asked to stop, and its printing shows no dialog.
void MarcaModeFil(TInforme& parInforme, bool parFil)
{
    parInforme.Impressio.ModeFil = parFil;
}

// Alternative-font printing, variant parVariant.
void PosaFontAlternativa(TInforme3& parInforme, int parVariant)
{
    parInforme.SetFontAlternativa(true);
    if (TInforme* informe = parInforme.InformeCarregat())
        informe->SetFuenteAlternativa(true);
    Q_UNUSED(parVariant);
}

// The print settling (copies, range, the print dialog) on the main thread; false when cancelled.
bool PreparaImpressioTreball(TInforme3& parInforme, int parPaginaActual, const TOpcionsControlLlistat& parOpcions)
{
    TInforme& informe = *parInforme.DonaInforme();
    TExecucioDInforme execucio(informe);
    TImpressioDInforme impressio;
    impressio.Execucio = &execucio;
    impressio.Informe = &informe;
    impressio.Impressora = &parInforme.ImpressoraInforme();
    impressio.MostraDialegImpressio = parInforme.ShowPrintDialog;
    if (parOpcions.SafataForcada)
        impressio.SafataForcada = parOpcions.CodiSafata;
    return PreparaImpressio(impressio, parPaginaActual);
}

TExportacioDInforme ExportacioTreball(TM61ImpThread& parTreball, TExecucioDInforme& parExecucio)
{
    TExportacioDInforme exportacio;
    exportacio.Execucio = &parExecucio;
    exportacio.Informe = parTreball.InformeCarregat();
    exportacio.PDFModificable = parTreball.Opcions.PDFRectificable;
    exportacio.FormatsFactura = parTreball.Opcions.ExportacioXml;
    return exportacio;
}

// Mode 8: the document exported to the queue's base name, then the correspondence window.
void ExecutaCorreuFax(TM61ImpThread& parTreball)
{
    TInforme& informe = *parTreball.InformeCarregat();
    TExecucioDInforme execucio(informe);
    TExportacioDInforme exportacio = ExportacioTreball(parTreball, execucio);
    EsborraTemporalsCua();
    const QString base = DonaNomTemporalCua();
    const bool exportat = ExportaFitxer(exportacio, false, -1, true, CamiExportacioLlistat(base), 1) && execucio.PlanesGenerades() > 0;
    execucio.Atura();
    if (!exportat) {
        MostraMissatgeIdioma(45019, m61Informacio, m61b::Ok, 0, 170);
        EsborraFitxer(base, false);
        return;
    }
    AmagaFinestraProces();
    const TOpcionsControlLlistat& o = parTreball.Opcions;
    TDocumentCorreuFax document{o.CodiEMail, o.EmpresaEMail, o.PersonaEMail, o.AdrecaEMail, o.FaxEMail,
                                o.DomiciliEMail, o.LocalitatEMail, o.PaisEMail, o.BusquedaEMail.toLongLong(),
                                o.PDFRectificable, base, o.AssumpteEMail};
    if (OnObreFinestraCorreuFax)
        OnObreFinestraCorreuFax(document);
}

// Mode 9: page files of the mail attachment name, renumbered .C01 ... under the queue's base.
void ExecutaPaginesFax(TM61ImpThread& parTreball)
{
    TInforme& informe = *parTreball.InformeCarregat();
    TExecucioDInforme execucio(informe);
    TExportacioDInforme exportacio = ExportacioTreball(parTreball, execucio);
    EsborraTemporalsCorreu();
    const QString pagines = DonaNomTemporalCorreu();
    ExportaFitxer(exportacio, true, -1, true, CamiExportacioLlistat(pagines), 1);
    const QString base = DonaNomTemporalCua();
    for (int n = 1; n < 100; ++n) {
        const QString pagina = pagines + QStringLiteral(".%1").arg(n, 3, 10, QLatin1Char('0'));
        if (!ExisteixFitxer(pagina, false))
            break;
        const QString desti = base + QStringLiteral(".C%1").arg(n, 2, 10, QLatin1Char('0'));
        EsborraFitxer(desti, false);
        if (!MouFitxer(pagina, desti, false))
            break;
    }
}

// Mode 10: to FICHERO_A_EXPORTAR, its kind by its extension; without a name the queue's pages.
void ExecutaExportacioFitxer(TM61ImpThread& parTreball)
{
    TInforme& informe = *parTreball.InformeCarregat();
    TExecucioDInforme execucio(informe);
    TExportacioDInforme exportacio = ExportacioTreball(parTreball, execucio);
    QString fitxer;
    DonaValorParametre(QStringLiteral("FICHERO_A_EXPORTAR"), fitxer,
                       QStringList(parTreball.Parametres.begin(), parTreball.Parametres.end()));
    if (fitxer.isEmpty()) {
        EsborraTemporalsCua();
        ExportaANomFitxer(exportacio, true, teMetafitxers, true, CamiExportacioLlistat(DonaNomTemporalCua()));
        return;
    }
    const QString extensio = QFileInfo(fitxer).suffix().toUpper();
    int tipus = teTexte;
    if (extensio == u"XLS")
        tipus = teExcelTitols;
    else if (extensio == u"PDF")
        tipus = tePDF;
    else if (extensio == u"PW")
        tipus = teMetafitxers;
    else if (extensio == u"XML")
        tipus = teFacturae;
    else if (extensio == u"XMLS")
        tipus = teFacturaeSignada;
    if (tipus == teFacturae || tipus == teFacturaeSignada)
        fitxer = fitxer.left(fitxer.size() - extensio.size()) + QStringLiteral("XML");
    ExportaANomFitxer(exportacio, true, tipus, true, CamiExportacioLlistat(fitxer));
    if (tipus == teMetafitxers && ExisteixFitxer(fitxer + QStringLiteral(".001"), false))
        EsborraFitxer(fitxer + QStringLiteral(".001"), false);
}

// Mode 2: all pages through the export dialog; a run that exported nothing says so.
void ExecutaExportacioDialeg(TM61ImpThread& parTreball)
{
    TInforme& informe = *parTreball.InformeCarregat();
    TExecucioDInforme execucio(informe);
    TExportacioDInforme exportacio = ExportacioTreball(parTreball, execucio);
    ExportaTot(exportacio, false);
    const bool aturat = execucio.Estat().Cancellat;
    if (aturat)
        ModificadorExportacio = false;
    const bool buit = execucio.PlanesGenerades() == 0;
    execucio.Atura();
    if (!aturat && buit)
        MostraMissatgeIdioma(45019, m61Informacio, m61b::Ok, 0, 170);
}

// The foreground run of a mode; its result (the preview's in modes 1 and 3). A failure is
// shown to the user.
quint16 ExecutaModeForeground(TM61ImpThread& parTreball, quint8 parMode, bool& parPreviewRetingut)
{
    TInforme3& carregador = *parTreball.Informe();
    quint16 resultat = 0;
    try {
        switch (parMode) {
        case kLlistatImprimir: carregador.ImprimeixPreparat(); break;
        case kLlistatPrevisualitzar:
        case kLlistatDissenyar: {
            TM61ImpThread* anterior = gTreballEnPreview;
            gTreballEnPreview = &parTreball;
            const auto restaura = qScopeGuard([anterior] { gTreballEnPreview = anterior; });
            const int preview = PrevisualitzaLlistat(parMode, parTreball.NomLlistat, carregador);
            resultat = quint16(preview);
            if (preview == 8 && DonaFPreview())
                parPreviewRetingut = true;
            break;
        }
        case kLlistatExportar: ExecutaExportacioDialeg(parTreball); break;
        case kLlistatCorreuFax: ExecutaCorreuFax(parTreball); break;
        case kLlistatPaginesFax: ExecutaPaginesFax(parTreball); break;
        case kLlistatExportarAFitxer: ExecutaExportacioFitxer(parTreball); break;
        default:
            if (parMode >= kLlistatFontAlternativa0 && parMode <= kLlistatFontAlternativa3) {
                PosaFontAlternativa(carregador, parMode - kLlistatFontAlternativa0);
                carregador.ImprimeixPreparat();
            }
            break;
        }
    } catch (const EM72Error& error) {
        MostraErrorLlistat(error);
    }
    return resultat;
}

// A run that does not go to the queue: its mode at once; the job object only carries the run
// and never starts.
quint16 ExecutaLlistatForeground(std::unique_ptr<TM61ImpThread> parTreball, quint8 parMode)
{
    TInforme3& carregador = *parTreball->Informe();
    TInforme& informe = *carregador.DonaInforme();
    if (parMode == kLlistatImprimir && !PreparaImpressioTreball(carregador, -1, parTreball->Opcions)) {
        // No callback runs; the job only gives back its uses of the caller's temporary tables,
        // which would otherwise outlive the caller's last release.
        AlliberaTemporalsTreball(*parTreball);
        return 0;
    }
    carregador.ShowPrintDialog = false;
    const bool senseSortida = TTreballLlistat::Prepara(*parTreball);
    if (senseSortida && (parMode == kLlistatPrevisualitzar || parMode == kLlistatExportar))
        MostraMissatgeIdioma(45019, m61Informacio, m61b::Ok, 0, 170);
    quint16 resultat = 0;
    if (!senseSortida) {
        ObreTaulesInforme(*parTreball);
        if (parMode == kLlistatExportar || parMode == kLlistatCorreuFax || parMode == kLlistatPaginesFax
            || parMode == kLlistatExportarAFitxer) {
            // The report's system and module variables (conditions, company...) that a print or a
            // preview gets from its print settling.
            PosaVariablesInforme(informe, carregador.ImpressoraInforme().Apaisada());
            RestauraMarges(informe);
        }
        bool retingut = false;
        resultat = ExecutaModeForeground(*parTreball, parMode, retingut);
        if (retingut) {
            // The preview keeps the job: it ends with the next preview or the company's close.
            gTreballPreview = parTreball.release();
            return resultat;
        }
    }
    TTreballLlistat::Finalitza(*parTreball);
    return resultat;
}

}  // namespace

// ---- The run

quint16 ExecutaLlistat(bool parPermetFil, quint8 parMode, const QString& parNomLlistat, quint16 parTextTitol,
                       const QList<TFitxerLlistat>& parFitxers, const QStringList& parAlias,
                       const QStringList& parParametres, const TM61OnPrepara& parOnPrepara,
                       const TM61OnFinal& parOnFinal, const TM61OnSeguent& parOnSeguent)
{
    if (parMode == kLlistatPrevisualitzar)
        AlliberaTreballImpressio();
    // Checked always: an entry without its alias name would read another table.
    if (parFitxers.size() != parAlias.size())
        throw EM72Error(QStringLiteral("Nº de parámetros Ficheros/Alias no concuerdan"));
    const QStringList parametres = parParametres.mid(0, kMaxParametresLlistat);
    const bool fil = parPermetFil && !FilsDesactivats() && !TeParametre(QStringLiteral("NO_THREAD"), parametres);
    const bool encua = fil && EsModeImpressioCua(parMode);
    if (ComprovaImpressora())
        return 0;

    auto treball = std::make_unique<TM61ImpThread>();
    TInforme3& carregador = TTreballLlistat::CreaInforme(*treball);
    AplicaImpressoraObligada(parametres);
    {
        TConnexioTreball connexio(encua);
        AssignaInformeLlibreria(carregador, parNomLlistat);
    }
    TInforme& informe = *carregador.DonaInforme();
    QString titol = TitolLlistatCua(parTextTitol);
    // A document sent in the report's own language, when it is not the user's, is titled in it.
    const bool altreIdioma = parMode == kLlistatCorreuFax && M61GLOB
                             && ((M61GLOB->CodiIdioma == 1 && informe.idioma() == 1)
                                 || (M61GLOB->CodiIdioma == 2 && informe.idioma() == 0));
    if (altreIdioma && M61GLOB->IdiomaSegon)
        titol = M61GLOB->IdiomaSegon->LlegeixSenseHint(parTextTitol);
    informe.TitolInforme = QCoreApplication::applicationName() + QStringLiteral(" - ") + titol;
    carregador.Titol = titol;
    treball->Titol = titol;
    AplicaParametresControl(carregador, parametres, treball->Opcions);

    if (EsModeImpressioCua(parMode) || parMode == kLlistatPrevisualitzar) {
        if (!AplicaConfiguracioImpressora(ConfiguracioImpressoraM61(), carregador.ImpressoraInforme()))
            return 0;
    }
    if (encua && parMode == kLlistatImprimir) {
        if (!PreparaImpressioTreball(carregador, -1, treball->Opcions))
            return 2;
    } else if (encua && informe.ForzarCopias) {
        informe.Impressio.NumCopiesImpressio = informe.NumCopias;
    }

    TTreballLlistat::AfegeixFitxers(*treball, parFitxers, parAlias, parMode, encua);
    carregador.Preview = false;
    carregador.SetFitxerIdioma(FitxerIdiomaCua());

    TTreballLlistat::R(*treball).Parametres = ParametresFinsLliure(parametres);
    treball->OnPrepara = parOnPrepara;
    treball->OnFinal = parOnFinal;
    treball->OnSeguent = parOnSeguent;
    TTreballLlistat::EnganxaSeguent(*treball);
    TTreballLlistat::PosaDades(*treball);
    treball->NomLlistat = parNomLlistat;
    TTreballLlistat::GuardaEntrades(*treball, parametres, parFitxers, parAlias);
    MarcaModeFil(informe, false);

    if (encua) {
        MarcaModeFil(informe, true);
        if (parMode != kLlistatImprimir)
            PosaFontAlternativa(carregador, parMode - kLlistatFontAlternativa0);
        EncuaTreball(std::move(treball));
        return 0;
    }

    return ExecutaLlistatForeground(std::move(treball), parMode);
}

// ---- Jobs made from a job (the preview's print and export)

void CreaTreballDesDeTreball(TM61ImpThread& parFont, quint8 parExportacio, const QString& parFitxer,
                             bool parPaperPautat)
{
    const QStringList parametresFont(parFont.Parametres.begin(), parFont.Parametres.end());
    const bool fil = !FilsDesactivats() && !TeParametre(QStringLiteral("NO_THREAD"), parametresFont);
    parFont.Fill = parExportacio;
    parFont.FitxerSortida = parFitxer;

    QString nom = parFont.NomLlistat;
    const QList<TFInforme*> dissenyadors = DissenyadorsOberts();
    if (!dissenyadors.isEmpty()) {
        dissenyadors.first()->BGuardarClick();
        nom = QStringLiteral("m&") + M61GLOB->CarpetaPrograma + M61GLOB->CodiModulFitxers + QStringLiteral("TMPIDP.IFR");
    }

    auto treball = std::make_unique<TM61ImpThread>();
    TInforme3& carregador = TTreballLlistat::CreaInforme(*treball);
    carregador.Preview = false;
    const QStringList parametres = ParametresFinsLliure(parametresFont);
    AplicaImpressoraObligada(parametres);
    {
        TConnexioTreball connexio(fil);
        AssignaInformeLlibreria(carregador, nom.startsWith(QStringLiteral("m&")) ? parFont.NomLlistat : nom);
    }
    AplicaParametresControl(carregador, parametresFont, treball->Opcions);
    TInforme& informe = *carregador.DonaInforme();
    informe.TitolInforme = QCoreApplication::applicationName() + QStringLiteral(" - ") + parFont.Titol;
    carregador.Titol = parFont.Titol;
    treball->Titol = parFont.Titol;
    treball->NomLlistat = parFont.NomLlistat;
    int paginaActual = 1;
    if (TFPreview* preview = DonaFPreview())
        paginaActual = preview->FPlanaActual;

    if (fil) {
        if (!PreparaImpressioTreball(carregador, paginaActual, treball->Opcions))
            return;
    } else {
        informe.SetModePautat(parPaperPautat ? 1 : 2);
    }

    {
        TConnexioTreball connexio(fil && parExportacio == 0);
        int registrats = 0;
        for (const TFitxerLlistat& entrada : parFont.Fitxers) {
            if (entrada.Numero < 0 && !entrada.Temporal)
                break;
            const QString& alias = parFont.Alias[registrats];
            if (!alias.startsWith(QLatin1Char('*')) && entrada.Numero >= 0)
                TTreballLlistat::AfegeixTaulaNumero(*treball, entrada.Numero, alias, fil && parExportacio == 0);
            ++registrats;
        }
        if (TLlistaAliases* aliasesFont = parFont.Informe() ? parFont.Informe()->LListaAliases() : nullptr) {
            auto& r = TTreballLlistat::R(*treball);
            for (qsizetype i = r.Aliases->Lista.size(); i < aliasesFont->Lista.size(); ++i) {
                const QString alias = aliasesFont->Lista.at(i).Alias();
                if (TM61TaulaAmbTemporal* origen = DonaTaulaAmbTemporalAlias(*aliasesFont, alias)) {
                    TM61TaulaAmbTemporal& copia = origen->ExistenciaTaula ? ComparteixTaulaTemporal(*origen, r.Taules)
                                                                          : r.Taules.Crea();
                    if (!origen->ExistenciaTaula) {
                        copia.SetSubdir(origen->Subdir());
                        copia.SetTableName(origen->TableName());
                        ObreTaula(copia, 1001);
                    }
                    if (origen->ExistenciaIndex)
                        ComparteixIndexTemporal(copia, *origen);
                    RegistraTaulaAlias(*r.Aliases, alias, copia, true);
                }
            }
        }
    }
    carregador.SetFitxerIdioma(FitxerIdiomaCua());

    TTreballLlistat::R(*treball).Parametres = parametres;
    treball->OnPrepara = parFont.OnPrepara;
    treball->OnFinal = parFont.OnFinal;
    treball->OnSeguent = parFont.OnSeguent;
    treball->Parametres = parFont.Parametres;
    treball->Fitxers = parFont.Fitxers;
    treball->Alias = parFont.Alias;
    TTreballLlistat::EnganxaSeguent(*treball);
    TTreballLlistat::PosaDades(*treball);

    if (parExportacio == 1) {
        treball->FitxerSortida = parFont.FitxerSortida;
        treball->Fill = 1;
        MarcaModeFil(informe, false);
        treball->Execute();
        parFont.ResultatSortida = treball->ResultatSortida;
        return;
    }
    if (fil) {
        MarcaModeFil(informe, true);
        EncuaTreball(std::move(treball));
        return;
    }
    carregador.ShowPrintDialog = false;
    informe.SetModePautat(parPaperPautat ? 1 : 2);
    if (!PreparaImpressioTreball(carregador, paginaActual, treball->Opcions)) {
        // No callback runs; the shared temporary tables and indexes get their uses back.
        AlliberaTemporalsTreball(*treball);
        return;
    }
    if (!TTreballLlistat::Prepara(*treball)) {
        try {
            ObreTaulesInforme(*treball);
            carregador.ImprimeixPreparat();
        } catch (const EM72Error& error) {
            MostraErrorLlistat(error);
        }
    }
    TTreballLlistat::Finalitza(*treball);
}

bool ImprimeixTreballPreview(TInforme& parInforme, int parPlanaActual)
{
    Q_UNUSED(parPlanaActual);
    TM61ImpThread* treball = nullptr;
    for (TM61ImpThread* candidat : {gTreballEnPreview, gTreballPreview})
        if (candidat && candidat->InformeCarregat() == &parInforme)
            treball = candidat;
    if (!treball)
        return false;
    // The preview's print always offers the print dialog.
    DemanaDialegImpressio = true;
    CreaTreballDesDeTreball(*treball, 0, QString(), parInforme.ModePautat == 1);
    return true;
}

void CreaTreballSincronitzat0(TM61ImpThread& parTreball)
{
    TM61ImpThread* treball = &parTreball;
    AlFilPrincipal([treball] {
        TInforme* informe = treball->InformeCarregat();
        CreaTreballDesDeTreball(*treball, 0, QString(), informe && informe->ModePautat == 1);
    });
}

void CreaTreballSincronitzat1(TM61ImpThread& parTreball)
{
    TM61ImpThread* treball = &parTreball;
    AlFilPrincipal([treball] {
        TInforme* informe = treball->InformeCarregat();
        CreaTreballDesDeTreball(*treball, 1, QString(), informe && informe->ModePautat == 1);
    });
}

// ---- Releases

void AlliberaTemporalsTreball(TM61ImpThread& parTreball)
{
    TLlistaAliases* aliases = parTreball.Informe() ? parTreball.Informe()->LListaAliases() : nullptr;
    if (!aliases)
        return;
    QStringList noms;
    for (const TLlistaAliasItem& item : aliases->Lista)
        noms << item.Alias();
    for (const QString& alias : noms) {
        TM61TaulaAmbTemporal* taula = DonaTaulaAmbTemporalAlias(*aliases, alias);
        if (!taula)
            continue;
        if (taula->ExistenciaIndex)
            AlliberaIndexTemporal(*taula);
        if (taula->ExistenciaTaula) {
            try {
                AlliberaTaulaTemporalAlias(alias, *aliases);
            } catch (const EM72Error&) {
                // Files another user still holds stay; they go with the last release.
            }
        }
    }
}

void AlliberaTreballImpressio()
{
    if (!gTreballPreview)
        return;
    std::unique_ptr<TM61ImpThread> treball(gTreballPreview);
    gTreballPreview = nullptr;
    TTreballLlistat::Finalitza(*treball);
    TTreballLlistat::AlliberaRecursos(*treball);
    // The main window's "Volver Última Lista" follows the preview's job.
    if (M61FinestresEmpresa.MissatgeFinestraPrincipal)
        M61FinestresEmpresa.MissatgeFinestraPrincipal(1252);
}

bool EsborraTreballCua(int parIndex)
{
    if (parIndex < 1 || parIndex >= gCuaImpressio.size())
        return false;
    std::unique_ptr<TM61ImpThread> treball(gCuaImpressio.takeAt(parIndex));
    TTreballLlistat::Finalitza(*treball);
    TTreballLlistat::AlliberaRecursos(*treball);
    RefrescaFinestraCua();
    return true;
}

void AturaCuaImpressio()
{
    while (gCuaImpressio.size() > 1)
        EsborraTreballCua(int(gCuaImpressio.size()) - 1);
    if (gCuaImpressio.isEmpty())
        return;
    TM61ImpThread* enCurs = gCuaImpressio.first();
    QPointer<TM61ImpThread> vigilat(enCurs);
    enCurs->DemanaAturar();
    // The job ends through a call to this thread: wait while serving it.
    while (gCuaImpressio.contains(enCurs))
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    if (vigilat)
        vigilat->wait();
}

void RefrescaPreviewCua()
{
    TFPreview* preview = DonaFPreview();
    if (!gTreballPreview || !preview)
        return;
    if (preview->ThumbsPanel && preview->ThumbsPanel->isVisible())
        preview->MostraMiniatures(true);
    if (!NomFinestraActivaPreview.isEmpty()) {
        BuidaReferenciesFinestres();
        if (QWidget* principal = FinestraPrincipalM61())
            for (QWidget* fill : principal->findChildren<QWidget*>())
                if (fill->objectName().compare(NomFinestraActivaPreview, Qt::CaseInsensitive) == 0) {
                    fill->raise();
                    fill->activateWindow();
                    break;
                }
    }
    TM61ImpThread* treball = gTreballPreview;
    const int resultat = PrevisualitzaLlistat(kLlistatPrevisualitzar, treball->NomLlistat, *treball->Informe());
    if (resultat != 8)
        AlliberaTreballImpressio();
}

// ---- The report's extra tables

void ObreTaulesInforme(TM61ImpThread& parTreball)
{
    TInforme* informe = parTreball.InformeCarregat();
    TLlistaAliases* aliases = parTreball.Informe() ? parTreball.Informe()->LListaAliases() : nullptr;
    if (!informe || !aliases || !M61GLOB)
        return;
    TM61PropietariTemporals& propietari = TTreballLlistat::R(parTreball).Taules;
    for (const auto& [nom, alias] : informe->NomsAlias) {
        const QString nomMajuscules = nom.toUpper();
        if (aliases->BuscaTaula(nomMajuscules))
            continue;
        TM61TaulaAmbTemporal& taula = propietari.Crea();
        try {
            if (nomMajuscules.startsWith(QStringLiteral("PSSPOOL"))) {
                if (!ObreTaulaSpool(taula, M61GLOB->CarpetaSpooler, false, false)) {
                    propietari.Allibera(&taula);
                    continue;
                }
            } else {
                taula.SetSubdir(M61GLOB->CarpetaEmpresa);
                taula.SetTableName(nomMajuscules.left(5) + M61GLOB->CodiEmpresa.trimmed() + QStringLiteral(".DBF"));
                ObreTaula(taula, 1001);
            }
        } catch (const EM72Error&) {
            propietari.Allibera(&taula);
            continue;
        }
        RegistraTaulaAlias(*aliases, nomMajuscules, taula, true);
    }
}

// ---- Unit start and end

void InicialitzaCuaImpressio()
{
    gCuaImpressio.clear();
    gTreballPreview = nullptr;
    CreaFinestraLlistatsEnCurs();
}

void FinalitzaCuaImpressio()
{
    AlliberaTreballImpressio();
    AturaCuaImpressio();
    MostraIconaCua(false);
    AlliberaFinestraLlistatsEnCurs();
}
