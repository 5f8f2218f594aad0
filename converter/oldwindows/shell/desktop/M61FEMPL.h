#pragma once

// TM61FEMPL: the old framework's modal list of the companies of one module in a data folder.
// The user chooses the folder (a combo of the ten most recent folders, or a folder tree) and
// the company (its typed number or a grid row). The grid shows the numbers at once, from the
// file names; each company's name and year are then read one row per turn of the event loop,
// visible rows first, so a large folder or a slow drive never blocks the window. The result is
// the chosen number (DonaResultat) and the folder (Carpeta).
//
// The class is the base of the converter's company selection and of the company-creation form:
// a descendant takes over a handler by overriding it (and may call the base one), builds its
// own controls in its constructor after the base's creation, sets PrefixFitxerEmpresa before
// the first PosaCarpeta and fills columns of its own in DespresCarregarEmpreses.
//
// ObreEmpresaDeLlista and TancaEmpresaActiva switch the company the whole old program works on.

#include "M61FEMPL.Regles.h"

#include <QDialog>
#include <QString>
#include <QStringList>

class QLabel;
class QTimer;
class TM61Bevel;
class TM61Boto2Lin;
class TM61BotoAceptar;
class TM61BotoDEL;
class TM61BotoF1;
class TM61BotoF2;
class TM61BotoF3;
class TM61BotoF4;
class TM61BotoINS;
class TM61BotoSalir;
class TM61ComboBox;
class TM61Edit;
class TM61Marc;
class TM61SGrid;
class TM61Taula;
class TM61TreeView;

class TM61FEMPL : public QDialog {
    Q_OBJECT
public:
    explicit TM61FEMPL(QWidget* parPare = nullptr);
    ~TM61FEMPL() override;

    QLabel* Titol;
    QLabel* Titol2;
    QLabel* LSubtitol;
    QLabel* LCarpeta;
    TM61ComboBox* ComboCarpeta;
    TM61TreeView* TreeDir;
    TM61SGrid* GridEmp;
    TM61Marc* Marc;
    QLabel* TexteNumeroEmpresa;
    TM61Edit* NumeroEmpresa;
    QLabel* Label2;
    TM61Bevel* Requadre;
    TM61BotoF1* Ajuda;
    TM61BotoF3* Buscar;
    TM61BotoF4* M61BotoF4;
    TM61BotoF2* M61BotoF2;
    TM61BotoINS* M61BotoINS;
    TM61BotoDEL* Borrar;
    TM61Boto2Lin* CarpetaAnt;
    TM61BotoAceptar* Aceptar;
    TM61BotoSalir* Cancelar;
    // Carry folder and file name of the settings table being read and of the customers table
    // probed for the program "NORDIX7".
    TM61Taula* INI;
    TM61Taula* CLI;

    // Grid columns (a descendant may move them): number, name, year, and the hidden mark ("N":
    // the company may not be chosen).
    int ColNumero = 0;
    int ColNom = 1;
    int ColAny = 2;
    int ColMarca = 3;

    // The listed folder, always ending in "\".
    QString Carpeta;
    // File-name stem of the settings tables ("TXINI"); the table list's when empty at creation.
    QString PrefixFitxerEmpresa;
    // The recent folders as read from the file at creation.
    QStringList CarpetesDesades;
    qint16 ColumnaOrdre = 0;
    bool OrdreDescendent = false;
    bool PermetCanviCarpeta = true;
    bool TeclaEsborrarBloquejada = false;
    bool NomesLlista = false;
    bool PermetAcceptarSenseEmpreses = false;
    bool ArbreVisible = false;
    bool ClicTitol = false;
    bool AcceptantEnCurs = false;
    bool CarregadorInstallat = false;
    // Focus zones: 0 number field, 1 OK or exit, 2 grid, 3 folder combo, 4 folder tree.
    quint8 ZonaActiva = 0;
    quint8 ZonaAnterior = 0;
    // The height every new list opens with; each list leaves its own there when destroyed.
    static int AlcadaFinestraEmpreses;

    // Sets Carpeta, puts it first among the recent folders and reloads the grid.
    void PosaCarpeta(const QString& parCarpeta);
    void CarregaLLista();
    void AfegeixCarpeta(const QString& parCarpeta);
    // The chosen company number (empty until one is chosen).
    QString DonaResultat() const;
    void PosaTeclaEsborrarBloquejada(bool parValor);
    void PosaCanviCarpeta(bool parPermes);
    void PosaNomesLlista(bool parValor);
    // Selects the row of the open company, when one is open.
    void PosicionaEmpresaActual();
    void LlegeixCarpetesRecents();
    void GravaCarpetesRecents();
    void MostraArbreCarpetes(bool parMostra);
    void PosaZonaActiva(quint8 parZona);
    // The row's year is known and every extra column of a width above 0 is filled.
    bool FilaCarregada(int parFila) const;
    // One turn of the idle loader: fills at most one row; true when it wants another turn at
    // once, false when it may wait for the next event (or has finished and uninstalled itself).
    bool CarregaFilesEnRepos();

    // Handlers a descendant may take over.
    virtual void AceptarClick();
    virtual void TreeDirChange();
    virtual void ComboCarpetaChange();
    virtual void NumeroEmpresaChange();
    // Only digits and Backspace reach the field; true when the key was taken.
    virtual bool NumeroEmpresaKeyPress(QKeyEvent* parTecla);
    virtual void M61BotoF4Click();
    virtual void GridEmpDblClick();
    virtual void CarpetaAntClick();
    virtual void BuscarClick();
    // The delete button (also the Delete key): the company of the typed number or of the
    // current row, after its confirmation (which offers its duplicate when it has one).
    virtual void BorrarClick();
    // Deletes the company's files when every table opens exclusively (the active company is
    // closed first), logs the deletion and reloads the list.
    void EsborraFitxersEmpresa(const QString& parNumero, bool parAmbDuplicat);
    // Called for each row once its name and year are read; empty here.
    virtual void DespresCarregarEmpreses(int parFila);

    // The company list shown for the current data folder; the chosen company becomes the active
    // one of the program, after the previous one closed (nothing changes when it is the same
    // company in the same folder, or the list is cancelled).
    static void ObreEmpresaDeLlista();

protected:
    bool eventFilter(QObject* parObjecte, QEvent* parEvent) override;
    void keyPressEvent(QKeyEvent* parEvent) override;
    void resizeEvent(QResizeEvent* parEvent) override;
    void showEvent(QShowEvent* parEvent) override;
    void closeEvent(QCloseEvent* parEvent) override;
    void done(int parResultat) override;

private:
    // The old window's outer width less its client width, and the grid's width.
    static constexpr int kMarcAmplada = 9;
    static constexpr int kAmpladaGrid = 480;
    static constexpr int kMarcAlcada = 36;
    void PosaLimitsMida();
    void FormCreate();
    void FormActivate();
    void FormResize();
    void InstallaCarregador();
    void TreuCarregador();
    void TriaFila(const QString& parNumero);
    void FocusNumero();
    bool EsFilaEnUsExclusiu(int parFila) const;
    // The window's key table; true when the key was taken.
    bool TractaTecla(QWidget* parControl, QKeyEvent* parTecla);
    bool TeclaGrid(QKeyEvent* parTecla);
    bool RodaGrid(QWheelEvent* parRoda);
    QTimer* fCarregador = nullptr;
};

// Closes the active company, every child window first and after the duplicate reminder; true
// when no company is active any more.
bool TancaEmpresaActiva();
