#pragma once

// The rules of the old main window TM61MainF (its window is desktop/M61Main.h): the layout of
// the header bar and the side bar for the screen modes, the caption, the program started when
// it closes and its parameters, the stored help placements, the help viewer's scrolling by
// keys and wheel, the year change and the calculator's result. Qt Core only.

#include <QDate>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

// The six header fields, in their order on the bar.
enum class TM61CampCapcalera { NumEmp, NomEmp, AnyEmpresa, Data, LlUsu, NomUsu };
constexpr int kNombreCampsCapcalera = 6;

// What the header layout reads.
struct TM61EntradaCapcalera {
    bool Compacta = false;          // reduced layout or docked help
    bool Mode1024 = false;          // "/1024" on a larger screen
    bool AjudaAcoblada = false;
    bool BarraLateralVisible = false;
    int AlcadaMonitor = 768;
    int AmpladaClient = 1024;        // the main form's client width
    int AmpladaCapcalera = 1024;     // the header bar's width
    int DretaUltimBoto = 0;          // right edge of the last function-key button on the header
    QSize MidaLogo {150, 30};        // the header logo's size
    bool NomUsuVisible = true;
    // Widths of the white caption labels in the font of the variant, by field.
    std::array<int, kNombreCampsCapcalera> AmpladesEtiquetes {};
};

// Where the header's fields and labels go.
struct TM61DisposicioCapcalera {
    bool DuesLinies = false;
    int MidaFontEtiquetes = 9;
    bool EtiquetesNumTrVisibles = false;  // "Nº" and "Tr."
    QRect Logo;
    std::array<QRect, kNombreCampsCapcalera> Camps {};
    // The navy label's top-left by field (the white copy is one pixel right and down).
    std::array<QPoint, kNombreCampsCapcalera> Etiquetes {};
};

TM61DisposicioCapcalera DisposaCapcalera(const TM61EntradaCapcalera& parEntrada);

// The header logo's left edge: at the right of the header, never closer than 60 pixels to
// NomUsu's left edge when that shows.
int EsquerraLogoCapcalera(int parAmpladaCapcalera, int parAmpladaLogo, bool parBarraLateral, int parEsquerraNomUsu,
                          bool parNomUsuVisible);

// Function-key buttons F5 to F12 on the header bar (compact layout or 1024 mode), by button.
struct TM61BotonsCapcalera {
    std::array<QRect, 8> Botons {};
    int Marge = 6;
};
TM61BotonsCapcalera DisposaBotonsCapcalera(int parAlcadaMonitor, bool parAjudaAcoblada);

// The side bar's button images F5 to F16 (tops) and the buttons on them (normal layout).
constexpr int kNombreBotonsBarra = 12;  // F5 to F16
std::array<int, kNombreBotonsBarra> TopsImatgesBarra();
struct TM61BotonsBarra {
    std::array<QRect, kNombreBotonsBarra> Botons {};
    int Marge = 6;
};
TM61BotonsBarra DisposaBotonsBarra(int parAmpladaImatge, int parAlcadaImatge, int parAlcadaMonitor, bool parWindows9x);

// Whether F13 to F16 fit: false in the compact layout; else the bottom of F16's image + 8 above
// max(paint box height, 640) + its top - 130.
bool CabenBotonsInferiors(bool parCompacta, int parBaixImatgeF16, int parAlcadaPaintBox, int parTopPaintBox);

// The big logo's top-left in the client area.
struct TM61EntradaLogo {
    bool Mode1024 = false;
    bool BarraLateral = false;
    int AmpladaBarraLateral = 191;
    int AmpladaClient = 0, AlcadaClient = 0;
    int AmpladaFinestra = 0, AlcadaFinestra = 0;
    int AmpladaAreaTreball = 0, AlcadaAreaTreball = 0;
    int AlcadaCapcalera = 0;
    int AmpladaLogo = 600, AlcadaLogo = 193;
};
QPoint PosicioLogoCentrat(const TM61EntradaLogo& parEntrada);

// The window's top never goes above the taskbar (monitor height - work-area height, the frame
// adjustment, the taskbar when it does not hide itself, its bottom when docked at the top).
int LimitSuperiorFinestra(int parAjustMarcVertical, int parAlcadaMonitor, int parAlcadaAreaTreball,
                          std::optional<QRect> parBarraTasques, bool parBarraAutoAmagada);

// The caption: " " + title + " " + program + suffix, three spaces, the middle dot, three spaces,
// the version part, " C/S" with a data server (not in the modules "JH"/"JW").
struct TM61EntradaTitol {
    QString TitolPrograma;
    QString NomPrograma;
    QString SufixTitol;
    QString Versio;       // "09.A100"
    QString DataVersio;
    bool Historic = false;
    int AnyHistoric = 0;
    int Idioma = 1;
    bool ServidorDades = false;
    QString CodiModul;
};
QString DonaTitolFinestraPrincipal(const TM61EntradaTitol& parEntrada);

// "Declaraciones " + year, " (y anteriores)" before 2010; Catalan "Declaracions ", " (i anteriors)".
QString TextDeclaracionsExercici(int parAny, int parIdioma);

// The modules without a side bar, user-selection item or year hints.
bool EsModulSenseBarra(const QString& parCodiModul);

// The year of message 1253 as the program starts it: below 2009 counts as 2009.
int AnyProgramaExercici(int parAny);
// The program that starts another year's edition: folder + program + year + ".EXE".
QString ProgramaExercici(const QString& parCarpetaPrograma, const QString& parNomPrograma, int parAny);

// The parameters of the program started on closing: the user letter, the running program's
// parameters longer than one character that the restart does not rebuild, the year to create,
// the transform switch, the active window. The stored password is never passed on: the user
// logs in again.
struct TM61EntradaReinici {
    QChar LletraUsuari;
    QStringList Arguments;
    int AnyACrear = 0;
    bool Transformar = false;
    int OperacioFinestraActiva = 0;  // 0: none or not a list or maintenance window
};
QStringList ParametresReinici(const TM61EntradaReinici& parEntrada);

// A help-window coordinate as the users file keeps it: -999 to 9999.
qint32 LimitaCoordenada(qint64 parValor);
// The monitor number stored for a help placement: the main form's monitor + 1 is 0.
qint32 MonitorAjudaGuardat(qint32 parMonitor, qint32 parMonitorPrincipal);

// Steps of message 2151 for Alt with an arrow key (horizontal, vertical), and for an Alt+wheel
// delta; each step scrolls the help viewer 50 pixels.
std::optional<QPoint> PassosAltFletxa(int parTecla);
int PassosRodaAlt(int parDelta);
constexpr int kPixelsPasAjuda = 50;

// Which way the year field goes: the next year's company before the previous year's.
struct TM61EmpresaExercici {
    QString Carpeta;
    QString Empresa;  // two digits
};
struct TM61EntradaCanviExercici {
    std::optional<int> NumSeguent;       // I_NUM_SIG when the field exists
    std::optional<int> EmpresaSeguent;   // I_EMP_SIG when the field exists
    std::optional<int> NumAnterior;      // I_NUM_ANT when the field exists
    QString CarpetaSeguent;
    QString CarpetaAnterior;
};
// parExisteix(folder, two-digit company) tells whether the company is in that folder.
std::optional<TM61EmpresaExercici> TriaCanviExercici(const TM61EntradaCanviExercici& parEntrada,
                                                     const std::function<bool(const QString&, const QString&)>& parExisteix);

// The letterhead of a letterhead item's operation ("INW.I_CINFORME" ...) and its help context;
// empty for another operation.
QString CapcaleraMembret(int parOperacio);
int ContextAjudaMembret(int parOperacio);

// "Ventanas": the caption a child's item shows (without "&", trimmed).
QString TextItemFinestra(const QString& parTitol);

// A new company's settings record (the table in edit mode) as the company creation leaves it:
// I_CAM_EURO 166.386 when the table has it, I_DEC_MON 2 when the work date is after 2001
// (before that the company keeps the decimals it was made with).
class TM61Taula;
void PosaDadesEmpresaNova(TM61Taula& parIni, const QDate& parDataTreball);
