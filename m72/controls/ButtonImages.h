#pragma once

// The standard pictures of the framework's buttons: one enumeration member per picture, each
// with the name of its resource. Buttons name a member instead of carrying a bitmap; the
// pictures themselves are loaded once, at start-up, by the desktop part (ButtonImageTable).

#include <QString>
#include <QStringList>

#include <functional>

// Ordinals are fixed: key caps start at 93, each at an odd ordinal with its disabled twin at
// the next even one.
enum tM72TipusImatge : quint8 {
    tCap,
    tBotoAnterior, tBotoSiguiente, tBotoAmunt, tBotoAvall,
    tBoto_DEL, tBoto_ESC_Salir, tBoto_ESC_SalirEnfocat,
    tBoto_F1, tBoto_F2, tBoto_F2_EMailFax, tboto_F2_Ordre, tboto_F2_Corrector, tBoto_F3,
    tBoto_F3_Desactivat, tBoto_F4, tBoto_F4_Exportar, tBoto_F4_Fitxa, tBoto_F4_Manteniment,
    tBoto_F4_Proces, tBoto_F4_GrupoBusca, tBoto_F4_CancelaGrupoBusca,
    tBoto_FIN_Carta, tBoto_FIN_eMail, tBoto_FIN_Fax, tBoto_FIN_Final, tBoto_FIN_Gravar,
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
    tBoto_Catala, tBoto_Espanyol, tBoto_Angles, tBoto_ID4, tBoto_ID5, tBoto_ID6,
    tBoto_ConfigReixa, tBoto_Pautat, tBoto_PautatBlanc, tBoto_Membret, tBoto_MembretBlanc,
    tBoto_Redef_Doc, tBoto_Redef_Txt, tBoto_Redef_Grafic, tBoto_Asterisc, tBoto_CampsExtra,
    tBoto_Filtre, tBoto_Filtre_Desactivat, tBotoSigneMes, tBotoSigneMenys, tBotoSubstituir,
    tImatge_Buscar, tImatge_Referencia, tImatge_C_Afegits, tImatge_AvPag, tImatge_RePag,
    tImatge_Espai, tImatge_Asterisc,
    tTecla_F1, tTecla_F1_Desactivat, tTecla_F2, tTecla_F2_Desactivat, tTecla_F3, tTecla_F3_Desactivat,
    tTecla_F4, tTecla_F4_Desactivat, tTecla_F5, tTecla_F5_Desactivat, tTecla_F6, tTecla_F6_Desactivat,
    tTecla_F7, tTecla_F7_Desactivat, tTecla_F8, tTecla_F8_Desactivat, tTecla_F9, tTecla_F9_Desactivat,
    tTecla_F10, tTecla_F10_Desactivat, tTecla_F11, tTecla_F11_Desactivat, tTecla_F12, tTecla_F12_Desactivat,
    tTecla_INS, tTecla_INS_Desactivat, tTecla_SUP, tTecla_SUP_Desactivat, tTecla_INI, tTecla_INI_Desactivat,
    tTecla_FIN, tTecla_FIN_Desactivat, tTecla_INT, tTecla_INT_Desactivat, tTecla_ESC, tTecla_ESC_Desactivat,
};

constexpr int NombreImatgesBotons = 129;
static_assert(tTecla_F1 == 93 && tTecla_ESC_Desactivat == NombreImatgesBotons - 1);

// The resource name of a member ("BOTO_F3"); empty for tCap. The focused members share the
// resource of the member before them.
QString NomRecursImatge(tM72TipusImatge parTipus);
// Every distinct resource name, in member order.
QStringList NomsRecursosImatges();
// The main window's pictures, also in both sets: the tile glyphs "BOTON01" ... "BOTON07" of the
// framework's bindable commands, the help-tile glyphs "BOTOF13" and "BOTOF14", the large logo
// "M72LH", the header's small logo "M72LOGO" and the menu images "MENU01" ... "MENU07" (one per
// tile picture number).
QStringList NomsRecursosFinestraPrincipal();
// The print preview's own pictures, also in both sets: the thumbnail and field-hint switches,
// each shown on ("BOTOTHUMBS", "BOTOHINT") and off ("...BLANC").
QStringList NomsRecursosPreview();
// The menu image of a tile picture number: "MENU" and two digits.
QString NomImatgeMenu(int parNumeroBitmap);
constexpr int cNombreImatgesMenuFramework = 7;
// The disabled twin of a key cap (odd ordinals 93 to 127); any other member unchanged.
tM72TipusImatge ImatgeTeclaDesactivada(tM72TipusImatge parTipus);

// Where a picture comes from: the high-colour set ("X" + name) unless the command line asks
// for "/COLOR16", else the plain set.
struct tM72RecursBitmap {
    bool AltaResolucio = false;  // found in the high-colour set
    QString Nom;                 // the resource to load
};
// parExisteixAltaResolucio tells whether the high-colour set holds a name.
tM72RecursBitmap DonaRecursBitmap(const QString& parNom, const QStringList& parArguments,
                                  const std::function<bool(const QString&)>& parExisteixAltaResolucio);
// Whether a command line asks for the plain pictures (a parameter equal to "/COLOR16").
bool DemanaColor16(const QStringList& parArguments);
