#pragma once

// The C interface of the old data engine (our own, loaded as the module the old framework
// binds by name): DBF tables with FPT or DBT memos, record and file locks, xBase
// expressions and index tags kept in memory. Names and result codes follow the engine
// the old framework was written against, so its callers read as they always did.

#include <cstddef>

extern "C" {

typedef struct CODE4 CODE4;
typedef struct DATA4 DATA4;
typedef struct FIELD4 FIELD4;
typedef struct TAG4 TAG4;
typedef struct INDEX4 INDEX4;
typedef struct EXPR4 EXPR4;

// One field of a table to create; an entry with a null name ends the array.
typedef struct {
    const char* name;
    short type;  // letter: C N F D L M B G
    unsigned short len;
    unsigned short dec;
    unsigned short nulls;
} FIELD4INFO;

// One tag to create; an entry with a null name ends the array.
typedef struct {
    const char* name;
    const char* expression;
    const char* filter;
    short unique;  // 0, r4unique (a duplicate refuses the record) or r4uniqueContinue (skipped)
    unsigned short descending;  // 0 or r4descending
} TAG4INFO;

}  // extern "C"

// Results.
constexpr int r4success = 0;
constexpr int r4found = 1;
constexpr int r4after = 2;
constexpr int r4eof = 3;
constexpr int r4bof = 4;
constexpr int r4entry = 5;
constexpr int r4descending = 10;
constexpr int r4unique = 20;
constexpr int r4uniqueContinue = 25;
constexpr int r4locked = 50;
constexpr int r4noCreate = 60;
constexpr int r4check = -5;  // code4errorCode: read without changing

// Errors (negative).
constexpr int e4close = -10;
constexpr int e4create = -20;
constexpr int e4lock = -50;
constexpr int e4open = -60;
constexpr int e4read = -70;
constexpr int e4remove = -80;
constexpr int e4rename = -90;
constexpr int e4write = -120;
constexpr int e4data = -200;       // damaged or foreign data file header
constexpr int e4fieldName = -210;
constexpr int e4fieldType = -220;
constexpr int e4recordLen = -230;
constexpr int e4index = -310;
constexpr int e4tagName = -330;
constexpr int e4unique = -340;
constexpr int e4expression = -400;  // a key or filter expression the grammar refuses
constexpr int e4exprLimit = -425;   // nested too deep, or a length or number beyond any field
constexpr int e4unrecFunction = -470;
constexpr int e4memory = -920;
constexpr int e4parm = -930;
constexpr int e4notSupported = -1090;
constexpr int e4memoCorrupt = -1110;  // memo pointer past the memo file or an impossible length
constexpr int e4valueTooBig = -1215;  // a number wider than its field: the field keeps its value

// Open modes of code4accessMode.
constexpr int OPEN4DENY_NONE = 0;
constexpr int OPEN4DENY_WRITE = 1;
constexpr int OPEN4DENY_RW = 2;

// Signatures of the entry points the framework's own code calls.
extern "C" {
typedef CODE4* (*Fn_code4initP)();
typedef int (*Fn_code4initUndo)(CODE4*);
typedef int (*Fn_code4setting)(CODE4*, int);  // every "set a value, answer the previous" call
typedef int (*Fn_code4errorCode)(CODE4*, int);
typedef DATA4* (*Fn_d4open)(CODE4*, const char*);
typedef DATA4* (*Fn_d4create)(CODE4*, const char*, const FIELD4INFO*, const TAG4INFO*);
typedef int (*Fn_data)(DATA4*);  // d4close, d4append, d4top, ... one table, a result code
typedef int (*Fn_d4appendStart)(DATA4*, short);
typedef int (*Fn_d4skip)(DATA4*, long);
typedef int (*Fn_d4seek)(DATA4*, const char*);
typedef int (*Fn_d4seekN)(DATA4*, const char*, short);
typedef int (*Fn_d4seekDouble)(DATA4*, double);
typedef int (*Fn_d4goLow)(DATA4*, long, short);
typedef long (*Fn_d4recNoLow)(DATA4*);
typedef char* (*Fn_d4recordLow)(DATA4*);
typedef int (*Fn_d4lockInternal)(DATA4*, unsigned long, char, long);
typedef int (*Fn_d4writeLow)(DATA4*, long, int, int);
typedef int (*Fn_d4changed)(DATA4*, int);
typedef int (*Fn_d4optimizeWrite)(DATA4*, int);
typedef int (*Fn_d4position2)(DATA4*, double*);
typedef int (*Fn_d4positionSet)(DATA4*, double);
typedef const char* (*Fn_d4fileName)(DATA4*);
typedef TAG4* (*Fn_d4tagSelected)(DATA4*);
typedef INDEX4* (*Fn_d4index)(DATA4*, const char*);
typedef TAG4* (*Fn_d4tag)(DATA4*, const char*);
typedef TAG4* (*Fn_d4tagNext)(DATA4*, TAG4*);
typedef void (*Fn_d4tagSelectP)(DATA4*, TAG4*);
typedef FIELD4* (*Fn_d4fieldJ)(DATA4*, short);
typedef int (*Fn_d4fieldNumber)(DATA4*, const char*);
typedef short (*Fn_d4numFields)(DATA4*);
typedef int (*Fn_field)(FIELD4*);  // f4type, f4decimals, f4true, f4memoFree, ...
typedef unsigned long (*Fn_f4len)(FIELD4*);
typedef const char* (*Fn_f4text)(FIELD4*);  // f4name, f4str, f4memoPtr
typedef char* (*Fn_f4ptr)(FIELD4*);
typedef void (*Fn_f4assign)(FIELD4*, const char*);
typedef void (*Fn_f4assignN)(FIELD4*, const char*, unsigned);
typedef void (*Fn_f4assignDouble)(FIELD4*, double);
typedef void (*Fn_f4assignLong)(FIELD4*, long);
typedef int (*Fn_f4double2)(FIELD4*, double*);
typedef long (*Fn_f4long)(FIELD4*);
typedef void (*Fn_f4blank)(FIELD4*);
typedef int (*Fn_f4memoAssignN)(FIELD4*, const char*, unsigned);
typedef unsigned (*Fn_f4memoLen)(FIELD4*);
typedef INDEX4* (*Fn_i4open)(DATA4*, const char*);
typedef INDEX4* (*Fn_i4create)(DATA4*, const char*, const TAG4INFO*);
typedef int (*Fn_i4close)(INDEX4*);
typedef const char* (*Fn_t4text)(TAG4*);  // t4exprCB, t4filterCB, t4alias
typedef int (*Fn_t4unique)(TAG4*);
typedef EXPR4* (*Fn_expr4parseLow)(DATA4*, const char*, void*);
typedef const char* (*Fn_expr4str)(EXPR4*);
typedef int (*Fn_expr4double2)(EXPR4*, double*);
typedef int (*Fn_expr4int)(EXPR4*);  // expr4typeCB, expr4lenCB, expr4true
typedef void (*Fn_expr4freeCB)(EXPR4*);
}
