# Which sources keep moc for their target: run with cmake -DTAXORA_CMAKE_DIR=<cmake folder>
# -DWORK_DIR=<scratch folder> -P AutomocScopeTest.cmake.
include(${TAXORA_CMAKE_DIR}/AutomocScope.cmake)

file(REMOVE_RECURSE ${WORK_DIR})
set(plain "#include <QString>\nint f() { return 1; }\n")
set(object "#include <QObject>\nclass A : public QObject {\n    Q_OBJECT\n};\n")
file(WRITE ${WORK_DIR}/Plain.cpp "${plain}")
file(WRITE ${WORK_DIR}/Plain.h "${plain}")
file(WRITE ${WORK_DIR}/Other.h "${object}")
file(WRITE ${WORK_DIR}/PairedHeader.cpp "${plain}")
file(WRITE ${WORK_DIR}/PairedHeader.h "${object}")
file(WRITE ${WORK_DIR}/M72.Dotted.Name.cpp "${plain}")
file(WRITE ${WORK_DIR}/M72.Dotted.Name.h "${object}")
file(WRITE ${WORK_DIR}/M72.Dotted.cpp "${plain}")
file(WRITE ${WORK_DIR}/PrivateHeader.cpp "${plain}")
file(WRITE ${WORK_DIR}/PrivateHeader_p.h "#include <QObject>\nstruct P {\n    Q_GADGET\n};\n")
file(WRITE ${WORK_DIR}/InSource.cpp "${object}#include \"InSource.moc\"\n")
file(WRITE ${WORK_DIR}/Namespace.h "#include <QObject>\nnamespace N {\nQ_NAMESPACE\n}\n")
file(WRITE ${WORK_DIR}/IncludesMoc.cpp "${plain}#include \"moc_Other.cpp\"\n")
file(WRITE ${WORK_DIR}/Plugin.cpp "class Q : public QObject {\n    Q_PLUGIN_METADATA(IID \"x\")\n};\n")
file(MAKE_DIRECTORY ${WORK_DIR}/folder)

# <expected> <sources...>; a header named only by a source that is not moc's pair of it stays out.
set(cases
  "OFF|Plain.cpp|Plain.h"
  "OFF|Plain.cpp|folder"
  "OFF|M72.Dotted.cpp"
  "ON|Plain.cpp|PairedHeader.cpp"
  "ON|M72.Dotted.Name.cpp"
  "ON|PrivateHeader.cpp"
  "ON|InSource.cpp"
  "ON|Plain.cpp|Namespace.h"
  "ON|IncludesMoc.cpp"
  "ON|Plugin.cpp"
  "ON|Plain.cpp|${WORK_DIR}/Other.h"
  "ON|Plain.cpp|Generated.cpp"
  "ON|Plain.cpp|$<TARGET_OBJECTS:x>")
set(failures 0)
foreach(case ${cases})
  string(REPLACE "|" ";" fields "${case}")
  list(POP_FRONT fields expected)
  taxora_needs_moc(actual ${WORK_DIR} ${fields})
  if(NOT actual STREQUAL expected)
    message(SEND_ERROR "moc for ${fields}: expected ${expected}, got ${actual}")
    math(EXPR failures "${failures} + 1")
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "${failures} case(s) wrong")
endif()
