#pragma once

// TM72Hint: the program's tooltip. One application-wide event filter takes every tooltip request
// in place of the platform's tooltip and hands the control's hint to the one hint window, which
// renders it as HTML (help-page "++", ready "+*" or plain hints, see HintHtml.h), sizes itself
// to the page, stays on the screen near the control it explains and shows itself without
// taking the focus. It hides again after 15 seconds, or when the mouse leaves or a key or
// button is pressed.

#include "HintHtml.h"

#include <QElapsedTimer>
#include <QRect>
#include <QWidget>

#include <functional>

class QTextBrowser;
class QTimer;

// What the hints take from the program whose windows they serve (the previous generation's
// windows, in the converter, have their own): the marker file that switches plain hints off,
// the help footer's text and the class of the memo the hint is placed by while typing.
struct tM72ProgramaHints {
    QString FitxerMarca = kMarcaHintsPlansM72;
    std::function<QString()> TextAjuda;  // empty: the program's text 137
    QString ClasseMemo = QStringLiteral("TM72Memo");
};

class TM72Hint : public QWidget {
    Q_OBJECT
public:
    explicit TM72Hint(QWidget* AOwner = nullptr);
    ~TM72Hint() override;

    // The page viewer, filling the window.
    QTextBrowser* HtmlViewer;

    // Shows hint AHint; Rect's top-left is the position the tooltip request proposed.
    void ActivateHint(const QRect& Rect, const QString& AHint);
    // The HTML page of the hint shown last.
    QString HtmlActual() const { return fHtml; }

    // Installs the event filter that replaces the platform's tooltips (once; again does nothing).
    static void Instal_la();
    // The application's hint window; none before the first hint.
    static TM72Hint* Actual();
    // Set once at start-up by the program; the program's defaults otherwise.
    static tM72ProgramaHints& Programa();

    static constexpr int HintHidePause = 15000;  // ms

protected:
    void changeEvent(QEvent* event) override;

private:
    // The control under the mouse that shows hints (disabled ones included).
    static QWidget* DonaControlAmbHintSotaCursor();
    QRect DonaMonitor() const;
    QSize MidaPagina(int parAmplada);

    bool FActivating_a_M72Hint = false;
    QElapsedTimer FLastActive_a_M72Hint;
    QString fHtml;
    QTimer* fAmaga;
};
