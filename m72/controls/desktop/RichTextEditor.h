#pragma once

// tM72EditorRTF: the program's rich-text editor, over QTextEdit and the RTF layer. It opens on an
// A4 page with narrow margins, shows merge fields as their plain text (no markers of its own, no
// colour of its own), and registers itself with the main window's live spell checker (1896; 1895
// unregisters). Ctrl+P switches live spelling on or off and Ctrl+O checks the editor now (both
// posted as 1894 to the main window); neither reaches the text.

#include "Rtf.h"

#include <QTextEdit>

class QPagedPaintDevice;

class tM72EditorRTF : public QTextEdit {
    Q_OBJECT
public:
    explicit tM72EditorRTF(QWidget* parent = nullptr);

    bool IgnorarSpellCheck() const { return fIgnorarSpellCheck; }
    // True unregisters the editor from the spell checker, false registers it.
    void PosaIgnorarSpellCheck(bool parIgnorar);

    // The page of the document, in twips.
    rtf::PageSetup Pagina;
    // The headers and footers of the text (letterhead, page number), kept beside the document.
    QList<rtf::HeaderFooter> CapcaleresPeus;
    // The whole text: the editor's own document (not a copy), its page, headers and footers.
    rtf::RichText TextRic() const;
    // Shows a copy of the text (its pictures too).
    void PosaTextRic(const rtf::RichText& parText);

    // Loads the RTF text (the page, headers and footers it names replace the editor's); false
    // with the reason.
    bool CarregaRTF(const QByteArray& parRTF, QString* parError = nullptr);
    bool CarregaFitxer(const QString& parFitxer, QString* parError = nullptr);
    // The document as RTF on the editor's page, with its headers and footers.
    QByteArray RTF() const;
    bool GravaFitxer(const QString& parFitxer) const;
    // Prints the document on the editor's page, its margins measured from the paper's edge (a
    // printer's own margins are not added).
    void Imprimeix(QPagedPaintDevice& parDispositiu) const;

    // The editor's page: A4, 0.7 cm left and right, 1 cm top and 1.5 cm bottom.
    static rtf::PageSetup PaginaPerDefecte();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void SurtDeCampAlFinal(QKeyEvent* event);
    bool fIgnorarSpellCheck = true;
};
