// The fuzzers of the package reader link the reader without the program's global object: its
// messages keep their Spanish default.
#include "M72.GLOB.h"

QString TextProgramaODefecte(int, const QString& parDefecte)
{
    return parDefecte;
}
