#pragma once

// The data controls of a maintenance window as its logic half sees them: each names the
// field it is bound to and keeps its value as read, by which only changed controls are
// written back. The window copies these values to and from its widgets; the logic half
// never touches a widget.

#include "M72.Defs.Tipus.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class tM72Taula;
struct tM72DefTaula;

enum class tM72TipusControl { Edit, Preg, CheckBox, RadioGroup, ComboBox, Descripcio, Memo };

class tM72ControlEnllacat {
public:
    tM72ControlEnllacat(tM72TipusControl parTipus, const QString& parNom, const QString& parCampTaula,
                        tM72TipusDada parTipusDada = tCaracter);
    virtual ~tM72ControlEnllacat() = default;

    tM72TipusControl Tipus;
    // The component name ("Codi" for the code edit).
    QString Nom;
    // Empty: not bound.
    QString CampTaula;
    tM72TipusDada TipusDada;
    // Edits: shown with a password character.
    bool AmbCaracterClau = false;
    // Date edits: a blank date is a valid value (stored as NULL).
    bool AcceptaDataEnBlanc = false;
    // Questions: keep the value shown when disabled.
    bool MostraValorQuanNotEnabled = false;
    bool Enabled = true;
    // The window hides it: left blank, its field keeps the default (or the value stored).
    bool Visible = true;

    // Edit, question, memo, description: the text without format (amounts with "." as the
    // decimal separator, dates "dd/MM/yyyy", times "hh:mm").
    QString Text;
    QString vOriginal;
    // Edit and question: the value typed for a search.
    QString vBusca;

    // Check box.
    bool Checked = false;
    bool CheckedOriginal = false;
    QString ValorChecked = QStringLiteral("S");
    QString ValorNoChecked = QStringLiteral("N");

    // Radio group and combo box: the stored values, by index.
    QStringList ItemsFitxer;
    int Index = -1;
    int IndexOriginal = -1;
    int IndexBusca = -1;

    // Edits and check boxes may decide themselves whether they are active.
    std::function<bool(const QString& parNom, tM72Taula& parTaula)> OnActiva;

    // Questions show the description of their value.
    virtual void PosaValorADescripcio() {}

    bool EsCodi() const { return Tipus == tM72TipusControl::Edit && Nom.toLower() == QLatin1String("codi"); }
    // The stored value for the current state of a check box, radio group or combo box.
    QString ValorFitxerActual() const;
};

using tM72LlistaObj = QList<tM72ControlEnllacat*>;

// The type a bound control's value is stored, shown and searched with: its field's type in the
// table definition, whatever editor the window gave it (a date edit over a date-and-time field
// stays a date); the control's own type when the field is not defined.
tM72TipusDada TipusDadaSegonsCamp(const tM72ControlEnllacat& parControl, const tM72DefTaula& parDefTaula);

// Empties every control of the list as a cleared window shows it: no value, nothing as read,
// no search value, every control enabled.
void PosaLlistaObjEnBlanc(const tM72LlistaObj& parLlistaObj);

// A record picture fitted into its panel, proportions kept, in the panel's bottom-right
// corner (integer arithmetic in thousandths).
struct tM72RectangleImatge {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
};
tM72RectangleImatge EncaixaImatgeAPanell(int parAmpladaPanell, int parAlcadaPanell, int parAmpladaImatge,
                                        int parAlcadaImatge);
