#pragma once

// TXVAR: the previous generation's tax data files as the old framework knows them. Creating the
// data module TTXFVAR registers every tax table in the framework's table list (file stem, index
// tags, caption texts, menu icon, window colours) and fills each table's field dictionary; the
// registrations stay in the framework's global state after the module goes. The unit is split:
// TXVAR.cpp (the module and its table list), TXVAR.Camps.*.cpp (the field lists by kind of table),
// TXVAR.Events.cpp (the field events), TXVAR.Claus.cpp (the index keys).

#include <QObject>
#include <QString>

class TInforme;

class TTXFVAR : public QObject {
public:
    // Runs DataModule3Create. Raises what the field lists raise (EM72Error).
    explicit TTXFVAR(QObject* parPropietari = nullptr);

    void DataModule3Create();
};

// The tax module's letterhead variables of a report: it has none.
void PosaVariablesMembreteTX(TInforme& parInforme);

// The unit's start-up, run after the payroll unit's: the tax key builder into the old tables' key
// hook, where it stays until an import installs its own, PosaVariablesMembreteTX into the
// letterhead hook of a report's system variables (the reports' preparation hook stays the payroll
// unit's, which defines TITULO_MEMBRETE), and the field events into the field lists' registries.
void InicialitzaUnitatTXVAR();
