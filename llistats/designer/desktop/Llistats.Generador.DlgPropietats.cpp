/*
 * Shows the properties of the selected objects as a page of captioned controls and writes what the
 * user changes back into those objects. CarregaPropietats takes the selection from the structure
 * dialog into fObjectes, gets the rows to show from FilesPropietats, and has construeixPagina turn
 * them into a new page that replaces the old one. Changes come back through LLObjProcessaValor,
 * which applies them to the objects in fObjectes and then refreshes their frames, tree titles and
 * band zones. Moves made on the page travel the other way, through CanviadaPosicioOMida into the
 * position editors. Since fObjectes decides where a value goes, pending edits must be applied
 * before it is replaced.
 */
#include "Llistats.Generador.DlgPropietats.h"

#include "DesignerFiles.h"
#include "ImageItem.h"
#include "Llistats.Generador.Principal.h"
#include "Llistats.Generador.PropEditors.h"
#include "Llistats.Motor.Avaluador.h"
#include "Llistats.Motor.Banda.h"
#include "Llistats.Motor.Document.h"
#include "Llistats.Motor.Grup.h"
#include "Llistats.Motor.Informe.h"
#include "Llistats.Motor.Rtf.h"
#include "M72.Defs.Errors.h"
#include "TextItems.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>

namespace {

// Layout in pixels: headings start at 8, captions at 18 and editors at 128. A row is 21 high and
// the next one starts 23 below, which leaves a gap of 2.
constexpr int kEsquerraTitol = 8;
constexpr int kEsquerraCaption = 18;
constexpr int kEsquerraEditor = 128;
constexpr int kAltFila = 21;

// A page: its rows placed from the top, the editors that stretch following its width and
// the SQL editor its height too.
class PaginaPropietats final : public QWidget {
public:
    using QWidget::QWidget;

    // A control whose width follows the page, with the button to its right if it has one. Controls
    // of fixed width are not entered here, so Disposa leaves them where construeixPagina put them.
    struct Estirat {
        QWidget* Control = nullptr;
        tLLSpeedButton* Boto = nullptr;
        bool SQL = false;
    };
    QList<Estirat> Estirats;
    // Captions whose editor is a text editor, for the red captions.
    QList<std::pair<QLabel*, tLLPropEditBase*>> Captions;
    // The scroll area around the page. Its viewport gives the visible height, which the page's own
    // height does not when the rows overflow and the page is taller than what is seen.
    QScrollArea* Pagina = nullptr;

    // Recomputes widths from the current page width and never moves a row up or down. On a page
    // 400 wide, an editor with a button gets 400 - 30 - 128 - 2 = 240, so it ends at 367 and its
    // button starts at 370.
    void Disposa()
    {
        const int ample = width();
        const int alt = Pagina ? Pagina->viewport()->height() : height();
        for (const Estirat& estirat : Estirats) {
            QRect rect = estirat.Control->geometry();
            if (estirat.SQL) {
                // The SQL editor starts at the caption column, not the editor column: on a page
                // 400 wide it gets 352 and ends at 369. The width has to be set before the button
                // is moved, because the button is placed from the new right edge.
                rect.setWidth(qMax(40, ample - 48));
                // Fills the visible height below the editor's top less 52 pixels, and never
                // shrinks under 32 however low the dialog is.
                rect.setHeight(qMax(32, alt - rect.top() - 52));
                if (estirat.Boto)
                    estirat.Boto->move(rect.right() + 2, rect.top());
            } else {
                rect.setWidth(qMax(40, ample - 30 - kEsquerraEditor - (estirat.Boto ? 2 : 0)));
                if (estirat.Boto)
                    estirat.Boto->move(ample - 30, rect.top());
            }
            estirat.Control->setGeometry(rect);
        }
    }

protected:
    void resizeEvent(QResizeEvent* parEvent) override
    {
        QWidget::resizeEvent(parEvent);
        Disposa();
    }
};

// Editors that keep the default width (short numbers and positions).
bool ampladaFixa(const QString& parNom)
{
    // The comparison is case-sensitive and these names are lower case, so callers pass the name
    // already lowered. The paper measures are caught by their prefix instead of being listed.
    static const QStringList fixes = {"longitud", "decimales", "identificador", "leftcm", "topcm", "widthcm",
                                      "heightcm", "anchuraalexportar", "numeroetiquetaslinea", "grosorlineamm1000"};
    return fixes.contains(parNom) || parNom.startsWith(QLatin1String("papel."));
}

QFont fontQt(const tLLFont& parFont)
{
    QFont font(parFont.Name, parFont.Size);
    font.setBold(parFont.Bold);
    font.setItalic(parFont.Italic);
    font.setUnderline(parFont.Underline);
    font.setStrikeOut(parFont.StrikeOut);
    return font;
}

// Starts from the previous font so that whatever tLLFont holds beyond these six values survives
// the trip through QFont.
tLLFont fontLL(const QFont& parFont, const tLLFont& parAnterior)
{
    tLLFont font = parAnterior;
    font.Name = parFont.family();
    // QFont reports a point size of -1 when its size was set in pixels; the previous size is kept
    // then.
    font.Size = parFont.pointSize() > 0 ? parFont.pointSize() : parAnterior.Size;
    font.Bold = parFont.bold();
    font.Italic = parFont.italic();
    font.Underline = parFont.underline();
    font.StrikeOut = parFont.strikeOut();
    return font;
}

// The two editor widgets have different Qt classes and share only tLLPropEditBase, so each is
// tried in turn. Null, or any other kind of control, gives null, and callers use that as their
// test for a text editor.
tLLPropEditBase* comEditor(QObject* parObjecte)
{
    if (auto* linia = qobject_cast<tLLPropEdit*>(parObjecte))
        return linia;
    if (auto* text = qobject_cast<tLLPropEditMultilinia*>(parObjecte))
        return text;
    return nullptr;
}

// Cleared again however the page build ends.
struct Semafor {
    // A reference to the caller's flag. The destructor sets it to false and does not restore an
    // earlier value, so two of these on the same flag must not be nested.
    bool& Valor;
    explicit Semafor(bool& parValor) : Valor(parValor) { Valor = true; }
    ~Semafor() { Valor = false; }
};

}  // namespace

TLLDlgPropietatsF::TLLDlgPropietatsF(tLLGeneradorF& parGenerador, QWidget* parPare)
    : QWidget(parPare), fGenerador(parGenerador)
{
    setObjectName(QStringLiteral("DlgPropietats"));
    ScrollBox = new QScrollArea(this);
    ScrollBox->setFrameShape(QFrame::NoFrame);
    // An empty page, so that ScrollBox and its widget exist before the first CarregaPropietats.
    ScrollBox->setWidget(new PaginaPropietats(ScrollBox));
}

TLLDlgPropietatsF::~TLLDlgPropietatsF() = default;

std::unique_ptr<tLLDialegPropietats> CreaDialegPropietats(tLLGeneradorF& parGenerador, QWidget* parPare)
{
    auto dialeg = std::make_unique<TLLDlgPropietatsF>(parGenerador, parPare);
    if (parPare && !parPare->layout()) {
        dialeg->setGeometry(parPare->rect());
    }
    return dialeg;
}

// Built afresh on each call so that it carries the report shown at that moment. The callback keeps
// a plain pointer to the designer, so a context must not outlive it.
tLLContextValors TLLDlgPropietatsF::ContextValors() const
{
    tLLContextValors context;
    context.InformeMostrat = fGenerador.InformeMostrat;
    tLLGeneradorF* generador = &fGenerador;
    context.CanviaNomGrup = [generador](tLLInforme* parInforme, tLLGrupo* parGrup, const QString& parNom) {
        // The name handed back is the one the designer settles on, which may be used in place of
        // the one asked for; without a report the requested name is returned as it came.
        return parInforme ? generador->GCanviaNomGrup(parInforme, parGrup, parNom) : parNom;
    };
    context.NomTaula = ContextLlistes(generador).NomTaula;
    return context;
}

QVariant TLLDlgPropietatsF::LlegeixValorPropietat(QObject* parObjecte, const QString& parPropietat) const
{
    // The leading :: is required: the method has the same name as the free function and would hide
    // it.
    return ::LlegeixValorPropietat(parObjecte, parPropietat, ContextValors());
}

void TLLDlgPropietatsF::resizeEvent(QResizeEvent* parEvent)
{
    QWidget::resizeEvent(parEvent);
    if (ScrollBox)
        ScrollBox->setGeometry(rect());
    // Called explicitly because the page gets no resize event when its own size stays the same, as
    // when its rows already overflow, while the SQL editor still has to follow the new visible
    // height. PaginaPropietats has no Q_OBJECT, hence dynamic_cast.
    if (auto* pagina = ScrollBox ? dynamic_cast<PaginaPropietats*>(ScrollBox->widget()) : nullptr)
        pagina->Disposa();
}

// Picks the object whose values stand for the selection. With several objects it is the first
// item, bands excluded, whose frame carries the tLLSpriteSPRM_PrimerGrup mark; if there is none,
// it is the last object selected. An empty selection gives null, which the page builder accepts.
QObject* TLLDlgPropietatsF::objecteReferencia() const
{
    if (fObjectes.isEmpty())
        return nullptr;
    if (fObjectes.size() > 1)
        for (QObject* objecte : fObjectes)
            if (dynamic_cast<tLLfItem*>(objecte) && !dynamic_cast<tLLBanda*>(objecte))
                if (tLLSprite* sprite = fGenerador.BuscaSprite(objecte);
                    sprite && sprite->EstaSpriteMarcat() == tLLSpriteSPRM_PrimerGrup)
                    return objecte;
    return fObjectes.last();
}

void TLLDlgPropietatsF::CarregaPropietats()
{
    // A value being typed belongs to the old selection.
    QWidget* focus = QApplication::focusWidget();
    // This has to come before fObjectes is refilled, because LLObjProcessaValor writes to whatever
    // objects are in it at that moment.
    if (focus && ScrollBox && ScrollBox->isAncestorOf(focus)) {
        if (tLLPropEditBase* editor = comEditor(focus))
            editor->Surt();
        else if (auto* combo = qobject_cast<tLLCombo*>(focus))
            combo->ProcessaValor();
    }
    // Raised only after the pending edit above has been dealt with, so that edit still runs with
    // the flag down; it then stays up until the method ends, through both the filling and the
    // swap.
    Semafor semafor(SemaforCarregantPropietats);

    // Null entries are dropped here, so the rest of the class can use the elements of fObjectes
    // without testing them.
    fObjectes.clear();
    if (fGenerador.DialegEstructura)
        for (QObject* objecte : fGenerador.DialegEstructura->ComponentsSeleccionats())
            if (objecte)
                fObjectes << objecte;
    QObject* referencia = objecteReferencia();
    const QList<tLLFilaPropietat> files = FilesPropietats(fObjectes, referencia, fGenerador.EditantMembrete());

    // Built behind the page shown and swapped in at the end.
    auto* nova = new QScrollArea(this);
    nova->setFrameShape(QFrame::NoFrame);
    // Always visible, so the usable width is the same whether or not the rows overflow;
    // construeixPagina subtracts the bar's width on that basis.
    nova->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    nova->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    nova->setGeometry(rect());
    nova->lower();
    construeixPagina(nova, files, referencia);
    // The new page is passed in because ScrollBox still points to the old one here.
    PosaVermellLabelsExpressionsIncorrectes(nova);
    QScrollArea* vella = ScrollBox;
    // From this assignment on, LLObjProcessaValor ignores the controls of the old page, since it
    // accepts only descendants of ScrollBox. It must therefore come before the focus is taken away
    // from them below.
    ScrollBox = nova;
    nova->show();
    if (vella) {
        // Its controls must not apply anything to the new selection as they lose the focus.
        if (vella->isAncestorOf(QApplication::focusWidget()))
            setFocus(Qt::OtherFocusReason);
        vella->hide();
        // Deletion waits for the event loop, so a control of the old page that is still on the
        // call stack stays valid until it returns.
        vella->deleteLater();
    }
}

// Lays the rows out from top to bottom with y as the running position: a heading at 5 puts the
// next row at 28, and an ordinary editor there puts the following one at 51. The Estirats and
// Captions lists it fills are what Disposa and the red captions work from later.
QWidget* TLLDlgPropietatsF::construeixPagina(QScrollArea* parPagina, const QList<tLLFilaPropietat>& parFiles,
                                             QObject* parReferencia)
{
    auto* pagina = new PaginaPropietats(parPagina);
    pagina->Pagina = parPagina;
    // The lower limits give the controls workable sizes even when the dialog is still tiny or has
    // not been laid out.
    const int ample = qMax(200, width() - parPagina->verticalScrollBar()->sizeHint().width());
    const int altPagina = qMax(100, height());
    pagina->resize(ample, altPagina);
    const bool un = fObjectes.size() == 1;
    int y = 5;

    auto text = [this](int parNumero) { return fGenerador.LlegeixText(parNumero); };
    // Takes y by reference, so the label lands on the row being built; the 3 pixels bring its text
    // level with the editor's. A null control gives a caption that focuses nothing.
    auto caption = [&](int parText, QWidget* parControl) {
        auto* label = new tLLLabelPropietat(text(parText), pagina);
        label->move(kEsquerraCaption, y + 3);
        label->adjustSize();
        label->FocusControl = parControl;
        if (parControl)
            label->setBuddy(parControl);
        return label;
    };
    auto helpContext = [&](QWidget* parControl, const QString& parNom) {
        parControl->setProperty("HelpContext", DonaHelpContextPropietat(fObjectes, parNom));
    };

    for (const tLLFilaPropietat& fila : parFiles) {
        // Lower case for the comparisons below and as the text editors' NomPropietat; checks and
        // combos keep the name as the row spells it.
        const QString nom = fila.Nom.toLower();
        switch (fila.Kind) {
        case tLLFilaPropietat::Avis: {
            auto* avis = new QLabel(text(fila.Text), pagina);
            QFont font = avis->font();
            font.setBold(true);
            font.setUnderline(true);
            avis->setFont(font);
            QPalette paleta = avis->palette();
            paleta.setColor(QPalette::WindowText, Qt::blue);
            avis->setPalette(paleta);
            avis->move(kEsquerraTitol, y);
            avis->adjustSize();
            y += 30;
            break;
        }
        case tLLFilaPropietat::Titol: {
            auto* titol = new QLabel(text(fila.Text), pagina);
            QFont font = titol->font();
            font.setBold(true);
            titol->setFont(font);
            titol->move(kEsquerraTitol, y);
            titol->adjustSize();
            y += 23;
            break;
        }
        case tLLFilaPropietat::Edit:
        case tLLFilaPropietat::EditSQL: {
            const bool sql = fila.Kind == tLLFilaPropietat::EditSQL;
            tLLPropEditBase* editor = nullptr;
            QWidget* control = nullptr;
            QLabel* label = nullptr;
            if (sql) {
                auto* multilinia = new tLLPropEditMultilinia(pagina);
                editor = multilinia;
                control = multilinia;
                label = caption(fila.Text, control);
                // The SQL caption has a line to itself and the editor goes 18 below it. With a
                // page height of 600 and the row at 5, the editor starts at 23 and is 600 - 5 - 52
                // = 543 high.
                y += 18;
                const int alt = qMax(32, altPagina - (y - 18) - 52);
                control->setGeometry(kEsquerraCaption, y, qMax(40, ample - 48), alt);
            } else {
                auto* linia = new tLLPropEdit(pagina);
                editor = linia;
                control = linia;
                label = caption(fila.Text, control);
                if (nom == QLatin1String("copias")) {
                    linia->setMaxLength(1);
                    control->setGeometry(kEsquerraEditor, y, 16, kAltFila);
                } else if (ampladaFixa(nom)) {
                    control->setGeometry(kEsquerraEditor, y, 121, kAltFila);
                } else {
                    control->setGeometry(kEsquerraEditor, y, qMax(40, ample - 30 - kEsquerraEditor), kAltFila);
                }
            }
            control->setObjectName(QStringLiteral("Edit_") + fila.Nom);
            editor->NomPropietat = nom;
            editor->Sortida = fila.Sortida;
            // Taken from the reference object even when several are selected. LLObjProcessaValor
            // later passes it on with the typed text and looks at its type to tell numbers from
            // strings.
            editor->ValorInicial = parReferencia ? LlegeixValorPropietat(parReferencia, nom) : QVariant();
            // With several objects the editor stays blank, since their values may differ;
            // LLObjProcessaValor in turn reads a blank text as nothing to apply.
            if (un) {
                QString valor = TexteDeValor(editor->ValorInicial);
                // Zero copies are shown as an empty box; LLObjProcessaValor does the same when it
                // rewrites the text.
                if (nom == QLatin1String("copias") && valor == QLatin1String("0"))
                    valor.clear();
                editor->PosaTexte(valor);
            }
            // Must follow PosaTexte: the exit checks compare the text with this value, and an
            // earlier copy would make an untouched editor look changed.
            editor->ValorQuanEntraEditar = editor->Texte();
            control->setEnabled(!fila.Desactivat);
            helpContext(control, fila.Nom);
            pagina->Captions.append({label, editor});
            tLLSpeedButton* boto = nullptr;
            // Only an enabled row with a Resultat character gets the button. The character travels
            // as a number in Tag, and BotoExpressioClick turns it back into a QChar.
            if (!fila.Resultat.isNull() && !fila.Desactivat) {
                boto = new tLLSpeedButton(pagina);
                boto->setText(QStringLiteral("..."));
                boto->FocusControl = control;
                boto->Tag = fila.Resultat.unicode();
                boto->setObjectName(QStringLiteral("Boto_") + fila.Nom);
                const int costat = sql ? 21 : control->height();
                // The same condition decides below whether the control enters Estirats. The two
                // must agree, because Disposa moves the buttons of stretched controls to the
                // page's right edge, while the others stay beside their editor.
                const bool estirat = sql || !(ampladaFixa(nom) || nom == QLatin1String("copias"));
                boto->setGeometry(estirat ? (sql ? control->geometry().right() + 2 : ample - 30)
                                          : control->geometry().right() + 1,
                                  y, costat, costat);
                connect(boto, &QToolButton::clicked, this, [this, boto] { BotoExpressioClick(boto); });
            }
            if (sql || !(ampladaFixa(nom) || nom == QLatin1String("copias")))
                pagina->Estirats.append({control, boto, sql});
            y += sql ? control->height() + 5 : 23;
            break;
        }
        case tLLFilaPropietat::Check: {
            auto* check = new tLLPropCheck(pagina);
            check->NomPropietat = fila.Nom;
            check->setObjectName(QStringLiteral("Check_") + fila.Nom);
            QLabel* label = caption(fila.Text, check);
            // A long caption would run under the box, so the box moves right. A caption 100 wide
            // ends at 117 and 117 + 11 = 128 still fits; one of 101 gives 129 and the box goes to
            // 236.
            const int x = label->geometry().right() + 11 > kEsquerraEditor ? 254 - 18 : kEsquerraEditor;
            check->setGeometry(x, y, 18, kAltFila);
            // With several objects the box shows the state of the reference object alone.
            check->setChecked(parReferencia && LlegeixPropietatPerNom(parReferencia, fila.Nom).toBool());
            helpContext(check, fila.Nom);
            y += 23;
            break;
        }
        case tLLFilaPropietat::Combo: {
            auto* combo = new tLLCombo(pagina);
            combo->NomPropietat = fila.Nom;
            combo->setObjectName(QStringLiteral("Combo_") + fila.Nom);
            caption(fila.Text, combo);
            combo->setGeometry(kEsquerraEditor, y, 150, kAltFila);
            combo->AjustaTipus(fila.TipusCombo);
            // The order of these cases matters: fonts are matched as whole tLLFont values, a
            // report's paper settings are read from its Papel, and only what is left is read by
            // property name.
            if (fila.TipusCombo == tLLtcFont &&
                (dynamic_cast<tLLFormula*>(parReferencia) || dynamic_cast<tLLEtiqueta*>(parReferencia))) {
                auto* formula = dynamic_cast<tLLFormula*>(parReferencia);
                combo->Selecciona(formula ? formula->Fuente : dynamic_cast<tLLEtiqueta*>(parReferencia)->Fuente);
            } else if (auto* informe = dynamic_cast<tLLInforme*>(parReferencia)) {
                if (fila.TipusCombo == tLLtcPapelTipo)
                    combo->Selecciona(int(informe->Papel.Tipo));
                else if (fila.TipusCombo == tLLtcPapelOrientacion)
                    combo->Selecciona(int(informe->Papel.OrientacionInforme));
                else
                    combo->Selecciona(0);
            } else if (auto* formula = dynamic_cast<tLLFormula*>(parReferencia);
                       formula && nom == QLatin1String("tiposuma") && formula->TipoSuma == tLLTipoSumaFormulaGRUPO) {
                // A sum over a group is stored in two fields but chosen in one list, where the
                // groups come after the first three values: GrupoSuma 2 selects 5.
                combo->Selecciona(3 + formula->GrupoSuma);
            } else if (parReferencia) {
                combo->Selecciona(LlegeixPropietatPerNom(parReferencia, fila.Nom));
            }
            helpContext(combo, fila.Nom);
            tLLSpeedButton* botoFont = nullptr;
            if (fila.TipusCombo == tLLtcFont) {
                botoFont = new tLLSpeedButton(pagina);
                botoFont->setText(QStringLiteral("..."));
                botoFont->FocusControl = combo;
                botoFont->setObjectName(QStringLiteral("BotoFont"));
                botoFont->setGeometry(combo->geometry().right() + 1, y, combo->height(), combo->height());
                connect(botoFont, &QToolButton::clicked, this, [this, botoFont] { BotoFontClick(botoFont); });
            }
            // As wide as the text editors, so that long entries (page ranges, languages) show whole.
            pagina->Estirats.append({combo, botoFont, false});
            y += 23;
            break;
        }
        case tLLFilaPropietat::Imatge: {
            caption(fila.Text, nullptr);
            auto* boto = new tLLSpeedButton(pagina);
            boto->setText(text(fila.TextBoto));
            // LLObjProcessaValor recognises the image button by this name, so the two literals
            // must stay equal.
            boto->NomPropietat = QStringLiteral("imagen");
            boto->setObjectName(QStringLiteral("BotoImatge"));
            boto->setGeometry(kEsquerraEditor, y, 100, 23);
            helpContext(boto, QStringLiteral("imagen"));
            connect(boto, &QToolButton::clicked, this, [this, boto] { BotoImatgeClick(boto); });
            y += 23;
            break;
        }
        }
    }
    // The page follows the viewport's size, and this minimum is what makes it scroll instead of
    // cutting off the last rows.
    pagina->setMinimumHeight(y + 5);
    parPagina->setWidget(pagina);
    parPagina->setWidgetResizable(true);
    return pagina;
}

// Marks captions only for a single object and outside letterhead editing; in other cases the
// labels keep the palette they were created with. The page is a parameter so that it can be
// coloured before it becomes ScrollBox.
void TLLDlgPropietatsF::PosaVermellLabelsExpressionsIncorrectes(QScrollArea* parScrollBox)
{
    if (!parScrollBox || fGenerador.EditantMembrete() != tLLem_No || fObjectes.size() != 1)
        return;
    auto* pagina = dynamic_cast<PaginaPropietats*>(parScrollBox->widget());
    if (!pagina)
        return;
    for (const auto& [label, editor] : pagina->Captions) {
        QPalette paleta = label->palette();
        // Black is set explicitly so that a caption that was red goes back once its expression is
        // right.
        paleta.setColor(QPalette::WindowText,
                        ExpressioIncorrecta(fObjectes.first(), editor->NomPropietat) ? Qt::red : Qt::black);
        label->setPalette(paleta);
    }
}

// Brings the other views of an object up to date after a change: its frame if it is an item, its
// titles in the tree, and the zones that show it if it is a band. Bands are kept out of the first
// step because they are drawn as zones.
void TLLDlgPropietatsF::refrescaObjecte(QObject* parObjecte)
{
    if (dynamic_cast<tLLfItem*>(parObjecte) && !dynamic_cast<tLLBanda*>(parObjecte)) {
        if (tLLSprite* sprite = fGenerador.BuscaSprite(parObjecte)) {
            fGenerador.CarregaPropietatsASprite(sprite);
            sprite->Invalidate();
        }
    }
    if (fGenerador.DialegEstructura)
        fGenerador.DialegEstructura->PosaTitolsObjecte(parObjecte);
    if (dynamic_cast<tLLBanda*>(parObjecte))
        for (tLLSpriteZonaAmbSprites* zona : fGenerador.Zones())
            if (zona->DadesPtr == parObjecte) {
                fGenerador.CarregaPropietatsAZonaSprites(zona);
                zona->update();
            }
}

// Entry point for every kind of control: its class decides how the value is read, and the value is
// then applied to each selected object. A control outside the current page is ignored, which
// covers those of a page just replaced.
void TLLDlgPropietatsF::LLObjProcessaValor(QObject* parControl, const QString& parPropietat)
{
    auto* control = qobject_cast<QWidget*>(parControl);
    if (!control || !ScrollBox || !ScrollBox->isAncestorOf(control))
        return;
    if (!BuscaGenerador(this))
        throw EM72Error(QStringLiteral("vBuscaGenerador=nil en LLObjProcessaValor"));
    const QString propietat = parPropietat.toLower();
    const tLLContextValors context = ContextValors();
    // A copy, so the loops below run over the same objects even if a refresh leads to fObjectes
    // being refilled.
    const QList<QObject*> objectes = fObjectes;
    auto refrescaPart = [&]() {
        if (auto* informe = dynamic_cast<tLLInforme*>(objectes.value(0)))
            fGenerador.RecalculaMidaPaperiMarges(informe);
    };

    if (tLLPropEditBase* editor = comEditor(control)) {
        const QString texte = editor->Texte();
        if (objectes.size() > 1 && texte.isEmpty())
            return;
        tLLResultatValor ultim;
        bool refusat = false;
        for (int i = 0; i < objectes.size(); ++i) {
            ultim = AplicaTexteAObjecte(objectes, i, propietat, texte, editor->ValorInicial, context);
            // ultim keeps only the last object's result, while a refusal by any object is
            // remembered here.
            refusat = refusat || ultim.Refusat;
            refrescaObjecte(objectes.at(i));
        }
        refrescaPart();
        // Blanked again after applying, so that leaving the editor a second time does not apply
        // the same text to the objects once more.
        if (objectes.size() > 1) {
            editor->PosaTexte(QString());
        } else if (ultim.CanviaTexte) {
            editor->PosaTexte(ultim.Texte);
        } else if (!objectes.isEmpty() && (refusat || (texte.startsWith(u'+') && editor->ValorInicial.canConvert<double>() &&
                                                       editor->ValorInicial.typeId() != QMetaType::QString))) {
            // What is stored, not what was typed: a refused value, or the sum a "+" gave.
            QString valor = TexteDeValor(LlegeixValorPropietat(objectes.first(), propietat));
            if (propietat == QLatin1String("copias") && valor == QLatin1String("0"))
                valor.clear();
            editor->PosaTexte(valor);
        }
        return;
    }
    if (auto* check = qobject_cast<tLLPropCheck*>(control)) {
        for (QObject* objecte : objectes) {
            // All the objects take the state shown in the box; they are not toggled one by one.
            AplicaCheckAObjecte(objecte, check->NomPropietat, check->isChecked());
            refrescaObjecte(objecte);
        }
        refrescaPart();
        return;
    }
    if (auto* boto = qobject_cast<tLLSpeedButton*>(control); boto && boto->NomPropietat == QLatin1String("imagen")) {
        for (QObject* objecte : objectes)
            if (auto* imatge = dynamic_cast<tLLImagen*>(objecte)) {
                // The file is loaded anew for each image. The first error message ends the loop,
                // and images already handled keep their new content.
                const QString error = CarregaImatgeDeFitxer(boto->CadenaResultat, imatge);
                refrescaObjecte(objecte);
                if (!error.isEmpty()) {
                    QMessageBox::warning(this, fGenerador.windowTitle(), error);
                    break;
                }
            }
        return;
    }
    if (auto* combo = qobject_cast<tLLCombo*>(control)) {
        const int entrada = combo->currentIndex();
        // currentIndex is -1 when no entry is chosen, and nothing is applied then.
        if (entrada < 0 || entrada >= combo->count())
            return;
        for (int i = 0; i < objectes.size(); ++i) {
            const tLLResultatValor resultat = AplicaEntradaAObjecte(objectes, i, combo->TipusCombo, combo->NomPropietat,
                                                                    entrada, combo->ValorEntrada(entrada), context);
            // A change of orientation also changes which resize marks the frame offers. The marks
            // are copied before the frame is reloaded, and then all four position editors are read
            // again from the object.
            if (resultat.OrientacioCanviada) {
                if (tLLSprite* sprite = fGenerador.BuscaSprite(objectes.at(i))) {
                    sprite->NomesMarquesM21iM23 = resultat.NomesMarquesM21iM23;
                    sprite->NomesMarquesM12iM32 = resultat.NomesMarquesM12iM32;
                    fGenerador.CarregaPropietatsASprite(sprite);
                    sprite->Invalidate();
                    CanviadaPosicioOMida(sprite, true, true, true, true);
                }
            }
            refrescaObjecte(objectes.at(i));
        }
        refrescaPart();
    }
}

void TLLDlgPropietatsF::refrescaEditPosicio(QObject* parObjecte, const QString& parPropietat)
{
    auto* editor = comEditor(BuscaComponent(parPropietat));
    if (!editor || !parObjecte)
        return;
    QVariant valor = LlegeixPropietatPerNom(parObjecte, parPropietat);
    // The editor shows the distance with the left margin added, while the object stores it
    // without: a stored 2 with a margin of 1.5 is shown as 3.5.
    if (parPropietat == QLatin1String("LeftCm"))
        valor = valor.toDouble() + ContextValors().MargeEsquerre();
    editor->PosaTexte(TexteDeValor(valor));
}

void TLLDlgPropietatsF::CanviadaPosicioOMida(tLLSprite* parSprite, bool parX, bool parY, bool parWidth,
                                             bool parHeight)
{
    // A band zone that grew tells no frame: its band is the one shown.
    QObject* objecte = parSprite ? parSprite->DadesPtr : nullptr;
    if (!parSprite && fObjectes.size() == 1 && dynamic_cast<tLLBanda*>(fObjectes.first()))
        objecte = fObjectes.first();
    // A call without a frame counts only while a single band is selected; otherwise there is
    // nothing to refresh.
    if (!objecte)
        return;
    if (parX)
        refrescaEditPosicio(objecte, QStringLiteral("LeftCm"));
    if (parY)
        refrescaEditPosicio(objecte, QStringLiteral("TopCm"));
    if (parWidth)
        refrescaEditPosicio(objecte, QStringLiteral("WidthCm"));
    if (parHeight)
        refrescaEditPosicio(objecte, QStringLiteral("HeightCm"));
}

// Finds text editors only, by property name without regard to case; checks, combos and buttons are
// passed over, and null means the page has no such editor.
QObject* TLLDlgPropietatsF::BuscaComponent(const QString& parNom)
{
    if (!ScrollBox || !ScrollBox->widget())
        return nullptr;
    for (QWidget* fill : ScrollBox->widget()->findChildren<QWidget*>())
        if (tLLPropEditBase* editor = comEditor(fill); editor && editor->NomPropietat.compare(parNom, Qt::CaseInsensitive) == 0)
            return fill;
    return nullptr;
}

// The result tells whether the page has an editor for the property, not whether the value was
// accepted.
bool TLLDlgPropietatsF::AssignaValorPropietat(const QString& parPropietat, const QString& parValor)
{
    tLLPropEditBase* editor = comEditor(BuscaComponent(parPropietat));
    if (!editor)
        return false;
    // As the user does: the editor is entered, the text typed and the editor left.
    if (fObjectes.size() > 1)
        editor->PosaTexte(TexteDeValor(editor->ValorInicial));
    // Recorded before the new text goes in, as if the user had just entered the editor, so the
    // exit checks can see the difference.
    editor->ValorQuanEntraEditar = editor->Texte();
    editor->PosaTexte(parValor);
    editor->Surt();
    return true;
}

void TLLDlgPropietatsF::EnfocaEditor(const QString& parPropietat)
{
    if (auto* control = qobject_cast<QWidget*>(BuscaComponent(parPropietat))) {
        control->setFocus(Qt::OtherFocusReason);
        if (auto* linia = qobject_cast<QLineEdit*>(control))
            linia->selectAll();
    }
}

// --- Exit checks and buttons ---------------------------------------------------------------

void TLLDlgPropietatsF::EditExpressioExit(tLLPropEditBase* parEditor)
{
    if (parEditor->Texte() == parEditor->ValorQuanEntraEditar.toString())
        return;
    // The stored entry value may be updated only after this call, because VerificaCanviExpressio
    // makes the same comparison and would return at once.
    VerificaCanviExpressio(parEditor, false);
    PosaVermellLabelsExpressionsIncorrectes(ScrollBox);
    parEditor->ValorQuanEntraEditar = parEditor->Texte();
}

void TLLDlgPropietatsF::EditSQLExit(tLLPropEditBase* parEditor)
{
    VerificaCanviExpressio(parEditor, true);
}

// Works on the report or text merge that the first selected object belongs to, so that its
// expressions are evaluated against the query now in force.
void TLLDlgPropietatsF::VerificaCanviExpressio(tLLPropEditBase* parEditor, bool parEsSQL)
{
    if (parEditor->Texte() == parEditor->ValorQuanEntraEditar.toString() || fObjectes.isEmpty())
        return;
    QObject* part = PartDeObjecte(fObjectes.first());
    if (auto* informe = dynamic_cast<tLLInforme*>(part)) {
        if (parEsSQL) {
            // The field functions of the old query go with it; the report's own stay.
            informe->SQL = parEditor->Texte();
            // A query that fails is not reported here. Its text has already been stored in the
            // report, and the expressions are checked afterwards all the same.
            try {
                informe->IniciaExpressionsAvaluador(true);
                informe->fSalta(tLLS_Primer);
                informe->IniciaExpressionsAvaluador(false);
            } catch (const EM72Error&) {
            }
        }
        // Runs after any change, since a new query can break expressions that nobody has touched.
        // The repaint that follows lets the tree show the outcome.
        VerificaExpressionsCorrectes(*informe);
        if (fGenerador.DialegEstructura)
            fGenerador.DialegEstructura->Widget()->update();
    } else if (auto* fusio = dynamic_cast<tLLFusionRTF*>(part)) {
        try {
            fusio->IniciaExpressionsAvaluador();
            if (parEsSQL) {
                fusio->SQL = parEditor->Texte();
                fusio->fSalta(tLLS_Primer);
            }
        } catch (const EM72Error&) {
        }
    }
}

void TLLDlgPropietatsF::BotoExpressioClick(tLLSpeedButton* parBoto)
{
    tLLPropEditBase* editor = comEditor(parBoto->FocusControl);
    if (!editor)
        return;
    const QString texte = editor->Texte();
    // The exit checks run before the constructor opens, so it starts with the typed expression or
    // query already taken into account.
    if (editor->Sortida == tLLSortidaEditor::Formula)
        EditExpressioExit(editor);
    else if (editor->Sortida == tLLSortidaEditor::SQL)
        EditSQLExit(editor);
    if (!fGenerador.OnMostraConstructorExpressions)
        return;
    const bool shift = QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier;
    tM72Opcions opcions = OpcionsConstructor(texte, QChar(parBoto->Tag), editor->NomPropietat, fGenerador.InformeMostrat,
                                             fGenerador.RTFMostrat, fGenerador.Document(), shift);
    // The handler leaves its result inside the options, and only an answer of 1 puts it into the
    // editor. The editor is left afterwards in either case.
    if (fGenerador.OnMostraConstructorExpressions(opcions) == 1)
        editor->PosaTexte(opcions.fBuscaValorOpcio(QStringLiteral("#expresion#")).toString());
    editor->Surt();
}

void TLLDlgPropietatsF::BotoFontClick(tLLSpeedButton* parBoto)
{
    auto* combo = qobject_cast<tLLCombo*>(parBoto->FocusControl);
    if (!combo || fObjectes.isEmpty())
        return;
    // The dialog starts from the first object's font. If that object is neither a formula nor a
    // label, no dialog is shown.
    tLLFont* actual = nullptr;
    if (auto* formula = dynamic_cast<tLLFormula*>(fObjectes.first()))
        actual = &formula->Fuente;
    else if (auto* etiqueta = dynamic_cast<tLLEtiqueta*>(fObjectes.first()))
        actual = &etiqueta->Fuente;
    if (!actual)
        return;
    bool acceptat = false;
    const QFont triada = QFontDialog::getFont(&acceptat, fontQt(*actual), this, QString(),
                                              QFontDialog::DontUseNativeDialog);
    if (!acceptat)
        return;
    const tLLFont font = fontLL(triada, *actual);
    // Each object's own font is the base for the conversion, so what a QFont does not carry is
    // kept object by object and not copied from the first.
    for (QObject* objecte : fObjectes) {
        if (auto* formula = dynamic_cast<tLLFormula*>(objecte))
            formula->Fuente = fontLL(triada, formula->Fuente);
        else if (auto* etiqueta = dynamic_cast<tLLEtiqueta*>(objecte))
            etiqueta->Fuente = fontLL(triada, etiqueta->Fuente);
    }
    {
        // With its signals blocked the combo only shows the new font; the value is then processed
        // once, by the explicit call below.
        const QSignalBlocker bloqueig(combo);
        combo->Selecciona(font);
    }
    combo->ProcessaValor();
}

void TLLDlgPropietatsF::BotoImatgeClick(tLLSpeedButton* parBoto)
{
    if (!BuscaGenerador(this))
        return;
    // Cancelling gives an empty path, which CarregaImatgeDeFitxer answers by leaving the image as
    // it was.
    parBoto->CadenaResultat = DemanaFitxerImatge(this);
    LLObjProcessaValor(parBoto, QStringLiteral("imagen"));
}

QString DemanaFitxerImatge(QWidget* parPare)
{
    const QString filtre = QStringLiteral(
        "Todos (*.png *.jpg *.jpeg *.gif *.bmp *.emf *.wmf);;Portable Network Graphics (*.png);;Imagen JPEG (*.jpg);;"
        "Imagen JPEG (*.jpeg);;Graphics Interchange Format (*.gif);;Bitmaps (*.bmp);;Enhanced Metafiles (*.emf);;"
        "Metafiles (*.wmf)");
    return QFileDialog::getOpenFileName(parPare, QString(), QString(), filtre, nullptr,
                                        QFileDialog::DontUseNativeDialog | QFileDialog::ReadOnly);
}

// Puts a picture file into an image item. Only an EMF file yields a message; an empty result can
// also mean that the file could not be read or drawn, in which case the item is unchanged.
QString CarregaImatgeDeFitxer(const QString& parFitxer, tLLImagen* parImatge)
{
    if (parFitxer.isEmpty() || !parImatge)
        return {};
    // The path as chosen (a case-sensitive file system); only the extension is compared
    // without regard to case.
    const QString extensio = u'.' + QFileInfo(parFitxer).suffix().toLower();
    if (extensio == QLatin1String(".emf"))
        return QStringLiteral("Las imágenes EMF (metarchivos mejorados) no se pueden cargar. "
                              "Guarde la imagen como WMF, PNG o JPEG.");
    if (extensio == QLatin1String(".wmf")) {
        QFile fitxer(parFitxer);
        if (!fitxer.open(QIODevice::ReadOnly))
            return {};
        const QByteArray bytes = fitxer.readAll();
        // Draws the metafile once at 32 x 32 as a test and turns it down if nothing comes out.
        // When no drawing handler is installed the bytes are stored untested.
        if (OnDibuixaMetafile && OnDibuixaMetafile(bytes, QSize(32, 32)).isNull())
            return {};
        parImatge->MetaFile = bytes;
        // ImagenBinario keeps its former content, so this flag is what tells which of the two
        // pictures applies.
        parImatge->EsMetaFile = true;
        return {};
    }
    // Loaded into a local image first, so a failed load does not disturb the picture the item
    // already has.
    QImage imatge;
    if (!imatge.load(parFitxer))
        return {};
    parImatge->ImagenBinario = imatge;
    parImatge->MetaFile.clear();
    parImatge->EsMetaFile = false;
    return {};
}
