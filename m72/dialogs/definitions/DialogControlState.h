#pragma once

// The controls of a built dialog as the definition's logic sees them: one record per control,
// by name. The window reads its widgets into these records before the logic runs and writes
// them back afterwards; tests fill them by hand.

#include "ButtonImages.h"
#include "M72.DialegDef.h"

#include <QList>
#include <QString>
#include <QStringList>

enum class tM72ClasseControl : quint8 {
    Label,  // static text, generated labels and titles
    RichEdit,
    Edit,
    EditCondicions,
    EditFormules,
    Descripcio,
    Preg,
    Combo,
    RadioGroup,
    CheckBox,
    TreeCarpetes,
    ComboDiscs,
    Marc,
};

struct tM72EstatControl {
    QString Nom;
    tM72ClasseControl Classe = tM72ClasseControl::Label;
    bool Enabled = true;
    bool Visible = true;
    bool Focused = false;
    // The control that a generated label stands for (its focus control).
    QString NomControlEtiquetat;

    // Edits and questions: the unformatted text; labels: the caption; description panels:
    // the text; folder trees: the selected folder.
    QString Text;
    // Questions: the text as shown; combos: the displayed text.
    QString TextMostrat;
    int Tag = 0;  // static texts: a new number asks for the language text
    tM72TipusDada TipusDada = tCaracter;
    int Decimals = 0;
    tM72TipusBotoDinsEdit TipusBoto = TbCapBoto;
    bool TeDataPerDefecte = true;
    QString Taules;          // condition and formula edits, "," separated
    QString VariablesFormules;

    tM72PregTipus TipusPreg = tM72PregAny;
    tM72TipusInicialitzacio TipusInicialitzacio = tM72iCap;
    int Any = 0;
    QString TexteDescripcio;
    // Questions: the unformatted text the edit had when it took the focus.
    QString TexteInicial;
    QString Seccion_o_Departamento_o_Articulo_o_Convenio;

    QStringList Items;   // captions of combos, radio groups and drive combos
    QStringList Valors;  // answer values of combos and radio groups
    int ItemIndex = -1;
    bool Checked = false;
    QString ValorChecked = QStringLiteral("true");
    QString ValorNoChecked = QStringLiteral("false");
    QString CarpetaDisc;  // drive combos: the CD burner's staging folder, when there is one
    QChar LletraCD;
    QStringList CarpetesNuvol;  // Dropbox, Google Drive, SkyDrive folders (codes 9994-9996)

    // Set by the logic for the window to act on.
    bool Canviat = false;
    bool ReinicialitzaPreg = false;
    bool MostraDescripcio = false;
    // Questions: the window validates the text by the question's kind, without messages.
    bool ValidaPerTipus = false;
    // The control takes the focus back (a refused account).
    bool RecuperaFocus = false;

    // The answer of a combo or radio group: the value of the selected option, its index as text
    // when it has none; "-1" for a combo with nothing selected.
    QString ValorSeleccionat() const;
    // The code of a drive combo item (its first four characters) and its drive root.
    QString ValorDisc() const;
};

class tM72EstatDialeg {
public:
    QList<tM72EstatControl> Controls;

    // Case-insensitive; null when none.
    tM72EstatControl* Control(const QString& parNom);
    const tM72EstatControl* Control(const QString& parNom) const;
    // The first label whose focus control is the named one; null when none.
    tM72EstatControl* EtiquetaDe(const QString& parNomControl);
    tM72EstatControl& Afegeix(const QString& parNom, tM72ClasseControl parClasse);
    // Set by the logic when visibilities changed and the rows must be laid out again.
    bool CalRedisposar = false;
    // The control that should get the focus next (after a disabled focused one).
    QString ControlAEnfocar;
    // The picture every "botoidioma" button of the window takes; tCap leaves them alone.
    tM72TipusImatge ImatgeBotoIdioma = tCap;
};
