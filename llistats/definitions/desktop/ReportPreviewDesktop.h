#pragma once

// The report run's preview over the preview window: the run's seam (CreaPreview) and the
// window's rerun service (print or export again from the preview through the run path).

#include "ReportRunHooks.h"

#include <QPointer>

#include <memory>

class TLLPreviewF;
struct tLLServeisPreview;
class QWidget;

// Keeps the document the run hands over and the window that shows it; the window goes first
// on destruction, as its page thread reads the document.
class tM72PreviewFinestra : public tM72PreviewLlista {
public:
    explicit tM72PreviewFinestra(QWidget* parPare);
    ~tM72PreviewFinestra() override;

    tLLImpressora* Impressora() override;
    void PosaDocument(std::unique_ptr<tLLDocument> parDocument) override;
    tLLDocument* Document() override;
    std::unique_ptr<tLLDocument> TreuDocument() override;
    void PosaMostrarPautat(tM72PautatPreview parPautat) override;
    int ShowModalInicial() override;
    int ShowModal() override;

    TLLPreviewF* Finestra() const { return fFinestra; }

private:
    std::unique_ptr<tLLDocument> fDocument;
    QPointer<TLLPreviewF> fFinestra;
};

// Once at start-up, after InstallaExecucioLlistats: a preview run opens the window.
void InstallaPreviewLlistats();
// Whether the start-up installed it.
bool PreviewLlistatsInstallada();
// The window's services that need the run path (rerun to printer or export).
tLLServeisPreview ServeisPreviewExecucio();
