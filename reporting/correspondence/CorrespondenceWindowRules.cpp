/*
 * Decides the correspondence window's behaviour from plain values, so the rules can run without
 * the form. Apart from SerieMissatgesPendents, which queries the connection it is given, the
 * functions depend on their arguments alone and keep no state. The SQL builder and that query must
 * agree on whether LUSU is present, so both take the same supervisor flag.
 */
#include "CorrespondenceWindowRules.h"

#include "DbConnection.h"

QString SQLMissatgesPendentsCorrespondencia(bool parSupervisor)
{
    // The outer parentheses keep the user condition applied to all three states, since AND binds
    // tighter than OR.
    QString sql = QStringLiteral("SELECT S_SERIE\nFROM SPOOLER\n"
                                 "WHERE ((S_ESTADO='M') OR (S_ESTADO='N') OR (S_ESTADO='O'))");
    if (!parSupervisor)
        sql += QStringLiteral(" AND (S_CODUSU=:LUSU) ");
    sql += QStringLiteral("\nGROUP BY S_SERIE\nORDER BY S_SERIE");
    return sql;
}

std::optional<QString> SerieMissatgesPendents(DbConnection& parConnexio, const QString& parUsuari, bool parSupervisor)
{
    const tM72Opcions params = parSupervisor ? tM72Opcions() : DbParams({{QStringLiteral("LUSU"), parUsuari}});
    auto query = parConnexio.Open(SQLMissatgesPendentsCorrespondencia(parSupervisor), params);
    // Only the first row is read; ORDER BY makes it the lowest series.
    if (!query->Next())
        return std::nullopt;
    return query->Value(0).toString().trimmed();
}

tM72FocusEnvia DonaFocusEnvia(const tM72EstatFocusEnvia& e)
{
    // The order of these tests is the priority. The number is chosen only if the e-mail edit could
    // take the focus too; otherwise the later rules decide.
    if (e.CodiDestinatari == -1 && e.EMailPotFocus && e.NumeroPotFocus)
        return tM72FocusEnvia::Numero;
    if (e.EMailBuit && e.EMailPotFocus)
        return tM72FocusEnvia::EMail;
    if (e.AsuntoBuit && e.AsuntoPotFocus)
        return tM72FocusEnvia::Asunto;
    if (!e.MissatgeDonat)
        return tM72FocusEnvia::Missatge;
    if (e.AcceptarPotFocus)
        return tM72FocusEnvia::Acceptar;
    return tM72FocusEnvia::Cap;
}

bool RePagCanviaPagina(bool parPaginaEnvios, bool parFocusEnMissatge, bool parCtrl)
{
    return parCtrl || (parPaginaEnvios && !parFocusEnMissatge);
}

int PaginaVeinaSeleccionable(int parActual, const QList<bool>& parSeleccionables, bool parEndavant)
{
    const int pas = parEndavant ? 1 : -1;
    // The search does not wrap: from page 0 of {true, false, true}, forward gives 2 and backward
    // gives -1.
    for (int i = parActual + pas; i >= 0 && i < parSeleccionables.size(); i += pas)
        if (parSeleccionables[i])
            return i;
    return -1;
}

bool AcceptaAlcadaFinestraCorrespondencia(int parAlcadaNova, int parAlcadaActual, bool parDetallTextosMostrat,
                                          int parAlcadaPanellReixa)
{
    // Growing the window, or having no preview shown, is accepted whatever the panel's height.
    if (!parDetallTextosMostrat || parAlcadaNova > parAlcadaActual)
        return true;
    return parAlcadaPanellReixa + (parAlcadaNova - parAlcadaActual) > 150;
}

int AlcadaMinimaFinestraCorrespondencia(int parAlcadaActual, int parAlcadaPanellReixa)
{
    // Solves the acceptance rule for the new height, limited to between 0 and the present height.
    // With height 600 and panel 200 it gives 551, which leaves the panel 151.
    return qMax(0, qMin(parAlcadaActual, parAlcadaActual + 151 - parAlcadaPanellReixa));
}

bool AcceptaMidaSplitterDetall(int parMida, int parAlcadaPagina)
{
    // Both limits are exclusive: a page of 400 accepts 61 to 249.
    return parMida > 60 && parAlcadaPagina - parMida > 150;
}

bool AcceptaMidaSplitterArbre(int parMida, int parAmpladaClient)
{
    // A client width of 1000 accepts 201 to 499; at 701 or less no size passes.
    return parMida > 200 && parMida < parAmpladaClient - 500;
}

tM72CorrespondenciaTipusEnviament MediCorrespondenciaPermes(tM72CorrespondenciaTipusEnviament parMedi,
                                                            bool parFaxActiu)
{
    return parMedi == teFax && !parFaxActiu ? teCarta : parMedi;
}

QString TaulaDestinatariDeCamp(const QString& parPrograma2, const QString& parCamp, qint64 parCodi,
                               const tM72DadesPreclients& parPreclients)
{
    const QString programa = parPrograma2.toUpper();
    const QString camp = parCamp.toUpper();
    // This module has one recipient table, whatever the field or code.
    if (programa == QLatin1String("LG"))
        return QStringLiteral("LGSBC");
    struct tEntrada {
        const char* Programa;
        const char* Camp;
        const char* Taula;
    };
    static const tEntrada taula[] = {
        {"KV", "P_NUMERO", "KVPRO"}, {"KV", "V_NUMERO", "KVVEN"}, {"TX", "E_NUMERO", "TXEMP"},
        {"LM", "V_NUMERO", "LMVEN"}, {"LM", "C_NUMERO", "LMCLI"}, {"LM", "A_NUMERO", "LMAGE"},
        {"PY", "E_NUMERO", "PYEMP"}, {"PY", "T_NUMERO", "PYTRA"}, {"PY", "P_NUMERO", "PYPER"},
    };
    // Handled apart from the table because the code also counts. With Actius and Primer 5000, code
    // 5000 gives KVPCL and 4999 gives KVCLI. A Primer of 0 always gives KVCLI.
    if (programa == QLatin1String("KV") && camp == QLatin1String("C_NUMERO"))
        return parPreclients.Actius && parPreclients.Primer > 0 && parCodi >= parPreclients.Primer
            ? QStringLiteral("KVPCL")
            : QStringLiteral("KVCLI");
    // Program and field must both match, as V_NUMERO belongs to KV and LM with different tables.
    for (const tEntrada& entrada : taula)
        if (programa == QLatin1String(entrada.Programa) && camp == QLatin1String(entrada.Camp))
            return QString::fromLatin1(entrada.Taula);
    return QString();
}
