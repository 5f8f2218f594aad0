#pragma once

// "Seleccionar Usuario": a user who is not a supervisor logs in again through the log-in
// dialog; a supervisor picks another user from the search window over USUARIOS and that user is
// logged in (his password asked when he has one).

#include <QString>

class DbConnection;

// The search window's query of the users: code, name, last company (none without a year) and,
// when the table has it, the station mark.
QString DonaSQLSeleccioUsuari(DbConnection& parComu);

void SeleccionaUsuari();
