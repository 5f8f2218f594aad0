#include "PREVIEW.h"

#include "Informe.h"
#include "InformeImpressio.h"

namespace {
TFPreview* gFPreview = nullptr;
}

bool ModeHintPreview = false;
bool ImpresDesDePreview = false;
QString NomFinestraActivaPreview;
tDonaAreaHintPreview DonaAreaHintPreview;
tDonaContingutHintPreview DonaContingutHintPreview;

TFPreview* DonaFPreview()
{
    return gFPreview;
}

void PosaFPreview(TFPreview* parFinestra)
{
    gFPreview = parFinestra;
}

TFPreview& FPreviewCreat()
{
    if (!gFPreview)
        gFPreview = new TFPreview();
    return *gFPreview;
}

struct TFPreview::tPrivat {
    std::unique_ptr<TExecucioDInforme> ExecucioPropia;
};

TFPreview::TFPreview(QWidget* parPare) : QDialog(parPare), d(std::make_unique<tPrivat>())
{
    setObjectName(QStringLiteral("FPreview"));
}

TFPreview::~TFPreview()
{
    if (gFPreview == this)
        gFPreview = nullptr;
}

void TFPreview::PosaFitxerIdioma(const TFitxerDLL* parFitxer)
{
    fFitxerIdioma = parFitxer;
}

void TFPreview::IniciaPreview(TInforme& parInforme)
{
    d->ExecucioPropia = std::make_unique<TExecucioDInforme>(parInforme);
    IniciaPreview(*d->ExecucioPropia, parInforme);
}

void TFPreview::IniciaPreview(TExecucioInforme& parExecucio, TInforme& parInforme)
{
    fExecucio = &parExecucio;
    fInforme = &parInforme;
}

void TFPreview::ThumbsActualitzats(int) {}
void TFPreview::CacheDesactivada() {}
void TFPreview::MostraHintThread() {}
bool TFPreview::HintActiu() const
{
    return ModeHintPreview;
}
void TFPreview::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
}
void TFPreview::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
}
void TFPreview::closeEvent(QCloseEvent* event)
{
    QDialog::closeEvent(event);
}
void TFPreview::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
}
void TFPreview::keyPressEvent(QKeyEvent* event)
{
    QDialog::keyPressEvent(event);
}
void TFPreview::wheelEvent(QWheelEvent* event)
{
    QDialog::wheelEvent(event);
}
bool TFPreview::eventFilter(QObject* parObjecte, QEvent* parEvent)
{
    return QDialog::eventFilter(parObjecte, parEvent);
}
void TFPreview::done(int parResultat)
{
    QDialog::done(parResultat);
}
