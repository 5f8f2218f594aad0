#include "ToolDialog.h"

#include "M72.Defs.Missatges.h"

#include <QKeyEvent>

TM72TRAREspecialF::TM72TRAREspecialF(QWidget* aOwner, int parNumFinestra, const tM72Opcions& parOpcions)
    : TM72FinestraAmbBotonsF(aOwner, parNumFinestra, parOpcions)
{
    setObjectName(QStringLiteral("M72TRAREspecialF"));
    Requadre = new tM72Bevel(this);
    Requadre->setObjectName(QStringLiteral("Requadre"));
    Requadre->lower();
    Titol = new tM72Label(this);
    Titol->setObjectName(QStringLiteral("Titol"));
    Titol->setText(QStringLiteral("Titol"));
    Titol->move(8, 8);
    connect(BotoESC, &QAbstractButton::clicked, this, [this] { done(mr::Cancel); });
    BotoINT->installEventFilter(this);
    setFont(QFont(QStringLiteral("VeltronaPR9"), 9));
    resize(520, height() < 200 ? 360 : height());
}

void TM72TRAREspecialF::FormCreate()
{
    resize(520, height());
    TM72FinestraAmbBotonsF::FormCreate();
    BotoConfig->move(2, BotoConfig->y());
    Requadre->setGeometry(BotoConfig->x() + 1, 4, width() - 4, height() - 4 - BotoESC->height() - 5);
    RefrescaBotonsSegonsPosicio();
}

void TM72TRAREspecialF::fPreparaSetPosicio(tModificacionsAFerAControls& parModificacionsAFerABotons)
{
    TM72FinestraAmbBotonsF::fPreparaSetPosicio(parModificacionsAFerABotons);
    PreparaBotonsDialegEina(parModificacionsAFerABotons);
}

bool TM72TRAREspecialF::event(QEvent* event)
{
    if (event->type() == tM72Missatge::Tipus()
        && static_cast<tM72Missatge*>(event)->Numero() == M72MSG_ControlEnfocat) {
        RefrescaBotonsSegonsPosicio();
        return true;
    }
    return TM72FinestraAmbBotonsF::event(event);
}

bool TM72TRAREspecialF::eventFilter(QObject* parObjecte, QEvent* event)
{
    if (parObjecte == BotoINT && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Backspace) {
        if (QWidget* anterior = DonaSeguentControl(this, BotoINT, false))
            anterior->setFocus(Qt::BacktabFocusReason);
        return true;
    }
    return TM72FinestraAmbBotonsF::eventFilter(parObjecte, event);
}
