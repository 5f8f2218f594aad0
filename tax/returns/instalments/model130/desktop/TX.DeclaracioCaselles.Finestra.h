#pragma once

// TTXMantenimentDeclaracioCasellesMF: a return window on the return window base whose pages are
// sections of box rows, each a box the user enters (an editor) or a computed one (a result
// panel; the result box's amount drawn with its sign). A model adds its boxes, checks and rules.

#include "DeclarationWindow.h"

#include <QColor>
#include <QMap>

class tM72Descripcio;

class TTXMantenimentDeclaracioCasellesMF : public TTXMantenimentDeclaracioAbs {
    Q_OBJECT
public:
    // A row: its box number, whether the user enters it, its caption.
    struct tFila {
        int Casella;
        bool Editor;  // else a result panel
        const char* Text;
    };
    // The widths of a section's rows: the caption, and the box after it.
    struct tMidesFila {
        int Text;
        int Casella;
    };

    // parCasellaResultat: the return's result box, its panel named "Resultat".
    TTXMantenimentDeclaracioCasellesMF(QWidget* aOwner, int parNumFinestra, const tM72Opcions& parOpcions,
                                       int parCasellaResultat, const QColor& parColor);
    ~TTXMantenimentDeclaracioCasellesMF() override;

    // Editors by field (D_001 ...) and result panels by name (Parcial03 ... Resultat).
    QMap<QString, tM72Edit*> Editors;
    QMap<QString, tM72Descripcio*> Panells;

    // Every panel shows its box's amount (nothing while no return is loaded).
    void MostraResultat() override;

    // The field of a box (D_001 ...).
    static QString Camp(int parCasella);

protected:
    // The rows 32 pixels apart from parX, parY on parPare.
    void SeccioCaselles(QWidget* parPare, const tFila* parFiles, int parNombre, int parX, int parY,
                        const tMidesFila& parMides);
    // A field of the loaded return; zero when empty.
    Money ValorCamp(const QString& parCamp) const;

private:
    QString NomPanell(int parCasella) const;

    int fCasellaResultat;
    QColor fColor;
};
