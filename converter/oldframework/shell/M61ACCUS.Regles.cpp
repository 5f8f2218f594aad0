#include "M61ACCUS.Regles.h"

#include <array>
#include <utility>

namespace {

const QString kCampCodiAccus = QStringLiteral("A_CODIGO");
const QString kCampGrupAccus = QStringLiteral("A_GRUPO");
const QString kTagAccus = QStringLiteral("TAG1");

// The built-in levels in the list's order: stored (Spanish) and Catalan forms.
const std::array<std::pair<QString, QString>, 4>& NivellsFixosAccus()
{
    static const std::array<std::pair<QString, QString>, 4> nivells {{
        {QStringLiteral("Predeterminado"), QStringLiteral("Predeterminat")},
        {QStringLiteral("Supervisor"), QStringLiteral("Supervisor")},
        {QStringLiteral("Sólo Lectura"), QStringLiteral("Només Lectura")},
        {QStringLiteral("Sin Acceso"), QStringLiteral("Sense Accés")},
    }};
    return nivells;
}

bool EsNivellFixAccus(const QString& parNom)
{
    for (const auto& [intern, catala] : NivellsFixosAccus())
        if (parNom == intern)
            return true;
    return false;
}

bool BuscaUsuariAccus(TM61Taula& parNivellsUsuaris, const QString& parCodi)
{
    return BuscaRegistre(parNivellsUsuaris, kTagAccus, {kCampCodiAccus}, {parCodi});
}

}  // namespace

QString DonaNomNivellIdioma(const QString& parNom, int parIdioma)
{
    if (parIdioma == 1)
        return parNom;
    for (const auto& [intern, catala] : NivellsFixosAccus())
        if (parNom == intern)
            return catala;
    return parNom;
}

QString DonaNomNivellIntern(const QString& parNom, int parIdioma)
{
    if (parIdioma == 1)
        return parNom;
    for (const auto& [intern, catala] : NivellsFixosAccus())
        if (parNom == catala)
            return intern;
    return parNom;
}

QStringList NivellsLlistaAccus(TM61Taula& parNomsNivells, int parIdioma)
{
    QStringList nivells;
    for (const auto& [intern, catala] : NivellsFixosAccus())
        nivells << (parIdioma == 1 ? intern : catala);
    for (parNomsNivells.First(); !parNomsNivells.Eof(); parNomsNivells.Next()) {
        const QString nom = parNomsNivells.FieldByName(QStringLiteral("A_NOMBRE")).AsString();
        const QString net = nom.trimmed();
        if (EsNivellFixAccus(net) || net.compare(QLatin1String("NARVEX7"), Qt::CaseInsensitive) == 0)
            continue;
        nivells << nom;
    }
    return nivells;
}

int CarregaMatriuAccus(tMatriuDades& parMatriu, TM61Taula& parUsuaris, TM61Taula& parNivellsUsuaris,
                       const QStringList& parNivellsIntern)
{
    parMatriu.fill(TTipusDades());
    int supervisor = 0;
    int fila = 0;
    for (parUsuaris.First(); !parUsuaris.Eof() && fila < kMaximUsuarisAccus; parUsuaris.Next()) {
        TTipusDades& dades = parMatriu[size_t(++fila)];
        dades.Codi = parUsuaris.FieldByName(QStringLiteral("U_CODIGO")).AsString();
        dades.Nom = parUsuaris.FieldByName(QStringLiteral("U_NOMBRE")).AsString();
        if (supervisor == 0) {
            supervisor = fila;
            dades.Nivell = kNivellSupervisor;
            continue;
        }
        if (BuscaUsuariAccus(parNivellsUsuaris, dades.Codi)) {
            const QString nivell = parNivellsUsuaris.FieldByName(kCampGrupAccus).AsString();
            if (parNivellsIntern.contains(nivell) || parNivellsIntern.contains(nivell.trimmed()))
                dades.Nivell = nivell.trimmed();
        }
        if (dades.Nivell.trimmed().isEmpty())
            dades.Nivell = kNivellPredeterminat;
    }
    return supervisor;
}

void GravaMatriuAccus(const tMatriuDades& parMatriu, TM61Taula& parNivellsUsuaris)
{
    for (int fila = 1; fila <= kMaximUsuarisAccus && !parMatriu[size_t(fila)].Codi.trimmed().isEmpty(); ++fila) {
        const TTipusDades& dades = parMatriu[size_t(fila)];
        if (BuscaUsuariAccus(parNivellsUsuaris, dades.Codi)) {
            parNivellsUsuaris.Edit();
            parNivellsUsuaris.FieldByName(kCampGrupAccus).SetAsString(dades.Nivell);
            parNivellsUsuaris.Post();
        } else if (dades.Nivell != kNivellPredeterminat) {
            parNivellsUsuaris.Append();
            parNivellsUsuaris.FieldByName(kCampCodiAccus).SetAsString(dades.Codi);
            parNivellsUsuaris.FieldByName(kCampGrupAccus).SetAsString(dades.Nivell);
            parNivellsUsuaris.Post();
        }
    }
}

void CarregaLlistatNivellsUsuaris(TM61Taula& parLlistat, TM61Taula& parUsuaris, TM61Taula& parNivellsUsuaris)
{
    bool primer = true;
    for (parUsuaris.First(); !parUsuaris.Eof(); parUsuaris.Next()) {
        const QString codi = parUsuaris.FieldByName(QStringLiteral("U_CODIGO")).AsString();
        QString nivell = kNivellPredeterminat;
        if (primer)
            nivell = kNivellSupervisor;
        else if (BuscaUsuariAccus(parNivellsUsuaris, codi)) {
            const QString guardat = parNivellsUsuaris.FieldByName(kCampGrupAccus).AsString();
            if (!guardat.trimmed().isEmpty())
                nivell = guardat.trimmed();
        }
        primer = false;
        parLlistat.Append();
        parLlistat.FieldByName(QStringLiteral("TERMINAL")).SetAsString(codi);
        parLlistat.FieldByName(QStringLiteral("USUARIO")).SetAsString(parUsuaris.FieldByName(QStringLiteral("U_NOMBRE")).AsString());
        parLlistat.FieldByName(QStringLiteral("NIVEL")).SetAsString(nivell);
        parLlistat.Post();
    }
}

QList<M61EstrucCamp> EstructuraLlistatAccus()
{
    return {{QStringLiteral("TERMINAL"), 1, 1, 0}, {QStringLiteral("USUARIO"), 1, 25, 0}, {QStringLiteral("NIVEL"), 1, 30, 0}};
}
