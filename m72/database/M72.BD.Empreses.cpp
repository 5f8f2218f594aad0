// Company databases of the context: creation with all tables and the initial row, deletion,
// renaming, server folders, and the data-version check run whenever one is opened.

#include "M72.BD.h"

#include "DbTransactionScope.h"
#include "M72.BD.Driver.FireBird.h"
#include "M72.BD.Programa.h"
#include "M72.Defs.Funcions.h"
#include "M72.Defs.Missatges.h"
#include "M72.Defs.Taula.h"

#include <QCoreApplication>
#include <QTextStream>
#include <QThread>

#include <optional>

namespace {

// Framework message: an information box with a text and a title (both language texts).
constexpr int cMissatgeInformacio = 1126;

constexpr int cTextVersioBuida = 750;
constexpr int cTextVersioMesModerna = 751;
constexpr int cTextVersioMassaAntiga = 752;
constexpr int cTextErrorTransformacio = 753;
constexpr int cTitolVersioDades = 760;
constexpr int cTextCalTransformarAmbLEDGA7 = 761;
constexpr int cTextConfirmaTransformacio = 762;
constexpr int cTextAltresUsuarisConnectats = 763;
constexpr int cTextRecompteUsuarisFallat = 764;
constexpr int cTextTransformacioSensePregunta = 765;

void mostraInformacio(int parNumText)
{
    QObject* formulari = ConfiguracioContext().FormulariPrincipal;
    if (!formulari)
        return;
    // From a worker, posted: the window is the application thread's.
    if (!EsThreadDeFinestres()) {
        QCoreApplication::postEvent(formulari, new tM72Missatge(cMissatgeInformacio, parNumText, cTitolVersioDades));
        return;
    }
    tM72Missatge missatge(cMissatgeInformacio, parNumText, cTitolVersioDades);
    QCoreApplication::sendEvent(formulari, &missatge);
}

// The user's consent to an upgrade. Nobody to ask (an unattended run, a worker's thread) is a
// refusal, said on standard error and to the main window when there is one: data are never
// upgraded unasked.
bool confirmaTransformacio()
{
    if (OnPreguntaBD && EsThreadDeFinestres())
        return OnPreguntaBD(cTextConfirmaTransformacio, tM72BotonsBD(bdOK) | bdCancel, bdOK) == mrBD_OK;
    QTextStream(stderr) << QStringLiteral("Los datos de la empresa necesitan actualizarse y no hay a quién "
                                          "preguntarlo; no se actualizan (use /TRANSFORMAR1 para hacerlo sin pregunta).")
                        << Qt::endl;
    mostraInformacio(cTextTransformacioSensePregunta);
    return false;
}

QString taulaINI()
{
    return programa::Programa2() + QStringLiteral("INI");
}

// I_VERDAT and I_VERPAS2; empty when they cannot be read.
tM72ArrayOfVariant llegeixVersio(DbConnection& parConnexio)
{
    tM72ArrayOfVariant valors;
    try {
        DonaValorsSQLSimple(QStringLiteral("SELECT I_VERDAT,I_VERPAS2 FROM ") + taulaINI(), &parConnexio, valors);
    } catch (const DbEngineError&) {
        valors.clear();
    }
    return valors;
}

bool esPasPendent(const QVariant& parVerPas2)
{
    return parVerPas2.toString().trimmed() == QLatin1String("*");
}

// Upgrades that the program knows to be a single harmless step need no confirmation.
bool esTransicioConeguda(const QString& parGuardada, const QString& parVerDat)
{
    const QString programa2 = programa::Programa2();
    if (programa2 == QLatin1String("LG"))
        return parGuardada == QLatin1String("16.A005") && parVerDat == QLatin1String("16.A006");
    if (programa2 == QLatin1String("TX"))
        return parGuardada.mid(4, 3) == QLatin1String("001") && parVerDat == QLatin1String("17.B002");
    if (programa2 == QLatin1String("KV"))
        return parGuardada == QLatin1String("16.A00B") && parVerDat == QLatin1String("16.A00C");
    return false;
}

bool transformacioSenseConfirmar()
{
    const QStringList arguments = QCoreApplication::instance() ? QCoreApplication::arguments() : QStringList();
    for (const QString& argument : arguments)
        if (argument.toUpper() == QLatin1String("/TRANSFORMAR1"))
            return true;
    return false;
}

// The first row of a new company: every text empty, the generator fills I_ID, numbers and
// dates keep their defaults. It is saved as any row is, so a refusal rises as a save error.
void afegeixFilaINI(tM72DadesDeThread& parContext, DbConnection& parConnexio)
{
    tM72Taula ini(&parContext);
    ini.Connection = &parConnexio;
    ini.TableName = taulaINI();
    ini.Open();
    ini.Append();
    const tM72DefinicioCamps& camps = *ini.Definicio().DefCamps;
    for (int i = 0; i < camps.Count(); ++i) {
        const tM72DefinicioCamp& camp = *camps[i];
        // An empty text is no value for a number or a date.
        if (camp.NomCamp.compare(QLatin1String("I_ID"), Qt::CaseInsensitive) == 0
            || (camp.Tipus != tCaracter && camp.Tipus != tMemorandum))
            continue;
        ini.SetFieldByName(camp.NomCamp, QString(QLatin1String("")));
    }
    ini.Post();
}

// The data version this thread checks against: a second check's own while one runs.
thread_local const QString* tVerDatDelFil = nullptr;

const QString& verDatActual()
{
    return tVerDatDelFil ? *tVerDatDelFil : ConfiguracioContext().VerDat;
}

// The program code and data version of a second check, on this thread only (other threads
// keep reading the program's own); put back however it ends.
class ProgramaTemporal {
public:
    ProgramaTemporal(const QString& parPrograma2, const QString& parVerDat)
        : fIdentitat(ambPrograma2(parPrograma2)), fVerDat(parVerDat), fVerDatAnterior(tVerDatDelFil)
    {
        tVerDatDelFil = &fVerDat;
    }
    ~ProgramaTemporal() { tVerDatDelFil = fVerDatAnterior; }
    ProgramaTemporal(const ProgramaTemporal&) = delete;
    ProgramaTemporal& operator=(const ProgramaTemporal&) = delete;

private:
    static tM72IdentitatPrograma ambPrograma2(const QString& parPrograma2)
    {
        tM72IdentitatPrograma identitat = programa::Identitat();
        identitat.Programa2 = parPrograma2;
        return identitat;
    }
    programa::IdentitatTemporal fIdentitat;
    const QString fVerDat;
    const QString* fVerDatAnterior;
};

// False when the engine refuses the tables at their commit.
bool ConfirmaTaules(DbTransactionScope& parTaules)
{
    try {
        parTaules.Commit();
        return true;
    } catch (const DbEngineError&) {
        return false;
    }
}

}  // namespace

bool tM72DadesDeThread::CreaTaula(DbConnection& parConnexio, const tM72DefTaula& vDefTaula,
                                  tM72DriverElementDefs parElementsAIncloure)
{
    try {
        parConnexio.ExecuteScript(DonaDriver().Driver_DonaDDLCrearTaula(vDefTaula, parElementsAIncloure));
        return true;
    } catch (const DbEngineError&) {
        return false;
    }
}

// The server string may be empty: an empty server field is the embedded engine.
bool tM72DadesDeThread::fCreaBDEmpresaSenseTaules(const QString& parPrograma2, const QString& parExercici,
                                                  const QString& parNumEmpresa, DbConnection& parConnexio)
{
    if (parExercici.isEmpty() || parNumEmpresa.isEmpty())
        return false;
    if (Engine == te_FireBird)
        CreaCarpeta(DonaRutaDades(fDiscEmpresesFireBird));
    return DonaDriver().Driver_CreaBDEmpresa(IPServidor, parPrograma2, parExercici, parNumEmpresa,
                                             fDiscEmpresesFireBird, parConnexio);
}

void tM72DadesDeThread::CreaCarpetesRutaDades()
{
    const QString ruta = DonaRutaDades(fDiscEmpresesFireBird);
    for (int i = 3; i < ruta.size(); ++i)
        if (ruta.at(i) == u'\\')
            CreaCarpeta(ruta.left(i + 1));
}

bool tM72DadesDeThread::CreaBDEmpresa(const QString& parExercici, const QString& parNumEmpresa,
                                      bool parSenseOmplirTaules, tM72DriverElementDefs parElementsAIncloure,
                                      const std::function<void(DbConnection&)>& parDadesCreador)
{
    if (parExercici.isEmpty() || parNumEmpresa.isEmpty())
        return false;
    TancaBDEmpresa();
    const QString programa2 = programa::Programa2();
    if (Engine == te_FireBird)
        CreaCarpetesRutaDades();
    int pas = 0;
    const auto passa = [&pas]() {
        if (OnPasCreacioEmpresa)
            OnPasCreacioEmpresa(++pas);
    };
    EsborraCreacioNoAcabada(programa2, parExercici, parNumEmpresa);
    bool resultat = fCreaBDEmpresaSenseTaules(programa2, parExercici, parNumEmpresa, *fConnexioEmpresa);
    auto desfes = [&]() {
        resultat = false;
        DesconnectaINetejaParams(*fConnexioEmpresa);
        EsborraBDEmpresa(programa2, parExercici, parNumEmpresa);
    };
    try {
        if (resultat) {
            try {
                fConnexioEmpresa->Connect();
                passa();
            } catch (const DbEngineError&) {
                desfes();
            }
        }
        if (resultat) {
            InicialitzaDefinicioTaules(QString(), false);
            // Firebird does a transaction's metadata work at its commit, and each commit of it
            // costs as much again: every table goes in one. MariaDB commits each DDL statement
            // itself.
            std::optional<DbTransactionScope> taules;
            if (Engine == te_FireBird)
                taules.emplace(*fConnexioEmpresa);
            const int ultim = int(Taules.size()) - 1;
            for (int i = 0; i <= ultim; ++i) {
                if (Engine == te_MySql && OnProgresBD)
                    OnProgresBD(i, ultim);
                const tM72DefTaula& taula = Taules.at(i);
                if (taula.TipusBaseDades != tM72BD_Empresa || !taula.Nom.startsWith(programa2, Qt::CaseInsensitive))
                    continue;
                if (!CreaTaula(*fConnexioEmpresa, taula, parElementsAIncloure)) {
                    taules.reset();
                    desfes();
                    break;
                }
                passa();
            }
            if (resultat && taules && !ConfirmaTaules(*taules)) {
                taules.reset();
                desfes();
            }
        }
        // Made without them for speed; the data that make it a company are written safely.
        if (resultat)
            fConnexioEmpresa->SetForcedWrites(true);
        if (resultat && !parSenseOmplirTaules) {
            // The INI row and the program's rows are committed together, last: a database
            // stopped before this commit has no INI row and is known as unfinished.
            bool omplerta = true;
            {
                DbTransactionScope transaccio(*fConnexioEmpresa);
                afegeixFilaINI(*this, *fConnexioEmpresa);
                if (ConfiguracioContext().OnInicialitzaTaulesEmpresa)
                    omplerta = ConfiguracioContext().OnInicialitzaTaulesEmpresa(Taules, *fConnexioEmpresa,
                                                                               parExercici.toInt());
                if (omplerta && parDadesCreador)
                    parDadesCreador(*fConnexioEmpresa);
                if (omplerta) {
                    passa();
                    transaccio.Commit();
                    passa();
                }
            }
            if (!omplerta)
                desfes();
        }
    } catch (...) {
        // A hook or the first row that raised leaves no half-made company behind; its error is
        // the one that rises.
        try {
            desfes();
        } catch (...) {
        }
        throw;
    }
    ActualitzaEmpresaActual(parExercici, parNumEmpresa);
    if (fConnexioEmpresa->Connected())
        DonaDriver().Driver_ObraBDEmpresa(IPServidor, programa2, QString::number(parExercici.toInt() - 1),
                                          parNumEmpresa, fDiscEmpresesFireBird, *fConnexioEmpresaAnterior);
    TancaEmpresaAnteriorNoAcabada();
    return resultat;
}

void tM72DadesDeThread::EsborraCreacioNoAcabada(const QString& parPrograma2, const QString& parExercici,
                                                const QString& parNumEmpresa)
{
    // What a creation killed before its last commit left of this company is no company: it goes,
    // without a question (the creation may run unattended), and the company is made anew. A
    // finished company, or one that another connection holds, is kept, and the creation fails.
    bool noAcabada = false;
    {
        DbConnection connexio;
        try {
            DonaDriver().Driver_ObraBDEmpresa(IPServidor, parPrograma2, parExercici, parNumEmpresa,
                                              fDiscEmpresesFireBird, connexio);
            // A creation still running elsewhere holds it open: it is left to finish.
            noAcabada = connexio.Connected() && CreacioNoAcabada(connexio)
                        && DonaDriver().Driver_DonaConnexionsActives(connexio, parPrograma2, IPServidor, parExercici,
                                                                     parNumEmpresa, fDiscEmpresesFireBird)
                               <= 1;
        } catch (const DbEngineError& error) {
            if (error.Kind() == ekServerGone)
                throw;
        }
    }
    if (noAcabada)
        DonaDriver().Driver_EsborraBDEmpresa(IPServidor, parPrograma2, parExercici, parNumEmpresa, fDiscEmpresesFireBird);
}

bool tM72DadesDeThread::CreacioNoAcabada(DbConnection& parConnexio)
{
    return EstatEmpresa(parConnexio, taulaINI(), nullptr) == cEstatEmpresaNoAcabada;
}

bool tM72DadesDeThread::EsborraBDEmpresa(const QString& parPrograma2, const QString& parExercici,
                                         const QString& parNumEmpresa)
{
    if (parExercici.isEmpty() || parNumEmpresa.isEmpty())
        return false;
    const CompanyYearAndNumber empresa = ReadCompanyYearAndNumber(parExercici, parNumEmpresa);
    if (!empresa.IsValid())
        return false;
    if (empresa.year == fExercici && empresa.number == fNumEmpresa)
        TancaBDEmpresa();
    return DonaDriver().Driver_EsborraBDEmpresa(IPServidor, parPrograma2, parExercici, parNumEmpresa,
                                                fDiscEmpresesFireBird);
}

bool tM72DadesDeThread::EsborraDUP(const QString& parRutaDup)
{
    if (!fConnexioComu->Connected())
        ObraBDComu();
    return fConnexioComu->Connected() && DonaDriver().Driver_EsborraDUP(*fConnexioComu, parRutaDup);
}

bool tM72DadesDeThread::CreaCarpeta(const QString& parRutaCarpeta)
{
    if (!fConnexioComu->Connected())
        ObraBDComu();
    return fConnexioComu->Connected() && DonaDriver().Driver_CreaCarpeta(*fConnexioComu, parRutaCarpeta);
}

bool tM72DadesDeThread::CreaCarpetaDades()
{
    const QString ruta = DonaRutaDades(fDiscEmpresesFireBird);
    QString carpeta = DonaCampSeparat(ruta, 1, QStringLiteral("\\"));
    for (int i = 2; i <= ruta.count(u'\\') + 1; ++i) {
        const QString part = DonaCampSeparat(ruta, i, QStringLiteral("\\"));
        if (part.isEmpty())
            continue;
        carpeta += u'\\' + part;
        if (!CreaCarpeta(carpeta + u'\\'))
            return false;
    }
    return true;
}

int tM72DadesDeThread::RenombraBDEmpresa(const QString& parPrograma2, const QString& parExercici,
                                         const QString& parNumEmpresa, const QString& parNouPrograma2,
                                         const QString& parNouNumEmpresa)
{
    if (parExercici.isEmpty() || parNumEmpresa.isEmpty())
        return 4;
    // A number that cannot name a company answers the driver's codes: 3 the current, 2 the new.
    const QString numEmpresa = FourDigitsOrEmpty(parNumEmpresa, FormataNumEmpresa);
    const QString nouNumEmpresa = FourDigitsOrEmpty(parNouNumEmpresa, FormataNumEmpresa);
    if (numEmpresa.isEmpty())
        return 3;
    if (nouNumEmpresa.isEmpty())
        return 2;
    return DonaDriver().Driver_RenombraBDEmpresa(IPServidor, parPrograma2, parExercici, numEmpresa, parNouPrograma2,
                                                 nouNumEmpresa, fDiscEmpresesFireBird);
}

// ---- Data version

tM72ComparacioVerDats tM72DadesDeThread::ComparaVerDat(DbConnection& parBDaVerificar)
{
    const tM72ArrayOfVariant valors = llegeixVersio(parBDaVerificar);
    if (valors.size() != 2 || valors.at(0).isNull())
        return tM72VerDatBuida;
    // A fixed-length column: blanks only are no version.
    const QString guardada = valors.at(0).toString().trimmed();
    if (guardada.isEmpty())
        return tM72VerDatBuida;
    const QString& verDat = verDatActual();
    if (guardada != verDat)
        return guardada < verDat ? tM72VerDatMenor : tM72VerDatMajor;
    return esPasPendent(valors.at(1)) ? tM72VerDatMenor : tM72VerDatIguals;
}

tM72VerDades_ResultatTransformacio tM72DadesDeThread::TransformaDadesAVersioActualSiCal(
    DbConnection& parConnexio, const QString& parIPServidor, const QString& parExercici,
    const QString& parNumEmpresa, bool parPotMostrarMissatges, tM72DadesDeThread* parContext)
{
    tM72VerDades_ResultatTransformacio resultat = VerificaiTransformaVersioDades(
        parConnexio, parPotMostrarMissatges, parIPServidor, parExercici, parNumEmpresa, parContext);
    const QString producte = programa::Identitat().Programa;
    // Its data are upgraded by the accounting product.
    if (producte == QLatin1String("PLEXORA7") && resultat == tM72Transf_ErrorTransformacio)
        resultat = tM72Transf_CalTransformarAmbLEDGA7;
    if (producte == QLatin1String("NORDIX7") && resultat <= tM72Transf_OkTransformades) {
        ProgramaTemporal nx(QStringLiteral("NX"), ConfiguracioContext().VerDatNORDIX7);
        resultat = VerificaiTransformaVersioDades(parConnexio, parPotMostrarMissatges, parIPServidor, parExercici,
                                                  parNumEmpresa, parContext);
    }
    return resultat;
}

tM72VerDades_ResultatTransformacio tM72DadesDeThread::VerificaiTransformaVersioDades(
    DbConnection& parConnexio, bool parPotMostrarMissatges, const QString& parIPServidor,
    const QString& parExercici, const QString& parNumEmpresa, tM72DadesDeThread* parContext)
{
    tM72DadesDeThread* context = parContext ? parContext : ThreadPrincipal();
    const QString verDat = verDatActual();
    tM72VerDades_ResultatTransformacio resultat = tM72Transf_ErrorTransformacio;
    bool cridaTransformacio = true;
    if (programa::Programa2() != QLatin1String("NX")) {
        tM72ArrayOfVariant valors;
        try {
            DonaValorsSQLSimple(QStringLiteral("SELECT I_VERDAT FROM ") + taulaINI(), &parConnexio, valors);
        } catch (const DbEngineError&) {
            valors.clear();
        }
        if (valors.isEmpty())
            return tM72Transf_ErrorTransformacio;
        const QString guardada = valors.first().toString().trimmed();
        if (guardada.isEmpty())
            return tM72Transf_ErrorVerssioBuida;
        // The major part decides; the build only within the same major version.
        const int major = QString::compare(guardada.left(4), verDat.left(4));
        const int build = QString::compare(guardada.mid(4, 3), verDat.mid(4, 3));
        if (major > 0 || (major == 0 && build > 0))
            return tM72Transf_ErrorVerssioMesModerna;
        if (major == 0 && build == 0) {
            // Without an upgrade chain there is no pending pass to look for either.
            if (!OnTransformaVersioDades)
                return tM72Transf_OkNoCalTransformar;
            resultat = tM72Transf_OkNoCalTransformar;
            cridaTransformacio = false;
        } else if (!esTransicioConeguda(guardada, verDat)) {
            if (!transformacioSenseConfirmar() && !confirmaTransformacio())
                return tM72Transf_NoTransformades;
            // Never upgrade under another user's feet.
            if (!context)
                return tM72Transf_NoTransformades;
            const QString disc = (ThreadPrincipal() ? ThreadPrincipal() : context)->DiscEmpresesFireBird();
            int connexions = 0;
            try {
                connexions = context->DonaDriver().Driver_DonaConnexionsActives(
                    parConnexio, programa::Programa2(), parIPServidor, parExercici, parNumEmpresa, disc);
            } catch (const EM72Error&) {
                connexions = 0;
            }
            // The connection being checked is one of them: none means the count failed.
            if (connexions < 1) {
                mostraInformacio(cTextRecompteUsuarisFallat);
                return tM72Transf_NoTransformades;
            }
            if (connexions > 1) {
                mostraInformacio(cTextAltresUsuarisConnectats);
                return tM72Transf_NoTransformades;
            }
        }
    }
    if (cridaTransformacio && OnTransformaVersioDades) {
        try {
            resultat = OnTransformaVersioDades(parConnexio, parPotMostrarMissatges);
        } catch (const EM72Error&) {
            resultat = tM72Transf_ErrorTransformacio;
        }
    }
    if (resultat != tM72Transf_OkNoCalTransformar && resultat != tM72Transf_OkTransformades)
        return resultat;

    const tM72ArrayOfVariant valors = llegeixVersio(parConnexio);
    if (valors.size() < 2 || valors.at(0).toString().trimmed() != verDat)
        return tM72Transf_ErrorTransformacio;
    if (esPasPendent(valors.at(1))) {
        if (!context)
            return tM72Transf_ErrorTransformacio;
        RecreaProcessosEmpresa(parConnexio, *context);
        ExecutaSQLAmbOpcions({QStringLiteral("UPDATE ") + taulaINI() + QStringLiteral(" SET I_VERPAS2=' ' ")},
                             tM72Opcions(), &parConnexio);
    }
    return resultat;
}

// The second pass of an upgrade: every company table gets its processes again.
void tM72DadesDeThread::RecreaProcessosEmpresa(DbConnection& parConnexio, tM72DadesDeThread& parContext)
{
    const QString programa2 = programa::Programa2();
    const bool filPrincipal =
        QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
    for (const tM72DefTaula& taula : parContext.Taules) {
        if (taula.TipusBaseDades != tM72BD_Empresa || !taula.Nom.startsWith(programa2, Qt::CaseInsensitive))
            continue;
        if (filPrincipal)
            QCoreApplication::processEvents();
        parContext.CreaTaula(parConnexio, taula, tM72DriverElementDefs(te_edProcessos));
    }
}

void tM72DadesDeThread::MostraMissatgesErrorTransformacio(tM72VerDades_ResultatTransformacio parResultat)
{
    switch (parResultat) {
    case tM72Transf_CalTransformarAmbLEDGA7:
        mostraInformacio(cTextCalTransformarAmbLEDGA7);
        break;
    case tM72Transf_ErrorVerssioMassaAntiga:
        mostraInformacio(cTextVersioMassaAntiga);
        break;
    case tM72Transf_ErrorVerssioMesModerna:
        mostraInformacio(cTextVersioMesModerna);
        break;
    case tM72Transf_ErrorVerssioBuida:
        mostraInformacio(cTextVersioBuida);
        break;
    case tM72Transf_ErrorTransformacio:
        mostraInformacio(cTextErrorTransformacio);
        break;
    default:
        break;
    }
}
