#include "LookupLists2017.h"

#include "LookupLists.h"
#include "M72.Defs.Funcions.h"
#include "TX.Perceptors.Claus.h"

namespace ed2017 {

namespace {

// Lookups whose lists move, with the 2018 numbers they read.
constexpr int cLlistaSubclausL = 10116;
constexpr int cPrimeraLlistaDesplacada = 10117;  // model 193 key A subkeys
constexpr int cDarreraLlistaDesplacada = 10120;  // model 180 modalities
constexpr int cPrimerSubclauL = 10482;
constexpr int cDesplacament = 3;

}  // namespace

int NumeroText2017(int parCodi, int parNumero2018)
{
    if (parCodi == cLlistaSubclausL && parNumero2018 >= cPrimerSubclauL)
        return parNumero2018 < cPrimerSubclauL + cMaximSubclauL2017 ? parNumero2018 : 0;
    if (parCodi >= cPrimeraLlistaDesplacada && parCodi <= cDarreraLlistaDesplacada)
        return parNumero2018 - cDesplacament;
    return parNumero2018;
}

bool OnConfiguraBuscar(int parCodi, tM72ContextBusca& parContext)
{
    if (parCodi < cLlistaSubclausL || parCodi > cDarreraLlistaDesplacada || !parContext.Serveis.Text)
        return ::OnConfiguraBuscar(parCodi, parContext);
    // The 2018 list built over the 2017 numbering: a text it asks for is read where 2017 keeps it.
    tM72ServeisBusca serveis = parContext.Serveis;
    serveis.Text = [text = parContext.Serveis.Text, parCodi](int parNumero) {
        const int numero = NumeroText2017(parCodi, parNumero);
        return numero > 0 ? text(numero) : QString();
    };
    tM72ContextBusca context{serveis, parContext.Finestra, parContext.Taula, parContext.AlliberaConnexio,
                             parContext.Connexio};
    const int definicions = parContext.Serveis.DefTaules ? int(parContext.Serveis.DefTaules->size()) : 0;
    const bool configurada = ::OnConfiguraBuscar(parCodi, context);
    // The list's title and column captions are read from its title number on.
    if (configurada && parContext.Serveis.DefTaules && parContext.Serveis.DefTaules->size() > definicions) {
        tM72DefTaula& llista = parContext.Serveis.DefTaules->last();
        llista.TitolFitxeriCamps = quint16(NumeroText2017(parCodi, llista.TitolFitxeriCamps));
    }
    parContext.Taula = context.Taula;
    parContext.AlliberaConnexio = context.AlliberaConnexio;
    return configurada;
}

bool ValidaSubclau190(const QString& parClau, const QString& parSubclau)
{
    if (!::ValidaSubclau190(parClau, parSubclau))
        return false;
    return parClau.trimmed() != QLatin1String("L") || TexteAEnter(parSubclau.trimmed()) <= cMaximSubclauL2017;
}

}  // namespace ed2017
