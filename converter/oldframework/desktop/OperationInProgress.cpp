#include "OperationInProgress.h"

#include "LanguageTexts.h"
#include "M61VGLOB.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

QString TextDeLlengua(int parNumero)
{
    QString text;
    QString hint;
    if (M61GLOB && M61GLOB->Idioma)
        M61GLOB->Idioma->SeparaTextIHint(parNumero, text, hint);
    return text;
}

}  // namespace

TM61OENPRF::TM61OENPRF(int parTextTitol, int parTextMissatge, bool parAmbCancelar, QWidget* parPare)
    : QDialog(parPare)
{
    setObjectName(QStringLiteral("M61OENPRF"));
    setWindowTitle(TextDeLlengua(parTextTitol));
    auto* disposicio = new QVBoxLayout(this);
    Missatge = new QLabel(TextDeLlengua(parTextMissatge), this);
    Missatge->setAlignment(Qt::AlignCenter);
    Missatge->setWordWrap(true);
    disposicio->addWidget(Missatge);
    if (parAmbCancelar) {
        Cancelar = new QPushButton(QStringLiteral("Cancelar"), this);
        disposicio->addWidget(Cancelar, 0, Qt::AlignHCenter);
        connect(Cancelar, &QPushButton::clicked, this, &QDialog::reject);
        resize(360, 160);
    } else {
        setFixedSize(360, 127);
    }
}

void TM61OENPRF::reject()
{
    if (Cancelar)
        QDialog::reject();
}

bool ExecutaAmbFinestraProces(int parTextTitol, int parTextMissatge, bool parAmbCancelar,
                              const std::function<void(TM61OENPRF& Finestra)>& parFeina)
{
    TM61OENPRF finestra(parTextTitol, parTextMissatge, parAmbCancelar, QApplication::activeWindow());
    bool cancelat = false;
    QObject::connect(&finestra, &QDialog::rejected, &finestra, [&cancelat] { cancelat = true; });
    QTimer::singleShot(0, &finestra, [&finestra, &parFeina, &cancelat] {
        if (parFeina)
            parFeina(finestra);
        if (!cancelat)
            finestra.done(QDialog::Accepted);
    });
    finestra.exec();
    QCoreApplication::processEvents();
    return !cancelat;
}
