#pragma once

// Answers every message box that opens while the object lives, from a zero timer that runs inside
// the box's own exec(): the queued answers in order; a box nobody expected is closed too (with
// its harmless button) and recorded, so that a case fails instead of hanging.

#include "Buttons.h"
#include "CapturaFinestres.h"
#include "MessageBox.h"

#include <QApplication>
#include <QTextEdit>
#include <QTimer>

#include <deque>

class RespostesModals {
public:
    using tBoto = tM72BotoLlarg* TM72DLGF::*;

    RespostesModals()
    {
        fTimer.setInterval(0);
        QObject::connect(&fTimer, &QTimer::timeout, [this] { Mira(); });
        fTimer.start();
    }

    // The next box is answered with parBoto (grabbed first as parCaptura when named).
    void Espera(tBoto parBoto, const QString& parCaptura = QString()) { fCua.push_back({parBoto, parCaptura}); }
    int Pendents() const { return int(fCua.size()); }

    QStringList Textos;      // every box answered, in order
    QStringList Inesperats;  // boxes that came with no answer queued

private:
    struct tResposta {
        tBoto Boto;
        QString Captura;
    };

    void Mira()
    {
        auto* caixa = qobject_cast<TM72DLGF*>(QApplication::activeModalWidget());
        if (!caixa || !caixa->isVisible())
            return;
        if (caixa->property("TXRespost").toBool()) {
            caixa->reject();
            return;
        }
        caixa->setProperty("TXRespost", true);
        const QString text = caixa->Texto->toPlainText();
        Textos << text;
        tM72BotoLlarg* boto = nullptr;
        if (!fCua.empty()) {
            const tResposta resposta = fCua.front();
            fCua.pop_front();
            if (!resposta.Captura.isEmpty())
                CapturaFinestra(caixa, resposta.Captura);
            boto = caixa->*resposta.Boto;
        } else {
            Inesperats << text;
        }
        for (tBoto alternativa : {&TM72DLGF::Cancelar, &TM72DLGF::No, &TM72DLGF::Aceptar, &TM72DLGF::Si})
            if (!boto || !boto->isVisible())
                boto = caixa->*alternativa;
        if (boto && boto->isVisible())
            boto->click();
        else
            caixa->reject();
    }

    QTimer fTimer;
    std::deque<tResposta> fCua;
};
