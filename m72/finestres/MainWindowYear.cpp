#include "MainWindowYear.h"

#include "M72.GLOB.h"

namespace {

// Tax years and company numbers compare as numbers: the list pads them to four digits.
int numero(const QString& parText)
{
    bool ok = false;
    const int valor = parText.trimmed().toInt(&ok);
    return ok ? valor : -1;
}

QString exerciciDeLaLlista(const QStringList& parLlista, int parAny, int parEmpresa)
{
    for (const QString& entrada : parLlista) {
        const QStringList parts = entrada.split(QChar(1));
        if (parts.size() >= 2 && numero(parts[0]) == parAny && numero(parts[1]) == parEmpresa)
            return parts[0].trimmed();
    }
    return {};
}

bool empresaOberta(tM72GLOB& parGlob)
{
    return parGlob.ThreadPrincipal && !parGlob.ThreadPrincipal->NumEmpresa().trimmed().isEmpty();
}

}  // namespace

QString DonaExerciciVei(const QStringList& parLlistaEmpreses, const QString& parExercici,
                        const QString& parNumEmpresa)
{
    const int any = numero(parExercici);
    const int empresa = numero(parNumEmpresa);
    if (any < 0 || empresa < 0)
        return {};
    const QString seguent = exerciciDeLaLlista(parLlistaEmpreses, any + 1, empresa);
    return seguent.isEmpty() ? exerciciDeLaLlista(parLlistaEmpreses, any - 1, empresa) : seguent;
}

bool ObreExerciciEmpresa(tM72GLOB& parGlob, const QString& parExercici)
{
    if (!empresaOberta(parGlob) || !parGlob.PotTancarEmpresa())
        return false;
    const QString numEmpresa = parGlob.ThreadPrincipal->NumEmpresa();
    parGlob.ObraEmpresa(parExercici, numEmpresa, true, true);
    if (!parGlob.EmpresaOberta()) {
        parGlob.TancaFinestresDepenentsEmpresa();
        parGlob.TancaEmpresa(true);
    }
    return true;
}

QString CanviaExerciciVei(tM72GLOB& parGlob)
{
    if (!empresaOberta(parGlob) || !parGlob.PotTancarEmpresa())
        return {};
    tM72DadesDeThread& context = *parGlob.ThreadPrincipal;
    const QString exercici = DonaExerciciVei(context.DonaLlistaEmpreses(parGlob.Programa2(), QString()),
                                             context.Exercici(), context.NumEmpresa());
    if (exercici.isEmpty() || !ObreExerciciEmpresa(parGlob, exercici))
        return {};
    return exercici;
}

QStringList DonaExercicisEmpresa(tM72GLOB& parGlob)
{
    if (!empresaOberta(parGlob))
        return {};
    tM72DadesDeThread& context = *parGlob.ThreadPrincipal;
    return context.DonaLlistaExercicis(parGlob.Programa2(), context.NumEmpresa());
}
