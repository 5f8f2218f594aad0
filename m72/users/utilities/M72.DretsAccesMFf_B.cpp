#include "M72.DretsAccesMFf_B.h"

#include "DbConnection.h"
#include "M72.BD.h"
#include "M72.GLOB.h"

tM72dretsaccesmff_b::tM72dretsaccesmff_b(DbConnection& parConnexioComu) : fConnexio(parConnexioComu) {}

bool EsNivellPredefinit(const QString& parNomGuardat)
{
    for (const QString& nom : {cPerfilPredeterminat, cPerfilSupervisor, cPerfilNomesLectura, cPerfilSenseAcces})
        if (parNomGuardat == nom)
            return true;
    return false;
}

void tM72dretsaccesmff_b::CarregaLlistaNivells(QStringList& parLlista)
{
    parLlista.clear();
    for (int text = 1210; text <= 1213; ++text)
        parLlista << TextPrograma(text);
    auto query = fConnexio.Open(QStringLiteral("SELECT A_NOMBRE FROM ACCESOS"));
    while (query->Next()) {
        const QString nom = query->Value(0).toString().trimmed();
        if (!EsNivellPredefinit(nom))
            parLlista << nom;
    }
}

bool tM72dretsaccesmff_b::ExisteixNivell(const QString& parNomGuardat)
{
    auto query = fConnexio.Open(QStringLiteral("SELECT COUNT(*) FROM ACCESOS WHERE A_NOMBRE=:N"),
                                DbParams({{QStringLiteral("N"), parNomGuardat}}));
    return query->Next() && query->Value(0).toLongLong() > 0;
}

bool tM72dretsaccesmff_b::CreaNivell(tM72DretsAcces& parDretsAcces)
{
    const QString guardat = DonaNomPerfilIntern(parDretsAcces.NomGrupAcces.trimmed());
    if (guardat.isEmpty() || EsNivellPredefinit(guardat) || ExisteixNivell(guardat))
        return false;
    parDretsAcces.NomGrupAcces = guardat;
    parDretsAcces.GuardaConfiguracio();
    return true;
}

void tM72dretsaccesmff_b::EsborraNivell(const QString& parNomGuardat)
{
    fConnexio.ExecSQL(QStringLiteral("DELETE FROM ACCESOS WHERE A_NOMBRE=:N"),
                      DbParams({{QStringLiteral("N"), parNomGuardat}}));
}

tM72Acces SeguentAcces(tM72Acces parActual, tM72ConjuntAccessos parPossibles)
{
    int acces = int(parActual);
    for (int i = 0; i < 5; ++i) {
        acces = (acces + 1) % 5;
        if (parPossibles.Conte(tM72Acces(acces)))
            return tM72Acces(acces);
    }
    return parActual;
}

int NouFillPredefinit(const tM72DretsAcces& parDretsAcces, int parTag, tM72Acces parAbans, tM72Acces parAra,
                      const QList<int>& parGermans)
{
    if (!parDretsAcces.EsNodePredefinible(parTag))
        return 0;
    const auto teAcces = [&](int parNode) { return parDretsAcces.QuinAccesHiHa(parNode, false) != AcNingun; };
    if (parAra != AcNingun && parAbans == AcNingun) {
        for (int germa : parGermans)
            if (germa != parTag && teAcces(germa))
                return 0;
        return parTag;
    }
    if (parAra == AcNingun && parDretsAcces.EsNodePredefinitActual(parTag)) {
        for (int germa : parGermans)
            if (germa != parTag && teAcces(germa) && parDretsAcces.EsNodePredefinible(germa))
                return germa;
    }
    return 0;
}
