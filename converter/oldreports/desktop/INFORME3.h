#pragma once

// TInforme3: the component through which the old framework runs a report. The caller names the
// report (a row of a report library table, or an .IFR file), hands over the tables (alias
// list), a language file and variables, sets the preview's options, then either runs it
// (Executa: the shared preview, or straight to the printer with the report's paper and
// orientation, the printer's own put back afterwards) or takes the loaded report (DonaInforme)
// and drives it itself. The widget-free rules are in INFORME3.Regles.h.

#include "AliasDef.h"
#include "INFORME3.Regles.h"
#include "Informe.h"

#include <QMetaObject>
#include <QStringList>

#include <functional>
#include <memory>

class TFitxerDLL;
class TM61Taula;
class tM72Printer;

class TInforme3 {
public:
    TInforme3();
    ~TInforme3();
    TInforme3(const TInforme3&) = delete;
    TInforme3& operator=(const TInforme3&) = delete;

    // ---- Published properties
    QString FitxerInforme() const { return fFitxerInforme; }
    // Loads at once; an empty name frees the report. On failure the name is cleared and the
    // reader's error passes on.
    void SetFitxerInforme(const QString& parFitxer);
    TLlistaAliases* LListaAliases() const { return fAliases; }
    void SetLListaAliases(TLlistaAliases* parLlista);
    bool Preview = true;
    QString Titol;
    int Idioma() const { return fIdioma; }
    void SetIdioma(int parIdioma);
    int Decimals() const { return fDecimals; }
    // A negative count applies the report's own decimals.
    void SetDecimals(int parDecimals);
    TFitxerDLL* FitxerIdioma() const { return fFitxerIdioma; }
    void SetFitxerIdioma(TFitxerDLL* parFitxer);
    TM61Taula* Llibreria = nullptr;
    QString Nom() const { return fNom; }
    // Loads at once when the library is open; raises "Informe X no encontrado en librería" when
    // the name is not there (Nom keeps it).
    void SetNom(const QString& parNom);
    QStringList Variables() const { return fVariables; }
    void SetVariables(const QStringList& parVariables);
    bool FontAlternativa() const { return fFontAlternativa; }
    void SetFontAlternativa(bool parValor);
    using TNotifyNext = std::function<bool(TInforme&, TOperacioNext)>;
    const TNotifyNext& OnNext() const { return fOnNext; }
    // An empty handler gives the report back its own navigation.
    void SetOnNext(const TNotifyNext& parHandler);
    bool ShowPrintDialog = true;

    // ---- Set by the print queue from a job's options, read by Previsualitza
    bool PermetConfigurar = true;
    bool PermetRedefinir = true;
    bool PermetEnviar = true;  // at creation: the user holds a level for operation 10232
    bool PermetExportar = true;
    quint8 TipusBotoFi = 0;    // 0 print, 1 print several, 2/3 e-mail(s), 4/5 fax(es)
    QString TitolPreview;
    // The report may be exported as an electronic invoice (the export hint lists it).
    bool PermetExportacioXml = false;

    // The report's printer (none: the runner's own over the system's printers).
    tM72Printer* Impressora = nullptr;

    // ---- Operations
    // Makes sure a report is loaded: the file first, else the library; raises "Informe No
    // Cargado" when neither gives one. The language index is applied again in every case.
    void Carrega();
    TInforme* DonaInforme();
    // The loaded report, or none (no loading).
    TInforme* InformeCarregat() const { return fInforme.get(); }
    // Preview (Previsualitza) or print with the report's paper and orientation.
    void Executa();
    // Prints the range and copies the print settling already gave (a queued job settles them on
    // the main thread), with the report's paper and orientation, without the print dialog.
    void ImprimeixPreparat();
    // Shows the report in the shared preview: its modal result (4 without pages, 8 when a field
    // hint handed the running report back).
    int Previsualitza();

    // The printer this runner prints on.
    tM72Printer& ImpressoraInforme();

private:
    void carregaDeStream(const QByteArray& parDades);
    void copiaVariables();
    void imprimeix();

    QString fFitxerInforme;
    TLlistaAliases* fAliases = nullptr;
    // Dropped (through the setter) when the alias list is destroyed.
    QMetaObject::Connection fAliasesDestruides;
    int fIdioma = -1;
    int fDecimals = 2;
    TFitxerDLL* fFitxerIdioma = nullptr;
    QString fNom;
    QStringList fVariables;
    bool fFontAlternativa = false;
    TNotifyNext fOnNext;
    std::unique_ptr<TInforme> fInforme;
    int fIdiomaInforme = 0;
    int fDecimalsInforme = 2;
    QString fNomFitxerIdioma;
    std::unique_ptr<tM72Printer> fImpressoraPropia;
};
