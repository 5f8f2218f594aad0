#pragma once

// tM72FinestraActualitzacioModuls: the dialog that lists the add-on modules a feature needs and
// this installation lacks; accepted, the updater downloads each of them. Its options:
// "#numerrors#", "#error_<i>#" (the titles), and with one module "#titol#" and
// "#nommodulainstalar#".

#include "M72.Operacions.ActualitzacioModuls.Funcions.h"
#include "M72.TrarDef.h"

class tM72FinestraActualitzacioModuls : public tM72TrarDef {
    Q_OBJECT
public:
    explicit tM72FinestraActualitzacioModuls(QObject* AOwner = nullptr) : tM72TrarDef(AOwner) {}

    using tM72TrarDef::DefineixPreguntes;
    tM72LisrDefArrayObjecteFormulari DefineixPreguntes(tM72DadesDeThread* parThread,
                                                       const tM72Opcions& parOpcionsConstants) override;
};

// The dialog for these missing modules (caption text 3600): true when accepted.
bool MostraDialegModulsAbsents(const QList<tM72ModulAbsent>& parAbsents);
