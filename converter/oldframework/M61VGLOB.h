#pragma once

// TM61GLOB: the one global state object of the old framework inside the converter (module
// codes, folders, open company and user, command-line flags, the table list and the shared
// table objects of the framework's own files). Folders are the old program's Windows paths
// and always end in "\".

#include "FieldDictionary.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class QObject;
class TM61Taula;
class TM61Idioma;

// One slot of the table list.
struct M61DefFitx {
    QString Nom;            // at most 5 characters; empty marks a free slot
    QString NomAlternatiu;  // a second name that finds the slot
    QString Claus;          // key expressions of TAG1, TAG2, ... separated by the character 0
    qint16 TextOrdres = 0;
    qint16 TextTaula = 0;
    qint16 Operacio = 0;
    std::unique_ptr<TCampoDefs> Camps;
    TM61Taula* Taula = nullptr;  // shared table of the slot, created on first use
    qint32 CampsTitolats = 0;
    qint32 NombreCamps = 0;
    quint32 ColorVora = 0;
    quint32 ColorVoraInterior = 0;
};

constexpr int kNombreFitxers = 72;

// One assignable operation's access record (operations 10000 to 10310).
struct TM61Acces {
    quint8 Nivell = 0;           // the current user's level: 0, 1 (read only) or 3
    quint8 Marca = 0;            // set on one operation of a group by the access-rights window
    quint8 NivellsPermesos = 0;  // bit 0 level 0, bit 1 level 1, bits 2 and 3 full access
    quint8 NivellDefecte = 0;    // the level a new access profile gives
    quint8 CondicioEmpresa = 0;  // bit 0 usable with no company open, bit 1 with one open
};
constexpr int kNombreAccessos = 311;

// One of the main window's tool-button slots (records 1 to 45 of BotonsOperacio).
struct TM61BotoOperacio {
    qint32 Operacio = 0;          // the operation the button opens; -1 always enabled
    qint32 OperacioCtrl = 0;      // the operation whose menu item gets the Ctrl function key
    std::function<void()> Click;  // the click handler
    qint32 TextHint = 0;          // hint text (also the button's Tag); 0 marks an empty slot
    qint32 TextHintAlternatiu = 0;  // record 1 only: base of the alternative hint texts
    bool Amagada = false;           // not offered to the user's toolbar
};
constexpr int kNombreBotonsOperacio = 45;

// One report alias of the module.
struct TM61Alias {
    QString Nom;
    bool Visible = true;
};

// A font as the old windows name it: face, style flags (1 bold, 2 italic, 4 underline,
// 8 strike-out) and size in points.
struct TM61Font {
    QString Nom;
    int Estil = 0;
    int Mida = 0;
};

// Colours of the old framework: $00BBGGRR; the system colours are the platform's negative
// values (window-text colour -8, window colour -5).
constexpr qint32 kColorTextFinestra = -8;
constexpr qint32 kColorFinestra = -5;
using M61Fitxers = std::array<M61DefFitx, kNombreFitxers>;

// Bits of Indicadors.
constexpr quint16 kIndSenseFils = 1;
constexpr quint16 kIndAudiovisual = 8;
constexpr quint16 kInd1024 = 16;
constexpr quint16 kIndSenseTestModuls = 64;
constexpr quint16 kIndContab = 128;
constexpr quint16 kIndPDA480 = 256;
constexpr quint16 kIndColor16 = 512;

class TM61GLOB {
public:
    // Creation as the unit's initialisation does it; parArguments are the command line's
    // arguments after the program name, parAmpladaPantalla/parAlcadaPantalla the screen's size.
    explicit TM61GLOB(const QStringList& parArguments = {}, int parAmpladaPantalla = 0, int parAlcadaPantalla = 0);
    ~TM61GLOB();
    TM61GLOB(const TM61GLOB&) = delete;
    TM61GLOB& operator=(const TM61GLOB&) = delete;

    // The command line's arguments after the program name, as the module was created with.
    QStringList Arguments;
    QString CodiEmpresa = QStringLiteral("  ");
    // The company worked on inside a company file that holds several (payroll's E_NUMERO); the
    // converter never chooses one, so it stays 0.
    qint32 NumeroEmpresa = 0;
    QString CarpetaEmpresa;
    QString CarpetaDuplicats;
    QString CarpetaPrograma;
    QString CarpetaArrel;
    QString CarpetaExerciciAnterior;
    QString CarpetaExerciciSeguent;
    QString CarpetaSpooler;
    bool SpoolerUsuari = false;
    QChar LletraUsuari = QLatin1Char(' ');
    QString NomUsuari;
    QString NivellUsuari;
    bool UsuariSupervisor = false;
    // Tool-button slots; index 0 is record 1.
    std::array<TM61BotoOperacio, kNombreBotonsOperacio> BotonsOperacio;
    std::array<QString, 4> VersionsPrograma;
    QString NomPrograma;
    // The edition letter of the commercial program ("A" to "D").
    QString LletraEdicio;
    QString CodiModul;
    QString CodiModulFitxers;
    quint16 OperacioActual = 0;
    QStringList ParametresFinestra;
    // Clearers of the window variables registered by RegistraReferenciaFinestra, oldest first.
    std::vector<std::function<void()>> ReferenciesFinestres;
    quint8 CodiIdioma = 1;
    QDateTime DataTreball;
    std::function<void()> OnCanviData1, OnCanviData2;
    std::function<void()> OnEmpresaOberta, OnEmpresaTancada;
    // Asked for a web-server access level and for the operation groups when a level's rights
    // are loaded.
    std::function<void()> OnNivellServidorWeb, OnDefineixGrupsOperacions;
    // Runs work under the old windows' process window (caption and message as language texts;
    // false when the user cancelled); the windows' start-up sets it.
    std::function<bool(int TextTitol, int TextMissatge, bool AmbCancelar, const std::function<void()>& Operacio)>
        OnExecutaAmbFinestraProces;
    quint16 Indicadors = 0;
    QString CondicionsInforme;
    // Font and colours of the data-entry controls, as plain values.
    QString FontEdicio = QStringLiteral("VeltronaFX8");
    quint16 MidaFontEdicio = 9;
    qint32 ColorFonsCamp = 0xFFFFFF;
    qint32 ColorTextCamp = 0x000000;
    qint32 ColorFonsCampActiu = 0xE1FFFF;
    qint32 ColorTextCampActiu = kColorTextFinestra;
    // The user's three printing fonts (normal, compressed, expanded).
    TM61Font FontInformeNormal, FontInformeComprimida, FontInformeExpandida;
    QStringList ColorsPersonals;
    bool Euros = true;
    bool EurosInforme = true;
    bool EurosExerciciAnterior = true;
    qint32 DecimalsMoneda = 0;
    bool EmpresaNomesLectura = false;
    qint32 NombreIdiomes = 3;
    std::array<QString, 6> CodisIdioma;
    QStringList GrupsOperacions;
    qint32 PrimerFitxerModul = 17;
    QString AnyVersio;
    QString CodiComplement;
    // The installer's file name; the converter never fills it, which keeps the updates off.
    QString NomInstalador;
    // The sub-program a complement runs as (empty by default): its windows get no menu icon, the
    // listings' fax and e-mail button stays off, the report designer opens out of sight; with
    // TancaEnBuidarCua the main window closes when the print queue empties.
    QString NomSubprograma;
    bool TancaEnBuidarCua = false;
    QString CarpetaDadesComunes;
    M61Fitxers Fitxers;
    std::array<TM61Acces, kNombreAccessos> Accessos {};
    // The default mark of an operation (index = number - 10000); answers 0 unless a module
    // installs its own.
    std::function<quint8(int)> OnDonaMarcaDefecte = [](int) { return quint8(0); };
    bool AjudaAcoblada = false;
    std::array<qint32, 10> PosicioAjuda {};
    // The table PosaEnEdicio is waiting on, while it waits.
    TM61Taula* TaulaEnEdicio = nullptr;
    QString ModeTerminal;
    qint32 AmpladaTerminal = 320;
    qint32 AlcadaTerminal = 480;
    // Name of the first report alias ("INI", prefixed by the module code by PosaModul).
    QString NomAliasINI = QStringLiteral("INI");
    // Process-wide values of the old report engine taken from the command line.
    QString ImpressoraSenseFormulari;  // "/IMPRENOXP:"
    bool ModeTextOEM = false;           // "/MODOTEXTOOEM"
    // The language texts of the user's language; Texte reads them unless OnLlegeixTexte is
    // replaced.
    std::unique_ptr<TM61Idioma> Idioma;
    // The other language's texts, for printing in it; without a library every text is empty.
    std::unique_ptr<TM61Idioma> IdiomaSegon;
    // Report aliases: "INI" (prefixed by PosaModul) and "INW" (not visible).
    std::vector<TM61Alias> Alias;
    // The six 16 x 16 pictures of the module, by their names in the button pictures.
    std::array<QString, 6> Icones;
    // The tool button clicked by itself after a company is opened while no child window is open.
    QObject* BotoInicial = nullptr;
    // Language texts by number; empty text when no library is loaded.
    std::function<QString(int)> OnLlegeixTexte;

    // The seven shared tables of the framework's files, each created on first use and owned
    // by the module.
    TM61Taula& TaulaLlibreriaDissenys();
    TM61Taula& TaulaLlibreriaInformes();
    TM61Taula& TaulaFormats();
    TM61Taula& TaulaUsuarisInforme();
    TM61Taula& TaulaUsuarisInformeComuna();
    TM61Taula& TaulaEmpresa();
    TM61Taula& TaulaEmpresaW();

    void PosaModul(const QString& parModul);
    void PosaCarpetaArrel(const QString& parCarpeta);
    // Sets the work date, stores it in the current user's record and notifies. Raises the
    // table layer's error when the users table cannot be opened.
    void GravaDataUsuari(const QDateTime& parData);
    QString DonaCarpetaDades() const { return CarpetaPrograma; }
    QString DonaVersioPrograma() const { return QString(); }
    bool EsProgramaHistoric() const { return false; }
    int ExerciciHistoricCorrecte() const { return 0; }
    bool ProgramaPotGestionarExercici() const { return true; }
    QString Texte(int parNumero) const { return OnLlegeixTexte ? OnLlegeixTexte(parNumero) : QString(); }

    // Report-text language object n (1 to 3; any other n is 1; 3 is 1 unless CodiModulFitxers
    // is "KV", "LG" or "VQ").
    TM61Idioma& DonaIdiomaIndex(int parIndex);
    // Replaces report-text language object n (1 to 3; any other n is 1).
    void PosaIdiomaIndex(int parIndex, std::unique_ptr<TM61Idioma> parIdioma);

private:
    std::array<std::unique_ptr<TM61Idioma>, 3> fIdiomesInforme;
    TM61Taula& TaulaCompartida(std::unique_ptr<TM61Taula>& parTaula, const char* parNom);
    std::array<std::unique_ptr<TM61Taula>, 7> fTaulesCompartides;
    std::vector<std::unique_ptr<TM61Taula>> fTaulesFitxers;  // tables of the list's slots
    friend TM61Taula& DonaTaulaFitxer(int parFitxer);
};

// The module, between CreaM61GLOB and AlliberaM61GLOB.
extern TM61GLOB* M61GLOB;
void CreaM61GLOB(const QStringList& parArguments = {}, int parAmpladaPantalla = 0, int parAlcadaPantalla = 0);
void AlliberaM61GLOB();

// Routines of the unit on the module's data.
QString DonaCarpetaInstallacio(const QString& parCarpetaExecutable = QString());
void CalculaCarpetaPrograma();
QString DonaCarpetaDadesEmpresaNova();
QString RelativitzaRuta(const QString& parRuta, bool parNomesArrel = false);
QString AbsolutitzaRuta(const QString& parRuta);
bool CarpetaAmbAnyEmpresa();
QString DonaCarpetaExerciciSeguent();
QString DonaNomUsuari(QChar parLletra);
bool EsUsuariSupervisor();
QString DonaProgramaDades();
bool EsSi(const QString& parText);
// Brought to 2 decimals when the company is in euros, else to 0; raw value = amount × 10,000.
qint64 ArrodoneixImport(qint64 parImport);
int DescodificaIndicadorsUsuari(const QString& parText);
QString CodificaIndicadorsUsuari(int parIndicadors);
QString DonaTextIndicadors(const QString& parText);
void InicialitzaCodisIdioma();
// A text of the program's language library without its hint, and its hint; empty while no
// library is loaded.
QString TexteSenseHintM61(int parNumero);
QString HintM61(int parNumero);
// Runs the work under the process window, or directly while no window layer set the hook;
// false when the user cancelled.
bool ExecutaSotaFinestraProces(int parTextTitol, int parTextMissatge, bool parAmbCancelar,
                               const std::function<void()>& parOperacio);
// Puts the table in edit mode, retrying while its record is locked (text number 0: without
// the process window; otherwise under it, with message 223, or the text of the number's
// absolute value when it is negative); answers whether it ended in edit mode.
bool PosaEnEdicio(TM61Taula& parTaula, int parNumeroTexte);
// Asks the table to enter edit mode, ignoring its errors, until it does or the lock window has
// passed since parInici (days of the clock of the retry windows).
void ReintentaEdicio(TM61Taula& parTaula, double parInici);
void ProcessaMissatgesCada(quint8& parComptador, quint8 parLimit);
bool CalVerificarTaules();
bool CalVerificarPujada();
inline bool EsTaulaBloquejada(TM61Taula*) { return false; }
inline bool TeTaulaBloqueig(TM61Taula*) { return false; }
inline bool PotGestionarExercici(int) { return true; }

// Window registry: a window variable registered here is set to nil by the next
// BuidaReferenciesFinestres, last registered first.
template <class T>
void RegistraReferenciaFinestra(T*& parReferencia)
{
    T** adreca = &parReferencia;
    M61GLOB->ReferenciesFinestres.push_back([adreca] { *adreca = nullptr; });
}
void BuidaReferenciesFinestres();

// Whether the XML DOM implementation offers "XML" 1.0; when not and parAvisa is set, the
// message box shows text 5151 (title 5150). Never raises.
bool ComprovaXMLDisponible(bool parAvisa);
// Converts the indexes of the open company's old Clipper tables (those that still have a ".NT"
// file) and deletes its "INW" tables; run under the process window by the company routines.
void ConverteixTaulesEmpresa();
// Whether the table (any extension) still has one of its Clipper index files ".NT1" to ".NT9".
bool TeIndexsNTX(const QString& parTaula);
// The help format of the process from the command line: 1 "/AYUDA:CHM", 0 "/AYUDA:HLP" (the
// last wins), 2 without either.
int DonaFormatAjuda(const QStringList& parArguments);
int DonaFormatAjuda();
