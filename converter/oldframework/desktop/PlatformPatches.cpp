#include "PlatformPatches.h"

#include "M61BOTO.h"
#include "M61VGLOB.h"
#include "WindowPlacement.h"
#include "M72.Defs.Constants.Fonts.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QCursor>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

QList<int> fontsAfegides;

// The old framework's files carry its own prefix in place of the current framework's.
QString FitxerM61(const QString& parFitxer)
{
    return parFitxer.startsWith(u"M72") ? QStringLiteral("M61") + parFitxer.mid(3) : parFitxer;
}

QString FitxerDelDirectori(const QDir& parDirectori, const QString& parNom)
{
    for (const QString& fitxer : parDirectori.entryList(QDir::Files))
        if (fitxer.compare(parNom, Qt::CaseInsensitive) == 0)
            return parDirectori.filePath(fitxer);
    return {};
}

int NumeroAjudaControl(QWidget* parControl)
{
    for (QWidget* control = parControl; control; control = control->parentWidget())
        if (const int numero = control->property("HelpContext").toInt())
            return numero;
    return 0;
}

// F1 anywhere: the help number of the focused control or its parents (else the main form's),
// read through the "+h=" marker of the hint under the mouse, goes to the help viewer.
class FiltreAjuda : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* parObjecte, QEvent* parEvent) override
    {
        if (parEvent->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(parEvent)->key() != Qt::Key_F1 || !OnMostraAjudaContext)
            return false;
        // The key reaches the focused control first; that one answers for its window.
        auto* control = qobject_cast<QWidget*>(parObjecte);
        if (!control || control != QApplication::focusWidget())
            return false;
        QWidget* finestra = control->window();
        int numero = NumeroAjudaControl(control);
        if (numero == 0) {
            // Nothing with help: only the main form answers, with its own page (HTML help) or
            // the first page (old help); compiled help shows nothing.
            if (finestra != FinestraPrincipalM61())
                return false;
            const int format = DonaFormatAjuda();
            if (format == 1)
                return false;
            OnMostraAjudaContext(format == 2 ? std::max(1, finestra->property("HelpContext").toInt()) : 1);
            return true;
        }
        QString hint;
        if (QWidget* sota = QApplication::widgetAt(QCursor::pos()))
            hint = sota->toolTip();
        OnMostraAjudaContext(NumeroAjudaHint(hint, numero, finestra->property("HelpContext").toInt()));
        return true;
    }
};

// A modal dialog blocks every other window of the program except the help viewer's
// ("M61HELP3F..."): while the dialog shows, those windows stand as its transient children,
// which the platform leaves usable.
class FiltreModalAjuda : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* parObjecte, QEvent* parEvent) override
    {
        if ((parEvent->type() != QEvent::Show && parEvent->type() != QEvent::Hide) || !parObjecte->isWidgetType())
            return false;
        auto* modal = static_cast<QWidget*>(parObjecte);
        if (!modal->isWindow() || !modal->isModal())
            return false;
        if (parEvent->type() == QEvent::Show)
            AlliberaFinestresAjuda(modal);
        else
            RestauraFinestresAjuda(modal);
        return false;
    }

private:
    struct TFinestraAjuda {
        QPointer<QWidget> Modal;
        QPointer<QWindow> Finestra;
        QPointer<QWindow> PareAnterior;
    };
    QList<TFinestraAjuda> fAlliberades;

    void AlliberaFinestresAjuda(QWidget* parModal)
    {
        QWindow* modal = parModal->windowHandle();
        if (!modal)
            return;
        for (QWidget* finestra : QApplication::topLevelWidgets()) {
            if (finestra == parModal || !finestra->isVisible() || !finestra->objectName().toUpper().startsWith(u"M61HELP3F"))
                continue;
            QWindow* ajuda = finestra->windowHandle();
            if (!ajuda || ajuda == modal)
                continue;
            fAlliberades.append({parModal, ajuda, ajuda->transientParent()});
            ajuda->setTransientParent(modal);
        }
    }
    void RestauraFinestresAjuda(QWidget* parModal)
    {
        for (qsizetype i = fAlliberades.size() - 1; i >= 0; --i) {
            const TFinestraAjuda& alliberada = fAlliberades[i];
            if (alliberada.Modal && alliberada.Modal != parModal)
                continue;
            if (alliberada.Finestra)
                alliberada.Finestra->setTransientParent(alliberada.PareAnterior);
            fAlliberades.removeAt(i);
        }
    }
};

}  // namespace

int m61::InstallaFontsPrograma(const QString& parDirectori)
{
    // The current framework's table gives the faces, their substitutes and the TrueType files;
    // the old framework's own screen fonts are its ".FON" files under the "M61" names.
    int afegides = ::InstallaFontsPrograma(parDirectori);
    const QDir directori(parDirectori.isEmpty() ? QCoreApplication::applicationDirPath() : parDirectori);
    for (const tM72FontPrograma& font : FontsPrograma()) {
        const QString nom = FitxerM61(font.Fitxer);
        if (nom == font.Fitxer)
            continue;
        const QString fitxer = FitxerDelDirectori(directori, nom);
        if (fitxer.isEmpty())
            continue;
        const int id = QFontDatabase::addApplicationFont(fitxer);
        if (id < 0)
            continue;
        fontsAfegides.append(id);
        ++afegides;
    }
    return afegides;
}

int m61::TreuFontsPrograma()
{
    const int tretes = int(fontsAfegides.size()) + ::TreuFontsPrograma();
    for (int id : std::as_const(fontsAfegides))
        QFontDatabase::removeApplicationFont(id);
    fontsAfegides.clear();
    return tretes;
}

int NumeroAjudaHint(const QString& parHint, int parNumero, int parNumeroFormulari)
{
    const qsizetype marca = parHint.indexOf(QLatin1String("+h="));
    if (parHint.trimmed().isEmpty() || marca < 0)
        return parNumero;
    const QString resta = parHint.mid(marca + 3).trimmed();
    if (resta.startsWith('+'))
        return parNumeroFormulari + resta.mid(1).toInt();
    return resta.toInt();
}

void InstallaAjudaFinestres()
{
    static QPointer<FiltreAjuda> filtre;
    static QPointer<FiltreModalAjuda> filtreModal;
    if (!filtre && qApp) {
        filtre = new FiltreAjuda(qApp);
        qApp->installEventFilter(filtre);
        filtreModal = new FiltreModalAjuda(qApp);
        qApp->installEventFilter(filtreModal);
    }
}
