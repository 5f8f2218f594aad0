#pragma once

// The detail pane of the spooler's messages: the first page of the selected message as an image
// at a chosen zoom, rendered after the current event; a click on it opens the full preview.

#include "Llistats.Motor.Canvas.h"

#include <QFrame>
#include <QImage>

class QLabel;
class QScrollArea;

class TM72DetallCorrespondencia : public QFrame {
    Q_OBJECT
public:
    explicit TM72DetallCorrespondencia(QWidget* parParent = nullptr);

    QScrollArea* PreviewEnvioContenedor;
    QWidget* PreviewEnvioConteImatge;
    QLabel* PreviewEnvioImatge;
    // Above the page: why the message could not be sent; hidden when there is nothing to tell.
    QLabel* EtiquetaMotiu;

    // The row shown; -1 none.
    qint64 ID = -1;
    bool EsCRM = false;

    // Shows the message of that row (a negative one is ignored) once the current event ends.
    void Mostra(qint64 parID);
    void MostraMotiu(const QString& parMotiu);
    void FerGran();
    void FerPetit();

    double Zoom() const { return fZoomDetallEnvio; }
    // The first page as the report drew it, and how many times the report ran.
    const tLLPaginaGravada& Metafile() const { return fMetaDetallEnvio; }
    int Renderitzacions() const { return fRenderitzacions; }
    // The full preview of the row shown (the image's click).
    void PreviewEnvioImatgeClick();

protected:
    void customEvent(QEvent* parEvent) override;
    void resizeEvent(QResizeEvent* parEvent) override;
    bool eventFilter(QObject* parObjecte, QEvent* parEvent) override;

private:
    void carregaDetall();
    void distribueix(bool parRedibuixa);

    double fZoomDetallEnvio = 100;
    tLLPaginaGravada fMetaDetallEnvio;
    qint64 fUltimIDCarregataDetallEnvio = -1;
    QSize fTamanyPlana;
    QImage fBitmapDetallEnvio;
    int fRenderitzacions = 0;
};
