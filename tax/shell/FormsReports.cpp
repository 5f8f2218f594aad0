#include "FormsReports.h"

namespace {

constexpr int cTagLlistesFormularis = 10105;
constexpr int cTagLlistatFormularis = 10031;
constexpr int cTagFinestraFormularis = 10101;
constexpr tM72Color cColorFormularis = 0x004080;

}  // namespace

std::unique_ptr<tM72LISRDef> TTXFFLGF::CreaObjecte() const
{
    return std::make_unique<TTXFFLGF>();
}

tM72LisrDefArrayObjecteFormulari TTXFFLGF::DefineixPreguntes(tM72DadesDeThread*)
{
    tM72DialegDefObjecteFormulari titol;
    titol.Tipus = tM72DialegDefTipusObjecteTitol;
    titol.Tag = 47100;
    titol.Color = cColorFormularis;
    tM72DialegDefObjecteFormulari pautat;
    pautat.Tipus = tM72DialegDefTipusObjecteValorConstant;
    pautat.Name = QStringLiteral("{Pautado}");
    pautat.ValorPredefinit = QStringLiteral("N");
    return {titol, pautat};
}

tM72PropietatsGrupLlistes TTXLlistesFormularisDEFF::DefineixPropietatsGrupLlistes() const
{
    tM72PropietatsGrupLlistes p;
    p.NumTagMenu = cTagLlistesFormularis;
    p.NumTagCaption = 47000;
    p.NumTagProgramables = 0;
    p.Color = cColorFormularis;
    p.TagLlistaPredefinida = cTagLlistatFormularis;
    p.TagMantenimentAssociat = cTagFinestraFormularis;
    return p;
}

tM72ArrayDefLlistesFixes TTXLlistesFormularisDEFF::DefineixArrayLlistesFixes() const
{
    return {tM72DefLlistaFixa{[] { return std::make_unique<TTXFFLGF>(); }, QStringLiteral("TTXFFLGF"),
                              cTagLlistatFormularis, 2210, QString()}};
}

std::unique_ptr<tM72LlistDEFF> CreaLlistesFormularis()
{
    return std::make_unique<TTXLlistesFormularisDEFF>();
}
