#include "M72.DretsAccesUsuari_B.h"

#include "DbConnection.h"
#include "DbTransactionScope.h"
#include "M72.Defs.DretsAcces.h"
#include "M72.GLOB.h"

#include <QHash>

namespace {

const QString* const cNomsCastella[] = {&cPerfilPredeterminat, &cPerfilSupervisor, &cPerfilNomesLectura,
                                        &cPerfilSenseAcces};

}  // namespace

tM72DretsAccesUsuarimf_B::tM72DretsAccesUsuarimf_B(DbConnection& parConnexioComu, DbConnection& parConnexioEmpresa)
    : fComu(parConnexioComu), fEmpresa(parConnexioEmpresa)
{
}

QString tM72DretsAccesUsuarimf_B::DonaNomAccesSegonsIdiomaActiu(const QString& parNom)
{
    for (int i = 0; i < 4; ++i)
        if (parNom == *cNomsCastella[i])
            return TextPrograma(1210 + i);
    return parNom;
}

QString tM72DretsAccesUsuarimf_B::DonaNomAccesEnCastella(const QString& parNom)
{
    for (int i = 0; i < 4; ++i)
        if (parNom == TextPrograma(1210 + i))
            return *cNomsCastella[i];
    return parNom;
}

void tM72DretsAccesUsuarimf_B::ObteNivells(QStringList& parLlista)
{
    parLlista.clear();
    for (int text = 1210; text <= 1213; ++text)
        parLlista << TextPrograma(text);
    auto query = fComu.Open(QStringLiteral("SELECT A_NOMBRE FROM ACCESOS"));
    while (query->Next()) {
        const QString nom = DonaNomAccesSegonsIdiomaActiu(query->Value(0).toString().trimmed());
        if (!parLlista.contains(nom))
            parLlista << nom;
    }
}

void tM72DretsAccesUsuarimf_B::ObteNivellUsuaris(QStringList& parLlista)
{
    parLlista.clear();
    QHash<QString, QString> grups;
    {
        auto query = fEmpresa.Open(QStringLiteral("SELECT A_CODIGO,A_GRUPO FROM ") + NomTaulaAccessosEmpresa()
                                   + QStringLiteral(" ORDER BY A_CODIGO"));
        while (query->Next())
            grups.insert(query->Value(0).toString().trimmed().toUpper(), query->Value(1).toString().trimmed());
    }
    auto query = fComu.Open(QStringLiteral("SELECT U_CODIGO,U_NOMBRE,U_SUPER FROM USUARIOS ORDER BY U_CODIGO"));
    while (query->Next()) {
        const QString codi = query->Value(0).toString().trimmed();
        if (query->Value(2).toString().trimmed().toUpper() == QLatin1String("S")) {
            parLlista.prepend(QStringList{codi, cPerfilSupervisor, cPerfilSupervisor}.join(cSeparadorNivell));
            continue;
        }
        const QString grup = grups.value(codi.toUpper(), cPerfilPredeterminat);
        parLlista << QStringList{codi, query->Value(1).toString().trimmed(),
                                 DonaNomAccesSegonsIdiomaActiu(grup.isEmpty() ? cPerfilPredeterminat : grup)}
                         .join(cSeparadorNivell);
    }
}

void tM72DretsAccesUsuarimf_B::GravaNivellUsuaris(const QStringList& parLlista)
{
    if (parLlista.isEmpty())
        return;
    const QString taula = NomTaulaAccessosEmpresa();
    DbTransactionScope transaccio(fEmpresa);
    QStringList condicions;
    tM72Opcions params;
    for (qsizetype i = 0; i < parLlista.size(); ++i) {
        condicions << QStringLiteral("A_CODIGO=:C%1").arg(i);
        params.fPosaValorOpcio(QStringLiteral("C%1").arg(i), parLlista.at(i).section(cSeparadorNivell, 0, 0));
    }
    fEmpresa.ExecSQL(QStringLiteral("DELETE FROM ") + taula + QStringLiteral(" WHERE ") + condicions.join(QStringLiteral(" OR ")),
                     params);
    for (const QString& entrada : parLlista) {
        const QString codi = entrada.section(cSeparadorNivell, 0, 0);
        const QString nivell = DonaNomAccesEnCastella(entrada.section(cSeparadorNivell, 1));
        if (codi == QLatin1String("X") || nivell == cPerfilPredeterminat)
            continue;
        fEmpresa.ExecSQL(QStringLiteral("INSERT INTO ") + taula + QStringLiteral(" (A_CODIGO,A_GRUPO) VALUES (:C,:G)"),
                         DbParams({{QStringLiteral("C"), codi}, {QStringLiteral("G"), nivell}}));
    }
    transaccio.Commit();
}

QStringList NivellsAGravar(const QStringList& parCarregats, const QStringList& parFiles)
{
    if (parCarregats.size() == parFiles.size()) {
        bool iguals = true;
        for (qsizetype i = 0; iguals && i < parFiles.size(); ++i) {
            const QStringList carregat = parCarregats.at(i).split(cSeparadorNivell);
            const QStringList fila = parFiles.at(i).split(cSeparadorNivell);
            iguals = carregat.value(0) == fila.value(0) && carregat.value(2) == fila.value(fila.size() - 1);
        }
        if (iguals)
            return {};
    }
    QStringList entrades;
    for (const QString& fila : parFiles) {
        const QStringList parts = fila.split(cSeparadorNivell);
        entrades << parts.value(0) + cSeparadorNivell + parts.value(parts.size() - 1);
    }
    return entrades;
}
