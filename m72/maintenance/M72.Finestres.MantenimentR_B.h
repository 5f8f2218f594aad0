#pragma once

// TM72MANTRF_B: the logic half of the record window (one record of a table at a time, named
// by its code). Beside the insert it holds the rules the window applies without widgets: which
// bound control has changed since it was read, the button bar for a state and position, the
// sequential search's filter around a save, the table's predefined values, and the size of the
// enlarged record picture.

#include "ButtonBarRules.h"
#include "M72.Defs.Configuracions.h"
#include "MaintenanceLogic.h"

#include <QDomDocument>

struct tM72DefTaula;

// The attachments window of a record (its owner installs these at start-up; none: records
// have no attachments to show or delete, as without pictures and attachments active).
using tM72EsborraAnnexosHook = std::function<void(const QString& parTaula, const QString& parCodi)>;
extern tM72EsborraAnnexosHook OnEsborraAnnexosRegistre;
using tM72MostraAnnexosHook =
    std::function<void(const QString& parTaula, const QString& parCodi, bool parAdmetImatges, int parOperacio)>;
extern tM72MostraAnnexosHook OnMostraAnnexosRegistre;

class TM72MANTRF_B : public tM72MantMDI_B {
    Q_OBJECT
public:
    using tM72MantMDI_B::tM72MantMDI_B;

    // Enter on a blank code does nothing unless a descendant accepts records with a blank code.
    virtual bool AcceptaAltesAmbCodiEnBlanc() const { return false; }
    // Inserts a record under the code of the list: a plain insert takes the default and
    // predefined values, one by reference keeps the values on screen. False with the kind and
    // field of the refusal; an engine error of another kind is bdErr_Otro with its message in
    // MissatgeError.
    virtual bool Alta(const tM72LlistaObj& parLlistaObj, bool parEsAltaPerReferencia, tM72BDError& parTipusError,
                      QString& parCampError);

    // The rows in the order of these fields (";"-separated; empty: the key), the current
    // record kept; true when the order changed.
    bool OrdenaPer(const QString& parCamps);

    // A save during a sequential search writes the unfiltered record: the filter is switched
    // off around it, and on again afterwards (the current record re-read).
    void SuspenFiltreBusca();
    void RestableixFiltreBusca();

    // "VPREDEF_" and the first five characters of the table name.
    static QString IdentificadorValorsPredefinits(const QString& parNomTaula);
    // The document of the current record's values as predefined values of new records: the
    // own fields up to the definition's last copiable one (none the table computes itself, none
    // empty), then every extra field ("null_value" for an empty number).
    QDomDocument DocumentValorsPredefinits();
    // Stored in the common database for a table of the common connection, else the company's.
    void GravaValorsPredefinits();
    void EsborraValorsPredefinits();
    tM72TipusConfiguracio TipusConfiguracioPredefinits() const;
};

// The first bound control whose value differs from the one read, in list order; none when
// nothing changed. Amounts compare with four decimals; for a field that admits null, an empty
// value and a zero differ.
tM72ControlEnllacat* PrimerControlCanviat(const tM72LlistaObj& parLlistaObj, const tM72DefTaula* parDefTaula);
bool HaCanviatImport(const QString& parOriginal, const QString& parText, bool parAdmetNull);

// The code as INI on the code field searches with it: without "*" and ".".
QString TreuComodinsCodi(const QString& parCodi);

// What the record window's button bar depends on.
enum class tM72PestanyaRegistre { Mant, Extra, EdGlo, Altra };
enum class tM72ControlActiuRegistre { Cap, Codi, Edit, EditClau, Memo, CheckBox, Boto, Altre };
struct tM72EstatBarraRegistre {
    tEstat Estat = etBuit;
    tM72Posicio Posicio = poMRCodi;
    tM72PestanyaRegistre Pestanya = tM72PestanyaRegistre::Mant;
    tM72ControlActiuRegistre ControlActiu = tM72ControlActiuRegistre::Cap;
    // The active control sits inside a question control.
    bool ControlDinsPregunta = false;
    // The active edit's unformatted text differs from its value as read.
    bool EditDifereix = false;
    // The active memo's field is fully accessible.
    bool MemoAccesTotal = false;
    bool PermetreAltes = true;
    bool PermetreBaixes = true;
    bool PermetreModificarCodi = false;
    // The window's rights for its operation (TeDretModificar, TeDretAlta); none until it gives them.
    bool DretModificar = false;
    bool DretAlta = false;
    bool TeLogica = false;
    bool PotTenirCampsExtra = false;
    // The extra-fields designer is installed (the configuration button has something to open).
    bool HiHaDissenyCampsExtra = false;
    bool ColumnesEdGloConfigurables = false;
    // The base window allows the delete button.
    bool BaseSUP = true;
    bool BuscantSequencial = false;
    bool IniciTaula = false;
    bool FiTaula = false;
    bool TaulaBuida = true;
};

// Fills the records of the bar for the record window, over the base's defaults. On the
// global-edit tab only the records the base does not decide are set.
void PreparaBarraRegistre(const tM72EstatBarraRegistre& parEstat, tModificacionsAFerAControls& parModificacions);

// The enlarged record picture on its monitor, proportions kept and centred (integer
// arithmetic in thousandths).
tM72RectangleImatge AmpliaImatgeAMonitor(int parAmpladaMonitor, int parAlcadaMonitor, int parAmpladaImatge,
                                         int parAlcadaImatge);
