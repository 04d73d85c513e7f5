#!/usr/bin/env bash
# Renders every recipe of one sheet to <output folder>/<item>.wav. docs/content.md describes the sheets.
set -euf -o pipefail

if (($# != 3)); then
    echo "usage: $0 SHEET SOUND_FONT OUTPUT_FOLDER" >&2
    exit 2
fi
sheet=$1 sound_font=$2 output=$3
tunes=$(dirname "$sheet")/../tunes
work=$(mktemp -d)
item='' line_number=0
trap 'status=$?; rm -rf "$work"; ((status == 0)) || echo "$sheet:$line_number: cannot render $item" >&2' EXIT
mkdir -p "$output"

# -R makes noise repeatable, so the same sheet always gives the same files.
run_sox() { sox -R -V1 "$@"; }

# play_abc FILE: performs a tune into $work/performed.wav.
play_abc() {
    local report
    report=$(abc2midi "$1" -o "$work/tune.mid")
    if [[ $report == *Error* ]]; then
        echo "$report" >&2
        return 1
    fi
    fluidsynth -niq -R 0 -C 0 -g 0.5 -r 44100 -O s32 -F "$work/performed.wav" "$sound_font" "$work/tune.mid"
}

# add_layer START PEAK SOURCE...
add_layer() {
    local start=$1 peak=$2 layer=$work/layer${#layers[@]}.wav input=("$work/performed.wav")
    shift 2
    case $1 in
        tune)
            play_abc "$tunes/$2.abc"
            shift 2
            ;;
        notes)
            printf 'X:1\nT:%s\nM:none\nL:1/16\nQ:1/4=%d\nK:C\n%%%%MIDI program %d\n%s|\n' \
                "$item" $((15000 / $3)) "$2" "$4" > "$work/notes.abc"
            play_abc "$work/notes.abc"
            shift 4
            ;;
        synth)
            # Noise takes no frequency. The gain leaves room for the filters that follow.
            local count=4
            [[ $3 != *noise ]] || count=3
            input=(-r 44100 -c 2 -n)
            set -- "${@:1:count}" gain -12 "${@:count+1}"
            ;;
        *) return 1 ;;
    esac
    run_sox "${input[@]}" -b 32 "$layer" "$@" gain -n $((peak - 12)) pad "$start"
    layers+=("$layer")
}

# mix OUTPUT INPUT...
mix() {
    if (($# == 2)); then cp "$2" "$1"; else run_sox -m "${@:2}" "$1"; fi
}

finish_item() {
    [[ -n $item ]] || return 0
    mix "$work/mix.wav" "${layers[@]}"
    run_sox "$work/mix.wav" "$work/whole.wav" pad 0 1.5 "${after[@]}" highpass 30
    if [[ -n $loop ]]; then
        # What rings on past the end is laid over the start, so the join cannot be heard.
        run_sox "$work/whole.wav" "$work/body.wav" trim 0 "$loop"
        run_sox "$work/whole.wav" "$work/tail.wav" trim "$loop" "$loop"
        mix "$work/done.wav" "$work/body.wav" "$work/tail.wav"
    else
        # Drop the silence at the end, and ease both ends to zero.
        run_sox "$work/whole.wav" "$work/done.wav" gain -n -3 reverse silence 1 1s -50d fade h 0.02 reverse fade h 0.003
    fi
    run_sox -D "$work/done.wav" -b 16 -t wavpcm "$output/$item.wav" gain -n -3
}

while read -r -a words; do
    line_number=$((line_number + 1))
    case ${words[0]:-#} in
        \#*) ;;
        \[*\])
            finish_item
            item=${words[0]:1:-1} layers=() after=() loop=''
            ;;
        then) after+=("${words[@]:1}") ;;
        loop) loop=${words[1]} ;;
        *) add_layer "${words[@]}" < /dev/null ;;
    esac
done < "$sheet"
finish_item
