// The old preview's field hints (a split of the PREVIEW unit): with the hint mode on, the field
// under the mouse that the report marked shows what the embedding program's hook says of its
// record, with the table's chosen fields (hint file) when there is one; a left click closes
// the preview with 8, a right click opens the field chooser.

#include "PREVIEW.Widgets.h"

#include "M61PRWHC.h"
#include "M61VGLOB.h"
#include "M72.Defs.HintAPreview.h"

#include <QApplication>
#include <QFontMetrics>
#include <QToolButton>
#include <QToolTip>

#include <cmath>

namespace {

// The hint's rows when the table's hint file names its fields: the file's fields in its order,
// with the hook's caption and description where it gave one, else the table's own.
void AplicaCampsFitxerHint(const QStringList& parCampsFitxer, int parTaula, const QStringList& parNoms,
                           QStringList& parTitols, QStringList& parDescripcions)
{
    QStringList titols, descripcions;
    for (const QString& camp : parCampsFitxer) {
        const qsizetype i = parNoms.indexOf(camp);
        if (i >= 0) {
            titols << parTitols.value(i);
            descripcions << parDescripcions.value(i);
            // Continuation lines of the description follow with empty names.
            for (qsizetype j = i + 1; j < parNoms.size() && parNoms.at(j).isEmpty(); ++j) {
                titols << parTitols.value(j);
                descripcions << parDescripcions.value(j);
            }
        } else {
            AfegeixCampHint(camp, parTaula, titols, &descripcions);
        }
    }
    parTitols = titols;
    parDescripcions = descripcions;
}

}  // namespace

void TFPreview::BotoHintClick()
{
    ModeHintPreview = !ModeHintPreview;
    if (!ModeHintPreview) {
        HintActual.clear();
        QToolTip::hideText();
    }
    PosaGlif(BotoHint, ModeHintPreview ? "BOTOHINT" : "BOTOHINTBLANC");
}

QString TFPreview::FitxerHintTaula(int parTaula, int parImatge) const
{
    if (!M61GLOB || parTaula < 0 || parTaula >= int(M61GLOB->Fitxers.size()))
        return QString();
    return NomFitxerHint(M61GLOB->DonaCarpetaDades(), M61GLOB->Fitxers[parTaula].Nom, parImatge,
                         QString(M61GLOB->LletraUsuari));
}

void TFPreview::BuclePreviewBuscaDadesHintFormula(const QPoint& parGlobal)
{
    if (!DonaContingutHintPreview)
        return;
    try {
        const QPoint relatiu = Imatge->mapFromGlobal(parGlobal);
        const QPoint punt(int(std::trunc(relatiu.x() * 100 / Zoom)), int(std::trunc(relatiu.y() * 100 / Zoom)) + 4);
        int area = -1;
        int taulaHint = 0;
        quint32 color = 0;
        QStringList noms, descripcions, titols;
        int imatge = 0;
        QString capcalera, clauHint;
        for (int i = 0; i < AreesPlanaMostrada.size(); ++i) {
            const tLLCampHint& a = AreesPlanaMostrada.at(i);
            const QRect& r = a.Marc;
            if (punt.x() < r.left() || punt.x() > r.right() + 1 || punt.y() < r.top() || punt.y() > r.bottom() + 1)
                continue;
            noms.clear();
            descripcions.clear();
            titols.clear();
            if (DonaContingutHintPreview(a.Taula, a.Clau, taulaHint, color, noms, descripcions, titols, imatge, capcalera,
                                         clauHint)) {
                area = i;
                break;
            }
        }
        if (area < 0) {
            LlistaCongeladaTaula = 0;
            LlistaCongeladaClau.clear();
            HintActual.clear();
            HintUltimCampMostrat = -1;
            QToolTip::hideText();
            return;
        }
        TaulaiCampsPerDefecteHintAPreview = noms.join(u';');
        HintAPreviewColor = color;
        HintAPreviewIcona = imatge;
        const qsizetype separador = capcalera.indexOf(QChar(2));
        if (separador >= 0) {
            HintAPreviewIcona = capcalera.mid(separador + 1, 100).trimmed().toInt();
            capcalera = capcalera.left(separador);
        }
        if (taulaHint > 0) {
            const QString fitxer = FitxerHintTaula(taulaHint, HintAPreviewIcona);
            QString camps;
            const qsizetype enCache = CacheHintAPreviewNOMS.indexOf(fitxer);
            if (enCache >= 0) {
                camps = CacheHintAPreviewCAMPS.at(enCache);
            } else if (LlegeixCampsHint(fitxer, camps)) {
                CacheHintAPreviewNOMS << fitxer;
                CacheHintAPreviewCAMPS << camps;
            }
            const QStringList campsFitxer = NomsLlistaCamps(camps);
            if (!campsFitxer.isEmpty())
                AplicaCampsFitxerHint(campsFitxer, taulaHint, noms, titols, descripcions);
        }
        if (!titols.isEmpty()) {
            tLLDadesHintAPreview dades;
            dades.Captions = titols;
            dades.Valors = descripcions;
            // The heading is text of the record too: escaped like the rows.
            dades.Titol = EscapaTextHint(capcalera);
            QFont negreta(QStringLiteral("Tahoma"), 8);
            negreta.setBold(true);
            const QFontMetrics mNegreta(negreta);
            const QFontMetrics mNormal(QFont(QStringLiteral("Tahoma"), 8));
            const QString html = HtmlHintAPreview(dades, HintAPreviewIcona, [&](const QString& parText, bool parNegreta) {
                return parNegreta ? mNegreta.horizontalAdvance(parText) : mNormal.horizontalAdvance(parText);
            });
            LlistaCongeladaTaula = taulaHint;
            LlistaCongeladaClau = clauHint;
            if (isVisible() && (area != HintUltimCampMostrat || CalReMostrarHint(area, parGlobal.x(), HintUltimCampMostrat,
                                                                                 HintUltimCP.x()))) {
                HintUltimCampMostrat = area;
                HintUltimCP = parGlobal;
                HintActual = QStringLiteral("+*") + html;
                QToolTip::showText(parGlobal, html, Imatge);
            }
        } else {
            LlistaCongeladaTaula = taulaHint;
            LlistaCongeladaClau = clauHint;
        }
    } catch (const EM72Error&) {
        // A hint that cannot be made shows nothing.
    }
}

void TFPreview::ObreTriaCampsHint()
{
    CacheHintAPreviewNOMS.clear();
    CacheHintAPreviewCAMPS.clear();
    if (LlistaCongeladaTaula == 0)
        return;
    TM61PRWHCF tria(this);
    tria.Taula = LlistaCongeladaTaula;
    tria.FitxerHint = FitxerHintTaula(LlistaCongeladaTaula, HintAPreviewIcona);
    tria.CampsInicials = TaulaiCampsPerDefecteHintAPreview;
    tria.ColorFons = QColor(QRgb(((HintAPreviewColor & 0xFF) << 16) | (HintAPreviewColor & 0xFF00) |
                                 ((HintAPreviewColor >> 16) & 0xFF)));
    tria.Prepara();
    tria.exec();
}
