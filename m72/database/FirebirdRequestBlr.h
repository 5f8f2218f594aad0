#pragma once

// The request language (BLR) of a request compiled once and run over messages, and the layout
// of its message 0, both written as the request is declared.

#include <ibase.h>

#include <QByteArray>
#include <QString>

namespace firebird {

class FirebirdRequestBlr {
public:
    // The request's start and the declaration of its message 0, of that many fields.
    void BeginWithMessage(int parFields);
    void Byte(int parByte) { fBlr.append(char(parByte)); }
    // Two bytes, the low one first.
    void Word(int parWord);
    // A table's or a column's name: upper case, its length first.
    void Name(const QString& parName);
    // The offset of parSize more bytes of the message, aligned to parAlignment.
    int Place(int parAlignment, int parSize);
    // A short of scale 0 (a null flag, an end flag): its offset.
    int DeclareFlag();
    // The id of a blob of that subtype, a text's in UTF-8 (the connection's set): its offset.
    int DeclareBlob(short parSubtype);
    int MessageLength() const { return fLength; }
    // Compiles the request on the attachment; raises DbEngineError when the engine refuses it.
    void Compile(isc_db_handle* parDb, isc_req_handle* parRequest) const;

private:
    QByteArray fBlr;
    int fLength = 0;
};

}  // namespace firebird
