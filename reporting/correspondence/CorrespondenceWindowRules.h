#pragma once

// The correspondence window's rules without widgets: the check of messages that need the user's
// attention when the window opens, where Envia leaves the focus, the page keys, the sizes the
// window and its splitters accept, the medium a request gives, and the recipient table behind
// the record a maintenance window shows.

#include "SendingThread.h"

#include <QList>
#include <QString>

#include <optional>

class DbConnection;

// The spooler's failed messages (fax busy "M", no answer "N", error "O") by S_SERIE, the user's
// own (parameter LUSU) unless a supervisor.
QString SQLMissatgesPendentsCorrespondencia(bool parSupervisor);
// The first S_SERIE of those messages ("N" sorts before "S"); none when there are none.
std::optional<QString> SerieMissatgesPendents(DbConnection& parConnexio, const QString& parUsuari, bool parSupervisor);

// What Envia knows of the form when it chooses the focus.
struct tM72EstatFocusEnvia {
    int CodiDestinatari = -1;
    bool MissatgeDonat = false;
    bool NumeroPotFocus = true;
    bool EMailBuit = true;
    bool EMailPotFocus = true;
    bool AsuntoBuit = true;
    bool AsuntoPotFocus = true;
    bool AcceptarPotFocus = true;
};
enum class tM72FocusEnvia : quint8 { Numero, EMail, Asunto, Missatge, Acceptar, Cap };
// The first rule that applies: the number without a recipient code (while the e-mail edit can
// take the focus), an empty e-mail, an empty subject, the message when none was given, the
// accept button.
tM72FocusEnvia DonaFocusEnvia(const tM72EstatFocusEnvia& parEstat);

// Page Up changes page with Ctrl on any page, without it only on the sending page while the
// message editor does not have the focus.
bool RePagCanviaPagina(bool parPaginaEnvios, bool parFocusEnMissatge, bool parCtrl);
// The next (or previous) page after parActual that can be selected; -1 when there is none.
int PaginaVeinaSeleccionable(int parActual, const QList<bool>& parSeleccionables, bool parEndavant);

// A new window height while the texts' preview is shown: refused when it is not greater than
// the present one and the texts grid's panel, changed by the same amount, would be 150 or less.
bool AcceptaAlcadaFinestraCorrespondencia(int parAlcadaNova, int parAlcadaActual, bool parDetallTextosMostrat,
                                          int parAlcadaPanellReixa);
// The least height that rule accepts from that height and panel.
int AlcadaMinimaFinestraCorrespondencia(int parAlcadaActual, int parAlcadaPanellReixa);
// A grid and its detail (texts and state pages): above 60 and leaving more than 150 of the page.
bool AcceptaMidaSplitterDetall(int parMida, int parAlcadaPagina);
// The folder tree beside the texts grid: above 200 and below the client width less 500.
bool AcceptaMidaSplitterArbre(int parMida, int parAmpladaClient);

// The medium actually used: fax only with an active fax product, else a letter.
tM72CorrespondenciaTipusEnviament MediCorrespondenciaPermes(tM72CorrespondenciaTipusEnviament parMedi,
                                                            bool parFaxActiu);

// The program's initial data the commercial product's customers depend on.
struct tM72DadesPreclients {
    bool Actius = false;   // I_PRECLI is "S"
    qint64 Primer = 0;     // I_NPRECLI
};
// The recipient table of a record of that module code and code field; empty when none.
QString TaulaDestinatariDeCamp(const QString& parPrograma2, const QString& parCamp, qint64 parCodi,
                               const tM72DadesPreclients& parPreclients);
