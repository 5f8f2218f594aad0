#pragma once

// The rules of the company listing, widget-free (a split of M61EMPL2; the window is
// desktop/M61EMPL2.h): the report it runs, the settings table it lists and the records of its
// temporary table "M6EMPL".

#include "M61TAULA.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

// "VQCOML" for BORKA7, "M61EJEL" for SALARO7 and TAXORA7, else "M61EMPL".
QString NomInformeLlistaEmpreses(const QString& parPrograma);
// The settings table's five-character name: "KVINI" for the modules "JH" and "JW", else the
// program's own (parTaulaEmpresa).
QString TaulaEmpresaLlistat(const QString& parCodiModul, const QString& parTaulaEmpresa);
// Whether the listing renames the settings alias to each listed company (not for "JH", "JW").
bool LlistatObreEmpresaPerRegistre(const QString& parCodiModul);

// One record of "M6EMPL": the first carries only NUM_LANG 480.
struct TM61RegistreLlistaEmpreses {
    int NumLang = 0;
    QString Numero, Nom, Any;
};
// The fields of "M6EMPL": NUM_LANG N 5, P_NUM C 3, P_NOMBRE C 30, P_ANO C 4.
QList<M61EstrucCamp> CampsLlistaEmpreses();
// The NUM_LANG record, then one record per company line (positions 1-3, 4-33, 42-45).
std::vector<TM61RegistreLlistaEmpreses> RegistresLlistaEmpreses(const QStringList& parLinies);
