#pragma once

// The two bases of every item of an old report, TNouCustomControl (the report, its pages,
// shapes, images, barcodes) and TNouWinControl (the text items), and the text item bases
// TNouCustomEdit and TNouMemo. Positions and sizes are twips (y grows upward: tops and heights
// are 0 or negative); the pixel bounds Left..Height are derived from them at the screen's
// pixels per inch. The virtual operations that the runner and the designer call down the tree
// are declared here; drawing, evaluation and dialogs fill them in elsewhere.

#include "FontsImpressora.h"
#include "ReportComponent.h"
#include "TwipsMeasures.h"

#include <QPoint>
#include <QVariant>

class TAvaluadorBasic;
class TCanvasInforme;
class TFitxerDLL;
class TValorsPropietatsPosicio;
class TLlistaSeleccio;

enum class TAnclatge { taLeft, taRight };
enum class TAnglesRotacionEtiqueta { re0, re90, re180, re270 };
enum class TNouAlignment { taLeftJustify, taRightJustify, taCenter, taJustify };

const QList<QByteArray>& MembresPasFont();
const QList<QByteArray>& MembresRotacio();

// What every visual component of a stream carries of the platform's control: the pixel bounds
// (always written), cursor, hint, help and margins.
class TControlInforme : public TComponentInforme {
public:
    explicit TControlInforme(TComponentInforme* parOwner);
    TControlInforme* ComControl() override { return this; }

    qint32 Left() const { return fBounds.left(); }
    qint32 Top() const { return fBounds.top(); }
    qint32 Width() const { return fBounds.width(); }
    qint32 Height() const { return fBounds.height(); }
    // The platform's SetBounds (pixels); items override it to keep the twips in step.
    virtual void SetBounds(qint32 parLeft, qint32 parTop, qint32 parWidth, qint32 parHeight);
    void SetBoundsPlataforma(qint32 parLeft, qint32 parTop, qint32 parWidth, qint32 parHeight);

    bool AlignWithMargins = false;
    qint32 Cursor = crDefault;
    QString Hint;
    qint32 HelpType = 1;  // htKeyword 0, htContext 1
    QString HelpKeyword;
    qint32 HelpContext = 0;
    qint32 MarginLeft = 3, MarginTop = 3, MarginRight = 3, MarginBottom = 3;
    bool Visible = true;
    qint32 Color = clWindow;
    TFontInforme Font;
    bool ParentFont = false;

    static const TClasseInforme& ClasseControl();

private:
    QRect fBounds{0, 0, 0, 0};
};

// The operations both item bases share (slot order of the old engine).
class TItemInforme : public TControlInforme {
public:
    explicit TItemInforme(TComponentInforme* parOwner);
    TItemInforme* ComItem() override { return this; }

    qint32 TLeft() const { return fTLeft; }
    qint32 TTop() const { return fTTop; }
    qint32 TWidth() const { return fTWidth; }
    qint32 THeight() const { return fTHeight; }
    void SetTLeft(qint32 parValor) { SetTBounds(parValor, fTTop, fTWidth, fTHeight); }
    void SetTTop(qint32 parValor) { SetTBounds(fTLeft, parValor, fTWidth, fTHeight); }
    void SetTWidth(qint32 parValor) { SetTBounds(fTLeft, fTTop, parValor, fTHeight); }
    void SetTHeight(qint32 parValor) { SetTBounds(fTLeft, fTTop, fTWidth, parValor); }

    QStringList Condicion;
    TPasFont Pas = TPasFont::cpi10;

    // 1..16 of the virtual operations.
    virtual void Esborra(QObject* parSender);
    virtual void SetAvaluador(TAvaluadorBasic* parAvaluador);
    virtual void SetFitxerIdioma(TFitxerDLL* parFitxer);
    virtual void SetLlistaSeleccio(TLlistaSeleccio* parLlista);
    virtual void CreaMenuContextual() {}
    virtual void Selecciona(QObject* /*parSender*/) {}
    // The position dialog's values (ItemDialogRules.h); the item classes fill in their pages.
    virtual void OmplePropietatsPosicio(TValorsPropietatsPosicio* parDialeg);
    virtual void LlegeixPropietatsPosicio(TValorsPropietatsPosicio* parDialeg);
    virtual void SetPas(TPasFont parPas) { Pas = parPas; }
    virtual void ReiniciaAcumulats(quint8 parTipus, const QString& parGrup);
    virtual void EditaPropietats(QObject* /*parSender*/) {}
    virtual void Avalua();
    // Draws the item at (x, y) twips of the page on the canvas, or (no canvas) writes it into
    // the export; the base prints the children at their offsets. parArea is the cursor
    // rectangle of the section being printed.
    virtual void Imprimeix(TCanvasInforme* parCanvas, qint32 parX, qint32 parY, const m61::TRect& parArea);
    // Twips: stores the four values, then the pixel bounds follow (at least 10 x 10).
    virtual void SetTBounds(qint32 parLeft, qint32 parTop, qint32 parWidth, qint32 parHeight);
    // Pixels from the designer's handles: the twips follow, left and width snapped to whole mm.
    virtual void SetBoundsPantalla(qint32 parLeft, qint32 parTop, qint32 parWidth, qint32 parHeight);
    void SetBounds(qint32 parLeft, qint32 parTop, qint32 parWidth, qint32 parHeight) override;

    TAvaluadorBasic* Avaluador() const { return fAvaluador; }
    TFitxerDLL* FitxerIdioma() const { return fFitxerIdioma; }
    TLlistaSeleccio* LlistaSeleccio() const { return fLlistaSeleccio; }
    QVariant Valor;
    bool Avaluat = false;
    bool FontLiniaPreparada = false;
    // The font of text-mode printing (a copy of the item's font, or the printer's nearest).
    TFontInforme FontLinia;
    qint32 MinWidth = 10, MinHeight = 10;

protected:
    // The pixel position and size the twips give here (designer cases included).
    virtual QPoint PosicioPixels() const;
    virtual QPoint MidaPixels() const;
    virtual bool TwipsSegueixenPixels() const;
    qint32 fTLeft = 0, fTTop = 0, fTWidth = 0, fTHeight = 0;
    bool fAplicantTwips = false;

private:
    TAvaluadorBasic* fAvaluador = nullptr;
    TFitxerDLL* fFitxerIdioma = nullptr;
    TLlistaSeleccio* fLlistaSeleccio = nullptr;
};

class TNouCustomControl : public TItemInforme {
public:
    explicit TNouCustomControl(TComponentInforme* parOwner);
    bool Transparent = true;
    void SetAvaluador(TAvaluadorBasic* parAvaluador) override;
    // A page of a report in text mode prints its items as lines of text; otherwise (and for
    // every other item) the children print at their offsets.
    void Imprimeix(TCanvasInforme* parCanvas, qint32 parX, qint32 parY, const m61::TRect& parArea) override;
    void SetBoundsPantalla(qint32 parLeft, qint32 parTop, qint32 parWidth, qint32 parHeight) override;
    static const TClasseInforme& ClasseNouCustomControl();

protected:
    QPoint PosicioPixels() const override;
    QPoint MidaPixels() const override;
    bool TwipsSegueixenPixels() const override;
};

class TNouWinControl : public TItemInforme {
public:
    explicit TNouWinControl(TComponentInforme* parOwner);

    TAnclatge Anclatge = TAnclatge::taLeft;
    TAnglesRotacionEtiqueta RotacionEtiqueta() const { return fRotacio; }
    // Turning between horizontal and vertical angles swaps the sizes (not while loading).
    void SetRotacionEtiqueta(TAnglesRotacionEtiqueta parAngle);
    TFontInforme Font2 = TFontInforme::Amb(QStringLiteral("Roman 10cpi"), 10);
    bool GuardaRotacio = false;

    // Writes the item's text into the line being built at that column (twips).
    virtual void ImprimeixText(qint32 parColumna, QString& parLinia, TPasFont parPas);

    // The line of multi-record text printing this item started and that waits for the last
    // record of the row.
    struct TLiniaPendent {
        QString Text;
        qint32 Y = 0;
        TPasFont Pas = TPasFont::cpi10;
    };
    TLiniaPendent LiniaPendent;
    // What the printer preparation changed (TLeftDesat -9999: nothing saved).
    qint32 TLeftDesat = -9999, TWidthDesat = 0;
    TFontInforme FontDesada;
    TPasFont PasDesat = TPasFont::cpi10;
    static const TClasseInforme& ClasseNouWinControl();

protected:
    QPoint PosicioPixels() const override;
    QPoint MidaPixels() const override;

private:
    TAnglesRotacionEtiqueta fRotacio = TAnglesRotacionEtiqueta::re0;
};

class TNouCustomEdit : public TNouWinControl {
public:
    explicit TNouCustomEdit(TComponentInforme* parOwner);

    bool TabStop = true;
    TNouAlignment Alineacio = TNouAlignment::taLeftJustify;
    bool TransParent = false;
    bool ClipTExt = true;
    bool Multilinea() const { return fMultilinea; }
    void SetMultilinea(bool parValor);
    QString Text;

    // The height (the width when turned 90 or 270 degrees) fitted to the larger font.
    void AjustaAlcada();
    static const TClasseInforme& ClasseNouCustomEdit();

private:
    bool fMultilinea = false;
};

class TNouMemo : public TNouCustomEdit {
public:
    explicit TNouMemo(TComponentInforme* parOwner);
    const TClasseInforme& Classe() const override;
    QStringList Lines;
    static const TClasseInforme& ClasseNouMemo();
};

// Text line height in pixels of a font on the screen (tmHeight).
qint32 AlcadaLiniaFont(const TFontInforme& parFont);
// The drawing flags of a text item's value: no prefix, its alignment, and no clipping unless
// parRetall.
quint16 FlagsTextItem(TNouAlignment parAlineacio, bool parRetall);

// A condition of the run: an empty text passes; anything but a Boolean true, an error, or no
// evaluator fails it.
bool CompleixCondicio(TAvaluadorBasic* parAvaluador, const QString& parCondicio);
// The item's print condition, its lines joined by line breaks.
bool AvaluaCondicio(const TItemInforme& parItem);
void PosaAvaluat(TItemInforme& parItem, bool parValor);
void PosaFontLiniaPreparada(TItemInforme& parItem, bool parValor);
QPoint DonaMidaTwips(const TItemInforme& parItem);
// Twips to whole millimetres and back, as the designer snaps a horizontal value.
qint32 ArrodoneixTwipsMm(qint32 parTwips);
