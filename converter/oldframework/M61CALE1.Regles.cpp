#include "M61CALE1.Regles.h"

namespace m61cale {

bool EsAnyTraspas(const QDate& parData)
{
    return QDate::isLeapYear(parData.year());
}

int DiesDelMes(const QDate& parData)
{
    return parData.daysInMonth();
}

QDate IniciDeMes(const QDate& parData)
{
    return QDate(parData.year(), parData.month(), 1);
}

int PrimeraCasella(const QDate& parData, int parIniciSetmana)
{
    return (IniciDeMes(parData).dayOfWeek() - parIniciSetmana + 7) % 7 + 1;
}

int CasellaDelDia(const QDate& parData, int parIniciSetmana)
{
    return PrimeraCasella(parData, parIniciSetmana) + parData.day() - 1;
}

int DiaDeCasella(const QDate& parData, int parIniciSetmana, int parCasella)
{
    const int dia = parCasella - PrimeraCasella(parData, parIniciSetmana) + 1;
    return dia >= 1 && dia <= DiesDelMes(parData) ? dia : 0;
}

QStringList TextsCaselles(const QDate& parData, int parIniciSetmana)
{
    QStringList texts;
    for (int casella = 1; casella <= 42; ++casella) {
        const int dia = DiaDeCasella(parData, parIniciSetmana, casella);
        texts << (dia ? QString::number(dia) : QStringLiteral("  "));
    }
    return texts;
}

int NumeroSetmana(const QDate& parData)
{
    return parData.isValid() ? parData.weekNumber() : 0;
}

bool EsCapDeSetmana(int parDia, int parInici, int parDies)
{
    for (int i = 0; i < parDies; ++i)
        if ((parInici - 1 + i) % 7 + 1 == parDia)
            return true;
    return false;
}

QDate MateixDiaMes(const QDate& parData, int parMesos)
{
    const QDate primer = IniciDeMes(parData).addMonths(parMesos);
    return QDate(primer.year(), primer.month(), std::min(parData.day(), primer.daysInMonth()));
}

namespace {

QDate MouValida(const QDate& parData, int parPas, const QList<QDate>& parValides)
{
    const qsizetype index = parValides.indexOf(parData);
    const qsizetype desti = index + parPas;
    if (desti < 0 || desti >= parValides.size())
        return parData;
    return parValides.at(desti);
}

}  // namespace

QDate MouPerTecla(const QDate& parData, TTeclaCalendari parTecla, const TOpcionsMoviment& parOpcions, const QDate& parAvui)
{
    const bool lliure = parOpcions.CanviMesLliure;
    const QDate primer = IniciDeMes(parData);
    const QDate darrer = QDate(parData.year(), parData.month(), parData.daysInMonth());
    switch (parTecla) {
    case TTeclaCalendari::Espai:
        return parAvui;
    case TTeclaCalendari::RePag:
    case TTeclaCalendari::AvPag:
        if (!parOpcions.MostraFletxes || !lliure)
            return parData;
        return MateixDiaMes(parData, parTecla == TTeclaCalendari::RePag ? -1 : 1);
    case TTeclaCalendari::Inici:
    case TTeclaCalendari::Fi:
        // 29 February goes to the 28th.
        return lliure ? MateixDiaMes(parData, parTecla == TTeclaCalendari::Inici ? -12 : 12) : parData;
    case TTeclaCalendari::Esquerra:
    case TTeclaCalendari::Dreta: {
        const int pas = parTecla == TTeclaCalendari::Esquerra ? -1 : 1;
        if (parOpcions.OnlyValidDates)
            return MouValida(parData, pas, parOpcions.DatesValides);
        if (!lliure && parData == (pas < 0 ? primer : darrer))
            return parData;
        return parData.addDays(pas);
    }
    case TTeclaCalendari::Amunt:
    case TTeclaCalendari::Avall: {
        const QDate desti = parData.addDays(parTecla == TTeclaCalendari::Amunt ? -7 : 7);
        if (parOpcions.OnlyValidDates)
            return parOpcions.DatesValides.contains(desti) ? desti : parData;
        if (!lliure && (desti < primer || desti > darrer))
            return parTecla == TTeclaCalendari::Amunt ? primer : darrer;
        return desti;
    }
    }
    return parData;
}

}  // namespace m61cale
