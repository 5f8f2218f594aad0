#pragma once

// The height of a maintenance window's observations panel, remembered per user and window
// class ("HeightObs" in the settings document "IDMOBS_" + the class name in upper case, common
// database, per user) as a dialog's single remembered value.

#include <QString>

class tM72DadesDeThread;

constexpr int cAlcadaObservacionsPerDefecte = 200;
constexpr int cAlcadaObservacionsMinima = 50;
// The main part of the tab keeps at least this height beside the panel.
constexpr int cAlcadaMinimaPrincipal = 261;

QString IdentificadorAlcadaObservacions(const QString& parClasse);
// The height to restore: the remembered one (200 without one), raised to the minimum; the
// minimum itself when the tab's client height cannot hold it beside the main part and the
// splitter.
int LlegeixAlcadaObservacions(const QString& parClasse, const QString& parUsuari, int parAlcadaClient,
                              int parAlcadaSplitter, tM72DadesDeThread* parContext = nullptr);
// Nothing is written without a connected common database.
void GravaAlcadaObservacions(const QString& parClasse, const QString& parUsuari, int parAlcada,
                             tM72DadesDeThread* parContext = nullptr);
