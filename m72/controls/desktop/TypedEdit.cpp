#include "TypedEdit.h"

#include "Calculator.h"
#include "GlobalColours.h"
#include "M72.Defs.Constants.Colors.h"
#include "M72.Defs.Funcions.h"
#include "M72.Defs.FuncionsEscriptori.h"
#include "M72.Defs.Missatges.h"
#include "M72.GLOB.h"
#include "PassiveControls.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPainter>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolButton>
#include <QToolButton>

namespace {

// The framework's texts for a number its field cannot hold.
constexpr int cTextNumeroMaxim = 46402;
constexpr int cTextNumeroMinim = 46403;
constexpr int cTextNoEsData = 46408;

bool esTipusNumero(tM72TipusDada parTipus)
{
    return parTipus == tNumeric || parTipus == tNumericPositiu || parTipus == tMoneda;
}

QIcon iconaBoto(tM72TipusBotoDinsEdit parTipus)
{
    // The glyphs are drawn once: a tick for the verify kinds, an arrow for the drop-down kinds.
    static QIcon verificar, avall, avallCombo;
    QIcon& icona = parTipus == TbVerificar || parTipus == TbVerificarNif || parTipus == TbVerificarIBAN ? verificar
                   : parTipus == TbDropDownNoEditable                                                ? avallCombo
                                                                                                      : avall;
    if (!icona.isNull())
        return icona;
    QPixmap dibuix(12, 12);
    dibuix.fill(Qt::transparent);
    QPainter p(&dibuix);
    p.setRenderHint(QPainter::Antialiasing);
    if (&icona == &verificar) {
        p.setPen(QPen(QColor(0, 128, 0), 2));
        p.drawPolyline(QPolygon({QPoint(2, 6), QPoint(5, 9), QPoint(10, 2)}));
    } else {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawPolygon(QPolygon({QPoint(2, 4), QPoint(10, 4), QPoint(6, 8)}));
        if (&icona == &avallCombo)
            p.fillRect(2, 10, 8, 1, Qt::black);
    }
    p.end();
    icona = QIcon(dibuix);
    return icona;
}

// Position of a widget in the focus chain of parPare; -1 when it is not in it.
int posicioTabulacio(QWidget* parPare, QWidget* parControl)
{
    int posicio = 0;
    for (QWidget* actual = parPare->nextInFocusChain(); actual && actual != parPare;
         actual = actual->nextInFocusChain(), ++posicio)
        if (actual == parControl)
            return posicio;
    return -1;
}

void postaAPrincipal(int parMissatge, qintptr parWParam)
{
    if (QObject* principal = GLOB() ? GLOB()->FormulariPrincipal() : nullptr)
        QCoreApplication::postEvent(principal, new tM72Missatge(parMissatge, parWParam));
}

void enviaAPrincipal(int parMissatge, qintptr parWParam)
{
    if (QObject* principal = GLOB() ? GLOB()->FormulariPrincipal() : nullptr) {
        tM72Missatge missatge(parMissatge, parWParam);
        QCoreApplication::sendEvent(principal, &missatge);
    }
}

}  // namespace

tM72Edit::tM72Edit(QWidget* parent)
    : QLineEdit(parent)
{
    setFixedHeight(21);
    if (GLOB() && !GLOB()->EdicioFontName.isEmpty()) {
        QFont lletra(GLOB()->EdicioFontName);
        lletra.setPointSize(GLOB()->EdicioFontSize);
        setFont(lletra);
    }
    connect(this, &QLineEdit::textChanged, this, [this] {
        PostaAFinestra(M72MSG_TextCanviat);
        update();
    });
    AplicaAlineacio();
}

tM72Edit::~tM72Edit() = default;

void tM72Edit::AvisaNoCap(tM72ExcesNumero parExces)
{
    const bool maxim = parExces != tM72ExcesNumero::Minim;
    const QString text = TextProgramaODefecte(maxim ? cTextNumeroMaxim : cTextNumeroMinim,
                                              maxim ? QStringLiteral("El código supera el máximo que admite el fichero.")
                                                    : QStringLiteral("El código no llega al mínimo que admite el fichero."))
                             .section(u'|', 0, 0);
    Avisa(text);
}

bool tM72Edit::AvisaSiNoEsData(const QString& parText)
{
    if (fTipus != tData || TreuEspais(parText).isEmpty() || CompletaDataEdit(Config(), parText))
        return false;
    Avisa(TextProgramaODefecte(cTextNoEsData, QStringLiteral("«%1» no es una fecha.")).arg(parText));
    return true;
}

void tM72Edit::Avisa(const QString& parText)
{
    QPointer<tM72Edit> jo(this);
    QMessageBox::warning(window(), window() ? window()->windowTitle() : QString(), parText);
    if (jo && jo->isVisible() && jo->isEnabled()) {
        jo->window()->activateWindow();
        jo->fSortint = true;
        jo->setFocus(Qt::OtherFocusReason);
        jo->fSortint = false;
    }
}

void tM72Edit::PostaAFinestra(int parMissatge)
{
    if (QWidget* finestra = FinestraQueConte())
        QCoreApplication::postEvent(finestra, new tM72Missatge(parMissatge, reinterpret_cast<qintptr>(this)));
}

QWidget* tM72Edit::FinestraQueConte() const
{
    for (QWidget* pare = parentWidget(); pare; pare = pare->parentWidget())
        if (pare->isWindow())
            return pare;
    return nullptr;
}

void tM72Edit::PosaTipus(tM72TipusDada parTipus)
{
    fTipus = parTipus;
    if (parTipus == tHora)
        DataDefecte = QDateTime();
    if (parTipus == tData)
        AjustaLongitudData();
    AplicaAlineacio();
    ArreglaCaret();
}

void tM72Edit::PosaObligaAlineacioDreta(bool parDreta)
{
    fObligaAlineacioDreta = parDreta;
    AplicaAlineacio();
}

void tM72Edit::PosaDataAmbAny4Digits(bool parAny4)
{
    fDataAmbAny4Digits = parAny4;
    AjustaLongitudData();
}

void tM72Edit::AjustaLongitudData()
{
    if (fTipus == tData && maxLength() != 5)
        setMaxLength(fDataAmbAny4Digits ? 10 : 8);
}

void tM72Edit::AplicaAlineacio()
{
    const bool dreta = esTipusNumero(fTipus) || fObligaAlineacioDreta;
    setAlignment((dreta ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
}

tM72ConfigEdit tM72Edit::Config() const
{
    tM72ConfigEdit config;
    config.Tipus = fTipus;
    config.Formatat = fFormatat;
    config.MaxLength = maxLength() >= 32767 ? 0 : maxLength();
    config.LongitudDecimals = fLongitudDecimals;
    config.Opcions = fOpcions;
    config.DataAmbAny4Digits = fDataAmbAny4Digits;
    config.DataAcceptaDia0Mes0Any0 = DataAcceptaDia0Mes0Any0;
    config.Majuscules = Majuscules;
    config.Minuscules = Minuscules;
    config.ReadOnly = isReadOnly();
    config.CaractersValids = CaractersValids;
    config.DataDefecte = DataDefecte;
    config.DataUsuari = GLOB() && GLOB()->DonaDataUsuari().isValid() ? GLOB()->DonaDataUsuari()
                                                                    : QDateTime(QDate::currentDate(), QTime(0, 0));
    config.CompletaSubcompte = [](const QString& parCodi) { return CompletaSubcompte(parCodi); };
    return config;
}

QString tM72Edit::TextSenseFormat() const
{
    return TreuFormat(Config(), text());
}

void tM72Edit::PosaTextSenseFormat(const QString& parValor)
{
    setText(TextPerValor(Config(), parValor));
}

QString tM72Edit::TexteInicialSenseFormat() const
{
    return TreuFormat(Config(), TexteInicial);
}

int tM72Edit::TextAsInteger() const
{
    return TexteAEnter(TextSenseFormat());
}

Money tM72Edit::TextAsCurrency() const
{
    return TexteAMoneda(TextSenseFormat());
}

QDateTime tM72Edit::Date() const
{
    return TexteADataSegur(TextSenseFormat());
}

void tM72Edit::PosaDate(const QDateTime& parData)
{
    setText(parData.isValid() ? DataATexteDDMMAA(parData.date()) : QString());
}

tM72ValidacioEdit tM72Edit::Validacio()
{
    tM72ValidacioEdit validacio;
    validacio.Minim = Minim;
    validacio.Maxim = Maxim;
    validacio.JaValidatOK = JaValidatOK;
    validacio.CampTaula = CampTaula;
    if (OnValida)
        validacio.OnValida = [this](QString& parValor, bool parMissatges) { return OnValida(this, parValor, parMissatges); };
    validacio.OnValidaSegonsCamp = OnValidaSegonsCamp;
    return validacio;
}

bool tM72Edit::Valida(QString& parTexteAValidar, bool parMostrarMissatges, bool parAplicarMaxMin)
{
    const tM72ValidacioEdit validacio = Validacio();
    const QString textAbans = text();
    const tM72ResultatValida resultat =
        ValidaEdit(Config(), validacio, textAbans, parTexteAValidar, parMostrarMissatges, parAplicarMaxMin);
    if (resultat.Avis)
        AvisSonor(AvisSimple);
    // A validation event that rewrote the field itself (a question erasing a refused code) keeps it.
    if (resultat.Text != text() && text() == textAbans)
        setText(resultat.Text);
    parTexteAValidar = resultat.Valor;
    return resultat.Valid;
}

bool tM72Edit::Valida(bool parMostrarMissatges)
{
    // A number too large for the field would be read back as nines.
    if (const tM72ExcesNumero exces = ExcesNumero(Config(), text()); exces != tM72ExcesNumero::Cap) {
        if (parMostrarMissatges)
            AvisaNoCap(exces);
        else
            AvisSonor(AvisSimple);
        return false;
    }
    QString valor = TextSenseFormat();
    if (!Valida(valor, parMostrarMissatges, true))
        return false;
    PosaTextSenseFormat(valor);
    return true;
}

// ---- inner button

void tM72Edit::PosaTipusBoto(tM72TipusBotoDinsEdit parTipus)
{
    fTipusBoto = parTipus;
    if (parTipus == TbCapBoto) {
        delete fBoto;
    } else {
        if (!fBoto) {
            fBoto = new QToolButton(this);
            fBoto->setAutoRaise(true);
            fBoto->setCursor(Qt::PointingHandCursor);
            fBoto->setFocusPolicy(Qt::NoFocus);
            connect(fBoto, &QToolButton::clicked, this, [this] { PolsaBotoEdit(); });
        }
        fBoto->setIcon(iconaBoto(parTipus));
        fBoto->setObjectName(QStringLiteral("BotoEdit"));
        fBoto->show();
    }
    ColocaBotoEdit();
    RecalculaWidthSegonsMaxLen();
}

void tM72Edit::ColocaBotoEdit()
{
    const int amplada = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    if (!fBoto) {
        setTextMargins(0, 0, 0, 0);
        return;
    }
    fBoto->setGeometry(width() - amplada - 1, 1, amplada, height() - 2);
    fBoto->setEnabled(isEnabled());
    setTextMargins(0, 0, amplada - 2, 0);
}

void tM72Edit::RecalculaWidthSegonsMaxLen()
{
    if (maxLength() <= 0 || maxLength() >= 32767)
        return;
    int amplada = maxLength() * 8 + 7;
    if (fTipusBoto != TbCapBoto)
        amplada += style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    resize(amplada, height());
}

void tM72Edit::PolsaBotoEdit()
{
    if (fTipusBoto == TbVerificarIBAN && !OnPulsaBusca) {
        setFocus();
        enviaAPrincipal(M72MSG_ValidaCompteBancari, reinterpret_cast<qintptr>(this));
        return;
    }
    if (OnPulsaBusca)
        OnPulsaBusca(this);
    setFocus();
    if (fTipusBoto == TbDesplegaCalendari && hasFocus())
        postaAPrincipal(M72MSG_ObreCalendari, reinterpret_cast<qintptr>(this));
}

// ---- own items

int tM72Edit::ComboItemIndex() const
{
    return int(fComboItems.indexOf(TextSenseFormat()));
}

void tM72Edit::PosaComboItemIndex(int parIndex)
{
    if (parIndex >= 0 && parIndex < fComboItems.size())
        PosaTextSenseFormat(fComboItems.at(parIndex));
}

void tM72Edit::PosaItemsAEditCombo(const QString& parItems)
{
    fComboItems = ItemsDeTexte(parItems);
}

// ---- typing

tM72EstatText tM72Edit::Estat() const
{
    tM72EstatText estat;
    estat.Text = text();
    if (hasSelectedText()) {
        estat.SelInici = selectionStart();
        estat.SelLongitud = int(selectedText().size());
        estat.Cursor = estat.SelInici;
    } else {
        estat.Cursor = cursorPosition();
        estat.SelInici = estat.Cursor;
    }
    return estat;
}

void tM72Edit::AplicaEstat(const tM72EstatText& parEstat)
{
    if (parEstat.Text != text())
        setText(parEstat.Text);
    if (parEstat.SelLongitud > 0)
        setSelection(parEstat.SelInici, parEstat.SelLongitud);
    else
        setCursorPosition(parEstat.Cursor);
}

void tM72Edit::Enganxa()
{
    if (isReadOnly())
        return;
    const tM72EstatText estat = Estat();
    const QString net = NetejaEnganxat(Config(), estat, QApplication::clipboard()->text());
    const QString resultat =
        estat.Text.left(estat.SelInici) + net + estat.Text.mid(estat.SelInici + estat.SelLongitud);
    if (const tM72ExcesNumero exces = ExcesNumero(Config(), resultat); exces != tM72ExcesNumero::Cap) {
        AvisaNoCap(exces);
        return;
    }
    // The platform's paste of the cleaned text, without touching the user's clipboard.
    insert(net);
}

void tM72Edit::ObreCalculadora()
{
    const tM72ConfigEdit config = Config();
    const qint64 inicial = UnitatsPerCalculadora(config, text());
    const qint64 resultat = TM72Calculadora::MostraCalculadora(fLongitudDecimals, QString(), inicial);
    // A result that does not fit leaves the field as it was.
    if (const auto nou = TextDeCalculadora(config, resultat)) {
        setText(*nou);
        setCursorPosition(int(text().size()));
    }
}

void tM72Edit::ProcessaCaracter(QKeyEvent* event, QChar parCaracter)
{
    // The block caret parked on the last character of a full field after typing: what comes next
    // does not fit, and the last character typed stays.
    if (fCaretAparcatAbans && !EsCaracterControl(parCaracter) && !hasSelectedText() && text().size() == maxLength()
        && cursorPosition() == maxLength() - 1) {
        fCaretAparcat = true;
        AvisSonor(AvisSimple);
        return;
    }
    tM72EstatText estat = Estat();
    const bool actiu = QApplication::focusWidget() == this;
    switch (AcceptaCaracter(Config(), estat, parCaracter, actiu, &UltimKeyPressRealPolsat)) {
    case tM72AccioCaracter::Aplicat:
        AplicaEstat(estat);
        break;
    case tM72AccioCaracter::RebutjatAmbAvis:
        AvisSonor(AvisSimple);
        break;
    case tM72AccioCaracter::Plataforma:
        QLineEdit::keyPressEvent(event);
        break;
    case tM72AccioCaracter::Calculadora:
        ObreCalculadora();
        break;
    case tM72AccioCaracter::NoCap:
        AvisSonor(AvisSimple);
        AvisaNoCap(estat.Text.startsWith(u'-') || parCaracter == u'-' ? tM72ExcesNumero::Minim
                                                                       : tM72ExcesNumero::Maxim);
        break;
    case tM72AccioCaracter::Rebutjat:
        break;
    }
}

bool tM72Edit::SortidaPerTecla(QKeyEvent* event, bool parEndavant)
{
    if (fTipus == tData || fTipus == tHora) {
        const auto completat = CompletaPerTeclaSortida(Config(), text());
        if (!completat) {
            AvisSonor(AvisSimple);
            AvisaSiNoEsData(text());
            return true;
        }
        if (*completat != text())
            setText(*completat);
    }
    if ((parEndavant && ManualINTRO) || (!parEndavant && ManualRETRO)) {
        QLineEdit::keyPressEvent(event);
        return false;
    }
    const bool totSeleccionat = hasSelectedText() && selectedText() == text();
    deselect();
    setCursorPosition(0);
    QWidget* pare = parentWidget();
    if (pare && pare->inherits("tM72Preg"))
        pare = pare->parentWidget();
    if (!pare)
        return true;
    QWidget* seguent = DonaSeguentControl(pare, this, parEndavant);
    if (!seguent)
        return true;
    if (!parEndavant) {
        QWidget* jo = parentWidget()->inherits("tM72Preg") ? parentWidget() : this;
        // Going back from the first field wraps round: stay, with the whole text selected.
        if (posicioTabulacio(pare, jo) < posicioTabulacio(pare, seguent)) {
            QCoreApplication::postEvent(this, new tM72Missatge(M72MSG_SeleccionaTot));
            return true;
        }
        if (totSeleccionat)
            deselect();
    }
    if (qobject_cast<QRadioButton*>(seguent) && seguent->parentWidget()
        && seguent->parentWidget()->inherits("tM72RadioGroup"))
        seguent = seguent->parentWidget();
    seguent->setFocus(parEndavant ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void tM72Edit::keyPressEvent(QKeyEvent* event)
{
    fCaretAparcatAbans = fCaretAparcat;
    fCaretAparcat = false;
    const int tecla = event->key();
    const Qt::KeyboardModifiers modificadors = event->modifiers() & ~Qt::KeypadModifier;
    const auto acaba = [&] {
        if (tecla < Qt::Key_F5 || tecla > Qt::Key_F12)
            ArreglaCaret();
    };
    if (modificadors == Qt::ControlModifier && (tecla == Qt::Key_P || tecla == Qt::Key_O)) {
        postaAPrincipal(M72MSG_CorrectorActiu, tecla == Qt::Key_P ? -1 : -3);
        return;
    }
    if ((fTipusBoto == TbDropDown || fTipusBoto == TbDropDownNoEditable)
        && (tecla == Qt::Key_Up || tecla == Qt::Key_Down)) {
        PolsaBotoEdit();
        return;
    }
    // A selection is removed by Backspace; only a caret at the start goes back to the previous field.
    const bool alPrincipi = !hasSelectedText() && cursorPosition() == 0;
    const bool totSeleccionat = hasSelectedText() && selectedText() == text();
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
        SortidaPerTecla(event, true);
        return;
    }
    if (tecla == Qt::Key_Backspace && modificadors == Qt::NoModifier && alPrincipi) {
        SortidaPerTecla(event, false);
        return;
    }
    if (fTipus == tData && modificadors == Qt::NoModifier
        && (tecla == Qt::Key_Plus || (tecla == Qt::Key_Down && !inherits("tM72InplaceEdit")))) {
        postaAPrincipal(M72MSG_ObreCalendari, reinterpret_cast<qintptr>(this));
        return;
    }
    if ((fTipus == tData || fTipus == tHora) && tecla == Qt::Key_Delete) {
        tM72EstatText estat = Estat();
        SuprimeixEnMascara(Config(), estat);
        AplicaEstat(estat);
        return;
    }
    if (fTipus == tHora && (tecla == Qt::Key_Up || tecla == Qt::Key_Down)) {
        tM72EstatText estat = Estat();
        if (GiraHora(estat, tecla == Qt::Key_Up)) {
            AplicaEstat(estat);
            return;
        }
    }
    if (tecla == Qt::Key_F3 && !(modificadors & Qt::ShiftModifier) && OnPulsaBusca) {
        OnPulsaBusca(this);
        return;
    }
    if (tecla == Qt::Key_Home && modificadors == Qt::NoModifier && cursorPosition() == 0 && !hasSelectedText()
        && !TexteInicial.isEmpty() && text() != TexteInicial) {
        // Home at the start of the field undoes what was typed since entering it.
        setText(TexteInicial);
        setCursorPosition(0);
        return;
    }
    if ((tecla == Qt::Key_Insert || tecla == Qt::Key_Home) && modificadors == Qt::NoModifier && totSeleccionat
        && !text().isEmpty()) {
        deselect();
        setCursorPosition(0);
        ArreglaCaret();
        return;
    }
    if (tecla == Qt::Key_Insert && modificadors == Qt::NoModifier) {
        ModeSobreescriure = !ModeSobreescriure;
        ArreglaCaret();
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        Enganxa();
        acaba();
        return;
    }
    if (event->matches(QKeySequence::Copy) || event->matches(QKeySequence::Cut)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const QString text = event->text();
    // Delete is a key, not a character (its text is DEL): the platform removes what follows the caret.
    if (tecla == Qt::Key_Backspace)
        ProcessaCaracter(event, QChar(8));
    else if (tecla != Qt::Key_Delete && !text.isEmpty() && !EsCaracterControl(text[0])
             && !(modificadors & (Qt::ControlModifier | Qt::AltModifier)))
        ProcessaCaracter(event, text[0]);
    else
        QLineEdit::keyPressEvent(event);
    acaba();
}

void tM72Edit::keyReleaseEvent(QKeyEvent* event)
{
    const int tecla = event->key();
    if (tecla == Qt::Key_F10)
        return;
    if ((tecla == Qt::Key_End || tecla == Qt::Key_Right) && cursorPosition() == text().size() && !hasSelectedText())
        return;
    QLineEdit::keyReleaseEvent(event);
    PosaCaretDinsLongitud();
    ArreglaCaret();
}

// In overwrite mode the block caret stands on the last character the field allows, never
// past it.
void tM72Edit::PosaCaretDinsLongitud()
{
    // A full number or account stays full: the next digit is refused, not put over the last one.
    if (esTipusNumero(fTipus) || fTipus == tSubcompte)
        return;
    if (ModeSobreescriure && maxLength() > 0 && maxLength() < 32767 && cursorPosition() == maxLength()
        && !hasSelectedText()) {
        setCursorPosition(maxLength() - 1);
        fCaretAparcat = true;
    }
}

void tM72Edit::mousePressEvent(QMouseEvent* event)
{
    fCaretAparcat = false;
    QLineEdit::mousePressEvent(event);
    ArreglaCaret();
}

void tM72Edit::mouseReleaseEvent(QMouseEvent* event)
{
    QLineEdit::mouseReleaseEvent(event);
    PosaCaretDinsLongitud();
    ArreglaCaret();
}

// ---- focus

void tM72Edit::focusInEvent(QFocusEvent* event)
{
    // Coming back from another window (a message box, the calculator, a list) is no entry.
    const bool entrada = !fEnfocatAFinestra;
    fEnfocatAFinestra = true;
    QLineEdit::focusInEvent(event);
    if (entrada) {
        JaValidatOK = false;
        TexteInicial = text();
        if (AutoSelect)
            QCoreApplication::postEvent(this, new tM72Missatge(M72MSG_SeleccionaTot));
        PostaAFinestra(M72MSG_ControlEnfocat);
    }
    if (ReplaceModeAlEnfocar)
        ModeSobreescriure = true;
    QCoreApplication::postEvent(this, new tM72Missatge(M72MSG_RecreaCursor));
    ArreglaCaret();
}

void tM72Edit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    fCaretBloc = false;
    // Another window taking over (a message box, the calculator, a list) is no leaving.
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason)
        return;
    fEnfocatAFinestra = false;
    // Nor is its window closing: the field is not validated on the way out.
    if (!isVisible())
        return;
    if (!isEnabled() || fSortint)
        return;
    ProcessaSortida();
}

void tM72Edit::ProcessaSortida()
{
    const tM72ValidacioEdit validacio = Validacio();
    const QString textAbans = text();
    const tM72ResultatValida resultat = ::SortidaEdit(Config(), validacio, textAbans);
    if (resultat.Avis)
        AvisSonor(AvisSimple);
    if (resultat.Text != text() && text() == textAbans)
        setText(resultat.Text);
    if (resultat.Valid) {
        update();
        return;
    }
    // Refused: the focus comes back once the platform has finished moving it.
    const QString inicial = TexteInicial;
    const tM72ExcesNumero exces = ExcesNumero(Config(), textAbans);
    QPointer<tM72Edit> jo(this);
    QMetaObject::invokeMethod(
        this,
        [jo, inicial, exces, textAbans] {
            if (!jo || !jo->isEnabled() || !jo->isVisible())
                return;
            jo->fSortint = true;
            jo->setFocus(Qt::OtherFocusReason);
            jo->fSortint = false;
            jo->TexteInicial = inicial;
            if (exces != tM72ExcesNumero::Cap)
                jo->AvisaNoCap(exces);
            else
                jo->AvisaSiNoEsData(textAbans);
        },
        Qt::QueuedConnection);
}

bool tM72Edit::event(QEvent* event)
{
    if (event->type() == tM72Missatge::Tipus()) {
        const int numero = static_cast<tM72Missatge*>(event)->Numero();
        if (numero == M72MSG_SeleccionaTot) {
            if (hasFocus())
                selectAll();
            ArreglaCaret();
            return true;
        }
        if (numero == M72MSG_RecreaCursor) {
            ArreglaCaret();
            return true;
        }
    }
    return QLineEdit::event(event);
}

void tM72Edit::ArreglaCaret()
{
    bool bloc = false;
    if (hasFocus()) {
        const bool mascara = fTipus == tData || fTipus == tHora;
        const bool text = fTipus <= tSubcompte && ModeSobreescriure;
        bloc = mascara || text;
        const bool alFinal = cursorPosition() >= this->text().size();
        const int maxim = maxLength() >= 32767 ? 0 : maxLength();
        if ((fTipus != tCaracter && alFinal) || (fTipus == tCaracter && maxim > 0 && cursorPosition() >= maxim)
            || hasSelectedText())
            bloc = false;
    }
    if (bloc != fCaretBloc) {
        fCaretBloc = bloc;
        update();
    }
}

// ---- window

void tM72Edit::showEvent(QShowEvent* event)
{
    QLineEdit::showEvent(event);
    if (!fDecimalsMonedaAplicats) {
        fDecimalsMonedaAplicats = true;
        if (fTipus == tMoneda && fLongitudDecimals == 0 && GLOB()
            && (GLOB()->EuroDades || GLOB()->DecimalsMoneda != 0))
            fLongitudDecimals = GLOB()->DecimalsMoneda;
    }
    ColocaBotoEdit();
}

void tM72Edit::resizeEvent(QResizeEvent* event)
{
    QLineEdit::resizeEvent(event);
    ColocaBotoEdit();
}

void tM72Edit::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::EnabledChange) {
        if (fBoto)
            fBoto->setEnabled(isEnabled());
        update();
    }
}

void tM72Edit::paintEvent(QPaintEvent* event)
{
    QColor textColor = colorGlobal(&tM72GLOB::EdicioFontColor, cColorNegre);
    QColor fons = colorGlobal(&tM72GLOB::EdicioFonsColor, cColorBlanc);
    if (!isEnabled()) {
        textColor = colorGlobal(&tM72GLOB::InactiuFontColor, cColorNegre);
        fons = colorGlobal(&tM72GLOB::InactiuFonsColor, cColorFonsInactiuDefecte);
    }
    if (OnObteColors)
        OnObteColors(this, textColor, fons);
    if (isEnabled() && !hasFocus() && (fTipus == tNumeric || fTipus == tMoneda) && text().startsWith(u'-'))
        textColor = Qt::red;

    if (!hasFocus() && !TreuEspais(vBusca).isEmpty()) {
        QPainter canvas(this);
        PintaAmbTextBusca(canvas, fons, textColor);
        return;
    }
    if (!isEnabled()) {
        QPainter canvas(this);
        PintaDesactivat(canvas, fons, textColor);
        return;
    }
    QPalette paleta = palette();
    if (paleta.color(QPalette::Base) != fons || paleta.color(QPalette::Text) != textColor) {
        paleta.setColor(QPalette::Base, fons);
        paleta.setColor(QPalette::Text, textColor);
        setPalette(paleta);
    }
    QLineEdit::paintEvent(event);
    QPainter canvas(this);
    if (fCaretBloc && hasFocus()) {
        // The block caret over the character after the caret (an 'M' wide at the end).
        const QRect cursor = cursorRect();
        const int posicio = cursorPosition();
        const QString sota = posicio < text().size() ? text().mid(posicio, 1) : QStringLiteral("M");
        const int amplada = std::max(2, fontMetrics().horizontalAdvance(sota));
        const QRect bloc(cursor.center().x() - 1, cursor.top(), amplada, cursor.height());
        canvas.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        canvas.fillRect(bloc, Qt::white);
        canvas.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    PintaMarc(canvas);
}

void tM72Edit::PintaMarc(QPainter& parCanvas)
{
    // The coloured frame of the field that has (or last had) the focus of its window.
    if (!window() || window()->focusWidget() != this || !hasFrame())
        return;
    const QColor color = hasFocus() ? DonaColorSeleccio() : QColor(187, 206, 238);
    parCanvas.setPen(color);
    parCanvas.setBrush(Qt::NoBrush);
    const QRect tot = rect();
    DibuixaRectangle(parCanvas, tot.left(), tot.top(), tot.right() + 1, tot.bottom() + 1);
    DibuixaRectangle(parCanvas, tot.left() + 1, tot.top() + 1, tot.right(), tot.bottom());
    DibuixaRectangle(parCanvas, tot.left() + 1, tot.top() + 1, tot.right() + 1, tot.bottom() + 1);
}

void tM72Edit::PintaDesactivat(QPainter& parCanvas, const QColor& parFons, const QColor& parText)
{
    QRect area = rect();
    if (fBoto)
        area.setRight(fBoto->geometry().left() - 1);
    parCanvas.fillRect(area, parFons);
    parCanvas.setPen(QColor(160, 160, 160));
    DibuixaRectangle(parCanvas, 0, 0, width(), height());
    const QString mostrat = echoMode() == QLineEdit::Normal ? text() : QString(text().size(), u'*');
    const bool dreta = esTipusNumero(fTipus) || fObligaAlineacioDreta;
    const QRect textRect = area.adjusted(3, 0, -3, 0);
    parCanvas.setPen(parText);
    parCanvas.setFont(font());
    parCanvas.drawText(textRect, (dreta ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter, mostrat);
}

void tM72Edit::PintaAmbTextBusca(QPainter& parCanvas, const QColor& parFons, const QColor& parText)
{
    QRect area = rect();
    if (fBoto)
        area.setRight(fBoto->geometry().left() - 1);
    parCanvas.fillRect(area, parFons);
    parCanvas.setPen(QColor(160, 160, 160));
    DibuixaRectangle(parCanvas, 0, 0, width(), height());
    const QString mostrat = echoMode() == QLineEdit::Normal ? text() : QString(text().size(), u'*');
    QString busca = vBusca.size() == 10 && fTipus == tData ? vBusca.left(6) + vBusca.right(2) : vBusca;
    busca = FormataTextSegonsTipus(fTipus, busca, 0, fLongitudDecimals, true, true);
    qsizetype inici = -1;
    qsizetype llargada = 0;
    if (busca.contains(u'*')) {
        const QString resta = busca.mid(1);
        inici = TreuAccents(mostrat).indexOf(TreuAccents(resta));
        llargada = resta.size();
    } else if (busca.contains(u'?')) {
        inici = 0;
        llargada = busca.size();
    } else if (TreuAccents(mostrat).startsWith(TreuAccents(busca))) {
        inici = 0;
        llargada = busca.size();
    }
    const QString abans = inici < 0 ? mostrat : mostrat.left(inici);
    const QString coincidencia = inici < 0 ? QString() : mostrat.mid(inici, llargada);
    const QString despres = inici < 0 ? QString() : mostrat.mid(inici + llargada);
    const QFontMetrics metriques(font());
    const bool dreta = esTipusNumero(fTipus) || fObligaAlineacioDreta;
    int x = dreta ? area.right() - 3 - metriques.horizontalAdvance(mostrat) : 3;
    const int y = (height() + metriques.ascent() - metriques.descent()) / 2;
    parCanvas.setFont(font());
    for (const auto& [tros, color] : {std::pair{abans, parText}, {coincidencia, QColor(Qt::red)}, {despres, parText}}) {
        parCanvas.setPen(color);
        parCanvas.drawText(x, y, tros);
        x += metriques.horizontalAdvance(tros);
    }
}
