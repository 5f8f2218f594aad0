#pragma once

// The 2017 edition reads no payroll database: the payroll figures of models 111 and 190 come
// from the previous generation's data, which the data converter writes straight into the company
// database. This is its command line and its run.

#include "TX.Defs.VarTX.h"

#include <QString>

#include <functional>

class tM72DadesDeThread;

namespace ed2017 {

// What a payroll run of one importer needs: the company (-1 for every company), the period and
// whether declaration 1 is filled.
struct tImportacioConvertidor2017 {
    QString Model;  // "111" or "190"
    int Empresa = -1;
    tPeriode Periode = peAnual;
    bool Complementaria = false;
};

// The switches of one run, each introduced by a blank: " -o111  -j<open company> -a<exercise>",
// " -n<company>" for one company, " -m<period> -z<user>", " -c" for declaration 1, " -icat" in
// Catalan, then a blank and parConnexio (always for 111; for 190 only on MySQL). The password is
// never among them.
QString SwitchesImportacioConvertidor(const tImportacioConvertidor2017& parImportacio, int parEmpresaOberta,
                                      const QString& parExercici, const QString& parUsuari, int parIdioma,
                                      bool parEsMySql, const QString& parConnexio);

// The same from the main context, the program's language and arguments.
QString SwitchesImportacioConvertidor(const tImportacioConvertidor2017& parImportacio, tM72DadesDeThread& parThread);

// Builds the switches and starts the converter through the program's launcher
// (ExecutaConvertidorGeneracioAnterior), which hands it the password on its standard input and
// waits for it. False, with the user told, when the launcher is missing or the converter did not run.
bool ExecutaImportacioConvertidor(const tImportacioConvertidor2017& parImportacio);

// Runs the work under the operation-in-progress window (caption text, message text 111, no
// cancel button); the windows install it. Unset, the work runs directly.
using tExecutaAmbOperacioEnProces2017 = std::function<void(int parCaption, const std::function<void()>& parFeina)>;
tExecutaAmbOperacioEnProces2017& OperacioEnProcesImportacio2017();

// The payroll hook of models 111 and 190: the converter run for one company or all, under the
// operation-in-progress window (35024 for 111, 35324 for 190). False when the converter did not run.
bool ImportaNominesConvertidor(const QString& parModel, int parEmpresa, tPeriode parPeriode, bool parComplementaria);

}  // namespace ed2017
