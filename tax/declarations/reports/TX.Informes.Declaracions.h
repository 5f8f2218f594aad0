#pragma once

// The report groups of the returns as the reports window lists them: the draft, the printed
// official form, the four filing kinds and, for the annual informative models, the withholding
// certificates; beside them the perceptions list and the annual summaries. A group is found by
// its model, or by its menu tag, and its rows are the access rights of its reports.

#include "M72.FinestresDef.Llistats.h"

#include <QList>
#include <QString>

#include <memory>

// The menu tags of the two groups that belong to no model.
constexpr int cTagGrupPercepcions = 10166;
constexpr int cTagGrupResums = 10176;

// One group's constants.
struct tTXDefGrupInforms {
    QString NomClasse;  // "TTXInformesDeclaracio111DEFF"
    QString Model;      // empty for the perceptions and summaries groups
    tM72PropietatsGrupLlistes Propietats;
    struct Fila {
        const char* Classe;
        int Tag;
        int HelpContext;
    };
    QList<Fila> Files;
};

// A group made from its constants. Rows whose report class is not built here have no class (the
// window shows them disabled).
class tTXInformesDEFF : public tM72LlistDEFF {
public:
    explicit tTXInformesDEFF(const tTXDefGrupInforms& parDefinicio) : fDefinicio(parDefinicio) {}
    QString NomClasse() const { return fDefinicio.NomClasse; }
    tM72PropietatsGrupLlistes DefineixPropietatsGrupLlistes() const override { return fDefinicio.Propietats; }
    tM72ArrayDefLlistesFixes DefineixArrayLlistesFixes() const override;

private:
    tTXDefGrupInforms fDefinicio;
};

// Every group: the returns' in the order of their models, then the perceptions and the summaries.
const QList<tTXDefGrupInforms>& GrupsInformsDeclaracions();
// The models that have a group ("111", "115" ... "390").
QStringList ModelsAmbGrupInforms();
// The group of a model; none for a model without one.
std::unique_ptr<tTXInformesDEFF> CreaGrupInformsDeclaracio(const QString& parModel);
// The group of that menu tag (a model's, 10166 the perceptions', 10176 the summaries'); none.
std::unique_ptr<tTXInformesDEFF> CreaGrupInformsPerTag(int parTagMenu);
// The menu tag of a model's group; 0 for none.
int TagMenuGrupInforms(const QString& parModel);

// The report class a row can make, by class name (a model's draft, the perceptions list, the
// filing kinds and printed form of a model with a writer, a registered report such as a
// certificate); none for the others until their reports exist.
tM72ClasseLlista ClasseInforme(const QString& parNomClasse);
// Makes that class name's rows run the report (the program installs its certificates so).
void RegistraClasseInforme(const QString& parNomClasse, tM72ClasseLlista parClasse);
