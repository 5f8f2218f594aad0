#include "AccessLevels.h"

#include "DataServer.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"
#include "OperationAccess.h"

namespace {

constexpr int kNombreOperacionsNivell = 310;
bool definintGrups = false;

bool NivellPermes(int parIndex, int parNivell)
{
    return (DonaNivellsPermesos(parIndex) & (1 << parNivell)) != 0;
}

void AplicaCodisAcces(const QString& parAccessos)
{
    for (int inici = 0; inici < parAccessos.size(); inici += 4) {
        const QString grup = parAccessos.mid(inici, 4);
        bool esNombre = false;
        const int index = grup.left(3).trimmed().toInt(&esNombre);
        if (!esNombre || grup.size() < 4 || !grup.at(3).isDigit() || index < 0 || index >= kNombreOperacionsNivell)
            continue;
        PosaNivellOperacio(index, NivellDeCodiAcces(grup.at(3)));
        PosaMarcaOperacio(index, MarcaDeCodiAcces(grup.at(3)) ? 1 : 0);
    }
}

QString AccessosDesats(const QString& parNivell)
{
    TM61Taula nivells;
    AssignaTaulaNivells(nivells);
    if (!ExisteixFitxer(nivells.DonaNomComplet(), true))
        return QString();
    nivells.Obre();
    const QString accessos = BuscaNivellAcces(nivells, parNivell) ? nivells.FieldByName(QStringLiteral("A_ACCESO")).AsString()
                                                                    : QString();
    nivells.Close();
    return accessos;
}

// A member never has more than its parent.
void LimitaMembresGrups()
{
    for (const QString& grup : std::as_const(M61GLOB->GrupsOperacions)) {
        const int pare = grup.left(5).toInt() - 10000;
        for (int inici = 5; inici + 5 <= grup.size(); inici += 6) {
            const int membre = grup.mid(inici, 5).toInt() - 10000;
            const int nivellPare = DonaNivellOperacio(pare);
            if (nivellPare < DonaNivellOperacio(membre))
                PosaNivellOperacio(membre, NivellPermes(membre, nivellPare) ? nivellPare : 0);
        }
    }
}

}  // namespace

void AssignaTaulaNivells(TM61Taula& parTaula)
{
    parTaula.Name = QStringLiteral("M61ACC");
    parTaula.SetSubdir(M61GLOB->CarpetaArrel);
    parTaula.SetTableName(M61GLOB->CodiModulFitxers + QStringLiteral("ACC.DBF"));
}

void CarregaAccessosNivell(const QString& parNivell)
{
    for (int index = 0; index < kNombreOperacionsNivell; ++index) {
        PosaNivellOperacio(index, DonaNivellDefecte(index));
        PosaMarcaOperacio(index, M61GLOB->OnDonaMarcaDefecte ? M61GLOB->OnDonaMarcaDefecte(index) : 0);
    }
    // A name without a record of its own ("Predeterminado" never has one) keeps the defaults
    // instead of taking another level's rights.
    AplicaCodisAcces(AccessosDesats(parNivell));
    M61GLOB->GrupsOperacions.clear();
    if (M61GLOB->OnDefineixGrupsOperacions) {
        definintGrups = true;
        M61GLOB->OnDefineixGrupsOperacions();
        definintGrups = false;
    }
    LimitaMembresGrups();
}

void AfegeixGrupOperacions(int parPare, const QList<int>& parMembres)
{
    QString grup = QStringLiteral("%1").arg(parPare, 5, 10, QLatin1Char('0'));
    for (int membre : parMembres) {
        if (membre == 0)
            break;
        grup += QStringLiteral("%1").arg(std::abs(membre), 5, 10, QLatin1Char('0')) + (membre < 0 ? '-' : ' ');
    }
    M61GLOB->GrupsOperacions.append(grup);
}

bool BuscaNivellAcces(TM61Taula& parTaula, const QString& parNom)
{
    for (parTaula.First(); !parTaula.Eof(); parTaula.Next())
        if (parTaula.FieldByName(QStringLiteral("A_NOMBRE")).AsString().trimmed() == parNom)
            return true;
    return false;
}

int NivellDeCodiAcces(QChar parCodi)
{
    switch (parCodi.unicode()) {
    case '1':
    case '4':
        return 1;
    case '2':
    case '5':
        return 3;
    case '6':
    case '7':
        return 2;
    default:
        return 0;
    }
}

bool MarcaDeCodiAcces(QChar parCodi)
{
    return parCodi == '3' || parCodi == '4' || parCodi == '5' || parCodi == '7';
}

bool DefinintGrupsOperacions()
{
    return definintGrups;
}
