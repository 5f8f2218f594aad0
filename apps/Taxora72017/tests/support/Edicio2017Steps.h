#pragma once

// Steps of the program tests of the 2017 edition (TAXORA72017 built from Taxora7's main block):
// its edition folder in the tests' installation root, a 2017 company chosen in the start-up's
// company selection, and a start-up of its own for the command line that another edition hands
// over (on the common root and engine switches of Taxora7's program tests).

#include "AdviserSteps.h"
#include "ProgramTestSupport.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>

class DbConnection;
class TM72EMPLF;
class TM72IDUSF;
class TTXMainF;
class tM72GLOB;
class tTaxora7;

namespace edicio2017test {

// <root>/NN2017 with what the tests' root has in NN2018 (texts, master archive, "TXREV.RTF", help),
// the 2017 builds of the text libraries that have one in place of the 2018 ones.
void PosaCarpetaEdicio2017(const QString& parArrel);

// The tests of this binary after the start-up of programtest::ExecutaProves, in a root with the 2017
// edition's folder: the value main() returns.
int ExecutaProves2017(int argc, char** argv);

// Whether another workstation could log parCodi in now: nothing holds his user lock (it is taken
// and given back at once).
bool UsuariLliure(const QString& parCodi);

// The company selection's steps of Taxora7's tests, under this namespace too.
using programtest::CreaAFinestra;

// Tests of the 2017 edition after the start-up of programtest::ExecutaProves (the 2017 edition
// registered by the binary): the main window shown, the start-up's company selection answered
// with company 1 of 2017.
class Passos2017 : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    TTXMainF* principal = nullptr;
};

// The adviser's steps of Taxora7's tests on the 2017 edition, as its users start it: the start-up's
// company selection answered with company 1 of 2017 (once, shared with Passos2017), that company
// open in 2017 before each test and the activation back on the main window.
class PassesAssessor2017 : public programtest::PassesAssessor {
protected:
    void SetUp() override;
    // parCodi, not a supervisor, with level parNivell in the open 2017 company, logged in through
    // the log-in routine and the company opened again under his level.
    void EntraComUsuari2017(const QString& parCodi, const QString& parClau, const QString& parNivell);
};

// A start-up of its own, for the command line another edition hands over: X's password is set in a
// fresh root first (as after a use of the other edition), then the program's start-up runs with the
// engine's switches and parArguments; the log-in dialog is given to parDialeg before it is answered
// with that password. Every test runs after it. The value main() returns.
struct tArrencadaAmbArguments {
    QStringList Arguments;
    std::function<void(TM72IDUSF* parDialeg)> Dialeg;
};
int ExecutaProvesAmbArguments(int argc, char** argv, tArrencadaAmbArguments parArrencada);
// Of that start-up: the global object, the program (none when it did not complete) and its window.
tM72GLOB& GlobArguments();
tTaxora7* ProgramaArguments();
TTXMainF* PrincipalArguments();
// The program ended as closing it ends and started again, in the same root, with the engine's
// switches and parArguments, its log-in dialog given to parDialeg and answered with the password:
// whether it completed (the accessors above then give the new start-up).
bool TornaAArrencarAmbArguments(const QStringList& parArguments, const std::function<void(TM72IDUSF*)>& parDialeg);
// The password that start-up's log-in is answered with.
inline const QString cClauSupervisor = QStringLiteral("clave1");

}  // namespace edicio2017test
