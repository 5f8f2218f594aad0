#pragma once

// The correspondence preview under the spool list of the correspondence window ("Detalle" on
// "Estado"): a white page showing the first page of the current spool entry's message, as the
// message report exports it (mode 10, a recorded page under the print queue's base name +
// ".PW"). The page's lines that name an attached file are drawn as links (blue, bold, underlined
// Courier New) and kept with their bounds: a left click on one takes the attachment out of the
// message into the user's private folder under its base name and opens it with the program the
// desktop associates with its extension (as one argument), deleting it afterwards; a click
// elsewhere (or with another button) shows the whole message in the report viewer. Rules in
// CorrespondencePreview.Regles.h. The commercial programs' CRM rows are not shown here.

#include "CorrespondencePreview.Regles.h"

#include "Llistats.Motor.Canvas.h"

#include <QScrollArea>
#include <QStringList>

class QLabel;
class QMenu;
class QMouseEvent;
class QPainter;
class TM61Taula;

// The recorded page that turns attachment lines into links while it draws.
class TW20MetaFileEnviosCorrespondencia {
public:
    struct TEstatEnllacos {
        qint32 NumeroAdjuntSeleccionat = -1;
        QStringList DescripcioFitxerAdjunt;
        QList<TRectEnllacPreview> Coordenades;
    };

    // Reads a recorded page file; false (and empty) when it holds none.
    bool Carrega(const QString& parFitxer);
    void Buida();
    bool Buit() const { return fPagina.empty(); }
    // Draws the page at the painter's resolution into parDesti's origin; the link state is
    // made afresh (no link selected).
    void Draw(QPainter& parCanvas, const QRect& parDesti);
    const TEstatEnllacos& Estat() const { return fEstat; }

private:
    tLLPaginaGravada fPagina;
    double fDpi = 96;
    TEstatEnllacos fEstat;
};

class tW20PreviewCorrespondencia : public QScrollArea {
    Q_OBJECT
public:
    explicit tW20PreviewCorrespondencia(QWidget* parPare = nullptr);
    ~tW20PreviewCorrespondencia() override;

    // The page: 780 × 1103 pixels, white, a single border.
    QWidget* PaginaPreview;
    QLabel* Imatge;
    QMenu* MenuAdjunt;
    TW20MetaFileEnviosCorrespondencia MetaFitxer;
    // The table whose current row is shown; not owned.
    TM61Taula* Taula = nullptr;
    qint32 DarrerRegistreMostrat = -1;
    bool Renderitzant = false;
    // The link state taken from the page after each drawing; the selected link is the one the
    // pointer is over (-1 none).
    qint32 NumeroAdjuntSeleccionat = -1;
    QStringList DescripcioFitxerAdjunt;
    QList<TRectEnllacPreview> Coordenades;

    // Remembers an open table and asks for its current row to be shown (message 1126).
    void MostraRegistre(TM61Taula* parTaula);
    // Saves the selected attachment under a name the user chooses (menu item 398, Ctrl+G).
    void GuardaAdjunt();
    // Takes the attachment out of the current message into parDesti (empty: the user's private
    // folder under its base name, returned in parDesti).
    bool ExtreuAdjunt(const QString& parNom, QString& parDesti);
    // The whole message in the report viewer (1) or its first page exported (10).
    void MostraMissatgeTaula(quint8 parMode);
    // The mouse on the page image.
    void ClicImatge(QMouseEvent* parEvent);
    void MouImatge(QMouseEvent* parEvent);

protected:
    bool event(QEvent* parEvent) override;
    void resizeEvent(QResizeEvent* parEvent) override;

private:
    void WMMostraRegistre();
    void RenderitzaRegistre();
    void CentraPagina();
};
