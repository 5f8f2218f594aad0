#pragma once

// tM72PreviewRTF, of the correspondence window's unit (split out as the report of one text): a
// text of the library printed or previewed as a report document of its own. The run's options
// name the text ("documento", "carpeta1".."carpeta5", see OpcionsPreviewTexte); with
// "{MembreteEnBlanco}" "S" the text's letterhead lines print empty.

#include "M72.FinestresDef.Llista.h"

class tM72PreviewRTF : public tM72LISRDef {
    Q_OBJECT
public:
    using tM72LISRDef::tM72LISRDef;
    std::unique_ptr<tM72LISRDef> CreaObjecte() const override { return std::make_unique<tM72PreviewRTF>(); }
    // With the document: one mail-merge part holding the text, over a query of exactly one row
    // on the common connection, so that the text prints once. A missing text is an empty page.
    bool Previ(QObject* parPart) const override;
};
