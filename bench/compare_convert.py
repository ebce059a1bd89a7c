#!/usr/bin/env python3
"""Whole-process comparison of `vuna convert` with the literal algorithms (bin/vuna_reference).

Runs each listed case with both programs in pairs, alternating which one goes first, checks that both print
the same JSON (lines and statistics), and prints the medians of the wall time and of the CPU time (user +
system) of the whole process, their ratios and the peak memory, as a Markdown table.

    python3 bench/compare_convert.py [--build build] [--rounds N] [--filter TEXT]
"""
import argparse
import os
import statistics
import subprocess
import sys
import time

# Sheets in the notation of `vuna convert --sheet`: doubles first, then triples, singles after.
def sheet(doubles, triples):
    groups = ["10"] * doubles + ["102"] * triples
    groups += ["1"] * (13 - len(groups))
    return ",".join(groups)

W2T8 = sheet(2, 8)
W8T4 = sheet(8, 4)
W5T5 = sheet(5, 5)
W13 = sheet(13, 0)

# (name, arguments after `convert`, kind): "large" cases should run at least 100x faster, "medium" 50x,
# "small" ones are bound by start-up and should still run 5x faster.
CASES = [
    ("A2 W2T8 level 8 depth 500", ["a2", "--sheet", W2T8, "--level", "8", "--depth", "500"], "large"),
    ("A3 W2T8 level 8 depth 500", ["a3", "--sheet", W2T8, "--level", "8", "--depth", "500"], "large"),
    ("improved H W2T8 level 8 depth 500", ["h-plus", "--sheet", W2T8, "--level", "8", "--depth", "500"],
     "large"),
    ("A2 W8T4 level 8 depth 500", ["a2", "--sheet", W8T4, "--level", "8", "--depth", "500"], "large"),
    ("A3 W8T4 level 8 depth 500", ["a3", "--sheet", W8T4, "--level", "8", "--depth", "500"], "large"),
    ("A2 W2T8 level 8 depth 500 accuracy first",
     ["a2", "--sheet", W2T8, "--level", "8", "--depth", "500", "--accuracy-first"], "large"),
    ("A3 W5T5 level 18 depth 500", ["a3", "--sheet", W5T5, "--level", "18", "--depth", "500"], "medium"),
    ("A3 W5T5 level 18 depth 500 accuracy first",
     ["a3", "--sheet", W5T5, "--level", "18", "--depth", "500", "--accuracy-first"], "medium"),
    ("A3 W13 level 16 depth 500", ["a3", "--sheet", W13, "--level", "16", "--depth", "500"], "medium"),
    ("A2 W13 level 16 depth 500", ["a2", "--sheet", W13, "--level", "16", "--depth", "500"], "small"),
    ("improved H W13 level 16 depth 500", ["h-plus", "--sheet", W13, "--level", "16", "--depth", "500"],
     "small"),
    ("improved H W5T5 level 18 depth 500", ["h-plus", "--sheet", W5T5, "--level", "18", "--depth", "500"],
     "small"),
    ("A2 W8T4 level 8 depth 0", ["a2", "--sheet", W8T4, "--level", "8", "--depth", "0"], "small"),
]

TARGET = {"large": 100, "medium": 50, "small": 5}


def run_once(program, args):
    """Returns (stdout, wall seconds, CPU seconds, peak resident kilobytes) of one whole process."""
    start = time.perf_counter()
    process = subprocess.Popen([program, "convert"] + args + ["--json"], stdout=subprocess.PIPE)
    output = process.stdout.read()
    _, status, usage = os.wait4(process.pid, 0)
    wall = time.perf_counter() - start
    process.returncode = os.waitstatus_to_exitcode(status)
    if process.returncode != 0:
        sys.exit(f"{program} {' '.join(args)} exited with {process.returncode}")
    return output, wall, usage.ru_utime + usage.ru_stime, usage.ru_maxrss


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default="build")
    parser.add_argument("--rounds", type=int, default=5, help="pairs per case (a case whose literal run "
                        "takes more than a second runs 3 pairs)")
    parser.add_argument("--filter", default="")
    options = parser.parse_args()
    fast = os.path.join(options.build, "bin", "vuna")
    literal = os.path.join(options.build, "bin", "vuna_reference")
    print(f"Paired whole-process runs, medians; load average at start {os.getloadavg()[0]:.1f}\n")
    print("| run | fast wall | literal wall | ratio | fast CPU | literal CPU | ratio | memory fast / literal"
          " | output | target |")
    print("|---|---|---|---|---|---|---|---|---|---|")
    all_met = True
    for name, args, kind in CASES:
        if options.filter not in name:
            continue
        samples = {fast: [], literal: []}
        outputs = {}
        rounds = options.rounds
        pair = 0
        while pair < rounds:
            order = (fast, literal) if pair % 2 == 0 else (literal, fast)
            for program in order:
                output, wall, cpu, memory = run_once(program, args)
                outputs.setdefault(program, output)
                if output != outputs[program]:
                    sys.exit(f"{program} printed different output on a second run of {name}")
                samples[program].append((wall, cpu, memory))
            if pair == 0 and samples[literal][0][0] > 1.0:
                rounds = min(rounds, 3)
            pair += 1
        same = outputs[fast] == outputs[literal]
        med = {p: [statistics.median(s[i] for s in samples[p]) for i in range(3)] for p in samples}
        wall_ratio = med[literal][0] / med[fast][0]
        cpu_ratio = med[literal][1] / max(med[fast][1], 1e-4)
        met = same and wall_ratio >= TARGET[kind]
        all_met = all_met and met
        print(f"| {name} | {med[fast][0] * 1000:.1f} ms | {med[literal][0] * 1000:.0f} ms | "
              f"{wall_ratio:.0f}x | {med[fast][1] * 1000:.1f} ms | {med[literal][1] * 1000:.0f} ms | "
              f"{cpu_ratio:.0f}x | {med[fast][2] / 1024:.1f} / {med[literal][2] / 1024:.1f} MB | "
              f"{'same' if same else 'DIFFERENT'} | {TARGET[kind]}x {'met' if met else 'MISSED'} |",
              flush=True)
    return 0 if all_met else 1


if __name__ == "__main__":
    sys.exit(main())
