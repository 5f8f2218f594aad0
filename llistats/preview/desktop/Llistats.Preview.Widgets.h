#pragma once

// The page image and the thumbnail strip of the preview window (split unit of
// Llistats.Preview).

#include <QWidget>

class TLLPreviewF;

// Shows the window's page bitmap; mouse moves and presses go to the window.
class tLLImatgePagina : public QWidget {
    Q_OBJECT
public:
    tLLImatgePagina(TLLPreviewF* parPreview, QWidget* parPare);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    TLLPreviewF* fPreview;
};

// The strip: cached pages one below the other with their numbers, the current one framed;
// a page not yet rendered shows a placeholder and ends the strip.
class tLLThumbsImage : public QWidget {
    Q_OBJECT
public:
    tLLThumbsImage(TLLPreviewF* parPreview, QWidget* parPare);
    void Reinicia();
    int ThumbPrimeraPagina = -1;
    int ThumbNumPagines = 0;
    // Pages drawn by the last painting, in order: -n for a placeholder of page n.
    QList<int> PaginesDibuixades;
    QRect MarcEnfocThumb;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    int planaSota(int parY) const;
    TLLPreviewF* fPreview;
};
