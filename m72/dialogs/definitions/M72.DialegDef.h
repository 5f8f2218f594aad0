#pragma once

// Dialogs declared as arrays of object records instead of designed forms. A definition class
// lists its questions (DefineixPreguntes); the window that shows the dialog owns an instance,
// which builds the controls (desktop half), keeps them in step with their formulas, turns the
// answers into options and remembers chosen answers. This half knows no widgets: it works on
// the state of the controls (DialogControlState.h), which the window keeps in step with them.

#include "ButtonBarRules.h"
#include "GridCellProperties.h"
#include "M72.Defs.Configuracions.h"
#include "M72.Defs.Tipus.h"
#include "QuestionKinds.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

class tM72DadesDeThread;
class tM72EstatDialeg;
struct tM72EstatControl;

// One byte; never renumber.
enum tM72DialegDefTipusObjecte : quint8 {
    tM72DialegDefTipusObjecteTitol,
    tM72DialegDefTipusObjecteLabel,
    tM72DialegDefTipusObjecteRichEdit,
    tM72DialegDefTipusObjecteEdit,
    tM72DialegDefTipusObjecteEditCondicions,
    tM72DialegDefTipusObjecteEditFormules,
    tM72DialegDefTipusObjecteDescripcio,
    tM72DialegDefTipusObjectePreg,
    tM72DialegDefTipusObjecteCombo,
    tM72DialegDefTipusObjecteRadioGroup,
    tM72DialegDefTipusObjecteCheckBox,
    tM72DialegDefTipusObjecteTreeCarpetes,
    tM72DialegDefTipusObjecteComboDiscs,
    tM72DialegDefTipusObjecteComboDiscsEspecial,
    tM72DialegDefTipusObjecteValorConstant,
    tM72DialegDefTipusObjecteMarc,
    tM72DialegDefTipusObjecteCalculNomLlistat,
    tM72DialegDefTipusObjecteRectangleAmbInfo,
};

// Colours as the framework stores them: $00BBGGRR.
using tM72Color = quint32;
constexpr tM72Color cColorMarcPerDefecte = 0x004080;

struct tM72DialegDefObjecteFormulari {
    tM72DialegDefTipusObjecte Tipus = tM72DialegDefTipusObjecteTitol;
    QString Name;
    int Tag = 0;
    QString TexteLabelSenseTag;
    tM72Color Color = 0;
    int CoordenadaX = 0;
    bool JuntAmbObjecteAnterior = false;
    QString PosicioDinsRadioGroup;
    QString CalculNomInforme;
    QString fValorResultatCalculInforme;
    QVariant ValorPredefinit;
    tM72TipusConfiguracio GuardarAConfiguracio = tM72tc_No;
    tM72TipusDada TipusEdit = tCaracter;
    QVariant Maxim;
    QVariant Minim;
    bool AdmetBuit = false;
    bool Majuscules = false;
    int Longitud = 0;
    int LongitudDecimals = 0;
    int LongitudMaxima = 0;
    tM72TipusBotoDinsEdit TipusBoto = TbCapBoto;
    QString Titol_NameMesIni;
    QString Titol_NameMesFi;
    QString TaulesCondicions;
    QString TaulesFormules;
    QString VariablesFormules;
    tM72PregTipus TipusPreg = tM72PregAny;
    tM72TipusInicialitzacio TipusInicialitzacioPreg = tM72iCap;
    QString PregDeclaracioTAXORA7;
    bool PYEMP_PYTRA_CanviaIdiomaAllista = false;
    bool MostrarMarc = false;
    int NumeroColumnes = 0;
    int ItemIndexPredefinitRadiooCombo = 0;
    QString ValorsResultatRadiooCombo;
    bool CheckBoxValorPredefinitNoChecked = false;
    QString ValorsResultatChecked_NoChecked;
    int LiniesDinsMarc = 0;
    QString FormulaEnabled;
    QString FormulaVisible;
    QString FormulaCanvi;
    bool TeValidacioEspecial = false;
    int HelpContext = 0;
    bool NoMostrarACondiciones = false;

    // The language text Tag, or TexteLabelSenseTag when Tag is 0.
    QString DonaCaption() const;
};
using tM72LisrDefArrayObjecteFormulari = QList<tM72DialegDefObjecteFormulari>;

// The name of the document-name object and of its answer.
inline const QString cNomNombreDocumento = QStringLiteral("NombreDocumento");

// What has the focus, for the search button of the bar.
struct tM72FocusDialeg {
    bool BotoAcceptar = false;  // "botoint"
    const tM72EstatControl* Control = nullptr;
    tM72PregTipus TipusPregFocus = tM72PregAny;
    int CodiBuscaPreg = 0;  // the focused question's associated search code
};

class tM72DialegDEF : public QObject {
    Q_OBJECT
public:
    explicit tM72DialegDEF(QObject* AOwner = nullptr);

    // The declared objects; the base declares none.
    virtual tM72LisrDefArrayObjecteFormulari DefineixPreguntes(tM72DadesDeThread* parThread);
    // The objects for a set of constant options; the base gives the first overload's objects
    // when there are no constants, and none otherwise.
    virtual tM72LisrDefArrayObjecteFormulari DefineixPreguntes(tM72DadesDeThread* parThread,
                                                              const tM72Opcions& parOpcionsConstants);
    // The 44 button records of the window's bar for what has the focus. Nothing is filled
    // unless the window has a search and an accept button.
    virtual void fPreparaBotons(tModificacionsAFerAControls& parModificacionsAFerABotons,
                                const tM72FocusDialeg& parFocus, bool parTeBotonsF3iINT,
                                bool parTeAjuda);
    // Hook after a change of a control whose object asks for it: clears the outputs and
    // accepts. parOpcionsResposta keys name the controls to change.
    virtual bool ValidaCanviControl(const tM72EstatControl& parControl, tM72DadesDeThread* parThread,
                                    const tM72Opcions& parOpcions, tM72Opcions& parOpcionsResposta,
                                    QString& parMissatge);

    // The class name that derives document names and remembered-answer identifiers.
    virtual QString NomClasse() const;

    // The object records with the constant options and the document-name object added;
    // loaded once per instance. Raises EM72Error for two document-name objects or another
    // object named "NombreDocumento".
    tM72LisrDefArrayObjecteFormulari& CarregaDefinicioPreguntes(const tM72Opcions& parOpcionsConstants);
    tM72LisrDefArrayObjecteFormulari& Objectes() { return fCacheDefinicioFinestraActualArrayObjecteFormulari; }
    // Class name less its first and last character, then "01".
    QString NomLlistatPerDefecte() const;

    bool fSemaforConstruintFormulari = false;

private:
    tM72LisrDefArrayObjecteFormulari fCacheDefinicioFinestraActualArrayObjecteFormulari;
    bool fCarregat = false;
};

// The specialised company question of a model code ("303P" -> tM72PregTXEmpresa303P); any
// other code keeps the general kind.
tM72PregTipus TipusPregTXEmpresaDeModel(const QString& parCodiModel);

// Text before the first "$" (all of it without "$"); parText keeps the rest.
QString ExtreuPrimer(QString& parText);
// "_" and the object's index: the name of generated labels and unnamed objects.
QString DonaNomAuxiliar(int parIndex);
// ValorPredefinit for display: the working-date marker and dates as "dd/MM/yy".
QString DonaValorPredefinitText(const QVariant& parValor);
// Whether some radio group of the dialog has two columns (explicit or two options).
bool HiHaRadioGroupDuesColumnes(const tM72LisrDefArrayObjecteFormulari& parObjectes);
// An object record of that kind, name and caption text: the start of every dialog definition.
tM72DialegDefObjecteFormulari ObjecteFormulari(tM72DialegDefTipusObjecte parTipus, const QString& parNom, int parTag);
