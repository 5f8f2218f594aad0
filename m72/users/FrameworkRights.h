#pragma once

// The framework's own operations in the access-rights registry: the entries of the main menu
// that every program has (servers, users, levels, companies, backups, correspondence...) and
// the services window's three, with their possible and default accesses and when they are
// available.

#include <QList>

class tM72DretsAcces;

// Declares the framework's operations in parDretsAcces, then lets the program add its own
// (the global object's OnInicialitzaPartConstantsDretsAcces).
void DefineixDretsAccesFramework(tM72DretsAcces& parDretsAcces);

// The same on the global object's registry.
void DefineixDretsAccesFramework();

// Makes the global object call DefineixDretsAccesFramework whenever it rebuilds its registry.
void InstallaDretsAccesFramework();

// The operations of the add-on programs found at start-up: each may be allowed or forbidden,
// full access by default. Kept so that every rebuild of the registry declares them again.
void RegistraOperacionsComplements(const QList<int>& parOperacions);
void DefineixAccesComplements(tM72DretsAcces& parDretsAcces);
