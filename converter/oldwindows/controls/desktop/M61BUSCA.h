#pragma once

// TBuscar: the old framework's one record search window, shared by every caller of a process. A
// row of up to five search edits over a read-only data grid of the table: typing in an edit seeks
// its column's tag (or, with wildcards, scans record by record on a second cursor); OK, Enter or a
// double click accept the current record, which the caller reads from its own table. F3 steps to
// the caller's further tables; the configuration button opens the column chooser; tables with a
// picture per record can show the list as an image view. The rules without widgets are in
// M61BUSCA.Regles.h; the searching half is M61BUSCA.Cerca.cpp, the image view M61BUSCA.Imatges.cpp.

#include "M61BUSCA.Regles.h"
#include "M61TAULA.h"

#include <QDialog>
#include <QHash>
#include <QPixmap>
#include <QStringList>

#include <array>
#include <functional>

class QLabel;
class QPainter;
class QTimer;
class TM61Bevel;
class TM61BotoAceptar;
class TM61BotoConfig;
class TM61BotoF1;
class TM61BotoF3;
class TM61BotoSalir;
class TM61CTId;
class TM61DataSource;
class TM61DBGrid;
class TM61Descripcio;
class TM61Edit;

class TBuscar : public QDialog {
    Q_OBJECT
public:
    explicit TBuscar(QWidget* parPare = nullptr);
    ~TBuscar() override;

    TM61Bevel* Requadre;
    QLabel* Titol;
    TM61Edit* CodiBusca;
    TM61Edit* ConcepteBusca;
    TM61Edit* TercerEdit;
    TM61Edit* QuartEdit;
    TM61Edit* CinqueEdit;
    TM61DBGrid* Lista;
    TM61DBGrid* DBGridAmbImatges;
    std::array<QLabel*, 5> LBusca{};
    QLabel* LObs;
    TM61Descripcio* Observacions;
    TM61BotoAceptar* Aceptar;
    TM61BotoSalir* Sortir;
    TM61BotoF1* M61BotoF1;
    TM61BotoF3* M61BotoF3;
    TM61BotoConfig* BotoConfigurar;
    TM61CTId* M61CTId1;
    QTimer* Timer1;
    TM61Taula TaulaCercaSeq;

    // What a caller sets before PresentarFinestraCerques; closing resets most of it, and every
    // data source.
    TM61DataSource* DataSourceTaula1 = nullptr;
    TM61DataSource* DataSourceTaula2 = nullptr;
    TM61DataSource* DataSourceTaula3 = nullptr;
    TM61DataSource* DataSourceTaula4 = nullptr;
    int TaulaInicial = 1;
    TM61DataSource* DataSourceSincronitzar = nullptr;
    QStringList LlistaCamps;
    QStringList LlistaTags;
    int ColumnaInicial = 0;
    bool BuscarPerDescripcio = false;
    QString TextInicial;
    QString CampObservacions;
    std::function<bool(const QString& Sender, QString& Valor)> ValidaResultat;
    bool PermetConfigurar = true;

    // Prepares and shows the window modally: 1 OK, 2 cancelled (at once, showing nothing, when the
    // working field list holds more than five entries or the table is missing or closed).
    int PresentarFinestraCerques();
    // Fills the working lists from the caller's lists and the table's further tags.
    void PreparaTags(TM61DataSource* parDataSource);

    // Handlers of the window (the old form's published events).
    void AceptarClick();
    void M61BotoF3Click();
    void BotoConfigurarClick();
    void EditEnter(int parColumna);
    void EditChange(int parColumna);
    // The seek or pattern scan of a column for its edit's text.
    void CercaColumna(int parColumna);
    void PosaFocusIOrdre(TM61DataSource* parDataSource, bool parAlPrimer);
    // The pattern scan: direction 1 forwards, 2 backwards, 3 from the end backwards.
    void BuscaSeqPatro(const QString& parPatro, int parDireccio, bool parDesDelPrincipi);
    void PreparaTaulaCercaSeq();
    void TreuIndexsTemporals();
    void M61CTId1CambiaIdioma();
    // Closing: the window is reset for the next caller.
    void done(int parResultat) override;

    // The search state, for the window's tests of their outcome.
    const QStringList& CampsCerca() const { return fCampsCerca; }
    const QStringList& TagsCerca() const { return fTagsCerca; }
    bool CercaPerPatro() const { return fCercaPerPatro; }
    bool ModeImatges() const { return fModeImatges; }
    int TaulaActual() const { return fTaulaActual; }
    TM61Edit* EditColumna(int parColumna) const;
    // The picture cell drawn for a picture name (cached), or a null pixmap when there is none.
    QPixmap CarregaImatgeCella(const QString& parNom, const QString& parTaula, const QSize& parMida);
    int ImatgesEnCache() const { return int(fNomsCache.size()); }

protected:
    bool eventFilter(QObject* parObjecte, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The list and the image view, and the button row, as the constructor lays them out.
    void CreaLlistes();
    void CreaBotons();
    TM61DataSource* DataSourceDeTaula(int parTaula) const;
    int PreparaFinestra(TM61DataSource* parDataSource, bool parMostra);
    // The observations follow the list's record through the data source's change handler.
    void VigilaObservacions(TM61DataSource* parDataSource);
    // The list's tag fields and which search edits show, from the working lists.
    void MostraEditsCerca();
    // Heading, border colours and icon of the table's entry in the table list (parSlot -1: none).
    void PosaColorsTaula(int parSlot);
    void PosaColumnes(TM61Taula& parTaula, int parSlot);
    // The two first columns of a table outside the table list: texts 250 and 251, or 259 and 260
    // when the code edit is numeric or a date (then true).
    bool TitolaColumnesForaLlista();
    // Closes the second cursor without its filter and key range.
    void TancaTaulaCercaSeq();
    // The second cursor on the list's tag, moved for a scan in the direction (first record when
    // parDesDelPrincipi); answers the record it stood on before (0 at its end).
    long PosicionaTaulaCercaSeq(TM61Taula& parTaula, int parDireccio, bool parDesDelPrincipi);
    // Steps the second cursor until its field matches the pattern (true); false at the end, on a
    // pattern that is not a number for a numeric field, or when the edit's text has changed.
    bool RecorreTaulaCercaSeq(const QString& parCamp, QChar parTipus, const QString& parPatro, bool parEndavant,
                              const TM61Edit& parEdit);
    void ConfiguraEditColumna(int parColumna, TM61Taula& parTaula, int parSlot);
    bool AjustaAmpladaLlista();
    void ColocaEdits();
    void AjustaMides(bool parRecoloca);
    // Size limits and size of the window, then its layout (ColocaControls, also on every resize).
    void Recoloca();
    void ColocaControls();
    void ColocaModeImatges();
    void Activa();
    void FormClose();
    // Forgets the data sources, fields and tags the caller gave, so none outlives its caller.
    void OblidaDadesCridador();
    void Tecla(QKeyEvent* parTecla, bool& parConsumida);
    bool TeclaNavegacio(int parTecla, Qt::KeyboardModifiers parModificadors);
    void MostraObservacions();
    void DibuixaCellaImatges(QPainter& parCanvas, const QRect& parRect, int parColumna, bool parSeleccionada);
    bool ImatgesDisponibles(TM61Taula& parTaula) const;
    TM61Taula* TaulaLlista() const;
    int SlotTaula(TM61Taula& parTaula) const;
    QList<TM61Edit*> Edits() const;

    int fTaulaActual = 1;
    QStringList fCampsCerca, fTagsCerca;
    int fPosicioTag2 = -1;
    bool fModeImatges = false;
    bool fMostrarImatges = false;
    int fAltObservacions = 0;
    int fAltRetallat = 0;
    bool fCanviantTaula = false;
    int fColumnaSortida = 0;
    std::array<bool, 3> fPrimeraVisita{};
    std::function<void(TM61DataSource*)> fVellOnDataChange;
    TM61DataSource* fDataSourceObservacions = nullptr;
    bool fPreparada = false;
    // The seek's key and the pattern scan.
    QStringList fCampsClau, fValorsClau;
    int fNumCampsClau = 0;
    bool fCercaPerPatro = false;
    bool fCercantPatro = false;
    bool fRepetirCerca = false;
    // The image cache: picture names and their drawn cells, index for index.
    QStringList fNomsCache;
    QList<QPixmap> fImatgesCache;
};

// The shared window, created by the first caller that needs it (form "Buscar").
TBuscar& Buscar();
// Frees it (the caller that created it, at the end of its run).
void AlliberaBuscar();
