#!/usr/bin/env bash
# Renders the drawings of this folder into the pictures one folder up.
# Needs rsvg-convert and ImageMagick. The results are committed, so a build needs neither.
set -euo pipefail
cd "$(dirname "$0")"

# Each line: a drawing, then the pictures made from it.
readonly pictures='
calculator      jisun.gif jisuan.ico
calendar-check  gzriqi.ico
calendar-clock  djs_ico.ico
card-file       crdfle04.ico
close           tuqu.ico
desktop         beijing1.jpg
disk            baocun.gif
edit            bianji.gif
exclamation     exclamation.ico
folder          folder.ico
gear            shezhi.ico
information     information.ico
items           xingmu.gif
items-remove    xiangmu1.ico
key             mima.gif
korvel          zhutu.ico
manual          banzhu.gif
money           fafang.gif
next            next.ico
padlock         suoma.ico
page            page.ico
page-search     liulan.ico
person-edit     face03.ico
person-remove   tubiao1.ico
person-star     rygli.ico
previous        previous.ico
printer         dayin.gif dayin.ico
question        help.ico
search          chazhao.gif
spreadsheet     fangx2.ico
staff-card      lianxi.gif
steps           tubiao3.ico
sum             liulan1.ico
table           xiangmu.ico
table-search    liulan.gif
'

scratch=$(mktemp -d)
trap 'rm -r "$scratch"' EXIT

# Every size is rendered from the drawing itself: scaling a bitmap would blur it.
render_ico() {
    local source=$1 target=$2 size frames=()
    shift 2
    for size in 16 24 32 48 "$@"; do
        rsvg-convert -w "$size" -h "$size" -o "$scratch/$size.png" "$source"
        frames+=("$scratch/$size.png")
    done
    convert "${frames[@]}" -type TrueColorAlpha "$target"
}

# A GIF has no partial transparency, so edge pixels are blended with white, as on a light menu.
render_gif() {
    rsvg-convert -w 32 -h 32 "$1" |
        convert png:- \( +clone -alpha extract -threshold 20% \) \
            \( -clone 0 -background white -alpha remove -alpha off \) -delete 0 +swap \
            -alpha off -compose CopyOpacity -composite -strip "$2"
}

render_jpg() {
    rsvg-convert -w 1600 -h 1000 "$1" | convert png:- -strip -quality 93 "$2"
}

while read -r drawing names; do
    for name in $names; do
        case $name in
            zhutu.ico) render_ico "$drawing.svg" "../$name" 64 128 ;;
            *) "render_${name##*.}" "$drawing.svg" "../$name" ;;
        esac
    done
done <<<"$pictures"
