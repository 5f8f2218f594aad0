/*
 * Takes the converter from start-up to its exit code. The entry function starts the old framework,
 * fills the hooks, puts the settings in ConfiguracioConvertidor and the mode's values in
 * ValorsModeConvertidor, connects to the old data and hands over to ExecutaMode. An import works
 * on an open company database, a transformation only on files, and the interactive mode on the
 * company list. Each mode answers a trs_ code; a standard exception raised from the reading of the
 * settings onwards becomes a message and trs_ErrorInesperat, and the closing steps follow in both
 * cases.
 */
#include "ConverterProgram.h"

#include "ConverterHelp.h"
#include "ConverterHooks.h"
#include "EngineBinding.h"
#include "DataServer.h"
#include "DbConnection.h"
#include "LanguageTexts.h"
#include "M61ERR.h"
#include "M61VGLOB.h"
#include "M72.BD.Driver.h"
#include "OldFrameworkStartup.h"
#include "OldMessages.h"
#include "OldUtilities.h"
#include "PY111.Importacio.h"
#include "PY190.Importacio.h"
#include "PYVAR.h"
#include "TXVAR.h"
#include "TRMAIN.h"
#include "TRMAINF.h"
#include "TREMPL.h"
#include "StoredRtf.h"
#include "TRCopiaTaula.h"
#include "TRTRAR.h"
#include "TRTXImporta.h"
#include "TX200.TriaEmpresa.h"
#include "TX200.Importacio.h"
#include "TXTRASPAS.h"
#include "W21VisorHTML.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <memory>

namespace {

// Numbers of language texts. The first is the caption of the notices; the others have places
// filled by OmpleTexteConvertidor: company and year for 19860 and 19861, the model for 19862, the
// two file names for 19863 and the exception's message for 19864.
constexpr int kTitolAvisConvertidor = 19010;
constexpr int kTextValorsImportacio = 19860;
constexpr int kTextEmpresaNoOberta = 19861;
constexpr int kTextImportacioNoDisponible = 19862;
constexpr int kTextTransformacioFallida = 19863;
constexpr int kTextErrorInesperat = 19864;

QString TexteConvertidor(int parNumero)
{
    return M61GLOB->Texte(parNumero);
}

QString OmpleTexteConvertidor(const QString& parText, const QStringList& parValors)
{
    return OmpleTexteTraspas(parText, parValors);
}

// An old compressed RTF memo as the RTF text the current program stores.
QString LlegeixRTFAnticConvertidor(TM61Taula& parTaula, const QString& parCamp)
{
    // The memo is unpacked into memory first. Latin-1 then turns each byte into the character of
    // the same code, so bytes above 127 are not taken for UTF-8 sequences.
    QBuffer document;
    document.open(QIODevice::ReadWrite);
    CarregaRTFDeCamp(document, parTaula, parCamp);
    return QString::fromLatin1(document.data());
}

void AvisaConvertidor(const QString& parText)
{
    MostraMissatgeM61(parText, m61Error, m61b::Ok, 0, TexteConvertidor(kTitolAvisConvertidor));
}

// The start-up settings of the run (language, program code, server, engine, drive) in the old
// framework's module and the converter's own.
void InicialitzaTraspas(const QStringList& parArguments, const QString& parModul, const QString& parIdentificador,
                        const std::function<QString()>& parLlegeixClauEntrada)
{
    TM61GLOB& glob = *M61GLOB;
    glob.PosaModul(parModul);
    tTRConfiguracioInici configuracio = LlegeixConfiguracioInici(parArguments, parModul, parIdentificador);
    // The callback is asked only when the command line carries no password, so a run that has one
    // does not read standard input. Trimming drops the line end.
    if (!configuracio.ClauALaLinia && parLlegeixClauEntrada)
        configuracio.Clau = parLlegeixClauEntrada().trimmed();
    glob.CodiIdioma = static_cast<quint8>(configuracio.Idioma);
    glob.CodiModulFitxers = configuracio.Programa;
    glob.CodiComplement = configuracio.Identificador;
    // Comes after CodiIdioma is set, because the language to open depends on it.
    ObreIdiomaConvertidor();
    ConfiguracioConvertidor() = configuracio;
}

// The root folder of the old installation: the program's drive or a data server, else G:.
void PosaCarpetaArrelConvertidor()
{
    const QString programa = M61GLOB->CarpetaPrograma.toUpper();
    const bool unitatC = programa.startsWith(QLatin1String("C:"));
    M61GLOB->PosaCarpetaArrel(DadesClientServidor || unitatC ? QStringLiteral("C:\\VELTR\\") : QStringLiteral("G:\\VELTR\\"));
}

// Goes through its conditions in order, each with its own exit code: valid company and year, open
// database, confirmed folder, registered import. The numbers are checked first, before a window or
// a connection exists.
int ExecutaImportacio(const tTRValorsMode& parValors)
{
    if (!EsNumeroEmpresaValid(parValors.Empresa) || !EsExerciciValid(parValors.Exercici)) {
        AvisaConvertidor(OmpleTexteConvertidor(TexteConvertidor(kTextValorsImportacio), {parValors.Empresa, parValors.Exercici}));
        return trs_ValorsImportacio;
    }
    TMainFormF principal;
    const tTRConfiguracioInici& configuracio = ConfiguracioConvertidor();
    // Declared before the connection, so it is destroyed after it.
    const std::unique_ptr<tM72BD_Driver> driver = CreaDriverEngine(configuracio.MySql ? te_MySql : te_FireBird);
    DbConnection connexio;
    driver->Driver_ObraBDEmpresa(configuracio.Servidor(), configuracio.Modul, parValors.Exercici, parValors.Empresa,
                                 QString(configuracio.Disc), connexio);
    if (!connexio.Connected()) {
        AvisaConvertidor(OmpleTexteConvertidor(TexteConvertidor(kTextEmpresaNoOberta), {parValors.Empresa, parValors.Exercici}));
        return trs_EmpresaNoOberta;
    }
    const QString clau = ClauCarpetaImportacio(parValors.Model);
    bool trobada = false;
    // The folder is kept in the company database under the model's key. LlegeixCarpetaImportacio
    // reports through trobada, which is handed on to GuardaCarpetaImportacio.
    QString carpeta = LlegeixCarpetaImportacio(connexio, clau, trobada);
    if (!ConfirmaCarpetaDadesM61(carpeta, clau))
        return trs_ImportacioCancellada;
    // Saved only after the confirmation, but before the import is looked up, so the folder is
    // remembered even when the model turns out to have no import.
    GuardaCarpetaImportacio(connexio, clau, carpeta, trobada);
    const auto importacio = ImportacionsDadesM61().find(parValors.Model);
    // An entry whose function is empty counts as a missing one; calling it would throw.
    if (importacio == ImportacionsDadesM61().end() || !importacio->second) {
        AvisaConvertidor(OmpleTexteConvertidor(TexteConvertidor(kTextImportacioNoDisponible), {parValors.Model}));
        return trs_ImportacioNoDisponible;
    }
    tTRDadesImportacio dades;
    dades.Periode = parValors.Periode;
    dades.Complementaria = parValors.Complementaria;
    dades.FiltreEmpreses = parValors.FiltreEmpreses;
    dades.CarpetaDades = carpeta;
    dades.Empresa = parValors.Empresa;
    dades.Exercici = parValors.Exercici;
    dades.Usuari = parValors.UsuariImportacio;
    return importacio->second(connexio, dades) ? trs_Correcte : trs_ImportacioSenseDades;
}

// The old report file parOrigen becomes the report document parDesti; nothing is written when
// the transformation fails, and a document is replaced only once it is whole.
// A file the current program names is read and written where it says; one of the old program's
// form stays within the installation and the temporary folder.
QString FitxerTransformacio(const QString& parCami)
{
    return EsCamiPrograma(parCami) ? QDir::cleanPath(parCami) : CamiLocal(parCami);
}

// Builds the whole document in memory before the target is opened, so an unreadable source or a
// refused transformation leaves an existing parDesti as it was.
bool TransformaFitxerInforme(const QString& parModul, const QString& parOrigen, const QString& parDesti)
{
    // The document's name without folder or extension.
    QString nomInforme = QFileInfo(FitxerTransformacio(parDesti)).completeBaseName();
    // Without the hook the list stays empty and the transformation still runs.
    tM72DefTaules taules;
    if (ProcedureDefinicioTaules)
        ProcedureDefinicioTaules(taules, QString());
    QFile origen(FitxerTransformacio(parOrigen));
    if (!origen.open(QIODevice::ReadOnly))
        return false;
    QBuffer memoria;
    memoria.open(QIODevice::ReadWrite);
    if (!ProcedureTransformaInforme
        || !ProcedureTransformaInforme(parModul, origen, memoria, QString(), nomInforme, taules, QString()))
        return false;
    // QSaveFile writes to a temporary file and puts it in place of the target only in commit,
    // which answers false after a failed write; ExecutaTransformacio then reports the failure.
    QSaveFile desti(FitxerTransformacio(parDesti));
    if (!desti.open(QIODevice::WriteOnly))
        return false;
    desti.write(memoria.data());
    return desti.commit();
}

int ExecutaTransformacio(const tTRValorsMode& parValors)
{
    if (TransformaFitxerInforme(ConfiguracioConvertidor().Modul, parValors.Origen, parValors.Fitxer))
        return trs_Correcte;
    AvisaConvertidor(OmpleTexteConvertidor(TexteConvertidor(kTextTransformacioFallida), {parValors.Origen, parValors.Fitxer}));
    return trs_Transformacio;
}

// Interactiu only leaves the switch: the main window is created after it, so a transformation runs
// without one.
int ExecutaMode(tTRMode parMode, const tTRValorsMode& parValors)
{
    switch (parMode) {
    case tTRMode::Importacio:
        return ExecutaImportacio(parValors);
    case tTRMode::Transformacio:
        return ExecutaTransformacio(parValors);
    case tTRMode::Interactiu:
        break;
    }
    TMainFormF principal;
    return ExecutaTraspasInteractiu();
}

}  // namespace

int ExecutaTransTXM61M72(const QStringList& parArguments, const std::function<QString()>& parLlegeixClauEntrada)
{
    // Drops the program's path, leaving the switches. The readers of the settings and of the
    // mode's values further down still receive the whole line.
    const QStringList commutadors = parArguments.mid(1);
    InicialitzaMarcAntic(commutadors);
    // The old shell's units start before the main block: its error window takes the errors no
    // window handles.
    InicialitzaUnitatsShell();
    // F1's pages: the converter's own help archive beside it.
    PosaFitxerAjudaAplicacioM61(QDir(DonaCarpetaLlibreriesCB()).filePath(QString::fromLatin1(kFitxerAjudaConvertidor)));
    InicialitzaUnitatPYVAR();
    // The tax unit starts after the payroll one: its key builder is the one left installed.
    InicialitzaUnitatTXVAR();
    OmpleHooksConvertidorTX();
    RegistraImportacio111();
    RegistraImportacio190();
    RegistraImportacio200(TriaEmpresaM61);
    OmpleHooksTraspasTX();
    // Without this hook ExecutaTraspasInteractiu would count each pass as rejected and open no
    // transfer window.
    OnExecutaFinestraTraspas = ExecutaFinestraTraspas;
    OnLlegeixRTFAntic = LlegeixRTFAnticConvertidor;
    // Holds only until InicialitzaTraspas replaces it with the identifier from the settings.
    M61GLOB->CodiComplement = QStringLiteral("TR");
    int codi = trs_Correcte;
    try {
        InicialitzaTraspas(parArguments, QStringLiteral("TX"), QString(), parLlegeixClauEntrada);
        // Needs the language that InicialitzaTraspas has just opened.
        QApplication::setApplicationDisplayName(TexteConvertidor(19000));
        CalculaCarpetaPrograma();
        bool connectat = false;
        DetectaServidorDades(connectat, commutadors);
        // Connections are created here only when the detection has not already connected, and they
        // must exist before ConnectaServidorDades uses them.
        if (!connectat) {
            CreaConnexionsCB();
            ConnectaServidorDades();
        }
        // Depends on the program's folder and on DadesClientServidor, so it follows both the
        // folder's calculation and the server's detection.
        PosaCarpetaArrelConvertidor();
        ValorsModeConvertidor() = LlegeixValorsMode(parArguments);
        codi = ExecutaMode(TriaMode(ValorsModeConvertidor()), ValorsModeConvertidor());
    } catch (const std::exception& error) {
        AvisaConvertidor(OmpleTexteConvertidor(TexteConvertidor(kTextErrorInesperat), {QString::fromUtf8(error.what())}));
        codi = trs_ErrorInesperat;
    }
    // Placed after the catch so that a reported failure closes the connections and units too. The
    // notice above still needs the framework, which is ended only now.
    AlliberaConnexionsCB();
    FinalitzaUnitatsShell();
    PosaFitxerAjudaAplicacioM61(QString());
    FinalitzaMarcAntic();
    // Resets the shared settings, the password among them, so that a later call in the same
    // process starts from the defaults.
    ConfiguracioConvertidor() = tTRConfiguracioInici();
    return codi;
}
