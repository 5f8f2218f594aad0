/*
 * Creates the fixed labels of a box page at absolute positions, owned by the widget they are
 * placed on, and can put an editor's text back to its value on entry.
 */
#include "FilesCaselles.h"

#include "PassiveControls.h"
#include "TypedEdit.h"

void TitolSeccio(QWidget* parPare, int parX, int parY, const QString& parText)
{
    auto* titol = new tM72Label(parPare);
    titol->setText(parText);
    QFont font = titol->font();
    font.setBold(true);
    titol->setFont(font);
    titol->move(parX, parY);
}

void FilaCasella(QWidget* parPare, int parX, int parY, const QString& parCasella, const QString& parText, int parAmplada)
{
    auto* text = new tM72Label(parPare);
    text->setText(parText);
    text->setWordWrap(true);
    text->setGeometry(parX, parY - 2, parAmplada, 28);
    auto* numero = new tM72Label(parPare);
    // The two digits between the brackets name the label: "[07]" gives "L07", so parCasella must
    // come with its brackets.
    numero->setObjectName(QStringLiteral("L") + parCasella.mid(1, 2));
    numero->setText(parCasella);
    numero->move(parX + parAmplada + 4, parY + 3);
}

void RestauraTextEntrada(tM72Edit* parEdit)
{
    if (parEdit)
        parEdit->setText(parEdit->TexteInicial);
}
