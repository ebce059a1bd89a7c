#!/usr/bin/env python3
"""Writes the sample folder's results file (vuna.dat) and match card (siai.txt).

Everything here is invented: each club code gets a made-up strength, the fixtures come from a round-robin
rotation, and scores, vote shares, vote counts and prizes follow from the strengths and a fixed
pseudo-random sequence. Running the script again writes the same bytes.
"""

import math
import os

DRAWS = 72
CLUBS = 28
MATCHES = 13
CARD_DRAWS = 3


class Sequence:
    """A small linear congruential generator, so the output does not depend on Python's own generator."""

    def __init__(self, seed):
        self.state = seed

    def next(self):
        self.state = (self.state * 6364136223846793005 + 1442695040888963407) % (1 << 64)
        return (self.state >> 11) / float(1 << 53)

    def poisson(self, mean):
        limit, k, p = math.exp(-mean), 0, self.next()
        while p > limit:
            k += 1
            p *= self.next()
        return k


def fixtures(round_number):
    """Thirteen pairings of a round of the circle method over 28 clubs; one pair rests in turn."""
    others = list(range(2, CLUBS + 1))
    shift = round_number % (CLUBS - 1)
    ring = others[shift:] + others[:shift]
    pairs = [(1, ring[0])] + [(ring[i], ring[CLUBS - 1 - i]) for i in range(1, CLUBS // 2)]
    rest = round_number % len(pairs)
    pairs = pairs[:rest] + pairs[rest + 1:]
    # Alternate home and away from round to round, so every club plays on both sides.
    return [(a, b) if (round_number + i) % 2 == 0 else (b, a) for i, (a, b) in enumerate(pairs)]


def vote_shares(seq, home, away, strength):
    edge = strength[home] - strength[away] + 0.25
    home_share = 1.0 / (1.0 + math.exp(-2.6 * edge))
    draw_tenths = int(round(200 + seq.next() * 120))
    home_tenths = int(round((1000 - draw_tenths) * min(0.92, max(0.08, home_share + (seq.next() - 0.5) * 0.1))))
    return [home_tenths, draw_tenths, 1000 - home_tenths - draw_tenths]


def tenths_text(t):
    return str(t // 10) if t % 10 == 0 else "%d.%d" % (t // 10, t % 10)


def draw_record(seq, draw, strength):
    pairs = fixtures(draw)
    result, home_goals, away_goals, rates, counts = [], [], [], [[], [], []], [[], [], []]
    happened = 1.0
    total_votes = int(1500000 + seq.next() * 1500000)
    for home, away in pairs:
        hg = seq.poisson(max(0.2, 1.45 + 0.6 * (strength[home] - strength[away])))
        ag = seq.poisson(max(0.2, 1.1 + 0.6 * (strength[away] - strength[home])))
        outcome = 1 if hg > ag else 2 if ag > hg else 0
        if seq.next() < 0.004:
            outcome = 3  # an abandoned match now and then
        shares = vote_shares(seq, home, away, strength)
        for o in range(3):
            rates[o].append(tenths_text(shares[o]))
            counts[o].append(str(total_votes * shares[o] // 1000))
        if outcome != 3:
            happened += shares[{1: 0, 0: 1, 2: 2}[outcome]] / 10.0
        result.append(outcome)
        home_goals.append(hg)
        away_goals.append(ag)
    # Surprising draws pay more; a first prize of 0 means nobody hit all thirteen.
    surprise = max(0.0, 60.0 - happened / 13.0)
    first = 0 if seq.next() < 0.15 else int(200000 * math.exp(surprise / 4.5) * (0.8 + 0.4 * seq.next()))
    first = min(first, 600000000) // 10 * 10
    second = int(first / 60 + 8000 + seq.next() * 20000) // 10 * 10
    third = int(second / 25 + 600 + seq.next() * 1500) // 10 * 10
    winners = [0 if first == 0 else 1 + int(seq.next() * 30), 20 + int(seq.next() * 400), 500 + int(seq.next() * 9000)]
    groups = [
        [first, winners[0], second, winners[1], third, winners[2]],
        [h for h, _ in pairs],
        [a for _, a in pairs],
        result,
        rates[0], rates[1], rates[2],
        counts[0], counts[1], counts[2],
        home_goals,
        away_goals,
    ]
    return [",".join(str(v) for v in group) for group in groups]


def main():
    folder = os.path.dirname(os.path.abspath(__file__))
    seq = Sequence(20240601)
    strength = [0.0] + [round(seq.next() * 2.0 - 1.0, 3) for _ in range(CLUBS)]
    lines = ["1,%d" % DRAWS]
    for draw in range(1, DRAWS + 1):
        lines.extend(draw_record(seq, draw, strength))
    with open(os.path.join(folder, "vuna.dat"), "wb") as out:
        out.write(("\r\n".join(lines) + "\r\n").encode("cp932"))

    card = []
    for i in range(CARD_DRAWS):
        draw = DRAWS + 1 + i
        pairs = fixtures(draw)
        card.append('%d,"第%d節 (%s)"' % (draw, 20 + i, ["土曜", "日曜", "水曜"][i]))
        card.append(",".join(str(h) for h, _ in pairs))
        card.append(",".join(str(a) for _, a in pairs))
    card.append("0")
    with open(os.path.join(folder, "siai.txt"), "wb") as out:
        out.write(("\r\n".join(card) + "\r\n").encode("cp932"))


if __name__ == "__main__":
    main()
