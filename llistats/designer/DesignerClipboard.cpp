/*
 * Turns items into the text of a band and back, through a scratch band that owns what is read
 * until the target takes it.
 */
#include "DesignerClipboard.h"

#include "DocumentStorage.h"
#include "Llistats.Motor.Banda.h"

const QString kFormatClipboardDisseny = QStringLiteral("LL.M72.FMT");

QByteArray TexteClipboardItems(const QList<const tLLfItem*>& parItems)
{
    QByteArray text = "object tLLBanda\r\n";
    for (const tLLfItem* item : parItems)
        if (item && !dynamic_cast<const tLLBanda*>(item))
            text += TexteDocumentDefinicio(*item);
    text += "end\r\n";
    return text;
}

QList<tLLfItem*> LlegeixClipboardItems(const QByteArray& parText, tLLBanda& parBanda, QString* parError)
{
    // A scratch band takes whatever band properties the text holds; only the items move.
    tLLBanda scratch;
    if (!CarregaComponentDefinicio(scratch, parText, parError))
        return {};
    // Gathered first, because setParent changes the scratch band's children; items left there
    // would be deleted with it.
    QList<tLLfItem*> items;
    for (tLLfItem* item : scratch.Items())
        if (!dynamic_cast<tLLBanda*>(item))
            items << item;
    for (tLLfItem* item : items)
        item->setParent(&parBanda);
    return items;
}
