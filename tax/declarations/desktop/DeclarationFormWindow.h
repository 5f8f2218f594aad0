#pragma once

// TTXMantenimentDeclaracioFormulariMF: a return window on the return window base whose pages
// reproduce the agency's form: each page framed in the model's colour under a header with the
// company shown, the boxes typed as their fields are defined in the return's table, the flags
// leaving like an editor, the computed boxes in panels. A model lays its boxes, rules and checks.

#include "DeclarationWindow.h"

#include <QColor>
#include <QList>
#include <QMap>

class tM72CheckBox;
class tM72Descripcio;
class tM72Edit;
class tM72Label;

class TTXMantenimentDeclaracioFormulariMF : public TTXMantenimentDeclaracioAbs {
    Q_OBJECT
public:
    // How the model's pages look.
    struct tEstil {
        QColor Color;
        int YCapcalera;  // the header's top on a page
        bool CapcaleraNegreta;
        int AltMarca;  // a flag's height
    };

    TTXMantenimentDeclaracioFormulariMF(QWidget* aOwner, int parNumFinestra, const tM72Opcions& parOpcions,
                                        const tEstil& parEstil);
    ~TTXMantenimentDeclaracioFormulariMF() override;

    // The editor or flag bound to a field ("D_007"); none for another name.
    QWidget* Control(const QString& parCamp) const { return fControls.value(parCamp); }
    tM72Edit* Edit(const QString& parCamp) const;
    tM72CheckBox* Check(const QString& parCamp) const;
    // A result panel by name.
    tM72Descripcio* Panell(const QString& parNom) const { return fPanells.value(parNom); }

    // The height of a box row.
    static constexpr int cAltFila = 17;

protected:
    // How a field of the return's table is defined (an amount when the table does not know it).
    struct tDefinicioCamp {
        tM72TipusDada Tipus = tMoneda;
        int Decimals = 2;
        int Longitud = 14;
    };
    tDefinicioCamp DefinicioCamp(const QString& parCamp) const;

    // A new page titled parTitol after the others, its header named parNomCapcalera.
    QWidget* NovaPagina(const QString& parTitol, const QString& parNomCapcalera);
    // The box editor of a field, parAmplada wide (the model sets its length).
    tM72Edit* CasellaFormulari(QWidget* parPare, const QString& parCamp, tM72TipusDada parTipus, int parX, int parY,
                               int parAmplada);
    // A flag bound to its field; clicking it leaves it as an editor is left.
    tM72CheckBox* Marca(QWidget* parPare, const QString& parCamp, const QString& parText, int parX, int parY,
                        int parAmplada);
    // A panel of a computed box, right-aligned on parColor.
    tM72Descripcio* PanellFormulari(QWidget* parPare, const QString& parNom, int parX, int parY, int parAmplada,
                                    const QColor& parColor);
    // Every page's header: the company shown, empty while none.
    void EmplenaCapcalera();
    // The field a control is bound to; empty for another control.
    QString CampDe(QWidget* parControl) const { return fControls.key(parControl); }

private:
    const tEstil fEstil;
    QMap<QString, QWidget*> fControls;
    QMap<QString, tM72Descripcio*> fPanells;
    QList<tM72Label*> fCapcaleres;
};
