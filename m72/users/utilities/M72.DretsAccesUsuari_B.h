#pragma once

// tM72DretsAccesUsuarimf_B: the logic half of the users' access levels in the open company.
// Each company's TXACU (module code + "ACU") gives a user his level by name in its stored
// (Spanish) form; a user with no row has "Predeterminado", a supervisor always "Supervisor".
// Entries join code, name and level with the character of code 1.

#include <QString>
#include <QStringList>

class DbConnection;

constexpr QChar cSeparadorNivell(1);

class tM72DretsAccesUsuarimf_B {
public:
    tM72DretsAccesUsuarimf_B(DbConnection& parConnexioComu, DbConnection& parConnexioEmpresa);

    // "Predeterminado", "Supervisor", "Sólo Lectura", "Sin Acceso" as texts 1210 to 1213 of the
    // current language; any other name unchanged.
    static QString DonaNomAccesSegonsIdiomaActiu(const QString& parNom);
    // The reverse.
    static QString DonaNomAccesEnCastella(const QString& parNom);

    // The built-in levels in the current language, then the stored ones not listed yet.
    void ObteNivells(QStringList& parLlista);
    // One entry per user: supervisors first (the one with the highest code on top), then the
    // others in code order with their level in the current language.
    void ObteNivellUsuaris(QStringList& parLlista);
    // Writes the listed users' levels (code and level in the current language) in one
    // transaction: their rows are replaced; "X" and "Predeterminado" get none. A failure rolls
    // everything back and raises the engine's error.
    void GravaNivellUsuaris(const QStringList& parLlista);

private:
    DbConnection& fComu;
    DbConnection& fEmpresa;
};

// The entries to write when accepting: empty when every row equals the one loaded.
QStringList NivellsAGravar(const QStringList& parCarregats, const QStringList& parFiles);
