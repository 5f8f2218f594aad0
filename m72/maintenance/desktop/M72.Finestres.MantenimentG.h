#pragma once

// TM72MantGridF: the maintenance window of tables in which one key owns many lines. The key
// fields are edits in the header (the first is Codi), the lines the rows of a string grid
// with a footer strip under it, and the observations panel below, whose height each user
// keeps. Previous and next move from key to key; accepting replaces the key's stored lines
// by the grid. The work is the logic half's (TM72MantGridF_B); a descendant adds its header
// edits, describes its grid's columns (ReixaObtePropietatsCelda) and names its key
// (DonaCampCodi).

#include "M72.Finestres.MantenimentG_B.h"
#include "MaintenanceWindow.h"
#include "ObservationHeight.h"

class tM72Descripcio;
class tM72Separa;
class tM72StringGrid;

class TM72MantGridF : public tM72MantMDIF {
    Q_OBJECT
public:
    TM72MantGridF(QWidget* aOwner, int parNumFinestra, const tM72Opcions& parOpcions, const QColor& parColorMarcs);
    // Takes the window's handlers off its grid and its filters off its controls: the base
    // dialog hides what is shown while it goes, and the grid then asks for its cells.
    ~TM72MantGridF() override;

    // ---- Form (besides the base's)
    QWidget* SplitterOBSERVACIO = nullptr;
    tM72StringGrid* Reixa = nullptr;
    tM72Separa* PeuReixa = nullptr;
    tM72Descripcio* Descripcio = nullptr;

    // The grid holds lines to add to the key's stored ones: accepting keeps those and reads
    // the key again.
    bool fAfegirLiniesALesExistents = false;
    // Why the last save failed.
    tM72BDError fTipusError = bdErr_No;
    QString fCampError;

    TM72MantGridF_B* BackEnd() const;

    // The key and order list; the base: the field of Codi alone.
    virtual QString DonaCampCodi() const;
    // After a key was shown: state etMostra, focus on the accept button, extra tabs enabled.
    virtual void NotificacioLecturaReixa();
    virtual void TornaACodi();
    // Saves the grid as the key's lines; false (state and grid kept, the reason shown) when
    // the lines did not validate or the save failed.
    virtual bool AcceptaReixa();
    // Moves the logic half through the keys with this window's header and grid.
    bool MouReixa(tM72MantenimentMoviment parMoviment);

    void PosaTotEnBlanc() override;
    void ObraTaules() override;
    void TancaTaules() override;
    bool FormCloseQuery() override;
    bool FormKeyDown(int parTecla, Qt::KeyboardModifiers parModificadors) override;

    // Every "EXTRA_" tab and the observations memo.
    void ActivaPestanyesExtra(bool parEnabled);
    // The names of the users whose codes stand in that grid column (current row in the grid,
    // every distinct code at the footer and buttons), joined by ",", at most 1000 characters.
    QString CalculaNomUsuaris(int parColumnaCodiUsuari);

    // ---- Heights of the grid and observations panels
    static constexpr int cAlcadaMinimaPrincipal = ::cAlcadaMinimaPrincipal;
    static constexpr int cAlcadaMinimaObservacions = cAlcadaObservacionsMinima;
    static void AjustaAlcadesMinimes(int& parAlcadaPrincipal, int& parAlcadaObservacions, bool parObservacionsVisibles);
    int AlcadaObservacions() const { return fAlcadaObservacions; }
    void PosaAlcadaObservacions(int parAlcada);
    // The settings document of the observations height: "IDMOBS_" + class name.
    QString IdentificadorAlcadaObservacions() const;
    bool SplitterOBSERVACIOCanResize(int parNovaAlcadaObservacions) const;
    bool FormCanResize(int parNovaAlcada) const;
    void FormResize();

    // ---- Buttons
    void BotoANTERIORClick();
    void BotoSEGUENTClick();
    void BotoINIClick();
    void BotoFINClick();
    void BotoSUPClick();
    void BotoINTClick();
    // Leaving the accept button on an extra-field tab puts the position back in the header.
    void BotoINTExit();
    // The last control of the container that Tab stops at; none when there is none.
    static QWidget* DonaUltimControlTabulable(QWidget* parContenidor);

protected:
    // A descendant's columns: field, type, caption... The base greys every cell without the
    // modify right.
    virtual void ReixaObtePropietatsCelda(int parCol, int parRow, tM72GridPropietatsCelda& parPropietats);
    void ReixaCellSelect(int parCol, int parRow);
    void ReixaEnter();
    void ReixaResize();
    // The header's height above the grid; descendants with more header edits raise it.
    int AlcadaCapcalera = 48;

    void fPreparaSetPosicio(tModificacionsAFerAControls& parModificacions) override;
    void fExecutaPropietatsSetPosicio(tModificacionsAFerAControls& parModificacions) override;
    void DistribueixMant() override;
    bool eventFilter(QObject* parObjecte, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void MostraErrorGravacio();
    QString TitolFinestra() const;
    bool EsPestanyaMantNoPrincipal() const;
    bool ObservacionsVisibles() const;
    int AlcadaClientPestanya() const;
    void CarregaAlcadaObservacions();
    void GravaAlcadaObservacions();

    int fAlcadaObservacions = 200;
    int fIniciArrossegament = -1;
};
