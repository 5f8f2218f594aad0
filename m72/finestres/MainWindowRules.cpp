#include "MainWindowRules.h"

#include <algorithm>

QString DonaCaptionPrincipal(const QString& parText1, const QString& parPrograma, const QString& parRevisio,
                             const QString& parCaptionEdicio)
{
    QString caption = QLatin1Char(' ') + parText1 + QLatin1Char(' ') + parPrograma;
    if (!parCaptionEdicio.isEmpty())
        caption += QStringLiteral(", ") + parCaptionEdicio;
    return caption + QStringLiteral("   \u00B7   Ver. ") + parRevisio;
}

QString DonaCaptionEdicio(bool parEsProgramaHistoric, const QString& parAnyEdicio, int parIdioma)
{
    if (!parEsProgramaHistoric)
        return {};
    return (parIdioma == 2 ? QStringLiteral("Declaracions ") : QStringLiteral("Declaraciones ")) + parAnyEdicio;
}

// ---- Header bar

namespace {

constexpr int cAmpladaTileCapcalera = 34;
constexpr int cSeparacioF8F9 = 14;

int dreta(const QRect& r)
{
    return r.left() + r.width();
}

int ampladaCodiUsuari(const tM72EntradaCapcalera& e)
{
    return std::max(86, e.AmpladaCodiUsuari);
}

QList<QRect> tilesCapcalera(const tM72EntradaCapcalera& e)
{
    const bool petits = e.MonitorBaix && e.AjudaAcoblada;
    const int alcada = petits ? 32 : 34;
    const int top = petits ? -1 : 3;
    QList<QRect> tiles;
    int left = 2;
    for (int n = 5; n <= 12; ++n) {
        if (n == 9)
            left += cSeparacioF8F9;
        tiles << QRect(left, top, cAmpladaTileCapcalera, alcada);
        left += cAmpladaTileCapcalera;
    }
    return tiles;
}

QList<QRect> tilesPanell(const QList<QRect>& imatges)
{
    QList<QRect> tiles;
    for (int i = 0; i < 8; ++i) {
        const QRect& imatge = imatges[i];
        tiles << QRect(imatge.width() - imatge.height() + 3, imatge.top() + 3, imatge.height() - 7,
                       imatge.height() - 6);
    }
    return tiles;
}

void unaLinia(const tM72EntradaCapcalera& e, tM72DisposicioCapcalera& d)
{
    const int logoTop = e.MonitorBaix ? 0 : 3;
    d.Logo.moveTop(logoTop);
    d.MidaFontEtiquetes = 9;
    const int labelTop = e.MonitorBaix ? 6 : 9;
    const int campTop = logoTop + 2;
    const int campAlt = std::max(e.AlcadaLogo - 4, 1);
    const int leftEmpresa = e.Compacta ? dreta(d.Tiles.last()) + 8 : 6;
    d.LEmpresa = QRect(leftEmpresa, labelTop, e.AmpladaLEmpresa, 16);
    d.DNumEmp = QRect(dreta(d.LEmpresa) + 6, campTop, 36, campAlt);
    d.DNomEmp = QRect(dreta(d.DNumEmp) + 3, campTop,
                      (e.Compacta ? 247 : 447) - e.WidthARestarNomEmpresa, campAlt);
    d.LAny = QRect(dreta(d.DNomEmp) + 17 + e.WidthPeriode, labelTop, e.AmpladaLAny, 16);
    d.DExercici = QRect(dreta(d.LAny) + 6, campTop, 39, campAlt);
    d.LData = QRect(dreta(d.DExercici) + 17, labelTop, e.AmpladaLData, 16);
    d.DData = QRect(dreta(d.LData) + 6, campTop, 60, campAlt);
    d.LUsuari = QRect(dreta(d.DData) + 15, labelTop, e.AmpladaLUsuari, 16);
    d.DlUsuari = QRect(dreta(d.LUsuari) + 6, campTop, ampladaCodiUsuari(e), campAlt);
    const int leftNom = dreta(d.DlUsuari) + 3;
    int amplada = d.Logo.left() - leftNom - 10;
    if (!e.Compacta)
        amplada -= d.LEmpresa.left();
    if (amplada <= 99) {
        d.NomUsuariVisible = false;
        d.DlUsuari.setWidth(d.Logo.left() - d.DlUsuari.left() - 9);
    } else {
        d.DNomUsuari = QRect(leftNom, campTop, amplada, campAlt);
    }
}

void duesLinies(const tM72EntradaCapcalera& e, tM72DisposicioCapcalera& d)
{
    d.Logo.moveTop(e.AjudaAcoblada ? 11 : 7);
    d.MidaFontEtiquetes = 7;
    d.EtiquetesNumVisibles = true;
    const int campTop = 13;
    const int campAlt = 20;
    d.DNumEmp = QRect(dreta(d.Tiles.last()) + 8, campTop, 36, campAlt);
    d.DNomEmp = QRect(dreta(d.DNumEmp) + 3, campTop, 247 - e.WidthARestarNomEmpresa, campAlt);
    d.DExercici = QRect(dreta(d.DNomEmp) + 3 + e.WidthPeriodeBotonsAdalt, campTop, 39, campAlt);
    d.DData = QRect(dreta(d.DExercici) + 3, campTop, 60, campAlt);
    d.DlUsuari = QRect(dreta(d.DData) + 3, campTop, ampladaCodiUsuari(e), campAlt);
    const int limit = d.Logo.left() - 9;
    if (e.WidthPeriodeBotonsAdalt <= 0 || d.Logo.left() - d.DlUsuari.left() - d.DlUsuari.width() >= 100) {
        d.DNomUsuari = QRect(dreta(d.DlUsuari) + 3, campTop, limit - dreta(d.DlUsuari) - 3, campAlt);
    } else {
        d.NomUsuariVisible = false;
        d.DlUsuari.setWidth(limit - d.DlUsuari.left());
    }
    const auto etiqueta = [](const QRect& camp) { return QRect(camp.left() + 2, 1, camp.width() - 2, 12); };
    d.LNumEmp = etiqueta(d.DNumEmp);
    d.LEmpresa = etiqueta(d.DNomEmp);
    d.LAny = etiqueta(d.DExercici);
    d.LData = etiqueta(d.DData);
    d.LUsuari = etiqueta(d.DlUsuari);
    d.LNomUsu = etiqueta(d.DNomUsuari);
}

}  // namespace

QList<int> DonaTopsImatgesTiles()
{
    QList<int> tops;
    int top = 48;
    for (int n = 5; n <= 16; ++n) {
        if (n > 5)
            top += (n == 9 || n == 13) ? 80 : 46;
        tops << top;
    }
    return tops;
}

tM72DisposicioCapcalera DisposaCapcalera(const tM72EntradaCapcalera& parEntrada)
{
    const tM72EntradaCapcalera& e = parEntrada;
    tM72DisposicioCapcalera d;
    d.PanellLateralVisible = !e.Compacta;
    d.TilesALaCapcalera = e.Compacta;
    for (int top : DonaTopsImatgesTiles())
        d.ImatgesTiles << QRect(0, top, cAmpladaImatgeTile, cAlcadaImatgeTile);
    d.Tiles = e.Compacta ? tilesCapcalera(e) : tilesPanell(d.ImatgesTiles);
    d.Logo = QRect(std::max(e.Amplada, 800) - e.AmpladaLogo - 3, 0, e.AmpladaLogo, e.AlcadaLogo);
    d.UnaLinia = !e.Compacta || (e.MonitorBaix && e.Amplada == 1280);
    if (d.UnaLinia)
        unaLinia(e, d);
    else
        duesLinies(e, d);
    const int baixF16 = d.ImatgesTiles.last().bottom() + 1;
    d.BotonsAjudaVisibles = !e.Compacta && baixF16 + 8 < std::max(e.AlcadaClient, 640) - 130;
    return d;
}

// ---- Placement documents

int LimitaCoordenada(int parCoordenada)
{
    return std::clamp(parCoordenada, -999, 9999);
}

namespace {

QDomDocument documentAmbArrel(const QString& parArrel, QDomElement& parElement)
{
    QDomDocument document;
    document.appendChild(document.createProcessingInstruction(
        QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"ISO-8859-1\"")));
    parElement = document.createElement(parArrel);
    document.appendChild(parElement);
    return document;
}

void afegeix(QDomDocument& parDocument, QDomElement& parArrel, const QString& parNom, const QString& parValor)
{
    QDomElement fill = parDocument.createElement(parNom);
    fill.appendChild(parDocument.createTextNode(parValor));
    parArrel.appendChild(fill);
}

void afegeixRect(QDomDocument& parDocument, QDomElement& parArrel, const QString& parPrefix,
                 const QString& parSufix, const QRect& parRect)
{
    afegeix(parDocument, parArrel, parPrefix + QLatin1Char('X') + parSufix,
            QString::number(LimitaCoordenada(parRect.left())));
    afegeix(parDocument, parArrel, parPrefix + QLatin1Char('Y') + parSufix,
            QString::number(LimitaCoordenada(parRect.top())));
    afegeix(parDocument, parArrel, parPrefix + QLatin1Char('W') + parSufix,
            QString::number(LimitaCoordenada(parRect.width())));
    afegeix(parDocument, parArrel, parPrefix + QLatin1Char('H') + parSufix,
            QString::number(LimitaCoordenada(parRect.height())));
}

const QString cVersioPosicio = QStringLiteral("40.A");

}  // namespace

QDomDocument DocumentPosicioFinestra(bool parMaximitzada, const QRect& parFinestra)
{
    QDomElement arrel;
    QDomDocument document = documentAmbArrel(QStringLiteral("cfg_m72mainform"), arrel);
    afegeix(document, arrel, QStringLiteral("version"), cVersioPosicio);
    afegeix(document, arrel, QStringLiteral("WindowState"), parMaximitzada ? QStringLiteral("M") : QString());
    afegeixRect(document, arrel, QString(), QString(), parFinestra);
    return document;
}

QDomDocument DocumentPosicioAjuda(const tM72PosicioAjuda& parPosicio)
{
    QDomElement arrel;
    QDomDocument document = documentAmbArrel(QStringLiteral("cfg_m72help"), arrel);
    afegeix(document, arrel, QStringLiteral("version"), cVersioPosicio);
    afegeix(document, arrel, QStringLiteral("HelpT"), parPosicio.Acoblada ? QStringLiteral("D") : QString());
    afegeix(document, arrel, QStringLiteral("HelpM"), QString::number(parPosicio.Monitor));
    afegeixRect(document, arrel, QStringLiteral("Help"), QString(),
                QRect(parPosicio.X, parPosicio.Y, parPosicio.W, parPosicio.H));
    afegeix(document, arrel, QStringLiteral("HelpMG"), QString::number(parPosicio.MonitorG));
    afegeixRect(document, arrel, QStringLiteral("Help"), QStringLiteral("G"),
                QRect(parPosicio.XG, parPosicio.YG, parPosicio.WG, parPosicio.HG));
    return document;
}

// ---- First show

int DonaMissatgePrimeraMostra(const QString& parNumEmpresa, bool parEmpresaConnectada, const QString& parIAgenda)
{
    if (parNumEmpresa.trimmed().isEmpty())
        return 1128;
    const QString agenda = parIAgenda.trimmed();
    if (parEmpresaConnectada && !agenda.isEmpty() && agenda != QLatin1String("."))
        return 1130;
    return 0;
}

// ---- Pending-mail timer

std::optional<QDateTime> LlegeixHoraEnviament(const QString& parHora, const QDateTime& parAra)
{
    if (parHora.isEmpty())
        return parAra;
    if (parHora.size() < 14)
        return std::nullopt;
    const QDateTime hora = QDateTime::fromString(parHora.left(14), QStringLiteral("yyyyMMddHHmmss"));
    if (!hora.isValid())
        return std::nullopt;
    return hora;
}

int DonaIntervalCorrespondencia(const QDateTime& parHora, const QDateTime& parAra)
{
    const qint64 segons = parAra.secsTo(parHora);
    const qint64 msecs = parAra.msecsTo(parHora);
    if (msecs <= 0)
        return 100;
    if (segons >= 24 * 3600)
        return 86399000;
    return static_cast<int>(segons * 1000);
}

std::optional<int> tM72PeticionsCorrespondencia::Avis(const QString& parHora, const QDateTime& parAra)
{
    if (fUltimaPeticio < parHora)
        return std::nullopt;
    const std::optional<QDateTime> hora = LlegeixHoraEnviament(parHora, parAra);
    if (!hora)
        return std::nullopt;
    fUltimaPeticio = parHora.isEmpty() ? parAra.toString(QStringLiteral("yyyyMMddHHmmss")) : parHora;
    return DonaIntervalCorrespondencia(*hora, parAra);
}

void tM72PeticionsCorrespondencia::TimerDisparat()
{
    fUltimaPeticio = QStringLiteral("9999");
}
