#pragma once

// TM72UltimesMilloresF: the latest improvements, the installation's "TXREV.RTF" of the program's
// edition shown read-only on its page, printable (End) and with its web links opening in the
// browser (http and https only). Without the document the window shows an empty page and cannot
// print.

#include "MdiChild.h"

#include <QByteArray>
#include <functional>

class QFrame;
class QPagedPaintDevice;
class tM72EditorRTF;

class TM72UltimesMilloresF : public tM72FillaMDIF {
    Q_OBJECT
public:
    TM72UltimesMilloresF(QWidget* aOwner, int parOperacio, const tM72Opcions& parOpcions);
    ~TM72UltimesMilloresF() override;

    QFrame* Requadre;
    tM72EditorRTF* Texte;

    // The document's file in the installation.
    static QString FitxerDocument();
    // The shown document's zoom, in per cent.
    static constexpr int cZoom = 87;

    void BotoFINClick();
    // What a click on a link does with its address: true when it was opened.
    bool ObreEnllac(const QString& parAdreca);
    bool FormKeyDown(int parTecla, Qt::KeyboardModifiers parModificadors) override;

    // The printer the document goes to; none: the default printer. Tests give a PDF writer.
    static std::function<QPagedPaintDevice*()> OnDonaImpressora;

protected:
    bool eventFilter(QObject* parObjecte, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void fExecutaPropietatsSetPosicio(tModificacionsAFerAControls&) override { }

private:
    void CentraPagina();
    QByteArray fRTF;  // the document as read, which printing uses at its own size
};

// Command 1061 of the main window.
void ObreUltimesMillores();
