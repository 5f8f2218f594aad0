#pragma once

// What the question kinds' rules read of the running program: language texts, the database
// connections of the main context, the open company and exercise, the company list and the
// main window's messages. The program's own answers come from the global object and the main
// thread's context; tests put an environment of their own in its place.

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtGlobal>

class DbConnection;

class tM72PregEntorn {
public:
    virtual ~tM72PregEntorn() = default;

    // A numbered text of the screen language; empty when missing.
    virtual QString Text(int parNum) = 0;
    // A numbered text of report language 1..3; empty for any other language.
    virtual QString TextLlistat(int parIdioma, int parNum) = 0;
    // The user's language number (1 Spanish, 2 Catalan).
    virtual int NumIdiomaUsuari() = 0;

    // The connections; none, or one not connected, when not open.
    virtual DbConnection* ConnexioEmpresa() = 0;
    virtual DbConnection* ConnexioComu() = 0;
    // The accounting product's database of the company, opened when configured.
    virtual DbConnection* ConnexioComptabilitat() = 0;
    // The texts-and-annexes database (postcodes), opened when needed.
    virtual DbConnection* ConnexioTextesiAnnexes() = 0;

    // The running program's module code ("TX").
    virtual QString Programa2() = 0;
    // The open company and exercise, four characters each; empty without one.
    virtual QString NumEmpresaOberta() = 0;
    virtual QString ExerciciObert() = 0;
    // The exercise of the open company's initial data, four characters; empty without one.
    virtual QString ExerciciActual() = 0;
    // The entries (year, code 1, company, code 1, ...) completed by the context's company
    // information of the product parPrograma2.
    virtual QStringList DonaInfoEmpresesMarcades(const QStringList& parLlista, const QString& parPrograma2) = 0;
    // The position of a table among the context's definitions; -1 when none.
    virtual int QuinaTaulaEs(const QString& parNomTaula) = 0;

    // Framework messages to the main window: sent (answer returned) or posted.
    virtual qintptr EnviaMissatge(int parMissatge, qintptr parWParam, qintptr parLParam) = 0;
    virtual void PostaMissatge(int parMissatge, qintptr parWParam, qintptr parLParam) = 0;
};

// The environment in use: the one set, else the program's own.
tM72PregEntorn& EntornPreg();
// None goes back to the program's own; the caller keeps ownership.
void PosaEntornPreg(tM72PregEntorn* parEntorn);

// Small helpers of the question rules and lookups.
namespace preg {
inline bool Entre(int parValor, int parDe, int parA)
{
    return parValor >= parDe && parValor <= parA;
}
inline bool EsBlanc(const QString& parText)
{
    return parText.trimmed().isEmpty();
}
inline tM72PregEntorn& E()
{
    return EntornPreg();
}
}  // namespace preg
