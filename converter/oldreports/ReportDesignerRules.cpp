#include "ReportDesignerRules.h"

#include "Informe.h"
#include "M61TAULA.h"

namespace {

// Twips to whole millimetres as the sheet counts its printable width.
qint32 MmSencersFulla(qint32 parTwips) { return (parTwips * 254 + 720) / 14400; }

}  // namespace

int EsquerraBotoDissenyador(TBotoDissenyador parBoto, int parF, int parW)
{
    const int d = parW - parF;
    switch (parBoto) {
    case TBotoDissenyador::BDefinirPagina: return parF;
    case TBotoDissenyador::BActivacionBandas: return parF + 34;
    case TBotoDissenyador::BOrden: return parF + 68;
    case TBotoDissenyador::BGrupos: return parF + 102;
    case TBotoDissenyador::BAyuda: return d - 474;
    case TBotoDissenyador::BCuadricula: return d - 440;
    case TBotoDissenyador::BotoWizardColumna: return d - 406;
    case TBotoDissenyador::BAlineaciones: return d - 372;
    case TBotoDissenyador::BCortar: return d - 338;
    case TBotoDissenyador::BCopiar: return d - 304;
    case TBotoDissenyador::BPegar: return d - 270;
    case TBotoDissenyador::BDefectoIFR: return d - 220;
    case TBotoDissenyador::BImportar: return d - 186;
    case TBotoDissenyador::BExportar: return d - 152;
    case TBotoDissenyador::BPantalla: return d - 102;
    case TBotoDissenyador::BGuardar: return d - 68;
    case TBotoDissenyador::BCancelar: return d - 34;
    }
    return parF;
}

int PaperFullaDisseny(const TInforme& parInforme) { return parInforme.Papel == -1 ? 9 : parInforme.Papel; }

TFullaDisseny CalculaFullaDisseny(const TInforme& parInforme, bool parEnPlanaDisseny, const QPoint& parOrigen)
{
    const int paper = PaperFullaDisseny(parInforme);
    const bool apaisat = parInforme.Orientacion == TOrientacion::toForzarApaisada;
    qint32 w = 0;
    qint32 h = 0;  // millimetres
    if (paper == 0) {
        // A custom size in tenths of a millimetre; landscape swaps its sides.
        const qint32 ample = apaisat ? parInforme.AltoPapel : parInforme.AnchoPapel;
        const qint32 alt = apaisat ? parInforme.AnchoPapel : parInforme.AltoPapel;
        w = m61::MmATwips(ample / 10.0);
        h = alt / 10;
    } else {
        const QPoint mida = DonaMidaPaperTwips(paper);
        w = apaisat ? mida.y() : mida.x();
        h = (apaisat ? mida.x() : mida.y()) * 254 / 14400;
    }
    const qint32 w0 = w;
    if (parEnPlanaDisseny) {
        w -= m61::PixelsATwips(parOrigen).x();
        h -= parOrigen.y() / 4;
    }
    TFullaDisseny fulla;
    fulla.PaperTwips = w0;
    fulla.PareFulla = QRect(0, 0, m61::TwipsAPixels(QPoint(w, 0)).x(), 4 * h);

    qint32 marIz = parInforme.MarIz();
    if (parEnPlanaDisseny)
        marIz -= m61::PixelsATwips(QPoint(parOrigen.x(), 0)).x();
    const int esquerra = m61::TwipsAPixels(QPoint(marIz, 0)).x();

    const qint32 b = MmSencersFulla(w0) - MmSencersFulla(parInforme.MarIz()) - MmSencersFulla(parInforme.MarDe());
    const qint32 ampleTwips = (b * 14400 + 127) / 254;
    // The width as the pages map it: from the report's left margin, less the ruler strip (when
    // the rulers stand inside the margins) and the printable area's own left.
    m61::TDisposicioFull disposicio;
    disposicio.EnDissenyUsuari = true;
    disposicio.MarIz = parInforme.MarIz();
    disposicio.AmpleReglaVertical = parEnPlanaDisseny ? parOrigen.x() : 0;
    disposicio.EsquerraFull = esquerra;
    const int ample = m61::PlanaTwipsAPixels(disposicio, QPoint(ampleTwips, 0)).x();

    qint32 marSu = parInforme.MarSu();
    if (parEnPlanaDisseny)
        marSu -= m61::PixelsATwips(QPoint(0, parOrigen.y())).y();
    const int top = m61::TwipsAPixels(QPoint(0, marSu)).y();
    const int alt = fulla.PareFulla.height() - top - m61::TwipsAPixels(QPoint(0, parInforme.MarIn())).y();
    fulla.Fulla = QRect(esquerra, top, ample, alt);
    if (parInforme.RegHoritzontals == 1)
        fulla.AmpladaPlanesTwips = m61::MmATwips(b);
    return fulla;
}

bool EsEnPlanaDisseny(const TInforme* parInforme)
{
    return parInforme && EsDissenyUsuari() && m61::ReglesDinsMarges(parInforme->MarIz(), parInforme->MarSu());
}

bool EsControlDinsPlana(const TItemInforme& parItem)
{
    const auto* plana = dynamic_cast<const TPlanaDisseny*>(parItem.Pare());
    return plana && parItem.TTop() > plana->THeight();
}

int DonaPlanaColumnes(const TInforme& parInforme)
{
    const int detall = parInforme.Detall;
    const auto teAlcada = [&](int parIndex) {
        const TPlanaDisseny* p = parIndex >= 0 && parIndex < parInforme.count() ? parInforme.Plana(parIndex) : nullptr;
        return p && p->THeight() != 0;
    };
    if (teAlcada(detall) || parInforme.NumeroGrups == 0)
        return detall;
    if (teAlcada(detall + 1))
        return detall + 1;
    if (teAlcada(detall - 1))
        return detall - 1;
    return detall;
}

int DonaPlanaCapPlana(const TInforme& parInforme) { return parInforme.CapiPeuPlana() ? parInforme.CapPlana : -1; }

bool LlibreriaSenseDefecte(const QString& parNomTaula)
{
    const QString tipus = parNomTaula.mid(2, 3).toUpper();
    return tipus == QLatin1String("LFD") || tipus == QLatin1String("LRU");
}

QRect LlocDissenyador(const QRect& parPrincipal, const QSize& parClient, bool parComplement, bool parSenseModul,
                      int parMenu)
{
    return QRect(parPrincipal.left(), parPrincipal.top() + (parComplement ? 10000 : 0), parClient.width(),
                 parClient.height() + (parSenseModul ? parMenu : 0));
}

int DesplacamentVerticalDissenyador(bool parComplement, bool parMaximitzada, bool parAreaIgualMonitor, int parFrame)
{
    if (!parComplement)
        return 0;
    return -10000 + (parMaximitzada && parAreaIgualMonitor ? parFrame : 0);
}

QString NomCampImatgeDissenyador(const QString& parPrimerCamp) { return parPrimerCamp.left(1) + QStringLiteral("_IMAGEN"); }

QString ConstrueixClauPerDefecte(TM61Taula&, const QStringList&, const QStringList& parValors)
{
    return parValors.isEmpty() ? QString() : parValors.first().trimmed();
}
