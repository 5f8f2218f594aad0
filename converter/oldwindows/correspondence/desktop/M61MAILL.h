#pragma once

// M61MAILL: TM61MAILLF, the list of the mail and fax spool's entries chosen by state, printed or
// previewed through the listing "M61MAILL" of the report library with the spool as "PSSPOOL"
// and the report functions ESTADO and DIA_HORA (rules in M61MAILL.Regles.h). The correspondence
// window's F4 on "Estado" opens it (TM61MAILEF::OnLlistatSpool, set at start-up).

#include "M61IMTH.h"
#include "M61LISR.h"

#include <QList>
#include <QString>

class TM61CheckBox;
class TM61PropietariTemporals;
class TM61RadioGroup;

class TM61MAILLF : public TTM61LISR {
    Q_OBJECT
public:
    explicit TM61MAILLF(QWidget* parPare = nullptr);

    TM61Marc* M61MarcEstat;
    TM61RadioGroup* Estat;  // "&Seleccionados", "&Todos"
    // Estat1 to Estat9, one per state code of CodisEstatLlistaEnviaments.
    QList<TM61CheckBox*> CaixesEstat;
    // Set by the window that opens the list: the sending user to restrict to (empty: all) and
    // the group flag ("0" or "1").
    QString CodiUsuari;
    QString Grup = QStringLiteral("0");

    void EstatClick();
    void BotonsIdentificaLListat(QObject* parBoto);
};

// The listing's preparation: the spool opened on a table the run owns, selected by the
// parameters, registered as "PSSPOOL" with the functions ESTADO and DIA_HORA; true (nothing is
// printed) when the spool cannot be opened. The table belongs to parPropietari, which the run keeps.
bool PreparaLlistaEnviaments(DadesTreball& parTreball, TM61PropietariTemporals& parPropietari);

// Shows the list modally over parPare for the group (series or single) and the user letter
// (empty for every user's entries).
int ObreLlistaEnviaments(QWidget* parPare, bool parEnSerie, const QString& parUsuari);
