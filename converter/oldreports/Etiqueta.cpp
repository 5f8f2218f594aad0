/*
 * Keeps a label's texts, one per language, in Cadenes, mirrors the entry picked by fIdioma in Text
 * and Valor, and prints Text on a canvas or into a text line. After loading, Loaded has to run to
 * fill both mirrors from the list; later changes go through SetText and SetIdioma, which also
 * update the list. Both print methods evaluate the label's condition before they write Text.
 * SetBounds keeps one dimension fixed, chosen by the rotation.
 */
#include "Etiqueta.h"

#include "Formula.h"
#include "Informe.h"
#include "TextDrawing.h"

namespace {

bool EsEtiquetaGirada(TAnglesRotacionEtiqueta parAngle)
{
    return parAngle == TAnglesRotacionEtiqueta::re90 || parAngle == TAnglesRotacionEtiqueta::re270;
}

}  // namespace

TETiqueta::TETiqueta(TComponentInforme* parOwner) : TNouCustomEdit(parOwner)
{
    Valor = QString();
}

void TETiqueta::SetIdioma(qint32 parIdioma)
{
    if (Carregant())
        return;
    // fIdioma is still the old index here: the shown text is stored before the index moves, or a
    // change made directly in Text would be lost. With the single entry "Total", going from 0 to 2
    // leaves three entries "Total".
    while (Cadenes.size() <= fIdioma)
        Cadenes.append(Text);
    Cadenes[fIdioma] = Text;
    fIdioma = qMax(0, parIdioma);
    while (Cadenes.size() <= fIdioma)
        Cadenes.append(Text);
    Text = Cadenes.at(fIdioma);
    Valor = Text;
}

void TETiqueta::SetText(const QString& parText)
{
    Text = parText;
    // With an empty list there is no entry to update: Text changes, while Valor and the bounds
    // stay as they are.
    if (Cadenes.isEmpty())
        return;
    while (Cadenes.size() <= fIdioma)
        Cadenes.append(parText);
    Cadenes[fIdioma] = parText;
    Valor = parText;
    SetBounds(Left(), Top(), Width(), Height());
}

void TETiqueta::Loaded()
{
    TNouCustomEdit::Loaded();
    // Loading may have left Cadenes empty, so the index is checked before at() uses it.
    if (fIdioma < 0 || fIdioma >= Cadenes.size())
        throw EM72Error(QStringLiteral("Índice de lista fuera de límites (%1)").arg(fIdioma));
    Text = Cadenes.at(fIdioma);
    Valor = Text;
    AjustaAlcada();
}

void TETiqueta::SetBounds(qint32 parLeft, qint32 parTop, qint32 parWidth, qint32 parHeight)
{
    // An unturned label of 80 by 20 asked to become 120 by 50 ends as 120 by 20; turned by 90
    // degrees it ends as 80 by 50.
    if (!GuardaRotacio && !Carregant()) {
        if (EsEtiquetaGirada(RotacionEtiqueta()))
            parWidth = Width();
        else
            parHeight = Height();
    }
    TNouCustomEdit::SetBounds(parLeft, parTop, parWidth, parHeight);
}

void TETiqueta::ImprimeixText(qint32 parColumna, QString& parLinia, TPasFont /*parPas*/)
{
    if (!AvaluaCondicio(*this))
        return;
    // The pitch is the label's own Pas; the one passed in is ignored.
    EscriuColumnaText(parColumna, parLinia, Pas, Alineacio, Text, TWidth());
}

void TETiqueta::Imprimeix(TCanvasInforme* parCanvas, qint32 parX, qint32 parY, const m61::TRect& parArea)
{
    // The inherited printing runs even when there is no canvas or the condition fails.
    TNouCustomEdit::Imprimeix(parCanvas, parX, parY, parArea);
    if (!parCanvas)
        return;
    if (!AvaluaCondicio(*this))
        return;
    TInforme* informe = nullptr;
    // Climbs to the nearest enclosing report; a label outside a report prints with its own Font.
    for (TComponentInforme* c = Pare(); c && !informe; c = c->Pare())
        informe = dynamic_cast<TInforme*>(c);
    const bool fontAlternativa = informe && informe->FuenteAlternativa;
    if (fontAlternativa)
        informe->PreparaFontLinia(*this, parCanvas, Pas);
    const QRect rect = parCanvas->Rectangle(parX, parY, TWidth(), THeight());
    // QRect gives the last pixel inside, so one is added to get the outer edge: left 10 and width
    // 50 give right() 59 and a frame edge of 60.
    const m61::TRect marc{rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1};
    if (!TransParent && !fontAlternativa)
        parCanvas->Dispositiu().FillRect(rect, ColorLL(Color));
    const quint16 flags = FlagsTextItem(Alineacio, ClipTExt && !fontAlternativa);
    QString text = Text.left(255);
    // Added after the cut to 255 characters, so such a text can be 256 long.
    if (Alineacio == TNouAlignment::taRightJustify && Font.Italic)
        text.append(u' ');
    TCanvasTextInforme canvasText(parCanvas->Dispositiu(), FontLL(fontAlternativa ? FontLinia : Font));
    if (RotacionEtiqueta() != TAnglesRotacionEtiqueta::re0)
        m61::DibuixaTextRotat(RotacionEtiqueta(), canvasText, marc, flags, Alineacio, text);
    else
        m61::DibuixaText(canvasText, text, marc, flags, Alineacio, TAnglesRotacionEtiqueta::re0);
}

QString TETiqueta::TextDisseny() const
{
    // One filled entry in another language is enough to return Text as it is, even when Text is
    // empty.
    for (const QString& cadena : Cadenes)
        if (!cadena.isEmpty())
            return Text;
    return Text.trimmed().isEmpty() ? QString(100, u'?') : Text;
}

const TClasseInforme& TETiqueta::Classe() const
{
    return ClasseEtiqueta();
}

const TClasseInforme& TETiqueta::ClasseEtiqueta()
{
    using C = TETiqueta;
    static const TClasseInforme classe {
        "TETiqueta",
        &TNouCustomEdit::ClasseNouCustomEdit(),
        [] {
            // The stored Idioma is read into the field as it stands; Loaded then shows entry 0.
            QList<TDefPropietat> p {
                PropInforme::Enter<C>(
                    "Idioma", [](const C& c) -> qint64 { return c.Idioma(); },
                    [](C& c, qint64 v) {
                        // Nothing is set while loading, so a new label's fIdioma stays 0 and
                        // Loaded takes the first entry.
                        if (!c.Carregant())
                            c.SetIdioma(qint32(v));
                    },
                    0),
                PropInforme::Llista<C>("Cadenes", &C::Cadenes),
            };
            p += PropInforme::Font(
                "Font", [](TComponentInforme& c) -> TFontInforme& { return static_cast<C&>(c).Font; },
                [](const TComponentInforme& c) { return !static_cast<const C&>(c).ParentFont; });
            p.append(PropInforme::Color<C>("Color", &C::Color, clWindow));
            return p;
        }(),
        [](TComponentInforme* parOwner) -> TComponentInforme* { return new TETiqueta(parOwner); }};
    return classe;
}
