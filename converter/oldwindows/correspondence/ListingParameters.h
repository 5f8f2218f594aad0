#pragma once

// The parameters of an old listing run: up to 101 strings, free slots holding the character of
// code 1. A control parameter is the character of code 2, a NAME, code 2 again and a value
// ("PREVIEWBOTONFIN:" and "PREVIEWTITULO:" carry a colon instead of the second code 2); every
// other string is an ordinary parameter that travels with the job to the caller's callbacks.
// This unit reads them and works out what they set on the report and its preview before the
// report runs (the listing run applies the result to its report loader).

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

constexpr int kMaxParametresLlistat = 101;
constexpr int kMaxFitxersLlistat = 16;

// A free parameter slot: the one-character text of code 1.
QString ParametreLliure();
bool EsParametreLliure(const QString& parParametre);

// A control parameter's string: code 2, NAME, code 2 and the value; for a NAME ending in ":"
// the colon stands in for the second code 2.
QString ParametreControl(const QString& parNom, const QString& parValor = QString());

// Whether one string begins with NAME's marker.
bool TeParametre(const QString& parNom, const QStringList& parParametres);
// The value of the first string beginning with NAME's marker (at most 1000 characters, 10 for
// COPIAS), else empty; answers whether one was found.
bool DonaValorParametre(const QString& parNom, QString& parValor, const QStringList& parParametres);
// The job's parameter list: every string up to the first free slot.
QStringList ParametresFinsLliure(const QStringList& parParametres);

// The printer the OBLIGAIMPRESORA parameters ask for: 0 keeps the configured printer, 2 the
// program's second printer, 1 the first (also without the parameter and for any other value).
int ImpressoraObligada(const QStringList& parParametres);

// What the control parameters set on a report and its preview. Built from the report's values
// before the parameters apply (TOpcionsControlLlistat::Inicials), then changed by
// AplicaParametresControlLlistat.
struct TOpcionsControlLlistat {
    // The report's copy count (COPIAS adds n - 1 for each occurrence).
    qint32 Copies = 1;
    // Label start (PRIMERAETIQUETA): the first position n - 1 and, with a second number, the
    // second position m - 1; unset: the report's own.
    std::optional<qint32> PrimeraEtiqueta1, PrimeraEtiqueta2;
    // OBLIGABANDEJA: the bin is forced, its code that of the printer's n-th bin (0 for n < 1).
    bool SafataForcada = false;
    int CodiSafata = 0;
    // The preview's switches (configuration, modification, export, e-mail/fax, final button
    // kind, title).
    bool PermetConfigurar = true;
    bool PermetRedefinir = true;
    bool PermetExportar = true;
    bool PermetEnviar = true;
    quint8 TipusBotoFi = 0;
    QString TitolPreview;
    // The report's bytes the engine reads.
    bool PreviewAmbNumRegistres = false;
    bool IgnoraMidaPaper = false;
    bool ReusaPaginaPerColumnes = false;
    bool ImpressioRapida = false;
    bool PDFRectificable = true;
    bool MembreteGeneralSempre = false;
    bool SensePautat = false;
    bool ExportacioXml = false;
    bool SenseHintPreview = false;
    // The document's e-mail data.
    QString CodiEMail, EmpresaEMail, PersonaEMail, AdrecaEMail, FaxEMail, DomiciliEMail, LocalitatEMail,
        PaisEMail, AssumpteEMail, BusquedaEMail;

    // The starting values: the report's copies and short title, and whether the user may send
    // (a level on operation 10232).
    static TOpcionsControlLlistat Inicials(qint32 parCopies, const QString& parTitolCurt, bool parPermetEnviar);
};

// The code of the printer's n-th bin (1-based), for OBLIGABANDEJA.
using TDonaSafataImpressora = std::function<int(int Safata)>;
// The marker file "C:\VELTR\M61_NO_RECTIFICAR_PDF.TXT" is on the local disk.
bool ExisteixMarcaNoRectificarPDF();

// Every string tested against every name, in the table's order; later strings win. The short
// title is the subject for a blank ASUNTO_EMAIL.
void AplicaParametresControlLlistat(TOpcionsControlLlistat& parOpcions, const QStringList& parParametres,
                                    const QString& parTitolCurt, const TDonaSafataImpressora& parDonaSafata,
                                    bool parMarcaNoRectificarPDF);
