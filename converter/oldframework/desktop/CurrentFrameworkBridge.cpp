/*
 * Thin forwarding functions that hand the old windows' requests to the current framework's
 * picture, caption and message box code, with the picture lookup as the one piece of logic here.
 */
#include "CurrentFrameworkBridge.h"

#include "ButtonImageTable.h"
#include "ButtonKinds.h"
#include "MessageBox.h"

QString DonaRutaImatgeBotoEstandard(const QString& parNom, bool parColor16)
{
    const QString alta = QStringLiteral("X") + parNom;
    // For a name "OK" this tries "XOK" first; in 16-colour mode only "OK" is looked up.
    if (!parColor16 && ExisteixRecursBitmap(alta))
        return RutaRecursBitmap(alta);
    return ExisteixRecursBitmap(parNom) ? RutaRecursBitmap(parNom) : QString();
}

QPixmap CarregaImatgeBotoEstandard(const QString& parNom, bool parColor16)
{
    const QString ruta = DonaRutaImatgeBotoEstandard(parNom, parColor16);
    return ruta.isEmpty() ? QPixmap() : QPixmap(ruta);
}

bool DemanaImatgesColor16(const QStringList& parArguments)
{
    return DemanaColor16(parArguments);
}

QString NormalitzaLletraGran(const QString& parValor)
{
    return NormalitzaCaptionLlGran(parValor);
}

void FormataTextMarques(QTextEdit* parCaixa, int parAmplada)
{
    FormataTextDlg(parCaixa, parAmplada);
}
