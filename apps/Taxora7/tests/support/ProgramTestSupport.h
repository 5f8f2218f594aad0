#pragma once

// Tests of the whole program: Taxora7's own start-up runs once in the test's process, as main()
// runs it (offscreen), on a fresh installation root, on embedded Firebird or, with
// TAXORA7_PROVA_MOTOR=mysql, on the private MariaDB server; the tests then go through its menus,
// keys and buttons.

#include "CapturaFinestres.h"
#include "MariaDbFixture.h"
#include "TestTempFolder.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <optional>

class TTXMainF;
class tM72GLOB;
class tTaxora7;
class DbConnection;

namespace programtest {

// The program's global object and the program, set once its start-up has completed.
tM72GLOB& Glob();
tTaxora7* Programa();
TTXMainF* Principal();
bool EsMariaDb();

// Where the tests of a company's windows begin: a company of 2018 open (number parNumero made
// when none is), the user's rights as loaded, and the main window shown. Fails fatally when it
// cannot: call it under ASSERT_NO_FATAL_FAILURE.
void ObreEmpresaIPrincipal(const QString& parNumero);

// Answers the first modal window of class T that shows, from the event loop that its own exec()
// runs; remembers that it did.
template <class T>
class RespostaModal {
public:
    explicit RespostaModal(std::function<void(T*)> parResposta)
    {
        // The mark outlives this object: an answer may come once its scope is gone.
        ResponModal(T::staticMetaObject.className(), [respost = fRespost, parResposta](QWidget* parModal) {
            *respost = true;
            parResposta(static_cast<T*>(parModal));
        });
    }
    bool Respost() const { return *fRespost; }

private:
    std::shared_ptr<bool> fRespost = std::make_shared<bool>(false);
};

// Every framework message box shown while it lives: its text, answered from its own exec() with
// the next result of the list (mr::Yes, mr::No, mr::Ok; mr::Cancel closes it from its title bar;
// a box beyond the list is closed with No, or OK when it has none).
class Caixes : public QObject {
public:
    explicit Caixes(QList<int> parRespostes = {});
    ~Caixes() override;

    QStringList Textos;
    // Each box is grabbed as <Captura>_<n> when set.
    QString Captura;
    // When set, the window the box took the activation from gets it back once the box goes, as
    // a desktop gives it back.
    bool TornaActivacio = false;

protected:
    bool eventFilter(QObject* parObjecte, QEvent* parEvent) override;

private:
    QList<int> fRespostes;
};

// The text of a number as the text files of a language folder ("TXLANG01" Spanish, "TXLANG02"
// Catalan) give it, its first form: what the user reads, independent of the loader.
QString TextDe(const QString& parIdioma, int parNumero);

// A stand-in for another edition at "C:\ZLINE72\<parNom>": it writes the arguments it was started
// with, one a line, to its path + ".args" and ends.
QString EdicioDeProva(const QString& parNom);
// What it was started with; "(not started)" when it has not been within ten seconds.
QStringList ArgumentsRebuts(const QString& parEdicio);

// The engine's switches of a start-up: none on embedded Firebird; on MariaDB the private server's,
// over case databases of their own that parBases keeps while they are used. Without a server it
// skips (fails under CI); it fails fatally when the server cannot start: call it under
// ASSERT_NO_FATAL_FAILURE and stop when the caller is skipped.
void PosaArgumentsMotor(std::optional<MariaDbCaseDatabases>& parBases, QStringList& parArguments);

// What a program-test binary stands on while it lives: the crash trace, a temporary folder of its
// own, offscreen windows unless told otherwise, and a fresh installation root (TAXORA_ROOT) with the
// program's texts, master archive, latest improvements and help in its edition folder "NN2018" and
// the reference lists (provinces, countries...) beside the program.
class tArrelProves {
public:
    tArrelProves();
    QString Ruta() const { return fArrel.path(); }
    // The root stays when the binary ends, for the process that started it to look into.
    void Conserva() { fArrel.setAutoRemove(false); }

private:
    tCarpetaTemporalProves fTemporal;
    QTemporaryDir fArrel;
};

// What one binary adds to the common start-up; each step may be left empty.
struct tArrencadaProves {
    // The fresh installation root once made, before the application exists: files laid in it.
    std::function<void(const QString& parArrel)> PreparaArrel;
    // The program's start-up wrapped: parInicia runs it and answers whether it completed (Programa()
    // is set then); around it, what the binary watches or does before the first test (the message
    // boxes the start-up shows, the main window shown as main() shows it). Answers whether all went
    // as it should.
    std::function<bool(const std::function<bool()>& parInicia)> Arrencada;
    // The supervisor's new-password dialog of the first start, as it shows, before it is answered.
    std::function<void(QWidget* parDialegClau)> DialegClau;
    // The installation root is left in place when the binary ends (a child whose root its parent
    // opens afterwards).
    bool ConservaArrel = false;
};

// A fresh installation root (the program's texts, master archive and latest improvements in its
// edition folder), the application, the global object and the program's start-up as the global
// test environment; then every test. The value main() returns.
int ExecutaProves(int argc, char** argv, tArrencadaProves parArrencada = {});

}  // namespace programtest
