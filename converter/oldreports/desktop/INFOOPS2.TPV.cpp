// TDiaOpsTPV: the ticket printer's page dialog (a split of the INFOOPS2 unit).

#include "INFOOPS2.TPV.h"

#include "M61BOTO.h"
#include "M61Edit.h"
#include "ResourceLibrary.h"

#include <QLabel>

// The base class supplies the title, the panel and the buttons; only the width row is added here,
// on the panel. The header's QLabel and edit pointers have no initial value, so they must be set
// before anything else uses them.
TDiaOpsTPV::TDiaOpsTPV(QWidget* parPare) : TFPareDia(parPare)
{
    setObjectName(QStringLiteral("TDiaOpsTPV"));
    Titol->setText(QStringLiteral("Definir Página"));
    QPalette paleta = Titol->palette();
    paleta.setColor(QPalette::WindowText, QColor(0, 117, 234));
    Titol->setPalette(paleta);
    LAnchura = new QLabel(QStringLiteral("Anchura"), Panell);
    LAnchura->setObjectName(QStringLiteral("LAnchura"));
    LAnchura->move(150, 60);
    LAnchura->adjustSize();
    EAnchura = new TM61Edit(Panell);
    EAnchura->setObjectName(QStringLiteral("EAnchura"));
    // 8 * 8 + 7 makes the box 71 pixels wide, so its right edge is at 240 + 71 - 1 = 310 and the
    // unit label below starts at 318.
    EAnchura->setGeometry(240, 57, 8 * 8 + 7, 21);
    EAnchura->PosaEditTipus(TM61TipusEdit::tNumeric);
    EAnchura->PosaDecimals(1);
    EAnchura->setMaxLength(6);
    EAnchura->ManualIntroRetro = true;
    LAnchura->setBuddy(EAnchura);
    DAnchura = new QLabel(QStringLiteral("mm"), Panell);
    DAnchura->setObjectName(QStringLiteral("DAnchura"));
    DAnchura->move(EAnchura->geometry().right() + 8, 60);
    DAnchura->adjustSize();
    Panell->resize(Panell->width(), EAnchura->geometry().bottom() + 1 + 14);
    InfCompl->hide();
}

TDiaOpsTPV::~TDiaOpsTPV() = default;

void TDiaOpsTPV::SetFitxerIdioma(TFitxerDLL* parFitxer)
{
    TFPareDia::SetFitxerIdioma(parFitxer);
    // A text the language file does not give comes back empty, and the Spanish one set by the
    // constructor stays.
    if (const QString t = DonaTitolORecurs(parFitxer, 40000); !t.isEmpty())
        setWindowTitle(t);
    if (const QString t = DonaTitolORecurs(parFitxer, 40310); !t.isEmpty())
        Titol->setText(t);
    Titol->resize(507, 29);
    if (const QString t = DonaTitolORecurs(parFitxer, 40038); !t.isEmpty()) {
        LAnchura->setText(t);
        LAnchura->adjustSize();
    }
}

void TDiaOpsTPV::showEvent(QShowEvent* parEvent)
{
    // The window is fitted around its buttons on the first showing only, before the base class
    // handles the event.
    if (!fMostrat) {
        fMostrat = true;
        FormShow();
    }
    TFPareDia::showEvent(parEvent);
}

void TDiaOpsTPV::FormShow()
{
    AjustaFinestra({BCancelar, BAceptar, BOTOFIN, BotoINI, nullptr, M61BotoF3, M61BotoF1, nullptr, AplicaCanvis});
}

void TDiaOpsTPV::BotoINIClick()
{
    // The base goes first, so the focus ends in the width whatever the base did with it.
    TFPareDia::BotoINIClick();
    if (EAnchura->isVisibleTo(this))
        EAnchura->setFocus(Qt::OtherFocusReason);
}

bool TDiaOpsTPV::BotonsKeyDown(int parTecla)
{
    if (parTecla != Qt::Key_Backspace)
        return TFPareDia::BotonsKeyDown(parTecla);
    if (EAnchura->isEnabled() && EAnchura->isVisibleTo(this))
        EAnchura->setFocus(Qt::OtherFocusReason);
    // Backspace counts as handled even when the width cannot take the focus.
    return true;
}
