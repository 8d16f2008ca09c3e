#!/usr/bin/env bash
# 使い方.txt of the Windows zip, on standard output: a few lines on what the
# zip holds, then the README's Japanese section as plain text (headings
# without their marks, no pictures, no code quotes). The version is the
# first argument.
set -euo pipefail
cd "$(dirname "$0")/../.."
version=$1
cat <<TEXT
Sorvane $version（Windows 版）

Sorvane.exe がウィンドウ版のツールです。command フォルダーの sorvane.exe は同じ処理をする
コマンド版で、コマンドプロンプトから「sorvane --help」で使い方が出ます。licences フォルダーには
組み込んだライブラリのライセンス文があります。

TEXT
awk '/^## Windows 版の使い方/ { inside = 1 } inside && /^## / && !/^## Windows 版の使い方/ { exit } inside' README.md |
  sed -E '/^!\[/d; s/^#+ //; s/`//g' | cat -s
