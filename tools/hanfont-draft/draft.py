#!/usr/bin/env python3
"""Drafts the jamo designs of one glyph set from a whole-syllable 16-pixel bitmap font.

    draft.py SET FONT.pcf.gz GUIDE.txt OUT.txt

For each KS X 1001 syllable the font's bitmap is split into the strokes of its initial,
medial and final (each stroke goes to the jamo whose guide glyph lies nearest), and each
glyph slot takes the most typical of the pieces it would have to draw (the one closest to
all the others). Parts that would overlap in some syllable are then cleared apart. GUIDE is
the set's current design file, used only to tell the jamo apart; the draft is a starting
point to compare and correct by hand, not a build step.
"""
import gzip
import struct
import sys

# The composition's variant table and per-set reductions.
VARIANTS = [
    [0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 3, 3, 3, 1, 2, 4, 4, 4, 2, 1, 3, 0],
    [0, 5, 5, 5, 5, 5, 5, 5, 5, 6, 8, 8, 8, 6, 7, 9, 9, 9, 7, 6, 8, 5],
    [0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 0, 0],
    [0, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 2, 3, 3, 3, 0, 0],
    [0, 0, 2, 0, 2, 1, 2, 1, 2, 3, 0, 2, 1, 3, 3, 1, 2, 1, 3, 3, 1, 1]]
SET1_INITIAL = [0, 1, 2, 3, 4, 5, 6, 6, 7, 7]
SET2_INITIAL = [0, 1, 1, 2, 2, 3, 4, 4, 5, 5]
SET2_OTHER = [0, 0, 1, 1]
COUNTS = [(10, 4, 4), (8, 4, 4), (6, 2, 2)]
LETTERS = {'initial': 'ㄱㄲㄴㄷㄸㄹㅁㅂㅃㅅㅆㅇㅈㅉㅊㅋㅌㅍㅎ',
           'medial': 'ㅏㅐㅑㅒㅓㅔㅕㅖㅗㅘㅙㅚㅛㅜㅝㅞㅟㅠㅡㅢㅣ',
           'final': 'ㄱㄲㄳㄴㄵㄶㄷㄹㄺㄻㄼㄽㄾㄿㅀㅁㅂㅄㅅㅆㅇㅈㅊㅋㅌㅍㅎ'}
KINDS = ('initial', 'medial', 'final')


def variant(s, row, index):
    v = VARIANTS[row][index]
    if s == 0:
        return v
    if row <= 1:
        return (SET1_INITIAL if s == 1 else SET2_INITIAL)[v]
    return v if s == 1 else SET2_OTHER[v]


def parts_of(s, syllable):
    """The (kind, variant, jamo) slots a syllable is drawn with."""
    c = ord(syllable) - 0xAC00
    i, m, f = c // 588 + 1, (c // 28) % 21 + 1, c % 28
    closed = f != 0
    parts = [('initial', variant(s, 1 if closed else 0, m), i),
             ('medial', variant(s, 3 if closed else 2, i), m)]
    if closed:
        parts.append(('final', variant(s, 4, m), f))
    return parts


def every_slot(s):
    for kind, count in zip(KINDS, COUNTS[s]):
        for v in range(count):
            for j in range(1, len(LETTERS[kind]) + 1):
                yield kind, v, j


def ks_syllables():
    return [bytes([lead, trail]).decode('euc_kr') for lead in range(0xB0, 0xC9) for trail in range(0xA1, 0xFF)]


def read_pcf(path):
    """The syllables of a KS X 1001 PCF font as sets of ink pixels on a 16 x 16 cell."""
    d = gzip.open(path).read() if path.endswith('.gz') else open(path, 'rb').read()
    count, = struct.unpack_from('<i', d, 4)
    tables = {}
    for k in range(count):
        kind, _, _, offset = struct.unpack_from('<iiii', d, 8 + 16 * k)
        tables[kind] = offset

    def table(kind):
        fmt, = struct.unpack_from('<i', d, tables[kind])
        return fmt, tables[kind] + 4, '>' if fmt & 4 else '<'

    fmt, o, e = table(4)  # metrics
    metrics = []
    if fmt & 0x100:
        n, = struct.unpack_from(e + 'h', d, o)
        metrics = [tuple(b - 0x80 for b in d[o + 2 + 5 * k:o + 7 + 5 * k]) for k in range(n)]
    else:
        n, = struct.unpack_from(e + 'i', d, o)
        metrics = [struct.unpack_from(e + 'hhhhh', d, o + 4 + 12 * k) for k in range(n)]
    fmt, o, e = table(8)  # bitmaps
    n, = struct.unpack_from(e + 'i', d, o)
    offsets = struct.unpack_from(e + '%di' % n, d, o + 4)
    data = d[o + 4 + 4 * n + 16:]
    pad, msb = 1 << (fmt & 3), bool(fmt & 8)
    _, o, e = table(32)  # encodings
    min2, max2, min1, _, _ = struct.unpack_from(e + '5h', d, o)
    columns = max2 - min2 + 1

    def index(code):
        return struct.unpack_from(e + 'H', d, o + 10 + 2 * ((code >> 8) - min1) * columns + 2 * ((code & 0xFF) - min2))[0]

    glyphs = {}
    for ch in ks_syllables():
        g = index(int.from_bytes(ch.encode('euc_kr'), 'big') - 0x8080)
        lsb, rsb, _, ascent, descent = metrics[g][:5]
        stride = ((rsb - lsb + 7) // 8 + pad - 1) // pad * pad
        glyphs[ch] = (ascent, descent, {(x + lsb, y) for y in range(ascent + descent) for x in range(rsb - lsb)
                               if (data[offsets[g] + y * stride + x // 8] >> (7 - x % 8 if msb else x % 8)) & 1})
    # The syllables share a baseline; the font's full height is centred on the cell, and
    # the few rows of a font taller than the cell are cut.
    most_ascent = max(a for a, _, _ in glyphs.values())
    top = (16 - most_ascent - max(d for _, d, _ in glyphs.values())) // 2
    return {ch: {(x, y + top + most_ascent - a) for x, y in p if 0 <= y + top + most_ascent - a < 16}
            for ch, (a, _, p) in glyphs.items()}


def read_design(path):
    design, lines = {}, open(path, encoding='utf-8').read().split('\n')
    k = 0
    while k < len(lines):
        if lines[k] and lines[k][0] != '#':
            kind, v, letter = lines[k].split()
            design[(kind, int(v), LETTERS[kind].index(letter) + 1)] = {
                (x, y) for y in range(16) for x in range(16) if lines[k + 1 + y][x] == '#'}
            k += 17
        else:
            k += 1
    return design


def write_design(path, s, design, header):
    with open(path, 'w', encoding='utf-8') as out:
        out.write(header)
        for kind, v, j in every_slot(s):
            out.write('%s %d %s\n' % (kind, v, LETTERS[kind][j - 1]))
            for y in range(16):
                out.write(''.join('#' if (x, y) in design[(kind, v, j)] else '.' for x in range(16)) + '\n')
            out.write('\n')


def strokes(pixels):
    """8-connected pieces of ink."""
    left, found = set(pixels), []
    while left:
        stack = [left.pop()]
        piece = set(stack)
        while stack:
            x, y = stack.pop()
            for q in ((x + dx, y + dy) for dx in (-1, 0, 1) for dy in (-1, 0, 1)):
                if q in left:
                    left.remove(q)
                    piece.add(q)
                    stack.append(q)
        found.append(piece)
    return found


def nearest(q, guides):
    return min((min((q[0] - x) ** 2 + (q[1] - y) ** 2 for x, y in g), k) for k, g in enumerate(guides) if g)[1]


def split(pixels, guides):
    """The syllable's ink divided among its parts: whole strokes where they clearly belong
    to one part, pixel by pixel where a stroke runs into another part."""
    owned = [set() for _ in guides]
    for piece in strokes(pixels):
        votes = [nearest(q, guides) for q in piece]
        top = max(set(votes), key=votes.count)
        if votes.count(top) >= 0.8 * len(votes):
            owned[top] |= piece
        else:
            for q, k in zip(piece, votes):
                owned[k].add(q)
    return owned


def bits(p):
    return sum(1 << (y * 16 + x) for x, y in p)


def most_typical(pieces):
    """The piece closest to all others, leaving out pieces that lost most of their ink."""
    masks = [bits(p) for p in pieces]
    sizes = sorted(len(p) for p in pieces)
    floor = max(1, sizes[len(sizes) // 2] // 2)
    candidates = {m: p for m, p in zip(masks, pieces) if len(p) >= floor}
    if not candidates:
        return None
    best = min(candidates, key=lambda c: sum(bin(c ^ m).count('1') for m in masks))
    return set(candidates[best])


def neighbours(p, q):
    return sum((q[0] + dx, q[1] + dy) in p for dx in (-1, 0, 1) for dy in (-1, 0, 1) if dx or dy)


def clear_apart(s, design):
    """Parts that share pixels in some syllable give them up where it hurts least: at the
    end of a stroke, or else in the larger part."""
    changed = True
    while changed:
        changed = False
        for ch in ks_syllables():
            parts = [design[p] for p in parts_of(s, ch)]
            for a in range(len(parts)):
                for b in range(a + 1, len(parts)):
                    for q in parts[a] & parts[b]:
                        A, B = parts[a], parts[b]
                        loser = A if (neighbours(A, q), -len(A)) < (neighbours(B, q), -len(B)) else B
                        loser.discard(q)
                        changed = True


def draft(s, font, guide):
    pieces = {}
    for ch, pixels in font.items():
        parts = parts_of(s, ch)
        for part, piece in zip(parts, split(pixels, [guide[p] for p in parts])):
            pieces.setdefault(part, []).append(piece)
    design = {}
    for slot in every_slot(s):
        typical = most_typical(pieces[slot]) if slot in pieces else None
        if typical:
            design[slot] = typical
    # Slots no KS X 1001 syllable draws take the nearest variant of the same jamo.
    for kind, v, j in every_slot(s):
        if (kind, v, j) not in design:
            donor = min((k for k in design if k[0] == kind and k[2] == j), key=lambda k: abs(k[1] - v))
            design[(kind, v, j)] = set(design[donor])
    clear_apart(s, design)
    return design


def main():
    s, font_path, guide_path, out_path = int(sys.argv[1]), sys.argv[2], sys.argv[3], sys.argv[4]
    header = ''
    for line in open(guide_path, encoding='utf-8'):
        if not line.startswith('#'):
            break
        header += line
    write_design(out_path, s, draft(s, read_pcf(font_path), read_design(guide_path)), header + '\n')


if __name__ == '__main__':
    main()
