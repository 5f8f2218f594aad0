#pragma once

// TM72LLISTF, the reports window: one MDI child that shows a report group as three grids (the
// fixed reports with their hot keys and format marks, the users' lists and texts, the users'
// charts) over the group's logic (ReportsWindowRules), and below them the options of the
// selected report, built by its definition, with the printer panel. The bar's buttons preview,
// print or export the report from there. MostraGrupLlistes opens it on a group, or shows
// another group in the open one.

#include "MdiChild.h"
#include "ReportsWindowRules.h"

#include <QPointer>

#include <functional>

#include <memory>

class QLabel;
class tM72Bevel;
class tM72InfoImpre;
class tM72LISRDef;
class tM72PanellDialeg;
class tM72SpeedButton;
class tM72StringGrid;
class QAbstractButton;
class QAction;
class QMenu;

class TM72LLISTF : public tM72FillaMDIF {
    Q_OBJECT
public:
    TM72LLISTF(QWidget* aOwner, int parNumFinestra, const tM72Opcions& parOpcions);
    ~TM72LLISTF() override;

    tM72Bevel* Marc;
    QLabel* Titol;
    QLabel* LReixaFixes;
    QLabel* LReixaLProg;
    QLabel* LReixaGProg;
    tM72StringGrid* ReixaFixes;
    tM72StringGrid* ReixaLProg;
    tM72StringGrid* ReixaGProg;
    tM72SpeedButton* BotoIdioma;
    tM72SpeedButton* BotoMarca;
    tM72SpeedButton* BotoMembret;
    tM72SpeedButton* BotoPautat;
    tM72SpeedButton* BotoConfigImpressora;
    tM72InfoImpre* InfoImpre;
    // The selected report's options, built by its definition; hidden without one.
    QWidget* FinestraOpcions;
    tM72Bevel* MarcFinestraOpcions;
    QLabel* TitolFinestraOpcions;
    // "&Nuevo", "&Propiedades", "&Suprimir" on the two user grids.
    QMenu* PopupMenuProgramables;
    QAction* ItemNou;
    QAction* ItemPropietats;
    QAction* ItemSuprimeix;

    // The window owns the group from here on; the grids are loaded again.
    void PosaGrup(std::unique_ptr<tM72LlistDEFF> parGrup);
    const tM72LlistDEFF* Grup() const { return Definicions.get(); }
    void ObraTaules() override;
    void CarregaTitoliReixes(bool parRecarregarValorsperDefecteFormulariSiCal);
    tM72StringGrid* DonaReixaActiva() const { return fReixaActiva; }
    void ActivaReixa(tM72StringGrid* parReixa, int parFila);

    bool LlistatSeleccionatEsRectificablePerDretsAcces() const;
    bool CalActivarBotoSUP() const;
    void BotonsClick(QAbstractButton* parBoto);
    // Options handed to the selected report's options window for a button.
    tM72Opcions OpcionsBoto(QAbstractButton* parBoto) const;
    bool FormKeyDown(int parTecla, Qt::KeyboardModifiers parModificadors) override;
    // The properties dialog of the user list or chart of the active grid's row (a new one when
    // parNou); 1 when it stored, with the name in parNom.
    int MostraPropietatsLlistaUsuari(bool parNou, QString& parNom);
    // The popup's items follow the new and delete buttons.
    void PopupMenuProgramablesPopup();
    void PropietatsClick();
    // The main menu's item of the next or previous group in the group's submenu; none.
    QAction* DonaMenuGrupVei(bool parSeguent) const;

    // A new definition of the active grid's selected row, with the options it runs with.
    std::unique_ptr<tM72LISRDef> DefinicioSeleccionada(tM72Opcions& parOpcions) const;
    tM72Opcions OpcionsUnaVegada;
    // The definition whose options the panel shows, and the panel; none.
    tM72LISRDef* DefinicioFinestraActual() const { return fDefinicio.get(); }
    tM72PanellDialeg* Panell() const { return fPanell; }
    // The options of the active grid's row are built into the panel (again when parForca).
    void CarregaOpcionsSeleccio(bool parForca);

protected:
    void FormCreate() override;
    void fPreparaSetPosicio(tModificacionsAFerAControls& parModificacions) override;
    void fExecutaPropietatsSetPosicio(tModificacionsAFerAControls& parModificacions) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void colocaControls();
    void propietatsFixes(int parCol, int parRow, tM72GridPropietatsCelda& parPropietats) const;
    void propietatsUsuari(const tM72StringGrid* parReixa, int parCol, int parRow,
                          tM72GridPropietatsCelda& parPropietats) const;
    void omple(tM72StringGrid* parReixa, const QList<tM72FilaLlistaUsuari>& parFiles);
    bool filaFixaActiva(int parFila) const;
    bool focusEnReixaOINT() const;
    // The options' controls that take the focus, in tab order.
    QList<QWidget*> controlsOpcions() const;
    void mouReixaSeguent();
    void mouReixaAnterior();
    tM72EntornLlistats entorn() const;
    void esborraFormats();
    void esborraDocumentUsuari();
    void nouDocumentUsuari();
    // The document of a user row: its stored row's, or the master of its kind and group on a
    // group row (raises when the installation lacks the master).
    QByteArray documentFilaUsuari(const tM72StringGrid* parReixa, int parFila) const;
    // The row of the user lists' grid is an RTF text, which cannot be made or run: the user is told why.
    bool avisaFilaUsuariNoDisponible(QAbstractButton* parBoto);
    void seleccionaFila(tM72StringGrid* parReixa, const QString& parIcona, const QString& parNom,
                        const QString& parGrup);
    void buidaFinestraOpcions();
    int posicioBotons() const;
    // The run button has the focus, or nothing has while FIN records a file.
    bool botoINTComptaEnfocat() const;
    bool executaBotoDefinicio(QAbstractButton* parBoto);

    std::unique_ptr<tM72LlistDEFF> Definicions;
    tM72StringGrid* fReixaActiva = nullptr;
    bool fSemaforCarregantReixes = false;
    bool fSemaforMovimentHoritzontal = false;
    bool fCreixent = false;
    // The mouse entered the run button while another control had the focus: its next click
    // only focuses it.
    bool fBotoINTAcabatEnfocarAmbRata = false;
    int TagEnllacF4 = 0;
    int fFilaPredefinida = 0;
    std::unique_ptr<tM72LISRDef> fDefinicio;
    tM72PanellDialeg* fPanell = nullptr;
    // The grid and row whose options the panel holds.
    const tM72StringGrid* fReixaCarregada = nullptr;
    int fFilaCarregada = -1;
};

// Opens the reports window on the group (the window owns it), or shows it in the open one;
// "LlistaAMostrar" preselects the fixed report of that class, handing it the other options once.
TM72LLISTF* MostraGrupLlistes(std::unique_ptr<tM72LlistDEFF> parGrup, const tM72Opcions& parOpcions = {});
// The open reports window; none.
TM72LLISTF* FinestraLlistats();

// The main menu's enabled item of that tag (no submenu) is run; false when there is none.
bool ObreMantenimentAssociat(int parTag);
// The window takes the picture of the main menu's item of that tag, when it has one.
void PosaIconaGrup(QWidget* parFinestra, int parTag);

// The groups the main menu opens, by the menu tag of each (its NumTagMenu); the tax programs
// register theirs. Opening an unregistered tag answers false.
using tM72CreaGrupLlistes = std::function<std::unique_ptr<tM72LlistDEFF>()>;
void RegistraGrupLlistes(int parTagMenu, tM72CreaGrupLlistes parCrea);
bool ObreGrupLlistesRegistrat(int parTagMenu);
bool GrupLlistesRegistrat(int parTagMenu);
// A new instance of the group registered under parTagMenu; none when there is none.
std::unique_ptr<tM72LlistDEFF> CreaGrupLlistesRegistrat(int parTagMenu);
