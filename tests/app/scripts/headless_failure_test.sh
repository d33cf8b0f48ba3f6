#!/usr/bin/env bash
# The headless front-end tells a failed run by its exit code: a run whose
# firmware cannot read its configuration (no image, an image without one),
# ends on an unrecoverable error (a configuration of a later file version) or
# runs without its start dialog (none named, missing, cut short) exits 1, with
# the firmware's console as it is; a good run (the game, the gallery, the
# gallery with the board's buttons pressed) exits 0.
# Its output folder is made with the folders above it, and when it cannot be
# made the message says why.
#   headless_failure_test.sh <respack> <zv_headless> <resource image> <gallery image>
set -euo pipefail
respack=$1 headless=$2 image=$3 gallery=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Runs the front-end for a short board time; its exit code goes to $work/rc.
run() {
  local name=$1
  shift
  set +e
  "$headless" --time 300 "$@" > "$work/$name.txt" 2> "$work/$name.err"
  echo $? > "$work/rc"
  set -e
}
expect_rc() {
  local name=$1 rc=$2
  if [ "$(cat "$work/rc")" != "$rc" ]; then
    cat "$work/$name.txt" "$work/$name.err"
    echo "$name: exit code $(cat "$work/rc"), not $rc"
    exit 1
  fi
}
has() { grep -qF -- "$2" "$work/$1.$3" || { cat "$work/$1.$3"; echo "$1: no \"$2\""; exit 1; }; }
lacks() { ! grep -qF -- "$2" "$work/$1.$3" || { echo "$1: \"$2\" unexpected"; exit 1; }; }

"$respack" extract "$image" "$work/set" > /dev/null
mkdir -p "$work/noconfig"
echo "not a configuration" > "$work/noconfig/readme.txt"
"$respack" pack "$work/noconfig.img" "$work/noconfig" > /dev/null
mkdir -p "$work/version6"
sed 's|<FileVersion>5<|<FileVersion>6<|' "$work/set/StreamRuntimeConfig.xml" > "$work/version6/StreamRuntimeConfig.xml"
"$respack" pack "$work/version6.img" "$work/version6" > /dev/null
# The game's set with its start dialog named otherwise, left out, or cut in
# the middle of its first object.
for broken in unnamed absent cut; do
  cp -r "$work/set" "$work/$broken"
done
sed -i 's|<Dialog>Menu</Dialog>|<Dialog></Dialog>|' "$work/unnamed/StreamRuntimeConfig.xml"
sed -i 's|<Dialog>Menu</Dialog>|<Dialog>Settings</Dialog>|' "$work/absent/StreamRuntimeConfig.xml"
head -n 40 "$work/set/Menu.xml" > "$work/cut/Menu.xml"
for broken in unnamed absent cut; do
  "$respack" pack "$work/$broken.img" "$work/$broken" > /dev/null
done

run good --image "$image"
expect_rc good 0
has good "Zelvaran shutdown complete." txt

run gallery --image "$gallery"
expect_rc gallery 0
lacks gallery "ERROR" txt

# The gallery with each of the board's buttons pressed, and both at once: its
# image holds no game menu, so button 2 goes nowhere, as button 1 restarts
# nothing outside a level; the run logs no ERROR line and exits 0.
printf '%s\n' "100 press 1" "300 release 1" "400 press 2" "600 release 2" "700 press 1" "700 press 2" \
  "900 release 1" "900 release 2" "1000 shot buttons" > "$work/buttons.script"
set +e
"$headless" --image "$gallery" --script "$work/buttons.script" --out "$work/buttons" > "$work/buttons.txt" \
  2> "$work/buttons.err"
echo $? > "$work/rc"
set -e
expect_rc buttons 0
lacks buttons "ERROR" txt
lacks buttons "ERROR" err

run noimage --image "$work/missing.img"
expect_rc noimage 1
has noimage 'Could not open file "StreamRuntimeConfig.xml".' txt
lacks noimage "Zelvaran shutdown complete." txt

run noconfig --image "$work/noconfig.img"
expect_rc noconfig 1
has noconfig 'Could not open file "StreamRuntimeConfig.xml".' txt
lacks noconfig "Zelvaran shutdown complete." txt

run version6 --image "$work/version6.img"
expect_rc version6 1
has version6 "Configurator::LoadConfiguration: Invalid file version 6." txt
has version6 "ERROR: An unrecoverable error occurred. Executing clean shutdown. " txt
has version6 "Zelvaran shutdown complete." txt

# Without its start dialog the firmware runs on and shuts down as always, and
# the run exits 1; its frames are written all the same.
run unnamed --image "$work/unnamed.img" --every 6 --out "$work/unnamed_frames"
expect_rc unnamed 1
has unnamed "StreamGUI: No dialog name configured." txt
has unnamed "Zelvaran shutdown complete." txt
has unnamed "the firmware failed: no start dialog is configured" err
[ -f "$work/unnamed_frames/frame_000012.png" ] || { echo "unnamed: no frame written"; exit 1; }

run absent --image "$work/absent.img"
expect_rc absent 1
has absent "CGUIFactoryManager::LoadDialogFromFile: Could not open file 'Settings'." txt
has absent "Zelvaran shutdown complete." txt
has absent "the firmware failed: the start dialog could not be loaded" err

run cut --image "$work/cut.img"
expect_rc cut 1
has cut "Zelvaran shutdown complete." txt
has cut "the firmware failed: the start dialog could not be loaded" err

# Frames into a folder whose parents do not exist yet.
run nested --image "$image" --every 6 --out "$work/new/frames/A1"
expect_rc nested 0
[ -f "$work/new/frames/A1/frame_000012.png" ] || { ls -R "$work/new"; echo "no frame in the nested folder"; exit 1; }

# A folder below a plain file cannot be made: the reason is given.
touch "$work/plain"
run blocked --image "$image" --every 6 --out "$work/plain/A1"
expect_rc blocked 2
has blocked "cannot make the folder $work/plain/A1: Not a directory" err
echo "headless: failed runs exit 1, the output folder is made with its parents"
