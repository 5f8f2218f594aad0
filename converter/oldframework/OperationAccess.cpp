/*
 * Holds the access rules of numbered operations in M61GLOB->Accessos and works out the level the
 * current user gets. Definitions come in by operation number through W14DefineixAcces, while the
 * small accessors work by index. DonaNivellAccesOperacio combines both with the user, the open
 * company and the macro recorder. It needs the definitions stored beforehand, since allowed levels
 * and company condition decide its answer even for supervisors.
 */
#include "OperationAccess.h"

#include "M61VGLOB.h"
#include "M72.Defs.Errors.h"

#include <climits>
#include <cstdlib>

std::function<bool()> OnMacroEnCurs;

namespace {

constexpr int kPrimeraOperacio = 10000;
constexpr int kDarrerIndex = kNombreAccessos - 1;

// The record of an index taken by its absolute value; null out of range.
TM61Acces* Registre(int parIndex)
{
    // std::abs(INT_MIN) overflows, so that one value is turned away before the absolute value is
    // taken.
    if (parIndex == INT_MIN)
        return nullptr;
    const int index = std::abs(parIndex);
    return index <= kDarrerIndex ? &M61GLOB->Accessos[size_t(index)] : nullptr;
}

void Defineix(int parDe, int parFins, int parPermesos, int parDefecte, int parEmpresa)
{
    for (int operacio = parDe; operacio <= parFins; ++operacio)
        W14DefineixAcces(operacio, parPermesos, parDefecte, parEmpresa);
}

bool EmpresaOberta()
{
    return !M61GLOB->CodiEmpresa.trimmed().isEmpty();
}

}  // namespace

void W14DefineixAcces(int parOperacio, int parNivellsPermesos, int parNivellDefecte, int parCondicioEmpresa)
{
    const int index = parOperacio - kPrimeraOperacio;
    if (index < 0 || index > kDarrerIndex)
        throw EM72Error(QStringLiteral("Parámetro incorrecto : W14DefineixAcces(%1)").arg(index));
    TM61Acces& acces = M61GLOB->Accessos[size_t(index)];
    // Nivell and Marca are left alone: the default is stored beside the current level and does not
    // become it here.
    acces.NivellsPermesos = quint8(parNivellsPermesos);
    acces.NivellDefecte = quint8(parNivellDefecte);
    acces.CondicioEmpresa = quint8(parCondicioEmpresa);
}

void PosaNivellOperacio(int parIndex, int parNivell)
{
    if (TM61Acces* acces = Registre(parIndex))
        acces->Nivell = quint8(parNivell);
}

void PosaMarcaOperacio(int parIndex, int parMarca)
{
    if (TM61Acces* acces = Registre(parIndex))
        acces->Marca = quint8(parMarca);
}

int DonaNivellOperacio(int parIndex)
{
    const TM61Acces* acces = Registre(parIndex);
    return acces ? acces->Nivell : 3;
}

int DonaNivellDefecte(int parIndex)
{
    const TM61Acces* acces = Registre(parIndex);
    return acces ? acces->NivellDefecte : 3;
}

int DonaCondicioEmpresa(int parIndex)
{
    const TM61Acces* acces = Registre(parIndex);
    return acces ? acces->CondicioEmpresa : 0;
}

int DonaMarcaOperacio(int parIndex)
{
    const TM61Acces* acces = Registre(parIndex);
    return acces ? acces->Marca : 0;
}

int DonaNivellsPermesos(int parIndex)
{
    // Here a negative index is not folded. It comes from operations below 10000: -95 is 9905 and
    // -299 is 9701. As a mask, 10 allows levels 1 and 3, and 8 allows level 3 alone.
    if (parIndex >= 0 && parIndex <= kDarrerIndex)
        return M61GLOB->Accessos[size_t(parIndex)].NivellsPermesos;
    return parIndex == -95 || parIndex == -299 ? 8 : 10;
}

// In the third argument bit n allows level n: 11 allows 0, 1 and 3; 9 allows 0 and 3; 3 allows 0
// and 1. In the last, bit 2 means usable with a company open and bit 1 without one. The order
// matters: 10301 first gets default 3 from its range, then 1 from its own line.
void DefineixAccessosPerDefecte()
{
    // Later lines overwrite earlier ones.
    Defineix(10000, 10024, 3, 1, 2);
    Defineix(10025, 10199, 11, 3, 2);
    Defineix(10200, 10249, 9, 3, 2);
    Defineix(10250, 10299, 11, 3, 1);
    Defineix(10300, 10309, 11, 3, 3);
    Defineix(10301, 10301, 11, 1, 3);
    Defineix(10305, 10305, 9, 0, 3);
    Defineix(10302, 10302, 11, 3, 3);
    Defineix(10110, 10111, 11, 0, 2);
    Defineix(10205, 10205, 9, 0, 2);
    Defineix(10199, 10199, 11, 3, 2);
    Defineix(10202, 10203, 9, 3, 2);
    Defineix(10306, 10307, 9, 0, 3);
    Defineix(10204, 10204, 9, 0, 2);
    Defineix(10232, 10233, 9, 3, 2);
    Defineix(10234, 10234, 9, 0, 2);
    Defineix(10308, 10308, 9, 3, 2);
}

int DonaNivellAccesOperacio(int parOperacio)
{
    const int operacio = parOperacio == INT_MIN ? INT_MAX : std::abs(parOperacio);
    const bool supervisor = EsUsuariSupervisor();
    const bool empresa = EmpresaOberta();
    int nivell = 3;
    if (operacio >= 9700 && operacio <= 9799)
        nivell = supervisor && empresa ? 3 : 0;
    else if (operacio >= 9800 && operacio <= 9899)
        nivell = supervisor && !empresa ? 3 : 0;
    else if (operacio >= 9900 && operacio <= 9999)
        nivell = supervisor ? 3 : 0;
    // A number beyond the table gets condition 0 here, which fits neither company state, so this
    // block leaves it at level 0.
    if (operacio >= kPrimeraOperacio) {
        const int index = operacio - kPrimeraOperacio;
        nivell = DonaNivellOperacio(index);
        // A supervisor's stored level is ignored: the mask decides. Bits 0x0C stand for levels 2
        // and 3, so mask 11 gives 3, while mask 3 (10000 to 10024) gives 1.
        if (supervisor)
            nivell = (DonaNivellsPermesos(index) & 0x0C) ? 3 : 1;
        const int condicio = DonaCondicioEmpresa(index);
        if ((empresa && !(condicio & 2)) || (!empresa && !(condicio & 1)))
            nivell = 0;
        if (M61GLOB->NivellUsuari == QLatin1String("Sin Acceso"))
            nivell = 0;
    }
    // Comes after the company condition so that these three operations stay readable with no
    // company open, even if their level was 0.
    if (!supervisor && !empresa && (operacio == 10301 || operacio == 10302 || operacio == 10304))
        nivell = 1;
    // While a macro runs, these two values replace what was decided above, for supervisors too.
    if (OnMacroEnCurs && OnMacroEnCurs()) {
        if (operacio == 10302)
            nivell = 1;
        else if (operacio == 10301)
            nivell = 0;
    }
    if (!supervisor && nivell == 3 && M61GLOB->EmpresaNomesLectura)
        nivell = 1;
    // Last, because it replaces the level computed so far: mask 11 gives 1, mask 9 gives 0.
    if (M61GLOB->NivellUsuari == QStringLiteral("Sólo Lectura"))
        nivell = (DonaNivellsPermesos(operacio - kPrimeraOperacio) & 2) ? 1 : 0;
    return nivell;
}
