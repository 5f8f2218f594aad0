#pragma once

// The old preview's own controls (a split of the PREVIEW unit): the page image, the thumbnail
// strip with its focus frame, the formula question edit, and the window's private state.

#include "PREVIEW.h"

#include "InformeImpressio.h"
#include "Llistats.Preview.FontPlanes.h"
#include "M61Edit.h"
#include "M72.Defs.Impressores.h"

#include <QHash>
#include <QToolButton>
#include <QTimer>
#include <QWidget>

// The page bitmap; mouse moves and presses go to the window.
class TFPreviewImatge : public QWidget {
    Q_OBJECT
public:
    TFPreviewImatge(TFPreview* parPreview, QWidget* parPare);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    TFPreview* fPreview;
};

// The strip: the cached pages in slots one below the other, drawn into a buffer a little
// taller than the strip; a page not produced yet is a silver slot that ends it.
class TFPreviewThumbs : public QWidget {
    Q_OBJECT
public:
    TFPreviewThumbs(TFPreview* parPreview, QWidget* parPare);
    void Reinicia();
    int ThumbPrimeraPagina = -1;
    int ThumbNumPagines = 0;
    // Pages of the buffer's slots in order: -n for the pending slot of page n.
    QList<int> PaginesDibuixades;
    QImage ThumbsBuffer;
    int UltimRefrescYThumbsCalculat = INT_MAX;
    // The page (from 1) under a point of the strip.
    int PlanaSota(int parY) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    TFPreview* fPreview;
};

// The blue focus frame (3 pixels) around the thumbnail of the page shown.
class TPWEnfocThumb : public QWidget {
    Q_OBJECT
public:
    explicit TPWEnfocThumb(QWidget* parPare);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A formula question's edit over its marker on the page, scaled with the zoom; what is typed
// is at once the question's answer in the report. (The old unit's tPreguntaFormula: the current
// preview's edit of that name lives in the same program.)
class tPreguntaFormulaAntiga : public TM61Edit {
    Q_OBJECT
public:
    explicit tPreguntaFormulaAntiga(TFPreview* parPreview);

    int IDPreg = -1;
    TInforme* Informe = nullptr;
    TFPreview* Preview = nullptr;
    int RealTop = 0, RealLeft = 0, RealWidth = 0, RealHeight = 0, RealFontSize = 0;
    QString AntTextValor;
    bool EsMemo = false;

    // Enter, Backspace, End, Up and Down as the question handles them; true when used.
    bool ProcessaTecla(QKeyEvent* parTecla);
    // The font, place and size at the zoom.
    void Reescala(double parZoom);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void canvi(const QString& parText);
};

struct TFPreview::tPrivat {
    std::unique_ptr<TExecucioDInforme> ExecucioPropia;
    std::unique_ptr<tLLFontPlanesPreview> Font;
    std::unique_ptr<tM72PreviewThread> Thread;
    tLLCachesPreview Caches;
    bool IdleEnganxat = false;
    bool RegistresAlCaption = false;
    bool AmbNumRegistres = false;
    bool HintPermesCreacio = true;
    bool SenseHints = false;
    int AmpleThumbsAcceptat = 150;
    std::unique_ptr<tM72Printer> ImpressoraPropia;
    QTimer* Inactiu = nullptr;
    bool ErrorFilMostrat = false;
};
