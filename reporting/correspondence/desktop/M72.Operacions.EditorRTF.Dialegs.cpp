/*
 * Supplies the common part of three modal dialogs: title, labels, and buttons that jump between
 * the first field and the accept button. Derived classes provide the first field and the accept
 * step through virtual methods, and this base decides when they run. fPreparaSetPosicio passes the
 * accept button's focus state to the shared bar rule, so each handler that moves the focus
 * refreshes the bar afterwards. InstallaDialegsEditorRTF binds each dialog's name to a function
 * that opens it.
 */
#include "M72.Operacions.EditorRTF.Dialegs.h"

#include "M72.Defs.Constants.Colors.h"
#include "M72.GLOB.h"
#include "M72.Operacions.EditorRTF.Celdas.h"
#include "M72.Operacions.EditorRTF.DefinirPagina.h"
#include "M72.Operacions.EditorRTF.Dialegs.Logica.h"
#include "M72.Operacions.EditorRTF.HyperLinks.h"
#include "PassiveControls.h"
#include "RtfToolbarLogic.h"
#include "WindowOpening.h"

#include <QApplication>

TM72EditorRTFDialeg::TM72EditorRTFDialeg(QWidget* aOwner, int parNumFinestra, const tM72Opcions& parOpcions,
                                         int parTextTitol, const QString& parTitol)
    : TM72TRAREspecialF(aOwner, parNumFinestra, parOpcions)
{
    setWindowTitle(TextProgramaODefecte(990, QStringLiteral(" Diseño de Textos")));
    Titol->setText(TextProgramaODefecte(parTextTitol, parTitol));
    Titol->setFont(QFont(QStringLiteral("Arial"), 12, QFont::Bold));
    Titol->setGeometry(12, 8, 400, 24);
    QPalette paleta = Titol->palette();
    paleta.setColor(QPalette::WindowText, ColorEina());
    Titol->setPalette(paleta);
    // Accepta is pure virtual here. The lambda calls it only on a click, when the derived
    // constructor has finished, so the override is in place.
    connect(BotoINT, &QAbstractButton::clicked, this, [this] { Accepta(); });
    connect(BotoINI, &QAbstractButton::clicked, this, &TM72EditorRTFDialeg::BotoINIClick);
    connect(BotoFIN, &QAbstractButton::clicked, this, &TM72EditorRTFDialeg::BotoFINClick);
    // The start and end buttons follow whether the accept button has the focus.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* parAntic, QWidget* parNou) {
        // The signal reports focus moves of the whole application. Testing both the old and the
        // new widget catches the accept button losing the focus as well as gaining it; moves
        // between two other widgets need no refresh.
        if (parAntic == BotoINT || parNou == BotoINT)
            RefrescaBotonsSegonsPosicio();
    });
}

QColor TM72EditorRTFDialeg::ColorEina()
{
    return ColorDeBGR(0xEA7500);
}

tM72Label* TM72EditorRTFDialeg::Etiqueta(QWidget* parPare, const QString& parNom, int parNumText,
                                         const QString& parDefecte, const QRect& parLloc)
{
    tM72Label* etiqueta = new tM72Label(parPare);
    etiqueta->setObjectName(parNom);
    // A text number of 0 or less means there is no language text to look up, and parDefecte is
    // shown as it is.
    etiqueta->setText(parNumText > 0 ? TextProgramaODefecte(parNumText, parDefecte) : parDefecte);
    etiqueta->setGeometry(parLloc);
    return etiqueta;
}

void TM72EditorRTFDialeg::FormCreate()
{
    // The bar is laid out once, with the buttons these dialogs show: F1 and F3 next to the
    // start button, clear of "Valores Iniciales".
    RefrescaBotonsSegonsPosicio();
    TM72TRAREspecialF::FormCreate();
    if (QWidget* primer = PrimerCamp())
        primer->setFocus();
    // The focus may have moved since the first refresh, and the start and end states depend on it,
    // so they are worked out again.
    RefrescaBotonsSegonsPosicio();
}

void TM72EditorRTFDialeg::fPreparaSetPosicio(tModificacionsAFerAControls& parModificacions)
{
    // The base goes first, so that the rules of these dialogs are applied over what it has put in
    // parModificacions.
    TM72TRAREspecialF::fPreparaSetPosicio(parModificacions);
    PreparaBotonsDialegEditorRTF(parModificacions, AmbValorsInicials(), BotoINT->hasFocus());
}

void TM72EditorRTFDialeg::BotoINIClick()
{
    // Without a first field the focus stays where it is, and only the bar is refreshed.
    if (QWidget* primer = PrimerCamp())
        primer->setFocus(Qt::OtherFocusReason);
    RefrescaBotonsSegonsPosicio();
}

void TM72EditorRTFDialeg::BotoFINClick()
{
    BotoINT->setFocus(Qt::OtherFocusReason);
    RefrescaBotonsSegonsPosicio();
}

void InstallaDialegsEditorRTF()
{
    // The toolbar gets 1 only when the dialog closes with mr::Ok; every other way of closing gives
    // 0.
    RegistraDialegRTF(cDialegPaginaRTF, [](tM72Opcions& parOpcions) {
        return ObreFinestraModal<TM72EditorRTFDefinirPagina>(0, parOpcions) == mr::Ok ? 1 : 0;
    });
    RegistraDialegRTF(cDialegCeldesRTF, [](tM72Opcions& parOpcions) {
        return ObreFinestraModal<TM72EditorRTFCeldas>(0, parOpcions) == mr::Ok ? 1 : 0;
    });
    RegistraDialegRTF(cDialegEnllacRTF, [](tM72Opcions& parOpcions) {
        return ObreFinestraModal<TM72EditorRTFHyperLinks>(0, parOpcions) == mr::Ok ? 1 : 0;
    });
}
