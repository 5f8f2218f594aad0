/*
 * These functions turn plain measurements, flags and strings into rectangles, caption text, start
 * parameters and choices, and they keep no state between calls. DisposaCapcalera picks one of two
 * helpers, which fill the same structure from left to right and both ask EsquerraLogoCapcalera for
 * the logo, since the last field stretches up to it. The button functions work from fixed steps in
 * the same way. Results come back by value, except in PosaDadesEmpresaNova, which writes into the
 * caller's table.
 */
#include "M61Main.Regles.h"

#include "M61TAULA.h"
#include "OldUtilities.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int kCampNumEmp = int(TM61CampCapcalera::NumEmp);
constexpr int kCampNomEmp = int(TM61CampCapcalera::NomEmp);
constexpr int kCampAny = int(TM61CampCapcalera::AnyEmpresa);
constexpr int kCampData = int(TM61CampCapcalera::Data);
constexpr int kCampLlUsu = int(TM61CampCapcalera::LlUsu);
constexpr int kCampNomUsu = int(TM61CampCapcalera::NomUsu);

// Designed widths of the fields (NomUsu reaches the logo).
constexpr std::array<int, kNombreCampsCapcalera> kAmpladesCamps {31, 327, 39, 71, 21, 0};
constexpr int kAlcadaCampDuesLinies = 21;

// Labels sit above their fields, and each field starts 3 pixels after the one before. With
// DretaUltimBoto 290 the fields start at 298, 332, 662, 704, 778 and 802.
void DisposaDuesLinies(const TM61EntradaCapcalera& e, TM61DisposicioCapcalera& d)
{
    d.DuesLinies = true;
    d.MidaFontEtiquetes = 7;
    d.EtiquetesNumTrVisibles = true;
    int x = e.DretaUltimBoto + 8;
    for (int camp = 0; camp < kNombreCampsCapcalera; ++camp) {
        d.Camps[camp] = QRect(x, 13, kAmpladesCamps[camp], kAlcadaCampDuesLinies);
        d.Etiquetes[camp] = QPoint(x + 2, 1);
        x += kAmpladesCamps[camp] + 3;
    }
    // The loop must have run first: the logo depends on where NomUsu starts.
    const int logoX = EsquerraLogoCapcalera(e.AmpladaCapcalera, e.MidaLogo.width(), e.BarraLateralVisible,
                                            d.Camps[kCampNomUsu].left(), e.NomUsuVisible);
    d.Logo = QRect(QPoint(logoX, e.AjudaAcoblada ? 11 : 7), e.MidaLogo);
    // NomUsu has design width 0 and gets its real one here. QRect's right edge is inclusive, so
    // the extra 1 leaves exactly 9 free pixels: with the logo at 871 the field ends at 861.
    d.Camps[kCampNomUsu].setRight(logoX - 9 - 1);
}

void DisposaUnaLinia(const TM61EntradaCapcalera& e, TM61DisposicioCapcalera& d)
{
    d.DuesLinies = false;
    d.MidaFontEtiquetes = 9;
    d.EtiquetesNumTrVisibles = false;
    // Monitors under 768 lines lose the logo's top margin, and the labels move up 3 pixels with
    // it. Fields are inset 2 pixels above and below the logo's height, so a 30-pixel logo gives
    // 26-pixel fields.
    const int logoTop = e.AlcadaMonitor < 768 ? 0 : 3;
    const int etiquetaTop = e.AlcadaMonitor >= 768 ? 9 : 6;
    const int campTop = logoTop + 2;
    const int campAlcada = e.MidaLogo.height() - 4;
    const int primera = e.Compacta ? e.DretaUltimBoto + 8 : 6;
    std::array<int, kNombreCampsCapcalera> amplades = kAmpladesCamps;
    amplades[kCampNomEmp] = e.Compacta ? 327 : 447;

    // A label, then its field 6 pixels after the white copy.
    auto etiquetaICamp = [&](int parEtiqueta, int parCamp, int parX) {
        // Returns the x just past the field, from which the next item is placed. With parX 6 and a
        // label 50 wide, the field starts at 6 + 1 + 50 + 6 = 63 and, for NumEmp (31 wide), the
        // result is 94.
        d.Etiquetes[parEtiqueta] = QPoint(parX, etiquetaTop);
        const int campX = parX + 1 + e.AmpladesEtiquetes[parEtiqueta] + 6;
        d.Camps[parCamp] = QRect(campX, campTop, amplades[parCamp], campAlcada);
        return campX + amplades[parCamp];
    };
    // One label serves two fields here: NomEmp's label stands before NumEmp, and NomEmp follows
    // with no label between. NomUsu's label leads LlUsu in the same way below.
    int x = etiquetaICamp(kCampNomEmp, kCampNumEmp, primera);
    d.Camps[kCampNomEmp] = QRect(x + 3, campTop, amplades[kCampNomEmp], campAlcada);
    x = d.Camps[kCampNomEmp].left() + amplades[kCampNomEmp];
    x = etiquetaICamp(kCampAny, kCampAny, x + 17);
    x = etiquetaICamp(kCampData, kCampData, x + 17);
    x = etiquetaICamp(kCampNomUsu, kCampLlUsu, x + 17);
    // The hidden "Nº" and "Tr." stay over their fields.
    d.Etiquetes[kCampNumEmp] = QPoint(d.Camps[kCampNumEmp].left(), etiquetaTop);
    d.Etiquetes[kCampLlUsu] = QPoint(d.Camps[kCampLlUsu].left(), etiquetaTop);
    const int nomUsuX = x + 3;
    const int logoX = EsquerraLogoCapcalera(e.AmpladaCapcalera, e.MidaLogo.width(), e.BarraLateralVisible, nomUsuX,
                                            e.NomUsuVisible);
    d.Logo = QRect(QPoint(logoX, logoTop), e.MidaLogo);
    // The name field ends 10 pixels before the logo. In the normal layout the left margin of the
    // first label, 6, is taken off as well, and a negative width becomes 0.
    int dreta = logoX - 10;
    if (!e.Compacta)
        dreta -= d.Etiquetes[kCampNomEmp].x();
    d.Camps[kCampNomUsu] = QRect(nomUsuX, campTop, std::max(0, dreta - nomUsuX), campAlcada);
}

}  // namespace

int EsquerraLogoCapcalera(int parAmpladaCapcalera, int parAmpladaLogo, bool parBarraLateral, int parEsquerraNomUsu,
                          bool parNomUsuVisible)
{
    // A header narrower than 800 is laid out as if it were 800, so the logo may lie beyond its
    // edge. For 1024 with a 150-pixel logo and the side bar the result is 855; a visible NomUsu
    // starting at 820 pushes it to 880.
    int x = std::max(parAmpladaCapcalera, 800) - parAmpladaLogo - (parBarraLateral ? 19 : 3);
    if (parNomUsuVisible)
        x = std::max(x, parEsquerraNomUsu + 60);
    return x;
}

TM61DisposicioCapcalera DisposaCapcalera(const TM61EntradaCapcalera& parEntrada)
{
    TM61DisposicioCapcalera disposicio;
    // The compact layout uses two lines, except on a monitor under 768 lines whose client width is
    // exactly 1280, where one line is used.
    const bool duesLinies = parEntrada.Compacta && !(parEntrada.AlcadaMonitor < 768 && parEntrada.AmpladaClient == 1280);
    if (duesLinies)
        DisposaDuesLinies(parEntrada, disposicio);
    else
        DisposaUnaLinia(parEntrada, disposicio);
    return disposicio;
}

TM61BotonsCapcalera DisposaBotonsCapcalera(int parAlcadaMonitor, bool parAjudaAcoblada)
{
    TM61BotonsCapcalera botons;
    const bool baixos = parAlcadaMonitor < 768 && parAjudaAcoblada;
    const int alcada = baixos ? 30 : 34;
    const int top = baixos ? -1 : 3;
    botons.Marge = baixos ? 4 : 6;
    int x = 2;
    for (int i = 0; i < 8; ++i) {
        // A wider gap splits the eight buttons into two groups of four: the lefts are 2, 36, 70,
        // 104, then 152, 186, 220, 254.
        if (i == 4)
            x += 14;
        botons.Botons[i] = QRect(x, top, 34, alcada);
        x += 34;
    }
    return botons;
}

std::array<int, kNombreBotonsBarra> TopsImatgesBarra()
{
    std::array<int, kNombreBotonsBarra> tops {};
    int top = 48;
    for (int i = 0; i < kNombreBotonsBarra; ++i) {
        // Images are 46 pixels apart, and 80 where a new group of four begins: 48, 94, 140, 186,
        // then 266 to 404, then 484 to 622. DisposaBotonsBarra places its buttons from these same
        // tops.
        if (i > 0)
            top += (i == 4 || i == 8) ? 80 : 46;
        tops[i] = top;
    }
    return tops;
}

TM61BotonsBarra DisposaBotonsBarra(int parAmpladaImatge, int parAlcadaImatge, int parAlcadaMonitor, bool parWindows9x)
{
    TM61BotonsBarra botons;
    const int extra = parWindows9x ? 1 : 0;
    // Left and width together leave 4 pixels free at the image's right, or 3 on Windows 9x. An
    // image of 191 by 41 gives left 153 and width 34, ending at 187.
    const int left = parAmpladaImatge - parAlcadaImatge + 3 + extra;
    const int amplada = parAlcadaImatge - 7;
    const std::array<int, kNombreBotonsBarra> tops = TopsImatgesBarra();
    for (int i = 0; i < kNombreBotonsBarra; ++i)
        botons.Botons[i] = QRect(left, tops[i] + 3 + extra, amplada, 34);
    botons.Marge = parAlcadaMonitor >= 768 ? 6 : 4;
    return botons;
}

bool CabenBotonsInferiors(bool parCompacta, int parBaixImatgeF16, int parAlcadaPaintBox, int parTopPaintBox)
{
    if (parCompacta)
        return false;
    // The comparison is strict. With a paint box 600 high at top 40 the limit is 640 + 40 - 130 =
    // 550, so an image bottom of 541 fits and 542 does not.
    return parBaixImatgeF16 + 8 < std::max(parAlcadaPaintBox, 640) + parTopPaintBox - 130;
}

QPoint PosicioLogoCentrat(const TM61EntradaLogo& e)
{
    if (e.Mode1024)
        return {(e.AmpladaClient - e.AmpladaLogo) / 2, (e.AlcadaClient - e.AlcadaCapcalera - e.AlcadaLogo) / 2};
    const int costat = e.BarraLateral ? e.AmpladaBarraLateral : 0;
    // Work area + client - window is the client size of a window that fills the work area, so the
    // current window size drops out. With 1920, 984, 1000, a side bar of 191 and a logo of 600, x
    // is 191 + 1113 / 2 = 747.
    const int x = costat + (e.AmpladaAreaTreball + e.AmpladaClient - e.AmpladaFinestra - costat - e.AmpladaLogo) / 2;
    const int y = (e.AlcadaAreaTreball + e.AlcadaClient - e.AlcadaFinestra - e.AlcadaCapcalera - e.AlcadaLogo) / 2;
    return {x, y};
}

int LimitSuperiorFinestra(int parAjustMarcVertical, int parAlcadaMonitor, int parAlcadaAreaTreball,
                          std::optional<QRect> parBarraTasques, bool parBarraAutoAmagada)
{
    int limit = parAjustMarcVertical + parAlcadaMonitor - parAlcadaAreaTreball;
    if (parBarraTasques && !parBarraAutoAmagada) {
        limit -= parBarraTasques->height();
        // The width test tells a bar along the top from one standing at a side, which also starts
        // at 0. For a 1080 monitor, a work area of 1040 and a 40-pixel bar, the limit is 0 with
        // the bar at the bottom and 40 with it at the top.
        const bool aDalt = parBarraTasques->top() <= 0 && parBarraTasques->width() > parBarraTasques->height();
        if (aDalt)
            limit += parBarraTasques->bottom() + 1;
    }
    return limit;
}

bool EsModulSenseBarra(const QString& parCodiModul)
{
    return parCodiModul == QLatin1String("JH") || parCodiModul == QLatin1String("JW");
}

QString TextDeclaracionsExercici(int parAny, int parIdioma)
{
    const bool catala = parIdioma == 2;
    QString text = (catala ? QStringLiteral("Declaracions ") : QStringLiteral("Declaraciones ")) + QString::number(parAny);
    if (parAny < 2010)
        text += catala ? QStringLiteral(" (i anteriors)") : QStringLiteral(" (y anteriores)");
    return text;
}

QString DonaTitolFinestraPrincipal(const TM61EntradaTitol& e)
{
    const QString programa = e.NomPrograma == QLatin1String("KESTRO7P") ? QStringLiteral("KESTRO7") : e.NomPrograma;
    // The space is added before trimming, so an empty or blank suffix leaves nothing behind.
    // Spaces at the suffix's start are kept.
    QString sufix = QLatin1Char(' ') + e.SufixTitol;
    while (sufix.endsWith(QLatin1Char(' ')))
        sufix.chop(1);
    QString text = QLatin1Char(' ') + e.TitolPrograma + QLatin1Char(' ') + programa + sufix;
    QString versio;
    if (e.Historic) {
        text += QStringLiteral(", ") + TextDeclaracionsExercici(e.AnyHistoric, e.Idioma);
        // A past year's caption shows only the two-digit year of the version: "09.A100" becomes
        // "Ver. 2009". This branch also begins with a space of its own.
        versio = QStringLiteral(" Ver. 20") + e.Versio.left(2) + QStringLiteral(" - ") + e.DataVersio;
    } else {
        versio = QStringLiteral("Ver. ") + e.Versio + QStringLiteral(" - ") + e.DataVersio;
    }
    text += QStringLiteral("   ") + QChar(183) + QStringLiteral("   ") + versio;
    if (e.ServidorDades && !EsModulSenseBarra(e.CodiModul))
        text += QStringLiteral("   C/S");
    return text;
}

int AnyProgramaExercici(int parAny)
{
    return std::max(parAny, 2009);
}

QString ProgramaExercici(const QString& parCarpetaPrograma, const QString& parNomPrograma, int parAny)
{
    // The folder is joined as it comes, so it must already end in a separator. For KESTRO7 and
    // 2007 the file name is KESTRO72009.EXE.
    return parCarpetaPrograma + parNomPrograma + QString::number(AnyProgramaExercici(parAny)) + QStringLiteral(".EXE");
}

// With letter A, arguments "B", "/psw:x" and "/DEMO", AnyACrear 2010 and an active window, the
// result is "A", "/DEMO", "/CREAREJERCICIO:2010".
QStringList ParametresReinici(const TM61EntradaReinici& e)
{
    QStringList parametres {QString(e.LletraUsuari)};
    for (const QString& argument : e.Arguments) {
        if (argument.size() <= 1)
            continue;
        // Switches carrying a value are matched by prefix, while "/TRANSFORMAR1" must match whole.
        // Those needed again are added below from the entry's fields, so an old value cannot stand
        // beside a new one.
        const bool refet = argument.startsWith(QLatin1String("/PSW:"), Qt::CaseInsensitive) ||
                           argument.startsWith(QLatin1String("/CREAREJERCICIO:"), Qt::CaseInsensitive) ||
                           argument.startsWith(QLatin1String("/VENTANA:"), Qt::CaseInsensitive) ||
                           argument.compare(QLatin1String("/TRANSFORMAR1"), Qt::CaseInsensitive) == 0;
        if (!refet)
            parametres << argument;
    }
    if (e.AnyACrear > 0)
        parametres << QStringLiteral("/CREAREJERCICIO:") + QString::number(e.AnyACrear);
    if (e.Transformar)
        parametres << QStringLiteral("/TRANSFORMAR1");
    // The window is reopened only on a plain restart, not when a year is created or data
    // transformed.
    if (e.AnyACrear <= 0 && !e.Transformar && e.OperacioFinestraActiva != 0)
        parametres << QStringLiteral("/VENTANA:") + QString::number(e.OperacioFinestraActiva);
    return parametres;
}

qint32 LimitaCoordenada(qint64 parValor)
{
    // Clamping happens in 64 bits before narrowing, so 3000000000 gives 9999 instead of wrapping
    // to a negative number.
    return qint32(std::clamp<qint64>(parValor, -999, 9999));
}

qint32 MonitorAjudaGuardat(qint32 parMonitor, qint32 parMonitorPrincipal)
{
    return parMonitor == parMonitorPrincipal + 1 ? 0 : parMonitor;
}

std::optional<QPoint> PassosAltFletxa(int parTecla)
{
    // An empty result tells the caller that the key is not a scrolling key. Opposite arrows give
    // opposite signs.
    switch (parTecla) {
    case Qt::Key_Left: return QPoint(1, 0);
    case Qt::Key_Right: return QPoint(-1, 0);
    case Qt::Key_Up: return QPoint(0, 1);
    case Qt::Key_Down: return QPoint(0, -1);
    default: return std::nullopt;
    }
}

int PassosRodaAlt(int parDelta)
{
    // Division truncates toward zero: 240 gives 2 steps, -120 gives -1, and 60 gives none.
    return parDelta / 120;
}

std::optional<TM61EmpresaExercici> TriaCanviExercici(const TM61EntradaCanviExercici& e,
                                                     const std::function<bool(const QString&, const QString&)>& parExisteix)
{
    // Gives the company only if it can be named and exists. A missing number, -1 or a blank folder
    // ends the attempt before parExisteix is asked; the normalised code that was asked about is
    // the one returned.
    auto prova = [&](const std::optional<int>& parNumero, const QString& parCarpeta) -> std::optional<TM61EmpresaExercici> {
        const QString carpeta = parCarpeta.trimmed();
        if (!parNumero || *parNumero == -1 || carpeta.isEmpty())
            return std::nullopt;
        const QString empresa = m61::NormalitzaCodiEmpresa(QString::number(*parNumero));
        if (!parExisteix(carpeta, empresa))
            return std::nullopt;
        return TM61EmpresaExercici {carpeta, empresa};
    };
    if (auto seguent = prova(e.NumSeguent, e.CarpetaSeguent))
        return seguent;
    // Reached when the first number is unusable or its company is not in the folder; the second
    // number is tried in the same next-year folder before going back a year.
    if (auto seguent = prova(e.EmpresaSeguent, e.CarpetaSeguent))
        return seguent;
    return prova(e.NumAnterior, e.CarpetaAnterior);
}

QString CapcaleraMembret(int parOperacio)
{
    switch (parOperacio) {
    case 3100: return QStringLiteral("INW.I_CINFORME");
    case 3101: return QStringLiteral("INW.I_CPAGINA");
    case 3102: return QStringLiteral("INW.I_CPFAX");
    case 3103: return QStringLiteral("INW.I_CPCARTA");
    default: return QString();
    }
}

int ContextAjudaMembret(int parOperacio)
{
    if (parOperacio == 3100)
        return 155;
    // Relies on CapcaleraMembret returning empty for unknown operations: 3101 to 3103 give 160,
    // others 0. An operation added there gets 160 here too.
    return CapcaleraMembret(parOperacio).isEmpty() ? 0 : 160;
}

QString TextItemFinestra(const QString& parTitol)
{
    QString text = parTitol;
    // The ampersands go before trimming, so a space that stood behind a leading one is removed
    // too.
    text.remove(QLatin1Char('&'));
    return text.trimmed();
}

void PosaDadesEmpresaNova(TM61Taula& parIni, const QDate& parDataTreball)
{
    // I_CAM_EURO is optional and therefore looked up first, while I_DEC_MON is written without a
    // check. The record is not posted here.
    if (parIni.DonaCampMotor(QStringLiteral("I_CAM_EURO")))
        parIni.FieldByName(QStringLiteral("I_CAM_EURO")).SetAsFloat(166.386);
    // True from 1 January 2002. An invalid date has year 0 in Qt and so leaves the decimals alone.
    if (parDataTreball.year() > 2001)
        parIni.FieldByName(QStringLiteral("I_DEC_MON")).SetAsInteger(2);
}
