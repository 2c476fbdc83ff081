#!/bin/sh
# A whole headless run on a fresh data folder: the first minute's report and the advertising
# manager's start-up events reach the events file, the analytics record is stored at the end, and
# the attribution key shows up neither in the folder nor on the console.
# Usage: services_run_check.sh <keystorm> <assets folder>
set -u
game="$1"
assets="$2"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
"$game" --headless --frames 4000 --data-dir "$dir" --assets "$assets" >"$dir.out" 2>&1 || { cat "$dir.out"; exit 1; }
events="$dir/analytics/events.jsonl"
fail() { echo "services run check: $1"; rm -f "$dir.out"; exit 1; }
grep -q '"name":"D0","params":{"total_usage_min":1}' "$events" || fail "no D0 with total_usage_min 1 in $events"
grep -q '"name":"ad_interstitial_starttoload"' "$events" || fail "no ad_interstitial_starttoload"
grep -q '"name":"ad_banner_show"' "$events" || fail "no ad_banner_show"
grep -q '"playMin": 1' "$dir/save/AnalyticsSaveData.json" || fail "playMin 1 not stored"
key="$(sed -n 's/.*"attributionSdkKey": *"\([^"]*\)".*/\1/p' "$assets/settings/SDKSetting.json")"
[ -n "$key" ] || fail "no attribution key in the settings file"
if grep -rqF "$key" "$dir" "$dir.out"; then fail "the attribution key was written"; fi
rm -f "$dir.out"
