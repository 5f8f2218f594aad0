#pragma once

// Table and field definitions. Every table of every database is declared in code; the
// engine drivers build their DDL from these declarations, and the maintenance, search,
// report and extra-field code read names, types, lengths and captions from them.

#include "M72.Defs.Errors.h"
#include "M72.Defs.Tipus.h"

#include <QList>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <vector>

// Ordinals are used by stored data and by the drivers: never reorder.
enum tM72TipusBaseDades {
    tM72BD_Empresa,
    tM72BD_ComuPrograma,
    tM72BD_ComuM72,
    tM72BD_Correspondencia,
    tM72BD_Temporal
};

// Title colour of the framework's own tables (blue-green-red order).
constexpr unsigned int cM72ColorTaulesFramework = 0xEA7500;

// A field list that cannot be built or a field that cannot be found.
class EM72DefinicioBD : public EM72Error {
public:
    using EM72Error::EM72Error;
};

class tM72DefinicioCamp {
public:
    QString NomCamp;
    tM72TipusDada Tipus = tCaracter;
    tM72Constraints Constraints = tcNormal;
    // Characters of a text, digits of a number; a nominal value for memos and dates.
    quint16 Longitud = 0;
    quint8 Decimals = 0;
    tM72AccesCampEdGlo Acces = d_No;
    // Column default; a NULL variant means none.
    QVariant ValorPerDefecte;
    tM72ValidaEvent FnValida = nullptr;
    tM72ActivaEvent FnActiva = nullptr;
};

// The default a field gets when none is given: 0 for numbers, 1 for memos, false for
// yes/no, NULL for texts, dates and times.
QVariant DonaValorPerDefecteNeutre(tM72TipusDada parTipus);

// The ordered fields of one table (column order); owns its field objects.
class tM72DefinicioCamps {
public:
    tM72DefinicioCamps() = default;
    tM72DefinicioCamps(const tM72DefinicioCamps&) = delete;
    tM72DefinicioCamps& operator=(const tM72DefinicioCamps&) = delete;

    bool PotTenirCampsExtra = false;
    // Declared fields; from this index on the fields are extra fields added at run time.
    int NumCampsNoExtra = 0;
    bool VerificadaEstructuraCampsExtra = false;
    int UltimNumCampNoExtraACopiarDePredefinitsUsuari = -1;

    // Appends a field with the neutral default of its type.
    void Add(const QString& parNomCamp, tM72TipusDada parTipus, tM72Constraints parConstraints,
             quint16 parLongitud, quint8 parDecimals, tM72AccesCampEdGlo parAcces,
             tM72ValidaEvent parFnValida = nullptr, tM72ActivaEvent parFnActiva = nullptr);
    // Raises EM72DefinicioBD for an empty name or a name already present in any letter case.
    void Add(const QString& parNomCamp, tM72TipusDada parTipus, tM72Constraints parConstraints,
             quint16 parLongitud, quint8 parDecimals, tM72AccesCampEdGlo parAcces,
             const QVariant& parValorPerDefecte, tM72ValidaEvent parFnValida = nullptr,
             tM72ActivaEvent parFnActiva = nullptr);
    // A bare 0 would be taken as a null callback by the first overload and the default
    // silently lost: spell the default as a QVariant.
    void Add(const QString&, tM72TipusDada, tM72Constraints, quint16, quint8, tM72AccesCampEdGlo,
             int, tM72ValidaEvent = nullptr, tM72ActivaEvent = nullptr) = delete;

    void Clear();
    // An index outside 0..Count-1 does nothing.
    void Delete(int parItem);
    // Raises EM72DefinicioBD when there is no field of that name.
    tM72DefinicioCamp* Find(const QString& NomCamp) const;
    // Case-insensitive; -1 when absent. A field keeps the name it was added with.
    int IndexOf(const QString& NomCamp) const;

    // Raises std::out_of_range outside 0..Count-1.
    tM72DefinicioCamp* Items(int Index) const;
    tM72DefinicioCamp* operator[](int Index) const { return Items(Index); }
    int Count() const;
    // Only shortens the list (the dropped fields are freed); a larger count changes nothing,
    // since there are no field objects to fill the new places with.
    void SetCount(int parCount);

private:
    void ReconstrueixIndex();

    std::vector<std::unique_ptr<tM72DefinicioCamp>> FItems;
    // Case-folded name -> position; a table of several hundred fields is declared and searched
    // at every start, so a list walk per field would grow with the square of the fields.
    QHash<QString, int> FIndexNoms;
};

// Extra-field structure and controls of a table; defined with the extra-field code.
class tM72cExtraControls;

// One table. A copy shares its field list and extra-field structure with the original.
struct tM72DefTaula {
    QString Nom;
    tM72TipusBaseDades TipusBaseDades = tM72BD_Empresa;
    // Language text of the title; field i's caption is text TitolFitxeriCamps + i + 1.
    quint16 TitolFitxeriCamps = 0;
    // Operation number of the maintenance window, 0 = none.
    quint16 TagManteniment = 0;
    std::shared_ptr<tM72DefinicioCamps> DefCamps;
    int BusquedaNumColumnesFixes = 0;
    bool BusquedaNoConfigurable = false;
    bool NoVisibleAConstructorExpressions = false;
    // Blue-green-red order, as stored in the settings.
    unsigned int Color = 0;
    // Entries separated by ",": optional "*" (cascaded delete), local fields, "|",
    // referenced table and "(" fields ")"; several fields are separated by ";".
    QString ForeignKeys;
    std::shared_ptr<tM72cExtraControls> cExtraControls;
    tM72CalculaCampsPerDefecte OnCalculaCampsPerDefecte = nullptr;
};

using tM72DefTaules = QList<tM72DefTaula>;

// Appends a table of that name, kind and title with an empty field list, and gives it back
// (valid until the list changes).
tM72DefTaula& AfegeixDefTaula(tM72DefTaules& parTaules, const QString& parNom,
                              tM72TipusBaseDades parTipusBaseDades, quint16 parTitol);

// Appends one field of the same shape per name, each with the neutral default of its type.
void AfegeixCamps(tM72DefinicioCamps& parCamps, const QStringList& parNoms, tM72TipusDada parTipus,
                  quint16 parLongitud, quint8 parDecimals, tM72AccesCampEdGlo parAcces,
                  tM72Constraints parConstraints = tcNormal);
