/*
 * Builds class tables at run time and hands them out as one fixed list. Each table gets a creation
 * function that captures the table's own address, so the objects it makes report that very table
 * as their class. Everything hangs on those addresses staying the same for the whole run.
 */
#include "PlatformComponents.h"

#include "AliasDef.h"

#include <memory>
#include <vector>

namespace {

// The tables live as long as the program, as the other classes' static tables do.
std::vector<std::unique_ptr<TClasseInforme>>& TaulesPlataforma()
{
    static std::vector<std::unique_ptr<TClasseInforme>> taules;
    return taules;
}

TClasseInforme* NovaTaula(TClasseInforme parClasse)
{
    // Each table sits in its own allocation, so growing the vector moves only the pointers. The
    // creation functions and the fClasse references of live objects would dangle if the tables
    // were held by value.
    TaulesPlataforma().push_back(std::make_unique<TClasseInforme>(std::move(parClasse)));
    return TaulesPlataforma().back().get();
}

const TClasseInforme* ClasseVisual(const char* parNom)
{
    TClasseInforme* classe = NovaTaula({parNom, &TControlInforme::ClasseControl(), {}, {}});
    // Set only after the table is stored, because the function needs its final address.
    classe->Crea = [classe](TComponentInforme* parOwner) -> TComponentInforme* {
        return new TControlPlataforma(parOwner, *classe);
    };
    return classe;
}

const TClasseInforme* ClasseNoVisual(const char* parNom)
{
    TClasseInforme* classe = NovaTaula({parNom, &TComponentInforme::ClasseBase(), {}, {}});
    classe->Crea = [classe](TComponentInforme* parOwner) -> TComponentInforme* {
        return new TComponentPlataforma(parOwner, *classe);
    };
    return classe;
}

const TClasseInforme* ClasseTaulaM61()
{
    TClasseInforme* classe = NovaTaula({"TM61Taula", &NouTTableInforme::ClasseNouTTable(), {}, {}});
    classe->Crea = [classe](TComponentInforme* parOwner) -> TComponentInforme* {
        auto* taula = new NouTTableInforme(parOwner);
        // This object takes its table through ClasseStream after construction, not as a
        // constructor argument.
        taula->ClasseStream = classe;
        return taula;
    };
    return classe;
}

}  // namespace

TControlPlataforma::TControlPlataforma(TComponentInforme* parOwner, const TClasseInforme& parClasse)
    : TControlInforme(parOwner), fClasse(parClasse)
{
}

TComponentPlataforma::TComponentPlataforma(TComponentInforme* parOwner, const TClasseInforme& parClasse)
    : TComponentInforme(parOwner), fClasse(parClasse)
{
}

QList<const TClasseInforme*> ClassesPlataformaInforme()
{
    // Built once and kept for the whole run, as class tables are.
    static const QList<const TClasseInforme*> classes{
        ClasseVisual("TMemo"),        ClasseVisual("TRegla"),      ClasseVisual("TCambiaTamany"),
        ClasseVisual("TPanel"),       ClasseNoVisual("TPopupMenu"), ClasseNoVisual("TDataSource"),
        ClasseTaulaM61(),
    };
    return classes;
}
