#pragma once

// The add-on modules of the installation (the spelling dictionaries, a Java runtime, the signing
// client, the secure-connection libraries, other years' editions): whether each is present, and
// the check a feature runs before it needs some, which offers to download the missing ones.

#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>

using tM72ConjuntModuls = quint32;
constexpr tM72ConjuntModuls ModulBit(int parNumero) { return tM72ConjuntModuls(1) << parNumero; }
// The module of a year's edition (2016 to 2040).
constexpr int ModulExercici(int parAny) { return parAny - 2010; }

// "Declaracions " + year for language 2 (Catalan), else "Declaraciones " + year.
QString DonaNomDeclaracions(int parAny, int parIdioma);
// The last write of the first file matching the path (wildcards allowed in its name); null when none.
QDateTime DonaDataFitxer(const QString& parRuta);

struct tM72ModulAbsent {
    int Numero = 0;
    QString Titol, Descripcio, Codi;
};
// Whether module parNumero is present on this machine.
bool ModulInstal_lat(int parNumero);
// The missing modules of the set, in the order they are listed.
QList<tM72ModulAbsent> ModulsAbsents(tM72ConjuntModuls parModuls, int parIdioma);
// Where the remote-assistance program must not be older than ("yyyymmdd").
extern QString DataModulAssistencia;

// The dialog of missing modules (its options "#numerrors#", "#error_<i>#", "#titol#",
// "#nommodulainstalar#"): true when the user accepts downloading them. Set by the program.
using tM72DialegModuls = std::function<bool(const QList<tM72ModulAbsent>&)>;
tM72DialegModuls& OnDialegModulsAbsents();
// True when every module of the set is present; otherwise asks and starts the updater for each
// missing module, and answers false.
bool VerificaModulsInstalats(tM72ConjuntModuls parModuls);
