#pragma once

// TW14PtrCBDLL: one build of the old data engine, loaded by its file name and resolved
// entry by entry. The local build is "M61CB04.DLL", the client/server build "M61CB05.DLL";
// ".DLL" becomes the platform's suffix and the program folder is searched first.

#include "M61CB.h"

#include <QString>

#include <functional>
#include <vector>

class TW14PtrCBDLL {
public:
    // Loads the build and resolves every entry point in record order. Any failure shows a plain
    // message and ends the process with exit code 1; returns only with a complete record.
    explicit TW14PtrCBDLL(bool parClientServidor);

    // File name of a build, as the old program names it.
    static QString NomLlibreria(bool parClientServidor);

    // Number of slots of the record, second slots and the client/server group included.
    int NombreEntrades() const { return int(fEntrades.size()); }
    // The slot at record position parIndex (null for the client/server group of a local build).
    void* Entrada(int parIndex) const { return fEntrades.at(size_t(parIndex)); }

    // The entry points the framework's own code calls.
    Fn_code4initP code4initP = nullptr;
    Fn_code4initUndo code4initUndo = nullptr;
    Fn_code4errorCode code4errorCode = nullptr;
    Fn_code4setting code4safety = nullptr;
    Fn_code4setting code4codePage = nullptr;
    Fn_code4setting code4collatingSequence = nullptr;
    Fn_code4setting code4errCreate = nullptr;
    Fn_code4setting code4errDefaultUnique = nullptr;
    Fn_code4setting code4lockAttempts = nullptr;
    Fn_code4setting code4accessMode = nullptr;
    Fn_code4setting code4readOnly = nullptr;
    Fn_code4setting code4autoOpen = nullptr;
    Fn_d4open d4open = nullptr;
    Fn_d4create d4create = nullptr;
    Fn_data d4close = nullptr;
    Fn_data d4append = nullptr;
    Fn_d4appendStart d4appendStart = nullptr;
    Fn_data d4blank = nullptr;
    Fn_data d4flush = nullptr;
    Fn_data d4top = nullptr;
    Fn_data d4bottom = nullptr;
    Fn_d4skip d4skip = nullptr;
    Fn_d4seek d4seek = nullptr;
    Fn_d4seekDouble d4seekDouble = nullptr;
    Fn_data d4goEof = nullptr;
    Fn_data d4eof = nullptr;
    Fn_data d4bof = nullptr;
    Fn_data d4deleted = nullptr;
    Fn_data d4delete = nullptr;
    Fn_data d4recall = nullptr;
    Fn_d4recNoLow d4recNoLow = nullptr;
    Fn_d4recNoLow d4recCountDo = nullptr;
    Fn_d4recordLow d4recordLow = nullptr;
    Fn_data d4refresh = nullptr;
    Fn_data d4refreshRecord = nullptr;
    Fn_data d4lockFile = nullptr;
    Fn_data d4unlock = nullptr;
    Fn_data d4memoCompress = nullptr;
    Fn_data d4pack = nullptr;
    Fn_d4optimizeWrite d4optimizeWrite = nullptr;
    Fn_data d4remove = nullptr;
    Fn_d4changed d4changed = nullptr;
    Fn_d4tagSelected d4tagSelected = nullptr;
    Fn_d4index d4index = nullptr;
    Fn_d4tag d4tag = nullptr;
    Fn_d4tagNext d4tagNext = nullptr;
    Fn_d4tagSelectP d4tagSelectP = nullptr;
    Fn_d4fieldJ d4fieldJ = nullptr;
    Fn_d4fieldNumber d4fieldNumber = nullptr;
    Fn_d4numFields d4numFields = nullptr;
    Fn_d4positionSet d4positionSet = nullptr;
    Fn_field f4type = nullptr;
    Fn_field f4decimals = nullptr;
    Fn_f4len f4len = nullptr;
    Fn_f4text f4name = nullptr;
    Fn_f4text f4str = nullptr;
    Fn_f4ptr f4ptr = nullptr;
    Fn_f4assignN f4assignN = nullptr;
    Fn_f4assignDouble f4assignDouble = nullptr;
    Fn_f4double2 f4double2 = nullptr;
    Fn_field f4true = nullptr;
    Fn_f4blank f4blank = nullptr;
    Fn_f4memoAssignN f4memoAssignN = nullptr;
    Fn_f4memoLen f4memoLen = nullptr;
    Fn_f4text f4memoPtr = nullptr;
    Fn_i4open i4open = nullptr;
    Fn_i4create i4create = nullptr;
    Fn_i4close i4close = nullptr;
    Fn_t4text t4alias = nullptr;
    Fn_t4text t4exprCB = nullptr;
    Fn_t4unique t4unique = nullptr;
    Fn_expr4str expr4str = nullptr;
    Fn_expr4int expr4true = nullptr;
    Fn_expr4int expr4lenCB = nullptr;

    // The engine's macros over the low-level entries.
    int d4go(DATA4* parTaula, long parRegistre) const { return fD4goLow(parTaula, parRegistre, 1); }
    int d4lock(DATA4* parTaula, long parRegistre) const { return fD4lockInternal(parTaula, (unsigned long)parRegistre, 1, 1); }
    int d4write(DATA4* parTaula, long parRegistre) const { return fD4writeLow(parTaula, parRegistre, 0, 1); }
    // 1.0 when the engine's position computation fails with an invalid floating-point result.
    double d4position(DATA4* parTaula) const;
    double expr4double(EXPR4* parExpressio) const;
    // The type letter as a signed 8-bit code: a code above 127 comes back negative.
    signed char expr4type(EXPR4* parExpressio) const { return static_cast<signed char>(fExpr4typeCB(parExpressio)); }
    void expr4free(EXPR4* parExpressio) const { fExpr4freeCB(parExpressio); }
    EXPR4* expr4parse(DATA4* parTaula, const char* parExpressio) const { return fExpr4parseLow(parTaula, parExpressio, nullptr); }

private:
    std::vector<void*> fEntrades;
    void* fModul = nullptr;
    Fn_d4goLow fD4goLow = nullptr;
    Fn_d4lockInternal fD4lockInternal = nullptr;
    Fn_d4writeLow fD4writeLow = nullptr;
    Fn_d4position2 fD4position2 = nullptr;
    Fn_expr4double2 fExpr4double2 = nullptr;
    Fn_expr4int fExpr4typeCB = nullptr;
    Fn_expr4freeCB fExpr4freeCB = nullptr;
    Fn_expr4parseLow fExpr4parseLow = nullptr;
};

// Where the builds are looked for before the system's search order; empty (the default) is
// the folder of the running executable.
void PosaCarpetaLlibreriesCB(const QString& parCarpeta);
// That folder, or the executable's when none was set: where the program's own files lie too.
QString DonaCarpetaLlibreriesCB();
// The file dlopen is given for a build's old name ("M61CB03.DLL"): the platform's file in that
// folder when it is there, else the bare file name for the system's search.
QByteArray DonaCamiLlibreriaCB(const QString& parNomDLL);

// Shows a message of the platform before the framework's own dialogs exist. Replaceable by a
// program with windows; by default the text goes to the standard error output.
extern std::function<void(const QString&)> OnMissatgePlataforma;
// Shows the message that way and ends the process with exit code 1 (a missing engine build).
[[noreturn]] void AturaAmbMissatgePlataforma(const QString& parMissatge);
