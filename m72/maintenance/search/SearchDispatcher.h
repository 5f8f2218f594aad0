#pragma once

// The main window's lookups by number (message 1135): what each search code shows in the
// search window (a table, a table with fixed conditions, or a list built in memory for the
// search), how the search is pre-filled from the focused control and how the chosen value goes
// back into it. The window itself is reached through tM72FinestraBuscarB, so that all of this
// runs without a display.

#include "DBGridSQL.h"
#include "M72.BD.Estruc.h"
#include "M72.Defs.Missatges.h"
#include "M72.Defs.TaulaTemporal.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <memory>

// What a caller sets on the search window and reads back from it. The window (desktop part)
// derives from it; the dispatcher and its tests only see this.
class tM72FinestraBuscarB {
public:
    virtual ~tM72FinestraBuscarB() = default;

    QStringList Taules;
    QList<tM72ConficioFiltreBusca> FiltresExterns;
    DbConnection* ConnexioEspecial = nullptr;
    QString SQLEspecial;
    bool RefrescAutomatic = false;
    bool MantenirFiltreSeccionsArticles = false;
    QString MostrarArticlesDeSeccio;
    QString MostrarClientsDeVenedor;
    QString MostrarPreClientsDeVenedor;

    virtual bool MostrarF2() const = 0;
    virtual void PosaMostrarF2(bool parMostrar) = 0;
    virtual bool MostrarEsborrarRegistre() const = 0;
    virtual void PosaMostrarEsborrarRegistre(bool parMostrar) = 0;
    // Modal: 1 a row was chosen, 2 cancelled, 6 F2 pressed.
    virtual int MostraFinestra(const QString& parCampOnBuscar, const QString& parValorABuscarPredefinit,
                               const QString& parValorTaulaPredefinida) = 0;
    virtual QString ValorResultat() const = 0;
    virtual QString ValorResultatColumna2() const = 0;
    virtual QString ValorResultatColumnaPYCTR_C_LINEA() const = 0;
    virtual QString ValorResultatTaula() const = 0;
    // Releases the window; nothing may be read afterwards.
    virtual void TancaFinestra() = 0;
};

// The focused control as the dispatcher sees it. Unset writers do nothing.
struct tM72ControlBusca {
    bool EsEdit = false;          // a typed edit (also a string grid's cell editor)
    bool EsCellaGrid = false;     // a string grid's current cell without its editor
    QString Text;                 // the edit's text, or the grid's current cell
    QString TextSenseFormat;      // the edit's unformatted text
    bool DinsPregunta = false;    // the control sits in a question
    int Any = 0;                  // the question's year
    QString TipusPregunta;        // the question's class name
    QString ValorPregunta;        // its section, department, article or agreement number
    std::function<void(const QString& parText)> Escriu;
    std::function<void(int parTag)> PosaTag;
    // A question answered by the company selection: its text and year.
    std::function<void(const QString& parEmpresa, int parAny)> EscriuEmpresa;
    // The question of the same panel bound to "#CLIENTE#" (code 10325).
    std::function<void(const QString& parText)> EscriuClient;
    // The class name of the form holding the control (empty outside a form).
    QString ClasseFormulari;
    // The selected folder of the folder tree named "Carpeta" beside the control (empty: none),
    // and moving that tree to a folder ("DESKTOP\DRIVES\..." form).
    QString CarpetaVeina;
    std::function<void(const QString& parCarpeta)> MouCarpetaVeina;
    // The active form's class name, and the text of its first question of a class (empty: none).
    QString ClasseFormulariActiu;
    std::function<QString(const QString& parClassePregunta)> TextPreguntaFormulariActiu;
};

// The company-and-year selection's arguments.
struct tM72ParamsSeleccioEmpresa {
    bool MostrarNNNN = false;
    bool PotCanviarExercici = true;
    int Any = 0;
    QString Modul;
    bool AmagaEmpresaOberta = false;
};

// A file-open dialog: the file must exist; empty answer when cancelled.
struct tM72DialegObrirFitxer {
    QString CarpetaInicial;
    QString Extensio;     // default extension, "PDF"
    QString NomFitxer;    // "*.PDF"
    QString Titol;
    QString Filtre;
};

// What the dispatcher needs of the program. Unset services: texts read empty, no window can
// be made (the lookup answers 2), no company selection (answer 2).
struct tM72ServeisBusca {
    std::function<QString(int parNumText)> Text;
    int Idioma = 1;
    std::function<std::unique_ptr<tM72FinestraBuscarB>()> CreaFinestraBuscar;
    std::function<tM72ControlBusca()> ControlActiu;
    std::function<int(const tM72ParamsSeleccioEmpresa& parParams, QString& parEmpresa, int& parAny)>
        SeleccionaEmpresaExercici;
    // The texts-and-attachments database (postal codes); null when it cannot be opened.
    std::function<DbConnection*()> ConnexioTextes;
    // The company database, for the lists read from it; null without an open company.
    std::function<DbConnection*()> ConnexioEmpresa;
    // The running program's module code (Programa2).
    QString Programa2;
    // The accounting product's database of the company, opened when configured; null otherwise.
    std::function<DbConnection*()> ConnexioComptabilitat;
    // Tells the user why a search shows nothing (an information message).
    std::function<void(const QString& parText)> Avisa;
    // Sends the main window a framework message (the bank-account check of 10044).
    std::function<qintptr(int parMissatge, qintptr parWParam, qintptr parLParam)> EnviaAPrincipal;
    // The full name of the chosen file; empty when cancelled or without a display.
    std::function<QString(const tM72DialegObrirFitxer& parDialeg)> ObreFitxer;
    // The focused edit's own editor: the expression builder on a condition or formula edit
    // (codes 10006 and 10140) and the payment-terms assistant (10029, 10030 and 10054); the new
    // text on OK, none when cancelled or when the control has no such editor.
    std::function<std::optional<QString>(int parCodi)> ObreEditorDelControl;
    // The main context's table definitions; temporary lists are appended here for one search.
    tM72DefTaules* DefTaules = nullptr;
};

// What a search has in hand while its window is being set up; the program's hook fills it.
struct tM72ContextBusca {
    const tM72ServeisBusca& Serveis;
    tM72FinestraBuscarB& Finestra;
    tM72TaulaMemoria* Taula = nullptr;
    // Free the connection below after the search (a hook may keep its own).
    bool AlliberaConnexio = true;
    std::unique_ptr<tM72ConnexioTemporal>& Connexio;
};

// The application's own codes: true when the hook configured the window for the code.
using tM72OnConfiguraBuscarPrograma = std::function<bool(int parCodi, tM72ContextBusca& parContext)>;
extern tM72OnConfiguraBuscarPrograma OnConfiguraBuscarPrograma;

// Answers of a lookup.
inline constexpr int cBuscaTriat = 1;
inline constexpr int cBuscaCancelat = 2;
inline constexpr int cBuscaF2 = 6;

// Handles message 1135 and sets its result: 1 chosen and written back, 2 cancelled or not
// available, 6 F2, the dialog's answer for the company selection, 0 for a code nothing claims.
// Errors of the window and of the database rise; the lists built for the search are freed
// on every way out.
void DespatxaBusqueda(tM72Missatge& parMissatge, const tM72ServeisBusca& parServeis);

// ---- Temporary lists (also for the program's hook)

// A list definition appended to the definitions: name, title text, colour (red, green, blue)
// and fixed columns; not configurable. The reference is valid until the list changes.
tM72DefTaula& AfegeixDefTemporal(tM72DefTaules& parDefs, const QString& parNom, quint16 parTitol,
                                 unsigned int parColorRGB, int parColumnesFixes);
// A text field of that length; the first one added is the key.
void AfegeixCampText(tM72DefTaula& parDef, const QString& parNom, quint16 parLongitud,
                     tM72AccesCampEdGlo parAcces = d_Total);
// The memory table of the last appended definition, with these rows (values by field order).
tM72TaulaMemoria& OmpleTaulaTemporal(tM72ContextBusca& parContext, const QList<QVariantList>& parFiles);

// A colour given as red, green, blue in the stored blue-green-red order.
constexpr unsigned int ColorRGB(unsigned int parR, unsigned int parG, unsigned int parB)
{
    return parR | (parG << 8) | (parB << 16);
}
inline constexpr unsigned int cColorBlau = ColorRGB(0, 117, 234);
inline constexpr unsigned int cColorMarro = ColorRGB(128, 64, 0);
inline constexpr unsigned int cColorVerd = ColorRGB(5, 122, 5);
inline constexpr unsigned int cColorVermell = ColorRGB(234, 0, 0);
inline constexpr unsigned int cColorLila = ColorRGB(128, 0, 128);

// A fixed condition of a search.
tM72ConficioFiltreBusca CondicioBusca(const QString& parCamp, tM72CondicioFiltre parCondicio, const QVariant& parValor,
                                      tM72OperadorBooleaCondicioFiltre parOperador = tobcf_and);

// ---- Pieces of the rules, apart for their tests

// The pre-fill of the search from the control's text for a code.
QString ValorPredefinit(int parCodi, const QString& parText);
// Codes 10138 and 10243: the prefix kept and the value searched.
void SeparaPrefix(const QString& parText, QChar parSeparadorDecimal, QString& parPrefix, QString& parValor);
// Code 10250: the letters of "EMAHS" in the text, in their order, and the chosen one unless present.
QString CombinaLletres(const QString& parText, const QString& parTextSenseFormat, const QString& parValor);
