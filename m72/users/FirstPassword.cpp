#include "FirstPassword.h"

tM72ValidacioClauNova ValidaClauNova(const QString& parClau, const QString& parRepeticio)
{
    if (parClau.isEmpty())
        return tM72ValidacioClauNova::Buida;
    // Compared exactly: passwords are case-sensitive and blanks count.
    if (parClau != parRepeticio)
        return tM72ValidacioClauNova::Diferents;
    return tM72ValidacioClauNova::Acceptada;
}
