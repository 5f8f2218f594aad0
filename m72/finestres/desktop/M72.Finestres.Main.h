#pragma once

// TM72MainF, the framework's main window: the MDI frame every other window opens in, the main
// menu, the header bar with the company, tax year, working date and user, the function-key
// tiles (in the header on narrow screens, on the side panel otherwise) and the receiver of the
// framework messages. The rules it follows live in MainWindowRules, M72.Finestres.Icons,
// MainMenuTree and MainWindowMessages; this class only applies them to widgets.

#include "M72.Finestres.Icons.h"
#include "M72.GLOB.h"
#include "MainMenuTree.h"
#include "MainWindowClosing.h"
#include "MainWindowMessages.h"
#include "MainWindowRules.h"
#include "TileChooserRules.h"

#include <QDateTime>
#include <QMainWindow>
#include <QMap>
#include <QSet>

#include <array>
#include <functional>

struct tM72ServeisBusca;

class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QTimer;
class tM72Descripcio;
class tM72HookAplicacio;
class tM72SpeedButton;

class TM72MainF : public QMainWindow {
    Q_OBJECT
    // Window opening reads and clears it through the property (it sits below this window).
    Q_PROPERTY(QString CodiForcarPerEnllacF2 MEMBER CodiForcarPerEnllacF2)
public:
    explicit TM72MainF(QWidget* parent = nullptr);
    ~TM72MainF() override;

    // Runs a command as its menu item would: nothing with Shift held, the Ctrl command of its
    // tile definition with Ctrl. Only items that are visible, enabled and have an action run.
    virtual void ExecutaComandaPrograma(int parComanda, QObject* parSender);
    // Caption, header bar, tiles and side panel for the current size.
    virtual void ActualitzaCapcalera();
    // The header's values: company, tax year, working date and user.
    virtual void RefrescaCapcalera();
    // The commands the tiles can hold; a derived window appends its own to these.
    virtual tM72ArrayDeficinioIconos OnObteDefinicionsIconesBotonsPrograma(QString& parCadenaDefecte) const;

    // Loads tiles, their captions, the menu shortcuts and the menu images from the user's string;
    // answers the string used.
    QString CarregaIconesiShortCuts(const QString& parCadenaUsuari);
    // The menu images, the same for every user: the start-up draws them before the log-in, which
    // then draws again only those whose picture or colours changed.
    void PreparaIconesMenus();
    QString CadenaIconesUsuari() const { return fCadenaIconesUsuari; }

    // Gives an item an action; the item shows only once it has one (or a visible sub-item).
    void PosaAccioComanda(int parTag, std::function<void(QObject* parSender)> parAccio);
    // The support SQL console, opened from the logo with Shift, Alt and Ctrl held.
    std::function<void()> OnObreSuportSQL;
    bool ExecutaComandaMenu(int parComanda, QObject* parSender);
    QAction* AccioMenu(int parTag) const;
    // The add-on programs' items, appended to "Complementos".
    void AfegeixItemsComplements(const QList<tM72ItemMenu>& parItems) { AfegeixItemsPrograma(1005, parItems); }
    QMenu* MenuDeTag(int parTag) const;
    // The rights registry enables and disables items and tiles through this.
    bool DonaControlsDretsAcces(tM72ControlsFinestraPrincipal& parControls);

    // Arms the pending-mail timer for a send time "yyyyMMddhhmmss" (empty: now).
    void AvisCorrepondenciaPendent(const QString& parHora);
    // Remaining interval of the mail timer in ms; -1 when it is not running.
    int IntervalTimerCorrespondencia() const;
    // Run when the mail timer fires; the correspondence subsystem sets it.
    std::function<void()> OnTestCorrespondenciaPendent;

    // The items the tile chooser reads: the top-level menus and their items, in order.
    QList<tM72ItemEscollirIcones> ItemsEscollirIcones() const;
    // Right-button press on tile parTile: the chooser; on OK the tile takes the chosen command,
    // the tiles and rights are reloaded and the string is stored for the user.
    void SpeedButtonMouseDown(int parTile);
    // The tile chooser (tile, picture in and out; true on OK); tests replace it.
    std::function<bool(int parTecla, int& parValor)> EscollirIcones;
    // The menu image of a tile picture number (the image list the menu uses).
    QIcon IconaMenu(int parNumeroBitmap) const;
    QLabel* LogoGran() const { return ImageLogoHotitzontal; }

    // The window's icon from the menu item of that command.
    void PosaIconaFinestra(QWidget* parFinestra, int parComanda);
    int DonaTagGrupMenu(int parComanda) const;

    QMdiArea* AreaMDI() const { return fAreaMDI; }
    tM72SpeedButton* Tile(int parN) const { return fTiles[parN - cPrimerTile]; }
    QWidget* PanellLateral() const { return PanelV1024; }
    QWidget* Capcalera() const { return BarraBotons; }
    const tM72DisposicioCapcalera& Disposicio() const { return fDisposicio; }
    tM72Descripcio* CampEmpresa() const { return DNomEmp; }

    // The header's year: clicked, it opens the company's next tax year, else its previous
    // one; right-clicked, it lists the company's years (PopupMenuExercici), each opening its
    // year through ExerciciMenuClick.
    void DExerciciClick();
    void PopupMenuExerciciPopup();
    void ExerciciMenuClick(const QString& parExercici);
    QMenu* PopupMenuExercici = nullptr;
    tM72Descripcio* CampExercici() const { return DExercici; }
    tM72Descripcio* CampData() const { return DData; }
    tM72Descripcio* CampCodiUsuari() const { return DlUsuari; }
    QLabel* Logo() const { return ImageLogo; }
    // The application-wide message hook the window installed.
    tM72HookAplicacio* HookAplicacio() const { return fHookAplicacio; }

    // The correspondence spooler, registered by the spooler when it starts sending; it stays
    // for the rest of the run. None until then.
    tM72SpoolerCorrespondencia* CorrespondenciaProcessadorSpooler = nullptr;
    // Processes window messages for about parMs milliseconds while closing waits for the
    // spooler; tests replace it.
    std::function<void(int parMs)> EsperaSpooler;

    // Modifier keys as the commands read them (the asynchronous key state); tests replace it.
    std::function<Qt::KeyboardModifiers()> Modificadors;
    // The clock of the mail timer; tests replace it.
    std::function<QDateTime()> Rellotge;

    // A record code that a link asks the next opened maintenance window to show; every MDI
    // opening empties it.
    QString CodiForcarPerEnllacF2;
    bool TancarProgramaSenseCapPregunta = false;
    // SIGTERM or SIGINT: open dialogs are cancelled and the window closes without questions,
    // storing what closing stores; the program then ends as after "Salir del Programa".
    void TancaPerSenyal();
    int fWidthPeriode = 0;
    int fWidthPeriodeBotonsAdalt = 0;
    int fWidthARestarNomEmpresa = 0;

protected:
    // A program's own items under one of the framework's menus: appended, or after the item
    // parDespresDe when it is given.
    void AfegeixItemsPrograma(int parTagMenu, const QList<tM72ItemMenu>& parItems, int parDespresDe = 0);
    // An item of the framework this program does not show.
    void AmagaItemMenu(int parTag);
    // Items whose window is not part of this build: shown, and disabled whatever the rights say
    // until an action is given to them.
    void PosaComandesNoDisponibles(const QSet<int>& parComandes);
    bool ComandaNoDisponible(int parTag) const { return fComandesNoDisponibles.contains(parTag); }
    // The logged-in user's field colours to the open windows (the log-in and the users' windows
    // ask for it through the global object).
    void AplicaColorsFinestres();
    // Whether the item parTag has been given its action.
    bool TeAccioComanda(int parTag) const { return fAccionsComanda.contains(parTag); }

    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Escape's question before the program ends; true when it may close.
    bool PreguntaSortirAmbEscape();
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void InstallaHooksIdentificacio();
    void CreaCapcalera();
    void CreaPanellLateral();
    void CreaMenus();
    void AfegeixItems(QMenu* parMenu, const QList<tM72ItemMenu>& parItems);
    void AfegeixItems(QMenu* parMenu, const QList<tM72ItemMenu>& parItems, QAction* parAbansDe);
    void ActualitzaVisibilitatMenus();
    void InstallaAccionsFramework();
    void ColocaControls();
    tM72ServeisPrincipal Serveis();
    // The lookups of message 1135 (M72.Finestres.Main.Busca.cpp).
    tM72ServeisBusca ServeisBusca();
    void Busca(tM72Missatge& parMissatge);
    void PrimeraEmpresa();
    void RefaMenuFinestres();
    void MarcaFinestraActiva();
    void DonaTeclatAFinestraActivada(QMdiSubWindow* parFinestra);
    void FinestraInicial();
    void RefrescaData();
    void TimerCorrespondenciaTimer();
    void CarregaIdiomaMenus();
    bool TeclaFuncio(int parTecla);
    void InstallaHookAplicacio();
    // A change of monitors or of their work areas places the windows again.
    void VigilaCanvisPantalla();
    void ImageLogoClick(Qt::KeyboardModifiers parModificadors);
    bool FormCloseQuery();
    void FormClose();
    void PreparaTilesiImatges();
    // The images of the items the definitions name, each drawn unless it already holds the one of
    // the same picture and colours; with parTreuTecles the items lose their keys as well (the
    // tiles give theirs back).
    void PosaIconesMenus(const tM72ArrayDeficinioIconos& parDefinicions, bool parTreuTecles);
    void CarregaLogo();
    void CentraLogo();
    void PosaPosicioGuardada(const tM72PosicioFinestraPrincipal& parPosicio);
    void CanviaExercici(int parAny);

    QMdiArea* fAreaMDI = nullptr;
    // Framework messages being handled that open windows by themselves (1125, 1129, 1130).
    int fMissatgesSenseUsuari = 0;
    QWidget* fCentre = nullptr;
    QWidget* BarraBotons = nullptr;
    QLabel* ImageLogo = nullptr;
    QLabel* ImageLogoHotitzontal = nullptr;
    tM72Descripcio* DNumEmp = nullptr;
    tM72Descripcio* DNomEmp = nullptr;
    tM72Descripcio* DExercici = nullptr;
    tM72Descripcio* DData = nullptr;
    tM72Descripcio* DlUsuari = nullptr;
    tM72Descripcio* DNomUsuari = nullptr;
    // Navy caption and its white shadow: Nº, Empresa, Año, Fecha, Usuario, Nombre.
    std::array<QLabel*, 6> fEtiquetesBlau{};
    std::array<QLabel*, 6> fEtiquetesBlanc{};
    QWidget* PanelV1024 = nullptr;
    std::array<tM72SpeedButton*, 8> fTiles{};
    std::array<tM72SpeedButton*, 4> fTilesAjuda{};
    std::array<QLabel*, 12> fEtiquetesTiles{};

    QList<tM72ItemMenu> fMenu;
    QMap<int, QAction*> fAccions;
    QMap<int, QMenu*> fMenus;
    QMap<int, std::function<void(QObject*)>> fAccionsComanda;
    QSet<int> fComandesNoDisponibles;

    tM72DisposicioCapcalera fDisposicio;
    QString fCadenaIconesUsuari;
    bool fArrancantPrograma = true;
    bool fSemaforImpedirDestruccio = false;
    tM72PeticionsCorrespondencia fPeticionsCorrespondencia;
    QTimer* fTimerCorrespondencia = nullptr;
    tM72HookAplicacio* fHookAplicacio = nullptr;
    // The help placement the log-in restored, stored back when the window closes.
    tM72PosicioAjuda fPosicioAjuda;
    bool fEsperantSpooler = false;
};

// The framework global "the program is ending": resizing and header rebuilding stop.
extern bool TancantPrograma;
