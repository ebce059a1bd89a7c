#!/usr/bin/env python3
"""Whole-process comparison of `vuna convert` with the literal algorithms (bin/vuna_reference).

Runs each listed case with both programs in pairs, alternating which one goes first, checks that both print
the same JSON (lines and statistics), and prints the medians of the wall time and of the CPU time (user +
system) of the whole process, their ratios and the peak memory, as a Markdown table. A target counts as
met on the CPU ratio, which the load of a shared machine disturbs far less than the wall time. Exits 1 when
an output differs or a target is missed.

    python3 bench/compare_convert.py [--build build] [--rounds N] [--filter TEXT]
"""
import argparse
import os
import statistics
import subprocess
import sys
import tempfile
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
    ("improved H W8T4 level 8 depth 500", ["h-plus", "--sheet", W8T4, "--level", "8", "--depth", "500"],
     "large"),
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
    """Returns (stdout, wall seconds, CPU seconds) of one whole process."""
    start = time.perf_counter()
    process = subprocess.Popen([program, "convert"] + args + ["--json"], stdout=subprocess.PIPE)
    output = process.stdout.read()
    _, status, usage = os.wait4(process.pid, 0)
    wall = time.perf_counter() - start
    code = os.waitstatus_to_exitcode(status)
    if code != 0:
        sys.exit(f"{program} {' '.join(args)} exited with {code}")
    return output, wall, usage.ru_utime + usage.ru_stime


def peak_memory(program, args):
    """Returns the peak resident set in megabytes from an untimed run under /usr/bin/time, or None.

    A child's own rusage would report the Python parent's pages it started from."""
    if not os.path.exists("/usr/bin/time"):
        return None
    with tempfile.NamedTemporaryFile("r") as report:
        subprocess.run(["/usr/bin/time", "-f", "%M", "-o", report.name, program, "convert"] + args,
                       stdout=subprocess.DEVNULL, check=True)
        return int(report.read().split()[-1]) / 1024


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default="build")
    parser.add_argument("--rounds", type=int, default=7, help="timed pairs per case (at most 3 where the "
                        "literal run takes more than a second of CPU)")
    parser.add_argument("--filter", default="")
    options = parser.parse_args()
    fast = os.path.join(options.build, "bin", "vuna")
    literal = os.path.join(options.build, "bin", "vuna_reference")
    print(f"Paired whole-process runs, medians; load average at start {os.getloadavg()[0]:.1f}\n")
    # Start-up alone: each program refusing an empty command line.
    startup = {}
    for program in (fast, literal):
        times = []
        for _ in range(21):
            process = subprocess.Popen([program], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            _, _, usage = os.wait4(process.pid, 0)
            times.append(usage.ru_utime + usage.ru_stime)
        startup[program] = statistics.median(times) * 1000
    print(f"Start-up alone (CPU): vuna {startup[fast]:.2f} ms, vuna_reference {startup[literal]:.2f} ms\n")
    print("| run | fast wall | literal wall | ratio | fast CPU | literal CPU | ratio | memory fast / literal"
          " | output | target |")
    print("|---|---|---|---|---|---|---|---|---|---|")
    all_met = True
    for name, args, kind in CASES:
        if options.filter not in name:
            continue
        # An untimed first pair warms the caches and measures the memory.
        memory = {program: peak_memory(program, args) for program in (fast, literal)}
        samples = {fast: [], literal: []}
        outputs = {}
        rounds = options.rounds
        pair = 0
        while pair < rounds:
            order = (fast, literal) if pair % 2 == 0 else (literal, fast)
            for program in order:
                output, wall, cpu = run_once(program, args)
                outputs.setdefault(program, output)
                if output != outputs[program]:
                    sys.exit(f"{program} printed different output on a second run of {name}")
                samples[program].append((wall, cpu))
            if pair == 0 and samples[literal][0][1] > 1.0:
                rounds = min(rounds, 3)
            pair += 1
        same = outputs[fast] == outputs[literal]
        med = {p: [statistics.median(s[i] for s in samples[p]) for i in range(2)] for p in samples}
        wall_ratio = med[literal][0] / med[fast][0]
        cpu_ratio = med[literal][1] / med[fast][1]
        # The CPU time is the figure that the load of the shared machine disturbs least.
        met = same and cpu_ratio >= TARGET[kind]
        all_met = all_met and met
        mem = " / ".join("-" if memory[p] is None else f"{memory[p]:.1f}" for p in (fast, literal))
        print(f"| {name} | {med[fast][0] * 1000:.1f} ms | {med[literal][0] * 1000:.0f} ms | "
              f"{wall_ratio:.0f}x | {med[fast][1] * 1000:.1f} ms | {med[literal][1] * 1000:.0f} ms | "
              f"{cpu_ratio:.0f}x | {mem} MB | {'same' if same else 'DIFFERENT'} | "
              f"{TARGET[kind]}x {'met' if met else 'MISSED'} |", flush=True)
    return 0 if all_met else 1


if __name__ == "__main__":
    sys.exit(main())
