// TFPropietatsEAN: the barcode item's properties dialog.

#include "PROPEAN.h"

#include "BarcodeEncoding.h"
#include "FLLCAMPS.h"
#include "M61BOTO.h"
#include "M61BOTO.Marc.h"
#include "M61Controls.h"
#include "M61Edit.h"
#include "ResourceLibrary.h"

#include <QLabel>

// Builds and runs the dialog that edits a barcode's kind and expression, on top of an inherited
// position page that it mostly keeps hidden. The constructor creates the controls, SetFitxerIdioma
// swaps in a language file's texts, and CarregaValors and DesaValors copy between the controls and
// Valors(), after the base version has done its part. The first showEvent runs FormShow, which
// closes the gap left by the hidden frames and picks the initial focus. If no values are passed
// in, the dialog allocates its own and holds them in fValorsEANPropis.
TFPropietatsEAN::TFPropietatsEAN(QWidget* parPare, TValorsPropietatsEAN* parValors)
    : TFPropietatsPosicio(parPare, parValors ? parValors : new TValorsPropietatsEAN)
{
    // Only values allocated in the initializer list are owned here; an object passed by the caller
    // stays the caller's and is edited in place.
    if (!parValors)
        fValorsEANPropis.reset(&Valors());
    setObjectName(QStringLiteral("TFPropietatsEAN"));
    Valors().HelpContext = 24317;
    setProperty("HelpContext", 24317);
    Titol->setText(QStringLiteral("Propiedades del Código de Barras"));
    MarcTipus = new TM61Marc(Panell);
    MarcTipus->setObjectName(QStringLiteral("MarcTipus"));
    MarcTipus->PosaCaption(QStringLiteral("Código de Barras"));
    MarcTipus->setGeometry(16, 120, 477, 92);
    // The filled frame goes to the bottom of the stacking order so that it can't cover the
    // controls lying inside it.
    MarcTipus->lower();
    MarcTipus->PosaColorMarc(QColor(0, 117, 234));
    MarcTipus->PosaColorRelleu(QColor(213, 234, 255));
    LTipoCodigoBarras = new QLabel(QStringLiteral("Tipo"), Panell);
    LTipoCodigoBarras->setObjectName(QStringLiteral("LTipoCodigoBarras"));
    LTipoCodigoBarras->move(30, 149);
    ComboTipoCodigoBarras = new TM61ComboBox(Panell);
    ComboTipoCodigoBarras->setObjectName(QStringLiteral("ComboTipoCodigoBarras"));
    ComboTipoCodigoBarras->setGeometry(120, 146, 200, 21);
    ComboTipoCodigoBarras->setProperty("HelpContext", 39131);
    ComboTipoCodigoBarras->setMaxVisibleItems(24);
    // The kinds' names of the program's own texts until a language file gives its own.
    for (int tipus = 0; tipus < m61::kNombreTipusCodBar; ++tipus)
        ComboTipoCodigoBarras->addItem(DonaTitolORecurs(nullptr, 40800 + tipus));
    LExpresion = new QLabel(QStringLiteral("Expresión"), Panell);
    LExpresion->setObjectName(QStringLiteral("LExpresion"));
    LExpresion->move(30, 181);
    Expresion = new TM61Edit(Panell);
    Expresion->setObjectName(QStringLiteral("Expresion"));
    Expresion->setGeometry(120, 178, 360, 21);
    Expresion->setProperty("HelpContext", 39132);
    Expresion->PosaTipusBoto(TM61TipusBotoDinsEdit::TbDropDown);
    Expresion->ManualIntroRetro = true;
    Expresion->OnPulsaBusca = [this](TM61Edit*) { ExpresionPulsaBusca(); };
    Expresion->installEventFilter(this);
    setTabOrder(ComboTipoCodigoBarras, Expresion);
    // What the additional-data window edits stays out of this one.
    for (QWidget* control : std::initializer_list<QWidget*>{
             LVertical, EVertical, Label1, LHorizontal, EHorizontal, Label2, LAltura, EAltura, Label3, LAnchura,
             EAnchura, Label4, LAnclatge, ComboAnclatge, LimprimirCuando, ECondicion, LFuenteA, ComboPaso, Label5,
             LCoordExp, CoordExp, LRotacion})
        control->hide();
    InfCompl->show();
}

TFPropietatsEAN::~TFPropietatsEAN() = default;

void TFPropietatsEAN::SetFitxerIdioma(TFitxerDLL* parFitxer)
{
    TFPropietatsPosicio::SetFitxerIdioma(parFitxer);
    const auto text = [parFitxer](int parNumero) { return DonaTitolORecurs(parFitxer, parNumero); };
    if (const QString t = text(40260); !t.isEmpty())
        Titol->setText(t);
    Titol->resize(507, 29);
    if (const QString t = text(40131); !t.isEmpty()) {
        LExpresion->setText(t);
        LExpresion->adjustSize();
    }
    if (const QString t = text(40261); !t.isEmpty())
        MarcTipus->PosaCaption(t);
    if (const QString t = text(40799); !t.isEmpty()) {
        LTipoCodigoBarras->setText(t);
        LTipoCodigoBarras->adjustSize();
    }
    QStringList tipus;
    for (int n = 40800; n <= 40823; ++n)
        tipus << text(n);
    // One empty title among the 24 keeps the previous list whole instead of mixing in blank names.
    // clear() drops the selection, hence the index read before it and set again after the new
    // names are in.
    if (!tipus.contains(QString())) {
        const int actual = ComboTipoCodigoBarras->currentIndex();
        ComboTipoCodigoBarras->clear();
        ComboTipoCodigoBarras->addItems(tipus);
        ComboTipoCodigoBarras->setCurrentIndex(actual);
    }
}

void TFPropietatsEAN::CarregaValors()
{
    TFPropietatsPosicio::CarregaValors();
    // The position page's own edits stay hidden whatever the values say.
    for (QWidget* control : std::initializer_list<QWidget*>{
             LVertical, EVertical, Label1, LHorizontal, EHorizontal, Label2, LAltura, EAltura, Label3, LAnchura,
             EAnchura, Label4, LAnclatge, ComboAnclatge, LimprimirCuando, ECondicion, LFuenteA, ComboPaso, Label5,
             LCoordExp, CoordExp, LRotacion, ComboRotacion, LExportTitol, EditExportTitol})
        control->hide();
    const TValorsPropietatsEAN& v = Valors();
    // A copy without Items is loaded, because the combo's names come from the constructor or
    // SetFitxerIdioma; clearing the copy leaves the list in Valors() as it was.
    TLlistaDialeg tipus = v.ComboTipoCodigoBarras;
    tipus.Items.clear();
    CarregaLlistaDialeg(ComboTipoCodigoBarras, tipus);
    Expresion->setText(v.Expresion);
}

void TFPropietatsEAN::DesaValors()
{
    TFPropietatsPosicio::DesaValors();
    TValorsPropietatsEAN& v = Valors();
    DesaLlistaDialeg(ComboTipoCodigoBarras, v.ComboTipoCodigoBarras);
    v.Expresion = Expresion->text();
}

void TFPropietatsEAN::showEvent(QShowEvent* parEvent)
{
    // The flag limits layout and initial focus to the first show, so showing the dialog again
    // doesn't move the focus. The base call goes straight to TFPareDia rather than through
    // TFPropietatsPosicio.
    if (!fMostrat) {
        fMostrat = true;
        FormShow();
    }
    TFPareDia::showEvent(parEvent);
}

void TFPropietatsEAN::FormShow()
{
    MarcPosicio->hide();
    MarcTamany->hide();
    // All five controls rise by the distance between the tops of the two frames, so their spacing
    // holds: Expresion at 178 stays 58 pixels below the frame at 120.
    const int amunt = MarcTipus->y() - MarcPosicio->y();
    for (QWidget* control : std::initializer_list<QWidget*>{MarcTipus, LTipoCodigoBarras, ComboTipoCodigoBarras,
                                                           LExpresion, Expresion})
        control->move(control->x(), control->y() - amunt);
    Panell->resize(Panell->width(), Expresion->geometry().bottom() + 1 + 16);
    AjustaFinestra({BCancelar, BAceptar, BOTOFIN, BotoINI, nullptr, M61BotoF3, M61BotoF1, nullptr, InfCompl});
    // An empty expression takes the focus first. The TFPareDia version is called by name because
    // this class's BotoINIClick would put the focus on the kind list.
    if (Expresion->text().trimmed().isEmpty() && Expresion->isEnabled()) {
        TFPareDia::BotoINIClick();
        Expresion->setFocus(Qt::OtherFocusReason);
    } else if (BAceptar->isEnabled()) {
        BAceptar->setFocus(Qt::OtherFocusReason);
    }
}

void TFPropietatsEAN::BotoINIClick()
{
    TFPareDia::BotoINIClick();
    if (ComboTipoCodigoBarras->isEnabled() && ComboTipoCodigoBarras->isVisibleTo(this))
        ComboTipoCodigoBarras->setFocus(Qt::OtherFocusReason);
}

void TFPropietatsEAN::ExpresionPulsaBusca()
{
    QString resultat;
    MostraLlistaCamps(Valors().Avaluador, FitxerIdioma(), x() + width() - 100, y() + 68, true, Expresion->text(),
                      {39132, 39134, 39135, 0, 39136}, resultat);
    // A blank result leaves the expression alone. Otherwise the field goes in at the cursor,
    // replacing any selected text, and the focus returns to the edit in both cases.
    if (!resultat.trimmed().isEmpty())
        Expresion->insert(resultat);
    Expresion->setFocus(Qt::OtherFocusReason);
}

bool TFPropietatsEAN::eventFilter(QObject* parObjecte, QEvent* parEvent)
{
    // The F3 button is enabled only while the expression has the focus. The event is still passed
    // on, so the edit handles it as usual.
    if (parObjecte == Expresion) {
        if (parEvent->type() == QEvent::FocusIn)
            M61BotoF3->setEnabled(true);
        else if (parEvent->type() == QEvent::FocusOut)
            M61BotoF3->setEnabled(false);
    }
    return TFPropietatsPosicio::eventFilter(parObjecte, parEvent);
}
