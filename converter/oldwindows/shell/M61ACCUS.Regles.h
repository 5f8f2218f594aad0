#pragma once

// M61ACCUS, the users' access levels of the open company (the rules without widgets of the
// assignment window): the level names in the user's language, the levels the list offers, the
// users with their stored level, their saving into the company's user-levels table and the rows
// of the printed list. Qt Core only.

#include "M61TAULA.h"

#include <QString>
#include <QStringList>

#include <array>

// One user row: code, name and the level in its stored (Spanish) form.
struct TTipusDades {
    QString Codi;
    QString Nom;
    QString Nivell;
};

// At most 200 users, rows 1 to 200 (row 0 unused); the first row with a blank code ends the list.
constexpr int kMaximUsuarisAccus = 200;
using tMatriuDades = std::array<TTipusDades, kMaximUsuarisAccus + 1>;

// The four built-in levels, stored form.
inline const QString kNivellPredeterminat = QStringLiteral("Predeterminado");
inline const QString kNivellSupervisor = QStringLiteral("Supervisor");

// Stored name to the name shown in that language (1 Spanish; any other Catalan), and back.
QString DonaNomNivellIdioma(const QString& parNom, int parIdioma);
QString DonaNomNivellIntern(const QString& parNom, int parIdioma);

// The names the level list offers, shown form: the four built-in levels, then every level of
// the access-level names table (read from its first record) that is none of them and is not the
// web-server level "NARVEX7" in any letter case.
QStringList NivellsLlistaAccus(TM61Taula& parNomsNivells, int parIdioma);

// Fills the array from the users table (record order, at most 200 users) and the company's
// user-levels table (tag TAG1): the first user is the supervisor (level "Supervisor"), the
// others take their stored level when it is one of parNivellsIntern (stored forms), else
// "Predeterminado". Answers the supervisor's row (1, or 0 with no users).
int CarregaMatriuAccus(tMatriuDades& parMatriu, TM61Taula& parUsuaris, TM61Taula& parNivellsUsuaris,
                       const QStringList& parNivellsIntern);

// Writes every row of the array into the user-levels table: a found record gets its level; a
// missing one is appended only for a level other than "Predeterminado". Each change posted.
void GravaMatriuAccus(const tMatriuDades& parMatriu, TM61Taula& parNivellsUsuaris);

// The rows of the printed list, appended to the open report table "ACCUSTEM" (TERMINAL,
// USUARIO, NIVEL), stored forms.
void CarregaLlistatNivellsUsuaris(TM61Taula& parLlistat, TM61Taula& parUsuaris, TM61Taula& parNivellsUsuaris);
// The field structure of "ACCUSTEM".
QList<M61EstrucCamp> EstructuraLlistatAccus();
