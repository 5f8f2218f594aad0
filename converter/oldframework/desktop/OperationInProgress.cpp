/*
 * Runs work under the current framework's operation window while giving that window the old look.
 * Executa keeps an event filter alive for the length of the run; the filter catches the window's
 * first Show and changes its texts, tags, Cancel button, animation and place. The public runners
 * differ in where the texts come from, and the remaining functions pass on to the current
 * framework's window. TM61Animacio draws its frames itself, driven by a timer.
 */
#include "OperationInProgress.h"

#include "Buttons.h"
#include "M61MACRO.Motor.h"
#include "M61VGLOB.h"
#include "PassiveControls.h"
#include "WindowPlacement.h"

#include <QApplication>
#include <QPainter>
#include <QScopeGuard>
#include <QScreen>

namespace {

constexpr int kTextCancelar = 242;
constexpr int kFotogrames = 8;

// Gives the runner's window the old look the moment it is shown, before its first paint. A
// nested run installs its own after the outer one's, so it is asked first.
class AspecteFinestraProces : public QObject {
public:
    AspecteFinestraProces(int parTextTitol, int parTextMissatge) : fTitol(parTextTitol), fMissatge(parTextMissatge)
    {
        qApp->installEventFilter(this);
    }
    ~AspecteFinestraProces() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* parObjecte, QEvent* parEvent) override
    {
        // One instance dresses one window, once: hiding and showing it again during the run
        // changes nothing.
        if (parEvent->type() != QEvent::Show || fFet)
            return false;
        auto* finestra = qobject_cast<TM72OENPRF*>(parObjecte);
        // The "M61" property marks a window already dressed, so an outer run's filter leaves a
        // nested run's window alone.
        if (!finestra || finestra->property("M61").isValid())
            return false;
        fFet = true;
        Aplica(*finestra);
        // False lets the Show event go on to the window and to the other filters.
        return false;
    }

private:
    void Aplica(TM72OENPRF& parFinestra) const
    {
        parFinestra.setProperty("M61", true);
        parFinestra.setObjectName(QStringLiteral("M61OENPRF"));
        parFinestra.setProperty("Tag", fTitol);
        parFinestra.Texto->setProperty("Tag", fMissatge);
        const QString cancelar = TexteSenseHintM61(kTextCancelar);
        // Without a text for the number, the button still gets a caption.
        parFinestra.Cancelar->setText(cancelar.isEmpty() ? QStringLiteral("Cancelar") : cancelar);
        parFinestra.Cancelar->setProperty("Tag", kTextCancelar);
        parFinestra.Cancelar->move(262, 86);
        parFinestra.Animate->hide();
        auto* animacio = new TM61Animacio(parFinestra.Panell);
        animacio->setObjectName(QStringLiteral("Animate"));
        // The hidden original gives up its name, so a search for "Animate" finds the new
        // animation; its geometry is still used below.
        parFinestra.Animate->setObjectName(QString());
        animacio->setGeometry(parFinestra.Animate->geometry());
        animacio->ResName = DonaAnimacioProces();
        animacio->PosaActive(true);
        animacio->show();
        // The middle of the screen; of the old main form for a module without a file prefix (the
        // converter always has one).
        QWidget* principal = FinestraPrincipalM61();
        // With no visible main form this case falls through to the primary screen as well.
        if (M61GLOB && M61GLOB->CodiModulFitxers.isEmpty() && principal && principal->isVisible()) {
            parFinestra.move(principal->frameGeometry().center() - parFinestra.rect().center());
        } else if (const QScreen* pantalla = QGuiApplication::primaryScreen()) {
            parFinestra.move(pantalla->geometry().center() - parFinestra.rect().center());
        }
    }

    int fTitol;
    int fMissatge;
    bool fFet = false;
};

bool Executa(int parTextTitol, int parTextMissatge, const QString& parTitol, const QString& parMissatge, bool parAmbCancelar,
             const std::function<void(TM61OENPRF& Finestra)>& parOperacio)
{
    // Must be a local that outlives the call below: its destructor takes the filter off the
    // application, also when the work throws.
    AspecteFinestraProces aspecte(parTextTitol, parTextMissatge);
    return ExecutaAmbOperacioEnProces(parTitol, parMissatge, parAmbCancelar, [&parOperacio](TM72OENPRF* parFinestra) {
        // An empty operation is allowed; the window then runs with nothing to do.
        if (parOperacio)
            parOperacio(*parFinestra);
    });
}

}  // namespace

bool ExecutaAmbFinestraProces(int parTextTitol, int parTextMissatge, bool parAmbCancelar,
                              const std::function<void(TM61OENPRF& Finestra)>& parOperacio)
{
    // A macro being played waits while the operation runs.
    PausaMacro();
    // The guard resumes the macro on every way out, an exception included.
    const auto represa = qScopeGuard([] { ReprenMacro(); });
    return Executa(parTextTitol, parTextMissatge, TexteSenseHintM61(parTextTitol), TexteSenseHintM61(parTextMissatge),
                   parAmbCancelar, parOperacio);
}

bool ExecutaAmbFinestraProcesTexte(const QString& parTitol, const QString& parMissatge, bool parAmbCancelar,
                                   const std::function<void(TM61OENPRF& Finestra)>& parOperacio)
{
    // Literal texts have no number, so both Tag properties become 0.
    return Executa(0, 0, parTitol, parMissatge, parAmbCancelar, parOperacio);
}

QPushButton* BotoCancelarProces(TM61OENPRF& parFinestra)
{
    return parFinestra.Cancelar;
}

TM61OENPRF* FinestraProcesM61()
{
    return OperacioEnProcesActual();
}

void AmagaFinestraProces()
{
    AmagaOperacioEnProces();
}

void MostraFinestraProces()
{
    MostraOperacioEnProces();
}

QString DonaAnimacioProces()
{
    return QStringLiteral("M61OPPRO");
}

TM61Animacio::TM61Animacio(QWidget* parPare) : QWidget(parPare)
{
    resize(32, 32);
    fTemporitzador.setInterval(100);
    connect(&fTemporitzador, &QTimer::timeout, this, [this] {
        // Frames go from 0 to 7 and back to 0, one each 100 ms, so a loop lasts 800 ms.
        fFotograma = (fFotograma + 1) % kFotogrames;
        update();
    });
}

void TM61Animacio::PosaActive(bool parActiu)
{
    // Stopping keeps the current frame, and a later start goes on from it.
    if (parActiu)
        fTemporitzador.start();
    else
        fTemporitzador.stop();
}

void TM61Animacio::paintEvent(QPaintEvent*)
{
    if (ResName != DonaAnimacioProces())
        return;
    QPainter canvas(this);
    const auto carpeta = [&canvas](int parX) {
        canvas.setPen(QColor(128, 96, 0));
        canvas.setBrush(QColor(255, 214, 92));
        canvas.drawRect(parX, 19, 12, 11);
        canvas.drawRect(parX, 16, 5, 3);
    };
    carpeta(0);
    carpeta(19);
    // The sheet rises from the left folder, crosses over and drops into the right one.
    const int pas = fFotograma;
    // Whole-number steps from 2 to 22: frame 0 gives 2, frame 3 gives 2 + 60 / 7 = 10, frame 7
    // gives 22.
    const int x = 2 + pas * 20 / (kFotogrames - 1);
    // The height mirrors around the middle: 12 at frames 0 and 7, and 3 at the top in frames 3 and
    // 4.
    const int y = 12 - (pas < kFotogrames / 2 ? pas : kFotogrames - 1 - pas) * 3;
    canvas.setPen(QColor(64, 64, 64));
    canvas.setBrush(Qt::white);
    canvas.drawRect(x, y, 8, 10);
    for (int linia = 3; linia <= 7; linia += 2)
        canvas.drawLine(x + 2, y + linia, x + 6, y + linia);
}
