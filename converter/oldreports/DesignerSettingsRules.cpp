#include "DesignerSettingsRules.h"

#include "Informe.h"
#include "OldUtilities.h"
#include "ResourceLibrary.h"
#include "TwipsMeasures.h"

#include <algorithm>
#include <cmath>

namespace {

// The continuous forms of items 2 to 7: 210 mm wide, these lengths.
constexpr qint32 kAltsContinus[] = {3048, 2794, 2286, 2032, 1016, 762};

qint32 DecimesLimitades(const QString& parMm)
{
    const double mm = std::clamp(RealTolerant(parMm), 1.0, 500.0);
    return qint32(std::lround(mm * 10));
}

// The report's reference margin (what the preview and the sheet go back to).
void PosaMargeReferencia(TInforme& parInforme, int parIndex, qint32 parValor)
{
    parInforme.SetMargeOriginal(parIndex, parValor);
}

QString DecimesATextMm(qint32 parDecimes)
{
    return m61::MonedaATexte(qint64(parDecimes) * 1000);
}

}  // namespace

double RealTolerant(const QString& parText)
{
    QString text = parText.trimmed();
    text.replace(m61::SeparadorDecimal(), QStringLiteral("."));
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double valor = text.toDouble(&ok);
    return ok && std::isfinite(valor) ? valor : 0.0;
}

qint32 EnterTolerant(const QString& parText) { return m61::TexteAEnter(parText); }

TPaperInforme PaperNoForcat() { return {-1, 2970, 2100}; }

TPaperInforme PaperDeItem(int parItem, const QString& parAlto, const QString& parAncho, bool parModeProgramador)
{
    if (parItem == 0)
        return {0, DecimesLimitades(parAlto), DecimesLimitades(parAncho)};
    if (parItem == 1)
        return parModeProgramador ? TPaperInforme{2, 0, 0} : TPaperInforme{9, 2100, 2970};
    if (parItem >= 2 && parItem <= 7)
        return {0, kAltsContinus[parItem - 2], 2100};
    return {parItem + 1, 0, 0};
}

int ItemDePaper(qint32 parPapel, qint32 parAltoPapel, qint32 parAnchoPapel)
{
    if (parPapel == -1)
        return -1;
    if (parPapel == 9)
        return 1;
    if (parPapel == 0) {
        if (parAnchoPapel == 2100)
            for (int i = 0; i < 6; ++i)
                if (parAltoPapel == kAltsContinus[i])
                    return i + 2;
        return 0;
    }
    return parPapel - 1;
}

QString TextMarge(qint32 parTwips) { return m61::TwipsATextMmDecimals(parTwips, 4); }

TOpcionsPagina OpcionsPaginaDeInforme(const TInforme& parInforme, int parOrientacioImpressora, int parCopiesImpressora)
{
    TOpcionsPagina o;
    o.ForzarPapel = parInforme.Papel != -1;
    o.ItemPapel = o.ForzarPapel ? ItemDePaper(parInforme.Papel, parInforme.AltoPapel, parInforme.AnchoPapel) : 1;
    if (o.ForzarPapel && o.ItemPapel == 0) {
        o.Alto = DecimesATextMm(parInforme.AltoPapel);
        o.Ancho = DecimesATextMm(parInforme.AnchoPapel);
    }
    o.MargenIz = TextMarge(parInforme.MarIz());
    o.MargenDe = TextMarge(parInforme.MarDe());
    o.MargenSup = TextMarge(-parInforme.MarSu());
    o.MargenInf = TextMarge(-parInforme.MarIn());
    o.ForzarOrientacion = parInforme.Orientacion != TOrientacion::toNoForzarNinguna;
    o.Orientacion = o.ForzarOrientacion ? int(parInforme.Orientacion) : std::max(0, parOrientacioImpressora - 1);
    o.ForzarCopias = parInforme.ForzarCopias;
    o.Copias = QString::number(parInforme.ForzarCopias ? parInforme.NumCopias : parCopiesImpressora);
    o.Fuente = parInforme.FuenteAlternativa;
    o.Idioma = QString::number(parInforme.idioma());
    o.Registres = QString::number(parInforme.RegHoritzontals);
    o.RegistresDreta = parInforme.RegistresDreta;
    o.MostrarPreview = int(parInforme.ComoMostrarPreview);
    o.Decimals = QString::number(parInforme.decimals());
    o.PeuAbansPeuInforme = parInforme.PeuPlanaAbansdePeuInf;
    return o;
}

namespace {

// A margin edit whose text differs from what the current margin shows: limited to 0 ... 500 mm
// and stored (the top and bottom negative), also as the reference margin.
void AplicaMarge(TInforme& parInforme, int parIndex, const QString& parText)
{
    const qint32 actual = parIndex == 0   ? parInforme.MarIz()
                          : parIndex == 1 ? parInforme.MarDe()
                          : parIndex == 2 ? -parInforme.MarSu()
                                          : -parInforme.MarIn();
    if (parText == TextMarge(actual))
        return;
    const qint32 twips = m61::MmATwips(std::clamp(RealTolerant(parText), 0.0, 500.0));
    const qint32 valor = parIndex >= 2 ? -twips : twips;
    switch (parIndex) {
    case 0:
        parInforme.SetMarIz(valor);
        break;
    case 1:
        parInforme.SetMarDe(valor);
        break;
    case 2:
        parInforme.SetMarSu(valor);
        break;
    default:
        parInforme.SetMarIn(valor);
        break;
    }
    PosaMargeReferencia(parInforme, parIndex, valor);
}

}  // namespace

void AplicaOpcionsPagina(TInforme& parInforme, const TOpcionsPagina& parOpcions)
{
    const TPaperInforme paper = parOpcions.ForzarPapel
                                    ? PaperDeItem(parOpcions.ItemPapel, parOpcions.Alto, parOpcions.Ancho, NivellDisseny != 0)
                                    : PaperNoForcat();
    parInforme.Papel = paper.Papel;
    parInforme.AltoPapel = paper.AltoPapel;
    parInforme.AnchoPapel = paper.AnchoPapel;
    AplicaMarge(parInforme, 0, parOpcions.MargenIz);
    AplicaMarge(parInforme, 1, parOpcions.MargenDe);
    AplicaMarge(parInforme, 2, parOpcions.MargenSup);
    AplicaMarge(parInforme, 3, parOpcions.MargenInf);
    parInforme.Orientacion = parOpcions.ForzarOrientacion
                                 ? (parOpcions.Orientacion == 1 ? TOrientacion::toForzarApaisada : TOrientacion::toForzarVertical)
                                 : TOrientacion::toNoForzarNinguna;
    parInforme.ForzarCopias = parOpcions.ForzarCopias;
    parInforme.NumCopias = parOpcions.ForzarCopias ? EnterTolerant(parOpcions.Copias) : 1;
    parInforme.SetFuenteAlternativa(parOpcions.Fuente);
    parInforme.Setidioma(EnterTolerant(parOpcions.Idioma));
    parInforme.RegHoritzontals = EnterTolerant(parOpcions.Registres);
    parInforme.RegistresDreta = parOpcions.RegistresDreta;
    parInforme.ComoMostrarPreview = TComoMostrarPreview(std::clamp(parOpcions.MostrarPreview, 0, 2));
    parInforme.Setdecimals(EnterTolerant(parOpcions.Decimals));
    parInforme.PeuPlanaAbansdePeuInf = parOpcions.PeuAbansPeuInforme;
}

void RestauraMargesReferencia(TInforme& parInforme)
{
    parInforme.SetMarSu(parInforme.DonaMarSuOriginal());
    parInforme.SetMarIn(parInforme.DonaMarInOriginal());
    parInforme.SetMarDe(parInforme.DonaMarDeOriginal());
    parInforme.SetMarIz(parInforme.DonaMarIzOriginal());
}

QString AmpladaTPVDeInforme(const TInforme& parInforme) { return DecimesATextMm(parInforme.AnchoPapel); }

void AplicaAmpladaTPV(TInforme& parInforme, const QString& parAmplada)
{
    parInforme.AnchoPapel = DecimesLimitades(parAmplada);
}

TReixaDisseny ReixaDeInforme(const TInforme& parInforme)
{
    TReixaDisseny r;
    const TPlanaDisseny* plana = parInforme.count() > 0 ? parInforme.Plana(0) : nullptr;
    if (!plana)
        return r;
    r.Visible = plana->GVisible;
    r.Activa = plana->GEnabled;
    r.Ratlles = plana->GRatlles;
    r.Color = plana->GColor;
    r.PasX = m61::MonedaATexte(qint64(std::llround(double(plana->GCSizeX) * 10 * 10000))).left(6);
    r.PasY = m61::MonedaATexte(qint64(std::llround(double(plana->GCSizeY) * 10 * 10000))).left(6);
    return r;
}

void AplicaReixaInforme(TInforme& parInforme, const TReixaDisseny& parReixa, const TFitxerDLL* parFitxer)
{
    const double x = std::max(0.05, RealTolerant(parReixa.PasX) / 10);
    const double y = std::max(0.05, RealTolerant(parReixa.PasY) / 10);
    qint32 twipsX = 0, twipsY = 0;
    try {
        twipsX = m61::CmATwips(x);
        twipsY = m61::CmATwips(y);
    } catch (const EM72Error&) {
        throw EM72Error(DonaTitolORecurs(parFitxer, 40488));
    }
    for (int i = 0; i < parInforme.count(); ++i) {
        TPlanaDisseny* plana = parInforme.Plana(i);
        if (!plana)
            continue;
        if (parReixa.PasXEditat) {
            plana->SetGSizeX(twipsX);
            plana->GCSizeX = x;
        }
        if (parReixa.PasYEditat) {
            plana->SetGSizeY(twipsY);
            plana->GCSizeY = y;
        }
        if (parReixa.RatllesVisible)
            plana->SetGRatlles(parReixa.Ratlles);
        plana->SetGEnabled(parReixa.Activa);
        plana->SetGColor(parReixa.Color);
        plana->SetGVisible(parReixa.Visible);
    }
    parInforme.RecolocaPlanes();
}
