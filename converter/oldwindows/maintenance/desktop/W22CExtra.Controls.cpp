/*
 * Builds the widgets of an extra-field sheet inside a scroll box and prepares them for use.
 * ConstrueixControlsFullaCampsExtra settles the mode, empties the box and passes the sheet's
 * children one by one to ConstrueixControlElementCampsExtra, which picks the widget by element
 * type. In design mode the elements keep pointers to their widgets; in data mode fields are bound
 * to the owner's data source. PosaAcceleradorsEtiquetes and CalculaOrdreTabulacio work on the
 * finished widgets that Controls() returns, so they must run after the build.
 */
#include "W22CExtra.Controls.h"

#include "ExtraFieldLayout.h"
#include "M61BOTO.Marc.h"
#include "M61Controls.h"
#include "M61DEDIT.h"
#include "M61MANTA.h"
#include "M61MANTR.h"
#include "M61MantG.h"
#include "M61TAULA.h"
#include "M72.Defs.Constants.Colors.h"
#include "OldMaintenanceGlobal.h"
#include "TableList.h"
#include "W22CExtra.h"
#include "WindowRoutines.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>

namespace {

constexpr int kTipusMemoControls = 16;

int AmpladaBarraVerticalControls()
{
    return QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
}

// Names the widgets that have no data binding: field "ZONA" gives "CAMP_AFEGIT_ZONA". Bound
// widgets are recognised by their DataField instead.
QString NomCampAfegitControls(const QString& parCamp)
{
    return QStringLiteral("CAMP_AFEGIT_") + parCamp;
}

// The widget keeps its own font when there is no global module or no editing font is set in it.
QFont FontUsuariControls(const QFont& parBase)
{
    QFont font = parBase;
    if (M61GLOB && !M61GLOB->FontEdicio.isEmpty()) {
        font.setFamily(M61GLOB->FontEdicio);
        font.setPointSize(M61GLOB->MidaFontEdicio);
    }
    return font;
}

QColor ColorFonsEdicioControls()
{
    return M61GLOB ? ColorDeBGR(quint32(M61GLOB->ColorFonsCamp)) : QColor(Qt::white);
}

// The label of a field or memo: at (FEtiX, FEtiY), its field's control as focus control.
QWidget* CreaEtiquetaControls(QWidget* parPropietari, QWidget* parContingut, const tCExtra_AmbEtiqueta& parElement,
                              QWidget* parControl, TM61ModeCampsExtra parMode)
{
    auto* etiqueta = new QLabel(parElement.FEtiTexto, parContingut);
    etiqueta->setProperty("PropietariCampsExtra", QVariant::fromValue<QObject*>(parPropietari));
    // With the field as buddy, the label's accelerator key moves the focus to that field.
    etiqueta->setBuddy(parControl);
    etiqueta->adjustSize();
    etiqueta->move(parElement.FEtiX, parElement.FEtiY);
    etiqueta->show();
    // While designing, labels go beneath the other widgets, so they do not cover a field they
    // overlap.
    if (parMode == TM61ModeCampsExtra::Disseny)
        etiqueta->lower();
    return etiqueta;
}

// An edit takes the field's font height (auto-size on and off), less 2.
void AjustaAlcadaEditControls(QWidget* parEdit, int parLongitud)
{
    parEdit->resize(AmpladaEditCampExtra(parLongitud), parEdit->sizeHint().height() - 2);
}

// A field without a value list becomes an edit, one with a list a drop-down; the mode then chooses
// the design, plain or data-bound kind.
QWidget* CreaEditorControls(QWidget* parContingut, const tCExtra_Editor& parEditor, int parTipus, int parDecimals,
                            int parLongitud, TM61ModeCampsExtra parMode, TM61DataSource* parDades)
{
    QWidget* control = nullptr;
    // A list made up of blanks alone counts as no list.
    if (parEditor.FValores.trimmed().isEmpty()) {
        TM61Edit* edit = nullptr;
        if (parMode == TM61ModeCampsExtra::Dades) {
            auto* dades = new TM61DEdit(parContingut);
            dades->PosaDataField(parEditor.FCampo);
            dades->PosaDataSource(parDades);
            edit = dades;
        } else {
            edit = new TM61Edit(parContingut);
            edit->setObjectName(NomCampAfegitControls(parEditor.FCampo));
            edit->clear();
            edit->PosaEditTipus(TM61TipusEdit(parTipus));
            edit->setMaxLength(parLongitud);
            edit->PosaDecimals(quint8(parDecimals));
        }
        // The font goes first, because the height set next is taken from the edit's size hint.
        edit->setFont(FontUsuariControls(edit->font()));
        AjustaAlcadaEditControls(edit, parLongitud);
        control = edit;
    } else if (parMode == TM61ModeCampsExtra::Disseny) {
        auto* llista = new tcExtraComboBox(parContingut);
        llista->setObjectName(NomCampAfegitControls(parEditor.FCampo));
        llista->PosaTipusBoto(TM61TipusBotoDinsEdit::TbDropDown);
        OmpleLlistaValorsCampExtra(llista, parEditor.FValores);
        control = llista;
    } else if (parMode == TM61ModeCampsExtra::Simple) {
        auto* llista = new TM61ComboBox(parContingut);
        llista->setObjectName(NomCampAfegitControls(parEditor.FCampo));
        OmpleLlistaValorsCampExtra(llista, parEditor.FValores);
        control = llista;
    } else {
        auto* llista = new TM61DCombo(parContingut);
        // Filled before the field and source are attached, so the values are already there when
        // the binding starts.
        OmpleLlistaValorsCampExtra(llista, parEditor.FValores);
        llista->PosaDataField(parEditor.FCampo);
        llista->PosaDataSource(parDades);
        control = llista;
    }
    // The design drop-down is itself a TM61Edit, so this also makes it read-only and gives it the
    // fixed colour, like a plain edit.
    if (parMode == TM61ModeCampsExtra::Disseny)
        if (auto* edit = qobject_cast<TM61Edit*>(control)) {
            edit->PintaColorFix = true;
            edit->ColorFix = ColorFonsEdicioControls();
            edit->setReadOnly(true);
        }
    control->move(parEditor.FX, parEditor.FY);
    control->show();
    return control;
}

QWidget* CreaMemoControls(TM61CaixaCampsExtra* parCaixa, const tCExtra_Memo& parMemo, TM61ModeCampsExtra parMode,
                          TM61DataSource* parDades)
{
    QWidget* contingut = parCaixa->Contingut();
    TM61Memo* memo = nullptr;
    if (parMode == TM61ModeCampsExtra::Dades) {
        auto* dades = new TM61DMemo(contingut);
        dades->PosaDataField(parMemo.FCampo);
        dades->PosaDataSource(parDades);
        memo = dades;
    } else {
        memo = new TM61Memo(contingut);
        memo->setObjectName(NomCampAfegitControls(parMemo.FCampo));
        memo->clear();
        if (parMode == TM61ModeCampsExtra::Disseny) {
            memo->UsaColorFons = true;
            memo->ColorFonsMemo = ColorFonsEdicioControls();
        }
    }
    if (M61GLOB && !M61GLOB->FontEdicio.isEmpty())
        memo->setFont(FontUsuariControls(memo->font()));
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Position and size rules work with the visible box, not with the content widget, whose size
    // changes when AjustaContingut runs.
    const int amplada = parCaixa->width();
    const int alcada = parCaixa->height();
    memo->setGeometry(parMemo.FX, parMemo.FY,
                      AmpladaMemoCampExtra(parMemo.FAncho, parMemo.FX, parMemo.FY, amplada, alcada, AmpladaBarraVerticalControls()),
                      AlcadaMemoCampExtra(parMemo.FAlto, parMemo.FY, alcada));
    memo->show();
    return memo;
}

QWidget* CreaMarcControls(QWidget* parContingut, const tCExtra_Marc& parMarc, int parFitxer, TM61ModeCampsExtra parMode)
{
    // These two colours remain when the global module is absent or the file index is out of range,
    // such as the -1 of an unknown table.
    QColor linia(0x80, 0x40, 0x00);
    QColor relleu(0xFF, 0xE4, 0xCA);
    if (M61GLOB && parFitxer >= 0 && parFitxer < kNombreFitxers) {
        const M61DefFitx& fitxer = M61GLOB->Fitxers[size_t(parFitxer)];
        linia = ColorDeBGR(fitxer.ColorVora);
        relleu = ColorDeBGR(fitxer.ColorVoraInterior);
    }
    QWidget* control = nullptr;
    if (parMode == TM61ModeCampsExtra::Disseny) {
        // The design frame is a separate class, not a TM61Marc, so the accelerator and tab order
        // routines below do not treat it as a frame.
        auto* marc = new tCExtraMarc(parContingut);
        marc->ColorLinia = linia;
        marc->ColorRelleu = relleu;
        marc->PosaCaption(parMarc.FTexto);
        control = marc;
    } else {
        auto* marc = new TM61Marc(parContingut);
        marc->PosaColorMarc(linia);
        marc->PosaColorRelleu(relleu);
        marc->PosaCaption(parMarc.FTexto);
        control = marc;
    }
    control->setGeometry(parMarc.FX, parMarc.FY, parMarc.FAncho, parMarc.FAlto);
    control->show();
    // Frames go to the bottom so that they do not cover the fields standing on them.
    control->lower();
    return control;
}

// True means the box must not be built. That takes an owner that is a TM61MantGF but not a
// TTM61MANTR, a global module, and a company table that is not active; the two program and table
// pairs below are exempt. The table name is read from the box's property, which the caller must
// have set first.
bool CaixaSenseConfiguracioEmpresa(const TM61CaixaCampsExtra& parCaixa)
{
    auto* finestra = qobject_cast<TM61MantGF*>(parCaixa.Propietari());
    if (!finestra || qobject_cast<TTM61MANTR*>(finestra) || !M61GLOB)
        return false;
    const QString programa = M61GLOB->NomPrograma;
    const QString taula = parCaixa.property("TaulaCampsExtra").toString();
    if ((programa == QLatin1String("LEDGA7") && taula == QLatin1String("LGASC"))
        || (programa == QLatin1String("BORKA7") && taula == QLatin1String("VQASC")))
        return false;
    return !M61GLOB->TaulaEmpresa().Active();
}

// Makes room for the vertical scroll bar in memos without a width of their own: with a 17-pixel
// bar, a memo 400 wide becomes 383.
void NarrowMemosSenseAmpladaControls(TM61CaixaCampsExtra* parCaixa, tCExtra_ScrollBox* parFulla, TM61ModeCampsExtra parMode)
{
    const int barra = AmpladaBarraVerticalControls();
    for (QObject* fill : parFulla->children()) {
        auto* memo = dynamic_cast<tCExtra_Memo*>(fill);
        if (!memo || memo->FAncho != 0)
            continue;
        QWidget* control = nullptr;
        // Design elements hold a pointer to their widget; otherwise the bound memo is looked up by
        // its field name.
        if (parMode == TM61ModeCampsExtra::Disseny) {
            control = qobject_cast<QWidget*>(memo->FPtrWinControl);
        } else {
            for (QWidget* candidat : parCaixa->Controls())
                if (auto* dades = qobject_cast<TM61DMemo*>(candidat); dades && dades->DataField() == memo->FCampo) {
                    control = dades;
                    break;
                }
        }
        if (control)
            control->resize(control->width() - barra, control->height());
    }
}

}  // namespace

TM61CaixaCampsExtra::TM61CaixaCampsExtra(QWidget* parPropietari, QWidget* parPare) : QScrollArea(parPare), fPropietari(parPropietari)
{
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    // AjustaContingut sets the content's size itself; with this on, the scroll area would resize
    // the content on its own.
    setWidgetResizable(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    auto* contingut = new QWidget;
    contingut->setObjectName(QStringLiteral("ContingutCampsExtra"));
    // The scroll area takes ownership of the content widget here and deletes it along with itself.
    setWidget(contingut);
}

QList<QWidget*> TM61CaixaCampsExtra::Controls() const
{
    // Direct children only, so the inner parts of a compound widget are not taken for controls.
    // The list follows the stacking order, because Qt moves a child within its parent's list on
    // raise and lower.
    return Contingut()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
}

void TM61CaixaCampsExtra::DesplacaLinia(int parDireccio)
{
    QScrollBar* barra = verticalScrollBar();
    // A direction of 1 goes one line down and -1 one line up; the scroll bar keeps the value
    // within its range.
    barra->setValue(barra->value() + parDireccio * barra->singleStep());
}

void TM61CaixaCampsExtra::AjustaContingut()
{
    // The content starts 2 pixels smaller than the box, so controls that fit bring up no scroll
    // bar. In a box of 300 by 200, a control 20 high at y 230 stretches the content to 298 by 250.
    QRect limits(0, 0, width() - 2, height() - 2);
    for (QWidget* control : Controls())
        limits = limits.united(control->geometry());
    Contingut()->resize(limits.right() + 1, limits.bottom() + 1);
}

tCExtraMarc::tCExtraMarc(QWidget* parPare) : QWidget(parPare)
{
    resize(65, 65);
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
}

void tCExtraMarc::PosaCaption(const QString& parCaption)
{
    fCaption = parCaption;
    update();
}

// The frame's top line runs through the middle of the caption: with a font height of 16 the line
// is at y 8 and the caption fills y 0 to 15.
void tCExtraMarc::paintEvent(QPaintEvent*)
{
    QPainter canvas(this);
    QFont font = this->font();
    font.setBold(true);
    canvas.setFont(font);
    const int h = canvas.fontMetrics().height();
    const bool temes = TemesActius();
    auto emmarca = [&](const QRect& parRect, const QColor& parColor) {
        canvas.setPen(QPen(parColor, 1));
        canvas.setBrush(Qt::NoBrush);
        // Both draw calls paint one pixel past the rectangle's width and height, so it is reduced
        // by one to stay inside the widget.
        if (temes)
            canvas.drawRoundedRect(parRect.adjusted(0, 0, -1, -1), 3, 3);
        else
            canvas.drawRect(parRect.adjusted(0, 0, -1, -1));
    };
    // Two outlines in the fill colour, one pixel apart, give the relief. The line colour must come
    // last, since it covers part of them.
    emmarca(QRect(QPoint(0, h / 2), QPoint(width() - 1, height() - 1)), ColorRelleu);
    emmarca(QRect(QPoint(1, h / 2 + 1), QPoint(width() - 2, height() - 2)), ColorRelleu);
    emmarca(QRect(QPoint(0, h / 2), QPoint(width() - 2, height() - 2)), ColorLinia);
    if (!fCaption.isEmpty()) {
        // Works on a copy, so fCaption keeps its accelerator marks: "&Datos" is drawn as " Datos
        // ".
        const QString text = u' ' + QString(fCaption).remove(u'&') + u' ';
        const QRect rect(12, 0, canvas.fontMetrics().horizontalAdvance(text), h);
        // Wipes the piece of top line behind the text, so the caption interrupts the frame.
        canvas.fillRect(rect, palette().window());
        canvas.setPen(ColorLinia);
        canvas.drawText(rect, Qt::AlignLeft | Qt::AlignVCenter, text);
    }
}

tcExtraComboBox::tcExtraComboBox(QWidget* parPare) : TM61Edit(parPare) {}

TM61ModeCampsExtra DonaModeCaixa(const TM61CaixaCampsExtra& parCaixa, int parFitxer)
{
    // A box is in design mode by its own flag or by standing anywhere inside a TM61MANTXF; the
    // ancestor is tested by class name, which spares this code that window's header.
    bool disseny = parCaixa.ModeDisseny;
    for (const QObject* pare = parCaixa.parent(); pare && !disseny; pare = pare->parent())
        disseny = pare->inherits("TM61MANTXF");
    const bool auxiliar = qobject_cast<TM61MANTAF*>(parCaixa.Propietari()) != nullptr;
    const QString programa = M61GLOB ? M61GLOB->NomPrograma : QString();
    const QString taula = (M61GLOB && parFitxer >= 0 && parFitxer < kNombreFitxers) ? M61GLOB->Fitxers[size_t(parFitxer)].Nom
                                                                                    : QString();
    return DonaModeCampsExtra(disseny, auxiliar, parFitxer, programa, taula);
}

// Variant for callers that do not know the mode: it finds the table's file and lets DonaModeCaixa
// decide. A missing or unknown table gives -1 instead of an exception.
void ConstrueixControlsFullaCampsExtra(TM61CaixaCampsExtra* parCaixa, tCExtra_ScrollBox* parFulla)
{
    if (!parCaixa || !parFulla)
        return;
    const auto* definicio = dynamic_cast<const tW22CExtra_Definicio*>(parFulla->parent());
    int fitxer = -1;
    if (definicio && !definicio->FNomTaula.isEmpty()) {
        try {
            fitxer = DonaIndexFitxer(definicio->FNomTaula);
        } catch (const EM72Error&) {
            fitxer = -1;
        }
    }
    ConstrueixControlsFullaCampsExtra(parCaixa, parFulla, DonaModeCaixa(*parCaixa, fitxer));
}

namespace {

// -1 stands for no file; callers pass it on, and frames then take their default colours.
int FitxerTaulaControls(const QString& parTaula)
{
    if (parTaula.isEmpty())
        return -1;
    try {
        return DonaIndexFitxer(parTaula);
    } catch (const EM72Error&) {
        return -1;
    }
}

// Climbs from the element to its sheet and on to the definition that names the table; a break in
// that chain gives an empty name.
QString TaulaElementControls(const tCExtra_Element* parElement)
{
    const QObject* fulla = parElement ? parElement->parent() : nullptr;
    const auto* definicio = fulla ? dynamic_cast<const tW22CExtra_Definicio*>(fulla->parent()) : nullptr;
    return definicio ? definicio->FNomTaula : QString();
}

}  // namespace

// Builds one element and returns its main widget, not its label. A null result means that nothing
// was built, which also covers children of the sheet that are not elements.
QWidget* ConstrueixControlElementCampsExtra(TM61CaixaCampsExtra* parCaixa, tCExtra_Element* parElement, TM61ModeCampsExtra parMode)
{
    if (!parCaixa || !parElement)
        return nullptr;
    const int fitxer = FitxerTaulaControls(TaulaElementControls(parElement));
    // Only a TTM61MANTR owner supplies a data source; under another owner the bound controls
    // receive null.
    auto* manteniment = qobject_cast<TTM61MANTR*>(parCaixa->Propietari());
    TM61DataSource* dades = manteniment ? manteniment->DataSource : nullptr;
    QWidget* propietari = parCaixa->Propietari();
    QWidget* contingut = parCaixa->Contingut();
    const bool disseny = parMode == TM61ModeCampsExtra::Disseny;
    QWidget* control = nullptr;
    if (auto* sola = dynamic_cast<tCExtra_EtiquetaSola*>(parElement)) {
        auto* etiqueta = new QLabel(sola->FTexto, contingut);
        etiqueta->adjustSize();
        etiqueta->move(sola->FX, sola->FY);
        etiqueta->show();
        // Widget pointers are stored in the element only while designing; in the other modes the
        // definition is left unchanged.
        if (disseny) {
            etiqueta->lower();
            sola->FPtrWinControl = etiqueta;
        }
        control = etiqueta;
    } else if (auto* marc = dynamic_cast<tCExtra_Marc*>(parElement)) {
        control = CreaMarcControls(contingut, *marc, fitxer, parMode);
        if (disseny)
            marc->FPtrWinControl = control;
    } else if (auto* ambEtiqueta = dynamic_cast<tCExtra_AmbEtiqueta*>(parElement)) {
        int tipus = 0, decimals = 0, longitud = 0;
        // A field the table no longer has builds nothing, its label neither.
        if (!DonaTipusCampAfegit(fitxer, ambEtiqueta->FCampo, tipus, decimals, longitud))
            return nullptr;
        if (auto* memo = dynamic_cast<tCExtra_Memo*>(parElement))
            control = CreaMemoControls(parCaixa, *memo, parMode, dades);
        else if (auto* editor = dynamic_cast<tCExtra_Editor*>(parElement))
            control = CreaEditorControls(contingut, *editor, tipus, decimals, longitud, parMode, dades);
        if (!control)
            return nullptr;
        // Set in all modes, so a widget can be traced back to its field whether it is bound or
        // not.
        control->setProperty("CampCampsExtra", ambEtiqueta->FCampo);
        if (disseny)
            ambEtiqueta->FPtrWinControl = control;
        // The label comes second because it takes the finished control as its buddy.
        if (ambEtiqueta->TeEtiqueta()) {
            QWidget* etiqueta = CreaEtiquetaControls(propietari, contingut, *ambEtiqueta, control, parMode);
            if (disseny) {
                ambEtiqueta->FPtrWinControlLabel = etiqueta;
                etiqueta->setCursor(Qt::PointingHandCursor);
            }
        }
    }
    if (control && disseny)
        control->setCursor(Qt::PointingHandCursor);
    return control;
}

void ConstrueixControlsFullaCampsExtra(TM61CaixaCampsExtra* parCaixa, tCExtra_ScrollBox* parFulla, TM61ModeCampsExtra parMode)
{
    if (!parCaixa || !parFulla)
        return;
    const auto* definicio = dynamic_cast<const tW22CExtra_Definicio*>(parFulla->parent());
    const QString taula = definicio ? definicio->FNomTaula : QString();
    // Must precede the company check, which reads this property.
    parCaixa->setProperty("TaulaCampsExtra", taula);
    if (CaixaSenseConfiguracioEmpresa(*parCaixa)) {
        // The box disappears only once control is back in the event loop, so the caller's pointer
        // still holds right after this call, but not for later use.
        parCaixa->deleteLater();
        return;
    }
    // Building again replaces the old widgets. The list is a copy, so deleting from it does not
    // disturb the loop.
    const QList<QWidget*> anteriors = parCaixa->Controls();
    for (qsizetype i = anteriors.size() - 1; i >= 0; --i)
        delete anteriors.at(i);
    if (auto* pestanya = qobject_cast<QTabWidget*>(parCaixa->parentWidget() ? parCaixa->parentWidget()->parentWidget() : nullptr)) {
        const int index = pestanya->indexOf(parCaixa->parentWidget());
        if (index >= 0)
            pestanya->setTabText(index, parFulla->FNombre);
    }
    parCaixa->Contingut()->resize(parCaixa->size());
    const int alcadaCaixa = parCaixa->height();
    bool desborda = false;
    bool ultimMemoSenseAmplada = false;
    for (QObject* fill : parFulla->children()) {
        auto* element = dynamic_cast<tCExtra_Element*>(fill);
        const int abans = int(parCaixa->Controls().size());
        if (!ConstrueixControlElementCampsExtra(parCaixa, element, parMode))
            continue;
        // Any control or label built below the box's visible height.
        const QList<QWidget*> controls = parCaixa->Controls();
        for (qsizetype i = abans; i < controls.size(); ++i)
            desborda = desborda || controls.at(i)->y() > alcadaCaixa;
        // Each memo overwrites the flag, so after the loop it speaks of the last memo built.
        if (auto* memo = dynamic_cast<tCExtra_Memo*>(element))
            ultimMemoSenseAmplada = memo->FAncho == 0;
    }
    // Memos are narrowed only when something starts below the visible height and the last memo has
    // no width of its own; then the other memos without a width are handled too. In a box 200
    // high, y 201 counts as below and y 200 does not.
    if (desborda && ultimMemoSenseAmplada)
        NarrowMemosSenseAmpladaControls(parCaixa, parFulla, parMode);
    // Brings fields, lists and memos above labels and frames. Raising reorders the children, but
    // the loop runs over a copy of the list.
    for (QWidget* control : parCaixa->Controls())
        if (qobject_cast<TM61Edit*>(control) || qobject_cast<QComboBox*>(control) || qobject_cast<TM61Memo*>(control))
            control->raise();
    // Comes last, because the content must cover the final geometry, after any narrowing.
    parCaixa->AjustaContingut();
}

// Serves the three kinds of drop-down: stored values and the descriptions shown for them go to the
// same widget, and its width follows the longest description.
void OmpleLlistaValorsCampExtra(QWidget* parCaixa, const QString& parValors)
{
    if (!parCaixa)
        return;
    // The old lists open with an end mark of their own; the landed reader takes "value 1 text 2".
    QString valors = parValors;
    while (valors.startsWith(QChar(2)))
        valors.remove(0, 1);
    QStringList descripcions;
    QStringList valorsFitxer;
    DonaValorsCampExtra(valors, descripcions, valorsFitxer);
    int mesLlarga = 0;
    for (const QString& descripcio : descripcions)
        mesLlarga = std::max(mesLlarga, int(descripcio.size()));
    if (auto* dades = qobject_cast<TM61DCombo*>(parCaixa)) {
        // Both lists are extended together, so their positions keep matching. Nothing is cleared
        // first, so filling a list twice doubles it.
        dades->PosaItemsFitxer(dades->ItemsFitxer() + valorsFitxer);
        dades->PosaItems(dades->Items() + descripcions);
    } else if (auto* llista = qobject_cast<QComboBox*>(parCaixa)) {
        // A plain combo has no place for the stored values, so they travel in a property alongside
        // its items.
        llista->setProperty("ValorsFitxer", llista->property("ValorsFitxer").toStringList() + valorsFitxer);
        llista->addItems(descripcions);
    } else if (auto* disseny = qobject_cast<tcExtraComboBox*>(parCaixa)) {
        disseny->Valors << valorsFitxer;
        disseny->Descripcions << descripcions;
    }
    const int fletxa = QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // Descriptions "Si" and "Potser" give a length of 6; an empty list gives 0 and leaves only the
    // rule's minimum for it. The height stays as it was.
    parCaixa->resize(AmpladaLlistaValorsCampExtra(fletxa, mesLlarga), parCaixa->height());
}

void PosaAcceleradorsEtiquetes(TM61CaixaCampsExtra* parCaixa)
{
    if (!parCaixa)
        return;
    QList<QWidget*> controls;
    QStringList captions;
    for (QWidget* control : parCaixa->Controls()) {
        if (auto* etiqueta = qobject_cast<QLabel*>(control)) {
            controls << control;
            captions << etiqueta->text();
        } else if (auto* marc = qobject_cast<TM61Marc*>(control)) {
            controls << control;
            captions << marc->Caption();
        }
    }
    // All captions go through one call, so the letters are shared out over the whole box. The
    // result is read back by position, which is why controls and captions were filled in step.
    const QStringList noves = PosaAcceleradorsCaptions(captions);
    for (qsizetype i = 0; i < controls.size(); ++i) {
        if (auto* etiqueta = qobject_cast<QLabel*>(controls.at(i))) {
            etiqueta->setText(noves.at(i));
            // A label of its own shows its accelerator too (its key focuses nothing).
            if (!etiqueta->buddy())
                etiqueta->setBuddy(etiqueta);
            // The new text may differ in width, so the label is fitted again.
            etiqueta->adjustSize();
        }
        else if (auto* marc = qobject_cast<TM61Marc*>(controls.at(i)))
            marc->PosaCaption(noves.at(i));
    }
}

// Returns the first and last edit or drop-down in tab order, both null when there are none, and
// links the controls on the way.
void CalculaOrdreTabulacio(TM61CaixaCampsExtra* parCaixa, QWidget*& parPrimer, QWidget*& parUltim)
{
    parPrimer = nullptr;
    parUltim = nullptr;
    if (!parCaixa)
        return;
    QList<QWidget*> controls;
    QList<tM72ControlTabulacio> rectangles;
    for (QWidget* control : parCaixa->Controls()) {
        const bool marc = qobject_cast<TM61Marc*>(control) != nullptr;
        // Labels and controls that take no focus are left out, but frames stay in because they
        // affect the order.
        if (!marc && (qobject_cast<QLabel*>(control) || control->focusPolicy() == Qt::NoFocus))
            continue;
        controls << control;
        rectangles << tM72ControlTabulacio{control->geometry(), marc};
    }
    // The result holds positions in rectangles, which are valid for controls only because both
    // lists were filled in step.
    const QList<int> ordre = OrdenaTabulacioCampsExtra(rectangles);
    // Each frame focuses the first control it brought along.
    for (int i = 0; i < controls.size(); ++i) {
        auto* marc = qobject_cast<TM61Marc*>(controls.at(i));
        if (!marc)
            continue;
        // Follows the tab order and stops at the first control that touches the frame, even if it
        // lies only partly inside.
        for (int index : ordre)
            if (controls.at(index)->geometry().intersects(marc->geometry())) {
                marc->PosaFocusControl(controls.at(index));
                break;
            }
    }
    QWidget* anterior = nullptr;
    QList<QWidget*> resultat;
    for (int index : ordre) {
        QWidget* control = controls.at(index);
        resultat << control;
        // Qt links controls in pairs: for A, B, C this sets A to B and then B to C.
        if (anterior)
            QWidget::setTabOrder(anterior, control);
        anterior = control;
    }
    // A memo after the last edit or list leaves no last control. Edit, memo, edit gives the second
    // edit as last; edit, memo gives null.
    bool memoDespres = false;
    for (QWidget* control : resultat) {
        if (qobject_cast<TM61Edit*>(control) || qobject_cast<QComboBox*>(control)) {
            if (!parPrimer)
                parPrimer = control;
            parUltim = control;
            memoDespres = false;
        } else if (qobject_cast<TM61Memo*>(control)) {
            memoDespres = true;
        }
    }
    if (memoDespres)
        parUltim = nullptr;
    // Only edits get the flag: a drop-down at either end is skipped and a null pointer fails the
    // cast. With a single edit, first and last are the same and it is set twice, without effect.
    for (QWidget* extrem : {parPrimer, parUltim})
        if (auto* edit = qobject_cast<TM61Edit*>(extrem))
            edit->ManualIntroRetro = true;
}
