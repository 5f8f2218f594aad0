#include "ButtonImages.h"

#include <array>

namespace {

// Members and resource names in member order; an empty name repeats the previous one.
constexpr std::array<const char*, NombreImatgesBotons> nomsRecursos{
    "",
    "BOTOANTERIOR", "BOTOSIGUIENTE", "BOTO_ARRIBA", "BOTO_ABAJO",
    "BOTO_DEL", "BOTO_ESC_SALIR", nullptr,
    "BOTO_F1", "BOTO_F2", "BOTO_F2_EMAILFAX", "BOTO_F2_ORDRE", "BOTO_F2_CORRECTOR", "BOTO_F3",
    "BOTO_F3_DESACTIVAR", "BOTO_F4", "BOTO_F4_EXPORTAR", "BOTO_F4_FITXA", "BOTO_F4_MANTENIMENT",
    "BOTO_F4_PROCES", "BOTO_F4_GRUPOBUSCA", "BOTO_F4_CANCELAGRUPOBUSCA",
    "BOTO_FIN_CARTA", "BOTO_FIN_EMAIL", "BOTO_FIN_FAX", "BOTO_FIN_FINAL", "BOTO_FIN_GRAVAR",
    "BOTO_FIN_PRESENTAR", "BOTO_FIN_IMPRES", "BOTO_FIN_SERIEFAX", "BOTO_FIN_SERIEEMAIL", "BOTO_FIN_ULTIM",
    "BOTO_INI_CANC_CAMP", "BOTO_INI_CANCELAR", "BOTO_INI_MODIFICAR", "BOTO_INI_PRIMER", "BOTO_INI_RECTIFICAR",
    "BOTO_INS_COPIAR", "BOTO_INS_PEGAR", "BOTO_INS_RECTIFICAR", "BOTO_INS_REFERENCIA",
    "BOTO_INT_ACEPTAR", nullptr, "BOTO_INT_ENVIA", nullptr,
    "BOTO_INT_GRAVAR", nullptr, "BOTO_INT_IMPRIMIR", nullptr,
    "BOTO_INT_PANTALLA", nullptr,
    "BOTO_LLARG_PRN", "BOTO_LLARG_RETRY", "BOTO_LLARG_CANCEL", "BOTO_LLARG_OK",
    "BOTO_PREVIEW_AMPLADA", "BOTO_PREVIEW_ANTERIOR", "BOTO_PREVIEW_CONFIG", "BOTO_PREVIEW_FGRAN",
    "BOTO_PREVIEW_FPETIT", "BOTO_PREVIEW_PLANA", "BOTO_PREVIEW_PRIMER", "BOTO_PREVIEW_REAL",
    "BOTO_PREVIEW_SEGUENT", "BOTO_PREVIEW_ULTIM",
    "BOTOCATALA", "BOTOESPANYOL", "BOTOANGLES", "BOTOID4", "BOTOID5", "BOTOID6",
    "BOTO_CONFIG", "BOTOPAUTAT", "BOTOPAUTATBLANC", "BOTOTAMPO", "BOTOTAMPOBLANC",
    "BOTO_REDEF_DOC", "BOTO_REDEF_TXT", "BOTO_REDEF_GRAFIC", "BOTO_ASTERISK", "BOTO_CAMPS_EXTRA",
    "BOTO_FILTRE", "BOTO_FILTRE_DESACTIVAT", "BOTO_SIGNE_+", "BOTO_SIGNE_-", "BOTO_SUBSTITUIR",
    "IMATGE_BUSCAR", "IMATGE_REFERENCIA", "IMATGE_C_AFEGITS", "B2L_AVPAG", "B2L_REPAG",
    "B2L_SP", "B2L_ASTERISC",
    "TECLA_F1", "TECLA_F1_DESACTIVAT", "TECLA_F2", "TECLA_F2_DESACTIVAT", "TECLA_F3", "TECLA_F3_DESACTIVAT",
    "TECLA_F4", "TECLA_F4_DESACTIVAT", "TECLA_F5", "TECLA_F5_DESACTIVAT", "TECLA_F6", "TECLA_F6_DESACTIVAT",
    "TECLA_F7", "TECLA_F7_DESACTIVAT", "TECLA_F8", "TECLA_F8_DESACTIVAT", "TECLA_F9", "TECLA_F9_DESACTIVAT",
    "TECLA_F10", "TECLA_F10_DESACTIVAT", "TECLA_F11", "TECLA_F11_DESACTIVAT", "TECLA_F12", "TECLA_F12_DESACTIVAT",
    "TECLA_INS", "TECLA_INS_DESACTIVAT", "TECLA_SUP", "TECLA_SUP_DESACTIVAT", "TECLA_INI", "TECLA_INI_DESACTIVAT",
    "TECLA_FIN", "TECLA_FIN_DESACTIVAT", "TECLA_INT", "TECLA_INT_DESACTIVAT", "TECLA_ESC", "TECLA_ESC_DESACTIVAT",
};

}  // namespace

QString NomRecursImatge(tM72TipusImatge parTipus)
{
    int ordinal = parTipus;
    if (ordinal >= NombreImatgesBotons)
        return {};
    while (ordinal > 0 && nomsRecursos[ordinal] == nullptr)
        --ordinal;
    return QString::fromLatin1(nomsRecursos[ordinal]);
}

QStringList NomsRecursosImatges()
{
    QStringList noms;
    for (const char* nom : nomsRecursos)
        if (nom && *nom)
            noms.append(QString::fromLatin1(nom));
    return noms;
}

QString NomImatgeMenu(int parNumeroBitmap)
{
    return QStringLiteral("MENU") + QString::number(parNumeroBitmap + 100).right(2);
}

QStringList NomsRecursosFinestraPrincipal()
{
    QStringList noms;
    for (int numero = 1; numero <= cNombreImatgesMenuFramework; ++numero)
        noms << QStringLiteral("BOTON%1").arg(numero, 2, 10, QLatin1Char('0'));
    noms << QStringLiteral("BOTOF13") << QStringLiteral("BOTOF14") << QStringLiteral("M72LH")
         << QStringLiteral("M72LOGO");
    for (int numero = 1; numero <= cNombreImatgesMenuFramework; ++numero)
        noms << NomImatgeMenu(numero);
    return noms;
}

QStringList NomsRecursosPreview()
{
    return {QStringLiteral("BOTOTHUMBS"), QStringLiteral("BOTOTHUMBSBLANC"), QStringLiteral("BOTOHINT"),
            QStringLiteral("BOTOHINTBLANC")};
}

tM72TipusImatge ImatgeTeclaDesactivada(tM72TipusImatge parTipus)
{
    const int ordinal = parTipus;
    if (ordinal >= tTecla_F1 && ordinal <= tTecla_ESC && ordinal % 2 == 1)
        return static_cast<tM72TipusImatge>(ordinal + 1);
    return parTipus;
}

bool DemanaColor16(const QStringList& parArguments)
{
    for (const QString& argument : parArguments)
        if (argument.toUpper() == u"/COLOR16")
            return true;
    return false;
}

tM72RecursBitmap DonaRecursBitmap(const QString& parNom, const QStringList& parArguments,
                                  const std::function<bool(const QString&)>& parExisteixAltaResolucio)
{
    const QString nomAlta = u'X' + parNom;
    if (!DemanaColor16(parArguments) && parExisteixAltaResolucio && parExisteixAltaResolucio(nomAlta))
        return {true, nomAlta};
    return {false, parNom};
}
