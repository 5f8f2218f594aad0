#pragma once

// TRResultat: the summary after a transfer of several companies (TRMultipleResultat): the
// companies transferred and, one a line, those that were not with their error; the insert
// button puts both lists on the clipboard.

#include <QDialog>
#include <QStringList>

class QLabel;
class TM61BotoINS;
class TM61BotoOkLlarg;
class TM61Marc;
class TM61Memo;

class TRMultipleResultat : public QDialog {
    Q_OBJECT
public:
    explicit TRMultipleResultat(QWidget* parPare = nullptr);

    QLabel* Titol;
    TM61Marc* MarcOk;
    TM61Memo* MemoEmpresesOk;
    TM61Marc* MarcError;
    TM61Memo* MemoEmpresesError;
    TM61BotoINS* BotoINS;
    TM61BotoOkLlarg* BotoOk;

    void BotoINSClick();
    // The clipboard text: each frame's caption underlined with as many "-" and its list.
    QString TexteResultat() const;

    // Shows the summary modally: company numbers transferred; per company not transferred its
    // number, a blank and the error.
    static void Mostra(const QStringList& parTraspassades, const QStringList& parErrors);

private:
    void FormCreate();
};
