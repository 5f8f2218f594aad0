/*
 * Reads old access levels and access groups and inserts them in batches into the current tables.
 * Both copies pair old fields with new columns by name, so an old field without a column of that
 * name is left out, and each copy rewrites one field on the way: the rights text of a level, or
 * the level name of a group. The group copy checks that name against ACCESOS in the common
 * database, so custom levels have to be there before the groups are copied, or their names give
 * way to the default. Progress is reported after each batch, and a true answer ends the copy.
 */
#include "TRAccessos.h"

#include "DbConnection.h"
#include "DbMetadata.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"
#include "OldUtilities.h"
#include "TRCopiaTaula.h"
#include "TRDadesComunes.h"
#include "TRTRAR.Regles.h"

namespace {

// The old table's fields that are columns of the current table, in the old order.
void MapaColumnes(TM61Taula& parTaula, DbConnection& parConnexio, const QString& parTaulaNova, QList<int>& parPosicions,
                  QStringList& parNoms)
{
    // Both sides are compared in upper case. parPosicions and parNoms grow together: entry i holds
    // the old field's index in one and its column in the other, and i is also the parameter's
    // place in the insert.
    QStringList columnes;
    for (const DbColumnInfo& columna : DbTableColumns(parConnexio, parTaulaNova))
        columnes << columna.Name.toUpper();
    const QStringList camps = parTaula.FieldNames();
    for (int i = 0; i < camps.size(); ++i)
        if (columnes.contains(camps.at(i).toUpper())) {
            parPosicions << i;
            parNoms << camps.at(i).toUpper();
        }
}

QStringList NomsNivellsAcces(DbConnection& parComuna)
{
    QStringList noms;
    const auto consulta = parComuna.Open(QStringLiteral("SELECT A_NOMBRE FROM ACCESOS ORDER BY A_NOMBRE"));
    while (consulta->Next())
        noms << consulta->Value(0).toString().trimmed();
    // The default names count as known even when ACCESOS has no such row, so a group that refers
    // to one of them keeps it.
    for (const QString& perDefecte : {QStringLiteral("Predeterminado"), QStringLiteral("Supervisor"),
                                      QStringLiteral("Sólo Lectura"), QStringLiteral("Sin Acceso")})
        if (!noms.contains(perDefecte))
            noms << perDefecte;
    return noms;
}

}  // namespace

QString LletraNivellAcces(QChar parNivell)
{
    switch (parNivell.unicode()) {
    case u'1':
    case u'4': return QStringLiteral("L");
    case u'2':
    case u'5': return QStringLiteral("T");
    case u'6':
    case u'7': return QStringLiteral("S");
    default: return QStringLiteral("N");
    }
}

QString ConverteixAccesOperacions(const QString& parText, const QList<tTRTripletaAcces>& parTripletes)
{
    QString text = parText;
    text.replace(u' ', u'0');
    QString resultat;
    // With the text " 125", which the replacement turns into "0125", the key is "10012" and the
    // level "5". An entry with Antiga 10012, Nova 20034 and Grup 20000 then gives the line
    // "20034=T" followed by "20000=,20034".
    for (qsizetype posicio = 0; posicio < text.size(); posicio += 4) {
        const QString grup = text.mid(posicio, 4);
        const QString clau = QStringLiteral("10") + grup.left(3);
        // A last group shorter than four characters has no level digit; the null character then
        // takes the default letter "N".
        const QChar nivell = grup.size() > 3 ? grup.at(3) : QChar();
        for (const tTRTripletaAcces& tripleta : parTripletes) {
            if (QString::number(tripleta.Antiga) != clau)
                continue;
            resultat += QString::number(tripleta.Nova) + u'=' + LletraNivellAcces(nivell) + QStringLiteral("\r\n");
            if (nivell == u'3' || nivell == u'4' || nivell == u'5' || nivell == u'7')
                resultat += QString::number(tripleta.Grup) + QStringLiteral("=,") + QString::number(tripleta.Nova)
                            + QStringLiteral("\r\n");
            // The first entry with the old number decides; later ones with the same number are not
            // looked at.
            break;
        }
    }
    return resultat;
}

void TraspassaAccessos(tTRFinestraTraspas& parFinestra, const QString& parPrograma, DbConnection& parConnexio)
{
    QList<tTRTripletaAcces> tripletes;
    // The hook may be unset. The list then stays empty, just as for a module without entries.
    if (ProcedureConversioAccessos)
        ProcedureConversioAccessos(parPrograma, tripletes);
    if (!tripletes.isEmpty())
        TraspassaNivellsAcces(parFinestra, parPrograma, parConnexio, tripletes);
}

void TraspassaNivellsAcces(tTRFinestraTraspas& parFinestra, const QString& parPrograma, DbConnection& parConnexio,
                           const QList<tTRTripletaAcces>& parTripletes)
{
    TM61Taula antiga;
    ObreTaulaAntigaSenseIndex(antiga, M61GLOB->CarpetaArrel, parPrograma + QStringLiteral("ACC"));
    const int total = TotalRegistresPas(antiga);
    QList<int> posicions;
    QStringList noms;
    MapaColumnes(antiga, parConnexio, QStringLiteral("ACCESOS"), posicions, noms);
    // With no column in common there is nothing to name in an insert.
    if (noms.isEmpty())
        return;
    tTRConsultaLot consulta(parConnexio, SentenciaInsercio(QStringLiteral("ACCESOS"), noms), static_cast<int>(noms.size()));
    int pendents = 0, llegits = 0;
    while (!antiga.Eof()) {
        ++llegits;
        for (int i = 0; i < posicions.size(); ++i) {
            if (noms.at(i) == QLatin1String("A_ACCESO"))
                consulta.PosaValor(i, pendents,
                                   ConverteixAccesOperacions(antiga.FieldByName(QStringLiteral("A_ACCESO")).AsString(),
                                                             parTripletes));
            else
                AssignaParametreCamp(antiga, posicions.at(i), consulta, i, pendents);
        }
        ++pendents;
        antiga.Next();
        // Next() has already run, so Eof() here means that the record just bound was the last one,
        // and a part-filled lot is sent too. With a lot size of 100, 250 records go as 100, 100
        // and 50.
        if (pendents == consulta.MidaLot() || (antiga.Eof() && pendents > 0)) {
            consulta.Executa(pendents);
            pendents = 0;
            if (MostraProgresPas(parFinestra, kTextAccessos, llegits, total))
                return;
        }
    }
}

void TraspassaGrupsAcces(tTRFinestraTraspas& parFinestra, const QString& parPrograma, const QString& parCarpeta,
                         const QString& parEmpresa, DbConnection& parConnexioEmpresa)
{
    QStringList nivells;
    {
        // The common connection lives only in this block; the names are taken out of it before the
        // company's records are copied.
        DbConnection comuna;
        if (!ObreBDComunaTraspas(parPrograma, comuna))
            return;
        nivells = NomsNivellsAcces(comuna);
    }
    TM61Taula antiga;
    ObreTaulaAntigaSenseIndex(antiga, parCarpeta, parPrograma + QStringLiteral("ACU") + m61::NormalitzaCodiEmpresa(parEmpresa));
    const QString taulaNova = parPrograma + QStringLiteral("ACU");
    QList<int> posicions;
    QStringList noms;
    MapaColumnes(antiga, parConnexioEmpresa, taulaNova, posicions, noms);
    if (noms.isEmpty())
        return;
    tTRConsultaLot consulta(parConnexioEmpresa, SentenciaInsercio(taulaNova, noms), static_cast<int>(noms.size()));
    const int total = TotalRegistresPas(antiga);
    int pendents = 0, copiats = 0;
    while (!antiga.Eof()) {
        if (antiga.FieldByName(QStringLiteral("A_CODIGO")).AsString().trimmed() != QStringLiteral("Ç")) {
            for (int i = 0; i < posicions.size(); ++i) {
                if (noms.at(i) == QLatin1String("A_GRUPO")) {
                    const QString grup = antiga.FieldByName(QStringLiteral("A_GRUPO")).AsString().trimmed();
                    consulta.PosaValor(i, pendents, nivells.contains(grup) ? grup : QStringLiteral("Predeterminado"));
                } else {
                    AssignaParametreCamp(antiga, posicions.at(i), consulta, i, pendents);
                }
            }
            ++pendents;
            ++copiats;
        }
        antiga.Next();
        // This test stands outside the "Ç" check on purpose of order: when the last record is
        // passed over, the rows bound before it still have to be sent.
        if (pendents == consulta.MidaLot() || (antiga.Eof() && pendents > 0)) {
            consulta.Executa(pendents);
            pendents = 0;
            if (MostraProgresPas(parFinestra, kTextGrupsAcces, copiats, total))
                return;
        }
    }
}
