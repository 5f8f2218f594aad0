/*
 * Drives the table button's popup grid with synthetic mouse events, and finds a document's first
 * table by walking its text blocks.
 */
#include "RtfToolbarSteps.h"

#include "Llistats.Generador.Rtf.h"

#include <QApplication>
#include <QMouseEvent>
#include <QToolButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

void TriaTaula(TLLRTFGeneradorBarraBotons& parBarra, int parFiles, int parColumnes)
{
    bool triat = false;
    std::function<void()> busca;
    // Queued before the button is clicked, because triat is checked as soon as click() returns:
    // the search has to run inside that call. While no popup holds the grid it queues itself
    // again.
    busca = [&] {
        QWidget* popup = QApplication::activePopupWidget();
        QWidget* graella = popup ? popup->findChild<QWidget*>(QStringLiteral("GraellaTaula")) : nullptr;
        if (!graella) {
            QTimer::singleShot(0, busca);
            return;
        }
        // Cells count as 18 pixels square and the half aims at their centre: row 2, column 3 gives
        // x = 45, y = 27.
        const QPointF punt((parColumnes - 0.5) * 18, (parFiles - 0.5) * 18);
        QMouseEvent moviment(QEvent::MouseMove, punt, graella->mapToGlobal(punt), Qt::NoButton, Qt::NoButton,
                             Qt::NoModifier);
        QApplication::sendEvent(graella, &moviment);
        QMouseEvent deixa(QEvent::MouseButtonRelease, punt, graella->mapToGlobal(punt), Qt::LeftButton,
                          Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(graella, &deixa);
        triat = true;
    };
    QTimer::singleShot(0, busca);
    parBarra.BotoTABLA->click();
    EXPECT_TRUE(triat);
}

QTextTable* Taula(const QTextDocument& parDocument)
{
    for (QTextBlock b = parDocument.begin(); b.isValid(); b = b.next())
        if (QTextTable* t = QTextCursor(b).currentTable())
            return t;
    return nullptr;
}
