// TM61MainF's correspondence commands (a split of unit M61Main): the correspondence window and
// the e-mail footer of the company's INC table, edited through the RTF merge in its edit mode.

#include "M61Main.h"

#include "M61MAILE.h"
#include "M61MERGE.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"
#include "RtfOutput.h"
#include "TableList.h"

namespace m61maincorrespondencia {

constexpr int kSlotTaulaIncPeu = 18;
constexpr int kOperacioPeuEMail = 3104;
constexpr quint8 kConfiguracioPeuEMail = 5;

}  // namespace m61maincorrespondencia

void TM61MainF::CorrespondenciaUClick()
{
    ObreFinestraCorrespondencia();
}

void TM61MainF::PideeMail1Click()
{
    using namespace m61maincorrespondencia;
    try {
        // The company's INC table holds the footer; the users table is the merge's second source.
        TM61Taula& inc = DonaTaulaFitxer(kSlotTaulaIncPeu);
        TM61Taula usuaris;
        ObreTaula(usuaris, 0);
        tRTFMerge fusio;
        fusio.ModeFusio = kDestiRTFDefinir;
        fusio.TaulaDocuments = &inc;
        fusio.CampDocument = QStringLiteral("I_PPEMAIL");
        fusio.TaulesSecundaries[1] = &usuaris;
        fusio.FitxerRTFSortida.clear();
        fusio.NomesRegistreActual = true;
        fusio.NomDocument = TexteSenseHintM61(kOperacioPeuEMail).remove('&');
        ImprimeixFusioRTF(kDestiRTFDefinir, QString(), 0, kConfiguracioPeuEMail, &fusio, nullptr, nullptr);
        usuaris.Close();
    } catch (const EM72Error&) {
        // A company without its INC table has no footer to edit.
    }
}
