#include "SII.Tractaments.TransformacioVer18.h"

#include "SII.Defs.Varini.h"
#include "UpgradeNames.h"

namespace {

// The VAT period as two digits: the last two of the month column.
QString ompleRPerIva(const QString& parTaula)
{
    return QStringLiteral("UPDATE ") + parTaula
           + QStringLiteral(" SET R_PER_IVA=LPAD(TRIM(CAST(MOD(R_MES_IVA,100) AS CHAR(2))),2,'0')");
}

}  // namespace

QList<tTXCanvisTaula> tSIILGTransformaSIIVer1_1::CanvisColumnes() const
{
    tTXCanvisTaula siia{taula("SIIA"),
                        {Afegeix(Q("R_REF_EXT"), Text(30), Q("R_DESCRIP")), Afegeix(Q("R_FS_72_73"), Text(1), Q("R_REF_EXT")),
                         Afegeix(Q("R_D_PLAZO"), Text(1), Q("R_FS_72_73")), Afegeix(Q("R_MER_GAS"), Text(1), Q("R_EMIT_TER")),
                         Afegeix(Q("R_CON"), TextAmbDefecte(1, Q("S")), Q("R_CUPON")),
                         AfegeixAlFinalFirebird(Q("R_PER_IVA"), Text(2), Q("R_MES_IVA"))}};
    tTXCanvisTaula siib{taula("SIIB"),
                        {Afegeix(Q("R_REF_EXT"), Text(30), Q("R_DESCRIP")), Afegeix(Q("R_FS_72_73"), Text(1), Q("R_REF_EXT")),
                         Afegeix(Q("R_D_PLAZO"), Text(1), Q("R_FS_72_73")), Afegeix(Q("R_PER_IVA"), Text(2), Q("R_MES_IVA"))}};
    tTXCanvisTaula siif{taula("SIIF"),
                        {AfegeixAlFinalFirebird(Q("R_REF_EXT"), TextSenseDefecte(30), Q("R_REG_DEF")),
                         AfegeixAlFinalFirebird(Q("R_REG_ACU"), TextSenseDefecte(15), Q("R_REF_EXT"))}};
    tTXCanvisTaula siig{taula("SIIG"),
                        {AfegeixAlFinalFirebird(Q("R_REF_EXT"), TextSenseDefecte(30), Q("R_FAC_DOC")),
                         AfegeixAlFinalFirebird(Q("R_REG_ACU"), TextSenseDefecte(15), Q("R_REF_EXT")),
                         AfegeixAlFinalFirebird(Q("R_D_PLAZO"), TextSenseDefecte(1), Q("R_REG_ACU"))}};
    return {siia, siib, siif, siig};
}

QStringList tSIILGTransformaSIIVer1_1::SentenciesDades() const
{
    // Every issued invoice counts as in the books; lines numbered 0 become line 50.
    return {ompleRPerIva(taula("SIIA")), QStringLiteral("UPDATE ") + taula("SIIA") + QStringLiteral(" SET R_CON='S' "),
            QStringLiteral("UPDATE ") + taula("SIIAA") + QStringLiteral(" SET R_LINEA=50 WHERE R_LINEA=0"),
            ompleRPerIva(taula("SIIB"))};
}
