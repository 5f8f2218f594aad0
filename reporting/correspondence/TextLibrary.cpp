/*
 * Lists the folders and texts kept in TEXTOS and reads or replaces a text's content. A folder path
 * is turned into SQL conditions on its five level columns, with values travelling as parameters P1
 * to P5. Both folder listings go through llegeixCarpetes, which adds the access rules, while the
 * text calls match the path exactly through condicioCarpetaExacta. Queries take their connection
 * from ConnexioTextos, which opens the database on the main thread's context first, so that
 * context must exist before any of them runs.
 */
#include "TextLibrary.h"

#include "DbConnection.h"
#include "M72.BD.h"
#include "M72.Defs.Errors.h"

namespace bibliotecaTextos {

// Throws rather than returning null, so callers can use the reference without a test.
tM72DadesDeThread& contextPrincipal()
{
    tM72DadesDeThread* context = ThreadPrincipal();
    if (!context)
        throw EM72Error(QStringLiteral("No hay ningún contexto de base de datos principal"));
    return *context;
}

// Levels count from 1 here and in parametre, while the path array counts from 0; hence the i + 1
// in the loops.
QString nivell(int parNivell)
{
    return QStringLiteral("X_CARPETA") + QString::number(parNivell);
}

QString parametre(int parNivell)
{
    return QStringLiteral("P") + QString::number(parNivell);
}

// Every level equal to the path's (empty levels to the empty string).
QString condicioCarpetaExacta(const tM72CarpetaTextos& parCarpeta, tM72Opcions& parParams)
{
    // Besides returning the condition, this fills P1 to P5 in parParams, which must then go with
    // the query. Empty levels are compared too: {"A","B","","",""} matches rows of A/B itself, not
    // those of A/B/C.
    QStringList parts;
    for (int i = 0; i < 5; ++i) {
        parts << nivell(i + 1) + QStringLiteral("=:") + parametre(i + 1);
        parParams.fPosaValorOpcio(parametre(i + 1), parCarpeta[size_t(i)]);
    }
    return parts.join(QStringLiteral(" AND "));
}

QString accesLlistat(const QString& parAcces)
{
    const QString acces = parAcces.trimmed();
    if (acces == QStringView(u"R") || acces == QStringView(u"V"))
        return acces;
    // Anything but an exact "R" or "V" counts as shared, including an empty or lower-case letter.
    return QStringLiteral("U");
}

tM72Correspondencia_InfoTexte infoDeFila(const DbQuery& parQuery, bool parAmbNom)
{
    tM72Correspondencia_InfoTexte info;
    info.X_CARPETA1 = parQuery.Value(QStringLiteral("X_CARPETA1")).toString().trimmed();
    info.X_CARPETA2 = parQuery.Value(QStringLiteral("X_CARPETA2")).toString().trimmed();
    info.X_CARPETA3 = parQuery.Value(QStringLiteral("X_CARPETA3")).toString().trimmed();
    info.X_CARPETA4 = parQuery.Value(QStringLiteral("X_CARPETA4")).toString().trimmed();
    info.X_CARPETA5 = parQuery.Value(QStringLiteral("X_CARPETA5")).toString().trimmed();
    info.X_ACCESO = parQuery.Value(QStringLiteral("X_ACCESO")).toString().trimmed();
    info.X_USUARIO = parQuery.Value(QStringLiteral("X_USUARIO")).toString().trimmed();
    // Pass parAmbNom as true only when the query selects X_NOMBRE and X_FECHA; the folder query
    // selects neither.
    if (parAmbNom) {
        info.X_NOMBRE = parQuery.Value(QStringLiteral("X_NOMBRE")).toString().trimmed();
        const QVariant data = parQuery.Value(QStringLiteral("X_FECHA"));
        // A column that holds a date without a time is given midnight; other types go through
        // toDateTime.
        info.X_FECHA = data.typeId() == QMetaType::QDate ? QDateTime(data.toDate(), QTime(0, 0)) : data.toDateTime();
    }
    return info;
}

}  // namespace bibliotecaTextos
using namespace bibliotecaTextos;

int ProfunditatCarpeta(const tM72CarpetaTextos& parCarpeta)
{
    int profunditat = 0;
    // Counting stops at the first gap: {"A","","C","",""} has depth 1. The bound is tested first,
    // so a full path never reads past the fifth level.
    while (profunditat < 5 && !parCarpeta[size_t(profunditat)].isEmpty())
        ++profunditat;
    return profunditat;
}

bool PotCanviarFilaTextos(const QString& parAcces, const QString& parPropietari, const QString& parUsuari,
                          bool parSupervisor)
{
    if (parSupervisor)
        return true;
    // Normalised first, so a row with an unknown access letter is treated as shared and anyone may
    // change it.
    const QString acces = accesLlistat(parAcces);
    if (acces == QStringView(u"U"))
        return true;
    // Owner and user are compared without outer blanks but with letter case kept, unlike the
    // listings, which ignore case.
    return acces == QStringView(u"R") && parPropietari.trimmed() == parUsuari.trimmed();
}

DbConnection& ConnexioTextos()
{
    tM72DadesDeThread& context = contextPrincipal();
    // Requested at every call, so callers need not have run ObraTaules before.
    context.ObraBDTextesiAnnexes();
    return context.ConnexioTextesiAnnexes();
}

void tM72Correspondencia_B::ObraTaules()
{
    tM72DadesDeThread& context = contextPrincipal();
    context.ObraBDTextesiAnnexes();
    context.ObraBDCorrespondencia();
}

// parCondicio goes into the SQL as it is, so it must be built from column names and placeholders,
// with its values in parParams.
tM72Correspondencia_RelacioTextes tM72Correspondencia_B::llegeixCarpetes(const QString& parUsuari,
                                                                         const QString& parCondicio,
                                                                         const tM72Opcions& parParams) const
{
    // Copied because the user's parameter may be added below.
    tM72Opcions params = parParams;
    // An empty name marks a folder's own row; the second condition leaves out rows that belong to
    // no folder.
    QString sql = QStringLiteral("SELECT X_CARPETA1,X_CARPETA2,X_CARPETA3,X_CARPETA4,X_CARPETA5,X_ACCESO,X_USUARIO "
                                 "FROM TEXTOS WHERE X_NOMBRE='' AND X_CARPETA1<>''");
    if (!parCondicio.isEmpty())
        sql += QStringLiteral(" AND ") + parCondicio;
    if (!parUsuari.isEmpty()) {
        // This filter follows the user passed in; the loop below checks the logged-in user as
        // well, so a private folder must pass both when a user is given.
        sql += QStringLiteral(" AND (X_ACCESO<>'V' OR X_USUARIO=:USUARI)");
        params.fPosaValorOpcio(QStringLiteral("USUARI"), parUsuari);
    }
    sql += QStringLiteral(" ORDER BY X_CARPETA1,X_CARPETA2,X_CARPETA3,X_CARPETA4,X_CARPETA5");
    const QString jo = contextPrincipal().LUsuari().toLower();
    tM72Correspondencia_RelacioTextes carpetes;
    auto q = ConnexioTextos().Open(sql, params);
    while (q->Next()) {
        tM72Correspondencia_InfoTexte info = infoDeFila(*q, false);
        // Another user's private folder is never listed, not even to a supervisor.
        if (info.X_ACCESO == QStringView(u"V") && info.X_USUARIO.toLower() != jo)
            continue;
        carpetes << info;
    }
    return carpetes;
}

tM72Correspondencia_RelacioTextes tM72Correspondencia_B::DonaCarpetes(const QString& parUsuari) const
{
    return llegeixCarpetes(parUsuari, QString(), tM72Opcions());
}

tM72Correspondencia_RelacioTextes tM72Correspondencia_B::DonaCarpetesDeCarpeta(const QString& parUsuari,
                                                                               const tM72CarpetaTextos& parCarpeta) const
{
    // For {"A","B","","",""} this builds X_CARPETA1=:P1 AND X_CARPETA2=:P2 AND X_CARPETA3<>'' AND
    // X_CARPETA4='' AND X_CARPETA5='', which finds A/B/C but neither A/B nor A/B/C/D.
    QStringList parts;
    tM72Opcions params;
    bool primerBuit = true;
    bool passat = false;
    for (int i = 0; i < 5; ++i) {
        const QString& valor = parCarpeta[size_t(i)];
        if (!passat && !valor.isEmpty()) {
            parts << nivell(i + 1) + QStringLiteral("=:") + parametre(i + 1);
            params.fPosaValorOpcio(parametre(i + 1), valor);
            continue;
        }
        // Once a level is empty, later ones are ignored even if filled: {"A","","C","",""} lists
        // the folders below A.
        passat = true;
        // The first empty level must hold a name, which excludes the folder itself; the levels
        // after it must be empty, which excludes deeper ones.
        if (primerBuit) {
            parts << nivell(i + 1) + QStringLiteral("<>''");
            primerBuit = false;
        } else {
            parts << nivell(i + 1) + QStringLiteral("=''");
        }
    }
    // Five levels given: nothing lies below.
    if (!passat)
        return {};
    return llegeixCarpetes(parUsuari, parts.join(QStringLiteral(" AND ")), params);
}

tM72Correspondencia_RelacioTextes tM72Correspondencia_B::DonaTextosDeCarpeta(const QString& parUsuari,
                                                                             const tM72CarpetaTextos& parCarpeta) const
{
    tM72Opcions params;
    // The call inside this expression also puts P1 to P5 into params. The name condition leaves
    // out the folder's own row.
    QString sql = QStringLiteral("SELECT X_CARPETA1,X_CARPETA2,X_CARPETA3,X_CARPETA4,X_CARPETA5,X_NOMBRE,X_ACCESO,"
                                 "X_USUARIO,X_FECHA FROM TEXTOS WHERE ")
                  + condicioCarpetaExacta(parCarpeta, params) + QStringLiteral(" AND X_NOMBRE<>''");
    if (!parUsuari.isEmpty()) {
        sql += QStringLiteral(" AND (X_ACCESO<>'V' OR X_USUARIO=:USUARI)");
        params.fPosaValorOpcio(QStringLiteral("USUARI"), parUsuari);
    }
    sql += QStringLiteral(" ORDER BY X_NOMBRE");
    const QString usuari = parUsuari.toLower();
    tM72Correspondencia_RelacioTextes textos;
    auto q = ConnexioTextos().Open(sql, params);
    while (q->Next()) {
        tM72Correspondencia_InfoTexte info = infoDeFila(*q, true);
        info.X_ACCESO = accesLlistat(info.X_ACCESO);
        // Repeats the SQL filter on trimmed values and without regard to letter case, after the
        // access letter has been normalised.
        if (!parUsuari.isEmpty() && info.X_ACCESO == QStringView(u"V") && info.X_USUARIO.toLower() != usuari)
            continue;
        // The levels read from the row were trimmed; putting back the path asked for lets
        // Carpeta() return exactly what the caller used, ready for the content calls.
        for (int i = 0; i < 5; ++i) {
            QString* nivells[] = {&info.X_CARPETA1, &info.X_CARPETA2, &info.X_CARPETA3, &info.X_CARPETA4,
                                  &info.X_CARPETA5};
            *nivells[i] = parCarpeta[size_t(i)];
        }
        textos << info;
    }
    return textos;
}

QByteArray tM72Correspondencia_B::DonaContingutTexte(const QString& parNomTexte, const tM72CarpetaTextos& parCarpeta)
{
    tM72Opcions params;
    params.fPosaValorOpcio(QStringLiteral("NOM"), parNomTexte);
    auto q = ConnexioTextos().Open(QStringLiteral("SELECT X_TEXTO FROM TEXTOS WHERE ")
                                       + condicioCarpetaExacta(parCarpeta, params) + QStringLiteral(" AND X_NOMBRE=:NOM"),
                                   params);
    // An empty result does not prove the text is missing, since an existing text without content
    // gives the same.
    if (!q->Next())
        return {};
    const QVariant valor = q->Value(0);
    // Content that does not arrive as bytes is taken as text and encoded in UTF-8.
    return valor.typeId() == QMetaType::QByteArray ? valor.toByteArray() : valor.toString().toUtf8();
}

// Success is judged by the number of rows updated. parNomTexte must not be empty: an empty name
// would match the folder's own row and store the content there.
bool tM72Correspondencia_B::GravaContingutTexte(const QString& parNomTexte, const tM72CarpetaTextos& parCarpeta,
                                                const QByteArray& parContingut)
{
    tM72Opcions params;
    params.fPosaValorOpcio(QStringLiteral("NOM"), parNomTexte);
    params.fPosaValorOpcio(QStringLiteral("TEXTO"), parContingut);
    return ConnexioTextos().ExecSQL(QStringLiteral("UPDATE TEXTOS SET X_TEXTO=:TEXTO WHERE ")
                                        + condicioCarpetaExacta(parCarpeta, params) + QStringLiteral(" AND X_NOMBRE=:NOM"),
                                    params)
           > 0;
}
