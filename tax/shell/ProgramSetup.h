#pragma once

// The tax program's identity and hooks in the framework's global object, and its operations in
// the access-rights registry. Run once by the program's main block, before the database server
// settings are read and before the main window exists.

#include "M72.Defs.DretsAcces.h"

#include <QList>
#include <QString>

#include <functional>

class tM72GLOB;

// Module codes, table hooks and evaluator set-up (the tax schema's), program code and installer
// name, the rights hooks, then the report-field hints and the search window's lookups.
void ConfiguraGLOBTX(tM72GLOB& parGlob);

// Another year's edition of the program, built from the same sources: what its program gives
// before the start-up, in place of the current edition's values and beside its installs.
struct tTXEdicioPrograma {
    QString RevisioProgramaAny;  // the edition's year, "2017"
    bool EsProgramaHistoric = false;
    QString VerDat;              // the data version its company databases carry
    // With its values: its company tables, upgrade chain and report variants.
    std::function<void(tM72GLOB& parGlob)> InstallaAmbVersio;
    // Its windows, importers and filing classes, after the current edition's installs.
    std::function<void()> InstallaVariants;
};
// Once, before the start-up; a program that registers none is the current edition. Given as the
// function that makes it, so that a program may register it while its statics are being made:
// the edition is made at its first use.
using tTXDonaEdicioPrograma = std::function<tTXEdicioPrograma()>;
void RegistraEdicioProgramaTX(tTXDonaEdicioPrograma parDonaEdicio);
// The registered edition; empty values for the current edition.
const tTXEdicioPrograma& EdicioProgramaTX();

// The build's own values: build date, edition year, current edition, data version, and the
// upgrade chain; a registered edition's values and schema in their place.
void PosaVersioProgramaTX(tM72GLOB& parGlob, const QString& parAnyEdicio);
// The registered edition's own windows, importers and filing classes; the program's main block
// calls it after its own installs, before the main window connects its menus (nothing for the
// current edition).
void InstallaVariantsEdicioTX();

// Registers the tax program's operations after the framework's: configuration, forms and
// companies (with its import child), the return windows and the processes, each available only
// with a company open.
void InicialitzaPartConstantsDretsAccesTX(tM72DretsAcces& parDretsAcces);

// The tax program has no company-dependent right: false, parNouAcces untouched.
bool DonaDretAccesDepenentEmpresaTX(int parTag, tM72Acces& parNouAcces);

