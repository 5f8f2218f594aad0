#include "QuestionControl.h"

#include "M72.GLOB.h"
#include "PassiveControls.h"
#include "QuestionContext.h"
#include "TypedEdit.h"

#include <QApplication>
#include <QKeyEvent>

namespace {

constexpr int cAmpladaInicial = 365;
constexpr int cSeparacioDescripcio = 5;

}  // namespace

tM72Preg::tM72Preg(QWidget* parent)
    : QWidget(parent)
{
    fEditor = new tM72Edit(this);
    fEditor->installEventFilter(this);
    fEditor->OnValida = [this](tM72Edit* parSender, QString& parValor, bool parMissatges) {
        return EditorValida(parSender, parValor, parMissatges);
    };
    // The question is the tab stop; the edit takes the focus from it.
    fEditor->setFocusPolicy(Qt::ClickFocus);
    setFocusPolicy(Qt::StrongFocus);
    fDescrip = new tM72Descripcio(this);
    fB.MostrarDescripcio = true;
    fB.TipusInicialitzacio = tM72iCap;
    setGeometry(0, 0, cAmpladaInicial, fEditor->height());
    PosaTipus(tM72PregLGSBC);
    fB.Any = AnyInicial();
}

tM72Preg::~tM72Preg() = default;

// The payroll complement of the accounting product works on the user's date; otherwise the
// open company's exercise, else the year of the user's working date.
int tM72Preg::AnyInicial()
{
    tM72GLOB* glob = GLOB();
    const QDate dataUsuari = glob && glob->DonaDataUsuari().isValid() ? glob->DonaDataUsuari().date() : QDate::currentDate();
    if (glob && glob->Programa() == QLatin1String("LEDGA7") && tM72GLOB::DonaProgramaComple() == QLatin1String("PY"))
        return dataUsuari.year();
    const QString exercici = EntornPreg().ExerciciActual();
    return exercici.isEmpty() ? dataUsuari.year() : exercici.toInt();
}

void tM72Preg::PosaTipus(tM72PregTipus parTipus)
{
    const bool mostravaDescripcio = fB.MostrarDescripcio;
    const tM72PregConfiguracioEdit config = fB.PosaTipus(parTipus);
    AplicaConfiguracio(config);
    if (config.Descripcio == tM72PregDescripcio::Amagada)
        fDescrip->hide();
    else if (config.Descripcio == tM72PregDescripcio::Igual)
        fB.MostrarDescripcio = mostravaDescripcio;
    AjustaAmplada(config.Amplada.value_or(width()));
    MostraAvisLlista();
}

void tM72Preg::AplicaConfiguracio(const tM72PregConfiguracioEdit& parConfig)
{
    fEditor->PosaTipus(parConfig.Tipus);
    fEditor->setMaxLength(parConfig.MaxLength);
    if (parConfig.Longitud)
        fEditor->Longitud = *parConfig.Longitud;
    if (parConfig.LongitudDecimals)
        fEditor->PosaLongitudDecimals(*parConfig.LongitudDecimals);
    if (parConfig.Majuscules)
        fEditor->Majuscules = *parConfig.Majuscules;
    if (parConfig.CaractersValids) {
        fEditor->CaractersValids.clear();
        for (const QChar c : *parConfig.CaractersValids)
            fEditor->CaractersValids.insert(c);
    }
    if (parConfig.Formatat)
        fEditor->PosaFormatat(*parConfig.Formatat);
    if (parConfig.ObligaAlineacioDreta)
        fEditor->PosaObligaAlineacioDreta(true);
}

void tM72Preg::AjustaAmplada(int parAmplada)
{
    fEditor->RecalculaWidthSegonsMaxLen();
    fDescrip->move(fEditor->x() + fEditor->width() + cSeparacioDescripcio, 0);
    if (!fB.MostrarDescripcio)
        parAmplada = fEditor->width();
    setGeometry(x(), y(), parAmplada, height());
    fDescrip->resize(qMax(0, width() - fDescrip->x()), height());
    if (fEditorNoEnabled)
        fEditorNoEnabled->setGeometry(fEditor->geometry());
}

void tM72Preg::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fDescrip->resize(qMax(0, width() - fDescrip->x()), height());
}

int tM72Preg::MaxLength() const
{
    return fEditor->maxLength();
}

void tM72Preg::PosaMaxLength(int parMaxLength)
{
    fEditor->setMaxLength(parMaxLength);
    AjustaAmplada(width());
}

int tM72Preg::Longitud() const
{
    return fEditor->Longitud;
}

void tM72Preg::PosaLongitud(int parLongitud)
{
    fEditor->Longitud = parLongitud;
}

void tM72Preg::PosaMostrarDescripcio(bool parMostrar)
{
    fB.MostrarDescripcio = parMostrar;
    fDescrip->setVisible(parMostrar);
    PosaTipus(fB.Tipus);
}

QString tM72Preg::CampTaula() const
{
    return fEditor->CampTaula;
}

void tM72Preg::PosaCampTaula(const QString& parCamp)
{
    fEditor->CampTaula = parCamp;
}

QString tM72Preg::Text() const
{
    return fEditor->text();
}

void tM72Preg::PosaText(const QString& parText)
{
    fEditor->setText(parText);
}

QString tM72Preg::TextSenseFormat() const
{
    return fEditor->TextSenseFormat();
}

void tM72Preg::PosaTextSenseFormat(const QString& parText)
{
    fEditor->PosaTextSenseFormat(parText);
}

QString tM72Preg::TextSenseValorsBuids() const
{
    const QString valor = TextSenseFormat();
    const tM72TipusDada tipus = fEditor->Tipus();
    if (valor.isEmpty() && (tipus == tNumeric || tipus == tNumericPositiu || tipus == tMoneda))
        return QStringLiteral("0");
    return valor;
}

void tM72Preg::PosaTexteDescripcio(const QString& parText)
{
    fB.PosaTexteDescripcio(parText);
    fDescrip->PosaCaption(fB.TexteDescripcio());
}

tM72TipusDada tM72Preg::TipusEditor() const
{
    return fEditor->Tipus();
}

QVariant tM72Preg::Minim() const
{
    return fEditor->Minim;
}

void tM72Preg::PosaMinim(const QVariant& parMinim)
{
    fEditor->Minim = parMinim;
}

QVariant tM72Preg::Maxim() const
{
    return fEditor->Maxim;
}

void tM72Preg::PosaMaxim(const QVariant& parMaxim)
{
    fEditor->Maxim = parMaxim;
}

bool tM72Preg::Valida(bool parMostrarMissatges)
{
    return fEditor->Valida(parMostrarMissatges);
}

void tM72Preg::MostraDescripcio()
{
    fDescrip->PosaCaption(isEnabled() || MostraValorQuanNotEnabled ? fB.TexteDescripcio() : QString());
    fDescrip->setVisible(fB.MostrarDescripcio && fB.DescripcioVisible);
    MostraAvisLlista();
}

void tM72Preg::MostraAvisLlista()
{
    const QString avis = fB.AvisLlistaQueFalta();
    if (!avis.isEmpty()) {
        if (!fHintPropi)
            fHintPropi = fEditor->toolTip();
        fEditor->setToolTip(avis);
    } else if (fHintPropi) {
        fEditor->setToolTip(*fHintPropi);
        fHintPropi.reset();
    }
}

bool tM72Preg::PosaValorADescripcio()
{
    fB.Text = fEditor->TextSenseFormat();
    fB.TipusEditor = fEditor->Tipus();
    const bool valid = fB.PosaValorADescripcio();
    if (fB.Text != fEditor->TextSenseFormat())
        fEditor->PosaTextSenseFormat(fB.Text);
    MostraDescripcio();
    return valid;
}

bool tM72Preg::ValidaSegonsTipus(QString& StringAValidar, bool parMostrarMissatges)
{
    fB.Text = fEditor->TextSenseFormat();
    fB.TipusEditor = fEditor->Tipus();
    const bool valid = fB.ValidaSegonsTipus(StringAValidar, parMostrarMissatges);
    MostraDescripcio();
    return valid;
}

bool tM72Preg::EditorValida(tM72Edit* parSender, QString& parValor, bool parMostrarMissatges)
{
    if (!parSender || !qobject_cast<tM72Preg*>(parSender->parentWidget()))
        return true;
    fB.Text = parValor;
    fB.TipusEditor = fEditor->Tipus();
    std::function<bool(QString&, bool)> owner;
    if (OnValida)
        owner = [this](QString& parV, bool parM) { return OnValida(this, parV, parM); };
    const tM72PregB::tResultatValidacio r = fB.ValidaValorPregunta(parValor, parMostrarMissatges, owner);
    if (r.Buidat)
        fEditor->clear();
    MostraDescripcio();
    if (r.PostaF3)
        QCoreApplication::postEvent(this, new QKeyEvent(QEvent::KeyPress, Qt::Key_F3, Qt::NoModifier));
    return r.Valid;
}

void tM72Preg::InicialitzaSegonsTipusInicialitzacio()
{
    fB.Text = fEditor->TextSenseFormat();
    fB.Minim = fEditor->Minim;
    fB.Maxim = fEditor->Maxim;
    // A single payroll company is chosen instead of "all".
    if (fB.Tipus == tM72PregPYEmpresa && fB.TipusInicialitzacio == tM72iTodos) {
        DbConnection* connexio = EntornPreg().ConnexioEmpresa();
        tM72ArrayOfVariant valors;
        if (connexio && connexio->Connected())
            DonaValorsSQLSimple(QStringLiteral("SELECT COUNT(*) FROM PYEMP"), connexio, valors);
        if (!valors.isEmpty() && valors.first().toInt() == 1)
            fB.TipusInicialitzacio = tM72iPrimer;
    }
    fB.InicialitzaSegonsTipusInicialitzacio();
    fEditor->TexteInicial = fB.TexteInicial;
    fEditor->PosaTextSenseFormat(fB.Text);
    fDescrip->PosaCaption(fB.TexteDescripcio());
    fDescrip->setVisible(fB.DescripcioVisible);
}

void tM72Preg::PosaEnBlanc()
{
    fB.PosaEnBlanc();
    fEditor->clear();
    fEditor->TexteInicial.clear();
    fDescrip->PosaCaption(QString());
}

void tM72Preg::SelectAll()
{
    fEditor->selectAll();
}

void tM72Preg::MostraFinestraBuscar()
{
}

void tM72Preg::PosaFocus()
{
    if (isEnabled() && isVisible())
        fEditor->setFocus(Qt::OtherFocusReason);
}

bool tM72Preg::Focused() const
{
    return fEditor->hasFocus();
}

void tM72Preg::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    fEditor->setFocus(event->reason());
    if (OnEnter)
        OnEnter(this);
}

void tM72Preg::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::EnabledChange)
        return;
    const bool actiu = isEnabled();
    if (!MostraValorQuanNotEnabled) {
        if (actiu) {
            fDescrip->PosaCaption(fB.TexteDescripcio());
            if (fEditorNoEnabled)
                fEditorNoEnabled->hide();
        } else {
            // A disabled question shows an empty box and no description.
            fDescrip->PosaCaption(QString());
            if (!fEditorNoEnabled) {
                fEditorNoEnabled = new tM72Edit(this);
                fEditorNoEnabled->setEnabled(false);
                fEditorNoEnabled->setFocusPolicy(Qt::NoFocus);
            }
            fEditorNoEnabled->setGeometry(fEditor->geometry());
            fEditorNoEnabled->raise();
            fEditorNoEnabled->show();
        }
    } else if (!actiu) {
        fEditor->raise();
    }
    update();
}

bool tM72Preg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == fEditor && event->type() == QEvent::KeyPress && !fReenviantTecla) {
        auto* tecla = static_cast<QKeyEvent*>(event);
        int key = tecla->key();
        if (OnKeyDown)
            OnKeyDown(fEditor, key, tecla->modifiers());
        if (key == 0)
            return true;
        if (key != tecla->key()) {
            // The owner changed the key: the edit gets the new one instead.
            QKeyEvent nova(QEvent::KeyPress, key, tecla->modifiers());
            fReenviantTecla = true;
            QCoreApplication::sendEvent(fEditor, &nova);
            fReenviantTecla = false;
            return true;
        }
        if (key == Qt::Key_F3)
            MostraFinestraBuscar();
        return false;
    }
    if (watched == fEditor && event->type() == QEvent::FocusOut && OnExit) {
        QWidget* nou = QApplication::focusWidget();
        if (!nou || (nou != this && !isAncestorOf(nou)))
            OnExit(this);
    }
    return QWidget::eventFilter(watched, event);
}
