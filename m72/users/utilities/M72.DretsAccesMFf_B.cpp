#include "M72.DretsAccesMFf_B.h"

#include "DbConnection.h"
#include "M72.BD.h"
#include "M72.GLOB.h"

#include <QtAlgorithms>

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

namespace {

QString NetejaCaption(QString parText)
{
    parText.remove(u'&');
    return parText.trimmed();
}

void AfegeixFillsRegistre(tM72NodeOperacio& parNode, const tM72DretsAcces& parDretsAcces,
                          const std::function<QString(int)>& parText, int parProfunditat)
{
    if (parProfunditat > 16)
        return;
    for (int fill : parDretsAcces.DonaFills(parNode.Tag)) {
        QString text = parText ? parText(fill) : QString();
        text.remove(u'&');
        text.replace(u'#', u' ');
        const qsizetype dolar = text.indexOf(u'$');
        if (dolar >= 0)
            text = text.mid(dolar + 1);
        tM72NodeOperacio node{text.trimmed(), fill, {}};
        AfegeixFillsRegistre(node, parDretsAcces, parText, parProfunditat + 1);
        parNode.Fills << node;
    }
}

void AfegeixItems(QList<tM72NodeOperacio>& parNodes, const QList<tM72ItemMenu>& parItems,
                  const tM72DretsAcces& parDretsAcces, const std::function<QString(int)>& parText)
{
    for (const tM72ItemMenu& item : parItems) {
        const QString caption = NetejaCaption(item.Caption);
        if (item.Separador || !item.Visible || caption.isEmpty() || caption == QLatin1String("-") || item.Tag == 0)
            continue;
        tM72NodeOperacio node{caption, item.Tag, {}};
        if (item.Tag != 1026)
            AfegeixItems(node.Fills, item.Fills, parDretsAcces, parText);
        AfegeixFillsRegistre(node, parDretsAcces, parText, 0);
        parNodes << node;
    }
}

}  // namespace

QList<tM72NodeOperacio> DonaArbreOperacions(const QList<tM72ItemMenu>& parMenu, const tM72DretsAcces& parDretsAcces,
                                           const std::function<QString(int)>& parText)
{
    QList<tM72NodeOperacio> nodes;
    AfegeixItems(nodes, parMenu, parDretsAcces, parText);
    return nodes;
}

int DonaImatgeNode(const tM72DretsAcces& parDretsAcces, int parTag)
{
    if (parTag == 0)
        return 4;
    const quint32 possibles = parDretsAcces.BuscaAccessosPossibles(parTag).Bits();
    if (qPopulationCount(possibles) <= 1)
        return 4;
    return int(parDretsAcces.QuinAccesHiHa(parTag, false));
}

QString NomGuardatNivell(const QStringList& parLlista, int parFila)
{
    switch (parFila) {
    case 0: return cPerfilPredeterminat;
    case 1: return cPerfilSupervisor;
    case 2: return cPerfilNomesLectura;
    case 3: return cPerfilSenseAcces;
    default: return parLlista.value(parFila);
    }
}
