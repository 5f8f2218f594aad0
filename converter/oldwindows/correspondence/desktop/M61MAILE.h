#pragma once

// TM61MAILEF: the old framework's correspondence window (" Correspondencia", operation 10232),
// an MDI child with three pages in one page control: "Archivos" (the RTF documents of a folder),
// "Envío" (the mail, fax and letter window TM61MAILTF embedded without its border) and "Estado"
// (the outgoing mail and fax spool PSSPOOL2, one row per message, coloured by state). One row of
// buttons at the bottom serves every page; ActivaBotonsPagina recomputes which are shown,
// enabled and labelled whenever the page or the focus changes (rules in M61MAILE.Regles.h).
// The unit is split: M61MAILE.cpp (frame, creation, button states, page change, layout, closing),
// M61MAILE.Teclat.cpp (keys), M61MAILE.Spool.cpp (the "Estado" page's view and actions).
//
// One window at a time, held in M61MAILEF; the mail window's ObreFinestraCorreuFax opens it
// through MostraFinestraMDI(M61MAILEF, 10232) and fills its embedded window while
// TM61MAILEF::Omplint is set.

#include "M61MAILE.Regles.h"
#include "M61MantG.h"

#include <functional>
#include <memory>

class QKeyEvent;
class QLabel;
class QSplitter;
class QTimer;
class QToolButton;
class QWidget;
class TM61Boto2Lin;
class TM61BotoAceptar;
class TM61BotoDEL;
class TM61BotoF1;
class TM61BotoF2;
class TM61BotoF3;
class TM61BotoF4;
class TM61BotoFIN;
class TM61BotoINI;
class TM61BotoINS;
class TM61BotoSalir;
class TM61CTId;
class TM61DBGrid;
class TM61DataSource;
class TM61Descripcio;
class TM61Edit;
class TM61MAILTF;
class TM61Taula;
class M61CtrlTaules;
class tM72Pagecontrol;

// The "Archivos" page as the window sees it; the documents page (M61DOCS.h) is one.
class TPaginaArchivosCorreu : public QWidget {
public:
    using QWidget::QWidget;
    enum TAccio { kAccioOK, kAccioFIN, kAccioF2, kAccioF3, kAccioF4, kAccioINS, kAccioINI, kAccioDEL, kAccioPRG, kAccioDetalle };
    // The first visit of the page: the remembered folder opened and listed.
    virtual void PrimeraVisita() = 0;
    // The window closes: the folder is remembered.
    virtual void TancaFinestra() = 0;
    // A page change ends a search of documents.
    virtual void AcabaCerca() = 0;
    // What the page tells the button states (the list, its current row, the tree, the search).
    virtual void OmpleDadesBotons(TDadesBotonsCorreu& parDades) const = 0;
    virtual void Accio(TAccio parAccio) = 0;
    // The page's keys, seen before its controls; true when taken.
    virtual bool TractaTecla(QKeyEvent* parTecla) = 0;
    // The page is shown: the document list takes the focus.
    virtual void Enfoca() = 0;
    // The list the keys on OK and SAL go to.
    virtual QWidget* LlistaDocuments() const = 0;
};

class TM61MAILEF : public TM61MantGF {
    Q_OBJECT
public:
    explicit TM61MAILEF(QWidget* parPare = nullptr);
    ~TM61MAILEF() override;

    // Pages.
    tM72Pagecontrol* M61Pagecontrol = nullptr;
    QWidget* TabArchivos = nullptr;
    QWidget* TabEnvio = nullptr;
    QWidget* TabEstado = nullptr;

    // The bottom row, shared by the pages.
    TM61Boto2Lin* Reenviar = nullptr;
    TM61Boto2Lin* EnviosSerie = nullptr;
    TM61Boto2Lin* Cancelar = nullptr;
    TM61Boto2Lin* RectificaryEnviar = nullptr;
    TM61Boto2Lin* TotsMissatges = nullptr;
    TM61Boto2Lin* Detalle = nullptr;
    QToolButton* BotoPRG = nullptr;
    QToolButton* BotoMBR = nullptr;
    TM61BotoF1* BotoF1 = nullptr;
    TM61BotoF2* BotoF2 = nullptr;
    TM61BotoF3* BotoF3 = nullptr;
    TM61BotoF4* BotoF4 = nullptr;
    TM61BotoINS* BotoINS = nullptr;
    TM61BotoDEL* BotoDEL = nullptr;
    TM61BotoINI* BotoINI = nullptr;
    TM61BotoFIN* BotoFIN = nullptr;
    TM61BotoAceptar* Aceptar = nullptr;
    TM61BotoSalir* Sortir = nullptr;

    // The "Archivos" page (the documents page, made by OnCreaPaginaArchivos).
    TPaginaArchivosCorreu* PanellArchivos = nullptr;
    // The "Estado" page: the list panel with the grid and the two description boxes, the
    // splitter and the preview panel below it, the fax-number edit over the grid.
    QWidget* PanellLlistaSpool = nullptr;
    TM61DBGrid* GridEstat = nullptr;
    QLabel* LPersona = nullptr;
    TM61Descripcio* DescPersona = nullptr;
    QLabel* LAsunto = nullptr;
    TM61Descripcio* DescAsunto = nullptr;
    QSplitter* SplitterSpool = nullptr;
    QWidget* PanellPreviewSpool = nullptr;
    TM61Edit* EditFax = nullptr;

    // The spool table and its source (the table lives as long as the window).
    std::unique_ptr<TM61Taula> TaulaSpooler;
    TM61DataSource* DataSourceSpooler = nullptr;
    M61CtrlTaules* ControladorTaules = nullptr;
    TM61CTId* M61CTId1 = nullptr;
    QTimer* Timer1 = nullptr;

    // The embedded mail window, owned by this window.
    TM61MAILTF* FinestraCorreu = nullptr;

    // State (focus modes as TModeBotonsCorreu).
    quint8 ModeBotons = kModeBotonsPagina;
    quint8 ModeBotonsAnterior = kModeBotonsPagina;
    bool TotsUsuaris = true;
    bool EnviamentsEnSerie = false;
    qint16 ColumnaOrdreSpool = 0;
    // The column of the next column search of the spool grid, and whether one is active.
    int ColumnaCercaSpool = 0;
    bool ModeCerca = false;
    QString CarpetaDocuments;
    bool DocumentsCarregats = false;

    // Set while another window fills the embedded mail window (ObreFinestraCorreuFax); the
    // window does not close meanwhile.
    static bool Omplint;

    // The pages by index in the page control.
    enum TPaginaCorreu : int { kPaginaArchivos = 0, kPaginaEnvio = 1, kPaginaEstado = 2 };
    TPaginaCorreu PaginaActiva() const;
    // Shows a page as the user's page change does (M61PagecontrolChange runs when it changed).
    void MostraPagina(TPaginaCorreu parPagina);
    // "Estado" can be used: the spool folder is set and the spool table opened there.
    bool EstatDisponible() const;

    // Recomputes the buttons for the active page and the focus mode, then stores the mode.
    void ActivaBotonsPagina(quint8 parMode);
    void M61PagecontrolChange();
    void FormResize();
    // The letterhead button's glyph: "BOTOTAMPO" with the mail window's letterhead on,
    // "BOTOTAMPOBLANC" off.
    void ActualitzaBotoMembret();

    // The spool list's view: group mailings or single ones, all users' or the user's own; both
    // apply the order keeping the current row.
    void PosaGrupSpool(bool parEnSerie);
    void PosaTotsUsuaris(bool parTots);
    void AplicaOrdreSpool();
    // After a message was sent from the embedded window: the spool list on its first row,
    // refreshed, and "Estado" shown with its buttons and layout.
    void MostraEstatDespresEnviament();

    // The "Estado" page's actions.
    void VeureRegistre();
    void ImprimeixRegistre();
    void ReenviaRegistre();
    void CancelaRegistre();
    void RectificaMissatge();
    void EditaFax();
    void DetalleClick();
    void EnviosSerieClick();
    void TotsMissatgesClick();
    void LlistatSpoolClick();
    void CercaColumnaSpool();
    // The current row's state and send-time texts (the list's calculated columns) and its
    // colour code (state + receipt).
    QString TextEstatFilaSpool();
    QString TextDiaHoraFilaSpool();
    QString CodiColorFilaSpool();

    // Button actions by page.
    void AceptarClick();
    void SortirClick();
    void BotoINIClick();
    void BotoFINClick();
    void BotoINSClick();
    void BotoDELClick();
    void BotoF2Click();
    void BotoF3Click();
    void BotoF4Click();
    void BotoMBRClick();
    void BotoPRGClick();

    // The hooks of the pages and panels that come with the documents page and the message
    // preview (unset: the buttons do nothing). The preview panel is given the current row of
    // the spool table when shown; F4 of "Estado" opens the spool list report (group, user
    // letter or empty for all users).
    static std::function<QWidget*(TM61MAILEF& Finestra, QWidget* Panell)> OnCreaPreviewSpool;
    static std::function<void(TM61MAILEF& Finestra, QWidget* Preview)> OnMostraRegistrePreview;
    static std::function<void(TM61MAILEF& Finestra, bool EnSerie, const QString& LletraUsuari)> OnLlistatSpool;
    // The documents page fills its tab (answers the page); unset, the tab cannot be chosen.
    static std::function<TPaginaArchivosCorreu*(TM61MAILEF& Finestra, QWidget* Pagina)> OnCreaPaginaArchivos;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* parObjecte, QEvent* parEvent) override;
    void wheelEvent(QWheelEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void CreaControls();
    void CreaBotons();
    void CreaPaginaEstat();
    void CreaCampsSpool();
    void IncrustaFinestraCorreu();
    void ObrePaginaInicial();
    void TaulaSpoolerAfterScroll();
    void Timer1Timer();
    bool TractaTeclaFormulari(QKeyEvent* parTecla);
    bool TractaTeclaEstat(QKeyEvent* parTecla);
    bool TractaTeclaBotoOK(QWidget* parBoto, QKeyEvent* parTecla);
    void AcabaEdicioFax(bool parDesa);
    void AplicaEstatBotons(const TEstatBotonsCorreu& parEstat);
    TDadesBotonsCorreu DadesBotons(quint8 parMode) const;
    QList<long> RegistresAccio();
    // Every control of the window, the mail window's too, shows its keys to the window first.
    void InstallaPrevisualitzacioTecles();
    void AjustaMarcAAreaMDI();
    bool fMarcAjustat = false;
    bool fClicFilaActual = false;
    void ColocaPaginaEstat();
    void ColocaFinestraCorreu();
    bool fEstatDisponible = false;
    bool fActivantBotons = false;
    bool fDesaFax = false;
    bool fTeEmailC = false;
    QWidget* fPreview = nullptr;
};

// The open correspondence window, or null.
extern TM61MAILEF* M61MAILEF;
// Opens the correspondence window (operation 10232) or brings it to the front.
void ObreFinestraCorrespondencia();
