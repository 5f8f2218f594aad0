#include "ErrorReport.h"

#include "M72.Defs.Funcions.h"
#include "M72.Defs.Zevu.h"
#include "WinPaths.h"

#include <QFileInfo>

namespace {

QString SenseBlancsInicials(const QString& parText)
{
    qsizetype i = 0;
    while (i < parText.size() && parText.at(i) == u' ')
        ++i;
    return parText.mid(i);
}

QString Moment(const tM72DadesInformeError& parDades)
{
    return DataATexteDDMMAA(parDades.Moment.date()) + u' ' + parDades.Moment.time().toString(QStringLiteral("hh:mm:ss"));
}

QString Empresa(const tM72DadesInformeError& parDades)
{
    return parDades.NumEmpresa + u'/' + parDades.Exercici;
}

QString FinestraiControl(const tM72DadesInformeError& parDades, const tM72TextIdioma& parText)
{
    return parText(3473).arg(parDades.FinestraActiva, parDades.ControlActiu);
}

}  // namespace

QStringList DonaLiniesInformeError(const tM72DadesInformeError& parDades, const tM72TextIdioma& parText)
{
    QString programa;
    if (!parDades.ProgramaComple.isEmpty())
        programa = parText(3459) + u' ' + parDades.ProgramaComple + u' ';
    programa += parDades.Programa + u' ' + parText(3476) + parDades.Revisio + u' ' + parText(3477)
                + parDades.DataCompilacio;
    QStringList linies{
        programa,
        SenseBlancsInicials(parText(3462)) + Empresa(parDades),
        SenseBlancsInicials(parText(3471)) + parDades.Usuari,
        SenseBlancsInicials(parText(3463)) + Moment(parDades),
        FinestraiControl(parDades, parText),
        parText(3474) + parDades.VersioSistema,
        QString(),
        parDades.Missatge,
    };
    linies += parDades.Pila;
    return linies;
}

QList<tM72LiniaImpresa> DonaLiniesImpressioError(const tM72DadesInformeError& parDades,
                                                  const QStringList& parLiniesDetall, const tM72TextIdioma& parText)
{
    QString programa = parText(3458) + u' ' + parDades.Programa;
    if (!parDades.ProgramaComple.isEmpty())
        programa += u' ' + parText(3459) + u' ' + parDades.ProgramaComple;
    programa += u' ' + parDades.Revisio + parText(3469) + parDades.DataCompilacio;
    QList<tM72LiniaImpresa> linies{
        {1, parText(3468)},
        {3, programa},
        {4, parText(3470) + Empresa(parDades)},
        {5, parText(3471) + parDades.Usuari},
        {6, parText(3472) + Moment(parDades)},
        {7, FinestraiControl(parDades, parText)},
        {8, parText(3474) + parDades.VersioSistema},
    };
    if (!parLiniesDetall.isEmpty()) {
        for (int i = cLiniesCapcaleraInforme; i < parLiniesDetall.size(); ++i)
            linies.append({i + 3, parLiniesDetall.at(i)});
        linies.append({int(parLiniesDetall.size()) + 4, parText(3475)});
    } else {
        linies.append({9, SenseBlancsInicials(parText(3467)) + TreuAdrecesTextError(parDades.Missatge)});
        linies.append({11, parText(3475)});
    }
    return linies;
}

bool ExisteixMarcaSenseFinestraError()
{
    return QFileInfo::exists(winpaths::toLocal(QStringLiteral("C:\\ZLINE72\\M72NE.TXT")));
}
