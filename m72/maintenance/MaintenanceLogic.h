#pragma once

// tM72MantMDI_B: the logic half of every window that keeps the records of one defined table.
// It owns the table, moves through it, shows the current record in the window's bound
// controls, saves, inserts and deletes. The binding of controls and fields is in
// MaintenanceBinding.cpp.

#include "BoundControls.h"
#include "M72.Defs.Taula.h"
#include "MdiChildLogic.h"

#include <QHash>
#include <QStringList>

#include <functional>

class tM72DadesDeThread;

enum tM72MantenimentMoviment {
    t40MRM_Primer,
    t40MRM_Anterior,
    t40MRM_Seguent,
    t40MRM_Ultim,
    t40MRM_BuscarCodi,
    t40MRM_IniciaBuscar,
    t40MRM_CancelaBuscar,
    t40MRM_RegActual
};

// A record's attachments follow it to a new code: moved on a save, copied on an insert by
// reference. Installed once at start-up by the attachments' owner; none: nothing is done.
using tM72AnnexosRegistreHook =
    std::function<void(const QString& parTaula, const QString& parCodiVell, const QString& parCodiNou)>;
extern tM72AnnexosRegistreHook OnMouAnnexosRegistre;
extern tM72AnnexosRegistreHook OnCopiaAnnexosRegistre;

// The picture attached to a record of a table (key: the record's first field as text), read
// by the attachments' owner, which installs it at start-up; none: no record has a picture.
// True when the record has a picture or other attachments; parImatge the picture's file, empty
// when it has none.
using tM72CarregaImatgeAnnexHook =
    std::function<bool(const QString& parTaula, const QString& parClau, QByteArray& parImatge)>;
extern tM72CarregaImatgeAnnexHook OnCarregaImatgeAnnex;
// The pictures of several records of one table at once (a screen of the search window's picture
// column), by key as given: a key is there with its picture's file when its record has one.
using tM72CarregaImatgesAnnexHook =
    std::function<QHash<QString, QByteArray>(const QString& parTaula, const QStringList& parClaus)>;
extern tM72CarregaImatgesAnnexHook OnCarregaImatgesAnnex;

// The parameters of a statement run for several rows at once: one value per row each.
enum class tM72TipusParametre { Enter, Moneda, DataHora, Text };
struct tM72ParametreFiles {
    QString Nom;
    tM72TipusParametre Tipus = tM72TipusParametre::Text;
    QVariantList Valors;
};

// The search filter of the controls' search values: a condition whose values are all
// parameters (named B1, B2...), led by the table's base condition.
QString DonaFiltreBusca(const tM72LlistaObj& parLlistaObj, const tM72Taula& parTaula,
                        const QString& parCondicioBase, tM72Opcions& parParams);

class tM72MantMDI_B : public tM72FillaMDIF_B {
    Q_OBJECT
public:
    // parContext: none is the main thread's.
    explicit tM72MantMDI_B(QObject* parOwner = nullptr, tM72DadesDeThread* parContext = nullptr);
    ~tM72MantMDI_B() override;

    bool fIgnoraVOriginal = false;
    tM72Taula Taula;
    bool EsmantenimentReixa = false;
    bool ActivatFiltrePYTRA999 = false;
    // The window shows extra-field controls: a new record takes their predefined values too.
    bool TeControlsCampsExtra = false;
    // The engine's message of the last refused save or insert; empty when there was none.
    QString MissatgeError;

    void ObraTaules() override;
    void TancaTaules() override;

    virtual bool Moure(tM72MantenimentMoviment parMoviment, const tM72LlistaObj& parLlistaObj);
    virtual bool Grava(const tM72LlistaObj& parLlistaObj, tM72BDError& parTipusError, QString& parCampError);
    bool GravaNou(const tM72LlistaObj& parLlistaObj, bool parEsNou, QString& parCampError,
                  tM72BDError& parTipusError);
    virtual bool Esborra();

    // The code of the record whose key the global-edit grid gives, to be read through the
    // code edit: the key itself when the code field is the table's first key field; fetched
    // by that key otherwise. False for anything but one key value, or a key not found.
    bool DonaCodiDeClauEdGlo(const tM72LlistaObj& parLlistaObj, const tM72ArrayOfVariant& parClau,
                             QString& parCodi);

    // ---- Binding of controls and fields
    virtual void PosaCampsAControls(const tM72LlistaObj& parLlistaObj, tM72Taula* parTaula = nullptr);
    virtual void PosaControlsACamps(const tM72LlistaObj& parLlistaObj, tM72Taula* parTaula = nullptr);
    void AssignaValorsPerDefecteRegistre(const tM72LlistaObj& parLlistaObj, const QString& parCodi);
    // The rights are the owning window's (its operation's level under the current profile):
    // without the modify right, or while inserting the insert right, every control is disabled.
    // A logic half that no window owns grants both.
    void ActivaControls(const tM72LlistaObj& parLlistaObj, bool parInsertant);
    // The owning window's rights; granted when no window owns the logic half.
    bool TeDretModificar() const;
    bool TeDretAlta() const;
    // The edits into the same-named parameters at row parFila; nullability from the
    // definition of table parNumTaula (-1: the logic half's table).
    void PosaControlsAParametres(const tM72LlistaObj& parLlistaObj, QList<tM72ParametreFiles>& parParametres,
                                 int parNumTaula, int parFila);
    // The picture attached to the current record of parTaula.
    virtual void CarregaImatge(tM72Taula& parTaula, QByteArray& parImatge, bool& parHiHaAnnex);
    static QString DonaCampTaulaControl(const tM72ControlEnllacat& parControl);
    // A field's value as the bound controls carry it (dates "dd/MM/yyyy", amounts with ".").
    static QString TextDeValorCamp(const QVariant& parValor);
    void PosaCampAControl(tM72ControlEnllacat& parControl, tM72Taula& parTaula);
    // Writes the control into its field by the field's type (numbers as amounts, dates as
    // dates, blank and nullable as NULL). Raises EM72Error when a number field's text is no number.
    void PosaControlACamp(tM72ControlEnllacat& parControl, tM72Taula& parTaula, bool parForcat);
    bool EsCampActiu(const QString& parNomCamp, const QStringList& parNoms, const tM72ArrayOfVariant& parValors);

protected:
    tM72DadesDeThread* Context() const;
    // The base condition of KVART and PYTRA (parenthesised for the search filter); empty otherwise.
    QString CondicioBase() const;
    void AplicaFiltreBase();
    // The value a password edit's typed text is stored as in its field.
    // Whether the open company keeps record pictures and attachments.
    virtual bool AnnexosActius() const;
    virtual QString ValorClauPerGuardar(const QString& parNomCamp, const QString& parText) const;

private:
    static tM72ControlEnllacat* DonaControlCodi(const tM72LlistaObj& parLlistaObj);
    const tM72DefinicioCamp* DefinicioCamp(const QString& parNomCamp) const;
    bool AdmetNull(const QString& parNomCamp) const;
    static bool AdmetNull(const QString& parNomCamp, const tM72Taula& parTaula);
    // An edit or question takes its field's type (TipusDadaSegonsCamp), by which the window
    // shows it and the binding stores it.
    static void AdoptaTipusCamp(tM72ControlEnllacat& parControl, const tM72Taula& parTaula);
    // The value an edit or question writes into its field.
    QVariant ValorPerCamp(const tM72ControlEnllacat& parControl, const tM72Taula& parTaula) const;
    void EscriuControls(const tM72LlistaObj& parLlistaObj);

    tM72DadesDeThread* fContext;
};
