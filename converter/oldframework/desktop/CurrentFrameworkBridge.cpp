#include "CurrentFrameworkBridge.h"

#include "ButtonImageTable.h"
#include "ButtonKinds.h"
#include "MessageBox.h"

QPixmap CarregaImatgeBotoEstandard(const QString& parNom, bool parColor16)
{
    const QString alta = QStringLiteral("X") + parNom;
    if (!parColor16 && ExisteixRecursBitmap(alta))
        return CarregaBitmapRecurs(alta);
    return CarregaBitmapRecurs(parNom);
}

QString NormalitzaLletraGran(const QString& parValor)
{
    return NormalitzaCaptionLlGran(parValor);
}

void FormataTextMarques(QTextEdit* parCaixa, int parAmplada)
{
    FormataTextDlg(parCaixa, parAmplada);
}
