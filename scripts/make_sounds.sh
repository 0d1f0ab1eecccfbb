#!/usr/bin/env bash
# Synthesises the match sounds with sox into assets/Sounds/ as small Ogg Vorbis files (mono,
# 22050 Hz). The files are committed: the client only plays them and never needs sox.
# Run from anywhere: bash scripts/make_sounds.sh (needs the Debian package sox).
set -euo pipefail
cd "$(dirname "$0")/.."

out=assets/Sounds
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$out"

R=22050
# A raw mono 16-bit clip in $tmp: clip NAME SECONDS SYNTH-ARGS... [-- EFFECTS...]
clip() {
  local name=$1 len=$2; shift 2
  local synth=() fx=()
  while [ $# -gt 0 ] && [ "$1" != "--" ]; do synth+=("$1"); shift; done
  [ $# -gt 0 ] && shift
  fx=("$@")
  sox -R -q -n -r $R -c 1 -b 16 "$tmp/$name.wav" synth "$len" "${synth[@]}" vol 0.5 "${fx[@]}"
}
# A chord: several waves of one kind mixed to mono. chord NAME SECONDS KIND NOTE... -- EFFECTS...
chord() {
  local name=$1 len=$2 kind=$3; shift 3
  local waves=() fx=()
  while [ $# -gt 0 ] && [ "$1" != "--" ]; do waves+=("$kind" "$1"); shift; done
  [ $# -gt 0 ] && shift
  fx=("$@")
  sox -R -q -n -r $R -c $((${#waves[@]} / 2)) -b 16 "$tmp/$name.multi.wav" synth "$len" "${waves[@]}"
  sox -R -q "$tmp/$name.multi.wav" -c 1 "$tmp/$name.wav" remix - vol 0.5 "${fx[@]}"
}
# Joins clips end to end: cat NAME PART...
cat_() { local name=$1; shift; sox -R -q $(printf "$tmp/%s.wav " "$@") "$tmp/$name.wav"; }
# Mixes clips (each at its own volume): mix NAME VOL PART VOL PART ...
mix() {
  local name=$1; shift
  local args=()
  while [ $# -gt 0 ]; do args+=(-v "$(awk "BEGIN { print $1 * 0.5 }")" "$tmp/$2.wav"); shift 2; done
  sox -R -q -m "${args[@]}" "$tmp/$name.wav"
}
# Silence of a length in seconds.
rest() { sox -R -q -n -r $R -c 1 -b 16 "$tmp/$1.wav" trim 0 "$2"; }
# Writes the final file: ogg NAME SOURCE [EFFECTS...]; peaks normalised to the given level first.
ogg() {
  local name=$1 src=$2 level=$3; shift 3
  sox -R -q "$tmp/$src.wav" -r $R -c 1 -C 0 "$out/$name.ogg" gain -6 "$@" norm "$level"
}
# A plucked note with a soft tail: note NAME SECONDS SEMITONES-FROM-A4 [KIND]
note() { clip "$1" "$2" "${4:-pluck}" "%$3" -- fade q 0.005 "$2" "$(awk "BEGIN { print $2 * 0.7 }")"; }

# ---- phase jingles: night descends in a minor key, day climbs in a major key
note n1 0.34 0; note n2 0.34 -4; note n3 0.34 -9; note n4 1.3 -12
cat_ night_mel n1 n2 n3 n4
chord night_pad 2.36 sine %-24 %-21 %-17 -- fade h 0.4 2.36 1.2 vol 0.25
mix night_j 1 night_mel 1 night_pad
ogg night_jingle night_j -3 reverb 50

note d1 0.26 -9; note d2 0.26 -5; note d3 0.26 -2; note d4 1.2 3 triangle
cat_ day_mel d1 d2 d3 d4
chord day_pad 1.98 triangle %-21 %-17 %-14 -- fade h 0.05 1.98 1 vol 0.22
mix day_j 1 day_mel 1 day_pad
ogg day_jingle day_j -3 reverb 30

# ---- music loops: bass ostinato over a soft pad, four bars each, quiet
# loop NAME SECONDS-PER-BEAT PAD-KIND "BAR1 NOTES" ... (each bar: 4 bass semitones, then 3 pad semitones)
loop() {
  local name=$1 beat=$2 padkind=$3; shift 3
  local bars=() b=0
  for bar in "$@"; do
    read -r s1 s2 s3 s4 p1 p2 p3 <<<"$bar"
    local parts=() i=0
    for s in $s1 $s2 $s3 $s4; do
      note "${name}_b${b}_$i" "$beat" "$((s + 12))"; parts+=("${name}_b${b}_$i"); i=$((i + 1))
    done
    cat_ "${name}_bass$b" "${parts[@]}"
    local barlen; barlen=$(awk "BEGIN { print $beat * 4 }")
    chord "${name}_pad$b" "$barlen" "$padkind" "%$p1" "%$p2" "%$p3" -- fade h 0.3 "$barlen" 0.6 vol 0.3
    mix "${name}_bar$b" 1 "${name}_bass$b" 1 "${name}_pad$b"
    bars+=("${name}_bar$b"); b=$((b + 1))
  done
  cat_ "$name" "${bars[@]}"
}
# Night 1 (A minor, slow): Am F Dm E
loop night1 0.7 sine "-36 -29 -36 -33 -12 -9 -5" "-40 -33 -40 -36 -16 -12 -9" "-31 -24 -31 -28 -7 -4 0" "-29 -22 -29 -25 -8 -5 -1"
ogg music_night_1 night1 -14 fade 0.02 -0 0.3
# Night 2 (D minor, slower, lower): Dm Bb Gm A
loop night2 0.8 sine "-31 -24 -19 -24 -7 -4 0" "-35 -28 -23 -28 -11 -7 -4" "-38 -31 -26 -31 -14 -11 -7" "-36 -29 -24 -29 -12 -8 -5"
ogg music_night_2 night2 -14 fade 0.02 -0 0.3
# Day (C major, lighter): C Am F G, with a soft offbeat tick
loop day1 0.55 triangle "-33 -26 -21 -26 -9 -5 -2" "-36 -29 -24 -29 -12 -9 -5" "-40 -33 -28 -33 -16 -12 -9" "-38 -31 -26 -31 -14 -10 -7"
clip tick 0.04 whitenoise -- highpass 5000 fade q 0.001 0.04 0.035 vol 0.15
rest tickgap 0.51
cat_ tickbeat tickgap tick
cat_ ticks8 tickbeat tickbeat tickbeat tickbeat tickbeat tickbeat tickbeat tickbeat
cat_ ticks16 ticks8 ticks8
mix day1_full 1 day1 1 ticks16
ogg music_day_1 day1_full -14 trim 0 8.8 fade 0.02 -0 0.3

# ---- end-of-night sounds: a distant bell, and a cold wind
chord bell 3 sine 110 304 440 -- fade p 0.002 3 2.9
ogg end_night_1 bell -4 reverb 60
clip wind 2.5 pinknoise -- bandpass 700 300h tremolo 0.8 60 fade h 0.6 2.5 1.2
ogg end_night_2 wind -6

# ---- the timer's 20-second warning: four ticks and a short alarm
clip tk 0.03 sine 2200 -- fade q 0.001 0.03 0.028
clip tok 0.03 sine 1600 -- fade q 0.001 0.03 0.028
rest gap47 0.47
clip alarm 0.5 square 880 -- tremolo 12 100 fade 0.01 0.5 0.1 vol 0.4
cat_ warn tk gap47 tok gap47 tk gap47 tok gap47 alarm
ogg timer_warning warn -3

# ---- door: a double knock, and a creaking opening
chord knk 0.09 sine 170 260 -- fade q 0.001 -0 0.085
clip knn 0.09 brownnoise -- lowpass 900 fade q 0.001 0.09 0.08
mix knock1 1 knk 0.8 knn
rest kgap 0.12
cat_ knocks knock1 kgap knock1
ogg door_knock knocks -3
clip creak 0.9 square 55-95 -- lowpass 1400 highpass 200 tremolo 28 70 fade h 0.05 0.9 0.3
ogg door_open creak -6

# ---- shots (two variants), the fall and the puff
clip shn 0.45 whitenoise -- lowpass 3500 fade l 0 0.45 0.44
clip sht 0.35 sine 90-40 -- fade p 0 0.35 0.34
mix shot1 1 shn 1 sht
ogg shot_1 shot1 -1 overdrive 10 reverb 20
clip shn2 0.5 whitenoise -- lowpass 2400 fade l 0 0.5 0.49
clip sht2 0.4 sine 70-35 -- fade p 0 0.4 0.39
mix shot2 1 shn2 1 sht2
ogg shot_2 shot2 -1 overdrive 14 reverb 30
clip thn 0.35 brownnoise -- lowpass 250 fade p 0 0.35 0.33
clip tht 0.3 sine 60-35 -- fade p 0 0.3 0.29
mix thud 1 thn 1 tht
ogg fall thud -2
clip puff 0.6 pinknoise -- highpass 400 lowpass 3000 fade h 0.04 0.6 0.5
ogg puff puff -6

# ---- interface: smile pop, button click, pick, ban, gong
clip pop 0.1 sine 380-1300 -- fade q 0.002 0.1 0.07
ogg smile_pop pop -4
clip clk 0.025 square 1800 -- fade q 0.001 0.025 0.022
ogg button_click clk -8
note p1 0.09 3 sine; note p2 0.16 10 sine
cat_ pick p1 p2
ogg pick pick -5
clip ban 0.35 sawtooth 220-110 -- lowpass 1500 fade q 0.005 0.35 0.2
ogg ban ban -6
chord gongw 3.5 sine 82 131 197 263 -- fade p 0.003 3.5 3.4
clip gongn 0.15 brownnoise -- lowpass 600 fade q 0 0.15 0.14
mix gong 1 gongw 0.6 gongn
ogg gong gong -3 reverb 40

# ---- result drum rolls (two), the quiet-night chime and the death reveal
clip roll1 1.8 whitenoise -- bandpass 2500 1500h tremolo 18 90 fade t 1.6 1.8 0.05
chord hit 0.5 sine 65 98 -- fade p 0 0.5 0.48
clip hitn 0.3 whitenoise -- lowpass 2500 fade p 0 0.3 0.29
mix hit_ 1 hit 0.7 hitn
cat_ drum1 roll1 hit_
ogg drumroll_1 drum1 -3
clip roll2 1.5 whitenoise -- bandpass 1800 1200h tremolo 24 85 fade t 1.4 1.5 0.05
cat_ drum2 roll2 hit_
ogg drumroll_2 drum2 -3
chord chime 1.8 sine %7 %14 %19 -- fade p 0.003 1.8 1.7
ogg quiet_night chime -8 reverb 50
chord stab 1.6 sawtooth %-45 %-39 %-33 %-27 -- lowpass 900 fade p 0.005 1.6 1.5
clip stabn 0.25 whitenoise -- lowpass 1800 fade p 0 0.25 0.24
mix reveal 1 stab 0.6 stabn
ogg death_reveal reveal -2 reverb 40

# ---- end of match: win and lose stings, stars and ranks
note w1 0.16 -9 triangle; note w2 0.16 -5 triangle; note w3 0.16 -2 triangle
chord w4 1.4 triangle %3 %7 %10 -- fade h 0.01 1.4 0.9
cat_ win w1 w2 w3 w4
ogg win_sting win -2 reverb 30
chord l1 0.45 sawtooth %-14 -- lowpass 1200 fade h 0.01 0.45 0.1
chord l2 0.45 sawtooth %-18 -- lowpass 1200 fade h 0.01 0.45 0.1
chord l3 1.3 sawtooth %-21 %-26 -- lowpass 900 fade h 0.01 1.3 0.9
cat_ lose l1 l2 l3
ogg lose_sting lose -3 reverb 30
clip sp 0.3 sine 900-2200 -- fade q 0.003 0.3 0.2
note sp2 0.3 27 sine
cat_ starp sp sp2
ogg star_plus starp -5
clip sm 0.4 sine 1400-500 -- fade q 0.003 0.4 0.3
ogg star_minus sm -6
note r1 0.13 3 triangle; note r2 0.13 7 triangle; note r3 0.13 10 triangle
chord r4 0.9 triangle %15 %19 -- fade h 0.01 0.9 0.6
cat_ rankp r1 r2 r3 r4
ogg rank_plus rankp -3 reverb 20
note m1 0.18 10 triangle; note m2 0.18 6 triangle; note m3 0.18 3 triangle
chord m4 0.9 triangle %-2 %-9 -- fade h 0.01 0.9 0.6
cat_ rankm m1 m2 m3 m4
ogg rank_minus rankm -4

# ---- wardrobe: a bought item rings like two coins and a bright chord
note pc1 0.09 19 pluck; note pc2 0.09 24 pluck
chord pc3 0.7 sine %19 %23 %26 -- fade h 0.005 0.7 0.5
cat_ purchase_c pc1 pc2 pc3
ogg purchase purchase_c -4

ls -l "$out"
du -ch "$out"/*.ogg | tail -1
