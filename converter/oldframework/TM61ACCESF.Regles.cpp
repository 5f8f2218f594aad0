/*
 * Handles the named access levels: comparing and showing their names, coding their levels and
 * marks as text, and storing that text in a table. Names are compared mostly through
 * PlegaNomNivell. TextAccessosNivell reads the shared operation records, not the table, so these
 * must hold the level's values before GravaNivellTaula is called. ObreTaulaNivells prepares the
 * table that GravaNivellTaula writes.
 */
#include "TM61ACCESF.Regles.h"

#include "AccessLevels.h"
#include "DataServer.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"
#include "OldUtilities.h"
#include "OperationAccess.h"

const QStringList kNivellsFixos{QStringLiteral("Predeterminado"), QStringLiteral("Supervisor"),
                                QStringLiteral("Sólo Lectura"), QStringLiteral("Sin Acceso")};

namespace {

// Same order as kNivellsFixos, because NomNivellMostrat uses an index found in one list on the
// other.
const QStringList kNivellsFixosCatala{QStringLiteral("Predeterminat"), QStringLiteral("Supervisor"),
                                      QStringLiteral("Només Lectura"), QStringLiteral("Sense Accés")};
constexpr int kOperacionsNivells = 310;

}  // namespace

QString PlegaNomNivell(const QString& parNom)
{
    // " Sólo Lectura " becomes "SOLO LECTURA", the form the comparisons below expect.
    return m61::TreuAccents(parNom.trimmed()).toUpper();
}

bool EsNivellFix(const QString& parNom)
{
    const QString plegat = PlegaNomNivell(parNom);
    for (const QString& fix : kNivellsFixos)
        if (PlegaNomNivell(fix) == plegat)
            return true;
    return false;
}

QString NomNivellMostrat(const QString& parNomDesat, int parCodiIdioma)
{
    // An exact comparison, unlike the folded ones: a name stored with other case or accents is
    // shown as it is.
    const int index = kNivellsFixos.indexOf(parNomDesat);
    return parCodiIdioma != 1 && index >= 0 ? kNivellsFixosCatala.at(index) : parNomDesat;
}

QStringList NomsNivellsNoPermesos(const QStringList& parNomsMostrats, int parCodiIdioma)
{
    // Adds the fixed names of the language that is not shown, so that NomNivellUsat also catches a
    // new name equal to one of those.
    return parNomsMostrats + (parCodiIdioma == 1 ? kNivellsFixosCatala : kNivellsFixos);
}

bool NomNivellUsat(const QString& parNom, const QStringList& parNoPermesos)
{
    const QString plegat = PlegaNomNivell(parNom);
    for (const QString& nom : parNoPermesos)
        if (PlegaNomNivell(nom) == plegat)
            return true;
    return false;
}

QChar CodiAccesDeNivell(int parNivell, bool parMarca)
{
    // Rows are levels, columns unmarked and marked. Full level 3 gives '2' or '5', and level 2
    // gives '6' or '7', so the digit is not the level itself. A level out of range is coded as 0.
    static const char codis[4][2] = {{'0', '3'}, {'1', '4'}, {'6', '7'}, {'2', '5'}};
    const int nivell = parNivell >= 0 && parNivell <= 3 ? parNivell : 0;
    return QLatin1Char(codis[nivell][parMarca ? 1 : 0]);
}

int SeguentNivellPermes(int parNivell, int parPermesos)
{
    int nivell = parNivell;
    // With level 1 and mask 11, level 2 is skipped and 3 is returned; from 3 it wraps to 0. The
    // fourth step returns to the starting level, so a mask with no usable bit leaves it unchanged.
    for (int pas = 0; pas < 4; ++pas) {
        nivell = (nivell + 1) % 4;
        if (parPermesos & (1 << nivell))
            return nivell;
    }
    return parNivell;
}

namespace {

// Whether the operation heads a group with an exclusive option, and whether a member has a level.
void GrupExclusiuNivell(int parIndex, bool& parTeOpcions, bool& parMembreAmbNivell)
{
    parTeOpcions = false;
    parMembreAmbNivell = false;
    // A group is the head's five digits followed by six characters per member: five digits and an
    // option sign. In "1010010101-" the head is 10100 and the member 10101, with "-" making the
    // group exclusive. An incomplete tail is ignored.
    for (const QString& grup : std::as_const(M61GLOB->GrupsOperacions)) {
        if (grup.left(5).toInt() - 10000 != parIndex)
            continue;
        bool opcions = false, ambNivell = false;
        for (int inici = 5; inici + 6 <= grup.size(); inici += 6) {
            opcions = opcions || grup.at(inici + 5) == u'-';
            ambNivell = ambNivell || DonaNivellOperacio(grup.mid(inici, 5).toInt() - 10000) != 0;
        }
        // Several groups may share a head, so their results are added together; groups without the
        // sign do not count.
        if (opcions) {
            parTeOpcions = true;
            parMembreAmbNivell = parMembreAmbNivell || ambNivell;
        }
    }
}

}  // namespace

QString TextAccessosNivell(const QString& parNivell, const std::function<bool(int)>& parTeNode)
{
    const QString plegat = PlegaNomNivell(parNivell);
    const bool narvex = parNivell.toUpper() == QLatin1String("NARVEX7");
    const bool nomesMarques = plegat == QLatin1String("SUPERVISOR") || plegat == QLatin1String("SOLO LECTURA");
    QString text;
    for (int i = 0; i < kOperacionsNivells; ++i) {
        if (narvex) {
            if (parTeNode && !parTeNode(10000 + i))
                continue;
        } else {
            bool teOpcions = false, membreAmbNivell = false;
            GrupExclusiuNivell(i, teOpcions, membreAmbNivell);
            // This changes the shared record: the head gets 3 if a member has some level,
            // otherwise 0. It must precede the comparison below, which reads that level.
            if (teOpcions)
                PosaNivellOperacio(i, membreAmbNivell ? 3 : 0);
        }
        const int marcaDefecte = M61GLOB->OnDonaMarcaDefecte ? M61GLOB->OnDonaMarcaDefecte(i) : 0;
        // For these two fixed levels a difference in level is not stored, just a difference in
        // mark.
        const bool nivellIgual = DonaNivellOperacio(i) == DonaNivellDefecte(i) || nomesMarques;
        if (nivellIgual && DonaMarcaOperacio(i) == marcaDefecte)
            continue;
        // Entries have a fixed width of four characters, three for the index padded with blanks
        // and one for the code: index 5 with level 1 and no mark is "  51". Operations equal to
        // their defaults are left out.
        text += QStringLiteral("%1").arg(i, 3, 10, QLatin1Char(' '))
                + CodiAccesDeNivell(DonaNivellOperacio(i), DonaMarcaOperacio(i) != 0);
    }
    return text;
}

bool GravaNivellTaula(TM61Taula& parTaula, const QString& parNivell, const std::function<bool(int)>& parTeNode)
{
    const QString plegat = PlegaNomNivell(parNivell);
    if (plegat == QLatin1String("SIN ACCESO"))
        return false;
    // The two fixed levels are added when missing, first with their name alone; another missing
    // name is refused.
    if (!BuscaNivellAcces(parTaula, parNivell)) {
        if (plegat != QLatin1String("SUPERVISOR") && plegat != QLatin1String("SOLO LECTURA"))
            return false;
        BloquejaFitxerTaula(parTaula);
        parTaula.Append();
        parTaula.FieldByName(QStringLiteral("A_NOMBRE")).SetAsString(parNivell);
        parTaula.Post();
    }
    const QString text = TextAccessosNivell(parNivell, parTeNode);
    if (!PosaEnEdicio(parTaula, 0))
        return false;
    parTaula.FieldByName(QStringLiteral("A_ACCESO")).SetAsString(text);
    parTaula.Post();
    return true;
}

void ObreTaulaNivells(TM61Taula& parTaula)
{
    AssignaTaulaNivells(parTaula);
    // The table is created when its file is missing, so existing levels are kept.
    if (!ExisteixFitxer(parTaula.DonaNomComplet(), true))
        parTaula.CreaTaula({{QStringLiteral("A_NOMBRE"), 1, 30, 0}, {QStringLiteral("A_ACCESO"), 16, 10, 0}});
    parTaula.Obre();
}
