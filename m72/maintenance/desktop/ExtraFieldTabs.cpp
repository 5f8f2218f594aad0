/*
 * Turns the stored layout of a table's extra fields into widgets and keeps the two linked.
 * ConstrueixControlsCampsExtra empties the scroll box's container, drops entries whose field is
 * gone, then has CreaControlCampExtra make the widgets and note each in its entry's fPtrControl.
 * The container is sized after that, since its size depends on the finished geometry, and outside
 * design mode the tab order is set. The scroll box entry must already point to its QScrollArea, or
 * nothing is built. Separate functions recolour existing tabs and arrange the observation memos of
 * the first tab.
 */
#include "ExtraFieldTabs.h"

#include "ExtraFieldLayout.h"
#include "M72.GLOB.h"
#include "Memo.h"
#include "PassiveControls.h"
#include "TypedEdit.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>
#include <QScrollArea>
#include <QStyle>

namespace {

constexpr int cAmpladaScrollVertical = 17;

// Red sits in the lowest byte and blue in the third: 16512 is 0x4080, which gives red 128, green
// 64 and blue 0.
QColor colorDeBGR(unsigned int parColor)
{
    return QColor(int(parColor & 0xFF), int((parColor >> 8) & 0xFF), int((parColor >> 16) & 0xFF));
}

// Keeps a fifth of each channel's distance to white, in whole numbers: 128, 64, 0 becomes 230,
// 217, 204. White stays white and black becomes 204 in each channel.
QColor colorClar(const QColor& parColor)
{
    return QColor(255 - (255 - parColor.red()) / 5, 255 - (255 - parColor.green()) / 5,
                  255 - (255 - parColor.blue()) / 5);
}

// Removes the edits and memos whose field the structure no longer has: the tab keeps no object
// bound to no field.
void treuControlsSenseCamp(tM72cExtraControlScrollbox& parEntrada, const tM72cExtraEstructura& parEstructura)
{
    // Goes backwards because a removal shifts the entries after it; going forwards would skip the
    // one that moves into the freed place.
    for (int i = parEntrada.ControlCount() - 1; i >= 0; --i) {
        // Entries without a field, such as texts and frames, fail the cast and are kept.
        auto* enllacat = dynamic_cast<tM72cExtraControlEnllacataCamp*>(&parEntrada.Control(i));
        if (!enllacat)
            continue;
        bool hiEs = false;
        for (const tM72cExtraEstructuraCamp& camp : parEstructura)
            hiEs = hiEs || camp.NomCamp == enllacat->Camp;
        if (!hiEs)
            parEntrada.TreuControl(enllacat);
    }
}

}  // namespace

// The 65 by 65 size matters beyond the screen: CreaControlCampExtra copies it into a layout entry
// that has no size of its own.
tM72MarcCampsExtra::tM72MarcCampsExtra(QWidget* parent) : QWidget(parent), fColorMarc(colorDeBGR(16512))
{
    resize(65, 65);
    setAttribute(Qt::WA_TranslucentBackground);
}

void tM72MarcCampsExtra::SetColorMarc(const QColor& parColor)
{
    if (parColor == fColorMarc)
        return;
    fColorMarc = parColor;
    update();
}

void tM72MarcCampsExtra::PosaCaption(const QString& parCaption)
{
    fCaption = parCaption;
    update();
}

// The frame starts half a text height down, so the caption sits across its top edge: with a text
// height of 16 the line runs at 8 and the caption fills 0 to 16.
void tM72MarcCampsExtra::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QFont lletra = font();
    lletra.setBold(true);
    p.setFont(lletra);
    const int h = QFontMetrics(lletra).height();
    const QColor clar = colorClar(fColorMarc);
    auto marc = [&](const QRectF& r, const QColor& c) {
        p.setPen(QPen(c, 1));
        p.setBrush(Qt::NoBrush);
        // The half pixel puts the one-pixel pen on pixel centres, so the straight sides are not
        // blurred by the antialiasing.
        p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    };
    // The order gives the engraved look: the dark outline, drawn last and one pixel smaller,
    // covers part of the two light ones and leaves them visible outside at the right and bottom
    // and inside at the left and top.
    marc(QRectF(0, h / 2, width(), height() - h / 2), clar);
    marc(QRectF(1, h / 2 + 1, width() - 2, height() - h / 2 - 2), clar);
    marc(QRectF(0, h / 2, width() - 1, height() - h / 2 - 1), fColorMarc);
    if (fCaption.isEmpty())
        return;
    const QString text = u' ' + fCaption + u' ';
    const QRect r(12, 0, QFontMetrics(lletra).horizontalAdvance(text), h);
    // Wipes the frame line behind the caption, so it has to come after the outlines and before the
    // text.
    p.fillRect(r, palette().window());
    p.setPen(fColorMarc);
    p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter, text);
}

// Creates the container on the first call and returns the same one afterwards; the scroll area
// owns it. It is not resizable by the area, because ConstrueixControlsCampsExtra sets its size
// from the controls and the scroll range follows from that.
QWidget* ContenidorScrollBox(QScrollArea* parScrollBox)
{
    if (!parScrollBox->widget()) {
        auto* contenidor = new QWidget;
        contenidor->setObjectName(QStringLiteral("scrollboxcontingut"));
        parScrollBox->setWidget(contenidor);
        parScrollBox->setWidgetResizable(false);
    }
    return parScrollBox->widget();
}

// Looks the field up without regard to case. When it returns false the output parameters are left
// as they were, so the caller must not use them.
bool DonaEstructuraCampExtra(const QString& parNomCamp, const tM72cExtraEstructura& parEstructura, QChar& parTipus,
                             int& parLongitud, int& parDecimals, QString& parPredefinit)
{
    for (const tM72cExtraEstructuraCamp& camp : parEstructura) {
        if (camp.NomCamp.compare(parNomCamp, Qt::CaseInsensitive) != 0)
            continue;
        parTipus = camp.Tipus;
        parLongitud = camp.Longitud;
        parDecimals = camp.Decimals;
        parPredefinit = camp.Predefinit;
        return true;
    }
    return false;
}

// Picks the widget by the entry's dynamic type and returns null, with the entry's fPtrControl
// unchanged, for a missing scroll area, a field not in the structure or an unhandled type. The
// container is the parent and owner of the widget; the entry only refers to it.
QWidget* CreaControlCampExtra(bool parDisseny, tM72cExtraControlScrollbox& parEntrada,
                              const tM72cExtraEstructura& parEstructura, tM72cExtraControl& parControl)
{
    auto* scroll = qobject_cast<QScrollArea*>(parEntrada.fPtrControl.data());
    if (!scroll)
        return nullptr;
    QWidget* contenidor = ContenidorScrollBox(scroll);
    QWidget* control = nullptr;
    if (auto* text = dynamic_cast<tM72cExtraControlStaticText*>(&parControl)) {
        auto* label = new tM72Label(contenidor);
        label->setText(text->Texte);
        label->adjustSize();
        label->lower();
        control = label;
    } else if (auto* marc = dynamic_cast<tM72cExtraControlMarc*>(&parControl)) {
        auto* m = new tM72MarcCampsExtra(contenidor);
        m->SetColorMarc(colorDeBGR(parEntrada.ColorMarcs));
        m->PosaCaption(marc->Texte);
        // An entry with both sizes at 0 takes the frame's default size, and that size is written
        // back into the layout. If just one of them is 0, both are applied as they stand.
        if (marc->Amplada != 0 || marc->Alcada != 0) {
            m->resize(marc->Amplada, marc->Alcada);
        } else {
            marc->Amplada = m->width();
            marc->Alcada = m->height();
        }
        m->lower();
        control = m;
    } else if (auto* edit = dynamic_cast<tM72cExtraControlEdit*>(&parControl)) {
        QChar tipus;
        int longitud = 0;
        int decimals = 0;
        QString predefinit;
        if (!DonaEstructuraCampExtra(edit->Camp, parEstructura, tipus, longitud, decimals, predefinit))
            return nullptr;
        // The list of values becomes a combo only in a maintenance window; the designer shows the
        // same field as a plain edit.
        if (!edit->Valors.trimmed().isEmpty() && !parDisseny) {
            auto* combo = new tM72cExtraComboDisseny(contenidor);
            QStringList items;
            QStringList fitxer;
            DonaValorsCampExtra(edit->Valors, items, fitxer);
            int maxim = 1;
            for (const QString& item : items)
                maxim = qMax(maxim, int(item.size()));
            combo->addItems(items);
            combo->ItemsFitxer = fitxer;
            // Adding items to an empty combo selects the first one; -1 leaves it blank, so no
            // value appears that the record does not hold.
            combo->setCurrentIndex(-1);
            // Eight pixels for each character of the longest item, plus the margin and the arrow:
            // 10 characters give 92 pixels and the style's scroll bar extent.
            combo->resize(maxim * 8 + 12 + QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent), 22);
            combo->CampTaula = edit->Camp;
            control = combo;
        } else {
            auto* e = new tM72Edit(contenidor);
            // Type F makes a date edit that may stay blank and N a numeric one with decimals;
            // other types keep the edit's default kind.
            if (tipus == u'F') {
                e->PosaTipus(tData);
                e->PosaOpcions(toe_AcceptaDataEnBlanc);
            } else if (tipus == u'N') {
                e->PosaTipus(tNumeric);
                e->Longitud = longitud;
                e->PosaLongitudDecimals(decimals);
            }
            if (tipus != u'F') {
                // At least 1, because an edit with a maximum length of 0 would accept no text at
                // all. The width is recalculated only after this limit is set.
                e->setMaxLength(qMax(longitud, 1));
                e->Longitud = longitud;
            }
            e->RecalculaWidthSegonsMaxLen();
            e->clear();
            // In the designer CampTaula stays unset, so the edit is not bound to a column.
            if (parDisseny)
                e->setReadOnly(false);
            else
                e->CampTaula = edit->Camp;
            control = e;
        }
        control->setObjectName(QStringLiteral("CAMPO_EXTRA_") + edit->Camp);
    } else if (auto* memo = dynamic_cast<tM72cExtraControlMemo*>(&parControl)) {
        QChar tipus;
        int longitud = 0;
        int decimals = 0;
        QString predefinit;
        if (!DonaEstructuraCampExtra(memo->Camp, parEstructura, tipus, longitud, decimals, predefinit))
            return nullptr;
        auto* m = new tM72Memo(contenidor);
        m->setObjectName(QStringLiteral("CAMPO_EXTRA_") + memo->Camp);
        if (!parDisseny)
            m->CampTaula = memo->Camp;
        m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        const int ampleScroll = scroll->viewport()->width();
        const int altScroll = scroll->viewport()->height();
        // A memo that starts below the visible area is sized by the whole viewport height instead
        // of what is left under it. In a 600 by 400 viewport, a memo without a size at 10, 100
        // gets 573 by 288; at 10, 500 it gets 539 by 388.
        const bool sota = parControl.y > altScroll;
        const int amplada = memo->Amplada != 0
                                ? memo->Amplada
                                : ampleScroll - parControl.x - cAmpladaScrollVertical - (sota ? 2 * cAmpladaScrollVertical : 0);
        const int alcada = memo->Alcada != 0 ? memo->Alcada : (sota ? altScroll - 12 : altScroll - parControl.y - 12);
        m->resize(qMax(amplada, 40), qMax(alcada, 30));
        control = m;
    }
    if (!control)
        return nullptr;
    parControl.fPtrControl = control;
    control->move(parControl.x, parControl.y);
    control->show();
    return control;
}

void ConstrueixControlsCampsExtra(bool parDisseny, tM72cExtraControlScrollbox& parEntrada,
                                  const tM72cExtraEstructura& parEstructura, tM72cExtraControls& parControls)
{
    (void)parControls;
    auto* scroll = qobject_cast<QScrollArea*>(parEntrada.fPtrControl.data());
    if (!scroll)
        return;
    QWidget* contenidor = ContenidorScrollBox(scroll);
    // Only direct children are listed, since deleting one also deletes its descendants; a full
    // list would hold pointers already gone.
    const QList<QWidget*> vells = contenidor->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (qsizetype i = vells.size() - 1; i >= 0; --i)
        delete vells.at(i);
    if (QWidget* pestanya = scroll->parentWidget()) {
        // QTabWidget keeps its pages in an inner stacked widget, so it is two parents above the
        // page. An empty text in the entry leaves the tab's title alone.
        if (auto* pagines = qobject_cast<QTabWidget*>(pestanya->parentWidget() ? pestanya->parentWidget()->parentWidget()
                                                                               : nullptr)) {
            const int index = pagines->indexOf(pestanya);
            if (index >= 0 && !parEntrada.Texte.isEmpty())
                pagines->setTabText(index, parEntrada.Texte);
        }
    }
    treuControlsSenseCamp(parEntrada, parEstructura);
    for (int i = 0; i < parEntrada.ControlCount(); ++i)
        CreaControlCampExtra(parDisseny, parEntrada, parEstructura, parEntrada.Control(i));
    // With no children the rectangle stays null and its right edge is -1, so the viewport's size
    // wins. The container is at least as large as the viewport and otherwise ends 8 pixels past
    // the outermost control.
    QRect extensio;
    for (QWidget* w : contenidor->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        extensio |= w->geometry();
    contenidor->resize(qMax(extensio.right() + 8, scroll->viewport()->width()),
                       qMax(extensio.bottom() + 8, scroll->viewport()->height()));
    if (!parDisseny)
        OrdenaTabulacioCampsExtra(contenidor);
    // Raising just the input controls keeps frames and labels underneath, where they cannot cover
    // a field or take its clicks.
    for (QWidget* w : contenidor->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (qobject_cast<tM72Edit*>(w) || qobject_cast<tM72ComboBox*>(w) || qobject_cast<tM72Memo*>(w))
            w->raise();
        w->update();
    }
}

// Hands the geometry to the overload that works on rectangles and links the widgets in the order
// it returns. Both lists must grow together, as the returned indexes are used on controls; an
// order of 2, 0, 1 links 2 to 0 and then 0 to 1.
void OrdenaTabulacioCampsExtra(QWidget* parContenidor)
{
    QList<QWidget*> controls;
    QList<tM72ControlTabulacio> rectangles;
    for (QWidget* w : parContenidor->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (qobject_cast<tM72Label*>(w))
            continue;
        controls << w;
        rectangles << tM72ControlTabulacio{w->geometry(), qobject_cast<tM72MarcCampsExtra*>(w) != nullptr};
    }
    QWidget* anterior = nullptr;
    for (int index : OrdenaTabulacioCampsExtra(rectangles)) {
        if (anterior)
            QWidget::setTabOrder(anterior, controls.at(index));
        anterior = controls.at(index);
    }
}

void PosaColorMarcPestanyesExtra(tM72Pagecontrol* parPageControl, const QColor& parColor)
{
    // The first page is left out. The search in each tab is recursive, so it also reaches the
    // frames inside the scroll box's container.
    for (int i = 1; i < parPageControl->count(); ++i) {
        QWidget* pestanya = parPageControl->widget(i);
        if (!pestanya->objectName().toUpper().startsWith(QLatin1String("EXTRA_")))
            continue;
        for (tM72Descripcio* d : pestanya->findChildren<tM72Descripcio*>()) {
            d->Color = colorClar(parColor);
            d->update();
        }
        for (tM72Marc* m : pestanya->findChildren<tM72Marc*>())
            m->PosaColorMarc(parColor);
        for (tM72MarcCampsExtra* m : pestanya->findChildren<tM72MarcCampsExtra*>())
            m->SetColorMarc(parColor);
    }
}

void PosicionaCampsMemoOBSERVACIOaPanelPrimeraPestanya(const tM72cExtraControls* parControls, QWidget* parPanelOBSERVACIO,
                                                        const QString& parNomCampMemoOBSERVACIO,
                                                        tM72Label* parLabelOBSERVACIO, tM72Memo* parMemoOBSERVACIO,
                                                        const QString& parNomCampMemoOBSERVACIO2,
                                                        tM72Label*& parLabelOBSERVACIO2, tM72Memo*& parMemoOBSERVACIO2)
{
    // A column that an extra-field memo already shows counts as taken and gets no memo here.
    const bool extra1 = parControls && parControls->TeMemoEnllacat(parNomCampMemoOBSERVACIO);
    const bool extra2 = parControls && parControls->TeMemoEnllacat(parNomCampMemoOBSERVACIO2);
    // Everything is hidden and unbound first, so a call with other names leaves no memo tied to a
    // column of the previous call.
    parLabelOBSERVACIO->hide();
    parMemoOBSERVACIO->hide();
    parMemoOBSERVACIO->CampTaula.clear();
    parMemoOBSERVACIO->resize(parMemoOBSERVACIO->width(), parPanelOBSERVACIO->height() - parMemoOBSERVACIO->y() - 13);
    if (parLabelOBSERVACIO2 && parMemoOBSERVACIO2) {
        parLabelOBSERVACIO2->hide();
        parMemoOBSERVACIO2->hide();
        parMemoOBSERVACIO2->CampTaula.clear();
    }
    if (!parNomCampMemoOBSERVACIO.trimmed().isEmpty() && !extra1) {
        parLabelOBSERVACIO->show();
        parMemoOBSERVACIO->show();
        parMemoOBSERVACIO->CampTaula = parNomCampMemoOBSERVACIO;
    }
    if (!parNomCampMemoOBSERVACIO2.trimmed().isEmpty() && !extra2) {
        // The second memo and its label are created when first needed and handed back through the
        // reference parameters, so a later call reuses them. The first memo's parent owns the new
        // memo.
        if (!parMemoOBSERVACIO2) {
            parMemoOBSERVACIO2 = new tM72Memo(parMemoOBSERVACIO->parentWidget());
            parMemoOBSERVACIO2->setObjectName(QStringLiteral("MemoEditOBSERVACIO2"));
            parMemoOBSERVACIO2->setPalette(parMemoOBSERVACIO->palette());
            parMemoOBSERVACIO2->setVerticalScrollBarPolicy(parMemoOBSERVACIO->verticalScrollBarPolicy());
            parMemoOBSERVACIO2->setFocusPolicy(parMemoOBSERVACIO->focusPolicy());
            QWidget::setTabOrder(parMemoOBSERVACIO, parMemoOBSERVACIO2);
        }
        parMemoOBSERVACIO2->setGeometry(parMemoOBSERVACIO->geometry());
        parMemoOBSERVACIO2->show();
        parMemoOBSERVACIO2->CampTaula = parNomCampMemoOBSERVACIO2;
        if (!parLabelOBSERVACIO2) {
            parLabelOBSERVACIO2 = new tM72Label(parLabelOBSERVACIO->parentWidget());
            parLabelOBSERVACIO2->setObjectName(QStringLiteral("LOBSERVACIO2"));
        }
        // The second label takes the program text numbered one above the first label's Tag: a Tag
        // of 40 gives text 41.
        const int tag = parLabelOBSERVACIO->property("Tag").toInt() + 1;
        parLabelOBSERVACIO2->setProperty("Tag", tag);
        parLabelOBSERVACIO2->setText(TextPrograma(tag));
        parLabelOBSERVACIO2->setBuddy(parMemoOBSERVACIO2);
        parLabelOBSERVACIO2->setGeometry(parLabelOBSERVACIO->geometry());
        parLabelOBSERVACIO2->show();
    }
    // isHidden tells whether the memo itself was hidden; isVisible would also be false while the
    // window has not been shown yet.
    const bool v1 = !parMemoOBSERVACIO->isHidden();
    const bool v2 = parMemoOBSERVACIO2 && !parMemoOBSERVACIO2->isHidden();
    parPanelOBSERVACIO->setVisible(v1 || (v2 && parLabelOBSERVACIO2));
    if (v1 && v2)
    {
        // Both memos have the same geometry at this point and the panel's size has not changed, so
        // no resize event would come by itself. Sending one runs the panel's resize handling with
        // both present; sendEvent is synchronous, so the event can live on the stack.
        QResizeEvent redimensio(parPanelOBSERVACIO->size(), parPanelOBSERVACIO->size());
        QApplication::sendEvent(parPanelOBSERVACIO, &redimensio);
    }
}
