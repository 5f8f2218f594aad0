#pragma once

// TDetallADeclaracio190: the editors of one payee row of a model 190 return (identity, key,
// subkey, accrual year and the personal and family data), hosted by the model's window and by the
// perceptions window's new-payee dialog. Which editors apply follows the key and subkey.

#include "DeclarationDetailFrame.h"

#include <map>

class tM72CheckBox;
class tM72ComboBox;
class tM72Edit;
class tM72Marc;
class tM72Preg;

class TDetallADeclaracio190 : public tDetallDeclaracioABS {
    Q_OBJECT
public:
    explicit TDetallADeclaracio190(QWidget* parent = nullptr);

    tM72Marc* MarcPerceptors;
    tM72Marc* MarcDAddicionals;
    tM72Edit* NifPerceptor;
    tM72Edit* Perceptor;
    tM72Edit* Clau;
    tM72Edit* Subclau;
    tM72Edit* Exercici;
    tM72Edit* NifRepresentant;
    tM72Preg* Provincia;
    tM72ComboBox* SitFam;
    tM72ComboBox* Discapacitat;
    tM72ComboBox* ContracteRel;
    tM72CheckBox* MobilitatGeografica;
    tM72CheckBox* PagPrestec;
    tM72Edit* NifCony;
    // Every typed edit by name (the family counts among them).
    std::map<QString, tM72Edit*> Editors;

    // The stored value of the family situation shown.
    QString SituacioFamiliar() const;
    // Whether an editor applies to the key and subkey shown.
    bool EditorActiu(QWidget* parEditor) const;
    // Empties the personal data (not the relation, mobility, expenses, representative or province).
    void PosaEnBlancDadesPerceptor();
    // The search code F3 offers for the focused key or subkey (0: none).
    int CodiCercaFocus() const;
};

// The search code of a key's subkey list (0: the key has none).
int CodiCercaSubclau190(const QString& parClau);

void InstallaMarcPerceptor190();
