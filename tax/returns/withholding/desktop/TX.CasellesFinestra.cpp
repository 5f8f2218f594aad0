/*
 * Builds the labels, titles and blue-framed panels that the windows of models 111, 115 and 123 lay
 * out at pixel positions, and turns amounts into their captions. Each widget gets the box panel as
 * its parent, which owns it from then on.
 */
#include "TX.CasellesFinestra.h"

#include "M72.GLOB.h"
#include "PassiveControls.h"

#include <QColor>

void EtiquetaCasella(QWidget* parPare, int parY, const QString& parCasella, const QString& parText, int parXNumero,
                     int parAmplada)
{
    auto* numero = new tM72Label(parPare);
    // Takes the two digits inside the brackets: "[07]" names the label "L07". A number of another
    // length would be cut wrongly.
    numero->setObjectName(QStringLiteral("L") + parCasella.mid(1, 2));
    numero->setText(parCasella);
    numero->move(parXNumero, parY + 3);
    // Without a caption only the number is made, as for the grid of model 111, whose titles stand
    // apart.
    if (parText.isEmpty())
        return;
    auto* text = new tM72Label(parPare);
    text->setText(parText);
    text->setWordWrap(true);
    text->setGeometry(8, parY, parAmplada, 28);
}

tM72Label* TitolCaselles(QWidget* parPare, const QString& parText, int parX, int parY, bool parNegreta)
{
    auto* titol = new tM72Label(parPare);
    titol->setText(parText);
    QFont font = titol->font();
    font.setBold(parNegreta);
    titol->setFont(font);
    titol->move(parX, parY);
    return titol;
}

tM72Descripcio* PanellCalculat(QWidget* parPare, const QString& parNom, int parX, int parY, int parAmplada)
{
    auto* panell = new tM72Descripcio(parPare);
    panell->setObjectName(parNom);
    panell->setGeometry(parX, parY, parAmplada, 24);
    panell->PosaColorMarc(QColor(0, 117, 234));
    return panell;
}

QString FormataParcial(const Money& parValor)
{
    return parValor == Money() ? QString() : FormataImportMoneda(true, parValor);
}

QString FormataResultat(const Money& parValor)
{
    return FormataImportMoneda(true, parValor);
}
