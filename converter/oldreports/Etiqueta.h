#pragma once

// TETiqueta: the label of an old report, one text per report language, showing the one of the
// label's language (0 Spanish, 1 Catalan, further ones as configured).

#include "NouControls.h"

class TETiqueta : public TNouCustomEdit {
public:
    explicit TETiqueta(TComponentInforme* parOwner);
    const TClasseInforme& Classe() const override;
    static const TClasseInforme& ClasseEtiqueta();

    qint32 Idioma() const { return fIdioma; }
    // Keeps the shown text in its language's entry, then shows the new language's (entries
    // missing up to either index are filled with the shown text). Ignored while loading.
    void SetIdioma(qint32 parIdioma);
    // Typing in the designer: the text goes into the entry of the current language.
    void SetText(const QString& parText);
    QStringList Cadenes{QString()};

    // The shown text becomes the entry of the language (0 just after loading: the stored
    // Idioma is ignored); raises EM72Error when there is no such entry.
    void Loaded() override;
    // Unrotated labels keep their height, turned ones their width (not while the rotation is
    // changing or the label is read).
    void SetBounds(qint32 parLeft, qint32 parTop, qint32 parWidth, qint32 parHeight) override;
    // Into the text-mode line at its column, with its alignment, pitch and width, when its
    // condition holds.
    void ImprimeixText(qint32 parColumna, QString& parLinia, TPasFont parPas) override;
    // On a canvas only (labels write nothing into exports), when its condition holds.
    void Imprimeix(TCanvasInforme* parCanvas, qint32 parX, qint32 parY, const m61::TRect& parArea) override;
    // What the designer shows: 100 question marks for a label without any text, so that it
    // stays visible; the text otherwise.
    QString TextDisseny() const;

    // ---- The property dialog (TFPropEtiquetas): a text per language and the text page.
    void OmplePropietatsPosicio(TValorsPropietatsPosicio* parDialeg) override;
    void LlegeixPropietatsPosicio(TValorsPropietatsPosicio* parDialeg) override;
    void EditaPropietats(QObject* parSender) override;

private:
    qint32 fIdioma = 0;
};
