#include "ExtraFieldDesignerInstall.h"

#include "M72.CampsExtra.Frame.h"

void InstallaDissenyCampsExtra()
{
    // A maintenance window's designer: three extra tabs, the window's own size not stored.
    OnObreDissenyCampsExtra = [](QWidget* parFinestra, tM72cExtraControls& parControls,
                                 const QColor& parColorMarcs) -> TM72cExtraFrame* {
        auto* disseny = new TM72cExtraFrameDisseny(parFinestra);
        disseny->Prepara(parFinestra, &parControls, parColorMarcs, 3, false, true);
        disseny->CanviaEventsFormContenidora();
        return disseny;
    };
}
