// The work date dialog's rules.

#include "M61CVIDT.Regles.h"

#include "M61Edit.Regles.h"
#include "OldUtilities.h"

#include <QStringList>

QDate DataTeclejadaCVIDT(const QString& parText, const QDate& parAvui)
{
    // Each typed part takes two places ("5/3" is "05/03"), so a lone digit reads as a day.
    QStringList parts = parText.trimmed().split(u'/');
    for (QString& part : parts)
        if (part.trimmed().size() == 1)
            part = u'0' + part.trimmed();
    const QString completa = CompletaData(parts.join(u'/'), parAvui.toString(QStringLiteral("dd/MM/yyyy")));
    const QDate data = m61::DiesAData(m61::TexteADataSegur(completa));
    return data.isValid() ? data : parAvui;
}

QString TexteEditCVIDT(const QDate& parData)
{
    return parData.toString(QStringLiteral("dd/MM/yy"));
}

QString TitolMesCVIDT(const QDate& parData, const QStringList& parNomsMesos)
{
    const int mes = parData.month();
    const QString nom = mes >= 1 && mes <= parNomsMesos.size() ? parNomsMesos.at(mes - 1) : QString::number(mes);
    return nom + QStringLiteral(" de ") + QString::number(parData.year());
}
