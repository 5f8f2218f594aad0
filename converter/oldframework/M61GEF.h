#pragma once

// The user's mailing groups: selections of recipients (a table code and a condition) kept in
// the send-groups table of the data root, one file per module ("XXGEF.DBF"), slot 5 of the
// table list. The file is created on first opening and brought up to the current structure
// once; the window that lists the groups is TM61GEFF (desktop/M61GEF.h).

#include <QList>
#include <QString>

class TM61Taula;

// The send-groups file of the module: data root + module code + "GEF.DBF".
QString DonaNomFitxerGEF();
// Makes sure the send-groups file exists with the current structure and its index, and opens it
// in the table through slot 5.
void ObreTaulaGEF(TM61Taula& parTaula);
// Adds the field G_CAMPO to a file that lacks it, keeping its records in their order. A file
// that cannot be had exclusively, or a copy that cannot be made, leaves the file as it was: the
// old file stays until the new one is in its place.
void ActualitzaEstructuraGEF(TM61Taula& parTaula);

// One group of the list: its code and its name.
struct TM61GrupEnviament {
    QString Codi;
    QString Nom;
};
// The groups of a user in code order; a record with neither name nor condition is left out.
QList<TM61GrupEnviament> DonaGrupsEnviament(TM61Taula& parTaula, QChar parLletraUsuari);
