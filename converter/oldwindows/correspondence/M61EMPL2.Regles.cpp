/*
 * Chooses by program and module code which report and settings table the company listing uses, and
 * cuts fixed-width company lines into the records of its temporary table.
 */
#include "M61EMPL2.Regles.h"

QString NomInformeLlistaEmpreses(const QString& parPrograma)
{
    if (parPrograma == QLatin1String("BORKA7"))
        return QStringLiteral("VQCOML");
    if (parPrograma == QLatin1String("SALARO7") || parPrograma == QLatin1String("TAXORA7"))
        return QStringLiteral("M61EJEL");
    return QStringLiteral("M61EMPL");
}

QString TaulaEmpresaLlistat(const QString& parCodiModul, const QString& parTaulaEmpresa)
{
    return LlistatObreEmpresaPerRegistre(parCodiModul) ? parTaulaEmpresa : QStringLiteral("KVINI");
}

bool LlistatObreEmpresaPerRegistre(const QString& parCodiModul)
{
    return parCodiModul != QLatin1String("JH") && parCodiModul != QLatin1String("JW");
}

QList<M61EstrucCamp> CampsLlistaEmpreses()
{
    return {{QStringLiteral("NUM_LANG"), 3, 5, 0},
            {QStringLiteral("P_NUM"), 1, 3, 0},
            {QStringLiteral("P_NOMBRE"), 1, 30, 0},
            {QStringLiteral("P_ANO"), 1, 4, 0}};
}

std::vector<TM61RegistreLlistaEmpreses> RegistresLlistaEmpreses(const QStringList& parLinies)
{
    std::vector<TM61RegistreLlistaEmpreses> registres;
    // The 480 record goes in first even when there are no company lines.
    registres.push_back({480, {}, {}, {}});
    // Offsets count from 0, so positions 34 to 41 of a line are skipped. A line that ends early
    // gives empty fields, not an error.
    for (const QString& linia : parLinies)
        registres.push_back({0, linia.mid(0, 3), linia.mid(3, 30), linia.mid(41, 4)});
    return registres;
}
