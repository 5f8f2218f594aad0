#pragma once

// Where the SII requests go: the administrations' schema folders (the namespaces of the
// requests) and their service addresses, read from the installation's "SII.INI". Nothing is
// fetched from the administrations at run time: every address is a setting, HTTPS only.
//
//   [General]  CA (extra CA certificates, PEM), CarpetaLog, TiempoMaximo (seconds)
//   [AEAT] [Araba] [Bizkaia] [Gipuzkoa] [Navarra]
//              Esquemas (schema folder), HostPruebas, HostProduccion,
//              Pruebas/<port>, Produccion/<port> (a whole address, which wins over the host)

#include <QString>

// The administration a company reports to.
enum tSIIAdministracio { saAEAT = 0, saAraba = 1, saBizkaia = 2, saGipuzkoa = 3, saNavarra = 4 };

class SiiSettings {
public:
    // Reads <root>/SII.INI (or parFitxer); a missing file gives the built-in defaults.
    static SiiSettings Load(const QString& parFitxer = QString());

    // The schema folder of the administration, ending in "/".
    QString CarpetaEsquemes(tSIIAdministracio parAdministracio) const;
    // The service address of a port ("SuministroFactEmitidas"), test or production; empty when
    // none is configured. Raises EM72Error for an address that is not HTTPS.
    QString AdrecaServei(tSIIAdministracio parAdministracio, bool parProves, const QString& parPort) const;
    // Extra CA certificates (PEM) that verify the services; empty: the system's.
    QString FitxerCA() const { return fFitxerCA; }
    // The folder of the request and answer logs ("C:\ZLINE72\SII_LOG\").
    QString CarpetaLog() const { return fCarpetaLog; }
    // Seconds a call may take before it is given up.
    int TempsMaxim() const { return fTempsMaxim; }

    void PosaValor(const QString& parClau, const QString& parValor);

private:
    QString Valor(const QString& parClau) const;

    QList<QPair<QString, QString>> fValors;
    QString fFitxerCA;
    QString fCarpetaLog;
    int fTempsMaxim = 300;
};

// The name of the administration as the user reads it ("Bizkaia"); the state agency's is "AEAT".
QString NomAdministracioSII(tSIIAdministracio parAdministracio);
