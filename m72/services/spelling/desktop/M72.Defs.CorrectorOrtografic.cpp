#include "M72.Defs.CorrectorOrtografic.h"

#include "CorrectorTexts.h"
#include "M72.Controls.Idioma.h"
#include "M72.Defs.Missatges.h"
#include "M72.Finestres.CorrectorOrtografic.h"
#include "M72.Finestres.Main.h"
#include "M72.GLOB.h"
#include "M72.Operacions.ActualitzacioModuls.Funcions.h"
#include "Memo.h"
#include "MessageBox.h"
#include "RichTextEditor.h"
#include "SpellingStorage.h"
#include "TypedEdit.h"
#include "WinPaths.h"
#include "WindowOpening.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QInputMethodEvent>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSyntaxHighlighter>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <QTimer>

namespace {

// The add-on module of the spelling dictionaries.
constexpr int cModulDiccionaris = 1;

QPointer<TM72MainF> principalCorrector;
QPointer<TM72CorrectorOrtografic> servei;

QTextCharFormat formatErrada()
{
    QTextCharFormat format;
    format.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
    format.setUnderlineColor(Qt::red);
    return format;
}

// The live marks of an RTF editor's or a memo's document.
class tMarquesDocument : public QSyntaxHighlighter {
public:
    tMarquesDocument(QTextDocument* parDocument, QWidget* parControl)
        : QSyntaxHighlighter(parDocument), fControl(parControl)
    {
        setObjectName(QStringLiteral("MarquesOrtografiques"));
    }

protected:
    void highlightBlock(const QString& parText) override
    {
        tM72MotorOrtografic* motor = servei ? servei->FAddictSpell() : nullptr;
        if (!motor || !motor->LiveSpelling || !fControl)
            return;
        const QTextCharFormat format = formatErrada();
        for (const tM72ParaulaErronia& e : motor->Errades(parText))
            setFormat(e.Posicio, e.Llargada, format);
    }

private:
    QPointer<QWidget> fControl;
};

// The live marks of a typed edit: text formats given through an input-method event, as the
// line edit keeps them.
class tMarquesLinia : public QObject {
public:
    explicit tMarquesLinia(QLineEdit* parEdit) : QObject(parEdit), fEdit(parEdit)
    {
        setObjectName(QStringLiteral("MarquesOrtografiques"));
        connect(parEdit, &QLineEdit::textChanged, this, &tMarquesLinia::Refresca);
        Refresca();
    }
    ~tMarquesLinia() override { Aplica({}); }

    void Refresca()
    {
        tM72MotorOrtografic* motor = servei ? servei->FAddictSpell() : nullptr;
        QList<tM72ParaulaErronia> errades;
        if (motor && motor->LiveSpelling && fEdit)
            errades = motor->Errades(fEdit->text());
        Aplica(errades);
    }
    QList<tM72ParaulaErronia> Errades;

private:
    void Aplica(const QList<tM72ParaulaErronia>& parErrades)
    {
        Errades = parErrades;
        if (!fEdit)
            return;
        QList<QInputMethodEvent::Attribute> atributs;
        const int cursor = fEdit->cursorPosition();
        for (const tM72ParaulaErronia& e : parErrades)
            atributs << QInputMethodEvent::Attribute(QInputMethodEvent::TextFormat, e.Posicio - cursor, e.Llargada,
                                                     formatErrada());
        QInputMethodEvent event(QString(), atributs);
        QCoreApplication::sendEvent(fEdit, &event);
    }
    QPointer<QLineEdit> fEdit;
};

QTextDocument* documentDe(QWidget* parControl)
{
    if (auto* rtf = qobject_cast<QTextEdit*>(parControl))
        return rtf->document();
    if (auto* memo = qobject_cast<QPlainTextEdit*>(parControl))
        return memo->document();
    return nullptr;
}

QObject* marquesDe(QWidget* parControl)
{
    if (QTextDocument* document = documentDe(parControl))
        return document->findChild<QObject*>(QStringLiteral("MarquesOrtografiques"), Qt::FindDirectChildrenOnly);
    return parControl->findChild<QObject*>(QStringLiteral("MarquesOrtografiques"), Qt::FindDirectChildrenOnly);
}

// How a check reads and changes the control's text.
void accessosText(QWidget* parControl, std::function<QString()>& parText,
                  std::function<void(int, int, const QString&)>& parSubstitueix)
{
    if (QTextDocument* document = documentDe(parControl)) {
        parText = [document] { return document->toPlainText(); };
        parSubstitueix = [document](int p, int l, const QString& n) {
            QTextCursor cursor(document);
            cursor.setPosition(p);
            cursor.setPosition(p + l, QTextCursor::KeepAnchor);
            cursor.insertText(n);
        };
    } else if (auto* edit = qobject_cast<QLineEdit*>(parControl)) {
        parText = [edit] { return edit->text(); };
        parSubstitueix = [edit](int p, int l, const QString& n) {
            edit->setSelection(p, l);
            edit->insert(n);
        };
    }
}

// The live-spelling menu of a marked word (right click): its suggestions, Ignore All, Add (not
// in RTF editors), Auto-correct and the whole check; any other place keeps the control's menu.
class tMenuViu : public QObject {
public:
    tMenuViu(QWidget* parControl, QObject* parObservat) : QObject(parControl), fControl(parControl)
    {
        setObjectName(QStringLiteral("MenuOrtografic"));
        parObservat->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::ContextMenu || !servei || !fControl)
            return false;
        tM72MotorOrtografic* motor = servei->FAddictSpell();
        if (!motor || !motor->LiveSpelling)
            return false;
        auto* menuEvent = static_cast<QContextMenuEvent*>(event);
        // The word under the pointer: its place in the whole text.
        QString text;
        int lloc = -1, inici = 0;
        if (auto* rtf = qobject_cast<QTextEdit*>(fControl.data())) {
            const QTextCursor c = rtf->cursorForPosition(menuEvent->pos());
            text = c.block().text();
            lloc = c.positionInBlock();
            inici = c.block().position();
        } else if (auto* memo = qobject_cast<QPlainTextEdit*>(fControl.data())) {
            const QTextCursor c = memo->cursorForPosition(menuEvent->pos());
            text = c.block().text();
            lloc = c.positionInBlock();
            inici = c.block().position();
        } else if (auto* edit = qobject_cast<QLineEdit*>(fControl.data())) {
            text = edit->text();
            lloc = edit->cursorPositionAt(menuEvent->pos());
        }
        tM72ParaulaErronia errada;
        bool trobada = false;
        for (const tM72ParaulaErronia& e : motor->Errades(text))
            if (!e.Repetida && lloc >= e.Posicio && lloc <= e.Posicio + e.Llargada) {
                errada = e;
                trobada = true;
                break;
            }
        if (!trobada)
            return false;
        std::function<QString()> llegeix;
        std::function<void(int, int, const QString&)> substitueix;
        accessosText(fControl, llegeix, substitueix);
        const int posicio = inici + errada.Posicio;
        QMenu menu(fControl);
        menu.setObjectName(QStringLiteral("MenuCorrectorOrtografic"));
        const QStringList suggeriments = motor->Suggeriments(errada.Paraula).mid(0, 10);
        for (const QString& s : suggeriments)
            menu.addAction(s, [=] { substitueix(posicio, errada.Llargada, s); });
        if (suggeriments.isEmpty())
            menu.addAction(TextCorrector(3505, QStringLiteral("(Sin sugerencias)")))->setEnabled(false);
        menu.addSeparator();
        menu.addAction(TextCorrector(3507, QStringLiteral("Ignorar todas")), [motor, paraula = errada.Paraula] {
            motor->IgnoradesSessio.insert(paraula.toLower());
            if (servei)
                servei->RefrescaMarques();
        });
        tM72DiccionariUsuari* usuari = motor->DiccionariUsuariActiu();
        if (usuari && !qobject_cast<tM72EditorRTF*>(fControl.data()))
            menu.addAction(TextCorrector(3508, QStringLiteral("Añadir al diccionario")), [usuari, paraula = errada.Paraula] {
                usuari->AfegeixParaula(paraula);
                if (servei)
                    servei->RefrescaMarques();
            });
        if (usuari && !suggeriments.isEmpty()) {
            QMenu* autos = menu.addMenu(TextCorrector(3510, QStringLiteral("Autocorrección")));
            for (const QString& s : suggeriments)
                autos->addAction(s, [=] {
                    usuari->AfegeixAutoCorreccio(errada.Paraula, s);
                    substitueix(posicio, errada.Llargada, s);
                });
        }
        menu.addSeparator();
        const QPointer<QWidget> control(fControl);
        menu.addAction(TextCorrector(3511, QStringLiteral("Ortografía...")), [control] {
            if (control && servei) {
                control->setFocus();
                QTimer::singleShot(0, servei, [control] {
                    if (control && servei)
                        servei->IniciaCorreccio();
                });
            }
        });
        menu.exec(menuEvent->globalPos());
        QCoreApplication::processEvents();
        return true;
    }

private:
    QPointer<QWidget> fControl;
};

bool esControlCorrector(QWidget* parControl)
{
    return qobject_cast<tM72EditorRTF*>(parControl) || qobject_cast<tM72Memo*>(parControl)
           || qobject_cast<tM72Edit*>(parControl);
}

// The main window's spelling messages, seen before the framework's own bookkeeping of 1895
// and 1896, which they are passed on to.
class tMissatgesCorrector : public QObject {
public:
    explicit tMissatgesCorrector(QObject* parPare) : QObject(parPare) {}

protected:
    bool eventFilter(QObject* parObjecte, QEvent* event) override
    {
        if (event->type() == QEvent::Close) {
            if (servei)
                servei->GravaDiccionariUsuariActiu();
            return false;
        }
        if (event->type() != tM72Missatge::Tipus())
            return false;
        auto* missatge = static_cast<tM72Missatge*>(event);
        switch (missatge->Numero()) {
        case M72MSG_CorrectorActiu:
            missatge->PosaResultat(DonaCorrectorOrtografic()->ExecutaComanda(missatge->WParam()));
            return true;
        case M72MSG_CorrectorAfegeixControl:
            if (auto* control = qobject_cast<QWidget*>(reinterpret_cast<QObject*>(missatge->WParam())))
                DonaCorrectorOrtografic()->AfegeixControl(control, false);
            return false;
        case M72MSG_CorrectorTreuControl:
            if (servei)
                servei->TreuControl(reinterpret_cast<QWidget*>(missatge->WParam()));
            return false;
        default:
            return false;
        }
        Q_UNUSED(parObjecte);
    }
};

}  // namespace

TM72CorrectorOrtografic::TM72CorrectorOrtografic(QObject* parOwner) : QObject(parOwner)
{
    setObjectName(QStringLiteral("M72CorrectorOrtografic"));
}

TM72CorrectorOrtografic::~TM72CorrectorOrtografic()
{
    for (const auto& llista : {FLlistaControlsAmbSpell, FLlistaControlsAmbSpellActiusSempre})
        for (QWidget* control : llista)
            if (control)
                disconnect(control, nullptr, this, nullptr);
}

TM72CorrectorOrtografic* DonaCorrectorOrtografic()
{
    if (!servei)
        servei = new TM72CorrectorOrtografic(principalCorrector ? static_cast<QObject*>(principalCorrector.data())
                                                                : static_cast<QObject*>(qApp));
    return servei;
}

void InstallaCorrectorOrtografic(TM72MainF& parPrincipal)
{
    principalCorrector = &parPrincipal;
    parPrincipal.installEventFilter(new tMissatgesCorrector(&parPrincipal));
}

bool TM72CorrectorOrtografic::ConstrueixMotor()
{
    if (fMotor)
        return true;
    // The dictionaries come with their add-on module; when it is missing the module check
    // offers to install it, and nothing is checked this time.
    if (!VerificaModulsInstalats(ModulBit(cModulDiccionaris)))
        return false;
    const QString carpeta = winpaths::toLocal(QStringLiteral("C:\\ZLINE72\\"));
    auto motor = std::make_unique<tM72MotorOrtografic>();
    motor->CarpetaDiccionaris = carpeta;
    motor->QuoteChars = QStringLiteral(">");
    tM72GLOB* glob = GLOB();
    const int idioma = glob && glob->Idioma && glob->Idioma->NumIdioma == 2 && glob->Programa() != QLatin1String("NORDIX7") ? 2 : 1;
    motor->DiccionarisPrincipals = {QStringLiteral("M72SPEL") + QString::number(idioma) + QStringLiteral(".ADM")};
    motor->Opcions = tM72MotorOrtografic::OpcionsPerDefecte();
    tM72MotorOrtografic* m = motor.get();
    motor->OnCreaDiccionariUsuari = [this, m] {
        return NouDiccionari(NumeroIdiomaDiccionari(m->DiccionarisPrincipals.value(0)));
    };
    const QString usuari = glob ? glob->LUsuari() : QString();
    if (!usuari.isEmpty())
        CarregaConfiguracioUsuari(*motor, usuari);
    fMotor = std::move(motor);
    return true;
}

tM72MotorOrtografic* TM72CorrectorOrtografic::DonaMotor()
{
    return ConstrueixMotor() ? fMotor.get() : nullptr;
}

std::unique_ptr<tM72DiccionariUsuari> TM72CorrectorOrtografic::NouDiccionari(int parNumIdioma) const
{
    tM72GLOB* glob = GLOB();
    return NouDiccionariUsuari(parNumIdioma, glob ? glob->LUsuari() : QString());
}

void TM72CorrectorOrtografic::GravaConfiguracio()
{
    tM72GLOB* glob = GLOB();
    if (fMotor && glob && !glob->LUsuari().isEmpty())
        GravaConfiguracioUsuari(*fMotor, glob->LUsuari());
}

void TM72CorrectorOrtografic::PosaViuMotor(bool parActiu)
{
    if (fMotor && fMotor->LiveSpelling != parActiu) {
        fMotor->LiveSpelling = parActiu;
        RefrescaMarques();
    }
}

void TM72CorrectorOrtografic::RegistraViu(QWidget* parControl)
{
    if (marquesDe(parControl))
        return;
    if (QTextDocument* document = documentDe(parControl))
        new tMarquesDocument(document, parControl);
    else if (auto* edit = qobject_cast<QLineEdit*>(parControl))
        new tMarquesLinia(edit);
    else
        return;
    auto* area = qobject_cast<QAbstractScrollArea*>(parControl);
    new tMenuViu(parControl, area ? static_cast<QObject*>(area->viewport()) : parControl);
}

void TM72CorrectorOrtografic::DesregistraViu(QWidget* parControl)
{
    delete parControl->findChild<QObject*>(QStringLiteral("MenuOrtografic"), Qt::FindDirectChildrenOnly);
    if (QObject* marques = marquesDe(parControl)) {
        auto* document = dynamic_cast<tMarquesDocument*>(marques);
        delete marques;
        if (document)
            if (QTextDocument* d = documentDe(parControl))
                for (QTextBlock b = d->begin(); b.isValid(); b = b.next())
                    if (b.layout())
                        b.layout()->clearFormats();
    }
}

void TM72CorrectorOrtografic::RefrescaMarques()
{
    for (const auto& llista : {FLlistaControlsAmbSpell, FLlistaControlsAmbSpellActiusSempre})
        for (QWidget* control : llista) {
            if (!control)
                continue;
            if (auto* document = dynamic_cast<tMarquesDocument*>(marquesDe(control)))
                document->rehighlight();
            else if (auto* linia = dynamic_cast<tMarquesLinia*>(marquesDe(control)))
                linia->Refresca();
        }
}

void TM72CorrectorOrtografic::AfegeixControl(QWidget* parControl, bool parSempreActiu)
{
    if (!parControl || FLlistaControlsAmbSpell.contains(parControl) || FLlistaControlsAmbSpellActiusSempre.contains(parControl))
        return;
    (parSempreActiu ? FLlistaControlsAmbSpellActiusSempre : FLlistaControlsAmbSpell).append(parControl);
    connect(parControl, &QObject::destroyed, this, [this, parControl] {
        FLlistaControlsAmbSpell.removeAll(parControl);
        FLlistaControlsAmbSpellActiusSempre.removeAll(parControl);
        FLlistaControlsAmbSpell.removeAll(nullptr);
        FLlistaControlsAmbSpellActiusSempre.removeAll(nullptr);
    });
    if (!FActiu && !parSempreActiu)
        return;
    if (!fMotor) {
        if (!ConstrueixMotor())
            return;
        PosaViuMotor(true);
    }
    if (parSempreActiu && !FActiu)
        PosaViuMotor(true);
    RegistraViu(parControl);
}

void TM72CorrectorOrtografic::TreuControl(QWidget* parControl)
{
    const auto treu = [parControl](QList<QPointer<QWidget>>& parLlista) {
        for (qsizetype i = parLlista.size() - 1; i >= 0; --i)
            if (parLlista.at(i) == parControl || !parLlista.at(i))
                parLlista.removeAt(i);
    };
    const bool hiEra = FLlistaControlsAmbSpell.contains(parControl) || FLlistaControlsAmbSpellActiusSempre.contains(parControl);
    treu(FLlistaControlsAmbSpell);
    treu(FLlistaControlsAmbSpellActiusSempre);
    if (!hiEra || !parControl)
        return;
    disconnect(parControl, &QObject::destroyed, this, nullptr);
    if (fMotor)
        DesregistraViu(parControl);
}

void TM72CorrectorOrtografic::PosaLiveSpellingActiu(bool parActiu)
{
    FActiu = parActiu;
    if (parActiu) {
        if (!ConstrueixMotor())
            return;
        for (const auto& llista : {FLlistaControlsAmbSpell, FLlistaControlsAmbSpellActiusSempre})
            for (QWidget* control : llista)
                if (control)
                    RegistraViu(control);
    } else if (fMotor) {
        for (qsizetype i = FLlistaControlsAmbSpell.size() - 1; i >= 0; --i)
            if (QWidget* control = FLlistaControlsAmbSpell.at(i))
                DesregistraViu(control);
    }
    if (fMotor)
        PosaViuMotor(parActiu || !FLlistaControlsAmbSpellActiusSempre.isEmpty());
}

int TM72CorrectorOrtografic::ExecutaComanda(qintptr parComanda)
{
    switch (parComanda) {
    case 0: PosaLiveSpellingActiu(false); break;
    case 1: PosaLiveSpellingActiu(true); break;
    case -1: PosaLiveSpellingActiu(!FActiu); break;
    case -3: IniciaCorreccio(); break;
    default: break;
    }
    return FActiu ? 1 : 0;
}

void TM72CorrectorOrtografic::GravaDiccionariUsuariActiu()
{
    if (fMotor)
        if (tM72DiccionariUsuari* usuari = fMotor->DiccionariUsuariActiu())
            usuari->Save();
}

void TM72CorrectorOrtografic::CalGuardarConfiguracio()
{
    if (!fMotor)
        return;
    for (const auto& llista : {FLlistaControlsAmbSpell, FLlistaControlsAmbSpellActiusSempre})
        for (QWidget* control : llista)
            if (control)
                DesregistraViu(control);
    fMotor.reset();
}

QString TM72CorrectorOrtografic::NomIdiomaActiu()
{
    return fMotor ? fMotor->TitolPrimerDiccionari() : QString();
}

QList<QWidget*> TM72CorrectorOrtografic::ControlsRegistrats() const
{
    QList<QWidget*> controls;
    for (QWidget* c : FLlistaControlsAmbSpell)
        if (c)
            controls << c;
    return controls;
}

QList<QWidget*> TM72CorrectorOrtografic::ControlsSempreActius() const
{
    QList<QWidget*> controls;
    for (QWidget* c : FLlistaControlsAmbSpellActiusSempre)
        if (c)
            controls << c;
    return controls;
}

QList<QWidget*> TM72CorrectorOrtografic::ControlsAmbMarques() const
{
    QList<QWidget*> controls;
    for (QWidget* c : ControlsRegistrats() + ControlsSempreActius())
        if (marquesDe(c))
            controls << c;
    return controls;
}

void TM72CorrectorOrtografic::IniciaCorreccio()
{
    QWidget* control = QApplication::focusWidget();
    if (!control || !esControlCorrector(control)
        || (!FLlistaControlsAmbSpell.contains(control) && !FLlistaControlsAmbSpellActiusSempre.contains(control)))
        return;
    PosaLiveSpellingActiu(true);
    if (!fMotor)
        return;
    std::function<QString()> text;
    std::function<void(int, int, const QString&)> substitueix;
    accessosText(control, text, substitueix);
    tM72ControladorCorreccio controlador(*fMotor, text, substitueix);
    const QPointer<QWidget> enfocat(control);
    if (controlador.Seguent()) {
        tM72Opcions opcions;
        std::unique_ptr<TM72FinestraCorrectorOrtografic> dialeg(CreaFinestra<TM72FinestraCorrectorOrtografic>(0, opcions));
        dialeg->Inicia(this, &controlador);
        dialeg->exec();
        if (!controlador.Acabat() || dialeg->Cancelada())
            return;
    }
    MissatgeDlgNum(3512, mtInformation, mbOK, 0, 3500, mbdOK);
    if (enfocat)
        enfocat->setFocus();
}

bool TeMarcaOrtografica(QWidget* parControl, const QString& parParaula)
{
    QObject* marques = parControl ? marquesDe(parControl) : nullptr;
    if (!marques)
        return false;
    if (auto* linia = dynamic_cast<tMarquesLinia*>(marques)) {
        for (const tM72ParaulaErronia& e : linia->Errades)
            if (e.Paraula == parParaula)
                return true;
        return false;
    }
    QTextDocument* document = documentDe(parControl);
    for (QTextBlock b = document->begin(); b.isValid(); b = b.next()) {
        if (!b.layout())
            continue;
        for (const QTextLayout::FormatRange& r : b.layout()->formats())
            if (r.format.underlineStyle() == QTextCharFormat::SpellCheckUnderline
                && b.text().mid(r.start, r.length) == parParaula)
                return true;
    }
    return false;
}
