#pragma once

// The RTF text documents of the old correspondence: the access prefix a document's file name
// carries ("X!" restricted, "X_" private to the user of letter X; none: public), the lock table
// that marks a document as being edited ("~$" + the name without extension + ".DBF", one field
// V_USUARIO, held open exclusively while the document is edited) and who may see or modify a
// document. The lock is a DBF file opened exclusively: it ends with the program instance that
// holds it, even when its file is left behind.

#include <QChar>
#include <QString>

#include <memory>

class TM61Taula;

// The name without its access prefix (characters 3 on) when its second character is "!" or "_",
// otherwise the name itself.
QString TreuPrefixDocument(const QString& parNom);
// The first two characters when the second character is "!" or "_", otherwise empty.
QString DonaPrefixDocument(const QString& parNom);

// The lock table's file name for a document (its file name without extension): "~$" + the
// trimmed name + ".DBF".
QString NomTaulaBloqueigDocument(const QString& parNom);

// Makes the lock of a document (its file name without extension, prefix included) in its folder
// and holds it open exclusively in parTaula (created when empty). A lock file left by an instance
// that ended is replaced; a lock another user or instance holds is never deleted: the answer is
// then false, as for any failure. True when the lock table is open.
bool CreaBloqueigDocument(const QString& parNom, const QString& parCarpeta, std::unique_ptr<TM61Taula>& parTaula);
// Closes a lock table this instance holds and deletes its ".DBF" file; nothing without a table or
// for one that did not open (the lock another holds).
void EsborraTaulaBloqueig(TM61Taula* parTaula);
// Whether another user or program instance edits the document: false when no lock file exists;
// otherwise true when the lock table cannot be opened exclusively (after the table's open
// retries unless parSenseReintents).
bool DocumentBloquejat(const QString& parNom, const QString& parCarpeta, bool parSenseReintents = false);

// A document's lock for the time of one editing: made by Crea, closed and deleted when the object
// goes (also when the editing fails).
class TBloqueigDocument {
public:
    TBloqueigDocument() = default;
    ~TBloqueigDocument();
    TBloqueigDocument(const TBloqueigDocument&) = delete;
    TBloqueigDocument& operator=(const TBloqueigDocument&) = delete;
    bool Crea(const QString& parNom, const QString& parCarpeta);
    bool Actiu() const;

private:
    std::unique_ptr<TM61Taula> fTaula;
};

// Access of the current user to a document by its full file name (prefix included, extension or
// not): a private document ("_") of another user is not listed for a user who is not a
// supervisor; a restricted one ("!") of another user is listed but may not be modified by him.
bool DocumentVisible(const QString& parNomComplet, QChar parLletraUsuari, bool parSupervisor);
bool DocumentModificable(const QString& parNomComplet, QChar parLletraUsuari, bool parSupervisor);
