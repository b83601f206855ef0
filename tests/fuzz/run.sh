#!/usr/bin/env bash
# Fuzzes the .xls reader under the address and undefined-behaviour sanitizers. Needs clang and libFuzzer.
# The arguments go to libFuzzer: tests/fuzz/run.sh -max_total_time=300
set -euo pipefail
cd "$(dirname "$0")/../.."

out=build/fuzz
mkdir -p $out/corpus
read -ra qt <<<"$(pkg-config --cflags --libs Qt6Core)"
clang++ -std=c++20 -g -O1 -fPIC -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all -Isrc \
    tests/fuzz/xls_fuzzer.cpp src/platform/base/decimal.cpp \
    src/platform/workbooks/{biff_records,compound_file,xls_numbers,xls_reader}.cpp "${qt[@]}" -o $out/xls_fuzzer

# The seeds: each sample, and its bare stream of records.
/usr/bin/python3 - $out/corpus tests/platform/workbooks/*.xls <<'PYTHON'
import pathlib, sys, xlrd.compdoc
corpus, *samples = map(pathlib.Path, sys.argv[1:])
for sample in samples:
    file = sample.read_bytes()
    (corpus / sample.name).write_bytes(file)
    (corpus / sample.stem).write_bytes(xlrd.compdoc.CompDoc(file).get_named_stream("Workbook"))
PYTHON

cd $out
./xls_fuzzer -timeout=5 "$@" corpus
