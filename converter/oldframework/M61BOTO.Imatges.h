#pragma once

// M61BOTO, the pictures (a split of the old framework's button unit; the buttons themselves
// are in desktop/M61BOTO.h): the 117 shared pictures named by tImatgeaPosar, their resource
// names and the disabled, focused and plain variants the buttons switch between. Qt Core only.

#include <QString>
#include <QStringList>

// Ordinals are fixed: they are the old program's picture numbers.
enum tImatgeaPosar : quint8 {
    tCap,
    tBotoAnterior, tBotoSiguiente, tBoto_DEL, tBoto_ESC_Salir, tBoto_ESC_SalirEnfocat,
    tBoto_F1, tBoto_F2, tBoto_F2_EMailFax, tBoto_F2_SerieEMailFax, tboto_F2_Ordre, tboto_F2_Corrector,
    tBoto_F3, tBoto_F3_Desactivat, tBoto_F4, tBoto_F4_Exportar, tBoto_F4_Fitxa, tBoto_F4_Manteniment,
    tBoto_F4_Proces, tBOTO_F4_GrupoBusca, tBOTO_F4_CancelaGrupoBusca,
    tBOTO_FIN_Carta, tBoto_FIN_eMail, tBoto_FIN_Fax, tBoto_FIN_Final, tBoto_FIN_Gravar,
    tBoto_FIN_PresentarAEAT, tBoto_FIN_Impres, tBoto_FIN_SerieFax, tBoto_FIN_SerieEMail, tBoto_FIN_Ultim,
    tBoto_INI_Cancelar_Camp, tBoto_INI_Cancelar, tBoto_INI_Modificar, tBoto_INI_Primer, tBoto_INI_Rectificar,
    tBoto_INS_Copiar, tBoto_INS_Pegar, tBoto_INS_Rectificar, tBoto_INS_Referencia,
    tBoto_INT_Aceptar, tBoto_INT_AceptarEnfocat, tBoto_INT_Envia, tBoto_INT_EnviaEnfocat,
    tBoto_INT_Gravar, tBoto_INT_GravarEnfocat, tBoto_INT_Imprimir, tBoto_INT_ImprimirEnfocat,
    tBoto_INT_Pantalla, tBoto_INT_PantallaEnfocat,
    tBotoLlarg_Imprimir, tBotoLlarg_Reintentar, tBotoLlarg_Cancelar, tBotoLlarg_Aceptar,
    tBotoPreview_Amplada, tBotoPreview_Anterior, tBotoPreview_Config, tBotoPreview_FGran,
    tBotoPreview_FPetit, tBotoPreview_Plana, tBotoPreview_Primer, tBotoPreview_Real,
    tBotoPreview_Seguent, tBotoPreview_Ultim,
    tBoto_Config, tBoto_Redef_Doc, tBoto_Redef_Txt, tBoto_Redef_Grafic, tBoto_Asterisc, tBoto_CampsExtra,
    tBoto_Filtre, tBoto_Filtre_Desactivat, tBotoSigneMes, tBotoSigneMenys, tBotoSubstituir,
    tImatge_Buscar, tImatge_Referencia, tImatge_C_Afegits, tImatge_AvPag, tImatge_RePag,
    tImatge_Espai, tImatge_Asterisc,
    tBoto_HLP_Busca, tBoto_HLP_Busca_Desactivat, tBoto_HLP_Cnt, tBoto_HLP_Font, tBoto_HLP_Impres,
    tBoto_HLP_Dock_ON, tBoto_HLP_Dock_OFF,
    tTecla_F1, tTecla_F1_Desactivat, tTecla_F2, tTecla_F2_Desactivat, tTecla_F3, tTecla_F3_Desactivat,
    tTecla_F4, tTecla_F4_Desactivat, tTecla_F5, tTecla_F6, tTecla_F7, tTecla_F8, tTecla_F9, tTecla_F10,
    tTecla_F11, tTecla_F12, tTecla_INS, tTecla_INS_Desactivat, tTecla_SUP, tTecla_SUP_Desactivat,
    tTecla_INI, tTecla_INI_Desactivat, tTecla_FIN, tTecla_FIN_Desactivat, tTecla_INT, tTecla_INT_Desactivat,
    tTecla_ESC, tTecla_ESC_Desactivat,
};

constexpr int kNombreImatgesM61 = 117;
static_assert(tBotoPreview_Plana == 59 && tTecla_F1 == 89 && tTecla_ESC_Desactivat == kNombreImatgesM61 - 1);

// Special pictures of the two-line button.
enum tW16Boto2LinGlyphEspecial : quint8 { t06b2lg_Cap, t06b2lg_RePag, t06b2lg_AvPag, t06b2lg_Espai, t06b2lg_Asterisc };

// The resource of a picture ("BOTO_F3"); empty for tCap. The focused pictures share the
// resource of the picture before them.
QString NomRecursImatgeM61(tImatgeaPosar parImatge);
// The grid pictures loaded with the table, made transparent on their bottom-left pixel.
QStringList NomsImatgesGridM61();

// The disabled key picture of an enabled one (tTecla_F1 ... tTecla_F4, INS, SUP, INI, FIN, INT
// and ESC); any other picture unchanged.
tImatgeaPosar ImatgeDesactivadaM61(tImatgeaPosar parImatge);
// The focused picture of 4, 40, 44, 46 and 48; any other unchanged.
tImatgeaPosar ImatgeEnfocadaM61(tImatgeaPosar parImatge);
// The plain picture of 5, 41, 45, 47 and 49; any other unchanged.
tImatgeaPosar ImatgePlanaM61(tImatgeaPosar parImatge);
// The picture a special glyph shows; tCap for t06b2lg_Cap.
tImatgeaPosar ImatgeGlyphEspecialM61(tW16Boto2LinGlyphEspecial parGlyph);
