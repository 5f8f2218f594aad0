#pragma once

// The tax year in the main window's header: a click moves the open company to its next tax
// year, else to its previous one; the pop-up lists the company's years. Both open the year
// through the global object, so every open window is asked first.

#include <QString>
#include <QStringList>

class tM72GLOB;

// The year a click opens: the company's next year when the company list (entries "year",
// code 1, "number", code 1) holds it, else its previous year; empty when it holds neither.
QString DonaExerciciVei(const QStringList& parLlistaEmpreses, const QString& parExercici,
                        const QString& parNumEmpresa);

// Opens the open company in parExercici when every window lets the company close; when no
// company is open afterwards, its windows are closed and so is the company. False when it
// tried nothing (no company open, or a window kept the company open).
bool ObreExerciciEmpresa(tM72GLOB& parGlob, const QString& parExercici);

// The year click: the next year, else the previous one, else nothing. The year it opened,
// empty when it opened none.
QString CanviaExerciciVei(tM72GLOB& parGlob);

// The open company's tax years, ascending; empty without an open company.
QStringList DonaExercicisEmpresa(tM72GLOB& parGlob);
