// M61BOTO, the pictures: names and variants.

#include "M61BOTO.Imatges.h"

#include <array>

namespace {

// Turns picture numbers into resource names and swaps a picture for its disabled, focused or plain
// counterpart. The name table is indexed directly by the tImatgeaPosar ordinal, while the variants
// come from two pair tables searched by one shared helper. Everything here is constant data and
// pure lookup, so calls may come in any order. Entries must stay in step with the enum: an entry
// inserted or dropped in the middle shifts the name of each later picture. A list that is too
// short still compiles, leaving null pointers at the end; one that is too long does not.
constexpr std::array<const char*, kNombreImatgesM61> kRecursos {
    "",
    "BOTOANTERIOR", "BOTOSIGUIENTE", "BOTO_DEL", "BOTO_ESC_SALIR", "BOTO_ESC_SALIR",
    "BOTO_F1", "BOTO_F2", "BOTO_F2_EMAILFAX", "BOTO_F2_SERIEEMAILFAX", "BOTO_F2_ORDRE", "BOTO_F2_CORRECTOR",
    "BOTO_F3", "BOTO_F3_DESACTIVAR", "BOTO_F4", "BOTO_F4_EXPORTAR", "BOTO_F4_FITXA", "BOTO_F4_MANTENIMENT",
    "BOTO_F4_PROCES", "BOTO_F4_GRUPOBUSCA", "BOTO_F4_CANCELAGRUPOBUSCA",
    "BOTO_FIN_CARTA", "BOTO_FIN_EMAIL", "BOTO_FIN_FAX", "BOTO_FIN_FINAL", "BOTO_FIN_GRAVAR",
    "BOTO_FIN_PRESENTAR", "BOTO_FIN_IMPRES", "BOTO_FIN_SERIEFAX", "BOTO_FIN_SERIEEMAIL", "BOTO_FIN_ULTIM",
    "BOTO_INI_CANC_CAMP", "BOTO_INI_CANCELAR", "BOTO_INI_MODIFICAR", "BOTO_INI_PRIMER", "BOTO_INI_RECTIFICAR",
    "BOTO_INS_COPIAR", "BOTO_INS_PEGAR", "BOTO_INS_RECTIFICAR", "BOTO_INS_REFERENCIA",
    "BOTO_INT_ACEPTAR", "BOTO_INT_ACEPTAR", "BOTO_INT_ENVIA", "BOTO_INT_ENVIA",
    "BOTO_INT_GRAVAR", "BOTO_INT_GRAVAR", "BOTO_INT_IMPRIMIR", "BOTO_INT_IMPRIMIR",
    "BOTO_INT_PANTALLA", "BOTO_INT_PANTALLA",
    "BOTO_LLARG_PRN", "BOTO_LLARG_RETRY", "BOTO_LLARG_CANCEL", "BOTO_LLARG_OK",
    "BOTO_PREVIEW_AMPLADA", "BOTO_PREVIEW_ANTERIOR", "BOTO_PREVIEW_CONFIG", "BOTO_PREVIEW_FGRAN",
    "BOTO_PREVIEW_FPETIT", "BOTO_PREVIEW_PLANA", "BOTO_PREVIEW_PRIMER", "BOTO_PREVIEW_REAL",
    "BOTO_PREVIEW_SEGUENT", "BOTO_PREVIEW_ULTIM",
    "BOTO_CONFIG", "BOTO_REDEF_DOC", "BOTO_REDEF_TXT", "BOTO_REDEF_GRAFIC", "BOTO_ASTERISK", "BOTO_CAMPS_EXTRA",
    "BOTO_FILTRE", "BOTO_FILTRE_DESACTIVAT", "BOTO_SIGNE_+", "BOTO_SIGNE_-", "BOTO_SUBSTITUIR",
    "IMATGE_BUSCAR", "IMATGE_REFERENCIA", "IMATGE_C_AFEGITS", "IMATGE_AVPAG", "IMATGE_REPAG",
    "IMATGE_ESPAI", "IMATGE_ASTERISC",
    "BOTO_HLP_BUSCA", "BOTO_HLP_BUSCA_DESACTIVAT", "BOTO_HLP_CNT", "BOTO_HLP_FONT", "BOTO_HLP_IMPRES",
    "BOTO_HLP_DOCK_ON", "BOTO_HLP_DOCK_OFF",
    "TECLA_F1", "TECLA_F1_DESACTIVAT", "TECLA_F2", "TECLA_F2_DESACTIVAT", "TECLA_F3", "TECLA_F3_DESACTIVAT",
    "TECLA_F4", "TECLA_F4_DESACTIVAT", "TECLA_F5", "TECLA_F6", "TECLA_F7", "TECLA_F8", "TECLA_F9", "TECLA_F10",
    "TECLA_F11", "TECLA_F12", "TECLA_INS", "TECLA_INS_DESACTIVAT", "TECLA_SUP", "TECLA_SUP_DESACTIVAT",
    "TECLA_INI", "TECLA_INI_DESACTIVAT", "TECLA_FIN", "TECLA_FIN_DESACTIVAT", "TECLA_INT", "TECLA_INT_DESACTIVAT",
    "TECLA_ESC", "TECLA_ESC_DESACTIVAT",
};

struct ParellImatges {
    tImatgeaPosar Plana;
    tImatgeaPosar Variant;
};

// Key pictures only: tBoto_F3 and tBoto_Filtre are not in the table, so a lookup returns them
// unchanged although the enum has a disabled picture for each.
constexpr std::array<ParellImatges, 10> kDesactivades {{
    {tTecla_F1, tTecla_F1_Desactivat}, {tTecla_F2, tTecla_F2_Desactivat}, {tTecla_F3, tTecla_F3_Desactivat},
    {tTecla_F4, tTecla_F4_Desactivat}, {tTecla_INS, tTecla_INS_Desactivat}, {tTecla_SUP, tTecla_SUP_Desactivat},
    {tTecla_INI, tTecla_INI_Desactivat}, {tTecla_FIN, tTecla_FIN_Desactivat}, {tTecla_INT, tTecla_INT_Desactivat},
    {tTecla_ESC, tTecla_ESC_Desactivat},
}};

// Both halves of a pair have the same resource name in kRecursos, so switching focus changes the
// picture number but not the name obtained from it.
constexpr std::array<ParellImatges, 5> kEnfocades {{
    {tBoto_ESC_Salir, tBoto_ESC_SalirEnfocat}, {tBoto_INT_Aceptar, tBoto_INT_AceptarEnfocat},
    {tBoto_INT_Gravar, tBoto_INT_GravarEnfocat}, {tBoto_INT_Imprimir, tBoto_INT_ImprimirEnfocat},
    {tBoto_INT_Pantalla, tBoto_INT_PantallaEnfocat},
}};

// Linear search in either direction; N is deduced, so a table can grow without touching this code.
// No picture occurs twice within a table, so the order of the pairs does not matter.
template <size_t N>
tImatgeaPosar Variant(const std::array<ParellImatges, N>& parParells, tImatgeaPosar parImatge, bool parCapAVariant)
{
    for (const ParellImatges& parell : parParells) {
        if (parCapAVariant && parell.Plana == parImatge)
            return parell.Variant;
        if (!parCapAVariant && parell.Variant == parImatge)
            return parell.Plana;
    }
    // No pair matched. This also makes a repeated call harmless: 89 (tTecla_F1) becomes 90 when
    // disabled, and 90 stays 90.
    return parImatge;
}

}  // namespace

QString NomRecursImatgeM61(tImatgeaPosar parImatge)
{
    // The enum's base type is unsigned, so the upper bound is the only check needed; a cast value
    // of 117 or more gives a null string instead of reading past the table.
    return parImatge < kNombreImatgesM61 ? QString::fromLatin1(kRecursos[parImatge]) : QString();
}

QStringList NomsImatgesGridM61()
{
    // These names have no tImatgeaPosar number, so NomRecursImatgeM61 never returns them.
    return {QStringLiteral("DBGRIDCERCA"), QStringLiteral("DBGRIDORDREPUJA"), QStringLiteral("DBGRIDORDREBAIXA"),
            QStringLiteral("DBGRIDLUPAORDREPUJA"), QStringLiteral("DBGRIDLUPAORDREBAIXA")};
}

tImatgeaPosar ImatgeDesactivadaM61(tImatgeaPosar parImatge) { return Variant(kDesactivades, parImatge, true); }
tImatgeaPosar ImatgeEnfocadaM61(tImatgeaPosar parImatge) { return Variant(kEnfocades, parImatge, true); }
// Reads the focus table backwards, 41 to 40 for example. A disabled key picture comes back
// unchanged.
tImatgeaPosar ImatgePlanaM61(tImatgeaPosar parImatge) { return Variant(kEnfocades, parImatge, false); }

tImatgeaPosar ImatgeGlyphEspecialM61(tW16Boto2LinGlyphEspecial parGlyph)
{
    // Mapped case by case because the two enums differ in order: RePag comes before AvPag among
    // the glyphs but after it among the pictures (79 and 78).
    switch (parGlyph) {
    case t06b2lg_RePag: return tImatge_RePag;
    case t06b2lg_AvPag: return tImatge_AvPag;
    case t06b2lg_Espai: return tImatge_Espai;
    case t06b2lg_Asterisc: return tImatge_Asterisc;
    default: return tCap;
    }
}
