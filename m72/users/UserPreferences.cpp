/*
 * Turns a user's stored settings into window placements and field colours. The placement documents
 * are read from the configuration table, and the two Calcula functions work out a result from the
 * document and the screen data passed in, without touching the global object. The functions around
 * them get the screen data from the global object's callbacks and hand the result back the same
 * way. Throughout, a missing document (nullopt) is kept apart from one that is there but empty,
 * because the main window treats them differently.
 */
#include "UserPreferences.h"

#include "DbConnection.h"
#include "M72.Defs.Configuracions.h"
#include "M72.Defs.Funcions.h"

#include <algorithm>

const QString cVersioPosicions = QStringLiteral("40.A");

namespace {

const QString cDocFinestraPrincipal = QStringLiteral("M72MAINFORM");
const QString cDocAjuda = QStringLiteral("M72HELP");

// The height the main window takes by default on a monitor.
int AlturaPerDefecte(const tM72InfoPantalles& parPantalles)
{
    if (parPantalles.Monitors.isEmpty())
        return 768 + 2 * parPantalles.AltMarc;
    // An active monitor index outside the list falls back to the first monitor.
    const int index = parPantalles.MonitorActiu >= 0 && parPantalles.MonitorActiu < parPantalles.Monitors.size()
                          ? parPantalles.MonitorActiu
                          : 0;
    const tM72Monitor& monitor = parPantalles.Monitors.at(index);
    const int alt = monitor.Area.height();
    // Small screens, and exactly 1024x768, take the whole work area. A higher one gets 768 plus
    // both frames: with a frame of 8, a 1080 high monitor gives 784. The last return is reached
    // only at height 768 with another width, such as 1366x768.
    if ((monitor.Area.width() == 1024 && alt == 768) || alt < 768)
        return monitor.AreaTreball.height();
    if (alt > 768)
        return 768 + 2 * parPantalles.AltMarc;
    return monitor.AreaTreball.height() + 1;
}

QRect AreaTreball(const tM72InfoPantalles& parPantalles, int parMonitor)
{
    // An index out of range gives a null rectangle, whose width and height are 0.
    return parMonitor >= 0 && parMonitor < parPantalles.Monitors.size() ? parPantalles.Monitors.at(parMonitor).AreaTreball
                                                                       : QRect();
}

// A position or size of the settings document, bounded far beyond any desktop so that the
// sums that place a window cannot overflow.
int Valor(const QString& parDocument, const char* parEtiqueta)
{
    constexpr int cLimit = 1 << 20;
    return std::clamp(TexteAEnter(DonaValorEtiquetaXML(parDocument, QString::fromLatin1(parEtiqueta))), -cLimit, cLimit);
}

// Holds references, so CorregeixConjunt corrects the caller's own fields although the struct
// itself is passed by value.
struct ConjuntAjuda {
    int& monitor;
    int& x;
    int& y;
    int& w;
    int& h;
};

// Clears a placement whose right or bottom edge falls short of 500: x=100 with w=300 ends at 400,
// so w becomes 0 and then the whole set does, whereas x=300 with w=300 ends at 600 and stays. The
// monitor number is checked separately and goes to 0 only when it exceeds the count.
void CorregeixConjunt(ConjuntAjuda parConjunt, int parNumMonitors)
{
    if (parConjunt.monitor > parNumMonitors)
        parConjunt.monitor = 0;
    parConjunt.w = qMax(parConjunt.w, 0);
    parConjunt.h = qMax(parConjunt.h, 0);
    if (parConjunt.x + parConjunt.w < 500)
        parConjunt.w = 0;
    if (parConjunt.y + parConjunt.h < 500)
        parConjunt.h = 0;
    if (parConjunt.w == 0 || parConjunt.h == 0)
        parConjunt.x = parConjunt.y = parConjunt.w = parConjunt.h = 0;
}

}  // namespace

// A plain text search for the first "<tag>" and the closing tag after it, with no real XML
// parsing. The brackets are part of the search, so "X" does not match "<HelpX>". An absent tag, an
// unclosed one and an empty one all give an empty string.
QString DonaValorEtiquetaXML(const QString& parDocument, const QString& parEtiqueta)
{
    const QString obertura = u'<' + parEtiqueta + u'>';
    const qsizetype inici = parDocument.indexOf(obertura);
    if (inici < 0)
        return QString();
    const qsizetype valor = inici + obertura.size();
    const qsizetype fi = parDocument.indexOf(QStringLiteral("</") + parEtiqueta + u'>', valor);
    return fi < 0 ? QString() : parDocument.mid(valor, fi - valor);
}

// The stored text is hexadecimal with red in the lowest byte, so the bytes are swapped into opaque
// ARGB: "0000FF" becomes 0xFFFF0000, pure red. Empty text, text that is not hexadecimal or a value
// above FFFFFF gives the default.
tM72Color DonaColorUsuari(const QString& parText, tM72Color parDefecte)
{
    bool ok = false;
    const uint valor = parText.trimmed().toUInt(&ok, 16);
    if (!ok || valor > 0xFFFFFF)
        return parDefecte;
    const uint vermell = valor & 0xFF;
    const uint verd = (valor >> 8) & 0xFF;
    const uint blau = (valor >> 16) & 0xFF;
    return 0xFF000000u | (vermell << 16) | (verd << 8) | blau;
}

// Reads the user row held by the main thread's context, so that row must be loaded first. It only
// sets the global colours; AplicaColorsFinestres must follow for the windows to be told.
void LlegeixColorsUsuari()
{
    tM72GLOB& glob = *GLOB();
    const tM72DadesDeThread& context = *glob.ThreadPrincipal;
    auto color = [&](const char* parCamp, tM72Color parDefecte) {
        return DonaColorUsuari(context.ValorUSU(QString::fromLatin1(parCamp)).toString(), parDefecte);
    };
    glob.EdicioFonsColor = color("U_CACOL_FO", cColorBlanc);
    glob.EdicioFontColor = color("U_CACOL_TX", cColorNegre);
    glob.InactiuFonsColor = color("U_CICOL_FO", cColorFonsInactiuDefecte);
    glob.InactiuFontColor = color("U_CICOL_TX", cColorNegre);
}

void AplicaColorsFinestres()
{
    if (GLOB() && GLOB()->OnAplicaColorsFinestres)
        GLOB()->OnAplicaColorsFinestres();
}

// Returns nullopt when the window is to be left as it is: Shift is held, or the document is empty,
// has no version or has a later one. With no document at all the default placement is returned
// instead.
std::optional<tM72PosicioFinestraPrincipal> CalculaPosicioFinestraPrincipal(
    const std::optional<QString>& parDocument, const tM72InfoPantalles& parPantalles)
{
    if (parPantalles.ShiftPremut)
        return std::nullopt;
    tM72PosicioFinestraPrincipal defecte;
    defecte.Width = 1024 + 2 * parPantalles.AmpleMarc;
    defecte.Height = AlturaPerDefecte(parPantalles);
    if (!parDocument)
        return defecte;
    const QString& document = *parDocument;
    const QString versio = DonaValorEtiquetaXML(document, QStringLiteral("version"));
    // Versions are compared as text, so "40.B" is refused and "39.Z" accepted.
    if (document.trimmed().isEmpty() || versio.isEmpty() || versio > cVersioPosicions)
        return std::nullopt;

    const int x = Valor(document, "X");
    tM72PosicioFinestraPrincipal posicio = defecte;
    // The second monitor is inferred from X, with 20 pixels of tolerance: with a first monitor
    // 1920 wide, X=1901 counts as the second and X=1900 does not.
    const bool alSegonMonitor =
        parPantalles.Monitors.size() >= 2 && parPantalles.Monitors.at(0).Area.width() < x + 20;
    // Any state other than "M", a missing one included, is placed as a normal window.
    if (DonaValorEtiquetaXML(document, QStringLiteral("WindowState")) != QLatin1String("M")) {
        posicio.Maximitzada = false;
        posicio.Centrada = false;
        // An X more than 100 beyond the desktop's width, as after a monitor was removed, goes back
        // to 0: on a 1920 desktop 2020 is kept and 2021 is not.
        posicio.Left = parPantalles.AmpleEscriptori < x - 100 ? 0 : x;
        posicio.Top = qMax(Valor(document, "Y"), 0);
        posicio.Width = qMax(Valor(document, "W"), defecte.Width);
        posicio.Height = qMax(Valor(document, "H"), defecte.Height);
        const QRect area = AreaTreball(parPantalles, parPantalles.MonitorActiu);
        // Stored sizes were already raised to at least the default. If either one exceeds the
        // active monitor's work area by more than 50, both return to the default.
        if (posicio.Width > area.width() + 50 || posicio.Height > area.height() + 50) {
            posicio.Width = defecte.Width;
            posicio.Height = defecte.Height;
        }
    } else if (alSegonMonitor) {
        posicio.Centrada = false;
        posicio.NomesMida = true;
        posicio.Left = AreaTreball(parPantalles, 0).width() + 10;
        posicio.Top = AreaTreball(parPantalles, 1).top();
    }
    return posicio;
}

tM72PosicioAjuda CalculaPosicioAjuda(const std::optional<QString>& parDocument, int parNumMonitors)
{
    tM72PosicioAjuda posicio;
    if (!parDocument)
        return posicio;
    const QString& d = *parDocument;
    posicio.Acoblada = DonaValorEtiquetaXML(d, QStringLiteral("HelpT")) == QLatin1String("D");
    posicio.Monitor = Valor(d, "HelpM");
    posicio.X = Valor(d, "HelpX");
    posicio.Y = Valor(d, "HelpY");
    posicio.W = Valor(d, "HelpW");
    posicio.H = Valor(d, "HelpH");
    posicio.MonitorG = Valor(d, "HelpMG");
    posicio.XG = Valor(d, "HelpXG");
    posicio.YG = Valor(d, "HelpYG");
    posicio.WG = Valor(d, "HelpWG");
    posicio.HG = Valor(d, "HelpHG");
    // A missing version is empty text, which sorts before cVersioPosicions, so such a document is
    // corrected too. One of a later version is taken as it stands.
    if (DonaValorEtiquetaXML(d, QStringLiteral("version")) <= cVersioPosicions) {
        CorregeixConjunt({posicio.Monitor, posicio.X, posicio.Y, posicio.W, posicio.H}, parNumMonitors);
        CorregeixConjunt({posicio.MonitorG, posicio.XG, posicio.YG, posicio.WG, posicio.HG}, parNumMonitors);
    }
    return posicio;
}

std::optional<QString> LlegeixDocumentPosicio(const QString& parIdent)
{
    return LlegeixDocumentPosicio(parIdent, GLOB()->LUsuari());
}

// Has three outcomes: the text when it loads, an empty string when a row exists but its contents
// could not be loaded, and nullopt when there is no row or no open connection. The row count is
// queried only after a failed load, to tell the last two apart.
std::optional<QString> LlegeixDocumentPosicio(const QString& parIdent, const QString& parUsuari)
{
    tM72GLOB& glob = *GLOB();
    QByteArray bytes;
    if (CarregaStreamConfiguracio(tM72tc_Si_Comu_Usuari, parIdent, parUsuari, glob.ThreadPrincipal.get(), bytes))
        return QString::fromLatin1(bytes);
    DbConnection* connexio = nullptr;
    QString taula;
    DonaConnexioiTaulaConfiguracio(tM72tc_Si_Comu_Usuari, connexio, taula, glob.ThreadPrincipal.get());
    if (!connexio || !connexio->Connected())
        return std::nullopt;
    auto query = connexio->Open(QStringLiteral("SELECT COUNT(*) FROM ") + taula
                                    + QStringLiteral(" WHERE C_IDENT=:IDENT AND C_USUARIO=:USU"),
                                DbParams({{QStringLiteral("IDENT"), parIdent}, {QStringLiteral("USU"), parUsuari}}));
    if (query->Next() && query->Value(0).toLongLong() > 0)
        return QString();
    return std::nullopt;
}

// Takes the user explicitly because the log-in calls it before that user has become the current
// one.
tM72DocumentsPosicio LlegeixDocumentsPosicio(const QString& parUsuari)
{
    return {LlegeixDocumentPosicio(cDocFinestraPrincipal, parUsuari), LlegeixDocumentPosicio(cDocAjuda, parUsuari)};
}

void RecuperaPosicioFinestraPrincipal()
{
    RecuperaPosicioFinestraPrincipal(LlegeixDocumentPosicio(cDocFinestraPrincipal));
}

void RecuperaPosicioFinestraPrincipal(const std::optional<QString>& parDocument)
{
    tM72GLOB& glob = *GLOB();
    tM72InfoPantalles pantalles;
    if (!glob.OnDonaInfoPantalles || !glob.OnDonaInfoPantalles(pantalles))
        return;
    const std::optional<tM72PosicioFinestraPrincipal> posicio =
        CalculaPosicioFinestraPrincipal(pantalles.ShiftPremut ? std::nullopt : parDocument, pantalles);
    // With no position to apply, the header message below is not sent either.
    if (!posicio)
        return;
    if (glob.OnPosaPosicioFinestraPrincipal)
        glob.OnPosaPosicioFinestraPrincipal(*posicio);
    glob.EnviaAFormulariPrincipal(M72MSG_ActualitzaCapcalera);
}

void LlegeixPosicioAjuda()
{
    LlegeixPosicioAjuda(LlegeixDocumentPosicio(cDocAjuda));
}

void LlegeixPosicioAjuda(const std::optional<QString>& parDocument)
{
    tM72GLOB& glob = *GLOB();
    tM72InfoPantalles pantalles;
    if (!glob.OnDonaInfoPantalles || !glob.OnDonaInfoPantalles(pantalles))
        return;
    // Unlike the main window, the help gets a placement even with Shift held or no document, in
    // the latter case a default-constructed one.
    const tM72PosicioAjuda posicio = CalculaPosicioAjuda(parDocument, int(pantalles.Monitors.size()));
    if (glob.OnPosaPosicioAjuda)
        glob.OnPosaPosicioAjuda(posicio);
}
