#pragma once

// An installation root with the old data folder "C:\VELTR\" holding copies of the fixture
// tables, the engine bound and its connections made, and a clock the test moves by hand.

#include "M61TAULA.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>

class TempInstallRoot;

class OldDataFixture {
public:
    OldDataFixture();
    ~OldDataFixture();
    OldDataFixture(const OldDataFixture&) = delete;
    OldDataFixture& operator=(const OldDataFixture&) = delete;

    // Windows folder of the old data: "C:\VELTR\".
    static QString Carpeta() { return QStringLiteral("C:\\VELTR\\"); }
    // Local path of a file in it.
    QString Local(const QString& parNom) const;
    // Loads the converter's language library of the old framework (1 Spanish, 2 Catalan).
    static void CarregaTextsConvertidor(int parIdioma);
    // Copies a fixture file into the old data folder.
    void Copia(const QString& parFixture, const QString& parNom = QString()) const;
    // Days the clock moves on every reading.
    double Pas = 0.00001;
    double Ara = 0;
    int Pauses = 0;

private:
    std::unique_ptr<TempInstallRoot> fArrel;
};
