#pragma once

// TFitxerDLL: a resource library of numbered texts (one language of one module) loaded by file
// name, and the routines that read a text's title and hint from one. A library named "X.DLL"
// is the shared library "X.so" built from the texts/ folder of the same name.

#include "M72.Defs.Errors.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>

class TFitxerDLL {
public:
    TFitxerDLL();
    ~TFitxerDLL();
    TFitxerDLL(const TFitxerDLL&) = delete;
    TFitxerDLL& operator=(const TFitxerDLL&) = delete;

    QString fitxer() const { return fFitxer; }
    // A non-empty name unloads the library loaded before and loads this one (again when it is
    // the same); raises EM72Error "Imposible abrir librería : <name>" when it cannot be loaded,
    // the name staying stored. An empty name unloads.
    void setFitxer(const QString& parFitxer);
    bool Carregada() const;
    // The whole entry of a number (at most 1,023 characters); empty when absent or unloaded.
    QString Text(int parNumero) const;

    // Where libraries without a folder are looked for first (then beside the executable, then
    // the system's search order).
    static void PosaCarpetaLlibreries(const QString& parCarpeta);

private:
    struct TLlibreria;
    QString fFitxer;
    std::unique_ptr<TLlibreria> fLlibreria;
};

// Title (before the first "|") and hint (after it; the whole text when there is none) of a
// text. A null component raises EM72Error "Error fichero DLL nil"; a component without a
// loaded library leaves parText as it was.
void DonaTitol(const TFitxerDLL* parFitxer, int parNumero, QString& parText);
void DonaHint(const TFitxerDLL* parFitxer, int parNumero, QString& parText);
// As above; given no component, the whole text of the program's own string table.
QString DonaTitolORecurs(const TFitxerDLL* parFitxer, int parNumero);
QString DonaHintORecurs(const TFitxerDLL* parFitxer, int parNumero);
// The title (or the program's own string) with %1, %2... replaced by the arguments in order.
QString DonaTitolFormat(const TFitxerDLL* parFitxer, int parNumero, const QStringList& parArguments);

// The program's own string table; unset, it has no texts.
extern std::function<QString(int)> OnTextRecursPropi;

// Month and weekday names of the old framework's date formatting (weekdays Sunday first).
struct TNomsDates {
    std::array<QString, 12> MesosCurts, MesosLlargs;
    std::array<QString, 7> DiesCurts, DiesLlargs;
};
extern TNomsDates NomsDates;
// Fills NomsDates from the language's block of 38 texts after 42,500 + 38 × language. A call
// with the language and library of the previous one does nothing.
void CarregaNomsDates(const TFitxerDLL* parFitxer, int parIdioma);
