// TETiqueta, split: the label's half of its property dialog (TFPropEtiquetas): a text per
// language of the framework and the general text page.

#include "Etiqueta.h"

#include "ItemDialogRules.h"
#include "M61VGLOB.h"

namespace {

constexpr int kMaxIdiomesEtiqueta = 6;

int NombreIdiomesEtiqueta()
{
    const int n = M61GLOB ? M61GLOB->NombreIdiomes : 2;
    return qBound(1, n, kMaxIdiomesEtiqueta);
}

// The first two letters of each language's name, in capitals ("ES", "CA" for the first two
// when they have none).
QStringList CodisIdiomesEtiqueta(int parNombre)
{
    QStringList codis;
    for (int i = 0; i < parNombre; ++i) {
        QString nom = M61GLOB ? M61GLOB->CodisIdioma.at(i) : QString();
        if (nom.trimmed().isEmpty() && i < 2)
            nom = i == 0 ? QStringLiteral("ES") : QStringLiteral("CA");
        codis << nom.left(2).toUpper();
    }
    return codis;
}

}  // namespace

void TETiqueta::OmplePropietatsPosicio(TValorsPropietatsPosicio* parDialeg)
{
    TItemInforme::OmplePropietatsPosicio(parDialeg);
    if (!parDialeg)
        return;
    OmplePaginaText(*this, *parDialeg);
    auto* d = dynamic_cast<TValorsPropEtiquetas*>(parDialeg);
    if (!d || d->DadesAddicionalsUsades)
        return;
    while (Cadenes.size() < kMaxIdiomesEtiqueta)
        Cadenes << QString();
    const int files = NombreIdiomesEtiqueta();
    d->Idiomes = CodisIdiomesEtiqueta(files);
    for (int i = 0; i < kMaxIdiomesEtiqueta; ++i) {
        d->TexteID[i].Text = Cadenes.at(i);
        d->TexteID[i].Visible = i < 2 || i < files;
    }
}

void TETiqueta::LlegeixPropietatsPosicio(TValorsPropietatsPosicio* parDialeg)
{
    if (!parDialeg)
        return;
    LlegeixPaginaText(*this, *parDialeg);
    auto* d = dynamic_cast<TValorsPropEtiquetas*>(parDialeg);
    const int resultat = parDialeg->ModalResult;
    if (!d || (resultat != mrOk && resultat != mrRetry))
        return;
    int darrer = -1;
    for (int i = 0; i < kMaxIdiomesEtiqueta; ++i)
        if (!d->TexteID[i].Text.isEmpty())
            darrer = i;
    QStringList cadenes;
    for (int i = 0; i <= darrer; ++i)
        cadenes << d->TexteID[i].Text;
    // A label keeps an entry for its language: a definition without one cannot be read back.
    Cadenes = cadenes.isEmpty() ? QStringList{QString()} : cadenes;
    Text = Idioma() < cadenes.size() ? cadenes.at(Idioma()) : cadenes.value(0);
    Valor = Text;
    int mesAmple = 0;
    for (const QString& cadena : cadenes)
        mesAmple = qMax(mesAmple, AmpladaTextPantalla(Font, cadena));
    const qint32 amplada = PixelsATwipsMm(mesAmple);
    const TAnglesRotacionEtiqueta r = RotacionEtiqueta();
    if (r == TAnglesRotacionEtiqueta::re90 || r == TAnglesRotacionEtiqueta::re270)
        SetTHeight(-amplada);
    else
        SetTWidth(amplada);
}

void TETiqueta::EditaPropietats(QObject* parSender)
{
    TValorsPropEtiquetas valors;
    if (EsDialegTPV(*this)) {
        valors.FontsVisibles = false;
        valors.TPVPanelVisible = true;
        valors.ECondicion.Visible = true;
    }
    EditaDialegItem(*this, valors);
    TNouCustomEdit::EditaPropietats(parSender);
}
