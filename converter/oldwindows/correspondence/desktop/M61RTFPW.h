#pragma once

// The old RTF print preview: TM61RTFPWDLG (the attribute dialog a merge or a chart output opens it
// through) and the window TM61RTFPWF, which shows one page of the document at a time with the
// zoom ladder, page thumbnails, page navigation and a text search, and prints, exports, sends or
// defines the merge (merge mode) or the chart (chart mode). The page display is
// TM61VistaPaginesRTF, which lays the document out in pages through platform/rtf. The
// widget-free rules are in M61RTFPW.Regles.h.
//
// The unit is split: M61RTFPW.cpp (the dialog, the window's creation, keys and commands),
// M61RTFPW.Vista.cpp (the page display and the search over its pages), M61RTFPW.Accions.cpp
// (print, define, send, export, copy).

#include "M61RTFPW.Regles.h"
#include "Rtf.h"

#include <QDialog>
#include <QStringList>
#include <QWidget>

#include <memory>

class QLabel;
class QScrollArea;
class QSplitter;
class QToolButton;
class QLineEdit;
class TGraficRTF;
class TM61BotoF1;
class TM61BotoF2;
class TM61BotoF3;
class TM61BotoF4;
class TM61BotoFIN;
class TM61BotoFn;
class TM61Marc;
class TM61Taula;
class TM61WPRichText;
class tRTFMerge;

// Set while a preview runs. The window state it leaves for the next editor or preview
// (EstatFinestraEditor) and the started-from-the-preview flag (DesDePrevisualitzacio) are the
// merge's process-wide state (M61MERGE.Regles.h).
extern bool PreviewRTFObert;

// One search hit: its page and its rectangle on the page (layout units).
struct TM61TrobadaRTF {
    int Pagina = -1;
    QRectF Rectangle;
    // Where it lies in the page's text (TextPagina).
    int Inici = 0;
    int Fi = 0;
    bool Valida() const { return Pagina >= 0; }
};

// The page display: the text laid out in pages of its paper, one page (or, for thumbnails,
// every page in a column) painted at a zoom, with the search hit marked.
class TM61VistaPaginesRTF : public QWidget {
    Q_OBJECT
public:
    explicit TM61VistaPaginesRTF(QWidget* parPare = nullptr);
    ~TM61VistaPaginesRTF() override;

    // A copy of the text, laid out again.
    void PosaText(const rtf::RichText& parText);
    int NombrePagines() const;
    int PaginaActual() const { return fPagina; }
    void PosaPaginaActual(int parPagina);
    // The scale (pixels per layout unit) the page is painted at; the size follows it.
    void PosaEscala(qreal parEscala);
    qreal Escala() const { return fEscala; }
    QSizeF MidaPaper() const;
    // Thumbnails: every page in a column, parDistancia pixels apart.
    void PosaMiniatures(bool parMiniatures, int parDistancia);
    // The text of page parPagina as drawn (runs in order, a blank between them).
    QString TextPagina(int parPagina) const;
    // The first hit of parText (case-insensitive) from page parDesDe forward, or backward (on the
    // page of the marked hit: after it, or before it); invalid when none.
    TM61TrobadaRTF Busca(const QString& parText, int parDesDe, bool parEndavant) const;
    void MarcaTrobada(const TM61TrobadaRTF& parTrobada);
    TM61TrobadaRTF Trobada() const { return fTrobada; }
    // The page painted at a point of the widget (thumbnails); -1 outside the pages.
    int PaginaEnPunt(const QPoint& parPunt) const;
    // The top of page parPagina in the widget (thumbnails).
    int DaltPagina(int parPagina) const;
    // A page as a picture at parEscala (pixels per layout unit).
    QImage ImatgePagina(int parPagina, qreal parEscala) const;

signals:
    void PaginaClicada(int Pagina);

protected:
    void paintEvent(QPaintEvent* parEvent) override;
    void mousePressEvent(QMouseEvent* parEvent) override;
    void mouseDoubleClickEvent(QMouseEvent* parEvent) override;

private:
    struct Pagines;
    void ajustaMida();
    std::unique_ptr<Pagines> fPagines;
    int fPagina = 0;
    qreal fEscala = 1;
    bool fMiniatures = false;
    int fDistancia = 0;
    TM61TrobadaRTF fTrobada;
    int fTrobadaInici = 0;
    int fTrobadaFi = 0;
};

class TM61RTFPWF : public QDialog {
    Q_OBJECT
public:
    // Chart mode without a merge object.
    TM61RTFPWF(TM61WPRichText& parDocument, tRTFMerge* parFusio, TGraficRTF* parGrafic, QWidget* parPare = nullptr);
    ~TM61RTFPWF() override;

    bool ModeGrafic() const { return Fusio == nullptr; }
    TGraficRTF* Grafic = nullptr;
    tRTFMerge* Fusio = nullptr;
    TM61WPRichText* Document = nullptr;

    // Tool bar.
    QWidget* BarraEines;
    QToolButton* DefinirLlistat;
    QToolButton* Primer;
    QToolButton* AntPlana;
    QLineEdit* Edit1;
    QLabel* LabelPag;
    QToolButton* SegPlana;
    QToolButton* Ultim;
    TM61BotoF4* M61BotoF4;
    TM61BotoF3* M61BotoF3;
    TM61BotoF2* M61BotoF2;
    TM61BotoF1* M61BotoF1;
    QToolButton* FerPetit;
    QToolButton* FerGran;
    QToolButton* Plana;
    QToolButton* Amplada;
    QToolButton* Real;
    TM61BotoFIN* Imprimir;
    QToolButton* Config;
    QToolButton* BotoThumbs;
    QToolButton* Copiar;
    TM61BotoFn* Cancelar;
    // Printer frame.
    TM61Marc* MarcImpressores;
    QLabel* LImp;
    QLabel* LblNomImpressora;
    QLabel* LblOrientacio;
    QLabel* LPaper;
    QLabel* LblPaper;
    QLabel* LblQualitat;
    // The page and the thumbnails.
    QSplitter* ThumbsSplitter;
    QScrollArea* AreaPreview;
    TM61VistaPaginesRTF* WPPreview;
    QWidget* ThumbsPanel;
    QLabel* ThumbsTitol;
    QScrollArea* AreaThumbs;
    TM61VistaPaginesRTF* ThumbsWPPreview;
    // Search.
    QWidget* PanelBuscar;
    QLabel* LabelBusca;
    QLineEdit* EditBusca;
    QToolButton* BotoBuscaAnt;
    QToolButton* BotoBuscaSeg;

    TM61ZoomRTF Zoom() const { return fZoom; }
    void PosaZoom(TM61ZoomRTF parZoom);
    int PaginaActual() const { return WPPreview->PaginaActual(); }
    int NombrePagines() const { return WPPreview->NombrePagines(); }
    bool CercaOberta() const;

    void FerGranClick();
    void FerPetitClick();
    void PrimerClick();
    void AntPlanaClick();
    void SegPlanaClick();
    void UltimClick();
    void VesAPagina(int parPagina);
    void M61BotoF3Click();
    void BuscaDesDe(int parPagina, bool parEndavant, bool parDesDelPrincipi);
    void BotoThumbsClick();
    void ConfigClick();
    void ImprimirClick();
    void DefinirLlistatClick();
    void M61BotoF2Click();
    // parMajuscula: Shift held, the exported file is opened afterwards.
    void M61BotoF4Click(bool parMajuscula);
    void CopiarClick();
    void CancelarClick();
    void MostraImpressora();
    bool FormKeyDown(QKeyEvent* parTecla);
    // Buttons, glyphs and hints by mode and rights, before the window shows.
    void Prepara();
    // A row of a report table ("LRU") whose NOMBRE starts with parInicial.
    static bool EsFilaLRU(TM61Taula* parTaula, QChar parInicial);
    // The mail window knows the merge's records table as one of its recipient tables.
    bool TaulaRegistresDestinataris() const;

protected:
    bool eventFilter(QObject* parObjecte, QEvent* parEvent) override;
    void keyPressEvent(QKeyEvent* parEvent) override;
    void showEvent(QShowEvent* parEvent) override;
    void resizeEvent(QResizeEvent* parEvent) override;
    void closeEvent(QCloseEvent* parEvent) override;

private:
    void creaControls();
    void aplicaZoom();
    void actualitzaBotonsPagina();
    void desplacaPagina(int parPixels);
    void distribueixBarra();
    void ajustaMiniatures();
    // A private copy of the merge's records table for a send or an export (same file, folder
    // and filter; without one, the company settings table).
    std::unique_ptr<TM61Taula> copiaTaulaRegistres() const;
    bool fCercant = false;
    bool fMostrada = false;
    int fAmpladaMiniatures = 180;
    TM61ZoomRTF fZoom = TM61ZoomRTF::Plana;
};

class TM61RTFPWDLG : public QObject {
    Q_OBJECT
public:
    explicit TM61RTFPWDLG(QObject* parPare = nullptr);
    ~TM61RTFPWDLG() override;

    // The editor whose document is previewed.
    TM61WPRichText* EditBox = nullptr;
    // The document's name (a file name in merge mode).
    QString Caption;
    QStringList Hints;
    int SelActionIcons = 8161;
    // The merge whose result is shown (none: chart mode) and the chart output (chart mode).
    tRTFMerge* Fusio = nullptr;
    TGraficRTF* Grafic = nullptr;
    // The window state to open with: 1 maximised, 2 normal, 0 the main window's.
    int EstatFinestra = 0;
    // The pages the preview leaves for a print that goes on from it: its current page (from 0)
    // and its last page.
    int PrimeraPagina = 0;
    int DarreraPagina = 0;
    // Nothing without EditBox (0); otherwise the preview's modal result: 2 left, 4 define.
    int Execute();
    // The window while it runs (tests reach it through the modal answer).
    TM61RTFPWF* Finestra() const { return fFinestra; }

private:
    TM61RTFPWF* fFinestra = nullptr;
};
