#pragma once

// What the old designer's property dialogs hold, apart from their windows. An item (or a
// section) fills these values (OmplePropietatsPosicio), the dialog shows them, takes back what
// the user changed when it closes, and the item reads them (LlegeixPropietatsPosicio) from the
// dialog's close handler. Modal results: 1 OK, 2 cancel (nothing read), 4 apply (values taken,
// the dialog stays open). A reading error reports through the dialog (message box, focus on the
// control) and raises, which keeps the dialog open. The window classes are TFPareDia and its
// descendants in desktop/.

#include "NouControls.h"
#include "ReportComponent.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

class TAvaluadorBasic;
class TFitxerDLL;
class TInforme;
class TItemInforme;

constexpr int mrOk = 1, mrCancel = 2, mrRetry = 4;

// OnClose's close action: caNone keeps the dialog open.
enum class TAccioTanca { caNone, caHide, caFree };

// One edit of a dialog.
struct TCampDialeg {
    QString Text;
    bool Enabled = true;
    bool Visible = true;
    int Decimals = 0;
};
// One list (combo box, radio group).
struct TLlistaDialeg {
    QStringList Items;
    int ItemIndex = -1;
    QString Text;  // an editable combo's text
    bool Enabled = true;
    bool Visible = true;
};
// One check box.
struct TMarcaDialeg {
    bool Checked = false;
    bool Enabled = true;
    bool Visible = true;
};

class TValorsPareDia;
using TOnCloseDialeg = std::function<void(TValorsPareDia& Dialeg, TAccioTanca& Accio)>;

// Which parts of the additional-data dialog a calling dialog enables and shows.
struct TPartsDadesAddicionals {
    bool AlturaActiva = true, AmpladaActiva = true;
    bool AnclatgeIPasActius = false;
    bool RotacioVisible = false;
    bool AmpladaExportVisible = false;
    bool CondicioVisible = true;
};

// The state every property dialog has.
class TValorsPareDia {
public:
    virtual ~TValorsPareDia() = default;
    // The window class that shows these values ("TFPropietatsPosicio", "TFPropFormula"...).
    virtual QByteArray ClasseDialeg() const { return QByteArrayLiteral("TFPareDia"); }

    int ModalResult = 0;
    int HelpContext = 0;
    TFitxerDLL* FitxerIdioma = nullptr;
    // Set on a dialog from which the additional-data dialog was opened.
    bool DadesAddicionalsUsades = false;
    // The report the dialog edits and the evaluator of the condition and field searches.
    TInforme* Informe = nullptr;
    TAvaluadorBasic* Avaluador = nullptr;
    TOnCloseDialeg OnClose;

    // Set by the window: a message box, and the focus onto a control by its name.
    std::function<void(const QString& Titol, const QString& Missatge)> MostraMissatge;
    std::function<void(const QByteArray& Control)> EnfocaControl;
    // A value the item cannot take: the message box (title text 40002), the focus on the
    // control, then EM72Error with the message, which keeps the dialog open.
    [[noreturn]] void RebutjaValor(const QString& parMissatge, const QByteArray& parControl);
    // True after RebutjaValor until the dialog is shown again.
    bool ErrorLectura = false;
};

// The position dialog's values and the additional-data dialog's.
class TValorsPropietatsPosicio : public TValorsPareDia {
public:
    QByteArray ClasseDialeg() const override { return QByteArrayLiteral("TFPropietatsPosicio"); }
    // What the additional-data dialog opened from this one offers (the position dialog itself:
    // every size enabled, anchoring, pitch and rotation off).
    virtual TPartsDadesAddicionals PartsDadesAddicionals() const;

    TCampDialeg EVertical{{}, true, true, 0}, EHorizontal{{}, true, true, 0};
    TCampDialeg EAltura, EAnchura;
    TLlistaDialeg ComboAnclatge;   // 0 Izquierda, 1 Derecha
    TLlistaDialeg ComboRotacion{{}, 0, {}, true, false};  // hidden unless a dialog shows it
    TLlistaDialeg ComboPaso;       // index = TPasFont
    TCampDialeg CoordExp;
    TCampDialeg EditExportTitol{{}, true, false, 0};
    TCampDialeg ECondicion;
    // The item being edited (position dialogs of items), null for sections.
    TItemInforme* Item = nullptr;

    TAnglesRotacionEtiqueta Rotacio() const { return fRotacio; }
    // Stores the rotation and selects it in the rotation list.
    void PosaRotacio(TAnglesRotacionEtiqueta parRotacio);

private:
    TAnglesRotacionEtiqueta fRotacio = TAnglesRotacionEtiqueta::re0;
};

// The general text page (fonts, alignment, background, clipping, ticket-printer options).
class TValorsPropGenTexte : public TValorsPropietatsPosicio {
public:
    QByteArray ClasseDialeg() const override { return QByteArrayLiteral("TFPropGenTexte"); }

    TLlistaDialeg ComboAlineacion;
    TLlistaDialeg Fuente{{}, 0, {}, true, true};  // 0 Normal, 1 Comprimida, 2 MicroComprimida, 3 Otra
    bool FontsVisibles = true;                    // MarcFuente, Fuente and BFuente
    bool TPVPanelVisible = false;
    TLlistaDialeg TPVExpandido{{}, 0, {}, true, true};  // 0 Normal, 1 Expandida
    TMarcaDialeg TPVRojo, TPVSubrayado;
    TMarcaDialeg CheckFondo, CheckRecortar;

    const TFontInforme& FontAltra() const { return fFontAltra; }
    qint32 ColorFons() const { return fColorFons; }
    int Alineacio() const { return fAlineacio; }
    // The other font, shown as its name, a blank and its size.
    void PosaFont(const TFontInforme& parFont);
    QString DescripcioFontAltra() const;
    void PosaColorFons(qint32 parColor) { fColorFons = parColor; }
    void PosaAlineacio(int parIndex);

private:
    TFontInforme fFontAltra;
    qint32 fColorFons = clWhite;
    int fAlineacio = 0;
};

class TValorsPropFormula : public TValorsPropGenTexte {
public:
    QByteArray ClasseDialeg() const override { return QByteArrayLiteral("TFPropFormula"); }
    TPartsDadesAddicionals PartsDadesAddicionals() const override;

    QString MemoText;                       // the expression
    QStringList LlistaExpressions;          // ALIAS.FIELD of the report's tables
    TLlistaDialeg ComboExpressio{{}, 0, {}, true, true};  // value kind 0..7
    TLlistaDialeg BoxLongitud, BoxDecimals;
    TLlistaDialeg ComboTipus{{}, 0, {}, true, true};      // accumulation, then "per group G"
    TCampDialeg MemoInicial, EditIden;
    TMarcaDialeg CheckMilers, CheckNuls, CheckRepetits, CheckPregUsu;
    TCampDialeg EHintPreviewExp{{}, true, false, 0};
    // The dialog edits a heading of the headers editor (no export column is read).
    bool EditorCapcaleres = false;
    bool Manual = false;
    int TipusMoneda = 0;  // TTipusMonedaAMostrar
};

class TValorsPropEtiquetas : public TValorsPropGenTexte {
public:
    QByteArray ClasseDialeg() const override { return QByteArrayLiteral("TFPropEtiquetas"); }
    TPartsDadesAddicionals PartsDadesAddicionals() const override;

    QStringList Idiomes;                  // first column of the language grid, one row each
    std::array<TCampDialeg, 6> TexteID;   // TexteID1..TexteID6
    // A text of the six that is not blank.
    bool HiHaText() const;
};

class TValorsPropImatge : public TValorsPropietatsPosicio {
public:
    QByteArray ClasseDialeg() const override { return QByteArrayLiteral("TFPropImatge"); }
    TPartsDadesAddicionals PartsDadesAddicionals() const override;

    TLlistaDialeg Ajustes{{}, 0, {}, true, true};  // 0 stretched into the frame, 1 frame follows the picture
    TCampDialeg EditFichero{{}, true, false, 0};
    TLlistaDialeg FComboCamps;
    bool EsMetaFile = false;
    bool EsImatgeVariable = false;
};

class TValorsPropDibuix : public TValorsPropietatsPosicio {
public:
    QByteArray ClasseDialeg() const override { return QByteArrayLiteral("TFPropDibuix"); }
    TPartsDadesAddicionals PartsDadesAddicionals() const override;

    bool EsLinia = false;
    TLlistaDialeg FormaObjeto{{}, 0, {}, true, true};
    TLlistaDialeg EstiloPerfil{{}, 0, {}, true, true};   // pen styles, 5 clear
    TLlistaDialeg EstiloRelleno{{}, 0, {}, true, true};  // brush styles, 1 clear
    qint32 ColorPerfil = clBlack, ColorRelleno = clWhite;
    bool ColorPerfilActiu = true, ColorRellenoActiu = true;
    TCampDialeg GrosorPerfil{{}, true, true, 2};
    bool LiniaEstilVisible = true;  // the pen style label
};

// Shows a dialog over its values modally and answers its modal result; set at start-up by the
// designer's dialogs (InstallaDialegsPropietats). Unset, an item's properties open nothing.
extern std::function<int(TValorsPareDia& Valors)> OnMostraDialegPropietats;

// The OnClose of the item dialogs: reads the dialog into the item; a reading error keeps the
// dialog open; apply (4) applies and keeps it open.
void TancaDialegPropietats(TItemInforme& parItem, TValorsPareDia& parDialeg, TAccioTanca& parAccio);

// Rotation texts swap between the size edits when the angle turns between horizontal and
// vertical; then the enabled one of the two follows (width at 0 and 180, height at 90, 270).
void CanviaRotacioPosicio(TValorsPropietatsPosicio& parDialeg, TAnglesRotacionEtiqueta parNova);

// Where the page of an item starts on the sheet (twips): the dialog shows a vertical position
// as −TTop minus this.
qint32 OrigenVerticalPlana(const TItemInforme& parItem);
// Text 45032 with the page's room (mm) and "500".
QString MissatgeLimitVertical(qint32 parOrigen, const TFitxerDLL* parFitxer);

// The report engine's red: red above green and blue by more than 25.
bool EsVermell(qint32 parColor);
// The width of a text in a font on the designer's screen (pixels); set by the designer's
// dialogs at start-up (unset: an estimate from the font's height).
extern std::function<int(const TFontInforme& Font, const QString& Text)> OnAmpladaTextPantalla;
int AmpladaTextPantalla(const TFontInforme& parFont, const QString& parText);
// Pixels at 96 per inch to twips through whole millimetres.
qint32 PixelsATwipsMm(int parPixels);

// The general text page of a text item (clipping, fonts and their presets, ticket-printer
// options, background, alignment, pitch) and back; the reading also takes the rotation and
// the position page.
void OmplePaginaText(TNouCustomEdit& parItem, TValorsPropietatsPosicio& parDialeg);
void LlegeixPaginaText(TNouCustomEdit& parItem, TValorsPropietatsPosicio& parDialeg);
// An item's dialog: the values filled by the item, TancaDialegPropietats as their close
// handler, shown through OnMostraDialegPropietats; then the selection frame follows the item.
// Answers the modal result (0: no dialog could be shown).
int EditaDialegItem(TItemInforme& parItem, TValorsPropietatsPosicio& parValors);
// The item's selection frame attached to it again.
void ReenganxaMarcSeleccio(TItemInforme& parItem);
// The ticket-printer options instead of the fonts: a report printed on a ticket printer.
bool EsDialegTPV(const TItemInforme& parItem);
// StrToFloat of a length in millimetres, with the user's decimal separator; none when the
// text is no number.
std::optional<double> TextAMmDialeg(const QString& parText);

// What a field chosen by the formula dialog's search presets, from its type code (L its length,
// D its decimals): the value kind, the length and decimals (none: left as they are; DecimalsCap:
// the "none" entry), thousands, the export width and the alignment (0 left, 1 right). None for a
// code that presets nothing.
struct TPresetCampFormula {
    int Tipus = 0;
    std::optional<QString> Longitud, Decimals;
    bool DecimalsCap = false;
    bool Milers = false;
    QString AmpladaExport;
    int Alineacio = 0;
};
std::optional<TPresetCampFormula> PresetCampFormula(const QString& parCodi, const QString& parLongitud,
                                                    const QString& parDecimals);
