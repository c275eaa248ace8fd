#!/usr/bin/env bash
# Fails when a topic is written as a bare number where logic tests it: a numeric case label of a
# switch over a topic, or a topic compared with a numeric literal. Topics are named in
# src/engine/TopicIds.h, since a mistyped bare number is a fault no compiler catches.
#
# A "topic" here is any identifier whose name holds "topic" (TopicId, PrevTopicId, topic, Topic,
# SavedTopicId, ...) or ProblemType, the practice test's topic; named constants (kTopic...) are the
# cure, not the fault. Other switches keep their numeric labels: a random pick, a list index or a
# shape number is not a topic. Comments, string and character literals are ignored (the sources
# use neither raw strings nor digit separators, which this reading does not know).
#
# Usage: scripts/check-topic-ids.sh [directory...]   (default: src)
set -euo pipefail
cd "$(dirname "$0")/.."
[ "$#" -gt 0 ] || set -- src

find "$@" -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z | xargs -0 perl -e '
use strict;
use warnings;

my $topic = qr/\b(?:(?!k[A-Z])\w*[Tt]opic\w*|ProblemType)\b/;
my $number = qr/-?\s*(?:0[xX][0-9A-Fa-f]+|\d+)[uUlL]*\b(?!\.)/;
my $cmp = qr/(?<![<>=!-])(?:==|!=|<=|>=|<|>)(?![<>=])/;
my $faults = 0;

# Blanks comments and literals, keeping every newline so that offsets still give line numbers.
sub Blank {
    my ($text) = @_;
    $text =~ s{//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"|\x27(?:\\.|[^\x27\\\n])*\x27}{
        my $m = $&; $m =~ s/[^\n]/ /g; $m
    }gse;
    return $text;
}

# The offset just past the bracket that closes the one at $open.
sub Close {
    my ($text, $open, $left, $right) = @_;
    my $depth = 0;
    for (my $i = $open; $i < length $text; ++$i) {
        my $c = substr($text, $i, 1);
        ++$depth if $c eq $left;
        if ($c eq $right) {
            --$depth;
            return $i + 1 if $depth == 0;
        }
    }
    return length $text;
}

sub LineAt { my ($text, $at) = @_; return 1 + (substr($text, 0, $at) =~ tr/\n//); }

sub Report {
    my ($file, $text, $at, $what) = @_;
    my $line = LineAt($text, $at);
    print STDERR "$file:$line: $what\n";
    ++$faults;
}

for my $file (@ARGV) {
    open(my $in, "<", $file) or die "$file: $!\n";
    local $/;
    my $text = Blank(<$in>);
    close $in;

    # Every switch: its condition and the span of its body.
    my @switches;
    while ($text =~ /\bswitch\s*\(/g) {
        my $open = $+[0] - 1;
        my $end = Close($text, $open, "(", ")");
        my $condition = substr($text, $open, $end - $open);
        my $body = index($text, "{", $end);
        next if $body < 0;
        push @switches, [$body, Close($text, $body, "{", "}"), $condition =~ $topic ? 1 : 0];
    }
    # A case label belongs to the innermost switch around it.
    while ($text =~ /\bcase\s+($number)\s*:(?!:)/g) {
        my $at = $-[0];
        my $owner;
        for my $s (@switches) {
            next unless $s->[0] < $at && $at < $s->[1];
            $owner = $s if !$owner || $s->[0] > $owner->[0];
        }
        Report($file, $text, $at, "topic switch labelled with a bare number: case $1") if $owner && $owner->[2];
    }
    while ($text =~ /($topic)\s*($cmp)\s*($number)/g) {
        Report($file, $text, $-[0], "topic compared with a bare number: $1 $2 $3");
    }
    while ($text =~ /(?<![\w.])($number)\s*($cmp)\s*($topic)/g) {
        Report($file, $text, $-[0], "topic compared with a bare number: $1 $2 $3");
    }
}
if ($faults) {
    print STDERR "$faults bare topic number(s): name them in src/engine/TopicIds.h\n";
    exit 1;
}
'
