#!/usr/bin/env bash
# Remakes the pictures of docs/img and of the help guide from the program tests' own grabs: each test starts the program
# offscreen (its start-up, log-in and a demonstration company of its fixture) and reaches the window
# by its menu or key, as a user does; the grab it writes under TAXORA_CAPTURE_DIR is copied here.
#
#   scripts/docs-pictures.sh            (after scripts/build.sh; the build folder is build/ or
#                                        TAXORA_BUILD_DIR)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${TAXORA_BUILD_DIR:-$root/build}"
out="$root/docs/img"
grabs="$(mktemp -d "${TMPDIR:-/tmp}/taxora-pictures.XXXXXX")"
trap 'rm -rf "$grabs"' EXIT
mkdir -p "$out"

# Pictures the help guide shows too (data/help/guide), under the guide's names.
declare -A guide=(
  [companies-window]=img_empresas
  [draft-303-preview]=img_borrador303
  [report-designer]=img_generador
  [converter-selection]=img_traspaso
)

# picture, test binary (under the build folder), test filter, grab written by the test
pictures=(
  "main-window|apps/Taxora7/taxora7_programa_tests|ProgramaTest.TheTaxTilesAndMenuItemsHaveTheirPictures|Taxora7_Tiles_1024x768"
  "companies-window|apps/Taxora7/taxora7_cami_assessor_tests|AdviserRoadTest.TheCompanyTypedInTheCompaniesWindowIsThereOnReopening|Taxora7_Camino_Empresa"
  "model-303|apps/Taxora7/taxora7_cami_assessor_tests|AdviserRoadTest.The303OfTheFirstQuarterTypedAndSavedIsThereOnReopening|Taxora7_Camino_303"
  "draft-303-preview|apps/Taxora7/taxora7_camino_presentacion_iva_tests|RoadToFileVatTest.The303GoesFromItsWindowToTheAgencysFileItsDraftAndItsPrintedForm|Taxora7_Borrador303Preview"
  "report-designer|apps/Taxora7/taxora7_generador_tests|GeneradorProgramaTest.TheDesignButtonOpensTheDesignerAndTheMovedTitleIsPrintedUntilMarkedN|Taxora7_Generador_Empresas"
  "converter-selection|converter/transfer/desktop/transfer_desktop_tests|TransferSelection.AYearBefore2016IsRefusedAndTheFolderIsRemembered|seleccio_empreses"
)

status=0
for entry in "${pictures[@]}"; do
  IFS='|' read -r picture binary filter grab <<<"$entry"
  config="$root/tests/screens/1024x768.json"
  TAXORA_CAPTURE_DIR="$grabs" TAXORA_SCREENS=1024x768 LC_ALL=C.UTF-8 \
    QT_QPA_PLATFORM="offscreen:configfile=$config" \
    "$build/$binary" --gtest_filter="$filter" --gtest_brief=1 >/dev/null 2>&1 || true
  file="$(find "$grabs" -name "$grab.png" -print -quit)"
  if [ -z "$file" ]; then
    echo "docs-pictures: $binary wrote no $grab.png" >&2
    status=1
    continue
  fi
  cp "$file" "$out/$picture.png"
  size=$(stat -c %s "$out/$picture.png")
  if [ "$size" -gt 307200 ]; then
    echo "docs-pictures: $picture.png is $size bytes, over 300 KB" >&2
    status=1
  fi
  if [ -n "${guide[$picture]:-}" ]; then
    cp "$file" "$root/data/help/guide/${guide[$picture]}.png"
  fi
  echo "$picture.png  $size bytes"
done
exit $status
