#pragma once

// TM72VisorHTML: the help view. Pages and their images are read straight out of the help
// archive; a page can be shown alone or appended to the pages already shown, with its
// operation links or without them; any number of ranges can be highlighted at once. Links
// are not followed here: the owner gets them (EnllacClicat). A picture wider than the view
// is shown at the view's width, and at its own again when the view widens.

#include <QList>
#include <QPair>
#include <QTextBrowser>

#include <functional>

class TM72VisorHTML : public QTextBrowser {
    Q_OBJECT
public:
    explicit TM72VisorHTML(QWidget* AOwner = nullptr);

    // Shows the page of a context, scrolled to its anchor when it is one.
    void CarregaIDH(int parNumIDH, bool parCalMostrarLinksaOperacio);
    // Appends the pages of the contexts, in order, to the pages shown, operation links hidden.
    void ConcatenaIDHs(const QList<int>& parNumsIDH);
    // The HTML of the pages shown, as they were loaded.
    QString FontDocument() const { return fFont; }
    void CarregaHtml(const QString& parHtml);

    // Highlights every occurrence of parText (case-insensitive); an empty text clears them.
    void RemarcaText(const QString& parText);
    void TreuRemarques();
    QList<QPair<int, int>> Remarques() const { return fRemarques; }

    void PosaMidaFont(int parMida);
    int MidaFont() const { return fMidaFont; }

    // The link a click followed (the view follows none itself).
    std::function<void(const QString& parEnllac)> EnllacClicat;

    int HistoryIndexIDH = 0;

    // The width a picture is shown at once the view has been shown (its own, or the view's when
    // narrower); 0 before; -1 for a name the page does not show.
    int AmpladaImatge(const QString& parNom) const;

protected:
    QVariant loadResource(int type, const QUrl& name) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The page of a context, and in parAncoratge the anchor it is scrolled to ("" for none).
    static QString LlegeixPaginaIDH(int parNumIDH, bool parCalMostrarLinksaOperacio, QString* parAncoratge);
    void CarregaFont(const QString& parHtml, const QString& parAncoratge);
    void PintaRemarques();
    void AjustaImatgesAAmplada();

    QString fFont;
    int fMidaFont = 8;
    QList<QPair<int, int>> fRemarques;
};
